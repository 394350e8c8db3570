#pragma once
// The test record format shared by the identity history files (".ide") and
// the test files (".tst"): per test a header line, a data line, the typed text
// followed by "#" and the marked text followed by "#", windows-1250 with CR LF.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/fso.h"

// One record as its four logical lines, without the line ends and the "#"
// that the file adds. The result window keeps the typed text from before the
// marking for line 3 and writes the record once the marked copy exists.
struct TZaznamTestu {
    QString hlavicka; // title_date_time_
    QString udaje;    // six fields, each followed by "_"
    QString napsanyText;
    QString oznacenyText;
};

// The header line. A "_" in the title would shift the fields on reading, so
// it is written as a space.
QString hlavickaZaznamu(const QString &nazevTestu, const QString &datum, const QString &cas);
// The data line from six fields.
QString udajeZaznamu(const QStringList &pole);

// The four lines of one record with their line ends.
QString textZaznamu(const TZaznamTestu &zaznam);

// How much of a file in the record format is whole records, read as the
// reader reads them but past its 100 records.
struct TKonecZaznamu {
    qint64 delka = 0; // bytes of the whole records from the start of the file
    int pocet = 0;    // how many there are
    // The line end that the last record lacks when nothing else is missing;
    // empty otherwise.
    QByteArray chybiKonecRadku;
};
TKonecZaznamu najitKonecZaznamu(const QByteArray &bajty);

// Appends one record to an open file as one write flushed to disk. The file's
// tail is checked first, so that a record cut short by a crash cannot hide the
// records appended after it: a last record that lacks only its line end gets
// it; anything after the last whole record is cut off, once a copy of the
// whole file is kept beside it (see keepDamagedCopy). False, with the file
// unchanged and the reason in `chyba`, when that cannot be done.
bool PripsatNaKonec(AppendFile &soubor, const TZaznamTestu &zaznam, QString *chyba = nullptr);
// What appending does when the file is missing (or a folder, a FIFO or a
// device is in its place): a test file is created; an identity's history
// belongs to its identity and is never made here.
enum class ChybejiciSoubor { Vytvorit, Selhat };
// Appends one record to a file through PripsatNaKonec: the one way a record
// is added to a file. False, with the reason in `chyba`, when the file could
// not be opened or written.
bool PripsatZaznam(Fso &fso, const QString &soubor, const TZaznamTestu &zaznam, Links odkazy = Links::Follow,
                   QString *chyba = nullptr, ChybejiciSoubor chybejici = ChybejiciSoubor::Vytvorit);
// Replaces the file's content by these records (none: an empty file). The
// old content stays when anything fails.
bool PrepsatZaznamy(Fso &fso, const QString &soubor, const QList<TZaznamTestu> &zaznamy);

// The reader's tables. Entry k (from 1) is at index k - 1; each list grows by
// one entry per record begun, so after a read that ended at a record boundary
// it holds one empty entry more than the records read.
struct THistorie {
    QStringList hlavickyTestu;
    QStringList udajeTestu;
    QStringList napsaneTexty;
    QStringList oznaceneTexty;
    QList<QStringList> polaHlavicky; // 3 fields per record
    QList<QStringList> polaUdaju;    // 6 fields per record

    // Empties the four line lists to a single empty entry.
    void vyprazdnit();
    // Record k (from 1) as it was read.
    TZaznamTestu zaznam(int k) const;
};

inline constexpr int kNejviceZaznamu = 100;

// Reads up to 100 records from a stream opened for reading. When `pridatPolozku`
// is given (the browser's "jo"), it is called with each record's number as soon
// as its header and data are read. Reading stops quietly at the end of the file
// or at the first malformed record, keeping what was read. Gives the number of
// complete records.
int Otevrit(TextStream &stream, THistorie &historie, const std::function<void(int)> &pridatPolozku = {});
// Opens the file through the file-system service and reads it; nothing when
// the file cannot be opened.
std::optional<int> OtevritSoubor(Fso &fso, const QString &soubor, THistorie &historie,
                                 const std::function<void(int)> &pridatPolozku = {});
