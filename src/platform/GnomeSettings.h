#pragma once

#include <QString>

#include <optional>

// What GNOME's own settings say about how windows look: the interface font (a Pango
// description such as "Cantarell 11"), the icon theme and whether the user prefers dark. Read
// through GSettings, from GIO found when asked, so that Nubito needs no GLib at build time and
// a desktop without GIO or without GNOME's schemas simply has none.
struct GnomeSettings {
    QString font;
    QString iconTheme;
    QString colorScheme; // "default", "prefer-dark" or "prefer-light"
    QString gtkTheme;

    // GNOME 42 and later say it in color-scheme; earlier ones with a dark variant of the
    // GTK theme, as "Adwaita-dark".
    bool prefersDark() const;

    // Blocks while GIO loads and reads; safe on a worker thread.
    static std::optional<GnomeSettings> read();
};
