/*
 * Turns short op strings into the step tables of the numbered events' scenes and sets up each
 * scene script with its table. BuildEventSceneTable reads a string from left to right and hands
 * its parts to a Builder, which remembers the last cast op and where the actors stand, so the
 * order of the parts decides who walks and from where. A staged scene's cast rules serve twice:
 * they pick the walking actors while the table is built, and OnCastOp uses them to give those
 * actors their new bases.
 */
#include "events/EventScripts.h"

#include <cctype>
#include <cstdlib>

namespace {

// Where the actors stand when a scene opens, and how they move.
constexpr int kStartX[kSceneActorCount] = {384, 110, 250, 470, 520, 180};
constexpr int kStageY = 180;
// An actor at exactly 320 counts as on the right: one that starts at 250 and walks Ax10 ends at
// 250 + 70 = 320, so its next walk would go back by 3 a frame.
constexpr int kStageCentre = 320;
constexpr int kFrameWait = 100;

// Every actor starts with -1 as its frame, since frames count from 0 and a zeroed entry would read
// as frame 0 at x 0. Callers fill in only the actors the row is about.
SceneStep Row(int op, int wait = 0) {
  SceneStep s{};
  s.op = op;
  s.wait = wait;
  for (SceneActorStep& a : s.actor) a = {-1, 0, 0, 0};
  return s;
}

// Collects the rows of one table; Op and Actors must be called in scene order, then Finish once.
class Builder {
 public:
  Builder(std::span<const CEventSceneScript::Cast> casts, int actors) : m_casts(casts), m_actors(actors) {
    for (int k = 0; k < kSceneActorCount; ++k) m_x[k] = kStartX[k];
    m_rows.push_back(Row(SCENE_OP_HEADER));
  }
  // A cast op is remembered until the next one, so a walk finds its actors even when other ops
  // stand between. It must come before its own walk in the string: in "37, Ax6" the six rows move
  // the actors of 37's rules.
  void Op(int op, int wait = 0) {
    m_rows.push_back(Row(op, wait));
    if (IsSceneCastOp(op)) m_lastCast = op;
  }
  // n actor rows.
  void Actors(int n) {
    if (!m_placed) {
      // The opening row puts every actor on its mark.
      SceneStep s = Row(SCENE_OP_ACTORS);
      for (int k = 0; k < m_actors; ++k) s.actor[k] = {0, m_x[k], kStageY, 0};
      m_rows.push_back(s);
      m_placed = true;
      // The placement counts as one of the n rows: a first A writes nothing more, while a first
      // Ax3 would write the placement and two walking rows.
      if (--n <= 0) return;
    }
    // The actors the last cast op changed walk through their frames: those
    // on the left come forward into the hall, those on the right step back
    // a little as they turn.
    bool moves[kSceneActorCount] = {};
    bool any = false;
    for (const auto& c : m_casts)
      if (c.op == m_lastCast && c.actor >= 0 && c.actor < kSceneActorCount) moves[c.actor] = any = true;
    // Before the first cast op, or when the last one has no rule, all the scene's actors walk;
    // otherwise the rows would move nobody.
    if (!any)
      for (int k = 0; k < m_actors; ++k) moves[k] = true;
    // The starting places are copied because the loop below overwrites m_x row by row; measuring
    // from m_x would add the distance already walked again each time.
    int from[kSceneActorCount], total[kSceneActorCount];
    for (int k = 0; k < kSceneActorCount; ++k) {
      from[k] = m_x[k];
      // The side is judged once per walk, so an actor that crosses the centre midway does not turn
      // back. Ten rows take an actor from 110 to 110 + 70 = 180; six take one from 384 to 384 - 18
      // = 366.
      total[k] = (m_x[k] < kStageCentre ? 7 : -3) * n;
    }
    for (int i = 0; i < n; ++i) {
      SceneStep s = Row(SCENE_OP_ACTORS, kFrameWait);
      for (int k = 0; k < kSceneActorCount; ++k) {
        if (!moves[k]) continue;
        // Dividing by n - 1 puts the first row at the old place and the last at the full distance:
        // ten rows from 110 run 110, 117, 125 and so on to 180. A single A would divide by zero,
        // so it shows frame 0 on the spot, as after op 40 in CEvent02SceneScriptA.
        const int x = n > 1 ? from[k] + total[k] * i / (n - 1) : from[k];
        s.actor[k] = {i, x, kStageY, 0};
        // Ends at the last x, so the next walk goes on from there instead of jumping back to the
        // mark.
        m_x[k] = x;
      }
      m_rows.push_back(s);
    }
  }
  std::vector<SceneStep> Finish() {
    m_rows.push_back(Row(SCENE_OP_STOP));
    // The move has to be spelled out, since returning a member would copy the rows. It takes the
    // table out of the builder, so nothing may be added afterwards.
    return std::move(m_rows);
  }

