// The test clock of the main window, the ends of a test, and what the result
// window does to the window around its opening.

#include "frmzaklad.h"

#include "app/context.h"
#include "engine/hodiny.h"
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
    ModPromenne &s = app().stav;
    const KrokHodin k = krokHodin(s, casHodin());
    if (poKrokuHodin)
        poKrokuHodin(k);
    if (k.aktualizace) {
        pruhPostupu->ukazatUplynulo(k.uplynulo);
        pruhPostupu->ukazatPodil(k.podil);
    }
    if (k.konec) {
        // The duration is over: nothing more can be typed until the reset.
        panelOpisu->txtVysledek->setEnabled(false);
        ukoncit(s.TestParameters.ukonceni);
        return;
    }
    if (k.zvukKonce && app().Options.ZvukKonecB == QLatin1String("1") && zvukKonec)
        zvukKonec();
    naplanovatHodiny(casHodin());
}

void frmZaklad::naplanovatHodiny(double ted)
{
    // Just past the due moment: an update is due only once "more than" a
    // second has passed.
    tmrCas->naplanovat(pristiKrokHodin(app().stav) - ted + kZaTerminem);
}

void frmZaklad::tmrVypnuti_Timer()
{
    ModPromenne &s = app().stav;
    // A learner listening to a dictation is not idle: the pause counts from
    // the moment the recording stops.
    if (diktafonOtevren() && panelDiktafonu->hraje()) {
        s.necinnost = 0;
        return;
    }
    s.necinnost += 1;
    if (s.necinnost == app().Options.Zastav)
        UkoncitTest();
}

void frmZaklad::UkoncitTest()
{
    // The end of a practice text has ended the test already.
    if (m_vysledekCeka)
        return;
    ukoncit(celeSekundy(casHodin()));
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
    if (!app().stav.testZahajen)
        return;
    app().stav.TestParameters.ukonceni = ukonceni;
    if (otevritVysledek)
        otevritVysledek();
}

void frmZaklad::zastavitCasovace()
{
    panelLimitu->zastavit();
    plochaZadani->zastavitAnimaci();
    tmrCas->stop();
    tmrCasik->stop();
    tmrVypnuti->stop();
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

void frmZaklad::poVyhodnoceni()
{
    pruhInformaci->vymazatZahajeni();
    app().stav.TestParameters.ukonceni = 0;
    app().stav.TestParameters.zahajeni = 0;
    pruhPostupu->pruhNaZacatek();
    miUlozit->setEnabled(true);
}
