#include "ui/ItemListView.h"

#include "model/Item.h"
#include "model/Store.h"
#include "platform/Ports.h"
#include "ui/ItemListAccessible.h"
#include "ui/ItemListModel.h"
#include "ui/ItemRow.h"
#include "ui/RowThumbnails.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QToolTip>

ItemListView::ItemListView(Store &store, QNetworkAccessManager *network, QWidget *parent)
    : QListView(parent), m_store(store)
{
    // Comes before anything can ask for this view's interface: Qt caches the first one it makes
    // for an object, and without the factory that would be its generic one.
    ItemListAccessible::install();
    if (!network)
        network = m_ownNetwork = new QNetworkAccessManager(this);
    m_thumbnails = new RowThumbnails(*network, QSize(88, 50), this);
    m_thumbnails->setDevicePixelRatio(devicePixelRatioF());
    m_model = new ItemListModel(store.list(), this);
    m_row = new ItemRow(store.list(), *m_thumbnails, this);
    setModel(m_model);
    setItemDelegate(m_row);

    setObjectName(QStringLiteral("itemList"));
    setAccessibleName(tr("Downloads and conversions"));
    // One height for every row: the view lays out thousands without measuring each, and a
    // changed row repaints alone.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    // Without tracking, moves arrive only while a mouse button is held, and hover() would miss the
    // rest.
    setMouseTracking(true);

    // QListView has a virtual for rows about to be removed but none for rows that have been, hence
    // the connection. Made after setModel(), it runs after the view's own handling of the signal.
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (ItemListAccessible *list = accessible())
            list->entriesRemoved();
    });
    connect(m_thumbnails, &RowThumbnails::arrived, this, &ItemListView::repaintEntry);
    connect(m_row, &ItemRow::extractAudioRequested, this, &ItemListView::extractAudioRequested);
}

ItemListView::~ItemListView() = default;

void ItemListView::repaintEntry(const QUuid &id)
{
    // A thumbnail may arrive after its entry has left the list; there is then no row to repaint.
    if (const auto row = m_store.list().index(id))
        update(m_model->index(*row));
}

// Moves the highlight to the button under the pointer. The row left behind is found by the id
// noted before the change, the row entered by its index; both are repainted, so that the old
// circle goes as the new one appears.
void ItemListView::hover(const QPoint &at)
{
    const QModelIndex index = indexAt(at);
    const Item *entry = m_model->item(index);
    const QUuid before = m_row->hoveredId();
    const int button = entry ? m_row->buttonAt(visualRect(index), *entry, at) : -1;
    // Over a row but beside its buttons the index is -1 and the null id is stored, which clears
    // the highlight. Moves within one button change nothing and end here without a repaint.
    if (!m_row->setHovered(button >= 0 ? entry->id : QUuid(), button))
        return;
    repaintEntry(before);
    if (entry)
        update(index);
}

void ItemListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // Every row has one height, so a changed entry never moves a row: repaint the changed row
    // alone, where QListView would lay out all rows again and repaint the whole list.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    if (ItemListAccessible *list = accessible())
        list->entriesChanged(topLeft.row(), bottomRight.row());
}

void ItemListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    if (ItemListAccessible *list = accessible())
        list->entriesInserted(start, end);
}

// setModel() resets the view, so this first runs inside the constructor. m_model has to be set by
// then, because entriesReset() counts the rows through listModel().
void ItemListView::reset()
{
    QListView::reset();
    if (ItemListAccessible *list = accessible())
        list->entriesReset();
}

ItemListAccessible *ItemListView::accessible()
{
    // Asking for the interface makes it; while nothing listens, progress lines cost nothing.
    if (!QAccessible::isActive())
        return nullptr;
    // Null when Qt answers with an interface of another type; the callers then skip the
    // announcement.
    return dynamic_cast<ItemListAccessible *>(QAccessible::queryAccessibleInterface(this));
}

bool ItemListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ScreenChangeInternal:
    // The view may be shown on, or moved to, a screen with another scale, so the thumbnails are
    // given the ratio again.
    case QEvent::Show: m_thumbnails->setDevicePixelRatio(devicePixelRatioF()); break;
    case QEvent::MouseMove: hover(static_cast<QMouseEvent *>(event)->position().toPoint()); break;
    // This point lies outside the viewport, so no button is under it and hover() clears the
    // highlight.
    case QEvent::Leave: hover(QPoint(-1, -1)); break;
    default: break;
    }
    return QListView::viewportEvent(event);
}

