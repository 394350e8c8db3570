/*
 * Runs the dialog for a copying test's duration and error loss. On a valid OK it writes both
 * values into the test parameters. For a source other than a file, it marks that the catalogue
 * should follow and closes. For a file source, it switches the source kind and starts the test
 * from the file, restoring the old state if that fails. Storno, Esc and the window's close all
 * restore the set-up saved in PredNastavenim, and ukazat opens the catalogue only when OK asked
 * for it.
 */
#include "frmuzivnastaveni.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "sources/frmtest.h"
#include "sources/kontrolanastaveni.h"
#include "sources/polenastaveni.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kSirka = 4305;
constexpr int kVyska = 2895;
} // namespace

// Copies exactly the five set-up fields that vratit writes back.
PredNastavenim PredNastavenim::z(const PripravaTestu &p)
{
    return {p.zdrojJeCesta, p.rezim, p.druhZdroje, p.nazevTestu, p.zdrojTestu};
}

frmUzivNastaveni::frmUzivNastaveni(const PredNastavenim &ulozeno, RizeniTestu &rizeni, QWidget *parent)
    : QDialog(parent)
    , m_ulozeno(ulozeno)
    , m_rizeni(rizeni)
{
    setObjectName(QStringLiteral("frmUzivNastaveni"));
    setWindowTitle(QStringLiteral("Uživatelovo nastavení testu"));
    pripravitDialog(this, kSirka, kVyska);
    // Only its buttons close it.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, false);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    polohy::umistit(Frame1, 120, 90, 4065, 720);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    polohy::umistit(Image1, 120, 120, 480, 480);
    lblPopis = new QLabel(QStringLiteral("Pole pro nastavení doby testu a ztráty úhozů za chybu."), Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    polohy::umistit(lblPopis, 720, 60, 3225, 600);

    Label1 = new QLabel(QStringLiteral("Zvolte:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 900, 4065, 255);
    oddelovac(this, 120, 1170, 4065);

    lblDoba = new QLabel(QStringLiteral("Dobu testu (minuty):"), this);
    lblDoba->setObjectName(QStringLiteral("lblDoba"));
    polohy::umistit(lblDoba, 240, 1350, 2800, 255);
    // The defaults are 10 minutes and 20 lost keystrokes, and the length limits allow at most
    // three and two digits.
    txtDoba = new QLineEdit(QStringLiteral("10"), this);
    txtDoba->setObjectName(QStringLiteral("txtDoba"));
    txtDoba->setMaxLength(3);
    txtDoba->setAlignment(Qt::AlignRight);
    polohy::umistit(txtDoba, 3210, 1320, 855, 315);
    lblDoba->setBuddy(txtDoba);
    lblChyba = new QLabel(QStringLiteral("Ztrátu úhozů za chybu:"), this);
    lblChyba->setObjectName(QStringLiteral("lblChyba"));
    polohy::umistit(lblChyba, 240, 1800, 2800, 255);
    txtChyba = new QLineEdit(QStringLiteral("20"), this);
    txtChyba->setObjectName(QStringLiteral("txtChyba"));
    txtChyba->setMaxLength(2);
    txtChyba->setAlignment(Qt::AlignRight);
    polohy::umistit(txtChyba, 3210, 1770, 855, 315);
    lblChyba->setBuddy(txtChyba);
    vybiratPriZaostreni(txtDoba);
    vybiratPriZaostreni(txtChyba);
    oddelovac(this, 120, 2220, 4065);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 1635, 2400, 1215, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 2970, 2400, 1215, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    txtDoba->setFocus();
}

void frmUzivNastaveni::cmdOK_Click()
{
    const KontrolaPoli k = kontrolaTestu(txtDoba->text(), txtChyba->text());
    if (!k.prijato()) {
        app().platform->MsgBox(k.zprava, MsgIcon::Warning, QStringLiteral("Přerušení"));
        // k.pole names the failing box, 0 for the duration and otherwise the loss. k.vybrat is
        // passed on with it.
        zaostritPole(k.pole == 0 ? txtDoba : txtChyba, k.vybrat);
        return;
    }
    PripravaTestu &s = m_rizeni.priprava();
    TTestParameters &p = s.TestParameters;
    // For any source but a file, the state is cleared, both values are set, and m_katalog makes
    // ukazat open the catalogue after exec returns.
    if (s.druhZdroje != DruhZdroje::Soubor) {
        m_rizeni.Vymazat();
        p.dobaTestu = k.hodnoty[0];
        p.ztrataZaChybu = k.hodnoty[1];
        m_katalog = true;
        m_hotovo = true;
        accept();
        return;
    }
    // A test from a file starts at once. Its file is read before anything
    // changes, so a file gone since it was chosen starts nothing.
    const TTestParameters pred = p;
    p.dobaTestu = k.hodnoty[0];
    p.ztrataZaChybu = k.hodnoty[1];
    s.druhZdroje = DruhZdroje::Katalog;
    // Set before the start, so a reject that happens during the start closes the window without
    // running Storno's restore.
    m_hotovo = true;
    if (!m_rizeni.spustitZeSouboru(this)) {
        // On failure, the old parameters and the saved set-up both come back, and the window
        // closes without the catalogue.
        p = pred;
        vratit();
        QDialog::reject();
        return;
    }
    // Accepted only if the window is still shown after the start.
    if (isVisible())
        accept();
}

void frmUzivNastaveni::vratit()
{
    PripravaTestu &s = m_rizeni.priprava();
    // bezOprav is not saved in PredNastavenim and is always reset to false here.
    s.bezOprav = false;
    s.zdrojJeCesta = m_ulozeno.zdrojJeCesta;
    s.rezim = m_ulozeno.rezim;
    s.druhZdroje = m_ulozeno.druhZdroje;
    s.nazevTestu = m_ulozeno.nazevTestu;
    s.zdrojTestu = m_ulozeno.zdrojTestu;
}

void frmUzivNastaveni::cmdStorno_Click()
{
    vratit();
    m_hotovo = true;
    QDialog::reject();
}

void frmUzivNastaveni::reject()
{
    // When OK or Storno has already handled the close, the window simply closes. An Esc or a close
    // by the window system still goes through Storno's restore.
    if (m_hotovo) {
        QDialog::reject();
        return;
    }
    cmdStorno_Click();
}

void frmUzivNastaveni::ukazat(QWidget *parent, RizeniTestu &rizeni, const PredNastavenim &ulozeno)
{
    frmUzivNastaveni dlg(ulozeno, rizeni, parent);
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
    // Opened after exec has returned, with the same parent as this dialog rather than the dialog
    // itself.
    if (dlg.otevritKatalog())
        frmTest::ukazat(parent, rizeni);
}
