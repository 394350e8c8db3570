// The options window: its logic (numbers typed in the user's locale, the
// checks, the eighteen options saved in one write, defaults for lists without
// a stored value) and the window itself on the offscreen platform: the checks
// with their messages, titles and focus, the tabs, the colour and file
// dialogs, and every option applied to the main window at once.

#include "testsupport.h"
#include "ovladace.h"
#include "program.h"

#include "engine/panely.h"
#include "platform/colors.h"
#include "platform/fso.h"
#include "platform/qcolors.h"
#include "platform/store.h"
#include "settings/frmmoznosti.h"
#include "settings/moznostiokna.h"
#include "settings/options.h"
#include "sound/zvuky.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QAbstractButton>
#include "platform/ovladace.h"
#include <QtTest>
#include <sys/stat.h>

namespace {

// Returns every key and value of the options section in the order the store holds them; the tests
// use it to check key order and count, not just single values.
SettingsPairs sekce()
{
    return app().store->GetAllSettings(kAppName, kSectionMoznosti);
}

// Reads one saved option; an absent key yields the marker "<chybí>", so a key that was never
// written fails a comparison instead of looking like an empty value.
QString ulozeno(const QString &klic)
{
    return app().store->GetSetting(kAppName, kSectionMoznosti, klic, QStringLiteral("<chybí>"));
}

// A store with the first-run defaults in a program folder with the shipped sounds.
struct Okno {
    // Each Okno owns its own TestContext, so every test that builds one starts from a fresh
    // program folder, config folder and scripted platform.
    TestContext t;
    Okno()
    {
        // The shipped Zvuk and Zvuk2 folders are copied into the program folder so the default
        // sound paths below point at files that really exist; the sound checks in the window need
        // them.
        for (const char *slozka : {"/Zvuk", "/Zvuk2"})
            copyTree(QStringLiteral(TASTRO_DATA_DIR) + QLatin1String(slozka),
                     t.programFolder() + QLatin1String(slozka));
        // The first-run defaults, written at once (each save of its own is a
        // synchronised write).
        const QString a = app().fso->AppPath();
        // Nineteen pairs: "Stav" plus the eighteen options. Note the spelling "ZvukkonecB" with a
        // lower-case k, which later tests expect the save to keep in place.
        app().store->SaveSettings(kAppName, kSectionMoznosti,
                                  {{"Stav", "OK"},
                                   {"Pozadi", "1"},
                                   {"Chyba", "20"},
                                   {"Zastav", "6"},
                                   {"Posun", "2"},
                                   {"Klik", "1"},
                                   {"Pismo", "1"},
                                   {"LimitRychlost", "160"},
                                   {"LimitChyba", "1"},
                                   {"ZobrazKlavesnici", "1"},
                                   {"Barva", "&H8000000F"},
                                   {"Barva2", "&H80000009"},
                                   {"BarvaPisma", "0"},
                                   {"ZvukChyba", a + "\\Zvuk2\\zvuk01.wav"},
                                   {"ZvukKonec", a + "\\Zvuk2\\zvuk02.wav"},
                                   {"ZvukChybaB", "1"},
                                   {"ZvukkonecB", "1"},
                                   {"LimityVisible", "1"},
                                   {"SeznamChyb", "1"}});
        // Loads the freshly written section into the shared record returned by moznosti(), so the
        // window and the record start from the same values.
        NactiMoznosti(*app().store, moznosti());
    }
    // The scripted platform queues answers for colour and file dialogs and records every message
    // box, which is how the tests see what the window asked or said.
    ScriptedPlatform &p() { return t.platform(); }
};

// Finds a line edit by object name; the result is null if no child has that name, so callers rely
// on the names in the test data being right.
QLineEdit *pole(frmMoznosti &w, const QString &jmeno)
{
    return w.findChild<QLineEdit *>(jmeno);
}

} // namespace

class TstMoznosti : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test in the class.
    void initTestCase()
    {
        // Fixes the Czech locale, whose decimal separator is the comma; the number rows below
        // depend on that, e.g. "0,4" is a number and "2.5" is not.
        pinCzechLocale();
        // Closing an options window during a test would otherwise be able to end the application
        // before the remaining tests run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Puts Casovac in manual mode for the whole run, before any window is created.
        Casovac::setManual(true);
    }

    void cisla_data();
    void cisla();
    void seznamyBezHodnotyMajiVychozi_data();
    void seznamyBezHodnotyMajiVychozi();
    void ulozeniVJednomZapisu();
    void ulozeniSeNepovedeCeleNeboVubec();

    void oknoUkazeUlozeneMoznosti();
    void zalozkyAPrepinace();
    void kontroly_data();
    void kontroly();
    void kontrolaPolePodJinouZalozkou();
    void vypnutyZvukSeUlozi();
    void okUlozi18KlicuJednimZapisem();
    void chybejiciZastavSeUloziJakoVychozi();
    void nepovedeneUlozeniNechaOknoOtevrene();
    void stornoNicNeulozi();
    void barvy();
    void vseSeVejde();
    void cestaZvukuZpetVUlozenemTvaru();
    void prochazetAPrehrat();
    void kazdaVolbaSeProjeviHned();
    void velkePismoKdyzUzJeVelke();
};

// --- logic -------------------------------------------------------------------------

void TstMoznosti::cisla_data()
{
    // Each row gives the typed text, whether it counts as a number, and the whole number it
    // becomes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cislo");
    QTest::addColumn<qint64>("hodnota");

    QTest::newRow("whole") << "20" << true << qint64(20);
    QTest::newRow("spaces around") << " 160 " << true << qint64(160);
    // Values with a comma fraction are rounded to a whole number: 0,4 gives 0, 500,4 gives 500.
    QTest::newRow("decimal comma rounds down") << "0,4" << true << qint64(0);
    // Exact halves round to the even neighbour: 0,5 gives 0, 1,5 gives 2, 2,5 gives 2.
    QTest::newRow("half rounds to even (down)") << "0,5" << true << qint64(0);
    QTest::newRow("half rounds to even (up)") << "1,5" << true << qint64(2);
    QTest::newRow("2,5 to even") << "2,5" << true << qint64(2);
    QTest::newRow("500,4") << "500,4" << true << qint64(500);
    QTest::newRow("trailing comma") << "5," << true << qint64(5);
    // A bare fraction is accepted: ",6" is 0.6, which rounds to 1.
    QTest::newRow("leading comma") << ",6" << true << qint64(1);
    QTest::newRow("minus") << "-3" << true << qint64(-3);
    QTest::newRow("plus") << "+7" << true << qint64(7);
    // Rows from here on are rejected; the expected value 0 is never compared for them.
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("only spaces") << "   " << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("digits and letters") << "12a" << false << qint64(0);
    QTest::newRow("nan") << "nan" << false << qint64(0);
    QTest::newRow("NaN") << "NaN" << false << qint64(0);
    QTest::newRow("inf") << "inf" << false << qint64(0);
    QTest::newRow("exponent") << "1e2" << false << qint64(0);
    // Only the locale's comma separates decimals; a point, a space used as group separator, a
    // second comma, hex, exponent or the words nan and inf all fail.
    QTest::newRow("point is not the Czech separator") << "2.5" << false << qint64(0);
    QTest::newRow("group separator") << "1 000" << false << qint64(0);
    QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
    QTest::newRow("hexadecimal") << "0x10" << false << qint64(0);
    QTest::newRow("sign alone") << "-" << false << qint64(0);
    QTest::newRow("comma alone") << "," << false << qint64(0);
}

