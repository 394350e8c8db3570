// The weak-key drill: one drill made from the shipped word list (all letters
// open with three focus keys, a learner half-way through the lessons, and a
// beginner on the home row, whose drill is mostly pseudo-words), 600 and
// 1,200 characters long; and the word list read and its letter pairs
// counted, which the drill window does once. Run with
// --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.

#include "platform/codec.h"
#include "sources/slova.h"
#include "sources/trenink.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const QString &textSeznamu()
{
    static const QString t = [] {
        QFile f(QStringLiteral(TASTRO_DATA_DIR "/slova/slova.txt"));
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        return decodeCp1250(f.readAll());
    }();
    return t;
}

const GeneratorDrilu &generator()
{
    static const GeneratorDrilu g(rozebratSeznamSlov(textSeznamu()));
    return g;
}

struct Pripad {
    const char16_t *otevrene;
    const char16_t *fokus;
};
const Pripad kPripady[] = {
    {u"aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž", u"řůč"},
    {u"fjdkůalsuripqhgeowztúm", u"zú"},
    {u"asdfjklů", u"ů"},
};

void BM_Dril(benchmark::State &state)
{
    const Pripad &p = kPripady[state.range(0)];
    TZadaniDrilu z{QString::fromUtf16(p.otevrene), QString::fromUtf16(p.fokus), int(state.range(1)), 1};
    generator();
    for (auto _ : state) {
        ++z.seed;
        benchmark::DoNotOptimize(generator().vytvorit(z));
    }
}
BENCHMARK(BM_Dril)->ArgNames({"pripad", "znaku"})->ArgsProduct({{0, 1, 2}, {600, 1200}})->Unit(benchmark::kMillisecond);

void BM_Seznam(benchmark::State &state)
{
    const QString &text = textSeznamu();
    for (auto _ : state) {
        const GeneratorDrilu g(rozebratSeznamSlov(text));
        benchmark::DoNotOptimize(&g);
    }
}
BENCHMARK(BM_Seznam)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
