#include "frmvyukaseznam.h"

#include "app/context.h"
#include "engine/frmzaklad.h"
#include "platform/fso.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "sources/frmukaz.h"
#include "sources/lekce.h"
#include "sources/seznam.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kSirka = 3480;
constexpr int kVyska = 6225;
} // namespace

frmVyukaSeznam::frmVyukaSeznam(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVyukaSeznam"));
    setWindowTitle(QStringLiteral("Seznam písemností"));
    pripravitDialog(this, kSirka, kVyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    polohy::umistit(Frame1, 120, 90, 3240, 1380);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    polohy::umistit(Image1, 90, 120, 480, 480);
    lblPopis = new QLabel(
        QStringLiteral("Nyní si vyberte písemnost, pomocí které chcete procvičovat určité partie písmen."), Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    polohy::umistit(lblPopis, 660, 90, 2490, 1200);

    Label1 = new QLabel(QStringLiteral("Seznam písemností pro písmena:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    polohy::umistit(Label1, 120, 1590, 3240, 255);

    lstSeznam = new QListWidget(this);
    lstSeznam->setObjectName(QStringLiteral("lstSeznam"));
    lstSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    polohy::umistit(lstSeznam, 120, 1860, 3240, 3330);
    Label1->setBuddy(lstSeznam);

    cmdUkaz = new QPushButton(QStringLiteral("&Ukaž"), this);
    cmdUkaz->setObjectName(QStringLiteral("cmdUkaz"));
    cmdUkaz->setAutoDefault(false);
    polohy::umistit(cmdUkaz, 120, 5310, 1335, 375);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    polohy::umistit(cmdOK, 2025, 5310, 1335, 375);
    cmdStorno = new QPushButton(QStringLiteral("Storno"), this);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);
    polohy::umistit(cmdStorno, 2025, 5745, 1335, 375);

    // A click, or a selection made with the keyboard, counts as a click.
    connect(lstSeznam, &QListWidget::itemClicked, this, [this] { lstSeznam_Click(); });
    connect(lstSeznam, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstSeznam->selectedItems().isEmpty())
            lstSeznam_Click();
    });
    connect(lstSeznam, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdUkaz, &QPushButton::clicked, this, [this] { cmdUkaz_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    Form_Load();
}

void frmVyukaSeznam::Form_Load()
{
    cmdUkaz->setEnabled(false);
    lstSeznam->clear();
    for (const QString &name :
         SeznamSouboru(app().fso->AppPath() + QStringLiteral("\\procvicovani"), QStringLiteral("*.vyu")))
        lstSeznam->addItem(name.left(name.size() - 4));
    lstSeznam->setCurrentRow(-1, QItemSelectionModel::Clear);
    lstSeznam->clearSelection();
}

QString frmVyukaSeznam::vybranyNazev() const
{
    const QList<QListWidgetItem *> selected = lstSeznam->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void frmVyukaSeznam::lstSeznam_Click()
{
    cmdUkaz->setEnabled(true);
}

void frmVyukaSeznam::cmdOK_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Nemáte vybrán žádný test."), MsgIcon::Information,
                               QStringLiteral("Přerušení"));
        return;
    }
    // The file may have gone or been emptied since the list was filled:
    // nothing starts, and the learner may choose another text.
    const std::optional<QStringList> radky = nacistRadkyPisemnosti(cestaProcvicovani(nazev));
    if (!radky) {
        app().platform->MsgBox(zpravaNelzeZahajit(nazev), MsgIcon::Error, QStringLiteral("Přerušení"));
        return;
    }
    m_spousti = true;
    close();
    m_spousti = false;
    if (app().zaklad)
        app().zaklad->zahajitVyuku(nazev, *radky);
}

void frmVyukaSeznam::cmdUkaz_Click()
{
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty()) {
        app().platform->MsgBox(QStringLiteral("Nemáte vybrán žádný test."), MsgIcon::Information,
                               QStringLiteral("Přerušení"));
        return;
    }
    app().nahledProcvicovani = true;
    frmUkaz::ukazat(nazev, this);
}

void frmVyukaSeznam::cmdStorno_Click()
{
    QDialog::reject();
    // Nothing can be typed until a new test is set up.
    if (app().zaklad)
        app().zaklad->zakazatPsani();
}

void frmVyukaSeznam::reject()
{
    if (m_spousti) {
        QDialog::reject();
        return;
    }
    cmdStorno_Click();
}

void frmVyukaSeznam::ukazat(QWidget *parent)
{
    frmVyukaSeznam dlg(parent);
    vycentrovat(&dlg);
    dlg.exec();
}
