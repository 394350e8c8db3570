#include "nacteni.h"

#include "engine/frmzaklad.h"
#include "engine/textblok.h"
#include "settings/store.h"
#include "shell/context.h"
#include "shell/platform/colors.h"
#include "shell/platform/fso.h"
#include "shell/platform/platform.h"
#include "shell/prikazy.h"

#include <QAction>
#include <QLabel>

namespace {

void pozadiPruhu(QLabel *l, qint32 barva)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, toQColor(barva));
    l->setPalette(p);
}

} // namespace

void pripojitVzhled(MoznostiHooks &hooks, frmZaklad &w)
{
    frmZaklad *okno = &w;
    hooks.pozadi = [okno](bool viditelne) {
        for (int i = 1; i <= 10; ++i) {
            okno->lblLinka[i]->setVisible(viditelne);
            okno->lbllinka1[i]->setVisible(viditelne);
        }
    };
    hooks.barva = [okno](qint32 c) {
        for (int i = 1; i <= 10; ++i)
            pozadiPruhu(okno->lblLinka[i], c);
    };
    hooks.barva2 = [okno](qint32 c) {
        for (int i = 1; i <= 10; ++i)
            pozadiPruhu(okno->lbllinka1[i], c);
    };
    hooks.barvaPisma = [okno](qint32 c) {
        for (int i = 1; i <= 3; ++i)
            okno->lblZadani[i]->setColor(toQColor(c));
    };
    // The window is laid out small when it loads; 2 and 3 switch from there.
    hooks.pismo = [okno](int n) {
        if (n == 2) {
            okno->StredniPismo();
        } else if (n == 3) {
            okno->VelkePismo();
        } else {
            app().Options.Pismo = 1;
            okno->miMale->setChecked(true);
        }
    };
}

void nacistHlavniOkno(frmZaklad &w)
{
    AppContext &a = app();
    pripojitPrikazy(w);

    // 1.
    w.txtVysledek->hide();
    // 2., 3. No sound device yet: dictation needs one.
    const bool zvukOK = false;
    if (!zvukOK)
        w.miDiktafon->setEnabled(false);
    // 4. The main identity's key always exists.
    if (a.store->GetSetting(kAppName, kSectionUzivatele, QStringLiteral("Hlavni"), QString()).isEmpty())
        a.store->SaveSetting(kAppName, kSectionUzivatele, QStringLiteral("Hlavni"), QString());
    a.aktualniIdentita = QStringLiteral("Hlavni");

    MoznostiHooks hooks;
    pripojitVzhled(hooks, w);
    a.moznostiHooks = hooks;

    // 5.
    ZalozMoznosti(*a.store, a.fso->AppPath());
    // 6.
    NactiMoznosti(*a.store, a.Options, a.moznostiHooks);
    // 7.
    DoplnMoznosti(*a.store, a.fso->AppPath(), a.Options, a.moznostiHooks);
    // 8.
    a.aktualniIdentita = QStringLiteral("Hlavni");
    // 9.
    a.platform->DoEvents();
}
