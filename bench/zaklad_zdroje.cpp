// What the main window costs the machine: the time of its load (without the
// splash's minimum), the peak memory after it, the CPU it takes while idle
// with no test prepared and while a test runs, and how late the test clock's
// updates come after their due moments. Prints medians over repeated runs; it
// never fails on a figure.
//
//   zaklad_zdroje [seconds-of-each-CPU-measurement (default 30)]

#include "engine/panely.h"
#include "ovladace.h"
#include "stav.h"
#include "platform/store.h"
#include "app/context.h"
#include "bench/latence.h"
#include "shell/nacteni.h"
#include "platform/fso.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    const QString programFolder = QCoreApplication::applicationDirPath();

    // The load, on a first run (an empty store) and on a later one.
    std::vector<double> first, later;
    for (int i = 0; i < 7; ++i) {
        QTemporaryDir config;
        for (int run = 0; run < 2; ++run) {
            ScopedAppContext ctx;
            ctx->platform = std::make_unique<SamoPlatforma>();
            ctx->fso = std::make_unique<Fso>(programFolder);
            ctx->store = std::make_unique<SettingsStore>(config.path());
            QElapsedTimer t;
            t.start();
            frmZaklad w{stavBehu()};
            nacistHlavniOkno(w);
            (run == 0 ? first : later).push_back(t.nsecsElapsed() / 1e6);
        }
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("main window load, first run: median %.1f ms\n", median(first));
    std::printf("main window load, later run: median %.1f ms\n", median(later));
    std::printf("peak memory after the loads: %.1f MiB\n", u.ru_maxrss / 1024.0);

    // CPU while idle and during a test, the window shown.
    QTemporaryDir config;
    ScopedAppContext ctx;
    ctx->platform = std::make_unique<SamoPlatforma>();
    ctx->fso = std::make_unique<Fso>(programFolder);
    ctx->store = std::make_unique<SettingsStore>(config.path());
    frmZaklad w{stavBehu()};
    nacistHlavniOkno(w);
    w.showMaximized();
    cekej(1000);
    double c0 = cpuSeconds();
    cekej(seconds * 1000);
    const double idle = (cpuSeconds() - c0) / seconds * 100.0;
    std::printf("CPU while idle, no test prepared (%d s): %.2f %% of one core\n", seconds, idle);

    stavBehu().moznosti.Options.Zastav = 0; // no end for inactivity while we watch
    w.priprava().TestParameters.dobaTestu = 30;
    w.priprava().TestParameters.ztrataZaChybu = 20;
    if (!w.spustitCviceni(QStringLiteral("005 Kamenný most"), nullptr)) {
        std::printf("the exercise could not be read\n");
        return 1;
    }
    // How late each clock tick comes after the moment something was due.
    std::vector<double> zpozdeni;
    w.poKrokuHodin = [&zpozdeni](const KrokHodin &k) {
        if (k.aktualizace)
            zpozdeni.push_back(k.zpozdeni * 1000.0);
    };
    QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("K"));
    QApplication::sendEvent(ovladac<TypingBox>(&w, QStringLiteral("txtVysledek")), &k);
    cekej(500);
    c0 = cpuSeconds();
    cekej(seconds * 1000);
    const double running = (cpuSeconds() - c0) / seconds * 100.0;
    std::printf("CPU while a test runs, no typing (%d s): %.2f %% of one core\n", seconds, running);
    std::sort(zpozdeni.begin(), zpozdeni.end());
    if (!zpozdeni.empty())
        std::printf("clock updates after their due moment (%zu updates): median %.2f ms, worst %.2f ms\n",
                    zpozdeni.size(), median(zpozdeni), zpozdeni.back());
    getrusage(RUSAGE_SELF, &u);
    std::printf("peak memory at the end: %.1f MiB\n", u.ru_maxrss / 1024.0);
    return 0;
}
