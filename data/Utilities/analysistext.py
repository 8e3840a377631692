"""Text input shared by the analysis scripts: files in the editor's encodings, folders."""
import logging
import os
import re
import sys

SEPARATOR = "-" * 40
TEXT_SUFFIXES = (".txt", ".text")

_CHINESE = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\U00020000-\U0002ffff]")


def is_chinese(ch):
    return _CHINESE.match(ch) is not None


def has_chinese(text):
    return _CHINESE.search(text) is not None


def all_chinese(text):
    return text != "" and all(is_chinese(c) for c in text)


def decode(data):
    """Decodes the bytes of a document saved in one of the editor's encodings."""
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8", errors="replace")
    if data.startswith(b"\xff\xfe") or data.startswith(b"\xfe\xff"):
        return data.decode("utf-16", errors="replace")
    # GB2312 is strict about its trail bytes, which tells it from Big5; GB18030 takes the rest.
    for encoding in ("utf-8", "gb2312", "big5", "gb18030"):
        try:
            return data.decode(encoding)
        except UnicodeDecodeError:
            pass
    return data.decode("utf-8", errors="replace")


def read_file(path):
    with open(path, "rb") as f:
        return decode(f.read())


def text_files(folder):
    """The text files of a folder and its sub-folders, in name order."""
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith(TEXT_SUFFIXES):
                found.append(os.path.join(root, name))
    return found


def read_inputs(paths, progress=True):
    """Yields the text of each input: a file, or every text file of a folder."""
    for path in paths:
        if not path:
            continue
        if os.path.isdir(path):
            for name in text_files(path):
                if progress:
                    print("正在处理文件: " + name, flush=True)
                try:
                    yield read_file(name)
                except OSError as e:
                    print("无法读取文件: %s (%s)" % (name, e.strerror), flush=True)
        else:
            yield read_file(path)


def load_jieba():
    import jieba
    # Its progress lines and a failed cache write would mix into the output the program reads.
    jieba.setLogLevel(logging.CRITICAL)
    # Keep jieba's dictionary cache in the user's cache folder rather than a shared /tmp.
    cache_root = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    cache_dir = os.path.join(cache_root, "tessarine-jieba")
    try:
        os.makedirs(cache_dir, mode=0o700, exist_ok=True)
        jieba.dt.tmp_dir = cache_dir
    except OSError:
        pass
    jieba.initialize()
    return jieba


# High-frequency function words (particles, prepositions, conjunctions, interjections).
FUNCTION_WORDS = set("""
的 地 得 了 着 过 之 所 们 吗 呢 吧 啊 呀 哇 哪 啦 嘛 么 哦 噢 喔 呗 罢了 而已 似的 一样 般
把 被 让 叫 给 对 向 往 从 自 自从 在 于 以 为 为了 由 由于 因 因为 按 按照 依照 根据 关于 对于 至于
和 跟 与 同 及 以及 并 并且 而 而且 或 或者 还是 要么 不但 不仅 但 但是 可是 然而 却 只是 不过
虽然 虽 尽管 即使 哪怕 如果 假如 要是 若 倘若 只要 只有 除非 无论 不论 不管 因此 所以 于是 那么
既然 既 就是 也 都 就 才 又 还 再 便 即 则 乃 且 连 比 像 如 将 当 经 经过 通过 随着 沿着 除了
唉 哎 嗯 哼 喂 嘿 哈 哟 呵 嗬 呜 咦
""".split())


def keep_word(word, non_chinese, one_character, function_words):
    word = word.strip()
    if not word or not any(c.isalnum() for c in word):
        return False
    if not non_chinese and not all_chinese(word):
        return False
    if not one_character and len(word) == 1 and is_chinese(word):
        return False
    if not function_words and word in FUNCTION_WORDS:
        return False
    return True


def fail(message):
    print(message, flush=True)
    sys.exit(1)


def run(main):
    """Runs a script's main: an error it did not foresee ends the run with one
    plain line and exit code 1, never with a traceback."""
    try:
        code = main(sys.argv)
    except ImportError as e:
        fail("缺少 Python 模块: %s" % (e.name or e))
    except MemoryError:
        fail("内存不足")
    except Exception as e:  # noqa: BLE001 - the program reads one line, not a traceback
        detail = " ".join(str(e).split())
        fail("脚本运行出错: %s%s" % (type(e).__name__, ": " + detail if detail else ""))
    sys.exit(code)


def parse_flag(text):
    if text == "true":
        return True
    if text == "false":
        return False
    fail("参数错误: " + text)


def print_frequency_table(title_lines, counts, unit):
    """Prints three heading lines, then one row per item: label -> percent% (count)."""
    total = sum(counts.values())
    print(title_lines[0])
    print(title_lines[1])
    print("%s -> 百分比%% (次数)" % unit)
    rows = sorted(counts.items(), key=lambda item: (-item[1], item[0]))
    for label, count in rows:
        print("%s -> %.2f%% (%d)" % (label, count * 100.0 / total, count))
