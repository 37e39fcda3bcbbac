#include "Fixtures.h"
#include "PrivateBus.h"

#include "platform/DesktopPorts.h"
#include "platform/PortalFileChooser.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFileDialog>
#include <QTimer>

namespace {

// org.freedesktop.portal.FileChooser as a desktop's portal answers it: a request handle at
// once, then the user's answer as the Response signal of that request.
class ChooserPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    // choose sends code 0 and cancel code 1, vanish gives up the service name and sends nothing,
    // and ownHandle answers like choose but on a path that ignores the caller's token.
    enum class Answer { choose, cancel, vanish, ownHandle };
    Answer answer = Answer::choose;
    QStringList uris;
    QString parent;
    QString title;
    QVariantMap options;
    // Not owned. It must be set before the first OpenFile, because the delayed answer is sent
    // through it, and must live as long as the portal does.
    QDBusConnection *bus = nullptr;

public Q_SLOTS:
    QDBusObjectPath OpenFile(const QString &window, const QString &heading,
                             const QVariantMap &given)
    {
        parent = window;
        title = heading;
        options = given;
        // A unique bus name holds characters that an object path can't: ":1.42" loses its colon
        // here and becomes "1_42" below.
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        // With ownHandle the path ends in "portal1" whatever token was sent, so a caller that
        // listens only on the path it worked out beforehand would miss the answer.
        const QString token = answer == Answer::ownHandle
                                  ? QStringLiteral("portal1")
                                  : given.value(QStringLiteral("handle_token")).toString();
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender
                               + QLatin1Char('/') + token;
        // The delay lets the reply with the handle go out before the signal. Passing this as
        // context drops the timer if the portal is destroyed first.
        QTimer::singleShot(20, this, [this, handle] {
            // No Response follows in this case, so the chooser can learn that the request is over
            // only from the name losing its owner.
            if (answer == Answer::vanish) {
                bus->unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
                return;
            }
            QDBusMessage response =
                QDBusMessage::createSignal(handle, QStringLiteral("org.freedesktop.portal.Request"),
                                           QStringLiteral("Response"));
            response << uint(answer == Answer::cancel ? 1 : 0)
                     << QVariantMap{{QStringLiteral("uris"), uris}};
            bus->send(response);
        });
        return QDBusObjectPath(handle);
    }
};

// The portal's filters, a(sa(us)), as names and their patterns.
QStringList filterTexts(const QVariant &value)
{
    QStringList texts;
    // The nested structures arrive still packed as a QDBusArgument and are unpacked by hand.
    // atEnd() speaks of the innermost container opened, so every begin needs its end in the
    // reverse order.
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString name;
        argument.beginStructure();
        argument >> name;
        argument.beginArray();
        while (!argument.atEnd()) {
            uint kind = 0;
            QString pattern;
            argument.beginStructure();
            argument >> kind >> pattern;
            argument.endStructure();
            name += QLatin1Char(' ') + QString::number(kind) + QLatin1Char(':') + pattern;
        }
        argument.endArray();
        argument.endStructure();
        texts.append(name);
    }
    argument.endArray();
    return texts;
}

} // namespace

