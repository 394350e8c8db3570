#include "verze.h"

#include <QDate>
#include <QStringList>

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

QString radekVerze()
{
    const QStringList casti = verzeProgramu().split(QLatin1Char('.'));
    const QDate datum = QDate::fromString(QStringLiteral(TASTRO_RELEASE_DATE), Qt::ISODate);
    return QStringLiteral("Verze %1.%2     %3. %4. %5")
        .arg(casti.value(0), casti.value(1, QStringLiteral("0")))
        .arg(datum.day())
        .arg(datum.month())
        .arg(datum.year());
}
