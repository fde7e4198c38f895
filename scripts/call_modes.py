#!/usr/bin/env python3
"""Lists every call that hands a mode, a flag, a wait code, a placement or a
mask to a function whose callers are meant to agree on it, and holds the
rule where there is one.

The rule: an ability's experience is added with report mode 0 (a rise of a
player's officer's base ability is told), so every call of `AddWarExp`,
`AddIntelligenceExp`, `AddPoliticsExp`, `AddCharismaExp`, `CBushou::AddExp`
and `CGroupCommandAction::AddExperience` passes 0, or carries a comment at
the call (on its lines or the five lines above) saying why it does not. A
function that passes its own parameter on in that place is a helper under
another name, and its calls are held to the rule in turn (so at any depth).
Any other argument the script cannot read as a number (a variable, an
expression) needs the comment as well, and so does taking such a function's
address, since the calls through it are not seen here. A named constant, a
macro and an enumerator are read through to their number; names are matched
by name, so a helper's name another function shares is held too.

The other kinds have no one value: `--list` prints each call with its
argument, and `--count` how many calls give each value, so that they can be
held against what each event should do.

Exit status 1 when a call breaks the rule.
"""
import argparse
import collections
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cppscan import blank_comments  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SKIPPED = ("tests", "bench", "fuzz", "build", "scripts", "resources", "data", ".git", "docs")

# name -> (index of the argument, the value every call gives)
RULES = {
    "AddWarExp": (1, 0),
    "AddIntelligenceExp": (1, 0),
    "AddPoliticsExp": (1, 0),
    "AddCharismaExp": (1, 0),
    "AddExp": (2, 0),
    "AddExperience": (3, 0),
}

# name -> (index of the argument, or {count of arguments: index} where
# overloads place it apart; negative from the end, what it is); listed, not
# ruled.
LISTED = {
    "ShowMessage": (1, "wait code"),
    "DoShowMessage": (1, "wait code"),
    "ShowPictureMessage": ({3: 2, 4: 3}, "wait code"),
    "ShowSoldierText": (1, "portrait"),
    "ShowBushouSpeech": ((2, 3), "wait code and placement"),
    "ShowNamedSpeech": ((3, 4), "wait code and placement"),
    "PlaySceneEx": (2, "mode"),
    "AddHistory": ({5: 2, 4: 3}, "status mask"),
    "AddPlayerHistory": (3, "status mask"),
    "DefeatButai": ((3, 4, 5, 6), "announce, merit-cut, horse-escape and keep-morale flags"),
    "ReportBushouChange": (-1, "wait code"),
    "ReportObjectChange": (-1, "wait code"),
    "ReportToshiChange": (-1, "wait code"),
    "ReportRelationChange": (-1, "wait code"),
    "ReportIntimacy": (0, "wait code"),
    "RaiseBuryoku": (2, "war report mode"),
    "RaiseChiryoku": (2, "war report mode"),
    "RaiseButaiBuryoku": (2, "war report mode"),
    "RaiseButaiChiryoku": (2, "war report mode"),
}

CONSTANT = re.compile(
    r"(?:constexpr|const)\s+(?:static\s+)?(?:inline\s+)?(?:unsigned\s+)?(?:int|short|long|BYTE|WORD|DWORD|UINT|"
    r"std::u?int\d+_t|auto)\s+(\w+)\s*=\s*(-?(?:0[xX][0-9A-Fa-f]+|\d+))\s*;")
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)\s+\(?(-?(?:0[xX][0-9A-Fa-f]+|\d+))\)?\s*$", re.M)
ENUMERATOR = re.compile(r"[{,]\s*(\w+)\s*=\s*(-?(?:0[xX][0-9A-Fa-f]+|\d+))\s*(?=[,}])")
NUMBER = re.compile(r"^-?(?:0[xX][0-9A-Fa-f]+|\d+)[uUlL]*$")
DECLARES = re.compile(r"(?:\b(?:int|void|BOOL|bool|auto)\s+|\w+::|\w[\w:<>]*[\s*&]+)$")
NOT_A_TYPE = {"return", "else", "case", "co_return", "throw", "new", "delete", "do"}


def sources(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel.split(os.sep)[0] in SKIPPED:
            dirs[:] = []
            continue
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def constants(texts):
    """Every integer constant, macro and enumerator of the sources, by name;
    a name given two values is left out (it cannot be read)."""
    found = collections.defaultdict(set)
    for code in texts:
        for pattern in (CONSTANT, DEFINE, ENUMERATOR):
            for m in pattern.finditer(code):
                found[m.group(1)].add(int(m.group(2), 0))
    return {k: next(iter(v)) for k, v in found.items() if len(v) == 1}


def value_of(arg, names):
    a = arg.strip()
    while a.startswith("(") and a.endswith(")"):
        a = a[1:-1].strip()
    if NUMBER.match(a):
        return int(a.rstrip("uUlL"), 0)
    m = re.fullmatch(r"(?:\w+::)*(\w+)", a)
    if m and m.group(1) in names:
        return names[m.group(1)]
    return None


def arguments(code, start):
    """The arguments of the call whose `(` is at `start`, split at the top
    level, and the offset just past the closing `)`."""
    depth, args, current, i = 0, [], [], start
    while i < len(code):
        c = code[i]
        if c in "([{":
            depth += 1
            if depth > 1:
                current.append(c)
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current))
                return [a for a in args if a.strip() or len(args) > 1], i + 1
            current.append(c)
        elif c == "," and depth == 1:
            args.append("".join(current))
            current = []
        else:
            current.append(c)
        i += 1
    return args, i


