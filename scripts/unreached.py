#!/usr/bin/env python3
"""Lists functions that the running game and the tool never reach.

The compiler has already resolved every call: the game's objects keep each
function in a section of its own (-ffunction-sections, the root
CMakeLists.txt), so every call of a function and every use of its address
(a message map's handler, a callback, a virtual table's slot) is a
relocation against that very function, its class, overload and namespace
chosen by the compiler. This reads the relocations of the game's and the
tool's objects in the build (not those of tests/, bench/ or fuzz/) and walks
them from what starts running: each `main`, and every function whose address
is kept in data (a message map, a table of handlers, a static object's
initialiser). A function kept only in a virtual table is reached when some
game source calls a function of its name (a call through the table names
the slot, not the class). What only an unreached function calls is
unreached too, so a helper of a kept function is judged on its own. Code
under `#if 0` was never compiled, so it calls nothing.

Every function defined in the game's sources (read by Universal Ctags, and
for what a file defines through a function-like macro of its own, each call
of the macro written out: its parameters put in, `##` pasted, the macros it
calls written out in turn), constructors and operators among them, is then
judged by its compiled
overload: an overload nobody calls is found beside one that is called, of
the same number of parameters too, and a file's own function (static, or in
a namespace without a name) by the object its file is compiled into, so
that a namesake of another file called by the game does not hide it. One that is not reached is listed as
called only by tests when a test object refers to it, else as never called.
Either way the running game does not use it, so it is either reached from
the step that needs it, kept on purpose (scripts/unreached_allow.txt, in the
group that says why), or removed. An entry of the allow-list keeps one
function: by its qualified name when the name has one definition, by the
name and its parameters' types (`CToshi::AddDefence(int, int)`, with a
trailing `const` where it tells two apart) when it has several, and with
its file (`Data() in missions/CityMission.cpp`) for the functions of their
own files that share both; an entry that would name several keeps none. A constexpr function's calls may be
worked out while compiling, so it is judged by name, as a word of the other
sources. Not read: a function defined by a macro of another file (a header's
macro called in a source), or by a macro called inside a function's body.

Files the build optimises have their calls inlined away: a build whose
other objects are not optimised compiles them a second time unoptimised
(cmake/Optimised.cmake), and those objects are read in their place. A build
optimised throughout (Release) cannot be judged: the check says it is
skipped (exit status 77).

Usage: unreached.py [--all] [--stale] [--build DIR] [ROOT]
  --all    list every unreached function, allow-list or not
  --stale  list the allow-list entries that are now called or gone
  --build  the build whose objects are read (default ROOT/build/dev)
Exit status 1 when a function not on the allow-list is listed, or an entry
of the allow-list is called, gone or filed under a group whose evidence it
lacks; 2 when the build has no objects; 77 when the build is optimised.
"""
import bisect
import json
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from call_modes import arguments  # noqa: E402

TEST_DIRS = ("tests/", "bench/", "fuzz/")
ALLOW = "scripts/unreached_allow.txt"
SKIPPED = 77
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


def tag_name(name):
    """Ctags writes `operator ==`; the compiler `operator==`."""
    return re.sub(r"^operator\s+(?=[^\w\s])", "operator", name)


def skipped(tag):
    """What is not judged: destructors (run wherever an object ends),
    conversion operators (used without being named), `main`."""
    name = tag["name"]
    return (name.startswith(("~", "__anon")) or name == "main"
            or re.match(r"operator\s+\w", name) and not re.match(r"operator\s+(new|delete)\b", name))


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


WORD = re.compile(r"[A-Za-z_]\w*|[*&]")
NOT_TYPES = {"const", "volatile", "struct", "class", "enum", "typename", "unsigned", "signed"}


def type_words(inner):
    """The words of a parameter list's types (a parameter's name and
    the words `const`, `struct`… left out), to tell apart overloads of as
    many parameters."""
    out = []
    for part in split_top(inner):
        part = part.split("=", 1)[0]
        words = [w for w in WORD.findall(part) if w not in NOT_TYPES]
        names = [w for w in words if w not in "*&"]
        if len(names) > 1 and words[-1] == names[-1]:
            words = words[:-1]
        out += words
    return out


# The words of a built-in type: never a parameter's name.
BUILTIN = {"unsigned", "signed", "int", "char", "short", "long", "float", "double", "bool", "void", "wchar_t",
           "char8_t", "char16_t", "char32_t"}
PARAM_WORD = re.compile(r"[A-Za-z_][\w:]*|&&|[*&]|\.\.\.")


