// The main window's engine: the target display and its scroll rule, typing,
// the clock and the ends of a test, reset and restart, font levels, layout
// and the menu's rules. Driven with key events, a scripted clock and manual
// timers on the offscreen platform.

#include "testsupport.h"
#include "ovladace.h"

#include "platform/casovac.h"
#include "engine/panely.h"
#include "engine/hodiny.h"
#include "platform/platform.h"
#include "engine/krokhodin.h"
#include "engine/rozvrzeni.h"
#include "engine/textblok.h"
#include "platform/store.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "platform/zamky.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QWindow>
#include <QtTest>

namespace {

// A text of `n` characters that ends in a full stop (no line end).
QString prose(int n)
{
    const QString base = QString::fromUtf8("Žluťoučký kůň úpěl ďábelské ódy a pak se napil vody z potoka. ");
    QString t;
    while (t.size() < n)
        t += base;
    t.truncate(n - 1);
    return t + QLatin1Char('.');
}

struct Fixture {
    TestContext t;
    frmZaklad w{stavTestu()};
    int clicks = 0;
    int endSounds = 0;
    int results = 0;
    QList<double> endSoundAt;

    explicit Fixture(const QString &text = prose(3000))
    {
        Casovac::setManual(true);
        moznosti().Chyba = 20;
        moznosti().Zastav = 6;
        moznosti().Pismo = 1;
        moznosti().ZvukKonecB = true;
        w.zvukKlik = [this] { ++clicks; };
        w.zvukKonec = [this] {
            ++endSounds;
            endSoundAt << app().platform->casHodin() - w.prubeh().stav().TestParameters.startHodin;
        };
        w.otevritVysledek = [this] { ++results; };
        writeBytes(t.programFolder() + "/cviceni/001 Test.txt", encodeCp1250(text));
        w.resize(twipsToPx(15000), twipsToPx(10500));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

    const ModPromenne &s() { return w.prubeh().stav(); }
    PripravaTestu &priprava() { return w.priprava(); }
    const StavPosunu &posun() { return ovladac<PlochaZadani>(&w, "plochaZadani")->posun(); }
    ScriptedPlatform &p() { return t.platform(); }
    // The free-copying box, found by its name.
    TypingBox *box() { return ovladac<TypingBox>(&w, "txtVysledek"); }

    // Prepares a free-copying test as the one-minute entry and the catalogue do.
    void prepare(int minutes = 1, const QString &name = QStringLiteral("001 Test"))
    {
        w.priprava().TestParameters.dobaTestu = static_cast<qint16>(minutes);
        w.priprava().TestParameters.ztrataZaChybu = moznosti().Chyba;
        QVERIFY(w.spustitCviceni(name, nullptr));
    }

    // Types a text key by key, Czech letters included.
    void type(const QString &text)
    {
        TypingBox *pole = box();
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(pole, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, pole, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Advances the clock in steps, letting the clock timer tick at each.
    void run(double seconds, double step = 0.002)
    {
        Casovac *tmrCas = ovladac<Casovac>(&w, "tmrCas");
        for (double done = 0; done < seconds - 1e-9; done += step) {
            p().advance(step);
            tmrCas->tick();
        }
    }
};

} // namespace

class TstEngine : public QObject {
    Q_OBJECT

private slots:
    void init() { }

    void wrapsAtWordBoundaries_data();
    void wrapsAtWordBoundaries();
    void scrollRuleStepsAtTheFurthestLength();
    void readerRegularisesTheEnding_data();
    void readerRegularisesTheEnding();
    void comparisonTargetRepetition_data();
    void comparisonTargetRepetition();
    void unreadableExerciseStartsNoTest_data();
    void unreadableExerciseStartsNoTest();
    void catalogueStartShowsTheInstruction();
    void firstKeystrokeStartsTheTest();
    void crLfInTheTypedText();
    void deadKeysComposeToOneKeystroke();
    void pasteIsRefused();
    void clockStep_data();
    void clockStep();
    void clockSleepsUntilDue();
    void clockCaptions_data();
    void clockCaptions();
    void oneMinuteTestEnds();
    void samplesNeverGoNegative();
    void inactivityEndsTheTest();
    void f5BeforeTheFirstKeystroke();
    void shortcutsFollowTheRulesWhenTheyFire();
    void closingDuringATestStopsItsTimers();
    void closingDuringATestAsksFirst();
    void welcomeUntilSomethingStarts();
    void f2RestartsAfterHalfAMinute();
    void backspaceWithoutCorrections_data();
    void backspaceWithoutCorrections();
    void escDoesNotEndTheTest();
    void clockSurvivesMidnight();
    void displayScrollsWhileTyping();
    void copiesFollowTheModelAtOnce();
    void copiesRefittedOnResize();
    void smallWindowIsEnlargedAgain();
    void lockIndicatorsFollowTheKeys();
    void resetClearsTheTypedText();
    void minimumWindowSize();
    void stripesFollowTheLevel();
    void smallLevelAgainSavesNothing();
    void menuRulesDuringATest();
    void controlsFoundByTheirNames_data();
    void controlsFoundByTheirNames();
};

void TstEngine::wrapsAtWordBoundaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chars");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << "abc def" << 10 << QStringList{"abc def"};
    QTest::newRow("breaks after a space") << "abc def ghi" << 8 << QStringList{"abc def ", "ghi"};
    QTest::newRow("a space just past the edge hangs") << "abcd efgh" << 4 << QStringList{"abcd ", "efgh"};
    QTest::newRow("a long word is cut") << "abcdefghij" << 4 << QStringList{"abcd", "efgh", "ij"};
    QTest::newRow("final line break leaves an empty line") << "ab\r\ncd\r\n" << 10 << QStringList{"ab", "cd", ""};
}

void TstEngine::wrapsAtWordBoundaries()
{
    QFETCH(QString, text);
    QFETCH(int, chars);
    QFETCH(QStringList, lines);
    QString plain = text;
    plain.replace("\r\n", "\n");
    QCOMPARE(zalomitText(plain.split('\n'), chars), lines);
}

void TstEngine::scrollRuleStepsAtTheFurthestLength()
{
    // 78 characters a line and a third of the area of 130 characters.
    StavPosunu s;
    Plocha p;
    for (auto &k : p.kopie)
        k.height = 30000;
    p.doKlidu(240);
    Miry m;
    m.sirkaZnaku = 120;
    m.sirkaKopie = 78 * 120;
    m.vyskaZnaku = 240;
    m.radek = 240;
    m.vyskaZadani = 5 * 240; // 78 * 5 / 3 = 130
    QList<int> steps;
    auto typeTo = [&](int from, int to) {
        for (int len = from; len <= to; ++len)
            if (pravidloPosunu(s, p, len, m))
                steps << len;
    };
    typeTo(1, 220);
    QCOMPARE(s.znakuNaRadek, qint16(78));
    QCOMPARE(s.tretinaPlochy, qint16(130));
    QCOMPARE(steps, (QList<int>{125, 203}));
    // Deleting and retyping does not step again.
    steps.clear();
    typeTo(190, 215);
    for (int len = 215; len >= 100; --len)
        if (pravidloPosunu(s, p, len, m))
            steps << len;
    typeTo(100, 220);
    QVERIFY(steps.isEmpty());
    // A text of 1000 twips or less never scrolls.
    StavPosunu s2;
    Plocha small;
    small.kopie[0].height = 1000;
    for (int len = 1; len < 400; ++len)
        QVERIFY(!pravidloPosunu(s2, small, len, m));
    QCOMPARE(s2.nejdelsiOpis, qint16(0));
}

void TstEngine::readerRegularisesTheEnding_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("target");
    QTest::newRow("ends in a space") << "Ahoj světe "
                                     << "Ahoj světe\r\n";
    QTest::newRow("ends in a letter") << "Ahoj světe"
                                      << "Ahoj světe\r\n";
    QTest::newRow("ends in a line feed") << "Ahoj\r\nsvěte\r\n"
                                         << "Ahoj\r\nsvěte\r\n";
    QTest::newRow("ends in a bare line feed") << "Ahoj\n"
                                              << "Ahoj\n";
}

void TstEngine::readerRegularisesTheEnding()
{
    QFETCH(QString, file);
    QFETCH(QString, target);
    Fixture f(file);
    f.prepare();
    QCOMPARE(f.s().zadaniCil, target.repeated(5));
    QCOMPARE(prvekPole<TextBlok>(&f.w, "lblZadani", 1)->text(), target);
    QCOMPARE(prvekPole<TextBlok>(&f.w, "lblZadani", 3)->text(), target);
}

void TstEngine::comparisonTargetRepetition_data()
{
    QTest::addColumn<int>("length"); // with the line end the reader adds
    QTest::addColumn<int>("times");
    QTest::newRow("a little under 5000") << 4990 << 5;
    QTest::newRow("exactly 5000") << 5000 << 1;
    QTest::newRow("a little over 5000") << 5010 << 3;
    QTest::newRow("just under 10000") << 9990 << 3;
    QTest::newRow("10000 and more") << 12000 << 1;
}

void TstEngine::comparisonTargetRepetition()
{
    QFETCH(int, length);
    QFETCH(int, times);
    Fixture f(prose(length - 2));
    f.prepare();
    QCOMPARE(f.s().zadaniCil.size(), qsizetype(length) * times);
    // Copies 2 and 3 show only for a text taller than 2000 twips.
    QVERIFY(f.w.plocha().kopie[0].height > 2000);
    QVERIFY(prvekPole<TextBlok>(&f.w, "lblZadani", 2)->isVisible());
}

void TstEngine::unreadableExerciseStartsNoTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << "002 Nikde" << QByteArray();
    QTest::newRow("empty") << "002 Prázdný" << QByteArray("");
}

