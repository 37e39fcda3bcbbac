/*
 * Reads four appearance settings through GIO, opened at run time with dlopen, and works out from
 * two of them whether dark is preferred. read() looks up the C functions by name, finds the
 * schema, copies the values into QStrings and releases the GLib objects before it returns. A
 * missing library, function or schema gives an empty optional, while a missing key leaves its own
 * field empty. prefersDark() works on the copied strings and needs no GIO.
 */
#include "platform/GnomeSettings.h"

#include <dlfcn.h>

namespace {

// The few GLib, GObject and GIO calls needed, by their C signatures.
using SchemaSourceGetDefault = void *(*)();
using SchemaSourceLookup = void *(*)(void *source, const char *id, int recursive);
using SchemaHasKey = int (*)(void *schema, const char *name);
using SchemaUnref = void (*)(void *schema);
using SettingsNewFull = void *(*)(void *schema, void *backend, const char *path);
using SettingsGetString = char *(*)(void *settings, const char *key);
using Free = void (*)(void *);
using ObjectUnref = void (*)(void *);

constexpr char interfaceSchema[] = "org.gnome.desktop.interface";

template <typename Function>
Function symbol(void *library, const char *name)
{
    // The cast is unchecked, so Function must match the C signature exactly. An unknown name gives
    // null, which read() tests for before its first call.
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

bool GnomeSettings::prefersDark() const
{
    if (colorScheme == QLatin1String("prefer-dark"))
        return true;
    if (colorScheme == QLatin1String("prefer-light"))
        return false;
    // Reached for "default", an empty string or another value: "default" with the theme
    // "Yaru-dark" counts as dark.
    return gtkTheme.endsWith(QLatin1String("-dark"), Qt::CaseInsensitive);
}

std::optional<GnomeSettings> GnomeSettings::read()
{
    // Loaded once and kept: GLib's types can't be unloaded.
    static void *const gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gio)
        return std::nullopt;
    const auto getDefault =
        symbol<SchemaSourceGetDefault>(gio, "g_settings_schema_source_get_default");
    const auto lookup = symbol<SchemaSourceLookup>(gio, "g_settings_schema_source_lookup");
    const auto hasKey = symbol<SchemaHasKey>(gio, "g_settings_schema_has_key");
    const auto unrefSchema = symbol<SchemaUnref>(gio, "g_settings_schema_unref");
    const auto newSettings = symbol<SettingsNewFull>(gio, "g_settings_new_full");
    const auto getString = symbol<SettingsGetString>(gio, "g_settings_get_string");
    const auto free = symbol<Free>(gio, "g_free");
    const auto unref = symbol<ObjectUnref>(gio, "g_object_unref");
    if (!getDefault || !lookup || !hasKey || !unrefSchema || !newSettings || !getString || !free
        || !unref)
        return std::nullopt;

    // The default source stays GLib's own, so it is not released here; the schema and the settings
    // object are.
    void *source = getDefault();
    // GSettings ends the process for a schema or key it doesn't know: both are asked first.
    void *schema = source ? lookup(source, interfaceSchema, 1) : nullptr;
    if (!schema)
        return std::nullopt;
    void *settings = newSettings(schema, nullptr, nullptr);
    GnomeSettings read;
    const auto value = [&](const char *key) {
        QString text;
        if (!hasKey(schema, key))
            return text;
        // The string is a fresh allocation by GLib: it is copied first, then given back with
        // g_free.
        if (char *raw = getString(settings, key)) {
            text = QString::fromUtf8(raw);
            free(raw);
        }
        return text;
    };
    read.font = value("font-name");
    read.iconTheme = value("icon-theme");
    read.colorScheme = value("color-scheme");
    read.gtkTheme = value("gtk-theme");
    unref(settings);
    unrefSchema(schema);
    return read;
}
