// Fragmented streams, entries at once and the speed limit, with Debian's real yt-dlp from the
// suite's own server on 127.0.0.1.
#include "Fixtures.h"
#include "TestServer.h"

#include "convert/MediaInfo.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <array>
#include <functional>

namespace {

// The yt-dlp download runs among this process's children: their command lines carry
// "--newline", which the link analysis and the tools' checks do not.
int downloadProcesses()
{
    int count = 0;
    // The kernel lists children per thread, under the one that started them, so every thread of
    // this process has to be looked at.
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        const QList<QByteArray> children =
            readFile(QStringLiteral("/proc/self/task/%1/children").arg(task))
                .simplified()
                .split(' ');
        for (const QByteArray &child : children) {
            // Splitting an empty list still gives one empty entry, which is no process id.
            if (child.isEmpty())
                continue;
            // A child can end between the listing and this open; the open then fails and the child
            // isn't counted.
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(QString::fromLatin1(child)));
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("\0--newline\0"))
                ++count;
        }
    }
    return count;
}

} // namespace

// Serves a test clip as a fragmented stream and drives a Store through downloading, pausing and
// resuming it. serveStream() comes first, since it gives the link and fills fragmentPaths.
// pauseWhen() and resumeToTheEnd() then work on the id that download() returned, and the result is
// compared with a file saved without interruption.
class FragmentedDownload : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        REQUIRE_SYSTEM_YTDLP();
        // Fragments have to begin at a keyframe, so the clip needs enough of them to be cut every
        // second.
        const QByteArray clip = Media::keyframedVideo(8);
        ASSERT_FALSE(clip.isEmpty()) << "ffmpeg could not make the test video";
        source = path(QStringLiteral("clip.mp4"));
        writeFile(source, clip);
        // Each fragment takes about a third of a second on its connection.
        fragmentRate = std::max(4000, static_cast<int>(clip.size() / 8 * 3));
    }

    // The clip as an HLS stream of one-second fragments under prefix.
    QString serveStream(const QString &prefix, int bytesPerSecond)
    {
        const QStringList fragments = server.serveHls(prefix, source, 1, bytesPerSecond);
        // The ASSERT macros can't be used in a function that returns a value, so the helpers that
        // return one use EXPECT and go on after a failure.
        EXPECT_GE(fragments.size(), 6) << "ffmpeg did not cut the clip into fragments";
        fragmentPaths = fragments;
        return server.url(prefix + QStringLiteral("/stream.m3u8"));
    }

    // Adds link to the list and returns without waiting. The id is read from the front of the
    // list, so this relies on new entries being put first.
    QUuid download(const QString &link, Store &store)
    {
        store.linkIntake().setLink(link);
        store.download(Quality::p720, false);
        return store.list().items().first().id;
    }

    // Waits until no entry is active any more. That says nothing about success, so callers check
    // the state of the entries themselves.
    bool settled(const Store &store, int timeout = 90000)
    {
        return waitUntil([&] { return store.list().activeCount() == 0; }, timeout);
    }

    // Downloads link into a folder of its own and gives the saved file.
    QString downloadInto(const QString &folder, const QString &link, Store &store)
    {
        // Streams served here all save under the same file name, so each download needs a separate
        // folder to keep its result apart.
        preferences->setFolder(path(folder));
        const QUuid id = download(link, store);
        EXPECT_TRUE(settled(store));
        const Item *item = store.list().item(id);
        EXPECT_TRUE(item && item->state == Item::State::done)
            << (item ? item->detail.toStdString() : "gone");
        // An empty string stands for a download that saved nothing; callers check for it before
        // they use the path.
        return item && item->filePath ? *item->filePath : QString();
    }

    // Pauses the download once ready holds and waits until its run has ended.
    void pauseWhen(Store &store, const QUuid &id, const std::function<bool(const Item &)> &ready)
    {
        // A failed ASSERT leaves this helper but not the test that called it, which is why callers
        // ask HasFatalFailure() afterwards.
        ASSERT_TRUE(waitUntil([&] {
            const Item *item = store.list().item(id);
            return item && ready(*item);
        }));
        store.list().pause(id);
        EXPECT_EQ(store.list().item(id)->state, Item::State::paused);
        // The entry reads as paused at once, while its run may still be ending. Only after that
        // can a test inspect or replace the partial files without the run writing to them.
        ASSERT_TRUE(waitUntil([&] { return !store.list().isRunning(id); }));
    }

    // Resumes the paused download and checks that it ends as the reference, leaving nothing.
    void resumeToTheEnd(Store &store, const QUuid &id, const QString &reference)
    {
        store.list().resume(id);
        ASSERT_TRUE(settled(store));
        const Item &item = *store.list().item(id);
        EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        ASSERT_TRUE(item.filePath);
        EXPECT_EQ(readFile(*item.filePath), readFile(reference))
            << "nothing twice, nothing missing";
        // The first pattern also matches the files of single fragments, such as
        // stream.mp4.part-Frag3 and stream.mp4.part-Frag5.part.
        EXPECT_TRUE(
            QDir(item.folder)
                .entryList({QStringLiteral("*.part*"), QStringLiteral("*.ytdl")}, QDir::Files)
                .isEmpty())
            << "no partial files left";
    }

    double duration(const QString &file)
    {
        // waitFor() runs an event loop until the probe has finished, so that plain test code can
        // call it.
        const auto info = QCoro::waitFor(MediaInfo::probe(file));
        return info && info->duration ? *info->duration : 0;
    }

    TestServer server;
    // The video that serveStream() cuts up. A test may put another in its place before serving,
    // but a reference and the downloads compared with it have to come from the same one.
    QString source;
    // Bytes per second for one connection, three average fragments' worth: a clip of 400,000 bytes
    // has fragments of about 50,000, and the rate is 150,000. Tests that need time to pause divide
    // it by three again.
    int fragmentRate = 0;
    // The paths of the stream served last, in playing order. Each serveStream() call replaces
    // them, so they have to be read before the next stream is served.
    QStringList fragmentPaths;
};

TEST_F(FragmentedDownload, FourFragmentsAtOnceMakeTheSameFileAsOneAtATime)
{
    auto store = makeStore();
    const QString together = downloadInto(
        QStringLiteral("four"), serveStream(QStringLiteral("/four"), fragmentRate), *store);
    // One request for each fragment shows that fetching several at once asks for none twice.
    for (const QString &fragment : fragmentPaths)
        EXPECT_EQ(server.count(fragment), 1) << fragment.toStdString();
    // The longer prefix leaves the playlist request out of the count. The lower bound is two and
    // not four because how many requests really overlap depends on timing.
    const int overlapping = server.mostAtOnce(QStringLiteral("/four/fragment"));
    EXPECT_GE(overlapping, 2) << "the server saw fragment requests overlap";
    EXPECT_LE(overlapping, 4) << "no more than asked for";

    // The same store is used again, so the new count has to reach a run that starts after the
    // change.
    preferences->setConcurrentFragments(1);
    const QString alone = downloadInto(QStringLiteral("one"),
                                       serveStream(QStringLiteral("/one"), fragmentRate), *store);
    EXPECT_EQ(server.mostAtOnce(QStringLiteral("/one/fragment")), 1);

    ASSERT_FALSE(together.isEmpty());
    ASSERT_FALSE(alone.isEmpty());
    EXPECT_EQ(QFileInfo(together).fileName(), QFileInfo(alone).fileName());
    EXPECT_EQ(readFile(together), readFile(alone));
    EXPECT_NEAR(duration(together), duration(source), 0.5) << "the whole stream arrived";
}

