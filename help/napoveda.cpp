/*
 * Loads and indexes the help manual. nacistPrirucku reads the start page, follows its links in
 * order to build the contents, then adds the folder's other .html files to the searchable pages;
 * each page becomes a StrankaNapovedy with a title and a lowercased text without diacritics. Every
 * file read goes through cestaVNapovede and nacistSouborNapovedy, which keep paths inside the
 * folder and cap the size. Titles, text and links are pulled out by regular expressions rather
 * than an HTML parser, all sharing dekodovatEntity. Searching folds the query the same way and
 * ranks pages by matches at word starts.
 */
#include "napoveda.h"

#include "platform/fso.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace {

// Turns a read failure into the reason shown to the user; any other value, None included, gives
// the generic reason.
QString duvodCteni(ReadFailure f)
{
    switch (f) {
    case ReadFailure::Missing:
        return QStringLiteral("soubor chybí");
    case ReadFailure::NotRegular:
        return QStringLiteral("nejde o obyčejný soubor");
    case ReadFailure::TooLarge:
        return QStringLiteral("soubor je příliš velký");
    default:
        return QStringLiteral("soubor nelze přečíst");
    }
}

// Replaces numeric and a fixed set of named entities; unknown names and unusable numbers stay as
// written. Example: "&#x2013;" becomes an en dash, while "&#0;" and "&foo;" are kept. The pattern
// limits hex to 6 digits and decimal to 7, so toUInt cannot overflow.
QString dekodovatEntity(const QString &text)
{
    static const QHash<QString, QString> pojmenovane = {
        {QStringLiteral("amp"), QStringLiteral("&")},       {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},      {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ndash"), QString(QChar(0x2013))},  {QStringLiteral("mdash"), QString(QChar(0x2014))},
        {QStringLiteral("hellip"), QString(QChar(0x2026))}, {QStringLiteral("rarr"), QString(QChar(0x2192))},
        {QStringLiteral("times"), QString(QChar(0x00d7))},  {QStringLiteral("bdquo"), QString(QChar(0x201e))},
        {QStringLiteral("ldquo"), QString(QChar(0x201c))},
    };
    static const QRegularExpression entita(QStringLiteral("&(#x[0-9a-fA-F]{1,6}|#[0-9]{1,7}|[a-zA-Z]{2,8});"));
    QString vysledek;
    vysledek.reserve(text.size());
    qsizetype od = 0;
    for (auto it = entita.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text between the previous match and this one is copied unchanged.
        vysledek += QStringView(text).mid(od, m.capturedStart() - od);
        const QString jmeno = m.captured(1);
        QString nahrada = m.captured(0);
        if (jmeno.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint kod
                = jmeno.startsWith(QLatin1String("#x")) ? jmeno.mid(2).toUInt(&ok, 16) : jmeno.mid(1).toUInt(&ok, 10);
            // Only a nonzero, in-range, printable code point is substituted; otherwise the whole
            // entity text is kept.
            if (ok && kod > 0 && kod <= 0x10ffff && QChar::isPrint(char32_t(kod)))
                nahrada = QString::fromUcs4(reinterpret_cast<const char32_t *>(&kod), 1);
        } else if (const auto n = pojmenovane.constFind(jmeno); n != pojmenovane.constEnd()) {
            nahrada = *n;
        }
        vysledek += nahrada;
        od = m.capturedEnd();
    }
    vysledek += QStringView(text).mid(od);
    return vysledek;
}

StrankaNapovedy popsatStranku(const QString &soubor, const QString &html)
{
    StrankaNapovedy s;
    s.soubor = soubor;
    // A page without a title is listed under its file name; the title is put into the searchable
    // text because textStranky drops the head it stands in.
    s.titulek = titulekStranky(html);
    if (s.titulek.isEmpty())
        s.titulek = soubor;
    s.text = bezDiakritiky(s.titulek + QLatin1Char(' ') + textStranky(html));
    return s;
}

std::optional<StrankaNapovedy> nacistStranku(const QString &slozka, const QString &soubor)
{
    // Any read failure, outside the folder included, gives no page.
    const std::optional<QByteArray> data = nacistSouborNapovedy(slozka, soubor);
    if (!data)
        return std::nullopt;
    return popsatStranku(soubor, QString::fromUtf8(*data));
}

// A link to a page of the manual: a relative ".html" name, without its anchor.
std::optional<QString> odkazNaStranku(const QString &odkaz)
{
    const QUrl url(odkaz);
    // Links with a scheme, such as web or mail links, and pure anchors like "#x" are not pages.
    // cleanPath folds "./a.html" and "a.html" together so duplicates are caught, and
    // "testy.html#priklad" gives "testy.html".
    if (!url.isValid() || !url.scheme().isEmpty() || url.path().isEmpty())
        return std::nullopt;
    const QString cesta = QDir::cleanPath(url.path());
    if (!cesta.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
        return std::nullopt;
    return cesta;
}

bool jeZnakSlova(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

QString slozkaNapovedy(const QString &slozkaProgramu)
{
    return Fso::resolve(slozkaProgramu + QStringLiteral("/napoveda"));
}

QString cestaVNapovede(const QString &slozka, const QString &relativni)
{
    // Empty, absolute and backslash names are refused outright; the cleaned path must then lie
    // under the root plus a slash. For root /h, "a/../b.html" gives /h/b.html, but "../x.html"
    // cleans to /x.html and is refused.
    if (relativni.isEmpty() || QDir::isAbsolutePath(relativni) || relativni.contains(QLatin1Char('\\')))
        return QString();
    const QString koren = QDir::cleanPath(slozka);
    const QString cesta = QDir::cleanPath(koren + QLatin1Char('/') + relativni);
    if (!cesta.startsWith(koren + QLatin1Char('/')))
        return QString();
    return cesta;
}

std::optional<QByteArray> nacistSouborNapovedy(const QString &slozka, const QString &relativni, QString *duvod)
{
    const QString cesta = cestaVNapovede(slozka, relativni);
    if (cesta.isEmpty()) {
        if (duvod)
            *duvod = QStringLiteral("leží mimo složku nápovědy");
        return std::nullopt;
    }
    ReadFailure selhani = ReadFailure::None;
    // Read with the text size cap; the reason is written only on failure.
    std::optional<QByteArray> data = readRegularFile(cesta, sizeCap(FileKind::Text), nullptr, Links::Follow, &selhani);
    if (!data && duvod)
        *duvod = duvodCteni(selhani);
    return data;
}

QString titulekStranky(const QString &html)
{
    // The first title, matched non-greedily across lines, with entities decoded and whitespace
    // collapsed; "" when there is none.
    static const QRegularExpression titulek(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = titulek.match(html);
    return m.hasMatch() ? dekodovatEntity(m.captured(1)).simplified() : QString();
}

QString textStranky(const QString &html)
{
    // Comments and whole head, script and style blocks go first, so their contents never reach the
    // text; remaining tags become spaces so "a<br>b" reads as "a b", not "ab".
    static const QRegularExpression bezTextu(QStringLiteral("<!--.*?-->|<(head|script|style)\\b[^>]*>.*?</\\1\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression znacka(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(bezTextu, QStringLiteral(" "));
    text.replace(znacka, QStringLiteral(" "));
    return dekodovatEntity(text).simplified();
}

QStringList odkazyStranky(const QString &html)
{
    // Finds href or src values inside tags, double- or single-quoted only; unquoted values are not
    // found. Picture sources are collected too and left for odkazNaStranku to drop.
    static const QRegularExpression odkaz(
        QStringLiteral("<[a-z][^>]*?\\s(?:href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList odkazy;
    for (auto it = odkaz.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Whichever quote alternative matched supplies the value.
        odkazy.append(dekodovatEntity(m.captured(1).isNull() ? m.captured(2) : m.captured(1)));
    }
    return odkazy;
}

QString bezDiakritiky(const QString &text)
{
    // Decomposes, drops the combining marks, then lowercases: "Čisté" gives "ciste".
    const QString rozlozeny = text.normalized(QString::NormalizationForm_D);
    QString vysledek;
    vysledek.reserve(rozlozeny.size());
    for (QChar c : rozlozeny) {
        if (c.category() != QChar::Mark_NonSpacing)
            vysledek.append(c);
    }
    return vysledek.toLower();
}

std::optional<Prirucka> nacistPrirucku(const QString &slozka, QString *zprava)
{
    if (!QFileInfo(slozka).isDir()) {
        if (zprava)
            *zprava = zpravaNapovedaChybi(slozka, QStringLiteral("složka chybí"));
        return std::nullopt;
    }
    QString duvod;
    const std::optional<QByteArray> uvod = nacistSouborNapovedy(slozka, kUvodniStranka, &duvod);
    if (!uvod) {
        if (zprava)
            *zprava = zpravaNapovedaChybi(slozka, QStringLiteral("úvodní stránka „%1“: %2").arg(kUvodniStranka, duvod));
        return std::nullopt;
    }
    Prirucka p;
    p.slozka = slozka;
    const QString html = QString::fromUtf8(*uvod);
    // The start page is always the first contents row.
    p.obsah.append(popsatStranku(kUvodniStranka, html));
    // Holds every name already placed, so a chapter linked twice appears once and the scan below
    // skips it.
    QStringList vObsahu{kUvodniStranka};
    for (const QString &odkaz : odkazyStranky(html)) {
        const std::optional<QString> soubor = odkazNaStranku(odkaz);
        if (!soubor || vObsahu.contains(*soubor))
            continue;
        vObsahu.append(*soubor);
        // A chapter that cannot be read keeps its place under the title its
        // link gives it; opening it says why.
        if (std::optional<StrankaNapovedy> s = nacistStranku(slozka, *soubor)) {
            p.obsah.append(*s);
            p.stranky.append(*s);
        } else {
            // An unreadable chapter keeps its row with the file name as title and empty text, and
            // is left out of the searchable pages.
            p.obsah.append({*soubor, *soubor, QString()});
        }
    }
    // Prepended after the chapters, so the start page is first among the searchable pages too.
    p.stranky.prepend(p.obsah.first());
    // Pages the contents do not name are found by the search too.
    const QStringList ostatni = QDir(slozka).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (const QString &soubor : ostatni) {
        if (vObsahu.contains(soubor))
            continue;
        if (std::optional<StrankaNapovedy> s = nacistStranku(slozka, soubor))
            p.stranky.append(*s);
    }
    return p;
}

QStringList slovaDotazu(const QString &dotaz)
{
    static const QRegularExpression oddelovac(QStringLiteral("[^\\p{L}\\p{N}]+"));
    // "Čisté úhozy!" gives "ciste" and "uhozy"; a query of only punctuation gives no words.
    return bezDiakritiky(dotaz).split(oddelovac, Qt::SkipEmptyParts);
}

QList<int> hledatVNapovede(const QList<StrankaNapovedy> &stranky, const QString &dotaz)
{
    const QStringList slova = slovaDotazu(dotaz);
    if (slova.isEmpty())
        return {};
    // A page counts only if every word occurs at least once at a word start; its score is the sum
    // of those occurrences.
    QList<std::pair<int, int>> nalezene; // hits, index
    for (int i = 0; i < stranky.size(); ++i) {
        const QString &text = stranky[i].text;
        int celkem = 0;
        bool vsechna = true;
        for (const QString &slovo : slova) {
            int pocet = 0;
            // The next search starts past the whole word, so overlapping occurrences count once:
            // "aa" in "aaa" scores 1.
            for (qsizetype p = text.indexOf(slovo); p >= 0; p = text.indexOf(slovo, p + slovo.size())) {
                // A word's start: "chyb" finds "chyby", not "odchyby".
                if (p == 0 || !jeZnakSlova(text.at(p - 1)))
                    ++pocet;
            }
            if (pocet == 0) {
                vsechna = false;
                break;
            }
            celkem += pocet;
        }
        if (vsechna)
            nalezene.append({celkem, i});
    }
    // Higher scores first; the stable sort keeps pages with equal scores in their original order.
    std::stable_sort(nalezene.begin(), nalezene.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<int> vysledek;
    vysledek.reserve(nalezene.size());
    for (const auto &[pocet, i] : nalezene)
        vysledek.append(i);
    return vysledek;
}

QString zpravaNapovedaChybi(const QString &slozka, const QString &duvod)
{
    // The folder is shown with the platform's native separators.
    return QStringLiteral("Nápovědu nelze otevřít (%1).\nSložka nápovědy: %2\n"
                          "Pokud se to bude opakovat, přeinstalujte program.")
        .arg(duvod, QDir::toNativeSeparators(slozka));
}

QString zpravaStrankaChybi(const QString &soubor, const QString &duvod)
{
    return QStringLiteral("Stránku nápovědy „%1“ nelze zobrazit (%2).").arg(soubor, duvod);
}
