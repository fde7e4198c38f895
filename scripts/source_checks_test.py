#!/usr/bin/env python3
"""Checks the source checks of scripts/ on small source trees made here:
each fault in the less ordinary forms it takes is found, and the sound
code beside it passes."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import big5bytesearch  # noqa: E402
import city_handovers  # noqa: E402
import command_ok_gate  # noqa: E402
import cppscan  # noqa: E402
import dangling_else  # noqa: E402
import dialog_layout_reach  # noqa: E402
import layers  # noqa: E402
import randomdraws  # noqa: E402

FAILURES = []


def tree(files):
    root = tempfile.mkdtemp(prefix="source-checks-")
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)
    return root


def expect(check, found, wanted):
    """`found` holds a line for each of `wanted` (a piece of its text) and nothing else."""
    found = list(found)
    for piece in wanted:
        if not any(piece in f for f in found):
            FAILURES.append(f"{check}: missed {piece!r} (found: {found})")
    for f in found:
        if not any(piece in f for piece in wanted):
            FAILURES.append(f"{check}: listed sound code: {f}")


def random_draws():
    root = tree({
        # A file's own helper draws; a namesake in another file does not.
        "war/Battle.cpp": """
namespace {
int Strength(const CUnit* u) { return u->power + RandomInt(10); }
}
int Clash(const CUnit* a, const CUnit* b) { return Strength(a) - Strength(b); }
""",
        "world/Power.cpp": """
int Strength(int x) { return x * 2; }
int Sum(int a, int b) { return Strength(a) + Strength(b); }
""",
        "events/Dice.cpp": """
int Roll() {
  auto die = [&](int n) noexcept -> int { return RandomInt(n); };
  return die(6) + die(6);
}
int Now() { return [] { return RandomInt(6); }() * RandomInt(2); }
int Kept() {
  auto keep = [](int n) { return n; };
  return keep(1) + keep(2);
}
int Ordered() { return RandomInt(2) && RandomInt(3); }
""",
        # A lambda of the same name elsewhere is no helper of this file.
        "ui/List.cpp": "int Rows(int a) { return die(a) + die(a + 1); }\n",
    })
    found, _ = randomdraws.scan(root)
    expect("randomdraws", (f"{rel}:{line}: {text}" for rel, line, text, kinds in found if kinds),
           ["Strength(a) - Strength(b)", "die(6) + die(6)", "() * RandomInt(2)"])


def big5_byte_searches():
    root = tree({
        "ui/Names.h": "constexpr char kSeparator = '|';\nconstexpr const char* kSeps = \"@|\";\n",
        "ui/Names.cpp": """
#include "ui/Names.h"
constexpr BYTE kYen = 0x5C;
int Cut(const char* s, const std::string& t, CString& c, std::istream& in, std::string& line) {
  const char* a = strchr(s, kSeparator);
  if (*s == kYen) return 0;
  if (s[1] == 0x5C) return 1;
  switch (s[2]) {
    case 0x7C: return 2;
  }
  const char* b = strstr(s, "@");
  std::getline(in, line, '|');
  auto it = std::ranges::find(t, '@');
  c.Replace('\\\\', '/');
  auto at = t.find(
      '|');
  auto sp = t.find_first_of(kSeps);
  if (s[0] == '|') return 3;
  if (c.Find('/') >= 0) return 4;
  std::getline(in, line);
  const int vk = 0x41 + 3;
  return 5;
}
""",
    })
    found = [f"{rel}:{line}: {text}" for rel, line, text in big5bytesearch.places(root)]
    expect("big5bytesearch", found,
           ["strchr(s, kSeparator)", "*s == kYen", "s[1] == 0x5C", "case 0x7C:", "strstr(s, \"@\")",
            "std::getline(in, line, '|')", "std::ranges::find(t, '@')", "c.Replace('\\\\', '/')",
            "auto at = t.find( '|')", "t.find_first_of(kSeps)"])


LAYER_LISTS = {
    "engine/CMakeLists.txt": "tavo_library(engine)\n",
    "world/CMakeLists.txt": "tavo_library(world DEPS tavo_engine)\n",
    "war/CMakeLists.txt": "tavo_library(war DEPS tavo_world tavo_engine)\n",
    "war/Army.h": "#pragma once\n",
    "engine/Clock.h": "#pragma once\n",
}


def layer_includes():
    root = tree(dict(LAYER_LISTS, **{
        "world/City.cpp": '#include <war/Army.h>\n#include "engine/Clock.h"\n',
        "world/sub/Road.cpp": '#include "../../war/Army.h"\n#include "../City.h"\n',
        "world/City.h": "#pragma once\n",
        "world/Plain.cpp": '#include "war/Army.h"\n',
        "war/Siege.cpp": '#include <world/City.h>\n#include "../engine/Clock.h"\n',
    }))
    libs = layers.read_libraries(root)
    expect("layers", layers.include_faults(root, libs, layers.reach(libs)),
           ["world/City.cpp:1: includes war/Army.h", "world/sub/Road.cpp:1: includes war/Army.h",
            "world/Plain.cpp:1: includes war/Army.h"])


def dangling_elses():
    root = tree({
        "tests/world/CityTest.cpp": """
