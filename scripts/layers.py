#!/usr/bin/env python3
"""Checks the game's layering from the build's own declarations.

Each source folder builds one library, and its tavo_library(NAME DEPS ...)
line in CMakeLists.txt names the libraries it may use. This script reads
those lines and every include of the sources (`"folder/..."`, `<folder/...>`
and a name relative to the including file, `"../folder/..."`), and reports:
  - a library whose DEPS lead back to itself (a cycle of libraries);
  - an include of another library's header that the including library's
    DEPS, followed through, do not reach (a lower layer reaching up, or a
    use the build does not declare).
It also reads the layer table of docs/ARCHITECTURE.md, the list the team
reads, and reports where the table and the build part: a library without a
row or a row without a library; a row that uses a library of a row below
it; a row whose uses reach other libraries than the library's DEPS do; and
TAVO_SOURCE_DIRS (the root CMakeLists.txt) in another order than the
table's folders.
A program's sources (add_executable) are held to the libraries the
program links and what those reach; a source in a library's folder that
neither the library nor a program builds is reported. An include may be
written through a macro (`#define X "war/Army.h"` then `#include X`), and
headers, sources and included fragments (.h, .hpp, .inc, .cpp ...) are all
read. A forward declaration of a class that only a library the declaring
one does not reach defines is reported too, unless FORWARD below holds it
with the reason the lower layer may name it.
With --libs BUILD_DIR it also reads the built static libraries with nm and
reports cycles among them: a library that leaves a symbol undefined which a
library above it defines (the test command's ctest passes it its build).
Exit status 1 when anything is reported. --figures prints the counts only.
"""
import argparse
import collections
import concurrent.futures
import glob
import os
import re
import subprocess
import sys

import cppscan

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# Folders that are not game libraries: what they include is not checked.
NOT_CHECKED = ("tests", "bench", "fuzz", "build", "scripts", "tools", "resources", "data")
SOURCES = (".h", ".hpp", ".hh", ".inc", ".ipp", ".cpp", ".cc", ".c")
# (file, class) -> why a lower library may name a class of a library above
# it: it only holds or hands on a pointer the upper one made, never using it.
FORWARD = {
    ("app/GameProcess.h", "CMainMapView"):
        "the process hands the main map's view, which the main map makes and registers, to its callers",
    ("app/TavoView.h", "CMainMapView"): "a view answers whether it is the main map's, which only mainmap's view does",
    ("engine/MenuVO.h", "CVOMenu"):
        "a visual object remembers the app's menu that made it, to be removed with it, and never calls it",
    ("startup/StartupView.h", "NewBushouEditRecord"):
        "the title's view carries the editor's record from the editor's page to its dialog untouched",
    ("startup/StartupView.h", "NewItemEditRecord"):
        "the title's view carries the editor's record from the editor's page to its dialog untouched",
    ("startup/StartupView.h", "RegisteredBushouEditRecord"):
        "the title's view carries the editor's record from the editor's page to its dialog untouched",
    ("war/field/FieldScreen.h", "CWarYasenPanel"):
        "the field battle asks its screen, which fieldview installs, for panels it only hands back to that screen",
    ("war/field/FieldScreen.h", "CWarYasenView"):
        "the field battle asks its screen, which fieldview installs, for panels it only hands back to that screen",
}


def build_lists(root):
    """(folder from the root, text without comments) of each CMakeLists.txt of a checked folder."""
    for cm in glob.glob(os.path.join(root, "**", "CMakeLists.txt"), recursive=True):
        rel = os.path.relpath(os.path.dirname(cm), root)
        if rel.split(os.sep)[0] in NOT_CHECKED or rel == ".":
            continue
        yield rel, re.sub(r"#.*", "", open(cm, encoding="utf-8").read())


