// Mission 6 (the merit of the next grade) and mission 13 (a higher court
// rank for the force).
#include <algorithm>

#include "missions/PersonalMissionCodes.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Rank.h"

// ---- 6 ----

int CMissionOrderProcess06::GetMonthsNeeded(const CBushou* b) {
  // Grades 4 (the top), 5 (none) and unreadable ones have no next
  // threshold in the table.
  const int g = b->GetGrade();
  if (g < 0 || g > 3) return 0;
  const int need = MeritForGrade(g + 1) - b->GetMerit();
  // Fifty missing merit make one month, on top of a base of five: 1000 missing gives 1000 / 50 + 5
  // = 25. Merit that already meets the threshold gives 0, which Check takes as a refusal.
  return need > 0 ? need / 50 + 5 : 0;
}

bool CMissionOrderProcess06::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  const CBushou* b = GetBushou();
  if (!b->IsStatusIn(kStatusMaskVassal)) return false;
  const int months = GetMonthsNeeded(b);
  // The limit here is wider than the 48 months Announce grants. With 2500 merit missing the
  // estimate is 55, so the mission is still offered, but he has to manage it in 48.
  return months > 0 && months <= 60;
}

void CMissionOrderProcess06::Announce() {
  // Words and Assign read m_grade, so Announce has to come before both. Check has let through
  // grades 0 to 3 only, which keeps the sum within the 1 to 4 that Judge accepts.
  m_grade = GetBushou()->GetGrade() + 1;
  SetMonths(std::min(GetMonthsNeeded(GetBushou()), 48));
}

void CMissionOrderProcess06::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetMissionGrade(m_grade);
}

MissionWords CMissionOrderProcess06::Words() const {
  MissionWords w = CInterviewOrder::Words();
  w.name = GradeName(m_grade);
  return w;
}

int CMissionOrderProcess06::Confirm() {
  InterviewLines l;
  l.vassalC = 43157;
  l.question = 43158;
  l.refusal = 43159;
  l.accepted = 43162;
  l.refusedO = 43160;
  l.refusedC = 43161;
  return Interview(l);
}

// The result side has no m_grade of its own; it reads back the grade that Assign stored on the
// officer.
MissionWords CMissionResultProcess06::Words() const {
  MissionWords w = CMemberResultProcess::Words();
  w.name = GradeName(m_bushou->GetMissionGrade());
  return w;
}

// The order of the tests settles overlapping cases: a man who has become ruler fails even with
// enough merit, while merit reached in the month the term ends still succeeds. The numbers given
// to Fail are the cases of OnFailure.
int CMissionResultProcess06::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  if (b->IsKunshu()) return Fail(2);
  const int g = b->GetMissionGrade();
  // Merit is compared with the threshold directly, so success doesn't wait for the grade itself to
  // change.
  if (g >= 1 && g <= 4 && b->GetMerit() >= MeritForGrade(g)) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess06::OnSuccess() {
  ReportSteps s;
  s.message = 43163, s.history = 46230, s.historyMask = 14;
  s.lines.vassalC = 43164;
  s.reward = 500;
  Success(s);
}

void CMissionResultProcess06::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 43165, s.history = 46231, s.historyMask = 14;
      s.lines.vassalC = 43166, s.lines.vassalO = 43167, s.lines.vassalCFirst = true;
      s.penalty = 100;
      Deadline(s);
      break;
    }
    case 1: Abandoned(43168, 43169, 46232, 46233); break;
    case 2: PlainFailure(43170, 46234, 1); break;
    default: break;
  }
}

// ---- 13 ----

namespace {
// Court contribution asked for rank k, where a lower id is a higher rank. Below the three fixed
// values it falls by 10 a rank: k = 3 gives 190, k = 10 gives 120, and from 19 on it stays at 30.
int ContributionFor(int k) {
  if (k == 0) return 250;
  if (k == 1) return 230;
  if (k == 2) return 200;
  return std::max(19 - k, 0) * 10 + 30;
}
int FameFor(int k) { return k == 0 ? 20000 : k == 1 ? 18000 : k == 2 ? 16000 : 0; }

// The general title that goes with a rank: its first one.
CShougun* ShougunOfRank(const CRank* rank) {
  CGameData* d = GetGameDataOfDoc();
  return IsValidRank(rank) ? d->GetShougun(rank->GetTitleFloor()) : NoneShougun();
}

// The current rank is looked up when the words are built, so a report shows the rank the force
// holds by then, not the one it had when the order was given.
MissionWords RankWords(MissionWords w, CRank* target) {
  CKunshu* force = w.o->GetKunshu();
  CRank* current = IsValidKunshu(force) ? force->GetRank() : NoneRank();
  w.x1 = target;
  w.x2 = current;
  w.x3 = ShougunOfRank(current);
  return w;
}
}  // namespace

