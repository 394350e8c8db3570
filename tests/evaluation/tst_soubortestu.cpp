// A whole test file as the history browser works on it: every record with its
// place in the file, the unread rest, deleting one record (byte-exact, only
// when it is still the one chosen), emptying, and which files are read at all.

#include "evaluation/historie.h"
#include "evaluation/soubortestu.h"
#include "platform/codec.h"
#include "platform/fso.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QtTest>
#include <sys/stat.h>

namespace {

const QString kUdaje = QStringLiteral("123_2_1 : 00_83_83_1,626_");

QString zaznam(const QString &nazev, const QString &napsany = QStringLiteral("ab\r\ncd"),
               const QString &oznaceny = QStringLiteral("ab\r\nc_"))
{
    return nazev + QStringLiteral("_13.12.2026_10:00:00_\r\n") + kUdaje + QStringLiteral("\r\n") + napsany
        + QStringLiteral("#\r\n") + oznaceny + QStringLiteral("#\r\n");
}

QString zaznamy(int pocet)
{
    QString text;
    for (int k = 1; k <= pocet; ++k)
        text += zaznam(QStringLiteral("Test č. %1").arg(k), QStringLiteral("text %1").arg(k),
                       QStringLiteral("t_xt %1").arg(k));
    return text;
}

} // namespace

class TstSouborTestu : public QObject {
    Q_OBJECT

private slots:
    void init() { m_kontext = std::make_unique<TestContext>(); }
    void cleanup() { m_kontext.reset(); }

    void jakoOtevrit_data();
    void jakoOtevrit();
    void viceNezSto();
    void smazatJeden_data();
    void smazatJeden();
    void smazatZeStoPadesati();
    void zmenenySouborNemaze_data();
    void zmenenySouborNemaze();
    void smazatZChybejicihoSouboru();
    void vyprazdnit();
    void historieNeniOdkaz();
    void coSeCte_data();
    void coSeCte();

private:
    QString soubor(const QString &jmeno) const { return m_kontext->programFolder() + "/uzivatele/" + jmeno; }
    std::unique_ptr<TestContext> m_kontext;
};

void TstSouborTestu::jakoOtevrit_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<bool>("necitelnyZbytek");

    const QString dobry = zaznam("A");
    QTest::newRow("empty file") << "" << false;
    QTest::newRow("one record") << dobry << false;
    QTest::newRow("two records") << dobry + zaznam("B", "x", "_") << false;
    QTest::newRow("lone line feeds") << QString(dobry).replace("\r\n", "\n") << false;
    QTest::newRow("no line end at the end") << dobry.chopped(2) << false;
    QTest::newRow("blank lines after the records") << dobry + "\r\n\r\n" << false;
    QTest::newRow("ends inside the typed text") << dobry + "B_1.1.2026_10:00_\r\n" + kUdaje + "\r\nnedopsano\r\n"
                                                << true;
    QTest::newRow("header with too few fields")
        << dobry + "B_1.1.2026\r\n" + kUdaje + "\r\nx#\r\nx#\r\n" + dobry << true;
    QTest::newRow("typed text begins with a line end") << zaznam("A", "\r\nab", "\r\n_b") << false;
    QTest::newRow("empty texts") << zaznam("A", "", "") << false;
    // The texts that agree, "_" aside, tell where a text with a line ending
    // in "#" ends; a saved test file whose texts differ otherwise is read
    // at the first "#".
    QTest::newRow("typed line ending in #") << zaznam("A", "ab#\r\ncd", "ab#\r\ncd") + dobry << false;
    QTest::newRow("typed line ending in #, errors marked") << zaznam("A", "ab#\r\ncx", "a_#\r\nc_") + dobry << false;
    QTest::newRow("typed line ending in #, error past the end")
        << zaznam("A", "ab#\r\ncd", "ab#\r\ncd_") + dobry << false;
    QTest::newRow("texts that do not agree") << zaznam("A", "ab#\r\ncd", "ab# cd") + dobry << true;
}

