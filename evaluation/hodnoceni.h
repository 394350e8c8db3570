#pragma once
// The offline scoring command `tastro-hodnoceni`: scores a typed text against
// an exercise as the result window does for free copying.

#include <QByteArray>
#include <QList>
#include <QStringList>

class QTextStream;

// Exit statuses.
inline constexpr int kHodnoceniOk = 0;
// A folder of which some files could not be scored (the rest were).
inline constexpr int kHodnoceniCast = 1;
inline constexpr int kHodnoceniChyba = 2;

// Runs the command on its arguments (without the program name), writing the
// results to `vystup` and messages to `chyby`; gives the exit status. The
// arguments are the system's own bytes: a file name is opened as it was given,
// even when it is no valid text in the system's encoding.
int spustitHodnoceni(const QList<QByteArray> &argumenty, QTextStream &vystup, QTextStream &chyby);
// The same for arguments given as text (encoded as the system encodes names).
int spustitHodnoceni(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby);

// The usage text.
QString napovedaHodnoceni();
