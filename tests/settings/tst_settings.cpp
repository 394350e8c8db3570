// Settings store and the three start-up steps over the options.

#include "testsupport.h"
#include "ovladace.h"

#include "engine/frmzaklad.h"
#include "engine/plochazadani.h"
#include "settings/options.h"
#include "sound/zvuky.h"
#include "platform/store.h"
#include "platform/colors.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int permissions(const QString &path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList keysOf(const SettingsPairs &pairs)
{
    QStringList out;
    for (const auto &p : pairs)
        out << p.first;
    return out;
}

const QStringList kFirstRunKeys
    = {"Stav",       "Pozadi",           "Chyba",     "Zastav", "Posun",      "Klik",      "Pismo",     "LimitRychlost",
       "LimitChyba", "ZobrazKlavesnici", "Barva",     "Barva2", "BarvaPisma", "ZvukChyba", "ZvukKonec", "ZvukChybaB",
       "ZvukkonecB", "LimityVisible",    "SeznamChyb"};

} // namespace

class TstSettings : public QObject {
    Q_OBJECT

private slots:
    void init() { pinCzechLocale(); }

    void storeKeepsCreationOrderAndMatchesKeysWithoutCase();
    void storeKeepsSectionsApartAndSurvivesOddTexts();
    void storeFileIsHumanReadable();
    void damagedStoreKeepsWhatItCanRead();
    void unreadableStoreGivesDefaults();
    void unreadableStoreIsNeverWritten_data();
    void unreadableStoreIsNeverWritten();
    void everyDamagedOriginalIsKept();
    void repeatedKeyIsDamage();
    void mendedStoreIsNotDamagedAgain();
    void damagedStoreIsWrittenOnlyAfterItsCopy();
    void storeIsPrivate();
    void eachStepWritesOnce();
    void largeStoreReadsEveryKey();
    void numbers_data();
    void numbers();

    void emptyStoreGetsDefaultsInOrder();
    void storeWithOnlyStav();
    void zeroLimitIsRepaired();
    void bothColourFormsGiveTheSameColour();
    void largeTextSizeIsLaidOutByTheMainWindow();
    void withoutSoundNothingIsPrepared();
    void textWhereANumberBelongs();
};

void TstSettings::storeKeepsCreationOrderAndMatchesKeysWithoutCase()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    QVERIFY(s.SaveSetting("Tastro", "Uzivatele", "Hlavni", ""));
    QVERIFY(s.SaveSetting("Tastro", "Uzivatele", "Karel", "a"));
    QVERIFY(s.SaveSetting("Tastro", "Uzivatele", "Žofie", "b"));
    QVERIFY(s.SaveSetting("Tastro", "uzivatele", "KAREL", "c")); // overwrite keeps its place and spelling
    QCOMPARE(keysOf(s.GetAllSettings("Tastro", "UZIVATELE")), (QStringList{"Hlavni", "Karel", "Žofie"}));
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "karel", "~~~"), QString("c"));
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "ŽOFIE", "~~~"), QString("b"));
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "Nikdo", "~~~"), QString("~~~"));
    QCOMPARE(s.GetSetting("Tastro", "Jinde", "Karel", "~~~"), QString("~~~"));
    // Delete, then re-create: the key goes to the end.
    QVERIFY(s.DeleteSetting("Tastro", "Uzivatele", "hlavni"));
    QVERIFY(!s.DeleteSetting("Tastro", "Uzivatele", "hlavni"));
    QVERIFY(s.SaveSetting("Tastro", "Uzivatele", "Hlavni", ""));
    QCOMPARE(keysOf(s.GetAllSettings("Tastro", "Uzivatele")), (QStringList{"Karel", "Žofie", "Hlavni"}));
    // An empty value exists and is not the default.
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "Hlavni", "~~~"), QString(""));
    // A second store on the same folder sees the same data.
    SettingsStore again(dir.path());
    QCOMPARE(again.GetSetting("Tastro", "Uzivatele", "Karel"), QString("c"));
}

