// The on-screen keyboard and the limit indicators in a running practice of
// the main window: the next key and finger after each keystroke, the keys held,
// the indicators' timer from the first keystroke to every end, what the
// restart and the result leave, which parts the options show, and where the
// band below the rows lies at different window sizes. Driven with key events,
// a scripted clock and manual timers on the offscreen platform.

#include "program.h"
#include "ovladace.h"
#include "testsupport.h"
#include "engine/ovladace.h"

#include "platform/casovac.h"
#include "engine/hodiny.h"
#include "engine/panely.h"
#include "evaluation/frmvysledek.h"
#include "keyboard/limity.h"
#include "keyboard/obrazklavesnice.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "platform/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Kody = QList<int>;

namespace {

Kody serazene(Kody k)
{
    std::sort(k.begin(), k.end());
    return k;
}

struct Praxe {
    TestContext t;
    frmZaklad w{stavTestu()};
    int results = 0;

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
        o.ZvukChybaB = false;
        w.otevritVysledek = [this] { ++results; };
        w.resize(twipsToPx(15000), twipsToPx(10500));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        t.platform().setTimer(100.0);
    }

    const ModPromenne &s() { return w.prubeh().stav(); }
    PripravaTestu &priprava() { return w.priprava(); }
    PanelKlavesnice &k() { return *ovladac<PanelKlavesnice>(&w, "picKlavesnice"); }
    PanelLimitu &l() { return *ovladac<PanelLimitu>(&w, "frmLimity"); }
    TypingBox *box() { return ovladac<TypingBox>(&w, "txtVVysledek"); }
    ScriptedPlatform &clock() { return t.platform(); }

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

    // A key event as a Czech keyboard sends it: Qt's key, the scan code, the text.
    void klavesa(QEvent::Type typ, int qt, quint32 scan, const QString &text, Qt::KeyboardModifiers m,
                 bool opakovani = false)
    {
        QKeyEvent e(typ, qt, m, scan, 0, 0, text, opakovani);
        QApplication::sendEvent(box(), &e);
    }

    void zahajit(const QStringList &radky, qint16 limitR = 160, qint16 limitC = 1)
    {
        w.Vymazat();
        priprava().TestParameters.dobaTestu = 1;
        priprava().TestParameters.ztrataZaChybu = 20;
        priprava().TestParameters.limitRychlosti = limitR;
        priprava().TestParameters.limitChyb = limitC;
        w.zahajitVyuku(QStringLiteral("01 dfjk"), radky);
    }

    bool vKlidu() const
    {
        const PanelLimitu *limity = ovladac<PanelLimitu>(&w, "frmLimity");
        return limity->zobrazeno() == UkazateleLimitu{}
        && ovladac<QLabel>(limity, "lblRychlost")->text() == QLatin1String("0")
            && ovladac<QLabel>(limity, "lblProcentoChyb")->text() == QLatin1String("0 %")
            && ovladac<QLabel>(limity, "lblZRychlost")->width() == twipsToPx(kSirkaPruhuVKlidu);
    }
};

const QString kLm = QStringLiteral("levým malíčkem");
const QString kPm = QStringLiteral("pravým malíčkem");

} // namespace

class TstKlavesniceVyuky : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinCzechLocale();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() { }

    void nextKey_data();
    void nextKey();
    void blockedKeystrokeMovesNoHint();
    void heldKeys();
    void restartLeavesNothingLit();
    void resultLeavesNothingLit();

    void limitTimerRunsFromTheFirstKeystroke();
    void limitTimerStopsAtEveryEnd();
    void limitTicksInThePractice();
    void limitTickBeforeTheRoundedStartIsSkipped();
    void limitsWithoutLimitsOrSwitchedOffStayAtRest_data();
    void limitsWithoutLimitsOrSwitchedOffStayAtRest();

    void partsFollowTheOptions_data();
    void partsFollowTheOptions();
    void freeCopyingHidesTheBand();

    void placement_data();
    void placement();
};

