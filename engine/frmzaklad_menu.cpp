// The main window's menu: its entries with their shortcuts, the enabled rules
// applied as a menu opens and as a shortcut fires, and the window's event
// filter that applies them (it also watches the lock keys).

#include "frmzaklad.h"

#include "app/context.h"
#include "engine/pruhpostupu.h"
#include "engine/stavovyradek.h"
#include "identities/identity.h"
#include "platform/zamky.h"
#include "sound/zvuky.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

// Builds the menu bar. Every menu and entry gets an object name, which is how tests reach these
// private members; the entries' enabled states are set afterwards by the menu rules below, as each
// menu opens and as a shortcut fires.
void frmZaklad::vytvoritMenu()
{
    QMenuBar *bar = menuBar();
    // A null parent puts the menu on the bar, any other makes it a submenu. The menu's own action
    // is named with "_akce" appended (e.g. "miIdentity_akce"), so the entry that opens a submenu
    // can be found and enabled like any other.
    auto menu = [&](QMenu *parentMenu, const QString &name, const QString &title) {
        QMenu *m = parentMenu ? parentMenu->addMenu(title) : bar->addMenu(title);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name + QStringLiteral("_akce"));
        return m;
    };
    // The default empty key sequence sets no shortcut, so entries given no key keep none.
    auto entry = [&](QMenu *m, const QString &name, const QString &text, const QKeySequence &key = {}) {
        QAction *a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    // e.g. ctrl(Qt::Key_O) gives Ctrl+O.
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };

    mnuSoubor = menu(nullptr, QStringLiteral("mnuSoubor"), QStringLiteral("&Soubor"));
    miOtevrit = entry(mnuSoubor, QStringLiteral("miOtevrit"), QStringLiteral("&Otevřít ..."), ctrl(Qt::Key_O));
    miUlozit = entry(mnuSoubor, QStringLiteral("miUlozit"), QStringLiteral("Uložit &jako..."), ctrl(Qt::Key_S));
    // Stays off until poVyhodnoceni enables it, once a finished test exists to save.
    miUlozit->setEnabled(false);
    miSlozka = entry(mnuSoubor, QStringLiteral("miSlozka"), QStringLiteral("S&ložka"));
    mnuSoubor->addSeparator();
    miPrepnoutIdentitu
        = entry(mnuSoubor, QStringLiteral("miPrepnoutIdentitu"), QStringLiteral("&Přepnout identitu..."));
    miIdentity = menu(mnuSoubor, QStringLiteral("miIdentity"), QStringLiteral("&Identity Uživatelů"));
    miNovaIdentita = entry(miIdentity, QStringLiteral("miNovaIdentita"), QStringLiteral("&Vytvořit novou identitu..."));
    miSpravaIdentit = entry(miIdentity, QStringLiteral("miSpravaIdentit"), QStringLiteral("S&práva identit..."));
    miOdhlasitIdentitu = entry(miIdentity, QStringLiteral("miOdhlasitIdentitu"),
                               QStringLiteral("O&dhlásit identitu..."), ctrl(Qt::Key_E));
    // Both stay off until a rule (mnuSoubor_Click or ukazatIdentitu) finds the current identity is
    // not the main one.
    miOdhlasitIdentitu->setEnabled(false);
    miIdentity->addSeparator();
    miMojeKlavesy = entry(miIdentity, QStringLiteral("miMojeKlavesy"), QStringLiteral("Moje klávesy..."));
    miMojeKlavesy->setEnabled(false);
    mnuSoubor->addSeparator();
    miKonec = entry(mnuSoubor, QStringLiteral("miKonec"), QStringLiteral("&Konec"));

    mnuTest = menu(nullptr, QStringLiteral("mnuTest"), QStringLiteral("&Procvičování"));
    miTestPresnosti = entry(mnuTest, QStringLiteral("miTestPresnosti"), QStringLiteral("&Test přesnosti"));
    mi1Test = entry(mnuTest, QStringLiteral("mi1Test"), QStringLiteral("minutový test"));
    mi5Test = entry(mnuTest, QStringLiteral("mi5Test"), QStringLiteral("&5 minutový test"));
    mi10Test = entry(mnuTest, QStringLiteral("mi10Test"), QStringLiteral("&10 minutový test"));
    mi30Test = entry(mnuTest, QStringLiteral("mi30Test"), QStringLiteral("&30 minutový test"));
    miDiktafon = entry(mnuTest, QStringLiteral("miDiktafon"), QStringLiteral("Test s &diktafonem"));
    mnuTest->addSeparator();
    miTestSoubor = entry(mnuTest, QStringLiteral("miTestSoubor"), QStringLiteral("Test ze &souboru..."));
    miUzivTest = entry(mnuTest, QStringLiteral("miUzivTest"), QStringLiteral("&Uživatelské nastavení testu..."));
    mnuTest->addSeparator();
    miZkouska = entry(mnuTest, QStringLiteral("miZkouska"), QStringLiteral("Zkouška nanečisto..."));

    muZacatecnik = menu(nullptr, QStringLiteral("muZacatecnik"), QStringLiteral("&Začátečník"));
    miVyuka = entry(muZacatecnik, QStringLiteral("miVyuka"), QStringLiteral("&Výuka"), ctrl(Qt::Key_V));
    miProcvicovani
        = entry(muZacatecnik, QStringLiteral("miProcvicovani"), QStringLiteral("&Procvičování"), ctrl(Qt::Key_P));
    muZacatecnik->addSeparator();
    miTrenink = entry(muZacatecnik, QStringLiteral("miTrenink"), QStringLiteral("Trénink slabých kláves..."));

    mnuZobrazit = menu(nullptr, QStringLiteral("mnuZobrazit"), QStringLiteral("Z&obrazit"));
    miUzivatel = entry(mnuZobrazit, QStringLiteral("miUzivatel"), QStringLiteral("&Uživatel..."));
    miKlavesnice = entry(mnuZobrazit, QStringLiteral("miKlavesnice"), QStringLiteral("&Klávesnice"), ctrl(Qt::Key_K));
    miPismo = menu(mnuZobrazit, QStringLiteral("miPismo"), QStringLiteral("&Písmo"));
    miVelke = entry(miPismo, QStringLiteral("miVelke"), QStringLiteral("&Velké"));
    miStredni = entry(miPismo, QStringLiteral("miStredni"), QStringLiteral("&Střední"));
    miMale = entry(miPismo, QStringLiteral("miMale"), QStringLiteral("&Malé"));
    // The group makes the three size entries exclusive: checking one unchecks the other two.
    m_skupinaPisma = new QActionGroup(this);
    for (QAction *a : {miVelke, miStredni, miMale}) {
        a->setCheckable(true);
        m_skupinaPisma->addAction(a);
    }
    mnuZobrazit->addSeparator();
    miVyhodnoceniTestu = entry(mnuZobrazit, QStringLiteral("miVyhodnoceniTestu"),
                               QStringLiteral("V&yhodnocení testu ..."), QKeySequence(Qt::Key_F5));

    mnuNastroji = menu(nullptr, QStringLiteral("mnuNastroji"), QStringLiteral("&Nástroje"));
    miMoznosti = entry(mnuNastroji, QStringLiteral("miMoznosti"), QStringLiteral("&Možnosti..."));

    mnuNapoveda = menu(nullptr, QStringLiteral("mnuNapoveda"), QStringLiteral("Nápově&da"));
    miAplikace = entry(mnuNapoveda, QStringLiteral("miAplikace"), QStringLiteral("O &aplikaci"));
    miObsah = entry(mnuNapoveda, QStringLiteral("miObsah"), QStringLiteral("Obsah"));

    // Connects the entries whose work other subsystems do; the connections below are the ones this
    // window carries out itself.
    pripojitPrikazy();

    // The engine's own entries.
    connect(miVyhodnoceniTestu, &QAction::triggered, this, &frmZaklad::UkoncitTest);
    // Level numbers run from small to large: Malé 1, Střední 2, Velké 3.
    connect(miMale, &QAction::triggered, this, [this] { zvolitPismo(1); });
    connect(miStredni, &QAction::triggered, this, [this] { zvolitPismo(2); });
    connect(miVelke, &QAction::triggered, this, [this] { zvolitPismo(3); });
    // Closing goes through closeEvent, like the window's close box.
    connect(miKonec, &QAction::triggered, this, &QWidget::close);

    // Each top-level menu sets its entries' states as it opens.
    connect(mnuSoubor, &QMenu::aboutToShow, this, &frmZaklad::mnuSoubor_Click);
    connect(mnuTest, &QMenu::aboutToShow, this, &frmZaklad::mnuTest_Click);
    connect(muZacatecnik, &QMenu::aboutToShow, this, &frmZaklad::muZacatecnik_Click);
    // Ctrl+V and Ctrl+P must reach their handler, which applies the rule
    // itself when they fire; a state left from the last opening would
    // otherwise keep them dead after the test has ended.
    connect(muZacatecnik, &QMenu::aboutToHide, this, [this] {
        miVyuka->setEnabled(true);
        miProcvicovani->setEnabled(true);
    });
    connect(mnuZobrazit, &QMenu::aboutToShow, this, &frmZaklad::mnuZobrazit_Click);
    connect(mnuNastroji, &QMenu::aboutToShow, this, &frmZaklad::mnuNastroji_Click);
    connect(mnuNapoveda, &QMenu::aboutToShow, this, &frmZaklad::mnuNapoveda_Click);
}

