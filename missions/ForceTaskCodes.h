#pragma once
// The force's tasks: take a city (1), equipment for the force (2), bring
// down a force (3), stock food (7), raise troops (8), develop the cities
// (10), spread a troop kind (11), learn a troop kind (12) and win the people
// of a city (22).
#include <cstdint>

#include "missions/MissionProcess.h"
#include "world/GameObjectList.h"

class CSoubi;

// ---- code 1: take a neighbouring city ----
class CMissionOrderProcess01 : public CTerritoryMissionOrderProcess {
 public:
  CMissionOrderProcess01(CBushou* officer, CTask* parent) : CTerritoryMissionOrderProcess(1, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  static bool IsCandidateToshi(CToshi* city, CBushou* officer);
  static CToshi* ChooseToshi(CBushou* officer);

 private:
  CToshi* m_toshi = NoneToshi();
};

class CMissionResultProcess01 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
};

// ---- code 22: win the people of a city ----
class CMissionOrderProcess22 : public CTerritoryMissionOrderProcess {
 public:
  CMissionOrderProcess22(CBushou* officer, CTask* parent) : CTerritoryMissionOrderProcess(22, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  static bool IsCandidateToshi(CToshi* city, CBushou* officer);
  static int GetToshiKey(CToshi* city, CBushou* officer);
  static CToshi* ChooseToshi(CBushou* officer);
  using CMissionOrderProcess::GetMonths;
  static int GetMonths(CToshi* city, CBushou* officer);
  static int MonthsFor(bool home, int standing, int intimacy, bool slowTrust);

 private:
  CToshi* m_toshi = NoneToshi();
};

class CMissionResultProcess22 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
};

// ---- code 7: stock food ----
class CMissionOrderProcess07 : public CMissionOrderProcess {
 public:
  CMissionOrderProcess07(CBushou* officer, CTask* parent) : CMissionOrderProcess(7, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  // The stock to reach and the months it takes (0: out of reach), for the
  // whole force of a ruler or strategist, else for his city.
  static std::int64_t GetTargetFood(CBushou* officer);
  // The arithmetic: the target for n officers leading `troops` in all, at
  // most `cap`; the month band for a shortfall at the given incomes.
  static std::int64_t TargetFor(std::int64_t officers, std::int64_t troops, std::int64_t cap);
  static int MonthsFor(std::int64_t target, std::int64_t stock, std::int64_t officers, std::int64_t goldIncome,
                       std::int64_t foodIncome);
  static std::int64_t GetStock(CBushou* officer);
  static int GetMonthsNeeded(CBushou* officer, std::int64_t target);

 private:
  std::int64_t m_target = 0;
};

class CMissionResultProcess07 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardPolitics(); }
};

// ---- code 8: raise the force's troops ----
class CMissionOrderProcess08 : public CTerritoryMissionOrderProcess {
 public:
  CMissionOrderProcess08(CBushou* officer, CTask* parent) : CTerritoryMissionOrderProcess(8, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  static std::int64_t GetForceTroops(CBushou* officer);
  static std::int64_t TargetFor(std::int64_t troops, std::int64_t officers);
  static int MonthsFor(std::int64_t target, std::int64_t troops, std::int64_t cities);
  static std::int64_t GetTargetTroops(CBushou* officer);
  static std::int64_t GetRecruitableTroops(CBushou* officer);
  static int GetMonthsNeeded(CBushou* officer);

 private:
  std::int64_t m_target = 0;
};

class CMissionResultProcess08 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardCharisma(); }
};

