/*
 * Builds what "Moje klávesy" shows from per-key counts. radkyKlaves turns three maps of counts
 * (all time, before, last 7 days) into table rows sorted from the weakest key. textTrendu words a
 * row's change, and zameny with textChybnehoSlova describe the wrong versions of a word. The
 * functions keep no state and take their figures from the statistics helpers.
 */
#include "mojeklavesy.h"

#include "training/hodnotyklaves.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

QList<RadekKlavesy> radkyKlaves(const QMap<int, Cetnosti> &vse, const QMap<int, Cetnosti> &predtim,
                                const QMap<int, Cetnosti> &poslednich7, double cil)
{
    QList<RadekKlavesy> radky;
    for (auto it = vse.cbegin(); it != vse.cend(); ++it) {
        const Cetnosti &c = it.value();
        // Keys with no attempts get no row, so no row shows a rate over zero attempts.
        if (c.pokusy <= 0)
            continue;
        RadekKlavesy r;
        r.klavesa = it.key();
        r.nazev = nazevKlavesy(it.key());
        r.pokusy = c.pokusy;
        r.procentoChyb = procentoChyb(c);
        r.medianMs = medianMs(c);
        r.uhozuZaMinutu = uhozuZaMinutu(c);
        // A key absent from either period's map gets a default-constructed Cetnosti there from
        // QMap::value.
        r.zmena = zmenaChybovosti(predtim.value(it.key()), poslednich7.value(it.key()));
        r.jistota = jistotaKlavesy(udajeZCetnosti(c), cil);
        radky.append(r);
    }
    std::sort(radky.begin(), radky.end(), [](const RadekKlavesy &a, const RadekKlavesy &b) {
        if (a.jistota != b.jistota)
            return a.jistota < b.jistota;
        if (a.procentoChyb != b.procentoChyb)
            return a.procentoChyb > b.procentoChyb;
        if (a.pokusy != b.pokusy)
            return a.pokusy > b.pokusy;
        // The key code settles every remaining tie, so rows with equal figures always come out in
        // the same order.
        return a.klavesa < b.klavesa;
    });
    return radky;
}

QString textTrendu(const std::optional<double> &zmena)
{
    if (!zmena)
        return QStringLiteral("—");
    // Changes under half a point either way count as none: 0.4 gives "beze změny", −1.5 gives
    // "lepší (−…)" with 1.5 written by cisloNaKlavesu.
    if (std::abs(*zmena) < 0.5)
        return QStringLiteral("beze změny");
    const QString body = cisloNaKlavesu(std::abs(*zmena)) + QStringLiteral(" %");
    return *zmena < 0 ? QStringLiteral("lepší (−%1)").arg(body) : QStringLiteral("horší (+%1)").arg(body);
}

QString zameny(const QString &slovo, const QString &napsano)
{
    QStringList casti;
    // Only positions both strings have are compared; an extra or missing letter at the end gives
    // no pair, so "byl" against "by" gives "".
    const qsizetype n = std::min(slovo.size(), napsano.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (slovo[i] == napsano[i])
            continue;
        const QString cast = QStringLiteral("%1 místo %2").arg(QString(napsano[i]), QString(slovo[i]));
        if (!casti.contains(cast))
            casti.append(cast);
    }
    return casti.join(QStringLiteral(", "));
}

QString textChybnehoSlova(const ChybneSlovo &s)
{
    QStringList casti;
    for (const auto &[napsano, pocet] : s.napsano) {
        QString cast = napsano;
        // A single occurrence shows no count; 3 gives " 3×".
        if (pocet > 1)
            cast += QStringLiteral(" %1×").arg(pocet);
        if (const QString z = zameny(s.slovo, napsano); !z.isEmpty())
            cast += QStringLiteral(" (%1)").arg(z);
        casti.append(cast);
    }
    return casti.join(QStringLiteral("; "));
}
