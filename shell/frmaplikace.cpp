/*
 * Builds and shows the modal about window: a white dialog holding a picture, with a version label
 * and a default "Zpět" button as the picture's children. ukazat creates the dialog on the stack,
 * centres it, and runs it until "Zpět" accepts it.
 */
#include "frmaplikace.h"

#include "app/verze.h"

#include "app/context.h"
#include "platform/polohy.h"
#include "platform/obrazky.h"
#include "platform/okna.h"

#include <QLabel>
#include <QPushButton>

frmAplikace::frmAplikace(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAplikace"));
    setWindowTitle(QStringLiteral("O aplikaci"));
    pripravitDialog(this, 5190, 4080);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Picture1 = new Obrazek(kreslitOAplikaci, this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    polohy::umistit(Picture1, 0, 0, 5250, 4095);

    Label1 = new QLabel(radekVerze(), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    polohy::umistit(Label1, 1680, 1200, 1935, 255);
    // The label keeps its centre but grows when this platform's font is wider.
    const int potreba = Label1->fontMetrics().horizontalAdvance(Label1->text()) + 4;
    if (potreba > Label1->width())
        Label1->setGeometry(Label1->geometry().center().x() - potreba / 2, Label1->y(), potreba, Label1->height());

    Command1 = new QPushButton(QStringLiteral("&Zpět"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    polohy::umistit(Command1, 1800, 3480, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAplikace::ukazat(QWidget *parent)
{
    frmAplikace dlg(parent);
    vycentrovat(&dlg, *app().platform);
    // exec blocks until the dialog is accepted or closed; the dialog is destroyed when ukazat
    // returns.
    dlg.exec();
}
