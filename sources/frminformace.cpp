/*
 * Builds the "Než začnete ..." dialog: a framed header with a picture and a short introduction,
 * then a white viewport that clips a taller page of advice labels, with a vertical scroll bar
 * beside it. The scroll bar's range is the page's extra height in pixels, and each change of its
 * position moves the page up by that many pixels inside the viewport, which itself never moves.
 * Wheel events over the viewport or the page are handed to the scroll bar by the event filter, so
 * every way of scrolling goes through the same handler. "Další lekce" accepts and "Zavřít"
 * rejects, and ukazat turns that into its boolean result.
 */
#include "frminformace.h"

#include "app/context.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/polohy.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
// The dialog's size, in the same units as every position given to polohy::umistit; twipsToPx
// converts these units to pixels where the scroll range is computed.
constexpr int kSirka = 11025;
constexpr int kVyska = 6615;
// The visible viewport; the 255-wide scroll bar is placed right after it, at 120 + kSirkaOkna,
// with the same top and height.
constexpr int kSirkaOkna = 10575;
constexpr int kVyskaOkna = 4665;
// The full page is taller than the viewport by 9135 − 4665 = 4470 units, and the pixel equivalent
// of that difference is how far it can scroll.
constexpr int kVyskaStranky = 9135;

// Creates a top-left aligned, word-wrapped label with the given point size and weight, placed by
// polohy::umistit. Plain text format keeps the contents from being read as rich text. The parent
// owns the label, so callers may ignore the returned pointer and keep it only when they change the
// label later.
QLabel *text(QWidget *parent, const QString &jmeno, const QString &obsah, int left, int top, int width, int height,
             double body, bool tucne)
{
    auto *l = new QLabel(obsah, parent);
    l->setObjectName(jmeno);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = l->font();
    f.setPointSizeF(body);
    f.setBold(tucne);
    l->setFont(f);
    polohy::umistit(l, left, top, width, height);
    return l;
}
} // namespace

