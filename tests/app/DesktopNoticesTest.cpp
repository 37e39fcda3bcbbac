// Notifications when entries finish, and the launcher's progress bar, on a private session bus
// with a stand-in notification service.
#include "Fixtures.h"

#include "app/FinishNotices.h"
#include "app/LauncherProgress.h"
#include "platform/LauncherBadge.h"
#include "platform/Notifications.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// org.freedesktop.Notifications as a test sees it: every Notify call, answered or not.
class NotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Keeps just the Notify arguments the tests look at; icon, hints and timeout are dropped.
    struct Shown {
        QString app, summary, body;
        QStringList actions;
    };
    QList<Shown> shown;
    // Set to false before a call arrives to play a service that takes the call but leaves the
    // caller without a reply.
    bool answer = true;

public Q_SLOTS:
    // Called over the bus, so the parameter types and their order must match the Notify signature
    // of the desktop notification interface, unused ones included.
    uint Notify(const QString &app, uint, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &, int)
    {
        shown.append({app, summary, body, actions});
        if (!answer)
            setDelayedReply(true); // and never replies
        // The call was appended before its size is read, so the first notification gets 41 and the
        // second 42. The click test depends on these numbers.
        return 40 + static_cast<uint>(shown.size());
    }
};

// Collects the property maps of launcher updates in order of arrival. The map is the signal's
// second argument and arrives as a QDBusArgument, hence the cast; a message without it adds an
// empty map.
class LauncherListener : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> updates;
public Q_SLOTS:
    void onUpdate(const QDBusMessage &message)
    {
        updates.append(qdbus_cast<QVariantMap>(message.arguments().value(1)));
    }
};

} // namespace

class DesktopNotices : public Sandbox {
protected:
    // One private bus for the whole suite.
    static void SetUpTestSuite()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        busDir = new QTemporaryDir;
        bus = new QProcess;
        // With --nofork the daemon stays the direct child that terminate() reaches later. It
        // prints its address as a line on standard output once it listens; if none comes in time,
        // address stays empty and SetUp() skips the tests.
        bus->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address"),
                            QStringLiteral("--address=unix:path=")
                                + busDir->filePath(QStringLiteral("bus"))});
        if (bus->waitForReadyRead(30000))
            address = QString::fromUtf8(bus->readLine()).trimmed();
    }
    static void TearDownTestSuite()
    {
        // Qt keeps connections by name until they are disconnected, so these two outlive the
        // single tests and are closed here, while the daemon still runs.
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("nubito"));
        if (bus) {
            bus->terminate();
            bus->waitForFinished(5000);
        }
        delete bus;
        delete busDir;
        bus = nullptr;
        busDir = nullptr;
    }

    void SetUp() override
    {
        Sandbox::SetUp();
        if (address.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        hideSystemTools();
        // "ok…" links finish, "bad…" links fail, "slow…" links report progress until stopped.
        installStandInYtdlp("#!/bin/sh\n"
                            "for a; do last=$a; done\n"
                            "case \"${last##*/}\" in\n"
                            "ok*) echo \"TITLE|\\\"Clip ${last##*/}\\\"|null|null\"\n"
                            + QByteArray(standInSavesAFile)
                            + "exit 0 ;;\n"
                              "bad*) echo 'ERROR: This video is private' >&2; exit 1 ;;\n"
                              "slow20) echo 'PROG|20.0%|NA|NA|NA|NA|NA' ;;\n"
                              "slow60) echo 'PROG|60.0%|NA|NA|NA|NA|NA' ;;\n"
                              "esac\n"
                              "trap 'exit 143' TERM\n"
                              "while :; do sleep 0.05; done\n");
    }

    // Call it from a test that needs someone to answer. A failed assertion in here returns from
    // this helper only, not from the test.
    void registerService()
    {
        serviceBus = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        ASSERT_TRUE(serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        ASSERT_TRUE(serviceBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                              &service, QDBusConnection::ExportAllSlots));
    }
    void TearDown() override
    {
        // Not connected when the test was skipped or never called registerService(). Otherwise the
        // name must be given up, since the connection lives on into the next test while the
        // service object doesn't, and one test needs the bus to start without a service.
        if (serviceBus.isConnected()) {
            serviceBus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            serviceBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        }
        Sandbox::TearDown();
    }

    // Nubito's side of the bus, whatever the process's session bus is.
    static QDBusConnection nubitoBus()
    {
        // Repeated calls with this name return the connection that is already open.
        return QDBusConnection::connectToBus(address, QStringLiteral("nubito"));
    }

    // Returns the id of the first item, so it relies on a new entry going to the front of the
    // list.
    QUuid download(Store &store, const QString &name)
    {
        store.linkIntake().setLink(QStringLiteral("https://example.com/") + name);
        store.download(Quality::p720, false);
        return store.list().items().first().id;
    }

    static inline QProcess *bus = nullptr;
    static inline QTemporaryDir *busDir = nullptr;
    // Empty means that no bus came up.
    static inline QString address;
    // Reports itself unconnected until registerService() assigns a real connection; TearDown()
    // relies on that.
    QDBusConnection serviceBus{QString()};
    NotificationService service;
};

