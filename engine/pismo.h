#pragma once
// The bold monospaced font of the target text, the rows and the typing boxes.

#include <QFont>
#include <QString>

// The bold text font at a size, in the family chosen at start-up.
QFont pismoTextu(int points);
void nastavitRodinuPismaTextu(const QString &family);
