// Kills at random moments: a child process appends tests to a history, saves
// the settings, or saves tests to a test file in a loop, reporting each
// operation that returned; it is killed (SIGKILL) at a random moment, and the
// files are checked: every one readable, holding everything whose operation
// returned. Then the next child goes on from there.
//
// The suite runs a few kills per case; set TASTRO_ZABITI=200 (or more) for a
// long run by hand.

#include "testsupport.h"

#include "evaluation/historie.h"
#include "evaluation/ulozeni.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "platform/scripted_platform.h"
#include "platform/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

const QString kDruhHistorie = QStringLiteral("historie");
const QString kDruhNastaveni = QStringLiteral("nastaveni");
const QString kDruhTst = QStringLiteral("tst");

// The typed text of test i, `delka` characters in lines of 60.
QString napsany(int i, int delka)
{
    const QString slova = QStringLiteral("Kolem lesa vede cesta %1 k žluté chaloupce. ").arg(i);
    QString text;
    while (text.size() < delka) {
        text += slova.at(text.size() % slova.size());
        if (text.size() % 62 == 60)
            text += QStringLiteral("\r\n");
    }
    text.truncate(delka);
    while (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

QString oznaceny(int i, int delka)
{
    return napsany(i, delka).replace(QLatin1Char('e'), QLatin1Char('_'));
}

QString nazev(int i)
{
    return QStringLiteral("zaznam %1").arg(i);
}

QString hodnotaKlice(int i)
{
    return QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$%1").arg(i).leftJustified(100, QLatin1Char('x'));
}

// A test file overwrites at every fifth save and appends otherwise.
bool prepisuje(int i)
{
    return i % 5 == 0;
}

void hlasit(const QByteArray &radek)
{
    const QByteArray s = radek + '\n';
    // Straight to the pipe: nothing may wait in a buffer when the kill comes.
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, s.constData(), size_t(s.size()));
}

// The child: repeats its operation until killed, reporting each number whose
// operation returned.
int dite(const QStringList &argumenty)
{
    const QString druh = argumenty.value(1);
    const QString cil = argumenty.value(2);
    const int od = argumenty.value(3).toInt();
    const int delka = argumenty.value(4).toInt();

    ScopedAppContext kontext;
    auto *platforma = new ScriptedPlatform;
    kontext->platform.reset(platforma);
    kontext->fso = std::make_unique<Fso>(QFileInfo(cil).absolutePath());
    SettingsStore store(cil);

    hlasit("start");
    for (int i = od;; ++i) {
        bool ok = false;
        if (druh == kDruhHistorie) {
            // As the result window appends to an identity's history.
            TZaznamTestu z;
            z.hlavicka = hlavickaZaznamu(nazev(i), QStringLiteral("13.12.2026"), QStringLiteral("10:00:00"));
            z.udaje = udajeZaznamu({"123", "2", "1 : 00", "83", "83", "1,626"});
            z.napsanyText = napsany(i, delka);
            z.oznacenyText = oznaceny(i, delka);
            ok = PripsatZaznam(*kontext->fso, cil, z, Links::Refuse, nullptr, ChybejiciSoubor::Selhat);
        } else if (druh == kDruhNastaveni) {
            ok = store.SaveSetting(kAppName, QStringLiteral("Uzivatele"), QStringLiteral("k%1").arg(i),
                                   hodnotaKlice(i));
        } else if (druh == kDruhTst) {
            HotovyTest t;
            t.stav.rezim = Rezim::Cviceni;
            t.stav.nazevTestu = nazev(i);
            t.stav.napsanyText = napsany(i, delka);
            t.vysledky.txtVysledek1 = oznaceny(i, delka);
            t.vysledky.dobaTestuText = QStringLiteral("1 : 00");
            platforma->answers.clear();
            platforma->answers.enqueue(prepisuje(i) ? MsgAnswer::No : MsgAnswer::Yes);
            ok = Uloz(t, cil, *kontext->fso, *platforma);
        }
        if (!ok) {
            hlasit("chyba");
            return 1;
        }
        hlasit(QByteArray::number(i));
    }
}

// The titles and typed texts of the whole records at the start of a file.
struct Precteno {
    QStringList nazvy;
    QStringList texty;
};

Precteno precist(const QByteArray &bajty)
{
    Precteno p;
    const TKonecZaznamu konec = najitKonecZaznamu(bajty);
    Fso fso;
    QTemporaryDir tmp;
    const QString cesta = tmp.filePath("h.ide");
    writeBytes(cesta, bajty.left(konec.delka));
    auto stream = fso.GetFile(cesta)->OpenAsTextStream(TextStream::ForReading);
    for (;;) {
        THistorie h;
        const int n = Otevrit(*stream, h);
        for (int k = 1; k <= n; ++k) {
            p.nazvy << h.polaHlavicky[k - 1][0];
            p.texty << h.napsaneTexty[k - 1];
        }
        if (n < kNejviceZaznamu)
            return p;
    }
}

// The records a test file holds after save n.
QList<int> stavTst(int n)
{
    QList<int> out;
    if (n <= 0)
        return out;
    for (int i = qMax(1, n / 5 * 5); i <= n; ++i)
        out << i;
    return out;
}

QList<int> prvnich(int n)
{
    QList<int> out;
    for (int i = 1; i <= n; ++i)
        out << i;
    return out;
}

QStringList nazvyZ(const QList<int> &cisla)
{
    QStringList out;
    for (int i : cisla)
        out << nazev(i);
    return out;
}

int pocetZabiti()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TASTRO_ZABITI", &ok);
    return ok && n > 0 ? n : 8;
}

} // namespace

