// nubito's commands and its headless queue, driven through build/nubito as a person at a
// terminal drives them: a machine without a display, the suite's own server, real yt-dlp and
// ffmpeg.
#include "../convert/SampleMedia.h"
#include "Fixtures.h"
#include "TestServer.h"
#include "model/ListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The processes of this test's own user folder that run with these arguments: the headless
// queues that add started in the background.
QList<pid_t> processesOf(const QString &home, const QByteArray &argument)
{
    QList<pid_t> found;
    // Entries in the /proc files end with a zero byte, so whole entries are compared: a home of
    // /tmp/a doesn't match a process whose home is /tmp/ab. Without the home, a nubito that the
    // person at this machine runs would be taken for the test's own.
    const QByteArray wanted = "HOME=" + QFile::encodeName(home);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        const QString folder = QStringLiteral("/proc/") + entry;
        // One argument has to equal the wanted one in full, so "nubito" finds a program started
        // under that bare name, not one started by a path such as build/nubito.
        if (readFile(folder + QStringLiteral("/cmdline")).split('\0').contains(argument)
            && readFile(folder + QStringLiteral("/environ")).split('\0').contains(wanted))
            found.append(pid);
    }
    return found;
}

// A video sent at a rate that takes about this many seconds.
TestServer::Route slowly(const QByteArray &video, int seconds)
{
    TestServer::Route route;
    route.body = video;
    route.contentType = "video/mp4";
    // 600000 bytes over 6 seconds give 100000 bytes a second. The seconds must not be 0, and a
    // body with fewer bytes than seconds would give a rate of 0.
    route.bytesPerSecond = static_cast<int>(video.size() / seconds);
    return route;
}

// ffprobe's length of a file, in seconds; 0 when it can't tell.
double lengthOf(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=duration"), QStringLiteral("-of"),
                 QStringLiteral("default=nw=1:nk=1"), path});
    probe.waitForFinished(30000);
    // With wrapper and key switched off, ffprobe prints the bare number. Empty output, or a word
    // such as N/A, converts to 0.
    return probe.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

