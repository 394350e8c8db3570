#include "frmzaklad.h"

#include "engine/hodiny.h"
#include "engine/pismo.h"
#include "engine/textblok.h"
#include "engine/zadani.h"
#include "settings/options.h"
#include "platform/store.h"
#include "app/context.h"
#include "platform/qcolors.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/twips.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>

// --- the typing box -------------------------------------------------------------

TypingBox::TypingBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TypingBox::keyPressEvent(QKeyEvent *event)
{
    if (onKeyDown && onKeyDown(event))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

// The typed text must be typed: nothing is pasted or dropped into the box, by
// shortcut, context menu, middle click or drag. The clipboard is left alone.
bool TypingBox::canInsertFromMimeData(const QMimeData *) const { return false; }
void TypingBox::insertFromMimeData(const QMimeData *) {}
// Nor can typed text be dragged or copied out to be pasted back.
QMimeData *TypingBox::createMimeDataFromSelection() const { return new QMimeData; }

// --- geometry helpers -----------------------------------------------------------

void frmZaklad::umistit(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsToPx(left), twipsToPx(top), qMax(0, twipsToPx(width)), qMax(0, twipsToPx(height)));
}
int frmZaklad::leva(const QWidget *w) { return pxToTwips(w->x()); }
int frmZaklad::horni(const QWidget *w) { return pxToTwips(w->y()); }
int frmZaklad::sirka(const QWidget *w) { return pxToTwips(w->width()); }
int frmZaklad::vyska(const QWidget *w) { return pxToTwips(w->height()); }

int frmZaklad::sirkaOkna() const { return pxToTwips(centralWidget()->width()); }
int frmZaklad::vyskaOkna() const { return pxToTwips(centralWidget()->height()); }

int frmZaklad::aktualniPismo() const
{
    const int n = app().Options.Pismo;
    return n >= 1 && n <= 3 ? n : 1;
}

namespace {

QLabel *popisek(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QWidget *panel(QWidget *parent, const QString &name, const QString &style)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, style));
    return w;
}

void pozadi(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString dveCislice(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

const char *kStyleKonecna = "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f7fb, stop:1 #cdd8e6);"
                            "border: 1px solid #8a9bb3;";
const char *kStyleZacatek = "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3d6fb6, stop:1 #1c3f78);";

} // namespace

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

    vytvoritOvladace();
    vytvoritMenu();
    pripojitCasovace();
    app().zaklad = this;

    resize(twipsToPx(12000), twipsToPx(9000));
    rozmistitPruhy();
    napasovatKopie();
    m_plocha.doKlidu(vyskaRadku(aktualniPismo()));
    umistitKopie();
}

frmZaklad::~frmZaklad()
{
    if (app().zaklad == this)
        app().zaklad = nullptr;
}

