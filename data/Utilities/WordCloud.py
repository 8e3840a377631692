#!/usr/bin/python3
"""Word cloud of a text file, drawn into a mask picture.

Usage: WordCloud.py MASK_FILE BACKGROUND_COLOR MAX_FONT_SIZE MAX_WORD_COUNT FILE
The picture goes to WordCloud.png in the temporary folder ($TMPDIR, else /tmp).
"""
import collections
import os
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written beside the program
import analysistext as at  # noqa: E402

CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
MAX_SIDE = 1000


def cjk_font():
    if os.path.isfile(CJK_FONT):
        return CJK_FONT
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", ":lang=zh"], capture_output=True,
                               text=True, timeout=10).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        found = ""
    if not found or not os.path.isfile(found):
        at.fail("找不到中文字体")
    return found


def load_mask(path):
    import numpy
    from PIL import Image
    try:
        image = Image.open(path)
        image.load()
    except (OSError, ValueError) as e:
        at.fail("无法打开背景图片: %s (%s)" % (path, e))
    if image.mode in ("RGBA", "LA") or (image.mode == "P" and "transparency" in image.info):
        image = image.convert("RGBA")
        white = Image.new("RGBA", image.size, (255, 255, 255, 255))
        image = Image.alpha_composite(white, image)
    image = image.convert("L")
    scale = MAX_SIDE / max(image.size)
    if scale < 1:
        image = image.resize((max(1, int(image.width * scale)), max(1, int(image.height * scale))))
    # Near-white is outside the shape; everything else takes words.
    pixels = numpy.array(image)
    return numpy.where(pixels > 240, 255, 0).astype(numpy.uint8)


def temp_folder():
    return os.environ.get("TMPDIR") or "/tmp"


def main(argv):
    if len(argv) != 6:
        at.fail("用法: WordCloud.py 背景图片 背景颜色 最大字号 最多单词数 文件")
    mask_file, background, max_font, max_words, path = argv[1:]
    if not mask_file:
        at.fail("没有指定背景图片")
    try:
        max_font, max_words = int(max_font), int(max_words)
    except ValueError:
        at.fail("参数错误: %s %s" % (max_font, max_words))
    if max_font < 1 or max_words < 1:
        at.fail("参数错误: %d %d" % (max_font, max_words))
    try:
        text = at.read_file(path)
    except OSError as e:
        at.fail("无法读取: %s (%s)" % (path, e.strerror))

    jieba = at.load_jieba()
    counts = collections.Counter(
        w.strip() for w in jieba.cut(text)
        if len(w.strip()) > 1 and at.keep_word(w, True, False, False))
    if not counts:
        at.fail("没有可用于词云的词语")

    from PIL import ImageColor
    import wordcloud
    try:
        ImageColor.getrgb(background)
    except ValueError:
        at.fail("无效的背景颜色: " + background)
    mask = load_mask(mask_file)
    if not (mask == 0).any():
        at.fail("背景图片中没有可放置词语的区域: " + mask_file)
    cloud = wordcloud.WordCloud(font_path=cjk_font(), mask=mask, background_color=background,
                                max_font_size=max_font, max_words=max_words, random_state=1)
    cloud.generate_from_frequencies(counts)

    folder = temp_folder()
    target = os.path.join(folder, "WordCloud.png")
    partial = os.path.join(folder, "WordCloud.png.part%d" % os.getpid())
    try:
        cloud.to_image().save(partial, "PNG")
        os.replace(partial, target)
    except OSError as e:
        try:
            os.remove(partial)
        except OSError:
            pass
        at.fail("无法写入词云图片: %s (%s)" % (target, e.strerror))
    print("词云图片: " + target)
    print("词数: %d, 图片大小: %d x %d" % (min(len(counts), max_words), cloud.width, cloud.height))
    return 0


if __name__ == "__main__":
    at.run(main)
