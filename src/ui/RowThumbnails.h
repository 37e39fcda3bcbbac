#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

class Job;
class QNetworkAccessManager;
class QNetworkReply;
struct Item;

// The pictures of the list's rows: a remote thumbnail loaded into memory, or a frame of a
// local file taken with ffmpeg. A picture is asked for when its row is painted and kept
// only for rows painted lately, so a long list holds a few hundred at most; a load is
// dropped when its address changes or the list goes away.
class RowThumbnails : public QObject {
    Q_OBJECT
public:
    // Pictures are made at size, in device pixels of ratio; the list sets both.
    RowThumbnails(QNetworkAccessManager &network, QSize size, QObject *parent = nullptr);
    ~RowThumbnails() override;

    void setDevicePixelRatio(qreal ratio);

    // The row's picture, rounded to the frame; none while it loads, when it failed and when
    // the entry has none. The first question starts the load.
    std::optional<QPixmap> picture(const Item &item);

    // What the entry's picture comes from: an http(s) address, a local file, or nothing.
    static std::optional<QUrl> source(const Item &item);

    // At most this many rows keep a picture or a load.
    static constexpr int limit = 300;

Q_SIGNALS:
    // The entry's picture has arrived; its row should be painted again.
    void arrived(const QUuid &id);

private:
    struct Entry {
        QUrl source;
        std::optional<QPixmap> picture;
        bool failed = false;
        bool waiting = false; // for a free ffmpeg run
        quint64 lastUse = 0;
        QPointer<QNetworkReply> reply;
        std::shared_ptr<Job> job;
    };

    void start(const QUuid &id, Entry &entry);
    void startWaiting();
    void finish(const QUuid &id, const QUrl &source, const QImage &image);
    void drop(Entry &entry);
    void evictOldest();
    QPixmap rounded(const QImage &image) const;

    QNetworkAccessManager &m_network;
    QSize m_size;
    qreal m_ratio = 1;
    QHash<QUuid, Entry> m_entries;
    quint64 m_uses = 0;
    static constexpr int maxFrames = 2;
    int m_framesRunning = 0;
    QList<QUuid> m_waiting; // rows whose frame waits for a free ffmpeg run
};
