/*
 * Drives the list of downloads and conversions as a person or a screen reader would. Entries are
 * written to the store's list file, a store is restored from it, and a shown view over that store
 * is clicked, typed at, grabbed or asked for its accessible rows. Results are read back from the
 * store, the view's signals and the fixture's record of opened and shown files. Buttons are
 * addressed by index, which depends on the entry's state and kind, and their positions come from
 * the row's own geometry.
 */
#include "Fixtures.h"
#include "TestServer.h"

#include "model/Item.h"
#include "model/ListFile.h"
#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"
#include "ui/ItemRow.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>

namespace {

// A download entry. The link ends in the first four characters of the title, so titles that begin
// alike share a link; tests that look entries up go by id or position instead.
Item entry(const QString &title, Item::State state, Quality quality = Quality::p1080)
{
    Item item;
    item.url = QStringLiteral("https://example.com/watch?v=") + title.left(4);
    item.title = title;
    item.quality = quality;
    item.state = state;
    item.folder = QStringLiteral("/nowhere");
    return item;
}

// A conversion entry: what sets it apart from a download is that its url is a file's. The title is
// the file name without its last suffix, and the file itself need not exist.
Item local(const QString &file, Item::State state, Quality quality = Quality::mp3)
{
    Item item = entry(QFileInfo(file).completeBaseName(), state, quality);
    item.url = QUrl::fromLocalFile(file).toString();
    return item;
}

using Texts = std::vector<std::string>;

// One "symbol=tooltip" text per button, in drawing order, such as "pause.circle=Pause". Standard
// strings let a failed comparison print readable lists.
Texts describe(const QList<ItemRow::Button> &buttons)
{
    Texts out;
    for (const auto &button : buttons)
        out.push_back(QString(button.symbol + QLatin1Char('=') + button.tooltip).toStdString());
    return out;
}

// The menu's texts in order, with "---" for a separator, so that the grouping is compared along
// with the wording.
Texts texts(const QMenu &menu)
{
    Texts out;
    for (const QAction *action : menu.actions())
        out.push_back(action->isSeparator() ? "---" : action->text().toStdString());
    return out;
}

// The first action with exactly this text, or null. Callers use the result at once, so the text
// has to match to the letter, including the single character "…".
QAction *action(const QMenu &menu, const QString &text)
{
    for (QAction *candidate : menu.actions()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// What a person's double click delivers: a click, then a press, the double click and a release.
void doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and has been handled before the release follows.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

QByteArray pictureBytes()
{
    QImage image(320, 180, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, QColor(0x2d, 0x6c, 0xdf));
    gradient.setColorAt(1, QColor(0xf0, 0x8a, 0x24));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(160, 90), 40, 40);
    // Painting has to be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    // The buffer writes into bytes, so the PNG is made in memory and no file is needed.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class ItemRowTest : public Sandbox {
protected:
    // Rows of local files take their pictures with ffmpeg; let those runs end with the test.
    void TearDown() override
    {
        waitForChildProcesses();
        Sandbox::TearDown();
    }

    // A store restored from these entries.
    std::unique_ptr<Store> storeWith(const QList<Item> &items)
    {
        // The file has to be there before the store is made, since it is read on restoring. An
        // entry saved as downloading comes back paused, so a test that needs a live download
        // resumes it afterwards.
        writeFile(dataDir() + QStringLiteral("/downloads.json"), ListFile::encode(items));
        return makeStore();
    }

    // A shown list over the store, wide enough for every button.
    std::unique_ptr<ItemListView> viewOver(Store &store)
    {
        // The view works on the caller's store and does not own it: declare the store before the
        // view, so that the view is destroyed first.
        auto view = std::make_unique<ItemListView>(store);
        view->resize(640, 520);
        view->show();
        // Clicks and grabs need a window that is really on the screen. This is EXPECT and not
        // ASSERT because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    // The centre of a button in viewport coordinates, which is why the mouse events go to
    // view.viewport() and not to the view. The row must exist, and the index counts the buttons
    // that the entry has in its present state.
    QPoint buttonCentre(ItemListView &view, int row, int button)
    {
        const Item *item = view.listModel().item(row);
        const QRect rect = view.visualRect(view.listModel().index(row));
        return view.row().buttonRects(rect, *item).at(button).center();
    }
};

TEST_F(ItemRowTest, ButtonsFollowTheStateAndTheKindOfEntry)
{
    // The song is not written to disk: a conversion that is queued, running or paused gets its
    // buttons without its source being there.
    const QString song = path(QStringLiteral("song.wav"));
    const QString video = path(QStringLiteral("clip.mp4"));
    writeFile(video, "not really a video, but it exists");

    Item doneVideo = entry(QStringLiteral("Video"), Item::State::done);
    doneVideo.filePath = video;
    // The same entry with a path where no file exists, so the file's presence is the one
    // difference between the two.
    Item doneGone = doneVideo;
    doneGone.filePath = path(QStringLiteral("deleted.mp4"));
    Item doneSound = doneVideo;
    doneSound.quality = Quality::mp3;

    // A download can be paused, while a conversion offers Cancel alone until it is paused, and
    // then starts again instead of resuming. Extract audio needs a finished video whose file
    // exists. It comes first, so Open is button 1 on such a row and button 0 on other finished
    // rows.
    const struct {
        const char *name;
        Item item;
        Texts buttons;
    } cases[] = {
        {"queued download",
         entry(QStringLiteral("a"), Item::State::queued),
         {"pause.circle=Pause", "xmark.circle=Cancel"}},
        {"running download",
         entry(QStringLiteral("a"), Item::State::downloading),
         {"pause.circle=Pause", "xmark.circle=Cancel"}},
        {"queued conversion", local(song, Item::State::queued), {"xmark.circle=Cancel"}},
        {"running conversion", local(song, Item::State::downloading), {"xmark.circle=Cancel"}},
        {"paused download",
         entry(QStringLiteral("a"), Item::State::paused),
         {"play.circle=Resume", "xmark.circle=Cancel"}},
        {"paused conversion",
         local(song, Item::State::paused),
         {"arrow.clockwise.circle=Start again", "xmark.circle=Cancel"}},
        {"failed",
         entry(QStringLiteral("a"), Item::State::failed),
         {"arrow.clockwise.circle=Try again", "xmark.circle=Cancel"}},
        {"finished video",
         doneVideo,
         {"waveform.circle=Extract audio", "play.rectangle=Open",
          "magnifyingglass.circle=Show in Folder", "xmark.circle=Remove from list"}},
        {"finished video whose file is gone",
         doneGone,
         {"play.rectangle=Open", "magnifyingglass.circle=Show in Folder",
          "xmark.circle=Remove from list"}},
        {"finished MP3",
         doneSound,
         {"play.rectangle=Open", "magnifyingglass.circle=Show in Folder",
          "xmark.circle=Remove from list"}},
    };
    for (const auto &[name, item, expected] : cases)
        EXPECT_EQ(describe(ItemRow::buttons(item)), expected) << name;
}

TEST_F(ItemRowTest, SummaryLinesTellWhatTheEntryMakes)
{
    const QString song = path(QStringLiteral("song.wav"));
    // With just an end set, the text starts the stretch at 0:00; with just a start set, it says
    // "to end".
    Item endOnly = local(song, Item::State::done);
    endOnly.trimEnd = 90;
    endOnly.evenLoudness = true;
    Item startOnly = local(song, Item::State::done);
    // Seconds are cut, not rounded: 45.7 reads 0:45. The previews' duration text rounds instead.
    startOnly.trimStart = 45.7;
    Item both = local(song, Item::State::done, Quality::flac);
    both.trimStart = 3600;
    both.trimEnd = 3725.2;
    Item smaller = local(path(QStringLiteral("clip.mov")), Item::State::done, Quality::small720);
    smaller.evenLoudness = true; // not part of a smaller video's text
    Item playlist = entry(QStringLiteral("list"), Item::State::done, Quality::p720);
    playlist.wholePlaylist = true;
    // Both ends are set on a download here, and 60.9 is cut to 1:00.
    Item stretch = entry(QStringLiteral("clip"), Item::State::done, Quality::mp3);
    stretch.trimStart = 30;
    stretch.trimEnd = 60.9;
    Item openStretch = entry(QStringLiteral("clip"), Item::State::done, Quality::p1080);
    openStretch.trimStart = 3725;

    // A conversion's text opens with what it makes, Sound or Smaller video, a download's with the
    // label of its preset. The labels are taken from Qualities, so changing their wording does not
    // break these cases.
    const struct {
        const char *name;
        Item item;
        QString kind;
    } cases[] = {
        {"trimmed at the end", endOnly,
         QStringLiteral("Sound · trimmed 0:00 to 1:30 · loudness evened")},
        {"trimmed at the start", startOnly, QStringLiteral("Sound · trimmed 0:45 to end")},
        {"long trim", both, QStringLiteral("Sound · trimmed 1:00:00 to 1:02:05")},
        {"plain sound", local(song, Item::State::queued), QStringLiteral("Sound")},
        {"smaller video", smaller,
         QStringLiteral("Smaller video · ") + Qualities::shortLabel(Quality::small720)},
        {"playlist", playlist,
         Qualities::shortLabel(Quality::p720) + QStringLiteral(" · playlist")},
        {"single download", entry(QStringLiteral("x"), Item::State::done, Quality::mp3),
         Qualities::shortLabel(Quality::mp3)},
        {"stretch of a video", stretch,
         Qualities::shortLabel(Quality::mp3) + QStringLiteral(" · trimmed 0:30 to 1:00")},
        {"stretch to the end", openStretch,
         Qualities::shortLabel(Quality::p1080) + QStringLiteral(" · trimmed 1:02:05 to end")},
    };
    for (const auto &[name, item, kind] : cases)
        EXPECT_EQ(ItemRow::kindText(item), kind) << name;

    // The detail is the store's own: a restored download that was running, and a start
    // without tools.
    hideSystemTools();
    Item runningStretch = entry(QStringLiteral("Was cutting"), Item::State::downloading);
    runningStretch.trimEnd = 60;
    // Positions matter below: 0 is the whole download, 1 the one that is to fail, 2 the stretch.
    auto store =
        storeWith({entry(QStringLiteral("Was running"), Item::State::downloading),
                   entry(QStringLiteral("Will fail"), Item::State::paused), runningStretch});
    // The summary is the kind text, a separator and the entry's detail. Both restored downloads
    // come back paused, but their details differ: a whole download can be resumed, while a stretch
    // has to start again.
    EXPECT_EQ(ItemRow::summary(store->list().items().at(0)),
              Qualities::shortLabel(Quality::p1080)
                  + QStringLiteral(" · Paused — press ▶︎ to resume"));
    EXPECT_EQ(
        ItemRow::summary(store->list().items().at(2)),
        Qualities::shortLabel(Quality::p1080)
            + QStringLiteral(" · trimmed 0:00 to 1:00 · Paused — press ▶︎ to start the "
                             "stretch again"));
    // Without tools the resume fails before the call returns, so the state can be checked with no
    // waiting.
    store->list().resume(store->list().items().at(1).id);
    const Item &failed = store->list().items().at(1);
    ASSERT_EQ(failed.state, Item::State::failed);
    EXPECT_EQ(ItemRow::summary(failed),
              Qualities::shortLabel(Quality::p1080) + QStringLiteral(" · ") + failed.detail);
    // The reason's wording is left open; what is fixed is that it ends as a sentence.
    EXPECT_TRUE(failed.detail.endsWith(QLatin1Char('.'))) << failed.detail.toStdString();
}

TEST_F(ItemRowTest, ClickingARowsButtonsCallsTheStore)
{
    const QString file = path(QStringLiteral("done.mp4"));
    writeFile(file, "video");
    Item done = entry(QStringLiteral("Done"), Item::State::done);
    done.filePath = file;
    // Row 0 is paused, row 1 finished with its file present, row 2 failed. Row 1 therefore has
    // four buttons: Extract audio, Open, Show in Folder and Remove, numbered 0 to 3.
    auto store = storeWith({entry(QStringLiteral("Paused"), Item::State::paused), done,
                            entry(QStringLiteral("Other"), Item::State::failed)});
    auto view = viewOver(*store);
    hideSystemTools(); // a resumed download fails at once instead of running

    // Open, then Show in Folder, on the done row (its first button is Extract audio).
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttonCentre(*view, 1, 1));
    EXPECT_EQ(workspace.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttonCentre(*view, 1, 2));
    EXPECT_EQ(workspace.shown, QStringList{file});

    // The spy has to exist before the click, since it records just the signals sent after its
    // creation.
    QSignalSpy extract(view.get(), &ItemListView::extractAudioRequested);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttonCentre(*view, 1, 0));
    ASSERT_EQ(extract.count(), 1);
    // The id has been through the list file and back, so it must survive saving for this to match.
    EXPECT_EQ(extract.at(0).at(0).toUuid(), done.id);

    // Resume on the paused row: with no tools it fails with the store's reason.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, buttonCentre(*view, 0, 0));
    EXPECT_EQ(store->list().items().at(0).state, Item::State::failed);

    // A press on one button and a release on another does nothing.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, buttonCentre(*view, 1, 3));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, buttonCentre(*view, 1, 2));
    // The press was on Remove. Had it counted by itself, two entries would be left.
    EXPECT_EQ(store->list().items().size(), 3);

    // A double click on Remove removes that one entry, not the one that moves up after it.
    doubleClick(view->viewport(), buttonCentre(*view, 1, 3));
    // The position is worked out once, before the first click. That click removes Done and Other
    // moves up into row 1, so the rest of the double click lands on Other's row and must leave it
    // alone: three entries become two, not one.
    ASSERT_EQ(store->list().items().size(), 2);
    EXPECT_EQ(store->list().items().at(1).title, QStringLiteral("Other"));
}

TEST_F(ItemRowTest, DoubleClickOpensOnlyAFinishedEntry)
{
    const QString file = path(QStringLiteral("done.mp4"));
    writeFile(file, "video");
    Item done = entry(QStringLiteral("Done"), Item::State::done);
    done.filePath = file;
    Item gone = done;
    // A copy carries the id of its source, and the store finds entries by id, so the second entry
    // needs its own.
    gone.id = QUuid::createUuid();
    gone.filePath = path(QStringLiteral("gone.mp4"));
    // The folder has to be a real one here, since opening it is what the last step expects;
    // entry() sets one that leads nowhere.
    gone.folder = downloadsDir();
    auto store = storeWith({entry(QStringLiteral("Paused"), Item::State::paused), done, gone});
    auto view = viewOver(*store);
    const auto middleOf = [&](int row) {
        return view->visualRect(view->listModel().index(row)).center();
    };

    doubleClick(view->viewport(), middleOf(0));
    EXPECT_TRUE(workspace.opened.isEmpty());
    // The double click must not act as Resume either.
    EXPECT_EQ(store->list().items().at(0).state, Item::State::paused);

    doubleClick(view->viewport(), middleOf(1));
    // The whole list is compared, so the click, press, double click and release together must open
    // the file once.
    EXPECT_EQ(workspace.opened, QList<QUrl>{QUrl::fromLocalFile(file)});

    // A file deleted since: its folder is shown instead.
    doubleClick(view->viewport(), middleOf(2));
    EXPECT_EQ(workspace.opened.last(), QUrl::fromLocalFile(downloadsDir()));
}

TEST_F(ItemRowTest, TooltipsNameEachButton)
{
    auto store = storeWith({entry(QStringLiteral("Paused"), Item::State::paused)});
    auto view = viewOver(*store);
    const struct {
        int button;
        const char *tooltip;
    } cases[] = {{0, "Resume"}, {1, "Cancel"}};
    for (const auto &[button, tooltip] : cases) {
        const QPoint at = buttonCentre(*view, 0, button);
        // Sent by hand, so the test need not hover and wait for the tooltip delay. The global
        // position is the one by which a tooltip is placed on the screen.
        QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view->viewport(), &help);
        EXPECT_TRUE(QToolTip::isVisible()) << tooltip;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(tooltip));
    }
    // Over the title there is none.
    const QRect rect = view->visualRect(view->listModel().index(0));
    // The thumbnail covers 16 to 104 pixels from the row's left edge, so 140 is past it, and 12
    // down is the height of the title.
    const QPoint title(rect.left() + 140, rect.top() + 12);
    QHelpEvent help(QEvent::ToolTip, title, view->viewport()->mapToGlobal(title));
    QCoreApplication::sendEvent(view->viewport(), &help);
    // QToolTip hides after a short delay, so the state is polled instead of checked once.
    EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }, 3000));
}

