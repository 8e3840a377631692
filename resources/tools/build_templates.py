#!/usr/bin/env python3
"""Builds the shipped writing material from the plain sources in material/.

Source format (UTF-8, one file per topic):
  @ <path below data/>.tsm | <title> [| <menu label>]   starts a template
  # <entry title>                                     starts an entry
  <any other non-empty line>                          one content of the entry
  @+ <path below data/>.tsm                           adds to a template above:
                                                      "# title" reopens that entry
  @@ <path below data/>.txt                           starts a word list; each
                                                      following line is one item
Blank lines and lines starting with ";;" are skipped.

Atom templates (below Templates/Atom/) are also listed in the catalogue
原子模板库.tsm and in List.txt (name and menu label, default label 原子).

Usage: build_templates.py [data folder]   (default: ../../data beside this file)
"""
import os
import sys
from xml.sax.saxutils import escape, quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.join(HERE, "material")
ATOM_DIR = "Templates/Atom/"
CATALOGUE = ATOM_DIR + "原子模板库.tsm"
LIST_TXT = ATOM_DIR + "List.txt"


def parse_sources():
    templates = []   # (path, title, label, [(entry title, [contents])])
    lists = []       # (path, [lines])
    for name in sorted(os.listdir(SOURCES)):
        if not name.endswith(".txt"):
            continue
        current = entry = None
        with open(os.path.join(SOURCES, name), encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.rstrip("\n").strip()
                where = "%s:%d" % (name, number)
                if not line or line.startswith(";;"):
                    continue
                if line.startswith("@@ "):
                    current = ("list", line[3:].strip(), [])
                    lists.append(current[1:])
                elif line.startswith("@+ "):
                    path = line[3:].strip()
                    found = [t for t in templates if t[0] == path]
                    if not found:
                        sys.exit(where + ": no template to extend: " + path)
                    current, entry = ("more", found[0]), None
                elif line.startswith("@ "):
                    fields = [x.strip() for x in line[2:].split("|")]
                    path, title = fields[0], fields[1] if len(fields) > 1 else ""
                    label = fields[2] if len(fields) > 2 else "原子"
                    current, entry = ("tsm", (path, title, label, [])), None
                    templates.append(current[1])
                elif current is None:
                    sys.exit(where + ": text before the first @ line")
                elif current[0] == "list":
                    current[2].append(line)
                elif line.startswith("# "):
                    title = line[2:].strip()
                    same = [e for e in current[1][3] if e[0] == title]
                    if current[0] == "more" and same:
                        entry = same[0]
                    else:
                        entry = (title, [])
                        current[1][3].append(entry)
                else:
                    if entry is None:
                        sys.exit(where + ": content before the first entry")
                    entry[1].append(line)
    return templates, lists


def tsm_text(title, entries):
    out = ['<?xml version="1.0" encoding="UTF-8"?>']
    if not entries:
        out.append("<template title=%s/>" % quoteattr(title))
    else:
        out.append("<template title=%s>" % quoteattr(title))
        for entry_title, contents in entries:
            if not contents:
                out.append("    <entry title=%s/>" % quoteattr(entry_title))
                continue
            out.append("    <entry title=%s>" % quoteattr(entry_title))
            for c in contents:
                out.append("        <content>%s</content>" % escape(c))
            out.append("    </entry>")
        out.append("</template>")
    return "\n".join(out) + "\n"


def write(data, path, text):
    full = os.path.join(data, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "data")
    templates, lists = parse_sources()
    seen = set()
    atoms = []
    for path, title, label, entries in templates:
        if path in seen:
            sys.exit("template written twice: " + path)
        seen.add(path)
        write(data, path, tsm_text(title, entries))
        if path.startswith(ATOM_DIR) and path not in (CATALOGUE, ATOM_DIR + "常用工具.tsm"):
            atoms.append((path[len(ATOM_DIR):-4], label))
    for path, lines in lists:
        write(data, path, "\n".join(lines) + "\n")
    # Catalogue: every atom once, grouped by the four embellishment forms.
    groups = [("原子模板", []), ("形容", []), ("描写", []), ("指代", []), ("语境", [])]
    for name, _ in atoms:
        citation = "[" + name + "]"
        if name.startswith("形容"):
            groups[1][1].append(citation)
        elif name.startswith("描写"):
            groups[2][1].append(citation)
        elif name.startswith("指代"):
            groups[3][1].append(citation)
        elif name.endswith("语境"):
            groups[4][1].append(citation)
        else:
            groups[0][1].append(citation)
    write(data, CATALOGUE, tsm_text("原子模板库", [g for g in groups if g[1]]))
    write(data, LIST_TXT, "".join("%s %s\n" % (n, l) for n, l in atoms))
    print("%d templates, %d atoms, %d word lists" % (len(templates), len(atoms), len(lists)))


if __name__ == "__main__":
    main()
