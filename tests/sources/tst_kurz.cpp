// A learner's progress through the lessons from the records of a history:
// which lessons are done and their best runs, the lesson to take next, the
// chooser's marks, the lesson after a lesson, and history files that are
// missing or damaged.

#include "testsupport.h"

#include "platform/codec.h"
#include "sources/kurz.h"
#include "sources/lekce.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// "title|gross|duration|net per minute|error %" as a record of a history.
TZaznamVSouboru zaznam(const QString &popis)
{
    // A short description leaves the missing fields empty rather than failing, because
    // QStringList::value() gives an empty string past the end. For example "01 x|130|1 :
    // 00|120|1,5" splits into five fields: title, gross, duration, net and error %.
    const QStringList c = popis.split(QLatin1Char('|'));
    TZaznamVSouboru z;
    // The header carries the title and then a fixed date and time, so only the title varies from
    // record to record.
    z.polaHlavicky = {c.value(0), QStringLiteral("3.5.2026"), QStringLiteral("10:00:00")};
    // Six data fields: gross, a fixed "0", the duration, gross again, net and error %. Net and
    // error % are the fifth and sixth fields, which the marks are expected to report.
    z.polaUdaju = {c.value(1), QStringLiteral("0"), c.value(2), c.value(1), c.value(3), c.value(4)};
    return z;
}

// The lesson at a position of the chooser's list.
QString lekce(int pozice)
{
    // Position 0 is the introduction, which is no lesson, and positions 1 to 62 are the lessons
    // the rows use. at() requires the position to lie inside the list.
    return seznamLekci().at(pozice);
}

// A record of lesson `pozice` as `popis` gives its figures ("gross|duration|net|%").
QString beh(int pozice, const QString &popis)
{
    // For example, beh(1, "130|1 : 00|120|1,5") gives the caption of lesson 1 followed by "|130|1
    // : 00|120|1,5", which zaznam() then splits.
    return lekce(pozice) + QLatin1Char('|') + popis;
}

// The marks as "position:net:error %:runs", in the list's order.
QStringList znacky(const TPostupKurzu &p)
{
    QStringList z;
    // Empty entries (lessons not done) give no mark. The index is the lesson's position in the
    // list, so a mark "3:..." means lesson 3. QString::arg(double) does not localise, so an error
    // % of 4.25 prints with a point, even though the records are written with a Czech comma.
    for (qsizetype i = 0; i < p.lekce.size(); ++i)
        if (p.lekce.at(i))
            z << QStringLiteral("%1:%2:%3:%4")
                     .arg(i)
                     .arg(p.lekce.at(i)->cisteZaMinutu)
                     .arg(p.lekce.at(i)->procentoChyb)
                     .arg(p.lekce.at(i)->pokusu);
    return z;
}

// The bytes of a history file holding these records.
QByteArray historie(const QStringList &behy)
{
    QString text;
    for (const QString &b : behy) {
        const TZaznamVSouboru z = zaznam(b);
        // Each record is a header line and a data line, each field followed by '_' and each line
        // ending in CR LF, then two fixed lines that close the record.
        text += z.polaHlavicky.join(QLatin1Char('_')) + QStringLiteral("_\r\n") + z.polaUdaju.join(QLatin1Char('_'))
            + QStringLiteral("_\r\nfff jjj#\r\nfff jjj#\r\n");
    }
    // History files hold windows-1250 bytes, so the text is encoded the way a stored history would
    // be.
    return encodeCp1250(text);
}

} // namespace

class TstKurz : public QObject {
    Q_OBJECT

private slots:
    // The captions compared in textLekce use a decimal comma, which needs the Czech locale to be
    // fixed for the whole run.
    void initTestCase() { pinCzechLocale(); }
    void postup_data();
    void postup();
    void soubor_data();
    void soubor();
    void textLekce_data();
    void textLekce();
    void lekcePo_data();
    void lekcePo();
};

