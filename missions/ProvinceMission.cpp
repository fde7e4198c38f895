// Mission 0: bring a whole bordering province under the force.
#include "missions/MissionCodes.h"

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// A province qualifies when at least one city outside the force borders one of its own and no city
// belongs to an ally. ChooseShuu has checked the officer's force before this, which the IsAllied
// call relies on.
bool CMissionOrderProcess00::IsCandidateShuu(CShuu* province, CBushou* officer) {
  CKunshu* own = officer->GetKunshu();
  CToshiList cities;
  province->CollectToshi(cities);
  bool result = false;
  for (int i = 0; i < cities.GetCount(); ++i) {
    CToshi* city = cities.GetAt(i);
    if (city->GetKunshu() != own) {
      CToshiList near;
      city->GetNeighbours(near);
      for (int n = 0; n < near.GetCount(); ++n)
        if (near.GetAt(n)->GetKunshu() == own) result = true;
    }
    CKunshu* owner = city->GetKunshu();
    // No early exit on the first bordering city: an ally's city later in the list still rules the
    // whole province out.
    if (IsValidKunshu(owner) && owner != own && own->IsAllied(owner)) return false;
  }
  return result;
}

CShuu* CMissionOrderProcess00::ChooseShuu(CBushou* officer) {
  if (!IsValidKunshu(officer->GetKunshu())) return NoneShuu();
  CGameData* d = GetGameDataOfDoc();
  std::vector<CShuu*> list;
  for (int i = 0; i < kShuuCount; ++i) {
    CShuu* p = d->GetShuu(i);
    if (IsValidShuu(p) && IsCandidateShuu(p, officer)) list.push_back(p);
  }
  // Return before the draw, which needs at least one entry to index.
  if (list.empty()) return NoneShuu();
  return list[static_cast<std::size_t>(MissionRandom(static_cast<int>(list.size()), officer->GetId(), 0))];
}

// An unowned city counts 3 months, another force's 6 and the force's own none: two unowned, one
// rival and one own city make 3 + 3 + 6 = 12.
int CMissionOrderProcess00::MonthsFor(CShuu* province, CBushou* officer) {
  CToshiList cities;
  province->CollectToshi(cities);
  int months = 0;
  for (int i = 0; i < cities.GetCount(); ++i) {
    CKunshu* owner = cities.GetAt(i)->GetKunshu();
    if (!IsValidKunshu(owner)) months += 3;
    else if (owner != officer->GetKunshu()) months += 6;
  }
  return months;
}

bool CMissionOrderProcess00::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsKunshu() && !b->IsGunshi()) return false;
  return IsValidShuu(ChooseShuu(b));
}

void CMissionOrderProcess00::Announce() {
  // The pick is kept in m_shuu so that Assign, Confirm and AfterAssign all speak of one province;
  // Announce therefore has to run before them.
  m_shuu = ChooseShuu(GetBushou());
  SetMonths(IsValidShuu(m_shuu) ? MonthsFor(m_shuu, GetBushou()) : 0);
}

void CMissionOrderProcess00::Assign() {
  CMissionOrderProcess::Assign();
  // The result is a separate object and finds the province again through the officer.
  GetBushou()->SetMissionShuu(m_shuu);
}

int CMissionOrderProcess00::Confirm() {
  MissionInterview lines;
  lines.envoy = 43000;
  lines.rulerOpens = 43001;
  lines.counterpartAnswers = 43002;
  lines.vassalHears = 43003;
  lines.accepted = 43011;
  lines.refused = 43006;
  lines.reply = 43009;
  return Interview(lines, MissionText(43004, {m_shuu}, {DueYear(), DueMonth(), GetMonths()}),
                   FormatWorldMessage(43005, {m_shuu}), {m_shuu});
}

void CMissionOrderProcess00::AfterAssign() {
  AddHistoryOf(GetBushou(), FormatWorldMessage(46190, {GetBushou(), m_shuu}), 5);
}

int CMissionResultProcess00::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) {
    m_reason = 1;
    return 2;
  }
  CShuu* p = b->GetMissionShuu();
  CKunshu* own = b->GetKunshu();
  CToshiList cities;
  if (IsValidShuu(p)) p->CollectToshi(cities);
  // Without the count test an empty city list would leave all true and pass as a success.
  bool all = cities.GetCount() > 0 && IsValidKunshu(own);
  bool byHim = false;
  for (int i = 0; i < cities.GetCount(); ++i) {
    if (cities.GetAt(i)->GetKunshu() != own) all = false;
    // One city of the province in his set is enough.
    if (b->IsInMissionToshiSet0(cities.GetAt(i))) byHim = true;
  }
  // Tested before the deadline, so a conquest in the due month counts. The ruler wins however it
  // came about; another officer with no city in the set fails with reason 2 at once, even with
  // months left.
  if (all) {
    if (b->IsKunshu() || byHim) return 1;
    m_reason = 2;
    return 2;
  }
  if (IsDue()) {
    m_reason = 0;
    return 2;
  }
  return 0;
}

void CMissionResultProcess00::OnSuccess() {
  CBushou* b = GetBushou();
  CShuu* p = b->GetMissionShuu();
  const MissionSpeeches s{43015, 43016, 43017, 43018, 43019};
  ReportSuccessSteps(MissionText(43014, {b, p}, {Year(), Month()}), FormatWorldMessage(46191, {b, p}), 15, s, {p}, {},
                     1500, true);
}

void CMissionResultProcess00::OnFailure() {
  CBushou* b = GetBushou();
  CShuu* p = b->GetMissionShuu();
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{43021, 43022, 43023, 43024, 43025};
      ReportDeadlineSteps(MissionText(43020, {b, p}, {Year(), Month()}), FormatWorldMessage(46192, {b, p}), 15, s, {p},
                          {}, true);
      break;
    }
    case 1: ReportAbandoned(43030, 43031, 46193, 46194, p); break;
    case 2:
      ReportWithoutHim(MissionText(43026, {b, p}, {Year(), Month()}), FormatWorldMessage(46195, {b, p}), 14, 43027,
                       43028, 43029, {p}, {});
      break;
    default: break;
  }
}
