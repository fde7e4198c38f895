// Mission 9: bring officers who excel in one ability into the force.
#include <vector>

#include "missions/PersonalMissionCodes.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {
// A ruler or strategist is asked for two recruits, everyone else for one.
int RecruitsWanted(int status) { return (status == STATUS_KUNSHU || status == STATUS_GUNSHI) ? 2 : 1; }
}  // namespace

// One number covers both kinds of ability: 0 to 3 are the basic values, 4 to 35 the skills,
// shifted by 4 so that 4 means skill 0. Anything else, such as the 255 of ChooseAbility, is false.
bool CMissionOrderProcess09::HasAbility(const CBushou* b, int ability) {
  switch (ability) {
    case 0: return b->GetWar() >= 75;
    case 1: return b->GetIntelligence() >= 75;
    case 2: return b->GetPolitics() >= 75;
    case 3: return b->GetCharisma() >= 75;
    default: return ability >= 4 && ability < 36 && member::Has(b, ability - 4);
  }
}

// Offers an ability only if enough officers outside his force have it, so the goal can be met at
// the time of asking. Returns 255 if there is none.
int CMissionOrderProcess09::ChooseAbility(const CBushou* b) {
  CGameData* d = GetGameDataOfDoc();
  const int need = RecruitsWanted(b->GetStatus());
  std::vector<int> candidates;
  int firstSkill = -1;
  for (int j = 0; j < 36; ++j) {
    int n = 0;
    // Stops once enough are found; the exact number doesn't matter.
    for (int i = 0; i < kBushouCount && n < need; ++i) {
      CBushou* o = d->GetBushou(i);
      if (IsValidBushou(o) && o->GetKunshu() != b->GetKunshu() && HasAbility(o, j)) ++n;
    }
    if (n < need) continue;
    // Basic values come first in the list, so this index also equals how many of them were
    // accepted.
    if (j > 3 && firstSkill < 0) firstSkill = static_cast<int>(candidates.size());
    candidates.push_back(j);
  }
  const int m = static_cast<int>(candidates.size());
  if (m == 0) return 255;
  if (firstSkill < 0) return candidates[static_cast<std::size_t>(MissionRandom(m, b->GetId(), 0))];
  const int k = firstSkill;
  // All skills together share one slot, so their number doesn't crowd out the basic values. With 4
  // basic values and 20 skills the draw is from 5: 0 to 3 pick a basic value, 4 leads to a second
  // draw among the skills. If no basic value qualified, k is 0 and the skills are drawn from
  // directly.
  const int i = MissionRandom(k + 1, b->GetId(), 0);
  if (i < k) return candidates[static_cast<std::size_t>(i)];
  return candidates[static_cast<std::size_t>(k + MissionRandom(m - k, b->GetId(), 0))];
}

bool CMissionOrderProcess09::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  const CBushou* b = GetBushou();
  if (b->IsGunshi()) {
    if (!StandsInRulersTerritory(b)) return false;
  } else if (!b->IsKunshu() && !b->IsTaishu() && !b->IsIppan()) {
    return false;
  }
  // Only tests that something can be chosen; the choice that counts is made again in Announce and
  // kept in m_ability.
  return ChooseAbility(b) != 255;
}

void CMissionOrderProcess09::Announce() {
  const CBushou* b = GetBushou();
  m_ability = ChooseAbility(b);
  // The 18 months need both the lower office and the long-mission setting; ruler and strategist
  // get 12 even with it on, though they must find two recruits.
  SetMonths((b->IsTaishu() || b->IsIppan()) && member::LongMissions() ? 18 : 12);
}

void CMissionOrderProcess09::Assign() {
  CMissionOrderProcess::Assign();
  CBushou* b = GetBushou();
  // The base step has put who serves the force now into the mission's
  // officer set (they never count as recruits) and emptied his recruits.
  b->SetMissionAmount7(m_ability);
}

MissionWords CMissionOrderProcess09::Words() const {
  MissionWords w = CInterviewOrder::Words();
  w.name = GetMissionAbilityName(m_ability);
  return w;
}

