// The exam norms: which tests they judge, and the verdict at each boundary.

#include "evaluation/normy.h"
#include "sources/zkouska.h"
#include "testsupport.h"

#include <QtTest>

class TstNormy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void delkaNormy_data();
    void delkaNormy();
    void hranice_data();
    void hranice();
    void textVerdiktu();
    void cviceniKZkousce_data();
    void cviceniKZkousce();
    void nazvyZkousek();
};

void TstNormy::delkaNormy_data()
{
    QTest::addColumn<int>("sekund");
    QTest::addColumn<QStringList>("klice");
    // Only an exact length matches a norm: one second either way matches none. Ten minutes yields
    // two norms, in this order.
    QTest::newRow("exactly 10 minutes") << 600 << QStringList{"zakladni", "zvysena"};
    QTest::newRow("9 : 59") << 599 << QStringList{};
    QTest::newRow("10 : 01") << 601 << QStringList{};
    QTest::newRow("20 minutes") << 1200 << QStringList{"mistrovska"};
    QTest::newRow("30 minutes") << 1800 << QStringList{"zpracovani"};
    QTest::newRow("one minute") << 60 << QStringList{};
}

void TstNormy::delkaNormy()
{
    QFETCH(int, sekund);
    QFETCH(QStringList, klice);
    QStringList nalezene;
    for (const PopisNormy &n : normyDelky(sekund))
        nalezene << n.klic;
    QCOMPARE(nalezene, klice);
}

void TstNormy::hranice_data()
{
    // norm, gross keystrokes, errors, seconds; net per minute, pass, grade.
    QTest::addColumn<QString>("norma");
    QTest::addColumn<int>("hrube");
    QTest::addColumn<int>("chyby");
    QTest::addColumn<int>("sekund");
    QTest::addColumn<int>("zaMinutu");
    QTest::addColumn<bool>("splneno");
    QTest::addColumn<int>("znamka");
    // Expected net per minute is (gross - errors × 10) / minutes with the fraction dropped. For
    // example, 2399 over 10 minutes gives 239.9, which drops to 239 and grade 2.
    QTest::newRow("240 a minute, no error: 1") << "zakladni" << 2400 << 0 << 600 << 240 << true << 1;
    QTest::newRow("239 a minute: 2") << "zakladni" << 2399 << 0 << 600 << 239 << true << 2;
    // 6 / 4000 = 0.15 % errors and (4000 - 60) / 10 = 394 a minute: still grade 1.
    QTest::newRow("0.15 %: still 1") << "zakladni" << 4000 << 6 << 600 << 394 << true << 1;
    QTest::newRow("0.16 %: 2") << "zakladni" << 2500 << 4 << 600 << 246 << true << 2;
    // 9 / 3000 = 0.30 % with (3000 - 90) / 10 = 291 a minute gives grade 2.
    QTest::newRow("0.30 % at 220: 2") << "zakladni" << 3000 << 9 << 600 << 291 << true << 2;
    QTest::newRow("219 a minute: 3") << "zakladni" << 2190 << 0 << 600 << 219 << true << 3;
    QTest::newRow("0.50 %: 3") << "zakladni" << 2400 << 12 << 600 << 228 << true << 3;
    // 13 / 2400 ≈ 0.54 % exceeds the 0.50 % that passes with 12 errors. So the test fails with
    // grade 4 even though 227 a minute would be fast enough.
    QTest::newRow("0.54 %: 4") << "zakladni" << 2400 << 13 << 600 << 227 << false << 4;
    QTest::newRow("200 a minute: 3") << "zakladni" << 2000 << 0 << 600 << 200 << true << 3;
    QTest::newRow("199 a minute: 4") << "zakladni" << 1999 << 0 << 600 << 199 << false << 4;
    // The penalty of 10 (not the options' 20) makes the net figure.
    QTest::newRow("penalty 10 per error") << "zakladni" << 2510 << 1 << 600 << 250 << true << 1;
    // Norms without grades are expected to report znamka 0.
    QTest::newRow("higher speed 300") << "zvysena" << 3000 << 0 << 600 << 300 << true << 0;
    QTest::newRow("higher speed 299") << "zvysena" << 2999 << 0 << 600 << 299 << false << 0;
    QTest::newRow("master 400 in 20 min") << "mistrovska" << 8000 << 0 << 1200 << 400 << true << 0;
    // 50 / 9800 ≈ 0.51 % errors fails, even though (9800 - 500) / 20 = 465 a minute.
    QTest::newRow("master, 0.51 %") << "mistrovska" << 9800 << 50 << 1200 << 465 << false << 0;
    // Text processing: a penalty of 50 and 6,000 net keystrokes in total.
    QTest::newRow("processing 6000 net") << "zpracovani" << 6500 << 10 << 1800 << 200 << true << 0;
    QTest::newRow("processing 5950 net") << "zpracovani" << 6500 << 11 << 1800 << 198 << false << 0;
    // Nothing typed fails with grade 4.
    QTest::newRow("nothing typed") << "zakladni" << 0 << 0 << 600 << 0 << false << 4;
}

