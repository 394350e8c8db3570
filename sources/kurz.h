#pragma once
// A learner's way through the lessons of the lesson chooser, as the history
// of their identity tells it: which lessons are done, the best run of each,
// and the lesson to take next.

#include "evaluation/soubortestu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The best run of a lesson: the highest net keystrokes per minute, and the
// error percentage of that run (the lower one among runs equally fast).
struct TVysledekLekce {
    qint32 cisteZaMinutu = 0;
    double procentoChyb = 0;
    int pokusu = 0; // how many runs of the lesson count

    bool operator==(const TVysledekLekce &) const = default;
};

struct TPostupKurzu {
    // One entry per entry of the list the progress was made for: the best run
    // of a lesson done, nothing for one not done (and for the introduction).
    QList<std::optional<TVysledekLekce>> lekce;
    // The position to select when the chooser opens.
    int dalsi = 1;
};

// The lesson to take next among `hotove` (position 0, the introduction, is
// never done): the first not done after the last one done; when every lesson
// after it is done, the first not done before it; when all are done, or none,
// lesson 1.
int dalsiLekce(const QList<bool> &hotove);

// The progress over the chooser's entries `lekce` (seznamLekci()) from the
// records of a history. A lesson is done when a record is titled with its
// caption (a practice is titled with it), its figures can be read and it is
// no short run (kratkyBeh: under 30 s or under 20 keystrokes).
TPostupKurzu postupKurzu(const QStringList &lekce, const QList<TZaznamVSouboru> &zaznamy);

// The same from the history file `soubor` (empty for the main identity,
// which keeps none). A missing file, one that is no regular file, is too
// large or cannot be read gives no lesson done; of a damaged file the whole
// records before the damage count.
TPostupKurzu nacistPostupKurzu(const QStringList &lekce, const QString &soubor);

// The chooser's text for the entry `popisek`: the caption, and for a lesson
// done its mark after it, "01 lekce D F J K  ✓ 142 úhozů/min, 1,2 % chyb".
QString textLekce(const QString &popisek, const std::optional<TVysledekLekce> &vysledek);

// The lesson after the one captioned `nazev` in `lekce`; empty when `nazev`
// is no lesson of it (or the introduction) or the last one.
QString lekcePo(const QStringList &lekce, const QString &nazev);
