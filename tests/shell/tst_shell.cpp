// The application shell: the font check, the splash and its minimum time, the
// main window's load with the options applied to it, the about window, the
// menu command dispatcher and shutdown. Run with a scripted platform and clock.

#include "testsupport.h"
#include "ovladace.h"
#include "app/verze.h"

#include "modalni.h"

#include "platform/casovac.h"
#include "engine/panely.h"
#include "engine/pismo.h"
#include "engine/rozvrzeni.h"
#include "engine/textblok.h"
#include "identities/frmprepnoutide.h"
#include "identities/identity.h"
#include "identities/polehesla.h"
#include "app/moznosti.h"
#include "app/stavprogramu.h"
#include "settings/options.h"
#include "platform/store.h"
#include "shell/frmaplikace.h"
#include "shell/frmuvod.h"
#include "shell/preklady.h"
#include "shell/nacteni.h"
#include "platform/okna.h"
#include "platform/qcolors.h"
#include "platform/twips.h"
#include "shell/prikazy.h"
#include "shell/start.h"
#include "sources/frmtest.h"
#include "sound/zvuky.h"

#include <QAction>
#include <QDate>
#include <QRegularExpression>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>

namespace {

// The main window that exists now, if any.
frmZaklad *hlavniOkno()
{
    // Scans every top-level widget, hidden ones included, and returns the first frmZaklad. It
    // returns null when there is none, which the failed-start test checks.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *z = qobject_cast<frmZaklad *>(w))
            return z;
    return nullptr;
}

bool uvodViditelny()
{
    // Only a visible frmUvod counts, so a splash that still exists but has been hidden reads as
    // gone.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<frmUvod *>(w) && w->isVisible())
            return true;
    return false;
}

SettingsStore::Content obsahUloziste()
{
    // Reads the settings file itself and parses it, so tests see the sections and keys in the
    // order they were written, not only the values.
    return SettingsStore::parse(readBytes(app().store->fileFor(kAppName)));
}

QString hodnota(const QString &sekce, const QString &klic)
{
    // The fallback text marks a missing key. A test comparing with QString() therefore checks that
    // the key exists with an empty value, not merely that it is absent.
    return app().store->GetSetting(kAppName, sekce, klic, QStringLiteral("<chybí>"));
}

// The shipped sound files in the program folder.
void zvukoveSoubory(const TestContext &t)
{
    // Copies both sound folders from the data directory into this test's program folder. QVERIFY
    // returns from this helper only, so a failed copy marks the test failed while the caller goes
    // on.
    for (const char *slozka : {"/Zvuk", "/Zvuk2"})
        QVERIFY(copyTree(QStringLiteral(TASTRO_DATA_DIR) + QLatin1String(slozka),
                         t.programFolder() + QLatin1String(slozka)));
}

// The exact text expected when a shipped sound file is missing, compared verbatim by three tests.
const QString kZprava02 = QString::fromUtf8(
    "Soubor č. 02 neexistuje nebo je poškozen. Zvuk nebude z inicializován. Pokud se tento problém bude stále "
    "objevovat, přeinstalujte program popřípadě kontaktujte dodavatele");

// The main window's first load without a sound device, "\zvuk\prc.wav" missing:
// run in a child process whose sound server address leads nowhere, because Qt
// keeps its server connection for the whole process. Reports as JSON.
int nacteniBezZvukuDite()
{
    // Runs only in the child process. It loads the main window once, then writes one compact JSON
    // object to stdout: each message's text, icon and title, the dictation action's state, the
    // sound flags and the Chyba option.
    TestContext t;
    zvukoveSoubory(t);
    QFile::remove(t.programFolder() + QStringLiteral("/Zvuk/prc.wav"));
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    QJsonArray zpravy;
    for (const ShownMessage &m : t.platform().messages)
        zpravy.append(QJsonObject{{"text", m.text}, {"ikona", int(m.icon)}, {"titulek", m.title}});
    const Zvuky &z = *app().zvuky;
    const QJsonObject o{{"zpravy", zpravy},
                        {"diktafon", ovladac<QAction>(&w, "miDiktafon")->isEnabled()},
                        {"zvukOK", z.zvukOK},
                        {"buffery", bool(z.bufferKlik) || bool(z.bufferChyba) || bool(z.bufferKonec)},
                        {"chyba", moznosti().Chyba}};
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
    // Flushed before returning so that the whole object reaches the parent's pipe before the child
    // exits.
    std::fflush(stdout);
    return 0;
}

} // namespace

