#pragma once

#include "platform/GnomeSettings.h"

#include <QByteArray>
#include <QFont>
#include <QPalette>
#include <QString>

#include <future>
#include <optional>

// How the windows take on the desktop's look at start. Under GNOME, Qt picks its gtk3 theme by
// itself, and that starts GTK in the process (its libraries, its display connection, its
// theme), which costs more than the rest of Nubito's start. Of it Nubito needs the interface
// font, the icon theme and the dark preference: those it reads from GNOME's settings on a
// worker while Qt starts with its built-in GNOME theme. Every other desktop, and a theme the
// user chose (QT_QPA_PLATFORMTHEME), stays as Qt makes it.
class DesktopLook {
public:
    DesktopLook() = default;
    ~DesktopLook();
    DesktopLook(const DesktopLook &) = delete;
    DesktopLook &operator=(const DesktopLook &) = delete;

    // Whether the gtk3 theme would be picked for this environment and is replaced.
    static bool replacesGtkTheme();

    // Before the application object: starts reading and steers Qt to its built-in theme.
    void beforeApplication();
    // Right after it: puts the environment back for the processes Nubito starts, and applies
    // the desktop's font, icons and colours.
    void afterApplication();

    // A Pango font description, "Family Name [styles] Size", as a font.
    static std::optional<QFont> font(const QString &description);
    // The colours of Qt's Fusion style on a dark desktop, as Qt's gtk3 theme gives them.
    static QPalette darkPalette();

private:
    bool m_replacing = false;
    std::optional<QByteArray> m_desktop; // XDG_CURRENT_DESKTOP as the session set it
    std::future<std::optional<GnomeSettings>> m_settings;
};
