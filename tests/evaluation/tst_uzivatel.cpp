// The history browser on an identity's history and on opened test files: the
// file it chooses, the list (all records, the third column the net
// keystrokes per minute), one test in full, deleting one test byte-exact and
// only when it is still the chosen one, "Vymazat vše" asking and not sticking,
// missing and unreadable files, the progress tab and the CSV export, and the
// menu entry that opens it.

#include "program.h"
#include "ovladace.h"

#include "evaluation/frmuzivatel.h"
#include "evaluation/grafy.h"
#include "evaluation/protokolview.h"
#include "evaluation/soubortestu.h"
#include "evaluation/tisk.h"
#include "evaluation/vyvoj.h"
#include "identities/identity.h"
#include "platform/codec.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Builds one history record in four CRLF-ended lines: a header "name_date_10:00:00_", the data
// fields, the typed text closed by '#', and the marked text closed by '#'. For example, ("001
// Jaro", "1.12.2026", "120_1_1 : 00_110_110_0,8333_", "Jaro je tu", "Jaro j_ tu") gives "001
// Jaro_1.12.2026_10:00:00_\r\n120_1_1 : 00_110_110_0,8333_\r\nJaro je tu#\r\nJaro j_ tu#\r\n".
QString zaznam(const QString &nazev, const QString &datum, const QString &udaje, const QString &napsany,
               const QString &oznaceny)
{
    return nazev + QLatin1Char('_') + datum + QStringLiteral("_10:00:00_\r\n") + udaje + QStringLiteral("\r\n")
        + napsany + QStringLiteral("#\r\n") + oznaceny + QStringLiteral("#\r\n");
}

// Three records in date order. The second has net keystrokes 110 but 55 per minute, so a column
// showing 55 must be the per-minute field. The third has no errors, so its marked text equals its
// typed text.
QString tri()
{
    return zaznam("001 Jaro", "1.12.2026", "120_1_1 : 00_110_110_0,8333_", "Jaro je tu", "Jaro j_ tu")
        + zaznam("002 Ranní vlak", "2.12.2026", "130_2_1 : 00_110_55_1,5385_", "Ranní vlak", "R_nní v_ak")
        + zaznam("003 Včely", "3.12.2026", "140_0_1 : 00_140_140_0_", "Včely bzučí", "Včely bzučí");
}

// Numbers records from 1 to pocet. The day k % 28 + 1 always falls between 1 and 28, so every date
// stays valid. Putting k in the per-minute field makes each row distinct.
QString mnoho(int pocet)
{
    QString text;
    // Worked example for k = 150: the day is 150 % 28 + 1 = 11, giving "Test 150", "11.1.2026",
    // "100_1_1 : 00_90_150_1_", "text 150" and "t_xt 150".
    for (int k = 1; k <= pocet; ++k)
        text += zaznam(QStringLiteral("Test %1").arg(k), QStringLiteral("%1.1.2026").arg(k % 28 + 1),
                       QStringLiteral("100_1_1 : 00_90_%1_1_").arg(k), QStringLiteral("text %1").arg(k),
                       QStringLiteral("t_xt %1").arg(k));
    return text;
}

// Fixture holding the test context, the browser dialog, and the modifier keys the dialog is told
// are held. The context is declared first, so it is destroyed after the dialog.
struct Prohlizec {
    TestContext t;
    std::unique_ptr<frmUzivatel> dlg;
    // The dialog's drzeneKlavesy hook returns this value. A test sets it to decide what a click
    // sees as held, whatever the real keyboard state is.
    Qt::KeyboardModifiers klavesy = Qt::NoModifier;

    ScriptedPlatform &p() { return t.platform(); }
    // Path of Karel's history file; every byte-exact comparison in the tests reads this file.
    QString ide() const { return SouborIdentity(QStringLiteral("Karel")); }
    // What the browser reads, as the menu opens it.
    SouborProhlizece zdroj()
    {
        // Built fresh on each call from the current identity, the opened test file and the
        // identity list. Changes to aktualniIdentita() or stavTestu() made before otevrit()
        // therefore decide which file the dialog reads.
        return souborProhlizece(aktualniIdentita().jmeno(), stavTestu().otevrenySoubor, identity());
    }

    // Karel's history holds `obsah`; he is the current identity.
    void identita(const QString &obsah)
    {
        // QVERIFY inside this void helper only leaves the helper on failure; the calling test goes
        // on, but its failure is still recorded.
        QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
        PrepniIdentitu(QStringLiteral("Karel"));
        // The text is encoded with encodeCp1250 before writing; an empty obsah leaves an existing,
        // empty history file.
        QVERIFY(writeBytes(ide(), encodeCp1250(obsah)));
    }

    // Opens a new dialog on the current source. Assigning to dlg destroys any earlier dialog, so
    // calling this again rereads the file.
    void otevrit()
    {
        dlg = std::make_unique<frmUzivatel>(zdroj(), p());
        // The hook is installed before Form_Load, so loading already sees the fixture's keys.
        dlg->drzeneKlavesy = [this] { return klavesy; };
        dlg->Form_Load();
    }

    // Returns the three column texts of row i, or an empty list when there is no such row. Callers
    // can then use value(0) on a missing row and get an empty string rather than a crash.
    QStringList radek(int i) const
    {
        QTreeWidgetItem *item = ovladac<QTreeWidget>(dlg.get(), "ListView1")->topLevelItem(i);
        return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
    }
    // Makes row i the current item; for a row past the end, topLevelItem gives null and nothing is
    // current.
    void vybrat(int i)
    {
        ovladac<QTreeWidget>(dlg.get(), "ListView1")
            ->setCurrentItem(ovladac<QTreeWidget>(dlg.get(), "ListView1")->topLevelItem(i));
    }
};

} // namespace

