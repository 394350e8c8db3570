/*
 * Implements the weak-key drill: scoring a key from its figures, choosing the focus keys, working
 * out a beginner's open keys from the order the lessons bring letters, measuring a text, and
 * making the drill. GeneratorDrilu's constructor indexes the list's letters once and gives each
 * word a letter bitmask, a weight and its share of a table of letter pairs. vytvorit then keeps
 * the words made of open keys, weights them towards the focus keys and draws them with a seeded
 * mt19937_64 wrapped in Nahoda. Where real words run short, it grows pseudo-words from the pair
 * table.
 */
#include "trenink.h"

#include "platform/fso.h"
#include "sources/lekce.h"
#include "sources/radky.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <numeric>
#include <random>

// --- the keys to train ----------------------------------------------------------------------

double jistotaKlavesy(const TUdajeKlavesy &u, double cil)
{
    // "!(cil > 0)" also catches a NaN target; a key never typed, or with non-finite figures,
    // scores 0 rather than a NaN.
    if (u.pokusu <= 0 || !(cil > 0) || !std::isfinite(u.rychlost) || !std::isfinite(u.chybovost))
        return 0;
    // Worked case: 150 keystrokes a minute against 200 gives 0.75, 3 % errors give 0.8 and 10
    // attempts give 0.5, so 0.75 * 0.8 * 0.5 = 0.3.
    const double rychlost = std::clamp(u.rychlost / cil, 0.0, 2.0);
    const double presnost = std::clamp(1.0 - u.chybovost / kChybovostBezJistoty, 0.0, 1.0);
    const double duvera = std::min(1.0, double(u.pokusu) / kDostPokusu);
    return rychlost * presnost * duvera;
}

bool dosahlaCile(const TUdajeKlavesy &u, double cil)
{
    return u.pokusu >= kDostPokusu && u.rychlost >= cil && u.chybovost <= kNejvyssiChybovost;
}

// A key repeated in klavesy is scored once, at its first position.
QString nejslabsiKlavesy(const QString &klavesy, const TUdajeKlaves &udaje, double cil)
{
    struct Klavesa {
        QChar znak;
        double jistota;
        double chybovost;
        qsizetype poradi;
    };
    std::vector<Klavesa> k;
    for (qsizetype i = 0; i < klavesy.size(); ++i) {
        const QChar c = klavesy[i];
        if (std::any_of(k.begin(), k.end(), [c](const Klavesa &x) { return x.znak == c; }))
            continue;
        const TUdajeKlavesy u = udaje.value(c);
        k.push_back({c, jistotaKlavesy(u, cil), std::isfinite(u.chybovost) ? u.chybovost : 0.0, i});
    }
    // Equally unsure keys (many score 0): the one typed wrong more often
    // first, as "Moje klávesy" lists them; then the lessons' order.
    std::stable_sort(k.begin(), k.end(), [](const Klavesa &a, const Klavesa &b) {
        // Ascending confidence; a NaN error rate was made 0 above, so the tie-break never compares
        // a NaN.
        return a.jistota != b.jistota ? a.jistota < b.jistota : a.chybovost > b.chybovost;
    });
    QString vysledek;
    for (const Klavesa &x : k) {
        // The first key is always taken, even at 1 or more; later keys stop at the first one at 1
        // or above. Confidences 0.2, 0.9, 1.1 give two keys.
        if (vysledek.size() >= kNejviceFokusu || (!vysledek.isEmpty() && x.jistota >= 1))
            break;
        vysledek += x.znak;
    }
    return vysledek;
}

// --- a beginner's keys ----------------------------------------------------------------------

QString poradiKlaves(const QStringList &textyLekci)
{
    // Keys are collected in NFC, one copy per letter, so "ř" typed as r plus a combining caron
    // counts as the same key.
    QString poradi;
    for (const QString &text : textyLekci)
        for (const QChar c : text.normalized(QString::NormalizationForm_C))
            if (c.isLetter() && c.isLower() && !poradi.contains(c))
                poradi += c;
    return poradi;
}

QString nacistPoradiKlaves(Fso &fso, const QString &slozkaProgramu)
{
    const QStringList lekce = seznamLekci();
    QStringList texty;
    // Entry 0 is the introduction, which has no text.
    for (qsizetype i = 1; i < lekce.size(); ++i)
        if (const std::optional<QString> text = fso.readAllText(cestaLekce(slozkaProgramu, lekce.at(i))))
            texty.append(*text);
    return poradiKlaves(texty);
}

