/*
 * Steps both sides of a battle through their operations phase, one state per Run call: the
 * attackers deploy, hold council, plan and choose, then the defenders do the same, and last the
 * armies are placed. A step that needs a plan or the player's input pushes a child task, with
 * m_state already naming the step to go on with afterwards. The war manager holds what the steps
 * share, such as the plans, flags and selected unit; the members carry the estimated levels, the
 * entry roll and the plan before the choice. Without a screen the staff's plan processes stand in.
 */
#include "war/operations/SakusenLoop.h"

#include <algorithm>

#include "app/TavoApp.h"
#include "engine/Random.h"
#include "platform/sys/System.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarDialogs.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/YasenMainProcess.h"
#include "war/operations/OperationsScreen.h"
#include "war/operations/SakusenPlans.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {
constexpr int kMusicOperations = 7;
// A surprise attack is fought within five cells of the field's middle, and
// each army stands within five cells of the spot drawn.
constexpr int kPlacementRadius = 5;
// Seven frames that alternate two pictures. OpenCouncil passes kEntryFrames as their count, so
// that constant must not exceed the entries here.
constexpr int kEntryPictures[] = {1899, 1898, 1899, 1898, 1899, 1898, 1899};

CWarButai* Chief(bool attacker) {
  CWarManager* war = GetWarManager();
  return attacker ? war->GetAttackerSoudaishouButai(true) : war->GetDefenderSoudaishouButai(true);
}
// Null when the side has no staff officer, which PlanPhase, PlanChoice and PushPlayerPhase test
// for. Like Chief, it is looked up afresh at each step, so no unit pointer is kept while a child
// task runs.
CWarButai* StaffUnit(bool attacker) {
  CWarManager* war = GetWarManager();
  return attacker ? war->GetAttackerSangunButai(true) : war->GetDefenderSangunButai(true);
}
bool IsSidePlayerArmy(bool attacker) {
  CWarManager* war = GetWarManager();
  return attacker ? war->IsAttackerPlayerArmy() : war->IsDefenderPlayerArmy();
}
// A null unit counts as not run by the player.
bool IsPlayerRun(const CWarButai* u) { return u && GetWarManager()->IsUnitUnderPlayer(u); }
bool IsLoopSmallScreen() {
  CTavoApp* app = GetTavoApp();
  return app && app->m_screenSize == 1;
}
}  // namespace

CTask* MakeOperationsPhase(CTask* parent) { return new CWarSakusenLoopProcess(parent); }

CWarSakusenLoopProcess::CWarSakusenLoopProcess(CTask* parent) : CWarSakusenProcess(-1, parent) {}

// One step per call. PlaceArmies' step leaves m_state at 2, which clears the operations flag and
// hands control back to the parent; a working state numbered 2 or lower would end the phase early.
void CWarSakusenLoopProcess::Run() {
  Step();
  if (m_state <= 2) {
    GetWarManager()->ClearFlag(kWarOperations);
    SetNext(GetParent(), 0);
  }
}

