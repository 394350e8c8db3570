// The weak-key drill's logic: the word list and its file, the confidence of
// a key and the keys to train, the order in which a beginner's keys open,
// the drill text (open keys only, the focus keys at the promised rate,
// lines cut by the practice rule, the same text for the same seed), and what
// the drill's window shows: each letter's figures from the statistics, the
// plan of a learner and of a beginner, and the lines naming the keys.

#include "testsupport.h"

#include "platform/codec.h"
#include "platform/fso.h"
#include "sources/radky.h"
#include "sources/plantreninku.h"
#include "sources/slova.h"
#include "sources/trenink.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

// The word list the program ships.
const TSeznamSlov &seznam()
{
    // Read once on first call and kept in the static for the whole run. A list that cannot be
    // opened ends the run through qFatal instead of failing one test, because nearly every drill
    // test depends on it.
    static const TSeznamSlov s = [] {
        QFile f(QStringLiteral(TASTRO_DATA_DIR "/slova/slova.txt"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("the shipped word list cannot be read");
        // The file's bytes are decoded as windows-1250 before parsing, the same encoding that
        // dodanySeznam checks every word round-trips through.
        return rozebratSeznamSlov(decodeCp1250(f.readAll()));
    }();
    return s;
}

const GeneratorDrilu &generator()
{
    // One generator over the shared list serves all drill tests. drilStejnySeed builds a second
    // one to show that the text depends only on the list and the request, not on this instance.
    static const GeneratorDrilu g(seznam());
    return g;
}

// Every lowercase letter of the Czech keyboard.
const QString kVsechna = QStringLiteral("aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž");

// Figures written "key:attempts:error %:speed" (several joined by spaces).
TUdajeKlaves udaje(const QString &popis)
{
    TUdajeKlaves u;
    for (const QString &k : popis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList c = k.split(QLatin1Char(':'));
        // Each entry becomes its key's first character mapped to {attempts, error share, speed},
        // with the percent divided by 100. For example, "ř:40:10:150" gives 40 attempts, 0.10
        // errors and 150 a minute. An empty description yields an empty map.
        u.insert(c.at(0).at(0), {c.at(1).toInt(), c.at(2).toDouble() / 100, c.at(3).toDouble()});
    }
    return u;
}

// Every key of `klavesy` at the target (40 attempts, 1 % errors, 250 a minute).
QString naCili(const QString &klavesy)
{
    QStringList k;
    // Forty attempts, 0.01 errors and 250 a minute clear the 20-attempt, 3 % and 200-a-minute bar
    // that the otevreni rows put on opening a key.
    for (const QChar c : klavesy)
        k << QString(c) + QStringLiteral(":40:1:250");
    return k.join(QLatin1Char(' '));
}

// The words of a drill's text.
QStringList slovaDrilu(const TDril &d)
{
    // Trimming drops the text's closing CR LF, so the last word is not counted with the line end
    // attached.
    return d.text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The statistics' figures per key, written "key:attempts:errors:ms" (the
// first `errors` keystrokes wrong, each `ms` after the one before, -1
// untimed), the key a letter (the key its hint is about) or a key code; "-"
// for statistics that cannot be read.
std::optional<QList<SouhrnKlavesy>> zaznamy(const QString &popis)
{
    // "-" becomes nullopt, the form naplanovatTrenink receives for statistics that cannot be read
    // (the "statistics unreadable" plan row).
    if (popis == QLatin1String("-"))
        return std::nullopt;
    QList<SouhrnKlavesy> out;
    for (const QString &k : popis.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList c = k.split(QLatin1Char(':'));
        bool kod = false;
        // A field that parses as an integer is a key code, such as 160 or 187 in
        // pismenaSdilejiKlavesu. Any other field is mapped from its first letter through
        // klavesaZnaku.
        const int cislo = c.at(0).toInt(&kod);
        SouhrnKlavesy s{kod ? cislo : klavesaZnaku(c.at(0).at(0).unicode()), {}};
        // Adds the keystrokes one by one, the first `errors` of them wrong, each `ms` after the
        // last. For example, "a:40:2:250" adds 2 wrong then 38 right, all at 250 ms.
        for (int i = 0; i < c.at(1).toInt(); ++i)
            s.c.pridat(i < c.at(2).toInt(), c.at(3).toInt());
        out.append(s);
    }
    return out;
}

// Every letter of `pismena` at the target: 40 keystrokes without an error,
// 250 ms apart (235 a minute).
QString zaznamyNaCili(const QString &pismena)
{
    QStringList k;
    for (const QChar c : pismena)
        k << QString(c) + QStringLiteral(":40:0:250");
    return k.join(QLatin1Char(' '));
}

} // namespace

// Lets Zacatecnik serve as a QTest data column in plan_data and be fetched in plan.
Q_DECLARE_METATYPE(Zacatecnik)

class TstTrenink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void rozborSeznamu_data();
    void rozborSeznamu();
    void dodanySeznam();
    void nacteniSeznamu();
    void jistota_data();
    void jistota();
    void nejslabsi_data();
    void nejslabsi();
    void poradi_data();
    void poradi();
    void poradiZLekci();
    void otevreni_data();
    void otevreni();
    void drilJenOtevreneKlavesy_data();
    void drilJenOtevreneKlavesy();
    void drilDrziFokus_data();
    void drilDrziFokus();
    void drilRadky();
    void drilStejnySeed();
    void drilOkrajove_data();
    void drilOkrajove();
    void nazev();
    void udajeZeStatistiky_data();
    void udajeZeStatistiky();
    void poskozenaStatistika();
    void pismenaSdilejiKlavesu();
    void plan_data();
    void plan();
    void radkyOkna_data();
    void radkyOkna();
    void vetyOkna();
    void znakuTreninku_data();
    void znakuTreninku();
};

// --- the word list ----------------------------------------------------------------------------

void TstTrenink::rozborSeznamu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("slova");
    QTest::addColumn<QList<int>>("pocty");

    // Counts follow the word after one space, and lines may end in CR LF or bare LF. The pocty
    // list runs parallel to slova.
    QTest::newRow("words with counts, CR LF") << "a 551\r\nse 359\r\nkůň 3\r\n"
                                              << QStringList{"a", "se", "kůň"} << QList<int>{551, 359, 3};
    QTest::newRow("bare LF and a last line without its end")
        << "pes 4\nles 2" << QStringList{"pes", "les"} << QList<int>{4, 2};
    QTest::newRow("a word without a count counts once") << "kolo\r\n" << QStringList{"kolo"} << QList<int>{1};
    // Zero, negative and non-numeric counts are each rejected, and so is a line with a third field
    // ("d 2 3"). Only "e 5" survives.
    QTest::newRow("bad counts are skipped") << "a 0\r\nb -3\r\nc x\r\nd 2 3\r\ne 5\r\n"
                                            << QStringList{"e"} << QList<int>{5};
    // Any capital, digit or punctuation mark rejects the whole line, so "Praha", "k2" and "k,k"
    // all fall out.
    QTest::newRow("capitals, digits and marks are no words") << "Praha 3\r\nk2 3\r\nk,k 3\r\nžena 2\r\n"
                                                             << QStringList{"žena"} << QList<int>{2};
    // The first occurrence wins: pes keeps its count of 4, and the later line with 9 is dropped,
    // not added.
    QTest::newRow("a word that came before is skipped") << "pes 4\r\nles 2\r\npes 9\r\n"
                                                        << QStringList{"pes", "les"} << QList<int>{4, 2};
    QTest::newRow("decomposed letters are composed")
        << QString::fromUtf8("ku\xCC\x8An\xCC\x8C 3\r\n") << QStringList{"kůň"} << QList<int>{3};
    // Empty text gives empty, still parallel, word and count lists.
    QTest::newRow("empty") << "" << QStringList{} << QList<int>{};
}

