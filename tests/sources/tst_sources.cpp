// The exercise catalogue and the preview: the file lister, the catalogue's
// list and buttons, the start of a test from it, cancelling, and the preview
// of exercise and practice texts, driven on the offscreen platform.

#include "testsupport.h"
#include "ovladace.h"

#include "../shell/modalni.h"

#include "platform/casovac.h"
#include "engine/panely.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "shell/prikazy.h"
#include "sources/frmtest.h"
#include "sources/frmukaz.h"
#include "sources/seznam.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Three paragraphs with an empty line between the second and the third; the preview check at 798
// shows that the empty line and every line end survive.
const QString kVylet
    = QString::fromUtf8("Výlet na hrad.\r\nDruhý odstavec, který pokračuje.\r\n\r\nTřetí odstavec.\r\n");

// A main window with a few exercises in the program folder.
struct Katalog {
    // t is declared before w, so the program folder is set up before the window is built and taken
    // down after it.
    TestContext t;
    frmZaklad w{stavTestu()};

    // The exercise files are written out of order, one with an upper-case .TXT and one .doc that
    // must not be listed, plus one practice file for the preview tests; moznosti().Chyba starts at
    // 20.
    Katalog()
    {
        Casovac::setManual(true);
        moznosti().Chyba = 20;
        pripojitPrikazy(w);
        const QString c = t.programFolder() + QStringLiteral("/cviceni/");
        writeBytes(c + QString::fromUtf8("002 Druhý.txt"), encodeCp1250(QString::fromUtf8("Druhý text.\r\n")));
        writeBytes(c + QString::fromUtf8("001 Výlet.TXT"), encodeCp1250(kVylet));
        writeBytes(c + QString::fromUtf8("010 Desátý.txt"), encodeCp1250(QString::fromUtf8("Desátý.\r\n")));
        writeBytes(c + QStringLiteral("poznamka.doc"), "x");
        writeBytes(t.programFolder() + QStringLiteral("/procvicovani/01 fj.vyu"), "fff jjj\r\nfjf jfj\r\n");
        w.show();
    }

    QString slozka() const { return t.programFolder() + QStringLiteral("/cviceni"); }
};

QStringList polozky(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Clicks the centre of the row's rectangle in viewport coordinates; with dvakrat a single click
// selects the row before the double click.
void kliknoutNa(QListWidget *l, int row, bool dvakrat = false)
{
    const QPoint p = l->visualItemRect(l->item(row)).center();
    if (dvakrat) {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
    } else {
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    }
}

} // namespace

class TstSources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The Czech locale is pinned because the sorting rows below depend on Czech collation.
        pinCzechLocale();
        // Closing a dialog or the main window must not quit the application while later slots
        // still need it.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void seznamSouboru_data();
    void seznamSouboru();
    void seznamSouboruBezSlozky();
    void katalogNaplniSeznam();
    void ukazJeZakazaneDoKliknuti_data();
    void ukazJeZakazaneDoKliknuti();
    void okBezVyberuVaruje();
    void okSpustiTest_data();
    void okSpustiTest();
    void nectitelnyTextNechaKatalogOtevreny();
    void stornoVypneBox_data();
    void stornoVypneBox();
    void minutovyTestPresKatalog();
    void nahledUkazeText();
    void nahledSeZavira_data();
    void nahledSeZavira();
    void nahledPrezijeZmizelySoubor();
    void nahledPrazdnehoSouboru();
    void oknaMajiPevnouVelikost();
};

// --- the file lister ------------------------------------------------------------------

