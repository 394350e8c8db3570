// The on-screen keyboard and the limit indicators during a practice: what one
// keystroke costs them (the key pictures down and up, the hint for the next
// character, the repaint), what a tick of the indicators costs when nothing
// has changed, and the CPU a practice at five keystrokes a second takes with
// the indicators' timer running.

#include "app/context.h"
#include "app/promenne.h"
#include "platform/casovac.h"
#include "keyboard/limity.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "platform/qt_platform.h"
#include "platform/scripted_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

const QString kRadek
    = QString::fromUtf8("Žluťoučký kůň úpěl ďábelské ódy, Karel pak napsal 100 dopisů a Ťapka čekala. ");

struct Praxe {
    ScopedAppContext ctx;
    QWidget okno;
    PanelKlavesnice *panel;
    PanelLimitu *limity;
    QLineEdit *pole;
    int napsano = 0;
    // The practice's state the indicators read, as the main window hands it to them.
    ModPromenne s;

    explicit Praxe(bool skutecneHodiny)
    {
        Casovac::setManual(!skutecneHodiny);
        if (skutecneHodiny)
            ctx->platform = std::make_unique<QtPlatform>();
        else
            ctx->platform = std::make_unique<ScriptedPlatform>();
        s.TestParameters.limitRychlosti = 160;
        s.TestParameters.limitChyb = 3;
        pole = new QLineEdit(&okno);
        pole->setGeometry(0, 0, 200, 24);
        panel = new PanelKlavesnice(&okno);
        limity = new PanelLimitu;
        limity->vstup = [this] {
            VstupLimitu v;
            v.cas = app().platform->casHodin();
            v.startHodin = s.TestParameters.startHodin;
            v.delka = s.zaznamVyuky.size();
            v.chyby = s.pocetChyb;
            v.limitRychlosti = s.TestParameters.limitRychlosti;
            v.limitChyb = s.TestParameters.limitChyb;
            v.viditelne = true;
            return v;
        };
        panel->umistitBocni(limity, nullptr);
        panel->setGeometry(0, 30, 1400, 420);
        panel->sledovat(pole);
        okno.resize(1400, 460);
        okno.show();
        pole->setFocus();
        panel->Klavesnice(kRadek, 0);
        QCoreApplication::processEvents();
        s.TestParameters.startHodin = qRound(app().platform->Timer()) - 1;
        limity->spustit();
    }

    // One keystroke as the practice box sees it: key down, the character
    // judged, the next hint, key up, and the repaint.
    void uhoz()
    {
        const QChar c = kRadek.at(napsano);
        const int klavesa = c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(c.toUpper().unicode());
        const Qt::KeyboardModifiers m = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent dolu(QEvent::KeyPress, klavesa, m, QString(c));
        QApplication::sendEvent(pole, &dolu);
        pole->clear();
        s.zaznamVyuky += c;
        if (s.zaznamVyuky.size() % 40 == 0)
            ++s.pocetChyb;
        napsano = (napsano + 1) % kRadek.size();
        panel->skrytZvyrazneni();
        panel->Klavesnice(kRadek, napsano);
        QKeyEvent nahoru(QEvent::KeyRelease, klavesa, m, QString(c));
        QApplication::sendEvent(pole, &nahoru);
        QCoreApplication::processEvents();
    }
};

void BM_UhozKlavesnice(benchmark::State &state)
{
    Praxe p(false);
    for (auto _ : state)
        p.uhoz();
}

// The hint alone, without the events and the repaint.
void BM_Napoveda(benchmark::State &state)
{
    Praxe p(false);
    int i = 0;
    for (auto _ : state) {
        p.panel->skrytZvyrazneni();
        benchmark::DoNotOptimize(p.panel->Klavesnice(kRadek, i));
        i = (i + 1) % kRadek.size();
    }
}

void BM_TikBezZmeny(benchmark::State &state)
{
    Praxe p(false);
    ModPromenne &s = p.s;
    s.zaznamVyuky = kRadek;
    s.pocetChyb = 2;
    auto *platform = static_cast<ScriptedPlatform *>(app().platform.get());
    platform->setTimer(s.TestParameters.startHodin + 30.0);
    p.limity->tik();
    QCoreApplication::processEvents();
    // The panel keeps its timer to itself: it is found by its name.
    Casovac *tmrLimit = p.limity->findChild<Casovac *>(QStringLiteral("tmrLimit"));
    for (auto _ : state)
        tmrLimit->tick();
}

void BM_KrokLimitu(benchmark::State &state)
{
    VstupLimitu v;
    v.cas = 130.4;
    v.startHodin = 100;
    v.delka = 77;
    v.chyby = 2;
    v.limitRychlosti = 160;
    v.limitChyb = 3;
    v.viditelne = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(krokLimitu(v));
}

// A keystroke every 200 ms with the real timer of the indicators; the process
// CPU time per iteration over its 200 ms gives the share of one core.
void BM_PraxeVTempu(benchmark::State &state)
{
    Praxe p(true);
    for (auto _ : state) {
        p.uhoz();
        QEventLoop smycka;
        QTimer::singleShot(200, Qt::PreciseTimer, &smycka, &QEventLoop::quit);
        smycka.exec();
    }
    Casovac::setManual(true);
}

} // namespace

BENCHMARK(BM_UhozKlavesnice)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Napoveda)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TikBezZmeny)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_KrokLimitu)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PraxeVTempu)
    ->Iterations(25)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication a(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
