/*
 * Carries an expedition order from the first checks to a finished action task. Start stores the
 * attackable neighbours in m_targets, and MakeWith later hands that list to the dialog, so Start
 * has to run before a task is made. Direct orders and proposals share MakeWith: a proposal sets
 * dialog mode 1 and also passes the commander to the action.
 */
#include "commands/player/ShutsuseiCommand.h"

#include "commands/CommandServices.h"
#include "commands/player/CommandDialogs.h"
#include "commands/player/DomesticCommandDlg.h"
#include "turn/ExpeditionAction.h"
#include "ui/ButaiCommandDlg.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

namespace {

// A city with a general or strategist who could march.
bool HasMarchingOfficer(const CToshi* city) {
  CBushouList serving(50);
  city->GetServingBushou(serving);
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    // The argument is a bit mask with one bit per status, so 0x0C accepts statuses 2 and 3. One
    // such officer with at least one soldier settles the answer.
    if (b->IsStatusIn(0x0C) && b->GetSoldiers() > 0) return true;
  }
  return false;
}

}  // namespace

CShutsuseiCommand::CShutsuseiCommand(CTask* parent, CBushou* officer, CToshi* city)
    : CCityCommand(parent, CMD_EXPEDITION, officer, city) {}

bool CShutsuseiCommand::Start() {
  if (!CCityCommand::Start()) return false;
  GetExecToshi()->GetAttackableNeighbours(m_targets);
  return true;
}

bool CShutsuseiCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  CToshi* city = GetExecToshi();
  // Food is tested before targets, so a city lacking both reports 4027 and not 4041.
  if (city->GetFood() <= 0) {
    SetReasonId(4027);
    return false;
  }
  if (!city->CanAttackAny()) {
    SetReasonId(4041);
    return false;
  }
  return true;
}

void CShutsuseiCommand::GetReasonText(int id, CString& text) {
  if (id == 4011 || id == 4027 || id == 4041)
    text = FormatWorldMessage(id);
  else
    CCityCommand::GetReasonText(id, text);
}

int CShutsuseiCommand::CollectParticipants(CBushouList& list, int& reason) {
  CBushouList all(50);
  // The base class fills a scratch list, and only serving officers with soldiers are copied on. If
  // it finds five and none leads soldiers, the result is 0 with reason 4011.
  CCityCommand::CollectParticipants(all, reason);
  list.RemoveAll();
  for (CGameObject* o : all) {
    auto* b = static_cast<CBushou*>(o);
    if (b->IsServing() && b->GetSoldiers() > 0) list.AddTail(b);
  }
  // When nobody at all can take part, the framework's reason says more than
  // "nobody leads soldiers"; like the training command, it is kept.
  if (list.IsEmpty() && !all.IsEmpty()) reason = 4011;
  return list.GetCount();
}

int CShutsuseiCommand::CollectReinforcementCities(CToshiList& out, CToshi* target) const {
  out.RemoveAll();
  CToshi* city = GetExecToshi();
  if (!IsValidToshi(target) || !IsValidToshi(city)) return 0;
  CToshiList near(10);
  target->GetOwnNeighboursOf(near, GetBushou()->GetKunshu());
  for (CGameObject* o : near) {
    auto* t = static_cast<CToshi*>(o);
    // A supporting city must be another one than the marching city, lie in the same group, and be
    // able to attack the target itself.
    if (t != city && GetToshiGroup(t) == GetToshiGroup(city) && t->CanAttack(target) && HasMarchingOfficer(t))
      out.AddTail(t);
  }
  return out.GetCount();
}

CToshi* CShutsuseiCommand::ChooseReinforcementCity(CToshi* target) {
  CToshiList cities(10);
  if (!CollectReinforcementCities(cities, target)) return NoneToshi();
  // Any answer but 1 means no support. The none city returned here does not stop the expedition,
  // as MakeWith still builds the action with it.
  if (AskYesNoBox(FormatWorldMessage(3029, {target, GetExecToshi()})) != 1) return NoneToshi();
  if (cities.GetCount() == 1) return cities.GetAt(0);
  // The player chooses until he picks a city or gives the support up.
  for (;;) {
    CToshi* pick = CommandServices().dialogs->ChooseReinforcementCity(cities, "請決定要派遣增援軍的都市。",
                                                                      GetBushou());  // 請決定要派遣增援軍的都市。
    if (IsValidToshi(pick) && cities.Contains(pick)) return pick;
    // OK gives up the support; Cancel (the default) chooses again.
    if (AskOkCancelBox(FormatWorldMessage(3030)) == 1) return NoneToshi();
  }
}

CTask* CShutsuseiCommand::MakeWith(CBushouList& participants, bool proposal) {
  CExpeditionDlg dlg(GetBushou(), GetExecToshi(), participants, m_targets, 0, FALSE, nullptr);
  if (proposal) dlg.SetMode(1);
  if (RunCommandDialog(dlg) != 1) return nullptr;
  CToshi* target = dlg.GetDestination();
  CBushouList army(50);
  army.Assign(dlg.GetChosen());
  // Support is asked for only once target and army are settled, because the candidate cities
  // depend on the target.
  if (!IsValidToshi(target) || army.IsEmpty()) return nullptr;
  CToshi* support = ChooseReinforcementCity(target);
  if (proposal) return new CSupportedExpeditionAction(this, GetBushou(), GetCommander(), army, target, support);
  return new CSupportedExpeditionAction(this, GetBushou(), army, target, support);
}

CTask* CShutsuseiCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CShutsuseiCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }
