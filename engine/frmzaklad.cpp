#include "frmzaklad.h"

#include "app/context.h"
#include "engine/ovladace.h"
#include "engine/paneldiktafonu.h"
#include "engine/panelopisu.h"
#include "engine/panelvyuky.h"
#include "engine/pismo.h"
#include "engine/plochazadani.h"
#include "engine/pruhinformaci.h"
#include "engine/pruhpostupu.h"
#include "engine/stavovyradek.h"
#include "engine/typingbox.h"
#include "identities/identity.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "platform/colors.h"
#include "platform/platform.h"
#include "platform/qcolors.h"
#include "platform/store.h"
#include "platform/zamky.h"
#include "sound/zvuky.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

using namespace polohy;

// --- construction ---------------------------------------------------------------

frmZaklad::frmZaklad(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmZaklad"));
    setWindowTitle(QStringLiteral("Tastro"));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("stred"));
    setCentralWidget(central);
    pozadi(central, toQColor(systemColor(15)));
    setMinimumSize(twipsToPx(9400), twipsToPx(6500));

    vytvoritPanely();
    vytvoritMenu();
    pripojitCasovace();
    app().zaklad = this;
    // Over the whole application: the menu's rules applied as a shortcut
    // fires, the lock keys, the practice box's focus.
    qApp->installEventFilter(this);
    // Whoever changes the current identity reaches this window's captions
    // through the context's hook, never through its controls.
    app().identitaZmenena = [this](const QString &jmeno) { ukazatIdentitu(jmeno); };

    resize(twipsToPx(12000), twipsToPx(9000));
    Form_Resize();
    obnovitZamky();
}

frmZaklad::~frmZaklad()
{
    if (app().zaklad == this) {
        app().zaklad = nullptr;
        app().identitaZmenena = nullptr;
    }
}

void frmZaklad::vytvoritPanely()
{
    QWidget *c = centralWidget();
    // Created in the order in which they lie over each other: the practice
    // panel covers the target area, the keyboard the free-copying panel.
    pruhPostupu = new PruhPostupu(c);
    pruhInformaci = new PruhInformaci(c);
    plochaZadani = new PlochaZadani(c);
    panelVyuky = new PanelVyuky(c);
    panelVyuky->hide();
    TypingBox *praxe = panelVyuky->txtVVysledek;
    praxe->onKeyDown = [this](QKeyEvent *e) { return txtVVysledek_KeyDown(e); };
    connect(praxe, &QPlainTextEdit::textChanged, this, [this] { txtVVysledek_Change(); });
    // Its focus is watched by the window's filter on the whole application.
    panelOpisu = new PanelOpisu(c);
    panelOpisu->txtVysledek->onKeyDown = [this](QKeyEvent *e) { return txtVysledek_KeyDown(e); };
    connect(panelOpisu->txtVysledek, &QPlainTextEdit::textChanged, this, [this] { txtVysledek_Change(); });
    // The keyboard panel keeps the limit frame left of the keyboard and the
    // error list right of it.
    panelKlavesnice = new PanelKlavesnice(c);
    panelLimitu = new PanelLimitu(panelKlavesnice);
    seznamChyb = new SeznamChyb(panelKlavesnice);
    panelKlavesnice->umistitBocni(panelLimitu, seznamChyb);
    panelKlavesnice->hide();
    // The practice input's key-downs and key-ups show the keys held.
    panelKlavesnice->sledovat(praxe);
    panelDiktafonu = new PanelDiktafonu(c);
    panelDiktafonu->poPrikazu = [this] { panelOpisu->txtVysledek->setFocus(); };
    panelDiktafonu->priZavreni = [this] { zavritDiktafon(); };
    imgNakonci = new Prechod(c, QStringLiteral("imgNakonci"), prechod(QColor(0xe3e8ef), QColor(0x8a9bb3)));
    stavovyRadek = new StavovyRadek(this);
    setStatusBar(stavovyRadek);

    const TOptions &o = app().Options;
    plochaZadani->nastavitBarvuPruhuB(toQColor(o.Barva.value_or(systemColor(15))));
    plochaZadani->nastavitBarvuPruhuA(toQColor(o.Barva2.value_or(systemColor(9))));
    plochaZadani->nastavitBarvuTextu(toQColor(o.BarvaPisma.value_or(0)));
}

