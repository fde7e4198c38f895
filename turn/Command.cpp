/*
 * Judges whether an officer may give a command, words the refusal, makes the rolls, and finds the
 * officers who could take part. CheckCommand reads the officer's status, points and lock against
 * the command's row of the table, and leaves a reason when it can name one. Candidates are
 * gathered in steps: cities within reach, then officers serving there, then those able to pay.
 */
#include "turn/Command.h"

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"
#include "world/ToshiMap.h"

CCommand::CCommand(CTask* parent, int index, CBushou* officer)
    : CCommandTreeProcess(parent), m_index(index), m_officer(officer ? officer : NoneBushou()) {}

CCommand::CCommand(CGameDoc* document, int index)
    : CCommandTreeProcess(document), m_index(index), m_officer(NoneBushou()) {}

bool CCommand::Check(int arg) { return CheckCommand(arg); }

bool CCommand::CheckCommand(int /*arg*/) {
  CBushou* a = m_officer;
  if (!IsValidBushou(a)) return false;
  const CommandDef& def = GetDef();
  const int ap = a->GetActionPoints();
  // This is an extra gate before the cost test. With 15 points and a leader cost of 20, an
  // executor in mask 0x07 passes here and is still refused below.
  if (def.commandPost == 1) {
    if (a->IsStatusIn(0x07)) {
      if (ap < 10) {
        SetReasonId(4002);
        return false;
      }
    } else if (a->IsActionLocked()) {
      SetReasonId(4019);
      return false;
    }
  }
  // Executors are tested first, so a status in both masks pays by the leader cost and skips the
  // proposer rules.
  if (a->IsStatusIn(def.executorMask)) {
    if (ap >= def.leaderCost) return true;
    SetReasonId(4000);
    return false;
  }
  if (!a->IsStatusIn(def.proposerMask)) {
    SetReasonText("不是可以執行的身份。");
    return false;
  }
  // Each proposer meets a different bar: a governor none, a strategist 100 strategist value, an
  // ordinary officer the participant cost.
  switch (a->GetStatus()) {
    case STATUS_TAISHU:
      return true;
    case STATUS_GUNSHI:
      if (a->GetGunshiValue() >= 100) return true;
      SetReasonId(4018);
      return false;
    case STATUS_IPPAN:
      if (ap >= def.participantCost) return true;
      SetReasonId(4000);
      return false;
    default:
      return false;
  }
}

void CCommand::GetReasonText(int id, CString& text) {
  switch (id) {
    case 4000:
      text = FormatWorldMessageEx(4000, {}, {GetParticipantCost()});
      return;
    case 4022:
      text = FormatWorldMessageEx(4022, {}, {10});
      return;
    case 4001:
    case 4002:
    case 4005:
    case 4006:
    case 4018:
    case 4019:
    case 4035:
    case 4036:
    case 4037:
    case 4039:
    case 4040:
    case 4049:
      text = FormatWorldMessage(id);
      return;
    default:
      text.Format("※無法執行%s指令。",
                  GetName());  // ※無法執行%s指令。
  }
}

int CCommand::Random(int n, int keyed) const {
  if (n < 2) return 0;
  if (!keyed) return RandomInt(n);
  // The key is the officer's id and the command index, with 620 as the id when there is no valid
  // officer.
  return KeyedRandom(n, IsValidBushou(m_officer) ? m_officer->GetId() : 620, m_index);
}

// A keyed chance of 30 succeeds on draws 0 to 29, so 0 or less fails and 100 or more succeeds.
int CCommand::Chance(int p, int keyed) const { return keyed ? (Random(100, 1) < p ? 1 : 0) : RandomPercent(p) ? 1 : 0; }

CBushou* CCommand::GetForceGunshi() const {
  if (!IsValidBushou(m_officer) || !IsValidKunshu(m_officer->GetKunshu())) return NoneBushou();
  CBushou* g = m_officer->GetKunshu()->GetGunshi();
  return g ? g : NoneBushou();
}

CToshi* CCommand::GetRulerCity() const {
  CBushou* r = IsValidBushou(m_officer) ? m_officer->GetRuler() : nullptr;
  return IsValidBushou(r) ? r->GetToshi() : NoneToshi();
}

CPlayer* CCommand::GetPlayerOf(const CBushou* officer) const {
  CGameData* d = Data();
  if (!IsValidBushou(officer) || !d) return NonePlayer();
  return d->GetPlayer(officer->GetPlayerIndex());
}

// An invalid city returns 0 and leaves the list as it was, so pass in an empty one.
int CCommand::GetRegionCities(CToshiList& list, CToshi* city) const {
  if (!IsValidToshi(city)) return 0;
  CKunshu* force = IsValidBushou(m_officer) ? m_officer->GetKunshu() : NoneKunshu();
  list.SetKunshuToshi0(force, nullptr, 0);
  const int group = GetToshiGroup(city);
  CToshiList same;
  for (CGameObject* o : list)
    if (GetToshiGroup(static_cast<CToshi*>(o)) == group) same.AddTail(o);
  list.Assign(same);
  return list.GetCount();
}

// The target must lie within the officer's reach: his region for mask 0x05, his own city for 0x1A.
// A free officer can offer only himself.
int CCommand::CollectCandidatesAll(CBushouList& list, CToshi* target, int includeTarget) const {
  list.RemoveAll();
  if (!IsValidBushou(m_officer)) return 0;
  CToshiList cities;
  if (m_officer->IsStatusIn(0x05)) {
    GetRegionCities(cities, m_officer->GetToshi());
  } else if (m_officer->IsStatusIn(0x1A) && IsValidToshi(m_officer->GetToshi())) {
    cities.AddTail(m_officer->GetToshi());
  }
  if (!IsValidToshi(target) || !cities.Contains(target)) return 0;
  if (m_officer->IsZaiya()) {
    list.AddTail(m_officer);
    return 1;
  }
  // The target is removed only after the reach test, which needs it in the list.
  if (!includeTarget) cities.Remove(target);
  list.SetToshiListBushou1(cities, BushouStatusIn, kStatusMaskServing, 0);
  return list.GetCount();
}

int CCommand::CollectCandidates(CBushouList& list, CToshi* target, int includeTarget) const {
  CBushouList all;
  if (CollectCandidatesAll(all, target, includeTarget) == 0) {
    list.RemoveAll();
    return 0;
  }
  CRangeFilterArgs range(GetParticipantCost(), 0x7FFFFFFF);
  list.CopyIf(all, BushouCanAct, range, 0);
  return list.GetCount();
}