// Gives a test a home of its own in a temporary folder and runs the nubito binary against it.
// start and startHeadless leave a process running until TearDown, while nubito runs one command to
// its end; listed and idOf read what such a command printed. The processes find each other through
// the socket below the run folder, so they all need an environment built from environment().
class Terminal : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"data", "config/Nubito", "Downloads", "tmp", "media"})
            QDir().mkpath(path(QLatin1String(folder)));
        QDir().mkdir(path(QStringLiteral("run")));
        // The folder given as XDG_RUNTIME_DIR has to be open to its user alone, and mkdir leaves
        // the mode to the umask; hence it isn't made in the loop above.
        chmod(QFile::encodeName(path(QStringLiteral("run"))).constData(), 0700);
        // Written before a nubito starts, so the first process already finds the test's own
        // download folder.
        writeQuietPreferences(path(QStringLiteral("config/Nubito/Nubito.conf")), downloads());
    }

    void TearDown() override
    {
        for (QProcess *process : std::as_const(m_started)) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
            delete process;
        }
        // What add started in the background (named "nubito" alone, with --headless or not)
        // ends as a log-out ends it.
        const auto background = [&] { return processesOf(m_dir.path(), "nubito"); };
        // SIGTERM gives a queue up to 15 seconds to end by itself; SIGKILL takes what is left.
        // This comes before m_dir is destroyed, which removes the folder these processes work in.
        for (const pid_t pid : background())
            kill(pid, SIGTERM);
        waitUntil([&] { return background().isEmpty(); }, 15000);
        for (const pid_t pid : background())
            kill(pid, SIGKILL);
    }

    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    QString downloads() const { return path(QStringLiteral("Downloads")); }
    QString socketPath() const { return path(QStringLiteral("run/nubito/instance")); }

    // A machine without a display: no X, no Wayland, no Qt platform chosen.
    QProcessEnvironment environment() const
    {
        // Starts from the machine's own environment so that PATH still leads to yt-dlp and ffmpeg,
        // then moves the home, data, config, runtime and temporary folders into the test's own.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG, so they have to go for the LANG set below
        // to count: the tests compare English sentences, some with curly quotes that need UTF-8.
        // Without the bus address a command doesn't inherit the session bus of whoever runs the
        // suite.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        return env;
    }

    bool answering() const
    {
        // A connection is proof enough: a socket file left without a listener refuses it, and so
        // does a path that doesn't exist. Nothing is sent.
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        return socket.waitForConnected(1000);
    }

    QProcess *start(const QStringList &arguments, const QProcessEnvironment &env)
    {
        auto *process = new QProcess;
        // Listed before it starts, so TearDown deletes it even if the start fails. Callers get a
        // pointer they don't own.
        m_started.append(process);
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(NUBITO_BINARY), arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }

    // nubito --headless, once it listens.
    QProcess *startHeadless()
    {
        // Polls the socket, since a command sent too early could find nobody and start a queue of
        // its own. A failure is only recorded here, as ASSERT can't leave a function that returns
        // a value; the tests follow up with ASSERT_FALSE(HasFailure()).
        QProcess *process = start({QStringLiteral("--headless")}, environment());
        EXPECT_TRUE(waitUntil([&] { return answering(); }, 20000))
            << process->readAllStandardError().toStdString();
        return process;
    }

    struct Run {
        // Stays -1 for a command that crashed, was killed or ran out of time. An exit code lies
        // between 0 and 255, so the two can't be confused.
        int status = -1;
        QString out, errors;
    };
    // One command to its end; the test's event loop (and its server) keeps running meanwhile.
    Run nubito(const QStringList &arguments, int milliseconds = 60000) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral(NUBITO_BINARY), arguments);
        // waitForFinished would block this thread, and with it the test server that the downloads
        // read from.
        if (!waitUntil([&] { return process.state() == QProcess::NotRunning; }, milliseconds)) {
            // Killed and reaped before its output is read, so what it printed until then ends up
            // in the failure message.
            process.kill();
            process.waitForFinished();
            return {-1, QString::fromUtf8(process.readAllStandardOutput()),
                    QStringLiteral("did not end: ")
                        + QString::fromUtf8(process.readAllStandardError())};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The list as nubito list --json prints it.
    QList<Item> listed() const
    {
        const Run run = nubito({QStringLiteral("list"), QStringLiteral("--json")});
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        // The command prints the format of the saved list, so the program's own decoder reads it
        // and gives no value for text it can't read.
        const auto items = ListFile::decode(run.out.trimmed().toUtf8());
        EXPECT_TRUE(items) << run.out.toStdString();
        // After such a failure the caller gets an empty list. Tests therefore assert the size
        // before they index it, or use value(0), which gives a default item when there is none.
        return items.value_or(QList<Item>());
    }

    // The one id add printed, at the start of its line.
    static QString idOf(const Run &run)
    {
        // Splitting even an empty text gives one piece, so constFirst has something to return.
        // section keeps what stands before the first tab, or the whole line if it has none.
        const QStringList lines = run.out.trimmed().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 1) << run.out.toStdString();
        return lines.constFirst().section(QLatin1Char('\t'), 0, 0);
    }

    // Destroyed after TearDown has ended the processes, and takes the whole home with it.
    QTemporaryDir m_dir;
    QList<QProcess *> m_started;
};

