#pragma once

#include "platform/InstanceMessage.h"

class QWidget;

// Brings a window forward with what the desktop gave the launch that asked for it, so that the
// window manager lets it take the focus rather than only marking it: on Wayland the
// xdg-activation token, on X11 the startup notification id (whose time stamp says when the
// person asked, and whose end stops the launch's busy cursor).
namespace DesktopActivation {

void bringForward(QWidget &window, const InstanceMessage::Activation &activation);

} // namespace DesktopActivation
