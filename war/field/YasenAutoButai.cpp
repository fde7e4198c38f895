// The computer's choice of action for one field unit's turn.
#include "war/field/YasenAutoButai.h"

#include <algorithm>
#include <vector>

#include "engine/MessageFormat.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldView.h"
#include "war/field/YasenButaiTurn.h"
#include "war/field/YasenTurnProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

// Command kinds as MakeWarCommand takes them, not to be mixed up with the states that Step
// switches on.
enum : int {
  kKindMove = 2,
  kKindAttack = 4,
  kKindStratagem = 13,
  kKindEvade = 20,
  kKindForcedMarch = 25,
  kKindStandBy = 30,
  kKindRetreat = 31,
  kKindStrategy = 32,
  kKindOccupy = 62,
};

// Copies the cells out, so a caller can loop over them while the unit's own lists are rebuilt.
// Positions start at 1 and 0 marks the end, so an empty list has to begin at 0.
std::vector<CWarMapPos> Cells(const CWarMapNodeList& list) {
  std::vector<CWarMapPos> out;
  CWarMapNodeList::NodePos at = list.IsEmpty() ? 0 : 1;
  while (at) out.push_back(list.GetNextPos(at));
  return out;
}

// Farthest from `from` first; ties keep the list's order.
std::vector<CWarMapPos> FarthestFirst(std::vector<CWarMapPos> cells, const CWarMapPos& from) {
  std::stable_sort(cells.begin(), cells.end(),
                   [&](const CWarMapPos& a, const CWarMapPos& b) { return from.Distance(a) > from.Distance(b); });
  return cells;
}

// Null stands for every miss: no map, an invalid position, no objective under the cell's index, or
// one that is not on the map.
const CWarObjective* ObjectiveOn(const CWarMapPos& p) {
  CWarYasenMap* map = GetWarYasenMap();
  if (!map || !p.IsValid()) return nullptr;
  const int i = map->GetCell(p.x, p.y)->GetObjectiveIndex();
  const CWarObjective* o = map->GetObjective(i);
  return (o && o->IsOnMap()) ? o : nullptr;
}

bool IsOnOrderCell(const CWarButai* u) { return u->GetOrderPos().IsValid() && u->GetOrderPos() == u->GetPos(); }

}  // namespace

CWarYasenAutoButaiCommand::CWarYasenAutoButaiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 1, unit) {}

bool CWarYasenAutoButaiCommand::IsThinker() const {
  // A tie does not count: intelligence 70 with war 70 gives false, 71 with 70 gives true.
  return m_unit && m_unit->HasBushou() && m_unit->GetBushou()->GetIntelligence() > m_unit->GetBushou()->GetWar();
}

// Stores the state to resume in before control goes to the command. If the command cannot be made,
// that state is already set, so the caller's break lets Step go on with it in the same call. The
// watcher is told in both cases.
bool CWarYasenAutoButaiCommand::Push(int kind, int next) {
  m_state = next;
  CWarCommand* c = MakeWarCommand(kWarBattleField, kind, this, m_unit, kYasenAutoForm);
  WarServices().fieldWatch->OnAction(m_unit, kind, c != nullptr);
  if (!c) return false;
  SetNext(c, 1);
  return true;
}

