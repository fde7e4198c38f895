#!/usr/bin/env python3
"""Lists the game's dialogs that no test opens at both screen sizes.

Every test program looks over the layout of each dialog it shows
(tests/support/DialogLayoutAudit.cpp) and, after a whole run, writes which
dialogs it saw (template id and screen width) to
build/<preset>/tests/dialog-audit/. This reads every dialog template the
game declares (a table of DialogTemplate in any of its sources, its ids
figures or constants) and prints each one that no test
showed at 800x600 and at 1024x768, with the sizes it was seen at. A
template listed in NOT_SHOWN stands there with the reason no test opens it,
one in ONE_SIZE with the one size the game shows it at and why.
Exit status 1 when a dialog is listed.

Usage: dialog_layout_reach.py AUDIT_FOLDER"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cppscan  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WIDTHS = (800, 1024)

# Templates no test needs to show at both sizes, each with why: a dialog
# with no text control has no text to hide or cut.
PICTURE_BUTTONS = "a battle command dialog: picture buttons only, no text control"
NOT_SHOWN = {
    200: PICTURE_BUTTONS,
    201: PICTURE_BUTTONS,
    202: PICTURE_BUTTONS,
    203: PICTURE_BUTTONS,
    205: PICTURE_BUTTONS,
    206: PICTURE_BUTTONS,
    207: PICTURE_BUTTONS,
    221: "the explanation balloon: one picture control, its text drawn in the picture",
    222: "the war report: the middle map and a picture strip, no text control",
    223: "the picture window: one picture control",
    390: "the picture message: one picture control, its text drawn in the picture",
}
# Templates the game shows at one screen size only, each with the size and
# why: a test shows them at that size.
ONE_SIZE = {
    216: (800, "the operations screen's information pages: a panel of the small screen, where 1024 x 768 "
               "shows the pages in its information menu (CWarSakusenView::CreatePagePanel)"),
}

# Folders that hold no game dialog: the tests' own fixtures, the build, the scripts.
SKIPPED = {"tests", "build", "scripts", "docs", "data", ".git", "sample-data", "fuzz", "bench", "out", ".cache"}
SOURCE = (".h", ".hpp", ".cpp", ".cc", ".inc")

# A table of templates (or one template): `... DialogTemplate kName[] = {`.
TABLE = re.compile(r"\bDialogTemplate\s+(\w+)\s*(\[\s*\w*\s*\])?\s*=\s*\{")
CONSTANT = re.compile(r"(?:constexpr|const)\s+(?:UINT|int|unsigned(?:\s+int)?|WORD|DWORD|std::uint32_t)\s+(\w+)\s*=\s*(\d+)\s*[;,]"
                      r"|#define\s+(\w+)\s+(\d+)\b|\b(\w+)\s*=\s*(\d+)\s*[,}]")
INCLUDE = re.compile(r'#include\s+"([^"]+)"')
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{]*\{")


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIPPED or rel.split(os.sep)[0].startswith("build"):
            dirs[:] = []
            continue
        for name in sorted(files):
            if name.endswith(SOURCE):
                yield os.path.normpath(os.path.join(rel, name))


def items(text, at):
    """The top-level items of the braces opened at `at`, each with its offset."""
    out, depth, begin = [], 0, at + 1
    for i in range(at, len(text)):
        c = text[i]
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
            if depth == 0:
                out.append((text[begin:i], begin))
                return out
        elif c == "," and depth == 1:
            out.append((text[begin:i], begin))
            begin = i + 1
    return out


def first_field(item):
    """The template id of a row as written: `{id, x, ...}` or a macro `PAGE(id, ...)`."""
    item = item.strip()
    m = re.match(r"\{\s*([\w:]+)\s*,", item) or re.match(r"\w+\s*\(\s*([\w:]+)\s*,", item)
    return m.group(1) if m else None


class Constants:
    """Figures named in the source: where a template id is a constant, the
    value it stands for, read from the file, what it includes, or the class
    it is qualified by."""

    def __init__(self, texts, includes):
        self.texts, self.includes = texts, includes
        self.values = {rel: {} for rel in texts}
        self.classes = {}
        for rel, text in texts.items():
            for m in CONSTANT.finditer(text):
                name, value = next((m.group(i), m.group(i + 1)) for i in (1, 3, 5) if m.group(i))
                self.values[rel].setdefault(name, set()).add(int(value))
            for m in CLASS.finditer(text):
                self.classes.setdefault(m.group(1), set()).add(rel)

    def included(self, rel, depth=3):
        seen, todo = [rel], [rel]
        for _ in range(depth):
            nxt = []
            for r in todo:
                for inc in self.includes.get(r, ()):
                    if inc in self.texts and inc not in seen:
                        seen.append(inc)
                        nxt.append(inc)
            todo = nxt
        return seen

    def value(self, rel, written):
        """The figure `written` stands for in `rel`, or None."""
        if written.isdigit():
            return int(written)
        *scope, name = written.split("::")
        if scope and scope[-1] in self.classes:
            places = sorted(self.classes[scope[-1]])
        else:
            places = self.included(rel)
        found = set()
        for place in places:
            found |= self.values.get(place, {}).get(name, set())
            if found:
                break
        return found.pop() if len(found) == 1 else None


def declared(root=ROOT):
    """Template id -> the file that declares it (every table of the game's
    source, wherever it stands), and the ids written as a name the script
    cannot read as a figure."""
    texts, includes = {}, {}
    for rel in sources(root):
        if os.path.basename(rel) == "TestDialogTemplates.h":
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            code = cppscan.blank_comments(f.read())
        includes[rel] = [os.path.normpath(i) for i in INCLUDE.findall(code)]
        texts[rel] = cppscan.blank_comments(code, blank_literals=True)
    constants = Constants(texts, includes)
    out, unread = {}, []
    for rel, text in texts.items():
        for table in TABLE.finditer(text):
            brace = table.end() - 1
            rows = items(text, brace) if table.group(2) else [(text[brace:], brace)]
            for row, _ in rows:
                written = first_field(row)
                if written is None:
                    continue
                tid = constants.value(rel, written)
                if tid is None:
                    unread.append("%s: template id %s is no figure this script can read" % (rel, written))
                else:
                    out[tid] = rel
    return out, unread


def seen(folder):
    out = {}
    for name in os.listdir(folder) if os.path.isdir(folder) else []:
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(folder, name)) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2:
                    out.setdefault(int(parts[0]), set()).add(int(parts[1]))
    return out


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    templates, unread = declared()
    for line in unread:
        print(line)
    shown = seen(sys.argv[1])
    if not shown:
        print("no test wrote what it showed in %s: run the test programs whole first" % sys.argv[1])
        return 1
    missing = []
    for tid, header in sorted(templates.items()):
        widths = shown.get(tid, set())
        wanted = (ONE_SIZE[tid][0],) if tid in ONE_SIZE else WIDTHS
        if all(w in widths for w in wanted) or tid in NOT_SHOWN:
            continue
        missing.append("%d (%s): shown at %s" % (tid, header, ", ".join(map(str, sorted(widths))) or "no size"))
    for line in missing:
        print(line)
    stale = [t for t in list(NOT_SHOWN) + list(ONE_SIZE)
             if t not in templates or all(w in shown.get(t, ()) for w in WIDTHS)]
    for t in stale:
        print("%d: kept in %s, but %s" % (t, "NOT_SHOWN" if t in NOT_SHOWN else "ONE_SIZE",
                                          "no template has it" if t not in templates else "tests show it at both sizes"))
    print("%d of %d dialog templates not shown at both sizes" % (len(missing), len(templates)))
    return 1 if missing or stale or unread else 0


if __name__ == "__main__":
    sys.exit(main())
