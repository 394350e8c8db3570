// Dictation apart from the main window: the step back, F1 and the step
// button on the scripted wave-audio device, the texts of seconds and steps,
// the transcript beside a recording, and the chooser with its list, preview,
// cancel and the recordings that cannot be opened.

#include "testsupport.h"
#include "ovladace.h"

#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/regularni.h"
#include "platform/store.h"
#include "sound/zvuky.h"
#include "engine/diktat.h"
#include "engine/rizeni.h"
#include "sources/frmdiktafon.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <sys/stat.h>

namespace {

// A program folder with recordings (their bytes do not matter to the scripted
// device) and the shipped sound effects.
// The chooser opens the dictaphone panel through the main window's named
// operation; here it only records what it was asked.
struct Diktafon : RizeniTestu {
    // Supplies the program folder the constructor fills and the scripted platform that p()
    // returns, which holds the device, the queued file-dialog answers and the messages shown.
    TestContext t;
    PripravaTestu priprava_;
    // The sound effects under test. The constructor puts their address in app().zvuky and the
    // destructor takes it out again, so nothing reaches them through app() once the fixture is
    // gone.
    Zvuky zvuky;
    QString nazev;
    // What the last otevritDiktafon call received. It stays empty, and otevreno stays 0, whenever
    // the chooser arms nothing.
    std::optional<QString> prepis;
    int otevreno = 0;

    // With sZvukem false the options are still set, but InicializaceZvuku and all loading are
    // skipped. bezZvukuJenStorno uses this to get a chooser with no usable sound effects.
    explicit Diktafon(bool sZvukem = true)
    {
        const QString d = t.programFolder() + QStringLiteral("/diktafon/");
        // Each recording holds only "RIFF", which is enough for the scripted device. 01 uses
        // capital .WAV/.TXT and 03 has no transcript. poznamky.txt and hudba.mp3 are decoys that
        // seznamNahravek expects to be left out. The number prefixes fix the list order at 01, 02,
        // 03.
        writeBytes(d + QStringLiteral("02 Počasí.wav"), "RIFF");
        writeBytes(d + QStringLiteral("02 Počasí.txt"), encodeCp1250(QStringLiteral("Zítra bude pršet.\r\n")));
        writeBytes(d + QStringLiteral("01 Dopis.WAV"), "RIFF");
        writeBytes(d + QStringLiteral("01 Dopis.TXT"), encodeCp1250(QStringLiteral("Ahoj, Jano!\r\n")));
        writeBytes(d + QStringLiteral("03 Bez přepisu.wav"), "RIFF");
        writeBytes(d + QStringLiteral("poznamky.txt"), "x");
        writeBytes(d + QStringLiteral("hudba.mp3"), "x");
        // Copies the shipped effect folders, so the paths set below point to real wave files.
        for (const char *slozka : {"/Zvuk", "/Zvuk2"})
            copyTree(QStringLiteral(TASTRO_DATA_DIR) + QLatin1String(slozka),
                     t.programFolder() + QLatin1String(slozka));
        // Klik 1 selects the click set that NacistKlik(1) loads. The error and end sounds are
        // given as backslash paths under AppPath. Both are switched on here;
        // stornoPoNahleduObnoviZvuky switches the end sound off again.
        TOptions &o = ::moznosti();
        o.Klik = 1;
        o.ZvukChyba = app().fso->AppPath() + QStringLiteral("\\Zvuk2\\zvuk01.wav");
        o.ZvukKonec = app().fso->AppPath() + QStringLiteral("\\Zvuk2\\zvuk02.wav");
        o.ZvukChybaB = true;
        o.ZvukKonecB = true;
        app().zvuky = &zvuky;
        zvuky.sledovatMoznosti(stavTestu().moznosti);
        // Loads the click and both buffers, so a later check can see the chooser release them and
        // see Storno bring them back.
        if (sZvukem) {
            zvuky.InicializaceZvuku();
            zvuky.NacistKlik(1);
            zvuky.bufferChyba = zvuky.NacistZvuk(o.ZvukChyba);
            zvuky.bufferKonec = zvuky.NacistZvuk(o.ZvukKonec);
        }
    }
    // Clears the global pointer before the member zvuky is destroyed, so app() never refers to a
    // dead object.
    ~Diktafon() override { app().zvuky = nullptr; }