 private:
  std::span<const CEventSceneScript::Cast> m_casts;
  int m_actors;
  int m_x[kSceneActorCount];
  int m_lastCast = -1;
  bool m_placed = false;
  std::vector<SceneStep> m_rows;
};

}  // namespace

// In the op string a number is one op, 70-73 four ops in a row, A one actor row, Ax10 ten of them,
// and P(2000) a pause with wait 2000. Spaces and commas only separate.
std::vector<SceneStep> BuildEventSceneTable(const char* ops, std::span<const CEventSceneScript::Cast> casts,
                                            int actors) {
  Builder b(casts, actors);
  const char* p = ops;
  auto number = [&p] {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    p = end;
    return static_cast<int>(v);
  };
  while (*p) {
    if (*p == ' ' || *p == ',') {
      ++p;
    } else if (*p == 'A') {
      ++p;
      int n = 1;
      if (*p == 'x') {
        ++p;
        n = number();
      }
      b.Actors(n);
    } else if (*p == 'P') {
      p += 2;  // "P("
      b.Op(SCENE_OP_PAUSE, number());
      ++p;  // ")"
    } else if (std::isdigit(static_cast<unsigned char>(*p))) {
      const int first = number();
      int last = first;
      if (*p == '-') {
        // The dash is stepped over first, or strtol would read "-73" as a negative number and the
        // range 70-73 would give no rows.
        ++p;
        last = number();
      }
      for (int op = first; op <= last; ++op) b.Op(op);
    } else {
      // Any other character is passed over, so that the loop still reaches the end of the string.
      ++p;
    }
  }
  return b.Finish();
}

CEventSceneScript::CEventSceneScript(std::span<const SceneStep> table) { m_table = table; }

// Bases go to the actors by position: BASES(1503, 1450) gives 1503 to actor 0 and 1450 to actor 1.
// Bases beyond kSceneActorCount are dropped, and actors without one keep what m_actorBase already
// held.
CEventSceneScript::CEventSceneScript(std::span<const SceneStep> table, int stage, std::initializer_list<int> bases,
                                     std::span<const Cast> casts)
    : m_casts(casts) {
  m_table = table;
  m_stage = stage;
  int k = 0;
  for (int base : bases)
    if (k < kSceneActorCount) m_actorBase[k++] = base;
}

// All rules are gone through, not just the first match, because one op may recast several actors:
// op 40 in CEvent03SceneScriptB changes actors 0, 2 and 4. An op without a rule changes nobody.
void CEventSceneScript::OnCastOp(int op) {
  for (const Cast& c : m_casts)
    if (c.op == op && c.actor >= 0 && c.actor < kSceneActorCount) CastActor(c.actor, c.base);
}

namespace {
// The span only points into the vector, so the rows must neither change nor go away while it is in
// use; both macros pass a static vector for that reason.
std::span<const SceneStep> Keep(const std::vector<SceneStep>& rows) { return {rows.data(), rows.size()}; }
}  // namespace

// The static rows are built when the first script of the class is made and shared by later ones.
// These strings hold no A, so their tables have no actor rows and need no cast rules.
#define TAVO_TEXT_SCRIPT(Name, ops)                                       \
  std::span<const SceneStep> Name::Table() {                              \
    static const std::vector<SceneStep> rows = BuildEventSceneTable(ops); \
    return Keep(rows);                                                    \
  }                                                                       \
  Name::Name() : CEventSceneScript(Table()) {}

// Worked through: the range gives 70, 71, 72 and 73, then follow 69, 74, 69 and 1; with the header
// and the stop row that makes ten rows.
TAVO_TEXT_SCRIPT(CEvent07SceneScript, "70-73, 69, 74, 69, 1")
TAVO_TEXT_SCRIPT(CEvent09SceneScript, "70-71, 69, 56, 67, 72, 69, 57, 67, 73-76, 69, 1")
TAVO_TEXT_SCRIPT(CEvent10SceneScript, "70-74, 69, 1")
TAVO_TEXT_SCRIPT(CEvent11SceneScript, "70-75, 69, 1")
TAVO_TEXT_SCRIPT(CEvent52SceneScriptA,
                 "70-77, 69, 13, 33, 56, 67, 80-87, 69, 57, 67, 89-90, 69, 58, 67, 92-93, 69, 59, 67, 95, 69, 60, 67, "
                 "97, 69, 61, 67, 99, 69, 62, 67, 101-103, 69, 63, 67, 1, 34, 105-106, 69, 1")
