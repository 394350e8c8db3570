#pragma once
// Decoding of wave files (RIFF/WAVE) into PCM held in memory. Sound buffers are
// decoded in full when they are loaded, so playing one never touches the disk.
// The chunks are read by platform/wavehlavicka.h, strictly.

#include <QByteArray>
#include <QString>
#include <optional>

// The layout of decoded samples. The decoder needs no sound library; the
// sound service turns this into its output's format.
struct FormatZvuku {
    enum class Vzorek { UInt8, Int16, Int32, Float };
    int frekvence = 0; // frames per second
    int kanaly = 0;
    Vzorek vzorek = Vzorek::Int16;

    int bajtuNaVzorek() const { return vzorek == Vzorek::UInt8 ? 1 : vzorek == Vzorek::Int16 ? 2 : 4; }
    int bajtuNaSnimek() const { return bajtuNaVzorek() * kanaly; }
    // Whole frames only, as a player counts them.
    qint64 trvaniUs(qint64 bajtu) const
    {
        if (frekvence <= 0 || bajtuNaSnimek() <= 0)
            return 0;
        return bajtu / bajtuNaSnimek() * 1'000'000 / frekvence;
    }
    qint64 bajtuNaTrvani(qint64 us) const { return us * frekvence / 1'000'000 * bajtuNaSnimek(); }
};

struct ZvukovaData {
    FormatZvuku format;
    QByteArray pcm; // interleaved frames in `format`, in the machine's byte order

    qint64 trvaniUs() const { return format.trvaniUs(pcm.size()); }
};

// Integer PCM of 8, 16, 24 or 32 bits and IEEE float of 32 or 64 bits, plain or
// in the extensible wrapper. 24-bit samples become 32-bit, 64-bit floats become
// 32-bit. Anything else, or a damaged file, gives nothing and, when asked, the
// reason in `chyba`.
std::optional<ZvukovaData> dekodujWave(const QByteArray &bytes, QString *chyba = nullptr);