TEST_F(Terminal, AHeadlessQueueDownloadsWhatAddGivesItAndWaitFollowsItToTheEnd)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(2.0);
    ASSERT_FALSE(clip.isEmpty());
    TestServer server;
    server.serve(QStringLiteral("/song.mp4"), clip, "video/mp4");

    QProcess *queue = startHeadless();
    ASSERT_FALSE(HasFailure());
    // The kernel lists the files mapped into the queue, so a loaded library shows up by its name,
    // whether it was linked or opened as a plugin. An unreadable list would let the checks below
    // pass for nothing, hence the assertion.
    const QByteArray maps = readFile(QStringLiteral("/proc/%1/maps").arg(queue->processId()));
    ASSERT_FALSE(maps.isEmpty());
    for (const char *library : {"libQt6Widgets", "libQt6Gui", "nubito-window"})
        EXPECT_FALSE(maps.contains(library)) << "the headless queue loaded " << library;

    const Run added = nubito({QStringLiteral("add"), QStringLiteral("--format"),
                              QStringLiteral("mp3"), server.url(QStringLiteral("/song.mp4"))});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const QString id = idOf(added);
    EXPECT_EQ(QUuid(id).isNull(), false) << id.toStdString();

    // Six characters of the id are enough to name the entry here, where the list holds only one.
    const Run waited = nubito({QStringLiteral("wait"), id.left(6)});
    EXPECT_EQ(waited.status, 0) << waited.out.toStdString() << waited.errors.toStdString();
    // Not a terminal: plain lines, the last one the finished entry.
    EXPECT_TRUE(waited.out.trimmed()
                    .split(QLatin1Char('\n'))
                    .constLast()
                    .contains(QStringLiteral("finished")))
        << waited.out.toStdString();

    const QList<Item> items = listed();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].id, QUuid(id));
    EXPECT_EQ(items[0].state, Item::State::done);
    EXPECT_EQ(items[0].quality, Quality::mp3);
    ASSERT_TRUE(items[0].filePath);
    EXPECT_TRUE(items[0].filePath->endsWith(QStringLiteral(".mp3")))
        << items[0].filePath->toStdString();
    EXPECT_GT(lengthOf(*items[0].filePath), 1.5);

    const Run table = nubito({QStringLiteral("list")});
    EXPECT_EQ(table.status, 0);
    EXPECT_TRUE(table.out.contains(id.left(8)) && table.out.contains(QStringLiteral("finished"))
                && table.out.contains(*items[0].filePath))
        << table.out.toStdString();

    queue->terminate();
    ASSERT_TRUE(waitUntil([&] { return queue->state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(queue->exitCode(), 0);
    // Nothing runs now: list reads the saved list, and leaves it as it was.
    const QString listFile = path(QStringLiteral("data/Nubito/downloads.json"));
    // Bytes and time are both kept, since a rewrite with the same content would change only the
    // time.
    const QByteArray saved = readFile(listFile);
    const QDateTime written = QFileInfo(listFile).lastModified();
    ASSERT_EQ(listed().size(), 1);
    EXPECT_EQ(readFile(listFile), saved);
    EXPECT_EQ(QFileInfo(listFile).lastModified(), written);
}

// With nothing running, list reads the file itself: a FIFO in its place must not hold it.
TEST_F(Terminal, ListSaysSoWhenTheSavedListIsNoFile)
{
    const QString listFile = path(QStringLiteral("data/Nubito/downloads.json"));
    QDir().mkpath(QFileInfo(listFile).path());
    ASSERT_EQ(mkfifo(QFile::encodeName(listFile).constData(), 0600), 0);
    // Opening a FIFO to read waits for a writer, and none comes here. The limit of 20 seconds
    // turns a command that hangs into status -1, which fails the check for 1.
    const Run run = nubito({QStringLiteral("list")}, 20000);
    EXPECT_EQ(run.status, 1) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("can't be read"))) << run.errors.toStdString();
}

