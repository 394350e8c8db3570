#pragma once
// Start-up: the splash, the font check, the main window's load, the splash's
// minimum time and the hand-over to the main window.

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class frmZaklad;
struct StavProgramu;

// Seconds from `od` to `ted`, both seconds since midnight: a wait that runs
// over midnight is not negative.
double uplynuloOd(double od, double ted);

// The text lines need "Courier New CE", "Courier New" or its metric-compatible
// stand-in "Liberation Mono". Sets the family found; without one shows why the
// program cannot go on and gives false.
bool kontrolaPisma();
QString zpravaChybiPismo();

// The splash's minimum: 3 seconds from `zacatek`, as measured by the platform
// clock. Lets window events run while it waits; `pauza` runs between two looks
// at the clock (a short sleep in the program, a clock step in tests).
constexpr double kMinimumUvodu = 3.0;
void cekatNaUvod(double zacatek, const std::function<void()> &pauza);

// The whole start: splash, font check, main window load, wait, main window
// shown maximised, over the options and identity of the run, `stav`. Null
// when the program must end (the font check failed). An empty `pauza`
// sleeps briefly.
std::unique_ptr<frmZaklad> spustitProgram(StavProgramu &stav, const std::function<void()> &pauza = {});

// The identity of the last run: every change of the current identity is kept
// in the settings ("Stav", "PosledniIdentita"), and at start the program asks
// for the last one's password in the switch window, with it selected.
// "Storno" stays on "Hlavni"; a name that is no identity any more, or the main
// one, asks nothing.
inline const QString kSekceStavu = QStringLiteral("Stav");
inline const QString kPosledniIdentita = QStringLiteral("PosledniIdentita");
void pamatovatIdentitu(StavProgramu &stav);
void obnovitPosledniIdentitu(QWidget *okno, StavProgramu &stav);
