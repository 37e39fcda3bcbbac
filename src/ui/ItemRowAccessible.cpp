/*
 * Presents one row of the item list to assistive technology through Qt's accessibility interfaces.
 * Names, states, children and actions are worked out from the current item at every query, and a
 * row whose item is gone answers with empty results. Interfaces for the buttons and the progress
 * bar are made on first demand and registered with Qt; the row keeps only their ids and deletes
 * them itself. announceChanges compares the item with the snapshot in m_seen, sends an event for
 * each difference and then renews the snapshot.
 */
#include "ui/ItemRowAccessible.h"

#include "model/Item.h"
#include "model/ItemList.h"
#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"
#include "ui/RowButtonAccessible.h"
#include "ui/RowProgressAccessible.h"

#include <QItemSelectionModel>
#include <QKeySequence>

ItemRowAccessible::ItemRowAccessible(ItemListView *view, const QUuid &id)
    : EntryAccessible(view, id)
{
    // The snapshot starts from the present item, so the first announceChanges reports only what
    // changed after construction. Without an item it keeps its defaults, empty texts and a
    // progress of -1.
    if (const Item *entry = item())
        m_seen = {entry->title, ItemRow::summary(*entry), entry->progress,
                  ItemRow::buttons(*entry)};
}

ItemRowAccessible::~ItemRowAccessible()
{
    // Deleting by id takes the interface out of Qt's registry and frees it. The hash holds ids,
    // not pointers, so this is where the row ends its children's lives.
    for (const QAccessible::Id id : std::as_const(m_buttons))
        QAccessible::deleteAccessibleInterface(id);
    if (m_progress)
        QAccessible::deleteAccessibleInterface(m_progress);
}

RowProgressAccessible *ItemRowAccessible::progress() const
{
    // An id of 0 means that the bar has not been made yet.
    if (m_progress)
        return static_cast<RowProgressAccessible *>(QAccessible::accessibleInterface(m_progress));
    // uniqueId takes a non-const interface, hence the cast. The bar gets the row's id rather than
    // a pointer to the row.
    auto *bar = new RowProgressAccessible(
        m_view, m_id, QAccessible::uniqueId(const_cast<ItemRowAccessible *>(this)));
    m_progress = QAccessible::registerAccessibleInterface(bar);
    return bar;
}

RowButtonAccessible *ItemRowAccessible::buttonFor(ItemRow::Action action) const
{
    const int key = static_cast<int>(action);
    // Keyed by action and not by position, so a button keeps its interface and id when others
    // before it come or go.
    if (const auto found = m_buttons.constFind(key); found != m_buttons.cend())
        return static_cast<RowButtonAccessible *>(QAccessible::accessibleInterface(*found));
    auto *button = new RowButtonAccessible(
        m_view, m_id, action, QAccessible::uniqueId(const_cast<ItemRowAccessible *>(this)));
    m_buttons.insert(key, QAccessible::registerAccessibleInterface(button));
    return button;
}

bool ItemRowAccessible::isValid() const
{
    // A row marked as leaving stays valid although it may no longer have a position in the list.
    return m_leaving || row() >= 0;
}

QAccessibleInterface *ItemRowAccessible::childAt(int x, int y) const
{
    // childCount and child include the progress bar, so it is hit like a button. A point on the
    // row but outside its children gives null.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *button = child(i);
        if (button && button->rect().contains(x, y))
            return button;
    }
    return nullptr;
}

QAccessibleInterface *ItemRowAccessible::parent() const
{
    // The view may be gone before the row is; then there is no parent to name.
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QAccessibleInterface *ItemRowAccessible::child(int index) const
{
    const Item *entry = item();
    if (!entry)
        return nullptr;
    const QList<ItemRow::Button> buttons = ItemRow::buttons(*entry);
    // Buttons take the indexes from 0 and the bar comes right after them: with two buttons and the
    // bar showing, child(2) is the bar and child(3) is null. This test must stand before the range
    // check, which rejects that index.
    if (index == buttons.size() && showsProgress())
        return progress();
    if (index < 0 || index >= buttons.size())
        return nullptr;
    return buttonFor(buttons[index].action);
}

int ItemRowAccessible::childCount() const
{
    const Item *entry = item();
    if (!entry)
        return 0;
    return static_cast<int>(ItemRow::buttons(*entry).size()) + (showsProgress() ? 1 : 0);
}

int ItemRowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The bar is recognised by its id. It stays registered while hidden, so a known bar that is
    // not showing has to answer -1 here.
    if (m_progress && child
        && QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)) == m_progress)
        return showsProgress() ? childCount() - 1 : -1;
    // The cast gives null for a null child or another kind of interface. A button counts only if
    // its id is the one registered here under its action, so another row's button for the same
    // action gives -1.
    const auto *button = dynamic_cast<const RowButtonAccessible *>(child);
    return button
                   && m_buttons.value(static_cast<int>(button->action()))
                          == QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child))
               ? button->position()
               : -1;
}

QAccessibleInterface *ItemRowAccessible::focusChild() const
{
    if (!hasKeyboard())
        return nullptr;
    // A negative value means that the keyboard is on the row itself; then no child has the focus
    // and state() reports the row as focused.
    const int focused = m_view->focusedButton();
    return focused >= 0 ? child(focused) : nullptr;
}

QString ItemRowAccessible::text(QAccessible::Text t) const
{
    const Item *entry = item();
    if (!entry)
        return {};
    switch (t) {
    case QAccessible::Name: return entry->title;
    case QAccessible::Description: return ItemRow::summary(*entry);
    default: return {};
    }
}

