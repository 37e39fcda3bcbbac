#pragma once

// Makes ready on workers what the window's construction would otherwise wait for on the main
// thread: fontconfig's configuration and font list, and the session bus, which the
// accessibility bridge asks for with the first accessible name (where the session has no bus
// address, libdbus may first start dbus-launch to find one). Neither holds up the process's
// end: an unfinished worker is simply dropped.
namespace WarmStart {

// Before the application object: fontconfig needs none.
void fonts();
// Once the application object exists, as Qt's D-Bus wants.
void sessionBus();

} // namespace WarmStart
