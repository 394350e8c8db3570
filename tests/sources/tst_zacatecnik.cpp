// The beginner's windows: the lesson chooser with its 63 entries, the
// introduction's sliding page, a lesson started through the practice
// settings, the list of practice texts with its preview and its start, and
// the texts that cannot start (missing, empty). Driven on the offscreen
// platform over a copy of the shipped data.

#include "testsupport.h"
#include "ovladace.h"

#include "../shell/modalni.h"

#include "platform/casovac.h"
#include "engine/panely.h"
#include "keyboard/frmklavesnice.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "shell/prikazy.h"
#include "sources/frminformace.h"
#include "sources/frmukaz.h"
#include "sources/frmvuzivnastaveni.h"
#include "sources/frmvyuka.h"
#include "sources/frmvyukaseznam.h"
#include "sources/lekce.h"
#include "sources/radky.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Test fixture that each test builds fresh: a test context over a copy of the shipped data, and
// the main window on top of it. Because t is declared before w, the context is constructed first
// and destroyed last, so the window is built and torn down while the context still exists.
struct Zacatecnik {
    TestContext t{TestContext::Data::Shipped};
    frmZaklad w{stavTestu()};

    Zacatecnik()
    {
        // Set before any option is changed or the window is shown, so every later step of the test
        // already runs with the manual setting.
        Casovac::setManual(true);
        TOptions &o = moznosti();
        // Known option values that later checks rely on: lekceZacne expects txtChyba to open
        // showing "20", and expects limits of 100 and 3 in TestParameters when the settings dialog
        // leaves those fields alone.
        o.Chyba = 20;
        o.LimitRychlost = 100;
        o.LimitChyba = 3;
        o.Pismo = 1;
        o.ZobrazKlavesnici = true;
        o.LimityVisible = false;
        // Connects the window's commands before it is shown, so the actions the tests trigger
        // (miVyuka, miProcvicovani) have something to run.
        pripojitPrikazy(w);
        w.show();
        // A constructor cannot fail a test cleanly, so a window that never appears only produces a
        // warning; the tests' own checks then report whatever goes wrong next.
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("the main window was not shown");
    }

    // Text left in the typing box from before, without starting a test.
    void zbytekTextu()
    {
        // Input is ignored only while the text is set, so writing "zbytek" into the box is not
        // taken as typing. lekceZacne then checks that napsanyText is empty once a lesson starts,
        // which shows the leftover text is not carried into the lesson.
        w.prubeh().ignorovatVstup(true);
        ovladac<TypingBox>(&w, "txtVysledek")->setPlainText(QStringLiteral("zbytek"));
        w.prubeh().ignorovatVstup(false);
    }

    // Path of a lesson file built from its chooser caption: "01 lekce D F J K" gives
    // <programFolder>/lekce/01 lekce D F J K.vyu.
    QString lekce(const QString &popisek) const
    {
        return t.programFolder() + QStringLiteral("/lekce/") + popisek + QStringLiteral(".vyu");
    }
    QString procvicovani(const QString &nazev) const
    {
        // Same pattern for practice texts: "23 á ř" gives <programFolder>/procvicovani/23 á ř.vyu.
        return t.programFolder() + QStringLiteral("/procvicovani/") + nazev + QStringLiteral(".vyu");
    }
};

// Reads the raw bytes, decodes them as CP1250 and splits them with radkyPisemnosti. The expected
// lines therefore come from the file on disk rather than from a copy kept in the test.
QStringList radkySouboru(const QString &cesta)
{
    return radkyPisemnosti(decodeCp1250(readBytes(cesta)));
}

// The item is scrolled into view first, because visualItemRect for a row outside the viewport
// would put the click outside it. For a double click, the single click comes first at the same
// point, as a real user's would.
void kliknoutNa(QListWidget *l, int row, bool dvakrat = false)
{
    l->scrollToItem(l->item(row));
    const QPoint p = l->visualItemRect(l->item(row)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
    if (dvakrat)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
}

int radekSeznamu(QListWidget *l, const QString &text)
{
    // Only an exact match counts. A missing text gives -1, which callers check before clicking.
    const QList<QListWidgetItem *> f = l->findItems(text, Qt::MatchExactly);
    return f.isEmpty() ? -1 : l->row(f.first());
}

// "Pokračovat" of the practice settings with the options' values.
void pokracovat(frmVUzivNastaveni *d)
{
    // Presses cmdOK, leaving whatever values the caller has typed into the fields.
    QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
}

} // namespace

// Each test builds its own Zacatecnik, so no window or option state carries over from one test to
// the next; each *_data slot supplies the rows for the test of the same name.
class TstZacatecnik : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the locale once for the whole run, before any test, so locale-dependent texts such
        // as "1,5 % chyb" compare the same on every machine.
        pinCzechLocale();
        // Tests close dialogs and destroy main windows one after another; without this, closing
        // the last visible window could quit the application mid-run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void vybiracLekci();
    void vybiracZMenu();
    void klavesnice();
    void uvod_data();
    void uvod();
    void strankaUvodu();
    void lekceZacne_data();
    void lekceZacne();
    void lekceStornoVNastaveni();
    void lekceNelzeZahajit_data();
    void lekceNelzeZahajit();
    void postupVeVybiraci();
    void hlavniBezPostupu();
    void seznamPisemnosti();
    void seznamOkBezVyberu();
    void seznamZacne_data();
    void seznamZacne();
    void seznamNelzeZahajit_data();
    void seznamNelzeZahajit();
    void seznamStorno_data();
    void seznamStorno();
    void seznamUkaz();
    void prazdnaSlozka();
    void procvicovaniZMenu();
    void oknaMajiPevnouVelikost();
};

