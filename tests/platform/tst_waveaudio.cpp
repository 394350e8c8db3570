// The wave-audio device of dictation apart from sound: the wave header with
// the lengths it gives, both readings of its chunks (the dictation's, and the
// stricter one of the sound effects), and the device's commands (last command, start
// position, pause, rewind, close) and the files it refuses, on the scripted
// device the GUI tests use.

#include "testsupport.h"

#include "platform/regularni.h"
#include "platform/waveaudio.h"
#include "platform/wavehlavicka.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Writes v little-endian, low byte first, as RIFF needs: 0x1234 becomes the bytes 0x34, 0x12.
void u16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF)).append(char(v >> 8));
}
// The low half goes first, so the whole 32-bit value ends up little-endian.
void u32(QByteArray &b, quint32 v)
{
    u16(b, quint16(v & 0xFFFF));
    u16(b, quint16(v >> 16));
}

// Builds one RIFF chunk: a 4-character id, a 32-bit size, the content, and a pad byte after odd
// content when vyplnit is set. A udanaDelka of 0 or more replaces the real size in the size field,
// which lets a row state a size the content does not have. For example, 11025 bytes of content get
// the size 11025 followed by 11026 bytes.
QByteArray kousek(const char *id, const QByteArray &obsah, qint64 udanaDelka = -1, bool vyplnit = true)
{
    QByteArray b = id;
    u32(b, quint32(udanaDelka < 0 ? obsah.size() : udanaDelka));
    b += obsah;
    if (vyplnit && (obsah.size() & 1))
        b += '\0';
    return b;
}

// Builds the 16-byte body of a "fmt " chunk: tag, channels, rate, byte rate, block align and bits
// per sample.
QByteArray format(quint16 tag, quint16 kanaly, quint32 frekvence, quint16 bitu, quint16 zarovnani = 0,
                  quint32 zaSekundu = 0)
{
    QByteArray f;
    u16(f, tag);
    u16(f, kanaly);
    u32(f, frekvence);
    // By default the block align is channels times whole bytes per sample. Two channels at 16 bits
    // give 4, one channel at 24 bits gives 3, and 12 bits round up to 2.
    if (!zarovnani)
        zarovnani = quint16(kanaly * ((bitu + 7) / 8));
    // By default the byte rate is rate times block align, so 8000 Hz with an align of 2 gives
    // 16000.
    u32(f, zaSekundu ? zaSekundu : frekvence * zarovnani);
    u16(f, zarovnani);
    u16(f, bitu);
    return f;
}

// Builds an extensible format body: tag 0xFFFE, then an extension size of 22, the valid bits (set
// equal to bitu), a channel mask of 0, and the subformat code. After those comes a fixed 14-byte
// tail. The valid-bits field sits at byte offset 18.
QByteArray rozsireny(quint16 podformat, quint16 kanaly, quint32 frekvence, quint16 bitu)
{
    QByteArray f = format(0xFFFE, kanaly, frekvence, bitu);
    u16(f, 22);
    u16(f, bitu);
    u32(f, 0);
    u16(f, podformat);
    f += QByteArray::fromHex("000000001000800000aa00389b71");
    return f;
}

// The RIFF size counts the "WAVE" id, 4 bytes, plus all the chunks.
QByteArray riff(const QByteArray &kousky)
{
    QByteArray b = "RIFF";
    u32(b, quint32(4 + kousky.size()));
    return b + "WAVE" + kousky;
}

} // namespace

class TstWaveAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void hlavicka_data();
    void hlavicka();
    void cteni_data();
    void cteni();
    void prikazy();
    void odNastavuje_jen_pristiPrehrani();
    void prikazyBezOtevrenehoSouboru();
    void dohraniDoKonce();
    void odmitnuteSoubory_data();
    void odmitnuteSoubory();
    void dodanaNahravkaMaDelkuZHlavicky();
};

