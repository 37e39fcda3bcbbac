// The link field: its change handling, the half-second wait, the look-up with yt-dlp and what
// the store shows of it. The real yt-dlp reads links on the suite's own server; a stand-in
// that records its calls times the runs, which the real one cannot be made to do on demand.
#include "Fixtures.h"
#include "TestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>

#include <cerrno>
#include <csignal>

namespace {

// Signal 0 only tests for existence. The errno check matters because kill also fails with EPERM
// for a process that exists but belongs to someone else, and that one is not gone. A child that
// has ended but wasn't reaped still counts as there.
bool processGone(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

QStringList analysisArguments(const QString &url, bool wholePlaylist,
                              const QStringList &cookies = {})
{
    QStringList arguments{QStringLiteral("-J"), QStringLiteral("--flat-playlist"),
                          QStringLiteral("--no-warnings")};
    arguments << cookies
              << (wholePlaylist ? QStringLiteral("--yes-playlist")
                                : QStringLiteral("--no-playlist"))
              << url;
    return arguments;
}

// Answers by the link's last path segment: "nap" in it waits a little, "long-nap" longer,
// "fail" ends with a yt-dlp error; the title is the segment itself.
const QByteArray timedAnswers = R"sh(
case "$url" in
  *long-nap*) sleep 1.6 ;;
  *nap*) sleep 0.8 ;;
esac
name=${url##*/}
case "$url" in
  *fail*) echo "ERROR: [site] $name: Video unavailable" >&2; exit 1 ;;
esac
printf '{"title":"%s","formats":[{"vcodec":"avc1","width":1280,"height":720}]}\n' "$name"
)sh";

} // namespace

class LinkAnalysisTest : public Sandbox {
protected:
    struct Call {
        QStringList arguments;
        // Stays 0 when the id file is missing or unreadable, which waitForAllRunsToEnd takes as
        // not ended yet.
        qint64 pid = 0;
        // Set from the file that the script's exit trap leaves, so a run that ends with an error
        // status counts as well.
        bool ended = false;
    };

    QString callsDir() const { return path(QStringLiteral("calls")); }

    // A stand-in yt-dlp, with the other three tools beside it so that the engine takes it.
    // body is shell run with $url set to the last argument; every run leaves its arguments
    // (NUL-separated) and its process id in the calls folder, in the order the runs began.
    void installStandIn(const QByteArray &body)
    {
        // The folder must exist before the first run, as the script writes to it without creating
        // it.
        QDir().mkpath(callsDir());
        const QByteArray calls = callsDir().toUtf8();
        // The name of a record starts with the time in nanoseconds and ends with the process id,
        // so sorting by name gives the order of the starts. The arguments go to a .tmp file that
        // is renamed last, after the id is written. Whoever sees an .args file therefore finds
        // complete arguments and an id beside it.
        installStandInYtdlp("#!/bin/sh\n"
                            "for url; do :; done\n"
                            "call='"
                            + calls
                            + "'/$(date +%s%N)-$$\n"
                              "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$call.tmp\"\n"
                              "echo $$ > \"$call.pid\"\n"
                              "mv \"$call.tmp\" \"$call.args\"\n"
                              "trap 'touch \"$call.end\"' EXIT\n"
                            + body);
        // Makes sure that the engine picks the script and not an installed yt-dlp. A failure here
        // leaves only this helper; the test that called it goes on.
        ASSERT_EQ(Engine::ytdlp(), binDir() + QStringLiteral("/yt-dlp"));
    }

    QList<Call> calls() const
    {
        QList<Call> found;
        const QDir dir(callsDir());
        for (const QString &name :
             dir.entryList({QStringLiteral("*.args")}, QDir::Files, QDir::Name)) {
            // Cuts the five characters of ".args" off the name, which leaves the stem that the
            // .pid and .end files share.
            const QString base = dir.filePath(name.chopped(5));
            Call call;
            const QList<QByteArray> pieces = readFile(dir.filePath(name)).split('\0');
            // Each argument ends with a NUL, so the split leaves one empty piece at the end, and
            // the loop stops before it. "-J", NUL, "x", NUL splits into three pieces and gives two
            // arguments. Arguments that are empty themselves are kept.
            for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
                call.arguments.append(QString::fromUtf8(pieces[i]));
            call.pid = readFile(base + QStringLiteral(".pid")).trimmed().toLongLong();
            call.ended = QFile::exists(base + QStringLiteral(".end"));
            found.append(call);
        }
        return found;
    }

