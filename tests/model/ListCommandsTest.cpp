// The user's commands on list entries. Running downloads are real: Debian's yt-dlp fetches
// throttled videos from the suite's own server, so that a command finds them still running.
#include "Fixtures.h"
#include "TestServer.h"
#include "model/ListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// Where an entry's partial file lies, read as the list commands read it.
QString partialPath(const Item &item)
{
    // An entry that has not reported a partial file gives an empty path, which names no file.
    if (!item.tmpPath)
        return {};
    // A relative path counts from the entry's folder and not from the working folder: "a.mp4.part"
    // with the folder "/d" gives "/d/a.mp4.part". If the folder is itself relative, so is the
    // result.
    return item.tmpPath->startsWith(QLatin1Char('/')) ? *item.tmpPath
                                                      : QDir(item.folder).filePath(*item.tmpPath);
}

// Keeps the order of the list, where new downloads stand first, so comparing two results checks
// the order as well as the members.
QList<QUuid> ids(const Store &store)
{
    QList<QUuid> found;
    for (const Item &item : store.list().items())
        found.append(item.id);
    return found;
}

// Changes the working folder for one test and puts it back afterwards.
class WorkingFolder {
public:
    // The old folder is recorded in the initialiser, before the body changes it; the other way
    // round the destructor would restore the wrong one.
    explicit WorkingFolder(const QString &folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    // A destructor also runs when a failed ASSERT leaves the test early. The working folder
    // belongs to the whole process, so a forgotten one would affect the tests that follow.
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    // A copy would switch the folder back a second time, possibly while the first object is still
    // in use.
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString m_previous;
};

} // namespace

// Throttled routes keep a download going long enough to act on it, and the helpers ask the store
// about an entry by its id. Where the entries' states can't prove what the processes did, a
// logging wrapper records that from outside the store.
class ListCommandsTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        // This is empty when the video could not be made. Tests that need it begin with
        // REQUIRE_VIDEO, which skips them in that case.
        video = Media::video();
    }

    // Serves the test video at path, slowly enough that a command finds its download running.
    void serveSlowly(const QString &path)
    {
        TestServer::Route route;
        route.body = video;
        route.contentType = "video/mp4";
        // At this rate a video of 40000 bytes would take about 5 seconds. A much higher rate could
        // let downloads end before a test has paused them.
        route.bytesPerSecond = 8000;
        // Only the route is moved. It holds its own copy of the bytes, so the member stays intact
        // for comparing with the downloaded file later.
        server.serve(path, std::move(route));
    }

    // Serves half of the test video at path and then holds the line open: only a stop ends
    // such a download.
    void serveStalling(const QString &path)
    {
        TestServer::Route route;
        route.body = video;
        route.contentType = "video/mp4";
        route.bytesPerSecond = 8000;
        // Half of the video is enough to leave a partial file on disk, and since the rest does not
        // come, the entry can't finish before the test stops it.
        route.stallAfter = video.size() / 2;
        server.serve(path, std::move(route));
    }

    // Queues a download of the server's path as the Download button does; returns its id.
    static QUuid download(Store &store, const QString &link)
    {
        // The link travels through the link field, from which Store::download takes it. The field
        // has to be set first.
        store.linkIntake().setLink(link);
        store.download(Quality::p720, false);
        // A new entry goes to the front of the list. This relies on the link being accepted: after
        // a refusal the id would be an older entry's, or the list could be empty.
        return store.list().items().constFirst().id;
    }

    // An entry that is no longer in the list reads as failed. Waits for "not downloading"
    // therefore end, but a failed result alone doesn't prove that the entry exists.
    static Item::State state(const Store &store, const QUuid &id)
    {
        const Item *item = store.list().item(id);
        return item ? item->state : Item::State::failed;
    }

    // The download has written part of its file to disk.
    static bool hasPartialData(const Store &store, const QUuid &id)
    {
        const Item *item = store.list().item(id);
        // The tests run from left to right, so tmpPath is looked into only once it is known to be
        // set. The size check matters because a name can be reported before any byte has been
        // written.
        return item && item->state == Item::State::downloading && item->tmpPath
               && item->tmpPath->endsWith(QLatin1String(".part"))
               && QFileInfo(partialPath(*item)).size() > 0;
    }

    // Asks for the processes, not the entries' states: a removed entry is gone from the list while
    // its process may still be ending. An empty list of ids counts as ended.
    bool allEnded(const Store &store, const QList<QUuid> &which) const
    {
        return std::none_of(which.cbegin(), which.cend(),
                            [&](const QUuid &id) { return store.list().isRunning(id); });
    }

    // Call it before makeStore, so that the new store finds these entries as if an earlier session
    // had left them.
    void writeList(const QList<Item> &items) const
    {
        writeFile(dataDir() + QStringLiteral("/downloads.json"), ListFile::encode(items));
    }

    Item restored(Item::State state, const QString &title) const
    {
        // Each new item brings its own id, by which the tests tell entries apart afterwards.
        Item item;
        item.url = QStringLiteral("https://example.com/") + title;
        item.title = title;
        item.folder = downloadsDir();
        item.state = state;
        // A recognisable text, so that a status written by a command differs from what was loaded.
        item.detail = QStringLiteral("as left");
        return item;
    }

    // Puts the real yt-dlp behind a wrapper that notes, one line each, when a run starts, when
    // it is told to stop and when it has ended, with its process id and link:
    // "start 123 http://…". Debian's ffmpeg and ffprobe stand beside it.
    QString installLoggingYtdlp() const
    {
        const QString log = path(QStringLiteral("runs.log"));
        // The empty "for link" loop leaves the last argument, the link, in the variable. yt-dlp
        // runs in the background so that the shell can react to TERM while it waits. That signal
        // cuts the first wait short with status 143 (128 + 15); the second wait then lasts until
        // yt-dlp has really ended, so "end" is not noted too early.
        writeScript(binDir() + QStringLiteral("/yt-dlp"),
                    "#!/bin/sh\n"
                    // The question for the file's name, before each download, isn't noted.
                    "case \" $* \" in *' --simulate '*) exec /usr/bin/yt-dlp \"$@\";; esac\n"
                    "log='"
                        + log.toUtf8()
                        + "'\n"
                          "for link; do :; done\n"
                          "echo \"start $$ $link\" >> \"$log\"\n"
                          "/usr/bin/yt-dlp \"$@\" &\n"
                          "child=$!\n"
                          "trap 'echo \"stop $$ $link\" >> \"$log\"; kill -TERM $child "
                          "2>/dev/null' TERM\n"
                          "wait $child\n"
                          "status=$?\n"
                          "wait $child 2>/dev/null\n"
                          "echo \"end $$ $link\" >> \"$log\"\n"
                          "exit $status\n");
        writeScript(binDir() + QStringLiteral("/deno"), "#!/bin/sh\nexit 0\n");
        // The tools are linked under their usual names into the folder that holds the wrapper,
        // from wherever the search path finds them.
        for (const char *tool : {"ffmpeg", "ffprobe"})
            QFile::link(QStandardPaths::findExecutable(QLatin1String(tool)),
                        binDir() + QLatin1Char('/') + QLatin1String(tool));
        // If the engine chose another yt-dlp, nothing would be logged and the checks on the log
        // would mislead.
        EXPECT_EQ(Engine::ytdlp(), binDir() + QStringLiteral("/yt-dlp"));
        return log;
    }

    // The wrapper's notes, each split into its word, process id and link.
    QList<QStringList> runLog() const
    {
        QList<QStringList> events;
        // The log ends with a line break, so a plain split would yield an empty last piece;
        // skipping empty parts drops it. Process id and link contain no spaces, which gives three
        // fields per line.
        for (const QString &line : QString::fromUtf8(readFile(path(QStringLiteral("runs.log"))))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            events.append(line.split(QLatin1Char(' ')));
        return events;
    }

    // The served bytes and also the reference: a finished download has to equal them exactly.
    QByteArray video;
    // As a member of the fixture it outlives the stores made inside the tests, so a download
    // doesn't lose its server before its store is gone.
    TestServer server;
};

