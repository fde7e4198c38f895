#pragma once
// 仕官: a free officer asks the ruler of his city's force to take him in;
// 下野: a serving officer (a ruler too) leaves his force and stays free in
// his city, unless close friends hold him back.
#include "commands/actions/PersonalAction.h"

// The percent chance that a computer ruler takes the applicant in: his
// intimacy with the ruler, weighed by the ruler's view of people.
int GetShikanAcceptChance(const CBushou* applicant, const CBushou* ruler);

class CShikanAction : public CPersonalAction {
 public:
  CShikanAction(CTask* parent, CBushou* officer) : CPersonalAction(parent, CMD_ENTER_SERVICE, officer) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;

 private:
  int m_accepted = 0;
  int m_advice = 2;
};

class CGeyaAction : public CPersonalAction {
 public:
  CGeyaAction(CTask* parent, CBushou* officer) : CPersonalAction(parent, CMD_RESIGN, officer) {}
  int Execute() override;
  // The friends of the last Execute sorted into the three groups: those who
  // hold him back, those who give him money, the others.
  const CBushouList& GetHolders() const { return m_holders; }
  const CBushouList& GetGivers() const { return m_givers; }
  const CBushouList& GetOthers() const { return m_others; }

 private:
  void SortFriends(CBushou* officer);
  CBushouList m_holders{50}, m_givers{50}, m_others{50};
  int m_left = 0;
};
