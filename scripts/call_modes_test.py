#!/usr/bin/env python3
"""The report-mode rule of call_modes.py, by planting its fault in the forms
it takes: a plain number, a named constant, a macro, an enumerator, a helper
that passes its own parameter on, a call split over lines, after a case
label, qualified, in an .inc file, the function's address, a variable read
through a constant it does not see, a reason that does not name the mode or
names it as the wrong one or as a fault, a value it cannot read (a template
argument, a variable, a pointer to member, a `std::function`, a macro's
parameter) under a reason, a reason or a row of PART_MODES that would
excuse more than the one call it names; and the forms that keep the rule."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import call_modes  # noqa: E402


def planted(files, run=call_modes.scan):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                f.write(text)
        return run(root)


def faults(source, header="", more=None):
    files = {"game/Planted.cpp": '#include "game/Planted.h"\n' + source, "game/Planted.h": header}
    files.update(more or {})
    return [(c.name, c.line) for c in planted(files) if c.ruled and not c.ok]


def listed(source):
    return [(c.name, c.text) for c in planted({"game/Planted.cpp": source})]


class ReportModeRule(unittest.TestCase):
    def test_planted_faults_are_found(self):
        cases = {
            "a plain number": ("void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a named constant": ("constexpr int kQuiet = 2;\n\n\n\n\n\n\nvoid F(CBushou* b) {\n"
                                 "  b->AddWarExp(5, kQuiet);\n}\n", "", None),
            "a constant in a header": ("void F(CBushou* b) { b->AddPoliticsExp(5, Modes::kHush); }\n",
                                       "struct Modes { static constexpr int kHush = 1; };\n", None),
            "a macro": ("void F(CBushou* b) { b->AddIntelligenceExp(5, QUIET); }\n", "#define QUIET 2\n", None),
            "an enumerator": ("void F(CBushou* b) { b->AddCharismaExp(5, kSilent); }\n",
                              "enum Report { kTold = 0, kSilent = 2 };\n", None),
            "a helper passing its parameter on": (
                "int Gain(CBushou* b, int n, int how) { return b->AddCharismaExp(n, how); }\n"
                "void F(CBushou* b) { Gain(b, 5, 2); }\n", "", None),
            "a helper of a helper": (
                "int Gain(CBushou* b, int n, int how) { return b->AddCharismaExp(n, how); }\n"
                "void Reward(CBushou* b, int mode) {\n  Gain(b, 5, mode);\n}\n"
                "void F(CBushou* b) { Reward(b, 0); }\nvoid G(CBushou* b) { Reward(b, 1); }\n", "", None),
            "a call split over lines": ("void F(CBushou* b) {\n  b->AddCharismaExp(\n      5 + RandomInt(3),\n"
                                        "      2);\n}\n", "", None),
            "a group action's report": ("void A::F(CBushou* p) {\n  AddExperience(p, Bonus(1, 2), 12,\n"
                                        "                1);\n}\n", "", None),
            "after a case label": ("void A::F(CBushou* p, int k) {\n  switch (k) {\n"
                                   "    case 3: AddExperience(p, 10, 12, 2); break;\n  }\n}\n", "", None),
            "after the default label": ("int B::F(int k) {\n  switch (k) {\n    case 0: return 0;\n"
                                        "    default: AddWarExp(5, 2);\n  }\n  return 1;\n}\n", "", None),
            "a qualified call": ("void A::F(CBushou* p) {\n  CGroupCommandAction::AddExperience(p, 10, 12, 1);\n}\n",
                                 "", None),
            "a qualified call through a pointer": ("void F(CBushou* b) { b->CBushou::AddCharismaExp(5, 2); }\n",
                                                   "", None),
            "a helper in a namespace": (
                "namespace ns {\nint Gain(CBushou* b, int how) { return b->AddCharismaExp(5, how); }\n}\n"
                "void F(CBushou* b) {\n  ns::Gain(b, 2);\n}\n", "", None),
            "a helper defined out of its class": (
                "int CMeet::Gain(CBushou* b, int how) { return b->AddCharismaExp(5, how); }\n"
                "void F(CBushou* b) {\n  ::CMeet::Gain(b, 2);\n}\n", "", None),
            "a local read through a constant of another file": (
                "void F(CBushou* b) {\n  int n = b->GetLevel();\n  b->AddWarExp(5, n);\n}\n", "",
                {"game/Other.cpp": "constexpr int n = 0;\n"}),
            "a local hiding a constant of its file": (
                "constexpr int n = 0;\nvoid F(CBushou* b) {\n  int n = b->GetLevel();\n  b->AddWarExp(5, n);\n}\n",
                "", None),
            "a local read through a constant of another function": (
                "void G() { constexpr int type = 0; Use(type); }\n"
                "void F(CBushou* b) {\n  const int type = b->Pick();\n  b->AddWarExp(5, type);\n}\n", "", None),
            "a member read through a constant of that name": (
                "void S::F(CBushou* b) {\n  b->AddWarExp(5, order);\n}\n",
                "#include \"game/Order.h\"\nstruct S {\n  int order;\n  void F(CBushou* b);\n};\n",
                {"game/Order.h": "constexpr int order = 0;\n"}),
            "the function's address": ("auto kAdd = &CBushou::AddCharismaExp;\n", "", None),
            "the function's address without &": ("int (*add)(CBushou*, int, int) = Gain;\n"
                                                 "int Gain(CBushou* b, int n, int how) {\n"
                                                 "  return b->AddCharismaExp(n, how);\n}\n", "", None),
            "a comment too far above": ("// report mode 2 since the lesson tells it\n\n\n\n\n\n\n\n"
                                        "void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a text that looks like a comment": ('void F(CBushou* b) { Say("//"); b->AddCharismaExp(5, 2); }\n',
                                                 "", None),
            "a reason that names no mode": ("void F(CBushou* b) {\n  // A's charisma grows by the meeting.\n"
                                            "  b->AddCharismaExp(5 + Random(3), 2);\n}\n", "", None),
            "a reason that names another mode": (
                "void F(CBushou* b) {\n  // report mode 0: a rise of a player's officer is told\n"
                "  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a mode named without why": ("void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);  // mode 2\n}\n", "", None),
            "a reason above the block, not the call": (
                "int F(CBushou* b, int k) {\n  // report mode 2: the lesson reports the gain at its end\n"
                "  switch (k) {\n    case 0: return b->AddWarExp(5, 2);\n  }\n  return 0;\n}\n", "", None),
            "a reason that names the mode passed as the wrong one": (
                "void A::F(CBushou* p) {\n  // report mode 0 belongs here, not mode 2 which hides the rise\n"
                "  AddExperience(p, 10, 12, 2);\n}\n", "", None),
            "a reason that denies the mode passed": (
                "void F(CBushou* b) {\n  // not mode 2: the player must see the rise at once\n"
                "  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a reason that names it instead of another": (
                "void F(CBushou* b) {\n  // the rise told instead of report mode 2, as the town wants\n"
                "  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a reason that calls the mode wrong": (
                "void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);  // mode 2 is wrong here, the rise must show\n}\n",
                "", None),
            "a reason that names two modes": (
                "void F(CBushou* b) {\n  // mode 2 here, and mode 0 once the lesson is over\n"
                "  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a reason naming the mode a constant does not hold": (
                "constexpr int kQuiet = 2;\nvoid F(CBushou* b) {\n  // report mode 0: the rise is told at once\n"
                "  b->AddWarExp(5, kQuiet);\n}\n", "", None),
            "a reason that calls the mode passed a fault": (
                "void F(CBushou* b) {\n  // passing mode 2 here is a fault we keep for the save files\n"
                "  b->AddCharismaExp(5, 2);\n}\n", "", None),
            "a reason that calls the mode passed a bug": (
                "void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);  // report mode 2 here, a known bug of the lesson\n}\n",
                "", None),
            # A value that cannot be read is not excused by any mode a reason names.
            "a template argument under a reason": (
                "template <int kMode>\nvoid F(CBushou* b) {\n  // report mode 0: the rise is told at once\n"
                "  b->AddWarExp(5, kMode);\n}\nvoid G(CBushou* b) { F<2>(b); }\n", "", None),
            "a variable under a reason": (
                "void F(CBushou* b, bool quiet) {\n  const int how = quiet ? 2 : 0;\n"
                "  // report mode 0: the rise is told at once\n  b->AddWarExp(5, how);\n}\n", "", None),
            "a pointer to member under a reason": (
                "void F(CBushou* b) {\n  // report mode 0: the rise is told at once by the meeting\n"
                "  auto add = &CBushou::AddCharismaExp;\n  (b->*add)(5, 2);\n}\n", "", None),
            "a std::function under a reason": (
                "void F(CBushou* b) {\n  // report mode 0: the rise is told at once by the meeting\n"
                "  std::function<int(CBushou*, int, int)> add = &CBushou::AddCharismaExp;\n"
                "  add(b, 5, 2);\n}\n", "", None),
            "a macro's parameter under a reason": (
                "// report mode 0: the rise is told at once by the meeting\n"
                "#define GAIN(b, how) (b)->AddCharismaExp(5, how)\nvoid F(CBushou* b) { GAIN(b, 2); }\n", "", None),
        }
        for what, (source, header, more) in cases.items():
            with self.subTest(what):
                self.assertEqual(len(faults(source, header, more)), 1, what)

    def test_a_call_in_an_inc_file_is_held(self):
        found = planted({"game/Table.inc": "void F(CBushou* b) { b->AddCharismaExp(5, 2); }\n"})
        self.assertEqual([(c.file, c.ok) for c in found if c.ruled], [("game/Table.inc", False)])

    def test_kept_forms_pass(self):
        cases = {
            "report mode 0": "void F(CBushou* b) { b->AddCharismaExp(5, 0); }\n",
            "a constant of 0": "constexpr int kTold = 0;\nvoid F(CBushou* b) { b->AddWarExp(5, (kTold)); }\n",
            "a constant of 0 in its function": "void F(CBushou* b) {\n  constexpr int told = 0;\n"
                                               "  b->AddWarExp(5, told);\n}\n",
            "a reason at the call": "void F(CBushou* b) {\n  // report mode 2: the lesson tells it later\n"
                                    "  b->AddCharismaExp(5, 2);\n}\n",
            "a reason on the line": "void F(CBushou* b) {\n  b->AddCharismaExp(5, 2);  // mode 2, told by the caller\n}\n",
            "a reason over two lines": "void F(CBushou* b) {\n  // Silent (report mode 2): the caller\n"
                                       "  // tells the rise with its own words.\n  b->AddCharismaExp(5, 2);\n}\n",
            "a reason with a comment between": "void F(CBushou* b) {\n  // report mode 2: the lesson tells it later\n"
                                               "  // (at its end)\n  b->AddCharismaExp(5, 2);\n}\n",
            "a reason for a constant's mode": "constexpr int kQuiet = 2;\nvoid F(CBushou* b) {\n"
                                              "  // report mode 2: the lesson tells it at its end\n"
                                              "  b->AddWarExp(5, kQuiet);\n}\n",
            "a reason that tells the rise is not told here": "void F(CBushou* b) {\n"
                                                             "  // Silent (report mode 2): the rise is not told here,\n"
                                                             "  // the lesson tells it at its end.\n"
                                                             "  b->AddCharismaExp(5, 2);\n}\n",
            "a helper given 0 or a reason": "int Gain(CBushou* b, int n, int how) const {\n"
                                            "  return b->AddCharismaExp(n, how);\n}\n"
                                            "void F(CBushou* b) { Gain(b, 5, 0); }\n"
                                            "void G(CBushou* b) {\n  // mode 2: told later by the report\n"
                                            "  Gain(b, 5, 2);\n}\n",
            "the declarations": "class CBushou {\n  int AddCharismaExp(int points, int mode);\n"
                                "  void AddExperience(CBushou* o, int n, int code, int reportMode);\n"
                                "  static CBushou* AddWarExp(int, int);\n};\n"
                                "int CBushou::AddExp(int a, int points, int mode) { return 0; }\n",
            "another function's mention in a comment": "// AddCharismaExp(5, 2) is not called here\n\n\n\n\n\n",
        }
        for what, source in cases.items():
            with self.subTest(what):
                self.assertEqual(faults(source), [], what)

    def test_one_reason_excuses_one_call(self):
        # A reason above a line of two calls, or at the end of it, excuses neither.
        for what, source in {
            "above the line": "void F(CBushou* b) {\n  // report mode 2: the lesson tells both at its end\n"
                              "  b->AddWarExp(5, 2); b->AddCharismaExp(5, 2);\n}\n",
            "at its end": "void F(CBushou* b) {\n  b->AddWarExp(5, 2); b->AddCharismaExp(5, 2);  "
                          "// mode 2: the lesson tells both\n}\n",
        }.items():
            with self.subTest(what):
                self.assertEqual(len(faults(source)), 2, what)

    def test_the_mode_a_function_is_given(self):
        row = ("war/WarProcess.cpp", "CWarProcess::RaiseBuryoku", "AddWarExp(exp, 2)")
        head = "int CWarProcess::RaiseBuryoku(CBushou* o, int exp, int mode) {\n"
        calls, stale = planted({row[0]: head + "  return o->AddWarExp(exp,\n   /* quiet */ 2);\n}\n"}, call_modes.check)
        self.assertEqual([c.ok for c in calls if c.ruled], [True])
        self.assertNotIn(row, stale)
        self.assertIn(("war/WarProcess.cpp", "CWarProcess::RaiseChiryoku", "AddIntelligenceExp(exp, 2)"), stale)
        # The row names one call: a second there (of its text or another), a
        # call of its text in an overload or in a namesake of another class,
        # one through a helper or a constant, is held to the rule; 0 passed
        # leaves the row naming nothing.
        for what, (source, wanted_faults) in {
            "the same call twice": (head + "  o->AddWarExp(exp, 2);\n  return o->AddWarExp(exp, 2);\n}\n", 2),
            "a second call of another text": (head + "  o->AddWarExp(1, 2);\n  return o->AddWarExp(exp, 2);\n}\n", 1),
            "an overload of the function": (head + "  return o->AddWarExp(exp, 2);\n}\n"
                                            "int CWarProcess::RaiseBuryoku(CBushou* o, int exp) {\n"
                                            "  return o->AddWarExp(exp, 2);\n}\n", 2),
            "a namesake of another class": (head + "  return o->AddWarExp(exp, 2);\n}\n"
                                            "int CWarReplay::RaiseBuryoku(CBushou* o, int exp, int mode) {\n"
                                            "  return o->AddWarExp(exp, 2);\n}\n", 1),
            "a helper of another name": ("int Quietly(CBushou* o, int exp) { return o->AddWarExp(exp, 2); }\n"
                                         + head + "  return Quietly(o, exp);\n}\n", 1),
            "a constant for the mode": ("constexpr int kQuiet = 2;\n" + head +
                                        "  return o->AddWarExp(exp, kQuiet);\n}\n", 1),
            "0 passed": (head + "  return o->AddWarExp(exp, 0);\n}\n", 0),
        }.items():
            with self.subTest(what):
                calls, stale = planted({row[0]: source}, call_modes.check)
                self.assertEqual(len([c for c in calls if c.ruled and not c.ok]), wanted_faults, what)
                if wanted_faults != 2:
                    self.assertEqual(row in stale, what != "a second call of another text" and
                                     what != "a namesake of another class", what)


class Listing(unittest.TestCase):
    def test_wrappers_and_helpers_are_listed(self):
        source = ("void Tell(const char* t, int wait) { ShowMessage(t, wait); }\n"
                  "void F(CBushou* b) {\n  Tell(\"x\", 17);\n  AddHistoryNow(b, t, 15);\n"
                  "  ReportStoredChanges(list, 87);\n  switch (k) { default: ShowMessage(\"y\", 2); }\n}\n"
                  "void CMonthlyProcess::AddCityHistory(int id, CToshi* c) { AddHistoryTo(q, t, kStatusMaskActive); }\n"
                  "void G() { AddCityHistory(47114, city); }\n")
        found = listed(source)
        for entry in [("Tell", "17"), ("AddHistoryNow", "15"), ("ReportStoredChanges", "87"), ("ShowMessage", "2"),
                      ("AddCityHistory", "kStatusMaskActive (its own)")]:
            with self.subTest(entry[0]):
                self.assertIn(entry, found)


if __name__ == "__main__":
    unittest.main()
