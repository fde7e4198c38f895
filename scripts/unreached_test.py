#!/usr/bin/env python3
"""Checks scripts/unreached.py on a small source tree made here."""
import os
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
  int GetGold() const { return m_gold; }      // called by the game
  int GetFood() const { return m_food; }      // called only by a test
  void Flood();                               // called by nobody
  virtual void OnTimer();                     // called through the base
  int Tax(int rate);                          // only calls itself
 private:
  int m_gold = 0, m_food = 0;
};
""",
    "world/City.cpp": """
#include "world/City.h"
CCity::CCity() {}
void CCity::Flood() { m_food = 0; /* Flood() in a comment is no call */ }
int CCity::Tax(int rate) { return rate ? Tax(rate - 1) : 0; }
const char* kText = "GetFood()";
static_assert(sizeof(CCity) > 0);
""",
    "turn/Month.cpp": """
#include "world/City.h"
struct CWnd { virtual void OnTimer() {} };
void Tick(CWnd& w) { w.OnTimer(); }
int Income(const CCity& c) { return c.GetGold(); }
int main() { CWnd w; Tick(w); return Income(CCity()); }
""",
    "tests/world/CityTest.cpp": """
#include "world/City.h"
int Check(const CCity& c) { return c.GetFood(); }
""",
}


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in FILES.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        subprocess.run(["git", "init", "-q", root], check=True)
        never, tests_only, _, _ = unreached.scan(root)
        failures = []
        if set(never) != {"CCity::Flood", "CCity::Tax"}:
            failures.append(f"never called: {sorted(never)}")
        if set(tests_only) != {"CCity::GetFood"}:
            failures.append(f"called only by tests: {sorted(tests_only)}")
        os.makedirs(os.path.join(root, "scripts"))
        with open(os.path.join(root, unreached.ALLOW), "w") as f:
            f.write("# kept\nCCity::Flood  # a comment\nCCity::Tax\n")
        if unreached.main([root]) != 1:
            failures.append("a test-only function off the allow-list passed")
        with open(os.path.join(root, unreached.ALLOW), "a") as f:
            f.write("CCity::GetFood\n")
        if unreached.main([root]) != 0:
            failures.append("a fully kept list failed")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
