#pragma once
// Turning an exercise file's text into the shown target text and into the
// comparison target the evaluation reads.

#include <QString>

// The text with its ending made regular: a final space becomes CR LF, a text
// that does not end in a line feed gains CR LF, one that does is kept. An
// empty text stays empty.
QString upravitKonec(const QString &text);

// The comparison target for an already regular text: the text five times when
// it is shorter than 5000 characters, three times when it is longer than 5000
// and shorter than 10000, otherwise once. A learner who types past the end is
// compared with the beginning again.
QString sestavitCil(const QString &text);