// --- the lesson chooser -----------------------------------------------------------------------

void TstZacatecnik::vybiracLekci()
{
    Zacatecnik z;
    // The dialog is built directly, without exec, so its contents can be inspected before and
    // after it is shown.
    frmVyuka dlg(z.w, &z.w);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Výuka"));
    QComboBox *c = ovladac<QComboBox>(&dlg, "cmbVyuka");
    QVERIFY(!c->isEditable());
    QCOMPARE(c->count(), 63);
    QCOMPARE(c->itemText(0), QString::fromUtf8("Úvod - než začnete psát"));
    QCOMPARE(c->itemText(1), QStringLiteral("01 lekce D F J K"));
    QCOMPARE(c->itemText(22), QStringLiteral("22 lekce Y pomlcka"));
    QCOMPARE(c->itemText(27), QString::fromUtf8("27 lekce X přeřaďovač"));
    QCOMPARE(c->itemText(57), QString::fromUtf8("57 lekce 5 8 §"));
    QCOMPARE(c->itemText(62), QStringLiteral("62 lekce 2"));
    // Every lesson is numbered by its place and has its text in the program folder.
    for (int i = 1; i <= 62; ++i) {
        const QString popisek = c->itemText(i);
        // The caption must start with the zero-padded place: i = 7 gives "07 lekce ", and i = 22
        // gives "22 lekce ".
        QVERIFY2(popisek.startsWith(QStringLiteral("%1 lekce ").arg(i, 2, 10, QLatin1Char('0'))), qPrintable(popisek));
        // An empty list would mean the lesson could not start (see lekceNelzeZahajit), so every
        // lesson file must yield at least one line.
        QVERIFY2(!radkySouboru(z.lekce(popisek)).isEmpty(), qPrintable(popisek));
    }
    QCOMPARE(QDir(z.t.programFolder() + QStringLiteral("/lekce")).entryList(QDir::Files).size(), 62);
    // Lesson 1 is chosen at first, ready for "Výuka".
    QCOMPARE(c->currentIndex(), 1);
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdVyuka")->isEnabled());
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdVyuka")->text(), QString::fromUtf8("&Výuka"));
    QCOMPARE(ovladac<QPushButton>(&dlg, "Command1")->text(), QString::fromUtf8("&Klávesnice"));
    QCOMPARE(ovladac<QPushButton>(&dlg, "cmdStorno")->text(), QStringLiteral("Storno"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    c->setFocus();
    // Keyboard navigation through the entries must keep the start button enabled.
    QTest::keyClick(c, Qt::Key_Down);
    QVERIFY(c->currentIndex() >= 0);
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdVyuka")->isEnabled());
    // Storno closes it and starts nothing.
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdStorno"), Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    // Cancelling leaves the running state in Rezim::Zadny, so no lesson has begun.
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
}

void TstZacatecnik::vybiracZMenu()
{
    Zacatecnik z;
    bool vystredeny = false;
    // The handler runs on the chooser that the action opens. It records whether the chooser is
    // centred and closes it, which lets trigger() return.
    PriModalnim<frmVyuka> vyuka([&](frmVyuka *d) {
        // ScreenSize is in twips, so half the screen width is converted to pixels before it is
        // compared with the dialog's horizontal centre. The 1-pixel slack absorbs rounding from
        // width / 2 and from the conversion.
        vystredeny = qAbs(d->x() + d->width() / 2 - twipsToPx(app().platform->ScreenSize().width() / 2)) <= 1;
        d->close();
    });
    QCOMPARE(ovladac<QAction>(&z.w, "miVyuka")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    QCOMPARE(ovladac<QAction>(&z.w, "miProcvicovani")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    ovladac<QAction>(&z.w, "miVyuka")->trigger();
    QVERIFY(vyuka.probehlo());
    QVERIFY(vystredeny);
}

void TstZacatecnik::klavesnice()
{
    Zacatecnik z;
    frmVyuka dlg(z.w, &z.w);
    dlg.show();
    // Closing the keyboard dialog in its handler lets the click on Command1 return. The chooser
    // must then still be open.
    PriModalnim<frmKlavesnice> pruvodce([](frmKlavesnice *d) { d->close(); });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "Command1"), Qt::LeftButton);
    QVERIFY(pruvodce.probehlo());
    QVERIFY(dlg.isVisible());
}

void TstZacatecnik::uvod_data()
{
    QTest::addColumn<bool>("dalsi");
    QTest::addColumn<int>("vybrano");
    // "Další lekce" is expected to move the chooser on to lesson 1, while "Zavřít" leaves the
    // introduction (index 0) selected.
    QTest::newRow("Další lekce") << true << 1;
    QTest::newRow("Zavřít") << false << 0;
}

void TstZacatecnik::uvod()
{
    QFETCH(bool, dalsi);
    QFETCH(int, vybrano);
    Zacatecnik z;
    frmVyuka dlg(z.w, &z.w);
    dlg.show();
    // Selects the introduction, which opens the information page instead of the practice settings.
    ovladac<QComboBox>(&dlg, "cmbVyuka")->setCurrentIndex(0);
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdVyuka")->isEnabled());
    QString titulek;
    bool nastaveni = false;
    PriModalnim<frmVUzivNastaveni> hlidka([&](frmVUzivNastaveni *d) {
        nastaveni = true;
        d->close();
    });
    PriModalnim<frmInformace> informace([&](frmInformace *d) {
        titulek = d->windowTitle();
        QTest::mouseClick(dalsi ? ovladac<QPushButton>(d, "cmdDalsi") : ovladac<QPushButton>(d, "cmdZavrit"),
                          Qt::LeftButton);
    });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdVyuka"), Qt::LeftButton);
    QVERIFY(informace.probehlo());
    QCOMPARE(titulek, QStringLiteral("Než začnete ..."));
    // The title is derived from the chooser's caption: "Úvod - než začnete psát" becomes "Než
    // začnete psát" after the first replace and "Než začnete ..." after the second.
    QCOMPARE(titulek,
             QString(ovladac<QComboBox>(&dlg, "cmbVyuka")->itemText(0))
                 .replace(QStringLiteral("Úvod - n"), QStringLiteral("N"))
                 .replace(QStringLiteral(" psát"), QStringLiteral(" ...")));
    // The chooser stays open, on the first lesson after "Další lekce".
    QVERIFY(dlg.isVisible());
    QCOMPARE(ovladac<QComboBox>(&dlg, "cmbVyuka")->currentIndex(), vybrano);
    QVERIFY(!nastaveni);
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
}

void TstZacatecnik::strankaUvodu()
{
    Zacatecnik z;
    frmInformace dlg(&z.w);
    // Sizes are given in twips and converted by twipsSize, so the checks hold at any pixel density
    // the platform reports.
    QCOMPARE(dlg.minimumSize(), twipsSize(11025, 6615));
    QScrollBar *s = ovladac<QScrollBar>(&dlg, "vscVertikalni");
    QCOMPARE(s->minimum(), 0);
    // The page (9135 twips) is taller than its viewport (4665 twips); the scroll bar's 0–298 range
    // pans it in steps of 2, or 5 per page.
    QCOMPARE(s->maximum(), 298);
    QCOMPARE(s->singleStep(), 2);
    QCOMPARE(s->pageStep(), 5);
    QCOMPARE(s->value(), 0);
    QCOMPARE(ovladac<QWidget>(&dlg, "picOkno")->size(), twipsSize(10575, 4665));
    QCOMPARE(ovladac<QWidget>(&dlg, "picStranka")->size(), twipsSize(10575, 9135));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(ovladac<QWidget>(&dlg, "picStranka")->y(), 0);
    // The scroll bar on the right of the viewport.
    QCOMPARE(s->x(), ovladac<QWidget>(&dlg, "picOkno")->geometry().right() + 1);
    // Its arrow moves the page up by the small step, the trough by the large one.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, s->height() - 3));
    QCOMPARE(s->value(), 2);
    QCOMPARE(ovladac<QWidget>(&dlg, "picStranka")->y(), -2);
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, s->height() / 2 + 40));
    QCOMPARE(s->value(), 7);
    QCOMPARE(ovladac<QWidget>(&dlg, "picStranka")->y(), -7);
    s->setValue(100);
    QCOMPARE(ovladac<QWidget>(&dlg, "picStranka")->y(), -100);
    // At its maximum the end of the finger exercise lies at the viewport's bottom.
    s->setValue(s->maximum());
    // Bottom edge of lblCviceni in viewport coordinates. At the maximum value it must lie at most
    // 8 px above the viewport's bottom and not below it.
    const int konec
        = ovladac<QLabel>(&dlg, "lblCviceni")
              ->mapTo(ovladac<QWidget>(&dlg, "picOkno"), QPoint(0, ovladac<QLabel>(&dlg, "lblCviceni")->height()))
              .y();
    QVERIFY2(konec <= ovladac<QWidget>(&dlg, "picOkno")->height()
                 && konec >= ovladac<QWidget>(&dlg, "picOkno")->height() - 8,
             qPrintable(QString::number(konec)));
    // Every text fits its place on the page, and no two overlap.
    const QList<QLabel *> popisky = ovladac<QWidget>(&dlg, "picStranka")->findChildren<QLabel *>();
    // The page holds exactly 15 labels. Each one wraps and is tall enough for its wrapped text,
    // and the inner loop skips only the label compared with itself.
    QCOMPARE(popisky.size(), 15);
    for (QLabel *l : popisky) {
        QVERIFY2(l->wordWrap() && l->heightForWidth(l->width()) <= l->height(), qPrintable(l->objectName()));
        for (QLabel *m : popisky)
            QVERIFY2(l == m || !l->geometry().intersects(m->geometry()),
                     qPrintable(l->objectName() + QLatin1Char('/') + m->objectName()));
    }
    // Home-row keys and fingers, one per line with "\n" between them, left hand from little finger
    // to index finger.
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblKlavesyLeve"))->text(), QStringLiteral("a\ns\nd\nf"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblKlavesyPrave"))->text(), QString::fromUtf8("ů\nl\nk\nj"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblPrstyLeve"))->text(),
             QString::fromUtf8("malíček\nprsteník\nprostředník\nukazováček"));
}

