/*
 * Keeps the keystroke statistics for the users' folder in one database file reached through the
 * module. databaze() checks what stands at the file's name, following a link once only when it
 * stays within the folder. It loads the module on first need, opens the file and keeps the
 * connection while the same file, by device and inode, is still under that name. Every operation
 * goes through provest, which on damage moves the file aside and retries once on a new one.
 * Failures leave a single message, handed out once by zpravaKOznameni. For an identity jeHlavni
 * accepts, writes do nothing and report success.
 */
#include "ulozisteuhozu.h"

#include "evaluation/hotovytest.h"
#include "identities/identity.h"
#include "platform/fso.h"
#include "platform/moduly.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <sys/stat.h>

namespace {

// A database larger than this is not opened: a million keystrokes take some 40 MB.
constexpr qint64 kNejvetsiDatabaze = qint64(2) * 1024 * 1024 * 1024;

// stat follows links, so this gives the device and inode of the file itself; a file renamed or
// replaced under the same name gives other values. False when stat fails, as for a missing file.
bool zjistitSoubor(const QString &cesta, quint64 *zarizeni, quint64 *inode)
{
    struct stat st { };
    if (::stat(QFile::encodeName(cesta).constData(), &st) != 0)
        return false;
    *zarizeni = quint64(st.st_dev);
    *inode = quint64(st.st_ino);
    return true;
}

// The slash keeps a sibling out: "/a/bc" does not start with "/a/b/", so it is not inside "/a/b".
bool uvnitr(const QString &cesta, const QString &slozka)
{
    return cesta.startsWith(slozka + QLatin1Char('/'));
}

} // namespace

UlozisteUhozu::UlozisteUhozu(const QString &slozkaUzivatelu)
    : m_slozka(slozkaUzivatelu)
{
}

UlozisteUhozu::~UlozisteUhozu() = default;

QString UlozisteUhozu::soubor() const
{
    return QDir(m_slozka).filePath(nazevSouboru());
}

// Closes the connection and forgets the module, so the next databaze() searches these folders. An
// empty list falls back to slozkyModulu().
void UlozisteUhozu::nastavitSlozkyModulu(const QStringList &slozky)
{
    zavrit();
    m_slozkyModulu = slozky;
    m_modul = nullptr;
    m_modulHledan = false;
}

// The module given is used as it is: m_modulHledan stops databaze() from loading one, and a null
// module gives the message that it was not found.
void UlozisteUhozu::nastavitModul(const TModulKlaves *modul)
{
    zavrit();
    m_modul = modul;
    m_modulHledan = true;
}

// Clearing m_cesta makes poznamenat name soubor() again until a file is opened.
void UlozisteUhozu::zavrit()
{
    m_db.reset();
    m_cesta.clear();
}

// --- the file --------------------------------------------------------------------------------

UlozisteUhozu::Soubor UlozisteUhozu::overitSoubor(QString *cil) const
{
    // *cil is set whenever VPoradku is returned, and it is always a path under the canonical
    // folder or the checked link target.
    if (!isListableFolder(m_slozka))
        return Soubor::ChybiSlozka;
    // Canonical, so that the link target's folder, made canonical too, compares equal even when
    // the users' folder is reached through links or "..".
    const QString slozka = QFileInfo(m_slozka).canonicalFilePath();
    const QString jmeno = soubor();
    qint64 velikost = 0;
    switch (entryType(jmeno, &velikost)) {
    case EntryType::Missing:
        *cil = QDir(slozka).filePath(nazevSouboru());
        return Soubor::VPoradku;
    case EntryType::Regular:
        *cil = QDir(slozka).filePath(nazevSouboru());
        return velikost > kNejvetsiDatabaze ? Soubor::PrilisVelky : Soubor::VPoradku;
    case EntryType::Folder:
        return Soubor::Slozka;
    case EntryType::Special:
        return Soubor::Zvlastni;
    case EntryType::Unknown:
        return Soubor::Nepristupny;
    case EntryType::Link:
        break;
    }
    // A link is followed once, and only to a file in the users' folder (a
    // missing one is made there).
    const QString cilOdkazu = QFileInfo(jmeno).symLinkTarget();
    if (cilOdkazu.isEmpty())
        return Soubor::OdkazVen;
    // Only the target's folder is resolved, not the target itself. A target that is a link again
    // is refused below instead of being followed further.
    const QString slozkaCile = QFileInfo(QFileInfo(cilOdkazu).absolutePath()).canonicalFilePath();
    if (slozkaCile.isEmpty() || (slozkaCile != slozka && !uvnitr(slozkaCile, slozka)))
        return Soubor::OdkazVen;
    *cil = QDir(slozkaCile).filePath(QFileInfo(cilOdkazu).fileName());
    // A missing target is VPoradku: the module then makes the file at the target, inside the
    // folder.
    switch (entryType(*cil, &velikost)) {
    case EntryType::Missing:
        return Soubor::VPoradku;
    case EntryType::Regular:
        return velikost > kNejvetsiDatabaze ? Soubor::PrilisVelky : Soubor::VPoradku;
    case EntryType::Folder:
        return Soubor::Slozka;
    case EntryType::Link:
        return Soubor::OdkazVen;
    case EntryType::Special:
        return Soubor::Zvlastni;
    case EntryType::Unknown:
        break;
    }
    return Soubor::Nepristupny;
}

