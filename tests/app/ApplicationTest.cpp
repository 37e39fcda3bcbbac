#include "Fixtures.h"
#include "model/ListFile.h"

#include "app/AboutCommand.h"
#include "app/NubitoApp.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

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
        NubitoApp application;
        application.show();
        ASSERT_EQ(application.store().list().items().size(), 1);
        EXPECT_EQ(application.store().list().items()[0].state, Item::State::paused);
        EXPECT_EQ(Store::shared(), &application.store());
        EXPECT_EQ(EngineManager::shared(), &application.engineManager());
        EXPECT_FALSE(application.engineManager().installing()) << "nothing is fetched at start";
        const auto windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
            return w->isVisible() && w->windowTitle() == QStringLiteral("Nubito");
        }));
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
        Preferences preferences;
        for (const char *key :
             {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
              Preferences::Key::ffmpegSourceOverride, Preferences::Key::updateFeedOverride})
            preferences.setString(key, QStringLiteral("http://127.0.0.1:9"));
        application = std::make_unique<NubitoApp>();
    }
    void TearDown() override
    {
        // The installer gives up on the unreachable sources before the application goes.
        EXPECT_TRUE(waitUntil([&] { return !application->engineManager().installing(); }));
        application.reset();
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    static QList<QWidget *> visibleWindows(const QString &title)
    {
        QList<QWidget *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == title)
                found.append(widget);
        }
        return found;
    }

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
    about->close();
    application->commands().about()->trigger();
    Q_EMIT application->window().aboutRequested(); // the toolbar's button
    const auto abouts = visibleWindows(QStringLiteral("About Nubito"));
    ASSERT_EQ(abouts.size(), 1);
    EXPECT_EQ(abouts.first(), about) << "the same window comes back";

    application->commands().settings()->trigger();
    application->commands().settings()->trigger();
    EXPECT_EQ(visibleWindows(QStringLiteral("Settings")).size(), 1);
    EXPECT_EQ(visibleWindows(QStringLiteral("Nubito")).size(), 1) << "no second main window";
}

TEST_F(ShellApp, ClosingTheMainWindowQuitsTheApplication)
{
    application->show();
    QTimer::singleShot(0, &application->window(), [this] { application->window().close(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); }); // it didn't quit
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(ShellApp, AListThatCouldNotBeSavedIsTriedAgainAtQuit)
{
    REQUIRE_SYSTEM_YTDLP();
    application->show();
    const QString list = application->store().list().saveURL();
    QFile::remove(list);
    ASSERT_TRUE(QDir().mkpath(list + QStringLiteral("/in the way")));
    auto *link = application->window().findChild<QLineEdit *>(QStringLiteral("link"));
    ASSERT_TRUE(link);
    // Nothing listens there: the download fails soon.
    QTest::keyClicks(link, QStringLiteral("http://127.0.0.1:9/clip"));
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(application->store().list().items().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return application->store().list().activeCount() == 0; }));
    application->store().list().waitForSaves();
    ASSERT_TRUE(application->store().list().saveError());

    // Nothing changes after the way is clear; quitting saves all the same.
    QDir(list).removeRecursively();
    QTimer::singleShot(0, &application->window(), [this] { application->window().close(); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(7); }); // it didn't quit
    EXPECT_EQ(QApplication::exec(), 0);
    const auto saved = ListFile::decode(readFile(list));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 1);
    EXPECT_EQ(saved->first().url, QStringLiteral("http://127.0.0.1:9/clip"));
    EXPECT_EQ(saved->first().state, Item::State::failed);
}