def canon_params(inner):
    """A parameter list as an entry of the allow-list names an overload:
    the types alone (`const char*, int`), without the parameters' names,
    default values, template arguments or the spaces between."""
    inner = inner.strip()
    if inner in ("", "void"):
        return ""
    out = []
    for part in split_top(inner):
        words = PARAM_WORD.findall(part.split("=", 1)[0])
        names = [w for w in words if w not in ("*", "&", "&&", "...") and w not in NOT_TYPES - BUILTIN]
        if len(names) > 1 and words[-1] == names[-1] and names[-1] not in BUILTIN:
            words = words[:-1]
        out.append(re.sub(r"\s+(?=[*&])", "", " ".join(words)))
    return ", ".join(out)


ENTRY = re.compile(r"^(.*?(?:\boperator\s*\(\s*\))?)\s*(?:\((.*)\)\s*(const|volatile|&&|&)?)?\s*"
                   r"(?:\s+in\s+(\S+))?$")


def entry_key(entry):
    """An allow-list entry as it names a function: `Name`, `Name(types)`,
    `Name(types) const`, or either with ` in path`."""
    m = ENTRY.match(entry.strip())
    name = re.sub(r"operator\s*\(\s*\)$", "operator()", m.group(1).strip())
    if m.group(2) is None:
        return name
    key = f"{name}({canon_params(m.group(2))})" + (" " + m.group(3) if m.group(3) else "")
    return key + (f" in {m.group(4)}" if m.group(4) else "")


# ----------------------------------------------------------- macros

DEFINE = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)\(([^)]*)\)((?:[^\n\\]|\\\n|\\.)*)", re.M)
DIRECTIVE_LINE = re.compile(r"^[ \t]*#(?:[^\n\\]|\\\n|\\.)*", re.M)
NOT_NAMES = {"if", "for", "while", "switch", "catch", "return", "sizeof", "else", "do"}


def blank_comments(text):
    """The text with its comments and literals' contents blanked, lines kept."""
    def blank(m):
        s = m.group(0)
        if s.startswith(("//", "/*")):
            return re.sub(r"[^\n]", " ", s)
        return s[0] + re.sub(r"[^\n]", " ", s[1:-1]) + s[-1] if len(s) > 1 and s[0] in "\"'" else s
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def macro_args(text, at):
    """The arguments of the macro call whose `(` is at `at`, split at the
    top-level commas, and the offset past its `)`; None for a call not closed."""
    args, end = arguments(text, at)
    return ([a.strip() for a in args] or [""], end) if text[end - 1:end] == ")" else (None, len(text))


def expand(text, macros, depth=0):
    """The text with each call of the macros written out: parameters put in,
    `##` pasted, and the result read again for further calls."""
    if depth > 8 or not macros:
        return text
    call = re.compile(r"\b(" + "|".join(map(re.escape, macros)) + r")\s*\(")
    out, i = [], 0
    for m in call.finditer(text):
        if m.start() < i:
            continue
        args, end = macro_args(text, m.end() - 1)
        if args is None:
            break
        params, body = macros[m.group(1)]
        if params == [""] and args == [""]:
            args = []
        values = dict(zip(params, args))
        # A parameter beside `##` is pasted as written; `#x` becomes a text.
        made = re.sub(r"\s*##\s*", "\x01", body)
        made = re.sub(r"(?<![\w\x01])#\s*(\w+)", lambda t: '""' if t.group(1) in values else t.group(0), made)
        made = re.sub(r"\b\w+\b", lambda t: values.get(t.group(0), t.group(0)), made).replace("\x01", "")
        out.append(text[i:m.start()])
        out.append(expand(made, macros, depth + 1))
        i = end
    out.append(text[i:])
    return "".join(out)


def scope_at(code, at):
    """The named namespaces and classes around an offset, or None inside a
    function's body or an initialiser."""
    stack = []
    for m in re.finditer(r"[{}]", code[:at]):
        if m.group(0) == "}":
            if stack:
                stack.pop()
            continue
        head = re.split(r"[;{}]", code[max(0, m.start() - 300):m.start()])[-1]
        ns = re.search(r"\bnamespace\s*(\w+(?:\s*::\s*\w+)*)?\s*$", head)
        cls = re.search(r"\b(?:class|struct|union)\s+(\w+)[^(){}]*$", head)
        if ns:
            stack.append(ns.group(1) or "")
        elif cls and "=" not in head:
            stack.append(cls.group(1))
        elif re.search(r"\bextern\s*$", head.replace('""', "")):
            stack.append("")
        else:
            stack.append(None)
    if any(s is None for s in stack):
        return None
    return "::".join(re.sub(r"\s+", "", s) for s in stack if s)


