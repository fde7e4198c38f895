/*
 * Walks a unit over the field map one cell at a time, and handles the forced march, evasion and
 * trap checks that surround a walk. The walk is a state machine: Run calls Advance until a state
 * has to wait for an animation or has pushed a child task, and the next Run picks up at the stored
 * state. For each cell it may roll for a trap, then steps, enters, springs a trap, and looks for
 * ambushers and enemy contact before it goes on or stops. State 2 means done and hands control
 * back to the parent. Forced march and evasion work through marks on the unit, which the walk
 * reads later.
 */
#include "war/field/WarYasenIdouCommand.h"

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

constexpr const char* kSoldier = "士兵";
constexpr int kSoldierPicture = 4247;
constexpr int kSoundForcedMarch = 40;
// The step's sound by sprite kind: troop kinds 0-7, then the two boats.
constexpr int kStepSound[10] = {34, 34, 33, 33, 34, 34, 34, 36, 35, 35};

// Has to be called again whenever a unit's position or target changes, as the stored target set
// does not follow by itself.
void RefreshTargets(CWarButai* u) { u->UpdateTargetSet(u->GetAttackRange(), kTargetEnemy); }
void ClearSets(CWarButai* u) {
  u->ClearReachSet();
  u->ClearTargetSet();
  u->ClearPath();
}
// A defender standing on an objective the attacker holds.
bool OnLostObjective(const CWarButai* u) {
  const CWarMapCell* c = FieldCellAt(u->GetPos().x, u->GetPos().y);
  // A negative objective index means the cell carries no objective, so the lookup below is never
  // made with it.
  if (!u->IsDefender() || !c || c->GetObjectiveIndex() < 0) return false;
  const CWarObjective* o = GetWarYasenMap()->GetObjective(c->GetObjectiveIndex());
  return o && o->GetOwner() == 0;
}

}  // namespace

// ---- the walk ----

CWarYasenIdouCommand::CWarYasenIdouCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, kFieldMove, unit) {}

// The target cell must still be in the unit's reach set. This has to be asked before the walk
// starts, because PlanPath empties that set.
bool CWarYasenIdouCommand::Check(int) {
  if (!m_unit) return false;
  const CWarMapPos t = m_unit->GetTargetPos();
  return t.IsValid() && m_unit->GetReachSet().ContainsPos(t.x, t.y);
}

// Falls back to the unit's own cell when the path has run out, so callers get a position in either
// case.
CWarMapPos CWarYasenIdouCommand::NextCell() const { return m_path.IsEmpty() ? m_unit->GetPos() : m_path.GetHeadPos(); }

// Takes private copies of the path and of the cells in sight at the start. m_reach is kept until
// the end of the walk, where it tells which cells to redraw.
void CWarYasenIdouCommand::PlanPath() {
  m_unit->UpdateSightSet();
  m_unit->CopySightSet(m_reach);
  m_unit->ClearReachSet();
  m_unit->ClearTargetSet();
  m_unit->CopyPath(m_path);
  // Without a path the target becomes the unit's own cell, so the test below skips the step states
  // and the walk ends where it stands.
  if (m_path.IsEmpty()) m_unit->SetTargetPos(m_unit->GetPos().x, m_unit->GetPos().y);
  m_state = m_unit->GetTargetPos() == m_unit->GetPos() ? kContinueOrArrive : kTrapDetectionRoll;
}

// Reached after a successful roll. A trap on the next cell is removed before the unit enters, so
// the check on entering no longer finds it; a cell without a trap leads straight to the step.
void CWarYasenIdouCommand::DetectTrap() {
  CWarManager* war = GetWarManager();
  const CWarMapPos p = NextCell();
  const CWarMapCell* c = FieldCellAt(p.x, p.y);
  if (!c || c->GetTrapFlags() == 0) {
    m_state = kStep;
    return;
  }
  war->RemoveTrapAt(c->GetFirstTrap(), 3, p.x, p.y);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
  fieldview::PlayMoveMark(p.x, p.y);
  // The path is left untouched here: m_step just tells the next state which cell to redraw, and
  // StepToNextCell takes the same cell off the path afterwards.
  m_step = p;
  m_state = kTrapFound;
}