void TstMoznosti::cisla()
{
    QFETCH(QString, text);
    QFETCH(bool, cislo);
    QFETCH(qint64, hodnota);
    // celeCisloVolby returns an empty optional for text that is not a number, so has_value alone
    // carries the accept or reject verdict.
    const std::optional<qint64> v = celeCisloVolby(text);
    QCOMPARE(v.has_value(), cislo);
    // The value is read only when a number was expected, since dereferencing an empty optional
    // would be invalid.
    if (cislo)
        QCOMPARE(*v, hodnota);
}

void TstMoznosti::seznamyBezHodnotyMajiVychozi_data()
{
    // Stored raw values go in; the expected combo indices and the background flag come out.
    QTest::addColumn<int>("zastav");
    QTest::addColumn<int>("posun");
    QTest::addColumn<int>("klik");
    QTest::addColumn<int>("pismo");
    QTest::addColumn<int>("pozadi");
    QTest::addColumn<QList<int>>("pozice"); // necinnost, posun, klik, pismo
    QTest::addColumn<bool>("pozadiAno");

    // Zero means nothing stored: the lists fall back to Zastav 6 (index 1), Posun 2 (index 1),
    // Klik 1 and Pismo 1 (index 0), and the background stripes on.
    QTest::newRow("nothing stored: first-run defaults") << 0 << 0 << 0 << 0 << 0 << QList<int>{1, 1, 0, 0} << true;
    // Posun, Klik and Pismo map to index value minus one (4 to 3, 3 to 2, 2 to 1); Zastav 12 lands
    // on index 3; Pozadi 2 means stripes off.
    QTest::newRow("stored values") << 12 << 4 << 3 << 2 << 2 << QList<int>{3, 3, 2, 1} << false;
    // The smallest Zastav (3) and Posun (1) sit at index 0; the largest Klik (4) and Pismo (3) at
    // the last index. Pozadi 1 means stripes on.
    QTest::newRow("extremes") << 3 << 1 << 4 << 3 << 1 << QList<int>{0, 0, 3, 2} << true;
    // A value outside a list falls back to the same defaults as nothing stored; for Pozadi only 0
    // and 1 give stripes on, so 5 gives off.
    QTest::newRow("out of every list") << 99 << 9 << 7 << 5 << 5 << QList<int>{1, 1, 0, 0} << false;
    // Negative values are treated like values outside the list.
    QTest::newRow("negative") << -6 << -1 << -1 << -2 << -1 << QList<int>{1, 1, 0, 0} << false;
}

void TstMoznosti::seznamyBezHodnotyMajiVychozi()
{
    QFETCH(int, zastav);
    QFETCH(int, posun);
    QFETCH(int, klik);
    QFETCH(int, pismo);
    QFETCH(int, pozadi);
    QFETCH(QList<int>, pozice);
    QFETCH(bool, pozadiAno);
    TOptions o;
    // TOptions keeps these as qint16, so the int test data is narrowed here.
    o.Zastav = qint16(zastav);
    o.Posun = qint16(posun);
    o.Klik = qint16(klik);
    o.Pismo = qint16(pismo);
    o.Pozadi = qint16(pozadi);
    // volbyZMoznosti turns the record into the window's choices: combo indices plus the background
    // flag.
    const VolbyMoznosti v = volbyZMoznosti(o);
    QCOMPARE((QList<int>{v.necinnost, v.posunDikt, v.zvukKlik, v.velikostPisma}), pozice);
    QCOMPARE(v.pozadiAno, pozadiAno);
    // What such choices save is always a value of the list, never 0.
    const SettingsPairs pary = paryVolby(v);
    QVERIFY(pary[1].second.toInt() >= 3);
    QVERIFY(pary[2].second.toInt() >= 1);
}

void TstMoznosti::ulozeniVJednomZapisu()
{
    // A bare context with no first-run defaults: only the two keys written next exist before the
    // save.
    TestContext t;
    SettingsStore &s = *app().store;
    // Each single SaveSetting is its own write, so the write count is taken only after both are
    // done.
    s.SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("Stav"), QStringLiteral("OK"));
    s.SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("ZvukkonecB"), QStringLiteral("1"));
    const int pred = s.writeCount();
    VolbyMoznosti v;
    // A comma fraction in the loss field; the save rounds it, so "20,4" is stored as "20".
    v.chyba = QStringLiteral("20,4");
    v.limitChyba = QStringLiteral("3");
    v.limitRychlost = QStringLiteral("150");
    // systemColor(15) is saved in signed decimal: 0x8000000F as a signed 32-bit value is
    // -2147483648 + 15 = -2147483633.
    v.barva = systemColor(15);
    v.barva2 = fromRgb(0x102030);
    v.zvukChyba = QStringLiteral("/x/chyba.wav");
    v.zvukKonec = QStringLiteral("/x/konec.wav");
    // Ends up as "0" under the existing key "ZvukkonecB"; the save matches the key regardless of
    // case rather than adding "ZvukKonecB".
    v.chkKonec = false;
    // Fields not set here keep VolbyMoznosti's defaults, which save as Pozadi 1, Zastav 6, Posun
    // 2, Klik 1 and Pismo 1, as the expected values show.
    QVERIFY(ulozitVolby(s, v));
    // All eighteen options go out in one store write, however many keys change.
    QCOMPARE(s.writeCount() - pred, 1);
    QStringList klice, hodnoty;
    for (const auto &[k, h] : sekce()) {
        klice << k;
        hodnoty << h;
    }
    // Stav and the key the first run spells "ZvukkonecB" keep their places.
    QCOMPARE(klice,
             (QStringList{"Stav", "ZvukkonecB", "Pozadi", "Zastav", "Posun", "Klik", "Chyba", "Barva", "Barva2",
                          "BarvaPisma", "Pismo", "LimitChyba", "LimitRychlost", "ZobrazKlavesnici", "ZvukChyba",
                          "ZvukKonec", "ZvukChybaB", "LimityVisible", "SeznamChyb"}));
    // Values line up with the keys above: Stav untouched, ZvukkonecB 0 from chkKonec, then the
    // defaults, the rounded 20, and both colours as decimal numbers.
    QCOMPARE(hodnoty,
             (QStringList{"OK", "0", "1", "6", "2", "1", "20", "-2147483633", QString::number(fromRgb(0x102030)), "0",
                          "1", "3", "150", "1", "/x/chyba.wav", "/x/konec.wav", "1", "1", "1"}));
    // A number saved as the whole number reads back alike in any locale.
    QLocale::setDefault(QLocale::c());
    // Under the C locale a comma would not be a decimal separator, so this read succeeds only
    // because the save wrote "20" and not "20,4".
    QCOMPARE(readOptionNumber(ulozeno(QStringLiteral("Chyba"))), qint16(20));
    // Restores the Czech locale that the following tests depend on.
    pinCzechLocale();
}

