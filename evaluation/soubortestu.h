#pragma once
// A whole file of test records as the history browser works on it: every
// record it holds (not only the first 100), where each one lies in the file,
// and the part after the last readable record, which is kept byte for byte.
// Deleting one record rewrites the file through an atomic replace, and only
// when the record is still the one the learner chose.

#include "evaluation/historie.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One record read from a file, with the bytes it came from.
struct TZaznamVSouboru {
    TZaznamTestu zaznam;
    QStringList polaHlavicky; // 3 fields: title, date, time
    QStringList polaUdaju;    // 6 fields as stored
    qsizetype od = 0;         // first byte of the record
    qsizetype po = 0;         // one past its last byte (its last line end included)
};

struct TSouborTestu {
    QList<TZaznamVSouboru> zaznamy;
    // Where reading stopped: the bytes from here on (a malformed record and
    // whatever follows it) were not read and are kept as they are.
    qsizetype konecCteni = 0;
    QByteArray data;

    // True when the unread rest holds more than blank lines.
    bool zbyvaNecitelne() const;
};

// Reads every record of a file's bytes by the rules of `Otevrit`, without its
// limit of 100 records: stops at the end or at the first malformed record.
TSouborTestu rozebratSouborTestu(const QByteArray &data);

// How reading a test file went.
enum class CteniSouboru {
    Precteno,
    Chybi,      // no such file
    NeniSoubor, // a folder, FIFO, device or socket: never opened
    PrilisVelky,
    Nelze, // exists but cannot be read
};

// The largest test file the program reads.
inline constexpr qint64 kNejvetsiSouborTestu = 256 * 1024 * 1024; // sizeCap(FileKind::History)

// Reads a test file's bytes. Only regular files under the size cap are
// opened, so a FIFO or a device cannot block the program. An identity's
// history is never reached through a symbolic link (`odkazy` Refuse, a link
// reads as NeniSoubor); a test file the learner opened is the learner's
// choice, and a link to it is followed.
CteniSouboru nacistSouborTestu(const QString &soubor, QByteArray &data, Links odkazy = Links::Refuse);

// True when the two records have the same four lines.
bool stejnyZaznam(const TZaznamTestu &a, const TZaznamTestu &b);

// The file's bytes without record `n` (from 1): the records before and after
// it as they were read, then the unread rest, each byte for byte.
QByteArray bezZaznamu(const TSouborTestu &soubor, int n);

enum class VysledekMazani {
    Smazano,
    Zmeneno, // record n is no longer the expected one: nothing was deleted
    Chyba,   // the file could not be read or replaced: nothing was deleted
};

// Deletes record `n` (from 1) from the file when it is still `ocekavany`: the
// file is read afresh, checked, and replaced whole. `novy` receives the file as
// it is afterwards (Smazano) or as it was found (Zmeneno).
// `chyba` says why when the file could not be read or replaced.
VysledekMazani smazatZaznam(const QString &soubor, int n, const TZaznamTestu &ocekavany, TSouborTestu *novy = nullptr,
                            QString *chyba = nullptr, Links odkazy = Links::Refuse);

// Empties an existing test file through an atomic replace. A missing file, or
// one that is not a regular file (a link, when links are refused), is left
// alone (false).
bool vyprazdnitSouborTestu(const QString &soubor, QString *chyba = nullptr, Links odkazy = Links::Refuse);

// Replaces a file's content by these bytes: written to a temporary file in the
// same folder and renamed over the old one.
bool zapsatAtomicky(const QString &soubor, const QByteArray &data, QString *chyba = nullptr,
                    Links odkazy = Links::Refuse);
