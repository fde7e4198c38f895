/*
 * Runs the player's planning as a state machine, one task for the attacker and one for the
 * defender. A notice from a panel or a map click mostly just sets m_state; the next Run calls
 * Step, which does that state's work and usually falls back to a waiting state. Notices that
 * arrive between the two wait in m_held until the step has run. The chosen plan, the trap command,
 * the budget and the stratagem records live in the war manager, not here. State 2 gives control
 * back to the parent task, while the quit state replaces the whole chain with the startup
 * sequence.
 */
#include "war/operations/SakusenPlayerPhases.h"

#include <algorithm>

#include "app/MainSequence.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "turn/TurnDisplay.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarDialogs.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"

namespace {

using namespace sakusen;

constexpr int kAskIntercept = 32070;   // place the army by hand or not
constexpr int kPlaceUnit = 32071;      // where this unit stands (officer)
constexpr int kPlacementDone = 32072;  // every unit is placed
constexpr int kAskAttackUnprepared = 32073;
constexpr int kAskDefenceUnprepared = 32074;
constexpr int kAskRemoveTraps = 32075;

constexpr std::uint32_t kRefreshPlan = kRefreshPlanName | kRefreshObjectives | kRefreshAttackArrows;  // 0x1600000

// Kinds 0 to 4 are the traps. A record passes whether or not it is laid on a cell, so callers that
// need a laid trap test IsSet as well.
bool IsTrapRecord(const CWarSakuryaku* r) { return r->IsValid() && r->GetKind() >= 0 && r->GetKind() <= 4; }

// The trap laid on a cell, or null.
CWarSakuryaku* LaidTrapAt(int x, int y) {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    CWarSakuryaku* r = war->GetSakuryaku(i);
    if (IsTrapRecord(r) && r->IsSet() && r->GetPos() == CWarMapPos(x, y)) return r;
  }
  return nullptr;
}

// Placement key: the commander-in-chief first, then the staff, then by
// soldiers, most first.
int PlacementKey(const CWarButai* u) {
  // The two fixed keys keep their lead only while no unit has more than 20000 soldiers: 20001
  // would tie with the staff, and 20003 would go before the commander-in-chief.
  if (u->GetRole() == kRoleSoudaishou) return 20002;
  if (u->GetRole() == kRoleSangun) return 20001;
  return u->GetHeishi();
}

}  // namespace

// ---------------------------------------------------------------- shared

CWarSakusenPlayerPhase::CWarSakusenPlayerPhase(int side, CTask* parent, int confirm)
    : CWarSakusenProcess(side, parent), m_confirm(confirm) {}

// States above 2 are live and 0 to 2 mean the phase is over. The quit state is tested first
// because Step has no case for it.
void CWarSakusenPlayerPhase::Run() {
  if (m_state == QuitState()) {
    // Every task of the war ends at the root's next switch; this task is
    // not deleted under its own call, nor its panels under theirs.
    ClosePanels();
    ReplaceChain(new CMainSequenceRequest(sequence::kStartup), 1);
    return;
  }
  if (m_state > 2) Step();
  // Taking stops as soon as a held notice sets a state with a step to run. The rest stay held
  // until a later Run has done that step, so two orders in a row are both carried out, in turn.
  m_held.TakeWhile([this] { return m_state > 2 && IsWaiting(); },
                   [this](int code, LPARAM a, LPARAM b) { TakeNotice(code, a, b); });
  // A step that ended the phase in this same call is caught here, so the parent goes on without
  // another Run of this task.
  if (m_state >= 0 && m_state <= 2) SetNext(GetParent(), 0);
}

// The notice table sets the state whose step answers each notice; a notice
// that would replace a state whose step has not run yet (a plan's radio
// straight after a click on a unit, whose mark the step moves) is held until
// that step has run (CHeldNotices). A notice that a panel sends while a step
// changes it (a trap kind that can no longer be paid) comes in a waiting
// state and is taken at once, as part of that step.
void CWarSakusenPlayerPhase::OnNotify(int code, LPARAM a, LPARAM b) {
  if (m_state <= 2) return;  // the phase has ended: the notice is nobody's
  if (!IsWaiting()) {
    m_held.Hold(code, a, b);
    return;
  }
  TakeNotice(code, a, b);
}

