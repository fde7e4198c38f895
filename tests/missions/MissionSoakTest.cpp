// Twenty years of missions on the generated sample world: eight player
// officers accept every offer while the world around them hands out merit,
// contests, tigers and landmark visits. No mission outlives its deadline,
// codes stay in range, and the tally of offers and outcomes is a golden text
// that a seed repeats exactly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "missions/MissionProcess.h"
#include "tests/support/Golden.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

// Plays 240 months of missions on the sample world and writes what happened as a text that can be
// compared. Soak sets up a fresh world from a seed, then each month moves the date on, lets
// LiveAMonth change the players, runs the order dispatcher and after it the result dispatcher.
// Mission codes are compared before and after each dispatcher to tell offers, endings and
// extensions apart. The random draws share one seeded sequence, so adding, removing or reordering
// a draw changes the tally and the golden text with it.
class CRoot : public CTask {
 public:
  CRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// Counts for one mission code. A mission still running when the soak ends is counted as offered
// but not as an outcome, so the outcomes can add up to less than the offers.
struct Tally {
  int offered = 0, success = 0, failure = 0, extended = 0;
};

class MissionSoakTest : public ::testing::Test {
 protected:
  // Soak unhooks its display itself; this covers a run that is left early by an exception.
  void TearDown() override { InstallHeadlessTurn(nullptr); }

  template <class Make>
  void RunTask(Make make) {
    CRoot root;
    root.SetNext(make(&root), 1);
    root.Step();
    // The limit turns a task that never finishes into a failed assertion instead of a hang. That
    // assertion returns only from RunTask, so the soak itself carries on.
    for (int i = 0; i < 20000 && root.GetChild(); ++i) root.Step();
    ASSERT_EQ(root.GetChild(), nullptr);
  }

  // Eight officers of every rank, from several forces.
  std::vector<CBushou*> ChoosePlayers(CGameData& d) {
    std::vector<CBushou*> players;
    const int wanted[8] = {STATUS_KUNSHU, STATUS_GUNSHI, STATUS_IPPAN, STATUS_TAISHU,
                           STATUS_KUNSHU, STATUS_IPPAN,  STATUS_IPPAN, STATUS_TAISHU};
    for (int status : wanted)
      for (int i = 0; i < kBushouCount; ++i) {
        CBushou* b = d.GetBushou(i);
        // The IsPlayer test keeps an officer from being picked twice: the second STATUS_KUNSHU in
        // the list goes on to the next ruler by id.
        if (!IsValidBushou(b) || b->GetStatus() != status || b->IsPlayer()) continue;
        // The slot is the officer's index in players, so the two stay in step from 0 upwards.
        const int slot = static_cast<int>(players.size());
        b->SetPlayerIndex(slot);
        b->TakePlayerSlot(slot);
        b->ResetMission(1);
        players.push_back(b);
        break;
      }
    return players;
  }

  // What the rest of the game would do to the players in a month.
  void LiveAMonth(CGameData& d, const std::vector<CBushou*>& players) {
    CGameRecord* rec = d.GetGameRecord();
    const bool july = rec->GetMonth() == 7;
    const bool even = rec->GetYear() % 2 == 0;
    for (CBushou* b : players) {
      if (b->IsStatusIn(kStatusMaskVassal)) b->AddMerit(RandomInt(80));
      b->AddFame(RandomInt(40));
      if (RandomInt(100) < 3) b->SetTigersKilled(b->GetTigersKilled() + 1);
      if (RandomInt(100) < 6) {
        CToshi* city = d.GetToshi(RandomInt(kToshiCount));
        // The comma joins both marks into one statement, so both depend on the city having a
        // landmark.
        if (IsValidMeishou(city->GetMeishou())) b->MarkVisitedMeishou(city->GetMeishou()), b->MarkMeishouSet2(city->GetMeishou());
      }
      if (RandomInt(100) < 2) b->AddSkill(1u << RandomInt(32));
      // A free officer of his city's region joins on his word.
      if (b->IsServing() && RandomInt(100) < 4) {
        const int start = RandomInt(kBushouCount);
        // Starts at a random officer and wraps round, so each is looked at once at most and low
        // ids are not favoured. From the last id, the next k gives id 0.
        for (int k = 0; k < kBushouCount; ++k) {
          CBushou* o = d.GetBushou((start + k) % kBushouCount);
          if (!IsValidBushou(o) || !o->IsZaiya() || o->IsPlayer() || !IsValidToshi(o->GetToshi())) continue;
          o->JoinKunshu(b->GetKunshu(), b->GetToshi(), 1);
          b->AddToPlayerBushouSet(o);
          break;
        }
      }
      // A treasure changes hands.
      if (RandomInt(100) < 3) {
        CItem* item = d.GetItem(RandomInt(kItemCount));
        if (IsValidItem(item)) b->ReceiveItem(item);
      }
      // The court raises a ruler's force.
      if (b->IsKunshu() && RandomInt(100) < 2) {
        CKunshu* force = b->GetKunshu();
        // Lower ids are higher ranks. A force without a valid rank counts as holding the last one
        // and so moves to kRankCount - 2, while one at id 0 stays there.
        const int r = IsValidRank(force->GetRank()) ? force->GetRank()->GetId() : kRankCount - 1;
        if (r > 0) force->SetRank(d.GetRank(r - 1));
      }
      if (july && even && RandomInt(100) < 70) {
        b->SetPlayerFlag1();
        if (b->IsKunshu() && RandomInt(100) < 5) b->SetPlayerFlag2();
        if (RandomInt(100) < 60) b->SetPlayerFlag4();
        // Reads the flag itself and not this month's draw, so a flag 4 that is still set from
        // before also opens the way to flag 8.
        if (b->TestPlayerFlag4() && RandomInt(100) < 40) b->SetPlayerFlag8();
      }
      if (july && !even && RandomInt(100) < 70) {
        b->SetPlayerFlag10();
        if (b->IsKunshu() && RandomInt(100) < 5) b->SetPlayerFlag20();
        if (RandomInt(100) < 60) b->SetPlayerFlag40();
        if (b->TestPlayerFlag40() && RandomInt(100) < 40) b->SetPlayerFlag80();
      }
    }
  }

