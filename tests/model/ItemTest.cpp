/*
 * Checks the table of download qualities, the JSON form of the download list and what an item says
 * about its own files. The quality tests compare fixed tables with the lookups, so a changed label
 * or argument has to be changed here too. The list tests share one item with its optional fields
 * filled in: it is encoded and decoded again, searched for key order, then damaged piece by piece
 * by text replacement. Its values therefore appear a second time as search strings in the
 * rejection cases.
 */
#include "Fixtures.h"

#include "model/Item.h"
#include "model/ListFile.h"

#include <QDir>
#include <QFile>

TEST(Quality, RawValuesRoundTripAndOtherSpellingsAreRejected)
{
    // Walking the full list means a newly added quality is covered at once, and one whose raw
    // value can't be read back fails here.
    for (Quality q : Qualities::allCases())
        EXPECT_EQ(Qualities::fromRaw(Qualities::rawValue(q)), q);
    // Near misses in case, spacing and word order, plus a short label and the empty text: only the
    // exact raw value may match.
    for (const char *text : {"P720", "720p", "", "MP3", "small 720"})
        EXPECT_FALSE(Qualities::fromRaw(QLatin1String(text))) << text;
    // The count is the nine link choices plus the seven file choices listed below, less mp3 and
    // m4a, which are in both: 9 + 7 - 2 = 14.
    EXPECT_EQ(Qualities::allCases().size(), 14);
}

TEST(Quality, LabelsHeightsAndKinds)
{
    // A target height sits in one of two places: p360 has it as height, small720 as shrink with no
    // height. Best and the audio kinds have neither.
    const struct {
        Quality quality;
        const char *label;
        const char *shortLabel;
        std::optional<int> height;
        std::optional<int> shrink;
        bool audio;
    } cases[] = {
        {Quality::best, "MP4 · best available", "Best", std::nullopt, std::nullopt, false},
        {Quality::p2160, "MP4 · 2160p (4K)", "2160p", 2160, std::nullopt, false},
        {Quality::p1440, "MP4 · 1440p", "1440p", 1440, std::nullopt, false},
        {Quality::p360, "MP4 · 360p", "360p", 360, std::nullopt, false},
        {Quality::mp3, "MP3 audio", "MP3", std::nullopt, std::nullopt, true},
        {Quality::original, "Original audio (no re-encode)", "Audio", std::nullopt, std::nullopt,
         true},
        {Quality::small720, "Smaller video · 720p (smallest)", "720p", std::nullopt, 720, false},
        {Quality::flac, "FLAC (lossless, smaller than WAV)", "FLAC", std::nullopt, std::nullopt,
         true},
    };
    for (const auto &c : cases) {
        // The labels contain a middle dot, which is two bytes in UTF-8, so reading them as Latin-1
        // would give a different text.
        EXPECT_EQ(Qualities::label(c.quality), QString::fromUtf8(c.label));
        EXPECT_EQ(Qualities::shortLabel(c.quality), QString::fromUtf8(c.shortLabel));
        EXPECT_EQ(Qualities::height(c.quality), c.height);
        EXPECT_EQ(Qualities::shrinkHeight(c.quality), c.shrink);
        EXPECT_EQ(Qualities::isAudio(c.quality), c.audio);
    }
}

TEST(Quality, ListsAndArguments)
{
    using Q = Quality;
    EXPECT_EQ(Qualities::forLinks(), (QList<Q>{Q::best, Q::p2160, Q::p1440, Q::p1080, Q::p720,
                                               Q::p480, Q::p360, Q::mp3, Q::m4a}));
    EXPECT_EQ(Qualities::forFiles(),
              (QList<Q>{Q::original, Q::mp3, Q::m4a, Q::wav, Q::flac, Q::small1080, Q::small720}));
    // The height goes into the sort text after "res:", and for best the number and its colon are
    // left out. Index 1 in the checks below is the value that follows the first option.
    EXPECT_EQ(
        Qualities::args(Q::p480),
        (QStringList{QStringLiteral("-S"), QStringLiteral("res:480,fps,vcodec:h264,acodec:aac"),
                     QStringLiteral("--merge-output-format"), QStringLiteral("mp4")}));
    EXPECT_EQ(Qualities::args(Q::best)[1], QStringLiteral("res,fps,vcodec:h264,acodec:aac"));
    EXPECT_EQ(Qualities::args(Q::m4a)[1], QStringLiteral("ba[ext=m4a]/ba/b"));
    EXPECT_EQ(Qualities::args(Q::mp3).size(), 9);
    EXPECT_TRUE(Qualities::args(Q::wav).isEmpty());
}