TAVO_TEXT_SCRIPT(CEvent52SceneScriptB,
                 "80-87, 69, 56, 67, 108-109, 69, 13, 33, 113-114, 69, 57, 67, 89-90, 69, 58, 67, 92-93, 69, 59, 67, "
                 "95, 69, 60, 67, 97, 69, 61, 67, 99, 69, 62, 67, 101-103, 69, 63, 67, 1, 34, 111-112, 69, 1")
TAVO_TEXT_SCRIPT(CEvent52SceneScriptC,
                 "80-87, 69, 57, 67, 89-90, 69, 58, 67, 92-93, 69, 59, 67, 95, 69, 60, 67, 97, 69, 61, 67, 99, 69, 62, "
                 "67, 101-103, 69, 63, 67, 1")
TAVO_TEXT_SCRIPT(CEvent53SceneScriptA, "71-75, 69, 56, 67, 77, 69, 1")
TAVO_TEXT_SCRIPT(CEvent53SceneScriptB, "78-81, 69, 56, 67, 83, 69, 57, 67, 85-86, 69, 1")
TAVO_TEXT_SCRIPT(CEvent54SceneScript, "71-77, 69, 13, 33, 79, 69, 1, 34, 80, 69, 1")
TAVO_TEXT_SCRIPT(CEvent55SceneScript, "71-72, 69, 1")
TAVO_TEXT_SCRIPT(CEvent56SceneScript,
                 "73-75, 68, 76-77, 68, 78-79, 68, 80-81, 68, 82-83, 68, 84-86, 66, 87-91, 69, 57, P(2000), 69, 92, "
                 "69, 56, 67, 1")
TAVO_TEXT_SCRIPT(
    CEvent57SceneScriptA,
    "71-75, 69, 56, 67, 77-79, 68, 80-81, 69, 13, 33, 83, 69, 57, 67, 85-90, 69, 58, 67, 1, 34, 91-94, 69, "
    "1")
TAVO_TEXT_SCRIPT(CEvent57SceneScriptB, "96-100, 69, 13, 33, 102-103, 69, 56, 67, 1, 34, 104-105, 69, 1")
TAVO_TEXT_SCRIPT(CEvent58SceneScriptA,
                 "70-71, 69, 56, 67, 73-74, 68, 75-77, 69, 57, 67, 79-95, 69, 58, 67, 61, P(2000), 69, 97-100, 69, 59, "
                 "67, 102-103, 66, 104, 68, 105, 66, 106, 66, 107, 69, 60, 67, 1")
TAVO_TEXT_SCRIPT(CEvent58SceneScriptB, "127-128, 69, 56, 67, 1")
TAVO_TEXT_SCRIPT(CEvent58SceneScriptC,
                 "109-110, 68, 111, 69, 13, 33, 1, 34, 120-121, 69, 56, 67, 123-124, 68, 125-126, 69, 1")
TAVO_TEXT_SCRIPT(CEvent58SceneScriptD, "113-114, 66, 115, 68, 116, 66, 117, 66, 118, 69, 56, 67, 1")
TAVO_TEXT_SCRIPT(CEvent59SceneScriptA,
                 "71-76, 69, 13, 33, 78, 69, 57, P(2000), 69, 79-80, 69, 56, 67, 1, 34, 82-83, 69, 1")
TAVO_TEXT_SCRIPT(CEvent59SceneScriptB, "84-90, 69, 57, P(2000), 69, 91-92, 69, 56, 67, 1")
TAVO_TEXT_SCRIPT(CEvent60SceneScriptA, "56, P(2000), 69, 71-76, 69, 1")
TAVO_TEXT_SCRIPT(CEvent60SceneScriptB, "56, P(2000), 69, 78-83, 69, 1")
TAVO_TEXT_SCRIPT(CEvent61SceneScriptA, "70, 69, 56, P(2000), 69, 71-75, 69, 1")
TAVO_TEXT_SCRIPT(CEvent61SceneScriptB, "76, 69, 56, P(2000), 69, 77-79, 69, 13, 33, 81-82, 69, 1, 34, 83-84, 69, 1")
TAVO_TEXT_SCRIPT(CEvent62SceneScript, "70-71, 68, 72, 69, 56, 67, 1")
TAVO_TEXT_SCRIPT(CEvent63SceneScript, "56, P(2000), 69, 71-74, 69, 1")
TAVO_TEXT_SCRIPT(
    CEvent64SceneScriptA,
    "58, P(2000), 69, 71-79, 69, 13, 33, 81-82, 69, 56, 67, 84, 68, 85-86, 69, 57, 67, 1, 34, 88-89, 69, 1")
