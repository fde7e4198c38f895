// Mission 3 (bring down a bordering force) and mission 2 (make the force
// able to produce an equipment kind). Both favour the shortest task.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "missions/ForceTaskCodes.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

CGameData* Data() { return GetGameDataOfDoc(); }

// Sorted by months, shortest first: a keyed bound, then a keyed place
// below it, so the quicker tasks come up more often.
template <class T>
T* ShortestFirst(std::vector<std::pair<T*, int>> list, CBushou* officer, T* none) {
  // An empty list has to leave here, because the draws below need at least one entry to index.
  if (list.empty()) return none;
  // The sort is stable, so entries with equal months keep the order in which the caller collected
  // them, which is world index order.
  std::stable_sort(list.begin(), list.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
  // The first draw sets a bound and the second picks at or below it. With 4 entries and i = 2, the
  // pick comes from places 0 to 2, so place 0 can come up under every bound and the last place
  // under only one.
  const int i = MissionRandom(static_cast<int>(list.size()), officer->GetId(), 0);
  return list[static_cast<std::size_t>(MissionRandom(i + 1, officer->GetId(), 0))].first;
}

CBushou* RulerOf(CKunshu* k) { return IsValidKunshu(k) ? k->GetRulerBushou() : NoneBushou(); }

}  // namespace

// ---- code 3 ----

std::int64_t CMissionOrderProcess03::GetKunshuStrength(CKunshu* force) {
  // The 0 returned here becomes -1 months in ConquestMonthsFor, which ConquestAllowed rejects.
  if (!IsValidKunshu(force)) return 0;
  CToshiList cities;
  force->GetToshiList(cities);
  std::int64_t troops = 0;
  // Negative soldier or reserve figures count as 0, so one city cannot lower the sum of the
  // others.
  for (int i = 0; i < cities.GetCount(); ++i)
    troops += std::max(cities.GetAt(i)->GetSoldiers(), 0) + std::max(cities.GetAt(i)->GetReserveTroops(), 0);
  // Each city and each officer weighs as much as 10,000 troops. 25,050 troops, 3 cities and 12
  // officers give 250 + 100 * 15 = 1750.
  return troops / 100 + 100 * (std::int64_t{cities.GetCount()} + force->GetBushouCount());
}

// The force is dereferenced for its city count, so it must be valid here. IsCandidateKunshu and
// Announce both test that before they call.
int CMissionOrderProcess03::GetConquestMonths(CKunshu* force, CBushou* officer) {
  const std::int64_t own = GetKunshuStrength(officer->GetKunshu());
  const std::int64_t them = GetKunshuStrength(force);
  return ConquestMonthsFor(them, own, force->GetToshiCount());
}

int CMissionOrderProcess03::ConquestMonthsFor(std::int64_t them, std::int64_t own, int c) {
  // No ratio against a strength of 0.
  if (own <= 0 || them <= 0) return -1;
  // The enemy's strength in percent of ours, rounded down, with strict bounds below: exactly 200
  // still costs 5 months a city and exactly 10 costs 3. For 3000 against 2000, q is 150, so 4
  // cities take 20 months.
  const std::int64_t q = them * 100 / own;
  if (q > 200) return 6 * c;
  if (q > 100) return 5 * c;
  if (q > 10) return 4 * c;
  return 3 * c;
}

bool CMissionOrderProcess03::IsCandidateKunshu(CKunshu* force, CBushou* officer) {
  CKunshu* own = officer->GetKunshu();
  // Validity comes first because IsAllied is called on the officer's own force. The officer's
  // force itself and its allies are never targets.
  if (!IsValidKunshu(force) || !IsValidKunshu(own) || force == own || own->IsAllied(force)) return false;
  if (!force->IsAdjacentTo(own)) return false;
  CBushou* ruler = own->GetRulerBushou();
  // The ambition is that of the force's ruler, even when a strategist gets the mission. Without a
  // valid ruler it counts as 0, which leaves only plans of up to 60 months.
  return ConquestAllowed(GetConquestMonths(force, officer), IsValidBushou(ruler) ? ruler->GetAmbition() : 0);
}

