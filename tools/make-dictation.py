#!/usr/bin/env python3
"""Make the dictation recordings in data/diktafon from their transcripts.

One source per recording: tools/dictation/NAME.txt (UTF-8) is exactly the
text the learner has to type. From it this tool writes

  data/diktafon/NAME.txt  the transcript, windows-1250, CR LF after every line
  data/diktafon/NAME.wav  the transcript read aloud the way a teacher dictates

The spoken script is derived from the transcript, so the two always match:
every line is cut into phrases of a few words (a phrase never ends on a
preposition or a one-letter conjunction, and never runs over a punctuation
mark); each phrase is spoken once by espeak-ng's Czech voice, followed by the
name of the punctuation mark after it ("čárka", "tečka", ...) and by a pause
long enough for a beginner to type it. Between two lines the voice says
"nový řádek". Capital letters are not spoken.

The sources may hold only letters, single spaces between words and the
punctuation marks in PUNCTUATION; a dash is a hyphen with a space on each
side (" - ", as on a typewriter). Anything else, digits or quotes for
instance, is refused, because the voice would read it in a way the
transcript cannot show.

Each recording must last MIN_SECONDS to MAX_SECONDS. Nothing in
data/diktafon changes unless every recording was made and checked; outputs
whose source is gone are removed.

usage:
  tools/make-dictation.py            make all recordings, then print a table
  tools/make-dictation.py --script [NAME...]
                                     print the spoken scripts, make nothing
  tools/make-dictation.py --check    check the shipped recordings against
                                     their sources, make nothing
Needs espeak-ng and sox (apt-get install -y espeak-ng sox).
"""
import array
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC_DIR = ROOT / "tools" / "dictation"
OUT_DIR = ROOT / "data" / "diktafon"

VOICE = "cs"
SPEED = 95             # words per minute inside a phrase
WORD_GAP = 6           # extra gap between words, in 10 ms units

# Pause after a phrase: time to type it. A beginner types about 150
# keystrokes a minute; the fixed part gives time to start.
PAUSE_FIXED = 1.5      # seconds
PAUSE_PER_CHAR = 0.4   # seconds per character to type, spaces included
PUNCT_GAP = 0.2        # short gap between a phrase and its punctuation word
LEAD_IN = 1.0          # silence before the first phrase (espeak-ng drops
                       # a break at the very start)
TAIL = 1.0             # silence after the last pause

MIN_SECONDS = 60
MAX_SECONDS = 180

# Phrases: a run of words up to PHRASE_MAX characters stays whole, a longer
# one is cut into phrases of about PHRASE_CHARS characters.
PHRASE_CHARS = 15
PHRASE_MAX = 20
LONE_WORD = 30         # extra cost of a phrase of a single word

# Output: 8-bit mu-law, mono, 11025 Hz (see data/README.md for why).
RATE = 11025
ENCODING = "mu-law"

PUNCTUATION = {
    ",": "čárka",
    ".": "tečka",
    "?": "otazník",
    "!": "vykřičník",
    ":": "dvojtečka",
    ";": "středník",
    "-": "pomlčka",   # only as " - " between words
}
NEW_LINE = "nový řádek"

# Words that lean on the next word: a phrase must not end on one of them.
LEANING = set("""
a i k o s u v z ke ku se ve ze na do po od za ob při pro pod nad před bez
přes mezi ode nade pode přede beze u podél kolem okolo podle vedle kromě
místo až
""".split())

# Words that open a clause: a good place to start a new phrase.
OPENING = set("""
a i ale nebo že když kdy aby protože který která které kteří jak kde
""".split())
OPENING_BONUS = 20     # less cost for a cut before one (see split_run)
INNER_OPENING = 20     # more cost for one inside a phrase

# Silence analysis of a finished recording.
SILENT_LEVEL = 0.01    # of full scale
LONG_GAP = 1.3         # a gap this long is a typing pause, shorter is speech


class SourceError(Exception):
    pass


# ---------------------------------------------------------------- script

