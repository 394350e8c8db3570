#!/usr/bin/env python3
"""Check the beginner texts: the 33 practice texts and the 62 lesson texts.

Practice texts (tools/texts/procvicovani, sorted by their number): each uses
only the keys taught up to its lesson and has 8 to 20 lines.

Lesson texts (tools/texts/lekce, one per entry of the lesson chooser, named
by its caption): exactly the 62 captions; each text has 8 to 20 lines of at
most 70 characters (so a file line is one display line), no empty lines, no
leading, trailing or doubled spaces, only characters taught by its lesson or
before, every key the lesson brings drilled, every character in windows-1250;
the copies in data/lekce are the sources in windows-1250 with CR LF after
every line.

Run from anywhere: python3 tools/check-lessons.py
Exits with 1 when anything is wrong.
"""
import pathlib
import sys

# --- practice texts ("&Procvičování") -------------------------------------

PRACTICE = [
    "dfjk", "ůa", "ls", "ur", "i,", "pq", "hg", "e", "ow", "z", "t", "ú", "m",
    "SHIFT",                       # capitals of the letters learned so far
    ".", "v", "y-", "c", "n", "b", "x", "íč", "ář", "éš", "ěýž",
    "ČŘŠŽĚĎŤŇďťň",                 # the háček dead key
    "?!:()\"ÁÉÍÓÚÝ",               # punctuation; capitals with čárka from here on
    "58§", "49%", "30", "1+=", "67", "2",
]

