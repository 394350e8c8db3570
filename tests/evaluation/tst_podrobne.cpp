// The logic of the detailed evaluation: the protocol's two layers laid out
// together, the tabs, the error and pause columns, the chart data, widths and
// axes, and the net figures kept at 0.

#include "evaluation/podrobne.h"
#include "evaluation/protokol.h"
#include "testsupport.h"

#include <QtTest>

namespace {

// A laid-out protocol as text: per line the grey layer, and below it a mask
// with the red character where red shows and "." elsewhere.
QStringList popis(const QList<TRadekProtokolu> &radky)
{
    // Each laid-out line gives two entries, the grey text and then its red mask, so N lines yield
    // 2N strings and the even indexes are the grey lines.
    QStringList vysledek;
    for (const TRadekProtokolu &radek : radky) {
        QString sedy, maska;
        for (const TBunkaProtokolu &b : radek) {
            // A cell with no grey character shows as a space, as in "ab " for the row where the
            // red layer has "_" but the grey layer has its line feed.
            sedy += b.sedy.isNull() ? QChar(' ') : b.sedy;
            // A red character counts only where cervena() holds, so a red space under a grey "_"
            // leaves "." in the mask.
            maska += b.cervena() ? b.cerveny : QChar('.');
        }
        vysledek << sedy << maska;
    }
    return vysledek;
}

// Error k is the letter 'a'+k counted k+1 times, so with 17 errors the 16th is "p" with 16 and the
// 17th is "q" with 17, which sloupceChyb checks.
ModPromenne sChybami(int pocet)
{
    ModPromenne s;
    for (int k = 0; k < pocet; ++k) {
        s.chybneZnaky.append(QString(QChar('a' + k)));
        s.pocetChybnych.append(static_cast<qint16>(k + 1));
    }
    return s;
}

} // namespace

class TstPodrobne : public QObject {
    Q_OBJECT

private slots:
    // The expected texts use a decimal comma, as in "0,25", so the Czech locale is pinned once
    // before any row runs.
    void initTestCase() { pinCzechLocale(); }

    void vrstvy_data();
    void vrstvy();
    void zalamovani_data();
    void zalamovani();
    void chybnaMezeraZalamujeSpolecne();
    void zalozky_data();
    void zalozky();
    void sloupceChyb_data();
    void sloupceChyb();
    void sloupceProdlev();
    void prumernaProdleva_data();
    void prumernaProdleva();
    void dataGrafu();
    void sirkaGrafu_data();
    void sirkaGrafu();
    void osaHodnot_data();
    void osaHodnot();
    void zaporneNaNulu();
};

void TstPodrobne::vrstvy_data()
{
    QTest::addColumn<QString>("cerveny");
    QTest::addColumn<QString>("sedy");
    QTest::addColumn<QStringList>("ocekavano");

    QTest::newRow("wrong letter") << "Kolem lesa"
                                  << "Kol_m lesa" << QStringList{"Kol_m lesa", "...e......"};
    // The red layer has a space where the grey one has "_", and the mask stays all dots, so only
    // the grey mark shows.
    QTest::newRow("wrong space shows only the grey mark") << "ab cd"
                                                          << "ab_cd" << QStringList{"ab_cd", "....."};
    QTest::newRow("missing letter marked in red") << "Kol_m"
                                                  << "Kolem" << QStringList{"Kolem", "..._."};
    QTest::newRow("line breaks in both") << "ab\r\ncd"
                                         << "a_\r\ncd" << QStringList{"a_", ".b", "cd", ".."};
    QTest::newRow("missing character on the line feed") << "ab\r_cd"
                                                        << "ab\r\ncd" << QStringList{"ab ", ".._", "cd", ".."};
    QTest::newRow("missing character on the carriage return") << "ab_\ncd"
                                                              << "ab\r\ncd" << QStringList{"ab ", ".._", "cd", ".."};
    // Red has a line break where grey has a space, and the grey line stays whole with no red, so
    // the extra Enter does not split the line.
    QTest::newRow("stray Enter joined into a space in the grey layer")
        << "ab\r\ncd ef"
        << "ab cd_ef" << QStringList{"ab cd_ef", "........"};
    // The grey layer's leading space after each break is dropped, giving "ddd " rather than " ddd
    // ", and the trailing line end yields two empty entries.
    QTest::newRow("practice: grey lines indented by one")
        << "fff \r\nddd \r\n"
        << "f_f \r\n ddd \r\n " << QStringList{"f_f ", ".f..", "ddd ", "....", "", ""};
    QTest::newRow("practice: error at a line start") << "ab \r\nxd"
                                                     << "ab \r\n _d" << QStringList{"ab ", "...", "_d", "x."};
    QTest::newRow("practice: line starting with a space in both")
        << "ab\r\n  x"
        << "ab\r\n  x" << QStringList{"ab", "..", "  x", "..."};
    QTest::newRow("missing character past the end") << "abc"
                                                    << "abc_" << QStringList{"abc_", "...."};
    // Even empty input gives one empty line pair, not an empty list.
    QTest::newRow("empty") << ""
                           << "" << QStringList{"", ""};
}

