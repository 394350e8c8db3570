/*
 * Turns the options record into the choices the options window shows, checks what the user typed,
 * and turns the choices back into store pairs and into the record. Drop-down positions are stored
 * as numbers by fixed rules: "Zastav" as position×3+3, and "Posun", "Klik" and "Pismo" as
 * position+1. volbyZMoznosti inverts these rules, while paryVolby and prevzitVolby apply them.
 * Typed numbers stay text in the choices until celeCisloVolby reads them. zkontrolovatVolby is
 * meant to pass before paryVolby, ulozitVolby or prevzitVolby use those texts, since an unreadable
 * text becomes 0 there.
 */
#include "moznostiokna.h"

#include "platform/colors.h"
#include "settings/options.h"

#include <QLocale>
#include <cmath>

namespace {

// Title of most warnings and of both sound errors; the range error of "Ztráta úhozů" uses its own
// title.
const QString kPreruseni = QStringLiteral("Přerušení");

// A position of a drop-down list, or the default when it has no item there.
int pozice(int p, int pocet, int vychozi)
{
    // For example a stored "Pismo" of 0 gives position -1, outside 0..2, so the default 0 is
    // chosen.
    return p >= 0 && p < pocet ? p : vychozi;
}

QString cislo(qint64 n)
{
    return QString::number(n);
}

QString prepinac(bool zapnut)
{
    // Switches are written in the same text form that DoplnMoznosti uses for a switch that is on.
    return textPrepinace(zapnut);
}

} // namespace

VolbyMoznosti volbyZMoznosti(const TOptions &o)
{
    VolbyMoznosti v;
    // A missing "Pozadi" leaves the stripes shown, so the list shows "Ano".
    v.pozadiAno = o.Pozadi == 1 || o.Pozadi == 0;
    v.barva = o.Barva.value_or(systemColor(15));
    v.barva2 = o.Barva2.value_or(systemColor(9));
    v.barvaPisma = o.BarvaPisma.value_or(0);
    // The stored seconds are 3, 6, 9, 12 or 15, so dividing by 3 and subtracting 1 gives positions
    // 0 to 4: 6 gives 1, and 7 gives 1.33, rounded to 1. A missing value (0) gives -1 and 18 gives
    // 5, and both fall back to position 1.
    v.necinnost = pozice(int(std::nearbyint(o.Zastav / 3.0 - 1.0)), 5, 1);
    v.limitRychlost = cislo(o.LimitRychlost);
    v.chyba = cislo(o.Chyba);
    v.limitChyba = cislo(o.LimitChyba);
    // "Pismo", "Posun" and "Klik" are stored one above the position, so "Pismo" 1 selects 0 and
    // "Posun" 2 selects 1.
    v.velikostPisma = pozice(o.Pismo - 1, 3, 0);
    v.zobrazKlavesnici = o.zobrazKlavesnici();
    v.limityVisible = o.limity();
    v.seznamChyb = o.seznamChyb();
    v.posunDikt = pozice(o.Posun - 1, 5, 1);
    v.zvukKlik = pozice(o.Klik - 1, 4, 0);
    v.chkChyba = o.zvukChyby();
    v.zvukChyba = o.ZvukChyba;
    v.chkKonec = o.zvukKonce();
    v.zvukKonec = o.ZvukKonec;
    return v;
}

