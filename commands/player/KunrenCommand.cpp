/*
 * Lets a city's officers drill their soldiers, from the check of who may take part to the finished
 * action. The command first filters the officers; a direct order and a proposal then share one
 * path, which runs the dialog over the remaining candidates and wraps the chosen ones in an
 * action. Inside the dialog the chosen list is the state that the grid, the cost and the execute
 * button are drawn from, so a change to it has to be followed by an update request.
 */
#include "commands/player/KunrenCommand.h"

#include <algorithm>
#include <vector>

#include "commands/actions/MilitaryActions.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/ParticipantChoice.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

constexpr int kTrainingColumn = 32;
// The choose button sits below the city picture of the command dialogs.
constexpr ControlLayout kLayout[] = {
    {CKunrenDlg::kChooseId, 8, 112, 72, 24},
    {CKunrenDlg::kGridId, 88, 104, 216, 80},
    {-1, 0, 0, 0, 0},
};

}  // namespace

CKunrenRowStatic::CKunrenRowStatic() { SetColumn(kTrainingColumn); }

CKunrenDlg::CKunrenDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent)
    : CCityCommandDlg(CMD_TRAIN, officer, city, 16, 167, kIDD, parent) {
  m_candidates.Assign(candidates);
}

void CKunrenDlg::InitChoice() {
  InitParticipantChoice(m_candidates, m_chosen, GetMode() == 2, [](const CBushou* b) { return b->GetWar(); });
}

// Ten is the ceiling even when the subject has more commands left; with 6 left the limit is 6.
int CKunrenDlg::ChoiceLimit() const { return MinInt(10, GetCommandCount(CMD_TRAIN, GetSubject())); }

void CKunrenDlg::SetChosen(const CBushouList& picked) { ChooseParticipants(m_chosen, m_candidates, picked, ChoiceLimit()); }

CRect CKunrenDlg::LayoutRect(int id) { return CommandLayoutRect(*this, id); }

const ControlLayout* CKunrenDlg::GetControlLayout() { return kLayout; }

BOOL CKunrenDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", LayoutRect(kChooseId), kChooseId, 3381);
  CreateStatic(m_grid, "", LayoutRect(kGridId), kGridId);
  // Five by two makes ten cells, enough for the largest choice ChoiceLimit allows.
  m_grid.SetGrid(5, 2);
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CKunrenDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId && CanChoose()) {
    static const BYTE kColumns[5] = {7, 12, 31, 32, 29};
    const CString title = FormatWorldMessage(29079, {GetCity()});
    // The chooser works on its own list, so m_chosen stays as it was unless the chooser reports
    // success. It accepts up to ten officers; SetChosen then applies the command limit.
    CBushouList picked(50);
    picked.Assign(m_chosen);
    if (ChooseOfficers(picked, m_candidates, 10, title, kColumns, 5, 4)) {
      SetChosen(picked);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

void CKunrenDlg::UpdateContents(int /*flags*/) {
  m_grid.SetList(m_chosen);
  ShowCostForList(m_chosen);
  // An empty choice or one the payer cannot afford keeps the order from being given.
  GetExecuteButton().EnableWindow(!m_chosen.IsEmpty() && CanPayForList(m_chosen));
}

void CKunrenDlg::OnCancel() {
  // Emptying the choice leaves a cancelled dialog with no officers to build an action from.
  m_chosen.RemoveAll();
  CCityCommandDlg::OnCancel();
}

BOOL CKunrenDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(29077);
    return TRUE;
  }
  if (id == kChooseId) {
    text = FormatWorldMessageEx(29078, {}, {m_candidates.GetCount()});
    return TRUE;
  }
  return CCityCommandDlg::GetControlHelpText(id, text);
}

// ---- the command ----

void CKunrenCommand::GetReasonText(int id, CString& text) {
  if (id == 4011 || id == 4012)
    text = FormatWorldMessage(id);
  else
    CCityCommand::GetReasonText(id, text);
}

// Keeps serving officers of the commanding officer's own force who lead at least one soldier and
// whose training is 99 or less. When the base collects nobody, 0 is returned with the reason left
// to the base.
int CKunrenCommand::CollectParticipants(CBushouList& list, int& reason) {
  list.RemoveAll();
  CBushouList all(50);
  if (!CCityCommand::CollectParticipants(all, reason)) return 0;
  CKunshu* force = GetBushou()->GetKunshu();
  bool leadSome = false;
  for (CGameObject* o : all) {
    auto* b = static_cast<CBushou*>(o);
    // Noted before the stricter test, so that an empty result can be explained: if the sole
    // officer leads 5000 soldiers at training 100, the list is empty and the reason is 4012; if he
    // leads none, it is 4011.
    if (b->GetSoldiers() >= 1 && b->GetSoldiers() <= 20000) leadSome = true;
    if (b->IsServing() && b->GetSoldiers() >= 1 && b->GetTraining() <= 99 && b->GetKunshu() == force) list.AddTail(b);
  }
  if (list.IsEmpty()) reason = leadSome ? 4012 : 4011;
  return list.GetCount();
}

CTask* CKunrenCommand::MakeWith(CBushouList& participants, bool proposal) {
  CKunrenDlg dlg(GetBushou(), GetExecToshi(), participants, nullptr);
  if (proposal) dlg.SetMode(1);
  // A result other than 1 or an empty choice yields nullptr, so no action is created.
  if (RunCommandDialog(dlg) != 1 || dlg.GetChosen().IsEmpty()) return nullptr;
  if (proposal) return new CKunrenAction(this, GetBushou(), GetCommander(), dlg.GetChosen());
  return new CKunrenAction(this, GetBushou(), dlg.GetChosen());
}

CTask* CKunrenCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CKunrenCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }
