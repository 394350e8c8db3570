// The test record format: writing records and reading them back.

#include "evaluation/historie.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "testsupport.h"

#include <QtTest>

namespace {

// Encodes expected text with the windows-1250 codec the record files use, so byte-level
// comparisons and malformed test files can be built from ordinary strings.
QByteArray cp(const QString &s)
{
    return encodeCp1250(s);
}

// A record as the file holds it.
QString zaznamVSouboru(const QString &hlavicka, const QString &udaje, const QString &napsany, const QString &oznaceny)
{
    // Each of the four parts is closed by CR LF. The two texts also get a "#" before that, which
    // marks where a text that may span several lines ends.
    return hlavicka + "\r\n" + udaje + "\r\n" + napsany + "#\r\n" + oznaceny + "#\r\n";
}

// A valid data line of six fields, each closed by "_". It is reused wherever a record only needs
// data that parses.
const QString kUdaje = QStringLiteral("123_2_1 : 00_83_83_1,626_");

} // namespace

class TstHistorie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    // A fresh context for each test function, so a file written in one test is never seen by
    // another. Cleanup drops it.
    void init() { m_kontext = std::make_unique<TestContext>(); }
    void cleanup() { m_kontext.reset(); }

    void zapsanyBajt();
    void tamAZpet_data();
    void tamAZpet();
    void cteni_data();
    void cteni();
    void polozkySeznamu();
    void nejvyseStoZaznamu();
    void pripsatVytvoriSoubor();
    void prepsat();
    void nelzeOtevrit();

private:
    // Record files are written and read in the uzivatele subfolder of the context's program
    // folder.
    QString soubor(const QString &jmeno) const { return m_kontext->programFolder() + "/uzivatele/" + jmeno; }
    Fso &fso() { return *m_kontext->ctx().fso; }
    std::unique_ptr<TestContext> m_kontext;
};

void TstHistorie::zapsanyBajt()
{
    // One record: CR LF line ends, windows-1250, "#" after both texts.
    TZaznamTestu z;
    z.hlavicka = hlavickaZaznamu(QStringLiteral("002 Kiwi"), QStringLiteral("13.12.2026"), QStringLiteral("10:00:00"));
    z.udaje = udajeZaznamu({"123", "2", "1 : 00", "83", "83", "1,626"});
    z.napsanyText = QStringLiteral("Žába\r\nskáče");
    z.oznacenyText = QStringLiteral("Ž_ba\r\nskáče");
    // The file does not exist yet, so this append creates it and the bytes read back are exactly
    // this one record.
    QVERIFY(PripsatZaznam(fso(), soubor("a.ide"), z));
    QCOMPARE(readBytes(soubor("a.ide")),
             cp(QStringLiteral("002 Kiwi_13.12.2026_10:00:00_\r\n123_2_1 : 00_83_83_1,626_\r\n"
                               "Žába\r\nskáče#\r\nŽ_ba\r\nskáče#\r\n")));
    // Offset 58 is the first byte of the typed text. The 31-byte header line and the 27-byte data
    // line, both with their CR LF, come before it, and the letter there takes a single byte.
    QCOMPARE(static_cast<unsigned char>(readBytes(soubor("a.ide")).at(58)), 0x8Eu); // "Ž" in windows-1250
}

void TstHistorie::tamAZpet_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("napsany");
    QTest::addColumn<QString>("oznaceny");
    QTest::addColumn<QString>("nazevPoCteni");

    QTest::newRow("one line") << "002 Kiwi"
                              << "Kolem lesa"
                              << "Kol_m lesa"
                              << "002 Kiwi";
    QTest::newRow("empty texts") << "Prázdný"
                                 << ""
                                 << ""
                                 << "Prázdný";
    QTest::newRow("three lines") << "Tři řádky"
                                 << "první\r\ndruhý\r\ntřetí"
                                 << "první\r\nd_uhý\r\ntřetí"
                                 << "Tři řádky";
    QTest::newRow("begins with a line end") << "Enter"
                                            << "\r\nab"
                                            << "\r\n_b"
                                            << "Enter";
    // Both texts are nothing but a line end, so the "#" directly follows the CR LF in the file.
    QTest::newRow("only a line end") << "Enter"
                                     << "\r\n"
                                     << "__"
                                     << "Enter";
    QTest::newRow("ends with a line end") << "Konec"
                                          << "ab\r\n"
                                          << "ab\r\n"
                                          << "Konec";
    // A typed text that itself ends in "#" is written with a second "#" after it, and the round
    // trip shows the whole text still comes back.
    QTest::newRow("ends with #") << "Mřížka"
                                 << "ab#"
                                 << "ab_"
                                 << "Mřížka";
    QTest::newRow("empty line inside") << "Mezera"
                                       << "ab\r\n\r\ncd"
                                       << "ab\r\n\r\ncd"
                                       << "Mezera";
    // The header fields are separated by "_", so a title containing underscores reads back with
    // spaces in their place.
    QTest::newRow("underscore in the title") << "moje_cviceni_1"
                                             << "x"
                                             << "x"
                                             << "moje cviceni 1";
}