// Starts the step but does not yet move the unit: facing, mobility and animation are handled from
// the old cell, and EnterCell sets the new position once the animation is done.
void CWarYasenIdouCommand::StepToNextCell() {
  CWarYasenMap* map = GetWarYasenMap();
  m_step = m_path.IsEmpty() ? m_unit->GetPos() : m_path.RemoveHeadPos();
  const CWarMapPos at = m_unit->GetPos();
  m_unit->SetFacingFromMove(at.x, at.y, m_step.x, m_step.y);
  map->SetSightValue(m_unit->GetArmyKind(), m_step.x, m_step.y, 0);
  m_unit->SetMobility(m_unit->GetMobility() - map->GetCell(m_step.x, m_step.y)->GetMoveCost(m_unit));
  fieldview::PlayMove(m_unit, m_step.x, m_step.y);
  const int sprite = m_unit->GetDisplayHeika();
  // The range test guards the ten-entry table: 7 plays sound 36, 8 plays 35, and a value outside 0
  // to 9 stays silent.
  if (sprite >= 0 && sprite < 10) PlayBattleSE(kStepSound[sprite]);
}

// Relies on m_step from StepToNextCell. The position is set first, then the cell is revealed for
// the side the unit belongs to.
void CWarYasenIdouCommand::EnterCell() {
  CWarManager* war = GetWarManager();
  m_unit->SetPos(m_step.x, m_step.y);
  m_unit->SetMark(kMarkMoved);
  if (m_unit->IsAttacker())
    war->RevealForAttacker(m_step.x, m_step.y);
  else
    war->RevealForDefender(m_step.x, m_step.y);
}

// An ambush survives a step just in forest or mountain, and not on an objective there. Elsewhere
// the mark is dropped and the unit redrawn.
void CWarYasenIdouCommand::CheckAmbushCover() {
  if (!m_unit->IsAmbushing()) return;
  const CWarMapCell* c = FieldCellAt(m_unit->GetPos().x, m_unit->GetPos().y);
  const int t = c ? c->GetTerrain() : -1;
  // A null cell gives terrain -1, which fails the first test, so c is not dereferenced.
  if ((t == kTerrainForest || t == kTerrainMountain) && c->GetObjectiveIndex() == -1) return;
  m_unit->ClearMark(kMarkAmbush);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
  if (m_unit->IsShownOnMap())
    ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20156, {ButaiOfficerOrNone(m_unit)}));
}

// Fills m_ambushers with the adjacent enemies lying in ambush. With none the walk goes on to the
// ordinary contact check.
void CWarYasenIdouCommand::FindAmbushers() {
  m_ambushers.RemoveAll();
  CWarButaiList around(50);
  if (CollectAdjacentEnemies(around, true) > 0)
    for (CGameObject* o : around)
      if (static_cast<CWarButai*>(o)->IsAmbushing()) m_ambushers.AddTail(o);
  if (m_ambushers.IsEmpty()) {
    m_state = kEnemyContact;
    return;
  }
  // Running into an ambush also ends the walker's own.
  m_unit->ClearMark(kMarkAmbush);
  m_state = kAmbusherStrikes;
}

