#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Views are tested off screen; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing a test runs reaches the machine's own system services (logind, for one); a test
    // that needs one starts a stand-in on a bus of its own.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/nubito-tests/system_bus_socket");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
