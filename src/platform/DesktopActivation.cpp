#include "platform/DesktopActivation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The startup notification protocol's message, 20 bytes at a time, to the root window: the
// launch that carried this id is over.
void endStartup(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window,
                const QByteArray &id)
{
    QByteArray message = "remove: ID=\"";
    for (const char c : id) {
        if (c == '"' || c == '\\')
            message += '\\';
        message += c;
    }
    message += '"';
    message += '\0';
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + at,
                    size_t(std::min<qsizetype>(20, message.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
}

// "…_TIME<n>": when the person asked, in the X server's time.
std::optional<uint32_t> timeOf(const QString &startupId)
{
    static const QRegularExpression stamp(QStringLiteral("_TIME(\\d+)$"));
    bool known = false;
    const uint32_t time = stamp.match(startupId).captured(1).toUInt(&known);
    return known ? std::optional(time) : std::nullopt;
}

xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asks for the focus with the time of the person's request, where Qt would give the time of
// the window's own last event, which the window manager may find too old to let it through.
void activateOnX11(xcb_connection_t *connection, QWidget &window, const QString &startupId)
{
    const auto id = xcb_window_t(window.winId());
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QByteArray text = startupId.toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"),
                        atom(connection, "UTF8_STRING"), 8, uint32_t(text.size()),
                        text.constData());
    if (const auto time = timeOf(startupId)) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id,
                            atom(connection, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                            &*time);
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = atom(connection, "_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 1; // from an application
        event.data.data32[1] = *time;
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
    }
    endStartup(connection, screen->root, id, text);
    xcb_flush(connection);
}

} // namespace

namespace DesktopActivation {

void bringForward(QWidget &window, const InstanceMessage::Activation &activation)
{
    // Qt's Wayland platform reads the token from the environment when the window asks to be
    // activated, and uses it once; nothing Nubito starts later may inherit it.
    const bool withToken = !activation.token.isEmpty();
    if (withToken)
        qputenv("XDG_ACTIVATION_TOKEN", activation.token.toUtf8());
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    xcb_connection_t *x11 = activation.startupId.isEmpty() ? nullptr : x11Connection();
    if (x11 && timeOf(activation.startupId))
        activateOnX11(x11, window, activation.startupId);
    else
        window.activateWindow(); // without a token the window manager may only mark it
    if (x11 && !timeOf(activation.startupId))
        activateOnX11(x11, window, activation.startupId); // ends the launch's startup
    if (withToken)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace DesktopActivation
