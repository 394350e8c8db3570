// The wave decoder: every layout the program can meet in a sound file, and the
// damaged files that must give nothing instead of a crash or noise. The files
// that the chunk reading itself refuses are in tests/platform/tst_waveaudio.cpp.

#include "sound/wave.h"
#include "zvuktest.h"

#include <QAudioFormat>
#include <QTest>
#include <QtEndian>

class TestWave : public QObject {
    Q_OBJECT
private slots:
    void dekoduje_data();
    void dekoduje();
    void odmitne_data();
    void odmitne();
    void orizneNeuplnyRamec();
    void preskociCiziBlokyLicheDelky();
};

namespace {
// Qt's own audio format is the yardstick for the decoder's frame and duration
// arithmetic.
QAudioFormat formatProVystup(const FormatZvuku &format)
{
    QAudioFormat f;
    f.setSampleRate(format.frekvence);
    f.setChannelCount(format.kanaly);
    switch (format.vzorek) {
    case FormatZvuku::Vzorek::UInt8:
        f.setSampleFormat(QAudioFormat::UInt8);
        break;
    case FormatZvuku::Vzorek::Int16:
        f.setSampleFormat(QAudioFormat::Int16);
        break;
    case FormatZvuku::Vzorek::Int32:
        f.setSampleFormat(QAudioFormat::Int32);
        break;
    case FormatZvuku::Vzorek::Float:
        f.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return f;
}

QByteArray bajty(std::initializer_list<int> b)
{
    QByteArray out;
    for (int v : b)
        out.append(char(v));
    return out;
}
QByteArray rozsireny(quint16 channels, quint32 rate, quint16 bits, quint16 subTag, const QByteArray &data)
{
    // The extensible wrapper: cbSize 22, valid bits, channel mask, sub-format GUID.
    QByteArray file = waveSoubor(data, 0xFFFE, channels, rate, bits);
    QByteArray ext;
    ext += bajty({22, 0, int(bits), 0, 3, 0, 0, 0, int(subTag & 0xFF), int(subTag >> 8)});
    ext += bajty({0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71});
    // Grow the fmt chunk from 16 to 40 bytes.
    const int fmtPos = file.indexOf("fmt ");
    qToLittleEndian<quint32>(40, file.data() + fmtPos + 4);
    file.insert(fmtPos + 8 + 16, ext);
    qToLittleEndian<quint32>(quint32(file.size() - 8), file.data() + 4);
    return file;
}
} // namespace

void TestWave::dekoduje_data()
{
    QTest::addColumn<QByteArray>("soubor");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("kanaly");
    QTest::addColumn<int>("frekvence");
    QTest::addColumn<QByteArray>("pcm");

    const QByteArray s16 = bajty({0x01, 0x02, 0xFF, 0x7F, 0x00, 0x80});
    QTest::newRow("16 bit mono") << waveSoubor(s16, 1, 1, 44100, 16) << int(QAudioFormat::Int16) << 1 << 44100 << s16;
    QTest::newRow("8 bit stereo") << waveSoubor(bajty({0x80, 0xFF, 0x00, 0x80}), 1, 2, 22050, 8)
                                  << int(QAudioFormat::UInt8) << 2 << 22050 << bajty({0x80, 0xFF, 0x00, 0x80});
    // 24-bit samples move to the top three bytes of a 32-bit sample.
    QTest::newRow("24 bit") << waveSoubor(bajty({0x01, 0x02, 0x03, 0xFF, 0xFF, 0xFF}), 1, 1, 48000, 24)
                            << int(QAudioFormat::Int32) << 1 << 48000
                            << bajty({0x00, 0x01, 0x02, 0x03, 0x00, 0xFF, 0xFF, 0xFF});
    QTest::newRow("32 bit") << waveSoubor(bajty({1, 2, 3, 4}), 1, 1, 8000, 32) << int(QAudioFormat::Int32) << 1 << 8000
                            << bajty({1, 2, 3, 4});
    QByteArray f32(4, 0);
    qToLittleEndian<float>(0.5f, f32.data());
    QTest::newRow("float 32") << waveSoubor(f32, 3, 1, 44100, 32) << int(QAudioFormat::Float) << 1 << 44100 << f32;
    QByteArray f64(8, 0);
    qToLittleEndian<double>(-0.25, f64.data());
    QByteArray f64jako32(4, 0);
    qToLittleEndian<float>(-0.25f, f64jako32.data());
    QTest::newRow("float 64") << waveSoubor(f64, 3, 1, 44100, 64) << int(QAudioFormat::Float) << 1 << 44100
                              << f64jako32;
    QTest::newRow("extensible PCM") << rozsireny(2, 44100, 16, 1, s16.left(4)) << int(QAudioFormat::Int16) << 2 << 44100
                                    << s16.left(4);
    QTest::newRow("extensible float") << rozsireny(1, 44100, 32, 3, f32) << int(QAudioFormat::Float) << 1 << 44100
                                      << f32;
    QTest::newRow("no samples") << waveSoubor(QByteArray(), 1, 1, 44100, 16) << int(QAudioFormat::Int16) << 1 << 44100
                                << QByteArray();
}

void TestWave::dekoduje()
{
    QFETCH(QByteArray, soubor);
    QFETCH(int, format);
    QFETCH(int, kanaly);
    QFETCH(int, frekvence);
    QFETCH(QByteArray, pcm);
    QString chyba;
    const auto data = dekodujWave(soubor, &chyba);
    QVERIFY2(data.has_value(), qPrintable(chyba));
    // What the output is told is what was decoded.
    const QAudioFormat vystup = formatProVystup(data->format);
    QCOMPARE(int(vystup.sampleFormat()), format);
    QCOMPARE(vystup.channelCount(), kanaly);
    QCOMPARE(vystup.sampleRate(), frekvence);
    QCOMPARE(data->format.bajtuNaSnimek(), vystup.bytesPerFrame());
    QCOMPARE(data->trvaniUs(), vystup.durationForBytes(data->pcm.size()));
    QCOMPARE(data->format.bajtuNaTrvani(1'000'000), vystup.bytesForDuration(1'000'000));
    QCOMPARE(data->pcm, pcm);
}

void TestWave::odmitne_data()
{
    QTest::addColumn<QByteArray>("soubor");
    const QByteArray ticho = QByteArray(64, 0);
    const QByteArray dobry = waveSoubor(ticho, 1, 1, 44100, 16);

    // The decoder reads the chunks strictly: samples before their format are
    // refused even when the format follows.
    const qsizetype fmt = dobry.indexOf("fmt "), data = dobry.indexOf("data");
    QTest::newRow("data before format") << dobry.left(fmt) + dobry.mid(data) + dobry.mid(fmt, data - fmt);
    QTest::newRow("ADPCM") << waveSoubor(ticho, 2, 1, 44100, 4);
    QTest::newRow("mu-law") << waveSoubor(ticho, 7, 1, 8000, 8);
    QTest::newRow("12 bit") << waveSoubor(ticho, 1, 1, 44100, 12);
    QTest::newRow("no channels") << waveSoubor(ticho, 1, 0, 44100, 16);
    QTest::newRow("rate 0") << waveSoubor(ticho, 1, 1, 0, 16);
    QByteArray spatneZarovnani = dobry;
    qToLittleEndian<quint16>(3, spatneZarovnani.data() + 12 + 8 + 12); // block align
    QTest::newRow("wrong block align") << spatneZarovnani;
    QByteArray velkyFmt = dobry;
    qToLittleEndian<quint32>(0x7FFFFFF0, velkyFmt.data() + 12 + 4);
    QTest::newRow("format chunk past the end") << velkyFmt;
    QTest::newRow("extensible ADPCM") << rozsireny(1, 44100, 16, 2, ticho);
}

void TestWave::odmitne()
{
    QFETCH(QByteArray, soubor);
    QString chyba;
    QVERIFY(!dekodujWave(soubor, &chyba).has_value());
    QVERIFY(!chyba.isEmpty());
}

void TestWave::orizneNeuplnyRamec()
{
    // A data chunk that claims more than the file holds, ending inside a frame:
    // the whole frames that are there are kept.
    QByteArray soubor = waveSoubor(bajty({1, 0, 2, 0, 3, 0, 4, 0}), 1, 2, 44100, 16);
    qToLittleEndian<quint32>(1000, soubor.data() + soubor.indexOf("data") + 4);
    soubor.chop(3);
    const auto data = dekodujWave(soubor);
    QVERIFY(data.has_value());
    QCOMPARE(data->pcm, bajty({1, 0, 2, 0}));
}

void TestWave::preskociCiziBlokyLicheDelky()
{
    // A LIST chunk of odd length is padded to an even one before the format.
    const QByteArray list = QByteArray("LIST") + bajty({3, 0, 0, 0, 'a', 'b', 'c', 0});
    const QByteArray soubor = waveSoubor(bajty({5, 0, 6, 0}), 1, 1, 44100, 16, list);
    const auto data = dekodujWave(soubor);
    QVERIFY(data.has_value());
    QCOMPARE(data->pcm, bajty({5, 0, 6, 0}));
}

QTEST_GUILESS_MAIN(TestWave)
#include "tst_wave.moc"
