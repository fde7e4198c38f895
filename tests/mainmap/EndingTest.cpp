// The ending on small prepared worlds: who the evaluation picks, and the
// order of the messages and scenes it plays.
#include <gtest/gtest.h>

#include "app/TavoDoc.h"
#include "engine/EngineServices.h"
#include "engine/MessageManager.h"
#include "mainmap/Ending.h"
#include "mainmap/MainMapServices.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/SharedKits.h"
#include "tests/support/UseTwin.h"
#include "tests/support/WorldFixture.h"
#include "tools/Big5.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/MessageWorld.h"
#include "world/PresentationRecorder.h"
#include "world/Rank.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

void Abilities(CBushou* b, int war, int intel, int pol, int cha) {
  const int v[] = {war, intel, pol, cha};
  for (int i = 0; i < 4; ++i) {
    b->SetAbilityRaw(i, v[i]);
    b->SetBaseAbilityRaw(i, v[i]);
  }
}

// What the ending did, in order: its steps and its scenes with their casts.
class CEndingRecorder final : public CEndingScenes {
 public:
  void PlayScene(int scene, const std::vector<CBushou*>& cast) override {
    std::string line = "scene " + std::to_string(scene) + ":";
    for (const CBushou* b : cast) line.append(" ").append(std::to_string(b->GetId()));
    steps.push_back(line);
  }
  void Note(const std::string& step) override { steps.push_back(step); }
  std::vector<std::string> steps;
};

class EndingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = doc_.MakeToshi(0, "A");
    other_ = doc_.MakeToshi(1, "B");
    ruler_ = doc_.MakeBushou(0, "R", STATUS_KUNSHU);
    Abilities(ruler_, 80, 80, 80, 80);
    force_ = doc_.MakeKunshu(0, ruler_, home_);
    for (int c = 1; c < kToshiCount; ++c) doc_.Data().GetToshi(c)->SetKunshu(force_);
  }
  CBushou* Vassal(int id, int status, int merit, int war = 70, int intel = 70, int pol = 70) {
    CBushou* b = doc_.MakeBushou(id, "V", status, force_, home_);
    Abilities(b, war, intel, pol, 70);
    b->SetMeritRaw(merit);
    return b;
  }
  // Runs the ending's steps from the start to its closing scene.
  std::vector<std::string> RunToVerdict(CEndingProcess& p) {
    while (p.GetState() != CEndingProcess::kEndingMovie && p.GetState() >= 1000) p.Run();
    return recorder_.steps;
  }
  static std::vector<std::string> Only(const std::vector<std::string>& log, const char* prefix) {
    std::vector<std::string> out;
    for (const auto& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  CEndingRecorder recorder_;
  CUseTwin<CEndingScenes> useRecorder_{MainMapServices().endingScenes, recorder_};
  CWorldFixtureDoc doc_;
  CToshi* home_ = nullptr;
  CToshi* other_ = nullptr;
  CBushou* ruler_ = nullptr;
  CKunshu* force_ = nullptr;
};

TEST_F(EndingTest, AnOwnerlessCityMeansNoEnding) {
  CEndingProcess p(nullptr);
  EXPECT_EQ(p.FindUnifier(), force_);
  EXPECT_TRUE(p.Check(-1));
  other_->SetKunshu(nullptr);
  EXPECT_FALSE(IsValidKunshu(p.FindUnifier()));
  EXPECT_FALSE(p.Check(-1));
}

TEST_F(EndingTest, RulerClassesByCourtRank) {
  struct Case {
    int rank;  // -1: none
    int cls;
  };
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{-1, 3}}) {
    force_->SetRank(c.rank < 0 ? nullptr : doc_.Data().GetRank(c.rank));
    CEndingProcess p(nullptr);
    p.SetForce(force_);
    p.ClassifyRuler();
    EXPECT_EQ(p.m_rulerClass, c.cls) << c.rank;
  }
}

TEST_F(EndingTest, StrategistClasses) {
  CBushou* s = Vassal(5, STATUS_GUNSHI, 10, 60, 95, 95);
  force_->SetGunshi(s);
  struct Case {
    int war, rulerClass, cls;
  };
  for (const Case c : {Case{59, 1, 4}, Case{60, 3, 6}, Case{60, 1, 5}, Case{60, 2, 5}}) {
    Abilities(s, c.war, 95, 95, 70);
    CEndingProcess p(nullptr);
    p.SetForce(force_);
    p.m_rulerClass = c.rulerClass;
    p.ClassifyStrategist();
    EXPECT_EQ(p.m_strategistClass, c.cls) << c.war << " " << c.rulerClass;
  }
}