void CWarYasenAutoButaiCommand::Step() {
  // Every path through the states is acyclic but for the move loop, which
  // a unit leaves once it has moved; the bound only guards a broken map.
  for (int guard = 0; guard < 64; ++guard) {
    CWarManager* war = GetWarManager();
    if (!war || !m_unit) {
      SetNext(GetParent(), 0);
      return;
    }
    if (m_state <= kYasenTaskEnd) {
      // Only an acted unit goes back to the queue: any other stands by
      // first, even one that left the field on its way.
      if (m_unit->HasActed()) {
        SetNext(GetParent(), 0);
        return;
      }
      if (m_standByTried) {
        // The stand-by was dropped: the unit stands by all the same.
        m_unit->SetMark(kMarkActed);
        SetNext(GetParent(), 0);
        return;
      }
      m_standByTried = true;
      m_state = kStandBy;
    }
    switch (m_state) {
      case kFirstLook:
      case kFirstLookAgain:
        m_state = Begin();
        break;
      case kStaffStrategyCheck: {
        // The side's records usable in the field, by the filters the day's
        // own strategy lists use.
        CWarSakuryakuList all, records;
        for (int i = 0; i < kWarSakuryakuSlots; ++i) all.AddTail(war->GetSakuryaku(i));
        records.CopyIf0(all, m_unit->IsAttacker() ? &IsAttackerYasenSakuryaku : &IsDefenderYasenSakuryaku, 0);
        const bool strategy =
            m_unit->GetRole() == kRoleSangun && !m_unit->TestMark(kMarkStrategyUsed) && !records.IsEmpty();
        m_state = strategy ? kStaffStrategy : kDecideAction;
        break;
      }
      case kDecideAction:
        m_state = DecideAction();
        break;
      case kTryStratagem:
        if (Push(kKindStratagem, kAfterStratagem)) return;
        break;
      case kAfterStratagem:
        // A stratagem that did not use up the action leaves the unit free to carry out its order.
        m_state = m_unit->HasActed() ? kYasenTaskEnd : kDispatch;
        break;
      case kEvade:
        if (Push(kKindEvade, kDispatch)) return;
        break;
      case kForcedMarch:
        if (Push(kKindForcedMarch, kDispatch)) return;
        break;
      case kDispatch:
        m_state = Dispatch();
        break;
      case kRetreatPoint:
        m_state = RetreatPoint();
        break;
      case kAdvanceToTake:
        if (m_unit->TestMark(kMarkMoved))
          m_state = kAttack;
        else if (AdvanceToTake())
          m_state = kMoveToTarget;
        else
          m_state = CanOccupyHere() ? kOccupy : DefaultChoice();
        break;
      case kSeekObjective:
        m_state = m_unit->TestMark(kMarkMoved) ? kAttack : SeekObjective() ? kMoveToTarget : DefaultChoice();
        break;
      case kHuntEnemy:
        m_state = m_unit->TestMark(kMarkMoved) ? kAttack : HuntEnemy() ? kMoveToTarget : DefaultChoice();
        break;
      case kPursueOrderUnit:
        m_state = PursueOrderUnit() ? kMoveToTarget : kAfterMove;
        break;
      case kPressOn:
        m_state = PressOn() ? kMoveToTarget : kAfterMove;
        break;
      case kFollowPlayerOrders:
        m_state = FollowPlayerOrders() ? kMoveToTarget : kAfterMove;
        break;
      case kMoveToTarget:
        // Taken before the move command runs, so that AfterMoving can tell a real move from one
        // that left the unit where it was.
        m_start = m_unit->GetPos();
        if (PlanMoveToTarget() && !(m_unit->GetTargetPos() == m_unit->GetPos())) {
          if (Push(kKindMove, kAfterMove)) return;
        }
        m_state = kAfterMove;
        break;
      case kAfterMove:
        m_state = AfterMoving();
        if (m_state < 0) return;  // the retreat was pushed
        break;
      case kAttack:
        if (Push(kKindAttack, kYasenTaskEnd)) return;
        break;
      case kFallbackStratagem:
        if (Push(kKindStratagem, kAfterFallbackStratagem)) return;
        break;
      case kAfterFallbackStratagem:
        // Goes on to the attack and not to kDispatch as kAfterStratagem does, since Dispatch could
        // choose the fallback stratagem again and go round in a circle.
        m_state = m_unit->HasActed() ? kYasenTaskEnd : kAttack;
        break;
      case kStandBy:
        if (Push(kKindStandBy, kYasenTaskEnd)) return;
        break;
      case kPushRetreat:
        if (Push(kKindRetreat, kYasenTaskEnd)) return;
        break;
      case kStaffStrategy:
        if (Push(kKindStrategy, kAfterStaffStrategy)) return;
        break;
      case kAfterStaffStrategy:
        // The strategy does not replace the unit's own action: unless the war has a result, the
        // unit still decides what to do.
        m_state = war->DecideResult() ? kYasenTaskEnd : kDecideAction;
        break;
      case kOccupy:
        if (Push(kKindOccupy, kYasenTaskEnd)) return;
        break;
      default:
        m_state = kYasenTaskEnd;
        break;
    }
  }
  // Unreachable in a sound war: stand by.
  m_unit->SetMark(kMarkActed);
  SetNext(GetParent(), 0);
}

