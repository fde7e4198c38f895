// Personal feats: learn a skill (20), slay a tiger (23), gain 聖痕 (24) and
// obtain a sacred beast (25).
#include <vector>

#include "missions/PersonalMissionCodes.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Toshi.h"

// Sets and judges four personal missions that share one course. Check tests whether the officer
// qualifies; Announce or Assign records what Judge will need, such as the chosen skill or a
// starting count. Judge then looks at abandonment, the feat and the deadline, in that order, so a
// feat done by the last day still counts. The reports all go through FeatSteps, which lays out the
// speeches by a fixed numbering. The skill table here serves only the choice of a skill to learn.
bool ToshiTeachesSkill(int feature, int skill) {
  // Every city teaches trade, volley, rallying, taunting, undermining,
  // marching and training; each kind of city adds its own arts.
  static const std::uint32_t kCommon = (1u << 3) | (1u << 15) | (1u << 21) | (1u << 22) | (1u << 23) | (1u << 26) |
                                       (1u << 27);
  // The row is the city's feature and bit n stands for skill n. Bits 2, 24, 25, 28, 29, 30 and 31
  // are set in no row, so no city teaches those skills.
  static const std::uint32_t kByFeature[5] = {
      kCommon,
      kCommon | (1u << 0) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 16) | (1u << 17),
      kCommon | (1u << 9) | (1u << 10) | (1u << 11),
      kCommon | (1u << 1) | (1u << 12) | (1u << 18) | (1u << 19),
      kCommon | (1u << 13) | (1u << 14) | (1u << 20),
  };
  // Guards the array index as well as the shift; shifting a 32-bit value by 32 or more is
  // undefined.
  if (feature < 0 || feature > 4 || skill < 0 || skill > 31) return false;
  // Skill 10 in a city of feature 2 finds its bit set and gives true; in a city of feature 0 only
  // the common skills are there, and it gives false.
  return (kByFeature[feature] >> skill) & 1u;
}

// ---- 20 ----

int CMissionOrderProcess20::ChooseTeachableSkill(const CBushou* b) {
  CGameData* d = GetGameDataOfDoc();
  CKunshu* force = b->GetKunshu();
  std::vector<int> list;
  for (int j = 0; j < 32; ++j) {
    // Skills 25, 30 and 31 are left out here whatever the table says, as are those he already has.
    // Judge relies on the latter: a skill he has later must have been gained since the order.
    if (j == 25 || j == 30 || j == 31 || member::Has(b, j)) continue;
    for (int i = 0; i < kToshiCount; ++i) {
      CToshi* city = d->GetToshi(i);
      // Only cities of his own force count as teachers, so an officer without a valid force finds
      // nothing to learn.
      if (IsValidToshi(city) && IsValidKunshu(force) && city->GetKunshu() == force &&
          ToshiTeachesSkill(city->GetFeature(), j)) {
        list.push_back(j);
        // One teaching city is enough. Going on would enter the skill once per city and weight the
        // draw towards skills taught in many places.
        break;
      }
    }
  }
  // 32 lies just past the valid skills 0 to 31 and means that there is none to learn; Check
  // compares with it.
  if (list.empty()) return 32;
  return list[static_cast<std::size_t>(MissionRandom(static_cast<int>(list.size()), b->GetId(), 0))];
}

bool CMissionOrderProcess20::Check(int arg) {
  return CMissionOrderProcess::Check(arg) && GetBushou()->IsStatusIn(kStatusMaskServing) &&
         ChooseTeachableSkill(GetBushou()) != 32;
}

void CMissionOrderProcess20::Announce() {
  // Chooses afresh, since Check only asked whether there was a choice. Words and Assign use this
  // value, so Announce comes before them.
  m_skill = ChooseTeachableSkill(GetBushou());
  SetMonths(18);
}

void CMissionOrderProcess20::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetMissionSkill(m_skill);
}

MissionWords CMissionOrderProcess20::Words() const {
  MissionWords w = CInterviewOrder::Words();
  // The range test keeps the value 32 for "no skill" out of the name lookup and leaves the name as
  // the base class set it.
  if (m_skill >= 0 && m_skill < 32) w.name = SkillName(m_skill);
  return w;
}

