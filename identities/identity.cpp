#include "identity.h"

#include "settings/options.h"
#include "platform/store.h"
#include "app/context.h"
#include "platform/fso.h"
#include "platform/platform.h"

#include <QDir>
#include <QFile>

#include <sodium.h>

namespace {

bool stejneJmeno(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool sodiumPripraveno()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}

// An Argon2id hash of the password; "" when hashing failed.
QString hashHesla(const QString &heslo)
{
    if (!sodiumPripraveno())
        return QString();
    const QByteArray utf8 = heslo.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(out);
}

void nastavAktualni(const QString &jmeno)
{
    AppContext &a = app();
    a.aktualniIdentita = jmeno;
    if (a.identitaZmenena)
        a.identitaZmenena(jmeno);
}

SettingsStore &store() { return *app().store; }

} // namespace

bool platneJmenoIdentity(const QString &jmeno)
{
    if (jmeno.isEmpty() || jmeno == QLatin1String(".") || jmeno == QLatin1String(".."))
        return false;
    const QChar prvni = jmeno.front(), posledni = jmeno.back();
    if (prvni.isSpace() || posledni.isSpace() || prvni == QLatin1Char('.') || posledni == QLatin1Char('.'))
        return false;
    static const QString zakazane = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : jmeno) {
        if (zakazane.contains(c))
            return false;
        const auto kategorie = c.category();
        if (kategorie == QChar::Other_Control || kategorie == QChar::Other_Format
            || kategorie == QChar::Other_Surrogate || kategorie == QChar::Other_NotAssigned
            || kategorie == QChar::Other_PrivateUse)
            return false;
    }
    if (!jmeno.isValidUtf16())
        return false;
    // The file name with ".ide", and the copy ".ide.poskozeny.NNNN" a damaged
    // history gets, must fit the 255 bytes a file name may have.
    constexpr qsizetype kNejviceBajtu = 255 - 4 - 15;
    return QFile::encodeName(jmeno).size() <= kNejviceBajtu;
}

QString zpravaNeplatneJmeno()
{
    return QStringLiteral("Uživatelské jméno obsahuje nepovolené znaky, zadejte prosím jiné. "
                          "Jméno nesmí obsahovat znaky / \\ : * ? \" < > | ani začínat či končit "
                          "mezerou nebo tečkou.");
}

bool overJmenoIdentity(const QString &jmeno)
{
    if (platneJmenoIdentity(jmeno))
        return true;
    app().platform->MsgBox(zpravaNeplatneJmeno(), MsgIcon::Warning, QStringLiteral("Přerušení"));
    return false;
}

bool jeHashHesla(const QString &ulozene)
{
    return ulozene.startsWith(QLatin1String("$argon2id$")) || ulozene.startsWith(QLatin1String("$argon2i$"));
}

void ZalozHlavniIdentitu()
{
    if (store().GetSetting(kAppName, kSectionUzivatele, kHlavni, QString()).isEmpty())
        store().SaveSetting(kAppName, kSectionUzivatele, kHlavni, QString());
    nastavAktualni(kHlavni);
}

QStringList SeznamIdentit()
{
    QStringList jmena;
    for (const auto &par : store().GetAllSettings(kAppName, kSectionUzivatele))
        jmena << par.first;
    return jmena;
}

bool ExistujeIdentita(const QString &jmeno)
{
    for (const auto &par : store().GetAllSettings(kAppName, kSectionUzivatele)) {
        if (stejneJmeno(par.first, jmeno))
            return true;
    }
    return false;
}

QString SouborIdentity(const QString &jmeno)
{
    if (!platneJmenoIdentity(jmeno))
        return QString();
    return app().fso->userPath(QStringLiteral("\\uzivatele\\") + jmeno + QStringLiteral(".ide"));
}

QString slozkaUzivatelu()
{
    return app().fso->userPath(QStringLiteral("\\uzivatele"));
}

bool slozkaUzivateluExistuje()
{
    return isListableFolder(slozkaUzivatelu());
}

QString zpravaChybiSlozkaUzivatelu()
{
    return QStringLiteral("Složka pro historie uživatelů (%1) chybí nebo ji nelze přečíst. Dokud nebude "
                          "k dispozici, testy se do historie identit neukládají a identity nelze zakládat.")
        .arg(QDir::toNativeSeparators(slozkaUzivatelu()));
}

