// "Moje klávesy" for an identity with 1,000,000 recorded keystrokes (112
// finished 30-minute tests spread over 56 days): the window made from the
// database (its figures read) and painted once, as it opens; and its reading
// alone. Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.

#include "sources/frmmojeklavesy.h"
#include "test30.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QApplication>
#include <QDateTime>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

const QDateTime kTed = QDateTime(QDate(2026, 12, 14), QTime(10, 30), Qt::UTC);
constexpr int kTestu = 112;

struct Databaze {
    QTemporaryDir slozka;
    UlozisteUhozu u{slozka.path()};
    Databaze()
    {
        qint64 uhozu = 0;
        for (int i = 0; i < kTestu; ++i) {
            // Two tests a day, the last today.
            const QDateTime kdy = kTed.addDays(-(kTestu - 1 - i) / 2);
            if (!u.zapsatTest(QStringLiteral("Karel"), test30(), kdy.date().toString(QStringLiteral("d.M.yyyy")),
                              QStringLiteral("10:30:00"), kdy, test30().uhozy.posledniMs()))
                std::abort();
            uhozu += test30().uhozy.size();
        }
        std::fprintf(stderr, "database: %lld keystrokes\n", static_cast<long long>(uhozu));
        u.zavrit();
    }
};

Databaze &databaze()
{
    static Databaze d;
    return d;
}

void BM_OtevritAVykreslit(benchmark::State &state)
{
    Databaze &d = databaze();
    for (auto _ : state) {
        // A new run's first opening: the database opened anew.
        d.u.zavrit();
        frmMojeKlavesy okno(&d.u, QStringLiteral("Karel"), denUtc(kTed), 200);
        okno.show();
        benchmark::DoNotOptimize(okno.grab());
    }
}
BENCHMARK(BM_OtevritAVykreslit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CteniUdaju(benchmark::State &state)
{
    Databaze &d = databaze();
    for (auto _ : state)
        benchmark::DoNotOptimize(nacistMojeKlavesy(d.u, QStringLiteral("Karel"), denUtc(kTed)));
}
BENCHMARK(BM_CteniUdaju)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The module is looked for beside the program.
    QApplication aplikace(argc, argv);
    databaze();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
