// The two test settings windows with their checks and messages, the number
// rule of their boxes, and every entry of the "Procvičování" menu that
// prepares a copying test: the five-, ten- and thirty-minute tests, the
// precision test, the user-set test and the test from a file, with the menu's
// rule while a test runs. Driven on the offscreen platform, modal windows
// answered from inside their own event loops.

#include "program.h"
#include "ovladace.h"

#include "../shell/modalni.h"

#include "platform/casovac.h"
#include "engine/panely.h"
#include "evaluation/frmvysledek.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/twips.h"
#include "shell/prikazy.h"
#include "sources/cisla.h"
#include "sources/frmtest.h"
#include "sources/frmuzivnastaveni.h"
#include "sources/frmvuzivnastaveni.h"
#include "sources/frmvyuka.h"
#include "sources/frmvyukaseznam.h"
#include "engine/typingbox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The text of the exercise "001 Jaro", ending in CR LF. The constructor writes it to disk in
// windows-1250, and the instruction messages below quote it by that name.
const QString kJaro = QString::fromUtf8("Jaro je tu.\r\n");

// A main window with two exercises, wired to the menu commands.
struct Okno {
    // The test context supplies the program folder and a fake platform. That platform records
    // every message and open-file dialog call and answers the dialogs from openAnswers.
    TestContext t;
    // Members are built in declaration order, so the main window is created only after the context
    // above exists.
    frmZaklad w{stavTestu()};

    Okno()
    {
        Casovac::setManual(true);
        // These options are what the practice settings window starts from; procvicovaniZMoznosti
        // changes them before opening the window, to see them appear in the boxes.
        TOptions &o = moznosti();
        o.Chyba = 20;
        o.LimitRychlost = 120;
        o.LimitChyba = 5;
        // Connects the menu actions to their commands, so that QAction::trigger() in the tests
        // reaches the same handlers as a click.
        pripojitPrikazy(w);
        // Both exercises go into the catalogue folder. vybratPrvni() picks item 0, and the tests
        // expect that item to be "001 Jaro".
        const QString c = t.programFolder() + QStringLiteral("/cviceni/");
        writeBytes(c + QStringLiteral("001 Jaro.txt"), encodeCp1250(kJaro));
        writeBytes(c + QStringLiteral("002 Léto.txt"), encodeCp1250(QString::fromUtf8("Léto.\r\n")));
        w.show();
        // A failure here only warns, and the test goes on with the window as it is.
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("the main window was not shown");
    }

    // Text left in the typing box from before, without starting a test.
    void zbytekTextu()
    {
        // Input is ignored while the text is set, so the leftover "zbytek" does not count as
        // typing and starts no test. Handling is turned back on at once, so later key clicks still
        // reach the box.
        w.prubeh().ignorovatVstup(true);
        ovladac<TypingBox>(&w, "txtVysledek")->setPlainText(QStringLiteral("zbytek"));
        w.prubeh().ignorovatVstup(false);
    }
    QString napsano() { return w.prubeh().stav().napsanyText; }
};

// The set-up's kinds as the settings file's texts would name them.
QString text(DruhZdroje d)
{
    // Only the kinds these tests read get a name; every other kind gives an empty string.
    return d == DruhZdroje::Soubor ? QStringLiteral("Ze souboru") : QString();
}
QString text(Rezim r)
{
    return r == Rezim::Cviceni ? QStringLiteral("Cviceni") : r == Rezim::Vyuka ? QStringLiteral("Vyuka") : QString();
}

// The focus and selection checks read QApplication::focusWidget(), which needs the dialog shown
// and active, not only created.
void zobrazit(QDialog &dlg)
{
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
}

// Picks the first exercise of the catalogue and starts it.
void vybratPrvni(frmTest *dlg)
{
    QListWidget *l = ovladac<QListWidget>(dlg, "lstSeznam");
    // Clicks the centre of the first item's rectangle inside the list's viewport, where the list
    // takes its mouse events.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
    QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
}

// The precision test's message: 5 minutes and a loss of 7, as nastaveniPredKatalogem types them,
// plus the sentence that deleting is not allowed.
const QString kZpravaPresnost = QString::fromUtf8(
    "Snažte se co nejrychleji s co nejmenším počtem chyb na přesnost opsat tento text '001 Jaro' po dobu 5 minut při "
    "ztrátě 7 úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte tento test znovu. "
    "V tomto testu nemáte možnost mazat při testu text, proto doporučuji psát pomale a přesně. Kliknutím na OK "
    "spustíte test. Hodně štěstí!.");
// The ordinary test's message for the same 5 minutes and loss of 7, which says deleting is
// allowed.
const QString kZpravaBezna = QString::fromUtf8(
    "Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '001 Jaro' po dobu 5 minut při ztrátě 7 "
    "úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte tento test znovu. Máte "
    "možnost mazat text. Kliknutím na OK spustíte test. Hodně štěstí!.");

// Both range rules joined by CR LF. The practice window shows this for any loss outside 1 to 500,
// whichever rule is broken.
const QString kDveRadky = QString::fromUtf8(
    "Políčko 'Doba testu' nesmí přesáhnout hodnotu 60 minut\r\nZtráta úhozů nesmí přesáhnout 500 úhozů");
// The test settings window's message when a box is not a number: the number rule first, then both
// range rules.
const QString kTriRadky = QString::fromUtf8(
    "Všechna políčka mohou mít pouze číselnou hodnotu\r\nPolíčko 'Doba testu' nesmí přesáhnout hodnotu 60 "
    "minut\r\nZtráta úhozů nesmí přesáhnout 500 úhozů");

} // namespace

class TstNastaveniTestu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinCzechLocale();
        // Closing a dialog or window in one test must not quit the application before the next
        // test runs.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cisla_data();
    void cisla();
    void procvicovaniKontroly_data();
    void procvicovaniKontroly();
    void procvicovaniZMoznosti();
    void procvicovaniStorno_data();
    void procvicovaniStorno();
    void testKontroly_data();
    void testKontroly();
    void testOknoBezZaviraciho();
    void stornoVratiUlozene_data();
    void stornoVratiUlozene();
    void minutoveTesty_data();
    void minutoveTesty();
    void nastaveniPredKatalogem_data();
    void nastaveniPredKatalogem();
    void testZeSouboru_data();
    void testZeSouboru();
    void testZeSouboruOdmitne();
    void testZeSouboruZmizel();
    void testZeSouboruSeHodnotiJakoOpis();
    void pravidloBehemTestu_data();
    void pravidloBehemTestu();
    void zkratkaPoTestu();
    void zkratkaVyukyZPsani();
};

// --- the number rule ----------------------------------------------------------------------