void TstTrenink::rozborSeznamu()
{
    QFETCH(QString, text);
    QFETCH(QStringList, slova);
    QFETCH(QList<int>, pocty);
    const TSeznamSlov s = rozebratSeznamSlov(text);
    // Both lists are compared whole, so order, length and the pairing of each word with its count
    // all matter.
    QCOMPARE(s.slova, slova);
    QCOMPARE(s.pocty, pocty);
}

void TstTrenink::dodanySeznam()
{
    // Thousands of words, every letter of the keyboard, the most frequent
    // first, all of them lowercase letters windows-1250 can hold.
    const TSeznamSlov &s = seznam();
    // On failure the message prints the actual word count.
    QVERIFY2(s.slova.size() > 4000, qPrintable(QString::number(s.slova.size())));
    QCOMPARE(s.slova.first(), QStringLiteral("a"));
    // Counts never rise along the list, so its order is by descending frequency. Equal neighbours
    // are allowed.
    for (qsizetype i = 1; i < s.pocty.size(); ++i)
        QVERIFY(s.pocty.at(i) <= s.pocty.at(i - 1));
    QSet<QChar> pismena;
    for (const QString &slovo : s.slova) {
        // Each word must come back unchanged from a windows-1250 round trip.
        QCOMPARE(decodeCp1250(encodeCp1250(slovo)), slovo);
        for (const QChar c : slovo)
            pismena.insert(c);
    }
    // Each keyboard letter must occur in some word. The all-letters drill rows depend on this to
    // train any focus key with real words.
    for (const QChar c : kVsechna)
        QVERIFY2(pismena.contains(c), qPrintable(QString(c)));
    // No key drill of the lessons made it in.
    for (const char *skupina : {"fff", "fjf", "jj", "ded", "dk", "lsa", "kdků"})
        QVERIFY2(!s.slova.contains(QString::fromUtf8(skupina)), skupina);
}

void TstTrenink::nacteniSeznamu()
{
    {
        // With the shipped data, loading from the program folder must give the same words as
        // reading the file directly.
        TestContext t(TestContext::Data::Shipped);
        const std::optional<TSeznamSlov> s = nacistSeznamSlov(*app().fso, app().fso->AppPath());
        QVERIFY(s);
        QCOMPARE(s->slova, seznam().slova);
    }
    {
        // Missing, or holding nothing that is a word.
        TestContext t;
        // The default context has no list file, so loading yields nullopt.
        QVERIFY(!nacistSeznamSlov(*app().fso, app().fso->AppPath()));
        // The file holds only capitals and digits. After parsing no word remains, and the loader
        // gives nullopt rather than an empty list.
        QVERIFY(writeBytes(t.programFolder() + QStringLiteral("/slova/slova.txt"), "FFF JJJ\r\n12 3\r\n"));
        QVERIFY(!nacistSeznamSlov(*app().fso, app().fso->AppPath()));
    }
}

// --- the keys to train ---------------------------------------------------------------------

void TstTrenink::jistota_data()
{
    QTest::addColumn<int>("pokusu");
    QTest::addColumn<double>("chybovost");
    QTest::addColumn<double>("rychlost");
    QTest::addColumn<double>("cil");
    QTest::addColumn<double>("jistota");

    // Per these rows the result is a product of three factors. The speed ratio is capped at 2 (400
    // or 900 against 200 both give 2). The error factor falls from 1 at 0 % to 0 at 15 % (3 %
    // gives 0.8). The attempts factor gives 0.25 at 5 and the full 1 at 20 or more.
    QTest::newRow("never typed") << 0 << 0.0 << 0.0 << 200.0 << 0.0;
    QTest::newRow("at the target, no errors") << 20 << 0.0 << 200.0 << 200.0 << 1.0;
    QTest::newRow("half the target speed") << 50 << 0.0 << 100.0 << 200.0 << 0.5;
    QTest::newRow("3 % errors take a fifth off") << 50 << 0.03 << 200.0 << 200.0 << 0.8;
    QTest::newRow("15 % errors: nothing, however fast") << 50 << 0.15 << 400.0 << 200.0 << 0.0;
    QTest::newRow("more errors than that: still nothing") << 50 << 0.6 << 200.0 << 200.0 << 0.0;
    QTest::newRow("twice the target counts as twice") << 50 << 0.0 << 400.0 << 200.0 << 2.0;
    QTest::newRow("faster counts no more than twice") << 50 << 0.0 << 900.0 << 200.0 << 2.0;
    QTest::newRow("5 attempts are trusted a quarter") << 5 << 0.0 << 200.0 << 200.0 << 0.25;
    // 150 over 200 gives 0.75, 6 % errors give 0.6, and 10 attempts give 0.5, so the expected
    // value is 0.225.
    QTest::newRow("all three together") << 10 << 0.06 << 150.0 << 200.0 << 0.75 * 0.6 * 0.5;
    QTest::newRow("a lower target") << 40 << 0.0 << 150.0 << 100.0 << 1.5;
    // A zero target and a NaN speed both give 0 rather than an infinity or a NaN.
    QTest::newRow("no target") << 40 << 0.0 << 150.0 << 0.0 << 0.0;
    QTest::newRow("speed not a number") << 40 << 0.0 << qQNaN() << 200.0 << 0.0;
}

