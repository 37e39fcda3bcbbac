/*
 * Finds out through ffprobe what a media file holds and turns that into the ffmpeg arguments for
 * converting it. Probing runs the tool with a time and an output limit, and its JSON report is
 * read into a MediaInfo whose fields stay unset where the report has no usable value. The
 * remaining methods start no process: they work from those fields to say why a conversion can't be
 * done, to choose container and codec for extracted sound, or to build the arguments for a smaller
 * HEVC video. Sound is copied unchanged where the target allows it and encoded anew otherwise.
 */
#include "convert/MediaInfo.h"

#include "engine/Engine.h"
#include "engine/Job.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// ffprobe writes these as JSON integers.
std::optional<int> integer(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Qt hands JSON numbers out as doubles. Fractions and values beyond int are turned away before
    // the cast, which is undefined for a double that doesn't fit: 1080 passes, 1080.5 and
    // 4294967296 don't.
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// ffprobe writes these as strings holding a decimal number.
std::optional<double> decimalText(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    // "nan" and "inf" read as doubles but are no length or rate.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// A string holding a whole decimal number, an optional sign allowed.
std::optional<int> wholeText(const QJsonValue &value)
{
    // "44100" gives 44100; "44100.0", "N/A" and numbers too large for int give none.
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// Comparing an empty optional with 1 is false, so a stream without a disposition counts as
// ordinary video.
bool isAttachedPicture(const QJsonObject &stream)
{
    const QJsonValue disposition = stream.value(QLatin1String("disposition"));
    return disposition.isObject()
           && integer(disposition.toObject().value(QLatin1String("attached_pic"))) == 1;
}

bool hasType(const QJsonObject &stream, const char *type)
{
    const QJsonValue value = stream.value(QLatin1String("codec_type"));
    return value.isString() && value.toString() == QLatin1String(type);
}

// In each of these groups, and in those the functions below build, the encoder's name comes
// second. plan reads it from there to choose a sample rate, so new options belong after it.
const QStringList copyGroup{QStringLiteral("-c:a"), QStringLiteral("copy")};
const QStringList aacGroup{QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
                           QStringLiteral("256k")};
const QStringList mp3Group{QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                           QStringLiteral("-q:a"), QStringLiteral("0")};
const QStringList opusGroup{QStringLiteral("-c:a"), QStringLiteral("libopus"),
                            QStringLiteral("-b:a"), QStringLiteral("192k")};
const QStringList vorbisGroup{QStringLiteral("-c:a"), QStringLiteral("libvorbis"),
                              QStringLiteral("-q:a"), QStringLiteral("7")};
const QStringList alacGroup{QStringLiteral("-c:a"), QStringLiteral("alac")};

// Names both the encoder for a new WAV and the source codec that plan may copy into one.
QString pcmName(bool wide)
{
    return wide ? QStringLiteral("pcm_s24le") : QStringLiteral("pcm_s16le");
}

// "-rf64 auto" lets ffmpeg switch to the RF64 header when the file outgrows the 4 GB a plain WAV
// header can state.
QStringList wavGroup(bool wide)
{
    return {QStringLiteral("-c:a"), pcmName(wide), QStringLiteral("-rf64"), QStringLiteral("auto")};
}

// ffmpeg's FLAC encoder takes 16-bit or 32-bit samples, so 24-bit sound travels in s32 with the
// true depth named beside it.
QStringList flacGroup(bool wide)
{
    if (wide)
        return {QStringLiteral("-c:a"),
                QStringLiteral("flac"),
                QStringLiteral("-sample_fmt"),
                QStringLiteral("s32"),
                QStringLiteral("-bits_per_raw_sample"),
                QStringLiteral("24")};
    return {QStringLiteral("-c:a"), QStringLiteral("flac"), QStringLiteral("-sample_fmt"),
            QStringLiteral("s16")};
}

// The rate an encoder is given for a source rate: the source's where the encoder takes it,
// else the nearest it takes above, else its highest. Lossless encoders and Vorbis take up to
// 192 kHz.
int encoderRate(const QString &encoder, int source)
{
    // Rates must be in ascending order: the loop below takes the first that is not below the
    // source, and the last serves as the highest. For AAC 37800 becomes 44100 and 192000 becomes
    // 96000; for MP3 96000 becomes 48000.
    static const QList<int> aac{7350,  8000,  11025, 12000, 16000, 22050, 24000,
                                32000, 44100, 48000, 64000, 88200, 96000};
    static const QList<int> mp3{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    static const QList<int> dolby{32000, 44100, 48000};
    const QList<int> *rates = nullptr;
    if (encoder == QLatin1String("aac"))
        rates = &aac;
    else if (encoder == QLatin1String("libmp3lame"))
        rates = &mp3;
    else if (encoder == QLatin1String("ac3") || encoder == QLatin1String("eac3"))
        rates = &dolby;
    // Encoders without a table keep the source's rate up to the bound: 96000 stays, 384000 becomes
    // 192000.
    if (!rates)
        return std::min(source, 192000);
    for (const int rate : *rates) {
        if (rate >= source)
            return rate;
    }
    return rates->last();
}

// The source codec's name is also the encoder's, as ffmpeg uses "ac3" and "eac3" for both.
QStringList dolbyGroup(const QString &codec)
{
    return {QStringLiteral("-c:a"), codec, QStringLiteral("-b:a"), QStringLiteral("448k")};
}

} // namespace

// Asks only for the fields that read looks up, which keeps the report small. A field that read is
// to use in future must be named here too, or it will be absent from the report.
QStringList MediaInfo::probeArguments(const QString &path)
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("format=duration,bit_rate:stream=index,codec_type,codec_name,width,"
                           "height,sample_rate,bits_per_sample,bits_per_raw_sample:stream_"
                           "disposition=attached_pic"),
            QStringLiteral("-of"),
            QStringLiteral("json"),
            path};
}

QString ProbeResult::notMediaText()
{
    return QCoreApplication::translate("MediaInfo",
                                       "Couldn't read that file. It may not be video or audio.");
}

std::optional<QString> ProbeResult::limitText() const
{
    // This test has to come first: probe fills in a failure even beside a report it could read, so
    // failure means something only when info is empty.
    if (info)
        return std::nullopt;
    switch (failure) {
    case ProbeResult::Failure::timedOut:
        return QCoreApplication::translate(
            "MediaInfo",
            "Reading that file took too long. It may be on a drive that isn't answering.");
    case ProbeResult::Failure::tooLarge:
        return QCoreApplication::translate(
            "MediaInfo", "That file's description is too large to read. It may be damaged.");
    // These have no text here, so the caller gets none and must choose its own words.
    case ProbeResult::Failure::notMedia:
    case ProbeResult::Failure::noTool:
    case ProbeResult::Failure::badReport: break;
    }
    return std::nullopt;
}

// For callers that need no reason: each failure becomes none. The job is made here, so the caller
// can't stop it early.
QCoro::Task<std::optional<MediaInfo>> MediaInfo::probe(QString path)
{
    auto probing = probe(std::move(path), std::make_shared<Job>(), probeTimeLimit);
    ProbeResult result = co_await probing;
    co_return std::move(result.info);
}

// The parameters are taken by value because they are used after the coroutine has been suspended,
// when references to the caller's objects could dangle.
QCoro::Task<ProbeResult> MediaInfo::probe(QString path, std::shared_ptr<Job> job,
                                          std::chrono::milliseconds limit)
{
    const auto ffprobe = Engine::ffprobe();
    if (!ffprobe)
        co_return ProbeResult{std::nullopt, ProbeResult::Failure::noTool};
    // An ffprobe that never answers would hold its caller, and a run slot, for good.
    auto timedOut = std::make_shared<bool>(false);
    // Lives in the coroutine's frame, so it goes away with it. It fires only if the thread runs an
    // event loop while the coroutine waits.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [job, timedOut] {
        *timedOut = true;
        // Ending the process lets the awaited run finish; the flag, set first, tells this end from
        // one of ffprobe's own.
        job->terminate();
    });
    timer.start(limit);
    // The job may belong to the caller and be used again, so its usual limit is put back after the
    // run.
    job->setOutputLimit(reportLimit);
    auto run = job->run(*ffprobe, probeArguments(path), true);
    const JobResult result = co_await run;
    timer.stop();
    job->setOutputLimit(Job::defaultOutputLimit);
    // The order of these checks matters: a run that was stopped for time or output may also end
    // with a bad status, and would be reported as not being media if the status were tested first.
    if (*timedOut)
        co_return ProbeResult{std::nullopt, ProbeResult::Failure::timedOut};
    if (result.outputCut)
        co_return ProbeResult{std::nullopt, ProbeResult::Failure::tooLarge};
    if (result.status != 0)
        co_return ProbeResult{std::nullopt, ProbeResult::Failure::notMedia};
    // badReport stands beside a good result too; it counts only when read gives none.
    co_return ProbeResult{read(result.output), ProbeResult::Failure::badReport};
}

