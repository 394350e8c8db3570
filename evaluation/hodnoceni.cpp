/*
 * Runs the command-line scorer. The arguments, kept as native bytes, are parsed into Volby, and
 * the task file is read and turned into the comparison target once. Then one typed file, or every
 * non-folder entry of a folder, is scored through Vyhodnotit and optionally judged against an exam
 * norm. Each scored file becomes a Radek, printed as plain text, one compact JSON object or a CSV
 * row. The inner run picks the exit code, and the public spustitHodnoceni then checks that the
 * output really reached its device, turning a failed write into kHodnoceniChyba.
 */
#include "hodnoceni.h"

#include "evaluation/zadani.h"
#include "evaluation/vypocet.h"
#include "evaluation/normy.h"
#include "evaluation/vyvoj.h"
#include "app/verze.h"
#include "platform/codec.h"
#include "platform/fso.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTextStream>
#include <limits>
#include <optional>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Prefixes every error message and the version line.
const QString kPrikaz = QStringLiteral("tastro-hodnoceni");

// Both files are kept twice: the native bytes are what gets opened, and the decoded text is only
// what messages and the test name use. sekundyZadany records an explicit --sekundy so that a
// norm's own time does not replace it.
struct Volby {
    // The files as they are shown and as the system names them.
    QString zadani;
    QString opis;
    QByteArray zadaniNativni;
    QByteArray opisNativni;
    qint32 sekundy = 60;
    qint16 ztrata = 20;
    bool sekundyZadany = false;
    std::optional<PopisNormy> norma;
    bool utf8 = false;
    bool json = false;
    bool csv = false;
    bool napoveda = false;
    bool verze = false;
};

struct Chyba {
    QString zprava;
};

// Accepts only a whole base-10 number within od..do_ inclusive: with 0..32767, "61" gives 61,
// while "-1", "40000", "1.5" or an empty text give nothing.
std::optional<qint64> cislo(const QString &text, qint64 od, qint64 do_)
{
    bool ok = false;
    const qint64 x = text.toLongLong(&ok, 10);
    if (!ok || x < od || x > do_)
        return std::nullopt;
    return x;
}

