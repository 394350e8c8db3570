#pragma once
// Writing a finished test to a file of the learner's choice: `Uloz`, which the
// result window's "Uložit" and the menu's "Uložit jako..." use. The history
// append of the result window goes through PripsatZaznam (historie.h) too.

#include "evaluation/hotovytest.h"

#include <QString>

class Fso;
class Platform;

// The message shown when the record could not be appended to the identity's
// history.
QString zpravaHistorieNezapsana(const QString &identita);
// The message shown when `Uloz` could not write the file.
QString zpravaNeulozeno(const QString &soubor);

// Saves the finished test as one record. A missing file is created; for an
// existing one the learner chooses between appending (Yes) and overwriting
// (No). A failure shows an error and gives false; an overwritten file keeps
// its old content then, an appended one its old length, a created one is
// removed.
bool Uloz(const HotovyTest &test, const QString &soubor, Fso &fso, Platform &platform);

// The save dialog (empty name, the program folder, test files); "" when it
// was cancelled.
QString vybratSouborTestu(Fso &fso, Platform &platform);
// "Uložit jako...": the save dialog, then `Uloz`. False when cancelled or the
// save failed.
bool UlozitJako(const HotovyTest &test, Fso &fso, Platform &platform);
