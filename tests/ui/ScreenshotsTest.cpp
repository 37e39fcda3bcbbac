// Pictures of the main window in its main states, saved for a person to look at.
#include "WindowFixture.h"

#include "TestServer.h"
#include "ui/Thumb.h"

#include <QDir>

namespace {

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
    writeFile(clip, Media::video(3.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(clip)}));
    ASSERT_TRUE(probed());
    store->fileIntake().setTrimming(true);
    store->fileIntake().setTrimStart(QStringLiteral("0:01"));
    auto *thumb = window->findChild<FileThumb *>();
    ASSERT_TRUE(thumb);
    ASSERT_TRUE(waitUntil([&] { return !thumb->loading(); }, 20000));
    EXPECT_TRUE(thumb->hasImage());
    snap(QStringLiteral("main-file-trim"));
    store->fileIntake().setFiles({});

    // A list with an entry in every state: two running and one waiting behind them.
    window.reset();
    store.reset();
    Item converted = restored(Item::State::done, QStringLiteral("Interview"),
                              QStringLiteral("Finished · 3.1 MB"), Quality::mp3);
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
    for (const char *key :
         {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
          Preferences::Key::ffmpegSourceOverride})
        preferences->setString(key, server.url());
    open();
    ASSERT_TRUE(waitUntil([&] { return engine->error().has_value(); }, 20000));
    QApplication::processEvents();
    snap(QStringLiteral("main-setup-failed"));
}