void TstZacatecnik::lekceZacne_data()
{
    QTest::addColumn<int>("pozice");
    // The first lesson, one from the middle and the last one.
    QTest::newRow("01") << 1;
    QTest::newRow("33") << 33;
    QTest::newRow("62") << 62;
}

void TstZacatecnik::lekceZacne()
{
    QFETCH(int, pozice);
    Zacatecnik z;
    // A reference to the live state, so the checks after trigger() see what starting the lesson
    // changed.
    const ModPromenne &s = z.w.prubeh().stav();
    z.zbytekTextu();
    QString popisek;
    QString chybaVNastaveni;
    // Reads the loss-per-error field before editing it, to confirm it opens with the option value
    // 20. It then sets 15 and continues.
    PriModalnim<frmVUzivNastaveni> nastaveni([&](frmVUzivNastaveni *d) {
        chybaVNastaveni = ovladac<QLineEdit>(d, "txtChyba")->text();
        ovladac<QLineEdit>(d, "txtChyba")->setText(QStringLiteral("15"));
        pokracovat(d);
    });
    PriModalnim<frmVyuka> vyuka([&](frmVyuka *d) {
        ovladac<QComboBox>(d, "cmbVyuka")->setCurrentIndex(pozice);
        popisek = ovladac<QComboBox>(d, "cmbVyuka")->currentText();
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdVyuka"), Qt::LeftButton);
    });
    ovladac<QAction>(&z.w, "miVyuka")->trigger();
    QVERIFY(vyuka.probehlo());
    QVERIFY(nastaveni.probehlo());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(chybaVNastaveni, QStringLiteral("20"));
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.nazevTestu, popisek);
    QCOMPARE(s.radkyTextu, radkySouboru(z.lekce(popisek)));
    QVERIFY(!s.radkyTextu.isEmpty());
    // The window title joins a fixed prefix with two spaces before the dash and the chosen
    // caption.
    QCOMPARE(z.w.windowTitle(), QStringLiteral("Tastro  - ") + popisek);
    QCOMPARE(ovladac<QLabel>(&z.w, "lblNazev")->text(), popisek);
    QCOMPARE(ovladac<QLabel>(&z.w, "lblDoba")->text(), QStringLiteral("1 min"));
    QCOMPARE(ovladac<QLabel>(&z.w, "lblZtrata")->text(), QStringLiteral("15"));
    QCOMPARE(s.TestParameters.dobaTestu, qint16(1));
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(15));
    QCOMPARE(s.TestParameters.limitRychlosti, qint16(100));
    QCOMPARE(s.TestParameters.limitChyb, qint16(3));
    QVERIFY(s.napsanyText.isEmpty());
    QVERIFY(ovladac<PanelVyuky>(&z.w, "picVZadani")->isVisible());
    // Row 0 shows line 1 (its line end as a space).
    QCOMPARE(prvekPole<QLabel>(&z.w, "lblRadek", 0)->text().chopped(1), s.radkyTextu.first().chopped(1));
    QVERIFY(z.t.platform().messages.isEmpty());
}