// Each row gives the records of a history, the marks expected in list order, and the position of
// the lesson that should come next.
void TstKurz::postup_data()
{
    QTest::addColumn<QStringList>("behy");
    QTest::addColumn<QStringList>("ocekavane");
    QTest::addColumn<int>("dalsi");

    QTest::newRow("nothing done: lesson 1") << QStringList{} << QStringList{} << 1;
    QTest::newRow("lesson 1 done: lesson 2")
        << QStringList{beh(1, "130|1 : 00|120|1,5")} << QStringList{"1:120:1.5:1"} << 2;
    // Net 150 beats 130 and 100, so the mark keeps that run's own 4,25 % rather than the lowest
    // error %, and it counts all 3 runs.
    QTest::newRow("the fastest run counts, with its own error %")
        << QStringList{beh(3, "130|1 : 00|100|0"), beh(3, "170|1 : 00|150|4,25"), beh(3, "140|1 : 00|130|1")}
        << QStringList{"3:150:4.25:3"} << 4;
    // All three runs tie at net 150, so the 0,5 % run wins over 2,5 % and 1 %.
    QTest::newRow("of equally fast runs the fewer errors")
        << QStringList{beh(3, "130|1 : 00|150|2,5"), beh(3, "170|1 : 00|150|0,5"), beh(3, "140|1 : 00|150|1")}
        << QStringList{"3:150:0.5:3"} << 4;
    QTest::newRow("a decimal point reads as the comma")
        << QStringList{beh(2, "130|1 : 00|120|2.5")} << QStringList{"2:120:2.5:1"} << 3;
    // Lessons 1, 2 and 5 are done: the next is 6 after the highest done, not the gap at 3.
    QTest::newRow("the next lesson follows the last one done, not the first gap")
        << QStringList{beh(1, "130|1 : 00|120|1"), beh(2, "130|1 : 00|121|1"), beh(5, "130|1 : 00|122|1")}
        << QStringList{"1:120:1:1", "2:121:1:1", "5:122:1:1"} << 6;
    QTest::newRow("the order of the records does not matter")
        << QStringList{beh(5, "130|1 : 00|122|1"), beh(1, "130|1 : 00|120|1")} << QStringList{"1:120:1:1", "5:122:1:1"}
        << 6;
    // With lesson 62 done there is nothing after it, so the search wraps to the first gap from the
    // start, which is 3.
    QTest::newRow("the last lesson done: the first gap before it")
        << QStringList{beh(1, "130|1 : 00|120|1"), beh(2, "130|1 : 00|120|1"), beh(62, "130|1 : 00|120|1")}
        << QStringList{"1:120:1:1", "2:120:1:1", "62:120:1:1"} << 3;
    QTest::newRow("only the last lesson done: lesson 1")
        << QStringList{beh(62, "130|1 : 00|120|1")} << QStringList{"62:120:1:1"} << 1;
    // The duration 0 : 29 is under 30 s, so lesson 2 gets no mark and the next stays at 2.
    QTest::newRow("a short run (under 30 s) is no lesson done")
        << QStringList{beh(1, "130|1 : 00|120|1"), beh(2, "60|0 : 29|110|0")} << QStringList{"1:120:1:1"} << 2;
    QTest::newRow("a short run (under 20 keystrokes) is no lesson done")
        << QStringList{beh(1, "19|1 : 00|19|0")} << QStringList{} << 1;
    // A 10-second run with net 350 is dropped, so the real run's 120 stays the mark.
    QTest::newRow("a short run does not beat a real one")
        << QStringList{beh(4, "130|1 : 00|120|1"), beh(4, "60|0 : 10|350|0")} << QStringList{"4:120:1:1"} << 5;
    // Net "x", error % "nan" and an empty error % each make their record count for nothing.
    QTest::newRow("figures that cannot be read count for nothing")
        << QStringList{beh(1, "130|1 : 00|x|1"), beh(2, "130|1 : 00|120|nan"), beh(3, "130|1 : 00|120|")}
        << QStringList{} << 1;
    // A practice text, an exercise and the introduction (position 0) are titles outside the
    // lessons, so they leave no mark.
    QTest::newRow("practice texts, exercises and the introduction are no lessons")
        << QStringList{"01 dfjk|130|1 : 00|120|1", QString::fromUtf8("001 Jaro|130|1 : 00|120|1"),
                       lekce(0) + "|130|1 : 00|120|1"}
        << QStringList{} << 1;
    // Titles are matched with their case, so an upper-case caption matches no lesson.
    QTest::newRow("a caption in other case is another title")
        << QStringList{"01 LEKCE D F J K|130|1 : 00|120|1"} << QStringList{} << 1;
    // The title and the error % carry stray spaces, yet the record still counts for lesson 7.
    QTest::newRow("spaces around the title")
        << QStringList{" " + beh(7, "130|1 : 00|99|0 ")} << QStringList{"7:99:0:1"} << 8;
    // All 62 lessons done at net 100: there is no gap to wrap to, and the next lesson falls back
    // to 1.
    QStringList vse;
    for (int i = 1; i <= 62; ++i)
        vse << beh(i, "130|1 : 00|100|0");
    QStringList vseZnacky;
    for (int i = 1; i <= 62; ++i)
        vseZnacky << QStringLiteral("%1:100:0:1").arg(i);
    QTest::newRow("every lesson done: lesson 1") << vse << vseZnacky << 1;
}

