/*
 * Lets a city make a piece of equipment for one of its officers. The command's check works out
 * which kinds the participants can make, who in the city still lacks one of them and which kinds
 * remain, and keeps the last two results for the dialog, so it has to run before an action is
 * made. The dialog narrows in one direction: the receiver limits the kinds and the kind limits the
 * producers. Picks change members and request an update, and UpdateContents copies the members to
 * the controls. A confirmed dialog's three picks become the action.
 */
#include "commands/player/ProductionCommand.h"

#include <algorithm>
#include <vector>

#include "commands/actions/ProductionAction.h"
#include "commands/player/DomesticCommandDlg.h"
#include "engine/MessageFormat.h"
#include "ui/EntityListDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

// Each row is a control id with its x, y, width and height; the row with id -1 ends the table.
// Names sit level with the middle of their button: the receiver button is 24 high at y 80 and its
// name 16 high, so the name starts at 80 + (24 - 16) / 2 = 84.
constexpr ControlLayout kLayout[] = {
    {CSeisanDlg::kReceiverButtonId, 8, 80, 72, 24}, {CSeisanDlg::kSoubiButtonId, 8, 112, 72, 24},
    {CSeisanDlg::kProducerButtonId, 8, 144, 72, 24}, {CSeisanDlg::kReceiverNameId, 88, 84, 64, 16},
    {CSeisanDlg::kSoubiNameId, 88, 116, 48, 16},     {CSeisanDlg::kProducerNameId, 88, 148, 64, 16},
    {CSeisanDlg::kPriceId, 48, 176, 104, 16},        {CSeisanDlg::kDescriptionId, 8, 200, 160, 64},
    {CSeisanDlg::kPictureId, 176, 104, 160, 160},    {-1, 0, 0, 0, 0},
};

// The kinds an officer does not have yet.
unsigned Lacks(const CBushou* b) { return ~b->GetSoubiFlags(); }

// Orders a list by a key, largest first, by way of a vector from which the list is refilled. The
// stable sort keeps officers with equal keys in the order they had.
template <class Key>
void SortDescending(CBushouList& list, Key key) {
  std::vector<CBushou*> v;
  for (int i = 0; i < list.GetCount(); ++i) v.push_back(list.GetAt(i));
  std::stable_sort(v.begin(), v.end(), [&](CBushou* a, CBushou* b) { return key(a) > key(b); });
  list.RemoveAll();
  for (CBushou* b : v) list.AddTail(b);
}

}  // namespace

// ---- the command ----

int CSeisanCommand::CollectParticipants(CBushouList& list, int& reason) {
  CBushouList all(50);
  CCityCommand::CollectParticipants(all, reason);
  // Emptied before the specialty test, so the caller gets an empty list on the early return as
  // well.
  list.RemoveAll();
  CToshi* city = GetExecToshi();
  const unsigned specialties = GetTerritoryTokusanMask(city);
  if (specialties == 0) {
    reason = 4038;
    return 0;
  }
  // An officer stays when his own mask for this city has at least one bit set.
  for (int i = 0; i < all.GetCount(); ++i)
    if (GetBushouProducibleMask(all.GetAt(i), city, specialties) != 0) list.AddTail(all.GetAt(i));
  return list.GetCount();
}

bool CSeisanCommand::Check(int arg) {
  CToshi* city = GetExecToshi();
  if (!IsValidToshi(city)) {
    SetReasonText("※執行都市無效。");
    return false;
  }
  // Tested ahead of the base check, so a city that can make nothing reports 4038 even where the
  // base check would refuse too.
  if (GetCityProducibleMask(city) == 0) {
    SetReasonId(4038);
    return false;
  }
  if (!CCityCommand::Check(arg)) return false;
  // Read only after the base check has passed, and taken from the participants rather than the
  // city: a kind counts when someone on that list can make it.
  const unsigned can = GetListProducibleMask(GetParticipantList(), city);
  if (can == 0) {
    SetReasonId(4038);
    return false;
  }
  // Both lists are rebuilt on each pass, so repeated menu queries do not pile up entries.
  m_receivers.RemoveAll();
  CBushouList here(50);
  here.SetToshiBushou0(city, nullptr, 0);
  unsigned lacked = 0;
  for (int i = 0; i < here.GetCount(); ++i) {
    CBushou* b = here.GetAt(i);
    // The status test is a range over the enum from STATUS_KUNSHU to STATUS_IPPAN, both included,
    // so it depends on the order of those values.
    if (!IsValidBushou(b) || b->GetStatus() < STATUS_KUNSHU || b->GetStatus() > STATUS_IPPAN) continue;
    // A receiver must lack something that can be made here. With can = 0110 and an officer lacking
    // 0011, the shared bit 0010 lets him in; lacking only 0001 would not.
    if ((Lacks(b) & can) == 0) continue;
    m_receivers.AddTail(b);
    // Collects all that the receivers lack, including bits outside can and the high bits that the
    // inversion sets. They do no harm because the kind loop masks with can again.
    lacked |= Lacks(b);
  }
  if (m_receivers.IsEmpty()) {
    SetReasonId(4020);
    return false;
  }
  m_soubi.RemoveAll();
  CGameData* data = Data();
  // Offers a kind only if it can be made and some receiver lacks it. A receiver was found, so can
  // & lacked has a bit set, but without game data the loop still adds nothing.
  for (int kind = 0; kind < kSoubiCount && data; ++kind)
    if (can & lacked & (1u << kind)) m_soubi.AddTail(data->GetSoubi(kind));
  if (m_soubi.IsEmpty()) {
    SetReasonId(4038);
    return false;
  }
  return true;
}