// Gives none only when the report isn't a JSON object. A report without usable streams still gives
// a MediaInfo, with neither video nor sound, and problem then finds the words for it.
std::optional<MediaInfo> MediaInfo::read(const QByteArray &report)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(report, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject top = document.object();

    QList<QJsonObject> streams;
    if (const QJsonValue value = top.value(QLatin1String("streams")); value.isArray()) {
        for (const QJsonValue stream : value.toArray()) {
            if (stream.isObject())
                streams.append(stream.toObject());
        }
    }

    MediaInfo info;
    std::optional<QJsonObject> sound;
    std::optional<QJsonObject> picture;
    std::optional<QJsonObject> cover;
    // The first stream of each kind wins, in the report's order. Cover art has the type "video" as
    // well, so it is kept apart; otherwise a song with a cover would pass for a video.
    for (const QJsonObject &stream : std::as_const(streams)) {
        if (!sound && hasType(stream, "audio"))
            sound = stream;
        if (hasType(stream, "video")) {
            if (isAttachedPicture(stream)) {
                if (!cover)
                    cover = stream;
            } else if (!picture) {
                picture = stream;
            }
        }
    }

    info.hasVideo = picture.has_value();
    // The shorter side counts, so an upright 1080 × 1920 video is 1080 just like a 1920 × 1080
    // one. With either side missing the height stays unset.
    if (picture) {
        const auto width = integer(picture->value(QLatin1String("width")));
        const auto height = integer(picture->value(QLatin1String("height")));
        if (width && height)
            info.videoHeight = std::min(*width, *height);
    }
    if (const QJsonValue format = top.value(QLatin1String("format")); format.isObject()) {
        info.duration = decimalText(format.toObject().value(QLatin1String("duration")));
        info.bitRate = decimalText(format.toObject().value(QLatin1String("bit_rate")));
    }
    if (sound) {
        const QJsonValue codec = sound->value(QLatin1String("codec_name"));
        // problem takes an unset audioCodec to mean no sound, so a sound stream whose codec isn't
        // named still needs a text here.
        info.audioCodec = codec.isString() ? codec.toString() : QStringLiteral("unknown");
        info.sampleRate = wholeText(sound->value(QLatin1String("sample_rate")));
        // Compressed formats tend to report 0 bits per sample and give the depth as raw bits, so
        // the larger value is used: 0 and "24" make 24, 16 and no raw value make 16.
        const int bits = integer(sound->value(QLatin1String("bits_per_sample"))).value_or(0);
        const int raw = wholeText(sound->value(QLatin1String("bits_per_raw_sample"))).value_or(0);
        info.bits = std::max(bits, raw);
    }
    // The index counts all the file's streams, not just the pictures, which is the form plan needs
    // for "-map 0:N".
    if (cover)
        info.artwork = integer(cover->value(QLatin1String("index")));
    return info;
}

