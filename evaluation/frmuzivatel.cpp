/*
 * Shows one test history file in a modal dialog with three pages laid over a tab widget whose own
 * pages stay empty: the list of recorded tests, the protocol of the chosen test and the progress
 * chart. ukazat builds the dialog, hands it the two callbacks, shows it and only then runs
 * Form_Load, which reads and parses the file into m_soubor. Every list row, deletion, export and
 * chart is derived from m_soubor, whose records stand in the list's row order. The protocol page's
 * controls are shared with this class through its OvladaceProtokolu base, and the delete button
 * deletes everything while Shift is held.
 */
#include "frmuzivatel.h"

#include "evaluation/grafy.h"
#include "evaluation/protokolview.h"
#include "evaluation/normy.h"
#include "evaluation/tisk.h"
#include "evaluation/vyvoj.h"
#include "identities/identity.h"
#include "platform/fso.h"
#include "platform/obrazky.h"
#include "platform/okna.h"
#include "platform/ovladace.h"
#include "platform/platform.h"
#include "platform/polohy.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// The dialog's width and height, handed to pripravitDialog.
constexpr int kSirka = 10305;
constexpr int kVyska = 6930;

const QString kTitulek = QStringLiteral("Přerušení");
const QString kZalozkaSeznam = QStringLiteral("Zobrazení uživatele");
const QString kZalozkaVyvoj = QStringLiteral("Vývoj");

// Paths in messages are shown with the platform's own separators.
QString nazevSouboru(const QString &soubor)
{
    return QDir::toNativeSeparators(soubor);
}

} // namespace

using polohy::umistit;

// An explicitly opened file, or any file when jeHlavni holds for the identity, is shown as opened
// with no identity. Otherwise the identity's own file from the store is shown, and the identity is
// kept for the document and the keys button.
SouborProhlizece souborProhlizece(const QString &identita, const QString &otevrenySoubor,
                                  const UlozisteIdentit &identity)
{
    if (jeHlavni(identita) || !otevrenySoubor.isEmpty())
        return {otevrenySoubor, true, QString()};
    return {identity.SouborIdentity(identita), false, identita};
}

// drzeneKlavesy asks for the modifiers held at the moment of the call, not those of the last
// event, so cmdVymazat_Click can check Shift when the click happens.
frmUzivatel::frmUzivatel(const SouborProhlizece &soubor, Platform &platform, QWidget *parent)
    : QDialog(parent)
    , m_zdroj(soubor)
    , m_platform(platform)
    , drzeneKlavesy([] { return QGuiApplication::queryKeyboardModifiers(); })
{
    setObjectName(QStringLiteral("frmUzivatel"));
    setWindowTitle(QStringLiteral("Uživatel ..."));
    pripravitDialog(this, kSirka, kVyska);
    vytvoritOvladace();
}

