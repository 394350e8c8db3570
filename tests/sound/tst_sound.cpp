// The sound effects service against a real sound server: what is loaded is
// heard on the server's monitor. The case without any sound server runs in a
// child process, because Qt keeps its server connection for the whole process.

#include "platform/store.h"
#include "ovladace.h"
#include "platform/fso.h"
#include "sound/frmtestklik.h"
#include "settings/options.h"
#include "shell/nacteni.h"
#include "sound/zvuky.h"
#include "testsupport.h"
#include "zvuktest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <cstdio>
#include <cstring>
#include <QThread>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr double kKlik1 = 1000, kPrc = 2000, kKlavesnice = 3000, kNic = 4000, kChyba = 500, kKonec = 700;

// The program folder's sounds, each a tone of its own frequency. "nic.wav" is
// audible here on purpose, so a window that must not play it can be heard not to.
void zapisZvuky(const QString &slozka)
{
    writeBytes(slozka + "/Zvuk/Klik1.wav", sinusWave(kKlik1, 80));
    writeBytes(slozka + "/Zvuk/prc.wav", sinusWave(kPrc, 80));
    writeBytes(slozka + "/Zvuk/klavesnice.wav", sinusWave(kKlavesnice, 80));
    writeBytes(slozka + "/Zvuk/nic.wav", sinusWave(kNic, 80));
    writeBytes(slozka + "/Zvuk2/zvuk01.wav", sinusWave(kChyba, 300));
    writeBytes(slozka + "/Zvuk2/zvuk02.wav", sinusWave(kKonec, 1500));
}

QString soubor(const QString &slozka, const char *relativni)
{
    return slozka + QLatin1Char('/') + QLatin1String(relativni);
}

double ms(qsizetype vzorky)
{
    return 1000.0 * double(vzorky) / Nahravka::kRate;
}

// This program's playback streams at the server, as (corked, playing) counts.
QPair<int, int> streamyNaServeru()
{
    QProcess p;
    p.start(QStringLiteral("pactl"),
            {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return {-1, -1};
    int zatknute = 0, hrajici = 0;
    for (const QJsonValue &v : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        const QJsonObject o = v.toObject();
        if (o["properties"].toObject()["application.name"].toString() != QLatin1String("Tastro"))
            continue;
        ++(o["corked"].toBool() ? zatknute : hrajici);
    }
    return {zatknute, hrajici};
}

// A private sound server of the test's own, in `slozka` (socket slozka/native).
bool spustitVlastniServer(const QString &slozka)
{
    return QProcess::execute(QStringLiteral(TASTRO_SOURCE_DIR "/tools/zvukovy-server.sh"), {slozka}) == 0;
}

// Ends that server and waits until it is gone.
bool zastavitVlastniServer(const QString &slozka)
{
    QFile f(slozka + "/pid");
    if (!f.open(QIODevice::ReadOnly))
        return true;
    const qint64 pid = f.readAll().trimmed().toLongLong();
    f.close();
    if (pid <= 0 || ::kill(pid_t(pid), SIGTERM) != 0)
        return false;
    for (int i = 0; i < 100 && ::kill(pid_t(pid), 0) == 0; ++i)
        QThread::msleep(50);
    return ::kill(pid_t(pid), 0) != 0;
}

} // namespace

class TestZvuky : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inicializace();
    void nacteAPrehraje_data();
    void nacteAPrehraje();
    void dvaZvukyNajednou();
    void opakovanyStartZacinaZnovu();
    void prehratNechaHrajiciDohrat();
    void kazdyKlikZazniCely_data();
    void kazdyKlikZazniCely();
    void streamyCekajiZatknute();
    void uvolnitAObnovit_data();
    void uvolnitAObnovit();
    void druhMimoRozsahAPrazdnySlot_data();
    void druhMimoRozsahAPrazdnySlot();
    void souborKteryNejdeNacist_data();
    void souborKteryNejdeNacist();
    void pripravaPriNacteniMoznosti_data();
    void pripravaPriNacteniMoznosti();
    void zvukZeZvlastnihoSouboru_data();
    void zvukZeZvlastnihoSouboru();
    void prvniKontrola_data();
    void prvniKontrola();
    void testKliku_data();
    void testKliku();
    void testKlikuBezZvuku();
    void testKlikuOkno();
    void navratServeru();
    void bezZvukovehoServeru_data();
    void bezZvukovehoServeru();

private:
    std::unique_ptr<TestContext> m_tc;
    std::unique_ptr<Zvuky> m_z;
    QString m_slozka;
};

