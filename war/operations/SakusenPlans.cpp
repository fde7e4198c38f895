/*
 * Makes the computer's war decisions for either side: weighs the armies, rolls a plan, places the
 * intercepting army, lays traps and spends the stratagem budget. Run does a side's whole Work in
 * one call and returns control to the parent; the mode says which parts take place. Both sides
 * share the purchase, where ChooseCategory picks a table row and BuyRecords walks it with Accepts
 * as filter. The plan must be stored in the war manager first, because trap count, deployment and
 * the defender's category read it.
 */
#include "war/operations/SakusenPlans.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {
constexpr int kRows = 12, kEntries = 15;
// Record kinds bought by category row (1-12), read cyclically.
constexpr int kAttackerRows[kRows][kEntries] = {
    {16, 15, 14, 9, 11, 14, 7, 14, 8, 14, 14, 14, 17, 9, 24},
    {16, 15, 13, 9, 11, 13, 7, 13, 8, 13, 13, 13, 17, 9, 24},
    {15, 7, 24, 7, 7, 17, 7, 7, 8, 7, 9, 7, 8, 9, 24},
    {15, 8, 8, 20, 8, 9, 8, 7, 8, 8, 24, 8, 18, 9, 24},
    {16, 15, 6, 9, 6, 7, 6, 6, 8, 6, 6, 6, 17, 9, 24},
    {16, 9, 9, 10, 9, 7, 9, 8, 9, 6, 18, 20, 22, 9, 24},
    {15, 17, 24, 17, 17, 7, 17, 8, 17, 9, 17, 8, 9, 7, 20},
    {16, 15, 8, 17, 6, 7, 10, 18, 9, 24, 20, 22, 21, 31, 5},
    {11, 12, 5, 10, 18, 23, 6, 8, 9, 24, 21, 31, 16, 15, 25},
    {22, 24, 20, 7, 17, 16, 15, 8, 9, 10, 18, 21, 31, 11, 25},
    {10, 18, 25, 22, 24, 20, 16, 15, 8, 9, 7, 17, 21, 31, 11},
    {11, 22, 24, 20, 23, 16, 15, 21, 31, 10, 18, 8, 9, 25, 23},
};
constexpr int kDefenderRows[kRows][kEntries] = {
    {16, 15, 14, 9, 11, 14, 7, 14, 8, 14, 14, 14, 17, 9, 29},
    {16, 15, 13, 9, 11, 13, 7, 13, 8, 13, 13, 13, 17, 9, 29},
    {15, 7, 29, 7, 7, 17, 7, 7, 8, 7, 9, 7, 8, 9, 28},
    {15, 8, 8, 29, 8, 9, 8, 7, 8, 8, 28, 8, 18, 9, 29},
    {16, 15, 6, 9, 6, 7, 6, 6, 8, 6, 6, 6, 17, 9, 29},
    {16, 5, 5, 9, 5, 7, 5, 5, 8, 5, 6, 9, 9, 9, 29},
    {15, 17, 28, 17, 17, 7, 17, 8, 17, 9, 17, 8, 9, 7, 29},
    {19, 16, 15, 8, 17, 6, 5, 7, 10, 18, 9, 28, 29, 30, 31},
    {19, 11, 12, 5, 10, 18, 6, 8, 9, 28, 29, 30, 31, 16, 15},
    {27, 19, 28, 29, 7, 17, 16, 15, 8, 9, 10, 18, 30, 31, 11},
    {27, 19, 28, 29, 30, 31, 16, 15, 8, 9, 10, 18, 11, 28, 29},
    {27, 19, 30, 11, 31, 10, 18, 28, 29, 16, 15, 8, 9, 28, 29},
};

constexpr int kBuyLinked = 5, kBuySpy = 15, kBuyRelief = 16, kBuyEdict = 19, kBuyFlood = 21;
constexpr int kRiverCityFeature = 4;

struct ArmyCounts {
  int n[kWarArmyKinds] = {};
  long long attackers = 0, defenders = 0;  // soldiers
  int A() const { return n[0] + n[1] + n[2]; }
  int D() const { return n[3] + n[4] + n[5]; }
};
ArmyCounts CountArmies() {
  ArmyCounts c;
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    const int k = u->GetArmyKind();
    if (!u->HasBushou() || k < 0 || k >= kWarArmyKinds) continue;
    ++c.n[k];
    (u->IsAttacker() ? c.attackers : c.defenders) += u->GetHeishi();
  }
  return c;
}

