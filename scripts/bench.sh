#!/usr/bin/env bash
# Installs what is missing and builds the benchmarks (a Release build in
# build-bench/, without the tests). Run them from there; see the README.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTASTRO_TESTS=OFF -DTASTRO_BENCH=ON
cmake --build build-bench -j "$(nproc)"