class TstUzivatel : public QObject {
    Q_OBJECT

private slots:
    void ktereSoubor_data();
    void ktereSoubor();
    void seznam();
    void vsechnyZaznamy();
    void prazdnaHistorie();
    void chybiNeboNecitelny_data();
    void chybiNeboNecitelny();
    void vybratAZpet();
    void smazatDruhyZeTri();
    void smazatOdpovedNe();
    void smazatJedenZeStoPadesati();
    void zmenenySouborNemaze();
    void shiftPrepinaRezim_data();
    void shiftPrepinaRezim();
    void vymazatVseSePta();
    void vymazatVseNezustava();
    void esc();
    void vyvoj();
    void kratkyBehOznacen();
    void verdiktNaProtokolu();
    void tiskProtokolu_data();
    void tiskProtokolu();
    void exportCsv();
    void nesmazanoRikaProc();
    void zMenu();
};

// For the main identity, in any letter case, the browser reads the opened file. An ordinary
// identity reads its own history unless a file is opened.
void TstUzivatel::ktereSoubor_data()
{
    QTest::addColumn<QString>("identita");
    QTest::addColumn<bool>("otevreny");
    QTest::addColumn<bool>("ocekavanOtevreny");

    QTest::newRow("main identity, a file opened") << "Hlavni" << true << true;
    QTest::newRow("main identity in lower case, a file opened") << "hlavni" << true << true;
    QTest::newRow("main identity in lower case, nothing opened") << "hlavni" << false << true;
    QTest::newRow("an identity, nothing opened") << "Karel" << false << false;
    QTest::newRow("an identity, a file opened") << "Karel" << true << true;
}

// The opened file holds 2 records and the history holds 3, so the final row count shows which one
// was read.
void TstUzivatel::ktereSoubor()
{
    QFETCH(QString, identita);
    QFETCH(bool, otevreny);
    QFETCH(bool, ocekavanOtevreny);
    Prohlizec b;
    b.identita(tri());
    const QString tst = b.t.programFolder() + QStringLiteral("/pokus.tst");
    QVERIFY(writeBytes(tst, encodeCp1250(mnoho(2))));
    // The identity is switched first and then renamed to the row's spelling, so the lower-case
    // rows test how the main identity is matched.
    PrepniIdentitu(identita);
    // Whatever spelling the current identity has, "Hlavni" is the main one.
    aktualniIdentita().nastavit(identita);
    if (otevreny)
        stavTestu().otevrenySoubor = tst;
    // The lower-case main identity with nothing opened has no file at all, so the test stops
    // before opening the dialog.
    if (!otevreny && ocekavanOtevreny) {
        // The main identity has no history: the browser has no file to read.
        QCOMPARE(b.zdroj().soubor, QString());
        return;
    }
    QCOMPARE(b.zdroj().soubor, ocekavanOtevreny ? tst : b.ide());
    QCOMPARE(b.zdroj().otevreny, ocekavanOtevreny);
    b.otevrit();
    // 2 rows come from pokus.tst and 3 from Karel's history.
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), ocekavanOtevreny ? 2 : 3);
}

void TstUzivatel::seznam()
{
    Prohlizec b;
    b.identita(tri());
    b.otevrit();
    QCOMPARE(b.dlg->windowTitle(), QString::fromUtf8("Uživatel ..."));
    QCOMPARE(ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->tabText(0), QString::fromUtf8("Zobrazení uživatele"));
    const QTreeWidgetItem *hlavicka = ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->headerItem();
    QCOMPARE(hlavicka->text(0), QString::fromUtf8("Název testu"));
    QCOMPARE(hlavicka->text(1), QString::fromUtf8("Doba zahájení"));
    QCOMPARE(hlavicka->text(2), QString::fromUtf8("Čisté úhozy"));
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 3);
    // The third column is the net keystrokes per minute (data field 5).
    QCOMPARE(b.radek(1), (QStringList{QString::fromUtf8("002 Ranní vlak"), "2.12.2026", "55"}));
    // With records present, selecting, deleting and exporting are all enabled, and "Zpět" stays
    // hidden on the list page.
    QVERIFY(ovladac<QPushButton>(b.dlg.get(), "cmdVybrat")->isEnabled());
    QVERIFY(ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->isEnabled());
    QVERIFY(ovladac<QPushButton>(b.dlg.get(), "cmdExportovat")->isEnabled());
    QCOMPARE(ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->text(), QString::fromUtf8("V&ymazat"));
    QVERIFY(ovladac<QPushButton>(b.dlg.get(), "cmdZpet")->isHidden());
    QVERIFY(b.p().messages.isEmpty());
}

void TstUzivatel::vsechnyZaznamy()
{
    // Not only the first 100.
    Prohlizec b;
    // 150 records, more than a first hundred, must all be listed, and the last row is the last
    // record in the file.
    b.identita(mnoho(150));
    b.otevrit();
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 150);
    QCOMPARE(b.radek(149).value(0), QStringLiteral("Test 150"));
}

void TstUzivatel::prazdnaHistorie()
{
    Prohlizec b;
    // An existing but empty history gives an empty list and disabled buttons without any message.
    b.identita(QString());
    b.otevrit();
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 0);
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVybrat")->isEnabled());
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->isEnabled());
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdExportovat")->isEnabled());
    QVERIFY(b.p().messages.isEmpty()); // a new identity's history is empty, no fault
}

