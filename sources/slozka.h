#pragma once
// What the folder browser lists, without widgets: the computer's drives (on
// Linux the mounted file systems, "/" first), whether one can be read, and a
// folder's files by a pattern the user types.

#include <QList>
#include <QString>
#include <QStringList>

struct TJednotka {
    QString koren; // the mount point, "/" for the root file system
    QString popis; // as the drive list shows it
};

// The mounted file systems that are ready: "/" first, the others by path.
QList<TJednotka> seznamJednotek();
// The drive list's order and captions for a set of mount points.
QList<TJednotka> seraditJednotky(const QList<TJednotka> &jednotky);
// True when the file system at `koren` is mounted, ready and its top folder can be read.
bool jednotkaCitelna(const QString &koren);

// The files of a folder that match the pattern: one or more patterns
// separated by ";" ("*.txt;*.vyu"); "*.*" and an empty pattern mean every
// file, names without a dot included. Sorted as the text lists sort.
QStringList souboryDleVzoru(const QString &slozka, const QString &vzor);
