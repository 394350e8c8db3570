#!/usr/bin/env bash
# The installed tastro started as a new user would: a fresh home with no XDG
# variables, the offscreen platform, the install read-only. Its first start
# must come up, write the first-run settings and make the users' folder in the
# home, keep running past the splash, and write nothing among the installed
# files. Usage: spusteni.sh ROOT WORK_DIR
set -euo pipefail
koren=$1 prace=$2
selhat() { echo "FAIL: $*" >&2; [ -f "$prace/vystup" ] && cat "$prace/vystup" >&2; exit 1; }
snimek() { (cd "$koren" && find . -printf '%p %s %T@ %m\n' | sort); }

rm -rf "$prace"
mkdir -p "$prace/domov"
domov=$prace/domov
predtim=$(snimek)

env -i PATH=/usr/bin:/bin HOME="$domov" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  ${PULSE_SERVER:+PULSE_SERVER="$PULSE_SERVER"} "$koren/usr/bin/tastro" > "$prace/vystup" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

nastaveni=$domov/.config/Tastro/Tastro.conf
uzivatele=$domov/.local/share/Tastro/uzivatele
for _ in $(seq 1 600); do
  [ -s "$nastaveni" ] && [ -d "$uzivatele" ] && break
  kill -0 $pid 2>/dev/null || selhat "tastro ended during its start"
  sleep 0.1
done
[ -s "$nastaveni" ] || selhat "no settings were written in $nastaveni"
[ -d "$uzivatele" ] || selhat "the users' folder $uzivatele was not made"
# Past the splash's three seconds the main window is up; the program runs on.
sleep 5
kill -0 $pid 2>/dev/null || selhat "tastro ended after its start"
kill $pid
wait $pid 2>/dev/null || true
trap - EXIT

# The first-run settings name the installed sounds (in the program's own
# spelling, with backslashes).
grep -qF "ZvukChyba = $koren/usr/share/tastro\\Zvuk2\\zvuk01.wav" "$nastaveni" || selhat "the settings do not name the installed error sound: $(cat "$nastaveni")"
[ "$(snimek)" = "$predtim" ] || selhat "files changed under the install: $(diff <(echo "$predtim") <(snimek))"
# In the home only the program's two folders (and what the libraries keep:
# caches, the sound server's cookie).
jinde=$(cd "$domov" && find . -type f ! -path './.config/Tastro/*' ! -path './.local/share/Tastro/*' \
  ! -path './.cache/*' ! -path './.config/pulse/*')
[ -z "$jinde" ] || selhat "files written elsewhere in the home: $jinde"
echo "first start done: $(cd "$domov" && find . -path ./.cache -prune -o -print | sort | tr '\n' ' ')"