// Gives the text for the ids Check sets itself: 4020 names the executing city and 4038 takes no
// argument. Other ids belong to the base class.
void CSeisanCommand::GetReasonText(int id, CString& text) {
  if (id == 4020)
    text = FormatWorldMessage(4020, {GetExecToshi()});
  else if (id == 4038)
    text = FormatWorldMessage(4038);
  else
    CCityCommand::GetReasonText(id, text);
}

// Shared by the direct order and the proposal. It uses the receivers and kinds stored by the last
// Check, and returns null when the dialog is not confirmed or a pick is missing.
CTask* CSeisanCommand::MakeWith(CBushouList& participants, bool proposal) {
  CSeisanDlg dlg(GetBushou(), GetExecToshi(), participants, m_receivers, m_soubi, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  // A proposal also carries the commander; the direct action is built without him.
  if (proposal)
    return new CSeisanAction(this, GetBushou(), GetCommander(), dlg.GetProducer(), dlg.GetReceiver(), dlg.GetSoubi());
  return new CSeisanAction(this, GetBushou(), dlg.GetProducer(), dlg.GetReceiver(), dlg.GetSoubi());
}

int AskProductionApprovalInDialog(CSeisanAction& action) {
  CBushouList producers(50), receivers(50);
  action.GetAllParticipants(producers);
  // The receiver and kind lists get one entry each, so the approver sees what the action holds and
  // has nothing else to choose from.
  receivers.AddTail(action.GetReceiver());
  CSoubiList soubi(10);
  soubi.AddTail(action.GetSoubi());
  CSeisanDlg dlg(action.GetLeader(), action.GetExecutingToshi(), producers, receivers, soubi, nullptr);
  return RunApproverDialog(dlg);
}

// ---- the dialog ----

CSeisanDlg::CSeisanDlg(CBushou* officer, CToshi* city, const CBushouList& producers, const CBushouList& receivers,
                       const CSoubiList& soubi, CWnd* parent)
    : CCityCommandDlg(CMD_PRODUCE, officer, city, 22, 174, kIDD, parent),
      m_producer(NoneBushou()),
      m_receiver(NoneBushou()),
      m_chosenSoubi(NoneSoubi()) {
  m_producers.Assign(producers);
  m_receivers.Assign(receivers);
  m_soubiCandidates.Assign(soubi);
}

const ControlLayout* CSeisanDlg::GetControlLayout() { return kLayout; }

bool CSeisanDlg::CanExecute() const {
  return IsValidBushou(m_producer) && IsValidBushou(m_receiver) && IsValidSoubi(m_chosenSoubi);
}

// Refilters the kinds for the current receiver; without a receiver all candidates are shown. A
// pick that is still offered stays. Otherwise a single remaining kind is taken, while two or more
// leave the pick at none for the player to decide. Returns whether the pick changed, since only
// then must the producers be refiltered.
bool CSeisanDlg::UpdateKinds() {
  m_shownSoubi.RemoveAll();
  for (int i = 0; i < m_soubiCandidates.GetCount(); ++i) {
    CSoubi* s = m_soubiCandidates.GetAt(i);
    if (!IsValidBushou(m_receiver) || (Lacks(m_receiver) & s->GetBit())) m_shownSoubi.AddTail(s);
  }
  // The window tests here and below let the choice logic run before the controls exist. One kind
  // or none leaves nothing to choose, so the button is greyed.
  if (m_soubiButton.m_hWnd) m_soubiButton.EnableWindow(m_shownSoubi.GetCount() >= 2);
  if (m_shownSoubi.Contains(m_chosenSoubi)) return false;
  CSoubi* next = m_shownSoubi.GetCount() == 1 ? m_shownSoubi.GetAt(0) : NoneSoubi();
  const bool changed = next != m_chosenSoubi;
  m_chosenSoubi = next;
  if (m_soubiName.m_hWnd) m_soubiName.SetText(IsValidSoubi(next) ? next->GetName() : "");
  return changed;
}

// Refilters the producers by the skills the chosen kind needs; no kind or no required skill lets
// all of them through. Unlike the kinds, a lost pick is replaced even when several officers
// remain, by the first in place order.
bool CSeisanDlg::UpdateProducers() {
  m_shownProducers.RemoveAll();
  const std::uint32_t skills = IsValidSoubi(m_chosenSoubi) ? m_chosenSoubi->GetRequiredSkills() : 0;
  for (int i = 0; i < m_producers.GetCount(); ++i) {
    CBushou* b = m_producers.GetAt(i);
    if (skills == 0 || b->HasSkill(skills)) m_shownProducers.AddTail(b);
  }
  SortDescending(m_shownProducers, BushouPlaceKey);
  if (m_producerButton.m_hWnd) m_producerButton.EnableWindow(m_shownProducers.GetCount() >= 2);
  if (m_shownProducers.Contains(m_producer)) return false;
  CBushou* next = m_shownProducers.IsEmpty() ? NoneBushou() : m_shownProducers.GetAt(0);
  const bool changed = next != m_producer;
  m_producer = next;
  if (m_producerName.m_hWnd) m_producerName.SetText(IsValidBushou(next) ? next->GetName() : "");
  return changed;
}

void CSeisanDlg::InitChoice() {
  // War ability decides and the lower officer number breaks ties. The number adds 1 to 620 for ids
  // 619 to 0, so it cannot outweigh one point: war 90 with id 0 gives 55800 + 620 = 56420, war 91
  // with id 619 gives 56420 + 1 = 56421.
  SortDescending(m_receivers, [](const CBushou* b) {
    return static_cast<long long>(b->GetWar()) * 620 + MaxInt(620 - b->GetId(), 0);
  });
  // Mode 2 takes the first receiver and kind as given, because its buttons are disabled and the
  // player cannot pick them.
  if (GetMode() == 2) {
    m_receiver = m_receivers.IsEmpty() ? NoneBushou() : m_receivers.GetAt(0);
    m_chosenSoubi = m_soubiCandidates.IsEmpty() ? NoneSoubi() : m_soubiCandidates.GetAt(0);
  } else {
    m_receiver = ShowOfficerName(&m_receiverButton, &m_receiverName, m_receivers, FALSE);
  }
  // Kinds come before producers, since the producer filter reads the kind that the first call may
  // set.
  UpdateKinds();
  UpdateProducers();
}

void CSeisanDlg::ReceiverChosen(CBushou* officer) {
  // An invalid officer, the current one or one not offered changes nothing, so a chooser's result
  // can be passed in unchecked.
  if (!IsValidBushou(officer) || officer == m_receiver || !m_receivers.Contains(officer)) return;
  m_receiver = officer;
  int flags = kUpdateReceiver;
  // Producers depend on the kind alone, so they are refiltered only when the new receiver forces
  // another kind.
  if (UpdateKinds()) {
    flags |= kUpdateSoubi;
    if (UpdateProducers()) flags |= kUpdateProducer;
  }
  RequestUpdate(flags, FALSE);
}

void CSeisanDlg::SoubiChosen(CSoubi* soubi) {
  if (!IsValidSoubi(soubi) || soubi == m_chosenSoubi || !m_shownSoubi.Contains(soubi)) return;
  m_chosenSoubi = soubi;
  int flags = kUpdateSoubi;
  if (UpdateProducers()) flags |= kUpdateProducer;
  RequestUpdate(flags, FALSE);
}

void CSeisanDlg::SetReceiver(CBushou* officer) { ReceiverChosen(officer); }
void CSeisanDlg::SetSoubi(CSoubi* soubi) { SoubiChosen(soubi); }
void CSeisanDlg::SetProducer(CBushou* officer) {
  if (!IsValidBushou(officer) || officer == m_producer || !m_shownProducers.Contains(officer)) return;
  m_producer = officer;
  RequestUpdate(kUpdateProducer, FALSE);
}

CSoubi* CSeisanDlg::ChooseSoubi(const CSoubiList& shown, const char* caption) {
  CSoubiListDlg dlg(&shown, 1, this);
  dlg.SetCaption(caption, TRUE);
  const BYTE description = 7;
  const CString name = GetCommandName();
  dlg.SetCustomTab(&description, 1, name);
  // Anything but a confirmed list returns the none kind, which SoubiChosen ignores, so the earlier
  // pick survives.
  if (dlg.DoModal() != 1) return NoneSoubi();
  CSoubiList chosen(10);
  dlg.GetSelection(chosen);
  return chosen.IsEmpty() ? NoneSoubi() : chosen.GetAt(0);
}

BOOL CSeisanDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_receiverButton, "", LayoutRect(kReceiverButtonId), kReceiverButtonId, 3405);
  CreateButton(m_soubiButton, "", LayoutRect(kSoubiButtonId), kSoubiButtonId, 3402);
  CreateButton(m_producerButton, "", LayoutRect(kProducerButtonId), kProducerButtonId, 3381);
  CreateStatic(m_receiverName, "", LayoutRect(kReceiverNameId), kReceiverNameId);
  CreateStatic(m_soubiName, "", LayoutRect(kSoubiNameId), kSoubiNameId);
  CreateStatic(m_producerName, "", LayoutRect(kProducerNameId), kProducerNameId);
  CreateStatic(m_price, "", LayoutRect(kPriceId), kPriceId);
  CreateStatic(m_description, "", LayoutRect(kDescriptionId), kDescriptionId);
  // With SS_CENTERIMAGE a text static draws a single line; the description needs several.
  m_description.ModifyStyle(SS_CENTERIMAGE, 0);
  CreatePictureStatic(m_picture, "", LayoutRect(kPictureId), kPictureId, -1, 1);
  m_picture.SetDrawMode(1, FALSE);  // the picture over the dialog's own ground
  // Runs after the controls are created, because it sets button states and names directly.
  InitChoice();
  // Has to follow InitChoice, whose filters would enable the kind and producer buttons again when
  // two or more entries are left.
  if (GetMode() == 2)
    for (CDIBButton* b : {&m_receiverButton, &m_soubiButton, &m_producerButton}) b->EnableWindow(FALSE);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CSeisanDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED || GetMode() == 2) return CCityCommandDlg::OnCmdMsg(id, code);
  switch (static_cast<int>(id)) {
    case kReceiverButtonId: {
      static constexpr BYTE kColumns[] = {7, 12, 15, 18, 21, 31, 32};
      const CString title = FormatWorldMessage(29029, {GetCity()});
      ReceiverChosen(ChooseOne(m_receivers, title, kColumns, 7, 5));
      return TRUE;
    }
    case kSoubiButtonId:
      SoubiChosen(ChooseSoubi(m_shownSoubi, FormatWorldMessage(29030, {GetCity()})));
      return TRUE;
    case kProducerButtonId: {
      static constexpr BYTE kColumns[] = {7, 70, 71, 29};
      const CString title = FormatWorldMessage(29031, {GetCity()});
      SetProducer(ChooseOne(m_shownProducers, title, kColumns, 4, 4));
      return TRUE;
    }
    default:
      return CCityCommandDlg::OnCmdMsg(id, code);
  }
}

