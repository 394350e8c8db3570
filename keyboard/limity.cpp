#include "limity.h"

#include "evaluation/vypocet.h"

#include <QLocale>
#include <cmath>

namespace {

// Larger whole numbers fail like an overflow: ten-thousandths of them still fit 64 bits.
constexpr qint64 kNejvetsiCele = 100'000'000'000'000;

// citatel / jmenovatel rounded to the nearest whole number, halves to even
// (jmenovatel > 0).
qint64 delitSudym(qint64 citatel, qint64 jmenovatel)
{
    qint64 q = citatel / jmenovatel;
    const qint64 r = citatel % jmenovatel;
    const qint64 dvojnasobek = 2 * (r < 0 ? -r : r);
    if (dvojnasobek > jmenovatel || (dvojnasobek == jmenovatel && q % 2 != 0))
        q += citatel < 0 ? -1 : 1;
    return q;
}

// A number as the indicators show it, read back in ten-thousandths: an
// optional minus, digits, and up to four decimals after the locale's separator.
std::optional<qint64> cistPevnouCarku(const QString &text)
{
    const QString oddelovac = QLocale().decimalPoint();
    int i = 0;
    const bool zaporne = text.startsWith(QLatin1Char('-'));
    if (zaporne)
        i = 1;
    qint64 cele = 0;
    int cislic = 0;
    for (; i < text.size() && text.at(i).isDigit(); ++i, ++cislic) {
        cele = cele * 10 + text.at(i).digitValue();
        if (cele > kNejvetsiCele)
            return std::nullopt;
    }
    if (cislic == 0)
        return std::nullopt;
    qint64 desetiny = 0;
    if (i < text.size()) {
        if (!QStringView(text).mid(i).startsWith(oddelovac))
            return std::nullopt;
        i += oddelovac.size();
        int rad = 1000;
        int mist = 0;
        for (; i < text.size() && text.at(i).isDigit() && mist < 4; ++i, ++mist, rad /= 10)
            desetiny += text.at(i).digitValue() * rad;
        if (mist == 0 || i != text.size())
            return std::nullopt;
    }
    const qint64 v = cele * 10000 + desetiny;
    return zaporne ? -v : v;
}

// A bar's width: the computed twips, rounded, held within its box.
int sirkaPruhu(double sirka)
{
    const double v = std::nearbyint(sirka);
    if (!(v >= kPresahPruhu)) // also NaN
        return kPresahPruhu;
    return int(std::min<double>(v, kSirkaBoxuLimitu + kPresahPruhu));
}

} // namespace

std::optional<UkazateleLimitu> krokLimitu(const VstupLimitu &in, const UkazateleLimitu &dosud)
{
    // The error percentage; nothing typed yet fails the division.
    if (in.delka <= 0)
        return std::nullopt;
    const qint64 p = delitSudym(qint64(in.chyby) * 100 * 10000, in.delka);
    // Switched off: nothing to show.
    if (!in.viditelne)
        return std::nullopt;
    // No time since the first keystroke: a clock reading before the rounded
    // second of the first keystroke would give a negative speed.
    const double uplynulo = in.cas - in.startHodin;
    if (!(uplynulo > 0))
        return std::nullopt;
    // A limit of 0 or below leaves its own indicator as it is; the other one
    // still moves.
    const bool rychlost = in.limitRychlosti > 0;
    const bool chyby = in.limitChyb > 0;
    if (!rychlost && !chyby)
        return std::nullopt;
    UkazateleLimitu u = dosud;

    if (rychlost) {
        const double v = double(in.delka) * 60.0 / uplynulo;
        // The speed bar: half the box at the speed limit.
        u.sirkaZRychlost = sirkaPruhu(kSirkaBoxuLimitu / 2.0 / in.limitRychlosti * v + kPresahPruhu);
        const double cela = std::floor(v);
        if (!(cela <= double(kNejvetsiCele)))
            return std::nullopt;
        u.rychlost = textCisla(qint64(cela));
        // The shown speed read back: floor(r * 100 / limit - 100).
        const std::optional<qint64> r = cistPevnouCarku(u.rychlost);
        if (!r)
            return std::nullopt;
        const qint64 citatel = (*r / 10000) * 100 - qint64(in.limitRychlosti) * 100;
        qint64 procento = citatel / in.limitRychlosti;
        if (citatel % in.limitRychlosti != 0 && citatel < 0)
            --procento;
        u.procentoRychlosti = textCisla(procento) + QStringLiteral(" %");
    }
    if (chyby) {
        // The error bar: half the box at the error limit.
        u.sirkaCChyby = sirkaPruhu(kSirkaBoxuLimitu / 2.0 / in.limitChyb * (double(in.chyby) * 100.0) / double(in.delka)
                                   + kPresahPruhu);
        u.chyby = textPevneCarky(p);
        // The shown percentage read back: its share of the limit less 100, to
        // four decimals.
        const std::optional<qint64> c = cistPevnouCarku(u.chyby);
        if (!c)
            return std::nullopt;
        u.procentoChyb = textPevneCarky(delitSudym(*c * 100, in.limitChyb) - 100 * 10000) + QStringLiteral(" %");
    }
    return u;
}