    // Waits until every recorded run has ended and been reaped, then lets its result reach
    // the main thread.
    void waitForAllRunsToEnd()
    {
        // With no record at all the condition holds at once, so callers first make sure that a run
        // has begun.
        ASSERT_TRUE(waitUntil([&] {
            const auto all = calls();
            return std::all_of(all.cbegin(), all.cend(),
                               [](const Call &c) { return c.pid > 0 && processGone(c.pid); });
        }));
        // Keeps handling events for a while, so that a result which should have been dropped gets
        // its chance to show up wrongly.
        QTest::qWait(300);
    }

    // An outcome is needed as well as the end of the analysis. A field that was never analysed, or
    // whose analysis was cancelled, is idle but not settled.
    static bool settled(const Store &store)
    {
        return !store.linkIntake().analyzing()
               && (store.linkIntake().analysis() || store.linkIntake().analyzeError());
    }
};

// With the real yt-dlp.

TEST_F(LinkAnalysisTest, ReadsASingleServedVideo)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray video = Media::video();
    if (video.isEmpty())
        GTEST_SKIP() << "ffmpeg can't make the test video here";
    TestServer server;
    server.serve(QStringLiteral("/sunset-walk.mp4"), video, "video/mp4");
    auto store = makeStore();

    store->linkIntake().setLink(server.url(QStringLiteral("/sunset-walk.mp4")));
    // True at once, although yt-dlp is not started until the wait after the last change is over.
    EXPECT_TRUE(store->linkIntake().analyzing());
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    ASSERT_TRUE(store->linkIntake().analysis())
        << store->linkIntake().analyzeError().value_or(QString()).toStdString();
    // A bare video file carries no page title, so yt-dlp makes one from the file name without its
    // extension.
    EXPECT_EQ(store->linkIntake().analysis()->title, QStringLiteral("sunset-walk"));
    EXPECT_FALSE(store->linkIntake().analysis()->isPlaylist);
    EXPECT_EQ(store->linkIntake().analysis()->count, 1);
    EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
    // yt-dlp may ask for the same file more than once, so only a lower bound is checked.
    EXPECT_GE(server.count(QStringLiteral("/sunset-walk.mp4")), 1);
}

TEST_F(LinkAnalysisTest, ReadsAPageOfSeveralVideosAsAPlaylist)
{
    REQUIRE_SYSTEM_YTDLP();
    const QByteArray video = Media::video();
    if (video.isEmpty())
        GTEST_SKIP() << "ffmpeg can't make the test video here";
    TestServer server;
    for (const char *name : {"/one.mp4", "/two.mp4", "/three.mp4"})
        server.serve(QLatin1String(name), video, "video/mp4");
    // The three src values are relative, so they resolve to the paths served just above.
    server.serve(QStringLiteral("/clips.html"),
                 "<html><head><title>Three clips</title></head><body>"
                 "<video src=\"one.mp4\"></video><video src=\"two.mp4\"></video>"
                 "<video src=\"three.mp4\"></video></body></html>",
                 "text/html; charset=utf-8");
    auto store = makeStore();

    store->linkIntake().setLink(server.url(QStringLiteral("/clips.html")));
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    ASSERT_TRUE(store->linkIntake().analysis())
        << store->linkIntake().analyzeError().value_or(QString()).toStdString();
    EXPECT_EQ(store->linkIntake().analysis()->title, QStringLiteral("Three clips"));
    EXPECT_TRUE(store->linkIntake().analysis()->isPlaylist);
    EXPECT_EQ(store->linkIntake().analysis()->count, 3);
    // The entries of a playlist are only listed and not looked up one by one, so there are no
    // heights and no length to show.
    EXPECT_TRUE(store->linkIntake().analysis()->heights.isEmpty());
    EXPECT_EQ(store->linkIntake().analysis()->duration, std::nullopt);
}

TEST_F(LinkAnalysisTest, ALinkAnswering404ShowsTheCleanedErrorLine)
{
    REQUIRE_SYSTEM_YTDLP();
    TestServer server;
    server.fail(QStringLiteral("/gone.mp4"), 404);
    auto store = makeStore();

    store->linkIntake().setLink(server.url(QStringLiteral("/gone.mp4")));
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
    // yt-dlp says: ERROR: [generic] None: Unable to download webpage: HTTP Error 404: Not Found
    // (caused by …); please report this issue on …
    EXPECT_EQ(store->linkIntake().analyzeError(),
              QStringLiteral("Unable to download webpage: HTTP Error 404: Not Found "
                             "(caused by <HTTPError 404: 'Not Found'>)"));
}

