#include "prikazy.h"

#include "engine/frmzaklad.h"
#include "evaluation/frmuzivatel.h"
#include "evaluation/frmvysledek.h"
#include "evaluation/ulozeni.h"
#include "keyboard/frmklavesnice.h"
#include "app/context.h"
#include "shell/frmaplikace.h"
#include "sound/zvuky.h"
#include "sources/frmslozka.h"
#include "sources/frmtest.h"
#include "sources/otevrit.h"

#include <QCoreApplication>

void pripojitPrikazy(frmZaklad &w)
{
    w.prikazMenu = [&w](const QString &prikaz) { vykonatPrikaz(w, prikaz); };
    w.priUkonceni = [&w] { ukoncitProgram(w); };
    w.otevritVysledek = [&w] { frmVysledek::ukazat(w); };
}

void vykonatPrikaz(frmZaklad &w, const QString &prikaz)
{
    if (prikaz == QLatin1String("frmTest"))
        frmTest::ukazat(&w);
    else if (prikaz == QLatin1String("miAplikace"))
        frmAplikace::ukazat(&w);
    else if (prikaz == QLatin1String("miUlozit"))
        UlozitJako();
    else if (prikaz == QLatin1String("miKlavesnice"))
        frmKlavesnice::ukazat(&w);
    else if (prikaz == QLatin1String("miUzivatel"))
        frmUzivatel::ukazat(&w);
    else if (prikaz == QLatin1String("miOtevrit"))
        OtevritTest(&w);
    else if (prikaz == QLatin1String("miSlozka"))
        frmSlozka::ukazat(&w);
}

void ukoncitProgram(frmZaklad &w)
{
    frmAplikace::ukazat(&w);
    if (Zvuky *z = app().zvuky; z && z->zvukOK)
        z->UvolnitZvuk();
    // Whatever else is open, the program ends once the main window has closed.
    QCoreApplication::quit();
}
