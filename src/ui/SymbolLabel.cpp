/*
 * Shows a symbol as a fixed square pixmap, drawn again when the symbol, palette or enabled state
 * changes, because the colour is baked into the pixels.
 */
#include "ui/SymbolLabel.h"

#include "ui/Symbols.h"
#include "ui/TextStyles.h"

#include <QEvent>

SymbolLabel::SymbolLabel(const QString &symbol, int size, QWidget *parent)
    : QLabel(parent), m_size(size)
{
    setFixedSize(size, size);
    setSymbol(symbol);
}

void SymbolLabel::setSymbol(const QString &symbol)
{
    // An unchanged symbol is still tried again while no pixmap is set.
    if (symbol == m_symbol && !pixmap().isNull())
        return;
    m_symbol = symbol;
    redraw();
}

void SymbolLabel::redraw()
{
    setPixmap(Symbols::pixmap(m_symbol, m_size, devicePixelRatioF(), TextStyles::secondary(*this)));
}

void SymbolLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        redraw();
}
