/*
 * Builds the result document as a list of lines in Sazba (heading, captions with values, double
 * lines, verdicts, protocol rows), spreads them over pages of the device's paint area less a
 * footer, and paints each page's lines at their offsets, then the footer with the title and page
 * count. All lines must be added before `strany` is called; painting comes after. pdfVysledku
 * paints into a QPdfWriter over a memory buffer, and ulozitVysledekPdf asks for a path, confirms
 * overwriting and writes the bytes atomically. tisknoutVysledek hands the same painting to the
 * print module, loaded lazily through the shared Nacteni state that nastavitSlozkyModuluTisku
 * resets.
 */
#include "tisk.h"

#include "evaluation/hotovytest.h"
#include "evaluation/modultisku.h"
#include "evaluation/protokol.h"
#include "evaluation/soubortestu.h"
#include "evaluation/vypocet.h"
#include "platform/moduly.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The caption of the error and question boxes from saving and printing; the success box uses its
// own.
const QString kTitulek = QStringLiteral("Přerušení");

// Margins in millimetres: left, top, right, bottom.
constexpr qreal kOkrajBoku = 20;
// kOkrajBoku serves as both the left and the right margin.
constexpr qreal kOkrajHore = 15;
constexpr qreal kOkrajDole = 12;

// Red marks errors in the protocol; grey is for the note under "Protokol" and the footer.
const QColor kCerna(0, 0, 0);
const QColor kCervena(200, 0, 0);
const QColor kSeda(96, 96, 96);

// A sans-serif font in points; the two families are tried in order, and the style hint picks a
// sans face when neither is installed.
QFont bezpatkove(qreal body, bool tucne = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(body);
    f.setBold(tucne);
    return f;
}

// Monospace 10 pt with kerning off, so every character advances the same and protocol cells line
// up at column k times the cell width.
QFont neproporcionalni()
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(10);
    f.setKerning(false);
    return f;
}

// Control characters from a file would move the text or show as boxes: each
// takes its place as a space.
QChar kreslitelny(QChar c)
{
    // Null, the C0 controls and DEL become spaces; characters from 0x80 on pass unchanged, e.g. a
    // tab becomes ' '.
    if (c.isNull() || c.unicode() < 0x20 || c.unicode() == 0x7F)
        return QLatin1Char(' ');
    return c;
}

// Line breaks in a value become spaces too, so only zalomit decides where a drawn line ends.
QString jednoradkovy(QString text)
{
    for (QChar &c : text)
        c = kreslitelny(c);
    return text;
}

// A protocol cell that holds an error: a typed character the marked text
// does not cover with the same one, or a mark where a character is missing.
bool chybnaBunka(const TBunkaProtokolu &b)
{
    // A '_' in the marked text counts only when the typed layer does not hold '_' in that cell, so
    // a typed '_' that matched is not flagged.
    return b.cervena() || (b.sedy == QLatin1Char('_') && b.cerveny != QLatin1Char('_'));
}

// One line of the document, placed on a page as a whole.
struct Polozka {
    // Height in device units at the device's logical DPI; spacing items have no kreslit.
    qreal vyska = 0;
    std::function<void(QPainter &, qreal)> kreslit; // at the line's top
    bool mezera = false;                            // dropped at a page's top
    bool sDalsim = false;                           // kept on a page with the next line
};

// Collects the document's lines in order with their heights; nothing is drawn until strany has
// placed them and the caller runs each kreslit at its offset. The lambdas capture by value, so a
// line keeps its font, text and colour after the call that made it returns.
class Sazba {
public:
    Sazba(QPagedPaintDevice &zarizeni, qreal sirka)
        : m_zarizeni(zarizeni)
        , m_sirka(sirka)
        , m_dpi(zarizeni.logicalDpiY())
    {
    }