bool CMissionOrderProcess03::ConquestAllowed(int months, int ambition) {
  if (months < 0 || months > 100) return false;
  // Past 60 months the ruler's ambition must carry the plan: 65 months need an ambition of 10,
  // since 7 * 9 is only 63. The limit of 100 above holds however ambitious he is.
  return months <= 60 || months < 7 * ambition;
}

CKunshu* CMissionOrderProcess03::ChooseKunshu(CBushou* officer) {
  std::vector<std::pair<CKunshu*, int>> list;
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = Data()->GetKunshu(i);
    if (IsCandidateKunshu(k, officer)) list.emplace_back(k, GetConquestMonths(k, officer));
  }
  return ShortestFirst(list, officer, NoneKunshu());
}

bool CMissionOrderProcess03::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  // The shifts build a set of status numbers, so the officer must hold one of these two. The force
  // chosen here is only tested and then dropped; Announce chooses again and keeps the result.
  return b->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_GUNSHI)) && IsValidKunshu(ChooseKunshu(b));
}

void CMissionOrderProcess03::Announce() {
  m_kunshu = ChooseKunshu(GetBushou());
  // Candidates may need up to 100 months, but the term given stops at 48: 12 cities at 5 months
  // each make 60 and are set as 48.
  SetMonths(IsValidKunshu(m_kunshu) ? std::min(48, GetConquestMonths(m_kunshu, GetBushou())) : 0);
}

void CMissionOrderProcess03::Assign() {
  CMissionOrderProcess::Assign();
  CBushou* b = GetBushou();
  // The result process is a separate object without m_kunshu, so the target travels on the
  // officer. Announce must have filled m_kunshu before this runs.
  b->SetMissionKunshu(m_kunshu);
  // Every city in the world is visited, so set 3 ends up holding exactly the target's cities at
  // this moment. Cities left over from before drop out, and an invalid target empties the set.
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* c = Data()->GetToshi(i);
    if (IsValidKunshu(m_kunshu) && c->GetKunshu() == m_kunshu)
      b->AddToMissionToshiSet3(c);
    else
      b->RemoveFromMissionToshiSet3(c);
  }
}

int CMissionOrderProcess03::Confirm() {
  CBushou* r = RulerOf(m_kunshu);
  MissionInterview lines;
  lines.envoy = 43088;
  lines.rulerOpens = 43089;
  lines.counterpartAnswers = 43090;
  lines.vassalHears = 43091;
  lines.accepted = 43099;
  lines.refused = 43094;
  lines.reply = 43097;
  return Interview(lines, MissionText(43092, {r}, {DueYear(), DueMonth(), GetMonths()}), FormatWorldMessage(43093, {r}),
                   {r});
}

void CMissionOrderProcess03::AfterAssign() {
  AddHistoryOf(GetBushou(), FormatWorldMessage(46208, {GetBushou(), RulerOf(m_kunshu)}), 15);
}

// 0 leaves the mission running, 1 is success and 2 is failure, with m_reason telling OnFailure
// which report to give. A recorded mission officer is judged before the deadline, so an outcome
// reached in the due month is not treated as late.
int CMissionResultProcess03::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned())
    m_reason = 1;
  else if (b->HasMissionBushou()) {
    // The tests run from the broadest miss to the narrowest. Without a valid second officer the
    // reason is 4, without flag 400 it is 3, and a ruler then succeeds outright while others also
    // need flag 200 or end with reason 2.
    if (!IsValidBushou(b->GetMissionBushou2()))
      m_reason = 4;
    else if (!b->TestPlayerFlag400())
      m_reason = 3;
    else if (b->IsKunshu() || b->TestPlayerFlag200())
      return 1;
    else
      m_reason = 2;
  } else if (IsDue()) {
    m_reason = 0;
  } else {
    return 0;
  }
  return 2;
}

void CMissionResultProcess03::OnSuccess() {
  CBushou* b = GetBushou();
  // Judge returns 1 only after HasMissionBushou, so a mission officer is recorded whenever this
  // report is made.
  CBushou* m = b->GetMissionBushou();
  const MissionSpeeches s{43103, 43104, 43105, 43106, 43107};
  ReportSuccessSteps(MissionText(43102, {b, m}, {Year(), Month()}), FormatWorldMessage(46209, {b, m}), 15, s, {m}, {},
                     1500, true);
}