void frmZaklad::vytvoritOvladace()
{
    QWidget *c = centralWidget();
    QFont tahoma(QStringLiteral("DejaVu Sans"));
    tahoma.setPointSizeF(14.25);
    tahoma.setBold(true);

    // Progress strip: the black captions on the strip, the white ones on the bar.
    lblKonecna = popisek(c, QStringLiteral("lblKonecna"));
    lblKonecna->setStyleSheet(QString::fromLatin1("#lblKonecna { %1 }").arg(QLatin1String(kStyleKonecna)));
    lblZacatek = popisek(c, QStringLiteral("lblZacatek"));
    lblZacatek->setStyleSheet(QString::fromLatin1("#lblZacatek { %1 }").arg(QLatin1String(kStyleZacatek)));
    lblZacatek->resize(twipsToPx(15), twipsToPx(360)); // the bar starts empty
    for (int i = 0; i < 2; ++i) {
        QWidget *host = i == 0 ? static_cast<QWidget *>(lblKonecna) : lblZacatek;
        const QString colour = i == 0 ? QStringLiteral("black") : QStringLiteral("white");
        auto caption = [&](const QString &name, const QString &text) {
            QLabel *l = popisek(host, name, text);
            l->setProperty("index", i);
            l->setFont(tahoma);
            l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
            l->adjustSize();
            return l;
        };
        Label4[i] = caption(QStringLiteral("Label4_%1").arg(i), QStringLiteral("Identita uživatele"));
        lblIdentita[i] = caption(QStringLiteral("lblIdentita_%1").arg(i), QStringLiteral("Hlavní"));
        lblMinuta[i] = caption(QStringLiteral("lblMinuta_%1").arg(i), QStringLiteral("00"));
        lblDvojtecka[i] = caption(QStringLiteral("lblDvojtecka_%1").arg(i), QStringLiteral(":"));
        lblSekunda[i] = caption(QStringLiteral("lblSekunda_%1").arg(i), QStringLiteral("00"));
    }
    picKonecnaKonec = panel(c, QStringLiteral("picKonecnaKonec"), QStringLiteral("background: #8a9bb3;"));

    // Information strip.
    picInformace = panel(c, QStringLiteral("picInformace"),
                         QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfbf8, stop:1 #e9e7df);"));
    picInformaceKonec = panel(c, QStringLiteral("picInformaceKonec"), QStringLiteral("background: #c9c5b6;"));
    QFont bold = font();
    bold.setBold(true);
    Label1 = popisek(c, QStringLiteral("Label1"), QStringLiteral("Název testu:"));
    Label2 = popisek(c, QStringLiteral("Label2"), QStringLiteral("Doba testu:"));
    Label6 = popisek(c, QStringLiteral("Label6"), QStringLiteral("Zahájení testu:"));
    label9 = popisek(c, QStringLiteral("label9"), QStringLiteral("Ztráta úhozů za chybu:"));
    lblNazev = popisek(c, QStringLiteral("lblNazev"));
    lblDoba = popisek(c, QStringLiteral("lblDoba"));
    lblZahajeni = popisek(c, QStringLiteral("lblZahajeni"));
    lblZtrata = popisek(c, QStringLiteral("lblZtrata"));
    // The strip's captions are small so that "Ztráta úhozů za chybu:" fits
    // the 1920 twips before its value.
    QFont small = font();
    small.setPointSize(8);
    bold.setPointSize(8);
    for (QLabel *l : {Label1, Label2, Label6, label9})
        l->setFont(small);
    for (QLabel *l : {lblNazev, lblDoba, lblZahajeni, lblZtrata})
        l->setFont(bold);
    for (int i = 0; i < 3; ++i)
        Line1[i] = panel(c, i == 1 ? QStringLiteral("Line2") : QStringLiteral("Line1_%1").arg(i), QStringLiteral("background: #9aa3ad;"));

    // Target area and its scrolling plane.
    picZadani = new QWidget(c);
    picZadani->setObjectName(QStringLiteral("picZadani"));
    pozadi(picZadani, toQColor(systemColor(9)));
    PicPozadi = new QWidget(picZadani);
    PicPozadi->setObjectName(QStringLiteral("PicPozadi"));
    pozadi(PicPozadi, toQColor(systemColor(9)));
    for (int i = 1; i <= 10; ++i) {
        lblLinka[i] = popisek(PicPozadi, QStringLiteral("lblLinka_%1").arg(i));
        lblLinka[i]->setAutoFillBackground(true);
    }
    for (int i = 1; i <= 10; ++i) {
        lbllinka1[i] = popisek(PicPozadi, QStringLiteral("lbllinka1_%1").arg(i));
        lbllinka1[i]->setAutoFillBackground(true);
    }
    picVlevo = panel(PicPozadi, QStringLiteral("picVlevo"),
                     QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #d9dee6, stop:0.8 #eef1f5, stop:1 #b9c2cf);"));
    picVpravo = panel(PicPozadi, QStringLiteral("picVpravo"),
                      QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #b9c2cf, stop:0.2 #eef1f5, stop:1 #d9dee6);"));
    for (int i = 1; i <= 3; ++i) {
        lblZadani[i] = new TextBlok(PicPozadi);
        lblZadani[i]->setObjectName(QStringLiteral("lblZadani_%1").arg(i));
        lblZadani[i]->hide();
    }
    lblVelikostPisma = popisek(c, QStringLiteral("lblVelikostPisma"), QStringLiteral("A"));
    lblVelikostPisma->hide();
    picStred = panel(c, QStringLiteral("picStred"),
                     QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #8a9bb3, stop:1 #e3e8ef);"));
    picStredKonec = panel(c, QStringLiteral("picStredKonec"), QStringLiteral("background: #8a9bb3;"));

    // Practice panel (covers the target area while practising).
    picVZadani = new QWidget(c);
    picVZadani->setObjectName(QStringLiteral("picVZadani"));
    pozadi(picVZadani, toQColor(systemColor(9)));
    picVpozadiVpravo = panel(picVZadani, QStringLiteral("picVpozadiVpravo"), QStringLiteral("background: #d9dee6;"));
    for (int i = 0; i <= 10; ++i)
        lblRadek[i] = popisek(picVZadani, QStringLiteral("lblRadek_%1").arg(i));
    lblRadek[1]->setStyleSheet(QStringLiteral("color: #c00000;"));
    Shape1 = panel(picVZadani, QStringLiteral("Shape1"), QStringLiteral("border: 2px solid #1c3f78; background: transparent;"));
    txtVVysledek = new TypingBox(picVZadani);
    txtVVysledek->setObjectName(QStringLiteral("txtVVysledek"));
    txtVVysledek->hide();
    picVZadani->hide();

    // Typing panel.
    Picture1 = new QWidget(c);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    pozadi(Picture1, toQColor(systemColor(9)));
    txtVysledek = new TypingBox(Picture1);
    txtVysledek->setObjectName(QStringLiteral("txtVysledek"));
    txtVysledek->onKeyDown = [this](QKeyEvent *e) { return txtVysledek_KeyDown(e); };
    connect(txtVysledek, &QPlainTextEdit::textChanged, this, [this] { txtVysledek_Change(); });

    // Keyboard panel with the limit indicators and the error list (practice).
    picKlavesnice = new QWidget(c);
    picKlavesnice->setObjectName(QStringLiteral("picKlavesnice"));
    pozadi(picKlavesnice, toQColor(systemColor(15)));
    imgKlavesnice = popisek(picKlavesnice, QStringLiteral("imgKlavesnice"));
    lblPopis = popisek(picKlavesnice, QStringLiteral("lblPopis"));
    lblPopis1 = popisek(picKlavesnice, QStringLiteral("lblPopis1"));
    frmLimity = new QWidget(picKlavesnice);
    frmLimity->setObjectName(QStringLiteral("frmLimity"));
    lblZRychlost = popisek(frmLimity, QStringLiteral("lblZRychlost"));
    lblCChyby = popisek(frmLimity, QStringLiteral("lblCChyby"));
    lblRychlost = popisek(frmLimity, QStringLiteral("lblRychlost"), QStringLiteral("0"));
    lblChyby = popisek(frmLimity, QStringLiteral("lblChyby"), QStringLiteral("0"));
    lblProcentoRychlosti = popisek(frmLimity, QStringLiteral("lblProcentoRychlosti"), QStringLiteral("0 %"));
    lblProcentoChyb = popisek(frmLimity, QStringLiteral("lblProcentoChyb"), QStringLiteral("0 %"));
    frmSeznamChyb = new QWidget(picKlavesnice);
    frmSeznamChyb->setObjectName(QStringLiteral("frmSeznamChyb"));
    lstSeznamChyb = new QListWidget(frmSeznamChyb);
    lstSeznamChyb->setObjectName(QStringLiteral("lstSeznamChyb"));
    picKlavesnice->hide();

    picDiktafon = new QWidget(c);
    picDiktafon->setObjectName(QStringLiteral("picDiktafon"));
    picDiktafon->hide();

    imgNakonci = popisek(c, QStringLiteral("imgNakonci"));
    imgNakonci->setStyleSheet(QStringLiteral(
        "#imgNakonci { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e3e8ef, stop:1 #8a9bb3); }"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    for (const char *panelText : {"NUM", "CAPS"}) {
        auto *l = new QLabel(QLatin1String(panelText), StatusBar1);
        l->setObjectName(QStringLiteral("StatusBar1_%1").arg(QLatin1String(panelText)));
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(twipsToPx(900));
        l->setAlignment(Qt::AlignCenter);
        StatusBar1->addPermanentWidget(l);
    }
    setStatusBar(StatusBar1);

    // Level 1 as designed.
    const int n = 1;
    for (TextBlok *k : {lblZadani[1], lblZadani[2], lblZadani[3]}) {
        k->setTextFont(pismoTextu(velikostPisma(n)));
        k->setLineHeight(twipsToPx(vyskaRadku(n)));
    }
    lblVelikostPisma->setFont(pismoTextu(velikostPisma(n)));
    txtVysledek->setFont(pismoTextu(velikostPisma(n)));
    txtVVysledek->setFont(pismoTextu(velikostPisma(n)));
    for (QLabel *r : lblRadek)
        r->setFont(pismoTextu(velikostPisma(n)));
    nastavitBarvuPruhu();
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

    mnuSoubor = menu(nullptr, QStringLiteral("mnuSoubor"), QStringLiteral("&Soubor"));
    miOtevrit = entry(mnuSoubor, QStringLiteral("miOtevrit"), QStringLiteral("&Otevřít ..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    miUlozit = entry(mnuSoubor, QStringLiteral("miUlozit"), QStringLiteral("Uložit &jako..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    miUlozit->setEnabled(false);
    miSlozka = entry(mnuSoubor, QStringLiteral("miSlozka"), QStringLiteral("S&ložka"));
    mnuSoubor->addSeparator();
    miPrepnoutIdentitu = entry(mnuSoubor, QStringLiteral("miPrepnoutIdentitu"), QStringLiteral("&Přepnout identitu..."));
    miIdentity = menu(mnuSoubor, QStringLiteral("miIdentity"), QStringLiteral("&Identity Uživatelů"));
    miNovaIdentita = entry(miIdentity, QStringLiteral("miNovaIdentita"), QStringLiteral("&Vytvořit novou identitu..."));
    miSpravaIdentit = entry(miIdentity, QStringLiteral("miSpravaIdentit"), QStringLiteral("S&práva identit..."));
    miOdhlasitIdentitu = entry(miIdentity, QStringLiteral("miOdhlasitIdentitu"), QStringLiteral("O&dhlásit identitu..."),
                               QKeySequence(Qt::CTRL | Qt::Key_E));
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
    miVyuka = entry(muZacatecnik, QStringLiteral("miVyuka"), QStringLiteral("&Výuka"), QKeySequence(Qt::CTRL | Qt::Key_V));
    miProcvicovani = entry(muZacatecnik, QStringLiteral("miProcvicovani"), QStringLiteral("&Procvičování"),
                           QKeySequence(Qt::CTRL | Qt::Key_P));

    mnuZobrazit = menu(nullptr, QStringLiteral("mnuZobrazit"), QStringLiteral("Z&obrazit"));
    miUzivatel = entry(mnuZobrazit, QStringLiteral("miUzivatel"), QStringLiteral("&Uživatel..."));
    miKlavesnice = entry(mnuZobrazit, QStringLiteral("miKlavesnice"), QStringLiteral("&Klávesnice"), QKeySequence(Qt::CTRL | Qt::Key_K));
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
    miVyhodnoceniTestu = entry(mnuZobrazit, QStringLiteral("miVyhodnoceniTestu"), QStringLiteral("V&yhodnocení testu ..."),
                               QKeySequence(Qt::Key_F5));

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
            QStringLiteral("Veškeré informace ohledně ovládání a používání tohoto programu naleznete na instalačním CD v "
                           "podobě dokumentu Word v kořenovém adresáři pod názvem manuál.doc"),
            MsgIcon::Information, QStringLiteral("Tastro"));
    });

    // Each top-level menu sets its entries' states as it opens.
    connect(mnuSoubor, &QMenu::aboutToShow, this, &frmZaklad::mnuSoubor_Click);
    connect(mnuTest, &QMenu::aboutToShow, this, &frmZaklad::mnuTest_Click);
    connect(muZacatecnik, &QMenu::aboutToShow, this, &frmZaklad::muZacatecnik_Click);
    connect(mnuZobrazit, &QMenu::aboutToShow, this, &frmZaklad::mnuZobrazit_Click);
    connect(mnuNastroji, &QMenu::aboutToShow, this, &frmZaklad::mnuNastroji_Click);
    connect(mnuNapoveda, &QMenu::aboutToShow, this, &frmZaklad::mnuNapoveda_Click);
}

void frmZaklad::pripojitCasovace()
{
    // The clock updates at the first tick more than a second after the last
    // update, so the tick rate sets how late each update comes and how far the
    // end of a test drifts: it ticks every millisecond.
    tmrCas = new Casovac(QStringLiteral("tmrCas"), 1, this);
    tmrCasik = new Casovac(QStringLiteral("tmrCasik"), 980, this);
    tmrVypnuti = new Casovac(QStringLiteral("tmrVypnuti"), 1000, this);
    tmrLimit = new Casovac(QStringLiteral("tmrLimit"), 50, this);
    tmrPosun1 = new Casovac(QStringLiteral("tmrPosun1"), 50, this);
    tmrUkazatel = new Casovac(QStringLiteral("tmrUkazatel"), 100, this);
    tmrCas->setHandler([this] { tmrCas_Timer(); });
    tmrCasik->setHandler([this] { tmrCasik_Timer(); });
    tmrVypnuti->setHandler([this] { tmrVypnuti_Timer(); });
    tmrPosun1->setHandler([this] { tmrPosun1_Timer(); });
}

// --- menu rules -----------------------------------------------------------------

void frmZaklad::mnuSoubor_Click()
{
    const bool volno = !testBezi();
    for (QAction *a : {miOtevrit, miSlozka, miIdentity->menuAction(), miPrepnoutIdentitu, miKonec})
        a->setEnabled(volno);
    miOdhlasitIdentitu->setEnabled(app().aktualniIdentita != QLatin1String("Hlavni"));
}

void frmZaklad::mnuTest_Click()
{
    mi1Test->setEnabled(!testBezi());
}

void frmZaklad::muZacatecnik_Click()
{
    miVyuka->setEnabled(!testBezi());
    miProcvicovani->setEnabled(!testBezi());
}

void frmZaklad::mnuZobrazit_Click()
{
    miUzivatel->setEnabled(app().aktualniIdentita != QLatin1String("Hlavni"));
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

// --- layout ---------------------------------------------------------------------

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
    if (!isMinimized()) {
        const int W = sirkaOkna();
        const int H = vyskaOkna();

        // The bottom picture.
        umistit(imgNakonci, 0, H - 465, W, 465);

        // Progress strip.
        umistit(lblKonecna, 240, 60, W - 240, 360);
        lblZacatek->setGeometry(twipsToPx(255), twipsToPx(60), lblZacatek->width(), twipsToPx(360));
        umistit(picKonecnaKonec, W - 60, 60, 60, 360);
        for (int i = 0; i < 2; ++i) {
            // The bar's captions lie where the strip's do: the bar starts 15 further right.
            const int dx = i == 0 ? 0 : -15;
            Label4[i]->move(twipsToPx(120 + dx), twipsToPx(30));
            lblIdentita[i]->move(twipsToPx(W / 2 - sirka(lblIdentita[i]) / 2 + dx), twipsToPx(30));
            lblDvojtecka[i]->move(twipsToPx(W - 1065 + dx), twipsToPx(30));
            lblMinuta[i]->move(twipsToPx(W - 1065 - 720 + dx), twipsToPx(30));
            lblSekunda[i]->move(twipsToPx(W - 1065 + 240 + dx), twipsToPx(30));
        }

        // Information strip.
        umistit(Line1[0], 0, 450, W, 15);
        umistit(picInformace, 120, 480, W - 240, 810);
        umistit(picInformaceKonec, W - 60, 480, 60, 810);
        umistit(Line1[1], 120, 885, W - 120, 15);
        umistit(Line1[2], 0, 1305, W, 15);
        Label1->move(twipsToPx(240), twipsToPx(570));
        lblNazev->move(twipsToPx(1800), twipsToPx(570));
        Label2->move(twipsToPx(240), twipsToPx(960));
        lblDoba->move(twipsToPx(1800), twipsToPx(960));
        Label6->move(twipsToPx(W / 2), twipsToPx(570));
        label9->move(twipsToPx(W / 2), twipsToPx(960));
        umistit(lblZahajeni, W / 2 + 1920, 570, qMax(600, W / 2 - 2160), 255);
        umistit(lblZtrata, W / 2 + 1920, 960, qMax(600, W / 2 - 2160), 255);
        for (QLabel *l : {Label1, Label2, Label6, label9})
            l->adjustSize();

        // Target area.
        const int hZadani = H / 2 - 1365;
        umistit(picZadani, 120, 1365, W - 240, hZadani);
        PicPozadi->resize(twipsToPx(W - 240), PicPozadi->height());
        umistit(picVlevo, 0, 0, 900, 0);
        umistit(picVpravo, (W - 240) - 975, 0, 975, 0);
        umistit(picStred, 120, 1365 + hZadani, W - 360, 105);
        umistit(picStredKonec, W - 120, 1365 + hZadani, 120, 105);
        napasovatKopie();

        // Practice panel.
        umistit(picVZadani, 120, 1365, W - 240, hZadani);
        umistit(picVpozadiVpravo, (W - 240) - 975, 0, 975, hZadani);
        for (int i = 0; i <= 10; ++i)
            lblRadek[i]->resize(twipsToPx((W - 240) - 2160), lblRadek[i]->height());

        // Stripes reach the plane's right edge.
        rozmistitPruhy();

        // Typing panel.
        const int top1 = H / 2 + 345;
        const int h1 = H / 2 - 825;
        umistit(Picture1, 120, top1, W - 240, h1);
        umistit(txtVysledek, 360, 120, (W - 240) - 720, h1 - 240);

        // Keyboard panel with its frames.
        umistit(picKlavesnice, 120, top1, W - 240, h1);
        const int kw = 9000, kh = qMin(3000, h1 - 600);
        const int kl = ((W - 240) - kw) / 2, kt = (h1 - kh) / 2;
        umistit(imgKlavesnice, kl, kt, kw, kh);
        umistit(lblPopis1, kl, kt - vyska(lblPopis) - 200, kw, 255);
        umistit(frmLimity, kl - 200 - 2400, h1 / 2 - 1200 - 200, 2400, 2400);
        umistit(frmSeznamChyb, kl + kw + 200, h1 / 2 - 1200 - 200, 1800, 2400);
        lstSeznamChyb->setGeometry(0, 0, frmSeznamChyb->width(), frmSeznamChyb->height());

        // Dictaphone panel, centred on the screen's width.
        const int screenW = app().platform->ScreenSize().width();
        picDiktafon->move(twipsToPx(screenW / 2 - sirka(picDiktafon) / 2), twipsToPx(200));

        // Name and duration reach to just before the right-hand captions.
        lblNazev->resize(qMax(0, twipsToPx(leva(Label6) - 45 - leva(lblNazev))), twipsToPx(255));
        lblDoba->resize(qMax(0, twipsToPx(leva(label9) - 45 - leva(lblDoba))), twipsToPx(255));
    }
    // A normal window whose edge lies off the screen comes back to its origin.
    if (!isMinimized() && !isMaximized() && (x() < 0 || y() < 0))
        move(qMax(0, x()), qMax(0, y()));
    m_vRozvrzeni = false;
}

void frmZaklad::rozmistitPruhy()
{
    const int n = aktualniPismo();
    const auto a = pruhyA(n);
    const auto b = pruhyB(n);
    const int w = sirka(PicPozadi) - 960;
    for (int i = 1; i <= 10; ++i) {
        umistit(lbllinka1[i], 960, a[i - 1].top, w, a[i - 1].height);
        umistit(lblLinka[i], 960, b[i - 1].top, w, b[i - 1].height);
    }
}

void frmZaklad::nastavitBarvuPruhu()
{
    const TOptions &o = app().Options;
    const QColor b = toQColor(o.Barva.value_or(systemColor(15)));
    const QColor a = toQColor(o.Barva2.value_or(systemColor(9)));
    for (int i = 1; i <= 10; ++i) {
        QPalette pb = lblLinka[i]->palette();
        pb.setColor(QPalette::Window, b);
        lblLinka[i]->setPalette(pb);
        QPalette pa = lbllinka1[i]->palette();
        pa.setColor(QPalette::Window, a);
        lbllinka1[i]->setPalette(pa);
    }
    const QColor text = toQColor(o.BarvaPisma.value_or(0));
    for (int i = 1; i <= 3; ++i)
        lblZadani[i]->setColor(text);
}

Miry frmZaklad::miry() const
{
    Miry m;
    m.sirkaKopie = sirka(lblZadani[1]);
    m.sirkaZnaku = pxToTwips(QFontMetrics(lblVelikostPisma->font()).horizontalAdvance(QLatin1Char('A')));
    m.radek = vyskaRadku(aktualniPismo());
    m.vyskaZnaku = m.radek;
    m.vyskaZadani = vyska(picZadani);
    return m;
}

// Fits the copies to their text at the current width; their tops stay.
void frmZaklad::napasovatKopie()
{
    const int r = vyskaRadku(aktualniPismo());
    const int w = sirkaOkna() - 240 - 2490;
    for (int i = 1; i <= 3; ++i) {
        TextBlok *k = lblZadani[i];
        const int fitted = pxToTwips(k->fittedHeight(twipsToPx(w)));
        m_plocha.kopie[i - 1].height = k->text().isEmpty() ? 0 : fitted - r;
    }
    umistitKopie();
}

// Puts the copies and the plane where the model says.
void frmZaklad::umistitKopie()
{
    const int w = sirkaOkna() - 240 - 2490;
    int dno = vyska(picZadani);
    for (int i = 1; i <= 3; ++i) {
        const Kopie &k = m_plocha.kopie[i - 1];
        // The widget keeps the last empty line; the model's height omits it.
        umistit(lblZadani[i], 1080, k.top, w, k.height + vyskaRadku(aktualniPismo()));
        lblZadani[i]->setVisible(k.visible && !lblZadani[i]->text().isEmpty());
        dno = qMax(dno, k.top + k.height + 2 * vyskaRadku(aktualniPismo()));
    }
    const int planeHeight = dno + vyska(picZadani);
    PicPozadi->setGeometry(0, twipsToPx(m_plocha.pozadiTop), picZadani->width(), twipsToPx(planeHeight));
    picVlevo->resize(picVlevo->width(), PicPozadi->height());
    picVpravo->resize(picVpravo->width(), PicPozadi->height());
}

// --- font levels ----------------------------------------------------------------

void frmZaklad::prepnoutPismo(int n)
{
    const int p = app().Options.Pismo;
    if (p == n)
        return;
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Pismo"), QString::number(n));
    (n == 1 ? miMale : n == 2 ? miStredni : miVelke)->setChecked(true);
    umistit(Shape1, levaKurzoru(n), horni(Shape1), sirkaKurzoru(n), vyska(Shape1));
    txtVysledek->setFont(pismoTextu(velikostPisma(n)));
    for (int i = 1; i <= 3; ++i) {
        lblZadani[i]->setTextFont(pismoTextu(velikostPisma(n)));
        lblZadani[i]->setLineHeight(twipsToPx(vyskaRadku(n)));
    }
    app().Options.Pismo = static_cast<qint16>(n);
    rozmistitPruhy();
    napasovatKopie();
    m_plocha.kopie[0].top = vyskaRadku(n);
    m_plocha.kopie[1].top = primoPod(m_plocha.kopie[0]);
    m_plocha.kopie[2].top = primoPod(m_plocha.kopie[1]);
    umistitKopie();
    lblVelikostPisma->setFont(pismoTextu(velikostPisma(n)));
    lblVelikostPisma->adjustSize();
}

void frmZaklad::MalePismo() { prepnoutPismo(1); }
void frmZaklad::StredniPismo() { prepnoutPismo(2); }
void frmZaklad::VelkePismo() { prepnoutPismo(3); }

void frmZaklad::zvolitPismo(int n)
{
    prepnoutPismo(n);
    const int level = aktualniPismo();
    for (QLabel *r : lblRadek)
        r->setFont(pismoTextu(velikostPisma(level)));
    lblVelikostPisma->setFont(pismoTextu(velikostPisma(level)));
    lblVelikostPisma->adjustSize();
    umistit(Shape1, levaKurzoru(level), horni(Shape1), sirkaKurzoru(level), vyska(Shape1));
    txtVysledek->setFont(pismoTextu(velikostPisma(level)));
}

// --- reading the target text ------------------------------------------------------


bool frmZaklad::ReadFiles(const QString &zdroj)
{
    ModPromenne &s = app().stav;
    const QString path = s.zdrojJeCesta ? zdroj : app().fso->AppPath() + QStringLiteral("\\cviceni\\") + zdroj + QStringLiteral(".txt");
    const std::optional<QString> read = app().fso->readAllText(path);
    if (!read || read->isEmpty()) {
        app().platform->MsgBox(
            QStringLiteral("Text testu \"%1\" nelze načíst: soubor neexistuje, nelze jej přečíst nebo je prázdný. "
                           "Vyberte prosím jiný text.")
                .arg(zdroj),
            MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    for (int i = 1; i <= 3; ++i) {
        lblZadani[i]->setText(QString());
        lblZadani[i]->hide();
    }
    const QString text = upravitKonec(*read);
    for (int i = 1; i <= 3; ++i)
        lblZadani[i]->setText(text);
    const int r = vyskaRadku(aktualniPismo());
    for (auto &k : m_plocha.kopie)
        k.visible = false;
    napasovatKopie();
    m_plocha.kopie[0].top = r;

    // Five or three copies are appended; a long text replaces the target.
    const QString cil = sestavitCil(text);
    if (cil.size() == text.size())
        s.zadaniCil = cil;
    else
        s.zadaniCil += cil;

    m_plocha.kopie[1].top = primoPod(m_plocha.kopie[0]);
    m_plocha.kopie[2].top = primoPod(m_plocha.kopie[1]);
    m_plocha.kopie[0].visible = true;
    const bool vsechny = m_plocha.kopie[0].height > 2000;
    m_plocha.kopie[1].visible = vsechny;
    m_plocha.kopie[2].visible = vsechny;
    umistitKopie();
    return true;
}

// --- start, reset, restart ----------------------------------------------------------

QString frmZaklad::textOpisu() const
{
    return app().stav.napsanyText;
}

void frmZaklad::Vymazat()
{
    ModPromenne &s = app().stav;
    TVysledky &v = app().vysledky;
    // 1.
    s.zaznamVyuky.clear();
    s.uplynulo = 0;
    s.nejdelsiOpis = 0;
    s.hotoveRadky = 0;
    // 2.
    txtVysledek->show();
    m_plocha.doKlidu(vyskaRadku(aktualniPismo()));
    umistitKopie();
    s.posunuto = 0;
    // 3.
    miUlozit->setEnabled(false);
    // 4. Emptying the box is a change of its text (when it held any) and runs
    // its handler before the flags below are cleared.
    if (!txtVysledek->toPlainText().isEmpty())
        txtVysledek->clear();
    v.txtVysledek1.clear();
    txtVysledek->setEnabled(true);
    // 5.
    lblZacatek->resize(twipsToPx(15), lblZacatek->height());
    // 6.
    tmrLimit->stop();
    tmrCas->stop();
    tmrPosun1->stop();
    tmrVypnuti->stop();
    // 7.
    s.ignorovatVstup = false;
    s.posunuOdSrovnani = 0;
    s.testZahajen = false;
    s.pocetChyb = 0;
    s.poziceChyb.clear();
    s.znakyChyb.clear();
    s.posledniTikHodin = 0;
    s.posledniVzorek = 0;
    s.pocetVzorku = 0;
    s.delkaPriVzorku = 0;
    const QString datum = v.datumTestu;
    v = TVysledky();
    v.datumTestu = datum;
    s.TestParameters.ukonceni = 0;
    s.TestParameters.zahajeni = 0;
    s.TestParameters.startHodin = 0;
    // 8.
    s.chybneZnaky.clear();
    s.pocetChybnych.clear();
    s.psaneZnaky.clear();
    s.pocetPsanych.clear();
    s.prodlevy.clear();
    s.casPoslednihoUhozu = 0;
    // 9.
    lstSeznamChyb->clear();
    m_konecZaznel = false;
}

void frmZaklad::zobrazitUdajeTestu()
{
    const ModPromenne &s = app().stav;
    lblNazev->setText(s.nazevTestu);
    lblDoba->setText(QString::number(s.TestParameters.dobaTestu) + QStringLiteral(" min"));
    lblZtrata->setText(QString::number(s.TestParameters.ztrataZaChybu));
    tmrCasik_Timer();
    tmrCasik->start();
}

void frmZaklad::nastavitTitulek()
{
    const ModPromenne &s = app().stav;
    if (s.rezim == QLatin1String("Vyuka"))
        setWindowTitle(QStringLiteral("Tastro  - ") + s.nazevTestu);
    else
        setWindowTitle(QStringLiteral("Tastro - ") + s.nazevTestu);
}

void frmZaklad::minutovyTest()
{
    ModPromenne &s = app().stav;
    s.bezOprav = false;
    s.TestParameters.dobaTestu = 1;
    s.zdrojJeCesta = false;
    s.TestParameters.ztrataZaChybu = app().Options.Chyba;
    if (prikazMenu)
        prikazMenu(QStringLiteral("frmTest"));
}

bool frmZaklad::spustitCviceni(const QString &jmeno, QWidget *katalog)
{
    ModPromenne &s = app().stav;
    // The text is read first: a file that cannot be read starts nothing.
    s.zdrojJeCesta = false;
    const QString zadaniPred = s.zadaniCil;
    s.zadaniCil.clear();
    if (!ReadFiles(jmeno)) {
        s.zadaniCil = zadaniPred;
        return false;
    }
    const QString zadani = s.zadaniCil;
    picVZadani->hide();
    txtVysledek->show();
    s.zdrojTestu = jmeno;
    Vymazat();
    s.zadaniCil = zadani;
    picKlavesnice->hide();
    s.rezim = QStringLiteral("Cviceni");
    s.nazevTestu = s.zdrojTestu;
    zobrazitUdajeTestu();
    if (katalog)
        katalog->close();
    app().platform->DoEvents();
    txtVVysledek->hide();
    txtVysledek->setFocus();
    nastavitTitulek();
    const QString message =
        (s.bezOprav ? QStringLiteral("Snažte se co nejrychleji s co nejmenším počtem chyb na přesnost opsat tento text '")
                    : QStringLiteral("Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '"))
        + s.nazevTestu + QStringLiteral("' po dobu ") + QString::number(s.TestParameters.dobaTestu)
        + QStringLiteral(" minut při ztrátě ") + QString::number(s.TestParameters.ztrataZaChybu)
        + (s.bezOprav
               ? QStringLiteral(" úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte tento "
                                "test znovu. V tomto testu nemáte možnost mazat při testu text, proto doporučuji psát "
                                "pomale a přesně. Kliknutím na OK spustíte test. Hodně štěstí!.")
               : QStringLiteral(" úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte tento "
                                "test znovu. Máte možnost mazat text. Kliknutím na OK spustíte test. Hodně štěstí!."));
    app().platform->MsgBox(message, MsgIcon::Information, QStringLiteral("Informace"));
    return true;
}

// --- typing ---------------------------------------------------------------------

void frmZaklad::kliknout()
{
    if (zvukKlik)
        zvukKlik();
}

void frmZaklad::txtVysledek_Change()
{
    ModPromenne &s = app().stav;
    QString text = txtVysledek->toPlainText();
    // The box also reports changes of an input method's pre-edit text, which
    // change nothing typed: only a real change of the text counts.
    if (text == m_posledniText)
        return;
    m_posledniText = text;
    s.napsanyText = text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    s.napsanoNeco = !s.napsanyText.isEmpty();
    if (s.ignorovatVstup)
        return;
    if (!s.testZahajen) {
        tmrCasik->stop();
        lblZahajeni->setText(app().platform->TimeText() + QStringLiteral("   ") + app().platform->DateText());
        s.testZahajen = true;
        s.TestParameters.zahajeni = celeSekundy(casHodin());
    }
    tmrVypnuti->start();
    s.necinnost = 0;
    if (!picDiktafon->isHidden())
        return;
    kliknout();
    if (!tmrCas->Enabled()) {
        s.posledniTikHodin = casHodin();
        s.posledniVzorek = s.posledniTikHodin;
        s.TestParameters.startHodin = celeSekundy(s.posledniTikHodin);
        tmrCas->start();
    }
    const int delka = static_cast<int>(qMin<qsizetype>(s.napsanyText.size(), 32767));
    if (pravidloPosunu(s, m_plocha, delka, miry())) {
        umistitKopie();
        tmrPosun1->start();
    }
}

bool frmZaklad::txtVysledek_KeyDown(QKeyEvent *event)
{
    ModPromenne &s = app().stav;
    if (!picDiktafon->isHidden())
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (s.bezOprav) {
            // The Backspace then deletes this space: nothing typed goes.
            txtVysledek->moveCursor(QTextCursor::End);
            txtVysledek->insertPlainText(QStringLiteral(" "));
            txtVysledek->moveCursor(QTextCursor::End);
        }
        return false;
    case Qt::Key_F2:
        if (!s.rezim.isEmpty())
            SpustitZnovu();
        return true;
    case Qt::Key_F5:
        // F5 is the shortcut of "V&yhodnocení testu ...". A key that reaches
        // the box got past the shortcut (the window was not the active one to
        // the window system): act as the entry would, under its current state.
        if (miVyhodnoceniTestu->isEnabled())
            miVyhodnoceniTestu->trigger();
        return true;
    case Qt::Key_Escape:
        // Esc does not end a test: a stray press must not cost a learner the
        // attempt. F5 is the announced way to end it.
        return true;
    default:
        return false;
    }
}

// --- the clock ----------------------------------------------------------------------

void frmZaklad::tmrCas_Timer()
{
    ModPromenne &s = app().stav;
    const int D = s.TestParameters.dobaTestu;
    auto elapsed = [&] { return casHodin() - s.TestParameters.startHodin; };

    if (casHodin() - s.posledniTikHodin > 1.0) {
        s.uplynulo = static_cast<qint16>(celeSekundy(elapsed()));
        if (s.uplynulo < 60) {
            for (QLabel *l : lblSekunda)
                l->setText(dveCislice(s.uplynulo));
        } else {
            const int m = s.uplynulo / 60;
            for (QLabel *l : lblMinuta)
                l->setText(dveCislice(m));
            for (QLabel *l : lblSekunda)
                l->setText(dveCislice(s.uplynulo - 60 * m));
        }
        const double e = elapsed();
        if (e < D * 60.0) {
            const double w = sirka(lblKonecna) * e / (D * 60.0);
            lblZacatek->resize(qMax(1, twipsToPx(static_cast<int>(w))), lblZacatek->height());
        } else {
            lblZacatek->resize(lblKonecna->width(), lblZacatek->height());
            txtVysledek->setEnabled(false);
            UkoncitTest();
            return;
        }
        // The end sound starts once, at the first clock update past D*60 - 6 s.
        const double e2 = elapsed();
        if (!m_konecZaznel && e2 > D * 60.0 - 6.0 && e2 < D * 60.0) {
            m_konecZaznel = true;
            if (app().Options.ZvukKonecB == QLatin1String("1") && zvukKonec)
                zvukKonec();
        }
        s.posledniTikHodin = casHodin();
    }

    if (casHodin() - s.posledniVzorek > 5.0) {
        s.pocetVzorku += 1;
        const int k = s.pocetVzorku;
        s.popisyRychlosti.resize(k);
        s.uhozyVIntervalu.resize(k);
        s.popisyPresnosti.resize(k);
        s.chybyVIntervalu.resize(k);
        const QString popis = QString::number(5 * k) + QStringLiteral(" sec");
        s.popisyRychlosti[k - 1] = popis;
        s.popisyPresnosti[k - 1] = popis;
        const bool vyuka = s.rezim == QLatin1String("Vyuka");
        const int len = static_cast<int>(vyuka ? s.zaznamVyuky.size() : s.napsanyText.size());
        int uhozy = k == 1 ? len : len - s.delkaPriVzorku;
        if (vyuka)
            s.chybyVIntervalu[k - 1] = k == 1 ? s.pocetChyb : s.pocetChyb - s.chybPriVzorku;
        if (uhozy < 0)
            uhozy = 0;
        s.uhozyVIntervalu[k - 1] = uhozy;
        s.posledniVzorek = casHodin();
        s.delkaPriVzorku = static_cast<qint16>(qMin(len, 32767));
        if (vyuka)
            s.chybPriVzorku = static_cast<qint16>(s.pocetChyb);
    }
}

void frmZaklad::tmrCasik_Timer()
{
    lblZahajeni->setText(app().platform->TimeText() + QStringLiteral("   ") + app().platform->DateText());
}

void frmZaklad::tmrVypnuti_Timer()
{
    ModPromenne &s = app().stav;
    s.necinnost += 1;
    if (s.necinnost == app().Options.Zastav)
        UkoncitTest();
}

void frmZaklad::tmrPosun1_Timer()
{
    const bool dal = krokAnimace(app().stav, m_plocha, aktualniPismo());
    PicPozadi->move(0, twipsToPx(m_plocha.pozadiTop));
    if (!dal)
        tmrPosun1->stop();
}

void frmZaklad::UkoncitTest()
{
    tmrLimit->stop();
    tmrCas->stop();
    tmrVypnuti->stop();
    app().stav.TestParameters.ukonceni = celeSekundy(casHodin());
    if (otevritVysledek)
        otevritVysledek();
}

void frmZaklad::SpustitZnovu()
{
    ModPromenne &s = app().stav;
    // 1.
    tmrCas->stop();
    tmrVypnuti->stop();
    s.TestParameters.ukonceni = celeSekundy(casHodin());
    // 2.
    hodinyNaNulu();
    // 3.
    lblPopis->clear();
    tmrCasik->start();
    // 4.
    ukazateleDoKlidu();
    const bool vyuka = s.rezim == QLatin1String("Vyuka");
    // 5.
    if (vyuka) {
        const int n = aktualniPismo();
        umistit(Shape1, levaKurzoru(n), horni(Shape1), sirkaKurzoru(n), vyska(Shape1));
        ObnovitRadky();
    }
    // 6.
    Vymazat();
    if (!vyuka) {
        // 7.
        picVZadani->hide();
        txtVysledek->show();
        picKlavesnice->hide();
        s.zadaniCil.clear();
        ReadFiles(s.zdrojTestu);
        s.rezim = QStringLiteral("Cviceni");
        s.nazevTestu = s.zdrojTestu;
        zobrazitUdajeTestu();
        txtVVysledek->hide();
        txtVysledek->setFocus();
    } else {
        // 8.
        picVZadani->show();
        txtVysledek->hide();
        zobrazitUdajeTestu();
        picKlavesnice->show();
        txtVVysledek->show();
        txtVVysledek->setFocus();
    }
}

void frmZaklad::ObnovitRadky()
{
    const QStringList &radky = app().stav.radkyTextu;
    if (!radky.isEmpty())
        lblRadek[0]->setText(radky[0]);
    lblRadek[1]->clear();
    for (int i = 2; i <= 10; ++i)
        if (i - 1 < radky.size())
            lblRadek[i]->setText(radky[i - 1]);
}

void frmZaklad::hodinyNaNulu()
{
    for (QLabel *l : lblMinuta)
        l->setText(QStringLiteral("00"));
    for (QLabel *l : lblSekunda)
        l->setText(QStringLiteral("00"));
}

void frmZaklad::ukazateleDoKlidu()
{
    lblZRychlost->resize(twipsToPx(975), lblZRychlost->height());
    lblCChyby->resize(twipsToPx(975), lblCChyby->height());
    lblRychlost->setText(QStringLiteral("0"));
    lblChyby->setText(QStringLiteral("0"));
    lblProcentoRychlosti->setText(QStringLiteral("0 %"));
    lblProcentoChyb->setText(QStringLiteral("0 %"));
}

void frmZaklad::klidDispleju()
{
    hodinyNaNulu();
    lstSeznamChyb->clear();
    lblPopis->clear();
    tmrCasik->start();
    tmrVypnuti->stop();
    ukazateleDoKlidu();
}

void frmZaklad::poVyhodnoceni()
{
    lblZahajeni->clear();
    app().stav.TestParameters.ukonceni = 0;
    app().stav.TestParameters.zahajeni = 0;
    lblZacatek->resize(twipsToPx(15), lblZacatek->height());
    miUlozit->setEnabled(true);
}

// --- load and close -----------------------------------------------------------------

void frmZaklad::Form_Load()
{
    txtVysledek->hide();
}

void frmZaklad::closeEvent(QCloseEvent *event)
{
    if (!m_ukoncuje) {
        m_ukoncuje = true;
        if (priUkonceni)
            priUkonceni();
    }
    event->accept();
}
