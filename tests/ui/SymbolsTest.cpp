#include "Fixtures.h"

#include "ui/SymbolLabel.h"
#include "ui/Symbols.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QDir>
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

namespace {

// The colour of the most opaque pixel of a symbol drawn on nothing.
QColor inkOf(const QPixmap &drawn)
{
    const QImage image = drawn.toImage().convertToFormat(QImage::Format_ARGB32);
    QColor ink;
    int best = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > best) {
                best = pixel.alpha();
                ink = pixel;
            }
        }
    }
    return ink;
}

} // namespace

// Nubito's own drawings take the palette's colours for the state they are drawn in, light or
// dark: the text colour, the disabled one, and the text colour on the accent.
TEST(SymbolsTest, DrawingsTakeThePalettesColours)
{
    const auto check = [](const QPalette &palette, const char *look) {
        QColor secondary = palette.color(QPalette::WindowText);
        secondary.setAlphaF(0.6f);
        const struct {
            const char *name;
            SymbolIconEngine::Ink ink;
            QIcon::Mode mode;
            QColor expected;
        } cases[] = {
            {"text", SymbolIconEngine::Ink::text, QIcon::Normal,
             palette.color(QPalette::WindowText)},
            {"disabled", SymbolIconEngine::Ink::text, QIcon::Disabled,
             palette.color(QPalette::Disabled, QPalette::WindowText)},
            {"selected", SymbolIconEngine::Ink::text, QIcon::Selected,
             palette.color(QPalette::HighlightedText)},
            {"secondary", SymbolIconEngine::Ink::secondary, QIcon::Normal, secondary},
            {"on the accent", SymbolIconEngine::Ink::onAccent, QIcon::Normal,
             palette.color(QPalette::HighlightedText)},
        };
        for (const auto &[name, ink, mode, expected] : cases) {
            const QColor drawn =
                inkOf(Symbols::icon(QStringLiteral("film"), ink).pixmap(QSize(24, 24), mode));
            EXPECT_EQ(drawn.rgb(), expected.rgb()) << look << ' ' << name;
            EXPECT_NEAR(drawn.alpha(), expected.alpha(), 3) << look << ' ' << name;
        }
    };
    check(QApplication::palette(), "light");
    {
        const DarkDesktop dark;
        check(DarkDesktop::palette(), "dark");

        // What is white in a filled drawing is cut through, so the button's own colour shows.
        const QImage filled = Symbols::icon(QStringLiteral("xmark.circle.fill"))
                                  .pixmap(QSize(48, 48))
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(qAlpha(filled.pixel(8, 24)), 200) << "the disc";
        EXPECT_LT(qAlpha(filled.pixel(24, 24)), 40) << "the cross cut out of it";
        // The warning keeps its own orange and white.
        EXPECT_EQ(inkOf(Symbols::icon(QStringLiteral("exclamationmark.triangle.fill"))
                            .pixmap(QSize(24, 24)))
                      .rgb(),
                  QColor(0xe8, 0x83, 0x0c).rgb());
    }

    // A symbol label already shown follows a change of theme.
    SymbolLabel label(QStringLiteral("folder"), 16);
    const QColor lightInk = inkOf(label.pixmap());
    {
        const DarkDesktop dark;
        QApplication::processEvents();
        const QColor darkInk = inkOf(label.pixmap());
        EXPECT_EQ(darkInk.rgb(), DarkDesktop::palette().color(QPalette::WindowText).rgb());
        EXPECT_NE(darkInk.rgb(), lightInk.rgb());
    }
}

namespace {

// An icon theme of the test's own: a symbolic icon, a plain one in one colour (as Breeze's
// are), and a colour one with no symbolic beside it (as Adwaita's legacy icons are). Each fills
// its whole square, which none of Nubito's own drawings does.
class TestIconTheme {
public:
    TestIconTheme()
    {
        const QString actions = m_dir.filePath(QStringLiteral("Test/scalable/actions"));
        QDir().mkpath(actions);
        writeFile(m_dir.filePath(QStringLiteral("Test/index.theme")),
                  "[Icon Theme]\nName=Test\nDirectories=scalable/actions\n\n"
                  "[scalable/actions]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        const QByteArray grey = square("#2e3436", "#2e3436");
        writeFile(actions + QStringLiteral("/media-playback-pause-symbolic.svg"), grey);
        writeFile(actions + QStringLiteral("/dialog-warning-symbolic.svg"), grey);
        writeFile(actions + QStringLiteral("/folder.svg"), square("#232629", "#232629"));
        writeFile(actions + QStringLiteral("/video-x-generic.svg"), square("#e01b24", "#3584e4"));
        writeFile(actions + QStringLiteral("/media-playback-start.svg"),
                  square("#e01b24", "#3584e4"));
        m_paths = QIcon::themeSearchPaths();
        m_name = QIcon::themeName();
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(QStringLiteral("Test"));
    }
    ~TestIconTheme()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
    }

private:
    static QByteArray square(const char *left, const char *right)
    {
        return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                          "<rect width=\"8\" height=\"16\" fill=\"")
               + left + "\"/><rect x=\"8\" width=\"8\" height=\"16\" fill=\"" + right
               + "\"/></svg>";
    }

