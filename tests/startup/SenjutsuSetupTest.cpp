// A campaign battle's world and war, built from the kit's set-up script on
// the scenario the battle loads: every battle can be fought from its first
// day, its officers stand ready, a side the player advises prepares its own
// traps, and a battle that cannot be set up is not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "startup/senjutsu/SenjutsuCampaign.h"
#include "tests/support/UseTwin.h"
#include "tests/support/WorldFixture.h"
#include "tools/CampaignKit.h"
#include "tools/KitFieldMap.h"
#include "tools/PackEncoder.h"
#include "tools/ScenarioKit.h"
#include "war/SenjutsuMapData.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {

constexpr std::uint32_t kSetupSeed = 1;

class SenjutsuSetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/senjutsu-setup-XXXXXX";
    dir_ = mkdtemp(pattern);
    ASSERT_EQ(tavo::tool::WriteCampaignScripts(dir_, kSetupSeed), "");
    ASSERT_EQ(tavo::tool::WriteArchive((dir_ / "D_YMap.gd").string(), tavo::tool::BuildFieldMapArchive(kSetupSeed)), "");
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }
  void SetUp() override {
    const char* old = std::getenv("TAVO_DATA");
    oldData_ = old ? old : "";
    hadData_ = old != nullptr;
    UseData(dir_);
  }
  void TearDown() override {
    DestroyWarYasenMap();
    DestroyWarManager();
    doc_.reset();
    if (hadData_)
      ::setenv("TAVO_DATA", oldData_.c_str(), 1);
    else
      ::unsetenv("TAVO_DATA");
  }
  static void UseData(const std::filesystem::path& dir) { ::setenv("TAVO_DATA", dir.c_str(), 1); }
  // The scripts are read from the data folder, wherever an earlier case
  // (a dialog's picture kit) pointed the file layer.
  CUseTwin<const CGameFileResolver> useDataFolder_{EngineServices().gameFiles, PlatformGameFiles()};
  // The battle's scenario in a fresh world, an empty war beside it.
  CGameData& World(int battle) {
    DestroyWarYasenMap();
    DestroyWarManager();
    doc_.reset();
    doc_ = std::make_unique<CWorldFixtureDoc>();
    ReadWholeBody(doc_->Data(), BodyLayout::Scenario,
                  tavo::tool::BuildScenarioBody(SenjutsuBattleTable[battle].scenario, kSetupSeed).data());
    CreateWarYasenMap();
    CreateWarManager();
    return doc_->Data();
  }
  static std::unique_ptr<CSenjutsuMapData> Record(int battle) {
    auto r = std::make_unique<CSenjutsuMapData>();
    EXPECT_TRUE(LoadSenjutsuBattle(*r, battle));
    return r;
  }
  static int TrapsOnTheField() {
    int n = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* s = GetWarManager()->GetSakuryaku(i);
      n += s->IsValid() && s->GetKind() < 5;
    }
    return n;
  }

  static inline std::filesystem::path dir_;
  std::unique_ptr<CWorldFixtureDoc> doc_;
  std::string oldData_;
  bool hadData_ = false;
};

