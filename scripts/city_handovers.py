#!/usr/bin/env python3
"""Lists every place a city may pass to a force without the missions hearing.

The missions judge a won city by the won-city set of the player record: each
time a city passes to a force, the player officers who brought it over gain
it and every other player officer with a mission loses it
(`CToshi::MarkMissionToshiFor` / `MarkMissionToshiForList`). A city changes
owner only through `SetKunshu` on the city, so this script reads every call
of `SetKunshu` in the game's sources and reports each one whose function
does not mark the same receiver first, unless the table below says why the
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
}

CALL = re.compile(r"([A-Za-z_][\w\[\]]*(?:<[\w\*]+>\(\w+\))?|static_cast<CToshi\*>\(\w+\))\s*(->|\.)\s*SetKunshu\s*\(")
BARE = re.compile(r"(?<![\w>.:])SetKunshu\s*\(")
DECLARATION = re.compile(r"\b(void|BOOL|int)\s+(\w+::)?SetKunshu\s*\(")
DEFINITION = re.compile(r"^[A-Za-z].*\)\s*(const\s*)?(override\s*)?\{\s*$")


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
    for path in sorted(sources(root)):
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
        for i, line in enumerate(lines):
            code = line.split("//")[0]
            if DECLARATION.search(code):
                continue
            for m in CALL.finditer(code):
                yield rel, i + 1, m.group(1), enclosing_body(lines, i)
            # A call on the object itself, inside one of its own members.
            for m in BARE.finditer(code):
                yield rel, i + 1, "this", enclosing_body(lines, i)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print every call and what covers it")
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    unmarked = []
    seen = 0
    for rel, line, receiver, body in calls(args.root):
        seen += 1
        marked = re.search(re.escape(receiver) + r"\s*->\s*MarkMissionToshiFor(List)?\s*\(", body)
        why = "marked in the same function" if marked else COVERED.get((rel, receiver))
        if args.list:
            print(f"{rel}:{line}: {receiver}: {why or 'NOT MARKED'}")
        if not why:
            unmarked.append(f"{rel}:{line}: {receiver}->SetKunshu without a won-city mark")
    for u in unmarked:
        print(u)
    print(f"{seen} calls of SetKunshu, {len(unmarked)} city handovers without a won-city mark")
    return 1 if unmarked else 0


if __name__ == "__main__":
    sys.exit(main())
