// Line-by-line practice in the main window: its start, the rows, the judging
// of keystrokes with the error row and list, the block after three errors,
// the end at the end of the text and the result. Driven with key events, a
// scripted clock and manual timers on the offscreen platform.

#include "program.h"
#include "ovladace.h"
#include "testsupport.h"

#include "platform/casovac.h"
#include "engine/hodiny.h"
#include "engine/panely.h"
#include "engine/vyuka.h"
#include "evaluation/frmvysledek.h"
#include "evaluation/vypocet.h"
#include "keyboard/panelklavesnice.h"
#include "identities/identity.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "sources/radky.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

QStringList radkyPo(int n, const QString &predpona)
{
    QStringList r;
    for (int i = 1; i <= n; ++i)
        r << predpona + QString::number(i) + QLatin1Char('\r');
    return r;
}

struct Praxe {
    TestContext t;
    frmZaklad w{stavTestu()};
    int clicks = 0;
    int errorSounds = 0;
    int results = 0;
    // The record and the finished lines as the result window would find them.
    QString zaznamPriVysledku;

    Praxe()
    {
        Casovac::setManual(true);
        TOptions &o = moznosti();
        o.Chyba = 20;
        o.Zastav = 6;
        o.Pismo = 1;
        o.ZobrazKlavesnici = true;
        o.LimityVisible = true;
        o.SeznamChyb = true;
        o.ZvukChybaB = true;
        w.zvukKlik = [this] { ++clicks; };
        w.zvukChyba = [this] { ++errorSounds; };
        w.otevritVysledek = [this] {
            ++results;
            zaznamPriVysledku = w.prubeh().stav().zaznamVyuky;
        };
        w.resize(twipsToPx(15000), twipsToPx(10500));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
    }

    const ModPromenne &s() { return w.prubeh().stav(); }
    PripravaTestu &priprava() { return w.priprava(); }
    PanelVyuky &p() { return *ovladac<PanelVyuky>(&w, "picVZadani"); }
    QString radek(int i) const { return prvekPole<QLabel>(&w, "lblRadek", i)->text(); }

    TypingBox *box() { return ovladac<TypingBox>(&w, "txtVVysledek"); }
    ScriptedPlatform &clock() { return t.platform(); }

