/*
 * Reads the texts a history file stores (dates, times, durations, decimal figures) back into
 * values and builds from its records a time-ordered progress series, a per-norm summary and a CSV
 * export. radaVyvoje gives each record a moment, either from `casy` under the klicTestu key or by
 * parsing with casTestu. It then drops records it cannot read and short runs, places undated
 * records next to their neighbours and sorts. casTestu uses cisla and poradiDatumu for numeric
 * dates and datumSMesicem otherwise. csvTestu passes every field through poleCsv, whose formula
 * test relies on desetinneCislo.
 */
#include "vyvoj.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Every run of digits as an int, e.g. "14.12.2026" gives {14, 12, 2026}; a run too large for int
// empties the whole list, so the caller's size check sends such a date to the named-month path.
QList<int> cisla(const QString &text)
{
    static const QRegularExpression rx(QStringLiteral("\\d+"));
    QList<int> vysledek;
    auto it = rx.globalMatch(text);
    while (it.hasNext()) {
        bool ok = false;
        const int n = it.next().captured().toInt(&ok);
        if (!ok)
            return {};
        vysledek.append(n);
    }
    return vysledek;
}

// The order of day, month and year in the locale's short date format, as
// indexes: poradi[0] is where the day stands, [1] the month, [2] the year.
std::array<int, 3> poradiDatumu()
{
    // Ranks where each letter first appears in the locale's format: "M/d/yy" has M at 0, d at 2, y
    // at 4, giving {1, 0, 2} (day is the second number, month the first); a format missing a
    // letter falls back to day, month, year.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    if (d < 0 || m < 0 || y < 0)
        return {0, 1, 2};
    std::array<qsizetype, 3> pozice{d, m, y};
    std::array<int, 3> poradi{};
    for (int i = 0; i < 3; ++i) {
        int pred = 0;
        for (int j = 0; j < 3; ++j)
            if (pozice[j] < pozice[i])
                ++pred;
        poradi[i] = pred;
    }
    return poradi;
}

// Expects at least three numbers (the caller checks for exactly three); year 26 becomes 2026; an
// impossible month or day gives an invalid QDate that casTestu rejects.
QDate datumZ(const QList<int> &c, const std::array<int, 3> &poradi)
{
    int rok = c.at(poradi[2]);
    if (rok < 100)
        rok += 2000;
    return QDate(rok, c.at(poradi[1]), c.at(poradi[0]));
}

// A field starting with =, +, -, @, tab or CR counts as a formula unless the whole field reads as
// a number, so "-12,5" stays as it is while "-x" is marked.
bool vzorec(const QString &pole)
{
    if (pole.isEmpty())
        return false;
    const QChar c = pole.front();
    if (c != QLatin1Char('=') && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char('@')
        && c != QLatin1Char('\t') && c != QLatin1Char('\r'))
        return false;
    // A plain negative number stays a number.
    return !desetinneCislo(pole).has_value();
}

// The apostrophe goes in before quoting so it ends up inside the quotes; quotes are doubled, e.g.
// a"b becomes "a""b".
QString poleCsv(QString pole)
{
    if (vzorec(pole))
        pole.prepend(QLatin1Char('\''));
    if (pole.contains(QLatin1Char(';')) || pole.contains(QLatin1Char('"')) || pole.contains(QLatin1Char('\n'))
        || pole.contains(QLatin1Char('\r'))) {
        pole.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        pole = QLatin1Char('"') + pole + QLatin1Char('"');
    }
    return pole;
}

} // namespace

