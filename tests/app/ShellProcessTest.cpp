// build/nubito as a process: one instance per user, links and files from later launches, and
// ending safely on a signal.
#include "Fixtures.h"
#include "TestServer.h"
#include "model/ListFile.h"

#include "app/NubitoApp.h"
#include "platform/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QUrlQuery>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

class ShellProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"data", "config/Nubito", "Downloads"})
            QDir().mkpath(path(QLatin1String(folder)));
        QDir().mkdir(path(QStringLiteral("run")));
        chmod(QFile::encodeName(path(QStringLiteral("run"))).constData(), 0700);
        // Nothing reaches out: the tool sources lead nowhere and the weekly update just ran.
        Preferences preferences(path(QStringLiteral("config/Nubito/Nubito.conf")));
        preferences.setString(Preferences::Key::folder, path(QStringLiteral("Downloads")));
        for (const char *key :
             {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
              Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
            preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
        preferences.setLastEngineUpdate(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
        preferences.setAutoUpdate(false);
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
    QString socketPath() const { return path(QStringLiteral("run/nubito/instance")); }
    QString listFile() const { return path(QStringLiteral("data/Nubito/downloads.json")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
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
    Launch launch(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(NUBITO_BINARY), arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    QList<Item> savedList() const
    {
        return ListFile::decode(readFile(listFile())).value_or(QList<Item>());
    }

    static void writeTool(const QString &file, const QByteArray &script)
    {
        writeFile(file, script);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

    QTemporaryDir m_dir;
    QList<QProcess *> m_running;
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
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto items = savedList();
            return items.size() == 1 && items[0].state == Item::State::done;
        },
        60000))
        << readFile(listFile()).toStdString();
    const Item saved = savedList().first();
    EXPECT_EQ(saved.url, server.url(QStringLiteral("/clip.mp4")));
    ASSERT_TRUE(saved.filePath);
    EXPECT_EQ(readFile(*saved.filePath), clip);
    EXPECT_TRUE(answering()) << "the first instance keeps running";
}

TEST_F(ShellProcess, SigtermPausesWhatRunsAndSavesTheList)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(2.0);
    TestServer server;
    for (const char *name : {"/a.mp4", "/b.mp4"}) {
        TestServer::Route route;
        route.body = clip;
        route.contentType = "video/mp4";
        route.stallAfter = clip.size() / 4; // never ends by itself
        server.serve(QLatin1String(name), route);
    }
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

TEST_F(ShellProcess, AKilledInstanceTakesItsDownloadsWithItAndTheNextStartFindsThemPaused)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(2.0);
    TestServer server;
    TestServer::Route route;
    route.body = clip;
    route.contentType = "video/mp4";
    route.stallAfter = clip.size() / 4; // never ends by itself
    server.serve(QStringLiteral("/a.mp4"), route);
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
                               QByteArray("NUBITO 1\nhttps://example.com/\n\n")};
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

TEST_F(ShellProcess, AFolderSomeoneElseCouldHavePlantedIsNeverUsed)
{
    const QString planted = path(QStringLiteral("run/nubito"));
    QDir().mkdir(planted);
    chmod(QFile::encodeName(planted).constData(), 0777);
    auto *process = new QProcess;
    m_running.append(process);
    process->setProcessEnvironment(environment());
    process->start(QStringLiteral(NUBITO_BINARY), {});
    ASSERT_TRUE(process->waitForStarted(10000));
    QString errors;
    EXPECT_TRUE(waitUntil(
        [&] {
            errors += QString::fromUtf8(process->readAllStandardError());
            return errors.contains(QStringLiteral("is open to other users"))
                   || process->state() != QProcess::Running;
        },
        20000))
        << errors.toStdString();
    QTest::qWait(300);
    EXPECT_EQ(process->state(), QProcess::Running) << "it still starts, on its own";
    EXPECT_FALSE(QFile::exists(socketPath()));
    EXPECT_TRUE(QDir(planted).isEmpty());
}

// A later launch with a sound file hands it to the running instance's file intake.
TEST(ShellInstance, ASoundFileFromALaterLaunchIsSelected)
{
    QTemporaryDir home;
    const QByteArray sound = Media::audio(1.0);
    ASSERT_FALSE(sound.isEmpty());
    const QString file = home.filePath(QStringLiteral("a song.m4a"));
    writeFile(file, sound);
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
        SingleInstance instance(home.filePath(QStringLiteral("nubito")));
        ASSERT_EQ(instance.start({}), SingleInstance::Outcome::listening)
            << instance.error().toStdString();
        QObject::connect(&instance, &SingleInstance::received, &application, &NubitoApp::open);

        QProcess later;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        later.setProcessEnvironment(env);
        later.setWorkingDirectory(home.path());
        later.start(QStringLiteral(NUBITO_BINARY), {QStringLiteral("a song.m4a")});
        ASSERT_TRUE(waitUntil([&] { return later.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
        EXPECT_TRUE(waitUntil([&] {
            return application.store().fileIntake().files()
                   == QList<QUrl>{QUrl::fromLocalFile(file)};
        }));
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
