// Reading yt-dlp's -J answer, over small answers shaped like the ones real sites give.
#include "model/Analysis.h"

#include "engine/OutsideText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest calls this to show an Analysis in a failed comparison. It finds the function through
// the type's own namespace, so it has to stay outside the unnamed namespace below.
inline void PrintTo(const Analysis &a, std::ostream *out)
{
    *out << "{title \"" << a.title.toStdString() << "\", thumbnail "
         << (a.thumbnail ? a.thumbnail->toString().toStdString() : "none") << ", heights [";
    // A space follows each height, the last one too: 720 and 1080 print as "[720 1080 ]".
    for (int h : a.heights)
        *out << h << ' ';
    *out << "], isPlaylist " << a.isPlaylist << ", count " << a.count << ", duration "
         << (a.duration ? std::to_string(*a.duration) : "none") << ", uploader "
         << (a.uploader ? a.uploader->toStdString() : "none") << '}';
}

namespace {

// A playlist answer of n entries, the first of which carries the given thumbnails.
QByteArray playlist(int entries, const QJsonArray &firstThumbnails, const QJsonObject &extra = {})
{
    QJsonArray list;
    for (int i = 0; i < entries; ++i) {
        QJsonObject entry{
            {QStringLiteral("id"), QStringLiteral("v%1").arg(i)},
            {QStringLiteral("url"), QStringLiteral("https://example.com/v%1").arg(i)}};
        // An empty list leaves the key out altogether, so "no thumbnails" here means a missing
        // key, not an empty array.
        if (i == 0 && !firstThumbnails.isEmpty())
            entry.insert(QStringLiteral("thumbnails"), firstThumbnails);
        list.append(entry);
    }
    // There is no playlist_count unless extra brings one, so by default the parser has to count
    // the entries. The title matches the one in listOf().
    QJsonObject root{{QStringLiteral("_type"), QStringLiteral("playlist")},
                     {QStringLiteral("title"), QStringLiteral("Road trip")},
                     {QStringLiteral("entries"), list}};
    // The extra keys go in last, so they add to the root or replace one of its three keys.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The order of the addresses is kept, and it matters: the parser takes the last one.
QJsonArray thumbnails(std::initializer_list<const char *> urls)
{
    QJsonArray list;
    for (const char *url : urls)
        list.append(QJsonObject{{QStringLiteral("url"), QString::fromUtf8(url)}});
    return list;
}

// The result expected for a playlist. Heights, duration and uploader are empty because a playlist
// gets no heights or duration, and an uploader just when the answer names one.
Analysis listOf(qint64 count, std::optional<QUrl> thumbnail = std::nullopt)
{
    return Analysis{.title = QStringLiteral("Road trip"),
                    .thumbnail = std::move(thumbnail),
                    .heights = {},
                    .isPlaylist = true,
                    .count = count,
                    .duration = std::nullopt,
                    .uploader = std::nullopt};
}

// The result expected for a single video, which counts as 1. Heights must be given ascending and
// without repeats, as the parser returns them, because the lists are compared in order.
Analysis single(QList<int> heights = {})
{
    return Analysis{.title = QStringLiteral("Clip"),
                    .thumbnail = std::nullopt,
                    .heights = std::move(heights),
                    .isPlaylist = false,
                    .count = 1,
                    .duration = std::nullopt,
                    .uploader = std::nullopt};
}

// Takes its own copy, changes it and returns it, so the Analysis passed in stays as it was. A case
// can then name just the fields in which it differs from listOf() or single().
template <typename Change>
Analysis with(Analysis a, Change change)
{
    change(a);
    return a;
}

QUrl url(const char *text)
{
    return QUrl(QString::fromUtf8(text));
}

struct Case {
    const char *name;
    QByteArray json;
    // nullopt means that parse() refuses the answer as a whole. That differs from an answer with
    // nothing useful in it: "{}" still gives a single video titled "Untitled".
    std::optional<Analysis> expected;
};

} // namespace

// One wrong field doesn't spoil the rest. A value of the wrong type is treated as missing or
// replaced by a fallback, and nothing is converted: the duration "61" gives none, not 61. Just an
// answer that isn't a JSON object, or doesn't parse, is refused.
TEST(AnalysisParse, ReadsEveryShapeAsDesigned)
{
    // Three different addresses show which one is picked: the last, here large.jpg.
    const QJsonArray three =
        thumbnails({"https://i.example.com/small.jpg", "https://i.example.com/medium.jpg",
                    "https://i.example.com/large.jpg"});
    // For playlists, a whole playlist_count wins; 40.5 or "40" falls back to counting the entries.
    // One entry that isn't an object voids the whole list, so the count is 0 and the thumbnail
    // comes from the top level. If the last thumbnail has no usable address the result is none,
    // not an earlier one. For videos, the smaller side counts: 1080 by 1920 gives 1080. 2147483647
    // is the largest int and stays, while one more is dropped. 4294967296720 is 1000 times 2^32
    // plus 720, so cutting it to 32 bits would give a false 720.
    const Case cases[] = {
        // Playlists.
        {"twelve entries, no playlist_count, first entry has three thumbnails", playlist(12, three),
         listOf(12, url("https://i.example.com/large.jpg"))},
        {"playlist_count wins over the entries",
         playlist(2, three, {{QStringLiteral("playlist_count"), 40}}),
         listOf(40, url("https://i.example.com/large.jpg"))},
        {"playlist_count that is not whole counts the entries",
         playlist(3, {}, {{QStringLiteral("playlist_count"), 40.5}}), listOf(3)},
        {"playlist_count as text counts the entries",
         playlist(3, {}, {{QStringLiteral("playlist_count"), QStringLiteral("40")}}), listOf(3)},
        {"top-level thumbnails when the first entry has none",
         playlist(2, {},
                  {{QStringLiteral("thumbnails"),
                    thumbnails({"https://i.example.com/a.jpg", "https://i.example.com/b.jpg"})}}),
         listOf(2, url("https://i.example.com/b.jpg"))},
        {"the first entry's thumbnails win over the top level",
         playlist(1, thumbnails({"https://i.example.com/entry.jpg"}),
                  {{QStringLiteral("thumbnails"), thumbnails({"https://i.example.com/top.jpg"})}}),
         listOf(1, url("https://i.example.com/entry.jpg"))},
        {"an empty first entry falls back to the top level",
         R"({"_type":"playlist","title":"Road trip","entries":[{},{"id":"b"}],
             "thumbnails":[{"url":"https://i.example.com/top.jpg"}]})",
         listOf(2, url("https://i.example.com/top.jpg"))},
        {"entries that are not all objects count as none",
         R"({"_type":"playlist","title":"Road trip","entries":[{"id":"a"},null,{"id":"c"}],
             "thumbnails":[{"url":"https://i.example.com/top.jpg"}]})",
         listOf(0, url("https://i.example.com/top.jpg"))},
        {"thumbnails that are not all objects are ignored",
         R"({"_type":"playlist","title":"Road trip","entries":[{"thumbnails":["x.jpg"]}],
             "thumbnails":[{"url":"https://i.example.com/top.jpg"}]})",
         listOf(1, url("https://i.example.com/top.jpg"))},
        {"the last thumbnail without a url gives none",
         R"({"_type":"playlist","title":"Road trip","entries":[{"thumbnails":[
             {"url":"https://i.example.com/a.jpg"},{"width":100}]}]})",
         listOf(1)},
        {"the last thumbnail's url that is not a valid address gives none",
         R"({"_type":"playlist","title":"Road trip","entries":[{"thumbnails":[
             {"url":"https://i.example.com/a.jpg"},{"url":"http://exa mple.com/[b].jpg"}]}]})",
         listOf(1)},
        {"a playlist has no heights and no duration, even when given",
         R"({"_type":"playlist","title":"Road trip","duration":61.5,"entries":[
             {"formats":[{"vcodec":"avc1","width":1280,"height":720}]}]})",
         listOf(1)},
        {"a playlist keeps its uploader",
         R"({"_type":"playlist","title":"Road trip","uploader":"Ann","entries":[]})",
         with(listOf(0), [](Analysis &a) { a.uploader = QStringLiteral("Ann"); })},

        // Single videos.
        {"sound-only formats are skipped, equal heights count once",
         R"({"title":"Clip","formats":[
             {"vcodec":"none","acodec":"opus"},
             {"vcodec":"avc1","width":1920,"height":1080},
             {"vcodec":"avc1","width":1280,"height":720},
             {"vcodec":"vp9","width":1920,"height":1080}]})",
         single({720, 1080})},
        {"a portrait video counts its smaller side",
         R"({"title":"Clip","formats":[{"vcodec":"avc1","width":1080,"height":1920},
                                       {"vcodec":"avc1","width":720,"height":1280}]})",
         single({720, 1080})},
        {"a height without a width counts with its height",
         R"({"title":"Clip","formats":[{"vcodec":"avc1","height":480}]})", single({480})},
        {"a width without a height counts nothing",
         R"({"title":"Clip","formats":[{"vcodec":"avc1","width":640}]})", single()},
        {"heights beyond int are dropped, not wrapped, and the rest stay ascending",
         R"({"title":"Clip","formats":[{"vcodec":"avc1","height":4294967296720},
                                       {"vcodec":"avc1","height":2147483648},
                                       {"vcodec":"avc1","height":2147483647},
                                       {"vcodec":"avc1","height":720}]})",
         single({720, 2147483647})},
        {"a height that is not whole counts nothing",
         R"({"title":"Clip","formats":[{"vcodec":"avc1","height":720.5,"width":1280}]})", single()},
        {"a format without a text vcodec counts as sound only",
         R"({"title":"Clip","formats":[{"height":720,"width":1280},
                                       {"vcodec":null,"height":480,"width":640},
                                       {"vcodec":7,"height":360,"width":640}]})",
         single()},
        {"formats that are not a list of objects give no heights",
         R"({"title":"Clip","formats":[{"vcodec":"avc1","height":720},"x"]})", single()},
        {"thumbnail, duration and uploader of a single video",
         R"({"title":"Clip","thumbnail":"https://i.example.com/clip.jpg","duration":61.5,
             "uploader":"Ann","channel":"Ann's channel"})",
         with(single(),
              [](Analysis &a) {
                  a.thumbnail = url("https://i.example.com/clip.jpg");
                  // The fraction is kept, not rounded to whole seconds.
                  a.duration = 61.5;
                  // The answer names both an uploader and a channel, and the uploader wins. The
                  // channel steps in when the uploader key is absent; an uploader of null is
                  // present, so it hides the channel and the result is none.
                  a.uploader = QStringLiteral("Ann");
              })},
        {"a duration that is text gives none, a thumbnail that is not text gives none",
         R"({"title":"Clip","duration":"61","thumbnail":{"url":"https://i.example.com/x.jpg"}})",
         single()},
        {"the channel when no uploader is given", R"({"title":"Clip","channel":"Ann's channel"})",
         with(single(), [](Analysis &a) { a.uploader = QStringLiteral("Ann's channel"); })},
        {"an uploader of null gives none and hides the channel",
         R"({"title":"Clip","uploader":null,"channel":"Ann's channel"})", single()},
        {"an uploader that is a number gives none", R"({"title":"Clip","uploader":42})", single()},
        {"a missing title reads Untitled", R"({"formats":[]})",
         with(single(), [](Analysis &a) { a.title = QStringLiteral("Untitled"); })},
        {"a title that is not text reads Untitled", R"({"title":["Clip"]})",
         with(single(), [](Analysis &a) { a.title = QStringLiteral("Untitled"); })},
        {"another _type is a single video", R"({"_type":"video","title":"Clip"})", single()},
        {"a _type that is not text is a single video", R"({"_type":1,"title":"Clip"})", single()},
        {"an empty object", "{}",
         with(single(), [](Analysis &a) { a.title = QStringLiteral("Untitled"); })},

        // Not an answer at all.
        {"a top-level list", R"([{"title":"Clip"}])", std::nullopt},
        {"a top-level text", R"("Clip")", std::nullopt},
        {"a top-level number", "12", std::nullopt},
        {"a top-level null", "null", std::nullopt},
        {"not JSON", "ERROR: nothing here", std::nullopt},
        {"cut short", R"({"title":"Cl)", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto &[name, json, expected] : cases) {
        SCOPED_TRACE(name);
        // Compares two optionals, so a refusal where a result was expected fails as well, and so
        // does the reverse. When both hold a value, the answer rests on the operator== that the
        // next test checks.
        EXPECT_EQ(Analysis::parse(json), expected);
    }
}

