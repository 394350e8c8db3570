#!/usr/bin/env bash
# Takes the pictures of the manual (data/napoveda/obrazky/) from the program
# itself: a private Xvfb screen of 1024 x 768 with openbox and the Czech
# keyboard layout, a fresh home folder, a copy of the program folder and a
# private sound server with a null sink. xdotool drives the windows as a
# learner would; ImageMagick's import takes each window without its frame, and
# convert shrinks the large ones to 640 pixels (the width of the help
# window's page) and keeps 96 colours.
#
#   tools/make-manual-screenshots.sh [BUILD_DIR] [DISPLAY_NUMBER]
#
# BUILD_DIR is a built program folder (build-dev by default: tastro, its
# modules and the data); the display is :92 unless given. Needs Xvfb, openbox,
# xdotool, setxkbmap, imagemagick, pulseaudio and pdftoppm (poppler-utils).
# Timing is generous; on a very
# busy machine a step may still miss its window, and the script then stops
# with the step's name.
set -euo pipefail
koren=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$koren/build-dev}" && pwd)
cislo=${2:-92}
cil=$koren/data/napoveda/obrazky
export DISPLAY=:$cislo

prace=$(mktemp -d /tmp/tastro-snimky.XXXXXX)
pidy=()
uklid() {
  for p in "${pidy[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -f "$prace/pulse/pid" ]; then kill "$(cat "$prace/pulse/pid")" 2>/dev/null || true; fi
  rm -rf "$prace"
}
trap uklid EXIT
selhat() { echo "make-manual-screenshots: $*" >&2; exit 1; }

# The program folder: the program, its modules and the data beside them, so
# that the identities' histories are written here and not into the build.
mkdir -p "$prace/prog/uzivatele" "$prace/home" "$cil"
cp "$build/tastro" "$build"/libtastro-*.so "$prace/prog/"
for d in cviceni procvicovani lekce Zvuk Zvuk2 diktafon napoveda; do
  cp -r "$koren/data/$d" "$prace/prog/"
done

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pidy+=($!)
sleep 1
openbox >/dev/null 2>&1 &
pidy+=($!)
sleep 1
setxkbmap cz
"$koren/tools/zvukovy-server.sh" "$prace/pulse"
pgrep -n -f "socket=$prace/pulse/native" > "$prace/pulse/pid" || true

# Waits for a visible window whose title matches (ASCII parts of it: xdotool
# compares the title's bytes) and prints its id.
okno() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.2
  done
  selhat "no window '$1'"
}
# A window's picture, at most `sirka` pixels wide, in 96 colours.
snimek() {
  local id=$1 soubor=$2 sirka=${3:-640}
  sleep 0.6
  import -window "$id" "$prace/snimek.png"
  convert "$prace/snimek.png" -resize "${sirka}x>" -colors 96 -strip "PNG8:$cil/$soubor"
  echo "  $soubor"
}
klavesy() { xdotool key --delay 120 "$@"; sleep 0.6; }
hlavni() { xdotool windowactivate --sync "$M" >/dev/null 2>&1 || true; sleep 0.3; }

(cd "$prace" && HOME="$prace/home" XDG_CONFIG_HOME= XDG_DATA_HOME= LANG=cs_CZ.UTF-8 LC_ALL= \
  PULSE_SERVER="unix:$prace/pulse/native" exec ./prog/tastro >/dev/null 2>&1) &
pidy+=($!)
sleep 5
M=$(okno '^Tastro$')
sleep 1
echo "pictures into $cil:"
snimek "$M" hlavni-okno.png

