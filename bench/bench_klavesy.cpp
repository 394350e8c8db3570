// The keystroke statistics: writing a finished 30-minute test (9,000
// keystrokes of line-by-line practice) into a database that holds 0 or 100
// such tests already (900,000 keystrokes), the same test's figures worked out
// in memory alone, and the first write of a run (the module loaded, the file
// made with its tables). The database lies in $TMPDIR, so the writes pay for
// their flushes to disk as the program's do. Run with
// --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.

#include "test30.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const QDateTime kTed = QDateTime(QDate(2026, 12, 14), QTime(10, 30), Qt::UTC);

bool zapsat(UlozisteUhozu &u, int i)
{
    return u.zapsatTest(QStringLiteral("Karel"), test30(), QStringLiteral("14.12.2026"), QStringLiteral("10:30:00"),
                        kTed.addSecs(qint64(i) * 3600), test30().uhozy.posledniMs());
}

void BM_ZapisTestu(benchmark::State &state)
{
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    for (int i = 0; i < state.range(0); ++i)
        if (!zapsat(u, i))
            std::abort();
    int i = int(state.range(0));
    for (auto _ : state)
        if (!zapsat(u, i++))
            std::abort();
    state.counters["uhozu"] = double(test30().uhozy.size());
}
BENCHMARK(BM_ZapisTestu)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SouhrnVPameti(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zapisTestu(QStringLiteral("Karel"), test30(), QStringLiteral("14.12.2026"),
                                            QStringLiteral("10:30:00"), kTed));
}
BENCHMARK(BM_SouhrnVPameti)->Unit(benchmark::kMillisecond);

void BM_PrvniZapis(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir slozka;
        {
            state.ResumeTiming();
            UlozisteUhozu u(slozka.path());
            if (!zapsat(u, 0))
                std::abort();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrvniZapis)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The module is looked for beside the program.
    QCoreApplication aplikace(argc, argv);
    test30();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
