// The on-screen keyboard, the keyboard guide and the limit indicators: the
// key and finger tables as data, the hints for the next character, the map of
// physical keys, the practice panel's pictures, the guide window driven with
// key events, and the indicators' step and frame.

#include "ovladace.h"
#include "testsupport.h"

#include "../shell/modalni.h"

#include "platform/casovac.h"
#include "engine/frmzaklad.h"
#include "keyboard/frmklavesnice.h"
#include "keyboard/klavesy.h"
#include "keyboard/limity.h"
#include "keyboard/obrazklavesnice.h"
#include "keyboard/panelklavesnice.h"
#include "keyboard/panellimitu.h"
#include "app/promenne.h"
#include "platform/codec.h"
#include "platform/platform.h"
#include "platform/twips.h"
#include "shell/prikazy.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QtTest>

using Kody = QList<int>;
// Registers the optional result type with Qt's meta-type system, which QTest::addColumn and QFETCH
// need in order to store and read a column of it in krokLimitu_data and krokLimitu; an empty
// optional there stands for a skipped tick.
Q_DECLARE_METATYPE(std::optional<UkazateleLimitu>)

namespace {

// What the main window hands the limit indicators from a running practice.
VstupLimitu vstupZ(const ModPromenne &s)
{
    // Builds the indicator input from the practice state: the clock now, the start, the number of
    // characters recorded so far as the length, the error count, both limits, and whether the
    // indicators are switched on. The limit tests change a ModPromenne between ticks and let this
    // read it afresh on each tik().
    VstupLimitu v;
    v.cas = app().platform->casHodin();
    v.startHodin = s.TestParameters.startHodin;
    v.delka = s.zaznamVyuky.size();
    v.chyby = s.pocetChyb;
    v.limitRychlosti = s.TestParameters.limitRychlosti;
    v.limitChyb = s.TestParameters.limitChyb;
    v.viditelne = moznosti().limity();
    return v;
}

// The guide's text for the space bar, code 32. It begins with the table's own thumb text "levým
// nebo pravým palcem", adds a way to tell which thumb, and is shown after the guide's usual "Tuto
// klávesu stisknete " prefix.
const QString kTextPalce = QStringLiteral(
    "levým nebo pravým palcem (poznáte to takto: sepněte si prsty do sebe a palec, který je na vrchu, tak tím "
    "budete pravděpodobně nejvíce psát)");
// The guide's text for Shift, code 16, is a whole sentence of its own: pruvodce_data expects it
// with no prefix, unlike every other described key.
const QString kTextShiftu = QStringLiteral(
    "Tuto klávesu stisknete levým nebo pravým malíčkem (jestli chcete použít klávesu SHIFT a chcete např. "
    "napsat velké P (pravou rukou) tak SHIFT piště levou a naopak");

// Takes the list by value and sorts that copy, so the caller's list keeps its order. It is used
// where the order in which keys were recorded is not what is being checked.
Kody serazene(Kody k)
{
    std::sort(k.begin(), k.end());
    return k;
}

// Key events as a keyboard sends them. A step is "+Name" (down), "-Name" (up)
// or "~Name" (an auto-repeat: up and down again while held). An event carries
// the modifiers held before it, as the window system sends them; Qt reports a
// modifier key's own event with that modifier flipped, as held after it.
class Stisky {
public:
    explicit Stisky(QWidget *cil)
        : m_cil(cil)
    {
    }

    // Plays a script of space-separated steps in order; empty pieces from doubled spaces are
    // skipped. For example "+Shift +A -A" sends a Shift press, then an A press carrying Shift,
    // then an A release carrying Shift.
    void prehrat(const QString &kroky)
    {
        for (const QString &krok : kroky.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            udelat(krok);
    }

    void udelat(const QString &krok)
    {
        // The first character picks the kind of step and the rest names the key. Any first
        // character other than '+' or '-' counts as an auto-repeat. A step must hold at least one
        // character, because at(0) is read unchecked.
        const QChar druh = krok.at(0);
        const QString jmeno = krok.mid(1);
        const auto [klavesa, scan, text] = klavesaPodleJmena(jmeno);
        const Qt::KeyboardModifier m = modifikator(klavesa);
        // For "+Shift" the press itself carries no Shift flag, because the held set gains Shift
        // only after sending. A following "+A" then carries it.
        if (druh == QLatin1Char('+')) {
            poslat(QEvent::KeyPress, klavesa, scan, text, false);
            m_drzene |= m;
        } else if (druh == QLatin1Char('-')) {
            // Likewise "-Shift" still carries Shift on its own release; the held set loses it only
            // afterwards.
            poslat(QEvent::KeyRelease, klavesa, scan, text, false);
            m_drzene &= ~Qt::KeyboardModifiers(m);
        } else {
            // An auto-repeat leaves the held modifiers alone. It sends a release and then a press,
            // both flagged as repeats, the way a held key does; the panel tests expect the key to
            // stay listed once.
            poslat(QEvent::KeyRelease, klavesa, scan, text, true);
            poslat(QEvent::KeyPress, klavesa, scan, text, true);
        }
    }

private:
    // One entry of the named-key table below: the Qt key, the native scan code and the text the
    // key types.
    struct Klavesa {
        int klavesa;
        // 0 for the keys named by their Qt key. With scan code 0 the key is decided from the Qt
        // key alone, which klavesyQt checks as kodKlavesy(0, key).
        quint32 scan;
        QString text;
    };

    // Maps a step's name to its key. Each "scNN" name sends a scan code together with what Qt
    // reports for it on a Czech layout: sc11 sends scan code 11 with the Qt key 0x011A and the
    // text "ě", and sc29 sends Qt::Key_Z, so the scan code and the Qt key disagree the way they do
    // on such a keyboard.
    static Klavesa klavesaPodleJmena(const QString &jmeno)
    {
        static const QHash<QString, Klavesa> klavesy = {
            {QStringLiteral("A"), {Qt::Key_A, 0, QStringLiteral("a")}},
            {QStringLiteral("F"), {Qt::Key_F, 0, QStringLiteral("f")}},
            {QStringLiteral("P"), {Qt::Key_P, 0, QStringLiteral("p")}},
            {QStringLiteral("Shift"), {Qt::Key_Shift, 0, {}}},
            {QStringLiteral("Ctrl"), {Qt::Key_Control, 0, {}}},
            {QStringLiteral("Alt"), {Qt::Key_Alt, 0, {}}},
            {QStringLiteral("Space"), {Qt::Key_Space, 0, QStringLiteral(" ")}},
            {QStringLiteral("F1"), {Qt::Key_F1, 0, {}}},
            {QStringLiteral("Left"), {Qt::Key_Left, 0, {}}},
            {QStringLiteral("Down"), {Qt::Key_Down, 0, {}}},
            {QStringLiteral("Esc"), {Qt::Key_Escape, 0, {}}},
            {QStringLiteral("Tab"), {Qt::Key_Tab, 0, QStringLiteral("\t")}},
            {QStringLiteral("Enter"), {Qt::Key_Return, 0, QStringLiteral("\r")}},
            {QStringLiteral("Apostrof"), {Qt::Key_Apostrophe, 0, QStringLiteral("'")}},
            // A Czech keyboard: the scan code and what Qt makes of it.
            {QStringLiteral("sc11"), {0x011A, 11, QStringLiteral("ě")}},
            {QStringLiteral("sc21"), {Qt::Key_Dead_Acute, 21, {}}},
            {QStringLiteral("sc29"), {Qt::Key_Z, 29, QStringLiteral("z")}},
            {QStringLiteral("sc52"), {Qt::Key_Y, 52, QStringLiteral("y")}},
            {QStringLiteral("sc51"), {Qt::Key_Dead_Diaeresis, 51, {}}},
            {QStringLiteral("sc50"), {Qt::Key_Shift, 50, {}}},
            {QStringLiteral("sc62"), {Qt::Key_Shift, 62, {}}},
            {QStringLiteral("sc38"), {Qt::Key_A, 38, QStringLiteral("a")}},
        };
        // An unknown name stops a debug build here. In a release build value() returns a
        // value-initialised entry: Qt key 0, scan code 0 and no text.
        Q_ASSERT(klavesy.contains(jmeno));
        return klavesy.value(jmeno);
    }

    // Only the three modifiers the scripts use are mapped. Shift is found by its Qt key, so sc50
    // and sc62, which send Qt::Key_Shift with a scan code, change the held set just as "Shift"
    // does.
    static Qt::KeyboardModifier modifikator(int klavesa)
    {
        switch (klavesa) {
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Alt:
            return Qt::AltModifier;
        default:
            return Qt::NoModifier;
        }
    }

    void poslat(QEvent::Type typ, int klavesa, quint32 scan, const QString &text, bool opakovani)
    {
        // While Shift is held the text goes out upper-cased, so "p" becomes "P". Texts of keys
        // that type no character stay empty.
        const QString t = (m_drzene & Qt::ShiftModifier) ? text.toUpper() : text;
        // The native virtual key and the native modifiers are 0. The scan code, the text and the
        // repeat flag come from the step.
        QKeyEvent e(typ, klavesa, m_drzene, scan, 0, 0, t, opakovani);
        // sendEvent hands the event straight to the target, so it is handled before the call
        // returns, with no event loop or focus involved. The checks can therefore run right after
        // prehrat.
        QApplication::sendEvent(m_cil, &e);
    }

    QWidget *m_cil;
    // The modifiers held after the steps played so far. It starts with no flags set, since a
    // default-constructed QFlags is empty.
    Qt::KeyboardModifiers m_drzene;
};

// Counts paint events and keeps their regions, for the widgets it watches.
class Malovani : public QObject {
public:
    void sledovat(QWidget *w) { w->installEventFilter(this); }
    // Forgets the regions collected so far. The tests call it just before the change they measure.
    void vynulovat() { m_oblasti.clear(); }
    QHash<QObject *, QRegion> oblasti() const { return m_oblasti; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Adds each paint event's region to what the widget already has, so the stored value is
        // the union over all passes. A widget that never painted gets no entry, which lets
        // oblasti().size() count the widgets that painted.
        if (e->type() == QEvent::Paint)
            m_oblasti[o] += static_cast<QPaintEvent *>(e)->region();
        // Returning false lets the widget paint as usual; the filter only watches.
        return false;
    }

private:
    QHash<QObject *, QRegion> m_oblasti;
};

// Lets pending updates be painted.
void domalovat()
{
    // Runs the event loop several times, so that posted update requests, and any updates raised
    // while painting them, are handled before the checks.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Each private slot is one test. Each *_data slot fills the table that its namesake reads with
// QFETCH, and the namesake runs once per row.
class TstKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Pins the Czech locale, so numbers come out with a decimal comma, as in "33,3333" below.
        pinCzechLocale();
        // Manual timers let limityTik fire tmrLimit itself through tick(), with the clock set by
        // hand.
        Casovac::setManual(true);
    }

    // --- tables -----------------------------------------------------------------

    void tabulka_data();
    void tabulka();
    void tabulkaMaPraveTytoRadky();
    void malaPismena_data();
    void malaPismena();
    void napoveda_data();
    void napoveda();
    void polohy();
    void prstyPruvodce_data();
    void prstyPruvodce();
    void scanKody_data();
    void scanKody();
    void klavesyQt_data();
    void klavesyQt();
    void scanKodMaPrednost();
    void mrtveKlavesy_data();
    void mrtveKlavesy();

    // --- the practice panel ----------------------------------------------------------

    void panelNapoveda_data();
    void panelNapoveda();
    void panelBezNapovedy();
    void panelDalsiZnakRadku();
    void panelStisknute_data();
    void panelStisknute();
    void panelSledujePole();
    void panelZhasnout();
    void panelPolohy();
    void panelMeritko();
    void panelRozmisteni();
    void panelPrekreslujeJenZmenene();
    void panelVrstvy();

