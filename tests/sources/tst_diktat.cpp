// Dictation in the main window: the dictaphone panel opened from the chooser
// on the scripted wave-audio device, its buttons, F1 in the typing box, the
// position timer, the release and return of the sound effects, a recording
// without a transcript that counts nothing, and a scored dictation from the
// menu to the history record.

#include "program.h"
#include "ovladace.h"

#include "evaluation/frmvysledek.h"
#include "identities/identity.h"
#include "platform/codec.h"
#include "platform/store.h"
#include "platform/twips.h"
#include "platform/waveaudio.h"
#include "sound/zvuky.h"
#include "engine/diktat.h"
#include "sources/frmdiktafon.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kBez = QStringLiteral("Bez přepisu");
const QString kPocasi = QString::fromUtf8("02 Počasí");

// The program with the shipped recordings, one more without a transcript, and
// a count of the keystroke clicks.
struct Diktat {
    Program pr;
    int kliky = 0;

    Diktat()
    {
        writeBytes(pr.t.programFolder() + QStringLiteral("/diktafon/") + kBez + QStringLiteral(".wav"), "RIFF");
        const auto klik = pr.w->zvukKlik;
        pr.w->zvukKlik = [this, klik] {
            ++kliky;
            if (klik)
                klik();
        };
    }
    frmZaklad &w() { return *pr.w; }
    ScriptedWaveAudio &mci()
    {
        app().zarizeniDiktatu();
        return *pr.p().waveAudio;
    }
    PanelDiktafonu &panel() { return *ovladac<PanelDiktafonu>(pr.w.get(), "picDiktafon"); }
    bool zvuk() const { return app().zvuky && app().zvuky->zvukOK; }

    // The chooser as the menu opens it, `nazev` chosen with OK.
    void otevrit(const QString &nazev)
    {
        PriOknu<frmDiktafon> volba(nullptr, [&](frmDiktafon *dlg) {
            const QList<QListWidgetItem *> nalezene
                = ovladac<QListWidget>(dlg, "lstDiktafon")->findItems(nazev, Qt::MatchExactly);
            QCOMPARE(nalezene.size(), 1);
            ovladac<QListWidget>(dlg, "lstDiktafon")->setCurrentItem(nalezene.first());
            QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
            // A recording that did not load leaves the chooser open.
            if (dlg->isVisible())
                QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdStorno"), Qt::LeftButton);
        });
        w().mnuTest_Click();
        QVERIFY(ovladac<QAction>(&w(), "miDiktafon")->isEnabled());
        ovladac<QAction>(&w(), "miDiktafon")->trigger();
        QCOMPARE(volba.pocet(), 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
    void f1() { QTest::keyClick(ovladac<TypingBox>(&w(), "txtVysledek"), Qt::Key_F1); }
    QString posledni() { return mci().prikazy.isEmpty() ? QString() : mci().prikazy.last(); }
};

bool hotovo(frmVysledek *dlg)
{
    return dlg->nacteno();
}

} // namespace

class TstDiktat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinCzechLocale();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void panelSeOtevre_data();
    void panelSeOtevre();
    void f1_data();
    void f1();
    void previnDvakrat();
    void naZacatekASpust();
    void ukazatelBeziJenPriHrani();
    void bezPrepisuSeNicNepocita();
    void nahravkaKteraNejdeNacistNicNeotevre();
    void diktatOdMenuPoHistorii();
    void diktatKonciPoDelceNahravky();
    void poslechNeniNecinnost();
    void novyTestZavreDiktafon();
    void praxeZavreDiktafon();
};

void TstDiktat::panelSeOtevre_data()
{
    QTest::addColumn<QString>("posun"); // "<none>": the key missing
    QTest::addColumn<QString>("titulek");
    QTest::newRow("missing") << "<none>" << QString::fromUtf8("Převiň o 5 s");
    QTest::newRow("2") << "2" << QString::fromUtf8("Převiň o 2 s");
    QTest::newRow("3") << "3" << QString::fromUtf8("Převiň o 3 s");
}

