/*
 * Runs the dialogs in which the player picks officers, cities and cargo, and in which an approver
 * looks at a proposal (mode 2). OnInitDialog creates the controls, lets InitChoice preset what it
 * can and requests an update; a click goes through OnCmdMsg to a setter, which accepts just
 * entries of the dialog's own lists, and UpdateContents then redraws the parts named by the flags
 * and sets the execute button. The choice stays in members for the command to read, and OnCancel
 * clears it before closing. CCargoParts holds the destination and the three sliders that the move
 * and the transport share.
 */
#include "commands/player/PersonnelDialogs.h"

#include <algorithm>
#include <vector>

#include "commands/actions/PersonnelActions.h"
#include "commands/player/ParticipantChoice.h"
#include "commands/player/PlayerCommand.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

// Officer list columns of the choosers.
constexpr BYTE kWorkerColumns[] = {7, 21, 29};
// These tables must stay arrays of bytes: their users pass sizeof as the number of columns, here
// 10.
constexpr BYTE kTargetColumns[] = {7, 42, 41, 24, 12, 15, 18, 21, 28, 127};
constexpr BYTE kSummonColumns[] = {7, 41, 24, 12, 15, 18, 21, 31, 32};
// The transport uses these columns too, for its escort chooser.
constexpr BYTE kMoverColumns[] = {7, 41, 24, 12, 15, 18, 21, 31, 32};
constexpr int kLoyaltyColumn = 24;
constexpr int kToshiChooserType = 7;
// The city list columns of gold, food and reserve troops, and the ids of
// the captions that name them.
constexpr int kStockColumns[3] = {4, 5, 26};
// Three captions take the ids 5709 to 5711, right after 5708, the last of the cargo layouts. They
// have no layout rows, since CCargoParts::Create places them from the sliders.
constexpr int kFirstCaptionId = 5709;