void TstMoznosti::ulozeniSeNepovedeCeleNeboVubec()
{
    TestContext t;
    // The store's folder cannot be made: a file stands where it belongs.
    QVERIFY(writeBytes(t.configFolder() + QStringLiteral("/Tastro"), "x"));
    // The write count is taken before the attempt so it can be shown unchanged afterwards.
    const int pred = app().store->writeCount();
    // A failed save must report false and leave the store untouched, not write part of the
    // section.
    QVERIFY(!ulozitVolby(*app().store, VolbyMoznosti{}));
    QCOMPARE(app().store->writeCount(), pred);
    // The store keeps the failure text, which the window uses in its error message.
    QVERIFY(!app().store->lastError().isEmpty());
}

// --- the window -------------------------------------------------------------------

void TstMoznosti::oknoUkazeUlozeneMoznosti()
{
    Okno o;
    SettingsStore &s = *app().store;
    // Overrides part of the first-run defaults; keys not listed, e.g. Barva2 and ZvukkonecB, keep
    // their first-run values.
    s.SaveSettings(kAppName, kSectionMoznosti,
                   {{"Pozadi", "2"},
                    {"Zastav", "12"},
                    {"Posun", "4"},
                    {"Klik", "3"},
                    {"Chyba", "35"},
                    {"LimitChyba", "4"},
                    {"LimitRychlost", "222"},
                    {"Pismo", "2"},
                    {"ZobrazKlavesnici", "0"},
                    {"ZvukChybaB", "0"},
                    {"LimityVisible", "0"},
                    {"SeznamChyb", "1"},
                    {"Barva", "&H00102030"}});
    // The window's font list is set both in the record and in the store, so either source gives
    // "Střední".
    moznosti().Pismo = 2;
    moznosti().Klik = 0; // sound was not usable at start: the window reads it anyway
    // The window is built from the shared record and reads the store when it opens.
    frmMoznosti w{stavTestu().moznosti};
    QCOMPARE(w.windowTitle(), QStringLiteral("Možnosti"));
    // Pozadi 2 is the second entry, "Ne", so the first stripe sample is hidden.
    QCOMPARE(ovladac<QComboBox>(&w, "cmbTypPozadi")->currentText(), QStringLiteral("Ne"));
    QVERIFY(prvekPole<QLabel>(&w, "lblLinka", 0)->isHidden());
    QCOMPARE(ovladac<QComboBox>(&w, "cmbNecinnost")->currentText(), QStringLiteral("12 sekund"));
    QCOMPARE(ovladac<QComboBox>(&w, "cmbPosunDikt")->currentText(), QStringLiteral("4 sekundy"));
    QCOMPARE(ovladac<QComboBox>(&w, "cmbZvukKlik")->currentText(), QStringLiteral("Klávesnice"));
    // Opening the window writes the stored Klik 3 back into the record even though the record held
    // 0.
    QCOMPARE(moznosti().Klik, qint16(3));
    QCOMPARE(ovladac<QLineEdit>(&w, "txtChyba")->text(), QStringLiteral("35"));
    QCOMPARE(ovladac<QLineEdit>(&w, "txtLimitChyba")->text(), QStringLiteral("4"));
    QCOMPARE(ovladac<QLineEdit>(&w, "txtLimitRychlost")->text(), QStringLiteral("222"));
    QCOMPARE(ovladac<QComboBox>(&w, "cmbVelikostPisma")->currentText(), QStringLiteral("Střední"));
    QVERIFY(!ovladac<QCheckBox>(&w, "chkZobrazKlavesnici")->isChecked());
    QVERIFY(!ovladac<QCheckBox>(&w, "chkChyba")->isChecked());
    // With ZvukChybaB 0, the error-sound path, its play button and its browse button (Command1)
    // are all disabled.
    QVERIFY(!ovladac<QLineEdit>(&w, "txtZvukChyba")->isEnabled()
            && !ovladac<QPushButton>(&w, "cmdTestChyba")->isEnabled()
            && !ovladac<QPushButton>(&w, "Command1")->isEnabled());
    // The end sound keeps its first-run state: checked, path enabled.
    QVERIFY(ovladac<QCheckBox>(&w, "chkKonec")->isChecked() && ovladac<QLineEdit>(&w, "txtZvukKonec")->isEnabled());
    QVERIFY(!ovladac<QCheckBox>(&w, "chkLimityVisible")->isChecked());
    QVERIFY(ovladac<QCheckBox>(&w, "chkSeznamChyb")->isChecked());
    // "&H00102030" is read as 0x00102030, which equals fromRgb(0x302010); the labels show red
    // 0x30, green 0x20, blue 0x10, so red lives in the low byte.
    QCOMPARE(w.barva(), fromRgb(0x302010));
    QCOMPARE(ovladac<QLabel>(&w, "lblBarva")->palette().color(QPalette::Window), QColor(0x30, 0x20, 0x10));
    QCOMPARE(prvekPole<QLabel>(&w, "lblLinka", 1)->palette().color(QPalette::Window), QColor(0x30, 0x20, 0x10));
    // Barva2 was not overridden, so the first-run system colour 9 stays.
    QCOMPARE(w.barva2(), systemColor(9));
    // Shown with the system's separators; the store keeps its own form.
    QCOMPARE(ovladac<QLineEdit>(&w, "txtZvukChyba")->text(),
             app().fso->AppPath() + QStringLiteral("/Zvuk2/zvuk01.wav"));
    // volby() gives the path in the stored form with backslashes, while the field shows it with
    // '/'; the save therefore writes the stored form back unchanged.
    QCOMPARE(w.volby().zvukChyba, app().fso->AppPath() + QStringLiteral("\\Zvuk2\\zvuk01.wav"));
    // Field lengths match the allowed ranges: three digits for up to 500, two for up to 10.
    QCOMPARE(ovladac<QLineEdit>(&w, "txtChyba")->maxLength(), 3);
    QCOMPARE(ovladac<QLineEdit>(&w, "txtLimitChyba")->maxLength(), 2);
    QCOMPARE(ovladac<QLineEdit>(&w, "txtLimitRychlost")->maxLength(), 3);
    // The first tab in front.
    QCOMPARE(ovladac<QTabBar>(&w, "TabStrip1")->currentIndex(), 0);
    // Exactly one of the three panels is visible, matching the tab in front.
    QVERIFY(!ovladac<QWidget>(&w, "picPozadi")->isHidden() && ovladac<QWidget>(&w, "picProstredi")->isHidden()
            && ovladac<QWidget>(&w, "picZvuk")->isHidden());
}

