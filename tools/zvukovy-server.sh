#!/usr/bin/env bash
# Makes sure a PulseAudio server answers; starts one with a null sink (a sound
# card that plays into nothing, with a monitor to record from) when none does.
#
#   tools/zvukovy-server.sh            the user's own server (benchmarks)
#   tools/zvukovy-server.sh FOLDER     a private server whose socket is FOLDER/native
#
# The test suite runs against a private server in its build folder, so that
# its clicks never reach the desktop's speakers and two test runs (or a
# desktop playing music) do not hear each other.
set -u
if [ $# -ge 1 ]; then
  dir=$(mkdir -p "$1" && cd "$1" && pwd)
  export PULSE_RUNTIME_PATH="$dir" PULSE_STATE_PATH="$dir" PULSE_SERVER="unix:$dir/native"
  load_socket="module-native-protocol-unix socket=$dir/native"
else
  load_socket="module-native-protocol-unix"
fi
if pactl info >/dev/null 2>&1; then
  exit 0
fi
if ! command -v pulseaudio >/dev/null 2>&1; then
  echo "zvukovy-server: no sound server answers and pulseaudio is not installed" >&2
  exit 1
fi
# As root pulseaudio warns that it should not run as root, and runs.
pulseaudio --daemonize --exit-idle-time=-1 -n \
  --load=module-null-sink --load="$load_socket" 2>/dev/null
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && exit 0
  sleep 0.1
done
echo "zvukovy-server: started pulseaudio, but it does not answer (pactl info)" >&2
exit 1
