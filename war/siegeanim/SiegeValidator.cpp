/*
 * Checks the siege member table and its motion scripts and returns the slips as a list of
 * problems. CheckSiegeTable goes through the rows and unit groups, CheckSiegeMemberRow hands one
 * row to a Checker, and Checker::Row feeds each animated scene and variant to Checker::Script.
 * That method first applies rules that hold for scripts in general, then compares with a
 * written-out reference when the row has one. CheckSiegeScriptText sends a script still in text
 * form down the same path. Rows whose pictures follow the siege are checked under a temporary
 * castle put into WarServices().
 */
#include "war/siegeanim/SiegeValidator.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "war/WarServices.h"
#include "war/siegeanim/SiegeReference.h"
#include "war/siegeanim/SiegeScriptText.h"

// The defending side's rows against their member tables (a file of its own).
void CheckSiegeDefenceScript(const SiegeMemberRow& row, int scene, const SiegeMotionStep* steps, int length,
                             SiegeFrameList frames, std::vector<SiegeProblem>& out);

namespace {

// ------------------------------------------------------------ references
// What the effects are drawn to, kept apart from the scripts' text so that
// a slip in either shows (the troops' references have files of their own).

using Expected = SiegeExpected;

// The point goes into both coordinate pairs, as ParseStep does for "stand", because SameStep
// compares all nine numbers.
SiegeMotionStep Stand(int x, int y, int first, int count, int start, int ticks) {
  return {kSiegeStand, x, y, x, y, first, count, start, ticks};
}
SiegeMotionStep Hidden(int ticks) { return {kSiegeHidden, 0, 0, 0, 0, 0, 0, 0, ticks}; }
constexpr SiegeMotionStep kHold{kSiegeFinishHold, 0, 0, 0, 0, 0, 0, 0, 0};

// Both ends are included: 1710 to 1712 gives three ids.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Takes the counts from the lists, so it has to run after both are filled. An empty list gives a
// demanded count of 0, not an unchecked one.
void Finish(Expected& e) {
  e.steps = static_cast<int>(e.script.size());
  e.frameCount = static_cast<int>(e.frames.size());
}

// Stand cycling all n pictures once, hide a tick, hold hidden.
void FlashOnce(Expected& e, POINT at, std::vector<int> frames, int ticks) {
  // Read before frames is moved away below.
  const int n = static_cast<int>(frames.size());
  e.script = {Stand(at.x, at.y, 0, n, 0, ticks), Hidden(1), kHold};
  e.frames = std::move(frames);
  Finish(e);
}

// Keyed by scene id, 156 to 171. Both lightning rows use the same points and differ only in their
// pictures.
const std::map<int, POINT> kLightningPoints = {
    {156, {647, -120}}, {157, {569, -20}},  {158, {701, -41}},  {159, {838, -4}},
    {160, {876, -265}}, {161, {369, -429}}, {162, {361, -460}}, {163, {51, -513}},
    {164, {586, -518}}, {165, {645, -518}}, {166, {680, -538}}, {167, {780, -347}},
    {168, {704, -341}}, {169, {806, -385}}, {170, {810, -448}}, {171, {877, -493}}};

// Keyed by scene id, without a gap from 108 to 155.
const std::map<int, POINT> kJutsuPoints = {
    {108, {606, 345}}, {109, {520, 465}}, {110, {669, 449}}, {111, {780, 528}}, {112, {830, 352}}, {113, {448, 68}},
    {114, {270, 75}},  {115, {80, 82}},   {116, {646, 16}},  {117, {687, 8}},   {118, {746, 7}},   {119, {840, 203}},
    {120, {766, 209}}, {121, {881, 178}}, {122, {866, 132}}, {123, {939, 135}}, {124, {670, 351}}, {125, {558, 473}},
    {126, {712, 394}}, {127, {834, 492}}, {128, {861, 317}}, {129, {435, 35}},  {130, {267, 32}},  {131, {80, 38}},
    {132, {646, 16}},  {133, {691, 1}},   {134, {745, 7}},   {135, {835, 199}}, {136, {778, 228}}, {137, {898, 163}},
    {138, {877, 135}}, {139, {936, 51}},  {140, {655, 245}}, {141, {580, 347}}, {142, {717, 330}}, {143, {836, 494}},
    {144, {863, 319}}, {145, {433, 33}},  {146, {265, 30}},  {147, {78, 36}},   {148, {655, 10}},  {149, {700, 1}},
    {150, {754, 7}},   {151, {840, 180}}, {152, {771, 192}}, {153, {907, 163}}, {154, {880, 120}}, {155, {945, 51}}};

// Stratagem-effect frame lists: (last scene of the range, first picture).
constexpr std::pair<int, int> kJutsuLists[] = {{112, 1722}, {115, 1728}, {123, 1734}, {128, 1740}, {131, 1745},
                                               {139, 1750}, {144, 1755}, {147, 1760}, {155, 1765}};

bool ExpectLightning(int member, int scene, Expected& e) {
  const auto p = kLightningPoints.find(scene);
  // False means that nothing is written for this scene; Script then reports the member if it
  // animates there.
  if (p == kLightningPoints.end()) return false;
  FlashOnce(e, p->second, member == 1 ? Range(1710, 1712) : Range(1713, 1715), 3);
  return true;
}

bool ExpectJutsu(int scene, Expected& e) {
  const auto p = kJutsuPoints.find(scene);
  if (p == kJutsuPoints.end()) return false;
  // Serves as both the number of pictures and the ticks. The first range whose last scene is not
  // below the id wins, so kJutsuLists must stay in rising order: scene 120 passes 112 and 115,
  // stops at 123 and expects pictures 1734 to 1739 over 6 ticks; scene 130 expects 1745 to 1749
  // over 5.
  const int n = scene <= 123 ? 6 : 5;
  for (const auto& [last, first] : kJutsuLists)
    if (scene <= last) {
      FlashOnce(e, p->second, Range(first, first + n - 1), n);
      return true;
    }
  return false;
}

bool ExpectMonster(int scene, Expected& e) {
  struct Monster {
    int first, last, ticks;
    POINT at;
  };
  // Indexed by scene minus 172, so the order is that of the scenes and not of the picture ids:
  // scene 176 takes the last entry, pictures 1770 to 1772.
  static constexpr Monster kMonsters[] = {{1773, 1776, 32, {312, 234}},
                                          {1777, 1780, 32, {312, 215}},
                                          {1781, 1785, 30, {352, 184}},
                                          {1786, 1789, 24, {296, 208}},
                                          {1770, 1772, 24, {374, 204}}};
  if (scene < 172 || scene > 176) return false;
  const Monster& m = kMonsters[scene - 172];
  FlashOnce(e, m.at, Range(m.first, m.last), m.ticks);
  return true;
}

bool ExpectSand(int member, int scene, Expected& e) {
  if (scene != 7) return false;
  const int wait = member == 1 ? 51 : 44;
  const POINT at = member == 1 ? POINT{212, 528} : POINT{672, 284};
  // For member 1 the second stand starts after 51 + 7 + 9 = 67 ticks, just when ExpectWall's
  // member 1 changes its picture (51 + 16); for member 2 both fall at 60. A time changed in one
  // has to change in the other if they are to stay together.
  e.script = {Hidden(wait), Stand(at.x, at.y, 0, 7, 0, 7), Hidden(9), Stand(at.x, at.y, 0, 7, 0, 7), kHold};
  e.frames = member == 1 ? Range(7555, 7561) : Range(7562, 7568);
  Finish(e);
  return true;
}

bool ExpectWall(int member, int scene, Expected& e) {
  if (scene != 7) return false;
  const int wait = member == 1 ? 51 : 44;
  const POINT at = member == 1 ? POINT{192, 384} : POINT{648, 216};
  e.script = {Hidden(wait), Stand(at.x, at.y, 0, 1, 0, 16), Stand(at.x, at.y, 1, 1, 0, 4), kHold};
  // Finish is not used here: with e.frames left empty it would set the frame count to 0. The empty
  // list also makes Script skip the comparison of picture ids.
  e.steps = 4;
  e.frameCount = 3;  // the pictures follow the siege
  return true;
}

bool ExpectFire(bool large, int, Expected& e) {
  const int n = large ? 4 : 3;
  // An in-place step has no point of its own, so one reference holds wherever the fire burns and
  // whatever the scene.
  e.script = {{kSiegeInPlace, 0, 0, 0, 0, 0, n, 0, 100}, kHold};
  e.frames = large ? Range(2857, 2860) : Range(2861, 2863);
  Finish(e);
  return true;
}

bool ExpectGate(int scene, Expected& e) {
  std::vector<std::pair<int, int>> steps;  // (picture, ticks)
  if (scene >= 7 && scene <= 9)
    steps = {{0, 27}, {1, 15}, {2, 4}};
  else if (scene == 10)
    steps = {{0, 34}, {1, 15}, {2, 4}};
  else if (scene == 11)
    steps = {{0, 18}, {0, 18}, {1, 18}, {2, 4}};
  else if (scene == 12)
    steps = {{0, 12}, {0, 12}, {1, 12}, {2, 4}};
  else
    return false;
  // One step per pair, even where the picture repeats: scene 11 expects 18 + 18 + 18 + 4 = 58
  // ticks in five steps, the hold included, and a script joining the two equal steps would fail
  // the step count.
  for (const auto& [picture, ticks] : steps) e.script.push_back(Stand(540, 444, picture, 1, 0, ticks));
  e.script.push_back(kHold);
  e.steps = static_cast<int>(e.script.size());
  e.frameCount = 3;
  return true;
}

using ExpectFn = bool (*)(int scene, Expected& e);
const std::map<std::string_view, ExpectFn>& References() {
  // Built at the first call and kept. The keys view string literals, so they stay valid; a row not
  // listed here is looked up through FindSiegeAttackReference.
  static const std::map<std::string_view, ExpectFn> refs = {
      {"CWarKoujousenRakuraiVO1_01", [](int s, Expected& e) { return ExpectLightning(1, s, e); }},
      {"CWarKoujousenRakuraiVO1_02", [](int s, Expected& e) { return ExpectLightning(2, s, e); }},
      {"CWarKoujousenJutsuEffectVO1_01", ExpectJutsu},
      {"CWarKoujousenMonsterVO1_01", ExpectMonster},
      {"CWarKoujousenSandCloudVO1_01", [](int s, Expected& e) { return ExpectSand(1, s, e); }},
      {"CWarKoujousenSandCloudVO2_01", [](int s, Expected& e) { return ExpectSand(2, s, e); }},
      {"CWarKoujousenBrokenWallVO1_01", [](int s, Expected& e) { return ExpectWall(1, s, e); }},
      {"CWarKoujousenBrokenWallVO2_01", [](int s, Expected& e) { return ExpectWall(2, s, e); }},
      {"CWarKoujousenSmallFireVO1_01", [](int s, Expected& e) { return ExpectFire(false, s, e); }},
      {"CWarKoujousenLargeFireVO1_01", [](int s, Expected& e) { return ExpectFire(true, s, e); }},
      {"CWarKoujousenGateVO1_01", ExpectGate},
  };
  return refs;
}

// ------------------------------------------------------------------ rules

bool IsPositional(int op) {
  // The steps that draw frames. A layer step keeps its depth in x, and a sound step its effect and
  // delay in x and y, so those must not be read as places.
  return op == kSiegeStand || op == kSiegeMove || op == kSiegeInPlace || op == kSiegeRandomGroup;
}

std::string StepText(const SiegeMotionStep& s) {
  // Nine ints of up to 11 characters, eight blanks, two braces and the end mark make 110, so 128
  // holds the longest step.
  char text[128];
  std::snprintf(text, sizeof text, "{%d %d %d %d %d %d %d %d %d}", s.op, s.x, s.y, s.x2, s.y2, s.first, s.count,
                s.start, s.ticks);
  return text;
}

bool InRanges(const SiegeMemberRow& row, int id) {
  // A row without ranges accepts any picture id.
  if (row.pictureRanges.empty()) return true;
  for (const auto& [first, last] : row.pictureRanges)
    if (id >= first && id <= last) return true;
  return false;
}

bool SameStep(const SiegeMotionStep& a, const SiegeMotionStep& b) {
  return a.op == b.op && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.first == b.first &&
         a.count == b.count && a.start == b.start && a.ticks == b.ticks;
}

// Ticks until the script holds or reaches a step that lasts for ever.
int Ticks(const SiegeMotionStep* steps, int length) {
  // Layer and sound steps add nothing, and a finish that goes on does not end the count. The sand
  // script of member 1 gives 51 + 7 + 9 + 7 = 74.
  int ticks = 0;
  for (int i = 0; i < length; ++i) {
    const SiegeMotionStep& s = steps[i];
    if (s.op == kSiegeFinishHold) break;
    if (IsPositional(s.op) || s.op == kSiegeHidden) {
      if (s.ticks < 0) break;
      ticks += s.ticks;
    }
  }
  return ticks;
}

int LastTicks(const SiegeMotionStep* steps, int length) {
  // Stays -1 when nothing is drawn before the hold. Hidden steps are passed over: a flash of 3
  // ticks followed by one hidden tick gives 3.
  int last = -1;
  for (int i = 0; i < length && steps[i].op != kSiegeFinishHold; ++i)
    if (IsPositional(steps[i].op)) last = steps[i].ticks;
  return last;
}

POINT EndPoint(const SiegeMotionStep* steps, int length) {
  POINT at{0, 0};
  for (int i = 0; i < length && steps[i].op != kSiegeFinishHold; ++i) {
    const SiegeMotionStep& s = steps[i];
    // A move ends at its second point. An in-place step matches neither test and leaves the last
    // point standing.
    if (s.op == kSiegeMove) at = {s.x2, s.y2};
    if (s.op == kSiegeStand || s.op == kSiegeRandomGroup) at = {s.x, s.y};
  }
  return at;
}

class Checker {
 public:
  Checker(const SiegeMemberRow& row, std::vector<SiegeProblem>& out) : m_row(row), m_out(out) {}

