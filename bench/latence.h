#pragma once
// What the benchmarks that run the real window share: a platform whose
// message boxes answer themselves, waiting in the event loop, and the
// percentiles and summary line of a set of delays.

#include "platform/qt_platform.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// The real clock and toolkit, but message boxes answer themselves.
struct SamoPlatforma : QtPlatform {
    MsgAnswer MsgBox(const QString &, MsgIcon, const QString &, MsgButtons buttons) override
    {
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
};

// Lets the event loop run for `ms`.
inline void cekej(int ms)
{
    QEventLoop smycka;
    QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
    smycka.exec();
}

// The value at fraction `p` of the sorted delays (0 the least, 1 the most).
inline double percentil(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// One line: how many delays, their median, least and most, and how many
// sounds were not heard at all.
inline void vypsatZpozdeni(const char *co, const std::vector<double> &v, int neslyseno)
{
    std::printf("%-40s n=%2zu  median %6.1f ms  min %6.1f  max %6.1f  not heard %d\n", co, v.size(), percentil(v, 0.5),
                percentil(v, 0), percentil(v, 1.0), neslyseno);
}
