/*
 * Keeps identities as name-to-password-hash entries in one settings section, each paired with a
 * history file in the users' folder, and checks, creates, switches and removes them. Names pass
 * platneJmenoIdentity before any path is built and compare through klicJmena. Passwords go through
 * libsodium, set up once on first use, and their plain text is wiped with zapomenout after hashing
 * or checking. Creating makes the file before the store entry and removes a file it made when the
 * entry fails. Removing deletes the file before the entry. Changes to the current identity go
 * through the AktualniIdentita passed in, which falls back to "Hlavni" when its identity is
 * removed or logged out.
 */
#include "identity.h"

#include "app/moznosti.h"
#include "platform/fso.h"
#include "platform/platform.h"
#include "platform/store.h"

#include <QDir>
#include <QFile>

#include <sodium.h>

namespace {

// Every name comparison in this store goes through here, so the list, the main-identity test and
// the current identity all agree on one rule.
bool stejneJmeno(const QString &a, const QString &b)
{
    return klicJmena(a) == klicJmena(b);
}

bool sodiumPripraveno()
{
    // The static is initialised once, on the first call from any thread, and C++ makes that
    // thread-safe, so worker threads that hash or verify may call this too; sodium_init returns 0,
    // or 1 when already set up, and -1 only on failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// An Argon2id hash of the password; "" when hashing failed.
QString hashHesla(const QString &heslo)
{
    // The UTF-8 copy holds the password in the clear, so it is wiped as soon as hashing ends,
    // whether or not it succeeded.
    QByteArray utf8 = heslo.toUtf8();
    QString hash = hashHeslaUtf8(utf8);
    zapomenout(utf8);
    return hash;
}

} // namespace

UlozisteIdentit::UlozisteIdentit(SettingsStore &store, const Fso &fso)
    : m_store(store)
    , m_fso(fso)
{
}

// The name as the store spells it: the current identity is shown, compared
// and turned into a file name in one spelling only.
QString UlozisteIdentit::ulozenyZapis(const QString &jmeno) const
{
    // Example: with the store holding "Šárka", the name "šárka" comes back as "Šárka"; a name the
    // store lacks is returned unchanged, and the main identity in any case as kHlavni.
    if (jeHlavni(jmeno))
        return kHlavni;
    for (const auto &par : m_store.GetAllSettings(kAppName, kSectionUzivatele)) {
        if (stejneJmeno(par.first, jmeno))
            return par.first;
    }
    return jmeno;
}

QString klicJmena(const QString &jmeno)
{
    // Case folding, the same that a comparison without regard to case makes.
    return jmeno.toCaseFolded();
}

bool jeHlavni(const QString &jmeno)
{
    return stejneJmeno(jmeno, kHlavni);
}

bool platneJmenoIdentity(const QString &jmeno)
{
    if (jmeno.isEmpty() || jmeno == QLatin1String(".") || jmeno == QLatin1String(".."))
        return false;
    const QChar prvni = jmeno.front(), posledni = jmeno.back();
    // A space or dot is refused only at the ends: "Jan Novák" and "J.N" pass, " Jan" and "Jan." do
    // not.
    if (prvni.isSpace() || posledni.isSpace() || prvni == QLatin1Char('.') || posledni == QLatin1Char('.'))
        return false;
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : jmeno) {
        if (zakazane.contains(c))
            return false;
        // Each QChar is one UTF-16 unit, so both halves of a surrogate pair fall under
        // Other_Surrogate and a character beyond the Basic Multilingual Plane is refused here.
        const auto kategorie = c.category();
        if (kategorie == QChar::Other_Control || kategorie == QChar::Other_Format || kategorie == QChar::Other_Surrogate
            || kategorie == QChar::Other_NotAssigned || kategorie == QChar::Other_PrivateUse)
            return false;
    }
    if (!jmeno.isValidUtf16())
        return false;
    // The file name with ".ide", and the copy ".ide.poskozeny.NNNN" a damaged
    // history gets, must fit the 255 bytes a file name may have.
    constexpr qsizetype kNejviceBajtu = 255 - 4 - 15;
    // Example: 255 − 4 − 15 = 236, so a name whose encoded form takes 236 bytes passes and one of
    // 237 is refused; under a UTF-8 file-name encoding a letter such as "š" counts two bytes.
    return QFile::encodeName(jmeno).size() <= kNejviceBajtu;
}