QMenu *ItemListView::menuFor(const Item &item, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QUuid id = item.id;
    // Each action looks the entry up afresh: it may have changed or gone while the menu was
    // open.
    const auto withEntry = [this, id](auto &&act) {
        return [this, id, act] {
            if (const Item *current = m_store.list().item(id)) {
                const Item copy = *current;
                act(copy);
            }
        };
    };
    if (item.state == Item::State::done)
        //: Menu item: opens the saved file
        menu->addAction(tr("Open"), this,
                        withEntry([this](const Item &i) { m_store.list().open(i); }));
    if (ItemRow::canExtract(item))
        menu->addAction(tr("Extract Audio…"), this,
                        withEntry([this](const Item &i) { Q_EMIT extractAudioRequested(i.id); }));
    menu->addAction(tr("Show in Folder"), this,
                    withEntry([this](const Item &i) { m_store.list().reveal(i); }));
    if (item.isLocal()) {
        // A conversion's file: offered while it is there, shown as not there otherwise.
        const auto source = item.sourceURL();
        const bool there = source && QFileInfo::exists(source->toLocalFile());
        const QUrl original = source.value_or(QUrl());
        menu->addAction(tr("Show Original"), this,
                        [this, original] {
                            if (WorkspacePort *workspace = m_store.list().workspace())
                                workspace->showInFolder(original.toLocalFile());
                        })
            ->setEnabled(there);
        menu->addAction(tr("Convert Again…"), this,
                        [this, original] { Q_EMIT convertAgainRequested(original); })
            ->setEnabled(there);
    } else {
        menu->addAction(tr("Copy Link"), this, [url = item.url] {
            auto *data = new QMimeData;
            data->setText(url);
            QGuiApplication::clipboard()->setMimeData(data);
        });
        menu->addAction(tr("Download Again"), this,
                        [this, item] { m_store.linkIntake().takeAgain(item); });
    }
    menu->addSeparator();
    menu->addAction(tr("Remove from List"), this, [this, id] { m_store.list().remove(id); });
    return menu;
}

void ItemListView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu is for the current row, and opens over it.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index = keyboard ? currentIndex() : indexAt(event->pos());
    showMenu(index,
             keyboard ? viewport()->mapToGlobal(visualRect(index).center()) : event->globalPos());
}