    // Types key by key into the practice input, "\n" as Enter, with `krok`
    // seconds of the scripted clock before each key.
    void napsat(const QString &text, double krok = 0.2)
    {
        for (QChar c : text) {
            clock().advance(krok);
            if (c == QLatin1Char('\n'))
                QTest::keyClick(box(), Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // What the opener does before the start: the reset and the parameters.
    void zahajit(const QString &nazev, const QStringList &radky)
    {
        w.Vymazat();
        priprava().TestParameters.dobaTestu = 1;
        priprava().TestParameters.ztrataZaChybu = 20;
        w.zahajitVyuku(nazev, radky);
    }
};

} // namespace

class TstVyuka : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinCzechLocale();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { }

    void judging_data();
    void judging();
    void tallies();
    void blockHoldsForASecond_data();
    void blockHoldsForASecond();

    void startShowsThePractice();
    void startPanelsFollowTheOptions_data();
    void startPanelsFollowTheOptions();
    void shortTextAfterALongOneLeavesNoRows();
    void noLinesStartNothing();

    void typedToTheEndWithEveryLine();
    void errorsInTheErrorRowAndList();
    void blockDiscardsTheNextSecond_data();
    void blockDiscardsTheNextSecond();
    void severalCharactersInOneChange();
    void sixtyKeystrokesASecondInOrder();
    void pasteAndEditingKeysDoNothing();
    void f2AndF5();
    void focusComesBackOnlyWhenFree();
    void resultAndHistoryOfAPractice();
};

// Each row: the lines of the text, the characters typed from its start, and
// what they leave: the record, the error row and line of the practice, the
// error records, the finished lines, what the last character did and the block.
void TstVyuka::judging_data()
{
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("zaznam");
    QTest::addColumn<QString>("chybovyRadek");
    QTest::addColumn<QString>("radek");
    QTest::addColumn<QList<qint16>>("pozice");
    QTest::addColumn<QStringList>("znaky");
    QTest::addColumn<int>("hotove");
    QTest::addColumn<int>("druh");
    QTest::addColumn<bool>("blok");

    const QStringList dve{QStringLiteral("ab c\r"), QStringLiteral("de.")};
    const QString prvni = dve[0];
    const int spravne = UhozVyuky::Spravne;
    const int chybne = UhozVyuky::Chybne;
    const int konecRadku = UhozVyuky::KonecRadku;
    const int konecTextu = UhozVyuky::KonecTextu;
    using P = QList<qint16>;

    QTest::newRow("right characters") << dve << "ab"
                                      << "ab"
                                      << "  " << prvni << P{} << QStringList{} << 0 << spravne << false;
    QTest::newRow("wrong letter shows under the expected one")
        << dve << "aX"
        << "aX"
        << " X" << prvni << P{2} << QStringList{"X"} << 0 << chybne << false;
    QTest::newRow("space for a letter is written _")
        << dve << "a "
        << "a_"
        << " _" << prvni << P{2} << QStringList{" "} << 0 << chybne << false;
    QTest::newRow("letter for a space: the record says _")
        << dve << "abx"
        << "abx"
        << "  x" << prvni << P{3} << QStringList{"_"} << 0 << chybne << false;
    QTest::newRow("a space finishes a line ending in CR") << dve << "ab c "
                                                          << "ab c \r\n"
                                                          << ""
                                                          << "de." << P{} << QStringList{} << 1 << konecRadku << false;
    QTest::newRow("another character finishes it as an error")
        << dve << "ab cx"
        << "ab cx\r\n"
        << ""
        << "de." << P{5} << QStringList{"x"} << 1 << konecRadku << false;
    QTest::newRow("a line cut at a space is finished by a space")
        << QStringList{"ab ", "cd\r"} << "ab "
        << "ab \r\n"
        << ""
        << "cd\r" << P{} << QStringList{} << 1 << konecRadku << false;
    // The last line keeps its own last character: typing it is right.
    QTest::newRow("whole text with a right last character") << dve << "ab c de."
                                                            << "ab c \r\nde.\r\n"
                                                            << ""
                                                            << "" << P{} << QStringList{} << 2 << konecTextu << false;
    QTest::newRow("wrong last character") << dve << "ab c de!"
                                          << "ab c \r\nde!\r\n"
                                          << ""
                                          << "" << P{10} << QStringList{"!"} << 2 << konecTextu << false;
    QTest::newRow("space for the last character") << dve << "ab c de "
                                                  << "ab c \r\nde_\r\n"
                                                  << ""
                                                  << "" << P{10} << QStringList{" "} << 2 << konecTextu << false;
    QTest::newRow("three lines: the last one is typed too") << QStringList{"a\r", "b\r", "c\r"} << "a b c "
                                                            << "a \r\nb \r\nc \r\n"
                                                            << ""
                                                            << "" << P{} << QStringList{} << 3 << konecTextu << false;
    QTest::newRow("nothing is judged after the end") << dve << "ab c de.xy"
                                                     << "ab c \r\nde.\r\n"
                                                     << ""
                                                     << "" << P{} << QStringList{} << 2 << konecTextu << false;
    QTest::newRow("three errors in a row block")
        << dve << "xyz"
        << "xyz"
        << "xyz" << prvni << P{1, 2, 3} << QStringList{"x", "y", "_"} << 0 << chybne << true;
    QTest::newRow("a right character between errors: no block")
        << QStringList{"abcd\r"} << "xbyz"
        << "xbyz"
        << "x yz"
        << "abcd\r" << P{1, 3, 4} << QStringList{"x", "y", "z"} << 0 << chybne << false;
    QTest::newRow("errors on both sides of a line break are not in a row")
        << QStringList{"ab\r", "cd\r"} << "axyq"
        << "axy\r\nq"
        << "q"
        << "cd\r" << P{2, 3, 6} << QStringList{"x", "y", "q"} << 1 << chybne << false;
    QTest::newRow("three errors at a line's end block")
        << QStringList{"abc\r", "d\r"} << "axyz"
        << "axyz\r\n"
        << ""
        << "d\r" << P{2, 3, 4} << QStringList{"x", "y", "z"} << 1 << konecRadku << true;
}

void TstVyuka::judging()
{
    QFETCH(QStringList, radky);
    QFETCH(QString, napsano);
    ModPromenne s;
    s.radkyTextu = radky;
    RadekVyuky r = radekTextu(radky, 0);
    UhozVyuky u;
    double ted = 100;
    for (QChar c : napsano) {
        // Far enough apart that a block never holds.
        ted += 2;
        QVERIFY(propustitBlokem(s, ted));
        // Past the end of the text nothing is judged.
        const bool konec = r.radek.isEmpty();
        const UhozVyuky v = posouditZnak(s, r, c, ted);
        if (!konec)
            u = v;
    }
    QTEST(s.zaznamVyuky, "zaznam");
    QTEST(r.chyby, "chybovyRadek");
    QTEST(r.radek, "radek");
    QTEST(s.poziceChyb, "pozice");
    QTEST(s.znakyChyb, "znaky");
    QCOMPARE(qsizetype(s.pocetChyb), s.poziceChyb.size());
    QTEST(int(s.hotoveRadky), "hotove");
    QTEST(int(u.druh), "druh");
    QTEST(u.blokovano, "blok");
}

// The error list and the per-character tally with its pauses: a space is "_",
// the keystroke that finishes a line is not tallied and moves no pause.
void TstVyuka::tallies()
{
    ModPromenne s;
    s.radkyTextu = {QStringLiteral("a a\r"), QStringLiteral("aa\r")};
    RadekVyuky r = radekTextu(s.radkyTextu, 0);
    const auto uhoz = [&](QChar c, double ted) { return posouditZnak(s, r, c, ted); };

    uhoz(QLatin1Char('a'), 10.0);
    uhoz(QLatin1Char(' '), 10.5);
    UhozVyuky u = uhoz(QLatin1Char('b'), 11.25);
    QCOMPARE(u.radekSeznamu, 0);
    QVERIFY(u.novyRadekSeznamu);
    uhoz(QLatin1Char(' '), 12.0); // finishes the line
    QCOMPARE(s.casPoslednihoUhozu, pevnaCarka(11.25));
    uhoz(QLatin1Char('a'), 13.0);
    u = uhoz(QLatin1Char('b'), 13.1);
    QCOMPARE(u.radekSeznamu, 0);
    QVERIFY(!u.novyRadekSeznamu);
    // A wrong space at the line's end goes into the list as "_".
    u = uhoz(QLatin1Char('x'), 13.3);
    QCOMPARE(u.druh, UhozVyuky::KonecTextu);

    QCOMPARE(s.psaneZnaky, (QStringList{"a", "_", "b"}));
    QCOMPARE(s.pocetPsanych, (QList<qint16>{2, 1, 2}));
    // a: the first keystroke, then 13.0 after 11.25; _: 0.5; b: 0.75 and 0.1.
    QCOMPARE(s.prodlevy, (QList<qint64>{17500, 5000, 8500}));
    QCOMPARE(s.chybneZnaky, (QStringList{"b", "x"}));
    QCOMPARE(s.pocetChybnych, (QList<qint16>{2, 1}));
    QCOMPARE(radekSeznamuChyb(s, 0), QStringLiteral("b         2"));
    QCOMPARE(radekSeznamuChyb(s, 1), QStringLiteral("x         1"));

    ModPromenne m;
    m.radkyTextu = {QStringLiteral("ab\r")};
    RadekVyuky q = radekTextu(m.radkyTextu, 0);
    posouditZnak(m, q, QLatin1Char(' '), 1.0);
    QCOMPARE(m.chybneZnaky, QStringList{"_"});
    QCOMPARE(radekSeznamuChyb(m, 0), QStringLiteral("_         1"));
}

void TstVyuka::blockHoldsForASecond_data()
{
    QTest::addColumn<double>("po");
    QTest::addColumn<bool>("propusti");
    QTest::newRow("at once") << 0.0 << false;
    QTest::newRow("half a second") << 0.5 << false;
    QTest::newRow("just under a second") << 0.999 << false;
    QTest::newRow("a second") << 1.0 << true;
    QTest::newRow("later") << 7.0 << true;
}

void TstVyuka::blockHoldsForASecond()
{
    QFETCH(double, po);
    QFETCH(bool, propusti);
    ModPromenne s;
    s.blokovano = true;
    s.casBlokovani = 500.25;
    QCOMPARE(propustitBlokem(s, 500.25 + po), propusti);
    // An expired block is lifted; one that holds stays.
    QCOMPARE(s.blokovano, !propusti);
    QCOMPARE(s.casBlokovani, propusti ? 0.0 : 500.25);
}

void TstVyuka::startShowsThePractice()
{
    Praxe f;
    const QStringList radky = radkyPo(12, QStringLiteral("fjfj dkdk "));
    f.zahajit(QStringLiteral("01 dfjk"), radky);
    QCOMPARE(f.s().rezim, Rezim::Vyuka);
    QCOMPARE(f.s().nazevTestu, QStringLiteral("01 dfjk"));
    QCOMPARE(f.s().radkyTextu, radky);
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tastro  - 01 dfjk"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblNazev")->text(), QStringLiteral("01 dfjk"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblDoba")->text(), QStringLiteral("1 min"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblZtrata")->text(), QStringLiteral("20"));
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCasik")->Enabled());
    QVERIFY(f.p().isVisible());
    QVERIFY(!ovladac<TypingBox>(&f.w, "txtVysledek")->isVisible());
    QVERIFY(ovladac<TypingBox>(&f.p(), "txtVVysledek")->isVisible());
    QVERIFY(ovladac<TypingBox>(&f.p(), "txtVVysledek")->hasFocus());
    // Row 0 the first line, the error row empty, rows 2 to 10 lines 2 to 10;
    // the CR that ends a line shows as a blank.
    QCOMPARE(f.radek(0), QStringLiteral("fjfj dkdk 1 "));
    QCOMPARE(f.radek(1), QString());
    for (int i = 2; i <= 10; ++i)
        QCOMPARE(f.radek(i), QStringLiteral("fjfj dkdk %1 ").arg(i));
    QCOMPARE(prvekPole<QLabel>(&f.p(), "lblRadek", 0)->font().pointSize(), 10);
}

