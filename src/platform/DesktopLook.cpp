/*
 * Gives the application GNOME's font, icon theme and dark colours without Qt's gtk3 theme. The
 * work is split around the making of the application object: the first half starts a worker that
 * reads the settings and changes the desktop variable, the second restores the variable, waits for
 * the worker and applies what it found. Both halves follow one decision, taken at the beginning
 * and kept in a member. When the theme is not to be replaced, neither half does anything.
 */
#include "platform/DesktopLook.h"

#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QStringList>

#include <array>

namespace {

constexpr char desktopVariable[] = "XDG_CURRENT_DESKTOP";

} // namespace

DesktopLook::~DesktopLook()
{
    if (m_settings.valid())
        m_settings.wait();
}

bool DesktopLook::replacesGtkTheme()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        return false;
    // Qt takes its gtk3 theme for these; only GNOME's own settings are read here, so the
    // others keep it.
    const QStringList desktops =
        qEnvironmentVariable(desktopVariable).toUpper().split(QLatin1Char(':'));
    // Whole entries are compared, in upper case: "ubuntu:GNOME" matches, "X-GNOME" does not.
    return desktops.contains(QLatin1String("GNOME"));
}

void DesktopLook::beforeApplication()
{
    // Kept for afterApplication, which can't ask again: by then the variable reads "X-GNOME", and
    // the answer would be no.
    m_replacing = replacesGtkTheme();
    if (!m_replacing)
        return;
    m_settings = std::async(std::launch::async, &GnomeSettings::read);
    // Has to be read before the next statement overwrites it.
    m_desktop = qgetenv(desktopVariable);
    // Qt names its built-in GNOME theme after an unknown desktop "X-GNOME" and finds no
    // gtk3 theme for it; the session's value is back as soon as the application exists.
    qputenv(desktopVariable, "X-GNOME");
}

void DesktopLook::afterApplication()
{
    if (!m_replacing)
        return;
    if (m_desktop)
        qputenv(desktopVariable, *m_desktop);
    // Blocks until the worker is done and leaves the future invalid, so this can run only once per
    // beforeApplication, and the destructor then has nothing to wait for.
    const std::optional<GnomeSettings> settings = m_settings.get();
    if (!settings)
        return;
    if (const auto font = DesktopLook::font(settings->font))
        QApplication::setFont(*font);
    if (!settings->iconTheme.isEmpty())
        QIcon::setThemeName(settings->iconTheme);
    if (settings->prefersDark())
        QApplication::setPalette(darkPalette());
}

std::optional<QFont> DesktopLook::font(const QString &description)
{
    const QString text = description.trimmed();
    const qsizetype split = text.lastIndexOf(QLatin1Char(' '));
    // With no space there is no size to split off: "Cantarell" gives none, while "Cantarell 11"
    // splits at 9 into the family "Cantarell" and the size 11.
    if (split <= 0)
        return std::nullopt;
    bool number = false;
    const double size = text.mid(split + 1).toDouble(&number);
    if (!number || size <= 0 || size > 200)
        return std::nullopt;
    QFont font(text.left(split));
    font.setPointSizeF(size);
    return font;
}

QPalette DesktopLook::darkPalette()
{
    struct Role {
        QPalette::ColorRole role;
        QRgb active;
        QRgb disabled;
    };
    // Inactive is as active.
    static constexpr std::array roles{
        Role{QPalette::WindowText, 0xfff0f0f0, 0xff828282},
        Role{QPalette::Button, 0xff323232, 0xff323232},
        Role{QPalette::Light, 0xff4b4b4b, 0xff4b4b4b},
        Role{QPalette::Midlight, 0xff2a2a2a, 0xff2a2a2a},
        Role{QPalette::Dark, 0xff212121, 0xffbebebe},
        Role{QPalette::Mid, 0xff262626, 0xff262626},
        Role{QPalette::Text, 0xfff0f0f0, 0xff828282},
        Role{QPalette::BrightText, 0xff4b4b4b, 0xff4b4b4b},
        Role{QPalette::ButtonText, 0xfff0f0f0, 0xff828282},
        Role{QPalette::Base, 0xff242424, 0xff323232},
        Role{QPalette::Window, 0xff323232, 0xff323232},
        Role{QPalette::Shadow, 0xff191919, 0xff252525},
        Role{QPalette::Highlight, 0xff308cc6, 0xff919191},
        Role{QPalette::HighlightedText, 0xfff0f0f0, 0xfff0f0f0},
        Role{QPalette::Link, 0xff308cc6, 0xff308cc6},
        Role{QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        Role{QPalette::AlternateBase, 0xff2b2b2b, 0xff2b2b2b},
        Role{QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        Role{QPalette::ToolTipText, 0xff000000, 0xff000000},
        Role{QPalette::PlaceholderText, 0x80f0f0f0, 0x80f0f0f0},
    };
    QPalette palette;
    for (const Role &role : roles) {
        // fromRgba keeps the alpha byte, which the half-transparent placeholder text (0x80) needs;
        // QColor's constructor from a QRgb would make it opaque.
        const QColor active = QColor::fromRgba(role.active);
        palette.setColor(QPalette::Active, role.role, active);
        palette.setColor(QPalette::Inactive, role.role, active);
        palette.setColor(QPalette::Disabled, role.role, QColor::fromRgba(role.disabled));
    }
    return palette;
}
