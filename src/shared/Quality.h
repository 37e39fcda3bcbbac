#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fourteen output presets. The case name is the raw value that is stored and exchanged.
enum class Quality {
    best,
    p2160,
    p1440,
    p1080,
    p720,
    p480,
    p360,
    mp3,
    m4a,
    original,
    small1080,
    small720,
    wav,
    flac,
};

namespace Qualities {

QString rawValue(Quality quality);
std::optional<Quality> fromRaw(const QString &raw);

QString label(Quality quality);
QString shortLabel(Quality quality);
std::optional<int> height(Quality quality);
std::optional<int> shrinkHeight(Quality quality);
bool isAudio(Quality quality);
// The preset's part of a link download's yt-dlp command line.
QStringList args(Quality quality);

const QList<Quality> &allCases();
const QList<Quality> &fileAudio();
const QList<Quality> &fileVideo();
const QList<Quality> &forFiles();
const QList<Quality> &forLinks();

} // namespace Qualities