bool IsObjectiveOnMap(int index) {
  CWarYasenMap* map = GetWarYasenMap();
  const CWarObjective* o = map ? map->GetObjective(index) : nullptr;
  return o && o->IsOnMap();
}

bool HasValidArmyOfficer(int k) { return IsValidBushou(GetWarManager()->GetArmyBushou(k)); }

bool HasFreeRecordSlot() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarSakuryakuSlots; ++i)
    if (!war->GetSakuryaku(i)->IsValid()) return true;
  return false;
}

// Units of the army kind with an officer: commander-in-chief first, then the
// staff, then by soldiers, most first (slot order among equals).
std::vector<CWarButai*> MainArmyInPlacementOrder(int k) {
  CWarManager* war = GetWarManager();
  std::vector<CWarButai*> units;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && u->GetArmyKind() == k) units.push_back(u);
  }
  // The fixed keys keep both roles in front as long as no unit has more than 20000 soldiers.
  auto key = [](const CWarButai* u) {
    return u->GetRole() == kRoleSoudaishou ? 20002 : u->GetRole() == kRoleSangun ? 20001 : u->GetHeishi();
  };
  std::stable_sort(units.begin(), units.end(), [&](const CWarButai* a, const CWarButai* b) { return key(a) > key(b); });
  return units;
}

// A random penalty for a trap site's key, where the lowest key wins: 2 to 5 on terrain 1 and 8,
// for instance. Terrain without a penalty makes no draw, so a change here shifts the later random
// results of the same seed.
int TerrainTerm(const CWarMapCell* cell) {
  switch (cell->GetTerrain()) {
    case 1:
    case 8:
      return RandomInt(4) + 2;
    case 2:
      return cell->GetStructure() != 0 && cell->GetStructure() != 1 ? RandomInt(10) + 5 : 0;
    case 5:
    case 6:
      return RandomInt(2) + 1;
    case 7:
      return RandomInt(6) + 3;
    case 9:
      return RandomInt(8) + 4;
    default:
      return 0;
  }
}
// Penalises coordinates 0, 1, 18 and 19 of the 20-cell axis; base 20 gives 20 to 29. Inside, it
// returns 0 without a draw.
int EdgeTerm(int v, int base) { return (v < 2 || v > 17) ? RandomInt(10) + base : 0; }
}  // namespace

namespace sakusen {
// Negative weights become 0, then each is shifted by the same amount to bring the sum close to
// 100. {120, 40, 40, 60} sums to 260, so each loses 40 and {80, 0, 0, 20} remains. A small weight
// can end below zero.
void NormaliseAttackWeights(int w[4]) {
  int s = 0;
  for (int i = 0; i < 4; ++i) s += (w[i] = std::max(w[i], 0));
  for (int i = 0; i < 4; ++i) w[i] += s <= 100 ? (100 - s) / 4 : -((s - 100) / 4);
}
// The + 1 makes up for the division's remainder, so the sum ends at 100 to 103 and a roll of 0 to
// 99 always hits a plan. {85, 0, 0} becomes {91, 6, 6}: a plan clamped to 0 still gets a small
// share when the total was low.
void NormaliseDefenceWeights(int w[3]) {
  int s = 0;
  for (int i = 0; i < 3; ++i) s += (w[i] = std::max(w[i], 0));
  for (int i = 0; i < 3; ++i) w[i] += s <= 100 ? (100 - s) / 3 + 1 : -((s - 100) / 3);
}
// Takes the first plan whose running sum exceeds r. With {90, -10, 20} the sums are 90, 80 and
// 100: rolls 0 to 89 give the first plan, 90 to 99 the third, and the negative one is out of reach
// because it lowers the sum. If no sum exceeds r, the current plan stays.
int PickPlan(const int* w, int count, int first, int r, int current) {
  int sum = 0;
  for (int i = 0; i < count; ++i)
    if (r < (sum += w[i])) return first + i;
  return current;
}
int PurchaseEntry(int side, int category, int entry) {
  if (category < 1 || category > kRows) return -1;
  entry %= kEntries;
  return side == 0 ? kAttackerRows[category - 1][entry] : kDefenderRows[category - 1][entry];
}
}  // namespace sakusen

// ---- the shared purchase ----

CWarPlanProcess::CWarPlanProcess(int side, CTask* parent, int mode) : CWarSakusenProcess(side, parent), m_mode(mode) {}

