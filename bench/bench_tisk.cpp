// The printed result of a 30-minute test (9,000 typed characters, about 2 %
// of them wrong, a line break every 71): the PDF made in memory, and the
// whole of "Uložit jako PDF..." (the name asked, the PDF made and written
// atomically beside a temporary file, flushed to disk).
// Run with QT_QPA_PLATFORM=offscreen and
//   --benchmark_repetitions=9 --benchmark_report_aggregates_only=true.

#include "evaluation/hotovytest.h"
#include "evaluation/tisk.h"
#include "platform/scripted_platform.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Repeated to fill the typed text of the 30-minute test.
const QString kVeta = QString::fromUtf8(
    "Karlův most patří k nejznámějším stavbám v Praze. Každý den po něm projdou tisíce lidí, kteří se "
    "zastavují u soch a fotografují Hradčany nad řekou. ");

// Half the 60-minute evaluation test: 9,000 characters, the same seed, break rule and error rate,
// with no samples.
HotovyTest pripravitTricetMinut()
{
    HotovyTest t;
    ModPromenne &s = t.stav;
    s.rezim = Rezim::Cviceni;
    s.nazevTestu = QStringLiteral("010 Kronika městečka");
    s.pocetChyb = 180;
    std::mt19937 nahoda(7);
    QString napsany;
    while (napsany.size() < 9000)
        napsany += kVeta;
    napsany.truncate(9000);
    // The first line keeps 70 characters and later ones 69, since each CR LF lengthens the string
    // by one; the truncate below cuts it back to 9,000.
    for (int i = 70; i < napsany.size(); i += 71)
        napsany.replace(i, 1, QStringLiteral("\r\n"));
    napsany.truncate(9000);
    QString cerveny = napsany, sedy = napsany;
    for (int i = 0; i < sedy.size(); ++i) {
        if (sedy[i] == QLatin1Char('\r') || sedy[i] == QLatin1Char('\n') || nahoda() % 50 != 0)
            continue;
        cerveny[i] = nahoda() % 3 == 0 ? QLatin1Char(' ') : QLatin1Char('x');
        sedy[i] = QLatin1Char('_');
    }
    TVysledky &v = t.vysledky;
    v.hrubeUhozy = 9500;
    v.chybyTestu = 180;
    v.cisteUhozy = 7700;
    // 7,700 clean keystrokes over 30 minutes are 256.67 a minute, stored as 256.
    v.cisteUhozyMin = 256;
    v.procentoChyb = 18947;
    v.dobaTestuText = QStringLiteral("30 : 00");
    v.datumTestu = QStringLiteral("13.12.2026   11:00:00");
    v.textCerveny = cerveny;
    v.textProtokolu = sedy;
    return t;
}

void BM_PdfTricetiMinut(benchmark::State &state)
{
    // The document is made once, so each round times only the PDF's creation.
    const DokumentVysledku d = dokumentTestu(pripravitTricetMinut(), QStringLiteral("Karel"));
    qsizetype bajtu = 0;
    for (auto _ : state) {
        const QByteArray pdf = pdfVysledku(d);
        bajtu = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bajtu"] = static_cast<double>(bajtu);
    // A size of zero after the loop means no PDF came out, and the run is reported as an error.
    if (bajtu == 0)
        state.SkipWithError("no PDF was made");
}

void BM_UlozitPdf(benchmark::State &state)
{
    const DokumentVysledku d = dokumentTestu(pripravitTricetMinut(), QStringLiteral("Karel"));
    QTemporaryDir slozka;
    ScriptedPlatform p;
    const QString cil = slozka.filePath(QStringLiteral("vysledek.pdf"));
    for (auto _ : state) {
        // The queued path is what the save dialog returns, so no real dialog opens.
        p.saveAnswers.enqueue(cil);
        p.answers.enqueue(MsgAnswer::Yes); // the file of the last round is replaced
        if (!ulozitVysledekPdf(d, p))
            state.SkipWithError("the PDF was not saved");
        // Clears any answer the round did not use, so the queue cannot grow from round to round.
        p.answers.clear();
    }
    // The size of the file the last round wrote.
    state.counters["bajtu"] = static_cast<double>(QFile(cil).size());
}

} // namespace

BENCHMARK(BM_PdfTricetiMinut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UlozitPdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    // Set before the benchmarks run, so formatting that follows the default locale is Czech.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
