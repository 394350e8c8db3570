#pragma once
// The main window's menu commands that other subsystems' windows carry out,
// and shutdown.

class frmZaklad;

// Gives each menu entry of the main window its operation, connects the end of
// a test to the result window and shutdown to ukoncitProgram.
void pripojitPrikazy(frmZaklad &w);
// Shutdown: the about window, then the sound buffers and device are released.
// The main window closes after it, which ends the program.
void ukoncitProgram(frmZaklad &w);