TEST_F(ItemRowTest, ContextMenuOffersWhatFitsTheEntry)
{
    const QString original = path(QStringLiteral("song.wav"));
    writeFile(original, "sound");
    const QString file = path(QStringLiteral("done.mp4"));
    writeFile(file, "video");
    Item done = entry(QStringLiteral("Done"), Item::State::done);
    done.filePath = file;
    Item conversion = local(original, Item::State::done);
    // This file is not written, and Open is in the menu nevertheless: for a finished entry it does
    // not depend on the file.
    conversion.filePath = path(QStringLiteral("song.mp3"));
    // The source is missing as well, which the disabled actions are checked with further down.
    Item orphan = local(path(QStringLiteral("vanished.wav")), Item::State::failed);
    Item failed = entry(QStringLiteral("Failed"), Item::State::failed);
    auto store = storeWith({done, conversion, orphan, failed});
    auto view = viewOver(*store);

    const struct {
        int row;
        Texts items;
    } cases[] = {
        {0,
         {"Open", "Extract Audio…", "Show in Folder", "Copy Link", "Download Again", "---",
          "Remove from List"}},
        {1,
         {"Open", "Show in Folder", "Show Original", "Convert Again…", "---", "Remove from List"}},
        // A conversion whose source has gone stays a conversion: its link is a file's.
        {2, {"Show in Folder", "Show Original", "Convert Again…", "---", "Remove from List"}},
        {3, {"Show in Folder", "Copy Link", "Download Again", "---", "Remove from List"}},
    };
    for (const auto &[row, items] : cases) {
        // The caller owns the menu it gets, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(view->menuFor(store->list().items().at(row)));
        EXPECT_EQ(texts(*menu), items) << row;
    }
    std::unique_ptr<QMenu> gone(view->menuFor(store->list().items().at(2)));
    // Actions that need the vanished source stay in the menu but are greyed out, so the menu keeps
    // its shape.
    EXPECT_FALSE(action(*gone, QStringLiteral("Show Original"))->isEnabled());
    EXPECT_FALSE(action(*gone, QStringLiteral("Convert Again…"))->isEnabled());

    // Download Again puts the link back into the intake and starts nothing by itself. This entry
    // has no trim, so trimming must stay off.
    std::unique_ptr<QMenu> menu(view->menuFor(store->list().items().at(0)));
    action(*menu, QStringLiteral("Copy Link"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), done.url);
    action(*menu, QStringLiteral("Download Again"))->trigger();
    EXPECT_EQ(store->linkIntake().link(), done.url);
    EXPECT_EQ(store->list().items().size(), 4); // nothing was queued
    EXPECT_FALSE(store->linkIntake().trimming());

    // A stretch comes back with its times, ready to be downloaded again as it was.
    Item stretch = failed;
    // This copy is not in the store. The menu takes the times from the item it was given, so no
    // second store is needed.
    stretch.trimStart = 90.25;
    stretch.trimEnd = 3723;
    std::unique_ptr<QMenu> cut(view->menuFor(stretch));
    action(*cut, QStringLiteral("Download Again"))->trigger();
    EXPECT_EQ(store->linkIntake().link(), failed.url);
    EXPECT_TRUE(store->linkIntake().trimming());
    // Unlike the row's summary, the intake keeps fractions: 90.25 is 1 minute and 30.25 seconds,
    // and 3723 is 1 hour, 2 minutes and 3 seconds. Dropping them would change the stretch that is
    // downloaded again.
    EXPECT_EQ(store->linkIntake().trimStart(), QStringLiteral("1:30.25"));
    EXPECT_EQ(store->linkIntake().trimEnd(), QStringLiteral("1:02:03"));
    EXPECT_EQ(store->linkIntake().trim(), (Trim{90.25, 3723, std::nullopt}));
    action(*menu, QStringLiteral("Open"))->trigger();
    EXPECT_EQ(workspace.opened, QList<QUrl>{QUrl::fromLocalFile(file)});

    std::unique_ptr<QMenu> source(view->menuFor(store->list().items().at(1)));
    action(*source, QStringLiteral("Show Original"))->trigger();
    EXPECT_EQ(workspace.shown, QStringList{original});
    // Convert Again does not convert either; it asks through a signal that carries the source's
    // url.
    QSignalSpy again(view.get(), &ItemListView::convertAgainRequested);
    action(*source, QStringLiteral("Convert Again…"))->trigger();
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.at(0).at(0).toUrl(), QUrl::fromLocalFile(original));

    // The entry went while its menu was open: its actions do nothing.
    const QUuid removed = store->list().items().at(3).id;
    // The menu is made while the entry still exists and triggered after it has gone, so its
    // actions must look the entry up when they run.
    std::unique_ptr<QMenu> stale(view->menuFor(store->list().items().at(3)));
    store->list().remove(removed);
    action(*stale, QStringLiteral("Show in Folder"))->trigger();
    // The one shown file is still that of Show Original above.
    EXPECT_EQ(workspace.shown.size(), 1);
    action(*stale, QStringLiteral("Remove from List"))->trigger();
    // Four entries less the one removed directly; the menu's own removal finds nothing to take.
    EXPECT_EQ(store->list().items().size(), 3);
}