TEST_F(DesktopNotices, AnEntryThatEndsWhileTheWindowIsInactiveIsAnnouncedOnce)
{
    registerService();
    auto store = makeStore();
    Notifications notifications(nubitoBus());
    bool windowActive = false;
    // Captured by reference, so the test can switch the window between active and inactive while
    // the notices object lives.
    FinishNotices notices(*store, notifications, [&] { return windowActive; });

    download(*store, QStringLiteral("ok1"));
    download(*store, QStringLiteral("bad1"));
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    ASSERT_TRUE(waitUntil([&] { return service.shown.size() == 2; }));
    // Leaves time for a wrongly repeated notification to arrive before counting.
    QTest::qWait(100);
    ASSERT_EQ(service.shown.size(), 2) << "one notification per entry";
    QStringList seen;
    for (const auto &shown : std::as_const(service.shown)) {
        EXPECT_EQ(shown.app, QStringLiteral("Nubito"));
        EXPECT_TRUE(shown.actions.contains(QStringLiteral("default")));
        seen.append(shown.summary + QStringLiteral(" / ") + shown.body);
    }
    // The two downloads run on their own and may end in either order.
    seen.sort();
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("Clip ok1 / Finished · ")
                               + QLocale().formattedDataSize(5, 1, QLocale::DataSizeSIFormat),
                           QStringLiteral("https://example.com/bad1 / This video is private")}));

    // While the window is active, or with notifications off, nothing is sent.
    windowActive = true;
    download(*store, QStringLiteral("ok2"));
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    windowActive = false;
    preferences->setNotify(false);
    download(*store, QStringLiteral("ok3"));
    ASSERT_TRUE(waitUntil([&] { return store->list().activeCount() == 0; }));
    // Nothing can be waited for when nothing should come, so a fixed pause gives a stray
    // notification its chance.
    QTest::qWait(200);
    EXPECT_EQ(service.shown.size(), 2);

    // A click on one of ours brings the window forward, with the token the service sent just
    // before it so the window may take the focus; another application's does not.
    QSignalSpy activated(&notifications, &Notifications::activated);
    // Both signals carry the notification's id and one string, so one helper serves for the token
    // and for the click.
    const auto send = [&](const char *name, uint id, const QString &argument) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QLatin1String(name));
        signal << id << argument;
        serviceBus.send(signal);
    };
    // 41 is the id the service gave the first notification; 99 was never handed out, so its token
    // and click must be ignored.
    for (const uint id : {41u, 99u}) {
        send("ActivationToken", id, QStringLiteral("token-%1").arg(id));
        send("ActionInvoked", id, QStringLiteral("default"));
    }
    // A service without tokens: the click still brings it forward.
    send("ActionInvoked", 42, QStringLiteral("default"));
    EXPECT_TRUE(waitUntil([&] { return activated.size() >= 2; }, 10000));
    QTest::qWait(200);
    // Three clicks were sent and two count. The second, for 42, must carry an empty token, not one
    // left over from 41 or 99.
    ASSERT_EQ(activated.size(), 2);
    EXPECT_EQ(activated[0].value(0).toString(), QStringLiteral("token-41"));
    EXPECT_EQ(activated[1].value(0).toString(), QString());
}