TEST_F(FragmentedDownload, APausedStreamContinuesAndEndsComplete)
{
    // Sixteen fragments, so that a pause can come after several have been joined and well
    // before the last is asked for.
    source = path(QStringLiteral("long.mp4"));
    // The new clip has to be in place before the reference is served, since the paused downloads
    // below are compared with that reference byte for byte.
    writeFile(source, Media::keyframedVideo(16));
    auto store = makeStore();
    const QString reference =
        downloadInto(QStringLiteral("reference"), serveStream(QStringLiteral("/fast"), 0), *store);
    ASSERT_FALSE(reference.isEmpty());

    struct Case {
        const char *name;
        bool stateCutShort; // as a stop in the middle of writing it leaves it
    };
    for (const auto &[name, stateCutShort] :
         {Case{"as the run left it", false}, Case{"with its state cut short", true}}) {
        SCOPED_TRACE(name);
        // The flag becomes a digit, giving /slow-0 and /slow-1. The prefix is the path on the
        // server and, without its slash, the folder, so neither the requests nor the files of the
        // two cases mix.
        const QString prefix = QStringLiteral("/slow-%1").arg(stateCutShort);
        preferences->setFolder(path(prefix.mid(1)));
        // Each fragment takes a second on its connection.
        const QUuid id = download(serveStream(prefix, fragmentRate / 3), *store);
        // Of sixteen fragments, 0.3 is a little under five.
        pauseWhen(*store, id, [](const Item &item) { return item.progress >= 0.3; });
        if (HasFatalFailure())
            return;
        // Counts the fragment requests for this case from a position in the server's log onwards;
        // playlist requests and those of other cases don't match the prefix.
        const auto asked = [&](qsizetype from) {
            qsizetype count = 0;
            for (qsizetype i = from; i < server.requests().size(); ++i)
                count += server.requests()[i].path.startsWith(
                    (prefix + QStringLiteral("/fragment")).toUtf8());
            return count;
        };
        ASSERT_LT(asked(0), fragmentPaths.size()) << "paused before the end";
        // yt-dlp keeps its position in the stream in this file beside the partial one, and reads
        // it to go on from there.
        const QString state = QDir(path(prefix.mid(1))).filePath(QStringLiteral("stream.mp4.ytdl"));
        ASSERT_TRUE(QFile::exists(state));
        if (stateCutShort)
            writeFile(state, {});
        // Read after the optional truncation, because it decides what can be expected: with an
        // empty state the download may start over, and then only the finished file is checked.
        const bool readable = !readFile(state).isEmpty();
        // Marks where the first run's requests end. Fragments that were under way at the pause may
        // be asked for again, so the check below wants fewer than the whole stream and not an
        // exact number.
        const qsizetype before = server.requests().size();

        resumeToTheEnd(*store, id, reference);
        if (HasFatalFailure())
            return;
        if (readable) { // a stop may still cut the state short by chance
            EXPECT_LT(asked(before), fragmentPaths.size())
                << "the second run went on from where the first stopped";
        }
    }
}

TEST_F(FragmentedDownload, ARecordOutOfStepWithItsPartialFileIsMendedBeforeItContinues)
{
    // What a stop can leave of a stream fetched several fragments at once, made by hand from
    // the served fragments: how many the partial file holds, what the record says, and which
    // fragments' files are on disk, whole or cut short.
    auto store = makeStore();
    const QString reference =
        downloadInto(QStringLiteral("reference"), serveStream(QStringLiteral("/whole"), 0), *store);
    ASSERT_FALSE(reference.isEmpty());
    struct Case {
        const char *name;
        // Fragments are numbered from 1 here, as in the names of their files; joined = 3 means
        // that the partial file holds fragments 1, 2 and 3.
        int joined;
        int recorded;
        QList<int> whole;
        QList<int> cutShort;
        bool continues; // the joined fragments aren't fetched again
    };
    // In the first three cases the file of the last joined fragment is still on disk (3, 3 and 2),
    // and the joined ones must not be fetched again. In the last case fragments 1 and 2 are joined
    // but the file of 2 is gone, so a fresh start is accepted as long as the result is right.
    const Case cases[] = {
        {"the last joined fragment's file still there", 3, 3, {3, 4}, {}, true},
        {"one joined past the record", 3, 2, {3, 4}, {5}, true},
        {"the record ahead of the joins", 2, 4, {2, 3, 4}, {}, true},
        {"the record ahead, the last joined gone", 2, 4, {3, 4}, {5}, false},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString prefix = QStringLiteral("/mend-%1").arg(++number);
        preferences->setFolder(path(prefix.mid(1)));
        const QUuid id = download(serveStream(prefix, fragmentRate / 3), *store);
        // The pause can come as soon as the entry has a temporary path: the run is needed for a
        // paused entry to resume, and its files are replaced below.
        pauseWhen(*store, id, [](const Item &item) { return item.tmpPath.has_value(); });
        if (HasFatalFailure())
            return;
        const QDir folder(path(prefix.mid(1)));
        const QString partial = folder.filePath(QStringLiteral("stream.mp4.part"));
        // Whatever the real run left has to go first, or its fragments and record would mix with
        // the state laid out by hand.
        for (const QString &file : folder.entryList({QStringLiteral("stream.mp4.*")}, QDir::Files))
            QFile::remove(folder.filePath(file));
        const auto fragment = [&](int n) { return server.body(fragmentPaths.at(n - 1)); };
        // The partial file is simply the fragments one after another, so this is what a run leaves
        // after joining that many.
        QByteArray joined;
        for (int n = 1; n <= c.joined; ++n)
            joined += fragment(n);
        writeFile(partial, joined);
        // With recorded = 2 this writes {"downloader": {"current_fragment": {"index": 2}}},
        // whatever the partial file really holds.
        writeFile(folder.filePath(QStringLiteral("stream.mp4.ytdl")),
                  QByteArrayLiteral("{\"downloader\": {\"current_fragment\": {\"index\": ")
                      + QByteArray::number(c.recorded) + "}}}");
        // A complete fragment is named like stream.mp4.part-Frag3. One still being fetched has
        // .part after that, and here gets the first half of its bytes.
        for (int n : c.whole)
            writeFile(partial + QStringLiteral("-Frag%1").arg(n), fragment(n));
        for (int n : c.cutShort)
            writeFile(partial + QStringLiteral("-Frag%1.part").arg(n),
                      fragment(n).first(fragment(n).size() / 2));
        const qsizetype before = server.requests().size();

        resumeToTheEnd(*store, id, reference);
        if (HasFatalFailure())
            return;
        if (c.continues) {
            // Looks only at requests made after the resume, since the first run may well have
            // fetched these fragments before it was paused.
            for (qsizetype i = before; i < server.requests().size(); ++i) {
                for (int n = 1; n <= c.joined; ++n)
                    EXPECT_NE(server.requests()[i].path, fragmentPaths.at(n - 1).toUtf8())
                        << "fragment " << n << " was joined already";
            }
        }
    }
}

