#pragma once
// Strategies: the tasks that decide for a part of the world during the
// command phase. A force strategy walks a list of officers kept in the game
// record and gives each his own officer strategy; the computer's officer
// strategies walk fixed lists of command indexes and run one plan per index.
#include "turn/CommandTreeProcess.h"

class CCommandPlan;

enum StrategyKind {
  STRATEGY_GAME_CONTROL = 0,
  STRATEGY_FORCE = 1,
  STRATEGY_KUNSHU = 2,
  STRATEGY_GUNSHI = 3,
  STRATEGY_TAISHU = 4,
  STRATEGY_IPPAN = 5,
  STRATEGY_ZAIYA = 6,
  STRATEGY_PLAYER = 7,
};

const char* GetStrategyKindName(int kind);

class CStrategy : public CCommandTreeProcess {
 public:
  CStrategy(CTask* parent, int kind) : CCommandTreeProcess(parent), m_kind(kind) {}
  bool Check(int arg) override;
  virtual const char* GetKindName() const { return GetStrategyKindName(m_kind); }

 private:
  int m_kind;
};

class CForceStrategy : public CStrategy {
 public:
  // States of the walk over the officers.
  static constexpr int kCollectOfficers = 1000;
  static constexpr int kCollectOfficersAgain = 1001;
  static constexpr int kOfficerTurn = 1002;  // the current officer's turn
  static constexpr int kNextOfficer = 1003;  // his turn ended or was passed over
  static constexpr int kEndWalk = 1004;

  CForceStrategy(CTask* parent, int kind) : CStrategy(parent, kind) {}
  void Run() override;

  virtual void CollectBushou(CBushouList& list) = 0;
  virtual void SortBushou(CBushouList& list) { (void)list; }
  virtual int CanBushouAct(CBushou* officer);
  virtual CTask* MakeBushouStrategy(CBushou* officer);
  virtual void BeforeBushou(CBushouList& list) { (void)list; }
  virtual void AfterBushou() {}

  CBushou* GetCurrentBushou() const;
  int SetBushouOrder(const CBushouList& list);
  CBushou* NextBushou();

 private:
  int m_state = kCollectOfficers;
};

class CBushouStrategy : public CStrategy {
 public:
  CBushouStrategy(CTask* parent, int kind, CBushou* officer);
  void OnAttach() override;
  bool Check(int arg) override;
  void Run() override;

  CBushou* GetBushou() const { return m_officer; }
  CKunshu* GetActingKunshu() const;
  CToshi* GetActingToshi() const;
  static CToshi* GetFocusToshi();

 private:
  CBushou* m_officer;
};

// The document's acting officer (none when not set).
CBushou* GetActingBushou(const CTask* task = nullptr);

class CAiBushouStrategy : public CBushouStrategy {
 public:
  // States: try the current phase's entries one plan at a time, then ask for
  // the next phase's list.
  static constexpr int kBegin = 1000;
  static constexpr int kTryEntries = 1001;
  static constexpr int kNextPhase = 1002;

  CAiBushouStrategy(CTask* parent, int kind, CBushou* officer) : CBushouStrategy(parent, kind, officer) {}
  bool Check(int arg) override;
  void Run() override;
  int OnEnd() override;

  virtual bool GetCandidateCommands(const int*& list, int& count, int phase);
  virtual CCommandPlan* MakePlan(int index) { return MakeAiPlan(index); }
  virtual void OnBegin() {}
  virtual void OnFinish() {}

  CCommandPlan* MakeAiPlan(int index);
  bool GetPolicyCommands(const int*& list, int& count);

 protected:
  // Phase 0's list alone, for the roles with one phase.
  static bool OnePhase(const int* list, int n, const int*& out, int& count, int phase);

 private:
  int m_state = kBegin;
  int m_cursor = 0;
  const int* m_list = nullptr;
  int m_count = 0;
  int m_phase = 0;
};

class CZaiyaStrategy : public CAiBushouStrategy {
 public:
  CZaiyaStrategy(CTask* parent, CBushou* officer) : CAiBushouStrategy(parent, STRATEGY_ZAIYA, officer) {}
  bool Check(int arg) override;
  bool GetCandidateCommands(const int*& list, int& count, int phase) override;
  CCommandPlan* MakePlan(int index) override;
};

class CIppanStrategy : public CAiBushouStrategy {
 public:
  CIppanStrategy(CTask* parent, CBushou* officer) : CAiBushouStrategy(parent, STRATEGY_IPPAN, officer) {}
  bool Check(int arg) override;
  bool GetCandidateCommands(const int*& list, int& count, int phase) override;
  CCommandPlan* MakePlan(int index) override;
};

class CGunshiStrategy : public CAiBushouStrategy {
 public:
  CGunshiStrategy(CTask* parent, CBushou* officer) : CAiBushouStrategy(parent, STRATEGY_GUNSHI, officer) {}
  bool Check(int arg) override;
  bool GetCandidateCommands(const int*& list, int& count, int phase) override;
};

class CTaishuStrategy : public CAiBushouStrategy {
 public:
  CTaishuStrategy(CTask* parent, CBushou* officer) : CAiBushouStrategy(parent, STRATEGY_TAISHU, officer) {}
  bool Check(int arg) override;
  bool GetCandidateCommands(const int*& list, int& count, int phase) override;
  CCommandPlan* MakePlan(int index) override;
};

class CKunshuStrategy : public CAiBushouStrategy {
 public:
  CKunshuStrategy(CTask* parent, CBushou* officer) : CAiBushouStrategy(parent, STRATEGY_KUNSHU, officer) {}
  bool Check(int arg) override;
  bool GetCandidateCommands(const int*& list, int& count, int phase) override;
  CCommandPlan* MakePlan(int index) override;
};

// The candidate lists, each ended by -1 (the count includes it).
struct RolePriorityList {
  const int* entries;
  int count;
};
RolePriorityList GetRolePriorityList(int kind, int phase);

// A plan factory makes the plan of one command index for the strategy of a
// kind (STRATEGY_FORCE for the shared factory; turn/PlanMakers.h has the
// table); where none is, the request is recorded and a plan that ends at
// once stands in.
using PlanFactory = CCommandPlan* (*)(CTask* parent, CBushou* officer);
struct PlanRequest {
  int strategyKind;
  int index;
  int officerId;
};

// A human-controlled officer's turn: the main map gives the game's
// (GamePlayerTurns()); without windows a stand-in marks him as having acted.
class CPlayerTurns {
 public:
  virtual ~CPlayerTurns() = default;
  virtual CTask* MakeTurn(CTask* parent, CBushou* officer) = 0;
};
CPlayerTurns& StandInPlayerTurns();
