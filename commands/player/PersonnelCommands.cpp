/*
 * Turns a menu pick of the player into a task. The table at the end maps a menu id to a factory
 * that builds the command; the command's Check gathers what can be reached and leaves a reason id
 * when that is nothing, and its MakeWith opens the dialog and builds the action from the choice,
 * or returns null. Where a command keeps m_targets, MakeWith hands the dialog what the last Check
 * put there, so Check has to run first. The Ask functions go the other way: they rebuild a dialog
 * from an action already proposed and return the approver's answer.
 */
#include "commands/player/PersonnelCommands.h"

#include <functional>

#include "commands/actions/PersonnelActions.h"
#include "commands/player/PersonnelDialogs.h"
#include "mainmap/PlayerStrategy.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"

namespace {

// One instantiation per command class gives the table plain function pointers of a single
// signature, so a new command needs just a constructor of this shape and a row.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

// The reasons of this family are their messages as they stand.
bool IsPersonnelReason(int id) { return id >= 4051 && id <= 4054; }

// Rebuilds the list from nothing, in the order of the city index. Without game data the loop does
// not start and the list ends empty. Validity is tested before the predicate, so a predicate may
// use its city without checking it.
void FillCities(CToshiList& out, const std::function<bool(CToshi*)>& test) {
  out.RemoveAll();
  CGameData* d = GetGameDataOfDoc();
  for (int i = 0; d && i < kToshiCount; ++i) {
    CToshi* t = d->GetToshi(i);
    if (IsValidToshi(t) && test(t)) out.AddTail(t);
  }
}

}  // namespace

// ---- the approvers' dialogs ----

int AskMoveApprovalInDialog(CIdouAction& action) {
  // The one-entry city list makes the dialog preset the proposal's destination, since
  // CCargoParts::InitDestination takes a sole entry. The cargo goes in by the constructor that
  // locks it.
  CBushouList all(50);
  action.GetAllParticipants(all);
  CToshiList only;
  only.AddTail(action.GetDestination());
  CIdouDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, only, action.GetCargo(), nullptr);
  return RunApproverDialog(dlg);
}

// The action's destination is passed as the dialog's own city, because a summons brings officers
// to the city that gives the order.
int AskSummonApprovalInDialog(CShoushuuAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CShoushuuDlg dlg(action.GetLeader(), action.GetDestination(), all, nullptr);
  return RunApproverDialog(dlg);
}

// As for the move: one city in the list so that it is preset, and the amounts locked as proposed.
int AskTransportApprovalInDialog(CYusouAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CToshiList only;
  only.AddTail(action.GetDestination());
  CYusouDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, only, action.GetAmounts(), nullptr);
  return RunApproverDialog(dlg);
}

int AskSearchApprovalInDialog(CSousakuAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CSousakuDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, nullptr);
  return RunApproverDialog(dlg);
}

// The target is wrapped in a list of its own, from which CRokuyouDlg::InitChoice presets it.
int AskRecruitApprovalInDialog(CRokuyouAction& action) {
  CBushouList all(50), only(50);
  action.GetAllParticipants(all);
  only.AddTail(action.GetTarget());
  CRokuyouDlg dlg(action.GetLeader(), action.GetExecutingToshi(), all, only, nullptr);
  return RunApproverDialog(dlg);
}

// Ids 4051 to 4054 are formatted here without arguments; others, such as 4006 from
// CRokuyouCommand, are left to the base class.
void CPersonnelCommand::GetReasonText(int id, CString& text) {
  if (IsPersonnelReason(id))
    text = FormatWorldMessage(id);
  else
    CCityCommand::GetReasonText(id, text);
}

// ---- 錄用 ----

bool CRokuyouCommand::Check(int arg) {
  // Emptied before the base check, so that a failed check leaves no targets from an earlier one.
  m_targets.RemoveAll();
  if (!CCityCommand::Check(arg)) return false;
  CGameData* d = GetGameDataOfDoc();
  for (int i = 0; d && i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && IsRecruitTarget(GetBushou(), GetExecToshi(), b)) m_targets.AddTail(b);
  }
  if (!m_targets.IsEmpty()) return true;
  SetReasonId(4006);
  return false;
}

