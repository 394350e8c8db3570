// A dictation player module as a newer program would ship it: its table is of
// another version, so this program must not use it.

#include "platform/moduldiktafonu.h"

extern "C" Q_DECL_EXPORT const TModulDiktafonu *tastroModulDiktafonu()
{
    static const TModulDiktafonu modul{kVerzeModuluDiktafonu + 1, nullptr};
    return &modul;
}
