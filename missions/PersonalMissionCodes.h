/*
 * Declares, for each mission code, an order class that decides whether an officer gets the
 * mission, for how long and with what questions, and a result class that judges it and reports the
 * end. The two are separate objects and share no fields declared here, so a result cannot read the
 * target its order chose from the order's members. Choosing and counting helpers are static, which
 * lets them run on an officer without an order object. Several target fields start at the same
 * value their chooser gives for none, and the two must be changed together.
 */
#pragma once
// Missions of office, grade and court rank (4, 6, 13), treasures (14, 15),
// talent (9), the tournament (16, 17), the poetry contest (18, 19), a
// landmark (21) and personal feats (20, 23, 24, 25).
#include "missions/MemberMission.h"

class CRank;
class CShougun;

// ---- 4: be appointed governor or strategist ----
class CMissionOrderProcess04 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  // The code passed up here must be the one this pair is registered under in
  // InstallPersonalMissions, as in the other orders below.
  CMissionOrderProcess04(CBushou* officer, CTask* parent) : CInterviewOrder(4, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  int Confirm() override;
  // No Assign override goes with it: the mission has no target to store, since Judge looks at the
  // office the officer holds at that time.
  void AfterAssign() override { History(46216, 8); }

  // One measure for the officer, the governors and his colleagues, so their worths can be
  // subtracted from each other.
  static int GetOfficeWorth(const CBushou* b);
  static int GetGrowthRate(const CBushou* b);
  // Months to rise to office; 0 when out of reach (up to 62).
  static int GetOfficeMonths(CBushou* officer);
};

// Judge leaves in m_kind which office was won and OnSuccess reads it, so both have to run on the
// same object.
class CMissionResultProcess04 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;

 private:
  // 1 for strategist, 0 for governor; -1 until Judge sees an appointment. OnSuccess treats
  // whatever is not 1 as governor.
  int m_kind = -1;
};

// ---- 6: earn the merit of the next grade ----
class CMissionOrderProcess06 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess06(CBushou* officer, CTask* parent) : CInterviewOrder(6, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46229, 14); }
  // Months to the next grade's merit; 0 for grades without a next one.
  static int GetMonthsNeeded(const CBushou* b);

 protected:
  MissionWords Words() const override;

 private:
  int m_grade = 255;
};

class CMissionResultProcess06 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;

 protected:
  // Declared again here because a result object cannot reach the order's m_grade.
  MissionWords Words() const override;
};

// ---- 13: a higher court rank for the force ----
class CMissionOrderProcess13 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess13(CBushou* officer, CTask* parent) : CInterviewOrder(13, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46282, 1); }
  static int ForceRank(const CBushou* b);  // 20 when none
  static int ChooseTargetRank(const CBushou* b);
  // Takes the target as an argument because a static method cannot see m_rank.
  static int GetMonthsFor(const CBushou* b, int target);

 protected:
  MissionWords Words() const override;

 private:
  // Starts at -1, while ForceRank answers 20 for none; the two values must not be mixed up.
  int m_rank = -1;
};

class CMissionResultProcess13 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardPolitics(); }

 protected:
  MissionWords Words() const override;
};

// ---- 14, 15: treasures ----
// Orders offered to rulers only.
class CKunshuMissionOrderProcess : public CMissionOrderProcess {
 public:
  using CMissionOrderProcess::CMissionOrderProcess;
  // Missions 14 and 15 take this class as the base of CInterviewOrder, so their own Check has to
  // call this one for the ruler condition to hold.
  bool Check(int arg) override;
};

class CMissionOrderProcess14 : public CInterviewOrder<CKunshuMissionOrderProcess> {
 public:
  CMissionOrderProcess14(CBushou* officer, CTask* parent) : CInterviewOrder(14, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46287, 1); }
  static CItem* ChooseItem(const CBushou* b);

 protected:
  MissionWords Words() const override;

 private:
  // Null until an item is assigned; the class declares no destructor that would free it.
  CItem* m_item = nullptr;
};

class CMissionResultProcess14 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }

 protected:
  MissionWords Words() const override;
};

class CMissionOrderProcess15 : public CInterviewOrder<CKunshuMissionOrderProcess> {
 public:
  CMissionOrderProcess15(CBushou* officer, CTask* parent) : CInterviewOrder(15, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46288, 1); }
  // The kind (12 when none) and how many more to hold.
  static void ChooseKind(const CBushou* b, int& kind, int& amount);

 protected:
  MissionWords Words() const override;

 private:
  // Starts at the value ChooseKind uses for none, so an order that has not chosen yet reads as
  // having no kind; m_amount goes with it and has meaning only beside a kind.
  int m_kind = 12;
  int m_amount = 0;
};

class CMissionResultProcess15 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }

 protected:
  MissionWords Words() const override;
};

// ---- 9: recruit officers with an ability ----
class CMissionOrderProcess09 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess09(CBushou* officer, CTask* parent) : CInterviewOrder(9, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  // The ability index 0-35, 255 when none.
  static int ChooseAbility(const CBushou* b);
  static bool HasAbility(const CBushou* b, int ability);

 protected:
  MissionWords Words() const override;

 private:
  // 255 lies outside the 0-35 index range, so it cannot be taken for an ability, index 0 included.
  int m_ability = 255;
};

class CMissionResultProcess09 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }
  int CountRecruits() const;

 protected:
  MissionWords Words() const override;
};

// ---- 16, 17: the tournament ----
// Months from now to month 6 of the next even year (0 in that month).
int GetMonthsToTournament();

// Adds nothing to the territory order: Check called through this name runs the inherited one. It
// gives 16 and 17 a common base where a shared condition could go.
class CTournamentMissionOrderProcess : public CTerritoryMissionOrderProcess {
 public:
  using CTerritoryMissionOrderProcess::CTerritoryMissionOrderProcess;
};

