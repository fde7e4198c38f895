#!/usr/bin/env python3
"""Lists the windows that show something later than the input acting on it.

A window that refills, repaints or re-reads what it shows on a timer, an
idle pass or a posted message lets an input arrive in between: a click
straight after a scroll acts on a row that does not show yet what it acts
on. The command dialogs (the classes below CMainCommandDlg) gather their
refreshes for the next tick of their update timer, and deliver whatever is
pending before any click, key or wheel reaches them (its
PreTranslateMessage); every other place that defers work is found here, over
the whole source, and must stand in KNOWN with what its deferred work does
and why no input acts on it before it is done:

- a definition of OnTimer, OnIdle or another idle step (OnIdleStep,
  OnIdleAnimate), inline in a class or out of it;
- a PostMessage or PostThreadMessage call, in any spelling (::, ->, .);
- a SetTimer call that names a callback of its own (its fourth argument),
  whose work then runs outside any OnTimer;
- a RequestUpdate call outside a class below CMainCommandDlg, where no
  input guard delivers it.

Each is named by its file and the function or class it stands in. Exit
status 1 when one is not in KNOWN, or when an entry of KNOWN names nothing
found (the code moved: the entry goes with it)."""
import collections
import hashlib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cppscan  # noqa: E402
from call_modes import arguments  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["app", "commands", "duel", "editor", "engine", "events", "lurnsnd", "mainmap", "missions", "startup",
           "tools", "turn", "ui", "unlurn", "war", "wiring", "world"]