void TstSources::seznamSouboru_data()
{
    QTest::addColumn<QStringList>("soubory");
    QTest::addColumn<QStringList>("slozky");
    QTest::addColumn<QString>("vzor");
    QTest::addColumn<QStringList>("ocekavano");

    // "004 e.txt.bak" does not end in .txt and is left out, "001 a.TXT" matches despite its case,
    // and the names sort as text, which zero-padded numbers keep in numeric order: 001, 002, 010.
    QTest::newRow("running numbers, capital extension, other extensions left out")
        << QStringList{"010 c.txt", "002 b.txt", "001 a.TXT", "003 d.vyu", "poznamka.doc", "004 e.txt.bak"}
        << QStringList{} << "*.txt" << QStringList{"001 a.TXT", "002 b.txt", "010 c.txt"};
    // Case is ignored when sorting, so "Alfa" and "alfa2" come before "beta", and "Gama" comes
    // last.
    QTest::newRow("sorted without regard to case")
        << QStringList{"beta.txt", "Gama.txt", "alfa2.txt", "Alfa.txt"} << QStringList{} << "*.txt"
        << QStringList{"Alfa.txt", "alfa2.txt", "beta.txt", "Gama.txt"};
    // A folder named b.txt matches the pattern but is not a file.
    QTest::newRow("a folder is no file") << QStringList{"a.txt"} << QStringList{"b.txt"} << "*.txt"
                                         << QStringList{"a.txt"};
    QTest::newRow("*.* lists every file") << QStringList{"README", "b.wav", "c.txt"} << QStringList{"sub"} << "*.*"
                                          << QStringList{"b.wav", "c.txt", "README"};
    QTest::newRow("? is one character") << QStringList{"a1.vyu", "a12.vyu", "B2.VYU"} << QStringList{} << "??.vyu"
                                        << QStringList{"a1.vyu", "B2.VYU"};
    // "+" is taken literally: if it were a regular-expression repeat, "aab.txt" would also match.
    QTest::newRow("pattern characters are literal")
        << QStringList{"a+b.txt", "aab.txt"} << QStringList{} << "a+b.*" << QStringList{"a+b.txt"};
    // Czech collation places č after c and Ú among the u's, giving abc, čáp, Ústí.
    QTest::newRow("Czech names") << QStringList{QString::fromUtf8("Ústí.txt"), QString::fromUtf8("čáp.txt"), "abc.txt"}
                                 << QStringList{} << "*.txt"
                                 << QStringList{"abc.txt", QString::fromUtf8("čáp.txt"), QString::fromUtf8("Ústí.txt")};
    // In Czech, "ch" is one letter that sorts after h, so "Chata" comes between "hrad" and "ir";
    // plain code-point order would put it first.
    QTest::newRow("Czech ch follows h") << QStringList{"ir.txt", "Chata.txt", "hrad.txt"} << QStringList{} << "*.txt"
                                        << QStringList{"hrad.txt", "Chata.txt", "ir.txt"};
    QTest::newRow("empty folder") << QStringList{} << QStringList{} << "*.txt" << QStringList{};
}

void TstSources::seznamSouboru()
{
    QFETCH(QStringList, soubory);
    QFETCH(QStringList, slozky);
    QFETCH(QString, vzor);
    QFETCH(QStringList, ocekavano);
    // Each data row gets its own temporary folder.
    QTemporaryDir dir;
    for (const QString &f : soubory)
        QVERIFY(writeBytes(dir.path() + QLatin1Char('/') + f, "x"));
    for (const QString &d : slozky)
        QVERIFY(QDir(dir.path()).mkpath(d));
    QCOMPARE(SeznamSouboru(dir.path(), vzor), ocekavano);
}

void TstSources::seznamSouboruBezSlozky()
{
    TestContext t;
    // A folder that does not exist gives an empty list and no error.
    QCOMPARE(SeznamSouboru(t.programFolder() + QStringLiteral("\\cviceni"), QStringLiteral("*.txt")), QStringList());
    // The folder written with backslashes and in another case is the same folder.
    QVERIFY(writeBytes(t.programFolder() + QStringLiteral("/Cviceni/a.txt"), "x"));
    // The folder was created as "Cviceni" and is asked for with backslashes, in upper case and
    // with "*.TXT", yet its file is found.
    QCOMPARE(SeznamSouboru(t.programFolder() + QStringLiteral("\\CVICENI"), QStringLiteral("*.TXT")),
             QStringList{QStringLiteral("a.txt")});
}

