#include "platform/LauncherBadge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

namespace {

void sendUpdate(const QVariantMap &properties)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return; // no desktop session: there is no launcher to badge
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/canonical/unity/launcherentry/nubito"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    signal << QStringLiteral("application://nubito.desktop") << properties;
    bus.send(signal);
}

} // namespace

void LauncherBadge::setCount(std::optional<int> count)
{
    sendUpdate({
        {QStringLiteral("count"), QVariant::fromValue<qint64>(count.value_or(0))},
        {QStringLiteral("count-visible"), count.has_value()},
    });
}

void LauncherBadge::setProgress(std::optional<double> progress)
{
    sendUpdate({
        {QStringLiteral("progress"), std::clamp(progress.value_or(0.0), 0.0, 1.0)},
        {QStringLiteral("progress-visible"), progress.has_value()},
    });
}