// Columns give the whole file, the expected format tag, the data length in bytes, the length in
// milliseconds, and whether the header counts as jednoduchy.
void TstWaveAudio::hlavicka_data()
{
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<int>("format");
    QTest::addColumn<qint64>("delkaDat");
    QTest::addColumn<qint64>("delkaMs");
    QTest::addColumn<bool>("jednoduchy");

    // One second of 16-bit mono at 8000 Hz is 8000 × 2 = 16000 bytes, which gives 1000 ms.
    const QByteArray sekunda16(2 * 8000, '\x01');
    QTest::newRow("PCM 16-bit mono, one second")
        << riff(kousek("fmt ", format(1, 1, 8000, 16)) + kousek("data", sekunda16)) << 1 << qint64(16000)
        << qint64(1000) << true;
    // Mu-law at 11025 Hz uses one byte per sample, so 22050 bytes make 2000 ms.
    QTest::newRow("mu-law as the shipped recordings")
        << riff(kousek("fmt ", format(7, 1, 11025, 8)) + kousek("data", QByteArray(22050, '\xFF'))) << 7
        << qint64(22050) << qint64(2000) << true;
    // A-law stereo has an align of 2, so 8000 bytes make 4000 frames at 8000 Hz, which is 500 ms.
    QTest::newRow("A-law stereo") << riff(kousek("fmt ", format(6, 2, 8000, 8))
                                          + kousek("data", QByteArray(8000, '\x55')))
                                  << 6 << qint64(8000) << qint64(500) << true;
    // The pad byte after the odd chunk is not counted in delkaDat.
    QTest::newRow("odd data chunk, padded")
        << riff(kousek("fmt ", format(7, 1, 11025, 8)) + kousek("data", QByteArray(11025, 'x'))) << 7 << qint64(11025)
        << qint64(1000) << true;
    QTest::newRow("odd data chunk, not padded")
        << riff(kousek("fmt ", format(7, 1, 11025, 8)) + kousek("data", QByteArray(11025, 'x'), -1, false)) << 7
        << qint64(11025) << qint64(1000) << true;
    // The stated size far exceeds the file. Of the 8001 bytes present, whole 2-byte frames give
    // 8000 bytes, which is 4000 frames at 8000 Hz, or 500 ms.
    QTest::newRow("data size beyond the end of the file")
        << riff(kousek("fmt ", format(1, 1, 8000, 16)) + QByteArray("data\xff\xff\xff\xff", 8) + QByteArray(8001, 'x'))
        << 1 << qint64(8000) << qint64(500) << true;
    // The reader must skip chunks it does not use, including the 13-byte LIST padded to 14. At
    // 44100 Hz stereo 16-bit the align is 4, so 4410 frames make 100 ms.
    QTest::newRow("other chunks before the data")
        << riff(kousek("LIST", QByteArray(13, 'i')) + kousek("fmt ", format(1, 2, 44100, 16))
                + kousek("fact", QByteArray(4, 0)) + kousek("data", QByteArray(4 * 4410, 0)))
        << 1 << qint64(4 * 4410) << qint64(100) << true;
    // With an align of 3, 750 bytes make 250 frames at 1000 Hz, which is 250 ms.
    QTest::newRow("24-bit PCM") << riff(kousek("fmt ", format(1, 1, 1000, 24)) + kousek("data", QByteArray(3 * 250, 0)))
                                << 1 << qint64(750) << qint64(250) << true;
    // The format is reported as the subformat 3, not as the tag 0xFFFE. 8000 bytes at 4 bytes per
    // frame make 2000 frames at 1000 Hz, or 2000 ms.
    QTest::newRow("extensible float") << riff(kousek("fmt ", rozsireny(3, 1, 1000, 32))
                                              + kousek("data", QByteArray(4 * 2000, 0)))
                                      << 3 << qint64(8000) << qint64(2000) << true;
    // An 8-byte align gives 800 / 8 = 100 frames, which is 100 ms.
    QTest::newRow("64-bit float") << riff(kousek("fmt ", format(3, 1, 1000, 64))
                                          + kousek("data", QByteArray(8 * 100, 0)))
                                  << 3 << qint64(800) << qint64(100) << true;
    // The data are cut to whole 256-byte blocks: 12165 - 133 = 12032 bytes. The length then comes
    // from the byte rate: 12032 × 1000 / 4055 = 2967 ms.
    QTest::newRow("IMA ADPCM: length from the byte rate")
        << riff(kousek("fmt ", format(0x11, 1, 8000, 4, 256, 4055)) + kousek("data", QByteArray(4055 * 3, 0))) << 0x11
        << qint64(4055 * 3 - (4055 * 3) % 256) << qint64((4055 * 3 - (4055 * 3) % 256) * 1000 / 4055) << false;
    // 200 bytes at the byte rate of 16000 give 12.5 ms, truncated to 12.
    QTest::newRow("12-bit PCM is not decoded here")
        << riff(kousek("fmt ", format(1, 1, 8000, 12)) + kousek("data", QByteArray(200, 0))) << 1 << qint64(200)
        << qint64(12) << false;
    // With 43 bytes and an align of 4, only 40 bytes are kept, which is 10 frames at 1000 Hz, or
    // 10 ms.
    QTest::newRow("a last frame cut short")
        << riff(kousek("fmt ", format(1, 2, 1000, 16)) + kousek("data", QByteArray(4 * 10 + 3, 0))) << 1 << qint64(40)
        << qint64(10) << true;
}

