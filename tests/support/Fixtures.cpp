#include "Fixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <QWindow>

void Sandbox::SetUp()
{
    // A failed ASSERT leaves SetUp here, before any path is built on a folder that doesn't exist.
    ASSERT_TRUE(m_dir.isValid());
    QDir().mkpath(binDir());
    QDir().mkpath(downloadsDir());
    Engine::setBinDirForTesting(binDir());
    // These overrides are static on Engine and outlast a single test, so they are put back to
    // unset here as well as in TearDown. A test that wants the system's tools hidden calls
    // hideSystemTools afterwards.
    Engine::setSystemDirsForTesting(std::nullopt);
    Engine::setInstallsFFmpegForTesting(std::nullopt);
    preferences = std::make_unique<Preferences>(path(QStringLiteral("Nubito.conf")));
    preferences->setString(Preferences::Key::folder, downloadsDir());
}

// Runs after a failed test body too. The tools folder disappears with m_dir, so Engine must not
// keep pointing at it.
void Sandbox::TearDown()
{
    Engine::setBinDirForTesting(QString());
    Engine::setSystemDirsForTesting(std::nullopt);
    Engine::setInstallsFFmpegForTesting(std::nullopt);
}

// The context holds plain pointers to the preferences and fakes of this fixture, so the store must
// be destroyed before the fixture is. Settings such as clockValue and probeTimeLimit have to be
// chosen before this call.
std::unique_ptr<Store> Sandbox::makeStore(bool autoUpdate)
{
    StoreContext context;
    context.dataDir = dataDir();
    context.preferences = preferences.get();
    context.clipboard = &clipboard;
    context.badge = &badge;
    context.awake = &awake;
    context.folderChooser = &folderChooser;
    context.workspace = &workspace;
    context.fileChooser = &fileChooser;
    // The lambda reads clockValue at each call, so a test can move time on after the store is
    // made. That works only if the value was above 0 here; otherwise the store keeps its own clock
    // for good.
    if (clockValue > 0)
        context.clock = [this] { return clockValue; };
    context.autoUpdateEngine = autoUpdate;
    context.restoreInBackground = restoreInBackground;
    if (probeTimeLimit.count() > 0)
        context.probeTimeLimit = probeTimeLimit;
    return std::make_unique<Store>(std::move(context));
}

QString Sandbox::writeScript(const QString &file, const QByteArray &content) const
{
    QDir().mkpath(QFileInfo(file).path());
    // A link to a system tool is replaced, never written through.
    QFile::remove(file);
    QFile script(file);
    // A null string tells the caller that the script couldn't be written.
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    script.write(content);
    // Closed before anyone runs it: Linux refuses to execute a file that is still open for
    // writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                          | QFileDevice::ExeOther);
    return file;
}

// Items keep the order given, so a test can put the newest release anywhere. The version goes into
// the title, both links and its own element without XML escaping, so it must not contain
// characters such as & or <.
QByteArray appcastFeed(std::initializer_list<AppcastRelease> releases)
{
    QByteArray document = R"(<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:nubito="https://nubito.app/xml-namespaces/appcast">
<channel><title>Nubito</title>
)";
    for (const AppcastRelease &release : releases) {
        const QByteArray version(release.version);
        document += "<item><title>Nubito " + version + "</title><nubito:version>" + version
                    + "</nubito:version><nubito:shortVersionString>" + release.shortVersion
                    + "</nubito:shortVersionString>"
                      "<nubito:releaseNotesLink>https://nubito.app/notes/"
                    + version + "</nubito:releaseNotesLink><enclosure url=\"https://nubito.app/get/"
                    + version + "\" type=\"application/octet-stream\"/></item>\n";
    }
    return document + "</channel></rss>\n";
}

// A missing or unreadable file gives the same empty result as an empty one; a test that must tell
// them apart has to check for existence itself.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERTs mark the test as failed but return from this function alone, so the caller carries
// on after a failure.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
}

