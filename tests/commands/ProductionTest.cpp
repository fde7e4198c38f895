// Making equipment: what a city can make, the command's reasons, the
// dialog's narrowing choices and the action, for the player and the computer.
#include <gtest/gtest.h>

#include <optional>

#include "commands/actions/DomesticActions.h"
#include "commands/actions/MarketActions.h"
#include "commands/actions/ProductionAction.h"
#include "commands/player/ProductionCommand.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "world/Shuu.h"

using namespace cmdtest;

namespace {

// Tests the making of equipment from the rules on what a city can produce, through command 33504
// and its reasons, to the dialog and the action that takes the gold and equips the receiver.
// Workshop clears technology and features and gives each city a known resource, so a test adds
// only what its case needs. Workshop::Reason makes and checks a command without running it, while
// the later tests run one to its end and look at gold and equipment flags.
constexpr int kIron = 0, kWood = 1, kNothing = 7;
// Passed as it is to AddSkill and RemoveSkill, unlike the resource numbers above, which are
// shifted to make mask bits.
constexpr std::uint32_t kInvention = 2;

// Turn install off when no command is made by id, and humanGovernor off when the computer is to
// act alone.
struct Workshop : World {
  explicit Workshop(bool install = true, bool humanGovernor = true) {
    if (install) {
      UsePlayerCommands();
      approvers.emplace();
    }
    // H (iron) and C (nothing of its own) share a territory; F has wood alone.
    home->SetTokusan(kIron);
    city->SetTokusan(kNothing);
    far->SetTokusan(kWood);
    foreign->SetTokusan(kWood);
    // All four cities start from zero, so nothing can be made because of a value left over from
    // the base world.
    for (CToshi* t : {home, city, far, foreign}) {
      t->SetTechnology(0);
      t->SetFeature(0);
    }
    if (humanGovernor) MakePlayer(gov);
  }
  // Optional, so that a workshop without player commands builds no approvers at all.
  std::optional<GameApprovers> approvers;
  // The number is also the kind's bit in an officer's equipment flags: kind 6 is tested as 1u <<
  // 6.
  CSoubi* Kind(int k) { return doc.Data().GetSoubi(k); }
  // Gives 0 for an enabled command, and otherwise its reason id. It needs a workshop built with
  // install on, because the command is used as soon as it is made.
  int Reason(CBushou* officer, CToshi* where, bool* enabled = nullptr) {
    CTask* t = MakeRegisteredPlayerCommand(33504, &root, officer, where);
    const bool ok = t->RunCheck(-1);
    if (enabled) *enabled = ok;
    CString text;
    t->GetReason(text);
    if (!ok) {
      EXPECT_FALSE(text.IsEmpty());
    }
    const int id = t->GetReasonId();
    delete t;
    return ok ? 0 : id;
  }
};

}  // namespace

// The bow's limits are probed from both sides: 300 gold and technology 100 suffice, while 299 or
// 99 does not. With no particular maker only the city's own means count; naming an officer adds
// his skill.
TEST(Production, WhatACityCanMake) {
  Workshop w(false);
  EXPECT_EQ(GetTerritoryTokusanMask(w.city), 1u << kIron | 1u << kNothing) << "the territory's iron counts";
  EXPECT_EQ(GetTerritoryTokusanMask(w.far), 1u << kWood);
  CSoubi* bow = w.Kind(0);
  w.far->SetGold(300);
  w.far->SetTechnology(100);
  EXPECT_TRUE(CanProduceSoubiInCity(bow, w.far, NoneBushou()));
  w.far->SetGold(299);
  EXPECT_FALSE(CanProduceSoubiInCity(bow, w.far, NoneBushou())) << "gold below the price";
  // Gold goes back above the price, so that the one missing point of technology is the only cause
  // of the refusal.
  w.far->SetGold(1000);
  w.far->SetTechnology(99);
  EXPECT_FALSE(CanProduceSoubiInCity(bow, w.far, NoneBushou())) << "technology below what it needs";
  EXPECT_FALSE(CanProduceSoubiInCity(bow, w.city, NoneBushou())) << "no wood in the territory";

  // 連弩 needs invention: the city may make it, only an inventor does.
  CSoubi* repeating = w.Kind(6);
  w.far->SetGold(2000);
  w.far->SetTechnology(400);
  EXPECT_TRUE(CanProduceSoubiInCity(repeating, w.far, NoneBushou()));
  EXPECT_FALSE(CanProduceSoubiInCity(repeating, w.far, w.farGen));
  w.farGen->AddSkill(kInvention);
  EXPECT_TRUE(CanProduceSoubiInCity(repeating, w.far, w.farGen));
  // 0x63 looks at bits 0, 1, 5 and 6, and 0x61 is the same without bit 1, so kind 1 must not be
  // producible here.
  EXPECT_EQ(GetCityProducibleMask(w.far) & 0x63u, 0x61u) << "bows, crossbows and repeating crossbows; boats need a harbour";
  EXPECT_EQ(GetCityProducibleMask(w.far) & (1u << 12), 0u);
  w.far->SetFeature(4);
  EXPECT_NE(GetCityProducibleMask(w.far) & (1u << 12), 0u) << "a harbour builds boats";

  CSoubiList list(10);
  CBushouList makers(10);
  makers.AddTail(w.farGen);
  w.farGen->RemoveSkill(kInvention);
  // The city could still make repeating crossbows, but the only maker has just lost the skill, so
  // that kind drops out of the list.
  EXPECT_EQ(SetProducibleSoubi(list, w.far, makers), 3) << "bow, crossbow, boat";
}