TEST_F(Terminal, PauseAllAndResumeAllContinueThePartialFile)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(8.0);
    ASSERT_FALSE(clip.isEmpty());
    TestServer server;
    // At a sixth of the file per second there is time to pause in the middle; at full speed the
    // file could be complete before the first poll.
    server.serve(QStringLiteral("/long.mp4"), slowly(clip, 6));
    startHeadless();
    ASSERT_FALSE(HasFailure());

    const Run added = nubito({QStringLiteral("add"), QStringLiteral("--format"),
                              QStringLiteral("best"), server.url(QStringLiteral("/long.mp4"))});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const QString id = idOf(added);
    QString partial;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QList<Item> items = listed();
            if (items.size() != 1 || !items[0].tmpPath)
                return false;
            partial = QDir(downloads()).absoluteFilePath(*items[0].tmpPath);
            // More than a fifth, about 1.2 of the 6 seconds, is enough to tell a later resume from
            // a new start and leaves most of the file still to come.
            return QFileInfo(partial).size() > clip.size() / 5;
        },
        30000));

    // Ctrl+C ends wait, not the download.
    QProcess *waiting = start({QStringLiteral("wait")}, environment());
    // Gives wait the time to start and take charge of SIGINT; an earlier signal would end it in
    // the default way, not with its own exit code.
    QTest::qWait(500);
    kill(static_cast<pid_t>(waiting->processId()), SIGINT);
    ASSERT_TRUE(waitUntil([&] { return waiting->state() == QProcess::NotRunning; }, 10000));
    // The usual code for a command ended by Ctrl+C: 128 plus SIGINT's 2.
    EXPECT_EQ(waiting->exitCode(), 130);
    EXPECT_EQ(listed().value(0).state, Item::State::downloading);

    const Run paused = nubito({QStringLiteral("pause"), QStringLiteral("--all")});
    ASSERT_EQ(paused.status, 0) << paused.errors.toStdString();
    ASSERT_TRUE(waitUntil([&] { return listed().value(0).state == Item::State::paused; }));
    const Run pausedWait = nubito({QStringLiteral("wait"), id});
    EXPECT_EQ(pausedWait.status, 1) << "a paused entry did not finish";
    QTest::qWait(500); // the stopped yt-dlp has let go of its file
    const qint64 kept = QFileInfo(partial).size();
    // Without kept bytes the resumed download would start at 0, and the check of the ranges at the
    // end could not hold.
    ASSERT_GT(kept, 0) << "pausing kept no partial file";

    const Run resumed = nubito({QStringLiteral("resume"), QStringLiteral("--all")});
    ASSERT_EQ(resumed.status, 0) << resumed.errors.toStdString();
    const Run waited = nubito({QStringLiteral("wait")});
    EXPECT_EQ(waited.status, 0) << waited.out.toStdString() << waited.errors.toStdString();
    const Item done = listed().value(0);
    ASSERT_EQ(done.state, Item::State::done);
    ASSERT_TRUE(done.filePath);
    // Compared byte for byte, because a resume at a wrong offset would leave a gap or a repeated
    // piece.
    EXPECT_EQ(readFile(*done.filePath), clip);
    // The second run asked only for what the partial file lacked.
    const QList<QByteArray> ranges = server.ranges(QStringLiteral("/long.mp4"));
    // From "bytes=5000-", mid(6) leaves "5000-" and the split "5000", so the request starts past
    // the first byte. "bytes=0-" gives 0 and doesn't count as a continuation.
    EXPECT_TRUE(std::any_of(ranges.cbegin(), ranges.cend(), [&](const QByteArray &range) {
        return range.startsWith("bytes=") && range.mid(6).split('-').value(0).toLongLong() > 0;
    })) << "no request continued the partial file";
}

// On a terminal, wait keeps one line per entry and redraws it in place as the entry moves on.
TEST_F(Terminal, OnATerminalWaitRedrawsItsLinesInPlace)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(4.0);
    TestServer server;
    server.serve(QStringLiteral("/a.mp4"), slowly(clip, 3));
    server.serve(QStringLiteral("/b.mp4"), slowly(clip, 3));
    startHeadless();
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(nubito({QStringLiteral("add"), QStringLiteral("--format"), QStringLiteral("best"),
                      server.url(QStringLiteral("/a.mp4")), server.url(QStringLiteral("/b.mp4"))})
                  .status,
              0);

    int terminal = -1, side = -1;
    // What the command writes to side comes out at terminal. With a pipe for its output, as in
    // nubito(), wait prints plain lines and there would be no redrawing to see.
    ASSERT_EQ(openpty(&terminal, &side, nullptr, nullptr, nullptr), 0);
    // Without O_NONBLOCK a read with nothing to fetch would block this thread, and the server with
    // it.
    fcntl(terminal, F_SETFL, O_NONBLOCK);
    QProcess waiting;
    waiting.setProcessEnvironment(environment());
    // Runs in the child just before the program starts, after QProcess has put its own pipe on
    // stdout, so the terminal replaces that pipe.
    waiting.setChildProcessModifier([side] { dup2(side, STDOUT_FILENO); });
    waiting.start(QStringLiteral(NUBITO_BINARY), {QStringLiteral("wait")});
    close(side);
    QByteArray shown;
    const auto read = [&] {
        char buffer[4096];
        // Stops at 0 or at an error, which may mean that nothing has come yet or that the other
        // end is closed.
        for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, got);
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            // Read during the wait and not only after it: a terminal holds only so much unread
            // output, and then the command's writes would block.
            read();
            return waiting.state() == QProcess::NotRunning;
        },
        60000));
    // Picks up what the command wrote between the last poll's read and its end.
    read();
    close(terminal);
    EXPECT_EQ(waiting.exitCode(), 0);
    // Back up over both lines, clear each and write it anew, many times over; no line is added.
    EXPECT_GT(shown.count("\x1b[2A"), 2) << shown.toStdString();
    // A redraw moves up once and clears two lines, and the first drawing clears two without moving
    // up. With 5 redraws that makes 5 moves and 2 × 6 = 12 clears; another number means a line too
    // many or too few.
    EXPECT_EQ(shown.count("\x1b[2K"), 2 * (shown.count("\x1b[2A") + 1)) << shown.toStdString();
    const QList<QByteArray> last = shown.mid(shown.lastIndexOf("\x1b[2A")).split('\n');
    EXPECT_TRUE(last.value(0).contains("finished") && last.value(1).contains("finished"))
        << shown.toStdString();
}

