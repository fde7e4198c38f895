#pragma once
// CWarCommand: the base of every battle command, a task that carries the
// command kind (1-67) and the unit that acts; the targeting scans around a
// unit and the repeatable random draws of the battles. The front-ends of the
// field battle and of the siege are reached through one registry of command
// makers, by battle and kind, which those battles' files fill.
#include <cstdint>

#include "war/WarProcess.h"

class CWarButai;
class CWarButaiList;
class CWarMapNodeList;

constexpr int kWarCommandKinds = 67;
enum WarBattle { kWarBattleField = 0, kWarBattleSiege = 1 };
enum : int { kWarCommandDelegate = 61 };

class CWarCommand : public CWarProcess {
 public:
  CWarCommand(CTask* parent, int kind, CWarButai* unit);

  bool Start() override;
  void Run() override;
  // The value of the command now for a computer-run unit; -1 none.
  virtual int GetAutoScore() { return -1; }
  // GetAutoScore when the command is available, else -2.
  int GetAutoScoreIfAvailable();
  // A command that acts on a unit it picks finds one now; the others need
  // none. The offered lists ask it beside Check(-1).
  virtual bool FindsTarget() const { return true; }

  int GetKind() const { return m_kind; }
  CWarButai* GetButai() const { return m_unit; }
  // Empty for kind 1 and outside 2-67.
  static CString GetKindName(int kind);

  // ---- scans of the four cells next to a unit (up, right, down, left) ----
  bool HasAdjacentEnemy(bool skipConfused) const;
  int CollectAdjacentEnemies(CWarButaiList& list, bool skipConfused) const;
  int CollectAdjacentVisibleAllies(CWarButaiList& list, bool skipConfused) const;
  static int CollectEnemiesAround(CWarButaiList& list, const CWarButai* unit, bool skipConfused);
  static int CollectAlliesAround(CWarButaiList& list, const CWarButai* unit, bool skipConfused);
  CWarButai* PickRandomTarget(int targetKinds, int range) const;
  static int CollectUnitsOnCells(const CWarMapNodeList& cells, CWarButaiList& list);
  // The unit with the fewest soldiers; equal counts keep the list's order.
  static CWarButai* FewestSoldiers(const CWarButaiList& list);

  // ---- repeatable draws ----
  static int IsBattleRandomKeyed() { return CWarProcess::IsBattleRandomKeyed(); }
  // Keys are added in unsigned 32 bits, so any pair of keys is defined.
  static int WarValueKeyedRandom(int n, int key1, int key2, int keyed);
  static int WarButaiKeyedRandom(int n, const CWarButai* a, const CWarButai* b, int keyed);
  static bool WarButaiKeyedPercent(int p, const CWarButai* a, const CWarButai* b, int keyed);

  // ---- the siege's group combat (WarSiegeCombat.cpp) ----
  // Sums and losses are 64-bit: a group's soldiers times a loss passes 32
  // bits; every loss is clamped to the soldiers a unit holds.
  static std::int64_t SumSoldiers(const CWarButaiList& group);
  static int MaxSoldiers(const CWarButaiList& group);
  static std::int64_t SumSoldiersAtLeastOne(const CWarButaiList& group);
  static std::int64_t SumAttackPower(const CWarButaiList& group);
  static std::int64_t SumDamageShares(const CWarButaiList& group, std::int64_t power);
  static std::int64_t FivePercent(std::int64_t value) { return value * 5 / 100; }
  static int WallAttackPower(const CWarButaiList& group);
  int AttackWall(const CWarButaiList& group, int& before, int& after);
  void AnnounceWall(int before, int after);
  static std::int64_t RollBattlePower(const CWarButaiList& attackers, const CWarButaiList& defenderFront,
                                      const CWarButaiList& defenderRear);
  static void ExchangeLosses(const CWarButaiList& attackers, const CWarButaiList& defenders,
                             const CWarButaiList& defenderFront, const CWarButaiList& defenderRear,
                             std::int64_t& attackerLoss, std::int64_t& defenderLoss);
  void StrikeGroup(std::int64_t loss, const CWarButaiList& targets, const CWarButaiList& winners,
                   const CWarButaiList& others);
  std::int64_t CounterStrike(const CWarButaiList& strikers, const CWarButaiList& targets);
  void DistributeLoss(const CWarButaiList& targets, std::int64_t power, std::int64_t shares, std::int64_t budget,
                      const CWarButaiList& winners, const CWarButaiList& others);
  void DistributeLossBySoldiers(const CWarButaiList& targets, std::int64_t total, std::int64_t budget,
                                const CWarButaiList& winners, const CWarButaiList& others);
  // 1 when the unit follows its side's siege order.
  int ApplySiegeOrder(CWarButai* unit);
  int AskSiegeOrder(CWarButai* unit);
  int ApplySiegeOrderToSide(CWarButai* unit);

 private:
  // The loss of each target; bySoldiers: half x soldiers / total + even.
  void SpreadLoss(const CWarButaiList& targets, std::int64_t power, std::int64_t shares, std::int64_t budget,
                  bool bySoldiers, const CWarButaiList& winners, const CWarButaiList& others);

 protected:
  int m_kind;
  CWarButai* m_unit;
};

// ---- the table of front-end makers ----
// flag: the maker's extra argument (1 for a delegation after a defeat). The
// siege's command dialogs ask with it too: the treasure 68-71 of a
// summoning (kind 29), the target weather 0-4 of kind 39, the target wind
// 0-8 of kind 40; a siege maker of those kinds reads its target from it.
using WarCommandMaker = CWarCommand* (*)(CTask* parent, CWarButai* unit, int flag);

// The maker of each battle's command kinds; a slot outside field or siege
// and kinds 1-67 holds nothing and takes nothing.
class CWarCommandMakers {
 public:
  void Set(int battle, int kind, WarCommandMaker maker);
  // Null when the kind has no maker.
  WarCommandMaker Get(int battle, int kind) const;

 private:
  WarCommandMaker m_makers[2][kWarCommandKinds + 1] = {};
};

// Every battle command's maker, the field's and the siege's, built once.
const CWarCommandMakers& WarCommandMakers();

// The makers in the war's services (WarCommandMakers() in a wired game).
bool HasWarCommandMaker(int battle, int kind);
// Null when the kind has no maker.
CWarCommand* MakeWarCommand(int battle, int kind, CTask* parent, CWarButai* unit, int flag = 0);
// A command made without parent only to ask Check(-1): false without maker.
bool IsWarCommandAvailable(int battle, int kind, CWarButai* unit);