void TstEngine::unreadableExerciseStartsNoTest()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    Fixture f;
    f.prepare();
    const QString before = f.s().zadaniCil;
    if (!content.isNull())
        writeBytes(f.t.programFolder() + "/cviceni/" + name + ".txt", content);
    f.p().messages.clear();
    f.priprava().TestParameters.dobaTestu = 1;
    QVERIFY(!f.w.spustitCviceni(name, nullptr));
    QCOMPARE(f.p().messages.size(), 1);
    QCOMPARE(f.p().messages[0].title, QString("Přerušení"));
    QCOMPARE(f.p().messages[0].icon, MsgIcon::Error);
    QVERIFY(f.p().messages[0].text.contains(name));
    // The test prepared before stays as it was.
    QCOMPARE(f.s().zadaniCil, before);
    QCOMPARE(f.s().nazevTestu, QString("001 Test"));
}

void TstEngine::catalogueStartShowsTheInstruction()
{
    Fixture f;
    moznosti().Chyba = 20;
    f.prepare(1);
    QCOMPARE(f.p().messages.size(), 1);
    const ShownMessage &m = f.p().messages[0];
    QCOMPARE(m.title, QString("Informace"));
    QCOMPARE(m.icon, MsgIcon::Information);
    QCOMPARE(m.text,
             QString("Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '001 Test' po dobu 1 "
                     "minut při ztrátě 20 úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. "
                     "Klávesou F2 spustíte tento test znovu. Máte možnost mazat text. Kliknutím na OK spustíte "
                     "test. Hodně štěstí!."));
    QCOMPARE(f.w.windowTitle(), QString("Tastro - 001 Test"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblNazev")->text(), QString("001 Test"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblDoba")->text(), QString("1 min"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblZtrata")->text(), QString("20"));
    QCOMPARE(ovladac<QLabel>(&f.w, "lblZahajeni")->text(), QString("10:00:00   13.12.2026"));
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCasik")->Enabled());
    QCOMPARE(f.s().rezim, Rezim::Cviceni);
    // A precision test names the other variant.
    f.priprava().bezOprav = true;
    f.prepare(1);
    QVERIFY(f.p().messages.last().text.startsWith("Snažte se co nejrychleji s co nejmenším počtem chyb na přesnost"));
    QVERIFY(f.p().messages.last().text.contains("nemáte možnost mazat při testu text, proto doporučuji psát pomale"));
}

void TstEngine::firstKeystrokeStartsTheTest()
{
    Fixture f;
    f.prepare();
    QVERIFY(!f.s().testZahajen);
    f.p().setTimer(36000.4);
    QTest::keyClick(f.box(), Qt::Key_A);
    QVERIFY(f.s().testZahajen);
    QCOMPARE(f.s().TestParameters.zahajeni, 36000);
    QCOMPARE(f.s().TestParameters.startHodin, f.s().TestParameters.zahajeni);
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QVERIFY(ovladac<Casovac>(&f.w, "tmrVypnuti")->Enabled());
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrCasik")->Enabled());
    QCOMPARE(ovladac<QLabel>(&f.w, "lblZahajeni")->text(), QString("10:00:00   13.12.2026"));
    QCOMPARE(f.clicks, 1);
    QVERIFY(f.s().napsanoNeco);
}

void TstEngine::crLfInTheTypedText()
{
    Fixture f;
    f.prepare();
    f.type("ab");
    QTest::keyClick(f.box(), Qt::Key_Return);
    f.type("c");
    QCOMPARE(f.box()->toPlainText(), QString("ab\nc"));
    QCOMPARE(f.w.textOpisu(), QString("ab\r\nc"));
    QCOMPARE(f.clicks, 4);
}

void TstEngine::deadKeysComposeToOneKeystroke()
{
    Fixture f;
    f.prepare();
    // A dead háček alone changes nothing.
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Caron, Qt::NoModifier, QString());
    QApplication::sendEvent(f.box(), &dead);
    QCOMPARE(f.clicks, 0);
    QVERIFY(!f.s().testZahajen);
    // The composed letter arrives as one key event...
    QTest::keyClick(f.box(), Qt::Key_T, Qt::NoModifier);
    QKeyEvent composed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ť"));
    QApplication::sendEvent(f.box(), &composed);
    QCOMPARE(f.clicks, 2);
    // ...or, through an input method, as a pre-edit followed by one commit.
    QInputMethodEvent preedit(QStringLiteral("ˇ"), {});
    QApplication::sendEvent(f.box(), &preedit);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ě"));
    QApplication::sendEvent(f.box(), &commit);
    QCOMPARE(f.w.textOpisu(), QString::fromUtf8("tťě"));
    QCOMPARE(f.clicks, 3);
}

void TstEngine::pasteIsRefused()
{
    Fixture f;
    f.prepare();
    f.type("abc");
    QApplication::clipboard()->setText(QStringLiteral("vložený text"));
    QTest::keyClick(f.box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.box(), Qt::Key_Insert, Qt::ShiftModifier);
    f.box()->paste();
    QMimeData drop;
    drop.setText(QStringLiteral("tažený text"));
    QVERIFY(!f.box()->canPaste());
    QCOMPARE(f.w.textOpisu(), QString("abc"));
    // The user's clipboard is left alone, also by the clock.
    f.run(3);
    QCOMPARE(QApplication::clipboard()->text(), QString("vložený text"));
}

// --- the clock's step, without widgets ---------------------------------------------

namespace {

// What the clock did over a run: each tick comes `zpozdeni` seconds after the
// moment the step said something was due, as a timer armed for it would.
struct BehHodin {
    QList<double> aktualizace; // elapsed seconds at each update
    QList<int> ukazano;        // the seconds shown at each update
    QList<double> vzorky;      // elapsed seconds at each sample
    QList<double> zvukyKonce;  // elapsed seconds at each start of the end sound
    double konecPri = -1;      // elapsed seconds at the end, -1 without one
    double nejvetsiPodil = 0;
};

BehHodin behHodin(ScriptedPlatform &p, ModPromenne &s, double az, double zpozdeni)
{
    BehHodin b;
    const double start = app().platform->casHodin();
    s.TestParameters.zahajeni = celeSekundy(start);
    s.TestParameters.startHodin = celeSekundy(start);
    s.posledniTikHodin = start;
    s.posledniVzorek = start;
    for (int i = 0; i < 100000; ++i) {
        const double dalsi = pristiKrokHodin(s) + 0.001 + zpozdeni;
        if (dalsi - s.TestParameters.startHodin > az)
            break;
        p.advance(dalsi - app().platform->casHodin());
        const double ted = app().platform->casHodin();
        const double e = ted - s.TestParameters.startHodin;
        s.napsanyText += QStringLiteral("abc"); // three characters between ticks
        const KrokHodin k = krokHodin(s, ted);
        if (k.aktualizace) {
            b.aktualizace << e;
            b.ukazano << k.uplynulo;
            b.nejvetsiPodil = std::max(b.nejvetsiPodil, k.podil);
        }
        if (k.vzorek)
            b.vzorky << e;
        if (k.zvukKonce)
            b.zvukyKonce << e;
        if (k.konec) {
            b.konecPri = e;
            break;
        }
    }
    return b;
}

} // namespace

void TstEngine::clockStep_data()
{
    QTest::addColumn<double>("start");    // the clock value of the first keystroke
    QTest::addColumn<int>("minuty");      // dobaTestu
    QTest::addColumn<double>("az");       // run until this many seconds have elapsed
    QTest::addColumn<double>("zpozdeni"); // how late each tick comes after its moment
    QTest::addColumn<int>("ukazano");     // the seconds shown last
    QTest::addColumn<int>("vzorku");      // samples taken, -1: not counted
    QTest::addColumn<int>("zvuku");       // starts of the end sound
    QTest::addColumn<int>("trvani");      // ukonceni - zahajeni, -1 while running

    // Samples come every 5.003 s here (due + 1 ms + the lateness), counted
    // from the keystroke, which lies 0.3 s after (or before) startHodin.
    QTest::newRow("9 s") << 36000.3 << 3 << 9.5 << 0.002 << 9 << 1 << 0 << -1;
    QTest::newRow("65 s") << 36000.3 << 3 << 65.7 << 0.002 << 65 << 13 << 0 << -1;
    QTest::newRow("one minute ends at 60 s and records 60") << 36000.3 << 1 << 90.0 << 0.002 << 60 << 11 << 1 << 60;
    QTest::newRow("first keystroke in the second half of a second")
        << 36000.7 << 1 << 90.0 << 0.002 << 60 << 12 << 1 << 60;
    QTest::newRow("ticks late by 0.4 s") << 36000.3 << 1 << 90.0 << 0.4 << 60 << -1 << 1 << 60;
    QTest::newRow("two minutes") << 36000.0 << 2 << 200.0 << 0.002 << 120 << 23 << 1 << 120;
    QTest::newRow("across midnight") << 86390.6 << 1 << 90.0 << 0.002 << 60 << 12 << 1 << 60;
}

void TstEngine::clockStep()
{
    QFETCH(double, start);
    QFETCH(int, minuty);
    QFETCH(double, az);
    QFETCH(double, zpozdeni);
    QFETCH(int, ukazano);
    QFETCH(int, vzorku);
    QFETCH(int, zvuku);
    QFETCH(int, trvani);
    TestContext t;
    t.platform().setTimer(start);
    ModPromenne s;
    s.rezim = Rezim::Cviceni;
    s.TestParameters.dobaTestu = static_cast<qint16>(minuty);
    const BehHodin b = behHodin(t.platform(), s, az, zpozdeni);
    const double D = minuty * 60.0;

    // An update more than a second after the one before, never two within a second.
    QVERIFY(!b.aktualizace.isEmpty());
    for (qsizetype i = 1; i < b.aktualizace.size(); ++i) {
        const double mezi = b.aktualizace[i] - b.aktualizace[i - 1];
        QVERIFY2(mezi > 1.0 - 1e-9 || b.aktualizace[i] >= D, qPrintable(QString::number(mezi)));
    }
    QCOMPARE(b.ukazano.last(), ukazano);
    QCOMPARE(int(s.uplynulo), ukazano);
    // The samples: one more than five seconds after the one before, labelled
    // as exact five-second steps, the typed characters of the interval.
    if (vzorku >= 0)
        QCOMPARE(int(s.pocetVzorku), vzorku);
    QCOMPARE(b.vzorky.size(), qsizetype(s.pocetVzorku));
    for (qsizetype i = 0; i < b.vzorky.size(); ++i) {
        if (i > 0) {
            const double mezi = b.vzorky[i] - b.vzorky[i - 1];
            QVERIFY2(mezi > 5.0 && mezi < 5.0 + 0.001 + zpozdeni + 1e-6, qPrintable(QString::number(mezi)));
        }
        QCOMPARE(s.popisyRychlosti[i].toString(), QString::number(5 * (i + 1)) + QStringLiteral(" sec"));
        QVERIFY(s.uhozyVIntervalu[i].toInt() > 0);
    }
    // The end sound: once, in the six seconds before the end.
    QCOMPARE(b.zvukyKonce.size(), qsizetype(zvuku));
    for (double e : b.zvukyKonce)
        QVERIFY2(e > D - 6.0 && e < D, qPrintable(QString::number(e)));
    if (trvani < 0) {
        QCOMPARE(b.konecPri, -1.0);
        QVERIFY(b.nejvetsiPodil < 1.0);
        return;
    }
    // The end at exactly D * 60 seconds after startHodin (as late as the tick
    // comes), with D * 60 recorded and the bar full.
    QVERIFY2(b.konecPri >= D && b.konecPri <= D + zpozdeni + 0.002, qPrintable(QString::number(b.konecPri)));
    QCOMPARE(s.TestParameters.ukonceni - s.TestParameters.zahajeni, trvani);
    QCOMPARE(b.nejvetsiPodil, 1.0);
}

void TstEngine::clockSleepsUntilDue()
{
    Fixture f;
    f.prepare(1);
    f.p().setTimer(36000.25);
    f.type("a");
    // The first keystroke arms the clock for its first update, a second on.
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QVERIFY(qAbs(ovladac<Casovac>(&f.w, "tmrCas")->naplanovano() - 1.0002) < 1e-6);
    // Ticks in between find nothing due and sleep on to the same moment.
    f.p().advance(0.4);
    ovladac<Casovac>(&f.w, "tmrCas")->tick();
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblSekunda", 0)->text(), QString("00"));
    QVERIFY(qAbs(ovladac<Casovac>(&f.w, "tmrCas")->naplanovano() - 0.6002) < 1e-6);
    // Near the end the next thing due is the end itself, at startHodin + 60.
    f.run(59.0, 0.25);
    const double konec = f.s().TestParameters.startHodin + 60.0;
    f.p().setTimer(konec - 0.05);
    ovladac<Casovac>(&f.w, "tmrCas")->tick();
    QVERIFY(qAbs(app().platform->casHodin() + ovladac<Casovac>(&f.w, "tmrCas")->naplanovano() - (konec + 0.0002))
            < 1e-6);
    f.p().setTimer(konec);
    ovladac<Casovac>(&f.w, "tmrCas")->tick();
    QCOMPARE(f.results, 1);
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblMinuta", 0)->text(), QString("01"));
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblSekunda", 0)->text(), QString("00"));
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
}

void TstEngine::clockCaptions_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("secs");
    QTest::newRow("9 s") << 9.0 << "00"
                         << "09";
    QTest::newRow("65 s") << 65.0 << "01"
                          << "05";
    QTest::newRow("119 s") << 119.0 << "01"
                           << "59";
}

