#pragma once
// Lists the files of a folder by name, as every text source fills its list.

#include <QString>
#include <QStringList>

// The names (with extension, without folder) of the folder's files that match
// the pattern ("*.txt", "*.vyu", "*.*"; "*" any run of characters, "?" one
// character, "*.*" every file; letter case ignored), sorted by name in the
// user's language without regard to letter case. The folder may be written with backslashes and in any
// case. A missing or empty folder gives an empty list.
QStringList SeznamSouboru(const QString &folder, const QString &pattern);

// True when a file name matches such a pattern.
bool odpovidaVzoru(const QString &name, const QString &pattern);