// The two small sizes need only video, so a silent film may be shrunk; the other qualities need
// only sound.
std::optional<QString> MediaInfo::problem(Quality quality) const
{
    if (quality == Quality::small1080 || quality == Quality::small720) {
        if (!hasVideo)
            return QCoreApplication::translate("MediaInfo",
                                               "This file has no video to make smaller.");
        return std::nullopt;
    }
    if (!audioCodec)
        return QCoreApplication::translate("MediaInfo", "This file has no sound to extract.");
    return std::nullopt;
}

std::optional<QString> MediaInfo::resolutionLabel() const
{
    if (!videoHeight)
        return std::nullopt;
    // 2160 and above is "4K"; 1440 gives "1440p".
    if (*videoHeight > 2159)
        return QStringLiteral("4K");
    return QString::number(*videoHeight) + QLatin1Char('p');
}

// Chooses a file extension and arguments for the sound. Evening the loudness rules out copying,
// since a filter needs decoded samples, so each copyable source also names an encoder to fall back
// on.
ConversionPlan MediaInfo::plan(Quality quality, bool evenLoudness) const
{
    const QString source = audioCodec.value_or(QString());
    const bool wide = bits >= 24;
    QString ext;
    QStringList codec;
    // Copies only when the container takes the source's codec and no filter is wanted; otherwise
    // uses the group it was handed.
    const auto copyOr = [&](bool copyable, QStringList otherwise) {
        codec = copyable && !evenLoudness ? copyGroup : std::move(otherwise);
    };

    switch (quality) {
    case Quality::mp3:
        ext = QStringLiteral("mp3");
        copyOr(source == QLatin1String("mp3"), mp3Group);
        break;
    case Quality::m4a:
        ext = QStringLiteral("m4a");
        // ALAC fits the container and is copied, but with even loudness this choice encodes to
        // AAC; the default branch below stays with ALAC.
        copyOr(source == QLatin1String("aac") || source == QLatin1String("alac"), aacGroup);
        break;
    case Quality::wav:
        ext = QStringLiteral("wav");
        // Copied only from the exact format that would be written: pcm_s16le, or pcm_s24le for
        // wide sources. A pcm_s32le source is wide but has another name, so it is encoded to 24
        // bits.
        copyOr(source == pcmName(wide), wavGroup(wide));
        break;
    case Quality::flac:
        ext = QStringLiteral("flac");
        copyOr(source == QLatin1String("flac"), flacGroup(wide));
        break;
    // Keeps the source's own codec and picks the container to suit it. With even loudness it is
    // encoded again in the same family, so lossless sound stays in a lossless format.
    default:
        if (source == QLatin1String("aac")) {
            ext = QStringLiteral("m4a");
            copyOr(true, aacGroup);
        } else if (source == QLatin1String("alac")) {
            ext = QStringLiteral("m4a");
            copyOr(true, alacGroup);
        } else if (source == QLatin1String("mp3")) {
            ext = QStringLiteral("mp3");
            copyOr(true, mp3Group);
        } else if (source == QLatin1String("opus")) {
            ext = QStringLiteral("opus");
            copyOr(true, opusGroup);
        } else if (source == QLatin1String("vorbis")) {
            ext = QStringLiteral("ogg");
            copyOr(true, vorbisGroup);
        } else if (source == QLatin1String("flac")) {
            ext = QStringLiteral("flac");
            copyOr(true, flacGroup(wide));
        } else if (source == QLatin1String("ac3") || source == QLatin1String("eac3")) {
            ext = source;
            copyOr(true, dolbyGroup(source));
        } else if (source.startsWith(QLatin1String("pcm_"))
                   && (source.endsWith(QLatin1String("le")) || source == QLatin1String("pcm_u8"))) {
            // WAV holds little-endian samples and unsigned 8-bit ones. Big-endian PCM such as
            // pcm_s16be falls through to AAC below.
            ext = QStringLiteral("wav");
            copyOr(true, wavGroup(wide));
        } else {
            ext = QStringLiteral("m4a");
            // Set directly, not through copyOr, because a codec not recognised above may not fit
            // an M4A file.
            codec = aacGroup;
        }
        break;
    }

    QStringList args;
    // Only for the containers named here; with the others the cover is left out. A cover at index
    // 1 gives "-map 0:1", is copied as it is and is marked as a cover again, not as a video track.
    if (artwork
        && (ext == QLatin1String("mp3") || ext == QLatin1String("m4a")
            || ext == QLatin1String("flac"))) {
        args << QStringLiteral("-map") << QStringLiteral("0:") + QString::number(*artwork)
             << QStringLiteral("-c:v") << QStringLiteral("copy")
             << QStringLiteral("-disposition:v:0") << QStringLiteral("attached_pic");
    }
    if (evenLoudness) {
        // loudnorm works at 192 kHz, so the rate is always named: the source's, within what
        // the encoder takes.
        const int rate = ext == QLatin1String("opus")
                             ? 48000
                             : encoderRate(codec.value(1), sampleRate.value_or(48000));
        args << QStringLiteral("-af") << QStringLiteral("loudnorm=I=-16:TP=-1.5:LRA=11")
             << QStringLiteral("-ar") << QString::number(rate);
    }
    args << codec;
    return {ext, args};
}

