// The whole evaluation of a free-copying test (comparison, figures, marking)
// on Czech prose typed for 1, 10 and 30 minutes (about 300, 3,000 and 9,000
// characters) with 0 %, 2 % and 10 % of mixed errors, and on the inputs that
// make the comparison work hardest.

#include "evaluation/zadani.h"
#include "evaluation/vypocet.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

namespace {

const char16_t *const kProza[] = {
    u"Ráno se nad rybníkem zvedala mlha a z rákosí se ozýval křik divokých kachen.",
    u"Dědeček vzal rybářský prut, starou plátěnou tašku a vydal se pěšinou k vodě.",
    u"Cestou potkal souseda, který vezl na trakaři dříví z lesa a tvářil se ustaraně.",
    u"Prý se v noci přihnala bouřka a vítr polámal několik starých jabloní za humny.",
    u"Děti ze vsi už od rána sbíraly spadaná jablka do košíků a nosily je do sklepa.",
    u"Na návsi stála kašna, u které se scházely ženy a vyprávěly si, co je nového.",
    u"Učitelka přišla do třídy s velkou mapou a ukázala žákům, kudy teče Vltava.",
    u"Řeka protéká hlubokým údolím, kolem hradů, zámků i malých mlýnů na potocích.",
    u"Když se setmělo, rozsvítila se okna chalup a ze komínů stoupal šedivý kouř.",
    u"Kočka se stočila u kamen do klubíčka a spokojeně předla, zatímco venku pršelo.",
    u"Žáci psali úlohu pečlivě, protože věděli, že každá chyba se počítá dvakrát.",
    u"Čtvrtek byl tržní den, a tak se na náměstí objevily stánky se zeleninou a sýry.",
    u"Řezník nabízel uzeniny, pekař čerstvé housky a zahradník sazenice rajčat.",
    u"Ďábelsky rychlý písař dokázal opsat celou stránku, aniž by zvedl oči od papíru.",
    u"Ó, jak krásné je léto v horách, kde voní pryskyřice a zvoní zvonce na pastvinách!",
    u"Šimon s Ťapkou, věrným psem, prošli lesem až k chatě pod Sněžkou.",
};

// An exercise of about 2,400 characters, wrapped at 65 characters per line.
QString cviceni()
{
    QString slova;
    for (int kolo = 0; kolo < 2; ++kolo)
        for (const char16_t *veta : kProza)
            slova += QString::fromUtf16(veta) + QLatin1Char(' ');
    QString text, radek;
    for (const QString &slovo : slova.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!radek.isEmpty() && radek.size() + 1 + slovo.size() > 65) {
            text += radek + QStringLiteral("\r\n");
            radek.clear();
        }
        radek += (radek.isEmpty() ? QString() : QStringLiteral(" ")) + slovo;
    }
    return upravitKonec(text + radek);
}

const QString &cil()
{
    static const QString c = sestavitCil(cviceni());
    return c;
}

// The first `delka` characters of the target as a learner would type them,
// with errors at `promile` per thousand characters: wrong, missing and extra
// letters, swapped neighbours, a stray Enter and a dropped line break.
QString opis(const QString &z, int delka, int promile, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> tisic(0, 999), druh(0, 5), pismeno(0, 25);
    QString t;
    for (qsizetype i = 0; i < z.size() && t.size() < delka; ++i) {
        const QChar ch = z[i];
        if (tisic(rng) >= promile || ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            t += ch;
            continue;
        }
        const QChar jine = QChar(u'a' + pismeno(rng));
        switch (druh(rng)) {
        case 0:
            t += jine;
            break; // wrong letter
        case 1:
            break; // missing letter
        case 2:
            t += ch;
            t += jine;
            break; // extra letter
        case 3:    // swapped neighbours
            if (i + 1 < z.size() && z[i + 1] != QLatin1Char('\r')) {
                t += z[i + 1];
                t += ch;
                ++i;
            } else {
                t += ch;
            }
            break;
        case 4:
            t += ch;
            t += QStringLiteral("\r\n");
            break; // stray Enter
        case 5:    // line break dropped
            if (i + 2 < z.size() && z[i + 1] == QLatin1Char('\r')) {
                t += ch;
                i += 2;
            } else {
                t += jine;
            }
            break;
        }
    }
    return t.left(delka);
}

