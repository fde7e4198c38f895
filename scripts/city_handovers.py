#!/usr/bin/env python3
"""Lists every place a city may pass to a force without the missions hearing.

The missions judge a won city by the won-city set of the player record: each
time a city passes to a force, the player officers who brought it over gain
it and every other player officer with a mission loses it
(`CToshi::MarkMissionToshiFor` / `MarkMissionToshiForList`). A city changes
owner through `SetKunshu` on the city (or another of its members, in a
source or written in the class, that takes a force and writes its owner or
hands it on to one that does), so this script reads every call of those
names in the game's sources, on any receiver (`data->GetToshi(id)->` too,
a call run over lines as well), and reports each one whose function does
not mark the same receiver (in code, not in a comment, not under `#if 0`
or `if (false)`, and with no name the receiver is read through assigned
between the mark and the call; any other condition, of the preprocessor or
not, is read as if it held), unless it hands
the city to no force (nullptr, NoneKunshu()) or a table below says why the
call needs no mark: another class's member of the name, held to the class
the receiver is declared as, or the mark made elsewhere, held to the one
call it names (its function and text) and to the callers its reason rests
on (a new caller of any of them breaks the entry). An entry that excuses no
call, or would excuse two, is reported too. Exit status 1
when anything is reported; --list prints every call with what covers it.
"""
import argparse
import os
import re
import sys

import cppscan

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKIPPED = ("tests", "bench", "fuzz", "build", "scripts", "resources", "data", ".git")

# (file, receiver) -> (the class the receiver is declared as, why a call on
# it needs no mark): another class's member of the same name. The receiver
# must be declared as that class where it is called (the function, the
# file or its header), or the entry excuses nothing.
COVERED = {
    ("world/Kunshu.cpp", "ruler"): ("CBushou", "an officer's force"),
    ("war/WarTargetStratagems.cpp", "target"): ("CWarButai", "a battle unit's side"),
    ("war/WarDefeat.cpp", "unit"): ("CWarButai", "a battle unit's side"),
    ("war/WarManagerUnits.cpp", "u"): ("CWarButai", "a battle unit's side"),
    ("war/campaign/SenjutsuEventProcess.cpp", "u"): ("CWarButai", "a battle unit's side"),
    ("ui/MapSelectDlg.cpp", "list"): ("CVisualObjectList", "a picture list's owner"),
    ("ui/MapSelectDlg.cpp", "m_flag"): ("CKunshuFlagVOCtrl", "a flag control's force"),
    ("war/WarManager.cpp", "r"): ("CWarSakuryaku", "a battle strategy record's side"),
    ("war/WarSakuryakuPrepareDlg.cpp", "r"): ("CWarSakuryaku", "a battle strategy record's side"),
    ("war/WarSakuryakuPrepareDlg.cpp", "m_preparedRecords[next]"):
        ("CWarSakuryaku", "a battle strategy record's side"),
    ("war/WarSakuryakuPrepareDlg.cpp", "free"): ("CWarSakuryaku", "a battle strategy record's side"),
}
# (file, function as its definition names it, the call's text) -> (why a
# city passes there with its mark made elsewhere, or where nobody has a
# mission; the callers the reason rests on). An entry excuses the one call of that text in that function (a
# second one, or one in a namesake of the function, excuses neither), and
# only while the callers are as it says: callers[0], given as (file,
# function), is the one function that calls the entry's function, callers[1]
# the one that calls callers[0], and so on; the reason holds in the last.
_SURRENDER = ("a surrender's cities: the demand of surrender marks them for its leader and envoy before the "
              "force absorbs them")
_SURRENDER_CALLERS = [("world/KunshuFall.cpp", "CKunshu::Absorb"),
                      ("commands/actions/DiplomacyActions.cpp", "CKankokuAction::ExecuteParticipant")]
MARKED_ELSEWHERE = {
    ("startup/senjutsu/SenjutsuCampaign.cpp", "JoinCity", "city->SetKunshu(force)"):
        ("the tactics campaign sets up its own map, where nobody has a mission",
         [("startup/senjutsu/SenjutsuCampaign.cpp", "SetupSenjutsuWar")]),
    ("world/KunshuFall.cpp", "CKunshu::AbsorbToshis", "static_cast<CToshi*>(e)->SetKunshu(this)"):
        (_SURRENDER, _SURRENDER_CALLERS),
    ("world/KunshuFall.cpp", "CKunshu::AbsorbToshis", "home->SetKunshu(this)"): (_SURRENDER, _SURRENDER_CALLERS),
}
# An owner that is no force: nothing passes, nobody wins a city.
NO_FORCE = {"nullptr", "NULL", "0", "NoneKunshu()"}

