// build/nubito as a process: one instance per user, links and files from later launches, and
// ending safely on a signal.
#include "Fixtures.h"
#include "InhibitPortal.h"
#include "PrivateBus.h"
#include "TestServer.h"
#include "model/LinkIntake.h"
#include "model/ListFile.h"

#include "app/NubitoApp.h"
#include "platform/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrlQuery>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

QString nubitoLink(const QString &address, bool start)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("url"), QString::fromUtf8(QUrl::toPercentEncoding(address)));
    if (start)
        query.addQueryItem(QStringLiteral("start"), QStringLiteral("1"));
    return QStringLiteral("nubito://download?") + query.toString(QUrl::FullyEncoded);
}

// The processes whose parent is pid, from /proc; with an argument, those that were given it.
QList<pid_t> childrenOf(qint64 pid, const QByteArray &argument = {})
{
    QList<pid_t> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t candidate = entry.toInt(&number);
        if (!number)
            continue;
        const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(entry));
        // pid (name) state ppid …; the name may hold spaces and parentheses.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 2 || fields[1].toLongLong() != pid)
            continue;
        if (argument.isEmpty()
            || readFile(QStringLiteral("/proc/%1/cmdline").arg(entry))
                   .split('\0')
                   .contains(argument))
            children.append(candidate);
    }
    return children;
}

// Every process below pid.
QList<pid_t> descendantsOf(qint64 pid)
{
    QList<pid_t> found = childrenOf(pid);
    for (qsizetype i = 0; i < found.size(); ++i)
        found += childrenOf(found[i]);
    return found;
}

// A process that has ended and only waits to be reaped counts as gone.
bool alive(pid_t pid)
{
    const QByteArray stat = readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.isEmpty() && stat.mid(stat.lastIndexOf(')') + 2, 1) != "Z";
}
// An X server of the test's own on a free display, so that keys reach Nubito's menus as a
// person's would.
class XDisplay {
public:
    ~XDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    static bool available()
    {
        return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
               && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    }
    // The display's name, once the server is up; empty when it did not start.
    QString start()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                        // No reset when the last window closes: the
                        // next start would find no server for a moment.
                        QStringLiteral("-noreset"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1280x1024x24")});
        QByteArray number;
        waitUntil(
            [&] {
                number += m_server.readAllStandardOutput();
                return number.contains('\n') || m_server.state() == QProcess::NotRunning;
            },
            10000);
        m_name = number.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed())
                                       : QString();
        return m_name;
    }
    // Runs xdotool on this display; its output, trimmed.
    QString xdotool(const QStringList &arguments) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_name);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        waitUntil([&] { return tool.state() == QProcess::NotRunning; }, 10000);
        if (tool.state() != QProcess::NotRunning) {
            tool.kill();
            tool.waitForFinished();
        }
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
    // The first window whose whole title is title, if one is there now.
    QString window(const QString &title) const
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"),
                        QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
            .section(QLatin1Char('\n'), 0, 0);
    }

private:
    QProcess m_server;
    QString m_name;
};

// A headless sway of the test's own: a Wayland compositor that offers xdg-activation and is set
// to give the focus to a window that asks with a valid token. sway won't run as root, so there
// it runs as nobody; the test's processes, root, still reach its socket.
class Sway {
public:
    ~Sway()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    // Empty when it runs; otherwise why not.
    QString start()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sway")).isEmpty())
            return QStringLiteral("sway is not installed");
        if (QString(QStringLiteral(NUBITO_ACTIVATION_TOKEN_TOOL)).isEmpty())
            return QStringLiteral("the token client was not built (libwayland-dev, "
                                  "wayland-protocols)");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString config = m_dir.filePath(QStringLiteral("config"));
        writeFile(config, "focus_on_window_activation focus\n");
        QStringList command{QStringLiteral("sway"), QStringLiteral("-c"), config};
        if (geteuid() == 0) {
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
                return QStringLiteral("sway refuses root, and setpriv is missing");
            for (const QString &made : {m_dir.path(), runtime, config})
                chown(QFile::encodeName(made).constData(), 65534, 65534);
            command = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                  QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
                      + command;
        }
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(command.takeFirst(), command);
        const bool up = waitUntil(
            [&] {
                const QDir folder(runtime);
                const QStringList ipc =
                    folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
                const QStringList wayland =
                    folder.entryList({QStringLiteral("wayland-?")}, QDir::System);
                if (!ipc.isEmpty() && !wayland.isEmpty()) {
                    m_ipc = folder.filePath(ipc.first());
                    m_socket = folder.filePath(wayland.first());
                }
                return !m_ipc.isEmpty() || m_server.state() == QProcess::NotRunning;
            },
            10000);
        if (!up || m_ipc.isEmpty())
            return QStringLiteral("sway did not start: ")
                   + QString::fromUtf8(m_server.readAll()).right(500);
        return {};
    }
    QString socket() const { return m_socket; }

    // The app_id of the focused window; empty when a workspace or nothing has the focus.
    QString focused() const
    {
        const auto tree =
            QJsonDocument::fromJson(swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")}))
                .object();
        return focusedIn(tree);
    }
    void command(const QString &text) const { swaymsg({text}); }
    // A token, as a launcher asks for one before it starts a program.
    QString token() const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(NUBITO_ACTIVATION_TOKEN_TOOL), {});
        tool.waitForFinished(10000);
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private:
    static QString focusedIn(const QJsonObject &node)
    {
        if (node.value(QStringLiteral("focused")).toBool())
            return node.value(QStringLiteral("app_id")).toString();
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
                const QJsonObject object = child.toObject();
                if (const QString found = focusedIn(object);
                    !found.isEmpty() || containsFocus(object))
                    return found;
            }
        }
        return {};
    }
    static bool containsFocus(const QJsonObject &node)
    {
        if (node.value(QStringLiteral("focused")).toBool())
            return true;
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
                if (containsFocus(child.toObject()))
                    return true;
        }
        return false;
    }
    QByteArray swaymsg(const QStringList &arguments) const
    {
        QProcess tool;
        tool.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("-s"), m_ipc} + arguments);
        tool.waitForFinished(10000);
        return tool.readAllStandardOutput();
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_ipc;
    QString m_socket;
};

} // namespace

class ShellProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"data", "config/Nubito", "Downloads", "tmp"})
            QDir().mkpath(path(QLatin1String(folder)));
        QDir().mkdir(path(QStringLiteral("run")));
        chmod(QFile::encodeName(path(QStringLiteral("run"))).constData(), 0700);
        writeQuietPreferences(path(QStringLiteral("config/Nubito/Nubito.conf")),
                              path(QStringLiteral("Downloads")));
    }

    void TearDown() override
    {
        for (QProcess *process : std::as_const(m_running)) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
            delete process;
        }
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString socketPath() const { return path(m_socketFolder + QStringLiteral("/instance")); }
    QString preferencesFile() const { return path(QStringLiteral("config/Nubito/Nubito.conf")); }
    QString listFile() const { return path(QStringLiteral("data/Nubito/downloads.json")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        if (m_runtimeSet)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        else
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        if (!m_wayland.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_wayland);
        } else if (m_display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env.insert(QStringLiteral("DISPLAY"), m_display);
        }
        if (m_sessionBus.isEmpty())
            // No bus, and none autolaunched: libdbus would fork dbus-launch from a threaded
            // process, whose child can hang before it execs under the sanitizers.
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/nubito-tests-bus"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
        for (const auto &[name, value] : m_desktop.asKeyValueRange()) {
            if (value.isEmpty())
                env.remove(name);
            else
                env.insert(name, value);
        }
        return env;
    }

    bool answering() const
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        return socket.waitForConnected(1000);
    }

    // The first instance, once it listens.
    QProcess *startFirst(const QStringList &arguments = {})
    {
        auto *process = new QProcess;
        m_running.append(process);
        process->setProcessEnvironment(environment());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(NUBITO_BINARY), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        EXPECT_TRUE(waitUntil([&] { return answering(); }, 20000)) << "it never listened";
        return process;
    }

    struct Launch {
        int exitCode = -1;
        QString errors;
    };
    // A later launch; the test's own event loop keeps running meanwhile. change: what differs
    // in its environment from the first's.
    Launch launch(const QStringList &arguments,
                  const std::function<void(QProcessEnvironment &)> &change = {}) const
    {
        QProcess process;
        QProcessEnvironment env = environment();
        if (change)
            change(env);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(NUBITO_BINARY), arguments);
        if (!waitUntil([&] { return process.state() == QProcess::NotRunning; }, 30000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    QList<Item> savedList() const
    {
        // A FIFO planted in its place would hold the test in open() until Nubito replaces it.
        if (!QFileInfo(listFile()).isFile())
            return {};
        return ListFile::decode(readFile(listFile())).value_or(QList<Item>());
    }

    // A clip at each path that stalls a quarter of the way in and never ends by itself.
    static void serveStalling(TestServer &server, const QStringList &paths)
    {
        TestServer::Route route;
        route.body = Media::video(2.0);
        route.contentType = "video/mp4";
        route.stallAfter = route.body.size() / 4;
        for (const QString &at : paths)
            server.serve(at, route);
    }

    static void writeTool(const QString &file, const QByteArray &script)
    {
        writeFile(file, script);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Tools that count as installed, with a yt-dlp that runs until it is stopped: what a launch
    // starts stays in the list, two of them running.
    void installHeldTools() const
    {
        const QString bin = path(QStringLiteral("data/Nubito/bin"));
        QDir().mkpath(bin);
        for (const char *tool : {"deno", "ffmpeg", "ffprobe"})
            writeTool(bin + QLatin1Char('/') + QLatin1String(tool), "#!/bin/sh\nexit 0\n");
        writeTool(bin + QStringLiteral("/yt-dlp"),
                  "#!/bin/sh\ntrap 'exit 143' TERM\nwhile :; do sleep 0.05; done\n");
    }

    // Waits until the saved list holds count entries; their links, newest first.
    QStringList savedLinks(qsizetype count, int timeout = 60000) const
    {
        QStringList links;
        waitUntil(
            [&] {
                links.clear();
                for (const Item &item : savedList())
                    links.append(item.url);
                return links.size() >= count;
            },
            timeout);
        return links;
    }

    static void withoutDisplay(QProcessEnvironment &env)
    {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
            env.remove(QLatin1String(name));
    }

    // Starts an instance downloading link, kills it with SIGKILL once the download runs and
    // ready() holds, and expects every process below it to end; the next start then finds the
    // entry paused and starts nothing.
    void killWhileDownloading(const QString &link, const std::function<bool()> &ready)
    {
        QProcess *first = startFirst({nubitoLink(link, true)});
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto items = savedList();
                return items.size() == 1 && items[0].state == Item::State::downloading && ready();
            },
            60000))
            << readFile(listFile()).toStdString();
        const QList<pid_t> below = descendantsOf(first->processId());
        ASSERT_FALSE(below.isEmpty());

        kill(static_cast<pid_t>(first->processId()), SIGKILL);
        ASSERT_TRUE(first->waitForFinished(5000));
        EXPECT_TRUE(
            waitUntil([&] { return std::none_of(below.cbegin(), below.cend(), alive); }, 5000))
            << "a process outlived the instance";

        QProcess *next = startFirst();
        ASSERT_FALSE(HasFailure());
        QTest::qWait(1000);
        EXPECT_TRUE(childrenOf(next->processId()).isEmpty()) << "something was started";
        kill(static_cast<pid_t>(next->processId()), SIGTERM);
        ASSERT_TRUE(next->waitForFinished(20000));
        const auto items = savedList();
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].state, Item::State::paused);
        EXPECT_EQ(items[0].detail, QStringLiteral("Paused — press ▶︎ to resume"));
    }

    // Waits until the saved list holds one entry, and that one finished.
    bool oneFinished() const
    {
        return waitUntil(
            [&] {
                const auto items = savedList();
                return items.size() == 1 && items[0].state == Item::State::done;
            },
            60000);
    }

    // Ends the first instance as a log-out would.
    void stop(QProcess *process)
    {
        process->terminate();
        EXPECT_TRUE(waitUntil([&] { return process->state() == QProcess::NotRunning; }, 20000));
    }

    QTemporaryDir m_dir;
    QList<QProcess *> m_running;
    bool m_runtimeSet = true;
    QString m_socketFolder = QStringLiteral("run/nubito");
    QString m_display;                 // empty: the offscreen platform
    QString m_wayland;                 // a Wayland compositor's socket, in place of the above
    QString m_sessionBus;              // empty: none
    QHash<QString, QString> m_desktop; // what the desktop's session sets; empty: left out
};