DatabazeKlaves *UlozisteUhozu::databaze()
{
    if (m_db) {
        // Another copy may have moved the file aside, or someone deleted it:
        // a connection to a file no longer under the name writes for nobody.
        quint64 zarizeni = 0, inode = 0;
        // These are the device and inode recorded when this connection was opened.
        if (zjistitSoubor(m_cesta, &zarizeni, &inode) && zarizeni == m_zarizeni && inode == m_inode)
            return m_db.get();
        zavrit();
    }

    QString cil;
    switch (overitSoubor(&cil)) {
    case Soubor::VPoradku:
        break;
    case Soubor::ChybiSlozka:
        poznamenat(QStringLiteral("složka uživatelů chybí nebo ji nelze přečíst"));
        return nullptr;
    case Soubor::Slozka:
        poznamenat(QStringLiteral("v jeho místě je složka"));
        return nullptr;
    case Soubor::Zvlastni:
        poznamenat(QStringLiteral("v jeho místě je jiný než obyčejný soubor"));
        return nullptr;
    case Soubor::OdkazVen:
        poznamenat(QStringLiteral("je to odkaz, který nevede k souboru ve složce uživatelů"));
        return nullptr;
    case Soubor::PrilisVelky:
        poznamenat(QStringLiteral("soubor je větší než 2 GB"));
        return nullptr;
    case Soubor::Nepristupny:
        poznamenat(QStringLiteral("soubor nelze prohlédnout"));
        return nullptr;
    }

    // The search happens once. A failed load is not tried again until nastavitSlozkyModulu resets
    // it.
    if (!m_modulHledan) {
        m_modulHledan = true;
        m_modul = nacistModul<TModulKlaves>(m_slozkyModulu.isEmpty() ? slozkyModulu() : m_slozkyModulu,
                                            kSouborModuluKlaves, kSymbolModuluKlaves, kVerzeModuluKlaves);
    }
    if (!m_modul) {
        poznamenat(QStringLiteral("modul %1 nebyl nalezen ani nešel načíst; přeinstalujte prosím program")
                       .arg(QLatin1String(kSouborModuluKlaves)));
        return nullptr;
    }

    ChybaDatabaze chyba;
    std::unique_ptr<DatabazeKlaves> db(m_modul->otevrit(cil, m_cekaniMs, &chyba));
    // Damage found on opening: m_cesta tells odlozit which file to move. After the move the second
    // open makes a new file. There is no third try.
    if (!db && chyba.stav == StavDatabaze::Poskozena) {
        m_cesta = cil;
        if (!odlozit(chyba.popis))
            return nullptr;
        db.reset(m_modul->otevrit(cil, m_cekaniMs, &chyba));
    }
    if (!db) {
        poznamenatChybu(chyba);
        return nullptr;
    }
    // Records the opened file's device and inode, which every later databaze() call compares
    // before reusing the connection.
    if (!zjistitSoubor(cil, &m_zarizeni, &m_inode)) {
        poznamenat(QStringLiteral("soubor po otevření zmizel"));
        return nullptr;
    }
    m_db = std::move(db);
    m_cesta = cil;
    return m_db.get();
}

