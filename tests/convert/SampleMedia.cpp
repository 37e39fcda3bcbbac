/*
 * Turns a media kind into a file on disk that tests can open. Each kind becomes a recipe of ffmpeg
 * arguments and an extension; a hash of that recipe names the file, so a file made earlier is
 * found again and a changed recipe leads to a new one. When the file is absent, ffmpeg (or a plain
 * write, for the text kind) fills a partial file that is then renamed into place. Callers get an
 * empty string when any step of the making fails.
 */
#include "SampleMedia.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace SampleMedia {

namespace {

// Both fields go into the cache key in path(), so anything that changes the output has to be
// expressed here. A change made only in path() would keep returning the old files.
struct Recipe {
    QString ext;
    QStringList arguments; // everything between ffmpeg's options and the output
};

// sine(2, 44100) gives the source "sine=frequency=440:sample_rate=44100:duration=2", which is
// mono. With more channels, -ac follows the input and so acts on the output; another input placed
// after it would take the option for itself, so a multichannel sine has to be the last input.
QStringList sine(double seconds, int rate, int channels = 1)
{
    QStringList in{
        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
        QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds)};
    if (channels > 1)
        in << QStringLiteral("-ac") << QString::number(channels);
    return in;
}

QStringList picture(const QString &size, double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=%1:rate=10:duration=%2").arg(size).arg(seconds)};
}

