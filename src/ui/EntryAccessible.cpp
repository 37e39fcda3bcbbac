/*
 * Ties an accessible element to a list entry by id instead of by row, so it still finds the entry
 * after rows move. Once the view or entry is gone, lookups give null, -1 or an empty rectangle.
 */
#include "ui/EntryAccessible.h"

#include "model/ItemList.h"
#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"

#include <QWindow>

EntryAccessible::EntryAccessible(ItemListView *view, const QUuid &id) : m_view(view), m_id(id)
{
}

const Item *EntryAccessible::item() const
{
    return m_view ? m_view->listModel().list().item(m_id) : nullptr;
}

int EntryAccessible::row() const
{
    if (!m_view)
        return -1;
    const auto found = m_view->listModel().list().index(m_id);
    // An index at or past rowCount() has no row: 5 of 5 gives -1.
    return found && *found < m_view->listModel().rowCount() ? *found : -1;
}

QObject *EntryAccessible::object() const
{
    return nullptr;
}

QWindow *EntryAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

void EntryAccessible::setText(QAccessible::Text, const QString &)
{
}

QRect EntryAccessible::rowRect() const
{
    const int at = row();
    return at < 0 ? QRect() : m_view->visualRect(m_view->listModel().index(at));
}

QRect EntryAccessible::onScreen(const QRect &local) const
{
    if (!m_view || local.isNull())
        return {};
    return {m_view->viewport()->mapToGlobal(local.topLeft()), local.size()};
}

bool EntryAccessible::hasKeyboard() const
{
    // Without the check for -1, a missing entry would match an invalid current index, whose row is
    // also -1.
    const int at = row();
    return at >= 0 && m_view->hasFocus() && m_view->currentIndex().row() == at;
}