std::optional<qint64> celeCisloVolby(const QString &raw)
{
    // The user's default locale, whose decimal separator and signs the typed text is read with.
    const QLocale locale;
    const QString text = raw.trimmed();
    const QString desetinna = locale.decimalPoint();
    qsizetype i = 0;
    bool zaporne = false;
    // Both the ASCII sign and the locale's own sign are accepted; the locale's sign may be more
    // than one character long, so its whole size is skipped.
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(locale.negativeSign())) {
        zaporne = true;
        i = text.startsWith(QLatin1Char('-')) ? 1 : locale.negativeSign().size();
    } else if (text.startsWith(QLatin1Char('+')) || text.startsWith(locale.positiveSign())) {
        i = text.startsWith(QLatin1Char('+')) ? 1 : locale.positiveSign().size();
    }
    QString cele, zlomek;
    bool carka = false;
    // Digits before the separator go to the whole part and those after it to the fraction. A
    // second separator, a group separator, a letter or an inner space ends the reading with
    // nothing.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            (carka ? zlomek : cele) += c;
        } else if (!carka && text.mid(i, desetinna.size()) == desetinna) {
            carka = true;
            i += desetinna.size() - 1;
        } else {
            return std::nullopt;
        }
    }
    // A text holding only a sign or only the separator, such as "-" or ",", has no digits and
    // gives nothing.
    if (cele.isEmpty() && zlomek.isEmpty())
        return std::nullopt;
    // Read with a point whatever the locale, once the text is known to be plain.
    bool ok = false;
    double v = QString(cele + QLatin1Char('.') + zlomek + QLatin1Char('0')).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // Continuing the example, -2.5 rounds to -2 and 3.5 rounds to 4 under the default rounding
    // mode.
    v = std::nearbyint(zaporne ? -v : v); // halves to even
    // Far beyond any option's range; kept in range so the cast is defined.
    return static_cast<qint64>(qBound(-1e15, v, 1e15));
}

std::optional<ChybaMoznosti> zkontrolovatVolby(const VolbyMoznosti &v,
                                               const std::function<bool(const QString &)> &zvukPouzitelny)
{
    // Builds a warning for one field; the title defaults to kPreruseni.
    auto varovani = [](PoleMoznosti pole, const QString &text, const QString &titulek = kPreruseni) {
        return ChybaMoznosti{pole, text, MsgIcon::Warning, titulek};
    };
    // The loss per error: a loss that rounds to 0 would let errors cost nothing.
    const auto chyba = celeCisloVolby(v.chyba);
    if (!chyba)
        return varovani(PoleMoznosti::Chyba,
                        QStringLiteral("Pole 'Ztráta úhozů' můžete znázornit pouze numerickou hodnotou"));
    // For example "0,4" parses but rounds to 0 and fails here, as "600" does.
    if (*chyba < 1 || *chyba > 500)
        return varovani(PoleMoznosti::Chyba, QStringLiteral("Pole 'Ztráta úhozů' neobsahuje číselný údaj od 1 do 500"),
                        QStringLiteral("Přerušené"));
    // The limit of errors.
    const auto limitChyb = celeCisloVolby(v.limitChyba);
    if (!limitChyb)
        return varovani(PoleMoznosti::LimitChyba,
                        QStringLiteral("pole 'Limit chyb' můžete znázornit pouze numerickou hodnotou"));
    // Only whole values 1 to 10 pass.
    if (*limitChyb < 1 || *limitChyb > 10)
        return varovani(PoleMoznosti::LimitChyba,
                        QStringLiteral("Pole 'Limit chyb' neobsahuje číselný údaj od 1 do 10"));
    // The speed limit.
    const auto limitRychlosti = celeCisloVolby(v.limitRychlost);
    if (!limitRychlosti)
        return varovani(PoleMoznosti::LimitRychlost,
                        QStringLiteral("Pole 'Limit rychlosti' můžete znázornit pouze numerickou hodnotou"));
    if (*limitRychlosti < 1 || *limitRychlosti > 500)
        return varovani(PoleMoznosti::LimitRychlost,
                        QStringLiteral("Pole 'Limit rychlosti' neobsahuje číselný údaj od 1 do 500"));
    // The sounds switched on must be files that can be used.
    if (v.chkChyba && !zvukPouzitelny(v.zvukChyba))
        return ChybaMoznosti{PoleMoznosti::ZvukChyba,
                             QStringLiteral("Vybraný soubor pro zvuk chyby neexistuje. Zadejte jinou cestu"),
                             MsgIcon::Error, kPreruseni};
    // As with the error sound, the end sound is checked only when its box is ticked. Both sound
    // failures use the error icon rather than a warning.
    if (v.chkKonec && !zvukPouzitelny(v.zvukKonec))
        return ChybaMoznosti{PoleMoznosti::ZvukKonec,
                             QStringLiteral("Vbraný soubor pro zvuk konce testu neexistuje. Zadejte jinou cestu"),
                             MsgIcon::Error, kPreruseni};
    // Every check passed.
    return std::nullopt;
}

