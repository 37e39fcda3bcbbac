#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class Preferences;
class QNetworkReply;

// How long a download may take. A time-out that restarts at every byte is no bound: a server
// that sends one byte a second keeps it alive forever. So each transfer has a total time that
// grows with the size it announces, and must also make a least progress in every minute.
struct TransferLimits {
    // Time every transfer has, whatever its size: connecting, redirects, a slow start.
    std::chrono::milliseconds base{60000};
    // The size's share of the total is counted at this many bytes a second.
    qint64 minimumRate = 16 * 1024;
    // The stretch over which progress is measured, and how much must arrive in each.
    std::chrono::milliseconds window{60000};
    qint64 floor = 4 * 1024;

    // The defaults, each replaceable by a preference that Nubito itself never writes.
    static TransferLimits from(const Preferences &preferences);
    // The whole time a transfer of size bytes may take.
    std::chrono::milliseconds totalFor(qint64 size) const;
};

// Keeps one reply within its limits and aborts it when it breaks them. The reply then ends
// as aborted, and reason() says why. Without an announced size the transfer is timed as if it
// were as large as it may grow.
class TransferWatch : public QObject {
    Q_OBJECT
public:
    enum class Reason { none, tooSlow, tooLong, stopped };

    TransferWatch(QNetworkReply *reply, TransferLimits limits, qint64 sizeLimit,
                  QObject *parent = nullptr);

    Reason reason() const { return m_reason; }
    bool cutShort() const { return m_reason != Reason::none; }
    // Ends the transfer now, as a person asking to start again does.
    void stop();

private:
    void onMetaData();
    void onProgress(qint64 received);
    void onWindow();
    void cut(Reason reason);

    QPointer<QNetworkReply> m_reply;
    TransferLimits m_limits;
    QElapsedTimer m_clock;
    QTimer m_deadline;
    QTimer m_windowTimer;
    qint64 m_sizeLimit;
    qint64 m_announced = -1;
    qint64 m_received = 0;
    qint64 m_receivedAtWindow = 0;
    Reason m_reason = Reason::none;
};