void TstUzivatel::chybiNeboNecitelny_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("polozek");

    // Each case expects exactly one warning and no rows; the rows differ in what the history path
    // holds or which file is chosen.
    QTest::newRow("identity file missing") << "chybi" << QString::fromUtf8("chybí nebo je poškozený") << 0;
    QTest::newRow("identity file is a folder") << "slozka" << QString::fromUtf8("chybí nebo je poškozený") << 0;
    QTest::newRow("no readable record") << "smeti" << QString::fromUtf8("není žádný čitelný test") << 0;
    QTest::newRow("opened test file empty") << "prazdny" << QString::fromUtf8("není žádný čitelný test") << 0;
    QTest::newRow("main identity, nothing opened") << "hlavni" << QString::fromUtf8("chybí nebo je poškozený") << 0;
}

void TstUzivatel::chybiNeboNecitelny()
{
    QFETCH(QString, pripad);
    QFETCH(QString, zprava);
    QFETCH(int, polozek);
    Prohlizec b;
    // Each case starts from an empty history and then replaces it: removed, turned into a folder
    // at the same path, filled with a line that is no record, an empty opened test file, or the
    // main identity, which has no file.
    b.identita(QString());
    if (pripad == "chybi") {
        QVERIFY(QFile::remove(b.ide()));
    } else if (pripad == "slozka") {
        QVERIFY(QFile::remove(b.ide()));
        QVERIFY(QDir().mkpath(b.ide()));
    } else if (pripad == "smeti") {
        QVERIFY(writeBytes(b.ide(), "to neni historie\r\n"));
    } else if (pripad == "prazdny") {
        stavTestu().otevrenySoubor = b.t.programFolder() + QStringLiteral("/prazdny.tst");
        QVERIFY(writeBytes(stavTestu().otevrenySoubor, QByteArray()));
    } else if (pripad == "hlavni") {
        PrepniIdentitu(kHlavni);
    }
    b.otevrit();
    // Exactly one message, a warning titled "Přerušení" whose text names the case.
    QCOMPARE(b.p().messages.size(), 1);
    QVERIFY2(b.p().messages[0].text.contains(zprava), qPrintable(b.p().messages[0].text));
    QCOMPARE(b.p().messages[0].icon, MsgIcon::Warning);
    QCOMPARE(b.p().messages[0].title, QString::fromUtf8("Přerušení"));
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), polozek);
    // With nothing listed there is nothing to delete.
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->isEnabled());
    // The browser makes no file.
    if (pripad == "chybi")
        QVERIFY(!QFileInfo::exists(b.ide()));
}

void TstUzivatel::vybratAZpet()
{
    QString dlouhy;
    // 300 copies of "slovo " make 1800 characters, long enough for the protocol to need its scroll
    // bar.
    for (int i = 0; i < 300; ++i)
        dlouhy += QStringLiteral("slovo ");
    Prohlizec b;
    // The fourth record matches the long text: 1800 gross over 6 : 00 gives 300 per minute.
    b.identita(tri() + zaznam("004 Dlouhý", "4.12.2026", "1800_0_6 : 00_1800_300_0_", dlouhy, dlouhy));
    b.otevrit();
    b.vybrat(1);
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdVybrat"), Qt::LeftButton);
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblNazev")->text(), QString::fromUtf8("002 Ranní vlak"));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblDatum")->text(), QStringLiteral("2.12.2026"));
    // The duration label adds " min" to the stored "1 : 00".
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblDoba")->text(), QStringLiteral("1 : 00 min"));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblHrubeUhozy")->text(), QStringLiteral("130"));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblPocetChyb")->text(), QStringLiteral("2"));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblCisteUhozy")->text(), QStringLiteral("110"));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblCisteUhozyMin")->text(), QStringLiteral("55"));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblProcentoChyb")->text(), QStringLiteral("1,5385"));
    // The protocol view keeps the typed text and the marked text apart, both exactly as stored.
    QCOMPARE(ovladac<ProtokolView>(b.dlg.get(), "lblProtokol")->cerveny(), QString::fromUtf8("Ranní vlak"));
    QCOMPARE(ovladac<ProtokolView>(b.dlg.get(), "lblProtokol")->sedy(), QString::fromUtf8("R_nní v_ak"));
    // On the protocol page the list is hidden and "Zpět" is shown; a protocol this short needs no
    // scroll bar.
    QVERIFY(ovladac<QWidget>(b.dlg.get(), "picSeznam")->isHidden());
    QVERIFY(!ovladac<StranaProtokolu>(b.dlg.get(), "picProtokol")->isHidden());
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdZpet")->isHidden());
    QVERIFY(ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")->isHidden()); // a short protocol

    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdZpet"), Qt::LeftButton);
    QVERIFY(!ovladac<QWidget>(b.dlg.get(), "picSeznam")->isHidden());
    QVERIFY(ovladac<StranaProtokolu>(b.dlg.get(), "picProtokol")->isHidden());
    QVERIFY(ovladac<QPushButton>(b.dlg.get(), "cmdZpet")->isHidden());

    // A long protocol scrolls; after "Zpět" and another "Vybrat" it starts at the top.
    b.vybrat(3);
    b.dlg->cmdVybrat_Click();
    QVERIFY(!ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")->isHidden());
    QVERIFY(ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")->maximum() > 0);
    // Scrolling to the end moves the content up by the scroll value, so picPosun sits at minus the
    // maximum.
    ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")
        ->setValue(ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")->maximum());
    QCOMPARE(ovladac<QWidget>(b.dlg.get(), "picPosun")->y(),
             -ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")->maximum());
    // Going back and selecting again must reset both the scroll bar and the content position to 0.
    b.dlg->cmdZpet_Click();
    b.dlg->cmdVybrat_Click();
    QCOMPARE(ovladac<QScrollBar>(b.dlg.get(), "vscVertikalni")->value(), 0);
    QCOMPARE(ovladac<QWidget>(b.dlg.get(), "picPosun")->y(), 0);
}

void TstUzivatel::smazatDruhyZeTri()
{
    Prohlizec b;
    b.identita(tri());
    // The bytes are taken before the dialog opens, so later comparisons are against the file as
    // written.
    const QByteArray pred = readBytes(b.ide());
    b.otevrit();
    b.vybrat(1);
    // The queued Yes answers the confirmation that the click raises; without it the question would
    // have no scripted answer.
    b.p().answers.enqueue(MsgAnswer::Yes);
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdVymazat"), Qt::LeftButton);
    QCOMPARE(b.p().messages.size(), 1);
    // Deleting one test asks once, with Yes/No buttons and no icon.
    QCOMPARE(b.p().messages[0].text, QStringLiteral("Opravdu chcete smazat tento test?"));
    QCOMPARE(b.p().messages[0].icon, MsgIcon::None);
    QCOMPARE(b.p().messages[0].title, QString::fromUtf8("Přerušení"));
    QCOMPARE(b.p().messages[0].buttons, MsgButtons::YesNo);

    // The file holds the first and third records, byte for byte.
    const TSouborTestu s = rozebratSouborTestu(pred);
    QCOMPARE(readBytes(b.ide()), pred.left(s.zaznamy[1].od) + pred.mid(s.zaznamy[1].po));
    // After the deletion no row is current, which disables "Vybrat" and "Vymazat" until the user
    // clicks a row.
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 2);
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVybrat")->isEnabled());
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->isEnabled());
    // A click enables them again; the second entry is the former third test.
    QTest::mouseClick(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->viewport(), Qt::LeftButton, {},
                      ovladac<QTreeWidget>(b.dlg.get(), "ListView1")
                          ->visualItemRect(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItem(1))
                          .center());
    QVERIFY(ovladac<QPushButton>(b.dlg.get(), "cmdVybrat")->isEnabled());
    QCOMPARE(b.radek(1).value(0), QString::fromUtf8("003 Včely"));
    b.dlg->cmdVybrat_Click();
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblNazev")->text(), QString::fromUtf8("003 Včely"));
    QCOMPARE(ovladac<ProtokolView>(b.dlg.get(), "lblProtokol")->cerveny(), QString::fromUtf8("Včely bzučí"));
}

void TstUzivatel::smazatOdpovedNe()
{
    Prohlizec b;
    b.identita(tri());
    // With No, the file must stay byte for byte as it was and the list must keep all three rows.
    const QByteArray pred = readBytes(b.ide());
    b.otevrit();
    b.p().answers.enqueue(MsgAnswer::No);
    b.dlg->cmdVymazat_Click();
    QCOMPARE(readBytes(b.ide()), pred);
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 3);
}

void TstUzivatel::smazatJedenZeStoPadesati()
{
    // Deleting one of 150 leaves 149, the rest byte-exact.
    Prohlizec b;
    b.identita(mnoho(150));
    const QByteArray pred = readBytes(b.ide());
    b.otevrit();
    // Row 119 is "Test 120"; after the deletion row 119 is "Test 121".
    b.vybrat(119);
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdVymazat_Click();
    const TSouborTestu s = rozebratSouborTestu(pred);
    QCOMPARE(readBytes(b.ide()), pred.left(s.zaznamy[119].od) + pred.mid(s.zaznamy[119].po));
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 149);
    QCOMPARE(b.radek(119).value(0), QStringLiteral("Test 121"));
    // The dialog's parsed copy of the file shrinks too, so a later deletion uses the new byte
    // ranges.
    QCOMPARE(b.dlg->soubor().zaznamy.size(), 149);
}

