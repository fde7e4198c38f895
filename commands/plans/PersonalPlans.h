#pragma once
// The computer's plans for an officer's own affairs: training with a better
// officer of his city, leaving a force whose head he cannot bear, rising
// against it with his friends, and courting a player's officer.
#include "turn/CommandNode.h"

// Months between two drills of one ability, by growth type and ability
// index 0-3 (war, intelligence, politics, charisma); never 0.
int GetDrillPeriod(int growthType, int index);
// The drill action's ability code of an ability index 0-3, -1 otherwise.
int GetDrillAbility(int index);
// Which ability the officer considers this month (0-3).
int GetDrillIndex(const CBushou* officer, int elapsedMonths);
// Percent will to leave his force.
int GetResignWill(const CBushou* officer);

// 鍛鍊
class CDrillPlan : public CPersonalPlan {
 public:
  CDrillPlan(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  bool Start() override;
  CTask* MakeAction() override;
  int GetAbility() const { return m_ability; }
  // The teacher he turns to: the none officer when he trains alone.
  CBushou* ChooseTeacher();

 private:
  int m_ability = -1;
};

// 下野
class CResignPlan : public CPersonalPlan {
 public:
  CResignPlan(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  CTask* MakeAction() override;
};

// 反叛
class CRebellionPlan : public CRebelPlan {
 public:
  CRebellionPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  // The officers of his city close enough to him to rise with him.
  int CountCompanions() const;
};

// 交友: letter, gift or visit to the player's officer he is told to court.
class CBefriendPlan : public CPersonalPlan {
 public:
  CBefriendPlan(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  bool Start() override;
  CTask* MakeAction() override;
  CBushou* GetFriend() const { return m_friend; }
  bool WantsToGiveGift() const;

 private:
  CBushou* m_friend;
};