void TstEngine::clockCaptions()
{
    QFETCH(double, seconds);
    QFETCH(QString, minutes);
    QFETCH(QString, secs);
    Fixture f;
    f.prepare(3);
    f.type("a");
    f.run(seconds + 0.02, 0.05);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(prvekPole<QLabel>(&f.w, "lblMinuta", i)->text(), minutes);
        QCOMPARE(prvekPole<QLabel>(&f.w, "lblSekunda", i)->text(), secs);
    }
    // The bar has grown in proportion.
    const double expected = ovladac<Prechod>(&f.w, "lblKonecna")->width() * seconds / 180.0;
    QVERIFY(qAbs(ovladac<Prechod>(&f.w, "lblZacatek")->width() - expected) < 3);
}

void TstEngine::oneMinuteTestEnds()
{
    Fixture f;
    f.prepare(1);
    f.type("Žluťoučký");
    f.run(59.5);
    QCOMPARE(f.results, 0);
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblSekunda", 0)->text(), QString("59"));
    QCOMPARE(f.endSounds, 1);
    QVERIFY(f.endSoundAt[0] > 54.0 && f.endSoundAt[0] < 55.0);
    f.run(1.0);
    QCOMPARE(f.results, 1);
    QCOMPARE(f.endSounds, 1);
    QCOMPARE(ovladac<Prechod>(&f.w, "lblZacatek")->width(), ovladac<Prechod>(&f.w, "lblKonecna")->width());
    QVERIFY(!f.box()->isEnabled());
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrVypnuti")->Enabled());
    QCOMPARE(f.s().TestParameters.ukonceni - f.s().TestParameters.zahajeni, 60);
    // Twelve samples of five seconds, labelled as such, none in the error list.
    QCOMPARE(f.s().pocetVzorku, qint16(11));
    QCOMPARE(f.s().popisyRychlosti[2].toString(), QString("15 sec"));
    QCOMPARE(f.s().uhozyVIntervalu[0].toInt(), 9);
    QVERIFY(!f.s().chybyVIntervalu[0].isValid());
    // Without the switch no end sound.
    Fixture quiet;
    moznosti().ZvukKonecB = false;
    quiet.prepare(1);
    quiet.type("a");
    quiet.run(61);
    QCOMPARE(quiet.endSounds, 0);
    QCOMPARE(quiet.results, 1);
}

