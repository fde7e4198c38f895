/*
 * Finds out what stands in the way of a group entry, or which hint to show for it, and turns that
 * number into text. Each Check looks for an obstacle first and stores its number; only when there
 * is none does it store the hint picked by command index or rank, and it still returns false.
 * GetReasonText handles the ids its class knows and passes the rest down to its base.
 */
#include "commands/player/CommandMenuGroups.h"

#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

void CCommandMenuGroup::GetReasonText(int id, CString& text) {
  if (id == 4004)
    text = FormatWorldMessage(4004);
  else
    CCommand::GetReasonText(id, text);
}

// ---- the officer's own affairs ----

bool CPersonalMenuGroup::PersonalGroupCheck(int arg) {
  CBushou* b = GetBushou();
  // Invalid objects fail without a reason id. The officer is tested first because the next test
  // already calls a method on him.
  if (!IsValidBushou(b) || !IsValidToshi(b->GetToshi()) || !IsValidToshi(GetExecToshi())) return false;
  if (GetExecToshi() != b->GetToshi()) {
    SetReasonId(4061);
    return false;
  }
  return CPlayerCommand::Check(arg);
}

bool CPersonalMenuGroup::Check(int arg) {
  if (!PersonalGroupCheck(arg)) return false;
  CBushou* b = GetBushou();
  switch (GetCommandIndex()) {
    case CMD_MENU_SELF:
      SetReasonId(4079);
      break;
    case CMD_MENU_FRIENDS:
      SetReasonId(4078);
      break;
    default:
      SetReasonId(b->IsZaiya() && !GetExecToshi()->HasMerchant() ? 4034 : 4077);
      break;
  }
  return false;
}

void CPersonalMenuGroup::GetReasonText(int id, CString& text) {
  switch (id) {
    case 4034:
    case 4077:
    case 4078:
    case 4079:
      text = FormatWorldMessage(id);
      return;
    case 4061:
      // The city named is the officer's own, not the one the command was opened for. NoneToshi
      // stands in when the officer is invalid, so the message still gets an argument.
      text = FormatWorldMessage(4061, {IsValidBushou(GetBushou()) ? GetBushou()->GetToshi() : NoneToshi()});
      return;
    default:
      CCommandMenuGroup::GetReasonText(id, text);
  }
}

// ---- the city groups ----

bool CCityMenuGroup::CityGroupCheck(int arg) {
  CBushou* b = GetBushou();
  CToshi* city = GetExecToshi();
  if (!IsValidBushou(b) || !IsValidToshi(b->GetToshi()) || !IsValidToshi(city)) return false;
  // Stays -1 unless IsValidCommandCity gives a number, so a refusal without one does not overwrite
  // the stored reason.
  int reason = -1;
  if (!IsValidCommandCity(b, city, reason)) {
    if (reason >= 0) SetReasonId(reason);
    return false;
  }
  if (IsStatusInMask(b, GetProposerMask()) && !IsValidBushou(GetCityCommander(GetCommandIndex(), b, city))) {
    SetReasonId(4080);
    return false;
  }
  if (!CPlayerCommand::Check(arg)) return false;
  if (b->IsStatusIn(0x07)) {
    CBushouList here(50);
    here.SetToshiBushou0(city, nullptr, 0);
    bool anyone = false;
    for (int i = 0; i < here.GetCount() && !anyone; ++i) {
      CBushou* o = here.GetAt(i);
      // One able officer is enough, so the scan stops at the first. With a cost of 10, an officer
      // with 9 points does not count and one with 10 does. The status test relies on the order of
      // the enum from STATUS_KUNSHU to STATUS_IPPAN.
      anyone = IsValidBushou(o) && o->GetStatus() >= STATUS_KUNSHU && o->GetStatus() <= STATUS_IPPAN &&
               !o->IsActionLocked() && o->GetActionPoints() >= GetParticipantCost();
    }
    if (!anyone) {
      SetReasonId(4005);
      return false;
    }
  }
  return true;
}

bool CCityMenuGroup::Check(int arg) {
  if (!CityGroupCheck(arg)) return false;
  CBushou* b = GetBushou();
  const bool ruler = b->IsKunshu();
  const bool rulerOrGovernor = ruler || b->IsTaishu();
  switch (GetCommandIndex()) {
    case CMD_MENU_PERSONNEL:
      SetReasonId(ruler ? 4071 : 4072);
      break;
    case CMD_MENU_DIPLOMACY:
      SetReasonId(ruler ? 4073 : 4074);
      break;
    case CMD_MENU_STRATAGEM:
      SetReasonId(rulerOrGovernor ? 4075 : 4076);
      break;
    case CMD_MENU_MILITARY:
      if (rulerOrGovernor)
        SetReasonId(4069);
      else if (b->IsGunshi())
        SetReasonId(4070);
      break;
    default:
      SetReasonId(rulerOrGovernor ? 4067 : 4068);
      break;
  }
  return false;
}

void CCityMenuGroup::GetReasonText(int id, CString& text) {
  CBushou* b = GetBushou();
  const bool valid = IsValidBushou(b);
  // A governor's 4000 becomes 4004 in the other groups, but for diplomacy only a ruler's does.
  if (id == 4000 && valid &&
      (GetCommandIndex() == CMD_MENU_DIPLOMACY ? b->IsKunshu() : (b->IsKunshu() || b->IsTaishu()))) {
    text = FormatWorldMessage(4004);
    return;
  }
  if (id >= 4067 && id <= 4076) {
    text = FormatWorldMessage(id);
    return;
  }
  // The number has to change before GetCityReasonText sees it, so that an ippan officer gets his
  // own wording: 4000 is looked up as 4001, 4019 as 4021.
  if (valid && b->IsIppan()) {
    if (id == 4000) id = 4001;
    if (id == 4019) id = 4021;
  }
  if (!GetCityReasonText(b, id, text)) CCommandMenuGroup::GetReasonText(id, text);
}

// ---- 任免 ----

bool CNinmenMenuGroup::Check(int arg) {
  CBushou* b = GetBushou();
  if (!IsValidBushou(b) || !IsValidKunshu(b->GetKunshu()) || !IsValidToshi(GetExecToshi())) return false;
  if (!GetExecToshi()->IsOwnedBy(b->GetKunshu())) {
    SetReasonId(4062);
    return false;
  }
  // 4004 is the hint for a passed check; after a failed one, a reason set by the base check stays.
  if (CPlayerCommand::Check(arg)) SetReasonId(4004);
  return false;
}

void CNinmenMenuGroup::GetReasonText(int id, CString& text) {
  if (id == 4062)
    text = FormatWorldMessage(4062);
  else
    CCommandMenuGroup::GetReasonText(id, text);
}
