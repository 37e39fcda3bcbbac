#include "ui/AppIcon.h"

#include <QGuiApplication>

// The resources live in a static library; nothing else would pull them into the program.
static void initResources()
{
    Q_INIT_RESOURCE(app);
}

namespace AppIcon {

QIcon icon()
{
    static const bool initialized = [] {
        initResources();
        return true;
    }();
    Q_UNUSED(initialized);
    const QIcon given = QGuiApplication::windowIcon();
    return given.isNull() ? QIcon(QStringLiteral(":/icons/nubito.svg")) : given;
}

} // namespace AppIcon
