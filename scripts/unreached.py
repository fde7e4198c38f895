#!/usr/bin/env python3
"""Lists functions that the program and the tool never call.

The compiler has already resolved every call: the game's objects keep each
function in a section of its own (-ffunction-sections, the root
CMakeLists.txt), so every call of a function and every use of its address
(a message map's handler, a callback, a virtual table's slot) is a
relocation against that very function, its class, overload and namespace
chosen by the compiler. This reads the relocations of the game's and the
tool's objects in the build (not those of tests/, bench/ or fuzz/), leaves
out a function's references to itself, and so knows which functions the
running game can reach. Code under `#if 0` was never compiled, so it calls
nothing.

Every function defined in the game's sources (read by Universal Ctags) is
then judged by its qualified name and its number of parameters: reached
when some reached function has both, so that an overload nobody calls is
found beside one that is called. One that is not reached is listed as
called only by tests when a test object refers to it, else as never
called. Either way the running game does not use it, so it is either
reached from the step that needs it, kept on purpose
(scripts/unreached_allow.txt, grouped by why), or removed. Files the build
optimises (the kit's drawers) have their calls inlined away, and a
constexpr function's calls may be worked out while compiling: those
functions are judged by name, as words of the other sources.

Usage: unreached.py [--all] [--stale] [--build DIR] [ROOT]
  --all    list every unreached function, allow-list or not
  --stale  list the allow-list entries that are now called or gone
  --build  the build whose objects are read (default ROOT/build/dev)
Exit status 1 when a function not on the allow-list is listed, or an entry
of the allow-list is called or gone; 2 when the build has no objects.
"""
import json
import os
import re
import shlex
import shutil
import struct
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
    return bare_scope(scope).split("::")[-1] == name


def bare_scope(scope):
    """A scope without template arguments and file-local namespaces."""
    return "::".join(s for s in without_templates(scope).split("::")
                     if s and not s.startswith("__anon"))


TEMPLATE_ARGS = re.compile(r"<[^<>]*>")


def without_templates(text):
    while "<" in text:
        shorter = TEMPLATE_ARGS.sub("", text)
        if shorter == text:
            return text.replace("<", "").replace(">", "")
        text = shorter
    return text


NESTED = re.compile(r"\([^()]*\)|\[[^\[\]]*\]|\{[^{}]*\}")


def split_top(text):
    """The parts of a parameter list split at its top-level commas."""
    text = without_templates(text)
    while True:
        shorter = NESTED.sub("", text)
        if shorter == text:
            break
        text = shorter
    return [p.strip() for p in text.split(",")]


def parameters(sig):
    """The inside of a signature's parameter list (`(int a, int b) const`)."""
    depth = 0
    for i, c in enumerate(sig):
        depth += {"(": 1, ")": -1}.get(c, 0)
        if depth == 0 and c == ")":
            return sig[sig.index("(") + 1:i]
    return sig.strip("()")


def count_params(inner):
    """(number of parameters, whether a pack or `...` takes any more)."""
    inner = inner.strip()
    if inner in ("", "void"):
        return 0, False
    parts = split_top(inner)
    variadic = any("..." in p for p in parts)
    return len([p for p in parts if p != "..."]) - (1 if variadic and parts[-1] != "..." else 0), variadic


# ----------------------------------------------------------- the objects

SHF_ALLOC, SHF_EXECINSTR = 2, 4
# Sections whose references call nothing: debugging, unwinding, the
# coverage counters' tables.
NOT_CALLS = (".debug", ".eh_frame", "__sancov", ".llvm", ".gcc_except_table")


