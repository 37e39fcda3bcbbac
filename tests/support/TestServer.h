#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

// A small HTTP/1.1 server on 127.0.0.1 and a free port, run on the test's own event loop.
// It serves what a test puts on it, honours Range requests, answers chosen statuses, and can
// throttle, stall or break a transfer, and serve a video as an HLS stream. Every request is
// recorded with when its transfer ran, so a test can see requests overlap.
class TestServer : public QObject {
    Q_OBJECT
public:
    struct Route {
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        int status = 200;
        int bytesPerSecond = 0;       // per connection; 0: as fast as it goes
        qint64 stallAfter = -1;       // stop sending after this many bytes, keeping the line open
        qint64 breakAfter = -1;       // close the connection after this many bytes
        bool resetOnBreak = false;    // break with a reset by the peer rather than a close
        bool closeUnanswered = false; // close the connection without answering at all
        QByteArray location;          // for a redirect status
    };

    struct Request {
        QByteArray method;
        QByteArray path;                       // with its query
        QHash<QByteArray, QByteArray> headers; // names in lower case
        qint64 received = 0;                   // milliseconds since the server started
        qint64 ended = -1;                     // when its transfer ended; -1 while it runs
    };

    explicit TestServer(QObject *parent = nullptr);
    ~TestServer() override;

    QString url(const QString &path = QString()) const;
    quint16 port() const;

    void serve(const QString &path, Route route);
    void serve(const QString &path, const QByteArray &body,
               const QByteArray &contentType = "application/octet-stream");
    void fail(const QString &path, int status);

    const QList<Request> &requests() const { return m_requests; }
    int count(const QString &path) const;
    // The requests for path that asked for a range.
    QList<QByteArray> ranges(const QString &path) const;
    // What path serves; empty when nothing is served there.
    QByteArray body(const QString &path) const;
    qint64 bodySize(const QString &path) const { return body(path).size(); }
    // The most requests under prefix whose transfers ran at the same time.
    int mostAtOnce(const QString &prefix) const;

    // Cuts the video at mediaFile into an HLS stream with ffmpeg and serves it under prefix:
    // the playlist at prefix + "/stream.m3u8", its fragments (".ts") beside it, each sent at
    // bytesPerSecond per connection. Gives the paths of the fragments in order, none when
    // ffmpeg failed.
    QStringList serveHls(const QString &prefix, const QString &mediaFile, double fragmentSeconds,
                         int bytesPerSecond = 0);

private:
    void onConnection();
    void respond(class QTcpSocket *socket, qsizetype index);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;
    QElapsedTimer m_clock;
    std::unique_ptr<QTemporaryDir> m_streams; // where the HLS streams are cut
};
