// Appending a test record to a history: the tail check that finds where the
// whole records end, the mending of a tail cut short, the record written in
// one piece, and history files that are links or special files.

#include "evaluation/historie.h"
#include "evaluation/ulozeni.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "testsupport.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

TZaznamTestu zaznam(const QString &nazev, const QString &napsany = QStringLiteral("Kolem lesa\r\nje cesta"))
{
    return {hlavickaZaznamu(nazev, QStringLiteral("13.12.2026"), QStringLiteral("10:00:00")),
            udajeZaznamu({"123", "2", "1 : 00", "83", "83", "1,626"}), napsany, QString(napsany).replace('e', '_')};
}

QByteArray bajty(const TZaznamTestu &z)
{
    return encodeCp1250(textZaznamu(z));
}

// The titles of every record the reader finds, past its hundred too.
QStringList nazvy(Fso &fso, const QString &soubor)
{
    QStringList out;
    auto file = fso.GetFile(soubor);
    if (!file)
        return out;
    auto stream = file->OpenAsTextStream(TextStream::ForReading);
    if (!stream)
        return out;
    for (;;) {
        THistorie h;
        const int n = Otevrit(*stream, h);
        for (int k = 1; k <= n; ++k)
            out << h.polaHlavicky[k - 1][0];
        if (n < kNejviceZaznamu)
            return out;
    }
}

QStringList souboryVe(const QString &slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TstPripsani : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void init() { m_kontext = std::make_unique<TestContext>(); }
    void cleanup() { m_kontext.reset(); }

    void konecZaznamu_data();
    void konecZaznamu();
    void kazdeMistoPreruseni();
    void pripsaniZaPoskozenyKonec_data();
    void pripsaniZaPoskozenyKonec();
    void zaznamJdeDoSouboruAzCely();
    void historieNeniOdkaz();
    void zvlastniSoubory_data();
    void zvlastniSoubory();

private:
    QString soubor(const QString &jmeno) const { return m_kontext->programFolder() + "/uzivatele/" + jmeno; }
    Fso &fso() { return *m_kontext->ctx().fso; }
    std::unique_ptr<TestContext> m_kontext;
};

void TstPripsani::konecZaznamu_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<qint64>("delka");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QByteArray>("chybi");
    const QByteArray a = bajty(zaznam("A")), b = bajty(zaznam("B"));
    const QByteArray prazdnyText = bajty(zaznam("C", ""));
    const QByteArray odEnteru = bajty(zaznam("D", "\r\nab"));
    QTest::newRow("empty file") << QByteArray() << qint64(0) << 0 << QByteArray();
    QTest::newRow("two records") << a + b << qint64(a.size() + b.size()) << 2 << QByteArray();
    QTest::newRow("empty typed text") << prazdnyText << qint64(prazdnyText.size()) << 1 << QByteArray();
    QTest::newRow("text begins with a line end") << odEnteru << qint64(odEnteru.size()) << 1 << QByteArray();
    const QByteArray lf = QByteArray(a).replace("\r\n", "\n");
    QTest::newRow("LF line ends") << lf << qint64(lf.size()) << 1 << QByteArray();
    QTest::newRow("half a record") << a + b.left(b.size() / 2) << qint64(a.size()) << 1 << QByteArray();
    QTest::newRow("header only") << a + b.left(b.indexOf('\n') + 1) << qint64(a.size()) << 1 << QByteArray();
    QTest::newRow("no line end after the last #")
        << a + b.chopped(2) << qint64(a.size() + b.size() - 2) << 2 << QByteArray("\r\n");
    QTest::newRow("CR without LF at the end")
        << a + b.chopped(1) << qint64(a.size() + b.size() - 1) << 2 << QByteArray("\n");
    QTest::newRow("empty line after the records") << a + "\r\n" << qint64(a.size()) << 1 << QByteArray();
    QTest::newRow("data line with five fields")
        << QByteArray("A_1_2_\r\n1_2_3_4_5_\r\nx#\r\nx#\r\n") << qint64(0) << 0 << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a record") << qint64(0) << 0 << QByteArray();
}

void TstPripsani::konecZaznamu()
{
    QFETCH(QByteArray, obsah);
    QFETCH(qint64, delka);
    QFETCH(int, pocet);
    QFETCH(QByteArray, chybi);
    const TKonecZaznamu k = najitKonecZaznamu(obsah);
    QCOMPARE(k.delka, delka);
    QCOMPARE(k.pocet, pocet);
    QCOMPARE(k.chybiKonecRadku, chybi);
}

void TstPripsani::kazdeMistoPreruseni()
{
    // A record cut at any byte: the next append keeps every whole record
    // before it and its own, and all of them read back.
    const QByteArray a = bajty(zaznam("A")), b = bajty(zaznam("B"));
    const QString cesta = soubor("rez.ide");
    for (qsizetype rez = 0; rez <= b.size(); ++rez) {
        QVERIFY(writeBytes(cesta, a + b.left(rez)));
        QVERIFY(PripsatZaznam(fso(), cesta, zaznam("C")));
        const QStringList ocekavane = rez >= b.size() - 2 ? QStringList{"A", "B", "C"} : QStringList{"A", "C"};
        QCOMPARE(nazvy(fso(), cesta), ocekavane);
        QCOMPARE(najitKonecZaznamu(readBytes(cesta)).delka, QFileInfo(cesta).size());
        for (const QString &kopie : souboryVe(QFileInfo(cesta).absolutePath()))
            if (kopie != "rez.ide")
                QVERIFY(QFile::remove(QFileInfo(cesta).absolutePath() + "/" + kopie));
    }
}