void TstPodrobne::vrstvy()
{
    QFETCH(QString, cerveny);
    QFETCH(QString, sedy);
    QFETCH(QStringList, ocekavano);
    QCOMPARE(popis(sloucitVrstvy(cerveny, sedy)), ocekavano);
}

void TstPodrobne::zalamovani_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sloupcu");
    QTest::addColumn<QStringList>("radky");

    QTest::newRow("fits") << "Kolem lesa" << 10 << QStringList{"Kolem lesa"};
    // At width 5, "Kolem" fills the line, so the following space falls at the break and is
    // dropped.
    QTest::newRow("space at the break dropped") << "Kolem lesa" << 5 << QStringList{"Kolem", "lesa"};
    // At width 7, "Kolem " fits with its space, but "lesa" would overflow, so the break comes
    // after the last space.
    QTest::newRow("break after the last space") << "Kolem lesa" << 7 << QStringList{"Kolem ", "lesa"};
    QTest::newRow("long word cut") << "abcdefghij" << 4 << QStringList{"abcd", "efgh", "ij"};
    QTest::newRow("hard line breaks kept") << "ab\r\n\r\ncd" << 10 << QStringList{"ab", "", "cd"};
    // At width 8, "raz dva " just fits, but "tri ctyri" is 9 characters, so "tri " stands alone.
    QTest::newRow("several words") << "raz dva tri ctyri" << 8 << QStringList{"raz dva ", "tri ", "ctyri"};
}

void TstPodrobne::zalamovani()
{
    QFETCH(QString, text);
    QFETCH(int, sloupcu);
    QFETCH(QStringList, radky);
    QStringList sede;
    // With the same text in both layers, the mask is all dots, so only the even, grey entries are
    // compared.
    const QStringList p = popis(rozvrhnoutProtokol(text, text, sloupcu));
    for (qsizetype i = 0; i < p.size(); i += 2)
        sede << p.at(i);
    QCOMPARE(sede, radky);
}

void TstPodrobne::chybnaMezeraZalamujeSpolecne()
{
    // A space typed instead of a letter is " " in the red layer and "_" in the
    // grey one. Laid out separately, the red layer would break there and the
    // grey one not, and every later line would show red in the wrong place.
    // Laid out together, each red character stays under its own grey mark.
    QString cerveny, sedy;
    // The words cycle through three kinds: at i%4==1 a red space under a grey "_", at i%4==2 a red
    // "x" under a grey "_", and otherwise both layers match.
    for (int i = 0; i < 30; ++i) {
        const QString slovo = QStringLiteral("slovo%1").arg(i % 10);
        if (i % 4 == 1) {
            cerveny += slovo + QStringLiteral(" ");
            sedy += slovo + QStringLiteral("_");
        } else if (i % 4 == 2) {
            cerveny += QStringLiteral("xlovo ");
            sedy += QStringLiteral("_lovo ");
        } else {
            cerveny += slovo + QStringLiteral(" ");
            sedy += slovo + QStringLiteral(" ");
        }
    }
    // Each word with its separator is 7 characters, so width 17 forces a break roughly every two
    // words and gives more than five lines.
    const QList<TRadekProtokolu> radky = rozvrhnoutProtokol(cerveny, sedy, 17);
    QVERIFY(radky.size() > 5);
    qsizetype pozice = 0;
    for (const TRadekProtokolu &radek : radky) {
        QVERIFY(radek.size() <= 17);
        for (const TBunkaProtokolu &b : radek) {
            // Dropped spaces at the breaks are the only gaps.
            while (pozice < sedy.size() && sedy.at(pozice) != b.sedy) {
                QCOMPARE(sedy.at(pozice), QLatin1Char(' '));
                ++pozice;
            }
            QVERIFY(pozice < sedy.size());
            QCOMPARE(b.cerveny, cerveny.at(pozice));
            // Only the "x" rows show red, and the red space under "_" must not.
            QCOMPARE(b.cervena(), cerveny.at(pozice) == QLatin1Char('x'));
            ++pozice;
        }
    }
}