// The wait and the cancellation, timed with the stand-in.

TEST_F(LinkAnalysisTest, TypingStartsOneRunAfterHalfASecondOfStillness)
{
    installStandIn(timedAnswers);
    auto store = makeStore();
    const QString link = QStringLiteral("http://127.0.0.1:9/videos/typed-by-hand");

    // Restarted after each change, so in the end it measures from the last one.
    QElapsedTimer still;
    // The link has 39 characters, so typing it takes about 780 ms. That is longer than the wait
    // itself, so a wait that wasn't restarted by each change could run out in the middle and leave
    // a record.
    for (qsizetype length = 1; length <= link.size(); ++length) {
        QTest::qWait(20);
        store->linkIntake().setLink(link.left(length));
        still.start();
    }
    EXPECT_TRUE(store->linkIntake().analyzing());
    EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
    EXPECT_TRUE(calls().isEmpty()) << "a run began while typing";

    ASSERT_TRUE(waitUntil([&] { return !calls().isEmpty(); }));
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(still.elapsed(), 475);
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    ASSERT_TRUE(store->linkIntake().analysis());
    EXPECT_EQ(store->linkIntake().analysis()->title, QStringLiteral("typed-by-hand"));
    EXPECT_EQ(store->linkIntake().analysis()->heights, QList<int>{720});
    const auto all = calls();
    ASSERT_EQ(all.size(), 1);
    // The run got the complete link and none of the shorter texts on the way to it.
    EXPECT_EQ(all[0].arguments, analysisArguments(link, false));
}

TEST_F(LinkAnalysisTest, OnlyTheNewestLinkShowsItsResult)
{
    installStandIn(timedAnswers);
    // The first run takes 0.8 s. The second link starts its own after the half-second wait, so
    // "second" answers before the first is done, while "long-nap-second" sleeps 1.6 s more and is
    // still running then. The script tests for long-nap before nap, because the shorter pattern
    // would match both.
    const struct {
        const char *name;
        const char *first;
        const char *second;
    } cases[] = {
        {"the first ends after the second", "nap-first", "second"},
        {"the first ends while the second runs", "nap-first", "long-nap-second"},
        {"the first fails after the second", "nap-fail-first", "second"},
        {"the first fails while the second runs", "nap-fail-first", "long-nap-second"},
    };
    for (const auto &[name, first, second] : cases) {
        SCOPED_TRACE(name);
        QDir(callsDir()).removeRecursively();
        QDir().mkpath(callsDir());
        auto store = makeStore();
        store->linkIntake().setLink(QStringLiteral("http://127.0.0.1:9/") + QLatin1String(first));
        // The first run must really have begun. Otherwise the second link would only restart the
        // wait, and there would be no outdated result to drop.
        ASSERT_TRUE(waitUntil([&] { return calls().size() == 1; }));

        // Made after the first run began, so the spies count only what follows the change of link.
        QSignalSpy analyses(&store->linkIntake(), &LinkIntake::analysisChanged);
        QSignalSpy errors(&store->linkIntake(), &LinkIntake::analyzeErrorChanged);
        store->linkIntake().setLink(QStringLiteral("http://127.0.0.1:9/") + QLatin1String(second));
        ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
        // The second result is shown already, but the first run may still be going. Its late
        // answer has to arrive before the counts are checked.
        waitForAllRunsToEnd();

        ASSERT_EQ(calls().size(), 2);
        EXPECT_TRUE(calls()[0].ended);
        ASSERT_TRUE(store->linkIntake().analysis());
        EXPECT_EQ(store->linkIntake().analysis()->title, QLatin1String(second));
        EXPECT_EQ(analyses.count(), 1) << "only the newest result is shown, once";
        EXPECT_EQ(errors.count(), 0);
        EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
        EXPECT_FALSE(store->linkIntake().analyzing());
    }
}