// Refreshes the order cell, then settles the turns that leave no free choice. The order of the
// tests is a ranking: acted, confused, at will, provoked, moved, instructed.
int CWarYasenAutoButaiCommand::Begin() {
  CWarManager* war = GetWarManager();
  CWarButai* u = m_unit;
  if (!u->IsActive()) return kYasenTaskEnd;
  CWarButai* aim = u->GetOrderUnit();
  // A provoker takes the place of the ordered unit as the one to make for.
  if (u->TestMark(kMarkProvoked) && u->GetProvoker()) aim = u->GetProvoker();
  if (aim && aim->IsActive()) {
    // A unit out of sight is sought where it was last seen, so its true cell does not leak into
    // the order.
    const CWarMapPos p = aim->IsVisibleToKind(u->GetArmyKind()) ? aim->GetPos() : aim->GetLastSeenPos();
    if (p.IsValid())
      u->SetOrderPos(p.x, p.y);
    else
      u->ClearOrderPos();
  }
  // With no order cell the unit's own cell serves, which March and FollowPlayerOrders take as
  // having arrived.
  if (!u->GetOrderPos().IsValid()) HoldPosition();
  if (u->HasActed()) return kYasenTaskEnd;
  if (u->IsConfused()) {
    if (u->IsShownOnMap()) ShowMessage(FormatWorldMessage(20000, {u->GetBushou()}), 32);
    u->SetMark(kMarkActed);
    return kYasenTaskEnd;
  }
  // Tested before the provoked and moved marks, so neither keeps an at-will unit from making for
  // its retreat point.
  if (u->TestMark(kMarkAtWill)) return kRetreatPoint;
  if (u->TestMark(kMarkProvoked)) {
    // The order cell is the provoker's, where it was last seen, or the
    // cell it stood on when it left the field: the unit still makes for it.
    if (!u->GetOrderPos().IsValid()) return kStandBy;
    SetMoveTarget(u->GetOrderPos());
    m_start = u->GetPos();
    // The plan fails when the order cell is the unit's own or no path leads there; the unit then
    // attacks from where it stands.
    return PlanMoveToTarget() ? kMoveToTarget : kAttack;
  }
  (void)war;
  // Ending here with the action unspent makes Step push a stand-by.
  if (u->TestMark(kMarkMoved)) return kYasenTaskEnd;
  return u->TestMark(kMarkInstructed) ? kFollowPlayerOrders : kStaffStrategyCheck;
}

