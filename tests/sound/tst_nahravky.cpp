// The wave-audio device on the sound server, as the program makes it (the
// player module loaded from beside the tests): a shipped recording played,
// paused, played on from a start position and rewound, as heard on the test
// server's monitor; the sample formats decoded in memory; the multimedia
// player for other files; lengths from the header where the player knows none;
// no module, or one that is not usable, opens nothing and says why.

#include "testsupport.h"
#include "zvuktest.h"

#include "platform/qt_platform.h"
#include "platform/qt_waveaudio.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

const QString kDopis = QStringLiteral(TASTRO_DATA_DIR "/diktafon/01 Dopis.wav");
constexpr qint64 kDelkaDopisu = 149689; // 1650324 mu-law samples at 11025 Hz

quint8 doMuLaw(int s)
{
    const int znamenko = s < 0 ? 0x80 : 0;
    if (s < 0)
        s = -s;
    s = qMin(s, 32635) + 0x84;
    int exponent = 7;
    for (int maska = 0x4000; (s & maska) == 0 && exponent > 0; --exponent, maska >>= 1) { }
    const int mantisa = (s >> (exponent + 3)) & 0x0F;
    return quint8(~(znamenko | (exponent << 4) | mantisa));
}

quint8 doALaw(int s)
{
    static const int konce[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
    s >>= 3;
    int maska = 0xD5;
    if (s < 0) {
        maska = 0x55;
        s = -s - 1;
    }
    int segment = 0;
    while (segment < 8 && s > konce[segment])
        ++segment;
    if (segment >= 8)
        return quint8(0x7F ^ maska);
    int a = segment << 4;
    a |= segment < 2 ? (s >> 1) & 0x0F : (s >> segment) & 0x0F;
    return quint8(a ^ maska);
}

// A tone of `hz` for `ms` in one of the sample formats, as a wave file.
QByteArray ton(const QString &druh, double hz, int ms)
{
    const int rate = 22050, n = rate * ms / 1000;
    QByteArray b;
    for (int i = 0; i < n; ++i) {
        const double v = 0.5 * std::sin(2 * M_PI * hz * i / rate);
        const int s16 = int(std::lround(v * 32767));
        char x[8];
        if (druh == "pcm8") {
            b.append(char(quint8(128 + std::lround(v * 127))));
        } else if (druh == "pcm16") {
            qToLittleEndian<qint16>(qint16(s16), x);
            b.append(x, 2);
        } else if (druh == "pcm24") {
            const qint32 s = qint32(std::lround(v * 8388607));
            b.append(char(s & 0xFF)).append(char((s >> 8) & 0xFF)).append(char((s >> 16) & 0xFF));
        } else if (druh == "pcm32") {
            qToLittleEndian<qint32>(qint32(std::lround(v * 2147483647.0)), x);
            b.append(x, 4);
        } else if (druh == "float32") {
            qToLittleEndian<float>(float(v), x);
            b.append(x, 4);
        } else if (druh == "float64") {
            qToLittleEndian<double>(v, x);
            b.append(x, 8);
        } else if (druh == "mulaw") {
            b.append(char(doMuLaw(s16)));
        } else {
            b.append(char(doALaw(s16)));
        }
    }
    const quint16 tag = druh.startsWith("float") ? 3 : druh == "mulaw" ? 7 : druh == "alaw" ? 6 : 1;
    const quint16 bits = druh == "pcm8" || druh.endsWith("law") ? 8
        : druh == "pcm16"                                       ? 16
        : druh == "pcm24"                                       ? 24
        : druh == "float64"                                     ? 64
                                                                : 32;
    return waveSoubor(b, tag, 1, rate, bits);
}

// Waits until the device's position has passed `ms`, at most `limit` ms.
bool pockatNaPozici(const WaveAudio &d, qint64 ms, int limit = 3000)
{
    QElapsedTimer t;
    t.start();
    while (d.Position() < ms && t.elapsed() < limit)
        QTest::qWait(10);
    return d.Position() >= ms;
}

// Whether some 20 ms window of the recording from sample `od` on holds the frequency.
bool slysetFrekvenci(const Nahravka &n, double hz, qsizetype od)
{
    const qsizetype okno = Nahravka::kRate / 50;
    for (qsizetype i = od; i + okno <= n.vzorky().size(); i += okno / 2)
        if (n.podil(hz, i, okno) > 0.15)
            return true;
    return false;
}

// The device the program plays dictations on; the multimedia player alone for
// comparisons.
std::unique_ptr<QtWaveAudio> zarizeni(bool prehravac = false)
{
    if (prehravac)
        return std::make_unique<QtWaveAudio>(QtWaveAudio::Motor::Prehravac);
    std::unique_ptr<WaveAudio> d = QtPlatform().CreateWaveAudio();
    if (!dynamic_cast<QtWaveAudio *>(d.get()))
        return nullptr;
    return std::unique_ptr<QtWaveAudio>(static_cast<QtWaveAudio *>(d.release()));
}

} // namespace