def macro_functions(path, text):
    """(qualified name, line, parameter list, what follows it) of each
    function a file defines through a macro of its own: each call of one
    of its function-like macros outside a function's body, written out."""
    code = blank_comments(text)
    macros = {}
    for m in DEFINE.finditer(code):
        body = m.group(3).replace("\\\n", " ")
        macros[m.group(1)] = ([p.strip() for p in m.group(2).split(",")], body)
    if not macros:
        return []
    plain = DIRECTIVE_LINE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), code)
    call = re.compile(r"\b(" + "|".join(map(re.escape, macros)) + r")\s*\(")
    found, i = [], 0
    for m in call.finditer(plain):
        if m.start() < i:
            continue
        args, i = macro_args(plain, m.end() - 1)
        if args is None:
            break
        scope = scope_at(plain, m.start())
        if scope is None:
            continue
        line = plain.count("\n", 0, m.start()) + 1
        made = expand(plain[m.start():i], macros)
        found += [(q, line, inner, quals) for q, inner, quals in defined_in(made, scope)]
    return found


FUNCTION_HEAD = re.compile(r"((?:\w+\s*::\s*)*~?\w+)\s*\(((?:[^()]|\([^()]*\))*)\)\s*"
                           r"((?:(?:const|noexcept|override|final|volatile)\b\s*)*)(?::(?!:).*)?$", re.S)


def defined_in(code, scope):
    """(qualified name, parameter list, what follows it) of each function
    defined at the top level of a piece of code, or in a class it defines;
    a function's body and a class's base list and initialisers are read
    as such, not as definitions."""
    out, start, i = [], 0, 0
    while i < len(code):
        c = code[i]
        if c in ";}":
            start = i + 1
        elif c == "{":
            end = i
            depth = 0
            while end < len(code):
                depth += {"{": 1, "}": -1}.get(code[end], 0)
                if depth == 0:
                    break
                end += 1
            head = re.sub(r"^\s*(?:(?:public|protected|private)\s*:(?!:)\s*)+", "", code[start:i]).strip()
            cls = re.match(r"(?:template\s*<[^{}]*>\s*)?(?:class|struct|union)\s+(\w+)", head)
            if cls:
                inner = f"{scope}::{cls.group(1)}" if scope else cls.group(1)
                out += defined_in(code[i + 1:end], inner)
            elif not re.search(r"=\s*$|\b(?:namespace|enum|extern)\b", head):
                f = FUNCTION_HEAD.search(head)
                # A type before the name, or none (a constructor, a destructor).
                if f and f.group(1).split("::")[-1] not in NOT_NAMES and \
                        re.fullmatch(r"(?:[\w:<>,\s*&]*[\s*&>])?", head[:f.start()]):
                    name = re.sub(r"\s+", "", f.group(1))
                    out.append((f"{scope}::{name}" if scope else name, f.group(2), f.group(3).strip()))
            i, start = end, end + 1
        i += 1
    return out


# ----------------------------------------------------------- the objects

SHF_ALLOC, SHF_EXECINSTR = 2, 4
# Sections whose references call nothing: debugging, unwinding, the
# coverage counters' tables.
NOT_CALLS = (".debug", ".eh_frame", "__sancov", ".llvm", ".gcc_except_table")
# A function's address kept in data is an absolute relocation; the others in
# data are differences between labels (a switch's jump table).
ABSOLUTE = (1, 10, 11)  # R_X86_64_64, _32, _32S
VTABLES = ("_ZTV", "_ZTC")


class Graph:
    """What the objects define and refer to. A function is known by its
    mangled name, or by object and name when local to its object."""

    def __init__(self):
        self.defined = {}                 # key -> mangled name
        self.calls = defaultdict(set)     # key -> keys it refers to
        self.roots = set()                # keys kept in data, and each main
        self.in_vtables = set()           # keys kept in a virtual table
        self.referred = set()             # mangled names referred to or defined (tests)