// Each entry carries out its named operation. The entries that prepare a test
// apply their menu's rule first, as a shortcut fires without the menu opening,
// and do nothing while a test runs.
void frmZaklad::pripojitPrikazy()
{
    // The operation is looked up through the member pointer when the entry fires, not when it is
    // connected, so an operation assigned to prikazy after the menu is built still runs; an empty
    // one does nothing.
    const auto prikaz = [this](QAction *a, std::function<void()> PrikazyMenu::*operace) {
        connect(a, &QAction::triggered, this, [this, operace] {
            if (const auto &f = prikazy.*operace)
                f();
        });
    };
    // The rule runs first so the entries' states match the moment the shortcut fires; the
    // operation itself is guarded by testBezi() directly, not by the entry's enabled state.
    const auto pripravaTestu = [this](QAction *a, void (frmZaklad::*pravidlo)(), std::function<void()> f) {
        connect(a, &QAction::triggered, this, [this, pravidlo, f] {
            (this->*pravidlo)();
            if (!testBezi())
                f();
        });
    };
    prikaz(miOtevrit, &PrikazyMenu::otevrit);
    prikaz(miUlozit, &PrikazyMenu::ulozitJako);
    prikaz(miSlozka, &PrikazyMenu::slozka);
    prikaz(miPrepnoutIdentitu, &PrikazyMenu::prepnoutIdentitu);
    prikaz(miNovaIdentita, &PrikazyMenu::novaIdentita);
    prikaz(miSpravaIdentit, &PrikazyMenu::spravaIdentit);
    prikaz(miOdhlasitIdentitu, &PrikazyMenu::odhlasitIdentitu);
    prikaz(miMojeKlavesy, &PrikazyMenu::mojeKlavesy);
    prikaz(miDiktafon, &PrikazyMenu::diktafon);
    prikaz(miUzivatel, &PrikazyMenu::uzivatel);
    prikaz(miKlavesnice, &PrikazyMenu::klavesnice);
    prikaz(miMoznosti, &PrikazyMenu::moznosti);
    prikaz(miAplikace, &PrikazyMenu::oAplikaci);
    prikaz(miObsah, &PrikazyMenu::obsah);
    // Like prikaz, but returns the callable so that pripravaTestu can wrap it in its rule and
    // running-test check.
    const auto test = [this](std::function<void()> PrikazyMenu::*operace) {
        return [this, operace] {
            if (const auto &f = prikazy.*operace)
                f();
        };
    };
    // Binds the minute count, e.g. mi5Test calls testNaMinuty(5).
    const auto naMinuty = [this](int minut) {
        return [this, minut] {
            if (prikazy.testNaMinuty)
                prikazy.testNaMinuty(minut);
        };
    };
    pripravaTestu(miTestPresnosti, &frmZaklad::mnuTest_Click, test(&PrikazyMenu::testPresnosti));
    pripravaTestu(mi1Test, &frmZaklad::mnuTest_Click, naMinuty(1));
    pripravaTestu(mi5Test, &frmZaklad::mnuTest_Click, naMinuty(5));
    pripravaTestu(mi10Test, &frmZaklad::mnuTest_Click, naMinuty(10));
    pripravaTestu(mi30Test, &frmZaklad::mnuTest_Click, naMinuty(30));
    pripravaTestu(miTestSoubor, &frmZaklad::mnuTest_Click, test(&PrikazyMenu::testZeSouboru));
    pripravaTestu(miUzivTest, &frmZaklad::mnuTest_Click, test(&PrikazyMenu::uzivatelskyTest));
    pripravaTestu(miZkouska, &frmZaklad::mnuTest_Click, test(&PrikazyMenu::zkouska));
    // The beginner entries use the Začátečník menu's rule, whose states are reset when that menu
    // closes (see aboutToHide above).
    pripravaTestu(miVyuka, &frmZaklad::muZacatecnik_Click, test(&PrikazyMenu::vyuka));
    pripravaTestu(miProcvicovani, &frmZaklad::muZacatecnik_Click, test(&PrikazyMenu::procvicovani));
    pripravaTestu(miTrenink, &frmZaklad::muZacatecnik_Click, test(&PrikazyMenu::trenink));
}

