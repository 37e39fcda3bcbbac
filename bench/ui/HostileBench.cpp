// The whole application against tools and pages that misbehave: how much memory it takes at
// its peak, and how long its event loop goes without answering, while one download meets a
// page with a ten-million-character title (Debian's yt-dlp against the bench's own server), a
// 50 MB error line, a million progress lines, or binary garbage; and how soon it is painted
// when started again over the list that such a download left.
//
// Each case runs in a child process of its own, so that its peak memory is its own: the child
// builds the application, pings its event loop every 5 ms, starts the download and reports
// when the entry has settled.
#include "app/NubitoApp.h"
#include "model/ListFile.h"
#include "model/Store.h"
#include "ui/MainWindow.h"

#include "TestServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

double statusMB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return 0;
}

void writeTool(const QString &path, const QByteArray &script)
{
    QFile file(path);
    (void)file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(script);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What the case's yt-dlp does; the system's own for the page, scripts for what it can't be
// made to do on demand.
QByteArray ytdlpScript(const QString &kind, const QString &scratch)
{
    if (kind == QLatin1String("title"))
        return "#!/bin/sh\nexec /usr/bin/yt-dlp \"$@\"\n";
    if (kind == QLatin1String("stderr"))
        return "#!/bin/sh\nfor a; do :; done\n"
               "case \"$1\" in -J) echo 'ERROR: no'; exit 1;; esac\n"
               "{ printf 'ERROR: '; head -c 50000000 /dev/zero | tr '\\0' x; } >&2\nexit 1\n";
    if (kind == QLatin1String("flood"))
        return "#!/bin/sh\ncase \"$1\" in -J) exit 1;; esac\nexec cat '"
               + (scratch + QStringLiteral("/flood.txt")).toUtf8() + "'\n";
    // garbage
    return "#!/bin/sh\ncase \"$1\" in -J) exit 1;; esac\n"
           "head -c 30000000 /dev/urandom\nhead -c 30000000 /dev/urandom >&2\nexit 1\n";
}

// A home for the application with the case's tools installed in its tools folder.
struct Home {
    explicit Home(const QString &kind)
    {
        QDir().mkpath(binDir());
        for (const char *tool : {"deno", "ffmpeg", "ffprobe"}) {
            const QByteArray system = QByteArray("/usr/bin/") + tool;
            writeTool(binDir() + QLatin1Char('/') + QLatin1String(tool),
                      QFileInfo::exists(QString::fromLatin1(system))
                          ? "#!/bin/sh\nexec " + system + " \"$@\"\n"
                          : QByteArray("#!/bin/sh\nexit 0\n"));
        }
        writeTool(binDir() + QStringLiteral("/yt-dlp"), ytdlpScript(kind, dir.path()));
        if (kind == QLatin1String("flood")) {
            QByteArray text;
            text.reserve(48'000'000);
            for (int i = 0; i < 1'000'000; ++i) {
                text += "PROG|  ";
                text += QByteArray::number(static_cast<double>(i % 1000) / 10.0, 'f', 1);
                text += "%|1.20MiB/s|00:13|NA|NA|/tmp/a.part\n";
            }
            QFile file(dir.filePath(QStringLiteral("flood.txt")));
            (void)file.open(QIODevice::WriteOnly);
            file.write(text);
        }
    }
    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString binDir() const { return data() + QStringLiteral("/Nubito/bin"); }
    QString list() const { return data() + QStringLiteral("/Nubito/downloads.json"); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("c")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("k")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("r")));
        environment.insert(QStringLiteral("HOME"), dir.path());
        return environment;
    }
    QTemporaryDir dir;
};

} // namespace