// What is asked of the portal and what comes back: the chosen files, a cancel, a portal that
// goes away with its chooser open, and an older portal that names the request itself.
TEST(PortalFileChooser, AsksTheDesktopsPortalAndTakesItsAnswer)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    const struct {
        const char *name;
        ChooserPortal::Answer answer;
        // Both what the portal is told to send and what the chooser must return. It is empty for a
        // cancel and for a vanished portal.
        QList<QUrl> chosen;
    } cases[] = {
        {"chosen",
         ChooserPortal::Answer::choose,
         {QUrl(QStringLiteral("file:///tmp/a b.mp4")), QUrl(QStringLiteral("file:///tmp/c.m4a"))}},
        {"cancelled", ChooserPortal::Answer::cancel, {}},
        {"portal gone", ChooserPortal::Answer::vanish, {}},
        {"older portal",
         ChooserPortal::Answer::ownHandle,
         {QUrl(QStringLiteral("file:///tmp/c.m4a"))}},
    };
    int round = 0;
    for (const auto &[name, answer, chosen] : cases) {
        SCOPED_TRACE(name);
        // Two connections, so that calls and signals pass through the daemon as between two
        // programs. Only the second line advances round, which gives the pairs portal0 and app0,
        // then portal1 and app1.
        QDBusConnection portalSide = bus.connect(QStringLiteral("portal%1").arg(round));
        QDBusConnection appSide = bus.connect(QStringLiteral("app%1").arg(round++));
        ChooserPortal portal;
        portal.bus = &portalSide;
        portal.answer = answer;
        // "a b.mp4" travels as "a%20b.mp4" and has to come back as a URL equal to the one it
        // started from.
        for (const QUrl &url : chosen)
            portal.uris.append(url.toString(QUrl::FullyEncoded));
        // Goes along with each round's list but is never in chosen, so the chooser has to drop
        // addresses that aren't local files.
        portal.uris.append(QStringLiteral("https://example.com/not-a-file"));
        ASSERT_TRUE(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        ASSERT_TRUE(portalSide.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                              &portal, QDBusConnection::ExportAllSlots));

        PortalFileChooser chooser(appSide);
        PortalFileChooser::Request request;
        request.parentWindow = QStringLiteral("x11:4a0001");
        request.title = QStringLiteral("Choose a video or audio file on this computer to convert");
        request.acceptLabel = QStringLiteral("Convert");
        request.multiple = true;
        request.folder = QStringLiteral("/home/ana/Vidéos");
        request.filters = {{QStringLiteral("Video and audio"),
                            {QStringLiteral("video/*"), QStringLiteral("audio/*")},
                            {QStringLiteral("*.mkv")}}};
        const auto result = chooser.choose(request);
        // A value is due in all four rounds. After a cancel or a vanished portal it is an empty
        // list, which differs from the missing value that tells the caller to show its own
        // chooser.
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, chosen);
        EXPECT_EQ(portal.parent, request.parentWindow);
        EXPECT_EQ(portal.title, request.title);
        EXPECT_EQ(portal.options.value(QStringLiteral("accept_label")).toString(),
                  QStringLiteral("Convert"));
        EXPECT_TRUE(portal.options.value(QStringLiteral("multiple")).toBool());
        EXPECT_FALSE(portal.options.value(QStringLiteral("directory")).toBool());
        // The folder is sent as bytes with a closing null: 13 for "/home/ana/Vid", 2 for the
        // accented letter in UTF-8, 2 for "os" and 1 for the null make 18. The explicit length is
        // what keeps that null in the expected value.
        EXPECT_EQ(portal.options.value(QStringLiteral("current_folder")).toByteArray(),
                  QByteArray("/home/ana/Vid\xc3\xa9os", 18));
        // MIME types are sent as kind 1 and come first; name patterns are sent as kind 0.
        EXPECT_EQ(filterTexts(portal.options.value(QStringLiteral("filters"))),
                  QStringList{QStringLiteral("Video and audio 1:video/* 1:audio/* 0:*.mkv")});
        // The next round's portal claims the same name from another connection, so it has to be
        // free by then. After the vanish round it already is, and the result here isn't checked.
        portalSide.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        portalSide.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
}

// Where no portal answers, the caller shows a chooser of its own.
TEST(PortalFileChooser, WithoutAPortalLeavesTheChoiceToTheCaller)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    // The bus itself works here, but nobody owns the portal's name on it.
    PortalFileChooser chooser(bus.connect(QStringLiteral("alone")));
    PortalFileChooser::Request request;
    request.directory = true;
    EXPECT_FALSE(chooser.choose(request).has_value());
    // No connection of this name was ever opened, so this one is not connected, and choose() still
    // has to return without a value.
    PortalFileChooser unconnected(QDBusConnection(QStringLiteral("nowhere")));
    EXPECT_FALSE(unconnected.choose(request).has_value());
}

// Under GNOME, and in a Flatpak or Snap sandbox on any desktop, the choosers are the portal's,
// opened in the folder asked for or the nearest one above it; elsewhere Qt's own dialog opens.
TEST(PortalFileChooser, IsTheChooserUnderGnomeAndInASandboxOnly)
{
    PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    // The application's session bus is this test's, made on first use.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    // This variable selects Qt's platform theme; clearing it keeps the environment the tests are
    // started from out of the result.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QDBusConnection portalSide = bus.connect(QStringLiteral("portal"));
    ChooserPortal portal;
    portal.bus = &portalSide;
    portal.uris = {QStringLiteral("file:///home/ana/Videos")};
    ASSERT_TRUE(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    ASSERT_TRUE(portalSide.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                          &portal, QDBusConnection::ExportAllSlots));

    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    DialogFolderChooser chooser;
    EXPECT_EQ(chooser.chooseFolder(QStringLiteral("/tmp"), QStringLiteral("Choose")),
              QStringLiteral("/home/ana/Videos"));
    EXPECT_TRUE(portal.options.value(QStringLiteral("directory")).toBool());
    EXPECT_EQ(portal.options.value(QStringLiteral("accept_label")).toString(),
              QStringLiteral("Choose"));
    EXPECT_EQ(portal.title, QStringLiteral("Choose a Folder")) << "a window says what it is for";

    // The chooser made under GNOME is used again, so the desktop has to be looked up at each call,
    // not once at construction.
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    // Emptied so that any later OpenFile call would show in it.
    portal.options.clear();
    bool ownDialog = false;
    // Qt's dialog blocks chooseFolder(), so the check is queued beforehand and runs inside the
    // dialog's own event loop. Rejecting the dialog is what lets the call below return, without a
    // folder.
    QTimer::singleShot(100, [&] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            ownDialog = dialog->windowTitle() == QStringLiteral("Choose a Folder");
            dialog->reject();
        }
    });
    EXPECT_FALSE(chooser.chooseFolder(QStringLiteral("/tmp"), QStringLiteral("Choose")));
    EXPECT_TRUE(ownDialog) << "Qt's own chooser, with its title";
    EXPECT_TRUE(portal.options.isEmpty()) << "the portal was asked";

    // The desktop is still KDE, so from here on the sandbox alone leads to the portal.
    qputenv("SNAP", "/snap/nubito/12");
    EXPECT_TRUE(PortalFileChooser::sandboxed());
    const QTemporaryDir music;
    // The file is never created: the portal's answer is passed on without a look at the disk.
    const QString song = music.filePath(QStringLiteral("a song.m4a"));
    portal.uris = {QUrl::fromLocalFile(song).toString()};
    DialogFileChooser files;
    // Neither "gone" nor "deeper" exists, so the nearest folder above them is the temporary one,
    // and current_folder must hold its path and a closing null.
    EXPECT_EQ(files.chooseFiles(music.filePath(QStringLiteral("gone/deeper")),
                                QStringLiteral("Choose video or audio files to convert"),
                                QStringLiteral("Choose"), {QStringLiteral("mkv")}),
              QList<QUrl>{QUrl::fromLocalFile(song)});
    EXPECT_EQ(portal.options.value(QStringLiteral("current_folder")).toByteArray(),
              QFile::encodeName(music.path()) + '\0');
    EXPECT_TRUE(portal.options.value(QStringLiteral("multiple")).toBool());
    EXPECT_EQ(portal.title, QStringLiteral("Choose video or audio files to convert"));
    // The environment belongs to the whole process, so tests that run later would otherwise see a
    // sandboxed application.
    qunsetenv("SNAP");
    qunsetenv("XDG_CURRENT_DESKTOP");
}

#include "PortalFileChooserTest.moc"
