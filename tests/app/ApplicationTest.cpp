#include "Fixtures.h"

#include "app/NubitoApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
    list.write(ItemList::encode({item}));
    list.close();

    {
        NubitoApp application;
        application.show();
        ASSERT_EQ(application.store().items().size(), 1);
        EXPECT_EQ(application.store().items()[0].state, Item::State::paused);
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
