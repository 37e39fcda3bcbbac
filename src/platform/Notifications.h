#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// Desktop notifications over org.freedesktop.Notifications. Every call is asynchronous: a
// desktop without a notification service costs nothing and never makes Nubito wait.
class Notifications : public QObject {
    Q_OBJECT
public:
    // The session bus unless a test hands its own.
    explicit Notifications(QObject *parent = nullptr);
    explicit Notifications(const QDBusConnection &bus, QObject *parent = nullptr);

    // Shows one notification whose default action (a click on it) emits activated().
    void show(const QString &summary, const QString &body);

Q_SIGNALS:
    void activated();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    void listen();

    std::optional<QDBusConnection> m_bus; // connected on first use
    bool m_listening = false;
    QSet<uint> m_shown; // ids the service gave our notifications that are still open
};