    // --- the keyboard guide --------------------------------------------------------

    void pruvodce_data();
    void pruvodce();
    void pruvodceOkno();
    void pruvodceNepropustiKlavesy_data();
    void pruvodceNepropustiKlavesy();
    void pruvodceZtrataAktivity();
    void pruvodceZMenu();

    // --- the limit indicators ---------------------------------------------------

    void krokLimitu_data();
    void krokLimitu();
    void krokLimituJinyFormat();
    void limityOvladace();
    void limityTik();
    void limityPrekreslujiJenZmenene();
};

// --- tables -------------------------------------------------------------------

namespace {

// One expected row of the hint table. jmeno names the data row. kod1250 is both the character's
// code page 1250 code and the value tabulka looks the program's table up by. klavesa is the
// expected key code, and prst is the finger text.
struct RadekTestu {
    const char *jmeno;
    QString znak;
    int kod1250;
    int klavesa;
    QString prst;
};

// The hint table, row by row, as the character, its code page 1250 code, the
// key and the finger.
QList<RadekTestu> radkyTabulky()
{
    QList<RadekTestu> r;
    const QString lm = QStringLiteral("levým malíčkem"), lp = QStringLiteral("levým prsteníčkem"),
                  lr = QStringLiteral("levým prostředníčkem"), lu = QStringLiteral("levým ukazováčkem"),
                  pu = QStringLiteral("pravým ukazováčkem"), pr = QStringLiteral("pravým prostředníčkem"),
                  pp = QStringLiteral("pravým prsteníčkem"), pm = QStringLiteral("pravým malíčkem");
    // Adds rows for plain ASCII characters, whose code page 1250 code and key code are both the
    // character's own byte: "Q" gives 81 and 81. All characters in one call share one finger.
    auto vlastni = [&r](std::initializer_list<const char *> znaky, const QString &prst) {
        for (const char *z : znaky)
            r.append({z, QString::fromLatin1(z), z[0], z[0], prst});
    };
    vlastni({"1", "2", "Q", "A", "Y"}, lm);
    vlastni({"3", "W", "S", "X"}, lp);
    vlastni({"4", "E", "D", "C"}, lr);
    vlastni({"5", "6", "R", "T", "F", "G", "V", "B"}, lu);
    vlastni({"7", "8", "Z", "U", "H", "J", "N", "M"}, pu);
    vlastni({"9", "I", "K"}, pr);
    // Ľ is given 188 both as its code and as its key; malaPismena shows that its small letter is
    // hinted the same way.
    r.append({"Ľ", QStringLiteral("Ľ"), 188, 188, pr});
    vlastni({"0", "O", "L"}, pp);
    vlastni({"P"}, pm);
    r.append({"»", QStringLiteral("»"), 187, 187, pm});
    r.append({"˝", QStringLiteral("˝"), 189, 189, pm});
    r.append({"Ű", QStringLiteral("Ű"), 219, 219, pm});
    r.append({"Ţ", QStringLiteral("Ţ"), 222, 222, pm});
    r.append({"space", QStringLiteral(" "), 32, 32, QStringLiteral("levým nebo pravým palcem")});
    r.append({"carriage return", QStringLiteral("\r"), 13, 13, pm});
    // From here on the code and the key differ. Ě has code 204 but is typed on key 50, the key of
    // "2", as scanKodMaPrednost describes for a Czech layout.
    r.append({"Ě", QStringLiteral("Ě"), 204, 50, lm});
    r.append({"Š", QStringLiteral("Š"), 138, 51, lp});
    r.append({"Č", QStringLiteral("Č"), 200, 52, lr});
    r.append({"Ř", QStringLiteral("Ř"), 216, 53, lu});
    r.append({"Ž", QStringLiteral("Ž"), 142, 54, lu});
    r.append({"Ý", QStringLiteral("Ý"), 221, 55, pu});
    r.append({"Á", QStringLiteral("Á"), 193, 56, pu});
    r.append({"Í", QStringLiteral("Í"), 205, 57, pr});
    r.append({"É", QStringLiteral("É"), 201, 48, pp});
    // Punctuation shares keys: "," and "?" both sit on key 188, "." and ":" on 190. tabulka still
    // finds each code exactly once, because rows are matched by code, not by key.
    r.append({",", QStringLiteral(","), 44, 188, pr});
    r.append({"?", QStringLiteral("?"), 63, 188, pr});
    r.append({".", QStringLiteral("."), 46, 190, pp});
    r.append({":", QStringLiteral(":"), 58, 190, pp});
    r.append({"´", QStringLiteral("´"), 180, 187, pm});
    r.append({"Ů", QStringLiteral("Ů"), 217, 186, pm});
    r.append({"double quote", QStringLiteral("\""), 34, 186, pm});
    r.append({"%", QStringLiteral("%"), 37, 189, pm});
    r.append({"Ú", QStringLiteral("Ú"), 218, 219, pm});
    r.append({"/", QStringLiteral("/"), 47, 219, pm});
    r.append({"'", QStringLiteral("'"), 39, 220, pm});
    r.append({")", QStringLiteral(")"), 41, 221, pm});
    r.append({"(", QStringLiteral("("), 40, 221, pm});
    r.append({"§", QStringLiteral("§"), 167, 222, pm});
    r.append({"!", QStringLiteral("!"), 33, 222, pm});
    r.append({"-", QStringLiteral("-"), 45, 191, pm});
    r.append({"_", QStringLiteral("_"), 95, 191, pm});
    // "=": the key right of "0", chosen here; the finger is the table's.
    r.append({"=", QStringLiteral("="), 61, 189, pm});
    return r;
}

} // namespace

void TstKeyboard::tabulka_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<int>("kod1250");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<QString>("prst");
    for (const RadekTestu &r : radkyTabulky())
        QTest::newRow(r.jmeno) << r.znak << r.kod1250 << r.klavesa << r.prst;
}

void TstKeyboard::tabulka()
{
    QFETCH(QString, znak);
    QFETCH(int, kod1250);
    QFETCH(int, klavesa);
    QFETCH(QString, prst);
    // The character's code page 1250 code is the row's.
    QCOMPARE(int(uchar(encodeCp1250(znak).at(0))), kod1250);
    // The row as data.
    int nalezeno = 0;
    // The loop scans the whole program table instead of stopping at the first match, so a code
    // listed twice fails the count below.
    for (const RadekKlavesnice &r : tabulkaKlavesnice()) {
        if (r.znak1250 == kod1250) {
            ++nalezeno;
            QCOMPARE(r.klavesa, klavesa);
            QCOMPARE(r.prst, prst);
        }
    }
    QCOMPARE(nalezeno, 1);
    // And as the hint the table gives for the character.
    const std::optional<Napoveda> n = napovedaZTabulky(znak.at(0));
    QVERIFY(n);
    QCOMPARE(n->klavesy, Kody{klavesa});
    QCOMPARE(n->hlavni, klavesa);
    QCOMPARE(n->prst, prst);
}

// Together with tabulka, which finds each listed code exactly once in the program's table, this
// makes that table and radkyTabulky hold the same set of codes.
void TstKeyboard::tabulkaMaPraveTytoRadky()
{
    // The program's table holds no character beyond the rows above.
    QSet<int> radky;
    for (const RadekTestu &r : radkyTabulky())
        radky.insert(r.kod1250);
    for (const RadekKlavesnice &r : tabulkaKlavesnice())
        QVERIFY2(radky.contains(r.znak1250), qPrintable(QString::number(r.znak1250)));
}

void TstKeyboard::malaPismena_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<QString>("prst");
    QTest::newRow("a") << QStringLiteral("a") << 65 << QStringLiteral("levým malíčkem");
    QTest::newRow("ě") << QStringLiteral("ě") << 50 << QStringLiteral("levým malíčkem");
    QTest::newRow("ž") << QStringLiteral("ž") << 54 << QStringLiteral("levým ukazováčkem");
    QTest::newRow("ů") << QStringLiteral("ů") << 186 << QStringLiteral("pravým malíčkem");
    QTest::newRow("ú") << QStringLiteral("ú") << 219 << QStringLiteral("pravým malíčkem");
    QTest::newRow("ý") << QStringLiteral("ý") << 55 << QStringLiteral("pravým ukazováčkem");
    QTest::newRow("ľ (the table's code 188)") << QStringLiteral("ľ") << 188 << QStringLiteral("pravým prostředníčkem");
}

void TstKeyboard::malaPismena()
{
    QFETCH(QString, znak);
    QFETCH(int, klavesa);
    QFETCH(QString, prst);
    // A small letter must give, through both lookups, the table's and the full hint, the same
    // single key and finger as its capital's row: "ž" gives key 54, like Ž.
    for (const auto &n : {napovedaZTabulky(znak.at(0)), napovedaZnaku(znak.at(0))}) {
        QVERIFY(n);
        QCOMPARE(n->klavesy, Kody{klavesa});
        QCOMPARE(n->prst, prst);
    }
}

void TstKeyboard::napoveda_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<bool>("vTabulce");
    QTest::addColumn<Kody>("klavesy");
    QTest::addColumn<int>("hlavni");
    QTest::addColumn<QString>("prst");

    // Carons the table lacks: the left Shift 160 with key 187 gives the caron, then comes the
    // letter's key, which is also the main key. The finger text follows the same order.
    QTest::newRow("ť") << QStringLiteral("ť") << false << Kody{160, 187, 84} << 84
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak levým ukazováčkem");
    QTest::newRow("ď") << QStringLiteral("ď") << false << Kody{160, 187, 68} << 68
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak levým prostředníčkem");
    QTest::newRow("ň") << QStringLiteral("ň") << false << Kody{160, 187, 78} << 78
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak pravým ukazováčkem");
    // An acute needs no Shift: key 187 alone, then the letter.
    QTest::newRow("ó") << QStringLiteral("ó") << false << Kody{187, 79} << 79
                       << QStringLiteral("pravým malíčkem čárku, pak pravým prsteníčkem");
    // For a capital, the Shift comes after the dead key and is on the hand other than the
    // letter's. O is typed with the right hand, so the left Shift, 160, is used.
    QTest::newRow("Ó") << QStringLiteral("Ó") << false << Kody{187, 160, 79} << 79
                       << QStringLiteral("pravým malíčkem čárku, pak levým malíčkem SHIFT, pravým prsteníčkem");
    // Ť needs Shift twice: the left one with 187 for the caron, then the right one, 161, because T
    // is a left-hand letter.
    QTest::newRow("Ť") << QStringLiteral("Ť") << false << Kody{160, 187, 161, 84} << 84
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak pravým malíčkem SHIFT, "
                                         "levým ukazováčkem");
    // The diaeresis comes from key 220, without Shift.
    QTest::newRow("ü") << QStringLiteral("ü") << false << Kody{220, 85} << 85
                       << QStringLiteral("pravým malíčkem přehlásku, pak pravým ukazováčkem");
    // "+" is not in the table yet gets a hint: key 49, the key of "1", with no Shift.
    QTest::newRow("+") << QStringLiteral("+") << false << Kody{49} << 49 << QStringLiteral("levým malíčkem");
    // Capitals: the letter and the Shift of the other hand.
    QTest::newRow("J") << QStringLiteral("J") << true << Kody{160, 74} << 74
                       << QStringLiteral("levým malíčkem SHIFT, pravým ukazováčkem");
    QTest::newRow("A") << QStringLiteral("A") << true << Kody{161, 65} << 65
                       << QStringLiteral("pravým malíčkem SHIFT, levým malíčkem");
    // Š is in the table, yet the full hint builds it from the caron and S, as it does Ť. tabulka
    // still expects napovedaZTabulky to give the table's single key 51 for it.
    QTest::newRow("Š") << QStringLiteral("Š") << true << Kody{160, 187, 161, 83} << 83
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak pravým malíčkem SHIFT, "
                                         "levým prsteníčkem");
    QTest::newRow("É") << QStringLiteral("É") << true << Kody{187, 161, 69} << 69
                       << QStringLiteral("pravým malíčkem čárku, pak pravým malíčkem SHIFT, levým prostředníčkem");
    // Capitals no dead key makes keep the table's key.
    QTest::newRow("Ů") << QStringLiteral("Ů") << true << Kody{186} << 186 << QStringLiteral("pravým malíčkem");
    QTest::newRow("Ű") << QStringLiteral("Ű") << true << Kody{219} << 219 << QStringLiteral("pravým malíčkem");
    // What the table has keeps its behaviour.
    QTest::newRow("ě") << QStringLiteral("ě") << true << Kody{50} << 50 << QStringLiteral("levým malíčkem");
    QTest::newRow("2") << QStringLiteral("2") << true << Kody{50} << 50 << QStringLiteral("levým malíčkem");
    QTest::newRow("?") << QStringLiteral("?") << true << Kody{188} << 188 << QStringLiteral("pravým prostředníčkem");
    QTest::newRow("=") << QStringLiteral("=") << true << Kody{189} << 189 << QStringLiteral("pravým malíčkem");
    QTest::newRow("space") << QStringLiteral(" ") << true << Kody{32} << 32
                           << QStringLiteral("levým nebo pravým palcem");
    // Nothing the keyboard's pictures could show.
    QTest::newRow("@") << QStringLiteral("@") << false << Kody{} << 0 << QString();
    QTest::newRow(";") << QStringLiteral(";") << false << Kody{} << 0 << QString();
    QTest::newRow("line feed") << QStringLiteral("\n") << false << Kody{} << 0 << QString();
    QTest::newRow("ô") << QStringLiteral("ô") << false << Kody{} << 0 << QString();
    // A character code page 1250 does not have is not read as "?" (the key of ",").
    QTest::newRow("not in code page 1250") << QStringLiteral("中") << false << Kody{} << 0 << QString();
}