void TstNormy::hranice()
{
    QFETCH(QString, norma);
    QFETCH(int, hrube);
    QFETCH(int, chyby);
    QFETCH(int, sekund);
    const std::optional<PopisNormy> n = normaPodleKlice(norma);
    QVERIFY(n);
    const Verdikt v = posouditNormou(*n, hrube, chyby, sekund);
    QTEST(int(v.cisteZaMinutu), "zaMinutu");
    QTEST(v.splneno, "splneno");
    QTEST(v.znamka, "znamka");
    // The net count must equal gross minus errors times the norm's own ztrata.
    QCOMPARE(v.cisteUhozy, hrube - chyby * n->ztrata);
}

void TstNormy::textVerdiktu()
{
    // 2550 - 3 × 10 = 2520 over ten minutes is 252 a minute. 3 / 2550 ≈ 0.1176 % is printed as
    // 0,12.
    const Verdikt z = posouditNormou(*normaPodleKlice("zakladni"), 2550, 3, 600);
    QCOMPARE(::textVerdiktu(z),
             QString::fromUtf8("Základní zkouška: 1 – výborný (252 čistých úhozů/min, 0,12 % chyb)"));
    const Verdikt p = posouditNormou(*normaPodleKlice("zpracovani"), 6500, 11, 1800);
    // The processing verdict gives the total net keystrokes rather than a rate.
    QCOMPARE(::textVerdiktu(p), QString::fromUtf8("Zpracování textu: nesplněno (5950 čistých úhozů)"));
    // An unknown key gives an empty optional.
    QVERIFY(!normaPodleKlice("jina"));
}

void TstNormy::cviceniKZkousce_data()
{
    QTest::addColumn<int>("minut");
    QTest::addColumn<quint32>("nahoda");
    QTest::addColumn<QString>("cviceni");

    // Exercises of 3000, 5000, 6000 and 13000 characters; a copy of N minutes
    // wants at least N * 500 of them.
    QTest::newRow("10 minutes, first of three") << 10 << 0u << "b";
    QTest::newRow("10 minutes, third of three") << 10 << 5u << "d";
    // 20 minutes needs 10000 characters: only d qualifies.
    QTest::newRow("20 minutes, only one") << 20 << 7u << "d";
    // 12 minutes needs 6000 characters, which c has exactly, so an equal length qualifies.
    QTest::newRow("exactly long enough") << 12 << 0u << "c";
    // 30 minutes needs 15000 characters. None qualifies, so the longest exercise is chosen.
    QTest::newRow("30 minutes, none: longest") << 30 << 3u << "d";
}

void TstNormy::cviceniKZkousce()
{
    QFETCH(int, minut);
    QFETCH(quint32, nahoda);
    QFETCH(QString, cviceni);
    const QList<CviceniKZkousce> seznam{{"a", 3000}, {"b", 5000}, {"c", 6000}, {"d", 13000}};
    QCOMPARE(vybratCviceniKZkousce(seznam, minut, nahoda), cviceni);
    // An empty list gives an empty name for any length and nahoda.
    QVERIFY(vybratCviceniKZkousce({}, minut, nahoda).isEmpty());
}

void TstNormy::nazvyZkousek()
{
    QCOMPARE(nazevZkousky(*normaPodleKlice("zakladni")), QString::fromUtf8("Zkouška: základní"));
    QCOMPARE(nazevZkousky(*normaPodleKlice("zvysena")), QString::fromUtf8("Zkouška: se zvýšenou rychlostí"));
    QCOMPARE(nazevZkousky(*normaPodleKlice("mistrovska")), QString::fromUtf8("Zkouška: mistrovské"));
    QCOMPARE(nazevZkousky(*normaPodleKlice("zpracovani")), QString::fromUtf8("Zkouška: zpracování textu"));
    // The processing description names its total net keystrokes, and the master one names its
    // twenty-minute copy.
    QVERIFY(popisPozadavku(*normaPodleKlice("zpracovani")).contains(QString::fromUtf8("6000 čistých úhozů")));
    QVERIFY(popisPozadavku(*normaPodleKlice("mistrovska")).contains(QString::fromUtf8("Opis 20 minut")));
    // The error limit as the norms write it, in any system number format.
    QVERIFY(popisPozadavku(*normaPodleKlice("zakladni")).contains(QString::fromUtf8("nejvýše 0,50 % chyb")));
    // The text outlasts a fast typist: 700 keystrokes a minute.
    QCOMPARE(delkaTextuZkousky(30), 21000);
}

QTEST_GUILESS_MAIN(TstNormy)
#include "tst_normy.moc"
