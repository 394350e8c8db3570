#pragma once
// Whole seconds of the test clock (Platform::casHodin: seconds since local
// midnight, carried on past midnight).

#include <QtGlobal>

// A clock value rounded to whole seconds, halves to the even neighbour.
qint32 celeSekundy(double seconds);