// This is a macro because GTEST_SKIP returns from the function it stands in; inside a helper
// function it would leave just the helper and the test would go on. The do-while form makes it
// behave as one statement.
#define REQUIRE_VIDEO()                                                                            \
    do {                                                                                           \
        REQUIRE_SYSTEM_YTDLP();                                                                    \
        if (video.isEmpty())                                                                       \
            GTEST_SKIP() << "ffmpeg can't make the test video here";                               \
    } while (false)

TEST_F(ListCommandsTest, PauseStopsTheRunAndItsSlotGoesToTheNextQueued)
{
    REQUIRE_VIDEO();
    for (const char *name : {"/a.mp4", "/b.mp4", "/c.mp4", "/d.mp4"})
        serveSlowly(QLatin1String(name));
    auto store = makeStore();
    // Two downloads may run at once, so a and b start and c and d wait. The checks below depend on
    // this starting position.
    const QUuid a = download(*store, server.url(QStringLiteral("/a.mp4")));
    const QUuid b = download(*store, server.url(QStringLiteral("/b.mp4")));
    const QUuid c = download(*store, server.url(QStringLiteral("/c.mp4")));
    const QUuid d = download(*store, server.url(QStringLiteral("/d.mp4")));
    ASSERT_EQ(state(*store, a), Item::State::downloading);
    ASSERT_EQ(state(*store, b), Item::State::downloading);
    ASSERT_EQ(state(*store, c), Item::State::queued);
    ASSERT_EQ(state(*store, d), Item::State::queued);

    // A queued entry: no process, and nothing else moves.
    store->list().pause(d);
    EXPECT_EQ(state(*store, d), Item::State::paused);
    EXPECT_EQ(store->list().item(d)->detail, QStringLiteral("Paused"));
    EXPECT_FALSE(store->list().isRunning(d));
    EXPECT_EQ(state(*store, c), Item::State::queued);

    // Pausing waits for bytes on disk, because the later check that the partial file was kept
    // needs a file to exist.
    ASSERT_TRUE(waitUntil([&] { return hasPartialData(*store, a); }));
    store->list().pause(a);
    EXPECT_EQ(state(*store, a), Item::State::paused);
    EXPECT_EQ(store->list().item(a)->detail, QStringLiteral("Paused"));
    EXPECT_TRUE(store->list().isRunning(a)) << "the process ends later, not within pause";
    EXPECT_EQ(state(*store, c), Item::State::queued) << "the slot frees when the process ends";

    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(a); }));
    EXPECT_EQ(state(*store, a), Item::State::paused);
    EXPECT_EQ(store->list().item(a)->detail, QStringLiteral("Paused"));
    EXPECT_TRUE(QFile::exists(partialPath(*store->list().item(a)))) << "kept for a later resume";
    EXPECT_EQ(state(*store, b), Item::State::downloading);
    EXPECT_EQ(state(*store, c), Item::State::downloading) << "the freed slot starts the next";
    EXPECT_EQ(state(*store, d), Item::State::paused);

    // Two are running: a resumed entry waits its turn.
    store->list().resume(a);
    // b and c now fill both slots, so a can't start although its own process has ended.
    EXPECT_EQ(state(*store, a), Item::State::queued);
    EXPECT_EQ(store->list().item(a)->detail, QStringLiteral("Waiting…"));
    EXPECT_FALSE(store->list().isRunning(a));

    // The ids are copied first, since each remove changes the list they come from. They are also
    // needed after the removal, to ask whether the processes have ended.
    const QList<QUuid> all = ids(*store);
    for (const QUuid &id : all)
        store->list().remove(id);
    EXPECT_TRUE(store->list().items().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return allEnded(*store, all); }));
}

