#pragma once
// The controls of a window as the tests reach them: by their object names,
// from the widget that holds them (the windows keep them private). A lookup
// that finds no control of that name and type, or more than one, stops the
// test run at once: a renamed control cannot let a test pass unnoticed, and a
// name that repeats (cmdOK in a dialog open over the main window, lblLinka_1
// in two windows) must be looked up from a widget closer to the control.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// Stops the run: under `okno` there are `pocet` objects of type `typ` named
// `jmeno`, where there should be exactly one.
[[noreturn]] void ovladacNenalezen(const QObject *okno, const QString &jmeno, const char *typ,
                                   const QList<QObject *> &nalezene);

// The one control of type T named `jmeno` under `okno`: at any depth, or with
// Qt::FindDirectChildrenOnly among its direct children only.
template <typename T>
T *ovladac(const QObject *okno, const QString &jmeno, Qt::FindChildOptions hledat = Qt::FindChildrenRecursively)
{
    const QList<T *> nalezene = okno->findChildren<T *>(jmeno, hledat);
    if (nalezene.size() != 1) {
        QList<QObject *> objekty;
        for (T *o : nalezene)
            objekty.append(o);
        ovladacNenalezen(okno, jmeno, T::staticMetaObject.className(), objekty);
    }
    return nalezene.first();
}

// Element `index` of a control array, named like `lblRadek_3`.
template <typename T>
T *prvekPole(const QObject *okno, const QString &jmeno, int index,
             Qt::FindChildOptions hledat = Qt::FindChildrenRecursively)
{
    return ovladac<T>(okno, jmeno + QLatin1Char('_') + QString::number(index), hledat);
}

// A whole control array under `okno` by index: every control of type T named
// `jmeno_<index>` (img1_65 is the picture of key 65). An empty array stops the
// run as a missing control does.
template <typename T> QMap<int, T *> poleOvladacu(const QObject *okno, const QString &jmeno)
{
    QMap<int, T *> pole;
    const QString predpona = jmeno + QLatin1Char('_');
    for (T *o : okno->template findChildren<T *>()) {
        if (!o->objectName().startsWith(predpona))
            continue;
        bool cislo = false;
        const int index = o->objectName().mid(predpona.size()).toInt(&cislo);
        if (!cislo)
            continue;
        if (pole.contains(index))
            ovladacNenalezen(okno, o->objectName(), T::staticMetaObject.className(), {pole.value(index), o});
        pole.insert(index, o);
    }
    if (pole.isEmpty())
        ovladacNenalezen(okno, predpona + QStringLiteral("*"), T::staticMetaObject.className(), {});
    return pole;
}
