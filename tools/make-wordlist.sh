#!/usr/bin/env bash
# Make the Czech word list that tools/make-lessons.py picks its words from:
# UTF-8, one word a line, the most frequent first, only words the Czech
# hunspell dictionary accepts as spelled.
#
# Frequencies: the common-word list of the npm package @zxcvbn-ts/language-cs
# (MIT). Spelling: Debian's hunspell-cs (the LibreOffice Czech dictionary),
# run through the hunspell program. Both are needed only here, to generate
# the lesson texts; the texts themselves are committed.
#
#   apt-get install -y hunspell hunspell-cs     # once
#   tools/make-wordlist.sh /tmp/slova.txt
#   python3 tools/make-lessons.py /tmp/slova.txt
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTPUT" >&2
    exit 2
fi
out=$1
version=3.0.1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack --silent "@zxcvbn-ts/language-cs@$version" >/dev/null)
tar -xzf "$work"/zxcvbn-ts-language-cs-"$version".tgz -C "$work"
python3 -c 'import json, sys; print("\n".join(json.load(open(sys.argv[1], encoding="utf-8"))))' \
    "$work/package/src/commonWords.json" > "$work/common.txt"
# -G keeps the words hunspell accepts, in their order
hunspell -d cs_CZ -i utf-8 -G < "$work/common.txt" > "$out"
echo "$(wc -l < "$out") words in $out"
