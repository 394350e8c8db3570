// The history reader on arbitrary files, and the writer and reader together
// on records made from the input.
//
// The input is read as a history file. It is also cut at bytes 0x01 into a
// title, a date, a time, six data fields, a typed and a marked text (0x02 in
// the texts stands for a line end); two such records are written, read back
// and compared.

#include "evaluation/historie.h"
#include "platform/codec.h"
#include "platform/fso.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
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
    static const QString cesta = QDir::tempPath() + QStringLiteral("/tastro-fuzz-historie-%1.txt").arg(getpid());
    return cesta;
}

void zkontrolovatTabulky(const THistorie &h, int pocet)
{
    if (pocet < 0 || pocet > kNejviceZaznamu)
        selhani("record count out of range");
    const qsizetype n = h.hlavickyTestu.size();
    if (h.udajeTestu.size() != n || h.napsaneTexty.size() != n || h.oznaceneTexty.size() != n)
        selhani("line lists of different lengths");
    if (n < pocet || n > pocet + 1)
        selhani("line lists do not match the records read");
    for (int k = 0; k < pocet; ++k) {
        if (h.polaHlavicky.value(k).size() != 3 || h.polaUdaju.value(k).size() != 6)
            selhani("field table of the wrong width");
    }
}

// Inner line of a text ending in "#": the one thing the format cannot hold.
bool nejednoznacny(const QString &text)
{
    const QStringList radky = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 1 < radky.size(); ++i)
        if (radky[i].endsWith(QLatin1Char('#')))
            return true;
    return false;
}

QString bezKoncuRadku(QString s)
{
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char *>(data), qsizetype(size));
    Fso fso(QDir::tempPath());

    // Any file.
    {
        QFile f(soubor());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bajty) != bajty.size())
            return 0;
        f.close();
        THistorie h;
        h.vyprazdnit();
        int polozek = 0;
        const auto pocet = OtevritSoubor(fso, soubor(), h, [&](int k) {
            if (k != ++polozek)
                selhani("list entries out of order");
        });
        if (!pocet)
            selhani("an existing file could not be read");
        zkontrolovatTabulky(h, *pocet);
        if (polozek < *pocet || polozek > *pocet + 1)
            selhani("list entries do not match the records");
    }

    // Write and read back.
    QStringList casti = decodeCp1250(bajty).split(QChar(1));
    while (casti.size() < 11)
        casti.append(QString());
    QStringList pole;
    for (int i = 3; i < 9; ++i)
        pole.append(bezKoncuRadku(casti[i]).replace(QLatin1Char('_'), QLatin1Char('-')));
    auto text = [](QString s) { return bezKoncuRadku(s).replace(QChar(2), QStringLiteral("\r\n")); };
    TZaznamTestu zaznam;
    zaznam.hlavicka
        = hlavickaZaznamu(bezKoncuRadku(casti[0]), bezKoncuRadku(casti[1]).replace(QLatin1Char('_'), QLatin1Char('-')),
                          bezKoncuRadku(casti[2]).replace(QLatin1Char('_'), QLatin1Char('-')));
    zaznam.udaje = udajeZaznamu(pole);
    zaznam.napsanyText = text(casti[9]);
    zaznam.oznacenyText = text(casti[10]);
    if (nejednoznacny(zaznam.napsanyText) || nejednoznacny(zaznam.oznacenyText))
        return 0;
    if (!fso.DeleteFile(soubor()) || !PripsatZaznam(fso, soubor(), zaznam) || !PripsatZaznam(fso, soubor(), zaznam))
        selhani("writing failed");
    THistorie h;
    h.vyprazdnit();
    const auto pocet = OtevritSoubor(fso, soubor(), h);
    if (!pocet || *pocet != 2)
        selhani("written records not read back");
    zkontrolovatTabulky(h, *pocet);
    for (int k = 1; k <= 2; ++k) {
        const TZaznamTestu z = h.zaznam(k);
        if (z.hlavicka != zaznam.hlavicka || z.udaje != zaznam.udaje || z.napsanyText != zaznam.napsanyText
            || z.oznacenyText != zaznam.oznacenyText)
            selhani("record read back changed");
        if (h.polaUdaju[k - 1] != pole)
            selhani("data fields changed");
        if (h.polaHlavicky[k - 1].size() != 3 || h.polaHlavicky[k - 1][0].contains(QLatin1Char('_')))
            selhani("title field broken");
    }
    return 0;
}
