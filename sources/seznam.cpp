#include "seznam.h"

#include "shell/platform/fso.h"

#include <QDir>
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
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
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
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b; // a stable order for names that differ only in case
    });
    return names;
}
