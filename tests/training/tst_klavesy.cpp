// The keystroke statistics: which keys a character is, a finished test's
// keystrokes, figures and mistyped words written to the database and read
// back, the figures kept current against a recomputation from the raw
// keystrokes, an identity's rows removed, every kind of database that cannot
// be used (the program says so once, and the test is in the history all the
// same), a child killed while it writes, and two children writing at once.

#include "program.h"
#include "../shell/modalni.h"

#include "engine/hodiny.h"
#include "engine/prubehtestu.h"
#include "evaluation/zadani.h"
#include "identities/frmnovaidentita.h"
#include "identities/frmspravaidentit.h"
#include "identities/polehesla.h"
#include "platform/codec.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime kTed = QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC);

// --- tests as the typing session makes them -------------------------------------------------

// A practice of `radky`, typed key by key: `klavesy` with the interval before
// each keystroke in `ms` (the first of a test is untimed whatever it says).
HotovyTest vyuka(const QStringList &radky, const QString &klavesy, const QList<int> &ms = {})
{
    PrubehTestu p;
    p.priprava().TestParameters.dobaTestu = 1;
    p.priprava().TestParameters.ztrataZaChybu = 10;
    p.zahajitVyuku(QStringLiteral("01 dfjk"), radky);
    Okamzik ted{36000.0, 5000};
    for (qsizetype i = 0; i < klavesy.size(); ++i) {
        const int krok = ms.value(i, 250);
        ted.cas += krok / 1000.0;
        ted.ms += krok;
        const QChar c = klavesy.at(i);
        if (c == QLatin1Char('\b'))
            p.klavesaVyuky(Uhoz::Backspace, ted);
        else
            p.uhozVyuky(c, ted);
    }
    p.ukoncit(celeSekundy(ted.cas));
    return p.vyhodnotit(QStringLiteral("14.12.2026   10:30:00"));
}

// Free copying of `text`: `klavesy` typed at `krok` ms each, "\b" a Backspace,
// "\n" Enter; a "~" waits three seconds before the next key.
HotovyTest opis(const QString &text, const QString &klavesy, int krok = 200)
{
    PrubehTestu p;
    p.Vymazat();
    p.priprava().rezim = Rezim::Cviceni;
    p.priprava().nazevTestu = QStringLiteral("001 Jaro");
    p.priprava().TestParameters.dobaTestu = 1;
    p.priprava().TestParameters.ztrataZaChybu = 20;
    p.nastavitZadani(QString());
    p.pridatZadani(upravitKonec(text));
    Okamzik ted{36000.0, 5000};
    QString napsano;
    int pauza = 0;
    for (const QChar c : klavesy) {
        if (c == QLatin1Char('~')) {
            pauza = 3000;
            continue;
        }
        ted.ms += krok + pauza;
        ted.cas += (krok + pauza) / 1000.0;
        pauza = 0;
        if (c == QLatin1Char('\b')) {
            p.klavesaOpisu(Uhoz::Backspace);
            napsano.chop(napsano.endsWith(QLatin1String("\r\n")) ? 2 : 1);
        } else if (c == QLatin1Char('\n')) {
            napsano += QLatin1String("\r\n");
        } else {
            napsano += c;
        }
        p.zmenaOpisu(napsano, ted);
    }
    p.ukoncit(celeSekundy(ted.cas));
    return p.vyhodnotit(QStringLiteral("14.12.2026   10:30:00"));
}

// A test of `pocet` keystrokes made up from `semeno`: characters with and
// without Shift and dead keys, errors, pauses, editing keys, lost keystrokes
// and some whose wanted character is not known.
HotovyTest umelyTest(quint32 semeno, int pocet)
{
    static const QString znaky = QStringLiteral("abcdeěščřžýáíéúůťďňó ABCČŘŽŤÉ.,\n?1+€");
    QRandomGenerator g(semeno);
    HotovyTest t;
    t.stav.rezim = Rezim::Vyuka;
    t.stav.nazevTestu = QStringLiteral("sezeni %1").arg(semeno);
    t.stav.TestParameters.zahajeni = 36000;
    t.stav.TestParameters.ukonceni = 36000 + pocet / 4;
    t.vysledky.hrubeUhozy = qint16(pocet);
    t.vysledky.chybyTestu = qint16(semeno % 17);
    t.vysledky.cisteUhozy = qint16(pocet - 10 * (semeno % 17));
    t.vysledky.cisteUhozyMin = qint16(semeno % 300);
    t.vysledky.procentoChyb = qint64(semeno) * 7 % 1000000;
    qint64 ms = 1000;
    for (int i = 0; i < pocet; ++i) {
        const int r = int(g.bounded(100));
        ms += r < 4 ? 2001 + int(g.bounded(3000)) : 40 + int(g.bounded(700));
        Uhoz u;
        if (r >= 4 && r < 8) {
            u.druh = r < 6 ? Uhoz::Backspace : Uhoz::JinaUprava;
        } else {
            u.ocekavany = znaky.at(g.bounded(int(znaky.size()))).unicode();
            u.spravne = g.bounded(8) != 0;
            u.napsany = u.spravne ? u.ocekavany : znaky.at(g.bounded(int(znaky.size()))).unicode();
            u.zablokovany = r == 9;
            if (r == 10)
                u.ocekavany = 0;
        }
        t.uhozy.pridat(u, ms);
    }
    return t;
}

// --- figures recomputed from stored keystrokes ----------------------------------------------

struct Prepocet {
    QMap<std::pair<int, qint64>, Cetnosti> klavesy; // (key, day)
    QMap<std::pair<int, int>, Cetnosti> dvojice;

    void pridat(const QList<UlozenyUhoz> &uhozy, qint64 den)
    {
        int predchozi = 0;
        for (const UlozenyUhoz &u : uhozy) {
            const QList<int> klavesy = klavesyZnaku(u.ocekavany);
            if (u.druh != UlozenyUhoz::Znak || u.zablokovany || u.ocekavany == 0 || klavesy.isEmpty()) {
                predchozi = 0;
                continue;
            }
            for (const int k : klavesy)
                klavesy_(k, den).pridat(!u.spravne, u.ms);
            const int hlavni = klavesaZnaku(u.ocekavany);
            if (predchozi != 0)
                dvojice[{predchozi, hlavni}].pridat(!u.spravne, u.ms);
            predchozi = hlavni;
        }
    }
    Cetnosti &klavesy_(int k, qint64 den) { return klavesy[{k, den}]; }
};

// The identity's stored figures against those recomputed from its stored
// keystrokes.
void porovnatSPrepoctem(UlozisteUhozu &u, const QString &identita)
{
    const std::optional<QList<SezeniKlaves>> sezeni = u.sezeni(identita);
    QVERIFY(sezeni);
    Prepocet p;
    for (const SezeniKlaves &s : *sezeni) {
        const std::optional<QList<UlozenyUhoz>> uhozy = u.uhozySezeni(s.id);
        QVERIFY(uhozy);
        QCOMPARE(uhozy->size(), s.pocetUhozu);
        p.pridat(*uhozy, s.den);
    }
    const std::optional<QList<DenKlavesy>> dny = u.klavesyPoDnech(identita);
    QVERIFY(dny);
    QMap<std::pair<int, qint64>, Cetnosti> ulozeno;
    for (const DenKlavesy &d : *dny) {
        QVERIFY2(!ulozeno.contains({d.klavesa, d.den}), "a key and day stored twice");
        ulozeno[{d.klavesa, d.den}] = d.c;
    }
    QCOMPARE(ulozeno.keys(), p.klavesy.keys());
    for (auto it = p.klavesy.cbegin(); it != p.klavesy.cend(); ++it)
        QVERIFY2(ulozeno.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("key %1 day %2").arg(it.key().first).arg(it.key().second)));
    const std::optional<QList<DvojiceKlaves>> dvojice = u.dvojice(identita);
    QVERIFY(dvojice);
    QMap<std::pair<int, int>, Cetnosti> ulozeneDvojice;
    for (const DvojiceKlaves &d : *dvojice)
        ulozeneDvojice[{d.prvni, d.druha}] = d.c;
    QCOMPARE(ulozeneDvojice.keys(), p.dvojice.keys());
    for (auto it = p.dvojice.cbegin(); it != p.dvojice.cend(); ++it)
        QVERIFY(ulozeneDvojice.value(it.key()) == it.value());
}

