#!/usr/bin/env python3
"""Checks the source checks of scripts/ on small source trees made here:
each fault in the less ordinary forms it takes is found, and the sound
code beside it passes."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import big5bytesearch  # noqa: E402
import city_handovers  # noqa: E402
import command_ok_gate  # noqa: E402
import cppscan  # noqa: E402
import dangling_else  # noqa: E402
import deferred_refresh  # noqa: E402
import dialog_layout_reach  # noqa: E402
import double_clicks  # noqa: E402
import gesture_state  # noqa: E402
import handed_over  # noqa: E402
import layers  # noqa: E402
import randomdraws  # noqa: E402
import release_press  # noqa: E402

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
        # A separator inside a bracket around the first draw orders nothing.
        "war/Siege.cpp": """
int Targets(int n, int x) { return MaxInt(RandomInt(3), x) + RandomInt(2); }
int Bonus() { return (RandomPercent(30) ? 2 : 0) + RandomInt(2); }
int Pair() { return std::max(RandomInt(n), 8) * std::min(x, RandomInt(4)); }
int Either() { return RandomPercent(30) ? RandomInt(2) : RandomInt(3); }
int Both() { return (RandomInt(2) + 1) && MaxInt(RandomInt(3), 1); }
int Listed() { return Sum({RandomInt(2), RandomInt(3)}); }
""",
        # A macro that draws, with arguments or without, here or in a header.
        "events/Dice.h": "#define ROLL(n) RandomInt(n)\n#define COIN \\\n  RandomPercent(50)\n",
        "events/Fate.cpp": """
#include "events/Dice.h"
#define TWICE(n) (ROLL(n) + 1)
#define SUM(a) \\
  (ROLL(a) + \\
   RandomInt(a))
#define DEFINE_AGE(Class) \\
  int Class::Age() { return ROLL(3); }
DEFINE_AGE(CA)
DEFINE_AGE(CB)
int Fate() { return ROLL(6) + ROLL(6); }
int Coins() { return COIN + COIN; }
int Doubled() { return TWICE(3) - 1; }
int Mixed() { return TWICE(3) * TWICE(2); }
""",
        # A default argument is drawn where the call stands.
        "world/Luck.h": "int Luck(int extra = RandomInt(3));\nint Plain(int n = 3, int m = kMax);\n",
        "world/Luck.cpp": """
#include "world/Luck.h"
int Luck(int extra) { return extra; }
int Plain(int n, int m) { return n + m; }
int Two() { return Luck() + Luck(); }
int Kept() { return Plain() + Plain(); }
""",
        "world/Other.cpp": "int Far() { return Luck() * 2 + Luck(1); }\n",
        # A drawing function beside namesakes that draw nothing: one kept to
        # its file (static, or in a namespace without a name), which no other
        # file reaches, and one of other parameters that any file may call;
        # through a helper of another name, with a comment between, with a
        # constant for the argument. A file's own static namesake is the one
        # its calls reach.
        "war/Planted.cpp": """
int Total() { return RandomInt(3) + PlantedBonus(4); }
int Helped() { return RandomInt(3) + Extra(4); }
int Spaced() { return RandomInt(3) /* the bonus */ + PlantedBonus(kFour); }
""",
        "world/Bonus.cpp": "int PlantedBonus(int n) { return n + RandomInt(n); }\n"
                           "int Extra(int n) { return PlantedBonus(n) * 2; }\n",
        "ui/Quiet.cpp": "static int PlantedBonus(int n) { return n; }\nnamespace {\nint Extra(int n) { return n; }\n}\n"
                        "int Quiet() { return PlantedBonus(1) + Extra(2); }\n",
        "ui/Named.cpp": "int PlantedBonus(const char* s) { return s[0]; }\n"
                        "int CPanel::PlantedBonus(int n) const { return n; }\n",
        # Draws through a pointer to a function, a std::function, a bind, a
        # functor, a call naming its template arguments; beside them, the
        # same held apart, or bound to a function that draws nothing.
        "events/Bound.cpp": """
int Pointer() {
  int (*roll)(int) = RandomInt;
  return roll(6) + roll(6);
}
int Later() {
  int (*coin)(int) = nullptr;
  coin = &RandomPercent;
  return coin(50) + coin(50);
}
int Held() {
  std::function<int(int)> die = RandomInt;
  return die(6) - die(2);
}
int Bound() {
  const std::function<int()> d6{std::bind(RandomInt, 6)};
  return d6() * d6();
}
struct Dice {
  int operator()(int n) const { return RandomInt(n); }
};
int Functor(const Dice& dice) { return dice(6) + dice(6); }
int Temporary() { return Dice()(6) + Dice()(6); }
template <typename T>
T Pick(T n) { return static_cast<T>(RandomInt(static_cast<int>(n))); }
template int Pick<int>(int);
int Instance() { return Pick<int>(3) + Pick<int>(4); }
int Apart() {
  std::function<int(int)> toss = RandomInt;
  const int a = toss(6);
  return a + toss(6);
}
int Plain() {
  auto total = &Sum;
  return total(1) + total(2);
}
""",
        # The kit's generator through a pointer or a member, and a standard engine.
        "tools/KitParts.h": "struct Parts { KitRandom m_rnd; };\n",
        "tools/KitParts.cpp": """
int Size(KitRandom* r) { return r->Int(3) + r->Int(4); }
int Parts::Age() { return m_rnd.Range(20, 40) - m_rnd.Int(5); }
int Sample(std::uint32_t seed) {
  std::minstd_rand gen(seed);
  std::uniform_int_distribution<int> die(1, 6);
  return gen() % 6 + die(gen);
}
""",
    })
    found, _ = randomdraws.scan(root)
    expect("randomdraws", (f"{rel}:{line}: {text}" for rel, line, text, kinds in found if kinds),
           ["Strength(a) - Strength(b)", "die(6) + die(6)", "() * RandomInt(2)",
            "MaxInt(RandomInt(3), x) + RandomInt(2)", "(RandomPercent(30) ? 2 : 0) + RandomInt(2)",
            "std::max(RandomInt(n), 8) * std::min(x, RandomInt(4))",
            "ROLL(6) + ROLL(6)", "COIN + COIN", "(ROLL(a) + RandomInt(a))", "TWICE(3) * TWICE(2)", "Luck() + Luck()", "Luck() * 2 + Luck(1)",
            "r->Int(3) + r->Int(4)", "m_rnd.Range(20, 40) - m_rnd.Int(5)", "gen() % 6 + die(gen)",
            "RandomInt(3) + PlantedBonus(4)", "RandomInt(3) + Extra(4)", "RandomInt(3) + PlantedBonus(kFour)",
            "roll(6) + roll(6)", "coin(50) + coin(50)", "die(6) - die(2)", "d6() * d6()", "dice(6) + dice(6)",
            "Dice()(6) + Dice()(6)", "Pick<int>(3) + Pick<int>(4)"])
    # An entry holds the one expression it names: a piece that two hold
    # holds neither; one that holds none is told.
    listed = len([f for f in found if f[3]])
    for allowed, wanted_left, wanted_faults in (
            ({"war/Planted.cpp": [("RandomInt(3) + PlantedBonus(4)", "judged")]}, listed - 1, 0),
            ({"war/Planted.cpp": [("RandomInt(3) + PlantedBonus(", "judged")]}, listed, 1),
            ({"war/Planted.cpp": [("RandomInt(3) + Bonus(4)", "judged")]}, listed, 1)):
        left, _, faults, _ = randomdraws.judge(found, allowed, {})
        if (len(left), len(faults)) != (wanted_left, wanted_faults):
            FAILURES.append(f"randomdraws ALLOWED {allowed}: {len(left)} left, faults {faults}")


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
        # A suffix test, a split, the global namespace's call, a local or a
        # parameter's default, an escape, a one-byte comparison.
        "ui/Paths.cpp": r"""