# A new identity, with earlier lessons and tests in its history for the list,
# the chart with its norms' summary, and the lesson chooser's progress.
hlavni
klavesy alt+s i v
W=$(okno 'Vytvo')
xdotool type --delay 80 'Jana'
klavesy Tab
xdotool type --delay 80 'heslo'
snimek "$W" identita.png
klavesy Return
okno 'Hl' >/dev/null
klavesy Return
python3 - "$prace/prog/uzivatele/Jana.ide" <<'EOF'
import sys
lekce = "fff jjj fj jf fdf jjj fff jjj fj jf fdf jjj dd kk dk kd"
opis = "Osobní vlak do Pardubic odjíždí každý všední den v 6.42 z druhé koleje."
testy = [  # title, date, time, seconds, loss per error, gross keystrokes, errors
    ("01 lekce D F J K", "20.10.26", "17:02:11", 60, 20, 118, 1),
    ("01 lekce D F J K", "21.10.26", "16:40:37", 60, 20, 126, 1),
    ("02 lekce ů A", "23.10.26", "17:12:50", 58, 20, 124, 1),
    ("03 lekce L S", "26.10.26", "16:55:06", 60, 20, 131, 1),
    ("04 lekce U R", "29.10.26", "17:31:44", 60, 20, 138, 1),
    ("001 Jaro", "02.11.26", "16:05:12", 300, 20, 640, 7),
    ("002 Ranní vlak", "06.11.26", "17:20:40", 300, 20, 705, 6),
    ("003 Včely", "11.11.26", "16:48:03", 300, 20, 760, 6),
    ("002 Ranní vlak", "16.11.26", "18:02:55", 300, 20, 820, 5),
    ("004 Trh na náměstí", "20.11.26", "16:31:19", 300, 20, 790, 3),
    ("005 Kamenný most", "25.11.26", "17:44:08", 300, 20, 905, 4),
    ("003 Včely", "30.11.26", "16:12:37", 300, 20, 960, 3),
    ("006 Den u rybníka", "04.12.26", "17:05:51", 300, 20, 1010, 2),
    ("010 Kronika městečka", "07.12.26", "16:20:45", 600, 20, 2050, 6),
    ("004 Trh na náměstí", "09.12.26", "16:40:26", 300, 20, 1065, 3),
    ("Zkouška: základní", "10.12.26", "17:03:30", 600, 10, 2600, 3),
    ("007 Dědova dílna", "12.12.26", "17:15:02", 300, 20, 1120, 2),
]
radky = []
for nazev, datum, cas, sekund, ztrata, hrube, chyby in testy:
    ciste = hrube - ztrata * chyby
    doba = f"{sekund // 60} : {sekund % 60:02d}" if sekund >= 60 else f"00 : {sekund:02d}"
    procento = ("%.4f" % round(chyby * 100 / hrube, 4)).rstrip("0").rstrip(".").replace(".", ",")
    text = lekce if "lekce" in nazev else opis
    radky += [f"{nazev}_{datum}_{cas}_", f"{hrube}_{chyby}_{doba}_{ciste}_{ciste * 60 // sekund}_{procento}_",
              text + "#", text + "#"]
open(sys.argv[1], "wb").write(("\r\n".join(radky) + "\r\n").encode("cp1250"))
EOF
hlavni
klavesy alt+s p
okno 'epnout identitu' >/dev/null
klavesy Down
xdotool type --delay 80 'heslo'
klavesy Return

# A one-minute test on "002 Ranní vlak" with two errors, ended by F5.
hlavni
klavesy alt+p Down Return
okno 'hled p' >/dev/null
klavesy Down Return
okno 'Informace' >/dev/null
klavesy Return
hlavni
xdotool type --delay 360 'Osobní vlak do Pradubic odjíždí každý všední den v 6.42 z druhé koleje. Na nástupišti stojí pořád stejní lidé: paní v zeleném kabátě, která jezdí do nemocnice, dva studenti se sluchátky v uších, starší pán s novinami a mladá maminka s kočárkm. Nikdo se nezná jménem'
klavesy F5
R=$(okno 'Vyhodnocen.*- ')
sleep 1
snimek "$R" vysledek.png
klavesy alt+p
snimek "$(okno '^Vyhodnocen[^-]*$')" podrobne.png
klavesy Escape
klavesy Return

# A basic mock exam on "012 Dopisy z cesty", its only text long enough once
# the other long ones are moved aside in this copy of the program folder (the
# exam picks one of them at random, and the script must know what to type):
# two slips corrected (three keystrokes), one left, ended by F5 after about a
# minute.
mkdir -p "$prace/stranou"
for t in 008 009 010 011; do mv "$prace/prog/cviceni/$t "*.txt "$prace/stranou/"; done
# The window is taken with the master norm selected, whose requirement takes
# two lines as most do; the exam itself is the basic one, at the list's top.
hlavni
klavesy alt+p Up Return
Z=$(okno 'Zkou.+nane')
klavesy Down Down
snimek "$Z" zkouska.png
klavesy Up Up Return
okno 'Informace' >/dev/null
klavesy Return
hlavni
# Line ends as Return: xdotool types a newline as Linefeed, which no text
# box takes for Enter.
radek() { xdotool type --delay 460 "$1"; xdotool key Return; }
radek 'Olomouc, 3. července'
radek 'Milá babičko,'
xdotool type --delay 460 'slíbila jsem Ti, že budu psát opravdové dopisy, a ne jen zprávy do telfe'
xdotool key --delay 300 BackSpace BackSpace
radek 'efonu,'
xdotool type --delay 460 'tak tady je prvná'
xdotool key --delay 300 BackSpace
radek 'í. Sedím na lavičce na Horním náměstí, vedle mě Lucie'
radek 'počítá, kolik nám zbývá peněz, a nad námi se tyčí ten obrovský barokní slaup'
klavesy F5
R=$(okno 'Vyhodnocen.*Zkou')
sleep 1
snimek "$R" zkouska-vysledek.png
# "Uložit jako PDF...", the name offered, and the top of the first page
# (the results and the protocol) as a picture, 640 pixels wide.
xdotool mousemove --window "$R" 172 212 click 1
sleep 2
klavesy Return
okno 'Hl.+ka' >/dev/null
klavesy Return
pdf=$(find "$prace/home" -name '*.pdf' | head -1)
[ -n "$pdf" ] || selhat "no PDF saved"
pdftoppm -png -scale-to-x 640 -scale-to-y -1 -f 1 -l 1 -singlefile "$pdf" "$prace/strana"
convert "$prace/strana.png" -crop x430+0+0 +repage -colors 96 -strip "PNG8:$cil/tisk.png"
echo "  tisk.png"
xdotool windowactivate --sync "$R" >/dev/null 2>&1 || true
klavesy Return
mv "$prace/stranou/"*.txt "$prace/prog/cviceni/"

