#!/usr/bin/env python3
"""Checks the tests with g++ as the release build would compile them, every
warning an error, and nothing else: the dev build keeps the tests free of
clang's warnings, this keeps them free of g++'s. By default g++ only parses
them (-fsyntax-only): the front end's warnings (-Wdangling-else,
-Wsubobject-linkage ...) for a fifth of the CPU of a -O3 compile, which a
cold cache would pay in full on every test run. GCC_TEST_WARNINGS_FULL=1
compiles them at -O3 instead, through ccache, for the warnings only the
optimiser finds (-Wstringop-overflow, -Warray-bounds).

Only what the test sources are compiled from is made first (the generated
Big5 copies and headers); no library is built and nothing is linked. Each
test source is compiled by its own command from the build tree
build/gcc-tests (preset gcc-tests), so an unchanged one costs a ccache hit.
Exits 1 naming each source that warns, with g++'s words.

usage: scripts/gcc_test_warnings.py
  GCC_TEST_WARNINGS_JOBS  compiles at once (default: the cores)
  GCC_TEST_WARNINGS_ONLY  a pattern: only the objects it finds (default: all)
  GCC_TEST_WARNINGS_FULL  1: compile at -O3 rather than parse only
"""
import concurrent.futures
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "gcc-tests")


def ninja(*args):
    return subprocess.run(["ninja", "-C", BUILD, *args], check=True, capture_output=True, text=True).stdout


def main():
    subprocess.run(["cmake", "--preset", "gcc-tests"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    only = re.compile(os.environ.get("GCC_TEST_WARNINGS_ONLY", ""))
    objects = [line.split(":")[0] for line in ninja("-t", "targets", "all").splitlines()
               if re.match(r"tests/CMakeFiles/[^:]*\.o:", line) and "cmake_pch" not in line]
    objects = [o for o in objects if only.search(o)]
    # What the objects wait for, without what is linked: the generated
    # sources and headers (custom commands), found through the phony order
    # targets. A program or library some test needs at run time is skipped.
    wanted, seen = [], set()
    todo = [o for o in objects]
    while todo:
        target = todo.pop()
        if target in seen:
            continue
        seen.add(target)
        lines = ninja("-t", "query", target).splitlines()
        rule = lines[1].split("input:")[-1].strip() if len(lines) > 1 and "input:" in lines[1] else ""
        if "_LINKER__" in rule or ("CXX_COMPILER__" in rule and target not in objects):
            continue
        # The libraries' own generated sources are not the tests' business.
        if rule == "CUSTOM_COMMAND" and (target.startswith("tests/") or not target.endswith(".cpp")):
            wanted.append(target)
        inputs = []
        for line in lines[2:]:
            if line.strip().startswith("outputs:"):
                break
            inputs.append(line.strip().lstrip("|").strip())
        todo.extend(i for i in inputs if i and not i.startswith("/"))
    jobs = int(os.environ.get("GCC_TEST_WARNINGS_JOBS", os.cpu_count() or 2))
    # Run by their own commands: ninja would first build every library the
    # test programs link, as it orders a target's custom commands after
    # its link dependencies. One command may make many outputs.
    commands = []
    for target in sorted(set(wanted)):
        command = ninja("-t", "commands", "-s", target).strip()
        if command and command not in commands:
            commands.append(command)
    for command in commands:
        subprocess.run(command, shell=True, cwd=BUILD, check=True, stdout=subprocess.DEVNULL)

    full = os.environ.get("GCC_TEST_WARNINGS_FULL", "") == "1"

    def compile_one(obj):
        command = ninja("-t", "commands", "-s", obj).strip()
        if not full:
            command += " -fsyntax-only"
        done = subprocess.run(command, shell=True, cwd=BUILD, capture_output=True, text=True)
        return obj, done.returncode, done.stderr

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for obj, code, said in pool.map(compile_one, objects):
            if code != 0:
                failed.append(obj)
                sys.stderr.write(said)
    if failed:
        sys.stderr.write("g++ warns in the tests (%d of %d compiles): %s\n" % (len(failed), len(objects), " ".join(failed)))
        return 1
    print("the tests %s with g++ without a warning (%d compiles)" % ("compile at -O3" if full else "parse", len(objects)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