// QtTest runs initTestCase first even though it is declared after posledniIdentita. Every test
// builds its own TestContext, so settings, messages and the platform start fresh each time.
class TstShell : public QObject {
    Q_OBJECT

private slots:
    void posledniIdentita();
    void initTestCase()
    {
        // Puts the clock in manual mode. Time then moves only when a test calls advance or
        // setTimer, so the splash wait is counted in steps, not real seconds.
        Casovac::setManual(true);
        // Several tests close or hide the main window; without this, closing the last window would
        // end the application in the middle of the suite.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void kontrolaPisma_data();
    void kontrolaPisma();
    void cekaniNaUvod_data();
    void cekaniNaUvod();
    void startBezPismaSkonci();
    void startUkazeUvodAHlavniOkno();
    void zpravyStartuNadUvodem();
    void ceskePrekladyQt();
    void pomalyStartNeprodluzujeUvod();
    void uvodMaRozmeryAPozadi();
    void prvniNacteniHlavnihoOkna();
    void prvniNacteniBezSouboru();
    void startSNecitelnymNastavenim();
    void startBezSlozkyUzivatelu();
    void nacteniBezZvukovehoZarizeni();
    void zvukyOkna_data();
    void zvukyOkna();
    void nacteniPouzijeMoznosti_data();
    void nacteniPouzijeMoznosti();
    void oknoOAplikaci();
    void ukonceniUkazeOAplikaci_data();
    void ukonceniUkazeOAplikaci();
    void prikazyMenu_data();
    void prikazyMenu();
};

// --- the font check -------------------------------------------------------------------

void TstShell::posledniIdentita()
{
    // Each change of identity is kept; at the next start the switch window
    // asks for the last one's password, with it selected. "Storno" stays on
    // "Hlavni"; a name that is no identity any more asks nothing.
    TestContext t;
    StavProgramu &stav = t.stav();
    // Must run before the switch so that the change is recorded; the next line reads the recorded
    // name back from the store.
    pamatovatIdentitu(stav);
    QVERIFY(ZalozIdentitu(QStringLiteral("Jana"), QStringLiteral("kolo")));
    PrepniIdentitu(QStringLiteral("Jana"));
    QCOMPARE(app().store->GetSetting(kAppName, kSekceStavu, kPosledniIdentita), QStringLiteral("Jana"));

    // The next start, still under "Hlavni".
    stav.identita.nastavit(QStringLiteral("Hlavni"));
    // Rewrites the key so the restore below finds Jana whatever the current identity is.
    app().store->SaveSetting(kAppName, kSekceStavu, kPosledniIdentita, QStringLiteral("Jana"));
    {
        // The watcher has to exist before the restore, because the restore blocks in the switch
        // window's exec until the callback closes it. The callback first checks that Jana is
        // selected and that the password box is enabled.
        PriModalnim<frmPrepnoutIde> zrusit([](frmPrepnoutIde *d) {
            QCOMPARE(d->vybranaIdentita(), QStringLiteral("Jana"));
            QVERIFY(ovladac<PoleHesla>(d, "txtHeslo")->isEnabled());
            ovladac<QPushButton>(d, "cmdStorno")->click();
        });
        // Cancelling in the switch window must leave the identity as it was.
        obnovitPosledniIdentitu(nullptr, stav);
        QVERIFY(zrusit.probehlo());
    }
    QCOMPARE(stav.identita.jmeno(), QStringLiteral("Hlavni"));
    {
        PriModalnim<frmPrepnoutIde> heslo([](frmPrepnoutIde *d) {
            // The box the window gives the focus, whether or not a busy
            // window system has activated the window yet.
            QCOMPARE(d->focusWidget(), static_cast<QWidget *>(ovladac<PoleHesla>(d, "txtHeslo")));
            QTest::keyClicks(ovladac<PoleHesla>(d, "txtHeslo"), QStringLiteral("kolo"));
            QTest::keyClick(ovladac<PoleHesla>(d, "txtHeslo"), Qt::Key_Return);
        });
        // Written again before the second restore, so the key points at Jana whatever the
        // cancelled restore did to it.
        app().store->SaveSetting(kAppName, kSekceStavu, kPosledniIdentita, QStringLiteral("Jana"));
        // The callback types the password and presses Return, and the identity becomes Jana.
        obnovitPosledniIdentitu(nullptr, stav);
        QVERIFY(heslo.probehlo());
    }
    QCOMPARE(stav.identita.jmeno(), QStringLiteral("Jana"));

    // Nothing to ask: the last one was the main one, or it is gone.
    stav.identita.nastavit(QStringLiteral("Hlavni"));
    // Neither the main identity nor a name that has no identity should open the switch window.
    // processEvents lets pending events run before the check that the watcher never saw a window.
    for (const QString &jmeno : {QStringLiteral("Hlavni"), QStringLiteral("Nikdo")}) {
        app().store->SaveSetting(kAppName, kSekceStavu, kPosledniIdentita, jmeno);
        // A new watcher each pass. It is destroyed at the end of the pass, so its timer cannot act
        // during the next one.
        PriModalnim<frmPrepnoutIde> nic([](frmPrepnoutIde *d) { ovladac<QPushButton>(d, "cmdStorno")->click(); });
        obnovitPosledniIdentitu(nullptr, stav);
        QCoreApplication::processEvents();
        QVERIFY(!nic.probehlo());
    }
    QCOMPARE(stav.identita.jmeno(), QStringLiteral("Hlavni"));
}

// Each row lists the installed families and the family the text font should end up with. Courier
// New CE wins even when it is listed last, Liberation Mono is taken when neither Courier is
// present, and names must match exactly, case included.
void TstShell::kontrolaPisma_data()
{
    QTest::addColumn<QStringList>("pisma");
    QTest::addColumn<QString>("rodina"); // "" = the check fails

    QTest::newRow("Courier New CE first")
        << QStringList{"Liberation Mono", "Courier New", "Courier New CE"} << "Courier New CE";
    QTest::newRow("Courier New") << QStringList{"DejaVu Sans", "Courier New"} << "Courier New";
    QTest::newRow("Liberation Mono stands in")
        << QStringList{"DejaVu Sans Mono", "Liberation Mono"} << "Liberation Mono";
    QTest::newRow("names must match exactly")
        << QStringList{"courier new", "Courier New CE Bold", "Liberation Sans"} << "";
    QTest::newRow("no fonts at all") << QStringList{} << "";
}

void TstShell::kontrolaPisma()
{
    QFETCH(QStringList, pisma);
    QFETCH(QString, rodina);
    TestContext t;
    t.platform().fonts = pisma;
    // Resets the text family before the check, so a success reflects the check's own choice and
    // nothing left by an earlier row. The reset at the end leaves later tests the same starting
    // family.
    nastavitRodinuPismaTextu(QStringLiteral("Liberation Mono"));
    const bool ok = ::kontrolaPisma();
    QCOMPARE(ok, !rodina.isEmpty());
    if (ok) {
        QVERIFY(t.platform().messages.isEmpty());
        QCOMPARE(pismoTextu(10).family(), rodina);
    } else {
        // On failure exactly one error message is shown.
        QCOMPARE(t.platform().messages.size(), 1);
        const ShownMessage &m = t.platform().messages.first();
        QCOMPARE(m.text, QString::fromUtf8("Typ písma 'Courier New CE' nebyl nalezen, proto nemohu pokračovat."));
        QCOMPARE(m.icon, MsgIcon::Error);
        QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    }
    nastavitRodinuPismaTextu(QStringLiteral("Liberation Mono"));
}

// --- the splash ---------------------------------------------------------------------------

void TstShell::cekaniNaUvod_data()
{
    // zacatek is a clock reading in seconds and the minimum splash time is 3 s; each pause moves
    // the clock by krok.
    QTest::addColumn<double>("zacatek");
    QTest::addColumn<double>("nacitani"); // seconds the load took
    QTest::addColumn<double>("krok");     // clock step per pause
    QTest::addColumn<int>("pauzy");

    // Ten pauses give 0.4 + 2.5 = 2.9, still short of 3, so an eleventh pause is needed.
    QTest::newRow("quick load waits for 3 s") << 36000.0 << 0.4 << 0.25 << 11; // 0.4 + 11 * 0.25 = 3.15
    // Six steps of 0.5 reach exactly 3.0. Reaching the minimum ends the wait, so no seventh pause
    // comes.
    QTest::newRow("exactly 3 s") << 36000.0 << 0.0 << 0.5 << 6;
    QTest::newRow("load of 5 s: no further wait") << 36000.0 << 5.0 << 0.25 << 0;
    QTest::newRow("load of exactly 3 s") << 36000.0 << 3.0 << 0.25 << 0;
    // One second before 86400: 0.5 + 10 × 0.25 = 3.0 is reached only after the clock passes
    // midnight, so elapsed time must be measured across the wrap.
    QTest::newRow("over midnight") << 86399.0 << 0.5 << 0.25 << 10;
    // The load itself crosses midnight, and its 4 s already exceed the minimum, so there is no
    // pause.
    QTest::newRow("load ends after midnight") << 86398.0 << 4.0 << 0.25 << 0;
}

void TstShell::cekaniNaUvod()
{
    QFETCH(double, zacatek);
    QFETCH(double, nacitani);
    QFETCH(double, krok);
    QFETCH(int, pauzy);
    TestContext t;
    t.platform().processQtEvents = false;
    // The clock is set to the start and then moved by the load time, as if the load had just
    // finished when the wait begins.
    t.platform().setTimer(zacatek);
    t.platform().advance(nacitani);
    int pocet = 0;
    // The callback is one pause: it counts itself and moves the clock by one step.
    cekatNaUvod(zacatek, [&] {
        ++pocet;
        t.platform().advance(krok);
        if (pocet > 1000)
            t.platform().setTimer(zacatek + 3.0); // a wait gone wrong must not hang the suite
    });
    // The wait looks at the clock before each pause, so the pauses and the doEvents calls both
    // match the row's count.
    QCOMPARE(pocet, pauzy);
    // Window events ran at every look at the clock that found time left.
    QCOMPARE(t.platform().doEventsCalls, pauzy);
}

void TstShell::startBezPismaSkonci()
{
    TestContext t;
    t.platform().fonts = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")};
    // With neither Courier New nor Liberation Mono installed, the start returns no window.
    const std::unique_ptr<frmZaklad> w = spustitProgram(stavTestu(), [&] { t.platform().advance(0.25); });
    QVERIFY(!w);
    QVERIFY(!hlavniOkno());
    QCOMPARE(t.platform().messageTexts(),
             QStringList{QString::fromUtf8("Typ písma 'Courier New CE' nebyl nalezen, proto nemohu pokračovat.")});
    // Nothing was written to the store and no window stays open.
    QVERIFY(!QFile::exists(app().store->fileFor(kAppName)));
    QVERIFY(!uvodViditelny());
    QVERIFY(!QApplication::activeModalWidget());
}

void TstShell::startUkazeUvodAHlavniOkno()
{
    TestContext t;
    zvukoveSoubory(t);
    const double zacatek = t.platform().now;
    int pauzy = 0;
    bool uvodBehemCekani = true, oknoSkryte = true;
    // Runs at each pause of the splash wait. It records whether the splash stayed visible and
    // whether the main window already existed but stayed hidden the whole time, then moves the
    // clock a quarter second.
    const std::unique_ptr<frmZaklad> w = spustitProgram(stavTestu(), [&] {
        ++pauzy;
        uvodBehemCekani = uvodBehemCekani && uvodViditelny();
        oknoSkryte = oknoSkryte && hlavniOkno() && !hlavniOkno()->isVisible();
        t.platform().advance(0.25);
    });
    QVERIFY(w);
    QCOMPARE(hlavniOkno(), w.get());
    // 12 × 0.25 = 3 s: the scripted load takes no clock time, so the whole minimum is spent in
    // pauses.
    QCOMPARE(pauzy, 12);
    QVERIFY(uvodBehemCekani);
    QVERIFY(oknoSkryte);
    QVERIFY(uplynuloOd(zacatek, t.platform().now) >= kMinimumUvodu);
    QVERIFY(!uvodViditelny());
    QVERIFY(w->isVisible());
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(w->windowTitle(), QStringLiteral("Tastro"));
    // The progress bar starts empty, before any test was reset.
    QCOMPARE(ovladac<Prechod>(w.get(), "lblZacatek")->width(), twipsToPx(15));
    // The load ran: the main identity exists and the options are in.
    QCOMPARE(hodnota(kSectionUzivatele, QStringLiteral("Hlavni")), QString());
    QCOMPARE(moznosti().Chyba, qint16(20));
    QVERIFY(t.platform().messages.isEmpty());
}

void TstShell::zpravyStartuNadUvodem()
{
    // A first start with a sound file missing: its message shows over the
    // splash, which is still up, and later messages over the active window.
    TestContext t;
    zvukoveSoubory(t);
    QVERIFY(QFile::remove(t.programFolder() + QStringLiteral("/Zvuk/prc.wav")));
    QStringList vlastnici;
    // Records the object name of each message's owner when the owner is a visible widget, else
    // "-". This shows which window the message was placed over.
    t.platform().onMessage = [&](const ShownMessage &m) {
        const auto *w = qobject_cast<QWidget *>(m.owner);
        vlastnici << (w && w->isVisible() ? w->objectName() : QStringLiteral("-"));
    };
    const std::unique_ptr<frmZaklad> w = spustitProgram(stavTestu(), [&] { t.platform().advance(0.25); });
    QVERIFY(w);
    QCOMPARE(t.platform().messageTexts(), QStringList{kZprava02});
    // The single message was owned by the splash while it was still visible.
    QCOMPARE(vlastnici, QStringList{QStringLiteral("frmUvod")});
    // After the start no owner is left set, so later messages go over the active window.
    QCOMPARE(app().platform->messageOwner(), nullptr);
}

void TstShell::ceskePrekladyQt()
{
    // Qt's own texts follow the program's language, not the system's.
    const auto odebrat = qScopeGuard([] {
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    });
    QVERIFY(nacistCeskePrekladyQt());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Zrušit"));
    QLineEdit pole;
    std::unique_ptr<QMenu> nabidka(pole.createStandardContextMenu());
    QStringList texty;
    for (const QAction *a : nabidka->actions())
        texty << a->text().section(QLatin1Char('\t'), 0, 0);
    // On failure, all entries found are printed, joined by '|'.
    QVERIFY2(texty.contains(QString::fromUtf8("Vybrat vše")), qPrintable(texty.join('|')));
    QVERIFY(!texty.contains(QStringLiteral("Select All")));
}

void TstShell::pomalyStartNeprodluzujeUvod()
{
    TestContext t;
    const double zacatek = t.platform().now;
    // The load takes 5 seconds: the clock moves while the splash is painted.
    QTimer::singleShot(0, [&] { t.platform().advance(5.0); });
    int pauzy = 0;
    const std::unique_ptr<frmZaklad> w = spustitProgram(stavTestu(), [&] {
        ++pauzy;
        t.platform().advance(0.25);
    });
    QVERIFY(w);
    // 5 s already exceed the minimum, so there is no pause and the clock moved only by the load.
    QCOMPARE(pauzy, 0);
    QCOMPARE(uplynuloOd(zacatek, t.platform().now), 5.0);
    QVERIFY(!uvodViditelny());
    QVERIFY(w->isVisible());
}

void TstShell::uvodMaRozmeryAPozadi()
{
    TestContext t;
    frmUvod uvod;
    vycentrovat(&uvod, *app().platform);
    QCOMPARE(uvod.size(), twipsSize(6060, 3810));
    QCOMPARE(ovladac<QWidget>(&uvod, "Picture1")->geometry(), twipsRect(30, 30, 6000, 3750));
    QVERIFY(uvod.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(uvod.palette().color(QPalette::Window), toQColor(systemColor(7)));
    const QSize screen = t.platform().ScreenSize();
    // The screen size is in twips: half the screen minus half the 6060 × 3810 window on each axis,
    // converted to pixels.
    QCOMPARE(uvod.pos(), QPoint(twipsToPx(screen.width() / 2 - 6060 / 2), twipsToPx(screen.height() / 2 - 3810 / 2)));
    // The picture is drawn, not left blank.
    uvod.show();
    QVERIFY(QTest::qWaitForWindowExposed(&uvod));
    const QImage obraz = uvod.grab().toImage();
    // The 30-twip margin around the picture leaves the corner pixel in the window background
    // colour.
    QCOMPARE(obraz.pixelColor(0, 0), toQColor(systemColor(7)));
    QSet<QRgb> barvy;
    // Samples every seventh pixel in both directions. More than 20 distinct colours show that a
    // picture was painted, not a flat fill.
    for (int y = 0; y < obraz.height(); y += 7)
        for (int x = 0; x < obraz.width(); x += 7)
            barvy.insert(obraz.pixel(x, y));
    QVERIFY(barvy.size() > 20);
}

// --- the main window's load -------------------------------------------------------------

void TstShell::prvniNacteniHlavnihoOkna()
{
    TestContext t;
    zvukoveSoubory(t);
    // Starts under another identity; the first load must leave the current identity as Hlavni.
    aktualniIdentita().nastavit(QStringLiteral("Jana"));
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);

    // Every sound file is there: no message, and the three buffers are loaded.
    QVERIFY2(t.platform().messages.isEmpty(), qPrintable(t.platform().messageTexts().join('|')));
    QVERIFY(app().zvuky);
    QVERIFY(app().zvuky->zvukOK);
    QVERIFY(app().zvuky->bufferKlik);
    QVERIFY(app().zvuky->bufferChyba);
    QVERIFY(app().zvuky->bufferKonec);
    QCOMPARE(moznosti().Klik, qint16(1));
    QVERIFY(ovladac<QAction>(&w, "miDiktafon")->isEnabled());

    // The identity key comes before the options: the main identity exists
    // before the first-run step writes anything.
    const SettingsStore::Content obsah = obsahUloziste();
    // Exactly two sections, users before options: Hlavni with an empty value, then the 19 option
    // keys, with Stav set to OK by the first-run step.
    QCOMPARE(obsah.sections.size(), 2);
    QCOMPARE(obsah.sections[0].name, kSectionUzivatele);
    QCOMPARE(obsah.sections[0].pairs, (SettingsPairs{{QStringLiteral("Hlavni"), QString()}}));
    QCOMPARE(obsah.sections[1].name, kSectionMoznosti);
    QCOMPARE(obsah.sections[1].pairs.size(), 19);
    QCOMPARE(hodnota(kSectionMoznosti, QStringLiteral("Stav")), QStringLiteral("OK"));
    QCOMPARE(aktualniIdentita().jmeno(), QStringLiteral("Hlavni"));
    // The captions keep the text they were laid out with until a switch.
    QCOMPARE(prvekPole<QLabel>(&w, "lblIdentita", 0)->text(), QStringLiteral("Hlavní"));
    QCOMPARE(prvekPole<QLabel>(&w, "lblIdentita", 1)->text(), QStringLiteral("Hlavní"));
    QVERIFY(!ovladac<QAction>(&w, "miOdhlasitIdentitu")->isEnabled());

    QVERIFY(ovladac<TypingBox>(&w, "txtVysledek")->isHidden());
    QVERIFY(ovladac<QAction>(&w, "miMale")->isChecked());
    QCOMPARE(moznosti().Pismo, qint16(1));
    QCOMPARE(moznosti().Chyba, qint16(20));
    QCOMPARE(moznosti().Zastav, qint16(6));
    // Stripes 1 to 10 of both arrays get their system colours, 15 and 9, and the first array is
    // shown.
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(!prvekPole<QLabel>(&w, "lblLinka", i)->isHidden());
        QCOMPARE(prvekPole<QLabel>(&w, "lblLinka", i)->palette().color(QPalette::Window), toQColor(systemColor(15)));
        QCOMPARE(prvekPole<QLabel>(&w, "lbllinka1", i)->palette().color(QPalette::Window), toQColor(systemColor(9)));
    }
    // Every menu command is connected to its operation.
    const PrikazyMenu &p = w.prikazy;
    // Every listed menu command and the shutdown handler must be set after the load; testNaMinuty
    // is checked on its own.
    for (const auto *f : {&p.otevrit, &p.ulozitJako, &p.slozka, &p.prepnoutIdentitu, &p.novaIdentita, &p.spravaIdentit,
                          &p.odhlasitIdentitu, &p.testPresnosti, &p.diktafon, &p.testZeSouboru, &p.uzivatelskyTest,
                          &p.vyuka, &p.procvicovani, &p.uzivatel, &p.klavesnice, &p.moznosti, &p.oAplikaci})
        QVERIFY(*f);
    QVERIFY(p.testNaMinuty);
    QVERIFY(w.priUkonceni);
    QVERIFY(t.platform().doEventsCalls >= 1);

