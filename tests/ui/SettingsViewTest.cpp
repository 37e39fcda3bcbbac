/*
 * Drives the settings window through its own controls and checks it against the preferences store,
 * in both directions: a click or keystroke must reach the store, and a change in the store must
 * reach the controls. The fixture wires a view to an updater fed by a local test server and, where
 * a test sets one up first, to an engine manager. Controls are looked up by the name a screen
 * reader would hear or by object name, so renaming one breaks these tests. Work that runs on its
 * own, such as asking yt-dlp for its version, is awaited with waitUntil before its result is read.
 * The plain TEST cases at the end of the settings checks need no window, since they call static
 * text helpers.
 */
#include "Fixtures.h"
#include "TestServer.h"

#include "BuildConfig.h"
#include "app/Updates.h"
#include "engine/EngineManager.h"
#include "engine/EngineSettings.h"
#include "ui/FolderTabs.h"
#include "ui/SettingsView.h"
#include "ui/ToggleSwitch.h"
#include "ui/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>

#include <array>

namespace {

// Finds the first descendant of type T whose accessible name or object name equals the given name.
// A miss records a test failure and returns null; ADD_FAILURE doesn't stop the test, so the
// missing name is reported before the caller goes on with the pointer.
template <typename T>
T *findNamed(QWidget &root, const QString &name)
{
    // The search goes through the whole tree, hidden pages included, so a control can be read or
    // changed while another tab is showing.
    const auto children = root.findChildren<T *>();
    for (T *child : children) {
        if (child->accessibleName() == name || child->objectName() == name)
            return child;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// A shell script in place of yt-dlp. It prints a fixed version for --version, sleeps 0.3 s for -U
// so that a running update lasts long enough to be observed, and succeeds silently for other
// arguments.
const QString standInYtdlp = QStringLiteral("#!/bin/sh\n"
                                            "if [ \"$1\" = --version ]; then echo 2025.01.15; fi\n"
                                            "if [ \"$1\" = -U ]; then sleep 0.3; fi\n"
                                            "exit 0\n");

} // namespace

// Each test gets its own server, updater and, through make() or show(), its own view. Preferences
// outlive a view, so a second show() in one test starts from what the first one stored.
class SettingsViewTest : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        UpdatesOptions options;
        // The feed comes from the test's own server, and its host is also the one named in the
        // footer that NoLastCheckShowsNoText compares.
        options.updater.feedUrl = QUrl(server.url(QStringLiteral("/appcast.xml")));
        // No start delay, so tests that call start() needn't sit one out.
        options.updater.startDelay = std::chrono::milliseconds(0);
        // The opener ignores its URL, so a test run opens nothing on the desktop.
        options.opener = [](const QUrl &) {};
        updates = std::make_unique<Updates>(*preferences, network, options);
    }

    void TearDown() override
    {
        // The view goes first because it was built with a reference to the updater and a bare
        // pointer to the manager. Left to the members' destructors, all three would still exist
        // while Sandbox::TearDown() runs, as that comes before the fixture object is destroyed.
        view.reset();
        updates.reset();
        manager.reset();
        // The window's question to yt-dlp for its version ends before the test does, so that
        // its run isn't left waiting at exit.
        waitForChildProcesses();
        Sandbox::TearDown();
    }

    // Builds a view and replaces the previous one. The new view is constructed before the old one
    // is destroyed, so both exist for a moment, and widget pointers taken from the old view dangle
    // afterwards.
    SettingsView &make()
    {
        // The manager is null unless the test created one beforehand; assigning it after this
        // point wouldn't reach the view.
        view = std::make_unique<SettingsView>(*preferences, manager.get(), *updates, folderChooser);
        return *view;
    }

    // Makes a fresh view on every call, not just a visible one, then runs pending events so that
    // the first layout and show handling are done before anything is read.
    SettingsView &show()
    {
        make().show();
        QApplication::processEvents();
        return *view;
    }

    ToggleSwitch *toggle(const char *name)
    {
        return findNamed<ToggleSwitch>(*view, QString::fromUtf8(name));
    }
    // Names are decoded as UTF-8 because some labels aren't plain ASCII, such as "Change…" with
    // its ellipsis character.
    QPushButton *button(const char *name)
    {
        return findNamed<QPushButton>(*view, QString::fromUtf8(name));
    }
    QLabel *label(const char *name) { return findNamed<QLabel>(*view, QString::fromUtf8(name)); }
    QComboBox *browserPicker()
    {
        return findNamed<QComboBox>(*view, QStringLiteral("Use YouTube sign-in from"));
    }
    QLineEdit *languages() { return findNamed<QLineEdit>(*view, QStringLiteral("Languages")); }
    QSpinBox *counter(const char *name)
    {
        return findNamed<QSpinBox>(*view, QString::fromUtf8(name));
    }
    QLineEdit *rate() { return findNamed<QLineEdit>(*view, QStringLiteral("Speed limit")); }
    QComboBox *rateUnit()
    {
        return findNamed<QComboBox>(*view, QStringLiteral("Speed limit unit"));
    }
    WarningLabel *rateWarning()
    {
        return findNamed<WarningLabel>(*view, QStringLiteral("speedLimitWarning"));
    }
    // Index of the page in the view's stack: 0 for General, 1 for Browser, 2 for Updates, as the
    // cases in EachTabShowsItsFormAtItsHeight have it.
    int shownPage() { return view->findChild<QStackedWidget *>()->currentIndex(); }

