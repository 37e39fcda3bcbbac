/*
 * Checks how GNOME's settings turn into a Qt application's look. Table-driven tests feed plain
 * strings to the font parser, the dark preference and the decision to step in for Qt's GTK theme.
 * One test runs the whole path: a settings file and environment variables, then beforeApplication
 * and afterApplication, then the look read back from QApplication and QIcon. Environment and
 * application state belong to the whole process, so what one test leaves set is seen by the next.
 */
#include "Fixtures.h"

#include "platform/DesktopLook.h"
#include "platform/GnomeSettings.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

TEST(DesktopLook, ReadsGnomesFontAsPangoWritesIt)
{
    // The trailing number is the size and the words before it are the family, so "Noto Sans CJK JP
    // 10.5" gives "Noto Sans CJK JP" at 10.5. A missing number, a size of 0 or a number without a
    // family must give no font.
    const struct {
        const char *description;
        const char *family; // null: no font
        double size;
    } cases[] = {
        {"Cantarell 11", "Cantarell", 11},
        {"Noto Sans CJK JP 10.5", "Noto Sans CJK JP", 10.5},
        {"  DejaVu Serif 13 ", "DejaVu Serif", 13},
        {"Cantarell", nullptr, 0},
        {"Cantarell 0", nullptr, 0},
        {"", nullptr, 0},
        {"11", nullptr, 0},
    };
    for (const auto &[description, family, size] : cases) {
        SCOPED_TRACE(description);
        const auto font = DesktopLook::font(QString::fromUtf8(description));
        // A mismatch ends the test here, so the block below never compares a font with a null
        // family.
        ASSERT_EQ(font.has_value(), family != nullptr);
        if (font) {
            EXPECT_EQ(font->family(), QString::fromUtf8(family));
            EXPECT_DOUBLE_EQ(font->pointSizeF(), size);
        }
    }
}

TEST(DesktopLook, ADarkPreferenceIsGnomesColourSchemeOrADarkGtkTheme)
{
    // An explicit prefer-light beats a dark theme name. With "default" or an empty scheme the
    // theme name decides.
    const struct {
        const char *colorScheme;
        const char *gtkTheme;
        bool dark;
    } cases[] = {
        {"prefer-dark", "Adwaita", true},        {"default", "Adwaita", false},
        {"default", "Adwaita-dark", true},       {"", "Yaru-dark", true},
        {"prefer-light", "Adwaita-dark", false}, {"", "", false},
    };
    for (const auto &[colorScheme, gtkTheme, dark] : cases) {
        GnomeSettings settings;
        settings.colorScheme = QString::fromUtf8(colorScheme);
        settings.gtkTheme = QString::fromUtf8(gtkTheme);
        EXPECT_EQ(settings.prefersDark(), dark) << colorScheme << " " << gtkTheme;
    }
}

// GNOME's settings as GSettings holds them (in a key file here, where a session has dconf)
// become the application's font, icon theme and colours; the session's desktop name stays
// what the processes Nubito starts see.
TEST(DesktopLook, TakesOnGnomesFontIconsAndDarkScheme)
{
    QTemporaryDir home;
    const QString keyfile = home.filePath(QStringLiteral("glib-2.0/settings/keyfile"));
    QDir().mkpath(QFileInfo(keyfile).path());
    writeFile(keyfile, "[org/gnome/desktop/interface]\n"
                       "font-name='DejaVu Serif 13'\n"
                       "icon-theme='hicolor'\n"
                       "color-scheme='prefer-dark'\n");
    // GLib's keyfile backend reads glib-2.0/settings/keyfile below this folder. GIO picks its
    // default backend once per process, so these variables must be set before the first settings
    // read.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("GSETTINGS_BACKEND", "keyfile");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    // Any chosen platform theme would make replacesGtkTheme return false.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    const QString icons = QIcon::themeName();

    ASSERT_TRUE(DesktopLook::replacesGtkTheme());
    {
        DesktopLook look;
        look.beforeApplication();
        EXPECT_EQ(qgetenv("XDG_CURRENT_DESKTOP"), "X-GNOME");
        look.afterApplication();
    }
    EXPECT_EQ(qgetenv("XDG_CURRENT_DESKTOP"), "GNOME");
    // The desktop name checks above hold even without GIO; the values below need it.
    if (!GnomeSettings::read())
        GTEST_SKIP() << "GIO or GNOME's schemas are not installed";
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(QApplication::font().pointSizeF(), 13);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("hicolor"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x32, 0x32, 0x32));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(0xf0, 0xf0, 0xf0));

    QApplication::setFont(font);
    QApplication::setPalette(palette);
    QIcon::setThemeName(icons);
    for (const char *name : {"XDG_CONFIG_HOME", "GSETTINGS_BACKEND", "XDG_CURRENT_DESKTOP"})
        qunsetenv(name);
}

TEST(DesktopLook, LeavesOtherDesktopsAndAChosenThemeToQt)
{
    const struct {
        const char *desktop;
        const char *theme;
        bool replaced;
    } cases[] = {
        {"GNOME", "", true},       {"ubuntu:GNOME", "", true},
        {"KDE", "", false},        {"XFCE", "", false},
        {"", "", false},           {"GNOME", "gtk3", false},
        {"GNOME", "qt5ct", false},
    };
    for (const auto &[desktop, theme, replaced] : cases) {
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        // An empty value counts as no theme chosen, while even "gtk3" leaves the look to Qt.
        qputenv("QT_QPA_PLATFORMTHEME", theme);
        EXPECT_EQ(DesktopLook::replacesGtkTheme(), replaced) << desktop << " " << theme;
    }
    qunsetenv("XDG_CURRENT_DESKTOP");
    qunsetenv("QT_QPA_PLATFORMTHEME");
}
