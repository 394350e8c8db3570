#!/usr/bin/env bash
# Makes sure a PulseAudio server answers; starts one with a null sink (a sound
# card that plays into nothing, with a monitor to record from) when none does.
# Used by the test suite and the sound benchmarks.
set -u
if pactl info >/dev/null 2>&1; then
  exit 0
fi
if ! command -v pulseaudio >/dev/null 2>&1; then
  echo "zvukovy-server: no sound server answers and pulseaudio is not installed" >&2
  exit 1
fi
pulseaudio --daemonize --exit-idle-time=-1 -n \
  --load=module-null-sink --load=module-native-protocol-unix 2>/dev/null
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && exit 0
  sleep 0.1
done
echo "zvukovy-server: started pulseaudio, but it does not answer (pactl info)" >&2
exit 1
