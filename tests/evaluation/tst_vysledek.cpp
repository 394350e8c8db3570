// The result window on the real main window: a test typed on a shipped
// exercise and ended by the clock or F5, the six results, the record appended
// to the current identity's history, the ways of closing the window and the
// reset they run, saving to a file and what happens when a file cannot be
// written. The window is opened without a nested event loop (shown modal,
// loaded) so the test drives its buttons directly.

#include "program.h"
#include "ovladace.h"

#include "engine/hodiny.h"
#include "evaluation/frmvysledek.h"
#include "evaluation/normy.h"
#include "evaluation/frmvyhodnoceni.h"
#include "evaluation/protokolview.h"
#include "evaluation/tisk.h"
#include "evaluation/ulozeni.h"
#include "identities/identity.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "sources/frmzkouska.h"
#include "sources/lekce.h"
#include "sources/radky.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <unistd.h>

namespace {

const QString kJaro = QStringLiteral("001 Jaro");

struct Vysledek : Program {
    std::unique_ptr<frmVysledek> dlg;

    Vysledek()
    {
        // The end of a test opens the window as the program does, but returns
        // at once, with the window shown modal.
        w->otevritVysledek = [this] {
            dlg = std::make_unique<frmVysledek>(w.get(), *w, app(), aktualniIdentita().jmeno());
            dlg->otevrit();
        };
    }
    ~Vysledek() { dlg.reset(); }

    // A one-minute test on "001 Jaro", as the one-minute entry prepares it.
    void pripravit(int ztrata)
    {
        moznosti().Chyba = static_cast<qint16>(ztrata);
        priprava().bezOprav = false;
        priprava().TestParameters.dobaTestu = 1;
        priprava().TestParameters.ztrataZaChybu = static_cast<qint16>(ztrata);
        QVERIFY(w->spustitCviceni(kJaro, nullptr));
    }

    // Types the text and ends the test after `sekund`: by the clock at a full
    // minute, otherwise by F5.
    void test(const QString &text, double sekund)
    {
        napsat(text);
        if (sekund >= 60) {
            // The clock stops with the end, as the window then shows the result.
            for (int i = 0; i < 7000 && !dlg; ++i)
                bezet(0.01);
        } else {
            bezet(sekund);
            ovladac<QAction>(w.get(), "miVyhodnoceniTestu")->trigger();
        }
    }

    QStringList popisky() const
    {
        return {ovladac<QLabel>(dlg.get(), "lblHrubeUhozy")->text(),
                ovladac<QLabel>(dlg.get(), "lblPocetChyb")->text(),
                ovladac<QLabel>(dlg.get(), "lblDobaTestu")->text(),
                ovladac<QLabel>(dlg.get(), "lblCisteUhozy")->text(),
                ovladac<QLabel>(dlg.get(), "lblCisteUhozyMin")->text(),
                ovladac<QLabel>(dlg.get(), "lblProcentoChyb")->text()};
    }

    QString soubor(const QString &jmeno) const { return t.programFolder() + QLatin1Char('/') + jmeno; }
    QString ide(const QString &jmeno) const
    {
        return soubor(QStringLiteral("uzivatele/") + jmeno + QStringLiteral(".ide"));
    }

    void identita(const QString &jmeno)
    {
        QVERIFY(ZalozIdentitu(jmeno, QStringLiteral("tajne")));
        PrepniIdentitu(jmeno);
    }
};

// One record as the history file and test files hold it.
QByteArray zaznam(const QString &hlavicka, const QStringList &udaje, const QString &napsany, const QString &oznaceny)
{
    return encodeCp1250(hlavicka + QStringLiteral("\r\n") + udaje.join(QLatin1Char('_')) + QStringLiteral("_\r\n")
                        + napsany + QStringLiteral("#\r\n") + oznaceny + QStringLiteral("#\r\n"));
}

QString hlavicka(ScriptedPlatform &p)
{
    return kJaro + QLatin1Char('_') + p.DateText() + QLatin1Char('_') + p.TimeText() + QLatin1Char('_');
}

bool jeRoot()
{
    return ::geteuid() == 0;
}

} // namespace

class TstVysledek : public QObject {
    Q_OBJECT

private slots:
    void oknoJakJeNavrzene_data();
    void oknoJakJeNavrzene();
    void vysledkyHistorieAUlozeni_data();
    void vysledkyHistorieAUlozeni();
    void bezZahajeniZadnyVysledek();
    void hlavniNikamNezapisuje_data();
    void hlavniNikamNezapisuje();
    void nezapsanaHistorieVaruje_data();
    void nezapsanaHistorieVaruje();
    void zavreni_data();
    void zavreni();
    void klavesyHnedPoOtevreni_data();
    void klavesyHnedPoOtevreni();
    void konecNecinnosti();
    void hlavniNabidneIdentitu();
    void verdiktNormy();
    void zkouskaNanecisto();
    void behemNacitaniNelzeZavrit();
    void zrusenyDialogNechaOknoOtevrene();
    void ulozitDoExistujiciho_data();
    void ulozitDoExistujiciho();
    void neulozenoNechaOknoOtevrene_data();
    void neulozenoNechaOknoOtevrene();
    void ulozitJako_data();
    void ulozitJako();
    void podrobne();
    void tiskAPdf();
    void hodnoceniSouhlasiSOknem_data();
    void hodnoceniSouhlasiSOknem();
    void dalsiLekce_data();
    void dalsiLekce();
};

// --- the window -------------------------------------------------------------------------

void TstVysledek::oknoJakJeNavrzene_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Label1" << 240 << 120 << QString::fromUtf8("Hrubé úhozy:");
    QTest::newRow("lblHrubeUhozy") << "lblHrubeUhozy" << 2160 << 120 << "";
    QTest::newRow("Label2") << "Label2" << 240 << 480 << QString::fromUtf8("Počet chyb:");
    QTest::newRow("lblPocetChyb") << "lblPocetChyb" << 2160 << 480 << "";
    QTest::newRow("label10") << "label10" << 240 << 840 << "Doba testu:";
    QTest::newRow("lblDobaTestu") << "lblDobaTestu" << 2040 << 840 << "";
    QTest::newRow("Label5") << "Label5" << 240 << 1200 << "";
    QTest::newRow("Label3") << "Label3" << 240 << 1320 << QString::fromUtf8("Čisté úhozy:");
    QTest::newRow("lblCisteUhozy") << "lblCisteUhozy" << 2160 << 1320 << "";
    QTest::newRow("label7") << "label7" << 240 << 1680 << QString::fromUtf8("Čisté úhozy za minutu:");
    QTest::newRow("lblCisteUhozyMin") << "lblCisteUhozyMin" << 2280 << 1680 << "";
    QTest::newRow("Label4") << "Label4" << 240 << 2040 << "Procento chyb:";
    QTest::newRow("lblProcentoChyb") << "lblProcentoChyb" << 2280 << 2040 << "";
    QTest::newRow("Label6") << "Label6" << 240 << 2355 << "";
    QTest::newRow("cmdUloz") << "cmdUloz" << 240 << 2520 << QString::fromUtf8("&Uložit");
    QTest::newRow("cmdOK") << "cmdOK" << 1680 << 2520 << "OK";
    QTest::newRow("cmdPodrobne") << "cmdPodrobne" << 2640 << 2520 << QString::fromUtf8("&Podrobně");
    // Below the prescribed part.
    QTest::newRow("cmdTisk") << "cmdTisk" << 240 << 3000 << "Tisk...";
    QTest::newRow("cmdUlozitPdf") << "cmdUlozitPdf" << 1560 << 3000 << QString::fromUtf8("Uložit jako PDF...");
}

