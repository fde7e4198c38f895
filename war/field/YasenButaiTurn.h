#pragma once
// One day of the field battle: the unit queue that gives every unit its
// turn in action order and the computer's daily orders before the first
// unit. The shown battle's main process is in YasenMainProcess.h.
#include "war/WarButaiList.h"
#include "war/field/YasenTurnProcess.h"

class CWarObjective;

// The computer's plan for the day: a stance per side and a standing order
// for every unit the player has not given orders.
class CWarYasenAutoOrderProcess : public CWarYasenBaseProcess {
 public:
  static constexpr int kIssueOrders = 1000;

  explicit CWarYasenAutoOrderProcess(CTask* parent) : CWarYasenBaseProcess(parent) {}
  void Run() override;
  static void IssueDailyOrders();

  static void ChooseAttackerStance();
  static void ChooseDefenderStance();
  static void AssignAttackerGroups(const std::vector<CWarButai*>& sorted);
  static void AssignDefenderGroups();
  static void OrderAttackerMainArmy(const std::vector<CWarButai*>& sorted);
  static void OrderAttackerReinforcements() { OrderLaterAttackers(1); }
  static void OrderAttackerJointArmy() { OrderLaterAttackers(2); }
  static void OrderDefenderMainArmy();
  static void OrderReliefArmy() { OrderLaterDefenders(4); }
  static void OrderSupportArmy() { OrderLaterDefenders(5); }
  static int CollectDefendersOnTakenObjectives(CWarButaiList& list);
  // The main army's active units by AttackerOrderKey, highest first.
  static std::vector<CWarButai*> SortedAttackers();
  static int AttackerOrderKeyOf(const CWarButai* unit);
  // The last cell (rows then columns) whose floor is the army's rally
  // value; false when there is none.
  static bool FindRallyCell(int armyKind, CWarMapPos& out);

 private:
  static void OrderLaterAttackers(int armyKind);
  static void OrderLaterDefenders(int armyKind);
  int m_state = kIssueOrders;
};

class CWarYasenButaiTurnProcess : public CWarYasenBaseProcess {
 public:
  // The day's unit queue: the computer's daily orders, then each unit's
  // turn in action order, each followed by a campaign battle's scenes.
  static constexpr int kDayStart = 1000;
  static constexpr int kNextUnitTurn = 1002;
  static constexpr int kAfterTurn = 1003;
  static constexpr int kSceneCheck = 1004;
  static constexpr int kAfterSceneCheck = 1005;

  explicit CWarYasenButaiTurnProcess(CTask* parent) : CWarYasenBaseProcess(parent) {}
  void Run() override { Step(); }
  void Step();

 private:
  void DayStart();
  void NextUnit();
  void AfterTurn();
  bool BattleOver() const;

  CWarButaiList m_units{50};
  int m_sceneFlag = 0;
  int m_state = kDayStart;
  int m_sceneRuns = 0;  // scenes played since the last unit's turn
};

// Some side has a player's unit on the field, or the field screen is
// observed.
bool IsFieldBattlePlayed();