namespace {

// A date with a month's name, in the locales a writer most likely had.
QDate datumSMesicem(const QString &text)
{
    const QString t = text.trimmed();
    // Locales and formats are tried in this order and the first valid reading wins, so the current
    // locale takes precedence over Czech and C.
    for (const QLocale &jazyk : {QLocale(), QLocale(QLocale::Czech, QLocale::Czechia), QLocale::c()}) {
        for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            QDate d = jazyk.toDate(t, format);
            if (!d.isValid())
                continue;
            // A two-digit year is read in the last century: tests are of this one.
            if (d.year() < 2000 && !jazyk.dateFormat(format).contains(QLatin1String("yyyy")))
                d = d.addYears(100);
            return d;
        }
    }
    // Last resort when no locale format reads the text.
    return QDate::fromString(t, Qt::ISODate);
}

} // namespace

std::optional<QDateTime> casTestu(const QString &datum, const QString &cas)
{
    const QList<int> d = cisla(datum);
    static const QRegularExpression pismeno(QStringLiteral("\\p{L}"));
    QDate den;
    // The numeric path only runs for exactly three numbers and no letter; anything else, including
    // an overflowed number, goes to the named-month readers.
    if (d.size() == 3 && !datum.contains(pismeno)) {
        // Four digits followed by a non-digit at the start mean year first: "2026-12-14" is read
        // with day at index 2, month at 1 and year at 0, whatever the locale's order.
        if (datum.trimmed().indexOf(QRegularExpression(QStringLiteral("^\\d{4}\\D"))) == 0)
            den = datumZ(d, {2, 1, 0});
        else
            den = datumZ(d, poradiDatumu());
    } else {
        den = datumSMesicem(datum);
    }
    if (!den.isValid())
        return std::nullopt;

    const QList<int> t = cisla(cas);
    QTime cast(0, 0);
    // A time needs at least hours and minutes; otherwise the test is placed at midnight of its
    // date.
    if (t.size() >= 2) {
        int hodina = t.at(0);
        const QString male = cas.toLower();
        // "3:05 PM" becomes 15:05 and "12:30 am" becomes 00:30; "pm" is checked first.
        if (male.contains(QLatin1String("pm")) && hodina < 12)
            hodina += 12;
        else if (male.contains(QLatin1String("am")) && hodina == 12)
            hodina = 0;
        cast = QTime(hodina, t.at(1), t.size() >= 3 ? t.at(2) : 0);
        // An impossible time such as 25:00 keeps the date and falls back to midnight instead of
        // losing the test.
        if (!cast.isValid())
            cast = QTime(0, 0);
    }
    return QDateTime(den, cast);
}