int CWarYasenAutoButaiCommand::DecideAction() {
  CWarButai* u = m_unit;
  // Order 2 is settled first, so such a unit does not stop to occupy or to look for a fight.
  if (u->GetYasenOrder() == 2) return NeedsForcedMarch() ? kForcedMarch : kDispatch;
  if (CanOccupyHere()) return kOccupy;
  const CBushou* b = u->GetBushou();
  if (IsEnemyWithinReach()) {
    // On an objective the unit stays put: both choices lead to the end of the turn without passing
    // a move state.
    if (ObjectiveOn(u->GetPos())) return HasTargets() ? kAttack : kFallbackStratagem;
    // An attacker with intelligence 70 and war 60 does not try, one with 71 and 60 does. A
    // defender needs only the thinker's edge, so 50 against 40 is enough.
    const bool tries =
        (u->IsAttacker() && b->GetIntelligence() > 70 && IsThinker()) || (u->IsDefender() && IsThinker());
    if (tries && HasUsableStratagem(u)) return kTryStratagem;
  }
  if (HasTargets()) {
    const int reach = u->GetAttackRange();
    // War 51 with intelligence 40 attacks at once at reach 1; war 50 falls through to the last
    // line.
    if (reach == 1 && b->GetWar() > 50 && b->GetWar() > b->GetIntelligence()) return kAttack;
    if (reach == 2 && IsThinker()) return kAttack;
  }
  // With targets left the order decides. Without any the unit evades first, and Step sends it on
  // to kDispatch afterwards.
  return HasTargets() ? kDispatch : kEvade;
}

int CWarYasenAutoButaiCommand::DefaultChoice() {
  return (IsThinker() && HasUsableStratagem(m_unit)) ? kFallbackStratagem : kAttack;
}

int CWarYasenAutoButaiCommand::March() {
  // Having arrived counts as a finished move: under order 2 or at will, AfterMoving then tries the
  // retreat.
  if (IsOnOrderCell(m_unit)) return kAfterMove;
  return AdvanceToOrderCell() ? kMoveToTarget : kFallbackStratagem;
}

int CWarYasenAutoButaiCommand::Dispatch() {
  const int k = m_unit->GetArmyKind();
  // A kind outside 0 to 5 fits none of the three and gets the default choice, except under order
  // 2, where it marches, and order 6, where it hunts.
  const bool main = k == 0, later = k == 1 || k == 2, defender = k >= 3 && k <= 5;
  // Under order 7, for example, kind 0 seeks an objective, kinds 3 to 5 press on, and kinds 1 and
  // 2 take the default choice. An order with no case here, such as 4, takes it too.
  switch (m_unit->GetYasenOrder()) {
    case 1:
      return main ? kPursueOrderUnit : DefaultChoice();
    case 2:
      return later ? DefaultChoice() : March();
    case 3:
      return (main || later) ? kAdvanceToTake : DefaultChoice();
    case 5:
      return k == 3 ? kSeekObjective : DefaultChoice();
    case 6:
      return kHuntEnemy;
    case 7:
      return main ? kSeekObjective : defender ? kPressOn : DefaultChoice();
    default:
      return DefaultChoice();
  }
}

// Turns the order cell into the place to retreat to: objective 6 for kind 0, objective 5 for kind
// 3, the rally cell for the rest. If no place is found, the old order cell stands and is marched
// to.
int CWarYasenAutoButaiCommand::RetreatPoint() {
  CWarYasenMap* map = GetWarYasenMap();
  const int k = m_unit->GetArmyKind();
  if ((k == 0 || k == 3) && map) {
    const CWarMapPos p = map->GetObjective(k == 0 ? 6 : 5)->GetPos();
    if (p.IsValid()) m_unit->SetOrderPos(p.x, p.y);
  } else {
    CWarMapPos rally;
    if (CWarYasenAutoOrderProcess::FindRallyCell(k, rally)) m_unit->SetOrderPos(rally.x, rally.y);
  }
  return m_unit->GetOrderPos().IsValid() ? March() : kStandBy;
}

