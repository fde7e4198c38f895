#pragma once
// The computer's plans of the officers' roles: a free officer taking service,
// raising an uprising with the free officers he knows or wandering on; a
// strong general or governor moving to the front; a general proposing city
// work to his commander; a discontented governor going over to another
// force with his city or declaring himself independent.
#include <span>

#include "turn/CommandNode.h"
#include "turn/PlanMakers.h"

// Particular officers of the scenario data who never take service.
int NeverSeeksService(const CBushou* officer);

// 仕官: service under the governor of the city he stays in.
class CSeekServicePlan : public CPersonalPlan {
 public:
  CSeekServicePlan(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  CTask* MakeAction() override;
};

// 起義: a new force in an unowned city with the free officers he knows.
class CUprisingPlan : public CPersonalPlan {
 public:
  CUprisingPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  const CBushouList& GetSupporters() const { return m_supporters; }

 private:
  // Whether he stands first among the free officers of his city.
  bool LeadsHisCity() const;
  CBushouList m_supporters{50};
};

// 流浪: on to another city.
class CWanderPlan : public CActionPlan {
 public:
  CWanderPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  // The percent chance of setting out this month.
  int GetWanderChance() const;
  // Where he would go; the none city when nowhere.
  CToshi* ChooseDestination() const;
};

// 移動 of a strong general or governor away from the front.
class CFrontMovePlan : public CMovePlan {
 public:
  CFrontMovePlan(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  bool Start() override;
  CTask* MakeAction() override;
  int GetMoveChance() const;

 private:
  CToshiList m_frontier{10};
};

// 提議: a general proposes city work to the officer commanding his city.
class CProposalPlan : public CMovePlan {
 public:
  CProposalPlan(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  CTask* MakeAction() override;
  // The commands tried in order, -1 for an empty slot; draws once.
  void GetProposalOrder(int order[6]) const;
  // The proposal form of one command, or null for an index that has none
  // or a city without anyone to approve it.
  CTask* MakeProposal(int index);
};

// 反叛 of a governor: over to another force with his city, or independence.
class CGovernorRebelPlan : public CRebelPlan {
 public:
  CGovernorRebelPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  // The force he would go over to; the none force when there is none.
  CKunshu* ChooseForceToJoin() const;
};

// Every free officer of the game who may follow the leader, in table order.
int CollectFreeFollowers(CBushouList& out, CBushou* leader);
// Keeps the first n of the list after sorting it by each one's intimacy with
// the leader, closest first.
void KeepClosest(CBushouList& list, CBushou* leader, int n);

// The role plans and the personal plans, by strategy kind and command.
std::span<const PlanEntry> OfficerPlans();