void TstUzivatel::zmenenySouborNemaze()
{
    // Another program removed the first test after the list was read: the
    // second entry is now record 1 in the file. Nothing is deleted; the list
    // is read again and the learner told.
    Prohlizec b;
    b.identita(tri());
    b.otevrit();
    // zmeneny is the file from the end of record 0 onwards, that is the second and third records
    // only.
    const TSouborTestu s = rozebratSouborTestu(readBytes(b.ide()));
    const QByteArray zmeneny = readBytes(b.ide()).mid(s.zaznamy[0].po);
    QVERIFY(writeBytes(b.ide(), zmeneny));
    // Row 1 in the stale list is "002 Ranní vlak", but in the rewritten file that test is record 0
    // and record 1 is "003 Včely". Deleting by index would remove the wrong test.
    b.vybrat(1);
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdVymazat_Click();
    QCOMPARE(readBytes(b.ide()), zmeneny);
    // Two messages: the confirmation and then a warning that the file changed. The list is reread
    // to two rows with "002 Ranní vlak" first.
    QCOMPARE(b.p().messages.size(), 2);
    QVERIFY(b.p().messages[1].text.contains(QString::fromUtf8("změnil")));
    QCOMPARE(b.p().messages[1].icon, MsgIcon::Warning);
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 2);
    QCOMPARE(b.radek(0).value(0), QString::fromUtf8("002 Ranní vlak"));
}

void TstUzivatel::shiftPrepinaRezim_data()
{
    QTest::addColumn<QString>("kde");
    // Shift must switch the mode whichever of these widgets, or the window itself, has the key
    // event.
    QTest::newRow("list") << "ListView1";
    QTest::newRow("select button") << "cmdVybrat";
    QTest::newRow("delete button") << "cmdVymazat";
    QTest::newRow("tab strip") << "TabStrip1";
    QTest::newRow("window") << "frmUzivatel";
}

