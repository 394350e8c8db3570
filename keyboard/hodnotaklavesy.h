#pragma once
// What a heat map of the keyboard shows on one key.

#include <QString>

struct HodnotaKlavesy {
    double mira = 0; // 0 strong … 1 weak; clamped
    QString text;    // the figure written on the key ("4 %", "182")
};
