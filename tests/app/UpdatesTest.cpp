/*
 * Runs an Updates object against a test server and checks what comes out: windows, messages,
 * opened links, stored preferences and the number of requests the feed gets. A test serves a feed
 * and sets the preferences first, then builds the object with make() and starts it with
 * startAndWait(), because a check that is due begins as soon as the updater starts. Checks are
 * asynchronous, so the tests wait for a state to appear before they look at results. Time comes
 * from the fixture's now, which a test moves by assigning to it, so week-long intervals take no
 * real time.
 */
#include "Fixtures.h"
#include "TestServer.h"

#include "app/Updates.h"
#include "ui/WebLink.h"

#include <QAccessible>

#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>

#include <array>

namespace {

const QString feedPath = QStringLiteral("/appcast.xml");
// In seconds, the unit of addSecs() and of the stored last check.
constexpr qint64 day = 86400;

// In each pair the first string is the version that turns up in the release's links, the second
// the one shown to the user: {"1.2.0", "1.2"} is offered as "Nubito 1.2" but leads to notes/1.2.0.
QByteArray feed(std::initializer_list<AppcastRelease> releases)
{
    return appcastFeed(releases);
}

// Searches all descendants and accepts either kind of name, so buttons can be found by the label a
// screen reader gets and plain labels by their object name. The first match wins; without one the
// result is null.
template <typename T>
T *findNamed(QWidget &root, const QString &name)
{
    const auto children = root.findChildren<T *>();
    for (T *child : children) {
        if (child->accessibleName() == name || child->objectName() == name)
            return child;
    }
    return nullptr;
}

} // namespace

class UpdatesTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        server = std::make_unique<TestServer>();
    }

    // Undoes SetUp() in reverse: the updater ends first, so no check is still running against the
    // server or the sandbox's preferences when those go.
    void TearDown() override
    {
        updates.reset();
        server.reset();
        Sandbox::TearDown();
    }

    // The wrapper over a feed on the suite's server, its clock at now.
    Updates &make(int timeoutMs = 5000)
    {
        UpdatesOptions options;
        options.updater.currentVersion = QStringLiteral("1.0.0");
        options.updater.feedUrl = QUrl(server->url(feedPath));
        // Reads the member at every call, so a test can move the time after the object is built.
        options.updater.clock = [this] { return now; };
        options.updater.transferTimeout = std::chrono::milliseconds(timeoutMs);
        options.updater.startDelay = std::chrono::milliseconds(0);
        // Records the address instead of opening it, which lets tests compare exactly what a click
        // would have opened.
        options.opener = [this](const QUrl &url) { opened.append(url); };
        // The new object is built before the assignment destroys an old one. Tests that call
        // make() in a loop therefore reset updates at the end of each round, so that two never
        // exist together.
        updates = std::make_unique<Updates>(*preferences, network, options);
        return *updates;
    }

    // Starts the wrapper and waits until its mirror says a check may start.
    void startAndWait()
    {
        updates->start();
        // A failed ASSERT leaves only this helper, not the calling test; it also requires the
        // function to return void.
        ASSERT_TRUE(waitUntil([this] { return updates->canCheck(); }, 5000));
    }

    // Both references belong to the current updates object and must be fetched again after a reset
    // and a new make().
    Updater &updater() { return updates->controller()->updater(); }
    StandardUserDriver &driver() { return updates->controller()->userDriver(); }

    // Waits until the check that runs has ended and its mirror has caught up.
    bool waitForCheck()
    {
        // The first wait passes at once if a last check is already stored, so callers remove that
        // preference before make(). The second accepts an open window as an end too, because a
        // found release keeps the session busy until the user answers.
        return waitUntil([this] { return updates->lastCheck().has_value(); }, 10000)
               && waitUntil([this] { return driver().window() || updater().canCheckForUpdates(); },
                            10000);
    }

    // Counts back from the test's clock, not the real one: with now at noon on 1 June, a value of
    // day stores noon on 31 May. Call it before make() so that the schedule starts from it.
    void setLastCheck(qint64 secondsAgo)
    {
        preferences->setUpdaterLastCheck(static_cast<double>(now.toSecsSinceEpoch() - secondsAgo));
    }

    // A fixed moment in UTC, so results don't depend on the date or the time zone of the machine.
    QDateTime now = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    QNetworkAccessManager network;
    std::unique_ptr<TestServer> server;
    std::unique_ptr<Updates> updates;
    QList<QUrl> opened;
};