void TstSettings::storeKeepsSectionsApartAndSurvivesOddTexts()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    const QList<QPair<QString, QString>> odd = {
        {"cesta", "C:\\Program Files\\Tastro\\Zvuk2\\zvuk01.wav"},
        {"mezery", "  na krajích  "},
        {"uvozovky", "\"v uvozovkách\""},
        {"rovná se", "a=b=c"},
        {"řádky", "jedna\r\ndvě\ttři"},
        {"[závorka", "]"},
        {"=", "prázdný klíč?"},
    };
    for (const auto &[k, v] : odd)
        QVERIFY(s.SaveSetting("Tastro", "Moznosti", k, v));
    QVERIFY(s.SaveSetting("Tastro", "Uzivatele", "cesta", "jiná"));
    SettingsStore again(dir.path());
    const SettingsPairs back = again.GetAllSettings("Tastro", "Moznosti");
    QCOMPARE(back.size(), odd.size());
    for (int i = 0; i < odd.size(); ++i)
        QCOMPARE(back[i], odd[i]);
    QCOMPARE(again.GetSetting("Tastro", "Uzivatele", "cesta"), QString("jiná"));
}

void TstSettings::storeFileIsHumanReadable()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    s.SaveSetting("Tastro", "Moznosti", "Barva", "&H8000000F");
    s.SaveSetting("Tastro", "Uzivatele", "Karel", "");
    QCOMPARE(s.fileFor("Tastro"), dir.path() + "/Tastro/Tastro.conf");
    const QString text = QString::fromUtf8(readBytes(s.fileFor("Tastro")));
    QVERIFY(text.contains("[Moznosti]\nBarva = &H8000000F\n"));
    QVERIFY(text.contains("[Uzivatele]\nKarel = \n"));
}

void TstSettings::damagedStoreKeepsWhatItCanRead()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    const QString file = s.fileFor("Tastro");
    QByteArray damaged = "[Moznosti]\nZastav = 9\n\x01\x02\xff\xfe garbage without equals\n"
                         "key before = anything\n[broken\n\"unclosed = x\nPosun = 3\n";
    damaged.append(QByteArray(64, '\0'));
    damaged.append("\n[Uzivatele]\nKarel = heslo\n");
    QVERIFY(writeBytes(file, damaged));
    QCOMPARE(s.GetSetting("Tastro", "Moznosti", "Zastav"), QString("9"));
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "Karel"), QString("heslo"));
    // A save keeps the readable keys and puts the damaged original aside once.
    QVERIFY(s.SaveSetting("Tastro", "Moznosti", "Klik", "2"));
    QCOMPARE(readBytes(file + ".poskozeny"), damaged);
    QCOMPARE(s.GetSetting("Tastro", "Moznosti", "Zastav"), QString("9"));
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "Karel"), QString("heslo"));
    QCOMPARE(s.GetSetting("Tastro", "Moznosti", "Klik"), QString("2"));

    // The start-up steps run on pure garbage without stopping.
    QVERIFY(writeBytes(file, QByteArray(4096, '\xA7')));
    SettingsStore garbage(dir.path());
    TOptions o;
    QVERIFY(ZalozMoznosti(garbage, "/p"));
    NactiMoznosti(garbage, o);
    DoplnMoznosti(garbage, "/p", o);
    QCOMPARE(o.Zastav, qint16(6));
    QCOMPARE(o.Pismo, qint16(1));
}

void TstSettings::unreadableStoreGivesDefaults()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    // A folder where the file should be: cannot be read nor replaced.
    QVERIFY(QDir().mkpath(s.fileFor("Tastro")));
    QCOMPARE(s.GetSetting("Tastro", "Moznosti", "Stav", "def"), QString("def"));
    QVERIFY(s.GetAllSettings("Tastro", "Moznosti").isEmpty());
    QVERIFY(!s.SaveSetting("Tastro", "Moznosti", "Stav", "OK"));
    QVERIFY(!s.lastError().isEmpty());
}

void TstSettings::unreadableStoreIsNeverWritten_data()
{
    // What stands where the store's file should be.
    QTest::addColumn<QString>("kind");
    QTest::newRow("no permission to read") << "mode 0200";
    QTest::newRow("I/O error while reading") << "eio";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link that loops") << "loop";
}

