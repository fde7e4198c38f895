#!/usr/bin/env python3
"""Lists every place a city may pass to a force without the missions hearing.

The missions judge a won city by the won-city set of the player record: each
time a city passes to a force, the player officers who brought it over gain
it and every other player officer with a mission loses it
(`CToshi::MarkMissionToshiFor` / `MarkMissionToshiForList`). A city changes
owner through `SetKunshu` on the city (or another of its members that takes
a force and writes its owner), so this script reads every call of those
names in the game's sources, on any receiver (`data->GetToshi(id)->` too),
and reports each one whose function does not mark the same receiver first, unless the table below says why the
call needs no mark (another class's `SetKunshu`, or the mark made by the
caller). Exit status 1 when anything is reported; --list prints every call
with what covers it.
"""
import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKIPPED = ("tests", "bench", "fuzz", "build", "scripts", "resources", "data", ".git")

# (file, receiver) -> why the call needs no mark of its own.
COVERED = {
    ("world/Toshi.cpp", "this"): "a city left without an owner passes to no force",
    ("world/Kunshu.cpp", "ruler"): "an officer's force",
    ("world/KunshuFall.cpp", "b"): "an officer's force",
    ("world/KunshuFall.cpp", "static_cast<CToshi*>(e)"):
        "a surrender's cities: the demand of surrender marks them for its leader and envoy before the force absorbs them",
    ("world/KunshuFall.cpp", "home"):
        "a surrender's cities: the demand of surrender marks them for its leader and envoy before the force absorbs them",
    ("editor/ExchangeFiles.cpp", "b"): "an officer's force",
    ("startup/senjutsu/SenjutsuCampaign.cpp", "ruler"): "an officer's force",
    ("startup/senjutsu/SenjutsuCampaign.cpp", "city"): "the tactics campaign sets up its own map, where nobody has a mission",
    ("war/road/WarAftermathProcess.cpp", "prisoner"): "an officer's force",
    ("war/road/WarAftermathProcess.cpp", "ruler"): "an officer's force",
    ("war/WarTargetStratagems.cpp", "target"): "a battle unit's side",
    ("war/WarDefeat.cpp", "unit"): "a battle unit's side",
    ("war/WarManagerUnits.cpp", "u"): "a battle unit's side",
    ("war/campaign/SenjutsuEventProcess.cpp", "u"): "a battle unit's side",
    ("ui/MapSelectDlg.cpp", "m_flag"): "a flag control's force",
    ("ui/MapSelectDlg.cpp", "list"): "a picture list's owner",
    ("ui/WarStatusDlg.cpp", "list"): "a picture list's owner",
    ("war/WarManager.cpp", "r"): "a battle strategy record's side",
    ("war/WarSakuryakuPrepareDlg.cpp", "r"): "a battle strategy record's side",
    ("war/WarSakuryakuPrepareDlg.cpp", "m_preparedRecords[next]"): "a battle strategy record's side",
    ("war/WarSakuryakuPrepareDlg.cpp", "free"): "a battle strategy record's side",
    ("war/field/WarYasenOrderCommands.cpp", "obj"): "a field objective's side",
    ("war/road/WarYasenSetupProcess.cpp", "obj"): "a field objective's side",
}

# A call of a setter on a receiver: the receiver is read backwards from the
# arrow or dot (names, `::`, `->`, `.`, and calls and indexes whole, so that
# `data->GetToshi(id)->SetKunshu(k)` is the call of `data->GetToshi(id)`).
DECLARATION = re.compile(r"\b(void|BOOL|int|bool)\s+(\w+::)?(\w+)\s*\([^;{]*\)\s*(const\s*)?(override\s*)?;")
DEFINITION = re.compile(r"^[A-Za-z].*\)\s*(const\s*)?(override\s*)?\{\s*$")
OWNER_FIELD = "m_owner"


def setters(root):
    """The city's members that hand it to a force: SetKunshu, and any other
    member taking a force that writes the owner field."""
    names = {"SetKunshu"}
    for path in sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for m in re.finditer(r"\bCToshi::(\w+)\s*\(([^)]*)\)[^{;]*\{", text):
            depth, i = 1, m.end()
            while depth and i < len(text):
                depth += {"{": 1, "}": -1}.get(text[i], 0)
                i += 1
            if "CKunshu" in m.group(2) and re.search(r"\b%s\s*=[^=]" % OWNER_FIELD, text[m.end():i]):
                names.add(m.group(1))
    return names


def receiver_of(code, at):
    """The receiver expression that ends just before offset `at` (the arrow or dot)."""
    i = at
    while i > 0:
        while i > 0 and code[i - 1] == " ":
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
            if code[:i].endswith("::"):
                i -= 2
                continue
            if code[:i].endswith("->"):
                i -= 2
                continue
            if code[:i].endswith("."):
                i -= 1
                continue
            break
        break
    return code[i:at].strip()


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIPPED:
            dirs[:] = []
            continue
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def enclosing_body(lines, at):
    """The lines of the function around line `at`: from its definition line
    (a line at column 0 ending in `{`) to the first `}` at column 0."""
    start = at
    while start > 0 and not DEFINITION.match(lines[start]):
        start -= 1
    end = at
    while end < len(lines) - 1 and not lines[end].startswith("}"):
        end += 1
    return "\n".join(lines[start:end + 1])


def calls(root):
    names = setters(root)
    named = "|".join(sorted(names))
    call = re.compile(r"\s*(->|\.)\s*(%s)\s*\(" % named)
    bare = re.compile(r"(?<![\w>.:])(%s)\s*\(" % named)
    for path in sorted(sources(root)):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        # A file that never names a city cannot call one's members.
        if "Toshi" not in text:
            continue
        lines = text.split("\n")
        for i, line in enumerate(lines):
            code = line.split("//")[0]
            if DECLARATION.search(code) or DEFINITION.match(code):
                continue
            for m in call.finditer(code):
                receiver = receiver_of(code, m.start())
                if receiver:
                    yield rel, i + 1, receiver, m.group(2), enclosing_body(lines, i)
            # A call on the object itself, inside one of its own members.
            for m in bare.finditer(code):
                yield rel, i + 1, "this", m.group(1), enclosing_body(lines, i)


def judge(root, show=False):
    """(the calls without a mark or a reason, how many calls were read)."""
    unmarked = []
    seen = 0
    for rel, line, receiver, name, body in calls(root):
        seen += 1
        marked = re.search(re.escape(receiver) + r"\s*->\s*MarkMissionToshiFor(List)?\s*\(", body)
        why = "marked in the same function" if marked else COVERED.get((rel, receiver))
        if show:
            print(f"{rel}:{line}: {receiver}: {why or 'NOT MARKED'}")
        if not why:
            unmarked.append(f"{rel}:{line}: {receiver}->{name} without a won-city mark")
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