bool Dir(const std::string& name) { return name.ends_with('\\'); }
auto Parts(std::string_view name) { return std::views::split(name, '\\'); }
const char* Last(const char* s) { return ::strchr(s, '|'); }
int Local(const std::string& s) {
  char sep = '\\';
  return static_cast<int>(s.find(sep));
}
int Octal(const char* s) { return s[3] == '\134' || s[4] == 0134 || s[5] == '\x5c'; }
int Hex(const std::string& s) { return static_cast<int>(s.rfind("\x7C")); }
bool One(const std::string& s, std::size_t i) { return s.substr(i, 1) == "\\"; }
bool Two(const std::string& s, std::size_t i) { return "@" != s.substr(i, 1); }
bool Three(const char* s) { return std::strncmp(s + 2, "|", 1) == 0; }
bool Four(const std::string& s, std::size_t i) { return s.compare(i, 1, "@") == 0; }
int Cut(const char* s, char sep = '|') { return strrchr(s, sep) != nullptr; }
int Plain(const char* s, char slash = '/', int mark = 'x') {
  const char* dot = strrchr(s, slash);
  bool riff = std::memcmp(s, "RIFF", 4) == 0;
  return s.starts_with('\\') + (s.substr(0, 4) == "RIFF") + (dot != nullptr) + riff;
}
""",
        # A byte in decimal where a search takes its byte, std::search with a
        # constant, a scanf's scanset; beside them, decimal positions and
        # counts, a scanset of figures.
        "ui/Fields.cpp": r"""
constexpr char kBar[] = "|";
constexpr BYTE kMark = 64;
const char* Back(const char* s) { return strchr(s, 92); }
int Pipe(const std::string& t) { return static_cast<int>(t.find(124)); }
auto Yen(const std::string& t) { return std::count(t.begin(), t.end(), 0x5C) + std::find(t.begin(), t.end(),
                                                                                       static_cast<char>(92)); }
auto Cut(const std::string& t) { return std::search(t.begin(), t.end(), kBar, kBar + 1); }
auto At(const BYTE* b, const BYTE* e) { return std::find(b, e, kMark); }
int Read(const char* s, char* name, int* n) { return sscanf(s, "%[^|]|%d", name, n); }
int Word(const char* s, char* name) { return std::sscanf(s, "%31[A-Za-z]", name); }
int Count(const std::string& t, const char* s, char* d) {
  return static_cast<int>(t.find('/', 92)) + (strchr(s, 32) != nullptr) + sscanf(s, "%[0-9]", d) +
         static_cast<int>(t.substr(100).size());
}
""",
    })
    found = [f"{rel}:{line}: {text}" for rel, line, text, _ in big5bytesearch.places(root)]
    expect("big5bytesearch", found,
           ["strchr(s, kSeparator)", "*s == kYen", "s[1] == 0x5C", "case 0x7C:", "strstr(s, \"@\")",
            "std::getline(in, line, '|')", "std::ranges::find(t, '@')", "c.Replace('\\\\', '/')",
            "auto at = t.find('|')", "t.find_first_of(kSeps)",
            "name.ends_with('\\\\')", "std::views::split(name, '\\\\')", "::strchr(s, '|')", "s.find(sep)",
            "s[3] == '\\134'", "s.rfind(\"\\x7C\")", "s.substr(i, 1) == \"\\\\\"", "\"@\" != s.substr(i, 1)",
            "std::strncmp(s + 2, \"|\", 1)", "s.compare(i, 1, \"@\")", "strrchr(s, sep) != nullptr",
            "strchr(s, 92)", "t.find(124)", "std::count(t.begin(), t.end(), 0x5C)",
            "std::search(t.begin(), t.end(), kBar, kBar + 1)", "std::find(b, e, kMark)",
            "sscanf(s, \"%[^|]|%d\", name, n)", "std::sscanf(s, \"%31[A-Za-z]\", name)"])
    big5_allowed_places()


def big5_allowed_places():
    # An entry excuses the one place it names: a second search of the same
    # text (plain, with a comment between), one written with a constant, a
    # second comparison on the allowed line, or one in a helper of another
    # name, is not excused by it.
    record = """
