#include "paneldiktafonu.h"

#include "engine/casovac.h"
#include "platform/polohy.h"

using namespace polohy;

PanelDiktafonu::PanelDiktafonu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picDiktafon"));
    tmrUkazatel = new Casovac(QStringLiteral("tmrUkazatel"), 100, this);
    hide();
}

void PanelDiktafonu::rozmistit(int sirkaObrazovky)
{
    move(twipsToPx(sirkaObrazovky / 2 - sirka(this) / 2), twipsToPx(200));
}
