// Starting over damaged and hostile list files: no start crashes, a refused file is kept
// aside as it was, and an accepted one survives the next save whole.
#include "model/ListFile.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <limits>

namespace {

// One entry of a list file as Nubito writes it, with one member's text replaced.
QByteArray entry(const char *id = "6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B",
                 const QByteArray &added = "787654321.5", const QByteArray &extra = {})
{
    // The pieces are raw JSON text joined without any escaping, so a caller must pass text that is
    // ready to stand in the file. The value of added goes in unquoted, which lets a test write
    // 2e308 or NaN there. Text in extra follows that number directly and therefore has to begin
    // with its own comma.
    return QByteArray(R"({"id":")") + id
           + R"(","url":"https://example.com/v","title":"A video","quality":"p720",)"
             R"("subtitles":false,"wholePlaylist":false,"folder":"/home/u/Downloads",)"
             R"("state":"done","progress":1.0,"detail":"Finished","retries":0,"added":)"
           + added + extra + "}";
}

// An empty list gives "[]", the same text an empty store is expected to save.
QByteArray list(const QList<QByteArray> &entries)
{
    return "[" + entries.join(',') + "]";
}

} // namespace

// Tests put their files in the sandbox's data directory first and call makeStore() afterwards,
// because the store reads the list as it starts.
class ListFileTest : public Sandbox {
protected:
    QString listFile() const { return dataDir() + QStringLiteral("/downloads.json"); }
    QString rejectedFile() const { return listFile() + QStringLiteral(".rejected"); }
};

// Each case runs a whole start on one file, then saves. A refused file must leave an empty list
// and its exact bytes under the rejected name; an accepted one must give the expected number of
// entries and come back equal from a second start.
TEST_F(ListFileTest, EveryBadFileStartsAndNothingIsLost)
{
    // This is 1e-349: 348 zeros after the point, then a 1. The smallest positive double is about
    // 4.9e-324, so the value underflows to zero.
    const QByteArray tinyZeros = "0." + QByteArray(348, '0') + "1";
    // The brackets are balanced, so nesting depth is the sole reason to refuse them. A parser that
    // recursed once per bracket could run out of stack here.
    const QByteArray brackets = QByteArray(1'000'000, '[') + QByteArray(1'000'000, ']');
    // QByteArray::replace edits in place, so the cases below copy this constant before changing
    // it. chopped(5) takes off "1.5}]", which leaves the file ending in the middle of a number
    // with neither bracket closed.
    const QByteArray good = list({entry()});
    const struct {
        const char *why;
        QByteArray contents;
        qsizetype entries; // -1: refused
    } cases[] = {
        {"a number far below the smallest double, under an ignored key",
         list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "1.5", ",\"x\":" + tinyZeros)}), 1},
        {"the smallest double's underflow as a read number",
         list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "1.2345678901234567890e-341")}), 1},
        {"a million brackets under an ignored key",
         list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "1.5", ",\"x\":" + brackets)}), -1},
        {"a million unclosed brackets", QByteArray(1'000'000, '['), -1},
        {"nesting a future version might use",
         list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "1.5",
                     ",\"x\":[[[[{\"y\":[[1]]}]]]]")}),
         1},
        {"added overflows to infinity",
         list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "2e308")}), -1},
        {"a number beyond a double under an ignored key",
         list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "1.5", ",\"x\":1e400")}), -1},
        {"retries beyond 64 bits",
         QByteArray(good).replace("\"retries\":0", "\"retries\":9223372036854775808"), -1},
        {"two entries with one id", list({entry(), entry()}), 2},
        {"truncated", good.chopped(5), -1},
        {"a state that is a number", QByteArray(good).replace("\"done\"", "1"), -1},
        {"a list of the wrong things", "[1,2,3]", -1},
        {"an object instead of a list", "{\"items\":[]}", -1},
        {"invalid UTF-8 in a title", QByteArray(good).replace("A video", "A \xC3\x28 video"), -1},
        {"a NUL byte inside a title", QByteArray(good).replace("A video", QByteArray("A\0v", 3)),
         -1},
        {"an escaped NUL inside a title", QByteArray(good).replace("A video", "A\\u0000v"), 1},
        {"a lone surrogate", QByteArray(good).replace("A video", "\\ud800"), -1},
        {"a byte-order mark first", "\xEF\xBB\xBF" + good, 1},
        {"a byte-order mark alone", "\xEF\xBB\xBF", -1},
        {"empty", "", -1},
    };
    for (const auto &[why, contents, entries] : cases) {
        SCOPED_TRACE(why);
        // A file set aside by the previous case would otherwise satisfy or break the checks of
        // this one.
        QFile::remove(rejectedFile());
        writeFile(listFile(), contents);
        auto store = makeStore();
        // Saving straight after the start overwrites the live file, so refused contents survive
        // only if they were set aside before this point. The wait comes before any file is read
        // back, or the checks could see the state before the save.
        store->list().save();
        store->list().waitForSaves();
        if (entries < 0) {
            EXPECT_TRUE(store->list().items().isEmpty());
            EXPECT_EQ(readFile(rejectedFile()), contents);
            // The save after a refusal writes the empty list, so the next start finds a valid
            // file.
            EXPECT_EQ(readFile(listFile()), "[]");
            continue;
        }
        ASSERT_EQ(store->list().items().size(), entries);
        EXPECT_FALSE(QFile::exists(rejectedFile()));
        // Copied out because the store that holds the items is destroyed on the next line, before
        // a second one opens the same directory.
        const QList<Item> restored = store->list().items();
        store.reset();
        auto again = makeStore();
        EXPECT_EQ(again->list().items(), restored);
    }
}

