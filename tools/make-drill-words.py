#!/usr/bin/env python3
"""Make the word list of the weak-key drill, data/slova/slova.txt.

usage: python3 tools/make-drill-words.py           # writes data/slova/slova.txt
       python3 tools/make-drill-words.py --check   # exits 1 when the file differs

The words are counted in the texts Tastro ships, from their UTF-8 sources:
the exercises (tools/texts/cviceni), the dictation transcripts
(tools/dictation), the practice texts (tools/texts/procvicovani) and the
lesson texts (tools/texts/lekce). All of them were written for Tastro, so the
list is the project's own.

What counts as a word:
- a run of letters between spaces, with punctuation around it stripped; a
  token with anything but letters inside ("k,k", "5-8", "e-mail") is none;
- in lowercase: a word written only with a capital (a name, a place, the
  first word of a sentence that never comes up otherwise) is left out;
- from the exercises and the dictation every word; from the practice and
  lesson texts only the words of word lines: their key drills ("fff jjj",
  "fjf jfj", "kdků adak", "ťo ňy", "las sal lsa") are letter groups, not
  words. A token of theirs looks like a word when the prose has it, or when
  it has four letters or more, no doubled letter and a vowel or a syllabic
  r or l; a line is a word line when at least 60 % of its tokens look like
  words, and only those are taken from it;
- not the few words in EXCLUDE (foreign name particles, English, unfit);
- every character in windows-1250 (the program's texts are).

The file: windows-1250, CR LF after every line, one word a line with the
number of times it occurs after a space, the most frequent first (equal
counts in the order of their code points). The same texts give the same
file.
"""
import collections
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
OUT = ROOT / "data" / "slova" / "slova.txt"

PROSE = [HERE / "texts" / "cviceni", HERE / "dictation"]
DRILLS = [HERE / "texts" / "procvicovani", HERE / "texts" / "lekce"]

PUNCT = ".,!?:;\"()§%+=-/'"
VOWELS = set("aeiouyáéíóúůýě")
# Letters a syllable can rest on without a vowel: "vlk", "krk", "prst".
SYLLABIC = set("rl")
WORD_LINE_SHARE = 0.6
# Words the texts have that a drill should not repeat: the particles of
# foreign names in the prose, English words, words not fit to drill.
EXCLUDE = set("""
van der von show faja kaja daka pedofil orgie vrah zadek
""".split())


def tokens(line):
    for raw in line.split():
        t = raw.strip(PUNCT)
        if t and all(c.isalpha() for c in t):
            yield t


def sources(folders):
    for folder in folders:
        for path in sorted(folder.iterdir()):
            if path.is_file() and path.suffix in (".txt", ".vyu"):
                yield path


def syllabic(word):
    for i, c in enumerate(word):
        if c in SYLLABIC and 0 < i < len(word) - 1:
            if word[i - 1] not in VOWELS and word[i + 1] not in VOWELS:
                return True
    return False


def looks_like_word(word, prose):
    """A token of a practice or lesson text that is no letter drill."""
    if word in prose:
        return True
    if len(word) <= 3:
        return False
    if any(a == b for a, b in zip(word, word[1:])):
        return False
    if len(word) == 3 and word[0] == word[2]:
        return False
    return any(c in VOWELS for c in word) or syllabic(word)


def cp1250(word):
    try:
        word.encode("cp1250")
        return True
    except UnicodeEncodeError:
        return False


def count_words():
    counts = collections.Counter()
    lowercase = set()

    def add(token):
        lower = token.lower()
        if token[0].islower():
            lowercase.add(lower)
        counts[lower] += 1

    prose_lines = [line for path in sources(PROSE) for line in path.read_text(encoding="utf-8").splitlines()]
    for line in prose_lines:
        for t in tokens(line):
            add(t)
    prose = set(counts)

    for path in sources(DRILLS):
        for line in path.read_text(encoding="utf-8").splitlines():
            found = list(tokens(line))
            whole = line.split()
            if not whole:
                continue
            words = [t for t in found if looks_like_word(t.lower(), prose)]
            if len(words) < WORD_LINE_SHARE * len(whole):
                continue
            for t in words:
                add(t)

    kept = ((w, c) for w, c in counts.items() if w in lowercase and w not in EXCLUDE and cp1250(w))
    return sorted(kept, key=lambda wc: (-wc[1], wc[0]))


def render(words):
    text = "".join(f"{w} {c}\r\n" for w, c in words)
    return text.encode("cp1250")


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    data = render(count_words())
    if check:
        if not OUT.is_file() or OUT.read_bytes() != data:
            print(f"{OUT} is not what {pathlib.Path(argv[0]).name} makes of the texts: run it again", file=sys.stderr)
            return 1
        return 0
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(data)
    lines = data.count(b"\n")
    print(f"{lines} words in {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