void TstVyuka::startPanelsFollowTheOptions_data()
{
    QTest::addColumn<QString>("klavesnice");
    QTest::addColumn<QString>("limity");
    QTest::addColumn<QString>("seznam");
    QTest::newRow("all shown") << "1"
                               << "1"
                               << "1";
    QTest::newRow("keyboard hidden") << "0"
                                     << "1"
                                     << "1";
    QTest::newRow("limits hidden") << "1"
                                   << "0"
                                   << "1";
    QTest::newRow("error list hidden") << "1"
                                       << "1"
                                       << "0";
}

void TstVyuka::startPanelsFollowTheOptions()
{
    QFETCH(QString, klavesnice);
    QFETCH(QString, limity);
    QFETCH(QString, seznam);
    Praxe f;
    moznosti().ZobrazKlavesnici = cistPrepinacKlavesnice(klavesnice);
    moznosti().LimityVisible = cistPrepinac(limity);
    moznosti().SeznamChyb = cistPrepinac(seznam);
    f.zahajit(QStringLiteral("x"), radkyPo(2, QStringLiteral("a")));
    QCOMPARE(ovladac<PanelKlavesnice>(&f.w, "picKlavesnice")->klavesniceViditelna(), klavesnice == QLatin1String("1"));
    QCOMPARE(ovladac<PanelLimitu>(&f.w, "frmLimity")->isHidden(), limity != QLatin1String("1"));
    QCOMPARE(ovladac<SeznamChyb>(&f.w, "frmSeznamChyb")->isHidden(), seznam != QLatin1String("1"));
}