    TestServer server;
    // Declared ahead of the updater and the manager, which are both constructed with it, so it is
    // destroyed after them.
    QNetworkAccessManager network;
    std::unique_ptr<Updates> updates;
    // Stays null in most tests. Those that need one create it before show().
    std::unique_ptr<EngineManager> manager;
    std::unique_ptr<SettingsView> view;
};

TEST_F(SettingsViewTest, AnEmptyPreferencesStoreShowsTheDefaults)
{
    // Takes out the stored folder so that the label has to fall back to the default, and so that
    // the file can be expected to hold no keys at the end.
    preferences->remove(Preferences::Key::folder);
    show();
    EXPECT_EQ(label("folderPath")->text(), QStringLiteral("~/Downloads"));
    EXPECT_FALSE(toggle("Ask where to save each time")->isChecked());
    EXPECT_FALSE(toggle("Save converted files next to the original")->isChecked());
    EXPECT_TRUE(toggle("Fill in YouTube links copied to the clipboard")->isChecked());
    EXPECT_TRUE(toggle("Notify when entries finish")->isChecked());
    EXPECT_TRUE(toggle("Keep the computer awake while entries run")->isChecked());
    EXPECT_EQ(languages()->text(), QStringLiteral("en"));
    EXPECT_EQ(browserPicker()->currentText(), QStringLiteral("None"));
    EXPECT_TRUE(toggle("Update automatically each week")->isChecked());
    EXPECT_TRUE(toggle("Check for new versions automatically")->isChecked());
    EXPECT_EQ(counter("Fragments at once")->value(), 4);
    EXPECT_EQ(counter("Entries at once")->value(), 2);
    EXPECT_FALSE(toggle("Limit download speed")->isChecked());
    EXPECT_EQ(rate()->text(), QStringLiteral("5"));
    EXPECT_EQ(rateUnit()->currentText(), QStringLiteral("MB/s"));
    EXPECT_FALSE(rate()->isEnabled()) << "no limit to edit while it is off";
    EXPECT_FALSE(rateUnit()->isEnabled());
    // isVisibleTo asks whether the label would show if the view did, so the answer comes from the
    // label's own hiding and that of the widgets between, not from the state of the window on
    // screen.
    EXPECT_FALSE(rateWarning()->isVisibleTo(view.get()));
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(view->shownTab(), QStringLiteral("general"));
    EXPECT_TRUE(view->findChild<QAbstractButton *>(QStringLiteral("tab-general"))->isChecked());
    EXPECT_EQ(view->width(), SettingsView::contentWidth + 2 * SettingsView::margin);
    // Reads the file through a separate QSettings, so that what counts is the stored keys, not the
    // defaults that the Preferences getters supply.
    QStringList written = QSettings(preferences->fileName(), QSettings::IniFormat).allKeys();
    EXPECT_EQ(written, QStringList()) << "showing the window writes no defaults";
}

TEST_F(SettingsViewTest, EachTabShowsItsFormAtItsHeight)
{
    struct Case {
        const char *stored;
        int page;
        int height;
        const char *screenshot;
    };
    // The last case names no tab: it falls back to the General page and height and takes no
    // screenshot. It has to stay last, because the check after the loop looks at the view it
    // leaves behind.
    constexpr std::array cases{
        Case{"general", 0, SettingsView::generalHeight, "settings-general"},
        Case{"browser", 1, SettingsView::browserHeight, "settings-browser"},
        Case{"updates", 2, SettingsView::updatesHeight, "settings-updates"},
        Case{"other", 0, SettingsView::generalHeight, nullptr},
    };
    server.serve(QStringLiteral("/appcast.xml"), "<rss version=\"2.0\"><channel/></rss>");
    // One day and one minute ago, 86460 s, which reads as "yesterday". The minute keeps the age
    // clear of the one-day boundary, and time spent in the test only adds to it.
    preferences->setUpdaterLastCheck(
        static_cast<double>(QDateTime::currentSecsSinceEpoch() - 86400 - 60));
    installStandInYtdlp(standInYtdlp.toUtf8());
    updates->start();
    // The last check is known only some time after start(), so it is awaited before the first view
    // is built and photographed.
    ASSERT_TRUE(waitUntil([this] { return updates->lastCheck().has_value(); }));
    for (const auto &[stored, page, height, screenshot] : cases) {
        SCOPED_TRACE(stored);
        preferences->setSettingsTab(QString::fromLatin1(stored));
        show();
        // "…" stands in the version's place until yt-dlp has answered. Waiting for it to go keeps
        // the placeholder out of the screenshots.
        ASSERT_TRUE(
            waitUntil([this] { return view->engineSettings().version() != QStringLiteral("…"); }));
        QApplication::processEvents();
        EXPECT_EQ(shownPage(), page);
        EXPECT_EQ(view->findChild<QStackedWidget *>()->height(), height);
        if (screenshot)
            saveScreenshot(*view, QString::fromLatin1(screenshot));
    }
    EXPECT_FALSE(view->findChild<QAbstractButton *>(QStringLiteral("tab-general"))->isChecked())
        << "\"other\" selects no tab, while the box shows the General form";

    // A real mouse click on the tab must both store the choice and turn the page, whereas the loop
    // above went the other way, from stored value to page.
    QTest::mouseClick(view->findChild<QAbstractButton *>(QStringLiteral("tab-updates")),
                      Qt::LeftButton);
    EXPECT_EQ(preferences->settingsTab(), QStringLiteral("updates"));
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(label("lastChecked")->text(), QStringLiteral("Last checked yesterday"));
    EXPECT_EQ(label("engineVersion")->text(), QStringLiteral("2025.01.15"));
    EXPECT_EQ(label("appVersion")->text(), SettingsView::appVersion());
}

