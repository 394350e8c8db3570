// The identity store: entries in "Uzivatele", identity files in "uzivatele",
// password hashes, the current identity, and names that must never become a
// path outside the identity folder.

#include "identities/identity.h"
#include "settings/options.h"
#include "platform/store.h"
#include "platform/fso.h"
#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Qt Test fixture for the identity functions. Each private slot is one test, and every `_data`
// slot feeds rows to the test of the same name. Qt calls `init` before each test and `cleanup`
// after it, so every test and every data row starts from a new context holding only "Hlavni".
class TestIdentity : public QObject {
    Q_OBJECT
private slots:
    // Builds a fresh context, records every change of the current identity, then makes the main
    // identity the way a start-up does.
    void init();
    void cleanup();

    void cerstvaInstalace();
    void zalozeni();
    void existujeBezOhleduNaVelikost_data();
    void existujeBezOhleduNaVelikost();
    void overHeslo_data();
    void overHeslo();
    void hesloNeniUlozenoCitelne();
    void rucneZapsaneHesloSeZahashuje();
    void odebraniAktualni();
    void odebraniJine();
    void procisteni();
    void odhlaseni_data();
    void odhlaseni();
    void jmena_data();
    void jmena();
    void neplatnaJmenaNicNevytvori_data();
    void neplatnaJmenaNicNevytvori();
    void rucneUpravenyStoreNesmazeCiziSoubor();
    void bezSlozkyUzivatele();
    void jinaVelikostPismenNeprepiseHistorii();
    void neprazdnaHistorieSeNeprepise();
    void odkazVSlozceSeNenasleduje_data();
    void odkazVSlozceSeNenasleduje();
    void procisteniBezSlozky_data();
    void procisteniBezSlozky();
    void nastaveniNelzeUlozit_data();
    void nastaveniNelzeUlozit();

private:
    // Lists every file under the program folder, hidden ones included, so a test can show that a
    // failed call left the disk as it was.
    QStringList souboryProgramu() const;
    // Reads the stored value (the password hash) for an identity from the "Uzivatele" section of
    // the program's store.
    QString ulozene(const QString &jmeno) const;

    // Owns the whole test environment; resetting it in `cleanup` ends one test's folders and store
    // before the next test begins.
    std::unique_ptr<TestContext> m_tc;
    QStringList m_zmeny; // what the main window was told
};

void TestIdentity::init()
{
    m_tc = std::make_unique<TestContext>();
    m_zmeny.clear();
    QObject::connect(&aktualniIdentita(), &AktualniIdentita::zmenena,
                     [this](const QString &jmeno) { m_zmeny << jmeno; });
    ZalozHlavniIdentitu();
    // Clears the list after start-up, so each test sees only the changes its own calls cause.
    m_zmeny.clear();
}

void TestIdentity::cleanup()
{
    // Destroys the context after each test, so no files, store or queued answers carry over to the
    // next test.
    m_tc.reset();
}

