/*
 * Converts local files through the store, from the choice of files to the finished entry, and
 * checks the entry, the names on disk and what ffprobe finds in the result. The fixture's helpers
 * hand files to the store's intake, fill in the trim times and extract, which makes entries whose
 * runs go on while the test's event loop turns. Some tests put shell scripts in place of ffmpeg or
 * ffprobe before the conversion that is to use them. Others write a saved list and build a new
 * store over it, to play the start after a crash.
 */
#include "convert/ClipTime.h"
#include "model/ListFile.h"

#include "Fixtures.h"

#include "SampleMedia.h"
#include <QSet>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

using SampleMedia::Kind;

namespace {

// What Debian's ffprobe says of a result: its streams and its length.
struct Result {
    QJsonArray streams;
    double duration = 0;

    // Gives the first sound stream, or an empty object when there is none. A field looked up in
    // the empty object equals no codec name, so the comparison in the test fails by itself.
    QJsonObject sound() const
    {
        for (const QJsonValue stream : streams) {
            if (stream[QLatin1String("codec_type")] == QLatin1String("audio"))
                return stream.toObject();
        }
        return {};
    }
    // A cover picture is stored as a video stream marked attached_pic. With cover true the first
    // such picture is returned, with false the first stream of moving video; a stream without the
    // mark reads as 0 and counts as moving.
    QJsonObject video(bool cover) const
    {
        for (const QJsonValue stream : streams) {
            if (stream[QLatin1String("codec_type")] == QLatin1String("video")
                && (stream[QLatin1String("disposition")][QLatin1String("attached_pic")].toInt()
                    == 1)
                       == cover)
                return stream.toObject();
        }
        return {};
    }
};

Result inspect(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                   QStringLiteral("format=duration:stream=codec_type,codec_name,codec_tag_string,"
                                  "width,height,sample_rate,bits_per_raw_sample:stream_"
                                  "disposition=attached_pic"),
                   QStringLiteral("-of"), QStringLiteral("json"), file});
    ffprobe.waitForFinished(60000);
    const QJsonObject report = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    return {report[QLatin1String("streams")].toArray(),
            report[QLatin1String("format")][QLatin1String("duration")].toString().toDouble()};
}

QString size(const QString &file)
{
    // One decimal and SI units, so 1234567 bytes read as 1.2 MB in an English locale. The tests
    // build the size they expect in an entry's detail with it.
    return QLocale().formattedDataSize(QFileInfo(file).size(), 1, QLocale::DataSizeSIFormat);
}

} // namespace

// Conversions through the store with Debian's ffmpeg and ffprobe, unless a test puts a stand-in
// ffmpeg in the tools folder.
class Conversion : public Sandbox {
protected:
    void SetUp() override
    {
        // The sandbox comes first, since makeStore works within it. When the tools are not
        // installed the test is skipped before a store exists; TearDown still runs then, and
        // resetting the empty pointer does nothing.
        Sandbox::SetUp();
        if (!Engine::installedBySystem(QStringLiteral("ffmpeg"))
            || !Engine::installedBySystem(QStringLiteral("ffprobe")))
            GTEST_SKIP() << "ffmpeg and ffprobe are not installed on this machine";
        store = makeStore();
    }
    void TearDown() override
    {
        // The store goes first, then the processes it started are waited for, and only then the
        // sandbox is taken down, so none of them is still at work in a folder that is being
        // cleaned up.
        store.reset();
        waitForChildProcesses();
        Sandbox::TearDown();
    }

    // A copy of a sample in the sandbox's folder of sources.
    QUrl sample(Kind kind, const QString &name)
    {
        // The name may hold a folder, as in "one/song.wav", which lets two sources share a file
        // name; mkpath makes that folder.
        const QString file = path(QStringLiteral("sources/") + name);
        QDir().mkpath(QFileInfo(file).path());
        const QString made = SampleMedia::path(kind);
        EXPECT_FALSE(made.isEmpty());
        // copy doesn't overwrite: a second sample under a name that is already taken would leave
        // the first one in place.
        QFile::copy(made, file);
        return QUrl::fromLocalFile(file);
    }

    // Chooses the files, types the trim times and converts; the new entries' ids, newest first.
    QList<QUrl> choose(const QList<QUrl> &files, const QString &start = {}, const QString &end = {})
    {
        EXPECT_TRUE(store->fileIntake().addFiles(files));
        // Only a choice with times waits for the probe. Without them the conversion is asked for
        // while the file may still be being read, which the tests with a hanging ffprobe need.
        if (!start.isEmpty() || !end.isEmpty()) {
            // The start is checked against the probed length.
            EXPECT_TRUE(waitUntil(
                [&] { return store->fileIntake().fileInfo() || store->fileIntake().fileError(); }));
            store->fileIntake().setTrimming(true);
            store->fileIntake().setTrimStart(start);
            store->fileIntake().setTrimEnd(end);
        }
        return files;
    }
    QUuid convert(const QUrl &file, Quality quality, bool loud = false, const QString &start = {},
                  const QString &end = {})
    {
        choose({file}, start, end);
        store->extract(quality, loud);
        // The newest entry stands first, so this is the one extract just made. When extract made
        // none, it is the id of an older entry, or a null id for an empty list; a test that
        // expects a refusal has to look at the list itself.
        return store->list().items().isEmpty() ? QUuid() : store->list().items().constFirst().id;
    }
    bool allEnded(int milliseconds = 60000)
    {
        // Lets the event loop run until no entry is active. An empty list has ended at once, and a
        // paused entry doesn't hold the wait up; whether the runs went well is for the test to
        // check.
        return waitUntil(
            [&] {
                return std::none_of(store->list().items().cbegin(), store->list().items().cend(),
                                    [&](const Item &i) { return i.isActive(); });
            },
            milliseconds);
    }
    // The id has to be in the list, as the result is dereferenced without a check. Not for an
    // entry that was removed.
    const Item &entry(const QUuid &id) const { return *store->list().item(id); }

    // An MP3 conversion of file as a crash leaves it: running, its output's name recorded.
    Item interrupted(const QUrl &file, const QString &output)
    {
        // The address is fully encoded and the title is the file name without its last extension,
        // the same form that extract gives an entry. The output is only named here; a test that
        // wants a partial file on disk writes it itself.
        Item item;
        item.url = file.toString(QUrl::FullyEncoded);
        item.title = QFileInfo(file.toLocalFile()).completeBaseName();
        item.quality = Quality::mp3;
        item.folder = downloadsDir();
        item.state = Item::State::downloading;
        item.filePath = output;
        return item;
    }
    // The next start, over this list.
    void restartWith(const QList<Item> &items)
    {
        store.reset(); // its last save would overwrite the list written here
        // On disk before makeStore, because the new store takes its entries from this file.
        writeFile(dataDir() + QStringLiteral("/downloads.json"), ListFile::encode(items));
        store = makeStore();
    }

    // A stand-in ffmpeg: records its arguments, then runs the given shell lines with $out set
    // to the output path.
    void standInFfmpeg(const QByteArray &lines)
    {
        // The arguments are written with a zero byte after each, so that a newline or a quote
        // inside one survives. The empty loop leaves $out at the last argument, which is where the
        // output path stands in the command line. A later run overwrites the record.
        writeScript(binDir() + QStringLiteral("/ffmpeg"),
                    "#!/bin/sh\nfor a; do printf '%s\\0' \"$a\"; done > '"
                        + path(QStringLiteral("ffmpeg-args")).toUtf8() + "'\nfor out; do :; done\n"
                        + lines);
    }
    QStringList ffmpegArguments() const
    {
        QStringList args =
            QString::fromUtf8(readFile(path(QStringLiteral("ffmpeg-args")))).split(QChar(0));
        // The zero byte after the last argument makes split add one empty piece, which isn't an
        // argument.
        args.removeLast();
        return args;
    }

    std::unique_ptr<Store> store;
};

