/*
 * Builds the lesson chooser, fills its combo box with the entries of seznamLekci() marked from the
 * identity's history, and selects the entry nacistPostupKurzu names as next. Choosing position 0,
 * the introduction, opens the information page. Choosing a lesson reads its lines first and then
 * asks the practice settings; only after both does the chooser close and hand the lines to
 * RizeniTestu::zahajitVyuku. zahajitLekci reads the same way with no window, and both go through
 * nacistLekci, so a failed read ends in the same message on either path.
 */
#include "frmvyuka.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "platform/fso.h"
#include "keyboard/frmklavesnice.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "sources/frminformace.h"
#include "sources/frmvuzivnastaveni.h"
#include "sources/kurz.h"
#include "sources/lekce.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kSirka = 5100;
constexpr int kVyska = 2970;
} // namespace

frmVyuka::frmVyuka(RizeniTestu &rizeni, QWidget *parent, const QString &souborHistorie)
    : QDialog(parent)
    , m_rizeni(rizeni)
    , m_souborHistorie(souborHistorie)
{
    setObjectName(QStringLiteral("frmVyuka"));
    setWindowTitle(QStringLiteral("Výuka"));
    pripravitDialog(this, kSirka, kVyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    polohy::umistit(Frame1, 120, 90, 4860, 1200);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    polohy::umistit(Image1, 120, 120, 480, 480);
    lblPopis = new QLabel(QStringLiteral("Pokud jste začátečníky v psaní na klávesnici, je toto určeno právě pro Vás. "
                                         "Nyní si můžete vybrat určitou lekci (doporučuji jít postupně) a procvičit "
                                         "určitá písmena."),
                          Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    polohy::umistit(lblPopis, 720, 75, 4020, 1065);

    Label1 = new QLabel(QStringLiteral("Lekce:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 1470, 720, 255);
    cmbVyuka = new QComboBox(this);
    cmbVyuka->setObjectName(QStringLiteral("cmbVyuka"));
    cmbVyuka->setEditable(false);
    cmbVyuka->setMaxVisibleItems(20);
    polohy::umistit(cmbVyuka, 840, 1425, 4140, 345);
    Label1->setBuddy(cmbVyuka);

    Command1 = new QPushButton(QStringLiteral("&Klávesnice"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    polohy::umistit(Command1, 120, 2370, 1455, 375);
    cmdVyuka = new QPushButton(QStringLiteral("&Výuka"), this);
    cmdVyuka->setObjectName(QStringLiteral("cmdVyuka"));
    cmdVyuka->setDefault(true);
    polohy::umistit(cmdVyuka, 1823, 2370, 1455, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 3525, 2370, 1455, 375);

    // Connected before Form_Load, so the index changes made while the list fills already keep
    // cmdVyuka's state in step.
    connect(cmbVyuka, &QComboBox::currentIndexChanged, this, [this] { cmbVyuka_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdVyuka, &QPushButton::clicked, this, [this] { cmdVyuka_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    Form_Load();
    cmbVyuka->setFocus();
}

void frmVyuka::Form_Load()
{
    const QStringList lekce = seznamLekci();
    const TPostupKurzu postup = nacistPostupKurzu(lekce, m_souborHistorie);
    // Clearing first lets Form_Load run again on a filled list without doubling its entries.
    cmbVyuka->clear();
    for (qsizetype i = 0; i < lekce.size(); ++i) {
        // The caption stays the entry's data: it names the lesson's file and
        // titles its practice, whatever mark the text carries.
        cmbVyuka->addItem(textLekce(lekce.at(i), postup.lekce.value(i)), lekce.at(i));
    }
    // The popup shows the marks whole: as wide as the longest entry, its
    // frame, a scroll bar and a margin need.
    QAbstractItemView *seznam = cmbVyuka->view();
    const QFontMetrics fm(seznam->font());
    int sirka = 0;
    for (int i = 0; i < cmbVyuka->count(); ++i)
        sirka = std::max(sirka, fm.horizontalAdvance(cmbVyuka->itemText(i)));
    // For example, a longest entry of 300 px, a 1 px frame, a 16 px scroll bar and a 7 px average
    // character give a minimum of 300 + 2 + 16 + 14 = 332 px.
    seznam->setMinimumWidth(sirka + 2 * seznam->frameWidth() + seznam->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                            + fm.averageCharWidth() * 2);
    // The lesson to take next (lesson 1 for a learner who has done none),
    // ready to go with Enter.
    cmbVyuka->setCurrentIndex(postup.dalsi);
    // Called directly because setCurrentIndex emits nothing when the index does not change; with
    // an empty list the index stays -1, and this disables cmdVyuka.
    cmbVyuka_Click();
}

void frmVyuka::cmbVyuka_Click()
{
    // An index of -1 means no entry is selected, as in an empty list; cmdVyuka_Click repeats the
    // check because it can be called directly.
    cmdVyuka->setEnabled(cmbVyuka->currentIndex() >= 0);
}

void frmVyuka::Command1_Click()
{
    frmKlavesnice::ukazat(this);
}

void frmVyuka::cmdVyuka_Click()
{
    const int pozice = cmbVyuka->currentIndex();
    if (pozice < 0)
        return;
    // The introduction has no text to practise, and a refused information page leaves the
    // selection where it was.
    if (pozice == 0) {
        // "Další lekce" of the introduction goes on to the first lesson.
        if (frmInformace::ukazat(this))
            cmbVyuka->setCurrentIndex(1);
        return;
    }
    const QString lekce = cmbVyuka->itemData(pozice).toString();
    // The text is read before anything is asked, and a lesson that cannot
    // be read starts nothing; the chooser stays open.
    const std::optional<QStringList> radky = nacistLekci(lekce);
    if (!radky)
        return;
    // A cancelled settings window leaves the chooser open with its selection, and the lines just
    // read are dropped.
    if (!frmVUzivNastaveni::ukazat(this, m_rizeni))
        return;
    // accept() comes before zahajitVyuku, so the chooser is already closing with an accepted
    // result when the practice gets its lines and the parameters the settings window wrote.
    accept();
    m_rizeni.zahajitVyuku(lekce, *radky);
}

std::optional<QStringList> frmVyuka::nacistLekci(const QString &lekce)
{
    // The path is built from the application folder and the lesson's caption, both reached through
    // app(), so this static helper needs no chooser instance.
    std::optional<QStringList> radky = nacistRadkyPisemnosti(*app().fso, cestaLekce(app().fso->AppPath(), lekce));
    if (!radky)
        app().platform->MsgBox(zpravaNelzeZahajit(lekce), MsgIcon::Error, QStringLiteral("Přerušení"));
    return radky;
}

bool frmVyuka::zahajitLekci(RizeniTestu &rizeni, const QString &lekce)
{
    const std::optional<QStringList> radky = nacistLekci(lekce);
    if (!radky)
        return false;
    // No settings window is asked on this path, so the test parameters set before stay in force;
    // Vymazat runs only once the lines are in hand, so a failed read clears nothing.
    rizeni.Vymazat();
    rizeni.zahajitVyuku(lekce, *radky);
    return true;
}

void frmVyuka::cmdStorno_Click()
{
    reject();
}

void frmVyuka::ukazat(QWidget *parent, RizeniTestu &rizeni, const QString &souborHistorie)
{
    // The dialog lives only for this call, and the result of exec() is not used, because a lesson
    // is started inside cmdVyuka_Click.
    frmVyuka dlg(rizeni, parent, souborHistorie);
    vycentrovat(&dlg, *app().platform);
    dlg.exec();
}
