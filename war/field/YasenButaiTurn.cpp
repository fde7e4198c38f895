// One day of the field battle: the computer's daily stances and orders,
// then every unit's turn in action order, then (in the main process) the
// day end.
#include "war/field/YasenButaiTurn.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldScreen.h"
#include "war/field/FieldView.h"
#include "war/field/YasenAutoButai.h"
#include "world/Bushou.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// An invalid city counts as having no food, so callers can pass on a city without testing it
// first.
int CityFood(const CToshi* c) { return IsValidToshi(c) ? c->GetFood() : 0; }

std::vector<CWarButai*> ActiveOfKind(int k) { return WarButaiWhere(ActiveKindFilter(k)); }

// Units whose orders the player gave keep them.
bool KeepsOrders(const CWarButai* u) { return u->TestMark(kMarkInstructed); }

CWarObjective* Objective(int i) {
  CWarYasenMap* map = GetWarYasenMap();
  return map ? map->GetObjective(i) : nullptr;
}
// Owner 0 is the attacking side; an objective that is missing or not on the map counts as not
// held.
bool HeldByAttacker(int i) {
  const CWarObjective* o = Objective(i);
  return o && o->IsOnMap() && o->GetOwner() == 0;
}
// A null or invalid cell clears the unit's stored cell, so the target of an earlier order does not
// linger under the new one.
void OrderTo(CWarButai* u, int order, const CWarMapPos* cell) {
  u->SetYasenOrder(order);
  if (cell && cell->IsValid())
    u->SetOrderPos(cell->x, cell->y);
  else
    u->ClearOrderPos();
}
CWarMapPos ObjectiveCell(int i) {
  const CWarObjective* o = Objective(i);
  return o ? o->GetPos() : CWarMapPos();
}

}  // namespace

bool IsFieldBattlePlayed() {
  if (WarServices().fieldScreen->IsObserved()) return true;
  const CWarManager* war = GetWarManager();
  return war && (war->HasPlayerAttackerUnit(false) || war->HasPlayerDefenderUnit(false));
}

// ---- daily orders ----

void CWarYasenAutoOrderProcess::Run() {
  IssueDailyOrders();
  m_state = kYasenTaskEnd;
  SetNext(GetParent(), 0);
}

// Example: war 80, intelligence 60 and 10000 soldiers give 80 + 60 + 50 = 190, or 265 with both
// skills. The division drops remainders, so fewer than 200 soldiers add nothing. A unit without an
// officer gets 0.
int CWarYasenAutoOrderProcess::AttackerOrderKeyOf(const CWarButai* u) {
  if (!u || !u->HasBushou()) return 0;
  const CBushou* b = u->GetBushou();
  int key = b->GetWar() + b->GetIntelligence() + b->GetSoldiers() / 200;
  if (b->HasSkill(kSkillPeerless)) key += 50;
  if (b->HasSkill(kSkillNavy)) key += 25;
  return key;
}

std::vector<CWarButai*> CWarYasenAutoOrderProcess::SortedAttackers() {
  std::vector<CWarButai*> units = ActiveOfKind(0);
  // The sort is stable, so units with equal keys keep the order of the filter and the groups dealt
  // out by rank come out the same for the same input.
  std::stable_sort(units.begin(), units.end(), [](const CWarButai* a, const CWarButai* b) {
    return AttackerOrderKeyOf(a) > AttackerOrderKeyOf(b);
  });
  return units;
}

// The order of steps matters: the attacker's groups depend on the stance just chosen, and the
// orders of both main armies read stance and groups together.
void CWarYasenAutoOrderProcess::IssueDailyOrders() {
  if (!GetWarManager()) return;
  if (!ActiveOfKind(0).empty()) {
    ChooseAttackerStance();
    const std::vector<CWarButai*> sorted = SortedAttackers();
    AssignAttackerGroups(sorted);
    OrderAttackerMainArmy(sorted);
  }
  // Later armies follow the stance stored in the war manager. When the main army has no active
  // unit no stance is chosen today, and they go by the one already there.
  if (!ActiveOfKind(1).empty()) OrderAttackerReinforcements();
  if (!ActiveOfKind(2).empty()) OrderAttackerJointArmy();
  if (!ActiveOfKind(3).empty()) {
    ChooseDefenderStance();
    AssignDefenderGroups();
    OrderDefenderMainArmy();
  }
  if (!ActiveOfKind(4).empty()) OrderReliefArmy();
  if (!ActiveOfKind(5).empty()) OrderSupportArmy();
}

