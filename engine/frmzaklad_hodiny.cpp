// The test clock of the main window, the ends of a test, and what the result
// window does to the window around its opening.

#include "frmzaklad.h"

#include "app/context.h"
#include "engine/hodiny.h"
#include "platform/platform.h"
#include "engine/krokhodin.h"
#include "engine/paneldiktafonu.h"
#include "engine/panelopisu.h"
#include "engine/panelvyuky.h"
#include "engine/plochazadani.h"
#include "engine/pruhinformaci.h"
#include "engine/pruhpostupu.h"
#include "engine/typingbox.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"

#include <QAction>

namespace {

// How far past its moment the clock's timer is armed (seconds).
constexpr double kZaTerminem = 0.0002;

} // namespace

// --- the clock ----------------------------------------------------------------------

void frmZaklad::tmrCas_Timer()
{
    Platform &p = *app().platform;
    const KrokHodin k = m_prubeh.tik(p.casHodin());
    if (poKrokuHodin)
        poKrokuHodin(k);
    if (k.aktualizace) {
        pruhPostupu->ukazatUplynulo(k.uplynulo);
        pruhPostupu->ukazatPodil(k.podil);
    }
    if (k.konec) {
        // The duration is over: nothing more can be typed until the reset.
        panelOpisu->txtVysledek->setEnabled(false);
        ukoncit(m_prubeh.stav().TestParameters.ukonceni);
        return;
    }
    if (k.zvukKonce && m_stav.moznosti.Options.zvukKonce() && zvukKonec)
        zvukKonec();
    naplanovatHodiny(p.casHodin());
}

void frmZaklad::naplanovatHodiny(double ted)
{
    // Just past the due moment: an update is due only once "more than" a
    // second has passed.
    tmrCas->naplanovat(m_prubeh.pristiTik() - ted + kZaTerminem);
}

void frmZaklad::tmrVypnuti_Timer()
{
    // A learner listening to a dictation is not idle: the pause counts from
    // the moment the recording stops.
    if (m_prubeh.necinnost(diktafonOtevren() && panelDiktafonu->hraje(), m_stav.moznosti.Options.Zastav))
        UkoncitTest();
}

void frmZaklad::UkoncitTest()
{
    // The end of a practice text has ended the test already.
    if (m_vysledekCeka)
        return;
    ukoncit(celeSekundy(app().platform->casHodin()));
}

void frmZaklad::ukoncit(qint32 ukonceni)
{
    // The result is read in quiet.
    if (diktafonOtevren())
        panelDiktafonu->zastavit();
    panelLimitu->zastavit();
    tmrCas->stop();
    tmrVypnuti->stop();
    // A test that never started has no result: its duration would be the
    // time of day.
    if (!m_prubeh.ukoncit(ukonceni))
        return;
    ukazatVysledek();
}

void frmZaklad::zastavitCasovace()
{
    panelLimitu->zastavit();
    plochaZadani->zastavitAnimaci();
    tmrCas->stop();
    m_prubeh.zastavitHodiny();
    tmrCasik->stop();
    tmrVypnuti->stop();
    ukoncitBlok();
}

// --- around the result window -------------------------------------------------------

void frmZaklad::klidDispleju()
{
    pruhPostupu->hodinyNaNulu();
    seznamChyb->vymazat();
    zhasnoutKlavesnici();
    tmrCasik->start();
    tmrVypnuti->stop();
    panelLimitu->doKlidu();
}

HotovyTest frmZaklad::vyhodnotitTest(const QString &datum, const Udalosti &udalosti)
{
    m_prubeh.ignorovatVstup(true);
    return m_prubeh.vyhodnotit(datum, udalosti);
}

void frmZaklad::poVyhodnoceni(const HotovyTest &test)
{
    m_hotovy = test;
    pruhInformaci->vymazatZahajeni();
    m_prubeh.poVyhodnoceni();
    pruhPostupu->pruhNaZacatek();
    miUlozit->setEnabled(true);
}

void frmZaklad::obnovitRadky(bool sirkaUrovne)
{
    ObnovitRadky();
    if (sirkaUrovne)
        kurzorNaZacatek();
    else
        kurzorNaLevyOkraj();
}

void frmZaklad::poZavreni()
{
    Vymazat();
    // A practice shows its first key again, ready for the next attempt.
    if (m_prubeh.priprava().vyuka())
        ukazatDalsiKlavesu();
    zaostritPsani();
}

void frmZaklad::ukazatVysledek()
{
    // While the learner is asked whether to quit, the result waits for the
    // answer.
    if (m_ptaSeNaKonec) {
        m_vysledekPoOtazce = true;
        return;
    }
    if (otevritVysledek)
        otevritVysledek();
}