  // Numbers the months without gaps, so dates compare and subtract as plain integers: month 12 of
  // 200 is 2411 and month 1 of 201 is 2412.
  static int When(int year, int month) { return year * 12 + month - 1; }

  // The whole run; its tally as text.
  std::string Soak(unsigned seed) {
    CWorldFixtureDoc doc;
    CHeadlessTurnDisplay display;
    InstallHeadlessTurn(&display);
    // Seeded before the world is built and the players are chosen, so that whatever draws numbers
    // from here on repeats with the seed.
    SetRandomSeed(seed);
    CGameData& d = doc.Data();
    ReadWholeBody(d, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    CGameRecord* rec = d.GetGameRecord();
    rec->SetYear(200);
    rec->SetMonth(1);
    rec->SetElapsedMonths(2);
    rec->SetRuleFlags(8);
    rec->SetMissionRandomKey(seed);
    const std::vector<CBushou*> players = ChoosePlayers(d);
    EXPECT_EQ(players.size(), 8u);

    std::map<int, Tally> tally;
    int noOffer = 0;
    std::vector<int> firstDue(players.size(), 0), due(players.size(), 0);
    // The date moves on before anything is played, so the first turn is month 2 of 200 and the
    // last is month 1 of 220.
    for (int m = 0; m < 240; ++m) {
      int month = rec->GetMonth() + 1, year = rec->GetYear();
      if (month > 12) month = 1, ++year;
      rec->SetYear(year);
      rec->SetMonth(month);
      rec->SetElapsedMonths(rec->GetElapsedMonths() + 1);
      LiveAMonth(d, players);

      std::vector<int> before;
      for (CBushou* b : players) before.push_back(b->GetMissionCode());
      // Refilled each month, so the number of answers used up earlier has no effect on this one.
      display.answers.assign(64, 1);  // every offer accepted
      RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
      for (std::size_t i = 0; i < players.size(); ++i) {
        CBushou* b = players[i];
        const int code = b->GetMissionCode();
        // No mission was running before and one is now, so it was offered and accepted this month.
        // Both due dates start out equal.
        if (before[i] >= kMissionRefused && code < kMissionCodeCount) {
          ++tally[code].offered;
          firstDue[i] = due[i] = When(b->GetMissionDueYear(), b->GetMissionDueMonth());
        } else if (code == kMissionRefused && before[i] != kMissionRefused) {
          ++noOffer;
        }
        // Takes the state after the orders, so the check below sees only what the result
        // dispatcher did, even to a mission handed out this month.
        before[i] = code;
      }

      RunTask([](CTask* root) { return new CMissionResultDispatcher(root); });
      const int now = When(year, month);
      for (std::size_t i = 0; i < players.size(); ++i) {
        CBushou* b = players[i];
        const int code = b->GetMissionCode();
        EXPECT_TRUE(code < kMissionCodeCount || code == kMissionRefused || code == kMissionNone) << code;
        // The player's code is already cleared by now, so the outcome is booked under the one
        // remembered in before.
        if (before[i] < kMissionCodeCount && code == kMissionNone)
          ++(b->IsPlayerSwitchOn() ? tally[before[i]].success : tally[before[i]].failure);
        if (code >= kMissionCodeCount) continue;
        const int dueNow = When(b->GetMissionDueYear(), b->GetMissionDueMonth());
        if (dueNow != due[i]) ++tally[code].extended, due[i] = dueNow;
        // A mission due this month must have ended or been extended by the result dispatcher, so
        // one still running has a later date.
        EXPECT_LT(now, dueNow) << "code " << code << " outlived its deadline";
        // Measured from the first deadline and not the latest: due at 2412, a move to 2415 passes,
        // but a further one to 2418 fails.
        EXPECT_LE(dueNow, firstDue[i] + 3) << "code " << code << " moved more than once";
      }
    }
    // The display is a local of this function and must be unhooked before it is destroyed.
    InstallHeadlessTurn(nullptr);

    std::ostringstream out;
    out << "code offered success failure extended\n";
    // The map is ordered by code, so the lines come out in the same order whenever the counts are
    // the same.
    for (const auto& [code, t] : tally)
      out << code << " " << t.offered << " " << t.success << " " << t.failure << " " << t.extended << "\n";
    out << "no offer " << noOffer << "\n";
    return out.str();
  }
};

TEST_F(MissionSoakTest, TwentyYearsOfMissionsKeepTheirDeadlinesAndRepeat) {
  const std::string first = Soak(2024);
  // The second run shares the process with the first, so state left over outside the document
  // would show up here. The golden file then catches changes that affect both runs alike.
  EXPECT_EQ(Soak(2024), first) << "the same seed, the same twenty years";
  EXPECT_EQ(tavo::test::CompareGoldenText("missions-soak.txt", first), "");
}

}  // namespace
