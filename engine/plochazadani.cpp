/*
 * The target area. A background plane, PicPozadi, inside picZadani holds two sets of ten stripes,
 * two side gradients and three copies of the target text. The model m_plocha keeps each copy's
 * top, height and visibility and the plane's top, and umistitKopie places the widgets as the model
 * says. Changes of text, width or level refit the copies' heights and stack them again. posunout
 * runs the scroll rule, and when the rule starts a step, the 50 ms timer runs krokAnimace and
 * moves the plane until the animation reports it is finished. A welcome label covers the area
 * until a non-empty text is set.
 */
#include "plochazadani.h"

#include "platform/casovac.h"
#include "engine/ovladace.h"
#include "engine/pismo.h"
#include "engine/textblok.h"
#include "platform/colors.h"
#include "platform/qcolors.h"
#include "platform/polohy.h"

#include <QLabel>

using namespace polohy;

namespace {

// Shown as plain text with word wrap.
QString textUvitani()
{
    return QStringLiteral(
        "Vítejte v programu Tastro!\n\n"
        "Začínáte-li s psaním všemi deseti, otevřete výuku: Začátečník → Výuka (Ctrl+V) a vyberte lekci 1. "
        "Na které klávesy patří který prst, ukáže Zobrazit → Klávesnice (Ctrl+K).\n\n"
        "Chcete-li si změřit rychlost, spusťte test: Procvičování → minutový test.\n\n"
        "Své výsledky uvidíte v historii, když si nejdřív vytvoříte identitu: "
        "Soubor → Identity Uživatelů → Vytvořit novou identitu...");
}

} // namespace

PlochaZadani::PlochaZadani(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("plochaZadani"));
    picZadani = new QWidget(this);
    picZadani->setObjectName(QStringLiteral("picZadani"));
    pozadi(picZadani, toQColor(systemColor(9)));
    PicPozadi = new QWidget(picZadani);
    PicPozadi->setObjectName(QStringLiteral("PicPozadi"));
    pozadi(PicPozadi, toQColor(systemColor(9)));
    for (int i = 1; i <= 10; ++i) {
        lblLinka[i] = popisek(PicPozadi, QStringLiteral("lblLinka_%1").arg(i));
        lblLinka[i]->setAutoFillBackground(true);
    }
    // Stripes of kind A lie over those of kind B.
    for (int i = 1; i <= 10; ++i) {
        lbllinka1[i] = popisek(PicPozadi, QStringLiteral("lbllinka1_%1").arg(i));
        lbllinka1[i]->setAutoFillBackground(true);
    }
    // These side gradients run across x. Their heights follow the plane's height in umistitKopie.
    picVlevo = new Prechod(PicPozadi, QStringLiteral("picVlevo"),
                           {{0.0, QColor(0xd9dee6)}, {0.8, QColor(0xeef1f5)}, {1.0, QColor(0xb9c2cf)}}, Qt::Horizontal);
    picVpravo
        = new Prechod(PicPozadi, QStringLiteral("picVpravo"),
                      {{0.0, QColor(0xb9c2cf)}, {0.2, QColor(0xeef1f5)}, {1.0, QColor(0xd9dee6)}}, Qt::Horizontal);
    for (int i = 1; i <= 3; ++i) {
        // Three copies that will hold the same text, hidden until nastavitText lays them out.
        lblZadani[i] = new TextBlok(PicPozadi);
        lblZadani[i]->setObjectName(QStringLiteral("lblZadani_%1").arg(i));
        lblZadani[i]->hide();
    }
    // A hidden sample "A" whose font follows the level; miry measures its advance to get a
    // character width.
    lblVelikostPisma = popisek(this, QStringLiteral("lblVelikostPisma"), QStringLiteral("A"));
    lblVelikostPisma->hide();
    // A strip under the area: a gradient, with a solid piece at its right end.
    picStred = new Prechod(this, QStringLiteral("picStred"), prechod(QColor(0x8a9bb3), QColor(0xe3e8ef)));
    picStredKonec = new Prechod(this, QStringLiteral("picStredKonec"), {{0.0, QColor(0x8a9bb3)}});

    tmrPosun1 = new Casovac(QStringLiteral("tmrPosun1"), 50, this);
    tmrPosun1->setHandler([this] { tmrPosun1_Timer(); });

    lblUvitani = new QLabel(textUvitani(), picZadani);
    lblUvitani->setObjectName(QStringLiteral("lblUvitani"));
    lblUvitani->setTextFormat(Qt::PlainText);
    lblUvitani->setWordWrap(true);
    lblUvitani->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblUvitani->setMargin(12);
    lblUvitani->setAutoFillBackground(true);
    QPalette paleta = lblUvitani->palette();
    paleta.setColor(QPalette::Window, QColor(0xfb, 0xfc, 0xfe));
    paleta.setColor(QPalette::WindowText, QColor(0x1c, 0x2c, 0x44));
    lblUvitani->setPalette(paleta);
    QFont pismo = lblUvitani->font();
    pismo.setPointSizeF(pismo.pointSizeF() * 1.2);
    lblUvitani->setFont(pismo);
    // Raised above the plane, since both are children of picZadani.
    lblUvitani->raise();

    // Level 1 as designed.
    for (TextBlok *k : {lblZadani[1], lblZadani[2], lblZadani[3]}) {
        k->setTextFont(pismoTextu(velikostPisma(1)));
        k->setLineHeight(twipsToPx(vyskaRadku(1)));
    }
    lblVelikostPisma->setFont(pismoTextu(velikostPisma(1)));
    m_plocha.doKlidu(vyskaRadku(1));
}

