#pragma once
// The command phase of every month: the forces in turn order, then the
// officers who have not acted. Its progress lives in the game record's two
// turn orders, so a game saved during the phase resumes where it stood.
#include "turn/Strategy.h"

class CCommandPhase : public CCommandTreeProcess {
 public:
  static constexpr int kOrderForces = 1000;
  static constexpr int kOrderForcesAgain = 1001;
  static constexpr int kForceTurn = 1002;  // the current force's turn
  static constexpr int kNextForce = 1003;  // a force's turn has ended

  static constexpr int kTypeCode = 32769;
  explicit CCommandPhase(CTask* parent) : CCommandTreeProcess(parent) {}
  int GetTypeCode() const override { return kTypeCode; }
  bool Start() override;
  void Run() override;
  int OnEnd() override;
  bool Check(int arg) override;

  static CKunshu* GetCurrentForce();
  static int SetForceOrder(const CKunshuList& list);
  static CKunshu* NextForce();

 private:
  int m_state = kOrderForces;
};

class CGameControlStrategy : public CStrategy {
 public:
  static constexpr int kMarkForces = 1000;
  static constexpr int kMarkForcesAgain = 1001;
  static constexpr int kAssignBefriendOrders = 1002;

  CGameControlStrategy(CTask* parent, const CKunshuList& forces);
  void Run() override;
  static void MarkForces(const CKunshuList& forces);
  static void SetLeadMark(CKunshu* force, int mark);
  static void AssignBefriendOrders();
  static void SetBefriendOrder(CBushou* officer, CBushou* target);

 private:
  int m_state = kMarkForces;
  CKunshuList m_forces{50};
};

class CForceTurnStrategy : public CForceStrategy {
 public:
  CForceTurnStrategy(CTask* parent, CKunshu* force) : CForceStrategy(parent, STRATEGY_FORCE), m_force(force) {}
  bool Check(int arg) override;
  void CollectBushou(CBushouList& list) override;
  void BeforeBushou(CBushouList& list) override;
  void UpdateCityShares(const CBushouList& list);
  void UpdateCityShortages();
  int GetCityShareWeight(CToshi* city);

 private:
  CKunshu* m_force;
};

class CRemainingOfficersStrategy : public CForceStrategy {
 public:
  explicit CRemainingOfficersStrategy(CTask* parent) : CForceStrategy(parent, STRATEGY_FORCE) {}
  void CollectBushou(CBushouList& list) override;
};

// Sort keys of the turn orders.
int KunshuTurnKey(const CKunshu* force);
int ToshiTurnKey(const CToshi* city);
int BushouTurnKey(const CBushou* officer);
