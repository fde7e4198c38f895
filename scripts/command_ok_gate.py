#!/usr/bin/env python3
"""Lists the command dialogs whose 執行 is never greyed.

A command dialog (a class below CMainCommandDlg) that lets the player
choose something must grey its execute button while the choice cannot act:
a button drawn ready that does nothing teaches the player nothing. This
finds, over the whole source, every such dialog class or struct, declared
in a header or a source, whose own methods (code, not comments) and
those of its bases (below CMainCommandDlg) never enable or disable the
execute button, and prints them with the file that defines them. A dialog
whose choice is always complete when it opens (nothing to choose, or a
default the dialog takes) stands in ALWAYS_READY with the reason.
Exit status 1 when a dialog is listed."""
import os
import re
import sys

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["app", "commands", "editor", "events", "mainmap", "missions", "startup", "turn", "ui", "war", "world"]

# Dialogs that open with their choice complete, so their 執行 always acts.
ALWAYS_READY = {
    "CShikanDlg": "仕官 shows its text: nothing to choose",
    "CGeyaDlg": "下野 shows its text: nothing to choose",
    "CHanpanDlg": "反叛 shows its text: nothing to choose",
    "CPatrolDlg": "巡察 shows the officer's standing: nothing to choose",
    "CFollowerDlg": "起義 and 獨立 may go without followers",
}

# A call that can grey the button: one that only ever enables it
# (`EnableWindow(TRUE)`, or no argument) greys nothing.
GATE = re.compile(r"(GetExecuteButton\(\)|m_execute|GetDlgItem\(IDOK\)->)\s*\.?\s*EnableWindow\("
                  r"(?!\s*(?:TRUE|true|1)?\s*\))")


def sources(root):
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(root, folder)):
            for f in files:
                if f.endswith((".h", ".cpp")):
                    yield os.path.join(d, f)


def body_of(s, brace):
    return s[brace:cppscan.block_end(s, brace)]


def judge(root):
    """(the dialogs listed, every command dialog, those always ready)."""
    base, where, text, inline = {}, {}, {}, {}
    # A class or a struct, in a header or a source, and its first base.
    decl = re.compile(r"\b(?:class|struct)\s+(C\w+)\s+(?:final\s+)?:\s*(?:public\s+)?(?:virtual\s+)?(C\w+)")
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            # A call in a comment greys nothing.
            s = cppscan.blank_comments(f.read(), blank_literals=True)
        text[path] = s
        for m in decl.finditer(s):
            base[m.group(1)] = m.group(2)
            where[m.group(1)] = os.path.relpath(path, root)
            # The class's own body, where its methods may be written.
            brace = s.find("{", m.end())
            inline[m.group(1)] = body_of(s, brace) if brace >= 0 and ";" not in s[m.end():brace] else ""
    # What each class's own methods say, from every file that defines one.
    body = {}
    for path, s in text.items():
        for m in re.finditer(r"\b(C\w+)::\w+\s*\(", s):
            body.setdefault(m.group(1), set()).add(path)

    def chain(c):
        out = []
        while c in base and c != "CMainCommandDlg":
            out.append(c)
            c = base[c]
        return out if c == "CMainCommandDlg" else None

    def gates(c):
        for k in chain(c) or []:
            for path in body.get(k, ()):
                for m in re.finditer(r"\b%s::\w+\s*\([^)]*\)[^{;]*\{" % k, text[path]):
                    depth, i = 1, m.end()
                    while depth and i < len(text[path]):
                        depth += {"{": 1, "}": -1}.get(text[path][i], 0)
                        i += 1
                    if GATE.search(text[path][m.end():i]):
                        return True
            if GATE.search(inline.get(k, "")):
                return True
        return False

    dialogs = sorted(c for c in base if chain(c))
    # Only the dialogs the game opens: a class some other dialog derives from
    # is judged through its subclasses.
    leaves = [c for c in dialogs if not any(base.get(o) == c for o in dialogs)]
    listed = [c for c in leaves if c not in ALWAYS_READY and not gates(c)]
    found = [(c, where[c]) for c in listed]
    if os.path.samefile(root, ROOT):
        # An entry for a dialog the game no longer opens, or one that greys its 執行 after all.
        found += [(c, "ALWAYS_READY holds it, but it is no command dialog or it greys its 執行")
                  for c in sorted(ALWAYS_READY) if c not in leaves or gates(c)]
    return found, leaves


def main():
    found, leaves = judge(ROOT)
    listed = [c for c, _ in found]
    where = dict(found)
    for c in listed:
        print("%s (%s): its 執行 is never greyed" % (c, where[c]))
    print("command dialogs: %d, greying their 執行: %d, always ready: %d, listed: %d"
          % (len(leaves), len(leaves) - len(listed) - len([c for c in leaves if c in ALWAYS_READY]),
             len([c for c in leaves if c in ALWAYS_READY]), len(listed)), file=sys.stderr)
    return 1 if listed else 0


if __name__ == "__main__":
    sys.exit(main())