void CSeisanDlg::UpdateContents(int flags) {
  if (flags & kUpdateProducer) {
    m_producerName.SetText(IsValidBushou(m_producer) ? m_producer->GetName() : "");
    ShowCostFor(m_producer);
  }
  if (flags & kUpdateReceiver) m_receiverName.SetText(IsValidBushou(m_receiver) ? m_receiver->GetName() : "");
  if (flags & kUpdateSoubi) {
    CToshi* city = GetCity();
    // The price is shown against the city's gold, or against 0 for an invalid city.
    const int gold = IsValidToshi(city) ? city->GetGold() : 0;
    // Description messages follow the kind's id: id 3 uses message 10065 + 3 = 10068.
    if (IsValidSoubi(m_chosenSoubi)) {
      m_soubiName.SetText(m_chosenSoubi->GetName());
      // The description box holds ten wide characters a line.
      m_description.SetText(WrapToBoxText(FormatWorldMessage(10065 + m_chosenSoubi->GetId()), 20));
      m_picture.SetImageId(m_chosenSoubi->GetImageId(), 1, 5);
      SetFractionText(&m_price, m_chosenSoubi->GetPrice(), gold, 5, 7);
    } else {
      m_soubiName.SetText("");
      m_description.SetText("");
      m_picture.SetImageId(-1, 1, 5);
      SetFractionText(&m_price, 0, gold, 5, 7);
    }
  }
  // Done whatever the flags say, since any pick can complete or break the set of three.
  GetExecuteButton().EnableWindow(CanExecute());
}

// Drops the picks so that CanExecute is false and the getters return none objects after a cancel.
void CSeisanDlg::OnCancel() {
  m_producer = NoneBushou();
  m_receiver = NoneBushou();
  m_chosenSoubi = NoneSoubi();
  CCityCommandDlg::OnCancel();
}

BOOL CSeisanDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      text = FormatWorldMessage(29025);
      return TRUE;
    case kProducerButtonId:
      text = FormatWorldMessageEx(29028, {}, {m_shownProducers.GetCount()});
      return TRUE;
    case kReceiverButtonId:
      text = FormatWorldMessageEx(29026, {}, {m_receivers.GetCount()});
      return TRUE;
    case kSoubiButtonId:
      text = FormatWorldMessageEx(29027, {}, {m_shownSoubi.GetCount()});
      return TRUE;
    default:
      return CCityCommandDlg::GetControlHelpText(id, text);
  }
}
