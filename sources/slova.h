#pragma once
// The word list of the weak-key drill: Czech words counted in the texts the
// program ships (data/slova/slova.txt, made by tools/make-drill-words.py),
// the most frequent first.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Fso;

struct TSeznamSlov {
    QStringList slova; // lowercase, the most frequent first
    QList<int> pocty;  // how often each occurs, beside slova
};

// The list from the file's text: a word and its count a line ("kolo 12"),
// any line end. A line whose word is not all lowercase letters, whose count
// is no positive number, or whose word came before, is skipped; a word
// without a count counts once.
TSeznamSlov rozebratSeznamSlov(const QString &text);

// The list's file in the program folder `slozkaProgramu`.
QString cestaSeznamuSlov(const QString &slozkaProgramu);
// The shipped list read (windows-1250, at most the size of a text file);
// nothing when it is missing, cannot be read or holds no word.
std::optional<TSeznamSlov> nacistSeznamSlov(Fso &fso, const QString &slozkaProgramu);