class TstNahravky : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinCzechLocale();
        QVERIFY2(zvukovyServerBezi(),
                 "No sound server answers (pactl info failed). Start one with "
                 "tools/zvukovy-server.sh (ctest does this through the zvukovy_server fixture).");
        // One recording of the server's monitor for all the tests: each looks
        // at what came after its own start.
        QVERIFY(m_n.start());
    }
    void cleanupTestCase() { m_n.stop(); }
    void dodanaNahravka_data();
    void dodanaNahravka();
    void formatyVPameti_data();
    void formatyVPameti();
    void lichaDelkaDat_data();
    void lichaDelkaDat();
    void souborKteryNejdePrehrat();
    void opakovaneZastaveniAPrehrani();
    void modulNelzePouzit_data();
    void modulNelzePouzit();

private:
    // The samples recorded so far, once what was played until now has arrived.
    qsizetype ted()
    {
        m_n.cekej(100);
        return m_n.vzorky().size();
    }
    Nahravka m_n;
};

void TstNahravky::dodanaNahravka_data()
{
    QTest::addColumn<bool>("prehravac");
    QTest::newRow("from memory") << false;
    QTest::newRow("through the multimedia player") << true;
}

void TstNahravky::dodanaNahravka()
{
    QFETCH(bool, prehravac);
    const std::unique_ptr<QtWaveAudio> zarizeniTestu = zarizeni(prehravac);
    QVERIFY(zarizeniTestu);
    QtWaveAudio &d = *zarizeniTestu;
    QString proc;
    QVERIFY2(d.Open(kDopis, &proc), qPrintable(proc));
    QCOMPARE(d.zPameti(), !prehravac);
    QVERIFY(qAbs(d.Length() - kDelkaDopisu) <= 50);
    QCOMPARE(d.Position(), qint64(0));

    const qsizetype od = ted();
    // The first words lie between 1 and 3 seconds.
    d.setFrom(1000);
    d.Play();
    QVERIFY(d.Playing());
    QVERIFY(pockatNaPozici(d, 1600));
    d.Stop();
    const qint64 zastaveno = d.Position();
    QVERIFY2(zastaveno >= 1600 && zastaveno < 2600, qPrintable(QString::number(zastaveno)));
    const qsizetype poZastaveni = ted() + Nahravka::kRate / 5;
    m_n.cekej(500);
    QVERIFY2(m_n.prvniZvuk(1000, od) >= 0, "the recording was not heard");
    // Stopped: silent, and the position stays.
    QCOMPARE(m_n.prvniZvuk(1000, poZastaveni), qsizetype(-1));
    QCOMPARE(d.Position(), zastaveno);
    QVERIFY(!d.Playing());
    QCOMPARE(d.LastCommand(), QStringLiteral("Stop"));

    // Played on from a position set for it (a step back), then rewound.
    d.setFrom(zastaveno - 500);
    d.Play();
    QVERIFY(pockatNaPozici(d, zastaveno - 400));
    QVERIFY(d.Position() < zastaveno + 500);
    d.Stop();
    d.Prev();
    QCOMPARE(d.Position(), qint64(0));
    d.Close();
    QVERIFY(!d.IsOpen());
}

void TstNahravky::formatyVPameti_data()
{
    QTest::addColumn<QString>("druh");
    for (const char *d : {"pcm8", "pcm16", "pcm24", "pcm32", "float32", "float64", "mulaw", "alaw"})
        QTest::newRow(d) << QString::fromLatin1(d);
}

void TstNahravky::formatyVPameti()
{
    QFETCH(QString, druh);
    TestContext t;
    const QString cesta = t.programFolder() + QStringLiteral("/ton.wav");
    QVERIFY(writeBytes(cesta, ton(druh, 1000, 600)));
    const std::unique_ptr<QtWaveAudio> zarizeniTestu = zarizeni();
    QVERIFY(zarizeniTestu);
    QtWaveAudio &d = *zarizeniTestu;
    QString proc;
    QVERIFY2(d.Open(cesta, &proc), qPrintable(proc));
    QVERIFY(d.zPameti());
    QCOMPARE(d.Length(), qint64(600));
    const qsizetype od = ted();
    d.Play();
    m_n.cekej(800);
    QVERIFY2(slysetFrekvenci(m_n, 1000, od), "the tone was not heard as 1000 Hz");
    QVERIFY(!slysetFrekvenci(m_n, 1500, od));
    // Played to its end: silent there, the last command still "Play".
    QVERIFY(!d.Playing());
    QCOMPARE(d.Position(), qint64(600));
    QCOMPARE(d.LastCommand(), QStringLiteral("Play"));
}

void TstNahravky::lichaDelkaDat_data()
{
    QTest::addColumn<bool>("prehravac");
    QTest::newRow("from memory") << false;
    QTest::newRow("through the multimedia player") << true;
}

