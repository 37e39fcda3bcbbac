#pragma once

#include "model/ItemStatus.h"
#include "shared/Quality.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <optional>
#include <string_view>

// Seconds since 2001-01-01 00:00:00 UTC, the moment downloads.json counts "added" from.
double secondsSinceReferenceDate();

// One entry of the list: a download from a link or a conversion of a local file.
struct Item {
    enum class State { queued, downloading, paused, done, failed };

    QUuid id = QUuid::createUuid();
    QString url;
    QString title;
    std::optional<QString> thumbnail;
    Quality quality = Quality::p720;
    bool subtitles = false;
    bool wholePlaylist = false;
    QString folder;
    State state = State::queued;
    double progress = 0;
    // The status line as shown; Nubito's own lines also keep their meaning in `status`.
    QString detail = ItemStatus{}.text();
    std::optional<QString> filePath;
    std::optional<QString> tmpPath;
    qint64 retries = 0;
    double added = secondsSinceReferenceDate();
    std::optional<bool> evenLoudness;
    std::optional<double> trimStart;
    std::optional<double> trimEnd;
    std::optional<QStringList> savedFiles;
    // What `detail` says, when Nubito wrote it; downloads.json keeps it only while the two
    // agree, so a tool's line written over it later drops it.
    std::optional<ItemStatus> status;

    // The status line Nubito writes itself, remembered apart from its words.
    void say(const ItemStatus &said)
    {
        status = said;
        detail = said.text();
    }

    bool isActive() const { return state == State::queued || state == State::downloading; }
    // A conversion of a local file rather than a download.
    bool isLocal() const;
    std::optional<QUrl> sourceURL() const;
    // A download of only a stretch of one video, cut while it is downloaded.
    bool isStretch() const { return !isLocal() && !wholePlaylist && (trimStart || trimEnd); }
    // The finished output files that are still on disk, as file URLs.
    QList<QUrl> existingFiles() const;
    // Whether path (relative ones count from the folder) lies inside the entry's folder once
    // links are followed: only such a path is taken as the entry's file, or ever deleted.
    bool holds(const QString &path) const;
    // Cuts the texts that came from outside (title, status line) to a length a row shows,
    // and drops a thumbnail address too long to be one.
    void boundTexts();

    bool operator==(const Item &) const = default;
};

constexpr std::size_t stateCount = 5;
// The raw value of a state as downloads.json stores it.
std::string_view stateName(Item::State state);
QString stateRawValue(Item::State state);
std::optional<Item::State> stateFromRaw(const QString &raw);
