/*
 * Checks the settings boxes' texts apart from any window. Each check returns a KontrolaPoli whose
 * empty message means accepted, with the rounded values, or a refusal built by odmitnout with the
 * message, the box to focus and whether to select its text. The checks run in a fixed order: empty
 * boxes, then numbers, then ranges. The first failure ends the check.
 */
#include "kontrolanastaveni.h"

#include "sources/cisla.h"

#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A refusal leaves hodnoty all zero.
KontrolaPoli odmitnout(const QString &zprava, int pole, bool vybrat)
{
    KontrolaPoli k;
    k.zprava = zprava;
    k.pole = pole;
    k.vybrat = vybrat;
    return k;
}

} // namespace

// The empty-box scan counts down, so the highest empty index wins: with boxes 1 and 3 empty, box 3
// gets the focus.
KontrolaPoli kontrolaProcvicovani(const std::array<QString, 4> &pole, const QLocale &locale)
{
    // The last empty box in the window's order gets the focus.
    for (int i = 3; i >= 0; --i)
        if (pole[i].isEmpty())
            return odmitnout(QStringLiteral("Všechny kolonky musí být vyplněny"), i, false);
    std::array<double, 4> cisla{};
    for (int i = 0; i < 4; ++i) {
        // A number is a plain decimal that rounds into the 16-bit range.
        const std::optional<double> v = cisloZPole(pole[i], locale);
        if (!v || !zaokrouhlit16(*v))
            return odmitnout(QStringLiteral("Můžete zadávat pouze číselné hodnoty"), i, true);
        cisla[i] = *v;
    }
    // The range is checked on the typed value and again after rounding: 0.4 passes the first test
    // but rounds to 0, so it is refused.
    const bool dobaMimo = !(cisla[0] > 0 && cisla[0] <= 60 && *zaokrouhlit16(cisla[0]) >= 1);
    const bool ztrataMimo = !(cisla[1] > 0 && cisla[1] <= 500);
    // The duration takes the focus when both values are out of range.
    if (dobaMimo || ztrataMimo)
        return odmitnout(QStringLiteral("Políčko 'Doba testu' nesmí přesáhnout hodnotu 60 minut") + kCrLf
                             + QStringLiteral("Ztráta úhozů nesmí přesáhnout 500 úhozů"),
                         dobaMimo ? 0 : 1, true);
    KontrolaPoli k;
    // The speed and error limits only have to pass the number check above.
    for (int i = 0; i < 4; ++i)
        k.hodnoty[i] = *zaokrouhlit16(cisla[i]);
    return k;
}

KontrolaPoli kontrolaTestu(const QString &doba, const QString &chyba, const QLocale &locale)
{
    // With both boxes empty, box 1 (chyba) gets the focus.
    if (doba.isEmpty() || chyba.isEmpty())
        return odmitnout(QStringLiteral("Všechna políčka musí být vyplněna"), chyba.isEmpty() ? 1 : 0, false);
    const std::optional<double> d = cisloZPole(doba, locale);
    const std::optional<double> c = cisloZPole(chyba, locale);
    const bool dobaCislo = d && zaokrouhlit16(*d);
    const bool chybaCislo = c && zaokrouhlit16(*c);
    if (!dobaCislo || !chybaCislo)
        return odmitnout(QStringLiteral("Všechna políčka mohou mít pouze číselnou hodnotu") + kCrLf
                             + QStringLiteral("Políčko 'Doba testu' nesmí přesáhnout hodnotu 60 minut") + kCrLf
                             + QStringLiteral("Ztráta úhozů nesmí přesáhnout 500 úhozů"),
                         dobaCislo ? 1 : 0, true);
    // A duration that rounds to no minute at all would start a test without length.
    if (!(*d > 0 && *d <= 60) || *zaokrouhlit16(*d) < 1)
        return odmitnout(QStringLiteral("Můžete zadávat pouze hodnoty pro pole 'doba' pouze od 1 do 60"), 0, true);
    // Both ranges are tested on the typed value before rounding: a duration of 60.4 is refused
    // above although it rounds to 60, and a loss of 500.4 is refused here.
    if (!(*c > 0 && *c <= 500))
        return odmitnout(QStringLiteral("Můžete zadávat pouze hotnoty pro pole 'chyba' pouze od 1 do 500"), 1, true);
    KontrolaPoli k;
    k.hodnoty[0] = *zaokrouhlit16(*d);
    k.hodnoty[1] = *zaokrouhlit16(*c);
    return k;
}