TEST_F(Terminal, ConvertKeepsTheStretchItIsGivenAndRefusesTimesAsTheWindowDoes)
{
    const QString source = SampleMedia::path(SampleMedia::Kind::twoMinutes);
    ASSERT_FALSE(source.isEmpty());
    const QString file = path(QStringLiteral("media/talk.wav"));
    ASSERT_TRUE(QFile::copy(source, file));

    // A null "to" leaves --to out. The cases are an end before the start, 75 as seconds, and a
    // start at 5 minutes in a file of 2.
    const struct {
        const char *from, *to;
        const char *sentence;
    } refused[] = {
        {"2:00", "1:00", "The end has to be after the start."},
        {"1:75", nullptr, "Type times as minutes and seconds, such as 1:30."},
        {"5:00", nullptr, "The start is past the end of the file (2:00)."},
    };
    for (const auto &[from, to, sentence] : refused) {
        SCOPED_TRACE(from);
        QStringList arguments{QStringLiteral("convert"), QStringLiteral("--format"),
                              QStringLiteral("mp3"), QStringLiteral("--from"), QLatin1String(from)};
        if (to)
            arguments << QStringLiteral("--to") << QLatin1String(to);
        const Run run = nubito(arguments << file);
        // Status 2 stands for a command that was used wrongly; the tests expect 1 where it was
        // understood but could not be carried out.
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.errors.contains(QLatin1String(sentence))) << run.errors.toStdString();
    }

    // No queue runs yet: convert starts one without a window.
    const Run added =
        nubito({QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("mp3"),
                QStringLiteral("--from"), QStringLiteral("0:30"), QStringLiteral("--to"),
                QStringLiteral("1:15"), file});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const Run waited = nubito({QStringLiteral("wait"), idOf(added)});
    EXPECT_EQ(waited.status, 0) << waited.out.toStdString() << waited.errors.toStdString();
    const QList<Item> items = listed();
    ASSERT_EQ(items.size(), 1) << "a refused conversion was queued";
    // 0:30 and 1:15 become 30 and 75 seconds, so the result lasts 45.
    EXPECT_EQ(items[0].trimStart, 30.0);
    EXPECT_EQ(items[0].trimEnd, 75.0);
    ASSERT_TRUE(items[0].filePath);
    EXPECT_NEAR(lengthOf(*items[0].filePath), 45.0, 0.5);
}

