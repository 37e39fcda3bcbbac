// Pictures of the main window in its main states, saved for a person to look at.
#include "WindowFixture.h"

#include "TestServer.h"
#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"
#include "ui/Symbols.h"
#include "ui/Thumb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>

#include <iostream>

namespace {

// Sets just what a row displays. The title is appended to the address as it stands, so each title
// gives its own url; entries made from a local file replace that url afterwards.
Item restored(Item::State state, const QString &title, const QString &detail, Quality quality,
              double progress = 0)
{
    Item item;
    item.url = QStringLiteral("https://example.com/") + title;
    item.title = title;
    item.state = state;
    item.detail = detail;
    item.quality = quality;
    item.progress = progress;
    return item;
}

} // namespace

TEST_F(WindowTest, PicturesOfTheMainStates)
{
    ASSERT_TRUE(useSystemTools());
    open();
    // Shown, never written to: nothing here saves a file.
    const QString shownFolder = QDir::homePath() + QStringLiteral("/Downloads");
    preferences->setFolder(shownFolder);
    snap(QStringLiteral("main-empty"));

    // A video chosen for its sound, trimmed, with its first frame as the thumbnail.
    preferences->setAudioQuality(Quality::mp3);
    const QString clip = path(QStringLiteral("media/Garden walk.mp4"));
    // Three seconds long, so the start of 0:01 set below lies inside the clip and the picture
    // shows no trim warning.
    writeFile(clip, Media::video(3.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(clip)}));
    ASSERT_TRUE(probed());
    store->fileIntake().setTrimming(true);
    store->fileIntake().setTrimStart(QStringLiteral("0:01"));
    auto *thumb = window->findChild<FileThumb *>();
    ASSERT_TRUE(thumb);
    // The frame is loaded in the background. The end of loading says nothing about success, so
    // hasImage() is checked separately.
    ASSERT_TRUE(waitUntil([&] { return !thumb->loading(); }, 20000));
    EXPECT_TRUE(thumb->hasImage());
    snap(QStringLiteral("main-file-trim"));
    store->fileIntake().setFiles({});

    // A list with an entry in every state: two running and one waiting behind them.
    window.reset();
    // The window goes before the store it works on, and both go before writeList(), so that the
    // next open() starts from the list written here.
    store.reset();
    Item converted = restored(Item::State::done, QStringLiteral("Interview"),
                              QStringLiteral("Finished · 3.1 MB"), Quality::mp3);
    // A file address as the source, together with a trim end and evened loudness, puts a
    // conversion among the downloads.
    converted.url = QUrl::fromLocalFile(path(QStringLiteral("Interview.wav"))).toString();
    converted.trimEnd = 90;
    converted.evenLoudness = true;
    writeList({restored(Item::State::paused, QStringLiteral("Concert in the park"),
                        QStringLiteral("Paused"), Quality::p1080, 0.35),
               restored(Item::State::failed, QStringLiteral("https://example.com/private"),
                        QStringLiteral("This video is private."), Quality::p720),
               converted,
               restored(Item::State::done, QStringLiteral("Holiday clip"),
                        QStringLiteral("Finished · 24.6 MB"), Quality::p720, 1)});
    // Reports a title and 42.9%, then stays alive so that the row is still running when the
    // picture is taken. With exec the sleep takes the shell's place, so stopping the process
    // leaves no sleep behind.
    installStandInYtdlp("#!/bin/sh\n"
                        "echo 'TITLE|\"Lecture on birds\"|null|null'\n"
                        "echo 'PROG| 42.9%|1.20MiB/s|00:13|NA|NA|/tmp/a.part'\n"
                        "exec sleep 30\n");
    open();
    for (const char *link :
         {"https://example.com/a", "https://example.com/b", "https://example.com/c"}) {
        store->linkIntake().setLink(QString::fromLatin1(link));
        store->download(Quality::p720, false);
    }
    // The script's 42.9% arrives as about 0.429, just over the limit of 0.4. Exactly two may
    // match: the third link is waiting, and the restored entry at 0.35 is paused.
    ASSERT_TRUE(waitUntil([&] {
        return std::count_if(store->list().items().cbegin(), store->list().items().cend(),
                             [](const Item &i) {
                                 return i.state == Item::State::downloading && i.progress > 0.4;
                             })
               == 2;
    }));
    preferences->setFolder(shownFolder);
    window->resize(660, 720);
    snap(QStringLiteral("main-list"));
    // The ids are gathered first because remove() changes the list, which must not happen while
    // the loop above walks it.
    QList<QUuid> running;
    for (const Item &item : store->list().items())
        if (item.isActive())
            running << item.id;
    for (const QUuid &id : running)
        store->list().remove(id); // the waiting one too, so that nothing starts after the test
}