void TstZacatecnik::lekceStornoVNastaveni()
{
    Zacatecnik z;
    frmVyuka dlg(z.w, &z.w);
    dlg.show();
    ovladac<QComboBox>(&dlg, "cmbVyuka")->setCurrentIndex(5);
    // Cancel is invoked through its slot directly rather than with a click.
    PriModalnim<frmVUzivNastaveni> nastaveni([](frmVUzivNastaveni *d) { d->cmdStorno_Click(); });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdVyuka"), Qt::LeftButton);
    QVERIFY(nastaveni.probehlo());
    QVERIFY(dlg.isVisible());
    // After a cancelled start the chooser keeps the lesson selected (5), and the main window shows
    // no lesson panel.
    QCOMPARE(ovladac<QComboBox>(&dlg, "cmbVyuka")->currentIndex(), 5);
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
    QVERIFY(!ovladac<PanelVyuky>(&z.w, "picVZadani")->isVisible());
}

void TstZacatecnik::lekceNelzeZahajit_data()
{
    QTest::addColumn<QString>("jak");
    // Four ways the lesson file can be unusable: deleted, zero bytes, only line ends, or a
    // directory at its path.
    QTest::newRow("missing") << "chybi";
    QTest::newRow("empty") << "prazdna";
    QTest::newRow("only line ends") << "konce";
    QTest::newRow("a folder in its place") << "slozka";
}

