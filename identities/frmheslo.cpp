/*
 * Builds the password prompt and hands the typed text out through m_zadane. OK copies the box into
 * m_zadane and Storno resets it; both call vymazat on the box before the dialog closes. reject is
 * routed to Storno, so Esc and the close box also leave m_zadane empty. zeptat runs the dialog on
 * the stack and moves the result out after exec returns.
 */
#include "frmheslo.h"

#include "app/context.h"
#include "identities/dialogy.h"
#include "identities/polehesla.h"
#include "platform/okna.h"
#include "platform/polohy.h"

#include <QLabel>
#include <QPushButton>

frmHeslo::frmHeslo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHeslo"));
    setWindowTitle(QStringLiteral("Ověření"));
    pripravitDialog(this, 4290, 1560);

    Label1 = new QLabel(QStringLiteral("Zadejte uživatelské heslo:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 390, 225, 2055, 255);
    txtHeslo = new PoleHesla(this);
    txtHeslo->setObjectName(QStringLiteral("txtHeslo"));
    // At most 30 characters can be typed.
    txtHeslo->setMaxLength(30);
    polohy::umistit(txtHeslo, 360, 480, 3495, 285);
    Label1->setBuddy(txtHeslo);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 720, 1080, 1215, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 2400, 1080, 1335, 375);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });
    vejitSeDoMist(this);
    txtHeslo->setFocus();
}

void frmHeslo::cmdOK_Click()
{
    // Taken before vymazat is called on the box, so the value still reaches the caller.
    m_zadane = txtHeslo->text();
    txtHeslo->vymazat();
    QDialog::accept();
}

void frmHeslo::cmdStorno_Click()
{
    // A cancelled prompt leaves no value, and zeptat's caller reads that as cancellation.
    m_zadane.reset();
    txtHeslo->vymazat();
    QDialog::reject();
}

void frmHeslo::reject()
{
    // Esc and the close box do what "Storno" does.
    cmdStorno_Click();
}

std::optional<QString> frmHeslo::zeptat(QWidget *parent)
{
    frmHeslo dlg(parent);
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
    // Moved out while the dialog still exists; it is destroyed when the function returns.
    return std::move(dlg.m_zadane);
}