void TstNahravky::lichaDelkaDat()
{
    // A data chunk of an odd size without its pad byte, as some tools write
    // them: the multimedia player tells no length for it, the header does.
    QFETCH(bool, prehravac);
    TestContext t;
    QByteArray soubor = ton(QStringLiteral("mulaw"), 440, 1001);
    QCOMPARE(soubor.size() % 2, 0);
    soubor.chop(1); // the pad byte
    const QString cesta = t.programFolder() + QStringLiteral("/licha.wav");
    QVERIFY(writeBytes(cesta, soubor));
    const std::unique_ptr<QtWaveAudio> zarizeniTestu = zarizeni(prehravac);
    QVERIFY(zarizeniTestu);
    QtWaveAudio &d = *zarizeniTestu;
    QString proc;
    QVERIFY2(d.Open(cesta, &proc), qPrintable(proc));
    QVERIFY(qAbs(d.Length() - 1001) <= 1);
}

void TstNahravky::souborKteryNejdePrehrat()
{
    TestContext t;
    const QString cesta = t.programFolder() + QStringLiteral("/smeti.wav");
    QVERIFY(writeBytes(cesta, QByteArray(4096, '\x5A')));
    const std::unique_ptr<QtWaveAudio> zarizeniTestu = zarizeni();
    QVERIFY(zarizeniTestu);
    QtWaveAudio &d = *zarizeniTestu;
    QString proc;
    QVERIFY(!d.Open(cesta, &proc));
    QVERIFY(!proc.isEmpty());
    QVERIFY(!d.IsOpen());
    QCOMPARE(d.Length(), qint64(0));
}

void TstNahravky::opakovaneZastaveniAPrehrani()
{
    // A learner stops and plays on many times in a dictation (F1 steps back
    // and plays): every play must move on, none may stay silent.
    TestContext t;
    const QString cesta = t.programFolder() + QStringLiteral("/dlouhy.wav");
    QVERIFY(writeBytes(cesta, ton(QStringLiteral("pcm16"), 440, 20000)));
    const std::unique_ptr<QtWaveAudio> zarizeniTestu = zarizeni();
    QVERIFY(zarizeniTestu);
    QtWaveAudio &d = *zarizeniTestu;
    QString proc;
    QVERIFY2(d.Open(cesta, &proc), qPrintable(proc));
    QVERIFY(d.zPameti());
    for (int i = 0; i < 12; ++i) {
        // Every other play steps back a little first.
        const qint64 od = i % 2 ? qMax<qint64>(0, d.Position() - 150) : d.Position();
        if (i % 2)
            d.setFrom(od);
        d.Play();
        QVERIFY2(pockatNaPozici(d, od + 200, 2000),
                 qPrintable(QStringLiteral("play %1 from %2 ms stayed at %3 ms").arg(i).arg(od).arg(d.Position())));
        d.Stop();
        m_n.cekej(300);
    }
}

void TstNahravky::modulNelzePouzit_data()
{
    QTest::addColumn<QString>("slozka");
    QTest::addColumn<QByteArray>("obsah"); // of a file in its place, if any
    QTest::newRow("no module") << QString() << QByteArray();
    QTest::newRow("not a library") << QString() << QByteArray(4096, '\x7F');
    QTest::newRow("another version") << QStringLiteral(TASTRO_JINA_VERZE_DIR) << QByteArray();
}

void TstNahravky::modulNelzePouzit()
{
    // The player module is missing, damaged or of another version: nothing
    // opens, the reason names the module's file, and a device made once the
    // module is back opens again.
    QFETCH(QString, slozka);
    QFETCH(QByteArray, obsah);
    QTemporaryDir jinde;
    if (slozka.isEmpty()) {
        slozka = jinde.path();
        if (!obsah.isEmpty())
            QVERIFY(writeBytes(jinde.filePath(QLatin1String(kSouborModuluDiktafonu)), obsah));
    }
    nastavitSlozkyModuluDiktafonu({slozka});
    auto zpet = qScopeGuard([] { nastavitSlozkyModuluDiktafonu({}); });
    const std::unique_ptr<QtWaveAudio> d = zarizeni();
    QVERIFY(d);
    QString proc;
    QVERIFY(!d->Open(kDopis, &proc));
    QCOMPARE(proc, zpravaChybiModulDiktafonu());
    QVERIFY(proc.contains(QLatin1String("libtastro-diktafon.so")));
    QVERIFY(!d->IsOpen());
    QCOMPARE(d->Length(), qint64(0));
    d->Play();
    QVERIFY(!d->Playing());
    QCOMPARE(d->Position(), qint64(0));

    nastavitSlozkyModuluDiktafonu({});
    QVERIFY2(d->Open(kDopis, &proc), qPrintable(proc));
    QVERIFY(d->IsOpen());
}

QTEST_MAIN(TstNahravky)
#include "tst_nahravky.moc"
