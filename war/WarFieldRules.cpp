// The field battle's world between unit actions: fire spreading with the
// wind and burning out, traps sprung where a unit stands, the stratagem
// records bought from the sides' budgets, the morale the attacker's plan
// pays once its objectives fall, the objective a computer-run attacker
// marches on and the chance of the defender's surprise attack.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarProcess.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldHooks.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

// Rain and snow slow fire; heavy rain is handled on its own.
bool IsWetWeather(const CWarManager* war) {
  const CWarWeather* w = war ? war->GetWeather() : nullptr;
  return w && (w->IsRain() || w->IsSnow());
}

bool IsWaterTerrain(int t) { return t == kTerrainRiver || t == kTerrainSea || t == kTerrainShallows; }


// The three cells downwind of (x, y), by wind 0-7.
constexpr std::array<std::array<std::array<int, 2>, 3>, 8> kDownwind = {{
    {{{1, 1}, {0, 1}, {-1, 1}}},
    {{{0, 1}, {-1, 1}, {-1, 0}}},
    {{{-1, 1}, {-1, 0}, {-1, -1}}},
    {{{-1, 0}, {-1, -1}, {0, -1}}},
    {{{-1, -1}, {0, -1}, {1, -1}}},
    {{{0, -1}, {1, -1}, {1, 0}}},
    {{{1, -1}, {1, 0}, {1, 1}}},
    {{{1, 0}, {1, 1}, {0, 1}}},
}};

// The order in which a computer-run attacker marches on them; without a
// plan only on the centre.
constexpr int kPlanOrders[5][5] = {
    {2, 0, 1, -1, -1}, {2, 3, -1, -1, -1}, {2, 4, -1, -1, -1}, {2, 0, 3, 4, 1}, {2, -1, -1, -1, -1}};
constexpr int kPlanBaseMorale[4] = {40, 60, 60, 80};
constexpr int kPlanDueDay[4] = {15, 20, 20, 25};

// The open objectives of the attacker's plan order, at most two.
int OpenInPlanOrder(const CWarButai* unit, CWarObjective* out[2]) {
  const CWarManager* war = GetWarManager();
  const int plan = war ? war->GetAttackPlan() : kPlanNone;
  int n = 0;
  for (int k : kPlanOrders[(plan >= 0 && plan <= 3) ? plan : 4]) {
    if (k < 0) break;
    if (CWarObjective* o = CWarProcess::GetOpenObjective(k, unit)) out[n++] = o;
    if (n == 2) break;
  }
  return n;
}

}  // namespace

// ---- fire ----

void CWarProcess::SpreadFire(int announce) {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!war || !map) return;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x)
      if (map->GetCell(x, y)->IsBurning()) {
        SpreadFireFrom(x, y);
        BurnOut(x, y, announce);
      }
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || !u->TestMark(kMarkBurning)) continue;
    const CWarMapPos pos = u->GetPos();
    SpreadFireFrom(pos.x, pos.y);
    BurnOut(pos.x, pos.y, announce);
  }
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      CWarMapCell* c = map->GetCell(x, y);
      if (!c->IsCatchingFire()) continue;
      if (!c->IsWater()) c->SetBurning();
      c->ClearCatchingFire();
    }
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || !u->TestMark(kMarkFireSpreads)) continue;
    u->SetMark(kMarkBurning);
    u->ClearMark(kMarkFireSpreads);
  }
}

void CWarProcess::SpreadFireFrom(int x, int y) {
  const CWarManager* war = GetWarManager();
  const int wind = war ? war->GetWeather()->GetWind() : kWindNone;
  if (wind < 0 || wind > 7) return;
  for (const auto& d : kDownwind[static_cast<std::size_t>(wind)]) IgniteCell(x + d[0], y + d[1]);
}

void CWarProcess::IgniteCell(int x, int y) {
  CWarManager* war = GetWarManager();
  CWarMapCell* c = FieldCellAt(x, y);
  if (!war || !c) return;
  const bool wet = IsWetWeather(war);
  if (IsWaterTerrain(c->GetTerrain())) {
    CWarButai* u = war->GetButaiAt(x, y);
    if (u && RandomPercent(wet ? 7 : 15)) u->SetMark(kMarkFireSpreads);
    return;
  }
  if (RandomPercent(wet ? c->GetFireChance() / 4 : c->GetFireChance() / 2)) c->SetCatchingFire();
}