// A row is the control id, left, top, width and height; the row with id -1 ends the table.
constexpr ControlLayout kSousakuLayout[] = {
    {CSousakuDlg::kParticipantId, 8, 80, 72, 24},
    {CSousakuDlg::kNameId, 88, 84, 64, 16},
    {CSousakuDlg::kCharismaId, 208, 84, 24, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kRokuyouLayout[] = {
    {CRokuyouDlg::kTargetId, 8, 80, 72, 24},
    {CRokuyouDlg::kTargetNameId, 88, 84, 64, 16},
    {CRokuyouDlg::kLoyaltyId, 208, 84, 24, 16},
    {CSousakuDlg::kParticipantId, 8, 112, 72, 24},
    {CSousakuDlg::kNameId, 88, 116, 64, 16},
    {CSousakuDlg::kCharismaId, 208, 116, 24, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kShoushuuLayout[] = {
    {COfficerListDlg::kChooseId, 8, 80, 72, 24},
    {COfficerListDlg::kGridId, 88, 104, 304, 80},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kRurouLayout[] = {
    {CRurouDlg::kDestinationId, 8, 80, 72, 24},
    {CRurouDlg::kDestinationNameId, 88, 84, 32, 16},
    {-1, 0, 0, 0, 0},
};
// The cargo rows come in threes: a slider, then what is left, then what the destination will hold,
// with consecutive ids. CCargoParts finds the two texts as slider id + 1 and + 2 and the next
// slider 3 further on, so 5703 goes with 5704 and 5705. The space left of x = 80 is kept for the
// captions.
constexpr ControlLayout kIdouLayout[] = {
    {CCargoParts::kDestinationId, 8, 80, 72, 24},
    {CCargoParts::kDestinationNameId, 88, 84, 32, 16},
    {COfficerListDlg::kChooseId, 8, 112, 72, 24},
    {COfficerListDlg::kGridId, 88, 136, 224, 80},
    {5700, 80, 264, 184, 24},
    {5701, 272, 268, 56, 16},
    {5702, 336, 268, 56, 16},
    {5703, 80, 296, 184, 24},
    {5704, 272, 300, 56, 16},
    {5705, 336, 300, 56, 16},
    {5706, 80, 328, 184, 24},
    {5707, 272, 332, 56, 16},
    {5708, 336, 332, 56, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kYusouLayout[] = {
    {CCargoParts::kDestinationId, 8, 80, 72, 24},
    {CCargoParts::kDestinationNameId, 88, 84, 32, 16},
    {CYusouDlg::kEscortId, 8, 112, 72, 24},
    {CYusouDlg::kEscortNameId, 88, 116, 64, 16},
    {5700, 80, 176, 184, 24},
    {5701, 272, 180, 56, 16},
    {5702, 336, 180, 56, 16},
    {5703, 80, 208, 184, 24},
    {5704, 272, 212, 56, 16},
    {5705, 336, 212, 56, 16},
    {5706, 80, 240, 184, 24},
    {5707, 272, 244, 56, 16},
    {5708, 336, 244, 56, 16},
    {-1, 0, 0, 0, 0},
};

// Controls without a window are skipped, so contents may be updated before the controls exist. An
// int argument widens to long long, which the format needs.
void SetNumber(CColorStatic& s, long long n) {
  if (!s.m_hWnd) return;
  CString t;
  t.Format("%lld", n);
  s.SetText(t);
}

void SetText(CColorStatic& s, const char* text) {
  if (s.m_hWnd) s.SetText(text);
}

// A control's help: its message, with the size of its list as the number
// and the dialog's city where the text names one.
struct HelpRow {
  int control;
  int message;
  int count;  // -1: no number
  const CGameObject* object;
};
// Takes the first row of that control id. A count of 0 is still shown as a number; just a negative
// one leaves it out. On false the text is untouched and the caller asks its base class.
bool FindHelp(std::initializer_list<HelpRow> rows, int id, CString& text) {
  for (const HelpRow& r : rows) {
    if (r.control != id) continue;
    if (r.count >= 0)
      text = r.object ? FormatWorldMessageEx(r.message, {}, {r.count}, {r.object})
                      : FormatWorldMessageEx(r.message, {}, {r.count});
    else
      text = r.object ? FormatWorldMessage(r.message, {r.object}) : FormatWorldMessage(r.message);
    return true;
  }
  return false;
}

// Index 0 is gold, 1 food and anything else reserve troops. An invalid city counts as holding
// nothing, which covers a destination not yet chosen.
int Stock(const CToshi* city, int i) {
  if (!IsValidToshi(city)) return 0;
  return i == 0 ? city->GetGold() : i == 1 ? city->GetFood() : city->GetReserveTroops();
}

// Uses the same index order as Stock and kStockColumns; the three must change together. It returns
// a reference, so SetCargo can write through it.
int& Element(ResourceTriple& t, int i) { return i == 0 ? t.gold : i == 1 ? t.food : t.troops; }

// Puts the highest key first. The sort is stable, so officers with equal keys keep their former
// order; the list is then rebuilt from the sorted pointers.
void SortBy(CBushouList& list, long long (*key)(const CBushou*)) {
  std::vector<CBushou*> sorted;
  for (int i = 0; i < list.GetCount(); ++i) sorted.push_back(list.GetAt(i));
  std::stable_sort(sorted.begin(), sorted.end(), [key](CBushou* a, CBushou* b) { return key(a) > key(b); });
  list.RemoveAll();
  for (CBushou* b : sorted) list.AddTail(b);
}

// Charisma decides and the lower id breaks a tie. With charisma 80, id 10 gives 49600 + 610 =
// 50210 and id 20 gives 50200, while charisma 81 with id 619 gives 50221 and still comes first.
// For ids 1 to 620 the addition stays below one step of charisma; above 620 it is held at 0.
long long CharismaKey(const CBushou* b) { return b->GetCharisma() * 620LL + MaxInt(620 - b->GetId(), 0); }

}  // namespace

void SortByCharisma(CBushouList& list) { SortBy(list, &CharismaKey); }
void SortByPlace(CBushouList& list) { SortBy(list, &BushouPlaceKey); }

// The name is padded to 8 so that the status and city line up between cells. An officer in no
// valid city gets a blank city, and an invalid officer an empty cell.
CString CShoushuuCellStatic::GetCellText(CBushou* b) {
  if (!IsValidBushou(b)) return CString();
  const char* city = IsValidToshi(b->GetToshi()) ? b->GetToshi()->GetName() : "";
  return FormatMessageText("%s %4s %4s", {PadBig5(b->GetName(), 8), b->GetStatusName(), city});
}

CString CIdouCellStatic::GetCellText(CBushou* b) {
  if (!IsValidBushou(b)) return CString();
  return FormatMessageText("%s %4s", {PadBig5(b->GetName(), 8), b->GetStatusName()});
}

// ---- 搜索 ----

CSousakuDlg::CSousakuDlg(CBushou* officer, CToshi* city, const CBushouList& participants, CWnd* parent)
    : CSousakuDlg(CMD_SEARCH, officer, city, participants, 27, 179, kIDD, parent) {}

// Lets CRokuyouDlg reuse this dialog with its own command, images and dialog id. The participant
// starts as the none officer rather than null, and the list is the dialog's own, so sorting it
// leaves the caller's order alone.
CSousakuDlg::CSousakuDlg(int index, CBushou* officer, CToshi* city, const CBushouList& participants, int frame,
                         int title, UINT idd, CWnd* parent)
    : CCityCommandDlg(index, officer, city, frame, title, idd, parent), m_participant(NoneBushou()) {
  m_participants.Assign(participants);
}

// Sorts before picking, so that PickOfficer receives the list in its final order. The adviser is
// just marked as due here; UpdateContents calls him once the choice is on show.
void CSousakuDlg::InitChoice() {
  SortByCharisma(m_participants);
  m_participant = PickOfficer(nullptr, nullptr, m_participants, TRUE);
  m_consultDue = true;
}

// An unlisted officer is refused, and so is the present one, which keeps the adviser from being
// asked again about an unchanged choice.
void CSousakuDlg::SetParticipant(CBushou* b) {
  if (!IsValidBushou(b) || !m_participants.Contains(b) || b == m_participant) return;
  m_participant = b;
  m_consultDue = true;
}

// The approver of a proposal hears the adviser too: he weighs the chance
// of the search he is asked to allow.
void CSousakuDlg::Consult() {
  if (!CanExecute()) return;
  // Counts the consultations that really take place, not the calls that stop at CanExecute.
  ++m_consultations;
  // The probe is a temporary action without a parent task, built to ask the adviser and gone at
  // the end of the block. In mode 1 it is given the commander, as the real proposal will be; other
  // modes use the direct form.
  if (GetMode() == 1) {
    CSousakuAction probe(nullptr, GetSubject(), GetCommander(), m_participant);
    probe.ConsultStrategist();
  } else {
    CSousakuAction probe(nullptr, GetSubject(), m_participant);
    probe.ConsultStrategist();
  }
}

const ControlLayout* CSousakuDlg::GetControlLayout() { return kSousakuLayout; }

BOOL CSousakuDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_participantButton, "", LayoutRect(kParticipantId), kParticipantId, 3381);
  CreateStatic(m_name, "", LayoutRect(kNameId), kNameId);
  CreateStatic(m_charisma, "", LayoutRect(kCharismaId), kCharismaId);
  InitChoice();
  // The approver of a proposal (mode 2) sees the proposer's choice: the
  // approval reads nothing back from the dialog, so he cannot change it.
  m_participantButton.EnableWindow(CanChooseParticipant());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

// The click counts as handled even if the chooser brings no new officer. When the participant
// cannot be chosen, it goes on to the base class.
BOOL CSousakuDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kParticipantId && CanChooseParticipant()) {
    const CString prompt = FormatWorldMessage(ParticipantPrompt(), {GetCity()});
    // The 3 is the length of kWorkerColumns and must follow any change to that table.
    CBushou* b = ChooseOne(m_participants, prompt, kWorkerColumns, 3, 5);
    if (IsValidBushou(b) && b != m_participant) {
      SetParticipant(b);
      RequestUpdate(kUpdateParticipant, FALSE);
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

void CSousakuDlg::UpdateContents(int flags) {
  if (flags & kUpdateParticipant) {
    const bool valid = IsValidBushou(m_participant);
    SetText(m_name, valid ? m_participant->GetName() : "");
    if (valid)
      SetNumber(m_charisma, m_participant->GetCharisma());
    else
      SetText(m_charisma, "");
    ShowCostFor(m_participant);
  }
  // The adviser speaks of the choice the dialog now shows.
  if (m_consultDue) {
    // Cleared before the call, so that an update arriving while the adviser speaks does not start
    // him a second time.
    m_consultDue = false;
    Consult();
  }
  // Set on every update, whatever the flags, because any part of the choice can decide it.
  GetExecuteButton().EnableWindow(CanExecute());
}

void CSousakuDlg::OnCancel() {
  m_participant = NoneBushou();
  CCityCommandDlg::OnCancel();
}

BOOL CSousakuDlg::GetControlHelpText(int id, CString& text) {
  const int n = m_participants.GetCount();
  if (FindHelp({{static_cast<int>(kIDD), 29088, -1, nullptr}, {kParticipantId, 29089, n, nullptr}}, id, text))
    return TRUE;
  return CCityCommandDlg::GetControlHelpText(id, text);
}

// ---- 錄用 ----

CRokuyouDlg::CRokuyouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CBushouList& targets,
                         CWnd* parent)
    : CSousakuDlg(CMD_RECRUIT, officer, city, participants, 29, 181, kIDD, parent), m_target(NoneBushou()) {
  m_targets.Assign(targets);
}

// A target is preset just when it is the sole one: with one entry it is taken, with two the player
// starts with none. The approver's dialog counts on this, as it is given a list holding the
// proposed target alone.
void CRokuyouDlg::InitChoice() {
  SortByCharisma(m_participants);
  SortByPlace(m_targets);
  m_participant = PickOfficer(nullptr, nullptr, m_participants, TRUE);
  m_target = m_targets.GetCount() == 1 ? m_targets.GetAt(0) : NoneBushou();
  m_consultDue = true;
}

void CRokuyouDlg::SetTarget(CBushou* b) {
  if (!IsValidBushou(b) || !m_targets.Contains(b) || b == m_target) return;
  m_target = b;
  m_consultDue = true;
}

void CRokuyouDlg::Consult() {
  // In mode 2 the adviser stays silent, unlike in the search dialog. UpdateContents still clears
  // its mark, so the call is not repeated at each update.
  if (GetMode() == 2 || !CanExecute()) return;
  ++m_consultations;
  if (GetMode() == 1) {
    CRokuyouAction probe(nullptr, GetSubject(), GetCommander(), m_participant, m_target);
    probe.ConsultStrategist();
  } else {
    CRokuyouAction probe(nullptr, GetSubject(), m_participant, m_target);
    probe.ConsultStrategist();
  }
}

const ControlLayout* CRokuyouDlg::GetControlLayout() { return kRokuyouLayout; }

BOOL CRokuyouDlg::OnInitDialog() {
  // Calls CCityCommandDlg and passes over CSousakuDlg::OnInitDialog, which would create the
  // participant controls and make the choice itself; both are done once below, after the target's
  // controls.
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_targetButton, "", LayoutRect(kTargetId), kTargetId, 3405);
  CreateStatic(m_targetName, "", LayoutRect(kTargetNameId), kTargetNameId);
  CreateStatic(m_loyalty, "", LayoutRect(kLoyaltyId), kLoyaltyId);
  CreateButton(m_participantButton, "", LayoutRect(kParticipantId), kParticipantId, 3381);
  CreateStatic(m_name, "", LayoutRect(kNameId), kNameId);
  CreateStatic(m_charisma, "", LayoutRect(kCharismaId), kCharismaId);
  InitChoice();
  // As for 搜索: the approver's view keeps the proposer's choice.
  m_targetButton.EnableWindow(GetMode() != 2);
  m_participantButton.EnableWindow(CanChooseParticipant());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CRokuyouDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kTargetId && GetMode() != 2) {
    CBushou* b =
        ChooseOne(m_targets, FormatWorldMessage(29094), kTargetColumns, static_cast<int>(sizeof kTargetColumns), 5);
    if (IsValidBushou(b) && b != m_target) {
      SetTarget(b);
      RequestUpdate(kUpdateTarget, FALSE);
    }
    return TRUE;
  }
  // The participant's button is handled by the search dialog, with the prompt taken from
  // ParticipantPrompt.
  return CSousakuDlg::OnCmdMsg(id, code);
}

// The target is drawn before the base call, because that call may start the adviser, who should
// speak of a target already shown. Loyalty is taken as the officer list's column text and is blank
// without a valid target.
void CRokuyouDlg::UpdateContents(int flags) {
  if (flags & kUpdateTarget) {
    const bool valid = IsValidBushou(m_target);
    CString loyalty;
    if (valid) m_target->GetColumnText(kLoyaltyColumn, loyalty);
    SetText(m_targetName, valid ? m_target->GetName() : "");
    SetText(m_loyalty, loyalty);
  }
  CSousakuDlg::UpdateContents(flags);
}

void CRokuyouDlg::OnCancel() {
  // Clears the target here and leaves the participant to the base class, so neither survives a
  // cancel.
  m_target = NoneBushou();
  CSousakuDlg::OnCancel();
}

BOOL CRokuyouDlg::GetControlHelpText(int id, CString& text) {
  if (FindHelp({{static_cast<int>(kIDD), 29091, -1, nullptr},
                {kTargetId, 29092, m_targets.GetCount(), nullptr},
                {kParticipantId, 29093, m_participants.GetCount(), nullptr}},
               id, text))
    return TRUE;
  // Passes over CSousakuDlg, whose rows carry the texts of the search.
  return CCityCommandDlg::GetControlHelpText(id, text);
}

// ---- officer lists ----

COfficerListDlg::COfficerListDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates, int frame,
                                 int title, UINT idd, CWnd* parent)
    : CCityCommandDlg(index, officer, city, frame, title, idd, parent) {
  m_candidates.Assign(candidates);
}

// In mode 2 the candidates are the proposal's participants, so the whole list is the choice.
// Otherwise a single candidate is preset, and with more the choice starts empty.
void COfficerListDlg::InitOfficers() {
  SortByPlace(m_candidates);
  m_chosen.RemoveAll();
  if (GetMode() == 2)
    m_chosen.Assign(m_candidates);
  else if (m_candidates.GetCount() == 1)
    m_chosen.AddTail(m_candidates.GetAt(0));
}

// The smaller of 10 and the number of times the officer can give this command: 3 allows 3
// officers, 14 allows 10. Ten is also what the 5 by 2 grids of the move and summons hold.
int COfficerListDlg::ChoiceLimit() const { return MinInt(10, GetCommandCount(m_command, GetSubject())); }

// A proposal under approval is left as it is; otherwise the picked officers are taken over within
// the candidates and the limit.
void COfficerListDlg::SetChosen(const CBushouList& picked) {
  if (GetMode() == 2) return;
  ChooseParticipants(m_chosen, m_candidates, picked, ChoiceLimit());
}

void COfficerListDlg::ChooseFromCandidates(int promptId, const BYTE* columns, int count) {
  if (!CanChoose()) return;
  CBushouList picked(50);
  // The chooser works on a copy that starts from the present choice, so a cancelled chooser leaves
  // m_chosen unchanged.
  picked.Assign(m_chosen);
  // The chooser that weighs the choice against the officer's action points:
  // the limit counts 10 a head, but choosing himself costs 40 more.
  if (ChooseOfficers(picked, m_candidates, ChoiceLimit(), FormatWorldMessage(promptId, {GetCity()}), columns, count,
                     4)) {
    SetChosen(picked);
    RequestUpdate(kUpdateAll, FALSE);
  }
}

// Asks before officers lose their posts by this order, naming them, and returns true at once if
// there are none. While the question is open a further call returns false, so a second OK can
// neither ask again nor pass.
bool COfficerListDlg::ConfirmDisplaced(CToshi* destination) {
  if (m_asking) return false;
  CBushouList losers(50);
  if (!CollectPostLosers(losers, m_chosen, destination)) return true;
  CString names;
  FormatBushouNameList(names, losers);
  const CString text = FormatWorldMessageWith(4099, {GetSubject()}, {MessageArg(names)});
  m_asking = true;
  CGameDocLink* doc = GetGameDoc();
  // Without a document nothing is asked and the answer counts as yes; the presenter is not touched
  // in that case.
  const bool ok = !doc || Services().presenter->AskOkCancel(text.GetString());
  m_asking = false;
  return ok;
}

// ---- 召集 ----

CShoushuuDlg::CShoushuuDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, CWnd* parent)
    : COfficerListDlg(CMD_SUMMON, officer, city, candidates, 30, 182, kIDD, parent) {}

const ControlLayout* CShoushuuDlg::GetControlLayout() { return kShoushuuLayout; }

BOOL CShoushuuDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", LayoutRect(kChooseId), kChooseId, 3381);
  CreateStatic(m_grid, "", LayoutRect(kGridId), kGridId);
  // 5 by 2 gives ten cells, one for each officer ChoiceLimit can allow.
  m_grid.SetGrid(5, 2);
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CShoushuuDlg::OnCmdMsg(UINT id, int code) {
  // There is no test for the approver here, because ChooseFromCandidates makes it itself.
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId) {
    ChooseFromCandidates(29106, kSummonColumns, static_cast<int>(sizeof kSummonColumns));
    return TRUE;
  }
  return COfficerListDlg::OnCmdMsg(id, code);
}

