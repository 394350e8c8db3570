// Where the program's files live: the program folder with the shipped data,
// the user data folder the program writes in, and the folder "uzivatele" made
// in the user's home for an installed copy.

#include "testsupport.h"

#include "evaluation/ulozeni.h"
#include "identities/identity.h"
#include "platform/fso.h"
#include "platform/umisteni.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtTest>

namespace {

// A tree of empty folders under `koren`.
void slozky(const QString &koren, const QStringList &cesty)
{
    // Each entry is relative to koren, and mkpath also makes any missing parents, so
    // "usr/share/tastro/cviceni" brings "usr", "usr/share" and "usr/share/tastro" with it.
    for (const QString &c : cesty)
        QVERIFY(QDir(koren).mkpath(c));
}

} // namespace

// Each pair of slots named x_data and x is a QtTest data-driven test: the _data slot adds named
// rows, and the other slot runs once per row, reading that row's columns with QFETCH.
class TstUmisteni : public QObject {
    Q_OBJECT

private slots:
    void rozhodnuti_data();
    void rozhodnuti();
    void xdg_data();
    void xdg();
    void zapisovatelnostSlozky();
    void slozkaUzivatelu_data();
    void slozkaUzivatelu();
    void nastaveniFso();
    void souboryIdentitVeSlozceUzivatele();
    void ulozeniZacinaVeSlozceUzivatele();
};

// Every row builds a folder tree, names the folder the executable runs from and the folders that
// count as writable, and then states which program folder urcitUmisteni must choose and whether
// the user data must move to the home folder.
void TstUmisteni::rozhodnuti_data()
{
    QTest::addColumn<QStringList>("strom");         // folders under the temporary root
    QTest::addColumn<QString>("spustitelny");       // the executable's folder
    QTest::addColumn<QStringList>("zapisovatelne"); // folders the program may write in
    QTest::addColumn<QString>("program");           // expected program folder
    QTest::addColumn<bool>("oddeleno");             // expected: user data apart, in the home

    // The first three rows share this tree, with cviceni, Zvuk and uzivatele beside the
    // executable, and differ only in what may be written. Only when both the folder and its
    // uzivatele are writable do the user data stay beside the program.
    const QStringList build = {"build/cviceni", "build/Zvuk", "build/uzivatele"};
    QTest::newRow("build folder, writable")
        << build << "build" << QStringList{"build", "build/uzivatele"} << "build" << false;
    QTest::newRow("portable copy on a read-only medium") << build << "build" << QStringList{} << "build" << true;
    QTest::newRow("portable copy, folder writable but not its uzivatele")
        << build << "build" << QStringList{"build"} << "build" << true;
    // With no uzivatele folder at all, a writable program folder is enough to keep the user data
    // beside it.
    QTest::newRow("portable copy without uzivatele, folder writable")
        << QStringList{"kopie/cviceni"} << "kopie" << QStringList{"kopie"} << "kopie" << false;
    // The data folders are still recognised when their names differ only in case.
    QTest::newRow("data folders in another case") << QStringList{"kopie/ZVUK", "kopie/Uzivatele"} << "kopie"
                                                  << QStringList{"kopie", "kopie/Uzivatele"} << "kopie" << false;
    // Nothing that counts as data lies beside the executable, so the program folder comes from the
    // relative path passed to urcitUmisteni: "usr/bin" joined with "../share/tastro" gives
    // "usr/share/tastro".
    QTest::newRow("installed copy") << QStringList{"usr/bin", "usr/share/tastro/cviceni"} << "usr/bin" << QStringList{}
                                    << "usr/share/tastro" << true;
    // Root may write anywhere; an installed copy still keeps its files apart.
    QTest::newRow("installed copy run by root")
        << QStringList{"usr/bin", "usr/share/tastro/cviceni"} << "usr/bin"
        << QStringList{"usr/bin", "usr/share/tastro", "usr/share/tastro/cviceni"} << "usr/share/tastro" << true;
    // The relative path is still used when that folder does not exist.
    QTest::newRow("installed copy without its data")
        << QStringList{"usr/bin"} << "usr/bin" << QStringList{} << "usr/share/tastro" << true;
    // Folders beside the executable whose names only resemble the data folders do not make it the
    // program folder.
    QTest::newRow("other folders beside the executable are not data")
        << QStringList{"usr/bin/cvic", "usr/bin/zvuky"} << "usr/bin" << QStringList{"usr/bin"} << "usr/share/tastro"
        << true;
}

