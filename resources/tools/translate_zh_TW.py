#!/usr/bin/env python3
"""Refreshes the program's catalogues from its sources and fills the traditional one.

lupdate extracts every tr() text of the sources and forms into
resources/translations/*.ts; each text of the zh_TW catalogue is then converted
with OpenCC's s2twp profile (Debian's opencc). Run from anywhere:

    python3 resources/tools/translate_zh_TW.py
"""
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ["app", "templates", "editor", "generation", "language", "preferences", "online"]
CATALOGUES = ROOT / "resources" / "translations"
NAME = "Tessarine_ZenithEdition_{}.ts"


def inputs():
    files = []
    for folder in FOLDERS:
        for pattern in ("*.cpp", "*.h"):
            files += sorted((ROOT / folder).rglob(pattern))
    files += sorted((ROOT / "forms").glob("*.ui"))
    return [str(f) for f in files]


def lupdate(locale):
    ts = CATALOGUES / NAME.format(locale)
    subprocess.run(["lupdate", "-silent", "-no-obsolete", "-locations", "none",
                    "-source-language", "zh_CN", "-target-language", locale, "-I", str(ROOT),
                    *inputs(), "-ts", str(ts)], check=True, stderr=subprocess.DEVNULL)
    return ts


# Words s2twp turns into a Taiwanese word of another sense here: the simplified word,
# what s2twp makes of it, and the traditional form kept instead.
SENSE_FIXES = [("项目", "專案", "項目")]


def s2twp(texts):
    """Converts each text; lines are converted one by one so that a text may hold newlines."""
    lines = [line for text in texts for line in text.split("\n")]
    out = subprocess.run(["opencc", "-c", "s2twp.json"], input="\n".join(lines) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    result, at = [], 0
    for text in texts:
        count = text.count("\n") + 1
        converted = "\n".join(out[at:at + count])
        for simplified, taiwanese, kept in SENSE_FIXES:
            if simplified in text:
                converted = converted.replace(taiwanese, kept)
        result.append(converted)
        at += count
    return result


def fill(ts):
    tree = ET.parse(ts)
    messages = [m for m in tree.iter("message") if m.find("source") is not None]
    converted = s2twp([m.find("source").text or "" for m in messages])
    for message, text in zip(messages, converted):
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = text
    body = ET.tostring(tree.getroot(), encoding="unicode")
    ts.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                  encoding="utf-8")
    return len(messages)


def main():
    lupdate("zh_CN")
    count = fill(lupdate("zh_TW"))
    print(f"{count} texts converted", file=sys.stderr)


if __name__ == "__main__":
    main()
