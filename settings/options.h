#pragma once
// The options record and the three start-up steps over the store's section
// "Moznosti": first-run defaults, load, repair.

#include "app/moznosti.h"

#include <QString>

class SettingsStore;

// A stored number: read in the user's locale (or, failing that, with a point),
// rounded to the nearest whole number with halves to even. A text that is not
// a number, or lies outside the 16-bit range, reads as 0 -- the value of a
// missing option, so the repair step can mend it.
qint16 readOptionNumber(const QString &text);

// The store keys of the click kinds 1..4 and their files below the program folder.
QString klikFileLiteral(int kind); // "\Zvuk\Klik1.wav" ... ; "" outside 1..4

// The warning shown once at start when the settings file exists but cannot
// be read: the program then runs on defaults and saves nothing, so that the
// file (with the identities and their passwords) is not written over.
QString zpravaNastaveniNelzeCist(const QString &soubor);

// First-run step: writes the defaults when "Stav" is empty. True when it wrote them.
bool ZalozMoznosti(SettingsStore &store, const QString &appPath);
// Load step: fills `o` from the section in the store's order.
void NactiMoznosti(SettingsStore &store, TOptions &o, const MoznostiHooks &hooks);
// Repair step: writes a default for each option still missing.
void DoplnMoznosti(SettingsStore &store, const QString &appPath, TOptions &o, const MoznostiHooks &hooks);