# --- lesson texts ("&Výuka") ----------------------------------------------
#
# Each lesson with the characters it adds to those taught before it, on a
# Czech QWERTZ keyboard. From "17 lekce SHIFT" on, a new letter brings its
# capital too; capitals with diacritics wait for lessons 49 and 50, since
# they need the Caps Lock or a dead key. A lesson that adds nothing drills
# what is already taught.
LEKCE = [
    ("01 lekce D F J K", "dfjk"),            # index and middle fingers on the home row
    ("02 lekce ů A", "ůa"),                  # little fingers on the home row
    ("03 lekce L S", "ls"),                  # ring fingers on the home row
    ("04 lekce U R", "ur"),                  # index fingers reach up
    ("05 lekce I čárka", "i,"),              # right middle finger: up, and down to the comma
    ("06 lekce P Q", "pq"),                  # little fingers reach up
    ("07 lekce opakování", ""),              # review of lessons 1 to 6
    ("08 lekce H G", "hg"),                  # index fingers reach inwards
    ("09 lekce E", "e"),                     # left middle finger reaches up
    ("10 lekce O W", "ow"),                  # ring fingers reach up
    ("11 lekce opakování", ""),              # review, stress on lessons 8 to 10
    ("12 lekce Z", "z"),                     # right index finger up and in (QWERTZ)
    ("13 lekce T", "t"),                     # left index finger up and in
    ("14 lekce ú", "ú"),                     # right little finger, the key right of P
    ("15 lekce opakování", ""),              # review, stress on lessons 12 to 14
    ("16 lekce M", "m"),                     # right index finger reaches down
    ("17 lekce SHIFT", "ADEFGHIJKLMOPQRSTUWZ"),  # capitals of the letters taught so far
    ("18 lekce tečka", "."),                 # full stop: right ring finger down
    ("19 lekce V", "vV"),                    # left index finger down; capitals come with new letters
    ("20 lekce velká písmena", ""),          # capitals drill: nothing new
    ("21 lekce opakování", ""),              # review, stress on lessons 16 to 20
    ("22 lekce Y pomlcka", "yY-"),           # left little finger down; hyphen right of the full stop
    ("23 lekce C", "cC"),                    # left middle finger down
    ("24 lekce opakování", ""),              # review, stress on lessons 22 and 23
    ("25 lekce N", "nN"),                    # right index finger down and in
    ("26 lekce B", "bB"),                    # left index finger down and in
    ("27 lekce X přeřaďovač", "xX"),         # left ring finger down; Caps Lock writes the capitals
    ("28 lekce opakování", ""),              # review, stress on lessons 25 to 27
    ("29 lekce opakování", ""),              # review of the whole letter keyboard
    ("30 lekce zvýšení přesnosti", ""),      # accuracy: near-alike words, nothing new
    ("31 lekce í", "í"),                     # number row, right middle finger
    ("32 lekce č", "č"),                     # number row, left middle finger
    ("33 lekce opakování", ""),              # review, stress on í and č
    ("34 lekce á", "á"),                     # number row, right index finger
    ("35 lekce opakování", ""),              # review, stress on á
    ("36 lekce ř", "ř"),                     # number row, left index finger
    ("37 lekce opakování", ""),              # review, stress on ř
    ("38 lekce é", "é"),                     # number row, right ring finger
    ("39 lekce š", "š"),                     # number row, left ring finger
    ("40 lekce opakování", ""),              # review, stress on é and š
    ("41 lekce opakování", ""),              # review of all letters with diacritics so far
    ("42 lekce ě", "ě"),                     # number row, left little finger
    ("43 lekce ý", "ý"),                     # number row, right index finger
    ("44 lekce opakování", ""),              # review, stress on ě and ý
    ("45 lekce ž", "ž"),                     # number row, left index finger
    ("46 lekce opakování", ""),              # review, stress on ž
    ("47 lekce malá písmena s háčkem", "ďťň"),   # the háček dead key before d, t, n
    ("48 lekce opakování", ""),              # review, stress on ď ť ň
    ("49 lekce velká písmena s háčkem", "ČŘŠŽĚĎŤŇŮ"),  # capitals with háček (and Ů)
    ("50 lekce písmena s čárkou", "ÁÉÍÓÚÝó"),  # capitals with čárka, and ó, by the dead key
    ("51 lekce opakování", ""),              # review, stress on lessons 47 to 50
    ("52 lekce otazník vykřičník", "?!"),    # Shift with the comma key and the § key
    ("53 lekce dvojtečka", ":"),             # Shift with the full stop key
    ("54 lekce závorky", "()"),              # the key right of ú, with and without Shift
    ("55 lekce opakování", ""),              # review of the punctuation
    ("56 lekce uvozovky", '"'),              # Shift with the ů key: the keyboard's quotation mark
    ("57 lekce 5 8 §", "58§"),               # Shift with the number row; § right of ů
    ("58 lekce 4 9 %", "49%"),               # % is Shift with the key right of é
    ("59 lekce 3 0", "30"),
    ("60 lekce 1 plus rovná se", "1+="),     # + is the 1 key without Shift, = right of é
    ("61 lekce 6 7", "67"),
    ("62 lekce 2", "2"),
]

MIN_LINES, MAX_LINES = 8, 20
MAX_WIDTH = 70
# each character a lesson brings appears at least this often in its text
MIN_NEW_USES = 3

ROOT = pathlib.Path(__file__).resolve().parent.parent


def taught(number):
    """The characters a text of lesson `number` (1-based) may use."""
    chars = {" "}
    for _, new in LEKCE[:number]:
        chars |= set(new)
    return chars


def cp1250_copy(text):
    """The bytes the program reads for a source text."""
    return "".join(line + "\r\n" for line in text.split("\n")[:-1]).encode("cp1250")


