#pragma once

#include "model/Item.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

// The partial outputs of conversions that were running when Nubito last ended. Such an entry
// comes back paused with its output's name still recorded; that file goes when the entry is
// resumed or removed, but only while it is the very file its run left: a name that was never
// written may since hold someone else's file.
class ConversionLeftovers {
public:
    // Notes each interrupted conversion's partial output as it is on disk now; returns the
    // entries whose recorded name is to be forgotten, as no file of theirs is there: none at
    // all, or one that another entry records as its own.
    QList<QUuid> restore(const QList<Item> &items);
    // Deletes the entry's noted partial output if it is still the file noted then and no
    // other entry records it; forgets the note either way.
    void deleteFor(const QUuid &id, const QList<Item> &items);
    // Whether an entry other than id records path as its output.
    static bool recordedByAnother(const QString &path, const QUuid &id, const QList<Item> &items);

private:
    struct Identity {
        QString path;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds

        bool operator==(const Identity &) const = default;
    };
    static std::optional<Identity> identify(const QString &path);

    QHash<QUuid, Identity> m_noted;
};