void TstZacatecnik::lekceNelzeZahajit()
{
    QFETCH(QString, jak);
    Zacatecnik z;
    const QString popisek = QString::fromUtf8("36 lekce ř");
    const QString soubor = z.lekce(popisek);
    // The shipped file is removed in every case; the "chybi" row leaves nothing behind, while the
    // other rows put something back at the same path.
    QVERIFY(QFile::remove(soubor));
    if (jak == QLatin1String("prazdna"))
        QVERIFY(writeBytes(soubor, QByteArray()));
    else if (jak == QLatin1String("konce"))
        QVERIFY(writeBytes(soubor, "\r\n\r\n"));
    else if (jak == QLatin1String("slozka"))
        QVERIFY(QDir().mkpath(soubor));
    frmVyuka dlg(z.w, &z.w);
    dlg.show();
    // Index 36 is "36 lekce ř", following the numbering-by-place rule checked in vybiracLekci.
    ovladac<QComboBox>(&dlg, "cmbVyuka")->setCurrentIndex(36);
    bool nastaveni = false;
    PriModalnim<frmVUzivNastaveni> hlidka([&](frmVUzivNastaveni *d) {
        nastaveni = true;
        d->cmdStorno_Click();
    });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdVyuka"), Qt::LeftButton);
    // Lets any queued dialog or message appear before the checks run.
    QCoreApplication::processEvents();
    // The failure is reported before the settings dialog would open, so the guard never runs.
    QVERIFY(!nastaveni);
    // Exactly one error message, titled "Přerušení" and naming the lesson; the chooser stays open
    // and nothing starts.
    QCOMPARE(z.t.platform().messages.size(), 1);
    const ShownMessage &m = z.t.platform().messages.first();
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    QCOMPARE(m.icon, MsgIcon::Error);
    QVERIFY(m.text.contains(popisek));
    QVERIFY(dlg.isVisible());
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
    QVERIFY(!ovladac<PanelVyuky>(&z.w, "picVZadani")->isVisible());
}

// A record of a history file: the title, and the gross keystrokes, duration,
// net keystrokes per minute and error % of the data line.
QByteArray zaznamHistorie(const QString &nazev, int hrube, const QString &doba, int zaMinutu, const QString &procento)
{
    // The first line is the title followed by underscore-separated fields. The data line repeats
    // hrube, because .arg fills every %1: zaznamHistorie(t, 130, "1 : 00", 120, "1,5385") gives
    // "130_2_1 : 00_130_120_1,5385_". Two "fj#" lines follow, with CRLF line ends throughout, and
    // CP1250 encoding keeps Czech titles readable.
    return encodeCp1250(nazev
                        + QStringLiteral("_3.5.2026_10:00:00_\r\n%1_2_%2_%1_%3_%4_\r\nfj#\r\nfj#\r\n")
                              .arg(hrube)
                              .arg(doba)
                              .arg(zaMinutu)
                              .arg(procento));
}

