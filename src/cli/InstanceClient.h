#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <chrono>
#include <optional>

// The commands' side of the instance socket: one request, one answer, blocking, and bounded
// in size and time.
class InstanceClient {
    Q_DECLARE_TR_FUNCTIONS(InstanceClient)
public:
    // The socket of this user's running Nubito, whichever launch made it.
    static QString socketPath();

    struct Answer {
        enum class Status {
            answered,
            nobodyListening, // no Nubito runs (or none that listens yet)
            failed,          // error says why
        };
        Status status = Status::failed;
        QJsonObject object;
        QString error;
    };
    static Answer ask(const QString &socketPath, const QJsonObject &request,
                      std::chrono::milliseconds timeLimit = std::chrono::seconds(90));

    // Asks a headless queue that runs to give way to a window launch: it answers, then pauses
    // what runs, saves and ends, letting go of the list's lock. The entries the window is to resume
    // once it is the instance; none when no headless queue gave way (none runs, or the one that
    // runs has a window).
    static std::optional<QList<QUuid>> takeOver(const QString &socketPath);
};
