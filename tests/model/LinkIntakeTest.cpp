/*
 * Exercises the ways an address can reach the application: parsed on its own by LinkIntake::read,
 * handed to Store::handleOpen, or picked up from the clipboard by checkClipboard. Except for the
 * pure parsing cases, a test builds a Store, drives it, and then looks at the link field, the file
 * selection and the download list. The clipboard, clock and preferences belong to the fixture, so
 * a test changes them first and then makes the call that reacts to them. Several tests keep one
 * store over many steps, and there each result depends on the steps before it.
 */
#include "Fixtures.h"

#include "model/LinkIntake.h"

#include <QSignalSpy>
#include <QUrl>

namespace {

class LinkIntakeTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        hideSystemTools(); // a started download fails at once instead of running
    }
};

QString encoded(const QString &link)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(link));
}

TEST_F(LinkIntakeTest, OpenedAddressesGiveTheirLinkAndStartWish)
{
    // The link has "&" items of its own. If it went in unescaped, "list" and "t" would be read as
    // items of the nubito address and the link would come back cut short.
    const QString video =
        QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1&t=5");
    const QString prefix = QStringLiteral("nubito://download?url=") + encoded(video);
    // A start wish needs a link and a first "start" item whose value is exactly "1"; "true", "0"
    // and a bare "start" don't count. In a link that follows the scheme directly, "start=1" is the
    // wish and still stays part of the link.
    const struct {
        const char *name;
        QString address;
        std::optional<QString> link;
        bool start;
    } cases[] = {
        {"bookmarklet", prefix, video, false},
        {"start", prefix + QStringLiteral("&start=1"), video, true},
        {"start first", QStringLiteral("nubito://download?start=1&url=") + encoded(video), video,
         true},
        {"start=true", prefix + QStringLiteral("&start=true"), video, false},
        {"start=0", prefix + QStringLiteral("&start=0"), video, false},
        {"start without value", prefix + QStringLiteral("&start"), video, false},
        {"only the first start counts", prefix + QStringLiteral("&start=0&start=1"), video, false},
        {"two url items", prefix + QStringLiteral("&url=https%3A%2F%2Fexample.com%2Fsecond"), video,
         false},
        {"plus stays a plus", QStringLiteral("nubito://download?url=https://a.example/x+y%20z"),
         QStringLiteral("https://a.example/x+y z"), false},
        {"link after the scheme", QStringLiteral("nubito://https://youtu.be/dQw4w9WgXcQ"),
         QStringLiteral("https://youtu.be/dQw4w9WgXcQ"), false},
        {"link after the scheme with a query",
         QStringLiteral("nubito://https://www.youtube.com/watch?v=a&start=1"),
         QStringLiteral("https://www.youtube.com/watch?v=a&start=1"), true},
        {"no query", QStringLiteral("nubito://download"), std::nullopt, false},
        {"start without a link", QStringLiteral("nubito://download?start=1"), std::nullopt, false},
        {"empty url item", QStringLiteral("nubito://download?url=&start=1"), std::nullopt, false},
        {"upper-case http after the scheme", QStringLiteral("nubito://HTTPS://youtu.be/a"),
         std::nullopt, false},
        {"a web address", QStringLiteral("https://www.youtube.com/watch?v=a&start=1"),
         QStringLiteral("https://www.youtube.com/watch?v=a&start=1"), false},
        {"a web address naming a url", QStringLiteral("http://example.com/?url=https%3A%2F%2Fb"),
         QStringLiteral("http://example.com/?url=https%3A%2F%2Fb"), false},
        {"malformed", QStringLiteral("nubito://[::1/?url=https://x.example"), std::nullopt, false},
    };
    for (const auto &[name, address, link, start] : cases) {
        const LinkIntake::OpenRequest request = LinkIntake::read(address);
        // Both sides are optionals, so a row that expects no link fails if read returns an empty
        // string instead of std::nullopt.
        EXPECT_EQ(request.link, link) << name;
        EXPECT_EQ(request.start, start) << name;
    }
}

TEST_F(LinkIntakeTest, HandleOpenFillsTheLinkFieldAndComesToTheFront)
{
    auto store = makeStore();
    // The spy has to exist before the first open. It is not cleared between the steps, so the
    // counts below add up: one activation for each open.
    QSignalSpy activated(store.get(), &Store::activationRequested);
    const QString video = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");

    store->handleOpen(QStringLiteral("nubito://download?url=") + encoded(video));
    EXPECT_EQ(store->linkIntake().link(), video);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_TRUE(store->list().items().isEmpty());

    // Without a link: only activation; the field keeps what it had.
    store->handleOpen(QStringLiteral("nubito://download"));
    EXPECT_EQ(activated.count(), 2);
    EXPECT_EQ(store->linkIntake().link(), video);

    // A plain web address is the link as it is, even one whose own query names a url.
    const QString page =
        QStringLiteral("https://example.com/go?url=https%3A%2F%2Fa.example&start=1");
    store->handleOpen(page);
    EXPECT_EQ(store->linkIntake().link(), page);
    EXPECT_EQ(activated.count(), 3);
    EXPECT_TRUE(store->list().items().isEmpty()) << "a web address never starts a download";
}