// Leaving for the title only marks the state; the next Run closes the panels and replaces the
// chain. A refused question leaves m_state as it was, so the phase goes on where it stood.
void CWarSakusenPlayerPhase::OnParam(int id) {
  if (id != kCommandToTitle) {
    CWarSakusenProcess::OnParam(id);
    return;
  }
  if (m_state <= 2) return;
  // The war's one question, asked as the field and the siege ask it.
  if (AskConfirm()) m_state = QuitState();
}

// Null when the current view does not offer the panel interface. Callers test for it, so the
// states still advance and the war data still changes without panels.
CWarSakusenPanelSeam* CWarSakusenPlayerPhase::Panels() {
  return dynamic_cast<CWarSakusenPanelSeam*>(GetSakusenView());
}

bool CWarSakusenPlayerPhase::IsSmallMode() {
  CTavoApp* app = GetTavoApp();
  return app && app->m_screenSize == 1;
}

void CWarSakusenPlayerPhase::SwitchPage() { RefreshView(kRefreshInfoPage); }

void CWarSakusenPlayerPhase::PrepareStrategies() {
  WarServices().warDialogs->PrepareStrategies(GetSide(), GetWarManager()->IsCampaignBattle());
}

// Without a game document nothing is asked and the answer counts as no, so callers must be able to
// go on from a no.
bool CWarSakusenPlayerPhase::Ask(int message, const CGameObject* param) const {
  CGameDocLink* doc = GetGameDoc();
  return doc &&
         Services().presenter->AskYesNo(param ? FormatWorldMessage(message, {param}) : FormatWorldMessage(message));
}

// Any valid record the side owns is enough, whatever its kind. One hit keeps the end button from
// asking whether to go on unprepared.
bool CWarSakusenPlayerPhase::HasStrategyRecord() const {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r->IsValid() && r->GetOwner() == GetSide()) return true;
  }
  return false;
}

// ---------------------------------------------------------------- attacker

CWarSakusenAttackerPhase::CWarSakusenAttackerPhase(CTask* parent, int confirm)
    : CWarSakusenPlayerPhase(0, parent, confirm) {}

// Orders become states here and Step carries them out. Notices this side does not know are dropped
// without touching the state.
void CWarSakusenAttackerPhase::TakeNotice(int code, LPARAM a, LPARAM b) {
  CWarManager* war = GetWarManager();
  switch (code) {
    case kNoticeCell: {
      // The position is checked before the lookup, so a click outside the map never reaches
      // GetButaiAt. A click on an enemy unit or an empty cell changes nothing.
      if (m_state != kAwaitPlayer || !CWarMapPos(static_cast<int>(a), static_cast<int>(b)).IsValid()) return;
      CWarButai* u = war->GetButaiAt(static_cast<int>(a), static_cast<int>(b));
      if (!u || !u->HasBushou() || !u->IsAttacker()) return;
      war->SetSelectedButai(u);
      m_state = kUnitSelected;
      return;
    }
    case kNoticePageBattle:
    case kNoticePageArmy:
    case kNoticePageUnit:
      SwitchPage();
      return;
    case kNoticeAttackPlan0:
    case kNoticeAttackPlan0 + 1:
    case kNoticeAttackPlan0 + 2:
    case kNoticeAttackPlan0 + 3:
      // The plan travels inside the state number: the notice for plan 2 gives 1004 + 2 = 1006, and
      // Step gets the plan back as 1006 - 1004 = 2. The four states must therefore stay
      // consecutive.
      m_state = kFirstPlan + code - kNoticeAttackPlan0;
      return;
    case kNoticeAttackStrategy:
      m_state = kStrategies;
      return;
    case kNoticeAttackEnd:
      m_state = kEnd;
      return;
    default:
      return;
  }
}

