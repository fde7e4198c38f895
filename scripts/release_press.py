#!/usr/bin/env python3
"""Lists the button releases that act without their own press.

A window that acts on a release (WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP:
an `On?ButtonUp` handler, or a `case` or `msg ==` branch of a window
procedure) must act only when it took the press the release ends: a
release alone comes when the press was dropped, given before the window
showed, or taken by a window that closed on it (a chooser closed by a
right press leaves its release to the map beneath). So a handler that acts
must check its press: read a mark that the same window's press handler (or
a method it calls) sets and spend it (reset it) in the release, or ask
whether it holds the capture. A handler that only passes the release on
(the default handling, its base's handler), lets go of its capture, or
resets a press mark acts on nothing.

An exception stands in ALLOWED under its file with the place (`Class::Method`
or `Function WM_?BUTTONUP`), a piece of the handler's code it excuses (the
call that acts) and why. An entry that matches no listed place, or a place
whose code no longer holds its piece, fails the check too.
Exit status 1 when a place is listed."""
import os
import re
import sys

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# platform/win/ is the window system that routes the releases (and keeps
# the platform-wide rule: a release goes only with a press its top-level
# window took); the handlers are everywhere else.
FOLDERS = ["app", "commands", "duel", "editor", "engine", "events", "mainmap", "missions", "platform",
           "startup", "turn", "ui", "unlurn", "war", "world"]
SKIP = [os.path.join("platform", "win")]

ALLOWED = {
    "app/TavoView.cpp": {
        ("CTavoView::OnLButtonUp", "UpdateCursor(pt, false)"):
            "the button is up whoever took its press: the edge cursor turns back and edge scrolling stops",
    },
    "app/MovieCtrl.cpp": {
        ("CMovieCtrl::OnLButtonUp", "MouseNotify(kLeftUp, pt)"):
            "tells the movie's screen of the release, as the control's notice; no screen acts on that notice "
            "(CGameView acts on the press, the right press and the end)",
    },
    "app/VOCtrl.cpp": {
        ("CVOCtrl::WindowProc WM_LBUTTONUP", "code = kLButtonUp"):
            "reports the release to its dialog as the control's notice 2; every dialog acts on the press "
            "notices only and passes notice 2 by",
    },
    "missions/ChronologyDlg.cpp": {
        ("CChronologyListBox::WindowProc WM_LBUTTONUP", "dialog->FollowColumn(GetTopIndex())"):
            "keeps the columns scrolled together after whatever the list did; it acts on no row",
    },
    "platform/controls/ListBox.cpp": {
        ("ComboList::Proc WM_LBUTTONUP", "combo->ListDone(items->cur, true)"):
            "a combo's dropped list, which holds the mouse from the press on the combo that opened it: a press "
            "there dragged onto a row and released chooses it, as a combo box does",
    },
    "platform/controls/ToolTip.cpp": {
        ("ToolTip::Relay WM_LBUTTONUP", "Hide()"):
            "a tip hides at any button of the window it watches, whoever took the press; it acts on nothing else",
    },
}

UP = re.compile(r"\b(?:case\s+WM_(?:NC)?([LRM])BUTTONUP\s*:|(?:msg|message|m)\s*==\s*WM_(?:NC)?([LRM])BUTTONUP\b)")
DEF = re.compile(r"\b(?:(\w+)::)?(~?\w+)\s*\(([^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*)\)\s*(?:const\s*)?"
                 r"(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?\{")
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*(?:public|protected|private)?\s*"
                   r"(?:virtual\s+)?(\w+(?:::\w+)*))?[^;{]*\{")
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "do", "else"}


def sources(root):
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(root, folder)):
            rel = os.path.relpath(d, root)
            if any(rel == s or rel.startswith(s + os.sep) for s in SKIP):
                continue
            for f in sorted(files):
                if f.endswith((".h", ".cpp")):
                    yield os.path.join(d, f)


