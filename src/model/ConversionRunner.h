#pragma once

#include "convert/MediaInfo.h"
#include "engine/Job.h"
#include "model/ConversionLeftovers.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <memory>

class ItemList;
class Preferences;

// The run of ffmpeg for one conversion entry: its probe and command line, its progress, its
// end, and where its output goes under which name.
class ConversionRunner : public QObject {
    Q_OBJECT

public:
    // Notes the partial outputs of conversions that the list's last end cut short.
    ConversionRunner(ItemList &list, Preferences &preferences, QObject *parent = nullptr);

    // Runs the entry, which holds a run slot and waits in the queue.
    void start(const QUuid &id);

    // Where the conversion of source goes: beside it when the preferences ask for that and
    // the folder can be written, else the download folder.
    QString saveFolder(const QUrl &source) const;
    // A path in folder for name and ext at which nothing exists yet and that no running
    // conversion has reserved; "/" and ":" in the name become "-".
    static QString uniquePath(const QString &folder, const QString &name, const QString &ext,
                              const QSet<QString> &reserved = {});
    // How long each ffprobe run of a conversion may take.
    void setProbeTimeLimit(std::chrono::milliseconds limit) { m_probeTimeLimit = limit; }

private:
    QCoro::Task<> run(QUuid id, std::shared_ptr<Job> job, QString ffmpeg);

    ItemList &m_list;
    Preferences &m_preferences;
    QSet<QString> m_reservedOutputs; // output paths of conversions under way
    ConversionLeftovers m_leftovers; // outputs of conversions cut short by the last end
    std::chrono::milliseconds m_probeTimeLimit = MediaInfo::probeTimeLimit;
};
