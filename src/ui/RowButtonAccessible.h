#pragma once

#include "ui/EntryAccessible.h"
#include "ui/ItemRow.h"

#include <QAccessible>

class ItemListView;

// One painted button of a row for assistive technology, named by its tooltip; pressing it
// does what a click does. Its row makes it and outlives it, so it knows the row only by id.
class RowButtonAccessible : public EntryAccessible, public QAccessibleActionInterface {
public:
    RowButtonAccessible(ItemListView *view, const QUuid &id, ItemRow::Action action,
                        QAccessible::Id row);

    ItemRow::Action action() const { return m_action; }
    // Where the button sits among the row's buttons, or -1 once the row no longer offers it.
    int position() const;

    bool isValid() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

private:
    ItemRow::Action m_action;
    QAccessible::Id m_row;
};
