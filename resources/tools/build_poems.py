#!/usr/bin/env python3
"""Builds the poem templates Templates/诗歌/诗歌<FINAL>.tsm and Templates/诗歌.tsm.

Lines come from the Tang poems and Song lyrics of Debian's fortunes-zh package
(the poems are in the public domain; the package is GPL-3.0+): tang300, song100 and
the classical verse of its "chinese" file (entries signed "-- poet《title》"); then from
the 唐诗三百首 and 千家诗 files of the npm package chinese-poetry 2.0.1 (MIT licence,
chinese-poetry-LICENSE.txt beside this script), unpacked outside the repository
(npm pack chinese-poetry@2.0.1). The added sources are put into simplified characters
with Debian's opencc (t2s). Lines are sorted by the final (韵母) of their last
character, which is read from the kMandarin field of Unihan_Readings.txt in
Debian's unicode-data package (Unicode licence). Earlier sources come first, so
the lines of tang300 and song100 keep their places.

Usage: build_poems.py [tang300 file, song100 and chinese beside it] [Unihan_Readings.txt(.bz2)]
                      [data folder] [chinese-poetry package folder]
"""
import bz2
import json
import os
import random
import re
import subprocess
import sys
import unicodedata
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
TANG = "/usr/share/games/fortunes/tang300"   # song100 beside it is read too
UNIHAN = "/usr/share/unicode/Unihan_Readings.txt.bz2"
POETRY = "/tmp/chinese-poetry/package"   # npm pack chinese-poetry@2.0.1, unpacked
POETRY_FILES = ("dist/mengxue/tangshisanbaishou.json", "dist/mengxue/qianjiashi.json")
# Signers in the "chinese" fortunes whose entries are prose, modern or not verse.
NOT_VERSE = {"尤瓦尔·赫拉利", "赫拉利", "Debian", "鲁迅", "一九二五年，鲁迅", "吴军", "毛泽东",
             "钱钟书", "张元", "陈毅", "司马迁", "李斯", "孟子及其弟子", "诸葛亮", "荀子",
             "王羲之", "司马相如", "陈继儒", "施耐庵", "王国维", "颜真卿"}

GROUPS = ["a=a-ia-ua", "ai=ai-uai", "an=an-ian-uan", "ang=ang-iang-uang", "ao=ao-iao",
          "e=e-ie-ue", "ei=ei-ui", "en=en", "eng=eng", "er=er", "i=i", "in=in", "ing=ing",
          "o=o-uo", "ong=ong-iong", "ou=ou-iu", "u=u-v", "un=un"]
INITIALS = ["zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h",
            "j", "q", "x", "r", "z", "c", "s"]
# Final (after the initial, ü written v) to its group.
FINAL_GROUP = {}
for g in GROUPS:
    for f in g.split("=")[1].split("-"):
        FINAL_GROUP[f] = g
FINAL_GROUP.update({"uai": "ai=ai-uai", "van": "an=an-ian-uan", "ve": "e=e-ie-ue",
                    "ue": "e=e-ie-ue", "uei": "ei=ei-ui", "uen": "en=en", "ueng": "eng=eng",
                    "vn": "un=un", "iou": "ou=ou-iu", "uo": "o=o-uo"})


def final_of(syllable):
    s = unicodedata.normalize("NFD", syllable.lower())
    s = s.replace("u\u0308", "v")
    s = "".join(c for c in s if not unicodedata.combining(c)).replace("ü", "v")
    if s in ("er", "r"):
        return "er"
    for w, f in (("yu", "v"), ("yi", "i"), ("wu", "u")):
        if s.startswith(w):
            s = f + s[2:]
            break
    else:
        if s.startswith("y"):
            s = "i" + s[1:]
        elif s.startswith("w"):
            s = "u" + s[1:]
    initial = ""
    for i in INITIALS:
        if s.startswith(i):
            initial, s = i, s[len(i):]
            break
    if initial in ("j", "q", "x") and s.startswith("u"):
        s = "v" + s[1:]
    s = {"iin": "in", "iing": "ing", "ii": "i", "uu": "u", "io": "iou", "ie": "ie"}.get(s, s)
    if s == "iu":
        s = "iou"
    if s == "ui":
        s = "uei"
    if s == "un":
        s = "uen" if initial not in ("j", "q", "x") else "vn"
    if s == "uen" and initial:
        s = "un"   # dun, lun, chun rhyme as un
    if s == "vn":
        s = "un"
    return s