// Pushes the next ambusher's strike; false when no strike was pushed.
bool CWarYasenIdouCommand::AmbusherStrike() {
  // An earlier strike may have beaten the walker; the ambushers still in the list then do not
  // strike.
  if (!m_unit->IsActive()) {
    m_state = kAbort;
    return false;
  }
  if (m_ambushers.IsEmpty()) {
    m_state = kAfterAmbush;
    return false;
  }
  CWarButai* a = m_ambushers.RemoveHead();
  ShowBushouSpeech(ButaiOfficerOrNone(a), FormatWorldMessage(20157, {ButaiOfficerOrNone(a), ButaiOfficerOrNone(m_unit)}));
  GetWarYasenMap()->SetSightValue(a->GetArmyKind(), a->GetPos().x, a->GetPos().y, 0);
  // The strike command is given just the striker, so the cell to hit must be stored in that unit
  // beforehand.
  a->SetTargetPos(m_unit->GetPos().x, m_unit->GetPos().y);
  RefreshTargets(a);
  // Set before the strike is pushed, since the walk resumes from this state. With two ambushers
  // the first call leaves one and stays in this state; the second empties the list and moves to
  // kAfterAmbush.
  m_state = m_ambushers.IsEmpty() ? kAfterAmbush : kAmbusherStrikes;
  SetNext(new CWarYasenChokusetsuCommand(this, a, 1), 1);
  return true;
}

// Works in three stages: an ambushing walker is discovered by a neighbour, an enemy on the next
// path cell strikes and blocks it, and otherwise an adjacent enemy that is not confused stops it.
// If none of the last two applies, the walk continues.
void CWarYasenIdouCommand::CheckEnemyContact() {
  CWarManager* war = GetWarManager();
  if (!HasAdjacentEnemy(false)) {
    m_state = kContinueOrArrive;
    return;
  }
  CWarButaiList around(50);
  if (m_unit->IsAmbushing()) {
    // The wider second collection is a fallback, so that the random draw below has someone to pick
    // from.
    if (CollectAdjacentEnemies(around, true) == 0) CollectAdjacentEnemies(around, false);
    CWarButai* finder = around.GetAt(RandomInt(around.GetCount()));
    ShowBushouSpeech(ButaiOfficerOrNone(finder), FormatWorldMessage(20159, {ButaiOfficerOrNone(finder), ButaiOfficerOrNone(m_unit)}));
    ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20160, {ButaiOfficerOrNone(m_unit), ButaiOfficerOrNone(finder)}));
    m_unit->ClearMark(kMarkAmbush);
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
  }
  // A hidden enemy on the next cell of the path strikes first. A walk at its
  // end has no next cell: it keeps the facing of its last step.
  if (!m_path.IsEmpty()) {
    const CWarMapPos next = m_path.GetHeadPos();
    const CWarMapPos at = m_unit->GetPos();
    m_unit->SetFacingFromMove(at.x, at.y, next.x, next.y);
    GetWarYasenMap()->SetSightValue(m_unit->GetArmyKind(), next.x, next.y, 0);
    CWarButai* hidden = war->GetButaiAt(next.x, next.y);
    // Any active enemy on the next cell blocks the way, whether or not it lies in ambush.
    if (hidden && hidden->IsActive() && CWarManager::AreEnemies(hidden, m_unit)) {
      ClearSets(m_unit);
      hidden->SetTargetPos(at.x, at.y);
      RefreshTargets(hidden);
      // Kept in a member because the walker's answer in kBlocked is spoken after the strike, in a
      // later Run.
      m_blocker = ButaiOfficerOrNone(hidden);
      ShowBushouSpeech(m_blocker, FormatWorldMessage(20161, {m_blocker, ButaiOfficerOrNone(m_unit)}));
      // The blocked unit has used its action, so FinishMove will not rebuild its targets.
      m_unit->SetMark(kMarkActed);
      m_state = kBlocked;
      SetNext(new CWarYasenChokusetsuCommand(this, hidden, 1), 1);
      return;
    }
  }
  CollectAdjacentEnemies(around, false);
  for (CGameObject* o : around) {
    // Confused enemies exert no hold: a walker surrounded by nothing else passes on.
    if (static_cast<CWarButai*>(o)->IsConfused()) continue;
    // Zone of control: the walk stops here.
    m_unit->ClearReachSet();
    RefreshTargets(m_unit);
    m_unit->ClearPath();
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
    m_state = kFinish;
    return;
  }
  m_state = kContinueOrArrive;
}