void TestZvuky::initTestCase()
{
    QVERIFY2(zvukovyServerBezi(),
             "No sound server answers (pactl info failed). Start one with tools/zvukovy-server.sh "
             "(ctest does this through the zvukovy_server fixture).");
}

void TestZvuky::init()
{
    m_tc = std::make_unique<TestContext>();
    m_slozka = m_tc->programFolder();
    zapisZvuky(m_slozka);
    m_z = std::make_unique<Zvuky>();
    app().zvuky = m_z.get();
}

void TestZvuky::cleanup()
{
    if (m_tc)
        app().zvuky = nullptr;
    m_z.reset();
    m_tc.reset();
}

void TestZvuky::inicializace()
{
    m_z->InicializaceZvuku();
    QVERIFY(m_z->zvukOK);
    QVERIFY(m_z->zvukZarizeniOK);
    QVERIFY(m_z->maZarizeni());
    QVERIFY(m_tc->platform().messages.isEmpty());
}

void TestZvuky::nacteAPrehraje_data()
{
    QTest::addColumn<QString>("co");
    QTest::addColumn<double>("hz");
    QTest::newRow("click Stroj") << "klik1" << kKlik1;
    QTest::newRow("click Pipnuti") << "klik2" << kPrc;
    QTest::newRow("click Klavesnice") << "klik3" << kKlavesnice;
    QTest::newRow("click Bez zvuku") << "klik4" << kNic;
    QTest::newRow("error sound") << "chyba" << kChyba;
    QTest::newRow("end sound") << "konec" << kKonec;
}

void TestZvuky::nacteAPrehraje()
{
    QFETCH(QString, co);
    QFETCH(double, hz);
    m_z->InicializaceZvuku();
    Nahravka n;
    QVERIFY(n.start());
    if (co.startsWith("klik")) {
        m_z->NacistKlik(qint16(co.right(1).toInt()));
        QVERIFY(m_z->bufferKlik);
        m_z->PrehratOdZacatku(m_z->bufferKlik);
    } else if (co == "chyba") {
        // Paths as the options hold them: backslashes, other letter case.
        m_z->bufferChyba = m_z->NacistZvuk(m_slozka + "\\zvuk2\\ZVUK01.WAV");
        QVERIFY(m_z->bufferChyba);
        m_z->PrehratOdZacatku(m_z->bufferChyba);
    } else {
        m_z->bufferKonec = m_z->NacistZvuk(m_slozka + "\\Zvuk2\\zvuk02.wav");
        QVERIFY(m_z->bufferKonec);
        m_z->Prehrat(m_z->bufferKonec);
    }
    n.cekej(500);
    n.stop();
    QVERIFY2(n.obsahujeFrekvenci(hz), "the sound was not heard on the server's monitor");
}

void TestZvuky::dvaZvukyNajednou()
{
    m_z->InicializaceZvuku();
    m_z->bufferKonec = m_z->NacistZvuk(soubor(m_slozka, "Zvuk2/zvuk02.wav"));
    m_z->bufferKlik = m_z->NacistZvuk(soubor(m_slozka, "Zvuk2/zvuk01.wav"));
    Nahravka n;
    QVERIFY(n.start());
    m_z->Prehrat(m_z->bufferKonec);
    n.cekej(300);
    m_z->PrehratOdZacatku(m_z->bufferKlik);
    n.cekej(500);
    n.stop();
    QVERIFY2(n.oknoSFrekvencemi({kKonec, kChyba}), "the two sounds were not heard together");
}

void TestZvuky::opakovanyStartZacinaZnovu()
{
    // A 300 ms sound restarted after 100 ms sounds for about 400 ms: cut off and
    // begun again, neither queued behind itself (600 ms) nor doubled.
    m_z->InicializaceZvuku();
    m_z->bufferChyba = m_z->NacistZvuk(soubor(m_slozka, "Zvuk2/zvuk01.wav"));
    Nahravka n;
    QVERIFY(n.start());
    m_z->PrehratOdZacatku(m_z->bufferChyba);
    n.cekej(100);
    m_z->PrehratOdZacatku(m_z->bufferChyba);
    n.cekej(800);
    n.stop();
    const qsizetype od = n.prvniZvuk(), po = n.posledniZvuk();
    QVERIFY(od >= 0);
    const double delka = ms(po - od);
    QVERIFY2(delka > 330 && delka < 520, qPrintable(QString("sounded for %1 ms").arg(delka)));
    QCOMPARE(m_z->bufferChyba->pocetSpusteni(), 2);
}

