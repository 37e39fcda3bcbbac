/*
 * Derives the per-user paths from Qt's standard locations and the home directory; only dataRoot()
 * touches the disk, creating its folder if needed, while the others just compose a path.
 */
#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace Folders {

QString dataRoot()
{
    const QString root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                         + QStringLiteral("/Nubito");
    QDir().mkpath(root); // ignored on failure: the writes that follow fail quietly
    return root;
}

QString preferencesFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Nubito/Nubito.conf");
}

QString defaultDownloads()
{
    return QDir::homePath() + QStringLiteral("/Downloads");
}

} // namespace Folders