void frmUzivatel::vytvoritOvladace()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setFrameShadow(QFrame::Sunken);
    umistit(Picture1, 120, 45, 10065, 660);
    auto *ikona = new Obrazek(kreslitMalyObrazek, Picture1);
    umistit(ikona, 90, 60, 540, 540);
    Label1 = new QLabel(QStringLiteral("Tady si můžete prohlédnout testy, které jste již napsali, a výpis celého testu "
                                       "i s napsanými chybami. Do historie uživatele se ukládají všechny testy, pokud "
                                       "jste byli přihlášeni jako uživatel. Je to jediné místo, kde můžete odstranit "
                                       "testy."),
                        Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    QFont mensi = Label1->font();
    mensi.setPointSizeF(mensi.pointSizeF() * 0.9);
    Label1->setFont(mensi);
    umistit(Label1, 720, 15, 9240, 630);

    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    umistit(TabStrip1, 120, 765, 10095, 5490);
    // These tab pages stay empty. picSeznam, picProtokol and picVyvoj are children of the dialog
    // placed over the tab widget, and TabStrip1_Click decides which of them shows.
    TabStrip1->addTab(new QWidget, kZalozkaSeznam);
    TabStrip1->addTab(new QWidget, kZalozkaVyvoj);

    // The list page.
    picSeznam = new QWidget(this);
    picSeznam->setObjectName(QStringLiteral("picSeznam"));
    umistit(picSeznam, 240, 1200, 9855, 4455);
    ListView1 = new QTreeWidget(picSeznam);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    umistit(ListView1, 120, 240, 9615, 3135);
    ListView1->setHeaderLabels(
        {QStringLiteral("Název testu"), QStringLiteral("Doba zahájení"), QStringLiteral("Čisté úhozy")});
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->header()->setSectionsMovable(false);
    ListView1->setColumnWidth(0, twipsToPx(4800));
    ListView1->setColumnWidth(1, twipsToPx(2700));
    cmdVybrat = tlacitko(picSeznam, QStringLiteral("cmdVybrat"), QStringLiteral("&Vybrat"), 2640, 3720, 1455);
    cmdVybrat->setDefault(true);
    cmdVymazat = tlacitko(picSeznam, QStringLiteral("cmdVymazat"), QStringLiteral("V&ymazat"), 5400, 3720, 1455);
    // Both selection buttons stay off until naplnitSeznam finds a row.
    cmdVymazat->setEnabled(false);
    cmdVybrat->setEnabled(false);

    // The protocol page.
    picProtokol = new StranaProtokolu({.strana = QRect(240, 1200, 9615, 4095),
                                       .levaPosunu = 0,
                                       .sirkaPosunu = 9000,
                                       .okraj = 360,
                                       .sirkaHlavicky = 6600,
                                       .sirkaProtokolu = 8400},
                                      this);
    // Copies the page's control pointers (picPosun, lblProtokol, vscVertikalni and the rest) into
    // this dialog's base, so those members can be used only from here on; the lines below already
    // rely on this.
    static_cast<OvladaceProtokolu &>(*this) = picProtokol->ovladace();
    picProtokol->hide();
    vscVertikalni->hide();
    // These filters let eventFilter turn a wheel over the protocol or its scrollbar into
    // otocitKoleckem.
    picProtokol->installEventFilter(this);
    vscVertikalni->installEventFilter(this);

    // The progress page.
    picVyvoj = new QWidget(this);
    picVyvoj->setObjectName(QStringLiteral("picVyvoj"));
    umistit(picVyvoj, 240, 1200, 9855, 4935);
    picVyvoj->hide();
    lblVyvoj = popisek(picVyvoj, QStringLiteral("lblVyvoj"), QString(), 120, 4650, 9615);

    cmdZpet = tlacitko(this, QStringLiteral("cmdZpet"), QStringLiteral("&Zpět"), 8280, 5760, 1455);
    cmdZpet->hide();
    cmdTisk = tlacitko(this, QStringLiteral("cmdTisk"), QStringLiteral("Tisk..."), 240, 5760, 1455);
    cmdUlozitPdf
        = tlacitko(this, QStringLiteral("cmdUlozitPdf"), QStringLiteral("Uložit jako PDF..."), 1815, 5760, 2175);
    cmdTisk->hide();
    cmdUlozitPdf->hide();
    cmdZavrit = tlacitko(this, QStringLiteral("cmdZavrit"), QStringLiteral("Zavřít"), 8280, 6480, 1455);
    cmdExportovat
        = tlacitko(this, QStringLiteral("cmdExportovat"), QStringLiteral("Exportovat CSV..."), 240, 6480, 2175);
    cmdExportovat->setEnabled(false);
    cmdMojeKlavesy
        = tlacitko(this, QStringLiteral("cmdMojeKlavesy"), QStringLiteral("Moje klávesy..."), 2535, 6480, 2175);
    // Hidden until nastavitMojeKlavesy decides whether the button applies.
    cmdMojeKlavesy->hide();

    // Fixes the stacking from the bottom up: the pages over the tab widget, the scrollbar over the
    // pages and the protocol buttons over everything.
    for (QWidget *w : std::initializer_list<QWidget *>{picSeznam, picProtokol, picVyvoj})
        w->raise();
    vscVertikalni->raise();
    for (QWidget *w : std::initializer_list<QWidget *>{cmdZpet, cmdTisk, cmdUlozitPdf})
        w->raise();

    connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_Click(); });
    // Moving the current row with the keyboard updates the buttons just as a click does; a null
    // item, as when the list is cleared, is ignored.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            ListView1_Click();
    });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { cmdVybrat_Click(); });
    connect(cmdVybrat, &QPushButton::clicked, this, [this] { cmdVybrat_Click(); });
    connect(cmdVymazat, &QPushButton::clicked, this, [this] { cmdVymazat_Click(); });
    connect(cmdZpet, &QPushButton::clicked, this, [this] { cmdZpet_Click(); });
    connect(cmdTisk, &QPushButton::clicked, this, [this] { cmdTisk_Click(); });
    connect(cmdUlozitPdf, &QPushButton::clicked, this, [this] { cmdUlozitPdf_Click(); });
    connect(cmdZavrit, &QPushButton::clicked, this, [this] { cmdZavrit_Click(); });
    connect(cmdExportovat, &QPushButton::clicked, this, [this] { cmdExportovat_Click(); });
    connect(cmdMojeKlavesy, &QPushButton::clicked, this, [this] {
        if (m_mojeKlavesy)
            m_mojeKlavesy();
    });
    // Every change of tab, by mouse or by keyboard, goes through TabStrip1_Click.
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this] { TabStrip1_Click(); });

    // The delete button's mode follows the Shift key in the window and its controls.
    for (QObject *o : std::initializer_list<QObject *>{this, cmdVybrat, cmdVymazat, cmdZpet, ListView1,
                                                       ListView1->viewport(), TabStrip1, TabStrip1->tabBar()})
        o->installEventFilter(this);
}

