#include "uhozy.h"

#include <QSet>

int ZaznamUhozu::pocetOprav() const
{
    int n = 0;
    for (const Uhoz &u : m_uhozy)
        if (u.druh != Uhoz::Znak)
            ++n;
    return n;
}

namespace {

// A line break of either text is Enter; its two characters are one keystroke.
char16_t jakoKlavesa(QChar c)
{
    return c == QLatin1Char('\r') ? u'\n' : c.unicode();
}

} // namespace

void doplnitZarovnani(ZaznamUhozu &log, const QString &napsany, const QString &cil, const QList<int> &zarovnani,
                      const QList<qint16> &chybne, const QList<qint32> &puvod)
{
    const qsizetype n = napsany.size();
    QSet<qint32> spatne;
    for (const qint16 p : chybne)
        spatne.insert(p);

    // What the target wants at each typed position (from 0): the character a
    // position was matched with, or, past a mismatch, the target read on from
    // the last match.
    QString ocekavano(n, QChar());
    QList<qint32> naCili(n, -1);
    QList<bool> shoda(n, false);
    qsizetype posledniT = -1; // last matched typed position (from 0)
    qsizetype posledniZ = -1; // and its target position (from 0)
    for (qsizetype k = 0; k < n; ++k) {
        const int z = k < zarovnani.size() ? zarovnani[k] : -1;
        if (z >= 1 && z <= cil.size() && !spatne.contains(qint32(k + 1))) {
            // Matched: a space and a line break stand for each other, so the
            // typed character is what the text wanted.
            ocekavano[k] = napsany[k];
            naCili[k] = z - 1;
            shoda[k] = true;
            posledniT = k;
            posledniZ = z - 1;
            continue;
        }
        const qsizetype zk = posledniT < 0 ? k : posledniZ + (k - posledniT);
        if (zk >= 0 && zk < cil.size()) {
            ocekavano[k] = cil[zk];
            naCili[k] = qint32(zk);
        }
    }

    QList<Uhoz> &uhozy = log.uhozy();
    // Characters still in the text: judged as the comparison judged them.
    QList<bool> vTextu(uhozy.size(), false);
    for (qsizetype k = 0; k < n && k < puvod.size(); ++k) {
        const qint32 i = puvod[k];
        if (i < 0 || i >= uhozy.size() || vTextu[i])
            continue;
        vTextu[i] = true;
        Uhoz &u = uhozy[i];
        u.ocekavany = jakoKlavesa(ocekavano[k]);
        u.cil = naCili[k];
        u.spravne = shoda[k];
    }
    // Characters deleted again: against what the text wanted where they were typed.
    for (qsizetype i = 0; i < uhozy.size(); ++i) {
        Uhoz &u = uhozy[i];
        if (u.druh != Uhoz::Znak || vTextu[i] || u.pozice < 0)
            continue;
        QChar chtene;
        u.cil = -1;
        if (u.pozice < n) {
            chtene = ocekavano[u.pozice];
            u.cil = naCili[u.pozice];
        } else {
            // Past the finished text: the target read on from the last match.
            const qsizetype zk = posledniT < 0 ? u.pozice : posledniZ + (u.pozice - posledniT);
            if (zk < cil.size()) {
                chtene = cil[zk];
                u.cil = qint32(zk);
            }
        }
        u.ocekavany = chtene.isNull() ? char16_t(0) : jakoKlavesa(chtene);
        u.spravne = u.ocekavany != 0 && u.ocekavany == u.napsany;
    }
}
