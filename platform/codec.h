#pragma once
// Text files are in Windows code page 1250 with CR LF line ends.

#include <QByteArray>
#include <QString>

QString decodeCp1250(const QByteArray &bytes);
// Characters that code page 1250 cannot hold become "?".
QByteArray encodeCp1250(const QString &text);
// True when every character of the text survives the round trip.
bool fitsCp1250(const QString &text);

// A text file from outside the program (a test from a file): UTF-8 when its
// bytes are a valid UTF-8 sequence holding non-ASCII characters (or begin with
// its byte order mark), code page 1250 otherwise. The text comes back composed
// (NFC) with CR LF line ends, as typed text is.
QString decodeForeignText(const QByteArray &bytes);
// Whether the bytes would be read as UTF-8 by decodeForeignText.
bool looksLikeUtf8(const QByteArray &bytes);