// ---- code 10: develop the cities ----
class CMissionOrderProcess10 : public CMissionOrderProcess {
 public:
  CMissionOrderProcess10(CBushou* officer, CTask* parent) : CMissionOrderProcess(10, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  // The goal in percent of the caps over the whole force; 0 for a force
  // without cities.
  static int GetDevelopmentGoal(CBushou* officer);
  static int GoalFor(std::int64_t have, std::int64_t caps);
  static int MonthsFor(std::int64_t shortfall, int hands);
  static bool IsUndevelopedToshi(const CToshi* city, int p);
  static int CollectUndevelopedToshi(CBushou* officer, int p, CToshiList& list);
  static int CountUndevelopedToshi(CBushou* officer, int p);
  using CMissionOrderProcess::GetMonths;
  static int GetMonths(CBushou* officer, int p);
  int GetTargetCount() const { return m_count; }
  int GetGoal() const { return m_goal; }

 private:
  int m_count = 0;
  int m_goal = 0;
};

class CMissionResultProcess10 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardPolitics(); }
  bool IsGoalMet() const;
};

// ---- code 3: bring down a bordering force ----
class CMissionOrderProcess03 : public CTerritoryMissionOrderProcess {
 public:
  CMissionOrderProcess03(CBushou* officer, CTask* parent) : CTerritoryMissionOrderProcess(3, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  static std::int64_t GetKunshuStrength(CKunshu* force);
  // Months to conquer `force`; -1 when either strength is 0.
  static int GetConquestMonths(CKunshu* force, CBushou* officer);
  static int ConquestMonthsFor(std::int64_t theirs, std::int64_t ours, int cities);
  // Up to 60 months always, up to 100 for a ruler ambitious enough.
  static bool ConquestAllowed(int months, int ambition);
  static bool IsCandidateKunshu(CKunshu* force, CBushou* officer);
  static CKunshu* ChooseKunshu(CBushou* officer);

 private:
  CKunshu* m_kunshu = NoneKunshu();
};

class CMissionResultProcess03 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
};

// ---- code 2: equipment for the force ----
class CMissionOrderProcess02 : public CRouteMissionOrderProcess {
 public:
  CMissionOrderProcess02(CBushou* officer, CTask* parent) : CRouteMissionOrderProcess(2, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  static int GetSoubiMonths(CBushou* officer, const CSoubi* kind);
  static bool IsCandidateSoubi(CBushou* officer, CSoubi* kind);
  static CSoubi* ChooseSoubi(CBushou* officer);

 private:
  CSoubi* m_soubi = NoneSoubi();
};

class CMissionResultProcess02 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardWar(); }
  // Did his own deeds open the production: a city he won with a source,
  // his own skills, or a skilled recruit of his?
  bool Contributed() const;
};

// ---- the troop kinds (codes 11 and 12) ----
// Can the city make the equipment now: its force's specialties, a skilled
// officer present, its place, its gold and technology.
bool CanToshiProduceSoubi(const CToshi* city, const CSoubi* kind);
bool HasProducingToshi(CKunshu* force, const CSoubi* kind);
int GetHeikaSoubiMonths(CBushou* officer, int kind);
bool HeikaSoubiSkillHoldersExist(int kind);

class CMissionOrderProcess11 : public CRouteMissionOrderProcess {
 public:
  CMissionOrderProcess11(CBushou* officer, CTask* parent) : CRouteMissionOrderProcess(11, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  // 0 no candidate, 1 a candidate, 2 a candidate few can lead yet.
  static int GetHeikaState(CBushou* officer, int kind);
  static int ChooseHeika(CBushou* officer);
  // The users to reach and the months for kind `kind`.
  static int GetTargetCount(CBushou* officer, int kind);
  using CMissionOrderProcess::GetMonths;
  static int GetMonths(CBushou* officer, int kind);

 private:
  int m_kind = -1;
  int m_count = 0;
};

class CMissionResultProcess11 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardWar(); }
};

class CMissionOrderProcess12 : public CTerritoryMissionOrderProcess {
 public:
  CMissionOrderProcess12(CBushou* officer, CTask* parent) : CTerritoryMissionOrderProcess(12, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;
  static int CountMissingHeikaSoubi(CBushou* officer, int kind);
  static bool IsCandidateHeika(CBushou* officer, int kind);
  static int ChooseHeika(CBushou* officer);

 private:
  int m_kind = -1;
};

class CMissionResultProcess12 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
  void OnAfterSuccess() override { RewardWar(); }
};