// The table above is as strict as this comparison. A field left out of operator== would let wrong
// values through there without any failure.
TEST(AnalysisParse, EqualityComparesEveryField)
{
    const Analysis base{.title = QStringLiteral("Clip"),
                        .thumbnail = url("https://i.example.com/a.jpg"),
                        .heights = {720, 1080},
                        .isPlaylist = false,
                        .count = 1,
                        .duration = 12.0,
                        .uploader = QStringLiteral("Ann")};
    EXPECT_EQ(base, Analysis(base));
    // Each variant differs from base in one field, so ignoring that field makes the two equal and
    // the message names it. The base has its optional fields set, which lets reset() compare a
    // value with none.
    const std::pair<const char *, Analysis> changed[] = {
        {"title", with(base, [](Analysis &a) { a.title = QStringLiteral("Other"); })},
        {"thumbnail", with(base, [](Analysis &a) { a.thumbnail.reset(); })},
        {"heights", with(base, [](Analysis &a) { a.heights = {720}; })},
        {"isPlaylist", with(base, [](Analysis &a) { a.isPlaylist = true; })},
        {"count", with(base, [](Analysis &a) { a.count = 2; })},
        {"duration", with(base, [](Analysis &a) { a.duration = 12.5; })},
        {"uploader", with(base, [](Analysis &a) { a.uploader.reset(); })},
    };
    for (const auto &[field, other] : changed)
        EXPECT_NE(base, other) << field;
}

