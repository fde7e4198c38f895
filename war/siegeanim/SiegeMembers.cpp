#include "war/siegeanim/SiegeMembers.h"

#include <cstdio>
#include <new>
#include <tuple>

#include "mainmap/MainMapCityVO.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/GameObject.h"
#include "world/Toshi.h"

// The rows, by family (each file holds its own).
std::span<const SiegeMemberRow* const> GetSiegeEffectRows();
std::span<const SiegeMemberRow* const> GetSiegeTroopRows();

namespace {

// The running war's castle; a siege without a war shows the weakest gate.
class CWarManagerCastleState final : public CSiegeCastleState {
 public:
  int GetCastleDefenceBand() const override {
    const CWarManager* war = GetWarManager();
    return war ? GetDevelopmentBand(war->GetCastleDefence()) : 0;
  }
  int GetCastleKind() const override {
    const CWarManager* war = GetWarManager();
    const CToshi* city = war ? war->GetDefenceCity() : nullptr;
    return IsValidToshi(city) ? city->GetCastleType() : 0;
  }
};

const CWarManagerCastleState g_warState;
const CSiegeCastleState* g_castleState = nullptr;

}  // namespace

void SetSiegeCastleState(const CSiegeCastleState* state) { g_castleState = state; }

const CSiegeCastleState& GetSiegeCastleState() { return g_castleState ? *g_castleState : g_warState; }

// ------------------------------------------------------------------- rows

SiegeCreateMode SiegeMemberRow::GetCreateMode(int sceneId) const {
  if (!createMode) return kSiegeAbsent;
  SiegeCreateMode mode = createMode(sceneId);
  // An id outside the scenes is what any unlisted id is (a troop's still
  // picture); nothing has a script for it, so it never animates.
  if ((sceneId < 0 || sceneId >= kSiegeSceneCount) && mode == kSiegeAnimate) mode = kSiegeAbsent;
  // Arrows and stones are never still pictures.
  return hasVariant && mode == kSiegeStill ? kSiegeAbsent : mode;
}

const SiegeSceneChoice* SiegeMemberRow::Choose(int sceneId, int variant) const {
  for (const SiegeSceneChoice& c : choices)
    if (sceneId >= c.firstScene && sceneId <= c.lastScene && (c.variant < 0 || c.variant == (variant != 0))) return &c;
  return nullptr;
}

std::span<const SiegeMemberRow* const> GetSiegeMemberRows() {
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

const SiegeMemberRow* FindSiegeMember(std::string_view name) {
  for (const SiegeMemberRow* r : GetSiegeMemberRows())
    if (name == r->name) return r;
  return nullptr;
}

namespace {

CWarKoujousenIdouUnitAnimationVO* MakeAnimated(const SiegeMemberRow& row, int sceneId, int variant) {
  auto* object = new (std::nothrow) CWarKoujousenIdouUnitAnimationVO;
  if (!object) return nullptr;
  if (const SiegeSceneChoice* c = row.Choose(sceneId, variant)) {
    object->SetScript(c->script.steps, c->script.length);
    object->SetFrameList(c->frames.ids, c->frames.count);
  }
  if (row.framesBySiege) {
    const SiegeFrameList f = row.framesBySiege(sceneId);
    object->SetFrameList(f.ids, f.count);
  }
  return object;
}

}  // namespace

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
  if (row.placement == kSiegePlaceInit && !row.hasVariant)
    object->Init(sceneId, row.startX, row.startY, row.layer);
  else
    object->PlaceAtStart(sceneId, row.layer);
  return object;
}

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
  for (int m = from;; m += step) {
    char name[96];
    std::snprintf(name, sizeof name, "CWarKoujousen%sVO%d_%02d", word, set, m);
    out.emplace_back(name);
    if (m == to) break;
  }
}

SiegeUnitGroup Group(int id, const char* name, bool attacking, bool changed,
                     std::initializer_list<std::tuple<const char*, int, int, int>> runs) {
  SiegeUnitGroup g{id, name, attacking, changed, {}};
  for (const auto& [word, set, from, to] : runs) Run(g.members, word, set, from, to);
  return g;
}

}  // namespace

