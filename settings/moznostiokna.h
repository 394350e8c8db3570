#pragma once
// What the options window works on: the choices its controls hold, made from
// the options record when it opens, checked and saved by its "OK", and then
// taken into the record. The window itself only shows them.

#include "app/moznosti.h"
#include "platform/platform.h"
#include "platform/store.h"

#include <QString>
#include <functional>
#include <optional>

struct VolbyMoznosti {
    // Tab "Pozadí".
    bool pozadiAno = true; // cmbTypPozadi: "Ano" / "Ne"
    qint32 barva = 0;      // odd lines
    qint32 barva2 = 0;     // even lines
    qint32 barvaPisma = 0; // the target text
    // Tab "Prostředí": positions in the drop-down lists, texts as typed.
    int necinnost = 1; // "3 sekund" .. "15 sekund"
    QString limitRychlost;
    QString chyba;
    QString limitChyba;
    int velikostPisma = 0; // "Malé", "Střední", "Velké"
    bool zobrazKlavesnici = true;
    bool limityVisible = true;
    bool seznamChyb = true;
    // Tab "Zvuk".
    int posunDikt = 1; // "1 sekunda" .. "5 sekund"
    int zvukKlik = 0;  // "Stroj", "Pípnutí", "Klávesnice", "Bez zvuku"
    bool chkChyba = true;
    QString zvukChyba;
    bool chkKonec = true;
    QString zvukKonec;
};

// The choices for the record as it stands. A drop-down list whose option is
// missing (0) or has no item of its own selects the first-run default: a list
// with nothing selected would save "Zastav" as 0, which stops the end after
// inactivity for good.
VolbyMoznosti volbyZMoznosti(const TOptions &o);

// A number typed into a box: a plain decimal number in the user's locale
// (digits with at most one decimal separator, an optional sign, surrounding
// spaces ignored), rounded to the nearest whole number with halves to even.
// Nothing for any other text, among them the empty text, "nan", "inf",
// exponents and group separators, which the locale's own reading would take.
std::optional<qint64> celeCisloVolby(const QString &text);

enum class PoleMoznosti { Chyba, LimitChyba, LimitRychlost, ZvukChyba, ZvukKonec };

struct ChybaMoznosti {
    PoleMoznosti pole;
    QString text;
    MsgIcon ikona;
    QString titulek;
};

// The checks of "OK", in their order; the first that fails, or nothing.
// `zvukPouzitelny` tells whether a sound file named in a box may be used.
std::optional<ChybaMoznosti> zkontrolovatVolby(const VolbyMoznosti &v,
                                               const std::function<bool(const QString &)> &zvukPouzitelny);

// The 18 options as "OK" saves them, in their order, for choices that passed
// the checks. Numbers are saved as the whole numbers they round to, never as
// typed, so that a store read in another locale reads them back.
SettingsPairs paryVolby(const VolbyMoznosti &v);
// Saves them in one write of the store; false when it failed, and the store
// is then as it was.
bool ulozitVolby(SettingsStore &store, const VolbyMoznosti &v);
// The saved choices taken into the record: every option the window shows.
void prevzitVolby(TOptions &o, const VolbyMoznosti &v);

// The message when the options could not be saved.
QString zpravaMoznostiNeulozeny(const QString &duvod);