TEST(AnalysisParse, ReadsAHugeAnswer)
{
    // Thousands of formats and a description of tens of megabytes, as a long live stream may give.
    QJsonArray formats;
    // i % 120 + 1 runs from 1 to 120 again and again, giving sizes from 16 by 9 up to 1920 by
    // 1080. The 5000 formats thus hold just 120 different heights, and the height is the smaller
    // side in each.
    for (int i = 0; i < 5000; ++i)
        formats.append(QJsonObject{{QStringLiteral("vcodec"), QStringLiteral("avc1")},
                                   {QStringLiteral("width"), 16 * (i % 120 + 1)},
                                   {QStringLiteral("height"), 9 * (i % 120 + 1)}});
    const QJsonObject root{{QStringLiteral("title"), QStringLiteral("Long stream")},
                           {QStringLiteral("description"), QString(30'000'000, QLatin1Char('x'))},
                           {QStringLiteral("formats"), formats}};
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    // Makes sure that the input really is as large as the test means it to be. The letter x needs
    // no escape and takes one byte, so the description alone fills 30,000,000 bytes and the rest
    // goes beyond that.
    ASSERT_GT(json.size(), 30'000'000);
    const auto analysis = Analysis::parse(json);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->title, QStringLiteral("Long stream"));
    // Stops the test on a wrong size, since first() and last() below must not be called on an
    // empty list.
    ASSERT_EQ(analysis->heights.size(), 120);
    EXPECT_EQ(analysis->heights.first(), 9);
    // The largest height is 9 * 120 = 1080. With the first at 9, this also shows that the heights
    // come out ascending, although the formats go through the range many times.
    EXPECT_EQ(analysis->heights.last(), 1080);
}