constexpr BYTE kSecond = 0x40;
int Spaces(const BYTE* s, int lead) {
  if (s[lead] == 0xA1 && s[lead + 1] == 0x40) return 1;
  return 0;
}
"""
    forms = {
        "the same text again": "int Count(const BYTE* s, int lead, int n) {\n  if (s[lead + 1] == 0x40) ++n;\n"
                               "  return n;\n}\n",
        "a comment between": "int Count(const BYTE* s, int lead, int n) {\n  if (s[lead + 1] /* full */ == 0x40) ++n;\n"
                             "  return n;\n}\n",
        "a constant for the byte": "int Count(const BYTE* s, int lead) { return s[lead + 1] == kSecond; }\n",
        "a helper of another name": "bool Second(const BYTE* s, int at) { return s[at] == 0x40; }\n",
    }
    allowed = {"world/GameRecord.cpp": ("the full-width space's second byte", ["s[lead + 1] == 0x40"])}
    sound = list(big5bytesearch.places(tree({"world/GameRecord.cpp": record})))
    unjudged, faults, _ = big5bytesearch.judge(sound, allowed)
    if unjudged or faults:
        FAILURES.append(f"big5bytesearch ALLOWED: the one allowed place failed: {unjudged} {faults}")
    for what, more in forms.items():
        found = list(big5bytesearch.places(tree({"world/GameRecord.cpp": record + more})))
        unjudged, faults, _ = big5bytesearch.judge(found, allowed)
        if not unjudged and not faults:
            FAILURES.append(f"big5bytesearch ALLOWED: {what} passed under the allowed piece")
    # A second byte compared on the allowed line is not excused by a piece
    # that holds only the first.
    widened = record.replace("s[lead + 1] == 0x40)", "s[lead + 1] == 0x40 || s[lead + 1] == 0x5C)")
    unjudged, faults, _ = big5bytesearch.judge(list(big5bytesearch.places(tree({"world/GameRecord.cpp": widened}))),
                                               allowed)
    if not unjudged:
        FAILURES.append("big5bytesearch ALLOWED: a second comparison on the allowed line passed")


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
        # Headers of other kinds, an include through a macro, a forward declaration.
        "world/Roads.hpp": '#pragma once\n#include "war/Army.h"\n',
        "world/Rows.inc": '#include "war/Army.h"\n',
        "world/Named.cpp": '#define ARMY_HEADER "war/Army.h"\n#include ARMY_HEADER\n',
        "world/Ahead.h": "#pragma once\nclass CArmy;\nclass CClock;\nstruct CLocal;\nstruct CLocal { int x; };\n",
        "war/Army.hpp": "#pragma once\nclass CArmy : public CUnit {};\n",
        "engine/Clock.hpp": "#pragma once\nclass CClock {};\n",
        # A program is held to what it links; a file nothing builds is told.
        "engine/CMakeLists.txt": 'tavo_library(engine EXCLUDE "/engine/tool/" "/engine/loose/")\n'
                                 "add_executable(clocktool tool/main.cpp)\ntarget_link_libraries(clocktool PRIVATE tavo_engine)\n",
        "engine/tool/main.cpp": '#include "engine/Clock.h"\n#include "world/City.h"\n',
        "engine/loose/Spare.cpp": "int x;\n",
    }))
    libs = layers.read_libraries(root)
    expect("layers", layers.include_faults(root, libs, layers.reach(libs), layers.read_programs(root)),
           ["world/City.cpp:1: includes war/Army.h", "world/sub/Road.cpp:1: includes war/Army.h",
            "world/Plain.cpp:1: includes war/Army.h", "world/Roads.hpp:2: includes war/Army.h",
            "world/Rows.inc:1: includes war/Army.h", "world/Named.cpp:2: includes war/Army.h",
            "world/Ahead.h:2: declares CArmy of tavo_war", "engine/tool/main.cpp:2: includes world/City.h",
            "engine/loose/Spare.cpp: built by no library or program"])


def link_cycles():
    # Two built libraries that need each other; a third the build never made.
    build = tempfile.mkdtemp(prefix="source-checks-build-")
    for folder, name, code in (("engine", "engine", "int world_call(void);\nint engine_call(void) { return world_call(); }\n"),
                               ("world", "world", "int engine_call(void);\nint world_call(void) { return engine_call(); }\n")):
        os.makedirs(os.path.join(build, folder))
        source = os.path.join(build, folder, "a.c")
        with open(source, "w") as f:
            f.write(code)
        subprocess.run(["cc", "-c", source, "-o", source + ".o"], check=True)
        subprocess.run(["ar", "rcs", os.path.join(build, folder, f"libtavo_{name}.a"), source + ".o"], check=True)
    libs = layers.read_libraries(tree(LAYER_LISTS))
    cycles, _, missing = layers.link_cycles(build, libs)
    if cycles != [["engine", "world"]] or missing != ["war"]:
        FAILURES.append(f"layers --libs: cycles {cycles}, not built {missing}")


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
        # An included fragment, a macro without arguments, gtest's own prefix.
        "tests/world/Rows.inc": """
#define CHECK_GOLD EXPECT_EQ(row.gold, 0)
#define CHECK_KEPT do { EXPECT_EQ(row.gold, 0); } while (0)
  if (a) CHECK_GOLD;
  if (a) GTEST_ASSERT_EQ(b, 1);
  if (a) CHECK_KEPT;
  if (a) CHECK_GOLDEN(b);
""",
    })
    expect("dangling_else", dangling_else.find_places(root),
           ["CityTest.cpp:6", "CityTest.cpp:7", "CityTest.cpp:10", "CityTest.cpp:11", "Rows.inc:4", "Rows.inc:5"])


def handed_over_images():
    root = tree({
        "ui/Board.cpp": """
void CBoard::Plain(CGameDoc* doc, CDIB* img) {
  if (img && !doc->SetBackground(img, 1)) img->Release();
}
BOOL CBoard::Braced() {
  CDIB* board = Make();
  if (!m_pDocument->SetBackground(/* the board */ board,
                                  kId)) {
    // refused
    board->Release();
    return FALSE;
  }
  return TRUE;
}
void CBoard::Kept(CGameDoc* doc, CDIB* pic) {
  const int ok = doc->SetBackground(pic, 2);
  if (!ok) pic->Release();
}
void CBoard::Overview(CGameDoc& doc, CDIB* map) {
  doc.SetOverviewImage(map, 4);
  map->Release();
}
""",
        # Helpers of other names that answer what the document answered.
        "ui/Panel.cpp": """
BOOL CPanel::Hand(CDIB* image) { return m_pDocument->SetBackground(image, 3) != 0; }
bool Give(CPanel& p, CDIB* q) { return p.Hand(q); }
void CPanel::Build() {
  CDIB* frame = Make();
  if (!Hand(frame)) frame->Release();
  CDIB* q = Make();
  if (!Give(*this, q)) q->Release();
}
""",
        # Sound: the other branch, a release before the hand-over, a new
        # value, a helper that answers before it hands over, another block.
        "app/Sound.cpp": """
void Logo(CGameDoc* doc, CDIB* a) {
  if (doc)
    doc->SetBackground(a, 1);  // kept
  else
    a->Release();
}
void Early(CGameDoc* doc, CDIB* b) {
  if (!doc) { b->Release(); return; }
  doc->SetBackground(b, 1);
}
void Again(CGameDoc* doc, CDIB* c) {
  doc->SetBackground(c, 1);
  c = Make();
  c->Release();
}
bool CCtrl::Attach(CGameDoc* doc, CDIB* i) {
  if (!m_hWnd) return false;
  doc->SetBackground(i, 1);
  return true;
}
void Use(CCtrl& ctrl, CGameDoc* doc, CDIB* d) {
  if (!ctrl.Attach(doc, d)) d->Release();
}
void Blocks(CGameDoc* doc, CDIB* e) {
  if (doc) {
    doc->SetBackground(e, 1);
  } else if (e) {
    e->Release();
  }
}
""",
        "tests/ui/BoardTest.cpp": "void T(CGameDoc* doc, CDIB* f) { doc->SetBackground(f, 1); f->Release(); }\n",
    })
    expect("handed_over", handed_over.find_places(root),
           ["Board.cpp:3:", "Board.cpp:10:", "Board.cpp:17:", "Board.cpp:21:", "Panel.cpp:6:", "Panel.cpp:8:"])


def release_presses():
    root = tree({
        "ui/Link.h": """
class CLink : public CWnd {
 public:
  // A handler written in the class: a release alone opens the link.
  void OnLButtonUp(UINT, CPoint) override { Open(); }
  void OnRButtonUp(UINT, CPoint) override { Default(); }
};
""",
        "ui/Views.cpp": """
