#include "hotovytest.h"

#include "evaluation/normy.h"

namespace {

TZaznamTestu zaznam(const HotovyTest &t, const QString &datum, const QString &cas, const QString &napsany,
                    const QString &oznaceny)
{
    TZaznamTestu z;
    z.hlavicka = hlavickaZaznamu(t.stav.nazevTestu, datum, cas);
    z.udaje = udajeZaznamu(t.udaje());
    z.napsanyText = napsany;
    z.oznacenyText = oznaceny;
    return z;
}

} // namespace

TZaznamTestu HotovyTest::zaznamHistorie(const QString &datum, const QString &cas) const
{
    return zaznam(*this, datum, cas, texty.napsany, texty.oznaceny);
}

TZaznamTestu HotovyTest::zaznamSouboru(const QString &datum, const QString &cas) const
{
    return zaznam(*this, datum, cas, vyuka() ? vysledky.txtVysledekCerveny : stav.napsanyText, vysledky.txtVysledek1);
}

QStringList HotovyTest::verdikty() const
{
    QStringList texty;
    if (stav.rezim != Rezim::Cviceni)
        return texty;
    const qint32 sekund = dobaTestuSekund(stav.TestParameters);
    // A mock exam is judged by its own norm alone, over the time it ran (one
    // ended early by F5 counts as the shorter copy it was).
    if (const std::optional<PopisNormy> zkouska = normaPodleKlice(stav.norma)) {
        texty.append(textVerdiktu(posouditNormou(*zkouska, vysledky.hrubeUhozy, vysledky.chybyTestu, sekund)));
        return texty;
    }
    for (const PopisNormy &norma : normyDelky(sekund))
        texty.append(textVerdiktu(posouditNormou(norma, vysledky.hrubeUhozy, vysledky.chybyTestu, sekund)));
    return texty;
}
