// "Moje klávesy": a key's name, the heat map's measures and figures, the
// table from the weakest key to the strongest with its trend, what was typed
// in place of a word, and the window over a real database: the identity with
// figures, the one with nothing recorded, the main identity and a store that
// cannot be read; and one test's keyboard page in the detailed evaluation.

#include "ovladace.h"
#include "testsupport.h"

#include "engine/hodiny.h"
#include "engine/prubehtestu.h"
#include "evaluation/frmvyhodnoceni.h"
#include "identities/identity.h"
#include "keyboard/klavesy.h"
#include "keyboard/mapaklaves.h"
#include "sources/frmmojeklavesy.h"
#include "training/hodnotyklaves.h"
#include "training/mapatestu.h"
#include "training/statistikauhozu.h"
#include "training/ulozisteuhozu.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Figures of `pokusy` attempts with `chyby` errors, every one timed at `ms`.
Cetnosti cetnosti(qint64 pokusy, qint64 chyby, int ms = -1)
{
    Cetnosti c;
    for (qint64 i = 0; i < pokusy; ++i)
        c.pridat(i < chyby, ms);
    return c;
}

const qint64 kDnes = 20436; // 14 December 2025 in UTC days; any day will do

// A session of `identita` on the UTC day `den` that adds `klavesy` and `slova`.
ZapisSezeni sezeni(const QString &identita, qint64 den, const QMap<int, Cetnosti> &klavesy,
                   const QList<ChybaVeSlove> &slova = {})
{
    ZapisSezeni z;
    z.klic = klicJmena(identita);
    z.sezeni.identita = identita;
    z.sezeni.den = den;
    z.sezeni.zacatek = QStringLiteral("2025-12-14T09:00:00.000Z");
    z.sezeni.rezim = kRezimVyuka;
    z.sezeni.nazev = QStringLiteral("01 asdf");
    z.sezeni.datum = QStringLiteral("14.12.2025");
    z.sezeni.cas = QStringLiteral("10:00:00");
    for (auto it = klavesy.cbegin(); it != klavesy.cend(); ++it)
        z.klavesy.append({it.key(), den, it.value()});
    z.slova = slova;
    return z;
}

// A practice of the line `radek` with `klavesy` typed 300 ms apart.
HotovyTest vyuka(const QString &radek, const QString &klavesy)
{
    PrubehTestu p;
    p.priprava().TestParameters.dobaTestu = 1;
    p.priprava().TestParameters.ztrataZaChybu = 10;
    p.zahajitVyuku(QStringLiteral("Trénink: ř"), {radek});
    Okamzik ted{36000.0, 5000};
    for (const QChar c : klavesy) {
        ted.cas += 0.3;
        ted.ms += 300;
        p.uhozVyuky(c, ted);
    }
    p.ukoncit(celeSekundy(ted.cas));
    return p.vyhodnotit(QStringLiteral("14.12.2026   10:30:00"));
}

int klavesa(char16_t znak)
{
    return klavesaZnaku(znak);
}

} // namespace

class TstMojeKlavesy : public QObject {
    Q_OBJECT
private slots:
    void nazvyKlaves_data();
    void nazvyKlaves();
    void hodnotyMapy_data();
    void hodnotyMapy();
    void poradiOdNejslabsi();
    void zamenyVeSlove_data();
    void zamenyVeSlove();
    void oknoSUdaji();
    void oknoBezUdaju_data();
    void oknoBezUdaju();
    void stranaKlavesniceTestu();
    void casyZeStatistik();
};

void TstMojeKlavesy::nazvyKlaves_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("a letter") << 65 << "a";
    QTest::newRow("ř on the key of 5") << 53 << "ř";
    QTest::newRow("é on the key of 0") << 48 << "é";
    QTest::newRow("ů") << klavesa(u'ů') << "ů";
    QTest::newRow("full stop") << klavesa(u'.') << ".";
    QTest::newRow("left Shift") << kKodLevyShift << "levý Shift";
    QTest::newRow("right Shift") << kKodPravyShift << "pravý Shift";
    QTest::newRow("space") << kKodMezernik << "mezerník";
    QTest::newRow("the čárka and háček key") << kKodCarkaHacek << "čárka/háček";
    QTest::newRow("Enter") << kKodEnter << "Enter";
    QTest::newRow("an unknown code") << 7 << "klávesa 7";
}

