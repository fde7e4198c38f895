#!/usr/bin/env python3
"""Lists the windows that lose the second press of a quick pair.

Every window class the game and the platform register takes double clicks,
so the second press of two quick clicks at one place reaches a window as
WM_LBUTTONDBLCLK (WM_RBUTTONDBLCLK), never as a press; a window that acts
only on presses, or judges a click at its release by what its press set,
loses that second click unless it handles the double click too. This finds,
over the whole source (comments and dead code blanked):

- a window class that handles a press of a button (`OnLButtonDown`,
  `OnRButtonDown`) and neither handles the double click of that button
  itself nor inherits a double-click handler that calls the press handler
  through the class (an unqualified `OnLButtonDown(...)`, which reaches the
  override);
- a function that picks a button's press out of the window messages
  (`case WM_LBUTTONDOWN`, `msg == WM_LBUTTONDOWN`) and never names that
  button's double click;
- a function that picks a press out of a picture control's notices
  (`CVOCtrl::kLButtonDown`) and never names the double click's
  (`CVOCtrl::kLButtonDblClk`).

A place whose double click means something else, or whose second press
has nothing left to act on, stands in ALLOWED with the reason: the key names
the one place it excuses (`Class::OnLButtonDown`, or `file:function:message`),
and an entry that excuses nothing fails too. `--list` prints every place
judged, excused or not. Exit status 1 when a place is listed."""
import os
import re
import sys

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["app", "commands", "duel", "editor", "engine", "events", "mainmap", "missions", "platform", "startup",
           "turn", "ui", "war", "world"]

# Places where a double click has its own meaning, or the second press has
# nothing left to act on. Each names the one place it excuses and says why.
ALLOWED = {
    # A double click of its own meaning.
    "CGameListCtrl::OnLButtonDown":
        "a game list's double click is the list view's own (NM_DBLCLK, which its dialogs take to open or choose "
        "the row): it does not toggle the row's check a second time",
    # The first press of the pair closes or ends what the second would press.
    "CLogoView::OnLButtonDown": "the first press skips the logo; nothing is left for the second to skip",
    "CLogoView::OnRButtonDown": "the first press skips the logo; nothing is left for the second to skip",
    "CTitleView::OnLButtonDown": "the first press skips the title's opening; nothing is left for the second",
    "CTitleView::OnRButtonDown": "the first press skips the title's opening; nothing is left for the second",
    "CMovieCtrl::OnRButtonDown": "the right press's notice stops the movie; the second finds none playing",
    "CStartupDlg::OnRButtonDown": "a plain right press ends the program; nothing is left for the second",
    "CStartupLoadDlg::OnRButtonDown": "a plain right press ends the program; nothing is left for the second",
    "CTavoDlg::OnRButtonDown":
        "a plain right press cancels the modal dialog, gone before the second; one the press leaves open does "
        "nothing with a press either",
    "CWarBushouDetailDlg::OnLButtonDown":
        "with the result decided the first press closes the window; before that the press is the dialog "
        "base's drag, whose double click drags too",
    "duel/IkkiTournamentDlg.cpp:CIkkiTournamentDlg::OnCommand:kLButtonDown":
        "the first press closes the bracket's window; nothing is left for the second",
    "platform/controls/ToolTip.cpp:ToolTip::Relay:WM_LBUTTONDOWN": "the first press hid the tip; the second finds it hidden",
    "platform/controls/ToolTip.cpp:ToolTip::Relay:WM_RBUTTONDOWN": "the first press hid the tip; the second finds it hidden",
    "platform/controls/ListBox.cpp:ComboBox::Proc:WM_LBUTTONDOWN":
        "the first press drops the list, which takes the pointer: the pair's second press is the list's",
    "platform/controls/ListBox.cpp:ComboList::Proc:WM_LBUTTONDOWN":
        "a press in the dropped list chooses on its release and closes it, and one outside closes it: the "
        "pair's second press finds no list; the first press on its arrow leaves the pointer to the scroll bar, "
        "which takes the second as a press",
    # The second press reaches what the press handler reads another way.
    "CDIBCheckButton::OnLButtonDown":
        "the button takes its double click as a press (CDIBButton hands it to the push button, which presses), "
        "and the rectangle the release reads is this same button's, remembered by the pair's first press",
    "CBuyItemDlg::OnLButtonDown":
        "the choice it reads changes only by the picker's presses, which the picker hands on as presses, double "
        "clicks included; a double click on the dialog's body changes no choice",
    "CTheaterDlg::OnRButtonDown":
        "the stage control covers the dialog but for its one-pixel rim: a right press there, double clicks "
        "included, comes as the control's right-press notice",
    # No window of the game answers what the press does.
    "platform/controls/ListView.cpp:ListView::Proc:WM_RBUTTONDOWN":
        "no list of the game answers a right click (NM_RCLICK), so the press only lights the row",
}