int CMissionOrderProcess20::Confirm() {
  InterviewLines l;
  l.envoy = 48069;
  l.rulerO = 48070;
  l.rulerC = 48071;
  l.vassalC = 48072;
  l.question = 48073;
  l.refusal = 48074;
  l.accepted = 48080;
  l.refusedO = 48075;
  l.refusedC = 48078;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

MissionWords CMissionResultProcess20::Words() const {
  MissionWords w = CMemberResultProcess::Words();
  const int s = m_bushou->GetMissionSkill();
  if (s >= 0 && s < 32) w.name = SkillName(s);
  return w;
}

int CMissionResultProcess20::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  const int s = b->GetMissionSkill();
  // The stored number is checked before use, so a value outside 0 to 31 can never succeed and the
  // mission ends by the deadline or by being abandoned.
  if (s >= 0 && s < 32 && member::Has(b, s)) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

namespace {
// The speeches of the feat reports: ruler with counterpart, ruler alone,
// below the ruler.
ReportSteps FeatSteps(int message, int history, int first) {
  // The five speeches must have consecutive numbers in this order: ruler alone, ruler with C and
  // O, vassal with O and C. From first = 48084 they run to 48088, so a new report needs a block of
  // five laid out the same way.
  ReportSteps s;
  s.message = message, s.history = history, s.historyMask = 15;
  s.lines.rulerAlone = first;
  s.lines.rulerC = first + 1, s.lines.rulerO = first + 2;
  s.lines.vassalO = first + 3, s.lines.vassalC = first + 4;
  s.forceLoyalty = true;
  return s;
}
ReportSteps FeatSuccess(int message, int history, int first, int reward) {
  ReportSteps s = FeatSteps(message, history, first);
  s.reward = reward;
  return s;
}
// The same layout as a success, but with a penalty of 100 in place of the reward.
ReportSteps FeatDeadline(int message, int history, int first) {
  ReportSteps s = FeatSteps(message, history, first);
  s.penalty = 100;
  return s;
}
}  // namespace

void CMissionResultProcess20::OnSuccess() { Success(FeatSuccess(48083, 46328, 48084, 300)); }

void CMissionResultProcess20::OnFailure() {
  switch (m_reason) {
    case 0: Deadline(FeatDeadline(48089, 46329, 48090)); break;
    case 1: Abandoned(48095, 48096, 46330, 46331); break;
    default: break;
  }
}

// ---- 23 ----

bool CMissionOrderProcess23::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  const CBushou* b = GetBushou();
  // Either of the two skills will do, but war must be at least 90.
  return b->IsIppan() && (b->HasSkill(kSkillPeerless) || b->HasSkill(kSkillDuel)) && b->GetWar() > 89;
}

void CMissionOrderProcess23::Assign() {
  CMissionOrderProcess::Assign();
  // Remembers how many tigers he had killed before the order, so that earlier ones do not count
  // towards the mission.
  GetBushou()->SetPlayerCounter(GetBushou()->GetTigersKilled());
}

int CMissionOrderProcess23::Confirm() {
  InterviewLines l;
  l.vassalC = 50043;
  l.question = 50044;
  l.refusal = 50045;
  l.accepted = 50050;
  l.refusedO = 50046;
  l.refusedC = 50048;
  return Interview(l);
}

int CMissionResultProcess23::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  // One more than the remembered count is enough: an officer who began with 4 succeeds at 5.
  if (b->GetTigersKilled() >= b->GetPlayerCounter() + 1) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess23::OnSuccess() { Success(FeatSuccess(50051, 46344, 50052, 300)); }

void CMissionResultProcess23::OnFailure() {
  switch (m_reason) {
    case 0: {
      ReportSteps s = FeatDeadline(50057, 46345, 50058);
      s.historyLast = true;
      Deadline(s);
      break;
    }
    case 1: Abandoned(50063, 50064, 46346, 46347); break;
    default: break;
  }
}

// ---- 24 ----

bool CMissionOrderProcess24::IsAmongMostFamous(const CBushou* b) {
  CGameData* d = GetGameDataOfDoc();
  int above = 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* o = d->GetBushou(i);
    // Only active officers with strictly greater fame count. Those with equal fame do not push him
    // down, and he never counts against himself.
    if (IsValidBushou(o) && o->IsActive() && o->GetFame() > b->GetFame()) ++above;
  }
  // With 29 officers above him he still qualifies, with 30 he no longer does.
  return above < 30;
}