int CWarYasenAutoButaiCommand::AfterMoving() {
  CWarButai* u = m_unit;
  if (!u->IsActive() || u->HasActed()) return kYasenTaskEnd;
  // A unit moves at most once a day.
  if (!(u->GetPos() == m_start) && m_start.IsValid()) u->SetMark(kMarkMoved);
  if (u->GetYasenOrder() != 2 && !u->TestMark(kMarkAtWill)) {
    if (CanOccupyHere()) return kOccupy;
    if (u->GetPos() == m_start) return kAttack;
    // Sight, targets and reach were worked out for the cell left behind, so they are rebuilt
    // before the next choice.
    if (CWarYasenMap* map = GetWarYasenMap()) map->UpdateButaiSideSight(u);
    u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy);
    const int moves = u->UpdateReachSet();
    GetFieldView()->UpdateView(kFieldUpdateActing, nullptr, u);
    // The moved mark is set by now, so kAdvanceToTake turns straight to kAttack, which is how the
    // move loop ends.
    return moves >= 2 ? kAdvanceToTake : kAttack;
  }
  // Made here and not through Push, because it must pass Check before control goes to it. The
  // watcher is not told of this one.
  CWarCommand* retreat = MakeWarCommand(kWarBattleField, kKindRetreat, this, u, kYasenAutoForm);
  if (retreat && retreat->Check(-1)) {
    m_state = kYasenTaskEnd;
    SetNext(retreat, 1);
    return -1;
  }
  delete retreat;  // asked only whether it could run
  return kYasenTaskEnd;
}

// ---- tests ----

bool CWarYasenAutoButaiCommand::NeedsForcedMarch() const {
  const CWarButai* u = m_unit;
  // Distance 10 with 4 cells in reach calls for a forced march; distance 9, or only 3 cells, does
  // not.
  return u->GetYasenOrder() == 2 && u->GetOrderPos().IsValid() && u->GetPos().Distance(u->GetOrderPos()) > 9 &&
         u->GetReachSet().GetCount() > 3;
}

bool CWarYasenAutoButaiCommand::CanOccupyHere() const {
  if (!m_unit->IsAttacker()) return false;
  const CWarObjective* o = ObjectiveOn(m_unit->GetPos());
  return o && o->GetOwner() == 1 && o->IsPlanTarget();
}

// Within reach means within the unit's sight around its cell, not its
// moves: a seen enemy bars its own cell, so the cells the unit can walk to
// never hold one it knows of.
bool CWarYasenAutoButaiCommand::IsEnemyWithinReach() const {
  CWarManager* war = GetWarManager();
  for (const CWarMapPos& p : Cells(m_unit->GetSightSet()))
    if (war->IsEnemyAt(p.x, p.y, m_unit)) return true;
  return false;
}

bool CWarYasenAutoButaiCommand::HasTargets() const { return m_unit->HasTargets(); }

// ---- planners ----

// The reach from the unit's own cell also becomes its move set, whichever
// planner asked: the move and evasion commands read the set the plan saw.
int CWarYasenAutoButaiCommand::CollectReach(CWarMapNodeList& list, int x, int y, bool occupied) const {
  CWarIdouGrid grid;
  grid.GetReachSet(list, m_unit, x, y, occupied);
  if (!occupied) {
    // The free reach: no cell another unit stands on.
    CWarManager* war = GetWarManager();
    // The unit's own cell stays in, so standing still remains a candidate.
    CWarMapNodeList free(kWarMapCells);
    for (const CWarMapPos& p : Cells(list)) {
      const CWarButai* v = war->GetButaiAt(p.x, p.y);
      if (!v || v == m_unit) free.AddPos(p.x, p.y);
    }
    list.Assign(free);
  }
  // A reach taken from another cell, as FindStagingCell asks for, must not replace the unit's own
  // moves.
  if (m_unit->GetPos() == CWarMapPos(x, y)) m_unit->SetReachSet(list);
  return list.GetCount();
}

void CWarYasenAutoButaiCommand::SetMoveTarget(const CWarMapPos& p) {
  if (p.IsValid())
    m_unit->SetTargetPos(p.x, p.y);
  else
    m_unit->ClearTargetPos();
}

void CWarYasenAutoButaiCommand::HoldPosition() { m_unit->SetOrderPos(m_unit->GetPos().x, m_unit->GetPos().y); }