TEST_F(LinkAnalysisTest, ACancelledRunNeverWritesAField)
{
    installStandIn(timedAnswers);
    // The two arrays go together by index: the text names what the replacement at the same place
    // does.
    const char *ways[] = {"the link is emptied", "the link stops being a link"};
    const QString replacements[] = {QString(), QStringLiteral("not a link")};
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(ways[way]);
        for (const char *link : {"nap-success", "nap-fail"}) {
            SCOPED_TRACE(link);
            QDir(callsDir()).removeRecursively();
            QDir().mkpath(callsDir());
            auto store = makeStore();
            store->linkIntake().setLink(QStringLiteral("http://127.0.0.1:9/")
                                        + QLatin1String(link));
            ASSERT_TRUE(waitUntil([&] { return calls().size() == 1; }));

            QSignalSpy analyses(&store->linkIntake(), &LinkIntake::analysisChanged);
            QSignalSpy errors(&store->linkIntake(), &LinkIntake::analyzeErrorChanged);
            store->linkIntake().setLink(replacements[way]);
            EXPECT_FALSE(store->linkIntake().analyzing());
            // Created after the change of link, because that change itself switches analyzing off
            // and would be counted.
            QSignalSpy analyzing(&store->linkIntake(), &LinkIntake::analyzingChanged);
            waitForAllRunsToEnd();

            EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
            EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
            EXPECT_FALSE(store->linkIntake().analyzing());
            // No signal of the three kinds may come once the link was replaced, whether the
            // abandoned run succeeded or failed.
            EXPECT_EQ(analyses.count() + errors.count() + analyzing.count(), 0);
        }
    }
}

TEST_F(LinkAnalysisTest, AChangeRightAfterAnImmediateAnalysisStartsNothing)
{
    installStandIn(timedAnswers);
    auto store = makeStore();
    store->linkIntake().setLink(QStringLiteral("http://127.0.0.1:9/clip"));
    // Even without a delay the run doesn't begin inside this call, so the change on the next line
    // still comes in time to stop it.
    store->linkIntake().analyze(0); // as the whole-playlist switch does
    store->linkIntake().setLink(QString());
    // Longer than the half-second wait, so a run started by either call would have left a record
    // by now.
    QTest::qWait(800);
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_FALSE(store->linkIntake().analyzing());
}

TEST_F(LinkAnalysisTest, TheSameTextTwiceStartsNothing)
{
    installStandIn(timedAnswers);
    auto store = makeStore();
    const QString link = QStringLiteral("http://127.0.0.1:9/clip");
    store->linkIntake().setLink(link);
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    ASSERT_TRUE(store->linkIntake().analysis());

    QSignalSpy links(&store->linkIntake(), &LinkIntake::linkChanged);
    QSignalSpy analyses(&store->linkIntake(), &LinkIntake::analysisChanged);
    QSignalSpy analyzing(&store->linkIntake(), &LinkIntake::analyzingChanged);
    store->linkIntake().setLink(link);
    EXPECT_TRUE(store->linkIntake().analysis())
        << "the same text must not start the analysis again";
    EXPECT_FALSE(store->linkIntake().analyzing());
    QTest::qWait(800);
    EXPECT_EQ(calls().size(), 1);
    // Not even linkChanged is sent, so views that listen to it do nothing either.
    EXPECT_EQ(links.count() + analyses.count() + analyzing.count(), 0);
}

// What the link says, and what yt-dlp is asked.

