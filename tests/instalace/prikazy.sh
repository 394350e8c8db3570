#!/usr/bin/env bash
# The installed executables' command line. --help and --version need no
# display: they run here with none. Usage: prikazy.sh ROOT VERSION
set -euo pipefail
koren=$1 verze=$2
bin=$koren/usr/bin
selhat() { echo "FAIL: $*" >&2; exit 1; }
bez_displeje() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }

for v in --version -v; do
  out=$(bez_displeje "$bin/tastro" $v) || selhat "tastro $v failed"
  [ "$out" = "Tastro $verze" ] || selhat "tastro $v printed: $out"
done
out=$(bez_displeje "$bin/tastro" --help) || selhat "tastro --help failed"
grep -q '^Použití: tastro' <<<"$out" && grep -q -- '--version' <<<"$out" || selhat "tastro --help printed: $out"
out=$(bez_displeje "$bin/tastro-hodnoceni" --version) || selhat "tastro-hodnoceni --version failed"
[ "$out" = "tastro-hodnoceni $verze" ] || selhat "tastro-hodnoceni --version printed: $out"

# What the toolkit does not take is refused, with status 2.
set +e
err=$(env HOME="$(mktemp -d)" QT_QPA_PLATFORM=offscreen "$bin/tastro" --nesmysl 2>&1 >/dev/null)
kod=$?
set -e
[ $kod -eq 2 ] || selhat "tastro --nesmysl ended with $kod"
grep -q 'neznámá volba „--nesmysl“' <<<"$err" || selhat "tastro --nesmysl said: $err"
echo "command lines as expected"
