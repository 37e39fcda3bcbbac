// The preview of an analysed link, and the duration and size texts that it and the file
// preview share.
#pragma once

#include "model/Analysis.h"

#include <QString>
#include <QWidget>

class ElidedLabel;
class QNetworkAccessManager;
class Thumb;

namespace Preview {

// A duration as zero-padded positional time: "04:05", and "01:02:03" from an hour on.
QString duration(double seconds);
// A size in decimal units, as in "12.4 MB".
QString fileSize(qint64 bytes);

} // namespace Preview

// What an analysed link holds: its picture, title and one line about it.
class PreviewRow : public QWidget {
    Q_OBJECT
public:
    PreviewRow(QNetworkAccessManager &network, QWidget *parent = nullptr);

    void setAnalysis(const Analysis &analysis);

    // The uploader, the playlist's size, the duration and the highest picture, joined by " · ".
    static QString information(const Analysis &analysis);

    Thumb &thumb() const { return *m_thumb; }
    QString title() const;
    QString informationText() const;

private:
    Thumb *m_thumb;
    ElidedLabel *m_title;
    ElidedLabel *m_information;
};
