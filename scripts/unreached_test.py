#!/usr/bin/env python3
"""Checks scripts/unreached.py on a small source tree made and compiled here:
the compiler tells a member from a namesake, an overload from its twin, a
file's own function from its namesake of another file, a call from
recursion or from code under #if 0, a function a macro of its file defines
(through another macro, its name pasted) from its namesakes; an entry of the
allow-list keeps the one
function it names."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import unreached  # noqa: E402

FILES = {
    "world/City.h": """
class CCity {
 public:
  CCity();
  explicit CCity(int gold);                   // a second constructor nobody uses
  virtual ~CCity() = default;
  int GetGold() const { return m_gold; }      // called by the game
  int GetFood() const { return m_food; }      // called only by a test
  void Flood();                               // called by nobody
  virtual void OnTimer() {}                   // called through the base
  virtual void Sink();                        // only in the virtual table
  int Tax(int rate);                          // only calls itself
  int Pay(int gold);                          // called by the game
  int Pay(int gold, int food);                // its twin, called by nobody
  void Rename(int number);                    // called by the game
  void Rename(const char* name);              // as many parameters, called by nobody
  bool operator==(const CCity& other) const;  // compared by nobody
  bool operator<(const CCity& other) const;   // compared by the game
 private:
  void Drain();                               // called only by Flood
  int m_gold = 0, m_food = 0;
};
// A list's member that only the tests call, beside a free function of the
// same name that the game calls.
class CSoubiList {
 public:
  void SetProducibleSoubi(int kind) { m_kind = kind; }
 private:
  int m_kind = 0;
};
void SetProducibleSoubi(CSoubiList& list, int kind);
int BlitRow(int v);
int CityIsRich(const CCity& c);
int GoldTwice(int v);
""",
    "world/City.cpp": """
#include "world/City.h"
CCity::CCity() {}
CCity::CCity(int gold) : m_gold(gold) {}
void CCity::Drain() { m_food = 1; }
void CCity::Flood() { Drain(); m_food = 0; /* Flood() in a comment is no call */ }
void CCity::Sink() { m_gold = 0; }
int CCity::Tax(int rate) { return rate ? Tax(rate - 1) : 0; }
int CCity::Pay(int gold) { return m_gold -= gold; }
int CCity::Pay(int gold, int food) { m_food -= food; return m_gold -= gold; }
void CCity::Rename(int number) { m_gold = number; }
void CCity::Rename(const char* name) { m_gold = name[0]; }
bool CCity::operator==(const CCity& other) const { return m_gold == other.m_gold; }
bool CCity::operator<(const CCity& other) const { return m_gold < other.m_gold; }
void SetProducibleSoubi(CSoubiList&, int) {}
const char* kText = "GetFood()";
static int Half(int v) { return v / 3; }   // a file's own helper nobody calls
int Quarter(int v) { return v / 4; }       // nobody calls it either
static_assert(sizeof(CCity) > 0);
// Predicates and pairs the file defines through macros of its own.
#define CITY_TEST(Name, expr) \
  int Name(const CCity& c) { return (expr) ? 1 : 0; }
#define TWICE(Name)                    \
  int Name##Once(int v) { return v; } \
  int Name##Twice(int v) { return Name##Once(v) * 2; }
#define TWICE_OF(Name) TWICE(Name)
CITY_TEST(CityIsRich, c.GetGold() > 100)
CITY_TEST(CityIsPoor, c.GetGold() < 10)
TWICE_OF(Gold)
TWICE_OF(Food)
""",
    # Compiled optimised: its calls are inlined away. Shade is called only
    # here; Dither, by nobody, though a name like it is used in the game.
    "engine/Blit.cpp": """
int Shade(int v) { return v / 2; }
int Dither(int v) { return v ^ 1; }
int BlitRow(int v) { return Shade(v) + 1; }
""",
    "turn/Month.cpp": """