void TstSouborTestu::jakoOtevrit()
{
    // The whole-file reader reads what the reader of the format reads, and
    // knows where each record lies.
    QFETCH(QString, obsah);
    QFETCH(bool, necitelnyZbytek);
    const QByteArray data = encodeCp1250(obsah);
    QVERIFY(writeBytes(soubor("c.tst"), data));
    THistorie h;
    h.vyprazdnit();
    const std::optional<int> precteno = OtevritSoubor(*app().fso, soubor("c.tst"), h);
    QVERIFY(precteno);

    const TSouborTestu s = rozebratSouborTestu(data);
    QCOMPARE(s.zaznamy.size(), *precteno);
    qsizetype konec = 0;
    for (int k = 1; k <= *precteno; ++k) {
        const TZaznamVSouboru &z = s.zaznamy.at(k - 1);
        QVERIFY(stejnyZaznam(z.zaznam, h.zaznam(k)));
        QCOMPARE(z.polaHlavicky, h.polaHlavicky.at(k - 1));
        QCOMPARE(z.polaUdaju, h.polaUdaju.at(k - 1));
        QCOMPARE(z.od, konec); // records follow each other without a gap
        QVERIFY(z.po > z.od);
        konec = z.po;
    }
    QCOMPARE(s.konecCteni, konec);
    QCOMPARE(s.zbyvaNecitelne(), necitelnyZbytek);
    // The append's check of the tail agrees on where the whole records end.
    const TKonecZaznamu k = najitKonecZaznamu(data);
    QCOMPARE(k.pocet, *precteno);
    QCOMPARE(k.delka, konec);
}

void TstSouborTestu::viceNezSto()
{
    // The reader of the format stops at 100; the browser's reader reads all.
    const QByteArray data = encodeCp1250(zaznamy(150));
    const TSouborTestu s = rozebratSouborTestu(data);
    QCOMPARE(s.zaznamy.size(), 150);
    QCOMPARE(s.zaznamy.last().polaHlavicky.value(0), QString::fromUtf8("Test č. 150"));
    QCOMPARE(s.konecCteni, data.size());
    QVERIFY(!s.zbyvaNecitelne());
}

void TstSouborTestu::smazatJeden_data()
{
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("zbyde");

    const QString a = zaznam("A", "aa", "a_"), b = zaznam("B", "bb", "_b"), c = zaznam("C", "cc", "cc");
    const QString vadny = QStringLiteral("D_1.1.2026\r\nrozbitý záznam\r\nŽluťoučký kůň#\r\n");
    QTest::newRow("the 2nd of 3") << a + b + c << 2 << a + c;
    QTest::newRow("the 1st of 3") << a + b + c << 1 << b + c;
    QTest::newRow("the last of 3") << a + b + c << 3 << a + b;
    QTest::newRow("the only one") << a << 1 << "";
    QTest::newRow("last one without a line end") << a + b.chopped(2) << 2 << a;
    QTest::newRow("before one without a line end") << a + b.chopped(2) << 1 << b.chopped(2);
    QTest::newRow("unreadable rest kept") << a + b + vadny + c << 1 << b + vadny + c;
    QTest::newRow("lone line feeds kept")
        << QString(a + b + c).replace("\r\n", "\n") << 2 << QString(a + c).replace("\r\n", "\n");
}

void TstSouborTestu::smazatJeden()
{
    QFETCH(QString, obsah);
    QFETCH(int, n);
    QFETCH(QString, zbyde);
    QVERIFY(writeBytes(soubor("s.ide"), encodeCp1250(obsah)));
    const TSouborTestu pred = rozebratSouborTestu(encodeCp1250(obsah));

    TSouborTestu po;
    QCOMPARE(smazatZaznam(soubor("s.ide"), n, pred.zaznamy.at(n - 1).zaznam, &po), VysledekMazani::Smazano);
    QCOMPARE(readBytes(soubor("s.ide")), encodeCp1250(zbyde));
    // What the browser keeps is the file as it now is.
    const TSouborTestu znovu = rozebratSouborTestu(encodeCp1250(zbyde));
    QCOMPARE(po.zaznamy.size(), znovu.zaznamy.size());
    for (qsizetype i = 0; i < po.zaznamy.size(); ++i) {
        QVERIFY(stejnyZaznam(po.zaznamy.at(i).zaznam, znovu.zaznamy.at(i).zaznam));
        QCOMPARE(po.zaznamy.at(i).od, znovu.zaznamy.at(i).od);
        QCOMPARE(po.zaznamy.at(i).po, znovu.zaznamy.at(i).po);
    }
    QCOMPARE(po.konecCteni, znovu.konecCteni);
    QCOMPARE(po.data, encodeCp1250(zbyde));
}