// Parses the arguments; an error message when they are wrong.
std::optional<QString> rozebrat(const QList<QByteArray> &nativni, Volby &v)
{
    // Options are matched on the decoded text, but each file argument is taken from `nativni` at
    // the same index, so the name keeps its exact bytes.
    QStringList argumenty;
    for (const QByteArray &a : nativni)
        argumenty.append(QFile::decodeName(a));
    QList<QByteArray> soubory;
    bool jenSoubory = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty[i];
        // After "--", and for a lone "-", everything counts as a file, which lets a file whose
        // name begins with "-" be given.
        if (jenSoubory || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            soubory.append(nativni[i]);
            continue;
        }
        if (a == QLatin1String("--")) {
            jenSoubory = true;
            continue;
        }
        // Help and version are only noted here; they return before the file count is checked, so
        // "-h" alone is accepted.
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("--napoveda")) {
            v.napoveda = true;
            continue;
        }
        if (a == QLatin1String("-v") || a == QLatin1String("--version")) {
            v.verze = true;
            continue;
        }
        if (a == QLatin1String("--utf8")) {
            v.utf8 = true;
            continue;
        }
        if (a == QLatin1String("--json")) {
            v.json = true;
            continue;
        }
        if (a == QLatin1String("--csv")) {
            v.csv = true;
            continue;
        }
        QString nazev = a;
        QString hodnota;
        bool maHodnotu = false;
        // A "=" after the first character splits name and value, as in "--sekundy=90"; "--json=1"
        // then fails as an unknown option, since only the three names below take a value.
        const qsizetype rovnase = a.indexOf(QLatin1Char('='));
        if (rovnase > 0) {
            nazev = a.left(rovnase);
            hodnota = a.mid(rovnase + 1);
            maHodnotu = true;
        }
        if (nazev != QLatin1String("--sekundy") && nazev != QLatin1String("--ztrata")
            && nazev != QLatin1String("--norma"))
            return QStringLiteral("neznámá volba „%1“").arg(a);
        if (!maHodnotu) {
            if (i + 1 >= argumenty.size())
                return QStringLiteral("u volby %1 chybí hodnota").arg(nazev);
            // The next argument is taken as the value even when it starts with "-": "--ztrata -5"
            // reads "-5" and then fails the range check.
            hodnota = argumenty[++i];
        }
        if (nazev == QLatin1String("--norma")) {
            v.norma = normaPodleKlice(hodnota);
            if (!v.norma)
                return QStringLiteral("neznámá norma „%1“: čekám zakladni, zvysena, mistrovska nebo zpracovani")
                    .arg(hodnota);
        } else if (nazev == QLatin1String("--sekundy")) {
            v.sekundyZadany = true;
            // A duration of 0 is allowed; the upper bound is what fits the 32-bit field of Volby.
            const auto x = cislo(hodnota, 0, std::numeric_limits<qint32>::max());
            if (!x)
                return QStringLiteral("neplatná doba testu „%1“: čekám celý počet sekund od 0 do %2")
                    .arg(hodnota)
                    .arg(std::numeric_limits<qint32>::max());
            v.sekundy = static_cast<qint32>(*x);
        } else {
            const auto x = cislo(hodnota, 0, std::numeric_limits<qint16>::max());
            if (!x)
                return QStringLiteral("neplatná ztráta za chybu „%1“: čekám celé číslo od 0 do %2")
                    .arg(hodnota)
                    .arg(std::numeric_limits<qint16>::max());
            v.ztrata = static_cast<qint16>(*x);
        }
    }
    if (v.napoveda || v.verze)
        return std::nullopt;
    if (soubory.size() != 2)
        return QStringLiteral("čekám právě dva soubory, zadání a opis (dostal jsem %1)").arg(soubory.size());
    if (v.json && v.csv)
        return QStringLiteral("volby --json a --csv nelze použít spolu");
    // A class's exam is scored over the norm's time unless told otherwise.
    if (v.norma && !v.sekundyZadany)
        v.sekundy = v.norma->minut * 60;
    // By here exactly two files remain: the first is the task, the second the typed text or a
    // folder of them.
    v.zadaniNativni = soubory[0];
    v.opisNativni = soubory[1];
    v.zadani = QFile::decodeName(soubory[0]);
    v.opis = QFile::decodeName(soubory[1]);
    return std::nullopt;
}

