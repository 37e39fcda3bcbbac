#pragma once

#include "convert/MediaInfo.h"
#include "engine/Job.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <memory>

struct Item;
class ItemList;
class Preferences;

// The run of yt-dlp for one list entry: its command line, the lines it prints, the end of a
// run with its retries, and the error texts a person reads.
class DownloadRunner : public QObject {
    Q_OBJECT

public:
    DownloadRunner(ItemList &list, Preferences &preferences, QObject *parent = nullptr);

    // Runs the entry, which holds a run slot.
    void start(const QUuid &id);
    // The yt-dlp command line that downloads the entry, as the preferences now choose it,
    // under the name numbered so (0: the name as yt-dlp makes it).
    QStringList arguments(const Item &entry, int number = 0) const;
    // The yt-dlp command line that asks for the name of the entry's file.
    QStringList nameQuery(const Item &entry) const;
    // One line of the entry's yt-dlp output.
    void handle(const QString &line, const QUuid &id);
    // The files the entry's runs have saved so far.
    qint64 fileCount(const QUuid &id) const { return m_fileCounts.value(id); }

    // The sign-in part of a yt-dlp command line, as the preferences choose it.
    static QStringList cookieArgs(const Preferences &preferences);
    QString subLang() const;
    // The time range of a stretch as yt-dlp's --download-sections takes it: "*30-60".
    static QString section(const Item &entry);
    // What a stretch adds to its file's name, so that two stretches of one video are two files.
    static QString stretchSuffix(const Item &entry);
    // An error line of yt-dlp as a sentence for the entry's row.
    static QString clean(const QString &error);
    // Whether a failure is worth a retry.
    static bool isTransient(const QString &error);
    // How long the check of a finished download's file may take.
    void setProbeTimeLimit(std::chrono::milliseconds limit) { m_probeTimeLimit = limit; }
    // What a file that is no media holds instead, as a sentence: a web page, text, or else.
    static QString whatCameInstead(const QString &file, bool sound);

private:
    QCoro::Task<> run(QUuid id, std::shared_ptr<Job> job, QString program);
    // How the check of a finished file came out.
    struct FileCheck {
        enum class Outcome { none, good, unchecked, notMedia } outcome = Outcome::none;
        QString instead; // for notMedia: what came instead of the media
    };
    QCoro::Task<FileCheck> check(QUuid id, std::shared_ptr<Job> job);
    void finish(const QUuid &id, const Job &job, const JobResult &result,
                const FileCheck &checked);
    // The options and template that name the entry's file.
    static QStringList nameArguments(const Item &entry, int number);
    // Takes the name yt-dlp printed, or the first free one numbered after it, for the entry;
    // gives its number.
    int reserveName(const Item &entry, const QByteArray &answer);

    ItemList &m_list;
    Preferences &m_preferences;
    QHash<QUuid, qint64> m_fileCounts;
    QHash<QUuid, QString> m_reservedNames; // the names, without extension, of runs under way
    std::chrono::milliseconds m_probeTimeLimit = MediaInfo::probeTimeLimit;
};
