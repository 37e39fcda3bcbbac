#pragma once

#include <QIcon>
#include <QString>

// The design's symbol names ("arrow.down.circle") as icons: the desktop theme's icon of the
// mapped freedesktop name, or Nubito's own SVG where the theme has none, so that no button is
// ever blank.
namespace Symbols {

QIcon icon(const QString &symbolName);
// The freedesktop icon name the symbol maps to; empty for an unknown symbol.
QString themeName(const QString &symbolName);

} // namespace Symbols
