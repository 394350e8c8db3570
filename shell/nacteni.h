#pragma once
// The main window's load: sound device, the main identity, the three options
// steps with the first-run sound check and the sound preparation.

#include "app/moznosti.h"

class frmZaklad;
class SettingsStore;
class Zvuky;

void nacistHlavniOkno(frmZaklad &w);

// The options steps of the load, load and repair, with the sounds they name:
// those the store holds prepared (checked) in its order, those the repair
// names loaded after it.
void nacistMoznostiAZvuky(Zvuky &zvuky, SettingsStore &store, const QString &slozkaProgramu, TOptions &o);
