/*
 * Loads Qt's own Czech catalogue from the Qt installation's translation directory and installs it,
 * owned by the application object.
 */
#include "preklady.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool nacistCeskePrekladyQt()
{
    auto *preklad = new QTranslator(QCoreApplication::instance());
    if (!preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}
