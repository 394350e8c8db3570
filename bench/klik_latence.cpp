// How long after PrehratOdZacatku the click is actually heard: the delay from
// the call to the first non-silent sample that the sound server's monitor
// (recorded with parec) delivers. Median over the trials.
//
//   klik_latence [--pokusy N] [--qsoundeffect]
//
// --qsoundeffect measures Qt's QSoundEffect (stop + play) the same way, for
// comparison. Needs a sound server (tools/zvukovy-server.sh).

#include "sound/wave.h"
#include "sound/pulsevystup.h"
#include "sound/zvuky.h"
#include "bench/latence.h"
#include "bench/nahravka.h"
#include "bench/wave_zapis.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
QByteArray klikWave()
{
    const int rate = 44100, n = rate * 60 / 1000;
    QByteArray pcm(n * 2, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        qToLittleEndian<qint16>(qint16(16000 * std::sin(2 * M_PI * 1000 * i / rate)), pcm.data() + 2 * i);
    return zapsatWave(pcm, rate);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    int pokusy = 30;
    bool qsoundeffect = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pokusy") && i + 1 < argc)
            pokusy = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--qsoundeffect"))
            qsoundeffect = true;
    }
    if (!PulseSpojeni::pripojit()) {
        std::fprintf(stderr, "klik_latence: no sound device; start a server with tools/zvukovy-server.sh\n");
        return 1;
    }
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath("klik.wav");
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly) || f.write(klikWave()) < 0)
        return 1;
    f.close();

    Zvuky z;
    QSoundEffect efekt;
    std::function<void()> hraj;
    if (qsoundeffect) {
        efekt.setSource(QUrl::fromLocalFile(cesta));
        for (int i = 0; i < 300 && efekt.status() != QSoundEffect::Ready; ++i)
            cekej(10);
        hraj = [&efekt] {
            efekt.stop();
            efekt.play();
        };
    } else {
        z.InicializaceZvuku();
        z.bufferKlik = z.NacistZvuk(cesta);
        if (!z.bufferKlik)
            return 1;
        hraj = [&z] { z.PrehratOdZacatku(z.bufferKlik); };
    }

    Nahravka n;
    if (!n.start())
        return 1;
    // The recording is live once samples flow; the first clicks also warm up the server.
    for (int i = 0; i < 500 && n.pocet() == 0; ++i)
        cekej(10);
    for (int i = 0; i < 5; ++i) {
        hraj();
        cekej(200);
    }

    std::vector<double> zpozdeni;
    int ztracene = 0;
    for (int i = 0; i < pokusy; ++i) {
        cekej(150); // silence before each click
        const size_t od = n.pocet();
        const auto t0 = Hodiny::now();
        hraj();
        cekej(250);
        const auto t = n.prvniZvuk(od);
        if (!t) {
            ++ztracene;
            continue;
        }
        zpozdeni.push_back(std::chrono::duration<double, std::milli>(*t - t0).count());
    }
    n.konec = true;
    std::printf("%s: %d trials, %d not heard\n", qsoundeffect ? "QSoundEffect" : "PrehratOdZacatku", pokusy, ztracene);
    if (!zpozdeni.empty())
        std::printf("delay to the first non-silent sample: median %.1f ms, min %.1f ms, p90 %.1f ms, max %.1f ms\n",
                    percentil(zpozdeni, 0.5), percentil(zpozdeni, 0), percentil(zpozdeni, 0.9),
                    percentil(zpozdeni, 1.0));
    std::fflush(stdout);
    // parec blocks in its read; leave without waiting for the reader thread.
    _exit(ztracene == 0 ? 0 : 2);
}