void TstTrenink::jistota()
{
    QFETCH(int, pokusu);
    QFETCH(double, chybovost);
    QFETCH(double, rychlost);
    QFETCH(double, cil);
    QFETCH(double, jistota);
    const double j = jistotaKlavesy({pokusu, chybovost, rychlost}, cil);
    // A tolerance instead of QCOMPARE, because products such as 0.75 * 0.6 * 0.5 are not exact in
    // binary.
    QVERIFY2(qAbs(j - jistota) < 1e-9, qPrintable(QStringLiteral("%1 != %2").arg(j).arg(jistota)));
}

void TstTrenink::nejslabsi_data()
{
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<QString>("udaje");
    QTest::addColumn<double>("cil");
    QTest::addColumn<QString>("fokus");

    // With no figures every key scores zero, and ties go to the earlier key, so the first three
    // keys given come back in order.
    QTest::newRow("nothing recorded: the first three in order") << "asdfjklů"
                                                                << "" << 200.0 << "asd";
    QTest::newRow("the three lowest, weakest first")
        << "řůčeo"
        << "ř:40:10:150 ů:40:2:120 č:40:0:190 e:40:0:250 o:40:0:300" << 200.0 << "řůč";
    // b is four times faster, but its 30 % errors zero it, so it ranks below a (2.5 % errors at
    // 120).
    QTest::newRow("errors weigh against speed") << "ab"
                                                << "a:40:1:120 b:40:12:400" << 200.0 << "ba";
    QTest::newRow("keys at the target join no weaker one")
        << "abcd"
        << "a:40:0:210 b:40:0:150 c:40:0:260 d:40:0:300" << 200.0 << "b";
    QTest::newRow("all at the target: the weakest alone") << "abc"
                                                          << "a:40:0:260 b:40:0:210 c:40:0:300" << 200.0 << "b";
    // b has no figures and scores 0. a and c, with 12.5 % errors at half speed, score above zero
    // and follow in given order.
    QTest::newRow("a key never typed is the weakest") << "abc"
                                                      << "a:40:5:100 c:40:5:100" << 200.0 << "bac";
    // a's 2 attempts at 300 give 0.1 × 1.5 = 0.15, below b's 0.9.
    QTest::newRow("few attempts count little") << "ab"
                                               << "a:2:0:300 b:40:0:180" << 200.0 << "ab";
    QTest::newRow("equal: the earlier key first") << "cab"
                                                  << "a:40:0:100 b:40:0:100 c:40:0:100" << 200.0 << "cab";
    // 20, 40 and 30 % errors all score 0: the more errors, the weaker.
    QTest::newRow("equal: more errors first") << "abcd"
                                              << "a:40:8:150 b:40:16:150 c:40:12:150 d:40:0:300" << 200.0 << "bca";
    QTest::newRow("a higher target makes more keys weak")
        << "abcd"
        << "a:40:0:210 b:40:0:150 c:40:0:260 d:40:0:300" << 280.0 << "bac";
    // The repeated a is counted once. b at 300 is past the target, so only a remains.
    QTest::newRow("a key named twice counts once") << "aab"
                                                   << "a:40:0:100 b:40:0:300" << 200.0 << "a";
    // No keys give an empty focus, even with figures present.
    QTest::newRow("no keys") << ""
                             << "a:40:0:100" << 200.0 << "";
}

void TstTrenink::nejslabsi()
{
    QFETCH(QString, klavesy);
    QFETCH(QString, udaje);
    QFETCH(double, cil);
    QFETCH(QString, fokus);
    // The leading :: reaches the namespace helper, because the fetched local `udaje` hides it.
    QCOMPARE(nejslabsiKlavesy(klavesy, ::udaje(udaje), cil), fokus);
}

// --- a beginner's keys ------------------------------------------------------------------------

void TstTrenink::poradi_data()
{
    QTest::addColumn<QStringList>("texty");
    QTest::addColumn<QString>("poradi");
    QTest::newRow("first comings, lesson by lesson")
        << QStringList{"fff jjj fj\r\nddd kkk", "ůůů aaa ůa", "lll sss\r\nFf Jj Ll"} << "fjdkůals";
    // Only lowercase letters count. x comes from inside the quotes, and á from "ÁÉ á" after the
    // capitals are skipped.
    QTest::newRow("capitals, digits and marks are no keys") << QStringList{"Ff, Dd. 58 § (\"x\")", "ÁÉ á"} << "fdxá";
    QTest::newRow("decomposed letters count composed") << QStringList{QString::fromUtf8("u\xCC\x8A")} << "ů";
    QTest::newRow("no lessons") << QStringList{} << "";
}

void TstTrenink::poradi()
{
    QFETCH(QStringList, texty);
    QFETCH(QString, poradi);
    QCOMPARE(poradiKlaves(texty), poradi);
}

void TstTrenink::poradiZLekci()
{
    // The shipped lessons: the home row first, then the lessons' new keys.
    TestContext t(TestContext::Data::Shipped);
    const QString poradi = nacistPoradiKlaves(*app().fso, app().fso->AppPath());
    // The full order drawn from the shipped lessons.
    QCOMPARE(poradi, QString::fromUtf8("fjdkůalsuripqhgeowztúmvycnbxíčářéšěýžďťňó"));
    // The first eight keys are exactly the home row's set, in any order.
    QCOMPARE(QSet<QChar>(poradi.begin(), poradi.begin() + 8), QSet<QChar>(kZakladniRada.begin(), kZakladniRada.end()));
    // A lesson that cannot be read is passed over.
    QVERIFY(QFile::remove(t.programFolder() + QStringLiteral("/lekce/04 lekce U R.vyu")));
    // With lesson 04 gone, i now comes before u and r, which first appear only in later lessons.
    // The missing file is skipped and raises no error.
    QCOMPARE(nacistPoradiKlaves(*app().fso, app().fso->AppPath()),
             QString::fromUtf8("fjdkůalsiurpqhgeowztúmvycnbxíčářéšěýžďťňó"));
}

