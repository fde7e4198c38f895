#pragma once
// The computer ruler's own plans: envoys to the court, treaties broken,
// surrender demanded, allies called to a joint attack, alliances sought and
// gifts sent, and officers and stocks moved to where the force needs them.
#include <span>

#include "turn/CommandNode.h"
#include "turn/PlanMakers.h"
#include "world/ResourceTriple.h"

// The terms a ruler offers a force for an alliance: gold and months.
struct MissionTerms {
  int gold;
  int period;
};

class CDiplomacyPlan : public CActionPlan {
 public:
  CDiplomacyPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) override;
  int AskStrategistToPickActor(CBushou* s, CPlanChoice& choice, const CBushouList& actors) override;
  int AskStrategistToPickTarget(CBushou* s, CPlanChoice& choice, const CGameObjectList& targets) override;

  const CBushouList& GetEnvoys() const { return m_envoys; }
  // The forces a mission may go to: mid-friendly allies whose treaty runs
  // out within six months, or, without such allies, the forces that border
  // both this force and its target force.
  int CollectPartners(CKunshuList& out) const;
  MissionTerms GetMissionTerms(CKunshu* partner) const;
  CBushou* ProposedEnvoy() const { return m_envoy; }

 private:
  CBushouList m_envoys{50};
  CKunshuList m_partners{50};
  // What MakeAction decided, for the strategist's talk.
  int m_command = -1;
  CBushou* m_envoy = nullptr;
  CKunshu* m_partner = nullptr;
};

class CCourtPlan : public CActionPlan {
 public:
  CCourtPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int AskStrategistToPickActor(CBushou* s, CPlanChoice& choice, const CBushouList& actors) override;
  CBushou* ProposedEnvoy() const { return m_envoy; }

 private:
  CBushouList m_envoys{50};
  CBushou* m_envoy = nullptr;
};

// The court's gift an envoy from a city of this much gold brings.
int CourtGiftFor(int cityGold);

class CBreakAlliancePlan : public CActionPlan {
 public:
  CBreakAlliancePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;

 private:
  CBushouList m_envoys{50};
  CKunshuList m_forces{50};
};

class CSurrenderDemandPlan : public CActionPlan {
 public:
  CSurrenderDemandPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) override;

 private:
  CBushouList m_envoys{50};
  CKunshuList m_forces{50};
};

class CJointAttackPlan : public CActionPlan {
 public:
  CJointAttackPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) override;
  CToshi* GetTargetToshi() const { return m_target; }

 private:
  int DrawOffer(CKunshu* ally) const;
  CBushouList m_envoys{50};
  CKunshuList m_forces{50};
  CToshi* m_target = nullptr;
};

// Moves officers with gold, food and troops from the cities holding more
// officers than their weight asks for to those holding fewer, transfer
// after transfer within one step.
class CRulerMovePlan : public CActionPlan {
 public:
  CRulerMovePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int AfterAction() override;
  // Serving officers above the city's weight (negative: below); 0 for a
  // city where nobody serves or nobody can act.
  int GetBalance(const CToshi* city) const;

 private:
  CToshiList m_surplus{10};
  CToshiList m_deficit{10};
  ResourceTriple m_totals;
  int m_shareSum = 1;
};

// The ruler's plans of his strategy, by command (the appointments apart).
std::span<const PlanEntry> RulerPlans();