void CWarYasenAutoOrderProcess::ChooseAttackerStance() {
  CWarManager* war = GetWarManager();
  const int d = war->GetDaysLeft();
  const int fa = CityFood(war->GetAttackCity()) / war->AttackerStrengthClass();
  const int fd = CityFood(war->GetDefenceCity()) / war->DefenderStrengthClass();
  // Food is weighed per strength class against the days left. With 25 days left, 12 for the
  // defender and 8 for the attacker, 15 > 12 and 8 < 12 give stance 1; with 20 days left, 10 > 12
  // fails.
  if (d - 10 > fd && fa < fd) {
    war->SetAttackerStance(1);
    return;
  }
  // Counts units of army kinds 1 and 2 that are on the field or still waiting. While there is one,
  // the comparison of men below is skipped and stance 5 cannot be chosen.
  int later = 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && (u->GetArmyKind() == 1 || u->GetArmyKind() == 2) &&
        (u->GetState() == kButaiOnField || u->GetState() == kButaiWaiting))
      ++later;
  }
  if (later == 0) {
    const std::int64_t sa = war->SumArmyHeishi(0, true), sd = war->SumArmyHeishi(3, true);
    // The bar drops late in the battle. With 9000 men against 20000, 27000 < 20000 fails at 20
    // days or more, but 18000 < 20000 holds below 20 and gives stance 5.
    if ((3 * sa < sd && d >= 20) || (2 * sa < sd && d < 20)) {
      war->SetAttackerStance(5);
      return;
    }
  }
  war->SetAttackerStance(war->TestFlag(kWarPlanAchieved) ? 4 : 0);
}

void CWarYasenAutoOrderProcess::ChooseDefenderStance() {
  CWarManager* war = GetWarManager();
  const int d = war->GetDaysLeft();
  const std::int64_t sa = war->SumAttackerHeishi(), sd = war->SumDefenderHeishi();
  const int na = war->CountActiveAttackers();
  const CToshi* city = war->GetDefenceCity();
  const int defence = IsValidToshi(city) ? city->GetDefence() : 0;
  const CBushou* staff = war->GetDefenderSangun();
  const bool hasStaff = IsValidBushou(staff);
  // Needs less than half the attacker's men and a defence value that outlasts the days left. Five
  // attackers count 14 * 5 = 70 a day, so over 10 days 700 stays below a defence of 800. From
  // eight units on, the cap of 100 applies.
  if (2 * sd < sa && d * std::min(100, 14 * na) < defence) {
    war->SetDefenderStance(5);
    return;
  }
  if (CityFood(city) <= 0) {
    war->SetDefenderStance(1);
    return;
  }
  // Stance 3 is kept from day to day once taken; just the two tests above can replace it, which is
  // why they come first.
  if (war->GetDefenderStance() == 3) return;
  const int wits = hasStaff ? staff->GetIntelligence() / 3 : 0;
  // The chance is a base less a daily amount times the days left, so it rises as the battle runs
  // on. A staff officer adds a third of his intelligence and uses the higher bases.
  struct Counter {
    int objective, staffBase, staffPerDay, plainBase, plainPerDay;
  };
  static constexpr Counter kCounters[3] = {
      {.objective = 0, .staffBase = 90, .staffPerDay = 3, .plainBase = 30, .plainPerDay = 3},
      {.objective = 3, .staffBase = 150, .staffPerDay = 5, .plainBase = 30, .plainPerDay = 4},
      {.objective = 4, .staffBase = 150, .staffPerDay = 5, .plainBase = 30, .plainPerDay = 4}};
  // Each objective the attacker holds gets its own roll, and the first success ends the search.
  // For objective 0 with 20 days left, a staff officer of intelligence 90 gives 30 + 90 - 60 = 60.
  // Without one it is 30 - 60 = -30, which turns positive only below 10 days.
  for (const Counter& c : kCounters) {
    if (!HeldByAttacker(c.objective)) continue;
    const int chance = hasStaff ? wits + c.staffBase - c.staffPerDay * d : c.plainBase - c.plainPerDay * d;
    if (RandomPercent(chance)) {
      war->SetDefenderStance(3);
      return;
    }
  }
  war->SetDefenderStance(war->TestFlag(kWarPlanAchieved) ? 3 : 2);
}

