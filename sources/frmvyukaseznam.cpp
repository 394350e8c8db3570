/*
 * A list-with-preview window over the *.vyu texts of the procvicovani folder. SeznamSNahledem
 * builds it from the layout that rozvrzeni() returns, and the two overrides act on the selected
 * name. OK reads the text's lines and, only when that succeeds, closes the window and starts a
 * line-by-line practice through RizeniTestu; the preview opens frmUkaz for the same name.
 */
#include "frmvyukaseznam.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "platform/fso.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "sources/frmukaz.h"
#include "sources/lekce.h"

namespace {
RozvrzeniSeznamu rozvrzeni()
{
    RozvrzeniSeznamu r;
    r.jmeno = QStringLiteral("frmVyukaSeznam");
    r.titulek = QStringLiteral("Seznam písemností");
    r.sirka = 3480;
    r.vyska = 6225;
    r.ramecek = {120, 90, 3240, 1380};
    r.obrazek = {90, 120, 480, 480};
    r.popis = {660, 90, 2490, 1200};
    r.textPopisu = QStringLiteral("Nyní si vyberte písemnost, pomocí které chcete procvičovat určité partie písmen.");
    r.nadpis = {120, 1590, 3240, 255};
    r.textNadpisu = QStringLiteral("Seznam písemností pro písmena:");
    r.seznam = {120, 1860, 3240, 3330};
    r.ukaz = {120, 5310, 1335, 375};
    r.ok = {2025, 5310, 1335, 375};
    r.storno = {2025, 5745, 1335, 375};
    r.jmenoStorna = QStringLiteral("cmdStorno");
    r.slozka = QStringLiteral("procvicovani");
    r.maska = QStringLiteral("*.vyu");
    return r;
}
} // namespace

frmVyukaSeznam::frmVyukaSeznam(RizeniTestu &rizeni, QWidget *parent)
    : SeznamSNahledem(rozvrzeni(), rizeni, parent)
{
    // Keeps the base class's cancel button under this class's own field name.
    cmdStorno = m_storno;
}

void frmVyukaSeznam::cmdOK_Click()
{
    const QString nazev = vybranyNazev();
    // An empty name means no entry is selected.
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Nemáte vybrán žádný test."), MsgIcon::Information,
                               QStringLiteral("Přerušení"));
        return;
    }
    // The file may have gone or been emptied since the list was filled:
    // nothing starts, and the learner may choose another text.
    const std::optional<QStringList> radky
        = nacistRadkyPisemnosti(*app().fso, cestaProcvicovani(app().fso->AppPath(), nazev));
    if (!radky) {
        app().platform->MsgBox(zpravaNelzeZahajit(nazev), MsgIcon::Error, QStringLiteral("Přerušení"));
        return;
    }
    // m_spousti is true only while close() runs and is false again before the practice starts, so
    // the flag marks just this one closing.
    m_spousti = true;
    close();
    m_spousti = false;
    // The practice is started after close(), once the list window is no longer shown.
    m_rizeni.zahajitVyuku(nazev, *radky);
}

void frmVyukaSeznam::cmdUkaz_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Nemáte vybrán žádný test."), MsgIcon::Information,
                               QStringLiteral("Přerušení"));
        return;
    }
    frmUkaz::ukazat(nazev, this, frmUkaz::Druh::Procvicovani);
}

void frmVyukaSeznam::ukazat(QWidget *parent, RizeniTestu &rizeni)
{
    frmVyukaSeznam dlg(rizeni, parent);
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
}