TEST_F(LinkAnalysisTest, TheWholePlaylistRuleAndTheArguments)
{
    installStandIn(timedAnswers);
    // The setting turns on for a link that contains "list=" and no "v=", in lower case.
    // "?list=PL1&V=2" is therefore a whole playlist, while "watch?list=PL123&v=abc" is one video,
    // whichever of the two comes first. An empty browser means that none is set.
    const struct {
        const char *text;
        bool wholePlaylist;
        const char *browser;
    } cases[] = {
        {"https://www.youtube.com/playlist?list=PL123", true, ""},
        {"https://www.youtube.com/watch?v=abc&list=PL123", false, ""},
        {"https://www.youtube.com/watch?list=PL123&v=abc", false, ""},
        {"https://example.com/clip.mp4", false, ""},
        {"https://example.com/LIST=PL123", false, ""},   // the test is case-sensitive
        {"https://example.com/?list=PL1&V=2", true, ""}, // so is the one for v=
        {"  \n https://example.com/?list=PL1\t\n", true, ""},
        {"HTTP://EXAMPLE.COM/CLIP", false, ""},
        {"https://www.youtube.com/playlist?list=PL123", true, "firefox"},
        {"https://example.com/clip.mp4", false, "chromium"},
    };
    for (const auto &[text, wholePlaylist, browser] : cases) {
        SCOPED_TRACE(text);
        SCOPED_TRACE(browser);
        QDir(callsDir()).removeRecursively();
        QDir().mkpath(callsDir());
        // Without a browser the key is removed, not set to an empty text, and then no cookie
        // arguments are expected.
        if (*browser)
            preferences->setString(Preferences::Key::browser, QLatin1String(browser));
        else
            preferences->remove(Preferences::Key::browser);
        auto store = makeStore();
        // Starting from the opposite value shows that setLink decides the setting both ways, and
        // that a matching default isn't mistaken for it.
        store->linkIntake().setWholePlaylist(
            !wholePlaylist); // the user's earlier choice is overwritten
        store->linkIntake().setLink(QString::fromUtf8(text));
        EXPECT_EQ(store->linkIntake().wholePlaylist(), wholePlaylist);
        ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
        const auto all = calls();
        ASSERT_EQ(all.size(), 1);
        const QStringList cookies =
            *browser ? QStringList{QStringLiteral("--cookies-from-browser"), QLatin1String(browser)}
                     : QStringList{};
        // Only the blanks around the link are removed. Capitals in the scheme and host reach
        // yt-dlp as typed.
        EXPECT_EQ(all[0].arguments,
                  analysisArguments(QString::fromUtf8(text).trimmed(), wholePlaylist, cookies));
    }
}

TEST_F(LinkAnalysisTest, TheSwitchAnalysesAgainWithItsSetting)
{
    installStandIn(timedAnswers);
    auto store = makeStore();
    // Because of v= the link starts out as a single video, so switching to the whole playlist is a
    // real change.
    const QString link = QStringLiteral("https://example.com/watch?v=abc&list=PL1");
    store->linkIntake().setLink(link);
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    store->linkIntake().setWholePlaylist(true);
    store->linkIntake().analyze(0);
    // The old result is cleared as soon as the new analysis is asked for, so it can't be taken for
    // the answer to the new setting.
    EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
    EXPECT_TRUE(store->linkIntake().analyzing());
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    const auto all = calls();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].arguments, analysisArguments(link, false));
    EXPECT_EQ(all[1].arguments, analysisArguments(link, true));
}

TEST_F(LinkAnalysisTest, TextThatIsNotALinkStaysIdle)
{
    installStandIn(timedAnswers);
    auto store = makeStore();
    // Starts from a link with a result, so the loop can show that the first text which isn't a
    // link clears it.
    store->linkIntake().setLink(QStringLiteral("https://example.com/clip"));
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    ASSERT_TRUE(store->linkIntake().analysis());

    // Near misses of an http or https address: another scheme, no scheme, a missing colon or
    // slash, no host, and a space within the host. "http" further inside the text doesn't count.
    for (const char *text :
         {"ftp://example.com/clip.mp4", "example.com", "www.youtube.com/watch?v=1", "   ", "",
          "htp://example.com", "\t ftp://http.example.com", "https//www.youtube.com/watch?v=1",
          "http://", "https:/example.com/clip", "httpx://example.com", "http://exa mple.com"}) {
        SCOPED_TRACE(text);
        store->linkIntake().setLink(QString::fromUtf8(text));
        EXPECT_FALSE(store->linkIntake().analyzing());
        EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
        EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
        EXPECT_FALSE(store->linkIntake().linkIsValid());
    }
    QTest::qWait(800);
    // The one record belongs to the valid link at the start.
    EXPECT_EQ(calls().size(), 1);
    EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
}

TEST_F(LinkAnalysisTest, WithoutYtdlpTheAnalysisStaysIdle)
{
    hideSystemTools();
    ASSERT_EQ(Engine::ytdlp(), std::nullopt);
    auto store = makeStore();
    store->linkIntake().setLink(QStringLiteral("https://example.com/clip"));
    // The link itself is fine. A missing yt-dlp is no fault of the link, so no error is shown and
    // nothing appears to be running.
    EXPECT_TRUE(store->linkIntake().linkIsValid());
    EXPECT_FALSE(store->linkIntake().analyzing());
    QTest::qWait(700);
    EXPECT_FALSE(store->linkIntake().analyzing());
    EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
    EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
}