void TstHistorie::tamAZpet()
{
    QFETCH(QString, nazev);
    QFETCH(QString, napsany);
    QFETCH(QString, oznaceny);
    QFETCH(QString, nazevPoCteni);

    TZaznamTestu z;
    z.hlavicka = hlavickaZaznamu(nazev, QStringLiteral("13.12.2026"), QStringLiteral("10:00:00"));
    z.udaje = kUdaje;
    z.napsanyText = napsany;
    z.oznacenyText = oznaceny;
    // A second record after the first checks that reading goes on at the right place, whatever
    // line ends or "#" the first record's texts contain.
    TZaznamTestu druhy = z;
    druhy.napsanyText = QStringLiteral("druhý");
    druhy.oznacenyText = QStringLiteral("druh_");
    QVERIFY(PripsatZaznam(fso(), soubor("t.ide"), z));
    QVERIFY(PripsatZaznam(fso(), soubor("t.ide"), druhy));

    THistorie h;
    h.vyprazdnit();
    // The result is the number of whole records read. Index 0 of each list is the first record,
    // while zaznam takes a 1-based number, as zaznam(2) shows.
    QCOMPARE(OtevritSoubor(fso(), soubor("t.ide"), h), std::optional<int>(2));
    QCOMPARE(h.napsaneTexty.value(0), napsany);
    QCOMPARE(h.oznaceneTexty.value(0), oznaceny);
    QCOMPARE(h.polaHlavicky.value(0), (QStringList{nazevPoCteni, "13.12.2026", "10:00:00"}));
    QCOMPARE(h.polaUdaju.value(0), (QStringList{"123", "2", "1 : 00", "83", "83", "1,626"}));
    QCOMPARE(h.zaznam(2).napsanyText, QStringLiteral("druhý"));
    QCOMPARE(h.zaznam(2).oznacenyText, QStringLiteral("druh_"));
    // Read to the end: one empty entry past the last record.
    QCOMPARE(h.hlavickyTestu.size(), 3);
    QCOMPARE(h.hlavickyTestu.last(), QString());
}

void TstHistorie::cteni_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<int>("zaznamu");
    QTest::addColumn<QStringList>("napsane");

    const QString dobry = zaznamVSouboru("A_1.1.2026_10:00_", kUdaje, "ab\r\ncd", "ab\r\nc_");
    // Even an empty file gives zero records but one empty typed-text entry, the same trailing
    // entry the round trip leaves.
    QTest::newRow("empty file") << "" << 0 << QStringList{""};
    QTest::newRow("one record") << dobry << 1 << QStringList{"ab\r\ncd", ""};
    // Files with bare LF line ends are read too, and the returned text keeps the record's own line
    // ends.
    QTest::newRow("lone line feeds") << QString(dobry).replace("\r\n", "\n") << 1 << QStringList{"ab\r\ncd", ""};
    // A record that breaks off before the "#" of its typed text is not counted. The complete
    // record before it still is.
    QTest::newRow("ends inside the typed text") << dobry + "B_1.1.2026_10:00_\r\n" + kUdaje + "\r\nnedopsano\r\n"
                                                << 1 << QStringList{"ab\r\ncd", ""};
    // Here the typed text is complete and stays in the list, but without its marked text the
    // record is not counted.
    QTest::newRow("ends before the marked text") << dobry + "B_1.1.2026_10:00_\r\n" + kUdaje + "\r\nhotovo#\r\n"
                                                 << 1 << QStringList{"ab\r\ncd", "hotovo"};
    // A header with too few fields stops the reading, so the complete record after it is never
    // reached and the count stays 1.
    QTest::newRow("header with too few fields")
        << dobry + zaznamVSouboru("B_1.1.2026", kUdaje, "x", "x") + dobry << 1 << QStringList{"ab\r\ncd", ""};
    QTest::newRow("data with too few fields")
        << dobry + zaznamVSouboru("B_1.1.2026_10:00_", "1_2_3_4_5", "x", "x") << 1 << QStringList{"ab\r\ncd", ""};
    // Anything after the last "_" of the header or data line is ignored, and the record is kept.
    QTest::newRow("text after the last field ignored")
        << zaznamVSouboru("A_1.1.2026_10:00_navic", kUdaje + "navic", "x", "x") << 1 << QStringList{"x", ""};
    // A typed line that ends in "#" looks like the end of the text; the
    // marked text, which is the typed one with "_" at its errors, tells the
    // real end.
    QTest::newRow("typed line ending in #") << zaznamVSouboru("A_1.1.2026_10:00_", kUdaje, "ab#\r\ncd", "ab#\r\ncd")
            + dobry << 2 << QStringList{"ab#\r\ncd", "ab\r\ncd", ""};
}

