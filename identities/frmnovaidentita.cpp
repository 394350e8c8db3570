/*
 * Creates the new-identity dialog and runs its checks in a fixed order before the password is
 * hashed asynchronously by HashHesla. cmdOK_Click validates the name: it must be non-empty, not
 * yet used and accepted by overitNovouIdentitu. It then stores the name in m_jmeno and starts the
 * hash. The hotovo signal calls zahashovano, which creates the identity from the hash and accepts
 * the dialog. pracovat changes the wait state only when m_cekani changes, and the destructor turns
 * the wait off.
 */
#include "frmnovaidentita.h"

#include "app/context.h"
#include "identities/dialogy.h"
#include "identities/identity.h"
#include "identities/overeni.h"
#include "identities/polehesla.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Title of every refusal message box in this window.
const QString kPreruseni = QStringLiteral("Přerušení");
} // namespace

frmNovaIdentita::frmNovaIdentita(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNovaIdentita"));
    setWindowTitle(QStringLiteral("Vytvoření nové identity"));
    pripravitDialog(this, 4680, 3405);

    Picture1 = ramecekNapovedy(this, 135, 90, 4470, 915,
                               QStringLiteral("Okno pro vytvoření nové identity uživatele. (Po přihlášení bude "
                                              "program automaticky ukládat všechny aše napsané testy.)"));
    Label2 = new QLabel(QStringLiteral("Zadejte:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    polohy::umistit(Label2, 240, 1200, 2415, 255);
    Label3 = oddelovac(this, QStringLiteral("Label3"), 240, 1440, 4215);
    Label4 = new QLabel(QStringLiteral("Uživatelské jméno:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    polohy::umistit(Label4, 360, 1680, 1575, 255);
    txtJmeno = new QLineEdit(this);
    txtJmeno->setObjectName(QStringLiteral("txtJmeno"));
    // Names are limited to 30 characters and passwords to 10.
    txtJmeno->setMaxLength(30);
    polohy::umistit(txtJmeno, 2160, 1680, 2295, 285);
    vybiratPriZamereni(txtJmeno);
    Label4->setBuddy(txtJmeno);
    Label5 = new QLabel(QStringLiteral("Heslo:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    polohy::umistit(Label5, 360, 2160, 1215, 255);
    txtHeslo = new PoleHesla(this);
    txtHeslo->setObjectName(QStringLiteral("txtHeslo"));
    txtHeslo->setMaxLength(10);
    polohy::umistit(txtHeslo, 2160, 2160, 2295, 285);
    Label5->setBuddy(txtHeslo);
    Label6 = oddelovac(this, QStringLiteral("Label6"), 240, 2640, 4215);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 720, 2880, 1215, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 2760, 2880, 1215, 375);

    // The hasher is a child of the window and is destroyed with it; its hotovo signal delivers the
    // result to zahashovano.
    m_hash = new HashHesla(this);
    connect(m_hash, &HashHesla::hotovo, this, &frmNovaIdentita::zahashovano);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });
    vejitSeDoMist(this);
    txtJmeno->setFocus();
}

frmNovaIdentita::~frmNovaIdentita()
{
    // Restores the cursor and controls if the window closes while hashing; when no wait is on,
    // pracovat returns at once.
    pracovat(false);
}

bool frmNovaIdentita::pracuje() const
{
    return m_hash->bezi();
}

void frmNovaIdentita::pracovat(bool ano)
{
    // Only a real change of state reaches ukazatPraci, which keeps the override cursor's push and
    // pop paired.
    if (ano == m_cekani)
        return;
    m_cekani = ano;
    ukazatPraci(ano, {txtJmeno, txtHeslo, cmdOK});
}

void frmNovaIdentita::cmdOK_Click()
{
    // A second OK while hashing is ignored, so no second hash is started.
    if (pracuje())
        return;
    Platform &p = *app().platform;
    // Taken as typed, spaces included.
    const QString jmeno = txtJmeno->text();
    // The password is only checked for being empty here; an empty name, an empty password or both
    // give the same message.
    if (jmeno.isEmpty() || txtHeslo->text().isEmpty()) {
        p.MsgBox(QStringLiteral("Políčko Uživatele nebo Hesla není zadáno"), MsgIcon::Warning, kPreruseni);
        return;
    }
    UlozisteIdentit ids = ulozisteIdentit();
    if (ids.ExistujeIdentita(jmeno)) {
        p.MsgBox(QStringLiteral("Uživatelské jméno již existuje, zadejte prosím jiné"), MsgIcon::Warning, kPreruseni);
        return;
    }
    // Whatever else would refuse the identity is said before the password is
    // hashed, and the window stays open.
    const ChybaIdentity chyba = ids.overitNovouIdentitu(jmeno);
    // An invalid name gets its own warning; any other refusal gets the store's message as an
    // error.
    if (chyba == ChybaIdentity::NeplatneJmeno) {
        p.MsgBox(zpravaNeplatneJmeno(), MsgIcon::Warning, kPreruseni);
        return;
    }
    if (chyba != ChybaIdentity::Zadna) {
        p.MsgBox(ids.zpravaChybyIdentity(chyba, jmeno), MsgIcon::Error, kPreruseni);
        return;
    }
    // m_jmeno holds the checked name for zahashovano, which runs later and uses it instead of the
    // box.
    m_jmeno = jmeno;
    pracovat(true);
    m_hash->spustit(txtHeslo->text());
}

void frmNovaIdentita::zahashovano(const QString &hash)
{
    // The wait ends first, so the controls are usable again whatever the outcome.
    pracovat(false);
    Platform &p = *app().platform;
    // Preset so that an empty hash, which skips ZalozIdentituSHashem, is reported as a password
    // that could not be processed; otherwise the store sets chyba.
    ChybaIdentity chyba = ChybaIdentity::HesloNelzeZpracovat;
    UlozisteIdentit ids = ulozisteIdentit();
    if (hash.isEmpty() || !ids.ZalozIdentituSHashem(m_jmeno, hash, &chyba)) {
        p.MsgBox(ids.zpravaChybyIdentity(chyba, m_jmeno), MsgIcon::Error, kPreruseni);
        // On failure the window stays open with the focus on the name box, and the password is
        // left in its box.
        txtJmeno->setFocus();
        return;
    }
    txtHeslo->vymazat();
    p.MsgBox(QStringLiteral("Vše proběhlo v pořádku"), MsgIcon::Information, QStringLiteral("Hláška"));
    // Accepting is what makes vytvorit return m_jmeno.
    QDialog::accept();
}

void frmNovaIdentita::cmdStorno_Click()
{
    reject();
}

void frmNovaIdentita::reject()
{
    // Nothing is created; a hash still being made is dropped with the window.
    txtHeslo->vymazat();
    QDialog::reject();
}

QString frmNovaIdentita::vytvorit(QWidget *parent)
{
    frmNovaIdentita dlg(parent);
    vycentrovat(&dlg, *app().platform);
    // Only an accepted dialog yields the name; Storno, Esc and the close box give "".
    return dlg.exec() == QDialog::Accepted ? dlg.m_jmeno : QString();
}