TEST_F(UpdatesTest, ANewerReleaseOpensItsWindow)
{
    // The newest release stands in the middle, so taking the first or the last entry of the feed
    // would fail the test.
    server->serve(feedPath, feed({{"0.9", "0.9"}, {"1.2.0", "1.2"}, {"1.1", "1.1"}}));
    make();
    EXPECT_FALSE(updates->canCheck()) << "nothing can check before the updater starts";
    EXPECT_FALSE(updates->lastCheck().has_value());
    startAndWait();
    ASSERT_TRUE(waitUntil([this] { return driver().window() != nullptr; }, 10000))
        << "an automatic check is due at once: there was none before";

    UpdateWindow &window = *driver().window();
    EXPECT_TRUE(window.isVisible());
    // The running version is 1.0.0 but appears as 1.0, to match the two parts of 1.2.
    EXPECT_EQ(findNamed<QLabel>(window, QStringLiteral("updateText"))->text(),
              QStringLiteral("Nubito 1.2 is available; you have 1.0. Would you like to download "
                             "it now?"));
    // The release notes are a link that a screen reader follows as a click does.
    auto *notes = window.findChild<WebLink *>(QStringLiteral("releaseNotes"));
    ASSERT_TRUE(notes);
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(notes);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("Release Notes"));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://nubito.app/notes/1.2.0"))});
    // Emptied so that the comparison after the Download click sees that click's address alone.
    opened.clear();
    EXPECT_EQ(accessibilityFaults(window), QStringList())
        << "every control named for a screen reader";
    saveScreenshot(window, QStringLiteral("update-window"));
    EXPECT_FALSE(updater().canCheckForUpdates()) << "the session lasts until the user answers";

    findNamed<QPushButton>(window, QStringLiteral("Download"))->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://nubito.app/get/1.2.0"))});
    EXPECT_TRUE(waitUntil([this] { return driver().window() == nullptr; }, 5000));
    EXPECT_TRUE(waitUntil([this] { return updates->canCheck(); }, 5000));
    // Choosing to download must not mark the version as skipped.
    EXPECT_FALSE(preferences->updaterSkippedVersion().has_value());
    EXPECT_EQ(updates->lastCheck(), std::optional<QDateTime>(now));
    EXPECT_EQ(updater().nextScheduledCheck(), std::optional<QDateTime>(now.addSecs(7 * day)));
}

// The window writes the new and the running version alike.
TEST(UpdateWindowTexts, BothVersionsAreWrittenTheSameWay)
{
    // The expected texts show the rule: only zeros are added or dropped. 1.0.0 shortens to 1.0
    // beside 1.1, but 1.9.3 can't be shortened, so 2.0 grows to 2.0.0 instead. At least two parts
    // remain, as 3 becomes 3.0, and a version with a word in it leaves both as they are.
    const struct {
        const char *newer, *current, *shownNewer, *shownCurrent;
    } cases[] = {
        {"1.1", "1.0.0", "1.1", "1.0"},
        {"2.0", "1.9.3", "2.0.0", "1.9.3"},
        {"1.2.10", "1.2", "1.2.10", "1.2.0"},
        {"3", "2.0.0", "3.0", "2.0"},
        {"1.1 beta", "1.0.0", "1.1 beta", "1.0.0"},
    };
    for (const auto &[newer, current, shownNewer, shownCurrent] : cases)
        EXPECT_EQ(UpdateWindow::alike(QString::fromLatin1(newer), QString::fromLatin1(current)),
                  std::pair(QString::fromLatin1(shownNewer), QString::fromLatin1(shownCurrent)))
            << newer << " " << current;
}

