#!/usr/bin/python3
"""Makes the folder-search benchmark's corpus.

    make_search_corpus.py FOLDER [FILES [MEGABYTES]]

FOLDER/corpus holds FILES text files (5000) of about MEGABYTES (300) in all,
(MB = 10^6 bytes) in 50 sub-folders, every other file GB18030 and the rest UTF-8 (a tenth of
those with a byte-order mark). FOLDER/utf8 mirrors it with every file in UTF-8
(the GB18030 ones through iconv), for grep to count the hits against.
"""
import os
import random
import subprocess
import sys

WORD = "长城"
COMMON = (
    "的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也能下过子说产种面而方后多定行学法所"
    "民得经十三之进着等部度家电力里如水化高自二理起小物现实加量都两体制机当使点从业本去把性好应开它合还因由其些然前外天政四日那"
    "社义事平形相全表间样与关各重新线内数正心反你明看原又么利比或但质气第向道命此变条只没结解问意建月公无系军很情者最立代想已通"
    "并提直题党程展五果料象员革位入常文总次品式活设及管特件长求老头基资边流路级少图山统接知较将组见计别她手角期根论运农指几九区"
    "强放决西被干做必战先回则任取据处队南给色光门即保治北造百规热领七海口东导器压志世金增争济阶油思术极交受联什认六共权收证改清"
    "雨风云夜城窗灯街河桥月花树叶鸟春秋冬夏梦泪笑歌酒茶书信约")
PUNCTUATION = "，。、；！？"


def make_line(rng, with_word):
    length = rng.randint(15, 70)
    chars = [rng.choice(COMMON) for _ in range(length)]
    for position in range(8, length, rng.randint(9, 16)):
        chars[position] = rng.choice(PUNCTUATION)
    if with_word:
        at = rng.randint(0, length)
        chars.insert(at, WORD)
    if rng.random() < 0.05:
        chars.insert(rng.randint(0, len(chars)), " Chapter %d " % rng.randint(1, 999))
    return "".join(chars) + "。"


def main():
    folder = sys.argv[1]
    files = int(sys.argv[2]) if len(sys.argv) > 2 else 5000
    megabytes = float(sys.argv[3]) if len(sys.argv) > 3 else 300
    rng = random.Random(20240521)
    pool = [make_line(rng, rng.random() < 0.02) for _ in range(20000)]
    per_file = int(megabytes * 1000 * 1000 / files)
    corpus = os.path.join(folder, "corpus")
    mirror = os.path.join(folder, "utf8")
    for index in range(files):
        sub = "part%02d" % (index % 50)
        os.makedirs(os.path.join(corpus, sub), exist_ok=True)
        os.makedirs(os.path.join(mirror, sub), exist_ok=True)
        gb18030 = index % 2 == 0
        name = "draft%04d.txt" % index
        lines = []
        size = 0
        while size < per_file:
            line = rng.choice(pool)
            lines.append(line)
            size += len(line.encode("gb18030" if gb18030 else "utf-8")) + 1
        text = "\n".join(lines) + "\n"
        target = os.path.join(corpus, sub, name)
        if gb18030:
            with open(target, "wb") as out:
                out.write(text.encode("gb18030"))
            with open(os.path.join(mirror, sub, name), "wb") as out:
                subprocess.run(["iconv", "-f", "GB18030", "-t", "UTF-8", target], stdout=out, check=True)
        else:
            data = text.encode("utf-8")
            if index % 20 == 1:
                data = b"\xef\xbb\xbf" + data
            for path in (target, os.path.join(mirror, sub, name)):
                with open(path, "wb") as out:
                    out.write(data)
    print(corpus)


if __name__ == "__main__":
    main()
