#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts Tastro.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTASTRO_TESTS=OFF -DTASTRO_BENCH=OFF
cmake --build build --target tastro tastro-hodnoceni
exec build/tastro "$@"