TEST(AnalysisParse, TextsFromThePageAreCutAndReadable)
{
    const QString huge(10'000'000, u'T');
    const struct {
        const char *why;
        QJsonObject root;
        QString title;
        std::optional<QString> uploader;
        // Says just whether an address is expected; its value is compared in the first table.
        bool thumbnail;
    } cases[] = {
        {"a title of ten million characters",
         {{QStringLiteral("title"), huge}, {QStringLiteral("uploader"), huge}},
         QString(OutsideText::maxLength - 1, u'T') + QChar(0x2026),
         QString(OutsideText::maxLength - 1, u'T') + QChar(0x2026),
         false},
        {"line breaks and controls",
         {{QStringLiteral("title"), QStringLiteral("A\n\u0007B")},
          {QStringLiteral("uploader"), QStringLiteral("\u0001\u0002")},
          {QStringLiteral("thumbnail"), QStringLiteral("https://i/t.jpg")}},
         QStringLiteral("A B"),
         std::nullopt,
         true},
        {"a title of garbage",
         {{QStringLiteral("title"), QStringLiteral("\uFFFD\u0001\uFFFD")}},
         QStringLiteral("Untitled"),
         std::nullopt,
         false},
        {"a thumbnail address too long to be one",
         {{QStringLiteral("title"), QStringLiteral("Clip")},
          {QStringLiteral("thumbnail"),
           QString(QStringLiteral("https://i/") + QString(100000, u'a'))}},
         QStringLiteral("Clip"),
         std::nullopt,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Writing the root as JSON escapes the control characters, so the parser meets them as it
        // would in a real answer, and the damage has to be cleaned after decoding.
        const auto analysis = Analysis::parse(QJsonDocument(c.root).toJson(QJsonDocument::Compact));
        // The checks below dereference the result. Even the answers with garbage in them are valid
        // objects, so none of these may be refused.
        ASSERT_TRUE(analysis);
        EXPECT_EQ(analysis->title, c.title);
        EXPECT_EQ(analysis->uploader, c.uploader);
        EXPECT_EQ(analysis->thumbnail.has_value(), c.thumbnail);
    }
}