# (file, where, kind): what the deferred work does, and why no input acts on
# it before it is done.
KNOWN = {
    ("app/GameView.cpp", "CGameView::StopMovie", "post"):
        "a finished movie is deleted after its own notice returns: nothing shown, nothing acted on",
    ("app/LogoView.cpp", "CLogoView::OnTimer", "timer"): "the logo's frames: no input but the one that skips it",
    ("app/MovieCtrl.cpp", "CMovieCtrl::OnTimer", "timer"): "a movie's frames: no input acts on a frame",
    ("app/TavoApp.cpp", "CTavoApp::OnIdle", "idle"):
        "runs the document's idle step and the view's (below); the heartbeat paces them",
    ("app/TavoApp.cpp", "CTavoApp::PreTranslateMessage", "post"):
        "F1 asks for the help window: it shows nothing that an input acts on",
    ("app/TavoDoc.cpp", "CTavoDoc::OnIdleStep", "idle"):
        "the information windows' pictures follow their focus; they are read, not acted on",
    ("app/TavoDoc.cpp", "CTavoDoc::SetTurnBushou", "post"):
        "1920 rebuilds the function panel when the turn leaves the player: its buttons act on the officer "
        "and city the panel was made with, what it shows",
    ("app/TavoDoc.cpp", "CTavoDoc::SetFocusToshi", "post"):
        "1900 rebuilds the town of the new city at the idle pass; the command panel follows the city at "
        "once, and a town picture clicked before acts on itself (a walker speaks)",
    ("app/TavoApp.cpp", "PumpMessagesFor", "callback timer"): "only wakes the wait of a pause: no work of its own",
    ("app/TavoView.cpp", "CTavoView::OnIdle", "idle"): "steps the view's animations: pictures only",
    ("editor/NewItemDlgs.cpp", "CNewItemPictureDlg::OnInitDialog", "post"):
        "a chooser with nothing to choose closes itself once it stands: no row to act on",
    ("events/ContestWindows.cpp", "CPoetryContestDlg::OnTimer", "timer"):
        "the contest's columns rise by themselves: no input acts on them",
    ("mainmap/MainMapView.cpp", "DeliverPanelCommandToView", "post"):
        "a panel's button reaches the view after the click's own handling; its id names what it acts on "
        "(1400 + a city, the look, the function page), not a row",
    ("mainmap/MainMapView.cpp", "CMainMapView::OnIdle", "idle"):
        "the town is rebuilt for the city it shows (the same city: a change of city rebuilds at once); its "
        "panels act on the officer and city they were made with",
    ("mainmap/MainMapView.cpp", "CMainMapView::OnTimer", "timer"): "wakes the idle pass above: nothing of its own",
    ("startup/StartupController.cpp", "CStartupController::PostExit", "post"): "asks the frame to close: nothing shown",
    ("startup/StartupView.cpp", "StartupRightClickExits", "post"): "asks the frame to close: nothing shown",
    ("startup/StartupView.h", "CStartupDlg::OnIdleAnimate", "idle"): "a page with no animation: nothing",
    ("startup/TitleMenuDlg.h", "CStartupMenuDlg::OnIdleAnimate", "idle"): "the title's animations: pictures only",
    ("startup/StartupView.cpp", "CStartupView::OnIdle", "idle"): "the page's animation: pictures only",
    ("startup/TitleView.cpp", "CTitleView::OnTimer", "timer"): "the title's frames: no input acts on a frame",
    ("ui/BalloonDlg.cpp", "CBalloonDlg::OnTimer", "timer"): "a balloon's countdown to close: nothing to act on",
    ("ui/BushouDetailDlg.cpp", "CWarBushouDetailDlg::OnTimer", "timer"):
        "the countdown that closes the sheet: a click closes it the same way",
    ("ui/CommandBushouListDlg.cpp", "CCommandBushouListDlg::OnTimer", "timer"):
        "the caption's cost follows the choice; OK judges the choice as it stands, not by the tick",
    ("ui/CommandDlg.cpp", "CMainCommandDlg::OnInitDialog", "callback timer"):
        "the command dialogs' update tick: what it delivers is delivered before any input",
    ("ui/CustomSlider.cpp", "CCustomSlider::OnTimer", "timer"):
        "a held arrow repeats on the slider's own position: it steps what the slider shows",
    ("ui/GameDlg.cpp", "CTavoDlg::OnTimer", "timer"): "the help line under the pointer: read, not acted on",
    ("ui/MapSelectDlg.cpp", "CKunshuSelectDlg::OnTimer", "timer"): "the flag waves: a picture only",
    ("ui/MiddleMapCtrl.cpp", "CMiddleMapCtrl::OnTimer", "timer"): "the map's blink: a picture only",
    ("ui/TheaterDlg.cpp", "CTheaterDlg::OnTimer", "timer"): "a scene's steps: no input acts on them but to skip",
    ("ui/VOCtrlDlg.cpp", "CVOCtrlDlg::OnTimer", "timer"): "a message's phases and sound: a click only pages it",
    ("ui/WarStatusDlg.cpp", "CWarStatusDlg::OnTimer", "timer"): "a report's pages: a click only pages it",
    ("war/WarSakuryakuPrepareDlg.cpp", "CWarSakuryakuPrepareDlg::OnTimer", "timer"):
        "clears the lists' check marks after a click; Add and Remove read the selection, not the marks",
    ("war/fieldview/WarYasenView.cpp", "CWarYasenView::OnIdle", "idle"): "the base view's idle step, nothing more",
}

_HANDLER_DEF = re.compile(r"\b(OnTimer|OnIdle|OnIdleStep|OnIdleAnimate)$")
_POST = re.compile(r"\bPost(?:Thread)?Message\s*\(")
_SET_TIMER = re.compile(r"\bSetTimer\s*\(")
_REQUEST = re.compile(r"\bRequestUpdate\s*\(")
# A task's inputs: the notices, commands and values sent down its chain.
_TASK_INPUTS = {"OnNotify", "OnCommand", "OnParam"}
# A task's own state, and the calls that switch it at its next step.
# Whatever member it writes (its state, a flag or an answer kept, a notice
# held in a list) waits for a later step to be acted on.
_STATE_WRITE = re.compile(r"(?<![\w.>:])(?:this\s*->\s*)?(?:\(\s*\*\s*|\*\s*)?m_\w+(?:\s*\))?(?:\s*\[[^;\]]*\])?\s*"
                          r"(?:(?:<<|>>|[-+*/%|&^])?=(?!=)|\+\+|--)"
                          r"|(?:\+\+|--)\s*(?:this\s*->\s*)?m_\w+\b"
                          r"|(?<![\w.>:])(?:this\s*->\s*)?m_\w+\s*\.\s*(?:push_back|push_front|emplace_back|emplace_front"
                          r"|emplace|insert|assign|Set|SetAt)\s*\(")
