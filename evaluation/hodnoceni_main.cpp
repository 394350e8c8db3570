// tastro-hodnoceni: scores a typed text against an exercise offline.

#include "evaluation/hodnoceni.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <csignal>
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
    // A closed pipe on the output is a failed write reported below, not a
    // silent end by signal.
    std::signal(SIGPIPE, SIG_IGN);
    // File names as the system gave them: a name that is no valid text in the
    // system's encoding still opens.
    QList<QByteArray> argumenty;
    for (int i = 1; i < argc; ++i)
        argumenty.append(QByteArray(argv[i]));
    const int kod = spustitHodnoceni(argumenty, vystup, chyby);
    // What the C library still holds must reach the output too.
    if (kod != kHodnoceniChyba && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        chyby << "tastro-hodnoceni: výsledek nelze zapsat na standardní výstup\n";
        chyby.flush();
        return kHodnoceniChyba;
    }
    return kod;
}
