// Opening a saved test file and the folder browser: the open dialog and its
// answers (cancel, a missing name, a FIFO, a test file), the browser opened
// on the file and later again from "Uživatel...", and the folder browser's
// drives, folders, files and pattern.

#include "program.h"
#include "ovladace.h"

#include "evaluation/frmuzivatel.h"
#include "identities/identity.h"
#include "platform/codec.h"
#include "sources/frmslozka.h"
#include "sources/otevrit.h"
#include "sources/slozka.h"

#include <QAction>
#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Builds the CP1250 bytes of one saved test entry whose first field is the given name; otevritTest
// writes two entries into one file, so the browser must list both names in the order they were
// written.
QByteArray test(const QString &nazev)
{
    return encodeCp1250(nazev + QStringLiteral("_1.12.2026_10:00:00_\r\n120_1_1 : 00_110_110_0,8333_\r\n")
                        + QStringLiteral("Jaro je tu#\r\nJaro j_ tu#\r\n"));
}

// Collects the text of every row of a list widget in display order, so a whole listing can be
// checked with one QCOMPARE.
QStringList polozky(const QListWidget *l)
{
    QStringList p;
    for (int i = 0; i < l->count(); ++i)
        p << l->item(i)->text();
    return p;
}

} // namespace

// Every slot except jednotky first builds its own TestContext or Program; jednotky reads the real
// drive list of the machine running the test.
class TstSlozka : public QObject {
    Q_OBJECT

private slots:
    void otevritZrusit();
    void otevritChybejici();
    void otevritZvlastniSoubor();
    void otevritTest();
    void slozkaPriOtevreni();
    void vzor_data();
    void vzor();
    void vzorPriOpusteni();
    void zmenaSlozky();
    void necitelnaJednotka();
    void jinaJednotka();
    void jednotky();
};

// An empty answer from the open dialog counts as a cancel: the dialog is asked once, with no
// preset name, the .tst filter and the program folder, and the file that was open before stays
// open with no message shown.
void TstSlozka::otevritZrusit()
{
    TestContext t;
    // A file name is preset here so that its survival after the cancel can be checked.
    stavTestu().otevrenySoubor = QStringLiteral("/drive/otevreny.tst");
    t.platform().openAnswers.enqueue(QString());
    OtevritTest(nullptr, stavTestu().otevrenySoubor);
    QCOMPARE(t.platform().openCalls.size(), 1);
    QCOMPARE(t.platform().openCalls[0].fileName, QString());
    QCOMPARE(t.platform().openCalls[0].filter, QStringLiteral("Test soubor (*.tst)|*.tst|"));
    QCOMPARE(t.platform().openCalls[0].initDir, t.programFolder());
    QCOMPARE(stavTestu().otevrenySoubor, QStringLiteral("/drive/otevreny.tst"));
    QVERIFY(t.platform().messages.isEmpty());
}

// A name that does not exist gives a warning and opens the dialog again, so two answers are
// queued: the missing name, then an empty answer that ends the loop with no file open.
void TstSlozka::otevritChybejici()
{
    TestContext t;
    t.platform().openAnswers.enqueue(t.programFolder() + QStringLiteral("/neni.tst"));
    t.platform().openAnswers.enqueue(QString());
    OtevritTest(nullptr, stavTestu().otevrenySoubor);
    QCOMPARE(t.platform().openCalls.size(), 2); // the dialog again after the message
    QCOMPARE(t.platform().messageTexts(), QStringList{"Tento název souboru neexistuje"});
    QCOMPARE(t.platform().messages[0].icon, MsgIcon::Warning);
    QCOMPARE(t.platform().messages[0].title, QString::fromUtf8("Přerušení"));
    QVERIFY(stavTestu().otevrenySoubor.isEmpty());
}

void TstSlozka::otevritZvlastniSoubor()
{
    // A FIFO (or a folder) is refused before anything reads it: the program
    // does not wait for a writer that never comes.
    TestContext t;
    // The FIFO gets a .tst name so that the extension alone cannot reject it; mkfifo returns 0
    // when the FIFO was created.
    const QString roura = t.programFolder() + QStringLiteral("/roura.tst");
    QCOMPARE(::mkfifo(QFile::encodeName(roura).constData(), 0600), 0);
    t.platform().openAnswers.enqueue(roura);
    // The cviceni subfolder is the second refused answer. Three answers give three dialog calls
    // and two messages, and vybratTestovySoubor returns an empty string after the final empty
    // answer.
    t.platform().openAnswers.enqueue(t.programFolder() + QStringLiteral("/cviceni"));
    t.platform().openAnswers.enqueue(QString());
    QCOMPARE(vybratTestovySoubor(), QString());
    QCOMPARE(t.platform().openCalls.size(), 3);
    QCOMPARE(t.platform().messages.size(), 2);
    QVERIFY(t.platform().messages[0].text.contains(QString::fromUtf8("není soubor s testy")));
    QVERIFY(stavTestu().otevrenySoubor.isEmpty());
}