void TstSettings::unreadableStoreIsNeverWritten()
{
    // A store that exists but cannot be read holds every identity and password
    // hash: reading it as empty and saving over it would lose them all.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    SettingsStore probe(dir.path());
    const QString file = probe.fileFor(kAppName);
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    const QByteArray kept = "[Uzivatele]\nHlavni = \nKarel = $argon2id$v=19$m=65536,t=2,p=1$hash\n";
    if (kind == "mode 0200") {
        if (::geteuid() == 0)
            QSKIP("root reads a file whatever its mode");
        QVERIFY(writeBytes(file, kept));
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
    } else if (kind == "eio") {
        // Reading the process's own memory at offset 0 fails with EIO.
        QVERIFY(QFile::link("/proc/self/mem", file));
    } else if (kind == "fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    } else {
        QVERIFY(QFile::link(file, file));
    }
    const auto entry = [&] {
        QFileInfo fi(file);
        return QStringList{QString::number(fi.isSymLink()), fi.symLinkTarget(), QString::number(fi.size())};
    };
    const QStringList before = entry();

    SettingsStore s(dir.path());
    QVERIFY(s.unreadable(kAppName));
    QVERIFY(!s.writable(kAppName));
    QVERIFY(!s.lastError().isEmpty());
    // The program runs on the defaults it sets, in memory.
    TOptions o;
    QVERIFY(ZalozMoznosti(s, "/p"));
    NactiMoznosti(s, o);
    DoplnMoznosti(s, "/p", o);
    QCOMPARE(o.Zastav, qint16(6));
    QCOMPARE(o.Chyba, qint16(20));
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "Stav"), QString("OK"));
    // Every save reports failure; nothing reaches the disk.
    QVERIFY(!s.SaveSetting(kAppName, kSectionUzivatele, "Hlavni", "x"));
    QVERIFY(!s.DeleteSetting(kAppName, kSectionMoznosti, "Stav"));
    QCOMPARE(s.writeCount(), 0);
    QCOMPARE(entry(), before);
    QCOMPARE(filesIn(QFileInfo(file).absolutePath()), QStringList{QFileInfo(file).fileName()});
    if (kind == "mode 0200") {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readBytes(file), kept);
    }
}

void TstSettings::repeatedKeyIsDamage()
{
    // A key twice in its section (in any case) was not written by the store:
    // the last value is read, and the original with the others is kept before
    // the first save drops them. A repeated section header merges its keys and
    // loses nothing, so it alone is no damage.
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    const QString file = s.fileFor("Tastro");
    const QByteArray puvodni = "[Uzivatele]\nJana = hash1\njana = hash2\n[Moznosti]\nZastav = 6\n";
    QVERIFY(writeBytes(file, puvodni));
    QCOMPARE(s.GetSetting("Tastro", "Uzivatele", "Jana"), QString("hash2"));
    QVERIFY(s.SaveSetting("Tastro", "Moznosti", "Klik", "2"));
    QCOMPARE(readBytes(file + ".poskozeny"), puvodni);

    QTemporaryDir dir2;
    SettingsStore s2(dir2.path());
    QVERIFY(writeBytes(s2.fileFor("Tastro"), "[Moznosti]\nZastav = 6\n[Uzivatele]\nJana = h\n[moznosti]\nKlik = 1\n"));
    QCOMPARE(s2.GetSetting("Tastro", "Moznosti", "Klik"), QString("1"));
    QVERIFY(s2.SaveSetting("Tastro", "Moznosti", "Posun", "3"));
    QVERIFY(!QFileInfo::exists(s2.fileFor("Tastro") + ".poskozeny"));
    QCOMPARE(s2.GetSetting("Tastro", "Moznosti", "Zastav"), QString("6"));
}