// --- the catalogue ------------------------------------------------------------------------

void TstSources::katalogNaplniSeznam()
{
    // Only the .txt files are listed, with their extensions dropped, sorted, and with nothing
    // selected; Ukaž stays disabled until a row is chosen, and OK is the default button.
    Katalog k;
    frmTest dlg(k.w, &k.w);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Přehled písemností"));
    QCOMPARE(
        polozky(ovladac<QListWidget>(&dlg, "lstSeznam")),
        (QStringList{QString::fromUtf8("001 Výlet"), QString::fromUtf8("002 Druhý"), QString::fromUtf8("010 Desátý")}));
    QVERIFY(ovladac<QListWidget>(&dlg, "lstSeznam")->selectedItems().isEmpty());
    QVERIFY(!ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOK")->isDefault());
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdUkaz")->text(), QStringLiteral("&Ukaž"));
    QCOMPARE(ovladac<QPushButton>(&dlg, "Command2")->text(), QStringLiteral("Storno"));

    // An empty or missing folder gives an empty list.
    QVERIFY(QDir(k.slozka()).removeRecursively());
    frmTest prazdny(k.w, &k.w);
    QCOMPARE(ovladac<QListWidget>(&prazdny, "lstSeznam")->count(), 0);
    QVERIFY(!ovladac<QPushButton>(&prazdny, "cmdUkaz")->isEnabled());
}

void TstSources::ukazJeZakazaneDoKliknuti_data()
{
    QTest::addColumn<bool>("mysi");
    QTest::newRow("mouse click") << true;
    QTest::newRow("arrow key") << false;
}

// The first selection, by mouse or by the Down key, enables Ukaž, and clearing the selection
// afterwards does not disable it again.
void TstSources::ukazJeZakazaneDoKliknuti()
{
    QFETCH(bool, mysi);
    Katalog k;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(!ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
    if (mysi) {
        kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 1);
    } else {
        ovladac<QListWidget>(&dlg, "lstSeznam")->setFocus();
        QTest::keyClick(ovladac<QListWidget>(&dlg, "lstSeznam"), Qt::Key_Down);
    }
    QVERIFY(!ovladac<QListWidget>(&dlg, "lstSeznam")->selectedItems().isEmpty());
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
    // It stays enabled when the selection goes again.
    ovladac<QListWidget>(&dlg, "lstSeznam")->clearSelection();
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
}

// OK with nothing selected shows a warning and starts nothing: the catalogue stays open, the mode
// stays Zadny and the typing box stays enabled.
void TstSources::okBezVyberuVaruje()
{
    Katalog k;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    QCOMPARE(k.t.platform().messages.size(), 1);
    const ShownMessage &m = k.t.platform().messages.first();
    QCOMPARE(m.text, QStringLiteral("Vyberte písemnost"));
    QCOMPARE(m.icon, MsgIcon::Warning);
    QCOMPARE(m.title, QStringLiteral("Chyba"));
    QVERIFY(dlg.isVisible());
    QVERIFY(k.w.prubeh().stav().rezim == Rezim::Zadny);
    QVERIFY(ovladac<TypingBox>(&k.w, "txtVysledek")->isEnabled());
}

void TstSources::okSpustiTest_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("double click") << "dvojklik";
}