// The script must begin with its #! line, because the extra case line is inserted straight after
// it. For "#!/bin/sh\necho x\n" the newline is at index 9, so firstLine is 10: the first 10 bytes
// stay in front and "echo x" follows the inserted line.
QString Sandbox::installStandInYtdlp(const QByteArray &script) const
{
    for (const char *tool : {"deno", "ffmpeg"})
        writeScript(binDir() + QLatin1Char('/') + QLatin1String(tool), "#!/bin/sh\nexit 0\n");
    // Every file it is asked about is a video with sound, so that a finished download stands.
    writeScript(binDir() + QStringLiteral("/ffprobe"),
                "#!/bin/sh\necho '{\"streams\":[{\"codec_type\":\"video\",\"width\":640,"
                "\"height\":360},{\"codec_type\":\"audio\",\"codec_name\":\"aac\"}]}'\n");
    // The question for the file's name is answered with nothing: the name stays yt-dlp's.
    const qsizetype firstLine = script.indexOf('\n') + 1;
    // The spaces around $* let --simulate match as a whole word, even as the first or last
    // argument. Such a call exits with 0 and no output before the test's own lines run.
    return writeScript(binDir() + QStringLiteral("/yt-dlp"),
                       script.left(firstLine) + "case \" $* \" in *' --simulate '*) exit 0;; esac\n"
                           + script.mid(firstLine));
}

// The loop "for last" leaves the final argument, the link, in $last. A link with "fails" in it
// writes the error and exits with 1; any other prints one progress line and loops. The sleeps are
// short so that, once the shell is killed, a leftover sleep ends almost at once.
QString Sandbox::installHeldYtdlp() const
{
    return installStandInYtdlp(
        "#!/bin/sh\n"
        "for last; do :; done\n"
        "case \"$last\" in *fails*) echo 'ERROR: [youtube] abc: Join this channel to "
        "get access to members-only content like this video, and other exclusive "
        "perks that the channel offers its members.' >&2; exit 1;; esac\n"
        "echo 'PROG| 42.0%|1.20MiB/s|00:13|NA|NA|/nowhere/a.part'\n"
        "while :; do sleep 0.05; done\n");
}

// Events are processed while it waits, so timers and queued signals still fire. Running out of
// time only returns false; the caller has to check it.
bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

void waitForChildProcesses(int milliseconds)
{
    const auto childless = [] {
        // Linux lists a child under the thread that started it, so the children of all threads are
        // read, not just the main one's. A thread that ends in between reads as empty and counts
        // as childless.
        const QStringList tasks =
            QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return std::all_of(tasks.cbegin(), tasks.cend(), [](const QString &task) {
            return readFile(QStringLiteral("/proc/self/task/%1/children").arg(task))
                .trimmed()
                .isEmpty();
        });
    };
    // EXPECT rather than ASSERT: a child that is still running fails the test, but the pause below
    // still happens.
    EXPECT_TRUE(waitUntil(childless, milliseconds));
    QTest::qWait(200);
}

