// Reading yt-dlp's -J answer for a page whose title is ten million characters: yt-dlp repeats
// the title three times, some thirty megabytes, all read on the main thread.
#include "model/Analysis.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

void BM_AnalysisOfAHugeTitle(benchmark::State &state)
{
    const QString title(10'000'000, u'T');
    const QJsonObject root{{QStringLiteral("title"), title},
                           {QStringLiteral("fulltitle"), title},
                           {QStringLiteral("requested_downloads"), title},
                           {QStringLiteral("thumbnail"), QStringLiteral("https://i/t.jpg")}};
    const QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    for (auto _ : state) {
        auto analysis = Analysis::parse(json);
        benchmark::DoNotOptimize(analysis);
    }
    state.counters["answer_MB"] = static_cast<double>(json.size()) / 1e6;
}

} // namespace

BENCHMARK(BM_AnalysisOfAHugeTitle)->Unit(benchmark::kMillisecond);