void TstDiktat::panelSeOtevre()
{
    QFETCH(QString, posun);
    QFETCH(QString, titulek);
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    SettingsStore &store = *app().store;
    if (posun == QLatin1String("<none>"))
        store.DeleteSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"));
    else
        store.SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), posun);
    d.mci().delky.insert(kBez + QStringLiteral(".wav"), 149700);
    d.otevrit(kBez);

    PanelDiktafonu &p = d.panel();
    QVERIFY(p.isVisible());
    QCOMPARE(ovladac<QLabel>(&p, "lblNazevZvuku")->text(), kBez);
    QCOMPARE(ovladac<QPushButton>(&p, "cmdPosun")->text(), titulek);
    QCOMPARE(moznosti().Posun, qint16(posun == QLatin1String("<none>") ? 5 : posun.toInt()));
    QCOMPARE(ovladac<QLabel>(&p, "lblMax")->text(), QStringLiteral("149,7"));
    QCOMPARE(ovladac<QLabel>(&p, "lblPozice")->text(), QStringLiteral("0"));
    QCOMPARE(ovladac<QPushButton>(&p, "cmdPlay")->text(), QString::fromUtf8("Spusť"));
    QCOMPARE(ovladac<QPushButton>(&p, "cmdZacatek")->text(), QString::fromUtf8("Na začátek"));
    QCOMPARE(ovladac<QPushButton>(&p, "cmdZavrit")->text(), QString::fromUtf8("Zavřít"));
    // 8040 x 2055, 200 below the top of the target area, no text to copy.
    QCOMPARE(frmZaklad::sirka(&p), 8040);
    QCOMPARE(p.y(), twipsToPx(frmZaklad::horni(ovladac<PlochaZadani>(&d.w(), "plochaZadani")) + 200));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(prvekPole<TextBlok>(&d.w(), "lblZadani", i)->text().isEmpty());
    QVERIFY(ovladac<TypingBox>(&d.w(), "txtVysledek")->isVisible());
    QVERIFY(d.w().focusWidget() == ovladac<TypingBox>(&d.w(), "txtVysledek"));
    QVERIFY(!ovladac<PanelKlavesnice>(&d.w(), "picKlavesnice")->isVisible());
    QVERIFY(d.pr.s().ignorovatVstup);
    // The sound effects stay released while the panel is open.
    QVERIFY(!app().zvuky->maZarizeni());
    // One dictation at a time.
    d.w().mnuTest_Click();
    QVERIFY(!ovladac<QAction>(&d.w(), "miDiktafon")->isEnabled());
    // The step is read again at the next opening.
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdZavrit"), Qt::LeftButton);
    store.SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), QStringLiteral("1"));
    d.otevrit(kBez);
    QCOMPARE(ovladac<QPushButton>(&p, "cmdPosun")->text(), QString::fromUtf8("Převiň o 1 s"));
}

void TstDiktat::f1_data()
{
    QTest::addColumn<int>("posun");
    QTest::addColumn<qint64>("zastaveno");
    QTest::addColumn<qint64>("od");
    QTest::newRow("10.2 s, step 3: on from 7.2 s") << 3 << qint64(10200) << qint64(7200);
    QTest::newRow("2.5 s, step 3: from the beginning") << 3 << qint64(2500) << qint64(0);
}

void TstDiktat::f1()
{
    QFETCH(int, posun);
    QFETCH(qint64, zastaveno);
    QFETCH(qint64, od);
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), QString::number(posun));
    d.otevrit(kBez);
    // F1 on a recording just opened plays it from the beginning.
    d.f1();
    QVERIFY(d.mci().Playing());
    QCOMPARE(d.posledni(), QStringLiteral("hrat 0"));
    d.mci().ubehnout(zastaveno);
    // F1 while playing stops, where it is.
    d.f1();
    QVERIFY(!d.mci().Playing());
    QCOMPARE(d.mci().Position(), zastaveno);
    QCOMPARE(ovladac<QLabel>(&d.panel(), "lblPozice")->text(), textSekund(zastaveno));
    d.f1();
    QVERIFY(d.mci().Playing());
    QCOMPARE(d.posledni(), QStringLiteral("hrat %1").arg(od));
    // F1 is the player's, not the box's, and nothing was typed.
    QVERIFY(ovladac<TypingBox>(&d.w(), "txtVysledek")->toPlainText().isEmpty());
}

