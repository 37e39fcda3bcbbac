// The main window over a sandboxed store: what shows in link mode and file mode, the list's
// placeholder and footer, the drop rule and the keyboard. Links are read by the real yt-dlp
// from the suite's own server; files are real media made with ffmpeg.
#include "WindowFixture.h"

#include "TestServer.h"
#include "model/ListFile.h"
#include "ui/ElidedLabel.h"
#include "ui/FileChoice.h"
#include "ui/FilePreviewRow.h"
#include "ui/PreviewRow.h"
#include "ui/Thumb.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QWindow>

namespace {

// The title also ends the link, so entries with different titles have different links. A state
// other than done gets the waiting text, even failed or paused.
Item entry(Item::State state, const QString &title)
{
    Item item;
    item.url = QStringLiteral("https://example.com/") + title;
    item.title = title;
    item.state = state;
    item.detail = state == Item::State::done ? QStringLiteral("Finished · 1.2 MB")
                                             : QStringLiteral("Waiting…");
    return item;
}

// The texts come in menu order and include headings, which the tests below compare as well.
QStringList menuTexts(const QComboBox &menu)
{
    QStringList texts;
    for (int i = 0; i < menu.count(); ++i)
        texts << menu.itemText(i);
    return texts;
}

// A master playlist that offers a 1080 and a 720 picture, as a site would.
const QByteArray twoHeights = "#EXTM3U\n"
                              "#EXT-X-STREAM-INF:BANDWIDTH=5000000,RESOLUTION=1920x1080,"
                              "CODECS=\"avc1.640028,mp4a.40.2\"\n"
                              "hi.m3u8\n"
                              "#EXT-X-STREAM-INF:BANDWIDTH=2000000,RESOLUTION=1280x720,"
                              "CODECS=\"avc1.64001f,mp4a.40.2\"\n"
                              "mid.m3u8\n";

// Drags data over target and drops it there the way the platform delivers a drag: to the
// window, which hands it to the widget under the point that takes drops. Whether it was taken.
bool dropOnto(QWidget *target, QMimeData *data)
{
    // The target's window has to be shown already: windowHandle() is null until the native window
    // exists.
    QWidget *top = target->window();
    QWindow *handle = top->windowHandle();
    // Drag events to a window carry window coordinates, so the target's middle is mapped up to the
    // top level.
    const QPoint at = target->mapTo(top, target->rect().center());
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // A drag has to enter before it moves or drops: on entering, the window looks up the widget
    // under the point that accepts drops and sends it the event.
    QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    // A platform delivers no drop after a refused move; the drag just leaves. Sending the drop
    // anyway would test something a user can't do.
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(handle, &leave);
        return false;
    }
    QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    return drop.isAccepted();
}

} // namespace

TEST_F(WindowTest, TheListShowsItsPlaceholderAndClearFinishedOnlyForFinishedEntries)
{
    using enum Item::State;
    // The states in the list decide both answers: the placeholder needs an empty list, the button
    // at least one done entry. Failed and paused entries don't count as finished.
    const struct {
        const char *name;
        QList<Item::State> states;
        bool placeholder;
        bool clearFinished;
    } cases[] = {
        {"empty", {}, true, false},
        {"nothing finished", {failed, paused, queued}, false, false},
        {"one finished", {failed, done}, false, true},
    };
    for (const auto &[name, states, placeholder, clearFinished] : cases) {
        QList<Item> items;
        for (const Item::State state : states)
            items << entry(state, QString::fromLatin1(name));
        writeList(items);
        // The list file is written first, because the store reads it when the window is opened.
        open();
        const auto *entries = find<QStackedWidget>(QStringLiteral("entries"));
        ASSERT_TRUE(entries);
        EXPECT_EQ(entries->currentWidget()->objectName() == QStringLiteral("placeholder"),
                  placeholder)
            << name;
        EXPECT_EQ(find<QPushButton>(QStringLiteral("clearFinished"))->isVisible(), clearFinished)
            << name;
        // The window holds a reference to the store, so it goes first.
        window.reset();
        store.reset();
    }

    // Clearing the one finished entry hides the button at once; the failed one stays.
    writeList({entry(failed, QStringLiteral("a")), entry(done, QStringLiteral("b"))});
    open();
    find<QPushButton>(QStringLiteral("clearFinished"))->click();
    // One of the two entries is left, and as it is the failed one, the list isn't empty and the
    // placeholder stays away until the entry is removed below.
    ASSERT_EQ(store->list().items().size(), 1);
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("clearFinished"))->isVisible());
    store->list().remove(store->list().items().first().id);
    EXPECT_EQ(find<QStackedWidget>(QStringLiteral("entries"))->currentWidget()->objectName(),
              QStringLiteral("placeholder"));
}