TEST_F(ShellProcess, ALinkFromALaterLaunchIsDownloadedByTheFirst)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(1.0);
    ASSERT_FALSE(clip.isEmpty());
    TestServer server;
    server.serve(QStringLiteral("/clip.mp4"), clip, "video/mp4");
    startFirst();
    ASSERT_FALSE(HasFailure());

    const Launch second = launch({nubitoLink(server.url(QStringLiteral("/clip.mp4")), true)});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    ASSERT_TRUE(oneFinished()) << readFile(listFile()).toStdString();
    const Item saved = savedList().first();
    EXPECT_EQ(saved.url, server.url(QStringLiteral("/clip.mp4")));
    ASSERT_TRUE(saved.filePath);
    EXPECT_EQ(readFile(*saved.filePath), clip);
    EXPECT_TRUE(answering()) << "the first instance keeps running";
}

// A raw "nubito://https://…" link and a plain web address, at the first launch and from a later
// one, reach the link field as they were typed: the link's analysis asks the suite's server
// for exactly that address.
TEST_F(ShellProcess, LinksOnTheCommandLineReachTheLinkFieldAsGiven)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(1.0);
    ASSERT_FALSE(clip.isEmpty());
    TestServer server;
    for (const char *name : {"/a.mp4", "/b.mp4", "/c.mp4", "/d.mp4", "/started.mp4"})
        server.serve(QLatin1String(name), clip, "video/mp4");
    const auto raw = [&](const QString &path) -> QString {
        return QStringLiteral("nubito://") + server.url(path);
    };
    const auto analysed = [&](const QString &path) {
        return waitUntil([&] { return server.count(path) > 0; }, 30000);
    };

    const struct {
        const char *name;
        QString first; // what the first launch is given
        QString later; // what a later launch hands it
        QString firstPath, laterPath;
    } cases[] = {
        {"a raw link first, a web address later", raw(QStringLiteral("/a.mp4?v=1")),
         server.url(QStringLiteral("/b.mp4?v=2")), QStringLiteral("/a.mp4?v=1"),
         QStringLiteral("/b.mp4?v=2")},
        {"a web address first, a raw link later", server.url(QStringLiteral("/c.mp4?v=3")),
         raw(QStringLiteral("/d.mp4?v=4")), QStringLiteral("/c.mp4?v=3"),
         QStringLiteral("/d.mp4?v=4")},
    };
    for (const auto &[name, firstArgument, laterArgument, firstPath, laterPath] : cases) {
        SCOPED_TRACE(name);
        QProcess *first = startFirst({firstArgument});
        ASSERT_FALSE(HasFailure());
        EXPECT_TRUE(analysed(firstPath)) << "the first launch's link was not looked up";
        const Launch later = launch({laterArgument});
        EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
        EXPECT_TRUE(analysed(laterPath)) << "the later launch's link was not looked up";
        first->kill();
        first->waitForFinished(5000);
    }
    EXPECT_TRUE(savedList().isEmpty()) << "a link without start=1 only fills the field";

    // With start=1 the raw link downloads under its own address.
    startFirst();
    ASSERT_FALSE(HasFailure());
    const Launch later = launch({raw(QStringLiteral("/started.mp4?start=1"))});
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    ASSERT_TRUE(oneFinished()) << readFile(listFile()).toStdString();
    EXPECT_EQ(savedList().first().url, server.url(QStringLiteral("/started.mp4?start=1")));
}

// A later launch from a shell without a display (over SSH, from a script) hands its link over
// before anything would need one; a failed one is told on standard error (and, with a session
// bus, as a notification: DesktopNotices).
TEST_F(ShellProcess, ALaterLaunchWithoutADisplayHandsItsLinkOver)
{
    installHeldTools();
    startFirst();
    ASSERT_FALSE(HasFailure());
    const QString link = QStringLiteral("http://127.0.0.1:9/without-display");
    const Launch later = launch({nubitoLink(link, true)}, withoutDisplay);
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    EXPECT_EQ(later.errors, QString());
    EXPECT_EQ(savedLinks(1), QStringList{link});

    // Unreachable, it is told why no window could take over either, sentence by sentence.
    QLocalServer::removeServer(socketPath());
    const Launch failed = launch({link}, withoutDisplay);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.errors.contains(
        QStringLiteral("(the variable DISPLAY is empty). Nubito is already running but can't be "
                       "reached. This launch changes nothing. These were not passed on: ")
        + link + QLatin1Char('.')))
        << failed.errors.toStdString();
}

// More links than one message holds, from the first launch and from a later one, all arrive,
// in order; the window takes them a slice at a time and answers later launches meanwhile.
TEST_F(ShellProcess, ThousandsOfLinksFromOneLaunchAllArriveInOrder)
{
    installHeldTools();
    const auto links = [](const char *name, int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(nubitoLink(
                QStringLiteral("http://127.0.0.1:9/%1/%2").arg(QLatin1String(name)).arg(i), true));
        return list;
    };
    const QStringList first = links("first", 10000);
    const QStringList later = links("later", 700); // three messages
    startFirst(first);
    ASSERT_FALSE(HasFailure());
    QElapsedTimer clock;
    clock.start();
    const Launch handing = launch(later);
    EXPECT_EQ(handing.exitCode, 0) << handing.errors.toStdString();
    std::printf(
        "[ measure ] a later launch with 700 links, while the first takes 10,000: %lld ms\n",
        static_cast<long long>(clock.elapsed()));
    // Slow under the sanitizers: the list is saved many times on the way.
    const QStringList saved = savedLinks(first.size() + later.size(), 150000);
    ASSERT_EQ(saved.size(), first.size() + later.size());
    // Newest first: each launch's links in the order given.
    QStringList expected;
    for (const QString &link : first + later)
        expected.prepend(LinkIntake::read(link).link.value_or(QString()));
    QStringList sorted = saved;
    EXPECT_EQ(sorted.size(), expected.size());
    EXPECT_EQ(QSet<QString>(saved.cbegin(), saved.cend()),
              QSet<QString>(expected.cbegin(), expected.cend()));
    const auto order = [&](const QString &prefix) {
        QStringList kept;
        for (const QString &link : saved)
            if (link.contains(prefix))
                kept.append(link);
        return kept;
    };
    for (const char *name : {"/first/", "/later/"}) {
        QStringList wanted;
        for (const QString &link : expected)
            if (link.contains(QLatin1String(name)))
                wanted.append(link);
        EXPECT_EQ(order(QLatin1String(name)), wanted) << name;
    }
}

