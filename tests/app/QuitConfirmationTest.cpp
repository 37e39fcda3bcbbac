// Quitting while entries run: the alert, its two answers, and what "Quit" leaves on disk.
#include "Fixtures.h"
#include "model/ListFile.h"

#include "app/QuitConfirmation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// Answers the next modal alert with the button of that text once it shows, and notes what the
// alert said.
class AlertAnswer {
public:
    // confirm() doesn't return while its alert is open, so this must be created beforehand: the
    // timer fires inside the alert's own event loop. The text has to match a button exactly, or
    // nothing is clicked and the alert stays open.
    explicit AlertAnswer(const QString &button)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, button] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // No message box is up yet; the timer keeps polling.
            if (!box)
                return;
            // Stopped before the click, so one object answers one alert.
            m_timer.stop();
            shown = true;
            text = box->text();
            informative = box->informativeText();
            const auto all = box->buttons();
            // All the texts are noted before any click can close the alert.
            for (QAbstractButton *b : all)
                buttons.append(b->text());
            for (QAbstractButton *b : all) {
                if (b->text() == button)
                    b->click();
            }
        });
        m_timer.start(20);
    }

    bool shown = false;
    QString text;
    QString informative;
    QStringList buttons;

private:
    QTimer m_timer;
};

// Runs one download and one conversion against scripts that leave marker files, so a test can tell
// from the disk which process started and which was asked to stop.
class QuitConfirmationTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        // Looked up before the system's tools are hidden, because the wrapper below needs the real
        // path.
        const auto ffprobe = Engine::installedBySystem(QStringLiteral("ffprobe"));
        if (!ffprobe)
            GTEST_SKIP() << "ffprobe is not installed on this machine";
        hideSystemTools();
        // Runs until stopped and notes which link was told to stop.
        installStandInYtdlp("#!/bin/sh\n"
                            "for a; do last=$a; done\n"
                            "trap 'touch \""
                            + path(QStringLiteral("stopped-")).toUtf8()
                            + "${last##*/}\"; exit 143' TERM\n"
                              "echo 'PROG|40.0%|1.00KiB/s|00:04|NA|NA|NA'\n"
                              "while :; do sleep 0.05; done\n");
        // The conversion: the real ffprobe reads the file, a stand-in ffmpeg runs until stopped.
        // A script rather than a link, so that nothing written here can reach the system's copy.
        writeScript(binDir() + QStringLiteral("/ffprobe"),
                    "#!/bin/sh\nexec \"" + ffprobe->toUtf8() + "\" \"$@\"\n");
        // The trap is set before the "started" marker is made, so a test that waits for the marker
        // can't send the signal too early. The short sleeps matter too: the shell runs a trap only
        // between commands.
        writeScript(binDir() + QStringLiteral("/ffmpeg"),
                    "#!/bin/sh\n"
                    "trap 'touch \""
                        + path(QStringLiteral("stopped-song")).toUtf8()
                        + "\"; exit 255' TERM\n"
                          "touch \""
                        + path(QStringLiteral("started-song")).toUtf8()
                        + "\"\n"
                          "while :; do sleep 0.05; done\n");
    }

    // The file holds a real second of sound because the real ffprobe has to read it.
    QUuid convert(Store &store)
    {
        const QString song = path(QStringLiteral("song.m4a"));
        writeFile(song, Media::audio(1.0));
        EXPECT_TRUE(store.fileIntake().addFiles({QUrl::fromLocalFile(song)}));
        store.extract(Quality::mp3, false);
        return store.list().items().first().id;
    }

    // The name ends the link, and the script adds it to "stopped-", which is the file stopped()
    // looks for.
    QUuid download(Store &store, const QString &name)
    {
        store.linkIntake().setLink(QStringLiteral("https://example.com/") + name);
        store.download(Quality::p720, false);
        return store.list().items().first().id;
    }

    // The marker comes from the script's TERM trap, so a process killed outright would not count
    // as stopped.
    bool stopped(const QString &name) const
    {
        return QFile::exists(path(QStringLiteral("stopped-") + name));
    }
};

} // namespace