// Chooses between arriving, taking another cell, and stopping early because the unit counts as
// having acted, for instance after a trap.
void CWarYasenIdouCommand::ContinueOrArrive() {
  // The walk ends at the target and also where its path runs out: it never
  // steps on its own cell again.
  if (m_unit->GetPos() == m_unit->GetTargetPos() || m_path.IsEmpty()) {
    m_unit->UpdateReachSet();
    RefreshTargets(m_unit);
    m_unit->ClearPath();
    m_state = kFinish;
  } else if (!m_unit->HasActed()) {
    m_state = kTrapDetectionRoll;
  } else {
    ClearSets(m_unit);
    m_state = kFinish;
  }
}

// Clears up after a unit that was beaten on the way. A unit still active is passed on to the
// finish step instead.
void CWarYasenIdouCommand::AbortMove() {
  if (m_unit->IsActive()) {
    m_state = kFinish;
    return;
  }
  if (CWarYasenMap* map = GetWarYasenMap()) map->UpdateButaiSideSight(m_unit);
  ClearSets(m_unit);
  fieldview::UpdateView(fieldview::kUpdateCells, &m_reach, nullptr);
  fieldview::SetMoveInProgress(false);
  m_state = 2;
}

// Ends the walk of a surviving unit: remaining mobility is lost, sight is rebuilt, and a forced
// march takes its toll.
void CWarYasenIdouCommand::FinishMove() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  CWarButai* u = m_unit;
  // Set before the early return below, so that the walk ends on that way out too.
  m_state = 2;
  fieldview::SetMoveInProgress(false);
  if (!u->IsActive()) return;
  if (war->IsAttackerPlayerArmy() && OnLostObjective(u)) fieldview::ScrollToButai(u);
  u->SetMobility(0);
  map->UpdateButaiSideSight(u);
  u->UpdateSightSet();
  u->ClearReachSet();
  if (!u->HasActed()) RefreshTargets(u);
  u->ClearPath();
  CWarMapNodeList cells(50);
  u->CopySightSet(cells);
  // Joins the cells seen from the start with those seen from the end, so cells that dropped out of
  // sight are redrawn as well.
  cells.SetUnion(m_reach);
  // Redrawn with the unit: a player's unit that stopped beside an enemy
  // waits for a click on it, and shows the rings of the enemies in reach.
  fieldview::UpdateView(fieldview::kUpdateCells, &cells, u);
  if (u->IsAttacker())
    war->RevealAroundForAttacker(u);
  else
    war->RevealAroundForDefender(u);
  // The loss in percent is the sum of three parts, each cut to a whole number. Training 60 gives
  // 4, morale 75 gives 2 and 7 steps give 2, so 5000 soldiers lose 8 percent, or 400.
  if (u->TestMark(kMarkForcedMarch) && u->GetForcedMarch() > 0) {
    CBushou* b = ButaiOfficerOrNone(u);
    const int t = (100 - b->GetTraining()) / 10;
    const int m = (100 - war->GetSideMorale(u)) / 10;
    const int s = m_steps / 3;
    // Multiplied as long long so that a large troop count cannot overflow before the division.
    const int d = static_cast<int>(static_cast<long long>(b->GetSoldiers()) * (m + s + t) / 100);
    b->SubSoldiers(d);
    // Three tenths of the lost men turn up as reserves in the unit's city, 120 of 400, provided it
    // has a valid one.
    if (CToshi* city = war->GetButaiCity(u); IsValidToshi(city)) city->AddReserveTroops(3 * d / 10);
    if (u->IsPlayerSide()) {
      const CString text = d < 1 ? FormatWorldMessage(20088, {b}) : FormatWorldMessageWith(20087, {b}, {d});
      ShowNamedSpeech(kSoldier, kSoldierPicture, text.GetString());
    }
    fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, u);
  }
  if (OnLostObjective(u)) ShowBushouSpeech(ButaiOfficerOrNone(u), FormatWorldMessage(20165, {ButaiOfficerOrNone(u)}));
}

