// The keystroke database on SQLite's C API: the module libtastro-klavesy.so.
//
// Rollback journal, not WAL: the users' folder may be a network home folder
// (WAL needs shared memory on one machine), a read-only database still reads
// (WAL would need its -shm file written), and a damaged file is moved aside
// with its journal alone. Each write is one short transaction per finished
// test, begun IMMEDIATE so that two running copies queue on the busy timeout
// instead of one of them failing on a lock upgrade.

#include "training/modulklaves.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <sqlite3.h>

namespace {

// --- the intervals as a blob -----------------------------------------------------------

// Little-endian 32-bit counts, the trailing empty buckets left out.
QByteArray zakodovat(const Intervaly &intervaly)
{
    // Trailing zero buckets are dropped: counts {3, 0, 5, 0, …} give three buckets and 12 bytes,
    // and all zeros give an empty blob.
    int delka = kPocetKosu;
    while (delka > 0 && intervaly[size_t(delka - 1)] == 0)
        --delka;
    QByteArray b(delka * 4, Qt::Uninitialized);
    for (int k = 0; k < delka; ++k) {
        const quint32 v = intervaly[size_t(k)];
        for (int i = 0; i < 4; ++i)
            b[k * 4 + i] = char((v >> (8 * i)) & 0xff);
    }
    return b;
}

// A blob of any other form (a damaged row) reads as no intervals.
Intervaly dekodovat(const void *data, int bajtu)
{
    Intervaly v{};
    // Shorter blobs than the full set are valid; the buckets they leave out stay zero from v{},
    // which mirrors the trimming in zakodovat.
    if (!data || bajtu <= 0 || bajtu % 4 != 0 || bajtu > kPocetKosu * 4)
        return v;
    const auto *p = static_cast<const unsigned char *>(data);
    for (int k = 0; k < bajtu / 4; ++k)
        v[size_t(k)] = quint32(p[k * 4]) | quint32(p[k * 4 + 1]) << 8 | quint32(p[k * 4 + 2]) << 16
            | quint32(p[k * 4 + 3]) << 24;
    return v;
}

Intervaly intervalyHodnoty(sqlite3_value *h)
{
    // NULL or any other non-blob value counts as all-zero intervals.
    if (sqlite3_value_type(h) != SQLITE_BLOB)
        return {};
    const void *data = sqlite3_value_blob(h);
    return dekodovat(data, sqlite3_value_bytes(h));
}

// tastro_intervaly(a, b): the bucket-wise sum of two interval blobs, as the
// aggregates' upserts add a session's intervals to those stored.
void sqlSecistIntervaly(sqlite3_context *kontext, int pocet, sqlite3_value **hodnoty)
{
    // The function is registered with exactly two arguments; any other count yields NULL.
    if (pocet != 2) {
        sqlite3_result_null(kontext);
        return;
    }
    Intervaly a = intervalyHodnoty(hodnoty[0]);
    const Intervaly b = intervalyHodnoty(hodnoty[1]);
    // Each bucket is combined by secistNasycene, and the result is encoded again with its trailing
    // zeros trimmed.
    for (size_t k = 0; k < a.size(); ++k)
        a[k] = secistNasycene(a[k], b[k]);
    const QByteArray blob = zakodovat(a);
    // SQLITE_TRANSIENT makes SQLite copy the blob, because the local QByteArray is gone after
    // return.
    sqlite3_result_blob(kontext, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
}

// --- statements ----------------------------------------------------------------------------

class Prikaz {
public:
    // Owns one prepared statement and finalizes it on destruction; copying is deleted so that the
    // statement is finalized only once.
    Prikaz() = default;
    ~Prikaz() { sqlite3_finalize(m_stmt); }
    Prikaz(const Prikaz &) = delete;
    Prikaz &operator=(const Prikaz &) = delete;

    int pripravit(sqlite3 *db, const char *sql)
    {
        zrusit();
        // Any statement already held is finalized first. PERSISTENT hints that the statement lives
        // for the whole connection.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    }
    void zrusit()
    {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    sqlite3_stmt *operator*() const { return m_stmt; }
    // Ready for the next use: bindings cleared.
    void vratit()
    {
        // Clearing the bindings matters for callers that leave a parameter unbound on purpose: it
        // is then NULL, not the previous row's value.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }

    void cislo(int i, qint64 v) { sqlite3_bind_int64(m_stmt, i, v); }
    void text(int i, const QString &s)
    {
        // The length is in bytes, two per UTF-16 unit. The copy made by SQLite lets the QString go
        // right after the call.
        sqlite3_bind_text16(m_stmt, i, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
    }
    void znak(int i, char16_t c)
    {
        // Character 0 is stored as NULL; sloupecZnak reads NULL back as 0, so the value survives
        // the round trip.
        if (c == 0)
            sqlite3_bind_null(m_stmt, i);
        else
            sqlite3_bind_text16(m_stmt, i, &c, 2, SQLITE_TRANSIENT);
    }
    void intervaly(int i, const Intervaly &v)
    {
        const QByteArray b = zakodovat(v);
        sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }

    qint64 sloupecCislo(int i) const { return sqlite3_column_int64(m_stmt, i); }
    QString sloupecText(int i) const
    {
        const void *t = sqlite3_column_text16(m_stmt, i);
        const int bajtu = sqlite3_column_bytes16(m_stmt, i);
        // Bytes are halved to UTF-16 units. A NULL column reads as an empty string.
        return t ? QString(static_cast<const QChar *>(t), bajtu / 2) : QString();
    }
    char16_t sloupecZnak(int i) const
    {
        const void *t = sqlite3_column_text16(m_stmt, i);
        // Only the first UTF-16 unit is returned; NULL or empty text gives 0.
        return t && sqlite3_column_bytes16(m_stmt, i) >= 2 ? *static_cast<const char16_t *>(t) : char16_t(0);
    }
    Intervaly sloupecIntervaly(int i) const
    {
        if (sqlite3_column_type(m_stmt, i) != SQLITE_BLOB)
            return {};
        const void *data = sqlite3_column_blob(m_stmt, i);
        return dekodovat(data, sqlite3_column_bytes(m_stmt, i));
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// Numbers that a damaged row may hold out of range are held to the field's.
qint32 na32(qint64 v)
{
    // Values are held to the 32-bit range: 5 000 000 000 becomes 2 147 483 647.
    return qint32(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

// The tables of schema version 1.
const char *const kSchema = R"(
CREATE TABLE sezeni (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  identita TEXT NOT NULL,
  jmeno TEXT NOT NULL,
  zacatek TEXT NOT NULL,
  den INTEGER NOT NULL,
  rezim TEXT NOT NULL,
  nazev TEXT NOT NULL,
  datum TEXT NOT NULL,
  cas TEXT NOT NULL,
  doba_s INTEGER NOT NULL,
  hrube_uhozy INTEGER NOT NULL,
  pocet_chyb INTEGER NOT NULL,
  ciste_uhozy INTEGER NOT NULL,
  ciste_uhozy_min INTEGER NOT NULL,
  procento_chyb INTEGER NOT NULL,
  pocet_uhozu INTEGER NOT NULL
);
CREATE INDEX sezeni_identity ON sezeni (identita, zacatek);
CREATE TABLE uhozy (
  sezeni INTEGER NOT NULL,
  poradi INTEGER NOT NULL,
  ocekavany TEXT,
  napsany TEXT,
  druh INTEGER NOT NULL,
  spravne INTEGER NOT NULL,
  zablokovany INTEGER NOT NULL,
  ms INTEGER,
  PRIMARY KEY (sezeni, poradi)
) WITHOUT ROWID;
CREATE TABLE klavesy (
  identita TEXT NOT NULL,
  klavesa INTEGER NOT NULL,
  den INTEGER NOT NULL,
  pokusy INTEGER NOT NULL,
  chyby INTEGER NOT NULL,
  casovane INTEGER NOT NULL,
  soucet_ms INTEGER NOT NULL,
  intervaly BLOB NOT NULL,
  PRIMARY KEY (identita, klavesa, den)
) WITHOUT ROWID;
CREATE TABLE dvojice (
  identita TEXT NOT NULL,
  prvni INTEGER NOT NULL,
  druha INTEGER NOT NULL,
  pokusy INTEGER NOT NULL,
  chyby INTEGER NOT NULL,
  casovane INTEGER NOT NULL,
  soucet_ms INTEGER NOT NULL,
  intervaly BLOB NOT NULL,
  PRIMARY KEY (identita, prvni, druha)
) WITHOUT ROWID;
CREATE TABLE slova (
  identita TEXT NOT NULL,
  slovo TEXT NOT NULL,
  napsano TEXT NOT NULL,
  pocet INTEGER NOT NULL,
  PRIMARY KEY (identita, slovo, napsano)
) WITHOUT ROWID;
)";

// What brings a file of schema version v up to v + 1 (entry v - 1). A new
// file is made as version 1 and brought up the same way, so that a file
// brought up to date has the same tables as a new one.
const char *const kMigrace[] = {
    // 2: the weak-key drill's target speed each identity chose.
    R"(
CREATE TABLE trenink (
  identita TEXT NOT NULL PRIMARY KEY,
  cilova_rychlost INTEGER NOT NULL
) WITHOUT ROWID;
)",
};
// Entry v − 1 brings version v to v + 1. With one entry, kVerzeSchematu is 2, and a new version
// needs exactly one more entry.
static_assert(std::size(kMigrace) == kVerzeSchematu - 1, "a step for every version");

const char *const kVlozitSezeni
    = "INSERT INTO sezeni (identita, jmeno, zacatek, den, rezim, nazev, datum, cas, doba_s, hrube_uhozy, "
      "pocet_chyb, ciste_uhozy, ciste_uhozy_min, procento_chyb, pocet_uhozu) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";
const char *const kVlozitUhoz = "INSERT INTO uhozy (sezeni, poradi, ocekavany, napsany, druh, spravne, zablokovany, "
                                "ms) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)";
// The upsert adds a session's counts to the identity/key/day row. It calls tastro_intervaly, so it
// can be prepared only after that function is registered.
const char *const kPricistKlavesu
    = "INSERT INTO klavesy (identita, klavesa, den, pokusy, chyby, casovane, soucet_ms, intervaly) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (identita, klavesa, den) DO UPDATE SET "
      "pokusy = pokusy + excluded.pokusy, chyby = chyby + excluded.chyby, casovane = casovane + excluded.casovane, "
      "soucet_ms = soucet_ms + excluded.soucet_ms, intervaly = tastro_intervaly(intervaly, excluded.intervaly)";
const char *const kPricistDvojici
    = "INSERT INTO dvojice (identita, prvni, druha, pokusy, chyby, casovane, soucet_ms, intervaly) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (identita, prvni, druha) DO UPDATE SET "
      "pokusy = pokusy + excluded.pokusy, chyby = chyby + excluded.chyby, casovane = casovane + excluded.casovane, "
      "soucet_ms = soucet_ms + excluded.soucet_ms, intervaly = tastro_intervaly(intervaly, excluded.intervaly)";
const char *const kPricistSlovo = "INSERT INTO slova (identita, slovo, napsano, pocet) VALUES (?1, ?2, ?3, ?4) "
                                  "ON CONFLICT (identita, slovo, napsano) DO UPDATE SET pocet = pocet + excluded.pocet";
// The day range is half-open: odDne inclusive, doDne exclusive.
const char *const kCistKlavesy = "SELECT klavesa, den, pokusy, chyby, casovane, soucet_ms, intervaly FROM klavesy "
                                 "WHERE identita = ?1 AND den >= ?2 AND den < ?3 ORDER BY klavesa, den";
const char *const kCistDvojice = "SELECT prvni, druha, pokusy, chyby, casovane, soucet_ms, intervaly FROM dvojice "
                                 "WHERE identita = ?1 ORDER BY prvni, druha";
// The most frequent mistakes come first; ties are ordered by word.
const char *const kCistSlova
    = "SELECT slovo, napsano, pocet FROM slova WHERE identita = ?1 ORDER BY pocet DESC, slovo, napsano";
const char *const kCistSezeni
    = "SELECT id, jmeno, zacatek, den, rezim, nazev, datum, cas, doba_s, hrube_uhozy, pocet_chyb, ciste_uhozy, "
      "ciste_uhozy_min, procento_chyb, pocet_uhozu FROM sezeni WHERE identita = ?1 ORDER BY zacatek, id";
const char *const kCistUhozy = "SELECT ocekavany, napsany, druh, spravne, zablokovany, ms FROM uhozy "
                               "WHERE sezeni = ?1 ORDER BY poradi";
const char *const kCistCil = "SELECT cilova_rychlost FROM trenink WHERE identita = ?1";
const char *const kZapsatCil = "INSERT INTO trenink (identita, cilova_rychlost) VALUES (?1, ?2) "
                               "ON CONFLICT (identita) DO UPDATE SET cilova_rychlost = excluded.cilova_rychlost";

StavDatabaze stavZKodu(int kod)
{
    // Extended codes are on for the connection, so the low byte picks the primary code: every
    // SQLITE_BUSY_* variant counts as locked.
    switch (kod & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return StavDatabaze::VPoradku;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StavDatabaze::Poskozena;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StavDatabaze::Zamcena;
    case SQLITE_READONLY:
        return StavDatabaze::JenProCteni;
    default:
        return StavDatabaze::Chyba;
    }
}

// Always returns false, so callers can return it directly; chyba may be null.
bool selhat(ChybaDatabaze *chyba, StavDatabaze stav, const QString &popis)
{
    if (chyba) {
        chyba->stav = stav;
        chyba->popis = popis;
    }
    return false;
}

// What went wrong in the user's words, with SQLite's own after them.
QString popisKodu(int kod, const char *text)
{
    QString popis;
    switch (kod & 0xff) {
    case SQLITE_NOTADB:
        popis = QStringLiteral("soubor není databází");
        break;
    case SQLITE_CORRUPT:
        popis = QStringLiteral("obsah databáze je porušený");
        break;
    case SQLITE_CANTOPEN:
        popis = QStringLiteral("soubor nelze otevřít ani vytvořit");
        break;
    case SQLITE_IOERR:
        popis = QStringLiteral("chyba při čtení nebo zápisu");
        break;
    case SQLITE_FULL:
        popis = QStringLiteral("na disku není místo");
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        popis = QStringLiteral("chybí oprávnění");
        break;
    default:
        popis = QStringLiteral("chyba SQLite %1").arg(kod);
        break;
    }
    // SQLite's own message follows a dash when there is one.
    return text && *text ? popis + QStringLiteral(" – ") + QString::fromUtf8(text) : popis;
}

bool selhatKodem(ChybaDatabaze *chyba, sqlite3 *db, int kod)
{
    // With a connection, the message of its last failed call is used; without one, only the code's
    // generic text.
    return selhat(chyba, stavZKodu(kod), popisKodu(kod, db ? sqlite3_errmsg(db) : sqlite3_errstr(kod)));
}

class SqliteKlavesy final : public DatabazeKlaves {
public:
    explicit SqliteKlavesy(sqlite3 *db)
        : m_db(db)
    {
    }
    ~SqliteKlavesy() override
    {
        // The statements go before the connection they belong to.
        for (Prikaz *p : prikazy())
            p->zrusit();
        // The connection is closed only after all its statements are finalized above.
        sqlite3_close_v2(m_db);
    }

    // Everything a connection needs before it is used; false when the file is
    // no database of this program or cannot be made one.
    bool pripravit(int cekaniMs, ChybaDatabaze *chyba);

    bool jenProCteni() const override { return m_jenProCteni; }
    bool zapsat(const ZapisSezeni &zapis, qint64 *id, ChybaDatabaze *chyba) override;
    bool odebratIdentitu(const QString &klic, ChybaDatabaze *chyba) override;
    bool nastavitCilovouRychlost(const QString &klic, qint64 rychlost, ChybaDatabaze *chyba) override;
    bool klavesy(const QString &klic, qint64 odDne, qint64 doDne, QList<DenKlavesy> *vysledek,
                 ChybaDatabaze *chyba) override;
    bool dvojice(const QString &klic, QList<DvojiceKlaves> *vysledek, ChybaDatabaze *chyba) override;
    bool slova(const QString &klic, QList<ChybaVeSlove> *vysledek, ChybaDatabaze *chyba) override;
    bool sezeni(const QString &klic, QList<SezeniKlaves> *vysledek, ChybaDatabaze *chyba) override;
    bool uhozy(qint64 sezeni, QList<UlozenyUhoz> *vysledek, ChybaDatabaze *chyba) override;
    bool cilovaRychlost(const QString &klic, qint64 *vysledek, ChybaDatabaze *chyba) override;
    QString kontrola() override;

private:
    // What became of making a new file's tables or bringing an older schema
    // up to date.
    enum class Prevod { Hotovo, Cizi, Novejsi, Selhal };

    // Lists all twelve statement members; it must be kept in step with them, or the destructor
    // leaves one unfinalized before the close.
    std::array<Prikaz *, 12> prikazy()
    {
        return {&m_vlozitSezeni, &m_vlozitUhoz, &m_pricistKlavesu, &m_pricistDvojici, &m_pricistSlovo, &m_cistKlavesy,
                &m_cistDvojice,  &m_cistSlova,  &m_cistSezeni,     &m_cistUhozy,      &m_cistCil,      &m_zapsatCil};
    }
    int provest(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }
    // A PRAGMA's number; false when it could not be read.
    bool cislo(const char *sql, qint64 *hodnota, int *kod);
    void vratitTransakci()
    {
        // Rolls back only when a transaction is open, so it is harmless after a BEGIN that failed.
        if (!sqlite3_get_autocommit(m_db))
            provest("ROLLBACK");
    }
    // Runs a prepared write to its end.
    int dokoncit(Prikaz &p)
    {
        const int kod = sqlite3_step(*p);
        p.vratit();
        // The statement is reset before returning, so it is reusable even after a failure;
        // SQLITE_DONE is reported as SQLITE_OK.
        return kod == SQLITE_DONE ? SQLITE_OK : kod;
    }
    bool zapsatVTransakci(const ZapisSezeni &zapis, qint64 *id, int *kod);
    // Makes the tables of a new file, or brings the schema of an older one
    // up to date once SQLite's integrity check finds it whole, in one
    // transaction: another copy may have done either meanwhile. The file's
    // version then in `verze`.
    Prevod prevest(qint64 *verze, ChybaDatabaze *chyba);
    // The file has the table of the drill's target speeds.
    bool maTrenink() const { return m_verze >= 2; }
    // Prepares the statements the schema has tables for that are not yet;
    // SQLite's code of the first that fails (SQLITE_ERROR: it does not fit
    // the tables).
    int pripravitPrikazy();

    sqlite3 *m_db = nullptr;
    bool m_jenProCteni = false;
    qint64 m_verze = 0; // the schema the file has
    Prikaz m_vlozitSezeni, m_vlozitUhoz, m_pricistKlavesu, m_pricistDvojici, m_pricistSlovo;
    Prikaz m_cistKlavesy, m_cistDvojice, m_cistSlova, m_cistSezeni, m_cistUhozy;
    Prikaz m_cistCil, m_zapsatCil;
};

bool SqliteKlavesy::cislo(const char *sql, qint64 *hodnota, int *kod)
{
    // The statement is local and finalized on return. Only the first column of the first row is
    // read; no row returns false with SQLITE_DONE in kod.
    Prikaz p;
    *kod = p.pripravit(m_db, sql);
    if (*kod != SQLITE_OK)
        return false;
    *kod = sqlite3_step(*p);
    if (*kod != SQLITE_ROW)
        return false;
    *hodnota = p.sloupecCislo(0);
    *kod = SQLITE_OK;
    return true;
}

bool SqliteKlavesy::pripravit(int cekaniMs, ChybaDatabaze *chyba)
{
    sqlite3_extended_result_codes(m_db, 1);
    // The timeout is what lets a BEGIN IMMEDIATE from another copy wait instead of failing at
    // once.
    sqlite3_busy_timeout(m_db, cekaniMs);
    // A file from elsewhere can run nothing of its own: no triggers or views
    // calling functions, no writes to the schema through SQL.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    // Registered before any statement is prepared, because the aggregate upserts call it.
    int kod
        = sqlite3_create_function_v2(m_db, "tastro_intervaly", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     nullptr, sqlSecistIntervaly, nullptr, nullptr, nullptr);
    if (kod != SQLITE_OK)
        return selhatKodem(chyba, m_db, kod);
    // Damage inside a page is found when the page is read, not later.
    provest("PRAGMA cell_size_check = ON");
    // sqlite3_db_readonly returns 1 only for a read-only main database, so −1 for an unknown name
    // counts as writable.
    m_jenProCteni = sqlite3_db_readonly(m_db, "main") == 1;

    // What the file is: reading its header finds a file that is no database.
    qint64 znacka = 0, verze = 0, objektu = 0, cizich = 0;
    if (!cislo("PRAGMA application_id", &znacka, &kod) || !cislo("PRAGMA user_version", &verze, &kod)
        || !cislo("SELECT count(*) FROM sqlite_schema", &objektu, &kod)
        || !cislo("SELECT count(*) FROM sqlite_schema WHERE type IN ('trigger', 'view')", &cizich, &kod))
        return selhatKodem(chyba, m_db, kod);
    const auto cizi = [chyba] {
        return selhat(chyba, StavDatabaze::Poskozena, QStringLiteral("soubor není databází tohoto programu"));
    };
    // Decides what the file is. Application id 0 with version 0 and no objects is a new, empty
    // file. Our id with a version above kVerzeSchematu is a newer schema. Any trigger or view, a
    // version without our id, or objects without a version is foreign.
    if (znacka != 0 && znacka != kZnackaSouboru)
        return cizi();
    if (znacka == kZnackaSouboru && verze > kVerzeSchematu)
        return selhat(chyba, StavDatabaze::NovejsiSchema, QStringLiteral("schéma verze %1").arg(verze));
    if (cizich > 0 || (verze != 0 && znacka != kZnackaSouboru) || (verze == 0 && objektu != 0))
        return cizi();
    // An empty file cannot be given tables when it is read-only.
    if (verze == 0 && m_jenProCteni)
        return selhat(chyba, StavDatabaze::JenProCteni, QStringLiteral("databázi nelze založit"));
    // A read-only older file skips migration and is used with the statements its version allows.
    if (verze < kVerzeSchematu && !m_jenProCteni) {
        const qint64 puvodni = verze;
        ChybaDatabaze chybaPrevodu;
        // prevest reads the version again inside its transaction and may find it already raised by
        // another copy.
        switch (prevest(&verze, &chybaPrevodu)) {
        case Prevod::Hotovo:
            break;
        case Prevod::Cizi:
            return cizi();
        case Prevod::Novejsi:
            return selhat(chyba, StavDatabaze::NovejsiSchema, QStringLiteral("schéma verze %1").arg(verze));
        case Prevod::Selhal:
            // A new file has no tables to work with, and a damaged one goes
            // aside. An older schema still reads and takes sessions as it is
            // (a lock held too long, a folder that takes no journal): it is
            // brought up to date at a later opening.
            if (puvodni == 0 || chybaPrevodu.stav == StavDatabaze::Poskozena) {
                if (chyba)
                    *chyba = chybaPrevodu;
                return false;
            }
            // With the original version kept, maTrenink stays false, and the target-speed
            // operations refuse or report nothing.
            verze = puvodni;
            break;
        }
    }
    m_verze = verze;
    if (!m_jenProCteni)
        provest("PRAGMA journal_mode = DELETE");

    // Statements that do not fit the tables: the tables are not this program's.
    kod = pripravitPrikazy();
    if (kod == SQLITE_ERROR)
        return cizi();
    if (kod != SQLITE_OK)
        return selhatKodem(chyba, m_db, kod);
    return true;
}

int SqliteKlavesy::pripravitPrikazy()
{
    const std::pair<Prikaz *, const char *> sql[]
        = {{&m_vlozitSezeni, kVlozitSezeni},     {&m_vlozitUhoz, kVlozitUhoz},     {&m_pricistKlavesu, kPricistKlavesu},
           {&m_pricistDvojici, kPricistDvojici}, {&m_pricistSlovo, kPricistSlovo}, {&m_cistKlavesy, kCistKlavesy},
           {&m_cistDvojice, kCistDvojice},       {&m_cistSlova, kCistSlova},       {&m_cistSezeni, kCistSezeni},
           {&m_cistUhozy, kCistUhozy},           {&m_cistCil, kCistCil},           {&m_zapsatCil, kZapsatCil}};
    for (const auto &[p, text] : sql) {
        // A schema of version 1 has no table of target speeds.
        if (**p || ((p == &m_cistCil || p == &m_zapsatCil) && !maTrenink()))
            continue;
        if (const int kod = p->pripravit(m_db, text); kod != SQLITE_OK)
            return kod;
    }
    return SQLITE_OK;
}

SqliteKlavesy::Prevod SqliteKlavesy::prevest(qint64 *verze, ChybaDatabaze *chyba)
{
    // Records the error before rolling back, so sqlite3_errmsg still describes the failure.
    const auto selhal = [&](int kod) {
        selhatKodem(chyba, m_db, kod);
        vratitTransakci();
        return Prevod::Selhal;
    };
    // IMMEDIATE takes the write lock at once, so the version read below cannot change before the
    // commit.
    int kod = provest("BEGIN IMMEDIATE");
    if (kod != SQLITE_OK)
        return selhal(kod);
    qint64 objektu = 0;
    if (!cislo("PRAGMA user_version", verze, &kod) || !cislo("SELECT count(*) FROM sqlite_schema", &objektu, &kod))
        return selhal(kod);
    if (*verze > kVerzeSchematu || (*verze == 0 && objektu != 0)) {
        vratitTransakci();
        return *verze > kVerzeSchematu ? Prevod::Novejsi : Prevod::Cizi;
    }
    if (*verze >= 1) {
        // An older file is changed only when it is whole: a damaged one goes
        // aside as it was, not brought up to date first.
        QString nalezeno;
        {
            Prikaz p;
            kod = p.pripravit(m_db, "PRAGMA integrity_check");
            // Steps over every row, keeping the first one; a whole file returns the single row
            // "ok".
            for (int krok = 0; kod == SQLITE_OK && (krok = sqlite3_step(*p)) != SQLITE_DONE;) {
                if (krok != SQLITE_ROW)
                    kod = krok;
                else if (nalezeno.isEmpty())
                    nalezeno = p.sloupecText(0);
            }
        }
        if (kod != SQLITE_OK)
            return selhal(kod);
        if (nalezeno != QLatin1String("ok")) {
            selhat(chyba, StavDatabaze::Poskozena, popisKodu(SQLITE_CORRUPT, nalezeno.toUtf8().constData()));
            vratitTransakci();
            return Prevod::Selhal;
        }
        // Nor is a file changed whose tables are not this program's.
        m_verze = *verze;
        kod = pripravitPrikazy();
        if (kod == SQLITE_ERROR) {
            vratitTransakci();
            return Prevod::Cizi;
        }
        if (kod != SQLITE_OK)
            return selhal(kod);
    }
    qint64 v = *verze;
    // A new file gets the version-1 tables and the program's application id, and is then migrated
    // like any version-1 file.
    if (v == 0) {
        const QByteArray znackaSql = "PRAGMA application_id = " + QByteArray::number(kZnackaSouboru);
        kod = provest(kSchema);
        if (kod == SQLITE_OK)
            kod = provest(znackaSql.constData());
        v = 1;
    }
    // From v = 1 with kVerzeSchematu 2, this runs kMigrace[0] once.
    for (; kod == SQLITE_OK && v < kVerzeSchematu; ++v)
        kod = provest(kMigrace[v - 1]);
    // A migration's CREATE TABLE fails with SQLITE_ERROR when the table already exists.
    if ((kod & 0xff) == SQLITE_ERROR) {
        // A table of a later version already there: no file of this program.
        vratitTransakci();
        return Prevod::Cizi;
    }
    // The version is raised inside the same transaction, so a failed commit leaves the file at its
    // old version.
    const QByteArray verzeSql = "PRAGMA user_version = " + QByteArray::number(kVerzeSchematu);
    if (kod == SQLITE_OK)
        kod = provest(verzeSql.constData());
    if (kod == SQLITE_OK)
        kod = provest("COMMIT");
    if (kod != SQLITE_OK)
        return selhal(kod);
    *verze = kVerzeSchematu;
    return Prevod::Hotovo;
}

bool SqliteKlavesy::zapsatVTransakci(const ZapisSezeni &zapis, qint64 *id, int *kod)
{
    const SezeniKlaves &s = zapis.sezeni;
    Prikaz &ps = m_vlozitSezeni;
    // The identita column takes zapis.klic, and the jmeno column takes s.identita.
    ps.text(1, zapis.klic);
    ps.text(2, s.identita);
    ps.text(3, s.zacatek);
    ps.cislo(4, s.den);
    ps.text(5, s.rezim);
    ps.text(6, s.nazev);
    ps.text(7, s.datum);
    ps.text(8, s.cas);
    ps.cislo(9, s.dobaSekund);
    ps.cislo(10, s.hrubeUhozy);
    ps.cislo(11, s.pocetChyb);
    ps.cislo(12, s.cisteUhozy);
    ps.cislo(13, s.cisteUhozyMin);
    ps.cislo(14, s.procentoChyb);
    ps.cislo(15, zapis.uhozy.size());
    if ((*kod = dokoncit(ps)) != SQLITE_OK)
        return false;
    // The id of the session row just inserted, read on the same connection inside this
    // transaction.
    const qint64 sezeni = sqlite3_last_insert_rowid(m_db);

    Prikaz &pu = m_vlozitUhoz;
    for (qsizetype i = 0; i < zapis.uhozy.size(); ++i) {
        const UlozenyUhoz &u = zapis.uhozy[i];
        pu.cislo(1, sezeni);
        // The index in the list becomes poradi, the order uhozy() reads the keystrokes back in.
        pu.cislo(2, i);
        pu.znak(3, u.ocekavany);
        pu.znak(4, u.napsany);
        pu.cislo(5, u.druh);
        pu.cislo(6, u.spravne ? 1 : 0);
        pu.cislo(7, u.zablokovany ? 1 : 0);
        // A time outside 0…kNejdelsiInterval stays unbound and is stored as NULL, because vratit
        // cleared the previous binding; reading it back gives −1.
        if (u.ms >= 0 && u.ms <= kNejdelsiInterval)
            pu.cislo(8, u.ms);
        if ((*kod = dokoncit(pu)) != SQLITE_OK)
            return false;
    }
    // Binds the parameters the key and pair upserts share; the caller binds ?2 and ?3.
    const auto cetnosti = [&zapis](Prikaz &p, const Cetnosti &c) {
        p.text(1, zapis.klic);
        p.cislo(4, c.pokusy);
        p.cislo(5, c.chyby);
        p.cislo(6, c.casovane);
        p.cislo(7, c.soucetMs);
        p.intervaly(8, c.intervaly);
    };
    for (const DenKlavesy &k : zapis.klavesy) {
        cetnosti(m_pricistKlavesu, k.c);
        m_pricistKlavesu.cislo(2, k.klavesa);
        m_pricistKlavesu.cislo(3, k.den);
        if ((*kod = dokoncit(m_pricistKlavesu)) != SQLITE_OK)
            return false;
    }
    for (const DvojiceKlaves &d : zapis.dvojice) {
        cetnosti(m_pricistDvojici, d.c);
        m_pricistDvojici.cislo(2, d.prvni);
        m_pricistDvojici.cislo(3, d.druha);
        if ((*kod = dokoncit(m_pricistDvojici)) != SQLITE_OK)
            return false;
    }
    for (const ChybaVeSlove &c : zapis.slova) {
        m_pricistSlovo.text(1, zapis.klic);
        m_pricistSlovo.text(2, c.slovo);
        m_pricistSlovo.text(3, c.napsano);
        m_pricistSlovo.cislo(4, c.pocet);
        if ((*kod = dokoncit(m_pricistSlovo)) != SQLITE_OK)
            return false;
    }
    if (id)
        *id = sezeni;
    return true;
}

bool SqliteKlavesy::zapsat(const ZapisSezeni &zapis, qint64 *id, ChybaDatabaze *chyba)
{
    if (m_jenProCteni)
        return selhat(chyba, StavDatabaze::JenProCteni, QStringLiteral("databáze je jen pro čtení"));
    int kod = provest("BEGIN IMMEDIATE");
    // The whole session is written in one transaction: any failing statement rolls back all of it,
    // including the session row.
    if (kod == SQLITE_OK && zapsatVTransakci(zapis, id, &kod))
        kod = provest("COMMIT");
    if (kod != SQLITE_OK) {
        selhatKodem(chyba, m_db, kod);
        vratitTransakci();
        return false;
    }
    return true;
}

bool SqliteKlavesy::odebratIdentitu(const QString &klic, ChybaDatabaze *chyba)
{
    if (m_jenProCteni)
        return selhat(chyba, StavDatabaze::JenProCteni, QStringLiteral("databáze je jen pro čtení"));
    // Keystrokes are deleted before sessions, because their subquery finds them by the identity's
    // sessions.
    static const char *const kOdebrat[] = {
        "DELETE FROM uhozy WHERE sezeni IN (SELECT id FROM sezeni WHERE identita = ?1)",
        "DELETE FROM sezeni WHERE identita = ?1",
        "DELETE FROM klavesy WHERE identita = ?1",
        "DELETE FROM dvojice WHERE identita = ?1",
        "DELETE FROM slova WHERE identita = ?1",
        "DELETE FROM trenink WHERE identita = ?1",
    };
    int kod = provest("BEGIN IMMEDIATE");
    for (const char *sql : kOdebrat) {
        if (kod != SQLITE_OK)
            break;
        // The last entry, for trenink, is skipped when the file has no such table.
        if (sql == kOdebrat[std::size(kOdebrat) - 1] && !maTrenink())
            continue;
        // Prepared for each call and finalized at the end of each pass.
        Prikaz p;
        kod = p.pripravit(m_db, sql);
        if (kod == SQLITE_OK) {
            p.text(1, klic);
            kod = dokoncit(p);
        }
    }
    if (kod == SQLITE_OK)
        kod = provest("COMMIT");
    if (kod != SQLITE_OK) {
        selhatKodem(chyba, m_db, kod);
        vratitTransakci();
        return false;
    }
    return true;
}

bool SqliteKlavesy::nastavitCilovouRychlost(const QString &klic, qint64 rychlost, ChybaDatabaze *chyba)
{
    if (m_jenProCteni)
        return selhat(chyba, StavDatabaze::JenProCteni, QStringLiteral("databáze je jen pro čtení"));
    // A file whose migration failed at opening is still at version 1 and has no table for the
    // target.
    if (!maTrenink())
        return selhat(chyba, StavDatabaze::Chyba,
                      QStringLiteral("databázi verze %1 se nepodařilo převést na verzi %2, a tak do ní nelze uložit "
                                     "cílovou rychlost tréninku")
                          .arg(m_verze)
                          .arg(kVerzeSchematu));
    m_zapsatCil.text(1, klic);
    m_zapsatCil.cislo(2, rychlost);
    // Runs outside an explicit transaction, so SQLite commits it by itself.
    if (const int kod = dokoncit(m_zapsatCil); kod != SQLITE_OK)
        return selhatKodem(chyba, m_db, kod);
    return true;
}

// Reads the rows of a prepared query, bound by `svazat`, with `radek` for each.
template <typename Svazat, typename Radek>
bool cist(sqlite3 *db, Prikaz &p, Svazat svazat, Radek radek, ChybaDatabaze *chyba)
{
    // Rows read before a failing step stay with the caller. The statement is reset and its
    // bindings cleared in either case.
    svazat(p);
    int kod;
    while ((kod = sqlite3_step(*p)) == SQLITE_ROW)
        radek(p);
    p.vratit();
    if (kod != SQLITE_DONE)
        return selhatKodem(chyba, db, kod);
    return true;
}

Cetnosti cetnostiRadku(const Prikaz &p, int od)
{
    // Reads five columns from od onward in the order pokusy, chyby, casovane, soucet_ms,
    // intervaly, as every aggregate SELECT lists them.
    Cetnosti c;
    c.pokusy = p.sloupecCislo(od);
    c.chyby = p.sloupecCislo(od + 1);
    c.casovane = p.sloupecCislo(od + 2);
    c.soucetMs = p.sloupecCislo(od + 3);
    c.intervaly = p.sloupecIntervaly(od + 4);
    return c;
}

bool SqliteKlavesy::klavesy(const QString &klic, qint64 odDne, qint64 doDne, QList<DenKlavesy> *vysledek,
                            ChybaDatabaze *chyba)
{
    // Emptied first, so the list never mixes old results with new.
    vysledek->clear();
    return cist(
        m_db, m_cistKlavesy,
        [&](Prikaz &p) {
            p.text(1, klic);
            p.cislo(2, odDne);
            p.cislo(3, doDne);
        },
        [&](const Prikaz &p) {
            vysledek->append({na32(p.sloupecCislo(0)), p.sloupecCislo(1), cetnostiRadku(p, 2)});
        },
        chyba);
}

bool SqliteKlavesy::dvojice(const QString &klic, QList<DvojiceKlaves> *vysledek, ChybaDatabaze *chyba)
{
    vysledek->clear();
    return cist(
        m_db, m_cistDvojice, [&](Prikaz &p) { p.text(1, klic); },
        [&](const Prikaz &p) {
            vysledek->append({na32(p.sloupecCislo(0)), na32(p.sloupecCislo(1)), cetnostiRadku(p, 2)});
        },
        chyba);
}

bool SqliteKlavesy::slova(const QString &klic, QList<ChybaVeSlove> *vysledek, ChybaDatabaze *chyba)
{
    vysledek->clear();
    return cist(
        m_db, m_cistSlova, [&](Prikaz &p) { p.text(1, klic); },
        [&](const Prikaz &p) {
            vysledek->append({p.sloupecText(0), p.sloupecText(1), p.sloupecCislo(2)});
        },
        chyba);
}

bool SqliteKlavesy::sezeni(const QString &klic, QList<SezeniKlaves> *vysledek, ChybaDatabaze *chyba)
{
    vysledek->clear();
    return cist(
        m_db, m_cistSezeni, [&](Prikaz &p) { p.text(1, klic); },
        [&](const Prikaz &p) {
            SezeniKlaves s;
            s.id = p.sloupecCislo(0);
            s.identita = p.sloupecText(1);
            s.zacatek = p.sloupecText(2);
            s.den = p.sloupecCislo(3);
            s.rezim = p.sloupecText(4);
            s.nazev = p.sloupecText(5);
            s.datum = p.sloupecText(6);
            s.cas = p.sloupecText(7);
            s.dobaSekund = na32(p.sloupecCislo(8));
            s.hrubeUhozy = na32(p.sloupecCislo(9));
            s.pocetChyb = na32(p.sloupecCislo(10));
            s.cisteUhozy = na32(p.sloupecCislo(11));
            s.cisteUhozyMin = na32(p.sloupecCislo(12));
            s.procentoChyb = p.sloupecCislo(13);
            s.pocetUhozu = p.sloupecCislo(14);
            vysledek->append(s);
        },
        chyba);
}

bool SqliteKlavesy::uhozy(qint64 sezeni, QList<UlozenyUhoz> *vysledek, ChybaDatabaze *chyba)
{
    vysledek->clear();
    return cist(
        m_db, m_cistUhozy, [&](Prikaz &p) { p.cislo(1, sezeni); },
        [&](const Prikaz &p) {
            UlozenyUhoz u;
            u.ocekavany = p.sloupecZnak(0);
            u.napsany = p.sloupecZnak(1);
            const qint64 druh = p.sloupecCislo(2);
            // A kind outside Znak…JinaUprava reads as JinaUprava.
            u.druh = druh >= UlozenyUhoz::Znak && druh <= UlozenyUhoz::JinaUprava ? UlozenyUhoz::Druh(druh)
                                                                                  : UlozenyUhoz::JinaUprava;
            u.spravne = p.sloupecCislo(3) != 0;
            u.zablokovany = p.sloupecCislo(4) != 0;
            const qint64 ms = p.sloupecCislo(5);
            // NULL, or a time outside 0…kNejdelsiInterval, reads as −1.
            u.ms = sqlite3_column_type(*p, 5) == SQLITE_NULL || ms < 0 || ms > kNejdelsiInterval ? -1 : qint32(ms);
            vysledek->append(u);
        },
        chyba);
}

bool SqliteKlavesy::cilovaRychlost(const QString &klic, qint64 *vysledek, ChybaDatabaze *chyba)
{
    *vysledek = 0;
    // A version-1 file has no target table; the result stays 0 with success, as it does when the
    // identity has no row.
    if (!maTrenink())
        return true;
    return cist(
        m_db, m_cistCil, [&](Prikaz &p) { p.text(1, klic); }, [&](const Prikaz &p) { *vysledek = p.sloupecCislo(0); },
        chyba);
}

QString SqliteKlavesy::kontrola()
{
    Prikaz p;
    // The integrity check's lines are joined by newlines: "ok" for a whole file, otherwise the
    // problems found, plus SQLite's message when the check itself fails.
    if (const int kod = p.pripravit(m_db, "PRAGMA integrity_check"); kod != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(m_db));
    QStringList radky;
    int kod;
    while ((kod = sqlite3_step(*p)) == SQLITE_ROW)
        radky.append(p.sloupecText(0));
    if (kod != SQLITE_DONE)
        radky.append(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return radky.join(QLatin1Char('\n'));
}

// A database in WAL mode is none this program wrote: SQLite would make files
// beside it and replay its log into it before anything could tell.
bool vRezimuWal(const QString &cesta)
{
    QFile f(cesta);
    // An unreadable or missing file is left for sqlite3_open_v2 to report or create.
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray hlavicka = f.read(20);
    // Bytes 18 and 19 of an SQLite header are the write and read format versions; 2 in either
    // means WAL.
    return hlavicka.size() == 20 && hlavicka.startsWith(QByteArrayView("SQLite format 3\0", 16))
        && (hlavicka[18] == 2 || hlavicka[19] == 2);
}

DatabazeKlaves *otevritDatabazi(const QString &cesta, int cekaniMs, ChybaDatabaze *chyba)
{
    // Checked before opening, because opening alone could start SQLite's WAL recovery.
    if (vRezimuWal(cesta)) {
        selhat(chyba, StavDatabaze::Poskozena, QStringLiteral("soubor není databází tohoto programu"));
        return nullptr;
    }
    sqlite3 *db = nullptr;
    // Never through a link: the program has resolved the name it hands over.
    const int kod = sqlite3_open_v2(cesta.toUtf8().constData(), &db,
                                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (kod != SQLITE_OK) {
        // A failed open may still return a handle, which must be closed; closing null does
        // nothing.
        selhatKodem(chyba, db, kod);
        sqlite3_close_v2(db);
        return nullptr;
    }
    auto databaze = std::make_unique<SqliteKlavesy>(db);
    // On failure the unique_ptr deletes the object, which finalizes its statements and closes the
    // connection.
    if (!databaze->pripravit(cekaniMs, chyba))
        return nullptr;
    // A successful open leaves chyba empty.
    if (chyba)
        *chyba = {};
    // The caller owns the returned database.
    return databaze.release();
}

} // namespace

// Exported with C linkage so the program can look the module up by name. It returns one static
// table holding the module version and the open function.
extern "C" Q_DECL_EXPORT const TModulKlaves *tastroModulKlaves()
{
    static const TModulKlaves modul{kVerzeModuluKlaves, otevritDatabazi};
    return &modul;
}
