#include "platform/SingleInstance.h"

#include "platform/InstanceMessage.h"
#include "platform/InstanceRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <optional>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int connectTimeout = 2000;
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
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QCoreApplication::translate("SingleInstance", "Nubito can't make the folder %1.")
            .arg(path);
    return SingleInstance::checkFolder(path);
}

} // namespace

QString SingleInstance::checkFolder(const QString &path)
{
    struct stat info {};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QCoreApplication::translate("SingleInstance", "The folder %1 doesn't exist.")
            .arg(path);
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SingleInstance", "%1 is not a folder.").arg(path);
    if (info.st_uid != geteuid())
        return QCoreApplication::translate("SingleInstance",
                                           "The folder %1 belongs to another user.")
            .arg(path);
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QCoreApplication::translate("SingleInstance",
                                           "The folder %1 is open to other users.")
            .arg(path);
    return {};
}

SingleInstance::Place SingleInstance::place(const QString &dataFolder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && checkFolder(runtime).isEmpty()) {
        const QString folder = QDir(runtime).filePath(QStringLiteral("nubito"));
        if (makeOwnFolder(folder).isEmpty())
            return {folder, {}};
    }
    // Never a name in the shared temporary folder: anyone can make it first there.
    const QString folder = QDir(dataFolder).filePath(QStringLiteral("run"));
    const QString error = makeOwnFolder(folder);
    return {error.isEmpty() ? folder : QString(), error};
}

SingleInstance::SingleInstance(QString folder, QString dataFolder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_lock(std::move(dataFolder))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket file
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(QStringLiteral("instance"));
}

SingleInstance::Outcome SingleInstance::start(const QStringList &entries)
{
    QElapsedTimer clock;
    clock.start();
    QString why;
    for (;;) {
        // Two launches at once must not both decide to listen.
        std::optional<QLockFile> starting;
        if (!m_folder.isEmpty()) {
            starting.emplace(QDir(m_folder).filePath(QStringLiteral("instance.lock")));
            starting->setStaleLockTime(15000);
            if (!starting->tryLock(answerTimeout)) {
                m_error = QCoreApplication::translate("SingleInstance",
                                                      "Another start of Nubito is still under way.")
                          + notPassedOn(entries);
                return Outcome::failed;
            }
            switch (handOver(entries, why)) {
            case HandOver::done: return Outcome::handedOver;
            case HandOver::failed: m_error += notPassedOn(entries); return Outcome::failed;
            case HandOver::nobodyListening:
            case HandOver::busy: break;
            }
        }
        switch (m_lock.tryLock()) {
        case DataLock::Result::taken:
        case DataLock::Result::unavailable: // nothing can write the list there either
            return becomeInstance();
        case DataLock::Result::held: break;
        }
        if (why.isEmpty())
            why = QCoreApplication::translate("SingleInstance",
                                              "Nubito is already running but can't be reached.");
        if (clock.elapsed() >= retryTime)
            break;
        starting.reset();
        QThread::msleep(retryPause);
    }
    m_error = why + QCoreApplication::translate("SingleInstance", " This launch changes nothing.")
              + notPassedOn(entries);
    return Outcome::failed;
}

SingleInstance::Outcome SingleInstance::becomeInstance()
{
    if (m_folder.isEmpty()) {
        m_error = QCoreApplication::translate("SingleInstance",
                                              "Later launches of Nubito can't reach this one.");
        return Outcome::alone;
    }
    return listen() ? Outcome::listening : Outcome::alone;
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList &entries, QString &why)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(connectTimeout)) {
        const auto error = socket.error();
        if (error != QLocalSocket::ServerNotFoundError
            && error != QLocalSocket::ConnectionRefusedError)
            why = QCoreApplication::translate("SingleInstance",
                                              "Nubito is already running but can't be reached: %1.")
                      .arg(socket.errorString());
        return HandOver::nobodyListening;
    }
    const QByteArray message = InstanceMessage::encode(entries);
    if (message.isEmpty()) {
        m_error =
            QCoreApplication::translate("SingleInstance", "Too many files were given at once.");
        return HandOver::failed;
    }
    socket.write(message);
    QByteArray answer;
    const QByteArrayView expected(InstanceMessage::acknowledgement);
    // Every answer is one line.
    while (!answer.contains('\n') && answer.size() <= 16 && socket.waitForReadyRead(answerTimeout))
        answer += socket.readAll();
    if (answer == expected)
        return HandOver::done;
    // Turned away before it read anything: nothing was taken, so trying again is safe.
    if (answer == QByteArrayView(InstanceMessage::busy)
        || (answer.isEmpty() && socket.state() == QLocalSocket::UnconnectedState)) {
        why = QCoreApplication::translate("SingleInstance",
                                          "Nubito is already running but was too busy to answer.");
        return HandOver::busy;
    }
    m_error = QCoreApplication::translate("SingleInstance",
                                          "Nubito is already running but didn't answer.");
    return HandOver::failed;
}

bool SingleInstance::listen()
{
    auto server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on the socket: it was left by a run that ended without closing it.
    QLocalServer::removeServer(socketPath());
    if (!server->listen(socketPath())) {
        m_error = QCoreApplication::translate("SingleInstance",
                                              "Nubito can't listen for later launches: %1.")
                      .arg(server->errorString());
        delete server;
        return false;
    }
    // The folder is the user's alone already; the socket says so too.
    QFile::setPermissions(socketPath(), QFile::ReadOwner | QFile::WriteOwner);
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onConnection);
    return true;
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
                peer->write(InstanceMessage::acknowledgement);
                peer->disconnectFromServer();
                Q_EMIT received(reading.entries);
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
}