TEST_F(LinkIntakeTest, StartDownloadsWithThePreferredPreset)
{
    // The two optionals are the stored preferences, where std::nullopt means that the key is
    // absent. The expected columns show the fallback: 720p without subtitles, also for a stored
    // name that matches no preset.
    const struct {
        const char *name;
        std::optional<QString> quality;
        std::optional<bool> subtitles;
        Quality expected;
        bool expectedSubtitles;
    } cases[] = {
        {"no preference", std::nullopt, std::nullopt, Quality::p720, false},
        {"1080p with subtitles", QStringLiteral("p1080"), true, Quality::p1080, true},
        {"sound", QStringLiteral("mp3"), std::nullopt, Quality::mp3, false},
        {"names no preset", QStringLiteral("p999"), std::nullopt, Quality::p720, false},
    };
    for (const auto &[name, quality, subtitles, expected, expectedSubtitles] : cases) {
        // The preferences outlive one round of the loop. Without these removals the "sound" row
        // would still find the subtitles switched on by the row before it.
        preferences->remove(Preferences::Key::quality);
        preferences->remove(Preferences::Key::subtitles);
        if (quality)
            preferences->setString(Preferences::Key::quality, *quality);
        if (subtitles)
            preferences->setBoolean(Preferences::Key::subtitles, *subtitles);
        auto store = makeStore();
        store->handleOpen(
            QStringLiteral("nubito://download?url=https%3A%2F%2Fyoutu.be%2Fa&start=1"));
        // This has to stop the test on a mismatch, because constFirst below must not be called on
        // an empty list.
        ASSERT_EQ(store->list().items().size(), 1) << name;
        const Item &queued = store->list().items().constFirst();
        EXPECT_EQ(queued.url, QStringLiteral("https://youtu.be/a")) << name;
        EXPECT_EQ(queued.quality, expected) << name;
        EXPECT_EQ(queued.subtitles, expectedSubtitles) << name;
        EXPECT_TRUE(store->linkIntake().link().isEmpty()) << name; // as after pressing Download
        // The save has to be finished before the file is deleted, or a late write could bring it
        // back. The next round's store would then load the old entry and count two items instead
        // of one.
        store->list().waitForSaves();
        QFile::remove(dataDir() + QStringLiteral("/downloads.json"));
    }

    // A link that the download's own checks refuse queues nothing.
    auto store = makeStore();
    store->handleOpen(QStringLiteral("nubito://download?url=ftp%3A%2F%2Fexample.com&start=1"));
    // The refused link stays in the field, while an accepted one leaves the field empty as checked
    // in the loop above.
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("ftp://example.com"));
    EXPECT_TRUE(store->list().items().isEmpty());
}

TEST_F(LinkIntakeTest, AFileAddressJoinsTheFileSelection)
{
    QList<QUrl> files;
    for (const char *name : {"one.m4a", "two.m4a", "three.m4a"}) {
        const QString file = path(QString::fromLatin1(name));
        writeFile(file, Media::audio());
        files.append(QUrl::fromLocalFile(file));
    }
    // The clock counts in seconds. The second delivery comes 1 second after the first and joins
    // it; the third comes 2 seconds after the second, beyond the 1.5 second limit, and so replaces
    // the selection.
    clockValue = 1000;
    auto store = makeStore();
    QSignalSpy activated(store.get(), &Store::activationRequested);

    store->handleOpen(files[0].toString());
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{files[0]});
    clockValue = 1001; // within 1.5 seconds: one selection in two deliveries
    store->handleOpen(files[1].toString());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{files[0], files[1]}));
    clockValue = 1003;
    store->handleOpen(files[2].toString());
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{files[2]});

    EXPECT_TRUE(store->linkIntake().link().isEmpty());
    EXPECT_EQ(activated.count(), 3); // every delivery taken in brings the window forward
}

