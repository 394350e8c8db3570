// The whole free-copying evaluation on arbitrary typed/target pairs.
//
// Input: one byte of flags, then the target and the typed text in code page
// 1250, separated by the first zero byte (without one, the typed text is the
// target itself). Flags: bit 0 builds the target as the exercise reader does;
// bit 1 types a prefix of the target instead (which must give no errors);
// bits 2-7 pick the duration and the loss per error.

#include "evaluation/zadani.h"
#include "evaluation/vypocet.h"
#include "platform/codec.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

void selhani(const char *co)
{
    std::fprintf(stderr, "invariant broken: %s\n", co);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t priznaky = data[0];
    const QByteArray zbytek(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype nula = zbytek.indexOf('\0');
    QString cil = decodeCp1250(nula < 0 ? zbytek : zbytek.left(nula));
    QString napsany = nula < 0 ? cil : decodeCp1250(zbytek.mid(nula + 1));
    if (priznaky & 1)
        cil = sestavitCil(upravitKonec(cil));
    const bool predpona = (priznaky & 2) && !cil.isEmpty();
    if (predpona)
        napsany = cil.left(qsizetype((priznaky >> 2) % 64) * cil.size() / 63);

    ModPromenne stav;
    stav.rezim = QStringLiteral("Cviceni");
    stav.zadaniCil = cil;
    stav.napsanyText = napsany;
    stav.TestParameters.ukonceni = (priznaky >> 2) * 37;
    stav.TestParameters.ztrataZaChybu = static_cast<qint16>((priznaky >> 4) * 2000);

    TVysledky v;
    QList<TZaznamChyby> zaznamy;
    int udalosti = 0;
    Vyhodnotit(
        stav, v, QStringLiteral("1.1.2026   10:00:00"), [&] { ++udalosti; }, &zaznamy);

    const qsizetype delka = napsany.size();
    for (const TZaznamChyby &z : std::as_const(zaznamy)) {
        // A typed text that runs past the end of the target can leave records
        // past its own end, but never before position 1 or beyond both texts.
        if (z.pozice < 1 || z.pozice > delka + cil.size() + 3) {
            std::fprintf(stderr, "typed %d, target %d, record at %d\n", int(delka), int(cil.size()), int(z.pozice));
            selhani("record position outside the typed text");
        }
        if (z.znak.size() > 1)
            selhani("record holds more than one character");
    }
    if (std::getenv("TASTRO_FUZZ_VYPIS")) {
        std::fprintf(stderr, "typed %d, target %d\n", int(delka), int(cil.size()));
        for (const TZaznamChyby &z : std::as_const(zaznamy))
            std::fprintf(stderr, "  record %d '%s'\n", int(z.pozice), qPrintable(z.znak));
    }
    if (predpona && !zaznamy.isEmpty())
        selhani("a prefix of the target gave errors");
    if (v.chybyTestu < 0 || v.chybyTestu > zaznamy.size())
        selhani("grouped errors outside 0..records");
    if (zaznamy.isEmpty() != (v.chybyTestu == 0))
        selhani("errors without records or records without errors");
    if (v.cisteUhozy < 0 || v.hrubeUhozy < 0)
        selhani("negative count");
    if (v.hrubeUhozy == 0 && v.procentoChyb != 1000000)
        selhani("nothing typed must give 100 %");
    if (v.textProtokolu.size() > delka + zaznamy.size() || v.textCerveny.size() > delka + zaznamy.size())
        selhani("protocol longer than the typed text and its marks");
    if (stav.pocetChyb != v.chybyTestu)
        selhani("pocetChyb not set to the error count");
    qint32 soucet = 0;
    for (qsizetype k = 0; k < stav.chybneZnaky.size(); ++k)
        soucet += stav.pocetChybnych.value(k);
    if (soucet > zaznamy.size())
        selhani("tally counts more than the records");
    return 0;
}