TEST_F(WindowTest, TheLinkRowFollowsTheLinkAndThePreset)
{
    ASSERT_TRUE(useSystemTools()) << "needs the system's yt-dlp, ffmpeg and ffprobe";
    open();
    auto *download = find<QPushButton>(QStringLiteral("download"));
    auto *subtitles = find<QCheckBox>(QStringLiteral("subtitles"));
    auto *playlist = find<QCheckBox>(QStringLiteral("wholePlaylist"));
    auto *format = find<QComboBox>(QStringLiteral("format"));
    EXPECT_TRUE(engine->ready());
    EXPECT_FALSE(download->isEnabled()) << "no link";
    EXPECT_EQ(menuTexts(*format).size(), Qualities::forLinks().size());

    const struct {
        const char *link;
        bool playlistSwitch;
        bool downloadEnabled;
    } cases[] = {
        {"https://example.com/watch?v=1&list=2", true, true},
        {"https://example.com/playlist?list=2", false, true},
        {"example.com/watch?v=1", false, false},
        {"  HTTPS://example.com/a  ", false, true},
        {"https//www.youtube.com/watch?v=1", false, false},
        {"https://", false, false},
    };
    for (const auto &[link, playlistSwitch, downloadEnabled] : cases) {
        store->linkIntake().setLink(QString::fromLatin1(link));
        EXPECT_EQ(playlist->isVisible(), playlistSwitch) << link;
        EXPECT_EQ(download->isEnabled(), downloadEnabled) << link;
        // Clear follows the text in the field, not whether the link can be used.
        EXPECT_TRUE(find<QToolButton>(QStringLiteral("clear"))->isVisible()) << link;
    }

    // A sound preset disables the subtitles without changing what was stored.
    preferences->setSubtitles(true);
    EXPECT_TRUE(subtitles->isChecked()) << "a change written elsewhere shows at once";
    format->setCurrentIndex(format->findData(QStringLiteral("mp3")));
    // setCurrentIndex() doesn't emit activated(), which Qt sends for a choice made by the user, so
    // the test sends it itself. Without it the preset wouldn't be stored.
    Q_EMIT format->activated(format->currentIndex());
    EXPECT_EQ(content().quality(), Quality::mp3);
    EXPECT_EQ(preferences->quality(), Quality::mp3);
    EXPECT_FALSE(subtitles->isEnabled());
    // The box is disabled but the stored wish stays on, which is why it comes back checked after
    // the switch to p480.
    EXPECT_TRUE(preferences->subtitles());
    format->setCurrentIndex(format->findData(QStringLiteral("p480")));
    Q_EMIT format->activated(format->currentIndex());
    EXPECT_TRUE(subtitles->isEnabled());
    EXPECT_TRUE(subtitles->isChecked());

    // The playlist switch redoes the preview at once, for the playlist or the one video.
    store->linkIntake().setLink(QStringLiteral("https://example.com/watch?v=1&list=2"));
    QTest::qWait(50);
    EXPECT_FALSE(store->linkIntake().wholePlaylist());
    // The checks that follow don't wait, so the new analysis has to begin within the click itself.
    playlist->click();
    EXPECT_TRUE(store->linkIntake().wholePlaylist());
    EXPECT_TRUE(store->linkIntake().analyzing());
    EXPECT_TRUE(find<Spinner>(QStringLiteral("spinner"))->isVisible());

    // Clearing during an analysis also has to stop the spinner, not just empty the field.
    find<QToolButton>(QStringLiteral("clear"))->click();
    EXPECT_EQ(store->linkIntake().link(), QString());
    EXPECT_FALSE(find<QToolButton>(QStringLiteral("clear"))->isVisible());
    EXPECT_FALSE(find<Spinner>(QStringLiteral("spinner"))->isVisible());
}

// Download needs a usable link and a ready engine. The link is set while there is no yt-dlp, and
// the button has to come alive later without the link being touched again.
TEST_F(WindowTest, DownloadWaitsForTheToolsWhenTheSystemHasNoYtdlp)
{
    hideSystemTools();
    open();
    store->linkIntake().setLink(QStringLiteral("https://example.com/v"));
    auto *download = find<QPushButton>(QStringLiteral("download"));
    EXPECT_FALSE(download->isEnabled());
    // A script that does nothing but succeed is enough for the engine to count as ready; nothing
    // is downloaded here.
    installStandInYtdlp("#!/bin/sh\nexit 0\n");
    engine->ensureInstalled();
    EXPECT_TRUE(engine->ready());
    EXPECT_TRUE(download->isEnabled());
}

TEST_F(WindowTest, AnAnalysedLinkShowsItsPreviewAndChoosesThePresetAgain)
{
    ASSERT_TRUE(useSystemTools());
    TestServer server;
    // Neither hi.m3u8 nor mid.m3u8 is served: the heights in the menu come from the master
    // playlist alone.
    server.serve(QStringLiteral("/show/master.m3u8"), twoHeights, "application/vnd.apple.mpegurl");
    server.fail(QStringLiteral("/gone"), 404);
    // A preset above what the playlist offers, so the analysis has to pick another one.
    preferences->setQuality(Quality::p1440);
    open();
    EXPECT_EQ(content().quality(), Quality::p1440) << "the preferred preset at first show";

    store->linkIntake().setLink(server.url(QStringLiteral("/show/master.m3u8")));
    ASSERT_TRUE(waitUntil([&] { return store->linkIntake().analysis().has_value(); }));
    auto *format = find<QComboBox>(QStringLiteral("format"));
    // Of the picture presets just those that the link can give remain, next to "best"; the sound
    // presets don't depend on the height.
    EXPECT_EQ(menuTexts(*format),
              (QStringList{Qualities::label(Quality::best), Qualities::label(Quality::p1080),
                           Qualities::label(Quality::p720), Qualities::label(Quality::mp3),
                           Qualities::label(Quality::m4a)}));
    // 1440 isn't on offer, so the choice falls to 1080, the nearest height below it. It is a
    // choice for this link and isn't written to the preferences.
    EXPECT_EQ(content().quality(), Quality::p1080);
    EXPECT_EQ(format->currentData().toString(), QStringLiteral("p1080"));
    EXPECT_EQ(preferences->quality(), Quality::p1440) << "the preferred preset stays";

    auto *preview = find<PreviewRow>(QStringLiteral("preview"));
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->title(), QStringLiteral("master"));
    EXPECT_TRUE(preview->informationText().endsWith(QStringLiteral("up to 1080p")))
        << preview->informationText().toStdString();
    EXPECT_EQ(preview->thumb().icon(), QStringLiteral("film"));
    // The playlist names no picture, so the thumbnail shows its symbol.
    EXPECT_FALSE(preview->thumb().hasImage());
    preferences->setFolder(QDir::homePath() + QStringLiteral("/Downloads"));
    snap(QStringLiteral("main-link-analysed"));

    // A link that can't be read: its reason as a warning, and the whole menu again.
    store->linkIntake().setLink(server.url(QStringLiteral("/gone")));
    // Checked before waiting, so the preview must go when the link changes and not when the new
    // analysis ends.
    EXPECT_FALSE(preview->isVisible()) << "the old preview goes at once";
    ASSERT_TRUE(waitUntil([&] { return store->linkIntake().analyzeError().has_value(); }));
    auto *warning = find<WarningLabel>(QStringLiteral("analyzeWarning"));
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(), *store->linkIntake().analyzeError());
    EXPECT_EQ(menuTexts(*format).size(), Qualities::forLinks().size());
    // With no analysis to limit it, the choice returns to the stored preset.
    EXPECT_EQ(content().quality(), Quality::p1440);
}