void CWarPlanProcess::Run() {
  if (m_state == kStart) {
    Work();
    // The war's panels follow what the staff chose and spent: the council's
    // gauge and figure must read the budget the strategy preparation then
    // opens on, not the one before the purchase.
    RefreshView(sakusen::kRefreshInfoWindows);
    m_state = 2;
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

int CWarPlanProcess::Budget() const {
  CWarManager* war = GetWarManager();
  return GetSide() == 0 ? war->GetAttackerBudget() : war->GetDefenderBudget();
}
CBushou* CWarPlanProcess::Staff() const {
  CWarManager* war = GetWarManager();
  return GetSide() == 0 ? war->GetAttackerSangun(true) : war->GetDefenderSangun(true);
}

// Returns the table row to buy from, or 0 without a valid staff officer, which makes BuyRecords do
// nothing.
int CWarPlanProcess::ChooseCategory() {
  CBushou* staff = Staff();
  if (!IsValidBushou(staff)) return 0;
  CWarManager* war = GetWarManager();
  const bool attacker = GetSide() == 0;
  auto can = [&](int k) { return attacker ? war->CanAttackerUseSakuryaku(k) : war->CanDefenderUseSakuryaku(k); };
  const int i = staff->GetIntelligence();
  const int t = staff->GetStrategyTendency();
  const bool holding = war->GetDefencePlan() == kPlanHoldCity;
  // True only for a defender holding the city: it shuts out rows 5 and 6 and moves the fallback
  // from rows 8 and 9 to rows 10 to 12.
  const bool p6 = !attacker && holding;
  // Intelligence of 80 or more has a 30 percent chance to try the specialised rows. The first test
  // that passes decides, and a tested kind is the one its row repeats most. With kind 14 usable,
  // row 1 comes up in 24 percent of cases (80 percent of 30).
  if (i >= 80 && RandomPercent(30)) {
    if (can(14) && RandomPercent(80)) return 1;
    if (can(13) && RandomPercent(80)) return 2;
    if (can(6) && !p6 && RandomPercent(80)) return 5;
    if (can(8) && RandomPercent(50)) return 4;
    if (attacker ? (can(9) && RandomPercent(50)) : (can(5) && !p6 && RandomPercent(50))) return 6;
    if (can(7) && RandomPercent(50)) return 3;
    if (t == 5 && RandomPercent(50)) return 7;
    return 8;
  }
  if (i >= 70) return p6 ? 10 : 8;
  return p6 ? (i < 55 ? 12 : 11) : 9;
}

// Tells whether this side would take kind k now. With draw, a usable kind is refused at random one
// time in five and the cost is left to the caller; without it, the cost is checked here. Usability
// is tested first, so an unusable kind takes no draw.
bool CWarPlanProcess::Accepts(int k, bool draw) const {
  CWarManager* war = GetWarManager();
  const bool attacker = GetSide() == 0;
  if (!(attacker ? war->CanAttackerUseSakuryaku(k) : war->CanDefenderUseSakuryaku(k))) return false;
  if (draw ? RandomPercent(20) : GetSakuryakuKindCost(k) > Budget()) return false;
  CWarYasenMap* map = GetWarYasenMap();
  if (k == kBuyLinked && !(map && map->HasWater())) return false;
  if (k == kBuySpy) {
    const bool informed = draw ? EstimateIntelligence(GetSide()) == 2 : MaxIntelligenceValue(GetSide()) >= 81;
    if (!informed || !HasValidArmyOfficer(attacker ? 5 : 2)) return false;
  }
  if (k == kBuyRelief && !(attacker ? HasValidArmyOfficer(1) || HasValidArmyOfficer(2)
                                     : HasValidArmyOfficer(4) || HasValidArmyOfficer(5)))
    return false;
  if (attacker && k == kBuyFlood) {
    CToshi* city = war->GetDefenceCity();
    if (!(IsValidToshi(city) && city->GetFeature() == kRiverCityFeature)) return false;
  }
  if (!attacker && k == kBuyEdict && !war->CanDefenderCallEdict()) return false;
  return true;
}

// Walks the row cyclically from its first entry and places what passes, until the budget is below
// 10, no slot is free or a round of 15 offers nothing.
void CWarPlanProcess::BuyRecords(int category) {
  if (category < 1 || category > kRows) return;
  int entry = 0, seen = 0;
  bool offered = false;
  while (Budget() >= 10 && HasFreeRecordSlot()) {
    // A whole round of the row with nothing usable and affordable ends it.
    if (seen > 0 && seen % kEntries == 0) {
      if (!offered) return;
      offered = false;
    }
    ++seen;
    const int k = sakusen::PurchaseEntry(GetSide(), category, entry);
    entry = (entry + 1) % kEntries;
    // Noted before the random refusal, so a round of unlucky draws is not mistaken for one with
    // nothing to buy, and the refused kinds get another chance.
    offered = offered || IsOffered(k);
    if (!Accepts(k, true) || GetSakuryakuKindCost(k) > Budget()) continue;
    if (!PlaceSakuryaku(k, GetSide(), -1, -1)) return;  // every record slot in use
  }
}

// ---- the attacker ----

void CWarAttackPlanProcess::ComputeWeights(int w[4]) {
  // Six units in army 0 against four in army 3, two more in army 1, more attacking soldiers and
  // five objectives on the map give {120, 40, 40, 60}, normalised to {80, 0, 0, 20}.
  const ArmyCounts c = CountArmies();
  const int* n = c.n;
  w[0] = w[1] = w[2] = w[3] = 0;
  if (n[0] > n[3]) {
    w[0] += 20;
    if (n[3] < 5) w[3] += 20;
  }
  if (n[1] + n[2] > 0) w[0] += 40, w[1] += 20, w[2] += 20, w[3] += 40;
  if (n[4] + n[5] > 0) w[0] += 20, w[1] -= 20, w[2] -= 20, w[3] -= 20;
  // This compares units, the next test soldiers. From half to double the defender's units, neither
  // branch applies.
  if (c.A() > 2 * c.D())
    w[0] += 20, w[3] += 20;
  else if (2 * c.A() < c.D())
    w[1] += 40, w[2] += 40;
  if (c.attackers > c.defenders)
    w[0] += 20;
  else
    w[1] += 20, w[2] += 20;
  int onMap = 0;
  for (int i = 0; i <= 5; ++i) onMap += IsObjectiveOnMap(i);
  if (onMap == 4)
    w[1] -= 20, w[2] -= 20, w[3] += 40;
  else if (onMap == 5)
    w[0] += 40, w[1] += 20, w[2] += 20;
  else if (onMap == 6)
    w[0] += 40, w[3] -= 40;
  sakusen::NormaliseAttackWeights(w);
}

void CWarAttackPlanProcess::ChoosePlan() {
  int w[4];
  ComputeWeights(w);
  CWarManager* war = GetWarManager();
  war->SetAttackPlan(sakusen::PickPlan(w, 4, kPlanFront, RandomInt(100), war->GetAttackPlan()));
}

void CWarAttackPlanProcess::Work() {
  CWarManager* war = GetWarManager();
  switch (GetMode()) {
    case 0:
      ChoosePlan();
      BuyRecords(ChooseCategory());
      break;
    case 1:
      ChoosePlan();
      // Records not yet laid go and the budget is set anew before buying, so the purchase starts
      // from the leaders' full points with those slots free.
      war->ClearUnlaidSakuryaku(0);
      war->SetAttackerBudget(war->SumAttackerLeaderStratagemPoints());
      BuyRecords(ChooseCategory());
      break;
    case 2:
      BuyRecords(ChooseCategory());
      break;
    case 3:
      ChoosePlan();
      break;
    default:
      break;
  }
}

// ---- the defender ----

void CWarDefencePlanProcess::ComputeWeights(int w[3]) {
  // Weights for interception, ambush and holding the city. Take three units in army 0 against five
  // in army 3, no more soldiers than the defender, attacker morale above 60, the plan unknown,
  // city defence 200 and a chief of tendency 1: {100, -100, 30} is clamped and normalised to {90,
  // -10, 20}.
  const ArmyCounts c = CountArmies();
  const int* n = c.n;
  CWarManager* war = GetWarManager();
  w[0] = 100, w[1] = w[2] = 0;
  if (n[1] > 0) w[0] = 90;
  if (n[2] > 0) w[0] -= 5;
  if (n[4] > 0) w[0] += 10;
  if (n[5] > 0) w[0] += 5;
  if (n[0] > n[3]) {
    // The -100 outweighs the at most 90 that the flag and the chief can add further down, so the
    // ambush enters the normalising at 0.
    w[1] += c.attackers > c.defenders ? 60 : -100;
  } else if (c.attackers <= c.defenders) {
    w[1] -= 100;
    if (c.A() <= 2) w[2] += 60;
  }
  CToshi* city = war->GetDefenceCity();
  // Without a valid city the defence counts as 0, which costs the holding plan 30 points. The bar
  // rises with the attacker's units: 195 for three, 225 for five.
  const int v = IsValidToshi(city) ? city->GetDefence() : 0;
  if (v < 15 * c.A() + 150) w[2] -= 30;
  if (war->TestFlag(kWarDefenderKnowsPlan)) w[1] += 60;
  if (war->GetAttackerMorale() <= 60) w[1] -= 90;
  CBushou* chief = war->GetDefenderSoudaishou(true);
  switch (IsValidBushou(chief) ? chief->GetStrategyTendency() : -1) {
    case 0:
      w[0] += 30, w[1] += 30, w[2] += 30;
      break;
    case 1:
      w[2] += 30;
      break;
    case 2:
    case 6:
      w[0] += 30;
      break;
    case 3:
      w[0] += 30, w[2] += 30;
      break;
    case 4:
      w[0] += 60;
      break;
    case 5:
      w[1] += 30;
      break;
    default:
      break;
  }
  sakusen::NormaliseDefenceWeights(w);
}

void CWarDefencePlanProcess::ChoosePlan() {
  int w[3];
  ComputeWeights(w);
  CWarManager* war = GetWarManager();
  war->SetDefencePlan(sakusen::PickPlan(w, 3, kPlanIntercept, RandomInt(100), war->GetDefencePlan()));
}

void CWarDefencePlanProcess::Work() {
  CWarManager* war = GetWarManager();
  const int mode = GetMode();
  // The plan comes first because traps and purchase category depend on it. Traps come before the
  // purchase because their number is a share of the budget still unspent.
  if (mode == 0 || mode == 1 || mode == 3) {
    ChoosePlan();
    if (war->GetDefencePlan() == kPlanIntercept) {
      // Army 3 is taken off the map before it is placed again, so that positions from an earlier
      // deployment do not block the cells now wanted.
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (!u->HasBushou() || u->GetArmyKind() != 3) continue;
        u->SetState(kButaiWaiting);
        u->SetPos(-1, -1);
      }
      DeployInterception();
    }
  }
  if (mode == 0 && war->GetDefencePlan() != kPlanHoldCity) LayTraps();
  if (mode == 1) {
    // Unlaid records are refunded while they still exist, since clearing them first would lose
    // their cost. Laid ones are neither refunded nor cleared.
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      CWarSakuryaku* r = war->GetSakuryaku(i);
      if (!r->IsValid() || r->GetOwner() != 3 || r->IsSet()) continue;
      war->SetDefenderBudget(war->GetDefenderBudget() + r->GetCost());
    }
    war->ClearUnlaidSakuryaku(3);
  }
  if (mode == 0 || mode == 1 || mode == 2) BuyRecords(ChooseCategory());
}