#define CHECK_ROW(r) EXPECT_EQ((r).gold, 0)
#define CHECK_ALL(r) CHECK_ROW(r)
#define CHECK_BRACED(r) do { EXPECT_EQ((r).gold, 0); } while (0)
TEST(City, Rows) {
  if (a) /* the first row */ EXPECT_TRUE(b);
  if (a)
    // only the first
    EXPECT_TRUE(b);
  if (c) CHECK_ROW(row);
  if (c) CHECK_ALL(row);
  if (c) CHECK_BRACED(row);
  if (d) { EXPECT_TRUE(e); }
  if (f) EXPECT_TRUE(g); else EXPECT_FALSE(g);
}
""",
    })
    expect("dangling_else", dangling_else.find_places(root),
           ["CityTest.cpp:6", "CityTest.cpp:7", "CityTest.cpp:10", "CityTest.cpp:11"])


def city_handover():
    root = tree({
        "world/Toshi.cpp": """
void CToshi::SetOwner(CKunshu* k) { m_owner = k; }
void CToshi::SetKunshu(CKunshu* k) {
  m_owner = k;
}
void CToshi::SetName(const char* n) { m_name = n; }
""",
        "events/Revolt.cpp": """
void Revolt(CGameData* data, int id, CKunshu* rebel) {
  CToshi* city = data->GetToshi(id);
  city->SetOwner(rebel);
}

void Handover(CGameData* data, int id, CKunshu* rebel) {
  data->GetToshi(id)->SetKunshu(rebel);
}

void Marked(CGameData* data, int id, CKunshu* rebel) {
  data->GetToshi(id)->MarkMissionToshiFor(rebel);
  data->GetToshi(id)->SetKunshu(rebel);
}
""",
        # A picture list's owner in a file that never names a city.
        "ui/Pictures.cpp": "void Hook(CList* list, CNotify* n) {\n  list->SetOwner(n);\n}\n",
    })
    unmarked, _ = city_handovers.judge(root)
    expect("city_handovers", unmarked,
           ["events/Revolt.cpp:4: city->SetOwner", "events/Revolt.cpp:8: data->GetToshi(id)->SetKunshu"])


def command_gates():
    root = tree({
        "ui/CommandDlg.h": "class CMainCommandDlg : public CGameDlg {};\n",
        "commands/Pick.h": """
class CPickDlg : public CMainCommandDlg {};
class CTakeDlg : public CMainCommandDlg {};
class CAlwaysOnDlg : public CMainCommandDlg {};
""",
        "commands/Pick.cpp": """