// All three ways of starting, whether OK, Enter or a double click, close the catalogue and prepare
// the test for the first row, with the file name minus its extension used as the name, the source
// and the window title.
void TstSources::okSpustiTest()
{
    QFETCH(QString, jak);
    Katalog k;
    // A duration of 1 makes the instruction say "1 minut", which the check at 698 looks for.
    k.w.priprava().TestParameters.dobaTestu = 1;
    k.w.priprava().TestParameters.ztrataZaChybu = 20;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    if (jak == QLatin1String("dvojklik")) {
        kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 0, true);
    } else {
        kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 0);
        if (jak == QLatin1String("ok"))
            QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(ovladac<QListWidget>(&dlg, "lstSeznam"),
                            Qt::Key_Return); // the list passes Enter on to the default button
    }
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected)); // closed by the start, not by a button of its own
    const PripravaTestu &s = k.w.priprava();
    QCOMPARE(s.rezim, Rezim::Cviceni);
    QCOMPARE(s.nazevTestu, QString::fromUtf8("001 Výlet"));
    QCOMPARE(s.zdrojTestu, QString::fromUtf8("001 Výlet"));
    QCOMPARE(ovladac<QLabel>(&k.w, "lblNazev")->text(), QString::fromUtf8("001 Výlet"));
    QCOMPARE(k.w.windowTitle(), QString::fromUtf8("Tastro - 001 Výlet"));
    QVERIFY(ovladac<TypingBox>(&k.w, "txtVysledek")->isEnabled());
    // The only message is the instruction shown before the start.
    QCOMPARE(k.t.platform().messages.size(), 1);
    QCOMPARE(k.t.platform().messages.first().title, QStringLiteral("Informace"));
    QVERIFY(k.t.platform().messages.first().text.contains(
        QString::fromUtf8("opsat tento text '001 Výlet' po dobu 1 minut")));
}

void TstSources::nectitelnyTextNechaKatalogOtevreny()
{
    Katalog k;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 1);
    // The selected file is deleted after it was chosen but before OK, so reading the text fails.
    QVERIFY(QFile::remove(k.slozka() + QString::fromUtf8("/002 Druhý.txt")));
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    QCOMPARE(k.t.platform().messages.size(), 1);
    QCOMPARE(k.t.platform().messages.first().title, QStringLiteral("Přerušení"));
    QVERIFY(dlg.isVisible());
    QVERIFY(k.w.prubeh().stav().rezim == Rezim::Zadny);
    // The box is not disabled on the way: the learner may choose another text.
    QVERIFY(ovladac<TypingBox>(&k.w, "txtVysledek")->isEnabled());
}

void TstSources::stornoVypneBox_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Storno") << "storno";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "zavrit";
}

// Storno, Esc and the close box all end the same way: the catalogue is closed, the typing box is
// disabled and no test starts.
void TstSources::stornoVypneBox()
{
    QFETCH(QString, jak);
    Katalog k;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(ovladac<TypingBox>(&k.w, "txtVysledek")->isEnabled());
    if (jak == QLatin1String("storno"))
        QTest::mouseClick(ovladac<QPushButton>(&dlg, "Command2"), Qt::LeftButton);
    else if (jak == QLatin1String("esc"))
        QTest::keyClick(ovladac<QListWidget>(&dlg, "lstSeznam"), Qt::Key_Escape);
    else
        dlg.close();
    QVERIFY(!dlg.isVisible());
    // Unlike a failed start at 715, a cancel disables the box.
    QVERIFY(!ovladac<TypingBox>(&k.w, "txtVysledek")->isEnabled());
    QVERIFY(k.w.prubeh().stav().rezim == Rezim::Zadny);
    QVERIFY(k.t.platform().messages.isEmpty());
}