void TestZvuky::prehratNechaHrajiciDohrat()
{
    m_z->InicializaceZvuku();
    m_z->bufferKonec = m_z->NacistZvuk(soubor(m_slozka, "Zvuk2/zvuk01.wav"));
    Nahravka n;
    QVERIFY(n.start());
    m_z->Prehrat(m_z->bufferKonec);
    n.cekej(100);
    QVERIFY(m_z->bufferKonec->hraje());
    m_z->Prehrat(m_z->bufferKonec); // still playing: goes on, no restart
    QCOMPARE(m_z->bufferKonec->pocetSpusteni(), 1);
    n.cekej(600);
    n.stop();
    const double delka = ms(n.posledniZvuk() - n.prvniZvuk());
    QVERIFY2(delka > 240 && delka < 370, qPrintable(QString("sounded for %1 ms").arg(delka)));
    // Played to its end: the next Prehrat starts from the beginning.
    QVERIFY(!m_z->bufferKonec->hraje());
    m_z->Prehrat(m_z->bufferKonec);
    QCOMPARE(m_z->bufferKonec->pocetSpusteni(), 2);
}

void TestZvuky::kazdyKlikZazniCely_data()
{
    QTest::addColumn<int>("delka");
    QTest::addColumn<int>("mezera");
    QTest::newRow("80 ms every 250 ms") << 80 << 250;
    QTest::newRow("60 ms every 200 ms") << 60 << 200;
    QTest::newRow("20 ms every 150 ms") << 20 << 150;
}

void TestZvuky::kazdyKlikZazniCely()
{
    // Clicks at a typing pace, each after the previous one has ended: every one
    // is heard, whole, on its own.
    QFETCH(int, delka);
    QFETCH(int, mezera);
    const QString cesta = m_slozka + "/klik.wav";
    writeBytes(cesta, sinusWave(kKlik1, delka));
    m_z->InicializaceZvuku();
    m_z->bufferKlik = m_z->NacistZvuk(cesta);
    QVERIFY(m_z->bufferKlik);
    Nahravka n;
    QVERIFY(n.start());
    for (int i = 0; i < 4; ++i) {
        m_z->PrehratOdZacatku(m_z->bufferKlik);
        n.cekej(mezera);
    }
    n.cekej(200);
    n.stop();
    const auto useky = n.useky();
    QCOMPARE(useky.size(), 4);
    // The recording of a busy server may lose one of its 10 ms blocks; a click
    // cut short by the next one would lose far more than that.
    const double ztrata = qMax(10.5, delka / 4.0);
    for (const auto &u : useky)
        QVERIFY2(ms(u.second) > delka - ztrata && ms(u.second) < delka + 15,
                 qPrintable(QString("a click of %1 ms").arg(ms(u.second))));
    QCOMPARE(m_z->bufferKlik->pocetSpusteni(), 4);
}