// A one-line text after a twelve-line one: no row keeps a line of the old
// text, so nothing of it can be typed and scored.
void TstVyuka::shortTextAfterALongOneLeavesNoRows()
{
    Praxe f;
    f.zahajit(QStringLiteral("dlouhy"), radkyPo(12, QStringLiteral("stary ")));
    f.zahajit(QStringLiteral("kratky"), QStringList{QStringLiteral("novy.")});
    QCOMPARE(f.radek(0), QStringLiteral("novy."));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(f.radek(i), QString());
    // The same after the rows are put back to the start.
    f.w.ObnovitRadky();
    QCOMPARE(f.radek(0), QStringLiteral("novy."));
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(f.radek(i), QString());
}

void TstVyuka::noLinesStartNothing()
{
    Praxe f;
    f.zahajit(QStringLiteral("prazdny"), {});
    QVERIFY(f.s().rezim == Rezim::Zadny);
    QVERIFY(!f.p().isVisible());
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tastro"));
}

// A text from a practice file typed to its end, every line with it: the last
// line too, its last character typed right.
void TstVyuka::typedToTheEndWithEveryLine()
{
    Praxe f;
    const QStringList radky = radkyPisemnosti(QStringLiteral("fj fj\r\ndk dk\r\n\r\njdk."));
    QCOMPARE(radky.size(), 3);
    f.zahajit(QStringLiteral("fj"), radky);

    f.napsat(QStringLiteral("fj fj\n"));
    QCOMPARE(f.radek(0), QStringLiteral("dk dk "));
    QCOMPARE(f.radek(2), QStringLiteral("jdk."));
    QCOMPARE(f.radek(3), QString());
    QVERIFY(f.s().testZahajen);
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    f.napsat(QStringLiteral("dk dk "));
    QCOMPARE(f.radek(0), QStringLiteral("jdk."));
    QCOMPARE(f.radek(2), QString());
    f.napsat(QStringLiteral("jdk"));
    QCOMPARE(f.results, 0);
    f.napsat(QStringLiteral("."));
    // The test has ended with the keystroke; its result opens after it.
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrVypnuti")->Enabled());
    QCOMPARE(f.results, 0);
    QTRY_COMPARE(f.results, 1);
    QCOMPARE(f.zaznamPriVysledku, QStringLiteral("fj fj \r\ndk dk \r\njdk.\r\n"));
    QCOMPARE(f.s().hotoveRadky, 3);
    QCOMPARE(f.s().pocetChyb, 0);
    QCOMPARE(f.clicks, 16);
    QCOMPARE(f.s().TestParameters.ukonceni - f.s().TestParameters.zahajeni, 3);
    // A keystroke after the end counts for nothing.
    f.napsat(QStringLiteral("f"));
    QCOMPARE(f.clicks, 16);
    QCOMPARE(f.s().zaznamVyuky, f.zaznamPriVysledku);
}

