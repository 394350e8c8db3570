/*
 * Keeps the family of the text font and builds the bold, fixed-pitch, unkerned text font from it
 * at a given size.
 */
#include "pismo.h"

namespace {
QString g_family = QStringLiteral("Liberation Mono");
}

void nastavitRodinuPismaTextu(const QString &family)
{
    // An empty name keeps the current family.
    if (!family.isEmpty())
        g_family = family;
}

QFont pismoTextu(int points)
{
    QFont f(g_family);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(points);
    f.setBold(true);
    f.setKerning(false);
    return f;
}