# A call of a setter on a receiver: the receiver is read backwards from the
# arrow or dot (names, `::`, `->`, `.`, and calls and indexes whole, so that
# `data->GetToshi(id)->SetKunshu(k)` is the call of `data->GetToshi(id)`).
DECLARATION = re.compile(r"\b(void|BOOL|int|bool)\s+(\w+::)?(\w+)\s*\([^;{]*\)\s*(const\s*)?(override\s*)?;")
DEFINITION = re.compile(r"^[A-Za-z].*\)\s*(const\s*)?(override\s*)?\{\s*$")
ONE_LINE = re.compile(r"^[A-Za-z][^;]*\)\s*(?:const\s*)?(?:override\s*)?\{.*\}\s*$")
OWNER_FIELD = "m_owner"
TYPE_BEFORE = re.compile(r"\b(?!return\b|else\b|co_return\b)\w+[\*&]?[ \t]+$")
# A declaration of a name, of any type: `CBushou* b`, `auto& u`, `CWarButai u`.
DECLARES = r"\b(?!return\b|else\b|case\b|delete\b|throw\b|new\b)([\w:>]+)\s*[\*&]*\s*(?:const\s+)?\b%s\b\s*[=;:,)\[{]"


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return cppscan.blank_dead(cppscan.blank_comments(f.read(), blank_literals=True))


def body_at(text, brace):
    """The text of the braces opening at `brace`."""
    depth, i = 1, brace + 1
    while depth and i < len(text):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        i += 1
    return text[brace:i]


def city_members(root):
    """(name, parameters, body) of each member of the city: defined in a
    source as CToshi::name, or inline in the class itself."""
    for path in sources(root):
        text = read(path)
        for m in re.finditer(r"\bCToshi::(\w+)\s*\(([^)]*)\)[^{;]*\{", text):
            yield m.group(1), m.group(2), body_at(text, m.end() - 1)
        for c in re.finditer(r"\bclass\s+CToshi\b[^;{]*\{", text):
            cls = body_at(text, c.end() - 1)
            for m in re.finditer(r"\b(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{", cls):
                yield m.group(1), m.group(2), body_at(cls, m.end() - 1)


def setters(root):
    """The city's members that hand it to a force: SetKunshu, any other
    member taking a force that writes the owner field, and any that hands
    its force on to one of those."""
    names = {"SetKunshu"}
    members = [(n, p, b) for n, p, b in city_members(root) if "CKunshu" in p]
    changed = True
    while changed:
        changed = False
        named = "|".join(sorted(names))
        for name, _, body in members:
            if name in names:
                continue
            if (re.search(r"\b%s\s*=[^=]" % OWNER_FIELD, body)
                    or re.search(r"(?<![\w.>:])(?:this\s*->\s*)?(?:%s)\s*\(" % named, body)):
                names.add(name)
                changed = True
    return names


def receiver_of(code, at):
    """The receiver expression that ends just before offset `at` (the arrow or dot)."""
    i = at
    while i > 0:
        while i > 0 and code[i - 1].isspace():
            i -= 1
        c = code[i - 1] if i > 0 else ""
        if c in ")]>" and not code[:i].endswith("->"):
            close = {")": "(", "]": "[", ">": "<"}[c]
            depth = 0
            j = i - 1
            while j >= 0:
                if code[j] == c:
                    depth += 1
                elif code[j] == close:
                    depth -= 1
                    if depth == 0:
                        break
                j -= 1
            if j < 0:
                break
            i = j
            continue
        if c.isalnum() or c == "_":
            while i > 0 and (code[i - 1].isalnum() or code[i - 1] == "_"):
                i -= 1
            j = i
            while j > 0 and code[j - 1].isspace():
                j -= 1
            if code[:j].endswith(("::", "->")):
                i = j - 2
                continue
            if code[:j].endswith("."):
                i = j - 1
                continue
            break
        break
    return " ".join(code[i:at].split())


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIPPED:
            dirs[:] = []
            continue
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def enclosing(lines, at):
    """The function around line `at`: its name and its text, from its
    definition line (a line at column 0 ending in `{`) to the first `}` at
    column 0, or the line itself when the function stands on one."""
    start = at
    if ONE_LINE.match(lines[at]):
        end = at  # a function written on one line
    else:
        while start > 0 and not DEFINITION.match(lines[start]):
            start -= 1
        end = at
        while end < len(lines) - 1 and not lines[end].startswith("}"):
            end += 1
    name = re.search(r"((?:\w+::)*~?\w+)\s*\(", lines[start])
    return (name.group(1) if name else ""), "\n".join(lines[start:end + 1]), start