TEST_F(QuitConfirmationTest, NothingRunningQuitsWithoutAsking)
{
    auto store = makeStore();
    Item finished;
    finished.url = QStringLiteral("https://example.com/old");
    finished.state = Item::State::done;
    // The store made next finds this list: an entry that exists but doesn't run must not bring up
    // the alert.
    writeFile(dataDir() + QStringLiteral("/downloads.json"), ListFile::encode({finished}));
    store = makeStore();
    // Should an alert appear after all, this cancels it, and the test fails instead of hanging.
    AlertAnswer seen(QStringLiteral("Cancel"));
    EXPECT_TRUE(QuitConfirmation::confirm(*store, nullptr));
    // Three of the timer's 20 ms rounds, enough to notice a late alert.
    QTest::qWait(60);
    EXPECT_FALSE(seen.shown);
}

TEST_F(QuitConfirmationTest, CancelChangesNothingAndQuitPausesAndSavesBoth)
{
    auto store = makeStore();
    const QUuid a = download(*store, QStringLiteral("a"));
    const QUuid b = convert(*store);
    // Both processes must really be running, the download having reported its 40% and ffmpeg
    // having left its marker; otherwise there might be nothing to stop later.
    ASSERT_TRUE(waitUntil([&] {
        return store->list().item(a)->detail.startsWith(QStringLiteral("40%"))
               && QFile::exists(path(QStringLiteral("started-song")));
    }));
    // Each script reports no further progress from here on, so any difference after Cancel comes
    // from the alert.
    const QList<Item> before = store->list().items();

    AlertAnswer cancelled(QStringLiteral("Cancel"));
    EXPECT_FALSE(QuitConfirmation::confirm(*store, nullptr));
    EXPECT_TRUE(cancelled.shown);
    EXPECT_EQ(cancelled.text, QStringLiteral("Downloads are still in progress"));
    EXPECT_EQ(cancelled.informative,
              QStringLiteral("If you quit, they'll be paused. You can resume them next time you "
                             "open Nubito."));
    EXPECT_EQ(cancelled.buttons, (QStringList{QStringLiteral("Quit"), QStringLiteral("Cancel")}));
    EXPECT_EQ(store->list().items(), before);
    // Twice the scripts' 50 ms sleep, so a stray stop signal would have left its marker by now.
    QTest::qWait(100);
    EXPECT_TRUE(store->list().isRunning(a) && store->list().isRunning(b));
    EXPECT_FALSE(stopped(QStringLiteral("a")) || stopped(QStringLiteral("song")));

    // A fresh object, since the first one's timer stopped with its answer.
    AlertAnswer quit(QStringLiteral("Quit"));
    EXPECT_TRUE(QuitConfirmation::confirm(*store, nullptr));
    EXPECT_TRUE(quit.shown);
    // The file is read next, so pending writes must be finished first.
    store->list().waitForSaves();
    const auto saved = ListFile::decode(readFile(store->list().saveURL()));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2);
    // The download and the conversion are saved alike, as paused entries.
    for (const Item &item : *saved) {
        EXPECT_EQ(item.state, Item::State::paused);
        EXPECT_EQ(item.detail, QStringLiteral("Paused — press ▶︎ to resume"));
    }
    // confirm() can return before the processes have reacted, so their markers are waited for.
    EXPECT_TRUE(waitUntil([&] {
        return stopped(QStringLiteral("a")) && stopped(QStringLiteral("song"));
    })) << "both processes were asked to end";
    // Their runs finish only once the processes have gone; let them before the store does.
    EXPECT_TRUE(
        waitUntil([&] { return !store->list().isRunning(a) && !store->list().isRunning(b); }));
    waitForChildProcesses();
}