void TstTrenink::otevreni_data()
{
    QTest::addColumn<QString>("poradi");
    QTest::addColumn<QString>("udaje");
    QTest::addColumn<QString>("otevrene");
    QTest::addColumn<QString>("dalsi");

    // The order of the first lessons.
    const QString p = QString::fromUtf8("fjdkůalsurip");

    QTest::newRow("a beginner: the home row, u next") << p << ""
                                                      << "fjdkůals"
                                                      << "u";
    // The "s" entry is put after naCili, so it replaces the at-target figures naCili gave for s.
    // Its 4 % errors keep u closed.
    QTest::newRow("home row fast but one key with 4 % errors") << p << naCili("fjdkůal") + " s:40:4:250"
                                                               << "fjdkůals"
                                                               << "u";
    // 190 is under the 200 bar, so u stays closed.
    QTest::newRow("home row one key too slow") << p << naCili("fjdkůal") + " s:40:0:190"
                                               << "fjdkůals"
                                               << "u";
    // 19 attempts are one short of the 20 the bar asks.
    QTest::newRow("home row one key typed too little") << p << naCili("fjdkůal") + " s:19:0:300"
                                                       << "fjdkůals"
                                                       << "u";
    QTest::newRow("home row at the target: u opens, r next") << p << naCili("fjdkůals") << "fjdkůalsu"
                                                             << "r";
    // Exactly 20 attempts, 3 % errors and 200 a minute are enough, so the bar's limits are
    // inclusive.
    QTest::newRow("exactly 3 % errors and the target speed") << p << naCili("fjdkůal") + " s:20:3:200"
                                                             << "fjdkůalsu"
                                                             << "r";
    // u has 20 attempts, so it stays open however poorly it is typed. r does not open, because u
    // itself is not at the target.
    QTest::newRow("u typed 20 times stays open though slow") << p << naCili("fjdkůals") + " u:20:10:80"
                                                             << "fjdkůalsu"
                                                             << "r";
    QTest::newRow("u open, everything at the target: r opens") << p << naCili("fjdkůalsu") << "fjdkůalsur"
                                                               << "i";
    // p has 30 attempts typed elsewhere, so it is open out of order. The next key is still the
    // first unopened one in order, u.
    QTest::newRow("a key typed elsewhere is open out of turn") << p << "p:30:0:150"
                                                               << "fjdkůalsp"
                                                               << "u";
    // Once every key up to i is at the target, p opens. No key is left, so dalsi is a null QChar.
    QTest::newRow("all at the target, the last key opens: nothing next") << p << naCili("fjdkůalsuri") << "fjdkůalsurip"
                                                                         << "";
    QTest::newRow("all typed: all open, nothing next") << p << naCili("fjdkůalsurip") << "fjdkůalsurip"
                                                       << "";
    // ů is open even when the order lacks it, and it is put first.
    QTest::newRow("an order without ů: ů open all the same") << "fjdkalsur"
                                                             << ""
                                                             << "ůfjdkals"
                                                             << "u";
    // An empty order falls back to the home row in keyboard order, with nothing next.
    QTest::newRow("no lessons: the home row, nothing next") << ""
                                                            << ""
                                                            << "asdfjklů"
                                                            << "";
}

void TstTrenink::otevreni()
{
    QFETCH(QString, poradi);
    QFETCH(QString, udaje);
    QFETCH(QString, otevrene);
    QFETCH(QString, dalsi);
    const TOtevreni o = otevreniKlaves(poradi, ::udaje(udaje));
    QCOMPARE(o.otevrene, otevrene);
    // A null QChar is turned into an empty string, so the "nothing next" rows compare with "".
    QCOMPARE(o.dalsi.isNull() ? QString() : QString(o.dalsi), dalsi);
}

// --- the drill --------------------------------------------------------------------------------

void TstTrenink::drilJenOtevreneKlavesy_data()
{
    QTest::addColumn<QString>("otevrene");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("home row, ů") << "asdfjklů"
                                 << "ů";
    QTest::newRow("home row, a s") << "asdfjklů"
                                   << "as";
    QTest::newRow("home row and u, u") << "asdfjklůu"
                                       << "u";
    // q is not open and occurs in no list word of these keys. The check below still requires it in
    // the text.
    QTest::newRow("q, not open and in no word of these keys") << "asdfjklůurip"
                                                              << "q";
    QTest::newRow("twelve keys, three focus") << "asdfjklůurip"
                                              << "rip";
    QTest::newRow("half the letters") << "asdfjklůuripqhgeowztúm"
                                      << "hzú";
    QTest::newRow("all letters, ř ů č") << kVsechna << "řůč";
    QTest::newRow("all letters, ď ť ň") << kVsechna << "ďťň";
}

void TstTrenink::drilJenOtevreneKlavesy()
{
    QFETCH(QString, otevrene);
    QFETCH(QString, fokus);
    // Twenty seeds per row. Each text must reach the requested 600 characters and hold only
    // spaces, line ends, open keys or focus keys.
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const TDril d = generator().vytvorit({otevrene, fokus, 600, seed});
        QVERIFY(d.text.size() >= 600);
        for (const QChar c : d.text)
            QVERIFY2(c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || otevrene.contains(c)
                         || fokus.contains(c),
                     qPrintable(QStringLiteral("seed %1: '%2' in %3").arg(seed).arg(c).arg(d.text)));
        // Every focus key is trained.
        for (const QChar f : fokus)
            QVERIFY2(d.text.contains(f), qPrintable(QStringLiteral("seed %1: no %2").arg(seed).arg(f)));
    }
}