// Runs one state. True means the next state may follow at once; false means Run must return,
// because an animation is playing or a child task was pushed.
bool CWarYasenIdouCommand::Advance() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      fieldview::SetMoveInProgress(true);
      m_state = kPlanPath;
      return true;
    case kPlanPath:
      PlanPath();
      return true;
    case kTrapDetectionRoll: {
      const CBushou* b = ButaiOfficerOrNone(m_unit);
      if (m_unit->TestMark(kMarkEvading)) {
        // Only an evading unit rolls. Intelligence 70 gives a chance of 70, and the scout skill
        // lifts it to 170, beyond the full hundred.
        const int chance = b->GetIntelligence() + (b->HasSkill(kSkillScout) ? 100 : 0);
        m_state = RandomPercent(chance) ? kDetectTrap : kStep;
      } else {
        m_state = kStep;
      }
      return true;
    }
    case kDetectTrap:
      DetectTrap();
      return m_state != kTrapFound;
    case kTrapFound:
      if (!fieldview::IsAnimationDone()) return false;
      {
        CWarMapNodeList cell(50);
        cell.AddPos(m_step.x, m_step.y);
        fieldview::UpdateView(fieldview::kUpdateTrapMarks, &cell, nullptr);
      }
      ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20060, {ButaiOfficerOrNone(m_unit)}));
      m_unit->AddMerit(CWarYasenKihiCommand::kMerit);
      RaiseChiryoku(ButaiOfficerOrNone(m_unit), 1, 0);
      // Goes to the step and not back to the roll, as this cell's trap is already gone.
      m_state = kStep;
      return true;
    case kStep:
      StepToNextCell();
      m_state = kStepAnimation;
      return false;
    case kStepAnimation:
      if (!fieldview::IsButaiAnimationDone()) return false;
      m_state = kEnterCell;
      return true;
    case kEnterCell:
      EnterCell();
      // Entering water puts out a burning unit.
      if (m_unit->TestMark(kMarkBurning)) {
        const CWarMapCell* c = FieldCellAt(m_step.x, m_step.y);
        if (c && c->IsWater()) {
          m_unit->ClearMark(kMarkBurning);
          fieldview::UpdateView(fieldview::kUpdateFire, nullptr, nullptr);
        }
      }
      // Counted for the forced march loss in FinishMove.
      ++m_steps;
      CheckAmbushCover();
      // Must be set before the trap process is pushed, since the walk resumes here when that
      // process returns.
      m_state = kAfterEnter;
      {
        const CWarMapCell* c = FieldCellAt(m_step.x, m_step.y);
        // Traps spring for attackers alone; a defender walks over them. The acted mark ends the
        // walk after this cell even if the unit survives.
        if (m_unit->IsAttacker() && c && c->GetTrapFlags() != 0) {
          m_unit->SetMark(kMarkActed);
          SetNext(new CWarYasenTrapCheckProcess(this, m_unit), 1);
          return false;
        }
      }
      return true;
    case kAfterEnter:
      // A unit the trap beat leaves the walk through the abort step, as one
      // beaten by a strike does: its side's sight and the walk's cells are
      // redrawn without it. The finish step is for a unit still standing.
      m_state = m_unit->IsActive() ? kFindAmbushers : kAbort;
      return true;
    case kFindAmbushers:
      FindAmbushers();
      return true;
    case kAmbusherStrikes:
      return !AmbusherStrike();
    case kAfterAmbush:
      // The last ambusher's strike is judged here, as AmbusherStrike does not run again after it.
      // A survivor has used its action and stops.
      if (m_unit->IsActive()) {
        m_unit->SetMark(kMarkActed);
        ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20158, {ButaiOfficerOrNone(m_unit)}));
        m_state = kFinish;
      } else {
        m_state = kAbort;
      }
      return true;
    case kEnemyContact:
      CheckEnemyContact();
      return m_state != kBlocked;
    case kBlocked:
      if (m_unit->IsActive()) {
        ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20164, {ButaiOfficerOrNone(m_unit), m_blocker}));
        m_state = kFinish;
      } else {
        m_state = kAbort;
      }
      return true;
    case kContinueOrArrive:
      ContinueOrArrive();
      return true;
    case kAbort:
      AbortMove();
      return true;
    case kFinish:
      FinishMove();
      return true;
    default:
      (void)war;
      m_state = 2;
      return true;
  }
}