_SWITCHES = {"SetNext", "ReplaceChain", "SetRequest", "PostRequest"}
# An information window's change marks, refreshed at the next idle pass; the
# last two say by their second argument whether they refresh at once.
_MARKS = {"MarkChanged", "MarkTypeChanged", "SetInfoChanged"}
_AT_ONCE = {"TRUE", "true", "1"}
_REFRESHES = {"Refresh", "Update", "RefreshWindow", "ClearChanges"}
_CALL = re.compile(r"(?<![\w~])(\w+)\s*\(")
_OWN_CALL = re.compile(r"(?<![\w.>:~])(?:this\s*->\s*)?(\w+)\s*\(")
_KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept",
             "static_cast", "dynamic_cast", "const_cast", "reinterpret_cast", "alignas", "static_assert", "co_await"}
# A name given a deferral at its place, where two of the same text stand in
# one function: `// deferred: NAME` at the end of its line or alone on the line above.
_MARKER = re.compile(r"//\s*deferred:\s*(\S.*?)\s*$")


def sources(root):
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".h", ".hpp", ".cpp", ".cc", ".inc")):
                    yield os.path.join(d, f)


_NAME = re.compile(r"((?:\w+(?:\s*<[^<>;{}()]*>)?\s*::\s*)*~?\w+)\s*\(")
_NOT_NAMES = _KEYWORDS


class Func:
    """A function's definition: its name (Class::name, or the free
    function's), its class, its header and its body's span."""

    def __init__(self, rel, name, klass, header, start, end):
        self.rel, self.name, self.klass, self.header, self.start, self.end = rel, name, klass, header, start, end
        self.short = name.split("::")[-1]


def _classify(header, klass):
    """('class', name), ('func', name) or ('other',) for the code before a `{`."""
    h = header.strip()
    # A macro's use standing before the definition (IMPLEMENT_DYNAMIC(...)).
    h = re.sub(r"^(?:[A-Z_][A-Z0-9_]*\s*\([^()]*\)\s*\n\s*)+", "", h)
    h = re.sub(r"^\s*template\s*<[^{};]*?>\s*", "", h)
    if not h or re.match(r"(namespace\b|extern\s)", h) or re.search(r"=\s*$", h):
        return ("other",)
    c = re.search(r"\b(?:class|struct|union)\s+(\w+)", h)
    if c and "(" not in h.split(c.group(0))[0]:
        return ("class", c.group(1))
    name = next((n.group(1) for n in _NAME.finditer(h) if n.group(1) not in _NOT_NAMES), None)
    if not name:
        return ("other",)
    name = re.sub(r"\s+", "", re.sub(r"<[^<>;{}()]*>", "", name)).lstrip(":")
    return ("func", "%s::%s" % (klass, name) if klass and "::" not in name else name)


def functions(rel, text):
    """Every function defined in a source, with the class each stands in."""
    out, stack, last = [], [], 0
    for m in re.finditer(r"[{};]", text):
        c = m.group()
        if c == "{":
            if any(e[0] == "func" for e in stack):
                stack.append(("other",))
            else:
                header = "\n".join(x for x in text[last:m.start()].split("\n") if not x.lstrip().startswith("#"))
                klass = next((e[1] for e in reversed(stack) if e[0] == "class"), None)
                kind = _classify(header, klass)
                stack.append(kind + ((header, m.end(), klass) if kind[0] == "func" else ()))
        elif c == "}" and stack:
            e = stack.pop()
            if e[0] == "func":
                name = e[1]
                klass = name.rsplit("::", 1)[0] if "::" in name else e[4]
                out.append(Func(rel, name, klass, e[2], e[3], m.start()))
        last = m.end()
    return out


