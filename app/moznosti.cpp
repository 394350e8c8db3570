/*
 * Turns stored option texts into values: numbers through the user's locale, then the C locale,
 * switches as on exactly when their number is 1, and the keyboard switch as on for any text but
 * "0".
 */
#include "moznosti.h"

#include <QLocale>
#include <cmath>

qint16 readOptionNumber(const QString &raw)
{
    const QString text = raw.trimmed();
    bool ok = false;
    double v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        return 0;
    return static_cast<qint16>(r);
}

QString textPrepinace(bool zapnuto)
{
    return zapnuto ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<bool> cistPrepinac(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    // For example "1.4" rounds to 1 and so reads as on.
    return readOptionNumber(text) == 1;
}

std::optional<bool> cistPrepinacKlavesnice(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return text != QLatin1String("0");
}