void TstTrenink::drilDrziFokus_data()
{
    // The lowest share over 20 seeds of the letters that are focus keys, of
    // the letter pairs in a word that hold one, and of the letters that are
    // each focus key; and whether real words make the drill alone.
    QTest::addColumn<QString>("otevrene");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<double>("podil");
    QTest::addColumn<double>("dvojic");
    QTest::addColumn<double>("kazdy");
    QTest::addColumn<bool>("jenSlova");

    // The columns are the lowest focus-letter share, pair share and per-key share over 20 seeds,
    // and whether the text is real words only.
    QTest::newRow("all letters, ř") << kVsechna << "ř" << 0.16 << 0.33 << 0.16 << true;
    QTest::newRow("all letters, e") << kVsechna << "e" << 0.25 << 0.50 << 0.25 << true;
    QTest::newRow("all letters, ž") << kVsechna << "ž" << 0.20 << 0.38 << 0.20 << true;
    QTest::newRow("all letters, ř ů č") << kVsechna << "řůč" << 0.21 << 0.42 << 0.06 << true;
    QTest::newRow("all letters, ď ť ň") << kVsechna << "ďťň" << 0.17 << 0.26 << 0.05 << true;
    QTest::newRow("all letters, t k") << kVsechna << "tk" << 0.29 << 0.50 << 0.14 << true;
    // The home row alone has too few list words, so pseudo-words appear. Adding u makes enough
    // words (next row).
    QTest::newRow("home row, ů: pseudo-words") << "asdfjklů"
                                               << "ů" << 0.22 << 0.42 << 0.22 << false;
    QTest::newRow("home row and u, u: enough words") << "asdfjklůu"
                                                     << "u" << 0.16 << 0.30 << 0.16 << true;
}

void TstTrenink::drilDrziFokus()
{
    QFETCH(QString, otevrene);
    QFETCH(QString, fokus);
    QFETCH(double, podil);
    QFETCH(double, dvojic);
    QFETCH(double, kazdy);
    QFETCH(bool, jenSlova);
    double nejmene = 1, nejmeneDvojic = 1, nejmeneKazdy = 1, soucet = 0;
    for (quint64 seed = 1; seed <= 20; ++seed) {
        const TDril d = generator().vytvorit({otevrene, fokus, 600, seed});
        // The lowest share over the seeds is what gets checked. soucet only feeds the mean in the
        // log line.
        nejmene = std::min(nejmene, podilKlaves(d.text, fokus));
        soucet += podilKlaves(d.text, fokus);
        nejmeneDvojic = std::min(nejmeneDvojic, podilDvojic(d.text, fokus));
        for (const QChar f : fokus)
            nejmeneKazdy = std::min(nejmeneKazdy, podilKlaves(d.text, QString(f)));
        // jenSlova true means no seed produced a pseudo-word, and false means every seed did.
        QCOMPARE(d.pseudoslov == 0, jenSlova);
        // Words and pseudo-words together account for every space-separated token.
        QCOMPARE(qsizetype(d.slov + d.pseudoslov), slovaDrilu(d).size());
    }
    // The log line is for reading only and checks nothing.
    qInfo("%s: focus keys %.1f %% of the letters (lowest %.1f %%), pairs at least %.1f %%, each key at least %.1f %%",
          QTest::currentDataTag(), soucet / 20 * 100, nejmene * 100, nejmeneDvojic * 100, nejmeneKazdy * 100);
    QVERIFY2(nejmene >= podil, qPrintable(QString::number(nejmene)));
    QVERIFY2(nejmeneDvojic >= dvojic, qPrintable(QString::number(nejmeneDvojic)));
    QVERIFY2(nejmeneKazdy >= kazdy, qPrintable(QString::number(nejmeneKazdy)));
}

void TstTrenink::drilRadky()
{
    // The lines are the practice rule's cut of the text: at the first space
    // 70 characters into a line, the last one ending at its CR.
    for (quint64 seed = 1; seed <= 10; ++seed) {
        // Ten seeds, all letters open, ř and ž in focus, 900 characters.
        const TDril d = generator().vytvorit({kVsechna, QStringLiteral("řž"), 900, seed});
        // The lines must equal radkyPisemnosti applied to the text.
        QCOMPARE(d.radky, radkyPisemnosti(d.text));
        QVERIFY(d.radky.size() >= 10);
        QVERIFY(d.text.endsWith(QStringLiteral("\r\n")));
        // The lines hold no LF. Joined, they give the text minus its final LF, so only the last
        // line carries the CR.
        QCOMPARE(d.radky.join(QString()) + QLatin1Char('\n'), d.text);
        for (qsizetype i = 0; i < d.radky.size(); ++i) {
            const QString &r = d.radky.at(i);
            const bool posledni = i + 1 == d.radky.size();
            QVERIFY(r.endsWith(posledni ? QLatin1Char('\r') : QLatin1Char(' ')));
            // The cut comes at the first space at or after the 71st character.
            if (!posledni) {
                // For example, a 76-character line must have no space at indices 70 to 74. Its
                // final space at 75 is the first space at or after index 70.
                QVERIFY2(r.size() > 70, qPrintable(r));
                QVERIFY2(!r.left(r.size() - 1).mid(70).contains(QLatin1Char(' ')), qPrintable(r));
            }
        }
        // Not a word longer than the list's words, none split, and no doubled space.
        QVERIFY(!d.text.contains(QStringLiteral("  ")));
        // Every token is a list word, as the all-letters rows of drilDrziFokus also show by
        // allowing no pseudo-words.
        for (const QString &slovo : slovaDrilu(d))
            QVERIFY2(seznam().slova.contains(slovo), qPrintable(slovo));
    }
}

void TstTrenink::drilStejnySeed()
{
    // Open keys, focus keys, length and seed.
    const TZadaniDrilu z{QStringLiteral("asdfjklůuriep"), QStringLiteral("ře"), 600, 42};
    const TDril a = generator().vytvorit(z);
    // Another generator from the same list, another time: the same drill.
    const TDril b = GeneratorDrilu(seznam()).vytvorit(z);
    // The same request gives identical text and lines from separate generators.
    QCOMPARE(a.text, b.text);
    QCOMPARE(a.radky, b.radky);
    QSet<QString> texty;
    // Ten seeds must give ten distinct texts.
    for (quint64 seed = 1; seed <= 10; ++seed)
        texty.insert(generator().vytvorit({z.otevrene, z.fokus, 600, seed}).text);
    QCOMPARE(texty.size(), 10);
    // No word comes back within 12 words when there are enough of them.
    const QStringList s = slovaDrilu(generator().vytvorit({kVsechna, QStringLiteral("e"), 2000, 7}));
    for (qsizetype i = 0; i < s.size(); ++i)
        for (qsizetype j = i + 1; j < s.size() && j <= i + 12; ++j)
            QVERIFY2(s.at(i) != s.at(j), qPrintable(s.at(i)));
}

