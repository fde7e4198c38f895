#pragma once
// 鍛鍊: an officer trains one of his four abilities, alone or taught by a
// better officer of his city. The computer's training plan and the visit
// events use the teacher search, the willingness measure and the action.
#include <cstdint>

#include "commands/actions/PersonalAction.h"

// The abilities by the list column of their value in use.
constexpr int kTanrenWar = 12, kTanrenIntelligence = 15, kTanrenPolitics = 18, kTanrenCharisma = 21;
// "No skill" of the skill pick.
constexpr int kNoSkill = 32;

// 0-3 for the four ability columns, -1 for anything else.
int TanrenAbilityIndex(int ability);
// The officer's base value, experience and limit in that ability (0 for
// another column).
int GetTanrenBase(const CBushou* officer, int ability);
int GetTanrenExp(const CBushou* officer, int ability);
int GetTanrenLimit(const CBushou* officer, int ability);

// Fills the list with the officers of the learner's city who may teach him
// the ability; the count (0 for an invalid learner or ability, or a learner
// without a city).
int FindTanrenTeachers(CBushouList& list, CBushou* learner, int ability);
// How willing the teacher is, in percent (may be below 0 or above 100).
int GetTanrenWillingness(CBushou* learner, CBushou* teacher);
// The same as a list key over candidate teachers, the learner in block[1].
int TanrenWillingnessKey(ListArg* block);

// The skills a city of that feature, or training that ability, may give.
std::uint32_t TanrenFeatureSkills(int feature);
std::uint32_t TanrenAbilitySkills(int ability);

class CTanrenAction : public CPersonalAction {
 public:
  CTanrenAction(CTask* parent, CBushou* officer, CBushou* teacher, int ability, int freeLesson = 0);

  bool Check(int arg) override;
  int Execute() override;
  void Finish() override;
  void PayCosts() override;

  CBushou* GetTeacher() const { return m_teacher; }
  int GetAbility() const { return m_ability; }

  // The experience of a lesson taken (or of training alone), and of a
  // lesson the teacher refused.
  int GetLessonGain() const;
  int GetRefusalGain() const;
  // Percent chance of learning a skill.
  int GetSkillChance() const;
  // A skill number 0-31, or kNoSkill.
  int PickSkill() const;

 private:
  int TeacherConsents();
  int AddGain(int amount);
  void ReportGain(int baseBefore, int expBefore);

  CBushou* m_teacher;
  int m_ability;
  int m_free;
  int m_gained = 0;
  int m_skill = kNoSkill;
};