void TstSouborTestu::smazatZeStoPadesati()
{
    // A history of 150 tests keeps 149 when one is deleted, byte for byte.
    const QByteArray data = encodeCp1250(zaznamy(150));
    QVERIFY(writeBytes(soubor("velka.ide"), data));
    const TSouborTestu pred = rozebratSouborTestu(data);
    QCOMPARE(smazatZaznam(soubor("velka.ide"), 7, pred.zaznamy.at(6).zaznam), VysledekMazani::Smazano);
    const QByteArray po = readBytes(soubor("velka.ide"));
    QByteArray ocekavano = data;
    ocekavano.remove(pred.zaznamy.at(6).od, pred.zaznamy.at(6).po - pred.zaznamy.at(6).od);
    QCOMPARE(po, ocekavano);
    QCOMPARE(rozebratSouborTestu(po).zaznamy.size(), 149);
    // No temporary file is left behind.
    QCOMPARE(QDir(m_kontext->programFolder() + "/uzivatele").entryList(QDir::Files | QDir::Hidden),
             QStringList{"velka.ide"});
}

void TstSouborTestu::zmenenySouborNemaze_data()
{
    QTest::addColumn<QString>("zmena");
    QTest::addColumn<int>("zaznamuPotom");

    const QString a = zaznam("A", "aa", "a_"), b = zaznam("B", "bb", "_b"), c = zaznam("C", "cc", "cc");
    QTest::newRow("a record before it deleted") << b + c << 2;
    QTest::newRow("a record inserted before it") << a + zaznam("X", "xx", "xx") + b + c << 4;
    QTest::newRow("its typed text changed") << a + zaznam("B", "bx", "_b") + c << 3;
    QTest::newRow("its data line changed") << a + QString(b).replace("_83_83_", "_84_84_") + c << 3;
    QTest::newRow("file emptied") << "" << 0;
    QTest::newRow("file shortened") << a << 1;
}

void TstSouborTestu::zmenenySouborNemaze()
{
    // The list showed A, B, C and the learner deletes B (2); meanwhile the
    // file changed. Nothing is deleted and the browser gets the file as it is.
    QFETCH(QString, zmena);
    QFETCH(int, zaznamuPotom);
    const QString puvodni = zaznam("A", "aa", "a_") + zaznam("B", "bb", "_b") + zaznam("C", "cc", "cc");
    const TSouborTestu seznam = rozebratSouborTestu(encodeCp1250(puvodni));
    QVERIFY(writeBytes(soubor("z.ide"), encodeCp1250(zmena)));

    TSouborTestu nyni;
    QCOMPARE(smazatZaznam(soubor("z.ide"), 2, seznam.zaznamy.at(1).zaznam, &nyni), VysledekMazani::Zmeneno);
    QCOMPARE(readBytes(soubor("z.ide")), encodeCp1250(zmena));
    QCOMPARE(nyni.zaznamy.size(), zaznamuPotom);
}

void TstSouborTestu::smazatZChybejicihoSouboru()
{
    const TSouborTestu seznam = rozebratSouborTestu(encodeCp1250(zaznam("A")));
    QString chyba;
    QCOMPARE(smazatZaznam(soubor("chybi.ide"), 1, seznam.zaznamy.at(0).zaznam, nullptr, &chyba), VysledekMazani::Chyba);
    // The reason, for the message that says why nothing was deleted.
    QCOMPARE(chyba, QStringLiteral("soubor neexistuje"));
    QVERIFY(!QFileInfo::exists(soubor("chybi.ide")));
}

void TstSouborTestu::vyprazdnit()
{
    QVERIFY(writeBytes(soubor("v.ide"), encodeCp1250(zaznamy(3))));
    QVERIFY(vyprazdnitSouborTestu(soubor("v.ide")));
    QVERIFY(QFileInfo(soubor("v.ide")).isFile());
    QCOMPARE(readBytes(soubor("v.ide")), QByteArray());
    // A missing file is not made, a folder is not touched.
    QVERIFY(!vyprazdnitSouborTestu(soubor("chybi.ide")));
    QVERIFY(!QFileInfo::exists(soubor("chybi.ide")));
    QVERIFY(QDir().mkpath(soubor("slozka.ide")));
    QVERIFY(!vyprazdnitSouborTestu(soubor("slozka.ide")));
    QVERIFY(QFileInfo(soubor("slozka.ide")).isDir());
}