void CWarSakusenLoopProcess::Step() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      war->SetFlag(kWarOperations);
      m_state = kSelectAttackerUnit;
      return;
    case kSelectAttackerUnit:
      SelectShownUnit(true);
      m_state = kArriveAllies;
      return;
    case kArriveAllies:
      // These four army kinds come in before the levels are estimated; kinds 0 and 3 follow in
      // Deploy. PlaceArmies later sets the four back to waiting.
      for (int k : {1, 2, 4, 5}) war->ArriveWaitingButai(k, true, false);
      m_state = kEstimate;
      return;
    case kEstimate:
      m_attackerLevel = EstimateIntelligence(0);
      m_defenderLevel = EstimateIntelligence(3);
      // Both sides' rolls are made here, before either side has gone through its plan steps.
      if (RollLearnEnemyPlan(0)) war->SetFlag(kWarAttackerKnowsPlan);
      if (RollLearnEnemyPlan(3)) war->SetFlag(kWarDefenderKnowsPlan);
      m_state = kDeployAttackers;
      return;
    case kDeployAttackers:
      Deploy(true);
      m_state = war->IsAttackerPlayerArmy() ? kShowAttackerView : kAttackerPlanPhase;
      return;
    case kShowAttackerView:
      ShowView();
      m_state = kAttackerCouncil;
      return;
    case kAttackerCouncil:
      m_state = OpenCouncil(true);
      return;
    case kAttackerEntryAnimation:
    case kDefenderEntryAnimation:
      // Until the animation is done the state stays as it is, so each further Run polls again.
      if (EntryAnimationDone())
        m_state = m_state == kAttackerEntryAnimation ? kAttackerEnemyReport : kDefenderEnemyReport;
      return;
    case kAttackerEnemyReport:
      CouncilEnemyReport(Chief(true), m_attackerLevel, m_entryRevealed);
      m_state = kAttackerPlanPhase;
      return;
    case kAttackerPlanPhase:
      m_state = kAttackerPlanChoice;
      PlanPhase(true);
      return;
    case kAttackerPlanChoice:
      // Taken after the staff's planning and before the chief's choice, so that AfterChoice can
      // tell whether the choice changed the plan.
      m_planBefore = war->GetAttackPlan();
      m_state = kAttackerAfterChoice;
      PlanChoice(true);
      return;
    case kAttackerAfterChoice:
      m_state = kSelectDefenderUnit;
      AfterChoice(true);
      return;
    case kSelectDefenderUnit:
      SelectShownUnit(false);
      m_state = kDeployDefenders;
      return;
    case kDeployDefenders:
      Deploy(false);
      m_state = war->IsDefenderPlayerArmy() ? kShowDefenderView : kDefenderPlanPhase;
      return;
    case kShowDefenderView:
      ShowView();
      // The view may still be up from the attackers' steps, so all of it is redrawn for the
      // defenders.
      RefreshView(sakusen::kRefreshAll);
      m_state = kDefenderCouncil;
      return;
    case kDefenderCouncil:
      m_state = OpenCouncil(false);
      return;
    case kDefenderEnemyReport:
      CouncilEnemyReport(Chief(false), m_defenderLevel, m_entryRevealed);
      m_state = kDefenderPlanPhase;
      return;
    case kDefenderPlanPhase:
      m_state = kDefenderPlanChoice;
      PlanPhase(false);
      return;
    case kDefenderPlanChoice:
      m_planBefore = war->GetDefencePlan();
      m_state = kDefenderAfterChoice;
      PlanChoice(false);
      return;
    case kDefenderAfterChoice:
      m_state = kPlaceArmies;
      AfterChoice(false);
      return;
    case kPlaceArmies:
      PlaceArmies();
      m_state = 2;
      return;
    default:
      return;
  }
}

// Selects the first unit in slot order that belongs to this side alone and has a player officer.
// Failing that, a player army shows its chief. With neither, the earlier selection stands. The
// paired tests on attacker and defender shut out a unit that is both or neither.
void CWarSakusenLoopProcess::SelectShownUnit(bool attacker) {
  CWarManager* war = GetWarManager();
  CWarButai* shown = nullptr;
  for (int i = 0; i < kWarButaiSlots && !shown; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && u->IsAttacker() == attacker && u->IsDefender() != attacker && u->IsPlayerOfficer())
      shown = u;
  }
  if (!shown && IsSidePlayerArmy(attacker)) shown = Chief(attacker);
  if (shown) war->SetSelectedButai(shown);
}

void CWarSakusenLoopProcess::Deploy(bool attacker) {
  CWarManager* war = GetWarManager();
  const int k = attacker ? 0 : 3;
  war->ArriveWaitingButai(k, true, false);
  if (attacker)
    war->SetAttackerStance(0);
  else
    war->SetDefenderStance(2);
  const std::vector<CWarButai*> units = WarButaiWhere(ArmyKindFilter(k), ActionOrderKey, 1);
  // The leading group heads for the plan's first objective, the rest for
  // the next one.
  const std::size_t lead = attacker ? 5 : 6;
  // With eight attacking units, 0 to 4 get mode 0 and 5 to 7 mode 1; with eight defenders, 0 to 5
  // get mode 0 and the last two mode 1.
  for (std::size_t i = 0; i < units.size(); ++i) units[i]->SetComputerMode(i < lead ? 0 : 1);
}

// Needs a selected unit with an officer, which SelectShownUnit provides in an earlier step;
// without one neither the screen nor the music changes. What ChangeBGM returns goes to the war
// manager to keep.
void CWarSakusenLoopProcess::ShowView() {
  CWarManager* war = GetWarManager();
  CWarButai* selected = war->GetSelectedButai();
  if (!selected || !selected->HasBushou()) return;
  if (IsLoopSmallScreen()) war->SetFlag(kWarInfoPageBattle);
  WarServices().operationsScreen->Show();
  if (CGameDocLink* doc = GetGameDoc()) war->SaveMusic(doc->ChangeBGM(kMusicOperations));
}