TEST_F(ItemRowTest, DeleteRemovesTheSelectedEntryAndBackspaceDoesNot)
{
    auto store = storeWith({entry(QStringLiteral("First"), Item::State::done),
                            entry(QStringLiteral("Second"), Item::State::failed),
                            entry(QStringLiteral("Third"), Item::State::paused)});
    auto view = viewOver(*store);
    QTest::keyClick(view.get(), Qt::Key_Delete); // nothing selected yet
    EXPECT_EQ(store->list().items().size(), 3);

    // Setting the current index also selects the row, which is what Delete acts on.
    view->setCurrentIndex(view->listModel().index(1));
    // Backspace is a stray key here, never a removal.
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    EXPECT_EQ(store->list().items().size(), 3);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    ASSERT_EQ(store->list().items().size(), 2);
    EXPECT_EQ(store->list().items().at(1).title, QStringLiteral("Third"));
    // After Second has gone, Third sits in row 1 and is selected, so this press removes it without
    // another click and leaves First.
    QTest::keyClick(view.get(), Qt::Key_Delete); // the next one took the selection
    ASSERT_EQ(store->list().items().size(), 1);
    EXPECT_EQ(store->list().items().at(0).title, QStringLiteral("First"));
}

TEST_F(ItemRowTest, AProgressLineRepaintsItsRowAlone)
{
    QList<Item> items;
    // Far more rows than fit the window, so a change that repainted everything would cover much
    // more than one row.
    for (int i = 0; i < 200; ++i)
        items.append(entry(QStringLiteral("Entry %1").arg(i), Item::State::done));
    auto store = storeWith(items);
    auto view = viewOver(*store);
    const QUuid id = store->list().items().at(2).id;
    // Lets the first paints finish, so that they are not counted as caused by the progress lines.
    QTest::qWait(50);

    // Adds up the regions of the paint events it sees. Returning false lets them go on to the
    // view, which still paints itself. It is declared after the view and so is destroyed first,
    // and a QObject's end also takes its event filter away.
    struct PaintWatch : QObject {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } watch;
    // The filter sits on the viewport because an item view paints its rows there, not on the view
    // itself.
    view->viewport()->installEventFilter(&watch);
    QSignalSpy changed(&view->listModel(), &QAbstractItemModel::dataChanged);

    // The lines go straight to the handler with the entry's id, so no process is needed. Each must
    // cause one dataChanged whose first and last index are both row 2.
    store->downloads().handle(QStringLiteral("PROG| 42.0%|1.20MiB/s|00:13|NA|NA|/nowhere/a.part"),
                              id);
    store->downloads().handle(QStringLiteral("PROG| 43.0%|1.20MiB/s|00:12|NA|NA|/nowhere/a.part"),
                              id);
    ASSERT_EQ(changed.count(), 2);
    for (const auto &signal : changed) {
        EXPECT_EQ(signal.at(0).toModelIndex().row(), 2);
        EXPECT_EQ(signal.at(1).toModelIndex().row(), 2);
    }
    // Repaints come later, from the event loop, and may be merged, so the test waits for any paint
    // and not for two.
    ASSERT_TRUE(waitUntil([&] { return !watch.painted.isEmpty(); }, 2000));
    const QRect row = view->visualRect(view->listModel().index(2));
    // Both rectangles are in viewport coordinates. Equality demands the full row and nothing
    // beyond it; a neighbour painted as well would make the bounding rectangle taller.
    EXPECT_EQ(watch.painted.boundingRect(), row);

    // Entries added and removed keep the rows in step with the store.
    store->list().remove(store->list().items().at(0).id);
    EXPECT_EQ(view->listModel().rowCount(), store->list().items().size());
    // Removing the first entry moves the watched one from row 2 to row 1.
    EXPECT_EQ(view->listModel().item(1)->id, id);
    // The entries were all restored as done, and progress lines do not change that, so clearing
    // the finished ones empties the list.
    store->list().clearFinished();
    EXPECT_EQ(view->listModel().rowCount(), 0);
}

