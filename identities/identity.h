#pragma once
// The identity store: one pair name -> password per identity in the settings
// section "Uzivatele", and one history file per identity, "\uzivatele\" + name +
// ".ide" below the user data folder (the program folder, or the user's own
// folder for an installed copy: platform/umisteni.h). "Hlavni" is the main identity: no password,
// no file. Names compare without regard to case; passwords exactly.
//
// Passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str).
// The main identity keeps its empty value, which only an empty password matches.
//
// An identity name never reaches the file system unless it is a plain file
// name (see platneJmenoIdentity): the operations refuse any other, so that a
// store edited by hand cannot lead them to a file outside "uzivatele".

#include "app/identita.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class Fso;
class Platform;
class SettingsStore;

inline const QString kHlavni = QStringLiteral("Hlavni");
// True for the main identity in any spelling of case ("hlavni" is "Hlavni").
bool jeHlavni(const QString &jmeno);
// The form in which identity names compare: two names are the same identity
// when their keys are equal ("Šárka" and "šÁRKA" alike). What is kept per
// identity elsewhere is kept under this key.
QString klicJmena(const QString &jmeno);

// Why creating or removing an identity was refused or failed.
enum class ChybaIdentity {
    Zadna,
    NeplatneJmeno,       // not a plain file name, or too long for one
    JizExistuje,         // the store has the name, in any spelling of case
    ChybiSlozka,         // the users' folder is missing or cannot be read
    HistorieNeniPrazdna, // a history file of that name still holds tests
    SouborNelzeVytvorit, // the file cannot be made (a link or special file in its place, no room, no right)
    SouborNelzeSmazat,
    ZaznamNelzeOdebrat,   // the file was deleted, the store's entry could not follow
    NastaveniNelzeUlozit, // the settings store cannot be written
    HesloNelzeZpracovat,  // hashing the password failed
};

// The identity store over the settings store and the file-system service.
// The operations below that change the current identity take it as an
// argument.
class UlozisteIdentit {
public:
    UlozisteIdentit(SettingsStore &store, const Fso &fso);

    // Start-up: the main identity's key always exists, and it is current
    // (without a change of identity being said: the captions keep the text
    // the window was laid out with).
    void ZalozHlavniIdentitu(AktualniIdentita &aktualni);
    // Every name of "Uzivatele" in the store's order, "Hlavni" included.
    QStringList SeznamIdentit() const;
    // True when the store has that name, compared without regard to case.
    bool ExistujeIdentita(const QString &jmeno) const;
    // Creates the identity: the pair name -> hashed password, and its identity
    // file, empty. An empty file of that name is taken over; one that still
    // holds tests is never emptied, and a link in its place is never followed:
    // both refuse the name. Every check is made before anything is written; when
    // the store cannot be written, a file made for it is removed again. The
    // identity does not become current. False, with the reason, when nothing was
    // created.
    bool ZalozIdentitu(const QString &jmeno, const QString &heslo, ChybaIdentity *chyba = nullptr);
    // The same with the password already hashed (hashHeslaUtf8), for windows
    // that hash off the window thread.
    bool ZalozIdentituSHashem(const QString &jmeno, const QString &hash, ChybaIdentity *chyba = nullptr);
    // The checks ZalozIdentitu makes before it writes anything, without the
    // password: Zadna when the name can be created now.
    ChybaIdentity overitNovouIdentitu(const QString &jmeno) const;
    // True when the typed password is the identity's password. A missing name
    // never matches. A value that is no hash (a store edited by hand) is compared
    // as plain text once and, when it matches, replaced by its hash.
    bool OverHeslo(const QString &jmeno, const QString &zadane);
    // The identity file's path; "" for a refused name.
    QString SouborIdentity(const QString &jmeno) const;
    // Deletes the identity: its file first, and its entry in the store only once
    // the file is gone; the removed current identity gives way to "Hlavni", and
    // `aktualni` says that the identity was removed (AktualniIdentita::odebrana).
    // False, with the reason and nothing removed from the store, for a refused
    // name, for "Hlavni", when the store cannot be written or the file cannot be
    // deleted.
    bool OdeberIdentitu(const QString &jmeno, AktualniIdentita &aktualni, ChybaIdentity *chyba = nullptr);
    // What the windows say when an identity cannot be created or removed.
    QString zpravaChybyIdentity(ChybaIdentity chyba, const QString &jmeno) const;
    // Drops from the store and from `seznam` every identity but "Hlavni" whose
    // file is missing. When the users' folder itself is missing or cannot be read
    // (an unmounted folder), nothing is dropped.
    void ProcistiIdentity(QStringList &seznam);

    // The users' folder, "uzivatele" below the user data folder: the history
    // files and the keystroke statistics.
    QString slozkaUzivatelu() const;
    // It exists and can be listed. The program never creates it.
    bool slozkaUzivateluExistuje() const;
    // The warning shown once at start when it does not.
    QString zpravaChybiSlozkaUzivatelu() const;
    // Makes the identity current, under the spelling the store keeps for it
    // ("Hlavni" for the main identity). A refused name changes nothing.
    void PrepniIdentitu(AktualniIdentita &aktualni, const QString &jmeno);

    // The pieces of OverHeslo for a check made off the window thread. The
    // stored value is read on the window thread (nothing when the identity does
    // not exist); a plain value written by hand is replaced by its hash on the
    // window thread.
    std::optional<QString> ulozeneHeslo(const QString &jmeno) const;
    void nahraditRucneZapsaneHeslo(const QString &jmeno, const QString &hash);

private:
    QString ulozenyZapis(const QString &jmeno) const;

    SettingsStore &m_store;
    const Fso &m_fso;
};

// Asks whether to log the current identity out and, on Yes, makes "Hlavni"
// current. Under "Hlavni" it asks nothing.
void Odhlaseni(AktualniIdentita &aktualni, Platform &platform);

// A name that is a plain file name in "uzivatele": not empty, no "/" or "\",
// no control character or character a file name cannot hold, not "." or "..",
// no space or dot at either end, and short enough that its file name, with
// room for the copy of a damaged file beside it, fits the file system's limit.
bool platneJmenoIdentity(const QString &jmeno);
// The warning for a refused name, and a check that shows it ("Přerušení",
// warning icon); true when the name may be used.
QString zpravaNeplatneJmeno();
bool overJmenoIdentity(const QString &jmeno, Platform &platform);

// True for a stored value in libsodium's password-hash format.
bool jeHashHesla(const QString &ulozene);

// Comparing and hashing a password touch no shared state and may run on any
// thread.
bool hesloOdpovida(const QString &ulozene, const QByteArray &zadaneUtf8);
QString hashHeslaUtf8(const QByteArray &hesloUtf8); // "" when hashing failed
// Overwrites a password's text before it is dropped.
void zapomenout(QString &heslo);
void zapomenout(QByteArray &heslo);
