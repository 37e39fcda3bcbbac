/*
 * Checks how a media file's description is obtained and what is decided from it. JSON goes
 * straight into MediaInfo::read for the parsing rules, and hand-made MediaInfo values go into
 * plan() and shrinkArgs(), whose ffmpeg arguments are compared word for word. The Probe fixture
 * then runs the whole path, from starting ffprobe to the parsed result, first on sample files and
 * then with shell scripts in ffprobe's place that record arguments, hang, flood or fail. Those
 * scripts share small files in the sandbox with the test, so a file must be rewritten before the
 * probe that relies on it.
 */
#include "convert/MediaInfo.h"

#include "Fixtures.h"
#include "SampleMedia.h"
#include "engine/Job.h"

#include <QCoroTask>
#include <QFile>
#include <QTimer>

#include <csignal>

#include <array>

namespace {

// Gives no value when the text isn't a JSON object; odd contents inside an object still give one.
std::optional<MediaInfo> read(const char *json)
{
    return MediaInfo::read(QByteArray(json));
}

// Runs the probe to its end on the event loop.
std::optional<MediaInfo> probeNow(const QString &path)
{
    return QCoro::waitFor(MediaInfo::probe(path));
}

// A sound-only source without artwork or video. The defaults describe 16-bit sound at 44.1 kHz, so
// a table row spells out just what differs from that.
MediaInfo sound(const char *codec, std::optional<int> rate = 44100, int bits = 16)
{
    MediaInfo info;
    info.audioCodec = QString::fromLatin1(codec);
    info.sampleRate = rate;
    info.bits = bits;
    info.duration = 60;
    return info;
}

// Each literal becomes one argument and nothing is split at spaces, so an option and its value are
// two entries.
QStringList words(std::initializer_list<const char *> list)
{
    QStringList all;
    for (const char *word : list)
        all << QString::fromUtf8(word);
    return all;
}

} // namespace

TEST(MediaInfoReport, ReadsTheFieldsFfprobeWrites)
{
    // Cover art first, then the real picture; two sound streams.
    const auto info = read(R"({"streams":[
        {"index":0,"codec_type":"video","codec_name":"mjpeg","width":600,"height":600,
         "disposition":{"attached_pic":1}},
        {"index":1,"codec_type":"video","codec_name":"h264","width":1080,"height":1920,
         "disposition":{"attached_pic":0}},
        {"index":2,"codec_type":"audio","codec_name":"aac","sample_rate":"48000",
         "bits_per_sample":0,"bits_per_raw_sample":"24"},
        {"index":3,"codec_type":"audio","codec_name":"mp3","sample_rate":"44100"}],
        "format":{"duration":"250.700000","bit_rate":"1000000"}})");
    // Without a value the dereferences below would be undefined, hence ASSERT and not EXPECT.
    ASSERT_TRUE(info);
    // The whole struct is compared, so a field not set here must have kept its default.
    MediaInfo expected;
    expected.duration = 250.7;
    // The first sound stream counts; the mp3 stream after it changes neither codec nor rate.
    expected.audioCodec = QStringLiteral("aac");
    expected.sampleRate = 48000;
    // bits_per_sample is 0 here, which means unknown, so the 24 comes from bits_per_raw_sample.
    expected.bits = 24;
    // The stream's own index, later used in "-map 0:N". Index 0 is a valid cover, so absence has
    // to be an empty optional and not 0.
    expected.artwork = 0;
    expected.hasVideo = true;
    // The shorter side, not the height field: 1080 by 1920 gives 1080, so a portrait video gets
    // the same label as a landscape one. The 600 by 600 cover is left out.
    expected.videoHeight = 1080;
    expected.bitRate = 1000000;
    EXPECT_EQ(*info, expected);
    EXPECT_EQ(info->resolutionLabel(), QStringLiteral("1080p"));
}

