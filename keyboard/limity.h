#pragma once
// The live limit indicators of a practice: two bars that compare the speed and
// the error percentage with the limits, stepped twenty times a second. The step
// works on plain values; the frame only shows what it returns.

#include <QString>
#include <optional>

// Twips: the width of each bar's box, how far a bar starts left of its box,
// and a bar's width at rest.
constexpr int kSirkaBoxuLimitu = 1695;
constexpr int kPresahPruhu = 120;
constexpr int kSirkaPruhuVKlidu = 975;

// What the indicators show.
struct UkazateleLimitu {
    int sirkaZRychlost = kSirkaPruhuVKlidu; // the green speed bar, twips
    int sirkaCChyby = kSirkaPruhuVKlidu;    // the red error bar, twips
    QString rychlost = QStringLiteral("0");
    QString chyby = QStringLiteral("0");
    QString procentoRychlosti = QStringLiteral("0 %");
    QString procentoChyb = QStringLiteral("0 %");

    bool operator==(const UkazateleLimitu &) const = default;
};

// What a tick reads.
struct VstupLimitu {
    double cas = 0;        // the clock, seconds since midnight
    qint32 startHodin = 0; // whole second of the first keystroke
    qint64 delka = 0;      // characters of the practice record
    qint32 chyby = 0;      // errors so far
    qint32 limitRychlosti = 0;
    qint32 limitChyb = 0;
    bool viditelne = false; // the indicators are switched on
};

// One tick from what the indicators show now (`dosud`). Nothing (the
// indicators keep what they show) when nothing has been typed, the indicators
// are off, no time has passed since the first keystroke (a clock read in the
// same second as a first keystroke rounded up lies before it), or both limits
// are 0 or below; a single limit of 0 or below keeps only its own indicator as
// it was. Numbers are written and read back in the user's number format; a bar
// never reaches outside its box.
std::optional<UkazateleLimitu> krokLimitu(const VstupLimitu &vstup, const UkazateleLimitu &dosud = {});