// Follows a sound file from the drop to the trim fields and back to link mode. The stored preset
// is one for video, so the first half shows how it is replaced for a file without a picture.
TEST_F(WindowTest, APlainSoundFileIsConvertedNotShrunk)
{
    ASSERT_TRUE(useSystemTools());
    preferences->setAudioQuality(Quality::small720);
    open();
    const QString song = mediaFile(QStringLiteral("song.m4a"), Media::audio(2.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(song)}));
    // Whether a file has a picture, a sound or a length is known only after it is probed, so the
    // checks below have to wait for that.
    ASSERT_TRUE(probed());

    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("link"))->isVisible());
    EXPECT_EQ(find<ElidedLabel>(QStringLiteral("fileName"))->text(), QStringLiteral("song.m4a"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("linkSymbol"))->property("symbol").toString(),
              QStringLiteral("waveform"));
    EXPECT_TRUE(FileChoice::audioOnly(*store));
    // small720 makes a video smaller, which a sound file can't use, so mp3 stands in for it.
    EXPECT_EQ(FileChoice::fileQuality(*store), Quality::mp3)
        << "making smaller is no choice for sound";

    auto *menu = find<QComboBox>(QStringLiteral("fileFormat"));
    // The menu begins with a heading and lists the sound presets after it; no preset for making a
    // video smaller may show up.
    QStringList sound{QStringLiteral("Convert the sound")};
    for (const Quality quality : Qualities::fileAudio())
        sound << Qualities::label(quality);
    EXPECT_EQ(menuTexts(*menu), sound);
    EXPECT_EQ(menu->currentData().toString(), QStringLiteral("mp3"));
    auto *convert = find<ProminentButton>(QStringLiteral("convert"));
    EXPECT_EQ(convert->text(), QStringLiteral("Convert"));
    EXPECT_EQ(convert->symbol(), QStringLiteral("waveform.circle.fill"));
    EXPECT_TRUE(convert->isEnabled());
    // The row for links is hidden while a file is chosen.
    EXPECT_FALSE(find<QWidget>(QStringLiteral("controls"))->isVisible());

    // Trimming: one file, sound preset; the end field shows the length.
    auto *trim = find<QCheckBox>(QStringLiteral("trim"));
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("evenLoudness"))->isVisible());
    EXPECT_TRUE(trim->isVisible());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("trimTimes"))->isVisible());
    trim->click();
    EXPECT_TRUE(store->fileIntake().trimming());
    auto *end = find<QLineEdit>(QStringLiteral("trimEnd"));
    EXPECT_TRUE(end->isVisible());
    // The song is 2.0 seconds long, so the empty end field shows 0:02.
    EXPECT_EQ(end->placeholderText(), QStringLiteral("0:02"));
    auto &thumb = find<FilePreviewRow>(QStringLiteral("filePreview"))->thumb();
    // The first picture has to be finished before typing starts. Otherwise a load that is still
    // running couldn't be told from one that the typing set off.
    ASSERT_TRUE(waitUntil([&] { return !thumb.loading(); }, 20000));
    // 5:00 is 300 seconds, far past the end of a 2-second file, so the warning below has to show
    // and hold Convert back.
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("trimStart")), QStringLiteral("5:00"));
    EXPECT_FALSE(thumb.loading()) << "typing a time asks ffmpeg for no new picture";
    EXPECT_EQ(store->fileIntake().trimStart(), QStringLiteral("5:00"));
    auto *problem = find<WarningLabel>(QStringLiteral("trimWarning"));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QStringLiteral("The start is past the end of the file (0:02)."));
    EXPECT_FALSE(convert->isEnabled());
    // Set through the store and not typed, which also shows that the field follows the store. One
    // second lies inside the 2-second file, so the warning goes.
    store->fileIntake().setTrimStart(QStringLiteral("0:01"));
    EXPECT_FALSE(problem->isVisible());
    EXPECT_TRUE(convert->isEnabled());
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("trimStart"))->text(), QStringLiteral("0:01"));
    snap(QStringLiteral("main-sound-file"));

    // The same button that empties the link field drops the files here and brings back link mode.
    find<QToolButton>(QStringLiteral("clear"))->click();
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("link"))->isVisible());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("soundExtras"))->isVisible());
}

