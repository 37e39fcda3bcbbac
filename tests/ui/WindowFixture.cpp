#include "WindowFixture.h"
#include "model/ListFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// The processes this test process has started and that are still running.
int childProcesses()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QByteArray children =
            readFile(tasks.filePath(task + QStringLiteral("/children"))).simplified();
        if (!children.isEmpty())
            count += int(children.split(' ').size());
    }
    return count;
}

} // namespace

void WindowTest::SetUp()
{
    Sandbox::SetUp();
    network = std::make_unique<QNetworkAccessManager>();
    // A setup that the first show starts reaches no one: nothing listens on port 1.
    for (const char *key :
         {Preferences::Key::ytdlpSourceOverride, Preferences::Key::denoSourceOverride,
          Preferences::Key::ffmpegSourceOverride})
        preferences->setString(key, QStringLiteral("http://127.0.0.1:1"));
}

void WindowTest::TearDown()
{
    // A setup that the first show started ends (refused at once) before the installer goes.
    if (engine)
        waitUntil([this] { return !engine->installing(); }, 10000);
    window.reset();
    if (store)
        store->list().stopAll();
    // Stopped runs (downloads, frames of thumbnails) report back before the test ends, so
    // that nothing is left waiting for them.
    waitUntil([] { return childProcesses() == 0; }, 10000);
    QTest::qWait(50);
    if (store)
        store->list().waitForSaves();
    store.reset();
    engine.reset();
    network.reset();
    Sandbox::TearDown();
}

bool WindowTest::useSystemTools()
{
    // Small scripts that hand over to the system's tools, never links to them: a test that
    // later writes a stand-in over one replaces the script, not the system's program.
    for (const char *tool : {"yt-dlp", "ffmpeg", "ffprobe"}) {
        const auto found = Engine::installedBySystem(QLatin1String(tool));
        if (!found)
            return false;
        const QString script = binDir() + QLatin1Char('/') + QLatin1String(tool);
        QFile::remove(script);
        writeScript(script, "#!/bin/sh\nexec '" + found->toUtf8() + "' \"$@\"\n");
    }
    writeScript(binDir() + QStringLiteral("/deno"), "#!/bin/sh\nexit 0\n");
    return Engine::isInstalled();
}

void WindowTest::writeList(const QList<Item> &items)
{
    writeFile(dataDir() + QStringLiteral("/downloads.json"), ListFile::encode(items));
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
    return waitUntil(
        [this] { return store->fileIntake().fileInfo() || store->fileIntake().fileError(); },
        20000);
}

void WindowTest::snap(const QString &name)
{
    QApplication::processEvents();
    saveScreenshot(*window, name);
}