TEST_F(Conversion, EveryPresetConvertsRealFiles)
{
    // A row names a sample, the preset and what ffprobe should find. The last three fields have
    // defaults, so a row gives them only where they matter.
    struct Case {
        Kind kind;
        Quality quality;
        bool loud;
        const char *ext;
        const char *codec;
        int rate = 0;          // 0: not checked
        const char *bits = ""; // bits_per_raw_sample, "" not checked
        bool cover = false;
    };
    // With the original preset most sound keeps its codec in a file that suits it, such as ogg for
    // Vorbis, while AIFF becomes AAC in m4a. Depth follows the source: 16 bits stay 16, and 24
    // bits stay 24 in FLAC and WAV. A cover is carried into mp3, m4a and flac but not into wav.
    const QList<Case> cases{
        {Kind::mp3WithCover, Quality::original, false, "mp3", "mp3", 44100, "", true},
        {Kind::mp3WithCover, Quality::m4a, false, "m4a", "aac", 44100, "", true},
        {Kind::mp3WithCover, Quality::flac, false, "flac", "flac", 44100, "16", true},
        {Kind::mp3WithCover, Quality::wav, false, "wav", "pcm_s16le"},
        {Kind::aac, Quality::original, false, "m4a", "aac"},
        {Kind::aac, Quality::mp3, false, "mp3", "mp3"},
        {Kind::alac, Quality::original, false, "m4a", "alac"},
        {Kind::alac, Quality::m4a, false, "m4a", "alac"},
        {Kind::opus, Quality::original, false, "opus", "opus"},
        {Kind::opus, Quality::mp3, false, "mp3", "mp3"},
        {Kind::vorbis, Quality::original, false, "ogg", "vorbis"},
        {Kind::vorbis, Quality::wav, false, "wav", "pcm_s16le"},
        {Kind::flac16, Quality::original, false, "flac", "flac", 44100, "16"},
        {Kind::flac24, Quality::original, false, "flac", "flac", 96000, "24"},
        {Kind::flac24, Quality::wav, false, "wav", "pcm_s24le", 96000},
        {Kind::flac24, Quality::m4a, false, "m4a", "aac"},
        {Kind::wav16, Quality::original, false, "wav", "pcm_s16le"},
        {Kind::wav16, Quality::flac, false, "flac", "flac", 44100, "16"},
        {Kind::wav24, Quality::original, false, "wav", "pcm_s24le", 48000},
        {Kind::wav24, Quality::flac, false, "flac", "flac", 48000, "24"},
        {Kind::aiff, Quality::original, false, "m4a", "aac"},
        {Kind::aiff, Quality::wav, false, "wav", "pcm_s16le"},
        {Kind::ac3, Quality::original, false, "ac3", "ac3"},
        {Kind::eac3, Quality::original, false, "eac3", "eac3"},
        {Kind::video720, Quality::original, false, "m4a", "aac"},
        {Kind::portrait, Quality::mp3, false, "mp3", "mp3"},
        // Evening the loudness re-encodes at the rate the plan names.
        {Kind::flac24, Quality::mp3, true, "mp3", "mp3", 48000},
        {Kind::flac24, Quality::flac, true, "flac", "flac", 96000, "24"},
        {Kind::opus, Quality::original, true, "opus", "opus", 48000},
        {Kind::aac, Quality::m4a, true, "m4a", "aac", 44100},
        {Kind::eac3, Quality::original, true, "eac3", "eac3", 48000},
        // Above what an encoder takes, the rate comes down to its highest: AAC 96 kHz, MP3
        // 48 kHz; lossless keeps 192 kHz.
        {Kind::flac192, Quality::m4a, true, "m4a", "aac", 96000},
        {Kind::flac192, Quality::m4a, false, "m4a", "aac", 96000},
        {Kind::aiff176, Quality::original, true, "m4a", "aac", 96000},
        {Kind::aiff176, Quality::mp3, true, "mp3", "mp3", 48000},
        {Kind::flac192, Quality::flac, true, "flac", "flac", 192000, "24"},
        {Kind::aiff176, Quality::wav, true, "wav", "pcm_s24le", 176400},
    };
    QList<QUuid> ids;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const QString name = QStringLiteral("case %1.").arg(i) + SampleMedia::extension(c.kind);
        // All of them are queued without waiting in between. The ids stand in the order of the
        // cases, so the index pairs them again below.
        ids.append(convert(sample(c.kind, name), c.quality, c.loud));
    }
    ASSERT_TRUE(allEnded(120000));
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const Item &item = entry(ids[i]);
        SCOPED_TRACE(item.title.toStdString() + " with "
                     + Qualities::rawValue(c.quality).toStdString());
        ASSERT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        ASSERT_TRUE(item.filePath);
        // Expects the plain name without a number, which holds because "case 0", "case 1" and so
        // on give the sources different titles.
        EXPECT_EQ(
            *item.filePath,
            QDir(downloadsDir()).filePath(item.title + QLatin1Char('.') + QLatin1String(c.ext)));
        EXPECT_EQ(item.detail, QStringLiteral("Finished · ") + QString::fromLatin1(c.ext).toUpper()
                                   + QStringLiteral(" · ") + size(*item.filePath));
        EXPECT_EQ(item.progress, 1);
        const Result result = inspect(*item.filePath);
        EXPECT_EQ(result.sound()[QLatin1String("codec_name")], QLatin1String(c.codec));
        if (c.rate) {
            // ffprobe gives the rate as text, so the number is turned into text for the
            // comparison.
            EXPECT_EQ(result.sound()[QLatin1String("sample_rate")], QString::number(c.rate));
        }
        if (*c.bits) {
            EXPECT_EQ(result.sound()[QLatin1String("bits_per_raw_sample")], QLatin1String(c.bits));
        }
        // Checked both ways: a cover has to be there where the row says so and must not be there
        // elsewhere. The next check makes sure that no moving video came along into a sound file.
        EXPECT_EQ(!result.video(true).isEmpty(), c.cover);
        EXPECT_TRUE(result.video(false).isEmpty());
        // The two video samples last 1 second, the others 2.
        EXPECT_NEAR(result.duration, c.kind == Kind::video720 || c.kind == Kind::portrait ? 1 : 2,
                    0.2);
    }
}

TEST_F(Conversion, SmallerVideoIsHevcNoTallerThanAsked)
{
    const QUuid id =
        convert(sample(Kind::video720, QStringLiteral("Holiday.mp4")), Quality::small720);
    // Asked for 1080 lines from a source of 240, to show that the preset sets a limit and not a
    // size.
    const QUuid silent =
        convert(sample(Kind::silentVideo, QStringLiteral("Silent.mp4")), Quality::small1080);
    ASSERT_TRUE(allEnded(120000));
    const Item &item = entry(id);
    ASSERT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_EQ(*item.filePath, QDir(downloadsDir()).filePath(QStringLiteral("Holiday (720p).mp4")));
    // A smaller video also names the size of its source, so that the two can be compared in the
    // row.
    EXPECT_EQ(item.detail,
              QStringLiteral("Finished · MP4 · ") + size(*item.filePath) + QStringLiteral(" (was ")
                  + size(path(QStringLiteral("sources/Holiday.mp4"))) + QLatin1Char(')'));
    const Result result = inspect(*item.filePath);
    const QJsonObject video = result.video(false);
    EXPECT_EQ(video[QLatin1String("codec_name")], QLatin1String("hevc"));
    // Apple's players take HEVC in an MP4 only under this tag, not under hev1.
    EXPECT_EQ(video[QLatin1String("codec_tag_string")], QLatin1String("hvc1"));
    EXPECT_LE(video[QLatin1String("height")].toInt(), 720);
    // A height that ffprobe didn't report reads as 0 and would pass the check for 720, hence this
    // second bound.
    EXPECT_GT(video[QLatin1String("height")].toInt(), 0);
    EXPECT_EQ(result.sound()[QLatin1String("codec_name")], QLatin1String("aac"));

    const Item &quiet = entry(silent);
    ASSERT_EQ(quiet.state, Item::State::done) << quiet.detail.toStdString();
    EXPECT_EQ(QFileInfo(*quiet.filePath).fileName(), QStringLiteral("Silent (1080p).mp4"));
    const Result small = inspect(*quiet.filePath);
    EXPECT_EQ(small.video(false)[QLatin1String("height")].toInt(), 240); // never enlarged
    EXPECT_TRUE(small.sound().isEmpty());
}

