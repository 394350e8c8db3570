#pragma once
// Text files are in Windows code page 1250 with CR LF line ends.

#include <QByteArray>
#include <QString>

QString decodeCp1250(const QByteArray &bytes);
// Characters that code page 1250 cannot hold become "?".
QByteArray encodeCp1250(const QString &text);
// True when every character of the text survives the round trip.
bool fitsCp1250(const QString &text);
