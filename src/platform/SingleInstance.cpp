#include "platform/SingleInstance.h"

#include "platform/InstanceMessage.h"
#include "platform/InstanceRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <optional>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int answerTimeout = 10000; // the running instance may be busy for a moment
constexpr int peerTimeout = 3000;    // a peer that says nothing is dropped after this
// A request's answer may take a probe of a file, or runs that have to end first.
constexpr int requestTimeout = 60000;
constexpr qsizetype readLimit =
    std::max(InstanceMessage::maxSize,
             InstanceRequest::maxRequestSize + qsizetype(sizeof InstanceRequest::header));
constexpr int maxPeers = 16;
// How long a launch keeps trying while the instance is busy or not yet listening.
constexpr qint64 retryTime = 8000;
constexpr unsigned long retryPause = 150;
constexpr int listenBacklog = 64;

// The links and files a launch could not hand over, named so that none is lost unseen.
QString notPassedOn(const QStringList &entries)
{
    if (entries.isEmpty())
        return {};
    QStringList names;
    for (const QString &entry : entries) {
        const QUrl url(entry);
        names.append(url.isLocalFile() ? url.toLocalFile() : entry);
    }
    return QCoreApplication::translate("SingleInstance", " These were not passed on: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

bool peerIsThisUser(const QLocalSocket &peer)
{
    // The kernel supplies these credentials, not the peer's message. If they can't be read, the
    // peer counts as another user.
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                   &size)
        != 0)
        return false;
    return credentials.uid == geteuid();
}

QString makeOwnFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // A folder that already exists is no error here, but its owner and mode are unknown, so
    // checkFolder() judges it like a new one.
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QCoreApplication::translate("SingleInstance", "Nubito can't make the folder %1.")
            .arg(path);
    return SingleInstance::checkFolder(path);
}

} // namespace

QString SingleInstance::checkFolder(const QString &path)
{
    struct stat info {};
    // lstat() does not follow a symbolic link, so a link to a folder fails the next test instead
    // of passing for its target.
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QCoreApplication::translate("SingleInstance", "The folder %1 doesn't exist.")
            .arg(path);
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SingleInstance", "%1 is not a folder.").arg(path);
    if (info.st_uid != geteuid())
        return QCoreApplication::translate("SingleInstance",
                                           "The folder %1 belongs to another user.")
            .arg(path);
    // Any permission bit for group or others is refused: mode 0700 passes, 0750 does not.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QCoreApplication::translate("SingleInstance",
                                           "The folder %1 is open to other users.")
            .arg(path);
    return {};
}

SingleInstance::Place SingleInstance::place(const QString &dataFolder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is only a preference: when it is unset, relative or fails a check, the
    // data folder is used and no error is reported for it.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && checkFolder(runtime).isEmpty()) {
        const QString folder = QDir(runtime).filePath(QStringLiteral("nubito"));
        if (makeOwnFolder(folder).isEmpty())
            return {folder, {}};
    }
    // Never a name in the shared temporary folder: anyone can make it first there.
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("run"));
    const QString error = makeOwnFolder(folder);
    // Exactly one of the two is filled: the folder, or the reason there is none.
    return {error.isEmpty() ? folder : QString(), error};
}