// The flags can be ignored, since everything shown follows from the one list.
void CShoushuuDlg::UpdateContents(int /*flags*/) {
  if (m_grid.m_hWnd) m_grid.SetList(m_chosen);
  ShowCostForList(m_chosen);
  GetExecuteButton().EnableWindow(CanExecute());
}

// The posts are checked against the dialog's own city, where the summoned go. A refusal returns
// without closing, so the choice can still be changed.
void CShoushuuDlg::OnOK() {
  if (m_asking || !ConfirmDisplaced(GetCity())) return;
  COfficerListDlg::OnOK();
}

void CShoushuuDlg::OnCancel() {
  m_chosen.RemoveAll();
  COfficerListDlg::OnCancel();
}

BOOL CShoushuuDlg::GetControlHelpText(int id, CString& text) {
  if (FindHelp({{static_cast<int>(kIDD), 29104, -1, GetCity()}, {kChooseId, 29105, m_candidates.GetCount(), GetCity()}},
               id, text))
    return TRUE;
  return COfficerListDlg::GetControlHelpText(id, text);
}

// ---- 流浪 ----

CRurouDlg::CRurouDlg(CBushou* officer, CToshi* city, const CToshiList& destinations, CWnd* parent)
    : CCityCommandDlg(CMD_WANDER, officer, city, 11, 159, kIDD, parent), m_destination(NoneToshi()) {
  m_destinations.Assign(destinations);
}