TOtevreni otevreniKlaves(const QString &poradi, const TUdajeKlaves &udaje, double cil)
{
    // The open keys in the lessons' order (home-row keys the order lacks
    // first) and the first key that is not, with `navic` opened as well.
    const auto sestavit = [&](QChar navic) {
        TOtevreni o;
        // Home-row keys that no lesson brings still open first, in kZakladniRada's order.
        for (const QChar c : kZakladniRada)
            if (!poradi.contains(c))
                o.otevrene += c;
        for (const QChar c : poradi) {
            if (o.otevrene.contains(c))
                continue;
            // Besides the home row, any key with 20 or more keystrokes is open even when an
            // earlier key of poradi is not; the first key that stays closed becomes dalsi.
            if (kZakladniRada.contains(c) || udaje.value(c).pokusu >= kDostPokusu || c == navic)
                o.otevrene += c;
            else if (o.dalsi.isNull())
                o.dalsi = c;
        }
        return o;
    };
    const TOtevreni o = sestavit(QChar());
    const bool vseNaCili
        = std::all_of(o.otevrene.begin(), o.otevrene.end(), [&](QChar c) { return dosahlaCile(udaje.value(c), cil); });
    // With poradi "fjdkslaůeir" and no figures, the home row is open and "e" is next. Once every
    // open key is at the target, "e" opens as well and "i" becomes next.
    return !o.dalsi.isNull() && vseNaCili ? sestavit(o.dalsi) : o;
}

// --- measuring a text -----------------------------------------------------------------------

double podilKlaves(const QString &text, const QString &klavesy)
{
    // Only letters count, and matching is case-sensitive: with klavesy "a", "A" is no hit. A text
    // without letters gives 0.
    qint64 pismen = 0, zasahu = 0;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        ++pismen;
        if (klavesy.contains(c))
            ++zasahu;
    }
    return pismen ? double(zasahu) / pismen : 0;
}

double podilDvojic(const QString &text, const QString &klavesy)
{
    qint64 dvojic = 0, zasahu = 0;
    // A space or punctuation mark breaks a pair: "ab cd" has the pairs "ab" and "cd", and with
    // klavesy "b" the share is 1/2.
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (!text[i - 1].isLetter() || !text[i].isLetter())
            continue;
        ++dvojic;
        if (klavesy.contains(text[i - 1]) || klavesy.contains(text[i]))
            ++zasahu;
    }
    return dvojic ? double(zasahu) / dvojic : 0;
}

QString nazevTreninku(const QString &fokus)
{
    QStringList klavesy;
    for (const QChar c : fokus)
        klavesy.append(QString(c));
    // "řůč" gives "Trénink: ř ů č".
    return QStringLiteral("Trénink: ") + klavesy.join(QLatin1Char(' '));
}

// --- the drill ------------------------------------------------------------------------------

namespace {

// How many words of a focus key are enough to take real words only.
constexpr int kDostSlov = 12;
// A word does not come back within so many words.
constexpr int kPamet = 12;
// A pseudo-word may end only once it has at least this many letters and stops growing at the upper
// bound.
constexpr int kNejkratsiPseudoslovo = 2;
constexpr int kNejdelsiPseudoslovo = 7;

// The generator's own uniform numbers: the standard distributions differ
// between libraries, the engine does not.
class Nahoda {
public:
    // The same seed always gives the same stream, which is what makes a drill repeatable.
    explicit Nahoda(quint64 seed)
        : m_engine(seed)
    {
    }
    // In [0, 1).
    double realne() { return double(m_engine() >> 11) * 0x1.0p-53; }
    // An index drawn by the weights; -1 when they are all zero.
    int podleVah(const std::vector<double> &vahy)
    {
        // A sum that is not positive, NaN included, means nothing can be drawn.
        const double celkem = std::accumulate(vahy.begin(), vahy.end(), 0.0);
        if (!(celkem > 0))
            return -1;
        // The draw walks the weights and subtracts: with {1, 0, 3} and x = 2.5, index 0 leaves
        // 1.5, the zero weight is skipped and 1.5 < 3 picks index 2.
        double x = realne() * celkem;
        for (size_t i = 0; i < vahy.size(); ++i) {
            if (vahy[i] <= 0)
                continue;
            if (x < vahy[i])
                return int(i);
            x -= vahy[i];
        }
        // Rounding left a little over: the last index with a weight.
        for (size_t i = vahy.size(); i-- > 0;)
            if (vahy[i] > 0)
                return int(i);
        return -1;
    }