QStringList TestIdentity::souboryProgramu() const
{
    QStringList out;
    // Walks subfolders too, so a stray file anywhere under the program folder makes the
    // before/after lists differ.
    QDirIterator it(m_tc->programFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // Sorting makes the comparison independent of the order the directory iterator returns.
    out.sort();
    return out;
}

QString TestIdentity::ulozene(const QString &jmeno) const
{
    // The "<chybí>" default tells a missing key apart from a key whose value is empty. For
    // example, "Hlavni" must read back as an empty string, not "<chybí>".
    return app().store->GetSetting(kAppName, kSectionUzivatele, jmeno, QStringLiteral("<chybí>"));
}

void TestIdentity::cerstvaInstalace()
{
    QCOMPARE(SeznamIdentit(), QStringList{"Hlavni"});
    // The main identity has a key with an empty value, which `overHeslo` shows is its empty
    // password.
    QCOMPARE(ulozene("Hlavni"), QString());
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    // A second start keeps one key.
    ZalozHlavniIdentitu();
    // Running the main-identity set-up again must not add a duplicate entry.
    QCOMPARE(SeznamIdentit(), QStringList{"Hlavni"});
}

void TestIdentity::zalozeni()
{
    // Switching here and clearing after it leaves only what `ZalozIdentitu` itself emits, which
    // must be nothing.
    PrepniIdentitu("Hlavni");
    m_zmeny.clear();
    QVERIFY(ZalozIdentitu("Karel", "heslo"));
    QCOMPARE(SeznamIdentit(), (QStringList{"Hlavni", "Karel"}));
    const QString soubor = m_tc->programFolder() + "/uzivatele/Karel.ide";
    QVERIFY(QFileInfo(soubor).isFile());
    // A new identity's history file is created empty.
    QCOMPARE(QFileInfo(soubor).size(), 0);
    // The lookup ignores letter case and returns the file with the case it was created with.
    QCOMPARE(SouborIdentity("karel"), soubor);
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    QVERIFY(m_zmeny.isEmpty());

    // An empty file of that name is taken over as it is.
    writeBytes(m_tc->programFolder() + "/uzivatele/eva.IDE", QByteArray());
    // An existing empty file whose name differs only in case is reused rather than a second file
    // being made.
    QVERIFY(ZalozIdentitu("Eva", "x"));
    QCOMPARE(SouborIdentity("Eva"), m_tc->programFolder() + "/uzivatele/eva.IDE");
    // Exactly two files remain, so no "Eva.ide" was created next to "eva.IDE".
    QCOMPARE(QDir(m_tc->programFolder() + "/uzivatele").entryList(QDir::Files), (QStringList{"eva.IDE", "Karel.ide"}));
}

void TestIdentity::existujeBezOhleduNaVelikost_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<bool>("existuje");
    QTest::newRow("as created") << "Karel" << true;
    QTest::newRow("lower case") << "karel" << true;
    QTest::newRow("upper case") << "KAREL" << true;
    QTest::newRow("hlavni") << "hlavni" << true;
    // Matching ignores case but is exact: a different name or a prefix is not found.
    QTest::newRow("other name") << "Karl" << false;
    QTest::newRow("prefix") << "Kar" << false;
    QTest::newRow("empty") << "" << false;
}

void TestIdentity::existujeBezOhleduNaVelikost()
{
    QFETCH(QString, jmeno);
    QFETCH(bool, existuje);
    // Every row starts from a new context, so Karel is created afresh for each row.
    QVERIFY(ZalozIdentitu("Karel", "k"));
    QCOMPARE(ExistujeIdentita(jmeno), existuje);
}

void TestIdentity::overHeslo_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<QString>("zadane");
    // Names match regardless of case, while passwords must match exactly in case, spaces and
    // diacritics.
    QTest::addColumn<bool>("plati");
    QTest::newRow("right") << "Karel"
                           << "a" << true;
    QTest::newRow("name in other case") << "KAREL"
                                        << "a" << true;
    QTest::newRow("capital letter") << "Karel"
                                    << "A" << false;
    QTest::newRow("empty") << "Karel"
                           << "" << false;
    QTest::newRow("trailing space") << "Karel"
                                    << "a " << false;
    QTest::newRow("long right") << "Jana"
                                << "Žluťoučký1" << true;
    QTest::newRow("long other case") << "Jana"
                                     << "žluťoučký1" << false;
    // The main identity's empty password accepts only the empty string.
    QTest::newRow("Hlavni, empty") << "Hlavni"
                                   << "" << true;
    QTest::newRow("Hlavni, text") << "Hlavni"
                                  << "x" << false;
    // A name that is not stored fails for any password, the empty one included.
    QTest::newRow("missing, ~~~") << "Nikdo"
                                  << "~~~" << false;
    QTest::newRow("missing, empty") << "Nikdo"
                                    << "" << false;
}

