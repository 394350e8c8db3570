/*
 * A base dialog for choosing a text from one program folder; derived classes supply what OK and
 * "Ukaž" do. The constructor lays out the widgets from RozvrzeniSeznamu, wires them, and fills the
 * list with Form_Load. A selection enables "Ukaž". The cancel button, Esc and the close box all
 * end in zrusit, which stops typing through `m_rizeni`, unless `m_spousti` marks a close made by a
 * start.
 */
#include "seznamsnahledem.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "platform/fso.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/polohy.h"
#include "sources/seznam.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using polohy::umistit;

SeznamSNahledem::SeznamSNahledem(const RozvrzeniSeznamu &r, RizeniTestu &rizeni, QWidget *parent)
    : QDialog(parent)
    , m_rizeni(rizeni)
    , m_slozka(r.slozka)
    , m_maska(r.maska)
{
    setObjectName(r.jmeno);
    setWindowTitle(r.titulek);
    pripravitDialog(this, r.sirka, r.vyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    umistit(Frame1, r.ramecek);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    umistit(Image1, r.obrazek);
    lblPopis = new QLabel(r.textPopisu, Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    umistit(lblPopis, r.popis);

    Label1 = new QLabel(r.textNadpisu, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    umistit(Label1, r.nadpis);

    lstSeznam = new QListWidget(this);
    lstSeznam->setObjectName(QStringLiteral("lstSeznam"));
    lstSeznam->setSelectionMode(QAbstractItemView::SingleSelection);
    umistit(lstSeznam, r.seznam);
    // The buddy lets the caption's shortcut move the focus to the list.
    Label1->setBuddy(lstSeznam);

    cmdUkaz = new QPushButton(QStringLiteral("&Ukaž"), this);
    cmdUkaz->setObjectName(QStringLiteral("cmdUkaz"));
    cmdUkaz->setAutoDefault(false);
    umistit(cmdUkaz, r.ukaz);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter starts. "Ukaž" and Storno are not auto-default, so having
    // the focus does not make them take Enter.
    cmdOK->setDefault(true);
    umistit(cmdOK, r.ok);
    m_storno = new QPushButton(QStringLiteral("Storno"), this);
    m_storno->setObjectName(r.jmenoStorna);
    m_storno->setAutoDefault(false);
    umistit(m_storno, r.storno);

    // A click, or a selection made with the keyboard, counts as a click.
    connect(lstSeznam, &QListWidget::itemClicked, this, [this] { lstSeznam_Click(); });
    // The selection also changes when it is cleared; the check keeps a clearing, such as the one
    // in Form_Load, from enabling "Ukaž".
    connect(lstSeznam, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstSeznam->selectedItems().isEmpty())
            lstSeznam_Click();
    });
    // A double click starts at once, as OK does.
    connect(lstSeznam, &QListWidget::itemDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdUkaz, &QPushButton::clicked, this, [this] { cmdUkaz_Click(); });
    connect(m_storno, &QPushButton::clicked, this, [this] { zrusit(); });

    // Form_Load is not virtual, so calling it from the base constructor runs this class's version.
    Form_Load();
}

void SeznamSNahledem::Form_Load()
{
    cmdUkaz->setEnabled(false);
    lstSeznam->clear();
    for (const QString &name : SeznamSouboru(app().fso->AppPath() + QStringLiteral("\\") + m_slozka, m_maska))
        lstSeznam->addItem(name.left(name.size() - 4));
    // No row is current or selected, so "Ukaž" stays disabled until the learner picks one.
    lstSeznam->setCurrentRow(-1, QItemSelectionModel::Clear);
    lstSeznam->clearSelection();
}

QString SeznamSNahledem::vybranyNazev() const
{
    const QList<QListWidgetItem *> selected = lstSeznam->selectedItems();
    // The list allows one selection only, so the first selected item is the only one.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void SeznamSNahledem::lstSeznam_Click()
{
    cmdUkaz->setEnabled(true);
}

void SeznamSNahledem::zrusit()
{
    // Typing is stopped before the window closes.
    m_rizeni.zakazatPsani();
    QDialog::reject();
}

void SeznamSNahledem::reject()
{
    // A close made by a start only closes the window and leaves typing as it is.
    if (m_spousti) {
        QDialog::reject();
        return;
    }
    zrusit();
}