void TstKeyboard::napoveda()
{
    QFETCH(QString, znak);
    QFETCH(bool, vTabulce);
    QFETCH(Kody, klavesy);
    QFETCH(int, hlavni);
    QFETCH(QString, prst);
    const QChar z = znak.at(0);
    // The table covers only some characters; vTabulce separates the rows it answers from those
    // that only the full hint covers.
    QCOMPARE(bool(napovedaZTabulky(z)), vTabulce);
    const std::optional<Napoveda> n = napovedaZnaku(z);
    // No hint is expected exactly when the row lists no keys. In that case the remaining columns
    // are not compared.
    QCOMPARE(bool(n), !klavesy.isEmpty());
    if (!n)
        return;
    QCOMPARE(n->klavesy, klavesy);
    QCOMPARE(n->hlavni, hlavni);
    QCOMPARE(n->prst, prst);
}

void TstKeyboard::polohy()
{
    const Kody &kody = klavesySObrazkem();
    // 51 codes: 8, 13, 32, 160 and 161, the ten digits 48–57, the letters 65–90, then 186–191 and
    // 219–222. That is 5 + 10 + 26 + 6 + 4.
    QCOMPARE(kody.size(), 51);
    Kody ocekavane{8, 13, 32, 160, 161};
    for (int k = 48; k <= 57; ++k)
        ocekavane << k;
    for (int k = 65; k <= 90; ++k)
        ocekavane << k;
    for (int k = 186; k <= 191; ++k)
        ocekavane << k;
    for (int k = 219; k <= 222; ++k)
        ocekavane << k;
    QCOMPARE(serazene(kody), serazene(ocekavane));
    // The plain Shift code 16 has no picture, nor does kKodStrednik, and polohaVPruvodci gives an
    // empty rectangle for a key without a picture.
    QVERIFY(!maObrazek(16) && !maObrazek(kKodStrednik) && polohaVPruvodci(16).isEmpty());
    // Sample rectangles in the guide's twips, taken from the number row, the letter rows, the
    // right Shift and the space bar.
    QCOMPARE(polohaVPruvodci(49), QRect(900, 2070, 480, 525));
    QCOMPARE(polohaVPruvodci(8), QRect(7650, 2040, 1020, 510));
    QCOMPARE(polohaVPruvodci(220), QRect(7935, 2640, 750, 495));
    QCOMPARE(polohaVPruvodci(65), QRect(1320, 3285, 465, 480));
    QCOMPARE(polohaVPruvodci(13), QRect(7485, 3255, 1170, 465));
    QCOMPARE(polohaVPruvodci(161), QRect(7200, 3840, 1440, 480));
    QCOMPARE(polohaVPruvodci(32), QRect(2595, 4485, 3135, 480));
    // No two pictures overlap, and all lie on the keyboard picture.
    for (int a : kody) {
        QVERIFY(obrazKlavesnicePruvodce().contains(polohaVPruvodci(a)));
        for (int b : kody)
            QVERIFY2(a == b || !polohaVPruvodci(a).intersects(polohaVPruvodci(b)),
                     qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }
}

void TstKeyboard::prstyPruvodce_data()
{
    QTest::addColumn<Kody>("kody");
    QTest::addColumn<QString>("prst");
    QTest::newRow("left little") << Kody{49, 50, 81, 65, 89} << QStringLiteral("levým malíčkem");
    QTest::newRow("left ring") << Kody{51, 87, 83, 88} << QStringLiteral("levým prsteníčkem");
    QTest::newRow("left middle") << Kody{52, 69, 68, 67} << QStringLiteral("levým prostředníčkem");
    QTest::newRow("left index") << Kody{53, 54, 82, 84, 70, 71, 86, 66} << QStringLiteral("levým ukazováčkem");
    QTest::newRow("right index") << Kody{55, 56, 90, 85, 72, 74, 78, 77} << QStringLiteral("pravým ukazováčkem");
    QTest::newRow("right middle") << Kody{57, 73, 75, 188} << QStringLiteral("pravým prostředníčkem");
    QTest::newRow("right ring") << Kody{48, 79, 76, 190} << QStringLiteral("pravým prsteníčkem");
    // Backspace 8 and Enter 13 are right-little-finger keys, as are the punctuation keys on that
    // side.
    QTest::newRow("right little") << Kody{80, 189, 187, 8, 219, 221, 186, 222, 13, 191}
                                  << QStringLiteral("pravým malíčkem");
    QTest::newRow("thumb") << Kody{32} << kTextPalce;
    QTest::newRow("Shift") << Kody{16} << kTextShiftu;
}

// Each listed code must give its row's text. 32 and 16 get the whole guide texts above, not the
// table's short finger text.
void TstKeyboard::prstyPruvodce()
{
    QFETCH(Kody, kody);
    QFETCH(QString, prst);
    for (int k : kody)
        QCOMPARE(prstVPruvodci(k), std::optional<QString>(prst));
    // Keys the guide does not describe, 220 among them although it has a picture.
    for (int k : {220, 160, 161, 17, 18, 9, 27, 112, 37, 192, 0})
        QVERIFY2(!prstVPruvodci(k), qPrintable(QString::number(k)));
}

void TstKeyboard::scanKody_data()
{
    QTest::addColumn<uint>("scan");
    QTest::addColumn<int>("kod");
    const char *cislice = "1234567890";
    // Scan codes 10 to 19 are the digit row and give each digit's own character code: scan 10
    // gives "1", 49, and scan 19 gives "0", 48.
    for (int i = 0; i < 10; ++i)
        QTest::addRow("digit row %c", cislice[i]) << uint(10 + i) << int(cislice[i]);
    QTest::newRow("= %") << 20u << 189;
    QTest::newRow("´ ˇ (dead)") << 21u << 187;
    QTest::newRow("Backspace") << 22u << 8;
    QTest::newRow("Q") << 24u << 81;
    QTest::newRow("Z (QWERTY's Y)") << 29u << 90;
    QTest::newRow("P") << 33u << 80;
    QTest::newRow("ú /") << 34u << 219;
    QTest::newRow(") (") << 35u << 221;
    QTest::newRow("Enter") << 36u << 13;
    QTest::newRow("A") << 38u << 65;
    QTest::newRow("L") << 46u << 76;
    QTest::newRow("ů \"") << 47u << 186;
    QTest::newRow("§ !") << 48u << 222;
    QTest::newRow("; ° (no picture)") << 49u << 192;
    // Both Shift keys, scan 50 here and 62 below, give the one code 16, not the 160 and 161 that
    // the pictures use.
    QTest::newRow("left Shift") << 50u << 16;
    QTest::newRow("¨ ' (dead)") << 51u << 220;
    QTest::newRow("Y (QWERTY's Z)") << 52u << 89;
    QTest::newRow("M") << 58u << 77;
    QTest::newRow(", ?") << 59u << 188;
    QTest::newRow(". :") << 60u << 190;
    QTest::newRow("- _") << 61u << 191;
    QTest::newRow("right Shift") << 62u << 16;
    QTest::newRow("left Alt") << 64u << 18;
    QTest::newRow("space") << 65u << 32;
    QTest::newRow("left Ctrl") << 37u << 17;
    QTest::newRow("Esc") << 9u << 27;
    QTest::newRow("F1") << 67u << 112;
    QTest::newRow("F12") << 96u << 123;
    QTest::newRow("left arrow") << 113u << 37;
    // Keypad Enter shares the main Enter's code, 13.
    QTest::newRow("keypad Enter") << 104u << 13;
    // A scan code outside the table gives 0.
    QTest::newRow("unknown") << 250u << 0;
}

void TstKeyboard::scanKody()
{
    QFETCH(uint, scan);
    QFETCH(int, kod);
    QCOMPARE(kodZeScanKodu(scan), kod);
}

void TstKeyboard::klavesyQt_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::addColumn<int>("kod");
    QTest::newRow("A") << int(Qt::Key_A) << 65;
    QTest::newRow("Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("Y") << int(Qt::Key_Y) << 89;
    QTest::newRow("2") << int(Qt::Key_2) << 50;
    QTest::newRow("+") << int(Qt::Key_Plus) << 49;
    // Letters on a Czech layout's number row arrive as Qt keys equal to their Unicode value, such
    // as 0x011A for Ě. They map to the digit key under them: 50, the key of "2".
    QTest::newRow("Ě") << 0x011A << 50;
    QTest::newRow("Š") << 0x0160 << 51;
    QTest::newRow("É") << 0x00C9 << 48;
    QTest::newRow("=") << int(Qt::Key_Equal) << 189;
    // The acute and the caron dead keys both come to 187, the key they share; the diaeresis goes
    // to 220.
    QTest::newRow("dead acute") << int(Qt::Key_Dead_Acute) << 187;
    QTest::newRow("dead caron") << int(Qt::Key_Dead_Caron) << 187;
    QTest::newRow("Ú") << 0x00DA << 219;
    QTest::newRow(")") << int(Qt::Key_ParenRight) << 221;
    QTest::newRow("Ů") << 0x016E << 186;
    QTest::newRow("§") << int(Qt::Key_section) << 222;
    QTest::newRow("dead diaeresis") << int(Qt::Key_Dead_Diaeresis) << 220;
    QTest::newRow(",") << int(Qt::Key_Comma) << 188;
    QTest::newRow("-") << int(Qt::Key_Minus) << 191;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << 16;
    QTest::newRow("Return") << int(Qt::Key_Return) << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 8;
    QTest::newRow("space") << int(Qt::Key_Space) << 32;
    QTest::newRow("F1") << int(Qt::Key_F1) << 112;
    QTest::newRow("Down") << int(Qt::Key_Down) << 40;
    // A Qt key with no place in the table gives 0.
    QTest::newRow("@") << int(Qt::Key_At) << 0;
}

void TstKeyboard::klavesyQt()
{
    QFETCH(int, klavesa);
    QFETCH(int, kod);
    QCOMPARE(kodZKlavesyQt(klavesa), kod);
    // With scan code 0, kodKlavesy must fall back to the Qt key and agree with kodZKlavesyQt.
    QCOMPARE(kodKlavesy(0, klavesa), kod);
}

void TstKeyboard::scanKodMaPrednost()
{
    // A Czech layout's "2" key without Shift arrives as "Ě"; with an English
    // layout the same key arrives as "2": the scan code decides either way.
    QCOMPARE(kodKlavesy(11, 0x011A), 50);
    QCOMPARE(kodKlavesy(11, Qt::Key_2), 50);
    // The key of Z on a Czech keyboard is QWERTY's Y.
    QCOMPARE(kodKlavesy(29, Qt::Key_Y), 90);
    // A scan code this table does not know is not guessed from Qt's key.
    QCOMPARE(kodKlavesy(250, Qt::Key_A), 0);
}

void TstKeyboard::mrtveKlavesy_data()
{
    QTest::addColumn<int>("mrtva");
    QTest::addColumn<QString>("znak");
    QTest::addColumn<QString>("napsano");
    const int carka = Qt::Key_Dead_Acute, hacek = Qt::Key_Dead_Caron, prehlaska = Qt::Key_Dead_Diaeresis,
              krouzek = Qt::Key_Dead_Abovering;
    QTest::newRow("´ o") << carka << QStringLiteral("o") << QStringLiteral("ó");
    QTest::newRow("´ E") << carka << QStringLiteral("E") << QStringLiteral("É");
    QTest::newRow("ˇ t") << hacek << QStringLiteral("t") << QStringLiteral("ť");
    QTest::newRow("ˇ D") << hacek << QStringLiteral("D") << QStringLiteral("Ď");
    QTest::newRow("ˇ n") << hacek << QStringLiteral("n") << QStringLiteral("ň");
    QTest::newRow("ˇ S") << hacek << QStringLiteral("S") << QStringLiteral("Š");
    QTest::newRow("¨ u") << prehlaska << QStringLiteral("u") << QStringLiteral("ü");
    QTest::newRow("° U") << krouzek << QStringLiteral("U") << QStringLiteral("Ů");
    // A space after a dead key types the accent alone.
    QTest::newRow("´ space") << carka << QStringLiteral(" ") << QStringLiteral("´");
    QTest::newRow("ˇ space") << hacek << QStringLiteral(" ") << QStringLiteral("ˇ");
    // With no composed letter, the accent and the letter both come through, as two characters.
    QTest::newRow("ˇ q (none)") << hacek << QStringLiteral("q") << QStringLiteral("ˇq");
    QTest::newRow("´ 1") << carka << QStringLiteral("1") << QStringLiteral("´1");
    // A key that is not a dead key composes nothing and gives an empty string.
    QTest::newRow("not a dead key") << int(Qt::Key_A) << QStringLiteral("o") << QString();
}

void TstKeyboard::mrtveKlavesy()
{
    QFETCH(int, mrtva);
    QFETCH(QString, znak);
    QFETCH(QString, napsano);
    QCOMPARE(slozitSMrtvou(mrtva, znak.at(0)), napsano);
}

// --- the practice panel ---------------------------------------------------------

void TstKeyboard::panelNapoveda_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<Kody>("zvyraznene");
    QTest::addColumn<int>("vraceno");
    QTest::addColumn<QString>("popis");
    QTest::newRow("ě") << QStringLiteral("ě") << Kody{50} << 50 << QStringLiteral("levým malíčkem");
    QTest::newRow("2") << QStringLiteral("2") << Kody{50} << 50 << QStringLiteral("levým malíčkem");
    // The lit keys come back sorted and each listed once, so the ť sequence 160, 187, 84 lights
    // 84, 160, 187. The return value is the main key.
    QTest::newRow("ť") << QStringLiteral("ť") << Kody{84, 160, 187} << 84
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak levým ukazováčkem");
    QTest::newRow("K") << QStringLiteral("K") << Kody{75, 160} << 75
                       << QStringLiteral("levým malíčkem SHIFT, pravým prostředníčkem");
    // Ž's sequence uses the left Shift twice, yet 160 appears only once among the lit keys.
    QTest::newRow("Ž") << QStringLiteral("Ž") << Kody{90, 160, 187} << 90
                       << QStringLiteral("levým malíčkem SHIFT, pravým malíčkem háček, pak levým malíčkem SHIFT, "
                                         "pravým ukazováčkem");
    QTest::newRow("carriage return") << QStringLiteral("\r") << Kody{13} << 13 << QStringLiteral("pravým malíčkem");
}