#include "world/City.h"
struct CWnd { virtual void OnTimer() {} virtual ~CWnd() = default; };
void Tick(CWnd& w) { w.OnTimer(); }
static int Half(int v) { return v / 2; }   // its namesake of another file, called
static int Quarter(int v) { return v / 5; }  // a file's own namesake of one nobody calls
int Income(CCity& c) { c.Rename(3); return Half(c.GetGold()) + Quarter(c.Pay(1)); }
int main() {
  CWnd w;
  Tick(w);
  CSoubiList list;
  SetProducibleSoubi(list, 2);
#if 0
  CCity().Flood();
#endif
  CCity city, other;
  int Dither = city < other;
  return Income(city) + BlitRow(Dither) + CityIsRich(city) + GoldTwice(2);
}
""",
    "tests/world/CityTest.cpp": """
#include "world/City.h"
int Check(CCity& c, CSoubiList& l) { l.SetProducibleSoubi(1); return c.GetFood(); }
""",
}

COMPILER = shutil.which("clang++") or shutil.which("g++")
NEVER = {"CCity::Flood", "CCity::Tax", "CCity::Pay(int, int)", "CCity::Drain", "CCity::Sink",
         "CCity::Rename(const char*)", "CCity::CCity(int)", "CCity::operator==", "Dither",
         "Half(int) in world/City.cpp", "Quarter(int) in world/City.cpp", "CityIsPoor", "FoodOnce", "FoodTwice"}
TESTS_ONLY = {"CCity::GetFood", "CSoubiList::SetProducibleSoubi"}


def compile_all(root, build, blit_twin=True, all_optimised=False):
    """The game's objects as the dev build compiles them, with the optimised
    file's unoptimised twin; and the build's compile_commands.json."""
    shutil.rmtree(build, ignore_errors=True)
    commands = []
    for path in FILES:
        if not path.endswith(".cpp"):
            continue
        runs = [("-O0", path + ".o")]
        if path.startswith("engine/") or all_optimised:
            runs = [("-O2", path + ".o")] + ([("-O0", "twin/" + path + ".o")] if blit_twin and not all_optimised else [])
        for level, out in runs:
            obj = os.path.join(build, out)
            os.makedirs(os.path.dirname(obj), exist_ok=True)
            args = [COMPILER, "-std=c++20", level, "-fPIC", "-ffunction-sections", "-I", root,
                    "-o", obj, "-c", os.path.join(root, path)]
            subprocess.run(args, check=True)
            commands.append({"directory": build, "command": " ".join(args), "file": os.path.join(root, path)})
    with open(os.path.join(build, "compile_commands.json"), "w") as f:
        json.dump(commands, f)


def write_allow(root, text):
    with open(os.path.join(root, unreached.ALLOW), "w") as f:
        f.write(text)


KEPT = """# kept
@ called by nothing
CCity::Flood  # a comment
CCity::Tax
CCity::Pay(int gold, int food)
CCity::Drain
CCity::Sink
CCity::Rename(const char *)
CCity::CCity(int)
CCity::operator==
Dither
Half(int v) in world/City.cpp
Quarter(int) in world/City.cpp
CityIsPoor
FoodOnce
FoodTwice

