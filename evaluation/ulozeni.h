#pragma once
// Writing a finished test: the history append of the result window, made in
// two parts around the marking, and `Uloz`, which saves the test to a file of
// the learner's choice (the result window's "Uložit" and the menu's "Uložit
// jako..."). Both read the state the result window's load has left.

#include <QString>
#include <memory>

class Fso;
class TextStream;

// Appends one record to an existing file in two parts: lines 1 to 3 first, the
// marked text (line 4) once it exists. When anything fails the file is cut
// back to its former length, so no half record stays behind to spoil the
// records appended after it.
class ZapisHistorie {
public:
    explicit ZapisHistorie(Fso &fso);
    ~ZapisHistorie();

    // Opens the file for appending. A missing file (or a folder in its place)
    // is a failure: the history file belongs to its identity and is not made
    // here.
    bool otevrit(const QString &soubor);
    // Header, data line and the typed text with its "#".
    bool zapsatZacatek(const QString &hlavicka, const QString &udaje, const QString &napsany);
    // The marked text with its "#"; closes the file.
    bool zapsatKonec(const QString &oznaceny);
    // Cuts the file back when the record was not written whole.
    void zrusit();

    bool selhalo() const { return m_selhalo; }
    QString chyba() const { return m_chyba; }

private:
    bool selhat(const QString &chyba);

    Fso &m_fso;
    QString m_soubor;
    qint64 m_puvodniDelka = -1;
    std::unique_ptr<TextStream> m_stream;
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
