#include "nacteni.h"

#include "engine/frmzaklad.h"
#include "identities/identity.h"
#include "platform/store.h"
#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/umisteni.h"
#include "settings/options.h"
#include "shell/prikazy.h"
#include "sound/zvuky.h"
#include "training/ulozisteuhozu.h"

void nacistMoznostiAZvuky(Zvuky &zvuky, SettingsStore &store, const QString &slozkaProgramu, TOptions &o)
{
    const QStringList poradiZvuku = NactiMoznosti(store, o);
    PripravitZvuky(zvuky, o, poradiZvuku);
    const DoplneneZvuky doplneno = DoplnMoznosti(store, slozkaProgramu, o);
    NacistDoplneneZvuky(zvuky, o, doplneno.chyba, doplneno.konec);
}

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

    // The keystroke statistics live as long as the main window too; their
    // database is opened by the first finished test or window that needs it.
    auto *uhozy = new UlozisteUhozu(UlozisteIdentit(*a.store, *a.fso).slozkaUzivatelu());
    a.uhozy = uhozy;
    QObject::connect(&w, &QObject::destroyed, [uhozy] {
        if (app().uhozy == uhozy)
            app().uhozy = nullptr;
        delete uhozy;
    });

    // Nothing to type until a test is set up.
    w.skrytPsani();
    // Dictation needs the sound device.
    zvuky->InicializaceZvuku();
    if (!zvuky->zvukOK)
        w.povolitDiktafon(false);
    // The main identity's key always exists, and it is current.
    UlozisteIdentit identity(*a.store, *a.fso);
    identity.ZalozHlavniIdentitu(w.stav().identita);
    // Said once, here, rather than by every save or test that would be lost.
    if (a.store->unreadable(kAppName))
        a.platform->MsgBox(zpravaNastaveniNelzeCist(a.store->fileFor(kAppName)), MsgIcon::Warning,
                           QStringLiteral("Přerušení"));

    // Only a first run checks the six sound files, device or not.
    if (ZalozMoznosti(*a.store, a.fso->AppPath()))
        PrvniKontrolaZvuku(*zvuky);
    // The options and their repair, with the sounds they name.
    Moznosti &moznosti = w.stav().moznosti;
    nacistMoznostiAZvuky(*zvuky, *a.store, a.fso->AppPath(), moznosti.Options);
    // The main window takes the options (stripes, colours, text size); from
    // now on every change of them reloads the sounds too.
    moznosti.oznamitZmenu();
    zvuky->sledovatMoznosti(moznosti);
    // An installed copy keeps the users' files in the user's own folder, made
    // at the first start; when it cannot be made the user hears it once and
    // the program runs on (each failed history append warns as well).
    // A folder that is missing all the same (a copy that keeps it beside the
    // program, where it is never made) is said once too: until it is there,
    // no test reaches any history.
    if (const auto zprava = pripravitSlozkuUzivatelu(*a.fso))
        a.platform->MsgBox(*zprava, MsgIcon::Error, QStringLiteral("Přerušení"));
    else if (!identity.slozkaUzivateluExistuje())
        a.platform->MsgBox(identity.zpravaChybiSlozkaUzivatelu(), MsgIcon::Warning, QStringLiteral("Přerušení"));
    // The window shows its state before the splash closes.
    a.platform->DoEvents();
}