TEST_F(ListCommandsTest, ResumeContinuesThePartialFileToTheEnd)
{
    REQUIRE_VIDEO();
    serveSlowly(QStringLiteral("/a.mp4"));
    serveSlowly(QStringLiteral("/b.mp4"));
    auto store = makeStore();
    const QUuid a = download(*store, server.url(QStringLiteral("/a.mp4")));
    const QUuid b = download(*store, server.url(QStringLiteral("/b.mp4")));

    ASSERT_TRUE(waitUntil([&] { return hasPartialData(*store, a); }));
    store->list().pause(a);
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(a); }));
    // The path is noted while the file exists under this name; the last check of the test expects
    // it to be gone once the download is complete.
    const QString partial = partialPath(*store->list().item(a));
    // This size is the offset from which the resumed run must ask: with 16000 bytes kept, the
    // server should see "bytes=16000-".
    const qint64 kept = QFileInfo(partial).size();
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, video.size()) << "the download ended before it could be paused";
    // The first run asked for the whole file. Any range seen later must therefore come from the
    // resumed one.
    EXPECT_TRUE(server.ranges(QStringLiteral("/a.mp4")).isEmpty());

    // One other download runs: the resumed one starts at once.
    ASSERT_EQ(state(*store, b), Item::State::downloading);
    store->list().resume(a);
    EXPECT_EQ(state(*store, a), Item::State::downloading);
    EXPECT_TRUE(store->list().isRunning(a));

    // Waits for any state but downloading, so a failure ends the wait too and the next check can
    // print its reason.
    ASSERT_TRUE(waitUntil([&] { return state(*store, a) != Item::State::downloading; }));
    const Item &done = *store->list().item(a);
    ASSERT_EQ(done.state, Item::State::done) << done.detail.toStdString();
    EXPECT_TRUE(done.detail.startsWith(QStringLiteral("Finished · "))) << done.detail.toStdString();
    // Exactly one range request, starting where the partial file ended, shows that the kept bytes
    // were not fetched again.
    EXPECT_EQ(server.ranges(QStringLiteral("/a.mp4")),
              QList<QByteArray>{"bytes=" + QByteArray::number(kept) + '-'});
    ASSERT_TRUE(done.filePath);
    EXPECT_EQ(readFile(*done.filePath), video) << "the continued file is the whole video";
    EXPECT_FALSE(QFile::exists(partial));

    store->list().remove(b);
    ASSERT_TRUE(waitUntil([&] { return allEnded(*store, {a, b}); }));
}

