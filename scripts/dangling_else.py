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

import cppscan

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("tests", "bench", "fuzz")
ASSERTION = r"(?:GTEST_)?(?:EXPECT|ASSERT)_[A-Z0-9_]+"
# A macro whose whole body is an assertion (`#define CHECK_ROW(r) EXPECT_EQ(...)`,
# `#define CHECK_GOLD EXPECT_EQ(...)`) ends in its if-else as well; one in
# braces or `do ... while (0)` does not.
MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)(\([^)]*\))?[ \t]*((?:[^\n]*\\\n)*[^\n]*)", re.M)
SOURCES = (".cpp", ".h", ".hpp", ".inc", ".ipp")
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


def assertion_macros(texts):
    """The names of macros, in any of the texts, that stand for a bare
    assertion: (those taking arguments, those without)."""
    bodies = {m.group(1): (bool(m.group(2)), m.group(3).replace("\\\n", " ").strip())
              for text in texts for m in MACRO.finditer(text)}
    names = {}
    changed = True
    while changed:
        changed = False
        heads = head_pattern({n for n, f in names.items() if f}, {n for n, f in names.items() if not f})
        for name, (takes, body) in bodies.items():
            if name not in names and re.match(heads, body):
                names[name] = takes
                changed = True
    return {n for n, f in names.items() if f}, {n for n, f in names.items() if not f}


def head_pattern(functions, objects):
    """An assertion, or a macro standing for one, as a statement starts."""
    parts = [r"(?:%s)\s*\(" % "|".join([ASSERTION] + sorted(map(re.escape, functions)))]
    if objects:
        parts.append(r"(?:%s)\b(?!\s*\()" % "|".join(sorted(map(re.escape, objects))))
    return r"(?:%s)" % "|".join(parts)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        # Comments cannot hold an if that counts, nor stand between it and its body.
        return cppscan.blank_comments(f.read())


def places(text, macros=((), ())):
    assertion = re.compile(r"\s*" + head_pattern(*macros))
    found = []
    for m in IF.finditer(text):
        end = condition_end(text, m.end() - 1)
        if end < 0 or not assertion.match(text, end):
            continue
        after = statement_end(text, end)
        if after < 0 or re.match(r"\s*else\b", text[after:]):
            continue
        found.append(text.count("\n", 0, m.start()) + 1)
    return found


def find_places(root):
    texts = {}
    for folder in FOLDERS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCES):
                    path = os.path.join(base, name)
                    texts[os.path.relpath(path, root)] = read(path)
    macros = assertion_macros(texts.values())
    return ["%s:%d" % (rel, line) for rel, text in sorted(texts.items()) for line in places(text, macros)]


def main():
    bad = find_places(ROOT)
    for place in bad:
        print("%s: an unbraced assertion under an if without else (g++: -Wdangling-else)" % place)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