TEST_F(FragmentedDownload, NeverMoreEntriesRunThanTheCountAllows)
{
    // Plain files at a rate that makes each run last about two seconds.
    const QByteArray clip = Media::video(1.0);
    for (const int atOnce : {1, 3}) {
        SCOPED_TRACE(atOnce);
        preferences->setConcurrentEntries(atOnce);
        auto store = makeStore();
        int mostRunning = 0;
        int mostProcesses = 0;
        // Keeps the highest number of downloading entries and of processes seen at any one look.
        const auto look = [&] {
            int running = 0;
            for (const Item &item : store->list().items())
                running += item.state == Item::State::downloading;
            mostRunning = std::max(mostRunning, running);
            mostProcesses = std::max(mostProcesses, downloadProcesses());
        };
        // Changes of state are caught as they are signalled. The timer adds looks in between,
        // because a process starts and ends at moments that need not coincide with a change of its
        // entry.
        QObject::connect(&store->list(), &ItemList::itemChanged, look);
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, look);
        sampler.start(20);
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("/%1-%2.mp4").arg(atOnce).arg(i);
            TestServer::Route route;
            route.body = clip;
            route.contentType = "video/mp4";
            route.bytesPerSecond = static_cast<int>(clip.size() / 2);
            server.serve(name, route);
            download(server.url(name), *store);
        }
        EXPECT_EQ(badge.counts.last(), 4) << "every entry waiting or running counts";
        ASSERT_TRUE(settled(*store));
        // Equality checks both sides: the limit is never passed, and with four entries waiting the
        // allowed places are really filled.
        EXPECT_EQ(mostRunning, atOnce);
        // Without a lower bound, a count that found no process at all would satisfy the upper one.
        EXPECT_GE(mostProcesses, 1);
        EXPECT_LE(mostProcesses, atOnce) << "one process per running entry";
        for (const Item &item : store->list().items())
            EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        // With nothing left to count the badge is taken away, not set to zero.
        EXPECT_EQ(badge.counts.last(), std::nullopt);
    }
}

