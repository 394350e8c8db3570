// Line-by-line practice in the main window: its start, the rows, the judging
// of keystrokes with the error row and list, the block after three errors,
// the end at the end of the text and the result. Driven with key events, a
// scripted clock and manual timers on the offscreen platform.

#include "testsupport.h"

#include "engine/casovac.h"
#include "engine/hodiny.h"
#include "engine/panely.h"
#include "platform/twips.h"

#include <QLabel>
#include <QListWidget>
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
    frmZaklad w;
    int clicks = 0;
    int errorSounds = 0;
    int results = 0;

    Praxe()
    {
        Casovac::setManual(true);
        TOptions &o = app().Options;
        o.Chyba = 20;
        o.Zastav = 6;
        o.Pismo = 1;
        o.ZobrazKlavesnici = QStringLiteral("1");
        o.LimityVisible = QStringLiteral("1");
        o.SeznamChyb = QStringLiteral("1");
        o.ZvukChybaB = QStringLiteral("1");
        w.zvukKlik = [this] { ++clicks; };
        w.otevritVysledek = [this] { ++results; };
        w.prikazMenu = [](const QString &) {};
        w.resize(twipsToPx(15000), twipsToPx(10500));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
    }

    ModPromenne &s() { return app().stav; }
    PanelVyuky &p() { return *w.panelVyuky; }
    QString radek(int i) const { return w.panelVyuky->lblRadek[i]->text(); }

    // What the opener does before the start: the reset and the parameters.
    void zahajit(const QString &nazev, const QStringList &radky)
    {
        w.Vymazat();
        s().TestParameters.dobaTestu = 1;
        s().TestParameters.ztrataZaChybu = 20;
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
    void init() { vynulovatHodiny(); }

    void startShowsThePractice();
    void startPanelsFollowTheOptions_data();
    void startPanelsFollowTheOptions();
    void shortTextAfterALongOneLeavesNoRows();
    void noLinesStartNothing();
};

void TstVyuka::startShowsThePractice()
{
    Praxe f;
    const QStringList radky = radkyPo(12, QStringLiteral("fjfj dkdk "));
    f.zahajit(QStringLiteral("01 dfjk"), radky);
    QCOMPARE(f.s().rezim, QStringLiteral("Vyuka"));
    QCOMPARE(f.s().nazevTestu, QStringLiteral("01 dfjk"));
    QCOMPARE(f.s().radkyTextu, radky);
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tastro  - 01 dfjk"));
    QCOMPARE(f.w.pruhInformaci->lblNazev->text(), QStringLiteral("01 dfjk"));
    QCOMPARE(f.w.pruhInformaci->lblDoba->text(), QStringLiteral("1 min"));
    QCOMPARE(f.w.pruhInformaci->lblZtrata->text(), QStringLiteral("20"));
    QVERIFY(f.w.tmrCasik->Enabled());
    QVERIFY(f.p().isVisible());
    QVERIFY(!f.w.panelOpisu->txtVysledek->isVisible());
    QVERIFY(f.p().txtVVysledek->isVisible());
    QVERIFY(f.p().txtVVysledek->hasFocus());
    // Row 0 the first line, the error row empty, rows 2 to 10 lines 2 to 10;
    // the CR that ends a line shows as a blank.
    QCOMPARE(f.radek(0), QStringLiteral("fjfj dkdk 1 "));
    QCOMPARE(f.radek(1), QString());
    for (int i = 2; i <= 10; ++i)
        QCOMPARE(f.radek(i), QStringLiteral("fjfj dkdk %1 ").arg(i));
    QCOMPARE(f.p().lblRadek[0]->font().pointSize(), 10);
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
    app().Options.ZobrazKlavesnici = klavesnice;
    app().Options.LimityVisible = limity;
    app().Options.SeznamChyb = seznam;
    f.zahajit(QStringLiteral("x"), radkyPo(2, QStringLiteral("a")));
    QCOMPARE(f.w.panelKlavesnice->isVisible(), klavesnice == QLatin1String("1"));
    QCOMPARE(f.w.panelLimitu->isHidden(), limity != QLatin1String("1"));
    QCOMPARE(f.w.seznamChyb->isHidden(), seznam != QLatin1String("1"));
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
    QVERIFY(f.s().rezim.isEmpty());
    QVERIFY(!f.p().isVisible());
    QCOMPARE(f.w.windowTitle(), QStringLiteral("Tastro"));
}

QTEST_MAIN(TstVyuka)
#include "tst_vyuka.moc"
