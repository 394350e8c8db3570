#include "hodnoceni.h"

#include "evaluation/zadani.h"
#include "evaluation/vypocet.h"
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
#include <sys/stat.h>

namespace {

const QString kPrikaz = QStringLiteral("tastro-hodnoceni");

struct Volby {
    // The files as they are shown and as the system names them.
    QString zadani;
    QString opis;
    QByteArray zadaniNativni;
    QByteArray opisNativni;
    qint32 sekundy = 60;
    qint16 ztrata = 20;
    bool utf8 = false;
    bool json = false;
    bool napoveda = false;
    bool verze = false;
};

struct Chyba {
    QString zprava;
};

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
    QStringList argumenty;
    for (const QByteArray &a : nativni)
        argumenty.append(QFile::decodeName(a));
    QList<QByteArray> soubory;
    bool jenSoubory = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty[i];
        if (jenSoubory || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            soubory.append(nativni[i]);
            continue;
        }
        if (a == QLatin1String("--")) {
            jenSoubory = true;
            continue;
        }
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
        QString nazev = a;
        QString hodnota;
        bool maHodnotu = false;
        const qsizetype rovnase = a.indexOf(QLatin1Char('='));
        if (rovnase > 0) {
            nazev = a.left(rovnase);
            hodnota = a.mid(rovnase + 1);
            maHodnotu = true;
        }
        if (nazev != QLatin1String("--sekundy") && nazev != QLatin1String("--ztrata"))
            return QStringLiteral("neznámá volba „%1“").arg(a);
        if (!maHodnotu) {
            if (i + 1 >= argumenty.size())
                return QStringLiteral("u volby %1 chybí hodnota").arg(nazev);
            hodnota = argumenty[++i];
        }
        if (nazev == QLatin1String("--sekundy")) {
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
    ReadFailure selhani = ReadFailure::None;
    const std::optional<QByteArray> precteno
        = readRegularFileNative(nativni, sizeCap(FileKind::Text), &proc, Links::Follow, &selhani);
    if (!precteno && selhani == ReadFailure::Missing)
        return QStringLiteral("soubor „%1“ neexistuje").arg(cesta);
    struct stat st { };
    if (!precteno && ::stat(nativni.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return QStringLiteral("„%1“ je složka, ne soubor").arg(cesta);
    if (!precteno)
        return QStringLiteral("soubor „%1“ nelze přečíst: %2").arg(cesta, proc);
    const QByteArray &bajty = *precteno;
    if (!utf8) {
        text = decodeCp1250(bajty);
        return std::nullopt;
    }
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = dekoder.decode(bajty);
    if (dekoder.hasError())
        return QStringLiteral("soubor „%1“ není platný text v kódování UTF-8").arg(cesta);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return std::nullopt;
}

} // namespace

QString napovedaHodnoceni()
{
    return QStringLiteral("Použití: tastro-hodnoceni ZADANI.txt OPIS.txt [--sekundy S] [--ztrata N] [--utf8] [--json]\n"
                          "\n"
                          "Ohodnotí opis textu jako okno s výsledkem testu volného opisu.\n"
                          "  ZADANI.txt   text cvičení; čte se jako při spuštění testu (konec upraven,\n"
                          "               text zopakován do porovnávacího textu)\n"
                          "  OPIS.txt     napsaný text, tak jak je\n"
                          "  --sekundy S  doba testu v sekundách (výchozí 60)\n"
                          "  --ztrata N   úhozy odečtené za každou chybu (výchozí 20)\n"
                          "  --utf8       soubory jsou v UTF-8 (jinak windows-1250)\n"
                          "  --json       výsledek jako jeden objekt JSON v UTF-8\n"
                          "  -h, --help   vypíše tuto nápovědu\n"
                          "  --version    vypíše verzi programu\n"
                          "\n"
                          "Návratový kód: 0 úspěch, 2 chybné volby, nečitelný či prázdný soubor nebo výstup,\n"
                          "               který nešlo zapsat.\n");
}

namespace {

// The command itself; its caller checks that the output was written.
int spustitHodnoceniBezKontroly(const QList<QByteArray> &argumenty, QTextStream &vystup, QTextStream &chyby)
{
    auto selhat = [&](const QString &zprava) {
        chyby << kPrikaz << ": " << zprava << "\n"
              << "Nápověda: " << kPrikaz << " --help\n";
        chyby.flush();
        return kHodnoceniChyba;
    };

    Volby volby;
    if (const auto chyba = rozebrat(argumenty, volby))
        return selhat(*chyba);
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

    QString zadani, opis;
    if (const auto chyba = nacist(volby.zadani, volby.zadaniNativni, volby.utf8, zadani))
        return selhat(*chyba);
    if (zadani.isEmpty())
        return selhat(QStringLiteral("soubor se zadáním „%1“ je prázdný").arg(volby.zadani));
    if (const auto chyba = nacist(volby.opis, volby.opisNativni, volby.utf8, opis))
        return selhat(*chyba);
    // Error positions are 16-bit.
    if (opis.size() > std::numeric_limits<qint16>::max())
        return selhat(
            QStringLiteral("opis „%1“ je delší než %2 znaků").arg(volby.opis).arg(std::numeric_limits<qint16>::max()));

    ModPromenne stav;
    stav.rezim = Rezim::Cviceni;
    stav.nazevTestu = QFileInfo(volby.zadani).completeBaseName();
    stav.zadaniCil = sestavitCil(upravitKonec(zadani));
    stav.napsanyText = opis;
    stav.TestParameters.zahajeni = 0;
    stav.TestParameters.ukonceni = volby.sekundy;
    stav.TestParameters.ztrataZaChybu = volby.ztrata;

    TVysledky vysledky;
    QList<TZaznamChyby> zaznamy;
    Vyhodnotit(stav, vysledky, QString(), {}, &zaznamy);

    if (volby.json) {
        QJsonArray pole;
        for (const TZaznamChyby &z : std::as_const(zaznamy))
            pole.append(QJsonArray{int(z.pozice), z.znak});
        const QJsonObject objekt{
            {QStringLiteral("hrubeUhozy"), int(vysledky.hrubeUhozy)},
            {QStringLiteral("chybyTestu"), int(vysledky.chybyTestu)},
            {QStringLiteral("cisteUhozy"), int(vysledky.cisteUhozy)},
            {QStringLiteral("cisteUhozyMin"), int(vysledky.cisteUhozyMin)},
            {QStringLiteral("procentoChyb"), textPevneCarky(vysledky.procentoChyb)},
            {QStringLiteral("dobaTestuText"), vysledky.dobaTestuText},
            {QStringLiteral("zaznamy"), pole},
            {QStringLiteral("textProtokolu"), vysledky.textProtokolu},
            {QStringLiteral("textCerveny"), vysledky.textCerveny},
        };
        // The stream writes UTF-8, so the document's UTF-8 goes out unchanged.
        vystup << QString::fromUtf8(QJsonDocument(objekt).toJson(QJsonDocument::Compact)) << "\n";
        vystup.flush();
        return kHodnoceniOk;
    }

    const TPopisky p = popiskyVysledku(vysledky);
    const QList<std::pair<QString, QString>> radky = {
        {QStringLiteral("Hrubé úhozy:"), p.hrubeUhozy},
        {QStringLiteral("Počet chyb:"), p.pocetChyb},
        {QStringLiteral("Doba testu:"), p.dobaTestu},
        {QStringLiteral("Čisté úhozy:"), p.cisteUhozy},
        {QStringLiteral("Čisté úhozy za minutu:"), p.cisteUhozyMin},
        {QStringLiteral("Procento chyb:"), p.procentoChyb},
    };
    for (const auto &[popis, hodnota] : radky)
        vystup << popis.leftJustified(23) << hodnota << "\n";
    vystup.flush();
    return kHodnoceniOk;
}

// Whether everything written reached the output: a full disk or a closed
// pipe must not pass for success.
bool vystupZapsan(QTextStream &vystup)
{
    vystup.flush();
    if (vystup.status() != QTextStream::Ok)
        return false;
    if (auto *soubor = qobject_cast<QFileDevice *>(vystup.device()))
        return soubor->flush() && soubor->error() == QFileDevice::NoError;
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
    for (const QString &a : argumenty)
        nativni.append(QFile::encodeName(a));
    return spustitHodnoceni(nativni, vystup, chyby);
}

int spustitHodnoceni(const QList<QByteArray> &argumenty, QTextStream &vystup, QTextStream &chyby)
{
    const int kod = spustitHodnoceniBezKontroly(argumenty, vystup, chyby);
    if (kod == kHodnoceniOk && !vystupZapsan(vystup)) {
        chyby << kPrikaz << ": " << zpravaVystupNezapsan() << "\n";
        chyby.flush();
        return kHodnoceniChyba;
    }
    return kod;
}
