/*
 * Shows a picture, a title and a subtitle for the chosen files. setFiles() updates them together,
 * taking the words from the static title() and subtitle(), which work without the widget. For a
 * single file, subtitle() also looks on disk for the size.
 */
#include "ui/FilePreviewRow.h"

#include "ui/ElidedLabel.h"
#include "ui/PreviewRow.h"
#include "ui/TextStyles.h"
#include "ui/Thumb.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

FilePreviewRow::FilePreviewRow(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_thumb = new FileThumb(QStringLiteral("film"), QSize(112, 63), this);
    row->addWidget(m_thumb, 0, Qt::AlignVCenter);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(3);
    m_title = new ElidedLabel(QString(), 2, this);
    m_title->setObjectName(QStringLiteral("fileTitle"));
    m_title->setFont(TextStyles::headline());
    m_subtitle = new ElidedLabel(QString(), 1, this);
    m_subtitle->setObjectName(QStringLiteral("fileSubtitle"));
    m_subtitle->setFont(TextStyles::callout());
    TextStyles::makeSecondary(*m_subtitle);
    // The stretches above and below keep the two texts together, centred beside the picture.
    lines->addStretch();
    lines->addWidget(m_title);
    lines->addWidget(m_subtitle);
    lines->addStretch();
    row->addLayout(lines, 1);
}

void FilePreviewRow::setFiles(const QList<QUrl> &files, const std::optional<MediaInfo> &info)
{
    m_thumb->setIcon(files.size() < 2 ? QStringLiteral("film") : QStringLiteral("film.stack"));
    // Only the first file gives the picture; an empty list clears it.
    m_thumb->setFile(files.isEmpty() ? std::nullopt : std::optional<QUrl>(files.first()));
    m_title->setText(title(files));
    m_subtitle->setText(subtitle(files, info));
}

QString FilePreviewRow::title(const QList<QUrl> &files)
{
    // One file loses just its last suffix: "trip.day1.mp4" becomes "trip.day1". Several keep their
    // full names, and none gives an empty title.
    if (files.size() == 1)
        return QFileInfo(files.first().fileName()).completeBaseName();
    QStringList names;
    for (const QUrl &file : files)
        names << file.fileName();
    return names.join(QStringLiteral(", "));
}

QString FilePreviewRow::subtitle(const QList<QUrl> &files, const std::optional<MediaInfo> &info)
{
    // The media info is left out here, as one line can't describe several files.
    if (files.size() > 1)
        return tr("%n files · each one is saved as its own file", nullptr, int(files.size()));
    QStringList parts;
    // Until the media info is known, the file is called a video.
    parts << (!info || info->hasVideo ? tr("Video on this computer")
                                      : tr("Audio on this computer"));
    if (info) {
        if (const auto resolution = info->resolutionLabel())
            parts << *resolution;
        // A missing or zero duration is left out rather than shown as no length.
        if (info->duration && *info->duration > 0)
            parts << Preview::duration(*info->duration);
    }
    if (!files.isEmpty()) {
        const QFileInfo file(files.first().toLocalFile());
        // A URL that isn't local, or a file that has gone, adds no size.
        if (file.isFile())
            parts << Preview::fileSize(file.size());
    }
    // "pcm_s16le" reads as "PCM audio" and "aac" as "AAC audio".
    if (info && info->audioCodec) {
        const QString &codec = *info->audioCodec;
        //: %1 is the sound's codec, such as AAC or PCM
        parts << tr("%1 audio")
                     .arg(codec.startsWith(QLatin1String("pcm_")) ? QStringLiteral("PCM")
                                                                  : codec.toUpper());
    }
    return parts.join(QStringLiteral(" · "));
}

QString FilePreviewRow::titleText() const
{
    return m_title->text();
}

QString FilePreviewRow::subtitleText() const
{
    return m_subtitle->text();
}