// Finds how far along the way to `to` the unit can get now: of the cells both in reach and on the
// path, it takes the one farthest from m_start, so m_start must be set first. With path cells at
// distances 1 to 7 and a reach of 3, the cell at 3 is chosen. The unit's path is left running to
// `to`, not to `out`.
bool CWarYasenAutoButaiCommand::HeadOnPath(const CWarMapNodeList& reach, const CWarMapPos& to, CWarMapPos& out) {
  if (!to.IsValid() || m_unit->UpdatePath(to.x, to.y, 1) <= 0) return false;
  const CWarMapNodeList& path = m_unit->GetPath();
  std::vector<CWarMapPos> on;
  for (const CWarMapPos& p : Cells(reach))
    if (path.ContainsPos(p.x, p.y)) on.push_back(p);
  if (on.empty()) return false;
  out = FarthestFirst(on, m_start).front();
  return true;
}

bool CWarYasenAutoButaiCommand::AdvanceToOrderCell() {
  m_start = m_unit->GetPos();
  const CWarMapPos order = m_unit->GetOrderPos();
  if (!order.IsValid()) return false;
  CWarMapNodeList reach(kWarMapCells);
  CollectReach(reach, m_start.x, m_start.y, false);
  CWarMapPos head;
  if (!HeadOnPath(reach, order, head)) return false;
  SetMoveTarget(head);
  // HeadOnPath left the path leading to the order cell; it has to end at the cell chosen for this
  // move.
  m_unit->UpdatePath(head.x, head.y, 1);
  return true;
}

// For an active order unit, Begin has already set the order cell to where it is or was last seen.
bool CWarYasenAutoButaiCommand::PursueOrderUnit() { return m_unit->GetOrderUnit() && AdvanceToOrderCell(); }

bool CWarYasenAutoButaiCommand::FollowPlayerOrders() { return !IsOnOrderCell(m_unit) && AdvanceToOrderCell(); }

bool CWarYasenAutoButaiCommand::AdvanceToTake() {
  CWarManager* war = GetWarManager();
  CWarButai* u = m_unit;
  m_start = u->GetPos();
  CWarMapNodeList reach(kWarMapCells);
  // Occupied cells are let in, so the head may fall on a held cell and be exchanged for a staging
  // cell below. PlanMoveToTarget later collects the free reach again before the move.
  CollectReach(reach, m_start.x, m_start.y, true);
  const CWarMapPos order = u->GetOrderPos();
  if (order.IsValid() && !u->TestMark(kMarkInstructed)) {
    const CWarButai* there = war->GetButaiAt(order.x, order.y);
    // An ally already holds the goal, so the unit turns to the first objective of the plan. An
    // instructed unit keeps the cell it was given.
    if (there && there != u && CWarManager::AreAllies(there, u))
      if (const CWarObjective* o = CWarProcess::FirstPlanObjective(u)) u->SetOrderPos(o->GetPos().x, o->GetPos().y);
  }
  if (!u->GetOrderPos().IsValid()) return false;
  CWarMapPos head;
  if (!HeadOnPath(reach, u->GetOrderPos(), head)) return false;
  const CWarYasenMap* map = GetWarYasenMap();
  const bool seen = map && map->GetSightValue(u->GetArmyKind(), head.x, head.y) != 0xFFFF;
  const CWarButai* there = war->GetButaiAt(head.x, head.y);
  // The unit stops short of an objective it cannot see and of a cell it sees another unit on. A
  // held cell out of sight passes here, and PlanMoveToTarget then pulls the target back, as that
  // cell is not in the free reach.
  if ((!seen && ObjectiveOn(head)) || (seen && there && there != u)) {
    if (!FindStagingCell(head)) return false;
  }
  SetMoveTarget(head);
  return true;
}