TEST_F(ListFileTest, TheLaterOfTwoEntriesWithOneIdGetsAFreshOne)
{
    const QByteArray first = entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "1.0");
    // The same id in lower case. QUuid ignores case when parsing, so a comparison of the raw texts
    // would miss this duplicate.
    const QByteArray second = QByteArray(entry("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b", "2.0"))
                                  .replace("A video", "The second");
    // One id three times: the first entry keeps it, and the two repeats must each get a new one
    // that also differs from the other's.
    writeFile(listFile(), list({first, second, first}));
    auto store = makeStore();
    ASSERT_EQ(store->list().items().size(), 3);
    const QUuid id = QUuid::fromString(QStringLiteral("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B"));
    EXPECT_EQ(store->list().items()[0].id, id);
    EXPECT_NE(store->list().items()[1].id, id);
    EXPECT_NE(store->list().items()[2].id, id);
    EXPECT_NE(store->list().items()[1].id, store->list().items()[2].id);
    EXPECT_EQ(store->list().items()[1].title, QStringLiteral("The second"));

    // A command meant for the second entry acts on it alone.
    store->list().remove(store->list().items()[1].id);
    // The third entry moves up to index 1, so its title there shows that the middle one was
    // removed.
    ASSERT_EQ(store->list().items().size(), 2);
    EXPECT_EQ(store->list().items()[0].id, id);
    EXPECT_EQ(store->list().items()[1].title, QStringLiteral("A video"));
}

TEST(DownloadsJson, ReadsEveryNumberCorrectlyOrRefusesTheFile)
{
    // NaN can mark a refusal because no JSON number reads as NaN. It never compares equal to
    // itself, hence the isnan test in the loop.
    constexpr double refused = std::numeric_limits<double>::quiet_NaN();
    // Too small and too large are treated differently: 1e-400 reads as zero, while 2e308 has no
    // finite double and refuses the whole file. 18446744073709551615 is 2^64 - 1, which rounds to
    // the double 2^64.
    const struct {
        const char *text;
        double added;
    } cases[] = {
        {"0.1", 0.1},
        {"0.30000000000000004", 0.1 + 0.2},
        {"787654321.123456", 787654321.123456},
        {"1e-400", 0.0},
        {"1.2345678901234567890e-341", 0.0},
        {"5e-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"-1.7976931348623157e308", -std::numeric_limits<double>::max()},
        {"1.7976931348623159e308", refused}, // rounds to infinity
        {"2e308", refused},
        {"-2e308", refused},
        {"1e99999999999", refused},
        {"18446744073709551615", 18446744073709551615.0},
        {"-0", 0.0},
        {"NaN", refused},
        {"Infinity", refused},
    };
    for (const auto &[text, added] : cases) {
        SCOPED_TRACE(text);
        const auto items =
            ListFile::decode(list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", text)}));
        if (std::isnan(added)) {
            EXPECT_FALSE(items);
            continue;
        }
        ASSERT_TRUE(items);
        // An exact comparison without tolerance, so an error in the last bit fails. The sign of
        // zero is not covered, since -0.0 equals 0.0.
        EXPECT_EQ(items->first().added, added);
        // Written back so that it reads as the same number.
        const auto again = ListFile::decode(ListFile::encode(*items));
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, *items);
    }
}

TEST(DownloadsJson, WritesOnlyFiniteNumbers)
{
    Item item;
    item.url = QStringLiteral("u");
    item.title = QStringLiteral("t");
    item.progress = std::numeric_limits<double>::quiet_NaN();
    item.added = std::numeric_limits<double>::infinity();
    item.trimStart = -std::numeric_limits<double>::infinity();
    // This is 2^64, so a writer that printed whole numbers by way of a 64-bit integer would
    // overflow on it.
    item.trimEnd = 1.8446744073709552e19; // a whole number beyond the 64-bit integers
    const QByteArray written = ListFile::encode({item});
    // The comma after the value keeps a longer number such as 0.05 from matching.
    EXPECT_TRUE(written.contains("\"progress\":0.0,")) << written.constData();
    EXPECT_TRUE(written.contains("\"added\":0.0")) << written.constData();
    // A trim point that is not finite is left out altogether, unlike progress and added, which are
    // written as 0.0.
    EXPECT_FALSE(written.contains("trimStart"));
    const auto back = ListFile::decode(written);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first().trimEnd, item.trimEnd);
}

