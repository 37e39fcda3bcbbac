/*
 * Tells the desktop's launcher what to draw on the application's icon by broadcasting D-Bus
 * signals, to which no reply is expected. setCount() and setProgress() each turn an optional value
 * into two properties, the value and whether it shows, and send() puts them on the bus.
 */
#include "platform/LauncherBadge.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

void LauncherBadge::send(const QVariantMap &properties)
{
    const QDBusConnection bus = m_bus ? *m_bus : QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return; // no desktop session: there is no launcher to badge
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/nubito"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    signal << QStringLiteral("application://nubito.desktop") << properties;
    bus.send(signal);
}

void LauncherBadge::setCount(std::optional<int> count)
{
    send({
        {QStringLiteral("count"), QVariant::fromValue<qint64>(count.value_or(0))},
        {QStringLiteral("count-visible"), count.has_value()},
    });
}

void LauncherBadge::setProgress(std::optional<double> progress)
{
    // Clamped, so 1.2 goes out as 1.0; no progress goes out as 0.0 and hidden.
    send({
        {QStringLiteral("progress"), std::clamp(progress.value_or(0.0), 0.0, 1.0)},
        {QStringLiteral("progress-visible"), progress.has_value()},
    });
}
