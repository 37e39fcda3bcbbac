// Asks the Wayland compositor for an xdg-activation token, as a launcher does before it starts
// a program, and prints it: the tests hand it to a later launch of Nubito.
//   nubito_activation_token   (WAYLAND_DISPLAY names the compositor)
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

static struct xdg_activation_v1 *activation;
static char token[1024];
static int done;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    (void)version;
    // Binds at version 1 whatever newer version is announced, so the compositor sends no events
    // beyond those the listener handles. If the interface isn't announced, activation stays null,
    // which main checks.
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void globalRemove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {global, globalRemove};

static void tokenDone(void *data, struct xdg_activation_token_v1 *object, const char *text)
{
    (void)data;
    (void)object;
    // The text belongs to the event and may be gone once this returns, so it is copied. At most
    // 1023 characters fit before the closing zero.
    snprintf(token, sizeof token, "%s", text);
    done = 1;
}

static const struct xdg_activation_token_v1_listener tokenListener = {tokenDone};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "no Wayland compositor answers\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    // The compositor announces its globals before it answers the round trip, so a null activation
    // afterwards means that it has none.
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "the compositor offers no xdg-activation\n");
        return 2;
    }
    struct xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &tokenListener, NULL);
    xdg_activation_token_v1_commit(request);
    // Each dispatch sends the queued requests, then blocks until events arrive. A broken
    // connection gives -1 and leaves done at 0, which becomes exit code 3.
    while (!done && wl_display_dispatch(display) >= 0) {
    }
    if (!done)
        return 3;
    printf("%s\n", token);
    wl_display_disconnect(display);
    return 0;
}
