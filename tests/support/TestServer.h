#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A small HTTP/1.1 server on 127.0.0.1 and a free port, run on the test's own event loop.
// It serves what a test puts on it, honours Range requests, answers chosen statuses, and can
// throttle, stall or break a transfer. Every request is recorded.
class TestServer : public QObject {
    Q_OBJECT
public:
    struct Route {
        QByteArray body;
        QByteArray contentType = "application/octet-stream";
        int status = 200;
        int bytesPerSecond = 0; // 0: as fast as it goes
        qint64 stallAfter = -1; // stop sending after this many bytes, keeping the line open
        qint64 breakAfter = -1; // close the connection after this many bytes
        QByteArray location;    // for a redirect status
    };

    struct Request {
        QByteArray method;
        QByteArray path;                       // with its query
        QHash<QByteArray, QByteArray> headers; // names in lower case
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

private:
    void onConnection();
    void respond(class QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;
};