namespace {

// A descriptor closed however the scope is left.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

// Waits until fd is ready for events, at most until the clock has run for timeout.
bool waitFor(int fd, short events, const QElapsedTimer &clock, int timeout)
{
    for (;;) {
        const qint64 left = timeout - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd watched{fd, events, 0};
        const int ready = poll(&watched, 1, int(left));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

SingleInstance::SingleInstance(QString folder, QString dataFolder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_lock(std::move(dataFolder))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket file
    if (m_listener >= 0)
        close(m_listener);
    if (m_ownsSocketFile)
        unlink(QFile::encodeName(socketPath()).constData());
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("instance"));
}

void SingleInstance::fail(Problem problem, QString detail)
{
    m_problem = problem;
    m_detail = std::move(detail);
}

SingleInstance::Outcome SingleInstance::start(const QStringList &entries,
                                              const InstanceMessage::Activation &activation,
                                              bool mayBecomeInstance)
{
    const QList<QByteArray> messages = InstanceMessage::encodeAll(entries, activation);
    m_notPassedOn = entries;
    if (messages.isEmpty()) {
        fail(Problem::noAnswer);
        return Outcome::failed;
    }
    qsizetype sent = 0;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Two launches at once must not both decide to listen. A lock the system drops with
        // its process: nothing stale is left, and taking it writes nothing to the disk.
        std::optional<DataLock> starting;
        if (!m_folder.isEmpty()) {
            starting.emplace(m_folder, QStringLiteral("starting.lock"));
            if (starting->lock(answerTimeout) != DataLock::Result::taken) {
                fail(Problem::startUnderWay);
                return Outcome::failed;
            }
            HandOver result = HandOver::done;
            while (sent < messages.size()
                   && (result = handOver(messages[sent])) == HandOver::done) {
                // What the instance has taken is passed on, whatever happens to the rest.
                m_notPassedOn.remove(0, InstanceMessage::decode(messages[sent++]).entries.size());
            }
            if (sent == messages.size())
                return Outcome::handedOver;
            if (result == HandOver::failed)
                return Outcome::failed;
        }
        switch (m_lock.tryLock()) {
        case DataLock::Result::taken:
        case DataLock::Result::unavailable: // nothing can write the list there either
            if (!mayBecomeInstance) {
                fail(Problem::cantStart);
                return Outcome::failed;
            }
            return becomeInstance();
        case DataLock::Result::held: break;
        }
        if (m_problem == Problem::none)
            fail(Problem::unreachable);
        if (clock.elapsed() >= retryTime)
            break;
        starting.reset();
        QThread::msleep(retryPause);
    }
    return Outcome::failed;
}

QString SingleInstance::error() const
{
    QString sentence;
    switch (m_problem) {
    case Problem::none: return {};
    case Problem::noPlace:
        return QCoreApplication::translate("SingleInstance",
                                           "Later launches of Nubito can't reach this one.");
    case Problem::cantListen:
        return QCoreApplication::translate("SingleInstance",
                                           "Nubito can't listen for later launches: %1.")
            .arg(m_detail);
    case Problem::startUnderWay:
        sentence = QCoreApplication::translate("SingleInstance",
                                               "Another start of Nubito is still under way.");
        break;
    case Problem::noAnswer:
        sentence = QCoreApplication::translate("SingleInstance",
                                               "Nubito is already running but didn't answer.");
        break;
    case Problem::cantStart: break;
    case Problem::unreachable:
    case Problem::busy:
        if (m_problem == Problem::busy)
            sentence = QCoreApplication::translate(
                "SingleInstance", "Nubito is already running but was too busy to answer.");
        else if (m_detail.isEmpty())
            sentence = QCoreApplication::translate(
                "SingleInstance", "Nubito is already running but can't be reached.");
        else
            sentence = QCoreApplication::translate(
                           "SingleInstance", "Nubito is already running but can't be reached: %1.")
                           .arg(m_detail);
        // It tried for a while and gave up; the list is as it was.
        sentence += QCoreApplication::translate("SingleInstance", " This launch changes nothing.");
        break;
    }
    return sentence + notPassedOn(m_notPassedOn);
}

SingleInstance::Outcome SingleInstance::becomeInstance()
{
    if (m_folder.isEmpty()) {
        fail(Problem::noPlace);
        return Outcome::alone;
    }
    return listen() ? Outcome::listening : Outcome::alone;
}

SingleInstance::HandOver SingleInstance::handOver(const QByteArray &message)
{
    const auto address = addressOf(socketPath());
    if (!address) {
        fail(Problem::unreachable, systemReason(ENAMETOOLONG));
        return HandOver::nobodyListening;
    }
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0) {
        fail(Problem::unreachable, systemReason(errno));
        return HandOver::nobodyListening;
    }
    QElapsedTimer clock;
    clock.start();
    if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address)
        != 0) {
        const int error = errno;
        if (error == EAGAIN) { // its queue of connections is full
            fail(Problem::busy);
            return HandOver::busy;
        }
        if (error != ENOENT && error != ECONNREFUSED)
            fail(Problem::unreachable, systemReason(error));
        return HandOver::nobodyListening;
    }
    for (qsizetype written = 0; written < message.size();) {
        const ssize_t count = send(socket.get(), message.constData() + written,
                                   size_t(message.size() - written), MSG_NOSIGNAL);
        if (count > 0) {
            written += count;
        } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(socket.get(), POLLOUT, clock, answerTimeout)) {
                fail(Problem::noAnswer);
                return HandOver::failed;
            }
        } else {
            // Closed before it read the whole message: it took nothing.
            fail(Problem::busy);
            return HandOver::busy;
        }
    }
    // Every answer is one short line.
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= 16) {
        char buffer[32];
        const ssize_t count = recv(socket.get(), buffer, sizeof buffer, 0);
        if (count > 0) {
            answer.append(buffer, count);
        } else if (count == 0) {
            break;
        } else if (errno != EAGAIN && errno != EINTR) {
            break;
        } else if (!waitFor(socket.get(), POLLIN, clock, answerTimeout)) {
            fail(Problem::noAnswer);
            return HandOver::failed;
        }
    }
    if (answer == QByteArrayView(InstanceMessage::acknowledgement))
        return HandOver::done;
    // Turned away before it read anything: nothing was taken, so trying again is safe.
    if (answer == QByteArrayView(InstanceMessage::busy) || answer.isEmpty()) {
        fail(Problem::busy);
        return HandOver::busy;
    }
    fail(Problem::noAnswer);
    return HandOver::failed;
}