void TstHistorie::cteni()
{
    QFETCH(QString, obsah);
    QFETCH(int, zaznamu);
    QFETCH(QStringList, napsane);
    // Written as raw bytes rather than through PripsatZaznam, so the content can be malformed.
    QVERIFY(writeBytes(soubor("c.tst"), cp(obsah)));
    THistorie h;
    h.vyprazdnit();
    QCOMPARE(OtevritSoubor(fso(), soubor("c.tst"), h), std::optional<int>(zaznamu));
    QCOMPARE(h.napsaneTexty, napsane);
    // However reading ends, the header, data and marked-text lists stay the same length.
    QCOMPARE(h.hlavickyTestu.size(), h.udajeTestu.size());
    QCOMPARE(h.hlavickyTestu.size(), h.oznaceneTexty.size());
}

void TstHistorie::polozkySeznamu()
{
    // A list entry per record as soon as its header and data are read; a record
    // that breaks in its texts keeps its entry.
    const QString obsah = zaznamVSouboru("A_1.1.2026_10:00_", kUdaje, "a", "a")
        + zaznamVSouboru("B_2.1.2026_11:00_", kUdaje, "b", "b") + "C_3.1.2026_12:00_\r\n" + kUdaje + "\r\nnedopsano";
    QVERIFY(writeBytes(soubor("p.tst"), cp(obsah)));
    THistorie h;
    h.vyprazdnit();
    QStringList polozky;
    // The callback gets the 1-based number of each record as soon as its header and data are read,
    // before its texts. The broken third record therefore still produces an entry, while the
    // returned count stays 2.
    const auto pocet = OtevritSoubor(fso(), soubor("p.tst"), h, [&](int k) {
        // Field 0 of the header is the title and field 1 the next field, read through k - 1
        // because k is 1-based.
        polozky.append(QString::number(k) + "A " + h.polaHlavicky[k - 1][0] + " " + h.polaHlavicky[k - 1][1]);
    });
    QCOMPARE(pocet, std::optional<int>(2));
    QCOMPARE(polozky, (QStringList{"1A A 1.1.2026", "2A B 2.1.2026", "3A C 3.1.2026"}));
}

void TstHistorie::nejvyseStoZaznamu()
{
    QString obsah;
    // 101 records are written, but reading stops at 100, so the last one kept is T100.
    for (int k = 1; k <= 101; ++k)
        obsah += zaznamVSouboru(QStringLiteral("T%1_1.1.2026_10:00_").arg(k), kUdaje, "x", "x");
    QVERIFY(writeBytes(soubor("s.tst"), cp(obsah)));
    THistorie h;
    h.vyprazdnit();
    QCOMPARE(OtevritSoubor(fso(), soubor("s.tst"), h), std::optional<int>(100));
    QCOMPARE(h.hlavickyTestu.size(), 100);
    QCOMPARE(h.polaHlavicky[99][0], QStringLiteral("T100"));
}

void TstHistorie::pripsatVytvoriSoubor()
{
    // The aggregate order is header, data, typed text, marked text.
    TZaznamTestu z{hlavickaZaznamu("A", "1.1.2026", "10:00"), kUdaje, "a", "a"};
    QVERIFY(!fso().FileExists(soubor("nova.ide")));
    QVERIFY(PripsatZaznam(fso(), soubor("nova.ide"), z));
    QVERIFY(PripsatZaznam(fso(), soubor("nova.ide"), z));
    // The second append adds to the end instead of replacing. textZaznamu gives exactly the text
    // one append writes.
    QCOMPARE(readBytes(soubor("nova.ide")), cp(textZaznamu(z) + textZaznamu(z)));
}

void TstHistorie::prepsat()
{
    TZaznamTestu a{hlavickaZaznamu("A", "1.1.2026", "10:00"), kUdaje, "a", "a"};
    TZaznamTestu b{hlavickaZaznamu("B", "1.1.2026", "10:00"), kUdaje, "b", "b"};
    QVERIFY(PripsatZaznam(fso(), soubor("r.tst"), a));
    QVERIFY(PripsatZaznam(fso(), soubor("r.tst"), b));
    // PrepsatZaznamy replaces the whole file with just the given records.
    QVERIFY(PrepsatZaznamy(fso(), soubor("r.tst"), {b}));
    QCOMPARE(readBytes(soubor("r.tst")), cp(textZaznamu(b)));
    // With an empty list the call still succeeds, and the file is kept but left with zero bytes.
    QVERIFY(PrepsatZaznamy(fso(), soubor("r.tst"), {}));
    QVERIFY(fso().FileExists(soubor("r.tst")));
    QCOMPARE(readBytes(soubor("r.tst")), QByteArray());
}

void TstHistorie::nelzeOtevrit()
{
    THistorie h;
    // A missing file gives an empty optional, unlike an empty file, which gives 0 records.
    QCOMPARE(OtevritSoubor(fso(), soubor("chybi.ide"), h), std::optional<int>());
    TZaznamTestu z{hlavickaZaznamu("A", "1.1.2026", "10:00"), kUdaje, "a", "a"};
    // Appending into a folder that does not exist fails; the folders are not created.
    QVERIFY(!PripsatZaznam(fso(), m_kontext->programFolder() + "/neni/slozka/x.ide", z));
}

QTEST_GUILESS_MAIN(TstHistorie)
#include "tst_historie.moc"