void TstNastaveniTestu::cisla_data()
{
    QTest::addColumn<QString>("text");
    // -99999 lies outside qint16 (-32768 to 32767), so no valid result can be mistaken for "not a
    // number".
    QTest::addColumn<int>("ocekavano"); // -99999: not a number

    const int nic = -99999;
    QTest::newRow("whole") << "12" << 12;
    QTest::newRow("spaces around") << " 7 " << 7;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus sign") << "+4" << 4;
    // "2,25" reads as 2.25 and rounds to 2.
    QTest::newRow("Czech decimal comma") << "2,25" << 2;
    // Halves round to the even neighbour: 2,5 to 2, 3,5 to 4 and -0,5 to 0.
    QTest::newRow("half to even, down") << "2,5" << 2;
    QTest::newRow("half to even, up") << "3,5" << 4;
    QTest::newRow("negative half to even") << "-0,5" << 0;
    // ",75" is 0.75, which rounds to 1.
    QTest::newRow("comma first") << ",75" << 1;
    QTest::newRow("comma last") << "8," << 8;
    QTest::newRow("16-bit top") << "32767" << 32767;
    // 32767,5 rounds to the even 32768, one past the top, so it is refused. -32768,5 rounds to the
    // even -32768 and stays in range.
    QTest::newRow("rounds past the top") << "32767,5" << nic;
    QTest::newRow("16-bit bottom, half to even") << "-32768,5" << -32768;
    QTest::newRow("too large") << "99999" << nic;
    QTest::newRow("huge") << "9999999999999999999999999" << nic;
    // Exponents, infinity and nan are refused even where the value would fit, as 1e1 would.
    QTest::newRow("exponent") << "9e9" << nic;
    QTest::newRow("small exponent") << "1e1" << nic;
    QTest::newRow("infinity") << "inf" << nic;
    QTest::newRow("not a number") << "nan" << nic;
    // Only the locale's comma is a decimal separator, and group separators such as the no-break
    // space are refused.
    QTest::newRow("point is not the Czech separator") << "2.5" << nic;
    QTest::newRow("group separator") << QString::fromUtf8("1\u00a0000") << nic;
    QTest::newRow("two separators") << "1,2,3" << nic;
    QTest::newRow("letters") << "abc" << nic;
    QTest::newRow("sign alone") << "-" << nic;
    QTest::newRow("separator alone") << "," << nic;
    QTest::newRow("spaces only") << "   " << nic;
    QTest::newRow("hexadecimal") << "0x1" << nic;
    QTest::newRow("inner space") << "1 2" << nic;
}

void TstNastaveniTestu::cisla()
{
    QFETCH(QString, text);
    QFETCH(int, ocekavano);
    // The locale is passed in explicitly, so the rule does not depend on the process's default
    // locale.
    const std::optional<qint16> v = cislo16ZPole(text, QLocale(QLocale::Czech, QLocale::Czechia));
    if (ocekavano == -99999) {
        // On a wrong acceptance, the message shows the value that was read.
        QVERIFY2(!v, qPrintable(QString::number(v.value_or(0))));
    } else {
        QVERIFY(v);
        QCOMPARE(int(*v), ocekavano);
    }
}

// --- the practice settings ------------------------------------------------------------------

void TstNastaveniTestu::procvicovaniKontroly_data()
{
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("rychlost");
    QTest::addColumn<QString>("limitChyb");
    // An empty "zprava" means the values are accepted. Otherwise it is the one warning expected,
    // and "pole" is the box that must get the focus.
    QTest::addColumn<QString>("zprava"); // "" accepted
    QTest::addColumn<QString>("pole");   // the box focused after a refusal
    QTest::addColumn<bool>("vybrano");
    QTest::addColumn<QList<int>>("hodnoty"); // loss, speed limit, error limit

    const QString vyplnit = QString::fromUtf8("Všechny kolonky musí být vyplněny");
    const QString cisla = QString::fromUtf8("Můžete zadávat pouze číselné hodnoty");
    QTest::newRow("the options accepted") << "20"
                                          << "120"
                                          << "5"
                                          << ""
                                          << "" << false << QList<int>{20, 120, 5};
    // Loss may go up to 500, and both limits accept 0 and negative values.
    QTest::newRow("loss 500 and limits 0 accepted") << "500"
                                                    << "0"
                                                    << "0"
                                                    << ""
                                                    << "" << false << QList<int>{500, 0, 0};
    QTest::newRow("negative limits accepted") << "1"
                                              << "-50"
                                              << "-1"
                                              << ""
                                              << "" << false << QList<int>{1, -50, -1};
    // The boxes use the same half-to-even rounding: 2,5 becomes 2 and 3,5 becomes 4.
    QTest::newRow("fractions rounded, halves to even") << "2,5"
                                                       << "3,5"
                                                       << "9"
                                                       << ""
                                                       << "" << false << QList<int>{2, 4, 9};
    // A loss out of range puts the focus on the loss box with its text selected, and shows both
    // range lines.
    QTest::newRow("loss 501") << "501"
                              << "120"
                              << "5" << kDveRadky << "txtChyba" << true << QList<int>{};
    QTest::newRow("loss 0") << "0"
                            << "120"
                            << "5" << kDveRadky << "txtChyba" << true << QList<int>{};
    QTest::newRow("negative loss") << "-3"
                                   << "120"
                                   << "5" << kDveRadky << "txtChyba" << true << QList<int>{};
    QTest::newRow("speed abc") << "20"
                               << "abc"
                               << "5" << cisla << "txtLRychlost" << true << QList<int>{};
    QTest::newRow("speed 9e9") << "20"
                               << "9e9"
                               << "5" << cisla << "txtLRychlost" << true << QList<int>{};
    QTest::newRow("loss inf") << "inf"
                              << "120"
                              << "5" << cisla << "txtChyba" << true << QList<int>{};
    // The error limit box holds at most 2 characters, so "na" is as much of "nan" as it can take.
    QTest::newRow("error limit nan") << "20"
                                     << "120"
                                     << "na" << cisla << "txtLChyba" << true << QList<int>{};
    QTest::newRow("a point in a Czech number") << "2.5"
                                               << "120"
                                               << "5" << cisla << "txtChyba" << true << QList<int>{};
    // With two non-numbers, the first box in order (loss) gets the focus.
    QTest::newRow("the first non-number selected") << "x"
                                                   << "y"
                                                   << "5" << cisla << "txtChyba" << true << QList<int>{};
    // With two empty boxes, the last of them gets the focus, and nothing is selected.
    QTest::newRow("the last empty box focused") << ""
                                                << "120"
                                                << "" << vyplnit << "txtLChyba" << false << QList<int>{};
    QTest::newRow("one empty box") << "20"
                                   << ""
                                   << "5" << vyplnit << "txtLRychlost" << false << QList<int>{};
    // The emptiness check runs first, so the "x" in the loss box is never reported.
    QTest::newRow("emptiness before numbers") << "x"
                                              << "120"
                                              << "" << vyplnit << "txtLChyba" << false << QList<int>{};
}