// The list must come strongest first, as the index picks the group: the first unit gets group 2,
// the next four group 0, the rest group 1. With fewer than five units, or a stance other than 0,
// all get group 0.
void CWarYasenAutoOrderProcess::AssignAttackerGroups(const std::vector<CWarButai*>& sorted) {
  static constexpr int kGroups[10] = {2, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  const CWarManager* war = GetWarManager();
  const bool split = war->GetAttackerStance() == 0 && sorted.size() >= 5;
  for (std::size_t i = 0; i < sorted.size(); ++i)
    // The eleventh and later units follow the table's last group.
    sorted[i]->SetGroup(split ? kGroups[std::min<std::size_t>(i, 9)] : 0);
}

void CWarYasenAutoOrderProcess::AssignDefenderGroups() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  // Groups are dealt out only while the days left still equal kWarDays, so they reflect where a
  // unit stood at the start and do not change as it moves.
  if (!map || war->GetDaysLeft() != kWarDays) return;
  for (CWarButai* u : ActiveOfKind(3)) {
    const CWarMapPos p = u->GetPos();
    if (!p.IsValid()) continue;
    const CWarMapCell* c = map->GetCell(p.x, p.y);
    const int floor = c->GetEntryNumber();
    // The entry number is tested before the objective, so a cell with both a number from 1 to 10
    // and an objective gives group 0.
    if (floor >= 1 && floor <= 10)
      u->SetGroup(0);
    else
      u->SetGroup(c->GetObjectiveIndex() >= 0 ? 2 : 1);
  }
}

// Looks for defenders by the cells of the objectives the attacker holds. The list is emptied
// first, so earlier contents do not survive the call.
int CWarYasenAutoOrderProcess::CollectDefendersOnTakenObjectives(CWarButaiList& list) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarObjectives; ++i) {
    if (!HeldByAttacker(i)) continue;
    const CWarMapPos p = ObjectiveCell(i);
    CWarButai* u = war->GetButaiAt(p.x, p.y);
    if (u && u->IsActive() && u->IsDefender()) list.AddTail(u);
  }
  return list.GetCount();
}

void CWarYasenAutoOrderProcess::OrderAttackerMainArmy(const std::vector<CWarButai*>& sorted) {
  CWarManager* war = GetWarManager();
  CWarButaiList taken(50);
  CollectDefendersOnTakenObjectives(taken);
  const int stance = war->GetAttackerStance();
  const CWarMapPos camp = ObjectiveCell(6);
  for (CWarButai* u : sorted) {
    if (KeepsOrders(u)) continue;
    switch (stance) {
      case 0: {
        const CWarObjective* plan = CWarProcess::FirstPlanObjective(u);
        const CWarObjective* flank = CWarProcess::NextPlanObjective(u);
        const bool surround = war->GetAttackPlan() == kPlanSurround;
        // Under the surround plan group 0 goes for the first objective and the other groups for
        // the next one; under other plans only group 2 goes for the next. If there is none, the
        // unit's former order stands.
        const CWarObjective* take = (surround ? u->GetGroup() == 0 : u->GetGroup() != 2) ? plan : flank;
        if (take) {
          const CWarMapPos cell = take->GetPos();
          OrderTo(u, 3, &cell);
        }
        if (surround || taken.IsEmpty() || u->GetGroup() != 2 || u->GetOrderUnit()) break;
        // The list is not empty here, so a nearest unit is always found; on equal distance the
        // earlier one in the list stays. Group 2 holds one attacker at most, so one such pursuit
        // at most is ordered a day.
        CWarButai* nearest = nullptr;
        int best = 0;
        for (CGameObject* o : taken) {
          auto* v = static_cast<CWarButai*>(o);
          const int dist = u->GetPos().Distance(v->GetPos());
          if (!nearest || dist < best) nearest = v, best = dist;
        }
        taken.Remove(nearest);
        u->SetOrderUnit(nearest);
        // The cell records where the target stands now; the order unit set above is what ties the
        // order to the target itself.
        const CWarMapPos cell = nearest->GetPos();
        OrderTo(u, 1, &cell);
        break;
      }
      case 1:
        OrderTo(u, 7, nullptr);
        break;
      case 4:
        OrderTo(u, 6, nullptr);
        break;
      case 5:
        OrderTo(u, 2, &camp);
        break;
      default:
        break;
    }
  }
}

