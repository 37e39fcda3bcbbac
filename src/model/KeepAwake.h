#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>

class AwakePort;
class ItemList;
class Preferences;

// Holds the computer awake while any download or conversion runs, with the switch in the
// preferences on; lets go as soon as none runs. The changes of one turn of the event loop are
// weighed together, so that one entry ending and the next starting never lets go in between.
class KeepAwake : public QObject {
    Q_OBJECT
public:
    // Without a port it does nothing.
    KeepAwake(ItemList &list, Preferences &preferences, AwakePort *port, QObject *parent = nullptr);
    // Lets go.
    ~KeepAwake() override;

    // Why the computer is kept awake, as the desktop shows it (its log-out dialog, for one).
    static QString reason(int downloads, int conversions);

private:
    void onChanged(int row);
    void rebuild();
    void schedule();
    void decide();

    ItemList &m_list;
    Preferences &m_preferences;
    AwakePort *const m_port;
    QHash<QUuid, bool> m_running; // each running entry, and whether it is a conversion
    bool m_scheduled = false;
    bool m_holding = false;
};
