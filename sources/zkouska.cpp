/*
 * Picks the exercise a mock exam copies, and sizes the text an exam of given minutes needs.
 */
#include "zkouska.h"

#include <algorithm>

qint32 delkaTextuZkousky(int minut)
{
    // Negative minutes count as zero, so 3 gives 2100 and -1 gives 0.
    return qint32(qMax(minut, 0)) * 700;
}

QString vybratCviceniKZkousce(const QList<CviceniKZkousce> &cviceni, int minut, quint32 nahoda)
{
    if (cviceni.isEmpty())
        return QString();
    // For 2 minutes an exercise needs at least 1000 characters to qualify.
    QList<const CviceniKZkousce *> dostDlouha;
    for (const CviceniKZkousce &c : cviceni)
        if (c.znaku >= qsizetype(minut) * 500)
            dostDlouha.append(&c);
    if (!dostDlouha.isEmpty())
        return dostDlouha.at(qsizetype(nahoda % quint32(dostDlouha.size())))->jmeno;
    // The list is non-empty here, and ties keep the earliest exercise.
    return std::max_element(cviceni.begin(), cviceni.end(),
                            [](const CviceniKZkousce &a, const CviceniKZkousce &b) { return a.znaku < b.znaku; })
        ->jmeno;
}
