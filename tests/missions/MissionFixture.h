#pragma once
// The sample world with a headless display and scripted answers, for the
// mission tests: a player officer, a task runner and the transcript of
// message ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "missions/MissionProcess.h"
#include "missions/MissionServices.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Player.h"
#include "world/SaveFile.h"

namespace mission_test {

class CRoot : public CTask {
 public:
  CRoot() : CTask(static_cast<CGameDoc*>(nullptr)) {}
  void Run() override {}
};

// A result whose judgement the test fixes.
class CFixedResult : public CMissionResultProcess {
 public:
  CFixedResult(CBushou* b, CTask* parent, int verdict) : CMissionResultProcess(b, parent), verdict_(verdict) {}
  int Judge() override { return verdict_; }
  void OnAfterSuccess() override {}
  int verdict_;
};

class MissionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallHeadlessTurn(&display_);
    SetRandomSeed(12345);
    ReadWholeBody(D(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    Rec()->SetYear(200);
    Rec()->SetMonth(3);
    Rec()->SetElapsedMonths(5);
    Rec()->SetRuleFlags(8);
    Rec()->SetMissionRandomKey(7);
  }
  void TearDown() override { InstallHeadlessTurn(nullptr); }
  CGameData& D() { return doc_.Data(); }
  CGameRecord* Rec() { return D().GetGameRecord(); }
  CBushou* B(int id) { return D().GetBushou(id); }
  CBushou* Player(int id, int slot = 0) {
    CBushou* b = B(id);
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
    b->ResetMission(0);
    return b;
  }
  // The province mission `p` given to b anew, due at the date given, with
  // b the force's strategist.
  static void Reassign(CBushou* b, CShuu* p, int dueYear, int dueMonth) {
    b->ResetMission(0);
    b->SetMissionCode(0);
    b->SetMissionShuu(p);
    b->SetMissionDueYear(dueYear);
    b->SetMissionDueMonth(dueMonth);
    b->SetStatus(STATUS_GUNSHI);
  }
  // Leaves only `codes` with their makers for the test's length, so an
  // offer is among them.
  void OnlyCodes(std::initializer_list<int> codes) {
    for (int c = 0; c < kMissionCodeCount; ++c)
      if (std::find(codes.begin(), codes.end(), c) == codes.end()) codes_.byCode[c] = {};
  }
  // Runs a task below a root to its end.
  template <class Make>
  void RunTask(Make make) {
    CRoot root;
    root.SetNext(make(&root), 1);
    root.Step();
    for (int i = 0; i < 500 && root.GetChild(); ++i) root.Step();
    ASSERT_EQ(root.GetChild(), nullptr);
  }
  // The message ids of the log, in order ("M43003 ..." anywhere in a line).
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const std::string& line : display_.Lines()) {
      const auto at = line.find("|M");
      if (at != std::string::npos) ids.push_back(std::stoi(line.substr(at + 2)));
    }
    return ids;
  }
  // Key whose keyed number for (a, b) is exactly `want` out of 100.
  void KeyFor(int want, int a, int b) {
    for (std::uint32_t k = 1; k < 200000; ++k) {
      Rec()->SetMissionRandomKey(k);
      if (MissionRandom(100, a, b) == want) return;
    }
    FAIL() << "no key for " << want;
  }

  CWorldFixtureDoc doc_;
  CHeadlessTurnDisplay display_;
  // The game's codes, narrowed by OnlyCodes.
  CMissionCodes codes_ = MissionCodes();
  CUseTwin<const CMissionCodes> useCodes_{MissionServices().codes, codes_};
};

}  // namespace mission_test

// The same fixture under the names the per-code mission tests use.
using MissionFixture = mission_test::MissionTest;
using mission_test::CRoot;