QString zpravaNeplatneJmeno()
{
    return QStringLiteral("Uživatelské jméno obsahuje nepovolené znaky, zadejte prosím jiné. "
                          "Jméno nesmí obsahovat znaky / \\ : * ? \" < > | ani začínat či končit "
                          "mezerou nebo tečkou.");
}

bool overJmenoIdentity(const QString &jmeno, Platform &platform)
{
    if (platneJmenoIdentity(jmeno))
        return true;
    platform.MsgBox(zpravaNeplatneJmeno(), MsgIcon::Warning, QStringLiteral("Přerušení"));
    return false;
}

void zapomenout(QString &heslo)
{
    // Detaching first means the wipe touches only this object's own buffer, and other QStrings
    // that shared the text keep theirs.
    if (!heslo.isEmpty() && !heslo.isDetached())
        heslo.detach();
    // The size is in UTF-16 units, so the bytes to wipe are size times sizeof(QChar).
    if (!heslo.isEmpty())
        sodium_memzero(heslo.data(), size_t(heslo.size()) * sizeof(QChar));
    heslo.clear();
}

void zapomenout(QByteArray &heslo)
{
    if (!heslo.isEmpty())
        sodium_memzero(heslo.data(), size_t(heslo.size()));
    heslo.clear();
}

QString hashHeslaUtf8(const QByteArray &hesloUtf8)
{
    if (!sodiumPripraveno())
        return QString();
    // crypto_pwhash_str writes a NUL-terminated ASCII string that carries the salt and limits, so
    // verifying later needs nothing else stored.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, hesloUtf8.constData(), static_cast<unsigned long long>(hesloUtf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    // fromLatin1 reads up to the terminating NUL, and the ASCII hash comes through unchanged.
    return QString::fromLatin1(out);
}

std::optional<QString> UlozisteIdentit::ulozeneHeslo(const QString &jmeno) const
{
    if (!ExistujeIdentita(jmeno))
        return std::nullopt;
    // An existing identity without a password yields "", distinct from nullopt for a missing one;
    // hesloOdpovida then accepts only an empty typed password.
    return m_store.GetSetting(kAppName, kSectionUzivatele, jmeno, QString());
}

bool hesloOdpovida(const QString &ulozene, const QByteArray &zadaneUtf8)
{
    if (ulozene.isEmpty())
        return zadaneUtf8.isEmpty();
    if (jeHashHesla(ulozene)) {
        // Without libsodium no hash can be checked, and the password is refused rather than
        // compared another way.
        if (!sodiumPripraveno())
            return false;
        // The hash is ASCII, so its Latin-1 bytes are exactly the C string
        // crypto_pwhash_str_verify expects.
        const QByteArray hash = ulozene.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), zadaneUtf8.constData(),
                                        static_cast<unsigned long long>(zadaneUtf8.size()))
            == 0;
    }
    // A password written into the store by hand, compared once as it is.
    const QByteArray rucne = ulozene.toUtf8();
    // sodium_memcmp takes one length for both buffers, so unequal lengths are ruled out first; the
    // comparison itself takes the same time wherever the bytes differ.
    return rucne.size() == zadaneUtf8.size()
        && sodium_memcmp(rucne.constData(), zadaneUtf8.constData(), size_t(rucne.size())) == 0;
}

void UlozisteIdentit::nahraditRucneZapsaneHeslo(const QString &jmeno, const QString &hash)
{
    const std::optional<QString> ulozene = ulozeneHeslo(jmeno);
    // The store is read again at the moment of writing: a value that is by then missing, empty or
    // already a hash is left alone, and an empty hash from failed hashing never replaces it.
    if (!hash.isEmpty() && ulozene && !ulozene->isEmpty() && !jeHashHesla(*ulozene))
        m_store.SaveSetting(kAppName, kSectionUzivatele, jmeno, hash);
}

bool jeHashHesla(const QString &ulozene)
{
    return ulozene.startsWith(QLatin1String("$argon2id$")) || ulozene.startsWith(QLatin1String("$argon2i$"));
}

