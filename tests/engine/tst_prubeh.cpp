// The typing session without a window: free copying, line-by-line practice and
// scored dictation driven keystroke by keystroke, with the clock's moments
// given as arguments, to the finished test and its keystroke log.

#include "testsupport.h"

#include "engine/hodiny.h"
#include "engine/prubehtestu.h"
#include "evaluation/zadani.h"

#include <QtTest>

namespace {

// Keystrokes of free copying as a box would report them: each character
// typed, "\b" a Backspace, "\n" Enter (a CR LF in the text).
struct Psani {
    PrubehTestu &p;
    double cas = 36000.0; // 10:00:00
    qint64 ms = 0;
    QString text;
    QList<PrubehTestu::ZmenaOpisu> zmeny;

    void napsat(const QString &klavesy, double krok = 0.25, bool diktafon = false)
    {
        for (QChar c : klavesy) {
            cas += krok;
            ms += qRound64(krok * 1000);
            if (c == QLatin1Char('\b')) {
                p.klavesaOpisu(Uhoz::Backspace);
                if (text.endsWith(QLatin1String("\r\n")))
                    text.chop(2);
                else
                    text.chop(1);
            } else if (c == QLatin1Char('\n')) {
                text += QLatin1String("\r\n");
            } else {
                text += c;
            }
            zmeny << p.zmenaOpisu(text, {cas, ms}, diktafon);
        }
    }
};

// A free-copying test of `minut` minutes on `text`, as the catalogue prepares it.
void pripravitOpis(PrubehTestu &p, const QString &text, int minut = 1, int ztrata = 20)
{
    p.Vymazat();
    p.priprava().rezim = Rezim::Cviceni;
    p.priprava().nazevTestu = QStringLiteral("001 Jaro");
    p.priprava().TestParameters.dobaTestu = qint16(minut);
    p.priprava().TestParameters.ztrataZaChybu = qint16(ztrata);
    p.nastavitZadani(QString());
    p.pridatZadani(upravitKonec(text));
}

QString zapis(const ZaznamUhozu &log)
{
    // One token a keystroke: typed/expected and + or -, "<" a Backspace.
    QStringList t;
    for (const Uhoz &u : log.uhozy()) {
        if (u.druh == Uhoz::Backspace) {
            t << QStringLiteral("<");
            continue;
        }
        const auto z = [](char16_t c) {
            return c == u'\n' ? QStringLiteral("⏎") : c == u' ' ? QStringLiteral("␣") : QString(QChar(c));
        };
        t << z(u.napsany) + QLatin1Char('/') + (u.ocekavany ? z(u.ocekavany) : QStringLiteral("?"))
                + (u.zablokovany   ? QLatin1Char('x')
                       : u.spravne ? QLatin1Char('+')
                                   : QLatin1Char('-'));
    }
    return t.join(QLatin1Char(' '));
}

} // namespace

class TstPrubeh : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinCzechLocale(); }
    void opisUhozPoUhozu_data();
    void opisUhozPoUhozu();
    void opisStartHodinyAKonec();
    void vyukaUhozPoUhozu_data();
    void vyukaUhozPoUhozu();
    void blokPoTrechChybach();
    void konecRadkuAKonecTextu();
    void diktat();
    void bezPrepisuSeNicNepocita();
    void mazaniBezOprav();
    void vymazatZacinaZnovu();
    void logNealokujePoTisiciUhozu();
};

// --- free copying -----------------------------------------------------------------------