void TstSouborTestu::historieNeniOdkaz()
{
    // A link planted as an identity's history must not let the browser
    // rewrite or empty the file it leads to: reading, deleting one test and
    // deleting all refuse it and say why. A test file the learner opened is
    // followed where it leads.
    const QString jinde = m_kontext->programFolder() + "/jinde.tst";
    const QByteArray cizi = encodeCp1250(zaznamy(2));
    QVERIFY(writeBytes(jinde, cizi));
    const QString odkaz = soubor("Bob.ide");
    QVERIFY(QFile::link(jinde, odkaz));
    const TSouborTestu seznam = rozebratSouborTestu(cizi);

    QByteArray data;
    QCOMPARE(nacistSouborTestu(odkaz, data), CteniSouboru::NeniSoubor);
    QVERIFY(data.isEmpty());
    QString chyba;
    QCOMPARE(smazatZaznam(odkaz, 1, seznam.zaznamy.at(0).zaznam, nullptr, &chyba), VysledekMazani::Chyba);
    QVERIFY2(chyba.contains("odkaz"), qPrintable(chyba));
    chyba.clear();
    QVERIFY(!vyprazdnitSouborTestu(odkaz, &chyba));
    QVERIFY2(chyba.contains("odkaz"), qPrintable(chyba));
    QCOMPARE(readBytes(jinde), cizi);
    QVERIFY(QFileInfo(odkaz).isSymLink());

    QCOMPARE(nacistSouborTestu(odkaz, data, Links::Follow), CteniSouboru::Precteno);
    QCOMPARE(smazatZaznam(odkaz, 1, seznam.zaznamy.at(0).zaznam, nullptr, nullptr, Links::Follow),
             VysledekMazani::Smazano);
    QCOMPARE(rozebratSouborTestu(readBytes(jinde)).zaznamy.size(), 1);
    QVERIFY(vyprazdnitSouborTestu(odkaz, nullptr, Links::Follow));
    QCOMPARE(readBytes(jinde), QByteArray());
    QVERIFY(QFileInfo(odkaz).isSymLink()); // the link stays, its target was emptied
}

void TstSouborTestu::coSeCte_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<CteniSouboru>("vysledek");

    QTest::newRow("regular file") << "soubor" << CteniSouboru::Precteno;
    QTest::newRow("name in another case") << "jinak" << CteniSouboru::Precteno;
    QTest::newRow("missing") << "chybi" << CteniSouboru::Chybi;
    QTest::newRow("empty name") << "prazdne" << CteniSouboru::Chybi;
    QTest::newRow("folder") << "slozka" << CteniSouboru::NeniSoubor;
    QTest::newRow("FIFO") << "fifo" << CteniSouboru::NeniSoubor;
    QTest::newRow("device") << "zarizeni" << CteniSouboru::NeniSoubor;
}

void TstSouborTestu::coSeCte()
{
    // Nothing but a regular file is opened: a FIFO with no writer would
    // block the program for ever.
    QFETCH(QString, druh);
    QFETCH(CteniSouboru, vysledek);
    const QByteArray obsah = encodeCp1250(zaznam("Á"));
    QVERIFY(writeBytes(soubor("Pokus.tst"), obsah));
    QString cesta;
    if (druh == "soubor") {
        cesta = soubor("Pokus.tst");
    } else if (druh == "jinak") {
        cesta = soubor("POKUS.TST");
    } else if (druh == "chybi") {
        cesta = soubor("nic.tst");
    } else if (druh == "slozka") {
        cesta = soubor("slozka.tst");
        QVERIFY(QDir().mkpath(cesta));
    } else if (druh == "fifo") {
        cesta = soubor("roura.tst");
        QCOMPARE(::mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
    } else if (druh == "zarizeni") {
        cesta = QStringLiteral("/dev/zero");
    }
    QByteArray data;
    QCOMPARE(nacistSouborTestu(cesta, data), vysledek);
    QCOMPARE(data, vysledek == CteniSouboru::Precteno ? obsah : QByteArray());
}

QTEST_GUILESS_MAIN(TstSouborTestu)
#include "tst_soubortestu.moc"
