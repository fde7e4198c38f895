/*
 * Fights the field battle without display, one state per Run(). After the line-up and, in a new
 * battle, the plans and purchases, it loops over days: m_actions is filled with the active units,
 * Act() picks what the next one does, and a child task runs the day end. Act() returns the state
 * to enter and leaves the choice on the unit itself, as a target position for Melee() and
 * Confuse() or as the unit's own position for TakeObjective(). DecideResult() is asked after each
 * action and each day end, and a result leads to Finish(). The flag kWarAutoField marks the battle
 * as running and is cleared on the ways out.
 */
#include "war/road/WarYasenSetupProcess.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarSakuryaku.h"
#include "war/WarTargetStratagems.h"
#include "war/WarYasenMap.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "war/field/WarYasenOrderCommands.h"
#include "war/field/YasenTurnProcess.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

// Stratagem kinds in the order BuyStratagems() offers them. The -1 entries are skipped, and the
// length of 32 must match the wrap-around there.
const int CWarYasenSetupProcess::kAttackerList[32] = {9,  14, 8,  18, 21, 20, 25, 31, 22, 7,  16, 15, 10, 17, 13, 24,
                                                      23, 11, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Holds kind 19, which the attackers' list lacks, while kind 21 stands only in theirs; the extra
// tests in BuyStratagems() follow this split.
const int CWarYasenSetupProcess::kDefenderList[32] = {9,  14, 19, 8,  7,  27, 29, 18, 31, 30, 28, 26, 16, 15, 10, 17,
                                                      13, 11, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

namespace {
constexpr int kKindFlood = 21, kKindEdict = 19;
constexpr int kFeatureRiverCity = 4;
constexpr int kConfusionMerit = 150;
constexpr int kConfusionCost = 20;

// An edict needs an emperor to issue it: holding his city is not enough
// once he is gone.
bool ProtectsEmperor(const CKunshu* k) { return IsValidKunshu(k) && IsValidKoutei(k->GetProtectedKoutei()); }
}  // namespace

CWarYasenSetupProcess::CWarYasenSetupProcess(CTask* parent, int continued)
    : CWarProcess(parent), m_continued(continued ? 1 : 0) {}

CWarYasenSetupProcess::~CWarYasenSetupProcess() {
  // Covers a battle destroyed midway. The manager may already be gone, hence the test.
  if (WarManagerExists()) GetWarManager()->ClearFlag(kWarAutoField);
}

bool CWarYasenSetupProcess::Start() {
  // Fought without display: the report of such battles is built from the
  // war's marks and results, not from the texts, so nothing is logged.
  SetShowMessages(false);
  return true;
}

int CWarYasenSetupProcess::DrawAttackPlan() {
  const int r = RandomInt(100);
  // Draws 0-49 give the front, 50-69 the left, 70-89 the right and 90-99 the surround plan.
  return r < 50 ? kPlanFront : r < 70 ? kPlanLeft : r < 90 ? kPlanRight : kPlanSurround;
}
int CWarYasenSetupProcess::DrawDefencePlan() {
  const int r = RandomInt(100);
  // Ambush and holding the city have 10 percent each, interception the other 80.
  return r < 80 ? kPlanIntercept : r < 90 ? kPlanAmbush : kPlanHoldCity;
}

// Places the waiting units of one army kind, each in the first free column of its first row, then
// of its second. A unit that finds both rows full stays waiting.
void CWarYasenSetupProcess::LineUp(int k) {
  CWarManager* war = GetWarManager();
  // The commander-in-chief first, the staff officer second, then the most
  // soldiers (a unit never holds the 20,001 that would pass them).
  const std::vector<CWarButai*> units = WarButaiWhere(ArmyKindFilter(k), RoleKey, 0);
  // Rows 0 and 1 face each other, as do 10 and 11; Act() relies on this pairing to find the unit
  // in front.
  const int rows[2] = {k <= 2 ? 0 : 1, k <= 2 ? 10 : 11};
  for (CWarButai* u : units) {
    if (u->GetState() != kButaiWaiting) continue;
    for (int r = 0; r < 2 && u->GetState() == kButaiWaiting; ++r)
      for (int x = 0; x < kWarMapSize; ++x) {
        if (war->IsButaiAt(x, rows[r])) continue;
        u->SetPos(x, rows[r]);
        u->SetState(kButaiOnField);
        u->SetArrivalDay(kWarDays);
        break;
      }
  }
}

// Goes round the side's list, buying an entry that passes the tests with an 80 percent chance. It
// stops when the budget is below 10, when a whole round offered nothing, or when no record can be
// placed.
void CWarYasenSetupProcess::BuyStratagems(int side) {
  CWarManager* war = GetWarManager();
  const int* list = side == 0 ? kAttackerList : kDefenderList;
  auto budget = [&] { return side == 0 ? war->GetAttackerBudget() : war->GetDefenderBudget(); };
  CToshi* city = war->GetDefenceCity();
  int entry = 0;
  bool offered = false;
  for (int seen = 0; budget() >= 10; ++seen) {
    // Once per 32 entries, a round without a usable and affordable kind ends the buying; otherwise
    // the loop would not finish while budget remained.
    if (seen > 0 && seen % 32 == 0) {
      if (!offered) return;
      offered = false;
    }
    const int k = list[entry];
    entry = (entry + 1) % 32;
    if (k < 0) continue;
    if (side == 0 ? !war->CanAttackerUseSakuryaku(k) : !war->CanDefenderUseSakuryaku(k)) continue;
    // The 20 % draw comes before the other tests, whatever they answer.
    const bool passed = RandomPercent(20);
    if (side == 0 && k == kKindFlood && !(IsValidToshi(city) && city->GetFeature() == kFeatureRiverCity)) continue;
    if (side == 3 && k == kKindEdict && !ProtectsEmperor(war->GetDefenderKunshu())) continue;
    if (GetSakuryakuKindCost(k) > budget()) continue;
    // Set before the draw is applied, so a round in which luck refused everything does not count
    // as empty.
    offered = true;
    if (passed) continue;
    if (!PlaceSakuryaku(k, side, -1, -1)) return;  // every record slot in use
  }
}

// Considers the first placed trap of kinds 0 to 4 and springs it with a 5 percent chance, wherever
// the unit stands: the two positions are not compared. True means that the trap has used up the
// unit's action.
bool CWarYasenSetupProcess::SpringTrap(CWarButai* unit) {
  CWarManager* war = GetWarManager();
  CWarSakuryaku* trap = nullptr;
  for (int i = 0; i < kWarSakuryakuSlots && !trap; ++i) {
    CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r->IsValid() && r->GetKind() <= 4 && r->GetPos().IsValid()) trap = r;
  }
  if (!trap || !RandomPercent(5)) return false;
  const int kind = trap->GetKind();
  switch (kind) {
    case 0:
      war->InflictCasualties(unit, war->GetDefenderSangunButai(true), 0);
      break;
    case 1:
      war->InflictWaterTrapLoss(unit);
      break;
    case 2:
      war->InflictRockTrapLoss(unit);
      break;
    case 3:
      war->InflictPitTrapLoss(unit);
      break;
    default:
      war->InflictPoisonTrapLoss(unit);
      break;
  }
  const CWarMapPos pos = trap->GetPos();
  war->RemoveTrapAt(kind, trap->GetOwner(), pos.x, pos.y);
  // A unit emptied by the trap is defeated; a surviving one costs the attackers a point of morale
  // instead.
  if (unit->GetHeishi() < 1)
    DefeatButai(war->GetDefenderSangunButai(true), unit, NoneToshi(), 0, 0, 1, 0);
  else
    war->SubAttackerMorale(1);
  return true;
}

// Looks up whoever stands on the target position now; null when no target is set or the cell is
// empty.
CWarButai* CWarYasenSetupProcess::TargetOf(CWarButai* x) const {
  CWarManager* war = GetWarManager();
  const CWarMapPos& t = x->GetTargetPos();
  return t.IsValid() ? war->GetButaiAt(t.x, t.y) : nullptr;
}

// Tries, in order, a trap, the enemy directly in front, an objective for an attacker with nobody
// in front, and last the enemy's leading unit at any distance.
int CWarYasenSetupProcess::Act(CWarButai* x) {
  CWarManager* war = GetWarManager();
  // The list was filled at the start of the day, so a unit defeated since then still comes up and
  // is passed over.
  if (!x->IsActive()) return kAfterAction;
  if (x->IsAttacker() && SpringTrap(x)) return kAfterAction;
  war->SetSelectedButai(x);
  const CWarMapPos pos = x->GetPos();
  // Swaps the rows of a pair: 0 becomes 1, 11 becomes 10.
  const int fy = pos.y % 2 == 0 ? pos.y + 1 : pos.y - 1;
  CWarButai* front = war->GetButaiAt(pos.x, fy);
  if (front && front->IsActive() && CWarManager::AreEnemies(x, front)) {
    x->SetTargetPos(pos.x, fy);
    // Confusion is tried when the days left divide by five, on a target not yet confused, by an
    // officer with more intelligence than war and at least 20 stratagem points.
    if (war->GetDaysLeft() % 5 == 0 && !front->IsConfused() && x->GetStratagemPoints() >= kConfusionCost &&
        x->GetBushou()->GetIntelligence() > x->GetBushou()->GetWar())
      return kConfuse;
    return kMelee;
  }
  if (!front && x->IsAttacker()) {
    CWarYasenMap* map = GetWarYasenMap();
    CWarObjective* ahead = map->GetObjectiveAt(pos.x, fy);
    if (ahead && ahead->IsHeldByEnemyOf(x)) {
      // The unit moves onto the cell first, because TakeObjective() finds the objective by the
      // unit's own position.
      x->SetPos(pos.x, fy);
      return kTakeObjective;
    }
    // Otherwise the first enemy-held objective with no unit on it is taken, without regard to
    // distance.
    for (int i = 0; i < 6; ++i) {
      CWarObjective* o = map->GetObjective(i);
      if (!o || !o->IsOnMap() || !o->IsHeldByEnemyOf(x)) continue;
      const CWarMapPos& c = o->GetPos();
      if (war->IsButaiAt(c.x, c.y)) continue;
      x->SetPos(c.x, c.y);
      return kTakeObjective;
    }
  }
  // An ally in front, an empty front or nothing to take: strike the enemy's
  // leading unit wherever it stands.
  const int enemySide = x->IsAttacker() ? 3 : 0;
  CWarButai* chief = war->GetSideSoudaishouButai(enemySide);
  if (!chief || !chief->IsActive()) chief = war->GetSideSangunButai(enemySide);
  if (!chief || !chief->IsActive()) {
    // With neither leading unit active, the enemy with the most soldiers is chosen; on a tie the
    // lower slot wins.
    chief = nullptr;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && CWarManager::AreEnemies(x, u) && (!chief || u->GetHeishi() > chief->GetHeishi())) chief = u;
    }
  }
  if (!chief) return kAfterAction;
  x->SetTargetPos(chief->GetPos().x, chief->GetPos().y);
  return kMelee;
}