QStringList h264()
{
    return {QStringLiteral("-c:v"),      QStringLiteral("libx264"),  QStringLiteral("-preset"),
            QStringLiteral("ultrafast"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
}

QStringList codec(const char *name)
{
    return {QStringLiteral("-c:a"), QLatin1String(name)};
}

Recipe recipe(Kind kind)
{
    const auto L = [](const char *text) { return QString::fromLatin1(text); };
    switch (kind) {
    case Kind::mp3WithCover:
        // The sine is input 0 and the red picture input 1, hence the maps 0:a and 1:v. One frame
        // is enough, and the attached_pic disposition makes that stream a cover instead of a video
        // track.
        return {L("mp3"), sine(2, 44100)
                              + QStringList{L("-f"), L("lavfi"), L("-i"),
                                            L("color=c=red:size=64x64:duration=1"), L("-map"),
                                            L("0:a"), L("-map"), L("1:v"), L("-frames:v"), L("1"),
                                            L("-c:v"), L("mjpeg"), L("-disposition:v:0"),
                                            L("attached_pic"), L("-id3v2_version"), L("3")}
                              + codec("libmp3lame")};
    case Kind::mp3GifCover:
        return {L("mp3"),
                sine(2, 44100)
                    + QStringList{L("-f"), L("lavfi"), L("-i"),
                                  L("color=c=red:size=64x64:duration=1"), L("-map"), L("0:a"),
                                  L("-map"), L("1:v"), L("-frames:v"), L("1"), L("-c:v"), L("gif"),
                                  L("-disposition:v:0"), L("attached_pic")}
                    + codec("libmp3lame")};
    case Kind::aac: return {L("m4a"), sine(2, 44100) + codec("aac")};
    case Kind::alac: return {L("m4a"), sine(2, 44100) + codec("alac")};
    case Kind::opus: return {L("opus"), sine(2, 48000) + codec("libopus")};
    case Kind::vorbis: return {L("ogg"), sine(2, 44100) + codec("libvorbis")};
    case Kind::flac16:
        return {L("flac"),
                sine(2, 44100) + codec("flac") + QStringList{L("-sample_fmt"), L("s16")}};
    // ffmpeg has no packed 24-bit sample format, so the samples travel in 32 bits and
    // bits_per_raw_sample tells the encoder that 24 of them count.
    case Kind::flac24:
        return {L("flac"),
                sine(2, 96000) + codec("flac")
                    + QStringList{L("-sample_fmt"), L("s32"), L("-bits_per_raw_sample"), L("24")}};
    case Kind::wav16: return {L("wav"), sine(2, 44100) + codec("pcm_s16le")};
    case Kind::wav24: return {L("wav"), sine(2, 48000) + codec("pcm_s24le")};
    case Kind::aiff: return {L("aiff"), sine(2, 44100) + codec("pcm_s16be")};
    case Kind::ac3: return {L("ac3"), sine(2, 48000) + codec("ac3")};
    case Kind::eac3: return {L("eac3"), sine(2, 48000) + codec("eac3")};
    case Kind::video720:
        return {L("mp4"), picture(L("1280x720"), 1) + sine(1, 44100) + h264() + codec("aac")
                              + QStringList{L("-shortest")}};
    case Kind::portrait:
        return {L("mp4"), picture(L("360x640"), 1) + sine(1, 44100) + h264() + codec("aac")
                              + QStringList{L("-shortest")}};
    // There is no -shortest here, unlike the other kinds with picture and sound: it would cut the
    // 3 s picture down to the 1 s of sound.
    case Kind::shortSound:
        return {L("mp4"), picture(L("160x120"), 3) + sine(1, 44100) + h264() + codec("aac")};
    case Kind::silentVideo:
        // Lossless, so that a smaller copy is smaller.
        return {L("mp4"), picture(L("320x240"), 1) + h264() + QStringList{L("-qp"), L("0")}};
    // No arguments, because path() writes this kind itself without running ffmpeg.
    case Kind::textAsMp4: return {L("mp4"), {}};
    case Kind::twoMinutes: return {L("wav"), sine(120, 8000) + codec("pcm_s16le")};
    // 600 s × 44100 × 2 channels × 2 bytes comes to 105,840,000 bytes of samples, so this one file
    // takes about 100 MB of the temporary folder.
    case Kind::tenMinutes: return {L("wav"), sine(600, 44100, 2) + codec("pcm_s16le")};
    case Kind::flac192:
        return {L("flac"),
                sine(2, 192000) + codec("flac")
                    + QStringList{L("-sample_fmt"), L("s32"), L("-bits_per_raw_sample"), L("24")}};
    case Kind::aiff176: return {L("aiff"), sine(2, 176400) + codec("pcm_s24be")};
    // 701 is odd, so the height can't be halved evenly for 4:2:0 chroma. The pixel format is set
    // inside the filter graph, before the frames reach the encoder.
    case Kind::oddVideo:
        return {L("webm"), QStringList{L("-f"), L("lavfi"), L("-i"),
                                       L("testsrc=size=1366x701:rate=10:duration=1,format=yuv420p")}
                               + sine(1, 48000)
                               + QStringList{L("-c:v"), L("libvpx-vp9"), L("-b:v"), L("300k"),
                                             L("-deadline"), L("realtime"), L("-cpu-used"), L("8")}
                               + codec("libopus") + QStringList{L("-shortest")}};
    case Kind::tinyVideo:
        // A still picture costs next to nothing in H.264; HEVC at its lowest rate is larger.
        return {L("mp4"), QStringList{L("-f"), L("lavfi"), L("-i"),
                                      L("color=c=navy:size=640x360:rate=10:duration=2")}
                              + sine(2, 44100) + h264() + QStringList{L("-b:v"), L("20k")}
                              + codec("aac") + QStringList{L("-b:a"), L("32k"), L("-shortest")}};
    }
    return {};
}

} // namespace

QString extension(Kind kind)
{
    return recipe(kind).ext;
}

QString path(Kind kind)
{
    const Recipe made = recipe(kind);
    // The newline keeps the borders between arguments in the key, so "a", "b" and "ab" hash
    // differently. Sixteen hex digits keep 64 bits of the digest.
    const QByteArray key = made.arguments.join(QLatin1Char('\n')).toUtf8() + made.ext.toUtf8();
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString dir = QDir::tempPath() + QStringLiteral("/nubito-sample-media");
    const QString file = dir + QLatin1Char('/') + name + QLatin1Char('.') + made.ext;
    // Being there is the only test for a cached file, which is why a half-written one must never
    // carry this name.
    if (QFile::exists(file))
        return file;
    QDir().mkpath(dir);
    // Made under a name of this process's own and renamed, so parallel tests never see half.
    const QString partial = dir + QLatin1Char('/') + name
                            + QStringLiteral("-%1.partial.").arg(QCoreApplication::applicationPid())
                            + made.ext;
    if (kind == Kind::textAsMp4) {
        QFile text(partial);
        if (!text.open(QIODevice::WriteOnly)
            || text.write("This is plain text, not a video.\n") < 0)
            return {};
    } else {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            return {};
        QProcess process;
        // ffmpeg's error lines go straight to the test's own output, where the reason for an empty
        // path can be read.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(ffmpeg, QStringList{QStringLiteral("-hide_banner"),
                                          QStringLiteral("-loglevel"), QStringLiteral("error"),
                                          QStringLiteral("-nostdin"), QStringLiteral("-y")}
                                  + made.arguments + QStringList{partial});
        // The limit is 120000 ms, two minutes. A false answer also covers an ffmpeg that did not
        // start.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            QFile::remove(partial);
            return {};
        }
    }
    // QFile::rename does not overwrite, so the loser of a race keeps its partial file and the next
    // line removes it. The answer then depends on whether the file exists, not on who renamed it.
    QFile::rename(partial, file); // another process may have won; its file is the same
    QFile::remove(partial);
    return QFile::exists(file) ? file : QString();
}

} // namespace SampleMedia