// What can't be handed over is refused with a sentence that says what it is: a link with a
// control character (also one its nubito: address carries as %00), a link or a file name
// over the limit. The rest of the launch still arrives.
TEST_F(ShellProcess, ALinkWithAControlCharacterOrAnEntryTooLongIsRefusedAndTheRestArrives)
{
    installHeldTools();
    startFirst();
    ASSERT_FALSE(HasFailure());
    const QString kept = QStringLiteral("http://127.0.0.1:9/kept");
    const QString longPath =
        QStringLiteral("/tmp/") + QString(20000, QLatin1Char('a')) + QStringLiteral(".mp3");
    const Launch later = launch({
        QStringLiteral("nubito://download?url=http%3A%2F%2F127.0.0.1%3A9%2Fnul%00x&start=1"),
        QStringLiteral("http://127.0.0.1:9/bell\x07"),
        nubitoLink(QStringLiteral("http://127.0.0.1:9/") + QString(17000, QLatin1Char('x')), true),
        longPath,
        nubitoLink(kept, true),
    });
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    const QStringList lines = later.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << later.errors.toStdString();
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("nubito: The link “nubito://download?url=http")));
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral("” holds a control character, which no link can hold; it is not opened.")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("bell\\x07” holds a control character")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("nubito: The link “nubito://download?url=")));
    EXPECT_TRUE(lines[2].endsWith(
        QStringLiteral("” is longer than Nubito takes (%1 characters); it is not opened.")
            .arg(nubitoLink(
                     QStringLiteral("http://127.0.0.1:9/") + QString(17000, QLatin1Char('x')), true)
                     .size())));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("nubito: The file name “/tmp/aaaa")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("the file is not opened.")));
    EXPECT_EQ(savedLinks(1), QStringList{kept});
    QTest::qWait(500);
    EXPECT_EQ(savedList().size(), 1);
}

// A later launch that the desktop gave an xdg-activation token brings the window to the focus
// on Wayland, where nothing else may take it; one without a token leaves the focus where it is.
TEST_F(ShellProcess, ALaterLaunchWithAnActivationTokenBringsTheWindowToTheFocus)
{
    Sway sway;
    if (const QString why = sway.start(); !why.isEmpty())
        GTEST_SKIP() << "no Wayland compositor to try it under: " << why.toStdString();
    m_wayland = sway.socket();
    QProcess *first = startFirst();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(waitUntil([&] { return sway.focused() == QStringLiteral("nubito"); }, 20000))
        << "the first window never had the focus";
    sway.command(QStringLiteral("workspace 2")); // the person turns to something else
    ASSERT_TRUE(waitUntil([&] { return sway.focused().isEmpty(); }, 5000));

    const Launch without = launch({QStringLiteral("https://example.com/a")});
    EXPECT_EQ(without.exitCode, 0) << without.errors.toStdString();
    QTest::qWait(1000);
    EXPECT_EQ(sway.focused(), QString()) << "the window took the focus without a token";

    const QString token = sway.token();
    ASSERT_FALSE(token.isEmpty());
    const Launch with =
        launch({QStringLiteral("https://example.com/b")}, [&](QProcessEnvironment &env) {
            env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
        });
    EXPECT_EQ(with.exitCode, 0) << with.errors.toStdString();
    EXPECT_TRUE(waitUntil([&] { return sway.focused() == QStringLiteral("nubito"); }, 10000))
        << "the window did not come forward with the token";
    stop(first); // before its compositor goes
}

// Where there is a display, a launch that can't hand over says so in a small window too, which
// a person closes; standard error has the same sentence.
TEST_F(ShellProcess, ALaunchThatCantHandOverSaysSoInAWindowWhereThereIsADisplay)
{
    if (!XDisplay::available())
        GTEST_SKIP() << "Xvfb and xdotool are needed to see the window";
    XDisplay display;
    m_display = display.start();
    ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";
    startFirst();
    ASSERT_FALSE(HasFailure());
    QLocalServer::removeServer(socketPath()); // the running one can't be reached any more

    QProcess later;
    QProcessEnvironment env = environment();
    // Under the leak checker: libdbus's own buffer, left when no session bus is there.
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" NUBITO_SOURCE_DIR
                                                              "/tests/support/lsan-libdbus.supp"));
    later.setProcessEnvironment(env);
    const QString link = QStringLiteral("https://example.com/not-passed-on");
    later.start(QStringLiteral(NUBITO_BINARY), {link});
    ASSERT_TRUE(later.waitForStarted(10000));
    QString box;
    EXPECT_TRUE(waitUntil(
        [&] {
            box = display
                      .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                QStringLiteral("--pid"), QString::number(later.processId())})
                      .section(QLatin1Char('\n'), 0, 0);
            return !box.isEmpty() || later.state() == QProcess::NotRunning;
        },
        30000));
    ASSERT_FALSE(box.isEmpty()) << "no window: " << later.readAllStandardError().toStdString();
    EXPECT_EQ(display.xdotool({QStringLiteral("getwindowname"), box}), QStringLiteral("Nubito"));
    display.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    display.xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(waitUntil([&] { return later.state() == QProcess::NotRunning; }, 10000))
        << "the window did not close";
    EXPECT_EQ(later.exitCode(), 1);
    const QString errors = QString::fromUtf8(later.readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("Nubito is already running but can't be reached.")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("These were not passed on: ") + link))
        << errors.toStdString();
}

// On X11 a later launch's startup notification id reaches the window, which asks for the focus
// with its time stamp (when the person asked) and ends the launch's startup.
TEST_F(ShellProcess, ALaterLaunchsStartupIdReachesTheWindowOnX11)
{
    if (!XDisplay::available() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "Xvfb, xdotool and xprop are needed to look at the window";
    XDisplay display;
    m_display = display.start();
    ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";
    QProcess *first = startFirst();
    ASSERT_FALSE(HasFailure());
    QString window;
    ASSERT_TRUE(
        waitUntil([&] { return !(window = display.window(QStringLiteral("Nubito"))).isEmpty(); },
                  60000)); // a sanitized start on a busy machine
    const auto properties = [&] {
        QProcess xprop;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        xprop.setProcessEnvironment(env);
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), window, QStringLiteral("_NET_STARTUP_ID"),
                     QStringLiteral("_NET_WM_USER_TIME")});
        xprop.waitForFinished(10000);
        return QString::fromUtf8(xprop.readAllStandardOutput());
    };
    EXPECT_FALSE(properties().contains(QStringLiteral("nubito-test")))
        << properties().toStdString();

    const Launch later =
        launch({QStringLiteral("https://example.com/a")}, [](QProcessEnvironment &env) {
            env.insert(QStringLiteral("DESKTOP_STARTUP_ID"),
                       QStringLiteral("nubito-test-1_TIME4242"));
        });
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    // (Its time stamp goes with the request for the focus, which only a window manager sees.)
    EXPECT_TRUE(waitUntil(
        [&] {
            return properties().contains(
                QStringLiteral("_NET_STARTUP_ID(UTF8_STRING) = \"nubito-test-1_TIME4242\""));
        },
        10000))
        << properties().toStdString();
    stop(first);
}

