/*
 * Turns a symbol name into pixels in a palette colour. paint works out the device pixels and calls
 * pixmap, which takes its colour from inkColour and looks in the cache before asking
 * Symbols::image. Where that function falls back to an SVG, it comes back to render, which swaps
 * colours in the SVG's text and then composites the result.
 */
#include "ui/SymbolIconEngine.h"

#include "ui/Symbols.h"
#include "ui/TextStyles.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

namespace {

// The colours the drawings are made in: the ink, and the parts cut out of a filled shape.
const QByteArray drawnInk = QByteArrayLiteral("#4a4a4a");
const QByteArray drawnCutOut = QByteArrayLiteral("#ffffff");
const QByteArray nothing = QByteArrayLiteral("none");

// The size is set before reading, so the shapes are drawn at that size and not scaled afterwards.
// An SVG that can't be read gives a null image.
QImage rasterise(const QByteArray &svg, const QSize &pixels)
{
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

SymbolIconEngine::SymbolIconEngine(const QString &symbolName, Ink ink)
    : m_symbol(symbolName), m_ink(ink)
{
}

QImage SymbolIconEngine::render(const QByteArray &svg, const QSize &pixels, const QColor &colour)
{
    if (!svg.contains(drawnInk))
        return rasterise(svg, pixels);
    // HexRgb leaves the alpha out of the SVG. It is applied once to the finished image below, so
    // overlapping shapes do not add up to a denser patch.
    QByteArray body = svg;
    // Cut-outs first: the ink may itself be white.
    body.replace(drawnCutOut, nothing).replace(drawnInk, colour.name(QColor::HexRgb).toLatin1());
    QImage image = rasterise(body, pixels);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    if (svg.contains(drawnCutOut)) {
        // What was white is cut through the ink, so the background shows there, whatever it is.
        QByteArray cut = svg;
        // Only the cut-outs are painted here. DestinationOut erases by coverage, so the black
        // matters only for being opaque: a pixel half covered by a cut-out keeps half its ink.
        cut.replace(drawnInk, nothing).replace(drawnCutOut, QByteArrayLiteral("#000000"));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.drawImage(0, 0, rasterise(cut, pixels));
    }
    if (colour.alpha() < 255) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // Multiplies the alpha already there: with 128, a solid pixel goes from 255 to 128 and an
        // edge pixel from 100 to about 50.
        painter.fillRect(image.rect(), QColor(0, 0, 0, colour.alpha()));
    }
    painter.end();
    return image;
}

QColor SymbolIconEngine::inkColour(Ink ink, QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    const bool disabled = mode == QIcon::Disabled;
    if (ink == Ink::onAccent)
        return disabled ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                        : palette.color(QPalette::HighlightedText);
    QColor colour =
        mode == QIcon::Selected
            ? palette.color(QPalette::HighlightedText)
            : palette.color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
    if (ink == Ink::secondary)
        colour.setAlphaF(colour.alphaF() * TextStyles::secondaryOpacity);
    return colour;
}

QPixmap SymbolIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    const QColor colour = inkColour(m_ink, mode);
    // Holds the colour with its alpha and the theme's icon name, so a new palette or theme misses
    // the old entries, while modes of equal colour share one.
    const QString key = QString::number(size.width()) + QLatin1Char('x')
                        + QString::number(size.height()) + QLatin1Char('/')
                        + colour.name(QColor::HexArgb) + QLatin1Char('/')
                        + Symbols::themedName(m_symbol);
    const auto found = m_drawn.constFind(key);
    if (found != m_drawn.cend())
        return *found;
    const QPixmap drawn = QPixmap::fromImage(Symbols::image(m_symbol, size, colour));
    // With 64 entries a 65th still goes in; the next miss empties the map and starts again with
    // one.
    if (m_drawn.size() > 64)
        m_drawn.clear();
    m_drawn.insert(key, drawn);
    return drawn;
}

void SymbolIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                             QIcon::State state)
{
    // At a ratio of 2, a 16 by 16 rectangle gets a 32 by 32 pixmap, which keeps the symbol sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap drawn = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

QSize SymbolIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    return size; // drawn at any size
}

QIconEngine *SymbolIconEngine::clone() const
{
    return new SymbolIconEngine(*this);
}

QString SymbolIconEngine::key() const
{
    return QStringLiteral("NubitoSymbol");
}

bool SymbolIconEngine::isNull()
{
    // A name that is not in the symbol table has no theme name, so its icon counts as null.
    return Symbols::themeName(m_symbol).isEmpty();
}
