#pragma once

#include "ui/EntryAccessible.h"
#include "ui/ItemRow.h"

#include <QAccessible>
#include <QHash>

class ItemListView;
class RowButtonAccessible;
class RowProgressAccessible;

// One entry's row for assistive technology: its title as the name, its summary line as the
// description, its buttons both as children and as actions named by their tooltips, and while
// the bar shows, its progress bar as a last child.
class ItemRowAccessible : public EntryAccessible, public QAccessibleActionInterface {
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

    // Tells whoever listens what changed since the last time: the title, the summary, the
    // progress and the buttons.
    void announceChanges();

private:
    bool showsProgress() const;
    // The progress bar, made the first time it is asked for and kept while the row lives.
    RowProgressAccessible *progress() const;

    // By action: each entry offers an action at most once.
    mutable QHash<int, QAccessible::Id> m_buttons;
    mutable QAccessible::Id m_progress = 0;
    struct Seen {
        QString title;
        QString summary;
        double progress = -1;
        QList<ItemRow::Button> buttons;
    } m_seen;
};