    // E.g. at 1200 dpi, 3 mm is 3 × 1200 / 25.4 ≈ 141.7 units, and body(1.2) is 1.2 × 1200 / 72 =
    // 20.
    qreal mm(qreal x) const { return x * m_dpi / 25.4; }
    qreal body(qreal x) const { return x * m_dpi / 72.0; }
    QFontMetricsF miry(const QFont &f) const { return QFontMetricsF(f, &m_zarizeni); }

    // The text broken into lines of at most `sirka`, at spaces where it can.
    QStringList zalomit(const QString &text, const QFont &f, qreal sirka) const
    {
        QStringList radky;
        // An empty text still yields one empty line, so a blank value keeps its caption's line.
        if (text.isEmpty())
            return {QString()};
        QTextLayout layout(text, f, &m_zarizeni);
        QTextOption volby;
        // A word wider than `sirka` is cut inside the word instead of running past the edge.
        volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(volby);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(sirka);
            // Lines are substrings of the text, so a space at a break stays at the end of its
            // line.
            radky.append(text.mid(l.textStart(), l.textLength()));
        }
        layout.endLayout();
        return radky;
    }

    // Marked as spacing, so strany drops it when it would open a page.
    void mezera(qreal vyska) { m_polozky.append({vyska, nullptr, true, false}); }

    void text(const QString &text, const QFont &f, const QColor &barva, qreal x = 0, bool sDalsim = false)
    {
        const QFontMetricsF fm = miry(f);
        // A line is 1.2 times the font height; the width left for it is the page width less the
        // indent `x`.
        const qreal vyska = fm.height() * 1.2;
        for (const QString &radek : zalomit(jednoradkovy(text), f, m_sirka - x)) {
            m_polozky.append({vyska,
                              [=](QPainter &p, qreal y) {
                                  p.setFont(f);
                                  p.setPen(barva);
                                  p.drawText(QPointF(x, y + fm.ascent()), radek);
                              },
                              false, sDalsim});
        }
    }

    // A caption and its value; the value breaks into lines beside it, or
    // stands right-aligned at `pravyOkraj` when that is given.
    void pole(const QString &popis, const QString &hodnota, qreal xHodnoty, qreal pravyOkraj = -1)
    {
        const QFont f = bezpatkove(10.5);
        const QFont tucne = bezpatkove(10.5, true);
        const QFontMetricsF fm = miry(f);
        const qreal vyska = fm.height() * 1.3;
        // A right-aligned value is not broken: it stays one line even when it is wider than its
        // room.
        const QStringList radky = pravyOkraj > 0 ? QStringList{jednoradkovy(hodnota)}
                                                 : zalomit(jednoradkovy(hodnota), tucne, m_sirka - xHodnoty);
        for (qsizetype i = 0; i < radky.size(); ++i) {
            const QString radek = radky.at(i);
            const QString nazev = i == 0 ? popis : QString();
            m_polozky.append({vyska,
                              [=](QPainter &p, qreal y) {
                                  const qreal zaklad = y + fm.ascent();
                                  p.setPen(kCerna);
                                  p.setFont(f);
                                  if (!nazev.isEmpty())
                                      p.drawText(QPointF(0, zaklad), nazev);
                                  p.setFont(tucne);
                                  qreal x = xHodnoty;
                                  if (pravyOkraj > 0)
                                      x = pravyOkraj - QFontMetricsF(tucne, p.device()).horizontalAdvance(radek);
                                  p.drawText(QPointF(x, zaklad), radek);
                              },
                              false, false});
        }
    }

    // A double line across `sirka`, as between the result window's figures.
    void dvojitaCara(qreal sirka)
    {
        const qreal tloustka = body(0.6);
        const qreal odstup = body(1.6);
        const qreal vyska = body(7);
        m_polozky.append({vyska,
                          [=](QPainter &p, qreal y) {
                              const qreal stred = y + vyska / 2;
                              p.fillRect(QRectF(0, stred - odstup / 2 - tloustka, sirka, tloustka), kCerna);
                              p.fillRect(QRectF(0, stred + odstup / 2, sirka, tloustka), kCerna);
                          },
                          false, false});
    }

    // The protocol's lines: the marked text in black, every error's typed
    // character in red with a black bar under it.
    void protokol(const QString &cerveny, const QString &sedy)
    {
        const QFont f = neproporcionalni();
        const QFontMetricsF fm = miry(f);
        // The cell width is the advance of 'M', at least 1 so the column count cannot divide by
        // zero.
        const qreal znak = std::max<qreal>(fm.horizontalAdvance(QLatin1Char('M')), 1);
        // E.g. a 170 mm wide A4 area and an advance of 6 pt (about 2.12 mm) give floor(80.3) = 80
        // columns.
        const int sloupcu = std::max(1, static_cast<int>(std::floor(m_sirka / znak)));
        const qreal vyska = fm.height() * 1.4;
        // The bar sits below the baseline by 0.6 of the descent, at least 1.2 pt, and is 1.2 pt
        // thick.
        const qreal podtrzeni = fm.ascent() + std::max(fm.descent() * 0.6, body(1.2));
        const qreal tloustka = body(1.2);
        const qreal sirkaZnacky = znak * 0.8;
        // Both layers are laid out into rows of at most `sloupcu` cells, the line breaking the
        // protocol page uses.
        for (const TRadekProtokolu &radek : rozvrhnoutProtokol(cerveny, sedy, sloupcu)) {
            // Per cell: the character shown and whether it is an error.
            QString znaky(radek.size(), QLatin1Char(' '));
            QList<bool> chyby(radek.size(), false);
            bool poBunkach = false;
            for (qsizetype k = 0; k < radek.size(); ++k) {
                const TBunkaProtokolu &b = radek.at(k);
                chyby[k] = chybnaBunka(b);
                // A red cell shows the typed character, every other cell the marked text's.
                znaky[k] = kreslitelny(b.cervena() ? b.cerveny : b.sedy);
                // A character from another font has its own advance: such a
                // line is drawn cell by cell.
                poBunkach = poBunkach || (znaky.at(k).unicode() >= 0x80 && !fm.inFont(znaky.at(k)));
            }
            m_polozky.append({vyska,
                              [=](QPainter &p, qreal y) {
                                  p.setFont(f);
                                  const qreal zaklad = y + fm.ascent();
                                  qsizetype k = 0;
                                  while (k < znaky.size()) {
                                      // A run of cells alike, or one cell.
                                      qsizetype konec = k + 1;
                                      // Cells alike in error state are drawn as one string from
                                      // column k; with poBunkach set every cell is drawn alone at
                                      // its own column, so a wider fallback glyph cannot shift the
                                      // cells after it.
                                      while (!poBunkach && konec < znaky.size() && chyby.at(konec) == chyby.at(k))
                                          ++konec;
                                      p.setPen(chyby.at(k) ? kCervena : kCerna);
                                      p.drawText(QPointF(k * znak, zaklad), znaky.mid(k, konec - k));
                                      k = konec;
                                  }
                                  // The bars come after the text, centred in their cells at 80 %
                                  // of the cell width.
                                  for (qsizetype c = 0; c < chyby.size(); ++c)
                                      if (chyby.at(c))
                                          p.fillRect(QRectF(c * znak + (znak - sirkaZnacky) / 2, y + podtrzeni,
                                                            sirkaZnacky, tloustka),
                                                     kCerna);
                              },
                              false, false});
        }
    }

    // The lines spread over pages of `vyskaObsahu`.
    QList<QList<std::pair<qsizetype, qreal>>> strany(qreal vyskaObsahu) const
    {
        // Starts with one empty page, so a document without lines still gives one page.
        QList<QList<std::pair<qsizetype, qreal>>> strany(1);
        qreal y = 0;
        for (qsizetype i = 0; i < m_polozky.size(); ++i) {
            const Polozka &p = m_polozky.at(i);
            // Spacing at a page's top is skipped.
            if (p.mezera && y == 0)
                continue;
            qreal potreba = p.vyska;
            // Keeping with the next line looks one line ahead only: the line's height plus the
            // next one's must fit.
            if (p.sDalsim && i + 1 < m_polozky.size())
                potreba += m_polozky.at(i + 1).vyska;
            // Only a page that already holds something is closed, so a line taller than the page
            // is placed alone. E.g. with 1000 units of room, y = 980 and a 30 unit line, a new
            // page starts and the line lands at 0.
            if (y > 0 && y + potreba > vyskaObsahu) {
                strany.append(QList<std::pair<qsizetype, qreal>>());
                y = 0;
                // Spacing that would have opened the new page is dropped.
                if (p.mezera)
                    continue;
            }
            strany.last().append({i, y});
            y += p.vyska;
        }
        return strany;
    }

    const Polozka &polozka(qsizetype i) const { return m_polozky.at(i); }

