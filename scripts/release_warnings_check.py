#!/usr/bin/env python3
"""Checks that the g++ release build still finds what it is there to find:
each kind of warning it has caught in the game and in the tests is planted
in a copy of a source and compiled by the build's own command for such a
source (its compiler, flags and precompiled header), and each must be told
at its line. Run after the release build (build/gcc-release by default),
whose flags leave out the machine-code passes that follow the optimiser's
last warning: a flag that silenced a warning would fail here.

The plants: a type outside the anonymous namespace holding one from it
(-Wsubobject-linkage), an else that could belong to either if and an
assertion guarded by an unbraced if (-Wdangling-else), a constant index past
an array's end seen once inlined (-Warray-bounds), a value read on a path
that may not set it (-Wmaybe-uninitialized), a copy past a buffer's end
(-Warray-bounds), a literal put before a string (-Wstringop-overflow in a
copy of war/field/FieldView.cpp, -Wrestrict in a copy of
tests/support/DialogLayoutAudit.cpp, as g++ 12 gave them there).

usage: scripts/release_warnings_check.py [BUILD_DIR]
Prints each warning it was told; exits 1 naming any plant not found.
"""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Each planted line ends in a comment naming the warning it must bring.
PLANTED = """\
#include <cstring>
#include <string>
namespace planted {
namespace {
struct Hidden {
  int v;
};
}  // namespace
struct Holder {  // -Wsubobject-linkage
  Hidden h;
};
int UseHolder(Holder& x) { return x.h.v; }

void Act(int);
void Dangling(int a, int b) {
  if (a)  // -Wdangling-else
    if (b) Act(1);
    else Act(2);
}

void Sink(char*);
void Overflow() {
  char b[3];
  std::strcpy(b, "abcdef");  // -Warray-bounds
  Sink(b);
}

inline int At(int i) {
  int a[4] = {1, 2, 3, 4};
  Sink(reinterpret_cast<char*>(a));
  return a[i];  // -Warray-bounds
}
int Beyond() { return At(5); }

int Maybe(int c) {
  int x;  // -Wmaybe-uninitialized
  if (c > 0) x = c;
  Act(0);
  if (c > -5) return x;
  return 0;
}
}  // namespace planted
"""

PLANTED_TEST = """\
namespace planted {
TEST(Planted, GuardedAssertion) {
  const int a = Beyond();
  if (a)  // -Wdangling-else
    EXPECT_EQ(a, 1);
}
}  // namespace planted
"""

# (file, the sound text, the fault put in its place, the warning)
COPIES = [
    ("war/field/FieldView.cpp",
     'std::string Slot(const CWarButai* u) {\n  if (!u) return "-";\n  std::string s = "u";\n'
     "  s += std::to_string(u->GetSlot());\n  return s;\n}",
     'std::string Slot(const CWarButai* u) { return u ? "u" + std::to_string(u->GetSlot()) : "-"; }',
     "-Wstringop-overflow="),
    ("tests/support/DialogLayoutAudit.cpp",
     'std::string Shown(const std::string& big5) {\n  std::string shown = "\\"";\n'
     "  shown += ::text::Big5ToUtf8(big5);\n  shown += '\"';\n  return shown;\n}",
     'std::string Shown(const std::string& big5) { return "\\"" + ::text::Big5ToUtf8(big5) + "\\""; }',
     "-Wrestrict"),
]


def commands(build):
    """The compile command of each object of the build, by the source it compiles."""
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)
    return [shlex.split(e["command"]) for e in entries]


def command_for(all_cmds, pattern):
    for args in all_cmds:
        if re.search(pattern, args[args.index("-o") + 1]):
            return args
    sys.exit(f"release_warnings_check: no object of the build matches {pattern}")


def start(args, source, out_dir, build):
    args = list(args)
    args[args.index("-o") + 1] = os.path.join(out_dir, os.path.basename(source) + ".o")
    args[args.index("-c") + 1] = source
    return subprocess.Popen(args, cwd=build, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def expected(path, text):
    """(path, line, warning) of each planted line of the text."""
    out = []
    for n, line in enumerate(text.split("\n"), 1):
        m = re.search(r"// (-W[\w=-]+)$", line)
        if m:
            out.append((path, n, m.group(1)))
    return out


def told(stderr):
    """(path, line, warning) of each warning g++ gave."""
    found = set()
    for m in re.finditer(r"^(\S+?):(\d+):\d+: warning: .*\[(-W[\w=-]+)\]$", stderr, re.M):
        found.add((os.path.realpath(m.group(1)), int(m.group(2)), m.group(3)))
    return found


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "gcc-release"))
    all_cmds = commands(build)
    game = command_for(all_cmds, r"^war/CMakeFiles/tavo_war\.dir/")
    test = command_for(all_cmds, r"^tests/CMakeFiles/test_war\.dir/Unity/")
    support = command_for(all_cmds, r"^tests/CMakeFiles/tavo_testsupport\.dir/")
    missing, lines = [], []
    with tempfile.TemporaryDirectory(prefix="release-warnings-") as tmp:
        tmp = os.path.realpath(tmp)
        jobs = []
        game_src = os.path.join(tmp, "planted.cpp")
        with open(game_src, "w") as f:
            f.write(PLANTED)
        jobs.append((game, os.path.join(tmp, "game.cxx"), f'#include "{game_src}"\n', expected(game_src, PLANTED)))
        test_src = os.path.join(tmp, "planted_test.cpp")
        with open(test_src, "w") as f:
            f.write(PLANTED.replace("namespace planted", "namespace planted_test") + "\n" +
                    PLANTED_TEST.replace("namespace planted", "namespace planted_test"))
        # As in a batch, the planted source is included by the file g++ compiles.
        test_text = open(test_src).read()
        jobs.append((test, os.path.join(tmp, "test.cxx"), f'#include "{test_src}"\n', expected(test_src, test_text)))
        for rel, sound, fault, warning in COPIES:
            with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
                text = f.read()
            if sound not in text:
                sys.exit(f"release_warnings_check: {rel} no longer holds the code the check plants its fault in")
            text = text.replace(sound, fault)
            copy = os.path.join(tmp, os.path.basename(rel))
            with open(copy, "w", encoding="utf-8") as f:
                f.write(text)
            cmd = support if rel.startswith("tests/") else game
            jobs.append((cmd, copy, None, [(copy, None, warning)]))
        procs = []
        for cmd, path, wrapper, wanted in jobs:
            if wrapper is not None:
                with open(path, "w") as f:
                    f.write(wrapper)
            procs.append((start(cmd, path, tmp, build), wanted))
        for proc, wanted in procs:
            found = told(proc.communicate()[1])
            for w in sorted(found):
                lines.append(f"{os.path.basename(w[0])}:{w[1]}: {w[2]}")
            for path, line, warning in wanted:
                # A copy's warning may be told in the library header g++ inlined into it.
                hit = any((line is None or (p == path and n == line)) and k == warning for p, n, k in found)
                if not hit:
                    missing.append(f"{os.path.basename(path)}{'' if line is None else ':' + str(line)}: {warning}")
    for line in lines:
        print("told:", line)
    for m in missing:
        print("release_warnings_check: not told:", m)
    if missing:
        return 1
    print(f"release_warnings_check: every planted warning told ({len(lines)} warnings)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
