#pragma once
// The mock exam: which exercise an exam copies, and its set-up.

#include <QList>
#include <QString>

struct PopisNormy;

struct CviceniKZkousce {
    QString jmeno;       // the exercise's name, without ".txt"
    qsizetype znaku = 0; // its length in characters
};

// Characters a copy of `minut` minutes must offer so that even a very fast
// typist does not reach its end (700 keystrokes a minute); a shorter text is
// repeated up to this length.
qint32 delkaTextuZkousky(int minut);

// The exercise an exam of `minut` minutes copies: one of those long enough
// for 500 keystrokes a minute, picked by `nahoda`; the longest when none is;
// empty when the list is.
QString vybratCviceniKZkousce(const QList<CviceniKZkousce> &cviceni, int minut, quint32 nahoda);