void TstUzivatel::shiftPrepinaRezim()
{
    QFETCH(QString, kde);
    Prohlizec b;
    b.identita(tri());
    b.otevrit();
    // The window is taken directly; the other widgets are found by object name.
    QWidget *w = kde == "frmUzivatel" ? b.dlg.get() : b.dlg->findChild<QWidget *>(kde);
    QVERIFY(w);
    QTest::keyPress(w, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(b.dlg->rezimVse());
    QCOMPARE(ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->text(), QString::fromUtf8("Vymazat vše"));
    QTest::keyRelease(w, Qt::Key_Shift, Qt::NoModifier);
    QVERIFY(!b.dlg->rezimVse());
    QCOMPARE(ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->text(), QStringLiteral("Vymazat"));
    // A key pressed with Shift and Ctrl held is not the all mode.
    QKeyEvent stisk(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, QStringLiteral("A"));
    QApplication::sendEvent(w, &stisk);
    QVERIFY(!b.dlg->rezimVse());
}

void TstUzivatel::vymazatVseSePta()
{
    Prohlizec b;
    b.identita(tri());
    const QByteArray pred = readBytes(b.ide());
    b.otevrit();
    // The hook reports Shift held at the click, matching the key press that switched the mode on.
    b.klavesy = Qt::ShiftModifier;
    QTest::keyPress(ovladac<QTreeWidget>(b.dlg.get(), "ListView1"), Qt::Key_Shift, Qt::ShiftModifier);
    b.p().answers.enqueue(MsgAnswer::No);
    // The No answer must leave the file and the list untouched even in the all mode.
    b.dlg->cmdVymazat_Click();
    QCOMPARE(b.p().messages.size(), 1);
    QCOMPARE(b.p().messages[0].text, QString::fromUtf8("Opravdu chcete smazat všechny testy?"));
    QCOMPARE(b.p().messages[0].buttons, MsgButtons::YesNo);
    QCOMPARE(b.p().messages[0].title, QString::fromUtf8("Přerušení"));
    QCOMPARE(readBytes(b.ide()), pred);
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 3);

    // The mode is still on after the refused question, because Shift is still reported as held.
    QVERIFY(b.dlg->rezimVse());
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdVymazat_Click();
    // Deleting all tests keeps the history as an existing, empty file rather than removing it.
    QVERIFY(QFileInfo(b.ide()).isFile());
    QCOMPARE(readBytes(b.ide()), QByteArray());
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 0);
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVybrat")->isEnabled());
    QVERIFY(!ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->isEnabled());
}

void TstUzivatel::vymazatVseNezustava()
{
    // Shift went down in the window but came up elsewhere: the click finds it
    // released and acts in single mode, asking about one test.
    Prohlizec b;
    b.identita(tri());
    const QByteArray pred = readBytes(b.ide());
    b.otevrit();
    QTest::keyPress(ovladac<QTreeWidget>(b.dlg.get(), "ListView1"), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(b.dlg->rezimVse());
    // The hook now reports no modifier, so the click sees Shift released and drops to single mode
    // before asking.
    b.klavesy = Qt::NoModifier;
    b.p().answers.enqueue(MsgAnswer::No);
    b.dlg->cmdVymazat_Click();
    QCOMPARE(b.p().messageTexts(), QStringList{"Opravdu chcete smazat tento test?"});
    QVERIFY(!b.dlg->rezimVse());
    QCOMPARE(ovladac<QPushButton>(b.dlg.get(), "cmdVymazat")->text(), QStringLiteral("Vymazat"));
    QCOMPARE(readBytes(b.ide()), pred);

    // Leaving the window also ends the all mode.
    QTest::keyPress(ovladac<QTreeWidget>(b.dlg.get(), "ListView1"), Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(b.dlg->rezimVse());
    // An activation change sent to the window also ends the all mode.
    QEvent deaktivace(QEvent::ActivationChange);
    QApplication::sendEvent(b.dlg.get(), &deaktivace);
    QVERIFY(!b.dlg->rezimVse());
}

void TstUzivatel::esc()
{
    Prohlizec b;
    b.identita(tri());
    b.otevrit();
    // The dialog is shown and exposed so that key clicks reach its widgets.
    b.dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.dlg.get()));
    // On the list Esc does nothing.
    QTest::keyClick(ovladac<QTreeWidget>(b.dlg.get(), "ListView1"), Qt::Key_Escape);
    QVERIFY(b.dlg->isVisible());
    // On a protocol it goes back.
    b.dlg->cmdVybrat_Click();
    QTest::keyClick(ovladac<QPushButton>(b.dlg.get(), "cmdZpet"), Qt::Key_Escape);
    QVERIFY(b.dlg->isVisible());
    QVERIFY(!ovladac<QWidget>(b.dlg.get(), "picSeznam")->isHidden());
    // The close box closes.
    b.dlg->close();
    QVERIFY(!b.dlg->isVisible());
}