void TstKurz::postup()
{
    QFETCH(QStringList, behy);
    QFETCH(QStringList, ocekavane);
    QFETCH(int, dalsi);
    QList<TZaznamVSouboru> zaznamy;
    for (const QString &b : behy)
        zaznamy << zaznam(b);
    // The marks are computed from records already in memory, with no file involved; soubor()
    // covers reading them from disk.
    const TPostupKurzu p = postupKurzu(seznamLekci(), zaznamy);
    // The marks list always has one slot per entry of the chooser's list, whatever the history
    // holds, including nothing.
    QCOMPARE(p.lekce.size(), seznamLekci().size());
    QCOMPARE(znacky(p), ocekavane);
    QCOMPARE(p.dalsi, dalsi);
}

// "jak" names how the file at the history's path is prepared. Every damaged or odd case must end
// with no marks and lesson 1, except the partly damaged file.
void TstKurz::soubor_data()
{
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QStringList>("ocekavane");
    QTest::addColumn<int>("dalsi");

    QTest::newRow("a history") << "historie" << QStringList{"1:120:1:1", "2:130:2:1"} << 3;
    QTest::newRow("the main identity keeps none") << "hlavni" << QStringList{} << 1;
    QTest::newRow("missing") << "chybi" << QStringList{} << 1;
    QTest::newRow("empty") << "prazdny" << QStringList{} << 1;
    QTest::newRow("garbage") << "smeti" << QStringList{} << 1;
    QTest::newRow("binary") << "binarni" << QStringList{} << 1;
    QTest::newRow("whole records before the damage count") << "poskozeny" << QStringList{"1:120:1:1"} << 2;
    QTest::newRow("a folder in its place") << "slozka" << QStringList{} << 1;
    QTest::newRow("a FIFO in its place") << "fifo" << QStringList{} << 1;
    QTest::newRow("a link to a history is not followed") << "odkaz" << QStringList{} << 1;
}

void TstKurz::soubor()
{
    QFETCH(QString, jak);
    QFETCH(QStringList, ocekavane);
    QFETCH(int, dalsi);
    // The temporary folder and everything made in it are removed when the test function returns.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString soubor = dir.filePath(QStringLiteral("Jana.ide"));
    // The well-formed history with lessons 1 and 2: it yields marks "1:120:1:1" and "2:130:2:1",
    // so the next lesson is 3.
    const QByteArray dobra = historie({beh(1, "130|1 : 00|120|1"), beh(2, "140|1 : 00|130|2")});
    if (jak == QLatin1String("historie")) {
        QVERIFY(writeBytes(soubor, dobra));
    } else if (jak == QLatin1String("hlavni")) {
        // An empty path stands for the main identity, which keeps no history, so no file is read
        // at all.
        soubor.clear();
    } else if (jak == QLatin1String("prazdny")) {
        QVERIFY(writeBytes(soubor, QByteArray()));
    } else if (jak == QLatin1String("smeti")) {
        // The text has lines but none of the '_'-separated fields a record needs.
        QVERIFY(writeBytes(soubor, "toto neni historie\r\nani trochu\r\n"));
    } else if (jak == QLatin1String("binarni")) {
        // Fills 4096 bytes with a varying pattern, so the file holds arbitrary bytes rather than
        // text.
        QByteArray b;
        for (int i = 0; i < 4096; ++i)
            b.append(char((i * 7919) & 0xFF));
        QVERIFY(writeBytes(soubor, b));
    } else if (jak == QLatin1String("poskozeny")) {
        // The second record lacks the fields of its data line.
        const QByteArray prvni = historie({beh(1, "130|1 : 00|120|1")});
        // The first record is whole. The second has a header but only two data fields. The third
        // is whole again, yet only lesson 1 is expected, so reading stops at the damaged record
        // and lesson 3 after it is not counted.
        QVERIFY(writeBytes(soubor,
                           prvni + encodeCp1250(lekce(2) + QStringLiteral("_3.5.2026_10:00:00_\r\n140_0\r\n"))
                               + historie({beh(3, "140|1 : 00|130|2")})));
    } else if (jak == QLatin1String("slozka")) {
        // A folder stands where the history file should be, so opening it as a file must fail
        // quietly.
        QVERIFY(QDir().mkpath(soubor));
    } else if (jak == QLatin1String("fifo")) {
        // A named pipe with no writer stands at the path. mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(soubor).constData(), 0644), 0);
    } else if (jak == QLatin1String("odkaz")) {
        // A good history stored elsewhere, which the link at the history's path points to. No
        // marks are expected, so the loader must not read through the link.
        const QString jinde = dir.filePath(QStringLiteral("jinde.ide"));
        QVERIFY(writeBytes(jinde, dobra));
        QVERIFY(QFile::link(jinde, soubor));
    }
    // The path-based loader runs the same reading as postupKurzu, so the same three checks follow.
    const TPostupKurzu p = nacistPostupKurzu(seznamLekci(), soubor);
    QCOMPARE(p.lekce.size(), seznamLekci().size());
    QCOMPARE(znacky(p), ocekavane);
    QCOMPARE(p.dalsi, dalsi);
}