Cetnosti cetnostiKlavesy(const QList<SouhrnKlavesy> &klavesy, int kod)
{
    for (const SouhrnKlavesy &k : klavesy)
        if (k.klavesa == kod)
            return k.c;
    return {};
}

// --- children -------------------------------------------------------------------------------

void hlasit(const QByteArray &radek)
{
    const QByteArray s = radek + '\n';
    // Straight to the pipe: nothing may wait in a buffer when the kill comes.
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, s.constData(), size_t(s.size()));
}

// The session a writer writes as number `i`, in the folder's database.
ZapisSezeni sezeniZapisovatele(const QString &identita, int i, int uhozu)
{
    const HotovyTest t = umelyTest(quint32(i), uhozu);
    // Five hours apart: the sessions fall on several days, in the order written.
    return zapisTestu(identita, t, QStringLiteral("14.12.2026"), QStringLiteral("10:00:%1").arg(i % 60),
                      kTed.addSecs(qint64(i) * 5 * 3600));
}

// The children: "zapsat FOLDER IDENTITY FROM TO KEYSTROKES" writes sessions
// FROM..TO, reporting each committed one; "zamknout FILE" holds the database
// locked until its input closes; "rezervovat FILE" holds it as a writer that
// has begun does (others still read, none writes).
int dite(const QStringList &a)
{
    const QString co = a.value(1);
    if (co == QLatin1String("zapsat")) {
        UlozisteUhozu u(a.value(2));
        // Another writer's transaction is a few milliseconds; half a minute of
        // waiting means something is wrong.
        u.nastavitCekani(30000);
        hlasit("start");
        for (int i = a.value(4).toInt(); i <= a.value(5).toInt(); ++i) {
            if (!u.zapsat(sezeniZapisovatele(a.value(3), i, a.value(6).toInt()))) {
                hlasit("chyba " + u.zpravaKOznameni().value_or(QString()).toUtf8());
                return 1;
            }
            hlasit(QByteArray::number(i));
        }
        return 0;
    }
    if (co == QLatin1String("zamknout") || co == QLatin1String("rezervovat")) {
        const char *zamek = co == QLatin1String("zamknout") ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
        sqlite3 *db = nullptr;
        if (sqlite3_open(a.value(2).toUtf8().constData(), &db) != SQLITE_OK
            || sqlite3_exec(db, zamek, nullptr, nullptr, nullptr) != SQLITE_OK) {
            hlasit("chyba");
            return 1;
        }
        hlasit("zamceno");
        char c;
        while (::read(STDIN_FILENO, &c, 1) > 0) { }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return 0;
    }
    return 2;
}

QProcess *spustitDite(QObject *rodic, const QStringList &argumenty)
{
    auto *p = new QProcess(rodic);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TASTRO_KLAVESY_DITE"), QStringLiteral("1"));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("dite")} + argumenty);
    return p;
}

bool cekatNa(QProcess *p, const QByteArray &radek, QByteArray *vystup)
{
    while (!vystup->contains(radek + '\n')) {
        if (!p->waitForReadyRead(20000))
            return false;
        *vystup += p->readAllStandardOutput();
    }
    return true;
}

// --- the program's side ---------------------------------------------------------------------

// The program with a one-minute test on "001 Jaro" that the test types and
// ends with F5, its result window opened as the program opens it but without
// waiting.
struct Vysledky : Program {
    std::unique_ptr<frmVysledek> dlg;

    Vysledky()
    {
        w->otevritVysledek = [this] {
            dlg = std::make_unique<frmVysledek>(w.get(), *w, app(), aktualniIdentita().jmeno());
            dlg->otevrit();
        };
    }
    ~Vysledky() { dlg.reset(); }

    QString uzivatele() const { return t.programFolder() + QStringLiteral("/uzivatele"); }
    QString databaze() const { return uzivatele() + QStringLiteral("/klavesy.sqlite"); }

    void identita(const QString &jmeno)
    {
        QVERIFY(ZalozIdentitu(jmeno, QString()));
        PrepniIdentitu(jmeno);
    }

    // Two identities, Šárka and Karel (the current one), a test each with errors.
    void sarkaAKarel()
    {
        identita(QStringLiteral("Šárka"));
        test(QStringLiteral("Jaro pžichazi"));
        identita(QStringLiteral("Karel"));
        test(QStringLiteral("Jaro pri"));
    }

    // Types `text` for two seconds, ends the test with F5 and closes the result.
    void test(const QString &text)
    {
        priprava().bezOprav = false;
        priprava().TestParameters.dobaTestu = 1;
        priprava().TestParameters.ztrataZaChybu = 20;
        QVERIFY(w->spustitCviceni(QStringLiteral("001 Jaro"), nullptr));
        napsat(text);
        bezet(2.0, 0.05);
        ovladac<QAction>(w.get(), "miVyhodnoceniTestu")->trigger();
        QVERIFY(dlg && dlg->nacteno());
        dlg->cmdOK_Click();
        dlg.reset();
    }

    // The records in the identity's history file.
    int zaznamu(const QString &jmeno) const
    {
        const QByteArray b = readBytes(uzivatele() + QLatin1Char('/') + jmeno + QStringLiteral(".ide"));
        return int(decodeCp1250(b).count(QStringLiteral("001 Jaro_")));
    }
    // The statistics' messages shown so far.
    int zprav()
    {
        int n = 0;
        for (const QString &text : t.platform().messageTexts())
            n += text.contains(QStringLiteral("tatistik"));
        return n;
    }
};

// A database with one session of "Karel", made apart from the program.
QByteArray databazeSJednimSezenim(const QString &slozka)
{
    UlozisteUhozu u(slozka);
    if (!u.zapsat(sezeniZapisovatele(QStringLiteral("Karel"), 1, 40)))
        return {};
    u.zavrit();
    return readBytes(QDir(slozka).filePath(UlozisteUhozu::nazevSouboru()));
}

// Runs SQL on a database file directly.
bool sql(const QString &soubor, const char *prikaz)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open(soubor.toUtf8().constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, prikaz, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The rows of a query on a database file, their columns joined by "|".
QStringList radky(const QString &soubor, const char *dotaz)
{
    QStringList out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(soubor.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, dotaz,
            [](void *vystup, int sloupcu, char **hodnoty, char **) {
                QStringList radek;
                for (int i = 0; i < sloupcu; ++i)
                    radek << QString::fromUtf8(hodnoty[i] ? hodnoty[i] : "NULL");
                static_cast<QStringList *>(vystup)->append(radek.join(QLatin1Char('|')));
                return 0;
            },
            &out, nullptr);
    }
    sqlite3_close(db);
    return out;
}

// A database as the first version of the store wrote it, holding one session
// of "Karel": the store's own file with what version 2 added taken out.
QByteArray databazeVerze1(const QString &slozka)
{
    if (databazeSJednimSezenim(slozka).isEmpty())
        return {};
    const QString soubor = QDir(slozka).filePath(UlozisteUhozu::nazevSouboru());
    if (!sql(soubor, "DROP TABLE trenink; PRAGMA user_version = 1; VACUUM"))
        return {};
    return readBytes(soubor);
}

const char *const kSchemaDotaz = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name";

enum class StarsiSchema { Zapisovatelne, JenProCteni, ZapisujeJiny, Poskozene, CiziTabulky };

enum class Pripad {
    Chybi,
    Prazdna,
    Nesmysl,
    PoskozenaUvnitr,
    Useknuta,
    CiziDatabaze,
    VRezimuWal,
    NovejsiSchema,
    Zamcena,
    JenProCteni,
    SlozkaJenProCteni,
    Fifo,
    Slozka,
    OdkazVen,
    OdkazDovnitr,
    OdkazNikam,
    ChybiModul,
};

} // namespace

Q_DECLARE_METATYPE(Pripad)
Q_DECLARE_METATYPE(StarsiSchema)

