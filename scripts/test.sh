#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite on the
# offscreen platform with a PulseAudio null sink when no sound server answers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASTRO_TESTS=ON -DTASTRO_BENCH=ON
cmake --build build-test -j "$(nproc)"

tools/zvukovy-server.sh || echo "warning: the sound server did not come up" >&2

export QT_QPA_PLATFORM=offscreen
cd build-test
ctest --output-on-failure -j "$(nproc)"
