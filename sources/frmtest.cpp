/*
 * Builds the exercise catalogue by giving a fixed layout to the list-with-preview base, then adds
 * its two actions: previewing the selected text, and starting the test on it. Both actions first
 * need a selection and show a warning when there is none.
 */
#include "frmtest.h"

#include "engine/rizeni.h"
#include "app/context.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "sources/frmukaz.h"

namespace {
// The list shows the files that match *.txt in the cviceni folder, and the cancel button is named
// Command2.
RozvrzeniSeznamu rozvrzeni()
{
    RozvrzeniSeznamu r;
    r.jmeno = QStringLiteral("frmTest");
    r.titulek = QStringLiteral("Přehled písemností");
    r.sirka = 4035;
    r.vyska = 6300;
    r.ramecek = {120, 90, 3795, 1260};
    r.obrazek = {120, 150, 480, 480};
    r.popis = {720, 120, 2955, 1080};
    r.textPopisu = QStringLiteral("Nyní si vyberte text, který chcete psát. Tlačítko 'Ukaž' Vám zobrazí vybraný text.");
    r.nadpis = {120, 1470, 3795, 255};
    r.textNadpisu = QStringLiteral("Seznam písemnosti:");
    r.seznam = {120, 1740, 3795, 3465};
    r.ukaz = {120, 5325, 1215, 375};
    r.ok = {2700, 5325, 1215, 375};
    r.storno = {2700, 5790, 1215, 375};
    r.jmenoStorna = QStringLiteral("Command2");
    r.slozka = QStringLiteral("cviceni");
    r.maska = QStringLiteral("*.txt");
    return r;
}
} // namespace

frmTest::frmTest(RizeniTestu &rizeni, QWidget *parent)
    : SeznamSNahledem(rozvrzeni(), rizeni, parent)
{
    // Keeps the base's cancel button under this class's own name.
    Command2 = m_storno;
}

void frmTest::cmdOK_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Vyberte písemnost"), MsgIcon::Warning, QStringLiteral("Chyba"));
        return;
    }
    // The start closes the catalogue itself; a text that cannot be read keeps it open.
    m_spousti = true;
    const bool spusteno = m_rizeni.spustitCviceni(nazev, this);
    // Cleared as soon as the call returns, whether the start succeeded or not.
    m_spousti = false;
    // isVisible keeps this from closing a window that the start has already closed. A failed start
    // leaves the list open so another text can be chosen.
    if (spusteno && isVisible())
        close();
}

void frmTest::cmdUkaz_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Vyberte písemnost"), MsgIcon::Warning, QStringLiteral("Chyba"));
        return;
    }
    // With the default kind, the preview reads cviceni\<name>.txt. It shows nothing when the file
    // cannot be read, and the catalogue stays open beneath it.
    frmUkaz::ukazat(nazev, this);
}

void frmTest::ukazat(QWidget *parent, RizeniTestu &rizeni)
{
    // The dialog lives on the stack, and exec returns only once it has closed.
    frmTest dlg(rizeni, parent);
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
}