class TstKlavesy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void klavesyZnaku_data();
    void klavesyZnaku();
    void median_data();
    void median();
    void shiftAMrtveKlavesy_data();
    void shiftAMrtveKlavesy();
    void zpetneCteni();
    void chybnaSlova_data();
    void chybnaSlova();
    void souhrnySouhlasiSPrepoctem_data();
    void souhrnySouhlasiSPrepoctem();
    void odebraniIdentity();
    void novaIdentitaStejnehoJmena_data();
    void novaIdentitaStejnehoJmena();
    void hlavniNicNezapisuje();
    void spatnaDatabaze_data();
    void spatnaDatabaze();
    void starsiSchema_data();
    void starsiSchema();
    void zabiti();
    void dvaProcesyNaraz();
};

// --- which keys ------------------------------------------------------------------------------

void TstKlavesy::klavesyZnaku_data()
{
    QTest::addColumn<QString>("znak");
    QTest::addColumn<QList<int>>("klavesy");
    QTest::addColumn<int>("hlavni");

    QTest::newRow("a") << "a" << QList<int>{65} << 65;
    // A capital takes the Shift of the other hand.
    QTest::newRow("A") << "A" << QList<int>{161, 65} << 65;
    QTest::newRow("L") << "L" << QList<int>{160, 76} << 76;
    // Letters with keys of their own on the Czech keyboard.
    QTest::newRow("č") << "č" << QList<int>{52} << 52;
    QTest::newRow("ů") << "ů" << QList<int>{186} << 186;
    // Háček without a key of its own: the left Shift, the dead key, the letter;
    // a capital then takes the Shift of the other hand as well.
    QTest::newRow("Č") << "Č" << QList<int>{160, 187, 161, 67} << 67;
    QTest::newRow("ť") << "ť" << QList<int>{160, 187, 84} << 84;
    QTest::newRow("ď") << "ď" << QList<int>{160, 187, 68} << 68;
    // Čárka: the dead key alone, then the letter (with its Shift for a capital).
    QTest::newRow("ó") << "ó" << QList<int>{187, 79} << 79;
    QTest::newRow("É") << "É" << QList<int>{187, 161, 69} << 69;
    QTest::newRow("space") << " " << QList<int>{32} << 32;
    QTest::newRow("Enter") << "\n" << QList<int>{13} << 13;
    QTest::newRow("+") << "+" << QList<int>{49} << 49;
    QTest::newRow("?") << "?" << QList<int>{188} << 188;
    QTest::newRow("€ has no key") << "€" << QList<int>{} << 0;
    QTest::newRow("nothing") << QString(QChar(0)) << QList<int>{} << 0;
}

void TstKlavesy::klavesyZnaku()
{
    QFETCH(QString, znak);
    QFETCH(QList<int>, klavesy);
    QFETCH(int, hlavni);
    QCOMPARE(::klavesyZnaku(znak.at(0).unicode()), klavesy);
    QCOMPARE(klavesaZnaku(znak.at(0).unicode()), hlavni);
}

void TstKlavesy::median_data()
{
    QTest::addColumn<QList<int>>("intervaly");
    QTest::addColumn<double>("median");

    QTest::newRow("one") << QList<int>{200} << 205.0;
    QTest::newRow("three") << QList<int>{100, 200, 300} << 205.0;
    QTest::newRow("skewed") << QList<int>{120, 130, 140, 900, 1500} << 145.0;
    QTest::newRow("slow") << QList<int>{600, 650, 700, 720} << 675.0;
    QTest::newRow("at the edges") << QList<int>{0, 0, 2000} << 5.0;
}

void TstKlavesy::median()
{
    QFETCH(QList<int>, intervaly);
    QFETCH(double, median);
    Cetnosti c;
    for (const int ms : intervaly)
        c.pridat(false, ms);
    // Untimed keystrokes count as attempts only.
    c.pridat(true, -1);
    c.pridat(false, 2001);
    QCOMPARE(c.pokusy, qint64(intervaly.size() + 2));
    QCOMPARE(c.casovane, qint64(intervaly.size()));
    const std::optional<double> m = medianMs(c);
    QVERIFY(m);
    // Within the bucket that holds the true median.
    QVERIFY2(qAbs(*m - median) <= 25, qPrintable(QString::number(*m)));
    QVERIFY(qFuzzyCompare(*uhozuZaMinutu(c), 60000.0 / *m));
    QVERIFY(!medianMs(Cetnosti{}));
}

// --- a test's figures ---------------------------------------------------------------------------

void TstKlavesy::shiftAMrtveKlavesy_data()
{
    QTest::addColumn<QString>("radek");
    QTest::addColumn<QString>("napsano");
    // Per key: "code:attempts/errors".
    QTest::addColumn<QStringList>("klavesy");

    QTest::newRow("Č right") << "Č"
                             << "Č" << QStringList{"160:1/0", "187:1/0", "161:1/0", "67:1/0"};
    QTest::newRow("Č typed as C") << "Č"
                                  << "C" << QStringList{"160:1/1", "187:1/1", "161:1/1", "67:1/1"};
    QTest::newRow("ť and a capital") << "ťA"
                                     << "ťA" << QStringList{"160:1/0", "187:1/0", "84:1/0", "161:1/0", "65:1/0"};
    // "Ť": the left Shift and háček, then the right Shift and T.
    QTest::newRow("Ť wrong, T right") << "ŤT"
                                      << "TT" << QStringList{"160:1/1", "187:1/1", "161:2/1", "84:2/1"};
    QTest::newRow("ó and é") << "óé"
                             << "oé" << QStringList{"187:1/1", "79:1/1", "48:1/0"};
    QTest::newRow("ů is one key") << "ů"
                                  << "ú" << QStringList{"186:1/1", "219:0/0"};
}

void TstKlavesy::shiftAMrtveKlavesy()
{
    QFETCH(QString, radek);
    QFETCH(QString, napsano);
    QFETCH(QStringList, klavesy);
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    QVERIFY(u.zapsatTest(QStringLiteral("Karel"), vyuka({radek}, napsano), QStringLiteral("14.12.2026"),
                         QStringLiteral("10:30:00"), kTed, 10000));
    const std::optional<QList<SouhrnKlavesy>> ulozeno = u.klavesy(QStringLiteral("karel"));
    QVERIFY(ulozeno);
    for (const QString &k : klavesy) {
        const QStringList casti = k.split(QRegularExpression(QStringLiteral("[:/]")));
        const Cetnosti c = cetnostiKlavesy(*ulozeno, casti[0].toInt());
        QCOMPARE(QStringLiteral("%1:%2/%3").arg(casti[0]).arg(c.pokusy).arg(c.chyby), k);
    }
    QVERIFY(!u.zpravaKOznameni());
}

