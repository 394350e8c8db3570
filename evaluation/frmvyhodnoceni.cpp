/*
 * Shows a finished test's evaluation in a modal dialog with tabs for the protocol, a speed chart,
 * an error chart, an error and pause overview, and an optional keyboard page supplied by the
 * caller. The constructor builds every control and then Form_Load fills them from the test's state
 * and results. The pages are not the tab strip's own page widgets: they are children of the dialog
 * laid over the tab strip, and TabStrip1_Click shows the one whose text matches the current tab.
 * The charts are built lazily in vytvoritGraf, while their data, full widths and scroll ranges are
 * set earlier in Form_Load. ukazat creates the dialog on the stack, adds the keyboard page if one
 * is given, centres it and runs it modally.
 */
#include "frmvyhodnoceni.h"

#include "evaluation/grafy.h"
#include "evaluation/protokolview.h"
#include "evaluation/vypocet.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/ovladace.h"
#include "platform/platform.h"
#include "platform/polohy.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// The dialog's size, handed to pripravitDialog in the constructor.
constexpr int kSirka = 10515;
constexpr int kVyska = 6975;

// Tab texts double as keys: Form_Load keeps only tabs whose text is listed by zalozkyVyhodnoceni,
// and TabStrip1_Click picks the page by comparing the current tab's text with these strings.
const QString kProtokol = QStringLiteral("Protokol");
const QString kGrafRychlosti = QStringLiteral("Graf Rychlosti");
const QString kGrafChyb = QStringLiteral("Graf chyb");
const QString kPrehledChyb = QStringLiteral("Přehled chyb");
const QString kKlavesnice = QStringLiteral("Klávesnice");
// A shorten button's label is its state: cmdZkratit_Click compares it with kZkratit to decide
// whether to shrink or restore the chart.
const QString kZkratit = QStringLiteral("Zkrátit");
const QString kRozsirit = QStringLiteral("Rozšířit");

// A list column's label: plain text from the top, a line per entry, small
// enough that sixteen rows fit.
QLabel *sloupec(QWidget *parent, const QString &name, int left, int width)
{
    QLabel *l = popisek(parent, name, QString(), left, 900, width, 3255);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = l->font();
    f.setPointSize(8);
    l->setFont(f);
    return l;
}

