/*
 * Turns siege member rows into visual objects and works out which members make up each troop's
 * unit group. The rows come from separate families joined into one list, which FindSiegeMember
 * searches by name. CreateSiegeMember asks the row for its create mode in a scene, then returns a
 * still sprite, an animated object or null; CreateSiegeFire builds an animated object at a
 * position given by the caller. The group table spells out member names from short runs, and
 * GetSiegeUnitGroup picks a group id from side, allegiance and troop kind. The castle state reads
 * the current war on each call, while the row list and group table are built on first use and
 * kept.
 */
#include "war/siegeanim/SiegeMembers.h"

#include <cstdio>
#include <new>

#include "mainmap/MainMapCityVO.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/GameObject.h"
#include "world/Toshi.h"

// The rows, by family (each file holds its own).
std::span<const SiegeMemberRow* const> GetSiegeEffectRows();
std::span<const SiegeMemberRow* const> GetSiegeTroopRows();

namespace {

// Holds no data of its own, so one shared instance can serve any number of wars. With no war
// manager both getters answer 0 instead of failing.
class CWarManagerCastleState final : public CSiegeCastleState {
 public:
  // The castle's strength when the war began, not the wall as worn: the
  // gate and wall pieces are drawn over the siege view's walls and gate
  // house, which keep that strength, and must match them.
  int GetCastleDefenceBand() const override {
    const CWarManager* war = GetWarManager();
    return war ? GetDevelopmentBand(war->GetCastleDefence()) : 0;
  }
  int GetCastleKind() const override {
    const CWarManager* war = GetWarManager();
    // With no war, city is null here, so the next line relies on IsValidToshi to turn it down
    // before GetCastleType is called.
    const CToshi* city = war ? war->GetDefenceCity() : nullptr;
    return IsValidToshi(city) ? city->GetCastleType() : 0;
  }
};

}  // namespace

const CSiegeCastleState& RunningWarCastle() {
  static const CWarManagerCastleState castle;
  return castle;
}

// ------------------------------------------------------------------- rows

SiegeCreateMode SiegeMemberRow::GetCreateMode(int sceneId) const {
  // A row without a createMode function is absent in every scene.
  if (!createMode) return kSiegeAbsent;
  SiegeCreateMode mode = createMode(sceneId);
  // An id outside the scenes is what any unlisted id is (a troop's still
  // picture); nothing has a script for it, so it never animates.
  if ((sceneId < 0 || sceneId >= kSiegeSceneCount) && mode == kSiegeAnimate) mode = kSiegeAbsent;
  // Arrows and stones are never still pictures.
  return hasVariant && mode == kSiegeStill ? kSiegeAbsent : mode;
}

// The first matching choice wins, so a narrow scene range must stand before a wider one that
// overlaps it. Both ends of the range are included. A negative c.variant accepts either variant;
// otherwise the argument is reduced to 0 or 1 first, so variant 3 matches a choice marked 1, and a
// choice marked 2 would match nothing. Null means no choice covers the scene.
const SiegeSceneChoice* SiegeMemberRow::Choose(int sceneId, int variant) const {
  for (const SiegeSceneChoice& c : choices)
    if (sceneId >= c.firstScene && sceneId <= c.lastScene && (c.variant < 0 || c.variant == (variant != 0))) return &c;
  return nullptr;
}

std::span<const SiegeMemberRow* const> GetSiegeMemberRows() {
  // The list is joined once, on the first call, and holds pointers only, so the rows themselves
  // must outlive it.
  static const std::vector<const SiegeMemberRow*> rows = [] {
    std::vector<const SiegeMemberRow*> all;
    for (const SiegeMemberRow* r : GetSiegeDefenceRows()) all.push_back(r);
    for (const SiegeMemberRow* r : GetSiegeEffectRows()) all.push_back(r);
    for (const SiegeMemberRow* r : GetSiegeTroopRows()) all.push_back(r);
    for (const SiegeMemberRow* r : GetSiegeAttackRows()) all.push_back(r);
    return all;
  }();
  return rows;
}