void TstTrenink::drilOkrajove_data()
{
    QTest::addColumn<QString>("otevrene");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("delka");
    QTest::addColumn<QString>("smi");      // the characters the text may hold, besides spaces and line ends
    QTest::addColumn<QString>("obsahuje"); // keys it must hold
    QTest::addColumn<bool>("prazdny");

    QTest::newRow("no focus: words of the open keys by their counts") << "asdfjklůuripeo"
                                                                      << "" << 300 << "asdfjklůuripeo"
                                                                      << "" << false;
    QTest::newRow("a focus key not open is opened") << "asdfjklů"
                                                    << "e" << 300 << "asdfjklůe"
                                                    << "e" << false;
    // A capital focus key trains its lowercase letter.
    QTest::newRow("a capital focus key trains its letter") << kVsechna << "Ř" << 300 << kVsechna << "ř" << false;
    QTest::newRow("more than three focus keys: the first three")
        << kVsechna << "řůčž" << 600 << kVsechna << "řůč" << false;
    QTest::newRow("keys the list lacks are passed over") << "asdfjklů,.;"
                                                         << "ů," << 300 << "asdfjklů"
                                                         << "ů" << false;
    QTest::newRow("nothing open, no focus: empty") << ""
                                                   << "" << 300 << ""
                                                   << "" << true;
    QTest::newRow("only keys the list lacks: empty") << ",.-"
                                                     << "" << 300 << ""
                                                     << "" << true;
    QTest::newRow("one key alone") << ""
                                   << "k" << 100 << "k"
                                   << "k" << false;
    // Length 0 gives empty text and empty lines, with focus set.
    QTest::newRow("length 0: empty") << kVsechna << "e" << 0 << ""
                                     << "" << true;
}

void TstTrenink::drilOkrajove()
{
    QFETCH(QString, otevrene);
    QFETCH(QString, fokus);
    QFETCH(int, delka);
    QFETCH(QString, smi);
    QFETCH(QString, obsahuje);
    QFETCH(bool, prazdny);
    for (quint64 seed = 1; seed <= 5; ++seed) {
        const TDril d = generator().vytvorit({otevrene, fokus, delka, seed});
        // Empty text and empty lines always come together.
        QCOMPARE(d.text.isEmpty(), prazdny);
        QCOMPARE(d.radky.isEmpty(), prazdny);
        if (prazdny)
            continue;
        // As long as asked, and no more than one word longer.
        const qsizetype delkaTextu = d.text.size() - 2;
        QVERIFY(delkaTextu >= delka);
        QVERIFY(delkaTextu - delka <= slovaDrilu(d).last().size());
        for (const QChar c : d.text)
            QVERIFY2(c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || smi.contains(c),
                     qPrintable(d.text));
        for (const QChar c : obsahuje)
            QVERIFY2(d.text.contains(c), qPrintable(d.text));
        // Above three focus keys, the fourth must not change the text for the same seed.
        if (fokus.size() > 3)
            QCOMPARE(d.text, generator().vytvorit({otevrene, fokus.left(3), delka, seed}).text);
    }
}

void TstTrenink::nazev()
{
    // The prefix is followed by the focus letters, separated by single spaces.
    QCOMPARE(nazevTreninku(QString::fromUtf8("řůč")), QString::fromUtf8("Trénink: ř ů č"));
    QCOMPARE(nazevTreninku(QStringLiteral("e")), QString::fromUtf8("Trénink: e"));
}

// --- what the drill's window shows ---------------------------------------------------------------

void TstTrenink::udajeZeStatistiky_data()
{
    QTest::addColumn<QString>("zaznam"); // one key, as zaznamy() reads it
    QTest::addColumn<int>("pokusu");
    QTest::addColumn<double>("chybovost");
    QTest::addColumn<double>("rychlost");

    // 250 ms apart: the median is the middle of the bucket 250-260 ms.
    QTest::newRow("40 keystrokes, 2 wrong") << "a:40:2:250" << 40 << 0.05 << 60000.0 / 255;
    // 6 of 8 wrong gives 0.75. 1200 ms apart is expected to read as a 1125 ms median, about 53.3 a
    // minute.
    QTest::newRow("slow and wrong") << "a:8:6:1200" << 8 << 0.75 << 60000.0 / 1125;
    // Typed only as the first keystroke of tests: no speed.
    QTest::newRow("untimed") << "a:5:0:-1" << 5 << 0.0 << 0.0;
    QTest::newRow("never typed") << "a:0:0:250" << 0 << 0.0 << 0.0;
}

void TstTrenink::udajeZeStatistiky()
{
    QFETCH(QString, zaznam);
    QFETCH(int, pokusu);
    QFETCH(double, chybovost);
    QFETCH(double, rychlost);
    // zaznamy gives a list with one entry, and .c holds that key's counts.
    const TUdajeKlavesy u = udajeZCetnosti(zaznamy(zaznam)->at(0).c);
    QCOMPARE(u.pokusu, pokusu);
    // An exact comparison, since the shares here divide exactly.
    QCOMPARE(u.chybovost, chybovost);
    QVERIFY2(qAbs(u.rychlost - rychlost) < 1e-9, qPrintable(QString::number(u.rychlost)));
}

void TstTrenink::poskozenaStatistika()
{
    // A damaged database may say anything: the share stays a share, the
    // attempts a number the figures can hold.
    Cetnosti poskozene;
    poskozene.pokusy = 4;
    poskozene.chyby = 9;
    // 9 errors in 4 attempts are capped at a share of 1.0.
    QCOMPARE(udajeZCetnosti(poskozene).chybovost, 1.0);
    poskozene.pokusy = qint64(1) << 40;
    // 2^40 attempts are clamped to the int maximum instead of overflowing.
    QCOMPARE(udajeZCetnosti(poskozene).pokusu, std::numeric_limits<int>::max());
}