// Builds the arguments for an HEVC video whose shorter side is at most height, with the first
// sound stream if there is one.
QStringList MediaInfo::shrinkArgs(const MediaInfo &info, int height)
{
    double target = height >= 1080 ? 6'000'000 : 3'500'000;
    // Aims at 60% of the file's whole rate when that is lower: at 1080 a source of 4,000,000 gives
    // 2,400,000. The floor comes last and so wins: 1,000,000 would give 600,000 and is raised to
    // 800,000.
    if (info.bitRate)
        target = std::min(target, 0.6 * *info.bitRate);
    target = std::max(target, 800'000.0);
    // As a whole number it prints as plain digits; QString::number would write a double of 6000000
    // as "6e+06".
    const auto bitRate = static_cast<qint64>(std::trunc(target));

    // height bounds the shorter side, and -2 lets ffmpeg derive the other in proportion and even.
    // min prevents enlarging, halving and doubling drops an odd line. At 1080, 3840 × 2160 becomes
    // 1920 × 1080 and an upright 2160 × 3840 becomes 1080 × 1920; at 720, 1366 × 701 becomes 1364
    // × 700. The single quotes keep the commas from ending the filter.
    const QString h = QString::number(height);
    // Both sides even: the encoder refuses an odd side of a 4:2:0 picture (1366 × 701).
    const QString scale = QStringLiteral("scale='if(gt(iw,ih),-2,2*trunc(min(") + h
                          + QStringLiteral(",iw)/2))':'if(gt(iw,ih),2*trunc(min(") + h
                          + QStringLiteral(",ih)/2),-2)'");
    // libx265 stands in for the hardware HEVC encoder of other platforms; it needs no
    // software fallback switch, and tells only its errors, as ffmpeg does.
    QStringList args{QStringLiteral("-map"),         QStringLiteral("0:v:0"),
                     QStringLiteral("-vf"),          scale,
                     QStringLiteral("-c:v"),         QStringLiteral("libx265"),
                     QStringLiteral("-x265-params"), QStringLiteral("log-level=error"),
                     QStringLiteral("-b:v"),         QString::number(bitRate),
                     QStringLiteral("-tag:v"),       QStringLiteral("hvc1")};
    // Without sound no audio stream is mapped, as asking for a missing one would make ffmpeg fail.
    // "0:a:0" is the first sound stream, the one read described, so the codec test below fits it.
    if (info.audioCodec) {
        args << QStringLiteral("-map") << QStringLiteral("0:a:0");
        if (*info.audioCodec == QLatin1String("aac"))
            args << copyGroup;
        else
            args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
                 << QStringLiteral("192k");
    }
    // Carries the source's tags over, and moves the index to the front of the file so that
    // playback can begin before all of it has been loaded.
    args << QStringLiteral("-map_metadata") << QStringLiteral("0") << QStringLiteral("-movflags")
         << QStringLiteral("+faststart");
    return args;
}
