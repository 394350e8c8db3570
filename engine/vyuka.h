#pragma once
// The judging of line-by-line practice without widgets: each typed character
// against the line being typed, with the record of the practice, the error
// records, the character tables and the block after three errors in a row.
// The practice panel shows what these steps leave and return.

#include "app/promenne.h"

#include <QString>

// What rows 0 and 1 of the practice panel hold: the display line being typed
// and its error row, one character for each character typed so far in the
// line (a space where it was right, the wrong character where it was wrong,
// "_" for a wrongly typed space). An empty line: nothing left to type.
struct RadekVyuky {
    QString radek;
    QString chyby;

    // The position of the next character in the line, from 0.
    qsizetype pozice() const { return chyby.size(); }
    // The next character ends the line (Enter then types a space).
    bool naKonciRadku() const { return !radek.isEmpty() && pozice() >= radek.size() - 1; }
};

// Rows 0 and 1 at the start of the text (`hotove` = 0) or after `hotove`
// finished lines.
RadekVyuky radekTextu(const QStringList &radky, int hotove);

// What one judged character did.
struct UhozVyuky {
    enum Druh {
        Spravne,    // a right character inside the line
        Chybne,     // a wrong one inside the line
        KonecRadku, // the line's last character: the next line comes up
        KonecTextu, // the last line's last character: the practice is over
    };
    Druh druh = Spravne;
    bool chyba = false;     // it was counted as an error
    bool blokovano = false; // the third error in a row: the block starts
    // The row of the error list that changed (from 0), -1 for none; a new
    // row is added at the end of the list.
    int radekSeznamu = -1;
    bool novyRadekSeznamu = false;
};

// The block after three errors in a row, before a keystroke at clock value
// `ted`: false while it holds (less than a second since it began: the
// keystroke is lost); a block that has expired is lifted.
bool propustitBlokem(ModPromenne &s, double ted);

// Judges the typed character `c` (a space for Enter at the line's end) at clock
// value `ted` against the line in `r`: the record `zaznamVyuky`, the error
// records, the error row, the character tables, `hotoveRadky` and, at the end
// of a line, `r` moved on to the next line of `radkyTextu` (empty at the end
// of the text). Nothing to type (an empty line) changes nothing.
UhozVyuky posouditZnak(ModPromenne &s, RadekVyuky &r, QChar c, double ted);

// A row of the error list for slot k (from 0) of `chybneZnaky`: the character,
// nine spaces and its count.
QString radekSeznamuChyb(const ModPromenne &s, int k);

// Clock value as fixed point (ten-thousandths of a second).
qint64 pevnaCarka(double sekundy);
