#pragma once
// One tick of the test clock as a step over the test's state, without
// widgets: at the clock value `ted` it updates the elapsed seconds and the
// bar's share more than a second after the last update, starts the end sound
// once in the six seconds before the end, ends the test when its full
// duration has passed since `startHodin`, and takes a sample more than five
// seconds after the last one. The window's timer runs the step, shows what it
// gives, and sleeps until the next moment something is due.

#include "app/promenne.h"

struct KrokHodin {
    bool aktualizace = false; // the clock captions and the bar change
    int uplynulo = 0;         // the elapsed whole seconds to show
    double podil = 0;         // the bar's share of the strip, 0 to 1
    bool zvukKonce = false;   // the end sound starts now
    bool konec = false;       // the full duration has passed: the test ends now
    bool vzorek = false;      // a sample was taken
    double pristi = 0;        // clock value from which the next tick is due
    double zpozdeni = 0;      // how long after its due moment this tick came (s)
};

// The step at clock value `ted` (the carried clock of engine/hodiny.h). At the
// end it records the full duration: `ukonceni` := `zahajeni` + D * 60.
KrokHodin krokHodin(ModPromenne &s, double ted);

// The clock value from which the next tick has work: the next update (more
// than a second after `posledniTikHodin`), the next sample (more than five
// seconds after `posledniVzorek`) or the end (`startHodin` + D * 60), the
// earliest of them.
double pristiKrokHodin(const ModPromenne &s);