QRect ItemRowAccessible::rect() const
{
    return onScreen(rowRect());
}

QAccessible::Role ItemRowAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State ItemRowAccessible::state() const
{
    QAccessible::State state;
    const int at = row();
    // Without a position there is no model index to ask about selection or place, so only the
    // invalid flag is set.
    if (at < 0) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    const QModelIndex index = m_view->listModel().index(at);
    state.selected = m_view->selectionModel()->isSelected(index);
    state.focused = hasKeyboard() && m_view->focusedButton() < 0;
    // visualRect is in viewport coordinates, so it is compared with the viewport's own rectangle.
    // A row scrolled out of sight is offscreen; a hidden view makes it invisible, and both can
    // hold at once.
    if (!m_view->viewport()->rect().intersects(m_view->visualRect(index)))
        state.offscreen = true;
    if (!m_view->isVisible())
        state.invisible = true;
    return state;
}

bool ItemRowAccessible::showsProgress() const
{
    const Item *entry = item();
    return entry && RowProgressAccessible::shown(*entry);
}

void *ItemRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    switch (type) {
    // The caller gets a void pointer and reads it as the action interface. With two base classes
    // that part can lie at another address than the object, so the cast must come before the
    // conversion to void.
    case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface *>(this);
    default: return nullptr;
    }
}

QStringList ItemRowAccessible::actionNames() const
{
    QStringList names;
    if (const Item *entry = item()) {
        // The tooltip serves as the action's key: doAction and keyBindingsForAction look the
        // button up by the same text.
        for (const ItemRow::Button &button : ItemRow::buttons(*entry))
            names << button.tooltip;
    }
    return names;
}

QString ItemRowAccessible::localizedActionName(const QString &name) const
{
    return name; // the tooltips are already in the user's language
}

QString ItemRowAccessible::localizedActionDescription(const QString &name) const
{
    return name;
}

void ItemRowAccessible::doAction(const QString &name)
{
    const Item *entry = item();
    if (!entry)
        return;
    for (const ItemRow::Button &button : ItemRow::buttons(*entry)) {
        // Buttons are read afresh, so a name that was listed earlier but has since changed matches
        // nothing and does nothing.
        if (button.tooltip == name) {
            m_view->act(m_id, button.action);
            return;
        }
    }
}

QStringList ItemRowAccessible::keyBindingsForAction(const QString &name) const
{
    const Item *entry = item();
    if (!entry)
        return {};
    const QList<ItemRow::Button> buttons = ItemRow::buttons(*entry);
    for (const ItemRow::Button &button : buttons) {
        if (button.tooltip != name)
            continue;
        // The first key that triggers the button wins: one that answers to both Space and Return
        // is reported with Space only.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete}) {
            if (ItemListView::actionForKey(*entry, key) == button.action)
                return {QKeySequence(key).toString(QKeySequence::NativeText)};
        }
    }
    return {};
}

void ItemRowAccessible::announceChanges()
{
    const Item *entry = item();
    if (!entry)
        return;
    const Seen now{entry->title, ItemRow::summary(*entry), entry->progress,
                   ItemRow::buttons(*entry)};
    const auto send = [](QAccessibleInterface *target, QAccessible::Event type) {
        QAccessibleEvent event(target, type);
        QAccessible::updateAccessibility(&event);
    };
    if (now.title != m_seen.title)
        send(this, QAccessible::NameChanged);
    if (now.summary != m_seen.summary)
        send(this, QAccessible::DescriptionChanged);
    // showsProgress is tested first because progress() would otherwise create a bar for a row that
    // shows none.
    if (showsProgress() && now.progress != m_seen.progress) {
        RowProgressAccessible *bar = progress();
        QAccessibleValueChangeEvent event(bar, bar->currentValue());
        QAccessible::updateAccessibility(&event);
    }
    if (now.buttons != m_seen.buttons) {
        // Buttons the row no longer offers go; new ones are announced; a kept one may have
        // a new name (Resume becomes Try again).
        const QList<int> known = m_buttons.keys();
        // The loop runs over a copy of the keys, since take() below changes the hash.
        for (const int key : known) {
            const auto action = static_cast<ItemRow::Action>(key);
            const bool kept = std::any_of(now.buttons.cbegin(), now.buttons.cend(),
                                          [action](const auto &b) { return b.action == action; });
            if (kept)
                continue;
            // The order matters: the id leaves the hash, the button is marked as leaving,
            // listeners are told, and only then is the interface deleted, because the event still
            // refers to it. Buttons that were never asked for have no interface and go without an
            // event.
            const QAccessible::Id id = m_buttons.take(key);
            auto *gone = static_cast<RowButtonAccessible *>(QAccessible::accessibleInterface(id));
            gone->leave();
            send(gone, QAccessible::ObjectDestroyed);
            QAccessible::deleteAccessibleInterface(id);
        }
        for (const ItemRow::Button &button : now.buttons) {
            const auto before =
                std::find_if(m_seen.buttons.cbegin(), m_seen.buttons.cend(),
                             [&button](const auto &b) { return b.action == button.action; });
            // buttonFor makes the interface if needed, so the event has a target even when nobody
            // has asked for this button before.
            if (before == m_seen.buttons.cend())
                send(buttonFor(button.action), QAccessible::ObjectCreated);
            else if (before->tooltip != button.tooltip)
                send(buttonFor(button.action), QAccessible::NameChanged);
        }
    }
    // Renewed last, because the comparisons above need the old values.
    m_seen = now;
}