void TstZacatecnik::postupVeVybiraci()
{
    // Lessons 1, 2 and 5 done (2 twice), a short run of lesson 6 and a
    // practice text: opened from the menu, the chooser marks the three with
    // their best runs and selects lesson 6.
    Zacatecnik z;
    // A second identity is created and made current, because the main identity keeps no history
    // (see hlavniBezPostupu).
    QVERIFY(ZalozIdentitu(QStringLiteral("Jana"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Jana"));
    const QStringList lekce = seznamLekci();
    QVERIFY(writeBytes(
        SouborIdentity(QStringLiteral("Jana")),
        zaznamHistorie(lekce.at(1), 130, QStringLiteral("1 : 00"), 120, QStringLiteral("1,5385"))
            + zaznamHistorie(lekce.at(2), 100, QStringLiteral("1 : 00"), 90, QStringLiteral("2"))
            + zaznamHistorie(lekce.at(2), 160, QStringLiteral("1 : 00"), 141, QStringLiteral("1,2346"))
            + zaznamHistorie(lekce.at(5), 150, QStringLiteral("1 : 00"), 133, QStringLiteral("0"))
            + zaznamHistorie(lekce.at(6), 15, QStringLiteral("0 : 09"), 80, QStringLiteral("0"))
            + zaznamHistorie(QStringLiteral("01 dfjk"), 150, QStringLiteral("1 : 00"), 150, QStringLiteral("0"))));
    QStringList texty;
    int vybrano = -1;
    int sirkaSeznamu = 0;
    int sirkaZnacky = 0;
    PriModalnim<frmVyuka> vyuka([&](frmVyuka *d) {
        QComboBox *c = ovladac<QComboBox>(d, "cmbVyuka");
        for (int i = 0; i < c->count(); ++i)
            texty << c->itemText(i);
        vybrano = c->currentIndex();
        sirkaSeznamu = c->view()->minimumWidth();
        // Width of a marked entry, later compared with the popup list's minimum width so that the
        // mark is not cut off.
        sirkaZnacky = c->view()->fontMetrics().horizontalAdvance(c->itemText(2));
        // A lesson done starts under its caption, not under its mark.
        c->setCurrentIndex(2);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdVyuka"), Qt::LeftButton);
    });
    PriModalnim<frmVUzivNastaveni> nastaveni([](frmVUzivNastaveni *d) { pokracovat(d); });
    ovladac<QAction>(&z.w, "miVyuka")->trigger();
    QVERIFY(vyuka.probehlo());
    QCOMPARE(texty.size(), 63);
    QCOMPARE(texty.at(0), lekce.at(0));
    QCOMPARE(texty.at(1), QString::fromUtf8("01 lekce D F J K  ✓ 120 úhozů/min, 1,5 % chyb"));
    QCOMPARE(texty.at(2), QString::fromUtf8("02 lekce ů A  ✓ 141 úhozů/min, 1,2 % chyb"));
    QCOMPARE(texty.at(5), QString::fromUtf8("05 lekce I čárka  ✓ 133 úhozů/min, 0 % chyb"));
    // Lesson 6 has a record, but only a 9-second run, and it stays unmarked; lessons 3 and 4 have
    // no record at all.
    for (int i : {3, 4, 6, 7, 62})
        QCOMPARE(texty.at(i), lekce.at(i));
    // Lesson 6 is selected even though 3 and 4 are also unmarked, so the selection is not simply
    // the first lesson without a mark.
    QCOMPARE(vybrano, 6);
    QVERIFY2(sirkaSeznamu >= sirkaZnacky, qPrintable(QStringLiteral("%1 < %2").arg(sirkaSeznamu).arg(sirkaZnacky)));
    QVERIFY(nastaveni.probehlo());
    QCOMPARE(z.w.prubeh().stav().rezim, Rezim::Vyuka);
    // The lesson started from a marked entry uses the plain caption lekce.at(2) as its name and
    // its file, not the text with the mark.
    QCOMPARE(z.w.prubeh().stav().nazevTestu, lekce.at(2));
    QCOMPARE(z.w.prubeh().stav().radkyTextu, radkySouboru(z.lekce(lekce.at(2))));
}

void TstZacatecnik::hlavniBezPostupu()
{
    // The main identity keeps no history: even with another identity's
    // history beside it, nothing is marked and lesson 1 is selected.
    Zacatecnik z;
    // The identity is created, but the main identity stays current, so the history written for it
    // must not affect the chooser.
    QVERIFY(ZalozIdentitu(QStringLiteral("Jana"), QStringLiteral("tajne")));
    QVERIFY(writeBytes(SouborIdentity(QStringLiteral("Jana")),
                       zaznamHistorie(seznamLekci().at(1), 130, QStringLiteral("1 : 00"), 120, QStringLiteral("1"))));
    QVERIFY(jeHlavni(aktualniIdentita().jmeno()));
    QStringList texty;
    int vybrano = -1;
    PriModalnim<frmVyuka> vyuka([&](frmVyuka *d) {
        QComboBox *c = ovladac<QComboBox>(d, "cmbVyuka");
        for (int i = 0; i < c->count(); ++i)
            texty << c->itemText(i);
        vybrano = c->currentIndex();
        d->close();
    });
    ovladac<QAction>(&z.w, "miVyuka")->trigger();
    QVERIFY(vyuka.probehlo());
    // With no history shown, every entry equals the plain caption list.
    QCOMPARE(texty, seznamLekci());
    QCOMPARE(vybrano, 1);
}

// --- the list of practice texts ----------------------------------------------------------------------

void TstZacatecnik::seznamPisemnosti()
{
    Zacatecnik z;
    frmVyukaSeznam dlg(z.w, &z.w);
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Seznam písemností"));
    QCOMPARE(ovladac<QLabel>(&dlg, "Label1")->text(), QString::fromUtf8("Seznam písemností pro písmena:"));
    QListWidget *l = ovladac<QListWidget>(&dlg, "lstSeznam");
    // 33 practice texts are read from the procvicovani folder, listed as "01 dfjk" through "33 2".
    QCOMPARE(l->count(), 33);
    QCOMPARE(l->item(0)->text(), QStringLiteral("01 dfjk"));
    QCOMPARE(l->item(1)->text(), QString::fromUtf8("02 ů a"));
    QCOMPARE(l->item(32)->text(), QStringLiteral("33 2"));
    // Nothing is selected at first, so the preview button stays disabled until a row is clicked.
    QVERIFY(l->selectedItems().isEmpty());
    QVERIFY(!ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdOK")->isDefault());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    kliknoutNa(l, 2);
    QVERIFY(ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
    // Row 2 is the third text, "03 l s".
    QCOMPARE(dlg.vybranyNazev(), QStringLiteral("03 l s"));
}

void TstZacatecnik::seznamOkBezVyberu()
{
    Zacatecnik z;
    frmVyukaSeznam dlg(z.w, &z.w);
    dlg.show();
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    // OK with no selection shows an information message and leaves the list open without starting
    // anything.
    QCOMPARE(z.t.platform().messageTexts(), QStringList{QString::fromUtf8("Nemáte vybrán žádný test.")});
    QCOMPARE(z.t.platform().messages.first().icon, MsgIcon::Information);
    QCOMPARE(z.t.platform().messages.first().title, QString::fromUtf8("Přerušení"));
    QVERIFY(dlg.isVisible());
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
}

void TstZacatecnik::seznamZacne_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("OK") << "ok";
    QTest::newRow("double click") << "dvojklik";
    QTest::newRow("Enter") << "enter";
}

void TstZacatecnik::seznamZacne()
{
    QFETCH(QString, jak);
    Zacatecnik z;
    const ModPromenne &s = z.w.prubeh().stav();
    frmVyukaSeznam dlg(z.w, &z.w);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QString nazev = QString::fromUtf8("23 á ř");
    // The row is looked up by text rather than by a fixed index.
    const int radek = radekSeznamu(ovladac<QListWidget>(&dlg, "lstSeznam"), nazev);
    QVERIFY(radek >= 0);
    // For the "dvojklik" row the double click alone must start the text; the other rows only
    // select here and start with OK or Return below.
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), radek, jak == QLatin1String("dvojklik"));
    if (jak == QLatin1String("ok"))
        QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    else if (jak == QLatin1String("enter"))
        QTest::keyClick(ovladac<QListWidget>(&dlg, "lstSeznam"), Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.nazevTestu, nazev);
    QCOMPARE(s.radkyTextu, radkySouboru(z.procvicovani(nazev)));
    QCOMPARE(z.w.windowTitle(), QStringLiteral("Tastro  - ") + nazev);
    QVERIFY(ovladac<PanelVyuky>(&z.w, "picVZadani")->isVisible());
    // The free-copying box stays usable (it is hidden, not disabled).
    QVERIFY(ovladac<TypingBox>(&z.w, "txtVysledek")->isEnabled());
    QVERIFY(z.t.platform().messages.isEmpty());
}

void TstZacatecnik::seznamNelzeZahajit_data()
{
    QTest::addColumn<QByteArray>("obsah"); // null: the file is gone
    QTest::newRow("vanished") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    // Only line ends, mixing CRLF and a bare LF.
    QTest::newRow("blank lines") << QByteArray("\r\n\n\r\n");
}

void TstZacatecnik::seznamNelzeZahajit()
{
    QFETCH(QByteArray, obsah);
    Zacatecnik z;
    frmVyukaSeznam dlg(z.w, &z.w);
    dlg.show();
    const QString nazev = QStringLiteral("11 t");
    const QString soubor = z.procvicovani(nazev);
    const int radek = radekSeznamu(ovladac<QListWidget>(&dlg, "lstSeznam"), nazev);
    // The text is selected before its file is changed, because the list was filled when the dialog
    // was built; the entry stays after the file goes away.
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), radek);
    QVERIFY(QFile::remove(soubor));
    if (!obsah.isNull())
        QVERIFY(writeBytes(soubor, obsah));
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    QCOMPARE(z.t.platform().messages.size(), 1);
    const ShownMessage &m = z.t.platform().messages.first();
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    QCOMPARE(m.icon, MsgIcon::Error);
    // The message names the text inside Czech quotation marks.
    QVERIFY(m.text.contains(QString::fromUtf8("„11 t“")));
    QVERIFY(dlg.isVisible());
    // A failed start keeps the selection and leaves no lines loaded in the running state.
    QCOMPARE(dlg.vybranyNazev(), nazev);
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
    QVERIFY(z.w.prubeh().stav().radkyTextu.isEmpty());
    QVERIFY(!ovladac<PanelVyuky>(&z.w, "picVZadani")->isVisible());
    // Another text still starts from the same list.
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), 0);
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(z.w.prubeh().stav().nazevTestu, QStringLiteral("01 dfjk"));
}