  void Problem(int scene, std::string reason) { m_out.push_back({m_row.name, scene, std::move(reason)}); }

  void Script(int scene, const SiegeMotionStep* steps, int length, SiegeFrameList frames, int variant = 0) {
    // The number of problems already listed, so that the exact comparison further down runs only
    // if this script has added none.
    const int before = static_cast<int>(m_out.size());
    auto at = [](int i) { return "step " + std::to_string(i) + ": "; };
    if (!steps || length < 1) {
      Problem(scene, "animates without a script");
      return;
    }
    // The written-out reference, when the row has one.
    Expected e;
    // Uses the same codes as FindSiegeAttackReference. A false from the effects' own table becomes
    // -1, so an animation in an unlisted scene is a problem, while 0 only means there is nothing
    // to compare with.
    int known = 0;
    if (const auto ref = References().find(m_row.name); ref != References().end())
      known = ref->second(scene, e) ? 1 : -1;
    else
      known = FindSiegeAttackReference(m_row.name, scene, variant, e);
    bool finished = false;
    for (int i = 0; i < length; ++i) {
      const SiegeMotionStep& s = steps[i];
      // Leans on the order of the op values, with kSiegeStand the lowest and kSiegeRandomGroup the
      // highest. An unknown op gives the other fields no meaning, so the remaining tests of the
      // step are skipped.
      if (s.op < kSiegeStand || s.op > kSiegeRandomGroup) {
        Problem(scene, at(i) + "op " + std::to_string(s.op) + " is not one of 0-8");
        continue;
      }
      // Stays set for the steps that follow: "finish; hide -1" passes, while "hide -1; finish" is
      // reported because the script would never get to its finish.
      if (s.op == kSiegeFinishGoOn || s.op == kSiegeFinishHold) finished = true;
      if (IsPositional(s.op) && s.count < 1)
        Problem(scene, at(i) + "a cycle of " + std::to_string(s.count) + " frames (at least 1)");
      if (s.op == kSiegeMove && s.ticks <= 0)
        Problem(scene, at(i) + "a move of " + std::to_string(s.ticks) + " ticks (it needs more than 0)");
      if ((IsPositional(s.op) || s.op == kSiegeHidden) && s.ticks < 0 && !finished)
        Problem(scene, at(i) + "lasts for ever before the script has finished (op 5 or 6 first)");
      // Here x is the effect and y the delay, as ParseStep stores them.
      if (s.op == kSiegeSound) {
        static constexpr int kEffects[] = {21, 22, 28, 81, 82};
        if (std::find(std::begin(kEffects), std::end(kEffects), s.x) == std::end(kEffects))
          Problem(scene, at(i) + "sound effect " + std::to_string(s.x) + " is not one of 21, 22, 28, 81, 82");
        if (s.y != 0 && s.y != 7 && s.y != 10)
          Problem(scene, at(i) + "a sound delay of " + std::to_string(s.y) + " ticks (0, 7 or 10)");
      }
      if (IsPositional(s.op) && s.count >= 1) {
        // A random step keeps its number of groups in start, and all the groups have to fit into
        // the list: FIRST 4, COUNT 3, GROUPS 5 needs frames 4 to 18. The sum is made in long long
        // so that large numbers do not overflow an int.
        const long long groups = s.op == kSiegeRandomGroup ? std::max(s.start, 1) : 1;
        const long long end = s.first + static_cast<long long>(s.count) * groups;
        // Only the written-out step itself may ask past the list.
        const bool heldPastEnd = i == e.overrunStep && static_cast<std::size_t>(i) < e.script.size() &&
                                 SameStep(s, e.script[static_cast<std::size_t>(i)]) && s.first < frames.count;
        // A step let through past the end still has to begin inside the list, so that there is a
        // last picture to keep.
        if (s.first < 0 || (end > frames.count && !heldPastEnd))
          Problem(scene, at(i) + "frames " + std::to_string(s.first) + "-" + std::to_string(end - 1) +
                             " outside a list of " + std::to_string(frames.count));
      }
    }
    // A script ends in a hold, or finishes and then runs one step for ever.
    const SiegeMotionStep& last = steps[length - 1];
    const bool endless = finished && last.ticks < 0 && (IsPositional(last.op) || last.op == kSiegeHidden);
    if (last.op != kSiegeFinishHold && !endless) Problem(scene, "the last step is not a hold (op 6)");
    for (int k = 0; k < frames.count; ++k)
      if (!InRanges(m_row, frames.ids[k]))
        Problem(scene, "picture " + std::to_string(frames.ids[k]) + " is outside the member's pictures");
    // Stands before the returns below, so that rows without a reference here get this check too.
    CheckSiegeDefenceScript(m_row, scene, steps, length, frames, m_out);
    // Against what the member is drawn to.
    if (known == 0) return;
    if (known < 0) {
      Problem(scene, "animates in a scene that has no written-out script");
      return;
    }
    // In the reference -1 stands for a number that is not known, here and in the three tests
    // below, so a reference may fix the counts alone.
    if (e.steps >= 0 && e.steps != length)
      Problem(scene, std::to_string(length) + " steps where the member has " + std::to_string(e.steps));
    if (e.frameCount >= 0 && e.frameCount != frames.count)
      Problem(scene, std::to_string(frames.count) + " frames where the member has " + std::to_string(e.frameCount));
    if (e.ticks >= 0 && e.ticks != Ticks(steps, length))
      Problem(scene, std::to_string(Ticks(steps, length)) + " ticks where the member takes " + std::to_string(e.ticks));
    if (e.lastTicks >= 0 && e.lastTicks != LastTicks(steps, length))
      Problem(scene, "the last step shows " + std::to_string(LastTicks(steps, length)) + " ticks where the member takes " +
                         std::to_string(e.lastTicks));
    if (e.hasEnd) {
      const POINT at = EndPoint(steps, length);
      if (at.x != e.end.x || at.y != e.end.y)
        Problem(scene, "ends at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ") where the member ends at (" +
                           std::to_string(e.end.x) + ", " + std::to_string(e.end.y) + ")");
    }
    if (static_cast<int>(m_out.size()) != before) return;  // one account of a broken script is enough
    // Runs to the shorter of the two scripts and reports the first differing step alone. An empty
    // reference script compares nothing.
    for (std::size_t i = 0; i < e.script.size() && i < static_cast<std::size_t>(length); ++i) {
      const SiegeMotionStep& a = steps[i];
      const SiegeMotionStep& b = e.script[i];
      if (!SameStep(a, b)) {
        Problem(scene, at(static_cast<int>(i)) + StepText(a) + " differs from the written-out " + StepText(b));
        break;
      }
    }
    // This form of std::equal compares the lengths as well as the ids.
    if (!e.frames.empty() && !std::equal(e.frames.begin(), e.frames.end(), frames.ids, frames.ids + frames.count))
      Problem(scene, "the frame list differs from the written-out pictures");
  }