// The press's mark is read but never spent: an earlier press's cell acts.
void CStaleView::OnLButtonDown(UINT, CPoint pt) { m_pressCell = CellAt(pt); }
void CStaleView::OnLButtonUp(UINT, CPoint pt) {
  if (CellAt(pt) == m_pressCell) Notify(m_pressCell);
}
// The mark is set by a helper the press calls, and spent by one the release calls.
void CGoodView::OnRButtonDown(UINT, CPoint) { Remember(); }
void CGoodView::Remember() { m_right = true; }
bool CGoodView::Take() { return std::exchange(m_right, false); }
void CGoodView::OnRButtonUp(UINT, CPoint) {
  if (Take()) Ask();
}
// The press's mark lives in the base's handler.
void CBaseView::OnMButtonDown(UINT, CPoint) { m_middle = 1; }
void CChildView::OnMButtonUp(UINT f, CPoint pt) {
  const int pressed = m_middle;
  m_middle = 0;
  if (pressed) Fire();
  CBaseView::OnMButtonUp(f, pt);
}
// A helper both call sets a member: that is no press of the release's own.
void CCursorView::OnLButtonDown(UINT, CPoint pt) { Refresh(pt, true); }
void CCursorView::OnLButtonUp(UINT, CPoint pt) {
  Refresh(pt, false);
  if (m_cursor == kDone) Finish();
}
void CCursorView::Refresh(CPoint, bool held) { m_cursor = held ? kHeld : kFree; }
// A look at the capture written in a comment only: /* GetCapture() */
void CCommentView::OnLButtonUp(UINT, CPoint) {
  // if (GetCapture() != this) return;
  Fire();
}
// Only lets go of its capture and passes on.
void CQuietView::OnLButtonUp(UINT f, CPoint pt) {
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  CWnd::OnLButtonUp(f, pt);
}
// A look at the capture.
void CHeldView::OnLButtonUp(UINT, CPoint) {
  if (GetCapture() != this) return;
  ReleaseCapture();
  Fire();
}
class CStaleView : public CWnd {};
class CGoodView : public CWnd {};
class CBaseView : public CWnd {};
class CChildView : public CBaseView {};
class CCursorView : public CWnd {};
class CCommentView : public CWnd {};
class CQuietView : public CWnd {};
class CHeldView : public CWnd {};
""",
        "platform/controls/Knob.cpp": """
struct Knob {
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
        Turn();
        return 0;
      case WM_RBUTTONDOWN:
        pressed_ = true;
        return 0;
      case WM_RBUTTONUP:
        if (pressed_) Reset();
        pressed_ = false;
        return 0;
      case WM_MBUTTONUP:
        {
          Spin();
        }
        return 0;
      default:
        return 0;
    }
  }
};
struct Dial {
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_RBUTTONUP) {
      Click();
      return 0;
    }
    if (msg == WM_LBUTTONUP) {
      if (GetCapture() != hwnd) return 0;
      Click();
    }
    return 0;
  }
};
""",
    })
    listed, stale = release_press.judge(root, allowed={})
    expect("release_press", listed,
           ["CLink::OnLButtonUp", "CStaleView::OnLButtonUp", "CCursorView::OnLButtonUp", "CCommentView::OnLButtonUp",
            "Knob::Proc WM_LBUTTONUP", "Knob::Proc WM_MBUTTONUP", "Dial::Proc WM_RBUTTONUP"])
    expect("release_press entries", stale, [])
    # An entry excuses the one place its piece names; one whose piece the
    # code no longer holds, one for a sound place and one without a reason
    # are told.
    listed, stale = release_press.judge(root, allowed={
        "ui/Link.h": {("CLink::OnLButtonUp", "Open()"): "the link's own test"},
        "ui/Views.cpp": {("CStaleView::OnLButtonUp", "Notify(m_press)"): "a piece no longer there",
                         ("CHeldView::OnLButtonUp", "Fire()"): "a sound place",
                         ("CCommentView::OnLButtonUp", "Fire()"): " "},
    })
    expect("release_press excused", listed,
           ["CStaleView::OnLButtonUp", "CCursorView::OnLButtonUp", "Knob::Proc WM_LBUTTONUP", "Knob::Proc WM_MBUTTONUP",
            "Dial::Proc WM_RBUTTONUP"])
    expect("release_press told", stale,
           ["CStaleView::OnLButtonUp ('Notify(m_press)')", "CHeldView::OnLButtonUp ('Fire()')",
            "the entry for CCommentView::OnLButtonUp gives no reason"])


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
        # A member handing its force on, and one written in the class.
        "world/ToshiMore.cpp": "void CToshi::HandTo(CKunshu* k) { SetKunshu(k); }\n"
                               "void CToshi::Clear() { SetKunshu(NoneKunshu()); }\n",
        "world/Toshi.h": "class CToshi : public CGameObject {\n public:\n"
                         "  void Give(CKunshu* k) { m_owner = k; }\n  void SetKunshu(CKunshu* k);\n};\n",
        "events/Split.cpp": """
void Split(CGameData* data, int id, CKunshu* rebel) {
  data->GetToshi(id)
      ->SetKunshu(rebel);
}

void Commented(CToshi* city, CKunshu* rebel) {
  // city->MarkMissionToshiFor(rebel);
  city->SetKunshu(rebel);
}

void Wrapped(CToshi* city, CKunshu* rebel) {
  city->HandTo(rebel);
}

void Inline(CToshi* city, CKunshu* rebel) {
  city->Give(rebel);
}

void Emptied(CToshi* city) {
  city->
      SetKunshu(NoneKunshu());
}
""",
        # A mark that never runs, or made for the city the variable held
        # before: under `#if 0`, under `if (false)`, before a reassignment.
        "events/Dead.cpp": """
void Disabled(CToshi* city, CKunshu* rebel) {
#if 0
  city->MarkMissionToshiFor(rebel);
#else
  Log(rebel);
#endif
  city->SetKunshu(rebel);
}

void Never(CToshi* city, CKunshu* rebel) {
  if (false) {
    city->MarkMissionToshiFor(rebel);
  }
  city->SetKunshu(rebel);
}

void Moved(CGameData* data, CToshi* city, CKunshu* rebel) {
  city->MarkMissionToshiFor(rebel);
  city = data->GetToshi(city->GetNeighbour(0));
  city->SetKunshu(rebel);
}

void Sound(CGameData* data, int id, CKunshu* rebel) {
#if 0
  Log(rebel);
#else
  data->GetToshi(id)->MarkMissionToshiFor(rebel);
#endif
  if (false) Log(rebel); else Log(id);
  data->GetToshi(id)->SetKunshu(rebel);
  ++rebel;
}
""",
        # An exception holds only for the class it names.
        "world/Kunshu.cpp": """
void CKunshu::Crown(CBushou* ruler) {
  ruler->SetKunshu(this);
}
void CKunshu::Seat(CToshi* ruler) {
  ruler->SetKunshu(this);
}
""",
    })
    unmarked, _ = city_handovers.judge(root)
    expect("city_handovers", unmarked,
           ["events/Revolt.cpp:4: city->SetOwner", "events/Revolt.cpp:8: data->GetToshi(id)->SetKunshu",
            "events/Split.cpp:4: data->GetToshi(id)->SetKunshu", "events/Split.cpp:9: city->SetKunshu",
            "events/Split.cpp:13: city->HandTo", "events/Split.cpp:17: city->Give",
            "world/Kunshu.cpp:6: ruler->SetKunshu: COVERED calls it a CBushou",
            "events/Dead.cpp:8: city->SetKunshu", "events/Dead.cpp:15: city->SetKunshu",
            "events/Dead.cpp:21: city->SetKunshu"])
    city_handover_marked_elsewhere()


def city_handover_marked_elsewhere():
    # An entry of MARKED_ELSEWHERE excuses the one call it names, while the
    # callers its reason rests on are the only ones.
    absorb = """
