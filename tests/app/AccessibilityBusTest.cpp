// Nubito as a screen reader finds it on the accessibility bus: the real program, on a display
// and a session bus of the test's own, under the gtk3 theme that GTK desktops give Qt programs.
#include "Fixtures.h"
#include "PrivateBus.h"

#include "platform/Preferences.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The test is skipped where this file is absent.
const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// The applications registered with the bus's registry, by their accessible names.
QStringList applications(const QDBusConnection &bus)
{
    // Takes two steps: the registry's root lists its children as pairs of bus name and object
    // path, then each child is asked for its Name property.
    QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"),
        QStringLiteral("/org/a11y/atspi/accessible/root"),
        QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
    // A failed call gives an empty list, which a polling caller takes as not there yet.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QList<std::pair<QString, QDBusObjectPath>> children;
    const auto array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString service;
        QDBusObjectPath path;
        array.beginStructure();
        array >> service >> path;
        array.endStructure();
        children.append({service, path});
    }
    array.endArray();
    QStringList names;
    for (const auto &[service, path] : children) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            service, path.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        ask << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        const QDBusMessage name = bus.call(ask);
        // An application that does not answer stays in the list with an empty name.
        names << (name.arguments().isEmpty()
                      ? QString()
                      : name.arguments().constFirst().value<QDBusVariant>().variant().toString());
    }
    return names;
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills only after five seconds, so a process that hangs holds the
    // test up for ten seconds at most.
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

// Starts a chain in which each part needs the one before: session bus, display, accessibility bus,
// then Nubito. The reader connection then lists the registered applications from outside, as a
// screen reader would.
TEST(AccessibilityBus, UnderTheGtkThemeNubitoIsTheOneApplicationItRegisters)
{
    if (!QFile::exists(launcher)
        || QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "the accessibility bus (at-spi2-core) and Xvfb are needed";
    PrivateBus session;
    if (session.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The XDG rules want the runtime directory open to its owner alone.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        // Every address Nubito could reach at start points at a closed port here.
        Preferences preferences(home.filePath(QStringLiteral("config/Nubito/Nubito.conf")));
        for (const char *key :
             {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
              Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
            preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
    }

    QProcess display;
    // With -displayfd, Xvfb picks a free display itself and writes its number to the given
    // descriptor, here standard output, so parallel runs do not clash over one.
    display.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QByteArray number;
    waitUntil(
        [&] {
            // The number may arrive in pieces, so output is gathered until the newline that ends
            // it. The wait also stops early if Xvfb exits.
            number += display.readAllStandardOutput();
            return number.contains('\n') || display.state() == QProcess::NotRunning;
        },
        10000);
    ASSERT_TRUE(number.contains('\n')) << "Xvfb did not start";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // Must match the folder of the preferences file written above, config/Nubito/Nubito.conf, or
    // the program would start without those overrides.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    // Xvfb's "7" and newline become ":7".
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session.address());
    // Values inherited from the desktop running the test could lead to its own accessibility bus,
    // or switch GTK's bridge off and hide what is tested here.
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    env.remove(QStringLiteral("NO_AT_BRIDGE"));

    QProcess bus;
    bus.setProcessEnvironment(env);
    // Starts the accessibility bus at once instead of on the first request for it.
    bus.start(launcher, {QStringLiteral("--launch-immediately")});
    QDBusConnection sessionSide = session.connect(QStringLiteral("reader"));
    QString address;
    ASSERT_TRUE(waitUntil(
        [&] {
            // The launcher needs a moment to take its name on the session bus; until then the call
            // returns an error and is tried again.
            const QDBusMessage reply = sessionSide.call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                address = reply.arguments().constFirst().toString();
            return !address.isEmpty();
        },
        10000))
        << "the accessibility bus did not start";
    // Qt keeps connections by name for the whole process; the same name is needed again to
    // disconnect at the end.
    QDBusConnection reader =
        QDBusConnection::connectToBus(address, QStringLiteral("reader@") + address);

    QProcess nubito;
    // Added only now, after the launcher was given its copy of the environment, so these settings
    // reach Nubito alone.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // This theme loads GTK into the Qt process, and GTK has an accessibility bridge of its own
    // that could register a second application.
    env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    // As when a screen reader runs: Qt speaks on the bus without asking the desktop's setting.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    nubito.setProcessEnvironment(env);
    // Nubito's error output goes straight to the test's log, where it helps to explain a failure.
    nubito.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    nubito.start(QStringLiteral(NUBITO_BINARY));
    QStringList found;
    // An expectation, not an assertion: on failure the test still runs on to stop the processes in
    // order.
    EXPECT_TRUE(waitUntil(
        [&] {
            found = applications(reader);
            return found.contains(QStringLiteral("Nubito"));
        },
        20000))
        << found.join(QStringLiteral(", ")).toStdString();
    QTest::qWait(500); // anything that registers on its heels does so by now
    found = applications(reader);
    // The wait above needs the exact name, but this filter ignores case, so a second entry such as
    // "nubito" would fail the comparison.
    EXPECT_EQ(found.filter(QStringLiteral("nubito"), Qt::CaseInsensitive),
              QStringList{QStringLiteral("Nubito")})
        << "one application, Nubito's own";

    // Clients go before what they are connected to: Nubito, the reader, the accessibility bus, and
    // the display last.
    stop(nubito);
    QDBusConnection::disconnectFromBus(QStringLiteral("reader@") + address);
    stop(bus);
    stop(display);
}
