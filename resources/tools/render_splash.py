#!/usr/bin/python3
"""Renders the splash screen image from the WenQuanYi Micro Hei font."""
import sys
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
out = sys.argv[1] if len(sys.argv) > 1 else "resources/Images/SplashZenithEdition.png"

w, h = 640, 380
img = Image.new("RGB", (w, h))
px = img.load()
for y in range(h):
    for x in range(w):
        t = (x / w) * 0.35 + (y / h) * 0.65
        px[x, y] = (int(18 + 30 * t), int(40 + 50 * t), int(92 + 70 * t))
d = ImageDraw.Draw(img)
# A few ink strokes as decoration.
for i, r in enumerate((210, 160, 110)):
    d.ellipse((w - r - 40 + i * 12, -r // 3 + i * 8, w + r - 40, r + r // 3), outline=(120, 160, 220), width=2)
title = ImageFont.truetype(FONT, 64)
sub = ImageFont.truetype(FONT, 30)
d.text((40, 70), "Tessarine", font=title, fill=(255, 255, 255))
d.text((44, 160), "自动写作软件 · Zenith版", font=sub, fill=(225, 235, 255))
d.line((44, 212, 400, 212), fill=(255, 255, 0), width=2)
img.save(out)
