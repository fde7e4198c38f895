/*
 * Trains one of an officer's four abilities, alone or under a teacher, and answers who may teach,
 * how willing he is, how much is learned and whether a skill comes with it. Callers name the
 * ability by its column number, which TanrenAbilityIndex turns into 0 to 3. CTanrenAction works
 * out gain and skill from the learner's state at that moment, so Execute notes base and experience
 * first and reports the difference at the end. Finish then marks the teacher, and that mark bars a
 * player's second lesson while the monthly rule is on.
 */
#include "commands/actions/TanrenAction.h"

#include "engine/MessageFormat.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/ListFilters.h"
#include "world/NameTables.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// Skill numbers must lie in 0 to 31, one bit each. The unsigned 1u matters for skill 31, whose bit
// is the top one of the mask; Bits({0, 3}) gives 1 + 8 = 9.
constexpr std::uint32_t Bits(std::initializer_list<int> skills) {
  std::uint32_t m = 0;
  for (int s : skills) m |= 1u << s;
  return m;
}

// Who will teach whom: rows the learner's status, columns the teacher's.
constexpr int kWillingness[5][5] = {
    {100, 100, 100, 100, 20}, {-10, 0, -5, 100, 10}, {0, 100, 100, 100, 15}, {-15, -5, -10, 0, 5}, {-20, -10, -15, -5, 0},
};

// The limits bind training only while abilities are known in part: the same
// switch that keeps an officer's limit below 100 everywhere else (the new
// game's hidden-ability choice), so that training never carries an ability
// past the limit the rest of the game keeps.
bool LimitsKept() {
  // Without a valid record this is false, and training then runs on the unlimited gains.
  CGameRecord* r = CCommandTreeProcess::Record();
  return IsValidGameRecord(r) && r->IsAbilityHidden();
}

bool OneLessonAMonth() {
  CGameRecord* r = CCommandTreeProcess::Record();
  return IsValidGameRecord(r) && r->IsStateFlag4();
}

// He already took this month's lesson from that teacher.
bool AlreadyTaught(CBushou* learner, CBushou* teacher) {
  // Only a player's officer is held to one lesson; a computer learner passes here even when the
  // teacher bears the mark.
  return OneLessonAMonth() && IsPlayerBushou(learner) && teacher->WasLearnedFromBy(learner);
}

bool IsTeacherFor(CBushou* learner, int ability, CBushou* candidate) {
  return IsValidBushou(candidate) && candidate != learner && candidate->IsActive() &&
         GetTanrenBase(candidate, ability) > GetTanrenBase(learner, ability) && !AlreadyTaught(learner, candidate);
}

}  // namespace

int TanrenAbilityIndex(int ability) {
  switch (ability) {
    case kTanrenWar: return 0;
    case kTanrenIntelligence: return 1;
    case kTanrenPolitics: return 2;
    case kTanrenCharisma: return 3;
    default: return -1;
  }
}

int GetTanrenBase(const CBushou* b, int ability) {
  const int i = TanrenAbilityIndex(ability);
  return (i >= 0 && IsValidBushou(b)) ? b->GetBaseAbility(i) : 0;
}

int GetTanrenExp(const CBushou* b, int ability) {
  if (!IsValidBushou(b)) return 0;
  switch (TanrenAbilityIndex(ability)) {
    case 0: return b->GetWarExp();
    case 1: return b->GetIntelligenceExp();
    case 2: return b->GetPoliticsExp();
    case 3: return b->GetCharismaExp();
    default: return 0;
  }
}

int GetTanrenLimit(const CBushou* b, int ability) {
  if (!IsValidBushou(b)) return 0;
  switch (TanrenAbilityIndex(ability)) {
    case 0: return b->GetWarKnown();
    case 1: return b->GetIntelligenceKnown();
    case 2: return b->GetPoliticsKnown();
    case 3: return b->GetCharismaKnown();
    default: return 0;
  }
}