# read by the tests
@ called only by tests
CCity::GetFood
CSoubiList::SetProducibleSoubi
"""


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        build = os.path.join(root, "build", "dev")
        for path, text in FILES.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q", root], check=True)
        os.makedirs(os.path.join(root, os.path.dirname(unreached.ALLOW)))
        compile_all(root, build)
        never, tests_only, _ = unreached.scan(root, build)
        if set(never) != NEVER:
            failures.append(f"never called: {sorted(never)}, not {sorted(NEVER)}")
        if set(tests_only) != TESTS_ONLY:
            failures.append(f"called only by tests: {sorted(tests_only)}")
        write_allow(root, KEPT.replace("CSoubiList::SetProducibleSoubi\n", ""))
        if unreached.main([root]) != 1:
            failures.append("a test-only function off the allow-list passed")
        write_allow(root, KEPT)
        if unreached.main([root]) != 0:
            failures.append("a fully kept list failed")
        # An entry for a function the game calls, or for one that is gone, fails.
        for entry in ("CCity::GetGold", "CCity::Drought", "CCity::operator<"):
            write_allow(root, KEPT + entry + "\n")
            if unreached.main([root]) != 1:
                failures.append(f"a stale entry passed: {entry}")
        # An entry filed under a group whose evidence it lacks fails: one the
        # tests never read filed as read by the tests, one they read filed as
        # called by nothing, and one in a group that declares nothing.
        for moved, to in (("CCity::Sink", "@ called only by tests"), ("CCity::GetFood", "@ called by nothing")):
            text = KEPT.replace(moved + "\n", "").replace(to + "\n", to + "\n" + moved + "\n")
            write_allow(root, text)
            if unreached.main([root]) != 1:
                failures.append(f"{moved} filed under {to} passed")
        write_allow(root, KEPT.replace("@ called only by tests\n", ""))
        if unreached.main([root]) != 1:
            failures.append("a group without its evidence passed")
        write_allow(root, KEPT.replace("@ called only by tests", "@ called by tests or by nothing"))
        if unreached.main([root]) != 0:
            failures.append("a group that takes either failed")
        # A group that says what its entries are but not why they are kept
        # fails: no comment at all, an empty one, the reason only on an entry
        # or below the declaration, or a reason cut off from its declaration
        # by a blank line.
        reason = "# read by the tests\n"
        for form, text in (
                ("no comment", KEPT.replace(reason, "")),
                ("an empty comment", KEPT.replace(reason, "#\n")),
                ("a comment on an entry",
                 KEPT.replace(reason, "").replace("CCity::GetFood\n", "CCity::GetFood  # read by the tests\n")),
                ("a blank line after the reason", KEPT.replace(reason, reason + "\n")),
                ("the reason below the declaration",
                 KEPT.replace(reason, "").replace("@ called only by tests\n", "@ called only by tests\n" + reason))):
            write_allow(root, text)
            if unreached.main([root]) != 1:
                failures.append(f"a group without a reason passed ({form})")
        # An entry keeps the one overload it names: without its parameters,
        # or with those of the overload the game calls, it keeps none, and
        # an overload nobody calls beside the listed one is listed.
        for entry, wrong in (("CCity::Pay(int gold, int food)", "CCity::Pay"),
                             ("CCity::Rename(const char *)", "CCity::Rename"),
                             ("CCity::Rename(const char *)", "CCity::Rename(int)"),
                             ("CCity::CCity(int)", "CCity::CCity"),
                             ("Half(int v) in world/City.cpp", "Half"),
                             ("Half(int v) in world/City.cpp", "Half(int)"),
                             ("Half(int v) in world/City.cpp", "Half(int) in turn/Month.cpp")):
            write_allow(root, KEPT.replace(entry + "\n", wrong + "\n"))
            if unreached.main([root]) != 1:
                failures.append(f"the entry {wrong} passed for {entry}")
        # A lone definition may be named with its types, its names and spaces
        # as the developer writes them; an entry with another's types is stale.
        write_allow(root, KEPT.replace("CCity::Flood  #", "CCity::Flood()  #").replace(
            "CCity::Pay(int gold, int food)", "CCity::Pay(int,int)").replace(
            "CCity::operator==\n", "CCity::operator==(const CCity& other)\n"))
        if unreached.main([root]) != 0:
            failures.append("an entry naming its lone or its own overload by its types failed")
        write_allow(root, KEPT.replace("CCity::Flood  #", "CCity::Flood(int)  #"))
        if unreached.main([root]) != 1:
            failures.append("an entry with the types of no definition passed")
        write_allow(root, KEPT)
        # The optimised file with no unoptimised copy cannot be judged: it fails,
        # naming the file; a build optimised throughout is skipped.
        compile_all(root, build, blit_twin=False)
        if unreached.main([root]) != 1:
            failures.append("an optimised file without its twin passed")
        compile_all(root, build, all_optimised=True)
        if unreached.main([root]) != unreached.SKIPPED:
            failures.append("a build optimised throughout was not skipped")
        if unreached.main([root, "--build", os.path.join(root, "nothing")]) != 2:
            failures.append("a build without objects passed")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