bool UlozisteUhozu::odlozit(const QString &popis)
{
    // Copied first, because zavrit clears m_cesta.
    const QString cesta = m_cesta;
    zavrit();
    QString chyba;
    // The file is closed before it is moved. On failure the reason in `chyba` goes into the
    // message and nothing is retried.
    const QString kopie = odlozitPoskozeny(cesta, QStringLiteral("-journal"), &chyba);
    if (kopie.isEmpty()) {
        poznamenat(QStringLiteral("databáze je poškozená (%1) a nelze ji odložit stranou: %2").arg(popis, chyba));
        return false;
    }
    poznamenatText(QStringLiteral("Databáze statistiky úhozů „%1“ byla poškozená (%2). Je uschována jako „%3“ a "
                                  "statistika začíná znovu; výsledky testů zůstávají v historii identit.")
                       .arg(QDir::toNativeSeparators(cesta), popis, QDir::toNativeSeparators(kopie)));
    return true;
}

// The operation runs at most twice, the second time only after damage was reported and a new file
// was opened. Any other failure leaves a message and gives false.
template <typename F> bool UlozisteUhozu::provest(F operace)
{
    DatabazeKlaves *db = databaze();
    if (!db)
        return false;
    ChybaDatabaze chyba;
    if (operace(*db, &chyba))
        return true;
    if (chyba.stav == StavDatabaze::Poskozena) {
        // Damage found inside: the file goes aside, and a new one takes the operation.
        if (!odlozit(chyba.popis) || !(db = databaze()))
            return false;
        if (operace(*db, &chyba))
            return true;
    }
    poznamenatChybu(chyba);
    return false;
}

void UlozisteUhozu::poznamenatChybu(const ChybaDatabaze &chyba)
{
    // Poskozena (when moving aside was not reached) and Chyba, like any other state, use the
    // module's own description.
    switch (chyba.stav) {
    case StavDatabaze::NovejsiSchema:
        poznamenat(QStringLiteral("databázi zapsala novější verze programu"));
        break;
    case StavDatabaze::Zamcena:
        poznamenat(QStringLiteral("databázi právě používá jiný program"));
        break;
    case StavDatabaze::JenProCteni:
        poznamenat(QStringLiteral("do databáze nelze zapisovat"));
        break;
    default:
        poznamenat(chyba.popis);
        break;
    }
}

void UlozisteUhozu::poznamenat(const QString &duvod)
{
    // m_cesta is preferred, being the path actually opened, such as a link's target.
    poznamenatText(QStringLiteral("Statistiku úhozů nelze vést v souboru „%1“: %2. Výsledky testů se dál "
                                  "zapisují do historie identit.")
                       .arg(QDir::toNativeSeparators(m_cesta.isEmpty() ? soubor() : m_cesta), duvod));
}

void UlozisteUhozu::poznamenatText(const QString &text)
{
    // Only the first message is kept. Once one has been handed out, none is stored again for the
    // life of this object.
    if (!m_oznameno && m_zprava.isEmpty())
        m_zprava = text;
}

std::optional<QString> UlozisteUhozu::zpravaKOznameni()
{
    // Gives the message at most once; every later call returns nothing.
    if (m_oznameno || m_zprava.isEmpty())
        return std::nullopt;
    m_oznameno = true;
    return m_zprava;
}

std::optional<QString> UlozisteUhozu::kontrola()
{
    DatabazeKlaves *db = databaze();
    // Nothing when the database cannot be opened; otherwise "ok" or what the check found.
    if (!db)
        return std::nullopt;
    return db->kontrola();
}

// --- writes ----------------------------------------------------------------------------------

bool UlozisteUhozu::zapsatTest(const QString &identita, const HotovyTest &test, const QString &datum,
                               const QString &cas, const QDateTime &tedUtc, qint64 tedMs)
{
    // Nothing is written for such an identity, and it counts as success.
    if (jeHlavni(identita))
        return true;
    // The session's start is worked out from both clocks read now and the log's intervals before
    // anything is written.
    return zapsat(zapisTestu(identita, test, datum, cas, zacatekTestu(test, tedUtc, tedMs)));
}

bool UlozisteUhozu::zapsat(const ZapisSezeni &zapis, qint64 *id)
{
    if (jeHlavni(zapis.sezeni.identita))
        return true;
    return provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.zapsat(zapis, id, chyba); });
}

bool UlozisteUhozu::odebratIdentitu(const QString &jmeno)
{
    // Returns before the file check, so no database is opened or made for such an identity.
    if (jeHlavni(jmeno))
        return true;
    // With no database there is nothing to remove.
    if (entryType(soubor()) == EntryType::Missing)
        return true;
    const QString klic = klicJmena(jmeno);
    return provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.odebratIdentitu(klic, chyba); });
}

bool UlozisteUhozu::nastavitCilovouRychlost(const QString &identita, int rychlost)
{
    if (jeHlavni(identita))
        return true;
    const QString klic = klicJmena(identita);
    return provest(
        [&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.nastavitCilovouRychlost(klic, rychlost, chyba); });
}