void TstDiktat::previnDvakrat()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), QStringLiteral("3"));
    d.otevrit(kBez);
    PanelDiktafonu &p = d.panel();
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdPlay"), Qt::LeftButton);
    d.mci().ubehnout(20000);
    // Pressed while playing: it stops.
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdPosun"), Qt::LeftButton);
    QVERIFY(!d.mci().Playing());
    QCOMPARE(d.mci().Position(), qint64(20000));
    // Again: it plays from 3 s before the stop.
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdPosun"), Qt::LeftButton);
    QVERIFY(d.mci().Playing());
    QCOMPARE(d.posledni(), QStringLiteral("hrat 17000"));
    // The buttons leave the focus in the typing box.
    QVERIFY(d.w().focusWidget() == ovladac<TypingBox>(&d.w(), "txtVysledek"));
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdStop"), Qt::LeftButton);
    QVERIFY(!d.mci().Playing());
    QCOMPARE(d.mci().LastCommand(), QStringLiteral("Stop"));
}

void TstDiktat::naZacatekASpust()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    d.otevrit(kBez);
    PanelDiktafonu &p = d.panel();
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdPlay"), Qt::LeftButton);
    d.mci().ubehnout(42000);
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdZacatek"), Qt::LeftButton);
    QVERIFY(!d.mci().Playing());
    QCOMPARE(d.mci().Position(), qint64(0));
    QCOMPARE(ovladac<QLabel>(&p, "lblPozice")->text(), QStringLiteral("0"));
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdPlay"), Qt::LeftButton);
    QCOMPARE(d.posledni(), QStringLiteral("hrat 0"));
}

void TstDiktat::ukazatelBeziJenPriHrani()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), QStringLiteral("5"));
    d.mci().delky.insert(kBez + QStringLiteral(".wav"), 5000);
    d.otevrit(kBez);
    PanelDiktafonu &p = d.panel();
    // Stopped: nothing changes, so the timer sleeps.
    QVERIFY(!ovladac<Casovac>(&p, "tmrUkazatel")->Enabled());
    QTest::mouseClick(ovladac<QPushButton>(&p, "cmdPlay"), Qt::LeftButton);
    QVERIFY(ovladac<Casovac>(&p, "tmrUkazatel")->Enabled());
    QCOMPARE(ovladac<Casovac>(&p, "tmrUkazatel")->Interval(), 100);
    d.mci().ubehnout(1500);
    ovladac<Casovac>(&p, "tmrUkazatel")->tick();
    QCOMPARE(ovladac<QLabel>(&p, "lblPozice")->text(), QStringLiteral("1,5"));
    // The recording runs to its end: the last position shown, then sleep.
    d.mci().ubehnout(10000);
    ovladac<Casovac>(&p, "tmrUkazatel")->tick();
    QCOMPARE(ovladac<QLabel>(&p, "lblPozice")->text(), QStringLiteral("5"));
    QVERIFY(!ovladac<Casovac>(&p, "tmrUkazatel")->Enabled());
    // F1 after the end stops (the last command was Play), the next F1 plays
    // the last seconds again.
    d.f1();
    QVERIFY(!ovladac<Casovac>(&p, "tmrUkazatel")->Enabled());
    d.f1();
    QCOMPARE(d.posledni(), QStringLiteral("hrat 0"));
    QVERIFY(ovladac<Casovac>(&p, "tmrUkazatel")->Enabled());
}

