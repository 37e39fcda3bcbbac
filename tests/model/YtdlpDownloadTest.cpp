// Downloads with Debian's real yt-dlp from the suite's own server on 127.0.0.1.
#include "Fixtures.h"
#include "TestServer.h"

#include "engine/OutsideText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

namespace {

// Builds a page with one video element for each name. A name without a slash resolves beside the
// page. The title goes in unescaped, so it must not hold markup of its own.
QByteArray page(const QString &title, const QStringList &videos)
{
    QByteArray html = "<html><head><title>" + title.toUtf8() + "</title></head><body>\n";
    for (const QString &video : videos)
        html += "<video src=\"" + video.toUtf8() + "\"></video>\n";
    return html + "</body></html>\n";
}

} // namespace

// Gives each test a server with two short videos, /a.mp4 and /b.mp4, of the same bytes. Each test
// makes its own store, after putting its scripts, limits and routes in place; being local, the
// store is gone before the server and the sandbox are.
class YtdlpDownload : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        REQUIRE_SYSTEM_YTDLP();
        clip = Media::video(1.0);
        ASSERT_FALSE(clip.isEmpty()) << "ffmpeg could not make the test video";
        server = std::make_unique<TestServer>();
        server->serve(QStringLiteral("/a.mp4"), clip, "video/mp4");
        server->serve(QStringLiteral("/b.mp4"), clip, "video/mp4");
    }

    // Serves a copy of the clip slowly enough that a test can act while it downloads.
    void serveSlow(const QString &path, int bytesPerSecond)
    {
        TestServer::Route route;
        route.body = clip;
        route.contentType = "video/mp4";
        route.bytesPerSecond = bytesPerSecond;
        server->serve(path, route);
    }

    // Queues the link as the window does and returns the id of the new entry, which stands first
    // in the list. The id stays good when later entries push the row down.
    QUuid download(const QString &link, Store &store, bool wholePlaylist = false)
    {
        store.linkIntake().setLink(link);
        store.linkIntake().setWholePlaylist(
            wholePlaylist); // after the link, whose change resets it
        store.download(Quality::p720, false);
        return store.list().items().first().id;
    }

    // Waits until no entry is queued or downloading. Failure settles an entry as well, so the
    // tests check the state afterwards.
    bool settled(const Store &store, int timeout = 60000)
    {
        return waitUntil([&] { return store.list().activeCount() == 0; }, timeout);
    }

    // The tests compare saved files with these bytes, which shows that the download arrived
    // complete and unaltered.
    QByteArray clip;
    std::unique_ptr<TestServer> server;
};

TEST_F(YtdlpDownload, ASingleVideoEndsFinishedWithItsSize)
{
    auto store = makeStore();
    const QUuid id = download(server->url(QStringLiteral("/a.mp4")), *store);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_TRUE(item.detail.startsWith(QStringLiteral("Finished · "))) << item.detail.toStdString();
    // Only the unit is checked: the size depends on what the machine's ffmpeg made of the clip.
    EXPECT_TRUE(item.detail.endsWith(QStringLiteral("kB"))
                || item.detail.endsWith(QStringLiteral("MB")))
        << item.detail.toStdString();
    EXPECT_EQ(item.title, QStringLiteral("a")) << "yt-dlp's title replaces the link";
    ASSERT_TRUE(item.filePath);
    EXPECT_EQ(*item.filePath, downloadsDir() + QStringLiteral("/a.mp4"))
        << "no height part in the name when yt-dlp doesn't know the height";
    EXPECT_TRUE(item.filePath->startsWith(downloadsDir() + QLatin1Char('/')));
    EXPECT_EQ(readFile(*item.filePath), clip);
    // The list of saved files is filled for a single video too, with the same path as filePath.
    EXPECT_EQ(item.savedFiles, QStringList{*item.filePath});
    EXPECT_EQ(item.progress, 1.0);
}