void TstSlozka::otevritTest()
{
    // The chosen file opens in the browser, and "Uživatel..." shows it again
    // later instead of the identity's history.
    Program pr;
    // An identity is made and switched to so that miUzivatel has a history of its own; the check
    // at 269 shows the opened file's entries instead.
    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Karel"));
    const QString tst = pr.t.programFolder() + QStringLiteral("/Pokus.tst");
    QVERIFY(writeBytes(tst, test("Uložený") + test("Druhý")));
    // The answer uses a backslash and an upper-case name, yet otevrenySoubor must equal the path
    // written at 247, so the answer is matched to the existing file whatever its separators and
    // case.
    pr.p().openAnswers.enqueue(pr.t.programFolder() + QStringLiteral("\\POKUS.TST"));
    QStringList videno;
    // Reads the first column of each top-level row of ListView1 into videno, then clicks cmdZavrit
    // to close the window.
    auto prohlednout = [&](frmUzivatel *dlg) {
        for (int i = 0; i < ovladac<QTreeWidget>(dlg, "ListView1")->topLevelItemCount(); ++i)
            videno << ovladac<QTreeWidget>(dlg, "ListView1")->topLevelItem(i)->text(0);
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdZavrit"), Qt::LeftButton);
    };
    {
        // The window is watched only inside this block; pocet() of 1 means the action opened the
        // browser exactly once.
        PriOknu<frmUzivatel> okno(nullptr, prohlednout);
        ovladac<QAction>(pr.w.get(), "miOtevrit")->trigger();
        QCOMPARE(okno.pocet(), 1);
    }
    QCOMPARE(stavTestu().otevrenySoubor, tst);
    QCOMPARE(videno, (QStringList{QString::fromUtf8("Uložený"), QString::fromUtf8("Druhý")}));
    // The list is emptied so that the second check sees only what the second opening showed.
    videno.clear();
    {
        PriOknu<frmUzivatel> okno(nullptr, prohlednout);
        ovladac<QAction>(pr.w.get(), "miUzivatel")->trigger();
        QCOMPARE(okno.pocet(), 1);
    }
    QCOMPARE(videno, (QStringList{QString::fromUtf8("Uložený"), QString::fromUtf8("Druhý")}));
    // The only message allowed is the one shown at start-up.
    QVERIFY(pr.p().messages.isEmpty() || pr.p().messages.size() == 1); // at most the start-up instruction
}