// Scans in the joined order of defence, effect, troop and attack rows, so if two rows shared a
// name the earlier one would be returned. An unknown name gives null.
const SiegeMemberRow* FindSiegeMember(std::string_view name) {
  for (const SiegeMemberRow* r : GetSiegeMemberRows())
    if (name == r->name) return r;
  return nullptr;
}

namespace {

// Allocates the object and gives it its script and frames but does not place it; the caller must
// still call Init or PlaceAtStart. Returns null when memory runs out. When no choice matches, no
// script is set here.
CWarKoujousenIdouUnitAnimationVO* MakeAnimated(const SiegeMemberRow& row, int sceneId, int variant) {
  auto* object = new (std::nothrow) CWarKoujousenIdouUnitAnimationVO;
  if (!object) return nullptr;
  if (const SiegeSceneChoice* c = row.Choose(sceneId, variant)) {
    object->SetScript(c->script.steps, c->script.length);
    object->SetFrameList(c->frames.ids, c->frames.count);
  }
  // Runs after the choice so that a frame list computed from the scene replaces the one the choice
  // supplied, while the choice's script stays.
  if (row.framesBySiege) {
    const SiegeFrameList f = row.framesBySiege(sceneId);
    object->SetFrameList(f.ids, f.count);
  }
  return object;
}

}  // namespace

// Null means the member is absent from this scene or the allocation failed, so callers must check
// for it. Nothing here keeps the pointer that is returned.
CVisualObject* CreateSiegeMember(const SiegeMemberRow& row, int sceneId, int variant) {
  switch (row.GetCreateMode(sceneId)) {
    case kSiegeStill:
      return CreateSiegeFallbackSprite(row.GetStartPos(), row.layer, row.GetGraphicId());
    case kSiegeAnimate:
      break;
    default:
      return nullptr;
  }
  CWarKoujousenIdouUnitAnimationVO* object = MakeAnimated(row, sceneId, variant);
  if (!object) return nullptr;
  // The row's startX and startY are used only for rows placed by Init that have no variant. Other
  // rows go through PlaceAtStart, which is passed no coordinates.
  if (row.placement == kSiegePlaceInit && !row.hasVariant)
    object->Init(sceneId, row.startX, row.startY, row.layer);
  else
    object->PlaceAtStart(sceneId, row.layer);
  return object;
}

// Skips GetCreateMode, so the row is built even for a scene where CreateSiegeMember would return
// null. It uses variant 0 and the caller's x and y in place of the row's start.
CVisualObject* CreateSiegeFire(const SiegeMemberRow& row, int sceneId, int x, int y) {
  CWarKoujousenIdouUnitAnimationVO* object = MakeAnimated(row, sceneId, 0);
  if (!object) return nullptr;
  object->Init(sceneId, x, y, row.layer);
  return object;
}

// ----------------------------------------------------------------- groups

namespace {

void Run(std::vector<std::string>& out, const char* word, int set, int from, int to) {
  const int step = from <= to ? 1 : -1;
  // The end test sits after the append, so both ends are included and a run with from equal to to
  // yields one name. For example, DefHoheiUnit with set 2, from 5 to 3, gives
  // CWarKoujousenDefHoheiUnitVO2_05, then _04 and _03.
  for (int m = from;; m += step) {
    char name[96];
    std::snprintf(name, sizeof name, "CWarKoujousen%sVO%d_%02d", word, set, m);
    out.emplace_back(name);
    if (m == to) break;
  }
}

// Members CWarKoujousen<word>VO<set>_<from> to _<to>, counted down when from > to.
struct MemberRun {
  const char* word;
  int set;
  int from;
  int to;
};

// Expands the runs in the order given, so the order of the runs is the order of g.members.
SiegeUnitGroup Group(int id, const char* name, bool attacking, bool changed, std::initializer_list<MemberRun> runs) {
  SiegeUnitGroup g{id, name, attacking, changed, {}};
  for (const auto& [word, set, from, to] : runs) Run(g.members, word, set, from, to);
  return g;
}

}  // namespace

