#pragma once
// Where the two texts of a record end. The typed text (line 3) and the marked
// text (line 4) are each written as physical lines with "#" after the last
// character, so a typed line that itself ends with "#" looks like the end of
// the text. Line 4 is line 3 with its error positions replaced by "_" (and,
// for an error past the end, "_" added), so of the places where line 3 could
// end, the one is taken where the texts that follow agree so; a record that
// agrees nowhere (a test file saved with the protocol's line changes) ends at
// the first "#", as it always did. Every reader of the format decides here,
// so they agree on every file.

#include <QChar>
#include <optional>
#include <utility>

namespace textyzaznamu {

// A character of a line as a code unit: the bytes of a file in code page
// 1250 and the characters of its decoded text compare the same way.
inline char16_t kod(char c)
{
    return char16_t(static_cast<unsigned char>(c));
}
inline char16_t kod(QChar c)
{
    return c.unicode();
}

// Places where line 3 may end that are tried before giving up on agreement:
// a typed text with more lines ending in "#" than this is read as before.
inline constexpr int kNejvicePokusu = 8;

// `radek(k)` gives physical line k (from 0) after the record's data line, or
// nothing past the end of the file; a line is a view or string of characters
// without its line end. Gives the lines with which line 3 and line 4 end;
// nothing when the file ends before both do.
template <typename ZiskatRadek> std::optional<std::pair<int, int>> konceTextu(ZiskatRadek &&radek)
{
    const auto konciKrizkem = [](const auto &r) { return r.size() > 0 && r[r.size() - 1] == '#'; };
    // Reads a text from its first line on, its lines joined by CR LF.
    struct Ctenar {
        ZiskatRadek &radek;
        int k;
        qsizetype i = 0;
        char16_t dalsi()
        {
            const auto r = *radek(k);
            if (i < r.size())
                return kod(r[i++]);
            const char16_t c = i == r.size() ? u'\r' : u'\n';
            if (++i == r.size() + 2) {
                ++k;
                i = 0;
            }
            return c;
        }
    };

    std::optional<std::pair<int, int>> prvni;
    int pokusu = 0;
    qsizetype delka3 = 0; // lines 0..i joined, with the "#"
    for (int i = 0; radek(i); ++i) {
        delka3 += radek(i)->size() + (i > 0 ? 2 : 0);
        if (!konciKrizkem(*radek(i)))
            continue;
        qsizetype delka4 = 0;
        for (int j = i + 1; radek(j); ++j) {
            delka4 += radek(j)->size() + (j > i + 1 ? 2 : 0);
            if (!konciKrizkem(*radek(j)))
                continue;
            if (!prvni)
                prvni = std::make_pair(i, j);
            if (delka4 >= delka3) {
                // Without their "#": line 4 is line 3 but for "_", with "_" after it.
                bool shoda = true;
                Ctenar t3{radek, 0}, t4{radek, i + 1};
                for (qsizetype c = 0; c < delka4 - 1 && shoda; ++c) {
                    const char16_t z4 = t4.dalsi();
                    const char16_t z3 = c < delka3 - 1 ? t3.dalsi() : u'\0';
                    shoda = z4 == u'_' || (c < delka3 - 1 && z4 == z3);
                }
                if (shoda)
                    return std::make_pair(i, j);
                break; // line 4 only grows from here
            }
        }
        if (++pokusu >= kNejvicePokusu)
            break;
    }
    return prvni;
}

} // namespace textyzaznamu