void TestIdentity::overHeslo()
{
    QFETCH(QString, jmeno);
    QFETCH(QString, zadane);
    QFETCH(bool, plati);
    QVERIFY(ZalozIdentitu("Karel", "a"));
    QVERIFY(ZalozIdentitu("Jana", "Žluťoučký1"));
    QCOMPARE(OverHeslo(jmeno, zadane), plati);
}

void TestIdentity::hesloNeniUlozenoCitelne()
{
    QVERIFY(ZalozIdentitu("Karel", "tajneHeslo"));
    const QString hash = ulozene("Karel");
    // The stored value must be an Argon2id hash string. The failure message prints what was stored
    // instead.
    QVERIFY2(hash.startsWith("$argon2id$"), qPrintable(hash));
    // Scans the raw store file: the name appears as a key but the password text appears nowhere.
    const QByteArray soubor = readBytes(app().store->fileFor(kAppName));
    QVERIFY(soubor.contains("Karel"));
    QVERIFY(!soubor.contains("tajneHeslo"));
    // The same password twice gives two different hashes (salted).
    QVERIFY(ZalozIdentitu("Eva", "tajneHeslo"));
    QVERIFY(ulozene("Eva") != hash);
}

// A plaintext value written straight into the store is still accepted, and it is replaced by a
// hash after the first successful check.
void TestIdentity::rucneZapsaneHesloSeZahashuje()
{
    writeBytes(m_tc->programFolder() + "/uzivatele/Eva.ide", QByteArray());
    app().store->SaveSetting(kAppName, kSectionUzivatele, "Eva", "abc");
    QVERIFY(!OverHeslo("Eva", "ABC"));
    QCOMPARE(ulozene("Eva"), QString("abc"));
    QVERIFY(OverHeslo("Eva", "abc"));
    QVERIFY(jeHashHesla(ulozene("Eva")));
    QVERIFY(OverHeslo("Eva", "abc"));
    QVERIFY(!OverHeslo("Eva", "abd"));
}

void TestIdentity::odebraniAktualni()
{
    QVERIFY(ZalozIdentitu("Karel", "k"));
    PrepniIdentitu("Karel");
    QCOMPARE(aktualniIdentita().jmeno(), QString("Karel"));
    // Removal matches the name regardless of case, and it deletes the identity's file as well as
    // its key.
    QVERIFY(OdeberIdentitu("karel"));
    QCOMPARE(SeznamIdentit(), QStringList{"Hlavni"});
    QVERIFY(!QFile::exists(m_tc->programFolder() + "/uzivatele/Karel.ide"));
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    // Two changes are expected: the switch to Karel, then the fall-back to Hlavni when the current
    // identity is removed.
    QCOMPARE(m_zmeny, (QStringList{"Karel", "Hlavni"}));
}

void TestIdentity::odebraniJine()
{
    QVERIFY(ZalozIdentitu("Karel", "k"));
    QVERIFY(ZalozIdentitu("Eva", "e"));
    PrepniIdentitu("Eva");
    m_zmeny.clear();
    QVERIFY(OdeberIdentitu("Karel"));
    QCOMPARE(aktualniIdentita().jmeno(), QString("Eva"));
    // Removing an identity that is not current leaves the current one and emits no change.
    QVERIFY(m_zmeny.isEmpty());
    QVERIFY(QFile::exists(m_tc->programFolder() + "/uzivatele/Eva.ide"));
    // The main identity is never removed.
    QVERIFY(!OdeberIdentitu("hlavni"));
    QVERIFY(ExistujeIdentita("Hlavni"));
}

void TestIdentity::procisteni()
{
    for (const char *jmeno : {"A", "B", "C"})
        QVERIFY(ZalozIdentitu(jmeno, "x"));
    // Deletes the files behind the keys, so A and B stay listed only in the store.
    QVERIFY(QFile::remove(m_tc->programFolder() + "/uzivatele/A.ide"));
    QVERIFY(QFile::remove(m_tc->programFolder() + "/uzivatele/B.ide"));
    QStringList seznam = SeznamIdentit();
    QCOMPARE(seznam, (QStringList{"Hlavni", "A", "B", "C"}));
    // Pruning edits the passed list in place and the store too, keeps the order, and drops only
    // entries whose file is gone.
    ProcistiIdentity(seznam);
    QCOMPARE(seznam, (QStringList{"Hlavni", "C"}));
    QCOMPARE(SeznamIdentit(), (QStringList{"Hlavni", "C"}));
}