// Returns the state to go on with: the entry animation if the roll revealed the enemy's plan and
// the picture could be started, else the report at once. The roll is kept in m_entryRevealed
// because the report reads it some steps later.
int CWarSakusenLoopProcess::OpenCouncil(bool attacker) {
  CWarButai* chief = Chief(attacker);
  CouncilOpening(chief);
  const int k = attacker ? 0 : 3;
  m_entryRevealed = RollRevealPlan(k, attacker ? m_attackerLevel : m_defenderLevel) ? 1 : 0;
  const int next = attacker ? kAttackerEnemyReport : kDefenderEnemyReport;
  if (!m_entryRevealed) return next;
  const CWarSakusenMapPos entry = GetEntryObjectivePos();
  CWarSakusenViewSeam* view = GetSakusenView();
  // An animation that could not be made counts as played.
  if (!view || !entry.IsValid() ||
      !view->AddCellAnimation(kEntryPictures, kEntryFrames, entry.x, entry.y, kEntryFrameMs, false))
    return next;
  m_animationStart = GetTickCount();
  return attacker ? kAttackerEntryAnimation : kDefenderEntryAnimation;
}

bool CWarSakusenLoopProcess::EntryAnimationDone() const {
  CWarSakusenViewSeam* view = GetSakusenView();
  if (!view || view->IsCellAnimationDone()) return true;
  // Never longer than the animation itself.
  return GetTickCount() - m_animationStart >= static_cast<unsigned>(kEntryFrames * kEntryFrameMs);
}

void CWarSakusenLoopProcess::PushPlanProcess(bool attacker, int mode) {
  CTask* child = attacker ? static_cast<CTask*>(new CWarAttackPlanProcess(this, mode))
                          : static_cast<CTask*>(new CWarDefencePlanProcess(this, mode));
  SetNext(child, 1);
}

// Where the screen offers no player phase, `plan` decides what follows: true lets the computer
// plan, in mode 0 with a staff officer and 3 without; false pushes nothing, since a plan has been
// made already, and the loop goes on to its next state.
void CWarSakusenLoopProcess::PushPlayerPhase(int side, int confirm, bool plan) {
  if (CTask* child = WarServices().operationsScreen->MakePlayerPhase(this, side, confirm)) {
    SetNext(child, 1);
    return;
  }
  const bool attacker = side == 0;
  if (plan) PushPlanProcess(attacker, StaffUnit(attacker) ? 0 : 3);
}

void CWarSakusenLoopProcess::PlanPhase(bool attacker) {
  CWarButai* chief = Chief(attacker);
  CWarButai* staff = StaffUnit(attacker);
  // With no staff officer nothing is planned yet; the chief does it alone in PlanChoice, through
  // the player's phase or in mode 3.
  if (!staff) {
    AnnounceOperation(chief);
    return;
  }
  AnnounceOperationPair(chief, staff);
  if (staff->GetBushou()->IsPlayer())
    PushPlayerPhase(attacker ? 0 : 3, 1, true);
  else
    PushPlanProcess(attacker, 0);
}

void CWarSakusenLoopProcess::PlanChoice(bool attacker) {
  CWarManager* war = GetWarManager();
  CWarButai* chief = Chief(attacker);
  CWarButai* staff = StaffUnit(attacker);
  const int side = attacker ? 0 : 3;
  if (!staff) {
    if (IsPlayerRun(chief))
      PushPlayerPhase(side, 0, true);
    else
      PushPlanProcess(attacker, 3);
    return;
  }
  ReportPreparations(chief, staff);
  if (IsPlayerRun(chief) && !staff->GetBushou()->IsPlayer()) {
    // Strategies record their owner as the side number 0 or 3. The dialog opens if at least one of
    // this side's is valid and not yet set.
    bool prepared = false;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* r = war->GetSakuryaku(i);
      prepared |= r->IsValid() && r->GetOwner() == side && !r->IsSet();
    }
    if (prepared) {
      WarServices().warDialogs->PrepareStrategies(side, war->IsCampaignBattle());
      RefreshView(sakusen::kRefreshInfoWindows);
    }
    // The staff has planned already: the player's phase only adjusts it.
    PushPlayerPhase(side, 0, false);
    return;
  }
  // Reached when the computer runs the chief or the staff officer is the player. Discord between
  // the two selects mode 1, agreement mode 2.
  PushPlanProcess(attacker, RollDiscord(chief, staff) ? 1 : 2);
}

