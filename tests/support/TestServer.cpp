/*
 * Answers HTTP requests from a table of routes and keeps a record of them. onConnection() collects
 * a request's head, appends its record and passes the index to respond(), which finds the route,
 * works out status, range and headers, and gives the body to a Transfer. The Transfer writes
 * slices on a timer and reports its end once, which fills in the record's end time; mostAtOnce()
 * works from those times. It all runs on the owner's event loop, so nothing is sent while a test
 * blocks that loop.
 */
#include "TestServer.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

#include <sys/socket.h>

namespace {

// A status outside the list still goes out with its own number; just the phrase falls back, as in
// "429 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Sends body in slices on a timer, then closes; stops early where the route says so. A
// throttled transfer keeps to its rate over its whole length, however late the timer fires.
class Transfer : public QObject {
public:
    // The socket is the parent, so the transfer is deleted with it and respond() needs to keep no
    // pointer. A negative stallAfter or breakAfter means there is none.
    Transfer(QTcpSocket *socket, QByteArray body, int bytesPerSecond, qint64 stallAfter,
             qint64 breakAfter, bool reset, std::function<void()> ended)
        : QObject(socket),
          m_socket(socket),
          m_body(std::move(body)),
          m_bytesPerSecond(bytesPerSecond),
          m_stallAfter(stallAfter),
          m_breakAfter(breakAfter),
          m_reset(reset),
          m_ended(std::move(ended))
    {
        connect(&m_timer, &QTimer::timeout, this, &Transfer::sendSlice);
        m_started.start();
        // A throttled transfer wakes every 50 ms; an unthrottled one uses a zero timer, which
        // fires whenever the event loop has nothing else to handle.
        m_timer.start(m_bytesPerSecond > 0 ? 50 : 0);
    }

    // Covers a socket deleted before the body is out, and a stalled one whose client gives up, so
    // that their requests get an end time too.
    ~Transfer() override { end(); }

private:
    void end()
    {
        // The callback is emptied as it is called, so it runs once although both sendSlice() and
        // the destructor come here.
        if (m_ended)
            std::exchange(m_ended, nullptr)();
    }

    void sendSlice()
    {
        if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState) {
            m_timer.stop();
            end();
            return;
        }
        // A throttled transfer loses nothing by skipping a tick: its next slice is worked out from
        // the time since the start.
        if (m_socket->bytesToWrite() > 256 * 1024)
            return; // let the peer catch up
        // The slice is what is due by now less what has gone out. At 100000 bytes a second, 250 ms
        // after the start, 25000 bytes are due; with 20000 sent the slice is 5000. At least one
        // byte counts as due, so a very low rate still starts.
        qint64 slice =
            m_bytesPerSecond > 0
                ? std::max<qint64>(1, m_bytesPerSecond * m_started.elapsed() / 1000) - m_sent
                : 64 * 1024;
        qint64 limit = m_body.size();
        if (m_stallAfter >= 0)
            limit = std::min(limit, m_stallAfter);
        if (m_breakAfter >= 0)
            limit = std::min(limit, m_breakAfter);
        slice = std::min(slice, limit - m_sent);
        if (slice > 0) {
            m_socket->write(m_body.constData() + m_sent, slice);
            m_sent += slice;
        }
        // An empty body has a limit of 0 and passes here on the first tick, so an answer to HEAD
        // closes its connection as well.
        if (m_sent < limit)
            return;
        m_timer.stop();
        // A stall counts only inside the body: after 400 of 1000 bytes it holds the line, after
        // 1000 of 1000 the transfer closes as usual. A held request keeps its end at -1 until the
        // socket goes away.
        if (m_stallAfter >= 0 && m_sent >= m_stallAfter && m_breakAfter < 0
            && m_stallAfter < m_body.size())
            return; // keep the line open and send nothing more
        // The end is noted when the last slice is handed to the socket, which can be before the
        // peer has read it.
        end();
        if (m_breakAfter >= 0 && m_breakAfter < m_body.size()) {
            // abort() throws away what is still buffered, so the bytes before the break are pushed
            // out first. The head has already promised the full Content-Length, so the client can
            // tell that the body was cut short.
            m_socket->flush();
            if (m_reset) {
                // No lingering: the close sends a reset instead of the end of the stream.
                const struct linger now {
                    1, 0
                };
                ::setsockopt(static_cast<int>(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER,
                             &now, sizeof now);
            }
            m_socket->abort();
            return;
        }
        // Unlike abort(), this closes after the buffered bytes are written.
        m_socket->disconnectFromHost();
    }

