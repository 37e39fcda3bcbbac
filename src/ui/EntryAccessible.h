#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QRect>
#include <QUuid>

class ItemListView;
struct Item;

// What the painted parts of one entry's row share for assistive technology: the list they are
// drawn in, the entry they stand for, looked up afresh each time, and no object of their own.
class EntryAccessible : public QAccessibleInterface {
public:
    EntryAccessible(ItemListView *view, const QUuid &id);

    const QUuid &id() const { return m_id; }
    // The entry as it is now; none once it has gone.
    const Item *item() const;
    // Its row in the list, or -1.
    int row() const;
    // Its entry has gone: it still answers while that is announced.
    void leave() { m_leaving = true; }

    QObject *object() const override;
    QWindow *window() const override;
    void setText(QAccessible::Text t, const QString &text) override;

protected:
    // The rectangle of the entry's row in the list's viewport; empty when it has gone.
    QRect rowRect() const;
    // A rectangle of the viewport on the screen, where assistive technology wants it.
    QRect onScreen(const QRect &local) const;
    // The list has the keyboard, and the entry's row is the current one.
    bool hasKeyboard() const;

    QPointer<ItemListView> m_view;
    QUuid m_id;
    bool m_leaving = false;
};
