#include "Fixtures.h"
#include "TestServer.h"
#include "model/ListFile.h"

#include "app/AboutCommand.h"
#include "app/NubitoApp.h"
#include "engine/Engine.h"
#include "engine/EngineManager.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

// The application over the user's own folders, pointed at a temporary home.
TEST(Application, StartsWithTheRestoredListAndAWindowTitledNubito)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    Item item;
    item.url = QStringLiteral("https://example.com/v");
    item.title = QStringLiteral("Saved earlier");
    item.state = Item::State::downloading;
    QDir().mkpath(home.filePath(QStringLiteral("data/Nubito")));
    QFile list(home.filePath(QStringLiteral("data/Nubito/downloads.json")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(ListFile::encode({item}));
    list.close();
    {
        Preferences preferences; // the installer's sources lead nowhere
        for (const char *key :
             {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
              Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
            preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
    }

    {
        NubitoApp application;
        application.show();
        // The list is read on a worker while the window is built; its rows follow the first
        // picture, and so does whatever fetches.
        EXPECT_TRUE(application.store().list().items().isEmpty());
        EXPECT_FALSE(application.engineManager().installing()) << "nothing is fetched at start";
        ASSERT_TRUE(QTest::qWaitFor([&] { return application.store().list().isRestored(); }));
        ASSERT_EQ(application.store().list().items().size(), 1);
        EXPECT_EQ(application.store().list().items()[0].state, Item::State::paused);
        EXPECT_EQ(Store::shared(), &application.store());
        EXPECT_EQ(EngineManager::shared(), &application.engineManager());
        const auto windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
            return w->isVisible() && w->windowTitle() == QStringLiteral("Nubito");
        }));
        // The installer, started after the first picture, gives up before the application goes:
        // an install cut off mid-transfer would leave its task suspended for good.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !application.engineManager().installing(); }));
    }
    EXPECT_EQ(Store::shared(), nullptr);
    EXPECT_EQ(EngineManager::shared(), nullptr);
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

namespace {

// An application over a temporary home whose tool sources and update feed lead nowhere.
class ShellApp : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        // Made after XDG_CONFIG_HOME is set, so the overrides land in the temporary home, and
        // before NubitoApp, so they are in place from its first read.
        Preferences preferences;
        for (const char *key :
             {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
              Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
            preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
        application = std::make_unique<NubitoApp>();
    }
    void TearDown() override
    {
        // The installer gives up on the unreachable sources before the application goes. A
        // window shown just now starts it from the event loop, so that runs first.
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitUntil([&] { return !application->engineManager().installing(); }));
        // What the windows asked of the tools (the settings' yt-dlp version) ends too, so that
        // no run is still waiting when the application goes.
        waitForChildProcesses();
        // Destroyed while the variables still point at the temporary home, so what it writes on
        // its way out goes there too.
        application.reset();
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    static QList<QWidget *> visibleWindows(const QString &title)
    {
        QList<QWidget *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Visibility counts as well as the title, because a closed window may live on hidden.
            if (widget->isVisible() && widget->windowTitle() == title)
                found.append(widget);
        }
        return found;
    }

    // The windows besides the main one: each title, and the menu command that opens it.
    std::vector<std::pair<const char *, QAction *>> otherWindows() const
    {
        return {{"About Nubito", application->commands().about()},
                {"Settings", application->commands().settings()}};
    }

    // Members are destroyed in reverse order, so the folder outlasts the application even when
    // TearDown is cut short.
    QTemporaryDir m_home;
    std::unique_ptr<NubitoApp> application;
};

} // namespace

