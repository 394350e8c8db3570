#include "prikazy.h"

#include "engine/frmzaklad.h"
#include "evaluation/frmuzivatel.h"
#include "evaluation/frmvysledek.h"
#include "evaluation/ulozeni.h"
#include "help/frmnapoveda.h"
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
#include "sources/frmzkouska.h"
#include "sources/frmdiktafon.h"
#include "sources/frmslozka.h"
#include "sources/frmtest.h"
#include "sources/frmtrenink.h"
#include "sources/frmvyuka.h"
#include "sources/frmmojeklavesy.h"
#include "training/mapatestu.h"
#include "training/statistikauhozu.h"
#include "sources/kurz.h"
#include "sources/lekce.h"
#include "sources/testyzmenu.h"
#include "sources/otevrit.h"
#include "training/ulozisteuhozu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>

namespace {

// The history file of the identity `jmeno`; none for the main identity.
QString souborHistorie(const QString &jmeno)
{
    if (jeHlavni(jmeno))
        return QString();
    return UlozisteIdentit(*app().store, *app().fso).SouborIdentity(jmeno);
}

// Removes what the keystroke statistics keep under `jmeno`; a failure is said.
void zapomenoutUhozy(const QString &jmeno)
{
    UlozisteUhozu *uhozy = app().uhozy;
    if (!uhozy)
        return;
    uhozy->odebratIdentitu(jmeno);
    if (const std::optional<QString> zprava = uhozy->zpravaKOznameni())
        app().platform->MsgBox(*zprava, MsgIcon::Warning, QStringLiteral("Přerušení"));
}

} // namespace

void pripojitPrikazy(frmZaklad &w)
{
    w.priUkonceni = [&w] { ukoncitProgram(w); };
    w.otevritVysledek = [&w] { frmVysledek::ukazat(&w, w, app(), w.stav().identita.jmeno()); };
    // The keystroke statistics follow the history: a test once its record is
    // written, an identity's rows once it is removed. A new identity starts
    // them empty, as its history (a name whose history file holds tests is
    // refused): rows left under its name, by an identity of that name whose
    // history file was lost, are not its own.
    w.poZapisuHistorie = [](const QString &identita, const HotovyTest &test, const QString &datum, const QString &cas) {
        UlozisteUhozu *uhozy = app().uhozy;
        if (!uhozy)
            return QString();
        uhozy->zapsatTest(identita, test, datum, cas, QDateTime::currentDateTimeUtc(), app().platform->MonotonicMs());
        return uhozy->zpravaKOznameni().value_or(QString());
    };
    QObject::connect(&w.stav().identita, &AktualniIdentita::odebrana, &w, zapomenoutUhozy);
    QObject::connect(&w.stav().identita, &AktualniIdentita::zalozena, &w, zapomenoutUhozy);

    StavProgramu &stav = w.stav();
    PrikazyMenu &p = w.prikazy;
    p.otevrit = [&w, &stav] { OtevritTest(&w, stav.otevrenySoubor); };
    p.ulozitJako = [&w] {
        if (const HotovyTest *test = w.hotovyTest())
            UlozitJako(*test, *app().fso, *app().platform);
    };
    p.slozka = [&w] { frmSlozka::ukazat(&w); };
    p.prepnoutIdentitu = [&w, &stav] { frmPrepnoutIde::ukazat(&w, stav.identita); };
    p.novaIdentita = [&w, &stav] {
        const QString jmeno = frmNovaIdentita::vytvorit(&w);
        if (!jmeno.isEmpty())
            emit stav.identita.zalozena(jmeno);
    };
    p.vytvoritIdentitu = [&w, &stav] {
        const QString jmeno
            = frmNovaIdentita::vytvorit(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &w);
        if (!jmeno.isEmpty()) {
            emit stav.identita.zalozena(jmeno);
            UlozisteIdentit(*app().store, *app().fso).PrepniIdentitu(stav.identita, jmeno);
        }
        return jmeno.isEmpty() ? QString() : stav.identita.jmeno();
    };
    p.spravaIdentit = [&w, &stav] { frmSpravaIdentit::ukazat(&w, stav.identita); };
    p.odhlasitIdentitu = [&stav] { Odhlaseni(stav.identita, *app().platform); };
    p.testPresnosti = [&w] { testPresnosti(&w, w); };
    p.testNaMinuty = [&w](int minut) { testNaMinuty(&w, w, minut); };
    p.diktafon = [&w] { frmDiktafon::ukazat(&w, w); };
    p.testZeSouboru = [&w] { testZeSouboru(&w, w); };
    p.uzivatelskyTest = [&w] { uzivatelskyTest(&w, w); };
    p.zkouska = [&w] { frmZkouska::ukazat(&w, w); };
    p.vyuka = [&w, &stav] { frmVyuka::ukazat(&w, w, souborHistorie(stav.identita.jmeno())); };
    p.dalsiLekce = [](const QString &nazev) { return lekcePo(seznamLekci(), nazev); };
    p.zahajitLekci = [&w](const QString &lekce) { frmVyuka::zahajitLekci(w, lekce); };
    p.procvicovani = [&w] { Procvicovani(&w, w); };
    p.trenink = [&w, &stav] { frmTrenink::ukazat(&w, w, stav.identita.jmeno()); };
    p.uzivatel = [&w, &stav] {
        const UlozisteIdentit identity(*app().store, *app().fso);
        frmUzivatel::ukazat(&w, souborProhlizece(stav.identita.jmeno(), stav.otevrenySoubor, identity), *app().platform,
                            w.prikazy.mojeKlavesy, [jmeno = stav.identita.jmeno()] {
                                UlozisteUhozu *uhozy = app().uhozy;
                                const auto sezeni = uhozy ? uhozy->sezeni(jmeno) : std::nullopt;
                                return sezeni ? casyTestu(*sezeni) : CasyTestu();
                            });
    };
    p.stranaKlavesnice = [](const HotovyTest &test, QWidget *rodic) -> QWidget * {
        return new MapaTestu(ulozeneUhozy(test.uhozy), kCilovaRychlost, rodic);
    };
    p.mojeKlavesy = [&w, &stav] {
        // Speeds against the target the learner set for the drill.
        UlozisteUhozu *uhozy = app().uhozy;
        const std::optional<int> cil = uhozy ? uhozy->cilovaRychlost(stav.identita.jmeno()) : std::nullopt;
        frmMojeKlavesy::ukazat(&w, uhozy, *app().platform, stav.identita.jmeno(), cil.value_or(kCilovaRychlost),
                               w.prikazy.trenink);
    };
    p.klavesnice = [&w] { frmKlavesnice::ukazat(&w); };
    p.moznosti = [&w, &stav] { frmMoznosti::ukazat(&w, stav.moznosti); };
    p.oAplikaci = [&w] { frmAplikace::ukazat(&w); };
    p.obsah = [&w] { frmNapoveda::ukazat(&w, app().fso->AppPath(), *app().platform); };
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
