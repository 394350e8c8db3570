/*
 * Turns the drill word list's text into parallel lists of words and counts, and loads the shipped
 * list through Fso. nacistSeznamSlov builds the path with cestaSeznamuSlov, reads the text and
 * hands it to rozebratSeznamSlov. It gives nothing when the read fails or no line survives the
 * parsing.
 */
#include "slova.h"

#include "platform/fso.h"

#include <QSet>

namespace {

// Every character must be a letter that Qt reports as lowercase, so "Kolo", "k2" and an empty
// string are all rejected, and so is a letter without case.
bool jeSlovo(const QString &slovo)
{
    if (slovo.isEmpty())
        return false;
    for (const QChar c : slovo)
        if (!c.isLetter() || !c.isLower())
            return false;
    return true;
}

} // namespace

TSeznamSlov rozebratSeznamSlov(const QString &text)
{
    TSeznamSlov seznam;
    QSet<QString> videno;
    // Composing to NFC first turns a decomposed "č" (c plus a combining caron) into one letter;
    // otherwise the combining mark fails isLetter in jeSlovo.
    const QString t = text.normalized(QString::NormalizationForm_C);
    qsizetype zacatek = 0;
    while (zacatek < t.size()) {
        qsizetype konec = zacatek;
        // Either CR or LF ends a line, so a CR LF pair leaves an empty line between them, which
        // splits into nothing and is skipped.
        while (konec < t.size() && t[konec] != QLatin1Char('\n') && t[konec] != QLatin1Char('\r'))
            ++konec;
        const QStringList casti = t.mid(zacatek, konec - zacatek).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        zacatek = konec + 1;
        // Only the first line of a repeated word counts, count included; a later "kolo 40" after
        // "kolo 12" is dropped.
        if (casti.isEmpty() || casti.size() > 2 || !jeSlovo(casti.at(0)) || videno.contains(casti.at(0)))
            continue;
        int pocet = 1;
        if (casti.size() == 2) {
            bool ok = false;
            // "12" gives 12; "0", "-3" or "12x" fail the check below and drop the whole line.
            pocet = casti.at(1).toInt(&ok);
            if (!ok || pocet <= 0)
                continue;
        }
        videno.insert(casti.at(0));
        seznam.slova.append(casti.at(0));
        seznam.pocty.append(pocet);
    }
    return seznam;
}

QString cestaSeznamuSlov(const QString &slozkaProgramu)
{
    // slozkaProgramu is expected without a trailing separator; with one the path gets a doubled
    // backslash.
    return slozkaProgramu + QStringLiteral("\\slova\\slova.txt");
}

std::optional<TSeznamSlov> nacistSeznamSlov(Fso &fso, const QString &slozkaProgramu)
{
    const std::optional<QString> text = fso.readAllText(cestaSeznamuSlov(slozkaProgramu), FileKind::Text);
    if (!text)
        return std::nullopt;
    TSeznamSlov seznam = rozebratSeznamSlov(*text);
    if (seznam.slova.isEmpty())
        return std::nullopt;
    return seznam;
}
