#include "model/KeepAwake.h"

#include "model/ItemList.h"
#include "platform/Ports.h"
#include "platform/Preferences.h"

#include <QTimer>

KeepAwake::KeepAwake(ItemList &list, Preferences &preferences, AwakePort *port, QObject *parent)
    : QObject(parent), m_list(list), m_preferences(preferences), m_port(port)
{
    if (!m_port)
        return;
    // Progress changes entries many times a second: only a start or an end is weighed.
    connect(&list, &ItemList::itemChanged, this, &KeepAwake::onChanged);
    connect(&list, &ItemList::itemInserted, this, &KeepAwake::onChanged);
    connect(&list, &ItemList::itemRemoved, this, &KeepAwake::rebuild);
    connect(&list, &ItemList::itemsReset, this, &KeepAwake::rebuild);
    connect(&preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(Preferences::Key::keepAwake))
            schedule();
    });
    rebuild();
}

KeepAwake::~KeepAwake()
{
    if (m_port && m_holding)
        m_port->release();
}

QString KeepAwake::reason(int downloads, int conversions)
{
    const int all = downloads + conversions;
    if (conversions == 0) {
        //: Why Nubito keeps the computer awake, as the desktop may show it
        return all == 1 ? tr("Downloading %n entry", nullptr, all)
                        : tr("Downloading %n entries", nullptr, all);
    }
    if (downloads == 0) {
        //: Why Nubito keeps the computer awake, as the desktop may show it
        return all == 1 ? tr("Converting %n file", nullptr, all)
                        : tr("Converting %n files", nullptr, all);
    }
    //: Why Nubito keeps the computer awake, as the desktop may show it; always two or more
    return tr("Downloading and converting %n entries", nullptr, all);
}

void KeepAwake::onChanged(int row)
{
    if (row < 0 || row >= m_list.items().size())
        return;
    const Item &item = m_list.items().at(row);
    bool changed = false;
    if (item.state == Item::State::downloading) {
        changed = !m_running.contains(item.id);
        m_running.insert(item.id, item.isLocal());
    } else {
        changed = m_running.remove(item.id);
    }
    if (changed)
        schedule();
}

void KeepAwake::rebuild()
{
    m_running.clear();
    for (const Item &item : m_list.items()) {
        if (item.state == Item::State::downloading)
            m_running.insert(item.id, item.isLocal());
    }
    schedule();
}

void KeepAwake::schedule()
{
    if (std::exchange(m_scheduled, true))
        return;
    QTimer::singleShot(0, this, &KeepAwake::decide);
}

void KeepAwake::decide()
{
    m_scheduled = false;
    int downloads = 0;
    int conversions = 0;
    if (m_preferences.keepAwake()) {
        for (const bool conversion : std::as_const(m_running))
            ++(conversion ? conversions : downloads);
    }
    if (downloads + conversions == 0) {
        if (std::exchange(m_holding, false))
            m_port->release();
        return;
    }
    m_holding = true;
    m_port->hold(reason(downloads, conversions));
}