// Strips mnemonic markers, so the second button's "&Zkrátit" compares equal to kZkratit; the
// argument is a copy, so the button's own text is untouched.
QString bezAmpersandu(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

using polohy::umistit;

// m_test keeps the dialog's own copy, which Form_Load reads and also alters. The controls must
// exist before Form_Load fills them.
frmVyhodnoceni::frmVyhodnoceni(const HotovyTest &test, QWidget *parent)
    : QDialog(parent)
    , m_test(test)
{
    setObjectName(QStringLiteral("frmVyhodnoceni"));
    setWindowTitle(QStringLiteral("Vyhodnocení"));
    pripravitDialog(this, kSirka, kVyska);
    vytvoritOvladace();
    Form_Load();
}

void frmVyhodnoceni::vytvoritOvladace()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    umistit(Picture1, 120, 60, 10275, 840);
    auto *ikona = new Obrazek(kreslitMalyObrazek, Picture1);
    umistit(ikona, 120, 120, 600, 600);
    Label11 = popisek(Picture1, QStringLiteral("Label11"),
                      QStringLiteral("Ve vyhodnocení si můžete podrobně prohlédnout stav a výsledek Vašeho testu. Mezi "
                                     "hlavní položky zde patří: Hrubé úhozy, Počet chyb, Čisté úhozy, Čisté úhozy za "
                                     "minutu a Procento chyb. Dále si můžete prohlédnout, kde všude jste udělal(a) "
                                     "chybu, abyste se jich příště vyvaroval(a). Další funkce: Graf Rychlosti úhozů, "
                                     "popřípadě Graf chyb."),
                      840, 30, 9360, 780);
    Label11->setWordWrap(true);
    QFont mensi = Label11->font();
    mensi.setPointSizeF(mensi.pointSizeF() * 0.9);
    Label11->setFont(mensi);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    umistit(TabStrip1, 360, 960, 10095, 5415);
    for (const QString &text : {kProtokol, kGrafRychlosti, kGrafChyb, kPrehledChyb})
        TabStrip1->addTab(new QWidget, text);

    // The protocol page.
    picProtokol = new StranaProtokolu({.strana = QRect(480, 1440, 9615, 4455),
                                       .levaPosunu = 120,
                                       .sirkaPosunu = 9120,
                                       .okraj = 0,
                                       .sirkaHlavicky = 7200,
                                       .sirkaProtokolu = 9120},
                                      this);
    // Copies the protocol page's control pointers into the dialog's OvladaceProtokolu base, so
    // vscVertikalni and lblProtokol here name the page's widgets. It must precede the scroll bar
    // setup below.
    static_cast<OvladaceProtokolu &>(*this) = picProtokol->ovladace();
    vscVertikalni->setSingleStep(1);
    vscVertikalni->setPageStep(5);
    // Wheel events over the protocol page and its scroll bar go to eventFilter, which scrolls the
    // page.
    picProtokol->installEventFilter(this);
    vscVertikalni->installEventFilter(this);

    // The two graph pages.
    const QString strany[] = {QStringLiteral("picGraf1"), QStringLiteral("picGraf2")};
    const QString posuvniky[] = {QStringLiteral("hscScroll1"), QStringLiteral("hscScroll2")};
    const QString tlacitka[] = {QStringLiteral("cmdZkratitRychlost"), QStringLiteral("cmdZkratitPresnost")};
    const QString popisky[] = {kZkratit, QStringLiteral("&Zkrátit")};
    // Index g is 0 for the speed chart and 1 for the error chart. Each chart gets a clipping
    // window m_okno[g], a horizontal scroll bar and a shorten button, whose lambdas capture g.
    for (int g = 0; g < 2; ++g) {
        picGraf[g] = new QWidget(this);
        picGraf[g]->setObjectName(QStringLiteral("picGraf_%1").arg(g + 1));
        umistit(picGraf[g], 840, 1560, 9060, 4695);
        picGraf[g]->hide();
        m_okno[g] = new QWidget(picGraf[g]);
        m_okno[g]->setObjectName(strany[g]);
        umistit(m_okno[g], 480, 120, 8055, 3975);
        m_okno[g]->installEventFilter(this);
        m_posuvnik[g] = new QScrollBar(Qt::Horizontal, picGraf[g]);
        m_posuvnik[g]->setObjectName(posuvniky[g]);
        umistit(m_posuvnik[g], 480, 3840, 8055, 255);
        m_posuvnik[g]->setPageStep(5);
        connect(m_posuvnik[g], &QScrollBar::valueChanged, this, [this, g] { hscScroll_Change(g); });
        m_zkratit[g] = new QPushButton(popisky[g], picGraf[g]);
        m_zkratit[g]->setObjectName(tlacitka[g]);
        m_zkratit[g]->setAutoDefault(false);
        umistit(m_zkratit[g], 3840, 4200, 1215, 375);
        connect(m_zkratit[g], &QPushButton::clicked, this, [this, g] { cmdZkratit_Click(g); });
    }
    // The named members alias the same widgets as the arrays.
    picGraf1 = m_okno[0];
    picGraf2 = m_okno[1];
    hscScroll1 = m_posuvnik[0];
    hscScroll2 = m_posuvnik[1];
    cmdZkratitRychlost = m_zkratit[0];
    cmdZkratitPresnost = m_zkratit[1];

    // The overview page.
    picPrehledChyb = new QWidget(this);
    picPrehledChyb->setObjectName(QStringLiteral("picPrehledChyb"));
    umistit(picPrehledChyb, 480, 1440, 9615, 4455);
    picPrehledChyb->hide();
    popisek(picPrehledChyb, QString(), QStringLiteral("Seznam chyb, které jste během testu napsali:"), 480, 240, 4140);
    Label14 = popisek(picPrehledChyb, QStringLiteral("Label14"),
                      QStringLiteral("Časové pomlky mezi jednotlivými písmeny"), 4740, 240, 4800);
    cara(picPrehledChyb, QString(), 480, 600, 8835);
    // The error list has two column groups, each made of a characters column, a dashes column and
    // a values column.
    lblSeznamChyb[0] = sloupec(picPrehledChyb, QStringLiteral("lblSeznamChyb_0"), 480, 285);
    lblPomlcka = sloupec(picPrehledChyb, QStringLiteral("lblPomlcka"), 765, 285);
    lblSeznamChyb1[0] = sloupec(picPrehledChyb, QStringLiteral("lblSeznamChyb1_0"), 1080, 1200);
    lblSeznamChyb[1] = sloupec(picPrehledChyb, QStringLiteral("lblSeznamChyb_1"), 2415, 300);
    lblPomlcka1 = sloupec(picPrehledChyb, QStringLiteral("lblPomlcka1"), 2715, 285);
    lblSeznamChyb1[1] = sloupec(picPrehledChyb, QStringLiteral("lblSeznamChyb1_1"), 3030, 1200);
    // Each pause column group puts its characters at x, its dashes at x + 285 and its values at x
    // + 525.
    const int xProdlev[] = {4740, 6420, 8055};
    for (int n = 0; n < 3; ++n) {
        lblSeznamProdlev[n] = sloupec(picPrehledChyb, QStringLiteral("lblSeznamProdlev_%1").arg(n), xProdlev[n], 285);
        lblPomlckaProdlevy[n]
            = sloupec(picPrehledChyb, QStringLiteral("lblPomlckaProdlevy_%1").arg(n), xProdlev[n] + 285, 240);
        lblProdleva[n] = sloupec(picPrehledChyb, QStringLiteral("lblProdleva_%1").arg(n), xProdlev[n] + 525, 1080);
    }

    cmdZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    umistit(cmdZavrit, 9120, 6480, 1215, 375);
    // Enter closes the dialog through the default button.
    cmdZavrit->setDefault(true);
    connect(cmdZavrit, &QPushButton::clicked, this, &QDialog::reject);

    // Raising puts the pages above the tab strip's empty page widgets, and the protocol scroll bar
    // above the protocol page.
    for (QWidget *strana : std::initializer_list<QWidget *>{picProtokol, picGraf[0], picGraf[1], picPrehledChyb})
        strana->raise();
    vscVertikalni->raise();
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStrip1_Click(); });
}