void TstMojeKlavesy::nazvyKlaves()
{
    QFETCH(int, kod);
    QFETCH(QString, nazev);
    QCOMPARE(nazevKlavesy(kod), nazev);
}

void TstMojeKlavesy::hodnotyMapy_data()
{
    QTest::addColumn<int>("meritko");
    QTest::addColumn<int>("pokusy");
    QTest::addColumn<int>("chyby");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("pokusyPredtim");
    QTest::addColumn<int>("chybyPredtim");
    QTest::addColumn<double>("mira"); // < 0: the key has no figure
    QTest::addColumn<QString>("text");
    const int chyb = int(MeritkoMapy::Chybovost), rychl = int(MeritkoMapy::Rychlost), zmena = int(MeritkoMapy::Zmena);
    QTest::newRow("no errors") << chyb << 50 << 0 << 300 << 0 << 0 << 0.0 << "0,0 %";
    QTest::newRow("5 % half way") << chyb << 40 << 2 << 300 << 0 << 0 << 0.5 << "5,0 %";
    QTest::newRow("10 % red") << chyb << 10 << 1 << 300 << 0 << 0 << 1.0 << "10 %";
    QTest::newRow("25 % no redder") << chyb << 4 << 1 << 300 << 0 << 0 << 1.0 << "25 %";
    // Intervals of 290 ms lie in the bucket from 290 to 300: a median of
    // 295 ms, 203 a minute, above the target of 200.
    QTest::newRow("above the target") << rychl << 20 << 0 << 290 << 0 << 0 << 0.0 << "203";
    QTest::newRow("half the target and less") << rychl << 20 << 0 << 600 << 0 << 0 << 1.0 << "96";
    QTest::newRow("three quarters") << rychl << 20 << 0 << 390 << 0 << 0 << 0.48 << "152";
    QTest::newRow("nothing timed") << rychl << 20 << 0 << -1 << 0 << 0 << -1.0 << "";
    QTest::newRow("better by 5 points") << zmena << 20 << 1 << 300 << 20 << 2 << 0.0 << "−5,0";
    QTest::newRow("worse by 2.5 points") << zmena << 40 << 3 << 300 << 40 << 2 << 0.75 << "+2,5";
    QTest::newRow("the same") << zmena << 20 << 1 << 300 << 40 << 2 << 0.5 << "0,0";
    QTest::newRow("too few attempts before") << zmena << 20 << 1 << 300 << 9 << 0 << -1.0 << "";
    QTest::newRow("too few attempts now") << zmena << 9 << 1 << 300 << 20 << 0 << -1.0 << "";
}

void TstMojeKlavesy::hodnotyMapy()
{
    QFETCH(int, meritko);
    QFETCH(int, pokusy);
    QFETCH(int, chyby);
    QFETCH(int, ms);
    QFETCH(int, pokusyPredtim);
    QFETCH(int, chybyPredtim);
    QFETCH(double, mira);
    QFETCH(QString, text);
    const int k = klavesa(u'ř');
    QMap<int, Cetnosti> predtim;
    if (pokusyPredtim > 0)
        predtim.insert(k, cetnosti(pokusyPredtim, chybyPredtim, ms));
    const QMap<int, HodnotaKlavesy> h
        = ::hodnotyMapy(MeritkoMapy(meritko), {{k, cetnosti(pokusy, chyby, ms)}}, 200, predtim);
    if (mira < 0) {
        QVERIFY(!h.contains(k));
        return;
    }
    QVERIFY(h.contains(k));
    QCOMPARE(h.value(k).text, text);
    QVERIFY2(qAbs(h.value(k).mira - mira) < 0.03, qPrintable(QString::number(h.value(k).mira)));
}