TEST_F(SettingsViewTest, ControlsStoreTheirPreferenceAtOnce)
{
    show();
    // Each click flips a default, so the two switches that start off end up true and the four that
    // start on end up false.
    toggle("Ask where to save each time")->click();
    toggle("Save converted files next to the original")->click();
    toggle("Fill in YouTube links copied to the clipboard")->click();
    toggle("Notify when entries finish")->click();
    toggle("Keep the computer awake while entries run")->click();
    toggle("Update automatically each week")->click();
    EXPECT_TRUE(preferences->askWhere());
    EXPECT_TRUE(preferences->saveBeside());
    EXPECT_FALSE(preferences->watchClipboard());
    EXPECT_FALSE(preferences->notify());
    EXPECT_FALSE(preferences->keepAwake());
    EXPECT_FALSE(preferences->autoUpdate());

    // The languages are stored as they are typed, with no Return needed, unlike the speed limit,
    // which waits until the figure is finished.
    languages()->clear();
    QTest::keyClicks(languages(), QStringLiteral("en,de"));
    EXPECT_EQ(preferences->subLang(), QStringLiteral("en,de"));
    EXPECT_EQ(languages()->text(), QStringLiteral("en,de"));

    QComboBox *picker = browserPicker();
    QStringList titles;
    for (int i = 0; i < picker->count(); ++i)
        titles.append(picker->itemText(i));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("None"), QStringLiteral("Chrome"),
                                   QStringLiteral("Chromium"), QStringLiteral("Firefox"),
                                   QStringLiteral("Edge"), QStringLiteral("Brave"),
                                   QStringLiteral("Opera"), QStringLiteral("Vivaldi")}));
    // The signal is emitted by hand, which runs the view's handler without opening the menu. Index
    // 3 is Firefox in the list checked above, counting None as 0.
    Q_EMIT picker->activated(3);
    EXPECT_EQ(preferences->browser(), QStringLiteral("firefox"));
    Q_EMIT picker->activated(0);
    // The key has to exist even for None, so an explicit choice of no browser can be told apart
    // from a preference that was never set.
    EXPECT_TRUE(preferences->contains(Preferences::Key::browser));
    EXPECT_EQ(preferences->browser(), QString()) << "None stores an empty browser";

    toggle("Check for new versions automatically")->click();
    EXPECT_FALSE(preferences->updaterAutomaticChecks());
    EXPECT_FALSE(toggle("Check for new versions automatically")->isChecked());
}

// What a screen reader finds: every control on every tab named (hidden tabs count too).
TEST_F(SettingsViewTest, EveryControlHasAnAccessibleName)
{
    // Created before show(), which hands the view whatever manager exists at that moment.
    manager = std::make_unique<EngineManager>(*preferences, network);
    show();
    EXPECT_EQ(accessibilityFaults(*view), QStringList());
}

