/*
 * Lets the player pair one officer with one target for a stratagem and builds the matching action.
 * The command's Check gathers the targets, MakeWith opens the dialog on them, and the dialog's
 * MakeAction turns the chosen pair into a task. A choice stores a member and requests an update;
 * UpdateContents then redraws the values, consults the strategist and sets the execute button. The
 * same dialog serves direct orders, proposals (mode 1) and a human approver (mode 2). The command
 * index selects texts, layout, target kind and action class throughout.
 */
#include "commands/player/StratagemCommands.h"

#include <stdexcept>
#include <string>

#include "commands/actions/StratagemActions.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/CourtCommand.h"
#include "commands/player/DomesticCommandDlg.h"
#include "mainmap/PlayerStrategy.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// One row per stratagem command: its dialog template, frame and title
// pictures, help texts and the prompts of its choosers.
struct StratagemRow {
  // The key RowOf searches for, so the order of the rows in the table does not matter.
  int index;
  UINT idd;
  int frame, title;
  int helpDialog, helpParticipant, helpTarget, promptTarget, promptParticipant;
};
constexpr StratagemRow kRows[] = {
    {.index = CMD_WIN_OVER,
     .idd = 306,
     .frame = 21,
     .title = 173,
     .helpDialog = 29142,
     .helpParticipant = 29144,
     .helpTarget = 29143,
     .promptTarget = 29145,
     .promptParticipant = 29146},
    {.index = CMD_RUMOR,
     .idd = 307,
     .frame = 20,
     .title = 172,
     .helpDialog = 29147,
     .helpParticipant = 29149,
     .helpTarget = 29148,
     .promptTarget = 29150,
     .promptParticipant = 29151},
    {.index = CMD_AMBUSH,
     .idd = 308,
     .frame = 18,
     .title = 169,
     .helpDialog = 29152,
     .helpParticipant = 29154,
     .helpTarget = 29153,
     .promptTarget = 29155,
     .promptParticipant = 29156},
    {.index = CMD_SABOTAGE,
     .idd = 309,
     .frame = 8,
     .title = 155,
     .helpDialog = 29157,
     .helpParticipant = 29159,
     .helpTarget = 29158,
     .promptTarget = 29160,
     .promptParticipant = 29161},
    {.index = CMD_ESPIONAGE,
     .idd = 324,
     .frame = 3,
     .title = 150,
     .helpDialog = 29162,
     .helpParticipant = 29164,
     .helpTarget = 29163,
     .promptTarget = 29165,
     .promptParticipant = 29166},
};
// Throws for an index without a row. The dialog's constructor calls this for its base class
// arguments, so a wrong index fails before any part of the dialog is built, and later switches on
// m_index meet just the five listed commands.
const StratagemRow& RowOf(int index) {
  for (const StratagemRow& r : kRows)
    if (r.index == index) return r;
  throw std::out_of_range("not a stratagem command: " + std::to_string(index));
}
// Decides which target list, control ids and none object are used. MakeAction splits cities from
// officers in its own switch, and the two have to agree: a city passed to an officer case would
// arrive there as a null pointer.
bool IsCityIndex(int index) { return index == CMD_RUMOR || index == CMD_SABOTAGE || index == CMD_ESPIONAGE; }