void TstMoznosti::zalozkyAPrepinace()
{
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    // Three tabs; index 0 holds picPozadi, 1 picProstredi, 2 picZvuk, as the visibility checks
    // show.
    QCOMPARE(ovladac<QTabBar>(&w, "TabStrip1")->count(), 3);
    QCOMPARE(ovladac<QTabBar>(&w, "TabStrip1")->tabText(1), QStringLiteral("Prostředí"));
    // Changing the tab directly must switch the panels with no other step.
    ovladac<QTabBar>(&w, "TabStrip1")->setCurrentIndex(2);
    QVERIFY(ovladac<QWidget>(&w, "picPozadi")->isHidden() && ovladac<QWidget>(&w, "picProstredi")->isHidden()
            && !ovladac<QWidget>(&w, "picZvuk")->isHidden());
    ovladac<QTabBar>(&w, "TabStrip1")->setCurrentIndex(1);
    QVERIFY(ovladac<QWidget>(&w, "picPozadi")->isHidden() && !ovladac<QWidget>(&w, "picProstredi")->isHidden()
            && ovladac<QWidget>(&w, "picZvuk")->isHidden());

    // Index 1, "Ne", hides both stripe arrays in the sample, entries 0 and 1 of each.
    ovladac<QComboBox>(&w, "cmbTypPozadi")->setCurrentIndex(1);
    QVERIFY(prvekPole<QLabel>(&w, "lblLinka", 0)->isHidden() && prvekPole<QLabel>(&w, "lblLinka", 1)->isHidden()
            && prvekPole<QLabel>(&w, "lblLinka1", 0)->isHidden() && prvekPole<QLabel>(&w, "lblLinka1", 1)->isHidden());
    ovladac<QComboBox>(&w, "cmbTypPozadi")->setCurrentIndex(0);
    QVERIFY(!prvekPole<QLabel>(&w, "lblLinka", 0)->isHidden() && !prvekPole<QLabel>(&w, "lblLinka1", 1)->isHidden());

    // Index 3, the last Klik entry, disables the click test button; index 1 enables it again.
    ovladac<QComboBox>(&w, "cmbZvukKlik")->setCurrentIndex(3);
    QVERIFY(!ovladac<QPushButton>(&w, "cmdTest")->isEnabled());
    ovladac<QComboBox>(&w, "cmbZvukKlik")->setCurrentIndex(1);
    QVERIFY(ovladac<QPushButton>(&w, "cmdTest")->isEnabled());

    // Unchecking the end sound disables its play button, its browse button (Command2) and its path
    // field; checking restores all three.
    ovladac<QCheckBox>(&w, "chkKonec")->setChecked(false);
    QVERIFY(!ovladac<QPushButton>(&w, "cmdTestKonec")->isEnabled() && !ovladac<QPushButton>(&w, "Command2")->isEnabled()
            && !ovladac<QLineEdit>(&w, "txtZvukKonec")->isEnabled());
    ovladac<QCheckBox>(&w, "chkKonec")->setChecked(true);
    QVERIFY(ovladac<QPushButton>(&w, "cmdTestKonec")->isEnabled() && ovladac<QPushButton>(&w, "Command2")->isEnabled()
            && ovladac<QLineEdit>(&w, "txtZvukKonec")->isEnabled());
}

void TstMoznosti::kontroly_data()
{
    QTest::addColumn<QString>("pole");
    QTest::addColumn<QString>("text");
    // The message column is empty for rows that must pass; those rows expect no message, a closed
    // window and one write.
    QTest::addColumn<QString>("zprava"); // "" when OK passes
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<int>("zalozka");

    // The icon and tab columns are compared as int, so the enum values are converted once here.
    const int W = int(MsgIcon::Warning), E = int(MsgIcon::Error);
    // The texts are compared character for character, so each string must match the window's
    // wording exactly, spelling and capitals included.
    const QString ztrataCislo = "Pole 'Ztráta úhozů' můžete znázornit pouze numerickou hodnotou";
    const QString ztrataRozsah = "Pole 'Ztráta úhozů' neobsahuje číselný údaj od 1 do 500";
    const QString chybCislo = "pole 'Limit chyb' můžete znázornit pouze numerickou hodnotou";
    const QString chybRozsah = "Pole 'Limit chyb' neobsahuje číselný údaj od 1 do 10";
    const QString rychlostCislo = "Pole 'Limit rychlosti' můžete znázornit pouze numerickou hodnotou";
    const QString rychlostRozsah = "Pole 'Limit rychlosti' neobsahuje číselný údaj od 1 do 500";
    const QString zvukChyba = "Vybraný soubor pro zvuk chyby neexistuje. Zadejte jinou cestu";
    const QString zvukKonec = "Vbraný soubor pro zvuk konce testu neexistuje. Zadejte jinou cestu";

    // Non-numbers in the loss field give the "numerical value" message on tab 1 (Prostředí).
    QTest::newRow("loss: letters") << "txtChyba"
                                   << "abc" << ztrataCislo << "Přerušení" << W << 1;
    QTest::newRow("loss: empty") << "txtChyba"
                                 << "" << ztrataCislo << "Přerušení" << W << 1;
    QTest::newRow("loss: nan") << "txtChyba"
                               << "nan" << ztrataCislo << "Přerušení" << W << 1;
    QTest::newRow("loss: inf") << "txtChyba"
                               << "inf" << ztrataCislo << "Přerušení" << W << 1;
    QTest::newRow("loss: exponent") << "txtChyba"
                                    << "1e2" << ztrataCislo << "Přerušení" << W << 1;
    // Numbers outside 1 to 500 give the range message; this pair of rows pins the title
    // "Přerušené", not "Přerušení" like the rest.
    QTest::newRow("loss: 0") << "txtChyba"
                             << "0" << ztrataRozsah << "Přerušené" << W << 1;
    // The range check runs on the rounded value: 0,4 becomes 0 and fails, 0,6 becomes 1 and
    // passes.
    QTest::newRow("loss: 0,4 rounds to 0") << "txtChyba"
                                           << "0,4" << ztrataRozsah << "Přerušené" << W << 1;
    QTest::newRow("loss: 501") << "txtChyba"
                               << "501" << ztrataRozsah << "Přerušené" << W << 1;
    QTest::newRow("loss: -5") << "txtChyba"
                              << "-5" << ztrataRozsah << "Přerušené" << W << 1;
    QTest::newRow("loss: 1 passes") << "txtChyba"
                                    << "1"
                                    << ""
                                    << "" << 0 << 0;
    QTest::newRow("loss: 500 passes") << "txtChyba"
                                      << "500"
                                      << ""
                                      << "" << 0 << 0;
    QTest::newRow("loss: 0,6 passes as 1") << "txtChyba"
                                           << "0,6"
                                           << ""
                                           << "" << 0 << 0;
    QTest::newRow("errors: letters") << "txtLimitChyba"
                                     << "x" << chybCislo << "Přerušení" << W << 1;
    QTest::newRow("errors: inf") << "txtLimitChyba"
                                 << "in" << chybCislo << "Přerušení" << W << 1;
    // The errors limit allows 1 to 10.
    QTest::newRow("errors: 11") << "txtLimitChyba"
                                << "11" << chybRozsah << "Přerušení" << W << 1;
    QTest::newRow("errors: 0") << "txtLimitChyba"
                               << "0" << chybRozsah << "Přerušení" << W << 1;
    QTest::newRow("errors: 10 passes") << "txtLimitChyba"
                                       << "10"
                                       << ""
                                       << "" << 0 << 0;
    QTest::newRow("speed: empty") << "txtLimitRychlost"
                                  << "" << rychlostCislo << "Přerušení" << W << 1;
    QTest::newRow("speed: nan") << "txtLimitRychlost"
                                << "nan" << rychlostCislo << "Přerušení" << W << 1;
    QTest::newRow("speed: 501") << "txtLimitRychlost"
                                << "501" << rychlostRozsah << "Přerušení" << W << 1;
    // The speed limit also checks the rounded value: 0,4 becomes 0, outside 1 to 500.
    QTest::newRow("speed: 0,4") << "txtLimitRychlost"
                                << "0,4" << rychlostRozsah << "Přerušení" << W << 1;
    QTest::newRow("speed: 500 passes") << "txtLimitRychlost"
                                       << "500"
                                       << ""
                                       << "" << 0 << 0;
    // Sound paths are checked only for regular files that exist: a missing path, an empty one, a
    // folder, a FIFO and a device all fail, with an error icon on tab 2.
    QTest::newRow("error sound missing") << "txtZvukChyba"
                                         << "/nikde/zvuk.wav" << zvukChyba << "Přerušení" << E << 2;
    QTest::newRow("error sound empty") << "txtZvukChyba"
                                       << "" << zvukChyba << "Přerušení" << E << 2;
    QTest::newRow("error sound a folder") << "txtZvukChyba"
                                          << "<program>/Zvuk" << zvukChyba << "Přerušení" << E << 2;
    QTest::newRow("error sound a FIFO") << "txtZvukChyba"
                                        << "<fifo>" << zvukChyba << "Přerušení" << E << 2;
    QTest::newRow("error sound /dev/zero") << "txtZvukChyba"
                                           << "/dev/zero" << zvukChyba << "Přerušení" << E << 2;
    QTest::newRow("end sound missing") << "txtZvukKonec"
                                       << "/nikde/konec.wav" << zvukKonec << "Přerušení" << E << 2;
    QTest::newRow("end sound a FIFO") << "txtZvukKonec"
                                      << "<fifo>" << zvukKonec << "Přerušení" << E << 2;
    // The file on disk is Zvuk2/zvuk02.wav, so this row passes only because the existence check
    // ignores letter case.
    QTest::newRow("end sound in other case passes") << "txtZvukKonec"
                                                    << "<program>/zvuk2/ZVUK02.WAV"
                                                    << ""
                                                    << "" << 0 << 0;
}

