#!/usr/bin/env python3
"""Lists state that one mouse gesture leaves for the next: a member (an
anchor, a pressed cell or button, a dragging flag, a hover, an armed
command) that a window's press handler sets and its move or release handler
reads, where the press may end (an early return, a branch that skips it)
without setting or clearing it. The move or release that follows such a
press reads what the gesture before it left there: rows checked that the
player never chose. Each press starts from what it set itself.

A press is an On[LRM]ButtonDown function or a `case WM_[LRM]BUTTONDOWN:` of
a window procedure; what comes later is OnMouseMove, On[LRM]ButtonUp and
their messages. The handlers of a class are read together with the helpers
they call that the class's files define (a setter under another name, a
helper that sets the member in only one of its branches), and a reference
bound to a member stands for it. A member set in every branch of an if is
not taken as set after it: clear it first, as the press begins.

An exception stands in ALLOWED below: its path, the press handler, the
member, and a reason that names the member and says why the move or
release cannot read it as an earlier gesture left it. An entry that
excuses nothing, one given twice, or one whose reason does not name its
member, fails.

usage: scripts/gesture_state.py   (exits 1 naming each place)
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cppscan  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("app", "commands", "duel", "editor", "engine", "events", "lurnsnd", "mainmap", "missions", "platform",
           "startup", "turn", "ui", "unlurn", "war", "wiring", "world")
SOURCES = (".cpp", ".h")

PRESS_FUNC = re.compile(r"^On[LRM]ButtonDown$")
LATER_FUNC = re.compile(r"^(?:OnMouseMove|On[LRM]ButtonUp)$")
PRESS_MSG = {"WM_LBUTTONDOWN", "WM_RBUTTONDOWN", "WM_MBUTTONDOWN"}
LATER_MSG = {"WM_MOUSEMOVE", "WM_LBUTTONUP", "WM_RBUTTONUP", "WM_MBUTTONUP"}
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype", "static_assert",
            "defined", "noexcept", "requires"}

# A member: the game's m_name, or the platform's name_.
MEMBER = r"(?:m_\w+|[a-z]\w*_)\b"
SET = re.compile(r"(?<![\w.>:])(?:this->)?(" + MEMBER + r")(?:\[[^\]]*\])?\s*(?:=(?!=)|\+=|-=|\|=|&=|\^=|\+\+|--)"
                 r"|(?:\+\+|--)\s*(?:this->)?(" + MEMBER + r")"
                 r"|(?<![\w.>:])(?:this->)?(" + MEMBER + r")\s*\.\s*(?:reset|clear)\s*\(")
USE = re.compile(r"(?<![\w.>:])(?:this->)?(" + MEMBER + r")")
ALIAS = re.compile(r"\b\w[\w:<>]*\s*&\s*(\w+)\s*=\s*(?:this->)?(" + MEMBER + r")\s*;")
CALL = re.compile(r"(?<![\w.>:])(\w+)\s*\(")
RETURN = re.compile(r"\breturn\b")
CASE = re.compile(r"\bcase\s+(\w+)\s*:|\bdefault\s*:")
CONTROL = re.compile(r"\b(?:if|else|for|while|do|case|default)\b")

# path: [(press handler, member, reason)]. The reason names the member and
# says why nothing later reads it as an earlier gesture left it.
ALLOWED = {
    "app/TavoView.cpp": [
        ("CTavoView::OnLButtonDown", "m_cursorId",
         "m_cursorId is the pointer's shape now shown, no press's state: UpdateCursor, on every press, move "
         "and release, holds the shape wanted there against it so as to set only a changed one"),
    ],
    "platform/controls/Button.cpp": [
        ("Button::case WM_LBUTTONDOWN", "pushed_",
         "pushed_ is read by the move and the release only while the button holds the capture, which every "
         "press but a group box's takes with it, and WM_CAPTURECHANGED clears it when the capture goes"),
    ],
    "platform/controls/Edit.cpp": [
        ("Edit::case WM_LBUTTONDOWN", "scroll_",
         "scroll_ is the text's scroll offset, which Moved() keeps for the caret; the move reads it to find "
         "the pointer in the text as shown, and only while the edit holds the capture its press took"),
        ("Edit::case WM_LBUTTONDOWN", "top_",
         "top_ is the first line shown, which Moved() keeps for the caret; the move reads it to find the "
         "pointer in the text as shown, and only while the edit holds the capture its press took"),
    ],
    "platform/controls/ListView.cpp": [
        ("ListView::case WM_LBUTTONDOWN", "pressPt_",
         "pressPt_ is read by the move only beside pressRow_ >= 0, and every press sets pressRow_ afresh, "
         "with pressPt_ whenever it names a row"),
    ],
    "platform/controls/ScrollBar.cpp": [
        ("ScrollBar::case WM_LBUTTONDOWN", "pressed_",
         "pressed_ is read by the move only while the bar holds the capture, which a press on a greyed bar "
         "never takes; losing the capture runs Release(), which clears pressed_"),
        ("ScrollBar::case WM_LBUTTONDOWN", "grab_",
         "grab_ is read by the move only while pressed_ is the thumb under the bar's capture, and the press "
         "that pressed the thumb set grab_ with it"),
        ("ScrollBar::case WM_LBUTTONDOWN", "track_",
         "track_ is read by the move only while pressed_ is the thumb under the bar's capture, and the press "
         "that pressed the thumb set track_ with it"),
    ],
    "platform/controls/TreeCtrl.cpp": [
        ("TreeCtrl::case WM_LBUTTONDOWN", "pressPt_",
         "pressPt_ is read by the move only beside a press_ that every press clears first and sets, with "
         "pressPt_, only on an item"),
    ],
    "ui/CustomSlider.cpp": [
        ("CCustomSlider::OnLButtonDown", "m_pos",
         "m_pos is the slider's value, no press's state: the move sets it from the pointer only while "
         "m_pressed, which every press sets afresh, is the track"),
        ("CCustomSlider::OnLButtonDown", "m_timer",
         "m_timer is the repeat timer's id: the release and a greyed slider stop it, and an arrow's press "
         "starts one only when none runs"),
    ],
    "ui/GameListCtrl.cpp": [
        ("CGameListCtrl::OnLButtonDown", "m_anchor",
         "m_anchor is the Shift+click's anchor, the last row pressed, which a press elsewhere keeps as the "
         "list view keeps its own mark; the move and the release read m_anchor only while m_pressOnRow, which "
         "every press sets afresh, says this very press set it"),
    ],
    "ui/GameDlg.cpp": [
        ("CGameDlg::OnLButtonDown", "m_dragDepth",
         "m_dragDepth counts the presses of the drag now held: a press that starts none (another button held "
         "too, a dialog that may not be dragged) leaves it as that drag or the last release left it, and "
         "OnCancelMode sets it to 0"),
        ("CGameDlg::OnLButtonDown", "m_dragPoint",
         "m_dragPoint is read by the move only while m_dragDepth >= 1, and the press that made it 1 set it"),
    ],
}


def functions(code):
    """Every function body of a source: (name, class or None, start, end),
    the start just past its `{` and the end at its `}`."""
    out = []
    classes = [(m.group(1), m.end() - 1) for m in
               re.finditer(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;]*)?\{", code)]
    spans = [(name, b, cppscan.block_end(code, b)) for name, b in classes]
    for m in re.finditer(r"\{", code):
        b = m.start()
        head = code[max(0, b - 400):b]
        h = re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?(?:->\s*[\w:<>*&\s]+)?$", head)
        if not h:
            continue
        close = max(0, b - 400) + h.start()
        depth, i = 0, close
        while i >= 0:
            depth += {")": 1, "(": -1}.get(code[i], 0)
            if depth == 0:
                break
            i -= 1
        before = code[max(0, i - 300):i]
        n = re.search(r"((?:\w+::)*)(~?\w+)\s*$", before)
        if not n or n.group(2) in KEYWORDS or before.rstrip().endswith("]"):
            continue
        name = n.group(2)
        owner = n.group(1)[:-2].split("::")[-1] if n.group(1) else None
        if owner is None:
            inside = [(s, nm) for nm, s, e in spans if s < b < e]
            owner = max(inside)[1] if inside else None
        out.append((name, owner, b + 1, cppscan.block_end(code, b) - 1))
    return out


def case_blocks(code, start, end):
    """The blocks of a switch's cases within [start, end): (labels, from, to)."""
    out = []
    labels, begin = [], None
    for m in CASE.finditer(code, start, end):
        depth = code.count("{", start, m.start()) - code.count("}", start, m.start())
        if begin is not None and code[begin:m.start()].strip():
            if depth == begin_depth:
                out.append((labels, begin, m.start()))
                labels = []
        if not labels or depth == begin_depth:
            begin_depth = depth
        labels.append(m.group(1) or "default")
        begin = m.end()
    if labels and begin is not None:
        # The last case runs to the end of its switch.
        depth, j = 0, begin
        while j < end:
            depth += {"{": 1, "}": -1}.get(code[j], 0)
            if depth < 0:
                break
            j += 1
        out.append((labels, begin, j))
    return out


