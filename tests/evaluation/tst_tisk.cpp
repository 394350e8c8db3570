// The printed result and its PDF file: the text read back from the PDF holds
// who typed the test, its title, date, figures, verdicts and the typed text
// (page numbers on every page of a long one); a rendered page shows every
// error in red with a dark mark under it, which stays when the page is grey;
// saving asks, replaces atomically and reports a file it could not write;
// printing loads its module only when asked, and without the module or a
// printer says so.

#include "testsupport.h"

#include "evaluation/modultisku.h"
#include "evaluation/tisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <unistd.h>

namespace {

DokumentVysledku vzor(const QString &cerveny, const QString &sedy)
{
    DokumentVysledku d;
    d.identita = QStringLiteral("Karel");
    d.texty = {.nazev = QStringLiteral("001 Jaro"),
               .datum = QStringLiteral("13.12.2026   10:00:00"),
               .doba = QStringLiteral("1 : 00"),
               .hrubeUhozy = QStringLiteral("147"),
               .pocetChyb = QStringLiteral("2"),
               .cisteUhozy = QStringLiteral("107"),
               .cisteUhozyMin = QStringLiteral("107"),
               .procentoChyb = QStringLiteral("1,3605"),
               .cerveny = cerveny,
               .sedy = sedy,
               .verdikty = QString()};
    return d;
}

bool zapsatPdf(const QString &soubor, const DokumentVysledku &d)
{
    const QByteArray pdf = pdfVysledku(d);
    return pdf.startsWith("%PDF-") && writeBytes(soubor, pdf);
}

// Page `n` of the PDF rendered at 100 dpi.
QImage strana(const QString &pdf, int n)
{
    const QString predpona = pdf + QStringLiteral(".strana");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), QStringLiteral("-f"),
             QString::number(n), QStringLiteral("-l"), QString::number(n), QStringLiteral("-singlefile"), pdf,
             predpona});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    return QImage(predpona + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool cerveny(QRgb c)
{
    return qRed(c) >= 150 && qGreen(c) <= 100 && qBlue(c) <= 100;
}

bool tmavy(QRgb c)
{
    return qGray(c) < 110;
}

// The red characters of a page, each as the box of its red pixels (the dot
// of an "i" goes with its stem).
QList<QRect> cerveneZnaky(const QImage &obr)
{
    QList<QRect> boxy;
    QList<bool> videno(qsizetype(obr.width()) * obr.height(), false);
    for (int y = 0; y < obr.height(); ++y)
        for (int x = 0; x < obr.width(); ++x) {
            if (videno[qsizetype(y) * obr.width() + x] || !cerveny(obr.pixel(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> fronta{QPoint(x, y)};
            videno[qsizetype(y) * obr.width() + x] = true;
            while (!fronta.isEmpty()) {
                const QPoint b = fronta.takeLast();
                box |= QRect(b, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint s = b + QPoint(dx, dy);
                        if (!obr.rect().contains(s) || videno[qsizetype(s.y()) * obr.width() + s.x()]
                            || !cerveny(obr.pixel(s)))
                            continue;
                        videno[qsizetype(s.y()) * obr.width() + s.x()] = true;
                        fronta.append(s);
                    }
            }
            boxy.append(box);
        }
    // Parts of one character share their columns.
    QList<QRect> znaky;
    for (const QRect &b : boxy) {
        auto spolecny = std::find_if(znaky.begin(), znaky.end(), [&](const QRect &z) {
            return z.left() <= b.right() && b.left() <= z.right() && std::abs(z.center().y() - b.center().y()) < 12;
        });
        if (spolecny != znaky.end())
            *spolecny |= b;
        else
            znaky.append(b);
    }
    return znaky;
}

// The dark horizontal marks in the rows just under `zaklad` across the page:
// their spans, however many rows each covers.
QList<std::pair<int, int>> znackyPod(const QImage &grey, int zaklad)
{
    QList<std::pair<int, int>> useky;
    for (int y = zaklad + 1; y <= std::min(grey.height() - 1, zaklad + 8); ++y) {
        int od = -1;
        for (int x = 0; x <= grey.width(); ++x) {
            const bool t = x < grey.width() && tmavy(grey.pixel(x, y));
            if (t && od < 0)
                od = x;
            if (!t && od >= 0) {
                if (x - od >= 4)
                    useky.append({od, x - 1});
                od = -1;
            }
        }
    }
    // Spans of several rows are one mark.
    std::sort(useky.begin(), useky.end());
    QList<std::pair<int, int>> znacky;
    for (const auto &u : useky) {
        if (!znacky.isEmpty() && u.first <= znacky.last().second)
            znacky.last().second = std::max(znacky.last().second, u.second);
        else
            znacky.append(u);
    }
    return znacky;
}

bool nacteno(const QByteArray &knihovna)
{
    QFile f(QStringLiteral("/proc/self/maps"));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(knihovna);
}

// The file system seen as the unprivileged user for as long as it lives.
class Neprivilegovany {
public:
    Neprivilegovany()
        : m_ok(::setegid(65534) == 0 && ::seteuid(65534) == 0)
    {
    }
    ~Neprivilegovany()
    {
        [[maybe_unused]] const int u = ::seteuid(0);
        [[maybe_unused]] const int g = ::setegid(0);
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

// Words of a long text, none with a descender.
QString dlouhyText(int znaku)
{
    const QStringList slova = {QStringLiteral("lesem"),  QStringLiteral("čmelák"), QStringLiteral("mrak"),
                               QStringLiteral("svítá"),  QStringLiteral("hrad"),   QStringLiteral("kůra"),
                               QStringLiteral("žluťas"), QStringLiteral("remíza"), QStringLiteral("tůně")};
    QString text;
    for (int k = 0; text.size() < znaku; ++k)
        text += slova.at(k % slova.size()) + (k % 23 == 22 ? QStringLiteral("\r\n") : QStringLiteral(" "));
    return text.left(znaku);
}

QString bezMezer(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

class TstTisk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void obsahPdf_data();
    void obsahPdf();
    void dlouhyProtokolNaStranach();
    void znackyChyb_data();
    void znackyChyb();
    void ulozeni_data();
    void ulozeni();
    void tiskBezModulu();
    void tiskBezTiskarny();
};

void TstTisk::initTestCase()
{
    // No print server answers here: the printers the system knows are none.
    qputenv("CUPS_SERVER", QByteArrayLiteral("/nonexistent/tastro-tisk/cups.sock"));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    pinCzechLocale();
}

// --- the text of the PDF -------------------------------------------------------------------

void TstTisk::obsahPdf_data()
{
    QTest::addColumn<QString>("identita");
    QTest::addColumn<QString>("soubor");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("verdikty");
    QTest::addColumn<QStringList>("obsahuje");
    QTest::addColumn<QStringList>("neobsahuje");

    const QStringList vzdy = {QStringLiteral("Výsledek testu"),
                              QStringLiteral("Datum testu: 13.12.2026 10:00:00"),
                              QStringLiteral("Hrubé úhozy: 147"),
                              QStringLiteral("Počet chyb: 2"),
                              QStringLiteral("Doba testu: 1 : 00 min"),
                              QStringLiteral("Čisté úhozy: 107"),
                              QStringLiteral("Čisté úhozy za minutu: 107"),
                              QStringLiteral("Procento chyb: 1,3605"),
                              QStringLiteral("Protokol"),
                              QStringLiteral("Kozka leze dirou, žluťoučký kůň úpěl.")};
    QTest::newRow("an identity's test") << "Karel"
                                        << ""
                                        << "001 Jaro"
                                        << "" << (vzdy + QStringList{"Identita: Karel", "Název testu: 001 Jaro"})
                                        << QStringList{"Soubor:", "Zkouškové normy"};
    QTest::newRow("the norms' verdicts")
        << "Jana"
        << ""
        << "001 Jaro"
        << QString::fromUtf8("Základní zkouška: 1 – výborný (252 čistých úhozů/min, 0,12 % chyb)\n"
                             "Zkouška se zvýšenou rychlostí: nesplněno (252 čistých úhozů/min, 0,12 % chyb)")
        << (vzdy
            + QStringList{"Identita: Jana", "Zkouškové normy",
                          QString::fromUtf8("Základní zkouška: 1 – výborný (252 čistých úhozů/min, 0,12 % chyb)"),
                          QString::fromUtf8(
                              "Zkouška se zvýšenou rychlostí: nesplněno (252 čistých úhozů/min, 0,12 % chyb)")})
        << QStringList{"Soubor:"};
    // A test file opened by name: the file stands where the identity would.
    QTest::newRow("an opened test file") << ""
                                         << "/home/jana/pokus.tst"
                                         << "001 Jaro"
                                         << "" << (vzdy + QStringList{"Soubor: /home/jana/pokus.tst"})
                                         << QStringList{"Identita:"};
    // Text from a history file is text: markup shows as typed.
    QTest::newRow("markup in the title")
        << "<i>Karel</i>"
        << ""
        << "<b>Tučně</b> &amp; dál"
        << ""
        << (vzdy + QStringList{"Identita: <i>Karel</i>", QString::fromUtf8("Název testu: <b>Tučně</b> &amp; dál")})
        << QStringList{};
}

void TstTisk::obsahPdf()
{
    QFETCH(QString, identita);
    QFETCH(QString, soubor);
    QFETCH(QString, nazev);
    QFETCH(QString, verdikty);
    QFETCH(QStringList, obsahuje);
    QFETCH(QStringList, neobsahuje);

    QTemporaryDir dir;
    DokumentVysledku d = vzor(QString::fromUtf8("Kozka leze dirou, žluťoučký kůň úpěl."),
                              QString::fromUtf8("Ko_ka leze d_rou, žluťoučký kůň úpěl."));
    d.identita = identita;
    d.soubor = soubor;
    d.texty.nazev = nazev;
    d.texty.verdikty = verdikty;
    const QString pdf = dir.filePath(QStringLiteral("vysledek.pdf"));
    QVERIFY(zapsatPdf(pdf, d));
    // Lines as read back, with runs of spaces as one.
    QStringList radky;
    for (const QString &r : textPdf(pdf).split(QLatin1Char('\n')))
        radky.append(r.simplified());
    const QString text = radky.join(QLatin1Char('\n'));
    for (const QString &s : obsahuje)
        QVERIFY2(radky.contains(s), qPrintable(s + QStringLiteral(" is not a line of:\n") + text));
    for (const QString &s : neobsahuje)
        QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral(" is in:\n") + text));
    // The foot of the only page.
    QVERIFY2(text.trimmed().endsWith(QStringLiteral("Strana 1 z 1")), qPrintable(text));
}

void TstTisk::dlouhyProtokolNaStranach()
{
    // A protocol of 6,000 characters breaks over pages: each is numbered "of"
    // the last, and every typed character is on one of them, in order.
    QTemporaryDir dir;
    const QString napsano = dlouhyText(6000);
    QString oznaceno = napsano;
    for (qsizetype k = 7; k < oznaceno.size(); k += 97)
        if (!oznaceno.at(k).isSpace())
            oznaceno[k] = QLatin1Char('_');
    const QString pdf = dir.filePath(QStringLiteral("dlouhy.pdf"));
    QVERIFY(zapsatPdf(pdf, vzor(napsano, oznaceno)));
    const QString text = textPdf(pdf);
    const QRegularExpressionMatch posledni
        = QRegularExpression(QStringLiteral("Strana (\\d+) z (\\d+)\\s*$")).match(text.trimmed());
    QVERIFY2(posledni.hasMatch(), qPrintable(text.right(200)));
    const int stran = posledni.captured(2).toInt();
    QVERIFY(stran >= 2);
    QCOMPARE(posledni.captured(1).toInt(), stran);
    QString protokol;
    for (int n = 1; n <= stran; ++n)
        QVERIFY2(text.contains(QStringLiteral("Strana %1 z %2").arg(n).arg(stran)), qPrintable(QString::number(n)));
    // The protocol alone: what follows its legend, without the page feet.
    protokol = text.mid(text.indexOf(QStringLiteral("podtržením.")) + 11);
    protokol.remove(QRegularExpression(QStringLiteral("001 Jaro|Strana \\d+ z \\d+")));
    QCOMPARE(bezMezer(protokol), bezMezer(napsano));
}

// --- the marks of the errors on a rendered page --------------------------------------------

void TstTisk::znackyChyb_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("oznaceno");
    QTest::addColumn<int>("chyb");

    // No letter with a descender: under the line there are only the marks.
    QTest::newRow("no error") << "Kočka leze dírou"
                              << "Kočka leze dírou" << 0;
    QTest::newRow("two wrong letters") << "Kozka leze dirou"
                                       << "Ko_ka leze d_rou" << 2;
    QTest::newRow("a wrong Czech letter") << "Kočka leze dírou"
                                          << "Kočka l_ze dírou" << 1;
    QTest::newRow("a letter for a space") << "Kočkaxleze dírou"
                                          << "Kočka_leze dírou" << 1;
}

void TstTisk::znackyChyb()
{
    QFETCH(QString, napsano);
    QFETCH(QString, oznaceno);
    QFETCH(int, chyb);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("znacky.pdf"));
    QVERIFY(zapsatPdf(pdf, vzor(napsano, oznaceno)));
    const QImage obr = strana(pdf, 1);
    QVERIFY(!obr.isNull());
    QCOMPARE(obr.width(), 827); // A4 at 100 dpi

    // Red: exactly the erroneous characters, on one line.
    const QList<QRect> znaky = cerveneZnaky(obr);
    QCOMPARE(znaky.size(), chyb);
    if (chyb == 0)
        return;
    int zaklad = 0;
    for (const QRect &z : znaky)
        zaklad = std::max(zaklad, z.bottom());
    for (const QRect &z : znaky)
        QVERIFY(zaklad - z.bottom() <= 2);

    // In grey, a dark mark under each red character and nowhere else on the line.
    const QImage grey = obr.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    const QList<std::pair<int, int>> znacky = znackyPod(grey, zaklad);
    QCOMPARE(znacky.size(), chyb);
    for (const QRect &z : znaky) {
        const bool pod = std::any_of(znacky.begin(), znacky.end(), [&](const std::pair<int, int> &m) {
            return m.first <= z.center().x() && z.center().x() <= m.second;
        });
        QVERIFY2(pod, qPrintable(QStringLiteral("no mark under the red character at x %1").arg(z.center().x())));
    }
}

// --- saving --------------------------------------------------------------------------------

void TstTisk::ulozeni_data()
{
    QTest::addColumn<QString>("jak");
    QTest::addColumn<QString>("odpoved"); // the save dialog's answer, in the folder
    QTest::addColumn<QString>("soubor");  // the file that should hold the PDF ("" none)
    QTest::addColumn<QString>("zprava");  // the start of the last message

    const QString ulozeno = QString::fromUtf8("Výsledek byl uložen do souboru PDF:");
    const QString neulozeno = QString::fromUtf8("Soubor PDF se nepodařilo uložit:");
    QTest::newRow("a new file") << "novy"
                                << "vysledek.pdf"
                                << "vysledek.pdf" << ulozeno;
    QTest::newRow("no extension given") << "novy"
                                        << "vysledek"
                                        << "vysledek.pdf" << ulozeno;
    QTest::newRow("an old file replaced") << "prepsat"
                                          << "stary.pdf"
                                          << "stary.pdf" << ulozeno;
    QTest::newRow("an old file kept") << "nechat"
                                      << "stary.pdf"
                                      << ""
                                      << "Soubor již existuje. Chcete jej přepsat?";
    QTest::newRow("cancelled") << "novy"
                               << ""
                               << ""
                               << "";
    QTest::newRow("a missing folder") << "novy"
                                      << "chybi/vysledek.pdf"
                                      << "" << neulozeno;
    QTest::newRow("a folder in its place") << "slozka"
                                           << "vysledek.pdf"
                                           << "" << QString::fromUtf8("Do „%1“ nelze uložit: není to soubor.");
    QTest::newRow("a read-only folder") << "jenCist"
                                        << "jenCist/vysledek.pdf"
                                        << "" << neulozeno;
}

void TstTisk::ulozeni()
{
    QFETCH(QString, jak);
    QFETCH(QString, odpoved);
    QFETCH(QString, soubor);
    QFETCH(QString, zprava);

    TestContext t;
    QTemporaryDir dir;
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QByteArray stary = "stary obsah";
    if (jak == QLatin1String("prepsat") || jak == QLatin1String("nechat"))
        QVERIFY(writeBytes(dir.filePath(odpoved), stary));
    if (jak == QLatin1String("slozka"))
        QVERIFY(QDir(dir.path()).mkdir(odpoved));
    if (jak == QLatin1String("jenCist")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("jenCist")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("jenCist")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther));
    }
    const QStringList predtim = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    ScriptedPlatform &p = t.platform();
    p.saveAnswers.enqueue(odpoved.isEmpty() ? QString() : dir.filePath(odpoved));
    if (jak == QLatin1String("prepsat"))
        p.answers.enqueue(MsgAnswer::Yes);
    const DokumentVysledku d = vzor(QString::fromUtf8("Kozka leze dirou"), QString::fromUtf8("Ko_ka leze d_rou"));
    bool ulozeno = false;
    {
        // A read-only folder holds for the unprivileged user only.
        std::optional<Neprivilegovany> uzivatel;
        if (jak == QLatin1String("jenCist") && ::geteuid() == 0) {
            uzivatel.emplace();
            QVERIFY(uzivatel->ok());
        }
        ulozeno = ulozitVysledekPdf(d, p);
    }
    QCOMPARE(ulozeno, !soubor.isEmpty());

    // The dialog offered the test's title and date as the name.
    QCOMPARE(p.saveCalls.size(), 1);
    QCOMPARE(p.saveCalls[0].fileName, QStringLiteral("001 Jaro 13.12.2026 10-00-00.pdf"));
    QCOMPARE(p.saveCalls[0].filter, QStringLiteral("Dokument PDF (*.pdf)|*.pdf|"));

    if (zprava.isEmpty()) {
        QVERIFY(p.messages.isEmpty());
    } else {
        QVERIFY(!p.messages.isEmpty());
        const QString ocekavana = zprava.contains(QLatin1String("%1"))
            ? zprava.arg(QDir::toNativeSeparators(dir.filePath(odpoved)))
            : zprava;
        QVERIFY2(p.messages.last().text.startsWith(ocekavana), qPrintable(p.messages.last().text));
        QCOMPARE(p.messages.last().icon,
                 soubor.isEmpty() && jak != QLatin1String("nechat") ? MsgIcon::Error
                     : jak == QLatin1String("nechat")               ? MsgIcon::None
                                                                    : MsgIcon::Information);
    }

    QStringList potom = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    if (soubor.isEmpty()) {
        // Nothing written, no temporary file left, an old file as it was.
        QCOMPARE(potom, predtim);
        if (jak == QLatin1String("nechat"))
            QCOMPARE(readBytes(dir.filePath(odpoved)), stary);
        if (jak == QLatin1String("jenCist"))
            QVERIFY(QDir(dir.filePath(QStringLiteral("jenCist")))
                        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        return;
    }
    potom.removeOne(soubor);
    if (predtim.contains(soubor))
        QCOMPARE(potom.size(), predtim.size() - 1);
    else
        QCOMPARE(potom, predtim);
    QVERIFY(readBytes(dir.filePath(soubor)).startsWith("%PDF-"));
    QVERIFY(textPdf(dir.filePath(soubor)).contains(QStringLiteral("Kozka leze dirou")));
}

// --- printing ------------------------------------------------------------------------------

void TstTisk::tiskBezModulu()
{
    // Where the module cannot be found, printing says so and loads nothing.
    TestContext t;
    QTemporaryDir prazdna;
    nastavitSlozkyModuluTisku({prazdna.path()});
    tisknoutVysledek(nullptr, vzor(QStringLiteral("a"), QStringLiteral("a")), t.platform());
    nastavitSlozkyModuluTisku({});
    QCOMPARE(t.platform().messageTexts(), QStringList{zpravaChybiModulTisku()});
    QVERIFY(!nacteno("libQt6PrintSupport"));
    QVERIFY(!nacteno(kSouborModuluTisku));
}

void TstTisk::tiskBezTiskarny()
{
    // Print support is no part of the program until the first print; with
    // no printer known, printing says so and the PDF is still made.
    QVERIFY(!nacteno("libQt6PrintSupport"));
    TestContext t;
    const DokumentVysledku d = vzor(QStringLiteral("Kozka"), QStringLiteral("Ko_ka"));
    tisknoutVysledek(nullptr, d, t.platform());
    QVERIFY(nacteno(kSouborModuluTisku));
    QVERIFY(nacteno("libQt6PrintSupport"));
    QCOMPARE(t.platform().messageTexts(), QStringList{zpravaBezTiskarny()});
    QCOMPARE(t.platform().messages.last().icon, MsgIcon::Information);
    QVERIFY(zpravaBezTiskarny().contains(QString::fromUtf8("„Uložit jako PDF...“")));
    QVERIFY(pdfVysledku(d).startsWith("%PDF-"));
}

QTEST_MAIN(TstTisk)
#include "tst_tisk.moc"