void TstMoznosti::kontroly()
{
    QFETCH(QString, pole);
    QFETCH(QString, text);
    QFETCH(QString, zprava);
    QFETCH(QString, titulek);
    QFETCH(int, ikona);
    QFETCH(int, zalozka);
    Okno o;
    // The FIFO is made in this test's own program folder and goes with it when the context ends.
    const QString fifo = o.t.programFolder() + QStringLiteral("/fronta.wav");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Placeholders are swapped for real paths, which are known only once the Okno exists.
    text.replace(QStringLiteral("<program>"), o.t.programFolder());
    text.replace(QStringLiteral("<fifo>"), fifo);

    frmMoznosti w{stavTestu().moznosti};
    // The window is shown and exposed because focus and visibility are checked below; a hidden
    // window has no focus widget.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The store file's bytes and the write count are both taken, so a failure can be shown to have
    // written nothing at all.
    const QByteArray pred = readBytes(app().store->fileFor(kAppName));
    const int zapisu = app().store->writeCount();
    // The global scope is needed here: the local QString named pole hides the helper.
    QLineEdit *box = ::pole(w, pole);
    box->setText(text);
    // Clicking OK runs the checks and, if all pass, the one save.
    w.cmdOK_Click();

    if (zprava.isEmpty()) {
        QVERIFY(o.p().messages.isEmpty());
        // A passing OK closes the window.
        QVERIFY(!w.isVisible());
        QCOMPARE(app().store->writeCount() - zapisu, 1);
        return;
    }
    // Only one message: the checks stop at the first failing field.
    QCOMPARE(o.p().messages.size(), 1);
    QCOMPARE(o.p().messages[0].text, zprava);
    QCOMPARE(o.p().messages[0].title, titulek);
    QCOMPARE(int(o.p().messages[0].icon), ikona);
    // The window stays, the field in front with its text selected and the focus.
    QVERIFY(w.isVisible());
    // The tab holding the failing field is brought to the front, and its panel shown.
    QCOMPARE(ovladac<QTabBar>(&w, "TabStrip1")->currentIndex(), zalozka);
    QCOMPARE(box->parentWidget()->isHidden(), false);
    // All text selected, so the learner can retype at once.
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(box));
    // Nothing saved.
    QCOMPARE(app().store->writeCount(), zapisu);
    // The file bytes match as well as the count, so nothing was written by another route.
    QCOMPARE(readBytes(app().store->fileFor(kAppName)), pred);
}

