// The result computation: comparison, figures, grouping, marking.

#include "evaluation/zadani.h"
#include "evaluation/vypocet.h"
#include "testsupport.h"

#include <QtTest>

using Zaznamy = QList<QPair<int, QString>>;
// Registers the list of (position, character) pairs so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Zaznamy)

namespace {

// A two-line exercise, each line ending in CR LF.
const QString kCviceni = QStringLiteral("Kolem lesa vede cesta k rybníku.\r\nPes Alík běží napřed.\r\n");

// Reads the first pocetChyb records as (position, character) pairs in stored order, so expected
// lists must match that order too.
Zaznamy zaznamyZ(const ModPromenne &stav)
{
    Zaznamy z;
    for (int k = 0; k < stav.pocetChyb; ++k)
        z.append({stav.poziceChyb[k], stav.znakyChyb[k]});
    return z;
}

// A free-copying state holding just the target and the typed text.
ModPromenne volnyOpis(const QString &cil, const QString &napsany)
{
    ModPromenne stav;
    stav.rezim = Rezim::Cviceni;
    stav.zadaniCil = cil;
    stav.napsanyText = napsany;
    return stav;
}

} // namespace

class TstVypocet : public QObject {
    Q_OBJECT

private slots:
    // The Czech locale is pinned because expected figures use a decimal comma, as in 2,5.
    void initTestCase() { pinCzechLocale(); }

    void konecZadani_data();
    void konecZadani();
    void cilZadani_data();
    void cilZadani();

    void oprava_data();
    void oprava();
    void opravaZaKoncemCile();
    void opravaPusteUdalostiObcas();

    void hrubeUhozy_data();
    void hrubeUhozy();
    void seskupitChyby_data();
    void seskupitChyby();
    void secistChybneZnaky();
    void doba_data();
    void doba();
    void procento_data();
    void procento();
    void vysledky_data();
    void vysledky();
    void vysledkyVyuky();

    void znacitChyby_data();
    void znacitChyby();
    void vyhodnotitCelyTest();
};

// --- the exercise reader's part --------------------------------------------------

