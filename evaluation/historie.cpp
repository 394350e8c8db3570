#include "historie.h"

#include "evaluation/textyzaznamu.h"
#include "platform/codec.h"
#include "platform/fso.h"

#include <deque>
#include <vector>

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

// Physical lines of a stream, with the lines read ahead to find where a
// record's texts end kept for the records after it.
class RadkyProudu {
public:
    explicit RadkyProudu(TextStream &stream)
        : m_stream(stream)
    {
    }
    std::optional<QString> dalsi()
    {
        if (!m_dopredu.empty()) {
            QString r = std::move(m_dopredu.front());
            m_dopredu.pop_front();
            return r;
        }
        return m_stream.ReadLine();
    }
    // Line k (from 0) from here on, read ahead as needed.
    const std::optional<QString> &dopredu(qsizetype k)
    {
        while (qsizetype(m_dopredu.size()) <= k) {
            std::optional<QString> r = m_stream.ReadLine();
            if (!r) {
                m_konec = std::nullopt;
                return m_konec;
            }
            m_dopredu.push_back(std::move(*r));
        }
        m_radek = m_dopredu[k];
        return m_radek;
    }

private:
    TextStream &m_stream;
    std::deque<QString> m_dopredu;
    std::optional<QString> m_radek, m_konec;
};