def enclosing(funcs, text, pos):
    """The function (Class::name, or the free function's name) or the class
    the position stands in, else <file>."""
    for f in funcs:
        if f.start <= pos <= f.end:
            return f.name
    best = None
    for c in re.finditer(r"\b(?:class|struct)\s+(\w+)[^;{}()]*\{", text[:pos]):
        depth = text[c.end():pos].count("{") - text[c.end():pos].count("}")
        if depth >= 0:
            best = c.group(1)
    return best or "<file>"


def read_bases(texts):
    """Each class's bases. A class template whose base is its own parameter
    stands below every class it is made over (`CSelect<CWarCommand>`)."""
    bases = {}
    decl = re.compile(r"(?:template\s*<\s*(?:class|typename)\s+(\w+)\s*>\s*)?\b(?:class|struct)\s+(\w+)\s*"
                      r"(?:final\s*)?:\s*([^{;]*)\{")
    over = {}
    for s in texts.values():
        for m in decl.finditer(s):
            names = [re.sub(r"<.*", "", re.sub(r"\b(?:public|protected|private|virtual)\b", "", b)).strip()
                     for b in m.group(3).split(",")]
            names = [n for n in names if n]
            if m.group(1) and m.group(1) in names:
                over[m.group(2)] = m.group(1)
                names.remove(m.group(1))
            bases.setdefault(m.group(2), []).extend(names)
    for klass in over:
        for s in texts.values():
            for m in re.finditer(r"\b%s\s*<\s*(\w+)\s*>" % klass, s):
                bases[klass].append(m.group(1))
    return bases


def below(bases, root):
    """`root` and every class below it."""
    out, grew = {root}, True
    while grew:
        grew = False
        for c, bs in bases.items():
            if c not in out and any(b in out for b in bs):
                out.add(c)
                grew = True
    return out


def command_dialogs(root, texts):
    """Every class below CMainCommandDlg."""
    return below(read_bases(texts), "CMainCommandDlg")


def _line_of(s, pos):
    return s.count("\n", 0, pos) + 1


def _normal(t):
    return re.sub(r"\s+", " ", t).strip()


