// The list of entries worked from the keyboard alone, with keys delivered to the window as the
// desktop delivers them.
#include "WindowFixture.h"

#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>

namespace {

Item restored(const QString &title, Item::State state)
{
    Item item;
    item.url = QStringLiteral("https://example.com/watch?v=") + title;
    item.title = title;
    item.state = state;
    item.quality = Quality::p720;
    item.folder = QStringLiteral("/nowhere");
    return item;
}

} // namespace

TEST_F(WindowTest, TheListAnswersTheKeyboard)
{
    installHeldYtdlp();
    const QString file = mediaFile(QStringLiteral("done.mp4"), "video");
    Item done = restored(QStringLiteral("Done"), Item::State::done);
    done.filePath = file;
    writeList({restored(QStringLiteral("Paused"), Item::State::paused), done,
               restored(QStringLiteral("Failed"), Item::State::failed)});
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWindow *keys = window->windowHandle();
    auto *list = find<ItemListView>(QStringLiteral("itemList"));
    const auto selected = [&]() -> QString {
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.size() == 1 ? list->listModel().item(rows.first())->title : QString();
    };
    const QUuid paused = store->list().items().at(0).id;

    // A link waits in the field: Return in the list must not download it.
    store->linkIntake().setLink(QStringLiteral("https://example.com/watch?v=waiting"));

    // Tab reaches the list, whose first row is then the selected one.
    for (int i = 0; i < 30 && !list->hasFocus(); ++i)
        QTest::keyClick(keys, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(selected(), QStringLiteral("Paused"));

    // Space resumes and pauses the selected row.
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_TRUE(waitUntil([&] { return store->list().item(paused)->isActive(); }, 5000));
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_TRUE(
        waitUntil([&] { return store->list().item(paused)->state == Item::State::paused; }));

    // The arrows move the selection; Return opens a finished entry and downloads nothing.
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_EQ(selected(), QStringLiteral("Done"));
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(workspace.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    EXPECT_EQ(store->list().items().size(), 3);
    EXPECT_EQ(store->linkIntake().link(), QStringLiteral("https://example.com/watch?v=waiting"));
    QTest::keyClick(keys, Qt::Key_Space); // a finished entry neither pauses nor resumes
    EXPECT_EQ(store->list().items().at(1).state, Item::State::done);

    // Right walks along the row's buttons, each one named to a screen reader as it is
    // reached; Return or Space presses the one reached, Left goes back to the row.
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list);
    const struct {
        Qt::Key key;
        int button;
        const char *focused;
    } walk[] = {
        {Qt::Key_Right, 0, "Extract audio"},    {Qt::Key_Right, 1, "Open"},
        {Qt::Key_Right, 2, "Show in Folder"},   {Qt::Key_Right, 3, "Remove from list"},
        {Qt::Key_Right, 3, "Remove from list"}, {Qt::Key_Left, 2, "Show in Folder"},
    };
    for (const auto &[key, button, focused] : walk) {
        QTest::keyClick(keys, key);
        EXPECT_EQ(list->focusedButton(), button) << focused;
        ASSERT_TRUE(tree->focusChild()) << focused;
        EXPECT_EQ(tree->focusChild()->text(QAccessible::Name), QString::fromUtf8(focused));
        EXPECT_TRUE(tree->focusChild()->state().focused) << focused;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(focused)) << "shown as on hovering";
    }
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(workspace.shown, QStringList{file});
    QTest::keyClick(keys, Qt::Key_Space);
    EXPECT_EQ(workspace.shown, (QStringList{file, file}));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(keys, Qt::Key_Left);
    EXPECT_EQ(list->focusedButton(), -1);
    EXPECT_EQ(tree->focusChild()->text(QAccessible::Name), QStringLiteral("Done"));
    EXPECT_EQ(tree->focusChild()->role(), QAccessible::ListItem);

    // The context-menu key, and Shift+F10, open the row's menu over it.
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(keys, key, modifiers);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << key;
        EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Open"));
        EXPECT_TRUE(list->visualRect(list->currentIndex())
                        .contains(list->viewport()->mapFromGlobal(menu->pos())))
            << key;
        QTest::keyClick(keys, Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([] { return !QApplication::activePopupWidget(); }, 2000));
    }

    // Delete removes the selected entry, and the next one takes the selection.
    QTest::keyClick(keys, Qt::Key_Delete);
    ASSERT_EQ(store->list().items().size(), 2);
    EXPECT_FALSE(store->list().item(done.id));
    EXPECT_EQ(selected(), QStringLiteral("Failed"));

    // With the link field focused, Return is the Download button's again.
    find<QLineEdit>(QStringLiteral("link"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Return);
    EXPECT_EQ(store->list().items().size(), 3);
    EXPECT_EQ(store->linkIntake().link(), QString());
    for (const Item &item : store->list().items())
        if (item.isActive())
            store->list().remove(item.id);
}

// Return is the Convert button's while the file controls have the keyboard, even with entries
// in the list.
TEST_F(WindowTest, ReturnInTheFileControlsConverts)
{
    ASSERT_TRUE(useSystemTools());
    preferences->setAudioQuality(Quality::mp3);
    Item done = restored(QStringLiteral("Done"), Item::State::done);
    done.filePath = mediaFile(QStringLiteral("done.mp4"), "video");
    writeList({done});
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString song = mediaFile(QStringLiteral("tune.m4a"), Media::audio(1.0));
    store->fileIntake().setFiles({QUrl::fromLocalFile(song)});
    ASSERT_TRUE(probed());
    store->fileIntake().setTrimming(true);
    QApplication::processEvents();
    for (const char *control : {"fileFormat", "trimStart", "evenLoudness"}) {
        auto *widget = find<QWidget>(QString::fromLatin1(control));
        ASSERT_TRUE(widget && widget->isVisible()) << control;
        widget->setFocus(Qt::TabFocusReason);
        const qsizetype before = store->list().items().size();
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        EXPECT_EQ(store->list().items().size(), before + 1) << control;
        EXPECT_TRUE(workspace.opened.isEmpty()) << control << ": the finished entry stays shut";
        // The conversion takes the file away; it is chosen again for the next control.
        ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }, 60000));
        if (store->fileIntake().files().isEmpty()) {
            store->fileIntake().setFiles({QUrl::fromLocalFile(song)});
            ASSERT_TRUE(probed());
            store->fileIntake().setTrimming(true);
            QApplication::processEvents();
        }
    }
}