bool SingleInstance::listen()
{
    const auto address = addressOf(socketPath());
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!address || socket.get() < 0) {
        fail(Problem::cantListen, systemReason(address ? errno : ENAMETOOLONG));
        return false;
    }
    // Nobody answered on the socket: it was left by a run that ended without closing it.
    const QByteArray path = QFile::encodeName(socketPath());
    unlink(path.constData());
    if (bind(socket.get(), reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0
        || ::listen(socket.get(), listenBacklog) != 0) {
        fail(Problem::cantListen, systemReason(errno));
        return false;
    }
    m_ownsSocketFile = true;
    // The folder is the user's alone already; the socket says so too.
    chmod(path.constData(), S_IRUSR | S_IWUSR);
    m_listener = socket.release();
    return true;
}

int SingleInstance::takeListener()
{
    m_ownsSocketFile = false; // whoever serves it removes it
    return std::exchange(m_listener, -1);
}

void SingleInstance::serve(int listener)
{
    if (listener < 0)
        listener = std::exchange(m_listener, -1);
    if (listener < 0 || m_server)
        return;
    m_server = new QLocalServer(this);
    if (!m_server->listen(qintptr(listener))) {
        close(listener);
        return;
    }
    m_ownsSocketFile = true;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
}

void SingleInstance::onConnection()
{
    while (QLocalSocket *peer = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(*peer)) {
            peer->abort();
            peer->deleteLater();
            continue;
        }
        if (m_peers >= maxPeers) {
            // Said before anything is read, so the launch knows it may try again.
            peer->write(InstanceMessage::busy);
            peer->disconnectFromServer();
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QTimer::singleShot(peerTimeout, peer, [peer] {
                peer->abort();
                peer->deleteLater();
            });
            continue;
        }
        ++m_peers;
        connect(peer, &QObject::destroyed, this, [this] { --m_peers; });
        const auto drop = [peer] {
            peer->abort();
            peer->deleteLater();
        };
        auto buffer = std::make_shared<QByteArray>();
        auto *timeout = new QTimer(peer);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, peer, drop);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer, buffer, drop, timeout] {
            *buffer += peer->read(readLimit + 1 - buffer->size());
            // Both kinds begin alike: a request is told from a hand-over at its first byte
            // that differs.
            if (InstanceRequest::begins(*buffer)) {
                const auto request = InstanceRequest::decode(*buffer);
                switch (request.status) {
                case InstanceRequest::Reading::Status::incomplete: return;
                case InstanceRequest::Reading::Status::invalid: drop(); return;
                case InstanceRequest::Reading::Status::complete:
                    buffer->clear();
                    timeout->start(requestTimeout);
                    onRequest(peer, request.object);
                    return;
                }
            }
            const auto reading = InstanceMessage::decode(*buffer);
            switch (reading.status) {
            case InstanceMessage::Reading::Status::incomplete: return;
            case InstanceMessage::Reading::Status::invalid: drop(); return;
            case InstanceMessage::Reading::Status::complete:
                buffer->clear();
                // Answered before the entries are taken, so the launch ends at once.
                peer->write(InstanceMessage::acknowledgement);
                peer->flush();
                peer->disconnectFromServer();
                Q_EMIT received(reading.entries, reading.activation);
                return;
            }
        });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        timeout->start(peerTimeout);
    }
}

void SingleInstance::onRequest(QLocalSocket *peer, const QJsonObject &request)
{
    // The peer may be gone (it gave up, or timed out) before a late answer comes.
    Reply reply = [peer = QPointer<QLocalSocket>(peer)](const QJsonObject &answer) {
        if (!peer)
            return;
        peer->write(InstanceRequest::encodeAnswer(answer));
        peer->flush(); // the instance may end right after a last answer
        peer->disconnectFromServer();
    };
    if (!m_requestHandler) {
        reply({{QStringLiteral("error"),
                QCoreApplication::translate("SingleInstance",
                                            "This Nubito can't answer commands.")}});
        return;
    }
    m_requestHandler(request, std::move(reply));
}

void SingleInstance::stopListening()
{
    if (m_server)
        m_server->close();
    if (std::exchange(m_ownsSocketFile, false))
        unlink(QFile::encodeName(socketPath()).constData());
}

// Its own moc output, so that a program that uses this class links it without every other one.
#include "moc_SingleInstance.cpp"