void TestIdentity::odhlaseni_data()
{
    QTest::addColumn<QString>("aktualni");
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<bool>("pta");
    QTest::addColumn<QString>("potom");
    // Logging out as Hlavni shows no question; the queued answer is simply never used.
    QTest::newRow("Hlavni asks nothing") << "Hlavni" << int(MsgAnswer::Yes) << false << "Hlavni";
    QTest::newRow("Yes") << "Karel" << int(MsgAnswer::Yes) << true << "Hlavni";
    QTest::newRow("No") << "Karel" << int(MsgAnswer::No) << true << "Karel";
}

void TestIdentity::odhlaseni()
{
    QFETCH(QString, aktualni);
    QFETCH(int, odpoved);
    QFETCH(bool, pta);
    QFETCH(QString, potom);
    QVERIFY(ZalozIdentitu("Karel", "k"));
    PrepniIdentitu(aktualni);
    m_zmeny.clear();
    // Queues the scripted reply for the Yes/No box that `Odhlaseni` may show.
    m_tc->platform().answers.enqueue(MsgAnswer(odpoved));
    Odhlaseni();
    const auto &zpravy = m_tc->platform().messages;
    QCOMPARE(zpravy.size(), pta ? 1 : 0);
    if (pta) {
        QCOMPARE(zpravy[0].text, QString("Chcete odhlásit aktuálního uživatele? "));
        QCOMPARE(zpravy[0].icon, MsgIcon::None);
        QCOMPARE(zpravy[0].title, QString("Odhlášení"));
        QCOMPARE(zpravy[0].buttons, MsgButtons::YesNo);
    }
    QCOMPARE(aktualniIdentita().jmeno(), potom);
    // One change is emitted only when the identity actually changed; answering No emits nothing.
    QCOMPARE(m_zmeny, potom != aktualni ? QStringList{potom} : QStringList());
}

void TestIdentity::jmena_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::addColumn<bool>("platne");
    QTest::newRow("plain") << "Karel" << true;
    QTest::newRow("space inside") << "Jan Novák" << true;
    QTest::newRow("Czech letters") << "Žluťoučký kůň" << true;
    QTest::newRow("dot inside") << "a.b" << true;
    QTest::newRow("apostrophe, digits") << "O'Brien 2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent folder") << "../x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("backslash up") << "..\\x" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("leading space") << " a" << false;
    QTest::newRow("trailing space") << "a " << false;
    QTest::newRow("leading dot") << ".a" << false;
    QTest::newRow("trailing dot") << "a." << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("star") << "a*" << false;
    QTest::newRow("question mark") << "a?" << false;
    QTest::newRow("quote") << "a\"b" << false;
    QTest::newRow("angle brackets") << "<a>" << false;
    QTest::newRow("bar") << "a|b" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("line break") << "a\nb" << false;
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false;
    // The file name, with ".ide" and room for ".poskozeny.NNNN", fits 255 bytes.
    QTest::newRow("236 bytes") << QString(236, 'a') << true;
    QTest::newRow("237 bytes") << QString(237, 'a') << false;
    // U+010D takes two bytes in UTF-8, so 118 letters are 236 bytes and pass, while 119 letters
    // are 238 bytes and fail.
    QTest::newRow("118 two-byte letters") << QString(118, QChar(0x10D)) << true;
    QTest::newRow("119 two-byte letters") << QString(119, QChar(0x10D)) << false;
    QTest::newRow("DEL") << QString("a") + QChar(0x7F) << false;
}