void TstZacatecnik::seznamStorno_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("Storno") << "storno";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "zavrit";
}

void TstZacatecnik::seznamStorno()
{
    QFETCH(QString, jak);
    Zacatecnik z;
    frmVyukaSeznam dlg(z.w, &z.w);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Three ways to close the dialog: the Storno button, Esc in the list, or closing the window
    // directly.
    if (jak == QLatin1String("storno"))
        QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdStorno"), Qt::LeftButton);
    else if (jak == QLatin1String("esc"))
        QTest::keyClick(ovladac<QListWidget>(&dlg, "lstSeznam"), Qt::Key_Escape);
    else
        dlg.close();
    QVERIFY(!dlg.isVisible());
    // With nothing started, the typing box stays disabled.
    QVERIFY(!ovladac<TypingBox>(&z.w, "txtVysledek")->isEnabled());
    QVERIFY(z.w.prubeh().stav().rezim == Rezim::Zadny);
}

void TstZacatecnik::seznamUkaz()
{
    Zacatecnik z;
    frmVyukaSeznam dlg(z.w, &z.w);
    dlg.show();
    const QString nazev = QString::fromUtf8("02 ů a");
    kliknoutNa(ovladac<QListWidget>(&dlg, "lstSeznam"), radekSeznamu(ovladac<QListWidget>(&dlg, "lstSeznam"), nazev));
    QString text, jmeno;
    bool nahled = false;
    PriModalnim<frmUkaz> ukaz([&](frmUkaz *u) {
        // cesta() is expected to end in backslash-separated "\Procvicovani\02 ů a.vyu", which is a
        // different form from the on-disk path z.procvicovani returns.
        nahled = u->cesta().endsWith(QStringLiteral("\\Procvicovani\\") + nazev + QStringLiteral(".vyu"));
        text = ovladac<QPlainTextEdit>(u, "txtUkaz")->toPlainText();
        jmeno = ovladac<QLabel>(u, "lblNazev")->text();
        u->close();
    });
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdUkaz"), Qt::LeftButton);
    QVERIFY(ukaz.probehlo());
    QVERIFY(nahled);
    QCOMPARE(jmeno, nazev);
    // The preview shows the file's CP1250 text with each CRLF turned into a single newline.
    QCOMPARE(text,
             decodeCp1250(readBytes(z.procvicovani(nazev))).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Closing the preview returns to the list with the same text still selected.
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.vybranyNazev(), nazev);
}

