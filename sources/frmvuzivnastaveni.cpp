/*
 * Runs the practice settings dialog, with four boxes laid out from a table: duration, error loss,
 * speed limit and error-percent limit. Form_Load fills them from the options, with the duration
 * fixed at 1 in a disabled box. On a valid "Pokračovat", the state is cleared and the test
 * parameters receive a duration of 1 and the other three values. ukazat reports whether the dialog
 * was accepted.
 */
#include "frmvuzivnastaveni.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "sources/kontrolanastaveni.h"
#include "sources/polenastaveni.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kSirka = 4470;
constexpr int kVyska = 4380;
} // namespace

frmVUzivNastaveni::frmVUzivNastaveni(RizeniTestu &rizeni, QWidget *parent)
    : QDialog(parent)
    , m_rizeni(rizeni)
{
    setObjectName(QStringLiteral("frmVUzivNastaveni"));
    setWindowTitle(QStringLiteral("Uživatelské nastavení procvičování"));
    pripravitDialog(this, kSirka, kVyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    polohy::umistit(Frame1, 120, 90, 4230, 900);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    polohy::umistit(Image1, 120, 150, 480, 480);
    lblPopis = new QLabel(QStringLiteral("Okno nastavení parametrů pro výpočet výsledku testu."), Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    polohy::umistit(lblPopis, 720, 90, 3390, 720);

    Label1 = new QLabel(QStringLiteral("Zvolte:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 1110, 4230, 255);
    oddelovac(this, 120, 1380, 4230);

    // Holds references to the member pointers, so the loop that creates the widgets assigns the
    // fields directly.
    struct Radek {
        QLabel *&popis;
        QLineEdit *&box;
        const char *jmenoPopisu;
        const char *jmeno;
        const char *text;
        int maxDelka;
    };
    // The maximum lengths are 3, 3, 3 and 2 characters.
    const Radek radky[] = {
        {lblDoba, txtDoba, "lblDoba", "txtDoba", "Dobu testu (minuty):", 3},
        {lblChyba, txtChyba, "lblChyba", "txtChyba", "Ztrátu úhozů za chybu:", 3},
        {lblLRychlost, txtLRychlost, "lblLRychlost", "txtLRychlost", "Zadejte limit pro rychlost úhozů:", 3},
        {lblLChyba, txtLChyba, "lblLChyba", "txtLChyba", "Zadejte limit pro procento chyb:", 2},
    };
    // Rows are 450 apart: the box tops are 1530, 1980, 2430 and 2880, and each label sits 30 lower
    // than its box.
    int top = 1530;
    for (const Radek &r : radky) {
        r.popis = new QLabel(QString::fromUtf8(r.text), this);
        r.popis->setObjectName(QLatin1String(r.jmenoPopisu));
        polohy::umistit(r.popis, 240, top + 30, 3000, 255);
        r.box = new QLineEdit(this);
        r.box->setObjectName(QLatin1String(r.jmeno));
        r.box->setAlignment(Qt::AlignRight);
        r.box->setMaxLength(r.maxDelka);
        polohy::umistit(r.box, 3375, top, 855, 315);
        r.popis->setBuddy(r.box);
        top += 450;
    }
    // The duration cannot be edited; both Form_Load and cmdOK_Click use 1 for it.
    txtDoba->setEnabled(false);
    for (QLineEdit *box : {txtChyba, txtLRychlost, txtLChyba})
        vybiratPriZaostreni(box);
    oddelovac(this, 120, 3390, 4230);

    cmdOK = new QPushButton(QStringLiteral("&Pokračovat"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 1575, 3630, 1335, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 3015, 3630, 1215, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    Form_Load();
    // The focus goes to the first box that can be edited.
    txtChyba->setFocus();
}

void frmVUzivNastaveni::Form_Load()
{
    const TOptions &o = m_rizeni.moznosti();
    // The duration shows 1, and the other three boxes show the current options.
    txtDoba->setText(QStringLiteral("1"));
    txtChyba->setText(QString::number(o.Chyba));
    txtLRychlost->setText(QString::number(o.LimitRychlost));
    txtLChyba->setText(QString::number(o.LimitChyba));
}

void frmVUzivNastaveni::cmdOK_Click()
{
    const KontrolaPoli k
        = kontrolaProcvicovani({txtDoba->text(), txtChyba->text(), txtLRychlost->text(), txtLChyba->text()});
    if (!k.prijato()) {
        app().platform->MsgBox(k.zprava, MsgIcon::Warning, QStringLiteral("Přerušení"));
        // The boxes are in the same order as the texts passed to kontrolaProcvicovani, so k.pole
        // indexes them, from 0 for the duration to 3 for the error limit.
        QLineEdit *const boxy[] = {txtDoba, txtChyba, txtLRychlost, txtLChyba};
        zaostritPole(boxy[k.pole], k.vybrat);
        return;
    }
    m_rizeni.Vymazat();
    TTestParameters &p = m_rizeni.priprava().TestParameters;
    // 1 is written directly rather than hodnoty[0], matching the disabled box.
    p.dobaTestu = 1;
    p.ztrataZaChybu = k.hodnoty[1];
    p.limitRychlosti = k.hodnoty[2];
    p.limitChyb = k.hodnoty[3];
    accept();
}

void frmVUzivNastaveni::cmdStorno_Click()
{
    // A plain reject is enough, because nothing is changed before OK and so there is nothing to
    // restore.
    reject();
}

bool frmVUzivNastaveni::ukazat(QWidget *parent, RizeniTestu &rizeni)
{
    frmVUzivNastaveni dlg(rizeni, parent);
    vycentrovat(&dlg, *app().platform);
    // True only when "Pokračovat" accepted the dialog.
    return dlg.exec() == QDialog::Accepted;
}