// The stored preset is the same as for the sound file above, but this file has a picture, so it
// stands. The second half checks that trim times matter only to a sound preset.
TEST_F(WindowTest, AVideoMadeSmallerHidesTheSoundExtras)
{
    ASSERT_TRUE(useSystemTools());
    preferences->setAudioQuality(Quality::small720);
    open();
    const QString clip = mediaFile(QStringLiteral("clip.mp4"), Media::video(1.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(clip)}));
    ASSERT_TRUE(probed());
    EXPECT_FALSE(FileChoice::audioOnly(*store));
    EXPECT_EQ(find<QLabel>(QStringLiteral("linkSymbol"))->property("symbol").toString(),
              QStringLiteral("film"));
    auto *menu = find<QComboBox>(QStringLiteral("fileFormat"));
    // The first text is the heading of the sound group, which reads differently for a video than
    // for a plain sound file.
    EXPECT_EQ(menuTexts(*menu).first(), QStringLiteral("Keep only the sound"));
    EXPECT_TRUE(menuTexts(*menu).contains(QStringLiteral("Make the video smaller")));
    EXPECT_EQ(menu->toolTip(),
              QStringLiteral("Saves a smaller MP4 copy. The original video isn't changed."));
    auto *convert = find<ProminentButton>(QStringLiteral("convert"));
    EXPECT_EQ(convert->text(), QStringLiteral("Make Smaller"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("soundExtras"))->isVisible());
    // Times typed for the sound don't hold back a smaller video.
    store->fileIntake().setTrimming(true);
    // 75 is no valid number of seconds, so trim() reports a problem. The warning and the button
    // still ignore it, since a smaller video isn't trimmed.
    store->fileIntake().setTrimStart(QStringLiteral("1:75"));
    EXPECT_TRUE(store->fileIntake().trim().problem);
    EXPECT_FALSE(find<WarningLabel>(QStringLiteral("trimWarning"))->isVisible());
    EXPECT_TRUE(convert->isEnabled());

    // Back to a sound preset: the button and the tooltip follow, and the bad time blocks it.
    menu->setCurrentIndex(menu->findData(QStringLiteral("original")));
    // As with the link's menu, the user's choice has to be signalled by hand.
    Q_EMIT menu->activated(menu->currentIndex());
    EXPECT_EQ(preferences->audioQuality(), Quality::original);
    EXPECT_EQ(convert->text(), QStringLiteral("Extract Audio"));
    EXPECT_EQ(menu->toolTip(), QStringLiteral("“Original audio (no re-encode)” keeps the sound "
                                              "exactly as it is: fastest, with no loss in "
                                              "quality."));
    // The bad time was kept all along; with a sound preset it counts again, without being typed a
    // second time.
    EXPECT_TRUE(find<WarningLabel>(QStringLiteral("trimWarning"))->isVisible());
    EXPECT_FALSE(convert->isEnabled());
}

// With several files the trim switch goes, as one pair of times can't fit them all, while evening
// out the loudness still applies to each file.
TEST_F(WindowTest, SeveralFilesAreCountedAndNotTrimmed)
{
    ASSERT_TRUE(useSystemTools());
    open();
    const QList<QUrl> files{
        QUrl::fromLocalFile(mediaFile(QStringLiteral("a.m4a"), Media::audio())),
        QUrl::fromLocalFile(mediaFile(QStringLiteral("b.m4a"), Media::audio())),
        QUrl::fromLocalFile(mediaFile(QStringLiteral("c.mp4"), Media::video()))};
    ASSERT_TRUE(content().drop(files));
    ASSERT_TRUE(probed());
    EXPECT_EQ(find<ElidedLabel>(QStringLiteral("fileName"))->text(), QStringLiteral("3 files"));
    // One video among the files is enough for the film symbol and for audioOnly() to be false.
    EXPECT_EQ(find<QLabel>(QStringLiteral("linkSymbol"))->property("symbol").toString(),
              QStringLiteral("film"));
    EXPECT_FALSE(FileChoice::audioOnly(*store));
    auto *preview = find<FilePreviewRow>(QStringLiteral("filePreview"));
    // The names stand in the order of the drop.
    EXPECT_EQ(preview->titleText(), QStringLiteral("a.m4a, b.m4a, c.mp4"));
    EXPECT_EQ(preview->subtitleText(),
              QStringLiteral("3 files · each one is saved as its own file"));
    EXPECT_EQ(preview->thumb().icon(), QStringLiteral("film.stack"));
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("evenLoudness"))->isVisible());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("trim"))->isVisible());
    EXPECT_FALSE(FileChoice::fileProblem(*store));
}

TEST_F(WindowTest, AFileThatCantBeConvertedSaysWhy)
{
    ASSERT_TRUE(useSystemTools());
    open();
    QDir().mkpath(path(QStringLiteral("media")));
    const QString silent = path(QStringLiteral("media/silent.mp4"));
    // testsrc makes a picture and there is no sound input, so the file has one video stream and
    // nothing else: 5 frames of 64 by 48.
    ASSERT_EQ(runTool(*Engine::ffmpeg(),
                      {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                       QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("testsrc=size=64x48:rate=5:duration=1"),
                       QStringLiteral("-c:v"), QStringLiteral("libx264"), silent}),
              0);
    const QString subtitles = path(QStringLiteral("media/words.srt"));
    writeFile(subtitles, "1\n00:00:00,000 --> 00:00:01,000\nHello\n");
    const QString wordsOnly = path(QStringLiteral("media/words.mkv"));
    // Subtitles are the only input, so this file has neither a picture nor a sound, though its
    // name ends like a video's.
    ASSERT_EQ(runTool(*Engine::ffmpeg(), {QStringLiteral("-loglevel"), QStringLiteral("error"),
                                          QStringLiteral("-i"), subtitles, wordsOnly}),
              0);

    // The problem depends on the file and the stored preset together: the same words.mkv lacks a
    // video for small720 and a sound for wav.
    const struct {
        QString file;
        Quality stored;
        const char *problem;
    } cases[] = {
        {silent, Quality::mp3, "This file has no sound to extract."},
        {silent, Quality::p1080, "This file has no sound to extract."}, // counts as original
        {wordsOnly, Quality::small720, "This file has no video to make smaller."},
        {wordsOnly, Quality::wav, "This file has no sound to extract."},
    };
    for (const auto &[file, stored, problem] : cases) {
        preferences->setAudioQuality(stored);
        // Emptying the choice first puts the window back in link mode, so a warning from the case
        // before can't pass for this one's.
        store->fileIntake().setFiles({});
        ASSERT_TRUE(content().drop({QUrl::fromLocalFile(file)})) << problem;
        ASSERT_TRUE(probed()) << problem;
        auto *warning = find<WarningLabel>(QStringLiteral("fileWarning"));
        EXPECT_TRUE(warning->isVisible()) << problem;
        EXPECT_EQ(warning->text(), QString::fromUtf8(problem));
        // The reason is shown and the button is held back together; one without the other would
        // leave the user guessing or let a hopeless job start.
        EXPECT_FALSE(find<QPushButton>(QStringLiteral("convert"))->isEnabled()) << problem;
    }
}