QString PlochaZadani::text() const
{
    return lblZadani[1]->text();
}

void PlochaZadani::skrytUvitani()
{
    lblUvitani->hide();
}

bool PlochaZadani::uvitaniViditelne() const
{
    return !lblUvitani->isHidden();
}

void PlochaZadani::nastavitText(const QString &text)
{
    // An empty text leaves the welcome label as it was.
    if (!text.isEmpty())
        skrytUvitani();
    for (int i = 1; i <= 3; ++i) {
        // Each copy is emptied and hidden before it gets the new text; umistitKopie later shows
        // only the copies that the model marks visible.
        lblZadani[i]->setText(QString());
        lblZadani[i]->hide();
    }
    for (int i = 1; i <= 3; ++i)
        lblZadani[i]->setText(text);
    for (auto &k : m_plocha.kopie)
        k.visible = false;
    napasovatKopie();
    // The first copy starts one line height below the plane's top, and each of the next two stands
    // directly below the one before it.
    m_plocha.kopie[0].top = vyskaRadku(m_uroven);
    m_plocha.kopie[1].top = primoPod(m_plocha.kopie[0]);
    m_plocha.kopie[2].top = primoPod(m_plocha.kopie[1]);
    m_plocha.kopie[0].visible = true;
    // The second and third copies are shown only when the first is taller than 2000 twips; for
    // example, a first copy 1800 high stands alone.
    const bool vsechny = m_plocha.kopie[0].height > 2000;
    m_plocha.kopie[1].visible = vsechny;
    m_plocha.kopie[2].visible = vsechny;
    umistitKopie();
}

void PlochaZadani::doKlidu()
{
    // The model returns to rest for the current level's line height, and the widgets follow.
    m_plocha.doKlidu(vyskaRadku(m_uroven));
    umistitKopie();
}

void PlochaZadani::vymazatPosun()
{
    // All three counters of the scroll rule go back to zero.
    m_posun.nejdelsiOpis = 0;
    m_posun.posunuto = 0;
    m_posun.posunuOdSrovnani = 0;
}

void PlochaZadani::posunout(int delka)
{
    // A snapshot of the model, used to tell whether the rule changed it even without starting a
    // step.
    const Plocha pred = m_plocha;
    const bool krok = pravidloPosunu(m_posun, m_plocha, delka, miry());
    // A copy the rule moved below the others is shown there at once, not
    // only with the next line step.
    if (krok || !(m_plocha == pred))
        umistitKopie();
    // Only a step starts the timer; the timer then runs until krokAnimace returns false.
    if (krok)
        tmrPosun1->start();
}

void PlochaZadani::zastavitAnimaci()
{
    tmrPosun1->stop();
}

void PlochaZadani::tmrPosun1_Timer()
{
    const bool dal = krokAnimace(m_posun, m_plocha, m_uroven);
    // Each tick moves only the plane; the stripes and copies are its children and move with it.
    PicPozadi->move(0, twipsToPx(m_plocha.pozadiTop));
    if (!dal)
        tmrPosun1->stop();
}

// Fonts and line height are set first, and the level is stored before the stripes and copies are
// fitted, because those read m_uroven.
void PlochaZadani::nastavitUroven(int n)
{
    for (int i = 1; i <= 3; ++i) {
        lblZadani[i]->setTextFont(pismoTextu(velikostPisma(n)));
        lblZadani[i]->setLineHeight(twipsToPx(vyskaRadku(n)));
    }
    m_uroven = n;
    rozmistitPruhy();
    napasovatKopie();
    m_plocha.kopie[0].top = vyskaRadku(n);
    m_plocha.kopie[1].top = primoPod(m_plocha.kopie[0]);
    m_plocha.kopie[2].top = primoPod(m_plocha.kopie[1]);
    umistitKopie();
    nastavitMerici(n);
}

void PlochaZadani::nastavitMerici(int n)
{
    lblVelikostPisma->setFont(pismoTextu(velikostPisma(n)));
    lblVelikostPisma->adjustSize();
}

void PlochaZadani::ukazatPruhy(bool ukazat)
{
    for (int i = 1; i <= 10; ++i) {
        lblLinka[i]->setVisible(ukazat);
        lbllinka1[i]->setVisible(ukazat);
    }
}