BUTTONS = ("L", "R")
CLASS_DECL = re.compile(r"\b(?:class|struct)\s+(\w+)\s+(?:final\s+)?:\s*(?:public\s+|protected\s+|private\s+)?"
                        r"(?:virtual\s+)?([\w:]+)")
CONTROL_HEAD = re.compile(r"\b(?:if|for|while|switch|catch)\s*$")


def sources(root):
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    yield os.path.join(d, f)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return cppscan.blank_dead(cppscan.blank_comments(f.read(), blank_literals=True))


def open_braces(s):
    """For each index of an opening brace, the index of the brace enclosing it (or -1)."""
    parent, stack = {}, []
    for i, c in enumerate(s):
        if c == "{":
            parent[i] = stack[-1] if stack else -1
            stack.append(i)
        elif c == "}" and stack:
            stack.pop()
    return parent


def enclosing_function(s, pos, parent):
    """(name, body start, body end) of the innermost function or lambda around `pos`."""
    # The innermost brace open at pos.
    depth, i = 0, pos
    while i >= 0:
        c = s[i]
        if c == "}":
            depth += 1
        elif c == "{":
            if depth == 0:
                break
            depth -= 1
        i -= 1
    while i >= 0:
        head = s[:i].rstrip()
        head = re.sub(r"(?:\b(?:const|override|noexcept|final|mutable)\s*|->\s*[\w:<>*& ]+)*$", "", head).rstrip()
        if head.endswith(")"):
            # The bracket's own opening, and the word before it.
            d, j = 0, len(head) - 1
            while j >= 0:
                d += {")": 1, "(": -1}.get(head[j], 0)
                if d == 0:
                    break
                j -= 1
            before = head[:j]
            if not CONTROL_HEAD.search(before):
                if re.search(r"\]\s*$", before):
                    # A lambda is judged alone, named after the function it is in.
                    outer, _, _ = enclosing_function(s, i - 1, parent) if i > 0 else ("?", 0, 0)
                    return (outer + ".lambda", i, cppscan.block_end(s, i))
                name = re.search(r"([\w:~]+)\s*$", before)
                return (name.group(1) if name else "?", i, cppscan.block_end(s, i))
        i = parent.get(i, -1)
    return ("?", 0, len(s))