TEST_F(ShellProcess, SigtermPausesWhatRunsAndSavesTheList)
{
    REQUIRE_SYSTEM_YTDLP();
    TestServer server;
    serveStalling(server, {QStringLiteral("/a.mp4"), QStringLiteral("/b.mp4")});
    QProcess *first = startFirst({nubitoLink(server.url(QStringLiteral("/a.mp4")), true)});
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(launch({nubitoLink(server.url(QStringLiteral("/b.mp4")), true)}).exitCode, 0);
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto items = savedList();
            return items.size() == 2
                   && std::all_of(items.cbegin(), items.cend(), [](const Item &i) {
                          return i.state == Item::State::downloading;
                      });
        },
        60000))
        << readFile(listFile()).toStdString();

    kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return first->state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    const auto items = savedList();
    ASSERT_EQ(items.size(), 2);
    for (const Item &item : items) {
        EXPECT_EQ(item.state, Item::State::paused) << item.url.toStdString();
        EXPECT_EQ(item.detail, QStringLiteral("Paused — press ▶︎ to resume"));
    }
    EXPECT_FALSE(QFile::exists(socketPath())) << "the socket goes with the instance";
}

TEST_F(ShellProcess, WhileADownloadRunsTheComputerIsKeptAwakeUntilNubitoEnds)
{
    REQUIRE_SYSTEM_YTDLP();
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    InhibitPortal portal;
    ASSERT_TRUE(portal.offer(bus.connect(QStringLiteral("portal"))));
    m_sessionBus = bus.address();
    TestServer server;
    serveStalling(server, {QStringLiteral("/a.mp4")});

    QProcess *first = startFirst({nubitoLink(server.url(QStringLiteral("/a.mp4")), true)});
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(waitUntil([&] { return !portal.calls.isEmpty(); }, 60000));
    EXPECT_EQ(portal.calls[0].reason, QStringLiteral("Downloading 1 entry"));
    EXPECT_EQ(portal.calls[0].flags, 4u | 8u);
    EXPECT_TRUE(portal.requests.closed.isEmpty());

    kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_TRUE(waitUntil([&] { return first->state() == QProcess::NotRunning; }, 20000));
    EXPECT_TRUE(waitUntil([&] { return !portal.requests.closed.isEmpty(); }, 10000));
    EXPECT_EQ(portal.requests.closed, QStringList{portal.calls[0].handle});
    EXPECT_EQ(portal.calls.size(), 1);
}

TEST_F(ShellProcess, AKilledInstanceTakesItsDownloadsWithItAndTheNextStartFindsThemPaused)
{
    REQUIRE_SYSTEM_YTDLP();
    TestServer server;
    serveStalling(server, {QStringLiteral("/a.mp4")});
    killWhileDownloading(server.url(QStringLiteral("/a.mp4")), [&] {
        // Its partial file is there: it is well into the transfer.
        return !QDir(path(QStringLiteral("Downloads"))).entryList(QDir::Files).isEmpty();
    });
}

TEST_F(ShellProcess, AKilledInstanceTakesWhatItsToolsStartedWithIt)
{
    // A yt-dlp that has started a program of its own, as it starts ffmpeg to fetch a stream or
    // join video and sound; the real one does so only for some sites and formats.
    const QString bin = path(QStringLiteral("data/Nubito/bin"));
    QDir().mkpath(bin);
    for (const char *tool : {"deno", "ffmpeg", "ffprobe"})
        writeTool(bin + QLatin1Char('/') + QLatin1String(tool), "#!/bin/sh\nexit 0\n");
    writeTool(bin + QStringLiteral("/yt-dlp"), "#!/bin/sh\nsleep 300 &\necho started > '"
                                                   + path(QStringLiteral("started")).toUtf8()
                                                   + "'\necho 'PROG|1%|NA|NA|NA|NA|NA'\nwait\n");
    killWhileDownloading(QStringLiteral("https://example.com/stream"),
                         [&] { return QFile::exists(path(QStringLiteral("started"))); });
}

TEST_F(ShellProcess, AKilledInstanceTakesWhatLeftItsToolsSessionWithIt)
{
    // A program the tool started that has left the tool's session and process group.
    const QString bin = path(QStringLiteral("data/Nubito/bin"));
    QDir().mkpath(bin);
    for (const char *tool : {"deno", "ffmpeg", "ffprobe"})
        writeTool(bin + QLatin1Char('/') + QLatin1String(tool), "#!/bin/sh\nexit 0\n");
    const QString pidFile = path(QStringLiteral("away"));
    writeTool(bin + QStringLiteral("/yt-dlp"),
              "#!/bin/sh\nsetsid sleep 300 </dev/null >/dev/null 2>&1 &\necho $! > '"
                  + pidFile.toUtf8() + "'\necho 'PROG|1%|NA|NA|NA|NA|NA'\nwait\n");
    killWhileDownloading(QStringLiteral("https://example.com/stream"),
                         [&] { return !readFile(pidFile).trimmed().isEmpty(); });
    const pid_t away = static_cast<pid_t>(QString::fromUtf8(readFile(pidFile)).trimmed().toInt());
    ASSERT_GT(away, 0);
    EXPECT_TRUE(waitUntil([&] { return !alive(away); }, 5000)) << "it outlived the instance";
    if (alive(away))
        kill(away, SIGKILL);
}

TEST_F(ShellProcess, TheSocketAndItsFolderAreTheUsersAloneAndAStaleOneIsReplaced)
{
    QProcess *first = startFirst();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(modeOf(path(QStringLiteral("run/nubito"))) & 0777, 0700u);
    EXPECT_TRUE(S_ISSOCK(modeOf(socketPath())));
    EXPECT_EQ(modeOf(socketPath()) & 077, 0u);

    // A killed instance leaves its socket behind; the next start takes its place.
    first->kill();
    first->waitForFinished(5000);
    ASSERT_TRUE(QFile::exists(socketPath()));
    EXPECT_FALSE(answering());
    startFirst();
    ASSERT_FALSE(HasFailure());
    const Launch second = launch({});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
}