private:
    QPagedPaintDevice &m_zarizeni;
    qreal m_sirka;
    qreal m_dpi;
    QList<Polozka> m_polozky;
};

// A name a file system takes: no folder separators, no characters Windows
// refuses, no control characters, no dots or spaces at either end.
QString bezpecneJmeno(const QString &text)
{
    QString jmeno;
    jmeno.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = c == QLatin1Char(':') ? QLatin1Char('-') : QLatin1Char('_');
        jmeno.append(c);
    }
    // simplified() trims the ends and collapses runs of whitespace into one space.
    jmeno = jmeno.simplified();
    while (!jmeno.isEmpty() && (jmeno.front() == QLatin1Char('.') || jmeno.front() == QLatin1Char(' ')))
        jmeno.remove(0, 1);
    // Cut to 80 characters before trimming the end, so the cut cannot leave a trailing dot or
    // space.
    if (jmeno.size() > 80)
        jmeno.truncate(80);
    while (!jmeno.isEmpty() && (jmeno.back() == QLatin1Char('.') || jmeno.back() == QLatin1Char(' ')))
        jmeno.chop(1);
    return jmeno;
}

// The state modul and nastavitSlozkyModuluTisku share: `hledano` makes the module be looked for
// once per folder setting, even when that fails.
struct Nacteni {
    QStringList slozky; // empty: the usual folders
    bool hledano = false;
    const TModulTisku *modul = nullptr;
};

