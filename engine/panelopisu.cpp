/*
 * The free-copying panel holds one typing box. The box's font follows the level, and its text is
 * returned with CR LF breaks. rozmistit sizes the panel and the box together from the window size.
 */
#include "panelopisu.h"

#include "engine/ovladace.h"
#include "engine/pismo.h"
#include "engine/rozvrzeni.h"
#include "engine/typingbox.h"
#include "platform/colors.h"
#include "platform/qcolors.h"
#include "platform/polohy.h"

using namespace polohy;

PanelOpisu::PanelOpisu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    pozadi(this, toQColor(systemColor(9)));
    txtVysledek = new TypingBox(this);
    txtVysledek->setObjectName(QStringLiteral("txtVysledek"));
    txtVysledek->setFont(pismoTextu(velikostPisma(1)));
}

QString PanelOpisu::text() const
{
    QString t = txtVysledek->toPlainText();
    // The box gives LF breaks, and each one becomes CR LF; for example, "ab\ncd" becomes
    // "ab\r\ncd".
    return t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void PanelOpisu::nastavitUroven(int n)
{
    txtVysledek->setFont(pismoTextu(velikostPisma(n)));
}

void PanelOpisu::rozmistit(int W, int H)
{
    // For example, H = 9000 gives a panel 3675 high at top 4845, with the box 3435 high inside it.
    const int h = H / 2 - 825;
    umistit(this, 120, H / 2 + 345, W - 240, h);
    umistit(txtVysledek, 360, 120, (W - 240) - 720, h - 240);
}