TEST_F(YtdlpDownload, ALinkLongerThanATitleTakesYtdlpsTitle)
{
    // Queued before any analysis, the entry's title is the link, cut as titles are.
    const QString link =
        server->url(QStringLiteral("/a.mp4")) + QStringLiteral("?session=") + QString(400, u'q');
    auto store = makeStore();
    const QUuid id = download(link, *store);
    // Only the title is cut; the address must stay whole, for it is what yt-dlp is given.
    EXPECT_EQ(store->list().item(id)->url, link);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    // A cut title no longer equals the link it came from, yet it still has to give way to the
    // title yt-dlp reports.
    EXPECT_EQ(item.title, QStringLiteral("a"));
}

TEST_F(YtdlpDownload, ATitleHoldingBarsIsReadWhole)
{
    // %20 is a space and %7C a bar, so the title has two bars in it. Bars also separate the fields
    // of the progress lines the store reads, and a title split at them would lose its end.
    const QString served = QStringLiteral("/Song%20%7C%20Official%20Video%20%7C%202024.mp4");
    server->serve(served, clip, "video/mp4");
    auto store = makeStore();
    QStringList partials;
    // Collects each different partial path the row ever shows. One that was cut at a bar would
    // turn up here as a wrong or a second path, even if a later line put it right.
    QObject::connect(&store->list(), &ItemList::itemChanged, [&](int row) {
        if (const auto &tmp = store->list().items()[row].tmpPath; tmp && !partials.contains(*tmp))
            partials.append(*tmp);
    });
    const QUuid id = download(server->url(served), *store);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_EQ(item.title, QStringLiteral("Song | Official Video | 2024"));
    EXPECT_EQ(item.thumbnail, std::nullopt) << "yt-dlp knows no thumbnail here";
    ASSERT_TRUE(item.filePath);
    EXPECT_EQ(readFile(*item.filePath), clip);
    // yt-dlp writes the bar of a file name as its full-width form; the partial file's name is
    // read whole all the same.
    ASSERT_EQ(partials.size(), 1);
    // The partial file is named after the final one with .part added, so the two can be compared
    // without spelling out the full-width bars.
    EXPECT_EQ(partials[0], *item.filePath + QStringLiteral(".part"));
}

TEST_F(YtdlpDownload, AVideoOfKnownHeightCarriesItInItsName)
{
    // An HLS stream whose master playlist states the resolution, made with ffmpeg.
    const QString dir = path(QStringLiteral("hls"));
    QDir().mkpath(dir);
    writeFile(dir + QStringLiteral("/clip.mp4"), clip);
    // The clip is repackaged without encoding it again. A list size of 0 keeps every segment in
    // the playlist, where ffmpeg would otherwise list only the last few.
    ASSERT_EQ(
        runTool(QStringLiteral("/usr/bin/ffmpeg"),
                {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"),
                 dir + QStringLiteral("/clip.mp4"), QStringLiteral("-c"), QStringLiteral("copy"),
                 QStringLiteral("-f"), QStringLiteral("hls"), QStringLiteral("-hls_list_size"),
                 QStringLiteral("0"), dir + QStringLiteral("/media.m3u8")}),
        0);
    // The pattern takes the media playlist and its segments, and leaves out clip.mp4, which was
    // only the source.
    for (const QString &file : QDir(dir).entryList({QStringLiteral("media*")}, QDir::Files))
        server->serve(QStringLiteral("/hls/") + file, readFile(dir + QLatin1Char('/') + file));
    // The master playlist names its stream relative to itself, so media.m3u8 is looked for under
    // /hls/. The height is the second number of the resolution: 160x120 gives the "(120p)"
    // expected below.
    server->serve(QStringLiteral("/hls/stream.m3u8"),
                  "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=200000,RESOLUTION=160x120\nmedia.m3u8\n",
                  "application/vnd.apple.mpegurl");
    auto store = makeStore();
    const QUuid id = download(server->url(QStringLiteral("/hls/stream.m3u8")), *store);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_EQ(item.filePath, downloadsDir() + QStringLiteral("/stream (120p).mp4"));
}