TEST_F(ListCommandsTest, PauseAndResumeAtOnceNeverRunTwoProcessesForOneEntry)
{
    REQUIRE_VIDEO();
    // Installed before the first download, so that every run in this test is in the log.
    installLoggingYtdlp();
    serveSlowly(QStringLiteral("/a.mp4"));
    serveSlowly(QStringLiteral("/b.mp4"));
    server.serve(QStringLiteral("/c.mp4"), video, "video/mp4");
    auto store = makeStore();
    const QUuid a = download(*store, server.url(QStringLiteral("/a.mp4")));
    const QUuid b = download(*store, server.url(QStringLiteral("/b.mp4")));
    const QUuid c = download(*store, server.url(QStringLiteral("/c.mp4")));
    ASSERT_EQ(state(*store, c), Item::State::queued);

    // Each time a has written more of its file, it is paused and resumed at once, while
    // the stopped process is still ending.
    qint64 written = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Asks for more bytes than in the round before, so each round pauses a run that has really
        // continued the file and not one that has just started.
        ASSERT_TRUE(waitUntil([&] {
            return hasPartialData(*store, a)
                   && QFileInfo(partialPath(*store->list().item(a))).size() > written;
        }));
        written = QFileInfo(partialPath(*store->list().item(a))).size();
        ASSERT_LT(written, video.size()) << "the download ended before the pauses";
        store->list().pause(a);
        store->list().resume(a);
        EXPECT_EQ(state(*store, a), Item::State::queued);
        EXPECT_EQ(store->list().item(a)->detail, QStringLiteral("Waiting…"));
        EXPECT_TRUE(store->list().isRunning(a)) << "the stopped process is still on record";
        // a was downloading until its pause, so with two slots at most one other entry can be
        // running here. A second one would mean that a's slot was given away while its process was
        // still ending.
        const auto downloading =
            std::count_if(store->list().items().cbegin(), store->list().items().cend(),
                          [](const Item &i) { return i.state == Item::State::downloading; });
        EXPECT_LE(downloading, 1) << "the ending process holds its slot";
    }

    // The limit is 60 seconds, because two throttled files have to be fetched to their end.
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }, 60000));
    for (const QUuid &id : {a, b, c}) {
        const Item &item = *store->list().item(id);
        ASSERT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        ASSERT_TRUE(item.filePath);
        EXPECT_EQ(readFile(*item.filePath), video) << "the continued file is the served one";
    }

    // What ran, as the processes themselves noted it.
    const QString linkA = server.url(QStringLiteral("/a.mp4"));
    // Counts the open processes for each link while the log is replayed from top to bottom.
    QHash<QString, int> perLink;
    int running = 0;
    int most = 0;
    int startsOfA = 0;
    for (const QStringList &event : runLog()) {
        // Stops at a damaged line before its fields are read by index.
        ASSERT_EQ(event.size(), 3);
        if (event[0] == QLatin1String("start")) {
            ++running;
            // The count is raised first and then compared: 1 means that no other process for this
            // link was open, 2 that two overlapped.
            EXPECT_EQ(++perLink[event[2]], 1) << "a second process for " << event[2].toStdString();
            // The comparison adds 1 for a's link and 0 for another.
            startsOfA += event[2] == linkA;
        } else if (event[0] == QLatin1String("end")) {
            --running;
            --perLink[event[2]];
        }
        most = std::max(most, running);
    }
    // Back at zero, each noted start has its end, so no process was left behind.
    EXPECT_EQ(running, 0);
    EXPECT_LE(most, 2) << "never more than two processes at once";
    // One first start and one for each of the three resumes.
    EXPECT_EQ(startsOfA, 4);
}

// The script reports 10% at once and 60% only from its TERM trap, after which it exits with 143.
// The late line thus reaches the store when the entry is already paused.
TEST_F(ListCommandsTest, ProgressPrintedAfterPauseLeavesThePausedStatus)
{
    // A stand-in: the real yt-dlp can't be made to print progress after it was told to stop.
    installStandInYtdlp(
        "#!/bin/sh\n"
        "trap 'echo \"PROG| 60.0%|1.00KiB/s|00:04|NA|NA|/nowhere/a.mp4.part\"; exit 143' "
        "TERM\n"
        "echo 'PROG| 10.0%|1.00KiB/s|00:09|NA|NA|/nowhere/a.mp4.part'\n"
        "while :; do sleep 0.05; done\n");
    auto store = makeStore();
    const QUuid a = download(*store, QStringLiteral("https://example.com/a"));
    // Waiting for the 10% line proves that the script's output is being read; otherwise the
    // unchanged status at the end would show nothing.
    ASSERT_TRUE(
        waitUntil([&] { return store->list().item(a)->detail.startsWith(QLatin1String("10%")); }));

    store->list().pause(a);
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(a); }));
    const Item &paused = *store->list().item(a);
    EXPECT_EQ(paused.state, Item::State::paused);
    EXPECT_EQ(paused.detail, QStringLiteral("Paused"));
    // The late line would have made this 0.6, so the progress is protected as well as the text.
    EXPECT_DOUBLE_EQ(paused.progress, 0.1);
}