void CWarProcess::BurnOut(int x, int y, int announce) {
  CWarManager* war = GetWarManager();
  CWarMapCell* c = FieldCellAt(x, y);
  if (!war || !c) return;
  const bool wet = IsWetWeather(war);
  if (IsWaterTerrain(c->GetTerrain())) {
    CWarButai* u = war->GetButaiAt(x, y);
    if (u && RandomPercent(wet ? 7 : 15)) u->ClearMark(kMarkBurning);
    return;
  }
  if (RandomPercent(wet ? c->GetFireChance() / 4 : c->GetFireChance() / 2)) return;
  c->ClearBurning();
  const int s = c->GetStructure();
  if (s != kStructureBridge && s != kStructureBridge2) return;
  c->SetStructure(kStructureNone);
  if (announce) ShowMessage(FormatWorldMessage(19050), -1);
  if (CWarButai* u = war->GetButaiAt(x, y)) u->SetMark(kMarkFireSpreads);
}

// Heavy rain puts out the fire of every cell: a land cell's own fire, and on
// a water cell (which never burns) the fire of the unit there, as dousing a
// cell does. A unit that carried its fire from the water onto land is not a
// cell's fire and burns on until it dies down by itself. The weather
// stratagem's rain puts out what the day's end rain puts out, no more, so
// both call this one rule.
void CWarProcess::DouseAllFires() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!war || !map || !war->GetWeather()->IsHeavyRain()) return;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      CWarMapCell* c = map->GetCell(x, y);
      if (c->IsWater()) {
        CWarButai* u = war->GetButaiAt(x, y);
        if (u && u->IsActive()) u->ClearMark(kMarkBurning);
      } else {
        c->ClearBurning();
      }
    }
}

// ---- traps and records ----

int CWarProcess::CollectBurningTrapCells(CWarMapNodeList& cells) {
  cells.RemoveAll();
  const CWarYasenMap* map = GetWarYasenMap();
  if (!map) return 0;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      const CWarMapCell* c = map->GetCell(x, y);
      if (c->IsBurning() && c->GetTrapFlags() != 0) cells.AddPos(x, y);
    }
  return cells.GetCount();
}

bool CWarProcess::SpringTrapAt(int x, int y) {
  const CWarMapCell* c = FieldCellAt(x, y);
  if (!c || c->GetTrapFlags() == 0) return false;
  CTask* check = WarServices().fieldHooks->MakeTrapCheck(QueueParent(), x, y);
  if (!check) return false;
  QueueChild(check);
  return true;
}

bool CWarProcess::PlaceSakuryaku(int kind, int owner, int x, int y) {
  CWarManager* war = GetWarManager();
  if (!war || kind < 0 || kind >= kSakuryakuKinds) return false;
  const int cost = GetSakuryakuKindCost(kind);
  const int budget = owner == 0 ? war->GetAttackerBudget() : war->GetDefenderBudget();
  // A war whose record slots are all in use buys nothing and takes nothing.
  if (budget - cost < 0 || !war->AddSakuryaku(kind, owner, x, y)) return false;
  if (owner == 0)
    war->SetAttackerBudget(budget - cost);
  else
    war->SetDefenderBudget(budget - cost);
  return true;
}

const char* CWarProcess::GetSakuryakuKindName(int kind) { return CWarSakuryaku::GetSakuryakuName(kind); }
const char* CWarProcess::GetSakuryakuKindName(const CWarSakuryaku* record) {
  return GetSakuryakuKindName(record ? record->GetKind() : -1);
}
int CWarProcess::GetSakuryakuKindCost(int kind) { return CWarSakuryaku::GetSakuryakuCost(kind); }
int CWarProcess::GetSakuryakuKindCost(const CWarSakuryaku* record) {
  return GetSakuryakuKindCost(record ? record->GetKind() : -1);
}
std::uint32_t CWarProcess::GetSakuryakuKindSkill(int kind) { return CWarSakuryaku::GetSakuryakuSkill(kind); }

// ---- plan objectives and morale ----

