/*
 * Follows the store's list and shows a notification when an entry it has seen active ends done or
 * failed. m_active carries that memory between signals: onChanged adds and removes single ids,
 * while remember rebuilds the set after removals and resets.
 */
#include "app/FinishNotices.h"

#include "model/Store.h"
#include "platform/Notifications.h"
#include "platform/Preferences.h"

FinishNotices::FinishNotices(Store &store, Notifications &notifications,
                             std::function<bool()> windowIsActive, QObject *parent)
    : QObject(parent),
      m_store(store),
      m_notifications(notifications),
      m_windowIsActive(std::move(windowIsActive))
{
    // An entry already active at this point is known from the start, so its end counts as news.
    remember();
    connect(&store.list(), &ItemList::itemChanged, this, &FinishNotices::onChanged);
    connect(&store.list(), &ItemList::itemInserted, this, &FinishNotices::onChanged);
    connect(&store.list(), &ItemList::itemRemoved, this, &FinishNotices::remember);
    connect(&store.list(), &ItemList::itemsReset, this, &FinishNotices::remember);
}

void FinishNotices::remember()
{
    QSet<QUuid> still;
    for (const Item &item : m_store.list().items()) {
        if (item.isActive())
            still.insert(item.id);
    }
    m_active = std::move(still);
}

void FinishNotices::onChanged(int row)
{
    if (row < 0 || row >= m_store.list().items().size())
        return;
    const Item &item = m_store.list().items().at(row);
    if (item.isActive()) {
        m_active.insert(item.id);
        return;
    }
    // Taking the id out here makes an end count once, even if the notice is then withheld; an
    // entry that was not active goes no further.
    if (!m_active.remove(item.id))
        return;
    if (item.state != Item::State::done && item.state != Item::State::failed)
        return; // paused by the user, who knows
    if (m_windowIsActive() || !m_store.preferences().notify())
        return;
    m_notifications.show(item.title, item.detail);
}
