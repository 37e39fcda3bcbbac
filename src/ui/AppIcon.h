#pragma once

#include <QIcon>

namespace AppIcon {

// Nubito's own icon: the one the application was given, else the bundled drawing.
QIcon icon();

} // namespace AppIcon