  void Row() {
    // Scene -1 marks a problem of the row itself; FormatSiegeProblem then leaves the scene out.
    if (m_row.pictureId >= 0 && !InRanges(m_row, m_row.pictureId))
      Problem(-1, "still picture " + std::to_string(m_row.pictureId) + " is outside the member's pictures");
    // One scene is enough to show the contradiction, so the search stops at the first.
    if (m_row.pictureId < 0 && m_row.stillBySiege == nullptr)
      for (int scene = 0; scene < kSiegeSceneCount; ++scene)
        if (m_row.GetCreateMode(scene) == kSiegeStill) {
          Problem(scene, "a still picture in a scene, but the member shows none");
          break;
        }
    for (int scene = 0; scene < kSiegeSceneCount; ++scene) {
      if (m_row.GetCreateMode(scene) != kSiegeAnimate) continue;
      // Variant 1 is asked for only when the row tells variants apart.
      for (int variant = 0; variant <= (m_row.hasVariant ? 1 : 0); ++variant) {
        const SiegeSceneChoice* c = m_row.Choose(scene, variant);
        SiegeFrameList frames = c ? c->frames : SiegeFrameList{};
        // Pictures that follow the siege replace the list of the choice, while the script still
        // comes from the choice.
        if (m_row.framesBySiege) frames = m_row.framesBySiege(scene);
        // A missing choice goes on as a null script, which Script reports as a problem.
        Script(scene, c ? c->script.steps : nullptr, c ? c->script.length : 0, frames, variant);
      }
    }
  }

