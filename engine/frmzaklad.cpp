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

frmZaklad::frmZaklad(StavProgramu &stav, QWidget *parent)
    : QMainWindow(parent)
    , m_stav(stav)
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
    // Over the whole application: the menu's rules applied as a shortcut
    // fires, the lock keys, the practice box's focus.
    qApp->installEventFilter(this);
    // Whoever changes the current identity or the options reaches this
    // window through their signals, never through its controls.
    connect(&m_stav.identita, &AktualniIdentita::zmenena, this, &frmZaklad::ukazatIdentitu);
    connect(&m_stav.moznosti, &Moznosti::changed, this, &frmZaklad::pouzitMoznosti);

    resize(twipsToPx(12000), twipsToPx(9000));
    Form_Resize();
    obnovitZamky();
}

frmZaklad::~frmZaklad() = default;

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
    // The indicators read the running practice: its record, its errors and limits.
    panelLimitu->vstup = [this] {
        const ModPromenne &s = m_prubeh.stav();
        VstupLimitu v;
        v.cas = app().platform->casHodin();
        v.startHodin = s.TestParameters.startHodin;
        v.delka = s.zaznamVyuky.size();
        v.chyby = s.pocetChyb;
        v.limitRychlosti = s.TestParameters.limitRychlosti;
        v.limitChyb = s.TestParameters.limitChyb;
        v.viditelne = m_stav.moznosti.Options.limity();
        return v;
    };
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

    const TOptions &o = m_stav.moznosti.Options;
    plochaZadani->nastavitBarvuPruhuB(toQColor(o.Barva.value_or(systemColor(15))));
    plochaZadani->nastavitBarvuPruhuA(toQColor(o.Barva2.value_or(systemColor(9))));
    plochaZadani->nastavitBarvuTextu(toQColor(o.BarvaPisma.value_or(0)));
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
    // The second of the block after three errors in a row, shown on the
    // cursor box.
    tmrBlok = new Casovac(QStringLiteral("tmrBlok"), 1000, this);
    tmrBlok->setHandler([this] { ukoncitBlok(); });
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

void frmZaklad::nastavitUrovenPisma(int n)
{
    (n == 1 ? miMale : n == 2 ? miStredni : miVelke)->setChecked(true);
    panelVyuky->kurzorNaZacatek(n);
    panelOpisu->nastavitUroven(n);
    plochaZadani->nastavitUroven(n);
}

void frmZaklad::dokoncitUrovenPisma()
{
    const int uroven = aktualniPismo();
    panelVyuky->nastavitUroven(uroven);
    plochaZadani->nastavitMerici(uroven);
    panelVyuky->kurzorNaZacatek(uroven);
    panelOpisu->nastavitUroven(uroven);
}

void frmZaklad::prepnoutPismo(int n)
{
    TOptions &o = m_stav.moznosti.Options;
    if (o.Pismo == n)
        return;
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Pismo"), QString::number(n));
    o.Pismo = static_cast<qint16>(n);
    nastavitUrovenPisma(n);
}

void frmZaklad::zvolitPismo(int n)
{
    prepnoutPismo(n);
    dokoncitUrovenPisma();
}

// --- what other windows and the load do here --------------------------------------

void frmZaklad::pouzitMoznosti()
{
    const TOptions &o = m_stav.moznosti.Options;
    plochaZadani->ukazatPruhy(o.Pozadi == 1);
    if (o.Barva)
        plochaZadani->nastavitBarvuPruhuB(toQColor(*o.Barva));
    if (o.Barva2)
        plochaZadani->nastavitBarvuPruhuA(toQColor(*o.Barva2));
    if (o.BarvaPisma)
        plochaZadani->nastavitBarvuTextu(toQColor(*o.BarvaPisma));
    // The options name the text size; the window switches when it is laid
    // out in another one (the window is laid out small when it loads).
    if (o.Pismo >= 1 && o.Pismo <= 3) {
        if (o.Pismo != aktualniPismo()) {
            nastavitUrovenPisma(o.Pismo);
            dokoncitUrovenPisma();
        } else {
            (o.Pismo == 1 ? miMale : o.Pismo == 2 ? miStredni : miVelke)->setChecked(true);
        }
    }
    // The keyboard shows only while practising, and its option hides the
    // keyboard alone, not the frames beside it.
    zobrazitPanelyVyuky();
    // The loss per error of the test being set up, shown only when a test
    // is set up.
    m_prubeh.priprava().TestParameters.ztrataZaChybu = o.Chyba;
    pruhInformaci->obnovitZtratu(o.Chyba);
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
    if (m_prubeh.priprava().vyuka())
        panelVyuky->txtVVysledek->setFocus();
    else
        panelOpisu->txtVysledek->setFocus();
}

// --- close ----------------------------------------------------------------------------

void frmZaklad::closeEvent(QCloseEvent *event)
{
    if (!m_ukoncuje && testBezi()) {
        // A running test is not thrown away without a word.
        m_ptaSeNaKonec = true;
        const MsgAnswer odpoved
            = app().platform->MsgBox(QStringLiteral("Test právě běží. Opravdu ukončit?"), MsgIcon::Warning,
                                     QStringLiteral("Ukončení"), MsgButtons::YesNo);
        m_ptaSeNaKonec = false;
        if (odpoved != MsgAnswer::Yes) {
            event->ignore();
            if (m_vysledekPoOtazce) {
                m_vysledekPoOtazce = false;
                ukazatVysledek();
            }
            return;
        }
        m_vysledekPoOtazce = false;
    }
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