// --- menu rules -----------------------------------------------------------------

void frmZaklad::mnuSoubor_Click()
{
    // Files, identities and quitting are off while the test clock runs.
    const bool volno = !testBezi();
    for (QAction *a : {miOtevrit, miSlozka, miIdentity->menuAction(), miPrepnoutIdentitu, miKonec})
        a->setEnabled(volno);
    // The main identity cannot be logged out and has no keystroke page of its own; unlike the
    // entries above, this rule ignores whether a test runs.
    miOdhlasitIdentitu->setEnabled(!jeHlavni(m_stav.identita.jmeno()));
    miMojeKlavesy->setEnabled(!jeHlavni(m_stav.identita.jmeno()));
}

void frmZaklad::mnuTest_Click()
{
    // Every entry that prepares a test waits until no test is running.
    for (QAction *a : {miTestPresnosti, mi1Test, mi5Test, mi10Test, mi30Test, miTestSoubor, miUzivTest, miZkouska})
        a->setEnabled(!testBezi());
    // Dictation needs the sound output, and one recording at a time.
    const Zvuky *z = app().zvuky;
    // app().zvuky may be null; then dictation stays off, as it does while its panel is already
    // open.
    miDiktafon->setEnabled(z && z->zvukOK && !testBezi() && !diktafonOtevren());
}