void frmZaklad::vytvoritMenu()
{
    QMenuBar *bar = menuBar();
    auto menu = [&](QMenu *parentMenu, const QString &name, const QString &title) {
        QMenu *m = parentMenu ? parentMenu->addMenu(title) : bar->addMenu(title);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name + QStringLiteral("_akce"));
        return m;
    };
    auto entry = [&](QMenu *m, const QString &name, const QString &text, const QKeySequence &key = {}) {
        QAction *a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, name] {
            if (prikazMenu)
                prikazMenu(name);
        });
        return a;
    };
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };

    mnuSoubor = menu(nullptr, QStringLiteral("mnuSoubor"), QStringLiteral("&Soubor"));
    miOtevrit = entry(mnuSoubor, QStringLiteral("miOtevrit"), QStringLiteral("&Otevřít ..."), ctrl(Qt::Key_O));
    miUlozit = entry(mnuSoubor, QStringLiteral("miUlozit"), QStringLiteral("Uložit &jako..."), ctrl(Qt::Key_S));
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
    miOdhlasitIdentitu->setEnabled(false);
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

    muZacatecnik = menu(nullptr, QStringLiteral("muZacatecnik"), QStringLiteral("&Začátečník"));
    miVyuka = entry(muZacatecnik, QStringLiteral("miVyuka"), QStringLiteral("&Výuka"), ctrl(Qt::Key_V));
    miProcvicovani
        = entry(muZacatecnik, QStringLiteral("miProcvicovani"), QStringLiteral("&Procvičování"), ctrl(Qt::Key_P));

    mnuZobrazit = menu(nullptr, QStringLiteral("mnuZobrazit"), QStringLiteral("Z&obrazit"));
    miUzivatel = entry(mnuZobrazit, QStringLiteral("miUzivatel"), QStringLiteral("&Uživatel..."));
    miKlavesnice = entry(mnuZobrazit, QStringLiteral("miKlavesnice"), QStringLiteral("&Klávesnice"), ctrl(Qt::Key_K));
    miPismo = menu(mnuZobrazit, QStringLiteral("miPismo"), QStringLiteral("&Písmo"));
    miVelke = entry(miPismo, QStringLiteral("miVelke"), QStringLiteral("&Velké"));
    miStredni = entry(miPismo, QStringLiteral("miStredni"), QStringLiteral("&Střední"));
    miMale = entry(miPismo, QStringLiteral("miMale"), QStringLiteral("&Malé"));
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

    // The engine's own entries.
    connect(mi1Test, &QAction::triggered, this, &frmZaklad::minutovyTest);
    connect(miVyhodnoceniTestu, &QAction::triggered, this, &frmZaklad::UkoncitTest);
    connect(miMale, &QAction::triggered, this, [this] { zvolitPismo(1); });
    connect(miStredni, &QAction::triggered, this, [this] { zvolitPismo(2); });
    connect(miVelke, &QAction::triggered, this, [this] { zvolitPismo(3); });
    connect(miKonec, &QAction::triggered, this, &QWidget::close);
    connect(miObsah, &QAction::triggered, this, [] {
        app().platform->MsgBox(
            QStringLiteral(
                "Veškeré informace ohledně ovládání a používání tohoto programu naleznete na instalačním CD v "
                "podobě dokumentu Word v kořenovém adresáři pod názvem manuál.doc"),
            MsgIcon::Information, QStringLiteral("Tastro"));
    });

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

void frmZaklad::pripojitCasovace()
{
    // The test clock ticks only when something is due: its handler arms it
    // for the next update, sample or the end.
    tmrCas = new Casovac(QStringLiteral("tmrCas"), 0, this);
    tmrCasik = new Casovac(QStringLiteral("tmrCasik"), 980, this);
    tmrVypnuti = new Casovac(QStringLiteral("tmrVypnuti"), 1000, this);
    tmrCas->setHandler([this] { tmrCas_Timer(); });
    tmrCasik->setHandler([this] { tmrCasik_Timer(); });
    tmrVypnuti->setHandler([this] { tmrVypnuti_Timer(); });
}

// --- menu rules -----------------------------------------------------------------

void frmZaklad::mnuSoubor_Click()
{
    const bool volno = !testBezi();
    for (QAction *a : {miOtevrit, miSlozka, miIdentity->menuAction(), miPrepnoutIdentitu, miKonec})
        a->setEnabled(volno);
    miOdhlasitIdentitu->setEnabled(!jeHlavni(app().aktualniIdentita));
}

void frmZaklad::mnuTest_Click()
{
    // Every entry that prepares a test waits until no test is running.
    for (QAction *a : {miTestPresnosti, mi1Test, mi5Test, mi10Test, mi30Test, miTestSoubor, miUzivTest})
        a->setEnabled(!testBezi());
    // Dictation needs the sound output, and one recording at a time.
    const Zvuky *z = app().zvuky;
    miDiktafon->setEnabled(z && z->zvukOK && !testBezi() && !diktafonOtevren());
}