def read_source(path):
    """Return the lines of a source after checking what it may contain."""
    try:
        text = path.read_text(encoding="utf-8")
    except UnicodeDecodeError as e:
        raise SourceError(f"not UTF-8: {e}")
    text = text.replace("\r\n", "\n")
    if not text.endswith("\n"):
        text += "\n"
    lines = text[:-1].split("\n")
    for no, line in enumerate(lines, 1):
        where = f"line {no}"
        if line == "":
            raise SourceError(f"{where}: empty line")
        if line != line.strip(" ") or "  " in line:
            raise SourceError(f"{where}: spaces at an end or doubled")
        for ch in line:
            if not (ch.isalpha() or ch == " " or ch in PUNCTUATION):
                raise SourceError(f"{where}: {ch!r} cannot be dictated")
            try:
                ch.encode("cp1250")
            except UnicodeEncodeError:
                raise SourceError(f"{where}: {ch!r} is not in windows-1250")
    return lines


def tokens(line):
    """Split a line into words and punctuation marks.

    Every punctuation mark must follow a word directly (no space before it)
    and be followed by a space or the end of the line; the dash is the
    exception, standing alone between two words."""
    out = []
    for part in line.split(" "):
        if part == "-":
            if not out or out[-1] in PUNCTUATION:
                raise SourceError(f"dash without a word before it in {line!r}")
            out.append("-")
            continue
        word = part.rstrip("".join(PUNCTUATION))
        marks = part[len(word):]
        if not word or any(not ch.isalpha() for ch in word):
            raise SourceError(f"{part!r} in {line!r} is not a word with "
                              "punctuation after it")
        if "-" in marks:
            raise SourceError(f"a dash needs a space on each side: {part!r}")
        out.append(word)
        out.extend(marks)
    return out


def split_run(words):
    """Cut a run of words (no punctuation inside) into phrases.

    Picks the cuts with the least cost: each phrase costs the square of its
    distance from PHRASE_CHARS, a phrase of one word or over PHRASE_MAX
    characters costs more, and a cut before a word that opens a clause costs
    less. A phrase never ends on a leaning word."""
    n = len(words)
    length = lambda i, j: sum(len(w) for w in words[i:j]) + (j - i - 1)
    if length(0, n) <= PHRASE_MAX:
        return [words]

    def cost(i, j):
        c = (length(i, j) - PHRASE_CHARS) ** 2
        if j - i == 1:
            c += LONE_WORD
        if length(i, j) > PHRASE_MAX:
            c += 1000
        if j < n and words[j].lower() in OPENING:
            c -= OPENING_BONUS
        if any(w.lower() in OPENING for w in words[i + 1:j]):
            c += INNER_OPENING
        return c

    best = {0: (0, [])}            # cost and cuts of the best split of words[:i]
    for j in range(1, n + 1):
        if j < n and words[j - 1].lower() in LEANING:
            continue
        for i in sorted(best):
            c = best[i][0] + cost(i, j)
            if j not in best or c < best[j][0]:
                best[j] = (c, best[i][1] + [(i, j)])
    return [words[i:j] for i, j in best[n][1]]


def phrases(lines):
    """Return the dictation units: (spoken words, punctuation word or None,
    characters the learner types for it)."""
    units = []
    for no, line in enumerate(lines):
        run = []
        for tok in tokens(line):
            if tok in PUNCTUATION:
                pieces = split_run(run) if run else [[]]
                for piece in pieces[:-1]:
                    units.append((piece, None, length_typed(piece, "")))
                last = pieces[-1]
                units.append((last, PUNCTUATION[tok], length_typed(last, tok)))
                run = []
            else:
                run.append(tok)
        for piece in split_run(run) if run else []:
            units.append((piece, None, length_typed(piece, "")))
        if no < len(lines) - 1:
            units.append(([], NEW_LINE, 1))      # the Enter key
    return units


def length_typed(words, mark):
    # the words, the spaces between them, the mark and the space after
    n = sum(len(w) for w in words) + max(len(words) - 1, 0) + 1
    if mark == "-":
        n += 2                                 # " -" before the next space
    elif mark:
        n += 1
    return n


def pause_for(chars):
    return PAUSE_FIXED + PAUSE_PER_CHAR * chars