int CMissionOrderProcess09::Confirm() {
  // The texts come in two sets, one for basic values and one for skills, and a new message needs a
  // number in both.
  const bool stat = IsBasicAbility(m_ability);
  InterviewLines l;
  l.envoy = stat ? 44070 : 44071;
  l.rulerO = stat ? 44072 : 44074;
  l.rulerC = stat ? 44073 : 44075;
  l.vassalC = stat ? 44076 : 44077;
  l.question = stat ? 44078 : 44079;
  l.refusal = stat ? 44080 : 44081;
  l.accepted = stat ? 44092 : 44095;
  l.refusedO = stat ? 44082 : 44087;
  l.refusedC = stat ? 44085 : 44090;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

void CMissionOrderProcess09::AfterAssign() { History(IsBasicAbility(m_ability) ? 46248 : 46249, 15); }

MissionWords CMissionResultProcess09::Words() const {
  MissionWords w = CMemberResultProcess::Words();
  w.name = GetMissionAbilityName(m_bushou->GetMissionAmount7());
  return w;
}

// Counts afresh from the officers collected for him, leaving out those who were already serving
// when the mission began. A recruit must still serve, be in the same force as he is and have the
// ability now, so one who leaves again drops out of the count.
int CMissionResultProcess09::CountRecruits() const {
  const CBushou* b = m_bushou;
  const int ability = b->GetMissionAmount7();
  CBushouList recruits;
  b->CollectPlayerBushouSet(recruits);
  int n = 0;
  for (int i = 0; i < recruits.GetCount(); ++i) {
    CBushou* o = recruits.GetAt(i);
    if (!IsValidBushou(o) || b->IsMissionTargetBushou(o) || !o->IsStatusIn(kStatusMaskServing)) continue;
    if (o->GetKunshu() == b->GetKunshu() && CMissionOrderProcess09::HasAbility(o, ability)) ++n;
  }
  return n;
}

int CMissionResultProcess09::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  // The number wanted follows the recorded base status, so a change of office during the mission
  // doesn't raise or lower it. Recruits are tested before the deadline, so one gained in the last
  // month still counts.
  if (CountRecruits() >= RecruitsWanted(b->GetMissionBaseStatus())) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess09::OnSuccess() {
  // The ability is read from the amount Assign stored, as the result process has no m_ability.
  const bool stat = IsBasicAbility(m_bushou->GetMissionAmount7());
  ReportSteps s;
  s.message = stat ? 44098 : 44099, s.history = stat ? 46250 : 46251;
  s.lines.rulerC = stat ? 44102 : 44104, s.lines.rulerO = stat ? 44103 : 44105;
  s.lines.rulerAlone = stat ? 44100 : 44101;
  s.lines.vassalO = stat ? 44106 : 44108, s.lines.vassalC = stat ? 44107 : 44109;
  s.reward = 500;
  s.forceLoyalty = true;
  Success(s);
}

void CMissionResultProcess09::OnFailure() {
  const bool stat = IsBasicAbility(m_bushou->GetMissionAmount7());
  switch (m_reason) {
    case 0: {
      ReportSteps s;
      s.message = stat ? 44110 : 44111, s.history = stat ? 46252 : 46253;
      s.lines.rulerC = stat ? 44114 : 44116, s.lines.rulerO = stat ? 44115 : 44117;
      s.lines.rulerAlone = stat ? 44112 : 44113;
      s.lines.vassalO = stat ? 44118 : 44120, s.lines.vassalC = stat ? 44119 : 44121;
      s.penalty = 100;
      s.forceLoyalty = true;
      Deadline(s);
      break;
    }
    case 1:
      // Being abandoned has its own pair of text sets but sets no penalty here, unlike the missed
      // deadline above.
      if (stat) Abandoned(44122, 44124, 46254, 46256);
      else Abandoned(44123, 44125, 46255, 46257);
      break;
    default: break;
  }
}