def read_libraries(root):
    """{library: (folder, excluded regexes, [deps])} from every tavo_library call."""
    libs = {}
    for rel, text in build_lists(root):
        m = re.search(r"tavo_library\((\w+)(.*?)\)", text, re.S)
        if not m:
            continue
        words = m.group(2).split()
        deps, excludes, section = [], [], None
        for w in words:
            if w in ("DEPS", "EXCLUDE", "BIG5"):
                section = w
            elif section == "DEPS" and w.startswith("tavo_"):
                deps.append(w[len("tavo_"):])
            elif section == "DEPS" and w == "lurnsnd":
                deps.append("lurnsnd")
            elif section == "EXCLUDE":
                excludes.append(w.strip('"').replace("\\\\", "\\"))
        # Extra links a folder adds after its library line.
        for extra in re.finditer(r"target_link_libraries\(tavo_%s\s+(?:PUBLIC|PRIVATE)?([^)]*)\)" % m.group(1), text):
            deps += [w[len("tavo_"):] for w in extra.group(1).split() if w.startswith("tavo_")]
        libs[m.group(1)] = (rel.replace(os.sep, "/"), excludes, deps)
    return libs


def read_programs(root):
    """{program: (folder, [sources relative to the root], [libraries it links])}
    from every add_executable and every library made apart from tavo_library."""
    programs = {}
    for rel, text in build_lists(root):
        folder = rel.replace(os.sep, "/")
        for m in re.finditer(r"add_(?:executable|library)\((\S+)([^)]*)\)", text):
            files = [f"{folder}/{w}" for w in m.group(2).split() if w.endswith(SOURCES)]
            links = []
            for extra in re.finditer(r"target_link_libraries\(%s\s([^)]*)\)" % re.escape(m.group(1)), text):
                links += re.findall(r"\btavo_(\w+)", extra.group(1))
            programs[m.group(1)] = (folder, files, links)
    return programs


def owner_of(path, libs):
    """The library whose folder holds `path` (the deepest folder wins)."""
    best = None
    for name, (folder, excludes, _) in libs.items():
        if path.startswith(folder + "/") and not any(re.search(e, "/" + path) for e in excludes):
            if best is None or len(folder) > len(libs[best][0]):
                best = name
    return best


def reach(libs):
    """Every library each library may use, following DEPS through."""
    out = {}
    for name in libs:
        seen, todo = set(), list(libs[name][2])
        while todo:
            d = todo.pop()
            if d in seen or d not in libs:
                continue
            seen.add(d)
            todo += libs[d][2]
        out[name] = seen
    return out


def closure(start, edges):
    seen, todo = set(), list(start)
    while todo:
        d = todo.pop()
        if d in seen or d not in edges:
            continue
        seen.add(d)
        todo += edges[d]
    return seen


def read_table(root):
    """[(folder, library, [uses] or None for "all")] from the layer table, in its order."""
    rows, inside = [], False
    for line in open(os.path.join(root, "docs", "ARCHITECTURE.md"), encoding="utf-8"):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[:2] == ["Folder", "Library"]:
            inside = True
            continue
        if not inside:
            continue
        if not line.startswith("|"):
            break
        if set(cells[0]) <= set("-: "):
            continue
        lib = re.search(r"`tavo_(\w+)`", cells[1])
        uses_text = cells[-1]
        if uses_text.startswith("all"):
            uses = None
        elif uses_text in ("—", "-", ""):
            uses = []
        else:
            uses = [u.strip() for u in uses_text.split(",")]
        rows.append((cells[0].rstrip("/"), lib.group(1) if lib else None, uses))
    return rows


def source_dirs(root):
    text = re.sub(r"#.*", "", open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read())
    m = re.search(r"set\(TAVO_SOURCE_DIRS(.*?)\)", text, re.S)
    return m.group(1).split() if m else []