// Both readings run on the same bytes. Neither may place data past the end of the file.
void TstWaveAudio::hlavicka()
{
    QFETCH(QByteArray, soubor);
    QFETCH(int, format);
    QFETCH(qint64, delkaDat);
    QFETCH(qint64, delkaMs);
    QFETCH(bool, jednoduchy);
    QString chyba;
    const auto h = precistWaveHlavicku(soubor, &chyba);
    QVERIFY2(h.has_value(), qPrintable(chyba));
    QCOMPARE(int(h->format), format);
    QCOMPARE(h->delkaDat, delkaDat);
    QCOMPARE(h->delkaMs(), delkaMs);
    QCOMPARE(h->jednoduchy(), jednoduchy);
    QVERIFY(h->zacatekDat + h->delkaDat <= soubor.size());
    // The stricter reading finds the same chunks; it only leaves a torn last
    // block in the data.
    const auto p = precistWaveHlavickuPrisne(soubor, &chyba);
    QVERIFY2(p.has_value(), qPrintable(chyba));
    QCOMPARE(int(p->format), format);
    QCOMPARE(p->zacatekDat, h->zacatekDat);
    // The stricter reading may keep a partial last block. Rounding its length down to the block
    // align must give the loose length: in the last row, 43 - 3 = 40.
    QCOMPARE(p->delkaDat - p->delkaDat % p->zarovnani, delkaDat);
    QVERIFY(p->zacatekDat + p->delkaDat <= soubor.size());
}

void TstWaveAudio::cteni_data()
{
    // Files one reading or both refuse: whether the dictation's reading and
    // the sound effects' stricter one take each.
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<bool>("volne");
    QTest::addColumn<bool>("prisne");

    // A valid 16-bit mono format chunk and a 100-byte data chunk, combined differently in the rows
    // below.
    const QByteArray fmt = kousek("fmt ", format(1, 1, 8000, 16));
    const QByteArray data = kousek("data", QByteArray(100, 0));
    QTest::newRow("empty") << QByteArray() << false << false;
    QTest::newRow("not RIFF") << QByteArray("ID3\x04 some mp3 bytes") << false << false;
    QTest::newRow("text") << QByteArray("Toto neni zvuk, jen text v souboru .wav") << false << false;
    QTest::newRow("RIFF header only") << riff(QByteArray()) << false << false;
    QTest::newRow("no format chunk") << riff(data) << false << false;
    QTest::newRow("no data chunk") << riff(fmt) << false << false;
    // Ten bytes are too few for the 16 bytes of format fields.
    QTest::newRow("format chunk too short") << riff(kousek("fmt ", QByteArray(10, 1)) + data) << false << false;
    // The walk ends there: the data chunk behind it is never reached.
    QTest::newRow("chunk size that runs past the file")
        << riff(QByteArray("fmt \xff\xff\xff\x7f", 8) + format(1, 1, 8000, 16) + data) << false << false;
    // The stricter reading leaves the fields to its caller: the sound
    // effects' decoder refuses these.
    QTest::newRow("no channels") << riff(kousek("fmt ", format(1, 0, 8000, 16, 2)) + data) << false << true;
    // The row's rate is 0, so format() computes a byte rate of 0 while the block align is 2.
    QTest::newRow("rate 0") << riff(kousek("fmt ", format(1, 1, 0, 16, 2)) + data) << false << true;
    // What the player can still play from the file, but a sound decoded whole
    // into memory must not be read from.
    QTest::newRow("data before format") << riff(data + fmt) << true << false;
    // The extensible tag with an extension size of 0 makes an 18-byte body.
    QByteArray kratky = format(0xFFFE, 1, 8000, 16);
    kratky += QByteArray(2, 0); // cbSize 0: the extensible part is missing
    QTest::newRow("extensible wrapper cut short") << riff(kousek("fmt ", kratky) + data) << true << false;
    QByteArray platnychVic = rozsireny(1, 1, 8000, 16);
    // Offset 18 is the valid-bits field: 16 bytes of base fields plus the 2-byte extension size.
    platnychVic[16 + 2] = 24; // more valid bits than the sample holds
    QTest::newRow("extensible with more valid bits than stored")
        << riff(kousek("fmt ", platnychVic) + data) << true << false;
}