void TstPrubeh::opisUhozPoUhozu_data()
{
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<QStringList>("udaje"); // the six results as the result window shows them
    QTest::addColumn<QString>("log");
    QTest::addColumn<int>("opravy");

    QTest::newRow("faultless") << QStringLiteral("Jaro je") << QStringList{"8", "0", "00 : 02", "8", "240", "0"}
                               << QStringLiteral("J/J+ a/a+ r/r+ o/o+ ␣/␣+ j/j+ e/e+") << 0;
    QTest::newRow("a wrong letter") << QStringLiteral("Jaro ke tu")
                                    << QStringList{"11", "1", "00 : 02", "0", "0", "9,0909"}
                                    << QStringLiteral("J/J+ a/a+ r/r+ o/o+ ␣/␣+ k/j- e/e+ ␣/␣+ t/t+ u/u+") << 0;
    // A letter typed wrong and corrected: the wrong one and the Backspace
    // stay in the log, the text is right.
    QTest::newRow("a correction") << QStringLiteral("Jaro k\bje") << QStringList{"8", "0", "00 : 02", "8", "240", "0"}
                                  << QStringLiteral("J/J+ a/a+ r/r+ o/o+ ␣/␣+ k/j- < j/j+ e/e+") << 1;
    // Enter where the target has a space is the same keystroke the
    // comparison accepts for it.
    // (The line break's two characters count, as gross keystrokes count them.)
    QTest::newRow("Enter for a space") << QStringLiteral("Jaro\nje")
                                       << QStringList{"11", "0", "00 : 02", "11", "330", "0"}
                                       << QStringLiteral("J/J+ a/a+ r/r+ o/o+ ⏎/⏎+ j/j+ e/e+") << 0;
}

void TstPrubeh::opisUhozPoUhozu()
{
    QFETCH(QString, klavesy);
    QFETCH(QStringList, udaje);
    QFETCH(QString, log);
    QFETCH(int, opravy);
    PrubehTestu p;
    pripravitOpis(p, QStringLiteral("Jaro je tu, jaro je tady."));
    Psani ps{p};
    ps.napsat(klavesy);
    QVERIFY(p.ukoncit(celeSekundy(ps.cas)));
    const HotovyTest t = p.vyhodnotit(QStringLiteral("13.12.2026   10:00:05"));
    QCOMPARE(t.udaje(), udaje);
    QCOMPARE(zapis(t.uhozy), log);
    QCOMPARE(t.uhozy.pocetOprav(), opravy);
    // Every keystroke after the first is timed; the first is not.
    QCOMPARE(t.uhozy[0].ms, -1);
    for (qsizetype i = 1; i < t.uhozy.size(); ++i)
        QCOMPARE(t.uhozy[i].ms, 250);
    // The history record holds what the window shows.
    const TZaznamTestu z = t.zaznamHistorie(QStringLiteral("13.12.2026"), QStringLiteral("10:00:05"));
    QCOMPARE(z.hlavicka, QStringLiteral("001 Jaro_13.12.2026_10:00:05_"));
    QCOMPARE(z.udaje, udaje.join(QLatin1Char('_')) + QLatin1Char('_'));
    QCOMPARE(z.napsanyText, ps.text);
}

void TstPrubeh::opisStartHodinyAKonec()
{
    PrubehTestu p;
    pripravitOpis(p, QStringLiteral("Jaro je tu."));
    Psani ps{p};
    ps.napsat(QStringLiteral("J"));
    // The first keystroke starts the test and its clock at once.
    QVERIFY(ps.zmeny[0].zmena && ps.zmeny[0].uhoz && ps.zmeny[0].zahajen && ps.zmeny[0].hodiny);
    QVERIFY(p.stav().testZahajen);
    QVERIFY(p.hodinyBezi());
    QCOMPARE(p.stav().TestParameters.zahajeni, 36000);
    QCOMPARE(p.stav().TestParameters.startHodin, 36000);
    ps.napsat(QStringLiteral("ar"));
    QVERIFY(!ps.zmeny[1].zahajen && !ps.zmeny[1].hodiny && ps.zmeny[1].uhoz);
    // The same text again (an input method's pre-edit) is no keystroke.
    QCOMPARE(p.zmenaOpisu(ps.text, {ps.cas, ps.ms}).zmena, false);
    QCOMPARE(p.uhozy().size(), 3);

    // The clock: samples every five seconds, the end at exactly one minute.
    double cas = ps.cas;
    int vzorky = 0;
    KrokHodin k;
    while (!k.konec) {
        cas = qMax(cas, p.pristiTik()) + 0.001;
        k = p.tik(cas);
        vzorky += k.vzorek;
    }
    QCOMPARE(vzorky, 11);
    QVERIFY(!p.hodinyBezi());
    QCOMPARE(p.stav().TestParameters.ukonceni - p.stav().TestParameters.zahajeni, 60);
    const HotovyTest t = p.vyhodnotit(QString());
    QCOMPARE(t.vysledky.dobaTestuText, QStringLiteral("1 : 00"));
    QCOMPARE(t.udaje().value(0), QStringLiteral("4")); // "Jar" with the capital's Shift

    // Inactivity: six seconds without a keystroke end the test; a playing
    // recording starts the count again.
    PrubehTestu q;
    pripravitOpis(q, QStringLiteral("Jaro."));
    Psani qs{q};
    qs.napsat(QStringLiteral("J"));
    for (int s = 1; s < 6; ++s)
        QVERIFY(!q.necinnost(false, 6));
    QVERIFY(!q.necinnost(true, 6));
    for (int s = 1; s < 6; ++s)
        QVERIFY(!q.necinnost(false, 6));
    QVERIFY(q.necinnost(false, 6));
    // A test that never started has no result.
    PrubehTestu r;
    pripravitOpis(r, QStringLiteral("Jaro."));
    QVERIFY(!r.ukoncit(36010));
}

