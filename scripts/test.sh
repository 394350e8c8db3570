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
# The test build is compiled for compiling fast: without optimisation (about
# half the compile time of -O2) and with line tables and function names only as
# debug information (a failing test's backtrace still names functions and
# lines). It keeps a release build's macros (NDEBUG, QT_NO_DEBUG), so the code
# under test takes the same paths as the program people run.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1 -DNDEBUG" -DTASTRO_TESTS=ON -DTASTRO_BENCH=OFF
cmake --build build-test -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd build-test
ctest --output-on-failure -j "$(nproc)"
