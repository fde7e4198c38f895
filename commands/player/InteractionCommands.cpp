/*
 * Lets the player write to, give to or visit another officer, or patrol a city. A command's Check
 * gathers the reachable officers, and MakeAction then runs the matching dialog over that list and
 * turns the confirmed choice into an action. The three choice dialogs share one class and differ
 * by a table row picked by kind. The last confirmed officer of each kind is kept in a global array
 * as a number, which is looked up again in the current game's data when the next dialog opens.
 */
#include "commands/player/InteractionCommands.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "commands/actions/InteractionActions.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/PlayerCommand.h"
#include "mainmap/PlayerStrategy.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

// What differs between the three choice dialogs.
struct InteractionDialogDef {
  int index;
  // Also the id under which the help text of the dialog as a whole is requested.
  UINT idd;
  int frameImage, titleImage;
  int buttonId, nameId;
  int promptId, dialogHelpId, buttonHelpId;
};

// By kind: letter, gift, visit.
constexpr InteractionDialogDef kDialogDefs[3] = {
    {.index = CMD_LETTER,
     .idd = 357,
     .frameImage = 55,
     .titleImage = 139,
     .buttonId = 6750,
     .nameId = 6751,
     .promptId = 33044,
     .dialogHelpId = 33042,
     .buttonHelpId = 33043},
    {.index = CMD_GIFT,
     .idd = 358,
     .frameImage = 57,
     .titleImage = 141,
     .buttonId = 6180,
     .nameId = 6181,
     .promptId = 33047,
     .dialogHelpId = 33045,
     .buttonHelpId = 33046},
    {.index = CMD_VISIT,
     .idd = 359,
     .frameImage = 45,
     .titleImage = 128,
     .buttonId = 6750,
     .nameId = 6751,
     .promptId = 33050,
     .dialogHelpId = 33048,
     .buttonHelpId = 33049},
};

// A kind out of range takes the nearest row: -1 gives the letter, 7 the visit.
const InteractionDialogDef& DefOf(int kind) { return kDialogDefs[std::clamp(kind, 0, 2)]; }

// Indexed by kind. It belongs to no game object, so it lasts as long as the program runs.
int g_remembered[3] = {-1, -1, -1};