void frmUzivatel::Form_Load()
{
    // Starts from an empty file state, so after any read failure the list below comes out empty.
    cmdVymazat->setEnabled(false);
    tlacitkaProtokolu(false);
    m_soubor = TSouborTestu();
    m_vyvojPlatny = false;

    const QString soubor = m_zdroj.soubor;
    QByteArray data;
    const CteniSouboru cteni = nacistSouborTestu(soubor, data, odkazy());
    // Three outcomes: the file is too large, it could not be read (missing or damaged), each with
    // a warning, or it was read and is parsed.
    if (cteni == CteniSouboru::PrilisVelky) {
        m_platform.MsgBox(
            QStringLiteral("Soubor s testy je příliš velký, nelze jej otevřít:\n%1").arg(nazevSouboru(soubor)),
            MsgIcon::Warning, kTitulek);
    } else if (cteni != CteniSouboru::Precteno) {
        m_platform.MsgBox(QStringLiteral("Soubor s testy chybí nebo je poškozený:\n%1").arg(nazevSouboru(soubor)),
                          MsgIcon::Warning, kTitulek);
    } else {
        m_soubor = rozebratSouborTestu(data);
        // An identity's empty history is a new one; a test file ought to hold a test.
        if (m_soubor.zaznamy.isEmpty() && (m_soubor.zbyvaNecitelne() || m_zdroj.otevreny))
            m_platform.MsgBox(QStringLiteral("V souboru není žádný čitelný test:\n%1").arg(nazevSouboru(soubor)),
                              MsgIcon::Warning, kTitulek);
    }
    // The list is filled in every case, and is empty when the file was not read.
    naplnitSeznam();
}