TEST_F(Terminal, AddKeepsTheStretchOfOneVideoAndRefusesTimesAsTheWindowDoes)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(6.0);
    ASSERT_FALSE(clip.isEmpty());
    TestServer server;
    server.serve(QStringLiteral("/concert.mp4"), clip, "video/mp4");
    const QString link = server.url(QStringLiteral("/concert.mp4"));

    // The same link given twice counts as two videos, and --playlist is refused even though this
    // link leads to a single one.
    const struct {
        QStringList arguments;
        const char *sentence;
    } refused[] = {
        {{QStringLiteral("--from"), QStringLiteral("2:00"), QStringLiteral("--to"),
          QStringLiteral("1:00"), link},
         "The end has to be after the start."},
        {{QStringLiteral("--to"), QStringLiteral("1:75"), link},
         "Type times as minutes and seconds, such as 1:30."},
        {{QStringLiteral("--from"), QStringLiteral("0:01"), link, link},
         "Only one video at a time can be trimmed, not a playlist."},
        {{QStringLiteral("--from"), QStringLiteral("0:01"), QStringLiteral("--playlist"), link},
         "Only one video at a time can be trimmed, not a playlist."},
    };
    for (const auto &[arguments, sentence] : refused) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const Run run = nubito(QStringList{QStringLiteral("add")} + arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.errors.contains(QLatin1String(sentence))) << run.errors.toStdString();
    }
    EXPECT_FALSE(answering()) << "a refused add started Nubito";

    // Times may have a fraction or be bare seconds: 0:01.5 is 1.5 and 4 is 4.0, which leaves 2.5
    // seconds. The tolerance of 1 second below allows 1.5 to 3.5, still far from the whole clip's
    // 6.
    const Run added =
        nubito({QStringLiteral("add"), QStringLiteral("--format"), QStringLiteral("mp3"),
                QStringLiteral("--from"), QStringLiteral("0:01.5"), QStringLiteral("--to"),
                QStringLiteral("4"), link});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const Run waited = nubito({QStringLiteral("wait"), idOf(added)});
    EXPECT_EQ(waited.status, 0) << waited.out.toStdString() << waited.errors.toStdString();
    const QList<Item> items = listed();
    ASSERT_EQ(items.size(), 1) << "a refused download was queued";
    EXPECT_EQ(items[0].trimStart, 1.5);
    EXPECT_EQ(items[0].trimEnd, 4.0);
    ASSERT_TRUE(items[0].filePath);
    EXPECT_NEAR(lengthOf(*items[0].filePath), 2.5, 1.0);
}

TEST_F(Terminal, AFailingLinkMakesWaitFailAndTheListSaysSo)
{
    REQUIRE_SYSTEM_YTDLP();
    TestServer server;
    server.fail(QStringLiteral("/gone.mp4"), 404);
    // add only queues the link, so it succeeds; that the address answers 404 comes out later, in
    // wait's status.
    const Run added = nubito({QStringLiteral("add"), server.url(QStringLiteral("/gone.mp4"))});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    const Run waited = nubito({QStringLiteral("wait")}, 120000);
    EXPECT_EQ(waited.status, 1) << waited.out.toStdString() << waited.errors.toStdString();
    EXPECT_TRUE(waited.out.contains(QStringLiteral("failed"))) << waited.out.toStdString();
    const QList<Item> items = listed();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].state, Item::State::failed);

    // Removed by its id, the entry is gone; an unknown id is refused.
    EXPECT_EQ(nubito({QStringLiteral("remove"), idOf(added)}).status, 0);
    EXPECT_TRUE(listed().isEmpty());
    // The id of the entry just removed is well formed but unknown, hence status 1 and not 2.
    const Run unknown = nubito({QStringLiteral("pause"), idOf(added)});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.errors.contains(QStringLiteral("No entry has the ID")))
        << unknown.errors.toStdString();
}