TEST_F(LinkIntakeTest, TheClipboardWatchTakesNewYouTubeLinksOnly)
{
    // Set before the store is made, so that this link counts as already present at launch and the
    // first step can expect it to be ignored.
    clipboard.content = QStringLiteral("https://youtu.be/atLaunch");
    auto store = makeStore();

    // (what is copied, what the link field holds before the check, what it holds after)
    const struct {
        const char *name;
        QString copied;
        QString before;
        QString after;
    } steps[] = {
        {"on the clipboard at launch", QStringLiteral("https://youtu.be/atLaunch"), {}, {}},
        {"a new YouTube link",
         QStringLiteral("https://www.youtube.com/watch?v=a"),
         {},
         QStringLiteral("https://www.youtube.com/watch?v=a")},
        {"nothing new, field emptied", QStringLiteral("https://www.youtube.com/watch?v=a"), {}, {}},
        {"the field holds another link", QStringLiteral("https://youtu.be/b"),
         QStringLiteral("https://example.com/mine"), QStringLiteral("https://example.com/mine")},
        {"that copy is not taken later", QStringLiteral("https://youtu.be/b"), {}, {}},
        {"capitals kept",
         QStringLiteral("HTTPS://YOUTU.BE/ABCDEF"),
         {},
         QStringLiteral("HTTPS://YOUTU.BE/ABCDEF")},
        {"white space stripped",
         QStringLiteral("\n  https://youtu.be/c\t\r\n"),
         {},
         QStringLiteral("https://youtu.be/c")},
        {"another site", QStringLiteral("https://vimeo.com/123"), {}, {}},
        {"domain without a path", QStringLiteral("https://youtube.com"), {}, {}},
        {"not a web address", QStringLiteral("see youtube.com/watch?v=z"), {}, {}},
    };
    // The steps share one store and their order matters. The third row repeats the second row's
    // copy and the fifth repeats the fourth's, to show that a copy is considered once, even when
    // the field was occupied at the time and the link was not taken.
    for (const auto &[name, copied, before, after] : steps) {
        // Puts the field into its starting state, which also wipes what the previous step left
        // there.
        store->linkIntake().setLink(before);
        clipboard.content = copied;
        store->linkIntake().checkClipboard();
        EXPECT_EQ(store->linkIntake().link(), after) << name;
    }
}

// What the clipboard holds when Nubito starts is not taken, also where it can be read only
// once the window has the focus (Wayland), and with white space around it.
TEST_F(LinkIntakeTest, TheClipboardAtStartIsNotTakenWhenItCanBeReadOnlyLater)
{
    // Both rounds must end alike: in the first the clipboard can be read at launch, in the second
    // only from the second check on.
    for (const bool readableAtStart : {true, false}) {
        clipboard.content = QString();
        clipboard.isReadable = readableAtStart;
        auto empty = makeStore();
        empty->linkIntake().checkClipboard();
        clipboard.isReadable = true;
        empty->linkIntake().checkClipboard(); // an empty clipboard at start
        // The empty clipboard has been noted as the starting content by now, so this first copy
        // counts as new and is taken.
        clipboard.content = QStringLiteral("https://youtu.be/first");
        empty->linkIntake().checkClipboard();
        EXPECT_EQ(empty->linkIntake().link(), QStringLiteral("https://youtu.be/first"))
            << readableAtStart;

        // The line break at the end checks that launch content is recognised although the link
        // field would receive it stripped.
        clipboard.content = QStringLiteral("https://youtu.be/atLaunch\n");
        clipboard.isReadable = readableAtStart;
        auto store = makeStore();
        store->linkIntake().checkClipboard(); // the window's first show, not yet focused
        clipboard.isReadable = true;
        store->linkIntake().checkClipboard(); // it gets the focus
        EXPECT_TRUE(store->linkIntake().link().isEmpty()) << readableAtStart;

        clipboard.content = QStringLiteral("https://youtu.be/copiedLater");
        store->linkIntake().checkClipboard();
        EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://youtu.be/copiedLater"))
            << readableAtStart;
    }
}

TEST_F(LinkIntakeTest, TheClipboardWatchCanBeSwitchedOff)
{
    auto store = makeStore();
    preferences->setBoolean(Preferences::Key::watchClipboard, false);
    clipboard.content = QStringLiteral("https://youtu.be/off");
    store->linkIntake().checkClipboard();
    EXPECT_TRUE(store->linkIntake().link().isEmpty());
    EXPECT_TRUE(store->linkIntake().lastClipboard().isEmpty()); // not even read

    // A value that is not a boolean counts as on.
    preferences->setString(Preferences::Key::watchClipboard, QStringLiteral("sometimes"));
    // The clipboard has not changed since the check above. Its link is taken now because the check
    // with the watch off left no record of having seen it.
    store->linkIntake().checkClipboard();
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://youtu.be/off"));
}

} // namespace
