#pragma once

#include "ui/SymbolIconEngine.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The design's symbol names ("arrow.down.circle") as icons that belong to the desktop: the icon
// theme's symbolic drawing of the mapped freedesktop name ("media-playback-pause-symbolic"),
// or its plain one where the theme draws that in one colour (as Breeze does), in the palette's
// colours; otherwise Nubito's own SVG. A theme's colour icon never shows, and no button is
// ever blank.
namespace Symbols {

QIcon icon(const QString &symbolName, SymbolIconEngine::Ink ink = SymbolIconEngine::Ink::text);
// The symbol at this many pixels with its ink in colour (the warning keeps its orange).
QImage image(const QString &symbolName, const QSize &pixels, const QColor &colour);
// The same for views that paint it themselves, at size points.
QPixmap pixmap(const QString &symbolName, int size, qreal ratio, const QColor &colour);
// The freedesktop icon name the symbol maps to; empty for an unknown symbol.
QString themeName(const QString &symbolName);
// The name the current icon theme draws the symbol from; empty where Nubito draws its own.
QString themedName(const QString &symbolName);
// Nubito's own SVG of the symbol, as a resource path.
QString fallbackFile(const QString &symbolName);
// Every symbol the table knows, sorted.
QStringList names();

} // namespace Symbols
