// The game's wiring: whole as the program builds it, a headless run's logic
// whole without windows, and a start without a service refused by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/MonthlyProcess.h"
#include "turn/TurnDisplay.h"
#include "wiring/GameWiring.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& n : names) all += n + ";";
  return all;
}

TEST(GameWiring, TheGameAsTheProgramWiresItLacksNothing) {
  const CGameServices game;
  WireGame(game);
  EXPECT_EQ(Joined(MissingServices(game)), "");
}

TEST(GameWiring, AHeadlessRunNeedsOnlyTheLogicAndUsesItsOwnDisplay) {
  CHeadlessTurnDisplay display;
  CGameServices headless;
  headless.display = &display;
  WireGame(headless);
  EXPECT_EQ(Joined(MissingServices(headless)), "");
  EXPECT_EQ(&TurnDisplay(), &display);
  UnwireGame(headless);
  EXPECT_NE(&TurnDisplay(), &display);
}

TEST(GameWiringDeathTest, TheProgramWithAServiceLeftOutEndsWithStatus1NamingIt) {
  const CGameServices game;
  WireGame(game);
  // Leave out one service the running game needs, the month's main map:
  // the start must refuse and name it.
  SetMonthlyMainMap(nullptr, nullptr);
  char name[] = "tavo";
  char* argv[] = {name, nullptr};
  EXPECT_EXIT(std::exit(RunGame(game, 1, argv)), ::testing::ExitedWithCode(1), "monthly main map");
  WireGame(game);
}

}  // namespace
