/*
 * Shows one analysed link as a picture beside a title and a line of facts. setAnalysis() fills
 * child widgets that the constructor made once, and takes the line from information(), which needs
 * no widget and in turn formats the length with Preview::duration(). The row keeps no copy of the
 * analysis, so title() and informationText() read back what the labels hold.
 */
#include "ui/PreviewRow.h"

#include "ui/ElidedLabel.h"
#include "ui/TextStyles.h"
#include "ui/Thumb.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>

namespace Preview {

QString duration(double seconds)
{
    // NaN, infinite, negative and huge values give an empty string; the upper bound also keeps
    // llround() within its range.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e12)
        return {};
    // Rounding comes before the split, so 3599.6 becomes 3600 and reads "01:00:00", not "59:60".
    const auto total = static_cast<qint64>(std::llround(seconds));
    const qint64 hours = total / 3600;
    const qint64 minutes = (total / 60) % 60;
    const qint64 rest = total % 60;
    auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (total >= 3600)
        return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(rest);
    return two(minutes) + QLatin1Char(':') + two(rest);
}

QString fileSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace Preview

PreviewRow::PreviewRow(QNetworkAccessManager &network, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_thumb = new Thumb(network, QStringLiteral("film"), QSize(112, 63), this);
    row->addWidget(m_thumb, 0, Qt::AlignVCenter);

    auto *lines = new QVBoxLayout;
    lines->setSpacing(3);
    m_title = new ElidedLabel(QString(), 2, this);
    m_title->setObjectName(QStringLiteral("previewTitle"));
    m_title->setFont(TextStyles::headline());
    m_information = new ElidedLabel(QString(), 1, this);
    m_information->setObjectName(QStringLiteral("previewInformation"));
    m_information->setFont(TextStyles::callout());
    TextStyles::makeSecondary(*m_information);
    // Equal stretches above and below keep the two lines centred against the picture.
    lines->addStretch();
    lines->addWidget(m_title);
    lines->addWidget(m_information);
    lines->addStretch();
    row->addLayout(lines, 1);
}

void PreviewRow::setAnalysis(const Analysis &analysis)
{
    m_thumb->setIcon(analysis.isPlaylist ? QStringLiteral("list.and.film")
                                         : QStringLiteral("film"));
    m_thumb->setUrl(analysis.thumbnail);
    m_title->setText(analysis.title);
    m_information->setText(information(analysis));
}

QString PreviewRow::information(const Analysis &analysis)
{
    QStringList parts;
    if (analysis.uploader)
        parts << *analysis.uploader;
    if (analysis.isPlaylist)
        parts << tr("Playlist · %n videos", nullptr, int(analysis.count));
    if (analysis.duration)
        parts << Preview::duration(*analysis.duration);
    // The last height is shown as the highest, so the list must come in ascending order.
    if (!analysis.heights.isEmpty())
        //: The highest quality offered, such as "up to 1080p"
        parts << tr("up to %1p").arg(analysis.heights.last());
    return parts.join(QStringLiteral(" · "));
}

QString PreviewRow::title() const
{
    return m_title->text();
}

QString PreviewRow::informationText() const
{
    return m_information->text();
}
