/*
 * Loads, keeps and hands out rounded pictures for list rows. picture() is the way in: it finds or
 * makes an entry, and start() fetches the picture over the network or with ffmpeg, queueing the
 * row when two runs are already going. Both kinds of load end in finish(), which matches the
 * result to its entry by id and address, stores the picture and emits arrived(). An entry must go
 * through drop() before it leaves the hash, so that its load is stopped.
 */
#include "ui/RowThumbnails.h"

#include "engine/Engine.h"
#include "engine/Job.h"
#include "model/Item.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <limits>

namespace {

// A thumbnail is a small picture; a larger answer is not one.
constexpr qint64 remoteLimit = qint64(8) * 1024 * 1024;

// One frame of the file (a video's picture, or a sound file's cover art) as a PNG that fits
// 448 × 252, read back and deleted. A null image when the file has none or ffmpeg is missing.
QCoro::Task<QImage> fileFrame(std::shared_ptr<Job> job, QString file)
{
    // The arguments are taken by value because the coroutine goes on after its caller has
    // returned, when references could dangle.
    const auto ffmpeg = Engine::ffmpeg();
    if (!ffmpeg || !QFileInfo::exists(file))
        co_return QImage();
    // The folder lives until the coroutine ends, past the reading of the PNG, and is deleted then.
    QTemporaryDir dir;
    if (!dir.isValid())
        co_return QImage();
    const QString png = dir.filePath(QStringLiteral("frame.png"));
    QStringList arguments;
    arguments << QStringLiteral("-nostdin") << QStringLiteral("-v") << QStringLiteral("error")
              << QStringLiteral("-i") << file << QStringLiteral("-frames:v") << QStringLiteral("1")
              << QStringLiteral("-vf")
              << QStringLiteral("scale=448:252:force_original_aspect_ratio=decrease")
              << QStringLiteral("-y") << png;
    const JobResult result = co_await job->run(*ffmpeg, arguments);
    if (result.status != 0 || job->stoppedByUser())
        co_return QImage();
    co_return QImage(png);
}

} // namespace

RowThumbnails::RowThumbnails(QNetworkAccessManager &network, QSize size, QObject *parent)
    : QObject(parent), m_network(network), m_size(size)
{
}

RowThumbnails::~RowThumbnails()
{
    // The network manager owns the replies, so they would not end with this object by themselves.
    for (Entry &entry : m_entries)
        drop(entry);
}

void RowThumbnails::setDevicePixelRatio(qreal ratio)
{
    if (qFuzzyCompare(ratio, m_ratio))
        return;
    // Stored pictures were drawn for the old ratio; with the entries gone, the next picture() call
    // loads them anew.
    m_ratio = ratio;
    for (Entry &entry : m_entries)
        drop(entry);
    m_entries.clear();
}

std::optional<QUrl> RowThumbnails::source(const Item &item)
{
    if (item.isLocal()) {
        const QUrl file(item.url);
        if (file.isLocalFile())
            return file;
        return std::nullopt;
    }
    if (!item.thumbnail)
        return std::nullopt;
    const QUrl address(*item.thumbnail, QUrl::StrictMode);
    // Only web addresses: an address from a site's metadata never reads a local file.
    if (!address.isValid()
        || (address.scheme() != QLatin1String("https")
            && address.scheme() != QLatin1String("http")))
        return std::nullopt;
    return address;
}

std::optional<QPixmap> RowThumbnails::picture(const Item &item)
{
    const auto wanted = source(item);
    auto found = m_entries.find(item.id);
    if (!wanted) {
        if (found != m_entries.end()) {
            drop(*found);
            m_entries.erase(found);
        }
        return std::nullopt;
    }
    if (found != m_entries.end() && found->source != *wanted) {
        drop(*found);
        m_entries.erase(found);
        found = m_entries.end();
    }
    if (found == m_entries.end()) {
        // Making room before the insertion keeps the hash at 300 entries or fewer.
        if (m_entries.size() >= limit)
            evictOldest();
        found = m_entries.insert(item.id, Entry{});
        found->source = *wanted;
        start(item.id, *found);
    }
    // The rising counter serves as a clock: the lowest value marks the row asked for longest ago.
    found->lastUse = ++m_uses;
    return found->picture;
}