void TstNastaveniTestu::procvicovaniKontroly()
{
    QFETCH(QString, chyba);
    QFETCH(QString, rychlost);
    QFETCH(QString, limitChyb);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    QFETCH(bool, vybrano);
    QFETCH(QList<int>, hodnoty);

    Okno o;
    PripravaTestu &s = o.w.priprava();
    // Distinct stored values: duration 7, loss 8, speed limit 9, error limit 10. This lets the
    // refusal branch prove that nothing was written.
    s.TestParameters = TTestParameters{7, 0, 0, 0, 8, 9, 10};
    // A leftover text in the typing box, which the window should clear only on acceptance.
    o.zbytekTextu();
    frmVUzivNastaveni dlg(o.w, &o.w);
    zobrazit(dlg);
    ovladac<QLineEdit>(&dlg, "txtChyba")->setText(chyba);
    ovladac<QLineEdit>(&dlg, "txtLRychlost")->setText(rychlost);
    ovladac<QLineEdit>(&dlg, "txtLChyba")->setText(limitChyb);
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);

    // On acceptance the window closes accepted and forces the duration to 1 minute, whatever was
    // stored before.
    if (zprava.isEmpty()) {
        QVERIFY(o.t.platform().messages.isEmpty());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const TTestParameters &p = s.TestParameters;
        QCOMPARE(p.dobaTestu, qint16(1));
        QCOMPARE(QList<int>({p.ztrataZaChybu, p.limitRychlosti, p.limitChyb}), hodnoty);
        // The main window was cleared for the new test.
        QVERIFY(o.w.prubeh().stav().napsanyText.isEmpty());
        return;
    }
    // A refusal shows exactly one warning titled "Přerušení" and keeps the window open for
    // correction.
    QCOMPARE(o.t.platform().messages.size(), 1);
    const ShownMessage &m = o.t.platform().messages.first();
    QCOMPARE(m.text, zprava);
    QCOMPARE(m.icon, MsgIcon::Warning);
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    QVERIFY(dlg.isVisible());
    auto *box = dlg.findChild<QLineEdit *>(pole);
    QVERIFY(box);
    QCOMPARE(QApplication::focusWidget(), box);
    // Only number and range refusals select the box's text; emptiness refusals just focus it.
    if (vybrano)
        QCOMPARE(box->selectedText(), box->text());
    // Nothing written until every check passes.
    QCOMPARE(s.TestParameters.dobaTestu, qint16(7));
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(8));
    QCOMPARE(s.TestParameters.limitRychlosti, qint16(9));
    QCOMPARE(s.TestParameters.limitChyb, qint16(10));
    QCOMPARE(o.napsano(), QStringLiteral("zbytek"));
}