int CWarProcess::CheckPlanObjectives(int announce) {
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  if (war->TestFlag(kWarPlanAchieved)) return 1;
  const int plan = war->GetAttackPlan();
  if (war->IsAttackPlanAchieved(plan)) AwardPlanMorale(plan, announce);
  if (!war->TestFlag(kWarPlanAchieved))
    for (int p : {3, 1, 2, 0})
      if (war->IsAttackPlanAchieved(p)) {
        AwardPlanMorale(p, announce);
        break;
      }
  return war->TestFlag(kWarPlanAchieved) ? 1 : 0;
}

void CWarProcess::AwardPlanMorale(int plan, int announce) {
  CWarManager* war = GetWarManager();
  if (!war || plan < 0 || plan > 3) return;
  int base = kPlanBaseMorale[plan];
  const int late = (kWarDays - war->GetDaysLeft()) - kPlanDueDay[plan];
  if (late > 0) base = base * (100 - 3 * late) / 100;
  const int amount = plan == war->GetAttackPlan() ? base : base / 2;
  war->SetAttackerMorale(war->GetAttackerMorale() + amount);
  war->SetDefenderMorale(war->GetDefenderMorale() - amount);
  war->SetFlag(kWarPlanAchieved);
  if (announce) {
    const CString format = FormatWorldMessage(22008);
    ShowMessage(FormatMessageText(format.GetString(),
                                  {CWarManager::GetPlanName(plan), war->GetAttackerMorale(), war->GetDefenderMorale()}),
                -1);
  }
  war->SetAchievedPlan(plan);
}

// ---- objectives of computer-run attackers ----

CWarObjective* CWarProcess::GetOpenObjective(int index, const CWarButai* unit) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarManager* war = GetWarManager();
  CWarObjective* o = map ? map->GetObjective(index) : nullptr;
  if (!o || !war || !o->IsOnMap() || o->GetOwner() != 1) return nullptr;
  // Any other unit on the cell closes it, a defender's as much as an ally's:
  // a defender standing there holds it, and the plan turns to the next
  // objective rather than count it as open ground.
  const CWarButai* there = war->GetButaiAt(o->GetPos().x, o->GetPos().y);
  return (there && there != unit) ? nullptr : o;
}

CWarObjective* CWarProcess::FirstPlanObjective(const CWarButai* unit) {
  CWarObjective* open[2] = {nullptr, nullptr};
  if (OpenInPlanOrder(unit, open) >= 1) return open[0];
  return GetOpenObjective(5, unit);
}

CWarObjective* CWarProcess::NextPlanObjective(const CWarButai* unit) {
  const CWarManager* war = GetWarManager();
  const int plan = war ? war->GetAttackPlan() : kPlanNone;
  if (plan < 0 || plan > 3) return GetOpenObjective(5, unit);
  CWarObjective* open[2] = {nullptr, nullptr};
  if (OpenInPlanOrder(unit, open) == 2) return open[1];
  return GetOpenObjective(5, unit);
}

// ---- the surprise attack ----

int CWarProcess::GetSurpriseAttackChance() {
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  const std::int64_t sa = war->SumArmyHeishi(0, true);
  const std::int64_t sd = war->SumArmyHeishi(3, true);
  if (sd > sa) return 0;
  int weather = 0;
  switch (war->GetWeather()->GetWeather()) {
    case kWeatherFair:
      weather = 1;
      break;
    case kWeatherCloudy:
      weather = 5;
      break;
    case kWeatherRain:
    case kWeatherSnow:
      weather = 15;
      break;
    case kWeatherHeavyRain:
      weather = 30;
      break;
    default:
      break;
  }
  const CBushou* a = IsValidBushou(war->GetAttackerSangun()) ? war->GetAttackerSangun() : war->GetAttackerSoudaishou();
  const CBushou* d = IsValidBushou(war->GetDefenderSangun()) ? war->GetDefenderSangun() : war->GetDefenderSoudaishou();
  // A defending main army without soldiers is as outnumbered as it can be.
  const int ratio = sd <= 0 ? 10 : static_cast<int>(std::min<std::int64_t>(sa / sd, 10));
  const int wisdom =
      (IsValidBushou(d) ? d->GetIntelligence() / 3 : 0) - (IsValidBushou(a) ? a->GetIntelligence() / 3 : 0);
  int chance = wisdom + ratio + weather;
  if (war->TestFlag(kWarDefenderKnowsPlan)) chance += 20;
  return chance;
}
