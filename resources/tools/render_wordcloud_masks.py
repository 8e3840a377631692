#!/usr/bin/python3
"""Draws the word-cloud mask pictures: black shapes on white."""
import math
import os
import sys
from PIL import Image, ImageDraw

out = sys.argv[1] if len(sys.argv) > 1 else "data/WordCloudImages"
os.makedirs(out, exist_ok=True)
S = 800


def save(name, draw):
    image = Image.new("L", (S, S), 255)
    draw(ImageDraw.Draw(image))
    image.save(os.path.join(out, name), optimize=True)


def heart(d):
    points = []
    for i in range(360):
        t = math.radians(i)
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((S / 2 + x * 23, S / 2 - 30 - y * 23))
    d.polygon(points, fill=0)


def star(d):
    points = []
    for i in range(10):
        r = 380 if i % 2 == 0 else 160
        a = math.radians(-90 + i * 36)
        points.append((S / 2 + r * math.cos(a), S / 2 + 20 + r * math.sin(a)))
    d.polygon(points, fill=0)


def cloud(d):
    for cx, cy, r in ((250, 450, 170), (420, 340, 210), (580, 460, 160), (400, 520, 170)):
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=0)


save("圆形.png", lambda d: d.ellipse((20, 20, S - 20, S - 20), fill=0))
save("心形.png", heart)
save("五角星.png", star)
save("云朵.png", cloud)