void TstZacatecnik::prazdnaSlozka()
{
    Zacatecnik z;
    // With the whole folder removed, the list is empty, the preview stays disabled, and OK gives
    // the same "no test selected" message as OK without a selection.
    QVERIFY(QDir(z.t.programFolder() + QStringLiteral("/procvicovani")).removeRecursively());
    frmVyukaSeznam dlg(z.w, &z.w);
    dlg.show();
    QCOMPARE(ovladac<QListWidget>(&dlg, "lstSeznam")->count(), 0);
    QVERIFY(!ovladac<QPushButton>(&dlg, "cmdUkaz")->isEnabled());
    QTest::mouseClick(ovladac<QPushButton>(&dlg, "cmdOK"), Qt::LeftButton);
    QCOMPARE(z.t.platform().messageTexts(), QStringList{QString::fromUtf8("Nemáte vybrán žádný test.")});
}

void TstZacatecnik::procvicovaniZMenu()
{
    Zacatecnik z;
    // The results are read through priprava() on this path, unlike the lesson tests, which read
    // prubeh().stav().
    PripravaTestu &s = z.w.priprava();
    bool vystredene = false;
    PriModalnim<frmVUzivNastaveni> nastaveni([&](frmVUzivNastaveni *d) {
        // The settings dialog must also open centred, using the same twips-to-pixels comparison as
        // vybiracZMenu.
        vystredene = qAbs(d->x() + d->width() / 2 - twipsToPx(app().platform->ScreenSize().width() / 2)) <= 1;
        ovladac<QLineEdit>(d, "txtChyba")->setText(QStringLiteral("12"));
        ovladac<QLineEdit>(d, "txtLRychlost")->setText(QStringLiteral("80"));
        ovladac<QLineEdit>(d, "txtLChyba")->setText(QStringLiteral("4"));
        pokracovat(d);
    });
    PriModalnim<frmVyukaSeznam> seznam([&](frmVyukaSeznam *d) {
        kliknoutNa(ovladac<QListWidget>(d, "lstSeznam"), 2);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    // The beginner menu's click handler runs first; the practice action must then be enabled
    // before it is triggered.
    z.w.muZacatecnik_Click();
    QVERIFY(ovladac<QAction>(&z.w, "miProcvicovani")->isEnabled());
    ovladac<QAction>(&z.w, "miProcvicovani")->trigger();
    QVERIFY(nastaveni.probehlo());
    QVERIFY(seznam.probehlo());
    QVERIFY(vystredene);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(s.rezim, Rezim::Vyuka);
    QCOMPARE(s.nazevTestu, QStringLiteral("03 l s"));
    QCOMPARE(s.TestParameters.dobaTestu, qint16(1));
    // 12, 80 and 4 come from the edited fields and replace the option values 20, 100 and 3; the
    // duration stays at 1.
    QCOMPARE(s.TestParameters.ztrataZaChybu, qint16(12));
    QCOMPARE(s.TestParameters.limitRychlosti, qint16(80));
    QCOMPARE(s.TestParameters.limitChyb, qint16(4));
    QCOMPARE(ovladac<QLabel>(&z.w, "lblZtrata")->text(), QStringLiteral("12"));
    QVERIFY(z.t.platform().messages.isEmpty());
}

void TstZacatecnik::oknaMajiPevnouVelikost()
{
    Zacatecnik z;
    frmVyuka vyuka(z.w, &z.w);
    frmVyukaSeznam seznam(z.w, &z.w);
    frmInformace informace(&z.w);
    frmVUzivNastaveni nastaveni(z.w, &z.w);
    // Expected fixed size of each dialog in twips.
    const QList<QPair<QDialog *, QSize>> okna{{&vyuka, twipsSize(5100, 2970)},
                                              {&seznam, twipsSize(3480, 6225)},
                                              {&informace, twipsSize(11025, 6615)},
                                              {&nastaveni, twipsSize(4470, 4380)}};
    for (const auto &[okno, velikost] : okna) {
        // Equal minimum and maximum sizes mean the dialog cannot be resized, and the flags checked
        // next mean it has no minimise or maximise buttons.
        QCOMPARE(okno->minimumSize(), velikost);
        QCOMPARE(okno->maximumSize(), velikost);
        QVERIFY(!(okno->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(okno->windowFlags() & Qt::WindowMaximizeButtonHint));
        // Every control lies inside the window, and every label's text fits.
        for (const QWidget *c : okno->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(okno->rect().contains(c->geometry()), qPrintable(okno->objectName() + c->objectName()));
        for (const QLabel *l : okno->findChildren<QLabel *>()) {
            // Wrapping labels must be tall enough for their wrapped text; single-line labels must
            // be wide enough for their text.
            if (l->wordWrap())
                QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->objectName()));
            else
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
        }
    }
}

// Creates the application and runs every private slot, each with its data rows. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstZacatecnik)
#include "tst_zacatecnik.moc"