void TstVysledek::oknoJakJeNavrzene()
{
    QFETCH(QString, nazev);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QString, text);
    TestContext t;
    frmZaklad w{stavTestu()};
    frmVysledek dlg(&w, w, app(), aktualniIdentita().jmeno());
    QCOMPARE(dlg.windowTitle(), QString::fromUtf8("Vyhodnocení"));
    QCOMPARE(pxToTwips(dlg.width()), 3750);
    // The prescribed 3090 and the print buttons' row below.
    QCOMPARE(pxToTwips(dlg.height()), 3570);
    QVERIFY(dlg.isModal());
    QVERIFY(!(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    auto *c = dlg.findChild<QWidget *>(nazev);
    QVERIFY(c);
    QCOMPARE(pxToTwips(c->x()), left);
    QCOMPARE(pxToTwips(c->y()), top);
    if (auto *l = qobject_cast<QLabel *>(c))
        QCOMPARE(l->text(), text);
    if (auto *b = qobject_cast<QPushButton *>(c))
        QCOMPARE(b->text(), text);
    if (nazev.startsWith(QLatin1String("lbl")))
        QVERIFY(static_cast<QLabel *>(c)->alignment() & Qt::AlignRight);
    if (nazev == QLatin1String("Label5") || nazev == QLatin1String("Label6")) {
        QCOMPARE(pxToTwips(c->width()), 3375);
        QCOMPARE(pxToTwips(c->height()), 60);
    }
}

// --- results, the history record and the saved record -----------------------------------

void TstVysledek::vysledkyHistorieAUlozeni_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<double>("sekund");
    QTest::addColumn<int>("ztrata");
    QTest::addColumn<QStringList>("popisky");
    QTest::addColumn<QString>("historie3"); // typed text as the history keeps it
    QTest::addColumn<QString>("historie4"); // marked text
    QTest::addColumn<QString>("ulozeno3");  // typed text as a saved file keeps it
    QTest::addColumn<QString>("ulozeno4");

    const QString presne = QString::fromUtf8("Jaro přichází");
    const QString chyba = QString::fromUtf8("Jaro přuchází");
    const QString chybaZnacena = QString::fromUtf8("Jaro př_chází");
    // 13 characters, the capital J counts twice: 14 gross keystrokes.
    QTest::newRow("exact copy, the clock ends it")
        << presne << 61.0 << 20 << QStringList{"14", "0", "1 : 00", "14", "14", "0"} << presne << presne << presne
        << presne;
    // 1 error of 14: 7.142857 % to four places; (14 - 2) per half minute.
    QTest::newRow("one wrong letter, F5 at 30 s")
        << chyba << 30.0 << 2 << QStringList{"14", "1", "00 : 30", "12", "24", "7,1429"} << chyba << chybaZnacena
        << chyba << chybaZnacena;
    QTest::newRow("net below zero shows 0")
        << chyba << 61.0 << 20 << QStringList{"14", "1", "1 : 00", "0", "0", "7,1429"} << chyba << chybaZnacena << chyba
        << chybaZnacena;
    // A missing letter is marked in the typed text, where the text goes on,
    // and only a saved test keeps that mark.
    const QString chybi = QString::fromUtf8("Jaro přchází");
    QTest::newRow("a missing letter") << chybi << 45.0 << 1 << QStringList{"13", "1", "00 : 45", "12", "16", "7,6923"}
                                      << chybi << chybi << QString::fromUtf8("Jaro př_hází") << chybi;
    // Enter where the exercise has a space is no error; the line break is CR LF
    // in the record and counts 2 + 2; "J", "." and the second "J" count twice.
    const QString dveRadky = QString::fromUtf8("Jaro přichází pomalu a nenápadně.\r\nJeště");
    QTest::newRow("Enter for a space") << QString::fromUtf8("Jaro přichází pomalu a nenápadně.\nJeště") << 61.0 << 20
                                       << QStringList{"45", "0", "1 : 00", "45", "45", "0"} << dveRadky << dveRadky
                                       << dveRadky << dveRadky;
}

