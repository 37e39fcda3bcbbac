#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The few text styles the windows use, sized from the desktop's own font so that a larger
// system font makes them all larger.
namespace TextStyles {

QFont body();
QFont callout();  // a little smaller than body
QFont caption();  // footers and notes
QFont headline(); // the title of a preview
QFont title3();   // the link field and the chosen file's name
// The body font at a size in points of a 13-point body, such as 26 for a title.
QFont scaled(qreal designSize, QFont::Weight weight = QFont::Normal);

// How much of a colour secondary texts and symbols keep.
inline constexpr float secondaryOpacity = 0.6f;
// The window text colour, dimmed for secondary texts.
QColor secondary(const QWidget &widget);
// Gives a label the secondary colour.
void makeSecondary(QWidget &widget);

} // namespace TextStyles
