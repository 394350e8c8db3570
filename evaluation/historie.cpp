#include "historie.h"

#include "platform/fso.h"

namespace {

const QChar kOddelovac = QLatin1Char('_');
const QChar kKonecTextu = QLatin1Char('#');

// Splits `pocet` fields, each ended by "_"; nothing when there are fewer.
std::optional<QStringList> rozdelit(const QString &radek, int pocet)
{
    QStringList pole;
    qsizetype zacatek = 0;
    for (int i = 0; i < pocet; ++i) {
        const qsizetype p = radek.indexOf(kOddelovac, zacatek);
        if (p < 0)
            return std::nullopt;
        pole.append(radek.mid(zacatek, p - zacatek));
        zacatek = p + 1;
    }
    return pole;
}

// A text written as physical lines with "#" after its last character.
std::optional<QString> cistText(TextStream &stream)
{
    QString text;
    for (;;) {
        const std::optional<QString> radek = stream.ReadLine();
        if (!radek)
            return std::nullopt;
        text += *radek;
        if (text.endsWith(kKonecTextu)) {
            text.chop(1);
            return text;
        }
        text += QStringLiteral("\r\n");
    }
}

void zvetsit(QStringList &seznam, int k)
{
    while (seznam.size() < k)
        seznam.append(QString());
}

} // namespace

QString hlavickaZaznamu(const QString &nazevTestu, const QString &datum, const QString &cas)
{
    QString nazev = nazevTestu;
    nazev.replace(kOddelovac, QLatin1Char(' '));
    return nazev + kOddelovac + datum + kOddelovac + cas + kOddelovac;
}

QString udajeZaznamu(const QStringList &pole)
{
    QString radek;
    for (const QString &p : pole)
        radek += p + kOddelovac;
    return radek;
}

QString textZaznamu(const TZaznamTestu &zaznam)
{
    const QString konec = QStringLiteral("\r\n");
    return zaznam.hlavicka + konec + zaznam.udaje + konec + zaznam.napsanyText + kKonecTextu + konec
           + zaznam.oznacenyText + kKonecTextu + konec;
}

bool ZapsatZaznam(TextStream &stream, const TZaznamTestu &zaznam)
{
    return stream.Write(textZaznamu(zaznam));
}

bool PripsatZaznam(Fso &fso, const QString &soubor, const TZaznamTestu &zaznam)
{
    std::unique_ptr<TextStream> stream;
    if (fso.FileExists(soubor)) {
        if (auto file = fso.GetFile(soubor))
            stream = file->OpenAsTextStream(TextStream::ForAppending);
    } else {
        stream = fso.CreateTextFile(soubor);
    }
    if (!stream)
        return false;
    const bool zapsano = ZapsatZaznam(*stream, zaznam);
    return stream->Close() && zapsano;
}

bool PrepsatZaznamy(Fso &fso, const QString &soubor, const QList<TZaznamTestu> &zaznamy)
{
    QString text;
    for (const TZaznamTestu &z : zaznamy)
        text += textZaznamu(z);
    return fso.writeAllText(soubor, text);
}

void THistorie::vyprazdnit()
{
    hlavickyTestu = {QString()};
    udajeTestu = {QString()};
    napsaneTexty = {QString()};
    oznaceneTexty = {QString()};
}

TZaznamTestu THistorie::zaznam(int k) const
{
    const qsizetype i = k - 1;
    return {hlavickyTestu.value(i), udajeTestu.value(i), napsaneTexty.value(i), oznaceneTexty.value(i)};
}

int Otevrit(TextStream &stream, THistorie &h, const std::function<void(int)> &pridatPolozku)
{
    for (int k = 1; k <= kNejviceZaznamu; ++k) {
        zvetsit(h.hlavickyTestu, k);
        zvetsit(h.udajeTestu, k);
        zvetsit(h.napsaneTexty, k);
        zvetsit(h.oznaceneTexty, k);
        while (h.polaHlavicky.size() < k)
            h.polaHlavicky.append(QStringList(3));
        while (h.polaUdaju.size() < k)
            h.polaUdaju.append(QStringList(6));
        const qsizetype i = k - 1;

        const std::optional<QString> hlavicka = stream.ReadLine();
        if (!hlavicka)
            return k - 1;
        h.hlavickyTestu[i] = *hlavicka;
        const std::optional<QString> udaje = stream.ReadLine();
        if (!udaje)
            return k - 1;
        h.udajeTestu[i] = *udaje;

        const auto polaH = rozdelit(*hlavicka, 3);
        if (!polaH)
            return k - 1;
        h.polaHlavicky[i] = *polaH;
        const auto polaU = rozdelit(*udaje, 6);
        if (!polaU)
            return k - 1;
        h.polaUdaju[i] = *polaU;

        if (pridatPolozku)
            pridatPolozku(k);

        // A text may begin with a line end (Enter pressed first): an empty
        // first physical line is part of it, not the end of the file.
        const std::optional<QString> napsany = cistText(stream);
        if (!napsany)
            return k - 1;
        h.napsaneTexty[i] = *napsany;
        const std::optional<QString> oznaceny = cistText(stream);
        if (!oznaceny)
            return k - 1;
        h.oznaceneTexty[i] = *oznaceny;
    }
    return kNejviceZaznamu;
}

std::optional<int> OtevritSoubor(Fso &fso, const QString &soubor, THistorie &historie,
                                 const std::function<void(int)> &pridatPolozku)
{
    auto file = fso.GetFile(soubor);
    if (!file)
        return std::nullopt;
    auto stream = file->OpenAsTextStream(TextStream::ForReading);
    if (!stream)
        return std::nullopt;
    const int pocet = Otevrit(*stream, historie, pridatPolozku);
    stream->Close();
    return pocet;
}