TEST_F(YtdlpDownload, AWholePlaylistSavesEveryVideoInItsFolder)
{
    server->serve(
        QStringLiteral("/list.html"),
        page(QStringLiteral("Two Clips"), {QStringLiteral("a.mp4"), QStringLiteral("b.mp4")}),
        "text/html");
    auto store = makeStore();
    // The last argument asks for the whole playlist, which setLink() alone would leave off.
    const QUuid id = download(server->url(QStringLiteral("/list.html")), *store, true);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_EQ(item.detail, QStringLiteral("Finished · 2 videos"));
    EXPECT_EQ(item.title, QStringLiteral("Two Clips"));
    // The folder is named after the page's title, and its files begin with their place in the
    // playlist, padded to three digits so that they sort in order.
    const QStringList files =
        QDir(downloadsDir() + QStringLiteral("/Two Clips")).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 2) << files.join(QLatin1Char(',')).toStdString();
    for (const QString &file : files)
        EXPECT_TRUE(file.startsWith(QStringLiteral("001 - "))
                    || file.startsWith(QStringLiteral("002 - ")));
    // The entry keeps the path of each video, not just the folder's.
    EXPECT_EQ(item.savedFiles.value_or(QStringList()).size(), 2);
}

TEST_F(YtdlpDownload, APlaylistWithAMissingVideoSavesTheRest)
{
    // The missing video stands between two good ones, so the run must go on past an error to reach
    // the last.
    server->fail(QStringLiteral("/gone.mp4"), 404);
    server->serve(QStringLiteral("/list.html"),
                  page(QStringLiteral("Gaps"), {QStringLiteral("a.mp4"), QStringLiteral("gone.mp4"),
                                                QStringLiteral("b.mp4")}),
                  "text/html");
    auto store = makeStore();
    const QUuid id = download(server->url(QStringLiteral("/list.html")), *store, true);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::done);
    // Counts what was saved, two of three. The entry is finished, not failed, and the missing
    // video is only mentioned at the end of its detail.
    EXPECT_EQ(item.detail, QStringLiteral("Finished · 2 videos · some were unavailable"));
}

TEST_F(YtdlpDownload, ANotFoundLinkFailsWithTheCleanedErrorLine)
{
    server->fail(QStringLiteral("/missing"), 404);
    auto store = makeStore();
    const QUuid id = download(server->url(QStringLiteral("/missing")), *store);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::failed);
    // The useful part of yt-dlp's message must survive the cleaning, while its "ERROR" prefix and
    // its request to report the problem must be gone.
    EXPECT_TRUE(item.detail.contains(QStringLiteral("HTTP Error 404")))
        << item.detail.toStdString();
    EXPECT_FALSE(item.detail.startsWith(QStringLiteral("ERROR"))) << item.detail.toStdString();
    EXPECT_FALSE(item.detail.contains(QStringLiteral("please report")))
        << item.detail.toStdString();
}

TEST_F(YtdlpDownload, APageWithAHugeTitleGivesAnEntryOfReadableLength)
{
    // Two million characters, with line breaks and a control character among them: the
    // analysis, the title line and the file's name all carry it.
    const QString title = QStringLiteral("Huge\n\u0007") + QString(2'000'000, u'T');
    server->serve(QStringLiteral("/huge.html"), page(title, {QStringLiteral("/a.mp4")}),
                  "text/html");
    auto store = makeStore();
    store->linkIntake().setLink(server->url(QStringLiteral("/huge.html")));
    // The title is taken from the analysis here, so the download waits for it; the other tests
    // queue the link at once.
    ASSERT_TRUE(waitUntil([&] { return store->linkIntake().analysis().has_value(); }, 60000));
    const QString shown = store->linkIntake().analysis()->title;
    // Exactly the limit, since the ellipsis that marks the cut is counted in it.
    EXPECT_EQ(shown.size(), OutsideText::maxLength);
    // The line break and the control character after "Huge" together become a single space.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Huge TTT"))) << shown.toStdString();
    store->download(Quality::p720, false);
    const QUuid id = store->list().items().first().id;
    ASSERT_TRUE(settled(*store, 120000));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.title, shown);
    EXPECT_LE(item.detail.size(), OutsideText::maxLength) << item.detail.toStdString();
    // Cleaning a text that is already clean changes nothing, so equality shows that the detail
    // went through it before.
    EXPECT_EQ(OutsideText::readable(item.detail), item.detail) << "no control characters";
    // No file system takes a name of two million characters: the file's is cut to fit.
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    ASSERT_TRUE(item.filePath);
    const QString name = QFileInfo(*item.filePath).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Huge TTT"))) << name.toStdString();
    // Common Linux file systems allow 255 bytes in a name, counted in UTF-8 and not in characters.
    // ".part" takes five of them, which leaves 250 for the finished file's name.
    EXPECT_LE(name.toUtf8().size(), 255 - 5) << "with room for the partial file's suffix";
    EXPECT_EQ(readFile(*item.filePath), clip);
    store->list().waitForSaves();
    // The title is stored cut as well; kept whole it would fill the file with two million
    // characters.
    EXPECT_LT(readFile(store->list().saveURL()).size(), 4000) << "the list file stays small";
}

