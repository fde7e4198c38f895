#!/usr/bin/env python3
"""Lists every `if` whose whole body is one googletest assertion, unbraced
and with no `else` of its own: the assertion macros end in an if-else of
their own, and g++ warns of an ambiguous else there (-Wdangling-else)
where its release build reads the tests through their precompiled header,
which clang and the parse-only g++ stage do not. Brace the body.

usage: scripts/dangling_else.py   (exits 1 naming each place)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("tests", "bench", "fuzz")
ASSERTION = re.compile(r"\s*(EXPECT|ASSERT)_[A-Z0-9_]+\s*\(")
IF = re.compile(r"\b(?:else\s+)?if\s*(?:constexpr\s*)?\(")


def scan(text, start, done):
    """The index just past the first character at or after start, outside
    literals, for which done(character, depth) holds, the depth counted in
    brackets of every kind; -1 when none does."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        if done(c, depth):
            return i + 1
        if c in "\"'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j
        i += 1
    return -1


def condition_end(text, start):
    """The index just past the parenthesis that closes the one at start."""
    return scan(text, start, lambda c, depth: c == ")" and depth == 0)


def statement_end(text, start):
    """The index just past the `;` that ends the statement at start."""
    return scan(text, start, lambda c, depth: c == ";" and depth == 0)


def places(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    # Comments cannot hold an if that counts.
    text = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)
    found = []
    for m in IF.finditer(text):
        end = condition_end(text, m.end() - 1)
        if end < 0 or not ASSERTION.match(text, end):
            continue
        after = statement_end(text, end)
        if after < 0 or re.match(r"\s*else\b", text[after:]):
            continue
        found.append(text.count("\n", 0, m.start()) + 1)
    return found


def main():
    bad = []
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(base, name)
                    bad += ["%s:%d" % (os.path.relpath(path, ROOT), line) for line in places(path)]
    for place in bad:
        print("%s: an unbraced assertion under an if without else (g++: -Wdangling-else)" % place)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
