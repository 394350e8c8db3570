#include "seznam.h"

#include "platform/fso.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

QRegularExpression vzorJakoRegex(const QString &pattern)
{
    // "*.*" has always meant every file, names without a dot included.
    const QString p = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    QString rx;
    for (const QChar c : p) {
        if (c == QLatin1Char('*'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

bool odpovidaVzoru(const QString &name, const QString &pattern)
{
    return vzorJakoRegex(pattern).match(name).hasMatch();
}

QStringList SeznamSouboru(const QString &folder, const QString &pattern)
{
    const QDir dir(Fso::resolve(folder));
    if (!dir.exists())
        return {};
    const QRegularExpression rx = vzorJakoRegex(pattern);
    QStringList names;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Readable))
        if (rx.match(name).hasMatch())
            names << name;
    // The user's language orders the names (in Czech "č" follows "c"), letter
    // case aside; names that differ only in case keep a fixed order.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        const int c = collator.compare(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}