    QPointer<QTcpSocket> m_socket;
    QByteArray m_body;
    int m_bytesPerSecond;
    qint64 m_stallAfter;
    qint64 m_breakAfter;
    bool m_reset;
    std::function<void()> m_ended;
    qint64 m_sent = 0;
    QElapsedTimer m_started;
    QTimer m_timer;
};

} // namespace

TestServer::TestServer(QObject *parent) : QObject(parent)
{
    m_clock.start();
    connect(&m_server, &QTcpServer::newConnection, this, &TestServer::onConnection);
    // Port 0 lets the system pick a free one, so servers in tests that run side by side don't
    // collide.
    m_server.listen(QHostAddress::LocalHost, 0);
}

TestServer::~TestServer()
{
    // The connections go first: their transfers note their end in the list of requests.
    m_server.close();
    // The sockets are children of m_server, which is the first member and so destroyed last, after
    // m_requests. Left to it, the transfers' callbacks would write to a list that is gone.
    qDeleteAll(m_server.findChildren<QTcpSocket *>());
}

quint16 TestServer::port() const
{
    return m_server.serverPort();
}

QString TestServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void TestServer::serve(const QString &path, Route route)
{
    // A second call for the same path replaces the route. A transfer already running keeps the
    // body it was given.
    m_routes.insert(path.toUtf8(), std::move(route));
}

void TestServer::serve(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    Route route;
    route.body = body;
    route.contentType = contentType;
    serve(path, std::move(route));
}

void TestServer::fail(const QString &path, int status)
{
    Route route;
    route.status = status;
    route.contentType = "text/html";
    route.body = "<html><body>" + QByteArray::number(status) + "</body></html>";
    serve(path, std::move(route));
}

// Compares the whole path with its query: a request for "/a?x=1" doesn't count for "/a", even when
// the route of "/a" answered it.
int TestServer::count(const QString &path) const
{
    const QByteArray wanted = path.toUtf8();
    return static_cast<int>(std::count_if(m_requests.cbegin(), m_requests.cend(),
                                          [&](const Request &r) { return r.path == wanted; }));
}

QList<QByteArray> TestServer::ranges(const QString &path) const
{
    QList<QByteArray> found;
    const QByteArray wanted = path.toUtf8();
    for (const Request &request : m_requests) {
        if (request.path == wanted && request.headers.contains("range"))
            found.append(request.headers.value("range"));
    }
    return found;
}

QByteArray TestServer::body(const QString &path) const
{
    const auto it = m_routes.constFind(path.toUtf8());
    return it == m_routes.cend() ? QByteArray() : it->body;
}

// Sorts starts and ends by time and keeps a running sum. Requests that ran 0 to 50, 30 to 80 and
// 80 to 90 give sums of 1, 2, 1, 0, 1, 0, so the result is 2. A request without an end counts as
// running from its start onwards.
int TestServer::mostAtOnce(const QString &prefix) const
{
    const QByteArray wanted = prefix.toUtf8();
    QList<std::pair<qint64, int>> changes; // time, +1 for a start, -1 for an end
    for (const Request &request : m_requests) {
        if (!request.path.startsWith(wanted))
            continue;
        changes.append({request.received, 1});
        if (request.ended >= 0)
            changes.append({request.ended, -1});
    }
    std::sort(changes.begin(), changes.end()); // at the same moment an end comes first
    int running = 0;
    int most = 0;
    for (const auto &change : changes) {
        running += change.second;
        most = std::max(most, running);
    }
    return most;
}

QStringList TestServer::serveHls(const QString &prefix, const QString &mediaFile,
                                 double fragmentSeconds, int bytesPerSecond)
{
    if (!m_streams)
        m_streams = std::make_unique<QTemporaryDir>();
    const QString dir = m_streams->filePath(QString::number(m_routes.size()));
    QDir().mkpath(dir);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The streams are copied, not encoded again, so ffmpeg can cut only at key frames and a
    // fragment may run longer than fragmentSeconds. A list size of 0 keeps every fragment in the
    // playlist.
    ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                 {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                  QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-i"),
                  mediaFile, QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
                  QStringLiteral("hls"), QStringLiteral("-hls_time"),
                  QString::number(fragmentSeconds), QStringLiteral("-hls_list_size"),
                  QStringLiteral("0"), QStringLiteral("-hls_segment_filename"),
                  dir + QStringLiteral("/fragment%03d.ts"), dir + QStringLiteral("/stream.m3u8")});
    // This wait doesn't run the event loop, so the server answers nothing until ffmpeg is done.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit
        || ffmpeg.exitCode() != 0)
        return {};
    const auto serveFile = [&](const QString &name, const QByteArray &type) {
        QFile file(dir + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        Route route;
        route.body = file.readAll();
        route.contentType = type;
        route.bytesPerSecond = bytesPerSecond;
        serve(prefix + QLatin1Char('/') + name, std::move(route));
        return true;
    };
    QStringList fragments;
    // The file numbers are padded to three digits, so sorting by name gives the playing order:
    // fragment002 comes before fragment010.
    for (const QString &name :
         QDir(dir).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        if (!serveFile(name, "video/mp2t"))
            return {};
        fragments.append(prefix + QLatin1Char('/') + name);
    }
    if (fragments.isEmpty()
        || !serveFile(QStringLiteral("stream.m3u8"), "application/vnd.apple.mpegurl"))
        return {};
    return fragments;
}