def enclosing_block(code, start, end, pos):
    """The span of the innermost block around pos within the body [start,
    end): braces, or the one statement a control word governs unbraced."""
    lo, hi = start, end
    opens = []
    for j in range(start, pos):
        c = code[j]
        if c == "{":
            opens.append(j)
        elif c == "}" and opens:
            opens.pop()
    if opens:
        lo = opens[-1] + 1
        hi = cppscan.block_end(code, opens[-1]) - 1
    # A case label within the block before pos makes what follows it conditional.
    seg = code[lo:pos]
    nested = seg
    while True:
        flat = re.sub(r"\{[^{}]*\}", ";", nested)
        if flat == nested:
            break
        nested = flat
    last = max(nested.rfind(";"), nested.rfind("{"), nested.rfind("}"))
    stmt = nested[last + 1:]
    if CONTROL.search(stmt) or re.search(r"\bcase\s+\w+\s*:|\bdefault\s*:", nested):
        # Governed by a control word: reaches to its statement's end only.
        k = pos
        depth = 0
        while k < hi:
            c = code[k]
            depth += {"(": 1, ")": -1, "{": 1, "}": -1}.get(c, 0)
            if c == ";" and depth == 0:
                break
            k += 1
        return pos, k
    return lo, hi


class Reader:
    """The functions of one class's files, and what each sets on every path."""

    def __init__(self, code, funcs):
        self.code = code
        self.by_name = {}
        for f in funcs:
            self.by_name.setdefault(f[0], []).append(f)

    def sets(self, start, end, depth=0):
        """[(member, position, block)] set within [start, end): directly, by
        a reference bound to it, or by a helper of the class's files that
        sets it on every path (at the call, for the call's block)."""
        code = self.code
        aliases = {m.group(1): (m.group(2), m.start(1)) for m in ALIAS.finditer(code, start, end)}
        out = []
        for m in SET.finditer(code, start, end):
            name = m.group(1) or m.group(2) or m.group(3)
            out.append((name, m.start()))
        for alias, (member, bound) in aliases.items():
            assign = re.compile(r"(?<![\w.>:])" + re.escape(alias) + r"\s*(?:=(?!=)|\+=|-=|\+\+|--)")
            out.extend((member, m.start()) for m in assign.finditer(code, start, end) if m.start() != bound)
        found = [(n, p, enclosing_block(code, start, end, p)) for n, p in out]
        if depth < 3:
            for m in CALL.finditer(code, start, end):
                for name, _, s, e in self.by_name.get(m.group(1), ()):
                    if PRESS_FUNC.match(name) or LATER_FUNC.match(name) or s <= m.start() < e:
                        continue
                    for member in {x for x, _, _ in self.sets(s, e, depth + 1)}:
                        # A helper that sets it on only some of its paths
                        # sets it for no exit of the caller.
                        whole = self.every_path(s, e, member, depth + 1)
                        found.append((member, m.start(),
                                      enclosing_block(code, start, end, m.start()) if whole else (-1, -2)))
        return found

    def exits(self, start, end):
        body = self.code[start:end]
        out = [start + m.start() for m in RETURN.finditer(body)]
        tail = body.rstrip()
        if not re.search(r"\breturn\b[^;]*;\s*$", tail):
            out.append(end)
        return out

    def uncovered(self, start, end, member, depth=0):
        sets = [(p, b) for n, p, b in self.sets(start, end, depth) if n == member]
        return [x for x in self.exits(start, end) if not any(p < x and b[0] <= x <= b[1] for p, b in sets)]

    def every_path(self, start, end, member, depth=0):
        return not self.uncovered(start, end, member, depth)

    def reads(self, start, end, depth=0):
        code = self.code
        out = set()
        for m in USE.finditer(code, start, end):
            after = code[m.end():m.end() + 3]
            if re.match(r"\s*=(?!=)", after):
                continue
            out.add(m.group(1))
        if depth < 3:
            for m in CALL.finditer(code, start, end):
                for name, _, s, e in self.by_name.get(m.group(1), ()):
                    if not (PRESS_FUNC.match(name) or LATER_FUNC.match(name)):
                        out |= self.reads(s, e, depth + 1)
        return out


