/*
 * Splits a test file into records and rewrites it without one of them. The bytes are decoded as
 * code page 1250 and read line by line. Each record is a header of 3 fields, a data line of 6
 * fields, and two texts whose last lines textyzaznamu::konceTextu picks. Reading stops at the
 * first record that does not fit this shape. Each record keeps its start and end offsets, so
 * deleting one cuts exactly its bytes. smazatZaznam rereads the file, checks the record, replaces
 * the file atomically and shifts the later offsets.
 */
#include "soubortestu.h"

#include "evaluation/textyzaznamu.h"

#include "platform/codec.h"
#include "platform/fso.h"

#include <QFileInfo>
#include <vector>
#include <optional>

namespace {

// Reads physical lines of the decoded file as the text stream does: up to a
// line feed, a carriage return before it dropped; nothing past the end. One
// character of code page 1250 is one byte, so positions are byte offsets.
class Radky {
public:
    explicit Radky(const QString &text)
        : m_text(text)
    {
    }

    // Returns nullopt once the whole text has been consumed. A final line without a line feed is
    // still returned, and a trailing line feed yields no extra empty line.
    std::optional<QString> dalsi()
    {
        if (m_pos >= m_text.size())
            return std::nullopt;
        const qsizetype lf = m_text.indexOf(QLatin1Char('\n'), m_pos);
        const qsizetype konec = lf < 0 ? m_text.size() : lf;
        qsizetype delka = konec - m_pos;
        if (delka > 0 && m_text.at(konec - 1) == QLatin1Char('\r'))
            --delka;
        QString radek = m_text.mid(m_pos, delka);
        m_pos = lf < 0 ? m_text.size() : lf + 1;
        return radek;
    }
    qsizetype pozice() const { return m_pos; }
    void vratitNa(qsizetype pozice) { m_pos = pozice; }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

// Each field must end in '_': "a_b_c_" with pocet 3 gives a, b, c, while "a_b" fails. Text after
// the last needed '_' is ignored.
std::optional<QStringList> rozdelitPole(const QString &radek, int pocet)
{
    QStringList pole;
    pole.reserve(pocet);
    qsizetype zacatek = 0;
    for (int i = 0; i < pocet; ++i) {
        const qsizetype p = radek.indexOf(QLatin1Char('_'), zacatek);
        if (p < 0)
            return std::nullopt;
        pole.append(radek.mid(zacatek, p - zacatek));
        zacatek = p + 1;
    }
    return pole;
}

// A record's two texts, the lines read up to the end of the marked one.
std::optional<std::pair<QString, QString>> cistTexty(Radky &radky)
{
    struct Radek {
        QString text;
        qsizetype pozice;
    };
    std::vector<Radek> dopredu;
    std::optional<QString> vysledek;
    // Reads ahead lazily, keeping each line with the reader position after it. The returned
    // reference points into shared storage, so the result must be used before the next call. A
    // line past the end of the file yields nullopt.
    const auto radek = [&](int k) -> const std::optional<QString> & {
        while (int(dopredu.size()) <= k) {
            std::optional<QString> r = radky.dalsi();
            if (!r) {
                vysledek = std::nullopt;
                return vysledek;
            }
            dopredu.push_back({std::move(*r), radky.pozice()});
        }
        vysledek = dopredu[k].text;
        return vysledek;
    };
    const auto konce = textyzaznamu::konceTextu(radek);
    if (!konce)
        return std::nullopt;
    const auto spojit = [&](int od, int po) {
        QString text;
        for (int k = od; k <= po; ++k) {
            if (k > od)
                text += QStringLiteral("\r\n");
            text += dopredu[k].text;
        }
        // The joined text loses its last character.
        text.chop(1);
        return text;
    };
    // The lookahead may have read past the marked text, so the reader is rewound to just after the
    // marked text's last line. The next record then starts there.
    radky.vratitNa(dopredu[konce->second].pozice);
    return std::make_pair(spojit(0, konce->first), spojit(konce->first + 1, konce->second));
}

void nastavit(QString *chyba, const QString &text)
{
    if (chyba)
        *chyba = text;
}

} // namespace

bool TSouborTestu::zbyvaNecitelne() const
{
    // Only CR, LF, space and tab count as blank.
    for (qsizetype i = konecCteni; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t')
            return true;
    }
    return false;
}

TSouborTestu rozebratSouborTestu(const QByteArray &data)
{
    TSouborTestu soubor;
    soubor.data = data;
    const QString text = decodeCp1250(data);
    Radky radky(text);
    for (;;) {
        TZaznamVSouboru z;
        // The record's start is taken before its header is read, so od covers the header line.
        z.od = radky.pozice();
        const std::optional<QString> hlavicka = radky.dalsi();
        if (!hlavicka)
            break;
        const std::optional<QString> udaje = radky.dalsi();
        if (!udaje)
            break;
        // Any shape failure ends reading here. konecCteni keeps the end of the last good record,
        // which is 0 when there is none.
        auto polaH = rozdelitPole(*hlavicka, 3);
        if (!polaH)
            break;
        auto polaU = rozdelitPole(*udaje, 6);
        if (!polaU)
            break;
        const auto texty = cistTexty(radky);
        if (!texty)
            break;
        z.zaznam = {*hlavicka, *udaje, texty->first, texty->second};
        z.polaHlavicky = std::move(*polaH);
        z.polaUdaju = std::move(*polaU);
        z.po = radky.pozice();
        // Decoded positions serve as byte offsets into data, because each code page 1250 character
        // is one byte.
        soubor.konecCteni = z.po;
        soubor.zaznamy.append(std::move(z));
    }
    return soubor;
}

CteniSouboru nacistSouborTestu(const QString &soubor, QByteArray &data, Links odkazy)
{
    // Cleared first, so on every failure the caller's buffer is empty.
    data.clear();
    if (soubor.isEmpty())
        return CteniSouboru::Chybi;
    // The file-system service's one reader: a regular file under the cap,
    // checked on the open handle, never blocking on a FIFO.
    ReadFailure proc = ReadFailure::None;
    std::optional<QByteArray> precteno
        = readRegularFile(Fso::resolve(soubor), kNejvetsiSouborTestu, nullptr, odkazy, &proc);
    if (precteno) {
        data = std::move(*precteno);
        return CteniSouboru::Precteno;
    }
    switch (proc) {
    case ReadFailure::Missing:
        return CteniSouboru::Chybi;
    case ReadFailure::NotRegular:
        return CteniSouboru::NeniSoubor;
    case ReadFailure::TooLarge:
        return CteniSouboru::PrilisVelky;
    default:
        return CteniSouboru::Nelze;
    }
}

bool stejnyZaznam(const TZaznamTestu &a, const TZaznamTestu &b)
{
    return a.hlavicka == b.hlavicka && a.udaje == b.udaje && a.napsanyText == b.napsanyText
        && a.oznacenyText == b.oznacenyText;
}

QByteArray bezZaznamu(const TSouborTestu &soubor, int n)
{
    // An out-of-range n returns the file unchanged.
    if (n < 1 || n > soubor.zaznamy.size())
        return soubor.data;
    const TZaznamVSouboru &z = soubor.zaznamy.at(n - 1);
    QByteArray vysledek;
    vysledek.reserve(soubor.data.size() - (z.po - z.od));
    // Example: with 100 bytes and a record at od 40, po 70, bytes 0–39 and 70–99 are kept, 70 in
    // all.
    vysledek.append(soubor.data.constData(), z.od);
    vysledek.append(soubor.data.constData() + z.po, soubor.data.size() - z.po);
    return vysledek;
}

VysledekMazani smazatZaznam(const QString &soubor, int n, const TZaznamTestu &ocekavany, TSouborTestu *novy,
                            QString *chyba, Links odkazy)
{
    QByteArray data;
    switch (nacistSouborTestu(soubor, data, odkazy)) {
    case CteniSouboru::Precteno:
        break;
    case CteniSouboru::Chybi:
        nastavit(chyba, QStringLiteral("soubor neexistuje"));
        return VysledekMazani::Chyba;
    case CteniSouboru::NeniSoubor:
        // When links are refused, a symbolic link is reported as one rather than as a non-regular
        // file.
        nastavit(chyba,
                 odkazy == Links::Refuse && QFileInfo(Fso::resolve(soubor)).isSymLink()
                     ? QStringLiteral("je to symbolický odkaz")
                     : QStringLiteral("není to obyčejný soubor"));
        return VysledekMazani::Chyba;
    case CteniSouboru::PrilisVelky:
        nastavit(chyba, QStringLiteral("soubor je příliš velký"));
        return VysledekMazani::Chyba;
    case CteniSouboru::Nelze:
        nastavit(chyba, QStringLiteral("soubor nelze přečíst"));
        return VysledekMazani::Chyba;
    }
    TSouborTestu precteny = rozebratSouborTestu(data);
    // A wrong n or a record that differs from the expected one means the file changed since it was
    // shown. The fresh parse is handed back so the caller can redisplay it.
    if (n < 1 || n > precteny.zaznamy.size() || !stejnyZaznam(precteny.zaznamy.at(n - 1).zaznam, ocekavany)) {
        if (novy)
            *novy = std::move(precteny);
        return VysledekMazani::Zmeneno;
    }
    const QByteArray zbytek = bezZaznamu(precteny, n);
    if (!zapsatAtomicky(Fso::resolve(soubor), zbytek, chyba, odkazy))
        return VysledekMazani::Chyba;
    if (novy) {
        // The records after n moved up by the deleted record's length.
        const qsizetype delka = precteny.zaznamy.at(n - 1).po - precteny.zaznamy.at(n - 1).od;
        precteny.zaznamy.removeAt(n - 1);
        for (qsizetype i = n - 1; i < precteny.zaznamy.size(); ++i) {
            precteny.zaznamy[i].od -= delka;
            precteny.zaznamy[i].po -= delka;
        }
        // konecCteni lies at or past the deleted record's end, so it moves up by the same length.
        precteny.konecCteni -= delka;
        precteny.data = zbytek;
        *novy = std::move(precteny);
    }
    return VysledekMazani::Smazano;
}

bool vyprazdnitSouborTestu(const QString &soubor, QString *chyba, Links odkazy)
{
    const QString cesta = Fso::resolve(soubor);
    const QFileInfo info(cesta);
    // Checked before writing so that the replace never creates a file. Both a missing file and a
    // folder get the "soubor neexistuje" text.
    if (soubor.isEmpty() || (odkazy == Links::Refuse && info.isSymLink()) || !info.isFile()) {
        nastavit(chyba,
                 info.isSymLink() && odkazy == Links::Refuse ? QStringLiteral("je to symbolický odkaz")
                                                             : QStringLiteral("soubor neexistuje"));
        return false;
    }
    return zapsatAtomicky(cesta, QByteArray(), chyba, odkazy);
}

bool zapsatAtomicky(const QString &soubor, const QByteArray &data, QString *chyba, Links odkazy)
{
    // Through the file-system service: flushed to disk, renamed over the old
    // file, never over a special file (nor through a link, when refused).
    return replaceFile(soubor, data, chyba, -1, odkazy);
}