void UlozisteIdentit::ZalozHlavniIdentitu(AktualniIdentita &aktualni)
{
    // GetSetting yields "" both for a missing key and for the empty password, so the key is made
    // to exist without changing a present non-empty value.
    if (m_store.GetSetting(kAppName, kSectionUzivatele, kHlavni, QString()).isEmpty())
        m_store.SaveSetting(kAppName, kSectionUzivatele, kHlavni, QString());
    // The start is no change of identity: the captions keep the text the
    // window was laid out with until the first switch.
    const QSignalBlocker ticho(aktualni);
    aktualni.nastavit(kHlavni);
}

QStringList UlozisteIdentit::SeznamIdentit() const
{
    QStringList jmena;
    for (const auto &par : m_store.GetAllSettings(kAppName, kSectionUzivatele))
        jmena << par.first;
    return jmena;
}

bool UlozisteIdentit::ExistujeIdentita(const QString &jmeno) const
{
    // Scans every entry, so a name differing from a stored one only in case counts as present.
    for (const auto &par : m_store.GetAllSettings(kAppName, kSectionUzivatele)) {
        if (stejneJmeno(par.first, jmeno))
            return true;
    }
    return false;
}

QString UlozisteIdentit::SouborIdentity(const QString &jmeno) const
{
    // A refused name yields "" before any path is built; callers either check validity first or
    // treat "" as a missing file.
    if (!platneJmenoIdentity(jmeno))
        return QString();
    return m_fso.userPath(QStringLiteral("\\uzivatele\\") + jmeno + QStringLiteral(".ide"));
}

QString UlozisteIdentit::slozkaUzivatelu() const
{
    return m_fso.userPath(QStringLiteral("\\uzivatele"));
}

bool UlozisteIdentit::slozkaUzivateluExistuje() const
{
    return isListableFolder(slozkaUzivatelu());
}

QString UlozisteIdentit::zpravaChybiSlozkaUzivatelu() const
{
    return QStringLiteral("Složka pro historie uživatelů (%1) chybí nebo ji nelze přečíst. Dokud nebude "
                          "k dispozici, testy se do historie identit neukládají a identity nelze zakládat.")
        .arg(QDir::toNativeSeparators(slozkaUzivatelu()));
}

ChybaIdentity UlozisteIdentit::overitNovouIdentitu(const QString &jmeno) const
{
    if (!platneJmenoIdentity(jmeno))
        return ChybaIdentity::NeplatneJmeno;
    // Order sets the reason reported: an invalid name is refused as such before the store is
    // consulted, and a taken name before the store's writability or the folder is checked.
    if (jeHlavni(jmeno) || ExistujeIdentita(jmeno))
        return ChybaIdentity::JizExistuje;
    if (!m_store.writable(kAppName))
        return ChybaIdentity::NastaveniNelzeUlozit;
    if (!slozkaUzivateluExistuje())
        return ChybaIdentity::ChybiSlozka;
    qint64 velikost = 0;
    // Example: an empty file left by an earlier identity of that name is taken over, a non-empty
    // one refuses the name, and a missing one will be created.
    const EntryType co = entryType(SouborIdentity(jmeno), &velikost);
    if (co == EntryType::Regular && velikost > 0)
        return ChybaIdentity::HistorieNeniPrazdna; // tests of an earlier identity of that name
    if (co != EntryType::Regular && co != EntryType::Missing)
        return ChybaIdentity::SouborNelzeVytvorit; // never through a link, never a special file
    return ChybaIdentity::Zadna;
}

bool UlozisteIdentit::ZalozIdentitu(const QString &jmeno, const QString &heslo, ChybaIdentity *chyba)
{
    // Every check comes before anything is hashed or written.
    if (const ChybaIdentity c = overitNovouIdentitu(jmeno); c != ChybaIdentity::Zadna) {
        if (chyba)
            *chyba = c;
        return false;
    }
    // An empty password is stored as "", the same empty value the main identity keeps, rather than
    // hashed.
    const QString ulozit = heslo.isEmpty() ? QString() : hashHesla(heslo);
    if (!heslo.isEmpty() && ulozit.isEmpty()) {
        if (chyba)
            *chyba = ChybaIdentity::HesloNelzeZpracovat; // never fall back to keeping the password itself
        return false;
    }
    // ZalozIdentituSHashem repeats the checks; the first round here spares the hashing work for a
    // name that would be refused anyway.
    return ZalozIdentituSHashem(jmeno, ulozit, chyba);
}