void RowThumbnails::start(const QUuid &id, Entry &entry)
{
    const QUrl source = entry.source;
    if (source.isLocalFile()) {
        // A few ffmpeg runs at a time; the other rows wait their turn.
        if (m_framesRunning >= maxFrames) {
            if (!entry.waiting)
                m_waiting.append(id);
            entry.waiting = true;
            return;
        }
        entry.waiting = false;
        ++m_framesRunning;
        entry.job = std::make_shared<Job>();
        QCoro::connect(fileFrame(entry.job, source.toLocalFile()), this,
                       [this, id, source](const QImage &image) {
                           // Stopped and failed runs arrive here too, and their place is freed
                           // before startWaiting() looks for one.
                           --m_framesRunning;
                           finish(id, source, image);
                           startWaiting();
                       });
        return;
    }
    QNetworkRequest request(source);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(30000);
    QNetworkReply *reply = m_network.get(request);
    entry.reply = reply;
    // Aborting ends in finished() with an error, so an oversized answer counts as a failed load.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > remoteLimit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, id, source, reply] {
        reply->deleteLater();
        QImage image;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200)
            image = QImage::fromData(reply->readAll());
        finish(id, source, image);
    });
}

void RowThumbnails::startWaiting()
{
    while (m_framesRunning < maxFrames && !m_waiting.isEmpty()) {
        const QUuid id = m_waiting.takeFirst();
        // The queued row may have been dropped, or started already, since its id was added.
        const auto found = m_entries.find(id);
        if (found != m_entries.end() && found->waiting)
            start(id, *found);
    }
}

void RowThumbnails::finish(const QUuid &id, const QUrl &source, const QImage &image)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || found->source != source)
        return; // the row went, or wants another picture now
    found->reply = nullptr;
    found->job.reset();
    // The failed entry stays in the hash, so repainting its row does not load again.
    if (image.isNull()) {
        found->failed = true;
        return;
    }
    found->picture = rounded(image);
    Q_EMIT arrived(id);
}

void RowThumbnails::drop(Entry &entry)
{
    if (entry.reply) {
        QNetworkReply *reply = entry.reply;
        entry.reply = nullptr;
        // abort() emits finished() at once; without the disconnect, finish() would run on an entry
        // being dropped. deleteLater() is then needed here because the handler that calls it is
        // cut off.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (entry.job) {
        // The run still counts in m_framesRunning until its callback comes.
        entry.job->stop();
        entry.job.reset();
    }
}

void RowThumbnails::evictOldest()
{
    auto oldest = m_entries.end();
    quint64 oldestUse = std::numeric_limits<quint64>::max();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->lastUse < oldestUse) {
            oldestUse = it->lastUse;
            oldest = it;
        }
    }
    if (oldest == m_entries.end())
        return;
    drop(*oldest);
    m_entries.erase(oldest);
}

QPixmap RowThumbnails::rounded(const QImage &image) const
{
    // A frame of 100 × 50 at ratio 1.5 is drawn as 150 × 75 pixels.
    const QSize pixels = (QSizeF(m_size) * m_ratio).toSize();
    // Scaled to fill the frame, keeping its shape; what overflows is cut off.
    const QImage scaled =
        image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPixmap result(pixels);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(pixels)), 6 * m_ratio, 6 * m_ratio);
    painter.setClipPath(frame);
    // Centres the overflow: a picture scaled to 200 × 100 for a 100 × 100 frame starts at x = -50.
    painter.drawImage(
        QPointF((pixels.width() - scaled.width()) / 2.0, (pixels.height() - scaled.height()) / 2.0),
        scaled);
    painter.end();
    // Set after painting, since the coordinates above are device pixels and the painter would
    // scale them by the ratio again.
    result.setDevicePixelRatio(m_ratio);
    return result;
}
