// The manual and its window: every shipped page opens and every link and
// picture of it reaches a shipped file, the worked examples agree with the
// result arithmetic, the exam norms' verdicts, the course progress and the
// weak-key drill's confidence and choice of keys, the
// search finds pages with and without diacritics, a manual that cannot be
// read says so, and "Nápověda → Obsah" opens one window.

#include "ovladace.h"
#include "testsupport.h"

#include "engine/frmzaklad.h"
#include "evaluation/hotovytest.h"
#include "evaluation/normy.h"
#include "evaluation/vypocet.h"
#include "evaluation/vyvoj.h"
#include "evaluation/zadani.h"
#include "help/frmnapoveda.h"
#include "help/napoveda.h"
#include "shell/prikazy.h"
#include "sources/kurz.h"
#include "sources/lekce.h"
#include "sources/trenink.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <sys/stat.h>

namespace {

// Every test that reads shipped pages reads them from here; the data-directory macro and the
// folder name are joined into one string literal at compile time.
const QString kPrirucka = QStringLiteral(TASTRO_DATA_DIR "/napoveda");

// The bytes are decoded as UTF-8. A file that cannot be opened gives an empty string rather than
// an error, so a missing page shows up later as a failed match, an empty title or a qFatal in
// prvek.
QString cist(const QString &soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The text of the element with `id` in a page (its tags dropped).
QString prvek(const QString &html, const QString &id)
{
    // Matches the first element carrying that id and captures lazily up to the first "</". Only
    // the text before the first closing tag inside the element is kept: for <span
    // id="priklad-hrube">14</span> the capture is "14". The id is inserted as pattern text, so ids
    // must hold only characters with no regex meaning, such as letters, digits and hyphens.
    const QRegularExpression rx(QStringLiteral("id=\"%1\"[^>]*>(.*?)</").arg(id),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = rx.match(html);
    // qFatal aborts the whole run, not just the current case, so a page that loses an id stops
    // every later test too.
    if (!m.hasMatch())
        qFatal("the page has no element \"%s\"", qPrintable(id));
    return textStranky(m.captured(1));
}

// The anchors a page offers to links ("priklad" of <a name="priklad">).
QStringList kotvy(const QString &html)
{
    // Values of both name= and id= attributes count as anchors. They are returned in document
    // order with duplicates kept, which lets the data functions probe for numbered example rows
    // such as "jistota-klavesa3".
    static const QRegularExpression rx(QStringLiteral("\\s(?:name|id)=\"([^\"]+)\""));
    QStringList k;
    for (auto it = rx.globalMatch(html); it.hasNext();)
        k.append(it.next().captured(1));
    return k;
}

// A history record with the fields an example gives: title, duration, gross
// keystrokes and errors, and for a lesson's mark the net keystrokes per minute
// and the error percentage. The net keystrokes, date and time are never read
// by what the examples show.
TZaznamVSouboru zaznamHistorie(const QString &nazev, const QString &doba, const QString &hrube, const QString &chyby,
                               const QString &zaMinutu = QStringLiteral("0"),
                               const QString &procento = QStringLiteral("0"))
{
    // Only the fields the examples supply carry meaning; the date and time are fixed filler.
    TZaznamVSouboru z;
    z.polaHlavicky = {nazev, QStringLiteral("10.12.26"), QStringLiteral("17:00:00")};
    // Data fields in record order: gross keystrokes, errors, duration, net keystrokes (always "0"
    // here), net per minute, error percentage.
    z.polaUdaju = {hrube, chyby, doba, QStringLiteral("0"), zaMinutu, procento};
    return z;
}

// The lesson numbers of "1–3, 5–62" ("žádná": none), as done flags over the
// chooser's entries (entry 0 is the introduction).
QList<bool> hotoveLekce(const QString &text, qsizetype pocet)
{
    // Index 0 is the introduction and is never set, because the loop rejects any range starting
    // below 1.
    QList<bool> hotove(pocet, false);
    // A single number or a range joined by an en dash. "1–3, 5" yields the matches (1,3) and
    // (5,5), which mark entries 1, 2, 3 and 5 as done.
    static const QRegularExpression rx(QStringLiteral("(\\d+)(?:\\s*–\\s*(\\d+))?"));
    for (auto it = rx.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int od = m.captured(1).toInt();
        const int po = m.captured(2).isEmpty() ? od : m.captured(2).toInt();
        // A lesson number of 0, a reversed range or a number past the chooser's last entry stops
        // the run instead of being silently dropped.
        if (od < 1 || po >= pocet || od > po)
            qFatal("no such lessons: %s", qPrintable(m.captured(0)));
        for (int i = od; i <= po; ++i)
            hotove[i] = true;
    }
    return hotove;
}

// Row `i` of the confidence example: a key's attempts, errors (in per cent
// on the page) and speed.
TUdajeKlavesy udajePrikladu(const QString &html, int i)
{
    // Row i reads the ids with i appended, so row 2 reads "jistota-pokusu2", "jistota-chyby2" and
    // "jistota-rychlost2".
    const auto id = [&](const char *nazev) { return prvek(html, QLatin1String(nazev) + QString::number(i)); };
    TUdajeKlavesy u;
    u.pokusu = id("jistota-pokusu").toInt();
    // QLocale() is the default locale, which init() pins to Czech, so a decimal comma parses.
    // "12,5" per cent becomes the fraction 0.125.
    u.chybovost = QLocale().toDouble(id("jistota-chyby")) / 100.0;
    u.rychlost = QLocale().toDouble(id("jistota-rychlost"));
    return u;
}

QList<frmNapoveda *> oknaNapovedy()
{
    // Both the type and the object name must match, so other top-level widgets are ignored.
    QList<frmNapoveda *> okna;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *n = qobject_cast<frmNapoveda *>(w); n && w->objectName() == QLatin1String("frmNapoveda"))
            okna.append(n);
    return okna;
}

// Called after every test so a window left open by one test does not change the window count
// checked in the next.
void zavritOkna()
{
    for (frmNapoveda *n : oknaNapovedy())
        delete n;
}

std::unique_ptr<frmNapoveda> oknoPrirucky(const QString &slozka)
{
    // The loader's own explanation goes into the fatal message, and a manual that does not load
    // stops the run.
    QString zprava;
    std::optional<Prirucka> p = nacistPrirucku(slozka, &zprava);
    if (!p)
        qFatal("the manual does not open: %s", qPrintable(zprava));
    return std::make_unique<frmNapoveda>(std::move(*p));
}

void zapsat(const QString &soubor, const QByteArray &obsah)
{
    // On a failed write, QVERIFY records the failure and returns from this helper only; the
    // calling test carries on.
    QVERIFY(writeBytes(soubor, obsah));
}

QByteArray stranka(const QString &titulek, const QString &telo)
{
    // The multi-argument arg replaces %1 and %2 in a single pass, so a percent sign inside the
    // title is not substituted again. The charset meta declares the UTF-8 the bytes are encoded
    // in.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>%2</body></html>")
        .arg(titulek, telo)
        .toUtf8();
}

} // namespace

class TstNapoveda : public QObject {
    Q_OBJECT
private slots:
    // Pinned before each test so numbers are parsed and formatted with Czech separators, as on the
    // pages.
    void init() { pinCzechLocale(); }
    void cleanup() { zavritOkna(); }