class Source:
    def __init__(self, root):
        self.text = {}
        self.base = {}
        # (class, method) -> [(path, body)]; class "" for free functions and
        # methods written inside a struct that has no name we read.
        self.methods = {}
        # Every definition's span: (path, start, end, name).
        self.spans = []
        for path in sources(root):
            with open(path, encoding="utf-8", errors="replace") as f:
                s = cppscan.blank_comments(f.read(), blank_literals=True)
            rel = os.path.relpath(path, root)
            self.text[rel] = s
            classes = []
            for m in CLASS.finditer(s):
                brace = m.end() - 1
                classes.append((brace, cppscan.block_end(s, brace), m.group(1)))
                if m.group(2):
                    self.base[m.group(1)] = m.group(2).split("::")[-1]
            for m in DEF.finditer(s):
                if m.group(2) in KEYWORDS:
                    continue
                brace = m.end() - 1
                end = cppscan.block_end(s, brace)
                owner = m.group(1)
                if not owner:
                    inside = [c for c in classes if c[0] < m.start() < c[1]]
                    owner = min(inside, key=lambda c: c[1] - c[0])[2] if inside else ""
                body = s[brace:end]
                self.methods.setdefault((owner, m.group(2)), []).append((rel, body))
                self.spans.append((rel, brace, end, (owner + "::" if owner else "") + m.group(2), owner))

    def chain(self, cls):
        out, seen = [], set()
        while cls and cls not in seen:
            seen.add(cls)
            out.append(cls)
            cls = self.base.get(cls)
        return out

    def bodies(self, cls, name, path=None):
        """The bodies of `name` in the class or its nearest base that defines
        it; for a free function or a nameless struct, those of the file."""
        for c in self.chain(cls) if cls else [""]:
            found = [b for p, b in self.methods.get((c, name), []) if c or p == path]
            if found:
                return found
        return []

    def calls(self, body):
        return {m.group(2) for m in re.finditer(r"(?:\b(\w+)::)?\b(\w+)\s*\(", body)} - KEYWORDS

    def with_calls(self, cls, body, path, leave=()):
        """The body and the bodies of the methods it calls, one level down:
        a press mark is often set by a helper (`Press`, `DragStart`) or by
        the base's handler. The methods named in `leave` are left out."""
        out = [body]
        for m in re.finditer(r"(?:\b(\w+)::)?\b(\w+)\s*\(", body):
            qual, name = m.group(1), m.group(2)
            if name in KEYWORDS or name in leave:
                continue
            if qual and qual in self.base or qual in {c for c, _ in self.methods}:
                out += self.bodies(qual, name, path)
            else:
                out += self.bodies(cls, name, path)
        return "\n".join(out)

    def enclosing(self, path, pos):
        inside = [sp for sp in self.spans if sp[0] == path and sp[1] < pos < sp[2]]
        return min(inside, key=lambda sp: sp[2] - sp[1]) if inside else None


ASSIGN = r"(?:\b{m}\s*(?:[-+*/|&]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*{m}\b|std::exchange\(\s*{m}\b|&\s*{m}\b)"
MEMBER = re.compile(r"\b(m_\w+|[a-z]\w*_)(?!\w)")
# What passes a release on, or only lets go of the window's capture.
FORWARD = [
    re.compile(r"\bDefault\(\)\s*;"),
    re.compile(r"\breturn\b[^;]*;"),
    re.compile(r"\bbreak\s*;"),
    re.compile(r"(?:\b\w+::)?On[LRM]ButtonUp\s*\([^;]*\)\s*;"),
    re.compile(r"\bif\s*\(\s*(?:::)?GetCapture\(\)\s*==\s*[\w>-]+\s*\)\s*(?:::)?ReleaseCapture\(\)\s*;"),
    re.compile(r"(?:::)?ReleaseCapture\(\)\s*;"),
    re.compile(r"\(void\)\s*\w+(?:\s*,\s*\(void\)\s*\w+)*\s*;"),
]


def acts(body, marks):
    rest = body
    for f in FORWARD:
        rest = f.sub(" ", rest)
    # Spending a press mark is no act.
    for m in marks:
        rest = re.sub(r"\b%s\s*=[^=;][^;]*;" % re.escape(m), " ", rest)
    return re.sub(r"[\s{}();]", "", rest) != ""


def spends_press(up, down):
    """A mark the press sets that the release reads and resets, or a look at the capture."""
    rest = FORWARD[4].sub(" ", up)
    if re.search(r"\bGetCapture\(\)", rest):
        return True
    for m in set(MEMBER.findall(up)):
        assign = re.compile(ASSIGN.format(m=re.escape(m)))
        if not assign.search(down):
            continue
        sets = list(assign.finditer(up))
        uses = list(re.finditer(r"\b%s\b" % re.escape(m), up))
        exchanged = any(a.group(0).startswith("std::exchange") for a in sets)
        if sets and (exchanged or len(uses) > len(sets)):
            return True
    return False


def branch_body(s, m):
    """The code a release's `case` (and the labels beside it) or `== ` test runs."""
    if m.group(0).startswith("case"):
        i = m.end()
        while True:
            nxt = re.match(r"\s*(?:case\s+[^:]+|default)\s*:", s[i:])
            if not nxt:
                break
            i += nxt.end()
        depth, j = 0, i
        while j < len(s):
            c = s[j]
            if c in "{(":
                depth += 1
            elif c in "})":
                if depth == 0:
                    break
                depth -= 1
            elif depth == 0 and re.match(r"\b(?:case\b|default\s*:)", s[j:]) and not s[j - 1].isalnum():
                break
            j += 1
        return s[i:j], s[m.start():i]
    # `if (msg == WM_?BUTTONUP ...) { ... }` or a statement.
    k = s.find(")", m.end())
    brace = s.find("{", k)
    semi = s.find(";", k)
    if brace >= 0 and (semi < 0 or brace < semi):
        return s[brace:cppscan.block_end(s, brace)], ""
    return s[k + 1:semi + 1], ""


