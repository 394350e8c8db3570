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
#include "evaluation/zadani.h"
#include "keyboard/panelklavesnice.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "engine/diktat.h"

// --- dictation ------------------------------------------------------------------

bool frmZaklad::diktafonOtevren() const
{
    return panelDiktafonu->otevreny();
}

void frmZaklad::otevritDiktafon(const QString &nazev, const std::optional<QString> &prepis)
{
    WaveAudio &mci = app().zarizeniDiktatu();
    m_prubeh.priprava().norma.clear();
    m_prubeh.priprava().nejmeneZnaku = 0;
    plochaZadani->skrytUvitani();
    // No text to copy is shown.
    panelKlavesnice->hide();
    panelVyuky->hide();
    panelOpisu->txtVysledek->setEnabled(true);
    plochaZadani->nastavitText(QString());
    if (prepis) {
        // A test against the transcript: as long as the recording and a
        // minute to finish, the loss per error of the options.
        m_prubeh.ignorovatVstup(true);
        Vymazat();
        m_prubeh.pripravitDiktat(nazevDiktatu(nazev), dobaDiktatu(mci.Length()), m_stav.moznosti.Options.Chyba,
                                 *prepis);
        zobrazitUdajeTestu();
        nastavitTitulek();
    } else {
        m_prubeh.zrusitDiktat();
    }
    // The step back is read again each time.
    const qint16 posun = nacistPosun(*app().store);
    m_stav.moznosti.Options.Posun = posun;
    panelDiktafonu->rozmistit(app().platform->ScreenSize().width(), sirkaOkna(), horni(plochaZadani));
    panelDiktafonu->otevrit(nazev, posun);
    panelOpisu->txtVysledek->show();
    m_prubeh.ignorovatVstup(!diktat());
    panelVyuky->txtVVysledek->hide();
    panelOpisu->txtVysledek->setFocus();
}

void frmZaklad::zavritDiktafon()
{
    panelDiktafonu->zavrit();
    // Emptying the box must not start a test on its way.
    m_prubeh.ignorovatVstup(true);
    Vymazat();
    if (Zvuky *z = app().zvuky)
        z->ObnovitZvuk();
    m_prubeh.ignorovatVstup(false);
    panelOpisu->txtVysledek->hide();
    plochaZadani->nastavitText(QString());
    if (diktat()) {
        // The dictation's test goes with it.
        m_prubeh.zrusitDiktat();
        tmrCasik->stop();
        pruhInformaci->vymazatTest();
        setWindowTitle(QStringLiteral("Tastro"));
    }
}
