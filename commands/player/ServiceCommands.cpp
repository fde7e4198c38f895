/*
 * Lets a player's officer join, leave, found or turn against a force. A menu id leads through the
 * table at the end to a maker function that creates the command; its check decides whether the
 * command is open and sets a reason if not, and MakeAction runs a dialog and builds the action
 * from it. Some dialogs only state what will happen, while the others collect followers or a
 * target force. A dialog that is not confirmed yields no action.
 */
#include "commands/player/ServiceCommands.h"

#include "commands/actions/RebellionActions.h"
#include "commands/actions/ServiceActions.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerStrategy.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

namespace {

// Gives every command the same maker signature, so the table can hold plain function pointers.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

constexpr ControlLayout kText232Layout[] = {{CServiceTextDlg::kTextId, 8, 56, 232, 16}, {-1, 0, 0, 0, 0}};
// The same text line, 24 wider; GetControlLayout chooses between the two by m_width.
constexpr ControlLayout kText256Layout[] = {{CServiceTextDlg::kTextId, 8, 56, 256, 16}, {-1, 0, 0, 0, 0}};
constexpr ControlLayout kFollowerLayout[] = {
    {CFollowerDlg::kChooseId, 8, 56, 72, 24}, {CFollowerDlg::kGridId, 88, 60, 144, 80}, {-1, 0, 0, 0, 0}};
constexpr ControlLayout kHanpenLayout[] = {
    {CHanpenDlg::kForceId, 8, 56, 72, 24}, {CHanpenDlg::kForceNameId, 88, 60, 64, 16}, {-1, 0, 0, 0, 0}};

// 身份, 所在, 親密, 武力, 智力, 政治, 魅力
constexpr BYTE kFollowerColumns[] = {7, 41, 127, 12, 15, 18, 21};

// Formats the reasons that need no argument. False means the id is not one of them and the caller
// must ask its base class.
bool PlainReason(CTask& task, int id, CString& text) {
  if (id != 4046 && id != 4047 && id != 4048 && id != kNoForceRecordReason) return false;
  text = FormatWorldMessage(id);
  (void)task;
  return true;
}

struct FollowerLook {
  int frame, title, idd, dialogHelp, buttonHelp, prompt;
};
// Only CMD_RAISE_ARMY is tested; any other index gets the second set, so a third user of the
// follower dialog would need a case of its own.
FollowerLook LookOf(int index) {
  if (index == CMD_RAISE_ARMY) return {43, 126, 365, 33067, 33068, 33069};
  return {40, 123, 363, 33071, 33072, 33073};
}

}  // namespace

// ---- the text dialogs ----

CServiceTextDlg::CServiceTextDlg(int index, CBushou* officer, int frame, int title, UINT idd, CWnd* parent)
    : CCommandReportDlg(index, officer, frame, title, FALSE, idd, parent), m_width(232) {}

const ControlLayout* CServiceTextDlg::GetControlLayout() { return m_width == 256 ? kText256Layout : kText232Layout; }