// Every refusal must leave a reason in chyba. The reason is cleared between the two readings, so
// the stricter reading's message is checked on its own.
void TstWaveAudio::cteni()
{
    QFETCH(QByteArray, soubor);
    QFETCH(bool, volne);
    QFETCH(bool, prisne);
    QString chyba;
    QCOMPARE(precistWaveHlavicku(soubor, &chyba).has_value(), volne);
    QVERIFY(volne || !chyba.isEmpty());
    chyba.clear();
    QCOMPARE(precistWaveHlavickuPrisne(soubor, &chyba).has_value(), prisne);
    QVERIFY(prisne || !chyba.isEmpty());
}

// ScriptedWaveAudio stands in for playback. delkaMs sets the length it reports, ubehnout advances
// play time, and prikazy records its internal commands as text, while LastCommand names the last
// public call.
void TstWaveAudio::prikazy()
{
    TestContext t;
    const QString cesta = t.programFolder() + QStringLiteral("/nahravka.wav");
    // Only a file that exists is needed; its bytes are not decoded here.
    QVERIFY(writeBytes(cesta, "RIFF"));
    ScriptedWaveAudio d;
    d.delkaMs = 30000;
    QVERIFY(d.Open(cesta));
    QCOMPARE(d.LastCommand(), QStringLiteral("Open"));
    QCOMPARE(d.Length(), qint64(30000));
    QCOMPARE(d.Position(), qint64(0));
    d.Play();
    QCOMPARE(d.LastCommand(), QStringLiteral("Play"));
    QVERIFY(d.Playing());
    d.ubehnout(10200);
    QCOMPARE(d.Position(), qint64(10200));
    // Stop is a pause: the position stays, and the next play goes on from it.
    d.Stop();
    QCOMPARE(d.LastCommand(), QStringLiteral("Stop"));
    QVERIFY(!d.Playing());
    d.ubehnout(5000);
    QCOMPARE(d.Position(), qint64(10200));
    d.Play();
    QCOMPARE(d.prikazy.last(), QStringLiteral("hrat 10200"));
    d.Stop();
    // As the list below shows, Prev on a paused device still issues "zastavit" before moving to 0.
    d.Prev();
    QCOMPARE(d.LastCommand(), QStringLiteral("Prev"));
    QCOMPARE(d.Position(), qint64(0));
    d.Close();
    QCOMPARE(d.LastCommand(), QStringLiteral("Close"));
    QVERIFY(!d.IsOpen());
    QCOMPARE(d.Length(), qint64(0));
    QCOMPARE(d.prikazy,
             (QStringList{"otevrit nahravka.wav", "hrat 0", "zastavit", "hrat 10200", "zastavit", "zastavit",
                          "presunout 0", "zavrit"}));
}

// setFrom sets only where the next Play starts. After a pause, Play goes on from the paused
// position: 7200 + 800 = 8000.
void TstWaveAudio::odNastavuje_jen_pristiPrehrani()
{
    TestContext t;
    const QString cesta = t.programFolder() + QStringLiteral("/n.wav");
    QVERIFY(writeBytes(cesta, "RIFF"));
    ScriptedWaveAudio d;
    d.delkaMs = 20000;
    QVERIFY(d.Open(cesta));
    d.setFrom(7200);
    d.Play();
    QCOMPARE(d.Position(), qint64(7200));
    d.ubehnout(800);
    d.Stop();
    d.Play(); // from where it stopped, not from 7200 again
    QCOMPARE(d.Position(), qint64(8000));
    // A start beyond the end is the end.
    d.Stop();
    d.setFrom(99999);
    d.Play();
    // A start of 99999 is clamped to the 20000 ms length, and nothing plays.
    QCOMPARE(d.Position(), qint64(20000));
    QVERIFY(!d.Playing());
    // Opening another file forgets a start position set for the old one.
    d.setFrom(5000);
    QVERIFY(d.Open(cesta));
    d.Play();
    QCOMPARE(d.Position(), qint64(0));
}

// Each command is called through a member pointer of WaveAudio. With nothing open, no internal
// command is recorded, yet LastCommand still becomes the last call, Close.
void TstWaveAudio::prikazyBezOtevrenehoSouboru()
{
    ScriptedWaveAudio d;
    for (auto prikaz : {&WaveAudio::Play, &WaveAudio::Stop, &WaveAudio::Prev, &WaveAudio::Close})
        (d.*prikaz)();
    QCOMPARE(d.LastCommand(), QStringLiteral("Close"));
    QVERIFY(d.prikazy.isEmpty());
    QCOMPARE(d.Position(), qint64(0));
    QCOMPARE(d.Length(), qint64(0));
    QVERIFY(!d.Playing());
}