TEST_F(Conversion, SmallerVideoOfOddSizeOrThatComesOutLarger)
{
    // 1366 × 701 in 4:2:0: the encoder needs even sides.
    const QUuid odd =
        convert(sample(Kind::oddVideo, QStringLiteral("Screen.webm")), Quality::small720);
    // Already smaller than any HEVC copy at the lowest rate: the copy goes, the source stays.
    const QUrl tiny = sample(Kind::tinyVideo, QStringLiteral("Tiny.mp4"));
    // Kept to show at the end that the source itself was not touched when its copy was thrown
    // away.
    const QByteArray before = readFile(tiny.toLocalFile());
    const QUuid larger = convert(tiny, Quality::small720);
    ASSERT_TRUE(allEnded(120000));

    ASSERT_EQ(entry(odd).state, Item::State::done) << entry(odd).detail.toStdString();
    const QJsonObject video = inspect(*entry(odd).filePath).video(false);
    // 701 lines are below the limit of 720, so nothing has to shrink, but an odd height can't be
    // encoded: it goes down by one to 700. For the width any even number above 1300 will do.
    EXPECT_EQ(video[QLatin1String("height")].toInt(), 700);
    EXPECT_EQ(video[QLatin1String("width")].toInt() % 2, 0);
    EXPECT_GT(video[QLatin1String("width")].toInt(), 1300);

    EXPECT_EQ(entry(larger).state, Item::State::failed);
    EXPECT_EQ(entry(larger).detail,
              QStringLiteral("This video is already small. A smaller copy came out larger, so "
                             "Nubito kept only the original."));
    // The copy that came out larger is no result, so the entry names no file and none is left in
    // the downloads folder.
    EXPECT_FALSE(entry(larger).filePath);
    EXPECT_FALSE(QFile::exists(QDir(downloadsDir()).filePath(QStringLiteral("Tiny (720p).mp4"))));
    EXPECT_EQ(readFile(tiny.toLocalFile()), before);
}

TEST_F(Conversion, TrimKeepsTheStretch)
{
    const QUrl file = sample(Kind::twoMinutes, QStringLiteral("talk.wav"));
    const QUuid middle =
        convert(file, Quality::flac, false, QStringLiteral("0:30"), QStringLiteral("1:30"));
    // An end past the file is cut to the file's end.
    const QUuid tail =
        convert(file, Quality::flac, false, QStringLiteral("1:00"), QStringLiteral("9:00"));
    ASSERT_TRUE(allEnded());
    // 0:30 and 1:30 become 30 and 90 seconds, which makes 60. The other entry runs from 60 to 540,
    // but the file ends at 120, so it lasts 60 as well.
    EXPECT_EQ(entry(middle).trimStart, 30);
    EXPECT_EQ(entry(middle).trimEnd, 90);
    ASSERT_EQ(entry(middle).state, Item::State::done) << entry(middle).detail.toStdString();
    EXPECT_NEAR(inspect(*entry(middle).filePath).duration, 60, 0.1);
    ASSERT_EQ(entry(tail).state, Item::State::done) << entry(tail).detail.toStdString();
    EXPECT_NEAR(inspect(*entry(tail).filePath).duration, 60, 0.1);
    // Both run at once, so either may take the plain name first.
    const QSet<QString> names{QFileInfo(*entry(middle).filePath).fileName(),
                              QFileInfo(*entry(tail).filePath).fileName()};
    // Compared as a set, since the order in which the two take their names isn't fixed; one of
    // them has to get the number.
    EXPECT_EQ(names, (QSet<QString>{QStringLiteral("talk.flac"), QStringLiteral("talk 2.flac")}));
}

TEST_F(Conversion, NothingToKeepIsNoSuccess)
{
    // A range that leaves nothing is refused where it is typed.
    const QUrl talk = sample(Kind::twoMinutes, QStringLiteral("talk.wav"));
    // An empty start counts as the beginning, so an end of 0:00 leaves a stretch of no length.
    choose({talk}, QString(), QStringLiteral("0:00"));
    EXPECT_EQ(store->fileIntake().trim().problem,
              QStringLiteral("The end has to be after the start."));
    // With a problem in the trim fields extract makes no entry.
    store->extract(Quality::mp3, false);
    EXPECT_TRUE(store->list().items().isEmpty());

    // A stretch past the end of the sound, though not of the file, gives ffmpeg nothing to
    // write: the run fails and leaves no file, whatever the format.
    const QUrl clip = sample(Kind::shortSound, QStringLiteral("clip.mp4"));
    QList<QUuid> ids;
    // One conversion for each format, all from 2 seconds on, where this sample has no sound left.
    for (const Quality quality : {Quality::mp3, Quality::m4a, Quality::flac, Quality::wav})
        ids.append(convert(clip, quality, false, QStringLiteral("0:02")));
    ASSERT_TRUE(allEnded());
    for (const QUuid &id : ids) {
        SCOPED_TRACE(Qualities::rawValue(entry(id).quality).toStdString());
        EXPECT_EQ(entry(id).state, Item::State::failed);
        EXPECT_EQ(entry(id).detail,
                  QStringLiteral("Couldn't convert the sound: the result holds no sound."));
        EXPECT_FALSE(entry(id).filePath);
    }
    EXPECT_TRUE(QDir(downloadsDir()).isEmpty())
        << QDir(downloadsDir()).entryList().join(QLatin1Char(' ')).toStdString();

    // An entry that a list kept with an empty range fails before ffmpeg runs.
    Item item = interrupted(talk, QString());
    // Turns the interrupted item into a paused one that names no output. Its end of 0 could not be
    // typed, as shown above, but it can stand in a saved list.
    item.filePath.reset();
    item.state = Item::State::paused;
    item.trimEnd = 0;
    restartWith({item});
    standInFfmpeg("printf 'x' > \"$out\"\n");
    store->list().resume(item.id);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(item.id).state, Item::State::failed);
    EXPECT_EQ(entry(item.id).detail, QStringLiteral("The end has to be after the start."));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("ffmpeg-args"))));
}

TEST_F(Conversion, EntriesFromTheChoice)
{
    const QUrl first = sample(Kind::wav16, QStringLiteral("first.take.wav"));
    const QUrl second = sample(Kind::aac, QStringLiteral("second.m4a"));
    ASSERT_TRUE(store->fileIntake().addFiles({first, second}));
    store->fileIntake().setTrimming(true);
    store->fileIntake().setTrimStart(QStringLiteral("1:75")); // ignored with two files
    // Makes one entry for each file and empties the choice. The file chosen last ends up on top of
    // the list.
    store->extract(Quality::mp3, true);
    ASSERT_EQ(store->list().items().size(), 2);
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    EXPECT_FALSE(store->fileIntake().trimming());
    const Item &top = store->list().items()[0];
    const Item &bottom = store->list().items()[1];
    EXPECT_EQ(top.title, QStringLiteral("second"));
    // Only the last extension is cut off: "first.take.wav" keeps "first.take".
    EXPECT_EQ(bottom.title, QStringLiteral("first.take"));
    EXPECT_EQ(bottom.url, first.toString(QUrl::FullyEncoded));
    EXPECT_TRUE(bottom.isLocal());
    EXPECT_EQ(bottom.folder, downloadsDir());
    EXPECT_EQ(bottom.quality, Quality::mp3);
    // The loudness choice is optional: set for sound, left without a value for a video preset
    // further down.
    EXPECT_EQ(bottom.evenLoudness, true);
    EXPECT_FALSE(bottom.trimStart);
    EXPECT_FALSE(bottom.subtitles);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(QFileInfo(*store->list().items()[0].filePath).fileName(),
              QStringLiteral("second.mp3"));
    EXPECT_EQ(QFileInfo(*store->list().items()[1].filePath).fileName(),
              QStringLiteral("first.take.mp3"));

    // A video preset takes no times and no loudness choice.
    const QUrl video = sample(Kind::video720, QStringLiteral("v.mp4"));
    // Both times are valid for this sample of 1 second, so if they are missing from the entry it
    // is because of the preset and not because they were refused.
    choose({video}, QStringLiteral("0:00.2"), QStringLiteral("0:00.5"));
    // Ends well without writing anything, which serves two checks: the recorded arguments and the
    // missing result.
    standInFfmpeg("exit 0\n");
    store->extract(Quality::small720, true);
    EXPECT_FALSE(store->list().items()[0].evenLoudness);
    EXPECT_FALSE(store->list().items()[0].trimStart);
    EXPECT_FALSE(store->list().items()[0].trimEnd);
    ASSERT_TRUE(allEnded());
    // The times must not reach ffmpeg either.
    EXPECT_FALSE(ffmpegArguments().contains(QStringLiteral("-ss")));
    // ffmpeg's success without a result file is no success.
    EXPECT_EQ(store->list().items()[0].state, Item::State::failed);
    EXPECT_EQ(store->list().items()[0].detail,
              QStringLiteral("Couldn't make the video smaller: the result holds no video."));

    // Nothing happens without files, or with a trim problem.
    store->extract(Quality::mp3, false);
    // Still the two sound entries and the one video entry.
    EXPECT_EQ(store->list().items().size(), 3);
    choose({first}, QStringLiteral("2:00"), QStringLiteral("1:00"));
    store->extract(Quality::mp3, false);
    EXPECT_EQ(store->list().items().size(), 3);
    // A refused extract leaves the choice as it is, so the times can be corrected without choosing
    // the file again.
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{first});
}

