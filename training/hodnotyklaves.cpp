/*
 * Turns per-key keystroke counts into what a keyboard heat map paints: for each key a measure from
 * 0 to 1 and a short figure written on it. The measure comes from the key's error rate, from its
 * speed against a target, or from the change of its error rate between two periods. popiskyMeritka
 * gives the words for the two ends of the same scale, and nazevKlavesy gives the name a key is
 * shown by in tables.
 */
#include "hodnotyklaves.h"

#include "keyboard/klavesy.h"
#include "training/statistikauhozu.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

QString nazevKlavesy(int kod)
{
    // Keys that type no character are named by word; all other codes fall through to the search
    // below.
    switch (kod) {
    case kKodBackspace:
        return QStringLiteral("Backspace");
    case kKodEnter:
        return QStringLiteral("Enter");
    case kKodShift:
        return QStringLiteral("Shift");
    case kKodLevyShift:
        return QStringLiteral("levý Shift");
    case kKodPravyShift:
        return QStringLiteral("pravý Shift");
    case kKodMezernik:
        return QStringLiteral("mezerník");
    case kKodCarkaHacek:
        return QStringLiteral("čárka/háček");
    case kKodPrehlaska:
        return QStringLiteral("přehláska");
    default:
        break;
    }
    // The first character typed without Shift that the hints put on the key.
    static const QString znaky = QStringLiteral("abcdefghijklmnopqrstuvwxyz+ěščřžýáíéúů=§,.-;¨)'");
    // The first character in the list that klavesaZnaku maps to this code names the key, so the
    // order of the list decides between characters that share a key.
    for (const QChar c : znaky)
        if (klavesaZnaku(c.unicode()) == kod)
            return QString(c);
    // A code matched by no case and no character still gets a name that shows the number.
    return QStringLiteral("klávesa %1").arg(kod);
}

QString cisloNaKlavesu(double x)
{
    const QLocale cesky(QLocale::Czech);
    // The cut at 9.95 rather than 10 is chosen because 9.96 with one decimal would read "10,0"; it
    // reads "10" instead, while 9.94 reads "9,9".
    return std::abs(x) < 9.95 ? cesky.toString(x, 'f', 1) : cesky.toString(x, 'f', 0);
}

std::optional<double> zmenaChybovosti(const Cetnosti &predtim, const Cetnosti &nyni)
{
    // Too few attempts in either period would make the difference mostly noise, so no change is
    // reported.
    if (predtim.pokusy < kPokusuKeSrovnani || nyni.pokusy < kPokusuKeSrovnani)
        return std::nullopt;
    return procentoChyb(nyni) - procentoChyb(predtim);
}

QMap<int, HodnotaKlavesy> hodnotyMapy(MeritkoMapy meritko, const QMap<int, Cetnosti> &klavesy, double cil,
                                      const QMap<int, Cetnosti> &predtim)
{
    QMap<int, HodnotaKlavesy> h;
    for (auto it = klavesy.cbegin(); it != klavesy.cend(); ++it) {
        const Cetnosti &c = it.value();
        // Keys never attempted get no entry and stay uncoloured.
        if (c.pokusy <= 0)
            continue;
        switch (meritko) {
        case MeritkoMapy::Chybovost: {
            const double p = procentoChyb(c);
            // The measure is p / 10 held to 0…1: 4.2 % gives 0.42, and 12 % gives 1.
            h.insert(it.key(), {std::clamp(p / kPlnaChybovost, 0.0, 1.0), cisloNaKlavesu(p) + QStringLiteral(" %")});
            break;
        }
        case MeritkoMapy::Rychlost:
            // The speed measure is 2 − 2·r/cil: r = cil gives 0, r = cil/2 gives 1, and r =
            // 0.75·cil gives 0.5. A cil of zero or less skips the key instead of dividing by it.
            if (const std::optional<double> r = uhozuZaMinutu(c); r && cil > 0)
                h.insert(it.key(), {std::clamp(2.0 - 2.0 * *r / cil, 0.0, 1.0), QString::number(qRound(*r))});
            break;
        case MeritkoMapy::Zmena:
            // A key missing from predtim is compared against a default-constructed Cetnosti.
            if (const std::optional<double> z = zmenaChybovosti(predtim.value(it.key()), c)) {
                // The ±0.05 band matches the one-decimal figure, so a change shown as "0,0"
                // carries no sign.
                const QString znamenko = *z > 0.05 ? QStringLiteral("+") : *z < -0.05 ? QStringLiteral("−") : QString();
                h.insert(it.key(),
                         {std::clamp(0.5 + *z / (2 * kPlnaZmena), 0.0, 1.0), znamenko + cisloNaKlavesu(std::abs(*z))});
            }
            break;
        }
    }
    return h;
}

std::pair<QString, QString> popiskyMeritka(MeritkoMapy meritko, double cil)
{
    switch (meritko) {
    case MeritkoMapy::Chybovost:
        // The first string names the 0 end of the scale and the second names the 1 end.
        return {QStringLiteral("0 % chyb"), QStringLiteral("%1 % chyb a více").arg(kPlnaChybovost)};
    case MeritkoMapy::Rychlost:
        return {QStringLiteral("%1 úhozů/min a více").arg(qRound(cil)),
                QStringLiteral("%1 úhozů/min a méně").arg(qRound(cil / 2))};
    case MeritkoMapy::Zmena:
        return {QStringLiteral("o %1 bodů méně chyb než dříve").arg(kPlnaZmena),
                QStringLiteral("o %1 bodů více chyb").arg(kPlnaZmena)};
    }
    // Reached only for a value outside the enum; both labels are then empty.
    return {};
}