void TstEngine::samplesNeverGoNegative()
{
    Fixture f;
    f.prepare(1);
    f.type("abcdefghij");
    f.run(5.05);
    QCOMPARE(f.s().pocetVzorku, qint16(1));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(f.box(), Qt::Key_Backspace);
    f.run(5.05);
    QCOMPARE(f.s().pocetVzorku, qint16(2));
    QCOMPARE(f.s().uhozyVIntervalu[1].toInt(), 0);
    QCOMPARE(f.s().delkaPriVzorku, qint16(4));
}

void TstEngine::inactivityEndsTheTest()
{
    Fixture f;
    moznosti().Zastav = 6;
    f.prepare(5);
    f.type("abc");
    for (int i = 0; i < 5; ++i) {
        f.run(1.0, 0.25);
        ovladac<Casovac>(&f.w, "tmrVypnuti")->tick();
    }
    f.type("d"); // a keystroke starts the count again
    for (int i = 0; i < 5; ++i) {
        f.run(1.0, 0.25);
        ovladac<Casovac>(&f.w, "tmrVypnuti")->tick();
    }
    QCOMPARE(f.results, 0);
    f.run(1.0, 0.25);
    ovladac<Casovac>(&f.w, "tmrVypnuti")->tick();
    QCOMPARE(f.results, 1);
    QCOMPARE(f.s().TestParameters.ukonceni, celeSekundy(app().platform->casHodin()));
}

void TstEngine::f5BeforeTheFirstKeystroke()
{
    Fixture f;
    // The entry is enabled as laid out; its rule still holds when F5 fires.
    QVERIFY(ovladac<QAction>(&f.w, "miVyhodnoceniTestu")->isEnabled());
    f.prepare();
    QTest::keyClick(f.box(), Qt::Key_F5);
    QCOMPARE(f.results, 0);
    // A key that reaches the box directly (no shortcut matched) does the same,
    // and so does the end called from elsewhere: no result without a start.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(f.box(), &f5);
    f.w.UkoncitTest();
    QCOMPARE(f.results, 0);
    QCOMPARE(f.s().TestParameters.ukonceni, 0);
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCasik")->Enabled());
    // The test is still prepared: the first keystroke starts it, and F5 ends it.
    f.type("a");
    QVERIFY(f.s().testZahajen);
    QApplication::sendEvent(f.box(), &f5);
    QCOMPARE(f.results, 1);
}