void TstNastaveniTestu::procvicovaniZMoznosti()
{
    Okno o;
    // The options are changed after the main window exists but before the dialog is built, so the
    // dialog reads them when it is constructed.
    moznosti().Chyba = 35;
    moznosti().LimitRychlost = 150;
    moznosti().LimitChyba = 3;
    frmVUzivNastaveni dlg(o.w, &o.w);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Uživatelské nastavení procvičování"));
    // Minimum and maximum are equal, so the window has one fixed size given in twips.
    QCOMPARE(dlg.minimumSize(), twipsSize(4470, 4380));
    QCOMPARE(dlg.maximumSize(), twipsSize(4470, 4380));
    // The practice duration is fixed at 1 and cannot be edited, which matches the forced 1 minute
    // on acceptance.
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtDoba")->text(), QStringLiteral("1"));
    QVERIFY(!ovladac<QLineEdit>(&dlg, "txtDoba")->isEnabled());
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtChyba")->text(), QStringLiteral("35"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtLRychlost")->text(), QStringLiteral("150"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtLChyba")->text(), QStringLiteral("3"));
    // The maximum lengths are 3, 3, 3 and 2: the error limit box takes two characters at most.
    QCOMPARE(
        QList<int>({ovladac<QLineEdit>(&dlg, "txtDoba")->maxLength(), ovladac<QLineEdit>(&dlg, "txtChyba")->maxLength(),
                    ovladac<QLineEdit>(&dlg, "txtLRychlost")->maxLength(),
                    ovladac<QLineEdit>(&dlg, "txtLChyba")->maxLength()}),
        QList<int>({3, 3, 3, 2}));
    for (QLineEdit *b : {ovladac<QLineEdit>(&dlg, "txtDoba"), ovladac<QLineEdit>(&dlg, "txtChyba"),
                         ovladac<QLineEdit>(&dlg, "txtLRychlost"), ovladac<QLineEdit>(&dlg, "txtLChyba")})
        QVERIFY(b->alignment() & Qt::AlignRight);
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdOK")->text(), QString::fromUtf8("&Pokračovat"));
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOK")->isDefault());
    // Each box selects its whole text when it gets the focus, by Tab or click.
    zobrazit(dlg);
    ovladac<QLineEdit>(&dlg, "txtChyba")->setFocus();
    QTest::keyClick(ovladac<QLineEdit>(&dlg, "txtChyba"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ovladac<QLineEdit>(&dlg, "txtLRychlost"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtLRychlost")->selectedText(), QStringLiteral("150"));
    QTest::mouseClick(ovladac<QLineEdit>(&dlg, "txtLChyba"), Qt::LeftButton);
    // A mouse click may select the text only after the click is processed, so the comparison is
    // retried until it holds.
    QTRY_COMPARE(ovladac<QLineEdit>(&dlg, "txtLChyba")->selectedText(), QStringLiteral("3"));
    // Typing then replaces the value.
    QTest::keyClicks(ovladac<QLineEdit>(&dlg, "txtLChyba"), QStringLiteral("7"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtLChyba")->text(), QStringLiteral("7"));
}

void TstNastaveniTestu::procvicovaniStorno_data()
{
    QTest::addColumn<bool>("esc");
    QTest::newRow("Storno") << false;
    QTest::newRow("Esc") << true;
}

void TstNastaveniTestu::procvicovaniStorno()
{
    QFETCH(bool, esc);
    Okno o;
    PripravaTestu &s = o.w.priprava();
    s.TestParameters = TTestParameters{7, 0, 0, 0, 8, 9, 10};
    o.zbytekTextu();
    bool seznam = false;
    // The lesson list that the entry would open after accepted settings: it must not appear after
    // a cancel.
    PriModalnim<frmVyukaSeznam> hlidka([&](frmVyukaSeznam *d) {
        seznam = true;
        d->close();
    });
    // Answers the settings dialog from inside its own modal loop. The "44" typed first proves that
    // the edit is thrown away.
    PriModalnim<frmVUzivNastaveni> nastaveni([&](frmVUzivNastaveni *d) {
        ovladac<QLineEdit>(d, "txtChyba")->setText(QStringLiteral("44"));
        if (esc)
            QTest::keyClick(ovladac<QLineEdit>(d, "txtChyba"), Qt::Key_Escape);
        else
            QTest::mouseClick(ovladac<QPushButton>(d, "cmdStorno"), Qt::LeftButton);
    });
    ovladac<QAction>(&o.w, "miProcvicovani")->trigger();
    // The handler ran, so the settings dialog really opened.
    QVERIFY(nastaveni.probehlo());
    // Lets any follow-up queued by the entry appear before the list is checked for.
    QCoreApplication::processEvents();
    QVERIFY(!seznam);
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(8));
    QCOMPARE(s.TestParameters.dobaTestu, qint16(7));
    QCOMPARE(o.napsano(), QStringLiteral("zbytek"));
    // A cancel leaves the typing box enabled with its leftover text, and shows no message.
    QVERIFY(ovladac<TypingBox>(&o.w, "txtVysledek")->isEnabled());
    QVERIFY(o.t.platform().messages.isEmpty());
}

// --- the test settings ------------------------------------------------------------------------

void TstNastaveniTestu::testKontroly_data()
{
    QTest::addColumn<QString>("doba");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QString>("pole");
    QTest::addColumn<bool>("vybrano");
    QTest::addColumn<int>("minut");
    QTest::addColumn<int>("ztrata");

    const QString vyplnit = QString::fromUtf8("Všechna políčka musí být vyplněna");
    // The message for the duration's range, 1 to 60 minutes.
    const QString doba = QString::fromUtf8("Můžete zadávat pouze hodnoty pro pole 'doba' pouze od 1 do 60");
    // The message for the loss's range, 1 to 500.
    const QString chyba = QString::fromUtf8("Můžete zadávat pouze hotnoty pro pole 'chyba' pouze od 1 do 500");
    QTest::newRow("the initial values") << "10"
                                        << "20"
                                        << ""
                                        << "" << false << 10 << 20;
    QTest::newRow("60 minutes") << "60"
                                << "1"
                                << ""
                                << "" << false << 60 << 1;
    // The test duration rounds half to even: 2,5 gives 2, 3,5 gives 4 and 1,5 gives 2.
    QTest::newRow("two and a half minutes become 2") << "2,5"
                                                     << "20"
                                                     << ""
                                                     << "" << false << 2 << 20;
    QTest::newRow("three and a half minutes become 4") << "3,5"
                                                       << "20"
                                                       << ""
                                                       << "" << false << 4 << 20;
    QTest::newRow("one and a half minutes become 2") << "1,5"
                                                     << "20"
                                                     << ""
                                                     << "" << false << 2 << 20;
    QTest::newRow("61 minutes") << "61"
                                << "20" << doba << "txtDoba" << true << 0 << 0;
    QTest::newRow("0 minutes") << "0"
                               << "20" << doba << "txtDoba" << true << 0 << 0;
    QTest::newRow("negative minutes") << "-5"
                                      << "20" << doba << "txtDoba" << true << 0 << 0;
    // 0,4 and 0,5 both round to 0, below the range of 1 to 60, so they are refused as a duration.
    QTest::newRow("a duration that rounds to 0") << "0,4"
                                                 << "20" << doba << "txtDoba" << true << 0 << 0;
    QTest::newRow("half a minute rounds to 0") << "0,5"
                                               << "20" << doba << "txtDoba" << true << 0 << 0;
    QTest::newRow("loss 0") << "10"
                            << "0" << chyba << "txtChyba" << true << 0 << 0;
    // With two non-numbers the three-line message shows once, and the duration box gets the focus.
    QTest::newRow("x and y") << "x"
                             << "y" << kTriRadky << "txtDoba" << true << 0 << 0;
    QTest::newRow("loss not a number") << "10"
                                       << "y" << kTriRadky << "txtChyba" << true << 0 << 0;
    QTest::newRow("9e9") << "9e9"
                         << "20" << kTriRadky << "txtDoba" << true << 0 << 0;
    QTest::newRow("inf") << "inf"
                         << "20" << kTriRadky << "txtDoba" << true << 0 << 0;
    // The loss box holds at most 2 characters, so "nan" can only be entered as "na".
    QTest::newRow("nan") << "10"
                         << "na" << kTriRadky << "txtChyba" << true << 0 << 0;
    // Both boxes empty: the last empty one, loss, gets the focus, just as in the practice window.
    QTest::newRow("both empty") << ""
                                << "" << vyplnit << "txtChyba" << false << 0 << 0;
    QTest::newRow("duration empty") << ""
                                    << "20" << vyplnit << "txtDoba" << false << 0 << 0;
    QTest::newRow("loss empty") << "10"
                                << "" << vyplnit << "txtChyba" << false << 0 << 0;
}

void TstNastaveniTestu::testKontroly()
{
    QFETCH(QString, doba);
    QFETCH(QString, chyba);
    QFETCH(QString, zprava);
    QFETCH(QString, pole);
    QFETCH(bool, vybrano);
    QFETCH(int, minut);
    QFETCH(int, ztrata);

    Okno o;
    PripravaTestu &s = o.w.priprava();
    s.TestParameters = TTestParameters{7, 0, 0, 0, 8, 9, 10};
    // The test settings window is built from a snapshot taken from the set-up, together with the
    // main window.
    frmUzivNastaveni dlg(PredNastavenim::z(o.w.priprava()), o.w, &o.w);
    // The boxes start at 10 and 20 even though 7 and 8 are stored, so they are not filled from the
    // stored parameters.
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtDoba")->text(), QStringLiteral("10"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtChyba")->text(), QStringLiteral("20"));
    zobrazit(dlg);
    ovladac<QLineEdit>(&dlg, "txtDoba")->setText(doba);
    ovladac<QLineEdit>(&dlg, "txtChyba")->setText(chyba);
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);

    if (zprava.isEmpty()) {
        QVERIFY(o.t.platform().messages.isEmpty());
        QVERIFY(!dlg.isVisible());
        // Acceptance asks the caller to open the catalogue next; a refusal leaves that flag off.
        QVERIFY(dlg.otevritKatalog());
        QCOMPARE(int(s.TestParameters.dobaTestu), minut);
        QCOMPARE(int(s.TestParameters.ztrataZaChybu), ztrata);
        // The limits are not this window's.
        QCOMPARE(s.TestParameters.limitRychlosti, qint16(9));
        return;
    }
    QCOMPARE(o.t.platform().messageTexts(), QStringList{zprava});
    QCOMPARE(o.t.platform().messages.first().icon, MsgIcon::Warning);
    QCOMPARE(o.t.platform().messages.first().title, QString::fromUtf8("Přerušení"));
    QVERIFY(dlg.isVisible());
    QVERIFY(!dlg.otevritKatalog());
    auto *box = dlg.findChild<QLineEdit *>(pole);
    QCOMPARE(QApplication::focusWidget(), box);
    if (vybrano)
        QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(s.TestParameters.dobaTestu, qint16(7));
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(8));
}

