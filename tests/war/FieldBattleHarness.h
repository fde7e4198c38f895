#pragma once
// Whole field battles fought by the computer on both sides, headless, on
// the sample world: a battle is built from a number (units a side, winter,
// traps, reinforcements, plan, food) and fought day by day under the
// observer switch; its trace tells per day the weather, the stances, each
// unit's actions and losses, and at the end the result, the losses per side
// and the days. A watchdog stops a day that runs past its step limit.
#include <string>

#include "tests/war/FieldTurnSupport.h"

namespace fieldturn {

struct BattleSetup {
  int number = 0;
  int attackers = 3;
  int defenders = 3;
  bool winter = false;
  int traps = 0;
  int reinforcements = 0;  // army kind 1
  int relief = 0;          // army kind 4
  int plan = 0;
  int attackFood = 100000;
  int defenceFood = 100000;
  std::uint32_t seed = 1;
};

// Battle n of the golden set (0-19).
BattleSetup GoldenBattle(int n);

struct BattleOutcome {
  std::string trace;
  bool watchdog = false;  // a day passed its step limit
  int result = -1;
  int days = 0;
  long long steps = 0;
};

class FieldBattleTest : public FieldTurnTest {
 protected:
  void SetUp() override;
  // Builds the described war on the sample world (the fixture's fresh war).
  void Build(const BattleSetup& setup);
  // Fights it to its end; dayStepLimit steps at most per day.
  BattleOutcome Fight(int dayStepLimit);
  // One day of the built war (the unit queue, then the day end), for the
  // benchmark; the steps it took.
  int FightOneDay();

  std::string DescribeSetup() const;
};

}  // namespace fieldturn
