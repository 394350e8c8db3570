#pragma once
// Cutting a practice text into the display lines of line-by-line practice.

#include <QString>
#include <QStringList>

// The display lines of a practice text, each with the character that ends it:
// the carriage return of its file line, or the space after which a long line
// was cut (at the first space at least 70 characters after the line's start).
// A line of the file ends a display line at its carriage return even when it
// is long and has no space to cut at. Empty file lines give no display line
// (the learner has nothing to type on them). Line ends may be CR LF, bare LF
// or bare CR; the last line may have none and is then taken whole. The text is
// normalised to NFC so that it compares with typed characters. A text with
// nothing to type gives no lines.
QStringList radkyPisemnosti(const QString &text);