void CWarYasenIdouCommand::Run() {
  // A walk without a unit skips the loop and returns to the parent.
  if (!m_unit) m_state = 2;
  // A walk of 20 cells passes some 20 states per cell; the bound only
  // guards against a state that fails to move on.
  for (int guard = 0; guard < 1000 && m_state > 2; ++guard)
    if (!Advance()) return;
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- forced march ----

CWarYasenKyoukouCommand::CWarYasenKyoukouCommand(CTask* parent, CWarButai* unit)
    : CWarCommand(parent, kFieldForcedMarch, unit) {}

bool CWarYasenKyoukouCommand::Check(int) {
  if (!m_unit || !m_unit->HasBushou() || !m_unit->GetBushou()->HasSkill(kSkillForcedMarch)) return false;
  if (m_unit->TestMark(kMarkMoved | kMarkForcedMarch | kMarkEvading)) return false;
  // Run subtracts the cost without testing again, so the points must be there now. A unit with
  // mobility 16 or more is refused.
  return m_unit->GetMobility() <= 15 && m_unit->GetStratagemPoints() >= kCost;
}

// Recomputes the mobility and doubles it: 12 becomes 24, with 12 remembered as the march value.
// FinishMove charges soldiers only if the mark is set and that value is above 0.
void CWarYasenKyoukouCommand::Run() {
  m_unit->SetMobility(0);
  m_unit->UpdateMobility();
  const int m = m_unit->GetMobility();
  m_unit->SetMobility(2 * m);
  m_unit->SetForcedMarch(m);
  m_unit->SetMark(kMarkForcedMarch);
  fieldview::SetHoverInfo(true);
  // Rebuilt after the doubling, because the walk's Check accepts only targets in this set.
  m_unit->UpdateReachSet();
  RefreshTargets(m_unit);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
  PlayBattleSE(kSoundForcedMarch);
  m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - kCost);
  SetNext(GetParent(), 0);
}

void CWarYasenAutoKyoukouCommand::Run() {
  // The first Run pushes the command; the state is changed beforehand, so the second Run, after
  // the command returns, goes back to the parent.
  if (m_autoState == kPushCommand) {
    m_autoState = 2;
    SetNext(new CWarYasenKyoukouCommand(this, m_unit), 1);
    return;
  }
  SetNext(GetParent(), 0);
}

// ---- evasion ----

CWarYasenKihiCommand::CWarYasenKihiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, kFieldEvade, unit) {}

// Open to attackers only, the side for which the walk springs traps.
bool CWarYasenKihiCommand::Check(int) {
  if (!m_unit || !m_unit->IsAttacker()) return false;
  if (m_unit->TestMark(kMarkMoved | kMarkForcedMarch | kMarkEvading)) return false;
  return m_unit->GetStratagemPoints() >= kCost;
}

void CWarYasenKihiCommand::Run() {
  // This mark makes the walk roll for a trap before each step.
  m_unit->SetMark(kMarkEvading);
  if (m_unit->IsShownOnMap())
    ShowBushouSpeech(ButaiOfficerOrNone(m_unit), FormatWorldMessage(20059, {ButaiOfficerOrNone(m_unit)}));
  fieldview::SetHoverInfo(true);
  m_unit->UpdateReachSet();
  RefreshTargets(m_unit);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, m_unit);
  m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - kCost);
  SetNext(GetParent(), 0);
}