void frmZaklad::muZacatecnik_Click()
{
    miVyuka->setEnabled(!testBezi());
    miProcvicovani->setEnabled(!testBezi());
}

void frmZaklad::mnuZobrazit_Click()
{
    miUzivatel->setEnabled(!jeHlavni(app().aktualniIdentita));
    miKlavesnice->setEnabled(!testBezi());
    miPismo->menuAction()->setEnabled(!app().stav.napsanoNeco);
    miVyhodnoceniTestu->setEnabled(app().stav.testZahajen);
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
    const std::pair<QMenu *, void (frmZaklad::*)()> menu[] = {
        {mnuSoubor, &frmZaklad::mnuSoubor_Click},       {mnuTest, &frmZaklad::mnuTest_Click},
        {muZacatecnik, &frmZaklad::muZacatecnik_Click}, {mnuZobrazit, &frmZaklad::mnuZobrazit_Click},
        {mnuNastroji, &frmZaklad::mnuNastroji_Click},   {mnuNapoveda, &frmZaklad::mnuNapoveda_Click},
    };
    for (const auto &[m, pravidlo] : menu) {
        const QList<QAction *> akce = m->findChildren<QAction *>();
        if (std::any_of(akce.begin(), akce.end(), [&](const QAction *a) { return a->shortcut() == klavesy; }))
            (this->*pravidlo)();
    }
}

void frmZaklad::obnovitZamky()
{
    // Where the window system cannot tell, both stay as laid out.
    const std::optional<ZamkyKlaves> z = cistZamky();
    stavovyRadek->ukazatZamky(!z || z->num, !z || z->caps);
}

bool frmZaklad::eventFilter(QObject *watched, QEvent *event)
{
    // A lock key pressed here, or pressed elsewhere while the program was in
    // the background: the lock state is read again.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_CapsLock || key == Qt::Key_NumLock) && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == this)
            obnovitZamky();
        break;
    }
    case QEvent::ApplicationStateChange:
        if (watched == qApp && qApp->applicationState() == Qt::ApplicationActive)
            obnovitZamky();
        break;
    case QEvent::FocusOut:
        filtrVyuky(watched, event);
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() != Qt::Key_unknown && (k->key() >= Qt::Key_F1 || (k->modifiers() & Qt::ControlModifier)))
            pravidlaZkratky(QKeySequence(k->keyCombination()));
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmZaklad::ukazatIdentitu(const QString &jmeno)
{
    pruhPostupu->ukazatIdentitu(jmeno);
    miOdhlasitIdentitu->setEnabled(!jeHlavni(jmeno));
    miUzivatel->setEnabled(!jeHlavni(jmeno));
}

// --- layout ---------------------------------------------------------------------

int frmZaklad::sirkaOkna() const
{
    return pxToTwips(centralWidget()->width());
}
int frmZaklad::vyskaOkna() const
{
    return pxToTwips(centralWidget()->height());
}
const Plocha &frmZaklad::plocha() const
{
    return plochaZadani->plocha();
}
Miry frmZaklad::miry() const
{
    return plochaZadani->miry();
}

void frmZaklad::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmZaklad::Form_Resize()
{
    if (m_vRozvrzeni)
        return;
    m_vRozvrzeni = true;
    // The minimum size, also where no window manager holds the window to it:
    // a smaller window is enlarged again once this resize is done.
    if (!isMinimized() && !isMaximized() && !isFullScreen() && (width() < minimumWidth() || height() < minimumHeight()))
        QMetaObject::invokeMethod(
            this, [this] { resize(qMax(width(), minimumWidth()), qMax(height(), minimumHeight())); },
            Qt::QueuedConnection);
    if (!isMinimized()) {
        const int W = sirkaOkna();
        const int H = vyskaOkna();
        // The bottom picture.
        umistit(imgNakonci, 0, H - 465, W, 465);
        // The progress strip with the clock captions, and the information strip.
        umistit(pruhPostupu, 0, 0, W, 450);
        pruhPostupu->rozmistit(W);
        umistit(pruhInformaci, 0, 450, W, 870);
        pruhInformaci->rozmistit(W);
        // The target area in the upper half, and the practice panel over it.
        plochaZadani->rozmistit(W, H);
        panelVyuky->rozmistit(W, H / 2 - 1365);
        // The typing panel in the lower half, and the keyboard panel in its
        // place (it places the frames beside the keyboard itself).
        panelOpisu->rozmistit(W, H);
        umistit(panelKlavesnice, 120, H / 2 + 345, W - 240, H / 2 - 825);
        // The dictaphone panel, centred on the screen's width over the target area.
        panelDiktafonu->rozmistit(app().platform->ScreenSize().width(), W, horni(plochaZadani));
    }
    // A normal window whose edge lies off the screen comes back to its origin.
    if (!isMinimized() && !isMaximized() && (x() < 0 || y() < 0))
        move(qMax(0, x()), qMax(0, y()));
    m_vRozvrzeni = false;
}

