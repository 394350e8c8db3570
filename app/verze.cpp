#include "verze.h"

// Only this file is compiled with the two values, so a new version rebuilds
// one file rather than every file of the library.
QString verzeProgramu()
{
    return QStringLiteral(TASTRO_VERSION);
}

QString idAplikace()
{
    return QStringLiteral(TASTRO_APP_ID);
}