void TstMoznosti::kontrolaPolePodJinouZalozkou()
{
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ovladac<QLineEdit>(&w, "txtChyba")->setText(QStringLiteral("x"));
    // Tab 2 is in front while the bad field lives on tab 1.
    ovladac<QTabBar>(&w, "TabStrip1")->setCurrentIndex(2);
    QVERIFY(ovladac<QWidget>(&w, "picProstredi")->isHidden());
    w.cmdOK_Click();
    QCOMPARE(o.p().messageTexts(),
             QStringList{QStringLiteral("Pole 'Ztráta úhozů' můžete znázornit pouze numerickou hodnotou")});
    // The failing check switched back to tab 1 and hid the sound panel.
    QVERIFY(!ovladac<QWidget>(&w, "picProstredi")->isHidden() && ovladac<QWidget>(&w, "picZvuk")->isHidden());
    QCOMPARE(ovladac<QLineEdit>(&w, "txtChyba")->selectedText(), QStringLiteral("x"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(ovladac<QLineEdit>(&w, "txtChyba")));
}

void TstMoznosti::vypnutyZvukSeUlozi()
{
    // A sound file that does not exist passes while its sound is switched off,
    // and is saved as typed.
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    // The error sound is switched off before the bad path is typed.
    ovladac<QCheckBox>(&w, "chkChyba")->setChecked(false);
    ovladac<QLineEdit>(&w, "txtZvukChyba")->setText(QStringLiteral("/nikde/chyba.wav"));
    w.cmdOK_Click();
    QVERIFY(o.p().messages.isEmpty());
    // The path is saved as typed even though no such file exists.
    QCOMPARE(ulozeno(QStringLiteral("ZvukChyba")), QStringLiteral("/nikde/chyba.wav"));
    QCOMPARE(ulozeno(QStringLiteral("ZvukChybaB")), QStringLiteral("0"));
    // The record takes the off state as well as the store.
    QCOMPARE(moznosti().ZvukChybaB, std::optional<bool>(false));
}

void TstMoznosti::okUlozi18KlicuJednimZapisem()
{
    Okno o;
    // A test set up in the main window at a loss of 20.
    frmZaklad zaklad{stavTestu()};
    zaklad.priprava().TestParameters.ztrataZaChybu = 20;
    frmMoznosti w{stavTestu().moznosti};
    ovladac<QComboBox>(&w, "cmbTypPozadi")->setCurrentIndex(1);
    // Index 4 saves Zastav 15, index 2 saves Posun 3, index 1 saves Klik 2, and font index 2 saves
    // Pismo 3.
    ovladac<QComboBox>(&w, "cmbNecinnost")->setCurrentIndex(4);
    ovladac<QComboBox>(&w, "cmbPosunDikt")->setCurrentIndex(2);
    ovladac<QComboBox>(&w, "cmbZvukKlik")->setCurrentIndex(1);
    // "4,6" rounds to 5 and " 99" is trimmed to 99.
    ovladac<QLineEdit>(&w, "txtChyba")->setText(QStringLiteral("4,6"));
    ovladac<QLineEdit>(&w, "txtLimitChyba")->setText(QStringLiteral("3"));
    ovladac<QLineEdit>(&w, "txtLimitRychlost")->setText(QStringLiteral(" 99"));
    ovladac<QComboBox>(&w, "cmbVelikostPisma")->setCurrentIndex(2);
    ovladac<QCheckBox>(&w, "chkZobrazKlavesnici")->setChecked(false);
    ovladac<QCheckBox>(&w, "chkLimityVisible")->setChecked(false);
    ovladac<QCheckBox>(&w, "chkKonec")->setChecked(false);
    const int pred = app().store->writeCount();
    w.cmdOK_Click();
    QVERIFY(o.p().messages.isEmpty());
    QCOMPARE(app().store->writeCount() - pred, 1);
    QStringList klice;
    for (const auto &[k, h] : sekce())
        klice << k;
    // Nineteen keys means the end-sound flag went into the existing "ZvukkonecB", not a new key.
    QCOMPARE(klice.size(), 19); // "Stav" and the 18 options
    // Barva and Barva2 were never touched, yet the first-run "&H" forms are rewritten as signed
    // decimals.
    const QList<QPair<QString, QString>> ocekavano
        = {{"Pozadi", "2"},     {"Zastav", "15"},         {"Posun", "3"},
           {"Klik", "2"},       {"Chyba", "5"},           {"Pismo", "3"},
           {"LimitChyba", "3"}, {"LimitRychlost", "99"},  {"ZobrazKlavesnici", "0"},
           {"ZvukKonecB", "0"}, {"ZvukChybaB", "1"},      {"LimityVisible", "0"},
           {"SeznamChyb", "1"}, {"Barva", "-2147483633"}, {"Barva2", "-2147483639"},
           {"BarvaPisma", "0"}};
    for (const auto &[k, h] : ocekavano)
        QCOMPARE(ulozeno(k), h);
    // The record takes the saved choices; the next test loses the new amount.
    const TOptions &op = moznosti();
    QCOMPARE(op.Zastav, qint16(15));
    QCOMPARE(op.Posun, qint16(3));
    QCOMPARE(op.Klik, qint16(2));
    QCOMPARE(op.Chyba, qint16(5));
    QCOMPARE(op.LimitChyba, qint16(3));
    QCOMPARE(op.LimitRychlost, qint16(99));
    QCOMPARE(op.ZobrazKlavesnici, std::optional<bool>(false));
    QCOMPARE(op.ZvukKonecB, std::optional<bool>(false));
    QCOMPARE(op.LimityVisible, std::optional<bool>(false));
    // The prepared test's loss follows the new value: 20 becomes 5.
    QCOMPARE(zaklad.priprava().TestParameters.ztrataZaChybu, qint16(5));
}

void TstMoznosti::chybejiciZastavSeUloziJakoVychozi()
{
    Okno o;
    // Removing the five list keys leaves the window nothing stored for them.
    for (const char *k : {"Zastav", "Posun", "Klik", "Pismo", "Pozadi"})
        app().store->DeleteSetting(kAppName, kSectionMoznosti, QLatin1String(k));
    // Pismo is cleared in the record too, since the font list is also read from it.
    moznosti().Pismo = 0;
    frmMoznosti w{stavTestu().moznosti};
    QCOMPARE(ovladac<QComboBox>(&w, "cmbNecinnost")->currentText(), QStringLiteral("6 sekund"));
    QCOMPARE(ovladac<QComboBox>(&w, "cmbPosunDikt")->currentText(), QStringLiteral("2 sekundy"));
    QCOMPARE(ovladac<QComboBox>(&w, "cmbZvukKlik")->currentText(), QStringLiteral("Stroj"));
    QCOMPARE(ovladac<QComboBox>(&w, "cmbVelikostPisma")->currentText(), QStringLiteral("Malé"));
    // A missing Pozadi falls back to stripes on, "Ano".
    QCOMPARE(ovladac<QComboBox>(&w, "cmbTypPozadi")->currentText(), QStringLiteral("Ano"));
    w.cmdOK_Click();
    // The fallbacks are saved as real list values, never 0.
    QCOMPARE(ulozeno(QStringLiteral("Zastav")), QStringLiteral("6"));
    QCOMPARE(ulozeno(QStringLiteral("Posun")), QStringLiteral("2"));
    QCOMPARE(ulozeno(QStringLiteral("Klik")), QStringLiteral("1"));
    QCOMPARE(ulozeno(QStringLiteral("Pismo")), QStringLiteral("1"));
    QCOMPARE(moznosti().Zastav, qint16(6));
}

void TstMoznosti::nepovedeneUlozeniNechaOknoOtevrene()
{
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ovladac<QLineEdit>(&w, "txtChyba")->setText(QStringLiteral("77"));
    // The store's folder is replaced by a file: the save cannot be made.
    const QString slozka = o.t.configFolder() + QStringLiteral("/Tastro");
    QVERIFY(QDir(slozka).removeRecursively());
    QVERIFY(writeBytes(slozka, "x"));
    // A copy of the record is kept to show the failed save did not change it.
    const TOptions pred = moznosti();
    w.cmdOK_Click();
    QCOMPARE(o.p().messages.size(), 1);
    // Only the start is compared; the rest of the text can carry the store's own error.
    QVERIFY(o.p().messages[0].text.startsWith(QStringLiteral("Možnosti se nepodařilo uložit")));
    QCOMPARE(o.p().messages[0].icon, MsgIcon::Error);
    QCOMPARE(o.p().messages[0].title, QStringLiteral("Přerušení"));
    // The window stays open so the choices are not lost.
    QVERIFY(w.isVisible());
    QCOMPARE(moznosti().Chyba, pred.Chyba);
    // The file standing in the folder's place was not overwritten.
    QCOMPARE(readBytes(slozka), QByteArray("x"));
}

void TstMoznosti::stornoNicNeulozi()
{
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    w.show();
    ovladac<QLineEdit>(&w, "txtChyba")->setText(QStringLiteral("99"));
    ovladac<QComboBox>(&w, "cmbNecinnost")->setCurrentIndex(0);
    const QByteArray pred = readBytes(app().store->fileFor(kAppName));
    const int zapisu = app().store->writeCount();
    // Escape cancels the window the same way as Storno.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(app().store->writeCount(), zapisu);
    QCOMPARE(readBytes(app().store->fileFor(kAppName)), pred);
    // The record keeps the first-run values, not the 99 and index 0 typed before cancelling.
    QCOMPARE(moznosti().Chyba, qint16(20));
    QCOMPARE(moznosti().Zastav, qint16(6));
}

void TstMoznosti::barvy()
{
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    const qint32 cervena = fromRgb(0xC00000);
    // Cancelled, then a colour, then black: black changes nothing.
    for (const std::optional<qint32> &b :
         {std::optional<qint32>(), std::optional<qint32>(cervena), std::optional<qint32>(0)})
        o.p().colorAnswers.enqueue(b);
    ovladac<QPushButton>(&w, "cmdBarva")->click();
    QCOMPARE(w.barva(), systemColor(15));
    ovladac<QPushButton>(&w, "cmdBarva")->click();
    QCOMPARE(w.barva(), cervena);
    // The stripe sample takes the new colour at once.
    QCOMPARE(prvekPole<QLabel>(&w, "lblLinka", 0)->palette().color(QPalette::Window), QColor(0xC0, 0, 0));
    ovladac<QPushButton>(&w, "cmdBarva")->click();
    QCOMPARE(w.barva(), cervena);
    // Each button sets its own field; the text colour also colours the sample text.
    const qint32 modra = fromRgb(0x0000A0);
    // Two answers for the next two dialogs, taken in order.
    o.p().colorAnswers.enqueue(modra);
    o.p().colorAnswers.enqueue(modra);
    ovladac<QPushButton>(&w, "cmdBarva2")->click();
    QCOMPARE(w.barva2(), modra);
    QCOMPARE(prvekPole<QLabel>(&w, "lblLinka1", 1)->palette().color(QPalette::Window), QColor(0, 0, 0xA0));
    ovladac<QPushButton>(&w, "cmdBarvaPisma")->click();
    QCOMPARE(w.barvaPisma(), modra);
    // The text colour is applied as the sample label's text colour, not its background.
    QCOMPARE(ovladac<QLabel>(&w, "lblPismo")->palette().color(QPalette::WindowText), QColor(0, 0, 0xA0));
    // "Standard" is the way back to the first-run colours.
    ovladac<QPushButton>(&w, "cmdStandard1")->click();
    ovladac<QPushButton>(&w, "cmdStandard2")->click();
    ovladac<QPushButton>(&w, "cmdStandardPisma")->click();
    QCOMPARE(w.barva(), systemColor(15));
    QCOMPARE(w.barva2(), systemColor(9));
    QCOMPARE(w.barvaPisma(), 0);
    // With no answer queued the platform treats the dialog as cancelled, so the colour stays
    // standard.
    ovladac<QPushButton>(&w, "cmdBarva")->click(); // no answer queued: cancelled
    w.cmdOK_Click();
    // The restored system colours are saved in signed decimal: 0x8000000F and 0x80000009.
    QCOMPARE(ulozeno(QStringLiteral("Barva")), QStringLiteral("-2147483633"));
    QCOMPARE(ulozeno(QStringLiteral("Barva2")), QStringLiteral("-2147483639"));
}

void TstMoznosti::vseSeVejde()
{
    // Every caption, check box and button shows its whole text at the
    // system's font, on every tab.
    Okno o;
    frmMoznosti w{stavTestu().moznosti};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList orezane;
    // Every label and button with text is checked; failures are gathered so one run lists them
    // all.
    for (const QLabel *l : w.findChildren<QLabel *>())
        if (!l->text().isEmpty() && !textSeVejde(l))
            orezane << l->objectName() + QStringLiteral(": ") + l->text();
    for (const QAbstractButton *b : w.findChildren<QAbstractButton *>())
        if (!b->text().isEmpty() && !textSeVejde(b))
            orezane << b->objectName() + QStringLiteral(": ") + b->text();
    QVERIFY2(orezane.isEmpty(), qPrintable(orezane.join(QStringLiteral("; "))));
    // Only direct children of the window are checked for lying inside it; nested widgets are left
    // to their parents.
    for (const QWidget *c : w.findChildren<QWidget *>())
        if (c->parentWidget() == &w)
            QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));
}

