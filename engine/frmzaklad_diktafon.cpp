// Dictation in the main window: the dictaphone panel opened on a recording,
// with or without a scored test against its transcript, and closed again.

#include "frmzaklad.h"

#include "app/context.h"
#include "engine/paneldiktafonu.h"
#include "engine/panelopisu.h"
#include "engine/panelvyuky.h"
#include "engine/plochazadani.h"
#include "engine/pruhinformaci.h"
#include "engine/typingbox.h"
#include "engine/zadani.h"
#include "keyboard/panelklavesnice.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "sources/diktat.h"

// --- dictation ------------------------------------------------------------------

bool frmZaklad::diktafonOtevren() const
{
    return panelDiktafonu->otevreny();
}

void frmZaklad::otevritDiktafon(const QString &nazev, const std::optional<QString> &prepis)
{
    ModPromenne &s = app().stav;
    WaveAudio &mci = MMControl1();
    // 1. No text to copy is shown.
    panelKlavesnice->hide();
    panelVyuky->hide();
    panelOpisu->txtVysledek->setEnabled(true);
    plochaZadani->nastavitText(QString());
    m_diktat = prepis.has_value();
    if (m_diktat) {
        // A test against the transcript: as long as the recording and a
        // minute to finish, the loss per error of the options.
        s.ignorovatVstup = true;
        Vymazat();
        s.rezim = QStringLiteral("Cviceni");
        s.bezOprav = false;
        s.nazevTestu = nazevDiktatu(nazev);
        s.TestParameters.dobaTestu = dobaDiktatu(mci.Length());
        s.TestParameters.ztrataZaChybu = app().Options.Chyba;
        s.zadaniCil = sestavitCil(upravitKonec(*prepis));
        zobrazitUdajeTestu();
        nastavitTitulek();
    }
    // 2., 3., 5. The step back is read again each time.
    const qint16 posun = nacistPosun(*app().store);
    app().Options.Posun = posun;
    panelDiktafonu->rozmistit(app().platform->ScreenSize().width(), sirkaOkna(), horni(plochaZadani));
    panelDiktafonu->otevrit(nazev, posun);
    // 6.
    panelOpisu->txtVysledek->show();
    s.ignorovatVstup = !m_diktat;
    // 7.
    panelVyuky->txtVVysledek->hide();
    panelOpisu->txtVysledek->setFocus();
}

void frmZaklad::zavritDiktafon()
{
    ModPromenne &s = app().stav;
    // 1.
    panelDiktafonu->zavrit();
    // 2. Emptying the box must not start a test on its way.
    s.ignorovatVstup = true;
    Vymazat();
    // 3.
    if (Zvuky *z = app().zvuky)
        z->ObnovitZvuk();
    // 4.
    s.ignorovatVstup = false;
    panelOpisu->txtVysledek->hide();
    plochaZadani->nastavitText(QString());
    if (m_diktat) {
        // The dictation's test goes with it.
        m_diktat = false;
        s.rezim.clear();
        s.nazevTestu.clear();
        s.zadaniCil.clear();
        tmrCasik->stop();
        pruhInformaci->vymazatTest();
        setWindowTitle(QStringLiteral("Tastro"));
    }
}