// Decides by chance whether a computer-run attacker evades. Defenders, attacker stance 1 and a
// field without valid traps rule it out before the roll.
bool CWarYasenAutoKihiCommand::Start() {
  CWarManager* war = GetWarManager();
  if (!CWarCommand::Start() || !war || !m_unit->IsAttacker() || war->GetAttackerStance() == 1) return false;
  int f = 0;
  // Each slot holding a valid trap adds one point to the chance.
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r && r->IsValid() && r->GetKind() >= 0 && r->GetKind() < kTrapKinds) ++f;
  }
  if (f <= 0) return false;
  const CBushou* b = ButaiOfficerOrNone(m_unit);
  const int scout = b->HasSkill(kSkillScout) ? 3 : b->GetIntelligence() / 30;
  const int room = m_unit->GetReachSet().GetCount() >= 25 ? 5 : 0;
  const CWarMapCell* c = FieldCellAt(m_unit->GetPos().x, m_unit->GetPos().y);
  const int floor = c ? c->GetEntryNumber() : -1;
  const int enemyGround = floor >= 11 && floor <= 20 ? 20 : 0;
  // The summed points are the chance to evade, as the roll is on the remainder and negated. Four
  // traps, intelligence 75 (2), a reach of 30 cells (5) and entry number 15 (20) make 31, so
  // RandomPercent gets 69.
  return !RandomPercent(100 - f - scout - room - enemyGround);
}

void CWarYasenAutoKihiCommand::Run() {
  if (m_autoState == kPushCommand) {
    m_autoState = 2;
    SetNext(new CWarYasenKihiCommand(this, m_unit), 1);
    return;
  }
  SetNext(GetParent(), 0);
}

// ---- the trap check ----

void CWarYasenTrapCheckProcess::Run() {
  // Serves two cases: with a unit, the cell's first trap is sprung on it; without one, fire has
  // reached the cell, which sets off a fire trap and destroys another kind.
  CWarManager* war = GetWarManager();
  if (m_state == kStart) {
    // Set before a child is pushed, so that the Run after it skips the choice and only finishes.
    m_state = kTrapDone;
    if (m_unit) fieldview::ScrollToButai(m_unit);
    const CWarMapCell* c = FieldCellAt(m_cell.x, m_cell.y);
    const int kind = c ? c->GetFirstTrap() : -1;
    CTask* child = nullptr;
    if (kind >= 0 && m_unit) {
      switch (kind) {
        case kTrapFire:
          child = new CWarYasenKakeiTrapProcess(this, m_unit);
          break;
        case kTrapWater:
          child = new CWarYasenSuikeiTrapProcess(this, m_unit);
          break;
        case kTrapRock:
          child = new CWarYasenRakusekiTrapProcess(this, m_unit);
          break;
        case kTrapPit:
          child = new CWarYasenKanseiTrapProcess(this, m_unit);
          break;
        default:
          child = new CWarYasenDokukeiTrapProcess(this, m_unit);
          break;
      }
    } else if (kind == kTrapFire) {
      child = new CWarYasenKakeiTrapProcess(this, m_cell.x, m_cell.y);
      // The closing message waits until the child process has ended.
      m_endMessage = 1;
    } else if (kind > kTrapFire && war) {
      // The fire destroys a trap of another kind.
      war->RemoveTrapAt(kind, 3, m_cell.x, m_cell.y);
      ShowMessage(FormatMessageText(FormatWorldMessage(19051).GetString(), {CWarSakuryaku::GetSakuryakuName(kind)}),
                  -1);
    }
    if (child) {
      SetNext(child, 1);
      return;
    }
  }
  // Also reached in the first call when no child was made, so the process then ends at once.
  if (m_state == kTrapDone) {
    if (m_endMessage) ShowMessage(FormatWorldMessage(19052), -1);
    m_state = 2;
  }
  SetNext(GetParent(), 0);
}