bool UlozisteIdentit::ZalozIdentituSHashem(const QString &jmeno, const QString &hash, ChybaIdentity *chyba)
{
    auto selhat = [chyba](ChybaIdentity c) {
        if (chyba)
            *chyba = c;
        return false;
    };
    // Checked again because the hash may come from a worker thread, and the store or folder can
    // change while it is made.
    if (const ChybaIdentity c = overitNovouIdentitu(jmeno); c != ChybaIdentity::Zadna)
        return selhat(c);
    // Only "" or a value in libsodium's format is ever stored, so plain text handed in here is
    // never written.
    if (!hash.isEmpty() && !jeHashHesla(hash))
        return selhat(ChybaIdentity::HesloNelzeZpracovat);
    const QString soubor = SouborIdentity(jmeno);
    // Only a file made here is removed when the store fails; an empty file that was taken over
    // stays.
    const bool novy = entryType(soubor) == EntryType::Missing;
    if (novy && !createNewFile(soubor))
        return selhat(ChybaIdentity::SouborNelzeVytvorit);
    if (!m_store.SaveSetting(kAppName, kSectionUzivatele, jmeno, hash)) {
        if (novy)
            QFile::remove(soubor);
        return selhat(ChybaIdentity::NastaveniNelzeUlozit);
    }
    if (chyba)
        *chyba = ChybaIdentity::Zadna;
    return true;
}

bool UlozisteIdentit::OverHeslo(const QString &jmeno, const QString &zadane)
{
    // The synchronous form of the check; OvereniHesla runs the same steps split between the window
    // thread and a worker.
    const std::optional<QString> ulozene = ulozeneHeslo(jmeno);
    if (!ulozene)
        return false;
    QByteArray utf8 = zadane.toUtf8();
    const bool plati = hesloOdpovida(*ulozene, utf8);
    // A password written into the store by hand: accepted once, then hashed.
    if (plati && !ulozene->isEmpty() && !jeHashHesla(*ulozene))
        nahraditRucneZapsaneHeslo(jmeno, hashHeslaUtf8(utf8));
    // Wiped only after the rehash, since the new hash is made from these same bytes.
    zapomenout(utf8);
    return plati;
}

bool UlozisteIdentit::OdeberIdentitu(const QString &jmeno, AktualniIdentita &aktualni, ChybaIdentity *chyba)
{
    auto selhat = [chyba](ChybaIdentity c) {
        if (chyba)
            *chyba = c;
        return false;
    };
    // The main identity is refused under NeplatneJmeno; zpravaChybyIdentity tells the two cases
    // apart by the name.
    if (!platneJmenoIdentity(jmeno) || jeHlavni(jmeno))
        return selhat(ChybaIdentity::NeplatneJmeno);
    // Checked first, so that no file is deleted for an entry that stays.
    if (!m_store.writable(kAppName))
        return selhat(ChybaIdentity::NastaveniNelzeUlozit);
    // The file first: the entry goes only once its tests are really gone. A
    // link in its place is removed itself, never what it points to.
    const QString soubor = SouborIdentity(jmeno);
    const EntryType co = entryType(soubor);
    // A folder or an entry of unknown type is never removed; a regular file or link goes through
    // QFile::remove, and a missing file counts as already deleted.
    if (co == EntryType::Folder || co == EntryType::Unknown)
        return selhat(ChybaIdentity::SouborNelzeSmazat);
    if (co != EntryType::Missing && !QFile::remove(soubor))
        return selhat(ChybaIdentity::SouborNelzeSmazat);
    // A failed delete still counts as done when the entry is gone anyway; only an entry that
    // remains is an error, reported after the file is already deleted.
    if (!m_store.DeleteSetting(kAppName, kSectionUzivatele, jmeno) && ExistujeIdentita(jmeno))
        return selhat(ChybaIdentity::ZaznamNelzeOdebrat);
    // Switched before odebrana is emitted, so its receivers find "Hlavni" already current.
    if (stejneJmeno(jmeno, aktualni.jmeno()))
        aktualni.nastavit(kHlavni);
    emit aktualni.odebrana(jmeno);
    if (chyba)
        *chyba = ChybaIdentity::Zadna;
    return true;
}