TEST_F(SettingsViewTest, TheSpeedSectionStoresItsCountsAndRefusesALimitYtdlpWouldNot)
{
    show();
    // Collects the texts of the labels lying directly in the General form, in child order, so that
    // a section's header is followed by its footer. Labels nested inside rows are left out;
    // counted in, they would separate the two.
    const QStringList headers = [this] {
        QStringList texts;
        for (const QLabel *label : view->findChild<QWidget *>(QStringLiteral("generalForm"))
                                       ->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            texts.append(label->text());
        return texts;
    }();
    // indexOf gives -1 when there is no such header, and the assertion below then stops the test
    // before the index is used.
    const qsizetype speed = headers.indexOf(QStringLiteral("Speed"));
    ASSERT_GE(speed, 0) << "a section of its own in the General tab";
    // Splitting at a full stop plus space turns "A. B. C." into three parts, since the last stop
    // has no space after it. value() yields an empty string past the end, so a missing footer
    // fails the count instead of reading out of range.
    const QStringList footer = headers.value(speed + 1).split(QStringLiteral(". "));
    EXPECT_EQ(footer.size(), 3) << "one sentence per control: "
                                << headers.value(speed + 1).toStdString();

    // The counters go by their arrow keys, within their ranges.
    QSpinBox *fragments = counter("Fragments at once");
    EXPECT_EQ(fragments->minimum(), 1);
    EXPECT_EQ(fragments->maximum(), 8);
    fragments->setFocus();
    // One step up from the default of 4 gives 5.
    QTest::keyClick(fragments, Qt::Key_Up);
    EXPECT_EQ(preferences->concurrentFragments(), 5);
    // Ten steps down from 5 are more than the range holds: the counter reaches 1 after four and
    // must stay there.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(fragments, Qt::Key_Down);
    EXPECT_EQ(preferences->concurrentFragments(), 1);
    QSpinBox *entries = counter("Entries at once");
    EXPECT_EQ(entries->minimum(), 1);
    EXPECT_EQ(entries->maximum(), 5);
    // The same at the upper end: from the default of 2 the counter reaches 5 after three steps,
    // and the other seven change nothing.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(entries, Qt::Key_Up);
    EXPECT_EQ(preferences->concurrentEntries(), 5);

    // The limit: switched on, typed, refused with a sentence while it is not a rate.
    toggle("Limit download speed")->click();
    EXPECT_TRUE(preferences->speedLimit());
    ASSERT_TRUE(rate()->isEnabled());
    EXPECT_TRUE(rateUnit()->isEnabled());
    // With everything selected, the first key typed replaces the old figure instead of being added
    // to it.
    rate()->selectAll();
    QTest::keyClicks(rate(), QStringLiteral("2.5"));
    // The stored rate is still the default 5 after the keys "2.5", because a figure is taken over
    // only when finished. Storing on each key would pass on a limit of 2 along the way.
    EXPECT_EQ(preferences->speedLimitValue().rate, 5) << "no figure on the way is stored";
    QTest::keyClick(rate(), Qt::Key_Return);
    EXPECT_EQ(preferences->speedLimitValue().rate, 2.5);
    EXPECT_FALSE(rateWarning()->isVisibleTo(view.get()));
    // A figure that is no rate stays to mend and is never stored, finished or not.
    for (const char *typed : {"1e3", "2,5", "-1", "0"}) {
        SCOPED_TRACE(typed);
        rate()->selectAll();
        QTest::keyClicks(rate(), QString::fromLatin1(typed));
        QTest::keyClick(rate(), Qt::Key_Return);
        EXPECT_EQ(rate()->text(), QString::fromLatin1(typed)) << "what was typed stays to mend";
        EXPECT_TRUE(rateWarning()->isVisibleTo(view.get()));
        EXPECT_EQ(rateWarning()->text(), SpeedLimit::refusal());
        EXPECT_EQ(preferences->speedLimitValue().rate, 2.5) << "a refused rate is not stored";
        // Checked before it is dereferenced, since activeSpeedLimit() is empty when no limit
        // applies.
        ASSERT_TRUE(preferences->activeSpeedLimit());
        EXPECT_EQ(preferences->activeSpeedLimit()->ytdlpRate(), QStringLiteral("2.5M"));
    }
    saveScreenshot(*view, QStringLiteral("settings-speed"));
    preferences->setConcurrentFragments(3); // another change leaves the typed text alone
    EXPECT_EQ(rate()->text(), QStringLiteral("0"));

    // A unit reads the figure afresh: 0.5 is a rate in MB/s but too slow in KB/s.
    rate()->selectAll();
    QTest::keyClicks(rate(), QStringLiteral("0.5"));
    QTest::keyClick(rate(), Qt::Key_Return);
    EXPECT_EQ(preferences->activeSpeedLimit()->ytdlpRate(), QStringLiteral("0.5M"));
    // The new unit is stored even though the figure is refused in it: the rate stays 0.5, the
    // warning appears and no active limit is left.
    Q_EMIT rateUnit()->activated(rateUnit()->findText(QStringLiteral("KB/s")));
    EXPECT_EQ(preferences->speedLimitValue().unit, SpeedLimit::Unit::kilobytes);
    EXPECT_TRUE(rateWarning()->isVisibleTo(view.get()));
    EXPECT_FALSE(preferences->activeSpeedLimit()) << "never passed on";
    rate()->selectAll();
    QTest::keyClicks(rate(), QStringLiteral("800"));
    // No Return has been pressed yet, so the warning is judged on the text as typed, although the
    // rate itself is stored only when editing ends.
    EXPECT_FALSE(rateWarning()->isVisibleTo(view.get()));
    // Hiding the view counts as finishing the edit. Without that, the typed 800 would be lost when
    // the window closes.
    view->hide(); // closing the window stores what the field holds

    EXPECT_EQ(preferences->activeSpeedLimit()->ytdlpRate(), QStringLiteral("800K"));

    toggle("Limit download speed")->click();
    EXPECT_FALSE(preferences->activeSpeedLimit());
    EXPECT_FALSE(rate()->isEnabled());

    // Changes made elsewhere show.
    preferences->setSpeedLimitRate(12);
    preferences->setSpeedLimitUnit(SpeedLimit::Unit::megabytes);
    preferences->setConcurrentEntries(1);
    // The unrelated change earlier left the typed text alone; here the rate itself has changed, so
    // the field gives up its 800 for 12.
    EXPECT_EQ(rate()->text(), QStringLiteral("12"));
    EXPECT_EQ(rateUnit()->currentText(), QStringLiteral("MB/s"));
    EXPECT_EQ(entries->value(), 1);
    // 3 is the value set through the preferences further up, not the 1 that the arrow keys left.
    EXPECT_EQ(fragments->value(), 3);
}

// Where the decimal separator is a comma the field takes "2,5", shows the stored rate and its
// example that way, and yt-dlp still gets its own form.
TEST_F(SettingsViewTest, TheRateIsWrittenInThePersonsLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept here to be put back at
    // the end.
    const QLocale before;
    // Changed before show(), so that the view is built, and its first text written, under the
    // German locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    preferences->setSpeedLimit(true);
    preferences->setSpeedLimitRate(0.75);
    preferences->setSettingsTab(QStringLiteral("general"));
    show();
    EXPECT_EQ(rate()->text(), QStringLiteral("0,75"));
    rate()->selectAll();
    // "2," is a figure broken off at its separator; the stored 0.75 must hold until Return.
    QTest::keyClicks(rate(), QStringLiteral("2,"));
    EXPECT_EQ(preferences->speedLimitValue().rate, 0.75) << "the half-typed 2 is not stored";
    QTest::keyClicks(rate(), QStringLiteral("5"));
    EXPECT_FALSE(rateWarning()->isVisibleTo(view.get()));
    QTest::keyClick(rate(), Qt::Key_Return);
    EXPECT_EQ(preferences->speedLimitValue().rate, 2.5);
    // yt-dlp gets a point whatever the locale: "2,5" in the field becomes "2.5M" on its command
    // line.
    EXPECT_EQ(preferences->activeSpeedLimit()->ytdlpRate(), QStringLiteral("2.5M"));
    // A point groups thousands here, so "2.5" is no rate; the example shows the comma.
    rate()->selectAll();
    QTest::keyClicks(rate(), QStringLiteral("2.5"));
    EXPECT_TRUE(rateWarning()->isVisibleTo(view.get()));
    EXPECT_TRUE(rateWarning()->text().contains(QStringLiteral("2,5")))
        << rateWarning()->text().toStdString();
    // The default locale belongs to the whole process, so leaving it German would change the tests
    // that run next. This test uses EXPECT checks only; an ASSERT that failed would return early
    // and skip this line.
    QLocale::setDefault(before);
}

TEST_F(SettingsViewTest, TheFolderChooserSetsTheFolderOnlyWhenConfirmed)
{
    const QString before = preferences->folder();
    show();
    folderChooser.answer = std::nullopt; // cancelled
    button("Change…")->click();
    // Asserted, not just expected, because the next line reads the first recorded question.
    ASSERT_EQ(folderChooser.asked.size(), 1);
    EXPECT_EQ(folderChooser.asked[0].first, before) << "it opens in the download folder";
    EXPECT_EQ(preferences->folder(), before);

    // A folder below the home folder, so the label must shorten it to "~" while the preference
    // keeps the full path.
    const QString chosen = QDir::homePath() + QStringLiteral("/Videos/Nubito");
    folderChooser.answer = chosen;
    button("Change…")->click();
    EXPECT_EQ(preferences->folder(), chosen);
    EXPECT_EQ(label("folderPath")->text(), QStringLiteral("~/Videos/Nubito"));
}

TEST_F(SettingsViewTest, AChangeMadeElsewhereShowsWhenTheViewNextDraws)
{
    show();
    preferences->setSubLang(QStringLiteral("fr"));
    preferences->setBrowser(QStringLiteral("brave"));
    preferences->setFolder(QStringLiteral("/srv/media"));
    preferences->setAutoUpdate(false);
    // Changes made through the same Preferences object show at once: no events are processed
    // between the setters and these checks.
    EXPECT_EQ(languages()->text(), QStringLiteral("fr"));
    EXPECT_EQ(browserPicker()->currentText(), QStringLiteral("Brave"));
    EXPECT_EQ(label("folderPath")->text(), QStringLiteral("/srv/media"));
    EXPECT_FALSE(toggle("Update automatically each week")->isChecked());
    updates->setAutomatic(false); // the updater's own setting, changed from outside
    EXPECT_FALSE(toggle("Check for new versions automatically")->isChecked());

    // Written by another process: seen when the window is shown or activated again.
    Preferences other(preferences->fileName());
    // A second Preferences object on the same file plays the other process. The first object isn't
    // told of the write, so the view has to read the store again when it is shown.
    other.setAskWhere(true);
    other.setBrowser(QStringLiteral("safari"));
    view->hide();
    view->show();
    EXPECT_TRUE(toggle("Ask where to save each time")->isChecked());
    EXPECT_EQ(browserPicker()->currentText(), QStringLiteral("safari"))
        << "a value that names no choice shows as itself, not as None";
    preferences->setBrowser(QStringLiteral("chrome"));
    // None and seven browsers make eight. The extra entry that showed "safari" must go once a
    // listed browser is chosen, or the menu would keep a leftover.
    EXPECT_EQ(browserPicker()->count(), 8);
}

TEST_F(SettingsViewTest, CopyingTheBookmarkletReplacesTheClipboardAndSaysCopied)
{
    // Puts known text on the clipboard, so the check below proves that it was replaced.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    show();
    QPushButton *copy = button("copyBookmarklet");
    EXPECT_EQ(copy->text(), QStringLiteral("Copy Bookmarklet Code"));
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("javascript:location.href='nubito://download?url='+"
                             "encodeURIComponent(location.href)"));
    EXPECT_EQ(copy->text(), QStringLiteral("Copied"));
    // Leaves the tab and comes back. The label has to survive that, since the pages stay the same
    // widgets.
    preferences->setSettingsTab(QStringLiteral("updates"));
    preferences->setSettingsTab(QStringLiteral("browser"));
    EXPECT_EQ(copy->text(), QStringLiteral("Copied")) << "for as long as the content lives";

    show(); // new content
    // The button is looked up again because show() destroyed the view that the copy pointer
    // belonged to.
    EXPECT_EQ(button("copyBookmarklet")->text(), QStringLiteral("Copy Bookmarklet Code"));

    // The caller owns the returned mime data, hence the unique_ptr.
    const std::unique_ptr<QMimeData> dragged(SettingsView::bookmarkletMimeData());
    EXPECT_EQ(dragged->text(), QString::fromLatin1(SettingsView::bookmarklet));
    // U+FE0E after the arrow asks for its plain text form instead of an emoji.
    EXPECT_EQ(label("bookmarkletLink")->text(), QStringLiteral("\u2B07\uFE0E Nubito"));
}