def _statement(s, pos):
    """The statement from `pos` to its `;` (or a top-level `,` or `)`)."""
    depth, i = 0, pos
    while i < len(s):
        c = s[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                break
            depth -= 1
        elif c in ";," and depth == 0:
            break
        i += 1
    return _normal(s[pos:i])


def _call_text(plain, code, paren):
    """A call as written, from the object it is made on to its `)`, spaces
    made one: the name at `paren` read back."""
    name = re.search(r"(\w+)\s*$", plain[:paren])
    start = _receiver(plain, name.start(1))
    _, end = arguments(plain, paren)
    return _normal(code[start:end])


class Tree:
    """The sources read once: their code with comments blanked (and literals
    blanked for searching), their functions, and the classes' bases."""

    def __init__(self, root):
        self.code, self.plain, self.raw, self.funcs = {}, {}, {}, {}
        for path in sources(root):
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                raw = f.read()
            self.raw[rel] = raw
            self.code[rel] = cppscan.blank_comments(raw)
            self.plain[rel] = cppscan.blank_comments(raw, blank_literals=True)
            self.funcs[rel] = functions(rel, self.plain[rel])
        self.bases = read_bases(self.plain)
        self.all_funcs = [f for fs in self.funcs.values() for f in fs]
        self.by_short = {}
        for f in self.all_funcs:
            self.by_short.setdefault(f.short, []).append(f)

    def body(self, f):
        return self.plain[f.rel][f.start:f.end]

    def ancestors(self, klass):
        out, todo = [], [klass]
        while todo:
            k = todo.pop()
            if k and k not in out:
                out.append(k)
                todo.extend(self.bases.get(k, []))
        return out

    def related(self, klass):
        """A class, those above it and those below it (a virtual call's targets)."""
        if not klass:
            return set()
        return set(self.ancestors(klass)) | below(self.bases, klass)

    def digest(self, funcs):
        text = "\n".join(sorted("%s %s" % (g.name, _normal(self.code[g.rel][g.start:g.end])) for g in funcs))
        return hashlib.sha1(text.encode("utf-8")).hexdigest()[:8]

    def marker(self, rel, line):
        lines = self.raw[rel].split("\n")
        m = _MARKER.search(lines[line - 1])
        if not m and line >= 2 and lines[line - 2].lstrip().startswith("//"):
            m = _MARKER.search(lines[line - 2])
        return m.group(1) if m else None

    def own_calls(self, f):
        """The functions a body calls by their bare name (or through this),
        among its class, those above it and those below it."""
        related = self.related(f.klass)
        for m in _OWN_CALL.finditer(self.body(f)):
            if m.group(1) in _KEYWORDS:
                continue
            for g in self.by_short.get(m.group(1), []):
                if g.klass and g.klass in related:
                    yield m, g


_QUERY = re.compile(r"^(Get|Is|Can|Has)[A-Z]")


def _reach(tree, f):
    """A handler's own work: the function and the helpers of its own class
    it calls, and the hooks below its class those calls reach (a subclass's
    override of a hook the tick calls: work of its own, read on its own)."""
    own, hooks, todo = [f], [], [f]
    while todo:
        g = todo.pop()
        for _, h in tree.own_calls(g):
            if h in own or h in hooks or _HANDLER_DEF.search(h.name) or _QUERY.match(h.short):
                continue
            if h.klass == f.klass:
                own.append(h)
                todo.append(h)
            elif h.klass in below(tree.bases, f.klass):
                hooks.append(h)
    return own, hooks


def _handlers(tree):
    """The timer and idle handlers, and the hooks below their classes they
    reach: (func, kind, digest of the body and its own helpers)."""
    out, done, todo = [], set(), []
    for f in tree.all_funcs:
        m = _HANDLER_DEF.search(f.name)
        if m:
            todo.append((f, "idle" if "Idle" in m.group(1) else "timer"))
    while todo:
        f, kind = todo.pop()
        if id(f) in done:
            continue
        done.add(id(f))
        own, hooks = _reach(tree, f)
        out.append((f, kind, tree.digest(own)))
        todo.extend((h, kind.split()[0] + " work") for h in hooks)
    return out


def _sets_state(tree, f, memo):
    """Whether a task's function sets its state or switches, itself or
    through its own helpers."""
    key = id(f)
    if key in memo:
        return memo[key]
    memo[key] = False
    body = tree.body(f)
    if _STATE_WRITE.search(body) or any(m.group(1) in _SWITCHES for m in _OWN_CALL.finditer(body)):
        memo[key] = True
        return True
    memo[key] = any(_sets_state(tree, g, memo) for _, g in tree.own_calls(f) if g is not f)
    return memo[key]


def _task_inputs(tree):
    """In each task's input handler, and in each helper of its own it calls
    that sets the state, every statement that sets the task's state (or
    keeps a notice) for a later step, and every call of such a helper:
    (func, line, text). A helper's statements are its own places: its
    callers' entries excuse the call, not what the helper does."""
    tasks = below(tree.bases, "CTask")
    memo, out, seen = {}, set(), set()
    todo = [f for f in tree.all_funcs if f.short in _TASK_INPUTS and f.klass in tasks and
            not (f.short == "OnNotify" and re.search(r"\(\s*WPARAM", f.header))]  # a window's notification
    while todo:
        f = todo.pop()
        if id(f) in seen:
            continue
        seen.add(id(f))
        s, body = tree.plain[f.rel], tree.body(f)
        for m in _STATE_WRITE.finditer(body):
            at = f.start + m.start()
            out.add((f, _line_of(s, at), _statement(tree.code[f.rel], at)))
        for m, g in [(m, None) for m in _OWN_CALL.finditer(body) if m.group(1) in _SWITCHES] + [
                (m, g) for m, g in tree.own_calls(f) if g is not f]:
            if g is not None and not _sets_state(tree, g, memo):
                continue
            at = f.start + m.start()
            paren = f.start + m.end() - 1
            out.add((f, _line_of(s, at), _call_text(s, tree.code[f.rel], paren)))
            if g is not None:
                todo.append(g)
    return sorted(out, key=lambda x: (x[0].rel, x[1], x[2]))


def _params(header):
    """The names of a function's parameters."""
    m = re.search(r"\((.*)\)", header, re.S)
    names = set()
    for p in (m.group(1).split(",") if m else []):
        p = p.split("=")[0].strip()
        w = re.findall(r"\w+", p)
        if len(w) >= 2:
            names.add(w[-1])
    return names


def _receiver(s, at):
    """Where the object a call at `at` is made on starts (`doc->`,
    `doc->GetInfoWindows().`): `at` for a call of its own."""
    i = at
    while True:
        j = i
        while j > 0 and s[j - 1].isspace():
            j -= 1
        if s[j - 2:j] == "->":
            j -= 2
        elif s[j - 1:j] == ".":
            j -= 1
        else:
            return i
        while j > 0 and s[j - 1].isspace():
            j -= 1
        # the operand: a name, with its call's or index's brackets
        while j > 0 and s[j - 1] in ")]":
            depth, k = 0, j - 1
            while k >= 0:
                depth += s[k] in ")]"
                depth -= s[k] in "(["
                if depth == 0:
                    break
                k -= 1
            j = k
        while j > 0 and (s[j - 1].isalnum() or s[j - 1] == "_"):
            j -= 1
        if s[j - 2:j] == "::":
            j -= 2
            while j > 0 and (s[j - 1].isalnum() or s[j - 1] == "_"):
                j -= 1
        i = j


def _refreshes(s, base, call):
    """Whether a call refreshes the marked windows at once: a refresh, or a
    mark that asks for one."""
    if call.group(1) in _REFRESHES:
        return True
    if call.group(1) in ("MarkTypeChanged", "SetInfoChanged"):
        args, _ = arguments(s, base + call.end() - 1)
        return len(args) >= 2 and args[1].strip() in _AT_ONCE
    return False


def _info_marks(tree):
    """Every change mark of the information windows left for the next idle
    pass, made by its own call or through a function that makes one:
    (func, line, text)."""
    helpers, places = set(), {}
    while True:
        for f in tree.all_funcs:
            s, body = tree.plain[f.rel], tree.body(f)
            calls = list(_CALL.finditer(body))
            found = []
            for i, m in enumerate(calls):
                name = m.group(1)
                if name not in _MARKS and name not in helpers:
                    continue
                if s[f.start + m.start() - 1:f.start + m.start()] == "~":
                    continue
                paren = f.start + m.end() - 1
                args, _ = arguments(s, paren)
                if name in ("MarkTypeChanged", "SetInfoChanged") and len(args) >= 2 and args[1].strip() in _AT_ONCE:
                    continue
                def who(at):
                    return _normal(s[_receiver(s, at):at])
                at = f.start + m.start()
                # Refreshed by the same keeper further on: nothing waits.
                if any(_refreshes(s, f.start, c) and who(f.start + c.start()) == who(at) for c in calls[i + 1:]):
                    continue
                found.append((f, _line_of(s, at), _call_text(s, tree.code[f.rel], paren), " ".join(args)))
            for x in found:
                places[(x[0].rel, x[1], x[2])] = x[:3]
            # A function that passes its own figures on to a mark is a
            # helper: its callers leave the mark.
            params = _params(f.header)
            if f.short not in _MARKS and any(params & set(re.findall(r"\w+", x[3])) for x in found):
                helpers.add(f.short)
        size = len(places)
        if getattr(_info_marks, "_last", None) == (size, len(helpers)):
            break
        _info_marks._last = (size, len(helpers))
    _info_marks._last = None
    return sorted(places.values(), key=lambda x: (x[0].rel, x[1], x[2]))


def find(root):
    """Every deferral: (file, where, kind, what, line). `what` is the call or
    statement as written (its spaces made one, or the name its marker gives),
    or for a handler and the work it runs, a digest of the body read."""
    tree = Tree(root)
    dialogs = command_dialogs(root, tree.plain)
    found = []

    def place(rel, where, kind, what, line):
        mark = tree.marker(rel, line) if kind not in ("timer", "idle", "timer work", "idle work") else None
        found.append((rel, where, kind, mark or what, line))

    for f, kind, digest in _handlers(tree):
        found.append((f.rel, f.name, kind, "body " + digest, _line_of(tree.plain[f.rel], f.start)))
    for rel, s in sorted(tree.plain.items()):
        funcs, code = tree.funcs[rel], tree.code[rel]
        for m in _POST.finditer(s):
            place(rel, enclosing(funcs, s, m.start()), "post", _call_text(s, code, m.end() - 1),
                  _line_of(s, m.start()))
        for m in _SET_TIMER.finditer(s):
            args, _ = arguments(s, m.end() - 1)
            if len(args) >= 4 and args[3].strip() not in ("nullptr", "NULL", "0"):
                place(rel, enclosing(funcs, s, m.start()), "callback timer", _call_text(s, code, m.end() - 1),
                      _line_of(s, m.start()))
        for m in _REQUEST.finditer(s):
            if re.search(r"(::|\bvoid)\s*$", s[:m.start()]):
                continue  # its definition or declaration
            where = enclosing(funcs, s, m.start())
            if where.split("::")[0] not in dialogs:
                place(rel, where, "request outside a command dialog", _call_text(s, code, m.end() - 1),
                      _line_of(s, m.start()))
    for f, line, text in _task_inputs(tree):
        place(f.rel, f.name, "task state", text, line)
    for f, line, text in _info_marks(tree):
        place(f.rel, f.name, "info mark", text, line)
    return found


def judge(root, known=None):
    """(instances not in KNOWN, entries of KNOWN that name nothing, entries
    that excuse more than one instance)."""
    known = KNOWN if known is None else known
    found = find(root)
    count = collections.Counter((f, w, k, t) for f, w, k, t, _ in found)
    unlisted = [x for x in found if x[:4] not in known]
    stale = sorted(k for k in known if k not in count)
    shared = sorted((k, [x[4] for x in found if x[:4] == k]) for k in known if count[k] > 1)
    return unlisted, stale, shared


def main():
    unlisted, stale, shared = judge(ROOT)
    for f, w, k, t, n in unlisted:
        print("%s:%d: %s (%s): %s: deferred work not in KNOWN" % (f, n, w, k, t))
    for f, w, k, t in stale:
        print("%s: %s (%s): %s: in KNOWN, found nowhere (read the code again: a body changed is read again)" %
              (f, w, k, t))
    for (f, w, k, t), lines in shared:
        print("%s: %s (%s): %s: one entry excuses %d places (lines %s): give each its own "
              "`// deferred: NAME` and entry" % (f, w, k, t, len(lines), ", ".join(map(str, lines))))
    return 1 if unlisted or stale or shared else 0


if __name__ == "__main__":
    sys.exit(main())