TEST_F(ListCommandsTest, RemovingARunningDownloadDeletesItsPartialFileOnceItHasEnded)
{
    REQUIRE_VIDEO();
    serveStalling(QStringLiteral("/a.mp4"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // The rows differ in whether the download folder is absolute or relative to the working
    // folder. The last field is the form in which yt-dlp is expected to report the partial file.
    const struct {
        const char *name;
        QString folder;     // the preference "folder"
        QString workingDir; // where Nubito and yt-dlp run
        bool relative;
    } cases[] = {
        {"absolute", downloadsDir(), elsewhere, false},
        // yt-dlp reports the partial file relative to a relative destination.
        {"relative", QStringLiteral("."), downloadsDir(), true},
    };
    // Left alone, a stalled download would also end, by yt-dlp's own timeout: the wrapper's
    // notes show that it was told to stop.
    installLoggingYtdlp();

    // A finished entry whose file lies beside the partial one.
    Item other = restored(Item::State::done, QStringLiteral("b"));
    other.filePath = downloadsDir() + QStringLiteral("/b.mp4");
    other.tmpPath = QStringLiteral("b.mp4.part");
    for (const auto &[name, folder, workingDir, relative] : cases) {
        SCOPED_TRACE(name);
        // A fresh log for each row: the check below takes the process id from its first line.
        QFile::remove(path(QStringLiteral("runs.log")));
        writeFile(*other.filePath, "finished");
        writeList({other});
        // Set before the store is made and before yt-dlp is started, which inherits it. Declared
        // ahead of the store, it is also undone after the store has been destroyed.
        const WorkingFolder cwd(workingDir);
        preferences->setString(Preferences::Key::folder, folder);
        auto store = makeStore();
        const QUuid a = download(*store, server.url(QStringLiteral("/a.mp4")));
        ASSERT_TRUE(waitUntil([&] { return hasPartialData(*store, a); }));
        // A copy, because the entry disappears from the list with remove.
        const Item running = *store->list().item(a);
        EXPECT_EQ(running.tmpPath->startsWith(QLatin1Char('/')), !relative)
            << running.tmpPath->toStdString();
        // In the relative row the folder is ".", so the path must be made absolute while the
        // matching working folder is in force.
        const QString partial = QFileInfo(partialPath(running)).absoluteFilePath();
        ASSERT_TRUE(QFile::exists(partial));

        store->list().remove(a);
        // The entry leaves the list at once; its process and its partial file go later.
        EXPECT_EQ(store->list().item(a), nullptr);
        ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(a); }));
        // The first line of the log is the run's "start", so its second field is the process id
        // that "stop" must carry too. Reading with value() gives empty strings if the log is
        // empty, so the check fails instead of crashing.
        EXPECT_TRUE(
            runLog().contains(QStringList{QStringLiteral("stop"), runLog().value(0).value(1),
                                          server.url(QStringLiteral("/a.mp4"))}))
            << "the process was not told to stop";
        EXPECT_FALSE(QFile::exists(partial));
        // Hidden files are listed as well, so a leftover whose name begins with a dot would be
        // noticed.
        EXPECT_EQ(QDir(downloadsDir()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("b.mp4")})
            << "nothing of a was left, and nothing else was deleted";
        EXPECT_EQ(readFile(*other.filePath), "finished");
        EXPECT_EQ(ids(*store), QList<QUuid>{other.id});
    }
}

TEST_F(ListCommandsTest, APartialFileWrittenWhileTheProcessEndsIsDeletedToo)
{
    // A stand-in: the real yt-dlp can't be made to write after it was told to stop.
    const QString partial = downloadsDir() + QStringLiteral("/clip.mp4.part");
    // On TERM the script waits 0.3 seconds, appends to the partial file and creates another
    // fragment before it exits. A deletion made at the moment of remove would miss both. The
    // expansion "${part%.part}.ytdl" turns "clip.mp4.part" into "clip.mp4.ytdl".
    installStandInYtdlp("#!/bin/sh\n"
                        "part='"
                        + partial.toUtf8()
                        + "'\n"
                          "trap 'sleep 0.3; echo late >> \"$part\"; echo f > \"$part-Frag2.part\"; "
                          "exit 143' TERM\n"
                          "echo data > \"$part\"; echo f > \"$part-Frag1\"\n"
                          "echo state > \"${part%.part}.ytdl\"\n"
                          "echo \"PROG| 10.0%|1.00KiB/s|00:09|NA|NA|$part\"\n"
                          "while :; do sleep 0.05; done\n");
    auto store = makeStore();
    const QUuid a = download(*store, QStringLiteral("https://example.com/clip"));
    // The script reports its path after writing the first files, so once the path shows up in the
    // entry they are all on disk.
    ASSERT_TRUE(waitUntil([&] { return store->list().item(a)->tmpPath == partial; }));
    // This is the partial file's name without ".part". It belongs to something else and has to
    // survive the clean-up.
    writeFile(downloadsDir() + QStringLiteral("/clip.mp4"), "another entry's finished file");

    store->list().remove(a);
    // Once the run no longer counts as running, the deletion must be complete, since the folder is
    // listed with no further wait.
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(a); }));
    EXPECT_EQ(QDir(downloadsDir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("clip.mp4")});
}

TEST_F(ListCommandsTest, RemovingAFinishedDownloadDeletesNothing)
{
    REQUIRE_VIDEO();
    server.serve(QStringLiteral("/a.mp4"), video, "video/mp4");
    auto store = makeStore();
    const QUuid a = download(*store, server.url(QStringLiteral("/a.mp4")));
    ASSERT_TRUE(waitUntil([&] { return state(*store, a) != Item::State::downloading; }));
    const Item done = *store->list().item(a);
    ASSERT_EQ(done.state, Item::State::done) << done.detail.toStdString();
    ASSERT_TRUE(done.filePath);
    // A finished entry still carries the path of its former partial file. That makes the next step
    // meaningful: the state, not a missing path, has to prevent the deletion.
    ASSERT_TRUE(done.tmpPath && done.tmpPath->endsWith(QLatin1String(".part")));
    // A file where the partial one was must survive too.
    writeFile(partialPath(done), "not ours to delete");

    store->list().remove(a);
    EXPECT_TRUE(store->list().items().isEmpty());
    EXPECT_EQ(readFile(*done.filePath), video);
    EXPECT_EQ(readFile(partialPath(done)), "not ours to delete");
}