void frmUzivatel::naplnitSeznam()
{
    // The blocker keeps clear() and setCurrentItem from firing ListView1_Click while the rows are
    // rebuilt; povolitTlacitka below sets the buttons once.
    const QSignalBlocker blok(ListView1);
    ListView1->clear();
    QList<QTreeWidgetItem *> polozky;
    polozky.reserve(m_soubor.zaznamy.size());
    for (const TZaznamVSouboru &z : std::as_const(m_soubor.zaznamy)) {
        // The columns are header field 0 (the name), header field 1 (the start time) and data
        // field 4 (clean strokes per minute). value() gives an empty string for a field the record
        // lacks.
        auto *polozka
            = new QTreeWidgetItem(QStringList{z.polaHlavicky.value(0), z.polaHlavicky.value(1), z.polaUdaju.value(4)});
        // A run too short to tell the speed stays listed, greyed and in
        // italics, with why it is left out of the progress.
        if (kratkyBeh(z)) {
            QFont kurziva = ListView1->font();
            kurziva.setItalic(true);
            // The grey, the italics and the tooltip go on all three columns, so the whole row
            // reads as left out.
            for (int sloupec = 0; sloupec < 3; ++sloupec) {
                polozka->setForeground(sloupec, ListView1->palette().brush(QPalette::Disabled, QPalette::Text));
                polozka->setFont(sloupec, kurziva);
                polozka->setToolTip(sloupec, zpravaKratkehoBehu());
            }
        }
        polozky.append(polozka);
    }
    ListView1->addTopLevelItems(polozky);
    // The first row is made current so that Vybrat works at once; with no rows, nothing is
    // current.
    if (!polozky.isEmpty())
        ListView1->setCurrentItem(polozky.first());
    // The chart depends on the records, so it is rebuilt now if it is showing, and otherwise on
    // the next switch to its tab.
    m_vyvojPlatny = false;
    povolitTlacitka();
    if (picVyvoj->isVisible())
        obnovitVyvoj();
}

void frmUzivatel::povolitTlacitka()
{
    // All three buttons depend only on whether there are rows, not on whether a row is current;
    // cmdVybrat_Click and smazatJeden check the current row themselves.
    const bool polozky = ListView1->topLevelItemCount() > 0;
    cmdVybrat->setEnabled(polozky);
    cmdVymazat->setEnabled(polozky);
    cmdExportovat->setEnabled(polozky);
}

int frmUzivatel::vybranyZaznam() const
{
    QTreeWidgetItem *item = ListView1->currentItem();
    // Row numbers count from 1 to match the records, and 0 means no current row. Row k shows
    // record k because naplnitSeznam adds the rows in order.
    return item ? ListView1->indexOfTopLevelItem(item) + 1 : 0;
}

void frmUzivatel::ListView1_Click()
{
    povolitTlacitka();
}

namespace {

// The exam norms' verdicts of a recorded test, a line each.
QString textVerdiktuZaznamu(const TZaznamVSouboru &z)
{
    QStringList radky;
    for (const Verdikt &v : verdiktyZaznamu(z))
        radky.append(textVerdiktu(v));
    // The verdicts are joined one per line; a record with none gives an empty string.
    return radky.join(QLatin1Char('\n'));
}

} // namespace

void frmUzivatel::cmdVybrat_Click()
{
    const int n = vybranyZaznam();
    // A missing or stale selection does nothing.
    if (n < 1 || n > m_soubor.zaznamy.size())
        return;
    const TZaznamVSouboru &z = m_soubor.zaznamy.at(n - 1);
    // The texts as stored.
    picProtokol->ukazat({.nazev = z.polaHlavicky.value(0),
                         .datum = z.polaHlavicky.value(1),
                         .doba = z.polaUdaju.value(2),
                         .hrubeUhozy = z.polaUdaju.value(0),
                         .pocetChyb = z.polaUdaju.value(1),
                         .cisteUhozy = z.polaUdaju.value(3),
                         .cisteUhozyMin = z.polaUdaju.value(4),
                         .procentoChyb = z.polaUdaju.value(5),
                         .cerveny = z.zaznam.napsanyText,
                         .sedy = z.zaznam.oznacenyText,
                         .verdikty = textVerdiktuZaznamu(z)});
    // The list gives way to the protocol. m_naProtokolu tells TabStrip1_Click and reject which
    // page belongs on the first tab.
    tlacitkaProtokolu(true);
    picSeznam->hide();
    picProtokol->show();
    m_naProtokolu = true;

    // Each protocol shown starts at its top, so the sliding panel and the scrollbar are both
    // reset.
    picPosun->move(picPosun->x(), 0);
    vscVertikalni->setValue(0);
    // The scrollbar shows only when the protocol text reaches below the page.
    vscVertikalni->setVisible(svislyPosuvnikViditelny());
    cmdZpet->setFocus();
}