def read_object(path, graph, tests):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        return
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
        return
    strtab = secs[symtab[6]][4]
    extended = next((memoryview(data)[s[4]:s[4] + s[5]].cast("I") for s in secs if s[1] == 18), None)
    syms = []  # (key or None, kind, section, value, size, name)
    funcs_in = defaultdict(list)    # section -> symbol indices of its functions
    objects_in = defaultdict(list)  # section -> (value, size, name) of its data
    for i, (name, info, _, ndx, value, size) in enumerate(
            struct.iter_unpack("<IBBHQQ", data[symtab[4]:symtab[4] + symtab[5]])):
        if ndx == 0xFFFF and extended is not None:
            ndx = extended[i]
        kind, local = info & 0xF, (info >> 4) == 0
        text = c_string(strtab + name) if name and kind in (0, 1, 2) else ""
        key = (path + "\0" + text if local else text) if text else None
        syms.append((key, kind, ndx, value, size, text))
        if kind == 2 and 0 < ndx < 0xFF00:
            funcs_in[ndx].append(i)
            if tests:
                graph.referred.add(text)
            else:
                graph.defined[key] = text
                if text == "main":
                    graph.roots.add(key)
        elif kind == 1 and 0 < ndx < 0xFF00 and text:
            objects_in[ndx].append((value, size, text))

    def targets(index, addend, exact):
        key, kind, ndx, _, _, _ = syms[index]
        if kind == 3:  # a section: the function it holds (at the addend, in data)
            return [syms[j][0] for j in funcs_in.get(ndx, ()) if not exact or syms[j][3] == addend]
        if kind == 2 or (kind == 0 and ndx == 0 and key):
            return [key]
        return []

    for s in secs:
        if s[1] != 4:  # RELA
            continue
        target = secs[s[7]]
        if not target[2] & SHF_ALLOC or c_string(names_at + target[0]).startswith(NOT_CALLS):
            continue
        entries = memoryview(data)[s[4]:s[4] + s[5]].cast("Q")
        if tests:
            for index in {info >> 32 for info in entries[1::3]}:
                _, kind, ndx, _, _, text = syms[index]
                graph.referred.update([syms[j][5] for j in funcs_in.get(ndx, ())] if kind == 3 else [text] if text else [])
            continue
        if target[2] & SHF_EXECINSTR:
            own = [syms[j][0] for j in funcs_in.get(s[7], ())]
            got = set()
            for index in {info >> 32 for info in entries[1::3]}:
                got.update(targets(index, 0, False))
            got.difference_update(own)
            for k in own or [None]:
                if k is None:  # code outside any function: kept as it runs
                    graph.roots.update(got)
                else:
                    graph.calls[k] |= got
            continue
        # The virtual tables' ranges in the section, to tell a slot from data.
        tables = sorted((v, v + max(n, 1)) for v, n, name in objects_in.get(s[7], ()) if name.startswith(VTABLES))
        starts = [a for a, _ in tables]
        seen = {}
        for offset, info, addend in zip(entries[0::3], entries[1::3], entries[2::3]):
            if info & 0xFFFFFFFF not in ABSOLUTE:
                continue
            index = info >> 32
            if syms[index][1] == 3:
                got = targets(index, addend, True)
            else:
                got = seen.get(index)
                if got is None:
                    got = seen[index] = targets(index, 0, False)
            if not got:
                continue
            at = bisect.bisect_right(starts, offset) - 1
            if at >= 0 and offset < tables[at][1]:
                graph.in_vtables.update(got)
            else:
                graph.roots.update(got)


def compile_plan(build):
    """(object files compiled optimised, sources compiled only optimised,
    whether any game object is not optimised, {object file: the names of
    the sources it is compiled from})."""
    path = os.path.join(build, "compile_commands.json")
    sources_of = {}
    if not os.path.exists(path):
        return set(), set(), True, sources_of
    optimised, plain = set(), set()
    outputs = set()
    with open(path) as f:
        commands = json.load(f)
    for entry in commands:
        rel = os.path.relpath(entry["directory"], build).replace(os.sep, "/")
        if rel.split("/")[0] + "/" in TEST_DIRS:
            continue
        args = shlex.split(entry["command"])
        levels = [a for a in args if re.fullmatch(r"-O[0-3sgz]?", a)]
        files = [entry["file"]]
        # A batch, or an unoptimised twin's copy: the files it includes.
        if os.path.realpath(entry["file"]).startswith(os.path.realpath(build) + os.sep) and os.path.exists(entry["file"]):
            with open(entry["file"], encoding="utf-8", errors="replace") as u:
                files = re.findall(r'#include "([^"]+)"', u.read())
        if "-o" in args:
            # By file name: a source may be compiled from its converted copy.
            own = {os.path.basename(p) for p in files if p.endswith((".cpp", ".cc", ".cxx"))}
            sources_of[os.path.realpath(os.path.join(entry["directory"], args[args.index("-o") + 1]))] = \
                own or {os.path.basename(entry["file"])}
        files = {os.path.realpath(p) for p in files}
        if levels and levels[-1] != "-O0":
            optimised |= files
            if "-o" in args:
                outputs.add(os.path.realpath(os.path.join(entry["directory"], args[args.index("-o") + 1])))
        else:
            plain |= files
    return outputs, optimised - plain, bool(plain), sources_of


def objects(build, tests, leave_out=()):
    """The object files of the game and the tool, or (tests) of the tests."""
    out = []
    for folder, dirs, files in os.walk(build):
        rel = os.path.relpath(folder, build).replace(os.sep, "/")
        if rel != "." and (rel.split("/")[0] + "/" in TEST_DIRS) != tests:
            dirs[:] = []
            continue
        if "tavo_pch" not in rel:
            out += [p for p in (os.path.join(folder, f) for f in files if f.endswith(".o"))
                    if os.path.realpath(p) not in leave_out]
    return out


