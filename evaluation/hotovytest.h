#pragma once
// A finished test as the typing session hands it over once it is evaluated:
// the test's state as the evaluation left it, the six results with the
// protocol texts, the error records, the texts of its history record and its
// keystroke log. The result window shows it and writes it, the detailed
// evaluation reads it; nothing reads a result back from a window.

#include "app/promenne.h"
#include "app/vysledky.h"
#include "evaluation/historie.h"
#include "evaluation/uhozy.h"
#include "evaluation/vypocet.h"

#include <QList>
#include <QString>

struct HotovyTest {
    ModPromenne stav;
    TVysledky vysledky;
    // The error records as the comparison left them.
    QList<TZaznamChyby> zaznamy;
    // The typed text before the marking and the marked copy before the
    // protocol texts were made from it: what the history record holds.
    TTextyZaznamu texty;
    ZaznamUhozu uhozy;
    // The seconds without a keystroke that ended the test (the inactivity
    // stop); 0 when it ended otherwise.
    qint16 konecNecinnosti = 0;

    bool vyuka() const { return stav.vyuka(); }

    // The data line's six fields, as the result window shows them.
    QStringList udaje() const { return udajeVysledku(vysledky); }
    // The verdicts of the exam norms whose copy is as long as this test, a
    // text each; none for a practice or a test of another length.
    QStringList verdikty() const;
    // The record appended to the identity's history at the end of the test,
    // under the date and time it is written.
    TZaznamTestu zaznamHistorie(const QString &datum, const QString &cas) const;
    // The record a test file gets: the texts as the marking left them (the
    // typed text with its marks, the copies with their line-break changes).
    TZaznamTestu zaznamSouboru(const QString &datum, const QString &cas) const;
};