 private:
  const SiegeMemberRow& m_row;
  std::vector<SiegeProblem>& m_out;
};

// Every castle the gate and the wall pieces can show.
class EveryCastle final : public CSiegeCastleState {
 public:
  // Changed by CheckSiegeMemberRow between checks, while the siege service refers to this object.
  int band = 0, kind = 0;
  int GetCastleDefenceBand() const override { return band; }
  int GetCastleKind() const override { return kind; }
};

}  // namespace

std::vector<SiegeProblem> CheckSiegeMemberRow(const SiegeMemberRow& row) {
  std::vector<SiegeProblem> out;
  if (!row.stillBySiege && !row.framesBySiege) {
    Checker(row, out).Row();
    return out;
  }
  // Members that follow the siege are checked in every state; the caller's
  // castle source is put back afterwards.
  Service<const CSiegeCastleState>& source = WarServices().siegeCastle;
  // Copied before the local castle goes in, because the service must not go on referring to castle
  // once this function has returned.
  const Service<const CSiegeCastleState> before = source;
  EveryCastle castle;
  source = castle;
  // Six states: bands 0, 1 and 2, each with kinds 0 and 2. The service reads castle itself, so
  // changing its fields is enough and it need not be set again.
  for (castle.band = 0; castle.band < 3; ++castle.band)
    for (castle.kind = 0; castle.kind <= 2; castle.kind += 2) {
      Checker checker(row, out);
      checker.Row();
      // Row() tests the fixed pictureId only, so the still picture of the current state is tested
      // here.
      if (row.stillBySiege && !InRanges(row, row.stillBySiege()))
        checker.Problem(-1,
                        "still picture " + std::to_string(row.stillBySiege()) + " is outside the member's pictures");
    }
  source = before;
  // The same slip shows in every state: keep one account of it.
  std::vector<SiegeProblem> unique;
  // Scene and reason decide, and the first entry is the one kept. A picture id that differs
  // between states makes a different reason, so both accounts stay.
  for (auto& p : out)
    if (std::none_of(unique.begin(), unique.end(),
                     [&](const SiegeProblem& q) { return q.scene == p.scene && q.reason == p.reason; }))
      unique.push_back(std::move(p));
  return unique;
}