    // A second load writes no defaults again and keeps the stored key.
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Chyba"), QStringLiteral("33"));
    frmZaklad w2{stavTestu()};
    nacistHlavniOkno(w2);
    QCOMPARE(moznosti().Chyba, qint16(33));
    QCOMPARE(obsahUloziste().sections[0].pairs.size(), 1);
    QVERIFY(t.platform().messages.isEmpty());
}

void TstShell::prvniNacteniBezSouboru()
{
    TestContext t;
    zvukoveSoubory(t);
    // With prc.wav removed, the sound folder is incomplete but the device is present.
    QVERIFY(QFile::remove(t.programFolder() + QStringLiteral("/Zvuk/prc.wav")));
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    QCOMPARE(t.platform().messages.size(), 1);
    const ShownMessage &m = t.platform().messages.first();
    QCOMPARE(m.text, kZprava02);
    QCOMPARE(m.icon, MsgIcon::Error);
    QCOMPARE(m.title, QString::fromUtf8("Přerušení"));
    // The load step then tests no sound file and loads no buffer.
    QVERIFY(!app().zvuky->zvukOK);
    QVERIFY(!app().zvuky->bufferKlik);
    QVERIFY(!app().zvuky->bufferChyba);
    QVERIFY(!app().zvuky->bufferKonec);
    QCOMPARE(moznosti().Klik, qint16(0));
    // The device is there: dictation stays available.
    QVERIFY(ovladac<QAction>(&w, "miDiktafon")->isEnabled());
    // The options themselves load and are repaired as usual.
    QCOMPARE(moznosti().Chyba, qint16(20));
    // The options section is still completed to its 19 keys.
    QCOMPARE(obsahUloziste().sections[1].pairs.size(), 19);

    // The click and the end sound stay silent.
    w.zvukKlik();
    w.zvukKonec();
}