    QTemporaryDir m_dir;
    QStringList m_paths;
    QString m_name;
};

} // namespace

// Under an icon theme the symbols are the theme's symbolic ones, or its plain ones drawn in one
// colour, in the palette's colours; a colour icon of the theme never shows: Nubito's own does.
TEST(SymbolsTest, TheThemesSymbolicIconsTakeThePalettesColoursAndItsColourOnesNeverShow)
{
    const TestIconTheme theme;
    const struct {
        const char *symbol;
        const char *themed; // empty: Nubito's own drawing
    } cases[] = {
        {"pause.circle", "media-playback-pause-symbolic"},
        {"folder", "folder"},
        {"film", ""},        // only a colour icon in the theme
        {"play.circle", ""}, // the same, though "media-playback-start" is there
        {"link", ""},        // nothing in the theme
    };
    const auto check = [&](const QColor &text, const char *look) {
        for (const auto &[symbol, themed] : cases) {
            const QString name = QLatin1String(symbol);
            EXPECT_EQ(Symbols::themedName(name), QLatin1String(themed)) << look << ' ' << symbol;
            const QImage drawn = Symbols::icon(name)
                                     .pixmap(QSize(24, 24))
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32);
            const bool filled =
                qAlpha(drawn.pixel(1, 1)) > 200 && qAlpha(drawn.pixel(22, 22)) > 200;
            EXPECT_EQ(filled, *themed != '\0') << look << ' ' << symbol << ": from the theme";
            for (const QPoint at : {QPoint(12, 12), QPoint(3, 12), QPoint(20, 12)}) {
                const QColor pixel = drawn.pixelColor(at);
                if (pixel.alpha() > 200) {
                    EXPECT_EQ(pixel.rgb(), text.rgb()) << look << ' ' << symbol << " in the ink";
                }
            }
        }
        // The warning keeps its orange, from the theme too.
        EXPECT_EQ(Symbols::icon(QStringLiteral("exclamationmark.triangle.fill"))
                      .pixmap(QSize(24, 24))
                      .toImage()
                      .pixelColor(12, 12)
                      .rgb(),
                  QColor(0xe8, 0x83, 0x0c).rgb())
            << look;
    };
    check(QApplication::palette().color(QPalette::WindowText), "light");
    const DarkDesktop dark;
    check(DarkDesktop::palette().color(QPalette::WindowText), "dark");
}

namespace {

// The empty columns between a prominent button's picture and its label, read from the button
// as drawn: the first run of ink is the picture, the next begins the label.
int gapAfterSymbol(ProminentButton &button)
{
    button.resize(button.sizeHint());
    const QImage drawn = button.grab().toImage();
    const QColor fill = drawn.pixelColor(drawn.width() / 2, 2);
    const auto inked = [&](int x) {
        for (int y = drawn.height() / 4; y < drawn.height() * 3 / 4; ++y) {
            const QColor c = drawn.pixelColor(x, y);
            if (std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green())
                    + std::abs(c.blue() - fill.blue())
                > 120)
                return true;
        }
        return false;
    };
    int x = 4; // past the rounded edge
    while (x < drawn.width() && !inked(x))
        ++x;
    while (x < drawn.width() && inked(x))
        ++x;
    const int gapStart = x;
    while (x < drawn.width() && !inked(x))
        ++x;
    return x - gapStart;
}

QIcon square(int emptyRight)
{
    QPixmap picture(ProminentButton::symbolSize, ProminentButton::symbolSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(0, 0, ProminentButton::symbolSize - emptyRight, ProminentButton::symbolSize,
                     Qt::white);
    return QIcon(picture);
}

} // namespace

// A theme's picture that fills its square and one with a margin leave the label the same gap,
// as wide as the one after Nubito's own drawing.
TEST(SymbolsTest, TheProminentButtonsLabelKeepsItsGapWhateverThePicture)
{
    ProminentButton own;
    own.setLabel(QStringLiteral("Convert"), QStringLiteral("waveform.circle.fill"));
    const int ownGap = gapAfterSymbol(own);
    EXPECT_GE(ownGap, 5);
    for (const int emptyRight : {0, 2, 4}) {
        ProminentButton button;
        button.setLabel(QStringLiteral("Convert"), square(emptyRight));
        EXPECT_EQ(gapAfterSymbol(button), ownGap) << emptyRight << " empty columns at its right";
    }
}
