/*
 * Sends desktop notifications over D-Bus and turns a click on one into activated(). show()
 * subscribes to the service's signals, sends without waiting and remembers the id from the reply;
 * the slots act on remembered ids, since the signals may concern other programs' notifications. An
 * activation token waits in m_tokens until the click that uses it. showNow() blocks instead,
 * offers no action and keeps no id.
 */
#include "platform/Notifications.h"

#include "platform/InstanceMessage.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
constexpr int callTimeout = 5000;

} // namespace

Notifications::Notifications(QObject *parent) : QObject(parent)
{
}

Notifications::Notifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
}

void Notifications::listen()
{
    // Needs m_bus to be set, which show() sees to before it calls this.
    if (m_listening)
        return;
    m_listening = true;
    m_bus->connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString)));
    m_bus->connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                   SLOT(onActivationToken(uint, QString)));
    m_bus->connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                   SLOT(onClosed(uint, uint)));
}

QDBusMessage Notifications::notifyCall(const QString &summary, const QString &body,
                                       bool withShow) const
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Some services read the body as markup; a status with "<" or "&" must read as written.
    const QString plain = body.toHtmlEscaped();
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("nubito")},
        {QStringLiteral("category"), QStringLiteral("transfer.complete")},
    };
    // The list holds pairs of a key and a label. onActionInvoked() compares the key "default";
    // without show the list stays empty and nothing can be invoked.
    QStringList actions;
    if (withShow) {
        //: Notification action: brings Nubito's window to the front
        const QString show = tr("Show");
        actions = QStringList{QStringLiteral("default"), show};
    }
    // The order and the integer types form the signature of Notify. The 0 asks for a new
    // notification instead of replacing one, and -1 leaves the display time to the service.
    call << QStringLiteral("Nubito") << uint(0) << QStringLiteral("nubito") << summary << plain
         << actions << hints << qint32(-1);
    return call;
}

void Notifications::show(const QString &summary, const QString &body)
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return; // no desktop session: nobody to tell
    listen();
    // As a child of this object, the watcher goes with it, so a late reply can't reach a destroyed
    // object.
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus->asyncCall(notifyCall(summary, body, true), callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                // An error reply, as when no service runs, adds no id and is otherwise dropped.
                if (reply.isValid())
                    m_shown.insert(reply.value());
                finished->deleteLater();
            });
}

bool Notifications::showNow(const QString &summary, const QString &body)
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return false;
    constexpr int shortTimeout = 2000; // the launch ends after it either way
    // An error or a timeout comes back as an error message, not a reply, and so gives false.
    const QDBusMessage reply =
        m_bus->call(notifyCall(summary, body, false), QDBus::Block, shortTimeout);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void Notifications::onActionInvoked(uint id, const QString &action)
{
    // take() removes the token, so it is handed out once, and gives an empty string when none
    // came.
    if (m_shown.contains(id) && action == QLatin1String("default"))
        Q_EMIT activated(m_tokens.take(id));
}

void Notifications::onActivationToken(uint id, const QString &token)
{
    // Bounded like every text from outside.
    if (m_shown.contains(id) && InstanceMessage::isToken(token))
        m_tokens.insert(id, token);
}

void Notifications::onClosed(uint id, uint)
{
    // Closing forgets the id and any token that no click used, so neither container grows with old
    // notifications.
    m_shown.remove(id);
    m_tokens.remove(id);
}

// Its own moc output, so that a program that uses this class links it without every other one.
#include "moc_Notifications.cpp"