TEST_F(WindowTest, TheFooterSaysWhereResultsGo)
{
    open();
    auto *text = find<ElidedLabel>(QStringLiteral("folderText"));
    auto *change = find<QPushButton>(QStringLiteral("changeFolder"));
    const QString home = QDir::homePath();
    preferences->setFolder(home + QStringLiteral("/Downloads"));
    // The home folder is shortened to "~"; a folder outside it is shown in full, as further down.
    EXPECT_EQ(text->text(), QStringLiteral("Saving to ~/Downloads"));

    // A cancelled chooser changes nothing; a chosen folder shows at once.
    folderChooser.answer = std::nullopt;
    // The answer is empty here, which is what a cancelled chooser gives.
    change->click();
    ASSERT_EQ(folderChooser.asked.size(), 1);
    // The chooser is asked to start at the folder in use, with its full path and not the shortened
    // one.
    EXPECT_EQ(folderChooser.asked[0].first, home + QStringLiteral("/Downloads"));
    EXPECT_EQ(text->text(), QStringLiteral("Saving to ~/Downloads"));
    folderChooser.answer = downloadsDir();
    change->click();
    EXPECT_EQ(preferences->folder(), downloadsDir());
    EXPECT_EQ(text->text(), QStringLiteral("Saving to ") + downloadsDir());

    // Beside the original only while files are chosen and nothing asks where.
    preferences->setSaveBeside(true);
    EXPECT_TRUE(change->isVisible()) << "link mode shows the folder";
    const QString song = mediaFile(QStringLiteral("song.m4a"), Media::audio());
    store->fileIntake().setFiles({QUrl::fromLocalFile(song)});
    // The folder isn't used in this mode, so there is nothing to change and the button goes as
    // well.
    EXPECT_EQ(text->text(), QStringLiteral("Saving next to the original"));
    EXPECT_FALSE(change->isVisible());
    // Asking for a place wins over saving beside the original, so the folder and its button come
    // back although saveBeside is still on.
    preferences->setAskWhere(true);
    EXPECT_EQ(text->text(), QStringLiteral("Saving to ") + downloadsDir());
    EXPECT_TRUE(change->isVisible());
    store->fileIntake().setFiles({});
    preferences->setAskWhere(false);
    // saveBeside is on and nothing asks where, yet link mode shows the folder: a link has no
    // original to save next to.
    EXPECT_EQ(text->text(), QStringLiteral("Saving to ") + downloadsDir());
}

TEST_F(WindowTest, TheFooterPutsChangeAfterTheFolderAndClearFinishedAtTheFarEnd)
{
    writeList({entry(Item::State::done, QStringLiteral("finished"))});
    open();
    auto *footer = find<QWidget>(QStringLiteral("footer"));
    auto *text = find<ElidedLabel>(QStringLiteral("folderText"));
    auto *change = find<QPushButton>(QStringLiteral("changeFolder"));
    auto *clear = find<QPushButton>(QStringLiteral("clearFinished"));
    // These repeat the margin and the spacing of the footer's layout, so a change of either there
    // has to be made here too.
    const int margin = 16, spacing = 6;
    // A short folder and one of 55 characters, so the button's place is checked both with room to
    // spare and with a long text.
    const QStringList folders{QDir::homePath() + QStringLiteral("/Downloads"),
                              QStringLiteral("/srv/media/") + QString(40, QLatin1Char('x'))
                                  + QStringLiteral("/out")};
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        preferences->setFolder(folder);
        // A new text only marks the layout as outdated; it is applied now, as the positions read
        // below would otherwise be the old ones.
        footer->layout()->activate();
        ASSERT_TRUE(clear->isVisible());
        EXPECT_LE(text->width(), text->sizeHint().width()) << "no wider than its text";
        // right() is the last pixel inside, hence the 1. A text at x 16 that is 100 wide ends at
        // 115, so the button starts at 122.
        EXPECT_EQ(change->x(), text->geometry().right() + 1 + spacing) << "right after the text";
        // Counted from the last pixel again: in a footer 500 wide the button ends at 483.
        EXPECT_EQ(clear->geometry().right(), footer->width() - 1 - margin) << "at the far end";
        EXPECT_GE(clear->x() - change->geometry().right(), spacing);
    }
    // A short folder leaves the space between the two buttons.
    preferences->setFolder(QDir::homePath() + QStringLiteral("/Downloads"));
    footer->layout()->activate();
    // 100 is far more than the spacing of 6, so the two buttons really stand at opposite ends.
    EXPECT_GT(clear->x() - change->geometry().right(), 100);
}