def down_of(src, path, s, cls, fn_span, button):
    """What the window does on a press of the button: its press handlers, or
    the press branches of the same window procedure."""
    out = []
    if fn_span is None:
        for name in ("On%sButtonDown" % button, "On%sButtonDblClk" % button):
            for b in src.bodies(cls, name, path):
                out.append(src.with_calls(cls, b, path))
        return "\n".join(out)
    _, a, z, _, owner = fn_span
    body = s[a:z]
    for m in re.finditer(r"\b(?:case\s+WM_(?:NC)?%sBUTTON(?:DOWN|DBLCLK)\s*:|==\s*WM_(?:NC)?%sBUTTON(?:DOWN|DBLCLK)\b)"
                         % (button, button), body):
        b, _ = branch_body(body, m)
        out.append(src.with_calls(owner, b, path))
    return "\n".join(out)


def shared(src, cls, path, body, span, s, button):
    """The methods both the release and the press call (a cursor's refresh):
    what they set is no mark of the press."""
    if span is None:
        press = [b for n in ("On%sButtonDown" % button, "On%sButtonDblClk" % button) for b in src.bodies(cls, n, path)]
    else:
        press = [s[span[1]:span[2]]]
    called = set()
    for b in press:
        called |= src.calls(b)
    return src.calls(body) & called


def places(root):
    """Every release handler: (path, line, place, folded body, sound)."""
    src = Source(root)
    found = []
    for (cls, name), defs in src.methods.items():
        um = re.fullmatch(r"On([LRM])ButtonUp", name)
        if not um:
            continue
        for path, body in defs:
            if not cls and path.startswith("platform"):
                continue
            s = src.text[path]
            line = s[:s.find(body)].count("\n") + 1
            down = down_of(src, path, s, cls, None, um.group(1))
            up = src.with_calls(cls, body, path, shared(src, cls, path, body, None, s, um.group(1)))
            marks = [m for m in set(MEMBER.findall(body)) if re.search(ASSIGN.format(m=re.escape(m)), down)]
            sound = not acts(body, marks) or spends_press(up, down)
            found.append((path, line, "%s::%s" % (cls, name), cppscan.fold(body), sound))
    for path, s in src.text.items():
        taken = 0
        for m in UP.finditer(s):
            if m.start() < taken:
                continue  # a label stacked with one already read
            button = m.group(1) or m.group(2)
            body, labels = branch_body(s, m)
            taken = m.start() + len(labels)
            # A branch the release shares with the press of its button acts on the two alike.
            span = src.enclosing(path, m.start())
            fn = span[3] if span else ""
            owner = span[4] if span else ""
            line = s[:m.start()].count("\n") + 1
            down = down_of(src, path, s, owner, span, button) if span else ""
            up = src.with_calls(owner, body, path, shared(src, owner, path, body, span, s, button))
            marks = [k for k in set(MEMBER.findall(body)) if re.search(ASSIGN.format(m=re.escape(k)), down)]
            sound = not acts(body, marks) or spends_press(up, down)
            place = ("%s WM_%sBUTTONUP" % (fn, button)).strip()
            found.append((path, line, place, cppscan.fold(body), sound))
    return found


def judge(root, allowed=None):
    """(the places listed, the entries that excuse nothing)."""
    allowed = ALLOWED if allowed is None else allowed
    listed, stale = [], []
    used = set()
    for path, line, place, body, sound in places(root):
        if sound:
            continue
        entry = None
        for (where, piece), why in allowed.get(path, {}).items():
            if where == place and piece in body:
                entry = (path, where, piece)
                break
        if entry and entry not in used:
            used.add(entry)
            continue
        listed.append("%s:%d: %s acts on a release without its own press" % (path, line, place))
    for path, entries in allowed.items():
        for (where, piece), why in entries.items():
            if (path, where, piece) not in used:
                stale.append("%s: the entry for %s (%r) excuses no place that acts on a release alone"
                             % (path, where, piece))
            if not why.strip():
                stale.append("%s: the entry for %s gives no reason" % (path, where))
    return listed, stale


def main():
    listed, stale = judge(ROOT)
    for line in listed + stale:
        print(line)
    return 1 if listed or stale else 0


if __name__ == "__main__":
    sys.exit(main())
