#pragma once

#include "ui/ItemRow.h"
#include "ui/RowPartAccessible.h"

#include <QAccessible>

class ItemListView;

// One painted button of a row for assistive technology, named by its tooltip; pressing it
// does what a click does. Its row makes it and outlives it, so it knows the row only by id.
class RowButtonAccessible : public RowPartAccessible, public QAccessibleActionInterface {
public:
    RowButtonAccessible(ItemListView *view, const QUuid &id, ItemRow::Action action,
                        QAccessible::Id row);

    ItemRow::Action action() const { return m_action; }
    // Where the button sits among the row's buttons, or -1 once the row no longer offers it.
    int position() const;

    bool isValid() const override;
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
};
