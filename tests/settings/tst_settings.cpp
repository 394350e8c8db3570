// Settings store and the three start-up steps over the options.

#include "testsupport.h"

#include "settings/options.h"
#include "platform/store.h"
#include "platform/colors.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QStringList keysOf(const SettingsPairs &pairs)
{
    QStringList out;
    for (const auto &p : pairs)
        out << p.first;
    return out;
}

// Hooks that record what loading did to the main window and the sound.
struct Recorder {
    bool sound = true;
    QStringList calls;
    TOptions *options = nullptr;
    MoznostiHooks hooks()
    {
        MoznostiHooks h;
        h.zvukOK = [this] { return sound; };
        h.pripravKlik = [this] { calls << "klik"; };
        h.pripravZvukChyba = [this] { calls << "chyba"; };
        h.pripravZvukKonec = [this] { calls << "konec"; };
        h.nactiZvukChyba = [this] { calls << "nacti chyba"; };
        h.nactiZvukKonec = [this] { calls << "nacti konec"; };
        h.pozadi = [this](bool on) { calls << QString("pozadi %1").arg(on); };
        h.barva = [this](qint32 c) { calls << QString("barva %1").arg(c); };
        h.barva2 = [this](qint32 c) { calls << QString("barva2 %1").arg(c); };
        h.barvaPisma = [this](qint32 c) { calls << QString("barvaPisma %1").arg(c); };
        h.pismo = [this](int n) {
            calls << QString("pismo %1").arg(n);
            options->Pismo = qint16(n);
        };
        return h;
    }
};

const QStringList kFirstRunKeys = {
    "Stav", "Pozadi", "Chyba", "Zastav", "Posun", "Klik", "Pismo", "LimitRychlost", "LimitChyba",
    "ZobrazKlavesnici", "Barva", "Barva2", "BarvaPisma", "ZvukChyba", "ZvukKonec", "ZvukChybaB",
    "ZvukkonecB", "LimityVisible", "SeznamChyb"};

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
    void numbers_data();
    void numbers();

    void emptyStoreGetsDefaultsInOrder();
    void storeWithOnlyStav();
    void zeroLimitIsRepaired();
    void bothColourFormsGiveTheSameColour();
    void largeTextSizeIsLaidOutThroughTheHook();
    void withoutSoundKlikStaysZero();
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
    TOptions o;
    Recorder r;
    r.options = &o;
    QVERIFY(ZalozMoznosti(s, "/p"));
    NactiMoznosti(s, o, r.hooks());
    DoplnMoznosti(s, "/p", o, r.hooks());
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
    Recorder r;
    r.options = &o;
    NactiMoznosti(s, o, r.hooks());
    QCOMPARE(o.ZvukKonecB, QString("1")); // written as "ZvukkonecB"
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
    // The effects, in the store's order; sound preparation while zvukOK.
    QCOMPARE(r.calls, (QStringList{"pozadi 1", "klik", "pismo 1", QString("barva %1").arg(systemColor(15)),
                                   QString("barva2 %1").arg(systemColor(9)), "barvaPisma 0", "chyba", "konec"}));

    const QByteArray before = readBytes(s.fileFor(kAppName));
    r.calls.clear();
    DoplnMoznosti(s, "/opt/tastro", o, r.hooks());
    QVERIFY(r.calls.isEmpty());
    QCOMPARE(readBytes(s.fileFor(kAppName)), before); // the repair writes nothing
}

void TstSettings::storeWithOnlyStav()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    s.SaveSetting(kAppName, kSectionMoznosti, "Stav", "OK");
    QVERIFY(!ZalozMoznosti(s, "/p"));
    TOptions o;
    Recorder r;
    r.options = &o;
    NactiMoznosti(s, o, r.hooks());
    QVERIFY(r.calls.isEmpty());
    DoplnMoznosti(s, "/p", o, r.hooks());
    QCOMPARE(keysOf(s.GetAllSettings(kAppName, kSectionMoznosti)),
             (QStringList{"Stav", "ZvukChyba", "Zvukkonec", "ZvukChybaB", "ZvukKonecB", "LimitRychlost",
                          "LimitChyba", "SeznamChyb", "ZobrazKlavesnici", "Pismo", "Barva", "Barva2",
                          "LimityVisible", "BarvaPisma"}));
    QCOMPARE(r.calls, (QStringList{"nacti chyba", "nacti konec", QString("barva %1").arg(systemColor(15)),
                                   QString("barva2 %1").arg(systemColor(9)), "barvaPisma 0"}));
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
    NactiMoznosti(s, next, {});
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
    NactiMoznosti(s, o, {});
    QCOMPARE(o.LimitRychlost, qint16(0));
    DoplnMoznosti(s, "/p", o, {});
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
    NactiMoznosti(s, hex, {});
    QCOMPARE(hex.Barva.value(), qint32(-2147483633));
    QCOMPARE(hex.Barva2.value(), hex.Barva.value());
    s.SaveSetting(kAppName, kSectionMoznosti, "Barva", "-2147483633");
    NactiMoznosti(s, dec, {});
    QCOMPARE(dec.Barva, hex.Barva);
}

void TstSettings::largeTextSizeIsLaidOutThroughTheHook()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    ZalozMoznosti(s, "/p");
    s.SaveSetting(kAppName, kSectionMoznosti, "Pismo", "3");
    TOptions o;
    Recorder r;
    r.options = &o;
    NactiMoznosti(s, o, r.hooks());
    QVERIFY(r.calls.contains("pismo 3"));
    QCOMPARE(o.Pismo, qint16(3));
    // Any other value stays in the field and lays nothing out.
    s.SaveSetting(kAppName, kSectionMoznosti, "Pismo", "7");
    TOptions other;
    r.calls.clear();
    r.options = &other;
    NactiMoznosti(s, other, r.hooks());
    QCOMPARE(other.Pismo, qint16(7));
    QVERIFY(!r.calls.join(",").contains("pismo"));
}

void TstSettings::withoutSoundKlikStaysZero()
{
    QTemporaryDir dir;
    SettingsStore s(dir.path());
    ZalozMoznosti(s, "/p");
    s.SaveSetting(kAppName, kSectionMoznosti, "Klik", "2");
    TOptions o;
    Recorder r;
    r.options = &o;
    r.sound = false;
    NactiMoznosti(s, o, r.hooks());
    DoplnMoznosti(s, "/p", o, r.hooks());
    QCOMPARE(o.Klik, qint16(0));
    QVERIFY(!r.calls.contains("klik"));
    QVERIFY(!r.calls.contains("chyba"));
    QVERIFY(!r.calls.contains("konec"));
    QCOMPARE(o.ZvukChyba, QString("/p\\Zvuk2\\zvuk01.wav")); // the path is still read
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
    NactiMoznosti(s, o, {});
    QCOMPARE(o.LimitRychlost, qint16(0));
    QCOMPARE(o.Zastav, qint16(9));
    QVERIFY(!o.Barva.has_value());
    DoplnMoznosti(s, "/p", o, {});
    QCOMPARE(o.LimitRychlost, qint16(160));
    QCOMPARE(o.Barva.value(), systemColor(15));
    QCOMPARE(s.GetSetting(kAppName, kSectionMoznosti, "Barva"), QString("&H8000000F"));
}

QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