bool frmUzivatel::svislyPosuvnikViditelny() const
{
    // For example, a label at 0 that is 5000 high on a page 4000 high needs the scrollbar.
    return lblProtokol->y() + lblProtokol->height() > picProtokol->height();
}

void frmUzivatel::tlacitkaProtokolu(bool ukazat)
{
    // Back, print and PDF are shown and hidden together.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdZpet, cmdTisk, cmdUlozitPdf})
        w->setVisible(ukazat);
}

DokumentVysledku frmUzivatel::dokument() const
{
    // The file path goes into the document only for an explicitly opened file; for an identity's
    // history it stays empty.
    return {.identita = m_zdroj.identita,
            .soubor = m_zdroj.otevreny ? m_zdroj.soubor : QString(),
            .texty = picProtokol->texty()};
}

void frmUzivatel::cmdTisk_Click()
{
    // Printing and saving as PDF act only on a protocol that is showing.
    if (m_naProtokolu)
        tisknoutVysledek(this, dokument(), m_platform);
}

void frmUzivatel::cmdUlozitPdf_Click()
{
    if (m_naProtokolu)
        ulozitVysledekPdf(dokument(), m_platform);
}

void frmUzivatel::vscVertikalni_Change()
{
    picProtokol->posunout();
}

void frmUzivatel::cmdZpet_Click()
{
    picProtokol->hide();
    picSeznam->show();
    tlacitkaProtokolu(false);
    m_naProtokolu = false;
    // Focus returns to the list so that the keyboard can pick the next test.
    ListView1->setFocus();
}

void frmUzivatel::cmdZavrit_Click()
{
    // The parsed file is dropped before the dialog ends, and the dialog ends as Accepted.
    m_soubor = TSouborTestu();
    done(QDialog::Accepted);
}

void frmUzivatel::reject()
{
    // Esc steps back from the protocol to the list and otherwise does nothing. The base reject is
    // never called, so Esc never closes the dialog.
    if (m_naProtokolu && cmdZpet->isVisible())
        cmdZpet_Click();
}

void frmUzivatel::closeEvent(QCloseEvent *event)
{
    // The close box closes like "Zavřít".
    event->accept();
    // With the event accepted, done() ends the exec() loop the same way the button does.
    cmdZavrit_Click();
}

void frmUzivatel::prepnoutRezim(bool vse)
{
    // Setting the same mode again changes nothing, so repeated Shift presses do not retitle the
    // button.
    if (vse == m_rezimVse)
        return;
    m_rezimVse = vse;
    cmdVymazat->setText(vse ? QStringLiteral("Vymazat vše") : QStringLiteral("Vymazat"));
}

void frmUzivatel::cmdVymazat_Click()
{
    // The all mode lasts only while Shift is held: a release the window did
    // not see (it happened over another window) must not leave it on.
    if (m_rezimVse && !(drzeneKlavesy() & Qt::ShiftModifier))
        prepnoutRezim(false);
    if (m_rezimVse)
        smazatVse();
    else
        smazatJeden();
}

