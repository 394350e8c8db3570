#pragma once
// The evaluation of a finished test: the comparison of free copying, the six
// results, the marked copy and the protocol texts. No widgets: the result
// window, the offline scoring command, the benchmarks and the fuzz targets all
// run the same functions on the state they are given.

#include "app/promenne.h"
#include "app/vysledky.h"

#include <QString>
#include <QStringList>
#include <functional>

// Lets pending window events run. Long work calls it now and then (a bounded
// number of steps apart), so a window stays responsive without the calls
// dominating the run time. May be empty.
using Udalosti = std::function<void()>;

// Work steps of the comparison between two calls of the events hook.
inline constexpr int kKrokuMeziUdalostmi = 1 << 16;

// The comparison of free copying: compares `napsanyText` with `zadaniCil` and
// appends error records to `pocetChyb`, `poziceChyb`, `znakyChyb`. When
// `zarovnani` is given it receives, for each typed position p (at index
// p - 1), the target position it was last matched with, or -1.
void Oprava(ModPromenne &stav, const Udalosti &udalosti = {}, QList<int> *zarovnani = nullptr);

// Gross keystrokes of a typed text; `vyuka` for line-by-line practice.
// Saturates at the 16-bit limit.
qint16 SpocitatHrubeUhozy(const QString &text, bool vyuka);

// Fills `chybneZnaky`/`pocetChybnych` from the error records (free copying).
// The tables grow past 70 distinct characters.
void SecistChybneZnaky(ModPromenne &stav);

// Groups adjacent error records into `chybyTestu` (free copying).
void SeskupitChyby(const ModPromenne &stav, TVysledky &vysledky);

// Duration of the test in whole seconds. A clock that passed midnight has
// fallen back; the day it lost is added so the duration stays positive.
qint32 dobaTestuSekund(const TTestParameters &parametry);
// "2 : 05", "1 : 00", "00 : 07".
QString textDobyTestu(qint32 sekundy);

// A whole number as the program writes it: plain decimal, minus sign when
// negative, no group separators.
QString textCisla(qint64 cislo);
// A fixed-point count of ten-thousandths with up to four decimals, trailing
// zeros and a trailing separator dropped, in the default locale's separator.
QString textPevneCarky(qint64 desetitisiciny);
// A real number with at most `mist` decimals in the default locale's format,
// without group separators, trailing zeros or a trailing separator.
QString textDesetinne(double cislo, int mist);
// a / b rounded toward minus infinity (b != 0).
qint64 delitDolu(qint64 a, qint64 b);

// chyby * 100 / hrube as ten-thousandths, rounded half to even; 100 when
// nothing was typed.
qint64 procentoChyb(qint32 chyby, qint32 hrube);

// The date and time of a result: date, three spaces, time.
QString datumTestu(const QString &datum, const QString &cas);

// Gross keystrokes, the tally, errors, duration, net keystrokes, net per
// minute, error percentage and `datumTestu` := `datum`, in this order.
void SpocitatVysledky(ModPromenne &stav, TVysledky &vysledky, const QString &datum);

// The six results as the result window shows them.
struct TPopisky {
    QString hrubeUhozy;
    QString pocetChyb;
    QString dobaTestu;
    QString cisteUhozy;
    QString cisteUhozyMin;
    QString procentoChyb;
};
TPopisky popiskyVysledku(const TVysledky &vysledky);
// The data line fields of a history record, in order.
QStringList udajeVysledku(const TVysledky &vysledky);

// First half of the marking: the marked copy `txtVysledek1` ("_" at every
// error position); in free copying a missing character also marks the typed
// text itself.
void ZnacitChyby(ModPromenne &stav, TVysledky &vysledky);
// Second half, after the history writer has read the marked copy: the red copy
// and the two protocol texts.
void ZnacitChybyProtokol(ModPromenne &stav, TVysledky &vysledky);
// The end of the evaluation: `pocetChyb` := `chybyTestu`, `napsanoNeco` := false.
void UkoncitVyhodnoceni(ModPromenne &stav, const TVysledky &vysledky);

// The whole evaluation in the result window's order, without the history
// record: the comparison (free copying), the results, both halves of the
// marking and the end. The error records as the comparison left them are
// copied to `zaznamy` when given.
struct TZaznamChyby {
    qint16 pozice;
    QString znak;
};
// What a history record takes from the middle of the evaluation: the typed
// record before the marking changes it, and the marked copy before the
// protocol texts are made from it.
struct TTextyZaznamu {
    QString napsany;
    QString oznaceny;
};
void Vyhodnotit(ModPromenne &stav, TVysledky &vysledky, const QString &datum, const Udalosti &udalosti = {},
                QList<TZaznamChyby> *zaznamy = nullptr, TTextyZaznamu *texty = nullptr,
                QList<int> *zarovnani = nullptr);
