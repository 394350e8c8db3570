/*
 * The practice panel shows eleven rows: row 0 is the line to type, row 1 shows its errors in red,
 * and rows 2 to 10 show the lines that follow. A framed cursor box, Shape1, stands over the next
 * character of row 0. The show methods fill the rows from the list of lines and the count of
 * finished lines. umistitKurzor places the box at m_levaZacatku plus the measured width of the
 * first m_pozice characters of row 0. SeznamChyb is a separate list of error rows that is updated
 * by index.
 */
#include "panelvyuky.h"

#include "engine/ovladace.h"
#include "engine/pismo.h"
#include "engine/rozvrzeni.h"
#include "engine/typingbox.h"
#include "platform/colors.h"
#include "platform/qcolors.h"
#include "platform/polohy.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namespace polohy;

namespace {
// The cursor box's own border.
const QColor kBarvaKurzoru(0x1c3f78);
} // namespace

PanelVyuky::PanelVyuky(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picVZadani"));
    pozadi(this, toQColor(systemColor(9)));
    // A solid area at the right edge of the panel, positioned and sized in rozmistit.
    picVpozadiVpravo = new Prechod(this, QStringLiteral("picVpozadiVpravo"), {{0.0, QColor(0xd9dee6)}});
    for (int i = 0; i <= 10; ++i) {
        lblRadek[i] = popisek(this, QStringLiteral("lblRadek_%1").arg(i));
        lblRadek[i]->setFont(pismoTextu(velikostPisma(1)));
    }
    QPalette cervena = lblRadek[1]->palette();
    cervena.setColor(QPalette::WindowText, QColor(0xc00000));
    lblRadek[1]->setPalette(cervena);
    // With no stops only the 2-pixel frame is drawn, so the row's text shows through the box.
    Shape1 = new Prechod(this, QStringLiteral("Shape1"), {}, Qt::Vertical, kBarvaKurzoru, 2);
    // The input takes one character at a time and is emptied after each; it
    // lies outside the visible area.
    txtVVysledek = new TypingBox(this);
    txtVVysledek->setObjectName(QStringLiteral("txtVVysledek"));
    txtVVysledek->setFont(pismoTextu(velikostPisma(1)));
    txtVVysledek->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtVVysledek->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtVVysledek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    umistit(txtVVysledek, 50000, 0, 1500, 360);
    txtVVysledek->hide();
    for (int i = 0; i <= 10; ++i)
        umistit(lblRadek[i], 1080, i == 0 ? 120 : 480 + 360 * (i - 1), 6000, 360);
    // The box starts over row 0's first character at 1080, and is 255 high.
    umistit(Shape1, 1080, 120, sirkaKurzoru(1), 255);
}

