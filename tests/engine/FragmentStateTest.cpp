/*
 * Checks how FragmentState::prepareToContinue() brings the leftovers of a fragmented download into
 * agreement: the partial file with the fragments joined so far, the JSON record that counts them,
 * and the files of fragments not yet joined. Each case writes its leftovers into a fresh folder,
 * makes the one call, and then looks at the outcome, the partial file, the record and the
 * fragments' files that remain.
 */
#include "Fixtures.h"

#include "engine/FragmentState.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

// The decisions on hand-made leftovers; the downloads that continue from them with the real
// yt-dlp are in the fragmented download tests.
TEST(FragmentState, MendsTheRecordToThePartialFileOrStartsTheJoinAfresh)
{
    using Outcome = FragmentState::Outcome;
    // Each fragment has a length and a letter of its own: fragment 1 is 101 bytes of 'b', fragment
    // 2 is 102 bytes of 'c', and the two joined make 203 bytes. So the end of a partial file shows
    // which fragment was joined last.
    const auto fragment = [](int n) { return QByteArray(100 + n, char('a' + n)); };
    const auto joined = [&](int count) {
        QByteArray bytes;
        for (int n = 1; n <= count; ++n)
            bytes += fragment(n);
        return bytes;
    };
    // The index goes in as raw JSON text, so that a case can also record 2.5. The extra state is
    // there to prove that mending the index leaves the rest of the record alone.
    const auto record = [](const QByteArray &index) -> QByteArray {
        return R"({"downloader": {"current_fragment": {"index": )" + index
               + R"(}, "extra_state": {"webvtt_mpegts": 9}}})";
    };
    // A fragment's file that matches the end of the partial file settles the count. With 4
    // recorded, 2 joined and the file of fragment 2 left, the index goes down to 2 and that file
    // is removed. With only fragment 3's file there, nothing matches, so the join starts afresh
    // and the fragments' files stay.
    const struct {
        const char *name;
        std::optional<QByteArray> state; // none: no record
        int joined;
        QList<int> whole;
        QList<int> cutShort;
        Outcome outcome;
        qint64 index;      // recorded afterwards, when a record stays
        QList<int> remain; // fragments' files left, whole or cut short
    } cases[] = {
        {"a plain file's part", std::nullopt, 2, {}, {}, Outcome::notFragmented, -1, {}},
        {"in step", record("2"), 2, {3}, {4}, Outcome::inStep, 2, {3, 4}},
        {"the last joined one's file left", record("2"), 2, {2, 3}, {}, Outcome::inStep, 2, {3}},
        {"one joined past the record", record("2"), 3, {3}, {4}, Outcome::mended, 3, {4}},
        {"ahead, the last joined left", record("4"), 2, {2, 3, 4}, {}, Outcome::mended, 2, {3, 4}},
        {"ahead by an unknown count", record("4"), 2, {3}, {4}, Outcome::restarted, -1, {3, 4}},
        {"an empty record", QByteArray(), 2, {3}, {}, Outcome::restarted, -1, {3}},
        {"a count that isn't whole", record("2.5"), 2, {}, {}, Outcome::restarted, -1, {}},
        {"fragment 10 is not fragment 1",
         record("10"),
         10,
         {1, 11},
         {},
         Outcome::restarted,
         -1,
         {1, 11}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // Brackets, as in many titles, are wildcards to a name filter.
        const QString partial = dir.filePath(QStringLiteral("clip [720p].mp4.part"));
        const QString state = dir.filePath(QStringLiteral("clip [720p].mp4.ytdl"));
        writeFile(partial, joined(c.joined));
        if (c.state)
            writeFile(state, *c.state);
        for (int n : c.whole)
            writeFile(partial + QStringLiteral("-Frag%1").arg(n), fragment(n));
        // Fragments are over 100 bytes long, so the first 50 always exist and are never a whole
        // one.
        for (int n : c.cutShort)
            writeFile(partial + QStringLiteral("-Frag%1.part").arg(n), fragment(n).first(50));

        EXPECT_EQ(FragmentState::prepareToContinue(partial), c.outcome);

        const bool restarted = c.outcome == Outcome::restarted;
        // Starting afresh removes the partial file; otherwise it has to keep its bytes, as only
        // the record is mended.
        EXPECT_EQ(QFileInfo::exists(partial), !restarted);
        if (!restarted && readFile(partial) != joined(c.joined))
            ADD_FAILURE() << "the partial file changed";
        if (c.index >= 0) {
            const QJsonObject after = QJsonDocument::fromJson(readFile(state)).object();
            const QJsonObject downloader = after.value(QLatin1String("downloader")).toObject();
            EXPECT_EQ(downloader.value(QLatin1String("current_fragment"))
                          .toObject()
                          .value(QLatin1String("index"))
                          .toInteger(-1),
                      c.index);
            EXPECT_TRUE(downloader.contains(QLatin1String("extra_state"))) << "kept as it was";
        } else {
            // In the cases above this means no record: either there was none, or the fresh start
            // removed it.
            EXPECT_EQ(QFileInfo::exists(state), c.state && !restarted);
        }
        QList<int> remain;
        const QStringList left = QDir(dir.path()).entryList({QStringLiteral("*-Frag*")});
        // For "clip [720p].mp4.part-Frag4.part" the first cut leaves "4.part" and the second "4".
        for (const QString &file : left)
            remain.append(
                file.section(QStringLiteral("-Frag"), 1).section(QLatin1Char('.'), 0, 0).toInt());
        // The folder lists by name, which puts 11 before 3.
        std::sort(remain.begin(), remain.end());
        EXPECT_EQ(remain, c.remain);
    }
}
