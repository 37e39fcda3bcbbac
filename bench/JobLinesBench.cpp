/*
 * Measures how fast Job hands a program's output to a callback, line by line. A file of a million
 * progress lines is written once, and each iteration runs wc over it and then cat, both through
 * timedRun and so through a Job. wc does its counting in the child and sends back one number,
 * while cat sends every line to the callback. Only the cat run counts as the benchmark's time, and
 * the counters compare the two rates.
 */
#include "engine/Job.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 lineCount = 1'000'000;

// A million short progress lines, written once per run of the benchmarks.
const QString &linesFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("lines.txt"));
        QByteArray text;
        // A line has at most 46 bytes, so 48 for each means the text never has to grow.
        text.reserve(lineCount * 48);
        for (qint64 i = 0; i < lineCount; ++i) {
            text += "PROG|  ";
            text += QByteArray::number(static_cast<double>(i % 1000) / 10.0, 'f', 1);
            text += "%|1.20MiB/s|00:13|3|12|/tmp/a.part\n";
        }
        QFile out(file);
        // A file that couldn't be written shows up later as a wrong count from wc.
        if (out.open(QIODevice::WriteOnly))
            out.write(text);
        return file;
    }();
    return path;
}

// Seconds that a run of program took, with the lines that reached onLine counted.
double timedRun(const QString &program, const QStringList &arguments, bool collect, qint64 &lines,
                JobResult &result)
{
    lines = 0;
    qint64 characters = 0;
    Job job;
    QElapsedTimer timer;
    timer.start();
    // The callback refers to locals of this function, which stay alive because waitFor returns
    // only when the job is done.
    result = QCoro::waitFor(job.run(program, arguments, collect, [&](const QString &line) {
        ++lines;
        characters += line.size();
    }));
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    benchmark::DoNotOptimize(characters);
    return seconds;
}

// Job.run reading `cat` of the file against `wc -l` reading the same file, in each iteration.
void BM_JobRunLines(benchmark::State &state)
{
    const QString file = linesFile();
    const QString quoted = QLatin1Char('\'') + file + QLatin1Char('\'');
    double jobSeconds = 0;
    double wcSeconds = 0;
    for (auto _ : state) {
        qint64 lines = 0;
        JobResult result;
        // Reading from standard input makes wc print the number without a file name, so the
        // trimmed output parses as it is.
        wcSeconds += timedRun(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"), QStringLiteral("wc -l < ") + quoted}, true,
                              lines, result);
        if (result.output.trimmed().toLongLong() != lineCount) {
            state.SkipWithError("wc -l counted a different number of lines");
            break;
        }
        const double seconds = timedRun(QStringLiteral("/bin/cat"), {file}, false, lines, result);
        if (lines != lineCount || result.status != 0) {
            state.SkipWithError("Job.run delivered a different number of lines");
            break;
        }
        jobSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double runs = static_cast<double>(state.iterations());
    const double jobRate = static_cast<double>(lineCount) * runs / jobSeconds;
    const double wcRate = static_cast<double>(lineCount) * runs / wcSeconds;
    // The line counts cancel out in the ratio: 0.1 s for wc against 0.5 s for the job gives 0.2.
    state.counters["job_lines_per_s"] = jobRate;
    state.counters["wc_lines_per_s"] = wcRate;
    state.counters["ratio"] = jobRate / wcRate;
    state.SetItemsProcessed(state.iterations() * lineCount);
}

} // namespace

BENCHMARK(BM_JobRunLines)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