bool CWarYasenAutoButaiCommand::SeekObjective() {
  CWarManager* war = GetWarManager();
  m_start = m_unit->GetPos();
  if (ObjectiveOn(m_start)) return false;
  CWarMapNodeList reach(kWarMapCells);
  CollectReach(reach, m_start.x, m_start.y, false);
  // Takes the first objective in the order of the reach list, which need not be the nearest.
  for (const CWarMapPos& p : Cells(reach))
    if (ObjectiveOn(p)) {
      SetMoveTarget(p);
      return true;
    }
  CWarMapPos near;
  if (!NearestObjective(near)) return false;
  // The stratagem range around it, walked around blocked cells: a cell
  // behind a peak is not near it.
  CWarIdouGrid grid;
  CWarMapNodeList area(kWarMapCells);
  grid.CollectStratagemArea(area, near.x, near.y);
  // A copy is needed, because FindStagingCell overwrites its argument with the cell to stand on.
  for (CWarMapPos p : Cells(area)) {
    if (!war->IsEnemyAt(p.x, p.y, m_unit)) continue;
    if (FindStagingCell(p)) {
      SetMoveTarget(p);
      return true;
    }
  }
  return false;
}

bool CWarYasenAutoButaiCommand::HuntEnemy() {
  CWarButai* u = m_unit;
  m_start = u->GetPos();
  if (u->IsDefender() && u->GetYasenOrder() != 6) {
    if (ObjectiveOn(m_start)) return false;
    CWarMapNodeList reach(kWarMapCells);
    CollectReach(reach, m_start.x, m_start.y, false);
    for (const CWarMapPos& p : Cells(reach))
      if (ObjectiveOn(p)) {
        SetMoveTarget(p);
        return true;
      }
  }
  CWarMapPos t;
  // `t` goes in as the enemy's last seen cell and comes out as a free cell near it. With no known
  // enemy it starts as the nearest objective.
  if (!NearestKnownEnemy(t) || !FindStagingCell(t)) return false;
  SetMoveTarget(t);
  return true;
}

bool CWarYasenAutoButaiCommand::PressOn() {
  m_start = m_unit->GetPos();
  const CWarObjective* here = ObjectiveOn(m_start);
  // An objective with owner 0 under the unit is held, not left; the false result leads through
  // kAfterMove to an attack.
  if (here && here->GetOwner() == 0) return false;
  CWarMapNodeList reach(kWarMapCells);
  CollectReach(reach, m_start.x, m_start.y, false);
  for (const CWarMapPos& p : Cells(reach))
    if (const CWarObjective* o = ObjectiveOn(p); o && o->GetOwner() == 0) {
      SetMoveTarget(p);
      return true;
    }
  // With no such objective in reach, enemies at hand come before the march to the order cell.
  if (HasTargets()) return false;
  CWarMapPos head;
  if (!HeadOnPath(reach, m_unit->GetOrderPos(), head)) return false;
  SetMoveTarget(head);
  return true;
}

// Turns the target into a cell the unit can reach now and lays the path to it. False means there
// is nothing to move to: no target, the unit already on it, or no way there.
bool CWarYasenAutoButaiCommand::PlanMoveToTarget() {
  CWarButai* u = m_unit;
  CWarMapPos target = u->GetTargetPos();
  if (!target.IsValid()) {
    SetMoveTarget(u->GetPos());
    return false;
  }
  if (target == u->GetPos()) return false;
  if (!u->GetOrderPos().IsValid()) u->SetOrderPos(target.x, target.y);
  if (m_start == CWarMapPos()) m_start = u->GetPos();
  CWarMapNodeList reach(kWarMapCells);
  CollectReach(reach, u->GetPos().x, u->GetPos().y, false);
  if (reach.IsEmpty() || u->UpdatePath(target.x, target.y, 1) <= 0) return false;
  // A target too far off is replaced by the farthest cell on the way to it, and the unit's target
  // changes with it.
  if (!reach.ContainsPos(target.x, target.y)) {
    CWarMapPos head;
    if (!HeadOnPath(reach, target, head)) return false;
    target = head;
    SetMoveTarget(target);
  }
  // The last path laid may still lead to the distant target, so it is laid again to the final one.
  u->UpdatePath(target.x, target.y, 1);
  return true;
}