// The check for writable folders is replaced by a lambda over a fixed set, so the result depends
// only on the row and not on the real permissions of the temporary folder.
void TstUmisteni::rozhodnuti()
{
    QFETCH(QStringList, strom);
    QFETCH(QString, spustitelny);
    QFETCH(QStringList, zapisovatelne);
    QFETCH(QString, program);
    QFETCH(bool, oddeleno);

    QTemporaryDir koren;
    slozky(koren.path(), strom);
    // Entries are absolute paths built as koren + '/' + the relative name, and any folder not in
    // the set counts as not writable.
    QSet<QString> smi;
    for (const QString &z : zapisovatelne)
        smi.insert(koren.path() + QLatin1Char('/') + z);
    ProstrediUmisteni p;
    // The home folder lies under the temporary root, so the expected user data folder is checked
    // there.
    p.domov = koren.path() + QStringLiteral("/domov");
    p.zapisovatelna = [&smi](const QString &slozka) { return smi.contains(slozka); };

    const Umisteni u
        = urcitUmisteni(koren.path() + QLatin1Char('/') + spustitelny, QStringLiteral("../share/tastro"), p);
    QCOMPARE(u.slozkaProgramu, koren.path() + QLatin1Char('/') + program);
    QCOMPARE(u.oddeleno, oddeleno);
    // When the user data are kept apart, they go to the XDG default under the home folder, because
    // xdgDataHome is left empty. Otherwise they share the program folder.
    QCOMPARE(u.slozkaDatUzivatele,
             oddeleno ? koren.path() + QStringLiteral("/domov/.local/share/Tastro") : u.slozkaProgramu);
}

// Rows give XDG_DATA_HOME, the home folder and the expected user data folder. An absolute value
// gets "/Tastro" appended with any trailing slash dropped, while an empty or relative one falls
// back to home + "/.local/share/Tastro".
void TstUmisteni::xdg_data()
{
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("domov");
    QTest::addColumn<QString>("slozka");
    QTest::newRow("unset") << ""
                           << "/home/eva"
                           << "/home/eva/.local/share/Tastro";
    QTest::newRow("set") << "/data/eva"
                         << "/home/eva"
                         << "/data/eva/Tastro";
    QTest::newRow("set with a trailing slash") << "/data/eva/"
                                               << "/home/eva"
                                               << "/data/eva/Tastro";
    QTest::newRow("relative, which the standard says to ignore") << "data"
                                                                 << "/home/eva"
                                                                 << "/home/eva/.local/share/Tastro";
}

void TstUmisteni::xdg()
{
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, domov);
    QFETCH(QString, slozka);
    ProstrediUmisteni p;
    p.xdgDataHome = xdgDataHome;
    p.domov = domov;
    QCOMPARE(slozkaXdgDat(p), slozka);
}

// Uses the writability check of the real environment. A folder that does not exist counts as not
// writable.
void TstUmisteni::zapisovatelnostSlozky()
{
    QTemporaryDir d;
    const auto zapisovatelna = skutecneProstredi().zapisovatelna;
    QVERIFY(zapisovatelna(d.path()));
    QVERIFY(!zapisovatelna(d.path() + QStringLiteral("/neni")));
    // Root passes permission checks, so a read-only folder cannot be shown here.
    if (::geteuid() == 0)
        QSKIP("root may write in a folder without write permission");
    // The folder keeps read and enter rights but loses write. The result is stored and the write
    // right is restored before it is checked, so a failing QVERIFY cannot leave a folder that
    // QTemporaryDir cannot delete.
    QVERIFY(QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool smi = zapisovatelna(d.path());
    QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!smi);
}

// Each row may put a plain file at prekazka, and vytvorena says whether the folder uzivatele under
// the user data folder must exist afterwards.
void TstUmisteni::slozkaUzivatelu_data()
{
    QTest::addColumn<QString>("prekazka"); // a file standing in the way, under the root
    QTest::addColumn<QString>("uzivatel"); // the user data folder, under the root
    QTest::addColumn<bool>("vytvorena");
    // Nothing stands in the way, so the whole chain down to uzivatele is made.
    QTest::newRow("first start: made with its parents") << ""
                                                        << "domov/.local/share/Tastro" << true;
    // A file where the folder .local should be stops every folder below it from being made.
    QTest::newRow("a file where a parent folder should be") << "domov/.local"
                                                            << "domov/.local/share/Tastro" << false;
    // Here only the last step is blocked: a file already holds the name uzivatele.
    QTest::newRow("a file named uzivatele") << "domov/Tastro/uzivatele"
                                            << "domov/Tastro" << false;
}

