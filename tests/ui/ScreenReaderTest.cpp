// The main window as a screen reader works it over AT-SPI, through Qt's accessibility
// interfaces: each action does what the click does, and each control reads as what it is.
#include "WindowFixture.h"

#include "TestServer.h"
#include "engine/Engine.h"
#include "ui/Widgets.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>

namespace {

// The interface comes from Qt and stays Qt's, so callers use the pointer and never delete it. It
// is null for an object without one, which act() checks before going on.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Does an action as a screen reader asks for it: by the name the interface offers.
void act(QObject *object, const QString &action)
{
    QAccessibleInterface *iface = accessible(object);
    // A failed ASSERT leaves act() only: the test that called it carries on and then fails at its
    // own expectations as well.
    ASSERT_TRUE(iface && iface->actionInterface());
    // doAction() returns nothing, so a name the control doesn't offer is caught here, with the
    // names it does offer printed in the failure.
    ASSERT_TRUE(iface->actionInterface()->actionNames().contains(action))
        << iface->actionInterface()->actionNames().join(QLatin1Char(',')).toStdString();
    iface->actionInterface()->doAction(action);
    // Delivers what the action has already queued, but doesn't wait for timers. A change that
    // comes later needs waitUntil() in the test.
    QApplication::processEvents();
}

const QString toggle = QAccessibleActionInterface::toggleAction();
const QString press = QAccessibleActionInterface::pressAction();

// Catches the web pages Nubito would open in the browser.
class OpenedPages : public QObject {
    Q_OBJECT
public:
    OpenedPages()
    {
        // Qt calls the handler by its name, so open() has to remain a slot that takes one QUrl,
        // and the class needs Q_OBJECT and the moc include at the end of the file.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~OpenedPages() override
    {
        // Handlers are registered for the whole process while this object lives for one test, so
        // both schemes are handed back for the tests after it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    // In the order opened, repeats kept, so comparing with a list of one also shows that nothing
    // was opened twice.
    QList<QUrl> pages;

public Q_SLOTS:
    void open(const QUrl &url) { pages << url; }
};

} // namespace

TEST_F(WindowTest, TheBoxesOfTheLinkRowActOnAToggleAsOnAClick)
{
    open();
    // The address names both a video (v=a) and a list (list=b), so the box for the whole playlist
    // has something to offer.
    store->linkIntake().setLink(QStringLiteral("https://www.youtube.com/watch?v=a&list=b"));
    QApplication::processEvents();

    auto *subtitles = find<QCheckBox>(QStringLiteral("subtitles"));
    act(subtitles, toggle);
    EXPECT_TRUE(preferences->subtitles()) << "the preference is stored";
    // The second toggle checks the way back, so a box that could only be switched on would fail
    // here.
    act(subtitles, toggle);
    EXPECT_FALSE(preferences->subtitles());

    auto *playlist = find<QCheckBox>(QStringLiteral("wholePlaylist"));
    ASSERT_TRUE(playlist->isVisible());
    act(playlist, toggle);
    EXPECT_TRUE(store->linkIntake().wholePlaylist());
    EXPECT_TRUE(playlist->isChecked());

    // The menu reads by its name, with its preset as its value.
    QAccessibleInterface *format = accessible(find<QComboBox>(QStringLiteral("format")));
    EXPECT_EQ(format->role(), QAccessible::ComboBox);
    EXPECT_EQ(format->text(QAccessible::Name), QStringLiteral("Format"));
    EXPECT_EQ(format->text(QAccessible::Value), Qualities::label(Quality::p720));
}

TEST_F(WindowTest, TheSoundExtrasActOnAToggleAndTheConversionTakesThem)
{
    ASSERT_TRUE(useSystemTools());
    preferences->setAudioQuality(Quality::mp3);
    open();
    const QString song = mediaFile(QStringLiteral("song.m4a"), Media::audio(2.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(song)}));
    ASSERT_TRUE(probed());