TEST_F(ItemRowTest, ScreenshotOfEveryState)
{
    TestServer server;
    server.serve(QStringLiteral("/thumb.png"), pictureBytes(), "image/png");
    const QString clip = path(QStringLiteral("Holiday clip.mp4"));
    writeFile(clip, Media::video(1.0));
    installHeldYtdlp();
    // The clip's frame is taken by the real ffmpeg.
    const auto ffmpeg = Engine::installedBySystem(QStringLiteral("ffmpeg"));
    // The wrapper passes its arguments on unchanged, and exec replaces the shell, so the process
    // that was started is ffmpeg itself. Without a system ffmpeg no wrapper is written.
    if (ffmpeg)
        writeScript(binDir() + QStringLiteral("/ffmpeg"),
                    "#!/bin/sh\nexec '" + ffmpeg->toUtf8() + "' \"$@\"\n");

    // Entries meant to run are saved as paused, since a restored download does not go on by
    // itself; they are resumed below.
    Item running = entry(QStringLiteral("Big Buck Bunny — official trailer in 4K"),
                         Item::State::paused, Quality::p2160);
    running.thumbnail = server.url(QStringLiteral("/thumb.png"));
    Item second = entry(QStringLiteral("Lecture 7: Signals and systems"), Item::State::paused);
    Item waiting = entry(QStringLiteral("Concert highlights"), Item::State::paused, Quality::m4a);
    Item paused =
        entry(QStringLiteral("Morning podcast, episode 212"), Item::State::paused, Quality::mp3);
    paused.progress = 0.63;
    paused.detail = QStringLiteral("Paused");
    Item playlist =
        entry(QStringLiteral("Cooking for beginners"), Item::State::done, Quality::p720);
    playlist.wholePlaylist = true;
    playlist.detail = QStringLiteral("Finished · 12 files");
    playlist.thumbnail = server.url(QStringLiteral("/thumb.png"));
    Item failed = entry(QStringLiteral("A page that fails"), Item::State::paused);
    // This link is the one that is expected to end in failure once it is resumed.
    failed.url = QStringLiteral("https://example.com/fails");
    Item sound = local(path(QStringLiteral("Interview.wav")), Item::State::done);
    sound.trimEnd = 90;
    sound.evenLoudness = true;
    sound.detail = QStringLiteral("Finished · 1.4 MB");
    Item smaller = local(clip, Item::State::paused, Quality::small720);
    smaller.detail = QStringLiteral("Paused");
    smaller.progress = 0.2;

    auto store = storeWith({running, second, waiting, paused, playlist, failed, sound, smaller});
    // Resumed first and waited for, so that it takes up no download slot when the next three
    // start.
    store->list().resume(failed.id);
    ASSERT_TRUE(
        waitUntil([&] { return store->list().item(failed.id)->state == Item::State::failed; }));
    // The order decides the states: two downloads run at a time, so the first two reach 42% and
    // stay there, and the third is left queued.
    store->list().resume(running.id);
    store->list().resume(second.id);
    store->list().resume(waiting.id);
    ASSERT_TRUE(waitUntil([&] {
        return store->list().item(running.id)->detail.startsWith(QLatin1String("42%"))
               && store->list().item(second.id)->detail.startsWith(QLatin1String("42%"));
    }));
    EXPECT_EQ(store->list().item(waiting.id)->state, Item::State::queued);

    auto view = viewOver(*store);
    // Eight rows of equal height and 4 pixels to spare, so that every entry is in the picture
    // without scrolling.
    view->resize(680, 8 * view->sizeHintForRow(0) + 4);
    view->setCurrentIndex(view->listModel().index(4));
    // The thumbnails arrive: the server's picture, and a frame of the local clip.
    QTest::qWait(1500);
    // The playlist entry has no file path and so no Extract audio button, which makes Show in
    // Folder number 1.
    QTest::mouseMove(view->viewport(), buttonCentre(*view, 4, 1)); // over Show in Folder: shaded
    QTest::qWait(50);
    saveScreenshot(*view, QStringLiteral("list-every-state"));
}

} // namespace

