// Mission 1 (take a neighbouring city) and mission 22 (win the people of a
// city of the force).
#include <algorithm>
#include <vector>

#include "missions/ForceTaskCodes.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Runs two city missions, each through an order class and a result class. On the order side, Check
// and Announce both call ChooseToshi, but only Announce keeps the pick in m_toshi and sets the
// months, so it has to run before Confirm and Assign use them. Assign then stores the city on the
// officer, and from there the result classes read it back. Judge returns 1 for success, 0 while
// the mission runs on, or Fail with a reason number that matches a case in OnFailure.
CGameData* Data() { return GetGameDataOfDoc(); }

// Both sides are validated before the comparison, so an officer without a force is never taken to
// own a city that has no ruler.
bool OwnedBy(const CToshi* city, const CKunshu* force) {
  return IsValidToshi(city) && IsValidKunshu(force) && city->GetKunshu() == force;
}

}  // namespace

// ---- code 1 ----

bool CMissionOrderProcess01::IsCandidateToshi(CToshi* city, CBushou* officer) {
  CKunshu* own = officer->GetKunshu();
  // The neighbour test starts from the city where the officer is now, so the candidates change
  // when he moves.
  if (!IsValidToshi(city) || city->GetKunshu() == own || !city->IsNeighbour(officer->GetToshi())) return false;
  CKunshu* owner = city->GetKunshu();
  // A city without a valid owner qualifies at once. The alliance test is reached only when both
  // forces are valid; an allied owner then rules the city out.
  return !IsValidKunshu(owner) || !IsValidKunshu(own) || !own->IsAllied(owner);
}

CToshi* CMissionOrderProcess01::ChooseToshi(CBushou* officer) {
  std::vector<CToshi*> list;
  for (int i = 0; i < kToshiCount; ++i)
    if (IsCandidateToshi(Data()->GetToshi(i), officer)) list.push_back(Data()->GetToshi(i));
  // Leaves before MissionRandom would be asked for an index into an empty list. Check recognises
  // the empty pick by IsValidToshi.
  if (list.empty()) return NoneToshi();
  return list[static_cast<std::size_t>(MissionRandom(static_cast<int>(list.size()), officer->GetId(), 0))];
}

// Only governors get this mission, and only while at least one candidate city exists. The city
// found here is not kept.
bool CMissionOrderProcess01::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  return GetBushou()->IsTaishu() && IsValidToshi(ChooseToshi(GetBushou()));
}

void CMissionOrderProcess01::Announce() {
  m_toshi = ChooseToshi(GetBushou());
  // A city held by a valid force allows six months, an ownerless one three. Three is also what a
  // missing target would get.
  SetMonths(IsValidToshi(m_toshi) && IsValidKunshu(m_toshi->GetKunshu()) ? 6 : 3);
}

void CMissionOrderProcess01::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetMissionToshi(m_toshi);
}

int CMissionOrderProcess01::Confirm() {
  MissionInterview lines;
  lines.vassalHears = 43032;
  lines.accepted = 43037;
  lines.refused = 43035;
  lines.reply = 43036;
  lines.loyaltyCost = false;
  return Interview(lines, MissionText(43033, {m_toshi}, {DueYear(), DueMonth(), GetMonths()}),
                   FormatWorldMessage(43034, {m_toshi}), {m_toshi});
}

void CMissionOrderProcess01::AfterAssign() {
  AddHistoryOf(GetBushou(), FormatWorldMessage(46196, {GetBushou(), m_toshi}), 15);
}

// The order of the tests decides the outcome: abandonment comes before everything, and the
// deadline comes last, so a city already taken when the term runs out still counts as a success.
int CMissionResultProcess01::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CToshi* city = b->GetMissionToshi();
  if (OwnedBy(city, b->GetKunshu())) {
    // A ruler succeeds as soon as his force owns the city. Anyone else must also have the city in
    // his mission set 0; without that the force has it but he gets reason 2.
    if (b->IsKunshu() || b->IsInMissionToshiSet0(city)) return 1;
    return Fail(2);
  }
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess01::OnSuccess() {
  CBushou* b = GetBushou();
  CToshi* t = b->GetMissionToshi();
  const MissionSpeeches s{43039, 43040, 43041, 43042, 43043};
  ReportSuccessSteps(MissionText(43038, {b, t}, {Year(), Month()}), FormatWorldMessage(46197, {b, t}), 15, s, {t}, {},
                     500, false);
}

