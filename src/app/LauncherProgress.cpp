/*
 * Keeps the progress of the downloading entries by id and passes their mean to the show callback,
 * or no value when there are none. A change to one entry updates m_running in place, a removal or
 * reset rebuilds it, and publish holds back values that round to the last one shown.
 */
#include "app/LauncherProgress.h"

#include "model/Store.h"

#include <cmath>

LauncherProgress::LauncherProgress(Store &store, Show show, QObject *parent)
    : QObject(parent), m_store(store), m_show(std::move(show))
{
    connect(&store.list(), &ItemList::itemChanged, this, &LauncherProgress::onChanged);
    connect(&store.list(), &ItemList::itemInserted, this, &LauncherProgress::onChanged);
    connect(&store.list(), &ItemList::itemRemoved, this, &LauncherProgress::rebuild);
    connect(&store.list(), &ItemList::itemsReset, this, &LauncherProgress::rebuild);
    rebuild();
}

void LauncherProgress::rebuild()
{
    m_running.clear();
    for (const Item &item : m_store.list().items()) {
        if (item.state == Item::State::downloading)
            m_running.insert(item.id, item.progress);
    }
    publish();
}

void LauncherProgress::onChanged(int row)
{
    if (row < 0 || row >= m_store.list().items().size())
        return;
    const Item &item = m_store.list().items().at(row);
    if (item.state == Item::State::downloading)
        m_running.insert(item.id, item.progress);
    else if (!m_running.remove(item.id))
        return;
    publish();
}

void LauncherProgress::publish()
{
    std::optional<int> value;
    std::optional<double> mean;
    if (!m_running.isEmpty()) {
        double sum = 0;
        // A progress that is not finite counts as 0, and its entry still weighs in the mean.
        for (const double progress : std::as_const(m_running))
            sum += std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
        mean = sum / static_cast<double>(m_running.size());
        // Progress 0.5 and 0.25 give a mean of 0.375 and the value 375.
        value = static_cast<int>(std::lround(*mean * 1000));
    }
    // Every output line changes progress a little: the launcher hears each tenth of a percent.
    if (m_shownOnce && value == m_shown)
        return;
    // m_shown starts empty, which also stands for nothing running; without this flag the first
    // publish of an idle list would pass for a repeat and the launcher would not be told.
    m_shownOnce = true;
    m_shown = value;
    m_show(mean);
}