void TstSettings::everyDamagedOriginalIsKept()
{
    QTemporaryDir dir;
    const QString file = SettingsStore(dir.path()).fileFor(kAppName);
    const QByteArray first = "[Uzivatele]\nHlavni = \n\x01 first damage\nKarel = h1\n";
    const QByteArray second = "[Uzivatele]\nHlavni = \nKarel = h1\n[second damage\nEva = h2\n";
    QVERIFY(writeBytes(file, first));
    {
        SettingsStore s(dir.path());
        QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Stav", "OK"));
        QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Klik", "2")); // the copy is made once per damage
    }
    QVERIFY(writeBytes(file, second));
    {
        SettingsStore s(dir.path());
        QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Stav", "OK"));
    }
    QCOMPARE(readBytes(file + ".poskozeny"), first);
    QCOMPARE(readBytes(file + ".poskozeny.2"), second);
    QCOMPARE(filesIn(QFileInfo(file).absolutePath()),
             (QStringList{"Tastro.conf", "Tastro.conf.poskozeny", "Tastro.conf.poskozeny.2"}));
    SettingsStore after(dir.path());
    QCOMPARE(after.GetSetting(kAppName, kSectionUzivatele, "Karel"), QString("h1"));
    QVERIFY(!SettingsStore::parse(readBytes(file)).damaged);
}

void TstSettings::mendedStoreIsNotDamagedAgain()
{
    // Bytes that are no UTF-8 are read as replacement characters and the
    // original is kept once; the mended file, which holds those characters,
    // is not damage, so no further copy is made at later starts.
    QTemporaryDir dir;
    const QString file = SettingsStore(dir.path()).fileFor(kAppName);
    const QByteArray damaged = "[Uzivatele]\nHlavni = \nKarel = zn\xC4ovu\n";
    QVERIFY(writeBytes(file, damaged));
    for (int start = 0; start < 3; ++start) {
        SettingsStore s(dir.path());
        QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "Karel"),
                 QString("zn") + QChar::ReplacementCharacter + "ovu");
        QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Stav", QString::number(start)));
    }
    QCOMPARE(filesIn(QFileInfo(file).absolutePath()), (QStringList{"Tastro.conf", "Tastro.conf.poskozeny"}));
    QCOMPARE(readBytes(file + ".poskozeny"), damaged);
    QVERIFY(!SettingsStore::parse(readBytes(file)).damaged);
}

void TstSettings::damagedStoreIsWrittenOnlyAfterItsCopy()
{
    QTemporaryDir dir;
    const QString file = SettingsStore(dir.path()).fileFor(kAppName);
    // Damage of 8 KB that a copy must hold; the mended store is small.
    QByteArray damaged = "[Uzivatele]\nHlavni = \nKarel = h1\n";
    damaged.append(QByteArray(8192, '\x01'));
    QVERIFY(writeBytes(file, damaged));
    SettingsStore s(dir.path());
    QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "Karel"), QString("h1"));

    // The process may not write files beyond 4 KiB: the copy fails.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const bool saved1 = s.SaveSetting(kAppName, kSectionMoznosti, "Klik", "2");
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!saved1);
    QCOMPARE(readBytes(file), damaged);
    QCOMPARE(filesIn(QFileInfo(file).absolutePath()), QStringList{"Tastro.conf"});
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "Klik", "-"), QString("-")); // memory follows the disk
    // Once the copy can be made, the save goes through.
    QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Klik", "2"));
    QCOMPARE(readBytes(file + ".poskozeny"), damaged);
}

void TstSettings::storeIsPrivate()
{
    // The store holds password hashes: only its owner may read it.
    QTemporaryDir dir;
    const QString file = SettingsStore(dir.path()).fileFor(kAppName);
    {
        SettingsStore s(dir.path());
        QVERIFY(s.SaveSetting(kAppName, kSectionUzivatele, "Hlavni", ""));
    }
    QCOMPARE(permissions(file), 0600);
    // A store made readable by others becomes private again at its next save.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    QCOMPARE(permissions(file), 0644);
    {
        SettingsStore s(dir.path());
        QVERIFY(s.SaveSetting(kAppName, kSectionUzivatele, "Karel", "hash"));
    }
    QCOMPARE(permissions(file), 0600);
    // So is the copy of a damaged one.
    QVERIFY(writeBytes(file, "[Uzivatele]\nKarel = hash\n\x01\n"));
    {
        SettingsStore s(dir.path());
        QVERIFY(s.SaveSetting(kAppName, kSectionUzivatele, "Eva", "hash"));
    }
    QCOMPARE(permissions(file + ".poskozeny"), 0600);
}

