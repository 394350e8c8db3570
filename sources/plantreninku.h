#pragma once
// What the weak-key drill's window shows before the drill starts: the
// learner's figures per letter from the keystroke statistics, the keys open
// and the keys to train, why a learner starts from the home row, and the
// lines that say it. Functions of their arguments only; the window reads the
// statistics and the lesson texts and hands them over.

#include "sources/trenink.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct Cetnosti;
struct SouhrnKlavesy;

// So few keystrokes of letters recorded make a beginner: as many as the home
// row's keys need to be trusted in full.
inline constexpr qint64 kUhozuZacatecnika = qint64(kDostPokusu) * 8;

// The spin boxes' ranges and defaults.
inline constexpr int kNejnizsiCil = 50;
inline constexpr int kNejvyssiCil = 600;
inline constexpr int kMinutTreninku = 3;
inline constexpr int kNejmeneMinut = 1;
inline constexpr int kNejviceMinut = 30;

// A key's figures as the drill reads them: attempts, errors among them
// (a share from 0 to 1, even where a damaged database says more), and the
// keystrokes per minute of the median interval (0 without timed keystrokes).
TUdajeKlavesy udajeZCetnosti(const Cetnosti &c);

struct TUdajeTreninku {
    TUdajeKlaves udaje;     // per letter
    qint64 uhozuPismen = 0; // the attempts at the letters' own keys, each key once
};
// The figures of each letter of `pismena` from the statistics' figures per
// key: those of its key, or, for a letter typed with more keys than one (ď
// with Shift, the háček key and D), those of the weakest of them: the fewest
// attempts, the highest share of errors, the lowest speed. A letter one of
// whose keys has no figures is left out. The attempts at the letters' own
// keys (the key the hint is about: D for d and ď) are summed, each key once.
TUdajeTreninku udajeTreninku(const QList<SouhrnKlavesy> &klavesy, const QString &pismena);

// Why a drill starts from the home row as a beginner's does.
enum class Zacatecnik {
    Ne,            // the learner's own figures choose the keys
    Hlavni,        // the main identity keeps no statistics
    BezStatistiky, // the statistics cannot be read
    MaloUhozu,     // fewer letters recorded than kUhozuZacatecnika
};

struct TPlanTreninku {
    Zacatecnik zacatecnik = Zacatecnik::Ne;
    TUdajeKlaves udaje; // the figures the plan went by (none for a beginner)
    TOtevreni otevreni;
    QString fokus; // the keys to train, the weakest first
    int cil = int(kCilovaRychlost);
};

// The drill of an identity: `poradi` the letters in the lessons' order,
// `klavesy` the identity's figures per key (nothing when the statistics
// cannot be read), `cil` the target speed. A beginner's figures count as
// none, so that the home row opens (otevreniKlaves) and its keys are trained.
TPlanTreninku naplanovatTrenink(const QString &identita, const QString &poradi,
                                const std::optional<QList<SouhrnKlavesy>> &klavesy, int cil);

// The sentence that says why the drill starts from the home row; empty for
// a learner whose figures choose the keys.
QString vetaZacatecnika(Zacatecnik z);
// A key to train and why: "ř – 12,5 % chyb, 141 úhozů/min (cíl 200)", or
// "ř – zatím nepsáno".
QString radekFokusu(QChar klavesa, const TUdajeKlavesy &u, int cil);
// An open key against the target: "a 236/200 ✓" at the target (dosahlaCile),
// "ř 141/200" short of it, "ř –/200" never typed.
QString stavKlavesy(QChar klavesa, const TUdajeKlavesy &u, int cil);
// The open keys, each as stavKlavesy says, in the lessons' order.
QStringList stavOtevrenych(const TPlanTreninku &plan);
// The key that opens next, or that all are open.
QString vetaDalsiKlavesy(const TOtevreni &o);

// The characters a drill of `minut` minutes at `cil` keystrokes a minute
// holds.
int znakuTreninku(int minut, int cil);