void TstEngine::shortcutsFollowTheRulesWhenTheyFire()
{
    Fixture f;
    f.prepare();
    // "Z&obrazit" opened before the first keystroke disabled the entry...
    f.w.mnuZobrazit_Click();
    QVERIFY(!ovladac<QAction>(&f.w, "miVyhodnoceniTestu")->isEnabled());
    f.type("abc");
    // ...yet F5 ends the test, as the instruction message promises.
    QTest::keyClick(f.box(), Qt::Key_F5);
    QCOMPARE(f.results, 1);
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    // A shortcut of an entry that a running test disables does nothing, even
    // when its menu was last opened with the entry enabled.
    Fixture g;
    int klavesnice = 0;
    g.w.prikazy.klavesnice = [&] { ++klavesnice; };
    g.prepare();
    g.w.mnuZobrazit_Click();
    QVERIFY(ovladac<QAction>(&g.w, "miKlavesnice")->isEnabled());
    QTest::keyClick(g.box(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(klavesnice, 1);
    g.type("a");
    QTest::keyClick(g.box(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(klavesnice, 1);
    QVERIFY(ovladac<Casovac>(&g.w, "tmrCas")->Enabled());
}

void TstEngine::closingDuringATestStopsItsTimers()
{
    Fixture f;
    f.prepare();
    f.type("abc");
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled() && ovladac<Casovac>(&f.w, "tmrVypnuti")->Enabled());
    QStringList bezi;
    f.w.priUkonceni = [&] {
        // While the about window would be shown, nothing of the test ticks.
        for (Casovac *c : {ovladac<Casovac>(&f.w, "tmrCas"), ovladac<Casovac>(&f.w, "tmrCasik"),
                           ovladac<Casovac>(&f.w, "tmrVypnuti"), ovladac<Casovac>(&f.w, "tmrPosun1")})
            if (c->Enabled())
                bezi << c->objectName();
        for (int i = 0; i < 10; ++i)
            ovladac<Casovac>(&f.w, "tmrVypnuti")->tick();
    };
    f.p().answers.enqueue(MsgAnswer::Yes);
    const qsizetype zprav = f.p().messages.size();
    f.w.close();
    QCOMPARE(f.p().messageTexts().mid(zprav), QStringList{"Test právě běží. Opravdu ukončit?"});
    QCOMPARE(bezi, QStringList());
    QCOMPARE(f.results, 0);
}

void TstEngine::welcomeUntilSomethingStarts()
{
    // A first look at the main window finds a welcome that names the first
    // steps and their menu keys; it goes once an exercise or a lesson starts.
    Fixture f;
    QLabel *uvitani = f.w.findChild<QLabel *>(QStringLiteral("lblUvitani"));
    QVERIFY(uvitani);
    QVERIFY(uvitani->isVisible());
    for (const char *cast : {"Výuka (Ctrl+V)", "lekci 1", "Klávesnice (Ctrl+K)", "minutový test"})
        QVERIFY2(uvitani->text().contains(QString::fromUtf8(cast)), cast);
    // It fits its area and lies over the stripes.
    QVERIFY(uvitani->parentWidget()->rect().contains(uvitani->geometry()));
    QVERIFY(uvitani->heightForWidth(uvitani->width()) <= uvitani->height());
    f.prepare();
    QVERIFY(!uvitani->isVisible());

    Fixture g;
    QLabel *druhe = g.w.findChild<QLabel *>(QStringLiteral("lblUvitani"));
    QVERIFY(druhe && druhe->isVisible());
    g.w.zahajitVyuku(QStringLiteral("01 lekce D F J K"), {QStringLiteral("fjfj\r")});
    QVERIFY(!druhe->isVisible());
}

void TstEngine::closingDuringATestAsksFirst()
{
    // "No" keeps the window and the test: its clock runs on, and a test that
    // ended while the question was open shows its result after the answer.
    Fixture f;
    f.prepare();
    f.type("abc");
    bool ukonceno = false;
    f.w.priUkonceni = [&] { ukonceno = true; };
    const qsizetype zprav = f.p().messages.size();
    QVERIFY(!f.w.close());
    QCOMPARE(f.p().messageTexts().mid(zprav), QStringList{"Test právě běží. Opravdu ukončit?"});
    QCOMPARE(f.p().messages.last().buttons, MsgButtons::YesNo);
    QVERIFY(!ukonceno);
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled() && f.s().testZahajen);
    f.type("d");
    QCOMPARE(f.s().napsanyText, QStringLiteral("abcd"));

    f.p().onMessage = [&](const ShownMessage &) { f.run(61.0, 0.05); };
    QVERIFY(!f.w.close());
    QCOMPARE(f.p().messages.size(), zprav + 2);
    QVERIFY(!ukonceno);
    QCOMPARE(f.results, 1);
    f.p().onMessage = nullptr;

    // No running test: no question.
    Fixture g;
    g.prepare();
    bool zavreno = false;
    g.w.priUkonceni = [&] { zavreno = true; };
    const qsizetype zpravG = g.p().messages.size();
    QVERIFY(g.w.close());
    QCOMPARE(g.p().messages.size(), zpravG);
    QVERIFY(zavreno);
}

void TstEngine::f2RestartsAfterHalfAMinute()
{
    Fixture f;
    f.prepare(1);
    f.type("Kamenný most");
    f.run(30.0, 0.05);
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblSekunda", 0)->text(), QString("30"));
    f.w.prubeh().nastavitZadani(f.s().zadaniCil + "garbage");
    QTest::keyClick(f.box(), Qt::Key_F2);
    QCOMPARE(f.box()->toPlainText(), QString());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(prvekPole<QLabel>(&f.w, "lblMinuta", i)->text(), QString("00"));
        QCOMPARE(prvekPole<QLabel>(&f.w, "lblSekunda", i)->text(), QString("00"));
    }
    QCOMPARE(ovladac<Prechod>(&f.w, "lblZacatek")->width(), twipsToPx(15));
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrVypnuti")->Enabled());
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCasik")->Enabled());
    QVERIFY(!f.s().testZahajen);
    QCOMPARE(f.s().zadaniCil, prose(3000).append("\r\n").repeated(5)); // read again
    QCOMPARE(f.results, 0);
    // The next keystroke starts a new test with a fresh start time.
    f.run(2.0, 0.5);
    QTest::keyClick(f.box(), Qt::Key_B);
    QVERIFY(f.s().testZahajen);
    QCOMPARE(f.s().TestParameters.zahajeni, celeSekundy(app().platform->casHodin()));
    QCOMPARE(f.s().pocetVzorku, qint16(0));
    // F2 without a prepared test does nothing.
    Fixture idle;
    QTest::keyClick(idle.box(), Qt::Key_F2);
    QVERIFY(!ovladac<Casovac>(&idle.w, "tmrCasik")->Enabled());
}

void TstEngine::backspaceWithoutCorrections_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Backspace") << int(Qt::NoModifier);
    // The box's own bindings: delete a word, undo, delete to the line's start.
    QTest::newRow("Ctrl+Backspace") << int(Qt::ControlModifier);
    QTest::newRow("Alt+Backspace") << int(Qt::AltModifier);
    QTest::newRow("Shift+Backspace") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+Backspace") << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Meta+Backspace") << int(Qt::MetaModifier);
}

void TstEngine::backspaceWithoutCorrections()
{
    QFETCH(int, modifiers);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    Fixture f;
    f.priprava().bezOprav = true;
    f.prepare();
    f.type("ab cd");
    QCOMPARE(f.clicks, 5);
    QTest::keyClick(f.box(), Qt::Key_Backspace, mods);
    QCOMPARE(f.w.textOpisu(), QString("ab cd"));
    QCOMPARE(f.clicks, 7);
    QCOMPARE(f.posun().nejdelsiOpis, qint16(6));
    // With the caret inside the text too.
    f.box()->moveCursor(QTextCursor::Start);
    QTest::keyClick(f.box(), Qt::Key_Right);
    QTest::keyClick(f.box(), Qt::Key_Backspace, mods);
    QCOMPARE(f.w.textOpisu(), QString("ab cd"));
    // With corrections allowed Backspace deletes.
    f.priprava().bezOprav = false;
    QTest::keyClick(f.box(), Qt::Key_End);
    QTest::keyClick(f.box(), Qt::Key_Backspace);
    QCOMPARE(f.w.textOpisu(), QString("ab c"));
}

void TstEngine::escDoesNotEndTheTest()
{
    Fixture f;
    f.prepare();
    f.type("abc");
    QTest::keyClick(f.box(), Qt::Key_Escape);
    QCOMPARE(f.results, 0);
    QVERIFY(ovladac<Casovac>(&f.w, "tmrCas")->Enabled());
    QCOMPARE(f.w.textOpisu(), QString("abc"));
}