void TstDiktat::bezPrepisuSeNicNepocita()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    const ModPromenne &s = d.pr.s();
    d.otevrit(kBez);
    QTest::mouseClick(ovladac<QPushButton>(&d.panel(), "cmdPlay"), Qt::LeftButton);
    d.pr.napsat(QStringLiteral("Ahoj"));
    QCOMPARE(ovladac<TypingBox>(&d.w(), "txtVysledek")->toPlainText(), QStringLiteral("Ahoj"));
    QVERIFY(!s.testZahajen);
    QVERIFY(!ovladac<Casovac>(&d.w(), "tmrCas")->Enabled());
    QVERIFY(!ovladac<Casovac>(&d.w(), "tmrVypnuti")->Enabled());
    QCOMPARE(d.kliky, 0);
    // F5 ends nothing.
    QTest::keyClick(ovladac<TypingBox>(&d.w(), "txtVysledek"), Qt::Key_F5);
    QVERIFY(!QApplication::activeModalWidget());

    // "Zavřít": the recording stopped, rewound and closed, the window cleared,
    // the sound effects back.
    QTest::mouseClick(ovladac<QPushButton>(&d.panel(), "cmdZavrit"), Qt::LeftButton);
    QVERIFY(!d.panel().isVisible());
    QVERIFY(!d.mci().IsOpen());
    QCOMPARE(d.mci().prikazy.mid(d.mci().prikazy.size() - 2),
             (QStringList{QStringLiteral("presunout 0"), QStringLiteral("zavrit")}));
    QVERIFY(!ovladac<TypingBox>(&d.w(), "txtVysledek")->isVisible());
    QVERIFY(ovladac<TypingBox>(&d.w(), "txtVysledek")->toPlainText().isEmpty());
    QVERIFY(!s.ignorovatVstup);
    QVERIFY(app().zvuky->maZarizeni());
    QVERIFY(app().zvuky->bufferKlik);
    d.w().mnuTest_Click();
    QVERIFY(ovladac<QAction>(&d.w(), "miDiktafon")->isEnabled());

    // The next test clicks again.
    QVERIFY(d.w().pripravitCviceni(QStringLiteral("001 Jaro")));
    d.pr.napsat(QStringLiteral("J"));
    QVERIFY(s.testZahajen);
    QCOMPARE(d.kliky, 1);
}

void TstDiktat::nahravkaKteraNejdeNacistNicNeotevre()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    const ModPromenne &s = d.pr.s();
    d.mci().odmitat = true;
    d.otevrit(kBez);
    QCOMPARE(d.pr.p().messages.size(), 1);
    QCOMPARE(d.pr.p().messages[0].title, QStringLiteral("Přerušení"));
    // Cancelled after the failure: no panel, nothing armed, the sounds back.
    QVERIFY(!d.panel().isVisible());
    QVERIFY(!d.w().diktafonOtevren());
    QVERIFY(!ovladac<TypingBox>(&d.w(), "txtVysledek")->isVisible());
    QVERIFY(!s.ignorovatVstup);
    QVERIFY(!s.testZahajen);
    QVERIFY(app().zvuky->maZarizeni());
    QVERIFY(d.w().windowTitle() == QStringLiteral("Tastro"));
}