Nacteni &nacteni()
{
    // A function-local static, made at its first use.
    static Nacteni n;
    return n;
}

// The module, loaded at the first print; null when it cannot be had.
const TModulTisku *modul()
{
    Nacteni &n = nacteni();
    if (!n.hledano) {
        n.hledano = true;
        // A failed load stays null; it is not tried again until nastavitSlozkyModuluTisku resets
        // the state.
        n.modul = nacistModul<TModulTisku>(n.slozky.isEmpty() ? slozkyModuluTisku() : n.slozky, kSouborModuluTisku,
                                           kSymbolModuluTisku, kVerzeModuluTisku);
    }
    return n.modul;
}

QString nazevDokumentu(const DokumentVysledku &d)
{
    // The title of the PDF and of the print job.
    return QStringLiteral("Výsledek testu – %1").arg(jednoradkovy(d.texty.nazev));
}

} // namespace

DokumentVysledku dokumentTestu(const HotovyTest &test, const QString &identita)
{
    const TPopisky popisky = popiskyVysledku(test.vysledky);
    DokumentVysledku d;
    d.identita = identita;
    // The error count comes from the test's state, the other figures from the result window's
    // captions; the verdicts are joined by newlines, which kreslitVysledek splits again, skipping
    // empty ones.
    d.texty = {.nazev = test.stav.nazevTestu,
               .datum = test.vysledky.datumTestu,
               .doba = popisky.dobaTestu,
               .hrubeUhozy = popisky.hrubeUhozy,
               .pocetChyb = textCisla(test.stav.pocetChyb),
               .cisteUhozy = popisky.cisteUhozy,
               .cisteUhozyMin = popisky.cisteUhozyMin,
               .procentoChyb = popisky.procentoChyb,
               .cerveny = test.vysledky.textCerveny,
               .sedy = test.vysledky.textProtokolu,
               .verdikty = test.verdikty().join(QLatin1Char('\n'))};
    return d;
}