int FindTanrenTeachers(CBushouList& list, CBushou* learner, int ability) {
  list.RemoveAll();
  if (!IsValidBushou(learner) || TanrenAbilityIndex(ability) < 0 || !IsValidToshi(learner->GetToshi())) return 0;
  // Only the city's active officers (statuses 0 to 4) teach: one not yet
  // found or not yet come forth is listed there but gives no lesson.
  CBushouList here(50);
  learner->GetToshi()->GetActiveBushou(here);
  for (CGameObject* o : here) {
    auto* b = static_cast<CBushou*>(o);
    if (IsTeacherFor(learner, ability, b)) list.AddTail(b);
  }
  return list.GetCount();
}

int GetTanrenWillingness(CBushou* learner, CBushou* teacher) {
  if (!IsValidBushou(learner) || !IsValidBushou(teacher) || learner == teacher) return 0;
  const int ls = learner->GetStatus(), ts = teacher->GetStatus();
  // The table knows the five active statuses only.
  if (ls < 0 || ls > 4 || ts < 0 || ts > 4) return 0;
  // Learner status 1 and teacher status 0 start at -10; with intimacy 40 and health 1 the result
  // is -10 + 80 - 10 = 60. Nothing is clamped, so close friends can pass 100 and a poor match can
  // fall below 0.
  return kWillingness[ls][ts] + 2 * learner->GetIntimacy(teacher) - 10 * learner->GetHealth();
}

int TanrenWillingnessKey(ListArg* block) {
  return GetTanrenWillingness(reinterpret_cast<CBushou*>(block[1]), ListElement<CBushou>(block));
}

std::uint32_t TanrenFeatureSkills(int feature) {
  switch (feature) {
    case 0: return Bits({3, 15, 21, 22, 23, 26, 27});
    case 1: return Bits({0, 3, 4, 5, 6, 7, 8, 15, 16, 17, 21, 22, 23, 26, 27});
    case 2: return Bits({3, 9, 10, 11, 15, 21, 22, 23, 26, 27});
    case 3: return Bits({1, 3, 12, 15, 18, 19, 21, 22, 23, 26, 27});
    case 4: return Bits({3, 13, 14, 15, 20, 21, 22, 23, 26, 27});
    default: return 0;
  }
}

