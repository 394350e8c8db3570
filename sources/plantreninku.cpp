/*
 * Turns per-key keystroke counts into the weak-key drill's plan and the lines that describe it.
 * naplanovatTrenink sorts out beginners, builds per-letter figures through udajeTreninku (which
 * uses udajeZCetnosti per key), and hands them to otevreniKlaves and nejslabsiKlavesy. The
 * remaining functions only format a finished plan or its parts. Nothing is kept between calls.
 */
#include "plantreninku.h"

#include "evaluation/vypocet.h"
#include "identities/identity.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

TUdajeKlavesy udajeZCetnosti(const Cetnosti &c)
{
    TUdajeKlavesy u;
    // Attempts above the int range are capped at its maximum and negative counts become 0.
    u.pokusu = int(std::clamp<qint64>(c.pokusy, 0, std::numeric_limits<int>::max()));
    // Zero attempts give an error share of 0 instead of a division by zero. More errors than
    // attempts are capped at 1.
    u.chybovost = c.pokusy > 0 ? std::clamp(double(c.chyby) / double(c.pokusy), 0.0, 1.0) : 0.0;
    u.rychlost = uhozuZaMinutu(c).value_or(0.0);
    return u;
}

TUdajeTreninku udajeTreninku(const QList<SouhrnKlavesy> &klavesy, const QString &pismena)
{
    QHash<int, Cetnosti> podleKodu;
    // Several summaries with the same key code are summed into one Cetnosti before any letter is
    // looked at.
    for (const SouhrnKlavesy &k : klavesy)
        podleKodu[k.klavesa].pricist(k.c);
    TUdajeTreninku t;
    QList<int> secteno;
    for (const QChar c : pismena) {
        const QList<int> kody = klavesyZnaku(c.unicode());
        // Characters with no keys are skipped, and so are letters already done, so "asa" handles a
        // and s once each.
        if (kody.isEmpty() || t.udaje.contains(c))
            continue;
        // The weakest of the letter's keys: ď is no surer than its háček.
        std::optional<TUdajeKlavesy> u;
        for (const int kod : kody) {
            const auto it = podleKodu.constFind(kod);
            // One key without figures drops the whole letter: `u` is reset, so nothing is inserted
            // for it.
            if (it == podleKodu.constEnd()) {
                u.reset();
                break;
            }
            const TUdajeKlavesy k = udajeZCetnosti(*it);
            // Each field is combined on its own, so the result can mix keys. Keys at (120
            // attempts, 0.05, 200/min) and (40, 0.10, 250/min) give (40, 0.10, 200).
            u = !u ? k
                   : TUdajeKlavesy{std::min(u->pokusu, k.pokusu), std::max(u->chybovost, k.chybovost),
                                   std::min(u->rychlost, k.rychlost)};
        }
        if (u)
            t.udaje.insert(c, *u);
        // The letter's own key (t for t and ť) counts its keystrokes once.
        const int kod = klavesaZnaku(c.unicode());
        // `secteno` holds the key codes already added, so two letters sharing their own key add
        // its attempts once.
        if (const auto it = podleKodu.constFind(kod); it != podleKodu.constEnd() && !secteno.contains(kod)) {
            secteno.append(kod);
            t.uhozuPismen = secistNasycene(t.uhozuPismen, it->pokusy);
        }
    }
    return t;
}

TPlanTreninku naplanovatTrenink(const QString &identita, const QString &poradi,
                                const std::optional<QList<SouhrnKlavesy>> &klavesy, int cil)
{
    TPlanTreninku plan;
    plan.cil = cil;
    if (jeHlavni(identita)) {
        plan.zacatecnik = Zacatecnik::Hlavni;
    } else if (!klavesy) {
        plan.zacatecnik = Zacatecnik::BezStatistiky;
    } else {
        // The home row's letters come first; a letter repeated in `poradi` is skipped by
        // udajeTreninku.
        TUdajeTreninku t = udajeTreninku(*klavesy, kZakladniRada + poradi);
        // Below the threshold the computed figures are dropped, so `plan.udaje` stays empty, as it
        // does for Hlavni and BezStatistiky.
        if (t.uhozuPismen < kUhozuZacatecnika)
            plan.zacatecnik = Zacatecnik::MaloUhozu;
        else
            plan.udaje = std::move(t.udaje);
    }
    // This runs for every learner; a beginner's empty figures go in as they are.
    plan.otevreni = otevreniKlaves(poradi, plan.udaje, cil);
    plan.fokus = nejslabsiKlavesy(plan.otevreni.otevrene, plan.udaje, cil);
    return plan;
}

QString vetaZacatecnika(Zacatecnik z)
{
    switch (z) {
    case Zacatecnik::Ne:
        break;
    case Zacatecnik::Hlavni:
        return QStringLiteral("Identita Hlavni si úhozy nepamatuje, proto trénink začíná od základní řady.");
    case Zacatecnik::BezStatistiky:
        return QStringLiteral("Statistiku úhozů nelze přečíst, proto trénink začíná od základní řady.");
    case Zacatecnik::MaloUhozu:
        return QStringLiteral("Zaznamenaných úhozů je zatím málo, proto trénink začíná od základní řady.");
    }
    // Zacatecnik::Ne, and any value outside the enum, gives an empty sentence.
    return QString();
}

namespace {

QString rychlostText(double rychlost)
{
    // Rounds to the nearest whole keystroke per minute before textCisla writes it.
    return textCisla(qint64(std::nearbyint(rychlost)));
}

} // namespace

QString radekFokusu(QChar klavesa, const TUdajeKlavesy &u, int cil)
{
    // With no attempts, the line says the key is not typed yet instead of showing 0 % and 0 per
    // minute.
    if (u.pokusu <= 0)
        return QStringLiteral("%1 – zatím nepsáno").arg(klavesa);
    return QStringLiteral("%1 – %2 % chyb, %3 úhozů/min (cíl %4)")
        .arg(klavesa)
        .arg(textDesetinne(u.chybovost * 100.0, 1), rychlostText(u.rychlost), textCisla(cil));
}

QString stavKlavesy(QChar klavesa, const TUdajeKlavesy &u, int cil)
{
    const QString rychlost = u.pokusu > 0 ? rychlostText(u.rychlost) : QStringLiteral("–");
    const QString text = QStringLiteral("%1 %2/%3").arg(klavesa).arg(rychlost, textCisla(cil));
    return dosahlaCile(u, cil) ? text + QStringLiteral(" ✓") : text;
}

QStringList stavOtevrenych(const TPlanTreninku &plan)
{
    QStringList stav;
    for (const QChar c : plan.otevreni.otevrene)
        stav.append(stavKlavesy(c, plan.udaje.value(c), plan.cil));
    return stav;
}

QString vetaDalsiKlavesy(const TOtevreni &o)
{
    if (o.dalsi.isNull())
        return QStringLiteral("Otevřená jsou všechna písmena.");
    return QStringLiteral("Další na řadě je %1: přibude, až budou všechny otevřené klávesy na cíli.").arg(o.dalsi);
}

int znakuTreninku(int minut, int cil)
{
    // Negative arguments count as 0. The product is taken in 64 bits and capped at the int
    // maximum; for example, 30 minutes at 600 gives 18000.
    const qint64 znaku = qint64(std::max(minut, 0)) * std::max(cil, 0);
    return int(std::min<qint64>(znaku, std::numeric_limits<int>::max()));
}