// Each of the twenty battles: the world and the war its script describes,
// with no result before the first day is fought.
TEST_F(SenjutsuSetupTest, EachBattleIsSetUpReadyToFightItsFirstDay) {
  for (int b = 0; b < kSenjutsuBattleCount; ++b) {
    SCOPED_TRACE("battle " + std::to_string(b));
    CGameData& data = World(b);
    auto r = Record(b);
    CBushou* player = r->GetUserBushou();
    ApplySenjutsuBattleAdjustments(b);
    ASSERT_TRUE(SetupSenjutsuWar(b, player));
    CWarManager& w = *GetWarManager();
    EXPECT_EQ(w.GetCampaignBattle(), b);
    EXPECT_EQ(data.GetGameRecord()->GetYear(), SenjutsuBattleTable[b].year);
    EXPECT_EQ(w.GetDaysLeft(), 30);
    EXPECT_EQ(w.GetWeather()->GetWeather(), 0);
    EXPECT_EQ(w.GetWeather()->GetWind(), 8);
    EXPECT_EQ(data.GetPlayer(0)->GetBushou(), player);
    ASSERT_NE(w.GetSelectedButai(), nullptr);
    EXPECT_EQ(w.GetSelectedButai()->GetBushou(), player);
    const bool attacker = w.GetSelectedButai()->GetArmyKind() == 0;
    EXPECT_TRUE(attacker ? w.IsAttackerPlayerArmy() : w.IsDefenderPlayerArmy());
    // Every entry's officer leads his unit; the main armies stand on their
    // cells, and every officer but a ruler has the merit and rank to lead.
    for (int i = 0; i < kSenjutsuUnits; ++i) {
      if (!r->IsButaiUsed(i)) continue;
      CBushou* o = r->GetButaiBushou(i);
      CWarButai* u = w.FindButaiOfBushou(o);
      ASSERT_NE(u, nullptr) << o->GetId();
      EXPECT_EQ(u->GetArmyKind(), r->GetButaiArmyKind(i));
      EXPECT_EQ(o->GetSoldiers(), r->GetButaiHeishi(i)) << o->GetId();
      if (u->GetArmyKind() == 0 || u->GetArmyKind() == 3) {
        EXPECT_EQ(u->GetState(), kButaiOnField) << o->GetId();
        EXPECT_EQ(u->GetPos().x, r->GetButaiX(i));
        EXPECT_EQ(u->GetPos().y, r->GetButaiY(i));
      }
      if (!o->IsKunshu()) {
        EXPECT_EQ(o->GetMerit(), 60000) << o->GetId();
        EXPECT_EQ(o->GetGrade(), 4) << o->GetId();
      }
    }
    // Each force founded for the battle starts at 50 with every other, both ways.
    for (int s = 0; s < 4; ++s) {
      CBushou* ruler = r->GetKunshuBushou(s);
      CKunshu* founded = IsValidBushou(ruler) ? ruler->GetKunshu() : nullptr;
      if (!IsValidKunshu(founded)) continue;
      for (int c = 0; c < kKunshuCount; ++c)
        if (CKunshu* other = data.GetKunshu(c); IsValidKunshu(other) && other != founded) {
          EXPECT_EQ(founded->GetFriendship(other), 50) << s << " " << c;
          EXPECT_EQ(other->GetFriendship(founded), 50) << s << " " << c;
        }
    }
    EXPECT_EQ(w.DecideResult(), 0) << "a result before the first day";
    EXPECT_EQ(w.GetResult(), kWarUndecided);
  }
}

// The battles that hand a treasure to its historical bearer: he holds it
// when the battle starts, wherever the scenario had put it, and nobody else
// still counts it among his treasures.
TEST_F(SenjutsuSetupTest, TheBattlesBearerTakesHisTreasureFromWhoeverHeldIt) {
  const struct {
    int battle, item, bearer;
  } rows[] = {{0, 0, 80}, {5, 54, 15}, {6, 7, 311}, {12, 7, 311}, {9, 9, 412}};
  for (const auto& row : rows) {
    SCOPED_TRACE("battle " + std::to_string(row.battle));
    CGameData& data = World(row.battle);
    CItem* item = data.GetItem(row.item);
    CBushou* bearer = data.GetBushou(row.bearer);
    ASSERT_TRUE(IsValidItem(item));
    ASSERT_TRUE(IsValidBushou(bearer));
    ApplySenjutsuBattleAdjustments(row.battle);
    EXPECT_EQ(item->GetHolder(), bearer);
    for (int id = 0; id < kBushouCount; ++id) {
      CBushou* b = data.GetBushou(id);
      if (!IsValidBushou(b)) continue;
      CItemList held(10);
      b->CollectItems(held);
      bool has = false;
      for (CGameObject* e : held) has |= e == item;
      EXPECT_EQ(has, b == bearer) << id;
    }
  }
}

// Battle 1's defenders are advised by officer 213: led by the commander the
// computer's advisor lays the traps and pays for them; when the player is
// the advisor himself, he prepares his side alone.
TEST_F(SenjutsuSetupTest, APlayersDefendingAdvisorLaysNoTrapsAndPaysForNone) {
  const struct {
    int officer;
    bool traps;
  } rows[] = {{271, true}, {213, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.officer);
    CGameData& data = World(1);
    auto r = Record(1);
    ASSERT_EQ(r->GetDefSangun()->GetId(), 213);
    ASSERT_TRUE(SetupSenjutsuWar(1, data.GetBushou(row.officer)));
    CWarManager& w = *GetWarManager();
    int costs = 0;
    for (int t = 0; t < kSenjutsuTraps && r->GetWanaKind(t) >= 0; ++t)
      costs += CWarSakuryaku::GetSakuryakuCost(r->GetWanaKind(t));
    ASSERT_GT(costs, 0);
    EXPECT_EQ(TrapsOnTheField() > 0, row.traps);
    const int pool = w.SumDefenderLeaderStratagemPoints();
    EXPECT_EQ(w.GetDefenderBudget(), row.traps ? std::max(pool - costs, 0) : pool);
  }
}

