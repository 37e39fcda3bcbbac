// Stretches of a video cut while Debian's real yt-dlp downloads them from the suite's server,
// measured with the real ffprobe.
#include "Fixtures.h"
#include "TestServer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The length of a media file as ffprobe reads it; none when it can't.
std::optional<double> duration(const QString &file)
{
    // When ffprobe isn't found, the program name is empty, the start fails and waitForFinished()
    // returns false at once, so a missing tool gives none just as an unreadable file does.
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("json"),
                   file});
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double seconds = QJsonDocument::fromJson(ffprobe.readAllStandardOutput())
                               .object()[QLatin1String("format")][QLatin1String("duration")]
                               .toString()
                               .toDouble(&ok);
    return ok ? std::optional(seconds) : std::nullopt;
}

// In seconds. The stretch with an open end and the whole videos of the playlist are measured
// against it, so the times typed in the tests have to stay below it.
constexpr double videoLength = 10;

// The frame a video shows first, read from a picture whose brightness is its frame number, as
// a player that ignores the file's edit list shows it; none when ffmpeg can't tell.
std::optional<int> firstFrame(const QString &file)
{
    QProcess ffmpeg;
    // -ignore_editlist is an option of the input and must stand before -i. An MP4 can hold frames
    // before the cut and hide them with an edit list; ignoring the list brings them to light. The
    // null output throws the picture away, and the brightness goes to standard output through
    // file=-.
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ignore_editlist"),
                  QStringLiteral("1"), QStringLiteral("-i"), file, QStringLiteral("-frames:v"),
                  QStringLiteral("1"), QStringLiteral("-vf"),
                  QStringLiteral("signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=-"),
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return std::nullopt;
    const QString report = QString::fromUtf8(ffmpeg.readAllStandardOutput());
    const qsizetype at = report.indexOf(QLatin1String("YAVG="));
    bool ok = false;
    // The number starts after the five characters of "YAVG=" and ends with the line. When the key
    // isn't there, at is -1 and this reads some other text, which is why the return looks at both
    // at and ok.
    const double brightness = report.mid(at + 5).section(QLatin1Char('\n'), 0, 0).toDouble(&ok);
    // Frame N is painted with brightness 16 + N, so an average of 81.2 is rounded to 81 and gives
    // frame 65. Rounding takes up the small shifts that encoding causes.
    return at >= 0 && ok ? std::optional(static_cast<int>(std::lround(brightness)) - 16)
                         : std::nullopt;
}

} // namespace