# The history, and its progress tab.
hlavni
klavesy alt+o u
H=$(okno 'ivatel \.\.\.')
snimek "$H" historie.png
xdotool mousemove --window "$H" 180 64 click 1
sleep 1
snimek "$H" vyvoj.png
klavesy alt+F4

# The options on their "Prostředí" tab.
hlavni
klavesy alt+n m
O=$(okno 'nosti$')
xdotool mousemove --window "$O" 107 72 click 1
snimek "$O" moznosti.png
klavesy Escape

# The keyboard guide with F held down.
hlavni
klavesy ctrl+k
K=$(okno 'vesnice \.\.\.')
xdotool keydown f
snimek "$K" klavesnice.png
xdotool keyup f
klavesy alt+F4

# The lesson chooser with the lessons done marked and the next one selected,
# its list open; then lesson 1 a few keystrokes in, one of them wrong, and
# its result with "Další lekce".
hlavni
klavesy ctrl+v
okno '^V.+uka$' >/dev/null
# The list opens as a window of its own, named as the program (in
# _NET_WM_NAME only), from the screen's top: its first ten entries.
klavesy alt+Down
sleep 1
S=
for w in $(xdotool search --onlyvisible --class tastro); do
  if [ "$w" != "$M" ] && [ "$(xdotool getwindowname "$w")" = Tastro ]; then S=$w; fi
done
[ -n "$S" ] || selhat "no list of lessons"
import -window "$S" "$prace/snimek.png"
convert "$prace/snimek.png" -crop x231+0+0 +repage -colors 96 -strip "PNG8:$cil/kurz.png"
echo "  kurz.png"
klavesy Escape
klavesy Home Down
klavesy alt+v
okno 'procvi' >/dev/null
klavesy Return
hlavni
xdotool type --delay 600 'fff jjj fj jf fdf jjj'
snimek "$M" vyuka.png
klavesy F5
R=$(okno 'Vyhodnocen')
sleep 1
snimek "$R" dalsi-lekce.png
klavesy Return

# "Moje klávesy" and the weak-key drill, from keystroke statistics with weak
# keys in them: the first line of lesson 36 (ř) with three ř typed as r, and a
# test on "007 Dědova dílna" with ř and ů typed as r and u; that test's
# "Klávesnice" tab of the detailed evaluation.
hlavni
klavesy ctrl+v
okno '^V.+uka$' >/dev/null
xdotool key Home
for _ in $(seq 36); do xdotool key Down; done
sleep 0.5
klavesy alt+v
okno 'procvi' >/dev/null
klavesy Return
hlavni
xdotool type --delay 400 'fřf řfř frf řfř fřf řfř fřf rfř fřf řfř fřf řfř fřf řfr fřf řfř'
klavesy F5
okno 'Vyhodnocen' >/dev/null
sleep 1
klavesy Return
hlavni
klavesy alt+p Down Return
okno 'hled p' >/dev/null
xdotool type --delay 150 '007'
sleep 0.5
klavesy Return
okno 'Informace' >/dev/null
klavesy Return
hlavni
xdotool type --delay 300 'Muj dědeček byl truhlár. Celý život pracoval se drevem a jeho dílna v zadní části dvora byla pro mě jako malého kluka tím nejzajímavějším místem na světě. Dodnes si pamatuji tu vuni: směs smrkových hoblin, klihu'
klavesy F5
okno 'Vyhodnocen.*- ' >/dev/null
sleep 1
klavesy alt+p
P=$(okno '^Vyhodnocen[^-]*$')
# The tab "Klávesnice", the fourth: in the middle of the window's width.
eval "$(xdotool getwindowgeometry --shell "$P")"
xdotool mousemove --window "$P" $((WIDTH / 2)) $((WIDTH * 70 / 640)) click 1
snimek "$P" klavesnice-testu.png
klavesy Escape
klavesy Return
# "Soubor → Identity Uživatelů → Moje klávesy...", the submenu's last entry,
# by error rate; then its button "Trénink slabých kláves...".
hlavni
klavesy alt+s i Down Down Down Return
J=$(okno '^Moje kl')
snimek "$J" moje-klavesy.png
klavesy alt+t
T=$(okno 'slab.+kl')
snimek "$T" trenink.png
klavesy Escape

# A scored dictation of "02 Počasí", the recording playing.
hlavni
klavesy alt+p Down Down Down Down Down Return
okno 'diktafonu' >/dev/null
klavesy Down Return
hlavni
klavesy F1
xdotool type --delay 150 'Zítra ráno bude zataženo a v údolích bude mlha.'
snimek "$M" diktat.png

# The manual itself, searched.
hlavni
klavesy alt+d Down Return
N=$(okno '^N.+pov.+da')
klavesy alt+h
xdotool type --delay 80 'ciste uhozy'
klavesy Return
snimek "$N" napoveda.png
echo done
