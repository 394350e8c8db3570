/*
 * Runs the start of the program: the text font is checked, a splash is shown, and the main window
 * is built and loaded while the splash stays up for at least three seconds of the platform clock.
 * After that the main window takes over, maximised. Separately, every change of the current
 * identity's name is written to the settings, and at start the last run's identity is offered for
 * switching while the run is still on the main one.
 */
#include "start.h"

#include "engine/frmzaklad.h"
#include "engine/pismo.h"
#include "engine/rozvrzeni.h"
#include "app/context.h"
#include "shell/frmuvod.h"
#include "app/identita.h"
#include "app/moznosti.h"
#include "app/stavprogramu.h"
#include "identities/frmprepnoutide.h"
#include "identities/identity.h"
#include "platform/store.h"
#include "shell/nacteni.h"
#include "platform/okna.h"
#include "platform/platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

double uplynuloOd(double od, double ted)
{
    double d = ted - od;
    // The clock restarts at midnight: from 86399.0 to 1.0 the raw difference is -86398, plus 86400
    // gives 2 seconds.
    if (d < 0)
        d += 86400.0;
    return d;
}

QString zpravaChybiPismo()
{
    return QStringLiteral("Typ písma 'Courier New CE' nebyl nalezen, proto nemohu pokračovat.");
}

bool kontrolaPisma()
{
    const QString rodina = rodinaPismaTextu(app().platform->Fonts());
    if (rodina.isEmpty()) {
        app().platform->MsgBox(zpravaChybiPismo(), MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    // The family is set before any window that lays out text in it is made.
    nastavitRodinuPismaTextu(rodina);
    return true;
}

void cekatNaUvod(double zacatek, const std::function<void()> &pauza)
{
    Platform &p = *app().platform;
    // DoEvents keeps the splash painted while it waits; pauza paces the loop between two looks at
    // the clock.
    while (uplynuloOd(zacatek, p.Timer()) < kMinimumUvodu) {
        p.DoEvents();
        if (pauza)
            pauza();
    }
}

std::unique_ptr<frmZaklad> spustitProgram(StavProgramu &stav, const std::function<void()> &pauza)
{
    Platform &p = *app().platform;
    // The file-system service lives in the application context from the start.
    frmUvod uvod;
    vycentrovat(&uvod, *app().platform);
    // A missing font ends the start before the splash is ever shown, and the caller gets null.
    if (!kontrolaPisma())
        return nullptr;
    // The three seconds count from just before the splash appears, so the load's time is part of
    // them.
    const double zacatek = p.Timer();
    uvod.show();
    p.DoEvents();

    // The message-owner scope ends with the block below, before the splash is closed.
    std::unique_ptr<frmZaklad> zaklad;
    {
        // The load's messages show over the splash, not behind it.
        const MessageOwnerScope nadUvodem(p, &uvod);
        // The main window is laid out in the text font, so it is made only now.
        zaklad = std::make_unique<frmZaklad>(stav);
        nacistHlavniOkno(*zaklad);
        cekatNaUvod(
            zacatek, pauza ? pauza : [] { QThread::msleep(15); });
    }
    uvod.close();
    // The geometry is set before showMaximized, so the window covers the screen's available area
    // even when nothing maximises it.
    zaklad->setWindowTitle(QStringLiteral("Tastro"));
    // Without a window manager to maximise it, the window still fills the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        zaklad->setGeometry(screen->availableGeometry());
    zaklad->showMaximized();
    return zaklad;
}

void pamatovatIdentitu(StavProgramu &stav)
{
    QObject::connect(&stav.identita, &AktualniIdentita::zmenena, &stav.identita, [](const QString &jmeno) {
        SettingsStore &store = *app().store;
        // Compared first, so a change back to the stored name writes nothing.
        if (store.GetSetting(kAppName, kSekceStavu, kPosledniIdentita) != jmeno)
            store.SaveSetting(kAppName, kSekceStavu, kPosledniIdentita, jmeno);
    });
}

void obnovitPosledniIdentitu(QWidget *okno, StavProgramu &stav)
{
    const QString posledni = app().store->GetSetting(kAppName, kSekceStavu, kPosledniIdentita);
    // Nothing to restore when there is no stored name or it is the main identity; nothing is asked
    // when the run has already left the main identity.
    if (posledni.isEmpty() || jeHlavni(posledni) || !jeHlavni(stav.identita.jmeno()))
        return;
    const UlozisteIdentit identity(*app().store, *app().fso);
    // An identity whose history file is gone is not offered.
    if (!identity.ExistujeIdentita(posledni) || !app().fso->FileExists(identity.SouborIdentity(posledni)))
        return;
    frmPrepnoutIde::ukazat(okno, stav.identita, posledni);
}