TEST_F(UpdatesTest, AnEqualOrOlderReleaseOpensNothing)
{
    // Covers the same version, the same version written shorter, an older one, and a beta, which
    // ranks before its final release.
    for (const char *version : {"1.0.0", "1.0", "0.9.9", "1.0b3"}) {
        SCOPED_TRACE(version);
        server->serve(feedPath, feed({{version, version}}));
        // The clock stands still between rounds, so the check stored by the previous round would
        // otherwise put off this one's automatic check for a week.
        preferences->remove(Preferences::Key::updaterLastCheck);
        make();
        startAndWait(); // the automatic check: silent
        ASSERT_TRUE(waitForCheck());
        EXPECT_EQ(driver().window(), nullptr);
        EXPECT_EQ(driver().message(), nullptr);

        updates->checkForUpdates(); // asked for: says so
        ASSERT_TRUE(waitUntil([this] { return driver().message() != nullptr; }, 10000));
        EXPECT_EQ(driver().message()->text(), QStringLiteral("You're up to date."));
        EXPECT_EQ(driver().message()->informativeText(),
                  QStringLiteral("Nubito 1.0.0 is the newest version."));
        EXPECT_EQ(driver().window(), nullptr);
        EXPECT_TRUE(waitUntil([this] { return updates->canCheck(); }, 5000));
        updates.reset();
    }
}

TEST_F(UpdatesTest, ASkippedVersionIsRemembered)
{
    server->serve(feedPath, feed({{"2.0", "2.0"}}));
    make();
    startAndWait();
    ASSERT_TRUE(waitUntil([this] { return driver().window() != nullptr; }, 10000));
    findNamed<QPushButton>(*driver().window(), QStringLiteral("Skip This Version"))->click();
    // Read without waiting, so the click itself must store the version before it returns.
    EXPECT_EQ(preferences->updaterSkippedVersion(), std::optional<QString>(QStringLiteral("2.0")));
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(waitUntil([this] { return updates->canCheck(); }, 5000));

    // A later automatic check passes over it; one the user asks for still shows it.
    now = now.addSecs(8 * day);
    // Earlier checks have already asked for the feed, so only a rise above this count proves a new
    // request.
    const int before = server->count(feedPath);
    updater().checkForUpdatesInBackground();
    ASSERT_TRUE(waitUntil([&] { return server->count(feedPath) > before; }, 5000));
    // Only after the request was seen and the session has ended does a missing window mean that
    // the version was passed over, rather than that the check was still under way.
    ASSERT_TRUE(waitUntil([this] { return updater().canCheckForUpdates(); }, 5000));
    EXPECT_EQ(driver().window(), nullptr);
    updates->checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return driver().window() != nullptr; }, 10000));
    driver().window()->close(); // closing means "later"
    ASSERT_TRUE(waitUntil([this] { return updater().canCheckForUpdates(); }, 5000));
    ASSERT_TRUE(waitUntil([this] { return driver().window() == nullptr; }, 5000));
    EXPECT_EQ(preferences->updaterSkippedVersion(), std::optional<QString>(QStringLiteral("2.0")));

    // A newer version than the skipped one shows again.
    server->serve(feedPath, feed({{"2.1", "2.1"}}));
    // The clock hasn't moved since the last check; a direct call like this one doesn't wait for
    // the weekly schedule.
    updater().checkForUpdatesInBackground();
    ASSERT_TRUE(waitUntil([this] { return driver().window() != nullptr; }, 10000));
    EXPECT_TRUE(findNamed<QLabel>(*driver().window(), QStringLiteral("updateText"))
                    ->text()
                    .startsWith(QStringLiteral("Nubito 2.1 is available")));
}

