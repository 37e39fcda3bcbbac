#pragma once

#include <QDBusConnection>
#include <QHash>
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
    // Shows one without actions and waits, briefly, until the service has it: for a launch
    // that ends right after. False when no service took it.
    bool showNow(const QString &summary, const QString &body);

Q_SIGNALS:
    // token: the xdg-activation token the service gave with the click, or empty, so that the
    // window may take the focus.
    void activated(const QString &token);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &action);
    void onActivationToken(uint id, const QString &token);
    void onClosed(uint id, uint reason);

private:
    void listen();
    QDBusMessage notifyCall(const QString &summary, const QString &body, bool withShow) const;

    std::optional<QDBusConnection> m_bus; // connected on first use
    bool m_listening = false;
    QSet<uint> m_shown;            // ids the service gave our notifications that are still open
    QHash<uint, QString> m_tokens; // sent just before the action they go with
};
