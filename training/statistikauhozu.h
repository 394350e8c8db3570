#pragma once
// What a finished test adds to the keystroke statistics, worked out in memory
// from its keystroke log before anything is written: the keystrokes as they
// are stored, the figures per key and day and per key pair, and the words
// typed wrong. The same figures of any list of stored keystrokes (one test's
// heat map) come from souhrnUhozu.
//
// Which keystrokes count for a key: a character typed (not an editing key,
// not one lost to the three-errors block) whose wanted character is known
// and has a finger hint. It is an attempt at every key of the wanted
// character's hint, an error when it was wrong, and timed when its interval
// is (at most 2 s since the keystroke before; the first of a test is
// untimed). A key pair is the keys of two such keystrokes in a row, each the
// key its hint is about; an editing key or a lost keystroke between them
// breaks the pair.

#include "evaluation/vyvoj.h"
#include "training/zaznamyklaves.h"

#include <QDateTime>
#include <QMap>
#include <optional>
#include <utility>

struct HotovyTest;
class ZaznamUhozu;

// The keys a character is typed with, as its finger hint lights them (Shift
// and dead keys included, no key twice); none for a character the hints do
// not know. Enter is '\n'.
QList<int> klavesyZnaku(char16_t znak);
// The key the hint is about (the letter of "Č"); 0 for none.
int klavesaZnaku(char16_t znak);

// A test's keystroke log as it is stored: an interval over 2 s is untimed.
QList<UlozenyUhoz> ulozeneUhozy(const ZaznamUhozu &log);

// The figures of stored keystrokes per key and per key pair (first, second).
struct SouhrnUhozu {
    QMap<int, Cetnosti> klavesy;
    QMap<std::pair<int, int>, Cetnosti> dvojice;
};
SouhrnUhozu souhrnUhozu(const QList<UlozenyUhoz> &uhozy);

// The figures a window shows of a key or a pair: the share of errors among
// the attempts in per cent (0 without attempts), the median interval in ms
// read from the buckets, and the keystrokes per minute that median gives
// (nothing without timed keystrokes).
double procentoChyb(const Cetnosti &c);
std::optional<double> medianMs(const Cetnosti &c);
std::optional<double> uhozuZaMinutu(const Cetnosti &c);

// The words of the text that a test typed wrong, each with what was typed in
// its place: the word with the first wrong character typed at each of its
// places put there ("bzl" for "byl"). A word is a run of letters of at most
// 40; an occurrence counts once however many of its letters were wrong.
// Practice judges against the line, free copying against the place of the
// target the comparison matched the character with.
QList<ChybaVeSlove> chybnaSlova(const HotovyTest &test);

// The moment of a test's first keystroke, from the wall clock `tedUtc` and
// the monotonic clock `tedMs` read together now (the log times keystrokes on
// the monotonic clock); for a test without keystrokes, its duration before
// now.
QDateTime zacatekTestu(const HotovyTest &test, const QDateTime &tedUtc, qint64 tedMs);
// The UTC day of a moment: days since 1970-01-01.
qint64 denUtc(const QDateTime &kdy);

// The moments the sessions began, in local time, by their history records'
// title, date and time: the progress charts them without reading dates.
CasyTestu casyTestu(const QList<SezeniKlaves> &sezeni);

// Everything a finished test of the identity `identita` writes, with the date
// and time of its history record and the moment of its first keystroke.
ZapisSezeni zapisTestu(const QString &identita, const HotovyTest &test, const QString &datum, const QString &cas,
                       const QDateTime &zacatekUtc);