void CWarSakusenAttackerPhase::Step() {
  CWarManager* war = GetWarManager();
  CWarSakusenPanelSeam* panels = Panels();
  switch (m_state) {
    case kOpenPanels:
    case kOpenPanelsAgain:
      if (panels) {
        panels->ShowAttackPlanPanel();
        panels->CreateCellInfoPanel();
        panels->CreateUnitInfoPanel();
        if (IsSmallMode()) panels->CreatePagePanel();
        panels->UpdateCommandPanel();
      }
      RefreshView(kRefreshPlan);
      m_state = kAwaitPlayer;
      return;
    case kUnitSelected:
      if (IsSmallMode()) RefreshView(kRefreshInfoPage);
      RefreshView(kRefreshSelected);
      m_state = kAwaitPlayer;
      return;
    case kFirstPlan:
    case kFirstPlan + 1:
    case kFirstPlan + 2:
    case kFirstPlan + 3:
      war->SetAttackPlan(m_state - kFirstPlan);
      m_state = kAwaitPlayer;
      RefreshView(kRefreshPlan);
      if (panels) panels->UpdateCommandPanel();
      return;
    case kStrategies:
      // The waiting state is set before the dialog call. A notice sent from inside that call is
      // then taken at once, and the state it sets is not overwritten afterwards.
      m_state = kAwaitPlayer;
      PrepareStrategies();
      RefreshView(kRefreshInfoWindows);
      return;
    case kEnd:
      // The question comes up only when confirmation is on and the side has no record. A no
      // returns to planning with the panels still open; otherwise the phase closes them and ends
      // with state 2.
      if (m_confirm && !HasStrategyRecord() && !Ask(kAskAttackUnprepared)) {
        m_state = kAwaitPlayer;
        return;
      }
      ClosePanels();
      m_state = 2;
      return;
    default:
      return;  // waiting for the player
  }
}

void CWarSakusenAttackerPhase::ClosePanels() {
  CWarSakusenPanelSeam* panels = Panels();
  if (!panels) return;
  panels->CloseAttackPlanPanel();
  panels->CloseCommandPanel();
  panels->CloseCellInfoPanel();
  panels->CloseUnitInfoPanel();
  panels->ClosePagePanel();
}

// ---------------------------------------------------------------- defender

CWarSakusenDefenderPhase::CWarSakusenDefenderPhase(CTask* parent, int confirm)
    : CWarSakusenPlayerPhase(3, parent, confirm) {}

// What a cell click means depends on the waiting state: select a unit, lay or remove a trap, or
// place the unit being named. A state set by one of these tests matches none of the later ones, so
// a click is used at most once.
void CWarSakusenDefenderPhase::TakeNotice(int code, LPARAM a, LPARAM b) {
  CWarManager* war = GetWarManager();
  const int x = static_cast<int>(a), y = static_cast<int>(b);
  switch (code) {
    case kNoticeCell: {
      if (!CWarMapPos(x, y).IsValid()) return;
      if (m_state == kAwaitPlayer) {
        CWarButai* u = war->GetButaiAt(x, y);
        if (u && u->HasBushou() && u->IsDefender()) {
          war->SetSelectedButai(u);
          m_state = kUnitSelected;
        }
      }
      if (m_state == kAwaitTrapCell) {
        // The command picked on the trap panel decides what the click does. After a kind is lost
        // the command is -1, which fails the kind range, so no trap is laid until a new kind is
        // picked.
        const int kind = war->GetOperationsCommand();
        const CWarMapCell* cell = GetWarYasenMap()->GetCell(x, y);
        if (kind == kTrapRemovalCommand) {
          if (LaidTrapAt(x, y)) m_chosen.Set(x, y), m_state = kRemoveTrap;
        } else if (kind >= 0 && kind <= 4 && cell->CanLayTrap(kind) &&
                   war->GetDefenderBudget() >= CWarSakuryaku::GetSakuryakuCost(kind)) {
          // The budget is asked again at the click: it never falls below 0.
          m_chosen.Set(x, y), m_state = kLayTrap;
        }
      }
      if (m_state == kAwaitPlacement && m_placing) {
        // The clicked cell is stored on the unit itself; the placing step reads it back and
        // decides whether it will do.
        m_placing->SetTargetPos(x, y);
        m_state = kPlaceChosenCell;
      }
      return;
    }
    case kNoticePageBattle:
    case kNoticePageArmy:
    case kNoticePageUnit:
      SwitchPage();
      return;
    case kNoticeIntercept:
    case kNoticeAmbush:
    case kNoticeHoldCity:
      // The three plan notices must run in the same order as kIntercept, kAmbush and kHoldCity:
      // the third one gives 1004 + 2 = 1006, kHoldCity.
      m_state = kIntercept + code - kNoticeIntercept;
      return;
    case kNoticeTrapMode:
      m_state = kTrapMode;
      return;
    case kNoticeTrapKind0:
    case kNoticeTrapKind0 + 1:
    case kNoticeTrapKind0 + 2:
    case kNoticeTrapKind0 + 3:
    case kNoticeTrapKind0 + 4:
      // Picking a kind leads straight to a waiting state, with no step in between, so the command
      // and the map shading have to be set here.
      war->SetOperationsCommand(code - kNoticeTrapKind0);
      RefreshView(kRefreshTrapImpossible);
      m_state = kAwaitTrapCell;
      return;
    case kNoticeTrapRemoval:
      war->SetOperationsCommand(kTrapRemovalCommand);
      RefreshView(kRefreshTrapRemoval);
      m_state = kAwaitTrapCell;
      return;
    case kNoticeTrapLost:
    case kNoticeTrapLeave:
      // Both notices drop the chosen command and its shading. A lost kind keeps the player in trap
      // mode to pick another, while leaving goes on to close the trap panel.
      war->SetOperationsCommand(-1);
      RefreshView(kRefreshTrapShadeOff);
      m_state = code == kNoticeTrapLost ? kTrapLost : kLeaveTraps;
      return;
    case kNoticeDefenceStrategy:
      m_state = kStrategies;
      return;
    case kNoticeDefenceEnd:
      m_state = kEnd;
      return;
    default:
      return;
  }
}