TEST_F(UpdatesTest, RemindMeLaterStoresNothingAndAsksAgainNextTime)
{
    server->serve(feedPath, feed({{"2.0", "2.0"}}));
    make();
    startAndWait();
    ASSERT_TRUE(waitUntil([this] { return driver().window() != nullptr; }, 10000));
    findNamed<QPushButton>(*driver().window(), QStringLiteral("Remind Me Later"))->click();
    EXPECT_FALSE(preferences->updaterSkippedVersion().has_value());
    ASSERT_TRUE(waitUntil([this] { return updater().canCheckForUpdates(); }, 5000));
    ASSERT_TRUE(waitUntil([this] { return driver().window() == nullptr; }, 5000));
    // No time has passed and nothing was stored, so the same release must be offered again at
    // once.
    updater().checkForUpdatesInBackground();
    EXPECT_TRUE(waitUntil([this] { return driver().window() != nullptr; }, 10000));
}

TEST_F(UpdatesTest, TheFeedOverrideReplacesTheAddressUnchanged)
{
    // The query and the escaped slash would come out different if the address were decoded,
    // encoded again or cut on its way to the server.
    const QString other = QStringLiteral("/beta/appcast.xml?channel=beta&x=%2F");
    server->serve(feedPath, feed({{"1.0", "1.0"}}));
    server->serve(QStringLiteral("/beta/appcast.xml"), feed({{"1.0", "1.0"}}));
    setLastCheck(day); // no automatic check now
    make();
    startAndWait();
    EXPECT_FALSE(updates->feedUrlString(updater()).has_value())
        << "absent: the updater is told nothing";
    EXPECT_EQ(updater().feedUrl(), QUrl(server->url(feedPath)));

    // Set after the start on purpose: the override is looked up when needed, so the next check
    // uses it without a restart.
    preferences->setString(Updates::feedOverrideKey, server->url(other));
    EXPECT_EQ(updates->feedUrlString(updater()), std::optional<QString>(server->url(other)));
    updates->checkForUpdates();
    ASSERT_TRUE(waitUntil([this] { return driver().message() != nullptr; }, 10000));
    ASSERT_EQ(server->requests().size(), 1);
    // The recorded path includes the query, although the route was registered without it.
    EXPECT_EQ(server->requests()[0].path, other.toUtf8());
    EXPECT_EQ(server->count(feedPath), 0);
    EXPECT_EQ(updates->feedHost(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(preferences->updateFeedOverride(), std::optional<QString>(server->url(other)))
        << "never rewritten";
}

TEST_F(UpdatesTest, NoCheckStartsWhileOneRuns)
{
    // The feed offers a newer version, but the answer stalls before it is complete. The check can
    // then end only through the 1500 ms time-out, with a message and no window, which leaves time
    // to try further checks meanwhile.
    TestServer::Route stalling;
    stalling.body = feed({{"2.0", "2.0"}});
    stalling.stallAfter = 20;
    server->serve(feedPath, stalling);
    setLastCheck(day);
    make(1500);
    // Attached before the start, or the first change, from off to on, would be missed.
    QSignalSpy canCheck(updates.get(), &Updates::canCheckChanged);
    startAndWait();
    updates->checkForUpdates();
    EXPECT_FALSE(updater().canCheckForUpdates());
    // The updater is busy as soon as the call returns, while the wrapper's canCheck() follows
    // later and has to be waited for.
    ASSERT_TRUE(waitUntil([this] { return !updates->canCheck(); }, 5000));
    updates->checkForUpdates(); // ignored: one runs
    updater().checkForUpdatesInBackground();
    ASSERT_TRUE(waitUntil([this] { return driver().message() != nullptr; }, 10000));
    // Three checks were requested in all, and one request reached the server.
    EXPECT_EQ(server->count(feedPath), 1);
    EXPECT_TRUE(waitUntil([this] { return updates->canCheck(); }, 5000));
    EXPECT_EQ(canCheck.count(), 3) << "on at start, off while checking, on again";
}

TEST_F(UpdatesTest, AutomaticChecksComeOnlyWhenOnAndAWeekAfterTheLast)
{
    struct Case {
        const char *name;
        bool automatic;
        std::optional<qint64> lastCheckAgo;
        bool checks;
    };
    // The limit is exact: 604799 seconds after the last check is too early, 604800 is due. With
    // the setting off, even a check a month old triggers nothing.
    const std::array cases{
        Case{"never checked", true, std::nullopt, true},
        Case{"six days ago", true, 6 * day, false},
        Case{"a week less a second ago", true, 7 * day - 1, false},
        Case{"a week ago", true, 7 * day, true},
        Case{"eight days ago", true, 8 * day, true},
        Case{"off, never checked", false, std::nullopt, false},
        Case{"off, a month ago", false, 30 * day, false},
    };
    server->serve(feedPath, feed({{"1.0", "1.0"}}));
    for (const auto &[name, automatic, lastCheckAgo, checks] : cases) {
        SCOPED_TRACE(name);
        preferences->setUpdaterAutomaticChecks(automatic);
        if (lastCheckAgo)
            setLastCheck(*lastCheckAgo);
        else
            preferences->remove(Preferences::Key::updaterLastCheck);
        // One server lives through all the rows and its count keeps growing, so each row compares
        // with its own starting value.
        const int before = server->count(feedPath);
        make();
        startAndWait();
        if (checks) {
            EXPECT_TRUE(waitUntil([&] { return server->count(feedPath) > before; }, 5000));
            EXPECT_TRUE(waitUntil([this] { return updates->lastCheck() == now; }, 5000));
        } else {
            // Nothing signals that a check did not happen, so events run for a moment; with a
            // start delay of zero, a due check would have sent its request by then.
            QTest::qWait(200);
            EXPECT_EQ(server->count(feedPath), before);
            // Rows that are automatic but don't check must give a last check, since it is
            // dereferenced here. Six days ago leaves one day to go; a week less a second leaves
            // one second.
            if (automatic)
                EXPECT_EQ(updater().nextScheduledCheck(),
                          std::optional<QDateTime>(now.addSecs(7 * day - *lastCheckAgo)));
            else
                EXPECT_FALSE(updater().nextScheduledCheck().has_value());
        }
        EXPECT_EQ(driver().message(), nullptr) << "an automatic check says nothing";
        updates.reset();
    }
}

TEST_F(UpdatesTest, AutomaticIsTheUpdatersOwnSetting)
{
    setLastCheck(day);
    make();
    QSignalSpy changed(updates.get(), &Updates::changed);
    updates->setAutomatic(false); // before start: the same setting
    EXPECT_FALSE(updates->automatic());
    EXPECT_FALSE(preferences->updaterAutomaticChecks());
    startAndWait();
    EXPECT_FALSE(updater().nextScheduledCheck().has_value());
    updates->setAutomatic(true);
    EXPECT_TRUE(updater().automaticallyChecksForUpdates());
    // The last check was one day ago, so six of the seven days remain; switching the setting back
    // on plans the next check without a restart.
    EXPECT_EQ(updater().nextScheduledCheck(), std::optional<QDateTime>(now.addSecs(6 * day)));
    EXPECT_GE(changed.count(), 2) << "views bound to it redraw";
    EXPECT_FALSE(preferences->contains(Preferences::Key::autoUpdate))
        << "the tools' weekly update is another setting";
}

TEST_F(UpdatesTest, AFailedCheckSpeaksOnlyWhenAskedFor)
{
    struct Case {
        const char *name;
        // The server is a parameter because every round builds a new one.
        std::function<void(TestServer &, Preferences &)> breakIt;
        QString message;
    };
    const std::array cases{
        Case{"not RSS",
             [](TestServer &server, Preferences &) {
                 server.serve(feedPath, "<html><body>Welcome</body></html>", "text/html");
             },
             QStringLiteral(
                 "The update information from the server couldn't be read. Try again later.")},
        Case{"server error", [](TestServer &server, Preferences &) { server.fail(feedPath, 500); },
             QStringLiteral("The update server answered with an error (HTTP 500). Try again "
                            "later.")},
        Case{"unreachable",
             [](TestServer &, Preferences &preferences) {
                 preferences.setString(Updates::feedOverrideKey,
                                       QStringLiteral("http://127.0.0.1:1/appcast.xml"));
             },
             QStringLiteral("Nubito couldn't reach the update server. Check your internet "
                            "connection and try again.")},
        Case{"time-out",
             [](TestServer &server, Preferences &) {
                 TestServer::Route stalling;
                 stalling.body = feed({{"2.0", "2.0"}});
                 stalling.stallAfter = 30;
                 server.serve(feedPath, stalling);
             },
             QStringLiteral("The update server took too long to answer. Try again later.")},
    };
    for (const auto &[name, breakIt, message] : cases) {
        SCOPED_TRACE(name);
        // A fresh server and no override keep one row's fault out of the next; the time-out row,
        // for one, would otherwise still use the unreachable address.
        server = std::make_unique<TestServer>();
        preferences->remove(Updates::feedOverrideKey);
        preferences->remove(Preferences::Key::updaterLastCheck);
        breakIt(*server, *preferences);
        // The short time-out keeps the stalling row quick, as that row waits it out twice.
        make(400);
        startAndWait(); // an automatic check is due
        // Works for failures because a failed check stores its time as well.
        ASSERT_TRUE(waitForCheck());
        EXPECT_EQ(driver().message(), nullptr);
        EXPECT_EQ(driver().window(), nullptr);
        EXPECT_EQ(updates->lastCheck(), std::optional<QDateTime>(now))
            << "a failed check waits a week too";

        // The user's request goes through although the automatic check has just used up this
        // week's turn.
        updates->checkForUpdates();
        ASSERT_TRUE(waitUntil([this] { return driver().message() != nullptr; }, 10000));
        EXPECT_EQ(driver().message()->text(), QStringLiteral("Nubito couldn't check for updates."));
        EXPECT_EQ(driver().message()->informativeText(), message);
        EXPECT_EQ(driver().window(), nullptr);
        EXPECT_TRUE(waitUntil([this] { return updates->canCheck(); }, 5000));
        updates.reset();
    }
}

TEST_F(UpdatesTest, EndingDuringACheckLeavesNothingBehind)
{
    TestServer::Route stalling;
    stalling.body = feed({{"2.0", "2.0"}});
    stalling.stallAfter = 20;
    server->serve(feedPath, stalling);
    setLastCheck(day);
    make();
    startAndWait();
    updates->checkForUpdates();
    // The request must have arrived before the object goes, otherwise the test might end a check
    // that had not begun.
    ASSERT_TRUE(waitUntil([this] { return server->count(feedPath) == 1; }, 5000));
    updates.reset(); // the application quits while the check waits for the server
    // Lets leftover events run, so that a late reply or timer would show itself here.
    QTest::qWait(50);
    // Still the value from setLastCheck(): the time is stored when a check ends, not when it
    // starts.
    EXPECT_EQ(preferences->updaterLastCheck(),
              std::optional<double>(static_cast<double>(now.toSecsSinceEpoch() - day)))
        << "a check that never ended is not a check";
}

TEST_F(UpdatesTest, AScheduledCheckRunsWhenItsTimeComes)
{
    server->serve(feedPath, feed({{"1.0", "1.0"}}));
    setLastCheck(7 * day - 1); // due in a second
    make();
    startAndWait();
    // Real time passes here but the test's clock stands still, so the check must not go out yet.
    QTest::qWait(100);
    EXPECT_EQ(server->count(feedPath), 0);
    // The check was due one second after the old now, so two seconds put the clock just past it.
    now = now.addSecs(2); // the wall clock moves on
    EXPECT_TRUE(waitUntil([this] { return server->count(feedPath) == 1; }, 5000));
    EXPECT_TRUE(waitUntil([this] { return updates->lastCheck() == now; }, 5000));
    // The next week counts from the time the check ran, not from the moment it was due a second
    // earlier.
    EXPECT_EQ(updater().nextScheduledCheck(), std::optional<QDateTime>(now.addSecs(7 * day)));
}