void CWarSakusenLoopProcess::AfterChoice(bool attacker) {
  CWarManager* war = GetWarManager();
  CWarButai* chief = Chief(attacker);
  const int plan = attacker ? war->GetAttackPlan() : war->GetDefencePlan();
  AnnounceChosenPlan(chief, plan != m_planBefore ? 1 : 0);
  // A player who runs the chief has had a say in PlanChoice. Otherwise the first unit leader of
  // this side run by the player gets one phase to adjust things, and the search stops there.
  if (IsPlayerRun(chief)) return;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && u->IsAttacker() == attacker && u->IsDefender() != attacker &&
        u->GetRole() == kRoleButaichou && IsPlayerRun(u)) {
      PushPlayerPhase(attacker ? 0 : 3, 0, false);
      return;
    }
  }
}

// Places the units of one army kind on cells near the centre and returns how many found one; 0
// without a map or cells. Units left over stay waiting at (-1, -1).
int CWarSakusenLoopProcess::PlaceArmyAround(int armyKind, CWarMapPos centre) {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!map) return 0;
  // The cells about the centre, nearest first (ties in the map's order).
  CWarMapNodeList around(kWarMapCells);
  around.SetAllIf(WithinDistance, CWithinDistanceArg(centre.x, centre.y, kPlacementRadius), 0);
  around.Sort1(DistanceKey, PackCell(centre.x, centre.y), 1);
  std::vector<CWarMapPos> cells;
  for (CGameObject* e : around) cells.push_back(static_cast<CWarMapNode*>(e)->GetPos());
  if (cells.empty()) return 0;
  std::vector<CWarButai*> units;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && u->GetArmyKind() == armyKind) units.push_back(u);
  }
  auto key = [](const CWarButai* u) {
    // The chief goes first, then the staff officer, then the others by falling soldier count; this
    // relies on counts staying below 20001. The stable sort keeps equal units in slot order.
    return u->GetRole() == kRoleSoudaishou ? 20002 : u->GetRole() == kRoleSangun ? 20001 : u->GetHeishi();
  };
  std::stable_sort(units.begin(), units.end(), [&](const CWarButai* a, const CWarButai* b) { return key(a) > key(b); });
  const bool attacker = armyKind >= 0 && armyKind <= 2;
  std::size_t at = 0;
  int placed = 0;
  for (CWarButai* u : units) {
    u->SetState(kButaiWaiting);
    u->SetPos(-1, -1);
    // A whole round without a cell that could take the unit leaves it
    // waiting; a cell that could is tried again until its draw succeeds.
    for (std::size_t missed = 0; missed < cells.size(); at = (at + 1) % cells.size()) {
      // `at` runs on from unit to unit, so the next one starts behind the last cell taken. With
      // three cells of which only the first is open, a failed draw there is followed by two
      // misses, then the first cell resets the count and is drawn again.
      const CWarMapPos& c = cells[at];
      const CWarMapCell* cell = map->GetCell(c.x, c.y);
      const bool open = cell->GetTerrain() != kTerrainPeak && !war->IsButaiAt(c.x, c.y) &&
                        !(attacker && (cell->GetTrapFlags() != 0 || cell->GetObjectiveIndex() != -1));
      if (!open) {
        ++missed;
        continue;
      }
      missed = 0;
      // Half the draws pass over an open cell, which scatters the army instead of packing it round
      // the centre.
      if (!RandomPercent(50)) continue;
      war->PlaceArrivingButai(u, c.x, c.y);
      ++placed;
      // The break skips the loop's own increment, so the step past the taken cell is made here.
      at = (at + 1) % cells.size();
      break;
    }
  }
  return placed;
}

void CWarSakusenLoopProcess::PlaceArmies() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    const int k = u->GetArmyKind();
    // The allied kinds leave the field again; the main armies, 0 and 3, are placed below if the
    // plan is an ambush.
    if (!(k == 1 || k == 2 || k == 4 || k == 5)) continue;
    u->SetState(kButaiWaiting);
    u->SetPos(-1, -1);
  }
  if (war->GetDefencePlan() == kPlanAmbush) {
    CWarMapNodeList near(kWarMapCells);
    near.SetAllIf(WithinDistance, CWithinDistanceArg(10, 10, kPlacementRadius), 0);
    // Both armies share one centre, drawn within five cells of (10, 10). The attackers are placed
    // first, so the defenders get the cells they left.
    const CWarMapPos centre = near.GetRandomPos();
    PlaceArmyAround(0, centre);
    PlaceArmyAround(3, centre);
  } else if (war->GetDefencePlan() == kPlanHoldCity) {
    // Holding the city places nobody here; the request goes to the sequence process. Under other
    // defence plans this step ends with the allies withdrawn.
    PostRequest(CWarSequenceProcess::kTypeCode, CWarSequenceProcess::kRequestShownSiege);
  }
}