TEST_F(Conversion, AskWhereAndTwoEntriesRacingForOneName)
{
    // Both preferences are on: the chooser decides where to save, and saving beside the source
    // only sets the folder that it opens with.
    preferences->setAskWhere(true);
    preferences->setSaveBeside(true);
    const QUrl a = sample(Kind::wav16, QStringLiteral("one/song.wav"));
    const QUrl b = sample(Kind::wav16, QStringLiteral("two/song.wav"));
    choose({a, b}, QStringLiteral("0:01"));

    // Cancelled: nothing made, the choice and its fields stay.
    store->extract(Quality::mp3, false);
    EXPECT_TRUE(store->list().items().isEmpty());
    EXPECT_EQ(store->fileIntake().files(), (QList<QUrl>{a, b}));
    EXPECT_EQ(store->fileIntake().trimStart(), QStringLiteral("0:01"));
    // Asked once for both files, starting at the folder of the first. The test's chooser records
    // the question, and without an answer set it counts as cancelled.
    ASSERT_EQ(folderChooser.asked.size(), 1);
    EXPECT_EQ(folderChooser.asked[0],
              qMakePair(path(QStringLiteral("sources/one")), QStringLiteral("Save Here")));

    // Both results go to one folder under one name: each gets a name of its own, and both
    // finish, though both chose a name before either ffmpeg had made its file.
    const QString out = path(QStringLiteral("out"));
    QDir().mkpath(out);
    folderChooser.answer = out;
    // Uses the choice that the cancelled attempt left behind, start time included.
    store->extract(Quality::mp3, false);
    ASSERT_EQ(store->list().items().size(), 2);
    ASSERT_TRUE(allEnded());
    QStringList names;
    for (const Item &item : store->list().items()) {
        EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
        EXPECT_EQ(item.folder, out);
        names.append(QFileInfo(item.filePath.value_or(QString())).fileName());
    }
    names.sort();
    // A space sorts before a dot, so the name with the number comes first.
    EXPECT_EQ(names, (QStringList{QStringLiteral("song 2.mp3"), QStringLiteral("song.mp3")}));
    EXPECT_EQ(QDir(out).entryList(QDir::Files), names);
    // The start of 0:01 doesn't apply to two files. Had it been used, 1 of the 2 seconds would be
    // left, below this bound.
    for (const QString &name : names)
        EXPECT_GT(inspect(QDir(out).filePath(name)).duration, 1.5);
}

TEST_F(Conversion, BesideTheSourceNeverOverwritesIt)
{
    preferences->setSaveBeside(true);
    const QUrl talk = sample(Kind::aac, QStringLiteral("talk.m4a"));
    const QByteArray before = readFile(talk.toLocalFile());
    // The source is an m4a already, so the original preset asks for the very name of the source in
    // the same folder. The result has to take a number instead.
    const QUuid id = convert(talk, Quality::original);
    ASSERT_TRUE(allEnded());
    ASSERT_EQ(entry(id).state, Item::State::done) << entry(id).detail.toStdString();
    EXPECT_EQ(*entry(id).filePath, path(QStringLiteral("sources/talk 2.m4a")));
    EXPECT_EQ(readFile(talk.toLocalFile()), before);
    EXPECT_EQ(store->conversions().saveFolder(talk), path(QStringLiteral("sources")));
    // saveFolder follows the preference as it stands at the time of the call.
    preferences->setSaveBeside(false);
    EXPECT_EQ(store->conversions().saveFolder(talk), downloadsDir());
}

TEST(UniquePath, FindsAFreeName)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto at = [&](const QString &name) -> QString {
        return folder + QLatin1Char('/') + name;
    };
    // The slash and the colon each become a dash: "AC/DC: Live" turns into "AC-DC- Live".
    EXPECT_EQ(
        ConversionRunner::uniquePath(folder, QStringLiteral("AC/DC: Live"), QStringLiteral("mp3")),
        at(QStringLiteral("AC-DC- Live.mp3")));
    // Three things stand in the way of a name: a file, a folder and a link to nowhere. A plain
    // test for existence follows the link and would call "song 3.mp3" free, so links have to be
    // looked at themselves.
    writeFile(at(QStringLiteral("song.mp3")), "x");
    QDir().mkpath(at(QStringLiteral("song 2.mp3")));
    QFile::link(at(QStringLiteral("nowhere")), at(QStringLiteral("song 3.mp3"))); // dangling
    EXPECT_EQ(ConversionRunner::uniquePath(folder, QStringLiteral("song"), QStringLiteral("mp3")),
              at(QStringLiteral("song 4.mp3")));
    // The last argument holds paths that are to count as taken although nothing is on disk yet.
    EXPECT_EQ(ConversionRunner::uniquePath(folder, QStringLiteral("song"), QStringLiteral("mp3"),
                                           {at(QStringLiteral("song 4.mp3"))}),
              at(QStringLiteral("song 5.mp3")));
    // The extension is part of the name, so "song.flac" is free beside "song.mp3".
    EXPECT_EQ(ConversionRunner::uniquePath(folder, QStringLiteral("song"), QStringLiteral("flac")),
              at(QStringLiteral("song.flac")));

    // A name fits a file system's 255 bytes with its number and extension, cut between two
    // characters; it begins with no dot and holds nothing that reorders text.
    const struct {
        QString name;
        QString expected; // without the folder
    } names[] = {
        {QString(300, u'a'), QString(255 - 12 - 1 - 4, u'a') + QStringLiteral(".flac")},
        {QString(100, u'\u6F22'), QString(79, u'\u6F22') + QStringLiteral(".flac")},
        {QStringLiteral("..bashrc"), QStringLiteral("bashrc.flac")},
        {QStringLiteral("abc\u202Egpj.exe"), QStringLiteral("abcgpj.exe.flac")},
    };
    // The name before ".flac" may have 255 - 12 - 1 - 4 = 238 bytes; the 12 are room for a number.
    // The CJK character takes 3 bytes, so 79 of them fit with 237, and an 80th would need 240.
    // Leading dots go, and so does the character that reverses the direction of text.
    for (const auto &[name, expected] : names) {
        const QString made = ConversionRunner::uniquePath(folder, name, QStringLiteral("flac"));
        EXPECT_EQ(made, at(expected));
        EXPECT_LE(QFileInfo(made).fileName().toUtf8().size(), 255);
    }
}