void TstKlavesy::zpetneCteni()
{
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    QVERIFY(!QFile::exists(u.soubor())); // nothing before the first use

    // Free copying with a correction, Enter for a space and a pause of 3 s.
    const HotovyTest opisTest = opis(QStringLiteral("Jaro je tu."), QStringLiteral("Jaro k\bje~\ntu"), 300);
    // The monotonic clock reads 2 s after the last keystroke.
    const qint64 tedMs = opisTest.uhozy.posledniMs() + 2000;
    QVERIFY(u.zapsatTest(QStringLiteral("Šárka"), opisTest, QStringLiteral("14.12.2026"), QStringLiteral("10:30:00"),
                         kTed, tedMs));
    // Practice with a wrong "k" for "j", a Backspace (which deletes nothing
    // there) and 2.5 s before the space that ends the line.
    const HotovyTest vyukaTest = vyuka({QStringLiteral("fj\r"), QStringLiteral("dk")}, QStringLiteral("fk\b dk"),
                                       {0, 250, 300, 2500, 100, 100});
    QVERIFY(u.zapsatTest(QStringLiteral("Šárka"), vyukaTest, QStringLiteral("14.12.2026"), QStringLiteral("10:31:00"),
                         kTed.addSecs(60), vyukaTest.uhozy.posledniMs()));
    QVERIFY(QFile::exists(u.soubor()));
    QCOMPARE(u.kontrola(), std::optional<QString>(QStringLiteral("ok")));

    // Read back under any spelling of the name, by a new store.
    u.zavrit();
    UlozisteUhozu znovu(slozka.path());
    const std::optional<QList<SezeniKlaves>> sezeni = znovu.sezeni(QStringLiteral("šÁRKA"));
    QVERIFY(sezeni);
    QCOMPARE(sezeni->size(), 2);
    const SezeniKlaves &s = sezeni->at(0);
    QCOMPARE(s.identita, QStringLiteral("Šárka"));
    // The first keystroke: "now" less the 2 s since the last one and every
    // interval the log holds.
    qint64 soucet = 0;
    for (const Uhoz &x : opisTest.uhozy.uhozy())
        soucet += qMax(x.ms, 0);
    QCOMPARE(s.zacatek, kTed.addMSecs(-(2000 + soucet)).toString(Qt::ISODateWithMs));
    QVERIFY(s.zacatek.endsWith(QLatin1Char('Z')));
    QCOMPARE(s.den, denUtc(kTed));
    QCOMPARE(s.rezim, kRezimOpis);
    QCOMPARE(s.nazev, QStringLiteral("001 Jaro"));
    QCOMPARE(s.datum, QStringLiteral("14.12.2026"));
    QCOMPARE(s.cas, QStringLiteral("10:30:00"));
    QCOMPARE(s.dobaSekund, dobaTestuSekund(opisTest.stav.TestParameters));
    QCOMPARE(
        QStringList({QString::number(s.hrubeUhozy), QString::number(s.pocetChyb), textDobyTestu(s.dobaSekund),
                     QString::number(s.cisteUhozy), QString::number(s.cisteUhozyMin), textPevneCarky(s.procentoChyb)}),
        opisTest.udaje());
    QCOMPARE(s.pocetUhozu, opisTest.uhozy.size());
    QCOMPARE(sezeni->at(1).rezim, kRezimVyuka);

    const std::optional<QList<UlozenyUhoz>> uhozy = znovu.uhozySezeni(s.id);
    QVERIFY(uhozy);
    QCOMPARE(*uhozy, ulozeneUhozy(opisTest.uhozy));
    // What the stored form keeps: the first untimed, the pause untimed, the
    // Backspace an editing key, the wrong "k" with the "j" it stood for,
    // Enter as '\n' for the space.
    const QList<UlozenyUhoz> &v = *uhozy;
    QCOMPARE(v.size(), 12);
    QCOMPARE(v[0].ms, -1);
    QCOMPARE(v[1].ms, 300);
    QCOMPARE(v[5].napsany, u'k');
    QCOMPARE(v[5].ocekavany, u'j');
    QVERIFY(!v[5].spravne);
    QCOMPARE(v[6].druh, UlozenyUhoz::Backspace);
    QCOMPARE(v[6].napsany, char16_t(0));
    QCOMPARE(v[8].ms, 300);
    QCOMPARE(v[9].napsany, u'\n');
    QCOMPARE(v[9].ms, -1);
    QVERIFY(v[9].spravne);
    // Practice: the same, and the wrong "k" for "j" there too.
    const std::optional<QList<UlozenyUhoz>> prax = znovu.uhozySezeni(sezeni->at(1).id);
    QVERIFY(prax);
    QCOMPARE(*prax, ulozeneUhozy(vyukaTest.uhozy));
    QCOMPARE(prax->at(3).ms, -1); // 2.5 s
    QCOMPARE(prax->at(2).druh, UlozenyUhoz::Backspace);
    // An id that is not there has no keystrokes.
    QCOMPARE(znovu.uhozySezeni(9999), std::optional<QList<UlozenyUhoz>>(QList<UlozenyUhoz>{}));
    // Mistyped words: "je" typed as "ke" in free copying, "fj" as "fk" in practice.
    const std::optional<QList<ChybneSlovo>> slova = znovu.chybnaSlova(QStringLiteral("ŠÁRKA"), 10);
    QVERIFY(slova);
    QCOMPARE(slova->size(), 2);
    QCOMPARE(slova->at(0).slovo, QStringLiteral("fj"));
    QCOMPARE(slova->at(0).napsano.value(0), std::make_pair(QStringLiteral("fk"), qint64(1)));
    QCOMPARE(slova->at(1).slovo, QStringLiteral("je"));
    QCOMPARE(slova->at(1).napsano.value(0), std::make_pair(QStringLiteral("ke"), qint64(1)));
    // Another identity has nothing.
    QCOMPARE(znovu.sezeni(QStringLiteral("Karel")), std::optional<QList<SezeniKlaves>>(QList<SezeniKlaves>{}));
    QVERIFY(!znovu.zpravaKOznameni());
}

void TstKlavesy::chybnaSlova_data()
{
    QTest::addColumn<bool>("vyukou");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<QStringList>("slova"); // "word>typed×count", most frequent first

    QTest::newRow("practice: y for z") << true << "byl tu byl"
                                       << "bzl tu bzl" << QStringList{"byl>bzl×2"};
    QTest::newRow("practice: two places, one occurrence") << true << "pili"
                                                          << "pyly" << QStringList{"pili>pyly×1"};
    QTest::newRow("practice: space wrong is no word") << true << "a b"
                                                      << "axb" << QStringList{};
    QTest::newRow("free copying: ý for í") << false << "Bílý dům."
                                           << "Býlý dům." << QStringList{"Bílý>Býlý×1"};
    QTest::newRow("free copying: corrected still counts") << false << "Bílý dům."
                                                          << "Bz\bílý dům." << QStringList{"Bílý>Bzlý×1"};
    // A letter left out is no keystroke typed wrong.
    QTest::newRow("free copying: a letter left out") << false << "Jaro je tu."
                                                     << "Jaro j tu." << QStringList{};
    QTest::newRow("free copying: Enter in a word") << false << "Jaro je tu."
                                                   << "Jaro j\n tu." << QStringList{"je>j ×1"};
    QTest::newRow("free copying: faultless") << false << "Jaro je tu."
                                             << "Jaro je tu." << QStringList{};
}

void TstKlavesy::chybnaSlova()
{
    QFETCH(bool, vyukou);
    QFETCH(QString, text);
    QFETCH(QString, klavesy);
    QFETCH(QStringList, slova);
    const HotovyTest t = vyukou ? vyuka({text}, klavesy) : opis(text, klavesy);
    QStringList videno;
    QList<ChybaVeSlove> chyby = ::chybnaSlova(t);
    std::stable_sort(chyby.begin(), chyby.end(), [](const auto &a, const auto &b) { return a.pocet > b.pocet; });
    for (const ChybaVeSlove &c : chyby)
        videno << QStringLiteral("%1>%2×%3").arg(c.slovo, c.napsano).arg(c.pocet);
    QCOMPARE(videno, slova);
}

// --- figures against a recomputation ---------------------------------------------------------

void TstKlavesy::souhrnySouhlasiSPrepoctem_data()
{
    QTest::addColumn<QList<int>>("semena");
    QTest::addColumn<QList<int>>("dny");       // each session's day after kTed
    QTest::addColumn<QStringList>("identity"); // each session's identity

    QTest::newRow("one session") << QList<int>{1} << QList<int>{0} << QStringList{"Karel"};
    QTest::newRow("three on one day") << QList<int>{2, 3, 4} << QList<int>{0, 0, 0}
                                      << QStringList{"Karel", "Karel", "Karel"};
    QTest::newRow("days apart") << QList<int>{5, 6, 7, 8} << QList<int>{0, 1, 1, 30}
                                << QStringList{"Karel", "Karel", "Karel", "Karel"};
    QTest::newRow("two identities, names in any case") << QList<int>{9, 10, 11, 12, 13} << QList<int>{0, 0, 2, 2, 5}
                                                       << QStringList{"Šárka", "Karel", "ŠÁRKA", "karel", "šárka"};
}

