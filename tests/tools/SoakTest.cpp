// Whole games without a player: every invariant of the world after every
// month, and a yearly save that loads back to the same bytes.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainSequence.h"
#include "platform/backend/null/NullBackend.h"
#include "tools/SoakRun.h"
#include "tools/WorldInvariants.h"
#include "turn/CommandTable.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

using tavo::tool::CheckWorldInvariants;
using tavo::tool::CSoakRun;

std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  return all;
}

// Plays `years` of `run`, checking after every month and saving and loading
// back every year when `reload`.
void PlayOn(CSoakRun& run, std::uint32_t seed, int years, bool reload) {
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
  // The expeditions' wars are the real ones: each ends with a result and
  // hands cities over only in its aftermath.
  for (const auto& [result, count] : run.warResults)
    EXPECT_TRUE(result >= 0 && result <= 9) << "seed " << seed << ": " << count << " wars ended with " << result;
  EXPECT_EQ(run.citiesChangedBeforeAftermath, 0) << "seed " << seed;
}

// The same from the generated scenario; the final save.
std::vector<std::uint8_t> Play(std::uint32_t seed, int years, bool reload) {
  CSoakRun run(seed);
  PlayOn(run, seed, years, reload);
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

// The plans of the computer installed in the runner: each acts in ten years
// of seed 1 unless it is listed silent, with why. Add each plan installed.
struct ComputerPlan {
  int index;
  const char* silentBecause;  // null: it must act
};
const ComputerPlan kComputerPlans[] = {
    {CMD_PUBLIC_ORDER, nullptr},
    {CMD_PRODUCE, nullptr},
    {CMD_REPAIR, nullptr},
    {CMD_TECHNOLOGY, nullptr},
    {CMD_EXPEDITION, nullptr},
    {CMD_CONSCRIPT, nullptr},
    {CMD_TRAIN, nullptr},
    {CMD_WIN_OVER, "a city is set against another only when the council finds a cut-off enemy neighbour, and the yearly load clears it"},
    {CMD_RUMOR, "a city is set against another only when the council finds a cut-off enemy neighbour, and the yearly load clears it"},
    {CMD_AMBUSH, "a city is set against another only when the council finds a cut-off enemy neighbour, and the yearly load clears it"},
    {CMD_SABOTAGE, "a city is set against another only when the council finds a cut-off enemy neighbour, and the yearly load clears it"},
    {CMD_RECRUIT, nullptr},
    {CMD_SEARCH, nullptr},
    {CMD_JOINT_ATTACK, nullptr},
    {CMD_DEMAND_SURRENDER, "no force grows to eight times a neighbour's cities, below which surrender has no chance"},
    {CMD_BREAK_TREATY, "no alliance older than a year falls to a friendship of 5 or less"},
    {CMD_COURT, nullptr},
    {CMD_MOVE, nullptr},
    {CMD_WANDER, "a free officer leaves only for a preferred city he can reach; once a century in seeds 2 and 3"},
    {CMD_STIPEND, nullptr},
    {CMD_CONFISCATE, "a ruler takes treasures only from human officers"},
    {CMD_BESTOW, "a ruler grants treasures only to human officers"},
    {CMD_APPOINT_STRATEGIST, nullptr},
    {CMD_APPOINT_GOVERNOR, nullptr},
    {CMD_DISMISS, "a ruler dismisses only human officers"},
    {CMD_GENERAL_RANK, nullptr},
    {CMD_COUNCIL, nullptr},
    {CMD_DRILL, nullptr},
    {CMD_RESIGN, "never drawn in a century of seeds 1-3: duty, loyalty and ambition keep computer officers serving"},
    {CMD_REBEL, "never drawn in a century of seeds 1-3: three companions close to the rebel are rare among computers"},
    {CMD_RAISE_ARMY, "four free supporters in reach are rare; not within seed 1's ten years"},
    {CMD_ENTER_SERVICE, nullptr},
    {CMD_AI_PROPOSE, nullptr},
    {CMD_AI_BEFRIEND, "befriends human officers only"},
    {CMD_AI_REVOLT, "never drawn in a century of seeds 1-3"},
    {CMD_AI_DOMESTIC, nullptr},
    {CMD_AI_TRADE, nullptr},
    {CMD_AI_TRANSPORT, nullptr},
    {CMD_AI_DIPLOMACY, nullptr},
    {CMD_AI_ENTICE, nullptr},
};

// Ten years of one seed with every check: the run the sanitizers watch
// whole, and the count of what each plan did.
TEST(SoakRun, TenYearsEveryPlanNeedingNoHumanActs) {
  CSoakRun run(1);
  PlayOn(run, 1, 10, true);
  EXPECT_GT(run.warsFought, 0);
  // Wars take officers prisoner, and every one of them meets a fate.
  const PrisonerFateTally fates = run.PrisonerFates();
  EXPECT_GT(fates.employed + fates.released + fates.executed, 0);
  std::string notes;
  for (const ComputerPlan& p : kComputerPlans) {
    const auto it = run.planActions.find(p.index);
    const long started = it == run.planActions.end() ? 0 : it->second.started;
    if (!p.silentBecause)
      EXPECT_GT(started, 0) << "plan " << p.index << " never acted";
    else if (started > 0)
      notes += "plan " + std::to_string(p.index) + " listed silent acted " + std::to_string(started) + " times\n";
  }
  for (const auto& [index, count] : run.planActions) {
    bool listed = false;
    for (const ComputerPlan& p : kComputerPlans) listed = listed || p.index == index;
    if (!listed) notes += "plan " + std::to_string(index) + " acted and is not listed\n";
  }
  // Told, not failed: the list is brought up to date as plans are installed.
  if (!notes.empty()) std::cout << notes;
}

// The box a game past year 350 raises is told and answered headless.
TEST(SoakRun, TheFarFutureBoxDoesNotWait) {
  tavo::backend::null::NullBackend& backend = tavo::backend::null::Install();
  CSoakRun run(1);
  ASSERT_EQ(run.RunMonth(), "") << "the first month, which leaves the calendar";
  run.GetGameData()->GetGameRecord()->SetYear(349);
  run.GetGameData()->GetGameRecord()->SetMonth(12);
  EXPECT_EQ(run.RunMonth(), "");
  EXPECT_EQ(run.GetGameData()->GetGameRecord()->GetYear(), 350);
  EXPECT_EQ(backend.MessageBoxCount(), 1);
}

// A stand-in plays only the phases a run without windows has no window
// for: every phase of the month must be the game's own.
TEST(SoakRun, EveryPhaseOfTheMonthIsTheGamesOwn) {
  CSoakRun run(1);
  GetPhaseLog().clear();
  for (int month = 0; month < 2; ++month) ASSERT_EQ(run.RunMonth(), "");
  std::string standIns;
  for (const std::string& phase : GetPhaseLog()) standIns += phase + " ";
  EXPECT_EQ(standIns, "");
}

// Headless the month still asks the ending's question: a land held by one
// force ends the game, and with it the game of the player who ruled it.
// Months played after it are the computer's: a seat kept idle would leave
// the only force without a ruler's commands until its officers died out.
TEST(SoakRun, ALandHeldByOneForceReachesTheEndingAndItsPlayerLeaves) {
  CSoakRun run(1);
  CGameData& d = *run.GetGameData();
  CKunshu* one = nullptr;
  for (int t = 0; t < kToshiCount && !one; ++t)
    if (IsValidToshi(d.GetToshi(t)) && IsValidKunshu(d.GetToshi(t)->GetKunshu())) one = d.GetToshi(t)->GetKunshu();
  ASSERT_NE(one, nullptr);
  CBushou* ruler = one->GetRuler();
  ASSERT_TRUE(run.SeatPlayer(ruler->GetId()));
  EXPECT_FALSE(run.SeatPlayer(kBushouCount));
  ASSERT_EQ(run.RunMonth(), "");
  EXPECT_FALSE(run.ReachedEnding());
  EXPECT_TRUE(ruler->IsPlayer()) << "before the ending the player keeps his seat";
  for (int t = 0; t < kToshiCount; ++t)
    if (IsValidToshi(d.GetToshi(t)) && d.GetToshi(t)->GetKunshu() != one) d.GetToshi(t)->SetKunshu(one);
  ASSERT_EQ(run.RunMonth(), "");
  EXPECT_TRUE(run.ReachedEnding());
  EXPECT_FALSE(ruler->IsPlayer());
  EXPECT_FALSE(IsValidBushou(DocPlayer(0)->GetBushou()));
}

// The last player dead without an heir, the game is over and would go back
// to its title: the months played on after it are the computer's, not those
// of a game that is ending (which cuts its month short at the first death,
// before any officer comes of age).
TEST(SoakRun, AGameWithoutPlayersLeftGoesToTheTitleAndPlaysOnAsTheComputers) {
  CSoakRun run(1);
  CGameData& d = *run.GetGameData();
  CBushou* vassal = nullptr;
  for (int i = 0; i < kBushouCount && !vassal; ++i)
    if (IsValidBushou(d.GetBushou(i)) && d.GetBushou(i)->GetStatus() == STATUS_IPPAN) vassal = d.GetBushou(i);
  ASSERT_NE(vassal, nullptr);
  ASSERT_TRUE(run.SeatPlayer(vassal->GetId()));
  ASSERT_EQ(run.RunMonth(), "");
  EXPECT_EQ(run.LeftFor(sequence::kLogo), 0);
  vassal->Die(nullptr);
  ASSERT_TRUE(run.gameOver) << "his death ends the game";
  ASSERT_EQ(run.RunMonth(), "");
  EXPECT_EQ(run.LeftFor(sequence::kLogo), 2);
  EXPECT_FALSE(run.gameOver);
  EXPECT_FALSE(run.ReachedEnding());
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
  for (int i = 0; i < 500; ++i) Services().presenter->ShowMessage(i % 2 ? "odd" : "even");
  EXPECT_EQ(run.Display().LastLines().size(), tavo::tool::CSoakDisplay::kKeptLines);
  EXPECT_EQ(run.Display().LastLines().back(), "message: odd");
  EXPECT_EQ(run.Display().counts["message: even"], 250);
  // A line's head is cut at a character's end: "message: " is nine bytes, so
  // forty bytes end inside the sixteenth two-byte character, which stays out.
  std::string big5;
  for (int i = 0; i < 20; ++i) big5 += "中";
  Services().presenter->ShowMessage(big5.c_str());
  EXPECT_EQ(run.Display().counts["message: " + big5.substr(0, 30)], 1);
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
      {"two rulers",
       [](CGameData& d) {
         for (int i = 0; i < kBushouCount; ++i) {
           CBushou* b = d.GetBushou(i);
           if (IsValidBushou(b) && b->IsServing() && !b->IsKunshu()) {
             b->SetStatusKunshu();
             return;
           }
         }
       },
       "has 2 officers of ruler status"},
  };
  for (const Case& c : cases) {
    CSoakRun run(1);
    c.apply(*run.GetGameData());
    const std::string found = Joined(CheckWorldInvariants(*run.GetGameData(), 100));
    EXPECT_NE(found.find(c.named), std::string::npos) << c.breaks << ":\n" << found;
  }
}

}  // namespace
