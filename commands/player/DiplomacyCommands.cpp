/*
 * Five player commands against other forces share one path here. A command's Check gathers the
 * forces it may be given against into m_forces (the joint attack also fills m_cities) or records a
 * reason for refusal. MakeWith then hands those lists to the command's dialog and turns the
 * choices into an action, so Check must have filled the lists before MakeWith runs.
 * AskDiplomacyInDialog goes the other way: it takes a finished action apart and shows its values
 * in the same dialog for approval.
 */
#include "commands/player/DiplomacyCommands.h"

#include <initializer_list>
#include <memory>

#include "commands/actions/DiplomacyActions.h"
#include "commands/player/DiplomacyCommandDlg.h"
#include "commands/player/DomesticCommandDlg.h"
#include "mainmap/PlayerStrategy.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

const char kNoTarget[] = "對象勢力不存在。";

// Gives every command class a plain function of one signature, so that the table at the end can
// hold pointers to them. The object comes from new and passes to the caller.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

// Counts without leaving out the player's own force; with no game data the result is 0.
int CountValidForces() {
  CGameData* d = CCommandTreeProcess::Data();
  int n = 0;
  for (int i = 0; d && i < kKunshuCount; ++i) n += IsValidKunshu(d->GetKunshu(i)) ? 1 : 0;
  return n;
}

// On false, text is left untouched and the caller passes the id on to CCityCommand, so an id
// missing from the list gets the base class's handling.
bool PlainReason(int id, std::initializer_list<int> ids, CString& text) {
  for (int i : ids)
    if (i == id) {
      text = FormatWorldMessage(id);
      return true;
    }
  return false;
}

}  // namespace

// The approver of a proposal sees the dialog with the proposal's values.
int AskDiplomacyInDialog(CDiplomacyAction& action) {
  CBushouList envoy(50);
  action.GetAllParticipants(envoy);
  CKunshuList forces(50);
  // A list of one leaves nothing to pick: the dialog takes a single force as its target by itself.
  forces.AddTail(action.GetTargetKunshu());
  CBushou* leader = action.GetLeader();
  CToshi* city = action.GetExecutingToshi();
  std::unique_ptr<CDiplomacyDlg> dlg;
  // The concrete action type decides both the dialog and which values are read from it. The last
  // branch has no cast of its own, so whatever fails the four casts above gets the treaty-breaking
  // dialog.
  if (auto* a = dynamic_cast<CShishaAction*>(&action)) {
    dlg = std::make_unique<CShishaDlg>(leader, city, envoy, forces, a->GetGold(), nullptr);
  } else if (auto* b = dynamic_cast<CDoumeiAction*>(&action)) {
    dlg = std::make_unique<CDoumeiDlg>(leader, city, envoy, forces, b->GetGold(), b->GetPeriod(), nullptr);
  } else if (auto* c = dynamic_cast<CKyoudouAction*>(&action)) {
    CToshiList cities(10);
    cities.AddTail(c->GetTargetToshi());
    dlg = std::make_unique<CKyoudouDlg>(leader, city, envoy, forces, cities, c->GetGold(), nullptr);
  } else if (dynamic_cast<CKankokuAction*>(&action)) {
    dlg = std::make_unique<CKankokuDlg>(leader, city, envoy, forces, nullptr);
  } else {
    dlg = std::make_unique<CKiyakuDlg>(leader, city, envoy, forces, nullptr);
  }
  // Switches the dialog to mode 2 before it runs, which locks the choices, and turns every answer
  // other than 1 into 0.
  return RunApproverDialog(*dlg);
}

// ---- the shared part ----

template <class Keep>
int CDiplomacyCommand::CollectForces(Keep keep) {
  // Emptied first, so a repeated Check does not list a force twice. Without game data the list
  // stays empty and the caller sees 0, the same as when no force qualifies.
  m_forces.RemoveAll();
  CGameData* d = Data();
  CKunshu* own = GetBushou()->GetKunshu();
  for (int i = 0; d && i < kKunshuCount; ++i) {
    CKunshu* k = d->GetKunshu(i);
    if (IsValidKunshu(k) && k != own && keep(own, k)) m_forces.AddTail(k);
  }
  return m_forces.GetCount();
}