def check_lesson(number, new, source, copy):
    """The problems of one lesson text (a list of strings) and its lines."""
    problems = []
    raw = source.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"not UTF-8: {e}"], []
    if not text.endswith("\n"):
        problems.append("the last line has no line end")
        text += "\n"
    if "\r" in text:
        problems.append("carriage returns in the source")
    lines = text.split("\n")[:-1]
    if not MIN_LINES <= len(lines) <= MAX_LINES:
        problems.append(f"{len(lines)} lines, not {MIN_LINES} to {MAX_LINES}")
    allowed = taught(number)
    for i, line in enumerate(lines, 1):
        where = f"line {i}"
        if not line.strip():
            problems.append(f"{where}: empty")
            continue
        if len(line) > MAX_WIDTH:
            problems.append(f"{where}: {len(line)} characters, more than {MAX_WIDTH}")
        if line != line.strip(" "):
            problems.append(f"{where}: leading or trailing space")
        if "  " in line:
            problems.append(f"{where}: two spaces in a row")
        extra = "".join(sorted(set(line) - allowed))
        if extra:
            problems.append(f"{where}: not taught yet: {extra!r}")
        try:
            line.encode("cp1250")
        except UnicodeEncodeError:
            problems.append(f"{where}: a character that windows-1250 lacks")
    body = "".join(lines)
    for ch in new:
        if body.count(ch) < MIN_NEW_USES:
            problems.append(f"the new key {ch!r} is used {body.count(ch)} times, "
                            f"fewer than {MIN_NEW_USES}")
    if not copy.exists():
        problems.append(f"{copy.relative_to(ROOT)} is missing")
    else:
        try:
            expected = cp1250_copy(text)
        except UnicodeEncodeError:
            expected = None
        if expected is not None and copy.read_bytes() != expected:
            problems.append(f"{copy.relative_to(ROOT)} differs from its source "
                            "(run tools/make-texts.sh)")
    return problems, lines


def check_lessons():
    """Prints a row per lesson; returns (lessons with problems, other problems)."""
    errors = 0
    other = 0
    srcdir = ROOT / "tools" / "texts" / "lekce"
    outdir = ROOT / "data" / "lekce"
    names = {caption + ".vyu" for caption, _ in LEKCE}
    if len(LEKCE) != 62 or len(names) != 62:
        print("the lesson table must hold 62 different captions")
        other += 1
    for folder in (srcdir, outdir):
        present = {p.name for p in folder.glob("*")} if folder.is_dir() else set()
        for name in sorted(present - names):
            print(f"{folder.relative_to(ROOT)}/{name}: no lesson has this caption")
            other += 1
    for number, (caption, new) in enumerate(LEKCE, 1):
        name = caption + ".vyu"
        source = srcdir / name
        if not source.exists():
            print(f"{name:38} PROBLEM  missing")
            errors += 1
            continue
        problems, lines = check_lesson(number, new, source, outdir / name)
        longest = max((len(line) for line in lines), default=0)
        status = "ok" if not problems else "PROBLEM"
        print(f"{name:38} {len(lines):3} lines, longest {longest:3}  {status}")
        for p in problems:
            print(f"    {p}")
        errors += bool(problems)
    return errors, other


def check_practice():
    files = sorted((ROOT / "tools" / "texts" / "procvicovani").glob("*.vyu"))
    if len(files) != len(PRACTICE):
        print(f"{len(files)} practice files, but {len(PRACTICE)} lessons are listed")
        return 1
    allowed = {" "}
    shift = False
    errors = 0
    for path, keys in zip(files, PRACTICE):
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
        status = "ok" if not extra and MIN_LINES <= len(lines) <= MAX_LINES else "PROBLEM"
        print(f"{path.name:38} {len(lines):3} lines, longest {longest:3}  {status}"
              + (f"  not yet taught: {''.join(extra)}" if extra else ""))
        if status != "ok":
            errors += 1
    return errors


def main():
    print("Practice texts (tools/texts/procvicovani):")
    practice = check_practice()
    print()
    print("Lesson texts (tools/texts/lekce):")
    lessons, other = check_lessons()
    print()
    print(f"practice texts: {practice} with problems")
    print(f"lesson texts: {len(LEKCE) - lessons} ok, {lessons} with problems"
          + (f", {other} other problems" if other else ""))
    return 1 if practice or lessons or other else 0


if __name__ == "__main__":
    sys.exit(main())
