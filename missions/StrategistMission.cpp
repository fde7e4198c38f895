// Mission 5: become the force's strategist.
#include <algorithm>
#include <vector>

#include "missions/MemberMission.h"
#include "missions/MissionCodes.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Skills.h"

namespace {

// Five points of intelligence weigh as much as one grade: 85 with grade 3 and 90 with grade 2 both
// score 100.
int Score(const CBushou* b) { return b->GetIntelligence() + 5 * b->GetGrade(); }

int StatusRank(const CBushou* b) {
  switch (b->GetStatus()) {
    case STATUS_TAISHU: return 2;
    case STATUS_GUNSHI: return 3;
    case STATUS_IPPAN: return 1;
    default: return -1;
  }
}

}  // namespace

// Picks the strongest other contender in the force, leaving out the ruler and those with
// intelligence or loyalty below 80. NoneBushou means there is no one to beat, and GetMonthsNeeded
// then uses a fixed standard.
CBushou* CMissionOrderProcess05::FindRival(CBushou* officer) {
  CKunshu* force = officer->GetKunshu();
  if (!IsValidKunshu(force)) return NoneBushou();
  CGameData* d = GetGameDataOfDoc();
  std::vector<CBushou*> list;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* o = d->GetBushou(i);
    if (!IsValidBushou(o) || o == officer || o->GetKunshu() != force || o->IsKunshu()) continue;
    if (o->GetIntelligence() > 79 && o->GetLoyalty() > 79) list.push_back(o);
  }
  if (list.empty()) return NoneBushou();
  // Packs three criteria into one number. Among the three ranked offices score decides first, then
  // office, then intelligence, provided intelligence differs by less than 110. At score 100,
  // STATUS_GUNSHI with 85 gives 85 + 110 * 303 = 33415 and beats STATUS_TAISHU with 90 at 33310.
  auto key = [](const CBushou* o) { return o->GetIntelligence() + 110 * (3 * Score(o) + StatusRank(o)); };
  // Stable, so equal keys keep the order of their ids and repeated calls on the same data find the
  // same rival.
  std::stable_sort(list.begin(), list.end(), [&](const CBushou* x, const CBushou* y) { return key(x) > key(y); });
  return list.front();
}

// GetMonthsNeeded divides by this, so it must not come out as 0.
int CMissionOrderProcess05::GetGrowthRate(CBushou* officer) {
  return member::GrowthStep(officer, officer->GetIntelligenceKnown() - officer->GetBaseIntelligence());
}

int CMissionOrderProcess05::GetMonthsNeeded(CBushou* officer) {
  CBushou* rival = FindRival(officer);
  const bool hasRival = IsValidBushou(rival);
  // Without a rival he is measured against intelligence 80 at his own grade.
  const int a = hasRival ? Score(rival) : 5 * officer->GetGrade() + 80;
  const int b = Score(officer);
  // He may be behind by at most 25 points. Being level passes here but gives m = 0 below and is
  // refused too.
  if (a >= 120 || a < b || b + 25 < a) return 0;
  const int c = hasRival ? rival->GetBaseIntelligence() : 80;
  const int known = member::HiddenAbilities() ? officer->GetIntelligenceKnown() : 100;
  // Growth can't carry him past his known intelligence, so he is refused if that lies below the
  // rival's base value. With hidden abilities off, 100 stands in for it.
  if (known < c) return 0;
  // Ten points behind with a growth rate of 25 gives 1000 / 50 = 20, so 32 months. The result can
  // reach 62; Announce cuts it to 48.
  const int m = (a - b) * 100 / (2 * GetGrowthRate(officer));
  return (m >= 1 && m <= 50) ? m + 12 : 0;
}

bool CMissionOrderProcess05::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsTaishu() && !b->IsIppan()) return false;
  CKunshu* force = b->GetKunshu();
  CBushouList members;
  if (!IsValidKunshu(force) || force->GetBushouList(members) <= 2) return false;
  return b->GetLoyalty() > 78 && b->GetGrade() > 1 && GetMonthsNeeded(b) > 0;
}

void CMissionOrderProcess05::Announce() { SetMonths(std::min(GetMonthsNeeded(GetBushou()), 48)); }

int CMissionOrderProcess05::Confirm() {
  CBushou* b = GetBushou();
  MissionInterview lines;
  lines.vassalHears = 43143;
  lines.accepted = 43148;
  lines.refused = 43146;
  lines.reply = 43147;
  lines.loyaltyCost = false;
  return Interview(lines, MissionText(43144, {b}, {DueYear(), DueMonth(), GetMonths()}),
                   FormatWorldMessage(43145, {b}));
}

void CMissionOrderProcess05::AfterAssign() { AddHistoryOf(GetBushou(), FormatWorldMessage(46223, {GetBushou()}), 10); }

// Becoming ruler is tested before the office, so it ends the mission as reason 2. The office is
// tested before the deadline, so gaining it in the last month still succeeds.
int CMissionResultProcess05::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) m_reason = 1;
  else if (b->IsKunshu()) m_reason = 2;
  else if (b->IsGunshi()) return 1;
  else if (IsDue()) m_reason = 0;
  else return 0;
  return 2;
}

void CMissionResultProcess05::OnSuccess() {
  CBushou* b = GetBushou();
  const MissionSpeeches s{0, 0, 0, 0, 43150};  // the counterpart alone
  ReportSuccessSteps(MissionText(43149, {b}, {Year(), Month()}), FormatWorldMessage(46224, {b}), 4, s, {}, {}, 500,
                     false);
}

void CMissionResultProcess05::OnFailure() {
  CBushou* b = GetBushou();
  CBushou* c = GetCounterpart(b);
  switch (m_reason) {
    case 0: {
      Verdict how;
      how.change = 100;
      // The lambda holds references to local variables, so it must be run before this call
      // returns.
      ReportVerdict(MissionText(43151, {b}, {Year(), Month()}), FormatWorldMessage(46225, {b}), 10, how, [&] {
        Say(c, FormatWorldMessage(43152, {c, b}));
        Say(b, FormatWorldMessage(43153, {b, c}));
      });
      break;
    }
    case 1: ReportAbandoned(43154, 43155, 46226, 46227, nullptr); break;
    case 2:
      ReportPlainFailure(MissionText(43156, {b}, {Year(), Month()}), FormatWorldMessage(46228, {b}), 1);
      break;
    default: break;
  }
}