namespace {

// Sets the optional fields so that encoding writes all nineteen keys. The rejection test looks for
// several of these values literally, such as small1080, failed and the two retries.
Item fullItem()
{
    Item item;
    item.url = QStringLiteral("https://example.com/watch?v=1");
    // Quotes, a backslash, a slash and non-ASCII letters put the escaping to the test. The letters
    // must be written as plain UTF-8, since a later case replaces them by their bytes.
    item.title = QStringLiteral("Ünïcode \"quoted\" \\ title / with slash");
    item.thumbnail = QStringLiteral("https://example.com/t.jpg");
    item.quality = Quality::small1080;
    item.subtitles = true;
    item.wholePlaylist = true;
    item.folder = QStringLiteral("/home/u/Downloads");
    item.state = Item::State::failed;
    // A writer that rounds to a few decimals would bring back another number and break the round
    // trip.
    item.progress = 0.4290000000001;
    item.detail = QStringLiteral("42% · 1.20MiB/s");
    item.filePath = QStringLiteral("/home/u/Downloads/a.mp4");
    item.tmpPath = QStringLiteral("a.mp4.part");
    item.retries = 2;
    item.added = 787654321.123456;
    // An explicit false is not the same as unset: it must still be written, while an unset value
    // leaves its key out.
    item.evenLoudness = false;
    item.trimStart = 1.5;
    item.trimEnd = 90.25;
    item.savedFiles = QStringList{QStringLiteral("/a"), QStringLiteral("/b")};
    return item;
}

} // namespace

TEST(DownloadsJson, RoundTripsEveryField)
{
    // The optional fields stay unset here, so the round trip also covers keys that are absent.
    Item bare;
    bare.url = QStringLiteral("u");
    bare.title = QStringLiteral("t");
    const QList<Item> items{fullItem(), bare};
    const auto back = ListFile::decode(ListFile::encode(items));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, items);
}

TEST(DownloadsJson, WritesKeysInOrderCompactWithUpperCaseIds)
{
    // Optional fields without a value leave no key at all, the id given in lower case comes out in
    // upper case, and a progress of zero is written as 0.0 while retries stays a plain 0.
    Item item;
    item.id = QUuid::fromString(QStringLiteral("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b"));
    item.url = QStringLiteral("u");
    item.title = QStringLiteral("t");
    item.folder = QStringLiteral("/f");
    item.added = 100.5;
    EXPECT_EQ(
        ListFile::encode({item}),
        QByteArray(R"([{"id":"6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B","url":"u","title":"t",)"
                   R"("quality":"p720","subtitles":false,"wholePlaylist":false,"folder":"/f",)"
                   R"("state":"queued","progress":0.0,"detail":"Waiting…","retries":0,)"
                   R"("added":100.5}])"));
    const QByteArray full = ListFile::encode({fullItem()});
    const QList<QByteArray> keys{"id",        "url",       "title",         "thumbnail",
                                 "quality",   "subtitles", "wholePlaylist", "folder",
                                 "state",     "progress",  "detail",        "filePath",
                                 "tmpPath",   "retries",   "added",         "evenLoudness",
                                 "trimStart", "trimEnd",   "savedFiles"};
    // Each key must start after the one before it. A missing key is caught too, because indexOf
    // then gives -1, which is never greater than last. The quotes and colon in the search keep
    // ordinary values from matching.
    qsizetype last = -1;
    for (const QByteArray &key : keys) {
        const qsizetype at = full.indexOf(QByteArray('"' + key + "\":"));
        EXPECT_GT(at, last) << key.constData();
        last = at;
    }
    EXPECT_FALSE(full.contains('\n'));
    EXPECT_FALSE(full.contains("null"));
}

