#include "regularni.h"

#include "platform/fso.h"

#include <QFile>

#include <sys/stat.h>

StavSouboru stavSouboru(const QString &path, qint64 cap)
{
    if (path.trimmed().isEmpty())
        return StavSouboru::Chybi;
    const QByteArray nazev = QFile::encodeName(Fso::resolve(path));
    struct stat st { };
    // stat, not lstat: a link to a regular file is that file.
    if (::stat(nazev.constData(), &st) != 0)
        return StavSouboru::Chybi;
    if (!S_ISREG(st.st_mode))
        return StavSouboru::NeniSoubor;
    if (st.st_size > cap)
        return StavSouboru::PrilisVelky;
    return StavSouboru::Pouzitelny;
}