void TstPodrobne::zalozky_data()
{
    QTest::addColumn<bool>("vyuka");
    QTest::addColumn<int>("vzorku");
    QTest::addColumn<QStringList>("zalozky");

    const QString p = "Protokol", r = "Graf Rychlosti", c = "Graf chyb", o = QString::fromUtf8("Přehled chyb");
    QTest::newRow("free copying, no sample") << false << 0 << QStringList{p, o};
    QTest::newRow("free copying, one sample") << false << 1 << QStringList{p, o};
    // The speed chart appears from two samples on, and the error chart appears only in practice
    // mode.
    QTest::newRow("free copying, two samples") << false << 2 << QStringList{p, r, o};
    QTest::newRow("practice, one sample") << true << 1 << QStringList{p, o};
    QTest::newRow("practice, two samples") << true << 2 << QStringList{p, r, c, o};
}

void TstPodrobne::zalozky()
{
    QFETCH(bool, vyuka);
    QFETCH(int, vzorku);
    QFETCH(QStringList, zalozky);
    QCOMPARE(zalozkyVyhodnoceni(vyuka, vzorku), zalozky);
}

void TstPodrobne::sloupceChyb_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<int>("vPrvnim");
    QTest::addColumn<int>("veDruhem");

    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("sixteen") << 16 << 16 << 0;
    QTest::newRow("seventeen") << 17 << 16 << 1;
    // The first column holds at most 16 entries, and the second takes all the rest, 24 of 40, with
    // no cap.
    QTest::newRow("forty: the second column takes the rest") << 40 << 16 << 24;
}

void TstPodrobne::sloupceChyb()
{
    QFETCH(int, pocet);
    QFETCH(int, vPrvnim);
    QFETCH(int, veDruhem);
    const QList<TSloupecSeznamu> s = ::sloupceChyb(sChybami(pocet));
    // There are always two columns, even with no errors.
    QCOMPARE(s.size(), 2);
    QCOMPARE(s[0].radku, vPrvnim);
    QCOMPARE(s[1].radku, veDruhem);
    if (pocet >= 17) {
        // The seventeenth at the top of the second column, with its count.
        QVERIFY(s[1].znaky.startsWith(QStringLiteral("q\n")));
        QVERIFY(s[1].hodnoty.startsWith(QStringLiteral("17\n")));
        QVERIFY(s[1].pomlcky.startsWith(QStringLiteral("-\n")));
        QVERIFY(s[0].znaky.endsWith(QStringLiteral("p\n")));
    }
}

void TstPodrobne::sloupceProdlev()
{
    ModPromenne s;
    // Pauses are stored in units where 5000 is half a second, so 5000 over two keystrokes is shown
    // as 0,25.
    for (int k = 0; k < 50; ++k) {
        s.psaneZnaky.append(QString(QChar(0x100 + k)));
        s.pocetPsanych.append(2);
        s.prodlevy.append(5000); // 0.5 s over two keystrokes
    }
    const QList<TSloupecSeznamu> c = ::sloupceProdlev(s);
    // Three columns of 16 rows show 48 characters, so the 49th and 50th are left out.
    QCOMPARE(c.size(), 3);
    for (const TSloupecSeznamu &sloupec : c)
        QCOMPARE(sloupec.radku, 16); // the 49th and 50th are not shown
    QVERIFY(c[2].hodnoty.startsWith(QStringLiteral("0,25\n")));
    // The second column starts at the 17th character, index 16, so the columns fill in order.
    QVERIFY(c[1].znaky.startsWith(QString(QChar(0x100 + 16)) + QLatin1Char('\n')));

    // An empty slot ends the list.
    s.psaneZnaky[3].clear();
    // Clearing slot 3 stops the list after three entries, so even the first column has only 3
    // rows.
    QCOMPARE(::sloupceProdlev(s)[0].radku, 3);
}

void TstPodrobne::prumernaProdleva_data()
{
    QTest::addColumn<qint64>("prodlevy");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("text");

    // With 5000 units being half a second, 5000 over 2 gives 0,25 s.
    QTest::newRow("a quarter") << qint64(5000) << 2 << "0,25";
    QTest::newRow("whole") << qint64(30000) << 3 << "1";
    // At most two decimals, so the column stays narrow enough for its place.
    QTest::newRow("a third") << qint64(10000) << 3 << "0,33";
    QTest::newRow("two thirds, rounded") << qint64(20000) << 3 << "0,67";
    QTest::newRow("a tenth") << qint64(1000) << 1 << "0,1";
    // 19999 units is 1,9999 s, which at two decimals rounds to 2 and drops the fraction.
    QTest::newRow("rounds up to whole") << qint64(19999) << 1 << "2";
    // 12345670000 units is 1234567 s, printed without thousands grouping.
    QTest::newRow("long pause, no grouping") << qint64(12345670000) << 1 << "1234567";
    QTest::newRow("first character only") << qint64(0) << 1 << "0";
}