    // An index drawn by the weights whose running sums are `soucty`, one
    // that `vynechat` refuses drawn again a few times, then by the weights
    // without those it refuses; -1 when nothing is left.
    template <typename Vynechat>
    int podleSouctu(const std::vector<double> &soucty, const std::vector<double> &vahy, Vynechat vynechat)
    {
        if (soucty.empty() || !(soucty.back() > 0))
            return -1;
        // Up to 16 quick draws on the running sums; only when all of them are refused are the
        // weights rebuilt without the refused indexes.
        for (int pokus = 0; pokus < 16; ++pokus) {
            const double x = realne() * soucty.back();
            // upper_bound finds the first sum above x, so a zero weight, whose sum equals the one
            // before it, is never chosen: with sums {1, 1, 4}, x = 2 gives index 2.
            const auto it = std::upper_bound(soucty.begin(), soucty.end(), x);
            // If rounding makes x equal the total, upper_bound returns the end; this clamps to the
            // last index.
            const int i = int(std::min<ptrdiff_t>(it - soucty.begin(), ptrdiff_t(soucty.size()) - 1));
            if (!vynechat(i))
                return i;
        }
        std::vector<double> zbyle = vahy;
        for (size_t i = 0; i < zbyle.size(); ++i)
            if (vynechat(int(i)))
                zbyle[i] = 0;
        return podleVah(zbyle);
    }

private:
    std::mt19937_64 m_engine;
};

std::vector<double> soucty(const std::vector<double> &vahy)
{
    std::vector<double> s(vahy.size());
    std::partial_sum(vahy.begin(), vahy.end(), s.begin());
    return s;
}

bool samohlaska(QChar c)
{
    // Vowels are used only when the pair table links no open letter to a key.
    static const QString samohlasky = QStringLiteral("aeiouyáéíóúůýě");
    return samohlasky.contains(c);
}

} // namespace

// Letters are numbered from 1 so that 0 can mean both "not in the alphabet" and the word edge in
// m_dvojice. With at most 63 letters, bit k - 1 of a quint64 mask always exists.
GeneratorDrilu::GeneratorDrilu(const TSeznamSlov &seznam)
{
    // The letters in the order they first come up, the most frequent words first.
    for (const QString &slovo : seznam.slova)
        for (const QChar c : slovo)
            if (!m_indexy.contains(c) && m_abeceda.size() < kNejvicePismen) {
                m_abeceda += c;
                m_indexy.insert(c, int(m_abeceda.size()));
            }
    // The extra row and column are for the word edge, index 0.
    m_sirka = int(m_abeceda.size()) + 1;
    m_dvojice.assign(size_t(m_sirka) * m_sirka, 0.0);
    m_slova.reserve(seznam.slova.size());
    for (qsizetype i = 0; i < seznam.slova.size(); ++i) {
        Slovo s;
        s.text = seznam.slova.at(i);
        bool cele = true;
        for (const QChar c : s.text) {
            const int k = index(c);
            // A word with a letter past the 63-letter cap is left out entirely, so its pairs never
            // enter the table.
            if (k == 0) {
                cele = false;
                break;
            }
            s.pismena.push_back(quint8(k));
            s.maska |= quint64(1) << (k - 1);
        }
        if (!cele || s.pismena.empty())
            continue;
        // A count of 8 gives the weight 4 and a count of 1 gives 1; a missing or non-positive
        // count is treated as 1.
        s.vaha = 1 + std::log2(double(std::max(1, seznam.pocty.value(i, 1))));
        int predchozi = 0;
        for (const quint8 k : s.pismena) {
            // "kolo" with the weight 2 adds 2 to edge→k, k→o, o→l and l→o, and the line after the
            // loop adds o→edge.
            m_dvojice[size_t(predchozi) * m_sirka + k] += s.vaha;
            predchozi = k;
        }
        m_dvojice[size_t(predchozi) * m_sirka] += s.vaha;
        m_slova.push_back(std::move(s));
    }
}