void TstMoznosti::cestaZvukuZpetVUlozenemTvaru()
{
    // A path the learner left as shown is stored as it was read, byte for
    // byte; a new one as typed.
    Okno o;
    // The stored path uses backslashes and a relative start, which the window turns to '/' for
    // display.
    app().store->SaveSetting(kAppName, kSectionMoznosti, QStringLiteral("ZvukChyba"),
                             QStringLiteral("prog\\Zvuk2\\zvuk01.wav"));
    frmMoznosti w{stavTestu().moznosti};
    QCOMPARE(ovladac<QLineEdit>(&w, "txtZvukChyba")->text(), QStringLiteral("prog/Zvuk2/zvuk01.wav"));
    // Left unchanged, volby() gives back the stored text byte for byte.
    QCOMPARE(w.volby().zvukChyba, QStringLiteral("prog\\Zvuk2\\zvuk01.wav"));
    ovladac<QLineEdit>(&w, "txtZvukChyba")->setText(QStringLiteral("/jinde/pip.wav"));
    // Once edited, volby() gives the new text as typed.
    QCOMPARE(w.volby().zvukChyba, QStringLiteral("/jinde/pip.wav"));
}

void TstMoznosti::prochazetAPrehrat()
{
    Okno o;
    Zvuky zvuky;
    // zvukOK is set by hand so the play buttons act without opening a device.
    zvuky.zvukOK = true; // usable, though no device was taken here
    // app().zvuky points at this local object and must be cleared before it goes out of scope.
    app().zvuky = &zvuky;
    frmMoznosti w{stavTestu().moznosti};
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ovladac<QTabBar>(&w, "TabStrip1")->setCurrentIndex(2);
    // The first dialog returns a path; the second returns an empty string, which means cancelled.
    o.p().openAnswers.enqueue(QStringLiteral("/jinde/pip.wav"));
    o.p().openAnswers.enqueue(QString());
    ovladac<QPushButton>(&w, "Command1")->click();
    QCOMPARE(ovladac<QLineEdit>(&w, "txtZvukChyba")->text(), QStringLiteral("/jinde/pip.wav"));
    // The dialog gets the filter, an empty file name and the program's Zvuk2 folder to start in.
    QCOMPARE(o.p().openCalls[0].filter, QStringLiteral("Zvukový soubor (*.wav)|*.wav"));
    QCOMPARE(o.p().openCalls[0].fileName, QString());
    // Both sides are made canonical so differing but equal path spellings still compare.
    QCOMPARE(QDir(o.p().openCalls[0].initDir).canonicalPath(), QDir(o.t.programFolder() + "/Zvuk2").canonicalPath());
    // The cancelled dialog leaves the end-sound field as it was.
    ovladac<QPushButton>(&w, "Command2")->click(); // cancelled
    QCOMPARE(ovladac<QLineEdit>(&w, "txtZvukKonec")->text(),
             app().fso->AppPath() + QStringLiteral("/Zvuk2/zvuk02.wav"));

    // "Přehrát" on a file that is not there: the message, the box selected.
    ovladac<QPushButton>(&w, "cmdTestChyba")->click();
    QCOMPARE(o.p().messageTexts(),
             QStringList{QStringLiteral("Vybraný soubor pro zvuk chyby neexistuje. Zadejte jinou cestu")});
    QCOMPARE(o.p().messages[0].icon, MsgIcon::Error);
    QCOMPARE(ovladac<QLineEdit>(&w, "txtZvukChyba")->selectedText(), ovladac<QLineEdit>(&w, "txtZvukChyba")->text());
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(ovladac<QLineEdit>(&w, "txtZvukChyba")));
    // On a file that is there it plays without a word.
    ovladac<QPushButton>(&w, "cmdTestKonec")->click();
    QCOMPARE(o.p().messages.size(), 1);
    // Without usable sound the button does nothing.
    zvuky.zvukOK = false;
    ovladac<QPushButton>(&w, "cmdTestChyba")->click();
    QCOMPARE(o.p().messages.size(), 1);
    // Clears the pointer to the local Zvuky before it is destroyed.
    app().zvuky = nullptr;
}

