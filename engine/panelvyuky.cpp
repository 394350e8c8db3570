#include "panelvyuky.h"

#include "engine/ovladace.h"
#include "engine/pismo.h"
#include "engine/rozvrzeni.h"
#include "engine/typingbox.h"
#include "platform/colors.h"
#include "platform/qcolors.h"
#include "platform/polohy.h"

#include <QLabel>
#include <QListWidget>

using namespace polohy;

PanelVyuky::PanelVyuky(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picVZadani"));
    pozadi(this, toQColor(systemColor(9)));
    picVpozadiVpravo = new Prechod(this, QStringLiteral("picVpozadiVpravo"), {{0.0, QColor(0xd9dee6)}});
    for (int i = 0; i <= 10; ++i) {
        lblRadek[i] = popisek(this, QStringLiteral("lblRadek_%1").arg(i));
        lblRadek[i]->setFont(pismoTextu(velikostPisma(1)));
    }
    QPalette cervena = lblRadek[1]->palette();
    cervena.setColor(QPalette::WindowText, QColor(0xc00000));
    lblRadek[1]->setPalette(cervena);
    Shape1 = new Prechod(this, QStringLiteral("Shape1"), {}, Qt::Vertical, QColor(0x1c3f78), 2);
    txtVVysledek = new TypingBox(this);
    txtVVysledek->setObjectName(QStringLiteral("txtVVysledek"));
    txtVVysledek->setFont(pismoTextu(velikostPisma(1)));
    txtVVysledek->hide();
}

namespace {

// A display line as a row shows it: the carriage return that ends it is a
// blank at the line's end, where the cursor box stands to ask for it.
QString textRadku(const QString &radek)
{
    QString t = radek;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

} // namespace

void PanelVyuky::ObnovitRadky(const QStringList &radky)
{
    ukazatRadky(radky, 0);
    lblRadek[1]->clear();
}

void PanelVyuky::ukazatRadky(const QStringList &radky, int hotove)
{
    const auto radek = [&](qsizetype k) { return k < radky.size() ? textRadku(radky[k]) : QString(); };
    lblRadek[0]->setText(radek(hotove));
    for (int i = 2; i <= 10; ++i)
        lblRadek[i]->setText(radek(hotove + i - 1));
}

void PanelVyuky::kurzorNaZacatek(int n)
{
    umistit(Shape1, levaKurzoru(n), horni(Shape1), sirkaKurzoru(n), vyska(Shape1));
}

void PanelVyuky::kurzorNaLevyOkraj()
{
    umistit(Shape1, 1080, horni(Shape1), sirka(Shape1), vyska(Shape1));
}

void PanelVyuky::nastavitUroven(int n)
{
    for (QLabel *r : lblRadek)
        r->setFont(pismoTextu(velikostPisma(n)));
}

void PanelVyuky::rozmistit(int W, int vyskaZadani)
{
    umistit(this, 120, 1365, W - 240, vyskaZadani);
    umistit(picVpozadiVpravo, (W - 240) - 975, 0, 975, vyskaZadani);
    for (QLabel *r : lblRadek)
        r->resize(twipsToPx((W - 240) - 2160), r->height());
}

SeznamChyb::SeznamChyb(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSeznamChyb"));
    setFixedSize(twipsSize(1800, 2400));
    lstSeznamChyb = new QListWidget(this);
    lstSeznamChyb->setObjectName(QStringLiteral("lstSeznamChyb"));
}

void SeznamChyb::vymazat()
{
    lstSeznamChyb->clear();
}

void SeznamChyb::resizeEvent(QResizeEvent *)
{
    lstSeznamChyb->setGeometry(rect());
}
