#include "wavehlavicka.h"

#include <QtEndian>
#include <cstring>

namespace {

quint16 u16(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 u32(const QByteArray &b, qint64 at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

std::optional<WaveHlavicka> selhat(QString *chyba, const char *proc)
{
    if (chyba)
        *chyba = QString::fromUtf8(proc);
    return std::nullopt;
}

// Walks the chunks up to the format and the data chunk. The RIFF size is
// often wrong in files written by careless tools, so the walk goes by the
// real end of the file instead.
std::optional<WaveHlavicka> projitKousky(const QByteArray &b, QString *chyba, bool prisne)
{
    if (b.size() < 12 || std::memcmp(b.constData(), "RIFF", 4) != 0 || std::memcmp(b.constData() + 8, "WAVE", 4) != 0)
        return selhat(chyba, "not a RIFF/WAVE file");
    WaveHlavicka h;
    bool maFormat = false, maData = false;
    qint64 pos = 12;
    while (pos + 8 <= b.size() && !(maFormat && maData)) {
        const char *id = b.constData() + pos;
        const qint64 velikost = u32(b, pos + 4);
        const qint64 obsah = pos + 8;
        const qint64 vSouboru = b.size() - obsah;
        const qint64 dostupne = qMin<qint64>(velikost, vSouboru);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (prisne && (velikost < 16 || velikost > vSouboru))
                return selhat(chyba, "damaged format chunk");
            if (dostupne < 16)
                return selhat(chyba, "format chunk too short");
            h.format = u16(b, obsah);
            h.kanaly = u16(b, obsah + 2);
            h.frekvence = u32(b, obsah + 4);
            h.bajtuZaSekundu = u32(b, obsah + 8);
            h.zarovnani = u16(b, obsah + 12);
            h.bitu = u16(b, obsah + 14);
            if (h.format == WaveHlavicka::Rozsireny) {
                if (prisne) {
                    if (velikost < 40)
                        return selhat(chyba, "damaged extensible format chunk");
                    const quint16 platnychBitu = u16(b, obsah + 18);
                    if (platnychBitu != 0 && platnychBitu > h.bitu)
                        return selhat(chyba, "damaged extensible format chunk");
                }
                // The extensible wrapper names its real format in the first
                // two bytes of the sub-format GUID.
                if (dostupne >= 26)
                    h.format = u16(b, obsah + 24);
            }
            maFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (prisne && !maFormat)
                return selhat(chyba, "data before the format chunk");
            // A size beyond the end of the file (a recording cut short, or
            // written while streaming) means: as far as the file goes.
            h.zacatekDat = obsah;
            h.delkaDat = qMax<qint64>(0, dostupne);
            maData = true;
        }
        // Chunks are padded to an even length.
        pos = obsah + velikost + (velikost & 1);
    }
    if (!maFormat)
        return selhat(chyba, "no format chunk");
    if (!maData)
        return selhat(chyba, "no data chunk");
    return h;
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
    std::optional<WaveHlavicka> h = projitKousky(b, chyba, false);
    if (!h)
        return h;
    if (h->kanaly == 0 || h->frekvence == 0 || h->zarovnani == 0)
        return selhat(chyba, "damaged format chunk");
    h->delkaDat -= h->delkaDat % h->zarovnani;
    return h;
}

std::optional<WaveHlavicka> precistWaveHlavickuPrisne(const QByteArray &b, QString *chyba)
{
    return projitKousky(b, chyba, true);
}
