/*
 * Runs the court command, from the checks on the city and force through the dialog to a new
 * action. CourtCommands ties the menu id to MakeCommand, and the resulting command opens
 * CChouteiDlg in MakeWith and turns the chosen envoy and gift into a CChouteiAction. The dialog
 * keeps its choice in m_envoy and m_amount, which its caller reads after it closes. While it is
 * open the slider holds the current gift, and m_amount catches up in OnOK. Mode 1 is a proposal,
 * and mode 2 is the approver's view, where envoy and gift are locked.
 */
#include "commands/player/CourtCommand.h"

#include "commands/actions/CourtActions.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/DomesticCommandDlg.h"
#include "mainmap/PlayerStrategy.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// The entry with id -1 closes the table, because GetControlLayout hands it out as a bare pointer
// without a count.
constexpr ControlLayout kLayout[] = {
    {CChouteiDlg::kChooseId, 8, 80, 72, 24},         {CChouteiDlg::kNameId, 88, 84, 64, 16},
    {CChouteiDlg::kPoliticsId, 208, 84, 24, 16},     {CChouteiDlg::kSliderId, 88, 112, 192, 24},
    {CChouteiDlg::kContributionId, 320, 144, 24, 16}, {CChouteiDlg::kGoldId, 88, 144, 128, 16},
    {-1, 0, 0, 0, 0},
};
constexpr BYTE kColumns[] = {7, 18, 29};

CString Number(int value) {
  CString s;
  s.Format("%d", value);
  return s;
}

CTask* MakeCommand(CTask* strategy, CBushou* officer, CToshi* city) {
  return new CChouteiCommand(strategy, officer, city);
}

}  // namespace

// Reopens the dialog on an existing proposal, using the constructor that takes the gift, so the
// approver sees the proposer's amount and not the minimum.
int AskCourtApprovalInDialog(CChouteiAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CChouteiDlg dlg(action.GetProposer(), action.GetExecutingToshi(), all, action.GetGift(), nullptr);
  return RunApproverDialog(dlg);
}

CChouteiDlg::CChouteiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, CWnd* parent)
    : CChouteiDlg(officer, city, participants, 0, parent) {}

CChouteiDlg::CChouteiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, int amount, CWnd* parent)
    : CCityCommandDlg(CMD_COURT, officer, city, 4, 151, kIDD, parent), m_envoy(NoneBushou()), m_amount(amount) {
  m_participants.Assign(participants);
}

CRect CChouteiDlg::LayoutRect(int id) { return CommandLayoutRect(*this, id); }
const ControlLayout* CChouteiDlg::GetControlLayout() { return kLayout; }

// The floor of 1000 is applied last and wins over the city's gold: 25000 gold gives 10000, 4500
// gives 4500, and 300 still gives 1000. The limit is therefore never below the slider's minimum.
int CChouteiDlg::GetMaxAmount() const {
  const int gold = IsValidToshi(GetCity()) ? GetCity()->GetGold() : 0;
  return MaxInt(MinInt(10000, gold), 1000);
}

// Needs the controls to exist already, since ShowOfficerName is given the button and the name
// field. In mode 2 the gift is only raised to 1000 and not cut to the city's gold: a proposed 5000
// stays 5000 even if the city now holds 3000, where SetAmount would make it 3000.
void CChouteiDlg::InitChoice() {
  // The best politician first, the lower number on a tie.
  m_participants.Sort0(&SortKeyPolitics, 0);
  m_envoy = ShowOfficerName(&m_choose, &m_name, m_participants, TRUE);
  // The approver sees the proposer's gift as it stands.
  if (GetMode() == 2)
    m_amount = MaxInt(m_amount, 1000);
  else
    SetAmount(MaxInt(m_amount, 1000));
}

// An invalid officer, the present envoy or one outside the participants changes nothing, so the
// result of the officer list can be passed in unchecked.
void CChouteiDlg::SetEnvoy(CBushou* officer) {
  if (!IsValidBushou(officer) || officer == m_envoy || !m_participants.Contains(officer)) return;
  m_envoy = officer;
  RequestUpdate(1, FALSE);
}

// With 4500 gold in the city, a request for 12000 becomes 4500 and one for 200 becomes 1000.
void CChouteiDlg::SetAmount(int amount) {
  m_amount = ClampInt(amount, 1000, GetMaxAmount());
  if (m_slider.m_hWnd) m_slider.SetPos(m_amount);
  RequestUpdate(2, FALSE);
}

