#pragma once
// The keystroke statistics: one SQLite database, "klavesy.sqlite" beside the
// identities' history files in "uzivatele" (platform/umisteni.h), opened the
// first time it is needed, never at start. SQLite itself is in a module
// (training/modulklaves.h), loaded at that first use.
//
// The history files stay the record of results; the database is derived
// data. A finished test is written once its record is in the history file,
// in one transaction; nothing is written while a test runs, nothing under the
// main identity. Per identity it keeps the sessions with their keystrokes and,
// kept current in the same transaction, the figures per key and day, per key
// pair and the words typed wrong, so that no reading scans every keystroke;
// and the target speed the identity chose for the weak-key drill.
//
// A database that cannot be used stops nothing: a missing file is made; a
// damaged one (or a file that is no database of this program) is moved aside
// as "klavesy.sqlite.poskozeny" (then ".poskozeny.2", ...) with its journal,
// and a new one is started; a locked, read-only or newer one, a folder, a
// FIFO or device, a link that leads out of the users' folder, a missing
// module: the operation fails and the rest goes on. The first such problem of
// a run is for the user to hear, once (zpravaKOznameni); the callers show it.

#include "training/modulklaves.h"
#include "training/statistikauhozu.h"

#include <QDateTime>
#include <QStringList>
#include <limits>
#include <memory>
#include <optional>

struct HotovyTest;

// A key's figures summed over days.
struct SouhrnKlavesy {
    int klavesa = 0;
    Cetnosti c;
};

// A word typed wrong, with every way it was typed wrong, the most frequent
// first.
struct ChybneSlovo {
    QString slovo;
    qint64 pocet = 0;
    QList<std::pair<QString, qint64>> napsano;
};

class UlozisteUhozu {
public:
    // The database in the folder `slozkaUzivatelu`. Nothing is opened or
    // loaded here.
    explicit UlozisteUhozu(const QString &slozkaUzivatelu);
    ~UlozisteUhozu();
    UlozisteUhozu(const UlozisteUhozu &) = delete;
    UlozisteUhozu &operator=(const UlozisteUhozu &) = delete;

    static QString nazevSouboru() { return QStringLiteral("klavesy.sqlite"); }
    QString soubor() const;

    // --- writes --------------------------------------------------------------------------------
    // The finished test of `identita` whose history record was written under
    // `datum` and `cas`, with the clocks read now (statistikauhozu.h,
    // zacatekTestu). True when it was written, or when nothing is kept (the
    // main identity).
    bool zapsatTest(const QString &identita, const HotovyTest &test, const QString &datum, const QString &cas,
                    const QDateTime &tedUtc, qint64 tedMs);
    bool zapsat(const ZapisSezeni &zapis, qint64 *id = nullptr);
    // Every row of the identity, its name compared as the identity store
    // compares names.
    bool odebratIdentitu(const QString &jmeno);
    // The weak-key drill's target speed (keystrokes per minute) the identity
    // chose, in place of the one before. True when kept, or when nothing is
    // kept (the main identity).
    bool nastavitCilovouRychlost(const QString &identita, int rychlost);

    // --- reads (nothing when the database cannot be read; empty lists for an
    // identity with nothing recorded) --------------------------------------------------------
    // Per key, summed over the UTC days [odDne, doDne) (statistikauhozu.h,
    // denUtc): "the last 7 days" is (dnes - 6, dnes + 1).
    std::optional<QList<SouhrnKlavesy>> klavesy(const QString &identita,
                                                qint64 odDne = std::numeric_limits<qint64>::min(),
                                                qint64 doDne = std::numeric_limits<qint64>::max());
    // The same per key and day, as stored.
    std::optional<QList<DenKlavesy>> klavesyPoDnech(const QString &identita,
                                                    qint64 odDne = std::numeric_limits<qint64>::min(),
                                                    qint64 doDne = std::numeric_limits<qint64>::max());
    std::optional<QList<DvojiceKlaves>> dvojice(const QString &identita);
    // The `nejvice` words typed wrong most often.
    std::optional<QList<ChybneSlovo>> chybnaSlova(const QString &identita, int nejvice);
    // The identity's sessions, oldest first; a test's session is the one with
    // its history record's title, date and time.
    std::optional<QList<SezeniKlaves>> sezeni(const QString &identita);
    // One session's keystrokes in the order typed (souhrnUhozu gives their
    // figures per key).
    std::optional<QList<UlozenyUhoz>> uhozySezeni(qint64 id);
    // The drill's target speed the identity chose; nothing when it chose
    // none, under the main identity, or when the database cannot be read.
    std::optional<int> cilovaRychlost(const QString &identita);

    // The first problem of this run for the user to hear: its text the first
    // time it is asked for after the problem arose, nothing before and ever
    // after.
    std::optional<QString> zpravaKOznameni();

    // The database closed (it opens again at the next operation).
    void zavrit();
    // SQLite's integrity check of the database: "ok" or what it found;
    // nothing when it cannot be opened.
    std::optional<QString> kontrola();

    // Tests: where the module is looked for (empty: beside the program), a
    // table to use instead of a module (the fuzz target links it), and how
    // long to wait for another program's lock (3 s unless set).
    void nastavitSlozkyModulu(const QStringList &slozky);
    void nastavitModul(const TModulKlaves *modul);
    void nastavitCekani(int ms) { m_cekaniMs = ms; }

private:
    enum class Soubor { VPoradku, ChybiSlozka, Slozka, Zvlastni, OdkazVen, PrilisVelky, Nepristupny };
    // What stands under the database's name; the name to open in `cil`.
    Soubor overitSoubor(QString *cil) const;
    // The open database, opened when it is not; null when it cannot be.
    DatabazeKlaves *databaze();
    // A damaged database moved aside; false when it could not be.
    bool odlozit(const QString &popis);
    // Runs `operace` on the database: a database found damaged is moved
    // aside and the operation tried once more on a new one.
    template <typename F> bool provest(F operace);
    void poznamenat(const QString &duvod);
    // What a failed open or operation tells the user.
    void poznamenatChybu(const ChybaDatabaze &chyba);
    void poznamenatText(const QString &text);

    QString m_slozka;
    std::unique_ptr<DatabazeKlaves> m_db;
    QString m_cesta;        // the file that is open
    quint64 m_zarizeni = 0; // and its device and inode, to see it replaced
    quint64 m_inode = 0;
    QStringList m_slozkyModulu;
    const TModulKlaves *m_modul = nullptr;
    bool m_modulHledan = false;
    int m_cekaniMs = 3000;
    QString m_zprava;
    bool m_oznameno = false;
};
