#pragma once
// The keystroke database lives in a module of its own (libtastro-klavesy.so),
// loaded the first time the statistics are needed, so that SQLite is no part
// of the program's start. This header and training/zaznamyklaves.h are all
// the program and the module share: a class with nothing but pure virtual
// functions and a table of one function that opens a database. The module
// only reads and writes; which file it is given, and what is done with a
// database it calls damaged, the program decides (training/ulozisteuhozu.h).

#include "training/zaznamyklaves.h"

#include <QList>
#include <QString>

// How an operation on the database went.
enum class StavDatabaze : quint8 {
    VPoradku,
    Poskozena,     // not a database, a database of something else, or damaged inside
    NovejsiSchema, // written by a newer version of the program: left as it is
    Zamcena,       // another program held it longer than the busy timeout
    JenProCteni,   // it can be read but not written
    Chyba,         // anything else (no room, an I/O error); `popis` says what
};

struct ChybaDatabaze {
    StavDatabaze stav = StavDatabaze::VPoradku;
    QString popis; // SQLite's own words, for the message
};

class DatabazeKlaves {
public:
    virtual ~DatabazeKlaves() = default;

    // The database can be read only (a read-only file or folder).
    virtual bool jenProCteni() const = 0;

    // --- writes: each in one transaction, whole or not at all --------------------------
    // A finished session with its keystrokes and what they add to the
    // identity's figures; its id in `id`.
    virtual bool zapsat(const ZapisSezeni &zapis, qint64 *id, ChybaDatabaze *chyba) = 0;
    // Every row of the identity with the key `klic`.
    virtual bool odebratIdentitu(const QString &klic, ChybaDatabaze *chyba) = 0;
    // The target speed of the weak-key drill the identity with the key `klic`
    // chose (keystrokes per minute), kept in place of the one before.
    virtual bool nastavitCilovouRychlost(const QString &klic, qint64 rychlost, ChybaDatabaze *chyba) = 0;

    // --- reads ---------------------------------------------------------------------------------
    // The identity's per-key figures of the days [odDne, doDne), one row per
    // key and day.
    virtual bool klavesy(const QString &klic, qint64 odDne, qint64 doDne, QList<DenKlavesy> *vysledek,
                         ChybaDatabaze *chyba)
        = 0;
    virtual bool dvojice(const QString &klic, QList<DvojiceKlaves> *vysledek, ChybaDatabaze *chyba) = 0;
    virtual bool slova(const QString &klic, QList<ChybaVeSlove> *vysledek, ChybaDatabaze *chyba) = 0;
    // The identity's sessions, oldest first.
    virtual bool sezeni(const QString &klic, QList<SezeniKlaves> *vysledek, ChybaDatabaze *chyba) = 0;
    // One session's keystrokes in the order they were typed (none for an id
    // not stored).
    virtual bool uhozy(qint64 sezeni, QList<UlozenyUhoz> *vysledek, ChybaDatabaze *chyba) = 0;
    // The drill's target speed the identity chose; 0 when it chose none (or
    // the file keeps an older schema that could not be brought up to date).
    virtual bool cilovaRychlost(const QString &klic, qint64 *vysledek, ChybaDatabaze *chyba) = 0;
    // SQLite's integrity check: "ok", or what it found.
    virtual QString kontrola() = 0;
};

struct TModulKlaves {
    int verze;
    // Opens the database file `cesta` (made with its tables when missing or
    // empty), waiting up to `cekaniMs` for another program's lock. Null, with
    // the reason, when it cannot be used; the program owns what it returns.
    DatabazeKlaves *(*otevrit)(const QString &cesta, int cekaniMs, ChybaDatabaze *chyba);
};

// The version of the class and the table above; a module of another version
// is not used.
constexpr int kVerzeModuluKlaves = 2;
// The module's file name and the one symbol it exports.
inline constexpr char kSouborModuluKlaves[] = "libtastro-klavesy.so";
inline constexpr char kSymbolModuluKlaves[] = "tastroModulKlaves";
// The schema the module writes (PRAGMA user_version), and the file's mark
// (PRAGMA application_id: "TaSt"). Version 1 had no table of the drill's
// target speeds; a file of version 1 is brought up to date when opened.
constexpr int kVerzeSchematu = 2;
constexpr int kZnackaSouboru = 0x54615374;