TEST_F(ShellApp, TheMenusOfferTheirCommandsWithTheirShortcuts)
{
    const QList<QAction *> menus = application->window().menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Help"));
    // Flattens a menu to strings such as "Quit|Ctrl+Q", so that one comparison covers order,
    // wording and shortcuts. An entry without a shortcut ends in the bar, and separators are left
    // out.
    const auto items = [](QAction *menu) {
        QStringList texts;
        for (QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                texts.append(item->text() + QLatin1Char('|')
                             + item->shortcut().toString(QKeySequence::PortableText));
        }
        return texts;
    };
    EXPECT_EQ(items(menus[0]),
              (QStringList{QStringLiteral("Open File…|Ctrl+O"), QStringLiteral("Settings…|Ctrl+,"),
                           QStringLiteral("Quit|Ctrl+Q")}));
    EXPECT_EQ(items(menus[1]), (QStringList{QStringLiteral("Check for Updates…|"),
                                            QStringLiteral("About Nubito|")}));

    // "Check for Updates…" follows whether the updater can check.
    EXPECT_FALSE(application->commands().checkForUpdates()->isEnabled()) << "not started yet";
    application->show();
    EXPECT_TRUE(waitUntil([&] {
        return application->commands().checkForUpdates()->isEnabled()
               == application->updates().canCheck();
    }));
    // Emitting the updater's signal by hand tests how the action follows it without running a
    // check.
    Q_EMIT application->updates().canCheckChanged(false);
    EXPECT_FALSE(application->commands().checkForUpdates()->isEnabled());
    Q_EMIT application->updates().canCheckChanged(true);
    EXPECT_TRUE(application->commands().checkForUpdates()->isEnabled());
}

TEST_F(ShellApp, AboutAndSettingsAreOneWindowEachBroughtBackWhenAskedAgain)
{
    application->show();
    application->commands().about()->trigger();
    ASSERT_EQ(visibleWindows(QStringLiteral("About Nubito")).size(), 1);
    QWidget *about = visibleWindows(QStringLiteral("About Nubito")).first();
    // Closing must hide the window and not destroy it, since the pointer taken here is compared
    // with the one that comes back.
    about->close();
    application->commands().about()->trigger();
    Q_EMIT application->window().aboutRequested(); // the toolbar's button
    const auto abouts = visibleWindows(QStringLiteral("About Nubito"));
    ASSERT_EQ(abouts.size(), 1);
    EXPECT_EQ(abouts.first(), about) << "the same window comes back";

    // Triggered twice with no close in between, so a second Settings window would show up in the
    // count.
    application->commands().settings()->trigger();
    application->commands().settings()->trigger();
    EXPECT_EQ(visibleWindows(QStringLiteral("Settings")).size(), 1);
    EXPECT_EQ(visibleWindows(QStringLiteral("Nubito")).size(), 1) << "no second main window";
}

TEST_F(ShellApp, ClosingTheMainWindowQuitsTheApplication)
{
    application->show();
    // Queued at zero delay so that the window closes once exec is running; before that there would
    // be no loop to quit.
    QTimer::singleShot(0, &application->window(), [this] { application->window().close(); });
    // Any code other than 0 would do: it turns a quit that never comes into a failed check instead
    // of a hanging suite.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); }); // it didn't quit
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ShellApp, AListThatCouldNotBeSavedIsTriedAgainAtQuit)
{
    REQUIRE_SYSTEM_YTDLP();
    application->show();
    const QString list = application->store().list().saveURL();
    QFile::remove(list);
    // A folder that isn't empty, standing where the file belongs, makes saving fail whatever
    // rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(list + QStringLiteral("/in the way")));
    auto *link = application->window().findChild<QLineEdit *>(QStringLiteral("link"));
    ASSERT_TRUE(link);
    // Nothing listens there: the download fails soon.
    QTest::keyClicks(link, QStringLiteral("http://127.0.0.1:9/clip"));
    // Return puts the address into the list at once, while its download runs on and ends later.
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(application->store().list().items().size(), 1);
    // With no active download left, the failure is in the list. Waiting for the saves then lets
    // the last attempt finish, so that saveError is settled before it is read.
    ASSERT_TRUE(waitUntil([&] { return application->store().list().activeCount() == 0; }));
    application->store().list().waitForSaves();
    ASSERT_TRUE(application->store().list().saveError());

    // Nothing changes after the way is clear; quitting saves all the same.
    QDir(list).removeRecursively();
    QTimer::singleShot(0, &application->window(), [this] { application->window().close(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); }); // it didn't quit
    EXPECT_EQ(QApplication::exec(), 0);
    // The application still exists here and goes only in TearDown, so the file must have been
    // written by quitting and not by the destructor.
    const auto saved = ListFile::decode(readFile(list));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 1);
    EXPECT_EQ(saved->first().url, QStringLiteral("http://127.0.0.1:9/clip"));
    EXPECT_EQ(saved->first().state, Item::State::failed);
}