// The lines `od`..`po` joined by CR LF, without the last one's "#".
template <typename Radek> QString spojit(Radek radek, int od, int po)
{
    QString text;
    for (int k = od; k <= po; ++k) {
        if (k > od)
            text += QStringLiteral("\r\n");
        text += *radek(k);
    }
    text.chop(1);
    return text;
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

namespace {

// The physical lines of a file's bytes as the reader's ReadLine gives them
// (code page 1250 keeps "_", "#", CR and LF as single bytes).
class RadkyBajtu {
public:
    explicit RadkyBajtu(const QByteArray &bajty)
        : m_b(bajty)
    {
    }
    // The next line without its line end; false past the end.
    bool dalsi(QByteArrayView &radek)
    {
        if (m_pos >= m_b.size())
            return false;
        qsizetype lf = m_b.indexOf('\n', m_pos);
        m_maKonec = lf >= 0;
        if (lf < 0)
            lf = m_b.size();
        radek = QByteArrayView(m_b).sliced(m_pos, lf - m_pos);
        m_surovyKonec = radek.endsWith('\r');
        if (m_surovyKonec)
            radek.chop(1);
        m_pos = m_maKonec ? lf + 1 : lf;
        return true;
    }
    qsizetype pozice() const { return m_pos; }
    // Back to just after a line read before (the lines after it are read again).
    void vratitNa(qsizetype pozice, bool maKonec, bool konciCR)
    {
        m_pos = pozice;
        m_maKonec = maKonec;
        m_surovyKonec = konciCR;
    }
    // Whether the last line read ended with LF; and with a CR before it.
    bool maKonec() const { return m_maKonec; }
    bool konciCR() const { return m_surovyKonec; }

private:
    const QByteArray &m_b;
    qsizetype m_pos = 0;
    bool m_maKonec = true;
    bool m_surovyKonec = false;
};

// Skips a record's two texts: true, with the lines read up to the end of the
// marked text, when both end.
bool preskocitTexty(RadkyBajtu &radky)
{
    struct Radek {
        QByteArrayView text;
        qsizetype pozice;
        bool maKonec, konciCR;
    };
    std::vector<Radek> dopredu;
    std::optional<QByteArrayView> vysledek;
    const auto radek = [&](int k) -> const std::optional<QByteArrayView> & {
        while (int(dopredu.size()) <= k) {
            QByteArrayView r;
            if (!radky.dalsi(r)) {
                vysledek = std::nullopt;
                return vysledek;
            }
            dopredu.push_back({r, radky.pozice(), radky.maKonec(), radky.konciCR()});
        }
        vysledek = dopredu[k].text;
        return vysledek;
    };
    const auto konce = textyzaznamu::konceTextu(radek);
    if (!konce)
        return false;
    const Radek &posledni = dopredu[konce->second];
    radky.vratitNa(posledni.pozice, posledni.maKonec, posledni.konciCR);
    return true;
}

} // namespace

TKonecZaznamu najitKonecZaznamu(const QByteArray &bajty)
{
    TKonecZaznamu konec;
    RadkyBajtu radky(bajty);
    QByteArrayView hlavicka, udaje;
    while (radky.dalsi(hlavicka)) {
        if (!radky.dalsi(udaje) || hlavicka.count('_') < 3 || udaje.count('_') < 6)
            break;
        if (!preskocitTexty(radky))
            break;
        ++konec.pocet;
        konec.delka = radky.pozice();
        if (!radky.maKonec()) {
            // Whole but for the line end: the last bytes before a crash.
            konec.chybiKonecRadku = radky.konciCR() ? QByteArray("\n") : QByteArray("\r\n");
            break;
        }
    }
    return konec;
}

bool PripsatNaKonec(AppendFile &soubor, const TZaznamTestu &zaznam, QString *chyba)
{
    auto selhat = [&](const QString &proc) {
        if (chyba)
            *chyba = QStringLiteral("Soubor %1: %2").arg(soubor.path(), proc);
        return false;
    };
    const std::optional<QByteArray> obsah = soubor.readAll(sizeCap(FileKind::History));
    if (!obsah)
        return selhat(soubor.error());
    const TKonecZaznamu konec = najitKonecZaznamu(*obsah);
    QByteArray dopsat = encodeCp1250(textZaznamu(zaznam));
    if (konec.delka < obsah->size()) {
        QString proc;
        if (keepDamagedCopy(soubor.path(), *obsah, &proc).isEmpty())
            return selhat(QStringLiteral("kopii poškozeného souboru nelze uložit: %1").arg(proc));
        if (!soubor.truncate(konec.delka))
            return selhat(soubor.error());
    } else {
        dopsat.prepend(konec.chybiKonecRadku);
    }
    if (!soubor.append(dopsat))
        return selhat(soubor.error());
    return true;
}

bool PripsatZaznam(Fso &fso, const QString &soubor, const TZaznamTestu &zaznam, Links odkazy, QString *chyba,
                   ChybejiciSoubor chybejici)
{
    if (soubor.isEmpty()) {
        if (chyba)
            *chyba = QStringLiteral("neplatný název souboru");
        return false;
    }
    const QString cesta = Fso::resolve(soubor);
    if (chybejici == ChybejiciSoubor::Vytvorit && !fso.FileExists(cesta)) {
        std::unique_ptr<TextStream> prazdny = fso.CreateTextFile(cesta);
        if (!prazdny || !prazdny->Close()) {
            if (chyba)
                *chyba = fso.lastError();
            return false;
        }
    }
    QString proc;
    const std::unique_ptr<AppendFile> f = AppendFile::open(cesta, odkazy, &proc);
    if (!f) {
        if (chyba)
            *chyba = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(cesta, proc);
        return false;
    }
    return PripsatNaKonec(*f, zaznam, chyba);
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
    RadkyProudu radky(stream);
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

        const std::optional<QString> hlavicka = radky.dalsi();
        if (!hlavicka)
            return k - 1;
        h.hlavickyTestu[i] = *hlavicka;
        const std::optional<QString> udaje = radky.dalsi();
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
        const auto radek = [&radky](int n) -> const std::optional<QString> & { return radky.dopredu(n); };
        const auto konce = textyzaznamu::konceTextu(radek);
        if (!konce) {
            // The file ends inside the record: its typed text is kept as far
            // as it was read.
            for (int n = 0; radek(n); ++n)
                if (radek(n)->endsWith(kKonecTextu)) {
                    h.napsaneTexty[i] = spojit(radek, 0, n);
                    break;
                }
            return k - 1;
        }
        h.napsaneTexty[i] = spojit(radek, 0, konce->first);
        h.oznaceneTexty[i] = spojit(radek, konce->first + 1, konce->second);
        for (int n = 0; n <= konce->second; ++n)
            radky.dalsi();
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