// Puts the unit on the objective or, if that cell is taken, on the first suitable free cell around
// it, scanning row by row. False means the unit was not placed: the objective is unknown, off the
// map or not of owner 1, or there is no room.
bool CWarDefencePlanProcess::SendToObjective(CWarButai* unit, int objective) {
  CWarYasenMap* map = GetWarYasenMap();
  CWarManager* war = GetWarManager();
  CWarObjective* o = map && objective >= 0 && objective < kWarObjectives ? map->GetObjective(objective) : nullptr;
  if (!o || !o->IsOnMap() || o->GetOwner() != 1) return false;
  const CWarMapPos at = o->GetPos();
  if (!war->IsButaiAt(at.x, at.y)) {
    war->PlaceArrivingButai(unit, at.x, at.y);
    return true;
  }
  for (int i = 0; i < kWarMapCells; ++i) {
    const int x = i % kWarMapSize, y = i / kWarMapSize;
    if (at.Distance(x, y) > 1) continue;
    const CWarMapCell* cell = map->GetCell(x, y);
    if (cell->GetObjectiveIndex() != -1 || cell->GetEntryNumber() == -1 || war->IsButaiAt(x, y)) continue;
    war->PlaceArrivingButai(unit, x, y);
    return true;
  }
  return false;
}