namespace {

// Makes window the active one, as a click on it would, and presses keys on what has the focus.
void press(QWidget *window, const QKeySequence &keys)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // In a helper a fatal check ends the helper alone; the calling test goes on to its own checks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Keys go to the widget with the focus, as typed ones do, so a shortcut must work from there
    // too. The window stands in when nothing has the focus.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keySequence(target, keys);
}

} // namespace

TEST_F(ShellApp, SettingsAndAboutCloseWithTheirKeysAndTakeTheApplicationsShortcuts)
{
    application->show();
    const auto windows = otherWindows();
    for (const auto &[title, command] : windows) {
        // The command is triggered again for the second key, as the first has just closed the
        // window: two windows and two keys make four passes.
        for (const char *keys : {"Esc", "Ctrl+W"}) {
            SCOPED_TRACE(std::string(title) + " " + keys);
            command->trigger();
            const auto shown = visibleWindows(QString::fromUtf8(title));
            ASSERT_EQ(shown.size(), 1);
            press(shown.first(), QKeySequence(QString::fromLatin1(keys)));
            EXPECT_TRUE(visibleWindows(QString::fromUtf8(title)).isEmpty()) << "still open";
        }
    }

    // Ctrl+, from the About window opens Settings.
    for (QWidget *left : visibleWindows(QStringLiteral("Settings")))
        left->close();
    application->commands().about()->trigger();
    QWidget *about = visibleWindows(QStringLiteral("About Nubito")).first();
    press(about, QKeySequence(QStringLiteral("Ctrl+,")));
    ASSERT_EQ(visibleWindows(QStringLiteral("Settings")).size(), 1);

    // Ctrl+O from Settings asks for files to convert.
    QWidget *settings = visibleWindows(QStringLiteral("Settings")).first();
    QString asked;
    // A modal file chooser can hold the key press in an event loop of its own. The timer still
    // fires inside that loop, notes the title and closes the dialog, which lets the test go on.
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            asked = dialog->windowTitle();
            dialog->close();
        }
    });
    chooser.start(20);
    press(settings, QKeySequence(QStringLiteral("Ctrl+O")));
    chooser.stop();
    EXPECT_FALSE(asked.isEmpty()) << "no file chooser came up";

    // Ctrl+Q from Settings quits, as from the main window.
    QTimer::singleShot(0, settings,
                       [&] { press(settings, QKeySequence(QStringLiteral("Ctrl+Q"))); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); }); // it didn't quit
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ShellApp, SettingsAndAboutOpenOverTheMainWindowAndWhollyOnTheScreen)
{
    application->show();
    MainWindow &main = application->window();
    // The available geometry leaves out panels and docks. The move below puts half of the main
    // window past the right edge and about two thirds below the bottom: of a height of 600, 200
    // stay on the screen.
    const QRect available = main.screen()->availableGeometry();
    // The main window low and to the right: centred over it, Settings would run off the screen.
    main.move(available.right() - main.width() / 2, available.bottom() - main.height() / 3);
    const auto windows = otherWindows();
    for (const auto &[title, command] : windows) {
        SCOPED_TRACE(title);
        command->trigger();
        const auto shown = visibleWindows(QString::fromUtf8(title));
        ASSERT_EQ(shown.size(), 1);
        QWidget *window = shown.first();
        // The transient parent belongs to the native window, so its handle has to exist before the
        // comparison.
        ASSERT_TRUE(window->windowHandle());
        EXPECT_EQ(window->windowHandle()->transientParent(), main.windowHandle())
            << "kept above the main window";
        // Shifting a window back onto the screen mustn't take it away from the main one; they
        // still have to overlap.
        EXPECT_TRUE(window->frameGeometry().intersects(main.frameGeometry()));
        EXPECT_TRUE(available.contains(window->frameGeometry()))
            << window->frameGeometry().bottom() << " " << available.bottom();
    }

    // Settings on its tallest tab still fits, and centres over a main window in the middle.
    QWidget *settings = visibleWindows(QStringLiteral("Settings")).first();
    // Deleted as well as closed, so that the next trigger has to build Settings anew, with the tab
    // chosen below, instead of bringing this one back.
    settings->close();
    delete settings;
    Preferences().setSettingsTab(QStringLiteral("updates"));
    // move sets the top left corner, so half the window's size is taken off the centre of the
    // screen.
    main.move(available.center() - main.rect().center());
    application->commands().settings()->trigger();
    settings = visibleWindows(QStringLiteral("Settings")).first();
    EXPECT_TRUE(available.contains(settings->frameGeometry()));
    // Adds the horizontal and vertical distances; 2 allows a pixel of rounding in both directions
    // when sizes are odd.
    EXPECT_LE(
        (settings->frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 2);
    // Growing to a taller tab keeps the whole window on the screen.
    Preferences().setSettingsTab(QStringLiteral("browser"));
    // Lets the change of tab reach the window and its layout, since the next line reads the
    // height.
    QApplication::processEvents();
    // Rests the window on the bottom edge, where there is no room to grow downwards: the taller
    // tab fits only if the window moves up.
    settings->move(settings->x(), available.bottom() - settings->frameGeometry().height());
    Preferences().setSettingsTab(QStringLiteral("updates"));
    QApplication::processEvents();
    EXPECT_TRUE(available.contains(settings->frameGeometry()))
        << settings->frameGeometry().bottom() << " " << available.bottom();
}

namespace {

template <typename T>
T *findTopLevel(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // Hidden windows are passed over, and null comes back when nothing matches, so a test can
        // poll this until the window appears.
        if (auto *found = qobject_cast<T *>(widget);
            found && found->isVisible() && found->objectName() == objectName)
            return found;
    }
    return nullptr;
}

template <typename T>
T *findNamed(QWidget *root, const QString &name)
{
    // Accepts null, so the result of a window search can be passed straight in and the caller has
    // one pointer to check.
    if (!root)
        return nullptr;
    const auto children = root->findChildren<T *>();
    for (T *child : children) {
        // Matches the accessible name or the visible text, which finds a switch that carries no
        // text of its own. T therefore needs a text() method.
        if (child->accessibleName() == name || child->text() == name)
            return child;
    }
    return nullptr;
}

// The application's own update check against a feed on the suite's server.
class ShellUpdates : public ShellApp {
protected:
    void SetUp() override
    {
        // Runs first because it points the settings at the temporary home and builds the
        // application. The feed address written below replaces the unreachable one before show()
        // starts the updater.
        ShellApp::SetUp();
        preferences = std::make_unique<Preferences>(); // the temporary home's, made now
        preferences->setString(Preferences::Key::updateFeedOverride, server.url(feedPath));
        // Checked a moment ago, so no automatic check is due unless a test wants one.
        preferences->setUpdaterLastCheck(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
    }
    void TearDown() override
    {
        // An update window left open by a test that failed halfway would otherwise be found by
        // name in the next one.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("updateWindow")
                || widget->objectName() == QLatin1String("updateMessage"))
                widget->close();
        }
        ShellApp::TearDown();
    }

    QWidget *settingsWindow() const
    {
        return findTopLevel<QWidget>(QStringLiteral("settingsView"));
    }

    const QString feedPath = QStringLiteral("/appcast.xml");
    TestServer server;
    std::unique_ptr<Preferences> preferences;
};

} // namespace