void TstWaveAudio::dohraniDoKonce()
{
    TestContext t;
    const QString cesta = t.programFolder() + QStringLiteral("/n.wav");
    QVERIFY(writeBytes(cesta, "RIFF"));
    ScriptedWaveAudio d;
    d.delkaMs = 3000;
    QVERIFY(d.Open(cesta));
    d.Play();
    // Running 5000 ms past a 3000 ms file leaves the position at the length.
    d.ubehnout(5000);
    // Played out: silent at its end, the last command still "Play".
    QVERIFY(!d.Playing());
    QCOMPARE(d.Position(), qint64(3000));
    QCOMPARE(d.LastCommand(), QStringLiteral("Play"));
}

// Placeholders in angle brackets are replaced by real paths in the test. The Czech reasons read:
// file does not exist, not a regular file, file larger than 64 MB, and file not in a WAV format
// that can be played.
void TstWaveAudio::odmitnuteSoubory_data()
{
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("missing") << "<slozka>/neni.wav"
                             << "soubor neexistuje";
    QTest::newRow("empty name") << ""
                                << "soubor neexistuje";
    QTest::newRow("a folder") << "<slozka>"
                              << "nejde o běžný soubor";
    QTest::newRow("a FIFO") << "<fifo>"
                            << "nejde o běžný soubor";
    // A character device is refused as not regular, just like the folder and the FIFO.
    QTest::newRow("/dev/zero") << "/dev/zero"
                               << "nejde o běžný soubor";
    QTest::newRow("over 64 MB") << "<velky>"
                                << "soubor je větší než 64 MB";
    QTest::newRow("one the device cannot play") << "<odmitnuty>"
                                                << "soubor není ve formátu WAV, který lze přehrát";
}

void TstWaveAudio::odmitnuteSoubory()
{
    QFETCH(QString, soubor);
    QFETCH(QString, duvod);
    TestContext t;
    const QString slozka = t.programFolder();
    const QString fifo = slozka + QStringLiteral("/fronta.wav");
    // Creates a FIFO, which makes the "not a regular file" reason come from the file type and not
    // from its contents.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString velky = slozka + QStringLiteral("/velky.wav");
    {
        QFile f(velky);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over kCapZvuku brings the size reason.
        QVERIFY(f.resize(kCapZvuku + 1)); // sparse: no disk taken
    }
    const QString dobry = slozka + QStringLiteral("/dobry.wav");
    QVERIFY(writeBytes(dobry, "RIFF"));
    soubor.replace(QStringLiteral("<slozka>"), slozka);
    soubor.replace(QStringLiteral("<fifo>"), fifo);
    soubor.replace(QStringLiteral("<velky>"), velky);
    // The "<odmitnuty>" row uses the good file itself, so its reason can only come from the device
    // refusing it.
    soubor.replace(QStringLiteral("<odmitnuty>"), dobry);

    ScriptedWaveAudio d;
    // With odmitat set, the device refuses every file, so the first Open may fail only in that
    // row.
    d.odmitat = soubor == dobry;
    // A file is opened first, so the checks below show that a refused Open leaves nothing open.
    QVERIFY(d.Open(dobry) || d.odmitat);
    QString proc;
    QVERIFY(!d.Open(soubor, &proc));
    QCOMPARE(proc, duvod);
    // Nothing is open afterwards, and nothing plays.
    QVERIFY(!d.IsOpen());
    d.Play();
    QVERIFY(!d.Playing());
}

void TstWaveAudio::dodanaNahravkaMaDelkuZHlavicky()
{
    // The shipped recordings: their headers give lengths of 1 to 3 minutes.
    for (const char *jmeno : {"01 Dopis", "05 Palačinky", "08 Výlet na kole"}) {
        // The recordings are read from the data folder given at build time, under diktafon.
        QFile f(QStringLiteral(TASTRO_DATA_DIR "/diktafon/") + QString::fromUtf8(jmeno) + QStringLiteral(".wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Uses the loose reading, the one dictation uses, without an error message.
        const auto h = precistWaveHlavicku(f.readAll());
        QVERIFY(h);
        QCOMPARE(int(h->format), int(WaveHlavicka::MuLaw));
        QVERIFY(h->jednoduchy());
        QVERIFY2(h->delkaMs() >= 60000 && h->delkaMs() <= 180000, jmeno);
    }
}

QTEST_GUILESS_MAIN(TstWaveAudio)
#include "tst_waveaudio.moc"