TEST(MediaInfoReport, OddReportsAreReadLeniently)
{
    struct Case {
        const char *name;
        const char *json;
        // A function per row lets it check just the fields its report is about.
        std::function<void(const MediaInfo &)> check;
    };
    // The size must follow the number of rows: with fewer rows the array is filled up with cases
    // whose json is null and whose check is empty.
    const std::array<Case, 14> cases{{
        {"cover art only", R"({"streams":[{"index":0,"codec_type":"audio","codec_name":"mp3"},
             {"index":1,"codec_type":"video","width":64,"height":64,"disposition":{"attached_pic":1}}]})",
         [](const MediaInfo &i) {
             // The attached picture gives an artwork index but no video, so its 64 by 64 size must
             // not turn into a resolution.
             EXPECT_EQ(i.audioCodec, QStringLiteral("mp3"));
             EXPECT_FALSE(i.hasVideo);
             EXPECT_EQ(i.artwork, 1);
             EXPECT_FALSE(i.videoHeight);
             EXPECT_FALSE(i.resolutionLabel());
         }},
        {"cover art without an index",
         R"({"streams":[{"codec_type":"video","disposition":{"attached_pic":1}}]})",
         [](const MediaInfo &i) {
             // Without an index there is nothing to map the cover by, so the file counts as having
             // no artwork. The stream still doesn't become a video.
             EXPECT_FALSE(i.artwork);
             EXPECT_FALSE(i.hasVideo);
         }},
        {"disposition of another type",
         R"({"streams":[{"index":0,"codec_type":"video","width":640,"height":480,"disposition":{"attached_pic":"1"}},
                        {"index":1,"codec_type":"video","disposition":[1]},
                        {"index":2,"codec_type":"video","disposition":{"attached_pic":1.5}}]})",
         [](const MediaInfo &i) {
             // A string "1", an array and 1.5 don't mark a cover, so these streams are ordinary
             // video, and 640 by 480 gives the shorter side, 480.
             EXPECT_TRUE(i.hasVideo);
             EXPECT_EQ(i.videoHeight, 480);
             EXPECT_FALSE(i.artwork);
         }},
        {"width without height", R"({"streams":[{"codec_type":"video","width":640}]})",
         [](const MediaInfo &i) {
             // The shorter side needs both numbers; 640 alone would be a guess.
             EXPECT_TRUE(i.hasVideo);
             EXPECT_FALSE(i.videoHeight);
         }},
        {"a number where a string belongs",
         R"({"streams":[{"codec_type":"audio","codec_name":7,"sample_rate":48000,"bits_per_raw_sample":24}],
             "format":{"duration":12.5,"bit_rate":128000}})",
         [](const MediaInfo &i) {
             // A codec name of the wrong type becomes "unknown" rather than empty, because an
             // empty codec means that there is no sound. That is why problem() has no objection to
             // an mp3 here.
             EXPECT_EQ(i.audioCodec, QStringLiteral("unknown"));
             // ffprobe writes the rate, the raw bits, the duration and the bit rate as strings.
             // Plain numbers in their place are ignored, not converted.
             EXPECT_FALSE(i.sampleRate);
             EXPECT_EQ(i.bits, 0);
             EXPECT_FALSE(i.duration);
             EXPECT_FALSE(i.bitRate);
             EXPECT_FALSE(i.problem(Quality::mp3));
         }},
        {"a string where a number belongs",
         R"({"streams":[{"codec_type":"video","index":"0","width":"1920","height":"1080"},
                        {"codec_type":"audio","bits_per_sample":"16"}]})",
         [](const MediaInfo &i) {
             // The other way round: sizes, index and bits_per_sample are numbers in ffprobe's
             // JSON, so quoted ones are ignored, while codec_type alone is enough to make it a
             // video.
             EXPECT_TRUE(i.hasVideo);
             EXPECT_FALSE(i.videoHeight);
             EXPECT_EQ(i.bits, 0);
         }},
        {"bits from either field", R"({"streams":[{"codec_type":"audio","bits_per_sample":32}]})",
         [](const MediaInfo &i) { EXPECT_EQ(i.bits, 32); }},
        {"a signed sample rate", R"({"streams":[{"codec_type":"audio","sample_rate":"+44100"}]})",
         [](const MediaInfo &i) { EXPECT_EQ(i.sampleRate, 44100); }},
        {"a fractional sample rate",
         R"({"streams":[{"codec_type":"audio","sample_rate":"44100.5"}]})",
         [](const MediaInfo &i) { EXPECT_FALSE(i.sampleRate); }},
        {"no number in duration", R"({"format":{"duration":"N/A","bit_rate":"nan"}})",
         [](const MediaInfo &i) {
             EXPECT_FALSE(i.duration);
             EXPECT_FALSE(i.bitRate);
         }},
        {"no streams", R"({"format":{"duration":"3.5","bit_rate":"64000"}})",
         [](const MediaInfo &i) {
             // A report without streams is still a report, and its format values are kept. It is
             // problem() that turns the missing stream into a sentence, chosen by whether the
             // preset needs sound or a picture.
             EXPECT_FALSE(i.audioCodec);
             EXPECT_FALSE(i.hasVideo);
             EXPECT_EQ(i.duration, 3.5);
             EXPECT_EQ(i.bitRate, 64000);
             EXPECT_EQ(i.problem(Quality::mp3),
                       QStringLiteral("This file has no sound to extract."));
             EXPECT_EQ(i.problem(Quality::small720),
                       QStringLiteral("This file has no video to make smaller."));
         }},
        {"streams of the wrong shapes",
         R"({"streams":[{},[],3,"audio",null,{"codec_type":["audio"]}],"format":[]})",
         [](const MediaInfo &i) { EXPECT_EQ(i, MediaInfo()); }},
        {"streams not an array", R"({"streams":{"codec_type":"audio"}})",
         [](const MediaInfo &i) { EXPECT_FALSE(i.audioCodec); }},
        {"an integer out of range",
         R"({"streams":[{"codec_type":"video","width":1e300,"height":720,"index":-1e300,
             "disposition":{"attached_pic":0}}]})",
         [](const MediaInfo &i) {
             // 1e300 doesn't fit an int. The width is then unknown, and with it the shorter side,
             // although 720 is a fine height.
             EXPECT_TRUE(i.hasVideo);
             EXPECT_FALSE(i.videoHeight);
         }},
    }};
    for (const auto &[name, json, check] : cases) {
        SCOPED_TRACE(name);
        const auto info = read(json);
        // Ends the test at a report that was refused, since check() takes a reference to the
        // value.
        ASSERT_TRUE(info);
        check(*info);
    }
    // Leniency ends at the top level. An array, a bare number, string or null, empty text and
    // cut-off JSON give no result, even when the array holds a proper report.
    for (const char *notAnObject : {"[]", "[{\"streams\":[]}]", "3", "\"x\"", "", "{", "null"})
        EXPECT_FALSE(read(notAnObject)) << notAnObject;
}