void TstMojeKlavesy::poradiOdNejslabsi()
{
    const int a = klavesa(u'a'), r = klavesa(u'ř'), u = klavesa(u'ů'), s = klavesa(u's'), d = klavesa(u'd');
    // a: fast and sure; ů: slow; ř, s and d equally unsure (ř has too many
    // errors, s and d were never timed): the more errors, the weaker.
    const QMap<int, Cetnosti> vse{{a, cetnosti(100, 0, 200)},
                                  {r, cetnosti(40, 8, 250)},
                                  {u, cetnosti(40, 0, 900)},
                                  {s, cetnosti(30, 1)},
                                  {d, cetnosti(30, 3)}};
    const QList<RadekKlavesy> radky = radkyKlaves(vse, {}, {}, 200);
    QStringList nazvy;
    for (const RadekKlavesy &x : radky)
        nazvy.append(x.nazev);
    QCOMPARE(nazvy, (QStringList{"ř", "d", "s", "ů", "a"}));
    QCOMPARE(radky.last().pokusy, 100);
    QCOMPARE(radky[0].procentoChyb, 20.0);
    QVERIFY(!radky[1].medianMs);
    QVERIFY(radky.last().medianMs && qAbs(*radky.last().medianMs - 205) <= 5);
    // A key with no attempts is left out; no figures, no rows.
    QVERIFY(radkyKlaves({{a, Cetnosti()}}, {}, {}, 200).isEmpty());

    // The trend's words: better, worse, unchanged within half a point, unknown.
    QCOMPARE(textTrendu(-1.5), QStringLiteral("lepší (−1,5 %)"));
    QCOMPARE(textTrendu(0.8), QStringLiteral("horší (+0,8 %)"));
    QCOMPARE(textTrendu(0.3), QStringLiteral("beze změny"));
    QCOMPARE(textTrendu(std::nullopt), QStringLiteral("—"));
}

void TstMojeKlavesy::zamenyVeSlove_data()
{
    QTest::addColumn<QString>("slovo");
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("zameny");
    QTest::newRow("y typed as z") << "byl"
                                  << "bzl"
                                  << "z místo y";
    QTest::newRow("í typed as ý") << "bílý"
                                  << "býlý"
                                  << "ý místo í";
    QTest::newRow("two places, one pair") << "myslíš"
                                          << "mzslíš"
                                          << "z místo y";
    QTest::newRow("two pairs in order") << "řekl"
                                        << "rekk"
                                        << "r místo ř, k místo l";
    QTest::newRow("nothing differs") << "les"
                                     << "les"
                                     << "";
}

void TstMojeKlavesy::zamenyVeSlove()
{
    QFETCH(QString, slovo);
    QFETCH(QString, napsano);
    QFETCH(QString, zameny);
    QCOMPARE(::zameny(slovo, napsano), zameny);
}