// With a single destination there is nothing to decide, so it is preset; otherwise the player
// starts without one.
void CRurouDlg::InitChoice() { m_destination = m_destinations.GetCount() == 1 ? m_destinations.GetAt(0) : NoneToshi(); }

// An invalid or unlisted city leaves the earlier choice in place.
void CRurouDlg::SetDestination(CToshi* city) {
  if (IsValidToshi(city) && m_destinations.Contains(city)) m_destination = city;
}

const ControlLayout* CRurouDlg::GetControlLayout() { return kRurouLayout; }

BOOL CRurouDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_button, "", LayoutRect(kDestinationId), kDestinationId, 3376);
  CreateStatic(m_name, "", LayoutRect(kDestinationNameId), kDestinationNameId);
  InitChoice();
  m_button.EnableWindow(CanChoose());
  // The cost depends on the officer alone and not on the destination, so it is shown once here and
  // not in UpdateContents.
  ShowCostFor(GetSubject());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CRurouDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kDestinationId && CanChoose()) {
    // The plain city chooser: a wanderer goes to any city alike, so the map
    // needs no mark for ungoverned ones as the move and transport do.
    CToshi* city = SelectToshi(m_destinations, 29169);
    if (IsValidToshi(city) && city != m_destination) {
      SetDestination(city);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

void CRurouDlg::UpdateContents(int /*flags*/) {
  SetText(m_name, IsValidToshi(m_destination) ? m_destination->GetName() : "");
  GetExecuteButton().EnableWindow(CanExecute());
}

void CRurouDlg::OnCancel() {
  m_destination = NoneToshi();
  CCityCommandDlg::OnCancel();
}

BOOL CRurouDlg::GetControlHelpText(int id, CString& text) {
  if (FindHelp(
          {{static_cast<int>(kIDD), 29167, -1, nullptr}, {kDestinationId, 29168, m_destinations.GetCount(), nullptr}},
          id, text))
    return TRUE;
  return CCityCommandDlg::GetControlHelpText(id, text);
}

// ---- cargo ----

CCargoParts::CCargoParts(CToshi* source, const CToshiList& destinations, const ResourceTriple& cargo)
    : m_source(source), m_destination(NoneToshi()), m_cargo(cargo) {
  m_destinations.Assign(destinations);
}

// Limits follow from the destination, so the amounts are fitted after it is set. Locked cargo is
// left as given, which keeps a proposal's amounts intact.
void CCargoParts::InitDestination() {
  m_destination = m_destinations.GetCount() == 1 ? m_destinations.GetAt(0) : NoneToshi();
  Clamp();
}

// Returns true just for a real change, so the callers can skip the redraw when the chooser was
// cancelled or the same city picked. Amounts that no longer fit the new city are cut down at once.
bool CCargoParts::SetDestination(CToshi* city) {
  if (!IsValidToshi(city) || !m_destinations.Contains(city) || city == m_destination) return false;
  m_destination = city;
  Clamp();
  return true;
}

// The most that can be sent is the smaller of the destination's room under the cap and the
// source's stock: room for 300 and a stock of 500 give 300. A destination already over the cap
// counts as having no room rather than a negative one. Locked cargo and a missing destination give
// 0.
int CCargoParts::Limit(int i) const {
  if (m_locked || !IsValidToshi(m_destination)) return 0;
  return MinInt(MaxInt(ResourceTriple::kCap - Stock(m_destination, i), 0), Stock(m_source, i));
}

bool CCargoParts::IsSliderEnabled(int i) const { return Stock(m_source, i) >= 1 && Limit(i) >= 1; }

// Keeps the amount within 0..Limit and moves the slider just when it stands elsewhere. With a
// limit of 300, a slider dragged to 450 is stored as 300 and pushed back there; one at 200 is not
// touched.
void CCargoParts::SetCargo(int i, int amount) {
  if (m_locked) return;
  Element(m_cargo, i) = ClampInt(amount, 0, Limit(i));
  if (m_sliders[i].m_hWnd && m_sliders[i].GetPos() != Element(m_cargo, i)) m_sliders[i].SetPos(Element(m_cargo, i));
}

void CCargoParts::Clamp() {
  if (m_locked) return;
  // Storing each amount again through SetCargo applies the current limits to it and its slider.
  for (int i = 0; i < 3; ++i) SetCargo(i, Element(m_cargo, i));
}

void CCargoParts::Create(CCityCommandDlg& dlg, int destinationImage) {
  dlg.CreateButton(m_button, "", dlg.LayoutRect(kDestinationId), kDestinationId, destinationImage);
  dlg.CreateStatic(m_name, "", dlg.LayoutRect(kDestinationNameId), kDestinationNameId);
  static constexpr int kSliders[3] = {kGoldSliderId, kFoodSliderId, kTroopsSliderId};
  for (int i = 0; i < 3; ++i) {
    const int id = kSliders[i];
    // The slider is attached to a control the dialog already has. If that fails it has no window,
    // which SetCargo, Show and OnSlider test for.
    if (m_sliders[i].AttachDlgItem(id, &dlg)) {
      m_sliders[i].MoveWindow(dlg.LayoutRect(id), FALSE);
      // The range is the source's whole stock and not the limit, which changes with the
      // destination; Show marks the limit as the selected part of the bar.
      m_sliders[i].SetRange(0, Stock(m_source, i), FALSE);
      m_sliders[i].SetPos(Element(m_cargo, i));
    }
    // The kind's name before its slider.
    CRect caption = dlg.LayoutRect(id);
    // The caption fills 48 units ending 4 before the slider and is 4 lower and shorter at each
    // edge: a slider at left 80, top 264, bottom 288 gets a caption from 28 to 76 and from 268 to
    // 284.
    caption.right = caption.left - 4;
    caption.left = caption.right - 48;
    caption.top += 4;
    caption.bottom -= 4;
    dlg.CreateStatic(m_captions[i], GetToshiColumnName(kStockColumns[i]), caption, kFirstCaptionId + i);
    dlg.CreateStatic(m_left[i], "", dlg.LayoutRect(id + 1), id + 1);
    dlg.CreateStatic(m_after[i], "", dlg.LayoutRect(id + 2), id + 2);
    // Right alignment is added after creation, so that the figures of the three kinds line up by
    // their last digits.
    m_left[i].ModifyStyle(0, SS_RIGHT);
    m_after[i].ModifyStyle(0, SS_RIGHT);
  }
}

void CCargoParts::Show(int flags) {
  const bool valid = IsValidToshi(m_destination);
  // A new destination changes the limits, so the sliders are redone under this flag. Dragging one
  // sends just the flag of its own figures.
  if (flags & kUpdateDestination) {
    SetText(m_name, valid ? m_destination->GetName() : "");
    for (int i = 0; i < 3; ++i) {
      if (!m_sliders[i].m_hWnd) continue;
      // Skipped for locked cargo, whose limit is 0 and would mark an empty range under the
      // proposal's amounts.
      if (!m_locked) m_sliders[i].SetSelRange(0, Limit(i), FALSE);
      m_sliders[i].SetPos(Element(m_cargo, i));
      m_sliders[i].EnableWindow(!m_locked && IsSliderEnabled(i));
    }
  }
  for (int i = 0; i < 3; ++i) {
    // The flags of gold, food and troops must be neighbouring bits in this order, since they are
    // made by shifting the first.
    if (!(flags & (kUpdateGold << i))) continue;
    if (!valid) {
      SetText(m_left[i], "");
      SetText(m_after[i], "");
      continue;
    }
    // Source less cargo, then destination plus cargo: stocks of 500 and 200 with 300 sent show 200
    // and 500. Without a destination both stay blank.
    SetNumber(m_left[i], Stock(m_source, i) - Element(m_cargo, i));
    SetNumber(m_after[i], Stock(m_destination, i) + Element(m_cargo, i));
  }
}

// Takes over the slider's position within the limit and returns the flag of the figures to redraw.
// 0 means that the id is not one of the sliders, and the dialogs then pass the message on.
int CCargoParts::OnSlider(int id) {
  for (int i = 0; i < 3; ++i) {
    if (id != kGoldSliderId + 3 * i) continue;
    if (m_sliders[i].m_hWnd) SetCargo(i, m_sliders[i].GetPos());
    return kUpdateGold << i;
  }
  return 0;
}

// ---- 移動 ----

CIdouDlg::CIdouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
                   CWnd* parent)
    : COfficerListDlg(CMD_MOVE, officer, city, participants, 12, 161, kIDD, parent),
      m_mayCarry(!IsValidBushou(officer) || officer->IsStatusIn(0x07)),
      m_cargo(city, destinations, ResourceTriple()) {
  // An officer whose status is outside the mask moves without cargo: the lock sets the limits to 0
  // and disables the sliders. An invalid officer counts as one who may carry.
  m_cargo.Lock(!m_mayCarry);
}

CIdouDlg::CIdouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
                   const ResourceTriple& cargo, CWnd* parent)
    : COfficerListDlg(CMD_MOVE, officer, city, participants, 12, 161, kIDD, parent),
      m_mayCarry(false),
      m_cargo(city, destinations, cargo) {
  // Locked so that the proposal's amounts are shown as given and not cut to what the cities allow
  // now.
  m_cargo.Lock(true);
}