void TstKlavesy::souhrnySouhlasiSPrepoctem()
{
    QFETCH(QList<int>, semena);
    QFETCH(QList<int>, dny);
    QFETCH(QStringList, identity);
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    QMap<QString, QMap<std::pair<QString, QString>, qint64>> slova; // per identity key
    for (qsizetype i = 0; i < semena.size(); ++i) {
        const HotovyTest t = umelyTest(quint32(semena[i]), 600);
        const ZapisSezeni z = zapisTestu(identity[i], t, QStringLiteral("14.12.2026"), QStringLiteral("10:00:00"),
                                         kTed.addDays(dny[i]));
        QCOMPARE(z.sezeni.den, denUtc(kTed) + dny[i]);
        qint64 id = 0;
        QVERIFY(u.zapsat(z, &id));
        QVERIFY(id > 0);
        for (const ChybaVeSlove &c : z.slova)
            slova[klicJmena(identity[i])][{c.slovo, c.napsano}] += c.pocet;
    }
    for (const QString &jmeno : identity)
        porovnatSPrepoctem(u, jmeno);
    // Summed over days, and a range of days.
    const QString prvni = identity.first();
    const std::optional<QList<SouhrnKlavesy>> vse = u.klavesy(prvni);
    const std::optional<QList<DenKlavesy>> dnes = u.klavesyPoDnech(prvni, denUtc(kTed), denUtc(kTed) + 1);
    QVERIFY(vse && dnes);
    qint64 pokusu = 0, pokusuDnes = 0;
    for (const SouhrnKlavesy &k : *vse)
        pokusu += k.c.pokusy;
    for (const DenKlavesy &d : *dnes) {
        QCOMPARE(d.den, denUtc(kTed));
        pokusuDnes += d.c.pokusy;
    }
    QVERIFY(pokusu >= pokusuDnes && pokusuDnes > 0);
    // The words, summed over the sessions.
    for (auto it = slova.cbegin(); it != slova.cend(); ++it) {
        const std::optional<QList<ChybneSlovo>> ulozena = u.chybnaSlova(it.key(), -1);
        QVERIFY(ulozena);
        QMap<std::pair<QString, QString>, qint64> videno;
        qint64 predchozi = std::numeric_limits<qint64>::max();
        for (const ChybneSlovo &s : *ulozena) {
            QVERIFY(s.pocet <= predchozi); // most frequent first
            predchozi = s.pocet;
            qint64 soucet = 0;
            for (const auto &[napsano, pocet] : s.napsano) {
                videno[{s.slovo, napsano}] = pocet;
                soucet += pocet;
            }
            QCOMPARE(s.pocet, soucet);
        }
        QCOMPARE(videno, it.value());
    }
    QCOMPARE(u.kontrola(), std::optional<QString>(QStringLiteral("ok")));
    QVERIFY(!u.zpravaKOznameni());
}

// --- the program's side -----------------------------------------------------------------------

void TstKlavesy::odebraniIdentity()
{
    Vysledky v;
    v.sarkaAKarel();
    UlozisteUhozu *u = app().uhozy;
    QVERIFY(u);
    const QList<SezeniKlaves> sarka = u->sezeni(QStringLiteral("Šárka")).value_or(QList<SezeniKlaves>{});
    QCOMPARE(sarka.size(), 1);
    QVERIFY(!u->klavesy(QStringLiteral("Šárka"))->isEmpty());
    QVERIFY(!u->chybnaSlova(QStringLiteral("Šárka"), 10)->isEmpty());
    const std::optional<QList<SezeniKlaves>> karelPred = u->sezeni(QStringLiteral("Karel"));
    // Each chose the drill's target speed (the last choice counts).
    QVERIFY(u->nastavitCilovouRychlost(QStringLiteral("Šárka"), 180));
    QVERIFY(u->nastavitCilovouRychlost(QStringLiteral("šárka"), 220));
    QVERIFY(u->nastavitCilovouRychlost(QStringLiteral("Karel"), 260));
    QCOMPARE(u->cilovaRychlost(QStringLiteral("ŠÁRKA")), std::optional<int>(220));

    // Removed under another spelling, through the identity store as its window does it.
    QVERIFY(OdeberIdentitu(QStringLiteral("šÁRKA")));
    QCOMPARE(u->cilovaRychlost(QStringLiteral("Šárka")), std::optional<int>());
    QCOMPARE(u->cilovaRychlost(QStringLiteral("Karel")), std::optional<int>(260));
    QCOMPARE(u->sezeni(QStringLiteral("Šárka"))->size(), 0);
    QCOMPARE(u->uhozySezeni(sarka[0].id)->size(), 0);
    QCOMPARE(u->klavesy(QStringLiteral("Šárka"))->size(), 0);
    QCOMPARE(u->dvojice(QStringLiteral("Šárka"))->size(), 0);
    QCOMPARE(u->chybnaSlova(QStringLiteral("Šárka"), 10)->size(), 0);
    // Karel keeps everything.
    QCOMPARE(u->sezeni(QStringLiteral("Karel")), karelPred);
    QCOMPARE(u->uhozySezeni(karelPred->at(0).id)->size(), karelPred->at(0).pocetUhozu);
    porovnatSPrepoctem(*u, QStringLiteral("Karel"));
    QCOMPARE(v.zprav(), 0);

    // Nothing is written while a test runs: only its end writes.
    const QByteArray pred = readBytes(v.databaze());
    v.priprava().TestParameters.dobaTestu = 1;
    QVERIFY(v.w->spustitCviceni(QStringLiteral("001 Jaro"), nullptr));
    v.napsat(QStringLiteral("Jaro"));
    v.bezet(1.0, 0.05);
    QVERIFY(v.w->testBezi());
    QCOMPARE(readBytes(v.databaze()), pred);
    ovladac<QAction>(v.w.get(), "miVyhodnoceniTestu")->trigger();
    QVERIFY(v.dlg && v.dlg->nacteno());
    QCOMPARE(u->sezeni(QStringLiteral("Karel"))->size(), 2);
    QCOMPARE(v.zaznamu(QStringLiteral("Karel")), 2);
}

void TstKlavesy::novaIdentitaStejnehoJmena_data()
{
    QTest::addColumn<QString>("kudy"); // where the identity is made again
    QTest::newRow("menu") << "menu";
    QTest::newRow("identity manager") << "sprava";
    QTest::newRow("result window") << "vysledek";
}

void TstKlavesy::novaIdentitaStejnehoJmena()
{
    // An identity whose history file went missing is dropped from the list; a
    // new identity of the same name starts with an empty history and with
    // empty statistics, not with those of the one before.
    QFETCH(QString, kudy);
    Vysledky v;
    v.sarkaAKarel();
    UlozisteUhozu *u = app().uhozy;
    QVERIFY(u->nastavitCilovouRychlost(QStringLiteral("Šárka"), 240));
    const std::optional<QList<SezeniKlaves>> karel = u->sezeni(QStringLiteral("Karel"));
    QCOMPARE(u->sezeni(QStringLiteral("Šárka"))->size(), 1);

    const QString historie = v.uzivatele() + QStringLiteral("/Šárka.ide");
    QVERIFY(QFile::exists(historie));
    QVERIFY(QFile::remove(historie));
    QStringList seznam{QStringLiteral("Hlavni"), QStringLiteral("Šárka"), QStringLiteral("Karel")};
    ProcistiIdentity(seznam);
    QCOMPARE(seznam, (QStringList{QStringLiteral("Hlavni"), QStringLiteral("Karel")}));
    QVERIFY(!identity().ExistujeIdentita(QStringLiteral("Šárka")));

    auto zadat = [](frmNovaIdentita *n) {
        ovladac<QLineEdit>(n, "txtJmeno")->insert(QStringLiteral("Šárka"));
        QTest::keyClicks(ovladac<PoleHesla>(n, "txtHeslo"), QStringLiteral("s"));
        ovladac<QPushButton>(n, "cmdOK")->click();
    };
    PriModalnim<frmNovaIdentita> nova(zadat);
    if (kudy == QLatin1String("menu")) {
        ovladac<QAction>(v.w.get(), "miNovaIdentita")->trigger();
    } else if (kudy == QLatin1String("sprava")) {
        frmSpravaIdentit sprava(aktualniIdentita(), v.w.get());
        ovladac<QPushButton>(&sprava, "Command1")->click();
    } else {
        QCOMPARE(v.w->prikazy.vytvoritIdentitu(), QStringLiteral("Šárka"));
    }
    QVERIFY(nova.probehlo());
    QVERIFY(identity().ExistujeIdentita(QStringLiteral("Šárka")));

    QCOMPARE(v.zaznamu(QStringLiteral("Šárka")), 0);
    QCOMPARE(u->sezeni(QStringLiteral("Šárka"))->size(), 0);
    QCOMPARE(u->klavesy(QStringLiteral("Šárka"))->size(), 0);
    QCOMPARE(u->chybnaSlova(QStringLiteral("Šárka"), 10)->size(), 0);
    QCOMPARE(u->cilovaRychlost(QStringLiteral("Šárka")), std::optional<int>());
    QCOMPARE(u->sezeni(QStringLiteral("Karel")), karel);
    QCOMPARE(v.zprav(), 0);
}

