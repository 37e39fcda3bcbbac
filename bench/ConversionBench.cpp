/*
 * Measures how much longer a ten-minute WAV takes to convert through the store than with ffmpeg
 * alone. The source is generated once, in a temporary folder that also holds the store's data,
 * preferences and output. commandLine probes the source and builds the arguments that bareRun
 * hands straight to ffmpeg, while storeRun gives the file to a real Store and runs the event loop
 * until nothing is active. Each iteration does both and removes the output after each. The store's
 * time is the benchmark's own, and the bare time appears only in the counters.
 */
#include "convert/MediaInfo.h"
#include "engine/Engine.h"
#include "model/Store.h"
#include "platform/Preferences.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Ten minutes of 44.1 kHz stereo 16-bit sound, made once per run of the benchmarks.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

const QString &tenMinutes()
{
    // Runs on the first call only, and the result is kept even when it is empty. The file is about
    // 106 MB: 600 s × 44,100 samples × 2 channels × 2 bytes.
    static const QString path = [] {
        const QString file = workDir().filePath(QStringLiteral("ten minutes.wav"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("/usr/bin/ffmpeg"),
                     {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                      QStringLiteral("error"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=44100:duration=600"),
                      QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"),
                      QStringLiteral("pcm_s16le"), file});
        ffmpeg.waitForFinished(-1);
        // The benchmark takes an empty path as a reason to skip.
        return ffmpeg.exitCode() == 0 ? file : QString();
    }();
    return path;
}

// The command line the runner builds for the file and preset, written to output.
QStringList commandLine(const QString &source, Quality quality, const QString &output)
{
    // Blocks here, with events still handled, until the probe's coroutine has finished.
    const auto info = QCoro::waitFor(MediaInfo::probe(source));
    const ConversionPlan plan = info->plan(quality, false);
    QStringList arguments{QStringLiteral("-hide_banner"),
                          QStringLiteral("-nostdin"),
                          QStringLiteral("-loglevel"),
                          QStringLiteral("error"),
                          QStringLiteral("-i"),
                          source,
                          QStringLiteral("-map"),
                          QStringLiteral("0:a:0"),
                          QStringLiteral("-map_metadata"),
                          QStringLiteral("0")};
    arguments << plan.args;
    // Faststart makes ffmpeg move the index to the front once the sound is written, which is extra
    // work that the bare run has to do as well.
    if (plan.ext == QLatin1String("m4a"))
        arguments << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    // With -n ffmpeg refuses to write over an existing file, so output must be gone before each
    // run.
    arguments << QStringLiteral("-progress") << QStringLiteral("pipe:1")
              << QStringLiteral("-nostats") << QStringLiteral("-n") << output;
    return arguments;
}

double bareRun(const QString &ffmpeg, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    // The progress lines are still written, but nobody reads them, so the time holds no parsing.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(ffmpeg, arguments);
    process.waitForFinished(-1);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The whole road of one entry: the selection, extract, the probe, ffmpeg and its progress.
double storeRun(Store &store, const QString &source, Quality quality, bool &done)
{
    QElapsedTimer timer;
    timer.start();
    store.fileIntake().addFiles({QUrl::fromLocalFile(source)});
    store.extract(quality, false);
    // Sleeps until an event arrives instead of spinning, which would take processor time from
    // ffmpeg.
    while (store.list().activeCount() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // The first entry is this run's, because the benchmark clears finished entries after each
    // iteration.
    done = store.list().items().constFirst().state == Item::State::done;
    return seconds;
}

// A ten-minute WAV converted through startExtract against bare ffmpeg with the same arguments,
// both in each iteration, in alternating order.
void BM_ConvertTenMinutesOfWav(benchmark::State &state)
{
    const auto quality = static_cast<Quality>(state.range(0));
    const QString source = tenMinutes();
    Engine::setBinDirForTesting(workDir().filePath(QStringLiteral("bin")));
    const auto ffmpeg = Engine::ffmpeg();
    if (source.isEmpty() || !ffmpeg || !Engine::ffprobe()) {
        state.SkipWithError("ffmpeg and ffprobe are needed");
        return;
    }
    const QString out = workDir().filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    // Declared before the store, which gets a pointer to it, so that it is destroyed after the
    // store.
    Preferences preferences(workDir().filePath(QStringLiteral("Nubito.conf")));
    preferences.setFolder(out);
    StoreContext context;
    context.dataDir = workDir().filePath(QStringLiteral("data"));
    context.preferences = &preferences;
    context.autoUpdateEngine = false;
    Store store(std::move(context));
    const QString ext = quality == Quality::mp3 ? QStringLiteral("mp3") : QStringLiteral("m4a");
    // The removal after each turn clears only this path, so the name has to be the one the store
    // gives its result.
    const QString output = QDir(out).filePath(QStringLiteral("ten minutes.") + ext);
    // Built once, outside the timing: the bare time holds no probe, while the store's does.
    const QStringList arguments = commandLine(source, quality, output);

    double storeSeconds = 0;
    double bareSeconds = 0;
    bool storeFirst = false;
    for (auto _ : state) {
        storeFirst = !storeFirst;
        bool done = false;
        double seconds = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // True in exactly one of the two turns. With storeFirst false, turn 0 is the bare run
            // and turn 1 the store's.
            if ((turn == 0) == storeFirst)
                seconds = storeRun(store, source, quality, done);
            else
                bareSeconds += bareRun(*ffmpeg, arguments);
            QFile::remove(output);
        }
        if (!done) {
            state.SkipWithError("the conversion did not finish");
            break;
        }
        storeSeconds += seconds;
        state.SetIterationTime(seconds);
        store.list().clearFinished();
    }
    // Both are means per iteration. The ratio needs no division by the count: 6 s in the store
    // against 5 s bare gives 1.2, the store being a fifth slower.
    state.counters["store_s"] = storeSeconds / static_cast<double>(state.iterations());
    state.counters["bare_s"] = bareSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = storeSeconds / bareSeconds;
    // Both presets use the same data folder, so this store's saves end before the next store opens
    // it.
    store.list().waitForSaves();
    Engine::setBinDirForTesting(QString());
}

} // namespace

BENCHMARK(BM_ConvertTenMinutesOfWav)
    ->Arg(static_cast<int>(Quality::mp3))
    ->Arg(static_cast<int>(Quality::m4a))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