// With the shipped data the browser starts in cviceni with the pattern *.*, lists 12 files with
// "001 Jaro.txt" first, and offers "/" as its first drive.
void TstSlozka::slozkaPriOtevreni()
{
    TestContext t(TestContext::Data::Shipped);
    frmSlozka dlg;
    dlg.Form_Load();
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Složka"));
    QCOMPARE(ovladac<QLabel>(&dlg, "Label2")->text(), QString::fromUtf8("Průzkumník:"));
    QCOMPARE(ovladac<QLineEdit>(&dlg, "txtPrikaz")->text(), QStringLiteral("*.*"));
    const QString cviceni = QDir(t.programFolder()).absoluteFilePath(QStringLiteral("cviceni"));
    QCOMPARE(dlg.slozka(), cviceni);
    // The label shows the folder with native separators, while slozka() returns it as QDir builds
    // it.
    QCOMPARE(ovladac<QLabel>(&dlg, "lblCesta")->text(), QDir::toNativeSeparators(cviceni));
    QCOMPARE(ovladac<QListWidget>(&dlg, "File1")->count(), 12);
    QCOMPARE(ovladac<QListWidget>(&dlg, "File1")->item(0)->text(), QStringLiteral("001 Jaro.txt"));
    QVERIFY(ovladac<QComboBox>(&dlg, "Drive1")->count() >= 1);
    QCOMPARE(ovladac<QComboBox>(&dlg, "Drive1")->itemData(0).toString(), QStringLiteral("/"));
    // Esc closes.
    dlg.show();
    QTest::keyClick(ovladac<QLineEdit>(&dlg, "txtPrikaz"), Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
}

// Each row holds the typed pattern and the files expected: case is ignored, a semicolon separates
// two patterns, *.* also matches a name with no dot, and an empty pattern lists everything.
void TstSlozka::vzor_data()
{
    QTest::addColumn<QString>("vzor");
    QTest::addColumn<QStringList>("soubory");

    QTest::newRow("*.* lists a file without extension") << "*.*" << QStringList{"a.txt", "b.vyu", "README"};
    QTest::newRow("*.txt") << "*.txt" << QStringList{"a.txt"};
    QTest::newRow("case does not matter") << "*.VYU" << QStringList{"b.vyu"};
    QTest::newRow("two patterns") << "*.txt;*.vyu" << QStringList{"a.txt", "b.vyu"};
    QTest::newRow("no extension") << "README" << QStringList{"README"};
    QTest::newRow("nothing matches") << "*.wav" << QStringList{};
    QTest::newRow("empty pattern") << "" << QStringList{"a.txt", "b.vyu", "README"};
}

void TstSlozka::vzor()
{
    QFETCH(QString, vzor);
    QFETCH(QStringList, soubory);
    TestContext t;
    const QString cviceni = t.programFolder() + QStringLiteral("/cviceni");
    for (const char *jmeno : {"a.txt", "b.vyu", "README"})
        QVERIFY(writeBytes(cviceni + QLatin1Char('/') + QLatin1String(jmeno), "x"));
    // A folder named podslozka.txt and a FIFO named roura.txt both match *.txt by name; neither
    // may ever be listed, because neither is a regular file.
    QVERIFY(QDir().mkpath(cviceni + QStringLiteral("/podslozka.txt")));
    QCOMPARE(::mkfifo(QFile::encodeName(cviceni + QStringLiteral("/roura.txt")).constData(), 0600), 0);
    frmSlozka dlg;
    dlg.Form_Load();
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "File1")), (QStringList{"a.txt", "b.vyu", "README"}));
    ovladac<QLineEdit>(&dlg, "txtPrikaz")->setText(vzor);
    // Return applies the typed pattern.
    QTest::keyClick(ovladac<QLineEdit>(&dlg, "txtPrikaz"), Qt::Key_Return);
    QCOMPARE(dlg.vzor(), vzor);
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "File1")), soubory);
}

void TstSlozka::vzorPriOpusteni()
{
    // Leaving the box applies the pattern too; entering it selects its text.
    TestContext t;
    const QString cviceni = t.programFolder() + QStringLiteral("/cviceni");
    for (const char *jmeno : {"a.txt", "b.vyu"})
        QVERIFY(writeBytes(cviceni + QLatin1Char('/') + QLatin1String(jmeno), "x"));
    frmSlozka dlg;
    dlg.Form_Load();
    dlg.show();
    // Focus changes need an active window, so the test waits for activation before using setFocus.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    ovladac<QLineEdit>(&dlg, "txtPrikaz")->setFocus();
    // The text is selected on entry, so the keys typed next replace "*.*" instead of being added
    // to it.
    QTRY_COMPARE(ovladac<QLineEdit>(&dlg, "txtPrikaz")->selectedText(), QStringLiteral("*.*"));
    QTest::keyClicks(ovladac<QLineEdit>(&dlg, "txtPrikaz"), QStringLiteral("*.vyu"));
    // Typing alone leaves the list as it was; the pattern only takes effect when focus leaves the
    // box at 342.
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "File1")), (QStringList{"a.txt", "b.vyu"}));
    ovladac<QListWidget>(&dlg, "File1")->setFocus();
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "File1")), QStringList{"b.vyu"});
    // Selecting a file does nothing.
    ovladac<QListWidget>(&dlg, "File1")->setCurrentRow(0);
    QVERIFY(dlg.isVisible());
    // Choosing a row neither closes the dialog nor moves it to another folder.
    QCOMPARE(dlg.slozka(), QDir(cviceni).absolutePath());
}

void TstSlozka::zmenaSlozky()
{
    TestContext t(TestContext::Data::Shipped);
    frmSlozka dlg;
    dlg.Form_Load();
    const QString procvicovani = QDir(t.programFolder()).absoluteFilePath(QStringLiteral("procvicovani"));
    // Picking procvicovani in the Dir1 tree moves the folder, the label and the file list
    // together; the cast assumes the tree's model is the QFileSystemModel.
    ovladac<QTreeView>(&dlg, "Dir1")
        ->setCurrentIndex(
            static_cast<QFileSystemModel *>(ovladac<QTreeView>(&dlg, "Dir1")->model())->index(procvicovani));
    QCOMPARE(dlg.slozka(), procvicovani);
    QCOMPARE(ovladac<QLabel>(&dlg, "lblCesta")->text(), QDir::toNativeSeparators(procvicovani));
    // The shipped procvicovani folder holds 33 files, including a name with a Czech letter.
    QCOMPARE(ovladac<QListWidget>(&dlg, "File1")->count(), 33);
    QVERIFY(polozky(ovladac<QListWidget>(&dlg, "File1")).contains(QString::fromUtf8("02 ů a.vyu")));
}