// Files are looked at before links. One media file is enough for a drop to be taken, and a link
// counts only when no file is in it.
TEST_F(WindowTest, DropsTakeMediaFilesOrAWebLink)
{
    REQUIRE_SYSTEM_YTDLP();
    open();
    const QUrl song = QUrl::fromLocalFile(mediaFile(QStringLiteral("song.m4a"), Media::audio()));
    const QUrl text = QUrl::fromLocalFile(path(QStringLiteral("notes.txt")));
    writeFile(text.toLocalFile(), "words\n");
    const QUrl page(QStringLiteral("https://example.com/watch?v=1"));

    EXPECT_FALSE(content().drop({}));
    // notes.txt is a file, so this is a drop of files, and the web link beside it doesn't save it.
    EXPECT_FALSE(content().drop({text, page})) << "a refused file refuses the whole drop";
    EXPECT_EQ(store->linkIntake().link(), QString());
    // Of two links the first is taken.
    EXPECT_TRUE(content().drop({page, QUrl(QStringLiteral("https://example.com/other"))}));
    EXPECT_EQ(store->linkIntake().link(), page.toString());
    EXPECT_TRUE(store->linkIntake().analyzing()) << "the link's analysis begins";
    // Here the song carries the drop and the text file is left out without a word.
    EXPECT_TRUE(content().drop({text, song}));
    EXPECT_EQ(store->fileIntake().files(), QList<QUrl>{song});
    EXPECT_EQ(store->linkIntake().link(), QString()) << "files replace the link";

    // The same through a real drop event onto the window.
    store->fileIntake().setFiles({});
    QMimeData data;
    data.setUrls({page});
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // event() is protected in QWidget but public in QObject, so the call goes through the base
    // class. The handler that runs is still the view's own.
    static_cast<QObject &>(content()).event(&drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(store->linkIntake().link(), page.toString());
    QMimeData refused;
    refused.setUrls({text});
    QDropEvent refusedDrop(QPointF(20, 20), Qt::CopyAction, &refused, Qt::LeftButton,
                           Qt::NoModifier);
    static_cast<QObject &>(content()).event(&refusedDrop);
    EXPECT_FALSE(refusedDrop.isAccepted());
}

// The link field takes no drop for itself: what a file manager or a browser drops on it goes
// by the window's rule, as anywhere else in the window.
TEST_F(WindowTest, DropsOnTheLinkFieldFollowTheWindowsRule)
{
    ASSERT_TRUE(useSystemTools());
    open();
    const QString song = mediaFile(QStringLiteral("song.m4a"), Media::audio());
    const QString notes = path(QStringLiteral("notes.txt"));
    writeFile(notes, "words\n");
    const QString before = QStringLiteral("https://example.com/typed");
    // As a file manager drags a file: its URL, and its path as text.
    const auto fromFileManager = [](const QString &file) {
        // The caller owns the data: the loop below deletes it after its case, and the trim field's
        // drop keeps it in a unique_ptr.
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file)});
        data->setText(file);
        return data;
    };
    // As a browser drags a link: the link, and its text.
    const auto fromBrowser = [](const QString &address) {
        auto *data = new QMimeData;
        data->setUrls({QUrl(address)});
        data->setText(address);
        return data;
    };
    // The link and the files are what the store should hold after the drop. A refused drop has to
    // leave the typed link as it was.
    const struct {
        const char *name;
        QMimeData *data;
        bool taken;
        QString link;
        QList<QUrl> files;
    } cases[] = {
        {"a media file is chosen",
         fromFileManager(song),
         true,
         QString(),
         {QUrl::fromLocalFile(song)}},
        {"a link replaces the text, percent-encoded",
         fromBrowser(QStringLiteral("https://example.com/a b/é?q=1")),
         true,
         QStringLiteral("https://example.com/a%20b/%C3%A9?q=1"),
         {}},
        {"another file is refused", fromFileManager(notes), false, before, {}},
    };
    for (const auto &[name, data, taken, link, files] : cases) {
        SCOPED_TRACE(name);
        // The link field is hidden while files are chosen, so a file left from the case before
        // would take away the target.
        store->fileIntake().setFiles({});
        store->linkIntake().setLink(before);
        auto *field = find<QLineEdit>(QStringLiteral("link"));
        ASSERT_TRUE(field->isVisible());
        // The drop goes through the platform's path and not straight to drop(), since a line edit
        // takes text drops of its own unless it is told not to.
        EXPECT_EQ(dropOnto(field, data), taken);
        EXPECT_EQ(store->linkIntake().link(), link);
        EXPECT_EQ(store->fileIntake().files(), files);
        // A chosen file hides the field, so its text is compared only in link mode. The data
        // carries text as well, which a plain line edit would insert among the typed characters.
        if (files.isEmpty()) {
            EXPECT_EQ(field->text(), link) << "the field shows the link, nothing spliced in";
        }
        delete data;
    }

    // The trim fields, shown for a chosen sound file, go by the same rule.
    store->fileIntake().setFiles({QUrl::fromLocalFile(song)});
    ASSERT_TRUE(probed());
    store->fileIntake().setTrimming(true);
    auto *start = find<QLineEdit>(QStringLiteral("trimStart"));
    ASSERT_TRUE(start->isVisible());
    std::unique_ptr<QMimeData> link(fromBrowser(QStringLiteral("https://example.com/v")));
    // A link dropped here replaces the chosen file and doesn't land in the field as a time.
    EXPECT_TRUE(dropOnto(start, link.get()));
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/v"));
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
}

TEST_F(WindowTest, TheKeyboardReachesEverything)
{
    open();
    // A widget gets the keyboard focus only in an active window, and no window manager is there to
    // activate this one.
    QApplication::setActiveWindow(window.get());
    auto *link = find<QLineEdit>(QStringLiteral("link"));
    EXPECT_TRUE(waitUntil([&] { return link->hasFocus(); }, 2000)) << "typing can start at once";

    // Ctrl+V in the empty field pastes as the Paste button does.
    clipboard.content = QStringLiteral("  https://example.com/pasted \n");
    // The blanks and the line break around the address are gone afterwards, so the paste went
    // through the window's own handling; the field's built-in paste would keep the blanks.
    QTest::keyClick(link, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/pasted"));

    // Tab runs from the link field down through the controls.
    QStringList order;
    QWidget *widget = link;
    // The link pasted above matters to this walk: without one, Clear is hidden and Download is
    // disabled, and both would drop out of the order.
    for (int i = 0; i < 6; ++i) {
        widget = widget->nextInFocusChain();
        // The focus chain holds every widget of the window, so those that Tab would pass over are
        // skipped here: hidden, disabled or without a tab focus.
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible()
               || !widget->isEnabled())
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order, (QStringList{QStringLiteral("clear"), QStringLiteral("paste"),
                                  QStringLiteral("chooseFile"), QStringLiteral("format"),
                                  QStringLiteral("subtitles"), QStringLiteral("download")}));

    // Every button says what it does.
    for (const auto *button : window->findChildren<QAbstractButton *>()) {
        // A check box explains itself by its text, and names that begin with "qt_" belong to
        // buttons that Qt makes inside its own widgets.
        if (qobject_cast<const QCheckBox *>(button)
            || button->objectName().startsWith(QLatin1String("qt_")))
            continue;
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
}

TEST_F(WindowTest, TypingALinkAndPressingReturnDownloadsIt)
{
    REQUIRE_SYSTEM_YTDLP();
    TestServer server;
    server.serve(QStringLiteral("/clip.mp4"), Media::video(1.0), "video/mp4");
    open();
    auto *link = find<QLineEdit>(QStringLiteral("link"));
    QTest::keyClicks(link, server.url(QStringLiteral("/clip.mp4")));
    EXPECT_EQ(store->linkIntake().link(), server.url(QStringLiteral("/clip.mp4")));
    // Return in the field does what the Download button does. The link is sent without waiting for
    // its analysis.
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(store->list().items().size(), 1);
    EXPECT_EQ(store->linkIntake().link(), QString()) << "the field empties for the next link";
    EXPECT_EQ(find<QStackedWidget>(QStringLiteral("entries"))->currentWidget()->objectName(),
              QStringLiteral("itemList"));
    // The entry is listed at once but finishes later, so the state is read after nothing is active
    // any more; yt-dlp gets up to a minute.
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }, 60000));
    const Item &item = store->list().items().first();
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    EXPECT_EQ(item.quality, Quality::p720);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("clearFinished"))->isVisible());
}

