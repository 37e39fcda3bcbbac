#pragma once

#include "platform/DataLock.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// One running Nubito per user. The first launch takes the lock of the data folder and listens on
// a local socket in a folder only its user can reach; a later launch hands its links and files
// to it and ends. Whatever happens to the socket, only the holder of the lock writes the list.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A folder that belongs to this user alone, or why there is none.
    struct Place {
        QString folder;
        QString error; // a sentence; empty when folder is usable
    };
    // $XDG_RUNTIME_DIR/nubito, else (unset, or either folder not the user's own) the folder
    // "run" in the data folder. Made when missing; never used when another user could reach it.
    static Place place(const QString &dataFolder);
    // Empty when the folder is a real folder owned by this user that grants nothing to group
    // or others; otherwise why it can't be used.
    static QString checkFolder(const QString &path);

    // folder: where the socket is, empty when there is no safe place for one; dataFolder: the
    // folder whose lock makes this process the instance.
    SingleInstance(QString folder, QString dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    QString socketPath() const;

    enum class Outcome {
        listening, // this is the first instance; received() brings what later ones hand over
        alone,     // this is the instance, but later launches can't reach it; error() says why
        handedOver,
        failed, // neither handed over nor the instance; error() says so in a sentence
    };
    // Hands entries (see InstanceMessage) to a running instance, or else takes the lock and
    // starts listening, replacing a socket left by one that ended without cleaning up. While the
    // lock is held elsewhere and the holder can't take the entries yet (busy, or not listening yet)
    // it tries again for a few seconds. Blocks for at most about twenty seconds.
    Outcome start(const QStringList &entries);
    QString error() const { return m_error; }

    // Requests of nubito's commands (InstanceRequest) go to the handler, which answers through
    // reply at once or later; without one, each is answered with an error.
    using Reply = std::function<void(const QJsonObject &answer)>;
    using RequestHandler = std::function<void(const QJsonObject &request, Reply reply)>;
    void setRequestHandler(RequestHandler handler) { m_requestHandler = std::move(handler); }
    // Takes no more connections, so that another process can become the instance; the lock is
    // held until this object or the process ends.
    void stopListening();

Q_SIGNALS:
    void received(const QStringList &entries);

private:
    // nobodyListening and busy leave the entries untaken, so trying again is safe; the others
    // end the attempt.
    enum class HandOver { done, nobodyListening, busy, failed };
    HandOver handOver(const QStringList &entries, QString &why);
    Outcome becomeInstance();
    bool listen();
    void onConnection();
    void onRequest(QLocalSocket *peer, const QJsonObject &request);

    QString m_folder;
    DataLock m_lock;
    QString m_error;
    QLocalServer *m_server = nullptr;
    int m_peers = 0;
    RequestHandler m_requestHandler;
};
