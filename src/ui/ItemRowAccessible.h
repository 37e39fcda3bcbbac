#pragma once

#include "ui/ItemRow.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QPointer>
#include <QUuid>

class ItemListView;
class RowButtonAccessible;

// One entry's row for assistive technology: its title as the name, its summary line as the
// description, its progress as a value while the bar shows, and its buttons both as children
// and as actions named by their tooltips.
class ItemRowAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface {
public:
    ItemRowAccessible(ItemListView *view, const QUuid &id);
    ~ItemRowAccessible() override;

    const QUuid &id() const { return m_id; }
    // The entry as it is now; none once it has gone.
    const Item *item() const;
    // Its row in the list, or -1.
    int row() const;
    RowButtonAccessible *buttonFor(ItemRow::Action action) const;

    // Its entry (or its button) has gone: it still answers while that is announced.
    void leave() { m_leaving = true; }

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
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

    QPointer<ItemListView> m_view;
    bool m_leaving = false;
    QUuid m_id;
    // By action: each entry offers an action at most once.
    mutable QHash<int, QAccessible::Id> m_buttons;
    struct Seen {
        QString title;
        QString summary;
        double progress = -1;
        QList<ItemRow::Button> buttons;
    } m_seen;
};
