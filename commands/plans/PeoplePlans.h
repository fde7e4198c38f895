#pragma once
// The computer's plans that work on people: recruiting free officers,
// searching for hidden talent, enticing the officers of the force it holds a
// grudge against, and the four stratagems against the city its city is set
// to work against.
#include <span>

#include "turn/CommandNode.h"
#include "turn/PlanMakers.h"

// The shared frame: the actors, the officer targets, and the actor and
// target the choice settles on.
class CPeoplePlan : public CActionPlan {
 public:
  CPeoplePlan(CTask* parent, int index, CBushou* officer);
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) override;
  int AskStrategistToPickActor(CBushou* s, CPlanChoice& choice, const CBushouList& actors) override;
  // An actor's chance against the target, or -1 where he cannot act on it.
  virtual int ChanceAgainst(CBushou* actor, CGameObject* target) = 0;
  virtual int GetLowestChance() const { return 50; }
  // The proposal and the words when the strategist picks another.
  virtual CString ProposalText(CBushou* s) = 0;
  virtual CString OtherChoiceText(CBushou* s, CBushou* pick) = 0;

  const CBushouList& GetActors() const { return m_actors; }
  const CBushouList& GetTargets() const { return m_targets; }
  CBushou* GetActor() const { return m_actor; }
  CGameObject* GetTarget() const { return m_target; }
  // Chooses the actor and the target: false when none can act.
  bool Choose(const CGameObjectList& targets);

 protected:
  // Keeps the actors able to act in their city by the command's cost.
  void KeepAbleActors(int (*ability)(const CBushou*), int low, int high);
  CBushouList m_actors{50};
  CBushouList m_targets{50};
  CBushou* m_actor = nullptr;
  CGameObject* m_target = nullptr;
  CBushou* m_strategist = nullptr;
};

// 攏絡 12, 流言 13, 埋伏 14, 破壞 15: against the delegation target city.
class CStratagemPlan : public CPeoplePlan {
 public:
  CStratagemPlan(CTask* parent, int index, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int ChanceAgainst(CBushou* actor, CGameObject* target) override;
  CString ProposalText(CBushou* s) override;
  CString OtherChoiceText(CBushou* s, CBushou* pick) override;
  CToshi* GetTargetCity() const { return m_city; }

 private:
  bool AgainstOfficers() const;
  CToshi* m_city = nullptr;
};
class CWinOverPlan : public CStratagemPlan {
 public:
  CWinOverPlan(CTask* parent, CBushou* officer);
};
class CRumorPlan : public CStratagemPlan {
 public:
  CRumorPlan(CTask* parent, CBushou* officer);
};
class CAmbushPlan : public CStratagemPlan {
 public:
  CAmbushPlan(CTask* parent, CBushou* officer);
};
class CSabotagePlan : public CStratagemPlan {
 public:
  CSabotagePlan(CTask* parent, CBushou* officer);
};

class CRecruitPlan : public CPeoplePlan {
 public:
  CRecruitPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int ChanceAgainst(CBushou* actor, CGameObject* target) override;
  int GetLowestChance() const override { return 20; }
  CString ProposalText(CBushou* s) override;
  CString OtherChoiceText(CBushou* s, CBushou* pick) override;
};

class CSearchPlan : public CPeoplePlan {
 public:
  CSearchPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int ChanceAgainst(CBushou* actor, CGameObject* target) override;
  CString ProposalText(CBushou* s) override;
  CString OtherChoiceText(CBushou* s, CBushou* pick) override;
};

class CEnticePlan : public CPeoplePlan {
 public:
  CEnticePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int ChanceAgainst(CBushou* actor, CGameObject* target) override;
  int GetLowestChance() const override { return 20; }
  int AskStrategistToPickActor(CBushou*, CPlanChoice&, const CBushouList&) override { return 0; }
  CString ProposalText(CBushou*) override { return CString(); }
  CString OtherChoiceText(CBushou*, CBushou*) override { return CString(); }
};

// The people plans of the shared plan factory, by command.
std::span<const PlanEntry> PeoplePlans();