std::optional<double> desetinneCislo(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Either separator is accepted by turning a comma into a dot before the C locale reads it:
    // "1,626" gives 1.626.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<int> sekundyDoby(const QString &doba)
{
    static const QRegularExpression rx(QStringLiteral("^\\s*(\\d+)\\s*:\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = rx.match(doba);
    if (!m.hasMatch())
        return std::nullopt;
    bool okMinuty = false, okSekundy = false;
    const qint64 minuty = m.captured(1).toLongLong(&okMinuty);
    const qint64 sekundy = m.captured(2).toLongLong(&okSekundy);
    // Capping minutes keeps minuty * 60 within int range before the cast; "2 : 05" gives 125.
    if (!okMinuty || !okSekundy || minuty > 1000000)
        return std::nullopt;
    return static_cast<int>(minuty * 60 + sekundy);
}

QString zpravaKratkehoBehu()
{
    return QStringLiteral("Krátký běh (méně než %1 s nebo méně než %2 hrubých úhozů): zůstává v historii, "
                          "ale do vývoje a osobního rekordu se nepočítá.")
        .arg(kNejkratsiBehSekund)
        .arg(kNejmeneUhozu);
}

bool kratkyBeh(const TZaznamVSouboru &z)
{
    const std::optional<int> sekundy = sekundyDoby(z.polaUdaju.value(2));
    bool okHrube = false;
    const int hrube = z.polaUdaju.value(0).trimmed().toInt(&okHrube);
    // Either limit is enough; a duration or gross count that cannot be read never makes a run
    // short.
    return (sekundy && *sekundy < kNejkratsiBehSekund) || (okHrube && hrube < kNejmeneUhozu);
}

QList<Verdikt> verdiktyZaznamu(const TZaznamVSouboru &z)
{
    const std::optional<int> sekund = sekundyDoby(z.polaUdaju.value(2));
    bool hrubeCislo = false, chybyCislo = false;
    const int hrube = z.polaUdaju.value(0).trimmed().toInt(&hrubeCislo);
    const int chyby = z.polaUdaju.value(1).trimmed().toInt(&chybyCislo);
    QList<Verdikt> verdikty;
    // Without duration, gross keystrokes and errors there is nothing to judge, so the list is
    // empty; normyDelky decides which norms apply to that length.
    if (!sekund || !hrubeCislo || !chybyCislo)
        return verdikty;
    for (const PopisNormy &norma : normyDelky(*sekund))
        verdikty.append(posouditNormou(norma, hrube, chyby, *sekund));
    return verdikty;
}

QStringList souhrnNorem(const QList<TZaznamVSouboru> &zaznamy)
{
    struct Souhrn {
        int testu = 0;
        int splneno = 0;
        Verdikt posledni;
    };
    // One tally per entry of the norm table, indexed by the norm's enum value; records are read in
    // file order, so `posledni` ends as the last verdict in the file.
    QList<Souhrn> souhrny(tabulkaNorem().size());
    for (const TZaznamVSouboru &z : zaznamy) {
        for (const Verdikt &v : verdiktyZaznamu(z)) {
            Souhrn &s = souhrny[qsizetype(v.norma.norma)];
            ++s.testu;
            s.splneno += v.splneno ? 1 : 0;
            s.posledni = v;
        }
    }
    QStringList radky;
    for (const Souhrn &s : souhrny) {
        if (s.testu == 0)
            continue;
        // "Základní zkouška: 1 – výborný (…)" without the norm's name.
        const QString posledni = textVerdiktu(s.posledni).mid(s.posledni.norma.nazev.size() + 2);
        radky.append(QStringLiteral("%1: splněno %2 z %3 %4, naposledy %5")
                         .arg(s.posledni.norma.nazev)
                         .arg(s.splneno)
                         .arg(s.testu)
                         .arg(s.testu == 1 ? QStringLiteral("testu") : QStringLiteral("testů"), posledni));
    }
    return radky;
}

QString klicTestu(const QString &nazev, const QString &datum, const QString &cas)
{
    // Trimmed parts joined by line feeds, so the same record always yields the same key whatever
    // spaces surround its fields.
    return nazev.trimmed() + QLatin1Char('\n') + datum.trimmed() + QLatin1Char('\n') + cas.trimmed();
}

TRadaVyvoje radaVyvoje(const QList<TZaznamVSouboru> &zaznamy, const CasyTestu &casy)
{
    TRadaVyvoje rada;
    for (qsizetype i = 0; i < zaznamy.size(); ++i) {
        const TZaznamVSouboru &z = zaznamy.at(i);
        std::optional<QDateTime> kdy;
        if (const auto znamy
            = casy.constFind(klicTestu(z.polaHlavicky.value(0), z.polaHlavicky.value(1), z.polaHlavicky.value(2)));
            znamy != casy.constEnd() && znamy->isValid())
            kdy = *znamy;
        else
            kdy = casTestu(z.polaHlavicky.value(1), z.polaHlavicky.value(2));
        bool okRychlost = false;
        const qint32 rychlost = z.polaUdaju.value(4).trimmed().toInt(&okRychlost);
        const auto procento = desetinneCislo(z.polaUdaju.value(5));
        // Unreadable speed (field 4) or percentage (field 5) counts as omitted; this check comes
        // first, so an unreadable short run counts as omitted, not as short.
        if (!okRychlost || !procento) {
            ++rada.vynechano;
            continue;
        }
        if (kratkyBeh(z)) {
            ++rada.kratkych;
            continue;
        }
        TBodVyvoje bod;
        if (kdy)
            bod.kdy = *kdy;
        bod.bezData = !kdy;
        bod.cisteZaMinutu = rychlost;
        bod.procentoChyb = *procento;
        bod.zaznam = static_cast<int>(i + 1);
        rada.body.append(bod);
    }
    // An undated test takes the moment of the dated test before it in the
    // file, a millisecond a step later (before the first one: of the first
    // one, a millisecond a step earlier), so it stands where the file has it.
    QDateTime predchozi;
    qint64 kroku = 0;
    for (TBodVyvoje &bod : rada.body) {
        if (!bod.bezData) {
            predchozi = bod.kdy;
            kroku = 0;
        } else if (predchozi.isValid()) {
            bod.kdy = predchozi.addMSecs(++kroku);
        }
    }
    QDateTime nasledujici;
    kroku = 0;
    // Backward pass, only for points still without a moment, i.e. before the first dated test: the
    // nearest gets its moment minus 1 ms, the one before minus 2 ms.
    for (qsizetype i = rada.body.size() - 1; i >= 0; --i) {
        TBodVyvoje &bod = rada.body[i];
        if (!bod.bezData) {
            nasledujici = bod.kdy;
            kroku = 0;
        } else if (!bod.kdy.isValid() && nasledujici.isValid()) {
            bod.kdy = nasledujici.addMSecs(-++kroku);
        }
    }
    // Without a single dated test there is no time to place them on.
    const qsizetype pred = rada.body.size();
    rada.body.removeIf([](const TBodVyvoje &b) { return !b.kdy.isValid(); });
    rada.vynechano += static_cast<int>(pred - rada.body.size());
    // A stable sort keeps the file's order among tests of the same moment.
    std::stable_sort(rada.body.begin(), rada.body.end(),
                     [](const TBodVyvoje &a, const TBodVyvoje &b) { return a.kdy < b.kdy; });
    // Starting from the smallest qint32 makes the first point's speed its own best so far.
    qint32 nejlepsi = std::numeric_limits<qint32>::min();
    for (TBodVyvoje &bod : rada.body) {
        nejlepsi = std::max(nejlepsi, bod.cisteZaMinutu);
        bod.nejlepsiDosud = nejlepsi;
    }
    return rada;
}

QString bunkaCsv(const QString &pole)
{
    return poleCsv(pole);
}

QByteArray csvTestu(const QList<TZaznamVSouboru> &zaznamy)
{
    const QString konec = QStringLiteral("\r\n");
    const QStringList hlavicka{
        QStringLiteral("Název testu"),           QStringLiteral("Datum"),        QStringLiteral("Doba testu"),
        QStringLiteral("Hrubé úhozy"),           QStringLiteral("Počet chyb"),   QStringLiteral("Čisté úhozy"),
        QStringLiteral("Čisté úhozy za minutu"), QStringLiteral("Procento chyb")};
    QString text = hlavicka.join(QLatin1Char(';')) + konec;
    for (const TZaznamVSouboru &z : zaznamy) {
        const QStringList &h = z.polaHlavicky;
        const QStringList &u = z.polaUdaju;
        // Date and time share one column; the outer trim avoids a stray space when one of them is
        // empty.
        const QString datum = (h.value(1).trimmed() + QLatin1Char(' ') + h.value(2).trimmed()).trimmed();
        // Reorders the stored data fields (gross, errors, duration, net, net per minute,
        // percentage) so that duration follows the date.
        const QStringList radek{h.value(0), datum,      u.value(2), u.value(0),
                                u.value(1), u.value(3), u.value(4), u.value(5)};
        QStringList pole;
        for (const QString &p : radek)
            pole.append(poleCsv(p));
        text += pole.join(QLatin1Char(';')) + konec;
    }
    // The UTF-8 byte order mark is prepended to the encoded text.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}