void CMissionResultProcess03::OnFailure() {
  CBushou* b = GetBushou();
  CBushou* m = b->GetMissionBushou();
  CBushou* n = b->GetMissionBushou2();
  switch (m_reason) {
    case 0: {
      // Reason 0 arises only while no mission officer is recorded, so the report names the present
      // ruler of the target force instead.
      CBushou* x = RulerOf(b->GetMissionKunshu());
      const MissionSpeeches s{43109, 43110, 43111, 43112, 43113};
      ReportDeadlineSteps(MissionText(43108, {b, x}, {Year(), Month()}), FormatWorldMessage(46210, {b, x}), 15, s, {x},
                          {}, true);
      break;
    }
    case 1: {
      CKunshu* k = b->GetMissionKunshu();
      // Abandonment is judged before anything else, so the target force may or may not still
      // exist. Its present ruler is named while it does, otherwise the recorded mission officer.
      ReportAbandoned(43118, 43119, 46211, 46212, IsValidKunshu(k) ? RulerOf(k) : m);
      break;
    }
    case 2:
      ReportWithoutHim(MissionText(43114, {b, m}, {Year(), Month()}), FormatWorldMessage(46213, {b, m}), 15, 43115,
                       43116, 43117, {m}, {});
      break;
    case 3: {
      const MissionSpeeches s{43121, 43122, 43123, 43124, 43125};
      ReportDeadlineSteps(MissionText(43120, {b, m, n}, {Year(), Month()}), FormatWorldMessage(46214, {b, m, n}), 15, s,
                          {m, n}, {}, true);
      break;
    }
    case 4:
      // The force died out on its own: nobody is blamed.
      ReportPlainFailure(MissionText(43126, {b, m}, {Year(), Month()}), FormatWorldMessage(46215, {b, m}), 15);
      break;
    default:
      break;
  }
}

// ---- code 2 ----

int CMissionOrderProcess02::GetSoubiMonths(CBushou* officer, const CSoubi* kind) {
  return EstimateSoubiMonths(officer, kind);
}

bool CMissionOrderProcess02::IsCandidateSoubi(CBushou* officer, CSoubi* kind) {
  CKunshu* own = officer->GetKunshu();
  // A kind the force can already produce is no goal, since Judge would find it reached at once.
  if (!IsValidSoubi(kind) || !IsValidKunshu(own) || own->CanProduceSoubi(kind)) return false;
  // Some holder of the needed skill must exist as well, because time alone would not open the
  // production.
  return GetSoubiMonths(officer, kind) <= 60 && SoubiSkillHolderExists(kind);
}

CSoubi* CMissionOrderProcess02::ChooseSoubi(CBushou* officer) {
  std::vector<std::pair<CSoubi*, int>> list;
  for (int i = 0; i < kSoubiCount; ++i) {
    CSoubi* s = Data()->GetSoubi(i);
    if (IsCandidateSoubi(officer, s)) list.emplace_back(s, GetSoubiMonths(officer, s));
  }
  return ShortestFirst(list, officer, NoneSoubi());
}

bool CMissionOrderProcess02::Check(int arg) {
  // The call names the territory class directly, which is a base of this class's own base,
  // CRouteMissionOrderProcess.
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  return b->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_GUNSHI)) && IsValidSoubi(ChooseSoubi(b));
}

void CMissionOrderProcess02::Announce() {
  m_soubi = ChooseSoubi(GetBushou());
  // Kinds of up to 60 months are accepted but the term is capped at 48, so an estimate of 55 gives
  // him 48.
  SetMonths(IsValidSoubi(m_soubi) ? std::min(48, GetSoubiMonths(GetBushou(), m_soubi)) : 0);
}

void CMissionOrderProcess02::Assign() {
  CMissionOrderProcess::Assign();
  // Judge, Contributed and both reports read the kind back from the officer.
  GetBushou()->SetMissionSoubi(m_soubi);
}

int CMissionOrderProcess02::Confirm() {
  const char* name = IsValidSoubi(m_soubi) ? m_soubi->GetName() : "";
  MissionInterview lines;
  lines.envoy = 43056;
  lines.rulerOpens = 43057;
  lines.counterpartAnswers = 43058;
  lines.vassalHears = 43059;
  lines.accepted = 43067;
  lines.refused = 43062;
  lines.reply = 43065;
  return Interview(lines, MissionLine(43060, {}, {name, DueYear(), DueMonth(), GetMonths()}),
                   MissionLine(43061, {}, {name}), {}, {name});
}

