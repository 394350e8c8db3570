// The wave chunk reader and the decoder on it, on arbitrary bytes: they never
// read outside the input, and what they accept is consistent: the data inside
// the input in whole blocks, a known layout, whole frames only, no more
// samples than the input could hold, and the same chunks in both readings.

#include "platform/wavehlavicka.h"
#include "sound/wave.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void selhani(const char *co)
{
    std::fprintf(stderr, "invariant broken: %s\n", co);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of its own, so reading past the end is caught by ASan.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString chyba;
    const std::optional<WaveHlavicka> h = precistWaveHlavicku(bytes, &chyba);
    if (!h && chyba.isEmpty())
        selhani("header refused without a reason");
    if (h) {
        if (h->zacatekDat < 12 || h->delkaDat < 0 || h->zacatekDat + h->delkaDat > qsizetype(size))
            selhani("data outside the input");
        if (h->zarovnani == 0 || h->delkaDat % h->zarovnani != 0)
            selhani("a torn block in the header's data");
        if (h->delkaMs() < 0)
            selhani("negative length");
    }

    chyba.clear();
    const std::optional<ZvukovaData> d = dekodujWave(bytes, &chyba);
    if (!d) {
        if (chyba.isEmpty())
            selhani("refused without a reason");
        return 0;
    }
    const FormatZvuku &f = d->format;
    if (f.kanaly < 1 || f.kanaly > 8 || f.frekvence < 1000 || f.frekvence > 384000)
        selhani("layout out of range");
    if (f.bajtuNaSnimek() <= 0 || d->pcm.size() % f.bajtuNaSnimek() != 0)
        selhani("a torn frame");
    // 24-bit samples grow to 32 bits: at most 4/3 of the input, never more.
    if (d->pcm.size() > qsizetype(size) / 3 * 4 + 4)
        selhani("more samples than the input holds");
    if (d->trvaniUs() < 0)
        selhani("negative duration");
    // What the sound effects decode, the dictation's reading takes too.
    if (!h || h->kanaly != f.kanaly || int(h->frekvence) != f.frekvence
        || h->snimku() != d->pcm.size() / f.bajtuNaSnimek())
        selhani("the two readings disagree");
    return 0;
}