TEST_F(ShellUpdates, CheckForUpdatesIsEnabledOnceLaunchedAndShowsANewerVersion)
{
    // 999.0 is meant to stay above the application's own version as that grows.
    server.serve(feedPath, appcastFeed({{"999.0", "999.0"}}), "application/rss+xml");
    QAction *check = application->commands().checkForUpdates();
    EXPECT_FALSE(check->isEnabled()) << "not before launching has finished";
    application->show();
    ASSERT_TRUE(waitUntil([&] { return check->isEnabled(); }, 5000)) << "the updater never started";
    application->commands().settings()->trigger();
    QAbstractButton *checkNow =
        findNamed<QAbstractButton>(settingsWindow(), QStringLiteral("Check Now"));
    ASSERT_NE(checkNow, nullptr);
    EXPECT_TRUE(checkNow->isEnabled());
    // Sets the baseline: the single request counted further down then belongs to the triggered
    // command.
    EXPECT_EQ(server.count(feedPath), 0) << "no automatic check was due";

    check->trigger();
    QDialog *window = nullptr;
    // The condition assigns as well as tests, so window holds the dialog once the wait succeeds.
    ASSERT_TRUE(waitUntil(
        [&] { return (window = findTopLevel<QDialog>(QStringLiteral("updateWindow"))); }, 10000));
    EXPECT_EQ(server.count(feedPath), 1);
    const auto *text = window->findChild<QLabel *>(QStringLiteral("updateText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("Nubito 999.0 is available;")))
        << text->text().toStdString();
    EXPECT_FALSE(check->isEnabled()) << "one check at a time";
    EXPECT_FALSE(checkNow->isEnabled());
    window->reject(); // "Remind Me Later"
    // Both the menu command and the Settings button stay off while the window is open and return
    // once it has been answered.
    EXPECT_TRUE(waitUntil([&] { return check->isEnabled() && checkNow->isEnabled(); }, 5000));
}

// A feed that trickles in ends with the error in a bounded time: by the floor of progress in
// every stretch, or by the total time its announced size allows.
TEST_F(ShellUpdates, ATricklingFeedEndsInTimeWithTheError)
{
    // The spaces bring the feed to more than 4000 bytes, which at 200 bytes a second takes over 20
    // s. That is longer than the 15 s the test waits, so the check can't pass by simply receiving
    // it all.
    const QByteArray body = appcastFeed({{"999.0", "999.0"}}) + QByteArray(4000, ' ');
    struct Case {
        const char *name;
        int bytesPerSecond;
        double baseSeconds, minimumRate, windowSeconds, floorBytes;
    };
    // In the first case 1 byte in a window of 1 s stays under the floor of 50, while a base of 600
    // s keeps the total time out of play. In the second, 200 bytes a second clear the floor of 10,
    // so the total time, with a base of just 1 s and a rate of 1000, is what has to end it.
    const Case cases[] = {
        {"one byte a second, under the floor", 1, 600, 1, 1, 50},
        {"above the floor, past the total time", 200, 1, 1000, 1, 10},
    };
    application->show();
    QAction *check = application->commands().checkForUpdates();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestServer::Route route;
        route.body = body;
        route.contentType = "application/rss+xml";
        route.bytesPerSecond = c.bytesPerSecond;
        server.serve(feedPath, route);
        using Key = Preferences::Key;
        // All four limits are written on both passes, so none is left over from the case before.
        preferences->setNumber(Key::transferBaseSeconds, c.baseSeconds);
        preferences->setNumber(Key::transferMinimumRate, c.minimumRate);
        preferences->setNumber(Key::transferWindowSeconds, c.windowSeconds);
        preferences->setNumber(Key::transferFloorBytes, c.floorBytes);
        // On the second pass this waits for the first check to be over, which needs its message
        // closed at the end of the loop.
        ASSERT_TRUE(waitUntil([&] { return check->isEnabled(); }, 5000));

        QElapsedTimer clock;
        clock.start();
        check->trigger();
        QMessageBox *message = nullptr;
        // Whole, the feed takes 20 s at the faster rate and over an hour at the slower.
        ASSERT_TRUE(waitUntil(
            [&] { return (message = findTopLevel<QMessageBox>(QStringLiteral("updateMessage"))); },
            15000));
        // Prints the time taken for whoever reads the log; the limit itself is the wait above.
        std::printf("[ measure ] %s: the check ended after %lld ms\n", c.name,
                    static_cast<long long>(clock.elapsed()));
        EXPECT_TRUE(
            message->text().contains(QStringLiteral("took too long to answer"))
            || message->informativeText().contains(QStringLiteral("took too long to answer")))
            << message->text().toStdString() << " / " << message->informativeText().toStdString();
        message->close();
    }
}

TEST_F(ShellUpdates, TheCheckAutomaticallySwitchStartsAndStopsTheChecks)
{
    // Older than the application, so the check ends without a window to answer and the command
    // comes back by itself.
    server.serve(feedPath, appcastFeed({{"0.0.1", "0.0.1"}}), "application/rss+xml");
    // Set before show(), so the updater starts with its checks off. With the last check forgotten
    // one is overdue, and the switch alone holds it back.
    preferences->setUpdaterAutomaticChecks(false);
    preferences->remove(Preferences::Key::updaterLastCheck); // a check is due as soon as allowed
    application->show();
    application->commands().settings()->trigger();
    QWidget *settings = settingsWindow();
    ASSERT_NE(settings, nullptr);
    auto *automatic = findNamed<QAbstractButton>(
        settings, QStringLiteral("Check for new versions automatically"));
    ASSERT_NE(automatic, nullptr);
    EXPECT_FALSE(automatic->isChecked());

    automatic->click();
    EXPECT_TRUE(automatic->isChecked());
    EXPECT_TRUE(waitUntil([&] { return server.count(feedPath) == 1; }, 15000))
        << "switching it on lets the due check run";
    // The check has to be over before the switch is turned off again, or the last lines would run
    // into one still under way.
    EXPECT_TRUE(
        waitUntil([&] { return application->commands().checkForUpdates()->isEnabled(); }, 5000));
    automatic->click();
    EXPECT_FALSE(automatic->isChecked());
    // Read through the test's own Preferences object, which shows that the switch stored its state
    // and didn't merely change its look.
    EXPECT_EQ(preferences->updaterAutomaticChecks(), false);
}

// Settings and About, opened from their menus, read as dialogs named by their titles, and the
// keyboard walks each without an unseen, unnamed or unmarked stop.
TEST_F(ShellApp, SettingsAndAboutAreDialogsTheKeyboardWalksInFull)
{
    application->show();
    QAccessibleInterface *main = QAccessible::queryAccessibleInterface(&application->window());
    EXPECT_EQ(main->role(), QAccessible::Window);
    for (const auto &[title, command] : otherWindows()) {
        SCOPED_TRACE(title);
        command->trigger();
        const auto shown = visibleWindows(QString::fromUtf8(title));
        ASSERT_EQ(shown.size(), 1);
        QWidget *window = shown.first();
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(window);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name), QString::fromUtf8(title));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QStringList order;
        EXPECT_EQ(tabStopFaults(*window, &order), QStringList())
            << order.join(QStringLiteral(", ")).toStdString();
        EXPECT_GE(order.size(), 4) << order.join(QStringLiteral(", ")).toStdString();
        window->close();
    }
}