bool CWarDefencePlanProcess::SendToArrivalCell(CWarButai* unit) {
  CWarYasenMap* map = GetWarYasenMap();
  CWarMapPos cell;
  if (!map || !map->FindArrivalCell(3, cell)) return false;
  GetWarManager()->PlaceArrivingButai(unit, cell.x, cell.y);
  return true;
}

// Sends the first unit to objective 5 and the others towards one target chosen from the attack
// plan the council expects. A target of -1 scatters them over objectives 0 to 4 instead. From the
// third unit on, one that finds no room at its objective falls back to the arrival cell.
void CWarDefencePlanProcess::DeployInterception() {
  CWarManager* war = GetWarManager();
  const std::vector<CWarButai*> units = MainArmyInPlacementOrder(3);
  if (units.empty()) return;
  int target = -1;
  switch (war->GetCouncilChoice()) {
    case kPlanRight:
      target = 3;
      break;
    case kPlanLeft:
      target = 4;
      break;
    case kPlanFront:
    case kPlanSurround:
      for (int j : {0, 2, 1})
        if (target < 0 && IsObjectiveOnMap(j)) target = j;
      break;
    case kPlanNone:
      if (RandomPercent(50)) {
        CToshi* city = war->GetDefenceCity();
        CSpot* place = IsValidToshi(city) ? city->GetSpotTo(war->GetAttackCity()) : nullptr;
        if (IsValidSpot(place)) target = SpotObjectiveIndex(place->GetLayoutNumber());
      }
      break;
    default:
      break;
  }
  SendToObjective(units[0], 5);
  for (std::size_t i = 1; i < units.size(); ++i) {
    CWarButai* u = units[i];
    if (target < 0) {
      // The second unit, the staff when both roles are present, goes straight to the arrival cell.
      // Testing i == 1 first means no objective is drawn for it.
      if (i == 1 || !SendToObjective(u, RandomInt(5))) SendToArrivalCell(u);
    } else if (i == 1) {
      if (u->GetRole() == kRoleSangun)
        SendToArrivalCell(u);
      else
        SendToObjective(u, target);
    } else if (!SendToObjective(u, target)) {
      SendToArrivalCell(u);
    }
  }
}

