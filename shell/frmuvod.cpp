/*
 * Splash window with a fixed size and a background of system colour 7. The picture is inset 30 on
 * every side (6060 − 6000 = 60), leaving a frame of that background around it.
 */
#include "frmuvod.h"

#include "platform/polohy.h"
#include "platform/obrazky.h"
#include "platform/qcolors.h"
#include "platform/twips.h"

frmUvod::frmUvod(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmUvod"));
    setFixedSize(twipsSize(6060, 3810));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(systemColor(7)));
    setPalette(pal);
    setAutoFillBackground(true);

    Picture1 = new Obrazek(kreslitUvod, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    polohy::umistit(Picture1, 30, 30, 6000, 3750);
}
