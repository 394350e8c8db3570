#pragma once
// The main window's menu commands that other windows carry out, and shutdown.

#include <QString>

class frmZaklad;

// Connects the main window's command and shutdown hooks to the functions below,
// and the end of a test to the result window.
void pripojitPrikazy(frmZaklad &w);
// Carries out a command named by a menu entry's object name, or "frmTest" for
// the exercise catalogue. Entries whose windows do not exist yet do nothing.
void vykonatPrikaz(frmZaklad &w, const QString &prikaz);
// Shutdown: the about window, then the sound buffers and device are released.
// The main window closes after it, which ends the program.
void ukoncitProgram(frmZaklad &w);