void ItemListView::showMenu(const QModelIndex &index, const QPoint &globalPos)
{
    const Item *entry = m_model->item(index);
    // Over empty space, or from the keyboard without a current row, no menu opens.
    if (!entry)
        return;
    // The row becomes current first, so that one sees which entry the menu belongs to.
    setCurrentIndex(index);
    QMenu *menu = menuFor(*entry, this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

const Item *ItemListView::chosenEntry() const
{
    const QModelIndex current = currentIndex();
    const Item *entry = m_model->item(current);
    // The current row need not be selected, for instance when the list has focus but nothing was
    // picked. The keys then act on nothing rather than on a row that does not look chosen.
    return entry && selectionModel()->isSelected(current) ? entry : nullptr;
}

int ItemListView::focusedButton() const
{
    const Item *entry = m_model->item(currentIndex());
    return entry ? m_row->focusedButton(*entry) : -1;
}

void ItemListView::moveButtonFocus(int step)
{
    const Item *entry = chosenEntry();
    if (!entry)
        return;
    const int count = static_cast<int>(ItemRow::buttons(*entry).size());
    // With three buttons the range is -1 to 2: Right on the row itself goes from -1 to 0, Right at
    // 2 stays at 2, and Left at 0 goes back to -1, the row.
    const int focused = std::clamp(m_row->focusedButton(*entry) + step, -1, count - 1);
    m_row->setFocusedButton(entry->id, focused);
    update(currentIndex());
    // The symbol alone does not say what the button does: its tooltip shows, as on hovering.
    if (focused >= 0) {
        // Worked out for the row as it is laid out now, in viewport coordinates; showText() wants
        // its position on the screen, hence the mapping below.
        const QRect box = m_row->buttonRects(visualRect(currentIndex()), *entry).at(focused);
        QToolTip::showText(viewport()->mapToGlobal(box.bottomLeft()),
                           ItemRow::buttons(*entry).at(focused).tooltip, viewport(), box);
    } else {
        QToolTip::hideText();
    }
    if (ItemListAccessible *list = accessible())
        list->focusMoved(entry->id, focused);
}

void ItemListView::act(const QUuid &id, ItemRow::Action action)
{
    const Item *entry = m_store.list().item(id);
    if (!entry)
        return;
    const Item copy = *entry; // the action may change or remove the entry
    // The buttons are worked out afresh. If a download finished between the key press and this
    // call, it has no pause button any more and the late press ends here.
    const QList<ItemRow::Button> offered = ItemRow::buttons(copy);
    if (std::none_of(offered.cbegin(), offered.cend(),
                     [action](const ItemRow::Button &button) { return button.action == action; }))
        return;
    // Noted before trigger(), since a removal moves the current index. Afterwards only its row
    // number is used, as the index itself may be out of date.
    const QModelIndex current = currentIndex();
    const bool wasCurrent = m_model->item(current) && m_model->item(current)->id == id;
    m_row->trigger(action, copy);
    // A row removed from the keyboard hands the selection to the next, so that one can go on
    // down the list.
    if (action == ItemRow::Action::remove && wasCurrent && !m_store.list().item(id)) {
        // Removing row 2 of five leaves row 2 to the entry that followed it. Removing the last,
        // row 4, gives min(4, 3) = 3, and an emptied list gives -1, so nothing is selected.
        const int next = std::min(current.row(), m_model->rowCount() - 1);
        if (next >= 0)
            setCurrentIndex(m_model->index(next));
    }
}

std::optional<ItemRow::Action> ItemListView::actionForKey(const Item &entry, int key)
{
    switch (key) {
    case Qt::Key_Space: {
        const QList<ItemRow::Button> offered = ItemRow::buttons(entry);
        // first() has something to return in every state, because buttons() ends by appending
        // remove.
        const ItemRow::Action first = offered.first().action;
        // The check matters for a local entry that is still running: its first button is remove,
        // and Space must not cancel it.
        if (first == ItemRow::Action::pause || first == ItemRow::Action::resume)
            return first;
        return std::nullopt;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (entry.state == Item::State::done)
            return ItemRow::Action::open;
        return std::nullopt;
    case Qt::Key_Delete: return ItemRow::Action::remove;
    default: return std::nullopt;
    }
}

bool ItemListView::event(QEvent *event)
{
    // Return is the window's shortcut for Download everywhere but here, where it opens the
    // chosen entry or presses the button reached.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QListView::event(event);
}

void ItemListView::keyPressEvent(QKeyEvent *event)
{
    // Keys on the numeric keypad carry KeypadModifier; masking it out lets them count as
    // unmodified.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const Item *entry = chosenEntry();
    const int focused = entry ? m_row->focusedButton(*entry) : -1;
    // To be called only when focused is 0 or more, which also means that entry is not null.
    const auto pressFocused = [&] { act(entry->id, ItemRow::buttons(*entry).at(focused).action); };
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (plain && entry) {
            moveButtonFocus(event->key() == Qt::Key_Right ? 1 : -1);
            event->accept();
            return;
        }
        break;
    case Qt::Key_Space:
        if (plain && entry) {
            // A focused button takes Space before the row's own meaning of the key.
            if (focused >= 0)
                pressFocused();
            else if (const auto action = actionForKey(*entry, Qt::Key_Space))
                act(entry->id, *action);
            // Accepted even when the entry can be neither paused nor resumed, so that QListView
            // does not use the key on the selection.
            event->accept();
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here in every case: it must never reach the window's Download button.
        if (entry && focused >= 0)
            pressFocused();
        else if (const auto action = entry ? actionForKey(*entry, event->key()) : std::nullopt)
            act(entry->id, *action);
        event->accept();
        return;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        // F10 opens the menu with Shift alone; in other combinations it goes on to the base class.
        if (event->key() == Qt::Key_Menu || event->modifiers() == Qt::ShiftModifier) {
            const QModelIndex index = currentIndex();
            showMenu(index, viewport()->mapToGlobal(visualRect(index).center()));
            event->accept();
            return;
        }
        break;
    default: break;
    }
    // Delete only: Backspace is pressed by habit while typing elsewhere, and must not remove
    // (and so cancel) a running download.
    if (event->key() == Qt::Key_Delete && entry) {
        // actionForKey() has an action for Delete whatever the entry's state, so the optional can
        // be dereferenced.
        act(entry->id, *actionForKey(*entry, Qt::Key_Delete));
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ItemListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Another row: the keyboard starts again on the row itself.
    m_row->setFocusedButton({}, -1);
    // The base class repaints both rows, so the focus has to be cleared first for the ring to go
    // from the old one.
    QListView::currentChanged(current, previous);
}

void ItemListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // Reached with Tab: the current row is also the selected one, so what the keys act on is
    // what shows.
    const Qt::FocusReason reason = event->reason();
    // Focus gained by a click is left out, since the click picks a row itself. A selection that
    // already exists is kept.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
         || reason == Qt::ShortcutFocusReason)
        && currentIndex().isValid() && !selectionModel()->hasSelection())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}