std::vector<SiegeProblem> CheckSiegeTable() {
  std::vector<SiegeProblem> out;
  std::set<std::string_view> names;
  for (const SiegeMemberRow* row : GetSiegeMemberRows()) {
    // A repeated name is reported, and the second row is still checked in full.
    if (!names.insert(row->name).second) out.push_back({row->name, -1, "the table holds the row twice"});
    for (auto& p : CheckSiegeMemberRow(*row)) out.push_back(std::move(p));
  }
  std::set<std::string> spawned;
  for (const SiegeUnitGroup& g : GetSiegeUnitGroups())
    for (const std::string& m : g.members) {
      // One set serves all the groups, so a member listed in two groups is reported just like one
      // listed twice in the same group.
      if (!spawned.insert(m).second) out.push_back({m, -1, std::string("spawned twice (group ") + g.name + ")"});
      // When a scene is built such a name merely spawns nothing, so a misspelt member shows up
      // here.
      if (!names.count(m)) out.push_back({m, -1, std::string("spawned without a row (group ") + g.name + ")"});
    }
  return out;
}

std::vector<SiegeProblem> CheckSiegeScriptText(const SiegeMemberRow& row, int scene, std::string_view text) {
  std::vector<SiegeProblem> out;
  // Without an output array Parse only checks and counts, which gives the size for the second
  // pass.
  const siegetext::ParseResult counted = siegetext::Parse(text, nullptr, 0);
  if (counted.error) {
    out.push_back({row.name, scene, "step " + std::to_string(counted.errorStep) + ": " + counted.error});
    return out;
  }
  std::vector<SiegeMotionStep> steps(static_cast<std::size_t>(counted.steps));
  // The same text has just parsed without an error, so the result needs no second look.
  siegetext::Parse(text, steps.data(), counted.steps);
  // Looks up variant 0 alone. With neither a choice nor a siege list there are no frames, and
  // "stand 1 2 0 1 0 3" is then reported as frames 0-0 outside a list of 0.
  const SiegeSceneChoice* c = row.Choose(scene, 0);
  SiegeFrameList frames = c ? c->frames : SiegeFrameList{};
  if (row.framesBySiege) frames = row.framesBySiege(scene);
  // A text without any step arrives with length 0 and is reported as animating without a script.
  Checker(row, out).Script(scene, steps.data(), counted.steps, frames);
  return out;
}

std::string FormatSiegeProblem(const SiegeProblem& p) {
  std::string s = p.row;
  // Scene 7 gives "ROW scene 7: REASON", and -1 gives "ROW: REASON".
  if (p.scene >= 0) s += " scene " + std::to_string(p.scene);
  return s + ": " + p.reason;
}
