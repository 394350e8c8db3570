// The typing session's work per keystroke, without a window: a change of the
// free-copying text at 1,000 and 9,000 characters typed (the length of a
// 30-minute test), a judged character of practice, and the keystroke log's
// append alone. The counter "alokaci" gives the memory allocations per
// keystroke once the first thousand keystrokes are in.

#include "engine/prubehtestu.h"
#include "evaluation/zadani.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <vector>

namespace {

std::atomic<long> g_alokace{0};

const QString kVeta = QString::fromUtf8("Karlův most patří k nejznámějším stavbám v Praze a každý den po něm "
                                        "projdou tisíce lidí, kteří se zastavují u soch. ");

QString text(qsizetype delka)
{
    QString t;
    while (t.size() < delka)
        t += kVeta;
    t.truncate(delka);
    return t;
}

void pripravitOpis(PrubehTestu &p)
{
    p.Vymazat();
    p.priprava().rezim = Rezim::Cviceni;
    p.priprava().TestParameters.dobaTestu = 30;
    p.priprava().TestParameters.ztrataZaChybu = 20;
    p.pridatZadani(upravitKonec(text(3000)));
}

// One keystroke of free copying at the end of a text of state.range(0)
// characters: the session gets the text with one character more.
void BM_OpisUhoz(benchmark::State &state)
{
    const qsizetype delka = state.range(0);
    const QString plny = text(delka + 4096);
    // Every text the box will report, made before the clock runs.
    std::vector<QString> texty;
    texty.reserve(4096);
    for (qsizetype k = 0; k < 4096; ++k)
        texty.push_back(plny.left(delka + k));
    PrubehTestu p;
    pripravitOpis(p);
    Okamzik ted{36000.0, 0};
    // The test is under way: the first thousand keystrokes are in.
    for (qsizetype k = 0; k < 1000; ++k)
        p.zmenaOpisu(plny.left(delka - 1000 + k), ted);
    size_t i = 0;
    long alokace = 0;
    long uhozu = 0;
    for (auto _ : state) {
        if (i == texty.size()) {
            state.PauseTiming();
            pripravitOpis(p);
            for (qsizetype k = 0; k < 1000; ++k)
                p.zmenaOpisu(plny.left(delka - 1000 + k), ted);
            i = 0;
            state.ResumeTiming();
        }
        ted.cas += 0.1;
        ted.ms += 100;
        const long pred = g_alokace.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(p.zmenaOpisu(texty[i++], ted));
        alokace += g_alokace.load(std::memory_order_relaxed) - pred;
        ++uhozu;
    }
    state.counters["alokaci"] = uhozu ? double(alokace) / double(uhozu) : 0.0;
}
BENCHMARK(BM_OpisUhoz)->Arg(1000)->Arg(9000);

// One judged character of practice, the log included.
void BM_VyukaUhoz(benchmark::State &state)
{
    QStringList radky;
    for (int k = 0; k < 200; ++k)
        radky << QStringLiteral("fjfj dkdk jjff kkdd fdjk \r");
    PrubehTestu p;
    p.zahajitVyuku(QStringLiteral("01 dfjk"), radky);
    Okamzik ted{36000.0, 0};
    const QString napsat = QStringLiteral("fjfj dkdk jjff kkdd fdjk  ");
    qsizetype k = 0;
    long alokace = 0;
    long uhozu = 0;
    for (auto _ : state) {
        if (p.radek().radek.isEmpty()) {
            state.PauseTiming();
            p.Vymazat();
            p.zahajitVyuku(QStringLiteral("01 dfjk"), radky);
            state.ResumeTiming();
        }
        ted.cas += 0.2;
        ted.ms += 200;
        const long pred = g_alokace.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(p.uhozVyuky(napsat[k++ % napsat.size()], ted));
        if (uhozu >= 1000)
            alokace += g_alokace.load(std::memory_order_relaxed) - pred;
        ++uhozu;
    }
    state.counters["alokaci"] = uhozu > 1000 ? double(alokace) / double(uhozu - 1000) : 0.0;
}
BENCHMARK(BM_VyukaUhoz);

// The keystroke log's append alone, with the room a test makes at its start.
void BM_ZaznamPridat(benchmark::State &state)
{
    ZaznamUhozu log;
    log.rezervovat(1 << 20);
    qint64 ms = 0;
    Uhoz u;
    u.napsany = u'a';
    for (auto _ : state) {
        if (log.size() == log.kapacita()) {
            state.PauseTiming();
            log.vymazat();
            state.ResumeTiming();
        }
        ms += 120;
        benchmark::DoNotOptimize(log.pridat(u, ms));
    }
}
BENCHMARK(BM_ZaznamPridat);

} // namespace

// Every allocation of the process is counted, so a keystroke's can be told:
// Qt's strings and lists allocate with malloc, C++ objects with operator new,
// which glibc's malloc serves too.
extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);

void *malloc(std::size_t n)
{
    g_alokace.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void *calloc(std::size_t n, std::size_t velikost)
{
    g_alokace.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, velikost);
}
void *realloc(void *p, std::size_t n)
{
    g_alokace.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
}

BENCHMARK_MAIN();
