// A learner's progress: the dates of stored tests, the series in date order
// with the best speed so far, and the CSV export, on a fixture history.

#include "evaluation/soubortestu.h"
#include "evaluation/vyvoj.h"
#include "testsupport.h"

#include <QtTest>

namespace {

TSouborTestu fixture()
{
    return rozebratSouborTestu(readBytes(QStringLiteral(TASTRO_FIXTURES_DIR "/evaluation/vyvoj.ide")));
}

} // namespace

class TstVyvoj : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every other slot; the rows below expect Czech forms such as 13.12.2026, the
    // decimal comma in 1,626 and the Czech CSV header.
    void initTestCase() { pinCzechLocale(); }

    void casTestu_data();
    void casTestu();
    void desetinneCislo_data();
    void desetinneCislo();
    void rada();
    void radaSNecitelnymi_data();
    void radaSNecitelnymi();
    void radaSCasyZeStatistik();
    void csv();
};

void TstVyvoj::casTestu_data()
{
    QTest::addColumn<QString>("datum");
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QDateTime>("ocekavano");

    // Each row gives the date text, the time text and the expected moment; an invalid QDateTime
    // means casTestu must return no value at all.
    QTest::newRow("Czech date and time") << "13.12.2026"
                                         << "10:05:07" << QDateTime(QDate(2026, 12, 13), QTime(10, 5, 7));
    QTest::newRow("two-digit year") << "6.2.26"
                                    << "12:00" << QDateTime(QDate(2026, 2, 6), QTime(12, 0));
    QTest::newRow("ISO date") << "2026-02-06"
                              << "08:00:00" << QDateTime(QDate(2026, 2, 6), QTime(8, 0));
    QTest::newRow("afternoon in 12 hours") << "6.2.2026"
                                           << "3:04:05 PM" << QDateTime(QDate(2026, 2, 6), QTime(15, 4, 5));
    // An empty time still yields a value, at midnight of the date.
    QTest::newRow("no time") << "6.2.2026"
                             << "" << QDateTime(QDate(2026, 2, 6), QTime(0, 0));
    // Written under another locale than the reader's: the C locale's short
    // format (a program run under C.UTF-8), the Czech long one.
    QTest::newRow("C locale's date") << "14 Dec 2026"
                                     << "10:05:07" << QDateTime(QDate(2026, 12, 14), QTime(10, 5, 7));
    QTest::newRow("Czech long date") << QString::fromUtf8("pondělí 14. prosince 2026") << "7:00"
                                     << QDateTime(QDate(2026, 12, 14), QTime(7, 0));
    QTest::newRow("not a date") << QString::fromUtf8("neznámé") << "?" << QDateTime();
    QTest::newRow("impossible date") << "31.2.2026"
                                     << "10:00" << QDateTime();
    // A title in the date column and a date in the time column must give nothing rather than a
    // misread date.
    QTest::newRow("title shifted into the date") << "cviceni"
                                                 << "1.1.2026" << QDateTime();
}

void TstVyvoj::casTestu()
{
    QFETCH(QString, datum);
    QFETCH(QString, cas);
    QFETCH(QDateTime, ocekavano);
    // The leading :: calls the free function, not this slot of the same name.
    const std::optional<QDateTime> kdy = ::casTestu(datum, cas);
    // Presence is checked first, so a missing result for an expected valid moment fails here
    // instead of dereferencing an empty optional.
    QCOMPARE(kdy.has_value(), ocekavano.isValid());
    if (kdy)
        QCOMPARE(*kdy, ocekavano);
}

void TstVyvoj::desetinneCislo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("cislo");
    QTest::addColumn<bool>("platne");

    QTest::newRow("comma") << "1,626" << 1.626 << true;
    QTest::newRow("point") << "1.626" << 1.626 << true;
    QTest::newRow("whole") << "100" << 100.0 << true;
    QTest::newRow("negative") << "-2,5" << -2.5 << true;
    // Empty text gives no value rather than zero, and the rows after it require a finite number.
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("text") << "abc" << 0.0 << false;
    QTest::newRow("not a number") << "nan" << 0.0 << false;
    QTest::newRow("infinite") << "inf" << 0.0 << false;
    QTest::newRow("negative infinite") << "-inf" << 0.0 << false;
}

void TstVyvoj::desetinneCislo()
{
    QFETCH(QString, text);
    QFETCH(double, cislo);
    QFETCH(bool, platne);
    const std::optional<double> x = ::desetinneCislo(text);
    QCOMPARE(x.has_value(), platne);
    if (x)
        QCOMPARE(*x, cislo);
}

