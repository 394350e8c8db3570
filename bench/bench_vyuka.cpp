// Line-by-line practice: the work one practice keystroke costs the window
// thread (the key event through the practice input, the judging, the
// per-character tally, the rows, the cursor box and the click call), the
// judging alone, and keystrokes at sixty a second with the window's timers
// running, where every character must arrive judged and in order.
// Run with QT_QPA_PLATFORM=offscreen.

#include "app/context.h"
#include "stav.h"
#include "platform/casovac.h"
#include "engine/panely.h"
#include "engine/vyuka.h"
#include "platform/fso.h"
#include "platform/scripted_platform.h"
#include "sources/radky.h"
#include "ovladace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A practice text of 400 lines of home-row words, long enough that no run
// reaches its end.
QString praxe()
{
    const QString radek = QString::fromUtf8("fjfj dkdk slsl aůaů fjdk slaů jfkd lsůa kůň jak dál ");
    QString t;
    for (int i = 0; i < 400; ++i)
        t += radek + QStringLiteral("\r\n");
    return t;
}

// The characters a learner types for the lines: each line's end as a space,
// and one wrong character in every 25 (never three in a row, so nothing blocks).
QString napsane(const QStringList &radky)
{
    QString t;
    for (const QString &r : radky)
        t += QString(r).replace(QLatin1Char('\r'), QLatin1Char(' '));
    for (qsizetype i = 12; i < t.size(); i += 25)
        if (t[i] != QLatin1Char(' '))
            t[i] = QLatin1Char('q');
    return t;
}

struct Okno {
    QTemporaryDir dir;
    ScopedAppContext ctx;
    std::unique_ptr<frmZaklad> w;
    // The practice input, looked up once by its name: the keystrokes go to it.
    TypingBox *pole = nullptr;
    QStringList radky = radkyPisemnosti(praxe());
    QString text = napsane(radky);
    ScriptedPlatform *hodiny = nullptr;
    int kliky = 0;

    explicit Okno(bool manual = true)
    {
        Casovac::setManual(manual);
        auto p = std::make_unique<ScriptedPlatform>();
        hodiny = p.get();
        ctx->platform = std::move(p);
        ctx->fso = std::make_unique<Fso>(dir.path());
        stavBehu().moznosti.Options.Pismo = 1;
        stavBehu().moznosti.Options.Zastav = 0;
        stavBehu().moznosti.Options.ZobrazKlavesnici = true;
        stavBehu().moznosti.Options.LimityVisible = true;
        stavBehu().moznosti.Options.SeznamChyb = true;
        w = std::make_unique<frmZaklad>(stavBehu());
        pole = ovladac<TypingBox>(w.get(), QStringLiteral("txtVVysledek"));
        w->zvukKlik = [this] { ++kliky; };
        w->otevritVysledek = [] {};
        w->resize(1400, 900);
        w->show();
        zacit();
    }

    void zacit()
    {
        w->Vymazat();
        w->priprava().TestParameters.dobaTestu = 60;
        w->zahajitVyuku(QStringLiteral("bench"), radky);
    }

    void key(QChar c)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pole, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pole, &release);
    }
};

// Arg 1: the window's pending events (layout, painting) run between two
// keystrokes, as they do when a learner types; arg 0: back to back.
void BM_UhozVyuky(benchmark::State &state)
{
    Okno o;
    qsizetype pos = 0;
    const bool udalosti = state.range(0) != 0;
    for (auto _ : state) {
        if (udalosti) {
            state.PauseTiming();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        o.hodiny->advance(0.15);
        o.key(o.text[pos++]);
        if (pos >= 3000) {
            state.PauseTiming();
            o.zacit();
            pos = 0;
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}

// The judging step alone, on the same text.
void BM_PosouditZnak(benchmark::State &state)
{
    const QStringList radky = radkyPisemnosti(praxe());
    const QString text = napsane(radky);
    ModPromenne s;
    s.radkyTextu = radky;
    RadekVyuky r = radekTextu(radky, 0);
    qsizetype pos = 0;
    double ted = 1000;
    for (auto _ : state) {
        ted += 0.15;
        benchmark::DoNotOptimize(posouditZnak(s, r, text[pos++], ted));
        if (pos >= 3000) {
            state.PauseTiming();
            s = ModPromenne();
            s.radkyTextu = radky;
            r = radekTextu(radky, 0);
            pos = 0;
            state.ResumeTiming();
        }
    }
}

// Sixty keystrokes a second for ten seconds, the window's timers live: the
// time of each keystroke, and whether the record holds every character in
// order ("v_poradi" 1) and every keystroke clicked.
void BM_SedesatZaSekundu(benchmark::State &state)
{
    Okno o(false);
    QElapsedTimer hodiny;
    qsizetype pos = 0;
    hodiny.start();
    qint64 dalsi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dalsi += 1000000000LL / 60;
        while (hodiny.nsecsElapsed() < dalsi)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        o.hodiny->advance(1.0 / 60);
        state.ResumeTiming();
        o.key(o.text[pos++]);
    }
    QCoreApplication::processEvents();
    // The record has a CR LF after each line; the typed text has no wrong
    // spaces, so taking the line breaks out gives the typed characters.
    QString zaznam = o.w->prubeh().stav().zaznamVyuky;
    zaznam.remove(QStringLiteral("\r\n"));
    const bool vPoradi = zaznam == o.text.left(pos) && o.kliky == pos;
    state.counters["v_poradi"] = vPoradi ? 1 : 0;
    state.counters["uhozu"] = double(pos);
}

} // namespace

BENCHMARK(BM_UhozVyuky)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PosouditZnak)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SedesatZaSekundu)
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond)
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
