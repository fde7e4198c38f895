// Mission 4: rise to governor or strategist.
#include <algorithm>

#include "missions/PersonalMissionCodes.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

// Politics weighs three times as much as each other ability, and a grade adds 20. Politics 80, war
// 60, intelligence 70, charisma 50 and grade 3 give 240 + 180 + 60 = 480.
int CMissionOrderProcess04::GetOfficeWorth(const CBushou* b) {
  return 3 * b->GetPolitics() + b->GetWar() + b->GetIntelligence() + b->GetCharisma() + 20 * b->GetGrade();
}

// Room left to grow, weighted 9 to 1 for politics and divided by 6 before GrowthStep turns it into
// a rate: 10 points of politics and 6 of the rest give 96 / 6 = 16. GetOfficeMonths divides by the
// result, so it must not be zero.
int CMissionOrderProcess04::GetGrowthRate(const CBushou* b) {
  const int gap = (9 * (b->GetPoliticsKnown() - b->GetPolitics()) +
                   (b->GetWarKnown() + b->GetIntelligenceKnown() + b->GetCharismaKnown()) -
                   (b->GetWar() + b->GetIntelligence() + b->GetCharisma())) /
                  6;
  return member::GrowthStep(b, gap);
}

int CMissionOrderProcess04::GetOfficeMonths(CBushou* officer) {
  CKunshu* force = officer->GetKunshu();
  if (!IsValidKunshu(force)) return 0;
  std::vector<CBushou*> list = member::Members(force, 1 << STATUS_TAISHU);
  const bool noGovernor = list.empty();
  std::size_t n = list.size();
  if (noGovernor) {
    // His colleagues below the ruler stand in for the governors.
    for (CBushou* o : member::Members(force, kStatusMaskVassal))
      if (o != officer) list.push_back(o);
    // One place fewer than the cities; it can exceed the list, hence the clamp below.
    n = static_cast<std::size_t>(std::max(force->GetToshiCount() - 1, 0));
  }
  // Best first, so front() is the strongest and the first n entries are the top n.
  std::stable_sort(list.begin(), list.end(),
                   [](const CBushou* x, const CBushou* y) { return GetOfficeWorth(x) > GetOfficeWorth(y); });
  const int own = GetOfficeWorth(officer);
  if (!noGovernor && GetOfficeWorth(list.front()) - own > 150) return 0;
  // The average over the entries there are: a short list never reads past
  // its end, and an empty one gives no offer.
  n = std::min(n, list.size());
  if (n == 0) return 0;
  int sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += GetOfficeWorth(list[i]);
  const int e = sum / static_cast<int>(n);
  if (e >= 680) return 0;
  // With e 500, own 440 and a rate of 50: 60 / 6 = 10, 1000 / 50 = 20, so 32 months. A gap under 6
  // rounds to 0 and gives the base 12.
  const int d = ((e - own) / 6) * 100 / GetGrowthRate(officer);
  if (d < 1) return 12;
  if (d > 50) return 0;
  return d + 12;
}

bool CMissionOrderProcess04::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsIppan()) return false;
  CKunshu* force = b->GetKunshu();
  CBushouList members;
  // The validity test comes first because the calls after it go through the pointer.
  if (!IsValidKunshu(force) || force->GetToshiCount() < 2 || force->GetBushouList(members) < 3) return false;
  if (b->GetLoyalty() < 79 || b->GetGrade() < 2) return false;
  CToshi* city = b->GetToshi();
  CBushou* governor = IsValidToshi(city) ? city->GetTaishu() : NoneBushou();
  // A man who outdoes his own city's governor gets no offer.
  if (IsValidBushou(governor) && GetOfficeWorth(governor) < GetOfficeWorth(b)) return false;
  return GetOfficeMonths(b) >= 1;
}

// Check refuses 0, so the length runs from 12 to 48 months.
void CMissionOrderProcess04::Announce() { SetMonths(std::min(48, GetOfficeMonths(GetBushou()))); }

int CMissionOrderProcess04::Confirm() {
  InterviewLines l;
  l.vassalC = 43127;
  l.question = 43128;
  l.refusal = 43129;
  l.accepted = 43132;
  l.refusedO = 43130;
  l.refusedC = 43131;
  return Interview(l);
}

int CMissionResultProcess04::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  if (b->IsKunshu()) return Fail(2);
  // Strategist wins over governor when both hold; m_kind carries the choice to OnSuccess.
  if (b->IsGunshi()) {
    m_kind = 1;
    return 1;
  }
  if (b->IsTaishu()) {
    m_kind = 0;
    return 1;
  }
  // The deadline is tested after the appointments, so one made in the due month still counts.
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess04::OnSuccess() {
  ReportSteps s;
  s.chronology = true;
  s.reward = 500;
  if (m_kind == 1) {
    s.message = 43141, s.history = 46222, s.historyMask = 4, s.lines.vassalC = 43142;
  } else {
    s.message = 43133, s.history = 46217, s.historyMask = 2, s.lines.vassalC = 43134;
  }
  Success(s);
}

void CMissionResultProcess04::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 43135, s.history = 46218, s.historyMask = 8;
      s.lines.vassalC = 43136, s.lines.vassalO = 43137, s.lines.vassalCFirst = true;
      s.penalty = 100;
      Deadline(s);
      break;
    }
    case 1: Abandoned(43138, 43139, 46219, 46220); break;
    case 2: PlainFailure(43140, 46221, 1); break;
    default: break;
  }
}