void TstVysledek::vysledkyHistorieAUlozeni()
{
    QFETCH(QString, napsano);
    QFETCH(double, sekund);
    QFETCH(int, ztrata);
    QFETCH(QStringList, popisky);
    QFETCH(QString, historie3);
    QFETCH(QString, historie4);
    QFETCH(QString, ulozeno3);
    QFETCH(QString, ulozeno4);

    Vysledek v;
    v.identita(QStringLiteral("Karel"));
    v.pripravit(ztrata);
    v.p().messages.clear();
    v.test(napsano, sekund);
    QVERIFY(v.dlg);
    QVERIFY(v.dlg->isVisible());
    QVERIFY(v.dlg->nacteno());
    QCOMPARE(v.dlg->windowTitle(), QString::fromUtf8("Vyhodnocení- 001 Jaro"));
    QCOMPARE(v.popisky(), popisky);
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdOK")->isEnabled());
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdUloz")->isEnabled());
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdPodrobne")->isEnabled());
    QVERIFY(v.p().messages.isEmpty());

    // The main window is at rest under the window, ready for another attempt.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(prvekPole<QLabel>(v.w.get(), "lblMinuta", i)->text(), QStringLiteral("00"));
        QCOMPARE(prvekPole<QLabel>(v.w.get(), "lblSekunda", i)->text(), QStringLiteral("00"));
    }
    QCOMPARE(frmZaklad::sirka(ovladac<Prechod>(v.w.get(), "lblZacatek")), 15);
    QVERIFY(ovladac<QLabel>(v.w.get(), "lblZahajeni")->text().isEmpty());
    QVERIFY(ovladac<Casovac>(v.w.get(), "tmrCasik")->Enabled());
    QVERIFY(ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
    QVERIFY(v.s().ignorovatVstup);
    QVERIFY(!v.s().napsanoNeco);
    QCOMPARE(v.s().pocetChyb, popisky[1].toInt());
    QCOMPARE(v.s().TestParameters.zahajeni, 0);
    QCOMPARE(v.s().TestParameters.ukonceni, 0);

    // The record in the identity's history, the keystroke statistics beside
    // it; nothing else in the folder (no journal, no temporary file).
    const QString h = hlavicka(v.p());
    QCOMPARE(readBytes(v.ide(QStringLiteral("Karel"))), zaznam(h, popisky, historie3, historie4));
    QCOMPARE(QDir(v.soubor(QStringLiteral("uzivatele"))).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Karel.ide", "klavesy.sqlite"}));

    // Saved to a new file: the same figures, the texts as marked.
    const QString tst = v.soubor(QStringLiteral("pokus.tst"));
    v.p().saveAnswers.enqueue(tst);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    QCOMPARE(v.p().saveCalls.size(), 1);
    QCOMPARE(v.p().saveCalls[0].fileName, QString());
    QCOMPARE(v.p().saveCalls[0].filter, QStringLiteral("Test soubor (*.tst)|*.tst|"));
    QCOMPARE(v.p().saveCalls[0].initDir, v.t.programFolder());
    QVERIFY(v.p().messages.isEmpty()); // a new file is not asked about
    QCOMPARE(readBytes(tst), zaznam(h, popisky, ulozeno3, ulozeno4));
    QVERIFY(!v.dlg->isVisible());
    QCOMPARE(v.w->hotovyTest(), nullptr);
}

void TstVysledek::bezZahajeniZadnyVysledek()
{
    // F5 before the first keystroke: the test has no start, so there is no
    // result to show or keep (its duration would be the time of day).
    Vysledek v;
    v.identita(QStringLiteral("Karel"));
    const QByteArray historie = readBytes(v.ide(QStringLiteral("Karel")));
    v.pripravit(20);
    QTest::keyClick(ovladac<TypingBox>(v.w.get(), "txtVysledek"), Qt::Key_F5);
    ovladac<QAction>(v.w.get(), "miVyhodnoceniTestu")->trigger();
    QVERIFY(!v.dlg);
    QCOMPARE(readBytes(v.ide(QStringLiteral("Karel"))), historie);
    QVERIFY(!ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
    // The prepared test is still there to be typed.
    v.napsat(QStringLiteral("J"));
    QVERIFY(v.s().testZahajen);
}

void TstVysledek::hlavniNikamNezapisuje_data()
{
    QTest::addColumn<QString>("identita");
    QTest::newRow("Hlavni") << "Hlavni";
    // The main identity in any spelling of case: no "hlavni.ide" appears.
    QTest::newRow("hlavni") << "hlavni";
    QTest::newRow("HLAVNI") << "HLAVNI";
}

void TstVysledek::hlavniNikamNezapisuje()
{
    QFETCH(QString, identita);
    Vysledek v;
    QCOMPARE(aktualniIdentita().jmeno(), QStringLiteral("Hlavni"));
    aktualniIdentita().nastavit(identita);
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přichází"), 61);
    QVERIFY(v.dlg && v.dlg->nacteno());
    QCOMPARE(ovladac<QLabel>(v.dlg.get(), "lblHrubeUhozy")->text(), QStringLiteral("14"));
    QVERIFY(!v.dlg->historieSelhala());
    QVERIFY(QDir(v.soubor(QStringLiteral("uzivatele")))
                .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)
                .isEmpty());
    QCOMPARE(v.p().messages.size(), 1); // the instruction only
    // It can still be saved.
    v.p().saveAnswers.enqueue(v.soubor(QStringLiteral("hlavni.tst")));
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    QVERIFY(readBytes(v.soubor(QStringLiteral("hlavni.tst"))).startsWith("001 Jaro_"));
}

// --- a history that cannot be written ----------------------------------------------------

void TstVysledek::nezapsanaHistorieVaruje_data()
{
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("rezim");
    QTest::newRow("missing file") << "chybi"
                                  << "Cviceni";
    QTest::newRow("a folder in its place") << "slozka"
                                           << "Cviceni";
    QTest::newRow("a file that takes nothing") << "plny"
                                               << "Cviceni";
    QTest::newRow("read-only file") << "jenCist"
                                    << "Cviceni";
    QTest::newRow("practice, missing file") << "chybi"
                                            << "Vyuka";
}

void TstVysledek::nezapsanaHistorieVaruje()
{
    QFETCH(QString, jak);
    QFETCH(QString, rezim);
    if (jak == QLatin1String("jenCist") && jeRoot())
        QSKIP("root writes to read-only files");
    Vysledek v;
    v.identita(QStringLiteral("Karel"));
    const QString ide = v.ide(QStringLiteral("Karel"));
    if (jak == QLatin1String("chybi")) {
        QVERIFY(QFile::remove(ide));
    } else if (jak == QLatin1String("slozka")) {
        QVERIFY(QFile::remove(ide));
        QVERIFY(QDir().mkpath(ide));
    } else if (jak == QLatin1String("plny")) {
        QVERIFY(QFile::remove(ide));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), ide));
    } else {
        QVERIFY(writeBytes(ide, "stary\r\n"));
        QVERIFY(QFile::setPermissions(ide, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    }
    const QByteArray predtim = jak == QLatin1String("jenCist") ? readBytes(ide) : QByteArray();

    v.pripravit(20);
    if (rezim == QLatin1String("Vyuka")) {
        // A line and a half of a practice.
        v.w->zahajitVyuku(QStringLiteral("01 dfjk"), {QStringLiteral("fff jjj\r"), QStringLiteral("fjf")});
        for (QChar c : QStringLiteral("fff jjj fj"))
            QTest::sendKeyEvent(QTest::Click, ovladac<TypingBox>(v.w.get(), "txtVVysledek"), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        QCOMPARE(v.s().zaznamVyuky, QStringLiteral("fff jjj \r\nfj"));
    } else {
        v.napsat(QString::fromUtf8("Jaro přichází"));
    }
    v.p().messages.clear();
    bool vysledkyVidet = false;
    v.p().onMessage = [&](const ShownMessage &) {
        vysledkyVidet = v.dlg && v.dlg->isVisible() && v.dlg->nacteno()
            && !ovladac<QLabel>(v.dlg.get(), "lblHrubeUhozy")->text().isEmpty();
    };
    v.bezet(30);
    v.w->UkoncitTest();

    QVERIFY(v.dlg && v.dlg->historieSelhala());
    QCOMPARE(v.p().messages.size(), 1);
    const ShownMessage m = v.p().messages.first();
    QCOMPARE(m.text, zpravaHistorieNezapsana(QStringLiteral("Karel")));
    QCOMPARE(m.icon, MsgIcon::Warning);
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    QVERIFY(vysledkyVidet); // the results first, then the warning
    QVERIFY(v.dlg->isVisible());
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdUloz")->isEnabled());

    // Nothing was made in its place, nothing half written.
    if (jak == QLatin1String("chybi"))
        QVERIFY(!QFileInfo::exists(ide));
    else if (jak == QLatin1String("slozka"))
        QVERIFY(QFileInfo(ide).isDir());
    else if (jak == QLatin1String("jenCist"))
        QCOMPARE(readBytes(ide), predtim);

    // The test can still be saved where it can be written.
    const QString tst = v.soubor(QStringLiteral("zachrana.tst"));
    v.p().saveAnswers.enqueue(tst);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    QVERIFY(!v.dlg->isVisible());
    QVERIFY(readBytes(tst).startsWith(rezim == QLatin1String("Vyuka") ? "01 dfjk_" : "001 Jaro_"));
}

// --- closing --------------------------------------------------------------------------------

void TstVysledek::zavreni_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "krizek";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Save") << "ulozit";
}

void TstVysledek::zavreni()
{
    QFETCH(QString, jak);
    Vysledek v;
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přuchází"), 61);
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(!ovladac<TypingBox>(v.w.get(), "txtVysledek")->isEnabled()); // the end at full time disabled it
    const QString zadani = v.s().zadaniCil;
    // Past the moment in which keys press nothing.
    v.p().advance(kStrazKlavesMs / 1000.0);

    if (jak == QLatin1String("ok")) {
        QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdOK"), Qt::LeftButton);
    } else if (jak == QLatin1String("esc")) {
        QTest::keyClick(ovladac<QPushButton>(v.dlg.get(), "cmdOK"), Qt::Key_Escape);
    } else if (jak == QLatin1String("enter")) {
        QTest::keyClick(ovladac<QPushButton>(v.dlg.get(), "cmdOK"), Qt::Key_Return);
    } else if (jak == QLatin1String("krizek")) {
        v.dlg->close();
    } else {
        v.p().saveAnswers.enqueue(v.soubor(QStringLiteral("a.tst")));
        QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    }
    QVERIFY(!v.dlg->isVisible());

    // Reset: results, typed text and flags gone, the exercise still loaded.
    QCOMPARE(v.w->hotovyTest(), nullptr);
    QVERIFY(ovladac<TypingBox>(v.w.get(), "txtVysledek")->toPlainText().isEmpty());
    QVERIFY(v.s().napsanyText.isEmpty());
    QVERIFY(ovladac<TypingBox>(v.w.get(), "txtVysledek")->isEnabled());
    QVERIFY(!ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
    QVERIFY(!v.s().ignorovatVstup);
    QVERIFY(!v.s().testZahajen);
    QCOMPARE(v.s().pocetChyb, 0);
    QVERIFY(v.s().poziceChyb.isEmpty());
    QCOMPARE(v.s().rezim, Rezim::Cviceni);
    QCOMPARE(v.s().nazevTestu, kJaro);
    QCOMPARE(v.s().zadaniCil, zadani);
    QCOMPARE(v.w->focusWidget(), static_cast<QWidget *>(ovladac<TypingBox>(v.w.get(), "txtVysledek")));

    // Typing again starts a fresh test at the new time.
    v.p().advance(7.3);
    v.napsat(QStringLiteral("J"));
    QVERIFY(v.s().testZahajen);
    QVERIFY(ovladac<Casovac>(v.w.get(), "tmrCas")->Enabled());
    QCOMPARE(v.s().TestParameters.zahajeni, celeSekundy(app().platform->casHodin()));
    QCOMPARE(v.s().TestParameters.startHodin, v.s().TestParameters.zahajeni);
    QCOMPARE(v.s().napsanyText, QStringLiteral("J"));
}

void TstVysledek::klavesyHnedPoOtevreni_data()
{
    // The keys a learner still typing might press as the window appears.
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("modifikatory");
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Alt+U (Uložit)") << int(Qt::Key_U) << int(Qt::AltModifier);
}

void TstVysledek::klavesyHnedPoOtevreni()
{
    // Keys in the first 0.7 s after the result appears press nothing in it;
    // after that they work as always.
    QFETCH(int, klavesa);
    QFETCH(int, modifikatory);
    Vysledek v;
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přichází"), 61);
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(v.dlg->isVisible());
    QWidget *fokus = v.dlg->focusWidget();
    QVERIFY(fokus);
    const auto stisk = [&] {
        QTest::keyClick(fokus, Qt::Key(klavesa), Qt::KeyboardModifiers(modifikatory));
        QCoreApplication::processEvents();
    };
    stisk();
    v.p().advance((kStrazKlavesMs - 20) / 1000.0);
    stisk();
    QVERIFY(v.dlg->isVisible());
    QVERIFY(v.w->hotovyTest());
    QVERIFY(QApplication::activeModalWidget() == v.dlg.get() || !QApplication::activeModalWidget());
    QVERIFY(v.p().saveCalls.isEmpty());

    // Then Enter is the OK button again.
    v.p().advance(0.02);
    QTest::keyClick(fokus, Qt::Key_Return);
    QVERIFY(!v.dlg->isVisible());
}

void TstVysledek::konecNecinnosti()
{
    // A test ended by the inactivity stop says so below the results; one
    // ended otherwise says nothing of it.
    Vysledek v;
    v.identita(QStringLiteral("Jana"));
    moznosti().Zastav = 6;
    v.pripravit(20);
    v.napsat(QStringLiteral("Jaro"));
    for (int i = 0; i < 10 && !v.dlg; ++i) {
        v.bezet(1);
        ovladac<Casovac>(v.w.get(), "tmrVypnuti")->tick();
    }
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->isVisible());
    QCOMPARE(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->text(), QString::fromUtf8("Ukončeno po 6 s nečinnosti."));
    QVERIFY(v.dlg->rect().contains(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->geometry()));
    QVERIFY(!ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu")->isVisible());
    v.p().advance(1);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdOK"), Qt::LeftButton);

    v.dlg.reset();
    v.napsat(QStringLiteral("Jaro"));
    v.bezet(2);
    ovladac<QAction>(v.w.get(), "miVyhodnoceniTestu")->trigger();
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(!ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->isVisible());
    // Without a note: the prescribed part and the print buttons' row.
    QCOMPARE(v.dlg->size(), twipsSize(3750, 3570));
}

void TstVysledek::verdiktNormy()
{
    // A ten-minute free-copying test ended at its time: below the prescribed
    // figures the verdicts of the two ten-minute norms, with their own
    // penalty of 10; the figures and the record stay as they are.
    Vysledek v;
    v.identita(QStringLiteral("Jana"));
    moznosti().Chyba = 20;
    v.priprava().bezOprav = false;
    v.priprava().TestParameters.dobaTestu = 10;
    v.priprava().TestParameters.ztrataZaChybu = 20;
    QVERIFY(v.w->spustitCviceni(kJaro, nullptr));
    v.napsat(QString::fromUtf8("Jaro přuchází"));
    for (int i = 0; i < 1300 && !v.dlg; ++i) {
        v.bezet(0.5, 0.5);
        ovladac<Casovac>(v.w.get(), "tmrVypnuti")->stop(); // a long pause is no idleness here
    }
    QVERIFY(v.dlg && v.dlg->nacteno());
    QCOMPARE(v.popisky(), (QStringList{"14", "1", "10 : 00", "0", "0", "7,1429"}));
    QCOMPARE(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->text(),
             QString::fromUtf8("Základní zkouška: 4 – neprospěl (0 čistých úhozů/min, 7,14 % chyb)\n"
                               "Zkouška se zvýšenou rychlostí: nesplněno (0 čistých úhozů/min, 7,14 % chyb)"));
    QVERIFY(v.dlg->rect().contains(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->geometry()));
    QVERIFY(readBytes(v.ide(QStringLiteral("Jana"))).contains("14_1_10 : 00_0_0_7,1429_"));

    // The saved PDF gives the verdicts too.
    const QString pdf = v.soubor(QStringLiteral("zkouska.pdf"));
    v.p().saveAnswers.enqueue(pdf);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUlozitPdf"), Qt::LeftButton);
    const QStringList radky = textPdf(pdf).split(QLatin1Char('\n'));
    for (const QString &verdikt : ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->text().split(QLatin1Char('\n')))
        QVERIFY2(std::any_of(radky.begin(), radky.end(), [&](const QString &r) { return r.simplified() == verdikt; }),
                 qPrintable(verdikt));
}

void TstVysledek::zkouskaNanecisto()
{
    // A mock exam of the master norm: twenty minutes at a loss of 10
    // whatever the options say, a text repeated beyond what anyone types in
    // that time, no keyboard or limits, the exam's title kept through F2;
    // at the end its own verdict only, the corrections counted, and the
    // record under the exam's title.
    Vysledek v;
    v.identita(QStringLiteral("Jana"));
    moznosti().Chyba = 20;
    {
        frmZkouska okno(*v.w, v.w.get());
        okno.show();
        // Each norm's requirements and the rules below them show whole.
        for (int i = 0; i < 4; ++i) {
            ovladac<QListWidget>(&okno, "lstNormy")->setCurrentRow(i);
            for (const char *jmeno : {"lblPozadavky", "lblPravidla"}) {
                const QLabel *popisek = ovladac<QLabel>(&okno, jmeno);
                QVERIFY2(popisek->heightForWidth(popisek->width()) <= popisek->height(), jmeno);
            }
        }
        ovladac<QListWidget>(&okno, "lstNormy")->setCurrentRow(2);
        QVERIFY(ovladac<QLabel>(&okno, "lblPozadavky")->text().contains(QString::fromUtf8("400 čistých úhozů")));
        ovladac<QPushButton>(&okno, "cmdZacit")->click();
    }
    const QString nazev = QString::fromUtf8("Zkouška: mistrovské");
    const auto zkontrolovatPripravu = [&] {
        QCOMPARE(v.priprava().nazevTestu, nazev);
        QCOMPARE(v.priprava().TestParameters.dobaTestu, qint16(20));
        QCOMPARE(v.priprava().TestParameters.ztrataZaChybu, qint16(10));
        QCOMPARE(v.priprava().rezim, Rezim::Cviceni);
        QVERIFY(v.w->prubeh().stav().zadaniCil.size() >= 14000);
        QCOMPARE(v.w->windowTitle(), QStringLiteral("Tastro - ") + nazev);
        QVERIFY(!ovladac<QWidget>(v.w.get(), "picKlavesnice")->isVisible());
    };
    zkontrolovatPripravu();
    v.w->SpustitZnovu();
    zkontrolovatPripravu();

    // The beginning of whatever text was chosen, one mistake corrected and
    // one left standing at the end.
    const QString cil = v.w->prubeh().stav().zadaniCil;
    v.napsat(cil.left(4) + QLatin1Char('#'));
    QTest::keyClick(ovladac<TypingBox>(v.w.get(), "txtVysledek"), Qt::Key_Backspace);
    v.napsat(cil.mid(4, 8) + QLatin1Char('#'));
    for (int i = 0; i < 2600 && !v.dlg; ++i) {
        v.bezet(0.5, 0.5);
        ovladac<Casovac>(v.w.get(), "tmrVypnuti")->stop(); // a long pause is no idleness here
    }
    QVERIFY(v.dlg && v.dlg->nacteno());
    const QStringList udaje = v.popisky();
    QCOMPARE(udaje.at(1), QStringLiteral("1"));
    QCOMPARE(udaje.at(2), QStringLiteral("20 : 00"));
    // Judged by the master norm alone, with its loss of 10 (the options' 20
    // played no part).
    QCOMPARE(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->text(),
             textVerdiktu(posouditNormou(*normaPodleKlice("mistrovska"), udaje.at(0).toInt(), 1, 1200))
                 + QString::fromUtf8("\nOpravy během zkoušky: 1."));
    QCOMPARE(udaje.at(3).toInt(), udaje.at(0).toInt() - 10);
    QVERIFY(readBytes(v.ide(QStringLiteral("Jana"))).startsWith(encodeCp1250(nazev + QLatin1Char('_'))));

    // The next test from the catalogue is an ordinary one again.
    v.dlg.reset();
    v.pripravit(20);
    QVERIFY(v.priprava().norma.isEmpty());
    QCOMPARE(v.priprava().nazevTestu, kJaro);
    QCOMPARE(v.priprava().nejmeneZnaku, 0);
    QVERIFY(v.w->prubeh().stav().zadaniCil.size() < 5000); // five copies of the short text, as ever
}

void TstVysledek::hlavniNabidneIdentitu()
{
    // Under the main identity the window says the test is not recorded and
    // offers an identity; made, it becomes current and gets this test.
    Vysledek v;
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přichází"), 61);
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->isVisible());
    QVERIFY(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->text().contains(QString::fromUtf8("nezaznamenává")));
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu")->isVisible());
    QCOMPARE(ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu")->text(),
             QString::fromUtf8("Vytvořit identitu..."));
    for (QWidget *c : {static_cast<QWidget *>(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")),
                       static_cast<QWidget *>(ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu"))})
        QVERIFY(v.dlg->rect().contains(c->geometry()));

    // Cancelled: nothing changes.
    v.w->prikazy.vytvoritIdentitu = [] { return QString(); };
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu"), Qt::LeftButton);
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu")->isVisible());
    QVERIFY(!QFileInfo::exists(v.ide(QStringLiteral("Petr"))));

    v.w->prikazy.vytvoritIdentitu = [&v] {
        if (!ZalozIdentitu(QStringLiteral("Petr"), QStringLiteral("heslo")))
            return QString();
        PrepniIdentitu(QStringLiteral("Petr"));
        return aktualniIdentita().jmeno();
    };
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu"), Qt::LeftButton);
    QVERIFY(!ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu")->isVisible());
    QVERIFY(ovladac<QLabel>(v.dlg.get(), "lblPoznamka")->text().contains(QString::fromUtf8("Petr")));
    const QByteArray historie = readBytes(v.ide(QStringLiteral("Petr")));
    QVERIFY2(historie.startsWith(encodeCp1250(kJaro + QLatin1Char('_'))), historie.constData());
    QVERIFY(historie.contains("\r\n14_"));
}

void TstVysledek::behemNacitaniNelzeZavrit()
{
    Vysledek v;
    v.pripravit(20);
    v.napsat(QString::fromUtf8("Jaro přichází"));
    // Runs from the first time the load lets events run.
    bool tlacitkaVypnuta = false, zustalo = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(v.dlg);
        tlacitkaVypnuta = !ovladac<QPushButton>(v.dlg.get(), "cmdOK")->isEnabled()
            && !ovladac<QPushButton>(v.dlg.get(), "cmdUloz")->isEnabled();
        v.dlg->close();
        QTest::keyClick(v.dlg.get(), Qt::Key_Escape);
        zustalo = v.dlg->isVisible();
    });
    v.w->UkoncitTest();
    QVERIFY(tlacitkaVypnuta);
    QVERIFY(zustalo);
    QVERIFY(v.dlg->isVisible());
    QCOMPARE(ovladac<QLabel>(v.dlg.get(), "lblHrubeUhozy")->text(), QStringLiteral("14"));
}

// --- saving ------------------------------------------------------------------------------------

void TstVysledek::zrusenyDialogNechaOknoOtevrene()
{
    Vysledek v;
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přichází"), 61);
    v.p().saveAnswers.enqueue(QString());
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    QCOMPARE(v.p().saveCalls.size(), 1);
    QVERIFY(v.dlg->isVisible());
    QCOMPARE(v.dlg->test()->vysledky.hrubeUhozy, qint16(14));
    QVERIFY(QDir(v.t.programFolder()).entryList({"*.tst"}, QDir::Files).isEmpty());
}

void TstVysledek::ulozitDoExistujiciho_data()
{
    QTest::addColumn<bool>("pripojeno"); // the answer Yes
    QTest::newRow("Yes appends") << true;
    QTest::newRow("No overwrites") << false;
}

void TstVysledek::ulozitDoExistujiciho()
{
    QFETCH(bool, pripojeno);
    Vysledek v;
    const QString tst = v.soubor(QStringLiteral("Testy.TST"));
    const QByteArray stary
        = encodeCp1250(QString::fromUtf8("002 Ranní vlak_1.1.2026_8:00:00_\r\n10_0_1 : 00_10_10_0_\r\nab#\r\nab#\r\n"));
    QVERIFY(writeBytes(tst, stary));
    v.pripravit(2);
    v.test(QString::fromUtf8("Jaro přuchází"), 30);
    v.p().messages.clear();
    v.p().answers.enqueue(pripojeno ? MsgAnswer::Yes : MsgAnswer::No);
    // The name as the dialog gives it, in another spelling of case.
    v.p().saveAnswers.enqueue(v.soubor(QStringLiteral("testy.tst")));
    const QString h = hlavicka(v.p());
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);

    QCOMPARE(v.p().messages.size(), 1);
    const ShownMessage m = v.p().messages.first();
    QCOMPARE(m.text, QString::fromUtf8("Soubor již existuje. Chcete test přidat k existujícím testům?"));
    QCOMPARE(m.icon, MsgIcon::None);
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    QCOMPARE(m.buttons, MsgButtons::YesNo);
    const QByteArray novy = zaznam(h, {"14", "1", "00 : 30", "12", "24", "7,1429"}, QString::fromUtf8("Jaro přuchází"),
                                   QString::fromUtf8("Jaro př_chází"));
    QCOMPARE(readBytes(tst), pripojeno ? stary + novy : novy);
    QCOMPARE(QDir(v.t.programFolder()).entryList(QDir::Files), QStringList{"Testy.TST"});
    QVERIFY(!v.dlg->isVisible());
}

void TstVysledek::neulozenoNechaOknoOtevrene_data()
{
    QTest::addColumn<QString>("cil");
    QTest::addColumn<QString>("odpoved"); // to the question about an existing file; "" for none
    QTest::newRow("a folder of that name") << "slozka"
                                           << "";
    QTest::newRow("in a folder that does not exist") << "neni"
                                                     << "";
    QTest::newRow("a file that takes nothing, append") << "plny"
                                                       << "ano";
    QTest::newRow("read-only file, append") << "jenCist"
                                            << "ano";
    QTest::newRow("read-only file, overwrite") << "jenCist"
                                               << "ne";
}

void TstVysledek::neulozenoNechaOknoOtevrene()
{
    QFETCH(QString, cil);
    QFETCH(QString, odpoved);
    if (cil == QLatin1String("jenCist") && jeRoot())
        QSKIP("root writes to read-only files");
    Vysledek v;
    QString soubor;
    QByteArray predtim;
    if (cil == QLatin1String("slozka")) {
        soubor = v.soubor(QStringLiteral("slozka.tst"));
        QVERIFY(QDir().mkpath(soubor));
    } else if (cil == QLatin1String("neni")) {
        soubor = v.soubor(QStringLiteral("neni/test.tst"));
    } else if (cil == QLatin1String("plny")) {
        soubor = v.soubor(QStringLiteral("plny.tst"));
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), soubor));
    } else {
        soubor = v.soubor(QStringLiteral("stary.tst"));
        predtim = "stary\r\n";
        QVERIFY(writeBytes(soubor, predtim));
        QVERIFY(QFile::setPermissions(soubor, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    }
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přichází"), 61);
    v.p().messages.clear();
    if (!odpoved.isEmpty())
        v.p().answers.enqueue(odpoved == QLatin1String("ano") ? MsgAnswer::Yes : MsgAnswer::No);
    v.p().saveAnswers.enqueue(soubor);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);

    const ShownMessage m = v.p().messages.last();
    QCOMPARE(m.text, zpravaNeulozeno(soubor));
    QCOMPARE(m.icon, MsgIcon::Error);
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    QCOMPARE(v.p().messages.size(), odpoved.isEmpty() ? 1 : 2);
    // Still open with its results, nothing reset.
    QVERIFY(v.dlg->isVisible());
    QCOMPARE(ovladac<QLabel>(v.dlg.get(), "lblHrubeUhozy")->text(), QStringLiteral("14"));
    QCOMPARE(v.dlg->test()->vysledky.hrubeUhozy, qint16(14));
    QVERIFY(ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
    if (cil == QLatin1String("slozka"))
        QVERIFY(QFileInfo(soubor).isDir());
    else if (cil == QLatin1String("neni"))
        QVERIFY(!QFileInfo::exists(QFileInfo(soubor).path()));
    else if (cil == QLatin1String("jenCist"))
        QCOMPARE(readBytes(soubor), predtim);

    // Another file takes it.
    const QString jiny = v.soubor(QStringLiteral("jiny.tst"));
    v.p().saveAnswers.enqueue(jiny);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    QVERIFY(!v.dlg->isVisible());
    QVERIFY(readBytes(jiny).startsWith("001 Jaro_"));
}

void TstVysledek::ulozitJako_data()
{
    QTest::addColumn<QString>("jak");
    QTest::newRow("menu entry") << "menu";
    QTest::newRow("Ctrl+S in the result window") << "ctrlS";
}

void TstVysledek::ulozitJako()
{
    QFETCH(QString, jak);
    Vysledek v;
    QVERIFY(!ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
    QCOMPARE(ovladac<QAction>(v.w.get(), "miUlozit")->text(), QString::fromUtf8("Uložit &jako..."));
    QCOMPARE(ovladac<QAction>(v.w.get(), "miUlozit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přichází"), 61);
    QVERIFY(ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
    const QString tst = v.soubor(QStringLiteral("jako.tst"));
    v.p().saveAnswers.enqueue(tst);
    const QString h = hlavicka(v.p());
    if (jak == QLatin1String("menu"))
        ovladac<QAction>(v.w.get(), "miUlozit")->trigger();
    else {
        v.p().advance(kStrazKlavesMs / 1000.0);
        QTest::keyClick(ovladac<QPushButton>(v.dlg.get(), "cmdOK"), Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(v.p().saveCalls.size(), 1);
    QCOMPARE(v.p().saveCalls[0].filter, QStringLiteral("Test soubor (*.tst)|*.tst|"));
    QCOMPARE(v.p().saveCalls[0].initDir, v.t.programFolder());
    const QString presne = QString::fromUtf8("Jaro přichází");
    QCOMPARE(readBytes(tst), zaznam(h, {"14", "0", "1 : 00", "14", "14", "0"}, presne, presne));
    // It saves without closing; the window's own buttons close it.
    QVERIFY(v.dlg->isVisible());
    QCOMPARE(v.w->hotovyTest()->vysledky.hrubeUhozy, qint16(14));
    // Cancelled: nothing happens.
    ovladac<QAction>(v.w.get(), "miUlozit")->trigger();
    QCOMPARE(v.p().saveCalls.size(), 2);
    QVERIFY(v.dlg->isVisible());
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdOK"), Qt::LeftButton);
    QVERIFY(!ovladac<QAction>(v.w.get(), "miUlozit")->isEnabled());
}

void TstVysledek::podrobne()
{
    // "Podrobně" opens the detailed evaluation over the result window, its
    // last tab the test's keystrokes on the keyboard. A test whose net
    // keystrokes per minute came out negative shows "0" there, and keeps 0
    // for a save after it.
    Vysledek v;
    v.pripravit(20);
    v.test(QString::fromUtf8("Jaro přuchází"), 61);
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(v.dlg->test()->vysledky.cisteUhozyMin < 0);
    QStringList videno;
    PriOknu<frmVyhodnoceni> okno(nullptr, [&](frmVyhodnoceni *d) {
        videno << ovladac<QLabel>(d, "lblNazev")->text() << ovladac<QLabel>(d, "lblHrubeUhozy")->text()
               << ovladac<QLabel>(d, "lblPocetChyb")->text() << ovladac<QLabel>(d, "lblCisteUhozyMin")->text()
               << ovladac<ProtokolView>(d, "lblProtokol")->sedy();
        for (int i = 0; i < ovladac<QTabWidget>(d, "TabStrip1")->count(); ++i)
            videno << ovladac<QTabWidget>(d, "TabStrip1")->tabText(i);
        QTest::mouseClick(ovladac<QPushButton>(d, "cmdZavrit"), Qt::LeftButton);
    });
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdPodrobne"), Qt::LeftButton);
    QCOMPARE(okno.pocet(), 1);
    QCOMPARE(videno,
             (QStringList{kJaro, "14", "1", "0", QString::fromUtf8("Jaro př_chází"), "Protokol", "Graf Rychlosti",
                          QString::fromUtf8("Přehled chyb"), QString::fromUtf8("Klávesnice")}));
    // It shows 0 without changing the result it was given.
    QVERIFY(v.dlg->test()->vysledky.cisteUhozyMin < 0);
    QVERIFY(v.dlg->isVisible()); // the result window stays open underneath

    const QString tst = v.soubor(QStringLiteral("zaporny.tst"));
    v.p().saveAnswers.enqueue(tst);
    const QString h = hlavicka(v.p());
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUloz"), Qt::LeftButton);
    QCOMPARE(readBytes(tst),
             zaznam(h, {"14", "1", "1 : 00", "0", "0", "7,1429"}, QString::fromUtf8("Jaro přuchází"),
                    QString::fromUtf8("Jaro př_chází")));
}

// --- the offline scoring command ----------------------------------------------------------

void TstVysledek::tiskAPdf()
{
    // The buttons below the prescribed part wait for the load like the
    // others; the PDF holds the identity, the title, the date and the six
    // results as the window shows them, and the protocol of the typed text.
    qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/tastro-tisk/cups.sock"));
    Vysledek v;
    v.identita(QStringLiteral("Karel"));
    v.pripravit(2);
    v.napsat(QString::fromUtf8("Jaro přuchází"));
    v.bezet(30);
    bool povolenoBehemNacitani = true;
    v.w->otevritVysledek = [&v, &povolenoBehemNacitani] {
        v.dlg = std::make_unique<frmVysledek>(v.w.get(), *v.w, app(), aktualniIdentita().jmeno());
        povolenoBehemNacitani = ovladac<QPushButton>(v.dlg.get(), "cmdTisk")->isEnabled()
            || ovladac<QPushButton>(v.dlg.get(), "cmdUlozitPdf")->isEnabled();
        v.dlg->otevrit();
    };
    ovladac<QAction>(v.w.get(), "miVyhodnoceniTestu")->trigger();
    QVERIFY(v.dlg && v.dlg->nacteno());
    QVERIFY(!povolenoBehemNacitani);
    for (const char *jmeno : {"cmdTisk", "cmdUlozitPdf"}) {
        QPushButton *b = ovladac<QPushButton>(v.dlg.get(), jmeno);
        QVERIFY(b->isEnabled() && b->isVisible());
        QVERIFY(v.dlg->rect().contains(b->geometry()));
    }
    v.p().messages.clear();

    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdTisk"), Qt::LeftButton);
    QCOMPARE(v.p().messageTexts(), QStringList{zpravaBezTiskarny()});

    const QString pdf = v.soubor(QStringLiteral("vysledek.pdf"));
    v.p().saveAnswers.enqueue(pdf);
    QTest::mouseClick(ovladac<QPushButton>(v.dlg.get(), "cmdUlozitPdf"), Qt::LeftButton);
    QVERIFY(v.dlg->isVisible()); // the window stays for more
    QStringList radky;
    for (const QString &r : textPdf(pdf).split(QLatin1Char('\n')))
        radky.append(r.simplified());
    const QStringList popisky = v.popisky();
    QCOMPARE(popisky, (QStringList{"14", "1", "00 : 30", "12", "24", "7,1429"}));
    const QStringList ocekavane
        = {QStringLiteral("Identita: Karel"),
           QStringLiteral("Název testu: 001 Jaro"),
           QStringLiteral("Datum testu: ") + datumTestu(v.p().DateText(), v.p().TimeText()).simplified(),
           QStringLiteral("Hrubé úhozy: ") + popisky[0],
           QStringLiteral("Počet chyb: ") + popisky[1],
           QStringLiteral("Doba testu: ") + popisky[2] + QStringLiteral(" min"),
           QStringLiteral("Čisté úhozy: ") + popisky[3],
           QStringLiteral("Čisté úhozy za minutu: ") + popisky[4],
           QStringLiteral("Procento chyb: ") + popisky[5],
           QString::fromUtf8("Jaro přuchází")};
    for (const QString &r : ocekavane)
        QVERIFY2(radky.contains(r), qPrintable(r + QStringLiteral(" not in:\n") + radky.join('\n')));
}

void TstVysledek::hodnoceniSouhlasiSOknem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("sekund");
    QTest::addColumn<int>("ztrata");
    QTest::newRow("faultless") << QString::fromUtf8("Jaro přichází") << 20.0 << 20;
    QTest::newRow("errors, a line break") << QString::fromUtf8("Jaro přuchází\ndo zahrad a polí") << 41.0 << 10;
    QTest::newRow("swapped and missing") << QString::fromUtf8("Jaor přchází") << 7.0 << 20;
}

void TstVysledek::hodnoceniSouhlasiSOknem()
{
    // The same typed text scored by the command and shown by the result
    // window gives the same six figures.
    QFETCH(QString, text);
    QFETCH(double, sekund);
    QFETCH(int, ztrata);
    Vysledek v;
    v.pripravit(ztrata);
    v.napsat(text);
    const QString opis = v.w->textOpisu();
    v.bezet(sekund);
    ovladac<QAction>(v.w.get(), "miVyhodnoceniTestu")->trigger();
    QVERIFY(v.dlg && v.dlg->nacteno());
    const QStringList okno = v.popisky();
    const TTestParameters &par = v.dlg->test()->stav.TestParameters;
    const int doba = par.ukonceni - par.zahajeni;
    QVERIFY(doba > 0);

    const QString soubor = v.soubor(QStringLiteral("opis.txt"));
    QVERIFY(writeBytes(soubor, encodeCp1250(opis)));
    QProcess p;
    // The window's numbers are Czech: the command's are the user's locale's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TASTRO_HODNOCENI),
            {v.t.programFolder() + QStringLiteral("/cviceni/") + kJaro + QStringLiteral(".txt"), soubor,
             QStringLiteral("--sekundy"), QString::number(doba), QStringLiteral("--ztrata"), QString::number(ztrata),
             QStringLiteral("--json")});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QStringList prikaz{QString::number(o.value("hrubeUhozy").toInt()),
                             QString::number(o.value("chybyTestu").toInt()),
                             o.value("dobaTestuText").toString(),
                             QString::number(qMax(0, o.value("cisteUhozy").toInt())),
                             QString::number(qMax(0, o.value("cisteUhozyMin").toInt())),
                             o.value("procentoChyb").toString()};
    QCOMPARE(prikaz, okno);
}

// --- the next lesson ----------------------------------------------------------------------------

void TstVysledek::dalsiLekce_data()
{
    QTest::addColumn<QString>("nazev");  // the practice's title
    QTest::addColumn<QString>("soubor"); // its text, under the program folder
    QTest::addColumn<QString>("dalsi");  // the lesson offered; "" for none
    QTest::addColumn<bool>("chybi");     // the next lesson's text is gone
    QTest::addColumn<bool>("hlavni");    // under the main identity

    QTest::newRow("lesson 5 offers lesson 6") << "05 lekce I čárka"
                                              << "lekce/05 lekce I čárka.vyu"
                                              << "06 lekce P Q" << false << false;
    QTest::newRow("a review offers the lesson after it") << "07 lekce opakování"
                                                         << "lekce/07 lekce opakování.vyu"
                                                         << "08 lekce H G" << false << false;
    QTest::newRow("the last lesson offers none") << "62 lekce 2"
                                                 << "lekce/62 lekce 2.vyu"
                                                 << "" << false << false;
    QTest::newRow("a practice text is no lesson") << "01 dfjk"
                                                  << "procvicovani/01 dfjk.vyu"
                                                  << "" << false << false;
    QTest::newRow("the next lesson cannot be read") << "05 lekce I čárka"
                                                    << "lekce/05 lekce I čárka.vyu"
                                                    << "06 lekce P Q" << true << false;
    QTest::newRow("under the main identity, beside the identity button") << "01 lekce D F J K"
                                                                         << "lekce/01 lekce D F J K.vyu"
                                                                         << "02 lekce ů A" << false << true;
}

void TstVysledek::dalsiLekce()
{
    // A lesson's result offers "Další lekce", which closes the window and
    // starts the next lesson at once, with the same practice settings.
    QFETCH(QString, nazev);
    QFETCH(QString, soubor);
    QFETCH(QString, dalsi);
    QFETCH(bool, chybi);
    QFETCH(bool, hlavni);
    Vysledek v;
    if (!hlavni)
        v.identita(QStringLiteral("Jana"));
    v.priprava().TestParameters.dobaTestu = 1;
    v.priprava().TestParameters.ztrataZaChybu = 15;
    v.priprava().TestParameters.limitRychlosti = 90;
    v.priprava().TestParameters.limitChyb = 4;
    const QStringList radky = radkyPisemnosti(decodeCp1250(readBytes(v.soubor(soubor))));
    QVERIFY(!radky.isEmpty());
    v.w->zahajitVyuku(nazev, radky);
    for (QChar c : radky.first().left(30))
        QTest::sendKeyEvent(QTest::Click, ovladac<TypingBox>(v.w.get(), "txtVVysledek"), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    v.bezet(40);
    v.w->UkoncitTest();
    QVERIFY(v.dlg && v.dlg->nacteno());
    QPushButton *b = ovladac<QPushButton>(v.dlg.get(), "cmdDalsiLekce");
    QCOMPARE(b->isVisible(), !dalsi.isEmpty());
    // The practice is in the history under its title.
    if (!hlavni)
        QVERIFY(readBytes(v.ide(QStringLiteral("Jana"))).startsWith(encodeCp1250(nazev + QLatin1Char('_'))));
    if (dalsi.isEmpty())
        return;
    // The two buttons below the results share a row without covering each other.
    QPushButton *identita = ovladac<QPushButton>(v.dlg.get(), "cmdVytvoritIdentitu");
    QCOMPARE(identita->isVisible(), hlavni);
    if (hlavni) {
        QCOMPARE(identita->y(), b->y());
        QVERIFY(!identita->geometry().intersects(b->geometry()));
    }
    QCOMPARE(b->text(), QString::fromUtf8("&Další lekce"));
    QCOMPARE(b->toolTip(), dalsi);
    QVERIFY(b->isEnabled());
    QVERIFY(v.dlg->rect().contains(b->geometry()));
    // OK stays the default button.
    QVERIFY(ovladac<QPushButton>(v.dlg.get(), "cmdOK")->isDefault());
    if (chybi)
        QVERIFY(QFile::remove(v.soubor(QStringLiteral("lekce/") + dalsi + QStringLiteral(".vyu"))));
    v.p().messages.clear();
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!v.dlg->isVisible());
    QCOMPARE(v.s().rezim, Rezim::Vyuka);
    QVERIFY(!v.s().testZahajen);
    QVERIFY(v.s().zaznamVyuky.isEmpty());
    if (chybi) {
        // Nothing new starts: the learner is told, and the lesson just
        // typed is ready again.
        QCOMPARE(v.p().messages.size(), 1);
        QVERIFY(v.p().messages.first().text.contains(dalsi));
        QCOMPARE(v.s().nazevTestu, nazev);
        return;
    }
    QVERIFY(v.p().messages.isEmpty());
    QCOMPARE(v.s().nazevTestu, dalsi);
    QCOMPARE(
        v.s().radkyTextu,
        radkyPisemnosti(decodeCp1250(readBytes(v.soubor(QStringLiteral("lekce/") + dalsi + QStringLiteral(".vyu"))))));
    QCOMPARE(v.s().TestParameters.dobaTestu, qint16(1));
    QCOMPARE(v.s().TestParameters.ztrataZaChybu, qint16(15));
    QCOMPARE(v.s().TestParameters.limitRychlosti, qint16(90));
    QCOMPARE(v.s().TestParameters.limitChyb, qint16(4));
    QVERIFY(ovladac<PanelVyuky>(v.w.get(), "picVZadani")->isVisible());
    QCOMPARE(v.w->windowTitle(), QStringLiteral("Tastro  - ") + dalsi);
    QCOMPARE(prvekPole<QLabel>(v.w.get(), "lblRadek", 0)->text().chopped(1), v.s().radkyTextu.first().chopped(1));
    // Typing goes into the new lesson.
    QTest::sendKeyEvent(QTest::Click, ovladac<TypingBox>(v.w.get(), "txtVVysledek"), Qt::Key_unknown,
                        QString(v.s().radkyTextu.first().at(0)), Qt::NoModifier);
    QVERIFY(v.s().testZahajen);
}

QTEST_MAIN(TstVysledek)
#include "tst_vysledek.moc"