void TstUzivatel::vyvoj()
{
    Prohlizec b;
    b.identita(QString());
    // The history takes its bytes from the vyvoj.ide fixture; the expected series below follow
    // that file.
    QVERIFY(writeBytes(b.ide(), readBytes(QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/vyvoj.ide"))));
    b.otevrit();
    QCOMPARE(ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->tabText(1), QString::fromUtf8("Vývoj"));
    // The chart widget does not exist until the "Vývoj" tab is first selected.
    QVERIFY(!b.dlg->findChild<QWidget *>("grafVyvoje")); // made when first shown
    ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->setCurrentIndex(1);
    QVERIFY(ovladac<QWidget>(b.dlg.get(), "grafVyvoje"));
    QVERIFY(!ovladac<QWidget>(b.dlg.get(), "picVyvoj")->isHidden());
    QVERIFY(ovladac<QWidget>(b.dlg.get(), "picSeznam")->isHidden());
    const TObsahGrafu g = obsahGrafu(ovladac<QWidget>(b.dlg.get(), "grafVyvoje"));
    QCOMPARE(g.nazvyRad,
             (QStringList{QString::fromUtf8("Nejlepší dosud"), QString::fromUtf8("Čisté úhozy za minutu"),
                          "Procento chyb"}));
    // The test without a readable date stands last, where the file has it.
    QCOMPARE(g.rady.value(1), (QList<qreal>{150, 220, 145, 160, 310, 0}));
    QCOMPARE(g.rady.value(0), (QList<qreal>{310, 310})); // the best so far, across the chart
    QCOMPARE(g.rady.value(2), (QList<qreal>{2.5, 1.2, 0.3333, 1.1111, 0, 10}));
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblVyvoj")->text(), QString::fromUtf8("Testů v grafu: 6"));

    // Back to the list; a deletion redraws the progress next time.
    ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->setCurrentIndex(0);
    QVERIFY(!ovladac<QWidget>(b.dlg.get(), "picSeznam")->isHidden());
    QVERIFY(ovladac<QWidget>(b.dlg.get(), "picVyvoj")->isHidden());
    // After this row is deleted, the redrawn speed series has five values and the best-so-far line
    // falls to 220, the highest left.
    b.vybrat(3); // the test with the highest speed
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdVymazat_Click();
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 5);
    ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->setCurrentIndex(1);
    QCOMPARE(obsahGrafu(ovladac<QWidget>(b.dlg.get(), "grafVyvoje")).rady.value(1),
             (QList<qreal>{150, 220, 145, 0, 160}));
    QCOMPARE(obsahGrafu(ovladac<QWidget>(b.dlg.get(), "grafVyvoje")).rady.value(0), (QList<qreal>{220, 220}));
}

void TstUzivatel::verdiktNaProtokolu()
{
    // A recorded test as long as a norm's copy shows the norms' verdicts
    // beside its figures on the protocol page; a one-minute test shows none.
    Prohlizec b;
    b.identita(QString());
    // ASCII-only bytes, so no encoding is needed. Both records are "001 Jaro": one lasts 10 : 00
    // and one 1 : 00.
    QVERIFY(writeBytes(b.ide(),
                       "001 Jaro_3.2.2026_10:15:00_\r\n2550_3_10 : 00_2490_249_0,1176_\r\nJaro#\r\nJaro#\r\n"
                       "001 Jaro_3.2.2026_10:25:00_\r\n250_3_1 : 00_190_190_1,2_\r\nJaro#\r\nJaro#\r\n"));
    b.otevrit();
    QLabel *verdikty = ovladac<QLabel>(b.dlg.get(), "lblVerdikty");
    b.vybrat(0);
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdVybrat"), Qt::LeftButton);
    QVERIFY(!verdikty->isHidden());
    // The verdict figures match (gross − 10 × errors) ÷ minutes, (2550 − 30) ÷ 10 = 252, and
    // errors ÷ gross, 3 ÷ 2550 ≈ 0,12 %. The label keeps the stored 249.
    QCOMPARE(verdikty->text(),
             QString::fromUtf8("Základní zkouška: 1 – výborný (252 čistých úhozů/min, 0,12 % chyb)\n"
                               "Zkouška se zvýšenou rychlostí: nesplněno (252 čistých úhozů/min, 0,12 % chyb)"));
    // The stored figures stay as recorded.
    QCOMPARE(ovladac<QLabel>(b.dlg.get(), "lblCisteUhozyMin")->text(), QStringLiteral("249"));
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdZpet"), Qt::LeftButton);
    b.vybrat(1);
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdVybrat"), Qt::LeftButton);
    // The one-minute record hides the verdict label.
    QVERIFY(verdikty->isHidden());
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdZpet"), Qt::LeftButton);

    // The progress tab sums the norms up below the chart: of the ten-minute
    // tests how many passed, and the last one's verdict; the one-minute test
    // counts for none.
    QVERIFY(writeBytes(b.ide(),
                       "001 Jaro_3.2.2026_10:15:00_\r\n2550_3_10 : 00_2490_249_0,1176_\r\nJaro#\r\nJaro#\r\n"
                       "001 Jaro_3.2.2026_10:25:00_\r\n250_3_1 : 00_190_190_1,2_\r\nJaro#\r\nJaro#\r\n"
                       "001 Jaro_4.2.2026_10:25:00_\r\n2000_12_10 : 00_1760_176_0,6_\r\nJaro#\r\nJaro#\r\n"));
    // The old dialog is destroyed first so that the new one reads the three-record file.
    b.dlg.reset();
    b.otevrit();
    ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->setCurrentIndex(1);
    QLabel *vyvoj = ovladac<QLabel>(b.dlg.get(), "lblVyvoj");
    // Of the two ten-minute tests only the first passes. The last gives (2000 − 120) ÷ 10 = 188
    // and 12 ÷ 2000 = 0,6 %, graded 4.
    QCOMPARE(vyvoj->text(),
             QString::fromUtf8("Testů v grafu: 3\n"
                               "Základní zkouška: splněno 1 z 2 testů, naposledy 4 – neprospěl (188 čistých "
                               "úhozů/min, 0,6 % chyb)\n"
                               "Zkouška se zvýšenou rychlostí: splněno 0 z 2 testů, naposledy nesplněno (188 čistých "
                               "úhozů/min, 0,6 % chyb)"));
    // The chart gives the lines its room.
    const QWidget *graf = ovladac<QWidget>(b.dlg.get(), "grafVyvoje");
    // The chart ends above the label, and the label is at least as tall as its wrapped text needs.
    QVERIFY(graf->geometry().bottom() < vyvoj->y());
    QVERIFY(vyvoj->heightForWidth(vyvoj->width()) <= vyvoj->height());
    // Every line shows whole: none is wider than the page.
    for (const QString &radek : vyvoj->text().split(QLatin1Char('\n')))
        QVERIFY2(vyvoj->fontMetrics().horizontalAdvance(radek) <= vyvoj->contentsRect().width(), qPrintable(radek));
}

void TstUzivatel::tiskProtokolu_data()
{
    QTest::addColumn<bool>("otevreny");
    // For an opened file, %1 is filled in with the file's path.
    QTest::addColumn<QString>("kdo"); // the line that says whose test it is
    QTest::newRow("an identity's history") << false << "Identita: Karel";
    QTest::newRow("an opened test file") << true << "Soubor: %1";
}

void TstUzivatel::tiskProtokolu()
{
    // The print buttons come and go with the protocol page; the PDF holds the
    // record shown, as the page shows it, and whose it is.
    QFETCH(bool, otevreny);
    QFETCH(QString, kdo);
    // An unreachable print server socket means no printer is known, so printing gives the
    // no-printer message. The variable stays set for the rest of the process.
    qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/tastro-tisk/cups.sock"));
    Prohlizec b;
    b.identita(tri());
    const QString tst = b.t.programFolder() + QStringLiteral("/pokus.tst");
    if (otevreny) {
        // The opened file holds the same three records, so row 1 is the same test in both cases.
        QVERIFY(writeBytes(tst, encodeCp1250(tri())));
        stavTestu().otevrenySoubor = tst;
        kdo = kdo.arg(tst);
    }
    b.otevrit();
    const QStringList tlacitka = {QStringLiteral("cmdTisk"), QStringLiteral("cmdUlozitPdf")};
    // Both print buttons are hidden on the list page and show only with a protocol.
    for (const QString &t : tlacitka)
        QVERIFY(ovladac<QPushButton>(b.dlg.get(), t)->isHidden());
    QCOMPARE(ovladac<QPushButton>(b.dlg.get(), "cmdTisk")->text(), QStringLiteral("Tisk..."));
    QCOMPARE(ovladac<QPushButton>(b.dlg.get(), "cmdUlozitPdf")->text(), QString::fromUtf8("Uložit jako PDF..."));

    b.vybrat(1);
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdVybrat"), Qt::LeftButton);
    for (const QString &t : tlacitka) {
        QPushButton *tlacitko = ovladac<QPushButton>(b.dlg.get(), t);
        QVERIFY(!tlacitko->isHidden());
        // Each button must lie inside the window and overlap neither "Zpět" nor the protocol page.
        QVERIFY(b.dlg->rect().contains(tlacitko->geometry()));
        QVERIFY(!tlacitko->geometry().intersects(ovladac<QPushButton>(b.dlg.get(), "cmdZpet")->geometry()));
        QVERIFY(!tlacitko->geometry().intersects(ovladac<QWidget>(b.dlg.get(), "picProtokol")->geometry()));
    }

    // Printing without a printer says so.
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdTisk"), Qt::LeftButton);
    QCOMPARE(b.p().messageTexts(), QStringList{zpravaBezTiskarny()});

    const QString pdf = b.t.programFolder() + QStringLiteral("/protokol.pdf");
    // The queued path answers the save dialog. The offered name is built from the test's title and
    // date.
    b.p().saveAnswers.enqueue(pdf);
    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdUlozitPdf"), Qt::LeftButton);
    QCOMPARE(b.p().saveCalls.value(0).fileName, QString::fromUtf8("002 Ranní vlak 2.12.2026.pdf"));
    QStringList radky;
    for (const QString &r : textPdf(pdf).split(QLatin1Char('\n')))
        radky.append(r.simplified());
    for (const QString &radek : {kdo, QString::fromUtf8("Název testu: 002 Ranní vlak"),
                                 QStringLiteral("Datum testu: 2.12.2026"), QString::fromUtf8("Hrubé úhozy: 130"),
                                 QStringLiteral("Počet chyb: 2"), QStringLiteral("Doba testu: 1 : 00 min"),
                                 QString::fromUtf8("Čisté úhozy: 110"), QString::fromUtf8("Čisté úhozy za minutu: 55"),
                                 QStringLiteral("Procento chyb: 1,5385"), QString::fromUtf8("Ranní vlak")})
        QVERIFY2(radky.contains(radek), qPrintable(radek + QStringLiteral(" not in:\n") + radky.join('\n')));
    // Only one "whose" line appears: the identity line for a history, the file line for an opened
    // file.
    QVERIFY(!radky.join('\n').contains(otevreny ? QStringLiteral("Identita:") : QStringLiteral("Soubor:")));

    QTest::mouseClick(ovladac<QPushButton>(b.dlg.get(), "cmdZpet"), Qt::LeftButton);
    for (const QString &t : tlacitka)
        QVERIFY(ovladac<QPushButton>(b.dlg.get(), t)->isHidden());
}

void TstUzivatel::kratkyBehOznacen()
{
    // A run under 30 s or 20 gross keystrokes stays in the list, greyed and
    // in italics with a tooltip saying why the progress leaves it out.
    Prohlizec b;
    b.identita(QString());
    // The second record lasts 0 : 06 (under 30 s), and its stored 400 per minute is kept as is.
    // The third has 12 gross keystrokes (under 20) over a full minute.
    QVERIFY(writeBytes(b.ide(),
                       "001 Jaro_3.2.2026_10:15:00_\r\n250_3_1 : 00_220_220_1,2_\r\nJaro je tu#\r\nJaro j_ tu#\r\n"
                       "001 Jaro_3.2.2026_10:20:00_\r\n40_0_0 : 06_40_400_0_\r\nJaro#\r\nJaro#\r\n"
                       "001 Jaro_3.2.2026_10:25:00_\r\n12_0_1 : 00_12_12_0_\r\nJaro#\r\nJaro#\r\n"));
    b.otevrit();
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 3);
    const QList<bool> kratke{false, true, true};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem *polozka = ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItem(i);
        QCOMPARE(polozka->font(0).italic(), kratke[i]);
        QCOMPARE(polozka->toolTip(0).contains(QString::fromUtf8("Krátký běh")), kratke[i]);
        // Short runs keep their stored per-minute figure in the third column.
        QCOMPARE(polozka->text(2), (QStringList{"220", "400", "12"}).at(i));
    }

    // With only short runs left, the progress says that they are what is missing.
    b.vybrat(0);
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdVymazat_Click();
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 2);
    ovladac<QTabWidget>(b.dlg.get(), "TabStrip1")->setCurrentIndex(1);
    QVERIFY(!b.dlg->findChild<QWidget *>("grafVyvoje"));
    QVERIFY2(
        ovladac<QLabel>(b.dlg.get(), "lblVyvoj")->text().contains(QString::fromUtf8("krátké běhy se nepočítají: 2")),
        qPrintable(ovladac<QLabel>(b.dlg.get(), "lblVyvoj")->text()));
}