void TestIdentity::jmena()
{
    QFETCH(QString, jmeno);
    QFETCH(bool, platne);
    // Both checks must agree. Together they show exactly one warning for an invalid name and none
    // for a valid one, so only `overJmenoIdentity` reports to the user.
    QCOMPARE(platneJmenoIdentity(jmeno), platne);
    QCOMPARE(overJmenoIdentity(jmeno), platne);
    const auto &zpravy = m_tc->platform().messages;
    QCOMPARE(zpravy.size(), platne ? 0 : 1);
    if (!platne) {
        QCOMPARE(zpravy[0].text, zpravaNeplatneJmeno());
        QCOMPARE(zpravy[0].icon, MsgIcon::Warning);
        QCOMPARE(zpravy[0].title, QString("Přerušení"));
    }
}

void TestIdentity::neplatnaJmenaNicNevytvori_data()
{
    QTest::addColumn<QString>("jmeno");
    QTest::newRow("../x") << "../x";
    QTest::newRow("../../x") << "../../x";
    QTest::newRow("a/b") << "a/b";
    QTest::newRow("..") << "..";
    QTest::newRow("..\\x") << "..\\x";
    QTest::newRow("/tmp/x") << "/tmp/x";
    // Too long for a file name: refused before the disk is touched.
    QTest::newRow("250 bytes") << QString(250, 'a');
    QTest::newRow("251 bytes") << QString(251, 'b');
    QTest::newRow("255 bytes") << QString(255, 'c');
    QTest::newRow("127 two-byte letters") << QString(127, QChar(0x17E));
}