// pripravitSlozkuUzivatelu returns no value on success and an error message otherwise. The test
// checks both the folder on disk and the shape of the message.
void TstUmisteni::slozkaUzivatelu()
{
    QFETCH(QString, prekazka);
    QFETCH(QString, uzivatel);
    QFETCH(bool, vytvorena);
    QTemporaryDir koren;
    if (!prekazka.isEmpty())
        QVERIFY(writeBytes(koren.path() + QLatin1Char('/') + prekazka, "x"));
    Fso fso(koren.path() + QStringLiteral("/program"));
    fso.setUserPath(koren.path() + QLatin1Char('/') + uzivatel);
    const QString slozka = koren.path() + QLatin1Char('/') + uzivatel + QStringLiteral("/uzivatele");

    const auto zprava = pripravitSlozkuUzivatelu(fso);
    QCOMPARE(QFileInfo(slozka).isDir(), vytvorena);
    QCOMPARE(zprava.has_value(), !vytvorena);
    // The message names the folder in Czech quotes, gives the cause in parentheses, and ends by
    // saying the program goes on but tests are not stored in the users' history.
    if (zprava) {
        QVERIFY2(zprava->startsWith(QStringLiteral("Složku pro soubory uživatelů „%1“ nelze vytvořit (").arg(slozka)),
                 qPrintable(*zprava));
        QVERIFY(zprava->endsWith(
            QStringLiteral("Program poběží dál, ale testy se nebudou ukládat do historie uživatelů.")));
    } else {
        // A later start finds it made.
        QVERIFY(!pripravitSlozkuUzivatelu(fso));
    }
}

// Until a user path is set, UserPath follows AppPath, even after the program folder changes.
void TstUmisteni::nastaveniFso()
{
    Fso fso(QStringLiteral("/a/program"));
    QCOMPARE(fso.UserPath(), QStringLiteral("/a/program")); // follows the program folder
    fso.setAppPath(QStringLiteral("/b/program"));
    QCOMPARE(fso.UserPath(), QStringLiteral("/b/program"));

    // nastavitUmisteni copies both folders into the Fso and drops the trailing slash of the user
    // folder. userPath then maps a backslash-separated relative path onto it with forward slashes.
    nastavitUmisteni(
        fso, Umisteni{QStringLiteral("/usr/share/tastro"), QStringLiteral("/home/eva/.local/share/Tastro/"), true});
    QCOMPARE(fso.AppPath(), QStringLiteral("/usr/share/tastro"));
    QCOMPARE(fso.UserPath(), QStringLiteral("/home/eva/.local/share/Tastro"));
    QCOMPARE(fso.userPath(QStringLiteral("\\uzivatele\\Eva.ide")),
             QStringLiteral("/home/eva/.local/share/Tastro/uzivatele/Eva.ide"));

    // With both folders the same and oddeleno false, the user data live beside the program.
    nastavitUmisteni(fso, Umisteni{QStringLiteral("/opt/tastro"), QStringLiteral("/opt/tastro"), false});
    QCOMPARE(fso.UserPath(), QStringLiteral("/opt/tastro"));
    // The same folder: nothing to make, and beside the program nothing is made.
    QVERIFY(!pripravitSlozkuUzivatelu(fso));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/opt/tastro/uzivatele")));
}

// TestContext sets up app(). The user path is pointed at a temporary home, and the folder
// uzivatele is made there before any identity is created.
void TstUmisteni::souboryIdentitVeSlozceUzivatele()
{
    TestContext t;
    QTemporaryDir domov;
    app().fso->setUserPath(domov.path());
    QVERIFY(!pripravitSlozkuUzivatelu(*app().fso));

    // The identity file Karel.ide must appear under the user data folder only, not under the
    // program folder, and removing the identity must delete it.
    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("k")));
    QCOMPARE(SouborIdentity(QStringLiteral("Karel")), domov.path() + QStringLiteral("/uzivatele/Karel.ide"));
    QVERIFY(QFileInfo(domov.path() + QStringLiteral("/uzivatele/Karel.ide")).isFile());
    QVERIFY(!QFileInfo::exists(t.programFolder() + QStringLiteral("/uzivatele/Karel.ide")));
    QVERIFY(OdeberIdentitu(QStringLiteral("Karel")));
    QVERIFY(!QFileInfo::exists(domov.path() + QStringLiteral("/uzivatele/Karel.ide")));
}

// The scripted platform records each save dialog it is asked to show and answers from a queue.
void TstUmisteni::ulozeniZacinaVeSlozceUzivatele()
{
    TestContext t;
    app().fso->setUserPath(QStringLiteral("/home/eva/.local/share/Tastro"));
    // The queued answer is an empty string, and vybratSouborTestu then returns an empty path.
    t.platform().saveAnswers.enqueue(QString());
    QVERIFY(vybratSouborTestu(*app().fso, *app().platform).isEmpty());
    QCOMPARE(t.platform().saveCalls.size(), 1);
    // The dialog opens in the user data folder.
    QCOMPARE(t.platform().saveCalls.first().initDir, QStringLiteral("/home/eva/.local/share/Tastro"));
}

QTEST_MAIN(TstUmisteni)
#include "tst_umisteni.moc"