TEST_F(Conversion, FailuresSayWhy)
{
    // Three chosen: the last waits for a free slot, and its source goes meanwhile.
    const QUrl a = sample(Kind::wav16, QStringLiteral("a.wav"));
    const QUrl b = sample(Kind::wav16, QStringLiteral("b.wav"));
    const QUrl c = sample(Kind::wav16, QStringLiteral("c.wav"));
    choose({a, b, c});
    store->extract(Quality::flac, false);
    ASSERT_EQ(store->list().items().size(), 3);
    // The last file chosen is on top, and it waits because the first two hold both run slots.
    EXPECT_EQ(store->list().items()[0].state, Item::State::queued);
    const QUuid moved = store->list().items()[0].id;
    // Removed while its entry is still queued, so the loss comes to light only when its turn
    // comes.
    QFile::remove(c.toLocalFile());

    const QUuid noVideo = convert(sample(Kind::wav16, QStringLiteral("d.wav")), Quality::small720);
    const QUuid noSound = convert(sample(Kind::silentVideo, QStringLiteral("e.mp4")), Quality::mp3);
    const QUuid notMedia =
        convert(sample(Kind::textAsMp4, QStringLiteral("f.mp4")), Quality::original);
    // A missing folder is made, as downloads make theirs.
    preferences->setFolder(path(QStringLiteral("missing/folder")));
    // An entry keeps the folder that was set when it was made, so the preference can change
    // between these calls while earlier runs go on.
    const QUuid noFolder = convert(sample(Kind::wav16, QStringLiteral("g.wav")), Quality::mp3);
    // A folder that can't be made: ffmpeg's words say why.
    writeFile(path(QStringLiteral("plain file")), "x");
    // A folder can't be made below a plain file, so ffmpeg is given a path that it can't open and
    // names the cause itself.
    preferences->setFolder(path(QStringLiteral("plain file/sub")));
    const QUuid blocked = convert(sample(Kind::wav16, QStringLiteral("h.wav")), Quality::mp3);
    // ffmpeg's cause stands before its generic last lines.
    preferences->setFolder(downloadsDir());
    // A cover is copied along into m4a, and a GIF can't be stored there, so the whole conversion
    // fails.
    const QUuid gif = convert(sample(Kind::mp3GifCover, QStringLiteral("i.mp3")), Quality::m4a);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(moved).state, Item::State::failed);
    EXPECT_EQ(entry(moved).detail, QStringLiteral("The original file was moved or deleted."));
    EXPECT_EQ(entry(noVideo).detail, QStringLiteral("This file has no video to make smaller."));
    EXPECT_EQ(entry(noSound).detail, QStringLiteral("This file has no sound to extract."));
    EXPECT_EQ(entry(notMedia).detail,
              QStringLiteral("Couldn't read that file. It may not be video or audio."));
    EXPECT_EQ(entry(noFolder).state, Item::State::done) << entry(noFolder).detail.toStdString();
    EXPECT_EQ(entry(noFolder).filePath, path(QStringLiteral("missing/folder/g.mp3")));
    EXPECT_NEAR(inspect(entry(noFolder).filePath.value_or(QString())).duration, 2, 0.1);
    EXPECT_EQ(entry(blocked).state, Item::State::failed);
    EXPECT_EQ(entry(blocked).detail, QStringLiteral("Couldn't convert the sound: ")
                                         + path(QStringLiteral("plain file/sub/h.mp3"))
                                         + QStringLiteral(": Not a directory"));
    EXPECT_EQ(entry(gif).state, Item::State::failed);
    EXPECT_EQ(entry(gif).detail,
              QStringLiteral("Couldn't convert the sound: Could not find tag for codec gif in "
                             "stream #1, codec not currently supported in container"));
    // None of the failures may leave a path in its entry, whether it came before ffmpeg ran or
    // from ffmpeg itself.
    for (const QUuid &id : {moved, noVideo, noSound, notMedia, blocked, gif})
        EXPECT_FALSE(entry(id).filePath);
    EXPECT_FALSE(QFile::exists(QDir(downloadsDir()).filePath(QStringLiteral("i.m4a"))));

    // Without ffmpeg the entry waits for the setup.
    preferences->setFolder(downloadsDir());
    // Comes last, since no conversion can run after it.
    hideSystemTools();
    const QUuid noTool = convert(a, Quality::mp3);
    // Checked without a wait: without the tool the entry fails within the call.
    EXPECT_EQ(entry(noTool).state, Item::State::failed);
    EXPECT_EQ(
        entry(noTool).detail,
        QStringLiteral("Nubito is still setting up. Wait for that to finish, then try again."));
}

TEST_F(Conversion, FfmpegFailingLeavesNoPartialOutput)
{
    const QUrl song = sample(Kind::wav16, QStringLiteral("song.wav"));
    const QUrl video = sample(Kind::video720, QStringLiteral("clip.mp4"));
    struct Case {
        QUrl file;
        Quality quality;
        QByteArray script;
        const char *detail;
    };
    // In the first case the tag in brackets is stripped and the closing "Conversion failed!"
    // passed over, which leaves "the cause". With no words from ffmpeg the sentence ends in a full
    // stop. In the third the script kills itself, so the run ends by a signal and not by an exit
    // code.
    const QList<Case> cases{
        {song, Quality::mp3,
         "printf 'partial' > \"$out\"\necho '[libmp3lame @ 0x5581] the cause' >&2\necho "
         "'Conversion failed!' >&2\nexit 1\n",
         "Couldn't convert the sound: the cause"},
        {song, Quality::mp3, "printf 'partial' > \"$out\"\nexit 1\n",
         "Couldn't convert the sound."},
        {video, Quality::small1080, "printf 'partial' > \"$out\"\necho 'Killed' >&2\nkill -9 $$\n",
         "Couldn't make the video smaller: Killed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.detail);
        // Replaced for each case, which is possible because the loop waits for the run before it
        // goes on.
        standInFfmpeg(c.script);
        const QUuid id = convert(c.file, c.quality);
        ASSERT_TRUE(allEnded());
        EXPECT_EQ(entry(id).state, Item::State::failed);
        EXPECT_EQ(entry(id).detail, QLatin1String(c.detail));
        EXPECT_FALSE(entry(id).filePath);
        // Each script wrote 'partial' to the output first, so an empty folder shows that the store
        // deleted it.
        EXPECT_TRUE(QDir(downloadsDir()).isEmpty())
            << QDir(downloadsDir()).entryList().join(QLatin1Char(' ')).toStdString();
    }
    // A file that appeared under the chosen name meanwhile is not this run's to delete.
    standInFfmpeg("printf 'theirs' > \"$out\"\necho \"File '$out' already exists. Exiting.\" >&2\n"
                  "exit 1\n");
    const QUuid id = convert(song, Quality::mp3);
    // ffmpeg is called with -n and refuses a name that exists. Its message is what tells this
    // failure from the others, and the file has to stay.
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(id).state, Item::State::failed);
    EXPECT_EQ(readFile(path(QStringLiteral("Downloads/song.mp3"))), "theirs");
}

