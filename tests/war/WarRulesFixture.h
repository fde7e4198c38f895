#pragma once
// A fixture war on the sample world for the battle rules: the game's own
// message texts, a document whose display records every window, two
// neighbouring cities of different forces and a field map drawn as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "engine/Random.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TestServices.h"
#include "tools/Big5.h"
#include "tools/MessageCompiler.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace warrules {

inline std::string Big5(const char* utf8) {
  std::string out;
  tavo::tool::Utf8ToBig5(utf8, out);
  return out;
}
inline std::string Utf8(const std::string& big5) { return tavo::tool::Big5ToUtf8(big5); }

// The document's war task, and a battle command under it that does
// nothing itself: the rules are called on it.
class CRulesRoot : public CWarProcess {
 public:
  using CWarProcess::CWarProcess;
  void Run() override {}
};
class CRulesHost : public CWarCommand {
 public:
  explicit CRulesHost(CTask* parent) : CWarCommand(parent, 1, nullptr) {}
  void Run() override {}
};

// A war on the sample world: the game's own message texts, a document whose
// display records every window, and two neighbouring cities of different
// forces as attacker and city under attack.
class WarSampleTest : public PlatformTest {
 protected:
  // The message files are the build's shared set and the sample world is
  // drawn once per program: every suite built on this fixture reads them.
  static void SetUpTestSuite() {
    if (MessageFolder().empty()) {
      std::filesystem::path folder;
      if (tavo::test::SharedMessageKit(&folder).empty()) MessageFolder() = folder.string();
    }
    if (ScenarioBody().empty()) ScenarioBody() = tavo::tool::BuildScenarioBody(0, 1);
  }
  static std::string& MessageFolder() {
    static std::string folder;
    return folder;
  }
  static std::vector<std::uint8_t>& ScenarioBody() {
    static std::vector<std::uint8_t> body;
    return body;
  }
  void SetUp() override {
    PlatformTest::SetUp();
    ASSERT_FALSE(MessageFolder().empty());
    messages_ = std::make_unique<CMessageManager>((MessageFolder() + "/M_Msg.gd").c_str());
    ASSERT_TRUE(messages_->Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
    SetMessageManagers(messages_.get(), nullptr);
    doc_ = std::make_unique<CTavoDoc>();
    SetGameDoc(doc_.get());
    Data().InitRecordIds();
    ReadWholeBody(Data(), BodyLayout::Scenario, ScenarioBody().data());
    PresenterRecord().ClearRecord();
    SetRandomSeed(4711);
    DestroyWarYasenMap();
    DestroyWarManager();
    CWarManager& w = *CreateWarManager();
    FindBattlefield();
    w.SetArmyToshi(0, attackCity_);
    w.SetArmyToshi(3, defenceCity_);
    w.SetAttackerMorale(60);
    w.SetDefenderMorale(60);
    w.GetWeather()->SetWeather(kWeatherFair);
    w.GetWeather()->SetWind(2);
  }
  // A new war between the fixture's two cities, both sides' morale 60.
  CWarManager& FreshWar() {
    DestroyWarManager();
    CWarManager& w = *CreateWarManager();
    w.SetArmyToshi(0, attackCity_);
    w.SetArmyToshi(3, defenceCity_);
    w.SetAttackerMorale(60);
    w.SetDefenderMorale(60);
    return w;
  }
  void TearDown() override {
    DestroyWarYasenMap();
    DestroyWarManager();
    SetGameDoc(nullptr);
    doc_.reset();
    SetMessageManagers(nullptr, nullptr);
    messages_.reset();
    PlatformTest::TearDown();
  }
  CGameData& Data() { return *doc_->GetGameData(); }
  CWarManager& War() { return *GetWarManager(); }

  void FindBattlefield() {
    for (int i = 0; i < kToshiCount && !attackCity_; ++i) {
      CToshi* a = Data().GetToshi(i);
      if (!IsValidToshi(a) || !IsValidKunshu(a->GetKunshu())) continue;
      for (int n = 0; n < a->CountNeighbours(); ++n) {
        CToshi* d = a->GetNeighbour(n);
        if (IsValidToshi(d) && IsValidKunshu(d->GetKunshu()) && d->GetKunshu() != a->GetKunshu()) {
          attackCity_ = a;
          defenceCity_ = d;
          break;
        }
      }
    }
    ASSERT_NE(attackCity_, nullptr);
  }

  // The n-th serving officer (not the ruler, holding nothing) of a force,
  // set to plain numbers.
  CBushou* Officer(CKunshu* force, int n, int war = 60, int intelligence = 60, int soldiers = 3000) {
    int seen = 0;
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = Data().GetBushou(i);
      if (!IsValidBushou(b) || b->GetKunshu() != force || !b->IsServing() || b->IsKunshu() || b->CountItems() > 0)
        continue;
      if (seen++ != n) continue;
      for (int a = 0; a < 4; ++a) {
        const int v = a == 0 ? war : (a == 1 ? intelligence : 50);
        b->SetAbilityRaw(a, v);
        b->SetBaseAbilityRaw(a, v);
        b->SetExperienceRaw(a, 0);
      }
      b->SetSoldiersRaw(soldiers);
      b->SetPlayerIndex(-1);
      b->ClearLobby();
      Settle(b);
      return b;
    }
    ADD_FAILURE() << "no officer " << n;
    return NoneBushou();
  }
  // What a fixture sets on each officer besides the plain numbers.
  virtual void Settle(CBushou*) {}
  CBushou* Attacker(int n) { return Officer(attackCity_->GetKunshu(), n); }
  CBushou* Defender(int n) { return Officer(defenceCity_->GetKunshu(), n); }
  CWarButai* Unit(CBushou* b, int kind, int x, int y, int role = kRoleButaichou) {
    EXPECT_TRUE(War().AddButai(b, kind));
    CWarButai* u = War().FindButaiOfBushou(b);
    u->SetRole(role);
    u->SetState(kButaiOnField);
    u->SetPos(x, y);
    return u;
  }

