#pragma once
// Mission 0 (conquer a province) and mission 5 (become the strategist).
#include "missions/MissionProcess.h"

class CMissionOrderProcess00 : public CTerritoryMissionOrderProcess {
 public:
  CMissionOrderProcess00(CBushou* officer, CTask* parent) : CTerritoryMissionOrderProcess(0, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  void Assign() override;
  int Confirm() override;
  void AfterAssign() override;

  // A province that borders the force with a city not its own and holds no
  // city of an ally.
  static bool IsCandidateShuu(CShuu* province, CBushou* officer);
  static CShuu* ChooseShuu(CBushou* officer);
  // 3 months for an unowned city, 6 for another force's.
  static int MonthsFor(CShuu* province, CBushou* officer);

 private:
  CShuu* m_shuu = NoneShuu();
};

class CMissionResultProcess00 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
};

class CMissionOrderProcess05 : public CMissionOrderProcess {
 public:
  CMissionOrderProcess05(CBushou* officer, CTask* parent) : CMissionOrderProcess(5, officer, parent) {}
  bool Check(int arg) override;
  void Announce() override;
  int Confirm() override;
  void AfterAssign() override;

  // The colleague he must overtake; the none officer when there is none.
  static CBushou* FindRival(CBushou* officer);
  // Monthly intelligence growth in fiftieths of a point.
  static int GetGrowthRate(CBushou* officer);
  // Months to catch up with the rival; 0 when out of reach.
  static int GetMonthsNeeded(CBushou* officer);
};

class CMissionResultProcess05 : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  int Judge() override;
  void OnSuccess() override;
  void OnFailure() override;
};