void CMissionResultProcess01::OnFailure() {
  CBushou* b = GetBushou();
  CToshi* t = b->GetMissionToshi();
  // Reason 0 is the deadline, 1 an abandoned mission, 2 a city that came to the force without him.
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{43045, 43046, 43047, 43048, 43049};
      ReportDeadlineSteps(MissionText(43044, {b, t}, {Year(), Month()}), FormatWorldMessage(46198, {b, t}), 15, s, {t},
                          {}, true);
      break;
    }
    case 1:
      ReportAbandoned(43054, 43055, 46199, 46200, t);
      break;
    case 2:
      ReportWithoutHim(MissionText(43050, {b, t}, {Year(), Month()}), FormatWorldMessage(46201, {b, t}), 14, 43051,
                       43052, 43053, {t}, {});
      break;
    default:
      break;
  }
}

// ---- code 22 ----

bool CMissionOrderProcess22::IsCandidateToshi(CToshi* city, CBushou* officer) {
  CToshi* home = officer->GetToshi();
  // The home city must be valid because its id is used for the group lookup that follows.
  if (!OwnedBy(city, officer->GetKunshu()) || !IsValidToshi(home)) return false;
  if (Data()->GetToshiGroup(city->GetId()) != Data()->GetToshiGroup(home->GetId())) return false;
  // A reputation of 69 still qualifies and 70 does not. Since Judge asks for 100, the officer
  // starts with more than 30 points to win.
  return officer->GetToshiReputation(city) < 70;
}

// Ranks a candidate, highest key first: the officer's own city, then the ruler's, then the rest by
// low reputation. A reputation of 40 gives 200 * 61 = 12200 plus a random part of 0 to 53. Even a
// reputation of 0 stays at or below 20200 + 53 + 54 = 20307, under the two fixed keys. One point
// of reputation is worth 200, more than the random part and border bonus together.
int CMissionOrderProcess22::GetToshiKey(CToshi* city, CBushou* officer) {
  if (city == officer->GetToshi()) return 40000;
  CKunshu* force = officer->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  if (IsValidBushou(ruler) && city == ruler->GetToshi()) return 30000;
  int key = 200 * (101 - officer->GetToshiReputation(city)) + MissionRandom(54, officer->GetId(), city->GetId());
  CToshiList near;
  city->GetNeighbours(near);
  for (int i = 0; i < near.GetCount(); ++i) {
    CKunshu* owner = near.GetAt(i)->GetKunshu();
    // One neighbour held by another valid force is enough for the bonus. At 54 it exceeds the
    // largest random part, 53, so of two cities with equal reputation the one on the border wins.
    // Ownerless neighbours do not count.
    if (IsValidKunshu(owner) && owner != city->GetKunshu()) return key + 54;
  }
  return key;
}

CToshi* CMissionOrderProcess22::ChooseToshi(CBushou* officer) {
  std::vector<CToshi*> list;
  for (int i = 0; i < kToshiCount; ++i)
    if (IsCandidateToshi(Data()->GetToshi(i), officer)) list.push_back(Data()->GetToshi(i));
  if (list.empty()) return NoneToshi();
  // Sorts by falling key; equal keys keep the order of the city table. The key is computed anew in
  // each comparison, so GetToshiKey must give the same value for the same city and officer
  // throughout the sort.
  std::stable_sort(list.begin(), list.end(),
                   [&](CToshi* x, CToshi* y) { return GetToshiKey(x, officer) > GetToshiKey(y, officer); });
  return list.front();
}

