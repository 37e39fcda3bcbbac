/*
 * Compares the speed of verifySHA with that of the openssl command on one generated file, and also
 * times verifySHA by itself. The file is made on first use, shared by both benchmarks and removed
 * at exit. In the comparison openssl's digest is the expected value, so each timed call to
 * verifySHA also checks that the two agree. The second benchmark takes its digest from sha256Hex
 * and so works without openssl.
 */
#include "engine/Verify.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

// verifySHA against `openssl dgst -sha256`, the fastest SHA-256 on these machines, over the
// same 200 MB file in the same run. The "ratio" counter is verifySHA's rate over openssl's.
namespace {

constexpr qint64 fileSize = 200LL * 1000 * 1000;

// A 200 MB file of varied bytes, made once per run and removed at exit.
struct BenchFile {
    QString path;
    // The process id in the name keeps two runs at the same time from sharing a file.
    BenchFile()
        : path(QDir::tempPath()
               + QStringLiteral("/nubito-sha-bench-%1.bin").arg(QCoreApplication::applicationPid()))
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        QByteArray block(1 << 20, Qt::Uninitialized);
        // The start value must not be zero, since the shifts and XORs below would then give only
        // zeros. Being fixed, it gives the same bytes in every run.
        quint32 state = 2463534242u;
        for (qint64 written = 0; written < fileSize; written += block.size()) {
            for (char &byte : block) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                byte = char(state);
            }
            // The last block is cut to fit: 190 full blocks of 1,048,576 bytes leave 770,560 for
            // the 191st.
            out.write(block.constData(), std::min<qint64>(block.size(), fileSize - written));
        }
    }
    ~BenchFile() { QFile::remove(path); }
};

const QString &testFile()
{
    static const BenchFile file;
    return file.path;
}

// The digest openssl prints, or none when it couldn't run.
std::optional<QString> opensslDigest(const QString &openssl, const QString &file)
{
    QProcess process;
    process.start(openssl,
                  {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-r"), file});
    // A failed start, a run of more than two minutes and a nonzero exit code all give none.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return std::nullopt;
    // "-r" prints "digest *file".
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

double seconds(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double>(elapsed).count();
}

void BM_VerifyShaAgainstOpenssl(benchmark::State &state)
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        state.SkipWithError("openssl is not installed");
        return;
    }
    const QString &file = testFile();
    const auto expected = opensslDigest(openssl, file); // also brings the file into the cache
    // SHA-256 has 32 bytes, which makes 64 hex digits.
    if (!expected || expected->size() != 64) {
        state.SkipWithError("openssl dgst failed");
        return;
    }
    double ownSeconds = 0;
    double opensslSeconds = 0;
    for (auto _ : state) {
        const auto ownStart = std::chrono::steady_clock::now();
        const auto error = verifySHA(file, expected, QStringLiteral("bench"));
        ownSeconds += seconds(std::chrono::steady_clock::now() - ownStart);
        if (error) {
            state.SkipWithError("verifySHA disagrees with openssl");
            return;
        }
        const auto opensslStart = std::chrono::steady_clock::now();
        // This time includes starting the process and reading its answer, while verifySHA runs
        // inside this one.
        const auto digest = opensslDigest(openssl, file);
        opensslSeconds += seconds(std::chrono::steady_clock::now() - opensslStart);
        benchmark::DoNotOptimize(digest);
    }
    const double iterations = double(state.iterations());
    // Bytes over seconds, in millions: ten iterations in 2 s make 2,000 MB over 2 s, or 1000.
    state.counters["verifySHA_MBps"] = fileSize * iterations / ownSeconds / 1e6;
    state.counters["openssl_MBps"] = fileSize * iterations / opensslSeconds / 1e6;
    state.counters["ratio"] = opensslSeconds / ownSeconds;
}

void BM_VerifyShaAlone(benchmark::State &state)
{
    const QString &file = testFile();
    // Worked out before the loop, so that its own pass over the file isn't timed.
    const auto digest = sha256Hex(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(verifySHA(file, digest, QStringLiteral("bench")));
    state.SetBytesProcessed(state.iterations() * fileSize);
}

} // namespace

// The time shown for an iteration covers both hashes, so the comparison is to be read from the
// counters.
BENCHMARK(BM_VerifyShaAgainstOpenssl)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_VerifyShaAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);