namespace {

// The names of the direct children in child order, which for a row means its buttons from left to
// right and then the progress bar.
Texts childNames(QAccessibleInterface *parent)
{
    Texts names;
    for (int i = 0; i < parent->childCount(); ++i)
        names.push_back(parent->child(i)->text(QAccessible::Name).toStdString());
    return names;
}

// The interface must have an action interface; rows are checked for one before this is called on
// them in the loop.
Texts actionNames(QAccessibleInterface *iface)
{
    Texts names;
    for (const QString &name : iface->actionInterface()->actionNames())
        names.push_back(name.toStdString());
    return names;
}

// The row is found by its title, not by the id itself: titles have to be unique within a test, and
// the entry must still be in the store. The result is null when no row bears the title.
QAccessibleInterface *rowOf(ItemListView &view, const QUuid &id)
{
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&view);
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *row = list->child(i);
        if (row->text(QAccessible::Name) == view.listModel().list().item(id)->title)
            return row;
    }
    return nullptr;
}

} // namespace

// What a screen reader finds in the list: per entry a row with its title, summary line and
// progress, whose buttons are its children and its actions, named by their tooltips; doing
// one does what the click does.
TEST_F(ItemRowTest, AssistiveTechnologyReachesEveryButtonOfEveryState)
{
    installHeldYtdlp();
    const QString video = path(QStringLiteral("clip.mp4"));
    writeFile(video, "video");
    Item running = entry(QStringLiteral("Running"), Item::State::paused);
    Item second = entry(QStringLiteral("Second"), Item::State::paused);
    Item queued = entry(QStringLiteral("Queued"), Item::State::paused);
    Item paused = entry(QStringLiteral("Paused"), Item::State::paused);
    paused.progress = 0.63;
    Item conversion = local(path(QStringLiteral("song.wav")), Item::State::paused);
    Item failed = entry(QStringLiteral("Failed"), Item::State::failed);
    Item done = entry(QStringLiteral("Done"), Item::State::done);
    done.filePath = video;
    Item sound = entry(QStringLiteral("Sound"), Item::State::done, Quality::mp3);
    sound.filePath = video;
    auto store = storeWith({running, second, queued, paused, conversion, failed, done, sound});
    // Resumed in this order so that the first two run and the third has to wait.
    for (const Item &start : {running, second, queued})
        store->list().resume(start.id);
    // An item's progress is a fraction, 0.42 for the 42% at which the downloads are held, so 0.4
    // is passed once that line has been read.
    ASSERT_TRUE(waitUntil([&] {
        return store->list().item(running.id)->progress > 0.4
               && store->list().item(second.id)->progress > 0.4;
    }));
    ASSERT_EQ(store->list().item(queued.id)->state, Item::State::queued);
    auto view = viewOver(*store);

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 8);

    // Progress is expected in percent, so a stored 0.63 becomes 63. No value means that there must
    // be no bar: a queued, failed or finished entry has none, while a paused conversion has one at
    // 0.
    const struct {
        const char *name;
        QUuid id;
        Texts actions;
        std::optional<double> progress;
    } offers[] = {
        {"running download", running.id, {"Pause", "Cancel"}, 42.0},
        {"queued download", queued.id, {"Pause", "Cancel"}, std::nullopt},
        {"paused download", paused.id, {"Resume", "Cancel"}, 63.0},
        {"paused conversion", conversion.id, {"Start again", "Cancel"}, 0.0},
        {"failed", failed.id, {"Try again", "Cancel"}, std::nullopt},
        {"finished video",
         done.id,
         {"Extract audio", "Open", "Show in Folder", "Remove from list"},
         std::nullopt},
        {"finished sound", sound.id, {"Open", "Show in Folder", "Remove from list"}, std::nullopt},
    };
    for (const auto &[name, id, actions, progress] : offers) {
        QAccessibleInterface *row = rowOf(*view, id);
        ASSERT_TRUE(row) << name;
        const Item &item = *store->list().item(id);
        EXPECT_EQ(row->role(), QAccessible::ListItem) << name;
        EXPECT_EQ(row->parent(), list) << name;
        EXPECT_EQ(list->child(list->indexOfChild(row)), row) << name;
        EXPECT_EQ(row->text(QAccessible::Description), ItemRow::summary(item)) << name;
        ASSERT_TRUE(row->actionInterface()) << name;
        EXPECT_EQ(actionNames(row), actions) << name;
        // The buttons are named by the same texts as the row's actions, so one list serves for
        // both. A paused download, for example, has Resume, Cancel and Progress as children.
        Texts children = actions;
        if (progress)
            children.push_back("Progress"); // the bar, after the buttons
        EXPECT_EQ(childNames(row), children) << name;
        // Each button where it is drawn, a button with one press action.
        const QList<QRect> drawn = view->row().buttonRects(
            view->visualRect(view->listModel().index(*store->list().index(id))), item);
        // Relies on button i being drawn at rectangle i and offered as action i, which the checks
        // here establish.
        for (int i = 0; i < int(actions.size()); ++i) {
            QAccessibleInterface *button = row->child(i);
            EXPECT_EQ(button->role(), QAccessible::Button) << name;
            EXPECT_EQ(button->parent(), row) << name;
            EXPECT_EQ(row->indexOfChild(button), i) << name;
            EXPECT_EQ(button->actionInterface()->actionNames(),
                      QStringList{QAccessibleActionInterface::pressAction()})
                << name;
            // Accessible rectangles are in screen coordinates, the drawn ones in those of the
            // viewport, so the corner is mapped and the size kept.
            const QRect global(view->viewport()->mapToGlobal(drawn[i].topLeft()), drawn[i].size());
            EXPECT_EQ(button->rect(), global) << name;
            // Hit testing goes one level at a time: the row answers with the button, the list with
            // the row.
            EXPECT_EQ(row->childAt(global.center().x(), global.center().y()), button) << name;
            EXPECT_EQ(list->childAt(global.center().x(), global.center().y()), row) << name;
        }
        // The row offers only its buttons' actions: no value of its own that a screen reader
        // would offer to raise and lower.
        EXPECT_FALSE(row->valueInterface()) << name;
        if (progress) {
            QAccessibleInterface *bar = row->child(row->childCount() - 1);
            EXPECT_EQ(bar->role(), QAccessible::ProgressBar) << name;
            EXPECT_EQ(bar->parent(), row) << name;
            EXPECT_EQ(row->indexOfChild(bar), row->childCount() - 1) << name;
            EXPECT_FALSE(bar->actionInterface()) << name;
            ASSERT_TRUE(bar->valueInterface()) << name;
            // The value is computed from a fraction, so it is compared with the small tolerance
            // that floating point needs.
            EXPECT_DOUBLE_EQ(bar->valueInterface()->currentValue().toDouble(), *progress) << name;
            EXPECT_DOUBLE_EQ(bar->valueInterface()->maximumValue().toDouble(), 100.0) << name;
        }
    }

    // Doing an action, on the row or on its button, does what the click does.
    QSignalSpy extract(view.get(), &ItemListView::extractAudioRequested);
    // The entry has to be in the store still; the steps that remove one test the pointer instead.
    const auto stateOf = [&](const QUuid &id) { return store->list().item(id)->state; };
    // The steps share one store and run in this order, each on the state that the earlier ones
    // left. Resume and Try again accept any active state, since whether the download runs or waits
    // depends on the free slots. The conversion's source does not exist, so it just has to leave
    // the paused state.
    const struct {
        const char *name;
        QUuid id;
        QString action;
        bool onButton;
        std::function<bool()> happened;
    } doings[] = {
        {"pause a running download", running.id, QStringLiteral("Pause"), false,
         [&] { return stateOf(running.id) == Item::State::paused; }},
        {"pause a waiting one", queued.id, QStringLiteral("Pause"), true,
         [&] { return stateOf(queued.id) == Item::State::paused; }},
        {"resume", paused.id, QStringLiteral("Resume"), false,
         [&] { return store->list().item(paused.id)->isActive(); }},
        {"start a conversion again", conversion.id, QStringLiteral("Start again"), false,
         [&] { return stateOf(conversion.id) != Item::State::paused; }},
        {"try again", failed.id, QStringLiteral("Try again"), true,
         [&] { return store->list().item(failed.id)->isActive(); }},
        {"open", done.id, QStringLiteral("Open"), false,
         [&] { return workspace.opened == QList<QUrl>{QUrl::fromLocalFile(video)}; }},
        {"show in folder", done.id, QStringLiteral("Show in Folder"), true,
         [&] { return workspace.shown == QStringList{video}; }},
        {"extract audio", done.id, QStringLiteral("Extract audio"), false,
         [&] { return extract.count() == 1 && extract.at(0).at(0).toUuid() == done.id; }},
        {"remove a finished one", sound.id, QStringLiteral("Remove from list"), true,
         [&] { return !store->list().item(sound.id); }},
        {"cancel a running one", second.id, QStringLiteral("Cancel"), false,
         [&] { return !store->list().item(second.id); }},
    };
    for (const auto &[name, id, action, onButton, happened] : doings) {
        // Looked up anew for each step, since the earlier ones change and remove entries.
        QAccessibleInterface *row = rowOf(*view, id);
        ASSERT_TRUE(row) << name;
        if (onButton) {
            const Texts buttons = childNames(row);
            // A button's name is matched to its place among the row's children, because a button
            // offers just the generic press action, while the row takes the action by name.
            const auto at = std::find(buttons.cbegin(), buttons.cend(), action.toStdString());
            ASSERT_NE(at, buttons.cend()) << name;
            row->child(int(at - buttons.cbegin()))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
        } else {
            row->actionInterface()->doAction(action);
        }
        // Downloads stop and start outside this call, so the outcome is polled for up to 5
        // seconds.
        EXPECT_TRUE(waitUntil(happened, 5000)) << name;
    }

    // The same row follows its entry: paused now, it offers Resume; a removed entry's row goes
    // from the list.
    QAccessibleInterface *row = rowOf(*view, running.id);
    EXPECT_EQ(actionNames(row), (Texts{"Resume", "Cancel"}));
    EXPECT_EQ(childNames(row), (Texts{"Resume", "Cancel", "Progress"}));
    // Eight entries less Sound and Second, which the steps above removed.
    EXPECT_EQ(list->childCount(), 6);
    row->actionInterface()->doAction(QStringLiteral("No such action")); // does nothing
    EXPECT_EQ(stateOf(running.id), Item::State::paused);
    // A copy: pausing changes the list under the loop.
    const QList<Item> items = store->list().items();
    // Pauses whatever is still active, so the test does not end with downloads under way.
    for (const Item &item : items)
        if (item.isActive())
            store->list().pause(item.id);
}