// With none running, add --window starts Nubito with its window, which then downloads.
TEST_F(Terminal, AddWithWindowStartsTheWindowWhenNoneRuns)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(1.0);
    TestServer server;
    server.serve(QStringLiteral("/clip.mp4"), clip, "video/mp4");
    QProcessEnvironment withScreen = environment();
    // Lets Qt make windows without a display. start is used below because nubito() would run the
    // command without this setting.
    withScreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess *add = start({QStringLiteral("add"), QStringLiteral("--window"),
                           server.url(QStringLiteral("/clip.mp4"))},
                          withScreen);
    ASSERT_TRUE(waitUntil([&] { return add->state() == QProcess::NotRunning; }, 30000));
    ASSERT_EQ(add->exitCode(), 0) << add->readAllStandardError().toStdString();
    // The test holds no QProcess for what add started, so it is looked up in /proc by name and
    // home, as TearDown does.
    const QList<pid_t> started = processesOf(m_dir.path(), "nubito");
    EXPECT_TRUE(std::any_of(started.cbegin(), started.cend(), [](pid_t pid) {
        return readFile(QStringLiteral("/proc/%1/maps").arg(pid)).contains("nubito-window");
    })) << "what add started has no window";
    const Run waited = nubito({QStringLiteral("wait")});
    EXPECT_EQ(waited.status, 0) << waited.out.toStdString() << waited.errors.toStdString();
    EXPECT_EQ(listed().value(0).state, Item::State::done);
}

TEST_F(Terminal, ACommandUsedWronglySaysHowWithStatusTwo)
{
    const QString file = path(QStringLiteral("media/a.wav"));
    writeFile(file, "RIFF");
    // A sentence needs to be only a part of the error output. For --bogus just the option's name
    // is looked for, not the wording around it.
    const struct {
        QStringList arguments;
        const char *sentence;
    } cases[] = {
        {{QStringLiteral("add")}, "add needs at least one link."},
        {{QStringLiteral("add"), QStringLiteral("--format"), QStringLiteral("9p"),
          QStringLiteral("https://example.com/v")},
         "“9p” is no format for links."},
        {{QStringLiteral("add"), QStringLiteral("not a link")}, "“not a link” is no web address."},
        {{QStringLiteral("add"), QStringLiteral("--bogus"),
          QStringLiteral("https://example.com/v")},
         "bogus"},
        {{QStringLiteral("convert"), QStringLiteral("--format"), QStringLiteral("720p"), file},
         "“720p” is no format for files."},
        {{QStringLiteral("convert"), QStringLiteral("--from"), QStringLiteral("0:10"),
          QStringLiteral("--format"), QStringLiteral("smaller720"), file},
         "Only the sound of one file at a time can be trimmed."},
        {{QStringLiteral("pause")}, "pause needs the IDs of entries, or --all, but not both."},
        {{QStringLiteral("resume"), QStringLiteral("--all"), QStringLiteral("ABC")},
         "resume needs the IDs of entries, or --all, but not both."},
        {{QStringLiteral("list"), QStringLiteral("more")}, "list takes no arguments"},
        {{QStringLiteral("--headless"), QStringLiteral("more")},
         "--headless takes nothing after it"},
    };
    for (const auto &[arguments, sentence] : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const Run run = nubito(arguments);
        EXPECT_EQ(run.status, 2);
        // Read as UTF-8 for the curly quotes; as Latin-1 each of them would turn into three wrong
        // characters.
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(sentence))) << run.errors.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(answering()) << "a wrong command started Nubito";

    const Run help = nubito({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    for (const char *word : {"add LINK", "convert FILE", "list", "pause", "resume", "remove",
                             "clear-finished", "wait", "--headless"})
        EXPECT_TRUE(help.out.contains(QLatin1String(word))) << word;
    const Run addHelp = nubito({QStringLiteral("add"), QStringLiteral("--help")});
    EXPECT_EQ(addHelp.status, 0);
    EXPECT_TRUE(addHelp.out.contains(QStringLiteral("nubito add"))
                && addHelp.out.contains(QStringLiteral("--format")))
        << addHelp.out.toStdString();
    // Correct in form, so not status 2: it fails because nobody runs who could pause anything.
    const Run nothing = nubito({QStringLiteral("pause"), QStringLiteral("--all")});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_TRUE(nothing.errors.contains(QStringLiteral("No Nubito is running.")));
}

// A window launch finds the headless queue downloading: the queue pauses, saves and ends, and
// the window carries the download on, answering the commands in its place.
TEST_F(Terminal, AWindowLaunchTakesOverFromTheHeadlessQueue)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray clip = Media::video(4.0);
    TestServer server;
    // Takes about 4 seconds at this rate, so that the download is still under way when the window
    // starts.
    server.serve(QStringLiteral("/clip.mp4"), slowly(clip, 4));
    QProcess *queue = startHeadless();
    ASSERT_FALSE(HasFailure());
    const Run added = nubito({QStringLiteral("add"), QStringLiteral("--format"),
                              QStringLiteral("best"), server.url(QStringLiteral("/clip.mp4"))});
    ASSERT_EQ(added.status, 0) << added.errors.toStdString();
    ASSERT_TRUE(waitUntil([&] { return listed().value(0).state == Item::State::downloading; }));

    QProcessEnvironment withScreen = environment();
    withScreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess *window = start({}, withScreen);
    ASSERT_TRUE(waitUntil([&] { return queue->state() == QProcess::NotRunning; }, 20000))
        << "the headless queue did not give way";
    EXPECT_EQ(queue->exitCode(), 0);
    EXPECT_EQ(window->state(), QProcess::Running);

    const Run waited = nubito({QStringLiteral("wait"), idOf(added)});
    EXPECT_EQ(waited.status, 0) << waited.out.toStdString() << waited.errors.toStdString();
    const Item done = listed().value(0);
    EXPECT_EQ(done.state, Item::State::done);
    ASSERT_TRUE(done.filePath);
    EXPECT_EQ(readFile(*done.filePath), clip);
    EXPECT_EQ(window->state(), QProcess::Running) << "the window ended";
}