TEST_F(ListCommandsTest, ClearFinishedKeepsFailedAndPausedEntries)
{
    REQUIRE_VIDEO();
    server.serve(QStringLiteral("/a.mp4"), video, "video/mp4");
    server.serve(QStringLiteral("/nothing.html"), "<html><body>No video here.</body></html>",
                 "text/html");
    // One entry for each way an earlier session can leave one. The last was saved as downloading
    // and must be kept as well, since it is not finished.
    const QList<Item> earlier{restored(Item::State::paused, QStringLiteral("paused")),
                              restored(Item::State::done, QStringLiteral("done")),
                              restored(Item::State::failed, QStringLiteral("failed")),
                              restored(Item::State::downloading, QStringLiteral("left running"))};
    writeList(earlier);
    auto store = makeStore();
    const QUuid finished = download(*store, server.url(QStringLiteral("/a.mp4")));
    const QUuid failed = download(*store, server.url(QStringLiteral("/nothing.html")));
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    ASSERT_EQ(state(*store, finished), Item::State::done)
        << store->list().item(finished)->detail.toStdString();
    ASSERT_EQ(state(*store, failed), Item::State::failed);
    // Copied now, because the entry that holds the path is about to be cleared.
    const QString saved = *store->list().item(finished)->filePath;

    QSignalSpy removed(&store->list(), &ItemList::itemRemoved);
    store->list().clearFinished();
    // The failed download was queued last and so stands first; the earlier entries keep their
    // order behind it. Gone are the new finished one and earlier[1], which makes the two removals
    // counted next.
    EXPECT_EQ(ids(*store), (QList<QUuid>{failed, earlier[0].id, earlier[2].id, earlier[3].id}));
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(readFile(saved), video) << "files on disk are not touched";
    store->list().waitForSaves();
    // Reads the list back from disk once the saves are done, to show that the clearing was stored
    // and not just made in memory.
    const auto list = ListFile::decode(readFile(store->list().saveURL()));
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, store->list().items());
}

TEST_F(ListCommandsTest, ClearFinishedOnALongListKeepsTheRestInOrder)
{
    QList<Item> many;
    QList<QUuid> kept;
    // Every third entry is a failed one: 0, 3, up to 4998. That leaves 1667 entries to keep and
    // 3333 to clear.
    for (int i = 0; i < 5000; ++i) {
        many.append(
            restored(i % 3 == 0 ? Item::State::failed : Item::State::done, QString::number(i)));
        if (i % 3 == 0)
            kept.append(many.last().id);
    }
    writeList(many);
    auto store = makeStore();
    QSignalSpy reset(&store->list(), &ItemList::itemsReset);
    store->list().clearFinished();
    EXPECT_EQ(ids(*store), kept);
    EXPECT_EQ(reset.count(), 1) << "one reset instead of thousands of removals";
    ASSERT_TRUE(store->list().index(kept.last()));
    // The last kept entry was at position 4998 and must now be found at 1666. A lookup still based
    // on the old list would give the old number.
    EXPECT_EQ(*store->list().index(kept.last()), kept.size() - 1)
        << "positions follow the new list";
}

TEST_F(ListCommandsTest, RemoveDeletesOnlyThePartialFileOfAnUnfinishedEntry)
{
    // Restored entries: the rule holds whether or not a process runs. The working folder
    // holds a file of the same name, to show that a relative path counts from the entry's
    // folder.
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    const WorkingFolder cwd(elsewhere);
    // Two conditions decide: the entry is not finished, and the path ends in ".part". Whether the
    // path is absolute or relative makes no difference.
    const struct {
        const char *name;
        Item::State state;
        const char *tmpPath; // relative to the entry's folder unless it begins with "/"
        bool absolute;
        bool deleted;
    } cases[] = {
        {"paused, relative", Item::State::paused, "clip.mp4.part", false, true},
        {"paused, relative in a playlist folder", Item::State::paused,
         "Road trip/001 - clip.mp4.part", false, true},
        {"failed, absolute", Item::State::failed, "clip.mp4.part", true, true},
        {"left downloading, restored as paused", Item::State::downloading, "clip.mp4.part", false,
         true},
        {"not a partial file", Item::State::paused, "clip.mp4", false, false},
        {"a partial file of a finished entry", Item::State::done, "clip.mp4.part", false, false},
        {"absolute, of a finished entry", Item::State::done, "clip.mp4.part", true, false},
    };
    for (const auto &[name, state, tmpPath, absolute, deleted] : cases) {
        SCOPED_TRACE(name);
        const QString relative = QString::fromUtf8(tmpPath);
        const QString target = downloadsDir() + QLatin1Char('/') + relative;
        // Where the relative path would lead if it were counted from the working folder; this file
        // has to stay.
        const QString decoy = elsewhere + QLatin1Char('/') + relative;
        const QString finished = downloadsDir() + QStringLiteral("/clip (720p).mp4");
        writeFile(target, "partial");
        writeFile(decoy, "decoy");
        writeFile(finished, "finished");
        // yt-dlp's companions of a partial file, and names that only look like them.
        QStringList companions;
        // For "clip.mp4.part" these are two fragments and, with the five characters of ".part" cut
        // off, "clip.mp4.ytdl". They share the fate of the partial file, so a finished entry keeps
        // them.
        if (target.endsWith(QLatin1String(".part")))
            companions = {target + QStringLiteral("-Frag1"),
                          target + QStringLiteral("-Frag12.part"),
                          target.chopped(5) + QStringLiteral(".ytdl")};
        // Each differs from a companion in one point: no fragment number, a letter in its place,
        // or a further ending. The last has a companion's exact name but lies in the working
        // folder.
        const QStringList lookalikes{target + QStringLiteral("-Frag"),
                                     target + QStringLiteral("-Fragx"),
                                     target + QStringLiteral("-Frag1.bak"),
                                     target + QStringLiteral(".old"),
                                     target.chopped(5) + QStringLiteral(".ytdl.old"),
                                     elsewhere + QStringLiteral("/clip.mp4.ytdl")};
        for (const QString &file : companions + lookalikes)
            writeFile(file, "beside");

        Item item = restored(state, QStringLiteral("clip"));
        item.tmpPath = absolute ? target : relative;
        // The entry also names a finished file, to show that remove leaves it alone even when it
        // deletes the partial one.
        item.filePath = finished;
        item.savedFiles = QStringList{finished};
        writeList({item});
        auto store = makeStore();
        // No process runs for a restored entry, so the files are checked straight away without a
        // wait.
        store->list().remove(item.id);
        EXPECT_TRUE(store->list().items().isEmpty());
        EXPECT_EQ(QFile::exists(target), !deleted);
        for (const QString &file : companions)
            EXPECT_EQ(QFile::exists(file), !deleted) << file.toStdString();
        for (const QString &file : lookalikes) {
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
            // Cleared away so that files from this row can't influence the next one.
            QFile::remove(file);
        }
        EXPECT_TRUE(QFile::exists(decoy));
        EXPECT_TRUE(QFile::exists(finished));
    }
}

