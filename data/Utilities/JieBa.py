#!/usr/bin/python3
"""Chinese word segmentation, word frequency and part-of-speech tagging with jieba.

Usage:
  JieBa.py seg FILE
  JieBa.py freq NON_CHINESE ONE_CHARACTER FUNCTION_WORDS FILE_OR_FOLDER...
  JieBa.py flag NON_CHINESE FILE
  JieBa.py highlight TAG FILE
Flags are "true" or "false".
"""
import collections
import html
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the program
import analysistext as at  # noqa: E402

def read_text(path):
    try:
        return at.read_file(path)
    except OSError as e:
        at.fail("无法读取: %s (%s)" % (path, e.strerror))


def load_tag_names():
    names = {}
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "JieBa", "JieBaFlag.ini")
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0]
                parts = line.split("=")
                if len(parts) == 2 and parts[0].strip():
                    names[parts[0].strip()] = parts[1].strip()
    except OSError:
        pass
    return names


def segment(argv):
    if len(argv) != 1:
        at.fail("用法: JieBa.py seg 文件")
    text = read_text(argv[0])
    jieba = at.load_jieba()
    for line in text.splitlines():
        words = [w for w in jieba.cut(line) if w.strip()]
        print(" / ".join(words))
    return 0


def frequency(argv):
    if len(argv) < 4:
        at.fail("用法: JieBa.py freq true|false true|false true|false 文件或目录")
    non_chinese, one_character, function_words = (at.parse_flag(a) for a in argv[:3])
    jieba = at.load_jieba()
    counts = collections.Counter()
    try:
        for text in at.read_inputs(argv[3:]):
            for word in jieba.cut(text):
                if at.keep_word(word, non_chinese, one_character, function_words):
                    counts[word.strip().replace(">", "＞").replace("%", "％")] += 1
    except OSError as e:
        at.fail("无法读取: %s (%s)" % (e.filename, e.strerror))
    at.print_frequency_table(["总词数: %d" % sum(counts.values()), "不同的词: %d" % len(counts)],
                             counts, "词")
    return 0


def tagging(argv):
    if len(argv) != 2:
        at.fail("用法: JieBa.py flag true|false 文件")
    non_chinese = at.parse_flag(argv[0])
    text = read_text(argv[1])
    at.load_jieba()
    import jieba.posseg as pseg
    names = load_tag_names()
    used = collections.Counter()
    for line in text.splitlines():
        pieces = []
        for pair in pseg.cut(line):
            if not pair.word.strip():
                continue
            if not non_chinese and not at.has_chinese(pair.word):
                continue
            pieces.append("%s/%s" % (pair.word, pair.flag))
            used[pair.flag] += 1
        print(" ".join(pieces))
    print(at.SEPARATOR)
    for flag, count in sorted(used.items(), key=lambda item: (-item[1], item[0])):
        print("%s = %s: %d" % (flag, names.get(flag, "未知词性"), count))
    return 0


def highlight(argv):
    if len(argv) != 2 or not argv[0].strip():
        at.fail("用法: JieBa.py highlight 词性 文件")
    tag = argv[0].strip()
    text = read_text(argv[1])
    at.load_jieba()
    import jieba.posseg as pseg
    name = load_tag_names().get(tag, tag)
    counts = collections.Counter()
    out = ["<!DOCTYPE html>", "<html><head><meta charset=\"utf-8\"></head><body>"]
    for line in text.splitlines():
        parts = []
        for pair in pseg.cut(line):
            word = html.escape(pair.word).replace(" ", "&nbsp;").replace("\t", "&#9;")
            if pair.flag == tag:
                counts[pair.word] += 1
                parts.append("<span style=\"color:#FF0000; font-weight:bold;\">%s</span>" % word)
            else:
                parts.append(word)
        out.append("<p>%s</p>" % "".join(parts))
    out.append("</body></html>")
    print("\n".join(out))
    total = sum(counts.values())
    print("词性 %s (%s): 共 %d 处, 不同的词 %d 个" % (tag, name, total, len(counts)))
    if counts:
        print(", ".join("%s(%d)" % (w, c)
                        for w, c in sorted(counts.items(), key=lambda item: (-item[1], item[0]))))
    return 0


def main(argv):
    modes = {"seg": segment, "freq": frequency, "flag": tagging, "highlight": highlight}
    if len(argv) < 2 or argv[1] not in modes:
        at.fail("用法: JieBa.py seg|freq|flag|highlight 参数... 文件")
    return modes[argv[1]](argv[2:])


if __name__ == "__main__":
    at.run(main)
