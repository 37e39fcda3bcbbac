/*
 * Presents the painted list to assistive technology as a list whose children are row interfaces,
 * made on demand and found again by entry id rather than by row number. Positions are turned into
 * entries through the view's model, so the answers match what the views were told of. The view
 * calls the entries... methods after a model change; they become accessibility events, and rows
 * whose entries have gone are dropped. m_rows holds only ids into Qt's accessibility cache, so a
 * row has to leave both together.
 */
#include "ui/ItemListAccessible.h"

#include "model/Item.h"
#include "model/ItemList.h"
#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"
#include "ui/ItemRowAccessible.h"
#include "ui/RowButtonAccessible.h"

namespace {

// Qt tries its factories for each class up an object's inheritance chain; null lets the search go
// on.
QAccessibleInterface *createFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("ItemListView"))
        if (auto *view = qobject_cast<ItemListView *>(object))
            return new ItemListAccessible(view);
    return nullptr;
}

} // namespace

ItemListAccessible::ItemListAccessible(ItemListView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

ItemListAccessible::~ItemListAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

void ItemListAccessible::install()
{
    // The comma expression makes a value of the void call, so the static's one-time initialisation
    // runs it once, however many views are made.
    static const bool installed = (QAccessible::installFactory(createFor), true);
    Q_UNUSED(installed);
}

ItemListView *ItemListAccessible::view() const
{
    return qobject_cast<ItemListView *>(object());
}

QAccessible::Role ItemListAccessible::role() const
{
    return QAccessible::List;
}

int ItemListAccessible::childCount() const
{
    const ItemListView *list = view();
    return list ? list->listModel().rowCount() : 0;
}

QAccessibleInterface *ItemListAccessible::child(int index) const
{
    const ItemListView *list = view();
    // An index out of range gives a null entry, and so no child.
    const Item *entry = list ? list->listModel().item(index) : nullptr;
    return entry ? rowFor(entry->id) : nullptr;
}

int ItemListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *row = dynamic_cast<const ItemRowAccessible *>(child);
    return row ? row->row() : -1;
}

QAccessibleInterface *ItemListAccessible::childAt(int x, int y) const
{
    const ItemListView *list = view();
    if (!list)
        return nullptr;
    // Qt asks in screen coordinates, while indexAt() takes viewport ones.
    const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ItemListAccessible::focusChild() const
{
    const ItemListView *list = view();
    if (!list || !list->hasFocus())
        return nullptr;
    // Without a current index the row is -1, for which child() returns null.
    auto *row = static_cast<ItemRowAccessible *>(child(list->currentIndex().row()));
    if (!row)
        return nullptr;
    QAccessibleInterface *button = row->focusChild();
    return button ? button : row;
}

ItemRowAccessible *ItemListAccessible::rowFor(const QUuid &id) const
{
    if (const auto found = m_rows.constFind(id); found != m_rows.cend())
        return static_cast<ItemRowAccessible *>(QAccessible::accessibleInterface(*found));
    auto *row = new ItemRowAccessible(view(), id);
    m_rows.insert(id, QAccessible::registerAccessibleInterface(row));
    return row;
}

void ItemListAccessible::entriesChanged(int first, int last)
{
    const ItemListView *list = view();
    if (!list)
        return;
    for (int i = first; i <= last; ++i) {
        const Item *entry = list->listModel().item(i);
        // Only rows already handed out are told; none is made just to announce a change.
        const auto known = entry ? m_rows.constFind(entry->id) : m_rows.cend();
        if (known != m_rows.cend())
            static_cast<ItemRowAccessible *>(QAccessible::accessibleInterface(*known))
                ->announceChanges();
    }
}

void ItemListAccessible::entriesInserted(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (QAccessibleInterface *row = child(i)) {
            QAccessibleEvent created(row, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&created);
        }
    }
}

void ItemListAccessible::entriesRemoved()
{
    const ItemListView *list = view();
    const QList<QUuid> known = m_rows.keys();
    // The loop runs over a copy of the keys, since forget() takes entries out of m_rows.
    for (const QUuid &id : known) {
        if (!list || !list->listModel().list().item(id))
            forget(id);
    }
}

void ItemListAccessible::entriesReset()
{
    const QList<QUuid> known = m_rows.keys();
    for (const QUuid &id : known)
        forget(id);
    // For an empty list the range is 0 to -1, and nothing is announced.
    entriesInserted(0, childCount() - 1);
}

void ItemListAccessible::forget(const QUuid &id)
{
    const QAccessible::Id known = m_rows.take(id);
    if (auto *row = static_cast<ItemRowAccessible *>(QAccessible::accessibleInterface(known))) {
        row->leave();
        // The event goes out while the row is still registered, so that a listener can look it up;
        // the deletion has to come last.
        QAccessibleEvent destroyed(row, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&destroyed);
    }
    QAccessible::deleteAccessibleInterface(known);
}

void ItemListAccessible::focusMoved(const QUuid &id, int button)
{
    ItemRowAccessible *row = rowFor(id);
    QAccessibleInterface *focused = button >= 0 ? row->child(button) : row;
    if (!focused)
        return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