def closing(code, open_paren):
    """The offset just past the parenthesis that closes the one at `open_paren`."""
    depth, i = 0, open_paren
    while i < len(code):
        depth += {"(": 1, ")": -1}.get(code[i], 0)
        if depth == 0:
            break
        i += 1
    return i + 1


def argument(code, open_paren):
    return " ".join(code[open_paren + 1:closing(code, open_paren) - 1].split())


def callers_of(root, name):
    """{(file, function)} of every call of a function of that name in the
    game's sources, whatever its receiver or class: a namesake's call counts
    too, as the name cannot tell them apart."""
    call = re.compile(r"(?<![\w~])%s\s*\(" % re.escape(name))
    found = set()
    for path in sorted(sources(root)):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        code = read(path)
        if name not in code:
            continue
        lines = code.split("\n")
        for m in call.finditer(code):
            i = code.count("\n", 0, m.start())
            before = code[code.rfind("\n", 0, m.start()) + 1:m.start()]
            if not re.search(r"(?:->|\.)\s*$", before) and (
                    DECLARATION.search(lines[i]) or (DEFINITION.match(lines[i]) or ONE_LINE.match(lines[i]))
                    and re.match(r"[^(]*\b%s\s*\(" % re.escape(name), lines[i])):
                continue  # its declaration or definition
            found.add((rel, enclosing(lines, i)[0]))
    return found


def calls(root):
    names = setters(root)
    named = "|".join(sorted(names))
    call = re.compile(r"\s*(->|\.)\s*(%s)\s*\(" % named)
    bare = re.compile(r"(?<![\w>.:])(%s)\s*\(" % named)
    for path in sorted(sources(root)):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        code = read(path)
        # A file that never names a city cannot call one's members.
        if "Toshi" not in code:
            continue
        lines = code.split("\n")
        found = [(m, receiver_of(code, m.start())) for m in call.finditer(code)]
        # A call on the object itself, inside one of its own members.
        found += [(m, "this") for m in bare.finditer(code)]
        for m, receiver in found:
            at = m.start(m.lastindex)
            i = code.count("\n", 0, at)
            if not receiver or DECLARATION.search(lines[i]) or DEFINITION.match(lines[i]):
                continue
            if receiver == "this" and TYPE_BEFORE.search(code, 0, at):
                continue  # the member's own declaration, written in its class
            function, body, first = enclosing(lines, i)
            if receiver == "this" and function.rsplit("::", 1)[-1] in names:
                continue  # a setter handing on to another: its callers are judged
            end = closing(code, m.end() - 1)
            text = (receiver + ("->" if m.group(1) == "->" else ".") if receiver != "this" else "") + code[at:end]
            # Where the call stands in the function's text.
            offset = sum(len(x) + 1 for x in lines[first:i]) + at - (code.rfind("\n", 0, at) + 1)
            yield (rel, i + 1, receiver, m.group(m.lastindex), argument(code, m.end() - 1), function, body,
                   cppscan.fold(text), offset)


def declared_as(root, rel, body, receiver, cls):
    """Whether the receiver is declared as `cls` in the function, the file or its header."""
    base = re.match(r"[\w]+", receiver)
    if not base:
        return False
    pattern = re.compile(r"\b%s\b[^;(){}=]*?\b%s\b" % (re.escape(cls), re.escape(base.group(0))))
    if pattern.search(body):
        return True
    if re.search(DECLARES % re.escape(base.group(0)), body):
        return False  # declared in the function as something else
    stem = os.path.splitext(os.path.join(root, rel))[0]
    for path in (stem + ".cpp", stem + ".h"):
        if os.path.exists(path) and pattern.search(read(path)):
            return True
    return False