void TstDiktat::diktatOdMenuPoHistorii()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    frmZaklad &w = d.w();
    const ModPromenne &s = d.pr.s();
    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Karel"));
    const QString ide = d.pr.t.programFolder() + QStringLiteral("/uzivatele/Karel.ide");
    moznosti().Chyba = 2;
    d.mci().delky.insert(kPocasi + QStringLiteral(".wav"), 116910);

    d.otevrit(kPocasi);
    // A test of the length rounded up and one minute more, no text shown.
    QCOMPARE(s.nazevTestu, QString::fromUtf8("Diktát: 02 Počasí"));
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Tastro - Diktát: 02 Počasí"));
    QCOMPARE(ovladac<QLabel>(&w, "lblDoba")->text(), QStringLiteral("3 min"));
    QCOMPARE(ovladac<QLabel>(&w, "lblZtrata")->text(), QStringLiteral("2"));
    QVERIFY(prvekPole<TextBlok>(&w, "lblZadani", 1)->text().isEmpty());
    QVERIFY(!s.ignorovatVstup);
    QVERIFY(!s.testZahajen);

    // The recording plays; the first keystroke starts the clock, silently.
    d.f1();
    d.mci().ubehnout(3000);
    d.pr.p().advance(3.0);
    d.pr.napsat(QString::fromUtf8("Zítra ráno bude zatažemo"));
    QVERIFY(s.testZahajen);
    QVERIFY(ovladac<Casovac>(&w, "tmrCas")->Enabled());
    QCOMPARE(d.kliky, 0);
    QVERIFY(d.mci().Playing());
    d.pr.bezet(20.0, 0.5);
    // F1 still steps back while the test runs.
    d.f1();
    QVERIFY(!d.mci().Playing());
    d.f1();
    QVERIFY(d.mci().Playing());

    // F5 ends it: the recording stops, the result is that of free copying.
    QStringList popisky;
    QString titulek, cas;
    PriOknu<frmVysledek> vysledek(hotovo, [&](frmVysledek *dlg) {
        titulek = dlg->windowTitle();
        popisky = QStringList{
            ovladac<QLabel>(dlg, "lblHrubeUhozy")->text(),    ovladac<QLabel>(dlg, "lblPocetChyb")->text(),
            ovladac<QLabel>(dlg, "lblDobaTestu")->text(),     ovladac<QLabel>(dlg, "lblCisteUhozy")->text(),
            ovladac<QLabel>(dlg, "lblCisteUhozyMin")->text(), ovladac<QLabel>(dlg, "lblProcentoChyb")->text()};
        cas = d.pr.p().TimeText();
        QVERIFY(!d.mci().Playing());
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
    });
    QTest::keyClick(ovladac<TypingBox>(&w, "txtVysledek"), Qt::Key_F5);
    QCOMPARE(vysledek.pocet(), 1);
    QCOMPARE(titulek, QString::fromUtf8("Vyhodnocení- Diktát: 02 Počasí"));
    // 24 characters and a Shift; one error at a loss of 2; 20 seconds.
    QCOMPARE(popisky, (QStringList{"25", "1", "00 : 20", "23", "69", "4"}));

    const QByteArray zapsano = readBytes(ide);
    QVERIFY(zapsano.startsWith(encodeCp1250(QString::fromUtf8("Diktát: 02 Počasí_13.12.2026_") + cas)));
    QVERIFY(zapsano.contains(encodeCp1250(QString::fromUtf8("Zítra ráno bude zatažemo#"))));

    // The panel stays for another attempt at the same transcript.
    QVERIFY(d.panel().isVisible());
    QVERIFY(!s.testZahajen);
    QVERIFY(ovladac<TypingBox>(&w, "txtVysledek")->toPlainText().isEmpty());
    QCOMPARE(s.nazevTestu, QString::fromUtf8("Diktát: 02 Počasí"));
    d.pr.napsat(QStringLiteral("Z"));
    QVERIFY(s.testZahajen);
    QVERIFY(ovladac<Casovac>(&w, "tmrCas")->Enabled());

    // "Zavřít" drops the attempt: no record, the test gone with the panel.
    QTest::mouseClick(ovladac<QPushButton>(&d.panel(), "cmdZavrit"), Qt::LeftButton);
    QCOMPARE(readBytes(ide), zapsano);
    QVERIFY(!ovladac<Casovac>(&w, "tmrCas")->Enabled());
    QVERIFY(!s.testZahajen);
    QVERIFY(s.nazevTestu.isEmpty());
    QVERIFY(ovladac<QLabel>(&w, "lblNazev")->text().isEmpty());
    QCOMPARE(w.windowTitle(), QStringLiteral("Tastro"));
}

