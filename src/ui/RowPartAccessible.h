#pragma once

#include "ui/EntryAccessible.h"

#include <QAccessible>

// A part of an entry's row for assistive technology (one of its buttons, its progress bar): a
// leaf whose parent is the row. The row makes its parts and outlives them, so a part knows the
// row only by id.
class RowPartAccessible : public EntryAccessible {
public:
    RowPartAccessible(ItemListView *view, const QUuid &id, QAccessible::Id row);

    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QAccessible::Id m_row;
};
