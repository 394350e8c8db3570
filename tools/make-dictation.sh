#!/usr/bin/env bash
# Regenerate the dictation recordings in data/diktafon.
#
# Every tools/dictation/NAME.txt (UTF-8) is read aloud by espeak-ng's Czech
# voice at a slow dictation pace with longer gaps between words, and saved as
# data/diktafon/NAME.wav (16-bit PCM, mono, 22050 Hz) together with its
# transcript data/diktafon/NAME.txt (windows-1250, CR LF).
# Each recording must last 30 to 90 seconds, otherwise the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in espeak-ng sox soxi iconv; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing (apt-get install -y espeak-ng sox)" >&2; exit 1; }
done

SPEED=100     # words per minute
WORDGAP=10    # extra pause between words, in units of 10 ms
MIN=30
MAX=90

srcdir=tools/dictation
outdir=data/diktafon
mkdir -p "$outdir"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# drop recordings whose transcript source is gone
for out in "$outdir"/*.wav "$outdir"/*.txt; do
    [ -e "$out" ] || continue
    name=$(basename "$out"); name=${name%.*}
    [ -e "$srcdir/$name.txt" ] || rm -f -- "$out"
done

for src in "$srcdir"/*.txt; do
    name=$(basename "$src" .txt)
    espeak-ng -v cs -s "$SPEED" -g "$WORDGAP" -f "$src" -w "$tmp/raw.wav"
    # half a second of quiet before the first word and a second after the last
    sox -D -V1 "$tmp/raw.wav" -r 22050 -c 1 -b 16 -e signed-integer \
        "$tmp/out.wav" pad 0.5 1
    len=$(soxi -D "$tmp/out.wav")
    if ! awk -v l="$len" -v a="$MIN" -v b="$MAX" 'BEGIN { exit !(l >= a && l <= b) }'; then
        echo "$name: $len s is outside $MIN-$MAX s, shorten or lengthen the text" >&2
        exit 1
    fi
    chmod 644 "$tmp/out.wav"
    mv "$tmp/out.wav" "$outdir/$name.wav"
    tools/to-cp1250.sh "$src" "$outdir/$name.txt"
    printf '%8.1f s  %s\n' "$len" "$outdir/$name.wav"
done
