#pragma once
// What "Moje klávesy" shows of an identity's keystroke figures: the keys from
// the weakest to the strongest with their figures and trend, and the words
// typed wrong with what was typed instead.

#include "sources/plantreninku.h"
#include "sources/trenink.h"
#include "training/zaznamyklaves.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

struct ChybneSlovo;

// One row of the table of keys.
struct RadekKlavesy {
    int klavesa = 0;
    QString nazev;
    qint64 pokusy = 0;
    double procentoChyb = 0;
    std::optional<double> medianMs;
    std::optional<double> uhozuZaMinutu;
    // The error rate of the last 7 days against the time before, in points.
    std::optional<double> zmena;
    double jistota = 0;
};

// The keys with attempts in `vse`, the weakest first: the lowest confidence
// (jistotaKlavesy against `cil`); equal confidence: the higher error rate,
// then more attempts, then the lower key code. The trend compares
// `poslednich7` with `predtim`.
QList<RadekKlavesy> radkyKlaves(const QMap<int, Cetnosti> &vse, const QMap<int, Cetnosti> &predtim,
                                const QMap<int, Cetnosti> &poslednich7, double cil);

// The trend as the table shows it: "lepší (−1,5 %)", "horší (+0,8 %)",
// "beze změny" (within half a point), "—" when it cannot be told.
QString textTrendu(const std::optional<double> &zmena);

// What was typed in place of a word's letters, from the word and what was
// typed ("bzl" for "byl" gives "z místo y"); the places where the two differ,
// each pair once, in the word's order.
QString zameny(const QString &slovo, const QString &napsano);

// The "Napsáno místo toho" cell of a word: each way it was typed wrong with its
// count and letters, the most frequent first ("bzl 3× (z místo y); bil (i místo y)").
QString textChybnehoSlova(const ChybneSlovo &s);