const std::vector<SiegeUnitGroup>& GetSiegeUnitGroups() {
  static const std::vector<SiegeUnitGroup> groups = {
      Group(0, "OffHohei", true, false,
            {{"OffHoheiUnit", 1, 1, 9},
             {"OffHoheiUnit", 2, 5, 8},
             {"Ana", 1, 1, 1},
             {"AnaMask", 1, 1, 1},
             {"OffHoheiUnit", 2, 1, 4},
             {"OffHoheiUnit", 2, 9, 12},
             {"OffShoushaUnit", 2, 1, 1},
             {"OffHoheiUnit", 3, 1, 9},
             {"OffShoushaUnit", 5, 1, 1},
             {"BrokenWall", 2, 1, 1},
             {"SandCloud", 2, 1, 1}}),
      Group(1, "OffKihei", true, false,
            {{"OffKiheiUnit", 1, 1, 6},
             {"OffKiheiUnit", 2, 1, 6},
             {"OffKiheiUnit", 3, 1, 6},
             {"OffShoushaUnit", 3, 1, 1}}),
      Group(2, "OffDohei", true, false,
            {{"OffDoheiUnit", 1, 1, 12},
             {"OffShoushaUnit", 1, 1, 1},
             {"OffYaUnit", 1, 1, 1},
             {"BrokenWall", 1, 1, 1},
             {"SandCloud", 1, 1, 1},
             {"OffDoheiUnit", 2, 1, 11},
             {"OffShoushaUnit", 4, 1, 1},
             {"OffYaUnit", 2, 1, 1},
             {"OffDoheiUnit", 3, 1, 12},
             {"OffYaUnit", 3, 1, 1}}),
      Group(3, "OffHekirekisha", true, false, {{"OffHekirekishaUnit", 1, 1, 1}, {"OffIshiUnit", 1, 1, 1}}),
      Group(4, "OffSeiran", true, false,
            {{"OffSeiranUnit", 1, 1, 1},
             {"OffSeiranYaUnit", 1, 1, 1},
             {"OffSeiranManUnit", 1, 1, 4},
             {"OffSeiranMask", 1, 1, 1}}),
      Group(5, "DefHohei", false, false,
            {{"DefHoheiUnit", 1, 16, 1},
             {"DefHoheiUnit", 2, 2, 1},
             {"DefHoheiUnit", 2, 5, 3},
             {"DefHoheiUnit", 2, 12, 6},
             {"DefHoheiIshiUnit", 1, 1, 2},
             {"DefHoheiUnit", 3, 17, 1}}),
      Group(6, "DefDohei", false, false,
            {{"DefDoheiUnit", 1, 1, 8},
             {"DefYaUnit", 1, 1, 1},
             {"DefDoheiUnit", 2, 1, 11},
             {"DefYaUnit", 2, 1, 1},
             {"DefDoheiUnit", 3, 1, 7},
             {"DefYaUnit", 3, 1, 1}}),
      Group(7, "DefHekirekisha", false, false,
            {{"DefHekirekishaUnit", 1, 1, 1},
             {"DefIshiUnit", 1, 1, 1},
             {"DefHekirekishaUnit", 2, 1, 1},
             {"DefIshiUnit", 2, 1, 1}}),
      Group(8, "OffNegaeriHohei", true, true, {{"OffNegaeriHoheiUnit", 1, 1, 6}}),
      Group(9, "OffNegaeriDohei", true, true, {{"OffNegaeriDoheiUnit", 1, 1, 6}, {"OffNegaeriYaUnit", 1, 1, 1}}),
      Group(10, "OffNegaeriHekirekisha", true, true,
            {{"OffNegaeriHekirekishaUnit", 1, 1, 1}, {"OffNegaeriIshiUnit", 1, 1, 1}}),
      Group(11, "DefNegaeriHohei", false, true, {{"DefNegaeriHoheiUnit", 1, 1, 6}}),
      Group(12, "DefNegaeriKihei", false, true, {{"DefNegaeriKiheiUnit", 1, 1, 5}}),
      Group(13, "DefNegaeriDohei", false, true, {{"DefNegaeriDoheiUnit", 1, 1, 6}, {"DefNegaeriYaUnit", 1, 1, 1}}),
      Group(14, "DefNegaeriHekirekisha", false, true,
            {{"DefNegaeriHekirekishaUnit", 1, 1, 1}, {"DefNegaeriIshiUnit", 1, 1, 1}}),
      Group(15, "DefNegaeriSeiran", false, true,
            {{"DefNegaeriSeiranUnit", 1, 1, 1},
             {"DefNegaeriSeiranYaUnit", 1, 1, 1},
             {"DefNegaeriSeiranManUnit", 1, 1, 3},
             {"DefNegaeriSeiranMask", 1, 1, 1}}),
  };
  return groups;
}

int GetSiegeUnitGroup(bool attacking, bool changedSides, int troopKind) {
  // Troop class: 0 infantry, 1 cavalry, 2 crossbowmen, 3 catapults, 4 siege towers.
  static constexpr int kClass[8] = {0, 0, 1, 1, 2, 4, 3, 1};
  if (troopKind < 0 || troopKind > 7) return -1;
  const int c = kClass[troopKind];
  static constexpr int kAttacking[5] = {0, 1, 2, 3, 4};
  static constexpr int kDefending[5] = {5, -1, 6, 7, -1};
  static constexpr int kAttackingMarked[5] = {8, -1, 9, 10, -1};
  static constexpr int kDefendingMarked[5] = {11, 12, 13, 14, 15};
  if (attacking) return changedSides ? kAttackingMarked[c] : kAttacking[c];
  return changedSides ? kDefendingMarked[c] : kDefending[c];
}
