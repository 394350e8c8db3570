#pragma once
// The offline scoring command `tastro-hodnoceni`: scores a typed text against
// an exercise as the result window does for free copying.

#include <QStringList>

class QTextStream;

// Exit statuses.
inline constexpr int kHodnoceniOk = 0;
inline constexpr int kHodnoceniChyba = 2;

// Runs the command on its arguments (without the program name), writing the
// results to `vystup` and messages to `chyby`; gives the exit status.
int spustitHodnoceni(const QStringList &argumenty, QTextStream &vystup, QTextStream &chyby);

// The usage text.
QString napovedaHodnoceni();