// Gives each test a server holding a ten-second video and a store to download it with. The tests
// type a stretch through download(), wait with settled() and measure the saved file with
// expectStretch().
class StretchDownload : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        REQUIRE_SYSTEM_YTDLP();
        // expectStretch() measures with ffprobe, so without it the tests are skipped rather than
        // failed. A skip here leaves the store unset, which TearDown() copes with.
        if (!Engine::installedBySystem(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffprobe is not installed on this machine";
        // One keyframe, at the start: a cut that doesn't make its own lands far from its time.
        clip = Media::video(videoLength);
        ASSERT_FALSE(clip.isEmpty()) << "ffmpeg could not make the test video";
        server = std::make_unique<TestServer>();
        server->serve(QStringLiteral("/concert.mp4"), clip, "video/mp4");
        store = makeStore();
    }
    void TearDown() override
    {
        // The store goes first, then its processes are waited for, and only then is the sandbox
        // taken down. The server lives on until the fixture itself is destroyed, so a process that
        // is still ending keeps its peer.
        store.reset();
        waitForChildProcesses();
        Sandbox::TearDown();
    }

    // Puts the link in the field, types the stretch and downloads it, as the window does.
    QUuid download(const QString &path, const QString &from, const QString &to,
                   Quality quality = Quality::p720)
    {
        store->linkIntake().setLink(server->url(path));
        store->linkIntake().setTrimming(true);
        store->linkIntake().setTrimStart(from);
        store->linkIntake().setTrimEnd(to);
        // A mistyped time shows up here, before a download of the wrong stretch can blur the
        // cause.
        EXPECT_EQ(store->linkIntake().trim().problem, std::nullopt);
        store->download(quality, false);
        // New entries are put in front, so the first is the one just added. Its id is returned
        // because its row moves with the next download.
        return store->list().items().first().id;
    }

    // Serves the video slowly enough that a run can be paused half way through a stretch.
    void serveSlowly(const QString &path)
    {
        TestServer::Route slow;
        slow.body = clip;
        slow.contentType = "video/mp4";
        // A sixth of the file each second makes the whole video last about six seconds: 60,000
        // bytes go at 10,000 a second. A clip below 12,000 bytes is sent at 2000 a second and ends
        // sooner.
        slow.bytesPerSecond = std::max(2000, static_cast<int>(clip.size() / 6));
        server->serve(path, slow);
    }

    // True as soon as no entry is active, however it ended: failed and paused entries count as
    // settled too, so the caller still has to look at the state. The timeout is in milliseconds.
    bool settled(int timeout = 60000)
    {
        return waitUntil([&] { return store->list().activeCount() == 0; }, timeout);
    }

    // The entry's one file, which must be there and last as long as its stretch.
    void expectStretch(const QUuid &id, double seconds)
    {
        const Item &item = *store->list().item(id);
        // A failed ASSERT leaves only this helper and not the test that called it; the entry's
        // detail is printed because it holds the reason of a failed download.
        ASSERT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        ASSERT_TRUE(item.filePath);
        EXPECT_TRUE(QFileInfo(*item.filePath).isFile()) << item.filePath->toStdString();
        const auto length = duration(*item.filePath);
        ASSERT_TRUE(length) << item.filePath->toStdString();
        // A second of tolerance allows for the edges of frames and sound packets, yet the whole
        // ten-second video can't pass for a stretch: the longest one asked for lasts six.
        EXPECT_NEAR(*length, seconds, 1.0) << item.filePath->toStdString();
    }

    // Kept for the whole test, since serveSlowly() and the playlist serve the same bytes again
    // under other paths.
    QByteArray clip;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<Store> store;
};

TEST_F(StretchDownload, EachPresetKindSavesJustTheStretch)
{
    struct Case {
        const char *name;
        Quality quality;
        const char *from;
        const char *to;
        double seconds;
        // UTF-8, because the name holds an en dash; it is therefore read with fromUtf8(), while
        // the plain times can go through QLatin1String.
        const char *fileName;
    };
    // The times are typed in different forms but named in one: "3" and "0:03" both become 0m03s,
    // and a fraction is kept as in 0m06.5s. An empty start is named 0m00s and an empty end "end".
    // The length follows from the two, as in 6.5 - 3 = 3.5.
    const std::array cases{
        Case{"a video preset", Quality::p720, "0:03", "0:06", 3, "concert (0m03s–0m06s).mp4"},
        Case{"MP3", Quality::mp3, "3", "6.5", 3.5, "concert (0m03s–0m06.5s).mp3"},
        Case{"an open end", Quality::p720, "7", "", videoLength - 7, "concert (0m07s–end).mp4"},
        Case{"an open start", Quality::mp3, "", "0:02.5", 2.5, "concert (0m00s–0m02.5s).mp3"},
    };
    for (const auto &[name, quality, from, to, seconds, fileName] : cases) {
        SCOPED_TRACE(name);
        const QUuid id = download(QStringLiteral("/concert.mp4"), QLatin1String(from),
                                  QLatin1String(to), quality);
        ASSERT_TRUE(settled());
        expectStretch(id, seconds);
        EXPECT_EQ(QFileInfo(*store->list().item(id)->filePath).fileName(),
                  QString::fromUtf8(fileName));
    }
}

