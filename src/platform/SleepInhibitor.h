#pragma once

#include "platform/Ports.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

// Keeps the computer awake over D-Bus, through the first of three ways that answers: the XDG
// desktop portal's Inhibit (suspend and idle), logind's sleep and idle lock on the system bus,
// and the session's screen saver. Every call is asynchronous: a desktop where none answers, or
// one hangs, costs nothing and never makes Nubito wait.
class SleepInhibitor final : public QObject, public AwakePort {
    Q_OBJECT
public:
    enum class Way { none, portal, logind, screenSaver };

    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    // The user's session bus and the system bus, each reached only when first needed.
    explicit SleepInhibitor(QObject *parent = nullptr);
    // The buses where the services listen, and how long one may take to answer; for tests.
    SleepInhibitor(const QDBusConnection &session, const QDBusConnection &system,
                   std::chrono::milliseconds timeout, QObject *parent = nullptr);
    // Lets go of whatever is held.
    ~SleepInhibitor() override;

    void hold(const QString &reason) override;
    void release() override;

    // The way that holds the computer awake now; none while nothing is held.
    Way holding() const { return m_held.way; }

Q_SIGNALS:
    // A way was asked and has answered, or failed to.
    void settled();

private:
    struct Held {
        Way way = Way::none;
        QString reason;
        QDBusObjectPath request;    // the portal's handle
        QDBusUnixFileDescriptor fd; // logind's lock, let go by closing it
        uint cookie = 0;            // the screen saver's
    };

    void reconcile();
    void take(Way way, const QString &reason);
    void taken(Way way, const QString &reason, QDBusPendingCallWatcher &answer);
    void letGo(Held &held);
    QDBusConnection bus(Way way);
    static std::optional<Way> next(Way way);

    std::optional<QDBusConnection> m_session;
    std::optional<QDBusConnection> m_system;
    std::chrono::milliseconds m_timeout;

    std::optional<QString> m_wanted; // the reason to hold for, none when nothing runs
    Held m_held;
    bool m_asking = false;     // a way is being asked; its answer reconciles
    Way m_first = Way::portal; // the way that answered last, tried first
    QString m_unavailableFor;  // the reason no way could hold, not asked for again
    uint m_tokens = 0;         // for the portal's handle tokens
};
