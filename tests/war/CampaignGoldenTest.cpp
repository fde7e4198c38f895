// Campaign battles 0, 9 and 12 fought by the computer on both sides from
// their set-up to the end, scenes and all: their traces are golden.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/DocDisplayTranscript.h"
#include "tests/support/Golden.h"
#include "tests/war/FieldBattleHarness.h"
#include "tools/CampaignKit.h"
#include "tools/KitFieldMap.h"
#include "tools/ScenarioKit.h"
#include "war/SenjutsuMapData.h"
#include "war/SenjutsuScript.h"
#include "war/WarWeather.h"
#include "war/campaign/SenjutsuEventProcess.h"
#include "world/Spot.h"

namespace fieldturn {
namespace {

std::filesystem::path CampaignTrace(int battle) {
  char name[40];
  std::snprintf(name, sizeof name, "campaign-%02d.txt", battle);
  return std::filesystem::path(TAVO_FIXTURES_DIR) / "golden" / "field-battles" / name;
}

class CampaignGoldenTest : public FieldBattleTest, public ::testing::WithParamInterface<int> {
 protected:
  // The battle as its set-up script lays it out on the kit's world: the
  // armies' cities and rulers, every unit where the script puts it (later
  // armies waiting for their day), the sides' morale.
  void BuildCampaign(int battle) {
    const std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(SenjutsuBattleTable[battle].scenario, 1);
    DestroyWarYasenMap();
    DestroyWarManager();
    ReadWholeBody(Data(), BodyLayout::Scenario, body.data());
    const std::string text = tavo::tool::BuildCampaignScript(battle, 1);
    std::vector<std::uint8_t> code;
    CSenjutsuScript compiler;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    ASSERT_TRUE(compiler.CompileText(bytes.data(), bytes.size(), code));
    CSenjutsuMapData setup;
    ASSERT_EQ(setup.Run(code.data(), code.size()), code.size());
    CWarManager& w = *CreateWarManager();
    for (int k = 0; k < 6; ++k)
      if (IsValidToshi(setup.GetArmyToshi(k))) w.SetArmyToshi(k, setup.GetArmyToshi(k));
    attackCity_ = setup.GetArmyToshi(0);
    defenceCity_ = setup.GetArmyToshi(3);
    ASSERT_TRUE(IsValidToshi(attackCity_) && IsValidToshi(defenceCity_));
    CSpot* spot = defenceCity_->GetSpotTo(attackCity_);
    const int place = IsValidSpot(spot) ? spot->GetId() % 192 : battle;
    const tavo::tool::Bytes entry = tavo::tool::EncodeFieldMapEntry(tavo::tool::BuildFieldMapEntry(1, place));
    ASSERT_TRUE(CreateWarYasenMap()->TakeEntry(entry.data(), entry.size(), nullptr));
    w.SetBattlefieldNumber(place);
    w.SetCampaignBattle(battle);
    w.SetDaysLeft(kWarDays);
    w.SetAttackerMorale(setup.GetOffShiki());
    w.SetDefenderMorale(setup.GetDefShiki());
    w.GetWeather()->SetWeather(kWeatherFair);
    w.GetWeather()->SetWind(2);
    w.SetFlag(kWarFieldShown);
    attackCity_->SetFood(setup.GetOffKome());
    defenceCity_->SetFood(setup.GetDefKome());
    for (int k = 1; k < 6; ++k)
      if (k != 3 && IsValidToshi(setup.GetArmyToshi(k)))
        w.SetArrivalBase(k, w.ComputeArrivalBase(setup.GetArmyToshi(k)));
    for (int i = 0; i < kSenjutsuUnits; ++i) {
      if (!setup.IsButaiUsed(i)) continue;
      CBushou* b = setup.GetButaiBushou(i);
      const int kind = setup.GetButaiArmyKind(i);
      // The set-up puts every officer of an army under its ruler.
      if (CBushou* ruler = setup.GetArmyKunshuBushou(kind); IsValidBushou(ruler) && IsValidKunshu(ruler->GetKunshu()))
        b->SetKunshu(ruler->GetKunshu());
      b->SetSoldiersRaw(setup.GetButaiHeishi(i));
      b->SetTrainingRaw(setup.GetButaiKunren(i));
      b->SetHeika(setup.GetButaiHeika(i));
      b->SetPlayerIndex(-1);
      ASSERT_TRUE(w.AddButai(b, kind));
      CWarButai* u = w.FindButaiOfBushou(b);
      u->SetRole(b == setup.GetOffSoudaishou() || b == setup.GetDefSoudaishou() ? kRoleSoudaishou
                 : b == setup.GetOffSangun() || b == setup.GetDefSangun()       ? kRoleSangun
                                                                                : kRoleButaichou);
      u->SetStamina(100);
      u->ResetStratagemPoints();
      if (kind == 0 || kind == 3) {
        u->SetState(kButaiOnField);
        u->SetPos(setup.GetButaiX(i), setup.GetButaiY(i));
        u->ResetFieldState();
        u->UpdateMobility();
      } else {
        u->SetState(kButaiWaiting);
        u->SetArrivalDay(setup.GetArrivalTurn(kind));
      }
    }
    w.UpdatePlayerArmies();
    w.AssignActionOrder();
    fieldScreen_.observed = true;
    // Battle 9's seed is one under which a scene comes due (the old man's
    // plea and the duel that follows).
    SetRandomSeed(battle == 9 ? 1u : static_cast<std::uint32_t>(4000 + battle));
    GetNullFieldView()->ClearCalls();
    GetNullFieldView()->SetRecording(false);
    PresenterRecord().ClearRecord();
  }

  // The scenes that played, and what they and the field's speeches and
  // messages showed.
  std::string Scenes() {
    std::ostringstream o;
    o << "scenes";
    for (int n = 0; n < 64; ++n)
      if (War().IsCampaignEvent(n)) o << " " << n;
    o << "\n";
    for (const PresentedEntry& e : PresenterRecord().Entries())
      if (e.kind == "speech" || e.kind == "named" || e.kind == "picture" || e.kind == "message")
        o << warrules::Utf8(DocDisplayLine(e)) << "\n";
    return o.str();
  }
};

TEST_P(CampaignGoldenTest, TraceIsGolden) {
  const int battle = GetParam();
  BuildCampaign(battle);
  ASSERT_FALSE(HasFatalFailure());
  const BattleOutcome out = Fight(20000);
  EXPECT_FALSE(out.watchdog) << out.trace;
  EXPECT_NE(out.result, -1) << out.trace;
  const std::string trace = out.trace + Scenes();
  const std::filesystem::path path = CampaignTrace(battle);
  EXPECT_EQ(tavo::test::CompareGoldenTextAt(path.string(), trace), "");
}

INSTANTIATE_TEST_SUITE_P(Battles, CampaignGoldenTest, ::testing::Values(0, 9, 12));

}  // namespace
}  // namespace fieldturn