void TstMojeKlavesy::oknoSUdaji()
{
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    const int a = klavesa(u'a'), r = klavesa(u'ř'), uu = klavesa(u'ů');
    // Two weeks ago ř went badly; this week it goes better, ů worse.
    QVERIFY(u.zapsat(sezeni(QStringLiteral("Šárka"), kDnes - 14,
                            {{a, cetnosti(200, 0, 200)}, {r, cetnosti(40, 8, 400)}, {uu, cetnosti(40, 0, 700)}},
                            {{QStringLiteral("byl"), QStringLiteral("bzl"), 3},
                             {QStringLiteral("byl"), QStringLiteral("bil"), 1},
                             {QStringLiteral("bílý"), QStringLiteral("býlý"), 2}})));
    QVERIFY(u.zapsat(sezeni(QStringLiteral("Šárka"), kDnes - 2,
                            {{a, cetnosti(200, 0, 200)}, {r, cetnosti(40, 4, 400)}, {uu, cetnosti(40, 4, 700)}})));
    // Another identity's figures stay its own.
    QVERIFY(u.zapsat(sezeni(QStringLiteral("Karel"), kDnes, {{klavesa(u'x'), cetnosti(50, 50, 900)}})));

    frmMojeKlavesy okno(&u, QStringLiteral("šárka"), kDnes, 200);
    QVERIFY(!ovladac<QLabel>(&okno, "lblPrazdno")->isVisibleTo(&okno));
    auto *klavesy = ovladac<QTreeWidget>(&okno, "lstKlavesy");
    QCOMPARE(klavesy->topLevelItemCount(), 3);
    // ř (15 % errors) is weakest, then the slow ů, then a.
    QCOMPARE(klavesy->topLevelItem(0)->text(0), QStringLiteral("ř"));
    QCOMPARE(klavesy->topLevelItem(0)->text(1), QStringLiteral("80"));
    QCOMPARE(klavesy->topLevelItem(0)->text(2), QStringLiteral("15 %"));
    QCOMPARE(klavesy->topLevelItem(0)->text(5), QStringLiteral("lepší (−10 %)"));
    QCOMPARE(klavesy->topLevelItem(1)->text(0), QStringLiteral("ů"));
    QCOMPARE(klavesy->topLevelItem(1)->text(5), QStringLiteral("horší (+10 %)"));
    QCOMPARE(klavesy->topLevelItem(2)->text(0), QStringLiteral("a"));
    QCOMPARE(klavesy->topLevelItem(2)->text(5), QStringLiteral("beze změny"));

    auto *slova = ovladac<QTreeWidget>(&okno, "lstSlova");
    QCOMPARE(slova->topLevelItemCount(), 2);
    QCOMPARE(slova->topLevelItem(0)->text(0), QStringLiteral("byl"));
    QCOMPARE(slova->topLevelItem(0)->text(1), QStringLiteral("4×"));
    QCOMPARE(slova->topLevelItem(0)->text(2), QStringLiteral("bzl 3× (z místo y); bil (i místo y)"));
    QCOMPARE(slova->topLevelItem(1)->text(2), QStringLiteral("býlý 2× (ý místo í)"));

    // The map: error rate first, then speed, then the change of this week.
    auto *mapa = ovladac<MapaKlaves>(&okno, "mapaKlaves");
    QCOMPARE(mapa->hodnoty().value(r).text, QStringLiteral("15 %"));
    QVERIFY(!mapa->hodnoty().contains(klavesa(u'x')));
    ovladac<QRadioButton>(&okno, "optRychlost")->click();
    QCOMPARE(okno.meritko(), MeritkoMapy::Rychlost);
    QVERIFY(mapa->hodnoty().value(uu).mira > 0.9); // about 86 a minute against 200
    QCOMPARE(mapa->hodnoty().value(a).mira, 0.0);
    ovladac<QRadioButton>(&okno, "optZmena")->click();
    QCOMPARE(mapa->hodnoty().value(r).text, QStringLiteral("−10"));
    QCOMPARE(mapa->hodnoty().value(uu).text, QStringLiteral("+10"));
    QVERIFY(mapa->hodnoty().value(r).mira < mapa->hodnoty().value(a).mira);

    // The drill's button shows once the drill can be started, and closes the window first.
    auto *trenink = ovladac<QPushButton>(&okno, "cmdTrenink");
    QVERIFY(!trenink->isVisibleTo(&okno));
    bool spusteno = false;
    okno.nastavitTrenink([&] { spusteno = !okno.isVisible(); });
    QVERIFY(trenink->isVisibleTo(&okno));
    okno.show();
    trenink->click();
    QVERIFY(spusteno);
}

void TstMojeKlavesy::oknoBezUdaju_data()
{
    QTest::addColumn<QString>("identita");
    QTest::addColumn<bool>("uloziste");
    QTest::addColumn<QString>("zacatek");
    QTest::newRow("nothing recorded yet") << "Karel" << true << "Zatím tu nic není.";
    QTest::newRow("the main identity") << "Hlavni" << true << "Pod hlavní identitou se statistiky kláves neukládají.";
    QTest::newRow("no statistics") << "Karel" << false << "Statistiky kláves teď nelze přečíst.";
}

void TstMojeKlavesy::oknoBezUdaju()
{
    QFETCH(QString, identita);
    QFETCH(bool, uloziste);
    QFETCH(QString, zacatek);
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    // Figures of someone else, which none of these may show.
    QVERIFY(u.zapsat(sezeni(QStringLiteral("Šárka"), kDnes, {{klavesa(u'a'), cetnosti(50, 5, 300)}})));
    frmMojeKlavesy okno(uloziste ? &u : nullptr, identita, kDnes, 200);
    okno.nastavitTrenink([] {});
    auto *prazdno = ovladac<QLabel>(&okno, "lblPrazdno");
    QVERIFY(prazdno->isVisibleTo(&okno));
    QVERIFY2(prazdno->text().startsWith(zacatek), qPrintable(prazdno->text()));
    QVERIFY(!ovladac<QWidget>(&okno, "picObsah")->isVisibleTo(&okno));
    QVERIFY(!ovladac<QPushButton>(&okno, "cmdTrenink")->isVisibleTo(&okno));
    QCOMPARE(ovladac<QTreeWidget>(&okno, "lstKlavesy")->topLevelItemCount(), 0);
}

