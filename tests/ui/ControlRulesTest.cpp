// The small rules behind the window's controls and previews, over tables of cases.
#include "Fixtures.h"

#include "ui/FileChoice.h"
#include "ui/FilePreviewRow.h"
#include "ui/LinkControls.h"
#include "ui/PreviewRow.h"

namespace {

// An analysis with a fixed title and the given heights, its other fields left at their defaults.
// An empty list is how the cases below say that no heights are known.
Analysis video(QList<int> heights)
{
    Analysis analysis;
    analysis.title = QStringLiteral("Clip");
    analysis.heights = std::move(heights);
    return analysis;
}

} // namespace

TEST(ControlRules, TheLinkMenuOffersWhatTheAnalysisHas)
{
    using enum Quality;
    Analysis playlist = video({});
    playlist.isPlaylist = true;
    playlist.count = 12;
    // No analysis and an empty height list both give the full set of link presets. A list with
    // heights keeps best and the two sound presets and adds the presets whose height it holds,
    // highest first: {720, 1080} gives p1080, then p720. The match is exact, so 1088 does not
    // bring in p1080.
    const struct {
        const char *name;
        std::optional<Analysis> analysis;
        QList<Quality> offered;
    } cases[] = {
        {"nothing analysed", std::nullopt, Qualities::forLinks()},
        {"1080 and 720", video({720, 1080}), {best, p1080, p720, mp3, m4a}},
        {"a playlist", playlist, Qualities::forLinks()},
        {"no heights known", video({}), Qualities::forLinks()},
        {"only odd heights", video({120, 1088}), {best, mp3, m4a}},
    };
    for (const auto &[name, analysis, offered] : cases)
        EXPECT_EQ(LinkControls::options(analysis), offered) << name;
}

TEST(ControlRules, ThePresetChosenAfterAnAnalysisIsTheHighestNotAboveThePreferred)
{
    using enum Quality;
    const struct {
        Quality preferred;
        QList<int> heights;
        Quality shown;
    } cases[] = {
        {p1440, {720, 1080, 2160}, p1080}, // the nearest below
        {p360, {720, 1080}, p720},         // nothing below: the lowest on offer
        {mp3, {720}, mp3},                 // a sound preset is always offered
        {best, {480, 720}, best},
        {p720, {720, 1080}, p720},
        {p480, {}, p480}, // nothing known: everything offered
    };
    for (const auto &[preferred, heights, shown] : cases) {
        // Run through options first, so the choice is made from a list the menu would show for
        // these heights.
        const auto offered = LinkControls::options(video(heights));
        EXPECT_EQ(LinkControls::chosenQuality(offered, preferred), shown)
            << Qualities::rawValue(preferred).toStdString();
    }
    // Without a preset of a fixed height the rule takes the first picture on offer, or best.
    EXPECT_EQ(LinkControls::chosenQuality({mp3, p720, p480}, m4a), p720);
    // The result need not be in the offered list: with no picture preset there, best comes back
    // all the same.
    EXPECT_EQ(LinkControls::chosenQuality({mp3, m4a}, p1080), best);
}

TEST(ControlRules, TheFilePresetIsAlwaysAFilePreset)
{
    using enum Quality;
    // Link presets such as p1080 and best fall back to original. A smaller-video preset has no
    // meaning for sound, so small720 stays when audioOnly is false and turns into mp3 when it is
    // true.
    const struct {
        Quality stored;
        bool audioOnly;
        Quality used;
    } cases[] = {
        {p1080, false, original}, {best, true, original},      {small720, true, mp3},
        {small1080, true, mp3},   {small720, false, small720}, {flac, true, flac},
        {wav, false, wav},
    };
    for (const auto &[stored, audioOnly, used] : cases)
        EXPECT_EQ(FileChoice::fileQualityFor(stored, audioOnly), used)
            << Qualities::rawValue(stored).toStdString() << " " << audioOnly;
}

