/*
 * Answers where the outside tools are by looking at the disk at each call. managed() looks in the
 * program's own folder and installedBySystem() in the system folders; the other lookups combine
 * the two. Three overrides, empty until a test sets one, replace the folders and the choice of who
 * supplies ffmpeg.
 */
#include "engine/Engine.h"

#include "BuildConfig.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString &binDirOverride()
{
    static QString dir;
    return dir;
}

// An optional, so that an empty list (no system folders at all) differs from no override.
std::optional<QStringList> &systemDirsOverride()
{
    static std::optional<QStringList> dirs;
    return dirs;
}

std::optional<bool> &installsFFmpegOverride()
{
    static std::optional<bool> installs;
    return installs;
}

QString defaultBinDir()
{
    // The initializer runs once per process, so the folder isn't made again if it is removed
    // later.
    static const QString dir = [] {
        const QString path = Folders::dataRoot() + QStringLiteral("/bin");
        QDir().mkpath(path); // a failure only means later lookups find nothing
        return path;
    }();
    return dir;
}

} // namespace

namespace Engine {

QString binDir()
{
    return binDirOverride().isEmpty() ? defaultBinDir() : binDirOverride();
}

QStringList systemDirs()
{
    if (systemDirsOverride())
        return *systemDirsOverride();
    return {QStringLiteral("/home/linuxbrew/.linuxbrew/bin"), QStringLiteral("/usr/local/bin"),
            QStringLiteral("/usr/bin")};
}

QString firewallHelp()
{
    return QString::fromUtf8(BuildConfig::siteUrl) + QStringLiteral("/nubito.php#firewall");
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    // Folders usually carry the execute bit too, so access() alone would accept them.
    if (!info.isFile())
        return false;
    return ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

std::optional<QString> managed(const QString &name)
{
    const QString candidate = binDir() + QLatin1Char('/') + name;
    if (isExecutableFile(candidate))
        return candidate;
    return std::nullopt;
}

std::optional<QString> installedBySystem(const QString &name)
{
    for (const QString &dir : systemDirs()) {
        const QString candidate = dir + QLatin1Char('/') + name;
        if (isExecutableFile(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool installsFFmpeg()
{
    if (installsFFmpegOverride())
        return *installsFFmpegOverride();
    return !QByteArray(BuildConfig::trustAnchorPem).trimmed().isEmpty();
}

bool isInstalled()
{
    // ffmpeg() and ffprobe() accept an own or a system copy here, while the loop below accepts
    // only own copies of all the tools.
    if (!installsFFmpeg()) {
        return managed(QStringLiteral("yt-dlp")) && managed(QStringLiteral("deno")) && ffmpeg()
               && ffprobe();
    }
    for (const QString &name : tools) {
        if (!managed(name))
            return false;
    }
    return true;
}

std::optional<QString> ytdlp()
{
    // An own yt-dlp counts only with the whole set in place; until then the system's is used, even
    // if an own copy exists.
    return isInstalled() ? managed(QStringLiteral("yt-dlp"))
                         : installedBySystem(QStringLiteral("yt-dlp"));
}

std::optional<QString> ffmpeg()
{
    if (auto own = managed(QStringLiteral("ffmpeg")))
        return own;
    return installedBySystem(QStringLiteral("ffmpeg"));
}

std::optional<QString> ffprobe()
{
    if (auto own = managed(QStringLiteral("ffprobe")))
        return own;
    return installedBySystem(QStringLiteral("ffprobe"));
}

std::optional<QString> ffmpegDir()
{
    // Passes over an own ffmpeg while the set is incomplete, as ytdlp() does with its own copy.
    if (isInstalled() && managed(QStringLiteral("ffmpeg")))
        return binDir();
    if (auto system = installedBySystem(QStringLiteral("ffmpeg")))
        return QFileInfo(*system).path();
    return std::nullopt;
}

bool usable()
{
    return ytdlp().has_value();
}

QString path()
{
    // The own folder comes first, so a child process finds the own tools before the system's.
    return binDir()
           + QStringLiteral(
               ":/home/linuxbrew/.linuxbrew/bin:/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin");
}

void setBinDirForTesting(const QString &dir)
{
    binDirOverride() = dir;
}

void setSystemDirsForTesting(const std::optional<QStringList> &dirs)
{
    systemDirsOverride() = dirs;
}

void setInstallsFFmpegForTesting(std::optional<bool> installs)
{
    installsFFmpegOverride() = installs;
}

} // namespace Engine
