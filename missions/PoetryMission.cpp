// Missions 18 (host the poetry contest) and 19 (win at it). The contest
// marks the player record: 0x10 held in his force, 0x20 its ruler declined,
// 0x40 he took part, 0x80 he won.
#include <algorithm>
#include <vector>

#include "missions/PersonalMissionCodes.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"

// Counts to month 6 across the year ends: an even year in month 3 gives 18 - 3 = 15, an odd year
// in month 4 gives 2, and in month 7, with the contest past, 30 - 7 = 23. Month 6 of an odd year
// gives 0.
int GetMonthsToPoetryContest() {
  const int year = CMissionProcess::Year();
  const int month = CMissionProcess::Month();
  if (year % 2 == 0) return 18 - month;
  return month < 7 ? 6 - month : 30 - month;
}

namespace {
// The better of the two abilities counts, so a man strong in one is not held back by the other.
int Letters(const CBushou* b) { return std::max(b->GetIntelligence(), b->GetPolitics()); }

// Officers below the ruler with the learning for the contest.
std::vector<CBushou*> Literati(const CKunshu* force) {
  std::vector<CBushou*> list;
  // Either ability at 70 is enough, which is the same as Letters(o) >= 70.
  for (CBushou* o : member::Members(force, kStatusMaskVassal))
    if (o->GetIntelligence() >= 70 || o->GetPolitics() >= 70) list.push_back(o);
  return list;
}
}  // namespace

// ---- 18 ----

bool CMissionOrderProcess18::Check(int arg) {
  if (!CPoetryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsKunshu()) return false;
  const int n = member::CountInForce(b->GetKunshu(), BushouIsAdviserCandidate);
  return member::HostLeadTime(n, 5, GetMonthsToPoetryContest());
}

void CMissionOrderProcess18::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetPlayerByteFlag();  // due in the contest month: no extension
}

int CMissionOrderProcess18::Confirm() {
  InterviewLines l;
  l.rulerO = 48158;
  l.rulerC = 48159;
  l.question = 48161;
  l.refusal = 48162;
  l.accepted = 48167;
  l.refusedO = 48163;
  l.refusedC = 48165;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

// The mark for a declined contest goes first and the one for a held contest second; both are plain
// ints, so a swap would still compile.
int CMissionResultProcess18::Judge() { return JudgeHost(0x20, 0x10); }

void CMissionResultProcess18::OnSuccess() {
  ReportSteps s;
  s.message = 48169, s.history = 46313, s.historyMask = 15;
  s.lines.rulerC = 48170, s.lines.rulerO = 48171;
  s.reward = 500;
  s.forceLoyalty = true;
  Success(s);
}

void CMissionResultProcess18::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 48174, s.history = 46314, s.historyMask = 15;
      s.lines.rulerC = 48176, s.lines.rulerO = 48177, s.lines.rulerAlone = 48175;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    case 1: Abandoned(48186, 48187, 46315, 46316); break;
    case 2: HostDeclined(48180, 46317, 48181); break;
    default: break;
  }
}

// ---- 19 ----

int CMissionOrderProcess19::GetMonthsNeeded(CBushou* officer) {
  // The lead time is never negative, so a is at least 1, which leaves 0 free to mean no chance.
  const int a = GetMonthsToPoetryContest() + 1;
  std::vector<CBushou*> rivals;
  for (CBushou* o : Literati(officer->GetKunshu()))
    if (o != officer) rivals.push_back(o);
  std::stable_sort(rivals.begin(), rivals.end(),
                   [](const CBushou* x, const CBushou* y) { return Letters(x) > Letters(y); });
  // Up to five of the best rivals are averaged; with none the officer has no one to beat, and the
  // return also avoids dividing by zero.
  const std::size_t n = std::min<std::size_t>(rivals.size(), 5);
  if (n == 0) return a;
  int sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += Letters(rivals[i]);
  // He must reach the average plus a margin of 5 the other way: average 90 against his 80 gives b
  // = 90 - 85 = 5. With a growth step of 20 that is 500 / 40 = 12 months, so a = 15 is offered and
  // a = 10 is refused.
  const int b = sum / static_cast<int>(n) - (Letters(officer) + 5);
  // Already ahead: return before the growth step is asked for.
  if (b < 0) return a;
  return b * 100 / (2 * member::GrowthStep(officer, b)) >= a ? 0 : a;
}

bool CMissionOrderProcess19::Check(int arg) {
  if (!CPoetryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsStatusIn(kStatusMaskVassal)) return false;
  // At least eight candidates must be in the force, and this count is taken before the rivals are
  // gathered and sorted.
  return member::CountInForce(b->GetKunshu(), BushouIsAdviserCandidate) > 7 && GetMonthsNeeded(b) != 0;
}

void CMissionOrderProcess19::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetPlayerByteFlag();
}

int CMissionOrderProcess19::Confirm() {
  InterviewLines l;
  l.vassalC = 48188;
  l.question = 48189;
  l.refusal = 48190;
  l.accepted = 48193;
  l.refusedO = 48191;
  l.refusedC = 48192;
  return Interview(l);
}

// Judged only once the contest is over.
int CMissionResultProcess19::Judge() { return JudgeEntrant(0x10, 0x40, 0x80, 1); }

void CMissionResultProcess19::OnSuccess() {
  ReportSteps s;
  s.message = 48194, s.history = 46320, s.historyMask = 14;
  s.lines.vassalC = 48195, s.lines.vassalO = 48196, s.lines.vassalCFirst = true;
  s.reward = 500;
  Success(s);
}

void CMissionResultProcess19::OnFailure() {
  // Shared by reasons 4 and 5, which differ in text and speakers but cost the same 100 and both
  // close through Deadline.
  auto lost = [&](int message, int history, const ReportLines& lines) {
    ReportSteps s;
    s.message = message, s.history = history, s.historyMask = 14;
    s.lines = lines;
    s.penalty = 100;
    Deadline(s);
  };
  switch (m_reason) {
    case 1: Abandoned(48205, 48206, 46321, 46322); break;
    case 2: PlainFailure(48207, 46326, 1); break;
    case 3: NoContest(48197, 46323, 48198); break;
    case 4: {
      ReportLines l;
      l.vassalC = 48200, l.vassalO = 48201, l.vassalCFirst = true;
      lost(48199, 46324, l);
      break;
    }
    case 5: {
      ReportLines l;
      l.vassalO = 48203, l.vassalC = 48204;
      lost(48202, 46325, l);
      break;
    }
    default: break;
  }
}
