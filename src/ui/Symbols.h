#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The design's symbol names ("arrow.down.circle") as icons: the desktop theme's icon of the
// mapped freedesktop name, or Nubito's own SVG where the theme has none, so that no button is
// ever blank.
namespace Symbols {

QIcon icon(const QString &symbolName);
// The freedesktop icon name the symbol maps to; empty for an unknown symbol.
QString themeName(const QString &symbolName);
// Nubito's own SVG of the symbol, as a resource path.
QString fallbackFile(const QString &symbolName);
// Every symbol the table knows, sorted.
QStringList names();

} // namespace Symbols
