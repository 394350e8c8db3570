#include "nacteni.h"

#include "engine/frmzaklad.h"
#include "identities/identity.h"
#include "platform/store.h"
#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/umisteni.h"
#include "shell/prikazy.h"
#include "sound/zvuky.h"

void nacistHlavniOkno(frmZaklad &w)
{
    AppContext &a = app();
    pripojitPrikazy(w);

    // The sound service lives as long as the main window.
    auto *zvuky = new Zvuky;
    a.zvuky = zvuky;
    QObject::connect(&w, &QObject::destroyed, [zvuky] {
        if (app().zvuky == zvuky)
            app().zvuky = nullptr;
        delete zvuky;
    });
    w.zvukKlik = [] {
        if (Zvuky *z = app().zvuky; z && z->zvukOK)
            z->PrehratOdZacatku(z->bufferKlik);
    };
    w.zvukChyba = [] {
        if (Zvuky *z = app().zvuky; z && z->zvukOK)
            z->PrehratOdZacatku(z->bufferChyba);
    };
    w.zvukKonec = [] {
        if (Zvuky *z = app().zvuky; z && z->zvukOK)
            z->Prehrat(z->bufferKonec);
    };

    // 1.
    w.skrytPsani();
    // 2., 3. Dictation needs the sound device.
    zvuky->InicializaceZvuku();
    if (!zvuky->zvukOK)
        w.povolitDiktafon(false);
    // 4. The main identity's key always exists, and it is current.
    ZalozHlavniIdentitu();
    // Said once, here, rather than by every save or test that would be lost.
    if (a.store->unreadable(kAppName))
        a.platform->MsgBox(zpravaNastaveniNelzeCist(a.store->fileFor(kAppName)), MsgIcon::Warning,
                           QStringLiteral("Přerušení"));

    MoznostiHooks hooks = zvukoveHooky(*zvuky, a.Options);
    w.pripojitMoznosti(hooks);
    a.moznostiHooks = hooks;

    // 5. Only a first run checks the six sound files, device or not.
    if (ZalozMoznosti(*a.store, a.fso->AppPath()))
        PrvniKontrolaZvuku(*zvuky);
    // 6. With the sound preparation of the pairs "Klik", "ZvukChyba", "ZvukKonec".
    NactiMoznosti(*a.store, a.Options, a.moznostiHooks);
    // 7.
    DoplnMoznosti(*a.store, a.fso->AppPath(), a.Options, a.moznostiHooks);
    // 8.
    a.aktualniIdentita = QStringLiteral("Hlavni");
    // An installed copy keeps the users' files in the user's own folder, made
    // at the first start; when it cannot be made the user hears it once and
    // the program runs on (each failed history append warns as well).
    // A folder that is missing all the same (a copy that keeps it beside the
    // program, where it is never made) is said once too: until it is there,
    // no test reaches any history.
    if (const auto zprava = pripravitSlozkuUzivatelu(*a.fso))
        a.platform->MsgBox(*zprava, MsgIcon::Error, QStringLiteral("Přerušení"));
    else if (!slozkaUzivateluExistuje())
        a.platform->MsgBox(zpravaChybiSlozkaUzivatelu(), MsgIcon::Warning, QStringLiteral("Přerušení"));
    // 9.
    a.platform->DoEvents();
}
