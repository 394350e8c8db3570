// The wave decoder on arbitrary bytes: it never reads outside the input, and
// what it accepts is consistent: a known layout, whole frames only, and no
// more samples than the input could hold.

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
    return 0;
}
