// How fast a download through the store is against the bare yt-dlp command line, over the
// test suite's own server on 127.0.0.1, which sends every connection at a fixed rate.
#include "TestServer.h"

#include "engine/Engine.h"
#include "model/Store.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Bytes a second that the server sends on each connection. A route or a server that caps
// each connection is what leaves a line idle when fragments come one at a time.
constexpr int ratePerConnection = 160 * 1024;
constexpr int fragmentSeconds = 2;
constexpr int fragmentsAtOnce = 4; // the preference's default

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A minute of 720p video with a keyframe every two seconds, made once per run.
const QString &minuteOf720p()
{
    static const QString path = [] {
        const QString file = workDir().filePath(QStringLiteral("minute.mp4"));
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                     {QStringLiteral("-hide_banner"),
                      QStringLiteral("-loglevel"),
                      QStringLiteral("error"),
                      QStringLiteral("-nostdin"),
                      QStringLiteral("-y"),
                      QStringLiteral("-f"),
                      QStringLiteral("lavfi"),
                      QStringLiteral("-i"),
                      QStringLiteral("testsrc2=size=1280x720:rate=30:duration=60"),
                      QStringLiteral("-f"),
                      QStringLiteral("lavfi"),
                      QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:duration=60"),
                      QStringLiteral("-c:v"),
                      QStringLiteral("libx264"),
                      QStringLiteral("-preset"),
                      QStringLiteral("ultrafast"),
                      QStringLiteral("-b:v"),
                      QStringLiteral("600k"),
                      QStringLiteral("-g"),
                      QString::number(30 * fragmentSeconds),
                      QStringLiteral("-pix_fmt"),
                      QStringLiteral("yuv420p"),
                      QStringLiteral("-c:a"),
                      QStringLiteral("aac"),
                      QStringLiteral("-shortest"),
                      QStringLiteral("-movflags"),
                      QStringLiteral("+faststart"),
                      file});
        ffmpeg.waitForFinished(-1);
        return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0 ? file
                                                                                     : QString();
    }();
    return path;
}

double seconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The folder downloads go into, emptied before every run so that nothing counts as done.
QString freshOutput()
{
    const QString out = workDir().filePath(QStringLiteral("out"));
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    return out;
}

struct Setting {
    Preferences preferences{workDir().filePath(QStringLiteral("Nubito.conf"))};
    std::unique_ptr<Store> store;

    Setting()
    {
        for (const char *key : {Preferences::Key::concurrentFragments,
                                Preferences::Key::concurrentEntries, Preferences::Key::speedLimit})
            preferences.remove(key); // the defaults
        preferences.setFolder(workDir().filePath(QStringLiteral("out")));
        StoreContext context;
        context.dataDir = workDir().filePath(QStringLiteral("data"));
        context.preferences = &preferences;
        context.autoUpdateEngine = false;
        store = std::make_unique<Store>(std::move(context));
    }