    void strankyOtevrou_data();
    void strankyOtevrou();
    void odkazyVedouNaSoubory_data();
    void odkazyVedouNaSoubory();
    void prikladVysledku();
    void prikladNormy();
    void prikladZkousky_data();
    void prikladZkousky();
    void prikladSouhrnuNorem();
    void prikladZnackyLekce();
    void prikladDalsiLekce_data();
    void prikladDalsiLekce();
    void prikladJistoty_data();
    void prikladJistoty();
    void prikladTreninku();
    void hledaniVPrirucce_data();
    void hledaniVPrirucce();
    void pravidlaHledani_data();
    void pravidlaHledani();
    void hledaniVOkne();
    void zpetAVpred();
    void chybiNapoveda_data();
    void chybiNapoveda();
    void strankaNejdeZobrazit_data();
    void strankaNejdeZobrazit();
    void menuOtevreJednoOkno();
};

void TstNapoveda::strankyOtevrou_data()
{
    QTest::addColumn<QString>("soubor");
    // One data row per HTML file in the shipped folder. At least two are required, so an empty or
    // index-only folder fails here.
    const QStringList stranky = QDir(kPrirucka).entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(stranky.size() > 1);
    for (const QString &s : stranky)
        QTest::newRow(qPrintable(s)) << s;
}

void TstNapoveda::strankyOtevrou()
{
    QFETCH(QString, soubor);
    // Each row opens a fresh window, so no page opened earlier can affect the contents selection
    // checked below.
    const auto okno = oknoPrirucky(kPrirucka);
    okno->otevritStranku(soubor);
    QCOMPARE(okno->aktualniStranka(), soubor);
    auto *txt = ovladac<QTextBrowser>(okno.get(), QStringLiteral("txtStranka"));
    // The expected title is taken from the file itself, independently of the window.
    const QString titulek = titulekStranky(cist(kPrirucka + QLatin1Char('/') + soubor));
    QVERIFY(!titulek.isEmpty());
    QCOMPARE(txt->documentTitle(), titulek);
    // More than 100 characters of plain text rules out a page that renders as next to nothing.
    QVERIFY(txt->toPlainText().size() > 100);
    // Every page stands in the contents, where the list marks it.
    auto *obsah = ovladac<QListWidget>(okno.get(), QStringLiteral("lstObsah"));
    QVERIFY(obsah->currentItem());
    // Contents entries carry the file name in Qt::UserRole and the page title as their text.
    QCOMPARE(obsah->currentItem()->data(Qt::UserRole).toString(), soubor);
    QCOMPARE(obsah->currentItem()->text(), titulek);
}

void TstNapoveda::odkazyVedouNaSoubory_data()
{
    // Calling the other data function while this test's data is being built adds the same rows,
    // one per shipped page, to this test.
    strankyOtevrou_data();
}

void TstNapoveda::odkazyVedouNaSoubory()
{
    QFETCH(QString, soubor);
    const QString html = cist(kPrirucka + QLatin1Char('/') + soubor);
    const auto okno = oknoPrirucky(kPrirucka);
    okno->otevritStranku(soubor);
    auto *txt = ovladac<QTextBrowser>(okno.get(), QStringLiteral("txtStranka"));
    const QStringList odkazy = odkazyStranky(html);
    QVERIFY(!odkazy.isEmpty());
    for (const QString &odkaz : odkazy) {
        const QUrl url(odkaz);
        // Any link with a scheme, such as http or file, fails: every link must be relative.
        QVERIFY2(url.scheme().isEmpty(), qPrintable(odkaz + QStringLiteral(": the manual links only to itself")));
        // An empty path is a fragment-only link to the same page. Other paths are resolved against
        // the page's own folder and cleaned, so "../x.html" from "a/b.html" becomes "x.html".
        const QString cil
            = url.path().isEmpty() ? soubor : QDir::cleanPath(QFileInfo(soubor).path() + '/' + url.path());
        const QString cesta = cestaVNapovede(kPrirucka, cil);
        QVERIFY2(QFileInfo(cesta).isFile(), qPrintable(odkaz + QStringLiteral(" does not reach a shipped file")));
        // A fragment must name an anchor that exists in the target file, checked against the file
        // on disk.
        if (url.hasFragment())
            QVERIFY2(kotvy(cist(cesta)).contains(url.fragment()), qPrintable(odkaz + QStringLiteral(": no anchor")));
        // Pictures come through the window's reader, relative to the page.
        if (cil.endsWith(QLatin1String(".png"))) {
            // The URL is passed as written in the page, so the browser resolves it against the
            // page it shows. The bytes must decode to a real image.
            const QVariant obrazek = txt->loadResource(QTextDocument::ImageResource, url);
            QVERIFY2(!QImage::fromData(obrazek.toByteArray()).isNull(), qPrintable(odkaz));
        }
    }
}

void TstNapoveda::prikladVysledku()
{
    const QString html = cist(kPrirucka + QStringLiteral("/testy.html"));
    // Runs the page's worked example through the same evaluation a finished exercise goes through.
    ModPromenne stav;
    stav.rezim = Rezim::Cviceni;
    stav.zadaniCil = sestavitCil(upravitKonec(prvek(html, QStringLiteral("priklad-zadani"))));
    stav.napsanyText = prvek(html, QStringLiteral("priklad-opis"));
    // With the start at 0, the end value is the test's length in seconds.
    stav.TestParameters.zahajeni = 0;
    stav.TestParameters.ukonceni = prvek(html, QStringLiteral("priklad-sekundy")).toInt();
    stav.TestParameters.ztrataZaChybu = qint16(prvek(html, QStringLiteral("priklad-ztrata")).toInt());
    QVERIFY(stav.TestParameters.ukonceni > 0);
    TVysledky vysledky;
    Vyhodnotit(stav, vysledky, QString());
    const TPopisky p = popiskyVysledku(vysledky);
    // All six labels must match the page character for character, including the decimal comma of
    // the percentage.
    QCOMPARE(prvek(html, QStringLiteral("priklad-hrube")), p.hrubeUhozy);
    QCOMPARE(prvek(html, QStringLiteral("priklad-chyby")), p.pocetChyb);
    QCOMPARE(prvek(html, QStringLiteral("priklad-doba")), p.dobaTestu);
    QCOMPARE(prvek(html, QStringLiteral("priklad-ciste")), p.cisteUhozy);
    QCOMPARE(prvek(html, QStringLiteral("priklad-zaminutu")), p.cisteUhozyMin);
    QCOMPARE(prvek(html, QStringLiteral("priklad-procento")), p.procentoChyb);
}

void TstNapoveda::prikladNormy()
{
    const QString html = cist(kPrirucka + QStringLiteral("/normy.html"));
    const qint32 hrube = prvek(html, QStringLiteral("norma-hrube")).toInt();
    const qint32 chyby = prvek(html, QStringLiteral("norma-chyby")).toInt();
    // The page gives minutes; the arithmetic works in seconds.
    const qint32 sekund = prvek(html, QStringLiteral("norma-minut")).toInt() * 60;
    QVERIFY(hrube > 0 && chyby > 0);
    // The prescribed figures at the usual loss of 20.
    const qint64 ciste = hrube - chyby * 20;
    QCOMPARE(prvek(html, QStringLiteral("norma-ciste")), textCisla(ciste));
    // Net keystrokes per minute: net × 60 divided through delitDolu by the seconds.
    QCOMPARE(prvek(html, QStringLiteral("norma-zaminutu")), textCisla(delitDolu(ciste * 60, sekund)));
    QCOMPARE(prvek(html, QStringLiteral("norma-procento")), textPevneCarky(procentoChyb(chyby, hrube)));
    // The verdicts of the norms as long as the test.
    const QList<PopisNormy> normy = normyDelky(sekund);
    // Exactly two norms must share the example's length, and each one's verdict must appear under
    // its own id.
    QCOMPARE(normy.size(), 2);
    QCOMPARE(prvek(html, QStringLiteral("norma-verdikt")),
             textVerdiktu(posouditNormou(normy[0], hrube, chyby, sekund)));
    QCOMPARE(prvek(html, QStringLiteral("norma-verdikt2")),
             textVerdiktu(posouditNormou(normy[1], hrube, chyby, sekund)));
}

void TstNapoveda::prikladZkousky_data()
{
    // An empty suffix reads "zkouska-hrube"; "2" reads "zkouska-hrube2" for the second example.
    QTest::addColumn<QString>("k"); // the suffix of the example's element ids
    QTest::newRow("run to its end") << "";
    QTest::newRow("ended early by F5") << "2";
}

void TstNapoveda::prikladZkousky()
{
    QFETCH(QString, k);
    const QString html = cist(kPrirucka + QStringLiteral("/normy.html"));
    const auto id = [&](const char *nazev) { return prvek(html, QLatin1String(nazev) + k); };
    std::optional<PopisNormy> norma;
    // The norm is found by the name shown on the page. If names repeated, the last match would
    // win.
    for (const PopisNormy &n : tabulkaNorem())
        if (n.nazev == id("zkouska-norma"))
            norma = n;
    QVERIFY(norma);
    const qint32 hrube = id("zkouska-hrube").toInt();
    const qint32 chyby = id("zkouska-chyby").toInt();
    const qint32 sekund = id("zkouska-minut").toInt() * 60;
    QVERIFY(hrube > 0 && chyby > 0 && sekund > 0);
    // The six results under the norm's own penalty, which the exam types with.
    const qint64 ciste = hrube - qint64(chyby) * norma->ztrata;
    QCOMPARE(id("zkouska-ciste"), textCisla(ciste));
    QCOMPARE(id("zkouska-zaminutu"), textCisla(delitDolu(ciste * 60, sekund)));
    QCOMPARE(id("zkouska-procento"), textPevneCarky(procentoChyb(chyby, hrube)));
    // The result window's verdict: the chosen norm's alone, over the time the
    // exam ran.
    HotovyTest t;
    // Built as the result window holds a finished exam: the chosen norm's key, its penalty and a
    // run from second 0.
    t.stav.rezim = Rezim::Cviceni;
    t.stav.norma = norma->klic;
    t.stav.TestParameters.zahajeni = 0;
    t.stav.TestParameters.ukonceni = sekund;
    t.stav.TestParameters.ztrataZaChybu = norma->ztrata;
    t.vysledky.hrubeUhozy = qint16(hrube);
    t.vysledky.chybyTestu = qint16(chyby);
    // Exactly one verdict is expected, so any verdict from another norm fails.
    QCOMPARE(t.verdikty(), QStringList{id("zkouska-verdikt")});
}

void TstNapoveda::prikladSouhrnuNorem()
{
    const QString html = cist(kPrirucka + QStringLiteral("/historie.html"));
    QList<TZaznamVSouboru> zaznamy;
    // Three example records from the page; the summary must be exactly the page's two rows, in
    // order.
    for (int i = 1; i <= 3; ++i) {
        const auto id = [&](const char *nazev) { return prvek(html, QLatin1String(nazev) + QString::number(i)); };
        zaznamy.append(zaznamHistorie(id("souhrn-nazev"), id("souhrn-doba"), id("souhrn-hrube"), id("souhrn-chyby")));
    }
    QCOMPARE(souhrnNorem(zaznamy),
             (QStringList{prvek(html, QStringLiteral("souhrn-radek1")), prvek(html, QStringLiteral("souhrn-radek2"))}));
}

void TstNapoveda::prikladZnackyLekce()
{
    const QString html = cist(kPrirucka + QStringLiteral("/lekce.html"));
    const QString lekce = prvek(html, QStringLiteral("kurz-lekce"));
    const QStringList lekci = seznamLekci();
    // The page's lesson must be a real chooser entry, otherwise its index below would be −1.
    QVERIFY(lekci.contains(lekce));
    QList<TZaznamVSouboru> zaznamy;
    // Four runs of the same lesson, differing only in duration, speed and error percentage as the
    // page lists them.
    for (int i = 1; i <= 4; ++i) {
        const auto id = [&](const char *nazev) { return prvek(html, QLatin1String(nazev) + QString::number(i)); };
        // Enough gross keystrokes: what decides a short run here is its time.
        zaznamy.append(zaznamHistorie(lekce, id("kurz-doba"), QStringLiteral("100"), QStringLiteral("1"),
                                      id("kurz-rychlost"), id("kurz-procento")));
    }
    const TPostupKurzu postup = postupKurzu(lekci, zaznamy);
    // postup.lekce is indexed like the lesson list. value() returns a default entry rather than
    // failing if it is shorter.
    const qsizetype i = lekci.indexOf(lekce);
    QCOMPARE(textLekce(lekce, postup.lekce.value(i)).simplified(), prvek(html, QStringLiteral("kurz-znacka")));
    // The lesson after the one done is the one selected.
    QCOMPARE(postup.dalsi, int(i) + 1);
}

void TstNapoveda::prikladDalsiLekce_data()
{
    QTest::addColumn<int>("radek");
    const QString html = cist(kPrirucka + QStringLiteral("/lekce.html"));
    // One row per numbered "kurz-hotoveN" anchor, named after the done-lessons text itself; i > 1
    // requires at least one row.
    int i = 1;
    for (; kotvy(html).contains(QStringLiteral("kurz-hotove%1").arg(i)); ++i)
        QTest::newRow(qPrintable(prvek(html, QStringLiteral("kurz-hotove%1").arg(i)))) << i;
    QVERIFY(i > 1);
}

void TstNapoveda::prikladDalsiLekce()
{
    QFETCH(int, radek);
    const QString html = cist(kPrirucka + QStringLiteral("/lekce.html"));
    const QList<bool> hotove
        = hotoveLekce(prvek(html, QStringLiteral("kurz-hotove%1").arg(radek)), seznamLekci().size());
    // The lesson number is compared as text with the page.
    QCOMPARE(QString::number(dalsiLekce(hotove)), prvek(html, QStringLiteral("kurz-dalsi%1").arg(radek)));
}

void TstNapoveda::prikladJistoty_data()
{
    QTest::addColumn<int>("radek");
    const QString html = cist(kPrirucka + QStringLiteral("/klavesy.html"));
    int i = 1;
    for (; kotvy(html).contains(QStringLiteral("jistota-klavesa%1").arg(i)); ++i)
        QTest::newRow(qPrintable(prvek(html, QStringLiteral("jistota-klavesa%1").arg(i)))) << i;
    QVERIFY(i > 1);
}

void TstNapoveda::prikladJistoty()
{
    QFETCH(int, radek);
    const QString html = cist(kPrirucka + QStringLiteral("/klavesy.html"));
    const TUdajeKlavesy u = udajePrikladu(html, radek);
    const double cil = prvek(html, QStringLiteral("jistota-cil")).toDouble();
    QVERIFY(u.pokusu > 0 && u.rychlost > 0 && cil > 0);
    // The confidence is formatted to two decimals in the pinned locale before being compared with
    // the page.
    QCOMPARE(prvek(html, QStringLiteral("jistota-vysledek%1").arg(radek)), textDesetinne(jistotaKlavesy(u, cil), 2));
}

void TstNapoveda::prikladTreninku()
{
    // The keys the drill trains among those of the example, and its title.
    const QString html = cist(kPrirucka + QStringLiteral("/klavesy.html"));
    QString klavesy;
    TUdajeKlaves udaje;
    // Keys are collected in the order the page lists them. Each key is the first character of its
    // cell, and its row data is stored under that character.
    for (int i = 1; kotvy(html).contains(QStringLiteral("jistota-klavesa%1").arg(i)); ++i) {
        const QChar c = prvek(html, QStringLiteral("jistota-klavesa%1").arg(i)).at(0);
        klavesy += c;
        udaje.insert(c, udajePrikladu(html, i));
    }
    const double cil = prvek(html, QStringLiteral("jistota-cil")).toDouble();
    // The weak keys chosen from the example's rows must produce the drill title the page shows.
    QCOMPARE(prvek(html, QStringLiteral("jistota-trenink")), nazevTreninku(nejslabsiKlavesy(klavesy, udaje, cil)));
}

void TstNapoveda::hledaniVPrirucce_data()
{
    QTest::addColumn<QString>("dotaz");
    // Only the first page found is checked, so the ranking order matters as well as the match.
    QTest::addColumn<QString>("stranka"); // the first page found

    QTest::newRow("with diacritics") << "mistrovská zkouška"
                                     << "normy.html";
    QTest::newRow("without diacritics") << "mistrovska zkouska"
                                        << "normy.html";
    QTest::newRow("capitals") << "MISTROVSKÁ ZKOUŠKA"
                              << "normy.html";
    QTest::newRow("the start of a word") << "převin"
                                         << "diktat.html";
    QTest::newRow("a word of one page") << "hmatové výstupky"
                                        << "klavesnice.html";
    QTest::newRow("the mock exam") << "zkouska nanecisto"
                                   << "normy.html";
    QTest::newRow("printing") << "tiskárna PDF"
                              << "tisk.html";
    QTest::newRow("the weak-key drill") << "slabých kláves"
                                        << "klavesy.html";
}

void TstNapoveda::hledaniVPrirucce()
{
    QFETCH(QString, dotaz);
    QFETCH(QString, stranka);
    const std::optional<Prirucka> p = nacistPrirucku(kPrirucka);
    QVERIFY(p);
    // Results are page indices into p->stranky; the first must be the expected page.
    const QList<int> nalezene = hledatVNapovede(p->stranky, dotaz);
    QVERIFY(!nalezene.isEmpty());
    QCOMPARE(p->stranky[nalezene.first()].soubor, stranka);
}

void TstNapoveda::pravidlaHledani_data()
{
    QTest::addColumn<QString>("dotaz");
    QTest::addColumn<QStringList>("nalezene");

    QTest::newRow("diacritics and case") << "CISTE uhozy" << QStringList{"a.html"};
    // "Odchyby" in c.html does not match "chyb" because only word starts count. The expected order
    // puts d.html, whose page starts three words with "chyb", before b.html.
    QTest::newRow("the start of a word, not its middle") << "chyb" << QStringList{"d.html", "b.html"};
    // Every word must be found on the same page, and no page holds both.
    QTest::newRow("every word") << "čisté chyby" << QStringList{};
    QTest::newRow("a word found in the title") << "titulek" << QStringList{"c.html"};
    QTest::newRow("nothing to look for") << "  , " << QStringList{};
    // "strong" occurs only inside a tag, and textStranky drops tags before indexing.
    QTest::newRow("text inside a tag is no word") << "strong" << QStringList{};
}

void TstNapoveda::pravidlaHledani()
{
    QFETCH(QString, dotaz);
    QFETCH(QStringList, nalezene);
    // Each page's searchable text is built the way the index builds it here: the title, then the
    // page text, with diacritics removed.
    const QList<StrankaNapovedy> stranky = {
        {"a.html", "A", bezDiakritiky("A " + textStranky("<p>Čisté <strong>úhozy</strong></p>"))},
        {"b.html", "B", bezDiakritiky("B " + textStranky("<p>Chyby se počítají.</p>"))},
        {"c.html", "Titulek", bezDiakritiky("Titulek " + textStranky("<p>Odchyby nejsou.</p>"))},
        {"d.html", "D", bezDiakritiky("D " + textStranky("<p>chyby, chybí, chyb&iacute;</p>"))},
    };
    QStringList vysledek;
    for (int i : hledatVNapovede(stranky, dotaz))
        vysledek.append(stranky[i].soubor);
    QCOMPARE(vysledek, nalezene);
}

void TstNapoveda::hledaniVOkne()
{
    const auto okno = oknoPrirucky(kPrirucka);
    okno->show();
    auto *hledat = ovladac<QLineEdit>(okno.get(), QStringLiteral("txtHledat"));
    auto *nalezene = ovladac<QListWidget>(okno.get(), QStringLiteral("lstNalezene"));
    // Typing alone fills the found list; no Return is needed for the search itself.
    QTest::keyClicks(hledat, QStringLiteral("mistrovska"));
    QVERIFY(nalezene->count() > 0);
    QCOMPARE(nalezene->item(0)->text(), QStringLiteral("Zkouškové normy"));
    QTest::keyClick(hledat, Qt::Key_Return);
    QCOMPARE(okno->aktualniStranka(), QStringLiteral("normy.html"));
    // The word is marked where it stands, with its diacritics.
    auto *txt = ovladac<QTextBrowser>(okno.get(), QStringLiteral("txtStranka"));
    // The query has no diacritics, yet the selection in the page is the word as written, with
    // them.
    QCOMPARE(txt->textCursor().selectedText().toLower(), QStringLiteral("mistrovská"));
    hledat->clear();
    QTest::keyClicks(hledat, QStringLiteral("xyzzy"));
    QCOMPARE(nalezene->count(), 0);
    // An empty result still says so in the label.
    QCOMPARE(ovladac<QLabel>(okno.get(), QStringLiteral("lblNalezeno"))->text(), QStringLiteral("Nic nenalezeno."));
}

void TstNapoveda::zpetAVpred()
{
    const auto okno = oknoPrirucky(kPrirucka);
    auto *txt = ovladac<QTextBrowser>(okno.get(), QStringLiteral("txtStranka"));
    auto *zpet = ovladac<QPushButton>(okno.get(), QStringLiteral("cmdZpet"));
    auto *vpred = ovladac<QPushButton>(okno.get(), QStringLiteral("cmdVpred"));
    // At first only the start page has been visited, so there is nothing to go back to.
    QVERIFY(!zpet->isEnabled());
    // A link as the page gives it, resolved against the page shown as a click does.
    const auto odkaz = [txt](const char *href) { txt->setSource(txt->source().resolved(QUrl(QLatin1String(href)))); };
    // History after these two links: start page, testy.html, normy.html.
    odkaz("testy.html#priklad");
    QCOMPARE(okno->aktualniStranka(), QStringLiteral("testy.html"));
    QVERIFY(txt->toPlainText().contains(QStringLiteral("Ráno jsme šli k řece.")));
    odkaz("normy.html");
    QCOMPARE(okno->aktualniStranka(), QStringLiteral("normy.html"));
    QTest::mouseClick(zpet, Qt::LeftButton);
    QCOMPARE(okno->aktualniStranka(), QStringLiteral("testy.html"));
    QTest::mouseClick(zpet, Qt::LeftButton);
    // The second Back reaches the start page, the oldest entry, so Back turns off while Forward
    // still holds testy.html and normy.html.
    QCOMPARE(okno->aktualniStranka(), kUvodniStranka);
    QVERIFY(!zpet->isEnabled());
    QVERIFY(vpred->isEnabled());
    QTest::mouseClick(vpred, Qt::LeftButton);
    QCOMPARE(okno->aktualniStranka(), QStringLiteral("testy.html"));
    // The contents button returns to the start page and also selects the first contents row.
    QTest::mouseClick(ovladac<QPushButton>(okno.get(), QStringLiteral("cmdObsah")), Qt::LeftButton);
    QCOMPARE(okno->aktualniStranka(), kUvodniStranka);
    QCOMPARE(ovladac<QListWidget>(okno.get(), QStringLiteral("lstObsah"))->currentRow(), 0);
}

void TstNapoveda::chybiNapoveda_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<QString>("duvod");