// A first start is not interrupted: a newer release that the automatic check finds while the
// tools are being set up waits until they are ready, and no window takes the keyboard meanwhile.
TEST_F(ShellUpdates, AnAutomaticCheckWaitsForTheFirstSetup)
{
    server.serve(feedPath, appcastFeed({{"999.0", "999.0"}}), "application/rss+xml");
    preferences->remove(Preferences::Key::updaterLastCheck); // an automatic check is due
    application->show();
    ASSERT_TRUE(waitUntil([&] { return server.count(feedPath) == 1; }, 20000))
        << "the automatic check never ran";
    ASSERT_FALSE(application->engineManager().ready()) << "the setup could not finish here";
    QTest::qWait(200);
    EXPECT_EQ(findTopLevel<QDialog>(QStringLiteral("updateWindow")), nullptr)
        << "shown over the setup";

    // The tools become ready: the release shows now.
    for (const char *tool : {"yt-dlp", "deno", "ffmpeg", "ffprobe"}) {
        QDir().mkpath(Engine::binDir());
        const QString script = Engine::binDir() + QLatin1Char('/') + QLatin1String(tool);
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeUser);
    }
    application->engineManager().ensureInstalled();
    ASSERT_TRUE(application->engineManager().ready());
    EXPECT_TRUE(waitUntil(
        [&] { return findTopLevel<QDialog>(QStringLiteral("updateWindow")) != nullptr; }, 5000));
}
