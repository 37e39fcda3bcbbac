/*
 * Answers questions about an output preset from one constant table indexed by the enum's own
 * value: stored name, heights and whether it is sound. The labels and the yt-dlp arguments come
 * from switches, which take the figures for plain video heights from that table. The lists for
 * links and for files are built on first use and handed out by reference. Table and enum must keep
 * the same order, because the casts between index and enum value check nothing.
 */
#include "shared/Quality.h"

#include <array>

namespace {

struct Preset {
    const char *raw;
    // The height a link download aims for; best sets none. The presets that shrink a local video
    // keep theirs in shrinkHeight, so height() is empty for them.
    std::optional<int> height;
    std::optional<int> shrinkHeight;
    bool isAudio;
};

// In declaration order, which is also the order of allCases.
constexpr std::array<Preset, 14> presets{{
    {"best", std::nullopt, std::nullopt, false},
    {"p2160", 2160, std::nullopt, false},
    {"p1440", 1440, std::nullopt, false},
    {"p1080", 1080, std::nullopt, false},
    {"p720", 720, std::nullopt, false},
    {"p480", 480, std::nullopt, false},
    {"p360", 360, std::nullopt, false},
    {"mp3", std::nullopt, std::nullopt, true},
    {"m4a", std::nullopt, std::nullopt, true},
    {"original", std::nullopt, std::nullopt, true},
    {"small1080", std::nullopt, 1080, false},
    {"small720", std::nullopt, 720, false},
    {"wav", std::nullopt, std::nullopt, true},
    {"flac", std::nullopt, std::nullopt, true},
}};

// The enum value is the row number: p720 is 4 and finds the fifth row. A preset inserted in only
// one of the two places would shift the rows after it.
const Preset &preset(Quality quality)
{
    return presets[static_cast<std::size_t>(quality)];
}

} // namespace

namespace Qualities {

QString rawValue(Quality quality)
{
    return QString::fromLatin1(preset(quality).raw);
}

// Compares exactly, case included: "p720" matches row 4 and becomes Quality::p720, while "P720" or
// an empty text gives nothing.
std::optional<Quality> fromRaw(const QString &raw)
{
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (raw == QLatin1String(presets[i].raw))
            return static_cast<Quality>(i);
    }
    return std::nullopt;
}

QString label(Quality quality)
{
    switch (quality) {
    case Quality::best: return QStringLiteral("MP4 · best available");
    case Quality::p2160: return QStringLiteral("MP4 · 2160p (4K)");
    case Quality::mp3: return QStringLiteral("MP3 audio");
    case Quality::m4a: return QStringLiteral("M4A audio");
    case Quality::original: return QStringLiteral("Original audio (no re-encode)");
    case Quality::small1080: return QStringLiteral("Smaller video · 1080p");
    case Quality::small720: return QStringLiteral("Smaller video · 720p (smallest)");
    case Quality::wav: return QStringLiteral("WAV (uncompressed)");
    case Quality::flac: return QStringLiteral("FLAC (lossless, smaller than WAV)");
    // Only p1440 down to p360 get here, and each has a height, so p1080 reads "MP4 · 1080p". A new
    // preset without a height needs its own case, or this reads an empty optional.
    default: return QStringLiteral("MP4 · %1p").arg(*height(quality));
    }
}

// Not unique: p1080 and small1080 both give "1080p", so this text can't be turned back into a
// preset.
QString shortLabel(Quality quality)
{
    switch (quality) {
    case Quality::best: return QStringLiteral("Best");
    case Quality::mp3: return QStringLiteral("MP3");
    case Quality::m4a: return QStringLiteral("M4A");
    case Quality::original: return QStringLiteral("Audio");
    case Quality::small1080: return QStringLiteral("1080p");
    case Quality::small720: return QStringLiteral("720p");
    case Quality::wav: return QStringLiteral("WAV");
    case Quality::flac: return QStringLiteral("FLAC");
    default: return QStringLiteral("%1p").arg(*height(quality));
    }
}

std::optional<int> height(Quality quality)
{
    return preset(quality).height;
}

std::optional<int> shrinkHeight(Quality quality)
{
    return preset(quality).shrinkHeight;
}

bool isAudio(Quality quality)
{
    return preset(quality).isAudio;
}

QStringList args(Quality quality)
{
    const QString sortTail = QStringLiteral(",fps,vcodec:h264,acodec:aac");
    switch (quality) {
    case Quality::best:
        return {QStringLiteral("-S"), QStringLiteral("res") + sortTail,
                QStringLiteral("--merge-output-format"), QStringLiteral("mp4")};
    case Quality::p2160:
    case Quality::p1440:
    case Quality::p1080:
    case Quality::p720:
    case Quality::p480:
    case Quality::p360:
        // The height is a sorting preference, not a filter: p720 gives
        // "res:720,fps,vcodec:h264,acodec:aac", and yt-dlp still downloads a video that has no
        // 720p picture.
        return {QStringLiteral("-S"), QStringLiteral("res:%1").arg(*height(quality)) + sortTail,
                QStringLiteral("--merge-output-format"), QStringLiteral("mp4")};
    case Quality::mp3:
        return {QStringLiteral("-f"),
                QStringLiteral("ba/b"),
                QStringLiteral("-x"),
                QStringLiteral("--audio-format"),
                QStringLiteral("mp3"),
                QStringLiteral("--audio-quality"),
                QStringLiteral("0"),
                QStringLiteral("--embed-thumbnail"),
                QStringLiteral("--embed-metadata")};
    case Quality::m4a:
        // An m4a stream is tried first, as it needs no conversion to another codec; then the best
        // sound, then a combined file from which -x takes the sound.
        return {QStringLiteral("-f"),
                QStringLiteral("ba[ext=m4a]/ba/b"),
                QStringLiteral("-x"),
                QStringLiteral("--audio-format"),
                QStringLiteral("m4a"),
                QStringLiteral("--embed-thumbnail"),
                QStringLiteral("--embed-metadata")};
    case Quality::original:
        return {QStringLiteral("-f"), QStringLiteral("ba/b"), QStringLiteral("-x"),
                QStringLiteral("--embed-metadata")};
    // These work on local files only, so there is nothing to tell yt-dlp.
    case Quality::small1080:
    case Quality::small720:
    case Quality::wav:
    case Quality::flac: return {};
    }
    return {};
}

const QList<Quality> &allCases()
{
    static const QList<Quality> cases = [] {
        QList<Quality> all;
        for (std::size_t i = 0; i < presets.size(); ++i)
            all.append(static_cast<Quality>(i));
        return all;
    }();
    return cases;
}

const QList<Quality> &fileAudio()
{
    static const QList<Quality> list{Quality::original, Quality::mp3, Quality::m4a, Quality::wav,
                                     Quality::flac};
    return list;
}

const QList<Quality> &fileVideo()
{
    static const QList<Quality> list{Quality::small1080, Quality::small720};
    return list;
}

const QList<Quality> &forFiles()
{
    static const QList<Quality> list = fileAudio() + fileVideo();
    return list;
}

const QList<Quality> &forLinks()
{
    // Everything that isn't only for files; mp3 and m4a serve both.
    static const QList<Quality> list = [] {
        // Keeps the table's order, so the heights run from 2160 down to 360.
        // ContentView::chosenQuality relies on that when it takes the first height that fits.
        QList<Quality> links;
        for (Quality q : allCases()) {
            if (!forFiles().contains(q) || q == Quality::mp3 || q == Quality::m4a)
                links.append(q);
        }
        return links;
    }();
    return list;
}

} // namespace Qualities