void TstEngine::clockSurvivesMidnight()
{
    Fixture f;
    f.p().setTimer(86400 - 20);
    f.prepare(1);
    f.type("půlnoc");
    f.run(30.5);
    QVERIFY(qAbs(prvekPole<QLabel>(&f.w, "lblSekunda", 0)->text().toInt() - 30) <= 1);
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblMinuta", 0)->text(), QString("00"));
    QVERIFY(f.p().Timer() < 20);
    f.run(31.0);
    QCOMPARE(f.results, 1);
    QCOMPARE(f.s().TestParameters.ukonceni - f.s().TestParameters.zahajeni, 60);
}

void TstEngine::displayScrollsWhileTyping()
{
    Fixture f;
    f.prepare();
    const Miry m = f.w.miry();
    QCOMPARE(m.sirkaZnaku, 120);
    QCOMPARE(m.radek, 240);
    QCOMPARE(f.w.plocha().kopie[0].top, 240);
    QVERIFY(f.posun().tretinaPlochy == 0);
    const QString text = prose(3000);
    int steps = 0;
    for (int i = 0; i < 900; ++i) {
        f.type(text.mid(i, 1));
        if (ovladac<Casovac>(&f.w, "tmrPosun1")->Enabled()) {
            ++steps;
            while (ovladac<Casovac>(&f.w, "tmrPosun1")->Enabled())
                ovladac<Casovac>(&f.w, "tmrPosun1")->tick();
        }
    }
    QVERIFY(f.posun().znakuNaRadek > 0);
    QVERIFY(f.posun().tretinaPlochy > 0);
    QVERIFY(f.posun().tretinaPlochy < 700);
    const int expected = 1 + (900 + 5 - f.posun().tretinaPlochy) / f.posun().znakuNaRadek;
    QCOMPARE(steps, expected);
    // The counter moves on znakuNaRadek - 1 characters after each step.
    const int last = f.posun().tretinaPlochy - 5 + (expected - 1) * f.posun().znakuNaRadek;
    QCOMPARE(f.posun().posunuto, qint16(900 >= last + f.posun().znakuNaRadek - 1 ? expected : expected - 1));
    // Each step moves the plane up by 225 twips at level 1; a re-base every two.
    // Each step moves the plane up by 225 twips at level 1; every third step
    // re-bases it first, so it rests one or two steps up.
    QCOMPARE(frmZaklad::horni(ovladac<QWidget>(&f.w, "PicPozadi")), expected % 2 ? -225 : -450);
    QVERIFY(ovladac<QWidget>(&f.w, "PicPozadi")->y() < 0);
    // The reset puts everything back to rest.
    f.w.Vymazat();
    QCOMPARE(ovladac<QWidget>(&f.w, "PicPozadi")->y(), 0);
    QCOMPARE(f.w.plocha().kopie[0].top, 240);
    QCOMPARE(f.posun().posunuto, qint16(0));
    QCOMPARE(f.posun().nejdelsiOpis, qint16(0));
}

void TstEngine::copiesFollowTheModelAtOnce()
{
    // A short text: the copies take turns below each other soon and often.
    const QString text = prose(700);
    Fixture f(text);
    f.prepare();
    QVERIFY(f.w.plocha().kopie[0].height > 1000);
    auto shown = [&] {
        for (int i = 1; i <= 3; ++i) {
            const Kopie &k = f.w.plocha().kopie[i - 1];
            if (prvekPole<TextBlok>(&f.w, "lblZadani", i)->y() != twipsToPx(k.top))
                return false;
        }
        return true;
    };
    const QString typed = (text + "\n").repeated(4);
    int moves = 0;
    for (int i = 0; i < typed.size(); ++i) {
        const std::array<Kopie, 3> pred = f.w.plocha().kopie;
        f.type(typed.mid(i, 1));
        while (ovladac<Casovac>(&f.w, "tmrPosun1")->Enabled())
            ovladac<Casovac>(&f.w, "tmrPosun1")->tick();
        for (int k = 0; k < 3; ++k)
            moves += f.w.plocha().kopie[k].top > pred[k].top;
        QVERIFY2(shown(), qPrintable(QString("after %1 characters").arg(i + 1)));
    }
    // A copy did move below the others on the way.
    QVERIFY(moves > 0);
}

void TstEngine::copiesRefittedOnResize()
{
    Fixture f;
    f.prepare();
    f.type(prose(3000).left(600));
    while (ovladac<Casovac>(&f.w, "tmrPosun1")->Enabled())
        ovladac<Casovac>(&f.w, "tmrPosun1")->tick();
    // Each copy lies directly below the one before it in turn, fitted to its
    // text at the window's width, and no copy covers another.
    auto check = [&] {
        const Plocha &p = f.w.plocha();
        int first = 0;
        for (int i = 1; i < 3; ++i)
            if (p.kopie[i].top < p.kopie[first].top)
                first = i;
        for (int n = 0; n < 2; ++n) {
            const int i = (first + n) % 3, j = (first + n + 1) % 3;
            QCOMPARE(p.kopie[j].top, p.kopie[i].top + p.kopie[i].height);
        }
        for (int i = 1; i <= 3; ++i) {
            const TextBlok *k = prvekPole<TextBlok>(&f.w, "lblZadani", i);
            QCOMPARE(p.kopie[i - 1].height + f.w.miry().radek,
                     pxToTwips(k->fittedHeight(twipsToPx(f.w.sirkaOkna() - 240 - 2490))));
        }
    };
    const int pred = f.w.plocha().kopie[0].height;
    f.w.resize(800, 600);
    check();
    QVERIFY(f.w.plocha().kopie[0].height > pred);
    f.w.resize(1500, 1000);
    check();
    QVERIFY(f.w.plocha().kopie[0].height < pred);
}

void TstEngine::smallWindowIsEnlargedAgain()
{
    Fixture f;
    QWindow *okno = f.w.windowHandle();
    QVERIFY(okno);
    // The window system gives the window less than its minimum (no window
    // manager enforces the hint): the window takes its minimum back.
    okno->setMinimumSize(QSize(1, 1));
    okno->resize(twipsToPx(8000), twipsToPx(5000));
    QTRY_COMPARE(f.w.width(), twipsToPx(9400));
    QTRY_COMPARE(f.w.height(), twipsToPx(6500));
}

void TstEngine::lockIndicatorsFollowTheKeys()
{
    // The offscreen platform has no lock state to read: nothing, no failure.
    QCOMPARE(cistZamky(), std::nullopt);
    std::optional<ZamkyKlaves> stav = ZamkyKlaves{false, false};
    nastavitCteniZamku([&] { return stav; });
    const auto obnovit = qScopeGuard([] { nastavitCteniZamku({}); });
    Fixture f;
    auto shown = [&] {
        return ZamkyKlaves{ovladac<StavovyRadek>(&f.w, "StatusBar1")->num(),
                           ovladac<StavovyRadek>(&f.w, "StatusBar1")->caps()};
    };
    QCOMPARE(shown(), (ZamkyKlaves{false, false}));
    f.prepare();
    QTest::keyClick(f.box(), Qt::Key_A);
    stav = ZamkyKlaves{false, true};
    QTest::keyClick(f.box(), Qt::Key_CapsLock);
    QCOMPARE(shown(), (ZamkyKlaves{false, true}));
    stav = ZamkyKlaves{true, true};
    QTest::keyClick(f.box(), Qt::Key_NumLock);
    QCOMPARE(shown(), (ZamkyKlaves{true, true}));
    // Switched while another program was in front: read as the program
    // becomes active again.
    stav = ZamkyKlaves{true, false};
    QApplicationStateChangeEvent aktivni(Qt::ApplicationActive);
    if (qApp->applicationState() == Qt::ApplicationActive) {
        QCoreApplication::sendEvent(qApp, &aktivni);
        QCOMPARE(shown(), (ZamkyKlaves{true, false}));
    }
    // Where the state cannot be read, both show as laid out.
    stav = std::nullopt;
    QTest::keyClick(f.box(), Qt::Key_CapsLock);
    QCOMPARE(shown(), (ZamkyKlaves{true, true}));
    // Other keys do not ask the window system.
    int cteni = 0;
    nastavitCteniZamku([&] {
        ++cteni;
        return stav;
    });
    f.type("abc");
    QCOMPARE(cteni, 0);
}

