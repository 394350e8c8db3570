#pragma once
// The charts live in a module of their own (libtastro-grafy.so), loaded the
// first time a window shows a chart, so that the chart library and the OpenGL
// libraries it needs are no part of the program's start. This is the table of
// functions the module gives the program; the axis scales come from the
// program, so the module needs nothing of it but these types.

#include "evaluation/grafy.h"

struct TModulGrafu {
    int verze;
    QWidget *(*intervaly)(const QList<TBodGrafu> &data, TOsaHodnot osa, QWidget *parent);
    QWidget *(*vyvoj)(const TRadaVyvoje &rada, TOsaHodnot osaRychlosti, QWidget *parent);
    TObsahGrafu (*obsah)(const QWidget *graf);
};

// The version of the table above; a module of another version is not used.
constexpr int kVerzeModuluGrafu = 1;
// The module's file name and the one symbol it exports.
inline constexpr char kSouborModuluGrafu[] = "libtastro-grafy.so";
inline constexpr char kSymbolModuluGrafu[] = "tastroModulGrafu";
using FunkceModuluGrafu = const TModulGrafu *(*)();
