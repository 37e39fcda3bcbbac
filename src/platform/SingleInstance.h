#pragma once

#include "platform/DataLock.h"
#include "platform/InstanceMessage.h"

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
//
// Deciding which of the two a launch is needs no Qt application object, so that a later launch
// hands over fast and without a display; the instance takes what later launches send once its
// application exists (serve()).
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
        listening, // this is the first instance; serve() brings what later ones hand over
        alone,     // this is the instance, but later launches can't reach it; error() says why
        handedOver,
        failed, // neither handed over nor the instance; error() says so in a sentence
    };
    // Hands entries (see InstanceMessage) to a running instance, in as many messages as they
    // need, or else takes the lock and starts listening, replacing a socket left by one that
    // ended without cleaning up. While the lock is held elsewhere and the holder can't take the
    // entries yet (busy, or not listening yet) it tries again for a few seconds. Blocks for at
    // most about twenty seconds. Without mayBecomeInstance (no window can open) it only hands
    // over, and fails when nobody is there; error() then names only what was not passed on.
    Outcome start(const QStringList &entries, const InstanceMessage::Activation &activation = {},
                  bool mayBecomeInstance = true);
    // In the language installed when it is called: start() may run before any translation.
    QString error() const;
    // What start() has not handed over: all entries, unless an instance took some of them
    // before it went away.
    QStringList pending() const { return m_notPassedOn; }

    // The listening socket start() made, to be served by another SingleInstance (the window's):
    // this one keeps the lock and forgets the socket. -1 when there is none.
    int takeListener();
    // Takes what later launches send, from now on: needs the application object. listener: a
    // socket another SingleInstance's start() made; -1 for this one's own.
    void serve(int listener = -1);

    // Requests of nubito's commands (InstanceRequest) go to the handler, which answers through
    // reply at once or later; without one, each is answered with an error.
    using Reply = std::function<void(const QJsonObject &answer)>;
    using RequestHandler = std::function<void(const QJsonObject &request, Reply reply)>;
    void setRequestHandler(RequestHandler handler) { m_requestHandler = std::move(handler); }
    // Takes no more connections, so that another process can become the instance; the lock is
    // held until this object or the process ends.
    void stopListening();

Q_SIGNALS:
    void received(const QStringList &entries, const InstanceMessage::Activation &activation);

private:
    // nobodyListening and busy leave the message untaken, so trying again is safe; the others
    // end the attempt.
    enum class HandOver { done, nobodyListening, busy, failed };
    HandOver handOver(const QByteArray &message);
    Outcome becomeInstance();
    bool listen();
    void onConnection();
    void onRequest(QLocalSocket *peer, const QJsonObject &request);

    // What went wrong, kept as parts so that the sentence is made in the language of the
    // moment it is read.
    enum class Problem {
        none,
        startUnderWay,
        unreachable, // detail: the system's reason, or empty
        busy,
        noAnswer,
        noPlace,
        cantListen, // detail: the system's reason
        cantStart,  // the caller knows why
    };
    void fail(Problem problem, QString detail = {});

    QString m_folder;
    DataLock m_lock;
    Problem m_problem = Problem::none;
    QString m_detail;
    QStringList m_notPassedOn;
    int m_listener = -1;
    bool m_ownsSocketFile = false;
    QLocalServer *m_server = nullptr;
    int m_peers = 0;
    RequestHandler m_requestHandler;
};
