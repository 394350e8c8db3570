#include "prikazy.h"

#include "engine/frmzaklad.h"
#include "evaluation/frmuzivatel.h"
#include "evaluation/frmvysledek.h"
#include "evaluation/ulozeni.h"
#include "identities/frmnovaidentita.h"
#include "identities/frmprepnoutide.h"
#include "identities/frmspravaidentit.h"
#include "identities/identity.h"
#include "keyboard/frmklavesnice.h"
#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/waveaudio.h"
#include "settings/frmmoznosti.h"
#include "shell/frmaplikace.h"
#include "sound/zvuky.h"
#include "sources/frmdiktafon.h"
#include "sources/frmslozka.h"
#include "sources/frmtest.h"
#include "sources/frmvyuka.h"
#include "sources/testyzmenu.h"
#include "sources/otevrit.h"

#include <QCoreApplication>

void pripojitPrikazy(frmZaklad &w)
{
    w.prikazMenu = [&w](const QString &prikaz) { vykonatPrikaz(w, prikaz); };
    w.priUkonceni = [&w] { ukoncitProgram(w); };
    w.otevritVysledek = [&w] { frmVysledek::ukazat(&w, w, app(), app().aktualniIdentita); };
}

namespace {

// The entries that prepare a test, with the menu whose rule enables them:
// none of them acts while a test is running. A shortcut fires without its
// menu opening, so the rule is applied here as well.
bool pripravujeTest(frmZaklad &w, const QString &prikaz)
{
    static const QStringList testy{QStringLiteral("miTestPresnosti"), QStringLiteral("mi1Test"),
                                   QStringLiteral("mi5Test"),         QStringLiteral("mi10Test"),
                                   QStringLiteral("mi30Test"),        QStringLiteral("miTestSoubor"),
                                   QStringLiteral("miUzivTest")};
    if (testy.contains(prikaz)) {
        w.mnuTest_Click();
        return true;
    }
    if (prikaz == QLatin1String("miVyuka") || prikaz == QLatin1String("miProcvicovani")) {
        w.muZacatecnik_Click();
        return true;
    }
    return false;
}

} // namespace

void vykonatPrikaz(frmZaklad &w, const QString &prikaz)
{
    if (pripravujeTest(w, prikaz) && w.testBezi())
        return;
    if (prikaz == QLatin1String("miTestPresnosti"))
        testPresnosti(&w, w);
    else if (prikaz == QLatin1String("mi5Test"))
        testNaMinuty(&w, w, 5);
    else if (prikaz == QLatin1String("mi10Test"))
        testNaMinuty(&w, w, 10);
    else if (prikaz == QLatin1String("mi30Test"))
        testNaMinuty(&w, w, 30);
    else if (prikaz == QLatin1String("miTestSoubor"))
        testZeSouboru(&w, w);
    else if (prikaz == QLatin1String("miUzivTest"))
        uzivatelskyTest(&w, w);
    else if (prikaz == QLatin1String("miVyuka"))
        frmVyuka::ukazat(&w, w);
    else if (prikaz == QLatin1String("miProcvicovani"))
        Procvicovani(&w, w);
    else if (prikaz == QLatin1String("frmTest"))
        frmTest::ukazat(&w, w);
    else if (prikaz == QLatin1String("miAplikace"))
        frmAplikace::ukazat(&w);
    else if (prikaz == QLatin1String("miUlozit")) {
        if (const HotovyTest *test = w.hotovyTest())
            UlozitJako(*test, *app().fso, *app().platform);
    } else if (prikaz == QLatin1String("miPrepnoutIdentitu"))
        frmPrepnoutIde::ukazat(&w);
    else if (prikaz == QLatin1String("miNovaIdentita"))
        frmNovaIdentita::ukazat(&w);
    else if (prikaz == QLatin1String("miSpravaIdentit"))
        frmSpravaIdentit::ukazat(&w);
    else if (prikaz == QLatin1String("miOdhlasitIdentitu"))
        Odhlaseni();
    else if (prikaz == QLatin1String("miKlavesnice"))
        frmKlavesnice::ukazat(&w);
    else if (prikaz == QLatin1String("miUzivatel"))
        frmUzivatel::ukazat(&w);
    else if (prikaz == QLatin1String("miOtevrit"))
        OtevritTest(&w);
    else if (prikaz == QLatin1String("miSlozka"))
        frmSlozka::ukazat(&w);
    else if (prikaz == QLatin1String("miMoznosti"))
        frmMoznosti::ukazat(&w);
    else if (prikaz == QLatin1String("miDiktafon"))
        frmDiktafon::ukazat(&w, w);
}

void ukoncitProgram(frmZaklad &w)
{
    frmAplikace::ukazat(&w);
    if (Zvuky *z = app().zvuky; z && z->zvukOK)
        z->UvolnitZvuk();
    // The dictation device goes with the main window, before the toolkit ends.
    app().MMControl1.reset();
    // Whatever else is open, the program ends once the main window has closed.
    QCoreApplication::quit();
}