void writeQuietPreferences(const QString &file, const QString &downloads)
{
    Preferences preferences(file);
    preferences.setString(Preferences::Key::folder, downloads);
    // The sources point at the loopback host, so a fetch that is tried anyway doesn't leave the
    // machine.
    for (const char *key :
         {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
          Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
        preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
    preferences.setLastEngineUpdate(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
    preferences.setAutoUpdate(false);
}

// Blocks the calling thread for up to two minutes. A program that doesn't start, runs out of time
// or crashes gives -1, which can't be mistaken for an exit code. Its error output goes to the
// test's own; its standard output is dropped.
int runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

namespace Media {

namespace {

// Returns the bytes of the named file, running ffmpeg only if it isn't there yet. An existing file
// is taken without comparing arguments, so the name must differ wherever the content should. The
// process id in the folder keeps parallel test runs apart. Without ffmpeg, or when it fails, the
// result is empty.
QByteArray make(const QString &name, const QStringList &arguments)
{
    const QString dir =
        QDir::tempPath()
        + QStringLiteral("/nubito-media-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(dir);
    const QString file = dir + QLatin1Char('/') + name;
    if (!QFile::exists(file)) {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            return {};
        QStringList all{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                        QStringLiteral("error"), QStringLiteral("-y")};
        // ffmpeg applies options to the file that follows them, so the output comes last.
        all << arguments << file;
        if (runTool(ffmpeg, all) != 0)
            return {};
    }
    QFile media(file);
    return media.open(QIODevice::ReadOnly) ? media.readAll() : QByteArray();
}

} // namespace

// H.264 and AAC in MP4 from ffmpeg's test sources, with extra encoder options.
static QByteArray testVideo(const QString &name, const QString &size, double seconds,
                            const QStringList &extra)
{
    // The length is part of the file name: 1.0 gives video-1.mp4 and 2.5 gives video-2.5.mp4, so
    // different lengths don't share a cached file.
    const QString length = QString::number(seconds);
    return make(name.arg(length),
                QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("testsrc=size=%1:rate=15:duration=").arg(size) + length,
                            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=440:duration=") + length,
                            QStringLiteral("-c:v"), QStringLiteral("libx264"),
                            QStringLiteral("-preset"), QStringLiteral("ultrafast")}
                    + extra
                    + QStringList{QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                                  QStringLiteral("-c:a"), QStringLiteral("aac"),
                                  QStringLiteral("-shortest")});
}

QByteArray video(double seconds)
{
    // faststart moves the MP4 index to the front, so a player can begin before the whole file has
    // arrived.
    return testVideo(QStringLiteral("video-%1.mp4"), QStringLiteral("160x120"), seconds,
                     {QStringLiteral("-movflags"), QStringLiteral("+faststart")});
}

QByteArray keyframedVideo(double seconds)
{
    // At 15 frames a second, a group of at most 15 frames means a keyframe at least once a second:
    // a 3-second clip has 45 frames, with keyframes at 0, 15 and 30.
    return testVideo(QStringLiteral("keyframed-%1.mp4"), QStringLiteral("320x240"), seconds,
                     {QStringLiteral("-g"), QStringLiteral("15")});
}

QByteArray audio(double seconds)
{
    const QString length = QString::number(seconds);
    return make(QStringLiteral("audio-%1.m4a").arg(length),
                {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("sine=frequency=440:duration=") + length, QStringLiteral("-c:a"),
                 QStringLiteral("aac")});
}

QByteArray picture()
{
    // The test source has no end of its own; the limit of one frame is what stops ffmpeg.
    return make(QStringLiteral("picture.png"),
                {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("testsrc2=size=320x180"), QStringLiteral("-frames:v"),
                 QStringLiteral("1")});
}

} // namespace Media

void saveScreenshot(QWidget &widget, const QString &name)
{
    const QString dir = QStringLiteral(NUBITO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    // grab renders the widget itself, so nothing lying over it on the screen gets into the
    // picture.
    widget.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QPalette DarkDesktop::palette()
{
    QPalette dark;
    const QColor window(0x2d, 0x2d, 0x2d), base(0x1e, 0x1e, 0x1e), text(0xee, 0xee, 0xee);
    const QColor disabledText(0x7a, 0x7a, 0x7a);
    for (const auto &[role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
             {QPalette::Window, window},
             {QPalette::WindowText, text},
             {QPalette::Base, base},
             {QPalette::AlternateBase, window},
             {QPalette::ToolTipBase, window},
             {QPalette::ToolTipText, text},
             {QPalette::PlaceholderText, QColor(0x8c, 0x8c, 0x8c)},
             {QPalette::Text, text},
             {QPalette::Button, QColor(0x3a, 0x3a, 0x3a)},
             {QPalette::ButtonText, text},
             {QPalette::BrightText, QColor(0xff, 0x6b, 0x6b)},
             {QPalette::Light, QColor(0x50, 0x50, 0x50)},
             {QPalette::Midlight, QColor(0x42, 0x42, 0x42)},
             {QPalette::Mid, QColor(0x4a, 0x4a, 0x4a)},
             {QPalette::Dark, QColor(0x1a, 0x1a, 0x1a)},
             {QPalette::Shadow, QColor(0x0c, 0x0c, 0x0c)},
             {QPalette::Highlight, QColor(0x35, 0x84, 0xe4)},
             {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
             {QPalette::Link, QColor(0x78, 0xae, 0xed)},
             {QPalette::LinkVisited, QColor(0xb0, 0x8c, 0xe0)},
         })
        dark.setColor(role, colour);
    // setColor without a group fills all groups, so the disabled text colours must come after the
    // loop above or they would be overwritten.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    return dark;
}

// The style is remembered by name because setStyle deletes the style it replaces, which would
// leave a pointer dangling. Both values are read before anything changes.
DarkDesktop::DarkDesktop()
    : m_saved(QApplication::palette()), m_style(QApplication::style()->name())
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Set after the style, as a change of style can reset the palette. The destructor keeps the
    // same order.
    QApplication::setPalette(palette());
}

// Restores what this object found, so nested instances must end in reverse order.
DarkDesktop::~DarkDesktop()
{
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setPalette(m_saved);
}

namespace {

QString describe(QAccessibleInterface *iface, const QString &path)
{
    return QStringLiteral("%1 at %2 named \"%3\"")
        .arg(
            QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role())),
            path, iface->text(QAccessible::Name));
}

// Walks the tree depth first and adds faults in the order met. The depth limit ends the walk even
// if an interface leads back to itself, and a null root adds nothing.
void collectFaults(QAccessibleInterface *iface, const QString &path, QStringList &faults, int depth)
{
    if (!iface || !iface->isValid() || depth > 40)
        return;
    // The roles a person operates: each needs a name to be told apart.
    static const QList<QAccessible::Role> controls{
        QAccessible::Button,     QAccessible::CheckBox,       QAccessible::RadioButton,
        QAccessible::ComboBox,   QAccessible::EditableText,   QAccessible::ProgressBar,
        QAccessible::Slider,     QAccessible::SpinBox,        QAccessible::List,
        QAccessible::ListItem,   QAccessible::PageTab,        QAccessible::Link,
        QAccessible::ButtonMenu, QAccessible::ButtonDropDown,
    };
    const QString name = iface->text(QAccessible::Name).trimmed();
    if (controls.contains(iface->role()) && name.isEmpty())
        faults << describe(iface, path);
    // The reverse of the rule for controls: a picture is expected to be decoration, so a name on
    // it is the fault.
    if (iface->role() == QAccessible::Graphic && !name.isEmpty())
        faults << describe(iface, path);
    // A combo box's own popup list is read through the combo box.
    if (iface->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        const QObject *object = child->object();
        // Qt's own hidden helpers, such as a tool bar's overflow button, show only when needed.
        if (object && object->objectName().startsWith(QLatin1String("qt_"))
            && child->state().invisible)
            continue;
        // Unnamed objects appear by their index among the children, so a path may read
        // window/toolBar/2.
        const QString step =
            object && !object->objectName().isEmpty() ? object->objectName() : QString::number(i);
        collectFaults(child, path + QLatin1Char('/') + step, faults, depth + 1);
    }
}

} // namespace

QStringList accessibilityFaults(QWidget &root)
{
    QStringList faults;
    collectFaults(QAccessible::queryAccessibleInterface(&root), root.objectName(), faults, 0);
    return faults;
}

// Needs a shown window that already has the keyboard, and moves the focus as it goes. The starting
// stop is checked too, and appears once in order when the walk comes round to it.
QStringList tabStopFaults(QWidget &window, QStringList *order)
{
    QStringList faults;
    QWidget *first = QApplication::focusWidget();
    if (!first || first->window() != &window)
        return {QStringLiteral("the keyboard is not in the window")};
    QWidget *stop = first;
    // The limit ends a walk caught in a ring of stops that doesn't include the first one.
    for (int i = 0; i < 60; ++i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(stop);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        const QString label = stop->objectName().isEmpty()
                                  ? QString::fromLatin1(stop->metaObject()->className())
                                  : stop->objectName();
        if (order)
            *order << (name.isEmpty() ? label : name);
        if (!stop->isVisible() || stop->size().isEmpty())
            faults << label + QStringLiteral(": can't be seen");
        if (name.isEmpty())
            faults << label + QStringLiteral(": has no name");
        QApplication::processEvents();
        // Taken while the stop still has the focus, after pending events have run, so that its
        // focus mark is drawn. The same grab after Tab should differ; identical pixels mean that
        // nothing showed the focus.
        const QImage focused = stop->grab().toImage();
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget *next = QApplication::focusWidget();
        if (next != stop && stop->isVisible() && stop->grab().toImage() == focused)
            faults << label + QStringLiteral(" (") + name
                          + QStringLiteral("): shows no mark of the keyboard");
        // Ends when the focus is lost, has come back to the start, or didn't move.
        if (!next || next == first || next == stop)
            break;
        stop = next;
    }
    return faults;
}