TEST_F(SettingsViewTest, CheckNowFollowsWhetherTheUpdaterCanCheck)
{
    TestServer::Route stalling;
    stalling.body = "<rss version=\"2.0\"><channel/></rss>";
    // The answer stops partway, so a check stays under way long enough for the disabled button to
    // be seen.
    stalling.stallAfter = 5;
    server.serve(QStringLiteral("/appcast.xml"), stalling);
    // A last check of just now means the weekly one isn't due, so the button can become enabled
    // before the test starts a check itself.
    preferences->setUpdaterLastCheck(static_cast<double>(QDateTime::currentSecsSinceEpoch()));
    preferences->setSettingsTab(QStringLiteral("updates"));
    show();
    EXPECT_FALSE(button("Check Now")->isEnabled()) << "not before the updater has started";
    EXPECT_FALSE(label("lastChecked")->isVisible());

    updates->start();
    ASSERT_TRUE(waitUntil([this] { return button("Check Now")->isEnabled(); }, 5000));
    ASSERT_TRUE(waitUntil([this] { return label("lastChecked")->isVisible(); }, 5000));
    // Accepts "now" as well as a count of seconds, because how much time has passed since the
    // stored check depends on the machine.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Last checked (now|\\d+ seconds? ago)$"))
                    .match(label("lastChecked")->text())
                    .hasMatch())
        << label("lastChecked")->text().toStdString();
    button("Check Now")->click();
    EXPECT_TRUE(waitUntil([this] { return !button("Check Now")->isEnabled(); }, 5000))
        << "not while a check runs";
}