    // One download through the store, from the link field to its end; false unless done.
    bool download(const QString &link, double &taken)
    {
        freshOutput();
        QElapsedTimer timer;
        timer.start();
        store->linkIntake().setLink(link);
        store->download(Quality::p720, false);
        while (store->list().activeCount() > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        taken = seconds(timer);
        const bool done = store->list().items().constFirst().state == Item::State::done;
        store->list().clearFinished();
        return done;
    }

    // The command line the store gives yt-dlp for link, without the fragments option: the
    // download as it was before fragments came several at a time.
    QStringList bareArguments(const QString &link) const
    {
        Item item;
        item.url = link;
        item.title = link;
        item.quality = Quality::p720;
        item.folder = preferences.folder();
        QStringList arguments = store->downloads().arguments(item);
        const qsizetype at = arguments.indexOf(QStringLiteral("--concurrent-fragments"));
        if (at >= 0)
            arguments.remove(at, 2);
        return arguments;
    }
};

// The same download by yt-dlp alone, its lines read as the store would read them.
bool bareRun(const QString &ytdlp, const QStringList &arguments, double &taken)
{
    freshOutput();
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(ytdlp, arguments);
    if (process.waitForStarted())
        loop.exec();
    taken = seconds(timer);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// From the first fragment asked for to the end of the last one sent, as the server saw it.
double transferSeconds(const TestServer &server, qsizetype from, const QString &prefix)
{
    qint64 first = -1;
    qint64 last = -1;
    const auto &requests = server.requests();
    for (qsizetype i = from; i < requests.size(); ++i) {
        if (!requests[i].path.startsWith(prefix.toUtf8()) || !requests[i].path.endsWith(".ts"))
            continue;
        if (first < 0 || requests[i].received < first)
            first = requests[i].received;
        last = std::max(last, requests[i].ended);
    }
    return first < 0 || last < 0 ? 0 : static_cast<double>(last - first) / 1000;
}

struct Rig {
    QString source = minuteOf720p();
    std::optional<QString> ytdlp;
    TestServer server;
    Setting setting;

    Rig()
    {
        Engine::setBinDirForTesting(workDir().filePath(QStringLiteral("bin")));
        ytdlp = Engine::ytdlp();
    }
    ~Rig() { Engine::setBinDirForTesting(QString()); }
    bool ready() const { return !source.isEmpty() && ytdlp; }

    // Both downloads of link in each iteration, the store's first and last in turn. After
    // each, measured hears whether it was the store's, where its requests begin and its time.
    void
    sideBySide(benchmark::State &state, const QString &link,
               const std::function<void(bool viaStore, qsizetype from, double taken)> &measured)
    {
        const QStringList bare = setting.bareArguments(link);
        bool storeFirst = false;
        for (auto _ : state) {
            storeFirst = !storeFirst;
            for (const bool viaStore : {storeFirst, !storeFirst}) {
                const qsizetype from = server.requests().size();
                double taken = 0;
                if (!(viaStore ? setting.download(link, taken) : bareRun(*ytdlp, bare, taken)))
                    state.SkipWithError(viaStore ? "the store's download did not finish"
                                                 : "the bare command did not finish");
                if (viaStore)
                    state.SetIterationTime(taken);
                measured(viaStore, from, taken);
            }
        }
    }
};

// A fragmented stream: the store with its defaults against the bare command and against the
// limit, four connections' worth of the rate. Both downloads run in each iteration, the store's
// first and last in turn.
void BM_FragmentedStream(benchmark::State &state)
{
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("yt-dlp and ffmpeg are needed");
        return;
    }
    const QStringList fragments =
        rig.server.serveHls(QStringLiteral("/hls"), rig.source, fragmentSeconds, ratePerConnection);
    if (fragments.size() < 20) {
        state.SkipWithError("ffmpeg did not cut the video into twenty fragments or more");
        return;
    }
    qint64 bytes = 0;
    for (const QString &fragment : fragments)
        bytes += rig.server.bodySize(fragment);
    const QString prefix = QStringLiteral("/hls/fragment");
    double nubito = 0, plain = 0, nubitoTransfer = 0, bareTransfer = 0;
    rig.sideBySide(state, rig.server.url(QStringLiteral("/hls/stream.m3u8")),
                   [&](bool viaStore, qsizetype from, double taken) {
                       (viaStore ? nubito : plain) += taken;
                       (viaStore ? nubitoTransfer : bareTransfer) +=
                           transferSeconds(rig.server, from, prefix);
                   });
    const auto runs = static_cast<double>(state.iterations());
    const double limit = static_cast<double>(bytes) / (fragmentsAtOnce * ratePerConnection);
    state.counters["fragments"] = static_cast<double>(fragments.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["rate_KiB_s"] = ratePerConnection / 1024.0;
    state.counters["nubito_s"] = nubito / runs;
    state.counters["bare_s"] = plain / runs;
    state.counters["limit_s"] = limit;
    state.counters["speedup"] = plain / nubito;
    state.counters["of_limit"] = limit * runs / nubito;
    state.counters["nubito_transfer_s"] = nubitoTransfer / runs;
    state.counters["bare_transfer_s"] = bareTransfer / runs;
    state.counters["transfer_of_limit"] = limit * runs / nubitoTransfer;
    state.counters["most_at_once"] = rig.server.mostAtOnce(prefix);
}

// A plain file of the same video: fragments at once change nothing, so the store's download
// takes as long as the bare command's. Sent at four connections' worth of the rate, so that
// each run lasts seconds.
void BM_PlainFile(benchmark::State &state)
{
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("yt-dlp and ffmpeg are needed");
        return;
    }
    QFile file(rig.source);
    (void)file.open(QIODevice::ReadOnly);
    TestServer::Route route;
    route.body = file.readAll();
    route.contentType = "video/mp4";
    route.bytesPerSecond = fragmentsAtOnce * ratePerConnection;
    rig.server.serve(QStringLiteral("/minute.mp4"), route);
    double nubito = 0, plain = 0;
    rig.sideBySide(
        state, rig.server.url(QStringLiteral("/minute.mp4")),
        [&](bool viaStore, qsizetype, double taken) { (viaStore ? nubito : plain) += taken; });
    const auto runs = static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(route.body.size()) / 1e6;
    state.counters["nubito_s"] = nubito / runs;
    state.counters["bare_s"] = plain / runs;
    state.counters["ratio"] = nubito / plain;
}

} // namespace

BENCHMARK(BM_FragmentedStream)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(BM_PlainFile)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);