// --- line-by-line practice -------------------------------------------------------------

void TstPrubeh::vyukaUhozPoUhozu_data()
{
    QTest::addColumn<QString>("klavesy");
    QTest::addColumn<QString>("druhy"); // S right, C wrong, R end of a line, T end of the text
    QTest::addColumn<QString>("zaznam");
    QTest::addColumn<QString>("log");

    QTest::newRow("faultless") << QStringLiteral("fj dk ff.") << QStringLiteral("SSRSSRSST")
                               << QStringLiteral("fj \r\ndk \r\nff.\r\n")
                               << QStringLiteral("f/f+ j/j+ ␣/␣+ d/d+ k/k+ ␣/␣+ f/f+ f/f+ ./.+");
    QTest::newRow("errors") << QStringLiteral("fk dkxff.") << QStringLiteral("SCRSSRSST")
                            << QStringLiteral("fk \r\ndkx\r\nff.\r\n")
                            << QStringLiteral("f/f+ k/j- ␣/␣+ d/d+ k/k+ x/␣- f/f+ f/f+ ./.+");
}

void TstPrubeh::vyukaUhozPoUhozu()
{
    QFETCH(QString, klavesy);
    QFETCH(QString, druhy);
    QFETCH(QString, zaznam);
    QFETCH(QString, log);
    PrubehTestu p;
    p.priprava().TestParameters.dobaTestu = 1;
    p.priprava().TestParameters.ztrataZaChybu = 10;
    p.zahajitVyuku(QStringLiteral("01 dfjk"), {QStringLiteral("fj\r"), QStringLiteral("dk "), QStringLiteral("ff.")});
    QVERIFY(p.priprava().vyuka());
    QString videno;
    Okamzik ted{36000.0, 0};
    for (QChar c : klavesy) {
        ted.cas += 0.5;
        ted.ms += 500;
        const PrubehTestu::UhozPraxe r = p.uhozVyuky(c, ted);
        QCOMPARE(r.stav, PrubehTestu::UhozPraxe::Posouzen);
        videno += QLatin1String("SCRT").at(int(r.u.druh));
    }
    QCOMPARE(videno, druhy);
    QCOMPARE(p.stav().zaznamVyuky, zaznam);
    // The end of the text ended the test at its last keystroke.
    QVERIFY(!p.hodinyBezi());
    QCOMPARE(p.stav().TestParameters.ukonceni, celeSekundy(ted.cas));
    // Nothing more can be typed.
    QCOMPARE(p.uhozVyuky(QLatin1Char('f'), ted).stav, PrubehTestu::UhozPraxe::NicKPsani);
    const HotovyTest t = p.vyhodnotit(QString());
    QCOMPARE(zapis(t.uhozy), log);
    QCOMPARE(t.vysledky.chybyTestu, qint16(druhy.count(QLatin1Char('C')) + (zaznam.contains('x') ? 1 : 0)));
}