TEST_F(YtdlpDownload, AnUnavailableServerIsRetriedTwiceWithTheExtractorArguments)
{
    // The real yt-dlp behind a wrapper that notes each command line.
    const QString log = path(QStringLiteral("runs"));
    // "$*" puts all arguments on one line, so each line of the log is one run. With exec the real
    // yt-dlp takes the shell's place, and a stop or an exit code passes without a shell in
    // between.
    writeScript(binDir() + QStringLiteral("/yt-dlp"),
                "#!/bin/sh\necho \"$*\" >> '" + log.toUtf8() + "'\nexec /usr/bin/yt-dlp \"$@\"\n");
    // The other tools are put beside the wrapper. This one does nothing but exit well, while
    // ffmpeg and ffprobe hand over to the system's.
    writeScript(binDir() + QStringLiteral("/deno"), "#!/bin/sh\nexit 0\n");
    for (const char *tool : {"ffmpeg", "ffprobe"})
        writeScript(binDir() + QLatin1Char('/') + QLatin1String(tool),
                    "#!/bin/sh\nexec /usr/bin/" + QByteArray(tool) + " \"$@\"\n");
    server->fail(QStringLiteral("/busy"), 503);

    auto store = makeStore();
    QStringList details;
    // The retry texts are gone again when the entry settles, so every detail is noted as the row
    // changes.
    QObject::connect(&store->list(), &ItemList::itemChanged,
                     [&](int row) { details.append(store->list().items()[row].detail); });
    const QUuid id = download(server->url(QStringLiteral("/busy")), *store);
    ASSERT_TRUE(settled(*store));
    EXPECT_TRUE(details.contains(QStringLiteral("Retrying (1 of 2)…")));
    EXPECT_TRUE(details.contains(QStringLiteral("Retrying (2 of 2)…")));
    // The first appearance of each text is compared, so repeated changes of a row don't disturb
    // the order.
    EXPECT_LT(details.indexOf(QStringLiteral("Retrying (1 of 2)…")),
              details.indexOf(QStringLiteral("Retrying (2 of 2)…")));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::failed);
    EXPECT_TRUE(item.detail.contains(QStringLiteral("HTTP Error 503")))
        << item.detail.toStdString();

    const QStringList runs =
        QString::fromUtf8(readFile(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One first run and two retries. The first goes without the extractor arguments, and both
    // retries carry them.
    ASSERT_EQ(runs.size(), 3);
    EXPECT_FALSE(runs[0].contains(QStringLiteral("--extractor-args")));
    EXPECT_TRUE(
        runs[1].contains(QStringLiteral("--extractor-args youtube:player_client=default,mweb")));
    EXPECT_TRUE(
        runs[2].contains(QStringLiteral("--extractor-args youtube:player_client=default,mweb")));
    // At least three, because a single run may ask for the address more than once.
    EXPECT_GE(server->count(QStringLiteral("/busy")), 3);
}

TEST_F(YtdlpDownload, ABrokenTransferIsRetriedAndFailsWithItsReason)
{
    // Makes a route that fails in one of three ways: with answer false it closes without a reply;
    // otherwise it stops after half of the clip, either by resetting the connection or by ending
    // it in the ordinary way.
    const auto broken = [&](bool answer, bool reset) {
        TestServer::Route route;
        route.body = clip;
        route.contentType = "video/mp4";
        route.closeUnanswered = !answer;
        route.breakAfter = clip.size() / 2;
        route.resetOnBreak = reset;
        return route;
    };
    // Each case names the words yt-dlp uses for it, since the row must show the real reason and
    // not just that the download failed.
    const struct {
        const char *why;
        TestServer::Route route;
        QString reason;
    } cases[] = {
        {"closed unanswered", broken(false, false),
         QStringLiteral("Remote end closed connection without response")},
        {"reset by the peer", broken(true, true), QStringLiteral("Connection reset by peer")},
        // yt-dlp continues from where the body broke off, and gets nothing more there.
        {"shorter than announced", broken(true, false),
         QStringLiteral("Did not get any data blocks")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The distance from the start of the array is the case's number, so the addresses are
        // /broken-0.mp4 to /broken-2.mp4.
        const QString served = QStringLiteral("/broken-%1.mp4").arg(&c - cases);
        server->serve(served, c.route);
        auto store = makeStore();
        QStringList details;
        QObject::connect(&store->list(), &ItemList::itemChanged,
                         [&](int row) { details.append(store->list().items()[row].detail); });
        const QUuid id = download(server->url(served), *store);
        // Twice the usual limit, as each case goes through three whole runs before it fails.
        ASSERT_TRUE(settled(*store, 120000));
        const Item &item = *store->list().item(id);
        EXPECT_EQ(item.state, Item::State::failed);
        EXPECT_TRUE(item.detail.contains(c.reason)) << item.detail.toStdString();
        EXPECT_TRUE(details.contains(QStringLiteral("Retrying (2 of 2)…")));
        // Counts the tries after the first, so 2 stands for three runs in all.
        EXPECT_EQ(item.retries, 2);
    }
}

TEST_F(YtdlpDownload, NeverMoreThanTwoRunAndTheThirdStartsWhenOneEnds)
{
    const int rate = static_cast<int>(clip.size()); // about a second each
    for (const char *name : {"/one.mp4", "/two.mp4", "/three.mp4"})
        serveSlow(QLatin1String(name), rate);
    auto store = makeStore();
    int mostRunning = 0;
    bool thirdStartedBeforeAnEnd = false;
    QUuid third;
    // Looks at the whole list at each change of a row, which catches a third download even if it
    // ran only for a moment. A true comparison adds 1 to its count.
    QObject::connect(&store->list(), &ItemList::itemChanged, [&](int) {
        int running = 0;
        int done = 0;
        for (const Item &item : store->list().items()) {
            running += item.state == Item::State::downloading;
            done += item.state == Item::State::done;
        }
        mostRunning = std::max(mostRunning, running);
        // Until the third download is queued, its id is null and no entry is found, hence the
        // check for a null pointer.
        const Item *last = store->list().item(third);
        if (last && last->state == Item::State::downloading && done == 0)
            thirdStartedBeforeAnEnd = true;
    });
    download(server->url(QStringLiteral("/one.mp4")), *store);
    download(server->url(QStringLiteral("/two.mp4")), *store);
    third = download(server->url(QStringLiteral("/three.mp4")), *store);
    // The first two take both places at once, so the third is still waiting when download()
    // returns.
    EXPECT_EQ(store->list().item(third)->state, Item::State::queued);
    ASSERT_TRUE(settled(*store));
    // Exactly two: a lower number would mean that the downloads ran one after another.
    EXPECT_EQ(mostRunning, 2);
    EXPECT_FALSE(thirdStartedBeforeAnEnd);
    for (const Item &item : store->list().items())
        EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
}

TEST_F(YtdlpDownload, AStoppedDownloadEndsPausedWithItsPartialFile)
{
    // About twenty seconds for the whole clip, or less for one below 20,000 bytes, which is sent
    // at 1000 a second. That leaves time to stop it half way.
    serveSlow(QStringLiteral("/slow.mp4"), std::max(1000, static_cast<int>(clip.size() / 20)));
    auto store = makeStore();
    const QUuid id = download(server->url(QStringLiteral("/slow.mp4")), *store);
    // Both are needed: the path to find the partial file afterwards, and some progress to know
    // that the transfer is under way.
    ASSERT_TRUE(waitUntil([&] {
        const Item *item = store->list().item(id);
        return item && item->tmpPath && item->progress > 0.05;
    }));
    store->list().stopAll(); // stops the process without touching the entry
    // The state changes only when the end of the process is noticed, which takes the event loop;
    // straight after the call the entry still reads as downloading.
    EXPECT_EQ(store->list().item(id)->state, Item::State::downloading);
    ASSERT_TRUE(settled(*store, 20000));
    const Item &item = *store->list().item(id);
    EXPECT_EQ(item.state, Item::State::paused);
    EXPECT_EQ(item.detail, QStringLiteral("Paused"));
    ASSERT_TRUE(item.tmpPath);
    // The path may be absolute or relative; a relative one is resolved against the entry's folder.
    const QString partial = item.tmpPath->startsWith(QLatin1Char('/'))
                                ? *item.tmpPath
                                : QDir(item.folder).filePath(*item.tmpPath);
    EXPECT_TRUE(partial.endsWith(QStringLiteral(".part")));
    EXPECT_TRUE(QFile::exists(partial)) << partial.toStdString();
    EXPECT_FALSE(store->list().isRunning(id));
}

TEST_F(YtdlpDownload, EveryNameFitsAndNamesNoHiddenFile)
{
    // One emoji is two UTF-16 units, so it is a string to be repeated and can't be a single QChar
    // as the CJK character is.
    const QString emoji = QStringLiteral("\U0001F600");
    // Names are cut by their UTF-8 bytes and only between whole characters. A CJK character takes
    // three bytes, so 66 of them make 198; an emoji takes four, so 50 make 200. The row's title
    // isn't held to that length and keeps all 100 or 70.
    const struct {
        const char *why;
        QString title; // the served file's name, without ".mp4"
        QString file;  // the name it is saved under
        QString shown; // the row's title
    } cases[] = {
        {"100 CJK characters", QString(100, u'\u6F22'),
         QString(66, u'\u6F22') + QStringLiteral(".mp4"), QString(100, u'\u6F22')},
        {"70 emoji", emoji.repeated(70), emoji.repeated(50) + QStringLiteral(".mp4"),
         emoji.repeated(70)},
        // Cut, its name is the one before's: it takes the next number.
        {"81 CJK characters, which leave no room for the partial file's suffix",
         QString(81, u'\u6F22'), QString(66, u'\u6F22') + QStringLiteral(" (1).mp4"),
         QString(81, u'\u6F22')},
        {"a leading dot", QStringLiteral(".bashrc"), QStringLiteral("bashrc.mp4"),
         QStringLiteral(".bashrc")},
        {"a right-to-left override", QStringLiteral("clip\u202Egpj.exe"),
         QStringLiteral("clipgpj.exe.mp4"), QStringLiteral("clipgpj.exe")},
    };
    // One store and one folder serve all cases, and their order counts: the 81 characters are cut
    // to the same 66 as the 100 before them and find that name taken, hence the " (1)".
    auto store = makeStore();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const QString served =
            QLatin1Char('/')
            + QString::fromLatin1(QUrl::toPercentEncoding(c.title + QStringLiteral(".mp4")));
        server->serve(served, clip, "video/mp4");
        const QUuid id = download(server->url(served), *store);
        ASSERT_TRUE(settled(*store));
        const Item &item = *store->list().item(id);
        EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        // The leading dot stays in the row, where it does no harm, and is dropped from the file
        // name, where it would hide the file. The right-to-left override goes from both.
        EXPECT_EQ(item.title, c.shown);
        ASSERT_TRUE(item.filePath);
        EXPECT_EQ(*item.filePath, downloadsDir() + QLatin1Char('/') + c.file);
        EXPECT_EQ(readFile(*item.filePath), clip);
    }
}

TEST_F(YtdlpDownload, OneEntryOneFile)
{
    // Two videos of one name, from two places, downloaded at once.
    const QByteArray other = Media::video(2.0);
    ASSERT_FALSE(other.isEmpty());
    ASSERT_NE(other, clip);
    for (const auto &[where, body] :
         {std::pair{"/here/same.mp4", clip}, {"/there/same.mp4", other}}) {
        TestServer::Route route;
        route.body = body;
        route.contentType = "video/mp4";
        // Half the size each second, whatever the size, so both last about two seconds and
        // overlap.
        route.bytesPerSecond = static_cast<int>(body.size() / 2); // two seconds each
        server->serve(QLatin1String(where), route);
    }
    auto store = makeStore();
    const QUuid here = download(server->url(QStringLiteral("/here/same.mp4")), *store);
    const QUuid there = download(server->url(QStringLiteral("/there/same.mp4")), *store);
    // Both must be under way together, since the clash of names is to happen while neither file is
    // finished.
    ASSERT_TRUE(waitUntil([&] {
        return store->list().item(here)->state == Item::State::downloading
               && store->list().item(there)->state == Item::State::downloading;
    }));
    ASSERT_TRUE(settled(*store));
    // Copies, because the downloads further down put new rows into the list while these two are
    // still compared.
    const Item first = *store->list().item(here);
    const Item second = *store->list().item(there);
    ASSERT_EQ(first.state, Item::State::done) << first.detail.toStdString();
    ASSERT_EQ(second.state, Item::State::done) << second.detail.toStdString();
    EXPECT_NE(first.filePath, second.filePath);
    // Compared as a set: which of the two gets the plain name depends on their timing. What
    // matters is that both names exist and that each entry points to its own bytes.
    EXPECT_EQ(QSet<QString>({*first.filePath, *second.filePath}),
              QSet<QString>({downloadsDir() + QStringLiteral("/same.mp4"),
                             downloadsDir() + QStringLiteral("/same (1).mp4")}));
    EXPECT_EQ(readFile(*first.filePath), clip);
    EXPECT_EQ(readFile(*second.filePath), other);
    EXPECT_GT(server->mostAtOnce(QStringLiteral("/")), 1) << "the two ran at once";

    // A file of that name is there already: the next is fetched and saved beside it.
    const int fetched = server->count(QStringLiteral("/there/same.mp4"));
    const QUuid again = download(server->url(QStringLiteral("/there/same.mp4")), *store);
    ASSERT_TRUE(settled(*store));
    const Item &third = *store->list().item(again);
    ASSERT_EQ(third.state, Item::State::done) << third.detail.toStdString();
    // The plain name and " (1)" are taken by the first two, so the next free number is 2.
    EXPECT_EQ(third.filePath, downloadsDir() + QStringLiteral("/same (2).mp4"));
    EXPECT_EQ(readFile(*third.filePath), other);
    EXPECT_GT(server->count(QStringLiteral("/there/same.mp4")), fetched) << "nothing was fetched";
    EXPECT_EQ(readFile(*first.filePath), clip) << "the file already there is untouched";

    // The same link again, as Download Again gives it: a new file beside the first.
    const QUuid once = download(server->url(QStringLiteral("/a.mp4")), *store);
    // The first has to be finished before the same link is queued again, so that its file is
    // already on the disk.
    ASSERT_TRUE(settled(*store));
    const QUuid twice = download(server->url(QStringLiteral("/a.mp4")), *store);
    ASSERT_TRUE(settled(*store));
    EXPECT_EQ(store->list().item(once)->filePath, downloadsDir() + QStringLiteral("/a.mp4"));
    EXPECT_EQ(store->list().item(twice)->filePath, downloadsDir() + QStringLiteral("/a (1).mp4"));
    EXPECT_EQ(readFile(downloadsDir() + QStringLiteral("/a (1).mp4")), clip);
}

TEST_F(YtdlpDownload, WhatIsNoMediaFailsSayingWhatCameAndGoes)
{
    QByteArray noise(4000, '\0');
    // Bytes that look random but are the same on each run: the first are 0, 138 and 25, since 7919
    // % 251 is 138 and 15838 % 251 is 25. The values cover 0 to 250, so there are zeros and bytes
    // above 127 among them, unlike in plain text.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) % 251);
    // Three kinds of content that aren't media, each with its own wording in the row.
    const struct {
        const char *why;
        QByteArray body;
        QString detail;
    } cases[] = {
        {"an error page",
         "<!DOCTYPE html>\n<html><head><title>Error</title></head><body>No such "
         "video</body></html>\n",
         QStringLiteral("The site sent a web page instead of the video.")},
        {"a message", "{\"error\": \"quota exceeded\"}\n",
         QStringLiteral("The site sent text instead of the video.")},
        {"bytes of nothing known", noise,
         QStringLiteral("The site sent a file that is neither video nor sound.")},
    };
    auto store = makeStore();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Served as a video, with status 200.
        const QString served = QStringLiteral("/clip-%1.mp4").arg(&c - cases);
        // Neither the name, the type nor the status gives the content away, so only a look at the
        // saved bytes can.
        server->serve(served, c.body, "video/mp4");
        const QUuid id = download(server->url(served), *store);
        ASSERT_TRUE(settled(*store));
        const Item &item = *store->list().item(id);
        EXPECT_EQ(item.state, Item::State::failed);
        EXPECT_EQ(item.detail, c.detail);
        EXPECT_FALSE(item.filePath);
        // Checked after each case, as the rejected file must be deleted and not merely left out of
        // the entry.
        EXPECT_TRUE(QDir(downloadsDir()).entryList(QDir::Files).isEmpty())
            << QDir(downloadsDir()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(YtdlpDownload, AFileWhoseCheckCannotFinishIsKept)
{
    // The check's ffprobe never answers: the file stays, and its row says so.
    writeScript(binDir() + QStringLiteral("/ffprobe"), "#!/bin/sh\nexec sleep 60\n");
    probeTimeLimit = std::chrono::milliseconds(1000);
    auto store = makeStore();
    const QUuid id = download(server->url(QStringLiteral("/a.mp4")), *store);
    ASSERT_TRUE(settled(*store));
    const Item &item = *store->list().item(id);
    // A check without an answer says nothing against the file, so the entry is finished and not
    // failed as in the test above.
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_TRUE(item.detail.startsWith(QStringLiteral("Finished · ")));
    EXPECT_TRUE(item.detail.endsWith(QStringLiteral(" · couldn't be checked")))
        << item.detail.toStdString();
    ASSERT_TRUE(item.filePath);
    EXPECT_EQ(readFile(*item.filePath), clip);
}

TEST_F(YtdlpDownload, APlaylistDownloadedAgainGetsAFolderOfItsOwn)
{
    // Its title begins with a dot, which would hide the folder.
    server->serve(
        QStringLiteral("/list.html"),
        page(QStringLiteral(".Two Clips"), {QStringLiteral("a.mp4"), QStringLiteral("b.mp4")}),
        "text/html");
    auto store = makeStore();
    QList<QUuid> ids;
    // The second round starts after the first has settled, so it finds the folder "Two Clips" in
    // place and takes the next free name.
    for (int round = 0; round < 2; ++round) {
        ids.append(download(server->url(QStringLiteral("/list.html")), *store, true));
        ASSERT_TRUE(settled(*store));
    }
    for (const auto &[id, folder] : {std::pair{ids[0], QStringLiteral("Two Clips")},
                                     {ids[1], QStringLiteral("Two Clips (1)")}}) {
        SCOPED_TRACE(folder.toStdString());
        const Item item = *store->list().item(id);
        EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        EXPECT_EQ(item.detail, QStringLiteral("Finished · 2 videos"));
        const QStringList saved = item.savedFiles.value_or(QStringList());
        ASSERT_EQ(saved.size(), 2);
        for (const QString &file : saved) {
            // Every file must lie in its own entry's folder; a second run that wrote into the
            // first folder would mix the two.
            EXPECT_EQ(QFileInfo(file).absolutePath(), downloadsDir() + QLatin1Char('/') + folder);
            EXPECT_EQ(readFile(file), clip);
        }
    }
    // Hidden entries are listed too, so a folder that kept its leading dot would be seen here. The
    // list is sorted by name, which is why the order can be compared.
    EXPECT_EQ(
        QDir(downloadsDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{QStringLiteral("Two Clips"), QStringLiteral("Two Clips (1)")}));
}