void TstShell::nacteniBezZvukovehoZarizeni()
{
    QProcess dite;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The sound server address points at a socket path that does not exist. The flag makes main
    // run the child routine, and the offscreen platform needs no display.
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/tastro-no-sound-server"));
    env.insert(QStringLiteral("TASTRO_SHELL_BEZ_ZVUKU"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    dite.setProcessEnvironment(env);
    dite.start(QCoreApplication::applicationFilePath(), {});
    // Waits up to 60 s for the child, then requires exit code 0.
    QVERIFY(dite.waitForFinished(60000));
    QCOMPARE(dite.exitCode(), 0);
    const QByteArray vystup = dite.readAllStandardOutput();
    // Anything before the first '{' is skipped, because the child may print other lines before the
    // JSON. An object that fails to parse shows up as empty, and the raw output is printed.
    const QJsonObject o = QJsonDocument::fromJson(vystup.mid(vystup.indexOf('{'))).object();
    QVERIFY2(!o.isEmpty(), vystup.constData());

    const QJsonArray zpravy = o[QStringLiteral("zpravy")].toArray();
    // Two messages: first the text from zpravaZvukNelzeInicializovat, then the missing-file
    // message.
    QCOMPARE(zpravy.size(), 2);
    QCOMPARE(zpravy[0].toObject()[QStringLiteral("text")].toString(), zpravaZvukNelzeInicializovat());
    // The first-run check still reports the first missing file.
    QCOMPARE(zpravy[1].toObject()[QStringLiteral("text")].toString(), kZprava02);
    QCOMPARE(zpravy[1].toObject()[QStringLiteral("ikona")].toInt(), int(MsgIcon::Error));
    QCOMPARE(zpravy[1].toObject()[QStringLiteral("titulek")].toString(), QString::fromUtf8("Přerušení"));
    // Without a device dictation is disabled, unlike the case where the device exists and only a
    // file is missing.
    QCOMPARE(o[QStringLiteral("diktafon")].toBool(), false);
    QCOMPARE(o[QStringLiteral("zvukOK")].toBool(), false);
    QCOMPARE(o[QStringLiteral("buffery")].toBool(), false);
    QCOMPARE(o[QStringLiteral("chyba")].toInt(), 20);
}

void TstShell::zvukyOkna_data()
{
    QTest::addColumn<bool>("konec"); // the end sound, else the click
    QTest::addColumn<bool>("zvukOK");
    QTest::newRow("click") << false << true;
    QTest::newRow("click, sound unusable") << false << false;
    QTest::newRow("end sound") << true << true;
    QTest::newRow("end sound, sound unusable") << true << false;
}

void TstShell::zvukyOkna()
{
    QFETCH(bool, konec);
    QFETCH(bool, zvukOK);
    TestContext t;
    zvukoveSoubory(t);
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    Zvuky &z = *app().zvuky;
    QVERIFY(z.zvukOK);
    // The flag is overridden after a successful load, so its effect is tested apart from the
    // buffers: with it false the buffer must not start.
    z.zvukOK = zvukOK;
    ZvukBuffer *buffer = konec ? z.bufferKonec.get() : z.bufferKlik.get();
    ZvukBuffer *jiny = konec ? z.bufferKlik.get() : z.bufferKonec.get();
    QVERIFY(buffer && jiny);
    const int predtim = buffer->pocetSpusteni();
    (konec ? w.zvukKonec : w.zvukKlik)();
    QCOMPARE(buffer->pocetSpusteni() - predtim, zvukOK ? 1 : 0);
    QCOMPARE(jiny->pocetSpusteni(), 0);
}

void TstShell::nacteniPouzijeMoznosti_data()
{
    QTest::addColumn<QString>("klic");
    QTest::addColumn<QString>("ulozeno");

    // Each row stores one option key before the load. Barva takes three notations across the rows:
    // "&H" hexadecimal, a negative decimal system colour and a plain decimal.
    QTest::newRow("stripes off") << "Pozadi"
                                 << "2";
    QTest::newRow("odd stripes, hexadecimal") << "Barva"
                                              << "&H000000FF";
    QTest::newRow("odd stripes, decimal system colour") << "Barva"
                                                        << "-2147483633";
    QTest::newRow("even stripes") << "Barva2"
                                  << "&H0000FF00";
    // The check compares with QColor(0, 0, 255) directly rather than parsing the stored number.
    QTest::newRow("target text colour") << "BarvaPisma"
                                        << "16711680";
    QTest::newRow("small text") << "Pismo"
                                << "1";
    QTest::newRow("medium text") << "Pismo"
                                 << "2";
    QTest::newRow("large text") << "Pismo"
                                << "3";
}

void TstShell::nacteniPouzijeMoznosti()
{
    QFETCH(QString, klic);
    QFETCH(QString, ulozeno);
    TestContext t;
    // Stav is set to OK, the value a first load leaves, alongside the one key under test.
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Stav"), QStringLiteral("OK"));
    app().store->SaveSetting(kAppName, kSectionMoznosti, klic, ulozeno);
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    QVERIFY(t.platform().messages.isEmpty());

    // A Pozadi value of 2 hides every stripe of both arrays.
    if (klic == QLatin1String("Pozadi")) {
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(prvekPole<QLabel>(&w, "lblLinka", i)->isHidden());
            QVERIFY(prvekPole<QLabel>(&w, "lbllinka1", i)->isHidden());
        }
    } else if (klic == QLatin1String("Barva") || klic == QLatin1String("Barva2")) {
        // The expected colour comes from parseColorText, the same parser the load is checked
        // against; each row's value must parse, or dereferencing the result fails.
        const QColor ocekavana = toQColor(*parseColorText(ulozeno));
        for (int i = 1; i <= 10; ++i) {
            QLabel *pruh = klic == QLatin1String("Barva") ? prvekPole<QLabel>(&w, "lblLinka", i)
                                                          : prvekPole<QLabel>(&w, "lbllinka1", i);
            QCOMPARE(pruh->palette().color(QPalette::Window), ocekavana);
        }
    } else if (klic == QLatin1String("BarvaPisma")) {
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(prvekPole<TextBlok>(&w, "lblZadani", i)->color(), QColor(0, 0, 255));
    } else {
        // The text size sets the checked menu entry, the line height of the target text and the
        // point size of the typing box. The stored value is still read back unchanged afterwards.
        const int n = ulozeno.toInt();
        QCOMPARE(int(moznosti().Pismo), n);
        QAction *zaskrtnuta = n == 1 ? ovladac<QAction>(&w, "miMale")
            : n == 2                 ? ovladac<QAction>(&w, "miStredni")
                                     : ovladac<QAction>(&w, "miVelke");
        QVERIFY(zaskrtnuta->isChecked());
        QCOMPARE(prvekPole<TextBlok>(&w, "lblZadani", 1)->lineHeight(), twipsToPx(vyskaRadku(n)));
        QCOMPARE(ovladac<TypingBox>(&w, "txtVysledek")->font().pointSize(), velikostPisma(n));
        QCOMPARE(hodnota(kSectionMoznosti, QStringLiteral("Pismo")), ulozeno);
    }
}

// --- the about window, commands and shutdown ------------------------------------------

void TstShell::oknoOAplikaci()
{
    TestContext t;
    frmAplikace dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("O aplikaci"));
    QCOMPARE(dlg.minimumSize(), twipsSize(5190, 4080));
    QCOMPARE(dlg.maximumSize(), twipsSize(5190, 4080));
    // Neither a minimise nor a maximise button; the minimum and maximum sizes are equal, so the
    // window is fixed.
    QVERIFY(!(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(dlg.palette().color(QPalette::Window), QColor(Qt::white));
    QWidget *Picture1 = ovladac<QWidget>(&dlg, "Picture1");
    QLabel *Label1 = ovladac<QLabel>(&dlg, "Label1");
    QPushButton *Command1 = ovladac<QPushButton>(&dlg, "Command1");
    QCOMPARE(Picture1->geometry(), twipsRect(0, 0, 5250, 4095));
    // The version and release date of this build, the same as `tastro --version`.
    const QRegularExpression radek(QStringLiteral("^Verze (\\d+)\\.(\\d+)     (\\d{1,2})\\. (\\d{1,2})\\. (\\d{4})$"));
    const QRegularExpressionMatch shoda = radek.match(Label1->text());
    QVERIFY2(shoda.hasMatch(), qPrintable(Label1->text()));
    QVERIFY(verzeProgramu().startsWith(shoda.captured(1) + QLatin1Char('.') + shoda.captured(2) + QLatin1Char('.')));
    QVERIFY(QDate(shoda.captured(5).toInt(), shoda.captured(4).toInt(), shoda.captured(3).toInt()).isValid());
    QCOMPARE(Label1->parentWidget(), Picture1);
    // The label is wide enough for its whole text in its own font.
    QVERIFY(Label1->width() >= Label1->fontMetrics().horizontalAdvance(Label1->text()));
    QCOMPARE(Command1->text(), QString::fromUtf8("&Zpět"));
    QCOMPARE(Command1->geometry(), twipsRect(1800, 3480, 1455, 375));
    QVERIFY(dlg.rect().contains(Command1->geometry()));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Clicking Zpět hides the window.
    QTest::mouseClick(Command1, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
}

void TstShell::ukonceniUkazeOAplikaci_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("close box") << false;
    QTest::newRow("Konec") << true;
}

void TstShell::ukonceniUkazeOAplikaci()
{
    QFETCH(bool, menu);
    TestContext t;
    zvukoveSoubory(t);
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(app().zvuky->bufferKlik && app().zvuky->bufferChyba);
    int ukazano = 0;
    bool zvukJesteNacteny = false;
    bool oknoJesteOtevrene = false, vystredene = false;
    // The watcher runs while the about window is up. It records whether the main window was still
    // visible, whether the click buffer was still loaded, and whether the window's centre lies
    // within 1 px of the screen centre, then clicks Zpět.
    PriModalnim<frmAplikace> oAplikaci([&](frmAplikace *dlg) {
        ++ukazano;
        oknoJesteOtevrene = w.isVisible();
        zvukJesteNacteny = bool(app().zvuky->bufferKlik);
        const QSize screen = app().platform->ScreenSize();
        vystredene = qAbs(dlg->x() + dlg->width() / 2 - twipsToPx(screen.width() / 2)) <= 1
            && qAbs(dlg->y() + dlg->height() / 2 - twipsToPx(screen.height() / 2)) <= 1;
        QTest::mouseClick(ovladac<QPushButton>(dlg, "Command1"), Qt::LeftButton);
    });
    // One row opens the File menu handler and triggers Konec, as a user would; the other closes
    // the window directly.
    if (menu) {
        w.mnuSoubor_Click();
        ovladac<QAction>(&w, "miKonec")->trigger();
    } else {
        w.close();
    }
    QVERIFY(oAplikaci.probehlo());
    QCOMPARE(ukazano, 1);
    QVERIFY(oknoJesteOtevrene);
    QVERIFY(vystredene);
    QVERIFY(!w.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // The sound is released after the about window, not before.
    QVERIFY(zvukJesteNacteny);
    QVERIFY(!app().zvuky->bufferKlik);
    QVERIFY(!app().zvuky->bufferChyba);
    QVERIFY(!app().zvuky->maZarizeni());
    // Nothing is written at shutdown.
    const QByteArray predtim = readBytes(app().store->fileFor(kAppName));
    QCoreApplication::processEvents();
    QCOMPARE(readBytes(app().store->fileFor(kAppName)), predtim);
}

void TstShell::prikazyMenu_data()
{
    QTest::addColumn<QString>("prikaz");
    // Each row names a menu action and the class of the modal window it must open.
    QTest::addColumn<QString>("okno"); // class of the modal window opened, "" for none

    QTest::newRow("about") << "miAplikace"
                           << "frmAplikace";
    QTest::newRow("catalogue") << "mi1Test"
                               << "frmTest";
    QTest::newRow("options") << "miMoznosti"
                             << "frmMoznosti";
    QTest::newRow("precision test") << "miTestPresnosti"
                                    << "frmUzivNastaveni";
}

void TstShell::prikazyMenu()
{
    QFETCH(QString, prikaz);
    QFETCH(QString, okno);
    TestContext t;
    frmZaklad w{stavTestu()};
    // Only the commands are connected; no full load runs.
    pripojitPrikazy(w);
    w.show();
    QString otevreno;
    // Watches any QDialog and records the concrete class name from the meta-object, then rejects
    // the window so the command returns.
    PriModalnim<QDialog> dialog([&](QDialog *d) {
        otevreno = QString::fromLatin1(d->metaObject()->className());
        d->reject();
    });
    // Through the menu entry, as the user gives the command.
    QAction *a = w.findChild<QAction *>(prikaz);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(otevreno, okno);
    QVERIFY(t.platform().messages.isEmpty());
}

// The settings file exists but cannot be read: it is reported once, the program runs on defaults
// and never writes over the file.
void TstShell::startSNecitelnymNastavenim()
{
    // The settings file exists but cannot be read: said once, the program
    // runs on defaults and never writes over the file.
    TestContext t;
    zvukoveSoubory(t);
    const QString soubor = app().store->fileFor(kAppName);
    QVERIFY(QDir().mkpath(QFileInfo(soubor).absolutePath()));
    // A FIFO at the settings path exists yet is not a regular file. mkfifo returns 0 on success.
    QVERIFY(::mkfifo(QFile::encodeName(soubor).constData(), 0600) == 0);
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    const auto &zpravy = t.platform().messages;
    QCOMPARE(zpravy.size(), 1);
    QCOMPARE(zpravy[0].text, zpravaNastaveniNelzeCist(soubor));
    QCOMPARE(zpravy[0].title, QString("Přerušení"));
    QCOMPARE(zpravy[0].icon, MsgIcon::Warning);
    QCOMPARE(moznosti().Chyba, qint16(20));
    QCOMPARE(moznosti().Zastav, qint16(6));
    // Still not a regular file, so nothing replaced it, and the store counts no write.
    QVERIFY(!QFileInfo(soubor).isFile()); // still the FIFO
    QCOMPARE(app().store->writeCount(), 0);
}

void TstShell::startBezSlozkyUzivatelu()
{
    TestContext t;
    zvukoveSoubory(t);
    // The users folder is removed before the load.
    QVERIFY(QDir(t.programFolder() + "/uzivatele").removeRecursively());
    frmZaklad w{stavTestu()};
    nacistHlavniOkno(w);
    QCOMPARE(t.platform().messageTexts(), QStringList{identity().zpravaChybiSlozkaUzivatelu()});
    QCOMPARE(t.platform().messages[0].title, QString("Přerušení"));
    QCOMPARE(t.platform().messages[0].icon, MsgIcon::Warning);
    // The load reports the missing folder with a warning but does not create it.
    QVERIFY(!QDir(t.programFolder() + "/uzivatele").exists()); // never made by the program
}

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    // In the child started by nacteniBezZvukovehoZarizeni, only the sound-less load runs and its
    // code is returned. The QApplication must already exist for the window it builds.
    if (qEnvironmentVariableIsSet("TASTRO_SHELL_BEZ_ZVUKU"))
        return nacteniBezZvukuDite();
    TstShell t;
    // Records this source's folder so that QtTest can look up test data relative to it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_shell.moc"
