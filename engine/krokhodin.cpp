#include "krokhodin.h"

#include "engine/hodiny.h"

#include <algorithm>

namespace {

double delkaTestu(const ModPromenne &s)
{
    return s.TestParameters.dobaTestu * 60.0;
}

void vzorek(ModPromenne &s, double ted)
{
    s.pocetVzorku += 1;
    const int k = s.pocetVzorku;
    s.popisyRychlosti.resize(k);
    s.uhozyVIntervalu.resize(k);
    s.popisyPresnosti.resize(k);
    s.chybyVIntervalu.resize(k);
    const QString popis = QString::number(5 * k) + QStringLiteral(" sec");
    s.popisyRychlosti[k - 1] = popis;
    s.popisyPresnosti[k - 1] = popis;
    const bool vyuka = s.vyuka();
    const int len = static_cast<int>(qMin<qsizetype>(vyuka ? s.zaznamVyuky.size() : s.napsanyText.size(), 32767));
    int uhozy = k == 1 ? len : len - s.delkaPriVzorku;
    if (vyuka)
        s.chybyVIntervalu[k - 1] = k == 1 ? s.pocetChyb : s.pocetChyb - s.chybPriVzorku;
    // More deleted than typed in the interval counts as nothing typed.
    s.uhozyVIntervalu[k - 1] = std::max(uhozy, 0);
    s.posledniVzorek = ted;
    s.delkaPriVzorku = static_cast<qint16>(len);
    if (vyuka)
        s.chybPriVzorku = static_cast<qint16>(s.pocetChyb);
}

} // namespace

double pristiKrokHodin(const ModPromenne &s)
{
    return std::min({s.posledniTikHodin + 1.0, s.posledniVzorek + 5.0, s.TestParameters.startHodin + delkaTestu(s)});
}

KrokHodin krokHodin(ModPromenne &s, double ted)
{
    KrokHodin k;
    const double delka = delkaTestu(s);
    const double e = ted - s.TestParameters.startHodin;
    k.zpozdeni = std::max(0.0, ted - pristiKrokHodin(s));

    // A test of D minutes lasts D minutes: it ends when D * 60 seconds have
    // passed, not at the next update after that, and records D * 60 seconds.
    if (e >= delka) {
        k.aktualizace = true;
        k.konec = true;
        k.podil = 1.0;
        s.uplynulo = static_cast<qint16>(delka);
        k.uplynulo = s.uplynulo;
        s.posledniTikHodin = ted;
        s.TestParameters.ukonceni = s.TestParameters.zahajeni + static_cast<qint32>(delka);
        return k;
    }

    if (ted - s.posledniTikHodin > 1.0) {
        k.aktualizace = true;
        s.uplynulo = static_cast<qint16>(celeSekundy(e));
        k.uplynulo = s.uplynulo;
        k.podil = e / delka;
        // The end sound starts once somewhere in the six seconds before the
        // end: a window wider than the one second between updates, so a late
        // update cannot skip it.
        if (!s.konecZaznel && e > delka - 6.0) {
            s.konecZaznel = true;
            k.zvukKonce = true;
        }
        s.posledniTikHodin = ted;
    }

    if (ted - s.posledniVzorek > 5.0) {
        vzorek(s, ted);
        k.vzorek = true;
    }
    k.pristi = pristiKrokHodin(s);
    return k;
}