TEST_F(WindowTest, ALinkToOneVideoOffersAStretchToDownload)
{
    REQUIRE_SYSTEM_YTDLP();
    TestServer server;
    // Six seconds leave room for the stretch from 4 to 5.5 seconds that is chosen below.
    server.serve(QStringLiteral("/clip.mp4"), Media::video(6.0), "video/mp4");
    server.serve(QStringLiteral("/list.html"),
                 "<html><head><title>Two</title></head><body>\n"
                 "<video src=\"clip.mp4\"></video>\n<video src=\"clip.mp4?2\"></video>\n"
                 "</body></html>\n",
                 "text/html");
    open();
    auto *stretch = find<QCheckBox>(QStringLiteral("stretch"));
    EXPECT_FALSE(stretch->isVisible()) << "no link, no stretch";
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("link")),
                     server.url(QStringLiteral("/clip.mp4")));
    // Shown before any analysis has ended: a link that isn't known to be a playlist counts as one
    // video.
    EXPECT_TRUE(stretch->isVisible());
    EXPECT_EQ(stretch->text(), QStringLiteral("Trim"));
    EXPECT_FALSE(find<QWidget>(QStringLiteral("stretchTimes"))->isVisible());
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("trim"))->isVisible()) << "the file's switch";
    stretch->click();
    EXPECT_TRUE(store->linkIntake().trimming());
    auto *start = find<QLineEdit>(QStringLiteral("stretchStart"));
    auto *end = find<QLineEdit>(QStringLiteral("stretchEnd"));
    ASSERT_TRUE(end->isVisible());
    EXPECT_EQ(start->accessibleName(), QStringLiteral("Trim start"));
    EXPECT_EQ(end->accessibleName(), QStringLiteral("Trim end"));
    EXPECT_EQ(end->placeholderText(), QStringLiteral("end")) << "the site tells no length";

    // Times that can't be used say why and hold Download back.
    QTest::keyClicks(start, QStringLiteral("0:04"));
    // 4 seconds to 2 seconds: both times are valid by themselves, and only their order is wrong.
    QTest::keyClicks(end, QStringLiteral("0:02"));
    auto *problem = find<WarningLabel>(QStringLiteral("stretchWarning"));
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QStringLiteral("The end has to be after the start."));
    auto *download = find<ProminentButton>(QStringLiteral("download"));
    EXPECT_FALSE(download->isEnabled());
    // Return must not get round the disabled button, so the list stays empty.
    QTest::keyClick(end, Qt::Key_Return);
    EXPECT_TRUE(store->list().items().isEmpty());

    // Typing adds to what is there, so the old time is selected first and replaced.
    end->selectAll();
    QTest::keyClicks(end, QStringLiteral("0:05.5"));
    EXPECT_FALSE(problem->isVisible());
    EXPECT_TRUE(download->isEnabled());
    snap(QStringLiteral("main-link-stretch"));
    QTest::keyClick(end, Qt::Key_Return);
    ASSERT_EQ(store->list().items().size(), 1);
    // The times are stored as seconds, fractions included: 0:04 and 0:05.5 become 4 and 5.5, a
    // stretch of one and a half seconds.
    EXPECT_EQ(store->list().items().first().trimStart, 4);
    EXPECT_EQ(store->list().items().first().trimEnd, 5.5);
    EXPECT_FALSE(stretch->isVisible()) << "the field emptied, and its stretch with it";
    EXPECT_FALSE(store->linkIntake().trimming());
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }, 60000));
    const Item &item = store->list().items().first();
    EXPECT_EQ(item.state, Item::State::done) << item.detail.toStdString();

    // A page of several videos is a playlist once it is looked up: it offers no stretch.
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("link")),
                     server.url(QStringLiteral("/list.html")));
    // The address alone doesn't show that the page holds two videos, so the answer has to be
    // waited for. The second one, "clip.mp4?2", is a link of its own to yt-dlp, while the server
    // answers it with the same file.
    ASSERT_TRUE(waitUntil([&] { return store->linkIntake().analysis().has_value(); }, 60000));
    EXPECT_TRUE(store->linkIntake().analysis()->isPlaylist);
    EXPECT_FALSE(stretch->isVisible());
}

