#include "ui/Symbols.h"

#include <QFile>
#include <QHash>
#include <QPainter>

// The SVGs live in a static library, whose resources are registered only when asked for.
static void registerSymbolFiles()
{
    // The macro declares a function of the global namespace, so it has to be used outside any
    // namespace; hence this wrapper at file scope.
    Q_INIT_RESOURCE(symbols);
}

namespace {

struct Symbol {
    const char *themeName; // freedesktop icon-theme name, without "-symbolic"
    QRgb ownColour = 0;    // a colour the symbol keeps whatever the ink; 0: the ink's
};

constexpr QRgb warningOrange = 0xffe8830c;

// One row per symbol the views use. Each also has an SVG of Nubito's own under symbols/,
// shown where the theme draws none in one colour (and always under the offscreen platform).
const QHash<QString, Symbol> &table()
{
    static const QHash<QString, Symbol> symbols = {
        {QStringLiteral("arrow.clockwise.circle"), {"view-refresh"}},
        {QStringLiteral("arrow.down.circle"), {"folder-download"}},
        {QStringLiteral("arrow.down.circle.fill"), {"document-save"}},
        {QStringLiteral("arrow.down.forward.and.arrow.up.backward.circle.fill"), {"zoom-out"}},
        {QStringLiteral("exclamationmark.triangle.fill"), {"dialog-warning", warningOrange}},
        {QStringLiteral("film"), {"video-x-generic"}},
        {QStringLiteral("film.stack"), {"folder-videos"}},
        {QStringLiteral("folder"), {"folder"}},
        {QStringLiteral("info.circle"), {"help-about"}},
        // Adwaita's "insert-link" is no chain: only a theme with GNOME's newer name draws it.
        {QStringLiteral("link"), {"chain-link"}},
        {QStringLiteral("list.and.film"), {"view-media-playlist"}},
        {QStringLiteral("magnifyingglass.circle"), {"folder-open"}},
        {QStringLiteral("music.note"), {"audio-x-generic"}},
        {QStringLiteral("pause.circle"), {"media-playback-pause"}},
        {QStringLiteral("play.circle"), {"media-playback-start"}},
        // Open plays the saved file; "document-open" is a folder in Adwaita, like Show in Folder.
        {QStringLiteral("play.rectangle"), {"media-playback-start"}},
        {QStringLiteral("waveform"), {"audio-x-generic"}},
        {QStringLiteral("waveform.circle"), {"audio-x-generic"}},
        {QStringLiteral("waveform.circle.fill"), {"audio-x-generic"}},
        {QStringLiteral("xmark.circle"), {"window-close"}},
        {QStringLiteral("xmark.circle.fill"), {"edit-clear"}},
    };
    return symbols;
}

// Whether the theme draws the icon in one colour, as symbolic icons are: its opaque pixels
// all of one hue, whatever their coverage.
bool inOneColour(const QIcon &icon)
{
    const QImage drawn =
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    std::optional<QColor> first;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.alpha() < 160)
                continue;
            if (!first) {
                first = pixel;
                continue;
            }
            constexpr int tolerance = 40;
            if (std::abs(pixel.red() - first->red()) > tolerance
                || std::abs(pixel.green() - first->green()) > tolerance
                || std::abs(pixel.blue() - first->blue()) > tolerance)
                return false;
        }
    }
    return first.has_value();
}

// The theme's drawing for the freedesktop name: its symbolic icon, else its plain one when it
// is in one colour. An exact name only: Qt would otherwise fall back to a shorter name, such
// as the colour "media-playback-pause" for "media-playback-pause-symbolic".
QString themedNameFor(const QString &name)
{
    const QString symbolic = name + QStringLiteral("-symbolic");
    if (QIcon::hasThemeIcon(symbolic))
        return symbolic;
    if (QIcon::hasThemeIcon(name) && inOneColour(QIcon::fromTheme(name)))
        return name;
    return {};
}

QImage tinted(const QImage &drawn, const QColor &colour)
{
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    return image;
}

const QByteArray &ownDrawing(const QString &symbolName)
{
    static QHash<QString, QByteArray> drawings;
    auto found = drawings.find(symbolName);
    if (found == drawings.end()) {
        QFile file(Symbols::fallbackFile(symbolName));
        found = drawings.insert(symbolName,
                                file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return *found;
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

QString themedName(const QString &symbolName)
{
    // Asked on every paint that misses a cache: looked up once per icon theme.
    static QString lookedUpIn;
    static QHash<QString, QString> names;
    const QString theme = QIcon::themeName() + QLatin1Char('\n') + QIcon::fallbackThemeName()
                          + QLatin1Char('\n') + QIcon::themeSearchPaths().join(QLatin1Char(':'));
    if (theme != lookedUpIn) {
        lookedUpIn = theme;
        names.clear();
    }
    auto found = names.find(symbolName);
    if (found == names.end()) {
        const QString name = themeName(symbolName);
        found = names.insert(symbolName, name.isEmpty() ? QString() : themedNameFor(name));
    }
    return *found;
}

QString fallbackFile(const QString &symbolName)
{
    // A static initialiser runs once, so the resources are registered on the first call, before a
    // caller can open the path returned.
    static const bool registered = (registerSymbolFiles(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/symbols/") + symbolName + QStringLiteral(".svg");
}

QImage image(const QString &symbolName, const QSize &pixels, const QColor &colour)
{
    const auto found = table().constFind(symbolName);
    const QColor ink = found != table().cend() && found->ownColour != 0
                           ? QColor::fromRgba(found->ownColour)
                           : colour;
    if (const QString themed = themedName(symbolName); !themed.isEmpty()) {
        const QImage drawn = QIcon::fromTheme(themed).pixmap(pixels).toImage();
        if (!drawn.isNull())
            return tinted(drawn.size() == pixels ? drawn : drawn.scaled(pixels), ink);
    }
    const QByteArray &svg = ownDrawing(symbolName);
    return svg.isEmpty() ? QImage() : SymbolIconEngine::render(svg, pixels, ink);
}

QIcon icon(const QString &symbolName, SymbolIconEngine::Ink ink)
{
    if (ownDrawing(symbolName).isEmpty())
        return {};
    // Icons are asked for on every paint of a list row; each is made once.
    static QHash<QString, QIcon> made;
    const QString key = symbolName + QLatin1Char('/') + QString::number(static_cast<int>(ink));
    auto known = made.find(key);
    if (known == made.end())
        known = made.insert(key, QIcon(new SymbolIconEngine(symbolName, ink)));
    return *known;
}

QPixmap pixmap(const QString &symbolName, int size, qreal ratio, const QColor &colour)
{
    QPixmap drawn =
        QPixmap::fromImage(image(symbolName, (QSizeF(size, size) * ratio).toSize(), colour));
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

} // namespace Symbols
