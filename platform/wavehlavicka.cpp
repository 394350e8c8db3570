#include "wavehlavicka.h"

#include <QtEndian>

namespace {

quint16 u16(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

bool selhat(QString *chyba, const char *proc)
{
    if (chyba)
        *chyba = QString::fromUtf8(proc);
    return false;
}

} // namespace

qint64 WaveHlavicka::delkaMs() const
{
    if (format == Pcm || format == Float || format == ALaw || format == MuLaw) {
        if (frekvence == 0)
            return 0;
        return snimku() * 1000 / frekvence;
    }
    // Compressed kinds: the average byte rate of the header.
    if (bajtuZaSekundu == 0)
        return 0;
    return delkaDat * 1000 / bajtuZaSekundu;
}

bool WaveHlavicka::jednoduchy() const
{
    if (kanaly == 0 || frekvence == 0 || zarovnani == 0)
        return false;
    const int naVzorek = zarovnani / kanaly;
    if (naVzorek * kanaly != zarovnani)
        return false;
    switch (format) {
    case Pcm:
        return (bitu == 8 || bitu == 16 || bitu == 24 || bitu == 32) && naVzorek == bitu / 8;
    case Float:
        return (bitu == 32 || bitu == 64) && naVzorek == bitu / 8;
    case ALaw:
    case MuLaw:
        return bitu == 8 && naVzorek == 1;
    default:
        return false;
    }
}

std::optional<WaveHlavicka> precistWaveHlavicku(const QByteArray &b, QString *chyba)
{
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        selhat(chyba, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    WaveHlavicka h;
    bool maFormat = false, maData = false;
    qint64 pos = 12;
    while (pos + 8 <= b.size() && !(maFormat && maData)) {
        const QByteArray id = b.mid(pos, 4);
        const qint64 velikost = u32(b, pos + 4);
        const qint64 obsah = pos + 8;
        const qint64 dostupne = qMin<qint64>(velikost, b.size() - obsah);
        if (id == "fmt ") {
            if (dostupne < 16) {
                selhat(chyba, "format chunk too short");
                return std::nullopt;
            }
            h.format = u16(b, obsah);
            h.kanaly = u16(b, obsah + 2);
            h.frekvence = u32(b, obsah + 4);
            h.bajtuZaSekundu = u32(b, obsah + 8);
            h.zarovnani = u16(b, obsah + 12);
            h.bitu = u16(b, obsah + 14);
            // The extensible wrapper names its real format in the first two
            // bytes of the sub-format GUID.
            if (h.format == WaveHlavicka::Rozsireny && dostupne >= 26)
                h.format = u16(b, obsah + 24);
            maFormat = true;
        } else if (id == "data") {
            // A size beyond the end of the file (a recording cut short, or
            // written while streaming) means: as far as the file goes.
            h.zacatekDat = obsah;
            h.delkaDat = qMax<qint64>(0, dostupne);
            maData = true;
        }
        // Chunks are padded to an even length.
        pos = obsah + velikost + (velikost & 1);
    }
    if (!maFormat) {
        selhat(chyba, "no format chunk");
        return std::nullopt;
    }
    if (!maData) {
        selhat(chyba, "no data chunk");
        return std::nullopt;
    }
    if (h.kanaly == 0 || h.frekvence == 0 || h.zarovnani == 0) {
        selhat(chyba, "damaged format chunk");
        return std::nullopt;
    }
    h.delkaDat -= h.delkaDat % h.zarovnani;
    return h;
}
