#!/usr/bin/env bash
# Checks that source files follow .clang-format.
#
#   scripts/format-check.sh            the files listed in scripts/formatovane.txt
#   scripts/format-check.sh FILE...    those files
#   scripts/format-check.sh --fix ...  formats them in place instead
#
# The list names the files already brought to the rule; older files join it as
# they are reworked, so the check never fails on code nobody has touched.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
cf=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$cf" ]; then
  echo "format-check: clang-format is not installed (apt-get install clang-format-14)" >&2
  exit 2
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(grep -v '^\s*\(#\|$\)' scripts/formatovane.txt | while read -r pattern; do
    for f in $pattern; do [ -f "$f" ] && echo "$f"; done
  done | sort -u)
fi
bad=0
for f in "${files[@]}"; do
  if [ $fix -eq 1 ]; then
    "$cf" -i "$f"
  elif ! "$cf" "$f" | diff -q "$f" - >/dev/null; then
    echo "not formatted: $f" >&2
    bad=1
  fi
done
if [ $bad -ne 0 ]; then
  echo "format-check: run scripts/format-check.sh --fix FILE... to format them" >&2
  exit 1
fi
echo "format-check: ${#files[@]} files follow .clang-format"
