#pragma once

#include "model/Item.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// How the commands print entries: the table of nubito list, and the lines of nubito wait,
// which on a terminal stand one per entry, redrawn in place, and otherwise come as plain
// lines whenever an entry's state or tenth of progress changes.
class EntryLines {
    Q_DECLARE_TR_FUNCTIONS(EntryLines)
public:
    // ids: the entries followed, in the order their lines stand.
    EntryLines(QStringList ids, bool terminal);

    // Shows the entries as they are now (those missing were removed). Once every one has
    // ended, whether every one finished.
    std::optional<bool> show(const QList<Item> &items);
    // Leaves the lines as they are, the cursor below them.
    void interrupt();

    // The list as nubito list prints it: a heading and one padded row per entry.
    static void printTable(const QList<Item> &items);

private:
    static QString line(const QString &id, const Item *item);

    QStringList m_ids;
    bool m_terminal;
    int m_drawn = 0;                 // lines on the terminal that the next show redraws
    QHash<QString, QString> m_shown; // plainly: what was last printed of each entry
};
