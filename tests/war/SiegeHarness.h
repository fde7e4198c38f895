#pragma once
// Sieges fought headless on the sample world: a siege is built from a
// number (castle kind, units a side, food, a strong defender, units that
// changed sides) and fought by the war's siege flow without display; its
// trace tells per day both side orders, the wall before and after, each
// unit's action and losses, and at the end the result, losses and days.
#include <string>

#include "tests/war/WarRulesFixture.h"
#include "war/siege/SiegeAllOrders.h"
#include "war/road/WarSiegeFlowProcess.h"
#include "war/siege/SiegeProcess.h"

namespace siegetest {

struct SiegeSetup {
  int number = 0;
  int castle = 0;
  int attackers = 4;
  int defenders = 3;
  int attackFood = 100000;
  int defenceFood = 100000;
  bool strongDefender = false;
  int defected = 0;  // attacker units that went over, from the last
  int wall = 500;
  std::uint32_t seed = 1;
};

// Siege n of the golden set (0-19).
SiegeSetup GoldenSiege(int n);

struct SiegeOutcome {
  std::string trace;
  bool watchdog = false;
  int result = -1;
  int days = 0;
};

// A root that runs one child and notes when control came back.
class CSiegeHost : public CGameProcess {
 public:
  explicit CSiegeHost(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override;
  CTask* child = nullptr;
  bool done = false;
};

class SiegeTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Makes a city of the castle kind the city under attack, attacked from a
  // neighbour of another force.
  void PickCastle(int kind);
  void Build(const SiegeSetup& setup);
  // Fights the built siege to its end; a day past the step limit stops it.
  SiegeOutcome Fight(int dayStepLimit);
  // Runs the task to its end under a host; the steps, -1 past the limit.
  int RunTask(CTask* task, CSiegeHost& host, int limit);
  // A unit of the siege, placed in the castle's battle.
  CWarButai* SiegeUnit(CBushou* b, int kind, int troop, int soldiers, int role = kRoleButaichou);
  // Whether a yes/no question or a shown text holds the UTF-8 part.
  bool Asked(const std::string& utf8) const;
  bool Said(const std::string& utf8) const;
};

}  // namespace siegetest