void frmVyhodnoceni::Form_Load()
{
    const ModPromenne &s = m_test.stav;
    TVysledky &v = m_test.vysledky;
    // Practice mode decides whether the pause header is enabled and whether the error chart is
    // prepared.
    m_vyuka = s.vyuka();

    // The error list.
    const QList<TSloupecSeznamu> chyby = sloupceChyb(s);
    // This relies on sloupceChyb returning at least two columns and sloupceProdlev at least three,
    // since at() is indexed directly.
    QLabel *pomlcky[] = {lblPomlcka, lblPomlcka1};
    for (int c = 0; c < 2; ++c) {
        lblSeznamChyb[c]->setText(chyby.at(c).znaky);
        pomlcky[c]->setText(chyby.at(c).pomlcky);
        lblSeznamChyb1[c]->setText(chyby.at(c).hodnoty);
    }
    // The pause list (empty in free copying).
    const QList<TSloupecSeznamu> prodlevy = sloupceProdlev(s);
    for (int c = 0; c < 3; ++c) {
        lblSeznamProdlev[c]->setText(prodlevy.at(c).znaky);
        lblPomlckaProdlevy[c]->setText(prodlevy.at(c).pomlcky);
        lblProdleva[c]->setText(prodlevy.at(c).hodnoty);
    }
    // The pauses exist only in practice.
    Label14->setEnabled(m_vyuka);

    // The header and the protocol. Negative net figures are shown, and
    // kept, as 0.
    orezatZaporneVysledky(v);
    picProtokol->ukazat({.nazev = s.nazevTestu,
                         .datum = v.datumTestu,
                         .doba = v.dobaTestuText,
                         .hrubeUhozy = textCisla(v.hrubeUhozy),
                         .pocetChyb = textCisla(s.pocetChyb),
                         .cisteUhozy = textCisla(v.cisteUhozy),
                         .cisteUhozyMin = textCisla(v.cisteUhozyMin),
                         .procentoChyb = textPevneCarky(v.procentoChyb),
                         .cerveny = v.textCerveny,
                         .sedy = v.textProtokolu});
    vscVertikalni->setVisible(svislyPosuvnikViditelny());

    // The tabs.
    const QStringList zalozky = zalozkyVyhodnoceni(m_vyuka, s.pocetVzorku);
    {
        // The blocker keeps removals from calling TabStrip1_Click mid-loop. Walking backwards
        // keeps the remaining indices valid, and the keyboard tab survives because
        // zalozkyVyhodnoceni does not list it.
        const QSignalBlocker blok(TabStrip1);
        for (int i = TabStrip1->count() - 1; i >= 0; --i)
            if (!zalozky.contains(TabStrip1->tabText(i)) && TabStrip1->tabText(i) != kKlavesnice)
                TabStrip1->removeTab(i);
    }
    // With fewer than two samples, m_maGraf stays false, so vytvoritGraf never builds a chart.
    if (s.pocetVzorku < 2) {
        for (int g = 0; g < 2; ++g) {
            m_zkratit[g]->hide();
            m_posuvnik[g]->hide();
        }
        return;
    }

    // The charts: their tables, widths and scroll ranges now; the chart
    // itself when its page is first shown, so a long test opens at once.
    m_data[0] = dataGrafu(s.popisyRychlosti, s.uhozyVIntervalu, s.pocetVzorku);
    m_data[1] = dataGrafu(s.popisyPresnosti, s.chybyVIntervalu, s.pocetVzorku);
    // Only wide charts get a scroll bar and a shorten button; narrower ones fit the window.
    const bool siroke = s.pocetVzorku >= kVzorkuProRozsireni;
    for (int g = 0; g < 2; ++g) {
        // The error chart is prepared only in practice mode. Otherwise m_maGraf[1] stays false and
        // its controls are hidden.
        if (g == 1 && !m_vyuka) {
            m_zkratit[g]->hide();
            m_posuvnik[g]->hide();
            continue;
        }
        m_maGraf[g] = true;
        // The scroll bar's maximum comes from how far the full chart width exceeds the window's
        // width.
        plnaSirka[g] = plnaSirkaGrafu(m_okno[g]->width(), s.pocetVzorku);
        m_posuvnik[g]->setMaximum(maximumPosuvniku(plnaSirka[g], m_okno[g]->width()));
        m_posuvnik[g]->setVisible(siroke);
        m_zkratit[g]->setVisible(siroke);
    }
}