void TstKlavesy::hlavniNicNezapisuje()
{
    Vysledky v;
    v.test(QStringLiteral("Jaro je"));
    v.test(QStringLiteral("Jaro"));
    QVERIFY(!QFile::exists(v.databaze()));
    // Removing nothing needs no database either, nor does a target speed.
    QVERIFY(app().uhozy->odebratIdentitu(QStringLiteral("Hlavni")));
    QVERIFY(app().uhozy->nastavitCilovouRychlost(QStringLiteral("hlavni"), 250));
    QCOMPARE(app().uhozy->cilovaRychlost(QStringLiteral("Hlavni")), std::optional<int>());
    QVERIFY(!QFile::exists(v.databaze()));
    QCOMPARE(v.zprav(), 0);
}

void TstKlavesy::spatnaDatabaze_data()
{
    QTest::addColumn<Pripad>("pripad");
    QTest::addColumn<bool>("zprava");    // the program says so (once)
    QTest::addColumn<int>("zapsanych");  // of the two tests, in the database afterwards
    QTest::addColumn<bool>("odlozena");  // the old file kept as klavesy.sqlite.poskozeny
    QTest::addColumn<bool>("nedotcena"); // the file under the name (or its target) unchanged

    QTest::newRow("missing") << Pripad::Chybi << false << 2 << false << false;
    QTest::newRow("empty file") << Pripad::Prazdna << false << 2 << false << false;
    QTest::newRow("not a database") << Pripad::Nesmysl << true << 2 << true << false;
    QTest::newRow("damaged inside") << Pripad::PoskozenaUvnitr << true << 2 << true << false;
    QTest::newRow("cut short") << Pripad::Useknuta << true << 2 << true << false;
    QTest::newRow("another program's database") << Pripad::CiziDatabaze << true << 2 << true << false;
    QTest::newRow("in WAL mode") << Pripad::VRezimuWal << true << 2 << true << false;
    QTest::newRow("newer schema") << Pripad::NovejsiSchema << true << 0 << false << true;
    // Locked through the first test, free for the second.
    QTest::newRow("locked") << Pripad::Zamcena << true << 1 << false << false;
    QTest::newRow("read-only") << Pripad::JenProCteni << true << 0 << false << true;
    QTest::newRow("read-only folder") << Pripad::SlozkaJenProCteni << true << 0 << false << true;
    QTest::newRow("FIFO") << Pripad::Fifo << true << 0 << false << true;
    QTest::newRow("folder") << Pripad::Slozka << true << 0 << false << true;
    QTest::newRow("link out of the folder") << Pripad::OdkazVen << true << 0 << false << true;
    QTest::newRow("link to nowhere") << Pripad::OdkazNikam << true << 0 << false << false;
    QTest::newRow("link within the folder") << Pripad::OdkazDovnitr << false << 2 << false << false;
    QTest::newRow("module missing") << Pripad::ChybiModul << true << 0 << false << true;
}

void TstKlavesy::spatnaDatabaze()
{
    QFETCH(Pripad, pripad);
    QFETCH(bool, zprava);
    QFETCH(int, zapsanych);
    QFETCH(bool, odlozena);
    QFETCH(bool, nedotcena);

    const bool neprivilegovany = pripad == Pripad::JenProCteni || pripad == Pripad::SlozkaJenProCteni;
    if (neprivilegovany && ::geteuid() == 0) {
        // Root writes anything: the row runs again as an unprivileged user.
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                 QCoreApplication::applicationFilePath(),
                 QStringLiteral("spatnaDatabaze:%1").arg(QTest::currentDataTag())});
        QVERIFY(p.waitForFinished(120000));
        const QByteArray vystup = p.readAll();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, vystup.constData());
        QVERIFY2(vystup.contains(" 0 failed"), vystup.constData());
        return;
    }

    Vysledky v;
    UlozisteUhozu &u = *app().uhozy;
    u.nastavitCekani(300);
    v.identita(QStringLiteral("Karel"));
    const QString db = v.databaze();
    QTemporaryDir jinde;
    const QString venku = jinde.filePath(QStringLiteral("venku.sqlite"));
    QString sledovany = db; // the file that must stay as it was
    QByteArray puvodni;
    std::unique_ptr<QProcess> zamek;
    // A folder made read-only is writable again however the row ends.
    struct Zpristupnit {
        QString slozka;
        ~Zpristupnit()
        {
            if (!slozka.isEmpty())
                ::chmod(QFile::encodeName(slozka).constData(), 0755);
        }
    } zpristupnit;

    switch (pripad) {
    case Pripad::Chybi:
        break;
    case Pripad::Prazdna:
        QVERIFY(writeBytes(db, QByteArray()));
        break;
    case Pripad::Nesmysl: {
        QByteArray b(8192, Qt::Uninitialized);
        for (qsizetype i = 0; i < b.size(); ++i)
            b[i] = char(QRandomGenerator::global()->bounded(256));
        QVERIFY(writeBytes(db, b));
        break;
    }
    case Pripad::PoskozenaUvnitr: {
        QByteArray b = databazeSJednimSezenim(v.uzivatele());
        QVERIFY(b.size() > 8192);
        // Every page but the first (the header and the schema) overwritten.
        for (qsizetype i = 4096; i < b.size(); ++i)
            b[i] = char(0xa5);
        QVERIFY(writeBytes(db, b));
        break;
    }
    case Pripad::Useknuta: {
        const QByteArray b = databazeSJednimSezenim(v.uzivatele());
        QVERIFY(writeBytes(db, b.left(b.size() / 2 / 4096 * 4096 + 100)));
        break;
    }
    case Pripad::CiziDatabaze:
        QVERIFY(sql(db, "CREATE TABLE kontakty (jmeno TEXT); INSERT INTO kontakty VALUES ('Jana')"));
        break;
    case Pripad::VRezimuWal:
        // Another tool switched it to WAL: no file this program writes.
        QVERIFY(!databazeSJednimSezenim(v.uzivatele()).isEmpty());
        QVERIFY(sql(db, "PRAGMA journal_mode = WAL"));
        QVERIFY(!QFile::exists(db + QStringLiteral("-wal")));
        break;
    case Pripad::NovejsiSchema:
        QVERIFY(!databazeSJednimSezenim(v.uzivatele()).isEmpty());
        QVERIFY(sql(db, "PRAGMA user_version = 99"));
        break;
    case Pripad::Zamcena: {
        QVERIFY(!databazeSJednimSezenim(v.uzivatele()).isEmpty());
        zamek.reset(spustitDite(nullptr, {QStringLiteral("zamknout"), db}));
        QByteArray vystup;
        QVERIFY(cekatNa(zamek.get(), "zamceno", &vystup));
        break;
    }
    case Pripad::JenProCteni:
        QVERIFY(!databazeSJednimSezenim(v.uzivatele()).isEmpty());
        QVERIFY(QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        break;
    case Pripad::SlozkaJenProCteni:
        // The history file stays writable; the database's journal cannot be made.
        QVERIFY(!databazeSJednimSezenim(v.uzivatele()).isEmpty());
        QVERIFY(::chmod(QFile::encodeName(v.uzivatele()).constData(), 0555) == 0);
        zpristupnit.slozka = v.uzivatele();
        break;
    case Pripad::Fifo:
        QVERIFY(::mkfifo(QFile::encodeName(db).constData(), 0600) == 0);
        break;
    case Pripad::Slozka:
        QVERIFY(QDir().mkdir(db));
        break;
    case Pripad::OdkazVen:
        QVERIFY(!databazeSJednimSezenim(jinde.path()).isEmpty());
        QVERIFY(QFile::rename(jinde.filePath(UlozisteUhozu::nazevSouboru()), venku));
        QVERIFY(QFile::link(venku, db));
        sledovany = venku;
        break;
    case Pripad::OdkazNikam:
        QVERIFY(QFile::link(jinde.filePath(QStringLiteral("nikde/klavesy.sqlite")), db));
        break;
    case Pripad::OdkazDovnitr:
        QVERIFY(QFile::link(QStringLiteral("jine.sqlite"), db));
        break;
    case Pripad::ChybiModul:
        u.nastavitSlozkyModulu({jinde.path()});
        break;
    }
    puvodni = QFileInfo(sledovany).isFile() ? readBytes(sledovany) : QByteArray();
    const bool bylaSezeni = pripad == Pripad::NovejsiSchema || pripad == Pripad::Zamcena
        || pripad == Pripad::JenProCteni || pripad == Pripad::SlozkaJenProCteni;

    v.test(QStringLiteral("Jaro je"));
    if (zamek) {
        // The lock goes: the next test is written.
        zamek->closeWriteChannel();
        QVERIFY(zamek->waitForFinished(10000));
        QCOMPARE(zamek->exitCode(), 0);
    }
    v.test(QStringLiteral("Jaro pri"));

    // Both tests are in the history whatever the database did.
    QCOMPARE(v.zaznamu(QStringLiteral("Karel")), 2);
    QCOMPARE(v.zprav(), zprava ? 1 : 0);
    if (zprava)
        qInfo("%s", qPrintable(v.t.platform().messageTexts().filter(QStringLiteral("tatistik")).value(0)));
    if (pripad == Pripad::SlozkaJenProCteni) {
        QVERIFY(::chmod(QFile::encodeName(v.uzivatele()).constData(), 0755) == 0);
        zpristupnit.slozka.clear();
    }

    // The file or its target as it was.
    if (nedotcena) {
        if (pripad == Pripad::Fifo)
            QCOMPARE(entryType(db), EntryType::Special);
        else if (pripad == Pripad::Slozka)
            QCOMPARE(entryType(db), EntryType::Folder);
        else if (pripad == Pripad::ChybiModul)
            QVERIFY(!QFile::exists(db));
        else
            QCOMPARE(readBytes(sledovany), puvodni);
    }
    // A damaged file kept aside whole, with nothing else beside it.
    QCOMPARE(QFile::exists(db + QStringLiteral(".poskozeny")), odlozena);
    if (odlozena)
        QCOMPARE(readBytes(db + QStringLiteral(".poskozeny")), puvodni);
    QVERIFY(!QFile::exists(db + QStringLiteral(".poskozeny.2")));
    for (const char *pripona : {"-journal", "-wal", "-shm"})
        QVERIFY(!QFile::exists(db + QLatin1String(pripona)));

    // What the database holds now.
    u.nastavitSlozkyModulu({});
    u.zavrit();
    if (pripad == Pripad::OdkazNikam || pripad == Pripad::OdkazVen || pripad == Pripad::Fifo || pripad == Pripad::Slozka
        || pripad == Pripad::NovejsiSchema) {
        QVERIFY(!u.sezeni(QStringLiteral("Karel")));
        return;
    }
    if (pripad == Pripad::ChybiModul) {
        QCOMPARE(u.sezeni(QStringLiteral("Karel"))->size(), 0);
        return;
    }
    const std::optional<QList<SezeniKlaves>> sezeni = u.sezeni(QStringLiteral("Karel"));
    QVERIFY(sezeni);
    QCOMPARE(sezeni->size(), zapsanych + (bylaSezeni ? 1 : 0));
    if (zapsanych > 0)
        QVERIFY(std::any_of(sezeni->cbegin(), sezeni->cend(), [&v](const SezeniKlaves &s) {
            return s.cas == v.t.platform().TimeText() && s.nazev == QStringLiteral("001 Jaro");
        }));
    porovnatSPrepoctem(u, QStringLiteral("Karel"));
    QCOMPARE(u.kontrola(), std::optional<QString>(QStringLiteral("ok")));
    if (pripad == Pripad::OdkazDovnitr) {
        QCOMPARE(entryType(db), EntryType::Link);
        QVERIFY(QFileInfo(v.uzivatele() + QStringLiteral("/jine.sqlite")).size() > 0);
    }
}

