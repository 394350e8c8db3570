/*
 * Rounds a count of seconds to the nearest whole second.
 */
#include "hodiny.h"

#include <cmath>

qint32 celeSekundy(double seconds)
{
    // Uses the current rounding mode, which by default sends halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<qint32>(std::nearbyint(seconds));
}
