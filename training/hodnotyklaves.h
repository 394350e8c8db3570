#pragma once
// What a heat map of the keyboard shows of keystroke figures: each key's
// measure (0 strong … 1 weak) and the figure written on it, by error rate, by
// speed against a target, or by the change of the error rate between two
// periods; and the name a key goes by in a table.

#include "keyboard/hodnotaklavesy.h"
#include "training/zaznamyklaves.h"

#include <QMap>
#include <QString>
#include <optional>

enum class MeritkoMapy { Chybovost, Rychlost, Zmena };

// Error rates at or above this many per cent are as red as the map goes.
inline constexpr double kPlnaChybovost = 10;
// A change of the error rate by this many points is as green or red as it goes.
inline constexpr double kPlnaZmena = 5;
// A period needs this many attempts at a key before its error rate is compared.
inline constexpr qint64 kPokusuKeSrovnani = 10;

// The key's name as a learner reads it: the character it types without Shift
// ("ř" for the key of 5, "." for the key of "."), or a word for the keys that
// type none ("levý Shift", "mezerník", "čárka/háček").
QString nazevKlavesy(int kod);

// A number with a decimal comma: one decimal below 10, none above ("4,2", "12").
QString cisloNaKlavesu(double x);

// The change of a key's error rate, in percentage points, from `predtim` to
// `nyni`; nothing when either period has fewer than kPokusuKeSrovnani attempts.
std::optional<double> zmenaChybovosti(const Cetnosti &predtim, const Cetnosti &nyni);

// The map's values of keys: by error rate ("4,2 %"; 0 % green, 10 % and more
// red), by speed ("182"; the target `cil` and faster green, half of it and
// slower red; keys without timed keystrokes left out), by change (`predtim`
// against `klavesy`: "−1,5" points green when it got better, "+1,5" red when
// worse, no change yellow; keys without enough attempts in both left out).
QMap<int, HodnotaKlavesy> hodnotyMapy(MeritkoMapy meritko, const QMap<int, Cetnosti> &klavesy, double cil,
                                      const QMap<int, Cetnosti> &predtim = {});

// The names of the scale's two ends for a measure ("0 % chyb", "10 % chyb a více").
std::pair<QString, QString> popiskyMeritka(MeritkoMapy meritko, double cil);