void vyhodnotit(benchmark::State &state, const QString &napsany, const QString &zadani = cil())
{
    qint64 udalosti = 0;
    for (auto _ : state) {
        ModPromenne stav;
        stav.rezim = Rezim::Cviceni;
        stav.zadaniCil = zadani;
        stav.napsanyText = napsany;
        stav.TestParameters.ukonceni = 600;
        stav.TestParameters.ztrataZaChybu = 20;
        TVysledky v;
        Vyhodnotit(stav, v, QString(), [&] { ++udalosti; });
        benchmark::DoNotOptimize(v.chybyTestu);
        state.counters["chyby"] = v.chybyTestu;
    }
    state.counters["znaku"] = double(napsany.size());
    state.counters["udalosti"] = benchmark::Counter(double(udalosti), benchmark::Counter::kAvgIterations);
}

void BM_VolnyOpis(benchmark::State &state)
{
    const int minut = int(state.range(0));
    const int promile = int(state.range(1));
    vyhodnotit(state, opis(cil(), 300 * minut, promile, 1234u + minut * 7u + promile));
}
BENCHMARK(BM_VolnyOpis)
    ->ArgNames({"minut", "promile"})
    ->ArgsProduct({{1, 10, 30}, {0, 20, 100}})
    ->Unit(benchmark::kMillisecond);

// Inputs that make the comparison work hardest, 9,000 characters each.
enum Nejhorsi { CiziZnaky, CastaPismena, KazdyCtvrtyChybi, SlovaPozpatku, JenMezery, Dril, DrilZaKoncem };

// A beginner's drill: one short group over and over, so that nearly every
// place in the target looks like every other.
const QString &dril()
{
    static const QString d
        = sestavitCil(upravitKonec(QStringLiteral("asdf jklů asdf jklů fdsa ůlkj\r\n").repeated(60)));
    return d;
}

QString nejhorsi(int druh)
{
    const int delka = 9000;
    QString t;
    switch (druh) {
    case CiziZnaky: // nothing of it is in the target
        while (t.size() < delka)
            t += QStringLiteral("#@$&");
        break;
    case CastaPismena: { // frequent letters of the target, never three in a row right
        std::mt19937 rng(7);
        const QString pismena = QStringLiteral("eaoinstrlv ");
        std::uniform_int_distribution<int> d(0, int(pismena.size()) - 1);
        while (t.size() < delka)
            t += pismena[d(rng)];
        break;
    }
    case KazdyCtvrtyChybi: // three right, one missing, all the way
        for (qsizetype i = 0; i < cil().size() && t.size() < delka; ++i)
            if (i % 4 != 3)
                t += cil()[i];
        break;
    case SlovaPozpatku: { // every word reversed
        const QStringList slova = cil().split(QLatin1Char(' '));
        for (const QString &s : slova) {
            QString r;
            for (qsizetype i = s.size() - 1; i >= 0; --i)
                r += s[i];
            t += r + QLatin1Char(' ');
            if (t.size() >= delka)
                break;
        }
        break;
    }
    case JenMezery:
        t = QString(delka, QLatin1Char(' '));
        break;
    case Dril: // the drill typed with 10 % errors
        t = opis(dril(), delka, 100, 99u);
        break;
    case DrilZaKoncem: // the drill typed right to the end of its target and 2,000 characters on
        return dril() + QStringLiteral("asdf jklů ").repeated(200);
    }
    return t.left(delka);
}

void BM_Nejhorsi(benchmark::State &state)
{
    const int druh = int(state.range(0));
    vyhodnotit(state, nejhorsi(druh), druh >= Dril ? dril() : cil());
}
BENCHMARK(BM_Nejhorsi)->ArgName("druh")->DenseRange(CiziZnaky, DrilZaKoncem)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
