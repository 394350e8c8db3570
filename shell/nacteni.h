#pragma once
// The main window's load: sound device, the main identity, the three options
// steps with the first-run sound check and the sound preparation, and what
// the options do to the window.

#include "settings/options.h"

class frmZaklad;

void nacistHlavniOkno(frmZaklad &w);

// What loading the options does to the main window: the stripes, their
// colours, the colour of the target text and the text size with its check mark.
void pripojitVzhled(MoznostiHooks &hooks, frmZaklad &w);