void TstMoznosti::kazdaVolbaSeProjeviHned()
{
    // A full program with its main window; the scripted platform is reached through pr.p().
    Program pr;
    frmZaklad &z = *pr.w;
    // The stripes are looked up in the target area: the options window, a
    // child of the main window, has stripes of the same names.
    const PlochaZadani *plocha = ovladac<PlochaZadani>(&z, "plochaZadani");
    // A practice panel on screen, and a test set up whose loss is shown.
    ovladac<PanelVyuky>(&z, "picVZadani")->show();
    ovladac<PanelKlavesnice>(&z, "picKlavesnice")->hide();
    ovladac<QLabel>(&z, "lblZtrata")->setText(QStringLiteral("20"));
    Zvuky &zvuky = *app().zvuky;
    // Whether sound is usable is read once; the buffer checks below run only when it is.
    const bool zvuk = zvuky.zvukOK;

    // The options window is made a child of the main window, which it updates on OK.
    frmMoznosti w(stavTestu().moznosti, &z);
    ovladac<QComboBox>(&w, "cmbTypPozadi")->setCurrentIndex(1);
    const qint32 lichy = fromRgb(0x112233), sudy = fromRgb(0x445566), text = fromRgb(0x770000);
    // The three answers feed the odd stripe, even stripe and text colour dialogs in that order.
    for (qint32 b : {lichy, sudy, text})
        pr.p().colorAnswers.enqueue(b);
    ovladac<QPushButton>(&w, "cmdBarva")->click();
    ovladac<QPushButton>(&w, "cmdBarva2")->click();
    ovladac<QPushButton>(&w, "cmdBarvaPisma")->click();
    ovladac<QLineEdit>(&w, "txtChyba")->setText(QStringLiteral("33"));
    ovladac<QComboBox>(&w, "cmbVelikostPisma")->setCurrentIndex(2);
    ovladac<QCheckBox>(&w, "chkZobrazKlavesnici")->setChecked(true);
    ovladac<QCheckBox>(&w, "chkLimityVisible")->setChecked(false);
    ovladac<QCheckBox>(&w, "chkSeznamChyb")->setChecked(false);
    ovladac<QComboBox>(&w, "cmbZvukKlik")->setCurrentIndex(2);
    ovladac<QCheckBox>(&w, "chkChyba")->setChecked(false);
    // The buffer pointers are kept so the checks can tell a reloaded buffer from a kept one.
    const ZvukBuffer *chybaPred = zvuky.bufferChyba.get();
    const ZvukBuffer *konecPred = zvuky.bufferKonec.get();
    w.cmdOK_Click();
    QVERIFY(pr.p().messages.isEmpty());

    // The target area has ten stripes of each kind, numbered from 1; the second kind is named
    // "lbllinka1" in lower case.
    for (int i = 1; i <= 10; ++i) {
        QVERIFY(prvekPole<QLabel>(plocha, "lblLinka", i)->isHidden());
        QVERIFY(prvekPole<QLabel>(plocha, "lbllinka1", i)->isHidden());
        // The colours are applied even while the stripes are hidden.
        QCOMPARE(prvekPole<QLabel>(plocha, "lblLinka", i)->palette().color(QPalette::Window), toQColor(lichy));
        QCOMPARE(prvekPole<QLabel>(plocha, "lbllinka1", i)->palette().color(QPalette::Window), toQColor(sudy));
    }
    // Three assignment text blocks take the text colour.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(prvekPole<TextBlok>(plocha, "lblZadani", i)->color(), toQColor(text));
    // The keyboard is shown because a practice panel is on screen and the option is on.
    QVERIFY(!ovladac<PanelKlavesnice>(&z, "picKlavesnice")->isHidden());
    QVERIFY(ovladac<PanelLimitu>(&z, "frmLimity")->isHidden());
    QVERIFY(ovladac<SeznamChyb>(&z, "frmSeznamChyb")->isHidden());
    // The loss label shown for the prepared test takes the new value 33.
    QCOMPARE(ovladac<QLabel>(&z, "lblZtrata")->text(), QStringLiteral("33"));
    QCOMPARE(moznosti().Pismo, qint16(3));
    // Choosing large type in the window also checks the main window's menu entry.
    QVERIFY(ovladac<QAction>(&z, "miVelke")->isChecked());
    if (zvuk) {
        // The end sound reloaded; the error sound, switched off, kept as it was;
        // the click of the new kind.
        QVERIFY(zvuky.bufferKonec && zvuky.bufferKonec.get() != konecPred);
        QCOMPARE(zvuky.bufferChyba.get(), chybaPred);
        QVERIFY(zvuky.bufferKlik);
    }

    // Stripes back on; the keyboard stays away while not practising; a test
    // not set up shows no loss.
    ovladac<PanelVyuky>(&z, "picVZadani")->hide();
    // With the loss label empty, no test is prepared, and the options window must leave it empty.
    ovladac<QLabel>(&z, "lblZtrata")->clear();
    frmMoznosti w2(stavTestu().moznosti, &z);
    ovladac<QComboBox>(&w2, "cmbTypPozadi")->setCurrentIndex(0);
    ovladac<QCheckBox>(&w2, "chkLimityVisible")->setChecked(true);
    ovladac<QCheckBox>(&w2, "chkSeznamChyb")->setChecked(true);
    w2.cmdOK_Click();
    QVERIFY(!prvekPole<QLabel>(plocha, "lblLinka", 1)->isHidden()
            && !prvekPole<QLabel>(plocha, "lbllinka1", 10)->isHidden());
    // The keyboard stays hidden without a practice panel, though its option is still on from the
    // first window.
    QVERIFY(ovladac<PanelKlavesnice>(&z, "picKlavesnice")->isHidden());
    QVERIFY(!ovladac<PanelLimitu>(&z, "frmLimity")->isHidden()
            && !ovladac<SeznamChyb>(&z, "frmSeznamChyb")->isHidden());
    QVERIFY(ovladac<QLabel>(&z, "lblZtrata")->text().isEmpty());

    // Practising again with the keyboard switched off: the keyboard goes, the
    // frames beside it stay.
    ovladac<PanelVyuky>(&z, "picVZadani")->show();
    frmMoznosti w3(stavTestu().moznosti, &z);
    ovladac<QCheckBox>(&w3, "chkZobrazKlavesnici")->setChecked(false);
    w3.cmdOK_Click();
    // The keyboard panel itself stays visible; only the keyboard inside it is switched off, so the
    // frames beside it keep their place.
    QVERIFY(!ovladac<PanelKlavesnice>(&z, "picKlavesnice")->isHidden());
    QVERIFY(!ovladac<PanelKlavesnice>(&z, "picKlavesnice")->klavesniceViditelna());
    QVERIFY(!ovladac<PanelLimitu>(&z, "frmLimity")->isHidden()
            && !ovladac<SeznamChyb>(&z, "frmSeznamChyb")->isHidden());
}

void TstMoznosti::velkePismoKdyzUzJeVelke()
{
    Program pr;
    // Chooses large type through the main window before the options window opens.
    pr.w->zvolitPismo(3);
    QCOMPARE(moznosti().Pismo, qint16(3));
    // The count is taken after that choice, so only the options window's writes are counted.
    const int pred = app().store->writeCount();
    frmMoznosti w(stavTestu().moznosti, pr.w.get());
    QCOMPARE(ovladac<QComboBox>(&w, "cmbVelikostPisma")->currentText(), QStringLiteral("Velké"));
    w.cmdOK_Click();
    // The save of all options writes "3"; the layout, already large, writes nothing more.
    QCOMPARE(app().store->writeCount() - pred, 1);
    QCOMPARE(ulozeno(QStringLiteral("Pismo")), QStringLiteral("3"));
}

QTEST_MAIN(TstMoznosti)
#include "tst_moznosti.moc"