TEST_F(WindowTest, PictureOfAFailedSetup)
{
    TestServer server;
    // All three tools are pointed at a server that was given nothing to serve. This comes before
    // open(), so the setup meets these sources from the start.
    for (const char *key :
         {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
          Preferences::Key::ffmpegSourceOverride})
        preferences->setString(key, server.url());
    open();
    ASSERT_TRUE(waitUntil([&] { return engine->error().has_value(); }, 20000));
    // The engine has its error now; this lets the window take it in before the picture.
    QApplication::processEvents();
    snap(QStringLiteral("main-setup-failed"));
}

// The main window with an entry in every state, on a light and on a dark desktop, for the
// README: every symbol must stay legible on both.
TEST_F(WindowTest, PicturesOfEveryRowStateInLightAndDark)
{
    TestServer server;
    server.serve(QStringLiteral("/thumb.png"), Media::picture(), "image/png");
    installHeldYtdlp();
    // The clip's frame is taken by the real ffmpeg.
    if (const auto ffmpeg = Engine::installedBySystem(QStringLiteral("ffmpeg"))) {
        QFile::remove(binDir() + QStringLiteral("/ffmpeg"));
        // Passes every argument on unchanged to the system's ffmpeg. With none installed, the
        // block is skipped and binDir() keeps what it had.
        writeScript(binDir() + QStringLiteral("/ffmpeg"),
                    "#!/bin/sh\nexec '" + ffmpeg->toUtf8() + "' \"$@\"\n");
    }
    const QString clip = mediaFile(QStringLiteral("Holiday clip.mp4"), Media::video(1.0));
    // The content is no real video: the finished entry just needs a file at its path, while the
    // clip above has to yield a frame.
    const QString saved = mediaFile(QStringLiteral("Cooking for beginners.mp4"), "video");

    // Entries that are to run, wait or fail are written as paused, and picture() resumes them
    // after opening. Their ids stay the same in every call, so these copies serve to find them in
    // the store.
    Item running = restored(Item::State::paused,
                            QStringLiteral("Big Buck Bunny — official "
                                           "trailer in 4K"),
                            QString(), Quality::p2160);
    running.thumbnail = server.url(QStringLiteral("/thumb.png"));
    Item second = restored(Item::State::paused, QStringLiteral("Lecture 7: Signals and systems"),
                           QString(), Quality::p1080);
    Item waiting = restored(Item::State::paused, QStringLiteral("Concert highlights"), QString(),
                            Quality::m4a);
    Item paused = restored(Item::State::paused, QStringLiteral("Morning podcast, episode 212"),
                           QStringLiteral("Paused"), Quality::mp3, 0.63);
    Item playlist = restored(Item::State::done, QStringLiteral("Cooking for beginners"),
                             QStringLiteral("Finished · 12 files"), Quality::p720, 1);
    playlist.wholePlaylist = true;
    playlist.filePath = saved;
    playlist.thumbnail = server.url(QStringLiteral("/thumb.png"));
    Item failed = restored(Item::State::paused, QStringLiteral("A page that fails"), QString(),
                           Quality::p1080);
    failed.url = QStringLiteral("https://example.com/fails");
    Item sound = restored(Item::State::done, QStringLiteral("Interview"),
                          QStringLiteral("Finished · 1.4 MB"), Quality::mp3, 1);
    sound.url = QUrl::fromLocalFile(path(QStringLiteral("Interview.wav"))).toString();
    sound.trimEnd = 90;
    sound.evenLoudness = true;
    Item smaller = restored(Item::State::paused, QStringLiteral("Holiday clip"),
                            QStringLiteral("Paused"), Quality::small720, 0.2);
    smaller.url = QUrl::fromLocalFile(clip).toString();

    // Each call builds the whole scene and takes it down again, so it can be repeated under
    // another palette or icon theme. An ASSERT that fails inside ends this call, not the test.
    const auto picture = [&](const QString &name) {
        writeList({running, second, waiting, paused, playlist, failed, sound, smaller});
        open();
        // Resumed alone and waited for, so that it has failed before the other entries take up the
        // places for running downloads.
        store->list().resume(failed.id);
        ASSERT_TRUE(
            waitUntil([&] { return store->list().item(failed.id)->state == Item::State::failed; }));
        // The order decides the picture: the first two get to run and the third is left waiting,
        // so the wait below asks for progress from those two alone.
        for (const Item &start : {running, second, waiting})
            store->list().resume(start.id);
        ASSERT_TRUE(waitUntil([&] {
            return store->list().item(running.id)->progress > 0.4
                   && store->list().item(second.id)->progress > 0.4;
        }));
        preferences->setFolder(QDir::homePath() + QStringLiteral("/Downloads"));
        window->resize(680, 780);
        // The finished playlist selected from the keyboard, its Open button reached.
        auto *list = find<ItemListView>(QStringLiteral("itemList"));
        list->setFocus(Qt::TabFocusReason);
        // Rows count from 0 in the order written above: running 0, second 1, waiting 2, paused 3,
        // playlist 4. Adding an entry before the playlist means changing this number.
        list->setCurrentIndex(list->listModel().index(4));
        // The first press reaches the row's first button, the second moves on to Open.
        QTest::keyClick(list, Qt::Key_Right);
        QTest::keyClick(list, Qt::Key_Right);
        // The thumbnails arrive: the server's picture, and a frame of the local clip.
        QTest::qWait(1500);
        snap(name);
        // Paused, the waiting one too, so that nothing starts when the running ones stop.
        // A copy: pausing changes the list under the loop.
        const QList<Item> items = store->list().items();
        for (const Item &item : items)
            if (item.isActive())
                store->list().pause(item.id);
        waitForChildProcesses();
        window.reset();
        // A save still under way could otherwise land on top of the list that the next call
        // writes.
        store->list().waitForSaves();
        store.reset();
        engine.reset();
    };
    picture(QStringLiteral("main-every-state-light"));
    {
        // The dark desktop lasts as long as this object, so the braces bring the light one back
        // before the code that follows.
        const DarkDesktop dark;
        picture(QStringLiteral("main-every-state-dark"));
    }

    // Under GNOME's icon theme: its symbolic icons in the palette's colours, never one of its
    // colour icons.
    const QString adwaita = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                   QStringLiteral("icons/Adwaita/index.theme"));
    if (adwaita.isEmpty()) {
        // The pictures above are already saved by now, so without the theme the test ends early
        // and still passes.
        std::cout << "No pictures under GNOME's icon theme: adwaita-icon-theme is not installed\n";
        return;
    }
    // Search paths and theme name hold for the whole process, so they are kept here and put back
    // at the end.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    // The search path has to be the folder that holds the themes: from icons/Adwaita/index.theme,
    // absolutePath() gives icons/Adwaita, and /.. leads to icons.
    QIcon::setThemeSearchPaths({QFileInfo(adwaita).absolutePath() + QStringLiteral("/..")});
    QIcon::setThemeName(QStringLiteral("Adwaita"));
    for (const QString &symbol : Symbols::names()) {
        const QString themed = Symbols::themedName(symbol);
        // An empty name is accepted, for a symbol that gets no icon from the theme.
        EXPECT_TRUE(themed.isEmpty() || themed.endsWith(QLatin1String("-symbolic")))
            << symbol.toStdString() << " from " << themed.toStdString();
    }
    // Since the loop lets empty names through, it would pass even if no symbol were themed at all.
    // This one has to be found.
    EXPECT_EQ(Symbols::themedName(QStringLiteral("pause.circle")),
              QStringLiteral("media-playback-pause-symbolic"));
    picture(QStringLiteral("main-gnome-light"));
    {
        const DarkDesktop dark;
        picture(QStringLiteral("main-gnome-dark"));
    }
    // Reached even when an ASSERT in picture() fails, because that returns from the lambda to this
    // test.
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(theme);
}