void TstSettings::eachStepWritesOnce()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    TOptions o;
    QVERIFY(ZalozMoznosti(s, "/p"));
    QCOMPARE(s.writeCount(), 1);
    NactiMoznosti(s, o);
    DoplnMoznosti(s, "/p", o);
    QCOMPARE(s.writeCount(), 1); // nothing to repair: nothing written
    // Saving a value the store already holds writes nothing.
    QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Zastav", "6"));
    QCOMPARE(s.writeCount(), 1);

    // A repair of thirteen options is one write.
    QTemporaryDir other;
    QVERIFY(writeBytes(SettingsStore(other.path()).fileFor(kAppName), "[Moznosti]\nStav = OK\n"));
    SettingsStore onlyStav(other.path());
    TOptions o2;
    QVERIFY(!ZalozMoznosti(onlyStav, "/p"));
    NactiMoznosti(onlyStav, o2);
    DoplnMoznosti(onlyStav, "/p", o2);
    QCOMPARE(onlyStav.writeCount(), 1);
    QCOMPARE(SettingsStore(other.path()).GetAllSettings(kAppName, kSectionMoznosti).size(), 14);

    // A batch writes once when it ends, and its saves are read back at once.
    SettingsStore::Batch batch(s);
    QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Zastav", "9"));
    QVERIFY(s.SaveSetting(kAppName, kSectionMoznosti, "Posun", "3"));
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "Zastav"), QString("9"));
    QCOMPARE(s.writeCount(), 1);
    QVERIFY(batch.finish());
    QCOMPARE(s.writeCount(), 2);
    QCOMPARE(SettingsStore(dir.path()).GetSetting(kAppName, kSectionMoznosti, "Posun"), QString("3"));
}

void TstSettings::largeStoreReadsEveryKey()
{
    // 100,000 identities: every key is found, in any spelling of case, in order.
    QTemporaryDir dir;
    const QString file = SettingsStore(dir.path()).fileFor(kAppName);
    QByteArray text = "[Uzivatele]\n";
    constexpr int kPocet = 100000;
    for (int i = 0; i < kPocet; ++i)
        text += "Uzivatel" + QByteArray::number(i) + " = h" + QByteArray::number(i) + "\n";
    text += "[Moznosti]\nStav = OK\n";
    QVERIFY(writeBytes(file, text));
    SettingsStore s(dir.path());
    QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "uzivatel0"), QString("h0"));
    QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "UZIVATEL54321"), QString("h54321"));
    QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "Uzivatel99999"), QString("h99999"));
    const SettingsPairs all = s.GetAllSettings(kAppName, kSectionUzivatele);
    QCOMPARE(all.size(), kPocet);
    QCOMPARE(all[12345].first, QString("Uzivatel12345"));
    // A deletion in the middle keeps the lookups right.
    QVERIFY(s.DeleteSetting(kAppName, kSectionUzivatele, "Uzivatel500"));
    QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "Uzivatel501"), QString("h501"));
    QCOMPARE(s.GetSetting(kAppName, kSectionUzivatele, "Uzivatel500", "-"), QString("-"));
    QCOMPARE(s.writeCount(), 1);
}

void TstSettings::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("whole") << "160" << 160;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("Czech decimal, half to even down") << "2,5" << 2;
    QTest::newRow("Czech decimal, half to even up") << "3,5" << 4;
    QTest::newRow("point decimal from another locale") << "6.5" << 6;
    QTest::newRow("spaces around") << " 12 " << 12;
    QTest::newRow("not a number") << "šest" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("beyond 16 bits") << "40000" << 0;
    QTest::newRow("largest") << "32767" << 32767;
}

void TstSettings::numbers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(int(readOptionNumber(text)), value);
}