def demangled(names):
    names = sorted(names)
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names), check=True,
                         capture_output=True, text=True).stdout.split("\n")
    return dict(zip(names, out))


QUALIFIERS = re.compile(r"(?:\s*(?:const|volatile|&&|&|noexcept))+$")
OPERATOR = re.compile(r"\boperator(?:\s*(?:<=>|<<=|>>=|->\*|<<|>>|<=|>=|->|\(\)|\[\]|&&|\|\||\+\+|--|[-+*/%^&|~!=<>,]=?)"
                      r"|\s+(?:new|delete)(?:\[\])?)")


def signature(d):
    """(qualified name, parameters, variadic, parameter list) of a demangled
    function name; None for what no source names (lambdas, thunks,
    conversion operators, the compiler's own)."""
    d = re.sub(r"\[abi:\w+\]", "", d).replace("(anonymous namespace)::", "")
    if d.startswith(("guard variable", "vtable", "typeinfo", "VTT", "construction vtable",
                     "non-virtual thunk", "virtual thunk", "covariant return thunk")):
        return None
    d = QUALIFIERS.sub("", d)
    if not d.endswith(")"):
        # Not mangled: a C function (or a variable), its parameters unknown.
        return without_templates(d).split(" ")[-1], 0, True, ""
    ops = []

    def hide(m):
        ops.append(m.group(0).replace(" ", "", 1) if re.match(r"operator\s+[^\w\s]", m.group(0)) else m.group(0))
        return f"operator\x01{len(ops) - 1}\x02"
    d = OPERATOR.sub(hide, d)
    if re.search(r"\boperator\s", d):
        return None  # a conversion operator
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
    if "$_" in name or "lambda" in name or "{" in name:
        return None
    name = re.sub(r"operator\x01(\d+)\x02", lambda m: ops[int(m.group(1))], name)
    inner = re.sub(r"operator\x01(\d+)\x02", lambda m: ops[int(m.group(1))], d[i + 1:-1])
    n, variadic = count_params(inner)
    return name, n, variadic, inner


def bare_name(q):
    return q.rsplit("::", 1)[-1]


def read_build(build, leave_out):
    """The game's graph and the tests' references, or None without objects."""
    game, tests = Graph(), Graph()
    found = False
    for path in objects(build, False, leave_out):
        found = True
        read_object(path, game, False)
    for path in objects(build, True):
        read_object(path, tests, True)
    return (game, tests) if found else None


def walk(graph, called_by_name, names):
    """The keys the game reaches from its roots."""
    roots = set(graph.roots)
    for key in graph.in_vtables:
        sig = signature(names.get(strip_key(key), strip_key(key)))
        # A destructor or an operator in a table is run by deleting or
        # comparing through the base; a named slot, by a call of its name.
        if sig is None or "~" in sig[0] or "operator" in sig[0] or bare_name(sig[0]) in called_by_name:
            roots.add(key)
    seen = set(roots)
    todo = list(roots)
    while todo:
        for k in graph.calls.get(todo.pop(), ()):
            if k not in seen:
                seen.add(k)
                todo.append(k)
    return seen


def strip_key(key):
    return key.split("\0", 1)[-1]


# ----------------------------------------------------------- the judgement

