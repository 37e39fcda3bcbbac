/*
 * Works out fonts and dimmed colours from the application font and a widget's palette at the
 * moment of the call, so a font already handed out doesn't follow a later change.
 */
#include "ui/TextStyles.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

// The sizes are given for a 13-point body text; the desktop's font sets the scale.
constexpr qreal designBody = 13;

} // namespace

namespace TextStyles {

QFont body()
{
    return QApplication::font();
}

QFont scaled(qreal designSize, QFont::Weight weight)
{
    QFont font = body();
    // A font sized in pixels reports -1 here, so 10 points stands in.
    const qreal base = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    // With a 10-point desktop font, a design size of 11 gives 10 * 11 / 13, about 8.5.
    font.setPointSizeF(std::max(7.5, base * designSize / designBody));
    font.setWeight(weight);
    return font;
}

QFont callout()
{
    return scaled(12);
}

QFont caption()
{
    return scaled(11);
}

QFont headline()
{
    return scaled(designBody, QFont::DemiBold);
}

QFont title3()
{
    return scaled(16);
}

QColor secondary(const QWidget &widget)
{
    QColor colour = widget.palette().color(QPalette::WindowText);
    colour.setAlphaF(secondaryOpacity);
    return colour;
}

void makeSecondary(QWidget &widget)
{
    QPalette palette = widget.palette();
    const QColor colour = secondary(widget);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace TextStyles