void TstSlozka::necitelnaJednotka()
{
    // A drive without a readable medium: the message, the drive list read
    // again, and the browser where it was.
    TestContext t(TestContext::Data::Shipped);
    frmSlozka dlg;
    int cteni = 0;
    // The drive list and the readability check are replaced by lambdas, so no real medium is
    // needed; cteni counts how often the list is read.
    dlg.jednotky = [&cteni] {
        ++cteni;
        return QList<TJednotka>{{"/", "/"}, {"/media/karta", "/media/karta [KARTA]"}};
    };
    dlg.citelna = [](const QString &koren) { return koren == QLatin1String("/"); };
    dlg.Form_Load();
    // Form_Load reads the list once; the failed change at 382 reads it a second time.
    QCOMPARE(cteni, 1);
    const QString pred = dlg.slozka();
    const QStringList soubory = polozky(ovladac<QListWidget>(&dlg, "File1"));
    ovladac<QComboBox>(&dlg, "Drive1")->setCurrentIndex(1);
    // The handler is called directly with the index, after the combo box has been moved to the
    // unreadable drive.
    dlg.Drive1_Change(1);
    QCOMPARE(t.platform().messageTexts(), QStringList{QString::fromUtf8("Nevložili jste do mechaniky příslušný disk")});
    QCOMPARE(t.platform().messages[0].icon, MsgIcon::Error);
    QCOMPARE(t.platform().messages[0].title, QString::fromUtf8("Přerušení"));
    QCOMPARE(cteni, 2);
    // After the error the combo box goes back to the root drive, and the folder and file list are
    // the ones from before the change.
    QCOMPARE(ovladac<QComboBox>(&dlg, "Drive1")->currentIndex(), 0);
    QCOMPARE(dlg.slozka(), pred);
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "File1")), soubory);
}

void TstSlozka::jinaJednotka()
{
    // Another drive shows its own folder; coming back finds the folder left there.
    TestContext t(TestContext::Data::Shipped);
    QTemporaryDir jinde;
    QVERIFY(writeBytes(jinde.path() + QStringLiteral("/soubor"), "x"));
    frmSlozka dlg;
    const QString koren = jinde.path();
    // koren is captured by value, so the lambda keeps its own copy of the path.
    dlg.jednotky = [koren] { return QList<TJednotka>{{"/", "/"}, {koren, koren}}; };
    dlg.citelna = [](const QString &) { return true; };
    dlg.Form_Load();
    const QString cviceni = dlg.slozka();
    // Switching to the second drive shows its root, where only "soubor" lies.
    dlg.Drive1_Change(1);
    QCOMPARE(dlg.slozka(), koren);
    QCOMPARE(polozky(ovladac<QListWidget>(&dlg, "File1")), QStringList{"soubor"});
    // Going back to the first drive returns to cviceni, the folder left there, not to "/", with
    // its 12 files.
    dlg.Drive1_Change(0);
    QCOMPARE(dlg.slozka(), cviceni);
    QCOMPARE(ovladac<QListWidget>(&dlg, "File1")->count(), 12);
}

void TstSlozka::jednotky()
{
    // The real list: the root file system first, every entry a folder.
    const QList<TJednotka> j = seznamJednotek();
    QVERIFY(!j.isEmpty());
    QCOMPARE(j.first().koren, QStringLiteral("/"));
    for (const TJednotka &x : j)
        QVERIFY(QFileInfo(x.koren).isDir());
    const QList<TJednotka> serazene
        = seraditJednotky({{"/mnt/b", "b"}, {"/", "/"}, {"/home", "home"}, {"/boot", "boot"}});
    QStringList koreny;
    for (const TJednotka &x : serazene)
        koreny << x.koren;
    QCOMPARE(koreny, (QStringList{"/", "/boot", "/home", "/mnt/b"}));
}

// QTEST_MAIN builds a full application object, which the dialogs in these tests need.
QTEST_MAIN(TstSlozka)
#include "tst_slozka.moc"