TEST(MediaInfoReport, ResolutionLabels)
{
    // 2160 is the first height called 4K; one less is written out as "2159p". A null label means
    // that no label is expected.
    const std::array<std::pair<std::optional<int>, const char *>, 5> cases{
        {{2160, "4K"}, {2159, "2159p"}, {1080, "1080p"}, {720, "720p"}, {std::nullopt, nullptr}}};
    for (const auto &[height, label] : cases) {
        MediaInfo info;
        info.videoHeight = height;
        if (label)
            EXPECT_EQ(info.resolutionLabel(), QLatin1String(label));
        else
            EXPECT_FALSE(info.resolutionLabel());
    }
}

// Pairs a source with a preset and the loudness switch, and expects a file extension and the exact
// arguments. Sound whose codec already suits the target is copied, but a filter can't work on
// copied packets, so the loud rows name an encoder.
TEST(ConversionPlan, SoundPresets)
{
    // Index 1 is what shows up as "0:1" in the cover arguments below.
    MediaInfo mp3Cover = sound("mp3");
    mp3Cover.artwork = 1;
    struct Case {
        const char *name;
        MediaInfo info;
        Quality quality;
        bool loud;
        const char *ext;
        QStringList args;
    };
    // loudnorm may put out 192 kHz whatever went in, so the loud rows state a rate of their own:
    // the source's if the encoder takes it, otherwise the nearest suitable one, and 48000 when the
    // source's is unknown.
    const QStringList loud44 = words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "44100"});
    // The picture is copied as it is. The disposition marks it as a cover; without it players
    // could take it for a video track.
    const QStringList cover =
        words({"-map", "0:1", "-c:v", "copy", "-disposition:v:0", "attached_pic"});
    // No rate and no filter goes with a copy, as both would need decoded sound.
    const QStringList copy = words({"-c:a", "copy"});
    const QStringList aac = words({"-c:a", "aac", "-b:a", "256k"});
    const QStringList mp3 = words({"-c:a", "libmp3lame", "-q:a", "0"});
    // Also expected when the bits are 0, as for an mp3 source, where no depth was reported.
    const QStringList flac16 = words({"-c:a", "flac", "-sample_fmt", "s16"});
    // ffmpeg has no 24-bit sample format, so 24 bits travel in s32 and the raw sample option tells
    // the encoder how many count. A 32-bit source ends up here too.
    const QStringList flac24 =
        words({"-c:a", "flac", "-sample_fmt", "s32", "-bits_per_raw_sample", "24"});
    // The rate rule, traced: 384000 becomes 192000 for FLAC, 192000 becomes 96000 for AAC, and
    // 37800 becomes 44100. ALAC is kept by the original preset when loud, but m4a then turns it
    // into AAC. Big-endian PCM, an unknown codec, "AAC" in capitals and no sound at all fall back
    // to AAC in m4a. Encoded WAV carries "-rf64 auto" because a plain WAV header can't describe
    // more than 4 GB. Covers go into m4a, mp3 and flac, before the sound arguments, but not into
    // wav.
    const QList<Case> cases{
        {"mp3 of mp3", sound("mp3"), Quality::mp3, false, "mp3", copy},
        {"mp3 of mp3, loud", sound("mp3"), Quality::mp3, true, "mp3", loud44 + mp3},
        {"mp3 of 96 kHz, loud", sound("flac", 96000, 24), Quality::mp3, true, "mp3",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "48000"}) + mp3},
        {"flac of 96 kHz, loud", sound("flac", 96000, 24), Quality::flac, true, "flac",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "96000"}) + flac24},
        {"flac of 384 kHz, loud", sound("pcm_s32le", 384000, 32), Quality::flac, true, "flac",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "192000"}) + flac24},
        // Each encoder gets a rate it takes: AAC stops at 96 kHz, MP3 at 48 kHz, and a rate
        // between two of its own goes up to the next.
        {"m4a of 192 kHz, loud", sound("flac", 192000, 24), Quality::m4a, true, "m4a",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "96000"}) + aac},
        {"original 176.4 kHz big-endian pcm, loud", sound("pcm_s24be", 176400, 24),
         Quality::original, true, "m4a",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "96000"}) + aac},
        {"original 192 kHz alac, loud", sound("alac", 192000, 24), Quality::original, true, "m4a",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "192000", "-c:a", "alac"})},
        {"wav of 192 kHz, loud", sound("flac", 192000, 24), Quality::wav, true, "wav",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "192000", "-c:a", "pcm_s24le",
                "-rf64", "auto"})},
        {"m4a of 37.8 kHz, loud", sound("pcm_s16le", 37800), Quality::m4a, true, "m4a",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "44100"}) + aac},
        {"mp3 of 37.8 kHz, loud", sound("pcm_s16le", 37800), Quality::mp3, true, "mp3",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "44100"}) + mp3},
        {"original vorbis 96 kHz, loud", sound("vorbis", 96000), Quality::original, true, "ogg",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "96000", "-c:a", "libvorbis", "-q:a",
                "7"})},
        {"flac of unknown rate, loud", sound("aac", std::nullopt), Quality::flac, true, "flac",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "48000"}) + flac16},
        {"m4a of aac", sound("aac"), Quality::m4a, false, "m4a", copy},
        {"m4a of alac", sound("alac"), Quality::m4a, false, "m4a", copy},
        {"m4a of alac, loud", sound("alac"), Quality::m4a, true, "m4a", loud44 + aac},
        {"m4a of opus", sound("opus"), Quality::m4a, false, "m4a", aac},
        {"wav of 16-bit wav", sound("pcm_s16le"), Quality::wav, false, "wav", copy},
        {"wav of 24-bit flac", sound("flac", 44100, 24), Quality::wav, false, "wav",
         words({"-c:a", "pcm_s24le", "-rf64", "auto"})},
        {"wav of 24-bit wav", sound("pcm_s24le", 44100, 24), Quality::wav, false, "wav", copy},
        {"wav of mp3", sound("mp3", 44100, 0), Quality::wav, false, "wav",
         words({"-c:a", "pcm_s16le", "-rf64", "auto"})},
        {"flac of 24-bit wav", sound("pcm_s24le", 44100, 24), Quality::flac, false, "flac", flac24},
        {"flac of mp3", sound("mp3", 44100, 0), Quality::flac, false, "flac", flac16},
        {"flac of flac", sound("flac"), Quality::flac, false, "flac", copy},
        {"original aac", sound("aac"), Quality::original, false, "m4a", copy},
        {"original aac, loud", sound("aac"), Quality::original, true, "m4a", loud44 + aac},
        {"original alac, loud", sound("alac"), Quality::original, true, "m4a",
         loud44 + words({"-c:a", "alac"})},
        {"original mp3", sound("mp3"), Quality::original, false, "mp3", copy},
        {"original opus, loud", sound("opus", 24000), Quality::original, true, "opus",
         words({"-af", "loudnorm=I=-16:TP=-1.5:LRA=11", "-ar", "48000", "-c:a", "libopus", "-b:a",
                "192k"})},
        {"original vorbis", sound("vorbis"), Quality::original, false, "ogg", copy},
        {"original vorbis, loud", sound("vorbis"), Quality::original, true, "ogg",
         loud44 + words({"-c:a", "libvorbis", "-q:a", "7"})},
        {"original flac 24", sound("flac", 44100, 24), Quality::original, true, "flac",
         loud44 + flac24},
        {"original eac3", sound("eac3"), Quality::original, false, "eac3", copy},
        {"original eac3, loud", sound("eac3"), Quality::original, true, "eac3",
         loud44 + words({"-c:a", "eac3", "-b:a", "448k"})},
        {"original ac3", sound("ac3"), Quality::original, false, "ac3", copy},
        {"original pcm_s24le", sound("pcm_s24le", 44100, 24), Quality::original, false, "wav",
         copy},
        {"original pcm_s24le, loud", sound("pcm_s24le", 44100, 24), Quality::original, true, "wav",
         loud44 + words({"-c:a", "pcm_s24le", "-rf64", "auto"})},
        {"original pcm_u8", sound("pcm_u8", 44100, 8), Quality::original, false, "wav", copy},
        {"original pcm_f32le", sound("pcm_f32le", 44100, 32), Quality::original, false, "wav",
         copy},
        {"original big-endian pcm", sound("pcm_s16be"), Quality::original, false, "m4a", aac},
        {"original big-endian pcm, loud", sound("pcm_s16be"), Quality::original, true, "m4a",
         loud44 + aac},
        {"original unknown", sound("unknown"), Quality::original, false, "m4a", aac},
        {"original of no sound", MediaInfo(), Quality::original, false, "m4a", aac},
        {"original is case-sensitive", sound("AAC"), Quality::original, false, "m4a", aac},
        {"a link preset plans as original", sound("opus"), Quality::p720, false, "opus", copy},
        {"cover into m4a", mp3Cover, Quality::m4a, false, "m4a", cover + aac},
        {"cover into mp3, loud", mp3Cover, Quality::mp3, true, "mp3", cover + loud44 + mp3},
        {"cover into flac", mp3Cover, Quality::flac, false, "flac", cover + flac16},
        {"no cover into wav", mp3Cover, Quality::wav, false, "wav",
         words({"-c:a", "pcm_s16le", "-rf64", "auto"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // plan() doesn't refuse a source without sound; that is left to problem(), so the row with
        // an empty MediaInfo still expects a plan.
        const ConversionPlan plan = c.info.plan(c.quality, c.loud);
        EXPECT_EQ(plan.ext, QLatin1String(c.ext));
        // Compares order as well as content: cover, then filter and rate, then encoder.
        EXPECT_EQ(plan.args, c.args);
    }
}

TEST(ConversionPlan, ShrinkArgs)
{
    // Builds a source with a picture whose shorter side is 1080. An empty codec stands for a
    // silent video, an empty bit rate for one that ffprobe didn't report.
    const auto args = [](std::optional<double> bitRate, std::optional<const char *> codec,
                         int height) {
        MediaInfo info;
        info.hasVideo = true;
        info.videoHeight = 1080;
        info.bitRate = bitRate;
        if (codec)
            info.audioCodec = QString::fromLatin1(*codec);
        return MediaInfo::shrinkArgs(info, height);
    };
    // Both sides even, whatever the source's.
    const QString scale720 = QStringLiteral("scale='if(gt(iw,ih),-2,2*trunc(min(720,iw)/"
                                            "2))':'if(gt(iw,ih),2*trunc(min(720,ih)/2),-2)'");
    // For 1920 by 1080 the filter sets the height to 720 and lets -2 work out an even width, 1280;
    // portrait swaps the two. A height of 405 becomes 2*trunc(202.5) = 404, and min() keeps a
    // small source from being enlarged. The hvc1 tag is the one Apple's players expect for HEVC in
    // MP4.
    EXPECT_EQ(args(1'000'000, "aac", 720),
              QStringList({QStringLiteral("-map"), QStringLiteral("0:v:0"), QStringLiteral("-vf"),
                           scale720})
                  + words({"-c:v", "libx265", "-x265-params", "log-level=error", "-b:v", "800000",
                           "-tag:v", "hvc1", "-map", "0:a:0", "-c:a", "copy", "-map_metadata", "0",
                           "-movflags", "+faststart"}));
    // That option belongs to ffmpeg's VideoToolbox encoders and has no meaning for libx265.
    EXPECT_FALSE(args(1'000'000, "aac", 720).contains(QStringLiteral("-allow_sw")));

    struct Case {
        std::optional<double> bitRate;
        int height;
        const char *expected;
    };
    // 5,000,001 gives six tenths with the fraction dropped, 3,000,000. The result is held between
    // a floor of 800,000, which catches 1,000,000 and even -5, and a ceiling of 3,500,000 at 720
    // or 6,000,000 at 1080. An unknown rate gets the ceiling.
    const std::array<Case, 6> rates{{{1'000'000, 720, "800000"},
                                     {20'000'000, 720, "3500000"},
                                     {std::nullopt, 1080, "6000000"},
                                     {std::nullopt, 720, "3500000"},
                                     {5'000'001, 1080, "3000000"},
                                     {-5, 1080, "800000"}}};
    for (const auto &[bitRate, height, expected] : rates) {
        const QStringList list = args(bitRate, "aac", height);
        // Takes the word after "-b:v". Were the option missing, indexOf would give -1 and the
        // comparison would fail on the first word, "-map", without reading out of range.
        EXPECT_EQ(list.at(list.indexOf(QStringLiteral("-b:v")) + 1), QLatin1String(expected))
            << bitRate.value_or(0) << " at " << height;
    }
    // AAC was copied above; Opus is encoded to AAC instead.
    const QStringList opus = args(std::nullopt, "opus", 1080);
    EXPECT_EQ(
        opus.mid(opus.indexOf(QStringLiteral("-c:a"))),
        words({"-c:a", "aac", "-b:a", "192k", "-map_metadata", "0", "-movflags", "+faststart"}));
    // Entry 3 is the filter itself, after "-map", "0:v:0" and "-vf".
    EXPECT_TRUE(opus.at(3).contains(QStringLiteral("min(1080,iw)")));
    // With no sound stream, mapping "0:a:0" would make ffmpeg fail, so both the map and the codec
    // option have to go.
    const QStringList silent = args(std::nullopt, std::nullopt, 1080);
    EXPECT_FALSE(silent.contains(QStringLiteral("0:a:0")));
    EXPECT_FALSE(silent.contains(QStringLiteral("-c:a")));
    EXPECT_EQ(silent.mid(silent.size() - 4),
              words({"-map_metadata", "0", "-movflags", "+faststart"}));
}

// What Debian's ffprobe says of real files.
class Probe : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        // Skipping in SetUp keeps the test body from running, but GoogleTest still calls TearDown,
        // so the base class must be set up before this point.
        if (!Engine::ffprobe() || !Engine::installedBySystem(QStringLiteral("ffmpeg")))
            GTEST_SKIP() << "ffmpeg and ffprobe are not installed on this machine";
    }
    void TearDown() override
    {
        // Children are waited for before the base class takes its part down, the reverse of the
        // order in SetUp.
        waitForChildProcesses();
        Sandbox::TearDown();
    }
};

