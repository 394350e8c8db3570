#pragma once
// Decoding of wave files (RIFF/WAVE) into PCM held in memory. Sound buffers are
// decoded in full when they are loaded, so playing one never touches the disk.

#include <QAudioFormat>
#include <QByteArray>
#include <QString>
#include <optional>

struct ZvukovaData {
    QAudioFormat format; // sample rate, channels and a sample format Qt can play
    QByteArray pcm;      // interleaved frames in `format`

    qint64 trvaniUs() const { return format.durationForBytes(pcm.size()); }
};

// Integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32 or 64 bits, plain or
// in the extensible wrapper. 24-bit samples become 32-bit, 64-bit floats become
// 32-bit. Anything else, or a damaged file, gives nothing and, when asked, the
// reason in `chyba`.
std::optional<ZvukovaData> dekodujWave(const QByteArray &bytes, QString *chyba = nullptr);