TAVO_TEXT_SCRIPT(CEvent64SceneScriptB, "58, P(2000), 69, 91-97, 69, 81-82, 69, 56, 67, 84, 68, 85-86, 69, 57, 67, 1")
TAVO_TEXT_SCRIPT(CEvent65SceneScript,
                 "71, 69, 56, 67, 73, 69, 57, 67, 75-79, 69, 13, 33, 58, 67, 82, 68, 83, 69, 1, 34, 85-86, 69, 1")
TAVO_TEXT_SCRIPT(CEvent66SceneScript, "71, 69, 56, P(2000), 69, 72-82, 69, 13, 33, 84-86, 69, 1, 34, 87-88, 69, 1")
TAVO_TEXT_SCRIPT(CEvent67SceneScript, "71-72, 68, 73-81, 69, 13, 33, 14, 33, 84, 69, 56, 67, 1, 34, 86-87, 69, 1")
TAVO_TEXT_SCRIPT(CEvent68SceneScript, "58, P(2000), 69, 71-73, 69, 56, 67, 75-76, 69, 57, 67, 1")
TAVO_TEXT_SCRIPT(CEvent69SceneScript, "71-72, 68, 73, 68, 74, 68, 75, 68, 76, 69, 1")
TAVO_TEXT_SCRIPT(
    CEvent70SceneScriptA,
    "71-76, 69, 13, 33, 56, 67, 79-86, 69, 57, 67, 88, 68, 89-96, 69, 58, 67, 62, P(2000), 69, 98, 69, 59, "
    "67, 100-102, 69, 60, 67, 104-105, 69, 61, 67, 1, 34, 107, 69, 1")
TAVO_TEXT_SCRIPT(
    CEvent70SceneScriptB,
    "109-115, 69, 13, 33, 117, 69, 56, 67, 119, 68, 120-127, 69, 57, 67, 61, P(2000), 69, 129, 69, 58, 67, "
    "131-133, 69, 59, 67, 135-136, 69, 60, 67, 1, 34, 138-139, 69, 1")
TAVO_TEXT_SCRIPT(CEvent71SceneScriptA, "71-77, 69, 56, 67, 79-80, 69, 57, 67, 82, 69, 1")
TAVO_TEXT_SCRIPT(CEvent71SceneScriptB, "84-87, 69, 56, 67, 57, 67, 90, 69, 1")
TAVO_TEXT_SCRIPT(CEvent72SceneScript, "71-75, 69, 56, 67, 77-81, 69, 57, 67, 83, 69, 84-85, 69, 1")
TAVO_TEXT_SCRIPT(CEvent73SceneScript, "71-77, 69, 56, 67, 79-86, 69, 57, 67, 1")
TAVO_TEXT_SCRIPT(CEvent74SceneScript, "70-71, 69, 56, 67, 73-81, 69, 57, 67, 83, 69, 1")

#undef TAVO_TEXT_SCRIPT

