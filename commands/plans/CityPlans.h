#pragma once
// The computer's plans for its own city: keeping order, repairing walls,
// raising technology, making equipment and the composite development work;
// raising, drilling and feeding the army, trading with merchants and moving
// stock between the force's cities.
#include <span>

#include "turn/CommandNode.h"
#include "turn/PlanMakers.h"
#include "world/ResourceTriple.h"

class CSoubi;

// A plan working with the officers of its own city, with the strategist's
// say as an actor pick among the workers.
class CCityWorkPlan : public CActionPlan {
 public:
  using CActionPlan::CActionPlan;
  int AskStrategistToPickActor(CBushou* s, CPlanChoice& choice, const CBushouList& actors) override;
  // The serving officers of the city able to give their share of the command.
  int CollectWorkers(CBushouList& out, int (*ability)(const CBushou*), int low, int high) const;
  // The command named when the strategist is asked.
  virtual int GetSpokenCommand() const { return GetCommandIndex(); }
  virtual int GetOtherChoiceMessage() const = 0;
  // The one the plan puts forward: one of those it sends.
  virtual CBushou* GetProposal() const;

 protected:
  CBushouList m_chosen{50};

 private:
  CBushou* m_proposed = nullptr;
};

class CPublicOrderPlan : public CCityWorkPlan {
 public:
  CPublicOrderPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int GetOtherChoiceMessage() const override { return 25064; }
  const CBushouList& GetWorkers() const { return m_workers; }

 private:
  CBushouList m_workers{50};
};

// Repair (defence, war) and technology (technology, intelligence) share one
// pattern.
class CDefenceWorkPlan : public CCityWorkPlan {
 public:
  CDefenceWorkPlan(CTask* parent, int index, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int GetOtherChoiceMessage() const override;
  int GetWorkerCount() const { return m_count; }

 private:
  CBushouList m_workers{50};
  int m_count = 0;
};
class CRepairPlan : public CDefenceWorkPlan {
 public:
  CRepairPlan(CTask* parent, CBushou* officer);
};
class CTechnologyPlan : public CDefenceWorkPlan {
 public:
  CTechnologyPlan(CTask* parent, CBushou* officer);
};

class CProducePlan : public CActionPlan {
 public:
  CProducePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  CSoubi* GetSoubi() const { return m_soubi; }

 private:
  CBushouList m_producers{50};
  CBushouList m_receivers{50};
  CSoubi* m_soubi = nullptr;
};

class CDomesticPlan : public CCityWorkPlan {
 public:
  CDomesticPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int AfterAction() override;
  int GetSpokenCommand() const override { return m_kind; }
  int GetOtherChoiceMessage() const override { return 25064; }
  const CBushouList& GetWorkers() const { return m_workers; }

 private:
  CBushouList m_workers{50};
  int m_kind = -1;
};

// 0 開墾, 1 商業 or 2 治安 for the city this month.
int ChooseDomesticCommand(const CToshi* city, const CCommand& draw);
// Urgency of public-order work, 0 for a city in full order.
int PublicOrderUrgency(int order);

class CConscriptPlan : public CCityWorkPlan {
 public:
  CConscriptPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int GetOtherChoiceMessage() const override { return 25073; }
  // The leader raises the soldiers; the others only receive them.
  CBushou* GetProposal() const override { return m_leader; }

 private:
  CBushou* m_leader = nullptr;
  CBushouList m_recruiters{50};
  CBushouList m_needers{50};
};

class CTrainPlan : public CActionPlan {
 public:
  CTrainPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;

 private:
  CBushouList m_trainees{50};
};

class CTradePlan : public CActionPlan {
 public:
  CTradePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;

 private:
  CBushouList m_traders{50};
};

// Food the gold buys for the trader; gold the food fetches.
int FoodForGold(CGameDoc* doc, int gold, const CBushou* trader);
int GoldForFood(CGameDoc* doc, int food, const CBushou* trader);

class CTransportPlan : public CActionPlan {
 public:
  CTransportPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;

 private:
  void Surplus(ResourceTriple& out, const CToshi* city) const;
  void Deficit(ResourceTriple& out, const CToshi* city) const;
  CBushouList m_carriers{50};
  CToshiList m_destinations{10};
  ResourceTriple m_totals{};
  int m_weights = 0;
};

// The shared plan factory's maker of one plan class.
template <class Plan>
CCommandPlan* MakePlanOf(CTask* parent, CBushou* officer) {
  return new Plan(parent, officer);
}

// The city plans of the shared plan factory, by command.
std::span<const PlanEntry> CityPlans();
