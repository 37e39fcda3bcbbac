// What quitting does to the list: nothing that runs is lost, it waits paused for the next start.
#include "model/Store.h"

bool Store::hasRunning() const
{
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [](const Item &i) { return i.state == Item::State::downloading; });
}

bool Store::runsEnded() const
{
    return m_jobs.isEmpty();
}

void Store::pauseForQuit()
{
    stopAll();
    // Ids first: changing an entry may detach the list from the saver's copy. Waiting entries
    // are paused too, as the next start would find them, so that the stopped runs' completions
    // start nothing new while the application ends.
    QList<QUuid> running;
    for (const Item &entry : std::as_const(m_items)) {
        if (entry.isActive())
            running.append(entry.id);
    }
    for (const QUuid &id : std::as_const(running)) {
        update(id, [](Item &entry) {
            entry.state = Item::State::paused;
            entry.detail = QStringLiteral("Paused — press ▶︎ to resume");
        });
    }
    save();
}
