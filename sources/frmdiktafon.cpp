/*
 * A modal dialog for choosing a dictation recording, either from the wave files in the program's
 * dictation folder or from anywhere through an open-file dialog. Loading it releases the sound
 * effects so that the dictation wave-audio device has the output, and it lists the recordings by
 * name; selecting one enables Play and OK. Play previews the recording on that device. OK, a
 * double-click or a file picked with Open all go to otevritPanel, which opens the recording,
 * closes the dialog and hands the name and its transcript to RizeniTestu. Cancel, Escape or
 * closing the window stop and close the device and reload the sound effects.
 */
#include "frmdiktafon.h"

#include "app/context.h"
#include "platform/fso.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/ovladace.h"
#include "platform/platform.h"
#include "platform/polohy.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "engine/diktat.h"
#include "engine/rizeni.h"
#include "sources/seznam.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kSirka = 5940;
constexpr int kVyska = 3840;

// UvolnitZvuk leaves zvukOK as it was, so after Form_Load has released the device this still tells
// whether sound effects were usable; the handlers do nothing when they were not.
bool zvukOK()
{
    const Zvuky *z = app().zvuky;
    return z && z->zvukOK;
}

// Turns a listed name back into its file: "Lekce1" gives the dictation folder, a backslash and
// "Lekce1.wav".
QString cestaNahravky(const QString &nazev)
{
    return slozkaDiktafonu(app().fso->AppPath()) + QStringLiteral("\\") + nazev + QStringLiteral(".wav");
}

} // namespace

using polohy::umistit;

// Form_Load runs last, once every button it disables exists.
frmDiktafon::frmDiktafon(RizeniTestu &rizeni, QWidget *parent)
    : QDialog(parent)
    , m_rizeni(rizeni)
{
    setObjectName(QStringLiteral("frmDiktafon"));
    setWindowTitle(QStringLiteral("Nastavení diktafonu"));
    pripravitDialog(this, kSirka, kVyska);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setFrameShadow(QFrame::Sunken);
    umistit(Frame1, 120, 60, 5700, 1020);
    Image1 = new Obrazek(kreslitMalyObrazek, Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    umistit(Image1, 120, 120, 480, 480);
    lblPopis = new QLabel(QStringLiteral("Zvukový soubor si můžete vybrat kliknutím na příslušný název a tlačítko "
                                         "'OK'.  Můžete si také vybrat svůj zvukový soubor kliknutím na tlačítko "
                                         "'Otevřít ze souboru' ve formátu *.wav."),
                          Frame1);
    lblPopis->setObjectName(QStringLiteral("lblPopis"));
    lblPopis->setTextFormat(Qt::PlainText);
    lblPopis->setWordWrap(true);
    lblPopis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    umistit(lblPopis, 720, 90, 4860, 870);

    lstDiktafon = new QListWidget(this);
    lstDiktafon->setObjectName(QStringLiteral("lstDiktafon"));
    lstDiktafon->setSelectionMode(QAbstractItemView::SingleSelection);
    umistit(lstDiktafon, 120, 1140, 3615, 2205);
    cmdOtevrit = new QPushButton(QStringLiteral("&Otevřít ze souboru"), this);
    cmdOtevrit->setObjectName(QStringLiteral("cmdOtevrit"));
    cmdOtevrit->setAutoDefault(false);
    umistit(cmdOtevrit, 120, 3405, 3615, 375);

    cmdOK = tlacitko(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 3975, 1140, 1815);
    cmdOK->setDefault(true);
    cmdSpustit = tlacitko(this, QStringLiteral("cmdSpustit"), QStringLiteral("&Přehrát"), 3975, 1620, 1815);
    cmdStop = tlacitko(this, QStringLiteral("cmdStop"), QStringLiteral("Za&stavit"), 3975, 2100, 1815);
    cmdStorno = tlacitko(this, QStringLiteral("cmdStorno"), QStringLiteral("Storno"), 3975, 2970, 1815);

    // A click, or a selection made with the keyboard, counts as a click.
    connect(lstDiktafon, &QListWidget::itemClicked, this, [this] { lstDiktafon_Click(); });
    // Clearing the selection also fires this signal; the check keeps the buttons from being
    // enabled when nothing is chosen.
    connect(lstDiktafon, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstDiktafon->selectedItems().isEmpty())
            lstDiktafon_Click();
    });
    connect(lstDiktafon, &QListWidget::itemDoubleClicked, this, [this] { lstDiktafon_DblClick(); });
    connect(cmdSpustit, &QPushButton::clicked, this, [this] { cmdSpustit_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdOtevrit, &QPushButton::clicked, this, [this] { cmdOtevrit_Click(); });
    connect(cmdStorno, &QPushButton::clicked, this, [this] { cmdStorno_Click(); });

    Form_Load();
}