int CMissionOrderProcess24::MonthsToDue() {
  // Puts the end in January of an odd year. March of an even year gives 37 - 3 = 34 months, to the
  // January three years on; March of an odd year gives 49 - 3 = 46, to the January four years on.
  // The term thus runs from 25 to 48 months.
  return (CMissionProcess::Year() % 2 == 0 ? 37 : 49) - CMissionProcess::Month();
}

bool CMissionOrderProcess24::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  const CBushou* b = GetBushou();
  // He must not have the skill yet, because Judge takes its mere presence as success.
  return b->IsStatusIn(kStatusMaskServing) && !b->HasSkill(kSkillStigmata) && b->CountSkills() >= 10 &&
         b->CountSoubi() >= 5 && IsAmongMostFamous(b);
}

void CMissionOrderProcess24::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetPlayerByteFlag();
}

int CMissionOrderProcess24::Confirm() {
  InterviewLines l;
  l.envoy = 50065;
  l.rulerO = 50066;
  l.rulerC = 50067;
  l.vassalC = 50068;
  l.question = 50069;
  l.refusal = 50070;
  l.accepted = 50076;
  l.refusedO = 50071;
  l.refusedC = 50074;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

int CMissionResultProcess24::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  if (b->HasSkill(kSkillStigmata)) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

// Brings a reward of 1000, where the other three feats bring 300.
void CMissionResultProcess24::OnSuccess() { Success(FeatSuccess(50079, 46349, 50080, 1000)); }

void CMissionResultProcess24::OnFailure() {
  switch (m_reason) {
    case 0: Deadline(FeatDeadline(50085, 46350, 50086)); break;
    case 1: Abandoned(50091, 50092, 46351, 46352); break;
    default: break;
  }
}

// ---- 25 ----

bool CMissionOrderProcess25::ExistsUnheldSeijuu() {
  CGameData* d = GetGameDataOfDoc();
  for (int i = 0; i < kItemCount; ++i) {
    CItem* item = d->GetItem(i);
    // An item whose holder is not a valid officer counts as free; the first one found settles the
    // question.
    if (IsValidItem(item) && item->IsSeijuu() && !IsValidBushou(item->GetHolder())) return true;
  }
  return false;
}

bool CMissionOrderProcess25::Check(int arg) {
  if (!CMissionOrderProcess::Check(arg)) return false;
  const CBushou* b = GetBushou();
  // Needs the very skill that mission 24 is about, so that feat can open the way to this one. He
  // must hold no beast yet, and one must still be free.
  return b->IsStatusIn(kStatusMaskServing) && b->HasSkill(kSkillStigmata) && !b->HasSeijuu() && ExistsUnheldSeijuu();
}

void CMissionOrderProcess25::Announce() {
  const CBushou* b = GetBushou();
  // Having either of these two skills cuts the term from 36 months to 12.
  SetMonths(b->HasSkill(kSkillDuel) || b->HasSkill(kSkillPeerless) ? 12 : 36);
}

int CMissionOrderProcess25::Confirm() {
  InterviewLines l;
  l.envoy = 50093;
  l.rulerO = 50094;
  l.rulerC = 50095;
  l.vassalC = 50096;
  l.question = 50097;
  l.refusal = 50098;
  l.accepted = 50104;
  l.refusedO = 50099;
  l.refusedC = 50102;
  l.refusalCostsLoyalty = true;
  return Interview(l);
}

int CMissionResultProcess25::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  // Any sacred beast will do, not one named at the start. Since Check turned away those who held
  // one, having one now means it was gained during the mission.
  if (b->HasSeijuu()) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess25::OnSuccess() { Success(FeatSuccess(50107, 46354, 50108, 300)); }

void CMissionResultProcess25::OnFailure() {
  switch (m_reason) {
    case 0: Deadline(FeatDeadline(50113, 46355, 50114)); break;
    case 1: Abandoned(50119, 50120, 46356, 46357); break;
    default: break;
  }
}
