// What a keystroke click costs the window thread: PrehratOdZacatku on a loaded
// buffer, against loading that buffer (file, decoding, output stream), which
// is what a keystroke must never do. Needs a sound server (tools/zvukovy-server.sh).

#include "app/context.h"
#include "platform/fso.h"
#include "sound/pulsevystup.h"
#include "sound/zvuky.h"
#include "bench/wave_zapis.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

QString g_klik; // a click file made for the run

QByteArray klikWave()
{
    // 80 ms of a decaying 1 kHz tone, 44.1 kHz mono, 16 bit.
    const int rate = 44100, n = rate * 80 / 1000;
    QByteArray pcm(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(qint16(12000 * std::exp(-i / 800.0) * std::sin(2 * M_PI * 1000 * i / rate)),
                                pcm.data() + 2 * i);
    return zapsatWave(pcm, rate);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Arg 0: keystrokes faster than the click lasts (each call cuts the click off).
// Arg 1: the click has ended before the next keystroke (the usual pace).
void BM_PrehratOdZacatku(benchmark::State &state)
{
    const bool dohrany = state.range(0) == 1;
    Zvuky z;
    z.InicializaceZvuku();
    z.bufferKlik = z.NacistZvuk(g_klik);
    if (!z.bufferKlik) {
        state.SkipWithError("no sound device or the click did not load");
        return;
    }
    std::vector<double> casy;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        z.PrehratOdZacatku(z.bufferKlik);
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        casy.push_back(s * 1e6);
        // Between keystrokes the window thread handles its events.
        if (dohrany) {
            while (z.bufferKlik->hraje())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        } else {
            QCoreApplication::processEvents();
        }
    }
    state.counters["median_us"] = median(casy);
}
BENCHMARK(BM_PrehratOdZacatku)
    ->Arg(0)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);
BENCHMARK(BM_PrehratOdZacatku)->Arg(1)->Iterations(150)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3);

void BM_NacistZvuk(benchmark::State &state)
{
    Zvuky z;
    z.InicializaceZvuku();
    std::vector<double> casy;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        z.bufferTest = z.NacistZvuk(g_klik);
        const auto t1 = std::chrono::steady_clock::now();
        if (!z.bufferTest) {
            state.SkipWithError("the click did not load");
            return;
        }
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        casy.push_back(s * 1e6);
        QCoreApplication::processEvents();
    }
    state.counters["median_us"] = median(casy);
}
BENCHMARK(BM_NacistZvuk)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication a(argc, argv);
    if (!PulseSpojeni::pripojit()) {
        std::fprintf(stderr, "bench_zvuky: no sound device; start a server with tools/zvukovy-server.sh\n");
        return 1;
    }
    QTemporaryDir slozka;
    g_klik = slozka.filePath("klik.wav");
    QFile f(g_klik);
    if (!f.open(QIODevice::WriteOnly) || f.write(klikWave()) < 0)
        return 1;
    f.close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