TEST_F(ShellProcess, APeerThatSendsJunkTooMuchOrNothingIsDropped)
{
    QProcess *first = startFirst();
    ASSERT_FALSE(HasFailure());
    const QByteArray junk[] = {"GET / HTTP/1.1\r\n\r\n", QByteArray(1024 * 1024, 'N'),
                               QByteArray("NUBITO 2\nftp://example.com/\n\n")};
    for (const QByteArray &data : junk) {
        QLocalSocket peer;
        peer.connectToServer(socketPath());
        ASSERT_TRUE(peer.waitForConnected(2000));
        peer.write(data);
        EXPECT_TRUE(
            waitUntil([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 10000))
            << data.left(20).toStdString();
        EXPECT_FALSE(peer.readAll().startsWith("OK"));
    }
    QLocalSocket silent;
    silent.connectToServer(socketPath());
    ASSERT_TRUE(silent.waitForConnected(2000));
    EXPECT_TRUE(waitUntil([&] { return silent.state() == QLocalSocket::UnconnectedState; }, 15000));

    EXPECT_EQ(first->state(), QProcess::Running);
    const Launch second = launch({});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
}

// A socket folder that another user could have made or pointed elsewhere is never used, and
// nothing is made under a guessable name in the shared temporary folder: the instance listens
// in a folder of the user's own in the data folder, and later launches find it there.
TEST_F(ShellProcess, AnUnsafeSocketFolderGivesWayToAPrivateOneInTheDataFolder)
{
    // No install runs: its work folder, random in name, would stand in the temporary folder.
    installHeldTools();
    const QString planted = path(QStringLiteral("run/nubito"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    struct Case {
        const char *name;
        std::function<void()> plant;
        bool runtimeSet;
    };
    const Case cases[] = {
        {"a folder open to everyone",
         [&] {
             QDir().mkdir(planted);
             chmod(QFile::encodeName(planted).constData(), 0777);
         },
         true},
        {"a link to a folder elsewhere",
         [&] {
             QDir().mkdir(elsewhere);
             chmod(QFile::encodeName(elsewhere).constData(), 0700);
             QFile::link(elsewhere, planted);
         },
         true},
        {"no runtime folder at all", [] {}, false},
    };
    m_socketFolder = QStringLiteral("data/Nubito/run");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(planted);
        QDir(planted).removeRecursively();
        QDir(elsewhere).removeRecursively();
        c.plant();
        m_runtimeSet = c.runtimeSet;

        QProcess *first = startFirst();
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(modeOf(path(m_socketFolder)) & 0777, 0700u);
        const Launch second = launch({nubitoLink(QStringLiteral("https://example.com/v"), false)});
        EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
        EXPECT_EQ(first->state(), QProcess::Running);
        // (Qt itself may make its own runtime folder there, with its own checks.)
        EXPECT_EQ(QDir(path(QStringLiteral("tmp")))
                      .entryList({QStringLiteral("*ubito*")},
                                 QDir::AllEntries | QDir::Hidden | QDir::System),
                  QStringList());
        EXPECT_FALSE(QFileInfo(planted).isDir() && !QDir(planted).isEmpty());
        EXPECT_TRUE(QDir(elsewhere).isEmpty());
        stop(first);
    }
}

// Only the holder of the data folder's lock writes the list. A launch that can't hand over to
// it (its socket gone, or taken by something that never answers or is always busy) says so,
// naming what it was given, and ends without touching the list.
TEST_F(ShellProcess, ALaunchThatCanNeitherHandOverNorTakeTheLockChangesNothing)
{
    Item saved;
    saved.url = QStringLiteral("https://example.com/saved");
    saved.title = QStringLiteral("Saved earlier");
    saved.state = Item::State::done;
    writeFile(listFile(), ListFile::encode({saved}));
    QProcess *first = startFirst();
    ASSERT_FALSE(HasFailure());
    QTest::qWait(500);
    const QByteArray listBefore = readFile(listFile());
    const QDateTime writtenBefore = QFileInfo(listFile()).lastModified();

    enum class Stand { gone, silent, busy };
    const std::pair<const char *, Stand> cases[] = {
        {"the socket is gone", Stand::gone},
        {"the socket answers nothing", Stand::silent},
        {"the socket is always busy", Stand::busy},
    };
    for (const auto &[name, stand] : cases) {
        SCOPED_TRACE(name);
        QLocalServer::removeServer(socketPath());
        QLocalServer impostor;
        QList<QLocalSocket *> peers;
        if (stand != Stand::gone) {
            ASSERT_TRUE(impostor.listen(socketPath()));
            QObject::connect(&impostor, &QLocalServer::newConnection, [&] {
                while (QLocalSocket *peer = impostor.nextPendingConnection()) {
                    peers.append(peer);
                    if (stand == Stand::busy) {
                        peer->write("BUSY\n");
                        peer->disconnectFromServer();
                    }
                }
            });
        }
        const QString link = nubitoLink(QStringLiteral("https://example.com/new"), true);
        const Launch second = launch({link});
        EXPECT_EQ(second.exitCode, 1) << second.errors.toStdString();
        EXPECT_TRUE(second.errors.contains(QStringLiteral("Nubito is already running")))
            << second.errors.toStdString();
        EXPECT_TRUE(second.errors.contains(QStringLiteral("These were not passed on: ")
                                           + QUrl(link).toString()))
            << second.errors.toStdString();
        EXPECT_EQ(readFile(listFile()), listBefore);
        EXPECT_EQ(QFileInfo(listFile()).lastModified(), writtenBefore);
        EXPECT_EQ(first->state(), QProcess::Running);
        impostor.close();
    }
}

// With no safe place for a socket at all, the first Nubito still runs, holding the lock, and
// says that later launches can't reach it; a later launch then ends instead of becoming a
// second writer of the list.
TEST_F(ShellProcess, WithNoSafePlaceForTheSocketALaterLaunchEndsAndTheListHasOneWriter)
{
    for (const char *planted : {"run/nubito", "data/Nubito/run"}) {
        QDir().mkpath(path(QLatin1String(planted)));
        chmod(QFile::encodeName(path(QLatin1String(planted))).constData(), 0777);
    }
    auto *first = new QProcess;
    m_running.append(first);
    first->setProcessEnvironment(environment());
    first->start(QStringLiteral(NUBITO_BINARY), {});
    ASSERT_TRUE(first->waitForStarted(10000));
    QString errors;
    ASSERT_TRUE(waitUntil(
        [&] {
            errors += QString::fromUtf8(first->readAllStandardError());
            return errors.contains(QStringLiteral("Later launches of Nubito can't reach this one."))
                   || first->state() != QProcess::Running;
        },
        20000))
        << errors.toStdString();
    QTest::qWait(500);
    EXPECT_EQ(first->state(), QProcess::Running);
    const QByteArray listBefore = readFile(listFile());

    const QString link = nubitoLink(QStringLiteral("https://example.com/new"), true);
    const Launch second = launch({link});
    EXPECT_EQ(second.exitCode, 1) << second.errors.toStdString();
    EXPECT_TRUE(second.errors.contains(QStringLiteral("These were not passed on: ")
                                       + QUrl(link).toString()))
        << second.errors.toStdString();
    EXPECT_EQ(readFile(listFile()), listBefore);
    EXPECT_EQ(first->state(), QProcess::Running);
}

// While every connection of the instance is taken, a later launch is told so and tries again
// until there is room, rather than giving up at once.
TEST_F(ShellProcess, ALaunchThatFindsTheInstanceBusyTriesAgain)
{
    QProcess *first = startFirst();
    ASSERT_FALSE(HasFailure());
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 16; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(socketPath());
        ASSERT_TRUE(silent.back()->waitForConnected(2000));
    }
    QLocalSocket turnedAway;
    turnedAway.connectToServer(socketPath());
    ASSERT_TRUE(turnedAway.waitForConnected(2000));
    QByteArray answer;
    EXPECT_TRUE(waitUntil(
        [&] {
            answer += turnedAway.readAll();
            return answer.size() >= 5 || turnedAway.state() == QLocalSocket::UnconnectedState;
        },
        5000));
    answer += turnedAway.readAll();
    EXPECT_EQ(answer, QByteArray("BUSY\n")) << "the instance says it has no room now";

    // The silent peers are dropped after a few seconds; the launch gets through then.
    const Launch second = launch({nubitoLink(QStringLiteral("https://example.com/v"), false)});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
}

// "Check for Updates…" in the Help menu of the real program, chosen with the keys a person
// uses: it is enabled once Nubito has started (a disabled item would be skipped and "About
// Nubito" opened instead), it fetches the feed and shows the newer version; a feed that
// trickles in one byte a second ends in a bounded time with the check's error.
TEST_F(ShellProcess, CheckForUpdatesInTheHelpMenuShowsANewerVersionOrTheError)
{
    if (!XDisplay::available())
        GTEST_SKIP() << "Xvfb and xdotool are needed to reach the menus";
    XDisplay display;
    m_display = display.start();
    ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";
    TestServer server;
    const QString feedPath = QStringLiteral("/appcast.xml");
    struct Case {
        const char *name;
        int bytesPerSecond;
        QString window;
    };
    const Case cases[] = {
        {"a feed with a newer release", 0, QStringLiteral("Software Update")},
        {"the same feed at one byte a second", 1, QStringLiteral("Check for Updates")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestServer::Route route;
        route.body = appcastFeed({{"999.0", "999.0"}}) + QByteArray(2000, ' ');
        route.contentType = "application/rss+xml";
        route.bytesPerSecond = c.bytesPerSecond;
        server.serve(feedPath, route);
        {
            Preferences preferences(preferencesFile());
            preferences.setString(Preferences::Key::updateFeedOverride, server.url(feedPath));
            // Just checked: only the menu starts a check.
            preferences.setUpdaterLastCheck(
                static_cast<double>(QDateTime::currentSecsSinceEpoch()));
            preferences.setNumber(Preferences::Key::transferWindowSeconds, 1);
            preferences.setNumber(Preferences::Key::transferFloorBytes, 50);
        }
        const int before = server.count(feedPath);
        QProcess *first = startFirst();
        ASSERT_FALSE(HasFailure());
        QString main;
        ASSERT_TRUE(
            waitUntil([&] { return !(main = display.window(QStringLiteral("Nubito"))).isEmpty(); },
                      60000)); // a sanitized start on a busy machine
        display.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), main});
        QTest::qWait(300); // the updater starts when launching has finished
        display.xdotool({QStringLiteral("key"), QStringLiteral("alt+h")});
        QTest::qWait(300);
        display.xdotool({QStringLiteral("key"), QStringLiteral("Return")});

        EXPECT_TRUE(waitUntil([&] { return server.count(feedPath) == before + 1; }, 10000))
            << "the menu item did not start a check";
        QElapsedTimer clock;
        clock.start();
        // The whole trickle would take over half an hour.
        EXPECT_TRUE(waitUntil([&] { return !display.window(c.window).isEmpty(); }, 15000))
            << "no window “" << c.window.toStdString() << "”";
        std::printf("[ measure ] %s: its window showed %lld ms after the request\n", c.name,
                    static_cast<long long>(clock.elapsed()));
        EXPECT_TRUE(display.window(QStringLiteral("About Nubito")).isEmpty());
        stop(first);
    }
}