def group_files(root):
    """Sources grouped by folder and stem: a class's header with its source."""
    groups = {}
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for f in sorted(files):
                if f.endswith(SOURCES):
                    stem = os.path.join(os.path.relpath(dirpath, root), os.path.splitext(f)[0])
                    groups.setdefault(stem, []).append(os.path.join(dirpath, f))
    return groups


def find_places(root):
    """(path, line, member, exit text, press, later) of every press exit
    that leaves a member a later handler reads."""
    places = []
    for stem, paths in sorted(group_files(root).items()):
        texts = []
        for p in sorted(paths):
            with open(p, encoding="utf-8", errors="replace") as f:
                texts.append((p, cppscan.blank_comments(f.read(), blank_literals=True)))
        code = "\n".join(t for _, t in texts)
        if not re.search(r"ButtonDown|BUTTONDOWN", code):
            continue
        offsets, at = [], 0
        for p, t in texts:
            offsets.append((at, p))
            at += len(t) + 1
        funcs = functions(code)
        reader = Reader(code, funcs)
        handlers = {}  # class -> ([press (name, start, end)], [later (name, start, end)])
        for name, owner, s, e in funcs:
            press, later = handlers.setdefault(owner, ([], []))
            if PRESS_FUNC.match(name):
                press.append((name, s, e))
            elif LATER_FUNC.match(name):
                later.append((name, s, e))
            else:
                for labels, cs, ce in case_blocks(code, s, e):
                    if PRESS_MSG & set(labels):
                        press.append(("case " + "/".join(sorted(PRESS_MSG & set(labels))), cs, ce))
                    if LATER_MSG & set(labels):
                        later.append(("case " + "/".join(sorted(LATER_MSG & set(labels))), cs, ce))
        for owner, (press, later) in handlers.items():
            if not press or not later:
                continue
            read_by = {}
            for name, s, e in later:
                for member in reader.reads(s, e):
                    read_by.setdefault(member, name)
            for pname, s, e in press:
                for member in sorted({n for n, _, _ in reader.sets(s, e)} & set(read_by)):
                    # The first exit that leaves it is told; the others follow from the same cure.
                    for x in reader.uncovered(s, e, member)[:1]:
                        base, path = max(o for o in offsets if o[0] <= x)
                        line = code.count("\n", base, x) + 1
                        if x >= e:
                            text = f"end of {pname}"
                        else:
                            stop = code.find(";", x)
                            lstart = code.rfind("\n", 0, x) + 1
                            text = cppscan.fold(code[lstart:stop + 1])
                        places.append((os.path.relpath(path, root), line, member, text,
                                       f"{owner}::{pname}" if owner else pname, read_by[member]))
    return places


def check(places, allowed):
    """(places not excused, faults of the table)."""
    faults, left, used = [], [], set()
    for place in places:
        path, _, member, _, press, _ = place
        if (press, member) in {(p, m) for p, m, _ in allowed.get(path, ())}:
            used.add((path, press, member))
        else:
            left.append(place)
    for path, entries in allowed.items():
        seen = set()
        for press, member, reason in entries:
            if (press, member) in seen:
                faults.append(f"{path}: {press} {member} is given twice")
            seen.add((press, member))
            if (path, press, member) not in used:
                faults.append(f"{path}: {press} {member} excuses nothing (mend the entry or take it out)")
            if not re.search(r"(?<!\w)" + re.escape(member) + r"(?!\w)", reason or ""):
                faults.append(f"{path}: the reason for {press} {member} does not name {member}")
    return left, faults


def main():
    left, faults = check(find_places(ROOT), ALLOWED)
    for path, line, member, text, press, later in left:
        print(f"{path}:{line}: {press} may end here ({text}) with {member} as an earlier gesture left it; "
              f"{later} reads it")
    for f in faults:
        print(f)
    return 1 if left or faults else 0


if __name__ == "__main__":
    sys.exit(main())