void TstTrenink::pismenaSdilejiKlavesu()
{
    // t and ť are both typed on T; ť needs the left Shift (160) and the háček
    // key (187) as well. Without figures of those, ť has none; the T key's
    // keystrokes count once.
    const std::optional<QList<SouhrnKlavesy>> jenT = zaznamy(QStringLiteral("t:30:3:250 a:12:0:300"));
    // x has no figures, so it is absent. The letter keystrokes are T's 30 plus a's 12, 42 in all.
    const TUdajeTreninku t = udajeTreninku(*jenT, QStringLiteral("tťax"));
    QCOMPARE(t.udaje.value(QChar(u't')).pokusu, 30);
    QCOMPARE(t.udaje.value(QChar(u't')).chybovost, 0.1);
    QVERIFY(!t.udaje.contains(QChar(u'ť')));
    QCOMPARE(t.udaje.value(QChar(u'a')).pokusu, 12);
    QVERIFY(!t.udaje.contains(QChar(u'x')));
    QCOMPARE(t.uhozuPismen, qint64(42));
    // With only a asked for, just a's 12 keystrokes count, so the total depends on the letters
    // requested.
    QCOMPARE(udajeTreninku(*jenT, QStringLiteral("a")).uhozuPismen, qint64(12));

    // With them, ť is as weak as its weakest key in each figure: the háček
    // key's 8 attempts and 25 % errors, its 96 a minute (625 ms); Shift and
    // háček are no letters and add no keystrokes.
    const TUdajeTreninku s
        = udajeTreninku(*zaznamy(QStringLiteral("t:30:3:250 160:50:0:200 187:8:2:600")), QStringLiteral("tť"));
    const TUdajeKlavesy tt = s.udaje.value(QChar(u'ť'));
    // The lowest attempt count of 30, 50 and 8 is 8.
    QCOMPARE(tt.pokusu, 8);
    // The highest error share wins: 2/8 = 0.25 beats T's 3/30 = 0.1.
    QCOMPARE(tt.chybovost, 0.25);
    // The slowest key is the one 600 ms apart, read as 625 ms, which gives 96 a minute.
    QCOMPARE(tt.rychlost, 60000.0 / 625);
    QCOMPARE(s.udaje.value(QChar(u't')).pokusu, 30);
    // Only T adds letter keystrokes. The two coded keys add none.
    QCOMPARE(s.uhozuPismen, qint64(30));
}

void TstTrenink::plan_data()
{
    QTest::addColumn<QString>("identita");
    QTest::addColumn<QString>("poradi");
    QTest::addColumn<QString>("zaznam");
    QTest::addColumn<int>("cil");
    QTest::addColumn<Zacatecnik>("zacatecnik");
    QTest::addColumn<QString>("otevrene");
    QTest::addColumn<QString>("dalsi");
    QTest::addColumn<QString>("fokus");

    const QString poradi = QStringLiteral("dfjkslaůeirř");
    // d f j k s l a e i r are at the target. ř has 5/40 = 12.5 % errors at 420 ms, and ů has 3/30
    // = 10 % at 400 ms.
    const QString zkuseny = zaznamyNaCili(QStringLiteral("dfjksla")) + QStringLiteral(" ")
        + zaznamyNaCili(QStringLiteral("eir")) + QStringLiteral(" ř:40:5:420 ů:30:3:400");

    // Without figures of their own: the home row, its first three keys trained.
    QTest::newRow("main identity") << "Hlavni" << poradi << zkuseny << 200 << Zacatecnik::Hlavni << "dfjkslaů"
                                   << "e"
                                   << "dfj";
    QTest::newRow("statistics unreadable") << "Karel" << poradi << "-" << 200 << Zacatecnik::BezStatistiky << "dfjkslaů"
                                           << "e"
                                           << "dfj";
    // 40 × 3 + 39 = 159 letter keystrokes, one short of the 160 that makes figures count.
    QTest::newRow("159 letters recorded") << "Karel" << poradi << "a:40:0:250 s:40:0:250 d:40:0:250 f:39:0:250" << 200
                                          << Zacatecnik::MaloUhozu << "dfjkslaů"
                                          << "e"
                                          << "dfj";
    // From 160 on, the figures count: the keys never typed are the weakest.
    QTest::newRow("160 letters recorded")
        << "Karel" << poradi << "a:40:0:250 s:40:0:250 d:40:0:250 f:40:0:250" << 200 << Zacatecnik::Ne << "dfjkslaů"
        << "e"
        << "jkl";
    QTest::newRow("keystrokes of a shared key count once")
        << "Karel" << QStringLiteral("dfjkslaůtť") << "t:150:0:250" << 200 << Zacatecnik::MaloUhozu << "dfjkslaů"
        << "t"
        << "dfj";
    // ř (12.5 % errors, 141 a minute) below ů (10 %, 148); the rest at the target.
    QTest::newRow("ř and ů weak") << "Karel" << poradi << zkuseny << 200 << Zacatecnik::Ne << "dfjkslaůeirř"
                                  << ""
                                  << "řů";
    // At 300 a minute no key is at the target: the third weakest is trained too.
    QTest::newRow("a higher target") << "Karel" << poradi << zkuseny << 300 << Zacatecnik::Ne << "dfjkslaůeirř"
                                     << ""
                                     << "řůd";
    // r typed 20 times elsewhere is open; every open key is at the target,
    // so e opens and, never typed, is the one to train.
    QTest::newRow("every open key at the target")
        << "Karel" << poradi << zaznamyNaCili(QStringLiteral("dfjklaůs")) + QStringLiteral(" r:20:0:250") << 200
        << Zacatecnik::Ne << "dfjkslaůer"
        << "i"
        << "e";
}

void TstTrenink::plan()
{
    QFETCH(QString, identita);
    QFETCH(QString, poradi);
    QFETCH(QString, zaznam);
    QFETCH(int, cil);
    QFETCH(Zacatecnik, zacatecnik);
    QFETCH(QString, otevrene);
    QFETCH(QString, dalsi);
    QFETCH(QString, fokus);
    // zaznamy turns "-" into nullopt and any other text into figures.
    const TPlanTreninku p = naplanovatTrenink(identita, poradi, zaznamy(zaznam), cil);
    QCOMPARE(p.zacatecnik, zacatecnik);
    QCOMPARE(p.otevreni.otevrene, otevrene);
    QCOMPARE(p.otevreni.dalsi.isNull() ? QString() : QString(p.otevreni.dalsi), dalsi);
    QCOMPARE(p.fokus, fokus);
    QCOMPARE(p.cil, cil);
    // A beginner's plan goes by no figures at all.
    QCOMPARE(p.udaje.isEmpty(), zacatecnik != Zacatecnik::Ne);
    QCOMPARE(vetaZacatecnika(zacatecnik).isEmpty(), zacatecnik == Zacatecnik::Ne);
}