TEST_F(ListCommandsTest, RemoveNeverDeletesAPartialFileOutsideTheEntrysFolder)
{
    // A list file or a tool may name any path; only the entry's own folder is its to clean.
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    const QString victim = elsewhere + QStringLiteral("/victim.mp4.part");
    QDir().mkpath(downloadsDir());
    // Makes "out" a symbolic link inside the download folder that leads to the other folder.
    QFile::link(elsewhere, downloadsDir() + QStringLiteral("/out"));
    // Four spellings of one file: absolute, by way of "..", and through the link as a relative and
    // as an absolute path. The last two look as if they lay inside the entry's folder, so
    // comparing the beginnings of the paths would not be enough.
    const QString tmpPaths[] = {victim, QStringLiteral("../elsewhere/victim.mp4.part"),
                                QStringLiteral("out/victim.mp4.part"),
                                downloadsDir() + QStringLiteral("/out/victim.mp4.part")};
    for (const QString &tmpPath : tmpPaths) {
        SCOPED_TRACE(tmpPath.toStdString());
        // The companions are checked too, as they are found by way of the partial file's path.
        const QStringList files{victim, victim + QStringLiteral("-Frag1"),
                                victim.chopped(5) + QStringLiteral(".ytdl")};
        for (const QString &file : files)
            writeFile(file, "someone else's");
        // Paused, because an unfinished entry is one whose partial file would normally be deleted.
        // Only the location can save the files here.
        Item item = restored(Item::State::paused, QStringLiteral("clip"));
        item.tmpPath = tmpPath;
        writeList({item});
        auto store = makeStore();
        store->list().remove(item.id);
        EXPECT_TRUE(store->list().items().isEmpty());
        for (const QString &file : files)
            EXPECT_EQ(readFile(file), "someone else's") << file.toStdString();
    }
}

TEST_F(ListCommandsTest, RemovingAnEntryWhosePartialFileIsGoneStillRemovesIt)
{
    Item item = restored(Item::State::paused, QStringLiteral("clip"));
    // Nothing is ever written at this path. Having no file to delete must not keep the entry in
    // the list.
    item.tmpPath = downloadsDir() + QStringLiteral("/never-written.mp4.part");
    Item other = restored(Item::State::failed, QStringLiteral("other"));
    writeList({item, other});
    auto store = makeStore();
    store->list().remove(item.id);
    EXPECT_EQ(ids(*store), QList<QUuid>{other.id});
}

TEST_F(ListCommandsTest, PauseAndResumeOfRestoredEntries)
{
    hideSystemTools(); // a resumed entry then fails at start instead of running
    Item failed = restored(Item::State::failed, QStringLiteral("failed"));
    Item done = restored(Item::State::done, QStringLiteral("done"));
    Item paused = restored(Item::State::paused, QStringLiteral("paused"));
    // Not zero, so that the reset done by resume can be seen.
    paused.retries = 2;
    writeList({failed, done, paused});
    auto store = makeStore();

    // Whatever the state was.
    for (const QUuid &id : {failed.id, done.id}) {
        // A failed and a finished entry have no process to stop; pause just has to change the
        // state and the text.
        store->list().pause(id);
        EXPECT_EQ(state(*store, id), Item::State::paused);
        EXPECT_EQ(store->list().item(id)->detail, QStringLiteral("Paused"));
    }

    QList<std::pair<Item::State, QString>> seen;
    // Notes state and text at the moment of each change. The queued state has already been
    // replaced when resume returns, so a later look at the entry would miss it.
    QObject::connect(&store->list(), &ItemList::itemChanged, store.get(), [&](int row) {
        seen.append({store->list().items()[row].state, store->list().items()[row].detail});
    });
    store->list().resume(paused.id);
    const Item *resumed = store->list().item(paused.id);
    EXPECT_EQ(resumed->retries, 0) << "a fresh allowance of automatic retries";
    // Must stop the test if too few changes came, because the first one is read by index next.
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[0], std::make_pair(Item::State::queued, QStringLiteral("Waiting…")));
    EXPECT_EQ(resumed->state, Item::State::failed) << "started at once, without a yt-dlp";
}