void frmVyhodnoceni::vytvoritGraf(int g)
{
    // A chart is built at most once, and only when Form_Load prepared its data.
    if (!m_maGraf[g] || m_graf[g])
        return;
    m_graf[g] = vytvoritGrafIntervalu(m_data[g], m_okno[g]);
    m_graf[g]->setObjectName(g == 0 ? QStringLiteral("mchGrafRychlosti") : QStringLiteral("mchGrafPresnosti"));
    // The chart is placed at minus the scroll value so an earlier scroll is respected: a value of
    // 200 puts x at -200, showing the chart from its 200th pixel.
    m_graf[g]->setGeometry(-m_posuvnik[g]->value(), 0, plnaSirka[g], m_okno[g]->height());
    m_graf[g]->show();
    (g == 0 ? mchGrafRychlosti : mchGrafPresnosti) = m_graf[g];
}

bool frmVyhodnoceni::svislyPosuvnikViditelny() const
{
    // The bar is needed once the protocol label's bottom edge reaches the bar's height: a label at
    // y 0 that is 500 high needs a bar 400 high.
    return vscVertikalni->height() <= lblProtokol->y() + lblProtokol->height();
}

void frmVyhodnoceni::TabStrip1_Click()
{
    // The text is matched rather than the index, because the set of tabs left differs from test to
    // test.
    const QString zalozka = TabStrip1->tabText(TabStrip1->currentIndex());
    picProtokol->setVisible(zalozka == kProtokol);
    if (zalozka == kGrafRychlosti)
        vytvoritGraf(0);
    if (zalozka == kGrafChyb)
        vytvoritGraf(1);
    picGraf[0]->setVisible(zalozka == kGrafRychlosti);
    picGraf[1]->setVisible(zalozka == kGrafChyb);
    picPrehledChyb->setVisible(zalozka == kPrehledChyb);
    // The keyboard page exists only if ukazat was given one.
    if (m_stranaKlavesnice)
        m_stranaKlavesnice->setVisible(zalozka == kKlavesnice);
    vscVertikalni->setVisible(zalozka == kProtokol && svislyPosuvnikViditelny());
}