// --- a database of an older version -------------------------------------------------------

void TstKlavesy::starsiSchema_data()
{
    QTest::addColumn<StarsiSchema>("pripad");
    QTest::newRow("writable") << StarsiSchema::Zapisovatelne;
    QTest::newRow("read-only") << StarsiSchema::JenProCteni;
    QTest::newRow("another writer has begun") << StarsiSchema::ZapisujeJiny;
    QTest::newRow("damaged inside") << StarsiSchema::Poskozene;
    QTest::newRow("tables not this program's") << StarsiSchema::CiziTabulky;
}

void TstKlavesy::starsiSchema()
{
    QFETCH(StarsiSchema, pripad);
    if (pripad == StarsiSchema::JenProCteni && ::geteuid() == 0) {
        // Root writes anything: the row runs again as an unprivileged user.
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                 QCoreApplication::applicationFilePath(),
                 QStringLiteral("starsiSchema:%1").arg(QTest::currentDataTag())});
        QVERIFY(p.waitForFinished(120000));
        const QByteArray vystup = p.readAll();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, vystup.constData());
        QVERIFY2(vystup.contains(" 0 failed"), vystup.constData());
        return;
    }

    // What a new database looks like, and Karel's session in a file of
    // version 1.
    QTemporaryDir nova;
    QVERIFY(!databazeSJednimSezenim(nova.path()).isEmpty());
    const QStringList schemaNove = radky(nova.filePath(UlozisteUhozu::nazevSouboru()), kSchemaDotaz);
    QVERIFY(schemaNove.join(QLatin1Char('\n')).contains(QStringLiteral("trenink")));
    QTemporaryDir slozka;
    QByteArray puvodni = databazeVerze1(slozka.path());
    QVERIFY(!puvodni.isEmpty());
    const QString db = slozka.filePath(UlozisteUhozu::nazevSouboru());
    QCOMPARE(radky(db, "PRAGMA user_version"), QStringList{"1"});
    QVERIFY(radky(db, kSchemaDotaz) != schemaNove);
    const ZapisSezeni karel = sezeniZapisovatele(QStringLiteral("Karel"), 1, 40);

    UlozisteUhozu u(slozka.path());
    u.nastavitCekani(300);
    std::unique_ptr<QProcess> zapisovatel;
    switch (pripad) {
    case StarsiSchema::Zapisovatelne:
        break;
    case StarsiSchema::JenProCteni:
        QVERIFY(QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        break;
    case StarsiSchema::ZapisujeJiny: {
        zapisovatel.reset(spustitDite(nullptr, {QStringLiteral("rezervovat"), db}));
        QByteArray vystup;
        QVERIFY(cekatNa(zapisovatel.get(), "zamceno", &vystup));
        break;
    }
    case StarsiSchema::Poskozene: {
        // The pages of the mistyped words overwritten: neither bringing the
        // schema up to date nor reading the sessions would touch them;
        // SQLite's integrity check finds them.
        const qsizetype strana = radky(db, "PRAGMA page_size").value(0).toInt();
        const QStringList strany = radky(db, "SELECT pageno FROM dbstat WHERE name = 'slova'");
        QVERIFY(strana > 0 && !strany.isEmpty());
        for (const QString &cislo : strany) {
            QVERIFY(cislo.toInt() > 1);
            for (qsizetype i = (cislo.toInt() - 1) * strana; i < cislo.toInt() * strana; ++i)
                puvodni[i] = char(0xa5);
        }
        QVERIFY(writeBytes(db, puvodni));
        break;
    }
    case StarsiSchema::CiziTabulky:
        // Whole, and marked as this program's, but a column is not where it should be.
        QVERIFY(sql(db, "ALTER TABLE slova RENAME COLUMN pocet TO kolikrat"));
        puvodni = readBytes(db);
        QCOMPARE(radky(db, "PRAGMA user_version"), QStringList{"1"});
        break;
    }

    if (pripad == StarsiSchema::Poskozene || pripad == StarsiSchema::CiziTabulky) {
        // Not brought up to date first: moved aside as it was, said once,
        // and a new database takes its place.
        QCOMPARE(u.sezeni(QStringLiteral("Karel")), std::optional<QList<SezeniKlaves>>(QList<SezeniKlaves>{}));
        QCOMPARE(readBytes(db + QStringLiteral(".poskozeny")), puvodni);
        const std::optional<QString> zprava = u.zpravaKOznameni();
        QVERIFY(zprava);
        qInfo("%s", qPrintable(*zprava));
        QVERIFY(u.nastavitCilovouRychlost(QStringLiteral("Karel"), 240));
        u.zavrit();
        QCOMPARE(radky(db, kSchemaDotaz), schemaNove);
        return;
    }

    // Whatever became of the schema, everything of version 1 reads as it was.
    const std::optional<QList<SezeniKlaves>> sezeni = u.sezeni(QStringLiteral("Karel"));
    QVERIFY(sezeni);
    QCOMPARE(sezeni->size(), 1);
    QCOMPARE(sezeni->at(0).nazev, karel.sezeni.nazev);
    QCOMPARE(u.uhozySezeni(sezeni->at(0).id), std::optional<QList<UlozenyUhoz>>(karel.uhozy));
    porovnatSPrepoctem(u, QStringLiteral("Karel"));
    QCOMPARE(u.cilovaRychlost(QStringLiteral("Karel")), std::optional<int>());
    QVERIFY(!u.zpravaKOznameni());

    if (pripad == StarsiSchema::Zapisovatelne) {
        // Brought up to date at the first opening: a new database's tables,
        // the target speed kept, further sessions written.
        QVERIFY(u.nastavitCilovouRychlost(QStringLiteral("Karel"), 240));
        QCOMPARE(u.cilovaRychlost(QStringLiteral("karel")), std::optional<int>(240));
        QVERIFY(u.zapsat(sezeniZapisovatele(QStringLiteral("Karel"), 2, 40)));
        QCOMPARE(u.sezeni(QStringLiteral("Karel"))->size(), 2);
        porovnatSPrepoctem(u, QStringLiteral("Karel"));
        QCOMPARE(u.kontrola(), std::optional<QString>(QStringLiteral("ok")));
        u.zavrit();
        QCOMPARE(radky(db, "PRAGMA user_version"), QStringList{"2"});
        QCOMPARE(radky(db, kSchemaDotaz), schemaNove);
        QVERIFY(!QFile::exists(db + QStringLiteral(".poskozeny")));
        QVERIFY(!u.zpravaKOznameni());
        return;
    }

    // Not brought up to date: no target speed can be kept, and the user
    // hears why once.
    QVERIFY(!u.nastavitCilovouRychlost(QStringLiteral("Karel"), 240));
    const std::optional<QString> zprava = u.zpravaKOznameni();
    QVERIFY(zprava);
    qInfo("%s", qPrintable(*zprava));
    QVERIFY(!u.nastavitCilovouRychlost(QStringLiteral("Karel"), 240));
    QVERIFY(!u.zpravaKOznameni());
    u.zavrit();
    if (pripad == StarsiSchema::JenProCteni) {
        QCOMPARE(readBytes(db), puvodni);
        return;
    }
    // Once the other writer is done, the next opening brings it up to date.
    QCOMPARE(radky(db, "PRAGMA user_version"), QStringList{"1"});
    zapisovatel->closeWriteChannel();
    QVERIFY(zapisovatel->waitForFinished(10000));
    QCOMPARE(zapisovatel->exitCode(), 0);
    QVERIFY(u.nastavitCilovouRychlost(QStringLiteral("Karel"), 240));
    QCOMPARE(u.cilovaRychlost(QStringLiteral("Karel")), std::optional<int>(240));
    QCOMPARE(u.sezeni(QStringLiteral("Karel"))->size(), 1);
    u.zavrit();
    QCOMPARE(radky(db, kSchemaDotaz), schemaNove);
}