    // The rest of the RizeniTestu interface is inert: no test runs and every start reports
    // failure. Only the dictaphone path can act.
    PripravaTestu &priprava() override { return priprava_; }
    const TOptions &moznosti() const override { return ::moznosti(); }
    bool testBezi() const override { return false; }
    void Vymazat() override { }
    bool spustitCviceni(const QString &, QWidget *) override { return false; }
    bool spustitZkousku(const QString &, QWidget *) override { return false; }
    bool spustitZeSouboru(QWidget *) override { return false; }
    void zahajitVyuku(const QString &, const QStringList &) override { }
    void zakazatPsani() override { }
    // Stands in for the main window's named operation. It only counts the call and keeps the name
    // and transcript for the test to compare.
    void otevritDiktafon(const QString &n, const std::optional<QString> &p) override
    {
        ++otevreno;
        nazev = n;
        prepis = p;
    }

    ScriptedPlatform &p() { return t.platform(); }
    // Asks app() for the dictation device before dereferencing p().waveAudio. bezZvukuJenStorno
    // shows that the pointer can still be null when nothing asked for it.
    ScriptedWaveAudio &mci()
    {
        app().zarizeniDiktatu();
        return *p().waveAudio;
    }
    // The same folder as the constructor's, without the trailing slash, so callers append "/name".
    QString slozka() const { return t.programFolder() + QStringLiteral("/diktafon"); }
};

// Returns the item texts in display order, which is the order the comparison in seznamNahravek
// depends on.
QStringList polozky(const QListWidget *l)
{
    QStringList out;
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

// Selects through a real mouse click at the item's centre, as a user would, so the chooser's
// selection handling runs. The list must be shown first, or visualItemRect has no layout. A
// failing QVERIFY here returns only from this helper; the test is marked failed but the caller
// goes on.
void vybrat(frmDiktafon &w, const QString &nazev)
{
    const auto nalezene = ovladac<QListWidget>(&w, "lstDiktafon")->findItems(nazev, Qt::MatchExactly);
    QVERIFY(!nalezene.isEmpty());
    const QRect r = ovladac<QListWidget>(&w, "lstDiktafon")->visualItemRect(nalezene.first());
    QTest::mouseClick(ovladac<QListWidget>(&w, "lstDiktafon")->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

class TstDiktafon : public QObject {
    Q_OBJECT

private slots:
    // The Czech locale gives the decimal comma the expected texts use ("149,7"). Quitting on the
    // last closed window is turned off because the tests close choosers and dialogs while the
    // event loop is still needed.
    void initTestCase()
    {
        pinCzechLocale();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void textSekund_data();
    void textSekund();
    void dobaDiktatu_data();
    void dobaDiktatu();
    void posunZUloziste_data();
    void posunZUloziste();
    void krokZpet_data();
    void krokZpet();
    void tlacitkoPosunDvakrat();
    void naZacatekASpust();
    void prepis_data();
    void prepis();
    void nazevNahravky_data();
    void nazevNahravky();

    void seznamNahravek();
    void prazdnaSlozka();
    void nahledAZastaveni();
    void stornoPoNahleduObnoviZvuky();
    void bezZvukuJenStorno();
    void okOtevrePanel_data();
    void okOtevrePanel();
    void dvojklikJeOk();
    void nahravkaKteraNejdeOtevrit_data();
    void nahravkaKteraNejdeOtevrit();
    void otevritZeSouboru();
};

// --- logic -------------------------------------------------------------------------

void TstDiktafon::textSekund_data()
{
    // Milliseconds become seconds with a decimal comma and no trailing zeros: 10200 gives "10,2",
    // 123456 gives "123,456", 1 gives "0,001", 0 gives "0".
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << qint64(10000) << "10";
    QTest::newRow("a tenth") << qint64(149700) << "149,7";
    QTest::newRow("tenths") << qint64(10200) << "10,2";
    QTest::newRow("half") << qint64(2500) << "2,5";
    QTest::newRow("milliseconds") << qint64(123456) << "123,456";
    QTest::newRow("one millisecond") << qint64(1) << "0,001";
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("hour") << qint64(3600000) << "3600";
}

void TstDiktafon::textSekund()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(::textSekund(ms), text);
}

void TstDiktafon::dobaDiktatu_data()
{
    // The rows match rounding the length up to whole minutes and adding one. 1000 ms gives 1+1=2,
    // 60001 ms gives 2+1=3, 149689 ms gives 3+1=4. An unknown length (0) gives 60.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("minut");
    QTest::newRow("a second") << qint64(1000) << 2;
    QTest::newRow("exactly a minute") << qint64(60000) << 2;
    QTest::newRow("a minute and a millisecond") << qint64(60001) << 3;
    QTest::newRow("02 Počasí, 116.9 s") << qint64(116900) << 3;
    QTest::newRow("01 Dopis, 149.7 s") << qint64(149689) << 4;
    QTest::newRow("three minutes") << qint64(180000) << 4;
    QTest::newRow("length not known") << qint64(0) << 60;
}

void TstDiktafon::dobaDiktatu()
{
    QFETCH(qint64, ms);
    QFETCH(int, minut);
    QCOMPARE(int(::dobaDiktatu(ms)), minut);
}

void TstDiktafon::posunZUloziste_data()
{
    // The rows show which stored steps are kept: 1, 3 and 5 stay. A missing value, 0, 9 and "abc"
    // all give 5, and "2,4" gives 2.
    QTest::addColumn<QString>("ulozeno"); // "<none>" when the key is missing
    QTest::addColumn<int>("posun");
    QTest::newRow("missing") << "<none>" << 5;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("0") << "0" << 5;
    QTest::newRow("9") << "9" << 5;
    QTest::newRow("not a number") << "abc" << 5;
    QTest::newRow("a fraction") << "2,4" << 2;
}

void TstDiktafon::posunZUloziste()
{
    QFETCH(QString, ulozeno);
    QFETCH(int, posun);
    // A fresh context per row, so a value saved by one row cannot leak into the next.
    TestContext t;
    if (ulozeno != QLatin1String("<none>"))
        app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Posun"), ulozeno);
    QCOMPARE(int(nacistPosun(*app().store)), posun);
    QCOMPARE(titulekPosunu(posun), QStringLiteral("Převiň o %1 s").arg(posun));
}

void TstDiktafon::krokZpet_data()
{
    // The rows match playing again from max(0, stop − step·1000): 10200−3000=7200, 2500−3000 is
    // clamped to 0, 3001−3000=1.
    QTest::addColumn<int>("krok");
    QTest::addColumn<qint64>("zastaveno");
    QTest::addColumn<qint64>("odkud");
    QTest::newRow("10.2 s, step 3: from 7.2 s") << 3 << qint64(10200) << qint64(7200);
    QTest::newRow("2.5 s, step 3: from the beginning") << 3 << qint64(2500) << qint64(0);
    QTest::newRow("exactly the step: from the beginning") << 3 << qint64(3000) << qint64(0);
    QTest::newRow("just past the step") << 3 << qint64(3001) << qint64(1);
    QTest::newRow("step 5 at 60 s") << 5 << qint64(60000) << qint64(55000);
    QTest::newRow("step 1 at 0") << 1 << qint64(0) << qint64(0);
}

void TstDiktafon::krokZpet()
{
    QFETCH(int, krok);
    QFETCH(qint64, zastaveno);
    QFETCH(qint64, odkud);
    TestContext t;
    writeBytes(t.programFolder() + QStringLiteral("/n.wav"), "RIFF");
    ScriptedWaveAudio d;
    QVERIFY(d.Open(t.programFolder() + QStringLiteral("/n.wav")));
    d.Play();
    // Advances the scripted position by this many milliseconds while it plays.
    d.ubehnout(zastaveno);
    // F1 while playing stops; F1 while stopped steps back and plays on.
    stisknoutF1(d, krok);
    QVERIFY(!d.Playing());
    QCOMPARE(d.Position(), zastaveno);
    stisknoutF1(d, krok);
    QVERIFY(d.Playing());
    QCOMPARE(d.Position(), odkud);
    // The device logs each command as text, so "hrat 7200" shows where playback resumed.
    QCOMPARE(d.prikazy.last(), QStringLiteral("hrat %1").arg(odkud));
    QCOMPARE(d.LastCommand(), QStringLiteral("Play"));
}

void TstDiktafon::tlacitkoPosunDvakrat()
{
    TestContext t;
    writeBytes(t.programFolder() + QStringLiteral("/n.wav"), "RIFF");
    ScriptedWaveAudio d;
    QVERIFY(d.Open(t.programFolder() + QStringLiteral("/n.wav")));
    // Stopped (just opened): the step button plays.
    stisknoutPosun(d, 3);
    QVERIFY(d.Playing());
    d.ubehnout(12000);
    // Playing: it stops, without playing on.
    stisknoutPosun(d, 3);
    QVERIFY(!d.Playing());
    QCOMPARE(d.Position(), qint64(12000));
    // Again: it plays from three seconds before the stop.
    stisknoutPosun(d, 3);
    QVERIFY(d.Playing());
    QCOMPARE(d.Position(), qint64(9000));
}

void TstDiktafon::naZacatekASpust()
{
    TestContext t;
    writeBytes(t.programFolder() + QStringLiteral("/n.wav"), "RIFF");
    ScriptedWaveAudio d;
    QVERIFY(d.Open(t.programFolder() + QStringLiteral("/n.wav")));
    d.Play();
    d.ubehnout(42000);
    // "Na začátek" then "Spusť".
    d.Stop();
    d.Prev();
    d.Play();
    QCOMPARE(d.prikazy.last(), QStringLiteral("hrat 0"));
    QVERIFY(d.Playing());
}

void TstDiktafon::prepis_data()
{
    QTest::addColumn<QString>("nahravka");
    QTest::addColumn<QString>("prepis");    // file name beside it, "" for none
    QTest::addColumn<QByteArray>("obsah");  // "<fifo>", "<velky>"
    QTest::addColumn<QString>("ocekavano"); // "<none>" for no transcript

    // The transcript is stored in CP1250 and is expected back decoded, with its CRLF kept.
    const QByteArray text = encodeCp1250(QStringLiteral("Děkuji ti za dopis.\r\n"));
    QTest::newRow("beside it") << "a.wav"
                               << "a.txt" << text << "Děkuji ti za dopis.\r\n";
    // Matches the transcript to the recording regardless of letter case: B.WAV finds b.TXT.
    QTest::newRow("other letter case") << "B.WAV"
                                       << "b.TXT" << text << "Děkuji ti za dopis.\r\n";
    QTest::newRow("none") << "c.wav"
                          << "" << QByteArray() << "<none>";
    // An empty file, one holding only whitespace, a FIFO and an oversized file all count as no
    // transcript.
    QTest::newRow("empty") << "d.wav"
                           << "d.txt" << QByteArray() << "<none>";
    QTest::newRow("only spaces and line breaks") << "e.wav"
                                                 << "e.txt" << QByteArray(" \r\n\r\n") << "<none>";
    QTest::newRow("a FIFO") << "f.wav"
                            << "f.txt" << QByteArray("<fifo>") << "<none>";
    QTest::newRow("over 1 MB") << "g.wav"
                               << "g.txt" << QByteArray("<velky>") << "<none>";
}

void TstDiktafon::prepis()
{
    QFETCH(QString, nahravka);
    QFETCH(QString, prepis);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, ocekavano);
    TestContext t;
    const QString slozka = t.programFolder() + QStringLiteral("/");
    writeBytes(slozka + nahravka, "RIFF");
    // A named pipe where the transcript would be. Opening it for reading would wait for a writer,
    // so the row expects no transcript instead of a hang.
    if (obsah == "<fifo>")
        QCOMPARE(::mkfifo(QFile::encodeName(slozka + prepis).constData(), 0600), 0);
    else if (obsah == "<velky>")
        writeBytes(slozka + prepis, QByteArray(kCapTextu + 1, 'a'));
    else if (!prepis.isEmpty())
        writeBytes(slozka + prepis, obsah);
    // Takes the recording's path and looks for the transcript beside it.
    const std::optional<QString> p = nacistPrepis(*app().fso, slozka + nahravka);
    QCOMPARE(p.has_value(), ocekavano != QLatin1String("<none>"));
    if (p)
        QCOMPARE(*p, ocekavano);
}

void TstDiktafon::nazevNahravky_data()
{
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<QString>("nazev");
    // The name is the last part after either kind of slash, without its extension in any case:
    // "/opt/tastro\\diktafon\\01 Dopis.wav" gives "01 Dopis".
    QTest::newRow("program folder") << "/opt/tastro\\diktafon\\01 Dopis.wav"
                                    << "01 Dopis";
    QTest::newRow("capital extension") << "/home/jana/Nahravky/Cviceni.WAV"
                                       << "Cviceni";
    QTest::newRow("no folder") << "x.wav"
                               << "x";
}

void TstDiktafon::nazevNahravky()
{
    QFETCH(QString, cesta);
    QFETCH(QString, nazev);
    QCOMPARE(::nazevNahravky(cesta), nazev);
}

// --- the chooser --------------------------------------------------------------------

void TstDiktafon::seznamNahravek()
{
    Diktafon d;
    // Precondition: the effects either hold the device or sound does not work at all. Only then
    // does the later check that the device was given up mean something.
    QVERIFY(d.zvuky.maZarizeni() || !d.zvuky.zvukOK);
    frmDiktafon w(d);
    QCOMPARE(w.windowTitle(), QStringLiteral("Nastavení diktafonu"));
    // Names without their extension, capital extensions included; nothing else.
    QCOMPARE(polozky(ovladac<QListWidget>(&w, "lstDiktafon")),
             (QStringList{"01 Dopis", "02 Počasí", "03 Bez přepisu"}));
    // Nothing is selected at first, so OK and preview stay disabled, yet OK is already the default
    // button.
    QVERIFY(ovladac<QListWidget>(&w, "lstDiktafon")->selectedItems().isEmpty());
    QVERIFY(!ovladac<QPushButton>(&w, "cmdOK")->isEnabled());
    QVERIFY(!ovladac<QPushButton>(&w, "cmdSpustit")->isEnabled());
    QVERIFY(ovladac<QPushButton>(&w, "cmdOK")->isDefault());
    // The sound effects have given the output up.
    QVERIFY(!d.zvuky.maZarizeni());
    QVERIFY(!d.zvuky.bufferKlik && !d.zvuky.bufferChyba && !d.zvuky.bufferKonec);
    w.show();
    vybrat(w, QStringLiteral("02 Počasí"));
    QVERIFY(ovladac<QPushButton>(&w, "cmdOK")->isEnabled());
    QVERIFY(ovladac<QPushButton>(&w, "cmdSpustit")->isEnabled());
}

void TstDiktafon::prazdnaSlozka()
{
    Diktafon d;
    // With no folder the list is empty, but Otevřít stays enabled as the one way left to pick a
    // recording.
    QDir(d.slozka()).removeRecursively();
    frmDiktafon w(d);
    QCOMPARE(ovladac<QListWidget>(&w, "lstDiktafon")->count(), 0);
    QVERIFY(!ovladac<QPushButton>(&w, "cmdOK")->isEnabled() && !ovladac<QPushButton>(&w, "cmdSpustit")->isEnabled());
    QVERIFY(ovladac<QPushButton>(&w, "cmdOtevrit")->isEnabled());
}

void TstDiktafon::nahledAZastaveni()
{
    Diktafon d;
    if (!d.zvuky.zvukOK)
        QSKIP("no sound server");
    frmDiktafon w(d);
    w.show();
    // "Za&stavit" before any preview does nothing.
    ovladac<QPushButton>(&w, "cmdStop")->click();
    // Stop before any preview sends the device no command at all.
    QVERIFY(d.mci().prikazy.isEmpty());
    vybrat(w, QStringLiteral("01 Dopis"));
    ovladac<QPushButton>(&w, "cmdSpustit")->click();
    QVERIFY(w.nahled());
    // The file is opened under its real name, capital extension included, and played from 0.
    QCOMPARE(d.mci().prikazy, (QStringList{"otevrit 01 Dopis.WAV", "hrat 0"}));
    QVERIFY(d.mci().Playing());
    d.mci().ubehnout(4000);
    ovladac<QPushButton>(&w, "cmdStop")->click();
    QVERIFY(!d.mci().Playing());
    // Stop in the preview also rewinds to 0, unlike the panel's step button, which keeps the
    // position.
    QCOMPARE(d.mci().Position(), qint64(0));
    // Another preview closes the first file.
    vybrat(w, QStringLiteral("02 Počasí"));
    ovladac<QPushButton>(&w, "cmdSpustit")->click();
    // Switching the preview stops and rewinds the first file and closes it; only then is the next
    // file opened and played from 0.
    QCOMPARE(d.mci().prikazy,
             (QStringList{"otevrit 01 Dopis.WAV", "hrat 0", "zastavit", "zastavit", "presunout 0", "zastavit", "zavrit",
                          "otevrit 02 Počasí.wav", "hrat 0"}));
}

void TstDiktafon::stornoPoNahleduObnoviZvuky()
{
    Diktafon d;
    if (!d.zvuky.zvukOK)
        QSKIP("no sound server");
    // The end sound is switched off before the chooser opens, so restoring the effects must leave
    // its buffer unloaded.
    moznosti().ZvukKonecB = false; // switched off: stays unloaded
    frmDiktafon w(d);
    w.show();
    vybrat(w, QStringLiteral("02 Počasí"));
    ovladac<QPushButton>(&w, "cmdSpustit")->click();
    QVERIFY(d.mci().Playing());
    // Escape cancels the chooser, which must also stop and close the preview.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // The preview stopped and closed; the click and the error sound are back.
    QVERIFY(!d.mci().Playing());
    QVERIFY(!d.mci().IsOpen());
    QCOMPARE(d.mci().LastCommand(), QStringLiteral("Close"));
    QVERIFY(d.zvuky.maZarizeni());
    QVERIFY(d.zvuky.bufferKlik);
    QVERIFY(d.zvuky.bufferChyba);
    QVERIFY(!d.zvuky.bufferKonec);
    QCOMPARE(d.otevreno, 0);
}

void TstDiktafon::bezZvukuJenStorno()
{
    // The effects are never initialised, so every button except Storno does nothing.
    Diktafon d(false); // sound effects not usable
    frmDiktafon w(d);
    w.show();
    vybrat(w, QStringLiteral("01 Dopis"));
    ovladac<QPushButton>(&w, "cmdSpustit")->click();
    ovladac<QPushButton>(&w, "cmdStop")->click();
    ovladac<QPushButton>(&w, "cmdOK")->click();
    // An answer is queued for the file dialog, yet the test expects nothing to open.
    d.p().openAnswers.enqueue(d.slozka() + QStringLiteral("/01 Dopis.WAV"));
    ovladac<QPushButton>(&w, "cmdOtevrit")->click();
    // Either the device was never created or it got no command.
    QVERIFY(!d.p().waveAudio || d.p().waveAudio->prikazy.isEmpty());
    QCOMPARE(d.otevreno, 0);
    QVERIFY(w.isVisible());
    ovladac<QPushButton>(&w, "cmdStorno")->click();
    QVERIFY(!w.isVisible());
    // Cancelling does not acquire an output that was never usable.
    QVERIFY(!d.zvuky.maZarizeni());
}

void TstDiktafon::okOtevrePanel_data()
{
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("prepis"); // "<none>"
    QTest::newRow("with a transcript") << "02 Počasí"
                                       << "Zítra bude pršet.\r\n";
    QTest::newRow("transcript with a capital extension") << "01 Dopis"
                                                         << "Ahoj, Jano!\r\n";
    QTest::newRow("without a transcript") << "03 Bez přepisu"
                                          << "<none>";
}

void TstDiktafon::okOtevrePanel()
{
    QFETCH(QString, nazev);
    QFETCH(QString, prepis);
    Diktafon d;
    if (!d.zvuky.zvukOK)
        QSKIP("no sound server");
    frmDiktafon w(d);
    w.show();
    vybrat(w, nazev);
    // A preview comes first, so OK must close it and open the file again for the panel.
    ovladac<QPushButton>(&w, "cmdSpustit")->click(); // a preview first
    ovladac<QPushButton>(&w, "cmdOK")->click();
    QCOMPARE(d.otevreno, 1);
    QCOMPARE(d.nazev, nazev);
    QCOMPARE(d.prepis.has_value(), prepis != QLatin1String("<none>"));
    if (d.prepis)
        QCOMPARE(*d.prepis, prepis);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.nahled());
    // Opened afresh for the panel, stopped at its beginning; the sound effects
    // stay released.
    QVERIFY(d.mci().IsOpen());
    QVERIFY(!d.mci().Playing());
    QCOMPARE(d.mci().Position(), qint64(0));
    // The last command is Open: the panel gets the file freshly opened and not played.
    QCOMPARE(d.mci().LastCommand(), QStringLiteral("Open"));
    QVERIFY(!d.zvuky.maZarizeni());
}

void TstDiktafon::dvojklikJeOk()
{
    Diktafon d;
    if (!d.zvuky.zvukOK)
        QSKIP("no sound server");
    frmDiktafon w(d);
    w.show();
    const auto polozka
        = ovladac<QListWidget>(&w, "lstDiktafon")->findItems(QStringLiteral("01 Dopis"), Qt::MatchExactly).first();
    const QPoint bod = ovladac<QListWidget>(&w, "lstDiktafon")->visualItemRect(polozka).center();
    // The single click selects the item; the double click then acts as OK.
    QTest::mouseClick(ovladac<QListWidget>(&w, "lstDiktafon")->viewport(), Qt::LeftButton, {}, bod);
    QTest::mouseDClick(ovladac<QListWidget>(&w, "lstDiktafon")->viewport(), Qt::LeftButton, {}, bod);
    QCOMPARE(d.otevreno, 1);
    QCOMPARE(d.nazev, QStringLiteral("01 Dopis"));
}

void TstDiktafon::nahravkaKteraNejdeOtevrit_data()
{
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("duvod");
    // The second column is the reason text placed in the error message, one per way of failing.
    QTest::newRow("undecodable") << "odmitnout"
                                 << "soubor není ve formátu WAV, který lze přehrát";
    QTest::newRow("gone since the list was made") << "smazat"
                                                  << "soubor neexistuje";
    QTest::newRow("a FIFO") << "fifo"
                            << "nejde o běžný soubor";
}

void TstDiktafon::nahravkaKteraNejdeOtevrit()
{
    QFETCH(QString, jak);
    QFETCH(QString, duvod);
    Diktafon d;
    if (!d.zvuky.zvukOK)
        QSKIP("no sound server");
    const QString soubor = d.slozka() + QStringLiteral("/03 Bez přepisu.wav");
    frmDiktafon w(d);
    w.show();
    vybrat(w, QStringLiteral("03 Bez přepisu"));
    // What the name stands for changes after the list was made.
    if (jak == QLatin1String("odmitnout")) {
        d.mci().odmitat = true;
    } else {
        QFile::remove(soubor);
        if (jak == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(soubor).constData(), 0600), 0);
    }
    ovladac<QPushButton>(&w, "cmdOK")->click();
    // The error, and nothing armed: the chooser stays for another choice.
    QCOMPARE(d.p().messages.size(), 1);
    QCOMPARE(d.p().messages[0].title, QStringLiteral("Přerušení"));
    QCOMPARE(d.p().messages[0].icon, MsgIcon::Error);
    QCOMPARE(d.p().messages[0].text,
             QStringLiteral("Zvukový soubor \"03 Bez přepisu\" nelze otevřít: %1. Vyberte prosím jiný.").arg(duvod));
    QCOMPARE(d.otevreno, 0);
    QVERIFY(w.isVisible());
    QVERIFY(!d.mci().IsOpen());
    // The preview of it says the same.
    ovladac<QPushButton>(&w, "cmdSpustit")->click();
    QCOMPARE(d.p().messages.size(), 2);
    QVERIFY(!d.mci().Playing());
}

void TstDiktafon::otevritZeSouboru()
{
    Diktafon d;
    if (!d.zvuky.zvukOK)
        QSKIP("no sound server");
    // A recording outside the diktafon folder, with a transcript beside it that is found through
    // the same rule as in the list.
    const QString jinde = d.t.programFolder() + QStringLiteral("/jinde/Moje nahrávka.wav");
    writeBytes(jinde, "RIFF");
    writeBytes(d.t.programFolder() + QStringLiteral("/jinde/Moje nahrávka.txt"), encodeCp1250(QStringLiteral("Text.")));
    frmDiktafon w(d);
    w.show();
    // Cancelled: the chooser stays.
    ovladac<QPushButton>(&w, "cmdOtevrit")->click();
    QCOMPARE(d.p().openCalls.size(), 1);
    QCOMPARE(d.p().openCalls[0].fileName, QString());
    // The filter is in "label|pattern|" form, and the dialog starts in the program's diktafon
    // folder.
    QCOMPARE(d.p().openCalls[0].filter, QStringLiteral("Zvukový soubor (*.wav)|*.wav|"));
    QCOMPARE(d.p().openCalls[0].initDir, app().fso->AppPath() + QStringLiteral("\\diktafon\\"));
    QVERIFY(w.isVisible());
    QCOMPARE(d.otevreno, 0);
    // Answers the next dialog with the outside recording; it opens the panel as a list choice
    // would.
    d.p().openAnswers.enqueue(jinde);
    ovladac<QPushButton>(&w, "cmdOtevrit")->click();
    QCOMPARE(d.otevreno, 1);
    QCOMPARE(d.nazev, QStringLiteral("Moje nahrávka"));
    // The transcript was written without a line break, so none comes back.
    QCOMPARE(d.prepis.value_or(QString()), QStringLiteral("Text."));
    QVERIFY(!w.isVisible());
    // The device now holds the chosen file, not one from the list.
    QCOMPARE(QFileInfo(d.mci().FileName()).fileName(), QStringLiteral("Moje nahrávka.wav"));
}

QTEST_MAIN(TstDiktafon)
#include "tst_diktafon.moc"