def is_declaration(code, at):
    before = code[max(0, code.rfind("\n", 0, at) - 200):at]
    m = DECLARES.search(before)
    if not m:
        return False
    word = re.search(r"(\w+)[\s*&:]*$", before)
    return not (word and word.group(1) in NOT_A_TYPE)


def comment_lines(src):
    """The numbers of the lines that hold a comment: those the blanking of
    comments alone changes (a literal that looks like one stays)."""
    kept = blank_comments(src)
    return {n for n, (a, b) in enumerate(zip(src.split("\n"), kept.split("\n"))) if a != b}


def commented(lines_with_comments, first, last):
    """A comment on the call's lines or on the five lines above it."""
    return any(n in lines_with_comments for n in range(max(0, first - 5), last + 1))


HEADER = re.compile(r"(~?\w+)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?"
                    r"(?:->\s*[\w:<>*&\s]+)?$")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof"}


def enclosing_functions(code):
    """For each '{' that opens a function body: (start, end, name, parameter
    names); a body is found by its header, a name and its parameters."""
    bodies, stack = [], []
    for i, c in enumerate(code):
        if c == "{":
            stack.append(i)
        elif c == "}" and stack:
            start = stack.pop()
            m = HEADER.search(code[max(0, start - 400):start].rstrip())
            if m and m.group(1) not in NOT_FUNCTIONS:
                params = []
                for p in m.group(2).split(","):
                    w = re.findall(r"\w+", p.split("=")[0])
                    params.append(w[-1] if w else "")
                bodies.append((start, i, m.group(1), params))
    return bodies


def scan(root):
    """(file, line, name, argument text or None, value or None, ruled, ok).

    A function that passes its own parameter on as a ruled argument is a
    helper under another name: its callers are held to the rule in that
    parameter's place, and the call inside it needs no comment."""
    paths = list(sources(root))
    codes = {p: blank_comments(read(p), blank_literals=True) for p in paths}
    bodies = {p: enclosing_functions(codes[p]) for p in paths}
    names = constants(codes.values())
    rules = dict(RULES)
    while True:
        found = list(scan_with(root, paths, codes, bodies, names, rules))
        derived = {k: v for f in found for k, v in f[7].items() if k not in rules}
        if not derived:
            break
        rules.update(derived)
    for f in found:
        yield f[:7]


def scan_with(root, paths, codes, bodies, names, rules):
    wanted = sorted(set(rules) | set(LISTED), key=len, reverse=True)
    mention = re.compile(r"\b(" + "|".join(wanted) + r")\b")
    for path in paths:
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        code = codes[path]
        notes = comment_lines(read(path))
        for m in mention.finditer(code):
            name = m.group(1)
            line = code.count("\n", 0, m.start())
            after = re.match(r"\s*\(", code[m.end():])
            ruled = name in rules
            if not after:
                # The function's address: its calls go through a pointer.
                if ruled and re.search(r"&\s*(?:\w+::)*$", code[:m.start()]):
                    yield rel, line + 1, name, "&" + name, None, True, commented(notes, line, line), {}
                continue
            if is_declaration(code, m.start()):
                continue
            args, end = arguments(code, m.end() + after.end() - 1)
            last = code.count("\n", 0, end)
            index = (rules.get(name) or LISTED.get(name))[0]
            if isinstance(index, dict):
                index = index.get(len(args), len(args))
            if isinstance(index, int) and index < 0:
                index = len(args) + index
            if isinstance(index, tuple):
                text = ", ".join(args[i].strip() for i in index if i < len(args)) or None
                value = None
            else:
                text = args[index].strip() if 0 <= index < len(args) else None
                value = value_of(text, names) if text is not None else None
            ok, derived = True, {}
            if ruled:
                ok = value == rules[name][1] or commented(notes, line, last)
                inner = [b for b in bodies[path] if b[0] < m.start() < b[1]]
                if value is None and text and inner:
                    start, _, helper, params = max(inner)
                    if text in params and helper != name:
                        derived[helper] = (params.index(text), rules[name][1])
                        ok = True
            yield rel, line + 1, name, text, value, ruled, ok, derived


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true", help="print every call with its argument")
    parser.add_argument("--count", action="store_true", help="print how many calls give each value")
    parser.add_argument("--root", default=ROOT)
    args = parser.parse_args()
    faults, counts, total = [], collections.Counter(), collections.Counter()
    ruled_calls = 0
    for rel, line, name, text, value, ruled, ok in scan(args.root):
        total[name] += 1
        ruled_calls += ruled
        shown = text if text is not None else "(default)"
        counts[(name, shown if value is None else str(value))] += 1
        if args.list:
            print(f"{rel}:{line}: {name}: {shown}" + ("" if value is None or str(value) == shown else f" = {value}"))
        if not ok:
            faults.append(f"{rel}:{line}: {name} given {shown} without a comment saying why")
    if args.count:
        for (name, shown), n in sorted(counts.items()):
            print(f"{name} {shown}: {n}")
    for f in faults:
        print(f)
    print(f"{sum(total.values())} calls listed, {ruled_calls} under the report-mode rule, {len(faults)} against it")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