// Another user reaches neither the socket's folder nor, when the folder is opened to all, the
// instance itself: it drops a peer that isn't its user unanswered.
TEST_F(Terminal, AnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "acting as a second user needs root, to change user in a child";
    startHeadless();
    ASSERT_FALSE(HasFailure());
    // Both texts are made before the fork, so the child only reads them.
    const QByteArray socket = QFile::encodeName(socketPath());
    const QByteArray request = "NUBITO REQUEST 1\n{\"request\":\"list\"}\n";

    // 0: answered; 1: refused at connect; 2: connected and dropped unanswered.
    const auto asAnotherUser = [&] {
        // The child uses bare system calls and leaves through _exit, so the test program's exit
        // handlers don't run in it and buffered output isn't written twice. A result of 9 means
        // that it couldn't change user.
        const pid_t child = fork();
        if (child == 0) {
            // The group goes first: once the user is no longer root, setgid would be refused.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(9);
            signal(SIGPIPE, SIG_IGN); // a peer dropped before it wrote is dropped all the same
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // address starts as zeros and at most one byte less than the field's size is copied,
            // so the path ends in a zero byte.
            std::memcpy(address.sun_path, socket.constData(),
                        std::min<size_t>(socket.size(), sizeof address.sun_path - 1));
            if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                _exit(1);
            if (write(fd, request.constData(), request.size()) < 0)
                _exit(2);
            char answer[64];
            // read gives 0 when the peer closed and -1 on an error such as a reset; both count as
            // dropped.
            _exit(read(fd, answer, sizeof answer) > 0 ? 0 : 2);
        }
        int status = 0;
        // Blocks the test's event loop, which does no harm here: the instance that answers is a
        // process of its own.
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(asAnotherUser(), 1) << "another user reached the socket";

    // Even through an open folder and socket, the instance itself refuses the peer.
    chmod(QFile::encodeName(m_dir.path()).constData(), 0711);
    chmod(QFile::encodeName(path(QStringLiteral("run"))).constData(), 0711);
    chmod(QFile::encodeName(path(QStringLiteral("run/nubito"))).constData(), 0711);
    // The 0711 folders let others pass through without listing them, and on Linux a connection
    // also needs write permission on the socket file. With both granted, only the instance's own
    // check is left to refuse the peer.
    chmod(socket.constData(), 0777);
    EXPECT_EQ(asAnotherUser(), 2) << "the instance answered another user";

    // Closed again, the folders serve their user, who is answered as before.
    for (const char *folder : {"", "run", "run/nubito"})
        chmod(QFile::encodeName(path(QLatin1String(folder))).constData(), 0700);
    const Run own = nubito({QStringLiteral("list")});
    EXPECT_EQ(own.status, 0) << own.errors.toStdString();
    EXPECT_TRUE(own.out.contains(QStringLiteral("The list is empty."))) << own.out.toStdString();
}
