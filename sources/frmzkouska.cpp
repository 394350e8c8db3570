/*
 * Lists the exam norms of tabulkaNorem(); selecting one shows its requirements. Začít, or
 * activating a row, looks in the cviceni folder for an exercise long enough for the norm's
 * minutes. It then writes the norm's key, title, minimum length, duration and loss per error into
 * RizeniTestu's test preparation before spustitZkousku runs. If the exam does not start, the
 * preparation is put back as it was.
 */
#include "frmzkouska.h"

#include "app/context.h"
#include "engine/rizeni.h"
#include "evaluation/normy.h"
#include "platform/fso.h"
#include "platform/okna.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "sources/seznam.h"
#include "sources/zkouska.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

frmZkouska::frmZkouska(RizeniTestu &rizeni, QWidget *parent)
    : QDialog(parent)
    , m_rizeni(rizeni)
{
    setObjectName(QStringLiteral("frmZkouska"));
    setWindowTitle(QStringLiteral("Zkouška nanečisto"));

    auto *uvod = new QLabel(QStringLiteral("Vyberte zkoušku podle norem státní zkoušky z psaní na klávesnici:"), this);
    uvod->setWordWrap(true);
    lstNormy = new QListWidget(this);
    lstNormy->setObjectName(QStringLiteral("lstNormy"));
    for (const PopisNormy &n : tabulkaNorem())
        lstNormy->addItem(QStringLiteral("%1 – %2 minut").arg(n.nazev).arg(n.minut));
    // The height is one row more than there are norms, so every norm shows; for example, 5 norms
    // with 20 px rows give 120 px.
    lstNormy->setFixedHeight(lstNormy->sizeHintForRow(0) * (lstNormy->count() + 1));
    uvod->setBuddy(lstNormy);
    lblPozadavky = new QLabel(this);
    lblPozadavky->setObjectName(QStringLiteral("lblPozadavky"));
    lblPozadavky->setWordWrap(true);
    lblPozadavky->setTextFormat(Qt::PlainText);
    lblPravidla = new QLabel(
        QStringLiteral("Text vybere program z přehledu písemností; je-li kratší, než zkouška potřebuje, opakuje se. "
                       "Klávesnice, nápověda prstů ani ukazatele limitů se neukazují. Chyby smíte opravovat: "
                       "hodnotí se text, jak zůstal, oprava stojí jen čas a výsledek řekne, kolikrát jste "
                       "opravovali. Test se zapíše do historie pod názvem zkoušky a skončí verdiktem."),
        this);
    lblPravidla->setObjectName(QStringLiteral("lblPravidla"));
    lblPravidla->setWordWrap(true);

    auto *tlacitka = new QDialogButtonBox(this);
    cmdZacit = tlacitka->addButton(QStringLiteral("&Začít"), QDialogButtonBox::AcceptRole);
    cmdZacit->setObjectName(QStringLiteral("cmdZacit"));
    cmdZacit->setDefault(true);
    cmdStorno = tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdStorno->setAutoDefault(false);

    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(uvod);
    rozlozeni->addWidget(lstNormy);
    rozlozeni->addWidget(lblPozadavky);
    rozlozeni->addWidget(lblPravidla);
    rozlozeni->addWidget(tlacitka);
    // The width is fixed so that the wrap width used below to measure the texts is the one they
    // will actually have.
    setFixedWidth(twipsToPx(6600));
    // The wrapped texts keep the height the longest requirement needs, so no
    // norm's text is cut and the window does not jump between them.
    const QMargins okraje = rozlozeni->contentsMargins();
    const int sirka = twipsToPx(6600) - okraje.left() - okraje.right();
    const auto vyska = [sirka](const QLabel *popisek, const QString &text) {
        // The 100000 px tall rectangle leaves the height unbounded, so the result is the full
        // height of the text wrapped at sirka.
        return popisek->fontMetrics().boundingRect(QRect(0, 0, sirka, 100000), Qt::TextWordWrap, text).height();
    };
    int nejvyssi = 0;
    for (const PopisNormy &n : tabulkaNorem())
        nejvyssi = std::max(nejvyssi, vyska(lblPozadavky, popisPozadavku(n)));
    lblPozadavky->setMinimumHeight(nejvyssi);
    lblPravidla->setMinimumHeight(vyska(lblPravidla, lblPravidla->text()));

    connect(lstNormy, &QListWidget::currentRowChanged, this, [this] { vybranaNorma(); });
    // Activating a row starts that norm's exam at once.
    connect(lstNormy, &QListWidget::itemActivated, this, [this] { cmdZacit_Click(); });
    connect(cmdZacit, &QPushButton::clicked, this, [this] { cmdZacit_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting row 0 after the connections fires currentRowChanged, so the first norm's
    // requirements show when the window opens.
    lstNormy->setCurrentRow(0);
    lstNormy->setFocus();
}

void frmZkouska::vybranaNorma()
{
    const int i = lstNormy->currentRow();
    // Guards against the row -1 that the list reports when nothing is selected.
    if (i < 0 || i >= tabulkaNorem().size())
        return;
    lblPozadavky->setText(popisPozadavku(tabulkaNorem().at(i)));
    adjustSize();
}

void frmZkouska::cmdZacit_Click()
{
    const int i = lstNormy->currentRow();
    if (i < 0 || i >= tabulkaNorem().size())
        return;
    const PopisNormy &norma = tabulkaNorem().at(i);
    AppContext &a = app();

    QList<CviceniKZkousce> cviceni;
    for (const QString &soubor :
         SeznamSouboru(a.fso->AppPath() + QStringLiteral("\\cviceni"), QStringLiteral("*.txt"))) {
        // Strips the four characters of the extension: "dopis.txt" gives "dopis".
        const QString jmeno = soubor.left(soubor.size() - 4);
        // Files that cannot be read are left out, and the size is counted in QString characters.
        if (const std::optional<QString> text
            = a.fso->readAllText(a.fso->AppPath() + QStringLiteral("\\cviceni\\") + soubor))
            cviceni.append({jmeno, text->size()});
    }
    // The random value is passed in, so the pick itself is made by vybratCviceniKZkousce; an empty
    // name means no exercise qualified.
    const QString jmeno = vybratCviceniKZkousce(cviceni, norma.minut, QRandomGenerator::global()->generate());
    if (jmeno.isEmpty()) {
        a.platform->MsgBox(QStringLiteral("V přehledu písemností není žádný text, který by šel ke zkoušce opsat."),
                           MsgIcon::Warning, QStringLiteral("Zkouška nanečisto"));
        return;
    }

    PripravaTestu &s = m_rizeni.priprava();
    // A full copy of the preparation, so a failed start can undo all five fields written below at
    // once.
    const PripravaTestu pred = s;
    s.norma = norma.klic;
    s.nazevTestu = nazevZkousky(norma);
    // Asks for at least the text length the norm's minutes need; the rules text tells the learner
    // that a shorter text is repeated.
    s.nejmeneZnaku = delkaTextuZkousky(norma.minut);
    s.TestParameters.dobaTestu = qint16(norma.minut);
    s.TestParameters.ztrataZaChybu = norma.ztrata;
    if (!m_rizeni.spustitZkousku(jmeno, this))
        s = pred;
}

void frmZkouska::ukazat(QWidget *parent, RizeniTestu &rizeni)
{
    // Opens where Qt places the dialog, without vycentrovat.
    frmZkouska okno(rizeni, parent);
    okno.exec();
}
