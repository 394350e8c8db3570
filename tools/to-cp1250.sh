#!/usr/bin/env bash
# Convert one UTF-8 text file into the form the program reads:
# windows-1250, CR LF after every line (the last one included),
# no trailing spaces. Fails if a character has no windows-1250 form.
#
# usage: tools/to-cp1250.sh SOURCE.txt TARGET.txt
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE TARGET" >&2
    exit 2
fi
src=$1
dst=$2

tmp=$(mktemp "${dst}.XXXXXX")
trap 'rm -f "$tmp"' EXIT

{
    cat "$src"
    # add the missing newline after the last line, if any
    if [ -n "$(tail -c1 "$src")" ]; then echo; fi
} | sed 's/[ \t]*\r\{0,1\}$//' \
  | iconv -f UTF-8 -t WINDOWS-1250 \
  | sed 's/$/\r/' > "$tmp"

chmod 644 "$tmp"
mv "$tmp" "$dst"
trap - EXIT
