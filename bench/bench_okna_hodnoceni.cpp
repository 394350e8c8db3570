// The windows of the evaluation on large inputs:
// - the detailed evaluation of a 60-minute test (720 samples, 18,000 typed
//   characters): opened and painted whole; its speed chart made and painted
//   when its tab is first shown; one frame of the protocol page while it
//   scrolls;
// - the history browser on a history of 1,000 tests: loaded and painted; one
//   test deleted (question answered, file checked and replaced).
// Run with QT_QPA_PLATFORM=offscreen and
//   --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.

#include "app/context.h"
#include "evaluation/frmuzivatel.h"
#include "evaluation/frmvyhodnoceni.h"
#include "evaluation/historie.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/scripted_platform.h"
#include "platform/store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// The one sentence that both the 60-minute test and the history are made by repeating, so their
// length grows and their words do not.
const QString kVeta = QString::fromUtf8(
    "Karlův most patří k nejznámějším stavbám v Praze. Každý den po něm projdou tisíce lidí, kteří se "
    "zastavují u soch a fotografují Hradčany nad řekou. ");

// A 60-minute free-copying test: 18,000 characters with line breaks, about
// 2 % of them wrong (wrong letters, wrong spaces, a few stray Enters).
HotovyTest pripravitSedesatMinut(int vzorku = 720)
{
    // Built once outside the timed loops; the benchmarks that take a sample count pass
    // state.range(0) as `vzorku`.
    HotovyTest t;
    ModPromenne &s = t.stav;
    s.rezim = Rezim::Cviceni;
    s.nazevTestu = QStringLiteral("010 Kronika městečka");
    s.pocetVzorku = static_cast<qint16>(vzorku);
    // A fixed seed puts the same errors and the same keystroke counts in every run, so repetitions
    // compare like with like.
    std::mt19937 nahoda(7);
    // Sample k is labelled with its end time in 5-second steps: with 720 samples the last label is
    // "3600 sec", the full hour; each sample gets 20 to 29 keystrokes.
    for (int k = 1; k <= vzorku; ++k) {
        const QString popis = QString::number(5 * k) + QStringLiteral(" sec");
        s.popisyRychlosti.append(popis);
        s.popisyPresnosti.append(popis);
        s.uhozyVIntervalu.append(20 + int(nahoda() % 10));
    }
    // Forty entries: k 0 to 25 give the plain letters a to z, k 26 to 39 give a to n followed by a
    // caron; their counts cycle 1 to 5.
    for (int k = 0; k < 40; ++k) {
        s.chybneZnaky.append(QString(QChar(0x61 + k % 26)) + (k >= 26 ? QStringLiteral("ˇ") : QString()));
        s.pocetChybnych.append(static_cast<qint16>(1 + k % 5));
    }
    s.pocetChyb = 360;

    QString napsany;
    while (napsany.size() < 18000)
        napsany += kVeta;
    napsany.truncate(18000);
    // Each 71st position becomes CR LF, and every replacement lengthens the string by one, so the
    // first line holds 70 characters and each later one 69.
    for (int i = 70; i < napsany.size(); i += 71)
        napsany.replace(i, 1, QStringLiteral("\r\n"));
    // The breaks pushed the length past 18,000, so it is cut back to exactly that.
    napsany.truncate(18000);
    QString cerveny = napsany, sedy = napsany;
    // Line breaks are never marked wrong, and because of the short-circuit the generator is drawn
    // only for other characters; about one in 50 of them is picked, a third of those becoming a
    // wrong space and the rest an 'x' in the red text, with '_' at the same place in the protocol
    // text.
    for (int i = 0; i < sedy.size(); ++i) {
        if (sedy[i] == QLatin1Char('\r') || sedy[i] == QLatin1Char('\n') || nahoda() % 50 != 0)
            continue;
        if (nahoda() % 3 == 0)
            cerveny[i] = QLatin1Char(' ');
        else
            cerveny[i] = QLatin1Char('x');
        sedy[i] = QLatin1Char('_');
    }
    TVysledky &v = t.vysledky;
    v.hrubeUhozy = 19000;
    v.chybyTestu = 360;
    v.cisteUhozy = 12000;
    // 12,000 clean keystrokes over 60 minutes give the 200 a minute stored here.
    v.cisteUhozyMin = 200;
    v.procentoChyb = 18947;
    v.dobaTestuText = QStringLiteral("60 : 00");
    v.datumTestu = QStringLiteral("13.12.2026   11:00:00");
    v.textCerveny = cerveny;
    v.textProtokolu = sedy;
    return t;
}