TDril GeneratorDrilu::vytvorit(const TZadaniDrilu &zadani) const
{
    TDril dril;
    Nahoda nahoda(zadani.seed);

    // The focus keys the list has, each once, and the open keys with them.
    std::vector<int> fokus;
    // Focus keys are lowercased and composed; those not among the list's letters are dropped, and
    // at most three are kept.
    for (const QChar c : zadani.fokus.normalized(QString::NormalizationForm_C)) {
        const int k = index(c.toLower());
        if (k && std::find(fokus.begin(), fokus.end(), k) == fokus.end() && fokus.size() < size_t(kNejviceFokusu))
            fokus.push_back(k);
    }
    quint64 otevrene = 0;
    for (const QChar c : zadani.otevrene.normalized(QString::NormalizationForm_C))
        if (const int k = index(c.toLower()))
            otevrene |= quint64(1) << (k - 1);
    // Focus keys are always open, even when zadani.otevrene leaves them out.
    for (const int k : fokus)
        otevrene |= quint64(1) << (k - 1);
    const auto jeOtevrena = [otevrene](int k) { return k > 0 && (otevrene >> (k - 1)) & 1; };
    quint64 fokusMaska = 0;
    for (const int k : fokus)
        fokusMaska |= quint64(1) << (k - 1);

    // The words of open keys; for each focus key those that hold it.
    std::vector<int> kandidati;
    // A word is a candidate only if every bit of its mask is an open key.
    for (size_t i = 0; i < m_slova.size(); ++i)
        if ((m_slova[i].maska & ~otevrene) == 0)
            kandidati.push_back(int(i));
    std::vector<std::vector<int>> slovaFokusu(fokus.size());
    std::vector<std::vector<double>> vahyFokusu(fokus.size());
    for (const int i : kandidati) {
        const Slovo &s = m_slova[size_t(i)];
        if (!(s.maska & fokusMaska))
            continue;
        int zasahu = 0;
        for (const quint8 k : s.pismena)
            zasahu += (fokusMaska >> (k - 1)) & 1;
        // The cube strongly favours words dense in focus keys: for focus "l", "ala" has the share
        // 1/3, so its weight is vaha / 27.
        const double podil = double(zasahu) / double(s.pismena.size());
        // A word holding two focus keys goes into both keys' lists.
        for (size_t f = 0; f < fokus.size(); ++f)
            if ((s.maska >> (fokus[f] - 1)) & 1) {
                slovaFokusu[f].push_back(i);
                vahyFokusu[f].push_back(s.vaha * podil * podil * podil);
            }
    }
    std::vector<double> vahyVsech;
    for (const int i : kandidati)
        vahyVsech.push_back(m_slova[size_t(i)].vaha);
    const std::vector<double> souctyVsech = soucty(vahyVsech);
    std::vector<std::vector<double>> souctyFokusu;
    for (const std::vector<double> &v : vahyFokusu)
        souctyFokusu.push_back(soucty(v));

    // Nothing to type with: no focus key and no word of open keys.
    if ((fokus.empty() && kandidati.empty()) || zadani.delka <= 0)
        return dril;

    // A letter drawn after `k` (or, `vlevo`, before it) among the open keys,
    // or 0 for the word's edge when `konecSmi`.
    std::vector<double> vahy(static_cast<size_t>(m_sirka));
    // Leftwards reads column k (letters seen before k), rightwards row k. The edge, index 0, may
    // be drawn only when konecSmi is set.
    const auto soused = [&](int k, bool vlevo, bool konecSmi) {
        bool nejaky = false;
        for (int j = 0; j < m_sirka; ++j) {
            const double v = vlevo ? m_dvojice[size_t(j) * m_sirka + k] : m_dvojice[size_t(k) * m_sirka + j];
            vahy[size_t(j)] = (j == 0 ? konecSmi : jeOtevrena(j)) ? v : 0;
            nejaky = nejaky || (j > 0 && vahy[size_t(j)] > 0);
        }
        // A letter the list never joins to these keys: any open vowel, or
        // any open key, evenly.
        if (!nejaky) {
            for (int j = 1; j < m_sirka; ++j)
                vahy[size_t(j)] = jeOtevrena(j) && samohlaska(m_abeceda[j - 1]) ? 1 : 0;
            if (std::all_of(vahy.begin() + 1, vahy.end(), [](double v) { return v == 0; }))
                for (int j = 1; j < m_sirka; ++j)
                    vahy[size_t(j)] = jeOtevrena(j) ? 1 : 0;
        }
        return nahoda.podleVah(vahy);
    };
    // The pseudo-word first grows leftwards from the focus key until an edge is drawn or it
    // reaches seven letters, then rightwards. The right end may not close before two letters.
    const auto pseudoslovo = [&](int k) {
        std::vector<int> pismena{k};
        while (int(pismena.size()) < kNejdelsiPseudoslovo) {
            // 0 is the word's start being drawn, and -1 means nothing could be drawn; either stops
            // the growth to the left.
            const int p = soused(pismena.front(), true, true);
            if (p <= 0)
                break;
            pismena.insert(pismena.begin(), p);
        }
        while (int(pismena.size()) < kNejdelsiPseudoslovo) {
            const int n = soused(pismena.back(), false, int(pismena.size()) >= kNejkratsiPseudoslovo);
            if (n <= 0)
                break;
            pismena.push_back(n);
        }
        QString s;
        for (const int p : pismena)
            s += m_abeceda[p - 1];
        return s;
    };

    // pocetFokusu counts every occurrence of each focus key typed so far and steers which key the
    // next slot trains.
    std::vector<int> pocetFokusu(fokus.size(), 0);
    // A pseudo-word pushes -1, so it fills a memory slot without blocking any real word.
    std::deque<int> posledni; // the last words' indexes
    QString text;
    const auto nedavne
        = [&posledni](int slovo) { return std::find(posledni.begin(), posledni.end(), slovo) != posledni.end(); };
    // The loop stops only once the length is reached, so the last word may run past delka.
    while (text.size() < zadani.delka) {
        QString slovo;
        bool skutecne = false;
        if (fokus.empty()) {
            // Without focus keys, kandidati cannot be empty here. When every candidate is recent,
            // j is -1 and the draw repeats without the recency rule.
            int j = nahoda.podleSouctu(souctyVsech, vahyVsech, [&](int k) { return nedavne(kandidati[size_t(k)]); });
            if (j < 0)
                j = nahoda.podleVah(vahyVsech);
            const int i = kandidati[size_t(j)];
            slovo = m_slova[size_t(i)].text;
            posledni.push_back(i);
            skutecne = true;
        } else {
            // The focus key that has come up least.
            const size_t f = size_t(std::min_element(pocetFokusu.begin(), pocetFokusu.end()) - pocetFokusu.begin());
            const std::vector<int> &slova = slovaFokusu[f];
            // With 6 words for the key, a slot tries a real word half the time; with none it
            // always makes a pseudo-word.
            const double podilSlov = std::min(1.0, double(slova.size()) / kDostSlov);
            int i = -1;
            if (!slova.empty() && (podilSlov >= 1 || nahoda.realne() < podilSlov)) {
                const int j = nahoda.podleSouctu(souctyFokusu[f], vahyFokusu[f],
                                                 [&](int k) { return nedavne(slova[size_t(k)]); });
                if (j >= 0)
                    i = slova[size_t(j)];
            }
            if (i >= 0) {
                slovo = m_slova[size_t(i)].text;
                posledni.push_back(i);
                skutecne = true;
            } else {
                slovo = pseudoslovo(fokus[f]);
                posledni.push_back(-1);
            }
            // A word with "ř" twice counts two for "ř", as do repeated focus letters in a
            // pseudo-word.
            for (const QChar c : slovo)
                for (size_t g = 0; g < fokus.size(); ++g)
                    if (index(c) == fokus[g])
                        ++pocetFokusu[g];
        }
        if (posledni.size() > size_t(kPamet))
            posledni.pop_front();
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += slovo;
        // Real words and pseudo-words are tallied separately in the result.
        ++(skutecne ? dril.slov : dril.pseudoslov);
    }
    // The display lines are cut from the finished text, CR LF included, by the same rule practice
    // files use.
    dril.text = text + QStringLiteral("\r\n");
    dril.radky = radkyPisemnosti(dril.text);
    return dril;
}