def readings(path):
    opener = bz2.open if path.endswith(".bz2") else open
    table = {}
    with opener(path, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == "kMandarin":
                table[chr(int(parts[0][2:], 16))] = parts[2].split()[0]
    return table


def poem_lines(path):
    return text_lines(open(path, encoding="utf-8").read())


def text_lines(text):
    text = re.sub(r"\x1b\[[0-9;]*m", "", text)
    lines = []
    for poem in text.split("%"):
        for row in poem.strip().split("\n"):
            row = row.strip()
            if not row or row.startswith("《") or row.startswith("作者"):
                continue
            for clause in re.split(r"[，。？！；、：]", row):
                clause = clause.strip()
                if len(clause) in (5, 7) and all("\u4e00" <= c <= "\u9fa5" for c in clause):
                    lines.append(clause)
    seen, unique = set(), []
    for l in lines:
        if l not in seen:
            seen.add(l)
            unique.append(l)
    return unique


def simplified(text):
    return subprocess.run(["opencc", "-c", "t2s.json"], input=text, capture_output=True,
                          text=True, check=True).stdout


def fortune_verse(path):
    """The entries of a fortunes file signed by a poet whose body reads as verse."""
    text = re.sub(r"\x1b\[[0-9;]*m", "", open(path, encoding="utf-8").read())
    poems = []
    for entry in text.split("%"):
        rows = entry.strip().split("\n")
        m = re.match(r"^--\s*(.*?)《", rows[-1].strip())
        if not m or not m.group(1).strip() or m.group(1).strip() in NOT_VERSE \
                or re.search(r"[A-Za-z0-9]", m.group(1)):
            continue
        body = "\n".join(rows[:-1])
        if re.search(r"[A-Za-z0-9的们吗呢]", body):
            continue
        clauses = [c.strip() for c in re.split(r"[，。？！；、：\n]", body) if c.strip()]
        if clauses and sum(1 for c in clauses if 3 <= len(c) <= 8) >= 0.8 * len(clauses):
            poems.append(body)
    return "\n%\n".join(poems)


def package_verse(path):
    """Every list of lines ("paragraphs") in a chinese-poetry JSON file."""
    poems = []

    def walk(x):
        if isinstance(x, dict):
            for k, v in x.items():
                if k == "paragraphs" and isinstance(v, list) and all(isinstance(t, str) for t in v):
                    poems.append("\n".join(v))
                else:
                    walk(v)
        elif isinstance(x, list):
            for v in x:
                walk(v)
    with open(path, encoding="utf-8") as f:
        walk(json.load(f))
    return "\n%\n".join(poems)


def tsm(title, entries):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<template title="%s">' % title]
    for entry_title, contents in entries:
        out.append('    <entry title="%s">' % entry_title)
        out += ["        <content>%s</content>" % escape(c) for c in contents]
        out.append("    </entry>")
    out.append("</template>")
    return "\n".join(out) + "\n"


def main():
    tang = sys.argv[1] if len(sys.argv) > 1 else TANG
    unihan = sys.argv[2] if len(sys.argv) > 2 else UNIHAN
    data = sys.argv[3] if len(sys.argv) > 3 else os.path.join(HERE, "..", "..", "data")
    poetry = sys.argv[4] if len(sys.argv) > 4 else POETRY
    table = readings(unihan)
    texts = [open(os.path.join(os.path.dirname(tang), "song100"), encoding="utf-8").read(),
             simplified(fortune_verse(os.path.join(os.path.dirname(tang), "chinese")))]
    for name in POETRY_FILES:
        if not os.path.isfile(os.path.join(poetry, name)):
            sys.exit("chinese-poetry 2.0.1 not found in %s (npm pack, then unpack)" % poetry)
        texts.append(simplified(package_verse(os.path.join(poetry, name))))
    lines = poem_lines(tang)
    seen = set(lines)
    for text in texts:
        for l in text_lines(text):
            if l not in seen:
                seen.add(l)
                lines.append(l)
    by_group = {g: {5: [], 7: []} for g in GROUPS}
    for l in lines:
        reading = table.get(l[-1])
        if not reading:
            continue
        group = FINAL_GROUP.get(final_of(reading))
        if group:
            by_group[group][len(l)].append(l)
    folder = os.path.join(data, "Templates", "诗歌")
    os.makedirs(folder, exist_ok=True)
    for g in GROUPS:
        seven, five = by_group[g][7], by_group[g][5]
        # The generator draws from the first entry: keep one line length there.
        first, second = (("七言", seven), ("五言", five)) if len(seven) >= 12 or len(seven) >= len(five) \
            else (("五言", five), ("七言", seven))
        entries = [e for e in (first, second) if e[1]]
        name = "诗歌%s.tsm" % g.upper()
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(tsm("诗歌" + g.upper(), entries))
        print(name, len(seven), len(five))
    rng = random.Random(7)
    sevens = [l for l in lines if len(l) == 7]
    parts = []
    for title in ("首句", "次句", "三句", "末句"):
        parts.append((title, sorted(rng.sample(sevens, min(120, len(sevens))))))
    with open(os.path.join(data, "Templates", "诗歌.tsm"), "w", encoding="utf-8") as f:
        f.write(tsm("诗歌", parts))


if __name__ == "__main__":
    main()
