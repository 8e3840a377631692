#!/usr/bin/python3
"""Character frequency of a text file or of the text files of a folder.

Usage: CharFreqCounter.py INCLUDE_NON_CHINESE(true|false) FILE_OR_FOLDER
"""
import collections
import sys

sys.dont_write_bytecode = True  # nothing written beside the program
import analysistext as at  # noqa: E402


def row_label(ch):
    # The reader splits rows at ">" and "%": show those two in their full-width forms.
    return {">": "＞", "%": "％"}.get(ch, ch)


def main(argv):
    if len(argv) < 3:
        at.fail("用法: CharFreqCounter.py true|false 文件或目录")
    include_non_chinese = at.parse_flag(argv[1])
    counts = collections.Counter()
    try:
        for text in at.read_inputs(argv[2:]):
            for ch in text:
                if ch.isspace() or ch == "\ufeff":
                    continue
                if include_non_chinese or at.is_chinese(ch):
                    counts[row_label(ch)] += 1
    except OSError as e:
        at.fail("无法读取: %s (%s)" % (e.filename, e.strerror))
    at.print_frequency_table(["总字数: %d" % sum(counts.values()), "不同的字: %d" % len(counts)],
                             counts, "字")
    return 0


if __name__ == "__main__":
    at.run(main)
