// The keystroke statistics on arbitrary database files: the file is read as
// every window would read it (sessions, their keystrokes, the figures per key
// and pair, the mistyped words, the drill's target speed) and a session and a
// target speed are written on top. Whatever the file holds, nothing crashes;
// a write that fails leaves a message for the user; a write that succeeds
// reads back; a file moved aside as damaged is kept byte for byte. The
// database module's source is linked in (the program loads it as
// libtastro-klavesy.so). Seeds: databases the store wrote, with 512-byte
// pages. Run with TMPDIR=/dev/shm.

#include "training/modulklaves.h"
#include "training/ulozisteuhozu.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" const TModulKlaves *tastroModulKlaves();

namespace {

void selhani(const char *co)
{
    std::fprintf(stderr, "invariant broken: %s\n", co);
    std::abort();
}

ZapisSezeni sezeni()
{
    ZapisSezeni z;
    z.klic = QStringLiteral("karel");
    z.sezeni.identita = QStringLiteral("Karel");
    z.sezeni.zacatek = QStringLiteral("2026-12-14T09:30:00.000Z");
    z.sezeni.den = 20801;
    z.sezeni.rezim = kRezimVyuka;
    z.sezeni.nazev = QStringLiteral("fuzz");
    z.sezeni.datum = QStringLiteral("14.12.2026");
    z.sezeni.cas = QStringLiteral("10:30:00");
    for (int i = 0; i < 20; ++i) {
        UlozenyUhoz u;
        u.ocekavany = u"fjdkčť "[i % 7];
        u.napsany = i % 5 == 0 ? u'x' : u.ocekavany;
        u.spravne = i % 5 != 0;
        u.ms = i == 0 ? -1 : 150 + i * 10;
        z.uhozy.append(u);
    }
    z.sezeni.pocetUhozu = z.uhozy.size();
    Cetnosti c;
    c.pridat(true, 200);
    c.pridat(false, 1900);
    z.klavesy = {{70, 20801, c}, {74, 20801, c}};
    z.dvojice = {{70, 74, c}};
    z.slova = {{QStringLiteral("fj"), QStringLiteral("xj"), 1}};
    return z;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TModulKlaves *modul = tastroModulKlaves();
    QTemporaryDir slozka;
    if (!slozka.isValid())
        return 0;
    const QString soubor = slozka.filePath(UlozisteUhozu::nazevSouboru());
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
            return 0;
    }

    UlozisteUhozu u(slozka.path());
    u.nastavitModul(modul);
    u.nastavitCekani(0);
    // Every read a window makes.
    if (const auto s = u.sezeni(QStringLiteral("Karel"))) {
        for (qsizetype i = 0; i < s->size() && i < 8; ++i) {
            if (const auto uhozy = u.uhozySezeni(s->at(i).id))
                souhrnUhozu(*uhozy);
        }
    }
    if (const auto klavesy = u.klavesy(QStringLiteral("Karel"))) {
        for (const SouhrnKlavesy &k : *klavesy) {
            procentoChyb(k.c);
            uhozuZaMinutu(k.c);
        }
    }
    u.klavesyPoDnech(QStringLiteral("Karel"), 20000, 20802);
    if (const auto dvojice = u.dvojice(QStringLiteral("Karel")))
        for (const DvojiceKlaves &d : *dvojice)
            medianMs(d.c);
    u.chybnaSlova(QStringLiteral("Karel"), 10);

    // A session written on top reads back; a failure is told.
    u.cilovaRychlost(QStringLiteral("Karel"));

    const ZapisSezeni z = sezeni();
    const bool zapsano = u.zapsat(z);
    if (zapsano) {
        const auto s = u.sezeni(QStringLiteral("KAREL"));
        if (!s)
            selhani("a written session cannot be read");
        bool nalezeno = false;
        for (const SezeniKlaves &x : *s) {
            if (x.nazev != z.sezeni.nazev || x.pocetUhozu != z.uhozy.size())
                continue;
            const auto uhozy = u.uhozySezeni(x.id);
            nalezeno = nalezeno || (uhozy && *uhozy == z.uhozy);
        }
        if (!nalezeno)
            selhani("the written session does not read back");
    } else if (!u.zpravaKOznameni()) {
        selhani("a failed write says nothing");
    }
    // The drill's target speed: kept and read back, or the failure told.
    if (u.nastavitCilovouRychlost(QStringLiteral("Karel"), 230)) {
        if (u.cilovaRychlost(QStringLiteral("KAREL")) != std::optional<int>(230))
            selhani("a kept target speed does not read back");
    } else if (zapsano && !u.zpravaKOznameni()) {
        selhani("a target speed not kept says nothing");
    }
    u.zavrit();
    // A file moved aside is the input, byte for byte.
    const QString kopie = soubor + QStringLiteral(".poskozeny");
    if (QFile::exists(kopie)) {
        QFile f(kopie);
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != bajty)
            selhani("the file moved aside is not the damaged file");
    }
    return 0;
}