void CPickDlg::Update() { GetExecuteButton().EnableWindow(m_choice >= 0); }
void CTakeDlg::Update() { GetExecuteButton().EnableWindow(FALSE); }
void CAlwaysOnDlg::Update() {
  GetExecuteButton().EnableWindow(TRUE);
  m_execute.EnableWindow();
}
""",
    })
    listed, _ = command_ok_gate.judge(root)
    expect("command_ok_gate", (c for c, _ in listed), ["CAlwaysOnDlg"])


def comment_blanking():
    # (source, blanked, blanked with the literals' contents blanked too):
    # lines and columns kept in every form a comment or a literal takes.
    cases = [
        ("a // b\nc", "a     \nc", "a     \nc"),
        ("a /* b\n c */ d", "a     \n      d", "a     \n      d"),
        ("/* open", "       ", "       "),
        ('s = "x // y";', 's = "x // y";', 's = "      ";'),
        ("c = '\\'';", "c = '\\'';", "c = '  ';"),
        ("n = 1'000; // k", "n = 1'000;     ", "n = 1'000;     "),
        ('s = "a\\\nb"; // c', 's = "a\\\nb";     ', 's = "    ";     '),
        ('s = "open\nx', 's = "open\nx', 's = "    \nx'),
        ('s = "end\\', 's = "end\\', 's = "     '),
    ]
    for src, kept, blanked in cases:
        for lits, want in ((False, kept), (True, blanked)):
            got = cppscan.blank_comments(src, blank_literals=lits)
            if got != want:
                FAILURES.append(f"blank_comments({src!r}, {lits}): {got!r}, not {want!r}")


def dialog_templates():
    root = tree({
        "resources/GameTemplates.h": """
constexpr UINT IDD_GAME = 300;
inline constexpr DialogTemplate kGame[] = {
    {IDD_GAME, 0, 0, 100, 100, WS_POPUP, "face", 16, "", nullptr, 0},
    TAVO_PAGE(301, kPage),
};
""",
        # Declared beside the code that shows them: a figure, a constant of
        # the file's own header, a class's constant, a table made static in a
        # function, one template alone, and an id behind a comment.
        "war/Panels.h": "class CPanel {\n public:\n  static constexpr UINT kOrder = 264;\n};\n",
        "war/Panels.cpp": """#include "war/Panels.h"
void CPanel::Register() {
  static const DialogTemplate kTemplates[] = {
      {kOrder, 0, 0, 10, 10, WS_CHILD | 0x40, "face", 16, "", nullptr, 0},
      {/* the unit */ 213, 0, 0, kUnitSize.cx, kUnitSize.cy, WS_POPUP, "face", 16, "", nullptr, 0},
  };
}
const DialogTemplate kOne = {CPanel::kOrderOther, 0, 0, 1, 1, 0, "", 16, "", nullptr, 0};
""",
        "duel/Pick.cpp": "constexpr DialogTemplate kT[] = {{CPick::kIDD, 0, 0, 1, 1, 0, \"\", 16, \"\", nullptr, 0}};\n",
        "duel/Pick.h": "struct CPick : CInfoDlg {\n  static constexpr UINT kIDD = 504;\n};\n",
        "missions/Templates.h": "inline constexpr DialogTemplate kMission[] = {\n    {617, 0, 0, 336, 388, 0, kFace, 16, \"\", kControls, 7}};\n",
        # A test's own fixtures are no game dialog.
        "tests/ui/Fixture.cpp": "const DialogTemplate kF[] = {{9401, 0, 0, 1, 1, 0, \"\", 16, \"\", nullptr, 0}};\n",
        "resources/TestDialogTemplates.h": "inline constexpr DialogTemplate kTestDialogs[] = {{950, 0, 0, 1, 1}};\n",
    })
    found, unread = dialog_layout_reach.declared(root)
    expect("dialog_layout_reach", (f"{tid} {rel}" for tid, rel in found.items()),
           ["300 resources/GameTemplates.h", "301 resources/GameTemplates.h", "264 war/Panels.cpp",
            "213 war/Panels.cpp", "504 duel/Pick.cpp", "617 missions/Templates.h"])
    expect("dialog_layout_reach unread", unread, ["war/Panels.cpp: template id CPanel::kOrderOther"])


def main():
    for check in (comment_blanking, random_draws, big5_byte_searches, layer_includes, dangling_elses, city_handover, command_gates,
                  dialog_templates):
        check()
    for f in FAILURES:
        print("FAIL:", f)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
