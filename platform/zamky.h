#pragma once
// The state of the Num Lock and Caps Lock keys, read from the window system.
// Key events do not carry it (a lock switched in another program, or before
// the start, shows in no modifier), so it is asked for when it may have changed.

#include <functional>
#include <optional>

struct ZamkyKlaves {
    bool num = false;
    bool caps = false;
    bool operator==(const ZamkyKlaves &) const = default;
};

// Nothing where the window system cannot tell (no X11 display: the offscreen
// platform, Wayland).
std::optional<ZamkyKlaves> cistZamky();

// Tests put a reader of their own in place; an empty function restores the
// window system's.
void nastavitCteniZamku(std::function<std::optional<ZamkyKlaves>()> cteni);