TEST_F(StretchDownload, AVideoPresetsCutFallsOnTheFrameAsked)
{
    // 25 frames a second whose brightness counts them, with a keyframe only at the start, so
    // that a cut without a keyframe of its own would begin at frame 0.
    const QString source = path(QStringLiteral("counted.mp4"));
    // Eight seconds at 25 frames are 200 frames, so a keyframe distance of 1000 is never reached,
    // and the brightness runs from 16 to 215, which still fits a byte. With +faststart the index
    // stands at the front of the file, where a reader over HTTP meets it first.
    ASSERT_EQ(
        runTool(QStringLiteral("/usr/bin/ffmpeg"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                 QStringLiteral("lavfi"), QStringLiteral("-i"),
                 QStringLiteral("nullsrc=s=64x48:r=25:d=8,geq=lum=16+N:cb=128:cr=128"),
                 QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"),
                 QStringLiteral("1000"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                 QStringLiteral("-movflags"), QStringLiteral("+faststart"), source}),
        0);
    // Checks the measuring itself: the source must read as frame 0 before the cut's number means
    // anything.
    ASSERT_EQ(firstFrame(source), 0);
    server->serve(QStringLiteral("/counted.mp4"), readFile(source), "video/mp4");
    const QUuid id = download(QStringLiteral("/counted.mp4"), QStringLiteral("2.6"),
                              QStringLiteral("5"), Quality::best);
    ASSERT_TRUE(settled());
    expectStretch(id, 2.4);
    const auto frame = firstFrame(*store->list().item(id)->filePath);
    ASSERT_TRUE(frame);
    // 2.6 s × 25 frames = frame 65. One frame either way is allowed for rounding; a cut that
    // leaned on the source's keyframe would give 0.
    EXPECT_NEAR(*frame, 65, 1) << "the picture at 2.6 s comes first";
}

TEST_F(StretchDownload, TwoStretchesOfOneVideoAreTwoFiles)
{
    const QUuid first =
        download(QStringLiteral("/concert.mp4"), QStringLiteral("1"), QStringLiteral("3"));
    // Asked for without waiting for the first, so the two may run side by side and must not share
    // a partial file. Their lengths, 2 and 4 seconds, differ by more than the tolerance, so
    // swapped files would be noticed.
    const QUuid second =
        download(QStringLiteral("/concert.mp4"), QStringLiteral("5"), QStringLiteral("9"));
    ASSERT_TRUE(settled());
    expectStretch(first, 2);
    expectStretch(second, 4);
    EXPECT_NE(store->list().item(first)->filePath, store->list().item(second)->filePath);
}

TEST_F(StretchDownload, APausedStretchStartsAgainAndEndsWithTheRightStretch)
{
    serveSlowly(QStringLiteral("/slow.mp4"));
    const QUuid id =
        download(QStringLiteral("/slow.mp4"), QStringLiteral("2"), QStringLiteral("8"));
    // The lower bound shows that progress is really reported, and the upper one leaves enough of
    // the stretch for the pause to land while ffmpeg still works.
    ASSERT_TRUE(waitUntil([&] {
        const Item *item = store->list().item(id);
        return item && item->progress > 0.05 && item->progress < 0.8;
    })) << "ffmpeg's progress reaches the row";
    store->list().pause(id);
    // pause() doesn't wait for the process to end, so the entry and its partial file are looked at
    // only once nothing runs for it.
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(id); }));
    const Item &paused = *store->list().item(id);
    EXPECT_EQ(paused.state, Item::State::paused);
    EXPECT_EQ(paused.detail, QStringLiteral("Paused · resuming starts the stretch again"));
    ASSERT_TRUE(paused.tmpPath);
    EXPECT_EQ(*paused.tmpPath, downloadsDir() + QStringLiteral("/slow (0m02s–0m08s).mp4.part"));
    EXPECT_TRUE(QFileInfo(*paused.tmpPath).isFile());

    QList<double> progress; // while it runs again
    // Connected after the pause, so nothing of the first run is recorded. Only rows that are
    // downloading count, which keeps the full progress of the finished entry out.
    QObject::connect(&store->list(), &ItemList::itemChanged, [&](int row) {
        if (const Item &item = store->list().items()[row]; item.state == Item::State::downloading)
            progress.append(item.progress);
    });
    store->list().resume(id);
    ASSERT_TRUE(settled());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), 0) << "the stretch starts again from its beginning";
    expectStretch(id, 6);
    EXPECT_EQ(QDir(downloadsDir()).entryList(QDir::Files),
              QStringList{QStringLiteral("slow (0m02s–0m08s).mp4")})
        << "one file under the stretch's own name, and no partial one left";
}

