#include "platform/WarmStart.h"

#include <QDBusConnection>

#include <thread>

#include <dlfcn.h>

namespace WarmStart {

void fonts()
{
    // fontconfig comes with Qt's GUI library, loaded already: found there, no header or link
    // is needed.
    void *library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return;
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
        std::thread([init] { init(); }).detach();
}

void sessionBus()
{
    std::thread([] { (void)QDBusConnection::sessionBus().isConnected(); }).detach();
}

} // namespace WarmStart