def spoken_text(units):
    """Plain spoken script, one unit a line (for review)."""
    rows = []
    for words, mark, chars in units:
        said = " ".join(words)
        if mark:
            said = f"{said}  {mark}" if said else mark
        rows.append(f"{said:<40} [{pause_for(chars):4.1f} s]")
    return "\n".join(rows)


def ssml(units):
    parts = ['<speak xml:lang="cs">']
    for words, mark, chars in units:
        if words:
            parts.append(" ".join(words))
        if mark:
            if words:
                parts.append(f'<break time="{int(PUNCT_GAP * 1000)}ms"/>')
            parts.append(mark)
        parts.append(f'<break time="{int(pause_for(chars) * 1000)}ms"/>')
    parts.append("</speak>")
    return "\n".join(parts)


# ----------------------------------------------------------------- sound

def run(*cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def samples_of(wav):
    """The samples of a recording as 16-bit integers (decoded by sox)."""
    raw = subprocess.run(["sox", "-V1", str(wav), "-t", "raw", "-e", "signed",
                          "-b", "16", "-c", "1", "-"],
                         check=True, stdout=subprocess.PIPE).stdout
    a = array.array("h")
    a.frombytes(raw)
    if sys.byteorder == "big":
        a.byteswap()
    return a


def gaps(wav, rate):
    """Lengths in seconds of the silent stretches of at least LONG_GAP,
    the trailing one included."""
    a = samples_of(wav)
    limit = int(SILENT_LEVEL * 32767)
    win = rate // 50                           # 20 ms windows
    found, quiet = [], 0
    speech_seen = False
    for start in range(0, len(a), win):
        block = a[start:start + win]
        if max(abs(min(block)), abs(max(block))) <= limit:
            quiet += len(block)
        else:
            if speech_seen and quiet / rate >= LONG_GAP:
                found.append(quiet / rate)
            speech_seen = True
            quiet = 0
    if speech_seen and quiet / rate >= LONG_GAP:
        found.append(quiet / rate)
    return found


def synthesise(units, out_wav):
    work = out_wav.parent / "scratch"
    work.mkdir(exist_ok=True)
    script = work / "script.xml"
    script.write_text(ssml(units), encoding="utf-8")
    raw = work / "raw.wav"
    run("espeak-ng", "-v", VOICE, "-s", str(SPEED), "-g", str(WORD_GAP),
        "-m", "-f", str(script), "-w", str(raw))
    # Resample first, then count the samples: the wave parser of GStreamer
    # reports no length and cannot seek when the data chunk has an odd
    # number of bytes, so an 8-bit file gets one more sample if needed.
    mid = work / "mid.wav"
    run("sox", "-D", "-V1", str(raw), "-r", str(RATE), "-c", "1", "-b", "16",
        "-e", "signed-integer", str(mid),
        "norm", "-1", "pad", str(LEAD_IN), str(TAIL))
    run("sox", "-D", "-V1", str(mid), "-e", ENCODING, "-b", "8", str(out_wav),
        "pad", "0", f"{sample_count(mid) % 2}s")


def soxi(option, wav):
    return subprocess.run(["soxi", option, str(wav)], check=True,
                          stdout=subprocess.PIPE, text=True).stdout


def sample_count(wav):
    return int(soxi("-s", wav))


def duration(wav):
    return float(soxi("-D", wav))


def to_cp1250(src, dst):
    run(str(ROOT / "tools" / "to-cp1250.sh"), str(src), str(dst))


# ----------------------------------------------------------------- check

def check(name, lines, units, wav, txt):
    """Check one recording against its source; return its table row."""
    problems = []
    expect = "".join(line + "\r\n" for line in lines).encode("cp1250")
    if txt.read_bytes() != expect:
        problems.append("transcript differs from the source")
    if (soxi("-r", wav).strip(), soxi("-c", wav).strip(),
            soxi("-e", wav).strip()) != (str(RATE), "1", "u-law"):
        problems.append(f"not mu-law mono at {RATE} Hz")
    if sample_count(wav) % 2:
        problems.append("odd number of bytes of sound")
    secs = duration(wav)
    if not MIN_SECONDS <= secs <= MAX_SECONDS:
        problems.append(f"{secs:.1f} s is outside {MIN_SECONDS}-{MAX_SECONDS} s")
    found = gaps(wav, RATE)
    if len(found) != len(units):
        problems.append(f"{len(found)} typing pauses heard, "
                        f"{len(units)} expected")
    script = ssml(units)
    for mark, word in list(PUNCTUATION.items()) + [("\n", NEW_LINE)]:
        typed = "\n".join(lines).count(mark)
        said = len(re.findall(rf"\b{word}\b", script))
        if typed != said:
            problems.append(f"{typed} times {mark!r} typed, "
                            f"{said} times {word!r} said")
    if problems:
        raise SourceError("; ".join(problems))
    words = sum(1 for line in lines for t in tokens(line)
                if t not in PUNCTUATION)
    chars = len(expect)
    return (name, secs, os.path.getsize(wav), words, chars, len(units),
            min(found), max(found))


def print_table(rows):
    print(f"{'recording':<20} {'length':>7} {'size':>9} {'words':>6} "
          f"{'chars':>6} {'phrases':>8} {'pauses (s)':>11}")
    for name, secs, size, words, chars, units, lo, hi in rows:
        print(f"{name:<20} {secs:6.1f}s {size:9d} {words:6d} {chars:6d} "
              f"{units:8d} {lo:5.1f}-{hi:<5.1f}")
    total = sum(r[2] for r in rows)
    print(f"{len(rows)} recordings, {sum(r[1] for r in rows):.0f} s, "
          f"{total} bytes ({total / 1e6:.1f} MB)")


# ------------------------------------------------------------------ main

def sources():
    found = sorted(SRC_DIR.glob("*.txt"))
    if not found:
        sys.exit(f"no sources in {SRC_DIR}")
    return found


def load(src):
    try:
        lines = read_source(src)
        return lines, phrases(lines)
    except SourceError as e:
        sys.exit(f"{src.name}: {e}")


def main(argv):
    if argv[:1] == ["--script"]:
        wanted = set(argv[1:])
        for src in sources():
            if wanted and src.stem not in wanted:
                continue
            lines, units = load(src)
            print(f"== {src.stem}\n{spoken_text(units)}\n")
        return
    if argv not in ([], ["--check"]):
        sys.exit(__doc__)
    for tool in ("espeak-ng", "sox", "soxi"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is missing (apt-get install -y espeak-ng sox)")

    if argv == ["--check"]:
        rows, bad = [], False
        names = {src.stem for src in sources()}
        for out in sorted(OUT_DIR.glob("*")):
            if out.suffix in (".wav", ".txt") and out.stem not in names:
                print(f"{out.name}: no source", file=sys.stderr)
                bad = True
        for src in sources():
            lines, units = load(src)
            wav, txt = OUT_DIR / f"{src.stem}.wav", OUT_DIR / f"{src.stem}.txt"
            try:
                if not wav.exists() or not txt.exists():
                    raise SourceError("not made")
                rows.append(check(src.stem, lines, units, wav, txt))
            except SourceError as e:
                print(f"{src.stem}: {e}", file=sys.stderr)
                bad = True
        print_table(rows)
        sys.exit(1 if bad else 0)

    with tempfile.TemporaryDirectory() as tmp:
        work = pathlib.Path(tmp)
        made, rows, failed = [], [], []
        for src in sources():
            lines, units = load(src)
            wav = work / f"{src.stem}.wav"
            txt = work / f"{src.stem}.txt"
            synthesise(units, wav)
            to_cp1250(src, txt)
            try:
                rows.append(check(src.stem, lines, units, wav, txt))
            except SourceError as e:
                failed.append(f"{src.name}: {e}")
            made.extend([wav, txt])
        if failed:
            print_table(rows)
            sys.exit("\n".join(failed) + f"\nnothing in {OUT_DIR} changed")
        OUT_DIR.mkdir(parents=True, exist_ok=True)
        names = {p.name for p in made}
        for out in OUT_DIR.glob("*"):
            if out.suffix in (".wav", ".txt") and out.name not in names:
                out.unlink()
        for p in made:
            p.chmod(0o644)
            shutil.move(str(p), OUT_DIR / p.name)
    print_table(rows)


if __name__ == "__main__":
    main(sys.argv[1:])
