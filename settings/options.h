#pragma once
// The options record and the three start-up steps over the store's section
// "Moznosti": first-run defaults, load, repair.

#include "app/moznosti.h"

#include <QString>
#include <QStringList>

class SettingsStore;

// The warning shown once at start when the settings file exists but cannot
// be read: the program then runs on defaults and saves nothing, so that the
// file (with the identities and their passwords) is not written over.
QString zpravaNastaveniNelzeCist(const QString &soubor);

// First-run step: writes the defaults when "Stav" is empty. True when it wrote them.
bool ZalozMoznosti(SettingsStore &store, const QString &appPath);
// Load step: fills `o` from the section in the store's order. Gives the
// sound options ("Klik", "ZvukChyba", "ZvukKonec") in the order the store
// holds them, the order in which the sounds are then prepared.
QStringList NactiMoznosti(const SettingsStore &store, TOptions &o);
// Repair step: writes a default for each option still missing. Tells which
// sound files it had to name, so that the sounds can be loaded from them.
struct DoplneneZvuky {
    bool chyba = false;
    bool konec = false;
};
DoplneneZvuky DoplnMoznosti(SettingsStore &store, const QString &appPath, TOptions &o);