void TestZvuky::streamyCekajiZatknute()
{
    // Each loaded sound has its stream open at the server before it is first
    // played, corked while idle; a play uncorks it and a while after its end it
    // is corked again; releasing the device leaves nothing at the server.
    using Pocty = QPair<int, int>;
    m_z->InicializaceZvuku();
    QCOMPARE(streamyNaServeru(), Pocty(0, 0));
    m_z->NacistKlik(1);
    m_z->bufferChyba = m_z->NacistZvuk(soubor(m_slozka, "Zvuk2/zvuk01.wav"));
    QVERIFY(m_z->bufferKlik && m_z->bufferChyba);
    QCOMPARE(streamyNaServeru(), Pocty(2, 0));
    QVERIFY(m_z->bufferKlik->spi() && m_z->bufferChyba->spi());

    m_z->PrehratOdZacatku(m_z->bufferKlik);
    QVERIFY(!m_z->bufferKlik->spi());
    QTRY_COMPARE_WITH_TIMEOUT(streamyNaServeru(), Pocty(1, 1), 2000);
    QVERIFY(m_z->bufferChyba->spi());
    QTRY_VERIFY_WITH_TIMEOUT(m_z->bufferKlik->spi(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(streamyNaServeru(), Pocty(2, 0), 2000);

    m_z->UvolnitZvuk();
    QTRY_COMPARE_WITH_TIMEOUT(streamyNaServeru(), Pocty(0, 0), 2000);
}

void TestZvuky::uvolnitAObnovit_data()
{
    QTest::addColumn<QString>("chybaB");
    QTest::addColumn<QString>("konecB");
    QTest::newRow("both on") << "1"
                             << "1";
    QTest::newRow("error off") << "0"
                               << "1";
    QTest::newRow("end off") << "1"
                             << "0";
    QTest::newRow("both off") << "0"
                              << "0";
}

void TestZvuky::uvolnitAObnovit()
{
    QFETCH(QString, chybaB);
    QFETCH(QString, konecB);
    TOptions &o = moznosti();
    o.Klik = 2;
    o.ZvukChyba = m_slozka + "\\Zvuk2\\zvuk01.wav";
    o.ZvukKonec = m_slozka + "\\Zvuk2\\zvuk02.wav";
    o.ZvukChybaB = cistPrepinac(chybaB);
    o.ZvukKonecB = cistPrepinac(konecB);
    // The sounds the service takes again are those of the run's options.
    m_z->sledovatMoznosti(stavTestu().moznosti);

    m_z->InicializaceZvuku();
    m_z->NacistKlik(1);
    m_z->bufferChyba = m_z->NacistZvuk(o.ZvukChyba);
    m_z->bufferKonec = m_z->NacistZvuk(o.ZvukKonec);
    m_z->bufferTest = m_z->NacistZvuk(o.ZvukChyba);

    for (int kolo = 0; kolo < 5; ++kolo) {
        m_z->UvolnitZvuk();
        QVERIFY(!m_z->bufferKlik && !m_z->bufferChyba && !m_z->bufferKonec && !m_z->bufferTest);
        QVERIFY(!m_z->maZarizeni());
        QVERIFY(m_z->zvukOK && m_z->zvukZarizeniOK); // the flags stay
        // While released a load gives nothing and a play does nothing.
        QVERIFY(!m_z->NacistZvuk(o.ZvukChyba));
        m_z->PrehratOdZacatku(m_z->bufferKlik);
        m_z->Prehrat(m_z->bufferKonec);

        m_z->ObnovitZvuk();
        QVERIFY(m_z->zvukOK);
        QVERIFY(m_z->bufferKlik);
        QCOMPARE(m_z->bufferKlik->data().pcm, dekodujWave(readBytes(soubor(m_slozka, "Zvuk/prc.wav")))->pcm);
        QCOMPARE(bool(m_z->bufferChyba), chybaB == "1");
        QCOMPARE(bool(m_z->bufferKonec), konecB == "1");
        QVERIFY(!m_z->bufferTest);
    }
    QVERIFY(m_tc->platform().messages.isEmpty());

    Nahravka n;
    QVERIFY(n.start());
    m_z->PrehratOdZacatku(m_z->bufferKlik);
    n.cekej(400);
    n.stop();
    QVERIFY2(n.obsahujeFrekvenci(kPrc), "the click reloaded after five releases was not heard");
}

void TestZvuky::druhMimoRozsahAPrazdnySlot_data()
{
    QTest::addColumn<int>("druh");
    QTest::newRow("0 (not loaded, the options had no sound)") << 0;
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
    QTest::newRow("32767") << 32767;
}

void TestZvuky::druhMimoRozsahAPrazdnySlot()
{
    QFETCH(int, druh);
    m_z->InicializaceZvuku();
    m_z->NacistKlik(3);
    ZvukBuffer *pred = m_z->bufferKlik.get();
    QVERIFY(pred);
    m_z->NacistKlik(qint16(druh));
    QCOMPARE(m_z->bufferKlik.get(), pred);

    // Empty slots: nothing plays, nothing is reported, the program goes on.
    m_z->PrehratOdZacatku(m_z->bufferChyba);
    m_z->Prehrat(m_z->bufferKonec);
    m_z->PrehratOdZacatku(nullptr);
    QVERIFY(m_tc->platform().messages.isEmpty());
}

void TestZvuky::souborKteryNejdeNacist_data()
{
    QTest::addColumn<QByteArray>("obsah"); // empty: the file is missing
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("text, not a wave") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20);
    QTest::newRow("ADPCM") << waveSoubor(QByteArray(64, 0), 2, 1, 44100, 4);
}

void TestZvuky::souborKteryNejdeNacist()
{
    QFETCH(QByteArray, obsah);
    const QString cesta = soubor(m_slozka, "Zvuk2/vadny.wav");
    if (!obsah.isEmpty())
        writeBytes(cesta, obsah);
    m_z->InicializaceZvuku();
    m_z->bufferTest = m_z->NacistZvuk(soubor(m_slozka, "Zvuk2/zvuk01.wav"));
    QVERIFY(m_z->bufferTest);
    // The slot takes the empty result; playing it is silent.
    m_z->bufferTest = m_z->NacistZvuk(cesta);
    QVERIFY(!m_z->bufferTest);
    QVERIFY(!m_z->chybaNacteni().isEmpty());
    m_z->PrehratOdZacatku(m_z->bufferTest);
    QVERIFY(m_tc->platform().messages.isEmpty());
    QVERIFY(m_z->zvukOK);
}

void TestZvuky::pripravaPriNacteniMoznosti_data()
{
    QTest::addColumn<QString>("vadny");   // the file made unusable
    QTest::addColumn<bool>("chybi");      // missing (true) or damaged (false)
    QTest::addColumn<QString>("zprava");  // expected message, from its start
    QTest::addColumn<QString>("nactene"); // buffers loaded: k(lik) c(hyba) e(nd)
    QTest::newRow("all present") << "" << true << ""
                                 << "kce";
    QTest::newRow("prc.wav missing") << "Zvuk/prc.wav" << true << "Soubor pro ovládání zvuku neexistuje"
                                     << "";
    QTest::newRow("nic.wav missing") << "Zvuk/nic.wav" << true << "Soubor pro ovládání zvuku neexistuje"
                                     << "";
    QTest::newRow("Klik1.wav damaged") << "Zvuk/Klik1.wav" << false << "Soubor pro ovládání zvuku neexistuje"
                                       << "";
    QTest::newRow("error sound missing") << "Zvuk2/zvuk01.wav" << true << "Soubor oznamující chybu neexistuje"
                                         << "k";
    QTest::newRow("error sound damaged") << "Zvuk2/zvuk01.wav" << false << "Soubor oznamující chybu neexistuje"
                                         << "k";
    QTest::newRow("end sound missing") << "Zvuk2/zvuk02.wav" << true << "Soubor oznamující konec testu neexistuje"
                                       << "kc";
}

void TestZvuky::pripravaPriNacteniMoznosti()
{
    QFETCH(QString, vadny);
    QFETCH(bool, chybi);
    QFETCH(QString, zprava);
    QFETCH(QString, nactene);
    if (!vadny.isEmpty()) {
        if (chybi)
            QFile::remove(m_slozka + "/" + vadny);
        else
            writeBytes(m_slozka + "/" + vadny, "poškozený soubor");
    }
    // The main window's load: device, first-run defaults, load, repair.
    m_z->InicializaceZvuku();
    SettingsStore &store = *app().store;
    const QString appPath = app().fso->AppPath();
    QVERIFY(ZalozMoznosti(store, appPath));
    nacistMoznostiAZvuky(*m_z, store, appPath, moznosti());

    const auto &zpravy = m_tc->platform().messages;
    if (zprava.isEmpty()) {
        QVERIFY(zpravy.isEmpty());
        QVERIFY(m_z->zvukOK);
    } else {
        QCOMPARE(zpravy.size(), 1);
        QVERIFY2(zpravy[0].text.startsWith(zprava), qPrintable(zpravy[0].text));
        QVERIFY(zpravy[0].text.endsWith(" je poškozen. Zvuk nebude z inicializován. Pokud se tento problém bude "
                                        "stále objevovat, přeinstalujte program popřípadě kontaktujte dodavatele"));
        QCOMPARE(zpravy[0].icon, MsgIcon::Error);
        QCOMPARE(zpravy[0].title, QString("Přerušení"));
        QVERIFY(!m_z->zvukOK);
        QVERIFY(m_z->zvukZarizeniOK);
    }
    QCOMPARE(bool(m_z->bufferKlik), nactene.contains('k'));
    QCOMPARE(bool(m_z->bufferChyba), nactene.contains('c'));
    QCOMPARE(bool(m_z->bufferKonec), nactene.contains('e'));
    if (m_z->bufferKlik)
        QCOMPARE(m_z->bufferKlik->data().pcm, dekodujWave(readBytes(soubor(m_slozka, "Zvuk/Klik1.wav")))->pcm);
}

void TestZvuky::zvukZeZvlastnihoSouboru_data()
{
    QTest::addColumn<QString>("cesta"); // the stored error sound; "fifo": a FIFO in the program folder
    QTest::newRow("/dev/zero") << "/dev/zero";
    QTest::newRow("/dev/urandom") << "/dev/urandom";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
}

void TestZvuky::zvukZeZvlastnihoSouboru()
{
    // A stored sound that names a device or a FIFO is a damaged sound file:
    // the start says so and goes on without sound, every time.
    QFETCH(QString, cesta);
    if (cesta == "fifo") {
        cesta = m_slozka + "/Zvuk2/fifo.wav";
        QVERIFY(::mkfifo(QFile::encodeName(cesta).constData(), 0644) == 0);
    } else if (cesta == "folder") {
        cesta = m_slozka + "/Zvuk2/slozka.wav";
        QVERIFY(QDir().mkpath(cesta));
    }
    m_z->InicializaceZvuku();
    SettingsStore &store = *app().store;
    const QString appPath = app().fso->AppPath();
    QVERIFY(ZalozMoznosti(store, appPath));
    QVERIFY(store.SaveSetting(kAppName, kSectionMoznosti, "ZvukChyba", cesta));
    nacistMoznostiAZvuky(*m_z, store, appPath, moznosti());
    const auto &zpravy = m_tc->platform().messages;
    QCOMPARE(zpravy.size(), 1);
    QVERIFY2(zpravy[0].text.startsWith("Soubor oznamující chybu neexistuje nebo je poškozen"),
             qPrintable(zpravy[0].text));
    QCOMPARE(zpravy[0].icon, MsgIcon::Error);
    QVERIFY(!m_z->zvukOK);
    QVERIFY(!m_z->bufferChyba);
}

void TestZvuky::prvniKontrola_data()
{
    QTest::addColumn<QStringList>("chybejici");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("all present") << QStringList() << "";
    QTest::newRow("01") << QStringList{"Zvuk/Klik1.wav"} << "Soubor č. 01";
    QTest::newRow("02 and 06: only the first") << QStringList{"Zvuk/prc.wav", "Zvuk2/zvuk02.wav"} << "Soubor č. 02";
    QTest::newRow("03") << QStringList{"Zvuk/klavesnice.wav"} << "Soubor č. 03";
    QTest::newRow("04") << QStringList{"Zvuk/nic.wav"} << "Soubor č. 04";
    QTest::newRow("05") << QStringList{"Zvuk2/zvuk01.wav"} << "Soubor oznamující chybu";
    QTest::newRow("06") << QStringList{"Zvuk2/zvuk02.wav"} << "Soubor oznamující konec testu";
}

void TestZvuky::prvniKontrola()
{
    QFETCH(QStringList, chybejici);
    QFETCH(QString, zprava);
    for (const QString &f : chybejici)
        QVERIFY(QFile::remove(m_slozka + "/" + f));
    m_z->InicializaceZvuku();
    QCOMPARE(PrvniKontrolaZvuku(*m_z), zprava.isEmpty());
    const auto &zpravy = m_tc->platform().messages;
    if (zprava.isEmpty()) {
        QVERIFY(zpravy.isEmpty());
        QVERIFY(m_z->zvukOK);
        return;
    }
    QCOMPARE(zpravy.size(), 1);
    QCOMPARE(zpravy[0].text,
             zprava
                 + " neexistuje nebo je poškozen. Zvuk nebude z inicializován. Pokud se tento "
                   "problém bude stále objevovat, přeinstalujte program popřípadě kontaktujte "
                   "dodavatele");
    QCOMPARE(zpravy[0].icon, MsgIcon::Error);
    QCOMPARE(zpravy[0].title, QString("Přerušení"));
    QVERIFY(!m_z->zvukOK);
}

void TestZvuky::testKliku_data()
{
    QTest::addColumn<int>("pozice");
    QTest::addColumn<double>("hz");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("Stroj") << 0 << kKlik1 << "Zvuk/Klik1.wav";
    QTest::newRow("Pipnuti") << 1 << kPrc << "Zvuk/prc.wav";
    QTest::newRow("Klavesnice") << 2 << kKlavesnice << "Zvuk/klavesnice.wav";
}

void TestZvuky::testKliku()
{
    QFETCH(int, pozice);
    QFETCH(double, hz);
    QFETCH(QString, soubor);
    m_z->InicializaceZvuku();
    m_z->zvukOK = false; // a sound file was missing: the device alone is enough here
    m_z->NacistKlik(4);
    frmTestKlik okno(pozice);
    QVERIFY(m_z->bufferKlik);
    QCOMPARE(m_z->bufferKlik->data().pcm, dekodujWave(readBytes(m_slozka + "/" + soubor))->pcm);
    Nahravka n;
    QVERIFY(n.start());
    QTest::keyClicks(ovladac<QLineEdit>(&okno, "txtTest"), "ab");
    n.cekej(400);
    n.stop();
    QCOMPARE(m_z->bufferKlik->pocetSpusteni(), 2);
    QVERIFY2(n.obsahujeFrekvenci(hz), "typing in the click-test window was not heard");
    QVERIFY(!n.obsahujeFrekvenci(kNic));
}

void TestZvuky::testKlikuBezZvuku()
{
    // "Bez zvuku": the window loads its file but stays silent; the stored
    // kind's click is replaced all the same.
    m_z->InicializaceZvuku();
    m_z->NacistKlik(1);
    frmTestKlik okno(3);
    QVERIFY(m_z->bufferKlik);
    QCOMPARE(m_z->bufferKlik->data().pcm, dekodujWave(readBytes(soubor(m_slozka, "Zvuk/nic.wav")))->pcm);
    Nahravka n;
    QVERIFY(n.start());
    QTest::keyClicks(ovladac<QLineEdit>(&okno, "txtTest"), "abc");
    n.cekej(400);
    n.stop();
    QCOMPARE(m_z->bufferKlik->pocetSpusteni(), 0);
    QCOMPARE(n.prvniZvuk(), qsizetype(-1));
}

void TestZvuky::testKlikuOkno()
{
    m_z->InicializaceZvuku();
    m_z->zvukOK = false;
    m_z->zvukZarizeniOK = false;
    m_z->NacistKlik(1);
    ZvukBuffer *pred = m_z->bufferKlik.get();
    frmTestKlik okno(1);
    // Neither flag: nothing is loaded and typing plays nothing.
    QCOMPARE(m_z->bufferKlik.get(), pred);
    QTest::keyClicks(ovladac<QLineEdit>(&okno, "txtTest"), "xy");
    QCOMPARE(pred->pocetSpusteni(), 0);

    QCOMPARE(okno.windowTitle(), QString("Test kliknutí"));
    QCOMPARE(okno.size(), QSize(440, 91));
    QCOMPARE(ovladac<QLineEdit>(&okno, "txtTest")->maxLength(), 100);
    QCOMPARE(ovladac<QPushButton>(&okno, "cmdClose")->text(), QString("Zavřít"));
    QTest::keyClicks(ovladac<QLineEdit>(&okno, "txtTest"), QString(120, 'a'));
    QCOMPARE(ovladac<QLineEdit>(&okno, "txtTest")->text().size(), 100);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QTest::keyClick(ovladac<QLineEdit>(&okno, "txtTest"), Qt::Key_Escape);
    QVERIFY(!okno.isVisible());
}

void TestZvuky::navratServeru()
{
    // The sound server goes away while the program runs and comes back: no
    // message meanwhile, and the clicks are heard again without a restart.
    QTemporaryDir slozka;
    QVERIFY(spustitVlastniServer(slozka.path()));
    const QByteArray puvodni = qgetenv("PULSE_SERVER");
    auto uklid = qScopeGuard([&] {
        zastavitVlastniServer(slozka.path());
        qputenv("PULSE_SERVER", puvodni);
    });
    qputenv("PULSE_SERVER", QFile::encodeName("unix:" + slozka.path() + "/native"));
    m_z->InicializaceZvuku();
    m_z->NacistKlik(1);
    QVERIFY(m_z->zvukOK && m_z->bufferKlik);

    QVERIFY(zastavitVlastniServer(slozka.path()));
    // A click with no server is silent, and the try to reach one finds none.
    m_z->PrehratOdZacatku(m_z->bufferKlik);
    QTest::qWait(100);
    QVERIFY(m_tc->platform().messages.isEmpty());
    QVERIFY(m_z->zvukOK);

    QVERIFY(spustitVlastniServer(slozka.path()));
    // Past the pause after the failed try; this click finds the server back.
    QTest::qWait(4200);
    m_z->PrehratOdZacatku(m_z->bufferKlik);
    QTest::qWait(100);
    QVERIFY(m_z->bufferKlik);
    Nahravka n;
    QVERIFY(n.start());
    m_z->PrehratOdZacatku(m_z->bufferKlik);
    n.cekej(300);
    n.stop();
    QCOMPARE(n.useky().size(), 1);
    QVERIFY(m_tc->platform().messages.isEmpty());
}

void TestZvuky::bezZvukovehoServeru_data()
{
    QTest::addColumn<bool>("mlci");
    QTest::newRow("no server at the address") << false;
    // A socket that takes the connection and never answers, as a stopped or
    // hung server does: the start gives up on it instead of hanging.
    QTest::newRow("a server that never answers") << true;
}

void TestZvuky::bezZvukovehoServeru()
{
    // A child process of this test whose sound server address leads nowhere,
    // or to a socket where nobody answers.
    QFETCH(bool, mlci);
    QTemporaryDir slozka;
    QString adresa = QStringLiteral("/nonexistent/tastro-no-sound-server");
    int nemy = -1;
    auto zavritNemy = qScopeGuard([&] {
        if (nemy >= 0)
            ::close(nemy);
    });
    if (mlci) {
        adresa = slozka.filePath("native");
        nemy = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray cesta = QFile::encodeName(adresa);
        QVERIFY(nemy >= 0 && size_t(cesta.size()) < sizeof a.sun_path);
        std::memcpy(a.sun_path, cesta.constData(), size_t(cesta.size()));
        QVERIFY(::bind(nemy, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0);
        QVERIFY(::listen(nemy, 8) == 0);
    }
    QProcess dite;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", "unix:" + adresa);
    env.insert("TASTRO_ZVUK_BEZ_SERVERU", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    dite.setProcessEnvironment(env);
    dite.start(QCoreApplication::applicationFilePath(), {});
    // The client library's own limit for an answer is 30 s; the program gives
    // up well before it, so a start is never held that long by a mute server.
    QVERIFY(dite.waitForFinished(mlci ? 20000 : 60000));
    QCOMPARE(dite.exitCode(), 0);
    const QByteArray vystup = dite.readAllStandardOutput();
    const QJsonObject o = QJsonDocument::fromJson(vystup.mid(vystup.indexOf('{'))).object();
    QVERIFY2(!o.isEmpty(), vystup.constData());

    const QJsonArray zpravy = o["zpravy"].toArray();
    QCOMPARE(zpravy.size(), 2);
    const QJsonObject prvni = zpravy[0].toObject();
    QCOMPARE(prvni["text"].toString(),
             QString("Zvuk nelze z inicializovat!.\r\n\r\n"
                     "- buď zvuk ovládá jiný program\r\n"
                     "- nebo nemáte správně nainstalovanou zvukovou kartu\r\n"
                     "- či nemáte nainstalovaný DirectX7 nebo vyšší"));
    QCOMPARE(prvni["text"].toString().split("\r\n").size(), 5);
    QCOMPARE(prvni["ikona"].toInt(), int(MsgIcon::Error));
    QCOMPARE(prvni["titulek"].toString(), QString("Přerušení"));
    QCOMPARE(int(zpravy[0].toObject()["tlacitka"].toInt()), int(MsgButtons::Ok));
    // The first-run check still reports the first missing file without a device.
    QVERIFY(zpravy[1].toObject()["text"].toString().startsWith("Soubor č. 02 neexistuje"));

    QCOMPARE(o["zvukOK"].toBool(), false);
    QCOMPARE(o["zvukZarizeniOK"].toBool(), false);
    QCOMPARE(o["nacteno"].toString(), QString());
    QCOMPARE(o["testKlikuNacetl"].toBool(), false);
}

// The child's side of bezZvukovehoServeru: start-up as the main window does it,
// then type into the click-test window; report as JSON.
static int bezServeruDite()
{
    TestContext tc;
    zapisZvuky(tc.programFolder());
    QFile::remove(tc.programFolder() + "/Zvuk/prc.wav");
    Zvuky z;
    app().zvuky = &z;
    z.InicializaceZvuku();
    PrvniKontrolaZvuku(z);
    SettingsStore &store = *app().store;
    ZalozMoznosti(store, app().fso->AppPath());
    nacistMoznostiAZvuky(z, store, app().fso->AppPath(), moznosti());
    bool testKlikuNacetl = false;
    {
        frmTestKlik okno(0);
        testKlikuNacetl = bool(z.bufferKlik);
        QTest::keyClicks(ovladac<QLineEdit>(&okno, "txtTest"), "abc");
    }
    QString nacteno;
    if (z.bufferKlik)
        nacteno += 'k';
    if (z.bufferChyba)
        nacteno += 'c';
    if (z.bufferKonec)
        nacteno += 'e';
    if (z.bufferTest)
        nacteno += 't';

    QJsonArray zpravy;
    for (const ShownMessage &m : tc.platform().messages)
        zpravy.append(
            QJsonObject{{"text", m.text}, {"ikona", int(m.icon)}, {"titulek", m.title}, {"tlacitka", int(m.buttons)}});
    const QJsonObject o{{"zpravy", zpravy},
                        {"zvukOK", z.zvukOK},
                        {"zvukZarizeniOK", z.zvukZarizeniOK},
                        {"nacteno", nacteno},
                        {"testKlikuNacetl", testKlikuNacetl}};
    app().zvuky = nullptr;
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

int main(int argc, char **argv)
{
    QApplication a(argc, argv);
    if (qEnvironmentVariableIsSet("TASTRO_ZVUK_BEZ_SERVERU"))
        return bezServeruDite();
    TestZvuky t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_sound.moc"
