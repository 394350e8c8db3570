#pragma once
// The protocol of a test: the typed text in red beneath the marked text in
// dark grey, so that red shows only where the marked text has an error. The
// two layers are laid out once, as one sequence of cells (a red and a grey
// character each), and broken into lines together, so an error's red
// character always sits under its grey mark.

#include <QList>
#include <QString>

struct TBunkaProtokolu {
    QChar cerveny; // the typed character (null: none)
    QChar sedy;    // the marked character (null: none)

    // The red character shows: it is a visible character the grey layer does
    // not cover with the same one.
    bool cervena() const;
};

using TRadekProtokolu = QList<TBunkaProtokolu>;

// Pairs the two layers cell by cell. The grey layer decides the lines; the
// red one follows it position by position, and is brought back into step at
// each line break where the two texts store the break differently:
// - both break (CR LF, LF or a lone CR): one line break;
// - the red text has a character where the grey one has a line break (a
//   missing character marked on the break): that character ends the line;
// - the red text has a line break where the grey one has a single character
//   (a stray Enter joined into one space in the grey text): one cell;
// - a grey line that carries one leading space more than its red line (the
//   indentation practice protocols add) drops that space.
QList<TRadekProtokolu> sloucitVrstvy(const QString &cerveny, const QString &sedy);

// Breaks the logical lines into lines of at most `sloupcu` cells, at spaces
// where it can (a space of both layers at the break is dropped), inside a word
// only when the word is longer than a line.
QList<TRadekProtokolu> zalomitProtokol(const QList<TRadekProtokolu> &radky, int sloupcu);

// Both steps.
QList<TRadekProtokolu> rozvrhnoutProtokol(const QString &cerveny, const QString &sedy, int sloupcu);
