#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite on the
# offscreen platform with a PulseAudio null sink when no sound server answers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASTRO_TESTS=ON -DTASTRO_BENCH=ON
cmake --build build-test -j "$(nproc)"

if ! pactl info >/dev/null 2>&1; then
  echo "No sound server answers; starting PulseAudio with a null sink."
  pulseaudio --daemonize --exit-idle-time=-1 -n \
    --load=module-null-sink --load=module-native-protocol-unix || true
  for _ in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  pactl info >/dev/null 2>&1 || echo "warning: the sound server did not come up" >&2
fi

export QT_QPA_PLATFORM=offscreen
cd build-test
ctest --output-on-failure -j "$(nproc)"
