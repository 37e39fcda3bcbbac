// Showing a file in the file manager over D-Bus, on a private bus with a file manager of the
// test's own, and the fallback to opening the folder.
#include "Fixtures.h"

#include "platform/DesktopPorts.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Answers org.freedesktop.FileManager1.ShowItems and remembers what it was asked to show.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // One inner list for each accepted call, so the number of calls can be checked along with
    // their addresses.
    QList<QStringList> shown;
    QStringList startupIds;
    // Has to be set before the call arrives; a refused call leaves both lists as they were.
    bool refuse = false;

public Q_SLOTS:
    // Qt exports the slot under its C++ name and argument types, so these must match the D-Bus
    // method: a list of strings and a string.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        if (refuse) {
            // Sending the error also tells Qt that this call has been answered, so returning from
            // the slot adds no second, normal reply.
            sendErrorReply(QDBusError::Failed, QStringLiteral("No window to show it in"));
            return;
        }
        shown.append(uris);
        startupIds.append(startupId);
    }
};

const QString service = QStringLiteral("org.freedesktop.FileManager1");
const QString objectPath = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

// Each test gets its own bus daemon and two connections to it: one for the fake file manager, one
// for the code under test. Their messages travel over the bus as they would between two programs.
class DesktopWorkspaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemonProgram = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // Skipping here leaves out the test body, but TearDown still runs and has to cope with
        // connections and a daemon that were never made.
        if (daemonProgram.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed on this machine";
        ASSERT_TRUE(m_dir.isValid());
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:path="
                   + m_dir.filePath(QStringLiteral("bus")).toUtf8()
                   + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                     "<allow own=\"*\"/></policy></busconfig>\n");
        // Closing writes out the buffered text, which the daemon reads as soon as it starts.
        file.close();
        // Without --nofork the daemon could detach, and killing the QProcess would not reach it.
        // The address is printed on standard output, where the test reads it.
        m_daemon.start(daemonProgram,
                       {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        ASSERT_TRUE(m_daemon.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return m_daemon.canReadLine(); }, 10000));
        const QString address = QString::fromUtf8(m_daemon.readLine().trimmed());

        // Qt keeps connections by name for the whole process, and asking for a name in use returns
        // the old connection. The counter gives each test new names, such as file-manager-1 and
        // nubito-1, then file-manager-2 and nubito-2.
        static int round = 0;
        ++round;
        m_serviceName = QStringLiteral("file-manager-%1").arg(round);
        m_clientName = QStringLiteral("nubito-%1").arg(round);
        m_service = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address, m_serviceName));
        m_client =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, m_clientName));
        ASSERT_TRUE(m_service->isConnected()) << m_service->lastError().message().toStdString();
        ASSERT_TRUE(m_client->isConnected()) << m_client->lastError().message().toStdString();
    }

    void TearDown() override
    {
        // Qt closes a named connection after the last object referring to it is gone, so the two
        // handles go before the names are released.
        m_service.reset();
        m_client.reset();
        QDBusConnection::disconnectFromBus(m_serviceName);
        QDBusConnection::disconnectFromBus(m_clientName);
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    void startFileManager()
    {
        // The object is exported before the name is claimed, so whoever sees the name finds an
        // object behind it. A test that leaves out this call has no file manager on its bus.
        ASSERT_TRUE(
            m_service->registerObject(objectPath, &fileManager, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_service->registerService(service));
    }

    DesktopWorkspace workspace()
    {
        // Addresses to open are recorded instead of reaching the real desktop. The callback holds
        // this fixture, so the workspace must not outlive it.
        return DesktopWorkspace(*m_client, [this](const QUrl &url) { opened.append(url); });
    }

    FakeFileManager fileManager;
    QList<QUrl> opened;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_serviceName;
    QString m_clientName;
    std::unique_ptr<QDBusConnection> m_service;
    std::unique_ptr<QDBusConnection> m_client;
};

TEST_F(DesktopWorkspaceTest, AsksTheFileManagerToShowTheFileWithoutWaitingForIt)
{
    startFileManager();
    DesktopWorkspace desktop = workspace();
    desktop.showInFolder(QStringLiteral("/tmp/My clips/été (720p).mp4"));
    // The file manager here answers on this very thread: a call that waited would hang.
    EXPECT_TRUE(fileManager.shown.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !fileManager.shown.isEmpty(); }, 10000));
    // The path becomes a file address: the spaces turn into %20, each é into its two UTF-8 bytes
    // %C3%A9, and the brackets stay.
    EXPECT_EQ(
        fileManager.shown,
        QList<QStringList>{{QStringLiteral("file:///tmp/My%20clips/%C3%A9t%C3%A9%20(720p).mp4")}});
    EXPECT_EQ(fileManager.startupIds, QStringList{QString()});
    QTest::qWait(200); // lets the answer come back
    EXPECT_TRUE(opened.isEmpty()) << "the folder opens only when no file manager answers";
}

TEST_F(DesktopWorkspaceTest, OpensTheFolderWhenNoFileManagerAnswers)
{
    DesktopWorkspace desktop = workspace();
    desktop.showInFolder(QStringLiteral("/tmp/My clips/clip.mp4"));
    // The fallback waits for the bus to report that nobody owns the name, so it comes later and
    // not within the call.
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }, 15000));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/My clips"))});
}

TEST_F(DesktopWorkspaceTest, OpensTheFolderWhenTheFileManagerRefuses)
{
    fileManager.refuse = true;
    startFileManager();
    DesktopWorkspace desktop = workspace();
    desktop.showInFolder(QStringLiteral("/tmp/clip.mp4"));
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }, 15000));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp"))});
}

TEST_F(DesktopWorkspaceTest, WithoutASessionBusOpensTheFolderAtOnce)
{
    // A name that was never connected gives a disconnected connection. The result is checked
    // without any waiting, so the fallback has to happen inside showInFolder().
    DesktopWorkspace desktop(QDBusConnection(QStringLiteral("never connected")),
                             [this](const QUrl &url) { opened.append(url); });
    desktop.showInFolder(QStringLiteral("/tmp/My clips/clip.mp4"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/My clips"))});
}

TEST_F(DesktopWorkspaceTest, OpenHandsTheAddressOverUnchanged)
{
    DesktopWorkspace desktop = workspace();
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/My clips/été.mp4"));
    // Opening a file goes straight to the callback, with the address of the file and not of its
    // folder.
    desktop.open(file);
    EXPECT_EQ(opened, QList<QUrl>{file});
    EXPECT_TRUE(fileManager.shown.isEmpty());
}

#include "DesktopWorkspaceTest.moc"
