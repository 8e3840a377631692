#!/usr/bin/python3
"""Renders every built-in image under resources/Images (except the splash).

Run from the repository root: resources/tools/make_images.py
Authoring-time needs (the build only uses the committed PNGs):
  python3-pil, librsvg2-bin (rsvg-convert), tango-icon-theme (public-domain
  artwork), fonts-wqy-microhei and fonts-dejavu-core.
"""
import io
import os
import re
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

OUT = sys.argv[1] if len(sys.argv) > 1 else "resources/Images"
TANGO = "/usr/share/icons/Tango/scalable"
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
HI = 256  # working resolution of drawn images


def save(img, rel):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def tango(name, size, edit=None):
    """Renders a Tango SVG (e.g. "actions/edit-copy") at size x size."""
    with open(os.path.join(TANGO, name + ".svg"), encoding="utf-8") as f:
        svg = f.read()
    if edit:
        svg = edit(svg)
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size)],
                         input=svg.encode("utf-8"), stdout=subprocess.PIPE,
                         check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def down(img, size):
    return img.resize((size, size), Image.LANCZOS)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def hexrgb(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def rounded_tile(size, top, bottom, border, radius_ratio=0.2):
    """A rounded square filled with a vertical gradient and a thin border."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    grad = Image.new("RGBA", (size, size))
    gd = ImageDraw.Draw(grad)
    for y in range(size):
        gd.line((0, y, size, y), fill=mix(top, bottom, y / (size - 1)) + (255,))
    mask = Image.new("L", (size, size), 0)
    inset = size // 32
    r = int(size * radius_ratio)
    ImageDraw.Draw(mask).rounded_rectangle((inset, inset, size - 1 - inset, size - 1 - inset), r, fill=255)
    img.paste(grad, (0, 0), mask)
    ImageDraw.Draw(img).rounded_rectangle((inset, inset, size - 1 - inset, size - 1 - inset), r,
                                          outline=border + (255,), width=max(2, size // 40))
    return img


def centred_text(img, text, font, fill, dy=0):
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = d.textbbox((0, 0), text, font=font)
    w, h = img.size
    d.text(((w - (x1 - x0)) / 2 - x0, (h - (y1 - y0)) / 2 - y0 + dy), text, font=font, fill=fill)


def char_tile(text, colour, dark=False, size=64):
    """A character on a coloured rounded tile; the dark variant suits dark surfaces."""
    c = hexrgb(colour)
    if dark:
        top, bottom = mix(c, (37, 37, 37), 0.45), mix(c, (37, 37, 37), 0.65)
        border, ink = mix(c, (255, 255, 255), 0.25), mix(c, (255, 255, 255), 0.75)
    else:
        top, bottom = mix(c, (255, 255, 255), 0.25), mix(c, (0, 0, 0), 0.12)
        border, ink = mix(c, (0, 0, 0), 0.35), (255, 255, 255)
    img = rounded_tile(HI, top, bottom, border)
    scale = 0.74 if len(text) == 1 else 0.86 / len(text) * 1.15
    font = ImageFont.truetype(CJK, int(HI * scale))
    if not dark:  # soft shadow keeps white ink readable on light tiles
        centred_text(img, text, font, mix(c, (0, 0, 0), 0.45) + (160,), dy=HI // 64)
    centred_text(img, text, font, ink + (255,))
    return down(img, size)


def badge(img, colour, symbol):
    """Puts a small round mark at the bottom right of an icon."""
    s = img.size[0]
    big = Image.new("RGBA", (HI, HI), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    r = HI * 0.24
    cx = cy = HI - r - HI * 0.02
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=hexrgb(colour) + (255,),
              outline=(255, 255, 255, 255), width=HI // 40)
    w = HI // 22
    if symbol == "asterisk":
        for a, b in (((0, -1), (0, 1)), ((-0.87, -0.5), (0.87, 0.5)), ((-0.87, 0.5), (0.87, -0.5))):
            d.line((cx + a[0] * r * 0.55, cy + a[1] * r * 0.55, cx + b[0] * r * 0.55, cy + b[1] * r * 0.55),
                   fill=(255, 255, 255, 255), width=w)
    elif symbol == "clock":
        d.line((cx, cy, cx, cy - r * 0.6), fill=(255, 255, 255, 255), width=w)
        d.line((cx, cy, cx + r * 0.45, cy + r * 0.15), fill=(255, 255, 255, 255), width=w)
    out = img.copy()
    out.alpha_composite(big.resize((s, s), Image.LANCZOS))
    return out


def padlock(open_):
    img = Image.new("RGBA", (HI, HI), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    body = (HI * 0.16, HI * 0.46, HI * 0.84, HI * 0.94)
    sw = int(HI * 0.1)
    lift = HI * 0.14 if open_ else 0
    left, right = HI * 0.3, HI * 0.7
    top = HI * 0.1 - lift
    steel = (120, 128, 140, 255)
    # shackle: an arch and two legs
    d.arc((left, top, right, top + (right - left)), 180, 360, fill=steel, width=sw)
    mid = top + (right - left) / 2
    d.line((left + sw / 2 - 1, mid, left + sw / 2 - 1, body[1] + 4), fill=steel, width=sw)
    leg_end = (body[1] - HI * 0.12) if open_ else body[1] + 4
    d.line((right - sw / 2, mid, right - sw / 2, leg_end), fill=steel, width=sw)
    if open_:
        fill, edge = (109, 187, 74, 255), (62, 124, 38, 255)
    else:
        fill, edge = (232, 163, 61, 255), (166, 104, 18, 255)
    d.rounded_rectangle(body, HI * 0.08, fill=fill, outline=edge, width=HI // 40)
    kx, ky = HI / 2, HI * 0.66
    d.ellipse((kx - HI * 0.06, ky - HI * 0.06, kx + HI * 0.06, ky + HI * 0.06), fill=(60, 45, 30, 255))
    d.polygon(((kx - HI * 0.03, ky), (kx + HI * 0.03, ky), (kx + HI * 0.045, ky + HI * 0.16),
               (kx - HI * 0.045, ky + HI * 0.16)), fill=(60, 45, 30, 255))
    return down(img, 32)


def labelled_document(label, colour):
    """A document with a coloured format band, drawn at 32 px for crisp letters."""
    img = tango("mimetypes/text-x-generic", 32)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 17, 30, 28), 2, fill=hexrgb(colour) + (255,))
    font = ImageFont.truetype(LATIN_BOLD, 10)
    x0, y0, x1, y1 = d.textbbox((0, 0), label, font=font)
    d.text((16 - (x1 - x0) / 2 - x0, 22.5 - (y1 - y0) / 2 - y0), label, font=font, fill=(255, 255, 255, 255))
    return img


def close_cross():
    img = Image.new("RGBA", (HI, HI), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    a, b = HI * 0.26, HI * 0.74
    for p in ((a, a, b, b), (a, b, b, a)):
        d.line(p, fill=(110, 110, 110, 255), width=int(HI * 0.13))
    for x, y in ((a, a), (b, b), (a, b), (b, a)):  # round caps
        r = HI * 0.065
        d.ellipse((x - r, y - r, x + r, y + r), fill=(110, 110, 110, 255))
    return down(img, 16)


def splitter_grip(colour):
    img = Image.new("RGBA", (8, 8), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for x in (1, 5):
        for y in (1, 5):
            d.rectangle((x, y, x + 1, y + 1), fill=hexrgb(colour) + (255,))
    return img


def avatar(size=128):
    img = Image.new("RGBA", (HI, HI), (0, 0, 0, 0))
    disc = Image.new("L", (HI, HI), 0)
    ImageDraw.Draw(disc).ellipse((2, 2, HI - 3, HI - 3), fill=255)
    figure = Image.new("RGBA", (HI, HI), (207, 216, 227, 255))
    fd = ImageDraw.Draw(figure)
    ink = (107, 127, 153, 255)
    fd.ellipse((HI * 0.33, HI * 0.16, HI * 0.67, HI * 0.5), fill=ink)
    fd.ellipse((HI * 0.14, HI * 0.56, HI * 0.86, HI * 1.2), fill=ink)
    img.paste(figure, (0, 0), disc)
    ImageDraw.Draw(img).ellipse((2, 2, HI - 3, HI - 3), outline=(150, 165, 185, 255), width=HI // 64)
    return down(img, size)


def logo(size):
    big = 512
    img = rounded_tile(big, (48, 90, 162), (18, 40, 92), (12, 28, 70), 0.22)
    font = ImageFont.truetype(CJK, int(big * 0.66))
    centred_text(img, "写", font, (255, 255, 255, 255), dy=-big // 20)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((big * 0.2, big * 0.8, big * 0.8, big * 0.84), big // 50, fill=(255, 255, 0, 255))
    return img.resize((size, size), Image.LANCZOS)


def strip_sparkle(svg):
    """bookmark-new without its "new" sparkle: a plain bookmark."""
    return re.sub(r'<path\s[^>]*id="path12511"[^>]*/>', "", svg, flags=re.S)


# Tool-bar, menu and web-page actions, from the Tango set.
ACTION_ICONS = {
    "New.png": "actions/document-new",
    "Open.png": "actions/document-open",
    "Save.png": "actions/document-save",
    "Print.png": "actions/document-print",
    "Undo.png": "actions/edit-undo",
    "Redo.png": "actions/edit-redo",
    "Cut.png": "actions/edit-cut",
    "Copy.png": "actions/edit-copy",
    "Paste.png": "actions/edit-paste",
    "GoPrev.png": "actions/go-previous",
    "GoNext.png": "actions/go-next",
    "Stop.png": "actions/process-stop",
    "Reload.png": "actions/view-refresh",
    "GoHome.png": "actions/go-home",
    "BookmarkNew.png": "actions/bookmark-new",
    "Magnifier.png": "actions/system-search",
    "Search.png": "places/folder-saved-search",
    "Output.png": "apps/utilities-terminal",
    "Template.png": "mimetypes/x-office-document-template",
    "Mac/TextBold.png": "actions/format-text-bold",
    "Mac/TextItalic.png": "actions/format-text-italic",
    "Mac/TextUnder.png": "actions/format-text-underline",
    "Mac/TextLeft.png": "actions/format-justify-left",
    "Mac/TextCenter.png": "actions/format-justify-center",
    "Mac/TextRight.png": "actions/format-justify-right",
    "Mac/TextJustify.png": "actions/format-justify-fill",
}

# Generator icons: file name, character, tile colour. Neighbours on the
# generator tool bars get different colours.
GENERATORS = [
    ("caption", "题", "#3b7dd8"), ("manName", "男", "#2e8bc0"), ("womanName", "女", "#d6457a"),
    ("title", "称", "#7b5cc4"), ("placeName", "地", "#4c9a2a"), ("organizationName", "机", "#c77c12"),
    ("mediaName", "媒", "#1f9e8f"), ("planetName", "星", "#5b4bb7"), ("beauty", "美", "#e0508a"),
    ("boy", "帅", "#2f6fb5"), ("occupation", "职", "#8a6d3b"), ("language", "语", "#2a9d6f"),
    ("costume", "装", "#b5487a"), ("hobby", "好", "#e07a1f"), ("merit", "特", "#3f8f4a"),
    ("props", "具", "#7d6b58"), ("weapon", "兵", "#7a7f87"), ("pet", "宠", "#d9922e"),
    ("experience", "历", "#58708f"), ("secret", "秘", "#4a4e8c"), ("personality", "性", "#c4573b"),
    ("lover", "恋", "#d94862"), ("inLove", "爱", "#e2336b"), ("relationship", "关", "#3c8dbc"),
    ("sick", "伤", "#a83a3a"), ("emotion", "情", "#c2408f"), ("thought", "思", "#6a58b8"),
    ("desire", "愿", "#d4a017"), ("misunderstanding", "误", "#c0612b"), ("opponent", "对", "#8f3f3f"),
    ("supportingRole", "配", "#4b8f8c"), ("scene", "场", "#3e8e41"), ("lines", "台", "#9c5bb5"),
    ("coincidence", "巧", "#1b9aaa"), ("habit", "习", "#6f8f3a"), ("death", "死", "#5a5a5a"),
    ("building", "景", "#2c7a7b"), ("userDefined", "自", "#e07b00"),
]

# Search engines get neutral tiles with a character, never an engine's mark.
SEARCH_ENGINES = [("Baidu", "百"), ("Sogou", "搜"), ("360Search", "360"),
                  ("Bing", "必"), ("Google", "谷"), ("Wikipedia", "维")]


def main():
    for rel, name in ACTION_ICONS.items():
        save(tango(name, 32), rel)
    save(tango("actions/bookmark-new", 32, strip_sparkle), "Bookmark.png")
    save(badge(tango("mimetypes/x-office-document-template", 32), "#e8731a", "asterisk"),
         "TemplateModified.png")
    save(tango("mimetypes/x-office-document", 512), "Doc_512x512.png")
    save(badge(tango("mimetypes/x-office-document", 512), "#e8731a", "asterisk"), "DocModified_512x512.png")
    save(tango("apps/internet-web-browser", 512), "Web_512x512.png")
    save(tango("mimetypes/text-x-generic", 128), "GenericFile.png")
    save(badge(tango("actions/edit-paste", 48), "#2f6fb5", "clock"), "Clipboard_48x48.png")
    save(padlock(False), "ReadOnly.png")
    save(padlock(True), "ReadWrite.png")
    save(char_tile("近", "#2a9d6f", size=96), "Synonym_96x96.png")
    save(char_tile("反", "#c4463b", size=96), "Antonym_96x96.png")
    save(char_tile("扩", "#3b7dd8", size=512), "Expand_512x512.png")
    save(labelled_document("PDF", "#c62828"), "Mac/ExportPdf.png")
    save(labelled_document("ODT", "#1e6fb8"), "Mac/ExportOdt.png")
    save(close_cross(), "Mac/Close.png")
    save(splitter_grip("#8c8c8c"), "Splitter.png")
    save(splitter_grip("#1e90ff"), "SplitterPressed.png")
    save(avatar(), "Avatar.png")
    save(logo(256), "LogoZenithEdition.png")
    logo(256).save(os.path.join(OUT, "LogoZenithEdition.ico"),
                   sizes=[(16, 16), (24, 24), (32, 32), (48, 48), (64, 64), (128, 128), (256, 256)])
    for name, text, colour in GENERATORS:
        save(char_tile(text, colour), name + ".png")
        save(char_tile(text, colour, dark=True), "+DarkTheme/" + name + ".png")
    for name, text in SEARCH_ENGINES:
        save(char_tile(text, "#607080"), "SearchEngine" + name + ".png")


if __name__ == "__main__":
    main()