TEST_F(EndingTest, PickerTiesGoToTheLowerNumberAndEmptyListsToFigures) {
  CEndingProcess p(nullptr);
  p.SetForce(force_);
  p.SetupFigures();
  p.ClassifyRuler();
  // Nobody but the ruler: the figure.
  EXPECT_EQ(p.PickVeteran(nullptr, 0), p.m_figures[CEndingProcess::GENERAL2]);
  EXPECT_EQ(p.PickAdvisor(nullptr, nullptr), p.m_figures[CEndingProcess::ENVOY]);
  CBushou* b = Vassal(12, STATUS_IPPAN, 300);
  CBushou* a = Vassal(7, STATUS_IPPAN, 300);
  EXPECT_EQ(p.PickVeteran(nullptr, 0), a);
  EXPECT_EQ(p.PickVeteran(a, 0), b);
  // Four officers besides the ruler: never unloved.
  Vassal(8, STATUS_IPPAN, 1);
  Vassal(9, STATUS_IPPAN, 1);
  EXPECT_FALSE(p.IsRulerUnloved(ruler_));
}

// The document's root task: the ending runs under it, as under the game's.
class CEndingRoot : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
};

class EndingMessageTest : public PlatformTest {};

// The unification as the player reads it, from the game's messages on the
// sample world: a force with a court rank is named by it, one without
// (rank 20, "無") is not.
TEST_F(EndingMessageTest, TheUnificationNamesTheCourtRankOnlyWhenTheForceHoldsOne) {
  std::filesystem::path folder;
  ASSERT_EQ(tavo::test::SharedMessageKit(&folder), "");
  CMessageManager messages((folder / "M_Msg.gd").string().c_str());
  ASSERT_TRUE(messages.Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
  SetMessageManagers(&messages, nullptr);
  EngineServices().messageWorld = WorldMessageWorld();
  const std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(0, 1);
  auto doc = std::make_unique<CTavoDoc>();
  SetGameDoc(doc.get());
  CGameData& data = *doc->GetGameData();
  data.InitRecordIds();
  ReadWholeBody(data, BodyLayout::Scenario, body.data());
  // The first force holds every city.
  CKunshu* force = nullptr;
  for (int i = 0; i < kToshiCount && !force; ++i)
    if (CToshi* t = data.GetToshi(i); IsValidToshi(t) && IsValidKunshu(t->GetKunshu())) force = t->GetKunshu();
  ASSERT_NE(force, nullptr);
  for (int i = 0; i < kToshiCount; ++i)
    if (CToshi* t = data.GetToshi(i); IsValidToshi(t)) t->SetKunshu(force);
  const std::string forceName = tavo::tool::Big5ToUtf8(force->GetName());
  const std::string rank3 = tavo::tool::Big5ToUtf8(data.GetRank(3)->GetName());
  struct Case {
    int rank;
    std::string named;  // how the force is named before it rules
  };
  for (const Case& c :
       {Case{3, "身為" + rank3 + "的" + forceName + "，"}, Case{kNoRankId, "天下。" + forceName + "從此"}}) {
    SCOPED_TRACE(c.rank);
    force->SetRank(data.GetRank(c.rank));
    PresenterRecord().ClearRecord();
    CEndingRoot root(doc.get());
    CEndingProcess p(&root);
    while (p.GetState() != CEndingProcess::kSwitchToEnding) p.Run();
    std::vector<std::string> shown;
    for (const PresentedEntry& e : PresenterRecord().Entries())
      if (e.kind == "message") shown.push_back(tavo::tool::Big5ToUtf8(e.text.value_or("")));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(c.named), std::string::npos) << shown[0];
    EXPECT_EQ(shown[0].find("無的"), std::string::npos) << shown[0];
  }
  SetGameDoc(nullptr);
  doc.reset();
  EngineServices().messageWorld = HeadlessMessageWorld();
  SetMessageManagers(nullptr, nullptr);
}

// The ruler's five leading officers are taken in the force's own list
// (city by city), equal merit keeping that order: here the one officer he
// loves stays in the second city and falls out of the five.
TEST_F(EndingTest, TheRulersLeadingFiveKeepTheForcesListOrderOnEqualMerit) {
  CBushou* friendFar = doc_.MakeBushou(1, "V", STATUS_IPPAN, force_, other_);
  Abilities(friendFar, 70, 70, 70, 70);
  friendFar->SetMeritRaw(100);
  ruler_->SetPlayerIndex(0);
  ruler_->TakePlayerSlot(0);  // a player's officer keeps his intimacies
  ruler_->SetIntimacy(friendFar, 300);
  for (int id = 2; id <= 6; ++id) ruler_->SetIntimacy(Vassal(id, STATUS_IPPAN, 100), 0);
  CEndingProcess p(nullptr);
  RunToVerdict(p);
  EXPECT_EQ(p.m_secondKinds[0], 14);
}