void TstKeyboard::panelNapoveda()
{
    QFETCH(QString, znak);
    QFETCH(Kody, zvyraznene);
    QFETCH(int, vraceno);
    QFETCH(QString, popis);
    PanelKlavesnice p;
    p.resize(1400, 420);
    p.show();
    // The 'f' hint followed by skrytZvyrazneni first shows that hiding clears the lit set before
    // the row's own hint is shown.
    QCOMPARE(p.ukazatNapovedu(QLatin1Char('f')), 70);
    p.skrytZvyrazneni();
    QCOMPARE(p.zvyraznene(), Kody{});
    QCOMPARE(p.ukazatNapovedu(znak.at(0)), vraceno);
    QCOMPARE(p.zvyraznene(), zvyraznene);
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis")->text(), popis);
    // A hint lights keys without counting them as pressed.
    QVERIFY(p.stisknute().isEmpty());
    // The whole hint fits the strip.
    QVERIFY(QFontMetrics(ovladac<QLabel>(&p, "lblPopis")->font()).horizontalAdvance(popis)
            <= ovladac<QLabel>(&p, "lblPopis")->width());
}

void TstKeyboard::panelBezNapovedy()
{
    // A character with no hint lights nothing and leaves the last finger shown.
    PanelKlavesnice p;
    QCOMPARE(p.ukazatNapovedu(QLatin1Char('j')), 74);
    p.skrytZvyrazneni();
    // A character with no hint gives 0, and the label keeps the text of the last hint, the one for
    // 'j'.
    QCOMPARE(p.ukazatNapovedu(QLatin1Char('@')), 0);
    QCOMPARE(p.zvyraznene(), Kody{});
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis")->text(), QStringLiteral("pravým ukazováčkem"));
    // The table alone has nothing for "ť": that is the hint beyond it.
    QVERIFY(!napovedaZTabulky(QChar(0x0165)));
}

void TstKeyboard::panelDalsiZnakRadku()
{
    PanelKlavesnice p;
    const QString radek = QStringLiteral("Žena ");
    // The second argument is how many characters have been typed, so the next one is at that
    // index. In "Žena ", 1 points at "e", lit as key 69, and 4 points at the space.
    QCOMPARE(p.Klavesnice(radek, 1), 69); // "e" after one character typed
    QCOMPARE(p.zvyraznene(), Kody{69});
    p.skrytZvyrazneni();
    QCOMPARE(p.Klavesnice(radek, 4), 32);
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis")->text(), QStringLiteral("levým nebo pravým palcem"));
    p.skrytZvyrazneni();
    // Past the end of the line: nothing.
    QCOMPARE(p.Klavesnice(radek, 5), 0);
    // An index equal to the line's length, or a negative one, gives 0 and lights nothing.
    QCOMPARE(p.Klavesnice(radek, -1), 0);
    QCOMPARE(p.zvyraznene(), Kody{});
}

void TstKeyboard::panelStisknute_data()
{
    QTest::addColumn<QString>("kroky");
    QTest::addColumn<Kody>("stisknute");
    QTest::newRow("A") << "+A" << Kody{65};
    QTest::newRow("A released") << "+A -A" << Kody{};
    // Either Shift lights both Shift pictures, 160 and 161.
    QTest::newRow("Shift") << "+Shift" << Kody{160, 161};
    QTest::newRow("Shift A") << "+Shift +A" << Kody{65, 160, 161};
    QTest::newRow("Shift A, A released") << "+Shift +A -A" << Kody{160, 161};
    QTest::newRow("Shift A, all released") << "+Shift +A -A -Shift" << Kody{};
    // When Shift is released first, the Shift pictures go out while the held A stays lit.
    QTest::newRow("Shift A, Shift released first") << "+Shift +A -Shift" << Kody{65};
    QTest::newRow("Ctrl alone (no picture)") << "+Ctrl" << Kody{};
    // Ctrl has no picture of its own, but with a key pressed under it both Shift pictures light
    // up.
    QTest::newRow("Ctrl A") << "+Ctrl +A" << Kody{65, 160, 161};
    QTest::newRow("Ctrl A, A released") << "+Ctrl +A -A" << Kody{160, 161};
    // Mended: the Shift pictures Ctrl lit go out with the last modifier.
    QTest::newRow("Ctrl A, all released") << "+Ctrl +A -A -Ctrl" << Kody{};
    QTest::newRow("Alt F, all released") << "+Alt +F -F -Alt" << Kody{};
    QTest::newRow("F1 (no picture)") << "+F1" << Kody{};
    // Repeats keep A listed once.
    QTest::newRow("auto-repeat") << "+A ~A ~A" << Kody{65};
    QTest::newRow("Space, Enter") << "+Space +Enter" << Kody{13, 32};
    // A Czech keyboard's events, by scan code.
    QTest::newRow("Czech ě key") << "+sc11" << Kody{50};
    QTest::newRow("dead key") << "+sc21" << Kody{187};
    QTest::newRow("dead key released") << "+sc21 -sc21" << Kody{};
    QTest::newRow("Czech Z key") << "+sc29" << Kody{90};
    QTest::newRow("Czech Y key") << "+sc52" << Kody{89};
    QTest::newRow("right Shift, A") << "+sc62 +sc38" << Kody{65, 160, 161};
    QTest::newRow("right Shift, A, A released") << "+sc62 +sc38 -sc38" << Kody{160, 161};
}

void TstKeyboard::panelStisknute()
{
    QFETCH(QString, kroky);
    QFETCH(Kody, stisknute);
    PanelKlavesnice p;
    QLineEdit pole;
    p.sledovat(&pole);
    // The script goes to the watched box, and the panel has to see the box's keys without holding
    // the focus itself.
    Stisky(&pole).prehrat(kroky);
    // Pressed keys are compared sorted; their order inside the panel is left open.
    QCOMPARE(serazene(p.stisknute()), stisknute);
    // Pressed keys never enter the hint's lit set.
    QVERIFY(p.zvyraznene().isEmpty());
}

void TstKeyboard::panelSledujePole()
{
    QWidget okno;
    auto *pole = new QLineEdit(&okno);
    auto *jine = new QLineEdit(&okno);
    PanelKlavesnice *p = new PanelKlavesnice(&okno);
    p->sledovat(pole);
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    pole->setFocus();
    QTest::keyPress(pole, Qt::Key_Shift);
    QTest::keyPress(pole, Qt::Key_A, Qt::ShiftModifier);
    // The box still gets its keys.
    QCOMPARE(pole->text().toLower(), QStringLiteral("a"));
    QCOMPARE(serazene(p->stisknute()), (Kody{65, 160, 161}));
    // Its releases will not come once the focus is elsewhere: nothing stays lit.
    jine->setFocus();
    QVERIFY(!pole->hasFocus());
    QCOMPARE(p->stisknute(), Kody{});
    // Another box is not watched.
    p->sledovat(jine);
    // After sledovat(jine) the first box is no longer followed; only the box named last is
    // watched.
    QTest::keyPress(pole, Qt::Key_B);
    QCOMPARE(p->stisknute(), Kody{});
    QTest::keyPress(jine, Qt::Key_B);
    QCOMPARE(p->stisknute(), Kody{66});
}