int CMissionOrderProcess22::GetMonths(CToshi* city, CBushou* officer) {
  CKunshu* force = officer->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  // Without a valid ruler the intimacy counts as 0, which gives the longest term for a city away
  // from home.
  const int b = IsValidBushou(ruler) ? std::min(officer->GetIntimacy(ruler), 100) : 0;
  CGameRecord* r = Record();
  return MonthsFor(city == officer->GetToshi(), officer->GetToshiReputation(city), b, r && r->IsStateFlag4());
}

// A longer term for a lower standing and, away from home, for a cooler ruler. With standing 45 the
// first part is 55 / 20 = 2, so the home city gets 5 months. Elsewhere, with intimacy 40, it is 2
// + 60 / 15 + 6 = 12 months, or 2 + 60 / 5 + 6 = 20 with slowTrust.
int CMissionOrderProcess22::MonthsFor(bool home, int standing, int intimacy, bool slowTrust) {
  const int a = std::max(100 - standing, 0) / 20;
  if (home) return a + 3;
  return a + std::max(100 - intimacy, 0) / (slowTrust ? 5 : 15) + 6;
}

// Unlike mission 1 this one goes to officers for whom IsIppan holds, not to governors.
bool CMissionOrderProcess22::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  return GetBushou()->IsIppan() && IsValidToshi(ChooseToshi(GetBushou()));
}

void CMissionOrderProcess22::Announce() {
  m_toshi = ChooseToshi(GetBushou());
  SetMonths(IsValidToshi(m_toshi) ? GetMonths(m_toshi, GetBushou()) : 0);
}

void CMissionOrderProcess22::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetMissionToshi(m_toshi);
}

int CMissionOrderProcess22::Confirm() {
  MissionInterview lines;
  lines.vassalHears = 50021;
  lines.accepted = 50026;
  lines.refused = 50024;
  lines.reply = 50025;
  lines.loyaltyCost = false;
  return Interview(lines, MissionText(50022, {m_toshi}, {DueYear(), DueMonth(), GetMonths()}),
                   FormatWorldMessage(50023, {m_toshi}), {m_toshi});
}

void CMissionOrderProcess22::AfterAssign() {
  AddHistoryOf(GetBushou(), FormatWorldMessage(46337, {GetBushou(), m_toshi}), 8);
}

int CMissionResultProcess22::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CToshi* city = b->GetMissionToshi();
  // Losing the city ends the mission only while he is a governor or of STATUS_IPPAN; in other
  // statuses the test is passed over. It stands before the reputation test, so a reputation of 100
  // in a city the force no longer holds is still reason 2.
  if (b->IsStatusIn((1 << STATUS_TAISHU) | (1 << STATUS_IPPAN)) && !OwnedBy(city, b->GetKunshu())) {
    return Fail(2);
  }
  if (IsValidToshi(city) && b->GetToshiReputation(city) >= 100) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess22::OnSuccess() {
  CBushou* b = GetBushou();
  CToshi* t = b->GetMissionToshi();
  const MissionSpeeches s{50028, 50029, 50030, 50031, 50032};
  ReportSuccessSteps(MissionText(50027, {b, t}, {Year(), Month()}), FormatWorldMessage(46338, {b, t}), 15, s, {t}, {},
                     300, true);
}

void CMissionResultProcess22::OnFailure() {
  CBushou* b = GetBushou();
  CToshi* t = b->GetMissionToshi();
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{50034, 50035, 50036, 50037, 50038};
      ReportDeadlineSteps(MissionText(50033, {b, t}, {Year(), Month()}), FormatWorldMessage(46339, {b, t}), 15, s, {t},
                          {}, true);
      break;
    }
    case 1:
      ReportAbandoned(50039, 50040, 46340, 46341, t);
      break;
    case 2: {
      // The city is gone through no fault of his: a word from his ruler,
      // nothing lost.
      ReportPlainFailure(MissionText(50041, {b, t}, {Year(), Month()}), FormatWorldMessage(46342, {b, t}), 10);
      CBushou* c = GetCounterpart(b);
      Say(c, FormatWorldMessage(50042, {c, b, t}));
      break;
    }
    default:
      break;
  }
}