frmInformace::frmInformace(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInformace"));
    setWindowTitle(QStringLiteral("Než začnete ..."));
    pripravitDialog(this, kSirka, kVyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    polohy::umistit(Frame1, 120, 90, 10785, 990);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    polohy::umistit(Image1, 120, 240, 480, 480);
    lblUvod = text(Frame1, QStringLiteral("lblUvod"),
                   QStringLiteral("Tato stránka je pro ty, kdo s psaním na klávesnici teprve začínají. Popisuje "
                                  "zásady, kterých se při psaní držte. Nejdůležitější je správné držení rukou a "
                                  "způsob, jakým se klávesy stisknou: obojí si nejdříve vyzkoušejte nanečisto na "
                                  "desce stolu a teprve potom na klávesnici."),
                   720, 90, 9945, 810, 9.75, false);

    // The viewport is painted white so any strip below a short page matches the page background;
    // the filter installed on it catches wheel events there.
    picOkno = new QWidget(this);
    picOkno->setObjectName(QStringLiteral("picOkno"));
    picOkno->setAutoFillBackground(true);
    QPalette pal = picOkno->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picOkno->setPalette(pal);
    polohy::umistit(picOkno, 120, 1170, kSirkaOkna, kVyskaOkna);
    picOkno->installEventFilter(this);

    vscVertikalni = new QScrollBar(Qt::Vertical, this);
    vscVertikalni->setObjectName(QStringLiteral("vscVertikalni"));
    polohy::umistit(vscVertikalni, 120 + kSirkaOkna, 1170, 255, kVyskaOkna);

    // The page is a child of the viewport at full page height, so the viewport clips it and moving
    // it to a negative y brings its lower parts into view.
    picStranka = new QWidget(picOkno);
    picStranka->setObjectName(QStringLiteral("picStranka"));
    polohy::umistit(picStranka, 0, 0, kSirkaOkna, kVyskaStranky);
    // The page covers the viewport, so wheel events over its area reach the page rather than the
    // viewport and it needs the same filter.
    picStranka->installEventFilter(this);

    QWidget *p = picStranka;
    // Side margin inside the page; W = 10575 − 2 × 120 = 10335 is the width left for each
    // full-width paragraph.
    const int L = 120;
    const int W = kSirkaOkna - 2 * L;
    text(p, QStringLiteral("lblNadpis"), QStringLiteral("Než začnete psát na klávesnici počítače"), L, 0, W, 480, 13.5,
         true);
    text(p, QStringLiteral("lblPracoviste"), QStringLiteral("Organizace pracoviště a sezení u psacího stroje"), L, 600,
         W, 300, 9.75, true);
    text(p, QStringLiteral("lblSvetlo"),
         QStringLiteral("Pracujte při dobrém světle, které přichází zleva nebo shora a neodráží se od obrazovky. "
                        "Klávesnici položte přímo před sebe kousek od okraje stolu, předlohu vedle obrazovky zhruba "
                        "do výše očí. Židli nastavte tak, aby lokty byly asi ve výši klávesnice."),
         L, 945, W, 800, 9.75, false);
    text(p, QStringLiteral("lblSezeni"),
         QStringLiteral("Seďte vzpřímeně, ale uvolněně, opřeni o opěradlo židle, asi na šířku dlaně od okraje stolu. "
                        "Obě chodidla mějte celou plochou na zemi, mírně od sebe, jedno může být o kousek vpředu. "
                        "Kolena jsou ohnutá přibližně do pravého úhlu; nohy nekřižujte. Ramena nechte volně "
                        "spuštěná a hlavu jen mírně skloněnou k předloze."),
         L, 1800, W, 1140, 9.75, false);
    text(p, QStringLiteral("lblMetoda"),
         QStringLiteral("Při psaní všemi deseti prsty má každý prst své klávesy. Výchozím místem je základní "
                        "poloha: prsty levé ruky leží na klávesách a s d f, prsty pravé ruky na klávesách j k l ů."),
         L, 3000, W, 660, 9.75, false);

    // The right hand's columns start half the viewport width further right (10575 / 2 = 5287 in
    // integer division), mirroring the left hand's offsets 1200 and 3300.
    const int stredRuky = kSirkaOkna / 2;
    text(p, QStringLiteral("lblLevaRuka"), QStringLiteral("Levá ruka"), 1200, 3720, 3000, 300, 9.75, true);
    text(p, QStringLiteral("lblPravaRuka"), QStringLiteral("Pravá ruka"), stredRuky + 1200, 3720, 3000, 300, 9.75,
         true);
    // One list of finger names serves both hands; the right hand's keys run ů l k j, so the same
    // rows pair the little finger with ů and the index finger with j.
    const QString prsty = QStringLiteral("malíček\nprsteník\nprostředník\nukazováček");
    text(p, QStringLiteral("lblPrstyLeve"), prsty, 1200, 4200, 2000, 1260, 9.75, false);
    text(p, QStringLiteral("lblKlavesyLeve"), QStringLiteral("a\ns\nd\nf"), 3300, 4200, 600, 1260, 9.75, true);
    text(p, QStringLiteral("lblPrstyPrave"), prsty, stredRuky + 1200, 4200, 2000, 1260, 9.75, false);
    text(p, QStringLiteral("lblKlavesyPrave"), QStringLiteral("ů\nl\nk\nj"), stredRuky + 3300, 4200, 600, 1260, 9.75,
         true);

    text(p, QStringLiteral("lblPalce"),
         QStringLiteral("Palce lehce spočívají na mezerníku; mezeru píše palec té ruky, která právě nepsala. Paže "
                        "visí volně podél těla a lokty jsou blízko u boků. Zápěstí držte rovně a nízko nad "
                        "klávesnicí, ale neopírejte je. Prsty jsou zahnuté jako drápky a klávesy se dotýkají "
                        "bříšky."),
         L, 5520, W, 900, 9.75, false);
    text(p, QStringLiteral("lblCviceniNadpis"),
         QStringLiteral("Průpravné prstové cvičení pro psaní v základní poloze:"), L, 6480, W, 300, 9.75, true);
    text(p, QStringLiteral("lblUhoz"),
         QStringLiteral("Klávesy netlačte silou, stačí krátký a lehký úhoz, po kterém se prst hned vrátí do "
                        "základní polohy. Pište pravidelným rytmem, raději pomaleji, ale stále stejně rychle. Na "
                        "klávesnici se nedívejte: oči patří předloze a obrazovce."),
         L, 6960, W, 780, 9.75, false);
    // Its height, 9135 − 7800 − 60 = 1275, runs to 60 units above the page bottom, so bottom
    // alignment puts the text's end at the page's end.
    lblCviceni = text(
        p, QStringLiteral("lblCviceni"),
        QStringLiteral("Položte ruce na desku stolu, jako by to byla klávesnice. Poklepejte lehce každým prstem "
                       "zvlášť, nejprve levým malíčkem, pak prsteníkem, prostředníkem a ukazováčkem, potom stejně "
                       "prsty pravé ruky. Každý prst poklepe čtyřikrát za sebou, ostatní zůstávají volně ležet. "
                       "Nakonec poklepejte oběma palci. Cvičení opakujte, dokud pohyb nepůjde sám, a teprve pak "
                       "přejděte ke klávesnici a k první lekci."),
        L, 7800, W, kVyskaStranky - 7800 - 60, 9.75, false);
    // Its end lies at the bottom of the viewport when the page is scrolled to the end.
    lblCviceni->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    // The page slides by the scroll bar: its maximum is what the page is
    // taller than the viewport, in pixels.
    vscVertikalni->setRange(0, twipsToPx(kVyskaStranky) - twipsToPx(kVyskaOkna));
    // Steps are in pixels, because the range was computed in pixels and the handler moves the page
    // by the slider position directly.
    vscVertikalni->setSingleStep(2);
    vscVertikalni->setPageStep(5);
    vscVertikalni->setValue(0);
    // Both signals lead to the same handler: sliderMoved also covers dragging when tracking is
    // off, and because the handler only sets an absolute position, running it twice for one move
    // does no harm.
    connect(vscVertikalni, &QScrollBar::valueChanged, this, [this] { vscVertikalni_Change(); });
    connect(vscVertikalni, &QScrollBar::sliderMoved, this, [this] { vscVertikalni_Change(); });

    cmdDalsi = new QPushButton(QStringLiteral("&Další lekce"), this);
    cmdDalsi->setObjectName(QStringLiteral("cmdDalsi"));
    // Not auto-default, so Enter keeps triggering "Zavřít", which is the default button.
    cmdDalsi->setAutoDefault(false);
    polohy::umistit(cmdDalsi, 7290, 6000, 1695, 420);
    cmdZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdZavrit->setObjectName(QStringLiteral("cmdZavrit"));
    cmdZavrit->setDefault(true);
    polohy::umistit(cmdZavrit, 9225, 6000, 1695, 420);
    connect(cmdDalsi, &QPushButton::clicked, this, [this] { cmdDalsi_Click(); });
    connect(cmdZavrit, &QPushButton::clicked, this, [this] { cmdZavrit_Click(); });
}

// Reads sliderPosition rather than the value so the page follows a drag as it happens; for
// example, a position of 100 moves the page to y = −100 and shows page row 100 at the viewport's
// top.
void frmInformace::vscVertikalni_Change()
{
    picStranka->move(0, -vscVertikalni->sliderPosition());
}

void frmInformace::cmdDalsi_Click()
{
    // Accepting makes ukazat return true.
    accept();
}

void frmInformace::cmdZavrit_Click()
{
    // Rejecting makes ukazat return false, as closing by Esc or the close box also does.
    reject();
}

// Forwards the wheel event itself to the scroll bar, which then changes its value and so moves the
// page; returning true stops the viewport or page from handling the event as well.
bool frmInformace::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel over the page moves it as the scroll bar does.
    if ((watched == picOkno || watched == picStranka) && event->type() == QEvent::Wheel) {
        QApplication::sendEvent(vscVertikalni, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog lives on the stack for the duration of the modal loop and is centred using the
// application's platform before it is shown.
bool frmInformace::ukazat(QWidget *parent)
{
    frmInformace dlg(parent);
    vycentrovat(&dlg, *app().platform);
    return dlg.exec() == QDialog::Accepted;
}