void CWarYasenSetupProcess::Melee(CWarButai* x) {
  CWarButai* y = TargetOf(x);
  if (!y || !y->IsActive() || !x->IsActive()) return;
  CWarYasenChokusetsuCommand rule(this, x, 1);
  rule.ComputeDamage(x, y, 1);
  int ly = rule.GetDamage();
  // Both losses are computed before either is applied, so x suffers the full counter-blow even
  // when y is wiped out, and both can fall in one exchange.
  const int lx = rule.GetCounterDamage();
  RaiseBuryoku(x->GetBushou(), 1, 2);
  // A confused target loses half as much again, up to its last soldier: 400 against a unit of 500
  // becomes 600 and is cut to 500.
  if (y->IsConfused()) ly = std::min(ly * 3 / 2, y->GetHeishi());
  CBushou* yb = y->GetBushou();
  // The percentage of the loss that becomes wounded: charisma 80 and training 60 give 46 to 54.
  const int wy = RandomInt(yb->GetCharisma() / 10 + 1) + yb->GetTraining() / 10 + 40;
  y->LoseHeishi(x, ly, true);
  y->SetWounded(y->GetWounded() + ly * wy / 100);
  if (y->GetHeishi() < 1) DefeatButai(x, y, NoneToshi(), 0, 0, 1, 0);
  CBushou* xb = x->GetBushou();
  const int wx = RandomInt(xb->GetCharisma() / 10 + 1) + xb->GetTraining() / 10 + 40;
  x->LoseHeishi(y, lx, true);
  x->SetWounded(x->GetWounded() + lx * wx / 100);
  if (x->GetHeishi() < 1) DefeatButai(y, x, NoneToshi(), 0, 0, 1, 0);
}

