#!/usr/bin/env python3
"""Lists functions that the program and the tool never call.

Every function defined outside tests/, bench/ and fuzz/ is looked up by name
in the rest of that source (comments and string literals left out): a name
that appears nowhere but at its own definitions and declarations is never
called; one that appears only in tests/, bench/ or fuzz/ is called only by
tests. Either way the running game does not use it, so it is either reached
from the step that needs it, kept on purpose (scripts/unreached_allow.txt,
grouped by why), or removed.

The search is by name, so it errs on the side of "called": an overload or an
override shares the uses of its namesakes, and a name that is also a field or
a local counts as used. Message-map handlers, callbacks passed by pointer and
calls from macros are found because their names are written there.

Usage: unreached.py [--all] [--stale] [ROOT]
  --all    list every unreached function, allow-list or not, with counts
  --stale  also list allow-list entries that are now called or gone
Exit status 1 when a function not on the allow-list is listed.
"""
import json
import os
import re
import shutil
import subprocess
import sys
from collections import defaultdict

TEST_DIRS = ("tests/", "bench/", "fuzz/")
ALLOW = "scripts/unreached_allow.txt"
# Universal Ctags (Debian's universal-ctags) reads the definitions.
CTAGS = shutil.which("ctags-universal") or "ctags"

TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(\s]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|'
    r"'(?:\\.|[^'\\\n])*'|(?P<id>[A-Za-z_][A-Za-z0-9_]*)|\n",
    re.S,
)


def sources(root):
    out = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard",
         "*.cpp", "*.h", "*.hpp", "*.inc"],
        cwd=root, check=True, capture_output=True, text=True).stdout
    return [p for p in out.split("\n") if p]


def identifiers(text):
    """Yields (line, name) for each identifier outside comments and literals."""
    line = 1
    for m in TOKEN.finditer(text):
        s = m.group(0)
        if m.group("id"):
            yield line, s
        line += s.count("\n")


def tags(root, files):
    cmd = [CTAGS, "--output-format=json", "--langmap=C++:+.h.inc",
           "--languages=C++", "--kinds-C++=fp", "--fields=+nKSeZ",
           "--extras=-q", "-f", "-", "-L", "-"]
    out = subprocess.run(cmd, cwd=root, input="\n".join(files), check=True,
                         capture_output=True, text=True).stdout
    for ln in out.splitlines():
        if ln.startswith("{"):
            yield json.loads(ln)


def skipped(tag):
    name, scope = tag["name"], tag.get("scope", "")
    if name.startswith(("operator", "~", "__anon")) or name == "main":
        return True
    # A constructor is used wherever its class is named.
    return scope.split("::")[-1] == name


def load_allow(root):
    allow = set()
    path = os.path.join(root, ALLOW)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for ln in f:
                ln = ln.split("#", 1)[0].strip()
                if ln:
                    allow.add(ln)
    return allow


def scan(root):
    files = sources(root)
    game = [p for p in files if not p.startswith(TEST_DIRS)]
    defs = defaultdict(list)      # qualified name -> [(path, line)]
    sites = defaultdict(set)      # bare name -> {(path, line)} of defs/decls
    for t in tags(root, game):
        # ctags takes a check such as static_assert(F(x)) for a declaration
        # of F: it is a use.
        if skipped(t) or "static_assert" in t.get("pattern", ""):
            continue
        site = (t["path"], t["line"])
        sites[t["name"]].add(site)
        if t["kind"] == "function":
            # File-local namespaces have made-up names: leave them out.
            scope = "::".join(s for s in t.get("scope", "").split("::")
                              if s and not s.startswith("__anon"))
            q = f'{scope}::{t["name"]}' if scope else t["name"]
            defs[q].append(site)
    wanted = set(sites)
    game_uses = defaultdict(int)
    test_uses = defaultdict(int)
    for p in files:
        try:
            with open(os.path.join(root, p), encoding="utf-8",
                      errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        in_test = p.startswith(TEST_DIRS)
        for line, name in identifiers(text):
            if name not in wanted:
                continue
            if in_test:
                test_uses[name] += 1
            elif (p, line) not in sites[name]:
                game_uses[name] += 1
    never, tests_only = {}, {}
    for q, where in defs.items():
        bare = q.rsplit("::", 1)[-1]
        if game_uses[bare]:
            continue
        (tests_only if test_uses[bare] else never)[q] = sorted(where)[0]
    return never, tests_only, defs, game_uses


def main(argv):
    show_all = "--all" in argv
    stale = "--stale" in argv
    rest = [a for a in argv if not a.startswith("--")]
    root = rest[0] if rest else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    never, tests_only, defs, game_uses = scan(root)
    allow = load_allow(root)
    bad = 0
    for title, found in (("never called", never),
                         ("called only by tests", tests_only)):
        listed = {q: w for q, w in found.items()
                  if show_all or q not in allow}
        kept = sum(1 for q in found if q in allow)
        print(f"{title}: {len(found)} ({kept} kept on the allow-list)")
        for q in sorted(listed, key=lambda q: listed[q]):
            path, line = listed[q]
            mark = "  (kept)" if q in allow else ""
            print(f"  {path}:{line}: {q}{mark}")
            if q not in allow:
                bad += 1
    if stale:
        gone = sorted(a for a in allow if a not in never and a not in tests_only)
        print(f"allow-list entries now called or gone: {len(gone)}")
        for a in gone:
            print(f"  {a}{'' if a in defs else '  (gone)'}")
    if bad:
        print(f"{bad} function(s) the game and the tool never call: reach "
              f"them from the step that needs them, remove them, or keep "
              f"them in {ALLOW} under the group that says why.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