void TstSettings::emptyStoreGetsDefaultsInOrder()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    QVERIFY(ZalozMoznosti(s, "/opt/tastro"));
    QCOMPARE(keysOf(s.GetAllSettings(kAppName, kSectionMoznosti)), kFirstRunKeys);
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "ZvukChyba"), QString("/opt/tastro\\Zvuk2\\zvuk01.wav"));
    QVERIFY(!ZalozMoznosti(s, "/opt/tastro")); // guarded by "Stav"

    TOptions o;
    // The sounds are prepared in the store's order of their keys.
    QCOMPARE(NactiMoznosti(s, o), (QStringList{"Klik", "ZvukChyba", "ZvukKonec"}));
    QCOMPARE(o.ZvukKonecB, std::optional<bool>(true)); // written as "ZvukkonecB"
    QCOMPARE(o.ZvukChybaB, std::optional<bool>(true));
    QCOMPARE(o.ZobrazKlavesnici, std::optional<bool>(true));
    QCOMPARE(o.LimityVisible, std::optional<bool>(true));
    QCOMPARE(o.SeznamChyb, std::optional<bool>(true));
    QCOMPARE(o.Pozadi, qint16(1));
    QCOMPARE(o.Zastav, qint16(6));
    QCOMPARE(o.Posun, qint16(2));
    QCOMPARE(o.Klik, qint16(1));
    QCOMPARE(o.Chyba, qint16(20));
    QCOMPARE(o.Barva.value(), systemColor(15));
    QCOMPARE(o.Barva2.value(), systemColor(9));
    QCOMPARE(o.BarvaPisma.value(), 0);
    QCOMPARE(o.LimitRychlost, qint16(160));
    QCOMPARE(o.LimitChyba, qint16(1));
    QCOMPARE(o.Pismo, qint16(1));
    QCOMPARE(o.ZvukKonec, QString("/opt/tastro\\Zvuk2\\zvuk02.wav"));

    const QByteArray before = readBytes(s.fileFor(kAppName));
    const DoplneneZvuky doplneno = DoplnMoznosti(s, "/opt/tastro", o);
    QVERIFY(!doplneno.chyba && !doplneno.konec);
    QCOMPARE(readBytes(s.fileFor(kAppName)), before); // the repair writes nothing
}

void TstSettings::storeWithOnlyStav()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    s.SaveSetting(kAppName, kSectionMoznosti, "Stav", "OK");
    QVERIFY(!ZalozMoznosti(s, "/p"));
    TOptions o;
    QVERIFY(NactiMoznosti(s, o).isEmpty());
    const DoplneneZvuky doplneno = DoplnMoznosti(s, "/p", o);
    QCOMPARE(
        keysOf(s.GetAllSettings(kAppName, kSectionMoznosti)),
        (QStringList{"Stav", "ZvukChyba", "Zvukkonec", "ZvukChybaB", "ZvukKonecB", "LimitRychlost", "LimitChyba",
                     "SeznamChyb", "ZobrazKlavesnici", "Pismo", "Barva", "Barva2", "LimityVisible", "BarvaPisma"}));
    // Both sound files were named by the repair, to be loaded from them.
    QVERIFY(doplneno.chyba && doplneno.konec);
    QCOMPARE(o.Barva.value(), systemColor(15));
    QCOMPARE(o.Barva2.value(), systemColor(9));
    QCOMPARE(o.BarvaPisma.value(), 0);
    QCOMPARE(o.ZvukChyba, QString("/p\\zvuk2\\zvuk01.wav"));
    QCOMPARE(o.Pismo, qint16(1));
    QCOMPARE(o.LimitRychlost, qint16(160));
    QCOMPARE(o.Pozadi, qint16(0));
    QCOMPARE(o.Zastav, qint16(0));
    QCOMPARE(o.Posun, qint16(0));
    QCOMPARE(o.Chyba, qint16(0));
    QCOMPARE(o.Klik, qint16(0));
    // The next start finds everything and the key written as "Zvukkonec" loads as ZvukKonec.
    TOptions next;
    NactiMoznosti(s, next);
    QCOMPARE(next.ZvukKonec, QString("/p\\Zvuk2\\zvuk02.wav"));
}

void TstSettings::zeroLimitIsRepaired()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    ZalozMoznosti(s, "/p");
    s.SaveSetting(kAppName, kSectionMoznosti, "LimitRychlost", "0");
    s.SaveSetting(kAppName, kSectionMoznosti, "LimitChyba", "0");
    TOptions o;
    NactiMoznosti(s, o);
    QCOMPARE(o.LimitRychlost, qint16(0));
    DoplnMoznosti(s, "/p", o);
    QCOMPARE(o.LimitRychlost, qint16(160));
    QCOMPARE(o.LimitChyba, qint16(1));
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "LimitRychlost"), QString("160"));
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "LimitChyba"), QString("1"));
    // The key keeps its place in the section.
    QCOMPARE(keysOf(s.GetAllSettings(kAppName, kSectionMoznosti)), kFirstRunKeys);
}