TEST_F(FragmentedDownload, ChangingTheCountLetsTheRunningFinish)
{
    const QByteArray clip = Media::video(1.0);
    preferences->setConcurrentEntries(1);
    auto store = makeStore();
    // Kept in the order of adding, so ids[0] is the oldest entry although the list itself puts the
    // newest first.
    QList<QUuid> ids;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("/entry-%1.mp4").arg(i);
        TestServer::Route route;
        route.body = clip;
        route.contentType = "video/mp4";
        route.bytesPerSecond = static_cast<int>(clip.size() / 2);
        server.serve(name, route);
        ids.append(download(server.url(name), *store));
    }
    const auto state = [&](int i) { return store->list().item(ids[i])->state; };
    const auto running = [&] {
        int count = 0;
        for (const Item &item : store->list().items())
            count += item.state == Item::State::downloading;
        return count;
    };
    // Nothing waits between adding the entries and this check, so the first has to be started
    // within the call that added it.
    EXPECT_EQ(running(), 1);
    EXPECT_EQ(state(0), Item::State::downloading) << "the oldest first";

    // The checks that follow run without an event loop in between: the store has to react inside
    // this call, starting the second and third entries and leaving the fourth queued.
    preferences->setConcurrentEntries(3); // as the settings window stores it
    EXPECT_EQ(running(), 3) << "a raised count starts the waiting at once";
    EXPECT_EQ(state(3), Item::State::queued);

    // running() counts the fourth entry too once it downloads, so 1 means that it is alone and
    // anything higher that an earlier one was still going. The connection is made before the count
    // is lowered so that no change is missed.
    bool fourthStartedTooSoon = false;
    QObject::connect(&store->list(), &ItemList::itemChanged, [&](int) {
        if (state(3) == Item::State::downloading && running() > 1)
            fourthStartedTooSoon = true;
    });
    preferences->setConcurrentEntries(1);
    EXPECT_EQ(running(), 3) << "a lowered count stops nothing";
    ASSERT_TRUE(settled(*store));
    EXPECT_FALSE(fourthStartedTooSoon) << "the fourth waits until all three have ended";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state(i), Item::State::done) << store->list().item(ids[i])->detail.toStdString();
}

TEST_F(FragmentedDownload, QuittingWithThreeRunningPausesEveryEntryAndStartsNoOther)
{
    const QByteArray clip = Media::video(1.0);
    preferences->setConcurrentEntries(3);
    auto store = makeStore();
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("/quit-%1.mp4").arg(i);
        TestServer::Route route;
        route.body = clip;
        route.contentType = "video/mp4";
        // A tenth of the clip per second gives each run about ten seconds, long enough for all
        // three to be still going when the pause comes.
        route.bytesPerSecond = static_cast<int>(clip.size() / 10);
        server.serve(name, route);
        download(server.url(name), *store);
    }
    // Waits for the processes and not just for the state of the entries, so that quitting has real
    // runs to stop.
    ASSERT_TRUE(waitUntil([] { return downloadProcesses() == 3; }));
    EXPECT_TRUE(store->list().hasRunning());
    store->list().pauseForQuit();
    ASSERT_TRUE(waitUntil([&] { return store->list().runsEnded(); }));
    QTest::qWait(200); // a completion that started another run would have done so by now
    EXPECT_EQ(downloadProcesses(), 0);
    // This includes the fourth entry, which was still waiting and has to end up paused as well,
    // not queued or started in a freed place.
    for (const Item &item : store->list().items())
        EXPECT_EQ(item.state, Item::State::paused) << item.detail.toStdString();
    EXPECT_EQ(badge.counts.last(), std::nullopt);
}

TEST_F(FragmentedDownload, ASpeedLimitIsPassedOnAndHoldsForTheWholeDownload)
{
    // The speed itself isn't measured. A limit in force shows in the fragment requests, which no
    // longer overlap, and an ignored one in requests that still do.
    struct Case {
        const char *prefix;
        const char *rate;    // as stored
        bool fragmentsAlone; // a limit that holds fetches one fragment at a time
    };
    constexpr std::array cases{
        Case{"/limited", "50", true},
        Case{"/refused", "0", false}, // not a rate yt-dlp takes: no limit at all
    };
    auto store = makeStore();
    // The limit stays switched on for both cases and the number of fragments at once is left
    // alone, so the stored rate is all that differs between them.
    preferences->setSpeedLimit(true);
    preferences->setSpeedLimitUnit(SpeedLimit::Unit::megabytes);
    for (const auto &[prefix, rate, fragmentsAlone] : cases) {
        SCOPED_TRACE(prefix);
        preferences->setString(Preferences::Key::speedLimitRate, QString::fromLatin1(rate));
        // Adding 1 to the prefix skips its slash, so /limited is saved in the folder "limited".
        const QString saved =
            downloadInto(QString::fromLatin1(prefix + 1),
                         serveStream(QString::fromLatin1(prefix), fragmentRate), *store);
        EXPECT_FALSE(saved.isEmpty()) << "yt-dlp took the limit";
        const int most =
            server.mostAtOnce(QString::fromLatin1(prefix) + QStringLiteral("/fragment"));
        if (fragmentsAlone)
            EXPECT_EQ(most, 1);
        else
            EXPECT_GE(most, 2);
    }
}
