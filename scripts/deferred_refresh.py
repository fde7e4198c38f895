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

_TIMER_DEF = re.compile(r"\b(OnTimer|OnIdle|OnIdleStep|OnIdleAnimate)\s*\([^;{}]*\)[^;{}]*\{")
_POST = re.compile(r"\bPost(?:Thread)?Message\s*\(")
_SET_TIMER = re.compile(r"\bSetTimer\s*\(")
_REQUEST = re.compile(r"\bRequestUpdate\s*\(")


def sources(root):
    for folder in FOLDERS:
        for d, _, files in os.walk(os.path.join(root, folder)):
            for f in sorted(files):
                if f.endswith((".h", ".hpp", ".cpp", ".cc", ".inc")):
                    yield os.path.join(d, f)


_NAME = re.compile(r"((?:\w+\s*::\s*)*~?\w+)\s*\(")
_NOT_NAMES = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "noexcept"}


def enclosing(text, pos):
    """The function (Class::name, or the free function's name) or the class
    the position stands in, else <file>."""
    stack, last = [], 0
    for m in re.finditer(r"[{};]", text[:pos]):
        c = m.group()
        if c == "{":
            header = "\n".join(x for x in text[last:m.start()].split("\n") if not x.lstrip().startswith("#"))
            stack.append(header)
        elif c == "}" and stack:
            stack.pop()
        last = m.end()
    klass = None
    for header in stack:
        h = header.strip()
        if re.match(r"(namespace\b|extern\s)", h) or not h:
            continue
        c = re.search(r"\b(?:class|struct)\s+(\w+)", h)
        if c and "(" not in h.split(c.group(0))[0]:
            klass = c.group(1)
            continue
        name = next((n.group(1) for n in _NAME.finditer(h) if n.group(1) not in _NOT_NAMES), None)
        if name:
            name = re.sub(r"\s+", "", name).lstrip(":")
            return "%s::%s" % (klass, name) if klass and "::" not in name else name
        break
    return klass or "<file>"


def command_dialogs(root, texts):
    """Every class below CMainCommandDlg."""
    base = {}
    decl = re.compile(r"class\s+(\w+)\s+(?:final\s+)?:\s*(?:public\s+)?(\w+)")
    for s in texts.values():
        for m in decl.finditer(s):
            base[m.group(1)] = m.group(2)
    out = set()
    for c in base:
        k, seen = c, set()
        while k in base and k not in seen:
            seen.add(k)
            k = base[k]
            if k == "CMainCommandDlg":
                out.add(c)
                break
    out.add("CMainCommandDlg")
    return out


def find(root):
    """Every deferral: (file, where, kind, line)."""
    texts = {}
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[os.path.relpath(path, root).replace(os.sep, "/")] = cppscan.blank_comments(
                f.read(), blank_literals=True)
    dialogs = command_dialogs(root, texts)
    found = []
    for rel, s in sorted(texts.items()):
        def line(pos):
            return s.count("\n", 0, pos) + 1
        for m in _TIMER_DEF.finditer(s):
            # A definition, not a call: the name follows a type or a scope.
            before = s[:m.start()].rstrip()
            if not re.search(r"(::|\bvoid|\bint|\bBOOL|\bbool|\bLONG)$", before):
                continue
            found.append((rel, enclosing(s, m.end()), "idle" if "Idle" in m.group(1) else "timer", line(m.start())))
        for m in _POST.finditer(s):
            found.append((rel, enclosing(s, m.start()), "post", line(m.start())))
        for m in _SET_TIMER.finditer(s):
            args, _ = arguments(s, m.end() - 1)
            if len(args) >= 4 and args[3].strip() not in ("nullptr", "NULL", "0"):
                found.append((rel, enclosing(s, m.start()), "callback timer", line(m.start())))
        for m in _REQUEST.finditer(s):
            if re.search(r"(::|\bvoid)\s*$", s[:m.start()]):
                continue  # its definition or declaration
            where = enclosing(s, m.start())
            if where.split("::")[0] not in dialogs:
                found.append((rel, where, "request outside a command dialog", line(m.start())))
    return found


def judge(root, known=None):
    """(instances not in KNOWN, entries of KNOWN that name nothing)."""
    known = KNOWN if known is None else known
    found = find(root)
    keys = {(f, w, k) for f, w, k, _ in found}
    unlisted = [x for x in found if (x[0], x[1], x[2]) not in known]
    stale = sorted(k for k in known if k not in keys)
    return unlisted, stale


def main():
    unlisted, stale = judge(ROOT)
    for f, w, k, n in unlisted:
        print("%s:%d: %s (%s): deferred work not in KNOWN" % (f, n, w, k))
    for f, w, k in stale:
        print("%s: %s (%s): in KNOWN, found nowhere" % (f, w, k))
    return 1 if unlisted or stale else 0


if __name__ == "__main__":
    sys.exit(main())
