#pragma once
// The main window's load: sound device, the main identity, the three options
// steps with the first-run sound check and the sound preparation.

class frmZaklad;

void nacistHlavniOkno(frmZaklad &w);
