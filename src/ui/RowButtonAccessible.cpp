/*
 * Answers assistive technology about one button painted in a list row. It stores only the action;
 * name, rectangle and state are worked out afresh from the entry's current button list by way of
 * position(), so they follow the row as its buttons change. A press goes to the view.
 */
#include "ui/RowButtonAccessible.h"

#include "model/Item.h"
#include "model/ItemList.h"
#include "ui/ItemListModel.h"
#include "ui/ItemListView.h"

RowButtonAccessible::RowButtonAccessible(ItemListView *view, const QUuid &id,
                                         ItemRow::Action action, QAccessible::Id row)
    : RowPartAccessible(view, id, row), m_action(action)
{
}

int RowButtonAccessible::position() const
{
    const Item *entry = item();
    if (!entry)
        return -1;
    const QList<ItemRow::Button> buttons = ItemRow::buttons(*entry);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons[i].action == m_action)
            return static_cast<int>(i);
    }
    return -1;
}

bool RowButtonAccessible::isValid() const
{
    // A leaving object stays valid even though its button is no longer found in the list.
    return m_leaving || position() >= 0;
}

QString RowButtonAccessible::text(QAccessible::Text t) const
{
    const Item *entry = item();
    const int at = position();
    if (!entry || at < 0 || t != QAccessible::Name)
        return {};
    // The index fits, because position() searched the list built from this same entry.
    return ItemRow::buttons(*entry).at(at).tooltip;
}

QRect RowButtonAccessible::rect() const
{
    const Item *entry = item();
    const int at = position();
    if (!entry || at < 0)
        return {};
    return onScreen(m_view->row().buttonRects(rowRect(), *entry).at(at));
}

QAccessible::Role RowButtonAccessible::role() const
{
    return QAccessible::Button;
}

QAccessible::State RowButtonAccessible::state() const
{
    QAccessible::State state;
    const int at = position();
    if (at < 0) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    // The view knows its focused button by index, so the current position is compared, not the
    // action.
    state.focused = hasKeyboard() && m_view->focusedButton() == at;
    if (!m_view->isVisible())
        state.invisible = true;
    return state;
}

void *RowButtonAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the second base must come before the pointer turns into void *, since it may
    // shift the address.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList RowButtonAccessible::actionNames() const
{
    return {pressAction()};
}

void RowButtonAccessible::doAction(const QString &name)
{
    // Passing the action rather than an index means a list that has shifted cannot press a
    // neighbouring button.
    if (name == pressAction() && m_view)
        m_view->act(m_id, m_action);
}

QStringList RowButtonAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