def table_faults(root, libs):
    rows = read_table(root)
    faults, above = [], set()
    named = {lib for _, lib, _ in rows}
    for folder, lib, uses in rows:
        if lib is None:
            faults.append(f"table: the row of {folder}/ names no library")
            continue
        if lib not in libs and folder.split("/")[0] not in NOT_CHECKED:
            faults.append(f"table: tavo_{lib} has a row but the build has no such library")
        for u in uses or ():
            if u not in above:
                faults.append(f"table: tavo_{lib} uses {u}, which is not a row above it")
        if lib in libs:
            deps = libs[lib][2]
            if uses is None:
                for d in deps:
                    if d not in above and d in libs:
                        faults.append(f"table: tavo_{lib}'s DEPS name tavo_{d}, which is not a row above it")
            else:
                edges = {n: libs[n][2] for n in libs}
                by_table = closure(uses, edges)
                by_build = closure(deps, edges)
                if by_table != by_build:
                    more = sorted(by_build - by_table)
                    less = sorted(by_table - by_build)
                    faults.append(f"table: tavo_{lib}'s uses reach other libraries than its DEPS"
                                  + (f"; the build also reaches {', '.join(more)}" if more else "")
                                  + (f"; the table also reaches {', '.join(less)}" if less else ""))
        above.add(lib)
    for lib in sorted(set(libs) - named):
        faults.append(f"table: tavo_{lib} ({libs[lib][0]}/) has no row")
    top = [f for f, _, _ in rows if "/" not in f]
    dirs = source_dirs(root)
    if dirs != top:
        faults.append(f"TAVO_SOURCE_DIRS is {' '.join(dirs)}; the table's folders are {' '.join(top)}")
    return faults


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:([<"])([^">]+)[">]|([A-Za-z_]\w*))', re.M)
DEFINE = re.compile(r'^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+([<"])([^">]+)[">]', re.M)
CLASS_DEFINED = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?[:{]")
CLASS_DECLARED = re.compile(r"\b(?:class|struct)\s+(\w+)\s*;")


def checked_files(root, libs, programs):
    """(path, the library or program that builds it, what it may use), and
    the paths in a library's folder that nothing builds."""
    reachable = reach(libs)
    out, orphans = [], []
    by_program = {}
    for name, (_, files, links) in programs.items():
        may = set(links)
        for l in links:
            may |= reachable.get(l, set())
        for f in files:
            by_program[f] = (name, may)
    seen = set()
    for name, (folder, _, _) in libs.items():
        for path in glob.glob(os.path.join(root, folder, "**", "*.*"), recursive=True):
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            if not rel.endswith(SOURCES) or rel in seen:
                continue
            seen.add(rel)
            if rel in by_program:
                out.append((rel, "program " + by_program[rel][0], None, by_program[rel][1]))
                continue
            owner = owner_of(rel, libs)
            if owner is None:
                orphans.append(rel)
            elif owner == name:
                out.append((rel, "tavo_" + owner, owner, reachable[owner]))
            else:
                seen.discard(rel)
    return out, orphans


def include_faults(root, libs, reachable=None, programs=None):
    programs = programs if programs is not None else read_programs(root)
    files, orphans = checked_files(root, libs, programs)
    faults = [f"{rel}: built by no library or program" for rel in orphans]
    defined = {}
    texts = {}
    for rel, _, owner, _ in files:
        text = open(os.path.join(root, rel), encoding="utf-8", errors="replace").read()
        texts[rel] = text
        if owner:
            for m in CLASS_DEFINED.finditer(cppscan.blank_comments(text, blank_literals=True)):
                defined.setdefault(m.group(1), set()).add(owner)
    used_forward = set()
    for rel, who, owner, may in files:
        text = texts[rel]
        macros = {m.group(1): (m.group(2), m.group(3)) for m in DEFINE.finditer(text)}
        for m in INCLUDE.finditer(text):
            n = text.count("\n", 0, m.start()) + 1
            kind, name = (m.group(1), m.group(2)) if m.group(1) else macros.get(m.group(3), (None, None))
            if not name:
                continue
            # A quoted name is looked for beside the file first, as the
            # compiler does; either kind then from the top, the include path.
            header = None
            beside = os.path.normpath(os.path.join(os.path.dirname(rel), name)).replace(os.sep, "/")
            if kind == '"' and not beside.startswith("..") and os.path.exists(os.path.join(root, beside)):
                header = beside
            elif os.path.exists(os.path.join(root, name)):
                header = os.path.normpath(name).replace(os.sep, "/")
            if not header:
                continue
            target = owner_of(header, libs)
            if target and target != owner and target not in may:
                faults.append(f"{rel}:{n}: includes {header} of tavo_{target}, which {who}'s "
                              f"{'DEPS do' if owner else 'links do'} not reach")
        code = cppscan.blank_comments(text, blank_literals=True)
        for m in CLASS_DECLARED.finditer(code):
            where = defined.get(m.group(1), set())
            if not where or (owner in where) or (where & may):
                continue
            if (rel, m.group(1)) in FORWARD:
                used_forward.add((rel, m.group(1)))
                continue
            n = code.count("\n", 0, m.start()) + 1
            faults.append(f"{rel}:{n}: declares {m.group(1)} of tavo_{'/'.join(sorted(where))}, "
                          f"which {who} does not reach")
    if os.path.samefile(root, ROOT):
        for rel, cls in sorted(set(FORWARD) - used_forward):
            faults.append(f"{rel}: FORWARD holds {cls}, declared there no more from a library above")
    return sorted(faults)


def sccs(adj):
    index, low, stack, on, out, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in adj.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            comp = []
            while True:
                w = stack.pop()
                on.discard(w)
                comp.append(w)
                if w == v:
                    break
            out.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in list(adj):
        if v not in index:
            visit(v)
    return [c for c in out if len(c) > 1]


def link_cycles(build, libs):
    defined, undefined = {}, collections.defaultdict(set)
    missing, archives = [], {}
    for name, (folder, _, _) in libs.items():
        archive = os.path.join(build, folder, f"libtavo_{name}.a")
        if os.path.exists(archive):
            archives[name] = archive
        else:
            missing.append(name)

    def symbols(archive):
        # Only the external symbols tie one library to another.
        return subprocess.run(["nm", "-g", "-C", archive], capture_output=True, text=True, check=True).stdout

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        listed = dict(zip(archives, pool.map(symbols, archives.values())))
    for name, nm in listed.items():
        for line in nm.splitlines():
            parts = line.split(" ", 2)
            if len(parts) == 3 and parts[1] in ("T", "D", "B", "R"):
                defined.setdefault(parts[2], set()).add(name)
            elif line.strip().startswith("U "):
                undefined[name].add(line.strip()[2:])
    adj = collections.defaultdict(set)
    ties = collections.defaultdict(set)
    for name, symbols in undefined.items():
        for s in symbols:
            for d in defined.get(s, ()):
                if d != name:
                    adj[name].add(d)
                    ties[(name, d)].add(s)
    return sccs(adj), ties, missing


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", default=ROOT)
    ap.add_argument("--libs", metavar="BUILD_DIR", help="also check the built libraries for link cycles")
    ap.add_argument("--figures", action="store_true", help="print the counts only")
    a = ap.parse_args()
    libs = read_libraries(a.root)
    reachable = reach(libs)
    dep_cycles = sccs({n: set(d for d in libs[n][2] if d in libs) for n in libs})
    faults = include_faults(a.root, libs, reachable, read_programs(a.root))
    table = table_faults(a.root, libs)
    report = [f"libraries: {len(libs)}", f"cycles among the declared DEPS: {len(dep_cycles)}",
              f"includes the DEPS do not reach: {len(faults)}",
              f"where the layer table and the build part: {len(table)}"]
    lines = [f"DEPS cycle: {' '.join(c)}" for c in dep_cycles] + faults + table
    if a.libs:
        cycles, ties, missing = link_cycles(a.libs, libs)
        report.append(f"cycles among the built libraries: {len(cycles)}")
        # A library not built is not judged: say so rather than pass it.
        lines += [f"tavo_{name}: no libtavo_{name}.a in {a.libs}/{libs[name][0]}" for name in missing]
        for c in cycles:
            lines.append(f"link cycle: {' '.join(c)}")
            for x in c:
                for y in c:
                    if (x, y) in ties:
                        lines.append(f"  tavo_{x} uses tavo_{y}: {', '.join(sorted(ties[(x, y)])[:5])}")
    print("\n".join(report))
    if lines and not a.figures:
        print("\n".join(lines))
    return 1 if lines else 0


if __name__ == "__main__":
    sys.exit(main())
