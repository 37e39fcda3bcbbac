#pragma once

#include "platform/Ports.h"

#include <optional>

// The launcher entry signal read by KDE Plasma's task manager and GNOME's dock extensions.
class LauncherBadge final : public BadgePort {
public:
    void setCount(std::optional<int> count) override;
    // A progress bar on the launcher icon (0 to 1), or none.
    void setProgress(std::optional<double> progress);
};