namespace {

// The colour inked most strongly within area: the pixel farthest from the background.
QColor strongestInk(const QImage &image, const QRect &area, const QColor &background)
{
    QColor strongest = background;
    // Starts below any real distance, so the first pixel is taken even when it equals the
    // background.
    int farthest = -1;
    // bottom() and right() of a QRect are the last row and column inside it, hence <= in both
    // loops. An empty area is not entered and gives back the background.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The sum of the three channel differences, from 0 for the same colour to 765 between
            // black and white. Of equally distant pixels the first one stays.
            const int distance = std::abs(pixel.red() - background.red())
                                 + std::abs(pixel.green() - background.green())
                                 + std::abs(pixel.blue() - background.blue());
            if (distance > farthest) {
                farthest = distance;
                strongest = pixel;
            }
        }
    }
    return strongest;
}

// Whether two colours look the same, within what antialiasing leaves.
bool near(const QColor &a, const QColor &b, int tolerance = 14)
{
    // Each channel is judged by itself, so one that is 15 off fails at the default tolerance even
    // if the other two match.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colour that results from painting top, with its alpha, on an opaque bottom. White at alpha
// 0.15 on black gives about 38 per channel, as 0.15 * 255 = 38.25.
QColor over(const QColor &top, const QColor &bottom)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a),
                            top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

} // namespace