void TstEngine::resetClearsTheTypedText()
{
    // The typed text has one record, and the reset empties it whether or not
    // the box still held text (the evaluation marks the record itself).
    Fixture f;
    f.prepare();
    f.type("abc");
    QCOMPARE(f.w.textOpisu(), QString("abc"));
    f.box()->blockSignals(true);
    f.box()->clear();
    f.box()->blockSignals(false);
    QCOMPARE(f.s().napsanyText, QString("abc"));
    f.w.Vymazat();
    QCOMPARE(f.w.textOpisu(), QString());
    QCOMPARE(f.s().napsanyText, QString());
    // Typing the same letters again counts as a change and starts a test.
    f.type("a");
    QVERIFY(f.s().testZahajen);
    QCOMPARE(f.w.textOpisu(), QString("a"));
}

void TstEngine::minimumWindowSize()
{
    Fixture f;
    f.w.resize(twipsToPx(8000), twipsToPx(5000));
    QCOMPARE(f.w.width(), twipsToPx(9400));
    QCOMPARE(f.w.height(), twipsToPx(6500));
    // The bands follow the size.
    f.w.resize(twipsToPx(12000), twipsToPx(9000));
    const int W = f.w.sirkaOkna(), H = f.w.vyskaOkna();
    // Twips are kept to the pixel.
    QCOMPARE(ovladac<QWidget>(&f.w, "picZadani")->width(), twipsToPx(W - 240));
    QCOMPARE(ovladac<QWidget>(&f.w, "picZadani")->height(), twipsToPx(H / 2 - 1365));
    QCOMPARE(ovladac<PanelOpisu>(&f.w, "Picture1")->y(), twipsToPx(H / 2 + 345));
    QCOMPARE(f.box()->width(), twipsToPx(W - 240 - 720));
    QCOMPARE(ovladac<Prechod>(&f.w, "lblKonecna")->width(), twipsToPx(W - 240));
}

void TstEngine::stripesFollowTheLevel()
{
    Fixture f;
    f.prepare();
    auto snapshot = [&] {
        QList<QRect> r;
        for (int i = 1; i <= 10; ++i)
            r << prvekPole<QLabel>(&f.w, "lblLinka", i)->geometry()
              << prvekPole<QLabel>(&f.w, "lbllinka1", i)->geometry();
        return r;
    };
    const QList<QRect> designed = snapshot();
    const int linka10 = frmZaklad::horni(prvekPole<QLabel>(&f.w, "lblLinka", 10));
    ovladac<QAction>(&f.w, "miVelke")->trigger();
    QCOMPARE(moznosti().Pismo, qint16(3));
    QCOMPARE(frmZaklad::horni(prvekPole<QLabel>(&f.w, "lblLinka", 10)), linka10 + 540);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(frmZaklad::vyska(prvekPole<QLabel>(&f.w, "lbllinka1", i)), 270);
    QVERIFY(ovladac<QAction>(&f.w, "miVelke")->isChecked());
    QCOMPARE(app().store->GetSetting(kAppName, kSectionMoznosti, "Pismo"), QString("3"));
    QCOMPARE(f.w.plocha().kopie[0].top, 270);
    QCOMPARE(f.box()->font().pointSize(), 12);
    QCOMPARE(frmZaklad::sirka(ovladac<Prechod>(&f.w, "Shape1")), 165);
    ovladac<QAction>(&f.w, "miMale")->trigger();
    QCOMPARE(snapshot(), designed);
    QCOMPARE(app().store->GetSetting(kAppName, kSectionMoznosti, "Pismo"), QString("1"));
    QCOMPARE(f.w.plocha().kopie[0].top, 240);
}

void TstEngine::smallLevelAgainSavesNothing()
{
    Fixture f;
    ovladac<QAction>(&f.w, "miMale")->trigger();
    QCOMPARE(app().store->GetSetting(kAppName, kSectionMoznosti, "Pismo", "none"), QString("none"));
    QCOMPARE(prvekPole<QLabel>(&f.w, "lblRadek", 0)->font().pointSize(), 10);
    QCOMPARE(ovladac<QLabel>(&f.w, "lblVelikostPisma")->font().pointSize(), 10);
    QCOMPARE(frmZaklad::leva(ovladac<Prechod>(&f.w, "Shape1")), 1080);
    QCOMPARE(frmZaklad::sirka(ovladac<Prechod>(&f.w, "Shape1")), 135);
}

void TstEngine::menuRulesDuringATest()
{
    Fixture f;
    const auto akce = [&f](const char *jmeno) { return ovladac<QAction>(&f.w, jmeno); };
    f.prepare();
    f.w.mnuSoubor_Click();
    f.w.mnuZobrazit_Click();
    QVERIFY(akce("miKonec")->isEnabled());
    QVERIFY(!akce("miOdhlasitIdentitu")->isEnabled());
    QVERIFY(!akce("miUzivatel")->isEnabled());
    QVERIFY(!akce("miVyhodnoceniTestu")->isEnabled());
    QVERIFY(ovladac<QMenu>(&f.w, "miPismo")->menuAction()->isEnabled());
    f.type("a");
    for (auto click : {&frmZaklad::mnuSoubor_Click, &frmZaklad::mnuTest_Click, &frmZaklad::muZacatecnik_Click,
                       &frmZaklad::mnuZobrazit_Click, &frmZaklad::mnuNastroji_Click, &frmZaklad::mnuNapoveda_Click})
        (f.w.*click)();
    for (QAction *a : {akce("miOtevrit"), akce("miSlozka"), ovladac<QMenu>(&f.w, "miIdentity")->menuAction(),
                       akce("miPrepnoutIdentitu"), akce("miKonec"), akce("mi1Test"), akce("miVyuka"),
                       akce("miProcvicovani"), akce("miKlavesnice"), akce("miMoznosti"), akce("miAplikace")})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(akce("miVyhodnoceniTestu")->isEnabled());
    QVERIFY(!ovladac<QMenu>(&f.w, "miPismo")->menuAction()->isEnabled());
    QVERIFY(akce("miObsah")->isEnabled());
    // The log-out entry follows the identity, test or not.
    aktualniIdentita().nastavit("Karel");
    f.w.mnuSoubor_Click();
    QVERIFY(akce("miOdhlasitIdentitu")->isEnabled());
    QVERIFY(!akce("miKonec")->isEnabled());
    // Opening the menu for real runs the same rules.
    f.w.UkoncitTest();
    ovladac<QMenu>(&f.w, "mnuSoubor")->popup(QPoint(0, 0));
    QVERIFY(akce("miKonec")->isEnabled());
    ovladac<QMenu>(&f.w, "mnuSoubor")->hide();
}