// Replaces `wanted`, often a held cell, with a free cell to wait on. Cells shared with the reach
// from the order cell are tried first, then cells shared with the reach from `wanted` itself. On
// failure `wanted` is unchanged.
bool CWarYasenAutoButaiCommand::FindStagingCell(CWarMapPos& wanted) {
  CWarButai* u = m_unit;
  CWarMapNodeList r(kWarMapCells);
  if (CollectReach(r, u->GetPos().x, u->GetPos().y, false) == 0) return false;
  const std::vector<CWarMapPos> inR = Cells(r);
  // The cells of R in `from`, in R's order; `room` counts them without
  // the two cells named, which stay candidates all the same.
  auto within = [&](const CWarMapNodeList& from, const CWarMapPos& skip1, const CWarMapPos& skip2, int& room) {
    std::vector<CWarMapPos> a;
    for (const CWarMapPos& p : inR)
      if (from.ContainsPos(p.x, p.y)) a.push_back(p);
    room = static_cast<int>(a.size());
    if (std::find(a.begin(), a.end(), skip1) != a.end()) --room;
    if (std::find(a.begin(), a.end(), skip2) != a.end()) --room;
    return a;
  };
  int room = 0;
  const CWarMapPos order = u->GetOrderPos();
  if (order.IsValid()) {
    CWarMapNodeList fromOrder(kWarMapCells);
    CollectReach(fromOrder, order.x, order.y, false);
    const std::vector<CWarMapPos> a = within(fromOrder, u->GetPos(), order, room);
    // If the shared cells are the unit's own, the order cell and one more, room is 1 and the
    // search goes on. With just the first two it is 0, and the reach from `wanted` is tried.
    if (room > 0) {
      // The comparison reads `wanted` throughout the search, and the result is written only once
      // it is over. Of equally near cells the first in the reach order wins.
      wanted = *std::min_element(a.begin(), a.end(), [&](const CWarMapPos& p, const CWarMapPos& q) {
        return p.Distance(wanted) < q.Distance(wanted);
      });
      return true;
    }
  }
  if (!wanted.IsValid()) return false;
  CWarMapNodeList fromWanted(kWarMapCells);
  CollectReach(fromWanted, wanted.x, wanted.y, false);
  const std::vector<CWarMapPos> b = within(fromWanted, u->GetPos(), wanted, room);
  if (room <= 0) return false;
  wanted = *std::min_element(b.begin(), b.end(), [&](const CWarMapPos& p, const CWarMapPos& q) {
    return p.Distance(wanted) < q.Distance(wanted);
  });
  return true;
}

bool CWarYasenAutoButaiCommand::NearestObjective(CWarMapPos& out) const {
  CWarYasenMap* map = GetWarYasenMap();
  bool found = false;
  int best = 0;
  for (int i = 0; map && i < kWarObjectives; ++i) {
    const CWarObjective* o = map->GetObjective(i);
    if (!o || !o->IsOnMap()) continue;
    const int d = m_unit->GetPos().Distance(o->GetPos());
    // The `found` flag lets the first objective in, as `best` starts at 0. A tie keeps the lower
    // index.
    if (!found || d < best) out = o->GetPos(), best = d, found = true;
  }
  return found;
}

bool CWarYasenAutoButaiCommand::NearestKnownEnemy(CWarMapPos& out) const {
  CWarManager* war = GetWarManager();
  bool found = false;
  int best = 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* v = war->GetButai(i);
    // Enemies never seen are passed over, and the distance runs to the last seen cell, not to
    // where the enemy now stands.
    if (!v->IsActive() || !CWarManager::AreEnemies(v, m_unit) || !v->GetLastSeenPos().IsValid()) continue;
    const int d = m_unit->GetPos().Distance(v->GetLastSeenPos());
    if (!found || d < best) out = v->GetLastSeenPos(), best = d, found = true;
  }
  // With no enemy known the nearest objective serves as the goal, so false means neither exists.
  return found || NearestObjective(out);
}
