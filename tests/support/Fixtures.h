#pragma once

#include "engine/Engine.h"
#include "model/Store.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

// Readable failures for Qt's strings.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.left(300).toStdString() << (text.size() > 300 ? "…" : "") << '"';
}
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[';
    for (const QString &text : list) {
        PrintTo(text, out);
        *out << ", ";
    }
    *out << ']';
}

// Stand-ins for the desktop's ports that remember what they were asked.
struct FakeClipboard : ClipboardPort {
    QString content;
    QList<QUrl> urls;
    bool isReadable = true; // false: as on Wayland before the window has the focus
    QString text() const override { return isReadable ? content : QString(); }
    QList<QUrl> fileUrls() const override { return urls; }
    bool readable() const override { return isReadable; }
};

struct FakeBadge : BadgePort {
    QList<std::optional<int>> counts;
    void setCount(std::optional<int> count) override { counts.append(count); }
};

struct FakeAwake : AwakePort {
    QStringList calls; // "hold: " and the reason, or "release", in order
    std::optional<QString> holding;
    void hold(const QString &reason) override
    {
        calls.append(QStringLiteral("hold: ") + reason);
        holding = reason;
    }
    void release() override
    {
        calls.append(QStringLiteral("release"));
        holding.reset();
    }
};

struct FakeFolderChooser : FolderChooser {
    std::optional<QString> answer;
    QList<std::pair<QString, QString>> asked; // start folder, confirm text
    std::function<void()> whileOpen;          // what happens while the modal chooser is up
    std::optional<QString> chooseFolder(const QString &start, const QString &confirm) override
    {
        asked.append({start, confirm});
        if (whileOpen)
            whileOpen();
        return answer;
    }
};

struct FakeFileChooser : FileChooser {
    QList<QUrl> answer;
    QList<QStringList> asked; // message, confirm text, then the extra extensions
    QStringList startFolders;
    QList<QUrl> chooseFiles(const QString &start, const QString &message, const QString &confirm,
                            const QStringList &extensions) override
    {
        startFolders.append(start);
        asked.append(QStringList{message, confirm} + extensions);
        return answer;
    }
};

struct FakeWorkspace : WorkspacePort {
    QStringList shown;
    QList<QUrl> opened;
    void showInFolder(const QString &path) override { shown.append(path); }
    void open(const QUrl &url) override { opened.append(url); }
};

// Shell lines for a stand-in yt-dlp that saves a small file, named after the link, in the
// folder it was given with -P, and reports it as yt-dlp does.
inline constexpr const char *standInSavesAFile =
    "for a; do [ \"$p\" = -P ] && dir=$a; p=$a; done\n"
    "f=\"$dir/$(printf %s \"$a\" | tr -c 'A-Za-z0-9' _).mp4\"\n"
    "printf video > \"$f\"; echo \"FILE|$f\"\n";

// A sandbox per test: its own data folder, tools folder and preferences file.
class Sandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString dataDir() const { return path(QStringLiteral("data")); }
    QString binDir() const { return path(QStringLiteral("data/bin")); }
    QString downloadsDir() const { return path(QStringLiteral("Downloads")); }

    // A store over this sandbox; the weekly tool update stays off unless asked for.
    std::unique_ptr<Store> makeStore(bool autoUpdate = false);

    // Writes an executable script (a stand-in tool).
    QString writeScript(const QString &path, const QByteArray &content) const;
    // Puts a stand-in yt-dlp with this script in the tools folder, with do-nothing deno,
    // ffmpeg and ffprobe beside it so that the engine counts as installed and takes it.
    QString installStandInYtdlp(const QByteArray &script) const;
    // A stand-in yt-dlp that reports 42 % and then keeps running until it is stopped; a link
    // with "fails" in it fails at once with a members-only error. The real yt-dlp can be held
    // at no chosen progress, nor made to fail on cue.
    QString installHeldYtdlp() const;
    // Hides the system's tools, so that only binDir counts.
    void hideSystemTools() const { Engine::setSystemDirsForTesting(QStringList{}); }

    QTemporaryDir m_dir;
    std::unique_ptr<Preferences> preferences;
    FakeClipboard clipboard;
    FakeBadge badge;
    FakeAwake awake;
    FakeFolderChooser folderChooser;
    FakeWorkspace workspace;
    FakeFileChooser fileChooser;
    double clockValue = 0;                       // 0: the system clock
    bool restoreInBackground = false;            // the stores made read their list on a worker
    std::chrono::milliseconds probeTimeLimit{0}; // 0: the store's own
};

// Whole files, for setting a test up and reading what it left.
QByteArray readFile(const QString &path);
// Makes missing folders; fails the test when the file can't be written.
void writeFile(const QString &path, const QByteArray &contents);

// Waits on the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int milliseconds = 30000);

// Waits until every child process of this test has ended, then lets their results reach the
// main thread, so that no run is left half done when the test ends.
void waitForChildProcesses(int milliseconds = 30000);

// Preferences under which a launched Nubito reaches nothing outside: the tool sources and the
// update feed lead nowhere, the weekly tool update has just run. Downloads go to downloads.
void writeQuietPreferences(const QString &file, const QString &downloads);

// Runs a program to its end (for test set-up only), returning its exit code.
int runTool(const QString &program, const QStringList &arguments);

// An update feed listing these releases, newest anywhere in the list.
struct AppcastRelease {
    const char *version;
    const char *shortVersion;
};
QByteArray appcastFeed(std::initializer_list<AppcastRelease> releases);

// Small media made with ffmpeg's lavfi sources, once per test process.
namespace Media {
QByteArray video(double seconds = 1.0); // MP4, H.264 and AAC, 160 × 120
QByteArray audio(double seconds = 1.0); // M4A (AAC)
QByteArray picture();                   // PNG, 320 × 180, a thumbnail to serve
// MP4 at 320 × 240 with a keyframe every second, so that it cuts into one-second fragments.
QByteArray keyframedVideo(double seconds);
} // namespace Media

// The system's yt-dlp, or a skip with the reason.
#define REQUIRE_SYSTEM_YTDLP()                                                                     \
    do {                                                                                           \
        if (!Engine::installedBySystem(QStringLiteral("yt-dlp")))                                  \
            GTEST_SKIP() << "yt-dlp is not installed on this machine";                             \
    } while (false)

class QWidget;
// Saves a picture of the widget as <build>/screenshots/<name>.png, for a person to look at.
void saveScreenshot(QWidget &widget, const QString &name);

// What assistive technology would stumble on under root: each control without a name, and
// each picture that has one. One line each: its role, its path of object names and its name.
QStringList accessibilityFaults(QWidget &root);

// Walks the window's Tab stops with the Tab key, as a person would, from where the keyboard
// is, once round. Returns what a keyboard user would stumble on: a stop that can't be seen, one
// a screen reader can't name, one that looks no different while it has the keyboard. Each
// stop's name goes into order, when given.
QStringList tabStopFaults(QWidget &window, QStringList *order = nullptr);

#include <QPalette>

// The look of a dark desktop theme (Qt's Fusion style with a dark palette) for as long as it
// lives; the look before comes back after.
class DarkDesktop {
public:
    DarkDesktop();
    ~DarkDesktop();
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

    static QPalette palette();

private:
    QPalette m_saved;
    QString m_style;
};
