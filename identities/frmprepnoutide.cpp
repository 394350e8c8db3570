/*
 * Builds the identity switcher around m_aktualni, the current identity, which it changes through
 * the store. Form_Load passes the store's list to ProcistiIdentity, then fills the list with
 * nothing selected and the password box disabled. Selecting a name enables the box only when the
 * name is not the main identity. OK switches to the main identity at once; for any other name it
 * hands the name and password to OvereniHesla, whose hotovo signal calls overeno to switch or to
 * report a wrong password. The manager button opens frmSpravaIdentit modally and refills the list
 * afterwards.
 */
#include "frmprepnoutide.h"

#include "app/context.h"
#include "identities/dialogy.h"
#include "identities/frmspravaidentit.h"
#include "identities/identity.h"
#include "identities/overeni.h"
#include "identities/polehesla.h"
#include "platform/fso.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

frmPrepnoutIde::frmPrepnoutIde(AktualniIdentita &aktualni, QWidget *parent)
    : QDialog(parent)
    , m_aktualni(aktualni)
{
    setObjectName(QStringLiteral("frmPrepnoutIde"));
    setWindowTitle(QStringLiteral("Přepnout identitu ..."));
    pripravitDialog(this, 4635, 4305);

    Picture1 = ramecekNapovedy(this, 75, 120, 4485, 945,
                               QStringLiteral("Okno pro přepnutí identity uživatele s příslušným heslem. Po "
                                              "přihlášení se výsledky testů budou automaticky ukládat do Vaší "
                                              "identity. Pomocí 'Správa identit' můžete editovat uživatele."));
    Label1 = new QLabel(QStringLiteral("Identita uživatele:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 1200, 2055, 255);
    lstIdentita = new QListWidget(this);
    lstIdentita->setObjectName(QStringLiteral("lstIdentita"));
    lstIdentita->setSelectionMode(QAbstractItemView::SingleSelection);
    polohy::umistit(lstIdentita, 120, 1440, 4335, 1425);
    Label1->setBuddy(lstIdentita);
    Label2 = new QLabel(QStringLiteral("Zadejte heslo:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    polohy::umistit(Label2, 150, 3210, 1095, 375);
    txtHeslo = new PoleHesla(this);
    txtHeslo->setObjectName(QStringLiteral("txtHeslo"));
    polohy::umistit(txtHeslo, 1440, 3120, 3015, 285);
    Label2->setBuddy(txtHeslo);
    Label3 = oddelovac(this, QStringLiteral("Label3"), 120, 3600, 4335);
    cmdSpravaIdentit = new QPushButton(QStringLiteral("&Správa identit"), this);
    cmdSpravaIdentit->setObjectName(QStringLiteral("cmdSpravaIdentit"));
    cmdSpravaIdentit->setAutoDefault(false);
    polohy::umistit(cmdSpravaIdentit, 105, 3840, 1455, 375);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 2160, 3840, 1095, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 3360, 3840, 1095, 375);

    // The checker gets its own store object and the current identity; its result arrives through
    // hotovo.
    m_overeni = new OvereniHesla(ulozisteIdentit(), m_aktualni, this);
    connect(m_overeni, &OvereniHesla::hotovo, this, &frmPrepnoutIde::overeno);
    // A click, or a selection made with the keyboard, counts as a click.
    connect(lstIdentita, &QListWidget::itemClicked, this, [this] { lstIdentita_Click(); });
    // A selection change that leaves nothing selected is ignored, so clearing the selection does
    // not run the click handler.
    connect(lstIdentita, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstIdentita->selectedItems().isEmpty())
            lstIdentita_Click();
    });
    connect(lstIdentita, &QListWidget::itemDoubleClicked, this, [this] { lstIdentita_DblClick(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSpravaIdentit, &QPushButton::clicked, this, [this] { cmdSpravaIdentit_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    vejitSeDoMist(this);
    Form_Load();
}

frmPrepnoutIde::~frmPrepnoutIde()
{
    // Restores the cursor and controls if the window closes while a check is still running.
    pracovat(false);
}

void frmPrepnoutIde::Form_Load()
{
    UlozisteIdentit ids = ulozisteIdentit();
    QStringList seznam = ids.SeznamIdentit();
    // The list is cleaned up in the store first; naplnit then reads the store again, so the list
    // shows what is left afterwards.
    ids.ProcistiIdentity(seznam);
    naplnit(QString());
    // No name is selected yet, so there is nothing to type a password for.
    Label2->setEnabled(false);
    txtHeslo->setEnabled(false);
}

void frmPrepnoutIde::naplnit(const QString &vybrat)
{
    naplnitSeznamIdentit(lstIdentita, vybrat);
}

QString frmPrepnoutIde::vybranaIdentita() const
{
    return vybranaVSeznamu(lstIdentita);
}

bool frmPrepnoutIde::pracuje() const
{
    return m_overeni->bezi();
}

void frmPrepnoutIde::pracovat(bool ano)
{
    // Only a change of state reaches ukazatPraci, keeping the cursor's push and pop paired.
    if (ano == m_cekani)
        return;
    m_cekani = ano;
    ukazatPraci(ano, {lstIdentita, txtHeslo, cmdOK, cmdSpravaIdentit});
}

void frmPrepnoutIde::lstIdentita_Click()
{
    const QString jmeno = vybranaIdentita();
    // An empty selection changes nothing.
    if (jmeno.isEmpty())
        return;
    // jeHlavni decides whether the name needs a password; for the main identity the box stays
    // disabled.
    const bool heslo = !jeHlavni(jmeno);
    // What was typed stays.
    Label2->setEnabled(heslo);
    txtHeslo->setEnabled(heslo);
    if (heslo)
        txtHeslo->setFocus();
}

void frmPrepnoutIde::lstIdentita_DblClick()
{
    // A protected identity asks for its password first: the box, usually
    // empty yet, is not sent as a wrong password. The main one switches.
    const QString jmeno = vybranaIdentita();
    if (jmeno.isEmpty())
        return;
    // The main identity needs no password, so a double-click switches to it just as OK would.
    if (jeHlavni(jmeno)) {
        cmdOK_Click();
        return;
    }
    lstIdentita_Click();
    txtHeslo->setFocus();
}

void frmPrepnoutIde::cmdOK_Click()
{
    // OK is ignored while a check runs, so only one check is in progress at a time.
    if (pracuje())
        return;
    const QString jmeno = vybranaIdentita();
    if (jmeno.isEmpty())
        return;
    if (jeHlavni(jmeno)) {
        // The store switches to kHlavni rather than to the spelling shown in the list.
        ulozisteIdentit().PrepniIdentitu(m_aktualni, kHlavni);
        txtHeslo->vymazat();
        QDialog::accept();
        return;
    }
    // Checked once, off the window thread; the box keeps no copy meanwhile.
    pracovat(true);
    // The list, box, OK and manager button are disabled before the check starts, so none of them
    // can start another one meanwhile.
    m_overeni->spustit(jmeno, txtHeslo->text());
    txtHeslo->vymazat();
}

// jmeno is the name that was checked, which is not necessarily the current selection.
void frmPrepnoutIde::overeno(const QString &jmeno, bool plati)
{
    pracovat(false);
    if (!plati) {
        app().platform->MsgBox(QStringLiteral("zadali ste špatné heslo uživatele"), MsgIcon::Warning,
                               QStringLiteral("Přerušení"));
        // The password box takes the focus for another try.
        txtHeslo->setFocus();
        txtHeslo->selectAll();
        return;
    }
    // An identity whose file has gone: nothing happens, the window stays.
    UlozisteIdentit ids = ulozisteIdentit();
    if (!app().fso->FileExists(ids.SouborIdentity(jmeno)))
        return;
    // The switch uses the checked name, and then the window closes.
    ids.PrepniIdentitu(m_aktualni, jmeno);
    QDialog::accept();
}

void frmPrepnoutIde::cmdSpravaIdentit_Click()
{
    const QString vybrana = vybranaIdentita();
    // Pending events are processed before the manager opens.
    app().platform->DoEvents();
    frmSpravaIdentit::ukazat(this, m_aktualni);
    // Refilled because the manager may have added or removed identities; the previous name is
    // selected again if it still exists.
    naplnit(vybrana);
    // The password box follows the refreshed selection and is disabled when the name has gone or
    // is the main identity.
    const bool heslo = !vybranaIdentita().isEmpty() && !jeHlavni(vybranaIdentita());
    Label2->setEnabled(heslo);
    txtHeslo->setEnabled(heslo);
}

void frmPrepnoutIde::cmdStorno_Click()
{
    reject();
}

void frmPrepnoutIde::reject()
{
    // The current identity stays; a check still running is dropped.
    txtHeslo->vymazat();
    QDialog::reject();
}

void frmPrepnoutIde::ukazat(QWidget *parent, AktualniIdentita &aktualni, const QString &vybrat)
{
    frmPrepnoutIde dlg(aktualni, parent);
    // naplnit blocks the list's signals, so the click handler is called directly to enable the
    // password box; when the name is not in the list, nothing is selected and the handler returns.
    if (!vybrat.isEmpty()) {
        dlg.naplnit(vybrat);
        dlg.lstIdentita_Click();
    }
    vycentrovat(&dlg, *app().platform);
    // The result of exec is not used; the window's effect is the change it makes to aktualni.
    dlg.exec();
}