void TstPripsani::pripsaniZaPoskozenyKonec_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QStringList>("nazvy"); // what reads back after the append of "N"
    QTest::addColumn<bool>("kopie");        // a copy of the damaged file is kept
    const QByteArray a = bajty(zaznam("A")), b = bajty(zaznam("B", QString(20000, 'x')));
    QTest::newRow("whole") << a + b << QStringList{"A", "B", "N"} << false;
    QTest::newRow("half of a 20 KB record") << a + b.left(10000) << QStringList{"A", "N"} << true;
    QTest::newRow("cut after the typed text") << a + b.left(b.indexOf("#\r\n") + 3) << QStringList{"A", "N"} << true;
    QTest::newRow("last line end missing") << a + b.chopped(2) << QStringList{"A", "B", "N"} << false;
    QTest::newRow("garbage after the records") << a + "\x01\x02\x03" << QStringList{"A", "N"} << true;
    QTest::newRow("nothing readable") << QByteArray("nonsense\r\n") << QStringList{"N"} << true;
}

void TstPripsani::pripsaniZaPoskozenyKonec()
{
    QFETCH(QByteArray, obsah);
    QFETCH(QStringList, nazvy);
    QFETCH(bool, kopie);
    const QString cesta = soubor("Karel.ide");
    QVERIFY(writeBytes(cesta, obsah));
    // Twice: the second append must read back as well as the first.
    QVERIFY(PripsatZaznam(fso(), cesta, zaznam("N"), Links::Refuse));
    QCOMPARE(::nazvy(fso(), cesta), nazvy);
    QVERIFY(PripsatZaznam(fso(), cesta, zaznam("M"), Links::Refuse));
    QCOMPARE(::nazvy(fso(), cesta), nazvy + QStringList{"M"});
    // Whatever was cut off is kept, whole, beside the file.
    QCOMPARE(QFile::exists(cesta + ".poskozeny"), kopie);
    if (kopie)
        QCOMPARE(readBytes(cesta + ".poskozeny"), obsah);
    QCOMPARE(souboryVe(QFileInfo(cesta).absolutePath()).size(), kopie ? 2 : 1);
}

void TstPripsani::zaznamJdeDoSouboruAzCely()
{
    // The result window's append, as it writes an identity's history: the
    // whole record after the records before it, and a missing history is
    // not made.
    const QString cesta = soubor("Eva.ide");
    const QByteArray predtim = bajty(zaznam("A"));
    QVERIFY(writeBytes(cesta, predtim));
    const TZaznamTestu z = zaznam("B");
    QString chyba;
    QVERIFY(PripsatZaznam(fso(), cesta, z, Links::Refuse, &chyba, ChybejiciSoubor::Selhat));
    QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    QCOMPARE(readBytes(cesta), predtim + bajty(z));
    const QString chybi = soubor("Nikdo.ide");
    QVERIFY(!PripsatZaznam(fso(), chybi, z, Links::Refuse, &chyba, ChybejiciSoubor::Selhat));
    QVERIFY(!chyba.isEmpty());
    QVERIFY(!QFileInfo::exists(chybi));
}

void TstPripsani::historieNeniOdkaz()
{
    // A link planted in the users' folder must not carry a test elsewhere.
    const QString jinde = m_kontext->programFolder() + "/jinde.tst";
    const QByteArray cizi = bajty(zaznam("cizí"));
    QVERIFY(writeBytes(jinde, cizi));
    const QString cesta = soubor("Bob.ide");
    QVERIFY(QFile::link(jinde, cesta));
    const TZaznamTestu z = zaznam("B");
    QString chyba;
    QVERIFY(!PripsatZaznam(fso(), cesta, z, Links::Refuse, &chyba, ChybejiciSoubor::Selhat));
    QVERIFY2(chyba.contains("odkaz"), qPrintable(chyba));
    QVERIFY(!PripsatZaznam(fso(), cesta, z, Links::Refuse));
    QCOMPARE(readBytes(jinde), cizi);
    // A test file the learner chose through a link is the learner's business.
    QVERIFY(PripsatZaznam(fso(), cesta, z, Links::Follow));
    QCOMPARE(readBytes(jinde), cizi + bajty(z));
}

void TstPripsani::zvlastniSoubory_data()
{
    QTest::addColumn<QString>("druh");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("missing") << "missing";
}

void TstPripsani::zvlastniSoubory()
{
    // The append gives up at once and says so; nothing waits on a FIFO.
    QFETCH(QString, druh);
    const QString cesta = soubor("Jana.ide");
    if (druh == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(cesta).constData(), 0644) == 0);
    else if (druh == "folder")
        QVERIFY(QDir().mkpath(cesta));
    QString chyba;
    QVERIFY(!PripsatZaznam(fso(), cesta, zaznam("J"), Links::Refuse, &chyba, ChybejiciSoubor::Selhat));
    QVERIFY(!chyba.isEmpty());
    THistorie h;
    QCOMPARE(OtevritSoubor(fso(), cesta, h), std::optional<int>());
    QCOMPARE(souboryVe(QFileInfo(cesta).absolutePath()),
             QStringList(druh == "fifo" ? QStringList{"Jana.ide"} : QStringList{}));
}

QTEST_GUILESS_MAIN(TstPripsani)
#include "tst_pripsani.moc"