void CIdouDlg::InitChoice() {
  InitOfficers();
  m_cargo.InitDestination();
}

const ControlLayout* CIdouDlg::GetControlLayout() { return kIdouLayout; }

BOOL CIdouDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  // The controls are created before InitChoice, so that fitting the amounts also reaches the
  // sliders.
  m_cargo.Create(*this, 3376);
  CreateButton(m_choose, "", LayoutRect(kChooseId), kChooseId, 3381);
  CreateStatic(m_grid, "", LayoutRect(kGridId), kGridId);
  m_grid.SetGrid(5, 2);
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  m_cargo.GetDestinationButton().EnableWindow(m_cargo.CanChooseDestination());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CIdouDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == CCargoParts::kDestinationId && m_cargo.CanChooseDestination()) {
    CToshi* city = SelectToshi(m_cargo.GetDestinations(), FormatWorldMessage(29102, {GetCity()}), kToshiChooserType);
    // A new city affects its name, the slider limits and the figures of the three kinds, so their
    // flags go together.
    if (m_cargo.SetDestination(city)) RequestUpdate(2 | 4 | 8 | 16, FALSE);
    return TRUE;
  }
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId) {
    ChooseFromCandidates(29103, kMoverColumns, static_cast<int>(sizeof kMoverColumns));
    return TRUE;
  }
  return COfficerListDlg::OnCmdMsg(id, code);
}