  std::unique_ptr<CMessageManager> messages_;
  std::unique_ptr<CTavoDoc> doc_;
  CToshi* attackCity_ = nullptr;
  CToshi* defenceCity_ = nullptr;
  // The field's dialogs and watch as a case answers and counts them.
  CFieldDialogsTwin fieldDialogs_;
  CFieldWatchTwin fieldWatch_;
  CUseTwin<CFieldDialogs> useFieldDialogs_{WarServices().fieldDialogs, fieldDialogs_};
  CUseTwin<CFieldWatch> useFieldWatch_{WarServices().fieldWatch, fieldWatch_};
};

// The battle rules' fixture: a war task with a battle command under it, and
// officers with training 50 and no court rank.
class WarRulesTest : public WarSampleTest {
 protected:
  void SetUp() override {
    WarSampleTest::SetUp();
    if (HasFatalFailure()) return;
    root_ = std::make_unique<CRulesRoot>(doc_.get());
    host_ = std::make_unique<CRulesHost>(root_.get());
    // The headless field view as made, whatever an earlier case stopped or
    // left in its record.
    GetNullFieldView()->SetRecording(true);
    GetNullFieldView()->ClearCalls();
  }
  void TearDown() override {
    host_.reset();
    root_.reset();
    WarSampleTest::TearDown();
  }
  void Settle(CBushou* b) override {
    b->SetTrainingRaw(50);
    b->SetHeika(0);
  }
  CRulesHost& Host() { return *host_; }

  // The bare field (objectives 0-5 held by the defender on the top row,
  // 6 the attacker's camp) with every cell of one terrain.
  CWarYasenMap& Field(int terrain) {
    CWarYasenMap* map = CreateWarYasenMap();
    map->MakeBareField();
    for (int y = 0; y < kWarMapSize; ++y)
      for (int x = 0; x < kWarMapSize; ++x) map->GetCell(x, y)->SetTerrain(terrain);
    return *map;
  }
  // The texts the display showed, in UTF-8.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const std::string& c : PresenterRecord().Lines()) out.push_back(Utf8(c));
    return out;
  }

  std::unique_ptr<CRulesRoot> root_;
  std::unique_ptr<CRulesHost> host_;
};

}  // namespace warrules