void TstNastaveniTestu::testOknoBezZaviraciho()
{
    Okno o;
    frmUzivNastaveni dlg(PredNastavenim::z(o.w.priprava()), o.w, &o.w);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Uživatelovo nastavení testu"));
    QCOMPARE(dlg.minimumSize(), twipsSize(4305, 2895));
    QCOMPARE(dlg.maximumSize(), twipsSize(4305, 2895));
    // The window offers no close or minimise button in its title bar.
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtDoba")->maxLength(), 3);
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtChyba")->maxLength(), 2);
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOK")->isDefault());
    zobrazit(dlg);
    // When shown, the window focuses the duration box and selects its text, and Tab does the same
    // for the loss box.
    QCOMPARE(QApplication::focusWidget(), ovladac<QLineEdit>(&dlg, "txtDoba"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtDoba")->selectedText(), QStringLiteral("10"));
    QTest::keyClick(ovladac<QLineEdit>(&dlg, "txtDoba"), Qt::Key_Tab);
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtChyba")->selectedText(), QStringLiteral("20"));
}

void TstNastaveniTestu::stornoVratiUlozene_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Storno") << "storno";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("closed by the window system") << "zavrit";
}

void TstNastaveniTestu::stornoVratiUlozene()
{
    QFETCH(QString, jak);
    Okno o;
    PripravaTestu &s = o.w.priprava();
    // A practice was prepared before.
    s.rezim = Rezim::Vyuka;
    s.nazevTestu = QStringLiteral("03 l s");
    s.zdrojTestu = QStringLiteral("001 Jaro");
    s.zdrojJeCesta = false;
    s.TestParameters = TTestParameters{1, 0, 0, 0, 8, 9, 10};
    const QString titulek = o.w.windowTitle();
    QTemporaryDir dir;
    // The name has a space and Czech letters, and the displayed test name drops its ".txt".
    const QString soubor = dir.path() + QStringLiteral("/Můj text.txt");
    QVERIFY(writeBytes(soubor, "abc\r\n"));
    // The fake open-file dialog answers with this path, so the file is chosen before the settings
    // window opens.
    o.t.platform().openAnswers.enqueue(soubor);
    QString stavBehem;
    PriModalnim<frmUzivNastaveni> nastaveni([&](frmUzivNastaveni *d) {
        // Records the state while the dialog is open, to show the entry has already switched to
        // file, copying and the file's name.
        stavBehem = text(s.druhZdroje) + QLatin1Char('|') + text(s.rezim) + QLatin1Char('|') + s.nazevTestu;
        // Typed "30" before dismissing, to show that a dismissed window writes nothing.
        ovladac<QLineEdit>(d, "txtDoba")->setText(QStringLiteral("30"));
        if (jak == QLatin1String("storno"))
            QTest::mouseClick(ovladac<QPushButton>(d, "cmdStorno"), Qt::LeftButton);
        else if (jak == QLatin1String("esc"))
            QTest::keyClick(ovladac<QLineEdit>(d, "txtDoba"), Qt::Key_Escape);
        else
            d->close();
    });
    ovladac<QAction>(&o.w, "miTestSoubor")->trigger();
    QVERIFY(nastaveni.probehlo());
    // During the dialog the set-up reads file, copying mode and the name "Můj text"; all of it
    // must be undone afterwards.
    QCOMPARE(stavBehem, QString::fromUtf8("Ze souboru|Cviceni|Můj text"));
    QVERIFY(!QApplication::activeModalWidget());
    // After dismissal by any of the three ways, every field is back, the source kind reads
    // Katalog, and the title and messages are unchanged.
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.nazevTestu, QStringLiteral("03 l s"));
    QCOMPARE(s.zdrojTestu, QStringLiteral("001 Jaro"));
    QVERIFY(!s.zdrojJeCesta);
    QCOMPARE(s.druhZdroje, DruhZdroje::Katalog);
    QVERIFY(!s.bezOprav);
    QCOMPARE(s.TestParameters.dobaTestu, qint16(1));
    QCOMPARE(o.w.windowTitle(), titulek);
    QVERIFY(o.t.platform().messages.isEmpty());
}

// --- the menu entries ---------------------------------------------------------------------------

void TstNastaveniTestu::minutoveTesty_data()
{
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<int>("minut");
    QTest::newRow("5") << "mi5Test" << 5;
    QTest::newRow("10") << "mi10Test" << 10;
    QTest::newRow("30") << "mi30Test" << 30;
}

void TstNastaveniTestu::minutoveTesty()
{
    QFETCH(QString, polozka);
    QFETCH(int, minut);
    Okno o;
    // The loss comes from the options, so the instruction message must say 25.
    moznosti().Chyba = 25;
    PripravaTestu &s = o.w.priprava();
    // Leftovers from a precision test and from a test from a file, which each minute entry must
    // clear.
    s.bezOprav = true; // left from a precision test
    s.zdrojJeCesta = true;
    // Answers the catalogue by picking its first exercise and starting it.
    PriModalnim<frmTest> katalog(vybratPrvni);
    QAction *a = o.w.findChild<QAction *>(polozka);
    QVERIFY(a);
    // Opening the test menu applies its rule, which enables the entries while no test runs.
    o.w.mnuTest_Click();
    QVERIFY(a->isEnabled());
    a->trigger();
    QVERIFY(katalog.probehlo());
    QCOMPARE(int(s.TestParameters.dobaTestu), minut);
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(25));
    QVERIFY(!s.bezOprav);
    QVERIFY(!s.zdrojJeCesta);
    QCOMPARE(s.rezim, Rezim::Cviceni);
    // The duration label shows the entry's minutes with " min".
    QCOMPARE(ovladac<QLabel>(&o.w, "lblDoba")->text(), QStringLiteral("%1 min").arg(minut));
    // One instruction message, quoting the first exercise, the entry's minutes and the loss of 25.
    QCOMPARE(o.t.platform().messageTexts(),
             QStringList{QString::fromUtf8("Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '001 "
                                           "Jaro' po dobu %1 minut při ztrátě 25 úhozů za chybu. Pomocí klávesy F5 "
                                           "můžete kdykoli ukončit test. Klávesou F2 spustíte tento test znovu. Máte "
                                           "možnost mazat text. Kliknutím na OK spustíte test. Hodně štěstí!.")
                             .arg(minut)});
}

