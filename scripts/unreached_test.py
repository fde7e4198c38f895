#!/usr/bin/env python3
"""Checks scripts/unreached.py on a small source tree made and compiled here:
the compiler tells a member from a namesake, an overload from its twin, a
call from recursion or from code under #if 0."""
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
  virtual ~CCity() = default;
  int GetGold() const { return m_gold; }      // called by the game
  int GetFood() const { return m_food; }      // called only by a test
  void Flood();                               // called by nobody
  virtual void OnTimer() {}                   // called through the base
  int Tax(int rate);                          // only calls itself
  int Pay(int gold);                          // called by the game
  int Pay(int gold, int food);                // its twin, called by nobody
 private:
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
""",
    "world/City.cpp": """
#include "world/City.h"
CCity::CCity() {}
void CCity::Flood() { m_food = 0; /* Flood() in a comment is no call */ }
int CCity::Tax(int rate) { return rate ? Tax(rate - 1) : 0; }
int CCity::Pay(int gold) { return m_gold -= gold; }
int CCity::Pay(int gold, int food) { m_food -= food; return m_gold -= gold; }
void SetProducibleSoubi(CSoubiList&, int) {}
const char* kText = "GetFood()";
static_assert(sizeof(CCity) > 0);
""",
    "turn/Month.cpp": """
#include "world/City.h"
struct CWnd { virtual void OnTimer() {} virtual ~CWnd() = default; };
void Tick(CWnd& w) { w.OnTimer(); }
int Income(CCity& c) { return c.GetGold() + c.Pay(1); }
int main() {
  CWnd w;
  Tick(w);
  CSoubiList list;
  SetProducibleSoubi(list, 2);
#if 0
  CCity().Flood();
#endif
  CCity city;
  return Income(city);
}
""",
    "tests/world/CityTest.cpp": """
#include "world/City.h"
int Check(CCity& c, CSoubiList& l) { l.SetProducibleSoubi(1); return c.GetFood(); }
""",
}

COMPILER = shutil.which("clang++") or shutil.which("g++")


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        build = os.path.join(root, "build", "dev")
        for path, text in FILES.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
            if path.endswith(".cpp"):
                obj = os.path.join(build, path + ".o")
                os.makedirs(os.path.dirname(obj), exist_ok=True)
                # The game's objects as the dev build compiles them.
                subprocess.run([COMPILER, "-std=c++20", "-O0", "-fPIC", "-ffunction-sections", "-I", root,
                                "-c", os.path.join(root, path), "-o", obj], check=True)
        subprocess.run(["git", "init", "-q", root], check=True)
        never, tests_only, _ = unreached.scan(root, build)
        pay = "CCity::Pay (world/City.cpp:7)"
        if set(never) != {"CCity::Flood", "CCity::Tax", pay}:
            failures.append(f"never called: {sorted(never)}")
        if set(tests_only) != {"CCity::GetFood", "CSoubiList::SetProducibleSoubi"}:
            failures.append(f"called only by tests: {sorted(tests_only)}")
        allow = os.path.join(root, unreached.ALLOW)
        os.makedirs(os.path.dirname(allow))
        kept = "# kept\nCCity::Flood  # a comment\nCCity::Tax\nCCity::Pay\nCCity::GetFood\n"
        with open(allow, "w") as f:
            f.write(kept)
        if unreached.main([root]) != 1:
            failures.append("a test-only function off the allow-list passed")
        with open(allow, "a") as f:
            f.write("CSoubiList::SetProducibleSoubi\n")
        if unreached.main([root]) != 0:
            failures.append("a fully kept list failed")
        # An entry for a function the game calls, or for one that is gone, fails.
        for entry in ("CCity::GetGold", "CCity::Drought"):
            with open(allow, "w") as f:
                f.write(kept + "CSoubiList::SetProducibleSoubi\n" + entry + "\n")
            if unreached.main([root]) != 1:
                failures.append(f"a stale entry passed: {entry}")
        if unreached.main([root, "--build", os.path.join(root, "nothing")]) != 2:
            failures.append("a build without objects passed")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