void TstUzivatel::exportCsv()
{
    Prohlizec b;
    const QByteArray fixture = readBytes(QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/vyvoj.ide"));
    b.identita(QString());
    QVERIFY(writeBytes(b.ide(), fixture));
    b.otevrit();
    const QString cil = b.t.programFolder() + QStringLiteral("/export");
    // The answer has no extension; the export is written to the same path with ".csv" added.
    b.p().saveAnswers.enqueue(cil);
    b.dlg->cmdExportovat_Click();
    QCOMPARE(b.p().saveCalls.size(), 1);
    QCOMPARE(b.p().saveCalls[0].fileName, QStringLiteral("Karel.csv"));
    QCOMPARE(b.p().saveCalls[0].filter, QStringLiteral("Soubor CSV (*.csv)|*.csv|"));
    const QByteArray csv = readBytes(cil + QStringLiteral(".csv"));
    // The exported bytes must equal csvTestu over the records parsed from the same fixture.
    QCOMPARE(csv, csvTestu(rozebratSouborTestu(fixture).zaznamy));
    QCOMPARE(b.p().messages.size(), 1);
    QCOMPARE(b.p().messages[0].title, QString::fromUtf8("Hláška"));

    // An existing file is replaced only on Yes.
    QVERIFY(writeBytes(cil + QStringLiteral(".csv"), "stary"));
    b.p().saveAnswers.enqueue(cil + QStringLiteral(".csv"));
    b.p().answers.enqueue(MsgAnswer::No);
    b.dlg->cmdExportovat_Click();
    QCOMPARE(readBytes(cil + QStringLiteral(".csv")), QByteArray("stary"));
    QCOMPARE(b.p().messages.last().text, QString::fromUtf8("Soubor již existuje. Chcete jej přepsat?"));
    b.p().saveAnswers.enqueue(cil + QStringLiteral(".csv"));
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdExportovat_Click();
    QCOMPARE(readBytes(cil + QStringLiteral(".csv")), csv);
    // Cancelled: nothing written, nothing said.
    const int zprav = b.p().messages.size();
    // An empty save answer cancels the export, which adds no message.
    b.p().saveAnswers.enqueue(QString());
    b.dlg->cmdExportovat_Click();
    QCOMPARE(b.p().messages.size(), zprav);
}

void TstUzivatel::zMenu()
{
    // "Uživatel..." in the menu opens the browser on the identity's history.
    Program pr;
    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Karel"));
    QVERIFY(writeBytes(SouborIdentity(QStringLiteral("Karel")), encodeCp1250(tri())));
    int polozek = -1;
    // The callback reads the row count and closes the window with "Zavřít"; polozek stays −1 if it
    // never runs.
    PriOknu<frmUzivatel> okno(nullptr, [&](frmUzivatel *dlg) {
        polozek = ovladac<QTreeWidget>(dlg, "ListView1")->topLevelItemCount();
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdZavrit"), Qt::LeftButton);
    });
    // Triggering the menu action must open the browser once, on three records, and leave no modal
    // window behind.
    ovladac<QAction>(pr.w.get(), "miUzivatel")->trigger();
    QCOMPARE(okno.pocet(), 1);
    QCOMPARE(polozek, 3);
    QVERIFY(!QApplication::activeModalWidget());
}

void TstUzivatel::nesmazanoRikaProc()
{
    // A deletion that fails says why, and an identity's history reached
    // through a link is never rewritten.
    Prohlizec b;
    b.identita(tri());
    b.otevrit();
    // The history is removed after the list was read, so the deletion fails. The error names the
    // file with native separators and the reason.
    QVERIFY(QFile::remove(b.ide()));
    b.vybrat(0);
    b.p().answers.enqueue(MsgAnswer::Yes);
    b.dlg->cmdVymazat_Click();
    QCOMPARE(b.p().messages.last().text,
             QString::fromUtf8("Test se nepodařilo smazat:\n%1\nDůvod: soubor neexistuje")
                 .arg(QDir::toNativeSeparators(b.ide())));
    QCOMPARE(b.p().messages.last().icon, MsgIcon::Error);

    const QString jinde = b.t.programFolder() + QStringLiteral("/jinde.tst");
    const QByteArray cizi = encodeCp1250(tri());
    QVERIFY(writeBytes(jinde, cizi));
    // The history path becomes a link to another file. Reopening then lists nothing, and the link
    // target keeps its bytes.
    QVERIFY(QFile::link(jinde, b.ide()));
    b.otevrit();
    QCOMPARE(ovladac<QTreeWidget>(b.dlg.get(), "ListView1")->topLevelItemCount(), 0);
    QCOMPARE(readBytes(jinde), cizi);
}

QTEST_MAIN(TstUzivatel)
#include "tst_uzivatel.moc"
