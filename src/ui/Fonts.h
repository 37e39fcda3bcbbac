#pragma once

#include <QFont>
#include <QWidget>

// The text styles the views use, relative to the desktop's own font.
namespace Fonts {

inline QFont styled(QFont font, double scale, QFont::Weight weight = QFont::Normal)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(std::max(1, int(font.pixelSize() * scale)));
    font.setWeight(weight);
    return font;
}

inline QFont title3(const QFont &base)
{
    return styled(base, 1.25);
}
inline QFont headline(const QFont &base)
{
    return styled(base, 1.0, QFont::DemiBold);
}
inline QFont callout(const QFont &base)
{
    return styled(base, 0.92);
}
inline QFont caption(const QFont &base)
{
    return styled(base, 0.85);
}

// The secondary label colour: the text colour, faded.
inline QColor secondary(const QPalette &palette)
{
    return palette.color(QPalette::PlaceholderText);
}

inline void makeSecondary(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, secondary(palette));
    palette.setColor(QPalette::Text, secondary(palette));
    widget.setPalette(palette);
}

} // namespace Fonts
