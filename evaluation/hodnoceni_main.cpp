// tastro-hodnoceni: scores a typed text against an exercise offline.

#include "evaluation/hodnoceni.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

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
    const int kod = spustitHodnoceni(argumenty, vystup, chyby);
    // What the C library still holds must reach the output too.
    if (kod == kHodnoceniOk && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        chyby << "tastro-hodnoceni: výsledek nelze zapsat na standardní výstup\n";
        chyby.flush();
        return kHodnoceniChyba;
    }
    return kod;
}