void TestIdentity::neplatnaJmenaNicNevytvori()
{
    QFETCH(QString, jmeno);
    const QStringList pred = souboryProgramu();
    QVERIFY(!ZalozIdentitu(jmeno, "heslo"));
    QCOMPARE(SeznamIdentit(), QStringList{"Hlavni"});
    QCOMPARE(souboryProgramu(), pred);
    // The users' folder must stay completely empty, with not even a subfolder made from a slash in
    // the name.
    QCOMPARE(QDir(m_tc->programFolder() + "/uzivatele").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    // Nor beside the program folder, where "../../x" would lead.
    QVERIFY(!QFile::exists(m_tc->programFolder() + "/../x.ide"));
    QVERIFY(!QFile::exists("/tmp/x.ide"));
    // An invalid name maps to no file path at all.
    QCOMPARE(SouborIdentity(jmeno), QString());
    // Switching to an invalid name is ignored and the current identity stays Hlavni.
    PrepniIdentitu(jmeno);
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
}

void TestIdentity::rucneUpravenyStoreNesmazeCiziSoubor()
{
    // A store edited by hand names a file beside the program folder's data.
    const QString obet = m_tc->programFolder() + "/obet.ide";
    writeBytes(obet, "cizi data");
    // A key named "../obet" with an empty value, as a hand-edited store could contain.
    app().store->SaveSetting(kAppName, kSectionUzivatele, "../obet", "");
    QVERIFY(OverHeslo("../obet", "")); // the store alone may say so
    // Removal refuses the invalid name and leaves the outside file in place.
    QVERIFY(!OdeberIdentitu("../obet"));
    QVERIFY(QFile::exists(obet));
    PrepniIdentitu("../obet");
    QCOMPARE(aktualniIdentita().jmeno(), QString("Hlavni"));
    // Pruning drops the entry (it can have no file) and leaves the file alone.
    QStringList seznam = SeznamIdentit();
    ProcistiIdentity(seznam);
    QCOMPARE(seznam, QStringList{"Hlavni"});
    QCOMPARE(SeznamIdentit(), QStringList{"Hlavni"});
    QCOMPARE(readBytes(obet), QByteArray("cizi data"));
}

void TestIdentity::bezSlozkyUzivatele()
{
    QVERIFY(QDir(m_tc->programFolder() + "/uzivatele").removeRecursively());
    // When the users' folder is missing, creation fails instead of recreating the folder.
    QVERIFY(!ZalozIdentitu("Karel", "k"));
    QVERIFY(!ExistujeIdentita("Karel"));
    QVERIFY(!QDir(m_tc->programFolder() + "/uzivatele").exists()); // never created by the program
}

void TestIdentity::jinaVelikostPismenNeprepiseHistorii()
{
    QVERIFY(ZalozIdentitu("Karel", "heslo"));
    const QString soubor = m_tc->programFolder() + "/uzivatele/Karel.ide";
    QVERIFY(writeBytes(soubor, "Karlovy testy"));
    const QString hash = ulozene("Karel");
    for (const char *jmeno : {"KAREL", "karel", "Karel"}) {
        ChybaIdentity chyba = ChybaIdentity::Zadna;
        // Checked both without and with the error pointer; in every case the existing history and
        // hash stay untouched.
        QVERIFY(!ZalozIdentitu(jmeno, "jine"));
        QVERIFY(!ZalozIdentitu(jmeno, "jine", &chyba));
        QCOMPARE(chyba, ChybaIdentity::JizExistuje);
    }
    QCOMPARE(readBytes(soubor), QByteArray("Karlovy testy"));
    QCOMPARE(ulozene("Karel"), hash);
    QCOMPARE(SeznamIdentit(), (QStringList{"Hlavni", "Karel"}));
    ChybaIdentity chyba = ChybaIdentity::Zadna;
    // The main identity counts as existing in any letter case, too.
    QVERIFY(!ZalozIdentitu("hlavni", "x", &chyba));
    QCOMPARE(chyba, ChybaIdentity::JizExistuje);
}

void TestIdentity::neprazdnaHistorieSeNeprepise()
{
    // The store lost the key (reset by hand), the file kept the tests.
    const QString soubor = m_tc->programFolder() + "/uzivatele/jana.ide";
    QVERIFY(writeBytes(soubor, "Janiny testy"));
    ChybaIdentity chyba = ChybaIdentity::Zadna;
    // A file that already holds a history is not taken over, unlike the empty file in `zalozeni`;
    // the call reports `HistorieNeniPrazdna`.
    QVERIFY(!ZalozIdentitu("Jana", "heslo", &chyba));
    QCOMPARE(chyba, ChybaIdentity::HistorieNeniPrazdna);
    QCOMPARE(readBytes(soubor), QByteArray("Janiny testy"));
    QVERIFY(!ExistujeIdentita("Jana"));
}

void TestIdentity::odkazVSlozceSeNenasleduje_data()
{
    QTest::addColumn<QString>("cil"); // relative to the program folder
    QTest::newRow("to a file with data") << "../jinde/t.txt";
    QTest::newRow("to an empty file") << "../jinde/prazdny.txt";
    QTest::newRow("to nothing") << "../jinde/novy.txt";
}

void TestIdentity::odkazVSlozceSeNenasleduje()
{
    QFETCH(QString, cil);
    QTemporaryDir jinde;
    const QString skutecny = jinde.path() + "/" + QFileInfo(cil).fileName();
    // Three link targets: a file with data, an empty file, and no file at all, which leaves the
    // link dangling.
    if (cil.endsWith("t.txt"))
        QVERIFY(writeBytes(skutecny, "cizí data"));
    else if (cil.endsWith("prazdny.txt"))
        QVERIFY(writeBytes(skutecny, QByteArray()));
    const QString odkaz = m_tc->programFolder() + "/uzivatele/Bob.ide";
    QVERIFY(QFile::link(skutecny, odkaz));
    const QByteArray pred = readBytes(skutecny);
    // Recorded so the dangling-link row can show that creation did not make the target file.
    const bool existoval = QFile::exists(skutecny);

    ChybaIdentity chyba = ChybaIdentity::Zadna;
    QVERIFY(!ZalozIdentitu("Bob", "heslo", &chyba));
    // A symbolic link in the identity's place is refused with `SouborNelzeVytvorit`, whatever it
    // points to, and the link itself stays.
    QCOMPARE(chyba, ChybaIdentity::SouborNelzeVytvorit);
    QVERIFY(!ExistujeIdentita("Bob"));
    QCOMPARE(QFile::exists(skutecny), existoval);
    QCOMPARE(readBytes(skutecny), pred);
    QVERIFY(QFileInfo(odkaz).isSymLink());
}

void TestIdentity::procisteniBezSlozky_data()
{
    QTest::addColumn<QString>("co"); // what happens to the users' folder
    QTest::newRow("folder missing") << "missing";
    QTest::newRow("a file in its place") << "file";
    QTest::newRow("no permission to list") << "mode 0300";
}

void TestIdentity::procisteniBezSlozky()
{
    QFETCH(QString, co);
    for (const char *jmeno : {"A", "B"})
        QVERIFY(ZalozIdentitu(jmeno, "x"));
    const QString slozka = m_tc->programFolder() + "/uzivatele";
    if (co == "mode 0300") {
        // Root can list the folder whatever its mode bits say, so this row cannot fail as intended
        // when run as root.
        if (::geteuid() == 0)
            QSKIP("root lists any folder");
        // Owner write and execute but no read, so the folder's contents cannot be listed.
        QVERIFY(QFile::setPermissions(slozka, QFile::WriteOwner | QFile::ExeOwner));
    } else {
        QVERIFY(QDir(slozka).removeRecursively());
        if (co == "file")
            QVERIFY(writeBytes(slozka, "not a folder"));
    }
    QVERIFY(!slozkaUzivateluExistuje());
    QStringList seznam = SeznamIdentit();
    // When the folder cannot be read, pruning keeps every entry instead of treating each file as
    // missing.
    ProcistiIdentity(seznam);
    QCOMPARE(seznam, (QStringList{"Hlavni", "A", "B"}));
    QCOMPARE(SeznamIdentit(), (QStringList{"Hlavni", "A", "B"}));
    QVERIFY(jeHashHesla(ulozene("A")));
    // Gives back read permission so the folder can be listed again afterwards.
    if (co == "mode 0300")
        QVERIFY(QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestIdentity::nastaveniNelzeUlozit_data()
{
    QTest::addColumn<bool>("necitelne");
    QTest::newRow("store cannot be read") << true;
    QTest::newRow("store write fails") << false;
}

void TestIdentity::nastaveniNelzeUlozit()
{
    // No key, and no file left behind for an identity that does not exist.
    QFETCH(bool, necitelne);
    ChybaIdentity chyba = ChybaIdentity::Zadna;
    bool zalozeno = true;
    if (necitelne) {
        const QString nastaveni = app().store->fileFor(kAppName);
        QVERIFY(QFile::remove(nastaveni));
        // A folder now sits where the store file was, so the store can be neither read nor
        // written.
        QVERIFY(QDir().mkpath(nastaveni + "/zabrano"));
        // A new store is built over the config folder, so it meets the folder in place of its
        // file.
        m_tc->ctx().store = std::make_unique<SettingsStore>(m_tc->configFolder());
        zalozeno = ZalozIdentitu("Karel", "k", &chyba);
    } else {
        // The process may not write more than a few bytes: the empty identity
        // file can be made, the store cannot be written.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit puvodni{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &puvodni) == 0);
        rlimit male = puvodni;
        // 16 bytes is enough for the empty identity file but too small for the store to be
        // written.
        male.rlim_cur = 16;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &male) == 0);
        zalozeno = ZalozIdentitu("Karel", "k", &chyba);
        // The original limit is restored before the checks below write anything.
        setrlimit(RLIMIT_FSIZE, &puvodni);
    }
    QVERIFY(!zalozeno);
    QCOMPARE(chyba, ChybaIdentity::NastaveniNelzeUlozit);
    // After a failed store write, no identity file is left behind.
    QVERIFY(!QFile::exists(m_tc->programFolder() + "/uzivatele/Karel.ide"));
    QVERIFY(!ExistujeIdentita("Karel"));
}

// Generates `main`, which runs every slot of `TestIdentity` inside a Qt application.
QTEST_MAIN(TestIdentity)
#include "tst_identities.moc"