void TstMojeKlavesy::stranaKlavesniceTestu()
{
    // "ř" typed as "r" twice out of four.
    const HotovyTest test = vyuka(QStringLiteral("řa řa řa řa"), QStringLiteral("ra řa ra řa"));
    frmVyhodnoceni okno(test);
    okno.pridatStranuKlavesnice(new MapaTestu(ulozeneUhozy(test.uhozy), 200));
    auto *zalozky = ovladac<QTabWidget>(&okno, "TabStrip1");
    QCOMPARE(zalozky->tabText(zalozky->count() - 1), QStringLiteral("Klávesnice"));
    // Loading the window again keeps the page.
    okno.Form_Load();
    QCOMPARE(zalozky->tabText(zalozky->count() - 1), QStringLiteral("Klávesnice"));
    auto *strana = ovladac<QWidget>(&okno, "picKlavesnice");
    QVERIFY(!strana->isVisibleTo(&okno));
    zalozky->setCurrentIndex(zalozky->count() - 1);
    QVERIFY(strana->isVisibleTo(&okno));
    QVERIFY(!ovladac<QWidget>(&okno, "picProtokol")->isVisibleTo(&okno));
    auto *mapa = ovladac<MapaKlaves>(strana, "mapaTestu");
    QCOMPARE(mapa->hodnoty().value(klavesa(u'ř')).text, QStringLiteral("50 %"));
    QCOMPARE(mapa->hodnoty().value(klavesa(u'a')).text, QStringLiteral("0,0 %"));
    QVERIFY(!ovladac<QLabel>(strana, "lblBezUhozu")->isVisibleTo(&okno));
    ovladac<QRadioButton>(strana, "optRychlostTestu")->click();
    // 300 ms apart: about 200 a minute (the first keystroke is untimed).
    QCOMPARE(mapa->hodnoty().value(klavesa(u'a')).text, QStringLiteral("197"));
    zalozky->setCurrentIndex(0);
    QVERIFY(!strana->isVisibleTo(&okno));

    // A test without a keystroke log says so.
    MapaTestu bez({}, 200);
    QVERIFY(ovladac<QLabel>(&bez, "lblBezUhozu")->isVisibleTo(&bez));
    QVERIFY(!ovladac<MapaKlaves>(&bez, "mapaTestu")->isVisibleTo(&bez));
}

void TstMojeKlavesy::casyZeStatistik()
{
    // The progress takes a test's moment from its session: found by the
    // history record's title, date and time, in local time.
    QTemporaryDir slozka;
    UlozisteUhozu u(slozka.path());
    ZapisSezeni z = sezeni(QStringLiteral("Šárka"), kDnes, {{klavesa(u'a'), cetnosti(20, 0, 300)}});
    z.sezeni.zacatek = QStringLiteral("2025-12-14T08:59:30.250Z");
    QVERIFY(u.zapsat(z));
    ZapisSezeni poskozene = z;
    poskozene.sezeni.zacatek = QStringLiteral("včera");
    poskozene.sezeni.cas = QStringLiteral("11:00:00");
    QVERIFY(u.zapsat(poskozene));
    const std::optional<QList<SezeniKlaves>> ulozena = u.sezeni(QStringLiteral("ŠÁRKA"));
    QVERIFY(ulozena && ulozena->size() == 2);
    const CasyTestu casy = casyTestu(*ulozena);
    QCOMPARE(casy.size(), 1);
    const QDateTime kdy
        = casy.value(klicTestu(QStringLiteral("01 asdf"), QStringLiteral("14.12.2025"), QStringLiteral("10:00:00")));
    QCOMPARE(kdy, QDateTime(QDate(2025, 12, 14), QTime(8, 59, 30, 250), Qt::UTC));
    QCOMPARE(kdy.timeSpec(), Qt::LocalTime);
}

QTEST_MAIN(TstMojeKlavesy)
#include "tst_mojeklavesy.moc"