// A skill may stand under several abilities. PickSkill intersects this mask with the city's:
// feature 0 and war share skill 15 alone.
std::uint32_t TanrenAbilitySkills(int ability) {
  switch (TanrenAbilityIndex(ability)) {
    case 0: return Bits({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    case 1: return Bits({6, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    case 2: return Bits({0, 1, 2, 6, 7, 12, 26, 27});
    case 3: return Bits({2, 19, 25, 27, 28, 29, 30, 31});
    default: return 0;
  }
}

// Training alone is given as a null teacher, kept as the none object so that
// IsValidBushou(m_teacher) tells the two kinds of training apart in the methods below.
CTanrenAction::CTanrenAction(CTask* parent, CBushou* officer, CBushou* teacher, int ability, int freeLesson)
    : CPersonalAction(parent, CMD_DRILL, officer),
      m_teacher(teacher ? teacher : NoneBushou()),
      m_ability(ability),
      m_free(freeLesson ? 1 : 0) {}

bool CTanrenAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  if (TanrenAbilityIndex(m_ability) < 0) {
    SetReasonId(4008);
    return false;
  }
  if (!IsValidBushou(m_teacher)) return true;
  if (AlreadyTaught(GetBushou(), m_teacher)) {
    SetReasonText("這個月已經學習完了。");
    return false;
  }
  if (GetTanrenBase(GetBushou(), m_ability) < GetTanrenBase(m_teacher, m_ability)) return true;
  SetReasonText("學習武將的能力太低。");
  return false;
}

// Three values steer the gain: b, the teacher's lead capped at 20; room, what is left to the
// limit; and the training skill. For a learner at 60, a teacher at 75 and a limit of 90, b is 15
// and room 30. Without limits that gives r + 75 with the skill and r + 50 without; with limits
// kept, r + 35 and r + 26, since 3 * 15 / 4 is cut to 11.
int CTanrenAction::GetLessonGain() const {
  CBushou* learner = GetBushou();
  const int l = GetTanrenBase(learner, m_ability);
  const int b = IsValidBushou(m_teacher) ? MinInt(20, MaxInt(GetTanrenBase(m_teacher, m_ability) - l, 0)) : 0;
  const int room = GetTanrenLimit(learner, m_ability) - l;
  const bool skilled = IsValidBushou(learner) && learner->HasSkill(kSkillTraining);
  if (!LimitsKept()) {
    const int r = RandomInt(11);
    if (skilled) return b > 0 ? r + 3 * b + 30 : r + 25;
    return b > 0 ? r + 2 * b + 20 : r + 15;
  }
  // Near his limit the lesson teaches less, and at it mostly nothing.
  if (skilled) {
    if (room > 20) return RandomInt(11) + b + 20;
    // With 11 to 20 points of room the full gain is certain. From 10 down a draw is set against
    // room * 10, so 4 points left give a threshold of 40, and a miss earns a single point.
    if (room > 0) {
      const int r = RandomInt(11);
      return (room > 10 || Random(100, 1) < room * 10) ? r + room + b : 1;
    }
    const int r = RandomInt(9);
    return Random(100, 1) < 10 ? r + 2 : 1;
  }
  if (room > 20) return RandomInt(6) + (3 * b) / 4 + 15;
  if (room > 0) {
    const int r = RandomInt(6);
    return (room > 10 || Random(100, 1) < room * 10) ? r + (3 * (b + room)) / 4 : 1;
  }
  // Reached with no room left, also when the base value already stands above the limit and room is
  // negative.
  const int r = RandomInt(4);
  return Random(100, 1) < 10 ? r + 2 : 1;
}

int CTanrenAction::GetRefusalGain() const {
  if (!LimitsKept()) return RandomInt(2) + 4;
  CBushou* learner = GetBushou();
  const int room = GetTanrenLimit(learner, m_ability) - GetTanrenBase(learner, m_ability);
  if (room > 10 || (room > 0 && Random(100, 1) <= room * 10)) return RandomInt(2) + 2;
  return 1;
}

// With a teacher only a free lesson can pass on a skill. Alone it depends on the learner's
// reputation in the city: 70 gives 70 / 20 = 3, and 100 or more stays at 5.
int CTanrenAction::GetSkillChance() const {
  if (IsValidBushou(m_teacher)) return m_free ? 100 : 0;
  CBushou* learner = GetBushou();
  CToshi* city = IsValidBushou(learner) ? learner->GetToshi() : NoneToshi();
  if (!IsValidToshi(city)) return 0;
  return ClampInt(learner->GetToshiReputation(city) / 20, 0, 5);
}

int CTanrenAction::PickSkill() const {
  CBushou* learner = GetBushou();
  if (!IsValidBushou(learner)) return kNoSkill;
  std::uint32_t candidates = 0;
  if (IsValidBushou(m_teacher)) {
    // A teacher passes on what he knows himself, never the last two skills.
    candidates = m_teacher->GetOwnSkills() & 0x3FFFFFFFu;
  } else {
    CToshi* city = learner->GetToshi();
    candidates = IsValidToshi(city) ? TanrenFeatureSkills(city->GetFeature()) : 0;
    // Nine times in ten the skill must suit both city and ability; otherwise any skill of the
    // city's feature will do.
    if (RandomPercent(90)) candidates &= TanrenAbilitySkills(m_ability);
  }
  candidates &= ~learner->GetOwnSkills();
  if (candidates == 0) return kNoSkill;
  // The search runs round from a random start and takes the first candidate it meets, so a skill
  // after a long gap is likelier. With 3 and 15 left, starts 4 to 15 find 15 and the other twenty
  // find 3.
  const int start = RandomInt(32);
  for (int i = 0; i < 32; ++i) {
    const int bit = (start + i) % 32;
    if (candidates & (1u << bit)) return bit;
  }
  return kNoSkill;
}

int CTanrenAction::AddGain(int amount) {
  CBushou* b = GetBushou();
  // Silent: the lesson reports the experience gained and the new base value
  // itself once it is over.
  switch (TanrenAbilityIndex(m_ability)) {
    case 0: return b->AddWarExp(amount, 2);
    case 1: return b->AddIntelligenceExp(amount, 2);
    case 2: return b->AddPoliticsExp(amount, 2);
    case 3: return b->AddCharismaExp(amount, 2);
    default: return 0;
  }
}

// A player's officer is asked even about a free lesson. For the others a free lesson is agreed at
// once, and a paid one is drawn against the willingness.
int CTanrenAction::TeacherConsents() {
  if (m_teacher->IsPlayer()) return AskYesNo(FormatWorldMessage(1093, {GetBushou(), m_teacher}));
  return m_free || RandomPercent(GetTanrenWillingness(GetBushou(), m_teacher));
}

int CTanrenAction::Execute() {
  CBushou* learner = GetBushou();
  if (!IsValidBushou(learner)) return 0;
  const int baseBefore = GetTanrenBase(learner, m_ability);
  const int expBefore = GetTanrenExp(learner, m_ability);
  const bool humanLearner = IsPlayerBushou(learner);
  m_skill = kNoSkill;
  if (IsValidBushou(m_teacher)) {
    const bool human = humanLearner || IsPlayerBushou(m_teacher);
    if (IsPlayerBushou(m_teacher)) DoShowMessage(FormatWorldMessage(1090, {learner}));
    if (human)
      ShowBushouSpeech(learner, FormatWorldMessageWith(1091, {learner, m_teacher}, {ColumnCaption(m_ability)}));
    if (TeacherConsents()) {
      // The skill comes before the gain here, so one just passed on already counts in
      // GetLessonGain; in training alone the gain is added first.
      const int pick = PickSkill();
      if (pick != kNoSkill && RandomPercent(GetSkillChance())) {
        learner->AddSkill(1u << pick);
        m_skill = pick;
        if (human) ShowBushouSpeech(m_teacher, FormatWorldMessage(1096, {m_teacher, learner}));
      } else if (human) {
        ShowBushouSpeech(m_teacher, FormatWorldMessage(1094, {m_teacher, learner}));
      }
      AddGain(GetLessonGain());
      learner->AddIntimacy(m_teacher, 1);
      if (humanLearner) ShowBushouSpeech(learner, FormatWorldMessage(1084, {learner}));
    } else {
      // A refusal still teaches a little, but costs a point of intimacy where a lesson taken adds
      // one.
      AddGain(GetRefusalGain());
      learner->SubIntimacy(m_teacher, 1);
      if (human) {
        ShowBushouSpeech(m_teacher, FormatWorldMessage(1099, {m_teacher, learner}));
        ShowBushouSpeech(learner, FormatWorldMessage(1102, {learner, m_teacher}));
      }
    }
  } else {
    AddGain(GetLessonGain());
    if (humanLearner) ShowBushouSpeech(learner, FormatWorldMessage(1084, {learner}));
    if (RandomPercent(GetSkillChance())) {
      const int pick = PickSkill();
      if (pick != kNoSkill) {
        learner->AddSkill(1u << pick);
        m_skill = pick;
      }
    }
  }
  // A base point stands for 100 experience, so a rise in the base value is added back: from 60
  // with 90 to 61 with 15 is 15 + 100 - 90 = 25. This counts what the officer really received, not
  // what AddGain was asked to add.
  m_gained = MaxInt(GetTanrenExp(learner, m_ability) + 100 * (GetTanrenBase(learner, m_ability) - baseBefore) -
                        expBefore,
                    0);
  if (humanLearner) ReportGain(baseBefore, expBefore);
  return 0;
}

void CTanrenAction::ReportGain(int baseBefore, int /*expBefore*/) {
  CBushou* learner = GetBushou();
  ReportBushouChange(learner, m_ability, m_gained, 87);
  if (GetTanrenBase(learner, m_ability) != baseBefore) ReportObjectChange(learner, m_ability + 1, -1, 17);
  if (m_skill != kNoSkill) DoShowMessage(FormatWorldMessageWith(1089, {learner}, {SkillName(m_skill)}), 1);
}

void CTanrenAction::PayCosts() {
  if (!m_free) CPersonalAction::PayCosts();
}

// The mark is set for computer learners too, though AlreadyTaught heeds it only for a player.
void CTanrenAction::Finish() {
  CPersonalAction::Finish();
  // Asked is asked: a refused lesson counts for the month too.
  if (IsValidBushou(m_teacher)) m_teacher->MarkLearnedFromBy(GetBushou());
}