void TstKurz::textLekce_data()
{
    QTest::addColumn<QString>("popisek");
    QTest::addColumn<bool>("hotova");
    QTest::addColumn<int>("rychlost");
    QTest::addColumn<double>("procento");
    QTest::addColumn<QString>("text");

    // A lesson not done shows only its caption, with nothing after it.
    QTest::newRow("not done: the caption alone") << "05 lekce I čárka" << false << 0 << 0.0 << "05 lekce I čárka";
    // A done lesson shows two spaces, a check mark, the net speed "úhozů/min", then the error %
    // with a decimal comma and "% chyb".
    QTest::newRow("done: the mark after the caption")
        << "05 lekce I čárka" << true << 142 << 1.2 << "05 lekce I čárka  ✓ 142 úhozů/min, 1,2 % chyb";
    // 7.1429 is cut to one decimal: 7,1.
    QTest::newRow("one decimal of the error %")
        << "01 lekce D F J K" << true << 98 << 7.1429 << "01 lekce D F J K  ✓ 98 úhozů/min, 7,1 % chyb";
    // A whole error % drops its decimals: 0.0 prints as "0", and 40.0 prints as "40" in the next
    // row.
    QTest::newRow("no errors") << "62 lekce 2" << true << 301 << 0.0 << "62 lekce 2  ✓ 301 úhozů/min, 0 % chyb";
    QTest::newRow("a negative net speed as stored")
        << "02 lekce ů A" << true << -12 << 40.0 << "02 lekce ů A  ✓ -12 úhozů/min, 40 % chyb";
}

void TstKurz::textLekce()
{
    QFETCH(QString, popisek);
    QFETCH(bool, hotova);
    QFETCH(int, rychlost);
    QFETCH(double, procento);
    QFETCH(QString, text);
    // The run count of 1 is needed to build the result but does not show in the text.
    const std::optional<TVysledekLekce> v
        = hotova ? std::optional<TVysledekLekce>(TVysledekLekce{rychlost, procento, 1}) : std::nullopt;
    // The leading :: reaches the free function, since inside this member an unqualified textLekce
    // would name the test slot itself.
    QCOMPARE(::textLekce(popisek, v), text);
}

void TstKurz::lekcePo_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("dalsi");
    QTest::newRow("lesson 1") << "01 lekce D F J K"
                              << "02 lekce ů A";
    QTest::newRow("a review") << "07 lekce opakování"
                              << "08 lekce H G";
    QTest::newRow("the last but one") << "61 lekce 6 7"
                                      << "62 lekce 2";
    // The last lesson has no successor, so the result is an empty string.
    QTest::newRow("the last one") << "62 lekce 2"
                                  << "";
    // A title outside the lessons, or no title at all, also gives an empty string rather than
    // lesson 1.
    QTest::newRow("the introduction") << "Úvod - než začnete psát"
                                      << "";
    QTest::newRow("a practice text") << "01 dfjk"
                                     << "";
    QTest::newRow("an exercise") << "001 Jaro"
                                 << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void TstKurz::lekcePo()
{
    QFETCH(QString, nazev);
    QFETCH(QString, dalsi);
    // Qualified with :: for the same reason as textLekce: the slot lekcePo would otherwise hide
    // the free function.
    QCOMPARE(::lekcePo(seznamLekci(), nazev), dalsi);
}

// These tests call functions directly and build no widgets, so a test main without a GUI
// application is enough.
QTEST_GUILESS_MAIN(TstKurz)
#include "tst_kurz.moc"