void CWarYasenSetupProcess::Confuse(CWarButai* x) {
  CWarButai* y = TargetOf(x);
  if (!y || !y->IsActive()) return;
  // A failed attempt costs no points. On success the cost cannot take them below zero, since Act()
  // has checked for 20.
  if (!RandomPercent(CWarKonranCommand::ConfusionChance(x, y))) return;
  y->SetMark(kMarkConfused);
  x->SetStratagemPoints(x->GetStratagemPoints() - kConfusionCost);
  x->AddMerit(kConfusionMerit);
  RaiseChiryoku(x->GetBushou(), 1, 2);
}

void CWarYasenSetupProcess::TakeObjective(CWarButai* x) {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  const CWarMapPos pos = x->GetPos();
  CWarObjective* obj = map->GetObjectiveAt(pos.x, pos.y);
  if (!obj) return;
  CWarYasenSenryouCommand rule(this, x);
  // What is left stays on the objective, so several actions can wear it down together.
  const int left = std::max(obj->GetDurability() - rule.ComputePower(x), 0);
  obj->SetDurability(left);
  if (left == 0) {
    // The owner changes before CheckPlanObjectives() is asked, so that the test can count this
    // capture.
    obj->SetOwner(0);
    const CWarMapCell* cell = map->GetCell(pos.x, pos.y);
    // An objective of the plan pays double merit and moves the morale of both sides; another pays
    // single merit and leaves morale alone.
    if (obj->IsPlanTarget()) {
      x->AddMerit(2 * cell->GetCaptureMerit());
      war->AddAttackerMorale(cell->GetCaptureMorale());
      war->SubDefenderMorale(cell->GetCaptureMorale());
    } else {
      x->AddMerit(cell->GetCaptureMerit());
    }
    if (CheckPlanObjectives(0)) x->AddMerit(1000);
  }
  RaiseBuryoku(x->GetBushou(), 1, 2);
}

