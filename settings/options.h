#pragma once
// The options record and the three start-up steps over the store's section
// "Moznosti": first-run defaults, load, repair.

#include <QString>
#include <functional>
#include <optional>

class SettingsStore;

inline const QString kAppName = QStringLiteral("Tastro");
inline const QString kSectionMoznosti = QStringLiteral("Moznosti");
inline const QString kSectionUzivatele = QStringLiteral("Uzivatele");

struct TOptions {
    qint16 Pozadi = 0;
    qint16 Zastav = 0;
    qint16 Posun = 0;
    qint16 Klik = 0;
    qint16 Chyba = 0;
    std::optional<qint32> Barva;
    std::optional<qint32> Barva2;
    std::optional<qint32> BarvaPisma;
    qint16 LimitRychlost = 0;
    qint16 LimitChyba = 0;
    QString ZobrazKlavesnici;
    QString ZvukChyba;
    QString ZvukKonec;
    QString ZvukChybaB;
    QString ZvukKonecB;
    QString LimityVisible;
    QString SeznamChyb;
    qint16 Pismo = 0;
};

// What loading the options does to the main window and the sound effects. The
// main window and the sound service connect these; an empty hook does nothing
// (an empty `zvukOK` reads as false; an empty `pismo` just sets the level).
struct MoznostiHooks {
    std::function<bool()> zvukOK;
    // Pair "Klik" (called only while zvukOK): check the keystroke files and load the click.
    std::function<void()> pripravKlik;
    // Pairs "ZvukChyba" / "ZvukKonec" (only while zvukOK): check the file and load it.
    std::function<void()> pripravZvukChyba;
    std::function<void()> pripravZvukKonec;
    // Repair: load the sound without checking the file (only while zvukOK).
    std::function<void()> nactiZvukChyba;
    std::function<void()> nactiZvukKonec;
    // Stripes shown (Pozadi = 1) or hidden.
    std::function<void(bool)> pozadi;
    // Backgrounds of stripes B (Barva) and A (Barva2), colour of the target text.
    std::function<void(qint32)> barva;
    std::function<void(qint32)> barva2;
    std::function<void(qint32)> barvaPisma;
    // Text size 1, 2 or 3: the check mark and, for 2 and 3, the switch of the layout.
    std::function<void(int)> pismo;
};

// A stored number: read in the user's locale (or, failing that, with a point),
// rounded to the nearest whole number with halves to even. A text that is not
// a number, or lies outside the 16-bit range, reads as 0 -- the value of a
// missing option, so the repair step can mend it.
qint16 readOptionNumber(const QString &text);

// The store keys of the click kinds 1..4 and their files below the program folder.
QString klikFileLiteral(int kind); // "\Zvuk\Klik1.wav" ... ; "" outside 1..4

// First-run step: writes the defaults when "Stav" is empty. True when it wrote them.
bool ZalozMoznosti(SettingsStore &store, const QString &appPath);
// Load step: fills `o` from the section in the store's order.
void NactiMoznosti(SettingsStore &store, TOptions &o, const MoznostiHooks &hooks);
// Repair step: writes a default for each option still missing.
void DoplnMoznosti(SettingsStore &store, const QString &appPath, TOptions &o, const MoznostiHooks &hooks);