void TstNastaveniTestu::nastaveniPredKatalogem_data()
{
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<bool>("bezOprav");
    QTest::addColumn<QString>("zprava");
    // The precision entry turns corrections off and shows the precision message. The user-set
    // entry keeps them on and shows the ordinary message.
    QTest::newRow("Test přesnosti") << "miTestPresnosti" << true << kZpravaPresnost;
    QTest::newRow("Uživatelské nastavení testu") << "miUzivTest" << false << kZpravaBezna;
}

void TstNastaveniTestu::nastaveniPredKatalogem()
{
    QFETCH(QString, polozka);
    QFETCH(bool, bezOprav);
    QFETCH(QString, zprava);
    Okno o;
    PripravaTestu &s = o.w.priprava();
    // Starts with the opposite corrections setting, so only the entry itself can produce the
    // expected one.
    s.bezOprav = !bezOprav;
    // A file source left over from before; the exercise test chosen from the catalogue must clear
    // it.
    s.druhZdroje = DruhZdroje::Soubor; // left over: an exercise test clears it
    bool bezOpravBehem = !bezOprav;
    PriModalnim<frmUzivNastaveni> nastaveni([&](frmUzivNastaveni *d) {
        // Captures the corrections setting as the settings window opens, which shows it is set
        // before the window and not only after.
        bezOpravBehem = s.bezOprav;
        ovladac<QLineEdit>(d, "txtDoba")->setText(QStringLiteral("5"));
        ovladac<QLineEdit>(d, "txtChyba")->setText(QStringLiteral("7"));
        // The 5 minutes and loss of 7 typed here are the figures quoted by both expected messages.
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    PriModalnim<frmTest> katalog(vybratPrvni);
    o.w.findChild<QAction *>(polozka)->trigger();
    QVERIFY(nastaveni.probehlo());
    QVERIFY(katalog.probehlo());
    QCOMPARE(bezOpravBehem, bezOprav);
    QCOMPARE(s.bezOprav, bezOprav);
    QCOMPARE(s.TestParameters.dobaTestu, qint16(5));
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(7));
    QCOMPARE(s.rezim, Rezim::Cviceni);
    // The name comes from the catalogue item picked, not from the settings window.
    QCOMPARE(s.nazevTestu, QStringLiteral("001 Jaro"));
    QCOMPARE(o.t.platform().messageTexts(), QStringList{zprava});
    QVERIFY(!QApplication::activeModalWidget());
    // Backspace in a test without corrections deletes nothing typed.
    ovladac<TypingBox>(&o.w, "txtVysledek")->setFocus();
    QTest::keyClicks(ovladac<TypingBox>(&o.w, "txtVysledek"), QStringLiteral("Ja"));
    QTest::keyClick(ovladac<TypingBox>(&o.w, "txtVysledek"), Qt::Key_Backspace);
    QCOMPARE(ovladac<TypingBox>(&o.w, "txtVysledek")->toPlainText(),
             bezOprav ? QStringLiteral("Ja") : QStringLiteral("J"));
}

void TstNastaveniTestu::testZeSouboru_data()
{
    // The same two lines stored four ways; each must read back to the same composed text with CR
    // LF.
    QTest::addColumn<QByteArray>("bajty");
    const QString text = QString::fromUtf8("Žluťoučký kůň pěl.\r\nDruhý řádek.\r\n");
    QTest::newRow("windows-1250, CR LF") << encodeCp1250(text);
    QTest::newRow("UTF-8, LF") << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    // The three bytes form the UTF-8 byte order mark placed before the text.
    QTest::newRow("UTF-8 with its mark, CR LF") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // Letters with diacritics stored as base letter plus combining mark, which reading must
    // compose again.
    QTest::newRow("UTF-8 decomposed") << QString(text).normalized(QString::NormalizationForm_D).toUtf8();
}

void TstNastaveniTestu::testZeSouboru()
{
    QFETCH(QByteArray, bajty);
    Okno o;
    PripravaTestu &s = o.w.priprava();
    // A practice ran before.
    s.rezim = Rezim::Vyuka;
    QTemporaryDir dir;
    // Only the last extension is dropped from the name, so the test is named "Můj text.v2".
    const QString soubor = dir.path() + QStringLiteral("/Můj text.v2.txt");
    QVERIFY(writeBytes(soubor, bajty));
    o.t.platform().openAnswers.enqueue(soubor);
    PriModalnim<frmUzivNastaveni> nastaveni([&](frmUzivNastaveni *d) {
        ovladac<QLineEdit>(d, "txtDoba")->setText(QStringLiteral("3"));
        ovladac<QLineEdit>(d, "txtChyba")->setText(QStringLiteral("4"));
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    bool katalog = false;
    // A test from a file must skip the catalogue, so this watcher must never fire.
    PriModalnim<frmTest> hlidka([&](frmTest *d) {
        katalog = true;
        d->close();
    });
    // Opening the test menu enables the file entry, since no test runs.
    o.w.mnuTest_Click();
    QVERIFY(ovladac<QAction>(&o.w, "miTestSoubor")->isEnabled());
    ovladac<QAction>(&o.w, "miTestSoubor")->trigger();
    QVERIFY(nastaveni.probehlo());
    // Lets a catalogue queued after the settings appear, if the code ever opened one.
    QCoreApplication::processEvents();
    QVERIFY(!katalog);
    QVERIFY(!QApplication::activeModalWidget());

    // The open-file dialog is asked exactly once, with a filter offering text files.
    QCOMPARE(o.t.platform().openCalls.size(), 1);
    QVERIFY(o.t.platform().openCalls.first().filter.contains(QStringLiteral("*.txt")));
    QCOMPARE(s.rezim, Rezim::Cviceni);
    QCOMPARE(s.nazevTestu, QStringLiteral("Můj text.v2"));
    // The source is stored as an absolute path, and zdrojJeCesta marks it as a path rather than an
    // exercise name.
    QCOMPARE(s.zdrojTestu, QFileInfo(soubor).absoluteFilePath());
    QVERIFY(s.zdrojJeCesta);
    QVERIFY(!s.bezOprav);
    // Once the set-up is done, the source kind reads Katalog again, though it read "Ze souboru"
    // while the window was open.
    QCOMPARE(s.druhZdroje, DruhZdroje::Katalog);
    QCOMPARE(s.TestParameters.dobaTestu, qint16(3));
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(4));
    QCOMPARE(ovladac<QLabel>(&o.w, "lblNazev")->text(), QStringLiteral("Můj text.v2"));
    QCOMPARE(ovladac<QLabel>(&o.w, "lblDoba")->text(), QStringLiteral("3 min"));
    QCOMPARE(ovladac<QLabel>(&o.w, "lblZtrata")->text(), QStringLiteral("4"));
    // The window title ends with the file's full path.
    QCOMPARE(o.w.windowTitle(), QStringLiteral("Tastro - ") + s.zdrojTestu);
    // The text as it is typed: composed characters, CR LF.
    QCOMPARE(o.w.prubeh().stav().zadaniCil, QString::fromUtf8("Žluťoučký kůň pěl.\r\nDruhý řádek.\r\n").repeated(5));
    QVERIFY(ovladac<TypingBox>(&o.w, "txtVysledek")->isVisible());
    QVERIFY(ovladac<TypingBox>(&o.w, "txtVysledek")->isEnabled());
    // The practice panel hides and the typing box is shown and enabled for copying.
    QVERIFY(!ovladac<PanelVyuky>(&o.w, "picVZadani")->isVisible());
    // No instruction message for a test from a file.
    QVERIFY(o.t.platform().messages.isEmpty());
}

void TstNastaveniTestu::testZeSouboruOdmitne()
{
    Okno o;
    PripravaTestu &s = o.w.priprava();
    s.rezim = Rezim::Vyuka;
    s.nazevTestu = QStringLiteral("03 l s");
    QTemporaryDir dir;
    const QString prazdny = dir.path() + QStringLiteral("/prazdny.txt");
    const QString mezery = dir.path() + QStringLiteral("/mezery.txt");
    const QString fifo = dir.path() + QStringLiteral("/roura.txt");
    const QString velky = dir.path() + QStringLiteral("/velky.txt");
    QVERIFY(writeBytes(prazdny, QByteArray()));
    QVERIFY(writeBytes(mezery, " \r\n\r\n  "));
    // One byte over the size cap for text files.
    QVERIFY(writeBytes(velky, QByteArray(sizeCap(FileKind::Text) + 1, 'a')));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Seven answers: a missing file, a folder, a FIFO, an empty file, a file of only white space,
    // an oversized file, then an empty answer. Each refusal asks again, so the six refusals lead
    // to a seventh call, whose empty answer ends the entry.
    for (const QString &f :
         {dir.path() + QStringLiteral("/chybi.txt"), dir.path(), fifo, prazdny, mezery, velky, QString()})
        o.t.platform().openAnswers.enqueue(f);
    bool nastaveni = false;
    // The settings window must never open, since no chosen file is accepted.
    PriModalnim<frmUzivNastaveni> hlidka([&](frmUzivNastaveni *d) {
        nastaveni = true;
        d->cmdStorno_Click();
    });
    ovladac<QAction>(&o.w, "miTestSoubor")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!nastaveni);
    QCOMPARE(o.t.platform().openCalls.size(), 7);
    const QStringList zpravy = o.t.platform().messageTexts();
    // Six refusals give six messages, in the same order as the answers.
    QCOMPARE(zpravy.size(), 6);
    // The missing file's message is a fixed text; the others name the path.
    QCOMPARE(zpravy[0], QStringLiteral("Tento název souboru neexistuje"));
    // The folder's message shows its path with the platform's native separators.
    QVERIFY(zpravy[1].contains(QDir::toNativeSeparators(dir.path())));
    QVERIFY(zpravy[2].contains(QStringLiteral("roura.txt")));
    QVERIFY(zpravy[3].contains(QStringLiteral("prazdny.txt")));
    QVERIFY(zpravy[4].contains(QStringLiteral("mezery.txt")));
    QVERIFY(zpravy[5].contains(QStringLiteral("velky.txt")));
    // Every refusal is a warning titled "Přerušení".
    for (const ShownMessage &m : o.t.platform().messages) {
        QCOMPARE(m.icon, MsgIcon::Warning);
        QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    }
    // Nothing changed.
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.nazevTestu, QStringLiteral("03 l s"));
    QCOMPARE(s.druhZdroje, DruhZdroje::Katalog);
}