TEST_F(Conversion, CommandLineAndProgress)
{
    const QUrl file = sample(Kind::twoMinutes, QStringLiteral("-talk \"one\" 'two'\nthree.wav"));
    // The stretch is 60 seconds, so 15, 30 and 45 of them make 25, 50 and 75%, and 90 is held at
    // 100. A time of N/A changes nothing, and a speed of N/A keeps the last known one. The script
    // then copies a real MP3 to the output, so that the check of the result succeeds.
    standInFfmpeg("printf 'out_time_us=15000000\\nspeed=2.3x\\nout_time_us=30000000\\n"
                  "speed=N/A\\nout_time_us=45000000\\nspeed=  12.7x\\nout_time_us=N/A\\n"
                  "out_time_us=90000000\\nprogress=end\\n'\ncp '"
                  + SampleMedia::path(Kind::mp3WithCover).toUtf8() + "' \"$out\"\n");
    QStringList details;
    // Collects the detail at each change of an entry, so that steps which are soon replaced can be
    // compared as well.
    QObject::connect(&store->list(), &ItemList::itemChanged,
                     [&](int row) { details.append(store->list().items()[row].detail); });
    const QUuid id =
        convert(file, Quality::mp3, false, QStringLiteral("0:30"), QStringLiteral("1:30"));
    ASSERT_TRUE(allEnded());
    const QString output =
        QDir(downloadsDir()).filePath(QStringLiteral("-talk \"one\" 'two'\nthree.mp3"));
    // Standing before -i, -ss moves the start of the input, so -t takes a length and not an end:
    // 90 - 30 = 60. The file names are compared whole, with their quotes and the newline.
    EXPECT_EQ(ffmpegArguments(), QStringList({QStringLiteral("-hide_banner"),
                                              QStringLiteral("-nostdin"),
                                              QStringLiteral("-loglevel"),
                                              QStringLiteral("error"),
                                              QStringLiteral("-ss"),
                                              QStringLiteral("30.0"),
                                              QStringLiteral("-i"),
                                              file.toLocalFile(),
                                              QStringLiteral("-t"),
                                              QStringLiteral("60.0"),
                                              QStringLiteral("-map"),
                                              QStringLiteral("0:a:0"),
                                              QStringLiteral("-map_metadata"),
                                              QStringLiteral("0"),
                                              QStringLiteral("-c:a"),
                                              QStringLiteral("libmp3lame"),
                                              QStringLiteral("-q:a"),
                                              QStringLiteral("0"),
                                              QStringLiteral("-progress"),
                                              QStringLiteral("pipe:1"),
                                              QStringLiteral("-nostats"),
                                              QStringLiteral("-n"),
                                              output}));
    // The same detail may be reported several times over; the first of each stays, in order.
    details.removeDuplicates();
    EXPECT_EQ(details,
              (QStringList{QStringLiteral("Starting…"), QStringLiteral("25%"),
                           QStringLiteral("50% · 2.3× speed"), QStringLiteral("75% · 2.3× speed"),
                           QStringLiteral("100% · 12× speed"),
                           QStringLiteral("Finished · MP3 · ") + size(output)}));
    EXPECT_EQ(entry(id).progress, 1);

    // Fractions of a second, an end alone, an end past the file, and m4a's own flags.
    struct Case {
        const char *start;
        const char *end;
        Quality quality;
        QStringList expected; // between the fixed options and the progress options
    };
    const QString source = file.toLocalFile();
    // A start alone needs no -t, and an end alone no -ss. In the last case the end of 59:00 is cut
    // to the file's 120 seconds, so the length is 120 - 60.25 = 59.75. WAV made from WAV copies
    // the sound as it is.
    const QList<Case> cases{
        {"12.5",
         "",
         Quality::wav,
         {QStringLiteral("-ss"), QStringLiteral("12.5"), QStringLiteral("-i"), source,
          QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-map_metadata"),
          QStringLiteral("0"), QStringLiteral("-c:a"), QStringLiteral("copy")}},
        {"",
         "0:45",
         Quality::m4a,
         {QStringLiteral("-i"), source, QStringLiteral("-t"), QStringLiteral("45.0"),
          QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-map_metadata"),
          QStringLiteral("0"), QStringLiteral("-c:a"), QStringLiteral("aac"),
          QStringLiteral("-b:a"), QStringLiteral("256k"), QStringLiteral("-movflags"),
          QStringLiteral("+faststart")}},
        {"1:00.25",
         "59:00",
         Quality::wav,
         {QStringLiteral("-ss"), QStringLiteral("60.25"), QStringLiteral("-i"), source,
          QStringLiteral("-t"), QStringLiteral("59.75"), QStringLiteral("-map"),
          QStringLiteral("0:a:0"), QStringLiteral("-map_metadata"), QStringLiteral("0"),
          QStringLiteral("-c:a"), QStringLiteral("copy")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        // Only the recorded arguments matter here; that the entry fails without a result is of no
        // interest.
        standInFfmpeg("exit 0\n");
        convert(file, c.quality, false, QLatin1String(c.start), QLatin1String(c.end));
        ASSERT_TRUE(allEnded());
        const QStringList args = ffmpegArguments();
        ASSERT_GT(args.size(), 9);
        // Four arguments stand in front (-hide_banner, -nostdin, -loglevel, error) and five at the
        // end (-progress, pipe:1, -nostats, -n and the output). Skipping 4 and taking 9 fewer than
        // the whole leaves the part that differs.
        EXPECT_EQ(args.mid(4, args.size() - 9), c.expected);
    }
}

TEST_F(Conversion, PauseDeletesThePartialOutputAndResumeStartsOver)
{
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    // Leaves a partial file, reports 1 of 2 seconds and then stays. exec puts sleep in the place
    // of the shell, so a signal to the process reaches sleep itself and no child is left behind.
    standInFfmpeg("printf 'partial' > \"$out\"\nprintf 'out_time_us=1000000\\n'\nexec sleep 30\n");
    const QUuid id = convert(file, Quality::mp3);
    ASSERT_TRUE(waitUntil([&] { return entry(id).detail == QStringLiteral("50%"); }));
    const QString partial = QDir(downloadsDir()).filePath(QStringLiteral("song.mp3"));
    // The entry names its output while the run is still going; that is what lets a later start
    // find the leftover of a crash.
    EXPECT_EQ(entry(id).filePath, partial);
    EXPECT_TRUE(QFile::exists(partial));

    store->list().pause(id);
    // pause only asks for the stop. The output is looked at once the process has ended, since
    // until then it could still be written to.
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(id); }));
    EXPECT_EQ(entry(id).state, Item::State::paused);
    EXPECT_EQ(entry(id).detail, QStringLiteral("Paused"));
    EXPECT_FALSE(entry(id).filePath);
    EXPECT_FALSE(QFile::exists(partial));

    // Resumed with the real ffmpeg: from the start, to a whole result.
    QFile::remove(binDir() + QStringLiteral("/ffmpeg"));
    // A conversion can't go on from half a file, so the progress goes back to 0 and the partial
    // output has to be gone by now.
    store->list().resume(id);
    EXPECT_EQ(entry(id).state, Item::State::downloading);
    EXPECT_EQ(entry(id).progress, 0);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(id).state, Item::State::done) << entry(id).detail.toStdString();
    // The same name as before, without a number, because the pause had freed it.
    EXPECT_EQ(entry(id).filePath, partial);
    EXPECT_NEAR(inspect(partial).duration, 2, 0.1);

    // Stopped when quitting: "Stopped", and the output goes too.
    standInFfmpeg("printf 'partial' > \"$out\"\nprintf 'out_time_us=1000000\\n'\nexec sleep 30\n");
    const QUuid quit = convert(file, Quality::mp3);
    ASSERT_TRUE(waitUntil([&] { return entry(quit).detail == QStringLiteral("50%"); }));
    const QString second = *entry(quit).filePath;
    // The finished song.mp3 holds the plain name, so this run writes beside it, and deleting its
    // output must not touch the other.
    EXPECT_EQ(second, QDir(downloadsDir()).filePath(QStringLiteral("song 2.mp3")));
    store->list().stopAll();
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(quit); }));
    EXPECT_EQ(entry(quit).state, Item::State::paused);
    EXPECT_EQ(entry(quit).detail, QStringLiteral("Stopped"));
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(QFile::exists(partial)); // the finished result of the first run stays

    // Removed while it runs: once ffmpeg has ended, its output is gone too.
    const QUuid removed = convert(file, Quality::mp3);
    ASSERT_TRUE(waitUntil([&] { return entry(removed).detail == QStringLiteral("50%"); }));
    // Copied before the removal, as the entry can't be asked for it afterwards.
    const QString third = *entry(removed).filePath;
    store->list().remove(removed);
    // The id of a removed entry still counts as running until its ffmpeg has ended.
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(removed); }));
    EXPECT_FALSE(QFile::exists(third));
    EXPECT_TRUE(QFile::exists(partial));
}

