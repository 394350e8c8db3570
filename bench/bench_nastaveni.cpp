// Reading the settings store: a store of 1,000, 10,000 and 100,000 keys read
// from its file (the first use of a fresh store), and the lookup of one key in
// the largest. Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.

#include "platform/store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

QByteArray obsah(int pocet);

// The store's file in `slozka`, holding `pocet` identities.
void zapsat(const QString &slozka, int pocet)
{
    const QString soubor = SettingsStore(slozka).fileFor(QStringLiteral("Tastro"));
    QDir().mkpath(QFileInfo(soubor).absolutePath());
    QFile f(soubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(obsah(pocet));
}

QByteArray obsah(int pocet)
{
    QByteArray text = "[Moznosti]\nStav = OK\nPozadi = 1\n\n[Uzivatele]\nHlavni = \n";
    for (int i = 0; i < pocet; ++i)
        text += "Uzivatel" + QByteArray::number(i) + " = $argon2id$v=19$m=65536,t=2,p=1$" + QByteArray::number(i * 7919)
            + "\n";
    return text;
}

void BM_Nacteni(benchmark::State &state)
{
    QTemporaryDir slozka;
    const int pocet = int(state.range(0));
    zapsat(slozka.path(), pocet);
    for (auto _ : state) {
        SettingsStore s(slozka.path());
        benchmark::DoNotOptimize(
            s.GetSetting(QStringLiteral("Tastro"), QStringLiteral("Moznosti"), QStringLiteral("Stav")));
    }
    state.counters["keys"] = pocet;
}
BENCHMARK(BM_Nacteni)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Klic(benchmark::State &state)
{
    QTemporaryDir slozka;
    zapsat(slozka.path(), 100000);
    SettingsStore cteni(slozka.path());
    cteni.GetSetting(QStringLiteral("Tastro"), QStringLiteral("Moznosti"), QStringLiteral("Stav"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cteni.GetSetting(QStringLiteral("Tastro"), QStringLiteral("Uzivatele"), QStringLiteral("UZIVATEL54321")));
}
BENCHMARK(BM_Klic)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