void TstDiktat::diktatKonciPoDelceNahravky()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    frmZaklad &w = d.w();
    d.mci().delky.insert(kPocasi + QStringLiteral(".wav"), 60000);
    d.otevrit(kPocasi);
    QCOMPARE(ovladac<QLabel>(&w, "lblDoba")->text(), QStringLiteral("2 min"));
    d.f1();
    d.pr.napsat(QStringLiteral("Z"));
    int konecPo = -1;
    const auto otevrit = w.otevritVysledek;
    w.otevritVysledek = [&] {
        konecPo = d.pr.s().TestParameters.ukonceni - d.pr.s().TestParameters.zahajeni;
        otevrit();
    };
    PriOknu<frmVysledek> vysledek(
        hotovo, [&](frmVysledek *dlg) { QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton); });
    for (int i = 0; i < 130 && vysledek.pocet() == 0; ++i) {
        d.pr.bezet(1.0, 0.25);
        // Typing now and then keeps the inactivity end away.
        if (i % 5 == 0)
            d.pr.napsat(QStringLiteral("a"));
    }
    QCOMPARE(vysledek.pocet(), 1);
    QCOMPARE(konecPo, 120);
}

void TstDiktat::poslechNeniNecinnost()
{
    // Listening to the recording without typing does not end a scored
    // dictation; a pause after it stops does.
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    frmZaklad &w = d.w();
    d.otevrit(kPocasi);
    d.f1();
    d.pr.napsat(QStringLiteral("Z"));
    QVERIFY(w.testBezi());
    PriOknu<frmVysledek> vysledek(
        hotovo, [&](frmVysledek *dlg) { QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton); });
    const int zastav = moznosti().Zastav;
    QVERIFY(zastav > 0);
    for (int i = 0; i < zastav + 3; ++i) {
        d.mci().ubehnout(1000);
        ovladac<Casovac>(&w, "tmrVypnuti")->tick();
    }
    QVERIFY(w.testBezi());
    QCOMPARE(vysledek.pocet(), 0);
    d.f1();
    QCOMPARE(d.posledni(), QStringLiteral("zastavit"));
    for (int i = 0; i < zastav; ++i)
        ovladac<Casovac>(&w, "tmrVypnuti")->tick();
    QCOMPARE(vysledek.pocet(), 1);
    QVERIFY(!w.testBezi());
}

void TstDiktat::novyTestZavreDiktafon()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    d.otevrit(kPocasi);
    d.f1();
    QVERIFY(d.w().pripravitCviceni(QStringLiteral("001 Jaro")));
    QVERIFY(!d.panel().isVisible());
    QVERIFY(!d.mci().IsOpen());
    QVERIFY(app().zvuky->maZarizeni());
    QCOMPARE(d.pr.s().nazevTestu, QStringLiteral("001 Jaro"));
    QVERIFY(!prvekPole<TextBlok>(&d.w(), "lblZadani", 1)->text().isEmpty());
    d.pr.napsat(QStringLiteral("J"));
    QVERIFY(ovladac<Casovac>(&d.w(), "tmrCas")->Enabled());
    QCOMPARE(d.kliky, 1);
}

void TstDiktat::praxeZavreDiktafon()
{
    Diktat d;
    if (!d.zvuk())
        QSKIP("no sound server");
    d.otevrit(kPocasi);
    d.w().zahajitVyuku(QStringLiteral("Lekce"), QStringList{QStringLiteral("asdf jklů")});
    QVERIFY(!d.panel().isVisible());
    QVERIFY(!d.mci().IsOpen());
    QVERIFY(app().zvuky->maZarizeni());
    QVERIFY(!d.w().diktat());
    QCOMPARE(d.pr.s().rezim, Rezim::Vyuka);
    QVERIFY(ovladac<PanelVyuky>(&d.w(), "picVZadani")->isVisible());
}

QTEST_MAIN(TstDiktat)
#include "tst_diktat.moc"
