/*
 * Stops the test run when a control lookup under a window finds no match or several. The message
 * gives the count, the type, the name and the window's path, then one indented path for each
 * object found.
 */
#include "ovladace.h"

#include <QtGlobal>

namespace {

// "frmZaklad/panelVyuky/lblRadek_3": where an object sits under its window.
QString cesta(const QObject *o)
{
    QStringList casti;
    // An unnamed object shows its class name instead.
    for (; o; o = o->parent())
        casti.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return casti.join(QLatin1Char('/'));
}

} // namespace

void ovladacNenalezen(const QObject *okno, const QString &jmeno, const char *typ, const QList<QObject *> &nalezene)
{
    QString zprava = QStringLiteral("%1 controls of type %2 named \"%3\" under %4 (one expected)")
                         .arg(nalezene.size())
                         .arg(QString::fromLatin1(typ), jmeno, cesta(okno));
    for (const QObject *o : nalezene)
        zprava += QStringLiteral("\n  ") + cesta(o);
    qFatal("%s", qPrintable(zprava));
}
