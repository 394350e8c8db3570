#pragma once
// What the windows of one run of the program share besides the services of
// the application context: the options and the current identity. The start-up
// makes one and hands it to the main window, which hands each window the part
// it needs; tests make their own.

#include "app/identita.h"
#include "app/moznosti.h"

struct StavProgramu {
    Moznosti moznosti;
    AktualniIdentita identita;
    // The test file last opened ("Otevřít ..."): from then on the history
    // browser shows it.
    QString otevrenySoubor;
};