TEST_F(LinkAnalysisTest, ALinkEmptiesTheChosenFilesButEmptyingItDoesNot)
{
    hideSystemTools();
    auto store = makeStore();
    // Neither file exists. That doesn't matter here, since setFiles takes the list as given, where
    // addFiles would refuse it.
    const QList<QUrl> files{QUrl::fromLocalFile(path(QStringLiteral("a.mp4"))),
                            QUrl::fromLocalFile(path(QStringLiteral("b.mp3")))};
    QSignalSpy filesChanged(&store->fileIntake(), &FileIntake::filesChanged);

    store->fileIntake().setFiles(files);
    store->linkIntake().setLink(QStringLiteral("h"));
    EXPECT_TRUE(store->fileIntake().files().isEmpty()) << "even text that is not yet a link";

    store->fileIntake().setFiles(files);
    store->linkIntake().setLink(QString());
    EXPECT_EQ(store->fileIntake().files(), files);
    store->linkIntake().setLink(QString()); // the same text: nothing at all
    EXPECT_EQ(store->fileIntake().files(), files);
    // The three changes are the first choice, its emptying by "h" and the second choice. Neither
    // of the two calls that set an empty link adds one.
    EXPECT_EQ(filesChanged.count(), 3);
}

// Bad answers and awkward links.

TEST_F(LinkAnalysisTest, BadAnswersGiveAMessageOrAResult)
{
    // tr turns 30,000,000 zero bytes into the letter a, which makes one very long description. The
    // formats come after it, so the output has to be read to its end to parse.
    const QByteArray bigValid = R"sh(
printf '{"title":"big","description":"'
head -c 30000000 /dev/zero | tr '\0' 'a'
printf '","formats":[{"vcodec":"avc1","height":360,"width":640}]}'
)sh";
    // Each case sets either title or error and leaves the other null. An exit status of failure
    // outweighs good JSON, and values of the wrong type are passed over, so a title of 7 becomes
    // "Untitled". 30,000,000 bytes are still read, while 70,000,000 are refused by size.
    const struct {
        const char *name;
        QByteArray body;
        const char *title;
        const char *error;
    } cases[] = {
        {"an extractor error", "echo 'ERROR: [site] abc: Video unavailable' >&2; exit 1", nullptr,
         "Video unavailable"},
        {"a sign-in error",
         "echo 'ERROR: [site] abc-123: Sign in to confirm your age. Use --cookies for the "
         "authentication.' >&2; exit 1",
         nullptr, "Sign in to confirm your age. Try Settings → Sign-in."},
        {"status 0 and no output", "exit 0", nullptr, "Couldn't read that link."},
        {"a failure without an error line", "exit 3", nullptr, "Couldn't read that link."},
        {"an error line that cleans to nothing", "echo 'ERROR: ' >&2; exit 1", nullptr,
         "Couldn't read that link."},
        {"not JSON", "echo 'Hello, world'", nullptr, "Couldn't read that link."},
        {"not JSON, with a line on standard error", "echo '<html>'; echo 'stray note' >&2", nullptr,
         "stray note"},
        {"a JSON list", "echo '[{\"title\":\"x\"}]'", nullptr, "Couldn't read that link."},
        {"a JSON text", "echo '\"x\"'", nullptr, "Couldn't read that link."},
        {"a good answer and a failure status",
         "echo '{\"title\":\"x\"}'; echo 'ERROR: [site] abc: Private video' >&2; exit 1", nullptr,
         "Private video"},
        {"an object of the wrong shape",
         R"(echo '{"title":7,"_type":["playlist"],"formats":{"a":1},"duration":"long"}')",
         "Untitled", nullptr},
        {"a playlist of the wrong shape",
         R"(echo '{"_type":"playlist","entries":"many","thumbnails":7,"playlist_count":"3"}')",
         "Untitled", nullptr},
        {"tens of megabytes of JSON", bigValid, "big", nullptr},
        {"tens of megabytes of garbage", "head -c 30000000 /dev/zero | tr '\\0' '{'", nullptr,
         "Couldn't read that link."},
        {"more JSON than any link's description", "head -c 70000000 /dev/zero | tr '\\0' ' '",
         nullptr, "That link's description is too large to read."},
        {"tens of megabytes on standard error",
         "head -c 30000000 /dev/zero | tr '\\0' 'e' >&2; echo >&2; echo 'ERROR: last words' >&2; "
         "exit 1",
         nullptr, "last words"},
    };
    auto store = makeStore();
    // Numbers the links, because setting the same text twice would start nothing and the loop
    // would look at the previous outcome.
    int round = 0;
    for (const auto &[name, body, title, error] : cases) {
        SCOPED_TRACE(name);
        // Overwrites the script for each case while the store stays the same, so each analysis has
        // to pick up the new one.
        installStandIn(body);
        // A different link each time, analysed at once.
        store->linkIntake().setLink(QStringLiteral("https://example.com/case-%1").arg(++round));
        store->linkIntake().analyze(0);
        // The large outputs have to be produced, piped and parsed, so the wait may last up to a
        // minute.
        ASSERT_TRUE(waitUntil([&] { return settled(*store); }, 60000));
        if (title) {
            ASSERT_TRUE(store->linkIntake().analysis());
            EXPECT_EQ(store->linkIntake().analysis()->title, QString::fromUtf8(title));
            EXPECT_EQ(store->linkIntake().analyzeError(), std::nullopt);
        } else {
            EXPECT_EQ(store->linkIntake().analysis(), std::nullopt);
            EXPECT_EQ(store->linkIntake().analyzeError(), QString::fromUtf8(error));
        }
    }
}

