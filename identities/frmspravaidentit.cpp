/*
 * Builds the identity manager, a list of identities with buttons to add and remove one. Adding
 * opens frmNovaIdentita and reports a newly created name through m_aktualni's zalozena signal.
 * Removing asks for the password with frmHeslo and checks it asynchronously with OvereniHesla. In
 * overeno the user confirms before OdeberIdentitu is called. Remove is enabled by a click or a
 * selection, and disabled again after a cancelled prompt, a wrong password or a visit to the add
 * window.
 */
#include "frmspravaidentit.h"

#include "app/context.h"
#include "identities/dialogy.h"
#include "identities/frmheslo.h"
#include "identities/frmnovaidentita.h"
#include "identities/identity.h"
#include "identities/overeni.h"
#include "platform/fso.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString kPreruseni = QStringLiteral("Přerušení");
} // namespace

frmSpravaIdentit::frmSpravaIdentit(AktualniIdentita &aktualni, QWidget *parent)
    : QDialog(parent)
    , m_aktualni(aktualni)
{
    setObjectName(QStringLiteral("frmSpravaIdentit"));
    setWindowTitle(QStringLiteral("Správce identit ..."));
    pripravitDialog(this, 5220, 3975);

    Picture1 = ramecekNapovedy(this, 105, 60, 5040, 945,
                               QStringLiteral("Pomocí tlačítka 'Přidat identitu' můžete vytvořit novou "
                                              "uživatelskou identitu. Pomocí tlačítka 'Odebrat' můžete identitu "
                                              "odstranit."));
    Label1 = new QLabel(QStringLiteral("Název uživatele:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 1080, 2055, 255);
    Label4 = oddelovac(this, QStringLiteral("Label4"), 120, 1275, 5055);
    lstIdentity = new QListWidget(this);
    lstIdentity->setObjectName(QStringLiteral("lstIdentity"));
    lstIdentity->setSelectionMode(QAbstractItemView::SingleSelection);
    polohy::umistit(lstIdentity, 120, 1440, 3015, 1620);
    Label1->setBuddy(lstIdentity);
    Command1 = new QPushButton(QStringLiteral("&Přidat identitu"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    polohy::umistit(Command1, 3360, 1440, 1695, 375);
    cmdOdebrat = new QPushButton(QStringLiteral("&Odebrat identitu"), this);
    cmdOdebrat->setObjectName(QStringLiteral("cmdOdebrat"));
    cmdOdebrat->setAutoDefault(false);
    polohy::umistit(cmdOdebrat, 3360, 2040, 1695, 375);
    Label2 = oddelovac(this, QStringLiteral("Label2"), 120, 3240, 5055);
    cmdOK = new QPushButton(QStringLiteral("Zavřít"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(false);
    polohy::umistit(cmdOK, 3360, 3480, 1695, 375);

    m_overeni = new OvereniHesla(ulozisteIdentit(), m_aktualni, this);
    connect(m_overeni, &OvereniHesla::hotovo, this, &frmSpravaIdentit::overeno);
    connect(lstIdentity, &QListWidget::itemClicked, this, [this] { lstIdentity_Click(); });
    // Only a selection that is not empty enables Remove, and refills block these signals.
    connect(lstIdentity, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstIdentity->selectedItems().isEmpty())
            lstIdentity_Click();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdOdebrat, &QPushButton::clicked, this, [this] { cmdOdebrat_Click(); });
    // "Zavřít" is the cancel button: Esc and the close box close the manager too.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    vejitSeDoMist(this);
    Form_Load();
}

frmSpravaIdentit::~frmSpravaIdentit()
{
    pracovat(false);
}

void frmSpravaIdentit::Form_Load()
{
    // The window centres itself while loading, so ukazat does not call vycentrovat.
    vycentrovat(this, *app().platform);
    naplnit(QString());
    // Remove starts disabled because nothing is selected after the list is filled.
    cmdOdebrat->setEnabled(false);
}

void frmSpravaIdentit::naplnit(const QString &vybrat)
{
    naplnitSeznamIdentit(lstIdentity, vybrat);
}

QString frmSpravaIdentit::vybranaIdentita() const
{
    return vybranaVSeznamu(lstIdentity);
}

bool frmSpravaIdentit::pracuje() const
{
    return m_overeni->bezi();
}

void frmSpravaIdentit::pracovat(bool ano)
{
    if (ano == m_cekani)
        return;
    m_cekani = ano;
    // "Zavřít" is not among these controls, so the manager can still be closed while a check runs.
    ukazatPraci(ano, {lstIdentity, Command1, cmdOdebrat});
}

void frmSpravaIdentit::lstIdentity_Click()
{
    // Any click on a name enables Remove; a refill alone never does, because its signals are
    // blocked.
    cmdOdebrat->setEnabled(true);
}

void frmSpravaIdentit::Command1_Click()
{
    // The selection is kept so that it can be restored when the list is refilled.
    const QString vybrana = vybranaIdentita();
    app().platform->DoEvents();
    cmdOdebrat->setEnabled(false);
    // Modal; gives "" when no identity was created.
    const QString nova = frmNovaIdentita::vytvorit(this);
    if (!nova.isEmpty())
        emit m_aktualni.zalozena(nova);
    naplnit(vybrana);
}

void frmSpravaIdentit::cmdOdebrat_Click()
{
    if (pracuje())
        return;
    // The name selected now: nothing that happens while the prompt is open
    // can change which identity goes.
    const QString jmeno = vybranaIdentita();
    if (jmeno.isEmpty())
        return;
    // A modal prompt; no value means it was cancelled.
    std::optional<QString> heslo = frmHeslo::zeptat(this);
    if (!heslo) {
        cmdOdebrat->setEnabled(false);
        return;
    }
    // The controls are disabled before the check starts, so Remove cannot start a second check
    // meanwhile.
    pracovat(true);
    m_overeni->spustit(jmeno, std::move(*heslo));
    zapomenout(*heslo);
}

void frmSpravaIdentit::overeno(const QString &jmeno, bool plati)
{
    pracovat(false);
    Platform &p = *app().platform;
    // A wrong password disables Remove, so the name must be chosen again before another try.
    if (!plati) {
        p.MsgBox(QStringLiteral("Zadali ste špatné heslo"), MsgIcon::Warning, kPreruseni);
        cmdOdebrat->setEnabled(false);
        return;
    }
    UlozisteIdentit ids = ulozisteIdentit();
    // The identity's file must still exist before confirmation is asked; if it does not, an error
    // is shown and Remove stays enabled.
    if (!app().fso->FileExists(ids.SouborIdentity(jmeno))) {
        p.MsgBox(QStringLiteral("Soubor nejspíš neexistuje nebo je poškozen!!"), MsgIcon::Error, kPreruseni);
        return;
    }
    const MsgAnswer odpoved = p.MsgBox(QStringLiteral("Opravdu chcete smazat uzivatele '") + jmeno
                                           + QStringLiteral("'?. Tím ztratíte všechny napsané testy tohoto uživatele."),
                                       MsgIcon::None, kPreruseni, MsgButtons::YesNo);
    // Any answer other than Yes leaves the identity untouched.
    if (odpoved != MsgAnswer::Yes)
        return;
    ChybaIdentity chyba = ChybaIdentity::Zadna;
    if (!ids.OdeberIdentitu(jmeno, m_aktualni, &chyba)) {
        // Nothing was removed from the store; the window stays open.
        p.MsgBox(ids.zpravaChybyIdentity(chyba, jmeno), MsgIcon::Error, kPreruseni);
        // The list is reread from the store, keeping the name selected.
        naplnit(jmeno);
        return;
    }
    // Every entry matching the name without regard to case is removed, going from the end so that
    // taking an item does not shift the indexes still to visit. takeItem hands the item over to
    // the caller, which is why it is deleted.
    for (int i = lstIdentity->count() - 1; i >= 0; --i) {
        if (QString::compare(lstIdentity->item(i)->text(), jmeno, Qt::CaseInsensitive) == 0)
            delete lstIdentity->takeItem(i);
    }
    p.MsgBox(QStringLiteral("Vše proběhlo v pořádku") + QStringLiteral("\r\n") + QStringLiteral("Uzivatel '") + jmeno
                 + QStringLiteral("' je odstraněn"),
             MsgIcon::Information, QStringLiteral("Hláška"));
}

void frmSpravaIdentit::cmdOK_Click()
{
    reject();
}

void frmSpravaIdentit::ukazat(QWidget *parent, AktualniIdentita &aktualni)
{
    frmSpravaIdentit dlg(aktualni, parent);
    // Pending events are processed before the manager runs modally; its result is not used.
    app().platform->DoEvents();
    dlg.exec();
}
