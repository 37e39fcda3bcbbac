#pragma once

#include <QColor>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>

// Draws a symbol (Symbols::image: the icon theme's symbolic drawing, or Nubito's own SVG with
// its ink in one grey and its cut-outs in white) in a colour of the palette, so that it stays
// legible on a light and on a dark desktop. The colour and the theme are read when the symbol
// is drawn: a changed palette or icon theme shows at the next paint.
class SymbolIconEngine : public QIconEngine {
public:
    // Whose colour the ink takes.
    enum class Ink {
        text,      // the palette's text colour, its disabled colour when disabled
        secondary, // the same, dimmed as secondary texts are
        onAccent,  // the text colour on the accent fill of a prominent button
    };

    SymbolIconEngine(const QString &symbolName, Ink ink);

    // The symbol at this many pixels, its ink in colour and its cut-outs see-through. A
    // drawing with no ink of its own (the orange warning) keeps its colours.
    static QImage render(const QByteArray &svg, const QSize &pixels, const QColor &colour);
    // The colour the ink takes in the application's palette for the mode.
    static QColor inkColour(Ink ink, QIcon::Mode mode);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QString m_symbol;
    Ink m_ink;
    // Drawn once per size and colour; toolbars and labels ask again on every paint.
    QHash<QString, QPixmap> m_drawn;
};