void TstVyuka::errorsInTheErrorRowAndList()
{
    Praxe f;
    f.zahajit(QStringLiteral("fj"), {QStringLiteral("fjfj fjfj\r"), QStringLiteral("jj\r")});
    f.napsat(QStringLiteral("fx"));
    QCOMPARE(f.radek(1), QStringLiteral(" x"));
    QListWidget *list = ovladac<QListWidget>(&f.w, "lstSeznamChyb");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("x         1"));
    f.napsat(QStringLiteral("f "));
    QCOMPARE(f.radek(1), QStringLiteral(" x _"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("_         1"));
    f.napsat(QStringLiteral(" x"));
    QCOMPARE(f.radek(1), QStringLiteral(" x _ x"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("x         2"));
    QCOMPARE(f.s().pocetChyb, 3);
    // The cursor box stands on the next character, measured in the row's font.
    const QLabel *r0 = prvekPole<QLabel>(&f.p(), "lblRadek", 0);
    QCOMPARE(ovladac<Prechod>(&f.p(), "Shape1")->x(),
             r0->x() + QFontMetrics(r0->font()).horizontalAdvance(r0->text().left(6)));
    // The rows show a line as typed, markup included.
    QCOMPARE(r0->textFormat(), Qt::PlainText);
    QCOMPARE(prvekPole<QLabel>(&f.p(), "lblRadek", 1)->textFormat(), Qt::PlainText);
    // The finished line empties the error row and puts the box at the line's start.
    f.napsat(QStringLiteral("jfj\n"));
    QCOMPARE(f.radek(1), QString());
    QCOMPARE(ovladac<Prechod>(&f.p(), "Shape1")->x(), r0->x());
    QCOMPARE(f.radek(0), QStringLiteral("jj "));
}

void TstVyuka::blockDiscardsTheNextSecond_data()
{
    QTest::addColumn<QString>("zvuk");
    QTest::newRow("error sound on") << "1";
    QTest::newRow("error sound off") << "0";
}

// Three wrong characters in a row: the error sound, the keystrokes of the next
// second lost, and the first one after it counted.
void TstVyuka::blockDiscardsTheNextSecond()
{
    QFETCH(QString, zvuk);
    Praxe f;
    moznosti().ZvukChybaB = cistPrepinac(zvuk);
    f.zahajit(QStringLiteral("fj"), {QStringLiteral("fjfj fjfj fjfj\r")});
    f.napsat(QStringLiteral("fxyz"), 0.1);
    QCOMPARE(f.s().pocetChyb, 3);
    QVERIFY(f.s().blokovano);
    QCOMPARE(f.errorSounds, zvuk == QLatin1String("1") ? 1 : 0);
    const int clicks = f.clicks;
    const QString zaznam = f.s().zaznamVyuky;
    // Within the second: lost, right or wrong, with no click.
    f.napsat(QStringLiteral("j"), 0.3);
    f.napsat(QStringLiteral("q"), 0.3);
    f.napsat(QStringLiteral("f"), 0.3);
    QCOMPARE(f.s().zaznamVyuky, zaznam);
    QCOMPARE(f.radek(1), QStringLiteral(" xyz"));
    QCOMPARE(f.clicks, clicks);
    // After it: counted, a wrong one as an error.
    f.napsat(QStringLiteral("w"), 0.2);
    QCOMPARE(f.s().zaznamVyuky, zaznam + QLatin1Char('w'));
    QCOMPARE(f.s().pocetChyb, 4);
    QCOMPARE(f.clicks, clicks + 1);
    QCOMPARE(f.radek(1), QStringLiteral(" xyzw"));
}

// An input method may commit several characters, or a letter and its mark
// apart: each character is judged, composed.
void TstVyuka::severalCharactersInOneChange()
{
    Praxe f;
    f.zahajit(QStringLiteral("cz"), {QString::fromUtf8("fjč ž\r"), QStringLiteral("a\r")});
    QInputMethodEvent dvaZnaky;
    dvaZnaky.setCommitString(QStringLiteral("fj"));
    QApplication::sendEvent(f.box(), &dvaZnaky);
    QCOMPARE(f.s().zaznamVyuky, QStringLiteral("fj"));
    QCOMPARE(f.radek(1), QStringLiteral("  "));
    QInputMethodEvent rozlozene;
    rozlozene.setCommitString(QString::fromUtf8("c\u030C"));
    QApplication::sendEvent(f.box(), &rozlozene);
    QCOMPARE(f.s().zaznamVyuky, QString::fromUtf8("fjč"));
    QCOMPARE(f.s().pocetChyb, 0);
    // A commit that runs over the line's end finishes it and goes on in the next.
    QInputMethodEvent pres;
    pres.setCommitString(QString::fromUtf8(" ž a"));
    QApplication::sendEvent(f.box(), &pres);
    QCOMPARE(f.s().zaznamVyuky, QString::fromUtf8("fjč ž \r\na"));
    QCOMPARE(f.radek(0), QStringLiteral("a "));
    QCOMPARE(f.s().pocetChyb, 0);
    QVERIFY(f.box()->toPlainText().isEmpty());
}

// Sixty keystrokes a second, the clock ticking between them: every character
// judged, none lost or out of order.
void TstVyuka::sixtyKeystrokesASecondInOrder()
{
    Praxe f;
    QString text;
    for (int i = 0; i < 12; ++i)
        text += QStringLiteral("fjdk slal jfkd\r\n");
    const QStringList radky = radkyPisemnosti(text);
    f.zahajit(QStringLiteral("rychle"), radky);
    QString napsano;
    for (const QString &r : radky)
        napsano += QString(r).replace(QLatin1Char('\r'), QLatin1Char(' '));
    for (QChar c : napsano) {
        f.clock().advance(1.0 / 60);
        ovladac<Casovac>(&f.w, "tmrCas")->tick();
        QTest::sendKeyEvent(QTest::Click, f.box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTRY_COMPARE(f.results, 1);
    QString ocekavany = text;
    ocekavany.replace(QStringLiteral("\r\n"), QStringLiteral(" \r\n"));
    QCOMPARE(f.zaznamPriVysledku, ocekavany);
    QCOMPARE(f.s().pocetChyb, 0);
    QCOMPARE(f.clicks, napsano.size());
}

void TstVyuka::pasteAndEditingKeysDoNothing()
{
    Praxe f;
    f.zahajit(QStringLiteral("fj"), {QStringLiteral("fjfj\r")});
    QApplication::clipboard()->setText(QStringLiteral("fjfj "));
    QTest::keyClick(f.box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.box(), Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY(f.box()->toPlainText().isEmpty());
    QVERIFY(f.s().zaznamVyuky.isEmpty());
    QVERIFY(!f.s().testZahajen);
    f.napsat(QStringLiteral("fx"));
    for (Qt::Key k : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left})
        QTest::keyClick(f.box(), k);
    // Enter inside a line types nothing.
    QTest::keyClick(f.box(), Qt::Key_Return);
    QCOMPARE(f.s().zaznamVyuky, QStringLiteral("fx"));
    QCOMPARE(f.radek(1), QStringLiteral(" x"));
    QCOMPARE(f.results, 0);
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QVERIFY(f.box()->hasFocus());
}

void TstVyuka::f2AndF5()
{
    Praxe f;
    const QStringList radky{QStringLiteral("fjfj\r"), QStringLiteral("dkdk\r")};
    f.zahajit(QStringLiteral("fj"), radky);
    f.napsat(QStringLiteral("fjfj\nd"));
    QCOMPARE(f.radek(0), QStringLiteral("dkdk "));
    // F2: the first line back, the error row empty, the box at the start, and
    // the next keystroke starts a new test.
    QTest::keyClick(f.box(), Qt::Key_F2);
    QCOMPARE(f.radek(0), QStringLiteral("fjfj "));
    QCOMPARE(f.radek(1), QString());
    QCOMPARE(f.radek(2), QStringLiteral("dkdk "));
    QCOMPARE(ovladac<Prechod>(&f.p(), "Shape1")->x(), prvekPole<QLabel>(&f.p(), "lblRadek", 0)->x());
    QVERIFY(!f.s().testZahajen);
    QVERIFY(f.s().zaznamVyuky.isEmpty());
    f.napsat(QStringLiteral("fj"));
    QCOMPARE(f.s().zaznamVyuky, QStringLiteral("fj"));
    QVERIFY(f.s().testZahajen);
    // F5: the result of the practice so far.
    QTest::keyClick(f.box(), Qt::Key_F5);
    QCOMPARE(f.results, 1);
    QCOMPARE(f.zaznamPriVysledku, QStringLiteral("fj"));
}

// The input takes the focus back from other controls of the main window, but
// not from a dialog.
void TstVyuka::focusComesBackOnlyWhenFree()
{
    Praxe f;
    QVERIFY(QTest::qWaitForWindowActive(&f.w));
    auto *jine = new QLineEdit(f.w.centralWidget());
    jine->setGeometry(0, 0, 50, 20);
    jine->show();
    f.zahajit(QStringLiteral("fj"), {QStringLiteral("fjfj\r")});
    QVERIFY(f.box()->hasFocus());
    jine->setFocus();
    QTRY_VERIFY(f.box()->hasFocus());

    bool drzi = false;
    QDialog dlg(&f.w);
    auto *pole = new QLineEdit(&dlg);
    QTimer::singleShot(0, &dlg, [&] {
        pole->setFocus();
        QTest::qWait(50);
        drzi = pole->hasFocus() && !f.box()->hasFocus();
        dlg.accept();
    });
    dlg.exec();
    QVERIFY(drzi);
    f.w.activateWindow();
    QTRY_VERIFY(f.box()->hasFocus());
}

// A practice through the real result window under an identity: the practice's
// figures, and the record in the identity's history.
void TstVyuka::resultAndHistoryOfAPractice()
{
    Program p;
    std::unique_ptr<frmVysledek> dlg;
    p.w->otevritVysledek = [&] {
        dlg = std::make_unique<frmVysledek>(p.w.get(), *p.w, app(), aktualniIdentita().jmeno());
        dlg->otevrit();
    };
    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Karel"));
    p.w->Vymazat();
    p.priprava().TestParameters.dobaTestu = 1;
    p.priprava().TestParameters.ztrataZaChybu = 10;
    p.w->zahajitVyuku(QStringLiteral("01 dfjk"), radkyPisemnosti(QStringLiteral("fjfj dkdk\r\njjff.\r\n")));
    TypingBox *box = ovladac<TypingBox>(p.w.get(), "txtVVysledek");
    // Ten seconds over 16 keystrokes, one error; Enter finishes the last line.
    const QString napsat = QStringLiteral("fjfj dkxk jjff.\n");
    for (QChar c : napsat) {
        p.bezet(0.625, 0.125);
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTRY_VERIFY(dlg && dlg->nacteno());
    const QString zaznam = QStringLiteral("fjfj dkxk \r\njjff. \r\n");
    QCOMPARE(ovladac<QLabel>(dlg.get(), "lblPocetChyb")->text(), QStringLiteral("1"));
    const qint16 hrube = SpocitatHrubeUhozy(zaznam, true);
    QCOMPARE(ovladac<QLabel>(dlg.get(), "lblHrubeUhozy")->text(), QString::number(hrube));
    QCOMPARE(ovladac<QLabel>(dlg.get(), "lblCisteUhozy")->text(), QString::number(hrube - 10));
    QCOMPARE(ovladac<QLabel>(dlg.get(), "lblDobaTestu")->text(), QStringLiteral("00 : 09"));
    const QString ide = p.t.programFolder() + QStringLiteral("/uzivatele/Karel.ide");
    const QString historie = decodeCp1250(readBytes(ide));
    QVERIFY2(historie.startsWith(QStringLiteral("01 dfjk_")), qPrintable(historie));
    QVERIFY2(historie.contains(QStringLiteral("\r\n") + zaznam + QStringLiteral("#\r\n")), qPrintable(historie));
    // Closed, the practice is ready again from its first line.
    QTest::mouseClick(ovladac<QPushButton>(dlg.get(), "cmdOK"), Qt::LeftButton);
    QCOMPARE(prvekPole<QLabel>(p.w.get(), "lblRadek", 0)->text(), QStringLiteral("fjfj dkdk "));
    QVERIFY(p.s().zaznamVyuky.isEmpty());
    dlg.reset();
}

QTEST_MAIN(TstVyuka)
#include "tst_vyuka.moc"
