/*
 * Draws the progress strip as two stacked layers: the light full-width bar lblKonecna, and the
 * dark bar lblZacatek that ukazatPodil widens over it. Each layer carries its own copy of the
 * identity and clock captions, black on the light bar and white on the dark. Every update writes
 * both copies, and both are placed at the same window positions, so the white captions show where
 * the dark bar covers the light one. rozmistit stores the width by which umistitIdentitu centres
 * the name.
 */
#include "pruhpostupu.h"

#include "engine/ovladace.h"
#include "platform/polohy.h"

#include <QLabel>

using namespace polohy;

namespace {

QString dveCislice(int v)
{
    // Pads to two digits, so 7 gives "07"; longer numbers stay as they are.
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

PruhPostupu::PruhPostupu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pruhPostupu"));
    QFont tahoma(QStringLiteral("DejaVu Sans"));
    tahoma.setPointSizeF(14.25);
    tahoma.setBold(true);

    lblKonecna = new Prechod(this, QStringLiteral("lblKonecna"), prechod(QColor(0xf4f7fb), QColor(0xcdd8e6)),
                             Qt::Vertical, QColor(0x8a9bb3));
    lblZacatek = new Prechod(this, QStringLiteral("lblZacatek"), prechod(QColor(0x3d6fb6), QColor(0x1c3f78)));
    lblZacatek->resize(twipsToPx(15), twipsToPx(360)); // the bar starts empty
    for (int i = 0; i < 2; ++i) {
        QWidget *host = i == 0 ? lblKonecna : lblZacatek;
        QPalette barva = palette();
        barva.setColor(QPalette::WindowText, i == 0 ? Qt::black : Qt::white);
        // The caption's "index" property records its layer: 0 for the light bar, 1 for the dark.
        auto caption = [&](const QString &name, const QString &text) {
            QLabel *l = popisek(host, name, text);
            l->setProperty("index", i);
            l->setFont(tahoma);
            l->setPalette(barva);
            l->adjustSize();
            return l;
        };
        Label4[i] = caption(QStringLiteral("Label4_%1").arg(i), QStringLiteral("Identita uživatele"));
        lblIdentita[i] = caption(QStringLiteral("lblIdentita_%1").arg(i), QStringLiteral("Hlavní"));
        lblMinuta[i] = caption(QStringLiteral("lblMinuta_%1").arg(i), QStringLiteral("00"));
        lblDvojtecka[i] = caption(QStringLiteral("lblDvojtecka_%1").arg(i), QStringLiteral(":"));
        lblSekunda[i] = caption(QStringLiteral("lblSekunda_%1").arg(i), QStringLiteral("00"));
    }
    picKonecnaKonec = new Prechod(this, QStringLiteral("picKonecnaKonec"), {{0.0, QColor(0x8a9bb3)}});
}

void PruhPostupu::ukazatUplynulo(int uplynulo)
{
    // Under a minute only the seconds are written, and the minutes keep the "00" that hodinyNaNulu
    // set; 125 gives "02" and "05".
    if (uplynulo < 60) {
        for (QLabel *l : lblSekunda)
            l->setText(dveCislice(uplynulo));
        return;
    }
    const int m = uplynulo / 60;
    for (QLabel *l : lblMinuta)
        l->setText(dveCislice(m));
    for (QLabel *l : lblSekunda)
        l->setText(dveCislice(uplynulo - 60 * m));
}

void PruhPostupu::hodinyNaNulu()
{
    for (QLabel *l : lblMinuta)
        l->setText(QStringLiteral("00"));
    for (QLabel *l : lblSekunda)
        l->setText(QStringLiteral("00"));
}

void PruhPostupu::ukazatPodil(double podil)
{
    // The fraction is clamped to 0..1 of the light bar's width in twips, and the result is at
    // least 1 pixel: for a bar of 9000 twips, 0.5 gives 4500.
    const double w = sirka(lblKonecna) * qBound(0.0, podil, 1.0);
    lblZacatek->resize(qMax(1, twipsToPx(static_cast<int>(w))), lblZacatek->height());
}

void PruhPostupu::pruhNaZacatek()
{
    lblZacatek->resize(twipsToPx(15), lblZacatek->height());
}

void PruhPostupu::ukazatIdentitu(const QString &jmeno)
{
    for (QLabel *l : lblIdentita) {
        l->setText(jmeno);
        l->adjustSize();
    }
    umistitIdentitu();
}

void PruhPostupu::umistitIdentitu()
{
    for (int i = 0; i < 2; ++i) {
        // The bar's captions lie where the strip's do: the bar starts 15 further right.
        const int dx = i == 0 ? 0 : -15;
        // Centred on half the width last given to rozmistit.
        lblIdentita[i]->move(twipsToPx(m_W / 2 - sirka(lblIdentita[i]) / 2 + dx), twipsToPx(30));
    }
}

void PruhPostupu::rozmistit(int W)
{
    m_W = W;
    umistit(lblKonecna, 240, 60, W - 240, 360);
    // setGeometry keeps the bar's current width, so a relayout does not lose the progress; its
    // left, 255, lies 15 inside the light bar.
    lblZacatek->setGeometry(twipsToPx(255), twipsToPx(60), lblZacatek->width(), twipsToPx(360));
    umistit(picKonecnaKonec, W - 60, 60, 60, 360);
    for (int i = 0; i < 2; ++i) {
        const int dx = i == 0 ? 0 : -15;
        Label4[i]->move(twipsToPx(120 + dx), twipsToPx(30));
        // For W 9600, the minutes sit at 7815, the colon at 8535 and the seconds at 8775.
        lblDvojtecka[i]->move(twipsToPx(W - 1065 + dx), twipsToPx(30));
        lblMinuta[i]->move(twipsToPx(W - 1065 - 720 + dx), twipsToPx(30));
        lblSekunda[i]->move(twipsToPx(W - 1065 + 240 + dx), twipsToPx(30));
    }
    umistitIdentitu();
}
