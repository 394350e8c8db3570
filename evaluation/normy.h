#pragma once
// The norms of the Czech state exam in keyboard typing (the requirements the
// state shorthand institute publishes): the length of the copy, the penalty
// per error, what passes, and the grades of the basic norm. A test's figures
// are judged again under a norm's penalty with the same arithmetic as the
// prescribed results; the prescribed results themselves do not change.

#include <QList>
#include <QString>
#include <optional>

enum class Norma { Zakladni, Zvysena, Mistrovska, Zpracovani };

struct PopisNormy {
    Norma norma = Norma::Zakladni;
    QString klic;       // on the command line: "zakladni", "zvysena", "mistrovska", "zpracovani"
    QString nazev;      // "Základní zkouška"
    int minut = 10;     // the length of one copy
    qint16 ztrata = 10; // keystrokes lost per error
    // To pass: at least this many net keystrokes per minute and at most this
    // error percentage (ten-thousandths of a per cent); text processing asks
    // a total of net keystrokes instead.
    qint32 minimumZaMinutu = 0;
    qint64 nejvicChyb = -1; // -1: no limit
    qint32 minimumCelkem = 0;
    bool znamky = false; // graded 1 to 4 (the basic norm), else pass or fail
    // The norm as its exam is called: "základní", "se zvýšenou rychlostí", ...
    QString druh;
};

// The four norms, in the order above.
const QList<PopisNormy> &tabulkaNorem();
std::optional<PopisNormy> normaPodleKlice(const QString &klic);
// The norms whose copy lasts exactly `sekund` (10 minutes: the basic and the
// higher-speed norm).
QList<PopisNormy> normyDelky(qint32 sekund);
// A mock exam's title: "Zkouška: základní".
QString nazevZkousky(const PopisNormy &norma);
// What a norm asks, in a sentence: "Opis 10 minut, ztráta 10 úhozů za chybu;
// prospěje nejméně 200 čistých úhozů za minutu při nejvýše 0,50 % chyb."
QString popisPozadavku(const PopisNormy &norma);

struct Verdikt {
    PopisNormy norma;
    qint32 cisteUhozy = 0;    // may be negative
    qint64 cisteZaMinutu = 0; // rounded down, as the prescribed figure
    qint64 procentoChyb = 0;  // ten-thousandths of a per cent
    bool splneno = false;
    int znamka = 0; // 1 to 4 under the basic norm, 0 otherwise
};

// The figures of a test (gross keystrokes, grouped errors, its length in
// seconds) under the norm's penalty, and the verdict.
Verdikt posouditNormou(const PopisNormy &norma, qint32 hrubeUhozy, qint32 chyby, qint32 sekund);

// An error percentage (ten-thousandths) with at most two decimals: "0,12".
QString textProcentaNormy(qint64 desetitisiciny);
// "1 – výborný" … "4 – neprospěl", or "splněno" / "nesplněno".
QString textVysledkuNormy(const Verdikt &v);
// "Základní zkouška: 1 – výborný (252 čistých úhozů/min, 0,12 % chyb)";
// text processing: "Zpracování textu: splněno (6120 čistých úhozů)".
QString textVerdiktu(const Verdikt &v);
