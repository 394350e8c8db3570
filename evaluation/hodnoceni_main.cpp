// tastro-hodnoceni: scores a typed text against an exercise offline.

#include "evaluation/hodnoceni.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication aplikace(argc, argv);
    QFile out, err;
    if (!out.open(stdout, QIODevice::WriteOnly) || !err.open(stderr, QIODevice::WriteOnly))
        return 2;
    QTextStream vystup(&out), chyby(&err);
    vystup.setEncoding(QStringConverter::Utf8);
    chyby.setEncoding(QStringConverter::Utf8);
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    return spustitHodnoceni(argumenty, vystup, chyby);
}