TEST_F(SenjutsuSetupTest, ABattleThatCannotBeSetUpBuildsNoWar) {
  CGameData& data = World(0);
  // An officer the battle has no unit for.
  auto r = Record(0);
  CBushou* stranger = nullptr;
  for (int id = 0; id < kBushouCount && !stranger; ++id)
    if (IsValidBushou(data.GetBushou(id)) && r->FindButai(id) < 0) stranger = data.GetBushou(id);
  ASSERT_NE(stranger, nullptr);
  EXPECT_FALSE(SetupSenjutsuWar(0, stranger));
  EXPECT_FALSE(GetWarManager()->IsCampaignBattle());
  EXPECT_FALSE(SetupSenjutsuWar(0, NoneBushou()));
  // No script in the data.
  char pattern[] = "/tmp/senjutsu-empty-XXXXXX";
  const std::filesystem::path empty = mkdtemp(pattern);
  UseData(empty);
  CSenjutsuMapData none;
  EXPECT_FALSE(LoadSenjutsuBattle(none, 0));
  EXPECT_FALSE(SetupSenjutsuWar(0, r->GetUserBushou()));
  EXPECT_FALSE(GetWarManager()->IsCampaignBattle());
  std::filesystem::remove_all(empty);
}

// Without the text the compiled file stands in.
TEST_F(SenjutsuSetupTest, TheCompiledScriptStandsInForAMissingText) {
  char pattern[] = "/tmp/senjutsu-code-XXXXXX";
  const std::filesystem::path code = mkdtemp(pattern);
  std::filesystem::copy_file(dir_ / "D_Camp00.gd", code / "D_Camp00.gd");
  World(0);
  UseData(code);
  CSenjutsuMapData fromCode;
  ASSERT_TRUE(LoadSenjutsuBattle(fromCode, 0));
  UseData(dir_);
  auto fromText = Record(0);
  EXPECT_EQ(fromCode.GetUserBushou(), fromText->GetUserBushou());
  EXPECT_EQ(fromCode.FindButai(271), fromText->FindButai(271));
  std::filesystem::remove_all(code);
}