void TstVypocet::konecZadani_data()
{
    // A final space becomes CR LF and any other final character gets CR LF appended. A trailing
    // line feed is kept as is, a lone carriage return still gets CR LF appended, and empty text
    // stays empty.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ocekavany");
    QTest::newRow("final space becomes a line break") << "abc "
                                                      << "abc\r\n";
    QTest::newRow("other character gains a line break") << "abc."
                                                        << "abc.\r\n";
    QTest::newRow("line feed kept") << "abc\r\n"
                                    << "abc\r\n";
    QTest::newRow("bare line feed kept") << "abc\n"
                                         << "abc\n";
    QTest::newRow("carriage return gains a line break") << "abc\r"
                                                        << "abc\r\r\n";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void TstVypocet::konecZadani()
{
    QFETCH(QString, text);
    QFETCH(QString, ocekavany);
    QCOMPARE(upravitKonec(text), ocekavany);
}

void TstVypocet::cilZadani_data()
{
    // Texts under 5000 characters are expected five times, 5001 to 9999 three times, and exactly
    // 5000 or 10000 once.
    QTest::addColumn<int>("delka");
    QTest::addColumn<int>("opakovani");
    QTest::newRow("short") << 38 << 5;
    QTest::newRow("just below 5000") << 4999 << 5;
    QTest::newRow("exactly 5000") << 5000 << 1;
    QTest::newRow("just above 5000") << 5001 << 3;
    QTest::newRow("just below 10000") << 9999 << 3;
    QTest::newRow("10000") << 10000 << 1;
}

void TstVypocet::cilZadani()
{
    QFETCH(int, delka);
    QFETCH(int, opakovani);
    // delka − 2 letters plus CR LF make a text exactly delka long.
    const QString text = QString(delka - 2, QLatin1Char('x')) + QStringLiteral("\r\n");
    const QString cil = sestavitCil(text);
    // Widening to qsizetype before multiplying matches the type size() returns.
    QCOMPARE(cil.size(), qsizetype(delka) * opakovani);
    QCOMPARE(cil, text.repeated(opakovani));
}

// --- the comparison --------------------------------------------------------------

void TstVypocet::oprava_data()
{
    QTest::addColumn<QString>("cil");
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<Zaznamy>("zaznamy");
    QTest::addColumn<int>("chyby");

    // The target as the exercise reader builds it.
    const QString c = sestavitCil(upravitKonec(kCviceni));
    // Positions are 1-based in the typed text, and the character is the typed one: in "Kolem lxsa"
    // the x is the eighth character, giving {8, "x"}. A missing letter is recorded as a space at
    // the position where it was missed.
    QTest::newRow("nothing typed") << c << "" << Zaznamy{} << 0;
    QTest::newRow("faultless copy") << c << "Kolem lesa vede cesta k rybníku.\r\nPes Alík" << Zaznamy{} << 0;
    QTest::newRow("faultless past the end of the text")
        << c << kCviceni + QStringLiteral("Kolem lesa") << Zaznamy{} << 0;
    // The swapped pair leaves two records, at 8 and 9, which SeskupitChyby counts as one error.
    QTest::newRow("two swapped neighbours") << c << "Kolem lsea vede cesta" << Zaznamy{{8, "s"}, {9, "e"}} << 1;
    // A space typed for a line break and an Enter typed for a space both leave no record.
    QTest::newRow("space typed for a line break")
        << c << "Kolem lesa vede cesta k rybníku. Pes Alík běží" << Zaznamy{} << 0;
    QTest::newRow("Enter typed for a space") << c << "Kolem\r\nlesa vede\r\ncesta k rybníku.\r\nPes" << Zaznamy{} << 0;
    QTest::newRow("one missing letter") << c << "Kolem lsa vede cesta" << Zaznamy{{8, " "}} << 1;
    QTest::newRow("one wrong letter") << c << "Kolem lxsa vede cesta" << Zaznamy{{8, "x"}} << 1;
    QTest::newRow("one extra letter") << c << "Kolem lexsa vede cesta" << Zaznamy{{9, "x"}} << 1;
    QTest::newRow("case matters") << c << "Kolem Lesa vede cesta" << Zaznamy{{7, "L"}} << 1;
    // A copy that reaches exactly the end of the comparison target: the scan
    // ran on past both ends by the line breaks it stepped over.
    const QString kratky = sestavitCil(QStringLiteral("ab cd\r\nef gh\r\n"));
    QTest::newRow("the whole comparison target") << kratky << kratky << Zaznamy{} << 0;
    QTest::newRow("short text equal to the target, doubled letter") << "__"
                                                                    << "__" << Zaznamy{} << 0;
}

void TstVypocet::oprava()
{
    QFETCH(QString, cil);
    QFETCH(QString, napsany);
    QFETCH(Zaznamy, zaznamy);
    QFETCH(int, chyby);

    // Oprava fills the records and SeskupitChyby then turns them into the error count, so both
    // stages are checked per row.
    ModPromenne stav = volnyOpis(cil, napsany);
    Oprava(stav);
    QCOMPARE(zaznamyZ(stav), zaznamy);
    TVysledky v;
    SeskupitChyby(stav, v);
    QCOMPARE(int(v.chybyTestu), chyby);
}

void TstVypocet::opravaZaKoncemCile()
{
    // Typing on past the end of a short target: the extra text is wrong, but no
    // error lies beyond what was typed.
    const QString napsany = QStringLiteral("abc abc abc abc xyz\r\nabc");
    ModPromenne stav = volnyOpis(QStringLiteral("abc abc"), napsany);
    Oprava(stav);
    QVERIFY(stav.pocetChyb > 0);
    for (int k = 0; k < stav.pocetChyb; ++k) {
        // Every position lies between 1 and the typed length.
        QVERIFY2(stav.poziceChyb[k] >= 1 && stav.poziceChyb[k] <= napsany.size(),
                 qPrintable(QString::number(stav.poziceChyb[k])));
    }
}

void TstVypocet::opravaPusteUdalostiObcas()
{
    // A long text typed with nothing right: every character is searched 200
    // characters ahead, which is long work; the window gets its events between,
    // but not once per character.
    QString napsany;
    // The characters # to ) cycle, and none of them occurs in the exercise, so each of the 3000
    // typed characters becomes a record.
    for (int i = 0; i < 3000; ++i)
        napsany += QChar(u'#' + (i % 7));
    ModPromenne stav = volnyOpis(sestavitCil(kCviceni), napsany);
    int volani = 0;
    // The callback counts how often Oprava hands control back. Between 3 and 299 calls means
    // events are passed occasionally, not once per character.
    Oprava(stav, [&] { ++volani; });
    QCOMPARE(stav.pocetChyb, 3000);
    QVERIFY2(volani >= 3, qPrintable(QString::number(volani)));
    QVERIFY2(volani < 300, qPrintable(QString::number(volani)));
}

// --- the figures -------------------------------------------------------------------

void TstVypocet::hrubeUhozy_data()
{
    // A line break costs 4, and a space costs 1 in free copying but 2 in practice. ť and ó cost 2
    // each, č and á 1 each, Ž and Ť 3 each, and "1." costs 4 in total. So Žába is 3 + 1 + 1 + 1 =
    // 6.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vyuka");
    QTest::addColumn<int>("uhozy");
    QTest::newRow("nothing") << "" << false << 0;
    QTest::newRow("Žába: capital and accented") << "Žába" << false << 6;
    QTest::newRow("line break counts 4") << "ab\r\n" << false << 6;
    QTest::newRow("space once in free copying") << "a b" << false << 3;
    QTest::newRow("space twice in practice") << "a b" << true << 4;
    QTest::newRow("capital later in the text counts once") << "aA" << false << 3;
    QTest::newRow("lower-case accented from the list") << "ťó" << false << 4;
    QTest::newRow("lower-case accented not in the list") << "čá" << false << 2;
    QTest::newRow("digits and punctuation") << "1." << false << 4;
    QTest::newRow("capital Ť") << "Ť" << false << 3;
}

void TstVypocet::hrubeUhozy()
{
    QFETCH(QString, text);
    QFETCH(bool, vyuka);
    QFETCH(int, uhozy);
    QCOMPARE(int(SpocitatHrubeUhozy(text, vyuka)), uhozy);
}

void TstVypocet::seskupitChyby_data()
{
    QTest::addColumn<QList<int>>("pozice");
    QTest::addColumn<int>("predtim");
    QTest::addColumn<int>("chyby");
    // The expected counts fit one error plus one more for every ten adjacent records: 9 adjacent
    // give 1, 10 or 11 give 2, and 25 give 3. A record apart from a run adds one.
    QList<int> rada25, rada10, rada9;
    for (int i = 0; i < 25; ++i)
        rada25.append(100 + i);
    for (int i = 0; i < 10; ++i)
        rada10.append(100 + i);
    for (int i = 0; i < 9; ++i)
        rada9.append(100 + i);
    QTest::newRow("no records keeps the value") << QList<int>{} << 0 << 0;
    QTest::newRow("one record") << QList<int>{5} << 0 << 1;
    QTest::newRow("two apart") << QList<int>{5, 7} << 0 << 2;
    QTest::newRow("swapped pair") << QList<int>{5, 6} << 0 << 1;
    QTest::newRow("25 adjacent") << rada25 << 0 << 3;
    QTest::newRow("ten adjacent then one apart") << (rada10 + QList<int>{200}) << 0 << 3;
    QTest::newRow("nine adjacent then one apart") << (rada9 + QList<int>{200}) << 0 << 2;
    QTest::newRow("eleven adjacent") << (rada10 + QList<int>{110}) << 0 << 2;
}

void TstVypocet::seskupitChyby()
{
    QFETCH(QList<int>, pozice);
    QFETCH(int, predtim);
    QFETCH(int, chyby);
    ModPromenne stav;
    for (int p : pozice) {
        stav.poziceChyb.append(qint16(p));
        stav.znakyChyb.append(QStringLiteral("x"));
    }
    stav.pocetChyb = pozice.size();
    TVysledky v;
    // Seeds a prior value; in these rows it is always 0.
    v.chybyTestu = qint16(predtim);
    SeskupitChyby(stav, v);
    QCOMPARE(int(v.chybyTestu), chyby);
}

void TstVypocet::secistChybneZnaky()
{
    ModPromenne stav;
    // Six records collapse to two entries, a and _, each counted twice, listed in order of first
    // appearance.
    stav.znakyChyb = {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("a"),
                      QStringLiteral("_"), QStringLiteral(" "), QString()};
    SecistChybneZnaky(stav);
    QCOMPARE(stav.chybneZnaky, (QStringList{QStringLiteral("a"), QStringLiteral("_")}));
    QCOMPARE(stav.pocetChybnych, (QList<qint16>{2, 2}));

    // More than 70 distinct characters: the tables grow.
    ModPromenne mnoho;
    // Eighty distinct characters plus a repeat of the seventy-sixth: the tables hold all 80, and
    // that character's count is 2.
    for (int i = 0; i < 80; ++i)
        mnoho.znakyChyb.append(QString(QChar(0x100 + i)));
    mnoho.znakyChyb.append(QString(QChar(0x100 + 75)));
    SecistChybneZnaky(mnoho);
    QCOMPARE(mnoho.chybneZnaky.size(), 80);
    QCOMPARE(mnoho.chybneZnaky[79], QString(QChar(0x100 + 79)));
    QCOMPARE(mnoho.pocetChybnych[75], qint16(2));
    QCOMPARE(mnoho.pocetChybnych[79], qint16(1));
}

void TstVypocet::doba_data()
{
    QTest::addColumn<int>("zahajeni");
    QTest::addColumn<int>("ukonceni");
    QTest::addColumn<QString>("text");
    // Minutes print without padding once there is at least one, and as 00 below a minute; seconds
    // always have two digits.
    QTest::newRow("125 s") << 1000 << 1125 << "2 : 05";
    QTest::newRow("60 s") << 1000 << 1060 << "1 : 00";
    QTest::newRow("7 s") << 1000 << 1007 << "00 : 07";
    QTest::newRow("0 s") << 1000 << 1000 << "00 : 00";
    QTest::newRow("45 s") << 1000 << 1045 << "00 : 45";
    QTest::newRow("750 s") << 1000 << 1750 << "12 : 30";
    QTest::newRow("start never taken") << 0 << 36065 << "601 : 05";
    // An end below the start is taken across midnight: 86400 − 86390 + 15 = 25 seconds, and 86400
    // − 84600 + 1800 = 3600 seconds, shown as 60 : 00.
    QTest::newRow("across midnight") << 86390 << 15 << "00 : 25";
    QTest::newRow("an hour across midnight") << 84600 << 1800 << "60 : 00";
}

void TstVypocet::doba()
{
    QFETCH(int, zahajeni);
    QFETCH(int, ukonceni);
    QFETCH(QString, text);
    TTestParameters p;
    p.zahajeni = zahajeni;
    p.ukonceni = ukonceni;
    // dobaTestuSekund derives the seconds from the two times, and textDobyTestu formats them.
    QCOMPARE(textDobyTestu(dobaTestuSekund(p)), text);
}

void TstVypocet::procento_data()
{
    QTest::addColumn<int>("chyby");
    QTest::addColumn<int>("hrube");
    QTest::addColumn<QString>("text");
    // Shown as a percentage with up to four decimals, trailing zeros dropped; nothing typed shows
    // 100.
    QTest::newRow("nothing typed") << 0 << 0 << "100";
    QTest::newRow("no errors") << 0 << 50 << "0";
    QTest::newRow("all wrong") << 5 << 5 << "100";
    QTest::newRow("trailing zeros dropped") << 1 << 40 << "2,5";
    QTest::newRow("four decimals") << 1 << 3 << "33,3333";
    QTest::newRow("rounded up") << 2 << 3 << "66,6667";
    // Ties round to even. 1/128 is 0.78125 %, which keeps the 2 and gives 0,7812; 3/128 is 2.34375
    // %, whose 7 rounds up to 2,3438; 1/16000 is exactly 0.00625 %, which gives 0,0062.
    QTest::newRow("half to even, down") << 1 << 128 << "0,7812";
    QTest::newRow("half to even, up") << 3 << 128 << "2,3438";
    QTest::newRow("half that binary floating point misses") << 1 << 16000 << "0,0062";
    // More errors than gross keystrokes give a figure above 100.
    QTest::newRow("more errors than keystrokes") << 3 << 2 << "150";
}

void TstVypocet::procento()
{
    QFETCH(int, chyby);
    QFETCH(int, hrube);
    QFETCH(QString, text);
    QCOMPARE(textPevneCarky(procentoChyb(chyby, hrube)), text);
}

void TstVypocet::vysledky_data()
{
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<int>("chyby");
    QTest::addColumn<int>("sekundy");
    QTest::addColumn<int>("ztrata");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<int>("cisteUhozy");
    QTest::addColumn<int>("cisteUhozyMin");

    // The six figures are gross keystrokes, errors, duration, net, net per minute and error
    // percentage.
    QTest::newRow("nothing typed") << "" << 0 << 60 << 20 << QStringList{"0", "0", "1 : 00", "0", "0", "100"} << 0 << 0;
    // "abcd efgh" is 9 keystrokes.
    QTest::newRow("faultless: net equals gross")
        << "abcd efgh" << 0 << 30 << 20 << QStringList{"9", "0", "00 : 30", "9", "18", "0"} << 9 << 18;
    // Net is gross minus errors times the loss: 9 − 20 = −11. The per-minute figure is stored as
    // −11, while net itself and both labels show 0.
    QTest::newRow("net below zero shows 0")
        << "abcd efgh" << 1 << 60 << 20 << QStringList{"9", "1", "1 : 00", "0", "0", "11,1111"} << 0 << -11;
    // 9 - 17 * 2000 = -33991, which 16 bits would wrap to a positive 31545.
    QTest::newRow("large loss per error does not wrap")
        << "abcd efgh" << 17 << 60 << 2000 << QStringList{"9", "17", "1 : 00", "0", "0", "188,8889"} << 0 << 0;
    QTest::newRow("zero duration: per minute 0")
        << "abcd efgh" << 0 << 0 << 20 << QStringList{"9", "0", "00 : 00", "9", "0", "0"} << 9 << 0;
    // 9 * 60 / 7 = 77.14..., rounded down.
    QTest::newRow("per minute rounded down")
        << "abcd efgh" << 0 << 7 << 20 << QStringList{"9", "0", "00 : 07", "9", "77", "0"} << 9 << 77;
}

void TstVypocet::vysledky()
{
    QFETCH(QString, napsany);
    QFETCH(int, chyby);
    QFETCH(int, sekundy);
    QFETCH(int, ztrata);
    QFETCH(QStringList, popisky);
    QFETCH(int, cisteUhozy);
    QFETCH(int, cisteUhozyMin);

    ModPromenne stav = volnyOpis(QString(), napsany);
    for (int k = 0; k < chyby; ++k) {
        stav.poziceChyb.append(qint16(1 + 2 * k)); // apart: one error each
        stav.znakyChyb.append(QStringLiteral("x"));
    }
    stav.pocetChyb = chyby;
    // The duration comes from the start and end times, here sekundy apart.
    stav.TestParameters.zahajeni = 500;
    stav.TestParameters.ukonceni = 500 + sekundy;
    // The loss per error is what the net figure subtracts for each grouped error.
    stav.TestParameters.ztrataZaChybu = qint16(ztrata);
    TVysledky v;
    SpocitatVysledky(stav, v, QStringLiteral("13.12.2026   10:00:00"));
    QCOMPARE(udajeVysledku(v), popisky);
    QCOMPARE(int(v.cisteUhozy), cisteUhozy);
    QCOMPARE(int(v.cisteUhozyMin), cisteUhozyMin);
    QCOMPARE(v.datumTestu, QStringLiteral("13.12.2026   10:00:00"));
}

void TstVypocet::vysledkyVyuky()
{
    // Practice: the live record, spaces counted twice, errors not grouped.
    ModPromenne stav;
    // Gross is 10: a, b, c and d count 1 each, the space 2 and the line break 4. Net is 10 − 2 × 3
    // = 4.
    stav.rezim = Rezim::Vyuka;
    stav.zaznamVyuky = QStringLiteral("ab cd\r\n");
    stav.pocetChyb = 2;
    stav.poziceChyb = {1, 2};
    stav.znakyChyb = {QStringLiteral("a"), QStringLiteral("b")};
    stav.TestParameters.ukonceni = 60;
    stav.TestParameters.ztrataZaChybu = 3;
    TVysledky v;
    SpocitatVysledky(stav, v, QString());
    QCOMPARE(int(v.hrubeUhozy), 10);
    QCOMPARE(int(v.chybyTestu), 2);
    QCOMPARE(int(v.cisteUhozy), 4);
    QVERIFY(stav.chybneZnaky.isEmpty()); // practice keeps its live tally
}

// --- marking -------------------------------------------------------------------------

void TstVypocet::znacitChyby_data()
{
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<Zaznamy>("zaznamy");
    QTest::addColumn<QString>("oznaceny"); // txtVysledek1 after the first half
    QTest::addColumn<QString>("protokol"); // textProtokolu
    QTest::addColumn<QString>("cerveny");  // textCerveny

    // Grey layers replace wrong letters with _, while the red layer keeps what was typed. A
    // missing letter before a letter puts _ at its position only in the red layer; before a space,
    // all layers get _ there. A record past the end appends _ to the grey layers.
    QTest::newRow("no errors") << "ab\r\ncd" << Zaznamy{} << "ab\r\ncd"
                               << "ab\r\ncd"
                               << "ab\r\ncd";
    QTest::newRow("wrong letters") << "abcd" << Zaznamy{{2, "x"}, {3, "y"}} << "a__d"
                                   << "a__d"
                                   << "abcd";
    QTest::newRow("missing letter before a letter") << "abcd" << Zaznamy{{3, " "}} << "abcd"
                                                    << "abcd"
                                                    << "ab_d";
    QTest::newRow("missing letter before a space") << "ab cd" << Zaznamy{{3, " "}} << "ab_cd"
                                                   << "ab_cd"
                                                   << "ab_cd";
    QTest::newRow("past the end appends") << "ab" << Zaznamy{{3, "x"}} << "ab_"
                                          << "ab_"
                                          << "ab";
    // A wrong Enter is shown as one space in both layers, and the line breaks
    // after it stay whole.
    QTest::newRow("wrong line break, later breaks kept")
        << "ab\r\ncd\r\nef\r\ngh" << Zaznamy{{3, "\r"}, {4, "\n"}} << "ab__cd\r\nef\r\ngh"
        << "ab cd\r\nef\r\ngh"
        << "ab cd\r\nef\r\ngh";
    // Two wrong CR LF pairs each become two underscores in txtVysledek1 but one space in the
    // protocol layers, while the break between them stays whole.
    QTest::newRow("two wrong line breaks")
        << "ab\r\ncd\r\nef\r\ngh" << Zaznamy{{3, "\r"}, {4, "\n"}, {11, "\r"}, {12, "\n"}} << "ab__cd\r\nef__gh"
        << "ab cd\r\nef gh"
        << "ab cd\r\nef gh";
}

void TstVypocet::znacitChyby()
{
    QFETCH(QString, napsany);
    QFETCH(Zaznamy, zaznamy);
    QFETCH(QString, oznaceny);
    QFETCH(QString, protokol);
    QFETCH(QString, cerveny);

    ModPromenne stav = volnyOpis(QString(), napsany);
    for (const auto &[p, z] : zaznamy) {
        stav.poziceChyb.append(qint16(p));
        stav.znakyChyb.append(z);
    }
    stav.pocetChyb = zaznamy.size();
    TVysledky v;
    // Runs the two marking steps in the order the full evaluation uses, checking txtVysledek1 in
    // between.
    ZnacitChyby(stav, v);
    QCOMPARE(v.txtVysledek1, oznaceny);
    ZnacitChybyProtokol(stav, v);
    QCOMPARE(v.textProtokolu, protokol);
    QCOMPARE(v.textCerveny, cerveny);
    // txtVysledekCerveny is expected to equal textCerveny.
    QCOMPARE(v.txtVysledekCerveny, cerveny);
}

void TstVypocet::vyhodnotitCelyTest()
{
    // The whole evaluation step by step, as the typing session runs it.
    TestContext kontext;
    AppContext &ctx = kontext.ctx();
    // The typed text swaps č and á in skáče and leaves out ě in běží.
    ModPromenne stav = volnyOpis(sestavitCil(upravitKonec(QStringLiteral("Žába skáče do vody.\r\nPes běží za ní."))),
                                 QStringLiteral("Žába skčáe do vody.\r\nPes bží za ní."));
    stav.napsanoNeco = true;
    stav.TestParameters.zahajeni = 36000;
    stav.TestParameters.ukonceni = 36060;
    stav.TestParameters.ztrataZaChybu = 20;

    Oprava(stav);
    // The swap gives two records, at 8 and 9, and the missing ě a space record at 27.
    QCOMPARE(zaznamyZ(stav), (Zaznamy{{8, "č"}, {9, "á"}, {27, " "}}));
    TVysledky v;
    SpocitatVysledky(stav, v, datumTestu(ctx.platform->DateText(), ctx.platform->TimeText()));
    // 42 gross keystrokes; two errors, since the swap counts once; net 42 − 2 × 20 = 2; 2 per
    // minute over 60 seconds; and 2/42 = 4,7619 %.
    QCOMPARE(udajeVysledku(v), (QStringList{"42", "2", "1 : 00", "2", "2", "4,7619"}));
    QCOMPARE(v.datumTestu, QStringLiteral("13.12.2026   10:00:00"));
    // The space record appears as _.
    QCOMPARE(stav.chybneZnaky, (QStringList{"č", "á", "_"}));
    ZnacitChyby(stav, v);
    QCOMPARE(v.txtVysledek1, QStringLiteral("Žába sk__e do vody.\r\nPes bží za ní."));
    ZnacitChybyProtokol(stav, v);
    QCOMPARE(v.textProtokolu, QStringLiteral("Žába sk__e do vody.\r\nPes bží za ní."));
    // The red layer keeps the typed swap and marks the missing ě with _ at its recorded position.
    QCOMPARE(v.textCerveny, QStringLiteral("Žába skčáe do vody.\r\nPes b_í za ní."));
    // Finishing leaves the grouped count, 2, in pocetChyb and clears napsanoNeco.
    UkoncitVyhodnoceni(stav, v);
    QCOMPARE(stav.pocetChyb, 2);
    QVERIFY(!stav.napsanoNeco);
}

QTEST_GUILESS_MAIN(TstVypocet)
#include "tst_vypocet.moc"
