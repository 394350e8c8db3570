/*
 * Builds the protocol page of the evaluation window: header labels, the five figures, the verdict
 * label and the ProtokolView, all on an inner panel picPosun. A scroll bar owned by the window
 * moves that panel vertically. ukazat fills the labels and the protocol, then sizes the panel to
 * fit and sets the scroll range. posunout and otocitKoleckem only move the panel through the
 * scroll bar's value.
 */
#include "stranaprotokolu.h"

#include "evaluation/podrobne.h"
#include "evaluation/protokolview.h"
#include "platform/ovladace.h"
#include "platform/polohy.h"

#include <QLabel>
#include <QScrollBar>

StranaProtokolu::StranaProtokolu(const RozvrzeniProtokolu &r, QWidget *okno)
    : QWidget(okno)
{
    setObjectName(QStringLiteral("picProtokol"));
    // Coordinates here and below are in the units polohy::umistit takes.
    polohy::umistit(this, r.strana.x(), r.strana.y(), r.strana.width(), r.strana.height());
    picPosun = new QWidget(this);
    picPosun->setObjectName(QStringLiteral("picPosun"));
    // 2280 is the protocol's top; ukazat resizes the panel to its content.
    polohy::umistit(picPosun, r.levaPosunu, 0, r.sirkaPosunu, 2280);

    // The header: name, date and duration, then the figures between two lines.
    const int x = r.okraj;
    popisek(picPosun, QString(), QStringLiteral("Název testu:"), x, 0, 1800);
    lblNazev = popisek(picPosun, QStringLiteral("lblNazev"), QString(), x + 1800, 0, r.sirkaHlavicky);
    popisek(picPosun, QString(), QStringLiteral("Datum testu:"), x, 210, 1800);
    lblDatum = popisek(picPosun, QStringLiteral("lblDatum"), QString(), x + 1800, 210, r.sirkaHlavicky);
    popisek(picPosun, QString(), QStringLiteral("Doba testu:"), x, 420, 1800);
    lblDoba = popisek(picPosun, QStringLiteral("lblDoba"), QString(), x + 1800, 420, r.sirkaHlavicky);
    cara(picPosun, QString(), x, 660, 4800);
    // Rows of the five figures, 240 apart, between the lines at 660 and 2040.
    const int radky[] = {720, 960, 1200, 1440, 1680};
    const QString nazvy[]
        = {QStringLiteral("Hrubé úhozy:"), QStringLiteral("Počet chyb:"), QStringLiteral("Čisté úhozy:"),
           QStringLiteral("Čisté úhozy za minutu:"), QStringLiteral("Procento chyb:")};
    QLabel **hodnoty[] = {&lblHrubeUhozy, &lblPocetChyb, &lblCisteUhozy, &lblCisteUhozyMin, &lblProcentoChyb};
    const QString jmena[]
        = {QStringLiteral("lblHrubeUhozy"), QStringLiteral("lblPocetChyb"), QStringLiteral("lblCisteUhozy"),
           QStringLiteral("lblCisteUhozyMin"), QStringLiteral("lblProcentoChyb")};
    for (int i = 0; i < 5; ++i) {
        popisek(picPosun, QString(), nazvy[i], x, radky[i], 2400);
        *hodnoty[i] = popisek(picPosun, jmena[i], QString(), x + 2400, radky[i], 2400);
        (*hodnoty[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    cara(picPosun, QString(), x, 2040, 4800);
    // Beside the figures: the verdicts of the exam norms, when there are any.
    lblVerdikty = popisek(picPosun, QStringLiteral("lblVerdikty"), QString(), x + 5040, 720,
                          qMax(1200, r.sirkaPosunu - x - 5040 - 120), 1290);
    lblVerdikty->setWordWrap(true);
    lblVerdikty->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblVerdikty->hide();
    lblProtokol = new ProtokolView(picPosun);
    lblProtokol->setObjectName(QStringLiteral("lblProtokol"));
    // 255 is only a starting height: setVrstvy lays the view out again and resizes it to the
    // number of its lines.
    polohy::umistit(lblProtokol, x, 2280, r.sirkaProtokolu, 255);

    // Over the page's right edge until the first layout moves it beside it.
    vscVertikalni = new QScrollBar(Qt::Vertical, okno);
    vscVertikalni->setObjectName(QStringLiteral("vscVertikalni"));
    polohy::umistit(vscVertikalni, r.strana.x() + r.strana.width() - 15, r.strana.y(), 255, r.strana.height());
    connect(vscVertikalni, &QScrollBar::valueChanged, this, &StranaProtokolu::posunout);
}

void StranaProtokolu::ukazat(const TextyProtokolu &t)
{
    m_texty = t;
    lblNazev->setText(t.nazev);
    lblDatum->setText(t.datum);
    lblDoba->setText(t.doba + QStringLiteral(" min"));
    lblHrubeUhozy->setText(t.hrubeUhozy);
    lblPocetChyb->setText(t.pocetChyb);
    lblCisteUhozy->setText(t.cisteUhozy);
    lblCisteUhozyMin->setText(t.cisteUhozyMin);
    lblProcentoChyb->setText(t.procentoChyb);
    lblVerdikty->setText(t.verdikty);
    lblVerdikty->setVisible(!t.verdikty.isEmpty());
    // Sets the protocol's height, so the panel is sized after it.
    lblProtokol->setVrstvy(t.cerveny, t.sedy);

    // The panel encloses the protocol plus a margin of 50, and its height sets the scroll range.
    picPosun->resize(lblProtokol->x() + lblProtokol->width() + 50, lblProtokol->y() + lblProtokol->height() + 50);
    vscVertikalni->move(x() + width(), y());
    vscVertikalni->setMaximum(maximumSvislehoPosuvniku(picPosun->height(), height()));
}

void StranaProtokolu::posunout()
{
    // Only the vertical position changes: the panel moves up by the scroll value.
    picPosun->move(picPosun->x(), -vscVertikalni->value());
}

void StranaProtokolu::otocitKoleckem(int kroky)
{
    // Each wheel step moves three protocol lines, and positive steps scroll up. Example: at a line
    // height of 15, one step lowers the value by 45. The scroll bar clamps the value to its range.
    vscVertikalni->setValue(vscVertikalni->value() - kroky * 3 * lblProtokol->vyskaRadku());
}