def scan(root, build):
    """(never called, called only by tests, definitions), or None when the
    build has no objects; raises Unjudgeable when its objects cannot tell."""
    files = sources(root)
    game = [p for p in files if not p.startswith(TEST_DIRS)]
    defs = defaultdict(list)      # qualified name -> [(path, line, params, variadic, parameter list)]
    sites = defaultdict(set)      # bare name -> {(path, line)} of defs/decls
    texts = {}
    for p in files:
        with open(os.path.join(root, p), encoding="utf-8", errors="replace") as f:
            texts[p] = f.read()
    # A macro's use at the top of a file reads to ctags as a definition.
    constant = set()
    macros = {m for p in game for m in re.findall(r"^\s*#\s*define\s+(\w+)\(", texts[p], re.M)}
    for t in tags(root, game):
        # ctags takes a check such as static_assert(F(x)) for a declaration
        # of F: it is a use.
        if skipped(t) or t["name"] in macros or "static_assert" in t.get("pattern", ""):
            continue
        name = tag_name(t["name"])
        sites[name].add((t["path"], t["line"]))
        if t["kind"] == "function":
            scope = bare_scope(t.get("scope", ""))
            q = f"{scope}::{name}" if scope else name
            inner = parameters(t.get("signature", "()"))
            n, variadic = count_params(inner)
            sig = t.get("signature", "()")
            # What follows the parameters (`const`) tells apart two overloads of them.
            quals = sig[len(inner) + 2:].strip() if sig.startswith("(") else ""
            defs[q].append((t["path"], t["line"], n, variadic, inner, quals))
            # A constant expression's call is worked out by the compiler.
            if re.search(r"\bconst(?:expr|eval)\b", t.get("pattern", "").split("(")[0]):
                constant.add(q)
    # A function a file defines through a macro of its own: ctags reads the
    # macro's call, not what it writes out.
    for p in game:
        if "#" in texts[p]:
            for q, line, inner, quals in macro_functions(p, texts[p]):
                sites[bare_name(q)].add((p, line))
                n, variadic = count_params(inner)
                defs[q].append((p, line, n, variadic, inner, quals))
    leave_out, unpaired, judgeable, sources_of = compile_plan(build)
    if not judgeable:
        raise Unjudgeable(f"every object of {build} is optimised: its calls are inlined away")
    if unpaired:
        raise Unjudgeable("compiled only optimised, with no unoptimised copy to read the calls from "
                          f"(mark it with tavo_optimised, cmake/Optimised.cmake): "
                          f"{', '.join(sorted(os.path.relpath(p, root) for p in unpaired))}", failed=True)
    read = read_build(build, leave_out)
    if read is None:
        return None
    graph, test_graph = read
    # The words of the game's sources and of the tests', outside the places
    # where a function of that name is defined or declared.
    words, test_words = defaultdict(int), set()
    for p in files:
        in_tests = p.startswith(TEST_DIRS)
        for line, name in identifiers(texts[p]):
            if in_tests:
                test_words.add(name)
            elif (p, line) not in sites[name]:
                words[name] += 1
    names = demangled(set(graph.defined.values()) | {strip_key(k) for k in graph.in_vtables} | test_graph.referred)
    reached = walk(graph, {w for w, c in words.items() if c}, names)
    # What the tests reach: what they refer to, and what that calls in turn.
    by_tests = set(test_graph.referred)
    todo = [m for m in by_tests if m in graph.calls]
    while todo:
        for k in graph.calls[todo.pop()]:
            if k not in by_tests and k not in reached:
                by_tests.add(k)
                todo.append(k)

    # Only a name that some definition bears is worth reading.
    bare_names = {bare_name(q) for q in defs} | {"operator"}
    signatures = {}

    def signature_of(mangled):
        if mangled not in signatures:
            d = names.get(mangled, mangled)
            wanted = bare_names.intersection(re.findall(r"\w+", d.replace("(anonymous namespace)", "").split("(", 1)[0]))
            signatures[mangled] = signature(d) if wanted else None
        return signatures[mangled]

    # Each qualified name's compiled overloads: (parameter list, the sources
    # of its object when it is a file's own, else None) -> (parameters,
    # variadic, reached, kept in a virtual table). A file's own function is
    # told from its namesakes of other files by the object it is in.
    overloads = defaultdict(dict)
    tested = defaultdict(set)  # qualified name -> parameter lists the tests reach
    for key, mangled in graph.defined.items():
        sig = signature_of(mangled)
        if not sig:
            continue
        q, n, variadic, inner = sig
        place = frozenset(sources_of.get(os.path.realpath(key.split("\0", 1)[0]), ())) if "\0" in key else None
        was = overloads[q].get((inner, place or None), (n, variadic, False, False))
        overloads[q][(inner, place or None)] = (n, variadic, was[2] or key in reached,
                                                 was[3] or key in graph.in_vtables)
        if key in by_tests:
            tested[q].add((n, variadic, inner))
    for mangled in test_graph.referred:
        sig = signature_of(mangled)
        if sig:
            tested[sig[0]].add((sig[1], sig[2], sig[3]))

    def lookup(table, q):
        # A class local to a function is named without the function.
        parts = q.split("::")
        while q not in table and len(parts) > 2:
            parts = parts[1:]
            q = "::".join(parts)
        return table.get(q, {})

    def fits(n, variadic, m, m_variadic):
        return m == n or (variadic and m >= n) or (m_variadic and n >= m)

    def best(inner, candidates):
        """The compiled overload whose parameter types a definition's are."""
        mine = re.findall(r"\w+|[*&]", canon_params(inner))

        def score(c):
            theirs = re.findall(r"\w+|[*&]", canon_params(c[0]))
            common = sum(min(mine.count(w), theirs.count(w)) for w in set(theirs))
            # A type's other name (UINT, COLORREF) is not matched, but a
            # pointer or a reference tells at once.
            indirect = sum(abs(mine.count(m) - theirs.count(m)) for m in "*&")
            return common - (len(theirs) - common) - 2 * indirect
        return max(candidates, key=score)

    def judge(q, n, variadic, inner, where, path):
        """None when reached, else (whether a test refers to it)."""
        source = os.path.basename(path)
        # A header's own function is compiled into each object that includes it.
        own_file = path.endswith((".cpp", ".cc", ".cxx"))
        compiled = lookup(overloads, q)
        fitting = {c: v for c, v in compiled.items()
                   if fits(n, variadic, v[0], v[1]) and (c[1] is None or source in c[1] or not own_file)}
        # A file's own function is the one compiled in its object, not a
        # namesake of the same parameters another file gives the program.
        own = {c: v for c, v in fitting.items() if c[1] is not None and source in c[1]}
        if own and own_file:
            fitting = own
        # Its twins: definitions of as many parameters that the same compiled
        # functions may be (a template's instances are all its own).
        places = set().union(*(c[1] for c in own)) if own and own_file else None
        twins = [w for w in where if fits(n, variadic, w[2], w[3])
                 and (places is None or os.path.basename(w[0]) in places)]
        if fitting and len(twins) > 1 and not all(v[2] for v in fitting.values()):
            # Overloads of as many parameters: this definition's own.
            c = best(inner, list(fitting))
            fitting = {c: fitting[c]}
        if any(v[2] for v in fitting.values()):
            return None
        refs = lookup(tested, q)
        by_tests = any(fits(n, variadic, m, mv) and (not fitting or c in {f[0] for f in fitting})
                       for m, mv, c in refs)
        # A slot of a virtual table is called through the table by its name.
        if any(v[3] for v in fitting.values()) and bare_name(q) in test_words:
            by_tests = True
        return by_tests

    keys, _ = def_keys(defs)

    def key_of(q, w, where):
        return keys[(q, w)]

    never, tests_only = {}, {}
    for q, where in defs.items():
        if q in constant:
            if not words[bare_name(q)]:
                for w in sorted(where):
                    never.setdefault(key_of(q, w, where), w[:2])
            continue
        verdicts = {w: judge(q, w[2], w[3], w[4], where, w[0]) for w in where}
        for w in sorted(where):
            if verdicts[w] is None:
                continue
            (tests_only if verdicts[w] else never).setdefault(key_of(q, w, where), w[:2])
    return never, tests_only, defs