// Mode 1 marks a proposal, and the commander then goes into the action as well. The result 1 is
// not enough by itself: CanExecute is asked again before an action is built from the choice. Null
// means that the player made none.
CTask* CRokuyouCommand::MakeWith(CBushouList& participants, bool proposal) {
  CRokuyouDlg dlg(GetBushou(), GetExecToshi(), participants, m_targets, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  if (proposal) return new CRokuyouAction(this, GetBushou(), GetCommander(), dlg.GetParticipant(), dlg.GetTarget());
  return new CRokuyouAction(this, GetBushou(), dlg.GetParticipant(), dlg.GetTarget());
}

// ---- 搜索 ----

CTask* CSousakuCommand::MakeWith(CBushouList& participants, bool proposal) {
  CSousakuDlg dlg(GetBushou(), GetExecToshi(), participants, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  if (proposal) return new CSousakuAction(this, GetBushou(), GetCommander(), dlg.GetParticipant());
  return new CSousakuAction(this, GetBushou(), dlg.GetParticipant());
}

// ---- 移動 ----

bool CIdouCommand::Check(int arg) {
  m_targets.RemoveAll();
  if (!CCityCommand::Check(arg)) return false;
  CBushou* officer = GetBushou();
  CToshi* from = GetExecToshi();
  // The lambda holds references to locals; that works because FillCities calls it before returning
  // and does not keep it.
  FillCities(m_targets, [&](CToshi* t) { return IsMoveDestination(officer, from, t); });
  if (!m_targets.IsEmpty()) return true;
  SetReasonId(4051);
  return false;
}

// The cargo is read from the dialog in both forms. For an officer who may not carry, the dialog
// locks it, so it stays the default triple.
CTask* CIdouCommand::MakeWith(CBushouList& participants, bool proposal) {
  CIdouDlg dlg(GetBushou(), GetExecToshi(), participants, m_targets, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  if (proposal)
    return new CIdouAction(this, GetBushou(), GetCommander(), dlg.GetChosen(), dlg.GetDestination(),
                           dlg.Cargo().GetCargo());
  return new CIdouAction(this, GetBushou(), dlg.GetChosen(), dlg.GetDestination(), dlg.Cargo().GetCargo());
}

// ---- 召集 ----

int CShoushuuCommand::CollectParticipants(CBushouList& list, int& reason) {
  // When nobody can be summoned, the force's cities are counted: exactly one gives reason 4052,
  // while with two or more the caller's reason stays as it was.
  CollectCandidates(list, GetExecToshi(), 0);
  if (list.IsEmpty()) {
    CKunshu* force = GetBushou()->GetKunshu();
    CToshiList cities;
    if (IsValidKunshu(force)) FillCities(cities, [force](CToshi* t) { return t->IsOwnedBy(force) != 0; });
    if (cities.GetCount() == 1) reason = 4052;
  }
  return list.GetCount();
}

CTask* CShoushuuCommand::MakeWith(CBushouList& participants, bool proposal) {
  CShoushuuDlg dlg(GetBushou(), GetExecToshi(), participants, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  if (proposal) return new CShoushuuAction(this, GetBushou(), GetCommander(), dlg.GetChosen(), GetExecToshi());
  return new CShoushuuAction(this, GetBushou(), dlg.GetChosen(), GetExecToshi());
}

// ---- 流浪 ----

bool CRurouCommand::Check(int arg) {
  m_targets.RemoveAll();
  if (!CCityCommand::Check(arg)) {
    // The city test is repeated to learn a more exact reason. It starts at -1, so the id set by
    // the base check is replaced only when the test supplies one.
    int reason = -1;
    if (!IsValidExecCity(GetExecToshi(), reason) && reason >= 0) SetReasonId(reason);
    return false;
  }
  CToshi* here = GetExecToshi();
  // No owner or distance is tested here: each valid city but the present one will do.
  FillCities(m_targets, [here](CToshi* t) { return t != here; });
  if (!m_targets.IsEmpty()) return true;
  SetReasonId(4051);
  return false;
}

// The general reasons 4000 and 4005 are reworded for a wanderer: 4019 if he is valid and his
// actions are locked, otherwise 4001, also for an invalid officer.
void CRurouCommand::GetReasonText(int id, CString& text) {
  if (id == 4000 || id == 4005) {
    CBushou* b = GetBushou();
    text = FormatWorldMessage(IsValidBushou(b) && b->IsActionLocked() ? 4019 : 4001);
    return;
  }
  CPersonnelCommand::GetReasonText(id, text);
}

// The participants are ignored, since the wanderer himself is the one who goes.
CTask* CRurouCommand::MakeDirectAction(CBushouList& /*participants*/) {
  CRurouDlg dlg(GetBushou(), GetExecToshi(), m_targets, nullptr);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  return new CRurouAction(this, GetBushou(), dlg.GetDestination());
}

// ---- 輸送 ----

bool CYusouCommand::Check(int arg) {
  m_targets.RemoveAll();
  if (!CCityCommand::Check(arg)) return false;
  CToshi* from = GetExecToshi();
  ResourceTriple stocks;
  // The stocks are read before the cities because the destination test weighs them; a city with
  // nothing to send stops here with 4054, apart from 4053 for no destination.
  stocks.ReadFromCity(from);
  if (stocks.IsEmpty()) {
    SetReasonId(4054);
    return false;
  }
  CBushou* officer = GetBushou();
  FillCities(m_targets, [&](CToshi* t) { return IsTransportDestination(officer, from, stocks, t); });
  if (!m_targets.IsEmpty()) return true;
  SetReasonId(4053);
  return false;
}

CTask* CYusouCommand::MakeWith(CBushouList& participants, bool proposal) {
  CYusouDlg dlg(GetBushou(), GetExecToshi(), participants, m_targets, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  if (proposal)
    return new CYusouAction(this, GetBushou(), GetCommander(), dlg.GetEscort(), dlg.GetDestination(),
                            dlg.Cargo().GetCargo());
  return new CYusouAction(this, GetBushou(), dlg.GetEscort(), dlg.GetDestination(), dlg.Cargo().GetCargo());
}

// The table is static, so the span stays valid after the return.
std::span<const PlayerCommandEntry> PersonnelCommands() {
  static constexpr PlayerCommandEntry kCommands[] = {
      {33561, &Make<CRokuyouCommand>},  {33562, &Make<CSousakuCommand>}, {33563, &Make<CIdouCommand>},
      {33564, &Make<CShoushuuCommand>}, {33565, &Make<CYusouCommand>},   {33640, &Make<CRurouCommand>},
  };
  return kCommands;
}
