/*
 * Places the parts of a row in the accessibility tree: they have no children, and their parent is
 * looked up by its id at each call, so no pointer to the row is kept.
 */
#include "ui/RowPartAccessible.h"

#include "ui/ItemListView.h"

RowPartAccessible::RowPartAccessible(ItemListView *view, const QUuid &id, QAccessible::Id row)
    : EntryAccessible(view, id), m_row(row)
{
}

QAccessibleInterface *RowPartAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *RowPartAccessible::parent() const
{
    return m_view ? QAccessible::accessibleInterface(m_row) : nullptr;
}

QAccessibleInterface *RowPartAccessible::child(int) const
{
    return nullptr;
}

int RowPartAccessible::childCount() const
{
    return 0;
}

int RowPartAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}