class TstZabiti : public QObject {
    Q_OBJECT

private slots:
    void zabiti_data();
    void zabiti();
};

void TstZabiti::zabiti_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<int>("delka");  // of each typed text
    QTest::addColumn<int>("cekani"); // longest wait before the kill, in ms
    QTest::newRow("history appends, 1 KB texts") << kDruhHistorie << 1000 << 30;
    QTest::newRow("history appends, 20 KB texts") << kDruhHistorie << 20000 << 60;
    QTest::newRow("settings saves") << kDruhNastaveni << 0 << 30;
    QTest::newRow("test file saves, 5 KB texts") << kDruhTst << 5000 << 40;
}

void TstZabiti::zabiti()
{
    QFETCH(QString, druh);
    QFETCH(int, delka);
    QFETCH(int, cekani);
    QTemporaryDir slozka;
    const QString cil = druh == kDruhNastaveni ? slozka.path() : slozka.filePath("Karel.ide");
    const QString soubor = druh == kDruhNastaveni ? SettingsStore(cil).fileFor(kAppName) : cil;
    if (druh == kDruhHistorie)
        QVERIFY(writeBytes(cil, QByteArray()));

    int hotovo = 0;   // the last operation that returned
    int useknuto = 0; // kills that cut a record or save short
    const int pocet = pocetZabiti();
    QElapsedTimer hodiny;
    hodiny.start();
    for (int k = 0; k < pocet; ++k) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TASTRO_ZABITI_DITE"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(),
                {druh, cil, QString::number(hotovo + 1), QString::number(delka)});
        QVERIFY(p.waitForStarted());
        QByteArray vystup;
        while (!vystup.contains("start\n")) {
            if (!p.waitForReadyRead(10000))
                QFAIL(qPrintable("the child did not start: " + p.readAllStandardError()));
            vystup += p.readAllStandardOutput();
        }
        QThread::usleep(QRandomGenerator::global()->bounded(cekani * 1000));
        p.kill();
        QVERIFY(p.waitForFinished(10000));
        vystup += p.readAllStandardOutput();
        const QList<QByteArray> radky = vystup.split('\n');
        for (const QByteArray &r : radky) {
            QVERIFY2(r != "chyba", "an operation failed in the child");
            bool ok = false;
            const int i = r.toInt(&ok);
            if (ok)
                hotovo = qMax(hotovo, i);
        }

        // Every file whole, with everything whose operation returned.
        const QByteArray bajty = readBytes(soubor);
        if (druh == kDruhNastaveni) {
            const SettingsStore::Content c = SettingsStore::parse(bajty);
            QVERIFY2(!c.damaged, qPrintable(QString("kill %1: the settings file is damaged").arg(k)));
            SettingsStore s(slozka.path());
            const SettingsPairs pary = s.GetAllSettings(kAppName, QStringLiteral("Uzivatele"));
            QVERIFY(pary.size() == hotovo || pary.size() == hotovo + 1);
            for (int i = 1; i <= pary.size(); ++i)
                QCOMPARE(pary[i - 1], qMakePair(QStringLiteral("k%1").arg(i), hodnotaKlice(i)));
            QVERIFY(!QFile::exists(soubor + ".poskozeny"));
            // A save that was whole but not yet reported counts as done.
            hotovo = int(pary.size());
        } else {
            const Precteno p = precist(bajty);
            const QList<int> drive = druh == kDruhHistorie ? prvnich(hotovo) : stavTst(hotovo);
            const QList<int> pak = druh == kDruhHistorie ? prvnich(hotovo + 1) : stavTst(hotovo + 1);
            const bool jedenZDvou = p.nazvy == nazvyZ(drive) || p.nazvy == nazvyZ(pak);
            QVERIFY2(jedenZDvou,
                     qPrintable(QString("kill %1 after %2: read %3").arg(k).arg(hotovo).arg(p.nazvy.join(','))));
            for (int j = 0; j < p.texty.size(); ++j)
                QCOMPARE(p.texty[j], napsany(p.nazvy[j].mid(7).toInt(), delka));
            if (p.nazvy == nazvyZ(pak))
                ++hotovo;
            if (najitKonecZaznamu(bajty).delka < bajty.size())
                ++useknuto;
        }
    }

    // One more operation after the last kill: the file is whole to its end.
    if (druh == kDruhHistorie) {
        Fso fso;
        QVERIFY(PripsatZaznam(fso, cil,
                              {hlavickaZaznamu(nazev(hotovo + 100), "1.1.2026", "10:00"), "1_2_3_4_5_6_", "x", "x"},
                              Links::Refuse));
        QCOMPARE(najitKonecZaznamu(readBytes(cil)).delka, QFileInfo(cil).size());
        QVERIFY(precist(readBytes(cil)).nazvy.size() >= hotovo + 1);
    }
    const QStringList kopie = QDir(slozka.path()).entryList({QStringLiteral("*.poskozeny*")}, QDir::Files);
    const QStringList docasne
        = QDir(slozka.path()).entryList({QStringLiteral(".tastro-*")}, QDir::Files | QDir::Hidden);
    qInfo("%s: %d kills in %.1f s, %d operations returned, %d kills left a record cut short "
          "(mended by the next append, %lld copies kept), %lld temporary files left by kills",
          qPrintable(druh), pocet, hodiny.elapsed() / 1000.0, hotovo, useknuto, qlonglong(kopie.size()),
          qlonglong(docasne.size()));
    QVERIFY(hotovo > 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication a(argc, argv);
    if (qEnvironmentVariableIsSet("TASTRO_ZABITI_DITE"))
        return dite(QCoreApplication::arguments());
    TstZabiti t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_zabiti.moc"
