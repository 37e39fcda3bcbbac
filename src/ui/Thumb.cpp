/*
 * Paints a rounded thumbnail frame and fills it from a web address or from a frame that ffmpeg
 * writes out. Both loaders go the same way: a changed source cancels the running load, clears the
 * picture so that the symbol shows, starts the new load and hands the result to setImage. A late
 * result is told from the current one by the reply pointer in one loader and by a generation
 * number in the other. loadFinished follows a load that ran to its end, not one that was cancelled
 * or never started.
 */
#include "ui/Thumb.h"

#include "engine/Engine.h"
#include "engine/Job.h"
#include "ui/Symbols.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>
#include <QTemporaryFile>

ThumbFrame::ThumbFrame(const QString &icon, QSize size, QWidget *parent)
    : QWidget(parent), m_icon(icon), m_size(size)
{
    setFixedSize(size);
}

void ThumbFrame::setIcon(const QString &icon)
{
    if (icon == m_icon)
        return;
    m_icon = icon;
    update();
}

void ThumbFrame::setImage(const QImage &image)
{
    // Clearing an empty frame changes nothing, so neither a repaint nor imageChanged follows.
    if (image.isNull() && m_image.isNull())
        return;
    m_image = image;
    update();
    Q_EMIT imageChanged();
}

void ThumbFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = rect();
    QPainterPath clip;
    clip.addRoundedRect(frame, 6, 6);
    painter.setClipPath(clip);

    QColor background = palette().color(QPalette::PlaceholderText);
    background.setAlphaF(0.15f);
    painter.fillRect(frame, background);

    if (!m_image.isNull()) {
        // Fill the frame keeping the aspect ratio; the clip cuts what overflows.
        const QSize scaled = m_image.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        // A 400x200 image in a 100x100 frame is scaled to 200x100 and starts at x = -50, so equal
        // strips are lost left and right.
        const QRect target(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2),
                           scaled);
        painter.drawImage(target, m_image);
        return;
    }
    // At most 24 pixels, with 4 kept free on both sides: a 40x28 frame gets a 20-pixel symbol.
    const int side = std::min(24, std::min(width(), height()) - 8);
    const QRect iconRect((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setOpacity(0.6);
    Symbols::icon(m_icon).paint(&painter, iconRect);
}

Thumb::Thumb(QNetworkAccessManager &network, const QString &icon, QSize size, QWidget *parent)
    : ThumbFrame(icon, size, parent), m_network(network)
{
}

Thumb::~Thumb()
{
    cancel();
}

void Thumb::setUrl(const std::optional<QUrl> &url)
{
    // The same address again is no new request: the views set it on every redraw.
    if (url == m_url)
        return;
    // Comes before the new request, while m_reply still names the old reply; once overwritten,
    // that one could no longer be aborted.
    cancel();
    m_url = url;
    setImage({});
    if (!url || !url->isValid() || url->isEmpty())
        return;
    QNetworkRequest request(*url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = m_network.get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
        // Checked while data arrives, so an oversized reply is stopped early whatever length it
        // announced.
        if (received > maxBytes && reply == m_reply)
            cancel();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void Thumb::cancel()
{
    if (QNetworkReply *reply = m_reply) {
        // Cleared and disconnected before the abort, because abort emits finished and would run
        // the handler for a dropped load. The reply is deleted later since this can be called from
        // inside its own downloadProgress signal.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Thumb::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    // Emits on each way out below, after setImage has run, and with m_reply already null, so
    // listeners find the final image and loading() false.
    const auto done = qScopeGuard([this] { Q_EMIT loadFinished(); });
    // A reply that didn't come over HTTP has no status and reads as 0, which passes.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || (status != 0 && status != 200))
        return;
    const QImage image = QImage::fromData(reply->readAll());
    if (!image.isNull())
        setImage(image);
}

namespace {

// One frame of the file written as a PNG at png; delivers it read into memory, or a null image
// when there is none.
QCoro::Task<> takeFrame(QPointer<FileThumb> view, std::shared_ptr<Job> job, QString ffmpeg,
                        QString file, QString png, std::function<void(const QImage &)> deliver)
{
    // Fits the frame inside 448x252 with its proportions kept: 1920x1080 becomes 448x252, a square
    // cover 252x252.
    const QString scale = QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease")
                              .arg(FileThumb::pixelWidth)
                              .arg(FileThumb::pixelHeight);
    // -y matters because the temporary file already exists at png, and -nostdin keeps ffmpeg from
    // reading the application's input. 0:v:0 takes the first video stream, which is also how
    // ffmpeg presents cover art.
    const QStringList arguments{QStringLiteral("-hide_banner"),
                                QStringLiteral("-loglevel"),
                                QStringLiteral("error"),
                                QStringLiteral("-nostdin"),
                                QStringLiteral("-y"),
                                QStringLiteral("-i"),
                                file,
                                QStringLiteral("-map"),
                                QStringLiteral("0:v:0"),
                                QStringLiteral("-frames:v"),
                                QStringLiteral("1"),
                                QStringLiteral("-vf"),
                                scale,
                                QStringLiteral("-f"),
                                QStringLiteral("image2"),
                                QStringLiteral("-update"),
                                QStringLiteral("1"),
                                png};
    // job and the other parameters are taken by value, so they live in the coroutine and outlast
    // load() and even the view.
    auto run = job->run(ffmpeg, arguments);
    const JobResult result = co_await run;
    if (!view) {
        QFile::remove(png); // a stopped ffmpeg may still have written it
        co_return;
    }
    deliver(result.status == 0 ? QImage(png) : QImage());
}

} // namespace

FileThumb::FileThumb(const QString &icon, QSize size, QWidget *parent)
    : ThumbFrame(icon, size, parent)
{
}

FileThumb::~FileThumb()
{
    cancel();
}

void FileThumb::setFile(const std::optional<QUrl> &file)
{
    // The same file again is no new request: the views set it on every redraw.
    if (file == m_file)
        return;
    m_file = file;
    load();
}

void FileThumb::cancel()
{
    ++m_generation; // a run already under way delivers to nobody
    if (const auto job = std::exchange(m_job, nullptr))
        job->stop();
    m_png.reset(); // removes the picture file now, even if the run never reports back
}

void FileThumb::load()
{
    cancel();
    setImage({});
    if (!m_file || !m_file->isLocalFile())
        return;
    const QString path = m_file->toLocalFile();
    const auto ffmpeg = Engine::ffmpeg();
    if (!QFileInfo(path).isFile() || !ffmpeg)
        return;
    auto png = std::make_unique<QTemporaryFile>(QDir::tempPath()
                                                + QStringLiteral("/nubito-thumb-XXXXXX.png"));
    if (!png->open())
        return;
    // Opening created the file and settled its name. It is closed for ffmpeg to write to, while
    // m_png still removes it when reset.
    png->close();
    const QString pngPath = png->fileName();
    m_png = std::move(png);
    auto job = std::make_shared<Job>();
    m_job = job;
    // Read after cancel has counted up, so it matches until the next cancel: a run started at 3 is
    // dropped once the number is 4.
    const quint64 generation = m_generation;
    QPointer<FileThumb> self(this);
    takeFrame(self, job, *ffmpeg, path, pngPath, [self, generation, pngPath](const QImage &image) {
        if (!self || self->m_generation != generation) {
            QFile::remove(pngPath);
            return;
        }
        self->m_job.reset();
        self->m_png.reset();
        self->setImage(image);
        Q_EMIT self->loadFinished();
    });
}
