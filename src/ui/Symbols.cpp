/*
 * Maps symbol names to icons, preferring the desktop theme and falling back to the bundled SVG.
 * icon() returns a cached QIcon that picks its colour at paint time, while pixmap() draws afresh
 * in a colour the caller gives. Both find the theme name in table() and the SVG through
 * fallbackFile(), which also registers the resources.
 */
#include "ui/Symbols.h"

#include <QFile>
#include <QHash>

// The SVGs live in a static library, whose resources are registered only when asked for.
static void registerSymbolFiles()
{
    // The macro declares a function of the global namespace, so it has to be used outside any
    // namespace; hence this wrapper at file scope.
    Q_INIT_RESOURCE(symbols);
}

namespace {

struct Symbol {
    const char *themeName; // freedesktop icon-theme name
};

// One row per symbol the views use. Each also has an SVG of Nubito's own under symbols/,
// shown where the theme lacks the name (and always under the offscreen platform).
const QHash<QString, Symbol> &table()
{
    static const QHash<QString, Symbol> symbols = {
        {QStringLiteral("arrow.clockwise.circle"), {"view-refresh"}},
        {QStringLiteral("arrow.down.circle"), {"folder-download"}},
        {QStringLiteral("arrow.down.circle.fill"), {"document-save"}},
        {QStringLiteral("arrow.down.forward.and.arrow.up.backward.circle.fill"), {"zoom-out"}},
        {QStringLiteral("exclamationmark.triangle.fill"), {"dialog-warning"}},
        {QStringLiteral("film"), {"video-x-generic"}},
        {QStringLiteral("film.stack"), {"folder-videos"}},
        {QStringLiteral("folder"), {"folder"}},
        {QStringLiteral("info.circle"), {"help-about"}},
        {QStringLiteral("link"), {"insert-link"}},
        {QStringLiteral("list.and.film"), {"view-media-playlist"}},
        {QStringLiteral("magnifyingglass.circle"), {"folder-open"}},
        {QStringLiteral("music.note"), {"audio-x-generic"}},
        {QStringLiteral("pause.circle"), {"media-playback-pause"}},
        {QStringLiteral("play.circle"), {"media-playback-start"}},
        {QStringLiteral("play.rectangle"), {"document-open"}},
        {QStringLiteral("waveform"), {"audio-x-generic"}},
        {QStringLiteral("waveform.circle"), {"audio-x-generic"}},
        {QStringLiteral("waveform.circle.fill"), {"audio-x-generic"}},
        {QStringLiteral("xmark.circle"), {"window-close"}},
        {QStringLiteral("xmark.circle.fill"), {"edit-clear"}},
    };
    return symbols;
}

} // namespace

namespace Symbols {

QStringList names()
{
    QStringList all = table().keys();
    // A hash has no fixed order; sorting makes the list the same on each call.
    all.sort();
    return all;
}

QString themeName(const QString &symbolName)
{
    const auto found = table().constFind(symbolName);
    return found == table().cend() ? QString() : QString::fromLatin1(found->themeName);
}

QString fallbackFile(const QString &symbolName)
{
    // A static initialiser runs once, so the resources are registered on the first call, before a
    // caller can open the path returned.
    static const bool registered = (registerSymbolFiles(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/symbols/") + symbolName + QStringLiteral(".svg");
}

QIcon icon(const QString &symbolName, SymbolIconEngine::Ink ink)
{
    // Icons are asked for on every paint of a list row; build each once.
    static QHash<QString, QIcon> made;
    // The ink is part of the key because it is fixed in the engine: "folder" with Ink::text is
    // stored as "folder/0", with Ink::secondary as "folder/1".
    const QString key = symbolName + QLatin1Char('/') + QString::number(static_cast<int>(ink));
    const auto known = made.constFind(key);
    if (known != made.cend())
        return *known;
    const QString file = fallbackFile(symbolName);
    // The QIcon takes ownership of the engine. With no SVG the fallback is a null icon.
    const QIcon fallback = QFile::exists(file) ? QIcon(new SymbolIconEngine(file, ink)) : QIcon();
    const QString name = themeName(symbolName);
    const QIcon icon = name.isEmpty() ? fallback : QIcon::fromTheme(name, fallback);
    made.insert(key, icon);
    return icon;
}

QPixmap pixmap(const QString &symbolName, int size, qreal ratio, const QColor &colour)
{
    // A theme icon keeps its own colours; colour applies only to the SVG. With neither source the
    // result is a null pixmap.
    const QString name = themeName(symbolName);
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name).pixmap(QSize(size, size), ratio);
    QFile file(fallbackFile(symbolName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QPixmap drawn = QPixmap::fromImage(
        SymbolIconEngine::render(file.readAll(), (QSizeF(size, size) * ratio).toSize(), colour));
    // At size 16 and ratio 1.5 the drawing is 24 pixels wide; setting the ratio makes it take up
    // 16 again in the layout.
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

} // namespace Symbols
