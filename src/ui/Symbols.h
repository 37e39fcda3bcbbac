#pragma once

#include "ui/SymbolIconEngine.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The symbol names the views use ("arrow.down.circle") as icons: the desktop theme's icon of the
// mapped freedesktop name, or Nubito's own SVG where the theme has none, so that no button is
// ever blank.
namespace Symbols {

// Nubito's own drawings take the palette's colours for the ink.
QIcon icon(const QString &symbolName, SymbolIconEngine::Ink ink = SymbolIconEngine::Ink::text);
// The symbol at size in colour, for views that paint it themselves: the theme's icon where the
// theme has one, else Nubito's own drawn in that colour.
QPixmap pixmap(const QString &symbolName, int size, qreal ratio, const QColor &colour);
// The freedesktop icon name the symbol maps to; empty for an unknown symbol.
QString themeName(const QString &symbolName);
// Nubito's own SVG of the symbol, as a resource path.
QString fallbackFile(const QString &symbolName);
// Every symbol the table knows, sorted.
QStringList names();

} // namespace Symbols