void TstPrubeh::blokPoTrechChybach()
{
    PrubehTestu p;
    p.zahajitVyuku(QStringLiteral("01 dfjk"), {QStringLiteral("fjfjfj\r"), QStringLiteral("dd")});
    Okamzik ted{100.0, 0};
    auto uhoz = [&](QChar c, double za) {
        ted.cas += za;
        ted.ms += qRound64(za * 1000);
        return p.uhozVyuky(c, ted);
    };
    QVERIFY(!uhoz(QLatin1Char('x'), 0.2).u.blokovano);
    QVERIFY(!uhoz(QLatin1Char('x'), 0.2).u.blokovano);
    // The third error in a row starts the block.
    QVERIFY(uhoz(QLatin1Char('x'), 0.2).u.blokovano);
    QVERIFY(p.stav().blokovano);
    // For a second every key is lost, and kept in the log as lost.
    QCOMPARE(uhoz(QLatin1Char('f'), 0.5).stav, PrubehTestu::UhozPraxe::Blokovan);
    QCOMPARE(uhoz(QLatin1Char('j'), 0.49).stav, PrubehTestu::UhozPraxe::Blokovan);
    QCOMPARE(p.stav().zaznamVyuky, QStringLiteral("xxx"));
    // A second after the third error, the next key is judged.
    const PrubehTestu::UhozPraxe r = uhoz(QLatin1Char('j'), 0.02);
    QCOMPARE(r.stav, PrubehTestu::UhozPraxe::Posouzen);
    QVERIFY(!p.stav().blokovano);
    QCOMPARE(p.stav().zaznamVyuky, QStringLiteral("xxxj"));
    QCOMPARE(p.stav().pocetChyb, 3);
    QCOMPARE(zapis(p.uhozy()), QStringLiteral("x/f- x/j- x/f- f/jx j/jx j/j+"));
}

void TstPrubeh::konecRadkuAKonecTextu()
{
    // The last character of a line cut at a space is finished by a space; a
    // wrong one there still ends the line, counted as an error.
    PrubehTestu p;
    p.zahajitVyuku(QStringLiteral("x"), {QStringLiteral("ab "), QStringLiteral("c")});
    Okamzik ted{10.0, 0};
    for (QChar c : QStringLiteral("ab"))
        QCOMPARE(p.uhozVyuky(c, ted).u.druh, UhozVyuky::Spravne);
    QVERIFY(p.radek().naKonciRadku());
    const UhozVyuky u = p.uhozVyuky(QLatin1Char('q'), ted).u;
    QCOMPARE(u.druh, UhozVyuky::KonecRadku);
    QVERIFY(u.chyba);
    QCOMPARE(p.radek().radek, QStringLiteral("c"));
    QCOMPARE(p.stav().hotoveRadky, qint16(1));
    QCOMPARE(p.uhozVyuky(QLatin1Char('c'), ted).u.druh, UhozVyuky::KonecTextu);
    QCOMPARE(p.stav().zaznamVyuky, QStringLiteral("abq\r\nc\r\n"));
    // The practice again from its first line.
    p.obnovitRadky();
    QCOMPARE(p.radek().radek, QStringLiteral("ab "));
}

// --- dictation --------------------------------------------------------------------------

void TstPrubeh::diktat()
{
    PrubehTestu p;
    p.Vymazat();
    p.pripravitDiktat(QStringLiteral("Diktát: 02 Počasí"), 2, 10, QStringLiteral("Zítra bude pršet."));
    QVERIFY(p.diktat());
    QCOMPARE(p.stav().zadaniCil, QStringLiteral("Zítra bude pršet.\r\n").repeated(5));
    Psani ps{p};
    // With the dictaphone panel open a scored dictation counts and runs its clock.
    ps.napsat(QStringLiteral("Zitra bude"), 0.25, true);
    QVERIFY(ps.zmeny[0].uhoz && ps.zmeny[0].zahajen && ps.zmeny[0].hodiny);
    QVERIFY(p.ukoncit(celeSekundy(ps.cas)));
    const HotovyTest t = p.vyhodnotit(QString());
    QCOMPARE(t.stav.nazevTestu, QStringLiteral("Diktát: 02 Počasí"));
    QCOMPARE(t.vysledky.chybyTestu, qint16(1));
    QCOMPARE(zapis(t.uhozy), QStringLiteral("Z/Z+ i/í- t/t+ r/r+ a/a+ ␣/␣+ b/b+ u/u+ d/d+ e/e+"));
    // Closing the dictation takes its test with it.
    p.zrusitDiktat();
    QVERIFY(!p.diktat());
    QCOMPARE(p.priprava().rezim, Rezim::Zadny);
    QVERIFY(p.stav().zadaniCil.isEmpty());
}