void CKunshu::AbsorbToshis(CKunshu* other) {
  CToshi* home = other->GetHomeToshi();
  home->SetKunshu(this);
}
void CKunshu::Absorb(CKunshu* other) {
  AbsorbToshis(other);
}
"""
    files = {
        "world/Kunshu.h": "class CKunshu {\n  void Absorb(CKunshu* other);\n  void AbsorbToshis(CKunshu* other);\n};\n",
        "world/KunshuFall.cpp": absorb,
        "commands/Surrender.cpp": "void CSurrender::ExecuteParticipant(CToshi* c, CKunshu* own, CKunshu* target) {\n"
                                  "  c->MarkMissionToshiForList(list);\n  own->Absorb(target);\n}\n",
    }
    table = {("world/KunshuFall.cpp", "CKunshu::AbsorbToshis", "home->SetKunshu(this)"):
             ("the surrender marks them", [("world/KunshuFall.cpp", "CKunshu::Absorb"),
                                           ("commands/Surrender.cpp", "CSurrender::ExecuteParticipant")])}
    unmarked, _ = city_handovers.judge(tree(files), marked_elsewhere=table)
    if unmarked:
        FAILURES.append(f"city_handovers MARKED_ELSEWHERE: the one excused call failed: {unmarked}")
    forms = {
        "a second caller of the outer function": {"events/Revolt.cpp": "void Revolt(CKunshu* a, CKunshu* b) {\n"
                                                                       "  a->Absorb(b);\n}\n"},
        "a second caller of the name its caller bears": {
            "commands/Surrender.cpp": files["commands/Surrender.cpp"] + "void CRevolt::ExecuteParticipant(CKunshu* a) {\n"
                                                                       "  a->Absorb(a);\n}\n"},
        "a second caller through a helper of another name": {
            "world/KunshuMerge.cpp": "void CKunshu::Merge(CKunshu* o) {\n  AbsorbToshis(o);\n}\n"},
        "the same call twice": {"world/KunshuFall.cpp": absorb.replace("  home->SetKunshu(this);\n",
                                                                       "  home->SetKunshu(this);\n"
                                                                       "  home->SetKunshu(/* again */ this);\n")},
        "a namesake of the function": {"world/KunshuFall.cpp": absorb + "void CRebel::AbsorbToshis(CToshi* home) {\n"
                                                                        "  home->SetKunshu(this);\n}\n"},
        "another call in the function": {"world/KunshuFall.cpp": absorb.replace(
            "  home->SetKunshu(this);\n", "  home->SetKunshu(this);\n  other->GetHomeToshi()->SetKunshu(this);\n")},
        "the call gone": {"world/KunshuFall.cpp": absorb.replace("  home->SetKunshu(this);\n", "")},
    }
    for what, more in forms.items():
        unmarked, _ = city_handovers.judge(tree(dict(files, **more)), marked_elsewhere=table)
        if not unmarked:
            FAILURES.append(f"city_handovers MARKED_ELSEWHERE: {what} passed")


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
void CSaidDlg::Update() {
  // GetExecuteButton().EnableWindow(m_choice >= 0);
  /* m_execute.EnableWindow(FALSE); */
}
""",
        "commands/Pick2.h": "class CSaidDlg : public CMainCommandDlg {};\nstruct CPlainDlg : CMainCommandDlg {};\n",
        "commands/Local.cpp": """
class CLocalDlg final : public CMainCommandDlg {
  void Update() { m_count++; }
};
struct CGatedDlg : public CMainCommandDlg {
  void Update() { GetExecuteButton().EnableWindow(m_count > 0); }
};
""",
    })
    listed, _ = command_ok_gate.judge(root)
    expect("command_ok_gate", (c for c, _ in listed), ["CAlwaysOnDlg", "CSaidDlg", "CPlainDlg", "CLocalDlg"])


def deferred_work():
    # Every form of a deferral outside the command dialogs, and the sound
    # code beside them: a call of OnTimer, a timer without a callback, a
    # RequestUpdate of a command dialog, words in comments and literals.
    root = tree({
        "ui/Late.h": """
class CLateDlg : public CTavoDlg {
 public:
  void OnTimer(UINT_PTR id) override { Refill(); }
  int OnIdleAnimate()
      override { return Step(); }
};
class CPickDlg : public CCityCommandDlg {};
class CCityCommandDlg : public CMainCommandDlg {};
class CFadeDlg : public CTavoDlg {
  void OnTimer(UINT_PTR id) override { if (!IsStillBusy()) EndDialog(1); }
  virtual BOOL IsStillBusy() { return m_sound > 0; }
};
class CChimeDlg : public CFadeDlg {
  BOOL IsStillBusy() override { StopSE(0); return FALSE; }
};
""",
        "ui/Late.cpp": """
void CLateDlg::Refill() { OnTimer(0); }  // PostMessage( in a comment
BOOL
CLateView::OnIdle() { return TRUE; }
void CLateDlg::Later() {
  ::PostMessage(m_hWnd, WM_USER, 0, 0);
  auto f = [this] { parent_->PostMessage (WM_COMMAND, 1, 0); };
  const char* t = "PostMessage(";
  m_hWnd.PostThreadMessage(1, 2, 3);
}
void CPickDlg::Scroll() { RequestUpdate(1, FALSE); }
void CLateDlg::Ticks() {
  SetTimer(1, 100, nullptr);
  ::SetTimer(m_hWnd, 2,
             100, &Tick);
  RequestUpdate(4,
                FALSE);
}
namespace {
void Wake() { ::SetTimer(nullptr, 0, 5, [](HWND, UINT, UINT_PTR, DWORD) {}); }
}
""",
    })
    known = {("ui/Late.cpp", "CLateDlg::Gone", "timer", "body 0"): "stale"}
    unlisted, stale, _ = deferred_refresh.judge(root, known)
    expect("deferred_refresh", ("%s %s %s" % (f, w, k) for f, w, k, _, _ in unlisted),
           ["ui/Late.h CLateDlg::OnTimer timer", "ui/Late.h CLateDlg::OnIdleAnimate idle",
            "ui/Late.cpp CLateView::OnIdle idle", "ui/Late.cpp CLateDlg::Later post",
            "ui/Late.cpp CLateDlg::Ticks callback timer", "ui/Late.cpp CLateDlg::Ticks request",
            "ui/Late.cpp Wake callback timer", "ui/Late.h CFadeDlg::OnTimer timer",
            "ui/Late.h CChimeDlg::IsStillBusy timer work"])
    found = list(unlisted)
    if len([x for x in found if x[2] == "post"]) != 3:
        FAILURES.append("deferred_refresh: three posts in CLateDlg::Later, found %s" % found)
    if stale != [("ui/Late.cpp", "CLateDlg::Gone", "timer", "body 0")]:
        FAILURES.append("deferred_refresh: the stale entry not told: %s" % stale)