// --- processes ------------------------------------------------------------------------------

void TstKlavesy::zabiti()
{
    // A child writes sessions 1..200 and is killed at a random moment; the
    // next goes on from the last one committed. Set TASTRO_ZABITI for more.
    bool ok = false;
    const int env = qEnvironmentVariableIntValue("TASTRO_ZABITI", &ok);
    const int kol = ok && env > 0 ? env : 6;
    constexpr int kSezeni = 200;
    const QString karel = QStringLiteral("Karel");
    QTemporaryDir slozka;
    int hotovo = 0;
    int zabito = 0;
    int vTransakci = 0;
    for (int k = 0; k < kol && hotovo < kSezeni; ++k) {
        std::unique_ptr<QProcess> p(
            spustitDite(nullptr,
                        {QStringLiteral("zapsat"), slozka.path(), karel, QString::number(hotovo + 1),
                         QString::number(kSezeni), QStringLiteral("300")}));
        QByteArray vystup;
        QVERIFY(cekatNa(p.get(), "start", &vystup));
        QThread::usleep(QRandomGenerator::global()->bounded(1500000));
        ::kill(pid_t(p->processId()), SIGKILL);
        QVERIFY(p->waitForFinished(10000));
        zabito += p->exitStatus() == QProcess::CrashExit;
        // A journal left behind: the kill came inside a transaction.
        vTransakci += QFile::exists(slozka.filePath(QStringLiteral("klavesy.sqlite-journal")));
        vystup += p->readAllStandardOutput();
        for (const QByteArray &r : vystup.split('\n')) {
            QVERIFY2(!r.startsWith("chyba"), r.constData());
            bool cislo = false;
            const int i = r.toInt(&cislo);
            if (cislo)
                hotovo = qMax(hotovo, i);
        }

        // The database opens, and every session in it is whole: those
        // reported, and perhaps one committed just before the kill.
        UlozisteUhozu u(slozka.path());
        QCOMPARE(u.kontrola(), std::optional<QString>(QStringLiteral("ok")));
        const std::optional<QList<SezeniKlaves>> sezeni = u.sezeni(karel);
        QVERIFY(sezeni);
        QVERIFY2(sezeni->size() == hotovo || sezeni->size() == hotovo + 1,
                 qPrintable(QStringLiteral("%1 stored, %2 reported").arg(sezeni->size()).arg(hotovo)));
        for (qsizetype i = 0; i < sezeni->size(); ++i) {
            const ZapisSezeni ocekavane = sezeniZapisovatele(karel, int(i + 1), 300);
            QCOMPARE(sezeni->at(i).nazev, ocekavane.sezeni.nazev);
            QCOMPARE(u.uhozySezeni(sezeni->at(i).id), std::optional<QList<UlozenyUhoz>>(ocekavane.uhozy));
        }
        porovnatSPrepoctem(u, karel);
        hotovo = int(sezeni->size());
        QVERIFY(!u.zpravaKOznameni());
    }
    qInfo("%d children killed (%d inside a transaction), %d sessions whole", zabito, vTransakci, hotovo);
    QVERIFY(hotovo > 0);
}

void TstKlavesy::dvaProcesyNaraz()
{
    // Two running copies write one identity's sessions at the same time.
    QTemporaryDir slozka;
    constexpr int kKazdy = 40;
    std::unique_ptr<QProcess> a(spustitDite(nullptr,
                                            {QStringLiteral("zapsat"), slozka.path(), QStringLiteral("Karel"),
                                             QStringLiteral("1"), QString::number(kKazdy), QStringLiteral("500")}));
    std::unique_ptr<QProcess> b(
        spustitDite(nullptr,
                    {QStringLiteral("zapsat"), slozka.path(), QStringLiteral("KAREL"), QString::number(kKazdy + 1),
                     QString::number(2 * kKazdy), QStringLiteral("500")}));
    for (QProcess *p : {a.get(), b.get()}) {
        QVERIFY(p->waitForFinished(120000));
        const QByteArray vystup = p->readAllStandardOutput();
        QVERIFY2(p->exitCode() == 0, vystup.constData());
        QVERIFY(vystup.contains(QByteArray::number(p == a.get() ? kKazdy : 2 * kKazdy) + '\n'));
    }
    UlozisteUhozu u(slozka.path());
    QCOMPARE(u.kontrola(), std::optional<QString>(QStringLiteral("ok")));
    const std::optional<QList<SezeniKlaves>> sezeni = u.sezeni(QStringLiteral("karel"));
    QVERIFY(sezeni);
    QCOMPARE(sezeni->size(), 2 * kKazdy);
    QSet<QString> nazvy;
    for (const SezeniKlaves &s : *sezeni)
        nazvy.insert(s.nazev);
    for (int i = 1; i <= 2 * kKazdy; ++i)
        QVERIFY(nazvy.contains(QStringLiteral("sezeni %1").arg(i)));
    porovnatSPrepoctem(u, QStringLiteral("Karel"));
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("TASTRO_KLAVESY_DITE")) {
        QCoreApplication a(argc, argv);
        return dite(QCoreApplication::arguments().mid(1));
    }
    QApplication a(argc, argv);
    TstKlavesy t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_klavesy.moc"