// Each group's id equals its position in the vector, 0 to 15, and GetSiegeUnitGroup returns these
// same numbers. A group that is added or moved must keep the two in step.
const std::vector<SiegeUnitGroup>& GetSiegeUnitGroups() {
  // Split runs are deliberate where order matters to the list: group 0 names set 2 as 5 to 8, then
  // Ana and AnaMask, then 1 to 4 and 9 to 12. Merging them would reorder the members.
  static const std::vector<SiegeUnitGroup> groups = {
      Group(0, "OffHohei", true, false,
            {{.word = "OffHoheiUnit", .set = 1, .from = 1, .to = 9},
             {.word = "OffHoheiUnit", .set = 2, .from = 5, .to = 8},
             {.word = "Ana", .set = 1, .from = 1, .to = 1},
             {.word = "AnaMask", .set = 1, .from = 1, .to = 1},
             {.word = "OffHoheiUnit", .set = 2, .from = 1, .to = 4},
             {.word = "OffHoheiUnit", .set = 2, .from = 9, .to = 12},
             {.word = "OffShoushaUnit", .set = 2, .from = 1, .to = 1},
             {.word = "OffHoheiUnit", .set = 3, .from = 1, .to = 9},
             {.word = "OffShoushaUnit", .set = 5, .from = 1, .to = 1},
             {.word = "BrokenWall", .set = 2, .from = 1, .to = 1},
             {.word = "SandCloud", .set = 2, .from = 1, .to = 1}}),
      Group(1, "OffKihei", true, false,
            {{.word = "OffKiheiUnit", .set = 1, .from = 1, .to = 5},
             {.word = "OffKiheiUnit", .set = 2, .from = 1, .to = 7},
             {.word = "OffKiheiUnit", .set = 3, .from = 1, .to = 6},
             {.word = "OffShoushaUnit", .set = 3, .from = 1, .to = 1}}),
      Group(2, "OffDohei", true, false,
            {{.word = "OffDoheiUnit", .set = 1, .from = 1, .to = 12},
             {.word = "OffShoushaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "OffYaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "BrokenWall", .set = 1, .from = 1, .to = 1},
             {.word = "SandCloud", .set = 1, .from = 1, .to = 1},
             {.word = "OffDoheiUnit", .set = 2, .from = 1, .to = 11},
             {.word = "OffShoushaUnit", .set = 4, .from = 1, .to = 1},
             {.word = "OffYaUnit", .set = 2, .from = 1, .to = 1},
             {.word = "OffDoheiUnit", .set = 3, .from = 1, .to = 12},
             {.word = "OffYaUnit", .set = 3, .from = 1, .to = 1}}),
      Group(3, "OffHekirekisha", true, false,
            {{.word = "OffHekirekishaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "OffIshiUnit", .set = 1, .from = 1, .to = 1}}),
      Group(4, "OffSeiran", true, false,
            {{.word = "OffSeiranUnit", .set = 1, .from = 1, .to = 1},
             {.word = "OffSeiranYaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "OffSeiranManUnit", .set = 1, .from = 1, .to = 4},
             {.word = "OffSeiranMask", .set = 1, .from = 1, .to = 1}}),
      Group(5, "DefHohei", false, false,
            {{.word = "DefHoheiUnit", .set = 1, .from = 16, .to = 1},
             {.word = "DefHoheiUnit", .set = 2, .from = 2, .to = 1},
             {.word = "DefHoheiUnit", .set = 2, .from = 5, .to = 3},
             {.word = "DefHoheiUnit", .set = 2, .from = 12, .to = 6},
             {.word = "DefHoheiIshiUnit", .set = 1, .from = 1, .to = 2},
             {.word = "DefHoheiUnit", .set = 3, .from = 17, .to = 1}}),
      Group(6, "DefDohei", false, false,
            {{.word = "DefDoheiUnit", .set = 1, .from = 1, .to = 8},
             {.word = "DefYaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "DefDoheiUnit", .set = 2, .from = 1, .to = 11},
             {.word = "DefYaUnit", .set = 2, .from = 1, .to = 1},
             {.word = "DefDoheiUnit", .set = 3, .from = 1, .to = 7},
             {.word = "DefYaUnit", .set = 3, .from = 1, .to = 1}}),
      Group(7, "DefHekirekisha", false, false,
            {{.word = "DefHekirekishaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "DefIshiUnit", .set = 1, .from = 1, .to = 1},
             {.word = "DefHekirekishaUnit", .set = 2, .from = 1, .to = 1},
             {.word = "DefIshiUnit", .set = 2, .from = 1, .to = 1}}),
      Group(8, "OffNegaeriHohei", true, true, {{.word = "OffNegaeriHoheiUnit", .set = 1, .from = 1, .to = 6}}),
      Group(9, "OffNegaeriDohei", true, true,
            {{.word = "OffNegaeriDoheiUnit", .set = 1, .from = 1, .to = 6},
             {.word = "OffNegaeriYaUnit", .set = 1, .from = 1, .to = 1}}),
      Group(10, "OffNegaeriHekirekisha", true, true,
            {{.word = "OffNegaeriHekirekishaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "OffNegaeriIshiUnit", .set = 1, .from = 1, .to = 1}}),
      Group(11, "DefNegaeriHohei", false, true, {{.word = "DefNegaeriHoheiUnit", .set = 1, .from = 1, .to = 6}}),
      Group(12, "DefNegaeriKihei", false, true, {{.word = "DefNegaeriKiheiUnit", .set = 1, .from = 1, .to = 5}}),
      Group(13, "DefNegaeriDohei", false, true,
            {{.word = "DefNegaeriDoheiUnit", .set = 1, .from = 1, .to = 6},
             {.word = "DefNegaeriYaUnit", .set = 1, .from = 1, .to = 1}}),
      Group(14, "DefNegaeriHekirekisha", false, true,
            {{.word = "DefNegaeriHekirekishaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "DefNegaeriIshiUnit", .set = 1, .from = 1, .to = 1}}),
      Group(15, "DefNegaeriSeiran", false, true,
            {{.word = "DefNegaeriSeiranUnit", .set = 1, .from = 1, .to = 1},
             {.word = "DefNegaeriSeiranYaUnit", .set = 1, .from = 1, .to = 1},
             {.word = "DefNegaeriSeiranManUnit", .set = 1, .from = 1, .to = 3},
             {.word = "DefNegaeriSeiranMask", .set = 1, .from = 1, .to = 1}}),
  };
  return groups;
}

// Maps the troop kind to a class, then looks the class up in the table for its side and
// allegiance. Kind 5 is class 4: attacking it gives group 4, defending gives -1, and defending
// after changing sides gives 15.
int GetSiegeUnitGroup(bool attacking, bool changedSides, int troopKind) {
  // Troop class: 0 infantry, 1 cavalry, 2 crossbowmen, 3 catapults, 4 siege towers.
  static constexpr int kClass[8] = {0, 0, 1, 1, 2, 4, 3, 1};
  // Keeps the index inside kClass. The same -1 also marks a class with no group for that side,
  // such as defending cavalry, so callers must test the result before using it as an index.
  if (troopKind < 0 || troopKind > 7) return -1;
  const int c = kClass[troopKind];
  static constexpr int kAttacking[5] = {0, 1, 2, 3, 4};
  static constexpr int kDefending[5] = {5, -1, 6, 7, -1};
  static constexpr int kAttackingMarked[5] = {8, -1, 9, 10, -1};
  static constexpr int kDefendingMarked[5] = {11, 12, 13, 14, 15};
  if (attacking) return changedSides ? kAttackingMarked[c] : kAttacking[c];
  return changedSides ? kDefendingMarked[c] : kDefending[c];
}