TEST_F(Probe, RealFiles)
{
    using SampleMedia::Kind;
    // An empty optional means that the probe must report nothing there, which differs from a 0 in
    // bits: that is an unknown depth, as with the lossy codecs.
    struct Case {
        Kind kind;
        std::optional<const char *> codec;
        std::optional<int> rate;
        int bits;
        std::optional<int> artwork;
        bool hasVideo;
        std::optional<int> videoHeight;
    };
    // Opus is listed at 48000 because its decoder works at that rate. The portrait sample expects
    // its shorter side, as in the JSON tests.
    const std::array<Case, 16> cases{{
        {Kind::mp3WithCover, "mp3", 44100, 0, 1, false, std::nullopt},
        {Kind::aac, "aac", 44100, 0, std::nullopt, false, std::nullopt},
        {Kind::alac, "alac", 44100, 16, std::nullopt, false, std::nullopt},
        {Kind::opus, "opus", 48000, 0, std::nullopt, false, std::nullopt},
        {Kind::vorbis, "vorbis", 44100, 0, std::nullopt, false, std::nullopt},
        {Kind::flac16, "flac", 44100, 16, std::nullopt, false, std::nullopt},
        {Kind::flac24, "flac", 96000, 24, std::nullopt, false, std::nullopt},
        {Kind::wav16, "pcm_s16le", 44100, 16, std::nullopt, false, std::nullopt},
        {Kind::wav24, "pcm_s24le", 48000, 24, std::nullopt, false, std::nullopt},
        {Kind::aiff, "pcm_s16be", 44100, 16, std::nullopt, false, std::nullopt},
        {Kind::ac3, "ac3", 48000, 0, std::nullopt, false, std::nullopt},
        {Kind::eac3, "eac3", 48000, 0, std::nullopt, false, std::nullopt},
        {Kind::video720, "aac", 44100, 0, std::nullopt, true, 720},
        {Kind::portrait, "aac", 44100, 0, std::nullopt, true, 360},
        {Kind::silentVideo, std::nullopt, std::nullopt, 0, std::nullopt, true, 240},
        {Kind::twoMinutes, "pcm_s16le", 8000, 16, std::nullopt, false, std::nullopt},
    }};
    for (const Case &c : cases) {
        const QString file = SampleMedia::path(c.kind);
        SCOPED_TRACE(file.toStdString());
        // Checked before probing, so that a sample without a path isn't mistaken for a probe that
        // failed.
        ASSERT_FALSE(file.isEmpty());
        const auto info = probeNow(file);
        ASSERT_TRUE(info);
        if (c.codec)
            EXPECT_EQ(info->audioCodec, QLatin1String(*c.codec));
        else
            EXPECT_FALSE(info->audioCodec);
        // Comparing optionals makes two empty ones equal, so the silent video needs no branch
        // here.
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->bits, c.bits);
        EXPECT_EQ(info->artwork, c.artwork);
        EXPECT_EQ(info->hasVideo, c.hasVideo);
        EXPECT_EQ(info->videoHeight, c.videoHeight);
        ASSERT_TRUE(info->duration);
        // A loose bound, since encoders pad and trim the ends; it shows that a real length was
        // read.
        EXPECT_GT(*info->duration, 0.5);
    }
    // Dereferenced without a check: the loop's ASSERT has already ended the test if one of these
    // two samples gave no result.
    EXPECT_EQ(probeNow(SampleMedia::path(Kind::video720))->resolutionLabel(),
              QStringLiteral("720p"));
    EXPECT_NEAR(*probeNow(SampleMedia::path(Kind::twoMinutes))->duration, 120, 0.01);
}