TEST_F(SettingsViewTest, NoLastCheckShowsNoText)
{
    preferences->setSettingsTab(QStringLiteral("updates"));
    show();
    updates->start();
    // With automatic checks off, none should run and record a time that would make the label
    // appear.
    preferences->setUpdaterAutomaticChecks(false);
    ASSERT_TRUE(waitUntil([this] { return button("Check Now")->isEnabled(); }, 5000));
    // An absence can't be waited for, so 50 ms of running events give a late label the chance to
    // show before it is checked.
    QTest::qWait(50);
    EXPECT_TRUE(button("Check Now")->isVisible());
    EXPECT_FALSE(label("lastChecked")->isVisible());
    EXPECT_EQ(label("appUpdatesFooter")->text(),
              QStringLiteral("Once a week Nubito asks 127.0.0.1 whether there's a newer version. "
                             "Nothing about you or your downloads is sent."));
    EXPECT_TRUE(label("engineFooter")
                    ->text()
                    .contains(QStringLiteral("<a href=\"") + Engine::firewallHelp()
                              + QStringLiteral("\">More about this</a>")));
}

TEST_F(SettingsViewTest, UpdateNowNeedsNubitosOwnYtdlpAndWaitsForItsUpdate)
{
    // Keeps a yt-dlp installed on the machine from being found, which would show its version
    // instead of "Not installed yet".
    hideSystemTools();
    show();
    ASSERT_TRUE(
        waitUntil([this] { return view->engineSettings().version() != QStringLiteral("…"); }));
    EXPECT_EQ(label("engineVersion")->text(), QStringLiteral("Not installed yet"));
    EXPECT_FALSE(button("updateNow")->isEnabled());

    installStandInYtdlp(standInYtdlp.toUtf8());
    // A new view is needed to notice the program installed since the first one was made.
    show();
    EXPECT_TRUE(button("updateNow")->isEnabled());
    button("updateNow")->click();
    // Read straight after the click, with no events run in between: the button has to change as
    // part of the click, so that a second one can't start another update.
    EXPECT_EQ(button("updateNow")->text(), QStringLiteral("Updating…"));
    EXPECT_FALSE(button("updateNow")->isEnabled());
    ASSERT_TRUE(waitUntil([this] { return !view->engineSettings().updating(); }));
    EXPECT_EQ(button("updateNow")->text(), QStringLiteral("Update Now"));
    EXPECT_TRUE(button("updateNow")->isEnabled());
    EXPECT_EQ(label("engineVersion")->text(), QStringLiteral("2025.01.15"));
    // This test creates no manager, so the view got a null pointer and has nothing to reinstall
    // with.
    EXPECT_FALSE(button("Reinstall Engine")->isEnabled()) << "no installer to ask";
}