// Each row: the lines, what is typed, and the keys lit, the finger text and
// the remembered key that follow.
void TstKlavesniceVyuky::nextKey_data()
{
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<Kody>("klavesy");
    QTest::addColumn<QString>("prst");
    QTest::addColumn<int>("zvyraznena");

    const QStringList fej{QString::fromUtf8("fěj\r"), QStringLiteral("dk\r")};
    // Mended: the first key is lit as soon as the practice is prepared.
    QTest::newRow("the first key before any keystroke")
        << fej << "" << Kody{70} << QStringLiteral("levým ukazováčkem") << 70;
    QTest::newRow("ě lights the key of 2") << fej << "f" << Kody{50} << kLm << 50;
    QTest::newRow("2 lights the same key") << QStringList{QStringLiteral("f2j\r")} << "f" << Kody{50} << kLm << 50;
    QTest::newRow("after a wrong character too") << fej << "x" << Kody{50} << kLm << 50;
    QTest::newRow("capital: the letter and the other hand's Shift")
        << QStringList{QStringLiteral("fA\r")} << "f" << Kody{65, 161}
        << QStringLiteral("pravým malíčkem SHIFT, levým malíčkem") << 65;
    QTest::newRow("ť: háček with Shift, then T")
        << QStringList{QString::fromUtf8("fť\r")} << "f" << Kody{84, 160, 187}
        << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak levým ukazováčkem") << 84;
    QTest::newRow("= lights the key right of 0")
        << QStringList{QStringLiteral("f=\r")} << "f" << Kody{189} << kPm << 189;
    QTest::newRow("the line's carriage return: Enter") << fej << QString::fromUtf8("fěj") << Kody{13} << kPm << 13;
    QTest::newRow("a line cut at a space: the space bar")
        << QStringList{QStringLiteral("fj "), QStringLiteral("dk\r")} << "fj" << Kody{32}
        << QStringLiteral("levým nebo pravým palcem") << 32;
    QTest::newRow("the next line's first character")
        << fej << QString::fromUtf8("fěj ") << Kody{68} << QStringLiteral("levým prostředníčkem") << 68;
    QTest::newRow("the next line after Enter")
        << fej << QString::fromUtf8("fěj\n") << Kody{68} << QStringLiteral("levým prostředníčkem") << 68;
    QTest::newRow("no hint: nothing lit, the last finger stays")
        << QStringList{QStringLiteral("fj@k\r")} << "fj" << Kody{} << QStringLiteral("pravým ukazováčkem") << 74;
}

void TstKlavesniceVyuky::nextKey()
{
    QFETCH(QStringList, radky);
    QFETCH(QString, napsano);
    Praxe f;
    f.zahajit(radky);
    f.napsat(napsano);
    QTEST(serazene(f.k().zvyraznene()), "klavesy");
    QTEST(ovladac<QLabel>(&f.k(), "lblPopis")->text(), "prst");
    QTEST(int(f.w.zvyraznenaKlavesa()), "zvyraznena");
    // Every key typed has been let go.
    QCOMPARE(f.k().stisknute(), Kody{});
}