class Unjudgeable(Exception):
    def __init__(self, why, failed=False):
        super().__init__(why)
        self.failed = failed


# ----------------------------------------------------------- the allow-list

# What each group of the allow-list declares its entries to be, on a line of
# its own after the group's comment.
EVIDENCE = {
    "@ called by nothing": "never called",
    "@ called only by tests": "called only by tests",
    "@ called by tests or by nothing": "any",
}


def load_allow(root):
    """{entry: (evidence the group asks, line, whether the group gives its
    reason)}; an entry before any declaration asks nothing. A group's reason
    is the comment above its declaration: what keeps its entries."""
    allow = {}
    path = os.path.join(root, ALLOW)
    evidence = None
    reason = False  # a comment line seen in this group, before its declaration
    reasoned = False
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for number, ln in enumerate(f, 1):
                if ln.startswith("@"):
                    if ln.strip() not in EVIDENCE:
                        raise ValueError(f"{ALLOW}:{number}: no such evidence: {ln.strip()} "
                                         f"(one of: {', '.join(EVIDENCE)})")
                    evidence = EVIDENCE[ln.strip()]
                    reasoned = reason
                    continue
                if not ln.strip():
                    evidence = None  # a group ends at a blank line
                    reason = reasoned = False
                    continue
                if evidence is None and ln.lstrip().startswith("#") and ln.lstrip("# \t\n"):
                    reason = True
                ln = ln.split("#", 1)[0].strip()
                if ln:
                    allow[ln] = (evidence, number, reasoned)
    return allow


def def_keys(defs):
    """({(qualified name, definition): its key}, a function that gives the
    keys of the definitions an entry names). A function's key is its
    qualified name when the name has one definition; else the name and its
    parameters' types with its qualifiers (`CToshi::AddDefence(int, int)`,
    `CList::GetAt(POSITION) const`); else, for functions of their own files
    that share both, that and the file (`Data() in
    missions/CityMission.cpp`). An entry may leave out the qualifiers where
    no other definition needs them told apart."""
    exact, loose, forms_of = defaultdict(list), defaultdict(list), {}
    for q, where in defs.items():
        for w in where:
            bare = f"{q}({canon_params(w[4])})"
            typed = bare + (" " + w[5] if w[5] else "")
            forms_of[(q, w)] = (q, typed, f"{typed} in {w[0]}")
            for form in (typed, f"{typed} in {w[0]}"):
                exact[form].append((q, w))
            for form in dict.fromkeys((q, bare, f"{bare} in {w[0]}")):
                loose[form].append((q, w))
    keys = {}
    for d, (q, typed, placed) in forms_of.items():
        keys[d] = q if len(loose[q]) == 1 else typed if len(exact[typed]) == 1 else placed

    def named(entry):
        found = exact.get(entry) or loose.get(entry) or []
        return sorted({keys[d] for d in found}) or [entry]
    return keys, named