void TstNastaveniTestu::testZeSouboruZmizel()
{
    // The file goes between the choice and "OK": the reading's message, and
    // the state before the entry comes back.
    Okno o;
    PripravaTestu &s = o.w.priprava();
    s.rezim = Rezim::Vyuka;
    s.TestParameters = TTestParameters{1, 0, 0, 0, 8, 9, 10};
    QTemporaryDir dir;
    const QString soubor = dir.path() + QStringLiteral("/text.txt");
    QVERIFY(writeBytes(soubor, "abc\r\n"));
    o.t.platform().openAnswers.enqueue(soubor);
    PriModalnim<frmUzivNastaveni> nastaveni([&](frmUzivNastaveni *d) {
        // The file vanishes after being chosen but before OK, so the reading itself must fail.
        QFile::remove(soubor);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    ovladac<QAction>(&o.w, "miTestSoubor")->trigger();
    QVERIFY(nastaveni.probehlo());
    QVERIFY(!QApplication::activeModalWidget());
    // A single message with the error icon, unlike the warnings for the refusals, and the earlier
    // state is restored.
    QCOMPARE(o.t.platform().messages.size(), 1);
    QCOMPARE(o.t.platform().messages.first().icon, MsgIcon::Error);
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.druhZdroje, DruhZdroje::Katalog);
    QCOMPARE(s.TestParameters.dobaTestu, qint16(1));
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(8));
}