TASKS = {
    "app/Task.h": "class CTask : public CTypedObject {\n public:\n"
                  "  virtual void OnNotify(int /*code*/, LPARAM /*a*/, LPARAM /*b*/) {}\n};\n",
    "war/Phase.h": "class CPhase : public CTask {\n protected:\n  int m_state = 0;\n};\n"
                   "class CPlan : public CPhase {\n  void OnNotify(int code, LPARAM a, LPARAM b) override;\n};\n",
    "war/Phase.cpp": """
constexpr int kPicked = 1003;
void CPhase::Choose(int code) {
  if (code > 2) m_state = kPicked + code;
}
void CPhase::Run() {
  if (m_state == kPicked) RefreshView(1);
}
void CPlan::OnNotify(int code, LPARAM a, LPARAM b) {
  if (m_state == 3) return;
  war->SetSelectedButai(a);
  m_state = kPicked;
  Choose(code);
}
""",
}


def task_states():
    # A notice, a command or a value sent to a task that sets the task's own
    # state (or a flag, an answer, a notice held) for a later step: by a
    # constant, through a helper of its base under another name (the call
    # and the helper's own statement), a comment between the parts, a class
    # template over its base, a switch to the next task. Beside them, a
    # window's notification, a class that is no task, another object's state,
    # a comparison, a call that acts at once.
    root = tree(dict(TASKS, **{
        "war/Pick.h": """
template <class Command>
class CSelect : public Command {
  void OnNotify(int code, LPARAM a, LPARAM b) override {
    if (m_pick != kWait) return;
    this->m_unit->SetTargetPos(a, b);
    m_pick = kPicked;
  }
};
using CPickTrap = CSelect<CPhase>;
class CPickDlg : public CTavoDlg {
  BOOL OnNotify(WPARAM id, LPARAM header, LRESULT* result) override { m_sorted = 1; return TRUE; }
};
class CBoard : public CWnd {
  void OnNotify(int code, LPARAM a, LPARAM b) { m_state = code; }
};
""",
        "duel/Ask.cpp": """
void CAsk::OnNotify(int code, LPARAM value, LPARAM) {
  m_answered
      = true;
  m_state /* the answer's step */ = 4;
  m_held.push_back({code, value});
  m_later.Hold(code, value, 0);
  m_cell.x = static_cast<int>(value);
  if (m_cell.GetX() == 3 || m_later.empty()) return;
  unit->m_state = 2;
  unit->m_held.push_back(code);
  int local = 0;
  local = code;
}
void CAsk::OnParam(int id) {
  if (id == 1) SetNext( /* the next page */ GetParent(), 0);
  else this->m_state++;
}
int CAsk::OnCommand(int id, LPARAM b, LPARAM c) {
  if (id == 9) CPhase::Choose(id);
  return Show(id);
}
void CAsk::Show(int id) { ShowWindow(id); }
""",
        "duel/Ask.h": "#define KEEP_ANSWER(v) \\\n  m_answer = (v)\nclass CAsk : public CPhase {};\n",
        # Through an alias, a pointer to the task, a macro, std::exchange.
        "duel/Reply.cpp": """
void CReply::OnNotify(int code, LPARAM value, LPARAM) {
  auto& state = m_state;
  const auto& held = m_held;
  if (held.empty() || unit->m_state == 2) return;
  state = kAnswered;
  int* slot = &this->m_slot;
  *slot = static_cast<int>(value);
  CReply* self = this;
  self->m_answer = code;
  auto later = [me = this] { me->m_held.push_back(1); };
  KEEP_ANSWER(code);
  if (std::exchange(m_pending, false)) Flush();
}
""",
        "duel/Reply.h": "#include \"duel/Ask.h\"\nclass CReply : public CPhase {};\n",
    }))
    unlisted, _, _ = deferred_refresh.judge(root, {})
    expect("deferred_refresh task states",
           ("%s %s %s: %s" % (f, w, k, t) for f, w, k, t, _ in unlisted if k == "task state"),
           ["war/Phase.cpp CPlan::OnNotify task state: m_state = kPicked",
            "war/Phase.cpp CPlan::OnNotify task state: Choose(code)",
            "war/Phase.cpp CPhase::Choose task state: m_state = kPicked + code",
            "duel/Ask.cpp CAsk::OnNotify task state: m_held.push_back({code, value})",
            "duel/Ask.cpp CAsk::OnNotify task state: m_cell.x = static_cast<int>(value)",
            "duel/Ask.cpp CAsk::OnNotify task state: m_later.Hold(code, value, 0)",
            "war/Pick.h CSelect::OnNotify task state: m_pick = kPicked",
            "duel/Ask.cpp CAsk::OnNotify task state: m_answered = true",
            "duel/Ask.cpp CAsk::OnNotify task state: m_state = 4",
            "duel/Ask.cpp CAsk::OnParam task state: SetNext( GetParent(), 0)",
            "duel/Ask.cpp CAsk::OnParam task state: this->m_state++",
            "duel/Ask.cpp CAsk::OnCommand task state: CPhase::Choose(id)",
            "duel/Reply.cpp CReply::OnNotify task state: state = kAnswered",
            "duel/Reply.cpp CReply::OnNotify task state: *slot = static_cast<int>(value)",
            "duel/Reply.cpp CReply::OnNotify task state: self->m_answer = code",
            "duel/Reply.cpp CReply::OnNotify task state: me->m_held.push_back(1)",
            "duel/Reply.cpp CReply::OnNotify task state: KEEP_ANSWER(code)",
            "duel/Reply.cpp CReply::OnNotify task state: std::exchange(m_pending, false)"])


def info_marks():
    # An information window's change mark left for the idle pass, by its own
    # call (a constant for "later", a comment between the parts) and through
    # helpers that pass their figures on, under other names, two deep; beside
    # them the marks refreshed at once.
    root = tree({
        "app/Doc.cpp": """
void CDoc::Point(int type, CGameObject* object) {
  m_keeper->SetFocus(type, object);
  m_keeper->MarkChanged(type);
}
void CDoc::ShowCity(CToshi* city) { Point(8, city); }
void CDoc::Edited() {
  SetInfoChanged(26, 0);
  m_keeper->MarkChanged(3);
  m_keeper->Refresh();
}
void CDoc::EditedBoth() {
  SetInfoChanged(26, 0);
  SetInfoChanged(8, TRUE);
}
""",
        "ui/Windows.cpp": """
constexpr BOOL kLater = FALSE;
void CWindows::Open(int type) {
  MarkTypeChanged(type + 2, TRUE);
  MarkTypeChanged(type, /* filled at the idle pass */ FALSE);
  MarkTypeChanged(type + 1, kLater);
}
void CCityView::Click(CToshi* city) {
  if (city) GetDoc()->ShowCity(city);
  GetDoc()->GetKeeper().MarkChanged(26);
}
""",
    })
    unlisted, _, _ = deferred_refresh.judge(root, {})
    expect("deferred_refresh info marks",
           ("%s %s: %s" % (f, w, t) for f, w, k, t, _ in unlisted if k == "info mark"),
           ["app/Doc.cpp CDoc::Point: m_keeper->MarkChanged(type)", "app/Doc.cpp CDoc::ShowCity: Point(8, city)",
            "app/Doc.cpp CDoc::Edited: SetInfoChanged(26, 0)",
            "ui/Windows.cpp CWindows::Open: MarkTypeChanged(type, FALSE)",
            "ui/Windows.cpp CWindows::Open: MarkTypeChanged(type + 1, kLater)",
            "ui/Windows.cpp CCityView::Click: GetDoc()->ShowCity(city)",
            "ui/Windows.cpp CCityView::Click: GetDoc()->GetKeeper().MarkChanged(26)"])