void TstTrenink::radkyOkna_data()
{
    QTest::addColumn<QString>("klavesa");
    QTest::addColumn<int>("pokusu");
    QTest::addColumn<double>("chybovost");
    QTest::addColumn<double>("rychlost");
    QTest::addColumn<int>("cil");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("stav");

    // The error share is printed with a decimal comma. 140 is under 200, so the state carries no
    // check mark.
    QTest::newRow("weak") << "ř" << 40 << 0.125 << 140.0 << 200 << "ř – 12,5 % chyb, 140 úhozů/min (cíl 200)"
                          << "ř 140/200";
    // 236.4 is shown as 236 and earns the check mark.
    QTest::newRow("at the target") << "a" << 40 << 0.0 << 236.4 << 200 << "a – 0 % chyb, 236 úhozů/min (cíl 200)"
                                   << "a 236/200 ✓";
    QTest::newRow("3 % errors is at the target")
        << "o" << 100 << 0.03 << 200.0 << 200 << "o – 3 % chyb, 200 úhozů/min (cíl 200)"
        << "o 200/200 ✓";
    QTest::newRow("fast with 5 % errors")
        << "e" << 40 << 0.05 << 250.0 << 200 << "e – 5 % chyb, 250 úhozů/min (cíl 200)"
        << "e 250/200";
    QTest::newRow("19 keystrokes are too few")
        << "k" << 19 << 0.0 << 300.0 << 200 << "k – 0 % chyb, 300 úhozů/min (cíl 200)"
        << "k 300/200";
    // With no attempts, the line says so and the state shows a dash for the speed.
    QTest::newRow("never typed") << "ů" << 0 << 0.0 << 0.0 << 200 << "ů – zatím nepsáno"
                                 << "ů –/200";
    // Whole keystrokes a minute, halves to even.
    QTest::newRow("140.5 a minute") << "s" << 40 << 0.025 << 140.5 << 200 << "s – 2,5 % chyb, 140 úhozů/min (cíl 200)"
                                    << "s 140/200";
    QTest::newRow("141.5 a minute") << "s" << 40 << 0.025 << 141.5 << 200 << "s – 2,5 % chyb, 142 úhozů/min (cíl 200)"
                                    << "s 142/200";
    // The target is printed from the argument, not a fixed 200.
    QTest::newRow("another target") << "a" << 40 << 0.0 << 250.0 << 300 << "a – 0 % chyb, 250 úhozů/min (cíl 300)"
                                    << "a 250/300";
}

void TstTrenink::radkyOkna()
{
    QFETCH(QString, klavesa);
    QFETCH(int, pokusu);
    QFETCH(double, chybovost);
    QFETCH(double, rychlost);
    QFETCH(int, cil);
    QFETCH(QString, fokus);
    QFETCH(QString, stav);
    // One set of figures feeds both the focus line and the key state.
    const TUdajeKlavesy u{pokusu, chybovost, rychlost};
    QCOMPARE(radekFokusu(klavesa.at(0), u, cil), fokus);
    QCOMPARE(stavKlavesy(klavesa.at(0), u, cil), stav);
}

void TstTrenink::vetyOkna()
{
    // The open keys in the lessons' order, each against the plan's target.
    TPlanTreninku p;
    p.cil = 250;
    p.otevreni.otevrene = QStringLiteral("fjř");
    p.udaje.insert(QChar(u'f'), {40, 0.0, 260.0});
    p.udaje.insert(QChar(u'ř'), {25, 0.2, 90.0});
    // The states follow the order of otevrene, not of the map. j has no figures, and ř with 25
    // attempts at 90 gets no mark.
    QCOMPARE(stavOtevrenych(p), QStringList({"f 260/250 ✓", "j –/250", "ř 90/250"}));

    // The next key named, or none left.
    QCOMPARE(vetaDalsiKlavesy({QStringLiteral("asdf"), QChar(u'ř')}),
             QStringLiteral("Další na řadě je ř: přibude, až budou všechny otevřené klávesy na cíli."));
    // A null next key gives the sentence for all letters being open.
    QCOMPARE(vetaDalsiKlavesy({QStringLiteral("asdf"), QChar()}), QStringLiteral("Otevřená jsou všechna písmena."));

    // Each reason for the home row has its own sentence.
    const QStringList vety{vetaZacatecnika(Zacatecnik::Hlavni), vetaZacatecnika(Zacatecnik::BezStatistiky),
                           vetaZacatecnika(Zacatecnik::MaloUhozu)};
    // Each beginner reason names the home row and is worded differently from the other two.
    for (const QString &v : vety) {
        QVERIFY2(v.contains(QStringLiteral("základní řady")), qPrintable(v));
        QCOMPARE(vety.count(v), 1);
    }
    QVERIFY(vetaZacatecnika(Zacatecnik::Ne).isEmpty());
}

void TstTrenink::znakuTreninku_data()
{
    QTest::addColumn<int>("minut");
    QTest::addColumn<int>("cil");
    QTest::addColumn<int>("znaku");

    // 3 minutes × 200 gives 600 characters, and 30 × 600 gives 18000.
    QTest::newRow("3 minutes at 200") << 3 << 200 << 600;
    QTest::newRow("the shortest, slowest") << 1 << 50 << 50;
    QTest::newRow("the longest, fastest") << 30 << 600 << 18000;
    // Zero or negative minutes give 0 characters, not a negative count.
    QTest::newRow("no minutes") << 0 << 200 << 0;
    QTest::newRow("below nothing") << -2 << 200 << 0;
}

void TstTrenink::znakuTreninku()
{
    QFETCH(int, minut);
    QFETCH(int, cil);
    QFETCH(int, znaku);
    // The :: prefix reaches the free function, because this slot has the same name.
    QCOMPARE(::znakuTreninku(minut, cil), znaku);
}

QTEST_GUILESS_MAIN(TstTrenink)
#include "tst_trenink.moc"