// The ids in each layout have to match what GetTargetButtonId, GetTargetNameId, GetTargetValueId
// and GetParticipantValueId return for that stratagem, since OnInitDialog asks for each rectangle
// by id.
constexpr ControlLayout kHakaiLayout[] = {
    {6780, 8, 80, 72, 24},  {6781, 88, 84, 64, 16},  {6782, 176, 84, 32, 16}, {6700, 8, 112, 72, 24},
    {6701, 88, 116, 64, 16}, {6703, 208, 116, 24, 16}, {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kRyuugenLayout[] = {
    {6780, 8, 80, 72, 24},  {6781, 88, 84, 64, 16},  {6783, 176, 84, 24, 16}, {6700, 8, 112, 72, 24},
    {6701, 88, 116, 64, 16}, {6703, 208, 116, 24, 16}, {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kEspionageLayout[] = {
    {6780, 8, 80, 72, 24},  {6781, 88, 84, 32, 16},  {6784, 176, 84, 64, 16}, {6700, 8, 112, 72, 24},
    {6701, 88, 116, 64, 16}, {6712, 248, 116, 16, 16}, {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kOfficerLayout[] = {
    {6750, 8, 80, 72, 24},  {6751, 88, 84, 64, 16},  {6757, 208, 84, 24, 16}, {6700, 8, 112, 72, 24},
    {6701, 88, 116, 64, 16}, {6703, 208, 116, 24, 16}, {-1, 0, 0, 0, 0},
};

// List columns of the choosers.
constexpr BYTE kParticipantColumns[] = {7, 15, 29};
// Column 69 is the one UpdateContents also shows beside the chosen spy, so the list and the dialog
// agree on what matters for espionage.
constexpr BYTE kSpyColumns[] = {7, 15, 29, 69};
constexpr BYTE kAmbushColumns[] = {7, 42, 41, 39, 12, 15, 31, 32};
// Column 24 appears here because the dialog shows the same column as the target's value when
// winning over.
constexpr BYTE kWinOverColumns[] = {7, 42, 41, 24, 40, 12, 15, 31, 32, 28, 127};

CString Number(int value) {
  CString s;
  s.Format("%d", value);
  return s;
}

// A constructor has no address, so this template gives each command class a plain function that
// the table in StratagemCommands can point to.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

}  // namespace

// A human approver of a proposal sees the dialog with the proposal's pair.
int AskStratagemApprovalInDialog(CStratagemAction& action) {
  CBushouList all(50);
  action.GetAllParticipants(all);
  CBushouList officers(620);
  CToshiList cities(54);
  // City and officer lists are different types, so both arms are cast to their common base and one
  // AddTail serves either. The list not chosen stays empty. With a single target in the list,
  // InitChoice has nothing to leave open.
  CGameObjectList& targets = IsCityIndex(action.GetCommandIndex()) ? static_cast<CGameObjectList&>(cities)
                                                                    : static_cast<CGameObjectList&>(officers);
  targets.AddTail(action.GetTarget());
  CStratagemDlg dlg(action.GetCommandIndex(), action.GetProposer(), action.GetExecutingToshi(), all, targets,
                    nullptr);
  return RunApproverDialog(dlg);
}

// ---- the dialog ----

CStratagemDlg::CStratagemDlg(int index, CBushou* officer, CToshi* city, const CBushouList& participants,
                             const CGameObjectList& targets, CWnd* parent)
    : CCityCommandDlg(index, officer, city, RowOf(index).frame, RowOf(index).title, RowOf(index).idd, parent),
      m_index(index),
      m_participant(NoneBushou()),
      m_target(IsCityIndex(index) ? static_cast<CGameObject*>(NoneToshi()) : NoneBushou()) {
  // The dialog works on its own member lists, which InitChoice sorts. Just one of the two target
  // lists is filled; the other stays empty for the dialog's life.
  m_participants.Assign(participants);
  if (IsCityTarget())
    m_cityTargets.Assign(targets);
  else
    m_officerTargets.Assign(targets);
}

bool CStratagemDlg::IsCityTarget() const { return IsCityIndex(m_index); }
int CStratagemDlg::GetTargetButtonId() const { return IsCityTarget() ? 6780 : 6750; }
int CStratagemDlg::GetTargetNameId() const { return IsCityTarget() ? 6781 : 6751; }
// The control differs because the value does: city defence for sabotage, public order for rumour,
// the owner's name for espionage, and an officer's figure otherwise. UpdateContents has to fill it
// to match.
int CStratagemDlg::GetTargetValueId() const {
  switch (m_index) {
    case CMD_SABOTAGE:
      return 6782;
    case CMD_RUMOR:
      return 6783;
    case CMD_ESPIONAGE:
      return 6784;
    default:
      return 6757;
  }
}
int CStratagemDlg::GetParticipantValueId() const { return m_index == CMD_ESPIONAGE ? 6712 : kParticipantValueId; }

const ControlLayout* CStratagemDlg::GetControlLayout() {
  switch (m_index) {
    case CMD_SABOTAGE:
      return kHakaiLayout;
    case CMD_RUMOR:
      return kRyuugenLayout;
    case CMD_ESPIONAGE:
      return kEspionageLayout;
    default:
      return kOfficerLayout;
  }
}

CRect CStratagemDlg::LayoutRect(int id) { return CommandLayoutRect(*this, id); }

BOOL CStratagemDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_targetButton, "", LayoutRect(GetTargetButtonId()), GetTargetButtonId(), IsCityTarget() ? 3411 : 3405);
  CreateStatic(m_targetName, "", LayoutRect(GetTargetNameId()), GetTargetNameId());
  CreateStatic(m_targetValue, "", LayoutRect(GetTargetValueId()), GetTargetValueId());
  CreateButton(m_participantButton, "", LayoutRect(kParticipantId), kParticipantId, 3381);
  CreateStatic(m_participantName, "", LayoutRect(kParticipantNameId), kParticipantNameId);
  CreateStatic(m_participantValue, "", LayoutRect(GetParticipantValueId()), GetParticipantValueId());
  // The choice comes after the controls are created, because ShowOfficerName and ShowCityName are
  // given those controls to work on. The update requested below then needs the choice.
  InitChoice();
  // The approver of a proposal sees the proposer's pair: the approval reads
  // nothing back from the dialog, so he may not seem to change it.
  if (GetMode() == 2) {
    m_participantButton.EnableWindow(FALSE);
    m_targetButton.EnableWindow(FALSE);
  }
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

void CStratagemDlg::InitChoice() {
  // The ablest first, then the lower number; targets by force, city and rank.
  m_participants.Sort0(&SortKeyIntelligence, 0);
  // City targets are not sorted and stay in the order in which they were handed in.
  if (!IsCityTarget()) m_officerTargets.Sort0(&SortKeyPlace, 0);
  m_participant = ShowOfficerName(&m_participantButton, &m_participantName, m_participants, TRUE);
  if (IsCityTarget())
    m_target = ShowCityName(&m_targetButton, &m_targetName, m_cityTargets, FALSE);
  else
    m_target = ShowOfficerName(&m_targetButton, &m_targetName, m_officerTargets, FALSE);
}

void CStratagemDlg::ChooseParticipant(CBushou* officer) {
  // Picking the present officer again requests no update, which spares a second consultation of
  // the strategist for an unchanged pair.
  if (!IsValidBushou(officer) || officer == m_participant) return;
  m_participant = officer;
  RequestUpdate(kUpdateParticipant, FALSE);
}

void CStratagemDlg::ChooseTarget(CGameObject* target) {
  if (!target || target == m_target) return;
  // The cast follows the kind of target this dialog takes, so an object is accepted only after the
  // validity test for its own type.
  if (IsCityTarget() ? !IsValidToshi(dynamic_cast<CToshi*>(target)) : !IsValidBushou(dynamic_cast<CBushou*>(target)))
    return;
  m_target = target;
  RequestUpdate(kUpdateTarget, FALSE);
}

BOOL CStratagemDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kParticipantId) {
    // The columns are one byte each, so sizeof an array is also its number of columns. Changing
    // the element type would break the counts passed here.
    if (m_index == CMD_ESPIONAGE)
      ChooseParticipant(
          ChooseOne(m_participants, RowOf(m_index).promptParticipant, kSpyColumns, static_cast<int>(sizeof kSpyColumns)));
    else
      ChooseParticipant(ChooseOne(m_participants, RowOf(m_index).promptParticipant, kParticipantColumns,
                                  static_cast<int>(sizeof kParticipantColumns)));
    return TRUE;
  }
  if (code == BN_CLICKED && static_cast<int>(id) == GetTargetButtonId()) {
    const StratagemRow& row = RowOf(m_index);
    if (IsCityTarget()) {
      ChooseTarget(SelectToshi(m_cityTargets, row.promptTarget));
    } else if (m_index == CMD_AMBUSH) {
      ChooseTarget(ChooseOne(m_officerTargets, row.promptTarget, kAmbushColumns, static_cast<int>(sizeof kAmbushColumns)));
    } else {
      ChooseTarget(
          ChooseOne(m_officerTargets, row.promptTarget, kWinOverColumns, static_cast<int>(sizeof kWinOverColumns)));
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

// The caller owns the result. A valid approver selects the proposal constructor, otherwise the
// direct one is used; espionage has no proposal form and ignores the approver. The target is
// either a city or an officer, so one of the two casts gives null, and each case uses the pointer
// that fits its stratagem. The default case is winning over, as RowOf has already refused unknown
// indexes.
CStratagemAction* CStratagemDlg::MakeAction(CTask* parent, CBushou* approver) {
  CBushou* leader = GetSubject();
  const bool proposal = IsValidBushou(approver);
  auto* city = dynamic_cast<CToshi*>(m_target);
  auto* officer = dynamic_cast<CBushou*>(m_target);
  switch (m_index) {
    case CMD_ESPIONAGE:
      return new CChouhouAction(parent, leader, m_participant, city);
    case CMD_SABOTAGE:
      return proposal ? new CHakaiAction(parent, leader, approver, m_participant, city)
                      : new CHakaiAction(parent, leader, m_participant, city);
    case CMD_RUMOR:
      return proposal ? new CRyuugenAction(parent, leader, approver, m_participant, city)
                      : new CRyuugenAction(parent, leader, m_participant, city);
    case CMD_AMBUSH:
      return proposal ? new CMaifukuAction(parent, leader, approver, m_participant, officer)
                      : new CMaifukuAction(parent, leader, m_participant, officer);
    default:
      return proposal ? new CRourakuAction(parent, leader, approver, m_participant, officer)
                      : new CRourakuAction(parent, leader, m_participant, officer);
  }
}

void CStratagemDlg::UpdateContents(int flags) {
  // Both update constants contain the bit 0x1000, so this test succeeds for a target update too:
  // 0x1002 & 0x1001 is 0x1000. A change on either side therefore refreshes participant and target
  // together.
  if (flags & kUpdateParticipant) {
    const bool valid = IsValidBushou(m_participant);
    m_participantName.SetWindowText(valid ? m_participant->GetName() : "");
    CString value;
    if (valid && m_index == CMD_ESPIONAGE)
      m_participant->GetColumnText(69, value);
    else if (valid)
      value = Number(m_participant->GetIntelligence());
    m_participantValue.SetWindowText(value);
    if (valid)
      ShowCostFor(m_participant);
    else
      ShowCost(0);
  }
  if (flags & kUpdateTarget) {
    CString name, value;
    // With the none object as target neither branch fills the strings, so the empty texts clear
    // what the controls showed before.
    if (auto* city = dynamic_cast<CToshi*>(m_target); city && IsValidToshi(city)) {
      name = city->GetName();
      if (m_index == CMD_ESPIONAGE) {
        CKunshu* owner = city->GetKunshu();
        if (IsValidKunshu(owner)) value = owner->GetName();
      } else {
        value = Number(m_index == CMD_SABOTAGE ? city->GetDefence() : city->GetPublicOrder());
      }
    } else if (auto* officer = dynamic_cast<CBushou*>(m_target); officer && IsValidBushou(officer)) {
      name = officer->GetName();
      if (m_index == CMD_AMBUSH)
        value = Number(officer->GetIntelligence());
      else
        officer->GetColumnText(24, value);
    }
    m_targetName.SetWindowText(name);
    m_targetValue.SetWindowText(value);
  }
  const bool targetValid = IsCityTarget() ? IsValidToshi(dynamic_cast<CToshi*>(m_target))
                                          : IsValidBushou(dynamic_cast<CBushou*>(m_target));
  // Leaving here keeps an incomplete pair away from MakeAction and the strategist, and the command
  // cannot be executed until both sides are chosen.
  if (!IsValidBushou(m_participant) || !targetValid) {
    GetExecuteButton().EnableWindow(FALSE);
    return;
  }
  if (flags & 0x1000) {
    GetExecuteButton().EnableWindow(FALSE);
    // The approver judges a proposal already foretold to its proposer.
    if (GetMode() != 2 || m_index != CMD_WIN_OVER) {
      // The probe exists just to be judged and is deleted at once. In mode 1 it gets the commander
      // as approver, so the strategist judges the same form of action that MakeWith builds for a
      // proposal.
      CStratagemAction* probe = MakeAction(nullptr, GetMode() == 1 ? GetCommander() : nullptr);
      probe->ConsultStrategist();
      delete probe;
    }
  }
  GetExecuteButton().EnableWindow(TRUE);
}

void CStratagemDlg::OnCancel() {
  // A cancelled dialog never yields a choice.
  m_participant = NoneBushou();
  m_target = IsCityTarget() ? static_cast<CGameObject*>(NoneToshi()) : NoneBushou();
  CCityCommandDlg::OnCancel();
}

BOOL CStratagemDlg::GetControlHelpText(int id, CString& text) {
  const StratagemRow& row = RowOf(m_index);
  // The template id stands for the dialog itself. The button texts below also take the number of
  // candidates, so three possible targets put 3 into the message.
  if (id == static_cast<int>(row.idd)) {
    text = FormatWorldMessage(row.helpDialog);
    return TRUE;
  }
  if (id == kParticipantId) {
    text = FormatWorldMessageEx(row.helpParticipant, {}, {m_participants.GetCount()});
    return TRUE;
  }
  if (id == GetTargetButtonId()) {
    const int count = IsCityTarget() ? m_cityTargets.GetCount() : m_officerTargets.GetCount();
    text = FormatWorldMessageEx(row.helpTarget, {}, {count});
    return TRUE;
  }
  return CCityCommandDlg::GetControlHelpText(id, text);
}

// ---- the commands ----

CStratagemCommand::CStratagemCommand(CTask* parent, int index, CBushou* officer, CToshi* city)
    : CCityCommand(parent, index, officer, city) {}

// Returns what the last Check collected. Check therefore has to run before MakeWith passes this
// list to the dialog.
const CGameObjectList& CStratagemCommand::GetTargets() const {
  return IsCityIndex(GetCommandIndex()) ? static_cast<const CGameObjectList&>(m_cityTargets)
                                        : static_cast<const CGameObjectList&>(m_officerTargets);
}

bool CStratagemCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  CGameObjectList& targets = IsCityIndex(GetCommandIndex()) ? static_cast<CGameObjectList&>(m_cityTargets)
                                                             : static_cast<CGameObjectList&>(m_officerTargets);
  // The test has a lasting effect: it fills the member list that GetTargets returns later.
  if (CollectStratagemTargets(GetCommandIndex(), GetBushou(), targets) > 0) return true;
  // The reason names the kind of target that is lacking: 4050 for espionage, 4049 for rumour and
  // sabotage, 4006 for ambush and winning over.
  SetReasonId(GetCommandIndex() == CMD_ESPIONAGE ? 4050 : IsCityIndex(GetCommandIndex()) ? 4049 : 4006);
  return false;
}

void CStratagemCommand::GetReasonText(int id, CString& text) {
  if (id == 4049 || id == 4006 || id == 4050)
    text = FormatWorldMessage(id);
  else
    CCityCommand::GetReasonText(id, text);
}

CTask* CStratagemCommand::MakeWith(CBushouList& participants, bool proposal) {
  CStratagemDlg dlg(GetCommandIndex(), GetBushou(), GetExecToshi(), participants, GetTargets(), nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1) return nullptr;
  // OnCancel resets the participant to the none officer, so this test also stops a dialog that
  // ended without a choice.
  if (!IsValidBushou(dlg.GetChosenParticipant())) return nullptr;
  // The action is built while the dialog still exists, as the chosen pair lives in its members.
  // The task gets this command as its parent.
  return dlg.MakeAction(this, proposal ? GetCommander() : nullptr);
}

CTask* CStratagemCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CStratagemCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }

// ---- 諜報 ----

CChouhouCommand::CChouhouCommand(CTask* p, CBushou* o, CToshi* c) : CStratagemCommand(p, CMD_ESPIONAGE, o, c) {}

bool CChouhouCommand::Check(int arg) {
  if (CStratagemCommand::Check(arg)) return true;
  // A city he may not command from says so, whatever else the check found.
  int reason = -1;
  // Reason 4050 is set after the general city check has passed, so it is kept. In other cases
  // IsValidExecCity may supply a better one; a reason still at -1 means it gave none, and the
  // earlier one stands.
  if (GetReasonId() != 4050 && !IsValidExecCity(GetExecToshi(), reason) && reason >= 0) SetReasonId(reason);
  return false;
}

void CChouhouCommand::GetReasonText(int id, CString& text) {
  CBushou* officer = GetBushou();
  // Reasons are reworded for a strategist: 4002 is shown as message 4001, and 4001 becomes 4019
  // when his actions are locked. For other officers both ids keep their own text.
  const bool strategist = officer->IsStatusIn(1 << STATUS_GUNSHI);
  if (id == 4001)
    text = FormatWorldMessage(strategist && officer->IsActionLocked() ? 4019 : 4001);
  else if (id == 4002)
    text = FormatWorldMessage(strategist ? 4001 : 4002);
  else
    CStratagemCommand::GetReasonText(id, text);
}

int CChouhouCommand::CollectParticipants(CBushouList& list, int& reason) {
  CBushou* officer = GetBushou();
  // Mask 0x03 covers statuses 0 and 1; these officers choose among all participants the base class
  // finds.
  if (officer->IsStatusIn(0x03)) return CStratagemCommand::CollectParticipants(list, reason);
  // Anyone else can only go himself.
  reason = 4001;
  list.RemoveAll();
  // Points equal to the cost are enough. If he is locked or short of points the list stays empty,
  // and the reason set above explains the zero count.
  if (!officer->IsActionLocked() && officer->GetActionPoints() >= GetParticipantCost()) list.AddTail(officer);
  return list.GetCount();
}

// A null result means that no task is made.
CTask* CChouhouCommand::MakeProposal(CBushouList&) { return nullptr; }

CRourakuCommand::CRourakuCommand(CTask* p, CBushou* o, CToshi* c) : CStratagemCommand(p, CMD_WIN_OVER, o, c) {}
CRyuugenCommand::CRyuugenCommand(CTask* p, CBushou* o, CToshi* c) : CStratagemCommand(p, CMD_RUMOR, o, c) {}
CMaifukuCommand::CMaifukuCommand(CTask* p, CBushou* o, CToshi* c) : CStratagemCommand(p, CMD_AMBUSH, o, c) {}
CHakaiCommand::CHakaiCommand(CTask* p, CBushou* o, CToshi* c) : CStratagemCommand(p, CMD_SABOTAGE, o, c) {}

std::span<const PlayerCommandEntry> StratagemCommands() {
  // The table is static so that the returned span still points at living data after the function
  // ends.
  static constexpr PlayerCommandEntry kCommands[] = {
      {33541, &Make<CRourakuCommand>}, {33542, &Make<CRyuugenCommand>}, {33543, &Make<CMaifukuCommand>},
      {33544, &Make<CHakaiCommand>},   {33620, &Make<CChouhouCommand>},
  };
  return kCommands;
}
