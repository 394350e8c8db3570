#pragma once
// Records the sound server's default monitor with parec and notes when each
// block of samples arrived, so a benchmark can tell when a sound was first
// heard after the moment it asked for it. The reader thread blocks in its
// read: a benchmark that uses it ends with _exit().

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using Hodiny = std::chrono::steady_clock;
constexpr int kPrah = 1000; // a sample louder than this is sound

// parec's output, with the arrival time of every block read.
struct Nahravka {
    std::mutex zamek;
    std::vector<qint16> vzorky;
    std::vector<std::pair<size_t, Hodiny::time_point>> prichody; // samples so far, time
    std::atomic<bool> konec{false};
    FILE *parec = nullptr;
    std::thread vlakno;

    bool start()
    {
        parec = popen("parec --device=@DEFAULT_MONITOR@ --raw --format=s16le --rate=48000 --channels=1 "
                      "--latency-msec=1 2>/dev/null",
                      "r");
        if (!parec)
            return false;
        vlakno = std::thread([this] {
            qint16 blok[32];
            while (!konec) {
                const size_t n = fread(blok, sizeof(qint16), 32, parec);
                if (n == 0)
                    break;
                const auto t = Hodiny::now();
                std::lock_guard g(zamek);
                vzorky.insert(vzorky.end(), blok, blok + n);
                prichody.emplace_back(vzorky.size(), t);
            }
        });
        return true;
    }
    size_t pocet()
    {
        std::lock_guard g(zamek);
        return vzorky.size();
    }
    // When the first sound after sample `od` arrived, or nothing.
    std::optional<Hodiny::time_point> prvniZvuk(size_t od)
    {
        std::lock_guard g(zamek);
        for (size_t i = od; i < vzorky.size(); ++i) {
            if (std::abs(int(vzorky[i])) > kPrah) {
                for (const auto &[n, t] : prichody)
                    if (n > i)
                        return t;
            }
        }
        return std::nullopt;
    }
};
