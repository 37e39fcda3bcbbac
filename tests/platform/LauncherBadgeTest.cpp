/*
 * Checks that setting and clearing a count sends two D-Bus signals that a launcher can read. The
 * test starts a private bus and makes it the session bus of this process before the badge is
 * created. A listener subscribes over a second connection and stores the arguments of each signal.
 * Once both have arrived, they are compared in the order in which they were sent.
 */
#include "Fixtures.h"

#include "platform/LauncherBadge.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Listens on a bus for the launcher entry's Update signal.
class UpdateListener : public QObject {
    Q_OBJECT
public:
    // The arguments of each signal in order of arrival: the application's address, then its
    // properties.
    QList<QVariantList> received;

public Q_SLOTS:
    void onUpdate(const QDBusMessage &message) { received.append(message.arguments()); }
};

} // namespace

TEST(LauncherBadge, SignalsTheCountOnTheSessionBus)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QTemporaryDir dir;
    QProcess bus;
    // --nofork keeps the daemon a child of this QProcess, so terminate() reaches it at the end.
    bus.start(daemon,
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--print-address"),
               QStringLiteral("--address=unix:path=") + dir.filePath(QStringLiteral("bus"))});
    ASSERT_TRUE(bus.waitForReadyRead(30000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());
    // The badge reaches for the session bus of this process: this private one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    QDBusConnection listenerBus =
        QDBusConnection::connectToBus(address, QStringLiteral("listener"));
    ASSERT_TRUE(listenerBus.isConnected());
    UpdateListener listener;
    // The empty service and path match any sender and object, so interface and signal name alone
    // decide.
    ASSERT_TRUE(listenerBus.connect(
        QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"), &listener, SLOT(onUpdate(QDBusMessage))));

    // A round trip after the match rule, so the bus has it before the first signal.
    listenerBus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));

    LauncherBadge badge;
    badge.setCount(3);
    // No count hides the badge: the second signal is checked for visibility, not for a number.
    badge.setCount(std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return listener.received.size() == 2; }, 30000));
    for (int i : {0, 1}) {
        const QVariantList &arguments = listener.received[i];
        ASSERT_EQ(arguments.size(), 2);
        EXPECT_EQ(arguments[0].toString(), QStringLiteral("application://nubito.desktop"));
    }
    // A nested map arrives as a QDBusArgument, which qdbus_cast unpacks; a plain toMap() would
    // give an empty map.
    const auto properties = [&](int i) { return qdbus_cast<QVariantMap>(listener.received[i][1]); };
    EXPECT_EQ(properties(0).value(QStringLiteral("count")).toLongLong(), 3);
    EXPECT_EQ(properties(0).value(QStringLiteral("count-visible")).toBool(), true);
    EXPECT_EQ(properties(1).value(QStringLiteral("count-visible")).toBool(), false);

    QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    bus.terminate();
    bus.waitForFinished(5000);
}

#include "LauncherBadgeTest.moc"
