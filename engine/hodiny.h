#pragma once
// The test clock: seconds since local midnight as the platform gives them,
// carried on past midnight so that differences within a test never turn
// negative.

#include <QtGlobal>

// The clock value; after midnight it goes on above 86400 instead of falling to 0.
double casHodin();
// A clock value rounded to whole seconds, halves to the even neighbour.
qint32 celeSekundy(double seconds);
// Forget the carried day (a new program run, or a test's fresh context).
void vynulovatHodiny();