TEST_F(ListFileTest, LeftoversOfAnEarlierSaveAreRemovedAtStart)
{
    const QByteArray live = list({entry()});
    writeFile(listFile(), live);
    // A leftover is the list file's name, a dot and six letters or digits.
    const QStringList leftovers{QStringLiteral("downloads.json.EVzTEw"),
                                QStringLiteral("downloads.json.a1B2c3")};
    // Near misses of that pattern: suffixes of eight, seven and three characters, another base
    // name, and an X where the dot belongs, which an unescaped dot in a regular expression would
    // match.
    const QStringList kept{
        QStringLiteral("downloads.json.rejected"), QStringLiteral("downloads.json.EVzTEwx"),
        QStringLiteral("downloads.json.bak"), QStringLiteral("other.json.EVzTEw"),
        QStringLiteral("downloads.jsonXEVzTEw")};
    // All of them get the same valid contents, so the name alone can decide what is removed.
    for (const QString &name : leftovers + kept)
        writeFile(dataDir() + QLatin1Char('/') + name, live);

    auto store = makeStore();
    for (const QString &name : leftovers)
        EXPECT_FALSE(QFile::exists(dataDir() + QLatin1Char('/') + name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(dataDir() + QLatin1Char('/') + name)) << name.toStdString();
    EXPECT_EQ(readFile(listFile()), live);
    EXPECT_EQ(store->list().items().size(), 1);
}

TEST(DownloadsJson, KeepsEveryCharacterOfATextAsItIs)
{
    // Each text breaks a different shortcut: a leading U+FEFF can be swallowed as an encoding
    // mark, a leading NUL ends a C string at once, and the emoji takes two UTF-16 units.
    const QString texts[] = {
        QChar(0xFEFF) + QStringLiteral("begins with a byte-order mark"),
        QStringLiteral("quotes \" and \\ backslashes / slashes"),
        QStringLiteral("controls \b\f\n\r\t\x01\x1f and DEL \x7f"),
        QString(QChar(0)) + QStringLiteral("NUL first"),
        QStringLiteral("separators \u2028\u2029, emoji \U0001F600, ünïcödé"),
        QString(),
    };
    for (const QString &text : texts) {
        Item item;
        item.url = text;
        item.title = text;
        item.folder = text;
        item.tmpPath = text;
        // Two equal elements show that the list keeps its length and its duplicates.
        item.savedFiles = QStringList{text, text};
        const auto back = ListFile::decode(ListFile::encode({item}));
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_EQ(back->first(), item) << text.toStdString();
    }
}

// The language-free status beside an entry's line: read back whole, the line then written in
// the running language; one this version doesn't know, or of the wrong shape, leaves the line
// as it was written and the file readable.
TEST(DownloadsJson, AStatusBesideTheLineIsReadOrPassedOver)
{
    // The status text is passed as the entry's extra member, hence the leading comma. Where
    // nullopt is expected, the stored line must stay. A negative size drops just the size: the
    // status still reads as finished. Sizes count in decimal units, so 1400000 bytes shows as 1.4
    // MB.
    const struct {
        QByteArray status;
        std::optional<ItemStatus> read;
        const char *detail;
    } cases[] = {
        {R"(,"status":{"kind":"finished","format":"mp3","bytes":1400000,"originalBytes":9000000})",
         ItemStatus::finishedConversion(QStringLiteral("mp3"), 1400000, 9000000),
         "Finished · MP3 · 1.4 MB (was 9.0 MB)"},
        {R"(,"status":{"kind":"finished","videos":3,"someUnavailable":true})",
         ItemStatus::finishedPlaylist(3, true), "Finished · 3 videos · some were unavailable"},
        {R"(,"status":{"kind":"retrying","attempt":2})", ItemStatus::retrying(2),
         "Retrying (2 of 2)…"},
        {R"(,"status":{"kind":"sleeping"})", std::nullopt, "Fertig"},
        {R"(,"status":"paused")", std::nullopt, "Fertig"},
        {R"(,"status":{"kind":"finished","bytes":-5})", ItemStatus::finishedDownload(std::nullopt),
         "Finished"},
    };
    for (const auto &[status, read, detail] : cases) {
        SCOPED_TRACE(status.constData());
        QByteArray json =
            list({entry("6F1C2A3B-4D5E-4F60-8A7B-9C0D1E2F3A4B", "787654321.5", status)});
        // The stored line is put in another language so that a rewritten line can be told from a
        // kept one. Left as "Finished", the last case would pass either way.
        json.replace("\"detail\":\"Finished\"", "\"detail\":\"Fertig\"");
        const auto items = ListFile::decode(json);
        ASSERT_TRUE(items);
        EXPECT_EQ(items->first().status, read);
        EXPECT_EQ(items->first().detail, QString::fromUtf8(detail));
        if (read) {
            EXPECT_EQ(ListFile::decode(ListFile::encode(*items)), items) << "written back as read";
        }
    }
}