TEST_F(SettingsViewTest, ReinstallEngineWaitsWhileAnInstallRuns)
{
    TestServer::Route stalling;
    stalling.body = QByteArray(4096, 'y');
    stalling.stallAfter = 100;
    // The route is the path at which the manager looks for its release, below the source address
    // overridden further down to point at this server.
    server.serve(QStringLiteral("/yt-dlp/yt-dlp/releases/latest/download/")
                     + QLatin1String(EngineManager::ytdlpRelease),
                 stalling);
    preferences->setString(Preferences::Key::ytdlpSourceOverride, server.url());
    EngineManagerOptions options;
    options.workRoot = path(QStringLiteral("work"));
    // The stalled download ends by this timeout, so the install finishes, without success, within
    // about a second, and the button must come back after a failure too.
    options.transferTimeout = std::chrono::milliseconds(1000);
    manager = std::make_unique<EngineManager>(*preferences, network, options);
    show();
    EXPECT_TRUE(button("Reinstall Engine")->isEnabled());
    button("Reinstall Engine")->click();
    // The install counts as running as soon as the click returns, so there is no moment in which
    // the button could be pressed twice.
    EXPECT_TRUE(manager->installing());
    EXPECT_FALSE(button("Reinstall Engine")->isEnabled());
    ASSERT_TRUE(waitUntil([this] { return !manager->installing(); }));
    EXPECT_TRUE(button("Reinstall Engine")->isEnabled());
}

// A missing version or build number becomes "?" without disturbing the other half. Without
// arguments, both come from the build configuration.
TEST(SettingsViewTexts, AppVersionSaysWhatTheBuildKnows)
{
    EXPECT_EQ(SettingsView::appVersion(QStringLiteral("2.1"), QStringLiteral("57")),
              QStringLiteral("2.1 (build 57)"));
    EXPECT_EQ(SettingsView::appVersion(QString(), QStringLiteral("57")),
              QStringLiteral("? (build 57)"));
    EXPECT_EQ(SettingsView::appVersion(QStringLiteral("2.1"), QString()),
              QStringLiteral("2.1 (build ?)"));
    EXPECT_EQ(SettingsView::appVersion(), QStringLiteral("%1 (build %2)")
                                              .arg(QLatin1String(BuildConfig::version),
                                                   QLatin1String(BuildConfig::buildNumber)));
}

TEST(SettingsViewTexts, TimesReadRelativeToNowInWords)
{
    // A fixed moment is passed in as the present, so the results don't depend on the clock.
    const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    struct Case {
        qint64 secondsAgo;
        const char *text;
    };
    // Amounts are cut down to whole units, not rounded: 150 s is two and a half minutes and reads
    // "2 minutes ago", and 20 days is nearly three weeks but reads "2 weeks ago". A single day,
    // week, month or year gets a word such as "yesterday" in place of a number. Negative values
    // lie in the future.
    constexpr std::array cases{
        Case{0, "now"},
        Case{1, "1 second ago"},
        Case{45, "45 seconds ago"},
        Case{60, "1 minute ago"},
        Case{150, "2 minutes ago"},
        Case{3600, "1 hour ago"},
        Case{5 * 3600, "5 hours ago"},
        Case{86400, "yesterday"},
        Case{3 * 86400, "3 days ago"},
        Case{7 * 86400, "last week"},
        Case{20 * 86400, "2 weeks ago"},
        Case{40 * 86400, "last month"},
        Case{200 * 86400, "6 months ago"},
        Case{400 * 86400, "last year"},
        Case{800 * 86400, "2 years ago"},
        Case{-120, "in 2 minutes"},
        Case{-86400, "tomorrow"},
    };
    // Subtracting a negative age moves forward: -120 gives a time two minutes after now, hence "in
    // 2 minutes".
    for (const auto &[secondsAgo, text] : cases)
        EXPECT_EQ(SettingsView::relativeTime(now.addSecs(-secondsAgo), now),
                  QString::fromLatin1(text))
            << secondsAgo;
}

