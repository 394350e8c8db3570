/*
 * Regularises an exercise text's ending to CR LF and repeats a shorter text into the comparison
 * target.
 */
#include "zadani.h"

QString upravitKonec(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar last = text.back();
    if (last == QLatin1Char(' '))
        return text.left(text.size() - 1) + QStringLiteral("\r\n");
    if (last != QLatin1Char('\n'))
        return text + QStringLiteral("\r\n");
    return text;
}

QString sestavitCil(const QString &text)
{
    const qsizetype delka = text.size();
    if (delka < 5000)
        return text.repeated(5);
    // Exactly 5000 characters falls through to a single copy.
    if (delka > 5000 && delka < 10000)
        return text.repeated(3);
    return text;
}