void CMissionOrderProcess02::AfterAssign() {
  const char* name = IsValidSoubi(m_soubi) ? m_soubi->GetName() : "";
  AddHistoryOf(GetBushou(), MissionLine(46202, {GetBushou()}, {name}), 13);
}

// Three routes count: a city in his set 0 that helps the kind, his own skill, or a skilled member
// of the force who is in his player set. The first one found decides.
bool CMissionResultProcess02::Contributed() const {
  CBushou* b = GetBushou();
  CSoubi* kind = b->GetMissionSoubi();
  CKunshu* own = b->GetKunshu();
  if (!IsValidSoubi(kind) || !IsValidKunshu(own)) return false;
  CToshiList cities;
  own->GetToshiList(cities);
  for (int i = 0; i < cities.GetCount(); ++i) {
    CToshi* c = cities.GetAt(i);
    if (!b->IsInMissionToshiSet0(c)) continue;
    const int t = c->GetTokusan();
    // The range test keeps the shift defined, as a shift of a 32-bit value by a negative number or
    // by 32 and more is not. A city with t = 5 is a source when bit 5 of the kind's specialties is
    // set.
    const bool source = t >= 0 && t < 32 && (kind->GetSpecialties() & (1u << t));
    if (source || kind->CanProduceIn(c)) return true;
  }
  const std::uint32_t skills = kind->GetRequiredSkills();
  // A kind that requires no skill can be credited only through a city, so the search among
  // officers ends here.
  if (skills == 0) return false;
  if (b->HasSkill(skills)) return true;
  // The list holds the force's present members, so a skilled recruit who has since left no longer
  // counts.
  CBushouList members;
  own->GetBushouList(members);
  for (int i = 0; i < members.GetCount(); ++i)
    if (members.GetAt(i)->HasSkill(skills) && b->IsInPlayerBushouSet(members.GetAt(i))) return true;
  return false;
}

int CMissionResultProcess02::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CKunshu* own = b->GetKunshu();
  // Production is tested before the deadline, so reaching it in the due month still counts. An
  // officer without a valid force is left waiting until the term runs out.
  if (!IsValidKunshu(own) || !own->CanProduceSoubi(b->GetMissionSoubi())) {
    if (!IsDue()) return 0;
    return Fail(0);
  }
  // A ruler gets the credit whoever did the work. Anyone else who did not contribute fails as soon
  // as the force can produce the kind, even with months left.
  if (b->IsKunshu() || Contributed()) return 1;
  return Fail(2);
}

void CMissionResultProcess02::OnSuccess() {
  CBushou* b = GetBushou();
  CSoubi* kind = b->GetMissionSoubi();
  const char* name = IsValidSoubi(kind) ? kind->GetName() : "";
  const MissionSpeeches s{43071, 43072, 43073, 43074, 43075};
  ReportSuccessSteps(MissionLine(43070, {b}, {Year(), Month(), name}), MissionLine(46203, {b}, {name}), 15, s, {},
                     {name}, 1000, true);
}

void CMissionResultProcess02::OnFailure() {
  CBushou* b = GetBushou();
  CSoubi* kind = b->GetMissionSoubi();
  const char* name = IsValidSoubi(kind) ? kind->GetName() : "";
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{43077, 43078, 43079, 43080, 43081};
      ReportDeadlineSteps(MissionLine(43076, {b}, {Year(), Month(), name}), MissionLine(46204, {b}, {name}), 15, s, {},
                          {name}, true);
      break;
    }
    case 1: {
      // The flag picks the report and the history text together, so the two must change as a pair.
      const bool free = b->IsZaiya();
      ReportAbandonedSteps(MissionLine(free ? 43086 : 43087, {b}, {Year(), Month(), name}),
                           MissionLine(free ? 46205 : 46206, {b}, {name}));
      break;
    }
    case 2:
      ReportWithoutHim(MissionLine(43082, {b}, {Year(), Month(), name}), MissionLine(46207, {b}, {name}), 15, 43083,
                       43084, 43085, {}, {name});
      break;
    default:
      break;
  }
}
