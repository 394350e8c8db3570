#!/usr/bin/env bash
# Regenerate the exercise texts (data/cviceni), the beginner practice texts
# (data/procvicovani) and the lesson texts (data/lekce) from their UTF-8
# sources in tools/texts.
# Output: windows-1250, CR LF. Run from anywhere; safe to run repeatedly.
set -euo pipefail
cd "$(dirname "$0")/.."

for kind in cviceni procvicovani lekce; do
    srcdir=tools/texts/$kind
    outdir=data/$kind
    mkdir -p "$outdir"

    # drop outputs whose source is gone
    for out in "$outdir"/*; do
        [ -e "$out" ] || continue
        [ -e "$srcdir/$(basename "$out")" ] || rm -f -- "$out"
    done

    for src in "$srcdir"/*; do
        [ -f "$src" ] || continue
        tools/to-cp1250.sh "$src" "$outdir/$(basename "$src")"
    done
done

echo "characters  lines  file"
for out in data/cviceni/* data/procvicovani/* data/lekce/*; do
    # windows-1250 has one byte per character, so bytes = characters
    printf '%10d %6d  %s\n' "$(wc -c < "$out")" "$(wc -l < "$out")" "$out"
done
