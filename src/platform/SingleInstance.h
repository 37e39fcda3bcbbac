#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;
class QLocalSocket;

// One running Nubito per user. The first launch listens on a local socket in a folder only its
// user can reach; a later launch hands its links and files to it and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // A folder that belongs to this user alone, or why there is none.
    struct Place {
        QString folder;
        QString error; // a sentence; empty when folder is usable
    };
    // $XDG_RUNTIME_DIR/nubito, else (unset or not the user's own) a folder of the user's own in
    // the temporary folder. Made when missing; never used when another user could reach it.
    static Place place();
    // Empty when the folder is a real folder owned by this user that grants nothing to group
    // or others; otherwise why it can't be used.
    static QString checkFolder(const QString &path);

    explicit SingleInstance(QString folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    QString socketPath() const;

    enum class Outcome {
        listening, // this is the first instance; received() brings what later ones hand over
        handedOver,
        failed,
    };
    // Hands entries (see InstanceMessage) to a running instance, or else starts listening,
    // replacing a socket left by one that ended without cleaning up. Blocks for at most a few
    // seconds.
    Outcome start(const QStringList &entries);
    QString error() const { return m_error; }

Q_SIGNALS:
    void received(const QStringList &entries);

private:
    enum class HandOver { done, nobodyListening, failed };
    HandOver handOver(const QStringList &entries);
    bool listen();
    void onConnection();

    QString m_folder;
    QString m_error;
    QLocalServer *m_server = nullptr;
    int m_peers = 0;
};