void frmVyhodnoceni::vscVertikalni_Change()
{
    picProtokol->posunout();
}

void frmVyhodnoceni::hscScroll_Change(int g)
{
    // Before the chart exists, a scroll only changes the value, which vytvoritGraf reads when it
    // places the chart.
    if (m_graf[g])
        m_graf[g]->move(-m_posuvnik[g]->value(), m_graf[g]->y());
}

void frmVyhodnoceni::cmdZkratit_Click(int g)
{
    QWidget *graf = m_graf[g];
    if (!graf)
        return;
    // Shortening scrolls back to 0, fits the chart to the page width less 60 and hides the scroll
    // bar. Widening restores the full width and shows the bar again, starting at offset 0.
    if (bezAmpersandu(m_zkratit[g]->text()) == kZkratit) {
        graf->move(0, graf->y());
        m_posuvnik[g]->setValue(0);
        graf->resize(picGraf[g]->width() - graf->x() - 60, graf->height());
        m_posuvnik[g]->hide();
        m_zkratit[g]->setText(kRozsirit);
    } else {
        graf->resize(plnaSirka[g], graf->height());
        m_zkratit[g]->setText(kZkratit);
        m_posuvnik[g]->show();
    }
}

bool frmVyhodnoceni::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel scrolls three protocol lines, or one bar of a wide chart.
    if (event->type() == QEvent::Wheel) {
        // One wheel notch gives an angle delta of 120. Integer division drops partial deltas, so a
        // delta of 60 yields 0 steps.
        const int kroky = static_cast<QWheelEvent *>(event)->angleDelta().y() / 120;
        if (watched == picProtokol || watched == vscVertikalni) {
            if (vscVertikalni->isVisible())
                picProtokol->otocitKoleckem(kroky);
            // Wheel events over the protocol are consumed even when it cannot scroll.
            return true;
        }
        for (int g = 0; g < 2; ++g) {
            if (watched == m_okno[g] && m_posuvnik[g]->isVisible()) {
                // Wheel up (positive steps) moves the chart left toward its start: two notches
                // lower the value by 2 * kRozsireniNaVzorek, and QScrollBar clamps the result to
                // its range.
                m_posuvnik[g]->setValue(m_posuvnik[g]->value() - kroky * kRozsireniNaVzorek);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmVyhodnoceni::pridatStranuKlavesnice(QWidget *strana)
{
    // Only the first non-null page is taken; later calls are ignored.
    if (m_stranaKlavesnice || !strana)
        return;
    m_stranaKlavesnice = strana;
    // Reparenting makes the dialog own the page, so it is deleted with the dialog.
    strana->setParent(this);
    // Where the other pages lie, inside the tab strip.
    umistit(strana, 480, 1440, 9615, 4815);
    strana->hide();
    strana->raise();
    const QSignalBlocker blok(TabStrip1);
    // Blocked signals keep the new tab from triggering TabStrip1_Click while the page is still
    // hidden.
    TabStrip1->addTab(new QWidget, kKlavesnice);
}

void frmVyhodnoceni::ukazat(QWidget *parent, const HotovyTest &test, Platform &platform,
                            const std::function<QWidget *(QWidget *rodic)> &stranaKlavesnice)
{
    // The caller's factory receives the dialog as the parent for the keyboard page, and exec
    // blocks until the dialog closes.
    frmVyhodnoceni dlg(test, parent);
    if (stranaKlavesnice)
        dlg.pridatStranuKlavesnice(stranaKlavesnice(&dlg));
    platform.DoEvents();
    vycentrovat(&dlg, platform);
    dlg.exec();
}
