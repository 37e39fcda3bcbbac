#pragma once

#include "platform/Ports.h"

// The launcher entry signal read by KDE Plasma's task manager and GNOME's dock extensions.
class LauncherBadge final : public BadgePort {
public:
    void setCount(std::optional<int> count) override;
};
