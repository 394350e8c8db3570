#include "cisla.h"

#include <cmath>
#include <limits>

std::optional<double> cisloZPole(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    const QString oddelovac = locale.decimalPoint();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    qsizetype i = 0;
    bool zaporne = false;
    // The locale's minus sign is tried before the ASCII one. Only one sign is taken, so a second
    // sign later fails as a non-digit.
    if (t.startsWith(minus) && !minus.isEmpty()) {
        zaporne = true;
        i = minus.size();
    } else if (t.startsWith(QLatin1Char('-'))) {
        zaporne = true;
        i = 1;
    } else if (!plus.isEmpty() && t.startsWith(plus)) {
        i = plus.size();
    } else if (t.startsWith(QLatin1Char('+'))) {
        i = 1;
    }
    QString cele, zlomek;
    bool vZlomku = false;
    while (i < t.size()) {
        // Once a separator has been seen, this test is off. A second separator then falls to the
        // digit check and the text is refused: in a comma locale, "1,2,3" gives nothing.
        if (!vZlomku && t.mid(i, oddelovac.size()) == oddelovac) {
            vZlomku = true;
            i += oddelovac.size();
            continue;
        }
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        (vZlomku ? zlomek : cele) += c;
        ++i;
    }
    // A lone sign or a lone separator leaves both parts empty and is not a number.
    if (cele.isEmpty() && zlomek.isEmpty())
        return std::nullopt;
    // Parsed in the C locale once the form is known to be plain.
    bool ok = false;
    // An empty side becomes 0: ",5" is read as "0.5" and "5," as "5.0".
    double v = QString(cele.isEmpty() ? QStringLiteral("0") : cele)
                   .append(QLatin1Char('.'))
                   .append(zlomek.isEmpty() ? QStringLiteral("0") : zlomek)
                   .toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return zaporne ? -v : v;
}

std::optional<qint16> zaokrouhlit16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The default rounding mode rounds halves to the even neighbour.
    const double r = std::nearbyint(value);
    // For example, 32767.5 rounds to 32768 and is refused, while -32768.4 rounds to -32768 and
    // fits.
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(r);
}

std::optional<qint16> cislo16ZPole(const QString &text, const QLocale &locale)
{
    const std::optional<double> v = cisloZPole(text, locale);
    if (!v)
        return std::nullopt;
    return zaokrouhlit16(*v);
}