void TstPrubeh::bezPrepisuSeNicNepocita()
{
    // A recording without a transcript: the window ignores typing, and a
    // change with the panel open starts nothing even when it is counted.
    PrubehTestu p;
    p.ignorovatVstup(true);
    Psani ps{p};
    ps.napsat(QStringLiteral("Ahoj"), 0.25, true);
    QVERIFY(!ps.zmeny[0].uhoz);
    QVERIFY(!p.stav().testZahajen);
    QCOMPARE(p.uhozy().size(), 0);
    QCOMPARE(p.stav().napsanyText, QStringLiteral("Ahoj"));
    PrubehTestu q;
    Psani qs{q};
    qs.napsat(QStringLiteral("A"), 0.25, true);
    QVERIFY(!qs.zmeny[0].hodiny);
    QVERIFY(!q.hodinyBezi());
}

void TstPrubeh::mazaniBezOprav()
{
    // Backspace without corrections: a space added and deleted, one Backspace
    // in the log that deleted nothing.
    PrubehTestu p;
    pripravitOpis(p, QStringLiteral("Jaro je tu."));
    Psani ps{p};
    ps.napsat(QStringLiteral("Jaro"));
    p.zacitMazaniBezOprav();
    p.zmenaOpisu(ps.text + QLatin1Char(' '), {ps.cas, ps.ms});
    p.zmenaOpisu(ps.text, {ps.cas, ps.ms});
    p.skoncitMazaniBezOprav({ps.cas, ps.ms + 100});
    ps.napsat(QStringLiteral(" je"));
    QCOMPARE(p.stav().napsanyText, QStringLiteral("Jaro je"));
    p.ukoncit(celeSekundy(ps.cas));
    const HotovyTest t = p.vyhodnotit(QString());
    QCOMPARE(zapis(t.uhozy), QStringLiteral("J/J+ a/a+ r/r+ o/o+ < ␣/␣+ j/j+ e/e+"));
    QCOMPARE(t.uhozy.pocetOprav(), 1);
}

void TstPrubeh::vymazatZacinaZnovu()
{
    PrubehTestu p;
    pripravitOpis(p, QStringLiteral("Jaro je tu."));
    Psani ps{p};
    ps.napsat(QStringLiteral("Jaro"));
    p.tik(ps.cas + 6);
    p.Vymazat();
    QVERIFY(!p.stav().testZahajen);
    QVERIFY(!p.hodinyBezi());
    QVERIFY(p.stav().napsanyText.isEmpty());
    QCOMPARE(p.stav().pocetVzorku, qint16(0));
    QCOMPARE(p.uhozy().size(), 0);
    // The set-up and the target stay for another attempt.
    QCOMPARE(p.priprava().nazevTestu, QStringLiteral("001 Jaro"));
    QVERIFY(!p.stav().zadaniCil.isEmpty());
    Psani znovu{p, 40000.0};
    znovu.napsat(QStringLiteral("J"));
    QVERIFY(znovu.zmeny[0].zahajen);
    QCOMPARE(p.stav().TestParameters.zahajeni, 40000);
}

void TstPrubeh::logNealokujePoTisiciUhozu()
{
    // Room for a test's keystrokes is made at its start: a ten-minute test
    // typed fast does not make the log grow.
    PrubehTestu p;
    pripravitOpis(p, QStringLiteral("Jaro je tu.").repeated(100), 10);
    Psani ps{p};
    ps.napsat(QStringLiteral("J"));
    const qsizetype kapacita = p.uhozy().kapacita();
    QVERIFY(kapacita >= 10 * 60 * 10);
    ps.napsat(QStringLiteral("aro je tu.").repeated(500), 0.1);
    QCOMPARE(p.uhozy().size(), 5001);
    QCOMPARE(p.uhozy().kapacita(), kapacita);
}

QTEST_GUILESS_MAIN(TstPrubeh)
#include "tst_prubeh.moc"
