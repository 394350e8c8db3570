#include "frmtest.h"

#include "engine/frmzaklad.h"
#include "platform/polohy.h"
#include "app/context.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "sources/frmukaz.h"
#include "sources/seznam.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kSirka = 4035;
constexpr int kVyska = 6300;
} // namespace

frmTest::frmTest(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("Přehled písemností"));
    pripravitDialog(this, kSirka, kVyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    polohy::umistit(Frame1, 120, 90, 3795, 1260);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    polohy::umistit(Image1, 120, 150, 480, 480);
    lblPopis = new QLabel(
        QStringLiteral("Nyní si vyberte text, který chcete psát. Tlačítko 'Ukaž' Vám zobrazí vybraný text."), Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    polohy::umistit(lblPopis, 720, 120, 2955, 1080);

    Label1 = new QLabel(QStringLiteral("Seznam písemnosti:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 1470, 3795, 255);

    lstSeznam = new QListWidget(this);
    lstSeznam->setObjectName(QStringLiteral("lstSeznam"));
    lstSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    polohy::umistit(lstSeznam, 120, 1740, 3795, 3465);
    Label1->setBuddy(lstSeznam);

    cmdUkaz = new QPushButton(QStringLiteral("&Ukaž"), this);
    cmdUkaz->setObjectName(QStringLiteral("cmdUkaz"));
    cmdUkaz->setAutoDefault(false);
    polohy::umistit(cmdUkaz, 120, 5325, 1215, 375);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 2700, 5325, 1215, 375);
    Command2 = new QPushButton(QStringLiteral("Storno"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    polohy::umistit(Command2, 2700, 5790, 1215, 375);

    // A click, or a selection made with the keyboard, counts as a click.
    connect(lstSeznam, &QListWidget::itemClicked, this, [this] { lstSeznam_Click(); });
    connect(lstSeznam, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstSeznam->selectedItems().isEmpty())
            lstSeznam_Click();
    });
    connect(lstSeznam, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdUkaz, &QPushButton::clicked, this, [this] { cmdUkaz_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
}

void frmTest::Form_Load()
{
    cmdUkaz->setEnabled(false);
    lstSeznam->clear();
    for (const QString &name :
         SeznamSouboru(app().fso->AppPath() + QStringLiteral("\\cviceni"), QStringLiteral("*.txt")))
        lstSeznam->addItem(name.left(name.size() - 4));
    lstSeznam->setCurrentRow(-1, QItemSelectionModel::Clear);
    lstSeznam->clearSelection();
}

QString frmTest::vybranyNazev() const
{
    const QList<QListWidgetItem *> selected = lstSeznam->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void frmTest::lstSeznam_Click()
{
    cmdUkaz->setEnabled(true);
}

void frmTest::cmdOK_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Vyberte písemnost"), MsgIcon::Warning, QStringLiteral("Chyba"));
        return;
    }
    if (!app().zaklad)
        return;
    // The start closes the catalogue itself; a text that cannot be read keeps it open.
    m_spousti = true;
    const bool spusteno = app().zaklad->spustitCviceni(nazev, this);
    m_spousti = false;
    if (spusteno && isVisible())
        close();
}

void frmTest::cmdUkaz_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Vyberte písemnost"), MsgIcon::Warning, QStringLiteral("Chyba"));
        return;
    }
    app().nahledProcvicovani = false;
    frmUkaz::ukazat(nazev, this);
}

void frmTest::Command2_Click()
{
    // Nothing can be typed until a new test is set up.
    if (app().zaklad)
        app().zaklad->zakazatPsani();
    QDialog::reject();
}

void frmTest::reject()
{
    if (m_spousti) {
        QDialog::reject();
        return;
    }
    Command2_Click();
}

void frmTest::ukazat(QWidget *parent)
{
    frmTest dlg(parent);
    vycentrovat(&dlg);
    dlg.exec();
}
