#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Where the four outside tools live. Nothing is cached but the folder itself, so an
// install, an update or a removal is seen at the next question.
namespace Engine {

inline const QStringList tools = {QStringLiteral("yt-dlp"), QStringLiteral("deno"),
                                  QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")};

// The data folder's "Nubito/bin", created on first use.
QString binDir();
// The folders searched for a tool installed by the system, in order.
QStringList systemDirs();

QString firewallHelp();

// Whether Nubito installs ffmpeg and ffprobe itself. Only a build that carries a trust anchor
// can check their signatures; any other build takes them from the system.
bool installsFFmpeg();

std::optional<QString> managed(const QString &name);
// A tool that the system's package manager installed, found in the system folders.
std::optional<QString> installedBySystem(const QString &name);
// Nubito's own yt-dlp and deno are in place, and so are its own ffmpeg and ffprobe when it
// installs them, or else the system's.
bool isInstalled();
std::optional<QString> ytdlp();
std::optional<QString> ffmpeg();
std::optional<QString> ffprobe();
std::optional<QString> ffmpegDir();
bool usable();
// The whole search path of every child process.
QString path();

// True when a file exists at path and the current user may execute it.
bool isExecutableFile(const QString &path);

// Tests point the engine at folders of their own; an empty value restores the default.
void setBinDirForTesting(const QString &dir);
void setSystemDirsForTesting(const std::optional<QStringList> &dirs);
// Tests choose whether ffmpeg and ffprobe are installed by Nubito; none: as the build decides.
void setInstallsFFmpegForTesting(std::optional<bool> installs);

} // namespace Engine
