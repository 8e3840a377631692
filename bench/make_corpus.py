#!/usr/bin/env python3
"""Writes the marking benchmark's corpus: lines of words drawn by their
frequency in the jieba dictionary, with punctuation, mixed with the Tang and
Song poems of Debian's fortunes-zh. Fixed seed: the same bytes every time.

    make_corpus.py OUTPUT [BYTES]      (BYTES defaults to 5,000,000)
"""
import random
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DICT = ROOT / "data-src" / "Dictionary" / "jieba-dict.txt"
POEMS = [Path("/usr/share/games/fortunes/tang300"), Path("/usr/share/games/fortunes/song100")]
COLOUR = re.compile(r"\x1b\[[0-9;]*m")


def poem_lines():
    lines = []
    for path in POEMS:
        if not path.exists():
            sys.exit(f"{path} is missing: apt-get install fortunes-zh")
        for line in path.read_text(encoding="utf-8").splitlines():
            line = COLOUR.sub("", line).strip()
            if line and line != "%":
                lines.append(line)
    return lines


def main():
    out = Path(sys.argv[1])
    size = int(sys.argv[2]) if len(sys.argv) > 2 else 5_000_000
    words, weights = [], []
    for line in DICT.read_text(encoding="utf-8").splitlines():
        cells = line.split(" ")
        if len(cells) >= 2:
            words.append(cells[0])
            weights.append(int(cells[1]))
    poems = poem_lines()
    rng = random.Random(20261227)
    marks = "，。、！？；："
    text, total = [], 0
    while total < size:
        if rng.randrange(5) == 0:
            start = rng.randrange(len(poems))
            line = "".join(poems[start:start + rng.randint(2, 6)])
        else:
            picks = rng.choices(words, weights=weights, k=rng.randint(60, 110))
            line = "".join(w + (rng.choice(marks) if rng.randrange(8) == 0 else "") for w in picks)
        encoded = len(line.encode("utf-8")) + 1
        if total + encoded > size:
            line = line.encode("utf-8")[: size - total - 1].decode("utf-8", "ignore")
            encoded = len(line.encode("utf-8")) + 1
        text.append(line)
        total += encoded
    out.write_text("\n".join(text) + "\n", encoding="utf-8")
    print(f"{out}: {total} bytes, {len(text)} lines")


if __name__ == "__main__":
    main()
