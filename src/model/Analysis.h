#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// What yt-dlp reports about a link before anything is downloaded.
struct Analysis {
    QString title;
    std::optional<QUrl> thumbnail;
    QList<int> heights; // distinct video heights on offer, ascending; empty for a playlist
    bool isPlaylist = false;
    qint64 count = 1;
    std::optional<double> duration;
    std::optional<QString> uploader;

    bool operator==(const Analysis &) const = default;

    // Reads the answer of yt-dlp -J; none when it is not a JSON object.
    static std::optional<Analysis> parse(const QByteArray &json);
};