// In a notification wParam is the id of the control. Messages that come from no cargo slider, or
// with another code, go to the base class.
BOOL CIdouDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && hdr->code == 1)
    if (const int flag = m_cargo.OnSlider(static_cast<int>(wParam))) {
      RequestUpdate(flag, FALSE);
      return TRUE;
    }
  return COfficerListDlg::OnNotify(wParam, lParam, result);
}

void CIdouDlg::UpdateContents(int flags) {
  // The grid and the cost are redone just when the officers change, so dragging a slider does not
  // refill the list.
  if (flags & CCargoParts::kUpdateOfficers) {
    if (m_grid.m_hWnd) m_grid.SetList(m_chosen);
    ShowCostForList(m_chosen);
  }
  m_cargo.Show(flags);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CIdouDlg::OnOK() {
  // Here the posts are checked against the chosen destination, not the dialog's city as in the
  // summons. A refusal leaves the dialog open.
  if (m_asking || !ConfirmDisplaced(m_cargo.GetDestination())) return;
  COfficerListDlg::OnOK();
}

void CIdouDlg::OnCancel() {
  m_chosen.RemoveAll();
  // The destination is dropped along with the officers, so a cancelled move leaves neither to
  // read.
  m_cargo.ResetDestination();
  COfficerListDlg::OnCancel();
}

BOOL CIdouDlg::GetControlHelpText(int id, CString& text) {
  if (FindHelp({{static_cast<int>(kIDD), 29096, -1, nullptr},
                {CCargoParts::kDestinationId, 29097, m_cargo.GetDestinations().GetCount(), nullptr},
                {kChooseId, 29098, m_candidates.GetCount(), nullptr},
                {CCargoParts::kGoldSliderId, 29099, -1, nullptr},
                {CCargoParts::kFoodSliderId, 29100, -1, nullptr},
                {CCargoParts::kTroopsSliderId, 29101, -1, nullptr}},
               id, text))
    return TRUE;
  return COfficerListDlg::GetControlHelpText(id, text);
}

// ---- 輸送 ----

CYusouDlg::CYusouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
                     CWnd* parent)
    : CCityCommandDlg(CMD_TRANSPORT, officer, city, 31, 183, kIDD, parent),
      m_escort(NoneBushou()),
      m_cargo(city, destinations, ResourceTriple()) {
  m_participants.Assign(participants);
}

