#pragma once
// Writing a finished test: the history append of the result window, made in
// two parts around the marking, and `Uloz`, which saves the test to a file of
// the learner's choice (the result window's "Uložit" and the menu's "Uložit
// jako..."). Both read the state the result window's load has left.

#include "evaluation/historie.h"
#include "platform/fso.h"

#include <QString>
#include <memory>

// Appends one record to an existing file. The result window knows the record
// in two parts, lines 1 to 3 before the marking and the marked text (line 4)
// after it; both are kept in memory and the whole record goes into the file
// in one write, flushed to disk (see PripsatNaKonec), so a crash or a kill
// never leaves half a record to spoil the records appended after it.
class ZapisHistorie {
public:
    // Files are reached through the file-system service's checks; the
    // service itself keeps no state the append needs.
    explicit ZapisHistorie(Fso &fso);
    ~ZapisHistorie();

    // Opens the file for appending. A missing file (or a folder, a FIFO or a
    // device in its place) is a failure: the history file belongs to its
    // identity and is not made here. An identity's file is never reached
    // through a symbolic link.
    bool otevrit(const QString &soubor, Links odkazy = Links::Refuse);
    // Header, data line and the typed text; kept until the record is whole.
    bool zapsatZacatek(const QString &hlavicka, const QString &udaje, const QString &napsany);
    // The marked text; writes the record and closes the file.
    bool zapsatKonec(const QString &oznaceny);
    // Drops the record; nothing of it has reached the file.
    void zrusit();

    bool selhalo() const { return m_selhalo; }
    QString chyba() const { return m_chyba; }

private:
    bool selhat(const QString &chyba);

    std::unique_ptr<AppendFile> m_soubor;
    TZaznamTestu m_zaznam;
    bool m_zacatek = false;
    bool m_selhalo = false;
    QString m_chyba;
};

// The message shown when the record could not be appended to the identity's
// history.
QString zpravaHistorieNezapsana(const QString &identita);
// The message shown when `Uloz` could not write the file.
QString zpravaNeulozeno(const QString &soubor);

// Saves the current test as one record. A missing file is created; for an
// existing one the learner chooses between appending (Yes) and overwriting
// (No). A failure shows an error and gives false; an overwritten file keeps
// its old content then, an appended one its old length, a created one is
// removed.
bool Uloz(const QString &soubor);

// The save dialog (empty name, the program folder, test files); "" when it
// was cancelled.
QString vybratSouborTestu();
// "Uložit jako...": the save dialog, then `Uloz`. False when cancelled or the
// save failed.
bool UlozitJako();