TEST(SettingsViewTexts, OnlyTheHomeFolderIsAbbreviated)
{
    const QString home = QDir::homePath();
    EXPECT_EQ(SettingsView::abbreviatedPath(home), QStringLiteral("~"));
    EXPECT_EQ(SettingsView::abbreviatedPath(home + QStringLiteral("/Downloads")),
              QStringLiteral("~/Downloads"));
    // A sibling folder whose name merely begins like the home folder: for a home of /home/ann this
    // is /home/annstead/x. Comparing bare prefixes would wrongly turn it into "~stead/x".
    EXPECT_EQ(SettingsView::abbreviatedPath(home + QStringLiteral("stead/x")),
              home + QStringLiteral("stead/x"));
    EXPECT_EQ(SettingsView::abbreviatedPath(QStringLiteral("/media/usb")),
              QStringLiteral("/media/usb"));
}

// Settings as a screen reader works it: the tabs are page tabs that open their page, a
// button's new label is its new name, the unit menu has a name of its own, the refusal is an
// alert and the footer's link can be followed.
TEST_F(SettingsViewTest, AScreenReaderWorksEveryPartOfIt)
{
    show();
    const auto tabOf = [&](const char *id) {
        return view->findChild<QAbstractButton *>(QStringLiteral("tab-") + QLatin1String(id));
    };
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(&view->tabs());
    EXPECT_EQ(tabs->role(), QAccessible::PageTabList);
    QAccessibleInterface *browser = QAccessible::queryAccessibleInterface(tabOf("browser"));
    EXPECT_EQ(browser->role(), QAccessible::PageTab);
    EXPECT_EQ(browser->text(QAccessible::Name), QStringLiteral("Browser"));
    const QStringList actions = browser->actionInterface()->actionNames();
    EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction()))
        << "a tab is not ticked on and off";
    // Pressed through the accessibility interface instead of the mouse. The events are run
    // afterwards because the press may take effect only once the event loop turns.
    browser->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    EXPECT_EQ(view->shownTab(), QStringLiteral("browser"));
    EXPECT_EQ(preferences->settingsTab(), QStringLiteral("browser"));
    for (const char *id : {"general", "browser", "updates"}) {
        QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(tabOf(id));
        // The open tab is reported as selected and not as checked, even though the widget is a
        // checkable button underneath; a screen reader would otherwise announce a tick box.
        EXPECT_EQ(tab->state().selected, QLatin1String(id) == QLatin1String("browser")) << id;
        EXPECT_FALSE(tab->state().checked) << id;
        EXPECT_EQ(tabOf(id)->size(), tabOf(id)->sizeHint()) << id << " is drawn whole";
    }

    // Copying the code renames the button for the ear as for the eye.
    QAccessibleInterface *copy = QAccessible::queryAccessibleInterface(button("copyBookmarklet"));
    EXPECT_EQ(copy->text(QAccessible::Name), QStringLiteral("Copy Bookmarklet Code"));
    copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The accessible press may land later than the call, so the new label is awaited before the
    // accessible name is compared with it.
    ASSERT_TRUE(waitUntil(
        [&] { return button("copyBookmarklet")->text() == QStringLiteral("Copied"); }, 2000));
    EXPECT_EQ(copy->text(QAccessible::Name), QStringLiteral("Copied"));

    // The unit menu is named by what it chooses; its value is the unit.
    QAccessibleInterface *unit = QAccessible::queryAccessibleInterface(rateUnit());
    EXPECT_EQ(unit->text(QAccessible::Name), QStringLiteral("Speed limit unit"));
    EXPECT_EQ(unit->text(QAccessible::Value), rateUnit()->currentText());

    // A refused speed is an alert with its sentence.
    preferences->setSpeedLimit(true);
    // The limit had to be switched on first, as the field is disabled while it is off. It can be
    // typed into here although the Browser tab is the one showing.
    rate()->selectAll();
    QTest::keyClicks(rate(), QStringLiteral("-1"));
    QAccessibleInterface *refusal = QAccessible::queryAccessibleInterface(rateWarning());
    EXPECT_EQ(refusal->role(), QAccessible::AlertMessage);
    EXPECT_EQ(refusal->text(QAccessible::Name), SpeedLimit::refusal());

    // The engine footer's "More about this" is a link.
    QAccessibleInterface *footer = QAccessible::queryAccessibleInterface(label("engineFooter"));
    // Asserted because the next line takes the first child, which is the link inside the label's
    // text.
    ASSERT_EQ(footer->childCount(), 1);
    QAccessibleInterface *more = footer->child(0);
    EXPECT_EQ(more->role(), QAccessible::Link);
    EXPECT_EQ(more->text(QAccessible::Name), QStringLiteral("More about this"));
    EXPECT_TRUE(
        more->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The footer's own name must end in the link's words, so it is read as plain text without the
    // markup around the link.
    EXPECT_TRUE(footer->text(QAccessible::Name).endsWith(QStringLiteral("More about this")))
        << footer->text(QAccessible::Name).toStdString();
}