void TstVyvoj::rada()
{
    const TSouborTestu s = fixture();
    // The fixture holds six records, and record 5 has no readable date.
    QCOMPARE(s.zaznamy.size(), 6);
    const TRadaVyvoje r = radaVyvoje(s.zaznamy);
    // vynechano counts records left out of the series and kratkych counts runs too short to count;
    // neither happens with this fixture.
    QCOMPARE(r.vynechano, 0);
    QCOMPARE(r.kratkych, 0);
    QList<int> zaznamy, rychlosti, nejlepsi;
    QList<double> chyby;
    for (const TBodVyvoje &b : r.body) {
        zaznamy << b.zaznam;
        rychlosti << b.cisteZaMinutu;
        nejlepsi << b.nejlepsiDosud;
        chyby << b.procentoChyb;
    }
    // In date order, not the file's order; the test without a readable date
    // (5) stands where the file has it, after the test before it (4).
    QCOMPARE(zaznamy, (QList<int>{2, 1, 3, 6, 4, 5}));
    QCOMPARE(rychlosti, (QList<int>{150, 220, 145, 160, 310, 0}));
    // The best so far is a running maximum of rychlosti: 150, then max(150, 220) = 220 held
    // through 145 and 160, then 310, which stays 310 after the undated 0.
    QCOMPARE(nejlepsi, (QList<int>{150, 220, 220, 220, 310, 310}));
    QCOMPARE(chyby, (QList<double>{2.5, 1.2, 0.3333, 1.1111, 0, 10}));
    QCOMPARE(r.body.first().kdy, QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    QVERIFY(r.body.last().bezData);
    // The undated record takes the moment of the record before it in the file (4, 7.2.2026 08:00)
    // plus one millisecond, so it sorts directly after it.
    QCOMPARE(r.body.last().kdy, QDateTime(QDate(2026, 2, 7), QTime(8, 0)).addMSecs(1));
}

void TstVyvoj::radaSNecitelnymi_data()
{
    // Records given as title|date|time|gross|duration|net per minute|error %.
    QTest::addColumn<QStringList>("zaznamy");
    QTest::addColumn<QList<int>>("vRade"); // record numbers in the series
    QTest::addColumn<int>("vynechano");
    QTest::addColumn<int>("kratkych");
    // Undated records before any dated one keep file order and are not counted as left out.
    QTest::newRow("undated before the first dated one")
        << QStringList{"a|?|?|100|1 : 00|100|1", "b|?|?|100|1 : 00|110|1", "c|3.2.2026|10:00|100|1 : 00|120|1"}
        << QList<int>{1, 2, 3} << 0 << 0;
    // With no readable date anywhere the series is empty and both records count in vynechano.
    QTest::newRow("no date at all") << QStringList{"a|?|?|100|1 : 00|100|1", "b|x|x|100|1 : 00|110|1"} << QList<int>{}
                                    << 2 << 0;
    // nan and inf in the error percentage drop a and b and count them in vynechano, not in
    // kratkych.
    QTest::newRow("figures that are no finite numbers")
        << QStringList{"a|1.2.2026|10:00|100|1 : 00|100|nan", "b|2.2.2026|10:00|100|1 : 00|110|inf",
                       "c|3.2.2026|10:00|100|1 : 00|120|1"}
        << QList<int>{3} << 2 << 0;
    // c, with 20 strokes in 30 seconds, stays; b with 19 strokes over a minute and a and d lasting
    // 6 and 11 seconds go, so both stroke count and duration decide a short run.
    QTest::newRow("short runs left out") << QStringList{"a|1.2.2026|10:00|300|00 : 06|2440|0",
                                                        "b|2.2.2026|10:00|19|1 : 00|19|0",
                                                        "c|3.2.2026|10:00|20|00 : 30|40|0",
                                                        "d|4.2.2026|10:00|485|00 : 11|485|0"}
                                         << QList<int>{3} << 0 << 3;
}

void TstVyvoj::radaSNecitelnymi()
{
    QFETCH(QStringList, zaznamy);
    QFETCH(QList<int>, vRade);
    QFETCH(int, vynechano);
    QFETCH(int, kratkych);
    QList<TZaznamVSouboru> seznam;
    for (const QString &radek : zaznamy) {
        // Each row must carry seven fields separated by |, or p[6] is out of range.
        const QStringList p = radek.split(QLatin1Char('|'));
        TZaznamVSouboru z;
        z.polaHlavicky = {p[0], p[1], p[2]};
        // The two fields set to "0" sit between gross strokes and duration and between duration
        // and net per minute, so the row's six figures fill the positions radaVyvoje reads.
        z.polaUdaju = {p[3], QStringLiteral("0"), p[4], QStringLiteral("0"), p[5], p[6]};
        seznam << z;
    }
    const TRadaVyvoje r = radaVyvoje(seznam);
    QList<int> cisla;
    for (const TBodVyvoje &b : r.body)
        cisla << b.zaznam;
    QCOMPARE(cisla, vRade);
    QCOMPARE(r.vynechano, vynechano);
    QCOMPARE(r.kratkych, kratkych);
    // The personal best counts only the runs in the series.
    for (const TBodVyvoje &b : r.body)
        QVERIFY(b.nejlepsiDosud < 485);
}

void TstVyvoj::radaSCasyZeStatistik()
{
    // All records share the same figures, so only the header decides their place in the series.
    const auto zaznam = [](const QString &nazev, const QString &datum, const QString &cas) {
        TZaznamVSouboru z;
        z.polaHlavicky = {nazev, datum, cas};
        z.polaUdaju = {QStringLiteral("100"), QStringLiteral("0"),   QStringLiteral("1 : 00"),
                       QStringLiteral("0"),   QStringLiteral("100"), QStringLiteral("1")};
        return z;
    };
    // a: a date no locale reads; b: a readable one; c: a readable one the
    // statistics put earlier (they know when the test began); d: known to
    // the statistics under another title, so its own date counts.
    const QList<TZaznamVSouboru> seznam{
        zaznam(QStringLiteral("a"), QStringLiteral("??"), QStringLiteral("10:00")),
        zaznam(QStringLiteral("b"), QStringLiteral("3.2.2026"), QStringLiteral("10:00")),
        zaznam(QStringLiteral("c  "), QStringLiteral("5.2.2026"), QStringLiteral("10:00")),
        zaznam(QStringLiteral("d"), QStringLiteral("6.2.2026"), QStringLiteral("10:00"))};
    // The keys match a and c; x's key carries d's date and time but another title, so d keeps its
    // own date.
    const CasyTestu casy{
        {klicTestu(QStringLiteral("a"), QStringLiteral("??"), QStringLiteral("10:00")),
         QDateTime(QDate(2026, 2, 4), QTime(9, 0))},
        {klicTestu(QStringLiteral("c"), QStringLiteral("5.2.2026"), QStringLiteral("10:00")),
         QDateTime(QDate(2026, 2, 1), QTime(9, 0))},
        {klicTestu(QStringLiteral("x"), QStringLiteral("6.2.2026"), QStringLiteral("10:00")),
         QDateTime(QDate(2026, 1, 1), QTime(9, 0))},
    };
    const TRadaVyvoje r = radaVyvoje(seznam, casy);
    QList<int> cisla;
    QList<bool> bezData;
    for (const TBodVyvoje &b : r.body) {
        cisla << b.zaznam;
        bezData << b.bezData;
    }
    // Worked order: c at 1.2 09:00 from the statistics, b at 3.2 10:00, a at 4.2 09:00 from the
    // statistics, d at 6.2 10:00; c's title "c  " still matches the key made from "c".
    QCOMPARE(cisla, (QList<int>{3, 2, 1, 4}));
    QCOMPARE(bezData, (QList<bool>{false, false, false, false}));
    QCOMPARE(r.body[2].kdy, QDateTime(QDate(2026, 2, 4), QTime(9, 0)));
    QCOMPARE(r.vynechano, 0);
    // Without the statistics, a stands undated where the file has it.
    QCOMPARE(radaVyvoje(seznam).body.first().zaznam, 1);
    QVERIFY(radaVyvoje(seznam).body.first().bezData);
}

void TstVyvoj::csv()
{
    const QByteArray csv = csvTestu(fixture().zaznamy);
    // The output opens with the UTF-8 byte order mark.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // The three mark bytes are dropped before decoding, and lines are split on CRLF; the trailing
    // empty string in the expected list means the last row also ends with CRLF.
    const QStringList radky = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // Rows stay in file order, not date order, with semicolons as separators and decimal commas; a
    // title containing a semicolon is quoted, one starting with = gets a leading apostrophe, and
    // an unreadable date is written as its raw date and time text.
    const QStringList ocekavano{
        QString::fromUtf8("Název testu;Datum;Doba testu;Hrubé úhozy;Počet chyb;Čisté úhozy;Čisté úhozy za "
                          "minutu;Procento chyb"),
        QString::fromUtf8("001 Jaro;3.2.2026 10:15:00;1 : 00;250;3;220;220;1,2"),
        QString::fromUtf8("002 Ranní vlak;1.2.2026 09:00:00;1 : 00;200;5;150;150;2,5"),
        QString::fromUtf8("\"Můj; text\";5.2.2026 18:30:05;2 : 00;300;1;290;145;0,3333"),
        QString::fromUtf8("'=SUM(A1);7.2.2026 08:00:00;1 : 00;310;0;310;310;0"),
        QString::fromUtf8("Bez data;neznámé ?;1 : 00;100;10;0;0;10"),
        QString::fromUtf8("003 Včely;6.2.26 12:00;1 : 00;180;2;160;160;1,1111"),
        QString(),
    };
    QCOMPARE(radky, ocekavano);
    // Only a header for no tests.
    QCOMPARE(csvTestu({}).count("\r\n"), 1);
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TstVyvoj)
#include "tst_vyvoj.moc"