// The child: the application downloads link, and prints, once the entry has settled, the
// longest time its event loop went without answering, its peak and resident memory, and the
// seconds it took.
int hostileChild(const QString &link)
{
    QDir().mkpath(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")));
    QFile::setPermissions(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    NubitoApp app;
    app.show();
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ping;
    QObject::connect(&ping, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    ping.start(5);

    Store &store = app.store();
    store.linkIntake().setLink(link);
    // The analysis first, as a person waits for the preview before pressing Download.
    QTimer poll;
    QEventLoop loop;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (store.linkIntake().analyzing())
            return;
        if (store.list().items().isEmpty()) {
            store.download(Quality::p720, false);
            return;
        }
        if (store.list().activeCount() == 0 || clock.elapsed() > 120000)
            loop.quit();
    });
    QTimer::singleShot(700, [&] { poll.start(20); });
    loop.exec();
    // A few repaints of the settled row, as the window keeps painting it.
    for (int i = 0; i < 5; ++i) {
        app.window().update();
        QEventLoop settle;
        QTimer::singleShot(30, &settle, &QEventLoop::quit);
        settle.exec();
    }
    store.list().waitForSaves();
    std::printf("%lld %.1f %.1f %.2f\n", static_cast<long long>(longest), statusMB("VmHWM:"),
                statusMB("VmRSS:"), static_cast<double>(clock.elapsed()) / 1000.0);
    std::fflush(stdout);
    return 0;
}

namespace {

// Runs the bench's own program with arguments in home, serving the event loop meanwhile.
QList<QByteArray> runChild(const Home &home, const QStringList &arguments, double *seconds)
{
    QProcess child;
    child.setProcessEnvironment(home.environment());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QTimer::singleShot(180000, &loop, &QEventLoop::quit);
    loop.exec();
    *seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    return child.readAllStandardOutput().trimmed().split(' ');
}

void BM_Hostile(benchmark::State &state, const char *kind)
{
    const QString which = QString::fromLatin1(kind);
    Home home(which);
    TestServer server;
    // A page whose title is ten million characters, with a real clip on it.
    QByteArray html = "<html><head><title>";
    html += QByteArray(10'000'000, 'T');
    html += "</title></head><body><video src=\"/a.mp4\"></video></body></html>\n";
    server.serve(QStringLiteral("/huge.html"), html, "text/html");
    server.serve(QStringLiteral("/a.mp4"), QByteArray(20000, 'v'), "video/mp4");
    const QString link = server.url(QStringLiteral("/huge.html"));

    for (auto _ : state) {
        QFile::remove(home.list());
        double seconds = 0;
        const QList<QByteArray> figures =
            runChild(home, {QStringLiteral("--hostile"), link}, &seconds);
        if (figures.size() != 4) {
            state.SkipWithError("the application gave no figures");
            break;
        }
        state.counters["longest_unanswered_ms"] = figures[0].toDouble();
        state.counters["peak_MB"] = figures[1].toDouble();
        state.counters["resident_after_MB"] = figures[2].toDouble();
        state.counters["list_file_kB"] =
            static_cast<double>(QFileInfo(home.list()).size()) / 1000.0;
        state.SetIterationTime(figures[3].toDouble());

        // Started again over the list that the download left: until the window is painted.
        const QList<QByteArray> paint = runChild(
            home, {QStringLiteral("--first-paint"), QStringLiteral("application")}, &seconds);
        state.counters["restart_to_paint_s"] = seconds;
        if (paint.size() == 2)
            state.counters["restart_resident_MB"] = paint[1].toDouble();
    }
}

// A list file as an earlier version left it after such downloads: a title of ten million
// characters and an error line of fifty million.
void BM_OldListWithAHugeTitle(benchmark::State &state)
{
    Home home(QStringLiteral("stderr"));
    Item item;
    item.url = QStringLiteral("http://127.0.0.1/huge.html");
    item.title = QString(10'000'000, u'T');
    item.folder = home.dir.path();
    item.state = Item::State::failed;
    item.detail = QString(50'000'000, u'x');
    QDir().mkpath(QFileInfo(home.list()).path());
    {
        QFile file(home.list());
        (void)file.open(QIODevice::WriteOnly);
        file.write(ListFile::encode({item}));
    }
    state.counters["list_file_kB"] = static_cast<double>(QFileInfo(home.list()).size()) / 1000.0;
    for (auto _ : state) {
        double seconds = 0;
        const QList<QByteArray> paint = runChild(
            home, {QStringLiteral("--first-paint"), QStringLiteral("application")}, &seconds);
        state.SetIterationTime(seconds);
        state.counters["restart_to_paint_s"] = seconds;
        if (paint.size() == 2)
            state.counters["restart_resident_MB"] = paint[1].toDouble();
    }
}

} // namespace

BENCHMARK(BM_OldListWithAHugeTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Hostile, title, "title")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Hostile, stderr, "stderr")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Hostile, flood, "flood")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Hostile, garbage, "garbage")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
