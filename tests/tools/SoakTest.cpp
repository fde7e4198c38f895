// Whole games without a player: every invariant of the world after every
// month, and a yearly save that loads back to the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/SoakRun.h"
#include "tools/WorldInvariants.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

using tavo::tool::CheckWorldInvariants;
using tavo::tool::CSoakRun;

std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  return all;
}

// Plays `years`, checking after every month and saving and loading back
// every year when `reload`; the final save.
std::vector<std::uint8_t> Play(std::uint32_t seed, int years, bool reload) {
  CSoakRun run(seed);
  EXPECT_EQ(Joined(CheckWorldInvariants(*run.GetGameData())), "") << "the scenario as generated";
  for (int month = 1; month <= years * 12; ++month) {
    const std::string fault = run.RunMonth();
    EXPECT_EQ(fault, "") << "seed " << seed << " month " << month;
    if (!fault.empty()) break;
    const std::string broken = Joined(CheckWorldInvariants(*run.GetGameData()));
    EXPECT_EQ(broken, "") << "seed " << seed << " month " << month;
    if (!broken.empty()) break;
    if (reload && month % 12 == 0) {
      const std::string why = run.SaveAndReload();
      EXPECT_EQ(why, "") << "seed " << seed << " year " << month / 12;
      if (!why.empty()) break;
    }
  }
  return run.Save();
}

class Soak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Soak, EveryMonthKeepsTheWorldWholeAndEveryYearLoadsBackTheSame) { Play(GetParam(), 3, true); }

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 2u, 3u));

TEST(SoakRun, PlayingOnFromTheLoadedWorldEndsAsWithoutLoading) {
  const std::vector<std::uint8_t> reloaded = Play(2, 2, true);
  const std::vector<std::uint8_t> straight = Play(2, 2, false);
  ASSERT_EQ(reloaded.size(), straight.size());
  for (std::size_t i = 0; i < reloaded.size(); ++i) ASSERT_EQ(reloaded[i], straight[i]) << tavo::tool::DescribeSaveByte(i);
}

TEST(SoakRun, APhasePastItsStepLimitFailsNamingTheMonth) {
  CSoakRun run(1);
  run.stepLimit = 1;
  const std::string fault = run.RunMonth();
  EXPECT_NE(fault.find("past 1 steps in year"), std::string::npos) << fault;
  EXPECT_NE(fault.find("month"), std::string::npos) << fault;
}

TEST(SoakRun, TheDisplayCountsLinesAndKeepsOnlyTheLast) {
  CSoakRun run(1);
  for (int i = 0; i < 500; ++i) run.Display().ShowMessage(i % 2 ? "odd" : "even");
  EXPECT_EQ(run.Display().lastLines.size(), tavo::tool::CSoakDisplay::kKeptLines);
  EXPECT_EQ(run.Display().lastLines.back(), "message: odd");
  EXPECT_EQ(run.Display().counts["message: even"], 250);
}

// Each broken link, count or range is found and named.
TEST(WorldInvariants, NameTheBrokenEntity) {
  struct Case {
    const char* breaks;
    void (*apply)(CGameData&);
    const char* named;
  };
  const Case cases[] = {
      {"two governors",
       [](CGameData& d) {
         for (int t = 0; t < kToshiCount; ++t) {
           CBushou* first = d.GetToshi(t)->GetChainHead();
           if (first == NoneBushou() || first->GetNextBushou() == NoneBushou()) continue;
           first->SetStatusTaishu();
           first->GetNextBushou()->SetStatusTaishu();
           return;
         }
       },
       "has 2 governors"},
      {"loyalty", [](CGameData& d) { d.GetBushou(0)->SetLoyaltyRaw(101); }, "officer 0 loyalty 101"},
      {"action points", [](CGameData& d) { d.GetBushou(1)->SetActionPointsRaw(-1); }, "officer 1 action points -1"},
      {"force without its officer",
       [](CGameData& d) { d.GetBushou(0)->SetKunshu(NoneKunshu()); }, "officer 0 serves without a force"},
  };
  for (const Case& c : cases) {
    CSoakRun run(1);
    c.apply(*run.GetGameData());
    const std::string found = Joined(CheckWorldInvariants(*run.GetGameData(), 100));
    EXPECT_NE(found.find(c.named), std::string::npos) << c.breaks << ":\n" << found;
  }
}

}  // namespace