void frmZaklad::muZacatecnik_Click()
{
    miVyuka->setEnabled(!testBezi());
    miProcvicovani->setEnabled(!testBezi());
    miTrenink->setEnabled(!testBezi());
}

void frmZaklad::mnuZobrazit_Click()
{
    miUzivatel->setEnabled(!jeHlavni(m_stav.identita.jmeno()));
    miKlavesnice->setEnabled(!testBezi());
    // The text size can change only until anything has been typed in the current test.
    miPismo->menuAction()->setEnabled(!m_prubeh.stav().napsanoNeco);
    // Ending a test early (F5) makes sense only once it has started.
    miVyhodnoceniTestu->setEnabled(m_prubeh.stav().testZahajen);
}

void frmZaklad::mnuNastroji_Click()
{
    miMoznosti->setEnabled(!testBezi());
}

void frmZaklad::mnuNapoveda_Click()
{
    miAplikace->setEnabled(!testBezi());
}

// A shortcut acts on the state its entry's rule gives now, not on the state
// left from the last opening of its menu.
void frmZaklad::pravidlaZkratky(const QKeySequence &klavesy)
{
    // Each top-level menu paired with the rule that sets its entries' states.
    const std::pair<QMenu *, void (frmZaklad::*)()> menu[] = {
        {mnuSoubor, &frmZaklad::mnuSoubor_Click},       {mnuTest, &frmZaklad::mnuTest_Click},
        {muZacatecnik, &frmZaklad::muZacatecnik_Click}, {mnuZobrazit, &frmZaklad::mnuZobrazit_Click},
        {mnuNastroji, &frmZaklad::mnuNastroji_Click},   {mnuNapoveda, &frmZaklad::mnuNapoveda_Click},
    };
    for (const auto &[m, pravidlo] : menu) {
        // findChildren searches recursively, so a submenu's entries count for its top-level menu:
        // Ctrl+E (miOdhlasitIdentitu in miIdentity) runs mnuSoubor's rule, F5 runs mnuZobrazit's.
        const QList<QAction *> akce = m->findChildren<QAction *>();
        // A sequence found in several menus runs each of their rules; one found in none runs
        // nothing.
        if (std::any_of(akce.begin(), akce.end(), [&](const QAction *a) { return a->shortcut() == klavesy; }))
            (this->*pravidlo)();
    }
}