def object_references(path):
    """The functions an object refers to from code or data other than
    their own, as mangled names."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        return set()
    (shoff,) = struct.unpack_from("<Q", data, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    if shnum == 0:
        (shnum,) = struct.unpack_from("<Q", data, shoff + 0x20)
    if shstrndx == 0xFFFF:
        (shstrndx,) = struct.unpack_from("<I", data, shoff + 0x28)
    # name, type, flags, addr, offset, size, link, info, align, entsize
    secs = [struct.unpack_from("<IIQQQQIIQQ", data, shoff + i * shentsize) for i in range(shnum)]
    names_at = secs[shstrndx][4]

    def c_string(at):
        return data[at:data.index(b"\0", at)].decode("utf-8", "replace")

    symtab = next((s for s in secs if s[1] == 2), None)
    if symtab is None:
        return set()
    strtab = secs[symtab[6]][4]
    extended = next((memoryview(data)[s[4]:s[4] + s[5]].cast("I") for s in secs if s[1] == 18), None)
    syms = []
    for i, (name, info, _, ndx, _, _) in enumerate(
            struct.iter_unpack("<IBBHQQ", data[symtab[4]:symtab[4] + symtab[5]])):
        if ndx == 0xFFFF and extended is not None:
            ndx = extended[i]
        syms.append((name, info & 0xF, ndx))
    funcs_in = defaultdict(list)  # section -> name offsets of the functions it holds
    for name, kind, ndx in syms:
        if kind == 2 and 0 < ndx < 0xFF00:
            funcs_in[ndx].append(name)
    referenced = set()
    for s in secs:
        if s[1] != 4:  # RELA
            continue
        target = secs[s[7]]
        if not target[2] & SHF_ALLOC or c_string(names_at + target[0]).startswith(NOT_CALLS):
            continue
        own = funcs_in.get(s[7], ()) if target[2] & SHF_EXECINSTR else ()
        entries = memoryview(data)[s[4]:s[4] + s[5]].cast("Q")
        for index in {info >> 32 for info in entries[1::3]}:
            name, kind, ndx = syms[index]
            if kind == 3:  # a section: the function it holds
                got = funcs_in.get(ndx, ())
            elif (kind == 2 or (kind == 0 and ndx == 0)) and name:
                got = (name,)
            else:
                continue
            referenced.update(g for g in got if g not in own)
    return {c_string(strtab + n) for n in referenced}


def objects(build, tests):
    """The object files of the game and the tool, or (tests) of the tests."""
    out = []
    for folder, dirs, files in os.walk(build):
        rel = os.path.relpath(folder, build).replace(os.sep, "/")
        if rel != "." and (rel.split("/")[0] + "/" in TEST_DIRS) != tests:
            dirs[:] = []
            continue
        if "tavo_pch" not in rel:
            out += [os.path.join(folder, f) for f in files if f.endswith(".o")]
    return out


def demangled(names):
    names = sorted(names)
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names), check=True,
                         capture_output=True, text=True).stdout.split("\n")
    return dict(zip(names, out))


QUALIFIERS = re.compile(r"(?:\s*(?:const|volatile|&&|&|noexcept))+$")


def signature(d):
    """(qualified name, parameters, variadic) of a demangled function name;
    None for what no source names (lambdas, the compiler's own)."""
    d = re.sub(r"\[abi:\w+\]", "", d).replace("(anonymous namespace)::", "")
    if d.startswith(("guard variable", "vtable", "typeinfo", "VTT", "construction vtable", "non-virtual thunk")):
        return None
    d = QUALIFIERS.sub("", d)
    if not d.endswith(")"):
        # Not mangled: a C function (or a variable), its parameters unknown.
        return without_templates(d).split(" ")[-1], 0, True
    i = d.rfind("(")
    if ")" in d[i + 1:-1]:  # a parameter of function type: match the parentheses
        depth, i = 0, len(d) - 1
        while i >= 0:
            depth += {")": 1, "(": -1}.get(d[i], 0)
            if depth == 0:
                break
            i -= 1
    head = without_templates(d[:i]) if "<" in d[:i] else d[:i]
    # A function of a local class: the part after the enclosing function.
    if ")::" in head:
        head = head.rsplit(")::", 1)[1]
    name = head.split(" ")[-1]
    # A lambda's own function: no source names it.
    if "$_" in name or "lambda" in name or "::operator" in name or name.startswith("operator"):
        return None
    n, variadic = count_params(d[i + 1:-1])
    return name, n, variadic


def reached(build):
    """{qualified name: {parameter counts}} of the functions the game's
    objects refer to, the same of those the tests' objects refer to, and
    whether any object was read."""
    game, tests = set(), set()
    found = False
    for path in objects(build, False):
        found = True
        game |= object_references(path)
    for path in objects(build, True):
        tests |= object_references(path)
    names = demangled(game | tests)
    out = []
    for refs in (game, tests):
        table = defaultdict(set)
        for m in refs:
            sig = signature(names.get(m, m))
            if sig:
                table[sig[0]].add(sig[1] if not sig[2] else None)
        out.append(table)
    return out[0], out[1], found


def optimised_sources(build):
    """Sources the build compiles optimised, where calls are inlined away."""
    out = set()
    path = os.path.join(build, "compile_commands.json")
    if not os.path.exists(path):
        return out
    with open(path) as f:
        for entry in json.load(f):
            if not re.search(r"\s-O[1-3s]\b", entry["command"]):
                continue
            files = [entry["file"]]
            if "unity_" in entry["file"]:
                with open(entry["file"], encoding="utf-8", errors="replace") as u:
                    files = re.findall(r'#include "([^"]+)"', u.read())
            out.update(os.path.realpath(p) for p in files)
    return out


# ----------------------------------------------------------- the judgement

def scan(root, build):
    files = sources(root)
    game = [p for p in files if not p.startswith(TEST_DIRS)]
    defs = defaultdict(list)      # qualified name -> [(path, line, params, variadic)]
    sites = defaultdict(set)      # bare name -> {(path, line)} of defs/decls
    texts = {}
    for p in game:
        with open(os.path.join(root, p), encoding="utf-8", errors="replace") as f:
            texts[p] = f.read()
    # A macro's use at the top of a file reads to ctags as a definition.
    constant = set()
    macros = {m for t in texts.values() for m in re.findall(r"^\s*#\s*define\s+(\w+)\(", t, re.M)}
    for t in tags(root, game):
        # ctags takes a check such as static_assert(F(x)) for a declaration
        # of F: it is a use.
        if skipped(t) or t["name"] in macros or "static_assert" in t.get("pattern", ""):
            continue
        sites[t["name"]].add((t["path"], t["line"]))
        if t["kind"] == "function":
            scope = bare_scope(t.get("scope", ""))
            q = f'{scope}::{t["name"]}' if scope else t["name"]
            n, variadic = count_params(parameters(t.get("signature", "()")))
            defs[q].append((t["path"], t["line"], n, variadic))
            # A constant expression's call is worked out by the compiler.
            if re.search(r"\bconst(?:expr|eval)\b", t.get("pattern", "").split("(")[0]):
                constant.add(q)
    game_refs, test_refs, found = reached(build)
    if not found:
        return None
    # The optimised files: their own functions are judged by name over the
    # game's sources, and what they call by name over theirs.
    optimised = {p for p in game if os.path.realpath(os.path.join(root, p)) in optimised_sources(build)}
    by_name = {q for q, where in defs.items() if q in constant or any(w[0] in optimised for w in where)}
    words = defaultdict(int)
    inlined = set()
    wanted = {q.rsplit("::", 1)[-1] for q in by_name}
    for p in game:
        for line, name in identifiers(texts[p]):
            if p in optimised:
                inlined.add(name)
            if name in wanted and (p, line) not in sites[name]:
                words[name] += 1

    def hit(table, q, n, variadic):
        # A class local to a function is named without the function.
        parts = q.split("::")
        while q not in table and len(parts) > 2:
            parts = parts[1:]
            q = "::".join(parts)
        counts = table.get(q, ())
        return None in counts or any(c == n or (variadic and c >= n) for c in counts if c is not None)

    never, tests_only = {}, {}
    for q, where in defs.items():
        if q in by_name:
            if not words[q.rsplit("::", 1)[-1]]:
                never[q] = sorted(where)[0][:2]
            continue
        if q.rsplit("::", 1)[-1] in inlined:
            continue
        for path, line, n, variadic in sorted(where):
            if hit(game_refs, q, n, variadic):
                continue
            # One overload unreached beside others that are: named with its place.
            key = q if not any(hit(game_refs, q, *w[2:]) for w in where) else f"{q} ({path}:{line})"
            (tests_only if hit(test_refs, q, n, variadic) else never).setdefault(key, (path, line))
    return never, tests_only, defs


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


def kept(key, allow):
    """An entry keeps a function by its qualified name, every overload of it."""
    return key in allow or key.split(" (", 1)[0] in allow


def main(argv):
    show_all = "--all" in argv
    stale_only = "--stale" in argv
    build = None
    rest = []
    args = iter(argv)
    for a in args:
        if a == "--build":
            build = next(args)
        elif not a.startswith("--"):
            rest.append(a)
    root = rest[0] if rest else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = build or os.path.join(root, "build", "dev")
    result = scan(root, build)
    if result is None:
        print(f"no object files in {build}: build it first")
        return 2
    never, tests_only, defs = result
    allow = load_allow(root)
    bad = 0
    for title, found in (("never called", never), ("called only by tests", tests_only)):
        listed = {q: w for q, w in found.items() if show_all or not kept(q, allow)}
        print(f"{title}: {len(found)} ({sum(1 for q in found if kept(q, allow))} kept on the allow-list)")
        for q in sorted(listed, key=lambda q: listed[q]):
            path, line = listed[q]
            mark = "  (kept)" if kept(q, allow) else ""
            print(f"  {path}:{line}: {q}{mark}")
            if not kept(q, allow):
                bad += 1
    unreached = {k.split(" (", 1)[0] for k in list(never) + list(tests_only)}
    stale = sorted(a for a in allow if a not in unreached)
    if stale or stale_only:
        print(f"allow-list entries now called or gone: {len(stale)}")
        for a in stale:
            print(f"  {a}{'' if a in defs else '  (gone)'}")
    if bad:
        print(f"{bad} function(s) the game and the tool never call: reach "
              f"them from the step that needs them, remove them, or keep "
              f"them in {ALLOW} under the group that says why.")
    if stale:
        print(f"{len(stale)} entries of {ALLOW} name a function the game calls or "
              f"no longer defines: take them out.")
    return 1 if bad or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