TEST_F(StretchDownload, RemovingAPausedStretchDeletesWhatItWrote)
{
    serveSlowly(QStringLiteral("/slow.mp4"));
    const QUuid id = download(QStringLiteral("/slow.mp4"), QStringLiteral("2"), QStringLiteral("8"),
                              Quality::mp3);
    // Waits until bytes are on the disk; without them the removal would have nothing to delete and
    // the test would prove nothing.
    ASSERT_TRUE(waitUntil([&] {
        const Item *item = store->list().item(id);
        return item && item->tmpPath && QFileInfo(*item->tmpPath).size() > 0;
    }));
    store->list().pause(id);
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(id); }));
    ASSERT_FALSE(QDir(downloadsDir()).entryList(QDir::Files).isEmpty());
    store->list().remove(id);
    EXPECT_TRUE(QDir(downloadsDir()).entryList(QDir::Files).isEmpty())
        << QDir(downloadsDir()).entryList(QDir::Files).join(QLatin1Char(',')).toStdString();
}

TEST_F(StretchDownload, APlaylistOffersNoStretch)
{
    server->serve(QStringLiteral("/two.mp4"), clip, "video/mp4");
    // The two addresses are relative and resolve beside the page, to /concert.mp4 from SetUp() and
    // /two.mp4 from above.
    server->serve(QStringLiteral("/list.html"),
                  "<html><head><title>Two</title></head><body>\n"
                  "<video src=\"concert.mp4\"></video>\n<video src=\"two.mp4\"></video>\n"
                  "</body></html>\n",
                  "text/html");
    LinkIntake &link = store->linkIntake();
    link.setLink(server->url(QStringLiteral("/list.html")));
    EXPECT_TRUE(link.offersStretch()) << "until the look-up tells it is a playlist";
    ASSERT_TRUE(waitUntil([&] { return link.analysis().has_value(); }, 60000));
    ASSERT_TRUE(link.analysis()->isPlaylist);
    EXPECT_FALSE(link.offersStretch());
    link.setTrimming(true);
    link.setTrimStart(QStringLiteral("0:01"));
    link.setTrimEnd(QStringLiteral("1:75")); // not even a problem: there is nothing to trim
    // Equal to an empty trim: no start, no end and no problem, although all three setters were
    // called after the look-up.
    EXPECT_EQ(link.trim(), Trim());

    store->download(Quality::p720, false);
    // A copy, so that it still shows the entry as it was queued while the download goes on
    // changing the list.
    const Item entry = store->list().items().first();
    EXPECT_TRUE(entry.wholePlaylist);
    EXPECT_EQ(entry.trimStart, std::nullopt);
    EXPECT_EQ(entry.trimEnd, std::nullopt);
    // --download-sections is yt-dlp's option for fetching part of a video; with it each video of
    // the playlist would be cut.
    EXPECT_FALSE(
        store->downloads().arguments(entry).contains(QStringLiteral("--download-sections")));
    ASSERT_TRUE(settled());
    EXPECT_EQ(store->list().item(entry.id)->state, Item::State::done);
    // A file that ffprobe can't read counts as 0 seconds, which is far enough from ten to fail.
    for (const QString &file : store->list().item(entry.id)->savedFiles.value_or(QStringList()))
        EXPECT_NEAR(duration(file).value_or(0), videoLength, 1.0) << "whole videos";
}
