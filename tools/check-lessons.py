#!/usr/bin/env python3
"""Check that every beginner practice text uses only the keys taught so far.

The practice texts in tools/texts/procvicovani are sorted by their number;
the list below says which keys each lesson adds, in the same order.
Run from anywhere: python3 tools/check-lessons.py
"""
import pathlib
import sys

LESSONS = [
    "dfjk", "ůa", "ls", "ur", "i,", "pq", "hg", "e", "ow", "z", "t", "ú", "m",
    "SHIFT",                       # capitals of the letters learned so far
    ".", "v", "y-", "c", "n", "b", "x", "íč", "ář", "éš", "ěýž",
    "ČŘŠŽĚĎŤŇďťň",                 # the háček dead key
    "?!:()„“ÁÉÍÓÚÝ",               # punctuation; capitals with čárka from here on
    "58§", "49%", "30", "1+=", "67", "2",
]

here = pathlib.Path(__file__).resolve().parent
files = sorted((here / "texts" / "procvicovani").glob("*.vyu"))
if len(files) != len(LESSONS):
    sys.exit(f"{len(files)} practice files, but {len(LESSONS)} lessons are listed")

allowed = {" "}
shift = False
errors = 0
for path, keys in zip(files, LESSONS):
    if keys == "SHIFT":
        shift = True
        keys = "".join(c for c in allowed if c in "abcdefghijklmnopqrstuvwxyz")
        allowed |= {c.upper() for c in keys}
    else:
        allowed |= set(keys)
        if shift:
            allowed |= {c.upper() for c in keys if c in "abcdefghijklmnopqrstuvwxyz"}
    lines = path.read_text(encoding="utf-8").splitlines()
    extra = sorted(set("".join(lines)) - allowed)
    longest = max(len(line) for line in lines)
    status = "ok" if not extra and 8 <= len(lines) <= 20 else "PROBLEM"
    print(f"{path.name:28} {len(lines):3} lines, longest {longest:3}  {status}"
          + (f"  not yet taught: {''.join(extra)}" if extra else ""))
    if status != "ok":
        errors += 1

sys.exit(1 if errors else 0)
