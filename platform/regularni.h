#pragma once
// Whether a file named by the user (a recording, a sound, a transcript) may be
// opened: it must be a regular file under the size cap of its kind. A FIFO
// would block the reader until someone writes into it, and a device such as
// /dev/zero never ends, so both are refused before anything opens them.

#include <QString>

#include "platform/fso.h"

// Caps by what a file holds (the file-system service's).
inline const qint64 kCapZvuku = sizeCap(FileKind::Sound); // wave files
inline const qint64 kCapTextu = sizeCap(FileKind::Text);  // transcripts and other texts

enum class StavSouboru { Pouzitelny, Chybi, NeniSoubor, PrilisVelky };

// What the name is, after resolving its spelling without regard to case and
// following a link to its target.
StavSouboru stavSouboru(const QString &path, qint64 cap);
inline bool jeRegularniSoubor(const QString &path, qint64 cap)
{
    return stavSouboru(path, cap) == StavSouboru::Pouzitelny;
}
