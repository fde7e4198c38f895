#!/usr/bin/env python3
"""Lists the game's dialogs that no test opens at both screen sizes.

Every test program looks over the layout of each dialog it shows
(tests/support/DialogLayoutAudit.cpp) and, after a whole run, writes which
dialogs it saw (template id and screen width) to
build/<preset>/tests/dialog-audit/. This reads every dialog template the
game declares in resources/*Templates.h and prints each one that no test
showed at 800x600 and at 1024x768, with the sizes it was seen at. A
template listed in NOT_SHOWN stands there with the reason no test opens it.
Exit status 1 when a dialog is listed.

Usage: dialog_layout_reach.py AUDIT_FOLDER"""
import os
import re
import sys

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

TABLE = re.compile(r"inline constexpr DialogTemplate (k\w+)\[\] = \{(.*?)\};", re.S)
# A row written out ({id, x, y, ...}) or made by a header's macro (TAVO_..._PAGE(id, ...)).
ENTRY = re.compile(r"\{\s*(\w+)\s*,\s*-?\d+\s*,\s*-?\d+\s*,|TAVO_\w+\(\s*(\w+)\s*,")


def declared():
    """Template id (as written: a figure or a constant) -> its header."""
    out = {}
    folder = os.path.join(ROOT, "resources")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".h") or name == "TestDialogTemplates.h":
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            text = f.read()
        constants = dict(re.findall(r"constexpr UINT (\w+) = (\d+);", text))
        for table in TABLE.finditer(text):
            for m in ENTRY.finditer(table.group(2)):
                key = m.group(1) or m.group(2)
                out[int(constants.get(key, key))] = name
    return out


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
    templates = declared()
    shown = seen(sys.argv[1])
    if not shown:
        print("no test wrote what it showed in %s: run the test programs whole first" % sys.argv[1])
        return 1
    missing = []
    for tid, header in sorted(templates.items()):
        widths = shown.get(tid, set())
        if all(w in widths for w in WIDTHS) or tid in NOT_SHOWN:
            continue
        missing.append("%d (%s): shown at %s" % (tid, header, ", ".join(map(str, sorted(widths))) or "no size"))
    for line in missing:
        print(line)
    stale = [t for t in NOT_SHOWN if t not in templates or all(w in shown.get(t, ()) for w in WIDTHS)]
    for t in stale:
        print("%d: kept in NOT_SHOWN, but %s" % (t, "no template has it" if t not in templates else "tests show it"))
    print("%d of %d dialog templates not shown at both sizes" % (len(missing), len(templates)))
    return 1 if missing or stale else 0


if __name__ == "__main__":
    sys.exit(main())