// The update check starts with the application: due at once, it fetches the feed a moment
// after launch, and a feed that trickles in one byte a second still ends in a bounded time.
TEST_F(ShellProcess, TheUpdateCheckRunsAtLaunchAndATricklingFeedEndsInTime)
{
    TestServer server;
    const QString feedPath = QStringLiteral("/appcast.xml");
    for (const int bytesPerSecond : {0, 1}) {
        SCOPED_TRACE(bytesPerSecond);
        TestServer::Route route;
        route.body = appcastFeed({{"999.0", "999.0"}}) + QByteArray(2000, ' ');
        route.contentType = "application/rss+xml";
        route.bytesPerSecond = bytesPerSecond;
        server.serve(feedPath, route);
        {
            Preferences preferences(preferencesFile());
            preferences.setString(Preferences::Key::updateFeedOverride, server.url(feedPath));
            preferences.remove(Preferences::Key::updaterLastCheck);
            preferences.setNumber(Preferences::Key::transferWindowSeconds, 1);
            preferences.setNumber(Preferences::Key::transferFloorBytes, 50);
        }
        const int before = server.count(feedPath);
        QProcess *first = startFirst();
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(waitUntil([&] { return server.count(feedPath) == before + 1; }, 20000))
            << "no check ran";
        QElapsedTimer clock;
        clock.start();
        // The whole trickle would take over half an hour.
        EXPECT_TRUE(waitUntil(
            [&] { return Preferences(preferencesFile()).updaterLastCheck().has_value(); }, 15000))
            << "the check never ended";
        std::printf("[ measure ] feed at %d bytes/s (0: full speed): the check ended %lld ms after "
                    "its request\n",
                    bytesPerSecond, static_cast<long long>(clock.elapsed()));
        stop(first);
    }
}