void PlochaZadani::nastavitBarvuPruhuB(const QColor &barva)
{
    for (int i = 1; i <= 10; ++i)
        pozadi(lblLinka[i], barva);
}

void PlochaZadani::nastavitBarvuPruhuA(const QColor &barva)
{
    for (int i = 1; i <= 10; ++i)
        pozadi(lbllinka1[i], barva);
}

void PlochaZadani::nastavitBarvuTextu(const QColor &barva)
{
    for (int i = 1; i <= 3; ++i)
        lblZadani[i]->setColor(barva);
}

void PlochaZadani::rozmistit(int W, int H)
{
    m_W = W;
    // For example, H = 9000 gives an area 3135 high, and the widget is 3240 high including the
    // 105-twip strip under it.
    const int hZadani = H / 2 - 1365;
    umistit(this, 120, 1365, W - 120, hZadani + 105);
    umistit(picZadani, 0, 0, W - 240, hZadani);
    PicPozadi->resize(twipsToPx(W - 240), PicPozadi->height());
    // Height 0 here; umistitKopie then sets both side gradients to the plane's height.
    umistit(picVlevo, 0, 0, 900, 0);
    umistit(picVpravo, (W - 240) - 975, 0, 975, 0);
    umistit(picStred, 0, hZadani, W - 360, 105);
    umistit(picStredKonec, W - 240, hZadani, 120, 105);
    // The welcome label is inset 1200 from the left and 240 from the top, and is at least 2400
    // wide and 600 high however small the window is.
    umistit(lblUvitani, 1200, 240, qMax(2400, W - 240 - 2400), qMax(600, hZadani - 480));
    // At another width the copies take other heights: each is placed again
    // directly below the one before it, so none covers another.
    napasovatKopie();
    m_plocha.navazat();
    umistitKopie();
    rozmistitPruhy();
}

void PlochaZadani::rozmistitPruhy()
{
    const auto a = pruhyA(m_uroven);
    const auto b = pruhyB(m_uroven);
    // The stripes start 960 in and reach the plane's right edge.
    const int w = sirka(PicPozadi) - 960;
    for (int i = 1; i <= 10; ++i) {
        umistit(lbllinka1[i], 960, a[i - 1].top, w, a[i - 1].height);
        umistit(lblLinka[i], 960, b[i - 1].top, w, b[i - 1].height);
    }
}

Miry PlochaZadani::miry() const
{
    Miry m;
    m.sirkaKopie = sirka(lblZadani[1]);
    // The character width is the measured advance of 'A' in the hidden label's fixed-pitch font,
    // converted to twips.
    m.sirkaZnaku = pxToTwips(QFontMetrics(lblVelikostPisma->font()).horizontalAdvance(QLatin1Char('A')));
    m.radek = vyskaRadku(m_uroven);
    m.vyskaZnaku = m.radek;
    m.vyskaZadani = vyska(picZadani);
    return m;
}

int PlochaZadani::sirkaKopii() const
{
    // The copies are 2490 twips narrower than picZadani; for example, W = 12000 gives 9270.
    return m_W - 240 - 2490;
}

// Fits the copies to their text at the current width; their tops stay.
void PlochaZadani::napasovatKopie()
{
    const int r = vyskaRadku(m_uroven);
    for (int i = 1; i <= 3; ++i) {
        TextBlok *k = lblZadani[i];
        const int fitted = pxToTwips(k->fittedHeight(twipsToPx(sirkaKopii())));
        // The model's height is the fitted height less one line, and 0 for an empty text. For
        // example, fitted 2160 with a line of 360 gives 1800.
        m_plocha.kopie[i - 1].height = k->text().isEmpty() ? 0 : fitted - r;
    }
    umistitKopie();
}

// Puts the copies and the plane where the model says.
void PlochaZadani::umistitKopie()
{
    const int r = vyskaRadku(m_uroven);
    int dno = vyska(picZadani);
    for (int i = 1; i <= 3; ++i) {
        const Kopie &k = m_plocha.kopie[i - 1];
        // The widget keeps the last empty line; the model's height omits it.
        umistit(lblZadani[i], 1080, k.top, sirkaKopii(), k.height + r);
        lblZadani[i]->setVisible(k.visible && !lblZadani[i]->text().isEmpty());
        // The bottom starts at the area's height and grows to the lowest copy's end plus two
        // lines.
        dno = qMax(dno, k.top + k.height + 2 * r);
    }
    // For example, an area 3135 high, a lowest copy ending at 5000 and a line of 360 give a bottom
    // of 5720 and a plane 8855 high.
    const int planeHeight = dno + vyska(picZadani);
    PicPozadi->setGeometry(0, twipsToPx(m_plocha.pozadiTop), picZadani->width(), twipsToPx(planeHeight));
    // Both side gradients take the plane's height.
    picVlevo->resize(picVlevo->width(), PicPozadi->height());
    picVpravo->resize(picVpravo->width(), PicPozadi->height());
}