TEST_F(ListCommandsTest, CommandsOnAVanishedEntryDoNothing)
{
    Item kept = restored(Item::State::paused, QStringLiteral("kept"));
    writeList({kept});
    auto store = makeStore();
    QSignalSpy changed(&store->list(), &ItemList::itemChanged);
    QSignalSpy removed(&store->list(), &ItemList::itemRemoved);
    // The badge is updated when the list is saved, so an unchanged number of updates stands for no
    // save. It is taken after the store was made, to leave out updates from loading.
    const qsizetype badges = badge.counts.size();
    const QUuid gone = QUuid::createUuid();

    store->list().pause(gone);
    store->list().resume(gone);
    store->list().remove(gone);
    EXPECT_EQ(changed.count() + removed.count(), 0);
    EXPECT_EQ(badge.counts.size(), badges) << "nothing was saved";
    ASSERT_EQ(store->list().items().size(), 1);
    // Compares the whole entry, so a change to any compared field would show, not just a missing
    // row.
    EXPECT_EQ(store->list().items()[0], kept);
}

TEST_F(ListCommandsTest, StopAllStopsEveryRunAndChangesNoEntry)
{
    REQUIRE_VIDEO();
    serveSlowly(QStringLiteral("/a.mp4"));
    serveSlowly(QStringLiteral("/b.mp4"));
    auto store = makeStore();
    const QUuid a = download(*store, server.url(QStringLiteral("/a.mp4")));
    const QUuid b = download(*store, server.url(QStringLiteral("/b.mp4")));
    // Both runs have to be well under way, or stopAll could meet one that has not yet written
    // anything.
    ASSERT_TRUE(waitUntil([&] { return hasPartialData(*store, a) && hasPartialData(*store, b); }));

    const qsizetype badges = badge.counts.size();
    store->list().stopAll();
    // Unlike pause, stopAll leaves the state as it is. These checks come before any waiting, so
    // the ends of the runs have not been handled yet.
    EXPECT_EQ(state(*store, a), Item::State::downloading);
    EXPECT_EQ(state(*store, b), Item::State::downloading);
    EXPECT_EQ(badge.counts.size(), badges) << "stopAll does not save";

    // Each run's completion then marks its entry.
    ASSERT_TRUE(waitUntil([&] { return allEnded(*store, {a, b}); }));
    for (const QUuid &id : {a, b}) {
        // The same result as after a pause, but set when the run ends, so the entries are ready to
        // be resumed.
        EXPECT_EQ(state(*store, id), Item::State::paused);
        EXPECT_EQ(store->list().item(id)->detail, QStringLiteral("Paused"));
    }
}

TEST_F(ListCommandsTest, RevealAndOpenAskTheWorkspace)
{
    const QString present = downloadsDir() + QStringLiteral("/clip (720p).mp4");
    writeFile(present, "video");
    // This path is only named and never written, which is how an entry looks after its file was
    // deleted.
    const QString deleted = downloadsDir() + QStringLiteral("/deleted (720p).mp4");
    const QUrl folderUrl = QUrl::fromLocalFile(downloadsDir());
    // The "shows" columns are files pointed out in their folder, the "opens" columns are addresses
    // opened. Both commands fall back to opening the entry's folder when the file is missing or
    // unknown.
    const struct {
        const char *name;
        std::optional<QString> filePath;
        QStringList revealShows;
        QList<QUrl> revealOpens;
        QStringList openShows;
        QList<QUrl> openOpens;
    } cases[] = {
        {"a file on disk", present, {present}, {}, {}, {QUrl::fromLocalFile(present)}},
        {"a file that was deleted", deleted, {}, {folderUrl}, {}, {folderUrl}},
        {"no file yet", std::nullopt, {}, {folderUrl}, {}, {folderUrl}},
    };
    auto store = makeStore();
    for (const auto &[name, filePath, revealShows, revealOpens, openShows, openOpens] : cases) {
        SCOPED_TRACE(name);
        Item item = restored(Item::State::done, QStringLiteral("clip"));
        item.filePath = filePath;

        // The fixture's workspace collects its calls, so both lists are emptied before each
        // command to keep the results apart.
        workspace.shown.clear();
        workspace.opened.clear();
        // The item is passed in directly and is not in the store's list, so the commands have to
        // work from its own fields.
        store->list().reveal(item);
        EXPECT_EQ(workspace.shown, revealShows);
        EXPECT_EQ(workspace.opened, revealOpens);

        workspace.shown.clear();
        workspace.opened.clear();
        store->list().open(item);
        EXPECT_EQ(workspace.shown, openShows);
        EXPECT_EQ(workspace.opened, openOpens);
    }
}
