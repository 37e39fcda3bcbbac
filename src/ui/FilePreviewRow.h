#pragma once

#include "convert/MediaInfo.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <optional>

class ElidedLabel;
class FileThumb;

// What the chosen local files are: the first one's picture, their names and one line about
// them.
class FilePreviewRow : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewRow(QWidget *parent = nullptr);

    void setFiles(const QList<QUrl> &files, const std::optional<MediaInfo> &info);

    static QString title(const QList<QUrl> &files);
    // "Video on this computer", the resolution, duration, size and sound codec of one file,
    // or how many files are chosen.
    static QString subtitle(const QList<QUrl> &files, const std::optional<MediaInfo> &info);

    FileThumb &thumb() const { return *m_thumb; }
    QString titleText() const;
    QString subtitleText() const;

private:
    FileThumb *m_thumb;
    ElidedLabel *m_title;
    ElidedLabel *m_subtitle;
};