CYusouDlg::CYusouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CToshiList& destinations,
                     const ResourceTriple& amounts, CWnd* parent)
    : CCityCommandDlg(CMD_TRANSPORT, officer, city, 31, 183, kIDD, parent),
      m_escort(NoneBushou()),
      m_cargo(city, destinations, amounts) {
  m_participants.Assign(participants);
  // The amounts come from a proposal; the lock makes Clamp and SetCargo leave them alone.
  m_cargo.Lock(true);
}

// The escort is picked from the participants in the order they were given, without the sort by
// charisma that the search makes.
void CYusouDlg::InitChoice() {
  m_escort = PickOfficer(nullptr, nullptr, m_participants, TRUE);
  m_cargo.InitDestination();
}

// Nothing changes in the approver's view, or for an officer who is not among the participants.
void CYusouDlg::SetEscort(CBushou* b) {
  if (GetMode() != 2 && IsValidBushou(b) && m_participants.Contains(b)) m_escort = b;
}

// Needs an escort, a destination and at least one unit of any kind: 1 of troops with no gold or
// food is enough.
bool CYusouDlg::CanExecute() const {
  const ResourceTriple& a = m_cargo.GetCargo();
  return IsValidBushou(m_escort) && IsValidToshi(m_cargo.GetDestination()) &&
         (a.gold >= 1 || a.food >= 1 || a.troops >= 1);
}