// The campaign page compiles each text as it opens: into the user folder,
// never the data folder, and a text that fails is told of once by name.
TEST_F(SenjutsuSetupTest, ThePageCompilesIntoTheUserFolderAndTellsOfABrokenTextOnce) {
  char dataPattern[] = "/tmp/senjutsu-ro-XXXXXX";
  const std::filesystem::path data = mkdtemp(dataPattern);
  char homePattern[] = "/tmp/senjutsu-home-XXXXXX";
  const std::filesystem::path home = mkdtemp(homePattern);
  const char* oldHome = std::getenv("TAVO_HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  ::setenv("TAVO_HOME", home.c_str(), 1);
  std::filesystem::copy_file(dir_ / "D_Camp00.txt", data / "D_Camp00.txt");
  std::filesystem::copy_file(dir_ / "D_Camp01.gd", data / "D_Camp01.gd");
  std::ofstream(data / "D_Camp01.txt") << "((( not a script\n";
  World(0);
  UseData(data);
  const auto listing = [](const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto dataBefore = listing(data);
  const int expected = Record(0)->FindButai(271);
  ASSERT_GE(expected, 0);

  testing::internal::CaptureStderr();
  for (int opening = 0; opening < 2; ++opening) {
    CSenjutsuMapData good, broken;
    EXPECT_TRUE(CompileAndLoadSenjutsuBattle(good, 0));
    EXPECT_EQ(good.FindButai(271), expected);
    EXPECT_TRUE(CompileAndLoadSenjutsuBattle(broken, 1));  // the data's compiled file stands in
  }
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(listing(data), dataBefore);
  EXPECT_EQ(listing(home), std::vector<std::string>{"D_Camp00.gd"});
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
  EXPECT_NE(told.find("D_Camp01.txt"), std::string::npos) << told;
  EXPECT_NE(told.find((data / "D_Camp01.gd").string() + " is used"), std::string::npos) << told;

  // What the page compiled runs only beside the text it was compiled from.
  CSenjutsuMapData fromHome;
  std::filesystem::remove(data / "D_Camp00.txt");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LoadSenjutsuBattle(fromHome, 0));
  EXPECT_EQ(fromHome.FindButai(271), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find((home / "D_Camp00.gd").string() + " is not used"),
            std::string::npos);

  UseData(dir_);
  if (oldHome)
    ::setenv("TAVO_HOME", savedHome.c_str(), 1);
  else
    ::unsetenv("TAVO_HOME");
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(home);
}

// A compiled script in the user folder runs only when it is what this data
// set's text compiles to; else the data's own runs, and which is told once.
TEST_F(SenjutsuSetupTest, AUserFolderScriptNotCompiledFromThisDataYieldsToTheDatas) {
  char dataPattern[] = "/tmp/senjutsu-gdonly-XXXXXX";
  const std::filesystem::path data = mkdtemp(dataPattern);
  char homePattern[] = "/tmp/senjutsu-home-XXXXXX";
  const std::filesystem::path homes = mkdtemp(homePattern);
  const char* oldHome = std::getenv("TAVO_HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  // A data set that ships its scripts compiled only.
  for (const char* name : {"D_Camp00.gd", "D_Camp01.gd"}) std::filesystem::copy_file(dir_ / name, data / name);
  World(0);
  const int expected = Record(0)->FindButai(271);
  ASSERT_GE(expected, 0);
  UseData(data);
  std::string junk(500, '\0');
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131 + 7) % 251);
  const struct {
    const char* what;
    std::function<void(const std::filesystem::path&)> put;
  } cases[] = {
      {"damaged", [&](const std::filesystem::path& to) { std::ofstream(to, std::ios::binary) << junk; }},
      {"another battle's, valid",
       [&](const std::filesystem::path& to) { std::filesystem::copy_file(dir_ / "D_Camp01.gd", to); }},
  };
  for (const auto& c : cases) {
    // Each case a home of its own: a copy is told of once.
    const std::filesystem::path home = homes / c.what;
    std::filesystem::create_directories(home);
    ::setenv("TAVO_HOME", home.c_str(), 1);
    c.put(home / "D_Camp00.gd");
    testing::internal::CaptureStderr();
    for (int opening = 0; opening < 2; ++opening) {
      CSenjutsuMapData fromSetUp, fromPage;
      EXPECT_TRUE(LoadSenjutsuBattle(fromSetUp, 0)) << c.what;
      EXPECT_EQ(fromSetUp.FindButai(271), expected) << c.what;
      EXPECT_TRUE(CompileAndLoadSenjutsuBattle(fromPage, 0)) << c.what;
      EXPECT_EQ(fromPage.FindButai(271), expected) << c.what;
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << c.what << ": " << told;
    EXPECT_NE(told.find((home / "D_Camp00.gd").string() + " is not used"), std::string::npos) << told;
    EXPECT_NE(told.find("the data's " + (data / "D_Camp00.gd").string() + " is used instead"), std::string::npos)
        << told;
  }

  UseData(dir_);
  if (oldHome)
    ::setenv("TAVO_HOME", savedHome.c_str(), 1);
  else
    ::unsetenv("TAVO_HOME");
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(homes);
}

TEST(SenjutsuCampaignRules, WinsAndTheBattleThatFollows) {
  const struct {
    bool attacker, defender;
    int result;
    bool won;
  } wins[] = {{true, false, 0, true},  {true, false, 4, true},  {true, false, 5, false}, {false, true, 5, true},
              {false, true, 8, true},  {false, true, 9, false}, {false, true, 0, false}, {true, false, -1, false},
              {false, false, 0, false}};
  for (const auto& w : wins)
    EXPECT_EQ(IsSenjutsuVictory(w.attacker, w.defender, w.result), w.won)
        << w.attacker << w.defender << " " << w.result;

  CWorldFixtureDoc doc;
  const struct {
    int cleared, next;
  } chain[] = {{0, 1}, {3, 4}, {5, 6}, {13, 14}, {15, 16}, {18, 19}};
  for (const auto& c : chain) EXPECT_EQ(NextSenjutsuBattle(c.cleared), c.next) << c.cleared;
  // The last battle of a chain has no successor: the choice stays.
  EXPECT_EQ(NextSenjutsuBattle(4), 4);
  EXPECT_EQ(NextSenjutsuBattle(19), 19);
}

}  // namespace