void frmUzivatel::smazatJeden()
{
    // n counts from 1, as smazatZaznam takes it.
    const int n = vybranyZaznam();
    if (n < 1 || n > m_soubor.zaznamy.size())
        return;
    if (m_platform.MsgBox(QStringLiteral("Opravdu chcete smazat tento test?"), MsgIcon::None, kTitulek,
                          MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    tlacitkaProtokolu(false);
    const QString soubor = m_zdroj.soubor;
    TSouborTestu novy;
    QString chyba;
    // The record goes with its number. The result tells whether the record was deleted, whether
    // the file had changed since it was read (then nothing is deleted), or whether the deletion
    // failed, with the reason in chyba.
    switch (smazatZaznam(soubor, n, m_soubor.zaznamy.at(n - 1).zaznam, &novy, &chyba, odkazy())) {
    case VysledekMazani::Smazano: {
        // The file as it stands after the deletion replaces the one in memory.
        m_soubor = std::move(novy);
        {
            // Nothing stays selected: the buttons wait for the next choice.
            const QSignalBlocker blok(ListView1);
            // Only the deleted row goes and the others keep their order, so row k still matches
            // record k.
            delete ListView1->takeTopLevelItem(n - 1);
            ListView1->setCurrentItem(nullptr);
            ListView1->clearSelection();
        }
        // Another program may have added tests meanwhile: list what is there.
        if (ListView1->topLevelItemCount() != m_soubor.zaznamy.size())
            naplnitSeznam();
        // The chart is now out of date. Refilled or not, both selection buttons end up off, while
        // export depends on whether any row is left.
        m_vyvojPlatny = false;
        cmdVybrat->setEnabled(false);
        cmdVymazat->setEnabled(false);
        cmdExportovat->setEnabled(ListView1->topLevelItemCount() > 0);
        break;
    }
    case VysledekMazani::Zmeneno:
        m_soubor = std::move(novy);
        // The list is rebuilt from the file as it was read now.
        naplnitSeznam();
        m_platform.MsgBox(QStringLiteral("Soubor s testy se mezitím změnil, proto nebylo nic smazáno. "
                                         "Seznam testů byl načten znovu."),
                          MsgIcon::Warning, kTitulek);
        break;
    case VysledekMazani::Chyba:
        // The file in memory and the list are left as they were.
        m_platform.MsgBox(QStringLiteral("Test se nepodařilo smazat:\n%1\nDůvod: %2").arg(nazevSouboru(soubor), chyba),
                          MsgIcon::Error, kTitulek);
        break;
    }
}

void frmUzivatel::smazatVse()
{
    if (m_platform.MsgBox(QStringLiteral("Opravdu chcete smazat všechny testy?"), MsgIcon::None, kTitulek,
                          MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    const QString soubor = m_zdroj.soubor;
    QString chyba;
    // On failure nothing in the dialog changes.
    if (!vyprazdnitSouborTestu(soubor, &chyba, odkazy())) {
        m_platform.MsgBox(QStringLiteral("Testy se nepodařilo smazat:\n%1\nDůvod: %2").arg(nazevSouboru(soubor), chyba),
                          MsgIcon::Error, kTitulek);
        return;
    }
    // Parsing empty data gives the state of an empty file.
    m_soubor = rozebratSouborTestu(QByteArray());
    {
        // With signals blocked, clearing fires no click; the buttons are set below by hand.
        const QSignalBlocker blok(ListView1);
        ListView1->clear();
    }
    m_vyvojPlatny = false;
    cmdVybrat->setEnabled(false);
    cmdVymazat->setEnabled(false);
    cmdExportovat->setEnabled(false);
    // A chart that is showing is rebuilt at once, now from no records.
    if (picVyvoj->isVisible())
        obnovitVyvoj();
}

void frmUzivatel::TabStrip1_Click()
{
    // The tab is recognised by its caption, not by its index.
    const bool vyvoj = TabStrip1->tabText(TabStrip1->currentIndex()) == kZalozkaVyvoj;
    picVyvoj->setVisible(vyvoj);
    // Away from the progress tab, the first tab shows whichever of the list and the protocol was
    // last open.
    picSeznam->setVisible(!vyvoj && !m_naProtokolu);
    picProtokol->setVisible(!vyvoj && m_naProtokolu);
    tlacitkaProtokolu(!vyvoj && m_naProtokolu);
    vscVertikalni->setVisible(!vyvoj && m_naProtokolu && svislyPosuvnikViditelny());
    // The chart is rebuilt lazily: only when its tab shows and the records have changed since the
    // last build.
    if (vyvoj && !m_vyvojPlatny)
        obnovitVyvoj();
}

void frmUzivatel::obnovitVyvoj()
{
    // Each rebuild starts with no chart and with the label in its one-line place at the foot of
    // the page.
    delete grafVyvoje;
    grafVyvoje = nullptr;
    umistit(lblVyvoj, 120, 4650, 9615, 255);
    const TRadaVyvoje rada
        = radaVyvoje(m_soubor.zaznamy, m_casyTestu && !m_zdroj.otevreny ? m_casyTestu() : CasyTestu());
    // No points and some short runs, with nothing left out for any other reason, means that short
    // runs are all there is, so the message names only them.
    if (rada.body.isEmpty() && rada.kratkych > 0 && rada.vynechano == 0) {
        // Only short runs: they are what is missing, not readable dates.
        lblVyvoj->setText(QStringLiteral("Vývoj lze ukázat, až budou v seznamu testy delší než %1 s s alespoň %2 "
                                         "hrubými úhozy (krátké běhy se nepočítají: %3).")
                              .arg(kNejkratsiBehSekund)
                              .arg(kNejmeneUhozu)
                              .arg(rada.kratkych));
    } else if (rada.body.isEmpty()) {
        // Any other empty series means the records lack a readable date or results.
        lblVyvoj->setText(QStringLiteral("Vývoj lze ukázat, až budou v seznamu testy s čitelným datem a výsledky."));
    } else {
        // The norms' summary, a line each below the chart, which gives up
        // the room they need.
        const QStringList normy = souhrnNorem(m_soubor.zaznamy);
        // Each norm line takes 240 twips: with two lines the chart is 4140 high, and the label
        // starts at 4170 and is 735 high.
        const int radekNorem = 240;
        grafVyvoje = vytvoritGrafVyvoje(rada, picVyvoj);
        grafVyvoje->setObjectName(QStringLiteral("grafVyvoje"));
        umistit(grafVyvoje, 0, 0, 9855, 4620 - radekNorem * int(normy.size()));
        grafVyvoje->show();
        umistit(lblVyvoj, 120, 4650 - radekNorem * int(normy.size()), 9615, 255 + radekNorem * int(normy.size()));
        QString text = QStringLiteral("Testů v grafu: %1").arg(rada.body.size());
        if (rada.vynechano > 0)
            text += QStringLiteral(" (bez čitelného data nebo výsledků: %1)").arg(rada.vynechano);
        if (rada.kratkych > 0)
            text += QStringLiteral(" (krátké běhy pod %1 s nebo %2 hrubých úhozů se nepočítají: %3)")
                        .arg(kNejkratsiBehSekund)
                        .arg(kNejmeneUhozu)
                        .arg(rada.kratkych);
        for (const QString &radek : normy)
            text += QLatin1Char('\n') + radek;
        lblVyvoj->setText(text);
        // A norm's line wider than the page is drawn a little smaller (down
        // to 7 points) rather than cut.
        QFont pismo = font();
        // Starts from the dialog's font every time, so a smaller size left by an earlier rebuild
        // does not stay.
        lblVyvoj->setFont(pismo);
        const auto nejsirsi = [&] {
            int w = 0;
            for (const QString &radek : text.split(QLatin1Char('\n')))
                w = std::max(w, lblVyvoj->fontMetrics().horizontalAdvance(radek));
            return w;
        };
        // Shrinks the font by half a point while the widest line overflows the label, and stops at
        // 7 points even if a line is still too wide.
        while (nejsirsi() > lblVyvoj->contentsRect().width() && pismo.pointSizeF() > 7) {
            pismo.setPointSizeF(std::max(7.0, pismo.pointSizeF() - 0.5));
            lblVyvoj->setFont(pismo);
        }
    }
    // Marks the chart as current until the records change.
    m_vyvojPlatny = true;
}

void frmUzivatel::cmdExportovat_Click()
{
    // An empty history exports nothing, and no message is shown.
    if (m_soubor.zaznamy.isEmpty())
        return;
    // The suggested name is the history file's name without its last suffix, with "testy" when
    // that is empty; for example, "jan.tst" gives "jan.csv".
    QString jmeno = QFileInfo(m_zdroj.soubor).completeBaseName();
    if (jmeno.isEmpty())
        jmeno = QStringLiteral("testy");
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A missing documents folder falls back to the home folder.
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        slozka = QDir::homePath();
    QString cil
        = m_platform.ShowSave(jmeno + QStringLiteral(".csv"), QStringLiteral("Soubor CSV (*.csv)|*.csv|"), slozka);
    if (cil.isEmpty())
        return;
    // A name typed without a suffix gets ".csv"; a name with any suffix keeps it.
    if (QFileInfo(cil).suffix().isEmpty())
        cil += QStringLiteral(".csv");
    const QFileInfo info(cil);
    if (info.exists()) {
        // An existing directory or other non-file is refused before any question is asked.
        if (!info.isFile()) {
            m_platform.MsgBox(QStringLiteral("Do „%1“ nelze uložit: není to soubor.").arg(nazevSouboru(cil)),
                              MsgIcon::Error, kTitulek);
            return;
        }
        // Overwriting an existing file is confirmed here.
        if (m_platform.MsgBox(QStringLiteral("Soubor již existuje. Chcete jej přepsat?"), MsgIcon::None, kTitulek,
                              MsgButtons::YesNo)
            != MsgAnswer::Yes)
            return;
    }
    // The file chosen in the save dialog: a link to it is the learner's choice.
    if (!zapsatAtomicky(cil, csvTestu(m_soubor.zaznamy), nullptr, Links::Follow)) {
        m_platform.MsgBox(QStringLiteral("Soubor se nepodařilo uložit:\n%1").arg(nazevSouboru(cil)), MsgIcon::Error,
                          kTitulek);
        return;
    }
    // Success is reported with the full path.
    m_platform.MsgBox(QStringLiteral("Seznam testů byl uložen do souboru:\n%1").arg(nazevSouboru(cil)),
                      MsgIcon::Information, QStringLiteral("Hláška"));
}

bool frmUzivatel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *k = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers ostatni = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        // Shift counts whether it is the key being pressed or a modifier held with another key. If
        // Ctrl, Alt or Meta is also held, the mode does not switch on.
        const bool shift = (k->modifiers() & Qt::ShiftModifier) || k->key() == Qt::Key_Shift;
        if (shift && !(k->modifiers() & ostatni) && !m_rezimVse)
            prepnoutRezim(true);
        break;
    }
    // Any key release ends the all mode, even the release of another key while Shift is still
    // down; the next press with Shift held turns it on again.
    case QEvent::KeyRelease:
        if (m_rezimVse)
            prepnoutRezim(false);
        break;
    case QEvent::Wheel:
        if ((watched == picProtokol || watched == vscVertikalni) && vscVertikalni->isVisible()) {
            // One notch of a standard wheel is 120, so the protocol moves by whole notches, with
            // the sign giving the direction; a delta below 120 gives 0. The event is consumed so
            // that it scrolls nothing else.
            picProtokol->otocitKoleckem(static_cast<QWheelEvent *>(event)->angleDelta().y() / 120);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmUzivatel::changeEvent(QEvent *event)
{
    // Leaving the window leaves the Shift key behind.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        prepnoutRezim(false);
    QDialog::changeEvent(event);
}

void frmUzivatel::nastavitMojeKlavesy(std::function<void()> mojeKlavesy)
{
    m_mojeKlavesy = std::move(mojeKlavesy);
    // The keys button shows only when there is a callback and the history is an identity's own,
    // never for an opened file.
    cmdMojeKlavesy->setVisible(m_mojeKlavesy && !m_zdroj.otevreny && !m_zdroj.identita.isEmpty());
}

void frmUzivatel::nastavitCasyTestu(std::function<CasyTestu()> casyTestu)
{
    // Read by obnovitVyvoj, and only for an identity's history.
    m_casyTestu = std::move(casyTestu);
}

void frmUzivatel::ukazat(QWidget *parent, const SouborProhlizece &soubor, Platform &platform,
                         std::function<void()> mojeKlavesy, std::function<CasyTestu()> casyTestu)
{
    // The dialog lives only for this modal run.
    frmUzivatel dlg(soubor, platform, parent);
    dlg.nastavitMojeKlavesy(std::move(mojeKlavesy));
    dlg.nastavitCasyTestu(std::move(casyTestu));
    vycentrovat(&dlg, platform);
    dlg.show();
    // Form_Load runs once the dialog is on screen, so its warnings come up over it; exec() then
    // blocks until done() ends the dialog.
    dlg.Form_Load();
    dlg.exec();
}