void TstPodrobne::prumernaProdleva()
{
    QFETCH(qint64, prodlevy);
    QFETCH(int, pocet);
    QFETCH(QString, text);
    QCOMPARE(textPrumerneProdlevy(prodlevy, pocet), text);
}

void TstPodrobne::dataGrafu()
{
    const QList<QVariant> popisy{"5 sec", "10 sec", "15 sec"};
    const QList<QVariant> hodnoty{12, 0, 31};
    const QList<TBodGrafu> d = ::dataGrafu(popisy, hodnoty, 3);
    QCOMPARE(d.size(), 3);
    QCOMPARE(d[2].popis, QStringLiteral("15 sec"));
    QCOMPARE(d[2].hodnota, 31);
    // Lists shorter than the count still give a row per sample.
    const QList<TBodGrafu> e = ::dataGrafu({}, {}, 2);
    QCOMPARE(e.size(), 2);
    QCOMPARE(e[1].popis, QStringLiteral("10 sec"));
    QCOMPARE(e[1].hodnota, 0);
}

void TstPodrobne::sirkaGrafu_data()
{
    QTest::addColumn<int>("vzorku");
    QTest::addColumn<qint32>("sirka");
    QTest::addColumn<qint32>("maximum");

    QTest::newRow("two samples") << 2 << qint32(537) << qint32(0);
    QTest::newRow("ten samples keep the width") << 10 << qint32(537) << qint32(0);
    QTest::newRow("eleven widen by 150") << 11 << qint32(687) << qint32(150);
    // The full width here is 36137, which exceeds the 16-bit range, so the width and the scroll
    // maximum must be 32-bit.
    QTest::newRow("a 60-minute test, past 32,767") << 720 << qint32(36137) << qint32(35600);
}

void TstPodrobne::sirkaGrafu()
{
    QFETCH(int, vzorku);
    QFETCH(qint32, sirka);
    QFETCH(qint32, maximum);
    QCOMPARE(plnaSirkaGrafu(537, vzorku), sirka);
    // In every row, the scrollbar maximum is the full width minus the visible 537: 687 - 537 = 150
    // and 36137 - 537 = 35600.
    QCOMPARE(maximumPosuvniku(plnaSirkaGrafu(537, vzorku), 537), maximum);
}

void TstPodrobne::osaHodnot_data()
{
    QTest::addColumn<qint32>("nejvyssi");
    QTest::addColumn<qint32>("maximum");
    QTest::addColumn<qint32>("krok");

    // With nothing typed, the axis still has a maximum of 1 and a step of 1, never 0.
    QTest::newRow("nothing typed") << 0 << 1 << 1;
    QTest::newRow("three") << 3 << 3 << 1;
    QTest::newRow("ten") << 10 << 10 << 1;
    QTest::newRow("eleven") << 11 << 12 << 2;
    // 37 rounds up to 40 with a step of 5, and 1001 rounds up to 1200 with a step of 200, which
    // keeps each axis at no more than ten steps, as checked below.
    QTest::newRow("37") << 37 << 40 << 5;
    QTest::newRow("250") << 250 << 250 << 50;
    QTest::newRow("1001") << 1001 << 1200 << 200;
}

void TstPodrobne::osaHodnot()
{
    QFETCH(qint32, nejvyssi);
    QFETCH(qint32, maximum);
    QFETCH(qint32, krok);
    const TOsaHodnot o = ::osaHodnot(nejvyssi);
    QCOMPARE(o.maximum, maximum);
    QCOMPARE(o.krok, krok);
    QVERIFY(o.maximum / o.krok <= 10);
}

void TstPodrobne::zaporneNaNulu()
{
    TVysledky v;
    // Negative net keystrokes and net keystrokes per minute are clipped to 0, while a positive 85
    // is kept unchanged.
    v.cisteUhozy = -4;
    v.cisteUhozyMin = -120;
    orezatZaporneVysledky(v);
    QCOMPARE(v.cisteUhozy, qint16(0));
    QCOMPARE(v.cisteUhozyMin, qint16(0));
    v.cisteUhozyMin = 85;
    orezatZaporneVysledky(v);
    QCOMPARE(v.cisteUhozyMin, qint16(85));
}

// The tests run without a GUI application, and the .moc include is required because Q_OBJECT is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TstPodrobne)
#include "tst_podrobne.moc"