void TstKeyboard::panelZhasnout()
{
    // The restart and the result window: no picture lit, no finger text.
    PanelKlavesnice p;
    QLineEdit pole;
    p.sledovat(&pole);
    p.ukazatNapovedu(QChar(0x0164)); // Ť
    Stisky(&pole).prehrat(QStringLiteral("+Shift +A"));
    QVERIFY(!p.zvyraznene().isEmpty() && !p.stisknute().isEmpty());
    // zhasnout clears the lit hint keys, the pressed keys and the finger text, all in one call.
    p.zhasnout();
    QCOMPARE(p.zvyraznene(), Kody{});
    QCOMPARE(p.stisknute(), Kody{});
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis")->text(), QString());
    // The focus-loss operation puts out the pressed keys and leaves the hint.
    p.ukazatNapovedu(QLatin1Char('a'));
    Stisky(&pole).prehrat(QStringLiteral("+F"));
    // uvolnitKlavesy clears only the pressed keys; the 'a' hint stays lit.
    p.uvolnitKlavesy();
    QCOMPARE(p.stisknute(), Kody{});
    QCOMPARE(p.zvyraznene(), Kody{65});
}

void TstKeyboard::panelPolohy()
{
    PanelKlavesnice p;
    p.resize(twipsSize(14000, 6000));
    p.show();
    ObrazKlavesnice *o = ovladac<ObrazKlavesnice>(&p, "imgKlavesnice");
    // At its own size the picture is 8835 x 3480 twips.
    QCOMPARE(o->size(), twipsSize(8835, 3480));
    // Two sets, img1 and img2, each with one picture per code that has a picture.
    QCOMPARE(poleOvladacu<ObrazekKlavesy>(&p, "img1").size(), 51);
    QCOMPARE(poleOvladacu<ObrazekKlavesy>(&p, "img2").size(), 51);
    // "A" lies where the panel's picture puts it.
    QCOMPARE(prvekPole<ObrazekKlavesy>(&p, "img1", 65)->geometry(), twipsRect(1185, 1425, 465, 480));
    // The other keys lie as in the guide, moved with "A": Enter 15 twips right
    // of the place given for the panel (7335), the space bar 60 lower (2565).
    QCOMPARE(prvekPole<ObrazekKlavesy>(&p, "img1", 13)->geometry(), twipsRect(7350, 1395, 1170, 465));
    // The panel's positions are the guide's shifted by one offset. A moves from 1320, 3285 to
    // 1185, 1425, which is 135 left and 1860 up. Enter's 7485, 3255 becomes 7350, 1395, and the
    // space bar's 2595, 4485 becomes 2460, 2625.
    QCOMPARE(prvekPole<ObrazekKlavesy>(&p, "img1", 32)->geometry(), twipsRect(2460, 2625, 3135, 480));
    // For every code, both sets share one rectangle, start hidden, lie inside the keyboard picture
    // and are named img1_<code> or img2_<code>.
    for (int k : klavesySObrazkem()) {
        QCOMPARE(prvekPole<ObrazekKlavesy>(&p, "img2", k)->geometry(),
                 prvekPole<ObrazekKlavesy>(&p, "img1", k)->geometry());
        QVERIFY(o->rect().contains(prvekPole<ObrazekKlavesy>(&p, "img1", k)->geometry()));
        QVERIFY(prvekPole<ObrazekKlavesy>(&p, "img1", k)->isHidden()
                && prvekPole<ObrazekKlavesy>(&p, "img2", k)->isHidden());
        QCOMPARE(prvekPole<ObrazekKlavesy>(&p, "img1", k)->objectName(), QStringLiteral("img1_%1").arg(k));
    }
}

void TstKeyboard::panelMeritko()
{
    // A panel too small for the keyboard scales it down, the keys with it.
    PanelKlavesnice p;
    ObrazekKlavesy *img1_65 = prvekPole<ObrazekKlavesy>(&p, "img1", 65);
    const QSize prirozena = twipsSize(8835, 3480);
    p.resize(prirozena.width() / 2 + 20, prirozena.height());
    p.show();
    ObrazKlavesnice *o = ovladac<ObrazKlavesnice>(&p, "imgKlavesnice");
    QVERIFY(o->width() <= p.width());
    // The panel is half the natural width plus 20 px. The picture's doubled width may differ from
    // the natural width by up to 42 px, about 21 px at the single width.
    QVERIFY(qAbs(o->width() * 2 - prirozena.width()) <= 42);
    const double s = double(o->width()) / prirozena.width();
    const QRect a = twipsRect(1185, 1425, 465, 480);
    const QRect g = img1_65->geometry();
    // A pixel of slack for rounding the scaled twips.
    QVERIFY(qAbs(g.x() - a.x() * s) <= 1.0);
    QVERIFY(qAbs(g.width() - a.width() * s) <= 1.0);
    // The height is compared against the picture's own vertical ratio, checked apart from the
    // horizontal one.
    QVERIFY(qAbs(g.height() - a.height() * double(o->height()) / prirozena.height()) <= 1.0);
    // A bigger panel shows it at its own size again.
    p.resize(twipsSize(14000, 6000));
    // Growing the panel back restores the exact natural size and A's exact rectangle.
    QCOMPARE(o->size(), prirozena);
    QCOMPARE(img1_65->geometry(), a);
}

void TstKeyboard::panelRozmisteni()
{
    PanelKlavesnice p;
    PanelLimitu *limity = new PanelLimitu;
    QWidget *seznam = new QWidget;
    seznam->resize(twipsSize(1800, 2400));
    // umistitBocni takes the limit panel and a side widget. The limit panel becomes a child of the
    // keyboard panel, as checked below.
    p.umistitBocni(limity, seznam);
    p.resize(twipsSize(17000, 6300));
    p.show();
    const QRect k = ovladac<ObrazKlavesnice>(&p, "imgKlavesnice")->geometry();
    // The keyboard centred; the hint strip 200 twips above it; the frames 200
    // beside it, centred on the panel's height and raised by 200.
    QCOMPARE(k.center(), p.rect().center());
    // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the first row below
    // the strip. 200 twips further down is the keyboard's top.
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis1")->geometry().bottom() + 1 + twipsToPx(200), k.top());
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis1")->x(), k.x());
    QCOMPARE(ovladac<QLabel>(&p, "lblPopis1")->width(), k.width());
    QCOMPARE(limity->parentWidget(), &p);
    QCOMPARE(limity->geometry().right() + 1 + twipsToPx(200), k.left());
    QCOMPARE(seznam->x(), k.right() + 1 + twipsToPx(200));
    // Centred vertically on half the panel's height less 200 twips, within one pixel of rounding.
    QVERIFY(qAbs(limity->geometry().center().y() - (p.height() / 2 - twipsToPx(200))) <= 1);
    QVERIFY(qAbs(seznam->geometry().center().y() - (p.height() / 2 - twipsToPx(200))) <= 1);
    QVERIFY(p.rect().contains(limity->geometry()) && p.rect().contains(seznam->geometry()));
}

void TstKeyboard::panelPrekreslujeJenZmenene()
{
    QWidget okno;
    okno.resize(1400, 500);
    auto *p = new PanelKlavesnice(&okno);
    p->resize(1400, 500);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    p->ukazatNapovedu(QLatin1Char('f'));
    domalovat();
    // pocetKresleni counts the images the picture has drawn. The checks below compare against this
    // count.
    const int kresleni = ovladac<ObrazKlavesnice>(p, "imgKlavesnice")->pocetKresleni();
    QVERIFY(kresleni >= 2); // the keyboard at rest and the lit keys

    Malovani m;
    m.sledovat(ovladac<ObrazKlavesnice>(p, "imgKlavesnice"));
    for (ObrazekKlavesy *o : poleOvladacu<ObrazekKlavesy>(p, "img1"))
        m.sledovat(o);
    for (ObrazekKlavesy *o : poleOvladacu<ObrazekKlavesy>(p, "img2"))
        m.sledovat(o);
    // Counting starts only after the first hint has been painted, so only the change from F to J
    // is measured.
    m.vynulovat();
    p->skrytZvyrazneni();
    p->ukazatNapovedu(QLatin1Char('j'));
    domalovat();
    const auto oblasti = m.oblasti();
    // The picture repaints only where F went out; J paints itself; nothing else.
    QCOMPARE(oblasti.value(ovladac<ObrazKlavesnice>(p, "imgKlavesnice")),
             QRegion(prvekPole<ObrazekKlavesy>(p, "img2", 70)->geometry()));
    QVERIFY(oblasti.contains(prvekPole<ObrazekKlavesy>(p, "img2", 74)));
    // Exactly two widgets painted: the picture, beneath F's lit image, and J's image.
    QCOMPARE(oblasti.size(), 2);
    // From the cached images: nothing was drawn anew.
    QCOMPARE(ovladac<ObrazKlavesnice>(p, "imgKlavesnice")->pocetKresleni(), kresleni);

    // A key press paints its picture alone.
    m.vynulovat();
    QKeyEvent dolu(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier);
    // klavesaDolu is fed a press directly, with no watched box in between.
    p->klavesaDolu(dolu);
    domalovat();
    // Only img1_75, K's pressed picture, was painted, and exactly one more image was drawn.
    QCOMPARE(m.oblasti().keys(), QList<QObject *>{prvekPole<ObrazekKlavesy>(p, "img1", 75)});
    QCOMPARE(ovladac<ObrazKlavesnice>(p, "imgKlavesnice")->pocetKresleni(), kresleni + 1); // the pressed image, once
}

void TstKeyboard::panelVrstvy()
{
    // The cached images are as sharp as the screen: as many pixels as the
    // window system's scale asks for. (Run also with QT_SCALE_FACTOR=2.)
    QWidget okno;
    auto *p = new PanelKlavesnice(&okno);
    ObrazekKlavesy *img2_70 = prvekPole<ObrazekKlavesy>(p, "img2", 70);
    p->resize(1400, 500);
    okno.resize(1400, 500);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    // grab() renders the picture into a pixmap that carries a device pixel ratio.
    const QPixmap snimek = ovladac<ObrazKlavesnice>(p, "imgKlavesnice")->grab();
    const qreal dpr = ovladac<ObrazKlavesnice>(p, "imgKlavesnice")->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    // The grab must carry the widget's own ratio, and its pixel size must be the widget's size
    // times that ratio: each side doubles under QT_SCALE_FACTOR=2.
    QCOMPARE(snimek.devicePixelRatio(), dpr);
    QCOMPARE(snimek.size(), (QSizeF(ovladac<ObrazKlavesnice>(p, "imgKlavesnice")->size()) * dpr).toSize());
    // The lit key differs from the key at rest.
    const QRect f = img2_70->geometry();
    // F's rectangle is scaled by the ratio so the same key is cut out of the device pixels.
    const QImage predtim = snimek.toImage().copy(QRectF(QPointF(f.topLeft()) * dpr, QSizeF(f.size()) * dpr).toRect());
    p->ukazatNapovedu(QLatin1Char('f'));
    const QImage potom = ovladac<ObrazKlavesnice>(p, "imgKlavesnice")
                             ->grab()
                             .toImage()
                             .copy(QRectF(QPointF(f.topLeft()) * dpr, QSizeF(f.size()) * dpr).toRect());
    QVERIFY(predtim != potom);
    // A key's picture is its rectangle of the lit image, pixel for pixel.
    const QImage klavesa = img2_70->grab().toImage();
    // Both images are converted to one format so that only pixels are compared. The lit key's
    // picture must match the lit keyboard at F's place.
    QCOMPARE(klavesa.convertToFormat(QImage::Format_RGB32), potom.convertToFormat(QImage::Format_RGB32));
}

// --- the keyboard guide --------------------------------------------------------

