/*
 * Decides whether a player's officer may give a command in a city, who may carry it out, and which
 * task then runs. Checks go from general to particular: the base node, the city and player
 * ownership, the officer's reach by status, a commander for proposers, then the participants. A
 * failed check records its reason as an id or as text. The participant list built while checking
 * is what the action later uses, so a check has to come first. Two free helpers give a sort key
 * for officers and turn menu ids into command indexes.
 */
#include "commands/player/PlayerCommand.h"

#include "app/TavoDoc.h"
#include "platform/mfc/WinApp.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

// A null city is stored as NoneToshi(), so m_execCity does not start out as a null pointer.
CPlayerCommand::CPlayerCommand(CTask* parent, int index, CBushou* officer, CToshi* city)
    : CCommandNode(parent, index, officer), m_execCity(city ? city : NoneToshi()) {}

bool CPlayerCommand::Check(int arg) {
  if (!CCommandNode::Check(arg)) return false;
  if (!IsValidToshi(m_execCity)) return false;
  if (!GetBushou()->IsPlayer()) {
    SetReasonText("不是玩家武將。");
    return false;
  }
  return true;
}

// The leading :: reaches the free function; without it the call would find this member instead.
CToshi* CPlayerCommand::SelectToshi(const CToshiList& cities, const char* caption, int type) {
  return ::SelectToshi(cities, caption, type, GetBushou(), GetActiveTavoDoc(), AfxGetMainWnd());
}

// Sets reason only where a specific message exists. Invalid arguments and the default case return
// false with reason untouched, so callers must preset it.
bool IsValidCommandCity(CBushou* officer, CToshi* city, int& reason) {
  if (!IsValidToshi(city) || !IsValidBushou(officer) || !IsValidToshi(officer->GetToshi())) return false;
  switch (officer->GetStatus()) {
    case STATUS_KUNSHU:
    case STATUS_GUNSHI: {
      if (!city->IsOwnedBy(officer->GetKunshu())) {
        reason = 4064;
        return false;
      }
      // Without game data both groups become -1 and compare equal, so the group test then refuses
      // nothing.
      CGameData* data = CCommandTreeProcess::Data();
      const int own = data ? data->GetToshiGroup(officer->GetToshi()->GetId()) : -1;
      const int here = data ? data->GetToshiGroup(city->GetId()) : -1;
      if (own != here) {
        reason = 4045;
        return false;
      }
      return true;
    }
    case STATUS_TAISHU:
    case STATUS_IPPAN:
    case STATUS_ZAIYA:
      if (city == officer->GetToshi()) return true;
      reason = 4063;
      return false;
    default:
      // An officer not yet in the world, waiting or dead commands no city
      // at all, his own included: no reason to name a better one.
      return false;
  }
}

// Returns false with text unchanged for an id not handled here, which lets the caller fall back on
// its own texts.
bool GetCityReasonText(CBushou* officer, int id, CString& text) {
  switch (id) {
    case 4001:
    case 4021:
    case 4045:
    case 4064:
    case 4080:
      text = FormatWorldMessage(id);
      return true;
    case 4063:
      text = FormatWorldMessage(4063, {IsValidBushou(officer) ? officer->GetToshi() : NoneToshi()});
      return true;
    default:
      return false;
  }
}

bool CCityCommand::IsValidExecCity(CToshi* city, int& reason) const { return IsValidCommandCity(GetBushou(), city, reason); }

CBushou* CCityCommand::GetCommander() const { return GetCityCommander(GetCommandIndex(), GetBushou(), GetExecToshi()); }

bool CCityCommand::Check(int arg) {
  if (!CPlayerCommand::Check(arg)) return false;
  // -1 marks that no id was given; if it is still there after a refusal, the general text is used.
  int reason = -1;
  if (!IsValidExecCity(GetExecToshi(), reason)) {
    if (reason >= 0)
      SetReasonId(reason);
    else
      SetReasonText("不是有效的執行都市。");
    return false;
  }
  CBushou* officer = GetBushou();
  const bool proposer = IsStatusInMask(officer, GetProposerMask());
  if (proposer && !IsValidBushou(GetCommander())) {
    SetReasonId(4080);
    return false;
  }
  // Preset before collecting, so an empty list reports 4005 unless the collector puts in another
  // id.
  reason = 4005;
  CollectParticipants(m_participants, reason);
  if (proposer && officer->IsIppan()) {
    // A proposing general acts alone.
    const bool in = m_participants.Contains(officer);
    // Membership has to be read before the list is cleared. If he did not qualify, the list stays
    // empty and the check fails below.
    m_participants.RemoveAll();
    if (in) m_participants.AddTail(officer);
  }
  if (m_participants.IsEmpty()) {
    SetReasonId(reason);
    return false;
  }
  return true;
}