QPageLayout strankaVysledku()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kOkrajBoku, kOkrajHore, kOkrajBoku, kOkrajDole), QPageLayout::Millimeter);
}

int kreslitVysledek(QPagedPaintDevice &zarizeni, const DokumentVysledku &d)
{
    // The area inside the margins, in the same units Sazba measures with, since both use
    // logicalDpiY.
    const QRectF plocha = zarizeni.pageLayout().paintRectPixels(zarizeni.logicalDpiY());
    const qreal sirka = plocha.width();
    Sazba s(zarizeni, sirka);
    const TextyProtokolu &t = d.texty;

    s.text(QStringLiteral("Výsledek testu"), bezpatkove(16, true), kCerna);
    s.mezera(s.mm(3));

    // The captions' column: as wide as the widest caption.
    const QStringList popisky
        = {QStringLiteral("Identita:"),     QStringLiteral("Soubor:"),      QStringLiteral("Název testu:"),
           QStringLiteral("Datum testu:"),  QStringLiteral("Hrubé úhozy:"), QStringLiteral("Počet chyb:"),
           QStringLiteral("Doba testu:"),   QStringLiteral("Čisté úhozy:"), QStringLiteral("Čisté úhozy za minutu:"),
           QStringLiteral("Procento chyb:")};
    qreal sloupec = 0;
    const QFontMetricsF fm = s.miry(bezpatkove(10.5));
    for (const QString &p : popisky)
        sloupec = std::max(sloupec, fm.horizontalAdvance(p));
    // The value column starts 4 mm past the widest caption, which with these captions is "Čisté
    // úhozy za minutu:".
    sloupec += s.mm(4);
    if (!d.identita.isEmpty())
        s.pole(QStringLiteral("Identita:"), d.identita, sloupec);
    if (!d.soubor.isEmpty())
        s.pole(QStringLiteral("Soubor:"), QDir::toNativeSeparators(d.soubor), sloupec);
    s.pole(QStringLiteral("Název testu:"), t.nazev, sloupec);
    s.pole(QStringLiteral("Datum testu:"), t.datum, sloupec);
    s.mezera(s.mm(3));

    // The six results in the result window's order, between its double lines.
    const qreal pravy = sloupec + s.mm(30);
    s.pole(QStringLiteral("Hrubé úhozy:"), t.hrubeUhozy, sloupec, pravy);
    s.pole(QStringLiteral("Počet chyb:"), t.pocetChyb, sloupec, pravy);
    s.pole(QStringLiteral("Doba testu:"), t.doba + QStringLiteral(" min"), sloupec, pravy);
    s.dvojitaCara(pravy);
    s.pole(QStringLiteral("Čisté úhozy:"), t.cisteUhozy, sloupec, pravy);
    s.pole(QStringLiteral("Čisté úhozy za minutu:"), t.cisteUhozyMin, sloupec, pravy);
    s.pole(QStringLiteral("Procento chyb:"), t.procentoChyb, sloupec, pravy);
    s.dvojitaCara(pravy);

    if (!t.verdikty.isEmpty()) {
        s.mezera(s.mm(3));
        // The heading is kept with the first verdict.
        s.text(QStringLiteral("Zkouškové normy"), bezpatkove(11, true), kCerna, 0, true);
        for (const QString &verdikt : t.verdikty.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            s.text(verdikt, bezpatkove(10.5), kCerna);
    }

    s.mezera(s.mm(5));
    // Both lines are kept with the next one; as strany looks one line ahead, the note is held with
    // the 1.5 mm spacing after it rather than with the first protocol row.
    s.text(QStringLiteral("Protokol"), bezpatkove(11, true), kCerna, 0, true);
    s.text(QStringLiteral("Chyby jsou vyznačeny červeně a podtržením."), bezpatkove(9), kSeda, 0, true);
    s.mezera(s.mm(1.5));
    s.protokol(t.cerveny, t.sedy);

    // The page numbers and the title under every page.
    const QFont maly = bezpatkove(8.5);
    const QFontMetricsF fmPaty = s.miry(maly);
    // The footer takes one 8.5 pt line plus 5 mm, taken off the room for content.
    const qreal pata = fmPaty.height() + s.mm(5);
    const auto strany = s.strany(plocha.height() - pata);

    QPainter p;
    // A device that cannot be painted on gives 0 pages with nothing drawn.
    if (!p.begin(&zarizeni))
        return 0;
    p.setRenderHint(QPainter::TextAntialiasing);
    // The title is elided to 60 % of the width so it cannot reach the page number at the right.
    const QString titulek = fmPaty.elidedText(jednoradkovy(t.nazev), Qt::ElideRight, sirka * 0.6);
    for (qsizetype n = 0; n < strany.size(); ++n) {
        // A new page is asked for between pages, never before the first; a refusal ends painting
        // with 0.
        if (n > 0 && !zarizeni.newPage()) {
            p.end();
            return 0;
        }
        for (const auto &[i, y] : strany.at(n)) {
            const Polozka &polozka = s.polozka(i);
            if (polozka.kreslit)
                polozka.kreslit(p, y);
        }
        // The footer's baseline leaves its descent inside the bottom of the area; the 0.5 pt rule
        // lies 2 mm below the content's room.
        const qreal zaklad = plocha.height() - fmPaty.descent();
        p.setFont(maly);
        p.setPen(kSeda);
        p.fillRect(QRectF(0, plocha.height() - pata + s.mm(2), sirka, s.body(0.5)), kSeda);
        p.drawText(QPointF(0, zaklad), titulek);
        const QString strana = QStringLiteral("Strana %1 z %2").arg(n + 1).arg(strany.size());
        p.drawText(QPointF(sirka - fmPaty.horizontalAdvance(strana), zaklad), strana);
    }
    // The page count counts only when the painter ends without error.
    return p.end() ? static_cast<int>(strany.size()) : 0;
}

QByteArray pdfVysledku(const DokumentVysledku &d)
{
    QByteArray data;
    {
        QBuffer buffer(&data);
        if (!buffer.open(QIODevice::WriteOnly))
            return QByteArray();
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(strankaVysledku());
        pdf.setTitle(nazevDokumentu(d));
        pdf.setCreator(QStringLiteral("Tastro"));
        // A document that could not be painted gives no bytes at all, not a partial file.
        if (kreslitVysledek(pdf, d) == 0)
            return QByteArray();
    }
    return data;
}

QString nazevPdf(const DokumentVysledku &d)
{
    // E.g. title "A/B" and date "1:2" give "A_B 1-2.pdf"; a name with nothing left becomes
    // "vysledek.pdf".
    QString jmeno = bezpecneJmeno(d.texty.nazev + QLatin1Char(' ') + d.texty.datum);
    if (jmeno.isEmpty())
        jmeno = QStringLiteral("vysledek");
    return jmeno + QStringLiteral(".pdf");
}

bool ulozitVysledekPdf(const DokumentVysledku &d, Platform &platform)
{
    // The home folder stands in when no documents folder is known or it is not a folder.
    QString slozka = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        slozka = QDir::homePath();
    QString cil = platform.ShowSave(nazevPdf(d), QStringLiteral("Dokument PDF (*.pdf)|*.pdf|"), slozka);
    if (cil.isEmpty())
        return false;
    // ".pdf" is added only to a name without any suffix: "vysledek.txt" stays as chosen.
    if (QFileInfo(cil).suffix().isEmpty())
        cil += QStringLiteral(".pdf");
    const QString nazev = QDir::toNativeSeparators(cil);
    const QFileInfo info(cil);
    // An existing path that is not a file, such as a folder, is refused; an existing file is
    // replaced only after a Yes.
    if (info.exists()) {
        if (!info.isFile()) {
            platform.MsgBox(QStringLiteral("Do „%1“ nelze uložit: není to soubor.").arg(nazev), MsgIcon::Error,
                            kTitulek);
            return false;
        }
        if (platform.MsgBox(QStringLiteral("Soubor již existuje. Chcete jej přepsat?"), MsgIcon::None, kTitulek,
                            MsgButtons::YesNo)
            != MsgAnswer::Yes)
            return false;
    }
    // The PDF is made only after the dialogs, so cancelling them costs no painting.
    const QByteArray data = pdfVysledku(d);
    QString chyba;
    // An empty result supplies its own reason; otherwise zapsatAtomicky fills `chyba` when it
    // fails.
    if (data.isEmpty())
        chyba = QStringLiteral("dokument PDF se nepodařilo vytvořit");
    // The file chosen in the save dialog: a link to it is the learner's choice.
    if (data.isEmpty() || !zapsatAtomicky(cil, data, &chyba, Links::Follow)) {
        platform.MsgBox(QStringLiteral("Soubor PDF se nepodařilo uložit:\n%1\nDůvod: %2").arg(nazev, chyba),
                        MsgIcon::Error, kTitulek);
        return false;
    }
    platform.MsgBox(QStringLiteral("Výsledek byl uložen do souboru PDF:\n%1").arg(nazev), MsgIcon::Information,
                    QStringLiteral("Hláška"));
    return true;
}

void tisknoutVysledek(QWidget *okno, const DokumentVysledku &d, Platform &platform)
{
    // The module is looked for at the first print only.
    const TModulTisku *m = modul();
    if (!m) {
        platform.MsgBox(zpravaChybiModulTisku(), MsgIcon::Warning, kTitulek);
        return;
    }
    // Without a printer no print dialog is shown.
    if (!m->maTiskarnu()) {
        platform.MsgBox(zpravaBezTiskarny(), MsgIcon::Information, kTitulek);
        return;
    }
    const VysledekTisku vysledek
        = m->tisknout(okno, nazevDokumentu(d), strankaVysledku(),
                      [&d](QPagedPaintDevice &zarizeni) { return kreslitVysledek(zarizeni, d) > 0; });
    // Only a failure is reported; any other outcome passes without a message.
    if (vysledek == VysledekTisku::Chyba)
        platform.MsgBox(QStringLiteral("Výsledek se nepodařilo vytisknout. Zkontrolujte prosím tiskárnu, nebo "
                                       "výsledek uložte jako PDF."),
                        MsgIcon::Error, kTitulek);
}

QStringList slozkyModuluTisku()
{
    return slozkyModulu();
}

void nastavitSlozkyModuluTisku(const QStringList &slozky)
{
    Nacteni &n = nacteni();
    n.slozky = slozky;
    // With `hledano` cleared the next modul() looks again in the new folders; the pointer to a
    // module found before is dropped.
    n.hledano = false;
    n.modul = nullptr;
}

QString zpravaChybiModulTisku()
{
    // The message names the module file looked for.
    return QStringLiteral("Tisk není k dispozici: modul tisku %1 nebyl nalezen ani nešel načíst. Přeinstalujte "
                          "prosím program. Výsledek můžete uložit tlačítkem „Uložit jako PDF...“.")
        .arg(QLatin1String(kSouborModuluTisku));
}

QString zpravaBezTiskarny()
{
    return QStringLiteral("Nelze tisknout: v počítači není nastavena žádná tiskárna. Výsledek můžete uložit "
                          "tlačítkem „Uložit jako PDF...“ a vytisknout jej později.");
}