TEST(Previews, DurationsAreZeroPaddedPositionalTime)
{
    // Seconds are rounded before they are split, so 59.6 becomes 60 and carries into 01:00. The
    // hours appear from 3600 on; a negative or NaN duration gives an empty text.
    const struct {
        double seconds;
        const char *text;
    } cases[] = {{0, "00:00"},    {65, "01:05"},      {245, "04:05"},
                 {3599, "59:59"}, {3600, "01:00:00"}, {3723, "01:02:03"},
                 {59.6, "01:00"}, {-1, ""},           {std::nan(""), ""}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(Preview::duration(seconds), QString::fromUtf8(text)) << seconds;
    // Megabytes are decimal: 12,400,000 / 1,000,000 = 12.4, where units of 1024 would give 11.8.
    EXPECT_EQ(Preview::fileSize(12'400'000), QStringLiteral("12.4 MB"));
}

TEST(Previews, TheLinkPreviewLine)
{
    Analysis playlist;
    playlist.isPlaylist = true;
    playlist.count = 12;
    Analysis clip = video({720, 1080});
    clip.uploader = QStringLiteral("uploader");
    clip.duration = 65;
    Analysis hour = video({});
    hour.duration = 3600;
    // Differs from the empty case below in its duration alone, so a duration that is 0 and one
    // that was not set must stay distinguishable.
    Analysis zero = video({});
    zero.duration = 0;
    Analysis listWithHeights = playlist;
    listWithHeights.heights = {480};
    const struct {
        Analysis analysis;
        const char *line;
    } cases[] = {
        {playlist, "Playlist · 12 videos"},
        {listWithHeights, "Playlist · 12 videos · up to 480p"},
        {clip, "uploader · 01:05 · up to 1080p"},
        {hour, "01:00:00"},
        {zero, "00:00"}, // a known duration of 0 still shows
        {video({}), ""},
    };
    for (const auto &[analysis, line] : cases)
        EXPECT_EQ(PreviewRow::information(analysis), QString::fromUtf8(line)) << line;
}

TEST(Previews, TheFilePreviewLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("clip.mp4"));
    // The size in the line is read from the disk, so the file really has 12,400,000 bytes.
    writeFile(file, QByteArray(12'400'000, 'x'));
    const QList<QUrl> one{QUrl::fromLocalFile(file)};

    MediaInfo movie;
    movie.hasVideo = true;
    movie.videoHeight = 1080;
    movie.duration = 65;
    movie.audioCodec = QStringLiteral("aac");
    // hasVideo stays at its default here, which is what turns the line's first word into Audio.
    MediaInfo wav;
    wav.duration = 4.2;
    wav.audioCodec = QStringLiteral("pcm_s16le");
    MediaInfo silentZero;
    silentZero.hasVideo = true;
    silentZero.duration = 0;
    MediaInfo opus4k;
    opus4k.hasVideo = true;
    opus4k.videoHeight = 2160;
    opus4k.audioCodec = QStringLiteral("opus");

    // Parts that are not known drop out together with their separator. A height of 2160 reads 4K,
    // and pcm_s16le is cut down to PCM. With more than one file the info is ignored and the count
    // takes its place.
    const struct {
        QList<QUrl> files;
        std::optional<MediaInfo> info;
        const char *line;
    } cases[] = {
        {one, std::nullopt, "Video on this computer · 12.4 MB"},
        {one, movie, "Video on this computer · 1080p · 01:05 · 12.4 MB · AAC audio"},
        {one, wav, "Audio on this computer · 00:04 · 12.4 MB · PCM audio"},
        {one, silentZero, "Video on this computer · 12.4 MB"}, // a duration of 0 shows nothing
        {one, opus4k, "Video on this computer · 4K · 12.4 MB · OPUS audio"},
        {{QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.mp4")))},
         std::nullopt,
         "Video on this computer"},
        {{one[0], QUrl::fromLocalFile(QStringLiteral("/b.m4a"))},
         movie,
         "2 files · each one is saved as its own file"},
    };
    for (const auto &[files, info, line] : cases)
        EXPECT_EQ(FilePreviewRow::subtitle(files, info), QString::fromUtf8(line)) << line;

    // Just the last suffix goes, so a dot inside the name survives; several files keep their full
    // names.
    EXPECT_EQ(FilePreviewRow::title({QUrl::fromLocalFile(QStringLiteral("/m/My.Song.flac"))}),
              QStringLiteral("My.Song"));
    EXPECT_EQ(FilePreviewRow::title({QUrl::fromLocalFile(QStringLiteral("/m/a.mp3")),
                                     QUrl::fromLocalFile(QStringLiteral("/m/b c.wav"))}),
              QStringLiteral("a.mp3, b c.wav"));
}