// The mode has to be set before the dialog runs. Only the answer 1 counts as consent.
bool CDiplomacyCommand::RunDialog(CCityCommandDlg& dlg, bool proposal) {
  if (proposal) dlg.SetMode(1);
  return RunCommandDialog(dlg) == 1;
}

// The bound matches the dialog's kMinGold: a city with 1000 gold passes, one with 999 is refused
// with reason 4023.
bool CDiplomacyCommand::CheckGold() {
  if (GetExecToshi()->GetGold() > 999) return true;
  SetReasonId(4023);
  return false;
}

// Two are needed because the count includes the officer's own force.
bool CDiplomacyCommand::CheckOtherForces() {
  if (CountValidForces() >= 2) return true;
  SetReasonId(4059);
  return false;
}

// ---- 使者 ----

bool CShishaCommand::Check(int arg) {
  // The tests stop at the first failure, so the reason kept is that of the earliest one.
  if (!CCityCommand::Check(arg) || !CheckGold() || !CheckOtherForces()) return false;
  // A force at friendship 99 is still offered, one at 100 is not.
  if (CollectForces([](CKunshu* own, CKunshu* k) { return own->GetFriendship(k) < 100; })) return true;
  SetReasonId(4056);
  return false;
}

void CShishaCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4023, 4056, 4059, 29107}, text)) CCityCommand::GetReasonText(id, text);
}

CTask* CShishaCommand::MakeWith(CBushouList& participants, bool proposal) {
  CShishaDlg dlg(GetBushou(), GetExecToshi(), participants, m_forces, nullptr);
  if (!RunDialog(dlg, proposal)) return nullptr;
  // A proposal also carries the commander; the direct action has a constructor without him.
  if (proposal)
    return new CShishaAction(this, GetBushou(), GetCommander(), dlg.GetEnvoy(), dlg.GetTarget(), dlg.GetGold());
  return new CShishaAction(this, GetBushou(), dlg.GetEnvoy(), dlg.GetTarget(), dlg.GetGold());
}

// ---- 同盟 ----

bool CDoumeiCommand::Check(int arg) {
  if (!CCityCommand::Check(arg) || !CheckGold() || !CheckOtherForces()) return false;
  // Both ends are included: 0 and 59 months keep the force, while 60 or a negative period drops
  // it.
  const auto open = [](CKunshu* own, CKunshu* k) {
    const int months = own->GetAlliancePeriod(k);
    return months >= 0 && months <= 59;
  };
  if (CollectForces(open)) return true;
  SetReasonId(4055);
  return false;
}

void CDoumeiCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4023, 4055, 4059, 29113}, text)) CCityCommand::GetReasonText(id, text);
}

CTask* CDoumeiCommand::MakeWith(CBushouList& participants, bool proposal) {
  CDoumeiDlg dlg(GetBushou(), GetExecToshi(), participants, m_forces, nullptr);
  if (!RunDialog(dlg, proposal)) return nullptr;
  if (proposal)
    return new CDoumeiAction(this, GetBushou(), GetCommander(), dlg.GetEnvoy(), dlg.GetTarget(), dlg.GetGold(),
                             dlg.GetPeriod());
  return new CDoumeiAction(this, GetBushou(), dlg.GetEnvoy(), dlg.GetTarget(), dlg.GetGold(), dlg.GetPeriod());
}

// ---- 共同 ----

bool CKyoudouCommand::Check(int arg) {
  if (!CCityCommand::Check(arg) || !CheckGold()) return false;
  // Having no ally at all gives reason 4057; having allies but no city to attack gives 4058
  // further down.
  if (!CollectForces([](CKunshu* own, CKunshu* k) { return own->IsAllied(k) != 0; })) {
    SetReasonId(4057);
    return false;
  }
  // The allies are copied because m_forces is emptied and refilled with just those that have a
  // city to offer.
  CKunshuList allies(50);
  allies.Assign(m_forces);
  m_forces.RemoveAll();
  m_cities.RemoveAll();
  CKunshu* own = GetBushou()->GetKunshu();
  for (CGameObject* o : allies) {
    auto* ally = static_cast<CKunshu*>(o);
    CToshiList cities(10);
    if (!CollectJointAttackToshis(cities, own, ally)) continue;
    // Two allies may offer the same city. If one brings cities A and B and the other B and C,
    // m_cities ends as A, B, C and both allies stay in m_forces. Which ally a city came from is
    // not recorded.
    for (CGameObject* c : cities)
      if (!m_cities.Contains(c)) m_cities.AddTail(static_cast<CToshi*>(c));
    m_forces.AddTail(ally);
  }
  if (!m_forces.IsEmpty() && !m_cities.IsEmpty()) return true;
  SetReasonId(4058);
  return false;
}

void CKyoudouCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4023, 4057, 4058}, text)) CCityCommand::GetReasonText(id, text);
}

// Asks before an agreed joint attack is put at risk, and refuses to start if the player declines.
// It reads m_forces and m_cities, so they must be filled by the time the base Start returns.
bool CKyoudouCommand::Start() {
  if (!CDiplomacyCommand::Start()) return false;
  CKunshu* own = GetBushou()->GetKunshu();
  CToshi* current = own->GetAttackTarget();
  CKunshu* partner = own->GetJointKunshu();
  // Without both a valid target city and a valid partner no plan stands, so there is nothing to
  // ask.
  if (!IsValidToshi(current) || !IsValidKunshu(partner)) return true;
  // Only one choice, and it is the plan already agreed: nothing to give up.
  if (m_forces.GetCount() < 2 && m_cities.GetCount() < 2 && m_cities.Contains(current)) return true;
  return Services().presenter->AskOkCancel(FormatWorldMessage(15077, {current, partner}));
}

CTask* CKyoudouCommand::MakeWith(CBushouList& participants, bool proposal) {
  CKyoudouDlg dlg(GetBushou(), GetExecToshi(), participants, m_forces, m_cities, nullptr);
  if (!RunDialog(dlg, proposal)) return nullptr;
  if (proposal)
    return new CKyoudouAction(this, GetBushou(), GetCommander(), dlg.GetEnvoy(), dlg.GetTarget(), dlg.GetTargetCity(),
                              dlg.GetGold());
  return new CKyoudouAction(this, GetBushou(), dlg.GetEnvoy(), dlg.GetTarget(), dlg.GetTargetCity(), dlg.GetGold());
}

// ---- 勸告 ----

bool CKankokuCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  // Every valid force but his own qualifies. Gold is not checked, since this action carries none.
  if (CollectForces([](CKunshu*, CKunshu*) { return true; })) return true;
  // The reason is set as text rather than as an id, which is why this command needs no
  // GetReasonText of its own.
  SetReasonText(kNoTarget);
  return false;
}

CTask* CKankokuCommand::MakeWith(CBushouList& participants, bool proposal) {
  CKankokuDlg dlg(GetBushou(), GetExecToshi(), participants, m_forces, nullptr);
  if (!RunDialog(dlg, proposal)) return nullptr;
  if (proposal) return new CKankokuAction(this, GetBushou(), GetCommander(), dlg.GetEnvoy(), dlg.GetTarget());
  return new CKankokuAction(this, GetBushou(), dlg.GetEnvoy(), dlg.GetTarget());
}

// ---- 毀約 ----

bool CKiyakuCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  // Only a force now allied has a treaty to break.
  if (CollectForces([](CKunshu* own, CKunshu* k) { return own->IsAllied(k) != 0; })) return true;
  SetReasonText(kNoTarget);
  return false;
}

CTask* CKiyakuCommand::MakeWith(CBushouList& participants, bool proposal) {
  CKiyakuDlg dlg(GetBushou(), GetExecToshi(), participants, m_forces, nullptr);
  if (!RunDialog(dlg, proposal)) return nullptr;
  if (proposal) return new CKiyakuAction(this, GetBushou(), GetCommander(), dlg.GetEnvoy(), dlg.GetTarget());
  return new CKiyakuAction(this, GetBushou(), dlg.GetEnvoy(), dlg.GetTarget());
}

// The table must be static: the span merely points at it and outlives the call.
std::span<const PlayerCommandEntry> DiplomacyCommands() {
  static constexpr PlayerCommandEntry kCommands[] = {
      {33601, &Make<CShishaCommand>},  {33602, &Make<CDoumeiCommand>}, {33603, &Make<CKyoudouCommand>},
      {33604, &Make<CKankokuCommand>}, {33605, &Make<CKiyakuCommand>},
  };
  return kCommands;
}