// Reads and decodes a text file; an error message when it cannot.
std::optional<QString> nacist(const QString &cesta, const QByteArray &nativni, bool utf8, QString &text)
{
    // A regular file of at most 1 MB: a FIFO or a device given by mistake is
    // refused at once instead of waited on or read without end.
    QString proc;
    // Lets a missing file get its own message instead of the generic read failure.
    ReadFailure selhani = ReadFailure::None;
    const std::optional<QByteArray> precteno
        = readRegularFileNative(nativni, sizeCap(FileKind::Text), &proc, Links::Follow, &selhani);
    if (!precteno && selhani == ReadFailure::Missing)
        return QStringLiteral("soubor „%1“ neexistuje").arg(cesta);
    // Only after a failed read, stat tells whether the path is a folder, which gives a clearer
    // message than the read error.
    struct stat st { };
    if (!precteno && ::stat(nativni.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return QStringLiteral("„%1“ je složka, ne soubor").arg(cesta);
    if (!precteno)
        return QStringLiteral("soubor „%1“ nelze přečíst: %2").arg(cesta, proc);
    const QByteArray &bajty = *precteno;
    // Without --utf8 the bytes go through decodeCp1250 and no decoding error is reported.
    if (!utf8) {
        text = decodeCp1250(bajty);
        return std::nullopt;
    }
    // hasError after decoding reports any invalid UTF-8 sequence, so a windows-1250 file given
    // with --utf8 is refused rather than scored with replacement characters.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = dekoder.decode(bajty);
    if (dekoder.hasError())
        return QStringLiteral("soubor „%1“ není platný text v kódování UTF-8").arg(cesta);
    // A leading byte order mark is dropped so that it is not taken as typed text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return std::nullopt;
}

} // namespace

QString napovedaHodnoceni()
{
    return QStringLiteral(
        "Použití: tastro-hodnoceni ZADANI.txt OPIS.txt|SLOZKA [--sekundy S] [--ztrata N] [--norma NORMA]\n"
        "                          [--utf8] [--json | --csv]\n"
        "\n"
        "Ohodnotí opis textu jako okno s výsledkem testu volného opisu.\n"
        "  ZADANI.txt   text cvičení; čte se jako při spuštění testu (konec upraven,\n"
        "               text zopakován do porovnávacího textu)\n"
        "  OPIS.txt     napsaný text, tak jak je\n"
        "  SLOZKA       složka s opisy celé třídy: ohodnotí se každý soubor v ní,\n"
        "               jeden řádek na soubor\n"
        "  --sekundy S  doba testu v sekundách (výchozí 60, s normou její doba)\n"
        "  --ztrata N   úhozy odečtené za každou chybu (výchozí 20)\n"
        "  --norma NORMA  posoudí výsledek podle normy státní zkoušky: zakladni,\n"
        "               zvysena, mistrovska nebo zpracovani (její ztráta za chybu,\n"
        "               výsledek a známka)\n"
        "  --utf8       soubory jsou v UTF-8 (jinak windows-1250)\n"
        "  --json       výsledek jako objekt JSON v UTF-8 (u složky jeden na řádek)\n"
        "  --csv        výsledek jako CSV v UTF-8 s BOM, oddělovač „;“\n"
        "  -h, --help   vypíše tuto nápovědu\n"
        "  --version    vypíše verzi programu\n"
        "\n"
        "Návratový kód: 0 vše ohodnoceno, 1 některé soubory složky nešlo ohodnotit,\n"
        "               2 chybné volby, nečitelné či prázdné zadání, nečitelný opis\n"
        "               nebo výstup, který nešlo zapsat.\n");
}

namespace {

// One typed text scored: its results, or why it could not be.
struct Radek {
    // The name shown: the argument itself, or the entry's name in folder mode.
    QString soubor;
    // When set, the other fields stay at their defaults and every output prints only this reason.
    std::optional<QString> chyba;
    TVysledky vysledky;
    QList<TZaznamChyby> zaznamy;
    // Present only when a norm was chosen.
    std::optional<Verdikt> verdikt;
};

Radek ohodnotit(const Volby &volby, const QString &cil, const QString &jmeno, const QByteArray &nativni)
{
    Radek r;
    r.soubor = jmeno;
    QString opis;
    if (auto chyba = nacist(jmeno, nativni, volby.utf8, opis)) {
        r.chyba = std::move(chyba);
        return r;
    }
    // Error positions are 16-bit.
    if (opis.size() > std::numeric_limits<qint16>::max()) {
        r.chyba = QStringLiteral("opis „%1“ je delší než %2 znaků").arg(jmeno).arg(std::numeric_limits<qint16>::max());
        return r;
    }
    // The state mirrors a practice test that starts at second 0 and ends at volby.sekundy; the
    // test name is the task file's name without its last suffix, so "lekce.1.txt" gives "lekce.1".
    ModPromenne stav;
    stav.rezim = Rezim::Cviceni;
    stav.nazevTestu = QFileInfo(volby.zadani).completeBaseName();
    stav.zadaniCil = cil;
    stav.napsanyText = opis;
    stav.TestParameters.zahajeni = 0;
    stav.TestParameters.ukonceni = volby.sekundy;
    stav.TestParameters.ztrataZaChybu = volby.ztrata;
    Vyhodnotit(stav, r.vysledky, QString(), {}, &r.zaznamy);
    // The norm is judged on gross keystrokes and errors, not on the net values above, so its own
    // loss per error applies rather than --ztrata.
    if (volby.norma)
        r.verdikt = posouditNormou(*volby.norma, r.vysledky.hrubeUhozy, r.vysledky.chybyTestu, volby.sekundy);
    return r;
}

QJsonObject objektJson(const Volby &volby, const Radek &r, bool seSouborem)
{
    QJsonObject o;
    // The file name is added only in folder mode, where each line needs it.
    if (seSouborem)
        o.insert(QStringLiteral("soubor"), r.soubor);
    // An object for a failed file holds just the name and the reason.
    if (r.chyba) {
        o.insert(QStringLiteral("chyba"), *r.chyba);
        return o;
    }
    const TVysledky &v = r.vysledky;
    QJsonArray pole;
    // Each error record becomes a two-element array of position and character.
    for (const TZaznamChyby &z : r.zaznamy)
        pole.append(QJsonArray{int(z.pozice), z.znak});
    o.insert(QStringLiteral("hrubeUhozy"), int(v.hrubeUhozy));
    o.insert(QStringLiteral("chybyTestu"), int(v.chybyTestu));
    o.insert(QStringLiteral("cisteUhozy"), int(v.cisteUhozy));
    o.insert(QStringLiteral("cisteUhozyMin"), int(v.cisteUhozyMin));
    // The percentage is given as fixed-point text, not as a JSON number.
    o.insert(QStringLiteral("procentoChyb"), textPevneCarky(v.procentoChyb));
    o.insert(QStringLiteral("dobaTestuText"), v.dobaTestuText);
    o.insert(QStringLiteral("zaznamy"), pole);
    o.insert(QStringLiteral("textProtokolu"), v.textProtokolu);
    o.insert(QStringLiteral("textCerveny"), v.textCerveny);
    if (r.verdikt && volby.norma) {
        const Verdikt &n = *r.verdikt;
        o.insert(QStringLiteral("norma"),
                 QJsonObject{{QStringLiteral("klic"), n.norma.klic},
                             {QStringLiteral("cisteUhozy"), n.cisteUhozy},
                             {QStringLiteral("cisteUhozyMin"), qint64(n.cisteZaMinutu)},
                             {QStringLiteral("procentoChyb"), textPevneCarky(n.procentoChyb)},
                             {QStringLiteral("splneno"), n.splneno},
                             {QStringLiteral("znamka"), n.znamka},
                             {QStringLiteral("vysledek"), textVysledkuNormy(n)}});
    }
    return o;
}

QString hlavickaCsv(const Volby &volby)
{
    QStringList h{QStringLiteral("Soubor"),       QStringLiteral("Hrubé úhozy"),
                  QStringLiteral("Počet chyb"),   QStringLiteral("Doba testu"),
                  QStringLiteral("Čisté úhozy"),  QStringLiteral("Čisté úhozy za minutu"),
                  QStringLiteral("Procento chyb")};
    // Four norm columns are added only with a norm, and the Chyba column always comes last;
    // radekCsv must give the same count.
    if (volby.norma)
        h << QStringLiteral("Norma") << QStringLiteral("Čisté úhozy podle normy")
          << QStringLiteral("Čisté úhozy za minutu podle normy") << QStringLiteral("Výsledek");
    h << QStringLiteral("Chyba");
    return h.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QString radekCsv(const Volby &volby, const Radek &r)
{
    QStringList pole{r.soubor};
    if (r.chyba) {
        // Pads the result columns with empty cells so the reason lands under Chyba: 1 + 6 + 1 = 8
        // cells without a norm, 12 with one, as many as the header.
        for (int i = 0; i < 6 + (volby.norma ? 4 : 0); ++i)
            pole << QString();
        pole << *r.chyba;
    } else {
        const TPopisky p = popiskyVysledku(r.vysledky);
        pole << p.hrubeUhozy << p.pocetChyb << p.dobaTestu << p.cisteUhozy << p.cisteUhozyMin << p.procentoChyb;
        // verdikt is set exactly when a norm was chosen, so these four cells line up with the norm
        // columns of the header.
        if (r.verdikt)
            pole << r.verdikt->norma.nazev << textCisla(r.verdikt->cisteUhozy) << textCisla(r.verdikt->cisteZaMinutu)
                 << textVysledkuNormy(*r.verdikt);
        // The empty Chyba cell of a scored file.
        pole << QString();
    }
    QStringList bunky;
    for (const QString &b : std::as_const(pole))
        bunky << bunkaCsv(b);
    return bunky.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

void vypsatText(QTextStream &vystup, const Radek &r)
{
    const TPopisky p = popiskyVysledku(r.vysledky);
    const QList<std::pair<QString, QString>> radky = {
        {QStringLiteral("Hrubé úhozy:"), p.hrubeUhozy},
        {QStringLiteral("Počet chyb:"), p.pocetChyb},
        {QStringLiteral("Doba testu:"), p.dobaTestu},
        {QStringLiteral("Čisté úhozy:"), p.cisteUhozy},
        {QStringLiteral("Čisté úhozy za minutu:"), p.cisteUhozyMin},
        {QStringLiteral("Procento chyb:"), p.procentoChyb},
    };
    // Labels are padded to 23 characters; the longest, "Čisté úhozy za minutu:", has 22, so every
    // value starts in the same column.
    for (const auto &[popis, hodnota] : radky)
        vystup << popis.leftJustified(23) << hodnota << "\n";
    if (r.verdikt)
        vystup << textVerdiktu(*r.verdikt) << "\n";
}

void vypsatRadekSlozky(QTextStream &vystup, const Radek &r)
{
    vystup << r.soubor << ": ";
    if (r.chyba) {
        vystup << "nehodnoceno, " << *r.chyba << "\n";
        return;
    }
    const TPopisky p = popiskyVysledku(r.vysledky);
    vystup << "hrubé " << p.hrubeUhozy << ", chyby " << p.pocetChyb << ", doba " << p.dobaTestu << ", čisté "
           << p.cisteUhozy << ", za minutu " << p.cisteUhozyMin << ", chyb " << p.procentoChyb << " %";
    if (r.verdikt)
        vystup << "; " << textVerdiktu(*r.verdikt);
    vystup << "\n";
}

// The command itself; its caller checks that the output was written.
int spustitHodnoceniBezKontroly(const QList<QByteArray> &argumenty, QTextStream &vystup, QTextStream &chyby)
{
    // Every failure writes the reason and a pointer to --help to the error stream and yields exit
    // code kHodnoceniChyba.
    auto selhat = [&](const QString &zprava) {
        chyby << kPrikaz << ": " << zprava << "\n"
              << "Nápověda: " << kPrikaz << " --help\n";
        chyby.flush();
        return kHodnoceniChyba;
    };

    Volby volby;
    if (const auto chyba = rozebrat(argumenty, volby))
        return selhat(*chyba);
    // Help is checked before version, so when both are given only the help is printed.
    if (volby.napoveda) {
        vystup << napovedaHodnoceni();
        vystup.flush();
        return kHodnoceniOk;
    }
    if (volby.verze) {
        vystup << kPrikaz << " " << verzeProgramu() << "\n";
        vystup.flush();
        return kHodnoceniOk;
    }

    QString zadani;
    if (const auto chyba = nacist(volby.zadani, volby.zadaniNativni, volby.utf8, zadani))
        return selhat(*chyba);
    // An empty task leaves nothing to compare against and is refused.
    if (zadani.isEmpty())
        return selhat(QStringLiteral("soubor se zadáním „%1“ je prázdný").arg(volby.zadani));
    // The target is built once, as for a test start, and shared by every typed file.
    const QString cil = sestavitCil(upravitKonec(zadani));

    struct stat st { };
    // stat runs on the native bytes; a path that does not exist is not a folder, so it takes the
    // single-file route, where nacist reports it missing.
    const bool slozka = ::stat(volby.opisNativni.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!slozka) {
        const Radek r = ohodnotit(volby, cil, volby.opis, volby.opisNativni);
        // A single file that cannot be scored fails the whole command, unlike a file in a folder.
        if (r.chyba)
            return selhat(*r.chyba);
        // CSV output starts with a byte order mark, then the header and the one row; JSON is one
        // compact line.
        if (volby.csv)
            vystup << QChar(0xFEFF) << hlavickaCsv(volby) << radekCsv(volby, r);
        else if (volby.json)
            vystup << QString::fromUtf8(QJsonDocument(objektJson(volby, r, false)).toJson(QJsonDocument::Compact))
                   << "\n";
        else
            vypsatText(vystup, r);
        vystup.flush();
        return kHodnoceniOk;
    }

    // A folder: every file in it, in the order of its name; a file that
    // cannot be scored gets a row that says why, and the rest go on.
    QList<QByteArray> jmena;
    // Entries "." and ".." and subfolders are skipped; an entry whose stat fails is kept and later
    // gets an error row from ohodnotit.
    if (DIR *d = ::opendir(volby.opisNativni.constData())) {
        while (const dirent *e = ::readdir(d)) {
            const QByteArray jmeno(e->d_name);
            if (jmeno == "." || jmeno == "..")
                continue;
            struct stat s2 { };
            const QByteArray cesta = volby.opisNativni + '/' + jmeno;
            if (::stat(cesta.constData(), &s2) == 0 && S_ISDIR(s2.st_mode))
                continue;
            jmena.append(jmeno);
        }
        ::closedir(d);
    } else {
        return selhat(QStringLiteral("složku „%1“ nelze přečíst").arg(volby.opis));
    }
    // Sorting the raw bytes makes the order independent of the order readdir returns.
    std::sort(jmena.begin(), jmena.end());
    // The CSV header is written even when the folder holds no files.
    if (volby.csv)
        vystup << QChar(0xFEFF) << hlavickaCsv(volby);
    bool vse = true;
    for (const QByteArray &jmeno : std::as_const(jmena)) {
        Radek r = ohodnotit(volby, cil, QFile::decodeName(jmeno), volby.opisNativni + '/' + jmeno);
        // Any failed file makes the exit code kHodnoceniCast; an empty folder still ends with
        // kHodnoceniOk.
        vse = vse && !r.chyba;
        if (volby.csv)
            vystup << radekCsv(volby, r);
        else if (volby.json)
            vystup << QString::fromUtf8(QJsonDocument(objektJson(volby, r, true)).toJson(QJsonDocument::Compact))
                   << "\n";
        else
            vypsatRadekSlozky(vystup, r);
    }
    vystup.flush();
    return vse ? kHodnoceniOk : kHodnoceniCast;
}

// Whether everything written reached the output: a full disk or a closed
// pipe must not pass for success.
bool vystupZapsan(QTextStream &vystup)
{
    vystup.flush();
    if (vystup.status() != QTextStream::Ok)
        return false;
    // For a file device, the device's own buffer is flushed too, since the stream's flush only
    // hands text to the device; a full disk shows up there.
    if (auto *soubor = qobject_cast<QFileDevice *>(vystup.device()))
        return soubor->flush() && soubor->error() == QFileDevice::NoError;
    // Other devices count as written once the stream reports Ok.
    return true;
}

QString zpravaVystupNezapsan()
{
    return QStringLiteral("výsledek nelze zapsat na standardní výstup (plný disk, zavřená roura?)");
}

} // namespace

int spustitHodnoceni(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby)
{
    QList<QByteArray> nativni;
    // Encodes each argument with encodeName so that both entry points run the byte-based parser.
    for (const QString &a : argumenty)
        nativni.append(QFile::encodeName(a));
    return spustitHodnoceni(nativni, vystup, chyby);
}

int spustitHodnoceni(const QList<QByteArray> &argumenty, QTextStream &vystup, QTextStream &chyby)
{
    const int kod = spustitHodnoceniBezKontroly(argumenty, vystup, chyby);
    // An error code is returned as it stands; after any other code, a failed write turns
    // kHodnoceniOk or kHodnoceniCast into kHodnoceniChyba.
    if (kod != kHodnoceniChyba && !vystupZapsan(vystup)) {
        chyby << kPrikaz << ": " << zpravaVystupNezapsan() << "\n";
        chyby.flush();
        return kHodnoceniChyba;
    }
    return kod;
}