TEST_F(LinkAnalysisTest, ALongAwkwardLinkIsOneArgumentAndNeverReachesAShell)
{
    installStandIn("printf '{\"title\":\"ok\"}'");
    const QString marker = path(QStringLiteral("shell-ran"));
    QString link = QStringLiteral("https://example.com/watch?q=");
    // arg() fills in every %1, the lowest marker in the text, and leaves %20 alone, although that
    // reads as a marker too. The text mixes quotes, command substitutions, redirections, globs,
    // variables, an option that looks like yt-dlp's own and letters outside ASCII.
    const QString awkward = QStringLiteral(" a b\t'q' \"dq\" $(touch %1) `touch %1` ; touch %1 | "
                                           "& > %1.out < /dev/null * ? [x] \\ $HOME ${PATH} "
                                           "-J --exec 'touch %1' é 日本語 🎬 %20 ")
                                .arg(marker);
    while (link.size() < 6000)
        link += awkward;
    // The repeated text ends with a blank, which would be trimmed off the link. A plain ending
    // lets the whole link be compared unchanged.
    link += QStringLiteral("end");
    ASSERT_GT(link.size(), 6000);

    auto store = makeStore();
    store->linkIntake().setLink(link);
    store->linkIntake().analyze(0);
    ASSERT_TRUE(waitUntil([&] { return settled(*store); }));
    ASSERT_TRUE(store->linkIntake().analysis())
        << store->linkIntake().analyzeError().value_or(QString()).toStdString();
    const auto all = calls();
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].arguments, analysisArguments(link, false));
    // The marker would exist if a shell had run one of the touch commands, and the .out file if it
    // had followed the redirection.
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_FALSE(QFile::exists(marker + QStringLiteral(".out")));
}

TEST_F(LinkAnalysisTest, AStretchIsReadAgainstTheVideosLength)
{
    // The real yt-dlp tells no length for the suite's served files.
    installStandIn("printf '{\"title\":\"Concert\",\"duration\":250.7}'");
    auto store = makeStore();
    LinkIntake &field = store->linkIntake();
    field.setLink(QStringLiteral("https://example.com/watch?v=1"));
    field.setTrimming(true);
    field.setTrimStart(QStringLiteral("5:00"));
    // 5:00 is 300 seconds, and it is accepted as long as there is no length to hold it against.
    EXPECT_EQ(field.trim(), (Trim{300, std::nullopt, std::nullopt}))
        << "before the look-up the length is not known";
    ASSERT_TRUE(waitUntil([&] { return field.analysis().has_value(); }));
    // The length of 250.7 seconds is now known and the start at 300 lies beyond it. The message
    // shows 4:10, which is 250 seconds with the fraction dropped. The field wasn't set again, so
    // trim() judges the same text anew once the length arrives.
    EXPECT_EQ(field.trim().problem,
              QStringLiteral("The start is past the end of the file (4:10)."));
    field.setTrimStart(QStringLiteral("4:00"));
    // 4:00 is 240 seconds, less than 250.7, so the problem is gone.
    EXPECT_EQ(field.trim(), (Trim{240, std::nullopt, std::nullopt}));
}
