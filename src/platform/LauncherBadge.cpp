#include "platform/LauncherBadge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

void LauncherBadge::setCount(std::optional<int> count)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return; // no desktop session: there is no launcher to badge
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/nubito"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    const QVariantMap properties{
        {QStringLiteral("count"), QVariant::fromValue<qint64>(count.value_or(0))},
        {QStringLiteral("count-visible"), count.has_value()},
    };
    signal << QStringLiteral("application://nubito.desktop") << properties;
    bus.send(signal);
}