TEST_F(EndingTest, FreeOfficerPlayerEndsWithoutMovie) {
  CBushou* free = doc_.MakeBushou(30, "F", STATUS_ZAIYA, nullptr, home_);
  Abilities(free, 50, 50, 50, 50);
  free->SetPlayerIndex(0);
  CEndingProcess p(nullptr);
  const auto log = RunToVerdict(p);
  EXPECT_EQ(p.m_firstKinds[0], 13);
  EXPECT_FALSE(p.HasServingPlayer());
  // No court rank: 28016 before scene 3; no strategist, no general; the
  // free officer's place and fate; then the realm.
  EXPECT_EQ(Only(log, "bgm"), (std::vector<std::string>{"bgm 23"}));
  const std::vector<std::string> expected = {
      "message 28000", "bgm 23",       "message 28016", "message 28072", "message 36126", "message 36136",
      "message 36142"};
  std::vector<std::string> messagesAndBgm;
  for (const auto& l : log)
    if (l.rfind("message", 0) == 0 || l.rfind("bgm", 0) == 0) messagesAndBgm.push_back(l);
  EXPECT_EQ(messagesAndBgm, expected);
  const int f = p.m_figures[CEndingProcess::GENERAL1]->GetId();
  const int c1 = p.m_figures[CEndingProcess::COMMONER1]->GetId();
  const int envoy = p.m_figures[CEndingProcess::ENVOY]->GetId();
  EXPECT_EQ(Only(log, "scene"), (std::vector<std::string>{
                                    "scene 3: 0 " + std::to_string(f) + " " + std::to_string(envoy),
                                    "scene 13: 30 " + std::to_string(c1),
                                    "scene 31: 30 " + std::to_string(f),
                                    // Without a friend in the force he stands isolated: the
                                    // realm's scene is the emperor's.
                                    "scene 33: 0 " + std::to_string(p.m_figures[CEndingProcess::EMPEROR]->GetId()) +
                                        " " + std::to_string(envoy) + " " +
                                        std::to_string(p.m_figures[CEndingProcess::SOLDIER1]->GetId()),
                                }));
  p.Run();
  EXPECT_EQ(p.GetState(), 2);
  EXPECT_TRUE(Only(recorder_.steps, "movie").empty());
}

TEST_F(EndingTest, TwoPlayersInOfficerOrderAndTheRulerAsPlayer) {
  force_->SetRank(doc_.Data().GetRank(0));
  CBushou* g = Vassal(3, STATUS_TAISHU, 900, 90, 50, 50);  // the general
  CBushou* v = Vassal(20, STATUS_IPPAN, 100, 60, 95, 60);
  ruler_->SetPlayerIndex(1);
  ruler_->TakePlayerSlot(1);
  v->SetPlayerIndex(0);
  v->TakePlayerSlot(0);
  CEndingProcess p(nullptr);
  const auto log = RunToVerdict(p);
  EXPECT_EQ(p.m_rulerClass, 1);
  EXPECT_EQ(p.m_strategistClass, 0);
  EXPECT_EQ(p.m_general, g);
  EXPECT_EQ(p.m_generalClass, 7);
  ASSERT_EQ(p.m_playerCount, 2);
  EXPECT_EQ(p.m_players[0], ruler_);  // number 0 before 20
  EXPECT_EQ(p.m_firstKinds[0], 0);
  EXPECT_EQ(p.m_firstKinds[1], 11);
  EXPECT_TRUE(p.HasServingPlayer());
  const auto scenes = Only(log, "scene");
  ASSERT_GE(scenes.size(), 4u);
  // Ruler class 1 plays scene 1 without a message; the general's scene
  // follows at once; the ruler (first kind 0) has no place scene.
  EXPECT_EQ(scenes[0].substr(0, 8), "scene 1:");
  EXPECT_EQ(scenes[1].substr(0, 8), "scene 7:");
  EXPECT_EQ(scenes[2].substr(0, 9), "scene 11:");
  const int fate = std::stoi(scenes[3].substr(6));
  EXPECT_TRUE(fate == 14 || fate == 15 || fate == 16) << scenes[3];
  EXPECT_EQ(Only(log, "bgm"), (std::vector<std::string>{"bgm 22"}));
  // Each player reads his officer's chronology after its last entry, in
  // slot order.
  std::vector<std::string> chronologies;
  for (const auto& line : doc_.presented.Lines())
    if (line.rfind("chronology", 0) == 0) chronologies.push_back(line);
  EXPECT_EQ(chronologies, (std::vector<std::string>{"chronology|20", "chronology|0"}));
}

TEST_F(EndingTest, IsolationWeighsEveryServingOfficerOfTheForce) {
  CBushou* v = Vassal(20, STATUS_IPPAN, 100);
  v->SetPlayerIndex(0);
  v->TakePlayerSlot(0);
  CBushou* free = doc_.MakeBushou(30, "F", STATUS_ZAIYA, nullptr, home_);
  free->SetPlayerIndex(1);
  free->TakePlayerSlot(1);
  CEndingProcess p(nullptr);
  p.SetForce(force_);
  p.ClassifyRuler();
  // A vassal of the force is one of its serving officers, and his bond
  // with himself is the strongest there is.
  EXPECT_FALSE(p.IsIsolated(v, 3000));
  EXPECT_TRUE(p.IsIsolated(free, 3000));
}

TEST_F(EndingTest, EvaluateKeepsAtMostEightPlayers) {
  for (int i = 0; i < 10; ++i) Vassal(40 + i, STATUS_IPPAN, 10)->SetPlayerIndex(i % 8);
  CEndingProcess p(nullptr);
  p.SetForce(p.FindUnifier());
  p.Evaluate();
  EXPECT_EQ(p.m_playerCount, 8);
}

}  // namespace