const ControlLayout* CYusouDlg::GetControlLayout() { return kYusouLayout; }

BOOL CYusouDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  m_cargo.Create(*this, 3411);
  CreateButton(m_escortButton, "", LayoutRect(kEscortId), kEscortId, 3381);
  CreateStatic(m_escortName, "", LayoutRect(kEscortNameId), kEscortNameId);
  InitChoice();
  // With a single participant there is no other escort to choose, so the button is off outside the
  // approver's view too.
  m_escortButton.EnableWindow(GetMode() != 2 && m_participants.GetCount() > 1);
  m_cargo.GetDestinationButton().EnableWindow(m_cargo.CanChooseDestination());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CYusouDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == CCargoParts::kDestinationId && m_cargo.CanChooseDestination()) {
    CToshi* city = SelectToshi(m_cargo.GetDestinations(), FormatWorldMessage(29178, {GetCity()}), kToshiChooserType);
    if (m_cargo.SetDestination(city)) RequestUpdate(2 | 4 | 8 | 16, FALSE);
    return TRUE;
  }
  if (code == BN_CLICKED && static_cast<int>(id) == kEscortId && GetMode() != 2) {
    CBushou* b = ChooseOne(m_participants, FormatWorldMessage(29179, {GetCity()}), kMoverColumns,
                           static_cast<int>(sizeof kMoverColumns), 5);
    // The comparison avoids a redraw of name and cost when the chooser returns the same escort.
    if (IsValidBushou(b) && b != m_escort) {
      SetEscort(b);
      RequestUpdate(CCargoParts::kUpdateOfficers, FALSE);
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

BOOL CYusouDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && hdr->code == 1)
    if (const int flag = m_cargo.OnSlider(static_cast<int>(wParam))) {
      RequestUpdate(flag, FALSE);
      return TRUE;
    }
  return CCityCommandDlg::OnNotify(wParam, lParam, result);
}

// Name and cost belong to the escort and are redone under his flag alone; the execute button is
// set each time, since a slider moved to 0 can take away the last cargo.
void CYusouDlg::UpdateContents(int flags) {
  if (flags & CCargoParts::kUpdateOfficers) {
    SetText(m_escortName, IsValidBushou(m_escort) ? m_escort->GetName() : "");
    ShowCostFor(m_escort);
  }
  m_cargo.Show(flags);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CYusouDlg::OnCancel() {
  m_escort = NoneBushou();
  // Escort and destination are both cleared before the base class closes the dialog.
  m_cargo.ResetDestination();
  CCityCommandDlg::OnCancel();
}

BOOL CYusouDlg::GetControlHelpText(int id, CString& text) {
  if (FindHelp({{static_cast<int>(kIDD), 29172, -1, nullptr},
                {CCargoParts::kDestinationId, 29173, m_cargo.GetDestinations().GetCount(), nullptr},
                {kEscortId, 29174, m_participants.GetCount(), nullptr},
                {CCargoParts::kGoldSliderId, 29175, -1, nullptr},
                {CCargoParts::kFoodSliderId, 29176, -1, nullptr},
                {CCargoParts::kTroopsSliderId, 29177, -1, nullptr}},
               id, text))
    return TRUE;
  return CCityCommandDlg::GetControlHelpText(id, text);
}
