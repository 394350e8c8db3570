#include "hodiny.h"

#include "app/context.h"
#include "platform/platform.h"

#include <cmath>

double casHodin()
{
    auto &h = app().hodiny;
    const double raw = app().platform->Timer();
    // The platform's clock falls back to 0 at midnight; a fall of more than
    // half a day can only be that, so carry a day.
    if (h.posledni >= 0 && raw + h.posun < h.posledni - 43200.0)
        h.posun += 86400.0;
    const double value = raw + h.posun;
    h.posledni = value;
    return value;
}

qint32 celeSekundy(double seconds)
{
    return static_cast<qint32>(std::nearbyint(seconds));
}

void vynulovatHodiny()
{
    app().hodiny = {};
}