// A later launch with a link but no display, and no Nubito running to take it, can't start
// one: it says why and what it was given on standard error and, since there is a session bus,
// in a notification, and it ends.
TEST_F(DesktopNotices, ALaunchThatCantHandOverOrOpenAWindowSaysSoInANotification)
{
    registerService();
    QDir().mkpath(path(QStringLiteral("run")));
    // The runtime directory has to be private to its owner. Qt warns about other permissions on
    // standard error, which would break the exact comparison below.
    QFile::setPermissions(path(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess launch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform or display inherited from the test run could let the launch open a window after
    // all. With WAYLAND_DISPLAY unset, the default socket name wayland-0 is tried, which is the
    // name in the expected message.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), path(QString()));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    launch.setProcessEnvironment(env);
    const QString link = QStringLiteral("https://example.com/watch?v=1");
    launch.start(QStringLiteral(NUBITO_BINARY), {link});
    ASSERT_TRUE(waitUntil([&] { return launch.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(launch.exitCode(), 1);
    const QString errors = QString::fromUtf8(launch.readAllStandardError());
    const QString expected =
        QStringLiteral("Nubito can't open its window: no Wayland compositor answers on "
                       "“wayland-0”; no X11 display is set (the variable DISPLAY is empty). These "
                       "were not passed on: ")
        + link + QLatin1Char('.');
    EXPECT_EQ(errors, QStringLiteral("nubito: ") + expected + QLatin1Char('\n'));
    // There is no further wait here: the notification must have been delivered by the time the
    // process has ended.
    ASSERT_EQ(service.shown.size(), 1);
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Nubito"));
    // Notification bodies may be read as markup, so the text is expected in escaped form; the
    // summary is plain.
    EXPECT_EQ(service.shown[0].body, expected.toHtmlEscaped());
    EXPECT_TRUE(service.shown[0].actions.isEmpty()) << "nothing is left to show";
}

TEST_F(DesktopNotices, NoServiceOrASilentOneNeverMakesNubitoWait)
{
    Notifications notifications(nubitoBus());
    notifications.show(QStringLiteral("Nobody"), QStringLiteral("listens")); // no service at all

    registerService();
    service.answer = false;
    notifications.show(QStringLiteral("Clip"), QStringLiteral("Finished"));
    // Back already, while the call still waits for its answer.
    EXPECT_TRUE(service.shown.isEmpty());
    // The slot can run only once the event loop turns, so the empty list just above shows that
    // show() returned without waiting for the service.
    EXPECT_TRUE(waitUntil([&] { return service.shown.size() == 1; }, 10000));
}

TEST_F(DesktopNotices, TheLauncherShowsTheMeanProgressOfRunningEntries)
{
    QDBusConnection listenerBus =
        QDBusConnection::connectToBus(address, QStringLiteral("launcher-listener"));
    LauncherListener listener;
    // The empty service and path match any sender and any object path.
    ASSERT_TRUE(listenerBus.connect(
        QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"), &listener, SLOT(onUpdate(QDBusMessage))));
    // A blocking round trip to the daemon, which handles a connection's messages in order. Once
    // GetId is answered, the subscription sent before it is in force and no early update can be
    // missed.
    listenerBus.call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));

    auto store = makeStore();
    LauncherBadge launcher(nubitoBus());
    LauncherProgress progress(*store,
                              [&](std::optional<double> value) { launcher.setProgress(value); });
    const QUuid a = download(*store, QStringLiteral("slow20"));
    const QUuid b = download(*store, QStringLiteral("slow60"));
    // Finds the latest update that mentions progress, skipping any that change only other
    // properties.
    const auto last = [&] {
        for (auto it = listener.updates.crbegin(); it != listener.updates.crend(); ++it) {
            if (it->contains(QStringLiteral("progress")))
                return *it;
        }
        return QVariantMap();
    };
    // The mean of 20% and 60% is 0.4. Updates sent before both entries have reported may show
    // another value, so this waits for the right one; the fuzzy comparison allows for rounding in
    // the sum.
    EXPECT_TRUE(waitUntil([&] {
        const QVariantMap update = last();
        return update.value(QStringLiteral("progress-visible")).toBool()
               && qFuzzyCompare(update.value(QStringLiteral("progress")).toDouble(), 0.4);
    })) << last().value(QStringLiteral("progress")).toDouble();

    store->list().pause(a);
    store->list().pause(b);
    // With nothing running the bar must be hidden. The check for an empty map matters because a
    // missing progress-visible also reads as false.
    EXPECT_TRUE(waitUntil([&] {
        const QVariantMap update = last();
        return !update.isEmpty() && !update.value(QStringLiteral("progress-visible")).toBool();
    }));
    // The stopped runs end and tidy up before the store goes.
    EXPECT_TRUE(waitUntil([&] { return store->list().runsEnded(); }));
    // The suite's teardown closes only the two shared connections, so this test closes its own.
    QDBusConnection::disconnectFromBus(QStringLiteral("launcher-listener"));
}

#include "DesktopNoticesTest.moc"