TEST(Production, CommandReasons) {
  {
    // Each case has a block of its own, so one workshop is torn down before the next is built.
    Workshop w;
    EXPECT_EQ(w.Reason(w.gov, w.city), 4038) << "iron alone makes nothing";
  }
  {
    Workshop w;
    w.city->SetTokusan(kWood);
    w.city->SetTechnology(100);
    // 0x3FFF sets the fourteen lowest bits, kinds 0 to 13, for the governor and all three
    // generals, which leaves nobody to equip.
    for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) b->AddSoubi(0x3FFF);
    EXPECT_EQ(w.Reason(w.gov, w.city), 4020) << "everybody has all there is";
  }
  {
    Workshop w;
    w.city->SetTokusan(kWood);
    w.city->SetTechnology(100);
    bool enabled = false;
    EXPECT_EQ(w.Reason(w.gov, w.city, &enabled), 0);
    EXPECT_TRUE(enabled);
  }
}

// The kind picked in the dialog narrows the producers: of the officers here only the third general
// was given invention, so he alone remains and is locked afterwards.
TEST(Production, ThroughTheDialog) {
  Workshop w;
  w.city->SetTokusan(kWood);
  w.city->SetTechnology(400);
  w.city->SetGold(5000);
  w.gen[2]->AddSkill(kInvention);
  DialogScript script;
  script.receiver = w.gen[0];
  script.soubi = w.Kind(6);
  script.executor = w.gen[2];
  CTask* cmd = MakeRegisteredPlayerCommand(33504, &w.root, w.gov, w.city);
  ASSERT_NE(dynamic_cast<CSeisanCommand*>(cmd), nullptr);
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.shownProducers, 1) << "only the inventor makes repeating crossbows";
  // Bow, crossbow and repeating crossbow; the city has no harbour, so boats are not offered.
  EXPECT_EQ(script.shownSoubi, 3);
  EXPECT_TRUE(script.couldExecute);
  EXPECT_NE(w.gen[0]->GetSoubiFlags() & (1u << 6), 0u);
  EXPECT_EQ(w.city->GetGold(), 5000 - 1200);
  EXPECT_TRUE(w.gen[2]->IsActionLocked());
  EXPECT_EQ(w.gov->GetIntimacy(w.gen[0]), 1);
  EXPECT_FALSE(w.scope.display.Lines().empty()) << "a player's officer leads: speeches";
}

// Both dialogs are cancelled, so only their state matters. Technology 100 allows just the bow,
// which is taken at once; 300 adds the crossbow, and execution then waits for a pick.
TEST(Production, OneKindIsChosenAtOnceSeveralWaitForThePlayer) {
  Workshop w;
  w.city->SetTokusan(kWood);
  w.city->SetTechnology(100);
  DialogScript script;
  script.answer = 2;
  script.receiver = w.gen[0];
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33504, &w.root, w.gov, w.city)));
  EXPECT_EQ(script.shownSoubi, 1);
  EXPECT_TRUE(script.couldExecute) << "the one kind and the first producer are taken";

  Workshop v;
  v.city->SetTokusan(kWood);
  v.city->SetTechnology(300);
  DialogScript several;
  several.answer = 2;
  several.receiver = v.gen[1];
  ASSERT_TRUE(v.Run(MakeRegisteredPlayerCommand(33504, &v.root, v.gov, v.city)));
  EXPECT_EQ(several.shownSoubi, 2);
  EXPECT_FALSE(several.couldExecute) << "bow or crossbow: the player must pick";
}

TEST(Production, TheComputerMakesEquipmentSilently) {
  Workshop c(false, false);
  c.city->SetTokusan(kWood);
  c.city->SetTechnology(100);
  CBushou* receiver = c.gen[2];
  auto* action = new CSeisanAction(&c.root, c.gov, c.gen[1], receiver, c.Kind(0));
  // Cleared just before the run, so that any line found afterwards comes from the action.
  c.scope.display.ClearRecord();
  ASSERT_TRUE(c.Run(action));
  EXPECT_NE(receiver->GetSoubiFlags() & 1u, 0u);
  // The bow's price of 300 is taken from 1000, just as for a player.
  EXPECT_EQ(c.city->GetGold(), 700);
  EXPECT_TRUE(c.scope.display.Lines().empty());
}

// The proposer's dialog runs in mode 1 and the governor's in mode 2. Answer 1 carries the proposal
// out, leaving 700 gold and a bow for the receiver; answer 2 cancels it, and the 1000 gold stay.
TEST(Production, AGeneralProposesAndTheHumanGovernorApprovesInTheDialog) {
  for (int answer : {1, 2}) {
    Workshop w;
    w.city->SetTokusan(kWood);
    w.city->SetTechnology(100);
    w.MakePlayer(w.gen[0], 1);
    DialogScript script;
    script.receiver = w.gen[1];
    script.approverAnswer = answer;
    CTask* cmd = MakeRegisteredPlayerCommand(33504, &w.root, w.gen[0], w.city);
    ASSERT_TRUE(w.Run(cmd));
    EXPECT_EQ(script.modes, (std::vector<int>{1, 2}));
    EXPECT_EQ((w.gen[1]->GetSoubiFlags() & 1u) != 0, answer == 1);
    EXPECT_EQ(w.city->GetGold(), answer == 1 ? 700 : 1000);
  }
}