// Serves both letter and visit, whose button and name ids are the same. The row with id -1 ends
// the table.
constexpr ControlLayout kNameLayout[] = {
    {6750, 8, 56, 72, 24},
    {6751, 88, 60, 64, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kGiftLayout[] = {
    {CGiftDlg::kButtonId, 8, 56, 72, 24},
    {CGiftDlg::kNameId, 88, 60, 64, 16},
    {CGiftDlg::kGoldId, 88, 88, 88, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kPatrolLayout[] = {
    {CPatrolDlg::kStandingId, 8, 56, 232, 16},
    {-1, 0, 0, 0, 0},
};

// Gives each command class a plain function with one common signature, so that its address can
// stand in the menu table.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

// Each command asks through its own dialog: the letter's, the gift's or the visit's.
std::unique_ptr<CInteractionDlg> MakeInteractionDlg(int index, CBushou* officer, const CBushouList& candidates) {
  // Any index but letter and gift falls to the visit, as in MakeAction's switch, so dialog and
  // action agree.
  switch (index) {
    case CMD_LETTER: return std::make_unique<CLetterDlg>(officer, candidates, nullptr);
    case CMD_GIFT: return std::make_unique<CGiftDlg>(officer, candidates, nullptr);
    default: return std::make_unique<CVisitDlg>(officer, candidates, nullptr);
  }
}

}  // namespace

int GetRememberedInteraction(int kind) { return g_remembered[std::clamp(kind, 0, 2)]; }

// An invalid officer stores -1, which clears the memory for that kind.
void RememberInteraction(int kind, const CBushou* officer) {
  g_remembered[std::clamp(kind, 0, 2)] = IsValidBushou(officer) ? officer->GetId() : -1;
}

// The list is emptied first, so a repeated Check doesn't pile up duplicates. Without game data it
// stays empty and the count is 0.
int CollectInteractionTargets(CBushouList& list, const CBushou* actor) {
  list.RemoveAll();
  CGameData* d = CCommandTreeProcess::Data();
  for (int i = 0; d && i < kBushouCount; ++i)
    if (CanVisit(actor, d->GetBushou(i))) list.AddTail(d->GetBushou(i));
  return list.GetCount();
}

// ---- the choice dialogs ----

CInteractionDlg::CInteractionDlg(int kind, CBushou* officer, const CBushouList& candidates, CWnd* parent)
    : CCommandReportDlg(DefOf(kind).index, officer, DefOf(kind).frameImage, DefOf(kind).titleImage, TRUE,
                        DefOf(kind).idd, parent),
      m_kind(std::clamp(kind, 0, 2)),
      m_chosen(NoneBushou()) {
  m_candidates.Assign(candidates);
}

int CInteractionDlg::ButtonId() const { return DefOf(m_kind).buttonId; }
int CInteractionDlg::NameId() const { return DefOf(m_kind).nameId; }

// Sorts by descending place key; the stable sort keeps officers with equal keys in their earlier
// order. The button and name controls must already be created, since PickOfficer is handed both.
void CInteractionDlg::InitChoice() {
  std::vector<CBushou*> v;
  for (CGameObject* o : m_candidates) v.push_back(static_cast<CBushou*>(o));
  std::stable_sort(v.begin(), v.end(), [](CBushou* a, CBushou* b) { return BushouPlaceKey(a) > BushouPlaceKey(b); });
  m_candidates.RemoveAll();
  for (CBushou* b : v) m_candidates.AddTail(b);
  CBushou* remembered = NoneBushou();
  const int number = GetRememberedInteraction(m_kind);
  if (CGameData* d = CCommandTreeProcess::Data(); d && number >= 0) remembered = d->GetBushou(number);
  m_chosen = PickOfficer(&m_button, &m_name, m_candidates, remembered);
}

// An officer outside the candidates is ignored and the earlier choice stays.
void CInteractionDlg::SetChosen(CBushou* officer) {
  if (IsValidBushou(officer) && m_candidates.Contains(officer)) m_chosen = officer;
}

bool CInteractionDlg::CanExecute() const { return IsValidBushou(m_chosen); }

const ControlLayout* CInteractionDlg::GetControlLayout() {
  return m_kind == kInteractionGift ? kGiftLayout : kNameLayout;
}

BOOL CInteractionDlg::GetControlHelpText(int id, CString& text) {
  const InteractionDialogDef& def = DefOf(m_kind);
  if (id == static_cast<int>(def.idd)) {
    text = FormatWorldMessage(def.dialogHelpId);
    return TRUE;
  }
  if (id == def.buttonId) {
    text = FormatWorldMessageEx(def.buttonHelpId, {}, {m_candidates.GetCount()});
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CInteractionDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  // The controls come before InitChoice, which works on them, and the update comes last so that it
  // shows the preset choice.
  CreateButton(m_button, "", CommandLayoutRect(*this, ButtonId()), ButtonId(), 3405);
  CreateStatic(m_name, "", CommandLayoutRect(*this, NameId()), NameId());
  InitChoice();
  if (m_kind == kInteractionGift) {
    CreateStatic(m_gold, "", CommandLayoutRect(*this, CGiftDlg::kGoldId), CGiftDlg::kGoldId);
    // Sets the cost of a gift against the gold the officer holds, or against 0 without a valid
    // officer.
    SetFractionText(&m_gold, kGiftGold, IsValidBushou(m_pSubject) ? m_pSubject->GetGold() : 0, 3, 7);
  }
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CInteractionDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == ButtonId()) {
    static const BYTE kColumns[8] = {7, 42, 41, 127, 12, 15, 18, 21};
    // No valid pick, or the same officer again, leaves the choice and the display alone. The click
    // counts as handled either way.
    CBushou* chosen = ChooseOne(m_candidates, FormatWorldMessage(DefOf(m_kind).promptId), kColumns, 8, 5);
    if (IsValidBushou(chosen) && chosen != m_chosen) {
      SetChosen(chosen);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCommandReportDlg::OnCmdMsg(id, code);
}

// The flags are ignored: name and execute button are both refreshed on each call, so the button
// follows the choice.
void CInteractionDlg::UpdateContents(int /*flags*/) {
  m_name.SetText(IsValidBushou(m_chosen) ? m_chosen->GetName() : "");
  GetExecuteButton().EnableWindow(CanExecute());
}

// Remembers the choice before the base class closes the dialog.
void CInteractionDlg::OnOK() {
  RememberInteraction(m_kind, m_chosen);
  CCommandReportDlg::OnOK();
}

// Dropping the choice makes CanExecute false, so a cancelled dialog can't yield a target.
void CInteractionDlg::OnCancel() {
  m_chosen = NoneBushou();
  CCommandReportDlg::OnCancel();
}

// ---- the patrol dialog ----

CPatrolDlg::CPatrolDlg(CBushou* officer, CWnd* parent)
    : CCommandReportDlg(CMD_PATROL, officer, 46, 129, FALSE, kIDD, parent) {}

// Shows 0 when officer or city is invalid, and leaves the city's name blank when there is no city.
CString CPatrolDlg::GetStandingLine() const {
  CString line;
  CToshi* city = GetSubjectCity();
  const int standing = IsValidBushou(m_pSubject) && IsValidToshi(city) ? m_pSubject->GetToshiReputation(city) : 0;
  line.Format("%s的民心掌握 %d", IsValidToshi(city) ? city->GetName() : "", standing);
  return line;
}

const ControlLayout* CPatrolDlg::GetControlLayout() { return kPatrolLayout; }

BOOL CPatrolDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33058);
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CPatrolDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  CreateStatic(m_standing, "", CommandLayoutRect(*this, kStandingId), kStandingId);
  m_standing.SetText(GetStandingLine());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

// ---- the commands ----

bool CInteractionCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // Exactly kGiftGold is enough. This test precedes the search for targets, so a poor officer with
  // nobody in reach is told about the gold.
  if (GetCommandIndex() == CMD_GIFT && GetBushou()->GetGold() < kGiftGold) {
    SetReasonId(4026);
    return false;
  }
  // Fills the member list that MakeAction later hands to the dialog, so Check has to run first;
  // otherwise the dialog would have nobody to offer.
  if (!CollectInteractionTargets(m_candidates, GetBushou())) {
    SetReasonId(4006);
    return false;
  }
  return true;
}

// Only the gift's gold reason is worded here; other ids, 4006 included, go to the base class.
void CInteractionCommand::GetReasonText(int id, CString& text) {
  if (id == 4026)
    text = FormatWorldMessage(4026);
  else
    CPersonalCommand::GetReasonText(id, text);
}

CTask* CInteractionCommand::MakeAction() {
  const std::unique_ptr<CInteractionDlg> asked = MakeInteractionDlg(GetCommandIndex(), GetBushou(), m_candidates);
  CInteractionDlg& dlg = *asked;
  // A dialog can answer 1 without a valid officer chosen, so the choice is tested as well before
  // an action is built on it.
  if (RunPersonalDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  CBushou* target = dlg.GetChosen();
  // The confirmed choice is offered first next time, in this game or another.
  // OK already remembered it; a dialog answered by a script never presses
  // OK, so the command remembers the same choice once more.
  RememberInteraction(dlg.GetKind(), target);
  switch (GetCommandIndex()) {
    case CMD_LETTER: return new CLetterAction(this, GetBushou(), target);
    case CMD_GIFT: return new CGiftAction(this, GetBushou(), target);
    default: return new CVisitAction(this, GetBushou(), target);
  }
}

CTask* CPatrolCommand::MakeAction() {
  CPatrolDlg dlg(GetBushou(), nullptr);
  if (RunPersonalDialog(dlg) != 1) return nullptr;
  return new CPatrolAction(this, GetBushou());
}

// The table is static because the span only points at it and must stay valid after the return.
std::span<const PlayerCommandEntry> InteractionCommands() {
  static constexpr PlayerCommandEntry kCommands[] = {
      {33721, &Make<CLetterCommand>},
      {33722, &Make<CGiftCommand>},
      {33723, &Make<CVisitCommand>},
      {33742, &Make<CPatrolCommand>},
  };
  return kCommands;
}