void TstSources::minutovyTestPresKatalog()
{
    Katalog k;
    // Chyba is changed after Katalog set it to 20, so the loss of 35 in the message comes from the
    // value at the moment of the start.
    moznosti().Chyba = 35;
    k.w.priprava().TestParameters.dobaTestu = 5;
    bool vystredeny = false;
    // Runs when the catalogue opens modally from the menu: it checks centring, picks the third row
    // ("010 Desátý") and presses OK.
    PriModalnim<frmTest> katalog([&](frmTest *dlg) {
        // ScreenSize is in twips and is converted to pixels; a tolerance of 1 px allows for the
        // rounding of an odd width.
        vystredeny = qAbs(dlg->x() + dlg->width() / 2 - twipsToPx(app().platform->ScreenSize().width() / 2)) <= 1;
        kliknoutNa(ovladac<QListWidget>(dlg, "lstSeznam"), 2);
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
    });
    ovladac<QAction>(&k.w, "mi1Test")->trigger();
    QVERIFY(katalog.probehlo());
    QVERIFY(vystredeny);
    // Although the duration was set to 5 before, the test started from the catalogue runs for 1
    // minute.
    QCOMPARE(k.w.prubeh().stav().TestParameters.dobaTestu, qint16(1));
    QCOMPARE(k.w.prubeh().stav().TestParameters.ztrataZaChybu, qint16(35));
    QCOMPARE(
        k.t.platform().messageTexts(),
        QStringList{QString::fromUtf8(
            "Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '010 Desátý' po dobu 1 minut při "
            "ztrátě 35 úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte tento "
            "test znovu. Máte možnost mazat text. Kliknutím na OK spustíte test. Hodně štěstí!.")});
    // No modal window may remain open once the start is over.
    QVERIFY(!QApplication::activeModalWidget());
}

// --- the preview ------------------------------------------------------------------------

void TstSources::nahledUkazeText()
{
    Katalog k;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 0);
    QString text, nazev, titulek;
    bool jenProCteni = false, posuvnik = false, stred = false;
    // Runs while the preview is open modally: it records its title, name, read-only state, scroll
    // bar policy and centring, tries to type into it, then closes it.
    PriModalnim<frmUkaz> nahled([&](frmUkaz *u) {
        titulek = u->windowTitle();
        nazev = ovladac<QLabel>(u, "lblNazev")->text();
        jenProCteni = ovladac<QPlainTextEdit>(u, "txtUkaz")->isReadOnly();
        posuvnik = ovladac<QPlainTextEdit>(u, "txtUkaz")->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        stred = qAbs(u->x() + u->width() / 2 - twipsToPx(app().platform->ScreenSize().width() / 2)) <= 1;
        // Typing into it changes nothing.
        ovladac<QPlainTextEdit>(u, "txtUkaz")->setFocus();
        QTest::keyClicks(ovladac<QPlainTextEdit>(u, "txtUkaz"), QStringLiteral("xyz"));
        // Neither "xyz" nor Backspace may change the read-only text read back at 791.
        QTest::keyClick(ovladac<QPlainTextEdit>(u, "txtUkaz"), Qt::Key_Backspace);
        text = ovladac<QPlainTextEdit>(u, "txtUkaz")->toPlainText();
        QTest::mouseClick(ovladac<QPushButton>(u, "cmdZavrit"), Qt::LeftButton);
    });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdUkaz"), Qt::LeftButton);
    QVERIFY(nahled.probehlo());
    QCOMPARE(titulek, QStringLiteral("Test"));
    QCOMPARE(nazev, QString::fromUtf8("001 Výlet"));
    // The editor returns its lines separated by LF, so the expected text is kVylet with each CR LF
    // turned into LF.
    QCOMPARE(text, QString(kVylet).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(jenProCteni);
    QVERIFY(posuvnik);
    QVERIFY(stred);
    // The catalogue stays as it was, with its selection.
    QVERIFY(dlg.isVisible());
    // The catalogue keeps its selection after the preview closes.
    QCOMPARE(dlg.vybranyNazev(), QString::fromUtf8("001 Výlet"));
    QVERIFY(k.t.platform().messages.isEmpty());
}

void TstSources::nahledSeZavira_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Zavřít") << "tlacitko";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "zavrit";
}

