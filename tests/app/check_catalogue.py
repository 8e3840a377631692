#!/usr/bin/env python3
"""Checks the traditional catalogue against the texts extracted from the sources:
at least 99% of them translated, and no translation left simplified where
OpenCC's s2twp changes the text.

    check_catalogue.py EXTRACTED.ts CATALOGUE.ts
"""
import pathlib
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "resources" / "tools"))
from translate_zh_TW import s2twp  # noqa: E402


def messages(path):
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = (translation is not None and translation.get("type") not in ("unfinished", "obsolete")
                        and bool(translation.text))
            result[(name, message.findtext("source") or "")] = translation.text if finished else None
    return result


def main(extracted_path, catalogue_path):
    extracted = messages(extracted_path)
    catalogue = messages(catalogue_path)
    missing = [key for key in extracted if not catalogue.get(key)]
    translated = len(extracted) - len(missing)
    print(f"{translated} of {len(extracted)} texts translated")
    faults = []
    if not extracted or translated < 0.99 * len(extracted):
        faults.append("fewer than 99% translated; first missing: "
                      + "; ".join(f"{c}: {s}" for c, s in missing[:20]))
    keys = [key for key, text in catalogue.items() if text]
    for key, converted in zip(keys, s2twp([source for _, source in keys])):
        if converted != key[1] and catalogue[key] == key[1]:
            faults.append(f"still simplified: {key[0]}: {key[1]}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