    // Each case builds one kind of unreadable manual; the expected reason is the text shown in the
    // error message.
    QTest::newRow("no folder") << "slozka"
                               << "složka chybí";
    QTest::newRow("a file instead of the folder") << "soubor"
                                                  << "složka chybí";
    QTest::newRow("no index") << "uvod"
                              << "úvodní stránka „index.html“: soubor chybí";
    QTest::newRow("the index a FIFO") << "fifo"
                                      << "úvodní stránka „index.html“: nejde o obyčejný soubor";
    QTest::newRow("the index too large") << "velky"
                                         << "úvodní stránka „index.html“: soubor je příliš velký";
}

void TstNapoveda::chybiNapoveda()
{
    QFETCH(QString, pripad);
    QFETCH(QString, duvod);
    TestContext t;
    const QString slozka = t.programFolder() + QStringLiteral("/napoveda");
    // "slozka" creates nothing and "soubor" puts a plain file where the folder belongs. Every
    // other case creates the folder, and "uvod" leaves it empty.
    if (pripad == QLatin1String("soubor"))
        zapsat(slozka, "x");
    else if (pripad != QLatin1String("slozka"))
        QVERIFY(QDir().mkpath(slozka));
    if (pripad == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(slozka + QStringLiteral("/index.html")).constData(), 0600), 0);
    if (pripad == QLatin1String("velky"))
        zapsat(slozka + QStringLiteral("/index.html"), QByteArray(sizeCap(FileKind::Text) + 1, 'a'));

    // No window is made at all: the call returns null and only an error box titled "Přerušení" is
    // shown.
    QCOMPARE(frmNapoveda::ukazat(nullptr, t.programFolder(), t.platform()), nullptr);
    QVERIFY(oknaNapovedy().isEmpty());
    QCOMPARE(t.platform().messageTexts(), QStringList{zpravaNapovedaChybi(slozka, duvod)});
    QCOMPARE(t.platform().messages[0].icon, MsgIcon::Error);
    QCOMPARE(t.platform().messages[0].title, QStringLiteral("Přerušení"));
}

void TstNapoveda::strankaNejdeZobrazit_data()
{
    QTest::addColumn<QString>("odkaz");
    QTest::addColumn<QString>("duvod");

    QTest::newRow("missing") << "chybi.html"
                             << "soubor chybí";
    QTest::newRow("a FIFO") << "fifo.html"
                            << "nejde o obyčejný soubor";
    QTest::newRow("too large") << "velka.html"
                               << "soubor je příliš velký";
    QTest::newRow("outside the manual") << "../venku.html"
                                        << "leží mimo složku nápovědy";
    // The link is HTML-escaped into the page; no such file exists, so it is reported as missing
    // like any other.
    QTest::newRow("a name with markup") << "<b>tucne.html"
                                        << "soubor chybí";
}

void TstNapoveda::strankaNejdeZobrazit()
{
    QFETCH(QString, odkaz);
    QFETCH(QString, duvod);
    QTemporaryDir koren;
    const QString slozka = koren.path() + QStringLiteral("/napoveda");
    zapsat(slozka + QStringLiteral("/index.html"),
           stranka(QStringLiteral("Obsah"), QStringLiteral("<a href=\"%1\">Kapitola</a>").arg(odkaz.toHtmlEscaped())));
    // A page placed next to the manual folder, outside it. Its word "tajné" must never reach the
    // window.
    zapsat(koren.path() + QStringLiteral("/venku.html"), stranka(QStringLiteral("Venku"), QStringLiteral("tajné")));
    // A FIFO under a page name checks that the reader refuses non-regular files instead of
    // blocking on them.
    QCOMPARE(::mkfifo(QFile::encodeName(slozka + QStringLiteral("/fifo.html")).constData(), 0600), 0);
    zapsat(slozka + QStringLiteral("/velka.html"), QByteArray(sizeCap(FileKind::Text) + 1, 'a'));

    const auto okno = oknoPrirucky(slozka);
    auto *obsah = ovladac<QListWidget>(okno.get(), QStringLiteral("lstObsah"));
    // The chapter keeps its place in the contents, and says why it cannot be shown.
    QCOMPARE(obsah->count(), 2);
    obsah->setCurrentRow(1);
    // Emitting the signal directly opens the entry as a double-click or Return would.
    emit obsah->itemActivated(obsah->item(1));
    auto *txt = ovladac<QTextBrowser>(okno.get(), QStringLiteral("txtStranka"));
    // A link leaving the folder is reported under its resolved file URL; the other cases keep the
    // link as written.
    const QString nazev = odkaz == QLatin1String("../venku.html")
        ? QUrl::fromLocalFile(koren.path() + "/venku.html").toString()
        : odkaz;
    QVERIFY2(txt->toPlainText().contains(zpravaStrankaChybi(nazev, duvod)), qPrintable(txt->toPlainText()));
    QVERIFY(!txt->toPlainText().contains(QStringLiteral("tajné")));
}