TEST_F(Conversion, LateProgressOfAStoppedRunIsIgnored)
{
    // ffmpeg writes one more progress block when it is told to stop.
    standInFfmpeg("printf 'partial' > \"$out\"\n"
                  "trap 'printf \"out_time_us=1500000\\nspeed=1.0x\\nprogress=end\\n\"; exit 255' "
                  "TERM\nprintf 'out_time_us=500000\\n'\nwhile :; do sleep 0.05; done\n");
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    // Two runs, one to be paused alone and one to be paused for quitting. Both report 0.5 of 2
    // seconds, which is 25%. The script sleeps in short pieces because a shell runs its trap only
    // after the command in front of it has ended.
    const QUuid paused = convert(file, Quality::mp3);
    const QUuid quit = convert(file, Quality::flac);
    ASSERT_TRUE(waitUntil([&] {
        return entry(paused).detail == QStringLiteral("25%")
               && entry(quit).detail == QStringLiteral("25%");
    }));
    store->list().pause(paused);
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(paused); }));
    EXPECT_EQ(entry(paused).detail, QStringLiteral("Paused"));
    // The block written on SIGTERM says 1.5 of 2 seconds. Had it been taken in, this would be 0.75
    // and the detail a percentage again.
    EXPECT_EQ(entry(paused).progress, 0.25);
    store->list().pauseForQuit();
    ASSERT_TRUE(waitUntil([&] { return store->list().runsEnded(); }));
    EXPECT_EQ(entry(quit).state, Item::State::paused);
    EXPECT_EQ(entry(quit).detail, QStringLiteral("Paused — press ▶︎ to resume"));
    EXPECT_EQ(entry(quit).progress, 0.25);

    // Debian's ffmpeg does the same: told to stop, it reports where it got to.
    QFile::remove(binDir() + QStringLiteral("/ffmpeg"));
    // Ten minutes of sound, with the loudness evened, so that the real ffmpeg is still at work
    // when its first progress arrives.
    const QUuid real =
        convert(sample(Kind::tenMinutes, QStringLiteral("long.wav")), Quality::mp3, true);
    ASSERT_TRUE(waitUntil([&] { return entry(real).progress > 0; }));
    store->list().pauseForQuit();
    // Read before the event loop turns again, so a report sent on the way out can't be in it yet.
    // The value must be the same once the run has ended.
    const double reached = entry(real).progress;
    ASSERT_TRUE(waitUntil([&] { return store->list().runsEnded(); }));
    EXPECT_EQ(entry(real).detail, QStringLiteral("Paused — press ▶︎ to resume"));
    EXPECT_EQ(entry(real).progress, reached);
}

TEST_F(Conversion, AProbeThatNeverAnswersHoldsNoRunSlot)
{
    // Two conversions whose ffprobe hangs take both slots; a download waits behind them.
    const QString pids = path(QStringLiteral("probe-pids"));
    // Records its process id and then becomes sleep, which keeps that id, so alive can follow it.
    writeScript(binDir() + QStringLiteral("/ffprobe"),
                "#!/bin/sh\necho $$ >> '" + pids.toUtf8() + "'\nexec sleep 60\n");
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    const QUuid paused = convert(file, Quality::mp3);
    const QUuid removed = convert(file, Quality::mp3);
    const QUuid waiting = convert(file, Quality::flac);
    const auto alive = [&] {
        int count = 0;
        for (const QByteArray &pid : readFile(pids).split('\n')) {
            // Signal 0 is not delivered; it only tells whether the process exists.
            if (!pid.isEmpty() && ::kill(pid.toInt(), 0) == 0)
                ++count;
        }
        return count;
    };
    // Each new choice ended the intake's probe of the one before; the two runs' own hang.
    ASSERT_TRUE(waitUntil([&] { return alive() == 2; }));
    EXPECT_EQ(entry(waiting).state, Item::State::queued);

    // Pausing and removing stop their probes and free their slots.
    store->list().pause(paused);
    // The queued entry can start only when a slot is free, so its change of state proves that the
    // pause gave one back.
    ASSERT_TRUE(waitUntil([&] { return entry(waiting).state == Item::State::downloading; }));
    EXPECT_EQ(entry(paused).state, Item::State::paused);
    EXPECT_EQ(entry(paused).detail, QStringLiteral("Paused"));
    store->list().remove(removed);
    ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(removed); }));
    // The waiting entry's own probe is the one left.
    ASSERT_TRUE(waitUntil([&] { return alive() == 1; }));

    // A probe that never answers ends at the time limit with a sentence.
    probeTimeLimit = std::chrono::milliseconds(500);
    // Made anew after the limit was set, so that the new store works with 500 milliseconds.
    store = makeStore();
    const QUuid timed = convert(file, Quality::mp3);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(timed).state, Item::State::failed);
    EXPECT_EQ(entry(timed).detail, QStringLiteral("Reading that file took too long. It may be on "
                                                  "a drive that isn't answering."));
    // Counts every recorded probe, those of the earlier store included: none may outlive its
    // entry's run.
    EXPECT_TRUE(waitUntil([&] { return alive() == 0; }));
}

TEST_F(Conversion, ResumingNeverTakesAnotherEntrysFile)
{
    // As a crash leaves it: the first entry named its output but never wrote it.
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    const QString name = QDir(downloadsDir()).filePath(QStringLiteral("song.mp3"));
    // Nothing is written to disk at this name, so it is free for the next conversion although this
    // entry records it.
    const Item crashed = interrupted(file, name);
    restartWith({crashed});

    // Another conversion of the same name finishes there; resuming the first takes a new name.
    const QUuid other = convert(file, Quality::mp3);
    ASSERT_TRUE(allEnded());
    ASSERT_EQ(entry(other).filePath, name);
    // Kept to show that the resumed entry neither overwrites nor deletes the other one's result.
    const QByteArray theirs = readFile(name);
    store->list().resume(crashed.id);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(crashed.id).state, Item::State::done) << entry(crashed.id).detail.toStdString();
    EXPECT_EQ(entry(crashed.id).filePath,
              QDir(downloadsDir()).filePath(QStringLiteral("song 2.mp3")));
    EXPECT_EQ(readFile(name), theirs);

    // After the next crash the list holds both: a file that another entry records as its own
    // is not deleted, neither by resuming nor by removing.
    const Item again = interrupted(file, name);
    const Item removedToo = interrupted(file, name);
    // The two interrupted entries name the file that a finished entry in the same list also names.
    // The new list is put together from the old store's entries before restartWith drops that
    // store.
    restartWith(QList<Item>{removedToo, again} + store->list().items());
    store->list().remove(removedToo.id);
    EXPECT_EQ(readFile(name), theirs);
    store->list().resume(again.id);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(again.id).state, Item::State::done) << entry(again.id).detail.toStdString();
    // song.mp3 and song 2.mp3 belong to finished entries by now, so the next free number is 3.
    EXPECT_EQ(entry(again.id).filePath,
              QDir(downloadsDir()).filePath(QStringLiteral("song 3.mp3")));
    EXPECT_EQ(readFile(name), theirs);
}

TEST_F(Conversion, ALeftoverOfARunCutShortGoesWhenResumedOrRemoved)
{
    // As a crash leaves it: restored paused, its partial output still named.
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    const QString leftover = QDir(downloadsDir()).filePath(QStringLiteral("song.mp3"));
    writeFile(leftover, "partial");
    const Item item = interrupted(file, leftover);
    restartWith({item});
    store->list().resume(item.id);
    ASSERT_TRUE(allEnded());
    EXPECT_EQ(entry(item.id).state, Item::State::done) << entry(item.id).detail.toStdString();
    // The plain name again: the leftover was deleted before the new run chose its name, or the
    // result would be song 2.mp3.
    EXPECT_EQ(entry(item.id).filePath, leftover);
    EXPECT_NEAR(inspect(leftover).duration, 2, 0.1);
    EXPECT_EQ(QDir(downloadsDir()).entryList(QDir::Files), QStringList{QStringLiteral("song.mp3")});

    // Removed instead of resumed, the leftover goes too; one that was replaced meanwhile by a
    // file of someone else's stays.
    writeFile(leftover, "partial");
    const Item removed = interrupted(file, leftover);
    restartWith({removed});
    EXPECT_EQ(entry(removed.id).state, Item::State::paused);
    store->list().remove(removed.id);
    EXPECT_FALSE(QFile::exists(leftover));
    writeFile(leftover, "partial");
    // The new store starts while the leftover is in place. The file is exchanged only afterwards,
    // so what the store found at its start no longer matches.
    restartWith({removed});
    QFile::remove(leftover);
    QTest::qWait(20); // another modification time
    writeFile(leftover, "someone else's, of another size");
    store->list().remove(removed.id);
    EXPECT_EQ(readFile(leftover), "someone else's, of another size");
}