SettingsPairs paryVolby(const VolbyMoznosti &v)
{
    // Texts that passed the checks always read as numbers; any other text would be saved as 0. A
    // typed "20,4" is saved as "20".
    auto cele = [](const QString &text) { return cislo(celeCisloVolby(text).value_or(0)); };
    // Position 1 of "Zastav" is saved as 6, and "Pozadi" is only ever saved as 1 or 2.
    return {
        {QStringLiteral("Pozadi"), v.pozadiAno ? QStringLiteral("1") : QStringLiteral("2")},
        {QStringLiteral("Zastav"), cislo(v.necinnost * 3 + 3)},
        {QStringLiteral("Posun"), cislo(v.posunDikt + 1)},
        {QStringLiteral("Klik"), cislo(v.zvukKlik + 1)},
        {QStringLiteral("Chyba"), cele(v.chyba)},
        {QStringLiteral("Barva"), cislo(v.barva)},
        {QStringLiteral("Barva2"), cislo(v.barva2)},
        {QStringLiteral("BarvaPisma"), cislo(v.barvaPisma)},
        {QStringLiteral("Pismo"), cislo(v.velikostPisma + 1)},
        {QStringLiteral("LimitChyba"), cele(v.limitChyba)},
        {QStringLiteral("LimitRychlost"), cele(v.limitRychlost)},
        {QStringLiteral("ZobrazKlavesnici"), prepinac(v.zobrazKlavesnici)},
        {QStringLiteral("ZvukChyba"), v.zvukChyba},
        {QStringLiteral("ZvukKonec"), v.zvukKonec},
        {QStringLiteral("ZvukChybaB"), prepinac(v.chkChyba)},
        {QStringLiteral("ZvukKonecB"), prepinac(v.chkKonec)},
        {QStringLiteral("LimityVisible"), prepinac(v.limityVisible)},
        {QStringLiteral("SeznamChyb"), prepinac(v.seznamChyb)},
    };
}

bool ulozitVolby(SettingsStore &store, const VolbyMoznosti &v)
{
    // All 18 pairs go to the store in a single SaveSettings call.
    return store.SaveSettings(kAppName, kSectionMoznosti, paryVolby(v));
}

void prevzitVolby(TOptions &o, const VolbyMoznosti &v)
{
    // The casts to qint16 keep each value, since the checks limit the numbers to 1..500.
    auto cele = [](const QString &text) { return static_cast<qint16>(celeCisloVolby(text).value_or(0)); };
    // Inverse of volbyZMoznosti: position 1 gives 6 seconds, position 4 gives 15.
    o.Zastav = static_cast<qint16>(v.necinnost * 3 + 3);
    o.Posun = static_cast<qint16>(v.posunDikt + 1);
    o.Klik = static_cast<qint16>(v.zvukKlik + 1);
    o.LimitChyba = cele(v.limitChyba);
    o.LimitRychlost = cele(v.limitRychlost);
    o.Chyba = cele(v.chyba);
    o.ZobrazKlavesnici = v.zobrazKlavesnici;
    o.ZvukChyba = v.zvukChyba;
    o.ZvukKonec = v.zvukKonec;
    o.ZvukChybaB = v.chkChyba;
    o.ZvukKonecB = v.chkKonec;
    o.LimityVisible = v.limityVisible;
    o.SeznamChyb = v.seznamChyb;
    // A record loaded with "Pozadi" 0 comes back here as 1.
    o.Pozadi = v.pozadiAno ? 1 : 2;
    o.Barva = v.barva;
    o.Barva2 = v.barva2;
    o.BarvaPisma = v.barvaPisma;
    o.Pismo = static_cast<qint16>(v.velikostPisma + 1);
}

QString zpravaMoznostiNeulozeny(const QString &duvod)
{
    QString text = QStringLiteral("Možnosti se nepodařilo uložit");
    // An empty reason adds no parentheses. A reason such as "disk plný" gives "Možnosti se
    // nepodařilo uložit (disk plný). Nic …".
    if (!duvod.isEmpty())
        text += QStringLiteral(" (") + duvod + QLatin1Char(')');
    return text
        + QStringLiteral(". Nic nebylo změněno; okno zůstává otevřené, abyste to mohli zkusit znovu, "
                         "nebo je zavřete tlačítkem Storno.");
}