def exceptions_tied():
    # An entry excuses the one thing it names: a handler's body as read (a
    # second refill in the helper its timer calls is not excused), a hook a
    # subclass fills under the timer (read on its own), one call by its text
    # (a second post beside it is not excused; two of the same text fail
    # unless each has its marker), one state set by a notice.
    files = {
        "ui/Prepare.h": """
class CPrepareDlg : public CTavoDlg {
  void OnTimer(UINT_PTR id) override;
  virtual void OnTick() {}
};
class CPictureDlg : public CPrepareDlg {};
class CRankDlg : public CPrepareDlg {
  void OnTick() override { Step(); }
};
""",
        "ui/Prepare.cpp": """
void CPrepareDlg::OnTimer(UINT_PTR id) {
  if (id == 7) Marks();
  OnTick();
}
void CPrepareDlg::Marks() { ClearMarks(); }
void CPictureDlg::OnTick() { Animate(); }
""",
        "app/Doc.cpp": """
void CDoc::SetFocusCity(CToshi* toshi) {
  if (CView* view = GetMainView()) view->PostMessage(WM_COMMAND, 1900, 0);
}
""",
    }
    files.update(TASKS)
    found = deferred_refresh.find(tree(files))
    known = {x[:4]: "read" for x in found}
    hooks = sorted(x[1] for x in found if x[2] == "timer work")
    if hooks != ["CPictureDlg::OnTick", "CRankDlg::OnTick"]:
        FAILURES.append("deferred_refresh: the subclasses' hooks under the timer, found %s" % hooks)
    planted = dict(files)
    planted["ui/Prepare.cpp"] = planted["ui/Prepare.cpp"].replace("ClearMarks(); }", "ClearMarks();\n  Refill(); }")
    planted["app/Doc.cpp"] = planted["app/Doc.cpp"].replace(
        "view->PostMessage(WM_COMMAND, 1900, 0);",
        "view->PostMessage(WM_COMMAND, 1900, 0);\n  GetMainView()->PostMessage(WM_COMMAND, 1901, 0);")
    planted["war/Phase.cpp"] = planted["war/Phase.cpp"].replace("Choose(code);", "Choose(code);\n  m_state = 7;")
    unlisted, stale, shared = deferred_refresh.judge(tree(planted), known)
    expect("deferred_refresh tied", ("%s %s" % (w, t) for _, w, _, t, _ in unlisted),
           ["CPrepareDlg::OnTimer body", "GetMainView()->PostMessage(WM_COMMAND, 1901, 0)", "m_state = 7"])
    if [k[1] for k in stale] != ["CPrepareDlg::OnTimer"] or shared:
        FAILURES.append("deferred_refresh: the changed body's entry not told stale: %s %s" % (stale, shared))
    # Two of one text in one branch of a function: one entry would excuse
    # both. In two branches, each is told by its own.
    twice = dict(files)
    twice["app/Doc.cpp"] = twice["app/Doc.cpp"].replace(
        "view->PostMessage(WM_COMMAND, 1900, 0);", "view->PostMessage(WM_COMMAND, 1900, 0);\n"
        "  if (CView* view = GetMainView()) view->PostMessage(WM_COMMAND,\n      1900, 0);")
    both = {x[:4]: "read" for x in deferred_refresh.find(tree(twice))}
    _, _, shared = deferred_refresh.judge(tree(twice), both)
    if [k[3] for k, _ in shared] != ["view->PostMessage(WM_COMMAND, 1900, 0) (in if (CView* view = GetMainView()))"]:
        FAILURES.append("deferred_refresh: one entry for two posts passed: %s" % shared)
    branches = dict(files)
    branches["war/Phase.cpp"] = branches["war/Phase.cpp"].replace("  Choose(code);", """  switch (code) {
    case 1:
      m_state = kPicked;
      break;
    default:
      if (a) { m_state = kPicked; }
  }""")
    states = sorted(x[3] for x in deferred_refresh.find(tree(branches)) if x[2] == "task state")
    if states != ["m_state = kPicked (in case 1)", "m_state = kPicked (in if (a))",
                  "m_state = kPicked (in its function)"]:
        FAILURES.append("deferred_refresh: one text in three branches: %s" % states)
    marked = dict(files)
    marked["app/Doc.cpp"] = marked["app/Doc.cpp"].replace(
        "view->PostMessage(WM_COMMAND, 1900, 0);", "view->PostMessage(WM_COMMAND, 1900, 0);  // deferred: town\n"
        "  // deferred: again\n  if (CView* view = GetMainView()) view->PostMessage(WM_COMMAND, 1900, 0);")
    unlisted, _, shared = deferred_refresh.judge(tree(marked), known)
    if sorted(x[3] for x in unlisted) != ["again", "town"] or shared:
        FAILURES.append("deferred_refresh: the markers not taken: %s %s" % (unlisted, shared))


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