namespace {

// A display line as a row shows it: the carriage return that ends it is a
// blank at the line's end, where the cursor box stands to ask for it.
QString textRadku(const QString &radek)
{
    QString t = radek;
    // The length is unchanged, so character indices into the row still match the displayed text
    // that umistitKurzor measures.
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

} // namespace

void PanelVyuky::ObnovitRadky(const QStringList &radky)
{
    ukazatRadky(radky, 0);
    m_pozice = 0;
    lblRadek[1]->clear();
    umistitKurzor();
}

void PanelVyuky::ukazatRadky(const QStringList &radky, int hotove)
{
    // Indices past the end of the list give empty text, so rows left over from an earlier text are
    // cleared.
    const auto radek = [&](qsizetype k) { return k < radky.size() ? textRadku(radky[k]) : QString(); };
    lblRadek[0]->setText(radek(hotove));
    // Row 1 is skipped here; it belongs to the errors of row 0.
    for (int i = 2; i <= 10; ++i)
        lblRadek[i]->setText(radek(hotove + i - 1));
}

void PanelVyuky::ukazatPsani(const RadekVyuky &radek)
{
    m_pozice = radek.pozice();
    lblRadek[1]->setText(radek.chyby);
    umistitKurzor();
}

void PanelVyuky::dalsiRadek(const QStringList &radky, int hotove, int n)
{
    ukazatRadky(radky, hotove);
    m_pozice = 0;
    lblRadek[1]->clear();
    m_levaZacatku = levaKurzoru(n);
    umistitKurzor();
}

void PanelVyuky::umistitKurzor()
{
    // Only row 0's text is measured, up to m_pozice characters. If m_pozice is past the end,
    // left() takes the whole text.
    const QString pred = lblRadek[0]->text().left(m_pozice);
    // The line start is converted from twips to pixels and then the pixel advance is added. Only x
    // changes; the box's top stays.
    const int x = twipsToPx(m_levaZacatku) + QFontMetrics(lblRadek[0]->font()).horizontalAdvance(pred);
    Shape1->move(x, Shape1->y());
}

void PanelVyuky::kurzorNaZacatek(int n)
{
    m_levaZacatku = levaKurzoru(n);
    // Top and height are kept; the left and the width come from level n.
    umistit(Shape1, m_levaZacatku, horni(Shape1), sirkaKurzoru(n), vyska(Shape1));
    umistitKurzor();
}

void PanelVyuky::ukazatBlok(bool blok)
{
    // When the state is unchanged there is no repaint and no tooltip change.
    if (blok == m_blok)
        return;
    m_blok = blok;
    Shape1->nastavitOkraj(blok ? QColor(0xd0, 0x10, 0x10) : kBarvaKurzoru, blok ? 4 : 2);
    Shape1->setToolTip(blok ? QStringLiteral("Tři chyby za sebou: na vteřinu se nepíše nic.") : QString());
}

void PanelVyuky::kurzorNaLevyOkraj()
{
    m_levaZacatku = 1080;
    umistit(Shape1, m_levaZacatku, horni(Shape1), sirka(Shape1), vyska(Shape1));
    umistitKurzor();
}

void PanelVyuky::nastavitUroven(int n)
{
    // Only the fonts change; the rows' positions and heights stay as the constructor set them.
    for (QLabel *r : lblRadek)
        r->setFont(pismoTextu(velikostPisma(n)));
}

void PanelVyuky::rozmistit(int W, int vyskaZadani)
{
    umistit(this, 120, 1365, W - 240, vyskaZadani);
    umistit(picVpozadiVpravo, (W - 240) - 975, 0, 975, vyskaZadani);
    // The rows are as wide as the panel less 2160 twips, and never negative. For example, W =
    // 12000 gives 9600. Their heights are kept.
    for (QLabel *r : lblRadek)
        r->resize(qMax(0, twipsToPx((W - 240) - 2160)), r->height());
}

SeznamChyb::SeznamChyb(QWidget *parent)
    : QGroupBox(QStringLiteral("Seznam chyb"), parent)
{
    setObjectName(QStringLiteral("frmSeznamChyb"));
    setFixedSize(twipsSize(1800, 2400));
    lstSeznamChyb = new QListWidget(this);
    lstSeznamChyb->setObjectName(QStringLiteral("lstSeznamChyb"));
    // The rows are a character, nine spaces and a count: monospaced, so the
    // counts stand in one column.
    QFont f = pismoTextu(8);
    f.setBold(false);
    f.setPointSizeF(8.25);
    lstSeznamChyb->setFont(f);
    lstSeznamChyb->setSelectionMode(QAbstractItemView::NoSelection);
    lstSeznamChyb->setFocusPolicy(Qt::NoFocus);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(lstSeznamChyb);
}

void SeznamChyb::vymazat()
{
    lstSeznamChyb->clear();
}

void SeznamChyb::ukazat(int radek, const QString &text)
{
    // Negative rows are ignored.
    if (radek < 0)
        return;
    // Any index at or past the end appends one row at the end. For example, index 7 on a 3-row
    // list adds the row at index 3.
    if (radek < lstSeznamChyb->count())
        lstSeznamChyb->item(radek)->setText(text);
    else
        lstSeznamChyb->addItem(text);
}