void TestServer::onConnection()
{
    // One newConnection signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The head may arrive in several pieces; the handler shares this buffer between its calls
        // and waits for the empty line that ends the head.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            Request request;
            request.received = m_clock.elapsed();
            // "GET /clip.mp4 HTTP/1.1" gives the method and the path. Missing parts become empty
            // strings, and an empty path finds no route unless a test put one there.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            m_requests.append(request);
            // A connection carries one request, as the "Connection: close" in the answer says, so
            // later bytes are ignored.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            // The index is passed rather than a reference, because the list may move its records
            // as it grows; records are only ever appended, so the index stays right.
            respond(socket, m_requests.size() - 1);
        });
    }
}

void TestServer::respond(QTcpSocket *socket, qsizetype index)
{
    const Request request = m_requests[index];
    QByteArray path = request.path;
    // The exact path is tried first, so a test can give "/clip.mp4?2" a route of its own; without
    // one, "/clip.mp4" answers.
    if (!m_routes.contains(path)) {
        // A query the test didn't name serves the same file.
        const qsizetype query = path.indexOf('?');
        if (query >= 0)
            path.truncate(query);
    }
    const auto it = m_routes.constFind(path);
    Route route;
    if (it == m_routes.cend()) {
        route.status = 404;
        route.contentType = "text/plain";
        route.body = "not found";
    } else {
        route = *it;
    }

    if (route.closeUnanswered) {
        m_requests[index].ended = m_clock.elapsed();
        socket->disconnectFromHost();
        return;
    }
    int status = route.status;
    QByteArray body = route.body;
    QByteArray extraHeaders;
    const qint64 total = body.size();
    qint64 offset = 0; // where the body sent starts within the whole file
    if (status == 200) {
        extraHeaders += "Accept-Ranges: bytes\r\n";
        // Takes one range with a start and an optional end. Other forms, such as "bytes=-500" or a
        // list of ranges, don't match and get the whole body with status 200.
        static const QRegularExpression rangePattern(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
        const auto match = rangePattern.match(QString::fromLatin1(request.headers.value("range")));
        if (match.hasMatch()) {
            const qint64 from = match.captured(1).toLongLong();
            // The end is inclusive and held to the last byte. Of 1000 bytes, "bytes=200-" and
            // "bytes=200-5000" both become 200 to 999, which is 800 bytes.
            const qint64 to = match.captured(2).isEmpty()
                                  ? total - 1
                                  : std::min(total - 1, match.captured(2).toLongLong());
            if (from >= total) {
                status = 416;
                extraHeaders = "Content-Range: bytes */" + QByteArray::number(total) + "\r\n";
                body.clear();
            } else {
                status = 206;
                offset = from;
                body = body.mid(from, to - from + 1);
                extraHeaders += "Content-Range: bytes " + QByteArray::number(from) + '-'
                                + QByteArray::number(to) + '/' + QByteArray::number(total) + "\r\n";
            }
        }
    }
    if (!route.location.isEmpty())
        extraHeaders += "Location: " + route.location + "\r\n";

    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status)
                      + "\r\nContent-Type: " + route.contentType
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n"
                      + extraHeaders + "Connection: close\r\n\r\n";
    socket->write(head);
    // Cleared after the head is built, so that HEAD still tells the length GET would send.
    if (request.method == "HEAD")
        body.clear();
    // Offsets of a stall or a break count from the start of the whole file.
    const qint64 stall =
        route.stallAfter >= 0 ? std::max<qint64>(0, route.stallAfter - offset) : -1;
    const qint64 breakAt =
        route.breakAfter >= 0 ? std::max<qint64>(0, route.breakAfter - offset) : -1;
    // A stall at 500 in an answer that starts at 200 comes after 300 bytes; in one that starts at
    // 600 it comes before the first byte.
    new Transfer(socket, body, route.bytesPerSecond, stall, breakAt, route.resetOnBreak,
                 [this, index] { m_requests[index].ended = m_clock.elapsed(); });
}
