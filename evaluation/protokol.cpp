/*
 * Pairs a typed (red) text with a marked (grey) text as rows of two-character cells, then wraps
 * those rows to a column count. sloucitVrstvy walks both strings with two cursors and lets the
 * grey text's line breaks end the rows. zalomitProtokol then splits each row at blank cells.
 */
#include "protokol.h"

#include <algorithm>

namespace {

// Length of the line break at k: 2 for CR LF, 1 for a lone LF or CR, else 0.
int zlom(const QString &s, qsizetype k)
{
    if (k >= s.size())
        return 0;
    if (s.at(k) == QLatin1Char('\r'))
        return k + 1 < s.size() && s.at(k + 1) == QLatin1Char('\n') ? 2 : 1;
    return s.at(k) == QLatin1Char('\n') ? 1 : 0;
}

// Characters from k to the next line break or the end.
qsizetype delkaRadku(const QString &s, qsizetype k)
{
    qsizetype n = 0;
    while (k + n < s.size() && !zlom(s, k + n))
        ++n;
    return n;
}

bool prazdny(QChar c)
{
    return c.isNull() || c.isSpace();
}

// A cell that shows nothing in either layer.
bool cistaMezera(const TBunkaProtokolu &b)
{
    return prazdny(b.cerveny) && prazdny(b.sedy);
}

// A wrapping break point: blank in at least one layer, so a red character over a grey space, or
// the reverse, still lets a line end after it.
bool mezera(const TBunkaProtokolu &b)
{
    return prazdny(b.cerveny) || prazdny(b.sedy);
}

} // namespace

bool TBunkaProtokolu::cervena() const
{
    return !prazdny(cerveny) && cerveny != sedy;
}

QList<TRadekProtokolu> sloucitVrstvy(const QString &cerveny, const QString &sedy)
{
    QList<TRadekProtokolu> radky;
    TRadekProtokolu radek;
    const qsizetype R = cerveny.size();
    const qsizetype G = sedy.size();
    qsizetype i = 0, j = 0;
    bool poZlomu = false;

    auto ukoncitRadek = [&] {
        radky.append(radek);
        radek.clear();
        poZlomu = true;
    };

    while (i < R || j < G) {
        if (poZlomu) {
            poZlomu = false;
            // Example: the grey line " abc" has length 4 and the red line "abc" has length 3, and
            // 'a' is not a space, so the grey space is skipped and both cursors go on at 'a'.
            if (j < G && sedy.at(j) == QLatin1Char(' ') && (i >= R || cerveny.at(i) != QLatin1Char(' '))
                && delkaRadku(sedy, j) == delkaRadku(cerveny, i) + 1)
                ++j;
            continue;
        }
        const int gz = zlom(sedy, j);
        const int cz = i < R ? zlom(cerveny, i) : 0;
        if (gz) {
            // The red positions under the grey break; a red character there
            // ends the line.
            int k = 0;
            if (cz) {
                i += cz;
                k = cz;
            }
            // Takes at most gz red characters as red-only cells, so a grey CR LF break can take
            // two, and both land on this row.
            for (; k < gz && i < R; ++k) {
                if (const int z = zlom(cerveny, i)) {
                    // The red text breaks here too (its break came late).
                    if (!cz)
                        i += z;
                    break;
                }
                radek.append({cerveny.at(i), QChar()});
                ++i;
            }
            j += gz;
            ukoncitRadek();
            continue;
        }
        // Red breaks where grey has a character: the red break is skipped and the grey character
        // gets a cell with no red. If grey has run out, the red break just ends the row.
        if (cz) {
            i += cz;
            if (j < G) {
                radek.append({QChar(), sedy.at(j)});
                ++j;
            } else {
                ukoncitRadek();
            }
            continue;
        }
        radek.append({i < R ? cerveny.at(i) : QChar(), j < G ? sedy.at(j) : QChar()});
        if (i < R)
            ++i;
        if (j < G)
            ++j;
    }
    // The last row is appended even when it is empty, so two empty strings give one empty row.
    radky.append(radek);
    return radky;
}

QList<TRadekProtokolu> zalomitProtokol(const QList<TRadekProtokolu> &radky, int sloupcu)
{
    sloupcu = std::max(sloupcu, 1);
    QList<TRadekProtokolu> vysledek;
    for (const TRadekProtokolu &radek : radky) {
        if (radek.isEmpty()) {
            vysledek.append(radek);
            continue;
        }
        qsizetype zacatek = 0;
        while (zacatek < radek.size()) {
            const qsizetype zbyva = radek.size() - zacatek;
            if (zbyva <= sloupcu) {
                vysledek.append(radek.mid(zacatek));
                break;
            }
            // The cell just past the limit is blank in both layers: cut there and drop that cell.
            // Example: at 5 columns, a row reading "abcde fg" in both layers gives "abcde" and
            // "fg".
            if (cistaMezera(radek.at(zacatek + sloupcu))) {
                vysledek.append(radek.mid(zacatek, sloupcu));
                zacatek += sloupcu + 1;
                continue;
            }
            // Otherwise back off to just after the last cell that is blank in either layer. At 5
            // columns, "ab cdefg" gives "ab " and then "cdefg". With no such cell, the word is cut
            // at the limit.
            qsizetype delka = sloupcu;
            while (delka > 0 && !mezera(radek.at(zacatek + delka - 1)))
                --delka;
            if (delka == 0)
                delka = sloupcu;
            vysledek.append(radek.mid(zacatek, delka));
            zacatek += delka;
        }
    }
    return vysledek;
}

QList<TRadekProtokolu> rozvrhnoutProtokol(const QString &cerveny, const QString &sedy, int sloupcu)
{
    return zalomitProtokol(sloucitVrstvy(cerveny, sedy), sloupcu);
}