void TstNapoveda::menuOtevreJednoOkno()
{
    // Shipped data so the real manual is present in the program folder.
    TestContext t{TestContext::Data::Shipped};
    frmZaklad w{stavTestu()};
    // Wires the menu commands, including "miObsah", onto the main window.
    pripojitPrikazy(w);
    w.show();
    // Nothing of the manual is made before it is asked for.
    QVERIFY(oknaNapovedy().isEmpty());
    QAction *obsah = w.findChild<QAction *>(QStringLiteral("miObsah"));
    QVERIFY(obsah);
    obsah->trigger();
    QCOMPARE(oknaNapovedy().size(), 1);
    // QPointer turns null when the window is deleted, which lets the test wait for that after
    // close().
    QPointer<frmNapoveda> okno = oknaNapovedy().first();
    QVERIFY(okno->isVisible());
    QCOMPARE(okno->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(okno->aktualniStranka(), kUvodniStranka);
    QVERIFY(t.platform().messages.isEmpty());
    // Asked for again, the same window comes forward.
    okno->otevritStranku(QStringLiteral("normy.html"));
    obsah->trigger();
    QCOMPARE(oknaNapovedy().size(), 1);
    QCOMPARE(oknaNapovedy().first(), okno.data());
    QCOMPARE(okno->aktualniStranka(), QStringLiteral("normy.html"));
    // Closed, it goes; the next command makes a new one.
    okno->close();
    // Deletion may come after close() returns, so QTRY_VERIFY keeps processing events until the
    // pointer clears.
    QTRY_VERIFY(!okno);
    obsah->trigger();
    QCOMPARE(oknaNapovedy().size(), 1);
}

QTEST_MAIN(TstNapoveda)
#include "tst_napoveda.moc"