// The two temporary folders are declared before the context, so they exist before the context
// takes paths into them and are removed only after it is gone.
struct Kontext {
    QTemporaryDir program;
    QTemporaryDir nastaveni;
    ScopedAppContext ctx;
    ScriptedPlatform *p = nullptr;

    Kontext()
    {
        auto platforma = std::make_unique<ScriptedPlatform>();
        // The raw pointer is kept before ownership moves into the context; it stays valid while
        // `ctx` lives.
        p = platforma.get();
        ctx->platform = std::move(platforma);
        ctx->fso = std::make_unique<Fso>(program.path());
        ctx->store = std::make_unique<SettingsStore>(nastaveni.path());
        // The history benchmarks write their Karel.ide into this folder.
        QDir(program.path()).mkpath(QStringLiteral("uzivatele"));
    }
};

// Construction, showing and the full grab are timed; the hide is not, but the dialog's destruction
// at the end of each round is.
void BM_VyhodnoceniOtevrit(benchmark::State &state)
{
    Kontext k;
    const HotovyTest test = pripravitSedesatMinut(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        frmVyhodnoceni dlg(test);
        dlg.show();
        const QImage obraz = dlg.grab().toImage();
        benchmark::DoNotOptimize(obraz.constBits());
        state.PauseTiming();
        dlg.hide();
        state.ResumeTiming();
    }
}

// The first showing of the speed chart's page, which makes the chart.
void BM_GrafPrvniZobrazeni(benchmark::State &state)
{
    Kontext k;
    const HotovyTest test = pripravitSedesatMinut(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // Making and showing the dialog are paused, so only the tab switch and its painting are
        // timed; the reset, also paused, makes each round's showing a first one again.
        auto dlg = std::make_unique<frmVyhodnoceni>(test);
        dlg->show();
        // The windows keep their controls to themselves: they are found by name.
        QTabWidget *zalozky = dlg->findChild<QTabWidget *>(QStringLiteral("TabStrip1"));
        state.ResumeTiming();
        zalozky->setCurrentIndex(1);
        const QImage obraz = dlg->grab().toImage();
        benchmark::DoNotOptimize(obraz.constBits());
        state.PauseTiming();
        dlg.reset();
        state.ResumeTiming();
    }
}

void BM_ProtokolPosun(benchmark::State &state)
{
    Kontext k;
    const HotovyTest test = pripravitSedesatMinut();
    frmVyhodnoceni dlg(test);
    dlg.show();
    QScrollBar *bar = dlg.findChild<QScrollBar *>(QStringLiteral("vscVertikalni"));
    QWidget *strana = dlg.findChild<QWidget *>(QStringLiteral("picProtokol"));
    const int krok = 15; // one line
    int hodnota = 0;
    // Made once at the page's size, so every frame paints into the same pixmap.
    QPixmap snimek(strana->size());
    for (auto _ : state) {
        // Steps one line down and wraps to the top: with a maximum of 3000, 2985 + 15 gives 0.
        // std::max keeps a zero maximum, when the page needs no scrolling, from dividing by zero.
        hodnota = (hodnota + krok) % std::max(1, bar->maximum());
        bar->setValue(hodnota);
        strana->render(&snimek);
    }
    state.counters["radku"] = static_cast<double>(bar->maximum()) / krok;
}

