#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QUuid>

class ItemListView;
class ItemRowAccessible;

// The list of entries as assistive technology sees it. The rows are painted, so Qt knows
// nothing of their buttons; this gives each entry a row of its own (title, summary line,
// progress) whose children are its buttons, each pressed as a click on it would be.
class ItemListAccessible : public QAccessibleWidget {
public:
    explicit ItemListAccessible(ItemListView *view);
    ~ItemListAccessible() override;

    // Makes Qt answer with this interface for every ItemListView; once is enough.
    static void install();

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    ItemListView *view() const;
    // The row of the entry, made the first time it is asked for.
    ItemRowAccessible *rowFor(const QUuid &id) const;

    // What changed in the list, told on to whoever listens.
    void entriesChanged(int first, int last);
    void entriesInserted(int first, int last);
    // Forgets the rows whose entries have gone.
    void entriesRemoved();
    void entriesReset();
    // The keyboard reached a button of the entry's row (-1: the row itself).
    void focusMoved(const QUuid &id, int button);

private:
    void forget(const QUuid &id);

    // Made on demand and kept until their entry goes; Qt's cache owns them.
    mutable QHash<QUuid, QAccessible::Id> m_rows;
};