// --- font levels ----------------------------------------------------------------

int frmZaklad::aktualniPismo() const
{
    return plochaZadani->uroven();
}

void frmZaklad::prepnoutPismo(int n)
{
    const int p = app().Options.Pismo;
    if (p == n)
        return;
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Pismo"), QString::number(n));
    (n == 1 ? miMale : n == 2 ? miStredni : miVelke)->setChecked(true);
    panelVyuky->kurzorNaZacatek(n);
    panelOpisu->nastavitUroven(n);
    app().Options.Pismo = static_cast<qint16>(n);
    plochaZadani->nastavitUroven(n);
}

void frmZaklad::MalePismo()
{
    prepnoutPismo(1);
}
void frmZaklad::StredniPismo()
{
    prepnoutPismo(2);
}
void frmZaklad::VelkePismo()
{
    prepnoutPismo(3);
}

void frmZaklad::zvolitPismo(int n)
{
    prepnoutPismo(n);
    const int uroven = aktualniPismo();
    panelVyuky->nastavitUroven(uroven);
    plochaZadani->nastavitMerici(uroven);
    panelVyuky->kurzorNaZacatek(uroven);
    panelOpisu->nastavitUroven(uroven);
}

// --- what other windows and the load do here --------------------------------------

void frmZaklad::pripojitMoznosti(MoznostiHooks &hooks)
{
    hooks.pozadi = [this](bool viditelne) { plochaZadani->ukazatPruhy(viditelne); };
    hooks.barva = [this](qint32 c) { plochaZadani->nastavitBarvuPruhuB(toQColor(c)); };
    hooks.barva2 = [this](qint32 c) { plochaZadani->nastavitBarvuPruhuA(toQColor(c)); };
    hooks.barvaPisma = [this](qint32 c) { plochaZadani->nastavitBarvuTextu(toQColor(c)); };
    // The window is laid out small when it loads; 2 and 3 switch from there.
    hooks.pismo = [this](int n) {
        if (n == 2) {
            StredniPismo();
        } else if (n == 3) {
            VelkePismo();
        } else {
            app().Options.Pismo = 1;
            miMale->setChecked(true);
        }
    };
    // The options window's "OK": the keyboard shows only while practising,
    // and its option hides the keyboard alone, not the frames beside it.
    hooks.klavesnice = [this](bool) { zobrazitPanelyVyuky(); };
    hooks.limity = [this](bool zobrazit) { panelLimitu->setVisible(zobrazit); };
    hooks.seznamChyb = [this](bool zobrazit) { seznamChyb->setVisible(zobrazit); };
    // Only a test that is set up shows its loss per error.
    hooks.ztrata = [this](qint16 ztrata) {
        if (!pruhInformaci->lblZtrata->text().isEmpty())
            pruhInformaci->lblZtrata->setText(QString::number(ztrata));
    };
    hooks.zmenitPismo = [this](int n) { zvolitPismo(n); };
}

void frmZaklad::skrytPsani()
{
    panelOpisu->txtVysledek->hide();
}

void frmZaklad::povolitDiktafon(bool povolit)
{
    miDiktafon->setEnabled(povolit);
}

void frmZaklad::zakazatPsani()
{
    panelOpisu->txtVysledek->setEnabled(false);
}

bool frmZaklad::lzeUlozitJako() const
{
    return miUlozit->isEnabled();
}

void frmZaklad::kurzorNaZacatek()
{
    panelVyuky->kurzorNaZacatek(aktualniPismo());
}

void frmZaklad::kurzorNaLevyOkraj()
{
    panelVyuky->kurzorNaLevyOkraj();
}

void frmZaklad::zaostritPsani()
{
    // The box may not take the focus (hidden in another mode): nothing to do then.
    if (app().stav.rezim == QLatin1String("Vyuka"))
        panelVyuky->txtVVysledek->setFocus();
    else
        panelOpisu->txtVysledek->setFocus();
}

// --- close ----------------------------------------------------------------------------

void frmZaklad::closeEvent(QCloseEvent *event)
{
    if (!m_ukoncuje) {
        m_ukoncuje = true;
        // A test that is running ends here: no timer of it may open the
        // result window over the about window.
        zastavitCasovace();
        if (priUkonceni)
            priUkonceni();
    }
    event->accept();
}