BOOL CChouteiDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", LayoutRect(kChooseId), kChooseId, 3381);
  CreateStatic(m_name, "", LayoutRect(kNameId), kNameId);
  CreateStatic(m_politics, "", LayoutRect(kPoliticsId), kPoliticsId);
  CreateStatic(m_contribution, "", LayoutRect(kContributionId), kContributionId);
  CreateStatic(m_gold, "", LayoutRect(kGoldId), kGoldId);
  if (m_slider.AttachDlgItem(kSliderId, this)) {
    m_slider.MoveWindow(LayoutRect(kSliderId), FALSE);
    // The scale is the same for every city; only the selection range below depends on this city's
    // gold.
    m_slider.SetRange(1000, 10000, FALSE);
    m_slider.SetSelRange(1000, GetMaxAmount(), FALSE);
    m_slider.EnableWindow(GetMode() != 2);
  }
  // Comes after the slider is attached, so that SetAmount can move it.
  InitChoice();
  // Needed for mode 2, where InitChoice sets m_amount without touching the slider.
  if (m_slider.m_hWnd) m_slider.SetPos(m_amount);
  // The approver judges the proposal as made: the envoy is fixed with the
  // amount.
  if (GetMode() == 2) m_choose.EnableWindow(FALSE);
  // The contribution is written once here, as UpdateContents does not refresh it. A subject
  // without a valid force shows 0.
  CKunshu* force = GetSubject()->GetKunshu();
  m_contribution.SetWindowText(Number(IsValidKunshu(force) ? force->GetCourtContribution() : 0));
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CChouteiDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId && GetMode() != 2) {
    SetEnvoy(ChooseOne(m_participants, 29141, kColumns, static_cast<int>(sizeof kColumns)));
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

// A notification from the slider redraws only the gold line; m_amount is left alone until OnOK.
BOOL CChouteiDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && static_cast<int>(wParam) == kSliderId) {
    RequestUpdate(2, FALSE);
    return TRUE;
  }
  return CCityCommandDlg::OnNotify(wParam, lParam, result);
}

// Bit 1 stands for the envoy's name, politics and cost, bit 2 for the gold line. Execute is set on
// every call, whatever the flags, and needs a valid envoy.
void CChouteiDlg::UpdateContents(int flags) {
  const bool valid = IsValidBushou(m_envoy);
  if (flags & 1) {
    m_name.SetWindowText(valid ? m_envoy->GetName() : "");
    m_politics.SetWindowText(valid ? Number(m_envoy->GetPolitics()) : CString(""));
    if (valid)
      ShowCostFor(m_envoy);
    else
      ShowCost(0);
  }
  if (flags & 2) {
    const int gold = IsValidToshi(GetCity()) ? GetCity()->GetGold() : 0;
    // The slider is read first because m_amount lags behind it during a drag. With 5000 gold and a
    // gift of 1200 the line reads 5000→3800, and the right side stops at 0.
    const int gift = m_slider.m_hWnd ? m_slider.GetPos() : m_amount;
    CString text;
    text.Format("%*d→%*d", 7, gold, 7, MaxInt(gold - gift, 0));  // →
    m_gold.SetWindowText(text);
  }
  GetExecuteButton().EnableWindow(valid);
}

void CChouteiDlg::OnOK() {
  // The gift is taken before the base class closes the dialog, because MakeWith asks for it
  // afterwards.
  if (m_slider.m_hWnd) m_amount = m_slider.GetPos();
  CCityCommandDlg::OnOK();
}

// Clears the choice, so that a caller who looks at the envoy after a cancel finds no valid
// officer.
void CChouteiDlg::OnCancel() {
  m_envoy = NoneBushou();
  m_amount = 0;
  CCityCommandDlg::OnCancel();
}

BOOL CChouteiDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      text = FormatWorldMessage(29138);
      return TRUE;
    case kChooseId:
      text = FormatWorldMessageEx(29139, {}, {m_participants.GetCount()});
      return TRUE;
    case kSliderId:
      text = FormatWorldMessage(29140);
      return TRUE;
    default:
      return CCityCommandDlg::GetControlHelpText(id, text);
  }
}

// ---- the command ----

CChouteiCommand::CChouteiCommand(CTask* parent, CBushou* officer, CToshi* city)
    : CCityCommand(parent, CMD_COURT, officer, city) {}

// The base check goes first and keeps its own reason. Exactly 1000 gold passes, which matches the
// smallest gift; a force that already has the top rank is refused.
bool CChouteiCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  if (GetExecToshi()->GetGold() < 1000) {
    SetReasonId(4023);
    return false;
  }
  CKunshu* force = GetBushou()->GetKunshu();
  if (IsValidKunshu(force) && force->HasTopRank()) {
    SetReasonId(4060);
    return false;
  }
  return true;
}

// Must know the same ids that Check sets; other ids go to the base class.
void CChouteiCommand::GetReasonText(int id, CString& text) {
  if (id == 4023 || id == 4060)
    text = FormatWorldMessage(id);
  else
    CCityCommand::GetReasonText(id, text);
}

// The mode must be set before the dialog runs, as its controls depend on it. Returns null when the
// dialog does not end with 1 or has no valid envoy. A proposal's action also carries the
// commander, which the direct one leaves out.
CTask* CChouteiCommand::MakeWith(CBushouList& participants, bool proposal) {
  CChouteiDlg dlg(GetBushou(), GetExecToshi(), participants, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !IsValidBushou(dlg.GetEnvoy())) return nullptr;
  if (proposal) return new CChouteiAction(this, GetBushou(), GetCommander(), dlg.GetEnvoy(), dlg.GetAmount());
  return new CChouteiAction(this, GetBushou(), dlg.GetEnvoy(), dlg.GetAmount());
}

CTask* CChouteiCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CChouteiCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }

std::span<const PlayerCommandEntry> CourtCommands() {
  // Static storage keeps the table alive after the return, since the span only points to it.
  static constexpr PlayerCommandEntry kCommands[] = {{33606, &MakeCommand}};
  return kCommands;
}