    act(find<QCheckBox>(QStringLiteral("trim")), toggle);
    EXPECT_TRUE(store->fileIntake().trimming());
    EXPECT_TRUE(find<QWidget>(QStringLiteral("trimTimes"))->isVisible()) << "the times appear";

    act(find<QCheckBox>(QStringLiteral("evenLoudness")), toggle);
    EXPECT_TRUE(preferences->evenLoudness()) << "the preference is stored";

    act(find<QPushButton>(QStringLiteral("convert")), press); // a click shown as it happens
    // A press through the interface shows the button down and clicks it a moment later, so the
    // entry may not exist yet when act() returns.
    ASSERT_TRUE(waitUntil([&] { return store->list().items().size() == 1; }, 2000));
    // An optional left unset fails here just as false does: the entry has to carry the choice
    // itself.
    EXPECT_EQ(store->list().items().first().evenLoudness, std::optional<bool>(true))
        << "the conversion evens out the loudness";
}

TEST_F(WindowTest, WarningsReadAsAlertsWithTheirSentence)
{
    ASSERT_TRUE(useSystemTools());
    TestServer server;
    server.fail(QStringLiteral("/gone"), 404);
    open();
    store->linkIntake().setLink(server.url(QStringLiteral("/gone")));
    ASSERT_TRUE(waitUntil([&] { return store->linkIntake().analyzeError().has_value(); }));
    auto *analysis = find<WarningLabel>(QStringLiteral("analyzeWarning"));
    QAccessibleInterface *alert = accessible(analysis);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    // Compared with the intake's own error, so the sentence can be reworded without touching this
    // test.
    EXPECT_EQ(alert->text(QAccessible::Name), *store->linkIntake().analyzeError());
    EXPECT_FALSE(alert->state().invisible);

    const QString song = mediaFile(QStringLiteral("song.m4a"), Media::audio(2.0));
    ASSERT_TRUE(content().drop({QUrl::fromLocalFile(song)}));
    ASSERT_TRUE(probed());
    store->fileIntake().setTrimming(true);
    // 5:00 is 300 seconds into a file of 2 seconds, which is why the warning ends in 0:02.
    store->fileIntake().setTrimStart(QStringLiteral("5:00"));
    QAccessibleInterface *trim = accessible(find<WarningLabel>(QStringLiteral("trimWarning")));
    EXPECT_EQ(trim->role(), QAccessible::AlertMessage);
    EXPECT_EQ(trim->text(QAccessible::Name),
              QStringLiteral("The start is past the end of the file (0:02)."));
}

TEST_F(WindowTest, TheSetupBannersLinkIsALinkThatOpensItsPage)
{
    OpenedPages opened;
    open();
    auto *note = find<QLabel>(QStringLiteral("setupFirewall"));
    ASSERT_TRUE(note);
    QAccessibleInterface *sentence = accessible(note);
    // The name is the sentence as it is read, without markup, and the link's own words are part of
    // it.
    EXPECT_EQ(sentence->text(QAccessible::Name),
              QStringLiteral("If a firewall such as OpenSnitch asks about yt-dlp, that's expected. "
                             "Why?"));
    // Asserted rather than expected, since child(0) is used straight after.
    ASSERT_EQ(sentence->childCount(), 1);
    QAccessibleInterface *why = sentence->child(0);
    EXPECT_EQ(why->role(), QAccessible::Link);
    EXPECT_EQ(why->text(QAccessible::Name), QStringLiteral("Why?"));
    // Parent and child have to agree in both directions, or a reader that steps into the link
    // couldn't find its way back to the sentence.
    EXPECT_EQ(why->parent()->object(), note);
    EXPECT_EQ(sentence->indexOfChild(why), 0);
    why->actionInterface()->doAction(press);
    EXPECT_EQ(opened.pages, QList<QUrl>{QUrl(Engine::firewallHelp())});
}

#include "ScreenReaderTest.moc"