void TstKeyboard::pruvodce_data()
{
    QTest::addColumn<QString>("kroky");
    QTest::addColumn<Kody>("rozsvicene");
    QTest::addColumn<QString>("popis");

    // The prefix used when no modifier is held.
    const QString tuto = QStringLiteral("Tuto klávesu stisknete ");
    // The prefix used in these rows when Shift, or Ctrl, is held together with a letter.
    const QString tato = QStringLiteral("Tato klávesa se stiská ");
    QTest::newRow("F") << "+F" << Kody{70} << tuto + QStringLiteral("levým ukazováčkem");
    QTest::newRow("F released") << "+F -F" << Kody{} << QString();
    QTest::newRow("Shift") << "+Shift" << Kody{160, 161} << kTextShiftu;
    QTest::newRow("Shift P") << "+Shift +P" << Kody{80, 160, 161} << tato + QStringLiteral("pravým malíčkem");
    QTest::newRow("Shift P, P released") << "+Shift +P -P" << Kody{160, 161} << QString();
    QTest::newRow("Shift P, all released") << "+Shift +P -P -Shift" << Kody{} << QString();
    QTest::newRow("Space") << "+Space" << Kody{32} << tuto + kTextPalce;
    QTest::newRow("Enter") << "+Enter" << Kody{13} << tuto + QStringLiteral("pravým malíčkem");
    QTest::newRow("F1") << "+F1" << Kody{} << QString();
    // A key the guide does not describe clears the text but leaves lit keys lit: F1 pressed during
    // F keeps F and empties the text.
    QTest::newRow("F1 while F is held") << "+F +F1" << Kody{70} << QString();
    QTest::newRow("F1 released while F is held") << "+F +F1 -F1" << Kody{70} << QString();
    QTest::newRow("arrow") << "+Left" << Kody{} << QString();
    QTest::newRow("arrow after F") << "+F -F +Down" << Kody{} << QString();
    // Key 220 has a picture but no guide text, so pressing it lights nothing.
    QTest::newRow("220 (not described)") << "+Apostrof" << Kody{} << QString();
    // Pressing it also empties the text, while Space stays lit.
    QTest::newRow("220 after Space") << "+Space +Apostrof" << Kody{32} << QString();
    QTest::newRow("Ctrl") << "+Ctrl" << Kody{} << QString();
    QTest::newRow("Ctrl A") << "+Ctrl +A" << Kody{65, 160, 161} << tato + QStringLiteral("levým malíčkem");
    QTest::newRow("Ctrl A, A released") << "+Ctrl +A -A" << Kody{160, 161} << QString();
    // Mended: nothing stays lit once no modifier is held.
    QTest::newRow("Ctrl A, all released") << "+Ctrl +A -A -Ctrl" << Kody{} << QString();
    QTest::newRow("held A repeats") << "+A ~A ~A" << Kody{65} << tuto + QStringLiteral("levým malíčkem");
    // Esc neither closes the guide nor puts Space out; it only clears the text.
    QTest::newRow("Esc") << "+Space +Esc" << Kody{32} << QString();
    QTest::newRow("Tab") << "+Tab" << Kody{} << QString();
    // A Czech keyboard by its scan codes.
    QTest::newRow("Czech ě key") << "+sc11" << Kody{50} << tuto + QStringLiteral("levým malíčkem");
    QTest::newRow("dead ´ key") << "+sc21" << Kody{187} << tuto + QStringLiteral("pravým malíčkem");
    // The dead diaeresis maps to 220 and lights nothing, while the dead acute, 187, is described.
    QTest::newRow("dead ¨ key") << "+sc51" << Kody{} << QString();
    QTest::newRow("Czech Z key") << "+sc29" << Kody{90} << tuto + QStringLiteral("pravým ukazováčkem");
    QTest::newRow("Czech Y key") << "+sc52" << Kody{89} << tuto + QStringLiteral("levým malíčkem");
    // The left Shift, by its scan code, acts as Shift does: both Shift pictures light and the
    // held-modifier text appears.
    QTest::newRow("left Shift, A") << "+sc50 +sc38" << Kody{65, 160, 161} << tato + QStringLiteral("levým malíčkem");
}

void TstKeyboard::pruvodce()
{
    QFETCH(QString, kroky);
    QFETCH(Kody, rozsvicene);
    QFETCH(QString, popis);
    TestContext t;
    // Whether the picture box or the window itself has the focus, alike.
    for (const bool naObrazku : {true, false}) {
        frmKlavesnice dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // With the picture box unfocused, the steps go to the dialog itself and no widget holds
        // the focus.
        QWidget *cil = &dlg;
        if (naObrazku) {
            ovladac<QFrame>(&dlg, "Picture1")->setFocus();
            QCOMPARE(QApplication::focusWidget(), ovladac<QFrame>(&dlg, "Picture1"));
            cil = ovladac<QFrame>(&dlg, "Picture1");
        } else {
            ovladac<QFrame>(&dlg, "Picture1")->clearFocus();
            QVERIFY(!QApplication::focusWidget());
        }
        Stisky(cil).prehrat(kroky);
        // viditelne lists the codes of the img1 pictures that are shown; the list is sorted before
        // comparing.
        QCOMPARE(serazene(ObrazKlavesnice::viditelne(poleOvladacu<ObrazekKlavesy>(&dlg, "img1"))), rozsvicene);
        QCOMPARE(ovladac<QLabel>(&dlg, "lblPopis")->text(), popis);
        // The keys stayed with the guide: it is open and the focus did not move.
        QVERIFY(dlg.isVisible());
        // A result of 0 means none of the keys accepted or rejected the dialog.
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(QApplication::focusWidget(),
                 naObrazku ? static_cast<QWidget *>(ovladac<QFrame>(&dlg, "Picture1")) : nullptr);
    }
}

