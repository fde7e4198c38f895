// Missions 16 (host the tournament) and 17 (reach its final). The tournament
// marks the player record: 0x1 held in his force, 0x2 its ruler declined,
// 0x4 he entered, 0x8 he reached the final.
#include <algorithm>
#include <vector>

#include "missions/PersonalMissionCodes.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"

// The tournament falls in June of every even year, and this counts the months until the next one.
// January of an even year gives 6 - 1 = 5 and June gives 0. From July the count runs to June two
// years on, 30 - 7 = 23, and December of an odd year gives 18 - 12 = 6.
int GetMonthsToTournament() {
  const int year = CMissionProcess::Year();
  const int month = CMissionProcess::Month();
  if (year % 2 == 0) return month < 7 ? 6 - month : 30 - month;
  return 18 - month;
}

namespace {
// Officers below the ruler who can fight a bout.
std::vector<CBushou*> Duelists(const CKunshu* force) {
  std::vector<CBushou*> list;
  for (CBushou* o : member::Members(force, kStatusMaskVassal))
    if (o->HasSkill(kSkillDuel)) list.push_back(o);
  return list;
}
}  // namespace

// ---- 16 ----

bool CMissionOrderProcess16::Check(int arg) {
  if (!CTournamentMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsKunshu()) return false;
  // Only the force's own candidates are counted; HostLeadTime then weighs that number against the
  // months left.
  const int n = member::CountInForce(b->GetKunshu(), BushouIsDuelCandidate);
  return member::HostLeadTime(n, 7, GetMonthsToTournament());
}

void CMissionOrderProcess16::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetPlayerByteFlag();  // the deadline is the tournament: no extension
}

int CMissionOrderProcess16::Confirm() {
  InterviewLines l;
  l.rulerO = 48108;
  l.rulerC = 48109;
  l.question = 48111;
  l.refusal = 48112;
  l.accepted = 48117;
  l.refusedO = 48113;
  l.refusedC = 48115;
  // Turning this mission down has a price in loyalty, which mission 17 does not set.
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

int CMissionResultProcess16::Judge() { return JudgeHost(0x2, 0x1); }

void CMissionResultProcess16::OnSuccess() {
  ReportSteps s;
  s.message = 48119, s.history = 46298, s.historyMask = 15;
  s.lines.rulerC = 48120, s.lines.rulerO = 48121;
  s.reward = 500;
  s.forceLoyalty = true;
  Success(s);
}

// Only reason 0 builds its own report, with a penalty of 100; the other two go through shared
// helpers. A reason not listed here does nothing.
void CMissionResultProcess16::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = 48124, s.history = 46299, s.historyMask = 15;
      s.lines.rulerC = 48126, s.lines.rulerO = 48127, s.lines.rulerAlone = 48125;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    case 1: Abandoned(48136, 48137, 46300, 46301); break;
    case 2: HostDeclined(48130, 46302, 48131); break;
    default: break;
  }
}

// ---- 17 ----

int CMissionOrderProcess17::GetMonthsNeeded(CBushou* officer) {
  // The result is the whole time up to and including the tournament's month, or 0 when the officer
  // cannot catch up by then. The added 1 keeps it above 0 in the month of the tournament itself.
  const int a = GetMonthsToTournament() + 1;
  std::vector<CBushou*> others;
  for (CBushou* o : Duelists(officer->GetKunshu()))
    if (o != officer) others.push_back(o);
  std::stable_sort(others.begin(), others.end(),
                   [](const CBushou* x, const CBushou* y) { return x->GetWar() > y->GetWar(); });
  int sum = 0;
  // The sort puts the strongest first, so this sums the seven best rivals. Check lets the mission
  // through only with at least eight non-player duelists, so seven remain even when the officer is
  // one of them, and the fixed divisor 7 below gives a true average.
  for (std::size_t i = 0; i < others.size() && i < 7; ++i) sum += others[i]->GetWar();
  const int b = sum / 7 - officer->GetWar() - 5;
  // An officer less than five points behind the average, or above it, needs no growth: average 80
  // and war 76 give 80 - 76 - 5 = -1.
  if (b < 0) return a;
  const int need = b * 100 / (2 * member::GrowthStep(officer, b));
  // The time left must exceed the need, not just equal it. With average 80, war 70 and a growth
  // step of 50, b is 5 and need is 500 / 100 = 5, so a must be at least 6.
  return a > need ? a : 0;
}

bool CMissionOrderProcess17::Check(int arg) {
  if (!CTournamentMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  if (!b->IsStatusIn(kStatusMaskVassal) || !b->HasSkill(kSkillDuel)) return false;
  int n = 0;
  for (CBushou* o : Duelists(b->GetKunshu()))
    if (!o->IsPlayer() && o->GetHealth() == 0) ++n;
  return n > 7 && GetMonthsNeeded(b) > 0;
}

void CMissionOrderProcess17::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetPlayerByteFlag();
}

int CMissionOrderProcess17::Confirm() {
  InterviewLines l;
  l.vassalC = 48138;
  l.question = 48139;
  l.refusal = 48140;
  l.accepted = 48143;
  l.refusedO = 48141;
  l.refusedC = 48142;
  return Interview(l);
}

// Judged only once the tournament is over.
int CMissionResultProcess17::Judge() { return JudgeEntrant(0x1, 0x4, 0x8, 0); }

void CMissionResultProcess17::OnSuccess() {
  ReportSteps s;
  s.message = 48144, s.history = 46305, s.historyMask = 14;
  s.lines.vassalC = 48145, s.lines.vassalO = 48146, s.lines.vassalCFirst = true;
  s.reward = 500;
  Success(s);
}

void CMissionResultProcess17::OnFailure() {
  // Reasons 3 and 4 differ only in their texts and history entry, so both share this report with
  // its penalty of 100.
  auto lost = [&](int message, int history, int rebuke, int answer) {
    ReportSteps s;
    s.message = message, s.history = history, s.historyMask = 14;
    s.lines.vassalC = rebuke, s.lines.vassalO = answer, s.lines.vassalCFirst = true;
    s.penalty = 100;
    Deadline(s);
  };
  // Reason numbers belong to each mission: abandonment is 0 here but 1 in mission 16.
  switch (m_reason) {
    case 0: Abandoned(48155, 48156, 46306, 46307); break;
    case 1: PlainFailure(48157, 46311, 1); break;
    case 2: NoContest(48147, 46308, 48148); break;
    case 3: lost(48149, 46309, 48150, 48151); break;
    case 4: lost(48152, 46310, 48153, 48154); break;
    default: break;
  }
}
