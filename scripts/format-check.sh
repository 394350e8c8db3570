#!/usr/bin/env bash
# Checks that the C++ sources follow .clang-format.
#
#   scripts/format-check.sh            every .cpp and .h file of the project
#   scripts/format-check.sh FILE...    those files
#   scripts/format-check.sh --fix ...  formats them in place instead
#
# `.ci/run` runs it before the tests: a file that does not follow the rule
# fails the build. Format before committing with `scripts/format-check.sh --fix`.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
cf=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$cf" ]; then
  echo "format-check: clang-format is not installed (apt-get install clang-format)" >&2
  exit 2
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  # The project's own folders; build folders and the tool library are not sources.
  mapfile -t files < <(find app platform engine evaluation sources sound settings identities keyboard help training shell \
    tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
fi
# Many files per clang-format run, one run per core: a run per file cost
# most of the check's time in process starts.
bad=0
if [ $fix -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 24 "$cf" -i
else
  # --dry-run names every place a file differs from its formatted form.
  unformatted=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 24 "$cf" --dry-run 2>&1 \
    | grep -- '-Wclang-format-violations' | sed 's/:[0-9]*:[0-9]*: .*//' | sort -u || true)
  if [ -n "$unformatted" ]; then
    while IFS= read -r f; do echo "not formatted: $f" >&2; done <<<"$unformatted"
    bad=1
  fi
fi
if [ $bad -ne 0 ]; then
  echo "format-check: run scripts/format-check.sh --fix to format them" >&2
  exit 1
fi
echo "format-check: ${#files[@]} files follow .clang-format"