// An officer for whom IsZaiya() holds can only act himself; otherwise the candidates come from the
// execution city, not from the officer's own. Both ways need an unlocked officer with action
// points of at least the cost: at cost 10, 10 passes and 9 does not.
int CCityCommand::CollectParticipants(CBushouList& list, int& /*reason*/) {
  list.RemoveAll();
  CBushou* officer = GetBushou();
  const int cost = GetParticipantCost();
  if (officer->IsZaiya()) {
    if (!officer->IsActionLocked() && officer->GetActionPoints() >= cost) list.AddTail(officer);
    return list.GetCount();
  }
  CBushouList here(50);
  here.SetToshiBushou0(GetExecToshi(), nullptr, 0);
  for (int i = 0; i < here.GetCount(); ++i) {
    CBushou* b = here.GetAt(i);
    if (IsValidBushou(b) && b->GetStatus() >= STATUS_KUNSHU && b->GetStatus() <= STATUS_IPPAN && !b->IsActionLocked() &&
        b->GetActionPoints() >= cost)
      list.AddTail(b);
  }
  return list.GetCount();
}

void CCityCommand::GetReasonText(int id, CString& text) {
  if (!GetCityReasonText(GetBushou(), id, text)) CCommand::GetReasonText(id, text);
}

// Hands on a copy of the list that Check last built; without a Check before it, that list would be
// missing or out of date.
CTask* CCityCommand::MakeAction() {
  CBushouList participants(50);
  participants.Assign(m_participants);
  return IsStatusInMask(GetBushou(), GetProposerMask()) ? MakeProposal(participants) : MakeDirectAction(participants);
}

// Packs force, city, status and id into one number, the force weighing most. A lower status or id
// gives a higher key, and a missing force or city counts 0, below id 0, which counts 1. Force 0,
// city 2, status 3, id 20 gives 272800 + 14880 + 3100 + 600 = 291380.
long long BushouPlaceKey(const CBushou* b) {
  const CKunshu* force = b->GetKunshu();
  const CToshi* city = b->GetToshi();
  const long long f = IsValidKunshu(force) ? force->GetId() + 1 : 0;
  const long long c = IsValidToshi(city) ? city->GetId() + 1 : 0;
  return f * 272800 + c * 4960 + MaxInt(8 - b->GetStatus(), 0) * 620 + MaxInt(620 - b->GetId(), 0);
}

int PlayerCommandIndex(int id) {
  struct Group {
    int base;
    int items[11];
  };
  static constexpr Group kGroups[] = {
      {33500, {CMD_MENU_DOMESTIC, 0, 1, 2, 3, 4, 5, -1, -1, -1, -1}},
      {33520, {CMD_MENU_MILITARY, 6, 7, -1, 9, 10, 11, -1, -1, -1, -1}},
      {33540, {CMD_MENU_STRATAGEM, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1}},
      {33560, {CMD_MENU_PERSONNEL, 16, 17, 25, 26, 28, -1, -1, -1, -1, -1}},
      {33580, {CMD_MENU_APPOINT, 29, 32, 33, 34, 35, 36, 31, 30, -1, -1}},
      {33600, {CMD_MENU_DIPLOMACY, 18, 19, 20, 21, 22, 23, -1, -1, -1, -1}},
      {33620, {CMD_ESPIONAGE, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {33640, {CMD_WANDER, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
      {33700, {CMD_MENU_PROPERTY, 37, 38, 39, 40, -1, -1, -1, -1, -1, -1}},
      {33720, {CMD_MENU_FRIENDS, 41, 42, 43, -1, -1, -1, -1, -1, -1, -1}},
      {33740, {CMD_MENU_SELF, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}},
  };
  // The offset from the base picks the slot: 33563 is slot 3 of 33560, so 25. Bases lie at least
  // 20 apart and a group spans 11 ids, so no id fits two groups. Empty slots and unlisted ids both
  // give -1.
  for (const Group& g : kGroups)
    if (id >= g.base && id <= g.base + 10) return g.items[id - g.base];
  return -1;
}