// Seed 11 makes the history the same in every run; each record marks up to six random positions of
// its 300 characters with '_' (a position may be drawn twice).
QByteArray historie(int pocet)
{
    QByteArray data;
    std::mt19937 nahoda(11);
    QString text;
    while (text.size() < 300)
        text += kVeta;
    text.truncate(300);
    for (int i = 1; i <= pocet; ++i) {
        QString oznaceny = text;
        for (int j = 0; j < 6; ++j)
            oznaceny[int(nahoda() % 300)] = QLatin1Char('_');
        TZaznamTestu z;
        // Day and month cycle with i, and the minutes are zero-padded: i = 5 gives "10:05:00".
        z.hlavicka = hlavickaZaznamu(QStringLiteral("001 Jaro %1").arg(i),
                                     QStringLiteral("%1.%2.2026").arg(1 + i % 28).arg(1 + i % 12),
                                     QStringLiteral("10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')));
        z.udaje = udajeZaznamu({"320", "6", "1 : 00", "200", QString::number(150 + i % 100), "1,875"});
        z.napsanyText = text;
        z.oznacenyText = oznaceny;
        // Records are concatenated one after another in CP1250 into a single byte array.
        data += encodeCp1250(textZaznamu(z));
    }
    return data;
}

void zapsat(const QString &soubor, const QByteArray &data)
{
    QFile f(soubor);
    // Truncate makes every write a full replacement, which the delete benchmark needs to restore
    // all records before each round.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}

void BM_ProhlizecSeznam(benchmark::State &state)
{
    Kontext k;
    const QString soubor = k.program.path() + QStringLiteral("/uzivatele/Karel.ide");
    const QByteArray data = historie(static_cast<int>(state.range(0)));
    zapsat(soubor, data);
    for (auto _ : state) {
        frmUzivatel dlg({soubor, false}, *k.p);
        dlg.show();
        dlg.Form_Load();
        const QImage obraz = dlg.grab().toImage();
        benchmark::DoNotOptimize(obraz.constBits());
        // A short list means the file was not read whole, and the run is reported as an error
        // rather than as a fast time.
        if (dlg.findChild<QTreeWidget *>(QStringLiteral("ListView1"))->topLevelItemCount() != state.range(0))
            state.SkipWithError("list incomplete");
    }
    state.counters["bajtu"] = static_cast<double>(data.size());
}

void BM_ProhlizecSmazatJeden(benchmark::State &state)
{
    Kontext k;
    const QString soubor = k.program.path() + QStringLiteral("/uzivatele/Karel.ide");
    const QByteArray data = historie(static_cast<int>(state.range(0)));
    zapsat(soubor, data);
    frmUzivatel dlg({soubor, false}, *k.p);
    dlg.show();
    dlg.Form_Load();
    QTreeWidget *seznam = dlg.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    for (auto _ : state) {
        // All setup is paused: the file is restored, reloaded, the middle row (500 of 1,000)
        // selected and a Yes queued for the confirmation, so only the delete itself is timed.
        state.PauseTiming();
        zapsat(soubor, data);
        dlg.Form_Load();
        seznam->setCurrentItem(seznam->topLevelItem(static_cast<int>(state.range(0) / 2)));
        k.p->answers.enqueue(MsgAnswer::Yes);
        state.ResumeTiming();
        dlg.cmdVymazat_Click();
    }
    // Each round starts from the full list, so the last round must leave exactly one row fewer.
    if (seznam->topLevelItemCount() != state.range(0) - 1)
        state.SkipWithError("nothing deleted");
}

} // namespace

// The samples: 720 for the whole test; 1 has no chart tabs, for comparison.
BENCHMARK(BM_VyhodnoceniOtevrit)->Arg(720)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GrafPrvniZobrazeni)->Arg(720)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProtokolPosun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProhlizecSeznam)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProhlizecSmazatJeden)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    // Set before any window is made, so formatting that follows the default locale is Czech in
    // every benchmark.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
