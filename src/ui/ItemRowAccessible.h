#pragma once

#include "ui/EntryAccessible.h"
#include "ui/ItemRow.h"

#include <QAccessible>
#include <QHash>

class ItemListView;
class RowButtonAccessible;

// One entry's row for assistive technology: its title as the name, its summary line as the
// description, its progress as a value while the bar shows, and its buttons both as children
// and as actions named by their tooltips.
class ItemRowAccessible : public EntryAccessible,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
public:
    ItemRowAccessible(ItemListView *view, const QUuid &id);
    ~ItemRowAccessible() override;

    RowButtonAccessible *buttonFor(ItemRow::Action action) const;

    bool isValid() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    QString localizedActionDescription(const QString &name) const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &name) const override;

    // The progress in percent.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // Tells whoever listens what changed since the last time: the title, the summary, the
    // progress and the buttons.
    void announceChanges();

private:
    bool showsProgress() const;

    // By action: each entry offers an action at most once.
    mutable QHash<int, QAccessible::Id> m_buttons;
    struct Seen {
        QString title;
        QString summary;
        double progress = -1;
        QList<ItemRow::Button> buttons;
    } m_seen;
};