def marks(body, receiver, at):
    """Whether the function's text marks the receiver of the call at `at`,
    with none of the names the receiver is read through assigned between the
    mark and the call (a mark made for another city than the one handed)."""
    mark = re.compile(re.escape(receiver) + r"\s*->\s*MarkMissionToshiFor(List)?\s*\(")
    names = set(re.findall(r"(?<![\w.>])[A-Za-z_]\w*", receiver)) - {"this"}
    alt = "|".join(map(re.escape, sorted(names)))
    assigned = re.compile(r"(?:\b(?:%s)\s*(?:[-+*/%%&|^]?=(?!=)|\+\+|--)|(?:\+\+|--)\s*(?:%s)\b)"
                          % (alt, alt)) if names else None
    for m in mark.finditer(body):
        between = body[min(m.start(), at):max(m.start(), at)]
        if assigned is None or not assigned.search(between):
            return True
    return False


def callers_differ(root, function, callers):
    """What is wrong with the chain of callers an entry rests on, or None."""
    name = function
    for rel, caller in callers:
        found = callers_of(root, name.rsplit("::", 1)[-1])
        if found != {(rel, caller)}:
            named = ", ".join(f"{f} {c}" for f, c in sorted(found)) or "nothing"
            return f"{name} is called by {named}, not by {rel} {caller} alone"
        name = caller
    return None


def judge(root, show=False, marked_elsewhere=None):
    """(the calls without a mark or a reason, how many calls were read);
    `marked_elsewhere` stands for the table MARKED_ELSEWHERE."""
    table = MARKED_ELSEWHERE if marked_elsewhere is None else marked_elsewhere
    unmarked = []
    seen = 0
    used = set()
    found = list(calls(root))
    elsewhere = {}
    for rel, line, receiver, name, arg, function, body, text, _ in found:
        elsewhere.setdefault((rel, function, text), []).append(line)
    for rel, line, receiver, name, arg, function, body, text, at in found:
        seen += 1
        marked = marks(body, receiver, at)
        why = None
        key = (rel, function, text)
        if arg in NO_FORCE:
            why = "passes to no force"
        elif marked:
            why = "marked in the same function"
        elif key in table:
            used.add(key)
            reason, callers = table[key]
            lines = elsewhere[key]
            wrong = callers_differ(root, function, callers)
            if len(lines) > 1:
                unmarked.append(f"{rel}:{line}: {text}: one of {len(lines)} calls (lines "
                                f"{', '.join(map(str, lines))}) MARKED_ELSEWHERE names as one")
                continue
            if wrong:
                unmarked.append(f"{rel}:{line}: {text}: MARKED_ELSEWHERE rests on its callers, but {wrong}")
                continue
            why = reason
        elif (rel, receiver) in COVERED:
            cls, reason = COVERED[(rel, receiver)]
            used.add((rel, receiver))
            if declared_as(root, rel, body, receiver, cls):
                why = reason
            else:
                unmarked.append(f"{rel}:{line}: {receiver}->{name}: COVERED calls it a {cls}, "
                                f"which its declaration does not say")
                continue
        if show:
            print(f"{rel}:{line}: {receiver}: {why or 'NOT MARKED'}")
        if not why:
            unmarked.append(f"{rel}:{line}: {receiver}->{name} without a won-city mark")
    if os.path.samefile(root, ROOT):
        unmarked += [f"{' '.join(key)}: an exception that excuses no call" for key in sorted(COVERED) if key not in used]
    if os.path.samefile(root, ROOT) or marked_elsewhere is not None:
        unmarked += [f"{' '.join(key)}: an exception that excuses no call" for key in sorted(table) if key not in used]
    return unmarked, seen


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print every call and what covers it")
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    found, seen = judge(args.root, args.list)
    unmarked = found
    for u in unmarked:
        print(u)
    print(f"{seen} calls of a city's owner setters or their namesakes, {len(unmarked)} city handovers without a won-city mark")
    return 1 if unmarked else 0


if __name__ == "__main__":
    sys.exit(main())
