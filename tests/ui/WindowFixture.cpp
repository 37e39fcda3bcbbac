#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

void WindowTest::SetUp()
{
    Sandbox::SetUp();
    network = std::make_unique<QNetworkAccessManager>();
}

void WindowTest::TearDown()
{
    window.reset();
    if (store)
        store->waitForSaves();
    store.reset();
    engine.reset();
    network.reset();
    Sandbox::TearDown();
}

bool WindowTest::linkSystemTools()
{
    for (const char *tool : {"yt-dlp", "ffmpeg", "ffprobe"}) {
        const auto found = Engine::installedBySystem(QLatin1String(tool));
        if (!found)
            return false;
        QFile::link(*found, binDir() + QLatin1Char('/') + QLatin1String(tool));
    }
    writeScript(binDir() + QStringLiteral("/deno"), "#!/bin/sh\nexit 0\n");
    return Engine::isInstalled();
}

void WindowTest::writeList(const QList<Item> &items)
{
    writeFile(dataDir() + QStringLiteral("/downloads.json"), ItemList::encode(items));
}

void WindowTest::open()
{
    engine = std::make_unique<EngineManager>(*preferences, *network);
    store = makeStore();
    window = std::make_unique<MainWindow>(*store, *engine, folderChooser);
    window->resize(660, 580);
    window->show();
    QApplication::processEvents();
    QApplication::processEvents();
}

QString WindowTest::mediaFile(const QString &name, const QByteArray &contents)
{
    const QString file = path(QStringLiteral("media/") + name);
    writeFile(file, contents);
    return file;
}

bool WindowTest::probed()
{
    return waitUntil([this] { return store->fileInfo() || store->fileError(); }, 20000);
}