QString UlozisteIdentit::zpravaChybyIdentity(ChybaIdentity chyba, const QString &jmeno) const
{
    // SouborIdentity gives "" for a refused name, but every code whose message prints the file
    // arises only after the name has passed.
    const QString soubor = QDir::toNativeSeparators(SouborIdentity(jmeno));
    switch (chyba) {
    case ChybaIdentity::Zadna:
        return QString();
    case ChybaIdentity::NeplatneJmeno:
        return jeHlavni(jmeno) ? QStringLiteral("Hlavní identitu nelze odebrat.") : zpravaNeplatneJmeno();
    case ChybaIdentity::JizExistuje:
        return QStringLiteral("Uživatelské jméno již existuje, zadejte prosím jiné");
    case ChybaIdentity::ChybiSlozka:
        return zpravaChybiSlozkaUzivatelu();
    case ChybaIdentity::HistorieNeniPrazdna:
        return QStringLiteral("Soubor s historií „%1“ už obsahuje testy, a proto identitu „%2“ nelze založit. "
                              "Zvolte prosím jiné jméno.")
            .arg(soubor, jmeno);
    case ChybaIdentity::SouborNelzeVytvorit:
        return QStringLiteral("Soubor historie „%1“ nelze vytvořit (v jeho místě je odkaz nebo jiný než obyčejný "
                              "soubor, nebo do složky nelze zapisovat). Identita nebyla založena.")
            .arg(soubor);
    case ChybaIdentity::SouborNelzeSmazat:
        return QStringLiteral("Soubor historie „%1“ nelze smazat. Identita nebyla odebrána.").arg(soubor);
    case ChybaIdentity::ZaznamNelzeOdebrat:
        return QStringLiteral("Soubor historie „%1“ byl smazán, ale identitu „%2“ nelze odebrat z nastavení (%3). "
                              "Zůstane v seznamu, dokud ji okno pro přepnutí identity nevyřadí.")
            .arg(soubor, jmeno, QDir::toNativeSeparators(m_store.fileFor(kAppName)));
    case ChybaIdentity::NastaveniNelzeUlozit:
        return QStringLiteral("Nastavení nelze uložit (%1), a proto se identita „%2“ nezměnila.")
            .arg(QDir::toNativeSeparators(m_store.fileFor(kAppName)), jmeno);
    case ChybaIdentity::HesloNelzeZpracovat:
        return QStringLiteral("Heslo se nepodařilo zpracovat. Identita nebyla založena.");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

void UlozisteIdentit::ProcistiIdentity(QStringList &seznam)
{
    // Without the folder every file looks missing: an unmounted or unreadable
    // folder must not cost every identity its entry and password.
    if (!slozkaUzivateluExistuje())
        return;
    // The index moves on only when nothing was removed, since removeAt shifts the next name into
    // place i. Example: with "Hlavni", "a", "b" and a's file missing, "a" goes at i = 1 and "b",
    // now at 1, is checked next.
    for (qsizetype i = 0; i < seznam.size();) {
        const QString &jmeno = seznam.at(i);
        const QString soubor = SouborIdentity(jmeno);
        // A name refused as a file name has no path and is dropped like one whose file is missing;
        // "Hlavni" stays whatever the folder holds.
        if (!jeHlavni(jmeno) && (soubor.isEmpty() || !m_fso.FileExists(soubor))) {
            m_store.DeleteSetting(kAppName, kSectionUzivatele, jmeno);
            seznam.removeAt(i);
        } else {
            ++i;
        }
    }
}

void UlozisteIdentit::PrepniIdentitu(AktualniIdentita &aktualni, const QString &jmeno)
{
    if (!platneJmenoIdentity(jmeno))
        return;
    aktualni.nastavit(ulozenyZapis(jmeno));
}

void Odhlaseni(AktualniIdentita &aktualni, Platform &platform)
{
    if (jeHlavni(aktualni.jmeno()))
        return;
    const MsgAnswer odpoved = platform.MsgBox(QStringLiteral("Chcete odhlásit aktuálního uživatele? "), MsgIcon::None,
                                              QStringLiteral("Odhlášení"), MsgButtons::YesNo);
    if (odpoved == MsgAnswer::Yes)
        aktualni.nastavit(kHlavni);
}