bool ZalozIdentitu(const QString &jmeno, const QString &heslo, ChybaIdentity *chyba)
{
    auto selhat = [chyba](ChybaIdentity c) {
        if (chyba)
            *chyba = c;
        return false;
    };
    // Every check comes before anything is written.
    if (!platneJmenoIdentity(jmeno))
        return selhat(ChybaIdentity::NeplatneJmeno);
    if (stejneJmeno(jmeno, kHlavni) || ExistujeIdentita(jmeno))
        return selhat(ChybaIdentity::JizExistuje);
    if (!store().writable(kAppName))
        return selhat(ChybaIdentity::NastaveniNelzeUlozit);
    if (!slozkaUzivateluExistuje())
        return selhat(ChybaIdentity::ChybiSlozka);
    const QString soubor = SouborIdentity(jmeno);
    qint64 velikost = 0;
    const EntryType co = entryType(soubor, &velikost);
    if (co == EntryType::Regular && velikost > 0)
        return selhat(ChybaIdentity::HistorieNeniPrazdna); // tests of an earlier identity of that name
    if (co != EntryType::Regular && co != EntryType::Missing)
        return selhat(ChybaIdentity::SouborNelzeVytvorit); // never through a link, never a special file
    const QString ulozit = heslo.isEmpty() ? QString() : hashHesla(heslo);
    if (!heslo.isEmpty() && ulozit.isEmpty())
        return selhat(ChybaIdentity::HesloNelzeZpracovat); // never fall back to keeping the password itself

    const bool novy = co == EntryType::Missing;
    if (novy && !createNewFile(soubor))
        return selhat(ChybaIdentity::SouborNelzeVytvorit);
    if (!store().SaveSetting(kAppName, kSectionUzivatele, jmeno, ulozit)) {
        if (novy)
            QFile::remove(soubor);
        return selhat(ChybaIdentity::NastaveniNelzeUlozit);
    }
    if (chyba)
        *chyba = ChybaIdentity::Zadna;
    return true;
}

bool OverHeslo(const QString &jmeno, const QString &zadane)
{
    if (!ExistujeIdentita(jmeno))
        return false;
    const QString ulozene = store().GetSetting(kAppName, kSectionUzivatele, jmeno, QString());
    if (ulozene.isEmpty())
        return zadane.isEmpty();
    if (jeHashHesla(ulozene)) {
        if (!sodiumPripraveno())
            return false;
        const QByteArray hash = ulozene.toLatin1();
        const QByteArray utf8 = zadane.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                        static_cast<unsigned long long>(utf8.size())) == 0;
    }
    // A password written into the store by hand: accepted once, then hashed.
    if (ulozene != zadane)
        return false;
    const QString hash = hashHesla(zadane);
    if (!hash.isEmpty())
        store().SaveSetting(kAppName, kSectionUzivatele, jmeno, hash);
    return true;
}

bool OdeberIdentitu(const QString &jmeno)
{
    if (!platneJmenoIdentity(jmeno) || stejneJmeno(jmeno, kHlavni))
        return false;
    store().DeleteSetting(kAppName, kSectionUzivatele, jmeno);
    app().fso->DeleteFile(SouborIdentity(jmeno));
    if (stejneJmeno(jmeno, app().aktualniIdentita))
        nastavAktualni(kHlavni);
    return true;
}

void ProcistiIdentity(QStringList &seznam)
{
    // Without the folder every file looks missing: an unmounted or unreadable
    // folder must not cost every identity its entry and password.
    if (!slozkaUzivateluExistuje())
        return;
    for (qsizetype i = 0; i < seznam.size();) {
        const QString &jmeno = seznam.at(i);
        const QString soubor = SouborIdentity(jmeno);
        if (!stejneJmeno(jmeno, kHlavni) && (soubor.isEmpty() || !app().fso->FileExists(soubor))) {
            store().DeleteSetting(kAppName, kSectionUzivatele, jmeno);
            seznam.removeAt(i);
        } else {
            ++i;
        }
    }
}

void PrepniIdentitu(const QString &jmeno)
{
    if (!platneJmenoIdentity(jmeno))
        return;
    nastavAktualni(jmeno);
}

void Odhlaseni()
{
    if (stejneJmeno(app().aktualniIdentita, kHlavni))
        return;
    const MsgAnswer odpoved = app().platform->MsgBox(QStringLiteral("Chcete odhlásit aktuálního uživatele? "),
                                                     MsgIcon::None, QStringLiteral("Odhlášení"),
                                                     MsgButtons::YesNo);
    if (odpoved == MsgAnswer::Yes)
        nastavAktualni(kHlavni);
}