BOOL CServiceTextDlg::GetControlHelpText(int id, CString& text) {
  // Compares with the dialog's own template id, which each subclass passes to the constructor, so
  // one test serves them all.
  if (id == static_cast<int>(m_nIDHelp)) {
    text = MakeHelp();
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CServiceTextDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  // The text is made here and not in the constructor, where a virtual call would not reach the
  // subclass.
  m_textValue = MakeText();
  CreateStatic(m_text, m_textValue, CommandLayoutRect(*this, kTextId), kTextId);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

CShikanDlg::CShikanDlg(CBushou* officer, CWnd* parent)
    : CServiceTextDlg(CMD_ENTER_SERVICE, officer, 51, 135, 350, parent) {}

CString CShikanDlg::MakeText() {
  CToshi* t = GetSubjectCity();
  // Without a valid city or ruler the text stays empty.
  CBushou* r = IsValidToshi(t) ? t->GetRuler() : NoneBushou();
  CString s;
  if (IsValidBushou(r)) s.Format("為%s效力。", r->GetName());
  return s;
}

CString CShikanDlg::MakeHelp() { return FormatWorldMessage(33070); }

CGeyaDlg::CGeyaDlg(CBushou* officer, CWnd* parent) : CServiceTextDlg(CMD_RESIGN, officer, 41, 124, 362, parent) {}

CString CGeyaDlg::MakeText() { return "下野。"; }

CString CGeyaDlg::MakeHelp() { return FormatWorldMessage(33065, {GetSubjectCity()}); }

CHanpanDlg::CHanpanDlg(CBushou* officer, CWnd* parent) : CServiceTextDlg(CMD_REBEL, officer, 42, 125, 364, parent) {
  // Replaces the 232 set by the base constructor, in time for the layout lookup in OnInitDialog.
  m_width = 256;
}

CString CHanpanDlg::MakeText() {
  CToshi* t = GetSubjectCity();
  // Names the force that holds the subject city; with no valid force the text stays empty.
  CKunshu* k = IsValidToshi(t) ? t->GetKunshu() : NoneKunshu();
  CString s;
  if (IsValidKunshu(k)) s.Format("向%s發動叛亂。", k->GetName());
  return s;
}

CString CHanpanDlg::MakeHelp() { return FormatWorldMessage(33066, {GetSubjectCity()}); }

// ---- the follower dialog ----

CFollowerDlg::CFollowerDlg(int index, CBushou* officer, const CBushouList& candidates, CWnd* parent)
    : CCommandReportDlg(index, officer, LookOf(index).frame, LookOf(index).title, TRUE, LookOf(index).idd, parent) {
  m_candidates.Assign(candidates);
}

void CFollowerDlg::SetChosen(const CBushouList& chosen) {
  // The old choice is cleared before the new one is read, so the argument must not be the dialog's
  // own m_chosen. Officers who are not candidates are skipped, and those beyond kMaxFollowers are
  // dropped in list order.
  m_chosen.RemoveAll();
  for (CGameObject* o : chosen)
    if (m_candidates.Contains(o) && m_chosen.GetCount() < kMaxFollowers) m_chosen.AddTail(o);
}

const ControlLayout* CFollowerDlg::GetControlLayout() { return kFollowerLayout; }

BOOL CFollowerDlg::GetControlHelpText(int id, CString& text) {
  const FollowerLook look = LookOf(GetCommand());
  if (id == look.idd) {
    text = FormatWorldMessage(look.dialogHelp, {GetSubjectCity()});
    return TRUE;
  }
  if (id == kChooseId) {
    text = FormatWorldMessageEx(look.buttonHelp, {}, {m_candidates.GetCount()});
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CFollowerDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  CreateButton(m_choose, "", CommandLayoutRect(*this, kChooseId), kChooseId, 3360);
  CreateStatic(m_grid, "", CommandLayoutRect(*this, kGridId), kGridId);
  // Five by two makes ten cells; a kMaxFollowers above ten would need a larger grid.
  m_grid.SetGrid(5, 2);
  m_candidates.Sort0(SortKeyPlace, 0);
  // With no candidates only this button is greyed. Followers are optional, and MakeAction passes
  // on an empty list as it is.
  m_choose.EnableWindow(!m_candidates.IsEmpty());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CFollowerDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId) {
    CBushouList picked(50);
    // The chooser starts from the current choice but works on a separate list, so m_chosen stays
    // as it was when ChooseOfficers returns false.
    picked.Assign(m_chosen);
    // The column ids are single bytes, so sizeof gives their number, 7.
    if (ChooseOfficers(picked, m_candidates, kMaxFollowers, LookOf(GetCommand()).prompt, kFollowerColumns,
                       static_cast<int>(sizeof kFollowerColumns))) {
      SetChosen(picked);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCommandReportDlg::OnCmdMsg(id, code);
}

void CFollowerDlg::UpdateContents(int flags) {
  CCommandReportDlg::UpdateContents(flags);
  // An update may arrive before the grid window exists.
  if (m_grid.GetSafeHwnd()) m_grid.SetList(m_chosen);
}

void CFollowerDlg::OnCancel() {
  // Followers picked before a cancel must not remain readable through GetChosen.
  m_chosen.RemoveAll();
  CCommandReportDlg::OnCancel();
}

// ---- the defection dialog ----

CHanpenDlg::CHanpenDlg(CBushou* officer, const CKunshuList& forces, CWnd* parent)
    : CCommandReportDlg(CMD_DEFECT, officer, 50, 132, TRUE, kIDD, parent), m_chosen(NoneKunshu()) {
  m_forces.Assign(forces);
}

void CHanpenDlg::SetChosen(CKunshu* force) {
  // A force that is invalid or not on the list leaves the choice unchanged.
  if (IsValidKunshu(force) && m_forces.Contains(force)) m_chosen = force;
}

// One force is taken at once; with two or more the choice stays at none until the player picks.
void CHanpenDlg::InitChoice() { m_chosen = m_forces.GetCount() == 1 ? m_forces.GetAt(0) : NoneKunshu(); }

const ControlLayout* CHanpenDlg::GetControlLayout() { return kHanpenLayout; }

BOOL CHanpenDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33074, {GetSubjectCity()});
    return TRUE;
  }
  if (id == kForceId) {
    text = FormatWorldMessageEx(33075, {}, {m_forces.GetCount()});
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CHanpenDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  CreateButton(m_button, "", CommandLayoutRect(*this, kForceId), kForceId, 3389);
  CreateStatic(m_name, "", CommandLayoutRect(*this, kForceNameId), kForceNameId);
  // The choice must be settled before the update below, which writes the name and sets the execute
  // button from it.
  InitChoice();
  ShowKunshuName(&m_button, &m_name, m_forces, FALSE);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CHanpenDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kForceId) {
    CKunshu* chosen = SelectKunshu(m_forces, 33076);
    // An invalid result or the force already chosen needs no update.
    if (IsValidKunshu(chosen) && chosen != m_chosen) {
      SetChosen(chosen);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCommandReportDlg::OnCmdMsg(id, code);
}

void CHanpenDlg::UpdateContents(int flags) {
  CCommandReportDlg::UpdateContents(flags);
  if (m_name.GetSafeHwnd()) m_name.SetWindowText(IsValidKunshu(m_chosen) ? m_chosen->GetName() : "");
  // Execute stays disabled until a valid force is chosen.
  if (GetExecuteButton().GetSafeHwnd()) GetExecuteButton().EnableWindow(IsValidKunshu(m_chosen));
}

void CHanpenDlg::OnCancel() {
  m_chosen = NoneKunshu();
  CCommandReportDlg::OnCancel();
}

// ---- the commands ----

int CollectFollowerCandidates(CBushou* officer, CBushouList& out) {
  out.RemoveAll();
  // Goes through the officers by number, so the result is in that order until the dialog sorts it.
  // Without game data the list stays empty and 0 is returned.
  if (CGameData* d = CCommandTreeProcess::Data())
    for (int i = 0; i < kBushouCount; ++i)
      if (IsFollowerCandidate(officer, d->GetBushou(i))) out.AddTail(d->GetBushou(i));
  return out.GetCount();
}

bool CShikanCommand::Check(int arg) {
  // The base check comes first here and in the other commands; the officer's city is used without
  // a test of its own after it.
  if (!CPersonalCommand::Check(arg)) return false;
  // Service needs a ruler to serve, so an unowned city is refused with 4047. The test looks at the
  // city the officer is in, not at the one passed to the command.
  if (!GetBushou()->GetToshi()->IsUnowned()) return true;
  SetReasonId(4047);
  return false;
}

void CShikanCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(*this, id, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CShikanCommand::MakeAction() {
  CShikanDlg dlg(GetBushou(), nullptr);
  // Only the result 1 confirms; anything else returns null and no action is created.
  if (RunPersonalDialog(dlg) != 1) return nullptr;
  return new CShikanAction(this, GetBushou());
}

// This command has no check of its own, so the one in CPersonalCommand decides alone.
CTask* CGeyaCommand::MakeAction() {
  CGeyaDlg dlg(GetBushou(), nullptr);
  if (RunPersonalDialog(dlg) != 1) return nullptr;
  return new CGeyaAction(this, GetBushou());
}

bool CKigiCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // The reverse of entering service: an army is raised only in an unowned city. This test precedes
  // the one for founding a force, so 4046 is reported when both fail.
  if (!GetBushou()->GetToshi()->IsUnowned()) {
    SetReasonId(4046);
    return false;
  }
  if (CanFoundForce(GetBushou())) return true;
  SetReasonId(kNoForceRecordReason);
  return false;
}

void CKigiCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(*this, id, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CKigiCommand::MakeAction() {
  CBushouList candidates(620);
  // Collected here and not in Check, which spares menu queries the pass over all officers.
  CollectFollowerCandidates(GetBushou(), candidates);
  CFollowerDlg dlg(CMD_RAISE_ARMY, GetBushou(), candidates, nullptr);
  if (RunPersonalDialog(dlg) != 1) return nullptr;
  return new CKigiAction(this, GetBushou(), dlg.GetChosen());
}

bool CDokuritsuCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // Unlike raising an army, independence makes no demand here on who owns the city.
  if (CanFoundForce(GetBushou())) return true;
  SetReasonId(kNoForceRecordReason);
  return false;
}

void CDokuritsuCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(*this, id, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CDokuritsuCommand::MakeAction() {
  CBushouList candidates(620);
  CollectFollowerCandidates(GetBushou(), candidates);
  // The command index also selects the dialog's frame, title and messages through LookOf.
  CFollowerDlg dlg(CMD_INDEPENDENCE, GetBushou(), candidates, nullptr);
  if (RunPersonalDialog(dlg) != 1) return nullptr;
  return new CDokuritsuAction(this, GetBushou(), dlg.GetChosen());
}

bool CHanpanCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // A rebellion needs a force to rise against, so an unowned city is refused with 4048.
  if (!GetBushou()->GetToshi()->IsUnowned()) return true;
  SetReasonId(4048);
  return false;
}

void CHanpanCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(*this, id, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CHanpanCommand::MakeAction() {
  CHanpanDlg dlg(GetBushou(), nullptr);
  if (RunPersonalDialog(dlg) != 1) return nullptr;
  return new CHanpanAction(this, GetBushou());
}

bool CHanpenCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // Rebuilt on each check, so that forces which are no longer valid drop out.
  m_forces.RemoveAll();
  CKunshu* own = GetBushou()->GetKunshu();
  if (CGameData* d = Data())
    for (int i = 0; i < kKunshuCount; ++i)
      if (IsValidKunshu(d->GetKunshu(i)) && d->GetKunshu(i) != own) m_forces.AddTail(d->GetKunshu(i));
  if (!m_forces.IsEmpty()) return true;
  // The reason is set as finished text, so this class needs no GetReasonText.
  SetReasonText("對象勢力不存在。");
  return false;
}

CTask* CHanpenCommand::MakeAction() {
  CHanpenDlg dlg(GetBushou(), m_forces, nullptr);
  // Uses the forces stored by Check, which must have run before. The chosen force is tested again,
  // so a confirmed dialog without a valid one gives no action.
  if (RunPersonalDialog(dlg) != 1 || !IsValidKunshu(dlg.GetChosen())) return nullptr;
  return new CHanpenAction(this, GetBushou(), dlg.GetChosen());
}

std::span<const PlayerCommandEntry> ServiceCommands() {
  // Static because the returned span only refers to the table. The ids follow 33500 + 20 × group +
  // item: 33745 is 245 above the base, 12 × 20 + 5, so these are items 5 to 10 of group 12.
  static constexpr PlayerCommandEntry kCommands[] = {
      {33745, &Make<CGeyaCommand>},   {33746, &Make<CHanpanCommand>},    {33747, &Make<CKigiCommand>},
      {33748, &Make<CShikanCommand>}, {33749, &Make<CDokuritsuCommand>}, {33750, &Make<CHanpenCommand>},
  };
  return kCommands;
}

// The span points at the constant table that the follower dialog itself uses, so both stay the
// same.
std::span<const BYTE> FollowerChooserColumns() { return kFollowerColumns; }
