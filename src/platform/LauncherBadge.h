#pragma once

#include "platform/Ports.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <optional>

// The launcher entry signal read by KDE Plasma's task manager and GNOME's dock extensions.
class LauncherBadge final : public BadgePort {
public:
    // The session bus unless a test hands its own.
    LauncherBadge() = default;
    explicit LauncherBadge(const QDBusConnection &bus) : m_bus(bus) {}

    void setCount(std::optional<int> count) override;
    // A progress bar on the launcher icon (0 to 1), or none.
    void setProgress(std::optional<double> progress);

private:
    void send(const QVariantMap &properties);

    std::optional<QDBusConnection> m_bus;
};