void TstKeyboard::pruvodceOkno()
{
    TestContext t;
    frmKlavesnice dlg;
    dlg.show();
    QCOMPARE(dlg.objectName(), QStringLiteral("frmKlavesnice"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Klávesnice ..."));
    QCOMPARE(dlg.size(), twipsSize(9000, 5535));
    QVERIFY(dlg.isModal());
    QVERIFY(!(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Control rectangles given in twips; twipsRect converts them to pixels.
    QCOMPARE(ovladac<QFrame>(&dlg, "Picture1")->geometry(), twipsRect(90, 90, 8835, 780));
    QCOMPARE(ovladac<QLabel>(&dlg, "Label2")->geometry(), twipsRect(105, 960, 8820, 60));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPopis")->geometry(), twipsRect(120, 1200, 8805, 495));
    QCOMPARE(ovladac<ObrazKlavesnice>(&dlg, "imgKlavesnice")->geometry(), twipsRect(120, 1800, 8775, 3585));
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPopis")->text(), QString());
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPopis")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    auto *text = ovladac<QFrame>(&dlg, "Picture1")->findChild<QLabel *>(QStringLiteral("lblInformace"));
    QVERIFY(text);
    QCOMPARE(text->text(),
             QStringLiteral("Tady je pro Vás zobrazena česká klávesnice a její rozložení českých kláves. "
                            "Stisknutím určité klávesy se zobrazí poloha tlačítka s příslušným "
                            "dialektem. Takto zjistíte, kterým prstem, kterou klávesu stisknout."));
    // The pictures at the guide's twips, hidden at first; the guide has no
    // set of next-key pictures.
    QCOMPARE(poleOvladacu<ObrazekKlavesy>(&dlg, "img1").size(), 51);
    // No picture named img2_ exists here, unlike in the practice panel.
    QVERIFY(dlg.findChildren<ObrazekKlavesy *>(QRegularExpression(QStringLiteral("^img2_"))).isEmpty());
    for (int k : klavesySObrazkem()) {
        // The key pictures are children of imgKlavesnice, so their rectangles are shifted by its
        // position before being compared with polohaVPruvodci, which gives positions in the
        // dialog. For A this is 1320, 3285.
        QCOMPARE(prvekPole<ObrazekKlavesy>(&dlg, "img1", k)
                     ->geometry()
                     .translated(ovladac<ObrazKlavesnice>(&dlg, "imgKlavesnice")->pos()),
                 twipsRect(polohaVPruvodci(k).x(), polohaVPruvodci(k).y(), polohaVPruvodci(k).width(),
                           polohaVPruvodci(k).height()));
        QVERIFY(prvekPole<ObrazekKlavesy>(&dlg, "img1", k)->isHidden());
    }
    QCOMPARE(prvekPole<ObrazekKlavesy>(&dlg, "img1", 65)
                 ->geometry()
                 .translated(ovladac<ObrazKlavesnice>(&dlg, "imgKlavesnice")->pos()),
             twipsRect(1320, 3285, 465, 480));
    // Only the picture box takes the focus.
    for (QWidget *w : dlg.findChildren<QWidget *>())
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == ovladac<QFrame>(&dlg, "Picture1"));
}

void TstKeyboard::pruvodceNepropustiKlavesy_data()
{
    QTest::addColumn<int>("klavesa");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Backtab") << int(Qt::Key_Backtab);
    QTest::newRow("Left") << int(Qt::Key_Left);
    QTest::newRow("Right") << int(Qt::Key_Right);
    QTest::newRow("Up") << int(Qt::Key_Up);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void TstKeyboard::pruvodceNepropustiKlavesy()
{
    // The dialog acts on none of these keys: the guide sees them first and the
    // window stays open with the focus in place.
    QFETCH(int, klavesa);
    TestContext t;
    frmKlavesnice dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    ovladac<QFrame>(&dlg, "Picture1")->setFocus();
    QTest::keyClick(ovladac<QFrame>(&dlg, "Picture1"), Qt::Key_F);
    // The key goes to whichever widget has the focus after F was clicked; the check below requires
    // that to be the picture box.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key(klavesa));
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), 0);
    QCOMPARE(QApplication::focusWidget(), ovladac<QFrame>(&dlg, "Picture1"));
    // Enter is a described key, so its text is shown; each of the other keys clears the text.
    const bool popsana = klavesa == Qt::Key_Return;
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPopis")->text().isEmpty(), !popsana);
}

void TstKeyboard::pruvodceZtrataAktivity()
{
    // Keys released in another window never come back: the guide lets go of them.
    TestContext t;
    frmKlavesnice dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    Stisky(ovladac<QFrame>(&dlg, "Picture1")).prehrat(QStringLiteral("+Shift +P"));
    // 3: P and the two Shift pictures.
    QCOMPARE(ObrazKlavesnice::viditelne(poleOvladacu<ObrazekKlavesy>(&dlg, "img1")).size(), 3);
    // A bare deactivation event, sent straight to the dialog, is enough; no other window is shown.
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(&dlg, &e);
    QCOMPARE(ObrazKlavesnice::viditelne(poleOvladacu<ObrazekKlavesy>(&dlg, "img1")), Kody{});
    QCOMPARE(ovladac<QLabel>(&dlg, "lblPopis")->text(), QString());
}

void TstKeyboard::pruvodceZMenu()
{
    // "&Klávesnice" (Ctrl+K) of the main window opens the guide modally,
    // centred on the screen; closing it returns to the main window.
    TestContext t;
    frmZaklad w{stavTestu()};
    pripojitPrikazy(w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QString text;
    bool vystredene = false, naObrazku = false;
    // The lambda receives the guide while it is open modally. It records the guide's place, its
    // focus and the text for J, then closes it, which lets trigger() below return.
    PriModalnim<frmKlavesnice> pruvodce([&](frmKlavesnice *dlg) {
        const QSize screen = app().platform->ScreenSize();
        // ScreenSize is in twips, so half of it is converted to pixels before comparing it with
        // the dialog's centre, within a pixel.
        vystredene = qAbs(dlg->x() + dlg->width() / 2 - twipsToPx(screen.width() / 2)) <= 1
            && qAbs(dlg->y() + dlg->height() / 2 - twipsToPx(screen.height() / 2)) <= 1;
        naObrazku = QApplication::focusWidget() == ovladac<QFrame>(dlg, "Picture1");
        QTest::keyPress(ovladac<QFrame>(dlg, "Picture1"), Qt::Key_J);
        text = ovladac<QLabel>(dlg, "lblPopis")->text();
        dlg->close();
    });
    // The View menu's handler runs before the action's state is read.
    w.mnuZobrazit_Click();
    QVERIFY(ovladac<QAction>(&w, "miKlavesnice")->isEnabled());
    QCOMPARE(ovladac<QAction>(&w, "miKlavesnice")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    ovladac<QAction>(&w, "miKlavesnice")->trigger();
    QVERIFY(pruvodce.probehlo());
    QVERIFY(vystredene);
    QVERIFY(naObrazku);
    QCOMPARE(text, QStringLiteral("Tuto klávesu stisknete pravým ukazováčkem"));
    // After closing, no modal window remains and the guide is not left behind as a child of the
    // main window.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!w.findChild<frmKlavesnice *>());
}

// --- the limit indicators -------------------------------------------------------

namespace {

// Builds an expected result in field order: the green and red bar widths, then the texts for
// speed, errors, speed share and error share.
UkazateleLimitu ukazatele(int z, int c, const char *rychlost, const char *chyby, const char *procentoRychlosti,
                          const char *procentoChyb)
{
    return {z,
            c,
            QString::fromUtf8(rychlost),
            QString::fromUtf8(chyby),
            QString::fromUtf8(procentoRychlosti),
            QString::fromUtf8(procentoChyb)};
}

// Builds the input directly, without the clock or the practice state; viditelne defaults to on.
VstupLimitu vstup(qint64 delka, qint32 chyby, double cas, qint32 start, qint32 limitR, qint32 limitC,
                  bool viditelne = true)
{
    VstupLimitu v;
    v.delka = delka;
    v.chyby = chyby;
    v.cas = cas;
    v.startHodin = start;
    v.limitRychlosti = limitR;
    v.limitChyb = limitC;
    v.viditelne = viditelne;
    return v;
}

} // namespace

void TstKeyboard::krokLimitu_data()
{
    QTest::addColumn<qint64>("delka");
    QTest::addColumn<int>("chyby");
    QTest::addColumn<double>("cas");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("limitR");
    QTest::addColumn<int>("limitC");
    QTest::addColumn<bool>("viditelne");
    QTest::addColumn<std::optional<UkazateleLimitu>>("ocekavano");
    // The rows fit one pattern. Elapsed seconds are cas minus start, 60 in most rows, so delka
    // characters make delka a minute. Errors are per 100 characters, kept to four decimals. Each
    // share is (value − limit) / limit. Each bar is 120 + 847.5 × value / limit twips, capped at
    // 1815. For example, 120 of 160 gives −25 % and 120 + 635.6 = 755.6, i.e. 756.
    const std::optional<UkazateleLimitu> nic;

    // 160 a minute as the limit: 120 is 25 % below it, and 121 still is
    // (the whole part is taken downwards).
    QTest::newRow("120 of 160") << qint64(120) << 0 << 160.0 << 100 << 160 << 5 << true
                                << std::optional(ukazatele(756, 120, "120", "0", "-25 %", "-100 %"));
    // 121 of 160 gives −24.375 %, which becomes −25; the bar is 120 + 640.9 = 760.9, i.e. 761.
    QTest::newRow("121 of 160") << qint64(121) << 0 << 160.0 << 100 << 160 << 5 << true
                                << std::optional(ukazatele(761, 120, "121", "0", "-25 %", "-100 %"));
    // At the limit the bar reaches the middle (967.5 rounds to even).
    QTest::newRow("160 of 160") << qint64(160) << 0 << 160.0 << 100 << 160 << 5 << true
                                << std::optional(ukazatele(968, 120, "160", "0", "0 %", "-100 %"));
    // 200 of 160 is 25 % over; the bar is 120 + 847.5 × 1.25 = 1179.4, i.e. 1179.
    QTest::newRow("200 of 160") << qint64(200) << 0 << 160.0 << 100 << 160 << 5 << true
                                << std::optional(ukazatele(1179, 120, "200", "0", "25 %", "-100 %"));
    // One error in 50 with a limit of 1 %: 2 %, 100 % over, the red bar fills its box.
    QTest::newRow("1 in 50, limit 1") << qint64(50) << 1 << 160.0 << 100 << 160 << 1 << true
                                      << std::optional(ukazatele(385, 1815, "50", "2", "-69 %", "100 %"));
    // Four decimals, rounded half to even, in the Czech format.
    QTest::newRow("1 in 3, limit 5") << qint64(3) << 1 << 160.0 << 100 << 160 << 5 << true
                                     << std::optional(ukazatele(136, 1815, "3", "33,3333", "-99 %", "566,666 %"));
    // (33.3333 − 8) / 8 × 100 = 316.66625, rounded half to even to 316.6662, so the share is
    // worked from the already rounded 33.3333.
    QTest::newRow("1 in 3, limit 8") << qint64(3) << 1 << 160.0 << 100 << 160 << 8 << true
                                     << std::optional(ukazatele(136, 1815, "3", "33,3333", "-99 %", "316,6662 %"));
    // 1/128 = 0.78125 rounds to 0,7812, and (0.7812 − 1) × 100 = −21.88. The red bar is 120 +
    // 847.5 × 0.78 ≈ 782.
    QTest::newRow("1 in 128") << qint64(128) << 1 << 160.0 << 100 << 160 << 1 << true
                              << std::optional(ukazatele(798, 782, "128", "0,7812", "-20 %", "-21,88 %"));
    // 3/128 = 2.34375 rounds half to even to 2,3438, giving a share of 134.38 %; the red bar is
    // capped at 1815.
    QTest::newRow("3 in 128") << qint64(128) << 3 << 160.0 << 100 << 160 << 1 << true
                              << std::optional(ukazatele(798, 1815, "128", "2,3438", "-20 %", "134,38 %"));
    // 0.5 % of a 1 % limit is −50 %; the red bar is 120 + 423.75 = 543.75, i.e. 544.
    QTest::newRow("1 in 200, limit 1") << qint64(200) << 1 << 160.0 << 100 << 160 << 1 << true
                                       << std::optional(ukazatele(1179, 544, "200", "0,5", "25 %", "-50 %"));
    // The first tick, a twentieth of a second after the first keystroke:
    // large, the bar at the end of its box.
    QTest::newRow("first tick") << qint64(1) << 0 << 100.05 << 100 << 160 << 5 << true
                                << std::optional(ukazatele(1815, 120, "1200", "0", "650 %", "-100 %"));
    // Skipped ticks: the indicators keep what they show.
    QTest::newRow("nothing typed") << qint64(0) << 0 << 160.0 << 100 << 160 << 5 << true << nic;
    // Switched off, the tick is skipped even though there is data.
    QTest::newRow("switched off") << qint64(50) << 1 << 160.0 << 100 << 160 << 5 << false << nic;
    // With both limits at 0, the tick is skipped.
    QTest::newRow("both limits 0") << qint64(50) << 1 << 160.0 << 100 << 0 << 0 << true << nic;
    QTest::newRow("both limits negative") << qint64(50) << 1 << 160.0 << 100 << -1 << -1 << true << nic;
    // Mended: a limit of 0 or below leaves its own indicator at rest; the
    // other one moves ("no errors allowed" must not freeze the speed bar).
    QTest::newRow("speed limit 0") << qint64(50) << 1 << 160.0 << 100 << 0 << 5 << true
                                   << std::optional(ukazatele(kSirkaPruhuVKlidu, 459, "0", "2", "0 %", "-60 %"));
    // With the speed side at rest, its text shows "0" and "0 %". The errors are 2 % of a 5 %
    // limit, giving −60 % and a bar of 120 + 847.5 × 0.4 = 459.
    QTest::newRow("negative speed limit") << qint64(50) << 1 << 160.0 << 100 << -160 << 5 << true
                                          << std::optional(ukazatele(kSirkaPruhuVKlidu, 459, "0", "2", "0 %", "-60 %"));
    // The error side at rest shows "0" and "0 %" although one error was made. Speed is 50 in 60 s,
    // as in the "1 in 50" row.
    QTest::newRow("error limit 0") << qint64(50) << 1 << 160.0 << 100 << 160 << 0 << true
                                   << std::optional(ukazatele(385, kSirkaPruhuVKlidu, "50", "0", "-69 %", "0 %"));
    QTest::newRow("negative error limit")
        << qint64(50) << 1 << 160.0 << 100 << 160 << -1 << true
        << std::optional(ukazatele(385, kSirkaPruhuVKlidu, "50", "0", "-69 %", "0 %"));
    // Mended: a first keystroke at 100.6 s rounds to 101; a tick at 100.65 s
    // lies before it and is skipped instead of showing a negative speed.
    QTest::newRow("negative time") << qint64(1) << 0 << 100.65 << 101 << 160 << 5 << true << nic;
    // An elapsed time of exactly zero is skipped as well.
    QTest::newRow("no time") << qint64(1) << 0 << 101.0 << 101 << 160 << 5 << true << nic;
}

void TstKeyboard::krokLimitu()
{
    QFETCH(qint64, delka);
    QFETCH(int, chyby);
    QFETCH(double, cas);
    QFETCH(int, start);
    QFETCH(int, limitR);
    QFETCH(int, limitC);
    QFETCH(bool, viditelne);
    QFETCH(std::optional<UkazateleLimitu>, ocekavano);
    // ::krokLimitu names the free function; inside the class, the bare name would mean this slot.
    const std::optional<UkazateleLimitu> u = ::krokLimitu(vstup(delka, chyby, cas, start, limitR, limitC, viditelne));
    QCOMPARE(bool(u), bool(ocekavano));
    if (!u)
        return;
    // Each field is compared separately, so a failure names the one that differs.
    QCOMPARE(u->sirkaZRychlost, ocekavano->sirkaZRychlost);
    QCOMPARE(u->sirkaCChyby, ocekavano->sirkaCChyby);
    QCOMPARE(u->rychlost, ocekavano->rychlost);
    QCOMPARE(u->chyby, ocekavano->chyby);
    QCOMPARE(u->procentoRychlosti, ocekavano->procentoRychlosti);
    QCOMPARE(u->procentoChyb, ocekavano->procentoChyb);
    // A bar never reaches outside its box.
    for (int s : {u->sirkaZRychlost, u->sirkaCChyby})
        QVERIFY(s >= kPresahPruhu && s - kPresahPruhu <= kSirkaBoxuLimitu);
}

void TstKeyboard::krokLimituJinyFormat()
{
    // Numbers written and read back in the user's number format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 1 in 3 with a limit of 8, as in krokLimitu, now formatted with a decimal point.
    const std::optional<UkazateleLimitu> u = ::krokLimitu(vstup(3, 1, 160.0, 100, 160, 8));
    // The Czech locale is restored before any check. A failing QVERIFY returns at once, so
    // restoring it later could leave the English format in place for the tests that follow.
    pinCzechLocale();
    QVERIFY(u);
    QCOMPARE(u->chyby, QStringLiteral("33.3333"));
    QCOMPARE(u->procentoChyb, QStringLiteral("316.6662 %"));
}

void TstKeyboard::limityOvladace()
{
    PanelLimitu f;
    QCOMPARE(f.objectName(), QStringLiteral("frmLimity"));
    QCOMPARE(f.size(), twipsSize(2535, 4080));
    const QStringList jmena{QStringLiteral("lblLimitRychlosti"), QStringLiteral("picLimitRychlosti"),
                            QStringLiteral("lblZRychlost"),      QStringLiteral("lblCRychlost"),
                            QStringLiteral("lblRychlost"),       QStringLiteral("lblProcentoRychlosti"),
                            QStringLiteral("lblLimitChyb"),      QStringLiteral("picLimitChyby"),
                            QStringLiteral("lblCChyby"),         QStringLiteral("lblZChyby"),
                            QStringLiteral("lblChyby"),          QStringLiteral("lblProcentoChyb")};
    for (const QString &j : jmena) {
        QWidget *w = f.findChild<QWidget *>(j);
        QVERIFY2(w, qPrintable(j));
        // Every control lies inside the frame.
        const QRect g(w->mapTo(&f, QPoint(0, 0)), w->size());
        // The moving bars, lblZRychlost and lblCChyby, begin 120 twips left of their boxes and
        // reach 1815 twips, so they are exempt from lying inside the frame.
        if (!j.startsWith(QLatin1String("lblZR")) && !j.startsWith(QLatin1String("lblCC")))
            QVERIFY2(f.rect().contains(g), qPrintable(j));
    }
    QCOMPARE(ovladac<QLabel>(&f, "lblLimitRychlosti")->text(), QStringLiteral("Limit rychlosti úhozů "));
    QCOMPARE(ovladac<QLabel>(&f, "lblLimitChyb")->text(), QStringLiteral("Limit procenta chyb"));
    // From the top: speed caption, its box, its numbers, then the same for errors.
    auto horni = [&f](QWidget *w) { return w->mapTo(&f, QPoint(0, 0)).y(); };
    QVERIFY(horni(ovladac<QLabel>(&f, "lblLimitRychlosti")) < horni(ovladac<QWidget>(&f, "picLimitRychlosti")));
    QVERIFY(horni(ovladac<QWidget>(&f, "picLimitRychlosti")) < horni(ovladac<QLabel>(&f, "lblRychlost")));
    QCOMPARE(horni(ovladac<QLabel>(&f, "lblRychlost")), horni(ovladac<QLabel>(&f, "lblProcentoRychlosti")));
    QVERIFY(horni(ovladac<QLabel>(&f, "lblRychlost")) < horni(ovladac<QLabel>(&f, "lblLimitChyb")));
    QVERIFY(horni(ovladac<QLabel>(&f, "lblLimitChyb")) < horni(ovladac<QWidget>(&f, "picLimitChyby")));
    QVERIFY(horni(ovladac<QWidget>(&f, "picLimitChyby")) < horni(ovladac<QLabel>(&f, "lblChyby")));
    QCOMPARE(horni(ovladac<QLabel>(&f, "lblChyby")), horni(ovladac<QLabel>(&f, "lblProcentoChyb")));
    // The boxes, and the bars at rest 120 twips left of them.
    QCOMPARE(ovladac<QWidget>(&f, "picLimitRychlosti")->size(), twipsSize(1695, 375));
    QCOMPARE(ovladac<QWidget>(&f, "picLimitChyby")->size(), twipsSize(1695, 375));
    QCOMPARE(ovladac<QLabel>(&f, "lblZRychlost")->geometry(), twipsRect(-120, 0, 975, 375));
    QCOMPARE(ovladac<QLabel>(&f, "lblCChyby")->geometry(), twipsRect(-120, 0, 975, 375));
    QCOMPARE(ovladac<QLabel>(&f, "lblCRychlost")->geometry(), twipsRect(0, 0, 1695, 375));
    QCOMPARE(ovladac<QLabel>(&f, "lblZChyby")->geometry(), twipsRect(0, 0, 1695, 375));
    QCOMPARE(ovladac<QLabel>(&f, "lblZRychlost")->palette().color(QPalette::Window), QColor(0, 192, 0));
    QCOMPARE(ovladac<QLabel>(&f, "lblZChyby")->palette().color(QPalette::Window), QColor(0, 192, 0));
    QCOMPARE(ovladac<QLabel>(&f, "lblCChyby")->palette().color(QPalette::Window), QColor(Qt::red));
    QCOMPARE(ovladac<QLabel>(&f, "lblCRychlost")->palette().color(QPalette::Window), QColor(Qt::red));
    // The bars lie over their backgrounds.
    QVERIFY(ovladac<QWidget>(&f, "picLimitRychlosti")->children().indexOf(ovladac<QLabel>(&f, "lblZRychlost"))
            > ovladac<QWidget>(&f, "picLimitRychlosti")->children().indexOf(ovladac<QLabel>(&f, "lblCRychlost")));
    QVERIFY(ovladac<QWidget>(&f, "picLimitChyby")->children().indexOf(ovladac<QLabel>(&f, "lblCChyby"))
            > ovladac<QWidget>(&f, "picLimitChyby")->children().indexOf(ovladac<QLabel>(&f, "lblZChyby")));
    QCOMPARE(ovladac<QLabel>(&f, "lblProcentoRychlosti")->alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(ovladac<QLabel>(&f, "lblProcentoChyb")->alignment() & Qt::AlignRight, Qt::AlignRight);
    QVERIFY(f.findChild<QWidget *>(QStringLiteral("picStred1")) && f.findChild<QWidget *>(QStringLiteral("picStred2")));
    QCOMPARE(ovladac<QLabel>(&f, "lblRychlost")->font().pointSizeF(), 9.75);
    QCOMPARE(ovladac<Casovac>(&f, "tmrLimit")->objectName(), QStringLiteral("tmrLimit"));
    // An interval of 50 ms, a twentieth of a second, the step that the "first tick" row uses.
    QCOMPARE(ovladac<Casovac>(&f, "tmrLimit")->Interval(), 50);
}

void TstKeyboard::limityTik()
{
    TestContext t;
    ModPromenne s;
    // vstupZ passes this on as viditelne, through moznosti().limity().
    moznosti().LimityVisible = true;
    s.TestParameters.limitRychlosti = 160;
    s.TestParameters.limitChyb = 1;
    // The start is 101 s; the first tick below comes earlier than that.
    s.TestParameters.startHodin = 101;
    PanelLimitu f;
    f.vstup = [&] { return vstupZ(s); };
    QVERIFY(!f.bezi());
    f.spustit();
    QVERIFY(f.bezi());
    // The negative-time tick: the first keystroke at 100.6 s, the tick at 100.65 s.
    s.zaznamVyuky = QStringLiteral("a");
    // setTimer sets the platform clock that vstupZ reads, and tick() fires tmrLimit by hand.
    t.platform().setTimer(100.65);
    ovladac<Casovac>(&f, "tmrLimit")->tick();
    // The tick was skipped, so the display stays at rest: speed "0" and the green bar at its rest
    // width of 975 twips.
    QCOMPARE(f.zobrazeno(), UkazateleLimitu{});
    QCOMPARE(ovladac<QLabel>(&f, "lblRychlost")->text(), QStringLiteral("0"));
    QCOMPARE(ovladac<QLabel>(&f, "lblZRychlost")->width(), twipsToPx(975));

    // One error in 50 characters a minute after the start.
    s.zaznamVyuky = QString(50, QLatin1Char('a'));
    s.pocetChyb = 1;
    // 161 − 101 = 60 s, so 50 characters make 50 a minute; 50/160 gives −68.75 %, shown as −69 %.
    // One error in 50 is 2 %, 100 % over the limit of 1.
    t.platform().setTimer(161.0);
    ovladac<Casovac>(&f, "tmrLimit")->tick();
    QCOMPARE(ovladac<QLabel>(&f, "lblRychlost")->text(), QStringLiteral("50"));
    QCOMPARE(ovladac<QLabel>(&f, "lblChyby")->text(), QStringLiteral("2"));
    QCOMPARE(ovladac<QLabel>(&f, "lblProcentoChyb")->text(), QStringLiteral("100 %"));
    QCOMPARE(ovladac<QLabel>(&f, "lblProcentoRychlosti")->text(), QStringLiteral("-69 %"));
    // The red bar fills its box: 1815 twips, 120 more than the box's own width, as the next check
    // states in pixels.
    QCOMPARE(ovladac<QLabel>(&f, "lblCChyby")->width(), twipsToPx(1815));
    QCOMPARE(ovladac<QLabel>(&f, "lblCChyby")->width() - twipsToPx(120),
             ovladac<QWidget>(&f, "picLimitChyby")->width());
    // The green bar is 120 + 847.5 × 50/160 = 384.8, i.e. 385 twips.
    QCOMPARE(ovladac<QLabel>(&f, "lblZRychlost")->width(), twipsToPx(385));

    // Without limits a tick changes nothing.
    s.TestParameters.limitRychlosti = 0;
    s.TestParameters.limitChyb = 0;
    // With both limits at 0 the tick is skipped and what is shown is kept.
    t.platform().setTimer(170.0);
    const UkazateleLimitu pred = f.zobrazeno();
    ovladac<Casovac>(&f, "tmrLimit")->tick();
    QCOMPARE(f.zobrazeno(), pred);

    // Rest; a stopped timer's tick does nothing.
    f.doKlidu();
    QCOMPARE(f.zobrazeno(), UkazateleLimitu{});
    QCOMPARE(ovladac<QLabel>(&f, "lblProcentoRychlosti")->text(), QStringLiteral("0 %"));
    QCOMPARE(ovladac<QLabel>(&f, "lblCChyby")->width(), twipsToPx(975));
    // zastavit stops the timer: a tick fired from it afterwards is ignored.
    f.zastavit();
    QVERIFY(!f.bezi());
    s.TestParameters.limitRychlosti = 160;
    s.TestParameters.limitChyb = 1;
    ovladac<Casovac>(&f, "tmrLimit")->tick();
    QCOMPARE(f.zobrazeno(), UkazateleLimitu{});
    // Calling tik() directly still reads the input and updates the display, showing the 2 % again.
    f.tik();
    QCOMPARE(ovladac<QLabel>(&f, "lblChyby")->text(), QStringLiteral("2"));
    // Both limits 0 from the start: at rest.
    f.doKlidu();
    s.TestParameters.limitRychlosti = 0;
    s.TestParameters.limitChyb = 0;
    f.tik();
    QCOMPARE(f.zobrazeno(), UkazateleLimitu{});
}

void TstKeyboard::limityPrekreslujiJenZmenene()
{
    TestContext t;
    ModPromenne s;
    moznosti().LimityVisible = true;
    s.TestParameters.limitRychlosti = 160;
    s.TestParameters.limitChyb = 5;
    s.TestParameters.startHodin = 100;
    // 120 characters by 160 s from a start at 100 make 120 a minute against 160, the same case as
    // the "120 of 160" row.
    s.zaznamVyuky = QString(120, QLatin1Char('a'));
    PanelLimitu f;
    f.vstup = [&] { return vstupZ(s); };
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    t.platform().setTimer(160.0);
    f.tik();
    // Paints from the first tick are flushed before watching starts.
    domalovat();
    Malovani m;
    for (QWidget *w : f.findChildren<QWidget *>())
        m.sledovat(w);
    // The frame itself is watched too, to catch what it paints behind its labels.
    m.sledovat(&f);
    // The same state again: nothing is painted.
    f.tik();
    domalovat();
    QVERIFY(m.oblasti().isEmpty());
    // One error more: the error number, its share and its bar; the speed stays.
    s.pocetChyb = 1;
    f.tik();
    domalovat();
    const auto oblasti = m.oblasti();
    QVERIFY(oblasti.contains(ovladac<QLabel>(&f, "lblChyby")));
    QVERIFY(oblasti.contains(ovladac<QLabel>(&f, "lblProcentoChyb")));
    QVERIFY(oblasti.contains(ovladac<QLabel>(&f, "lblCChyby")));
    QVERIFY(!oblasti.contains(ovladac<QLabel>(&f, "lblRychlost")));
    QVERIFY(!oblasti.contains(ovladac<QLabel>(&f, "lblProcentoRychlosti")));
    QVERIFY(!oblasti.contains(ovladac<QLabel>(&f, "lblZRychlost")));
    QVERIFY(!oblasti.contains(ovladac<QLabel>(&f, "lblLimitRychlosti")));
    // The frame paints only behind the numbers that changed.
    QVERIFY((oblasti.value(&f) - QRegion(ovladac<QLabel>(&f, "lblChyby")->geometry())
             - QRegion(ovladac<QLabel>(&f, "lblProcentoChyb")->geometry()))
                .isEmpty());
}

// Expands to a main() that creates the application object these widget tests need and runs every
// private slot of TstKeyboard as a test.
QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