void CWarYasenSetupProcess::CheckMorale() {
  CWarManager* war = GetWarManager();
  // Attackers who are outnumbered in active units have a 5 percent chance of losing 10 morale;
  // this check has no counterpart for the defenders.
  if (war->CountActiveAttackers() < war->CountActiveDefenders() && RandomPercent(5)) war->SubAttackerMorale(10);
}

void CWarYasenSetupProcess::Finish() {
  CWarManager* war = GetWarManager();
  war->SetFlag(kWarAutoDecided);
  // Kept apart from the war's result, which a following siege sets back to undecided.
  war->SetFieldResult(war->GetResult());
  war->ClearFlag(kWarAutoField);
  m_state = 2;
}

void CWarYasenSetupProcess::Run() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      war->SetFlag(kWarAutoField);
      m_state = kLineUp;
      return;
    case kLineUp:
      if (CWarYasenMap* map = GetWarYasenMap()) map->ReduceToObjectives();
      for (int k = 0; k < kWarArmyKinds; ++k) LineUp(k);
      // A continued battle goes past the plans and purchases, and the history step then records
      // nothing for it.
      m_state = m_continued ? kRecordHistory : kAttackPlan;
      return;
    case kAttackPlan:
      // A plan already set is kept; the draw fills in a missing one.
      if (war->GetAttackPlan() == kPlanNone) war->SetAttackPlan(DrawAttackPlan());
      BuyStratagems(0);
      m_state = kDefencePlan;
      return;
    case kDefencePlan: {
      if (war->GetDefencePlan() == kPlanNone) war->SetDefencePlan(DrawDefencePlan());
      for (int i = 0; i < 5; ++i) {
        CWarMapNodeList sites(400);
        // Sites are collected afresh for each of up to five fire traps. Stopping at none also
        // keeps the draw below from running on an empty list.
        if (GetWarYasenMap()->CollectFireTrapSites(sites) == 0) break;
        CWarMapNode* site = static_cast<CWarMapNode*>(sites.GetAt(RandomInt(sites.GetCount())));
        PlaceSakuryaku(0, 3, site->GetPos().x, site->GetPos().y);
      }
      BuyStratagems(3);
      m_state = kApplyDefencePlan;
      return;
    }
    case kApplyDefencePlan: {
      const int plan = war->GetDefencePlan();
      // The usual next state; holding the city replaces it further down.
      m_state = kRecordHistory;
      if (plan == kPlanAmbush) {
        // A successful ambush confuses the attackers, a failed one the defenders.
        const bool worked = RandomPercent(GetSurpriseAttackChance());
        for (int i = 0; i < kWarButaiSlots; ++i) {
          CWarButai* u = war->GetButai(i);
          if (u->HasBushou() && (worked ? u->IsAttacker() : u->IsDefender())) u->SetMark(kMarkConfused);
        }
        war->SetAchievedPlan(worked ? 4 : 5);
      } else if (plan == kPlanHoldCity) {
        // Sends the war sequence straight to the automatic siege: the request overrides the field
        // decision it would resume in. No field battle is fought, so Finish() and its field result
        // are skipped.
        PostRequest(CWarSequenceProcess::kTypeCode, CWarSequenceProcess::kRequestAutoSiege);
        war->SetAchievedPlan(kPlanHoldCity);
        war->ClearFlag(kWarAutoField);
        m_state = 2;
      }
      return;
    }
    case kRecordHistory:
      if (!m_continued) RecordFieldBattleHistory();
      m_state = kLobbiedDefect;
      return;
    case kLobbiedDefect:
      DefectLobbiedUnits(1);
      m_state = war->DecideResult() ? kFinish : kOrderUnits;
      return;
    case kOrderUnits: {
      FillWarButaiList(m_actions, IsActiveButai, ActionOrderKey, 1);
      m_state = kNextUnit;
      return;
    }
    case kNextUnit:
      m_current = m_actions.IsEmpty() ? nullptr : static_cast<CWarButai*>(m_actions.RemoveHead());
      // Act() may itself name kAfterAction, when the unit has nothing further to do.
      m_state = m_current ? Act(m_current) : kAfterAction;
      return;
    case kMelee:
      Melee(m_current);
      m_state = kAfterAction;
      return;
    case kConfuse:
      Confuse(m_current);
      m_state = kAfterAction;
      return;
    case kTakeObjective:
      TakeObjective(m_current);
      m_state = kAfterAction;
      return;
    case kAfterAction:
      // A result ends the battle at once, even with units still waiting in m_actions.
      if (war->DecideResult())
        m_state = kFinish;
      else
        m_state = m_actions.IsEmpty() ? kDay : kNextUnit;
      return;
    case kDay: {
      // Set before the child starts, so the battle resumes here once the day end is over.
      m_state = kAfterDay;
      auto* day = new CWarYasenTurnProcess(this, 1, 1);
      day->SetShowMessages(false);
      SetNext(day, 1);
      return;
    }
    case kAfterDay:
      m_state = war->DecideResult() ? kFinish : kCheckMorale;
      return;
    case kCheckMorale:
      CheckMorale();
      m_state = kOrderUnits;
      return;
    case kFinish:
      Finish();
      return;
    default:
      // Reached with state 2; clearing the flag again after Finish() changes nothing.
      war->ClearFlag(kWarAutoField);
      SetNext(GetParent(), 0);
      return;
  }
}