TEST(DownloadsJson, ReadsLeniencyTheFormatAllows)
{
    // Key order, unknown keys, nulls for optional keys and a lower-case id are all fine.
    const QByteArray json = R"([{"added":1.0,"retries":1,"detail":"d","progress":1,
        "state":"done","folder":"/f","wholePlaylist":true,"subtitles":false,"quality":"mp3",
        "title":"t","url":"u","id":"6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b","thumbnail":null,
        "savedFiles":null,"somethingNew":{"x":[1,2]}}])";
    // Optional keys may also be missing altogether, as filePath and the trim times are here, and
    // progress may be a whole number.
    const auto items = ListFile::decode(json);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    EXPECT_FALSE(items->first().thumbnail);
    EXPECT_FALSE(items->first().savedFiles);
    EXPECT_EQ(items->first().quality, Quality::mp3);
    EXPECT_EQ(items->first().state, Item::State::done);
}

TEST(DownloadsJson, RejectsTheWholeFileForOneBadObject)
{
    // Takes off the outer brackets, leaving one bare object that can be put into a list again.
    const QByteArray good = ListFile::encode({fullItem()}).mid(1).chopped(1);
    // The damaged object stands between two good ones, so a decoder that skipped it or stopped
    // there would still return items and fail the test.
    const auto with = [&](const QByteArray &from, const QByteArray &to) -> QByteArray {
        QByteArray bad = good;
        bad.replace(from, to);
        // If the searched text is no longer in the JSON, nothing is replaced and the case would
        // test a valid list; this reports it.
        EXPECT_NE(bad, good) << from.constData();
        return "[" + good + "," + bad + "," + good + "]";
    };
    // The null title case moves the old text under an unknown key x, so the JSON stays well formed
    // and only the null is wrong. Byte strings containing NUL need their explicit length, or they
    // would end at the first one.
    const struct {
        const char *why;
        QByteArray json;
    } cases[] = {
        {"not an array", "{\"id\":1}"},
        {"truncated", ListFile::encode({fullItem()}).chopped(7)},
        {"binary garbage", QByteArray("\x00\xff\xfe\x01[\x80", 6)},
        {"empty file", ""},
        {"quality P720", with("\"small1080\"", "\"P720\"")},
        {"quality 720p", with("\"small1080\"", "\"720p\"")},
        {"unknown state", with("\"failed\"", "\"stopped\"")},
        {"missing retries", with("\"retries\":2,", "")},
        {"retries as text", with("\"retries\":2", "\"retries\":\"2\"")},
        {"fractional retries", with("\"retries\":2", "\"retries\":2.5")},
        {"bad id", with("\"id\":\"", "\"id\":\"x")},
        {"id with braces", with("\"id\":\"", "\"id\":\"{")},
        {"null title", with("\"title\":\"", "\"title\":null,\"x\":\"")},
        {"thumbnail a number",
         with("\"thumbnail\":\"https://example.com/t.jpg\"", "\"thumbnail\":3")},
        {"saved file not text", with("\"savedFiles\":[\"/a\"", "\"savedFiles\":[1")},
        {"invalid UTF-8", with("Ünïcode", "\xc3\x28")},
        {"trailing garbage", ListFile::encode({fullItem()}) + "]"},
        {"a NUL after a valid list", ListFile::encode({fullItem()}) + QByteArray("\0junk", 5)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ListFile::decode(c.json)) << c.why;
}

TEST(Item, ExistingFilesAndLocality)
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("present.mp4"));
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString gone = dir.filePath(QStringLiteral("gone.mp4"));

    Item item;
    item.filePath = present;
    item.state = Item::State::failed;
    EXPECT_TRUE(item.existingFiles().isEmpty()) << "only done entries have files";

    item.state = Item::State::done;
    EXPECT_EQ(item.existingFiles(), QList<QUrl>{QUrl::fromLocalFile(present)});

    // A list that is set but empty differs from an unset one: only the unset list falls back to
    // filePath, as in the step before.
    item.savedFiles = QStringList{};
    EXPECT_TRUE(item.existingFiles().isEmpty()) << "an empty saved list wins over filePath";

    // Paths that no longer exist are left out rather than emptying the whole result.
    item.savedFiles = QStringList{gone, present};
    EXPECT_EQ(item.existingFiles(), QList<QUrl>{QUrl::fromLocalFile(present)});

    for (const char *url : {"file:///a.mp4", "FILE:///a.mp4", "File:///a.mp4", "https://x"}) {
        item.url = QLatin1String(url);
        const bool local = QByteArray(url).startsWith("file://");
        EXPECT_EQ(item.isLocal(), local) << url;
        EXPECT_EQ(item.sourceURL().has_value(), local) << url;
    }
}