void CWarYasenAutoOrderProcess::OrderLaterAttackers(int k) {
  const int stance = GetWarManager()->GetAttackerStance();
  for (CWarButai* u : ActiveOfKind(k)) {
    if (KeepsOrders(u)) continue;
    if (stance == 0) {
      if (const CWarObjective* o = CWarProcess::FirstPlanObjective(u)) {
        const CWarMapPos cell = o->GetPos();
        OrderTo(u, 3, &cell);
      } else {
        // Order -1 with no cell replaces the old order, unlike in the main army, where a unit
        // without an objective keeps what it had.
        OrderTo(u, -1, nullptr);
      }
    } else if (stance == 1 || stance == 4) {
      OrderTo(u, 6, nullptr);
    }
  }
}

void CWarYasenAutoOrderProcess::OrderDefenderMainArmy() {
  const int stance = GetWarManager()->GetDefenderStance();
  const CWarMapPos camp = ObjectiveCell(6), home = ObjectiveCell(5);
  for (CWarButai* u : ActiveOfKind(3)) {
    if (KeepsOrders(u)) continue;
    switch (stance) {
      case 1:
        OrderTo(u, 6, nullptr);
        break;
      case 2:
        OrderTo(u, 5, nullptr);
        break;
      case 3:
        // Stance 3 is the only one that looks at the groups from AssignDefenderGroups, so units of
        // one army get different orders here.
        if (u->GetGroup() == 0) OrderTo(u, 5, nullptr);
        if (u->GetGroup() == 1) OrderTo(u, 7, &camp);
        if (u->GetGroup() == 2) OrderTo(u, 6, nullptr);
        break;
      case 5:
        OrderTo(u, 2, &home);
        break;
      default:
        break;
    }
  }
}

bool CWarYasenAutoOrderProcess::FindRallyCell(int k, CWarMapPos& out) {
  const CWarManager* war = GetWarManager();
  const CWarYasenMap* map = GetWarYasenMap();
  const int rally = war ? war->GetArrivalBase(k) : -1;
  bool found = false;
  // There is no early exit, so a later match overwrites an earlier one. Without a map, or with a
  // rally value of 0 or less, the scan is skipped and the output stays untouched.
  for (int y = 0; map && rally > 0 && y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x)
      if (map->GetCell(x, y)->GetEntryNumber() == rally) out.Set(x, y), found = true;
  return found;
}

void CWarYasenAutoOrderProcess::OrderLaterDefenders(int k) {
  const int stance = GetWarManager()->GetDefenderStance();
  const CWarMapPos camp = ObjectiveCell(6);
  for (CWarButai* u : ActiveOfKind(k)) {
    if (KeepsOrders(u)) continue;
    if (stance >= 1 && stance <= 3) {
      // Strength decides here, not the group: 1000 men get order 6, while 999 get order 7 with the
      // cell of objective 6.
      if (u->GetHeishi() >= 1000)
        OrderTo(u, 6, nullptr);
      else
        OrderTo(u, 7, &camp);
    } else if (stance == 5) {
      // The order is set directly because OrderTo would clear the stored cell when given none.
      u->SetYasenOrder(2);
      // Without a rally cell the order cell stays as it was.
      CWarMapPos rally;
      if (FindRallyCell(k, rally)) u->SetOrderPos(rally.x, rally.y);
    }
  }
}

// ---- the unit queue ----

bool CWarYasenButaiTurnProcess::BattleOver() const {
  // The queue also stops when no player's unit is left and the screen is not observed. The main
  // process then finds the result undecided and hands the battle over or ends it.
  CWarManager* war = GetWarManager();
  return !war || war->DecideResult() != 0 || !IsFieldBattlePlayed();
}

