/*
 * Finds and loads module libraries: slozkyModulu gives the folders to search, and zkusitModuly
 * tries each folder's copy of a file until the caller's check accepts one, which then stays
 * loaded.
 */
#include "moduly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

QStringList slozkyModulu()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // The program's own folder comes first, then the module folder given by
    // TASTRO_RELATIVNI_MODULY relative to it, with `..` parts cleaned away.
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TASTRO_RELATIVNI_MODULY)))};
}

bool zkusitModuly(const QStringList &slozky, const char *soubor, const char *symbol,
                  const std::function<bool(QFunctionPointer)> &vhodny)
{
    for (const QString &slozka : slozky) {
        QLibrary knihovna(QDir(slozka).filePath(QLatin1String(soubor)));
        if (!QFileInfo(knihovna.fileName()).isFile() || !knihovna.load())
            continue;
        const QFunctionPointer funkce = knihovna.resolve(symbol);
        // The library stays loaded when `knihovna` goes out of scope.
        if (funkce && vhodny(funkce))
            return true;
        // A rejected module, or one without the symbol, is unloaded before the next folder is
        // tried.
        knihovna.unload();
    }
    return false;
}
