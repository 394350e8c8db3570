#pragma once
// The lesson chooser's list and where the texts of its lessons lie, and the
// reading of a beginner's text (a practice text or a lesson) before it starts.

#include <QString>
#include <QStringList>
#include <optional>

class Fso;

// The 63 entries in their order: the introduction (position 0) and the 62
// lessons (positions 1 to 62).
QStringList seznamLekci();
// The file of a lesson: the program folder `slozkaProgramu`'s "lekce"
// followed by the caption and ".vyu".
QString cestaLekce(const QString &slozkaProgramu, const QString &popisek);
// The file of a practice text of the practice folder.
QString cestaProcvicovani(const QString &slozkaProgramu, const QString &nazev);

// The display lines of the beginner's text in `cesta`; nothing when the file
// is missing, cannot be read or has nothing to type.
std::optional<QStringList> nacistRadkyPisemnosti(Fso &fso, const QString &cesta);
// What the learner is told then, naming the text.
QString zpravaNelzeZahajit(const QString &nazev);
