#include <QCoreApplication>

#include <benchmark/benchmark.h>

// Like BENCHMARK_MAIN, with an application object: Job posts its lines to the main thread's
// event loop.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