void CWarSakusenDefenderPhase::ClosePanels() {
  CWarSakusenPanelSeam* panels = Panels();
  if (!panels) return;
  panels->CloseDefencePlanPanel();
  panels->CloseCommandPanel();
  panels->CloseTrapPanel();
  panels->CloseCellInfoPanel();
  panels->CloseUnitInfoPanel();
  // The page panel is this phase's own as much as the attacker's: the small
  // screen's page buttons would otherwise stay over the battle that follows.
  panels->ClosePagePanel();
}

// Puts the units of army kind 3 that have a commander off the map at (-1, -1) in the waiting
// state. The plan orders call this before bringing the army on again, so the units arrive anew
// instead of keeping their old cells.
void CWarSakusenDefenderPhase::WithdrawMainArmy() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->HasBushou() || u->GetArmyKind() != 3) continue;
    u->SetState(kButaiWaiting);
    u->SetPos(-1, -1);
  }
}

void CWarSakusenDefenderPhase::BringOnMainArmy() { GetWarManager()->ArriveWaitingButai(3, true, false); }

void CWarSakusenDefenderPhase::EnablePlanPanels(bool on) {
  if (CWarSakusenPanelSeam* panels = Panels()) {
    panels->EnableDefencePlanPanel(on);
    panels->EnableCommandPanel(on);
  }
}

// Gives the trap's full cost back to the defender's budget: with 300 left and a cost of 100, the
// budget becomes 400. An empty cell returns early, so nothing is refunded without a trap. Kind and
// owner are read from the record before it is removed.
void CWarSakusenDefenderPhase::RemoveTrap(int x, int y) {
  CWarManager* war = GetWarManager();
  CWarSakuryaku* r = LaidTrapAt(x, y);
  if (!r) return;
  const int kind = r->GetKind();
  war->SetDefenderBudget(war->GetDefenderBudget() + CWarSakuryaku::GetSakuryakuCost(kind));
  war->RemoveTrapAt(kind, r->GetOwner(), x, y);
}

// Takes up traps that are laid on a cell, with the refund for each; a trap record that is not set
// is passed over.
void CWarSakusenDefenderPhase::RemoveAllTraps() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    CWarSakuryaku* r = war->GetSakuryaku(i);
    if (IsTrapRecord(r) && r->IsSet()) RemoveTrap(r->GetPos().x, r->GetPos().y);
  }
}