def entry_keys(allow, defs):
    """({entry: the key of the one function it keeps}, {entry: the keys of
    the functions it would keep, where it names more than one})."""
    _, names = def_keys(defs)
    out, ambiguous = {}, {}
    for a in allow:
        named = names(entry_key(a))
        if len(named) > 1:
            ambiguous[a] = named
        out[a] = named[0]
    return out, ambiguous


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
    try:
        result = scan(root, build)
    except Unjudgeable as e:
        if e.failed:
            print(e)
            return 1
        print(f"skipped: {e}; the check judges an unoptimised build (the dev preset)")
        return SKIPPED
    if result is None:
        print(f"no object files in {build}: build it first")
        return 2
    never, tests_only, defs = result
    allow = load_allow(root)
    keys, ambiguous = entry_keys(allow, defs)
    kept_keys = {k for a, k in keys.items() if a not in ambiguous}
    bad = 0
    for title, found in (("never called", never), ("called only by tests", tests_only)):
        listed = {q: w for q, w in found.items() if show_all or q not in kept_keys}
        print(f"{title}: {len(found)} ({sum(1 for q in found if q in kept_keys)} kept on the allow-list)")
        for q in sorted(listed, key=lambda q: listed[q]):
            path, line = listed[q]
            mark = "  (kept)" if q in kept_keys else ""
            print(f"  {path}:{line}: {q}{mark}")
            if q not in kept_keys:
                bad += 1
    found_as = {}
    for title, found in (("never called", never), ("called only by tests", tests_only)):
        for k in found:
            found_as.setdefault(k, set()).add(title)
    # An entry that names a function of several definitions without telling
    # which (its parameters' types, its file) would keep each of them, a new
    # one too: it keeps none.
    for a in sorted(ambiguous, key=lambda a: allow[a][1]):
        print(f"  {ALLOW}:{allow[a][1]}: {a} names {len(ambiguous[a])} functions: name the one kept "
              f"({'; '.join(ambiguous[a])})")
    stale = sorted(a for a in allow if keys[a] not in found_as and a not in ambiguous)
    if stale or stale_only:
        print(f"allow-list entries now called or gone: {len(stale)}")
        for a in stale:
            print(f"  {a}{'' if keys[a].split('(', 1)[0] in defs else '  (gone)'}")
    # An entry filed under a group whose evidence it lacks: the reason given
    # is not the one that holds.
    misfiled = sorted((line, a, evidence, found_as[keys[a]]) for a, (evidence, line, _) in allow.items()
                      if keys[a] in found_as and evidence not in (None, "any") and evidence not in found_as[keys[a]])
    undeclared = sorted((line, a) for a, (evidence, line, _) in allow.items() if evidence is None)
    # A group that declares what its entries are but not why they are kept
    # excuses them without a claim anyone can check.
    unreasoned = sorted((line, a) for a, (evidence, line, reasoned) in allow.items()
                        if evidence is not None and not reasoned)
    for line, a, evidence, was in misfiled:
        print(f"  {ALLOW}:{line}: {a} is filed as {evidence} but is {' and '.join(sorted(was))}")
    for line, a in undeclared:
        print(f"  {ALLOW}:{line}: {a} is in a group that declares no evidence (@ …)")
    for line, a in unreasoned:
        print(f"  {ALLOW}:{line}: {a} is in a group that gives no reason (a comment above its @ line)")
    if bad:
        print(f"{bad} function(s) the game and the tool never call: reach "
              f"them from the step that needs them, remove them, or keep "
              f"them in {ALLOW} under the group that says why.")
    if stale:
        print(f"{len(stale)} entries of {ALLOW} name a function the game calls or "
              f"no longer defines: take them out.")
    if misfiled or undeclared:
        print(f"{len(misfiled) + len(undeclared)} entries of {ALLOW} are filed under a group whose "
              f"evidence they lack: file them under the group whose reason holds.")
    if unreasoned:
        print(f"{len(unreasoned)} entries of {ALLOW} are in a group without a reason: say above the "
              f"group's @ line why its entries are kept, or reach or remove them.")
    if ambiguous:
        print(f"{len(ambiguous)} entries of {ALLOW} name several functions: an entry keeps one, by its "
              f"parameters' types where its name has several definitions, and its file where they share those.")
    return 1 if bad or stale or misfiled or undeclared or unreasoned or ambiguous else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