class CMissionOrderProcess16 : public CInterviewOrder<CTournamentMissionOrderProcess> {
 public:
  CMissionOrderProcess16(CBushou* officer, CTask* parent) : CInterviewOrder(16, officer, parent) {}
  bool Check(int arg) override;
  // The extra month puts the deadline one past the tournament month and keeps the length above
  // zero: 3 months off gives 4, and in the tournament month itself 0 gives 1.
  void Announce() override { SetMonths(GetMonthsToTournament() + 1); }
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46297, 5); }
};

class CMissionResultProcess16 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }
};

class CMissionOrderProcess17 : public CInterviewOrder<CTournamentMissionOrderProcess> {
 public:
  CMissionOrderProcess17(CBushou* officer, CTask* parent) : CInterviewOrder(17, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override { SetMonths(GetMonthsNeeded(GetBushou())); }
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46304, 14); }
  static int GetMonthsNeeded(CBushou* officer);
};

class CMissionResultProcess17 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardWar(); }
};

// ---- 18, 19: the poetry contest ----
// Months from now to month 6 of the next odd year (0 in that month).
int GetMonthsToPoetryContest();

class CPoetryMissionOrderProcess : public CTerritoryMissionOrderProcess {
 public:
  using CTerritoryMissionOrderProcess::CTerritoryMissionOrderProcess;
};

class CMissionOrderProcess18 : public CInterviewOrder<CPoetryMissionOrderProcess> {
 public:
  CMissionOrderProcess18(CBushou* officer, CTask* parent) : CInterviewOrder(18, officer, parent) {}
  bool Check(int arg) override;
  // One month past the contest: in month 4 of an odd year the count is 2 and the mission lasts 3.
  void Announce() override { SetMonths(GetMonthsToPoetryContest() + 1); }
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46312, 5); }
};

class CMissionResultProcess18 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }
};

class CMissionOrderProcess19 : public CInterviewOrder<CPoetryMissionOrderProcess> {
 public:
  CMissionOrderProcess19(CBushou* officer, CTask* parent) : CInterviewOrder(19, officer, parent) {}
  bool Check(int arg) override;
  // Repeats the calculation that Check uses to refuse 0, so a mission that gets this far has the
  // contest lead time plus one.
  void Announce() override { SetMonths(GetMonthsNeeded(GetBushou())); }
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46319, 14); }
  // Has two outcomes: 0 when the officer cannot catch up with the best rivals in time, or the
  // months to the contest plus one. It is not a count of the training months.
  static int GetMonthsNeeded(CBushou* officer);
};

class CMissionResultProcess19 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  // Intelligence for winning, where hosting in mission 18 rewards charisma.
  void OnAfterSuccess() override { RewardIntelligence(); }
};

// ---- 21: visit a landmark ----
class CMissionOrderProcess21 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess21(CBushou* officer, CTask* parent) : CInterviewOrder(21, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46332, 8); }
  static CToshi* ChooseToshi(const CBushou* b);

 protected:
  MissionWords Words() const override;

 private:
  CToshi* m_toshi = nullptr;
};

class CMissionResultProcess21 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardIntelligence(); }

 protected:
  MissionWords Words() const override;
};

// ---- 20, 23, 24, 25: personal feats ----
// Whether a city of this feature teaches the skill.
bool ToshiTeachesSkill(int feature, int skill);

class CMissionOrderProcess20 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess20(CBushou* officer, CTask* parent) : CInterviewOrder(20, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46327, 15); }
  // 32 when no city of his force teaches a skill he lacks.
  static int ChooseTeachableSkill(const CBushou* b);

 protected:
  MissionWords Words() const override;

 private:
  // 32 is also ChooseTeachableSkill's answer for none, so the starting state and a failed choice
  // look alike to code that tests it.
  int m_skill = 32;
};

class CMissionResultProcess20 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }

 protected:
  MissionWords Words() const override;
};

class CMissionOrderProcess23 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess23(CBushou* officer, CTask* parent) : CInterviewOrder(23, officer, parent) {}
  bool Check(int arg) override;
  // The calendar plays no part here: 18 months when LongMissions() holds, otherwise 12.
  void Announce() override { SetMonths(member::LongMissions() ? 18 : 12); }
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46343, 8); }
};

class CMissionResultProcess23 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardWar(); }
};

class CMissionOrderProcess24 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess24(CBushou* officer, CTask* parent) : CInterviewOrder(24, officer, parent) {}
  bool Check(int arg) override;
  // No month is added, unlike missions 16 and 18: MonthsToDue already counts to the due month.
  void Announce() override { SetMonths(MonthsToDue()); }
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override { History(46348, 15); }
  static bool IsAmongMostFamous(const CBushou* b);
  // To month 1 of the first odd year at least three years on.
  static int MonthsToDue();
};

class CMissionResultProcess24 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }
};

class CMissionOrderProcess25 : public CInterviewOrder<CMissionOrderProcess> {
 public:
  CMissionOrderProcess25(CBushou* officer, CTask* parent) : CInterviewOrder(25, officer, parent) {}
  bool Check(int arg) override;
  // As with mission 4, there is no Assign override beside this, and so no target field to fill.
  void Announce() override;
  int Confirm() override;
  void AfterAssign() override { History(46353, 15); }
  // Asks about the world at large and takes no officer, so at a given moment its answer is the
  // same for whoever is offered the mission.
  static bool ExistsUnheldSeijuu();
};

class CMissionResultProcess25 : public CMemberResultProcess {
 public:
  using CMemberResultProcess::CMemberResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardWar(); }
};