// The names the tests find the main window's controls by: each control is
// found exactly once under the window (or under its band, where another band
// has a control of the same name) and is of the class the tests expect.
void TstEngine::controlsFoundByTheirNames_data()
{
    QTest::addColumn<QString>("pod");
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("trida");
    const auto radek = [](const QString &pod, const QString &jmeno, const char *trida) {
        const QString nazev = pod.isEmpty() ? jmeno : pod + QLatin1Char('/') + jmeno;
        QTest::newRow(qPrintable(nazev)) << pod << jmeno << QString::fromLatin1(trida);
    };
    const auto pole = [&](const QString &jmeno, int od, int po, const char *trida) {
        for (int i = od; i <= po; ++i)
            radek(QString(), jmeno + QLatin1Char('_') + QString::number(i), trida);
    };
    const QString okno;
    // The bands.
    radek(okno, "stred", "QWidget");
    radek(okno, "pruhPostupu", "PruhPostupu");
    radek(okno, "pruhInformaci", "PruhInformaci");
    radek(okno, "plochaZadani", "PlochaZadani");
    radek(okno, "picVZadani", "PanelVyuky");
    radek(okno, "Picture1", "PanelOpisu");
    radek(okno, "picKlavesnice", "PanelKlavesnice");
    radek(okno, "frmLimity", "PanelLimitu");
    radek(okno, "frmSeznamChyb", "SeznamChyb");
    radek(okno, "picDiktafon", "PanelDiktafonu");
    radek(okno, "StatusBar1", "StavovyRadek");
    radek(okno, "imgNakonci", "Prechod");
    // The timers.
    for (const char *jmeno : {"tmrCas", "tmrCasik", "tmrVypnuti", "tmrBlok", "tmrPosun1", "tmrLimit", "tmrUkazatel"})
        radek(okno, jmeno, "Casovac");
    // The menu.
    for (const char *jmeno :
         {"mnuSoubor", "miIdentity", "mnuTest", "muZacatecnik", "mnuZobrazit", "miPismo", "mnuNastroji", "mnuNapoveda"})
        radek(okno, jmeno, "QMenu");
    for (const char *jmeno : {"miOtevrit",
                              "miUlozit",
                              "miSlozka",
                              "miPrepnoutIdentitu",
                              "miNovaIdentita",
                              "miSpravaIdentit",
                              "miOdhlasitIdentitu",
                              "miKonec",
                              "miTestPresnosti",
                              "mi1Test",
                              "mi5Test",
                              "mi10Test",
                              "mi30Test",
                              "miDiktafon",
                              "miTestSoubor",
                              "miUzivTest",
                              "miZkouska",
                              "miVyuka",
                              "miProcvicovani",
                              "miUzivatel",
                              "miKlavesnice",
                              "miVelke",
                              "miStredni",
                              "miMale",
                              "miVyhodnoceniTestu",
                              "miMoznosti",
                              "miAplikace",
                              "miObsah"})
        radek(okno, jmeno, "QAction");
    // The progress strip.
    radek(okno, "lblKonecna", "Prechod");
    radek(okno, "lblZacatek", "Prechod");
    radek(okno, "picKonecnaKonec", "Prechod");
    for (const char *jmeno : {"Label4", "lblIdentita", "lblMinuta", "lblDvojtecka", "lblSekunda"})
        pole(QString::fromLatin1(jmeno), 0, 1, "QLabel");
    // The information strip; its Label1, Label2 and Line2 have namesakes in
    // the dictaphone panel.
    radek(okno, "picInformace", "Prechod");
    radek(okno, "picInformaceKonec", "Prechod");
    radek(okno, "Line1_0", "Prechod");
    radek(okno, "Line1_2", "Prechod");
    radek("pruhInformaci", "Line2", "Prechod");
    radek("pruhInformaci", "Label1", "QLabel");
    radek("pruhInformaci", "Label2", "QLabel");
    for (const char *jmeno : {"Label6", "label9", "lblNazev", "lblDoba", "lblZahajeni", "lblZtrata"})
        radek(okno, jmeno, "QLabel");
    // The target area.
    radek(okno, "picZadani", "QWidget");
    radek(okno, "PicPozadi", "QWidget");
    pole(QStringLiteral("lblLinka"), 1, 10, "QLabel");
    pole(QStringLiteral("lbllinka1"), 1, 10, "QLabel");
    radek(okno, "picVlevo", "Prechod");
    radek(okno, "picVpravo", "Prechod");
    pole(QStringLiteral("lblZadani"), 1, 3, "TextBlok");
    radek(okno, "lblVelikostPisma", "QLabel");
    radek(okno, "picStred", "Prechod");
    radek(okno, "picStredKonec", "Prechod");
    radek(okno, "lblUvitani", "QLabel");
    // The practice panel, the free-copying panel and the error list.
    radek(okno, "picVpozadiVpravo", "Prechod");
    pole(QStringLiteral("lblRadek"), 0, 10, "QLabel");
    radek(okno, "Shape1", "Prechod");
    radek(okno, "txtVVysledek", "TypingBox");
    radek(okno, "txtVysledek", "TypingBox");
    radek(okno, "lstSeznamChyb", "QListWidget");
    // The on-screen keyboard and the limit indicators.
    radek(okno, "imgKlavesnice", "ObrazKlavesnice");
    radek(okno, "lblPopis1", "QLabel");
    radek(okno, "lblPopis", "QLabel");
    for (const char *jmeno :
         {"lblLimitRychlosti", "lblZRychlost", "lblCRychlost", "lblRychlost", "lblProcentoRychlosti", "lblLimitChyb",
          "lblZChyby", "lblCChyby", "lblChyby", "lblProcentoChyb"})
        radek(okno, jmeno, "QLabel");
    for (const char *jmeno :
         {"picLimitRychlosti", "picLimitRychlostiPole", "picStred1", "picLimitChyby", "picLimitChybyPole", "picStred2"})
        radek(okno, jmeno, "QWidget");
    // The dictaphone panel.
    radek("picDiktafon", "Label1", "QLabel");
    radek("picDiktafon", "Label2", "QLabel");
    radek("picDiktafon", "Line2", "QFrame");
    radek(okno, "Line1", "QFrame");
    for (const char *jmeno : {"lblNazevZvuku", "lblPozice", "Label3", "lblMax"})
        radek(okno, jmeno, "QLabel");
    for (const char *jmeno : {"cmdPlay", "cmdStop", "cmdPosun", "cmdZacatek", "cmdZavrit"})
        radek(okno, jmeno, "QPushButton");
    // The status bar.
    radek(okno, "StatusBar1_NUM", "QLabel");
    radek(okno, "StatusBar1_CAPS", "QLabel");
}

void TstEngine::controlsFoundByTheirNames()
{
    QFETCH(QString, pod);
    QFETCH(QString, jmeno);
    QFETCH(QString, trida);
    TestContext t;
    frmZaklad w{stavTestu()};
    const QObject *kde = pod.isEmpty() ? static_cast<const QObject *>(&w) : ovladac<QWidget>(&w, pod);
    // Exactly one object of any class carries the name, so that no lookup by
    // a base class can find a second one.
    const QList<QObject *> nalezene = kde->findChildren<QObject *>(jmeno);
    QCOMPARE(nalezene.size(), 1);
    QCOMPARE(QString::fromLatin1(ovladac<QObject>(kde, jmeno)->metaObject()->className()), trida);
}

QTEST_MAIN(TstEngine)
#include "tst_engine.moc"