TEST_F(Probe, NoResultForWhatIsNotMedia)
{
    // Text behind a media file's name and a path that doesn't exist end the same way, with an
    // empty result and no exception.
    EXPECT_FALSE(probeNow(SampleMedia::path(SampleMedia::Kind::textAsMp4)));
    EXPECT_FALSE(probeNow(path(QStringLiteral("missing.mp3"))));
    EXPECT_FALSE(probeNow(path(QString())));
}

TEST_F(Probe, ArgumentsAndWhatComesBack)
{
    // A stand-in ffprobe that records its arguments, then answers as told.
    const QString log = path(QStringLiteral("args"));
    const QString answer = path(QStringLiteral("answer"));
    // Arguments are written with a NUL after each, the one byte an argument can't contain, so
    // spaces, quotes and newlines in the path survive. The two file names stand in single quotes
    // in the script, so the sandbox path must not contain one.
    writeScript(binDir() + QStringLiteral("/ffprobe"),
                "#!/bin/sh\nfor a; do printf '%s\\0' \"$a\"; done > '" + log.toUtf8() + "'\n. '"
                    + answer.toUtf8() + "'\n");
    const QString awkward = path(QStringLiteral("-a \"quoted\" 'x'\nline.mp3"));
    writeFile(answer, "echo '{\"streams\":[{\"codec_type\":\"audio\",\"codec_name\":\"mp3\"}]}'\n");
    const auto info = probeNow(awkward);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->audioCodec, QStringLiteral("mp3"));
    QStringList args = QString::fromUtf8(readFile(log)).split(QChar(0));
    // The NUL after the last argument leaves an empty piece at the end of the split: "a", NUL,
    // "b", NUL gives three pieces.
    args.removeLast();
    EXPECT_EQ(args, MediaInfo::probeArguments(awkward));
    // A field missing from this list isn't printed by ffprobe, so code that reads a new one must
    // ask for it here too. attached_pic is what tells a cover from a video.
    EXPECT_EQ(args.mid(0, 6), words({"-v", "error", "-show_entries",
                                     "format=duration,bit_rate:stream=index,codec_type,codec_"
                                     "name,width,height,sample_rate,bits_per_sample,bits_per_raw_"
                                     "sample:stream_disposition=attached_pic",
                                     "-of", "json"}));
    EXPECT_EQ(args.last(), awkward);

    // A failing status, a JSON array, and many megabytes of streams.
    writeFile(answer, "echo '{\"streams\":[]}'\nexit 1\n");
    // The JSON is well formed, so it is the exit status alone that refuses it.
    EXPECT_FALSE(probeNow(awkward));
    writeFile(answer, "echo '[{\"streams\":[]}]'\n");
    EXPECT_FALSE(probeNow(awkward));
    // The sound stream comes last, so it is found only if the whole report was read. At about 100
    // bytes an entry this is far more than a pipe holds, and the child would block if its output
    // weren't read while it runs.
    QByteArray huge = "{\"streams\":[";
    for (int i = 0; i < 100000; ++i)
        huge += "{\"index\":" + QByteArray::number(i)
                + ",\"codec_type\":\"data\",\"codec_name\":\"bin_data\",\"tags\":\"padding "
                  "padding padding padding\"},";
    huge += "{\"codec_type\":\"audio\",\"codec_name\":\"flac\"}],\"format\":{\"duration\":\"9\"}}";
    // Guards the premise of the case, should someone shorten the padding.
    ASSERT_GT(huge.size(), 10'000'000);
    writeFile(path(QStringLiteral("huge.json")), huge);
    writeFile(answer, "cat '" + path(QStringLiteral("huge.json")).toUtf8() + "'\n");
    const auto big = probeNow(awkward);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->audioCodec, QStringLiteral("flac"));
    // The duration stands after the streams, so it too shows that nothing was cut off.
    EXPECT_EQ(big->duration, 9);
    // Deeply nested output is refused, not a crash.
    writeFile(path(QStringLiteral("deep.json")), QByteArray(100000, '['));
    writeFile(answer, "cat '" + path(QStringLiteral("deep.json")).toUtf8() + "'\n");
    EXPECT_FALSE(probeNow(awkward));
}

