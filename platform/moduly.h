#pragma once
// Parts of the program that bring large libraries with them (the charts, the
// dictation player and its media libraries) are modules: shared libraries
// loaded the first time they are needed, so those libraries are no part of the
// program's start. A module exports one function that gives a table of
// functions whose first member is the table's version; a module of another
// version is not used. A loaded module stays loaded until the program ends.

#include <QStringList>
#include <functional>

// Where modules are looked for: the program's folder (the build folder, and
// the tests' folder beside which the build copies them), then the installed
// lib/tastro seen from the program's folder.
QStringList slozkyModulu();

// Tries the module named `soubor` in each of `slozky` in turn (a folder
// without the file is no error): loads it and hands its function `symbol` to
// `vhodny`, which says whether the module is the one wanted. A module that is
// not is unloaded again. False when none was.
bool zkusitModuly(const QStringList &slozky, const char *soubor, const char *symbol,
                  const std::function<bool(QFunctionPointer)> &vhodny);

// The table given by the first module that has one of version `verze`; null
// when there is none. `Tabulka` begins with `int verze`.
template <typename Tabulka>
const Tabulka *nacistModul(const QStringList &slozky, const char *soubor, const char *symbol, int verze)
{
    const Tabulka *tabulka = nullptr;
    const bool nalezen = zkusitModuly(slozky, soubor, symbol, [&](QFunctionPointer f) {
        tabulka = reinterpret_cast<const Tabulka *(*)()>(f)();
        return tabulka && tabulka->verze == verze;
    });
    return nalezen ? tabulka : nullptr;
}
