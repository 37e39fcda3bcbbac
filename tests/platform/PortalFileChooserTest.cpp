// The choosers of a sandboxed Nubito go through the desktop portal, on a private bus with a
// stand-in for the portal's file chooser.
#include "Fixtures.h"
#include "PrivateBus.h"

#include "platform/DesktopPorts.h"
#include "platform/PortalFileChooser.h"

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDir>
#include <QTimer>

namespace {

// org.freedesktop.portal.FileChooser: every call, answered a moment later on the request's
// handle, as the desktop's dialog is when the person has chosen.
class FileChooserPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    struct Call {
        QString parent;
        QString title;
        QVariantMap options;
    };
    QList<Call> calls;
    uint response = 0; // 0 chosen, 1 cancelled
    QStringList uris;
    QDBusConnection bus{QString()};

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString &parent, const QString &title,
                             const QVariantMap &options)
    {
        calls.append({parent, title, options});
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender
                               + QLatin1Char('/')
                               + options.value(QStringLiteral("handle_token")).toString();
        QTimer::singleShot(20, this, [this, handle] {
            QDBusMessage answer =
                QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                           QStringLiteral("Response"));
            answer << response << QVariantMap{{QStringLiteral("uris"), uris}};
            bus.send(answer);
        });
        return QDBusObjectPath(handle);
    }
};

QString option(const QVariantMap &options, const char *name)
{
    const QVariant value = options.value(QLatin1String(name));
    return value.typeId() == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray().toHex())
                                                   : value.toString();
}

} // namespace

class PortalChooser : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (bus.address().isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        portal.bus = bus.connect(QStringLiteral("portal"));
        ASSERT_TRUE(portal.bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        ASSERT_TRUE(portal.bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                              &portal, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(dir.isValid());
    }

    static QByteArray cString(const QString &path) { return QFile::encodeName(path) + '\0'; }

    PrivateBus bus;
    FileChooserPortal portal;
    QTemporaryDir dir;
};

TEST_F(PortalChooser, FilesAreChosenInTheDesktopsDialogStartingInTheGivenFolder)
{
    DialogFileChooser chooser(bus.connect(QStringLiteral("nubito")), true);
    const QString music = dir.filePath(QStringLiteral("music"));
    QDir().mkpath(music);
    portal.uris = {QUrl::fromLocalFile(music + QStringLiteral("/a b.m4a")).toString(),
                   QStringLiteral("https://example.com/not-a-file.mp4"),
                   QUrl::fromLocalFile(music + QStringLiteral("/c.mkv")).toString()};
    const QList<QUrl> chosen =
        chooser.chooseFiles(music, QStringLiteral("Choose video or audio files to convert"),
                            QStringLiteral("Choose"), {QStringLiteral("mkv")});
    EXPECT_EQ(chosen, (QList<QUrl>{QUrl::fromLocalFile(music + QStringLiteral("/a b.m4a")),
                                   QUrl::fromLocalFile(music + QStringLiteral("/c.mkv"))}));
    ASSERT_EQ(portal.calls.size(), 1);
    const auto &[parent, title, options] = portal.calls[0];
    EXPECT_EQ(title, QStringLiteral("Choose video or audio files to convert"));
    EXPECT_EQ(options.value(QStringLiteral("current_folder")).toByteArray(), cString(music));
    EXPECT_EQ(option(options, "accept_label"), QStringLiteral("Choose"));
    EXPECT_TRUE(options.value(QStringLiteral("multiple")).toBool());
    EXPECT_TRUE(options.value(QStringLiteral("modal")).toBool());
    EXPECT_FALSE(options.contains(QStringLiteral("directory")));
    const auto filters = qdbus_cast<QList<PortalFileChooser::Filter>>(
        options.value(QStringLiteral("filters")).value<QDBusArgument>());
    ASSERT_EQ(filters.size(), 2);
    QStringList rules;
    for (const PortalFileChooser::Rule &rule : filters[0].rules)
        rules << QString::number(rule.kind) + QLatin1Char(' ') + rule.pattern;
    EXPECT_EQ(rules, (QStringList{QStringLiteral("1 video/*"), QStringLiteral("1 audio/*"),
                                  QStringLiteral("0 *.mkv")}));
    EXPECT_EQ(filters[1].rules.size(), 1);

    // Cancelled: nothing; a start folder that is gone opens the nearest one above it.
    portal.response = 1;
    EXPECT_TRUE(chooser
                    .chooseFiles(music + QStringLiteral("/gone/deeper"), QStringLiteral("Choose"),
                                 QStringLiteral("Choose"), {})
                    .isEmpty());
    ASSERT_EQ(portal.calls.size(), 2);
    EXPECT_EQ(portal.calls[1].options.value(QStringLiteral("current_folder")).toByteArray(),
              cString(music));
}

TEST_F(PortalChooser, TheFolderChooserAsksForAFolder)
{
    DialogFolderChooser chooser(bus.connect(QStringLiteral("nubito")), true);
    const QString videos = dir.filePath(QStringLiteral("Videos"));
    QDir().mkpath(videos);
    portal.uris = {QUrl::fromLocalFile(videos).toString()};
    EXPECT_EQ(chooser.chooseFolder(dir.path(), QStringLiteral("Choose")), videos);
    ASSERT_EQ(portal.calls.size(), 1);
    EXPECT_TRUE(portal.calls[0].options.value(QStringLiteral("directory")).toBool());
    EXPECT_FALSE(portal.calls[0].options.value(QStringLiteral("multiple")).toBool());
    EXPECT_EQ(portal.calls[0].options.value(QStringLiteral("current_folder")).toByteArray(),
              cString(dir.path()));

    portal.response = 1;
    EXPECT_EQ(chooser.chooseFolder(dir.path(), QStringLiteral("Choose")), std::nullopt);
}

TEST_F(PortalChooser, WithoutAPortalTheCallerIsToldSoAtOnce)
{
    PrivateBus empty;
    PortalFileChooser chooser(empty.connect(QStringLiteral("nubito")));
    PortalFileChooser::Request request;
    request.startFolder = dir.path();
    EXPECT_EQ(chooser.choose(request), std::nullopt);
}

// Outside a sandbox no portal is asked: Qt's own dialog opens.
TEST(PortalChooserSandbox, ASnapOrAFlatpakIsASandbox)
{
    const bool flatpak = QFileInfo::exists(QStringLiteral("/.flatpak-info"));
    qunsetenv("SNAP");
    EXPECT_EQ(PortalFileChooser::sandboxed(), flatpak);
    qputenv("SNAP", "/snap/nubito/12");
    EXPECT_TRUE(PortalFileChooser::sandboxed());
    qunsetenv("SNAP");
}

#include "PortalFileChooserTest.moc"
