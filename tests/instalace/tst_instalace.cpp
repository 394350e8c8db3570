// The installed copy (the install fixture's root, made read-only) as a new
// user meets it: the data read from share/tastro, a test's history written in
// the user's home and nothing among the installed files; a missing data
// folder and a users' folder that cannot be made give their messages and the
// program runs on; the installed charts' module makes charts, and the
// installed dictation player's module opens a shipped recording.

#include "program.h"
#include "ovladace.h"

#include "evaluation/frmvysledek.h"
#include "evaluation/grafy.h"
#include "identities/identity.h"
#include "platform/qt_waveaudio.h"
#include "platform/umisteni.h"
#include "sound/zvuky.h"
#include "sources/frmtest.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Every file and folder under `koren` with its size, time and permissions.
QStringList snimek(const QString &koren)
{
    QStringList radky;
    QDirIterator it(koren, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        radky << QStringLiteral("%1 %2 %3 %4")
                     .arg(fi.filePath())
                     .arg(fi.size())
                     .arg(fi.lastModified().toMSecsSinceEpoch())
                     .arg(int(fi.permissions()));
    }
    radky.sort();
    return radky;
}

// The main window loaded as the start-up does it, in the given places.
struct Spusteny {
    TestContext t;
    std::unique_ptr<frmZaklad> w;

    explicit Spusteny(const Umisteni &u)
    {
        nastavitUmisteni(*app().fso, u);
        Casovac::setManual(true);
        w = std::make_unique<frmZaklad>(stavTestu());
        nacistHlavniOkno(*w);
        w->resize(1400, 900);
        w->show();
    }
    ~Spusteny()
    {
        w->hide();
        w.reset();
    }
};

ProstrediUmisteni domovNa(const QString &domov)
{
    ProstrediUmisteni p;
    p.domov = domov;
    // As root the program may write anywhere; it must still keep out of the install.
    p.zapisovatelna = [](const QString &) { return true; };
    return p;
}

QString koren()
{
    return qEnvironmentVariable("TASTRO_KOREN");
}

} // namespace

class TstInstalace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void historieVDomove();
    void chybiData();
    void slozkuUzivateluNelzeVytvorit();
    void modulGrafu();
    void modulDiktafonu();
};

void TstInstalace::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY2(QFileInfo(koren() + QStringLiteral("/usr/share/tastro/cviceni")).isDir(),
             "TASTRO_KOREN names the install fixture's root");
}

void TstInstalace::historieVDomove()
{
    const QStringList predtim = snimek(koren());
    QTemporaryDir domov;
    const Umisteni u
        = urcitUmisteni(koren() + QStringLiteral("/usr/bin"), QStringLiteral("../share/tastro"), domovNa(domov.path()));
    QCOMPARE(u.slozkaProgramu, koren() + QStringLiteral("/usr/share/tastro"));
    Spusteny s(u);
    ScriptedPlatform &p = s.t.platform();
    frmZaklad &w = *s.w;
    // Every sound file was found among the installed data, and the folder was made.
    QCOMPARE(p.messageTexts(), QStringList{});
    const QString uzivatele = domov.path() + QStringLiteral("/.local/share/Tastro/uzivatele");
    QVERIFY(QFileInfo(uzivatele).isDir());

    QVERIFY(ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("tajne")));
    PrepniIdentitu(QStringLiteral("Karel"));
    QCOMPARE(readBytes(uzivatele + QStringLiteral("/Karel.ide")), QByteArray());

    // The one-minute test on an installed exercise, to its end and result.
    PriOknu<frmTest> katalog(nullptr, [](frmTest *dlg) {
        const QList<QListWidgetItem *> nalezene
            = ovladac<QListWidget>(dlg, "lstSeznam")->findItems(QStringLiteral("001 Jaro"), Qt::MatchExactly);
        QCOMPARE(nalezene.size(), 1);
        ovladac<QListWidget>(dlg, "lstSeznam")->scrollToItem(nalezene.first());
        QTest::mouseClick(ovladac<QListWidget>(dlg, "lstSeznam")->viewport(), Qt::LeftButton, {},
                          ovladac<QListWidget>(dlg, "lstSeznam")->visualItemRect(nalezene.first()).center());
        QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton);
    });
    ovladac<QAction>(&w, "mi1Test")->trigger();
    QCOMPARE(katalog.pocet(), 1);
    for (QChar c : QStringLiteral("Jaro"))
        QTest::sendKeyEvent(QTest::Click, ovladac<TypingBox>(&w, "txtVysledek"), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    QVERIFY((*s.w).prubeh().stav().testZahajen);
    PriOknu<frmVysledek> vysledek(
        [](frmVysledek *dlg) { return dlg->nacteno(); },
        [](frmVysledek *dlg) { QTest::mouseClick(ovladac<QPushButton>(dlg, "cmdOK"), Qt::LeftButton); });
    for (int i = 0; i < 7000 && vysledek.pocet() == 0; ++i) {
        p.advance(0.01);
        ovladac<Casovac>(&w, "tmrCas")->tick();
    }
    QCOMPARE(vysledek.pocet(), 1);

    // The history is in the user's home; the install is as it was.
    const QByteArray historie = readBytes(uzivatele + QStringLiteral("/Karel.ide"));
    QVERIFY2(historie.startsWith("001 Jaro_"), historie.constData());
    QCOMPARE(snimek(koren()), predtim);
}