void frmDiktafon::Form_Load()
{
    // The wave-audio device has the sound output to itself.
    if (Zvuky *z = app().zvuky)
        z->UvolnitZvuk();
    // Nothing chosen yet: the list of recordings afresh.
    cmdOK->setEnabled(false);
    cmdSpustit->setEnabled(false);
    lstDiktafon->clear();
    for (const QString &soubor : SeznamSouboru(slozkaDiktafonu(app().fso->AppPath()), QStringLiteral("*.wav")))
        lstDiktafon->addItem(soubor.left(soubor.size() - 4));
    // No row is current or selected at first, so Play and OK stay disabled until the learner picks
    // one.
    lstDiktafon->setCurrentRow(-1, QItemSelectionModel::Clear);
    lstDiktafon->clearSelection();
}

QString frmDiktafon::vybranyNazev() const
{
    const QList<QListWidgetItem *> vybrane = lstDiktafon->selectedItems();
    return vybrane.isEmpty() ? QString() : vybrane.first()->text();
}

void frmDiktafon::lstDiktafon_Click()
{
    cmdOK->setEnabled(true);
    cmdSpustit->setEnabled(true);
}

void frmDiktafon::lstDiktafon_DblClick()
{
    cmdOK->setEnabled(true);
    cmdOK_Click();
}

void frmDiktafon::cmdSpustit_Click()
{
    if (!zvukOK())
        return;
    // Marks that a preview was asked for, so Stop acts only after one; otevritPanel clears the
    // mark again.
    m_nahled = true;
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty())
        return;
    WaveAudio &mci = app().zarizeniDiktatu();
    // Any recording opened earlier is stopped and closed before the chosen one is opened on the
    // same device.
    mci.Stop();
    mci.Close();
    QString duvod;
    if (!mci.Open(cestaNahravky(nazev), &duvod)) {
        app().platform->MsgBox(zpravaNahravkaNejde(nazev, duvod), MsgIcon::Error, QStringLiteral("Přerušení"));
        return;
    }
    mci.Play();
}

void frmDiktafon::cmdStop_Click()
{
    if (!zvukOK() || !m_nahled)
        return;
    WaveAudio &mci = app().zarizeniDiktatu();
    mci.Stop();
    mci.Prev();
}

void frmDiktafon::cmdOK_Click()
{
    if (!zvukOK())
        return;
    const QString nazev = vybranyNazev();
    if (nazev.isEmpty())
        return;
    otevritPanel(cestaNahravky(nazev));
}

void frmDiktafon::cmdOtevrit_Click()
{
    // Any recording the learner picks, starting in the dictation folder.
    const QString soubor = app().platform->ShowOpen(QString(), QStringLiteral("Zvukový soubor (*.wav)|*.wav|"),
                                                    slozkaDiktafonu(app().fso->AppPath()) + QStringLiteral("\\"));
    // An empty name means the open-file dialog was cancelled.
    if (soubor.isEmpty() || !zvukOK())
        return;
    otevritPanel(soubor);
}

bool frmDiktafon::otevritPanel(const QString &cesta)
{
    const QString nazev = nazevNahravky(cesta);
    WaveAudio &mci = app().zarizeniDiktatu();
    mci.Stop();
    mci.Prev();
    mci.Close();
    m_nahled = false;
    // Only a recording that has loaded opens the panel: a panel armed on
    // nothing would count typing without a clock.
    QString duvod;
    if (!mci.Open(cesta, &duvod)) {
        app().platform->MsgBox(zpravaNahravkaNejde(nazev, duvod), MsgIcon::Error, QStringLiteral("Přerušení"));
        return false;
    }
    // The transcript is looked up by the file name the device reports for what it opened, and it
    // may be absent.
    const std::optional<QString> prepis = nacistPrepis(*app().fso, mci.FileName());
    // The chooser closes first (without restoring the sound effects); the
    // panel then takes the focus.
    m_otevira = true;
    accept();
    m_otevira = false;
    m_rizeni.otevritDiktafon(nazev, prepis);
    return true;
}

void frmDiktafon::cmdStorno_Click()
{
    WaveAudio &mci = app().zarizeniDiktatu();
    mci.Stop();
    mci.Close();
    // ObnovitZvuk reconnects and reloads the sounds the options switch on, undoing the release
    // done in Form_Load.
    if (zvukOK())
        app().zvuky->ObnovitZvuk();
    QDialog::reject();
}

void frmDiktafon::reject()
{
    // While otevritPanel is closing the dialog, a reject skips cmdStorno_Click, so the recording
    // just opened stays open and the sound effects are not restored.
    if (m_otevira) {
        QDialog::reject();
        return;
    }
    // Escape and the window's close button arrive here and are handled like Storno.
    cmdStorno_Click();
}

void frmDiktafon::ukazat(QWidget *parent, RizeniTestu &rizeni)
{
    // The dialog lives on the stack and exec blocks until it closes, so the dialog is destroyed on
    // return.
    frmDiktafon okno(rizeni, parent);
    vycentrovat(&okno, *app().platform);
    okno.exec();
}
