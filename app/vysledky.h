#pragma once
// Results of the last evaluated test.

#include <QString>

struct TVysledky {
    qint16 hrubeUhozy = 0;
    qint16 chybyTestu = 0;
    qint16 cisteUhozy = 0;
    qint16 cisteUhozyMin = 0;
    qint64 procentoChyb = 0; // fixed point, ten-thousandths
    QString dobaTestuText = QStringLiteral("0");
    QString datumTestu;
    QString textCerveny;
    QString textProtokolu;
    QString txtVysledek1;       // the marked copy of the typed text
    QString txtVysledekCerveny; // the red copy
};
