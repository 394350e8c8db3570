#!/usr/bin/env bash
# Regenerate the sound effects in data/Zvuk and data/Zvuk2 with sox.
# All files: WAV, 16-bit signed PCM, mono, 44100 Hz. Sounds that must react
# at once (the clicks) start at full level with no silence in front.
# sox -R uses fixed random numbers, so the noise and every run are identical.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v sox >/dev/null || { echo "sox is missing (apt-get install -y sox)" >&2; exit 1; }

zvuk=data/Zvuk
zvuk2=data/Zvuk2
mkdir -p "$zvuk" "$zvuk2"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

out="-r 44100 -c 1 -b 16 -e signed-integer"
SOX="sox -R -D -V1"

# Klik1.wav: typewriter strike, 60 ms. A short, bright noise burst for the
# type bar hitting the platen plus a low knock, both dying away fast.
$SOX -n $out "$tmp/strike.wav" synth 0.06 noise highpass 900 lowpass 7000 \
    fade l 0 0.06 0.057
$SOX -n $out "$tmp/knock.wav" synth 0.06 sine 190 fade l 0 0.06 0.05 vol 0.6
$SOX -m "$tmp/strike.wav" "$tmp/knock.wav" $out "$zvuk/Klik1.wav" norm -3

# prc.wav: short beep, 60 ms at 1200 Hz (2 ms edges against pops)
$SOX -n $out "$zvuk/prc.wav" synth 0.06 sine 1200 fade h 0.002 0.06 0.01 norm -6

# klavesnice.wav: soft key click, 30 ms, quieter and darker than Klik1
$SOX -n $out "$zvuk/klavesnice.wav" synth 0.03 noise highpass 1500 lowpass 5000 \
    fade l 0 0.03 0.028 norm -12

# nic.wav: 50 ms of silence (for "no sound" selections)
$SOX -n $out "$zvuk/nic.wav" trim 0 0.05

# zvuk01.wav: error signal, 200 ms low buzz (two detuned square waves)
$SOX -r 44100 -c 2 -n $out "$zvuk2/zvuk01.wav" synth 0.2 square 110 square 116 \
    remix - lowpass 1800 fade h 0.004 0.2 0.03 norm -6

# zvuk02.wav: end of test, rising three-tone chime C6 E6 G6, about 0.85 s
# Each note: the tone plus a quieter octave, 3 ms attack, fading out, delayed.
calc() { awk "BEGIN { print $1 }"; }
note() { # name frequency delay length
    $SOX -r 44100 -c 2 -n $out "$tmp/$1.wav" \
        synth "$4" sine "$2" sine "$(calc "$2*2")" remix 1v0.8,2v0.2 \
        fade l 0.003 "$4" "$(calc "$4-0.003")" pad "$3" 0
}
note c 1046.5 0    0.55
note e 1318.5 0.15 0.55
note g 1568.0 0.30 0.55
$SOX -m "$tmp/c.wav" "$tmp/e.wav" "$tmp/g.wav" $out "$zvuk2/zvuk02.wav" norm -4

chmod 644 "$zvuk"/*.wav "$zvuk2"/*.wav
for f in "$zvuk"/*.wav "$zvuk2"/*.wav; do
    printf '%-26s %s s, %s bytes\n' "$f" "$(soxi -D "$f")" "$(wc -c < "$f")"
done
