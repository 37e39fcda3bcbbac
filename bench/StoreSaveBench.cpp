#include "LongList.h"
#include "model/Item.h"
#include "model/ListFile.h"
#include "model/Store.h"
#include "platform/AtomicFile.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

namespace {

// A data folder holding downloads.json with count entries, and the preferences a store needs.
struct ListFolder {
    explicit ListFolder(qsizetype count)
        : preferences(dir.filePath(QStringLiteral("Nubito.conf"))),
          bytes(ListFile::encode(LongList::items(count)))
    {
        QDir().mkpath(dataDir());
        (void)writeFileAtomically(dataDir() + QStringLiteral("/downloads.json"), bytes);
    }

    QString dataDir() const { return dir.filePath(QStringLiteral("data")); }

    std::unique_ptr<Store> makeStore()
    {
        StoreContext context;
        context.dataDir = dataDir();
        context.preferences = &preferences;
        context.autoUpdateEngine = false;
        return std::make_unique<Store>(std::move(context));
    }

    QTemporaryDir dir;
    Preferences preferences;
    QByteArray bytes;
};

double milliseconds(const QElapsedTimer &timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One save after another, timed until the file is written. Counters: the call on the main
// thread; the time until the file is written; the first change to the list right after the
// call, which copies the list while the saver still shares it; how long the saver shares it;
// and a change after that.
void BM_StoreSave(benchmark::State &state)
{
    ListFolder folder(state.range(0));
    const std::unique_ptr<Store> store = folder.makeStore();
    if (store->list().items().size() != state.range(0)) {
        state.SkipWithError("the list was not restored");
        return;
    }
    const QUuid id = store->list().items().constFirst().id;
    const QString progressLine = QStringLiteral("PROG|  42.9%|1.20MiB/s|00:13|NA|NA|NA");
    store->downloads().handle(progressLine,
                              id); // builds the position table before the timing starts

    double callMs = 0;
    double writtenMs = 0;
    double firstChangeMs = 0;
    double sharedMs = 0;
    double laterChangeMs = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        store->list().save();
        const double call = milliseconds(whole);
        QElapsedTimer change;
        change.start();
        store->downloads().handle(progressLine, id);
        firstChangeMs += milliseconds(change);
        store->list().waitForSaves();
        const double written = milliseconds(whole);

        // Again, with the change made once the saver has let go of the list.
        store->list().save();
        QElapsedTimer shared;
        shared.start();
        while (!store->list().items().isDetached())
            std::this_thread::yield();
        sharedMs += milliseconds(shared);
        change.restart();
        store->downloads().handle(progressLine, id);
        laterChangeMs += milliseconds(change);
        store->list().waitForSaves();

        callMs += call;
        writtenMs += written;
        state.SetIterationTime(written / 1000.0);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["save_call_ms"] = callMs / runs;
    state.counters["written_ms"] = writtenMs / runs;
    state.counters["first_change_ms"] = firstChangeMs / runs;
    state.counters["shared_ms"] = sharedMs / runs;
    state.counters["later_change_ms"] = laterChangeMs / runs;
    state.counters["file_MB"] = static_cast<double>(folder.bytes.size()) / 1e6;
    state.counters["bytes_per_entry"] =
        static_cast<double>(folder.bytes.size()) / static_cast<double>(state.range(0));
}

// Creating a store over the file, which reads and decodes it.
void BM_StoreRestore(benchmark::State &state)
{
    ListFolder folder(state.range(0));
    double restoreMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<Store> store = folder.makeStore();
        const double elapsed = milliseconds(timer);
        if (store->list().items().size() != state.range(0)) {
            state.SkipWithError("the list was not restored");
            break;
        }
        restoreMs += elapsed;
        state.SetIterationTime(elapsed / 1000.0);
        store.reset();
    }
    state.counters["restore_ms"] = restoreMs / static_cast<double>(state.iterations());
    state.counters["file_MB"] = static_cast<double>(folder.bytes.size()) / 1e6;
}

// Encoding alone, which the saver's worker does before writing.
void BM_EncodeList(benchmark::State &state)
{
    const QList<Item> items = LongList::items(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFile::encode(items));
}

// Decoding alone, which creation does after reading the file.
void BM_DecodeList(benchmark::State &state)
{
    const QByteArray bytes = ListFile::encode(LongList::items(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ListFile::decode(bytes));
}

} // namespace

BENCHMARK(BM_EncodeList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeList)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreSave)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreRestore)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
