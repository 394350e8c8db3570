// A learner's session from the menu to the history file: the one-minute test
// chosen from the menu, an exercise picked in the catalogue, the instruction,
// the first keystroke, the end at a full minute, the result window opened
// modally by the program's own wiring, the record in the identity's history
// file, and the next attempts after OK, Esc and a save. Modal windows are
// answered from inside their own event loops.

#include "program.h"
#include "ovladace.h"

#include "engine/hodiny.h"

#include "evaluation/frmvysledek.h"
#include "identities/identity.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "sources/frmtest.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kJaro = QStringLiteral("001 Jaro");

// What the result window showed while it was open.
struct Videno {
    QString titulek;
    QStringList popisky;
    QStringList hodiny; // the main window's clock captions
    bool ulozitJako = false;
    QString cas; // the time when the record was written
};

Videno prohlednout(frmVysledek *dlg, frmZaklad &w, ScriptedPlatform &p)
{
    Videno v;
    v.titulek = dlg->windowTitle();
    v.popisky = QStringList{
        ovladac<QLabel>(dlg, "lblHrubeUhozy")->text(),    ovladac<QLabel>(dlg, "lblPocetChyb")->text(),
        ovladac<QLabel>(dlg, "lblDobaTestu")->text(),     ovladac<QLabel>(dlg, "lblCisteUhozy")->text(),
        ovladac<QLabel>(dlg, "lblCisteUhozyMin")->text(), ovladac<QLabel>(dlg, "lblProcentoChyb")->text()};
    for (int i = 0; i < 2; ++i)
        v.hodiny << prvekPole<QLabel>(&w, "lblMinuta", i)->text() << prvekPole<QLabel>(&w, "lblSekunda", i)->text();
    v.ulozitJako = ovladac<QAction>(&w, "miUlozit")->isEnabled();
    v.cas = p.TimeText();
    return v;
}

QByteArray zaznam(const QString &cas, const QStringList &udaje, const QString &napsany, const QString &oznaceny)
{
    return encodeCp1250(kJaro + QStringLiteral("_13.12.2026_") + cas + QStringLiteral("_\r\n")
                        + udaje.join(QLatin1Char('_')) + QStringLiteral("_\r\n") + napsany + QStringLiteral("#\r\n")
                        + oznaceny + QStringLiteral("#\r\n"));
}

bool hotovo(frmVysledek *dlg)
{
    return dlg->nacteno();
}

} // namespace

class TstFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void minutovyTestOdMenuPoHistorii();
};