def judge(root, allowed=None):
    """(places listed, every place judged with its key). The script's own
    ALLOWED is held against the tree only when that is this source; a table
    given is always held against the tree it judges."""
    stale = allowed is not None or os.path.samefile(root, ROOT)
    allowed = ALLOWED if allowed is None else allowed
    texts = {os.path.relpath(p, root): read(p) for p in sources(root)}
    base, members, bodies, where = {}, {}, {}, {}
    for rel, s in texts.items():
        for m in CLASS_DECL.finditer(s):
            brace = s.find("{", m.end())
            if brace < 0 or ";" in s[m.end():brace]:
                continue
            name = m.group(1)
            base[name] = m.group(2).split("::")[-1]
            where[name] = rel
            body = s[brace:cppscan.block_end(s, brace)]
            members[name] = set(re.findall(r"\b(On[LR]Button(?:Down|DblClk))\s*\(", body))
            for k in re.finditer(r"\b(On[LR]ButtonDblClk)\s*\([^)]*\)[^{;]*\{", body):
                b = body[k.end() - 1:cppscan.block_end(body, k.end() - 1)]
                bodies.setdefault(name, {})[k.group(1)] = b
        # Handlers defined outside their class.
        for k in re.finditer(r"\b(\w+)::(On[LR]ButtonDblClk)\s*\([^)]*\)[^{;]*\{", s):
            b = s[k.end() - 1:cppscan.block_end(s, k.end() - 1)]
            bodies.setdefault(k.group(1), {})[k.group(2)] = b

    def handles(cls, button):
        down, dbl = "On%sButtonDown" % button, "On%sButtonDblClk" % button
        if dbl in members.get(cls, ()):
            return True
        c = base.get(cls)
        while c:
            b = bodies.get(c, {}).get(dbl)
            if b is not None:
                # The inherited double click reaches this class's press only
                # through an unqualified call.
                return re.search(r"(?<![\w:.>])%s\s*\(" % down, b) is not None
            c = base.get(c)
        return False

    places = []
    for cls in sorted(members):
        for button in BUTTONS:
            if "On%sButtonDown" % button in members[cls]:
                key = "%s::On%sButtonDown" % (cls, button)
                places.append((key, where[cls], handles(cls, button)))

    press = re.compile(r"(?:\bcase\s+|==\s*)(WM_([LR])BUTTONDOWN)\b|\b(WM_([LR])BUTTONDOWN)\s*==")
    notice = re.compile(r"\bCVOCtrl::k([LR])ButtonDown\b")
    for rel, s in sorted(texts.items()):
        parent = open_braces(s)
        spans = []
        for m in CLASS_DECL.finditer(s):
            brace = s.find("{", m.end())
            if brace >= 0 and ";" not in s[m.end():brace]:
                spans.append((brace, cppscan.block_end(s, brace), m.group(1)))

        def owner(pos, name):
            """The function's name with its class: written on it, or the innermost class around it."""
            if "::" in name:
                return "::".join(name.split("::")[-2:])
            inside = [(a, c) for a, b, c in spans if a < pos < b]
            return "%s::%s" % (max(inside)[1], name) if inside else name

        seen = set()
        for m in press.finditer(s):
            msg = m.group(1) or m.group(3)
            button = m.group(2) or m.group(4)
            name, a, b = enclosing_function(s, m.start(), parent)
            key = "%s:%s:%s" % (rel, owner(m.start(), name), msg)
            if (key, a) in seen:
                continue
            seen.add((key, a))
            places.append((key, rel, re.search(r"\bWM_%sBUTTONDBLCLK\b" % button, s[a:b]) is not None))
        for m in notice.finditer(s):
            button = m.group(1)
            if button == "R":
                continue  # the picture control reports no right double click
            name, a, b = enclosing_function(s, m.start(), parent)
            key = "%s:%s:kLButtonDown" % (rel, owner(m.start(), name))
            if (key, a) in seen:
                continue
            seen.add((key, a))
            places.append((key, rel, re.search(r"\bCVOCtrl::kLButtonDblClk\b", s[a:b]) is not None))

    listed = []
    keys = [k for k, _, _ in places]
    for key, rel, ok in places:
        if not ok and key not in allowed:
            listed.append("%s (%s): a press handled, its double click lost" % (key, rel))
    if stale:
        for key in sorted(allowed):
            if key not in keys:
                listed.append("%s: ALLOWED holds it, but no such place presses" % key)
            elif keys.count(key) > 1:
                listed.append("%s: ALLOWED holds it for more than one place" % key)
            elif all(ok for k, _, ok in places if k == key):
                listed.append("%s: ALLOWED holds it, but it handles its double click" % key)
    return listed, places


def main():
    listed, places = judge(ROOT)
    if "--list" in sys.argv:
        for key, rel, ok in places:
            print("%-70s %s" % (key, "double click handled" if ok else ALLOWED.get(key, "LOST")))
    for line in listed:
        print(line)
    print("places judged: %d, excused: %d, listed: %d" % (len(places), len(ALLOWED), len(listed)), file=sys.stderr)
    return 1 if listed else 0


if __name__ == "__main__":
    sys.exit(main())
