/*
 * Reports whether Num Lock and Caps Lock are locked. A function set with nastavitCteniZamku takes
 * precedence over everything else; otherwise the state comes from the X11 keyboard extension, but
 * only when the build has its headers and the application runs on an X11 display.
 */
#include "zamky.h"

#include <QGuiApplication>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#define TASTRO_X11 1
#endif

namespace {

std::function<std::optional<ZamkyKlaves>()> &nahrada()
{
    static std::function<std::optional<ZamkyKlaves>()> f;
    return f;
}

std::optional<ZamkyKlaves> zOkennihoSystemu()
{
#ifdef TASTRO_X11
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *d = x11 ? x11->display() : nullptr;
    if (!d)
        return std::nullopt;
    XkbStateRec stav{};
    if (XkbGetState(d, XkbUseCoreKbd, &stav) != Success)
        return std::nullopt;
    // Num Lock is whichever modifier the keymap binds it to (usually Mod2).
    const unsigned num = XkbKeysymToModifiers(d, XK_Num_Lock);
    // Num Lock counts as on only when the keymap binds it to some modifier. With no binding, num
    // is 0, and (locked_mods & 0) == 0 would otherwise always say on.
    return ZamkyKlaves{num != 0 && (stav.locked_mods & num) == num, (stav.locked_mods & LockMask) != 0};
#else
    return std::nullopt;
#endif
}

} // namespace

std::optional<ZamkyKlaves> cistZamky()
{
    if (nahrada())
        return nahrada()();
    return zOkennihoSystemu();
}

void nastavitCteniZamku(std::function<std::optional<ZamkyKlaves>()> cteni)
{
    nahrada() = std::move(cteni);
}
