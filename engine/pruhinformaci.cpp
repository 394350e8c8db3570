/*
 * Builds the strip's background gradient, separators, caption labels and value labels once, in the
 * constructor. The ukazat and vymazat methods change only the value labels' text. rozmistit places
 * everything in twips for the window width, taking window coordinates and moving them up by kHorni
 * so they land inside the strip.
 */
#include "pruhinformaci.h"

#include "engine/ovladace.h"
#include "platform/polohy.h"

#include <QLabel>

using namespace polohy;

namespace {
// The strip's top in the window; the layout rule's places are the window's.
constexpr int kHorni = 450;
} // namespace

PruhInformaci::PruhInformaci(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pruhInformaci"));
    picInformace = new Prechod(this, QStringLiteral("picInformace"), prechod(QColor(0xfbfbf8), QColor(0xe9e7df)));
    picInformaceKonec = new Prechod(this, QStringLiteral("picInformaceKonec"), {{0.0, QColor(0xc9c5b6)}});
    // Line1[1] is named "Line2"; the others are "Line1_0" and "Line1_2".
    for (int i = 0; i < 3; ++i)
        Line1[i] = new Prechod(this, i == 1 ? QStringLiteral("Line2") : QStringLiteral("Line1_%1").arg(i),
                               {{0.0, QColor(0x9aa3ad)}});
    Label1 = popisek(this, QStringLiteral("Label1"), QStringLiteral("Název testu:"));
    Label2 = popisek(this, QStringLiteral("Label2"), QStringLiteral("Doba testu:"));
    Label6 = popisek(this, QStringLiteral("Label6"), QStringLiteral("Zahájení testu:"));
    label9 = popisek(this, QStringLiteral("label9"), QStringLiteral("Ztráta úhozů za chybu:"));
    lblNazev = popisek(this, QStringLiteral("lblNazev"));
    lblDoba = popisek(this, QStringLiteral("lblDoba"));
    lblZahajeni = popisek(this, QStringLiteral("lblZahajeni"));
    lblZtrata = popisek(this, QStringLiteral("lblZtrata"));
    // The captions are small so that "Ztráta úhozů za chybu:" fits the 1920
    // twips before its value.
    QFont small = font();
    small.setPointSize(8);
    QFont bold = small;
    bold.setBold(true);
    // Captions are sized to their text once, here; rozmistit only moves them, so their width comes
    // from this font.
    for (QLabel *l : {Label1, Label2, Label6, label9}) {
        l->setFont(small);
        l->adjustSize();
    }
    for (QLabel *l : {lblNazev, lblDoba, lblZahajeni, lblZtrata})
        l->setFont(bold);
}

void PruhInformaci::ukazatTest(const QString &nazev, int dobaMinut, int ztrata)
{
    lblNazev->setText(nazev);
    lblDoba->setText(QString::number(dobaMinut) + QStringLiteral(" min"));
    lblZtrata->setText(QString::number(ztrata));
}

void PruhInformaci::obnovitZtratu(int ztrata)
{
    // An empty loss label means no test is shown, so a new option value stays hidden until
    // ukazatTest.
    if (!lblZtrata->text().isEmpty())
        lblZtrata->setText(QString::number(ztrata));
}

void PruhInformaci::vymazatTest()
{
    for (QLabel *l : {lblNazev, lblDoba, lblZahajeni, lblZtrata})
        l->clear();
}

void PruhInformaci::ukazatZahajeni(const QString &text)
{
    lblZahajeni->setText(text);
}

void PruhInformaci::vymazatZahajeni()
{
    lblZahajeni->clear();
}

void PruhInformaci::rozmistit(int W)
{
    // dat subtracts kHorni: Line1[0] at window top 450 lands at the strip's top 0, and
    // picInformace at 480 lands at 30.
    auto dat
        = [](QWidget *w, int left, int top, int width, int height) { umistit(w, left, top - kHorni, width, height); };
    auto posunout = [](QWidget *w, int left, int top) { w->move(twipsToPx(left), twipsToPx(top - kHorni)); };
    dat(Line1[0], 0, 450, W, 15);
    dat(picInformace, 120, 480, W - 240, 810);
    dat(picInformaceKonec, W - 60, 480, 60, 810);
    dat(Line1[1], 120, 885, W - 120, 15);
    dat(Line1[2], 0, 1305, W, 15);
    posunout(Label1, 240, 570);
    posunout(Label2, 240, 960);
    posunout(Label6, W / 2, 570);
    posunout(label9, W / 2, 960);
    // The values start 1920 twips after the middle and end 240 before the right edge, at least 600
    // wide: for W 9600, left 6720 and width 2640.
    dat(lblZahajeni, W / 2 + 1920, 570, qMax(600, W / 2 - 2160), 255);
    dat(lblZtrata, W / 2 + 1920, 960, qMax(600, W / 2 - 2160), 255);
    // The name and the duration reach to 45 before the right-hand captions.
    dat(lblNazev, 1800, 570, leva(Label6) - 45 - 1800, 255);
    dat(lblDoba, 1800, 960, leva(label9) - 45 - 1800, 255);
}