// A force without a valid rank counts as holding the last id, so the comparisons in Check and
// Judge need no special case for it.
int CMissionOrderProcess13::ForceRank(const CBushou* b) {
  CKunshu* force = b->GetKunshu();
  CRank* rank = IsValidKunshu(force) ? force->GetRank() : NoneRank();
  return IsValidRank(rank) ? rank->GetId() : kRankCount - 1;
}

// The target is a lower id than the present one. From rank 4 down, ambition widens the possible
// leap but the result stops at 3: r = 10 and ambition 40 draw from 11 values, and a draw of 2
// gives 10 - 2 - 1 = 7. Check turns away r = 0, which would leave nothing to draw from.
int CMissionOrderProcess13::ChooseTargetRank(const CBushou* b) {
  const int r = ForceRank(b);
  if (r <= 3) return MissionRandom(r, b->GetId(), 0);
  return std::max(3, r - MissionRandom(b->GetAmbition() / 4 + 1, b->GetId(), 0) - 1);
}

// Uses the force without testing it, so Check's test for a valid one must come first.
int CMissionOrderProcess13::GetMonthsFor(const CBushou* b, int t) {
  CKunshu* force = b->GetKunshu();
  const int r = ForceRank(b);
  const int contribution = force->GetCourtContribution();
  // With r = 10 and 50 contribution held, rank 9 asks for 130, so the term is 80 / 10 + 6 = 14
  // months.
  if (t >= 3) return std::max(ContributionFor(r - 1) - contribution, 0) / 10 + 6;
  CGameData* d = GetGameDataOfDoc();
  int h = 0;
  // h records whether a special condition for the high ranks is met. It is looked for case by
  // case: holding the Koutei serves for targets 0 to 2, the other two conditions for one target
  // each.
  if (force->HoldsKoutei()) {
    h = 1;
  } else if (t == 1) {
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = d->GetKunshu(i);
      if (IsValidKunshu(k) && IsValidRank(k->GetRank()) && k->GetRank()->GetId() <= 1) h = 1;
    }
  } else if (t == 0) {
    CBushou* holder = d->GetItem(54)->GetHolder();
    if (d->GetKoutei(0)->IsAbdicated() || (IsValidBushou(holder) && holder->GetKunshu() == force)) h = 1;
  }
  // With h at 1 the fame part is halved but missing contribution is added. For t = 2, fame 14000
  // and contribution 100: h = 0 gives 2000 / 50 + 6 = 46 months, h = 1 gives 20 + 10 + 6 = 36.
  return std::max(FameFor(t) - b->GetFame(), 0) / 50 / (h + 1) +
         h * (std::max(ContributionFor(t) - contribution, 0) / 10) + 6;
}

bool CMissionOrderProcess13::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsKunshu() || !IsValidKunshu(b->GetKunshu())) return false;
  const int r = ForceRank(b);
  if (r == 0) return false;
  // High ranks are gated by fame, 14000 at rank 3 and 18000 at rank 1; the lower ones by the
  // force's gold, 6500 at rank 10 and 1500 from rank 20 on.
  if (r <= 3) return b->GetFame() >= std::max(3 - r, 0) * 2000 + 14000;
  return b->GetKunshu()->GetTotalGold() >= std::max(20 - r, 0) * 500 + 1500;
}

void CMissionOrderProcess13::Announce() {
  m_rank = ChooseTargetRank(GetBushou());
  SetMonths(GetMonthsFor(GetBushou(), m_rank));
}

void CMissionOrderProcess13::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetMissionRank(GetGameDataOfDoc()->GetRank(m_rank));
}

MissionWords CMissionOrderProcess13::Words() const {
  return RankWords(CInterviewOrder::Words(), GetGameDataOfDoc()->GetRank(m_rank));
}

int CMissionOrderProcess13::Confirm() {
  InterviewLines l;
  l.envoy = 48000;
  l.rulerO = 48001;
  l.rulerC = 48002;
  l.question = 48003;
  l.refusal = 48004;
  l.accepted = 48008;
  l.refusedO = 48005;
  l.refusedC = 48007;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

MissionWords CMissionResultProcess13::Words() const {
  return RankWords(CMemberResultProcess::Words(), m_bushou->GetMissionRank());
}

int CMissionResultProcess13::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  CRank* target = b->GetMissionRank();
  // A lower id is a higher rank, so climbing past the target counts as well.
  if (IsValidRank(target) && target->GetId() >= CMissionOrderProcess13::ForceRank(b)) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess13::OnSuccess() {
  ReportSteps s;
  s.message = 48010, s.history = 46283, s.historyMask = 1;
  s.lines.rulerC = 48013, s.lines.rulerO = 48015, s.lines.rulerAlone = 48011;
  s.reward = 500;
  s.forceLoyalty = true;
  Success(s);
}

void CMissionResultProcess13::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 48017, s.history = 46284, s.historyMask = 1;
      s.lines.rulerO = 48019, s.lines.rulerC = 48021, s.lines.rulerAlone = 48018, s.lines.rulerOFirst = true;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    case 1: Abandoned(48023, 48024, 46285, 46286); break;
    default: break;
  }
}