// --- reads -----------------------------------------------------------------------------------

std::optional<QList<DenKlavesy>> UlozisteUhozu::klavesyPoDnech(const QString &identita, qint64 odDne, qint64 doDne)
{
    QList<DenKlavesy> out;
    const QString klic = klicJmena(identita);
    // An empty list means no rows, while nothing (nullopt) means the database could not be used.
    if (!provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.klavesy(klic, odDne, doDne, &out, chyba); }))
        return std::nullopt;
    return out;
}

std::optional<QList<SouhrnKlavesy>> UlozisteUhozu::klavesy(const QString &identita, qint64 odDne, qint64 doDne)
{
    const std::optional<QList<DenKlavesy>> dny = klavesyPoDnech(identita, odDne, doDne);
    if (!dny)
        return std::nullopt;
    QList<SouhrnKlavesy> out;
    // Sums each key's days into one row. For example, rows (A, day 1), (A, day 2), (B, day 1) give
    // A with both days added, then B. Rows out of key order would give a key twice.
    for (const DenKlavesy &d : *dny) {
        // The rows come ordered by key.
        if (out.isEmpty() || out.last().klavesa != d.klavesa)
            out.append(SouhrnKlavesy{d.klavesa, {}});
        out.last().c.pricist(d.c);
    }
    return out;
}

std::optional<QList<DvojiceKlaves>> UlozisteUhozu::dvojice(const QString &identita)
{
    QList<DvojiceKlaves> out;
    const QString klic = klicJmena(identita);
    if (!provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.dvojice(klic, &out, chyba); }))
        return std::nullopt;
    return out;
}

std::optional<QList<ChybneSlovo>> UlozisteUhozu::chybnaSlova(const QString &identita, int nejvice)
{
    QList<ChybaVeSlove> radky;
    const QString klic = klicJmena(identita);
    if (!provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.slova(klic, &radky, chyba); }))
        return std::nullopt;
    // The rows come with the most frequent ways first.
    QList<ChybneSlovo> slova;
    QHash<QString, qsizetype> poradi;
    // Groups the ways by word in the order words first appear, adding counts with saturation. For
    // example, ("byl","bzl",3), ("je","ej",4), ("byl","bul",2) give byl 5 with both ways, then je
    // 4.
    for (const ChybaVeSlove &r : std::as_const(radky)) {
        auto it = poradi.constFind(r.slovo);
        if (it == poradi.constEnd()) {
            it = poradi.insert(r.slovo, slova.size());
            slova.append(ChybneSlovo{r.slovo, 0, {}});
        }
        ChybneSlovo &s = slova[*it];
        s.pocet = secistNasycene(s.pocet, r.pocet);
        s.napsano.append({r.napsano, r.pocet});
    }
    // Most mistyped first. The stable sort keeps words with equal totals in the order they first
    // appeared.
    std::stable_sort(slova.begin(), slova.end(),
                     [](const ChybneSlovo &a, const ChybneSlovo &b) { return a.pocet > b.pocet; });
    // A negative limit keeps every word; 0 gives an empty list.
    if (nejvice >= 0 && slova.size() > nejvice)
        slova.resize(nejvice);
    return slova;
}

std::optional<QList<SezeniKlaves>> UlozisteUhozu::sezeni(const QString &identita)
{
    QList<SezeniKlaves> out;
    const QString klic = klicJmena(identita);
    if (!provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.sezeni(klic, &out, chyba); }))
        return std::nullopt;
    return out;
}

std::optional<QList<UlozenyUhoz>> UlozisteUhozu::uhozySezeni(qint64 id)
{
    QList<UlozenyUhoz> out;
    if (!provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.uhozy(id, &out, chyba); }))
        return std::nullopt;
    return out;
}

std::optional<int> UlozisteUhozu::cilovaRychlost(const QString &identita)
{
    // Callers get nothing alike for such an identity, a failed read and a speed never chosen.
    if (jeHlavni(identita))
        return std::nullopt;
    qint64 rychlost = 0;
    const QString klic = klicJmena(identita);
    if (!provest([&](DatabazeKlaves &db, ChybaDatabaze *chyba) { return db.cilovaRychlost(klic, &rychlost, chyba); }))
        return std::nullopt;
    // None chosen, or a number no spin box could have given.
    if (rychlost <= 0 || rychlost > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(rychlost);
}