void CWarYasenButaiTurnProcess::Step() {
  switch (m_state) {
    case kDayStart:
      DayStart();
      break;
    case kNextUnitTurn:
      NextUnit();
      break;
    case kAfterTurn:
      AfterTurn();
      break;
    case kSceneCheck:
      // A campaign battle's scenes may play after any turn; the check is
      // repeated while scenes play, but never spins: each scene plays once.
      if (m_sceneRuns >= kSceneRunLimit) {
        m_sceneRuns = 0;
        m_state = kNextUnitTurn;
        break;
      }
      // State and flag are set before the check is made. If no check task comes back, the flag
      // stays 0 and the next step simply goes on to the next unit.
      m_state = kAfterSceneCheck;
      m_sceneFlag = 0;
      if (CTask* check = WarServices().fieldHooks->MakeSceneCheck(this, 0, &m_sceneFlag, nullptr, nullptr))
        SetNext(check, 1);
      return;
    case kAfterSceneCheck:
      if (m_sceneFlag == 0) {
        m_sceneRuns = 0;
        m_state = kNextUnitTurn;
        break;
      }
      ++m_sceneRuns;
      if (CWarYasenMap* map = GetWarYasenMap()) {
        map->UpdateSideSight(0);
        map->UpdateSideSight(3);
      }
      GetFieldView()->UpdateView(kFieldUpdateSight, nullptr, nullptr);
      m_state = BattleOver() ? kYasenTaskEnd : kSceneCheck;
      break;
    default:
      m_state = kYasenTaskEnd;
      break;
  }
  // Reaching the end state returns control to the parent within the same step. Other states either
  // run on at the next step or have already queued a child task.
  if (m_state <= kYasenTaskEnd) SetNext(GetParent(), 0);
}

void CWarYasenButaiTurnProcess::DayStart() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!war || !map) {
    m_state = kYasenTaskEnd;
    return;
  }
  war->SetSelectedButai(nullptr);
  map->UpdateSideSight(0);
  war->RevealAllForAttacker();
  map->UpdateSideSight(3);
  war->RevealAllForDefender();
  CFieldView* view = GetFieldView();
  view->UpdateView(kFieldUpdateAll, nullptr, nullptr);
  // The queue is a snapshot taken once a day: a unit that becomes active later today is not in it,
  // and one that falls is skipped when drawn.
  FillWarButaiList(m_units, IsActiveButai, ActionOrderKey, 1);
  if (m_units.IsEmpty()) {
    m_state = kYasenTaskEnd;
    return;
  }
  // The day opens on the player's army, on the first of his units to act:
  // the computer's units moving first would otherwise play out wherever the
  // view was left, and on the small screen's window onto the field that is
  // often a stretch of empty map while the player waits.
  for (CGameObject* o : m_units)
    if (auto* u = static_cast<CWarButai*>(o); u->TestMark(kMarkPlayer)) {
      view->ScrollToButai(u);
      break;
    }
  // The state is set before the order process is queued, so the first unit is drawn only after
  // that process has handed control back, with the day's orders in place.
  m_state = kNextUnitTurn;
  SetNext(new CWarYasenAutoOrderProcess(this), 1);
}

void CWarYasenButaiTurnProcess::NextUnit() {
  CWarManager* war = GetWarManager();
  if (m_units.IsEmpty() || !war) {
    m_state = kYasenTaskEnd;
    return;
  }
  auto* u = static_cast<CWarButai*>(m_units.RemoveHead());
  // The state is left unchanged, so the next step draws the following unit.
  if (!u || !u->IsActive()) return;
  war->SetSelectedButai(u);
  CFieldView* view = GetFieldView();
  if (u->TestMark(kMarkPlayer)) view->ScrollToButai(u);
  // Sight, reach and targets are rebuilt right before the unit acts, since units earlier in the
  // queue may have moved or been defeated.
  u->UpdateSightSet();
  u->UpdateReachSet();
  u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy);
  u->ClearPath();
  view->UpdateView(kFieldUpdateActing, nullptr, u);
  m_state = kAfterTurn;
  CTask* turn = nullptr;
  if (u->CanTakePlayerCommand()) turn = WarServices().fieldScreen->MakePlayerTurn(this, u);
  // The automatic command serves units that cannot take the player's orders, and also steps in
  // when the screen makes no player turn.
  if (!turn) turn = new CWarYasenAutoButaiCommand(this, u);
  SetNext(turn, 1);
}

void CWarYasenButaiTurnProcess::AfterTurn() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  // The sweep covers all slots, not just the unit that acted, and runs before BattleOver below, so
  // the result is decided with units out of men already defeated.
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetHeishi() <= 0) DefeatButai(nullptr, u, NoneToshi(), 1, 0, 1, 0);
  }
  if (CWarButai* s = war ? war->GetSelectedButai() : nullptr) s->ClearTargetSet();
  if (map) {
    // Sight is renewed after the sweep, so it is worked out from the units still left.
    map->UpdateSideSight(0);
    map->UpdateSideSight(3);
  }
  GetFieldView()->UpdateView(kFieldUpdateSight, nullptr, nullptr);
  m_state = BattleOver() ? kYasenTaskEnd : kSceneCheck;
}