// A keystroke lost to the block after three errors in a row is no keystroke:
// the hint stays on the character still to type.
void TstKlavesniceVyuky::blockedKeystrokeMovesNoHint()
{
    Praxe f;
    f.zahajit({QStringLiteral("fjdkfjdk\r")});
    QVERIFY(!ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
    f.napsat(QStringLiteral("xy"), 0.1);
    QVERIFY(!ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
    f.napsat(QStringLiteral("z"), 0.1);
    QVERIFY(f.s().blokovano);
    // The block is seen: the cursor box red for its second, the key wanted
    // next lit.
    QVERIFY(ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
    QCOMPARE(ovladac<Prechod>(&f.w, "Shape1")->okraj(), QColor(0xd0, 0x10, 0x10));
    QVERIFY(ovladac<Casovac>(&f.w, "tmrBlok")->Enabled());
    QCOMPARE(f.k().zvyraznene(), Kody{75}); // "k", the fourth character
    f.napsat(QStringLiteral("k"), 0.3);
    QCOMPARE(f.k().zvyraznene(), Kody{75});
    QVERIFY(ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
    ovladac<Casovac>(&f.w, "tmrBlok")->tick();
    QVERIFY(!ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
    QVERIFY(!ovladac<Casovac>(&f.w, "tmrBlok")->Enabled());
    QCOMPARE(ovladac<Prechod>(&f.w, "Shape1")->okraj(), QColor(0x1c3f78));
    f.napsat(QStringLiteral("k"), 1.0);
    QCOMPARE(f.k().zvyraznene(), Kody{70});
    // F2 mid-block puts the box back too.
    f.napsat(QStringLiteral("xyz"), 0.1);
    QVERIFY(ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
    QTest::keyClick(f.box(), Qt::Key_F2);
    QVERIFY(!ovladac<PanelVyuky>(&f.w, "picVZadani")->blokUkazan());
}

// The keys held on the practice input, by their scan codes on a Czech
// keyboard: Shift lights both Shift keys until it is let go itself; an
// auto-repeat release puts nothing out; the dead key lights its key and
// types nothing; a lost focus lets every key go.
void TstKlavesniceVyuky::heldKeys()
{
    Praxe f;
    f.zahajit({QStringLiteral("AAAA\r")});
    f.klavesa(QEvent::KeyPress, Qt::Key_Shift, 50, {}, Qt::ShiftModifier);
    QCOMPARE(serazene(f.k().stisknute()), (Kody{160, 161}));
    f.klavesa(QEvent::KeyPress, Qt::Key_A, 38, QStringLiteral("A"), Qt::ShiftModifier);
    QCOMPARE(serazene(f.k().stisknute()), (Kody{65, 160, 161}));
    QCOMPARE(f.s().zaznamVyuky, QStringLiteral("A"));
    f.klavesa(QEvent::KeyRelease, Qt::Key_A, 38, QStringLiteral("A"), Qt::ShiftModifier, true);
    QCOMPARE(serazene(f.k().stisknute()), (Kody{65, 160, 161}));
    f.klavesa(QEvent::KeyRelease, Qt::Key_A, 38, QStringLiteral("A"), Qt::ShiftModifier);
    QCOMPARE(serazene(f.k().stisknute()), (Kody{160, 161}));
    f.klavesa(QEvent::KeyRelease, Qt::Key_Shift, 50, {}, Qt::NoModifier);
    QCOMPARE(f.k().stisknute(), Kody{});

    // The ´/ˇ key: lit while held, nothing judged.
    f.klavesa(QEvent::KeyPress, Qt::Key_Dead_Caron, 21, {}, Qt::NoModifier);
    QCOMPARE(f.k().stisknute(), Kody{187});
    QCOMPARE(f.s().zaznamVyuky, QStringLiteral("A"));
    // The release of a key whose press an input method kept is harmless.
    f.klavesa(QEvent::KeyRelease, Qt::Key_Dead_Caron, 21, {}, Qt::NoModifier);
    f.klavesa(QEvent::KeyRelease, Qt::Key_Dead_Caron, 21, {}, Qt::NoModifier);
    QCOMPARE(f.k().stisknute(), Kody{});

    // Held while the focus goes elsewhere: no release will come.
    f.klavesa(QEvent::KeyPress, Qt::Key_Y, 52, QStringLiteral("z"), Qt::NoModifier);
    QCOMPARE(f.k().stisknute(), Kody{89});
    QFocusEvent ven(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.box(), &ven);
    QCOMPARE(f.k().stisknute(), Kody{});
}

void TstKlavesniceVyuky::restartLeavesNothingLit()
{
    Praxe f;
    f.zahajit({QStringLiteral("fjfj\r"), QStringLiteral("dkdk\r")});
    f.napsat(QStringLiteral("fj"));
    f.klavesa(QEvent::KeyPress, Qt::Key_Shift, 50, {}, Qt::ShiftModifier);
    QCOMPARE(f.k().zvyraznene(), Kody{70});
    QVERIFY(!f.k().stisknute().isEmpty());
    QTest::keyClick(f.box(), Qt::Key_F2);
    // Nothing held; only the practice's first key is lit again, with its finger.
    QCOMPARE(f.k().zvyraznene(), Kody{70});
    QCOMPARE(f.k().stisknute(), Kody{});
    QCOMPARE(ovladac<QLabel>(&f.k(), "lblPopis")->text(), QStringLiteral("levým ukazováčkem"));
    QCOMPARE(f.w.zvyraznenaKlavesa(), 70);
    f.napsat(QStringLiteral("f"));
    QCOMPARE(f.k().zvyraznene(), Kody{74});
    // The reset before another test leaves nothing lit or held either.
    f.klavesa(QEvent::KeyPress, Qt::Key_Shift, 50, {}, Qt::ShiftModifier);
    f.w.Vymazat();
    QCOMPARE(f.k().zvyraznene(), Kody{});
    QCOMPARE(f.k().stisknute(), Kody{});
    QCOMPARE(f.w.zvyraznenaKlavesa(), 0);
}

// The practice ended by its last character, the result window open and then
// closed: no key lit or held, no finger text, the indicators at rest.
void TstKlavesniceVyuky::resultLeavesNothingLit()
{
    Program p;
    std::unique_ptr<frmVysledek> dlg;
    p.w->otevritVysledek = [&] {
        dlg = std::make_unique<frmVysledek>(p.w.get(), *p.w, app(), aktualniIdentita().jmeno());
        dlg->otevrit();
    };
    moznosti().ZobrazKlavesnici = true;
    moznosti().LimityVisible = true;
    p.w->Vymazat();
    p.priprava().TestParameters.dobaTestu = 1;
    p.priprava().TestParameters.limitRychlosti = 160;
    p.priprava().TestParameters.limitChyb = 5;
    p.w->zahajitVyuku(QStringLiteral("01 dfjk"), {QStringLiteral("fj\r"), QStringLiteral("dk.")});
    TypingBox *box = ovladac<TypingBox>(p.w.get(), "txtVVysledek");
    PanelKlavesnice &k = *ovladac<PanelKlavesnice>(p.w.get(), "picKlavesnice");
    for (QChar c : QStringLiteral("fj dk")) {
        p.bezet(1.0, 0.05);
        ovladac<Casovac>(ovladac<PanelLimitu>(p.w.get(), "frmLimity"), "tmrLimit")->tick();
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    ovladac<Casovac>(ovladac<PanelLimitu>(p.w.get(), "frmLimity"), "tmrLimit")->tick();
    QCOMPARE(k.zvyraznene(), Kody{190});
    QVERIFY(ovladac<PanelLimitu>(p.w.get(), "frmLimity")->zobrazeno() != UkazateleLimitu{});
    // Shift held as the last character is typed.
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, 50, 0, 0);
    QApplication::sendEvent(box, &shift);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("."), Qt::NoModifier);
    QTRY_VERIFY(dlg && dlg->nacteno());
    QCOMPARE(k.zvyraznene(), Kody{});
    QCOMPARE(k.stisknute(), Kody{});
    QCOMPARE(ovladac<QLabel>(&k, "lblPopis")->text(), QString());
    QCOMPARE(ovladac<PanelLimitu>(p.w.get(), "frmLimity")->zobrazeno(), UkazateleLimitu{});
    QVERIFY(!ovladac<PanelLimitu>(p.w.get(), "frmLimity")->bezi());
    QTest::mouseClick(ovladac<QPushButton>(dlg.get(), "cmdOK"), Qt::LeftButton);
    // Ready for the next attempt: nothing held, the first key lit.
    QCOMPARE(k.zvyraznene(), Kody{70});
    QCOMPARE(k.stisknute(), Kody{});
    QCOMPARE(p.w->zvyraznenaKlavesa(), 70);
    dlg.reset();
}

void TstKlavesniceVyuky::limitTimerRunsFromTheFirstKeystroke()
{
    Praxe f;
    f.zahajit({QStringLiteral("fjfj\r")});
    QVERIFY(!f.l().bezi());
    QVERIFY(f.vKlidu());
    // Keys that type nothing start nothing.
    QTest::keyClick(f.box(), Qt::Key_Shift);
    QTest::keyClick(f.box(), Qt::Key_Backspace);
    QVERIFY(!f.l().bezi());
    f.napsat(QStringLiteral("f"));
    QVERIFY(f.l().bezi());
}

// Every end of a test stops the indicators' timer: F5, the end of the text,
// inactivity; so do the restart (which also puts them at rest) and the reset.
void TstKlavesniceVyuky::limitTimerStopsAtEveryEnd()
{
    Praxe f;
    const QStringList radky{QStringLiteral("fjfj\r"), QStringLiteral("dk.")};

    f.zahajit(radky);
    f.napsat(QStringLiteral("fj"));
    QVERIFY(f.l().bezi());
    QTest::keyClick(f.box(), Qt::Key_F5);
    QCOMPARE(f.results, 1);
    QVERIFY(!f.l().bezi());

    f.zahajit(radky);
    f.napsat(QStringLiteral("fjfj dk."));
    QVERIFY(!f.l().bezi());
    QTRY_COMPARE(f.results, 2);

    f.zahajit(radky);
    f.napsat(QStringLiteral("fj"));
    QVERIFY(f.l().bezi());
    for (int i = 0; i < 6; ++i)
        ovladac<Casovac>(&f.w, "tmrVypnuti")->tick();
    QCOMPARE(f.results, 3);
    QVERIFY(!f.l().bezi());

    f.zahajit(radky);
    f.napsat(QStringLiteral("fj"), 0.6);
    ovladac<Casovac>(&f.l(), "tmrLimit")->tick();
    QVERIFY(!f.vKlidu());
    QTest::keyClick(f.box(), Qt::Key_F2);
    QVERIFY(!f.l().bezi());
    QVERIFY(f.vKlidu());

    f.napsat(QStringLiteral("fj"));
    QVERIFY(f.l().bezi());
    f.w.Vymazat();
    QVERIFY(!f.l().bezi());
}

// Fifty characters with one error in ten seconds, limits 160 a minute and 1 %:
// 300 a minute, 87 % over; 2 % of errors, 100 % over, the red bar fills its box.
void TstKlavesniceVyuky::limitTicksInThePractice()
{
    Praxe f;
    f.zahajit({QString(60, QLatin1Char('f')) + QLatin1Char('\r')}, 160, 1);
    f.napsat(QString(25, QLatin1Char('f')) + QLatin1Char('x') + QString(24, QLatin1Char('f')));
    QCOMPARE(f.s().zaznamVyuky.size(), 50);
    QCOMPARE(f.s().TestParameters.startHodin, 100);
    // Ten seconds after the start, exactly.
    f.clock().setTimer(110.0);
    ovladac<Casovac>(&f.l(), "tmrLimit")->tick();
    QCOMPARE(ovladac<QLabel>(&f.l(), "lblRychlost")->text(), QStringLiteral("300"));
    QCOMPARE(ovladac<QLabel>(&f.l(), "lblProcentoRychlosti")->text(), QStringLiteral("87 %"));
    QCOMPARE(ovladac<QLabel>(&f.l(), "lblChyby")->text(), QStringLiteral("2"));
    QCOMPARE(ovladac<QLabel>(&f.l(), "lblProcentoChyb")->text(), QStringLiteral("100 %"));
    QCOMPARE(ovladac<QLabel>(&f.l(), "lblCChyby")->width() - twipsToPx(kPresahPruhu),
             ovladac<QWidget>(&f.l(), "picLimitChyby")->width());
    QVERIFY(ovladac<QLabel>(&f.l(), "lblZRychlost")->width() > twipsToPx(kSirkaPruhuVKlidu));
    QVERIFY(ovladac<QLabel>(&f.l(), "lblZRychlost")->width() - twipsToPx(kPresahPruhu)
            <= ovladac<QWidget>(&f.l(), "picLimitRychlosti")->width());
}

// The first keystroke at 100.6 s makes the clock start at 101 s: a tick at
// 100.65 s lies before it and is skipped (no negative speed); later ticks count.
void TstKlavesniceVyuky::limitTickBeforeTheRoundedStartIsSkipped()
{
    Praxe f;
    f.zahajit({QStringLiteral("fjfj\r")});
    f.clock().setTimer(100.4);
    f.napsat(QStringLiteral("f"));
    QCOMPARE(f.s().TestParameters.startHodin, 101);
    f.clock().advance(0.05);
    ovladac<Casovac>(&f.l(), "tmrLimit")->tick();
    QVERIFY(f.vKlidu());
    f.clock().setTimer(101.0);
    ovladac<Casovac>(&f.l(), "tmrLimit")->tick();
    QVERIFY(f.vKlidu());
    f.clock().setTimer(102.0);
    ovladac<Casovac>(&f.l(), "tmrLimit")->tick();
    QCOMPARE(ovladac<QLabel>(&f.l(), "lblRychlost")->text(), QStringLiteral("60"));
}

void TstKlavesniceVyuky::limitsWithoutLimitsOrSwitchedOffStayAtRest_data()
{
    // A limit of 0 or below keeps only its own indicator at rest: "no errors
    // allowed" must not freeze the speed bar.
    QTest::addColumn<int>("limitR");
    QTest::addColumn<int>("limitC");
    QTest::addColumn<QString>("viditelne");
    QTest::addColumn<bool>("rychlostStoji");
    QTest::addColumn<bool>("chybyStoji");
    QTest::newRow("both limits 0") << 0 << 0 << "1" << true << true;
    QTest::newRow("error limit 0") << 160 << 0 << "1" << false << true;
    QTest::newRow("negative speed limit") << -5 << 1 << "1" << true << false;
    QTest::newRow("indicators switched off") << 160 << 1 << "0" << true << true;
}

void TstKlavesniceVyuky::limitsWithoutLimitsOrSwitchedOffStayAtRest()
{
    QFETCH(int, limitR);
    QFETCH(int, limitC);
    QFETCH(QString, viditelne);
    QFETCH(bool, rychlostStoji);
    QFETCH(bool, chybyStoji);
    Praxe f;
    moznosti().LimityVisible = cistPrepinac(viditelne);
    f.zahajit({QStringLiteral("fjfjfjfj\r")}, qint16(limitR), qint16(limitC));
    QCOMPARE(f.l().isHidden(), viditelne != QLatin1String("1"));
    const UkazateleLimitu klid;
    for (int i = 0; i < 4; ++i) {
        f.napsat(QStringLiteral("x"), 0.7);
        ovladac<Casovac>(&f.l(), "tmrLimit")->tick();
        const UkazateleLimitu u = ovladac<PanelLimitu>(&f.w, "frmLimity")->zobrazeno();
        const bool rychlostVKlidu = u.rychlost == klid.rychlost && u.sirkaZRychlost == klid.sirkaZRychlost
            && u.procentoRychlosti == klid.procentoRychlosti;
        const bool chybyVKlidu
            = u.chyby == klid.chyby && u.sirkaCChyby == klid.sirkaCChyby && u.procentoChyb == klid.procentoChyb;
        if (i > 0) {
            QCOMPARE(rychlostVKlidu, rychlostStoji);
            QCOMPARE(chybyVKlidu, chybyStoji);
        }
        if (rychlostStoji && chybyStoji)
            QVERIFY(f.vKlidu());
    }
}

void TstKlavesniceVyuky::partsFollowTheOptions_data()
{
    QTest::addColumn<QString>("klavesnice");
    QTest::addColumn<QString>("limity");
    QTest::addColumn<QString>("seznam");
    QTest::newRow("all") << "1"
                         << "1"
                         << "1";
    QTest::newRow("no keyboard, the frames beside it stay") << "0"
                                                            << "1"
                                                            << "1";
    QTest::newRow("no limits") << "1"
                               << "0"
                               << "1";
    QTest::newRow("no error list") << "1"
                                   << "1"
                                   << "0";
    QTest::newRow("none") << "0"
                          << "0"
                          << "0";
}

// Each part of the band below the rows follows its own option, at the start
// and after a restart alike.
void TstKlavesniceVyuky::partsFollowTheOptions()
{
    QFETCH(QString, klavesnice);
    QFETCH(QString, limity);
    QFETCH(QString, seznam);
    Praxe f;
    moznosti().ZobrazKlavesnici = cistPrepinacKlavesnice(klavesnice);
    moznosti().LimityVisible = cistPrepinac(limity);
    moznosti().SeznamChyb = cistPrepinac(seznam);
    f.zahajit({QStringLiteral("fjfj\r")});
    for (int kolo = 0; kolo < 2; ++kolo) {
        QVERIFY(f.k().isVisible());
        QCOMPARE(ovladac<ObrazKlavesnice>(&f.k(), "imgKlavesnice")->isVisible(), klavesnice == QLatin1String("1"));
        QCOMPARE(ovladac<QLabel>(&f.k(), "lblPopis1")->isVisible(), klavesnice == QLatin1String("1"));
        QCOMPARE(f.k().klavesniceViditelna(), klavesnice == QLatin1String("1"));
        QCOMPARE(f.l().isVisible(), limity == QLatin1String("1"));
        QCOMPARE(ovladac<SeznamChyb>(&f.w, "frmSeznamChyb")->isVisible(), seznam == QLatin1String("1"));
        f.napsat(QStringLiteral("fj"));
        QTest::keyClick(f.box(), Qt::Key_F2);
    }
}

void TstKlavesniceVyuky::freeCopyingHidesTheBand()
{
    TestContext t(TestContext::Data::Shipped);
    Casovac::setManual(true);
    moznosti().ZobrazKlavesnici = true;
    frmZaklad w{stavTestu()};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.Vymazat();
    w.zahajitVyuku(QStringLiteral("x"), {QStringLiteral("fj\r")});
    QVERIFY(ovladac<PanelKlavesnice>(&w, "picKlavesnice")->isVisible());
    QVERIFY(w.pripravitCviceni(QStringLiteral("001 Jaro")));
    QVERIFY(!ovladac<PanelKlavesnice>(&w, "picKlavesnice")->isVisible());
    QVERIFY(!ovladac<PanelLimitu>(&w, "frmLimity")->isVisible());
    QVERIFY(!ovladac<SeznamChyb>(&w, "frmSeznamChyb")->isVisible());
}

void TstKlavesniceVyuky::placement_data()
{
    // Outer window sizes in pixels.
    QTest::addColumn<QSize>("velikost");
    QTest::newRow("smallest") << QSize(1, 1);
    QTest::newRow("1024 x 768") << QSize(1024, 740);
    QTest::newRow("1280 x 1024") << QSize(1280, 990);
    QTest::newRow("1600 x 1000") << QSize(1600, 970);
    QTest::newRow("wide and low") << QSize(1900, 700);
}

// The band takes the free-copying panel's place below the rows; the keyboard
// lies centred in it with the finger strip above it, the limits 200 twips left
// of it and the error list 200 right, both centred on the band raised by 200.
void TstKlavesniceVyuky::placement()
{
    QFETCH(QSize, velikost);
    Praxe f;
    f.zahajit({QStringLiteral("fjfj\r")});
    f.w.resize(velikost);
    QCoreApplication::processEvents();
    const int W = f.w.sirkaOkna();
    const int H = f.w.vyskaOkna();
    const PanelKlavesnice &k = f.k();
    const auto blizko = [](int a, int b) { return qAbs(a - b) <= 1; };
    const QRect pas = twipsRect(120, H / 2 + 345, W - 240, H / 2 - 825);
    QVERIFY(blizko(k.x(), pas.x()) && blizko(k.y(), pas.y()));
    QVERIFY(blizko(k.width(), pas.width()) && blizko(k.height(), pas.height()));
    QCOMPARE(k.geometry(), ovladac<PanelOpisu>(&f.w, "Picture1")->geometry());
    QVERIFY(k.y() >= ovladac<PanelVyuky>(&f.w, "picVZadani")->geometry().bottom());

    const QRect kl = ovladac<ObrazKlavesnice>(&k, "imgKlavesnice")->geometry();
    QVERIFY(k.rect().contains(kl));
    QVERIFY(blizko(kl.left(), k.width() - 1 - kl.right()));
    QVERIFY(kl.width() > 0 && kl.height() > 0);
    // The keyboard keeps its proportions.
    QVERIFY(qAbs(double(kl.width()) / kl.height() - 8835.0 / 3480) < 0.05);
    const QRect popis = ovladac<QLabel>(&k, "lblPopis1")->geometry();
    QCOMPARE(popis.left(), kl.left());
    QVERIFY(blizko(popis.bottom() + 1 + twipsToPx(200), kl.top()));

    const QRect limity = f.l().geometry();
    const QRect seznam = ovladac<SeznamChyb>(&f.w, "frmSeznamChyb")->geometry();
    QVERIFY(blizko(limity.right() + 1 + twipsToPx(200), kl.left()));
    QVERIFY(blizko(seznam.left(), kl.right() + 1 + twipsToPx(200)));
    QVERIFY(limity.left() >= 0);
    QVERIFY(seznam.right() < k.width());
    const int stred = k.height() / 2 - twipsToPx(200);
    QVERIFY(qAbs(limity.center().y() - stred) <= 1);
    QVERIFY(qAbs(seznam.center().y() - stred) <= 1);
}

QTEST_MAIN(TstKlavesniceVyuky)
#include "tst_klavesnice_vyuky.moc"
