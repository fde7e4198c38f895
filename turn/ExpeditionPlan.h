#pragma once
// The computer's expedition: whether an officer's city sends an army this
// month, against which neighbour, with whom, who commands, which troop kind
// each unit uses and which city of the force stands by in support.
#include "turn/CommandNode.h"

class CExpeditionPlan : public CActionPlan {
 public:
  CExpeditionPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) override;
  int AskStrategistToPickTarget(CBushou* s, CPlanChoice& choice, const CGameObjectList& targets) override;

  const CToshiList& GetTargets() const { return m_targets; }
  int GetArmySize() const { return m_armySize; }
  // The city the army marches on, from the targets.
  CToshi* ChooseTarget();
  // The city of the force that stands by the march on the target, or none.
  CToshi* ChooseSupportCity(CToshi* target) const;

 private:
  CBushouList m_participants{50};
  CToshiList m_targets{10};
  int m_armySize = 0;
  CToshi* m_target = nullptr;
};

CCommandPlan* MakeExpeditionPlan(CTask* parent, CBushou* officer);

// How much the officer wants war, from his ambition, the months played and
// how built-up his city is.
int GetExpeditionWill(const CBushou* officer);
// What the target's defence means from the own city, 10000-100000.
int GetTargetDifficulty(const CToshi* own, const CToshi* target);
// Soldiers the city's spare food can carry.
int GetFoodMarchCapacity(const CToshi* city);
// The neighbours the city's force would march on, enemies first.
int CollectExpeditionTargets(CToshiList& out, const CToshi* city);
// The role keys: who commands, who advises.
int CommanderKey(const CBushou* officer);
int AdvisorKey(const CBushou* officer);
