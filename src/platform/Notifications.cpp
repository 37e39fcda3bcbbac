#include "platform/Notifications.h"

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
    if (m_listening)
        return;
    m_listening = true;
    m_bus->connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString)));
    m_bus->connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                   SLOT(onClosed(uint, uint)));
}

void Notifications::show(const QString &summary, const QString &body)
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    if (!m_bus->isConnected())
        return; // no desktop session: nobody to tell
    listen();
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Some services read the body as markup; a status with "<" or "&" must read as written.
    const QString plain = body.toHtmlEscaped();
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), QStringLiteral("nubito")},
        {QStringLiteral("category"), QStringLiteral("transfer.complete")},
    };
    //: Notification action: brings Nubito's window to the front
    const QString show = tr("Show");
    call << QStringLiteral("Nubito") << uint(0) << QStringLiteral("nubito") << summary << plain
         << QStringList{QStringLiteral("default"), show} << hints << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, callTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isValid())
                    m_shown.insert(reply.value());
                finished->deleteLater();
            });
}

void Notifications::onActionInvoked(uint id, const QString &action)
{
    if (m_shown.contains(id) && action == QLatin1String("default"))
        Q_EMIT activated();
}

void Notifications::onClosed(uint id, uint)
{
    m_shown.remove(id);
}
