#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite on the
# offscreen platform. The tests play sound through a private PulseAudio server
# with a null sink that the suite starts in its build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# A source file that does not follow .clang-format fails here, before the build.
scripts/format-check.sh
# The benchmarks are not tests: scripts/bench.sh builds them (in build-bench/).
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASTRO_TESTS=ON -DTASTRO_BENCH=OFF
cmake --build build-test -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd build-test
ctest --output-on-failure -j "$(nproc)"
