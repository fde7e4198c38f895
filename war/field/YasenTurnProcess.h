#pragma once
// The field battle's day: the base of the tasks bound to the field view,
// the day end that lets a day pass (supplies, weather, fire, arrivals,
// lasting unit states), and the filters over the war's stratagem records.
#include "war/WarButaiList.h"
#include "war/WarMapNode.h"
#include "war/WarProcess.h"

class CFieldView;

// A field task's state once it has ended.
constexpr int kYasenTaskEnd = 2;

// The base of the field-battle tasks bound to the field view.
class CWarYasenBaseProcess : public CWarProcess {
 public:
  using CWarProcess::CWarProcess;
  // A task never given its own step ends at once.
  void Run() override { SetNext(GetParent(), 0); }
  // The field view, or its null form when the screen shows none.
  static CFieldView* GetFieldViewOfBattle();
};

// The day end. Run by the field battle's main process (field 1, quiet 0),
// the undisplayed field battle (1, 1) and the siege flow (0, automatic).
class CWarYasenTurnProcess : public CWarProcess {
 public:
  // The day end's phases in their order; a phase that shows something ends
  // the step and the next step goes on with the phase after it.
  static constexpr int kDayEndStart = 1000;
  static constexpr int kDaysLeft = 1001;
  static constexpr int kOccupiedObjectives = 1002;
  static constexpr int kSupplies = 1003;
  static constexpr int kNextWeather = 1004;
  static constexpr int kFireSpreads = 1005;
  static constexpr int kTrapsInFire = 1006;  // one burning trap a step
  static constexpr int kConfusion = 1008;
  static constexpr int kUnitsWithoutSoldiers = 1009;
  static constexpr int kResultTests = 1010;
  static constexpr int kSiegeUnrest = 1011;
  static constexpr int kDailyStamina = 1012;
  // The later armies arrive one a phase: armies 1, 2, 4 and 5.
  static constexpr int kReinforcementArrival = 1013;
  static constexpr int kJointArmyArrival = 1014;
  static constexpr int kReliefArrival = 1015;
  static constexpr int kSupportArrival = 1016;
  static constexpr int kActionOrder = 1017;
  static constexpr int kDailyMarks = 1018;
  static constexpr int kDailyMobility = 1019;
  static constexpr int kHealOnObjectives = 1020;
  static constexpr int kUncontrolledUnits = 1021;
  static constexpr int kNewDay = 1022;

  CWarYasenTurnProcess(CTask* parent, int field, int quiet);
  bool Start() override { return true; }
  void Run() override { Step(); }
  int OnEnd() override { return 1; }
  void Step();

  static int ChooseNextWeather(int weather, int month);
  void BurnButai(CWarButai* unit);
  void ArriveArmy(int armyKind);
  int CollectWaitingArmy(int armyKind, CWarButaiList& list);
  int CollectArmy(int armyKind, CWarButaiList& list);
  void AnnounceArmyArrival(int armyKind, CWarButaiList& list);
  void AnnounceReinforcement(int armyKind, CWarButaiList& list);
  void DismountReliefArmy(int armyKind);
  bool PlayCampaignArrivalScene(int armyKind);
  void RecoverFromProvocation(CWarButai* unit, int quiet);
  void RecoverFromHold(CWarButai* unit, int quiet);
  void EndProvocation(CWarButai* unit, int quiet);

  // The chance of shaking off confusion, provocation or a hold:
  // (intelligence + 2 x training) / 5 + calm + 3.
  static int RecoveryChance(const CWarButai* unit);
  // The attacker's leading officer: main army's commander, staff officer,
  // else the officer of most merit.
  static CBushou* AttackerLeader();

 private:
  bool Finish(int result);
  void RunPhases();
  bool Days();
  bool OccupiedObjectives();
  bool Supplies();
  void Weather();
  void Fire();
  bool TrapsInFire();
  void Confusion();
  void UnitsWithoutSoldiers();
  bool ResultTests();
  void SiegeUnrest();
  void Stamina();
  void ActionOrder();
  void DailyMarks();
  void Mobility();
  void HealOnObjectives();
  void UncontrolledUnits();
  void NewDay();
  void SpeakUnlessQuiet(CBushou* speaker, int message, std::initializer_list<const CGameObject*> params);

  int m_field;
  int m_quiet;
  CWarMapNodeList m_burningTraps{50};
  int m_state = kDayEndStart;
};

// ---- filters and the sort key over the stratagem-record list ----
int IsAttackerSakuryaku(ListArg* block);
int IsDefenderSakuryaku(ListArg* block);
int IsAttackerUnsetSakuryaku(ListArg* block);
int IsDefenderUnsetSakuryaku(ListArg* block);
int IsTrapSakuryaku(ListArg* block);
int IsKakeiTrap(ListArg* block);
int IsSuikeiTrap(ListArg* block);
int IsRakusekiTrap(ListArg* block);
int IsKanseiTrap(ListArg* block);
int IsDokukeiTrap(ListArg* block);
int IsAttackerYasenSakuryaku(ListArg* block);
int IsDefenderYasenSakuryaku(ListArg* block);
int IsAttackerKoujousenSakuryaku(ListArg* block);
int IsDefenderKoujousenSakuryaku(ListArg* block);
int IsAttackerFirstOfKind(ListArg* block);
int IsDefenderFirstOfKind(ListArg* block);
int SakuryakuKindKey(ListArg* block);
