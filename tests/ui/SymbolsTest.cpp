#include "Fixtures.h"

#include "ui/Symbols.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// Every symbol the views name, each with a theme name and an SVG of Nubito's own that draws
// something: no button is ever blank, even without an icon theme.
TEST(SymbolsTest, EverySymbolHasAThemeNameAndAVisibleDrawing)
{
    const QStringList used{
        QStringLiteral("arrow.clockwise.circle"),
        QStringLiteral("arrow.down.circle"),
        QStringLiteral("arrow.down.circle.fill"),
        QStringLiteral("arrow.down.forward.and.arrow.up.backward.circle.fill"),
        QStringLiteral("exclamationmark.triangle.fill"),
        QStringLiteral("film"),
        QStringLiteral("film.stack"),
        QStringLiteral("folder"),
        QStringLiteral("info.circle"),
        QStringLiteral("link"),
        QStringLiteral("list.and.film"),
        QStringLiteral("magnifyingglass.circle"),
        QStringLiteral("music.note"),
        QStringLiteral("pause.circle"),
        QStringLiteral("play.circle"),
        QStringLiteral("play.rectangle"),
        QStringLiteral("waveform"),
        QStringLiteral("waveform.circle"),
        QStringLiteral("waveform.circle.fill"),
        QStringLiteral("xmark.circle"),
        QStringLiteral("xmark.circle.fill"),
    };
    EXPECT_EQ(Symbols::names(), used);
    for (const QString &name : used) {
        EXPECT_FALSE(Symbols::themeName(name).isEmpty()) << name.toStdString();
        ASSERT_TRUE(QFile::exists(Symbols::fallbackFile(name))) << name.toStdString();
        const QImage drawn = Symbols::icon(name).pixmap(QSize(24, 24)).toImage();
        ASSERT_FALSE(drawn.isNull()) << name.toStdString();
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                inked += qAlpha(drawn.pixel(x, y)) > 64;
        }
        EXPECT_GT(inked, 20) << name.toStdString();
    }
    // A sheet of them all, for a person to look at.
    QPixmap sheet(static_cast<int>(used.size()) * 40 + 8, 48);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (qsizetype i = 0; i < used.size(); ++i)
        Symbols::icon(used[i]).paint(&painter, QRect(8 + static_cast<int>(i) * 40, 8, 32, 32));
    painter.end();
    QLabel label;
    label.setPixmap(sheet);
    label.resize(sheet.size());
    saveScreenshot(label, QStringLiteral("symbols"));

    EXPECT_TRUE(Symbols::themeName(QStringLiteral("no.such.symbol")).isEmpty());
    EXPECT_TRUE(Symbols::icon(QStringLiteral("no.such.symbol")).isNull());
}

} // namespace
