#pragma once
// A learner's progress over the tests of a history or test file: the net
// keystrokes per minute and the error percentage in date order with the best
// speed reached so far, and the list of tests as CSV for a spreadsheet.

#include "evaluation/soubortestu.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The moment of a test from its stored date and time texts. The date was
// written in the short format of the writer's locale: the order of day, month
// and year is taken from the current locale (a four-digit first number is a
// year), two-digit years are in this century. Nothing when it cannot be read.
std::optional<QDateTime> casTestu(const QString &datum, const QString &cas);

// A stored decimal number in either separator ("1,626" or "1.626").
std::optional<double> desetinneCislo(const QString &text);

struct TBodVyvoje {
    QDateTime kdy;
    qint32 cisteZaMinutu = 0;
    double procentoChyb = 0;
    qint32 nejlepsiDosud = 0; // the best net keystrokes per minute up to this test
    int zaznam = 0;           // the record's number (from 1)
};

struct TRadaVyvoje {
    QList<TBodVyvoje> body;
    int vynechano = 0; // tests whose date or figures could not be read
};

// The tests in date order (tests of the same moment keep the file's order).
TRadaVyvoje radaVyvoje(const QList<TZaznamVSouboru> &zaznamy);

// The tests as CSV: a header row, then per test the title, date and time,
// duration, gross keystrokes, errors, net keystrokes, net keystrokes per
// minute and error percentage, as stored. Fields are separated by ";" (the
// decimal comma stays a number in a Czech spreadsheet), quoted when they
// hold ";", quotes or line ends; a text a spreadsheet would take for a
// formula gets a leading apostrophe. UTF-8 with a byte order mark, CR LF.
QByteArray csvTestu(const QList<TZaznamVSouboru> &zaznamy);
