#pragma once
// A learner's progress over the tests of a history or test file: the net
// keystrokes per minute and the error percentage in date order with the best
// speed reached so far, and the list of tests as CSV for a spreadsheet.

#include "evaluation/normy.h"
#include "evaluation/soubortestu.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// The moment of a test from its stored date and time texts. The date was
// written in the short format of the writer's locale, which may not be the
// reader's: numbers only are read in the order of day, month and year of the
// current locale (a four-digit first number is a year; two-digit years are in
// this century); a date with a month's name in the short or long format of
// the current locale, then the Czech one, then the C locale's ("14 Dec
// 2026"); then ISO. Nothing when it cannot be read.
std::optional<QDateTime> casTestu(const QString &datum, const QString &cas);

// A stored decimal number in either separator ("1,626" or "1.626"); nothing
// for a text that is no finite number ("nan", "inf").
std::optional<double> desetinneCislo(const QString &text);

// A run too short to say anything of the learner's speed: under 30 seconds
// or under 20 gross keystrokes. It stays in the history, but the progress and
// the personal best leave it out.
inline constexpr int kNejkratsiBehSekund = 30;
inline constexpr int kNejmeneUhozu = 20;
bool kratkyBeh(const TZaznamVSouboru &z);
// What the history browser says of such a run.
QString zpravaKratkehoBehu();
// A stored duration ("2 : 05", "00 : 07") in seconds; nothing when it cannot be read.
std::optional<int> sekundyDoby(const QString &doba);

struct TBodVyvoje {
    QDateTime kdy;
    qint32 cisteZaMinutu = 0;
    double procentoChyb = 0;
    qint32 nejlepsiDosud = 0; // the best net keystrokes per minute up to this test
    int zaznam = 0;           // the record's number (from 1)
    bool bezData = false;     // its date could not be read: it stands where the file has it
};

struct TRadaVyvoje {
    QList<TBodVyvoje> body;
    int vynechano = 0; // tests whose figures could not be read (or none of whose dates could)
    int kratkych = 0;  // runs left out as too short
};

// The moments of tests known without reading their dates (the keystroke
// statistics keep when each test began), by the record's title, date and
// time as the history file has them (klicTestu).
using CasyTestu = QHash<QString, QDateTime>;
QString klicTestu(const QString &nazev, const QString &datum, const QString &cas);

// The tests in date order (tests of the same moment keep the file's order).
// A test's moment is the one `casy` knows, else its date and time read. A
// test whose date cannot be read still counts: it stands at its place in
// the file, at the moment of the test before it (or, before the first dated
// one, of the test after it). Short runs are left out.
TRadaVyvoje radaVyvoje(const QList<TZaznamVSouboru> &zaznamy, const CasyTestu &casy = {});

// The exam norms' verdicts of a recorded test as long as a norm's copy (none
// when its figures cannot be read).
QList<Verdikt> verdiktyZaznamu(const TZaznamVSouboru &z);
// The norms over a history, a line for each norm some test was as long as:
// "Základní zkouška: splněno 2 z 3 testů, naposledy 2 – velmi dobrý (226
// čistých úhozů/min, 0,2 % chyb)". The last is the last in the file.
QStringList souhrnNorem(const QList<TZaznamVSouboru> &zaznamy);

// One field of a CSV row as the export writes it: quoted when it must be,
// and never read as a formula by a spreadsheet.
QString bunkaCsv(const QString &pole);

// The tests as CSV: a header row, then per test the title, date and time,
// duration, gross keystrokes, errors, net keystrokes, net keystrokes per
// minute and error percentage, as stored. Fields are separated by ";" (the
// decimal comma stays a number in a Czech spreadsheet), quoted when they
// hold ";", quotes or line ends; a text a spreadsheet would take for a
// formula gets a leading apostrophe. UTF-8 with a byte order mark, CR LF.
QByteArray csvTestu(const QList<TZaznamVSouboru> &zaznamy);