// A later launch with sound files hands them to the running instance's file intake, a name
// with a colon among them.
TEST(ShellInstance, SoundFilesFromALaterLaunchAreSelected)
{
    QTemporaryDir home;
    const QByteArray sound = Media::audio(1.0);
    ASSERT_FALSE(sound.isEmpty());
    const QString file = home.filePath(QStringLiteral("a song.m4a"));
    writeFile(file, sound);
    const QString track = home.filePath(QStringLiteral("Track:01.m4a"));
    writeFile(track, sound);
    // The later launch's runtime folder is home, so it looks for home/nubito.
    QDir().mkdir(home.filePath(QStringLiteral("nubito")));
    chmod(QFile::encodeName(home.filePath(QStringLiteral("nubito"))).constData(), 0700);
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    {
        Preferences preferences; // the installer's sources lead nowhere
        for (const char *key :
             {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
              Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
            preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
    }
    {
        NubitoApp application;
        application.show();
        SingleInstance instance(home.filePath(QStringLiteral("nubito")),
                                home.filePath(QStringLiteral("data/Nubito")));
        ASSERT_EQ(instance.start({}), SingleInstance::Outcome::listening)
            << instance.error().toStdString();
        instance.serve();
        QObject::connect(&instance, &SingleInstance::received, &application, &NubitoApp::open);

        QProcess later;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        later.setProcessEnvironment(env);
        later.setWorkingDirectory(home.path());
        // A media name that names no file is no file: it never becomes the choice.
        QList<QList<QUrl>> chosen;
        QObject::connect(&application.store().fileIntake(), &FileIntake::filesChanged,
                         [&] { chosen.append(application.store().fileIntake().files()); });
        later.start(QStringLiteral(NUBITO_BINARY), {QStringLiteral("gone.m4a")});
        ASSERT_TRUE(waitUntil([&] { return later.state() == QProcess::NotRunning; }, 20000));
        later.start(QStringLiteral(NUBITO_BINARY),
                    {QStringLiteral("a song.m4a"), QStringLiteral("Track:01.m4a")});
        ASSERT_TRUE(waitUntil([&] { return later.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
        EXPECT_TRUE(waitUntil([&] {
            return application.store().fileIntake().files()
                   == QList<QUrl>{QUrl::fromLocalFile(file), QUrl::fromLocalFile(track)};
        }));
        EXPECT_EQ(chosen,
                  (QList<QList<QUrl>>{{QUrl::fromLocalFile(file), QUrl::fromLocalFile(track)}}));
        // What the selection set off (its probe, its picture, the installer) ends first.
        EXPECT_TRUE(waitUntil([&] {
            return (application.store().fileIntake().fileInfo()
                    || application.store().fileIntake().fileError())
                   && !application.engineManager().installing();
        }));
        QTest::qWait(500);
    }
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

// A FIFO where the list or the settings should be must not hold the start: opening one for
// reading waits for a writer that never comes. Nubito starts, says why it ignores the settings,
// keeps the odd file aside as it does a list it can't read, and saves its list anew.
TEST_F(ShellProcess, AFifoWhereTheListOrTheSettingsShouldBeDoesNotHoldTheStart)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(1.0);
    ASSERT_FALSE(clip.isEmpty());
    TestServer server;
    server.serve(QStringLiteral("/clip.mp4"), clip, "video/mp4");
    QDir().mkpath(QFileInfo(listFile()).path());
    QFile::remove(preferencesFile());
    for (const QString &file : {listFile(), preferencesFile()})
        ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);

    auto *first = new QProcess;
    m_running.append(first);
    first->setProcessEnvironment(environment());
    first->start(QStringLiteral(NUBITO_BINARY), {});
    ASSERT_TRUE(first->waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return answering(); }, 20000)) << "it never listened";

    // A later launch is answered only once the first runs its event loop.
    const Launch second = launch({nubitoLink(server.url(QStringLiteral("/clip.mp4")), true)});
    EXPECT_EQ(second.exitCode, 0) << second.errors.toStdString();
    // Reading the list while the FIFO still stands there would hold this test as it held Nubito.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(listFile()).isFile(); }, 60000));
    ASSERT_TRUE(oneFinished());
    struct stat aside {};
    ASSERT_EQ(
        lstat(QFile::encodeName(listFile() + QStringLiteral(".rejected")).constData(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode));

    first->terminate();
    ASSERT_TRUE(waitUntil([&] { return first->state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(first->readAllStandardError())
                    .contains(QStringLiteral("is not a regular file")));
    struct stat settings {};
    ASSERT_EQ(lstat(QFile::encodeName(preferencesFile()).constData(), &settings), 0);
    EXPECT_TRUE(S_ISFIFO(settings.st_mode)) << "the settings' path is left as it was";
}

// Under GNOME the window starts without loading GTK, with Qt's own GNOME theme and GNOME's
// settings; a platform theme the user chose is still the one that loads.
TEST_F(ShellProcess, UnderGnomeTheWindowStartsWithoutGtkUnlessTheUserChoseATheme)
{
    if (!XDisplay::available())
        GTEST_SKIP() << "Xvfb and xdotool are needed to show the window";
    const QString gtkTheme = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                             + QStringLiteral("/platformthemes/libqgtk3.so");
    if (!QFile::exists(gtkTheme))
        GTEST_SKIP() << "Qt's gtk3 theme (qt6-gtk-platformtheme) is not installed";
    XDisplay display;
    m_display = display.start();
    ASSERT_FALSE(m_display.isEmpty());
    for (const QString &chosen : {QString(), QStringLiteral("gtk3")}) {
        SCOPED_TRACE(chosen.isEmpty() ? "no theme chosen" : "the user chose gtk3");
        m_desktop = {{QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("ubuntu:GNOME")},
                     {QStringLiteral("QT_QPA_PLATFORMTHEME"), chosen}};
        QProcess *first = startFirst();
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(
            waitUntil([&] { return !display.window(QStringLiteral("Nubito")).isEmpty(); }, 60000));
        const QByteArray maps = readFile(QStringLiteral("/proc/%1/maps").arg(first->processId()));
        EXPECT_EQ(maps.contains("libgtk-3.so"), !chosen.isEmpty());
        stop(first);
    }
}
