#pragma once
// The options and the current identity of the run a benchmark plays, as the
// start-up makes them for the program.

#include "app/stavprogramu.h"

inline StavProgramu &stavBehu()
{
    static StavProgramu stav;
    return stav;
}
