#pragma once
// The computer ruler's appointments: gifts to the players' officers who
// serve him and what he takes from or does to the ones he dislikes, his
// strategist, his governors, the general titles, the stipends and what each
// governed city is told to work at.
#include <cstdint>
#include <span>

#include "turn/CommandNode.h"
#include "turn/PlanMakers.h"

class CItem;

class CGrantItemPlan : public CAppointPlan {
 public:
  CGrantItemPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  // The least loyal of the players' officers serving the force, unless he
  // is disliked or already holds five treasures; the none officer else.
  CBushou* FindReceiver() const;
  // A treasure of the ruler's for the receiver; only a ruler with three or
  // more treasures gives one away.
  CItem* FindGift(CBushou* receiver) const;

 private:
  CBushou* m_target = nullptr;
  CItem* m_item = nullptr;
};

class CConfiscatePlan : public CAppointPlan {
 public:
  CConfiscatePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  CBushou* GetTarget() const { return m_target; }

 private:
  CBushou* m_target = nullptr;
};

class CDismissPlan : public CAppointPlan {
 public:
  CDismissPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  CBushou* GetTarget() const { return m_target; }

 private:
  CBushou* m_target = nullptr;
};

class CStrategistPlan : public CAppointPlan {
 public:
  CStrategistPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;

 private:
  CBushouList m_candidates{50};
};

class CGovernorPlan : public CAppointPlan {
 public:
  CGovernorPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) override;
  int AskStrategistToPickTarget(CBushou* s, CPlanChoice& choice, const CGameObjectList& targets) override;
  const CBushouList& GetCandidates() const { return m_candidates; }
  const CToshiList& GetCities() const { return m_cities; }

 private:
  // A player's general on the governor mission who outranks his city's
  // governor and may take the post; false when there is none.
  bool FindMissionCandidate();
  CBushouList m_candidates{50};
  CToshiList m_cities{10};
  int m_count = 0;
  // What MakeAction chose, for the strategist's talk.
  CBushou* m_chosen = nullptr;
  CToshi* m_city = nullptr;
};

class CGeneralTitlePlan : public CAppointPlan {
 public:
  CGeneralTitlePlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;

 private:
  CBushouList m_vassals{50};
};

class CStipendPlan : public CAppointPlan {
 public:
  CStipendPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  const CBushouList& GetCandidates() const { return m_candidates; }

 private:
  CBushouList m_candidates{50};
};

// The council's choice: the governors whose city gets a new order, each
// with the order in his scratch slot.
class CCouncilChoice : public CPlanChoice {
 public:
  void AddActor(CGameObject* actor) override { governors.AddTail(actor); }
  void SetTarget(CGameObject* /*target*/) override {}
  CBushouList governors{50};
};

class CCouncilPlan : public CAppointPlan {
 public:
  CCouncilPlan(CTask* parent, CBushou* officer);
  bool Start() override;
  CTask* MakeAction() override;
  int AskStrategistToPickTarget(CBushou* s, CPlanChoice& choice, const CGameObjectList& targets) override;
  // The delegation word (policy and target city) the ruler wants for the
  // city its governor heads.
  std::uint32_t DecideDelegation(CToshi* city, CBushou* governor);

 private:
  CToshiList m_governed{10};
};

// The appointment plans of the ruler's strategy, by command.
std::span<const PlanEntry> RulerAppointPlans();