void TstFlow::minutovyTestOdMenuPoHistorii()
{
    Program pr;
    frmZaklad &w = *pr.w;
    const ModPromenne &s = pr.s();
    // The start-up connected the end of a test to the result window.
    QVERIFY(w.otevritVysledek);
    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Karel"));
    const QString ide = pr.t.programFolder() + QStringLiteral("/uzivatele/Karel.ide");
    QCOMPARE(readBytes(ide), QByteArray());
    moznosti().Chyba = 2;

    // --- the menu entry and the catalogue
    PriOknu<frmTest> katalog(nullptr, [](frmTest *dlg) {
        const QList<QListWidgetItem *> nalezene
            = ovladac<QListWidget>(dlg, "lstSeznam")->findItems(kJaro, Qt::MatchExactly);
        QCOMPARE(nalezene.size(), 1);
        ovladac<QListWidget>(dlg, "lstSeznam")->scrollToItem(nalezene.first());
        QTest::mouseClick(ovladac<QListWidget>(dlg, "lstSeznam")->viewport(), Qt::LeftButton, {},
                          ovladac<QListWidget>(dlg, "lstSeznam")->visualItemRect(nalezene.first()).center());
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
    });
    ovladac<QAction>(&w, "mi1Test")->trigger();
    QCOMPARE(katalog.pocet(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(pr.p().messageTexts(),
             QStringList{QString::fromUtf8(
                 "Snažte se co nejrychleji s co nejmenším počtem chyb opsat tento text '001 Jaro' po dobu 1 minut při "
                 "ztrátě 2 úhozů za chybu. Pomocí klávesy F5 můžete kdykoli ukončit test. Klávesou F2 spustíte tento "
                 "test znovu. Máte možnost mazat text. Kliknutím na OK spustíte test. Hodně štěstí!.")});
    QCOMPARE(pr.p().messages.first().icon, MsgIcon::Information);
    QCOMPARE(pr.p().messages.first().title, QStringLiteral("Informace"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Tastro - 001 Jaro"));
    QCOMPARE(ovladac<QLabel>(&w, "lblDoba")->text(), QStringLiteral("1 min"));
    QCOMPARE(ovladac<QLabel>(&w, "lblZtrata")->text(), QStringLiteral("2"));
    QVERIFY(ovladac<Casovac>(&w, "tmrCasik")->Enabled());
    QVERIFY(!s.testZahajen);

    // --- the first keystroke starts the test
    pr.p().advance(2.4);
    pr.napsat(QStringLiteral("J"));
    QVERIFY(s.testZahajen);
    QVERIFY(ovladac<Casovac>(&w, "tmrCas")->Enabled());
    QVERIFY(!ovladac<Casovac>(&w, "tmrCasik")->Enabled());
    QCOMPARE(s.TestParameters.zahajeni, celeSekundy(app().platform->casHodin()));
    QCOMPARE(s.TestParameters.startHodin, s.TestParameters.zahajeni);
    QCOMPARE(ovladac<QLabel>(&w, "lblZahajeni")->text(), pr.p().TimeText() + QStringLiteral("   13.12.2026"));
    pr.napsat(QString::fromUtf8("aro přichází"));

    // --- the end at a full minute opens the result window
    bool plnyPruh = false, boxVypnuty = false;
    int konecPo = -1;
    const auto otevrit = w.otevritVysledek;
    w.otevritVysledek = [&] {
        plnyPruh = ovladac<Prechod>(&w, "lblZacatek")->width() == ovladac<Prechod>(&w, "lblKonecna")->width();
        boxVypnuty = !ovladac<TypingBox>(&w, "txtVysledek")->isEnabled();
        konecPo = s.TestParameters.ukonceni - s.TestParameters.zahajeni;
        otevrit();
    };
    Videno prvni;
    PriOknu<frmVysledek> vysledek(hotovo, [&](frmVysledek *dlg) {
        prvni = prohlednout(dlg, w, pr.p());
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
    });
    for (int i = 0; i < 7000 && vysledek.pocet() == 0; ++i)
        pr.bezet(0.01);
    QCOMPARE(vysledek.pocet(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(plnyPruh);
    QVERIFY(boxVypnuty);
    QCOMPARE(konecPo, 60);
    QCOMPARE(prvni.titulek, QString::fromUtf8("Vyhodnocení- 001 Jaro"));
    QCOMPARE(prvni.popisky, (QStringList{"14", "0", "1 : 00", "14", "14", "0"}));
    QCOMPARE(prvni.hodiny, (QStringList{"00", "00", "00", "00"}));
    QVERIFY(prvni.ulozitJako);
    QCOMPARE(pr.p().messages.size(), 1); // nothing but the instruction

    // The record went to Karel's history file (and, derived from it, to the
    // keystroke statistics), and nowhere else.
    const QString presne = QString::fromUtf8("Jaro přichází");
    const QByteArray zaznam1 = zaznam(prvni.cas, prvni.popisky, presne, presne);
    QCOMPARE(readBytes(ide), zaznam1);
    QCOMPARE(QDir(pr.t.programFolder() + QStringLiteral("/uzivatele")).entryList(QDir::Files),
             (QStringList{"Karel.ide", "klavesy.sqlite"}));

    // --- OK reset everything; typing again starts a fresh test
    QVERIFY(ovladac<TypingBox>(&w, "txtVysledek")->toPlainText().isEmpty());
    QVERIFY(ovladac<TypingBox>(&w, "txtVysledek")->isEnabled());
    QVERIFY(!ovladac<QAction>(&w, "miUlozit")->isEnabled());
    QCOMPARE(w.hotovyTest(), nullptr);
    QCOMPARE(s.rezim, Rezim::Cviceni);
    QVERIFY(!s.testZahajen);
    pr.p().advance(4.0);
    pr.napsat(QString::fromUtf8("Jaro přuchází"));
    QVERIFY(s.testZahajen);
    QCOMPARE(s.TestParameters.zahajeni, celeSekundy(app().platform->casHodin()));
    QCOMPARE(s.pocetVzorku, qint16(0));
    QCOMPARE(s.pocetChyb, 0);
    pr.bezet(30.0);
    QCOMPARE(prvekPole<QLabel>(&w, "lblSekunda", 0)->text(), QStringLiteral("30"));

    // --- F5 at half a minute; Esc closes the window as OK does
    Videno druhy;
    PriOknu<frmVysledek> esc(hotovo, [&](frmVysledek *dlg) {
        druhy = prohlednout(dlg, w, pr.p());
        // Keys press nothing in the window's first moment.
        pr.p().advance(kStrazKlavesMs / 1000.0);
        QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : static_cast<QWidget *>(dlg), Qt::Key_Escape);
    });
    ovladac<QAction>(&w, "miVyhodnoceniTestu")->trigger();
    QCOMPARE(esc.pocet(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(druhy.popisky, (QStringList{"14", "1", "00 : 30", "12", "24", "7,1429"}));
    const QByteArray zaznam2
        = zaznam(druhy.cas, druhy.popisky, QString::fromUtf8("Jaro přuchází"), QString::fromUtf8("Jaro př_chází"));
    QCOMPARE(readBytes(ide), zaznam1 + zaznam2);
    QVERIFY(ovladac<TypingBox>(&w, "txtVysledek")->toPlainText().isEmpty());
    QVERIFY(!s.testZahajen);
    QCOMPARE(w.hotovyTest(), nullptr);

    // --- back under "Hlavni": the history stays as it was; a save still works
    PrepniIdentitu(kHlavni);
    pr.p().advance(3.0);
    pr.napsat(presne);
    const QString tst = pr.t.programFolder() + QStringLiteral("/muj test.tst");
    pr.p().saveAnswers.enqueue(tst);
    Videno treti;
    PriOknu<frmVysledek> ulozit(hotovo, [&](frmVysledek *dlg) {
        treti = prohlednout(dlg, w, pr.p());
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdUloz"), Qt::LeftButton);
    });
    for (int i = 0; i < 7000 && ulozit.pocet() == 0; ++i)
        pr.bezet(0.01);
    QCOMPARE(ulozit.pocet(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(treti.popisky, (QStringList{"14", "0", "1 : 00", "14", "14", "0"}));
    QCOMPARE(readBytes(ide), zaznam1 + zaznam2);
    QCOMPARE(QDir(pr.t.programFolder() + QStringLiteral("/uzivatele")).entryList(QDir::Files),
             (QStringList{"Karel.ide", "klavesy.sqlite"}));
    QCOMPARE(readBytes(tst), zaznam(treti.cas, treti.popisky, presne, presne));
    QVERIFY(ovladac<TypingBox>(&w, "txtVysledek")->toPlainText().isEmpty());
    QVERIFY(!ovladac<QAction>(&w, "miUlozit")->isEnabled());
    QCOMPARE(pr.p().messages.size(), 1);
}

QTEST_MAIN(TstFlow)
#include "tst_flow.moc"
