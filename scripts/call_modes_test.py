#!/usr/bin/env python3
"""The report-mode rule of call_modes.py, by planting its fault in the forms
it takes: a plain number, a named constant, a macro, an enumerator, a helper
that passes its own parameter on, a call split over lines, the function's
address; and the forms that keep the rule."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import call_modes  # noqa: E402


def faults(source, header=""):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "game"))
        with open(os.path.join(root, "game", "Planted.cpp"), "w", encoding="utf-8") as f:
            f.write(source)
        with open(os.path.join(root, "game", "Planted.h"), "w", encoding="utf-8") as f:
            f.write(header)
        return [(name, line) for _, line, name, _, _, ruled, ok in call_modes.scan(root) if ruled and not ok]


class ReportModeRule(unittest.TestCase):
    def test_planted_faults_are_found(self):
        cases = {
            "a plain number": ("void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);\n}\n", ""),
            "a named constant": ("constexpr int kQuiet = 2;\n\n\n\n\n\n\nvoid F(CBushou* b) {\n"
                                 "  b->AddWarExp(5, kQuiet);\n}\n", ""),
            "a constant in a header": ("void F(CBushou* b) { b->AddPoliticsExp(5, Modes::kHush); }\n",
                                       "struct Modes { static constexpr int kHush = 1; };\n"),
            "a macro": ("void F(CBushou* b) { b->AddIntelligenceExp(5, QUIET); }\n", "#define QUIET 2\n"),
            "an enumerator": ("void F(CBushou* b) { b->AddCharismaExp(5, kSilent); }\n",
                              "enum Report { kTold = 0, kSilent = 2 };\n"),
            "a helper passing its parameter on": (
                "int Gain(CBushou* b, int n, int how) { return b->AddCharismaExp(n, how); }\n"
                "void F(CBushou* b) { Gain(b, 5, 2); }\n", ""),
            "a helper of a helper": (
                "int Gain(CBushou* b, int n, int how) { return b->AddCharismaExp(n, how); }\n"
                "void Reward(CBushou* b, int mode) {\n  Gain(b, 5, mode);\n}\n"
                "void F(CBushou* b) { Reward(b, 0); }\nvoid G(CBushou* b) { Reward(b, 1); }\n", ""),
            "a call split over lines": ("void F(CBushou* b) {\n  b->AddCharismaExp(\n      5 + RandomInt(3),\n"
                                        "      2);\n}\n", ""),
            "a group action's report": ("void A::F(CBushou* p) {\n  AddExperience(p, Bonus(1, 2), 12,\n"
                                        "                1);\n}\n", ""),
            "the function's address": ("auto kAdd = &CBushou::AddCharismaExp;\n", ""),
            "a comment too far above": ("// a reason, once\n\n\n\n\n\n\n\nvoid F(CBushou* b) {\n"
                                        "  b->AddCharismaExp(5, 2);\n}\n", ""),
            "a text that looks like a comment": ('void F(CBushou* b) { Say("//"); b->AddCharismaExp(5, 2); }\n', ""),
        }
        for what, (source, header) in cases.items():
            with self.subTest(what):
                self.assertEqual(len(faults(source, header)), 1, what)

    def test_kept_forms_pass(self):
        cases = {
            "report mode 0": "void F(CBushou* b) { b->AddCharismaExp(5, 0); }\n",
            "a constant of 0": "constexpr int kTold = 0;\nvoid F(CBushou* b) { b->AddWarExp(5, (kTold)); }\n",
            "a reason at the call": "void F(CBushou* b) {\n  // the lesson tells it later\n"
                                    "  b->AddCharismaExp(5, 2);\n}\n",
            "a reason on the line": "void F(CBushou* b) { b->AddCharismaExp(5, 2); }  // told by the caller\n",
            "a helper given 0 or a reason": "int Gain(CBushou* b, int n, int how) const {\n"
                                            "  return b->AddCharismaExp(n, how);\n}\n"
                                            "void F(CBushou* b) { Gain(b, 5, 0); }\n"
                                            "void G(CBushou* b) {\n  // told later\n  Gain(b, 5, 2);\n}\n",
            "the declarations": "class CBushou {\n  int AddCharismaExp(int points, int mode);\n"
                                "  void AddExperience(CBushou* o, int n, int code, int reportMode);\n};\n"
                                "int CBushou::AddExp(int a, int points, int mode) { return 0; }\n",
            "another function's mention in a comment": "// AddCharismaExp(5, 2) is not called here\n\n\n\n\n\n",
        }
        for what, source in cases.items():
            with self.subTest(what):
                self.assertEqual(faults(source), [], what)


if __name__ == "__main__":
    unittest.main()