// Kinds 1 to 4 get their weight divided by h, the weight one trap stands for, and kind 0 gets what
// is left, so rounding losses land there. Ten traps over {20, 30, 25, 15, 10} make h 10 and the
// split {3, 3, 2, 1, 1}.
void CWarDefencePlanProcess::SplitTraps(int n, const int weights[5], int out[5]) {
  int sum = 0;
  for (int k = 0; k < 5; ++k) sum += weights[k];
  // Weights summing to less than n would make the share 0.
  const int h = std::max(n > 0 ? sum / n : 0, 1);
  out[0] = n;
  for (int k = 1; k < 5; ++k) {
    out[k] = weights[k] / h;
    out[0] -= out[k];
  }
}

void CWarDefencePlanProcess::LayTraps() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  CBushou* staff = Staff();
  if (!map || !IsValidBushou(staff)) return;
  const int i = staff->GetIntelligence(), t = staff->GetStrategyTendency();
  // The percentage of the budget meant for traps, higher for a less intelligent staff.
  // Intelligence 70 and tendency 5 give 6 + 50 = 56, which an ambush cuts to 22. Of a budget of
  // 200 that is 44 points, enough for two traps at 15 each.
  int x = (100 - i) / 5 + (t == 1 ? 20 : t == 5 ? 50 : t == 6 ? 40 : 30);
  if (war->GetDefencePlan() == kPlanAmbush) x = x * 4 / 10;
  const int n = ((x * war->GetDefenderBudget()) / 100) / 15;
  if (n <= 0) return;
  int weights[5], count[5];
  for (int k = 0; k < 5; ++k) weights[k] = map->GetTrapSiteWeight(k);
  SplitTraps(n, weights, count);
  // A kind stops at its first attempt that lays nothing.
  for (int k = 0; k < 5; ++k)
    for (int j = 0; j < count[k]; ++j)
      if (!LayTrap(k)) break;
}

