// The pictures beside a preview and in the rows: a rounded frame, filled from a remote
// thumbnail or from a frame of a local file.
#pragma once

#include <QImage>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <optional>

class Job;
class QTemporaryFile;
class QNetworkAccessManager;

// A rounded picture frame: the image scaled to fill it, or the symbol while there is none.
class ThumbFrame : public QWidget {
    Q_OBJECT
public:
    ThumbFrame(const QString &icon, QSize size, QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    void setIcon(const QString &icon);
    const QImage &image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

    QSize sizeHint() const override { return m_size; }

Q_SIGNALS:
    void imageChanged();
    // A load ended, with or without an image.
    void loadFinished();

protected:
    void setImage(const QImage &image);
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    QSize m_size;
    QImage m_image;
};

// A remote thumbnail, loaded into memory. A new address or the view's end cancels the load;
// nothing is cached, so a failed load is tried again the next time it is shown.
class Thumb : public ThumbFrame {
    Q_OBJECT
public:
    // Replies larger than this are no thumbnail.
    static constexpr qint64 maxBytes = qint64(16) * 1024 * 1024;

    Thumb(QNetworkAccessManager &network, const QString &icon, QSize size,
          QWidget *parent = nullptr);
    ~Thumb() override;

    std::optional<QUrl> url() const { return m_url; }
    void setUrl(const std::optional<QUrl> &url);
    bool loading() const { return m_reply != nullptr; }

private:
    void cancel();
    void finished(QNetworkReply *reply);

    QNetworkAccessManager &m_network;
    std::optional<QUrl> m_url;
    QPointer<QNetworkReply> m_reply;
};

// A local file's thumbnail: one frame taken by ffmpeg (a video's picture or a sound file's
// cover art). A new file or the view's end stops the run; without a picture the symbol shows.
class FileThumb : public ThumbFrame {
    Q_OBJECT
public:
    FileThumb(const QString &icon, QSize size, QWidget *parent = nullptr);
    ~FileThumb() override;

    std::optional<QUrl> file() const { return m_file; }
    void setFile(const std::optional<QUrl> &file);
    bool loading() const { return m_job != nullptr; }

    // The pixel size asked of ffmpeg: twice the preview frame in each direction.
    static constexpr int pixelWidth = 448;
    static constexpr int pixelHeight = 252;

private:
    void cancel();
    void load();

    std::optional<QUrl> m_file;
    std::shared_ptr<Job> m_job;
    std::unique_ptr<QTemporaryFile> m_png;
    quint64 m_generation = 0;
};