void frmZaklad::obnovitZamky()
{
    // Where the window system cannot tell, both stay as laid out.
    const std::optional<ZamkyKlaves> z = cistZamky();
    // With no reading both indicators are shown as on.
    stavovyRadek->ukazatZamky(!z || z->num, !z || z->caps);
}

bool frmZaklad::eventFilter(QObject *watched, QEvent *event)
{
    // A lock key pressed here, or pressed elsewhere while the program was in
    // the background: the lock state is read again.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Only lock keys pressed in a widget of this window count here; the other case below
        // covers presses made while another program was in front.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_CapsLock || key == Qt::Key_NumLock) && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == this)
            obnovitZamky();
        break;
    }
    // The application becoming active again is the moment a lock changed in the background shows
    // up.
    case QEvent::ApplicationStateChange:
        if (watched == qApp && qApp->applicationState() == Qt::ApplicationActive)
            obnovitZamky();
        break;
    // Losing focus matters only to line-by-line practice, whose input may take the focus back.
    case QEvent::FocusOut:
        filtrVyuky(watched, event);
        break;
    default:
        break;
    }
    // ShortcutOverride arrives before a shortcut fires, so the rule has set the entry's state by
    // the time Qt decides whether the enabled shortcut triggers.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // Only Ctrl combinations or keys whose code is Qt::Key_F1 or above (the function keys
        // among them) run the rules, so plain typing costs nothing; Key_unknown is excluded
        // because its code also lies above Key_F1.
        if (k->key() != Qt::Key_unknown && (k->key() >= Qt::Key_F1 || (k->modifiers() & Qt::ControlModifier)))
            pravidlaZkratky(QKeySequence(k->keyCombination()));
    }
    // The filter only observes: the event always goes on to the base class's handling.
    return QMainWindow::eventFilter(watched, event);
}

// Shows the name and applies the identity-dependent rules at once, so Ctrl+E is live without any
// menu having been opened.
void frmZaklad::ukazatIdentitu(const QString &jmeno)
{
    pruhPostupu->ukazatIdentitu(jmeno);
    miOdhlasitIdentitu->setEnabled(!jeHlavni(jmeno));
    miMojeKlavesy->setEnabled(!jeHlavni(jmeno));
    // The same rule as in mnuSoubor_Click and mnuZobrazit_Click: everything here is off for the
    // main identity.
    miUzivatel->setEnabled(!jeHlavni(jmeno));
}