int CWarDefencePlanProcess::ChooseTrapObjective() const {
  const int known = GetWarManager()->GetCouncilChoice();
  if (known < kPlanFront || known > kPlanSurround) return -1;
  bool candidate[kWarObjectives] = {};
  auto front = [&] {
    for (int j : {0, 2, 1}) candidate[j] = IsObjectiveOnMap(j);
  };
  switch (known) {
    case kPlanFront:
      front();
      candidate[5] = true;
      break;
    case kPlanRight:
      candidate[3] = candidate[5] = true;
      break;
    case kPlanLeft:
      candidate[4] = candidate[5] = true;
      break;
    default:
      front();
      candidate[3] = candidate[4] = true;
      break;
  }
  if (IsObjectiveOnMap(kCampObjective)) candidate[kCampObjective] = true;
  // The scan starts at a random objective and takes the first candidate from there on, so gaps
  // shift the odds. With only 3 and 5 as candidates, starts 4 and 5 give 5 and the other eight
  // give 3.
  const int r = RandomInt(10);
  for (int i = 0; i < kWarObjectives; ++i)
    if (candidate[(r + i) % kWarObjectives]) return (r + i) % kWarObjectives;
  return -1;
}

// Lays one trap at the collected site with the lowest key. With a goal, sites near it are
// favoured; without an objective, sites away from the map's edge; an objective without a valid
// cell leaves one random pick. False means no site or no record placed, which ends this kind in
// LayTraps.
bool CWarDefencePlanProcess::LayTrap(int kind) {
  CWarYasenMap* map = GetWarYasenMap();
  if (!map) return false;
  CWarMapNodeList sites(kWarMapCells);
  map->CollectTrapSites(sites, kind);
  std::vector<CWarMapPos> cells;
  for (CGameObject* o : sites) cells.push_back(static_cast<CWarMapNode*>(o)->GetPos());
  if (cells.empty()) return false;
  const int objective = ChooseTrapObjective();
  CWarMapPos goal;
  if (objective >= 0) goal = map->GetObjective(objective)->GetPos();
  struct Keyed {
    CWarMapPos cell;
    int key;
  };
  std::vector<Keyed> keyed;
  if (objective >= 0 && goal.IsValid()) {
    for (const CWarMapPos& c : cells) {
      // The key's first draw is made, then replaced by the distance.
      RandomInt(5);
      const int m = goal.Distance(c);
      const int add = RandomInt(3);
      // Sites right at the goal are pushed back a little: distance 1 with nothing added gives 3,
      // level with distance 3. The sort is stable, so ties go to the site collected first.
      int key = m + add + (m + add < 3 ? 2 : 0);
      // One draw a statement: the x edge draws before the y edge on every
      // compiler, so a seed lays the same traps wherever it is built.
      key += EdgeTerm(c.x, 20);
      key += EdgeTerm(c.y, 20);
      key += TerrainTerm(map->GetCell(c.x, c.y));
      for (int d = 0; d < 8; ++d) {
        CWarMapPos n = c;
        if (!n.Step8(d) || !n.IsValid()) continue;
        const CWarMapCell* cell = map->GetCell(n.x, n.y);
        // Traps already around a site raise its key, which spreads them out. Kinds 0, 3 and 4
        // count only in even directions, kinds 1 and 2 in all eight.
        if (d % 2 == 0) {
          if (cell->HasTrap(0)) key += RandomInt(7) + 3;
          if (cell->HasTrap(3)) key += RandomInt(5) + 5;
          if (cell->HasTrap(4)) key += RandomInt(7) + 3;
        }
        if (cell->HasTrap(1)) key += RandomInt(5) + 5;
        if (cell->HasTrap(2)) key += RandomInt(5) + 5;
      }
      keyed.push_back({c, key});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  } else if (objective < 0) {
    // These keys only shuffle the sites, so that ties in the second, stable sort do not favour the
    // order of collection.
    for (const CWarMapPos& c : cells) keyed.push_back({c, RandomInt(400)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    for (Keyed& k : keyed) {
      const CWarMapPos& c = k.cell;
      // The draws are taken one statement at a time: the operands of one
      // sum may be evaluated in any order, and every build must draw alike.
      k.key = RandomInt(10);
      // An edge site cannot win while an inner one exists: one edge alone makes the key at least
      // 31, while an inner site reaches at most 10 plus 14 for terrain.
      k.key += (c.x < 2 || c.x > 17) ? RandomInt(10) + 31 : 1;
      k.key += (c.y < 2 || c.y > 17) ? RandomInt(10) + 30 : 0;
      k.key += TerrainTerm(map->GetCell(c.x, c.y));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  } else {
    keyed.push_back({cells[RandomInt(static_cast<int>(cells.size()))], 0});
  }
  const CWarMapPos at = keyed.front().cell;
  return PlaceSakuryaku(kind, 3, at.x, at.y);
}