void TstSettings::bothColourFormsGiveTheSameColour()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    TOptions hex, dec;
    s.SaveSetting(kAppName, kSectionMoznosti, "Barva", "&H8000000F");
    s.SaveSetting(kAppName, kSectionMoznosti, "Barva2", "-2147483633");
    NactiMoznosti(s, hex);
    QCOMPARE(hex.Barva.value(), qint32(-2147483633));
    QCOMPARE(hex.Barva2.value(), hex.Barva.value());
    s.SaveSetting(kAppName, kSectionMoznosti, "Barva", "-2147483633");
    NactiMoznosti(s, dec);
    QCOMPARE(dec.Barva, hex.Barva);
}

void TstSettings::largeTextSizeIsLaidOutByTheMainWindow()
{
    // The stored size is read as it is; the main window lays the window out
    // in it when it is told of the options.
    TestContext t;
    SettingsStore &s = *app().store;
    ZalozMoznosti(s, "/p");
    s.SaveSetting(kAppName, kSectionMoznosti, "Pismo", "3");
    frmZaklad w{stavTestu()};
    Moznosti &m = stavTestu().moznosti;
    NactiMoznosti(s, m.Options);
    QCOMPARE(m.Options.Pismo, qint16(3));
    QCOMPARE(ovladac<PlochaZadani>(&w, "plochaZadani")->uroven(), 1);
    m.oznamitZmenu();
    QCOMPARE(ovladac<PlochaZadani>(&w, "plochaZadani")->uroven(), 3);
    QVERIFY(ovladac<QAction>(&w, "miVelke")->isChecked());
    // Any other value stays in the field and lays nothing out.
    s.SaveSetting(kAppName, kSectionMoznosti, "Pismo", "7");
    NactiMoznosti(s, m.Options);
    QCOMPARE(m.Options.Pismo, qint16(7));
    m.oznamitZmenu();
    QCOMPARE(ovladac<PlochaZadani>(&w, "plochaZadani")->uroven(), 3);
}

void TstSettings::withoutSoundNothingIsPrepared()
{
    // Without a sound device the sounds the options name are neither
    // checked nor loaded, and nothing is said about them; the options are
    // read all the same, but for the click kind, which needs a sound.
    TestContext t;
    SettingsStore &s = *app().store;
    ZalozMoznosti(s, "/p");
    s.SaveSetting(kAppName, kSectionMoznosti, "Klik", "2");
    TOptions o;
    Zvuky z;
    QVERIFY(!z.zvukOK);
    PripravitZvuky(z, o, NactiMoznosti(s, o));
    const DoplneneZvuky doplneno = DoplnMoznosti(s, "/p", o);
    NacistDoplneneZvuky(z, o, doplneno.chyba, doplneno.konec);
    QCOMPARE(o.Klik, qint16(0));
    QVERIFY(!z.bufferKlik && !z.bufferChyba && !z.bufferKonec);
    QVERIFY(t.platform().messages.isEmpty());
    QCOMPARE(o.ZvukChyba, QString("/p\\Zvuk2\\zvuk01.wav"));
}

void TstSettings::textWhereANumberBelongs()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    ZalozMoznosti(s, "/p");
    s.SaveSetting(kAppName, kSectionMoznosti, "LimitRychlost", "rychle");
    s.SaveSetting(kAppName, kSectionMoznosti, "Zastav", "9,4");
    s.SaveSetting(kAppName, kSectionMoznosti, "Barva", "zelená");
    TOptions o;
    NactiMoznosti(s, o);
    QCOMPARE(o.LimitRychlost, qint16(0));
    QCOMPARE(o.Zastav, qint16(9));
    QVERIFY(!o.Barva.has_value());
    DoplnMoznosti(s, "/p", o);
    QCOMPARE(o.LimitRychlost, qint16(160));
    QCOMPARE(o.Barva.value(), systemColor(15));
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "Barva"), QString("&H8000000F"));
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