TEST_F(Conversion, AwkwardFileNames)
{
    // Quotes, a newline, spaces and a leading dash reach ffmpeg as one argument.
    const QUrl odd = sample(Kind::wav16, QStringLiteral("-y \"quoted\" 'single'\nnext: line.wav"));
    const QUuid id = convert(odd, Quality::mp3);
    ASSERT_TRUE(allEnded());
    ASSERT_EQ(entry(id).state, Item::State::done) << entry(id).detail.toStdString();
    // Only the colon is replaced, by a dash. Quotes, newline and leading dash are allowed in a
    // file name here and stay.
    EXPECT_EQ(QFileInfo(*entry(id).filePath).fileName(),
              QStringLiteral("-y \"quoted\" 'single'\nnext- line.mp3"));
    EXPECT_NEAR(inspect(*entry(id).filePath).duration, 2, 0.1);

    // A name that is not UTF-8 can't be named back to the system: refused, not mangled.
    const QByteArray raw = QFile::encodeName(path(QStringLiteral("sources/"))) + "bad\xff\xfe.wav";
    const QByteArray bytes = readFile(SampleMedia::path(Kind::wav16));
    // Made with the system's own call, since a QString can't carry these two bytes back to the
    // file system.
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
    ::close(fd);
    const QUrl bad = QUrl::fromLocalFile(QFile::decodeName(raw));
    // decodeName has already lost the bytes, so the address no longer leads to the file. The
    // intake refuses it, extract then has nothing to convert, and the list and the folder keep the
    // one earlier result.
    EXPECT_FALSE(store->fileIntake().addFiles({bad}));
    store->extract(Quality::mp3, false);
    EXPECT_EQ(store->list().items().size(), 1);
    EXPECT_EQ(QDir(downloadsDir()).entryList(QDir::Files).size(), 1);
    ::unlink(raw.constData()); // Qt can't name it to clean the sandbox up
}

TEST_F(Conversion, AResultWhoseCheckCannotFinishIsKept)
{
    // The real ffprobe reads the source; for the result a stand-in hangs, says too much, or
    // is stopped by a pause or a quit. None of these says the result is bad.
    const QString checking = path(QStringLiteral("checking"));
    // The loop leaves $last at the last argument, the file to be probed. Only for a file in the
    // downloads folder does the script touch the marker and run the given lines; for a source it
    // goes on to the real ffprobe.
    const auto checkDoes = [&](const QByteArray &lines) {
        writeScript(binDir() + QStringLiteral("/ffprobe"),
                    "#!/bin/sh\nfor last; do :; done\ncase \"$last\" in\n'"
                        + downloadsDir().toUtf8() + "'/*) touch '" + checking.toUtf8() + "'\n"
                        + lines + ";;\nesac\nexec /usr/bin/ffprobe \"$@\"\n");
    };
    // An empty function in the last field means that the test leaves the run alone and waits for
    // the check to fail by itself.
    const struct {
        const char *why;
        QByteArray check;
        std::function<void(const QUuid &)> meanwhile;
    } cases[] = {
        {"the check runs out of time", "exec sleep 60\n", {}},
        {"the check's report is too large",
         "head -c 20000000 /dev/zero | tr '\\0' ' '\nexit 0\n",
         {}},
        {"a pause stops the check", "exec sleep 60\n",
         [&](const QUuid &id) { store->list().pause(id); }},
        {"a quit stops the check", "exec sleep 60\n",
         [&](const QUuid &) { store->list().pauseForQuit(); }},
    };
    // Long enough for the real ffprobe to read the source, short enough for the hanging check to
    // run out soon.
    probeTimeLimit = std::chrono::milliseconds(3000);
    store = makeStore();
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // A marker left by the case before would end the wait below at once.
        QFile::remove(checking);
        checkDoes(c.check);
        const QUuid id = convert(file, Quality::mp3);
        if (c.meanwhile) {
            // The action has to come while the result is being checked. A pause before that would
            // stop the conversion and delete its output.
            ASSERT_TRUE(waitUntil([&] { return QFile::exists(checking); }));
            c.meanwhile(id);
        }
        ASSERT_TRUE(waitUntil([&] { return !store->list().isRunning(id); }));
        // Done even after a pause or a quit: ffmpeg had finished, so there is nothing left to
        // pause. The detail says that the check is missing.
        EXPECT_EQ(entry(id).state, Item::State::done) << entry(id).detail.toStdString();
        EXPECT_TRUE(entry(id).detail.startsWith(QStringLiteral("Finished · MP3 · ")));
        EXPECT_TRUE(entry(id).detail.endsWith(QStringLiteral(" · couldn't be checked")))
            << entry(id).detail.toStdString();
        ASSERT_TRUE(entry(id).filePath);
        EXPECT_NEAR(inspect(*entry(id).filePath).duration, 2, 0.1) << "the result is gone";
    }
}

TEST_F(Conversion, AnFfmpegThatDoesNotExitAfterItsWorkIsEndedAndItsResultJudged)
{
    // The real ffmpeg does the work and reports its end; then its stand-in never exits.
    standInFfmpeg("/usr/bin/ffmpeg \"$@\"\nexec sleep 120\n");
    const QUrl file = sample(Kind::wav16, QStringLiteral("song.wav"));
    const QUuid good = convert(file, Quality::mp3);
    // The limit of 40 seconds is below the 120 that the script sleeps, so this passes only if the
    // run is ended from outside after ffmpeg has reported its end.
    ASSERT_TRUE(allEnded(40000)) << "the run slot is held";
    EXPECT_EQ(entry(good).state, Item::State::done) << entry(good).detail.toStdString();
    EXPECT_TRUE(entry(good).detail.startsWith(QStringLiteral("Finished · MP3 · ")));
    ASSERT_TRUE(entry(good).filePath);
    EXPECT_NEAR(inspect(*entry(good).filePath).duration, 2, 0.1);

    // What it left is judged as any result: a file of no sound goes.
    standInFfmpeg("printf 'x' > \"$out\"\nprintf 'progress=end\\n'\nexec sleep 120\n");
    const QUuid bad = convert(file, Quality::mp3);
    ASSERT_TRUE(allEnded(40000)) << "the run slot is held";
    EXPECT_EQ(entry(bad).state, Item::State::failed);
    EXPECT_EQ(entry(bad).detail,
              QStringLiteral("Couldn't convert the sound: the result holds no sound."));
    EXPECT_FALSE(entry(bad).filePath);
    // Only the first result is left: the one-byte output of the second run was deleted.
    EXPECT_EQ(QDir(downloadsDir()).entryList(QDir::Files), QStringList{QStringLiteral("song.mp3")});
}

TEST_F(Conversion, ASmallerCopyOfALongNamedVideoHasANameThatFits)
{
    // 83 CJK characters and ".mp4": 253 bytes, about as long as a name can be. " (1080p)"
    // would take it past the 255 bytes a name may have.
    const QString title = QString(83, u'\u6F22');
    const QUuid id =
        convert(sample(Kind::silentVideo, title + QStringLiteral(".mp4")), Quality::small1080);
    ASSERT_TRUE(allEnded(120000));
    const Item &item = entry(id);
    ASSERT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_EQ(item.title, title) << "the row keeps the whole name";
    const QString name = QFileInfo(*item.filePath).fileName();
    // The cut falls in the title, and the ending that tells the copy from its source stays whole.
    // 66 characters of 3 bytes, 8 for " (1080p)" and 4 for ".mp4" make 210 bytes.
    EXPECT_EQ(name, QString(66, u'\u6F22') + QStringLiteral(" (1080p).mp4"));
    EXPECT_GT(inspect(*item.filePath).duration, 0);
}