// On a dark desktop the row's symbols are drawn in the palette's light text colour, not in a
// grey that all but vanishes there.
TEST_F(ItemRowTest, UnderADarkPaletteSymbolsTakeItsTextColour)
{
    // Set up before the store and the view, so that the widgets are made under the dark palette,
    // and in force until both have gone.
    const DarkDesktop dark;
    const QPalette palette = DarkDesktop::palette();
    const QString video = path(QStringLiteral("clip.mp4"));
    writeFile(video, "video");
    Item done = entry(QStringLiteral("Done"), Item::State::done);
    done.filePath = video;
    auto store = storeWith({done, entry(QStringLiteral("Paused"), Item::State::paused)});
    auto view = viewOver(*store);
    QTest::qWait(50);
    // The coordinates of widgets are used as pixel positions in this image below, which holds at a
    // device pixel ratio of 1.
    const QImage shot = view->viewport()->grab().toImage();
    const QColor base = palette.color(QPalette::Base);
    // Checked first and fatally, since the ink of the buttons is measured as distance from this
    // colour.
    ASSERT_TRUE(near(shot.pixelColor(2, 2), base)) << "the list is dark";

    // Each button of the finished row: Extract audio, Open, Show in Folder, Remove.
    const QRect row = view->visualRect(view->listModel().index(0));
    const QList<QRect> buttons = view->row().buttonRects(row, *store->list().item(done.id));
    ASSERT_EQ(buttons.size(), 4);
    // A symbol's edges are blended with the background, so its true colour shows in the pixel that
    // differs most. On a row that is neither selected nor hovered, that pixel should be the plain
    // text colour.
    for (const QRect &button : buttons) {
        const QColor ink = strongestInk(shot, button, base);
        EXPECT_TRUE(near(ink, palette.color(QPalette::Text)))
            << ink.name().toStdString() << " at " << button.x();
    }

    // The placeholder of the row without a picture: the symbol in the secondary colour on the
    // thumbnail's tint.
    const QRect second = view->visualRect(view->listModel().index(1));
    // Repeats the row's layout: 88 by 50 pixels, 16 from the left, centred in height. QRect's
    // centre rounds down, hence the + 1: in a row 70 high from y = 0 the centre is 34, and 34 - 25
    // + 1 = 10 leaves 10 pixels above and below. Changes to the layout have to be made here too.
    const QRect thumb(second.left() + 16, second.center().y() - 25 + 1, 88, 50);
    // Symbol and tint are the same text colour at two strengths, 0.55 and 0.15.
    QColor secondary = palette.color(QPalette::Text);
    secondary.setAlphaF(0.55f);
    QColor tint = secondary;
    tint.setAlphaF(0.15f);
    // Both are translucent, so the image holds blended colours; what is expected has to be blended
    // in the same order, the tint on the list's base first.
    const QColor frame = over(tint, base);
    EXPECT_TRUE(near(shot.pixelColor(thumb.left() + 10, thumb.top() + 10), frame))
        << shot.pixelColor(thumb.left() + 10, thumb.top() + 10).name().toStdString();
    // Looks at the middle 48 by 34 pixels, so that the base colour around the placeholder cannot
    // pass for ink.
    const QColor symbol = strongestInk(shot, thumb.adjusted(20, 8, -20, -8), frame);
    // The symbol lies on the tint and not on the bare list, so it is blended over frame.
    EXPECT_TRUE(near(symbol, over(secondary, frame))) << symbol.name().toStdString();
}