// Three ways to end a probe early, by time, by size and by the user, with the process checked
// after the first two; then a job used twice.
TEST_F(Probe, AnFfprobeThatHangsOrFloodsIsEnded)
{
    using namespace std::chrono_literals;
    const QString pid = path(QStringLiteral("pid"));
    // The shell notes its own process number before the body. Bodies end in "exec sleep", which
    // keeps that number, so the noted process is the one that has to go.
    const auto standIn = [&](const QByteArray &body) {
        writeScript(binDir() + QStringLiteral("/ffprobe"),
                    "#!/bin/sh\necho $$ > '" + pid.toUtf8() + "'\n" + body);
    };
    const auto probe = [&](std::shared_ptr<Job> job, std::chrono::milliseconds limit) {
        return QCoro::waitFor(MediaInfo::probe(path(QStringLiteral("song.mp3")), job, limit));
    };
    // The stand-in notes its process once it runs; under load the time limit may end it before.
    const auto ended = [&] {
        const QByteArray id = readFile(pid).trimmed();
        // Signal 0 delivers nothing and just tells whether the process exists. An empty note must
        // not count as ended: it would convert to 0, and kill(0, 0) asks about the test's own
        // process group. A child that has exited but wasn't reaped still exists, which is why
        // callers poll.
        return !id.isEmpty() && ::kill(id.toInt(), 0) != 0;
    };

    // One that never answers: ended at the time limit, with a sentence.
    standIn("exec sleep 60\n");
    // 300 ms against a sleep of 60 s, so only the limit can end this one.
    ProbeResult hung = probe(std::make_shared<Job>(), 300ms);
    EXPECT_FALSE(hung.info);
    EXPECT_EQ(hung.failure, ProbeResult::Failure::timedOut);
    EXPECT_EQ(hung.limitText(), QStringLiteral("Reading that file took too long. It may be on a "
                                               "drive that isn't answering."));
    // If the limit struck before the shell wrote its number there is no file, and that is accepted
    // as well.
    EXPECT_TRUE(waitUntil(ended, 5000) || !QFile::exists(pid)) << "the probe lives on";

    // A well-formed report of 70 MB is refused unread, and ffprobe doesn't run on.
    standIn("printf '{\"streams\":['\nyes '{\"codec_type\":\"data\",\"codec_name\":\"bin\"},' | "
            "head -c 70000000\nprintf '{\"codec_type\":\"audio\",\"codec_name\":\"flac\"}]}'\n"
            "exec sleep 60\n");
    // The limit is a generous 30 s so that size decides, not time. Together with the report of
    // over 10 MB accepted above, this places the size limit between 10 and 70 MB.
    ProbeResult flood = probe(std::make_shared<Job>(), 30s);
    EXPECT_FALSE(flood.info);
    EXPECT_EQ(flood.failure, ProbeResult::Failure::tooLarge);
    EXPECT_EQ(flood.limitText(),
              QStringLiteral("That file's description is too large to read. It may be damaged."));
    // No allowance for a missing note here: the output that was refused came after the number was
    // written.
    EXPECT_TRUE(waitUntil(ended, 5000));

    // Stopping the job stops the probe; the answer is then no more than "not media".
    standIn("exec sleep 60\n");
    auto job = std::make_shared<Job>();
    // Set before the probe, because the call below doesn't return until the probe is over; the
    // timer fires inside its event loop. The lambda holds its own share of the job.
    QTimer::singleShot(200, [job] { job->stop(); });
    ProbeResult stopped = probe(job, 30s);
    EXPECT_FALSE(stopped.info);
    // A stop has no failure value of its own and no sentence to show. A caller that wants to tell
    // it from a bad file has to ask the job, as the last check does.
    EXPECT_EQ(stopped.failure, ProbeResult::Failure::notMedia);
    EXPECT_FALSE(stopped.limitText());
    EXPECT_TRUE(job->stoppedByUser());

    // A job runs again after its probe, as an entry's conversion does after its own.
    standIn("echo '{\"streams\":[{\"codec_type\":\"audio\",\"codec_name\":\"mp3\"}]}'\n");
    // One job for both calls: the first probe must leave it able to start another process and not
    // marked as stopped or finished for good.
    auto again = std::make_shared<Job>();
    EXPECT_EQ(probe(again, 30s).info->audioCodec, QStringLiteral("mp3"));
    EXPECT_EQ(probe(again, 30s).info->audioCodec, QStringLiteral("mp3"));
}