void CWarSakusenDefenderPhase::Step() {
  CWarManager* war = GetWarManager();
  CWarSakusenPanelSeam* panels = Panels();
  switch (m_state) {
    case kOpenPanels:
    case kOpenPanelsAgain:
      if (panels) {
        panels->ShowDefencePlanPanel(war->GetSelectedButai());
        panels->CreateCellInfoPanel();
        panels->CreateUnitInfoPanel();
        if (IsSmallMode()) panels->CreatePagePanel();
        panels->UpdateCommandPanel();
        panels->CreateTrapPanel();
      }
      RefreshView(kRefreshTraps | kRefreshSelected | kRefreshUnits);
      m_state = kAwaitPlayer;
      return;
    case kUnitSelected:
      if (IsSmallMode()) RefreshView(kRefreshInfoPage);
      RefreshView(kRefreshSelected);
      m_state = kAwaitPlayer;
      return;
    // Collects the city's army, takes it off the map and asks how it is to come on. The list is
    // filled before anything changes, so with no unit to place the old plan and positions stay as
    // they are.
    case kIntercept: {
      m_placement.clear();
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (u->HasBushou() && u->GetArmyKind() == 3) m_placement.push_back(u);
      }
      // No army of the city to place: the order waits for another one. It
      // waits in the idle state, not by asking again every step: the answer
      // cannot change until the player gives another order, and a repeated
      // ask would keep the game busy while it waits.
      if (m_placement.empty()) {
        m_state = kAwaitPlayer;
        return;
      }
      std::stable_sort(m_placement.begin(), m_placement.end(),
                       [](const CWarButai* l, const CWarButai* r) { return l->GetActionOrder() < r->GetActionOrder(); });
      WithdrawMainArmy();
      war->SetDefencePlan(kPlanIntercept);
      RefreshView(kRefreshPlanName);
      // A yes lets the army arrive by itself and ends the order here. A no goes on to placement by
      // hand, one unit at a time.
      if (Ask(kAskIntercept)) {
        m_placement.clear();
        BringOnMainArmy();
        EnablePlanPanels(true);
        if (panels) panels->UpdateCommandPanel();
        RefreshView(kRefreshUnits | kRefreshSelected);
        m_state = kAwaitPlayer;
        return;
      }
      // The sort is stable over the earlier sort by action order, so equal keys keep that order:
      // of two units with 3000 soldiers, the one with action order 2 is placed before the one with
      // 5.
      std::stable_sort(m_placement.begin(), m_placement.end(),
                       [](const CWarButai* l, const CWarButai* r) { return PlacementKey(l) > PlacementKey(r); });
      // The plan and command panels stay disabled and the shading flag stays set until the list is
      // empty. The kNextPlacement step undoes both, so the two places must be kept in step.
      EnablePlanPanels(false);
      war->SetFlag(kWarShadeForbidden);
      RefreshView(kRefreshBarred);
      m_state = kNextPlacement;
      return;
    }
    case kAmbush:
      WithdrawMainArmy();
      // The plan is set between withdrawal and return, so it is already in force when the units
      // arrive. Holding the city keeps the same order.
      war->SetDefencePlan(kPlanAmbush);
      BringOnMainArmy();
      RefreshView(kRefreshUnits | kRefreshSelected | kRefreshPlanName);
      if (panels) panels->UpdateCommandPanel();
      m_state = kAwaitPlayer;
      return;
    case kHoldCity: {
      bool traps = false;
      for (int i = 0; i < kWarSakuryakuSlots && !traps; ++i) traps = IsTrapRecord(war->GetSakuryaku(i));
      // A no keeps the traps but does not cancel the order: the plan changes to holding the city
      // either way. With confirmation off, nothing is asked and the traps stay.
      if (m_confirm && traps && Ask(kAskRemoveTraps)) RemoveAllTraps();
      WithdrawMainArmy();
      war->SetDefencePlan(kPlanHoldCity);
      BringOnMainArmy();
      RefreshView(kRefreshTraps | kRefreshUnits | kRefreshSelected | kRefreshPlanName);
      if (panels) panels->UpdateCommandPanel();
      m_state = kAwaitPlayer;
      return;
    }
    // Placement goes round from here to kAwaitPlacement, then kPlaceChosenCell and back, one unit
    // per round, until the list is empty.
    case kNextPlacement:
      if (m_placement.empty()) {
        m_placing = nullptr;
        ShowMessage(FormatWorldMessage(kPlacementDone), -1);
        EnablePlanPanels(true);
        if (panels) panels->UpdateCommandPanel();
        war->ClearFlag(kWarShadeForbidden);
        RefreshView(kRefreshBarred);
        m_state = kAwaitPlayer;
        return;
      }
      m_placing = m_placement.front();
      // Once named, the unit is held by m_placing alone, so a refused cell must not lead back here
      // or the unit would be skipped.
      m_placement.erase(m_placement.begin());
      m_held.Forget(kNoticeCell);  // clicked before this unit was named
      war->SetSelectedButai(m_placing);
      RefreshView(kRefreshBarred | kRefreshSelected | kRefreshUnits);
      if (IsSmallMode()) RefreshView(kRefreshInfoPage);
      ShowMessage(FormatWorldMessage(kPlaceUnit, {m_placing->GetBushou()}), -1);
      m_state = kAwaitPlacement;
      return;
    case kPlaceChosenCell: {
      const CWarMapPos at = m_placing ? m_placing->GetTargetPos() : CWarMapPos();
      const CWarMapCell* cell = at.IsValid() ? GetWarYasenMap()->GetCell(at.x, at.y) : nullptr;
      const int entry = cell ? cell->GetEntryNumber() : -1;
      // A cell will do if its entry number is 0 to 10 and no unit stands on it: 10 is accepted, 11
      // is not. The missing-cell test must come first, since it also covers a null m_placing
      // before HasBushou is called on it.
      if (!cell || entry < 0 || entry > 10 || war->IsButaiAt(at.x, at.y) || !m_placing->HasBushou()) {
        m_state = kAwaitPlacement;  // the player clicks again
        return;
      }
      war->PlaceArrivingButai(m_placing, at.x, at.y);
      RefreshView(kRefreshUnits | kRefreshSelected);
      m_placing->ClearTargetPos();
      m_placing = nullptr;
      m_state = kNextPlacement;
      return;
    }
    case kTrapMode:
      // The panel is brought up to date before it is shown. The plan panels stay disabled for the
      // whole of trap mode, until kLeaveTraps enables them again.
      m_state = kTrapPanelUp;
      if (panels) {
        panels->UpdateTrapPanel();
        panels->ShowTrapPanel();
      }
      EnablePlanPanels(false);
      return;
    case kRemoveTrap:
      m_state = kAwaitTrapCell;
      RemoveTrap(m_chosen.x, m_chosen.y);
      RefreshView(kRefreshTraps | kRefreshTrapRemoval);
      if (panels) panels->UpdateTrapPanel();
      return;
    case kLayTrap: {
      // Set before the panel update below, because that update may report that the kind can no
      // longer be paid. The notice is then taken at once, and its kTrapLost state is not
      // overwritten.
      m_state = kAwaitTrapCell;
      const int kind = war->GetOperationsCommand();
      const int cost = CWarSakuryaku::GetSakuryakuCost(kind);
      // Command and budget are read again because the click was only noted earlier. A cost equal
      // to the budget still passes and leaves 0.
      if (kind < 0 || kind > 4 || war->GetDefenderBudget() < cost) return;
      war->AddSakuryaku(kind, 3, m_chosen.x, m_chosen.y);
      // A war whose records are all in use lays nothing and takes nothing.
      if (LaidTrapAt(m_chosen.x, m_chosen.y)) war->SetDefenderBudget(war->GetDefenderBudget() - cost);
      RefreshView(kRefreshTraps | kRefreshTrapImpossible);
      if (panels) panels->UpdateTrapPanel();
      return;
    }
    // Trap mode goes on with no kind chosen; clicks lay nothing until the panel sends a new one.
    case kTrapLost:
      m_state = kAwaitTrapCell;
      return;
    case kLeaveTraps:
      m_state = kAwaitPlayer;
      if (panels) panels->HideTrapPanel();
      EnablePlanPanels(true);
      if (panels) panels->UpdateCommandPanel();
      return;
    case kStrategies:
      m_state = kAwaitPlayer;
      PrepareStrategies();
      // Refreshed after the preparation returns, so the command panel shows the state the dialog
      // left behind.
      if (panels) panels->UpdateCommandPanel();
      RefreshView(kRefreshInfoWindows);
      return;
    case kEnd:
      if (m_confirm && !HasStrategyRecord() && !Ask(kAskDefenceUnprepared)) {
        m_state = kAwaitPlayer;
        return;
      }
      ClosePanels();
      m_state = 2;
      return;
    default:
      return;  // waiting for the player
  }
}

// Only sides 0 and 3 have a phase; any other side gives null, which the caller has to expect.
CTask* MakeSakusenPlayerPhase(CTask* parent, int side, int confirm) {
  if (side == 0) return new CWarSakusenAttackerPhase(parent, confirm);
  if (side == 3) return new CWarSakusenDefenderPhase(parent, confirm);
  return nullptr;
}