void TstNastaveniTestu::testZeSouboruSeHodnotiJakoOpis()
{
    // A full program fixture is used here, since the test must run to its evaluation window.
    Program pr;
    frmZaklad &w = *pr.w;
    PripravaTestu &s = pr.priprava();
    // A practice was started before.
    w.Vymazat();
    // A one-minute practice with the line "las sal" is running when the file entry is used.
    s.TestParameters.dobaTestu = 1;
    w.zahajitVyuku(QStringLiteral("03 l s"), QStringList{QStringLiteral("las sal\r")});
    QCOMPARE(s.rezim, Rezim::Vyuka);

    QTemporaryDir dir;
    const QString soubor = dir.path() + QStringLiteral("/Pozdrav.txt");
    QVERIFY(writeBytes(soubor, QString::fromUtf8("Ahoj světe.\n").toUtf8()));
    pr.p().openAnswers.enqueue(soubor);
    // With no condition, the handler runs as soon as the settings window appears, and pocet()
    // counts how often it did.
    PriOknu<frmUzivNastaveni> nastaveni(nullptr, [](frmUzivNastaveni *d) {
        ovladac<QLineEdit>(d, "txtDoba")->setText(QStringLiteral("1"));
        ovladac<QLineEdit>(d, "txtChyba")->setText(QStringLiteral("10"));
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    ovladac<QAction>(&w, "miTestSoubor")->trigger();
    QCOMPARE(nastaveni.pocet(), 1);
    QCOMPARE(s.rezim, Rezim::Cviceni);

    // Advances the fake clock by a second before typing.
    pr.p().advance(1.0);
    // "Ahoj svete" differs from "Ahoj světe." only in "e" for "ě", so exactly one error is
    // expected.
    pr.napsat(QString::fromUtf8("Ahoj svete"));
    pr.bezet(2.0);
    QStringList popisky;
    QString titulek;
    // The result window is answered only once it reports its contents loaded, so the labels read
    // are filled in.
    PriOknu<frmVysledek> vysledek([](frmVysledek *d) { return d->nacteno(); },
                                  [&](frmVysledek *d) {
                                      titulek = d->windowTitle();
                                      popisky = QStringList{ovladac<QLabel>(d, "lblHrubeUhozy")->text(),
                                                            ovladac<QLabel>(d, "lblPocetChyb")->text()};
                                      QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
                                  });
    // Ending the test shows the evaluation once, titled with the file's name without ".txt".
    w.UkoncitTest();
    QCOMPARE(vysledek.pocet(), 1);
    QCOMPARE(titulek, QString::fromUtf8("Vyhodnocení- Pozdrav"));
    // The typed text was compared with the file: one wrong letter.
    QCOMPARE(popisky.value(1), QStringLiteral("1"));
    // Ten characters were typed, so the gross keystrokes are at least 10.
    QVERIFY(popisky.value(0).toInt() >= 10);
}

// --- the menu's rule ----------------------------------------------------------------------------

void TstNastaveniTestu::pravidloBehemTestu_data()
{
    // Every test entry of the test menu, followed by the three entries of the beginner's menu.
    QTest::addColumn<QString>("polozka");
    for (const char *p :
         {"miTestPresnosti", "mi1Test", "mi5Test", "mi10Test", "mi30Test", "miTestSoubor", "miUzivTest"})
        QTest::newRow(p) << p;
    QTest::newRow("miProcvicovani (Ctrl+P)") << "miProcvicovani";
    QTest::newRow("miVyuka (Ctrl+V)") << "miVyuka";
    QTest::newRow("miTrenink") << "miTrenink";
}

void TstNastaveniTestu::pravidloBehemTestu()
{
    QFETCH(QString, polozka);
    Okno o;
    QAction *a = o.w.findChild<QAction *>(polozka);
    QVERIFY(a);
    // These three live in the beginner's menu, so opening that menu is what applies their rule.
    const bool zacatecnik = polozka == QLatin1String("miProcvicovani") || polozka == QLatin1String("miVyuka")
        || polozka == QLatin1String("miTrenink");
    // Before the test the menu's rule enables the entry.
    o.w.mnuTest_Click();
    o.w.muZacatecnik_Click();
    QVERIFY(a->isEnabled());
    // A test runs: opening the menu disables it.
    ovladac<Casovac>(&o.w, "tmrCas")->start();
    zacatecnik ? o.w.muZacatecnik_Click() : o.w.mnuTest_Click();
    QVERIFY(!a->isEnabled());
    // A shortcut, or an entry whose state is left from an opening before the
    // test, does nothing while the test runs.
    a->setEnabled(true);
    int okna = 0;
    // Closes and counts any modal window every 5 ms, so a wrongly opened dialog cannot block the
    // test and is still caught.
    QTimer hlidka;
    QObject::connect(&hlidka, &QTimer::timeout, [&] {
        if (QWidget *m = QApplication::activeModalWidget()) {
            ++okna;
            m->close();
        }
    });
    hlidka.start(5);
    // An empty answer is queued, so a wrongly shown open-file dialog would return at once; no call
    // may be recorded at all.
    o.t.platform().openAnswers.enqueue(QString());
    a->trigger();
    QTest::qWait(30);
    QCOMPARE(okna, 0);
    QCOMPARE(o.t.platform().openCalls.size(), 0);
    // The entry ends up disabled again and the test timer keeps running.
    QVERIFY(!a->isEnabled());
    QVERIFY(ovladac<Casovac>(&o.w, "tmrCas")->Enabled());
}

void TstNastaveniTestu::zkratkaPoTestu()
{
    // Ctrl+P pressed after a test, the beginner's menu last opened during it:
    // the rule applies as the shortcut fires, and the settings open.
    Okno o;
    ovladac<Casovac>(&o.w, "tmrCas")->start();
    // Opening the beginner's menu during the test leaves Ctrl+P's entry disabled.
    ovladac<QMenu>(&o.w, "muZacatecnik")->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(ovladac<QMenu>(&o.w, "muZacatecnik")));
    QVERIFY(!ovladac<QAction>(&o.w, "miProcvicovani")->isEnabled());
    // Hiding the menu and stopping the timer ends the test, but the entry is still left disabled.
    ovladac<QMenu>(&o.w, "muZacatecnik")->hide();
    ovladac<Casovac>(&o.w, "tmrCas")->stop();
    int nastaveni = 0;
    PriModalnim<frmVUzivNastaveni> hlidka([&](frmVUzivNastaveni *d) {
        ++nastaveni;
        d->cmdStorno_Click();
    });
    o.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.w));
    // The shortcut must apply the rule anew as it fires, find no test running, and open the
    // settings despite the stale state.
    QTest::keyClick(&o.w, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(nastaveni, 1);
}

void TstNastaveniTestu::zkratkaVyukyZPsani()
{
    // Ctrl+V typed in the typing box of a prepared test opens the lesson
    // chooser: nothing is pasted there, and the clipboard is left alone.
    Okno o;
    // A known clipboard text, so that any paste into the box, or any change to the clipboard,
    // would show.
    QApplication::clipboard()->setText(QStringLiteral("vlozeno"));
    TypingBox *box = ovladac<TypingBox>(&o.w, "txtVysledek");
    box->show();
    o.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&o.w));
    box->setFocus();
    int vyuka = 0;
    PriModalnim<frmVyuka> hlidka([&](frmVyuka *d) {
        ++vyuka;
        d->close();
    });
    // Ctrl+V in the box of a prepared test opens the lesson chooser once, pastes nothing and
    // leaves the clipboard as it was.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(vyuka, 1);
    QVERIFY(box->toPlainText().isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vlozeno"));
    // Once typing has started the test, the shortcut does nothing, and still
    // pastes nothing.
    box->setFocus();
    // Typing "ab" starts the test, after which Ctrl+V must neither open the chooser nor paste.
    QTest::keyClicks(box, QStringLiteral("ab"));
    QVERIFY(o.w.testBezi());
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Waits long enough for a wrongly opened chooser to be counted.
    QTest::qWait(30);
    QCOMPARE(vyuka, 1);
    QCOMPARE(box->toPlainText(), QStringLiteral("ab"));
}

// These tests build real windows, so a full GUI application is needed.
QTEST_MAIN(TstNastaveniTestu)
#include "tst_nastavenitestu.moc"