// The whole way of a conversion: a drop event, the probe, the Return key, the list and at last the
// codec in the file that was written.
TEST_F(WindowTest, DroppingASoundFileAndPressingConvertMakesAnMp3)
{
    ASSERT_TRUE(useSystemTools());
    preferences->setAudioQuality(Quality::mp3);
    open();
    const QString song = mediaFile(QStringLiteral("tune.m4a"), Media::audio(1.0));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(song)});
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject &>(content()).event(&drop);
    ASSERT_TRUE(drop.isAccepted());
    ASSERT_TRUE(probed());
    ASSERT_TRUE(find<QPushButton>(QStringLiteral("convert"))->isEnabled());
    // The key goes to the view itself, as no text field has to hold the focus for Return to press
    // Convert.
    QTest::keyClick(&content(), Qt::Key_Return);
    ASSERT_EQ(store->list().items().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }, 60000));
    const Item &item = store->list().items().first();
    ASSERT_EQ(item.state, Item::State::done) << item.detail.toStdString();
    ASSERT_TRUE(item.filePath);
    QProcess probe;
    // ffprobe prints one codec name for each stream and, with p=0, nothing around it. A plain
    // "mp3" therefore also shows that the result holds no other stream.
    probe.start(*Engine::ffprobe(),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), *item.filePath});
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(), QByteArray("mp3"));
}

// Builds engine, store and window step by step instead of calling open(), because the clipboard
// has to change between the making of the store and the first show.
TEST_F(WindowTest, TheWindowsEventsReachTheStoreAndTheInstaller)
{
    // No tools: the first show starts the setup (which reaches no one here) and the banner
    // says why it failed.
    engine = std::make_unique<EngineManager>(*preferences, *network);
    clipboard.content = QStringLiteral("https://youtu.be/before");
    store = makeStore(); // what is on the clipboard at start is not taken
    window = std::make_unique<MainWindow>(*store, *engine, folderChooser);
    clipboard.content = QStringLiteral("https://youtu.be/shown");
    EXPECT_FALSE(engine->installing());
    window->show();
    ASSERT_TRUE(waitUntil([&] { return engine->error().has_value(); }, 10000));
    // Showing the window takes this link because it differs from the one seen when the store was
    // made.
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://youtu.be/shown"));
    EXPECT_TRUE(find<QWidget>(QStringLiteral("engineBanner"))->isVisible());
    ASSERT_TRUE(useSystemTools());
    // The tools are there now, so this second try succeeds and the banner has to go by itself.
    engine->ensureInstalled();
    EXPECT_FALSE(find<QWidget>(QStringLiteral("engineBanner"))->isVisible())
        << "gone once the tools are ready, without reopening the window";

    // Coming to the front takes a new YouTube link into an empty field.
    store->linkIntake().setLink(QString());
    clipboard.content = QStringLiteral("https://www.youtube.com/watch?v=active");
    // The signal is emitted by hand in place of the user coming back to the window. The field was
    // emptied before, as a link already in it isn't replaced.
    Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://www.youtube.com/watch?v=active"));

    // An opened address goes through the store's link intake.
    window->openURL(QStringLiteral("nubito://download?url=https%3A%2F%2Fexample.com%2Fv"));
    // The address carries the link percent-encoded in its query; %3A%2F%2F turns back into "://".
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/v"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("link"))->text(), store->linkIntake().link());

    // The About button asks the shell for its window.
    QSignalSpy about(window.get(), &MainWindow::aboutRequested);
    // The window opens nothing itself; it sends a signal, so the spy is enough to check the
    // button.
    window->findChild<QAction *>(QStringLiteral("about"))->trigger();
    EXPECT_EQ(about.size(), 1);
}

TEST_F(WindowTest, AListThatCantBeSavedIsToldUntilASaveSucceeds)
{
    // The script waits for a file named "release" before it saves anything. That keeps the
    // download active, so the test decides when the entry changes next.
    installStandInYtdlp(QByteArray("#!/bin/sh\nwhile [ ! -e '")
                        + path(QStringLiteral("release")).toUtf8() + "' ]; do sleep 0.02; done\n"
                        + standInSavesAFile);
    open();
    auto *warning = find<WarningLabel>(QStringLiteral("saveWarning"));
    ASSERT_TRUE(warning);
    EXPECT_FALSE(warning->isVisible());

    // Something stands where the list goes: every write of it fails, as on a full disk.
    const QString list = store->list().saveURL();
    QFile::remove(list);
    // A folder that isn't empty can't be replaced by a file, so writes fail here whatever the
    // user's rights are; the inner folder is what makes it not empty.
    ASSERT_TRUE(QDir().mkpath(list + QStringLiteral("/in the way")));
    auto *link = find<QLineEdit>(QStringLiteral("link"));
    QTest::keyClicks(link, QStringLiteral("https://example.com/clip"));
    QTest::keyClick(link, Qt::Key_Return);
    // Adding the entry is the change that sets off the first failing save.
    ASSERT_TRUE(waitUntil([&] { return warning->isVisible(); }));
    const QString text = warning->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nubito couldn't save the list (")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("). It tries again with every change.")))
        << text.toStdString();
    // The fixed beginning has 31 characters and the fixed end 36, which makes 67. More than 70
    // means that at least 4 characters of a reason stand between the brackets.
    EXPECT_GT(text.size(), 70) << "the reason is in it";

    // Once the way is clear, the next change saves, and the warning goes.
    QDir(list).removeRecursively();
    // The order matters: the way is cleared first, then the download may finish. Its change to
    // done is what sets off the save that succeeds.
    writeFile(path(QStringLiteral("release")), {});
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    ASSERT_TRUE(waitUntil([&] { return !warning->isVisible(); }));
    // A write may still be under way after the warning has gone, so the file is read only when
    // none is left.
    store->list().waitForSaves();
    EXPECT_FALSE(warning->isVisible());
    const auto saved = ListFile::decode(readFile(list));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 1);
    EXPECT_EQ(saved->first().state, Item::State::done);
}

// The name ends like a sound file's, but nothing was written there, so the ending alone isn't
// enough for a drop to be taken.
TEST_F(WindowTest, ADroppedPathThatNamesNoFileIsRefused)
{
    open();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("gone.mp3")))});
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject &>(content()).event(&drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(store->fileIntake().files().isEmpty());
}