// Staged scenes: stage, actor bases, op sequence and cast rules.
#define TAVO_STAGE_SCRIPT(Name, stage, bases, ops, ...)                                                       \
  namespace {                                                                                                 \
  constexpr CEventSceneScript::Cast k##Name##Casts[] = {__VA_ARGS__};                                         \
  }                                                                                                           \
  std::span<const SceneStep> Name::Table() {                                                                  \
    static const std::vector<SceneStep> rows =                                                                \
        BuildEventSceneTable(ops, k##Name##Casts, static_cast<int>(std::initializer_list<int> bases.size())); \
    return Keep(rows);                                                                                        \
  }                                                                                                           \
  Name::Name() : CEventSceneScript(Table(), stage, bases, k##Name##Casts) {}

#define BASES(...) \
  { __VA_ARGS__ }

TAVO_STAGE_SCRIPT(CEvent00SceneScriptA, 1639, BASES(1503, 1450),
                  "A, 70, 69, 36, Ax10, 71-72, 69, 37, Ax6, 73-77, 69, 1", {36, 1, 1451}, {37, 0, 1503})
TAVO_STAGE_SCRIPT(CEvent00SceneScriptB, 1639, BASES(1522, 1461, 1588),
                  "A, 36, Ax10, 78, 69, 37, Ax12, 79-80, 66, 81-83, 69, 1", {36, 1, 1461}, {37, 1, 1471})
TAVO_STAGE_SCRIPT(CEvent01SceneScript, 1639, BASES(1522, 1461, 1636),
                  "A, 36, Ax10, 70, 69, 37, Ax12, 71-72, 66, 73-75, 69, 1", {36, 1, 1461}, {37, 1, 1471})
TAVO_STAGE_SCRIPT(CEvent02SceneScriptA, 1640, BASES(1590, 1483, 1541),
                  "A, 70, 69, 36, Ax6, 71-72, 69, 37, Ax10, 73, 69, 38, Ax19, 74-75, 69, 39, Ax10, 40, A, 76, 69, 1",
                  {36, 1, 1483}, {37, 1, 1493}, {38, 0, 1591}, {39, 2, 1541}, {40, 2, 1589})
TAVO_STAGE_SCRIPT(CEvent02SceneScriptB, 1640, BASES(1610, 1483),
                  "A, 77, 69, 36, Ax6, 78-79, 69, 37, Ax10, 80-81, 69, 1", {36, 1, 1483}, {37, 1, 1493})
TAVO_STAGE_SCRIPT(CEvent03SceneScriptA, 1195, BASES(1637, 1103), "A, 36, Ax16, 70-73, 69, 1", {36, 1, 1103})
TAVO_STAGE_SCRIPT(CEvent03SceneScriptB, 1198, BASES(1611, 1509, 1551, 1533, 920),
                  "A, 36, Ax7, 74, 69, 37, Ax13, 75-76, 69, 38, Ax4, 77-78, 69, 39, Ax19, 79, 69, 40, Ax11, 140, Ax12, "
                  "80, 69, 41, Ax8, 81, 69, 1",
                  {36, 3, 1534}, {37, 1, 1509}, {38, 0, 1611}, {39, 2, 1551}, {40, 0, 1615}, {40, 2, 1570},
                  {40, 4, 920}, {41, 2, 1580})
TAVO_STAGE_SCRIPT(CEvent04SceneScriptA, 1195, BASES(1103, 1402, 1368, 1357),
                  "A, 70, 69, 36, Ax7, 71-72, 69, 13, 33, 77, 69, 1, 34, 73-75, 69, 37, Ax16, 76, 69, 1", {36, 1, 1402},
                  {37, 0, 1103})
TAVO_STAGE_SCRIPT(CEvent04SceneScriptB, 1197, BASES(1378, 1369, 1358, 1347),
                  "A, 36, Ax10, 37, Ax4, 78-83, 69, 84, 69, 85, 69, 38, Ax10, 86, 69, 1", {36, 0, 1378}, {36, 1, 1369},
                  {36, 2, 1358}, {36, 3, 1347}, {37, 0, 1388}, {38, 0, 1392})
TAVO_STAGE_SCRIPT(CEvent05SceneScriptA, 1197, BASES(1378, 1369, 1358, 1347), "A, 36, Ax10, 37, Ax4, 70-72, 69, 1",
                  {36, 0, 1378}, {36, 1, 1369}, {36, 2, 1358}, {36, 3, 1347}, {37, 0, 1388})
TAVO_STAGE_SCRIPT(CEvent05SceneScriptB, 1638, BASES(1378, 1523, 1358, 1347),
                  "A, 36, Ax10, 37, Ax4, 73, 69, 38, Ax9, 74-76, 69, 39, Ax10, 77, 69, 1", {36, 0, 1378}, {36, 2, 1358},
                  {36, 3, 1347}, {37, 0, 1388}, {38, 1, 1523}, {39, 0, 1440})
TAVO_STAGE_SCRIPT(CEvent06SceneScriptA, 1197, BASES(1378, 1369, 1358, 1347), "A, 36, Ax10, 37, Ax4, 70-71, 69, 1",
                  {36, 0, 1378}, {36, 1, 1369}, {36, 2, 1358}, {36, 3, 1347}, {37, 0, 1388})
TAVO_STAGE_SCRIPT(
    CEvent06SceneScriptB, 1638, BASES(1409, 923),
    "A, 72, 69, 73, 69, 36, Ax20, 74, 69, 37, Ax10, 75, 69, 38, Ax5, 76, 69, 13, 34, 39, Ax4, 77, 69, 40, "
    "Ax5, 78, 69, 1, 33, 41, Ax4, 79, 69, 42, Ax5, 80-81, 69, 43, Ax5, 82, 69, 44, Ax5, 83-84, 69, 45, "
    "Ax5, 85-86, 69, 46, Ax5, 87, 69, 1",
    {36, 0, 1410}, {37, 1, 923}, {38, 0, 1430}, {45, 0, 1430}, {40, 0, 1435}, {42, 0, 1435}, {43, 1, 937}, {46, 1, 937},
    {44, 1, 941}, {39, 1, 933}, {41, 1, 933})

#undef TAVO_STAGE_SCRIPT
#undef BASES
