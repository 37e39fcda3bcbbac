#pragma once

#include "convert/MediaInfo.h"
#include "model/Trim.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The local files chosen for conversion, what probing the first of them found, and the trim
// fields that belong to the choice.
struct FileSelection {
    QList<QUrl> files;
    std::optional<MediaInfo> info;
    std::optional<QString> error;
    bool trimming = false;
    QString trimStart;
    QString trimEnd;

    // The trim fields read against the chosen file; nothing to trim unless trimming is on and
    // exactly one file is chosen.
    Trim trim() const;
};
