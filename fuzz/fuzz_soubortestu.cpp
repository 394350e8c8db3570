// The history browser's reader of whole files and its deletion on arbitrary
// files: the records lie one after another from the start, the reader of the
// format reads the same first records, and deleting any one record leaves a
// file that reads as the same records without it, the unread rest unchanged.

#include "evaluation/historie.h"
#include "evaluation/soubortestu.h"
#include "platform/codec.h"
#include "platform/fso.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void selhani(const char *co)
{
    std::fprintf(stderr, "invariant broken: %s\n", co);
    std::abort();
}

QString soubor()
{
    static const QString cesta = QDir::tempPath() + QStringLiteral("/tastro-fuzz-soubortestu-%1.txt").arg(getpid());
    return cesta;
}

void zkontrolovat(const TSouborTestu &s)
{
    qsizetype konec = 0;
    for (const TZaznamVSouboru &z : s.zaznamy) {
        if (z.od != konec || z.po <= z.od || z.po > s.data.size())
            selhani("records do not follow each other");
        if (z.polaHlavicky.size() != 3 || z.polaUdaju.size() != 6)
            selhani("field table of the wrong width");
        konec = z.po;
    }
    if (s.konecCteni != konec)
        selhani("end of reading is not the end of the last record");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    const TSouborTestu s = rozebratSouborTestu(bajty);
    zkontrolovat(s);

    // The reader of the format agrees on the records it reads.
    {
        QFile f(soubor());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size())
            return 0;
        f.close();
        Fso fso(QDir::tempPath());
        THistorie h;
        h.vyprazdnit();
        const auto pocet = OtevritSoubor(fso, soubor(), h);
        if (!pocet)
            selhani("an existing file could not be read");
        if (*pocet != std::min<qsizetype>(s.zaznamy.size(), kNejviceZaznamu))
            selhani("the readers count different records");
        for (int k = 1; k <= *pocet; ++k)
            if (!stejnyZaznam(h.zaznam(k), s.zaznamy.at(k - 1).zaznam))
                selhani("the readers read a record differently");
    }

    // Deleting the first, a middle and the last record.
    const qsizetype n = s.zaznamy.size();
    for (const qsizetype k : {qsizetype(1), (n + 1) / 2, n}) {
        if (k < 1 || k > n)
            continue;
        const QByteArray bez = bezZaznamu(s, static_cast<int>(k));
        const TZaznamVSouboru &z = s.zaznamy.at(k - 1);
        if (bez != bajty.left(z.od) + bajty.mid(z.po))
            selhani("deletion changed other bytes");
        const TSouborTestu po = rozebratSouborTestu(bez);
        zkontrolovat(po);
        if (po.zaznamy.size() != n - 1)
            selhani("deletion changed the number of other records");
        for (qsizetype i = 0; i < po.zaznamy.size(); ++i)
            if (!stejnyZaznam(po.zaznamy.at(i).zaznam, s.zaznamy.at(i < k - 1 ? i : i + 1).zaznam))
                selhani("deletion changed another record");
        if (bez.mid(po.konecCteni) != bajty.mid(s.konecCteni))
            selhani("deletion changed the unread rest");
    }
    return 0;
}
