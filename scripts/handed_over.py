#!/usr/bin/env python3
"""Lists every image released by the code that handed it over.

The document takes over the caller's reference of an image it is given
(`SetBackground`, `SetOverviewImage`) whatever it answers: it keeps the
image and releases it when it is replaced or its window goes. A caller that
releases the image afterwards, say when the answer is 0, leaves the document
a freed image, drawn from and released again. A function that returns what
one of them answers for its own parameter hands that parameter over too
(`SetControlBackground`), and so do the functions that do the same with it,
whatever they are named; one that answers before it hands the image over
(false when there is no window yet) gives it back on that answer and is no
taker.

A place is a `NAME->Release()` (or `NAME.Release()`) after a call that hands
NAME over, in the block that holds the call and not in the `else` of the
statement the call stands in, with no new value given to NAME between them.

usage: scripts/handed_over.py   (exits 1 naming each place)
"""
import os
import re
import sys

import cppscan
from call_modes import arguments

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIP = {"tests", "bench", "fuzz", "build", "scripts", "resources", "data", ".git"}
SOURCES = (".cpp", ".h", ".inc")
# The document's stores: each takes over the reference of its first argument.
TAKERS = {"SetBackground": 0, "SetOverviewImage": 0}
IDENT = r"[A-Za-z_]\w*"
# A function definition with its parameters and the brace its body opens with.
DEFINITION = re.compile(r"\b(%s)\s*\(([^;{}()]*(?:\([^()]*\)[^;{}()]*)*)\)\s*(?:const\s*)?(?:override\s*)?\{" % IDENT)


def sources(root):
    for base, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if os.path.relpath(os.path.join(base, d), root).split(os.sep)[0] not in SKIP)
        for name in sorted(files):
            if name.endswith(SOURCES):
                path = os.path.join(base, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, root), cppscan.blank_comments(f.read(), blank_literals=True)


def calls(text, takers):
    """(name handed over, index past the call, index of the call) for each
    call of a taker, the argument it takes being a plain name."""
    if not takers:
        return
    pattern = re.compile(r"(?:->|\.|::|\b)(%s)\s*\(" % "|".join(map(re.escape, sorted(takers))))
    for m in pattern.finditer(text):
        # A definition or a declaration of the taker is no call.
        before = text[max(0, m.start() - 80):m.start()]
        if re.search(r"(?:\b(?:int|BOOL|bool|void|auto)\s*\*?\s*(?:%s::)?|virtual\s+\w+\s+)$" % IDENT, before):
            continue
        args, end = arguments(text, m.end() - 1)
        position = takers[m.group(1)]
        if position < len(args) and re.fullmatch(IDENT, args[position].strip()):
            yield args[position].strip(), end, m.start()


def statement_end(text, index):
    """The index just past the statement at index: past its `;`, or past
    the block that is the statement."""
    first = re.compile(r"\s*").match(text, index).end()
    if text.startswith("{", first):
        return cppscan.block_end(text, first)
    depth = 0
    for i in range(index, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return i
        elif c == ";" and depth == 0:
            return i + 1
    return len(text)


def other_branch(text, end):
    """The span of the `else` branch of the statement the call ending at end
    stands in, or None."""
    past = statement_end(text, end)
    m = re.match(r"\s*else\b", text[past:])
    if not m:
        return None
    start = past + m.end()
    return start, statement_end(text, start)


def enclosing_block_end(text, index):
    """The index of the brace that closes the block holding index."""
    depth = 0
    for i in range(index, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            if depth == 0:
                return i
            depth -= 1
    return len(text)


def takers_of(texts):
    """The takers and every function that returns a taker's answer for a
    parameter of its own, with the parameter's position."""
    takers = dict(TAKERS)
    changed = True
    while changed:
        changed = False
        for text in texts:
            for m in DEFINITION.finditer(text):
                name = m.group(1)
                if name in takers or name in ("if", "while", "for", "switch", "catch"):
                    continue
                params = [p.strip() for p in m.group(2).split(",") if p.strip()]
                names = [re.findall(IDENT, p)[-1] if re.findall(IDENT, p) else "" for p in params]
                body = text[m.end():cppscan.block_end(text, m.end() - 1)]
                for r in re.finditer(r"\breturn\b", body):
                    statement = body[r.end():statement_end(body, r.end())]
                    handed = [h for h, _, _ in calls(statement, takers) if h in names]
                    if handed:
                        takers[name] = names.index(handed[0])
                        changed = True
                        break
    return takers


def find_places(root):
    files = dict(sources(root))
    takers = takers_of(files.values())
    found = []
    for rel, text in sorted(files.items()):
        for handed, end, start in calls(text, takers):
            stop = enclosing_block_end(text, end)
            tail = text[end:stop]
            branch = other_branch(text, end)
            release = None
            for r in re.finditer(r"\b%s\s*(?:->|\.)\s*Release\s*\(" % re.escape(handed), tail):
                if not (branch and branch[0] <= end + r.start() < branch[1]):
                    release = r
                    break
            if not release:
                continue
            # A new value given to the name in between is another image.
            if re.search(r"\b%s\s*=(?!=)" % re.escape(handed), tail[:release.start()]):
                continue
            line = text.count("\n", 0, end + release.start()) + 1
            found.append("%s:%d: %s released after it was handed over (line %d)" %
                         (rel, line, handed, text.count("\n", 0, start) + 1))
    return found


def main():
    bad = find_places(ROOT)
    for place in bad:
        print(place + ": the document keeps it whatever it answered; do not release it")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