void TstSources::nahledSeZavira()
{
    QFETCH(QString, jak);
    Katalog k;
    // A practice text, as the practice list previews it.
    QString text;
    PriModalnim<frmUkaz> nahled([&](frmUkaz *u) {
        text = ovladac<QPlainTextEdit>(u, "txtUkaz")->toPlainText();
        if (jak == QLatin1String("tlacitko"))
            QTest::mouseClick(ovladac<QPushButton>(u, "cmdZavrit"), Qt::LeftButton);
        else if (jak == QLatin1String("esc"))
            QTest::keyClick(ovladac<QPlainTextEdit>(u, "txtUkaz"), Qt::Key_Escape);
        else
            u->close();
    });
    // Opened as a practice preview, the name "01 fj" is looked up in procvicovani as a .vyu file,
    // not among the .txt exercises.
    frmUkaz::ukazat(QStringLiteral("01 fj"), &k.w, frmUkaz::Druh::Procvicovani);
    QVERIFY(nahled.probehlo());
    QCOMPARE(text, QStringLiteral("fff jjj\nfjf jfj\n"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TstSources::nahledPrezijeZmizelySoubor()
{
    Katalog k;
    frmTest dlg(k.w, &k.w);
    dlg.show();
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 1);
    // The chosen file is deleted before Ukaž is pressed.
    QVERIFY(QFile::remove(k.slozka() + QString::fromUtf8("/002 Druhý.txt")));
    bool nahledOtevren = false;
    PriModalnim<frmUkaz> nahled([&](frmUkaz *u) {
        nahledOtevren = true;
        u->close();
    });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdUkaz"), Qt::LeftButton);
    // No preview opens; an error message names the missing text, and the catalogue stays open with
    // that row still selected.
    QVERIFY(!nahledOtevren);
    QCOMPARE(k.t.platform().messages.size(), 1);
    const ShownMessage &m = k.t.platform().messages.first();
    QCOMPARE(m.icon, MsgIcon::Error);
    QCOMPARE(m.title, QStringLiteral("Přerušení"));
    QVERIFY(m.text.contains(QString::fromUtf8("002 Druhý")));
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.vybranyNazev(), QString::fromUtf8("002 Druhý"));
}

void TstSources::nahledPrazdnehoSouboru()
{
    Katalog k;
    QVERIFY(writeBytes(k.slozka() + QStringLiteral("/prazdny.txt"), QByteArray()));
    // The dialog is not opened through ukazat here, so Form_Load is called directly; it returns
    // true for an empty file.
    frmUkaz u(QStringLiteral("prazdny"), &k.w);
    QVERIFY(u.Form_Load());
    QCOMPARE(ovladac<QPlainTextEdit>(&u, "txtUkaz")->toPlainText(), QString());
    // An empty text shows a placeholder instead of a blank box, and no message is raised.
    QVERIFY(!ovladac<QPlainTextEdit>(&u, "txtUkaz")->placeholderText().isEmpty());
    QVERIFY(k.t.platform().messages.isEmpty());
}

void TstSources::oknaMajiPevnouVelikost()
{
    Katalog k;
    frmTest katalog(k.w, &k.w);
    frmUkaz nahled(QString::fromUtf8("001 Výlet"), &k.w);
    // The expected sizes are given in twips and converted to pixels the same way the dialogs
    // convert theirs.
    const QList<QPair<QDialog *, QSize>> okna{{&katalog, twipsSize(4035, 6300)}, {&nahled, twipsSize(8370, 6975)}};
    for (const auto &[okno, velikost] : okna) {
        // A minimum equal to the maximum gives a fixed size that cannot be changed.
        QCOMPARE(okno->minimumSize(), velikost);
        QCOMPARE(okno->maximumSize(), velikost);
        const Qt::WindowFlags f = okno->windowFlags();
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        // Every control lies inside the window.
        for (const QWidget *c : okno->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(okno->rect().contains(c->geometry()), qPrintable(c->objectName()));
    }
}

QTEST_MAIN(TstSources)
#include "tst_sources.moc"