void TstInstalace::chybiData()
{
    // An installed copy whose share/tastro is gone: the first start reports the
    // first missing sound file as it always has, and goes on without sound.
    QTemporaryDir jinde;
    QVERIFY(QDir(jinde.path()).mkpath(QStringLiteral("usr/bin")));
    const Umisteni u = urcitUmisteni(jinde.path() + QStringLiteral("/usr/bin"), QStringLiteral("../share/tastro"),
                                     domovNa(jinde.path() + QStringLiteral("/domov")));
    Spusteny s(u);
    QCOMPARE(s.t.platform().messageTexts(),
             QStringList{QStringLiteral("Soubor č. 01 neexistuje nebo je poškozen. Zvuk nebude z inicializován. "
                                        "Pokud se tento problém bude stále objevovat, přeinstalujte program "
                                        "popřípadě kontaktujte dodavatele")});
    QVERIFY(app().zvuky && !app().zvuky->zvukOK);
    QVERIFY(s.w->isVisible());
}

void TstInstalace::slozkuUzivateluNelzeVytvorit()
{
    // A file stands where the home's data folder should be.
    QTemporaryDir domov;
    QVERIFY(writeBytes(domov.path() + QStringLiteral("/.local"), "x"));
    const Umisteni u
        = urcitUmisteni(koren() + QStringLiteral("/usr/bin"), QStringLiteral("../share/tastro"), domovNa(domov.path()));
    Spusteny s(u);
    ScriptedPlatform &p = s.t.platform();
    QCOMPARE(p.messages.size(), 1);
    QVERIFY2(p.messages.first().text.startsWith(
                 QStringLiteral("Složku pro soubory uživatelů „%1/.local/share/Tastro/uzivatele“ nelze vytvořit")
                     .arg(domov.path())),
             qPrintable(p.messages.first().text));
    QCOMPARE(p.messages.first().icon, MsgIcon::Error);
    QCOMPARE(p.messages.first().title, QStringLiteral("Přerušení"));
    // The program runs on; an identity cannot get its file and is not made.
    QVERIFY(s.w->isVisible());
    QVERIFY(!ZalozIdentitu(QStringLiteral("Karel"), QStringLiteral("k")));
    QVERIFY(!ExistujeIdentita(QStringLiteral("Karel")));
    QCOMPARE(p.messages.size(), 1);
}

void TstInstalace::modulGrafu()
{
    // The module as installed in lib/tastro (where the installed program looks
    // for it, seen from bin/) loads and draws the chart it is given.
    nastavitSlozkyModuluGrafu({koren() + QStringLiteral("/usr/" TASTRO_INSTALL_LIBDIR "/tastro")});
    auto zpet = qScopeGuard([] { nastavitSlozkyModuluGrafu({}); });
    const std::unique_ptr<QWidget> graf(
        vytvoritGrafIntervalu({{QStringLiteral("5 sec"), 40}, {QStringLiteral("10 sec"), 55}}, nullptr));
    QVERIFY(!qobject_cast<QLabel *>(graf.get()));
    QCOMPARE(obsahGrafu(graf.get()).popisy, (QStringList{QStringLiteral("5 sec"), QStringLiteral("10 sec")}));
    QCOMPARE(obsahGrafu(graf.get()).rady, (QList<QList<qreal>>{{40, 55}}));
}

void TstInstalace::modulDiktafonu()
{
    // The player module as installed in lib/tastro loads and opens a recording
    // of the installed data, with the length its header gives.
    nastavitSlozkyModuluDiktafonu({koren() + QStringLiteral("/usr/" TASTRO_INSTALL_LIBDIR "/tastro")});
    auto zpet = qScopeGuard([] { nastavitSlozkyModuluDiktafonu({}); });
    QtWaveAudio d;
    QString proc;
    QVERIFY2(d.Open(koren() + QStringLiteral("/usr/share/tastro/diktafon/01 Dopis.wav"), &proc), qPrintable(proc));
    QVERIFY(d.zPameti());
    QVERIFY(qAbs(d.Length() - 149689) <= 50);
    d.Close();
}

QTEST_MAIN(TstInstalace)
#include "tst_instalace.moc"