def double_clicks_lost():
    root = tree({
        # A menu view whose double click presses its menus by name: a view
        # below it that remembers a cell at the press loses the pair's second.
        "app/View.h": """
class CMenuView : public CGameView {
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override { CMenuView::OnLButtonDown(flags, pt); }
};
class CMapCtrl : public CWnd {
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override { OnLButtonDown(flags, pt); }
};
""",
        "war/Field.h": """
class CFieldView final : public CMenuView {
  void OnLButtonDown(UINT flags, CPoint pt) override;
};
struct CCityMap : CMapCtrl {
  void OnLButtonDown(UINT flags, CPoint pt) override;
};
class CSiegeView : public tavo::CMenuView {
  void OnRButtonDown(UINT flags, CPoint pt) override;
#if 0
  void OnRButtonDblClk(UINT flags, CPoint pt) override;
#endif
};
class CDuelView : public CMenuView {
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
};
""",
        # A double-click handler written outside its class calls the press
        # by its base's name: a class below that presses loses the second.
        "ui/Board.cpp": """
void CBoard::OnLButtonDblClk(UINT flags, CPoint pt) { CWnd::OnLButtonDown(flags, pt); }
""",
        "ui/Board.h": """
class CBoard : public CWnd {
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
};
class CPieceBoard : public CBoard {
  void OnLButtonDown(UINT flags, CPoint pt) override;
};
""",
        "platform/controls/Pad.cpp": """
class Pad : public Control {
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_RBUTTONDOWN:  // WM_RBUTTONDBLCLK is a press too
        Press();
        return 0;
      case WM_LBUTTONDBLCLK:
      case WM_LBUTTONDOWN:
        Press();
        return 0;
    }
    return 0;
  }
};
class Knob : public Control {
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (WM_LBUTTONDOWN == msg) Turn();
    return 0;
  }
};
LRESULT Pass(UINT msg) {
  auto relay = [&](UINT m) {
    if (m == WM_LBUTTONDOWN) Hide();
  };
  relay(msg);
  if (msg == WM_LBUTTONDBLCLK) Show();
  return 0;
}
""",
        "events/Stage.cpp": """
BOOL CStageDlg::OnCommand(WPARAM w, LPARAM l) {
  const int code = HIWORD(w);
  if (code == CVOCtrl::kLButtonDown) Advance();
  return TRUE;
}
BOOL CPickDlg::OnCommand(WPARAM w, LPARAM l) {
  const int code = HIWORD(w);
  if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) Pick();
  return TRUE;
}
""",
    })
    listed, _ = double_clicks.judge(root, {})
    expect("double_clicks", listed, [
        "CFieldView::OnLButtonDown", "CSiegeView::OnRButtonDown", "CPieceBoard::OnLButtonDown",
        "Pad::Proc:WM_RBUTTONDOWN", "Knob::Proc:WM_LBUTTONDOWN", "Pass.lambda:WM_LBUTTONDOWN",
        "CStageDlg::OnCommand:kLButtonDown"])
    # An excuse ties one place that loses its double click: one for a place
    # that handles it, or for none, is listed.
    listed, _ = double_clicks.judge(root, {
        "CFieldView::OnLButtonDown": "why", "CDuelView::OnLButtonDown": "why", "CGoneView::OnLButtonDown": "why"})
    expect("double_clicks allowed", listed, [
        "CDuelView::OnLButtonDown: ALLOWED holds it, but it handles", "CGoneView::OnLButtonDown: ALLOWED holds it, but no",
        "CSiegeView::OnRButtonDown", "CPieceBoard::OnLButtonDown", "Pad::Proc:WM_RBUTTONDOWN", "Knob::Proc",
        "Pass.lambda:WM_LBUTTONDOWN", "CStageDlg::OnCommand"])


def gesture_states():
    root = tree({
        # A press on no row returns before it anchors: the drag reads the
        # anchor of the click before.
        "ui/PlantList.cpp": """
void CPlantList::OnLButtonDown(UINT flags, CPoint pt) {
  Default();
  const int r = HitTest(pt);
  if (r < 0) return;
  m_anchor = GetRowObject(r);
}
void CPlantList::OnMouseMove(UINT flags, CPoint pt) {
  if (m_anchor) HighlightFrom(m_anchor);
}
""",
        # A helper under another name sets it, on one of its paths only; a
        # reference bound to the member sets another after an early return;
        # a flag cleared in one branch alone.
        "ui/PlantBoard.cpp": """
void CPlantBoard::Arm(int cell) {
  if (cell < 0) return;
  m_armedCell = cell;
}
void CPlantBoard::OnLButtonDown(UINT flags, CPoint pt) {
  int& held = m_heldCell;
  Arm(CellAt(pt));
  if (flags & MK_SHIFT) {
    m_dragging = false;
  } else if (flags & MK_CONTROL) {
    Beep();
  }
  if (!m_ready) return;
  held = CellAt(pt);
}
void CPlantBoard::OnLButtonUp(UINT flags, CPoint pt) {
  if (m_dragging || CellAt(pt) == m_armedCell) Act(m_armedCell);
  Show(m_heldCell);
}
""",
        # The platform's style: a window procedure's case hands the press to
        # a helper that returns before it notes the row.
        "platform/controls/PlantView.cpp": """
class PlantView : public Control {
 public:
  LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp) override {
    switch (msg) {
      case WM_LBUTTONDOWN:
        Press(lp);
        return 0;
      case WM_MOUSEMOVE:
        if (pressRow_ >= 0) Drag(pressRow_);
        return 0;
      case WM_LBUTTONUP:
        pressRow_ = -1;
        return 0;
    }
    return 0;
  }
 private:
  void Press(LPARAM lp) {
    if (OnHeader(lp)) return;
    pressRow_ = RowAt(lp);
  }
  int pressRow_ = -1;
};
""",
        # Sound: cleared before the early return, set with the return in its
        # own block, and a member no later handler reads.
        "ui/PlantSound.cpp": """
void CPlantSound::OnLButtonDown(UINT flags, CPoint pt) {
  m_anchor = nullptr;
  if (Off(pt)) {
    m_pressed = -1;
    return;
  }
  m_pressed = CellAt(pt);
  if (!m_enabled) return;
  m_anchor = RowAt(pt);
  m_lastPress = pt;
}
void CPlantSound::OnMouseMove(UINT flags, CPoint pt) { Range(m_anchor); }
void CPlantSound::OnLButtonUp(UINT flags, CPoint pt) { Act(m_pressed); }
""",
    })
    found = gesture_state.find_places(root)
    expect("gesture_state", (f"{p}:{line} {member}" for p, line, member, _, _, _ in found),
           ["PlantList.cpp:5 m_anchor", "PlantBoard.cpp:14 m_heldCell", "PlantBoard.cpp:14 m_armedCell",
            "PlantBoard.cpp:14 m_dragging", "PlantView.cpp:8 pressRow_"])
    # The table's own faults: a reason that names another member, an entry
    # that excuses nothing, one given twice.
    allowed = {"ui/PlantList.cpp": [
        ("CPlantList::OnLButtonDown", "m_anchor", "the move reads m_anchorRow only after a press on a row"),
        ("CPlantList::OnLButtonDown", "m_hover", "m_hover is set by every move"),
        ("CPlantList::OnLButtonDown", "m_hover", "m_hover is set by every move"),
    ]}
    left, faults = gesture_state.check(found, allowed)
    expect("gesture_state excused", (f"{p}:{line} {member}" for p, line, member, _, _, _ in left),
           ["PlantBoard.cpp:14 m_heldCell", "PlantBoard.cpp:14 m_armedCell", "PlantBoard.cpp:14 m_dragging",
            "PlantView.cpp:8 pressRow_"])
    expect("gesture_state table", faults,
           ["m_anchor does not name m_anchor", "m_hover excuses nothing", "m_hover is given twice"])


def main():
    for check in (comment_blanking, random_draws, big5_byte_searches, layer_includes, link_cycles, dangling_elses,
                  city_handover, handed_over_images, command_gates, double_clicks_lost, deferred_work, task_states,
                  info_marks, exceptions_tied, dialog_templates, gesture_states, release_presses):
        check()
    for f in FAILURES:
        print("FAIL:", f)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
