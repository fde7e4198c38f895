// The personal commands from the menu: the city they act from, their
// reasons, their dialogs' choices and the actions they build.
#include <gtest/gtest.h>

#include <functional>

#include "commands/actions/PropertyActions.h"
#include "commands/actions/SeekActions.h"
#include "commands/actions/TanrenAction.h"
#include "commands/player/ItemTradeDlg.h"
#include "commands/player/PersonalCommands.h"
#include "commands/player/PersonalDialogs.h"
#include "engine/Random.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "world/GameRecord.h"
#include "world/Item.h"

using namespace cmdtest;

namespace {

// Answers every personal dialog in place of the player.
struct PersonalScript {
  // The dialog hook is a static function and carries no object, so it reaches the script through
  // current. There can be just one script at a time, and it must be alive whenever a dialog opens.
  PersonalScript() {
    dialogTwin.personal = &Run;
    current = this;
  }
  ~PersonalScript() { current = nullptr; }
  static int Run(CCommandReportDlg& dlg) {
    ++current->runs;
    return current->answer(dlg);
  }
  static inline PersonalScript* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  // Declared after dialogTwin on purpose: members are destroyed in reverse order, so the twin
  // outlives the object that refers to it.
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  // 2 is the answer of a cancelled dialog and 1 that of a confirmed one. A test that sets no
  // answer of its own therefore cancels.
  std::function<int(CCommandReportDlg&)> answer = [](CCommandReportDlg&) { return 2; };
  int runs = 0;
};

// A fixture for commands started from the menu, with me as the player's officer. Unlike the one in
// the action tests it neither seeds nor levels abilities, so tests set what they need. The unnamed
// namespace keeps the two types of the same name apart.
struct Personal : World {
  Personal() {
    UsePlayerCommands();
    MakePlayer(gen[0]);
    me = gen[0];
  }
  struct Answer {
    bool enabled;
    int reason;
    std::string text;
  };
  // Asks a command whether it could run, and why not, without running it. The command is deleted
  // here, so the text is copied out first.
  Answer Query(int id, CBushou* officer, CToshi* where) {
    CTask* t = MakeRegisteredPlayerCommand(id, &root, officer, where);
    // The order counts, since the reason is read after the check that sets it. Braces guarantee
    // evaluation from left to right, which the arguments of an ordinary function call would not.
    Answer a{t->RunCheck(-1), t->GetReasonId(), ""};
    CString text;
    t->GetReason(text);
    a.text = text.GetString();
    delete t;
    return a;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : scope.display.Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  CItem* MakeItem(int id, int value, int kind = 1) {
    CItem* it = doc.Data().GetItem(id);
    it->SetId(id);
    it->SetName("T");
    it->SetKind(kind);
    it->SetLoyaltyValue(value);
    it->SetTradable();
    it->SetOnSale();
    return it;
  }
  CBushou* me;
};

}  // namespace

TEST(PersonalCommand, EveryOneActsOnlyFromHisOwnCity) {
  Personal w;
  w.me->SetGold(100);
  // The officer is in another city than the focused one, and this reason must come before any
  // other a command might have, such as a missing merchant.
  for (int id : {33701, 33702, 33703, 33741, 33743, 33744}) {
    SCOPED_TRACE(id);
    const auto a = w.Query(id, w.me, w.home);
    EXPECT_FALSE(a.enabled);
    EXPECT_EQ(a.reason, 4061);
    EXPECT_EQ(a.text, "M4061 0") << "the focused city's name";
  }
  EXPECT_NE(w.Query(33741, w.me, w.city).reason, 4061);
}

TEST(PersonalCommand, Reasons) {
  // A reason of -1 means the command is enabled. The cases sit on both sides of each limit: 10
  // gold is too little to donate and 11 is enough, and a treasure of value 10 costs 1000, so 999
  // fails and 1000 passes.
  struct Case {
    int id;
    std::function<void(Personal&)> setup;
    int reason;
  } cases[] = {
      {33703, [](Personal& w) { w.me->SetGold(10); }, 4025},
      {33703, [](Personal& w) { w.me->SetGold(11); w.city->SetGold(3000000); }, 4029},
      {33703, [](Personal& w) { w.me->SetGold(11); }, -1},
      {33744, [](Personal&) {}, 4006},
      {33702, [](Personal&) {}, 4034},
      {33702, [](Personal& w) { w.city->SetTravellingMerchant(); }, 4031},
      {33702, [](Personal& w) { w.city->SetTravellingMerchant(); w.MakeItem(2, 10); w.me->SetGold(999); }, 4031},
      {33702, [](Personal& w) { w.city->SetTravellingMerchant(); w.MakeItem(2, 10); w.me->SetGold(1000); }, -1},
      {33701, [](Personal& w) { w.city->SetTravellingMerchant(); }, 4032},
      {33701, [](Personal& w) { w.city->SetTravellingMerchant(); w.me->SetGold(3000000); }, 4033},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.reason));
    // Each case gets a world of its own, so a merchant or a treasure from one cannot enable the
    // next.
    Personal w;
    c.setup(w);
    const auto a = w.Query(c.id, w.me, w.city);
    EXPECT_EQ(a.enabled, c.reason < 0);
    EXPECT_EQ(a.reason, c.reason);
    if (c.reason >= 0) {
      EXPECT_EQ(a.text, "M" + std::to_string(c.reason));
    }
  }
  // A ruler withdraws; others may not.
  Personal w;
  w.MakePlayer(w.ruler, 1);
  w.home->SetGold(0);
  EXPECT_EQ(w.Query(33704, w.ruler, w.home).reason, 4024);
  EXPECT_FALSE(w.Query(33704, w.me, w.city).enabled);
  // All four abilities at 100: nothing to train.
  w.me->SetBaseWar(100);
  w.me->SetBaseIntelligence(100);
  w.me->SetBasePolitics(100);
  w.me->SetBaseCharisma(100);
  EXPECT_FALSE(w.Query(33741, w.me, w.city).enabled);
}

TEST(PersonalCommand, DonatingElevenGoldThroughTheDialog) {
  Personal w;
  w.me->SetGold(11);
  w.me->SetActionPoints(50);
  PersonalScript script;
  int minimum = -1, maximum = -1, cityAfter = -1;
  script.answer = [&](CCommandReportDlg& d) {
    // A cast to a reference throws if another dialog was opened, so the test fails at once instead
    // of going on with the wrong type.
    auto& dlg = dynamic_cast<CEnzouDlg&>(d);
    dlg.InitChoice();
    // InitChoice starts at the smallest gift, so the position read here is the minimum of 10.
    minimum = dlg.GetPosition();
    maximum = dlg.GetMaxAmount();
    // The working value already includes the 10 gold of the starting position: 1000 + 10. The city
    // itself is not paid until the command runs its action.
    cityAfter = dlg.GetWorkingCityGold();
    // A position below the minimum is accepted and not raised to it, so CanExecute is what blocks
    // it.
    dlg.SetPosition(9);
    EXPECT_FALSE(dlg.CanExecute()) << "below the smallest gift";
    dlg.SetPosition(10);
    dlg.Confirm();
    return 1;
  };
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33703, &w.root, w.me, w.city)));
  EXPECT_EQ(minimum, 10);
  EXPECT_EQ(maximum, 11);
  EXPECT_EQ(cityAfter, 1010);
  EXPECT_EQ(w.me->GetGold(), 1);
  EXPECT_EQ(w.city->GetGold(), 1010);
  EXPECT_EQ(w.me->GetMerit(), 1) << "bonus 1";
  // Donating costs 10 points: 50 - 10 = 40.
  EXPECT_EQ(w.me->GetActionPoints(), 40);

  // A cancelled dialog builds nothing and costs nothing.
  w.me->SetGold(500);
  script.answer = [](CCommandReportDlg&) { return 2; };
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33703, &w.root, w.me, w.city)));
  EXPECT_EQ(w.me->GetGold(), 500);
  EXPECT_EQ(w.me->GetActionPoints(), 40);
}

TEST(PersonalCommand, TrainingWithATeacherChosenInTheDialog) {
  Personal w;
  w.me->SetBaseWar(40);
  w.gov->SetBaseWar(70);
  // Equal to gov on purpose, so that the order of teachers with the same value is tested as well.
  w.gen[1]->SetBaseWar(70);
  w.gen[2]->SetBaseWar(90);
  w.me->SetBaseIntelligence(100);
  w.me->SetActionPoints(100);
  PersonalScript script;
  std::vector<CBushou*> order;
  // Starts as true so that the expectation of false after the run can pass only if the dialog was
  // really opened and asked.
  bool intelligence = true;
  script.answer = [&](CCommandReportDlg& d) {
    auto& dlg = dynamic_cast<CTanrenDlg&>(d);
    dlg.InitChoice();
    EXPECT_FALSE(dlg.CanExecute()) << "no ability yet";
    intelligence = dlg.CanSelect(kTanrenIntelligence);
    // The teachers are copied while the dialog is open, because the dialog may be gone by the time
    // the command returns.
    for (CGameObject* o : dlg.GetTeachers(kTanrenWar)) order.push_back(static_cast<CBushou*>(o));
    dlg.SelectAbility(kTanrenWar);
    dlg.SetTeacher(w.gen[2]);
    return 1;
  };
  w.scope.display.answers.push_back(1);
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33741, &w.root, w.me, w.city)));
  EXPECT_FALSE(intelligence) << "at 100 it cannot be chosen";
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], w.gen[2]);
  EXPECT_EQ(order[1], w.gov) << "equal values: the lower number first";
  EXPECT_EQ(w.me->GetActionPoints(), 70);
  EXPECT_TRUE(w.gen[2]->WasLearnedFromBy(w.me));
}

// With abilities hidden, training alone at one's limit yields next to
// nothing, as the limit the rest of the game keeps asks.
TEST(PersonalCommand, TrainingAloneAtTheLimitOfHiddenAbilities) {
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    // Seeded before the world is built, so whatever its setup draws is repeatable too.
    SetRandomSeed(seed);
    Personal w;
    w.doc.Data().GetGameRecord()->SetAbilityHidden();
    w.me->SetBaseWar(50);
    // Known value and base are both 50, so he has no room left below his limit.
    w.me->SetWarKnown(50);
    w.me->SetWarExp(0);
    w.me->SetActionPoints(100);
    PersonalScript script;
    script.answer = [&](CCommandReportDlg& d) {
      auto& dlg = dynamic_cast<CTanrenDlg&>(d);
      dlg.InitChoice();
      dlg.SelectAbility(kTanrenWar);
      // No teacher was set, so confirming now means training alone.
      return 1;
    };
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33741, &w.root, w.me, w.city)));
    EXPECT_EQ(w.me->GetBaseWar(), 50);
    // Usual training alone brings at least 15, so a result of 5 or less shows that the limit took
    // effect on the way through the command.
    EXPECT_LE(w.me->GetWarExp(), 5);
  }
}

TEST(PersonalCommand, SeekingAndTheRememberedRecommendation) {
  Personal w;
  // Enough for both commands of this test, which cost 40 each: 200, 160, 120.
  w.me->SetActionPoints(200);
  PersonalScript script;
  script.answer = [&](CCommandReportDlg& d) {
    auto& dlg = dynamic_cast<CTanbouDlg&>(d);
    EXPECT_FALSE(dlg.CanExecute());
    dlg.SetCity(w.far);
    return 1;
  };
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33743, &w.root, w.me, w.city)));
  EXPECT_TRUE(w.Logged("message|M9056"));
  EXPECT_EQ(w.me->GetActionPoints(), 160) << "finding nobody still costs";
  EXPECT_EQ(w.me->GetPrevCommand(), CMD_SEEK);

  // Recommending: the choice is remembered and offered again, also after a
  // cancelled dialog, while he still qualifies.
  CBushou* other = w.doc.MakeBushou(20, "O", STATUS_IPPAN, w.doc.Data().GetKunshu(1), w.foreign);
  w.me->SetIntimacy(w.free, 10);
  w.me->SetIntimacy(other, 10);
  // The remembered number is not part of the world, so it could still be there from an earlier
  // test. It has to be cleared before the dialog's first choice is checked.
  RememberRecommendation(NoneBushou());
  CBushou* preset = nullptr;
  script.answer = [&](CCommandReportDlg& d) {
    auto& dlg = dynamic_cast<CSuisenDlg&>(d);
    dlg.InitChoice();
    preset = dlg.GetChosen();
    dlg.SetChosen(other);
    return 1;
  };
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33744, &w.root, w.me, w.city)));
  EXPECT_FALSE(IsValidBushou(preset)) << "two candidates, nothing remembered";
  EXPECT_EQ(GetRememberedRecommendation(), other->GetId());
  EXPECT_EQ(w.me->GetActionPoints(), 120);
  // Whether he joined is left to chance. If he did, he belongs to the recommender's own force and
  // no longer qualifies, so the dialog could not offer him again.
  if (other->GetKunshu() != w.force) {
    script.answer = [&](CCommandReportDlg& d) {
      auto& dlg = dynamic_cast<CSuisenDlg&>(d);
      dlg.InitChoice();
      preset = dlg.GetChosen();
      return 2;
    };
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33744, &w.root, w.me, w.city)));
    EXPECT_EQ(preset, other);
    EXPECT_EQ(GetRememberedRecommendation(), other->GetId()) << "a cancelled dialog forgets nothing";
  }
}

TEST(PersonalCommand, BuyingThroughThePicker) {
  Personal w;
  w.city->SetTravellingMerchant();
  // At 100 gold a point less 30 percent for the skill, a costs 2100 and b costs 6300. The purse of
  // 4000 lies between them.
  CItem* a = w.MakeItem(1, 30);
  CItem* b = w.MakeItem(2, 90);
  CItem* c = w.MakeItem(3, 10);
  CItem* d4 = w.MakeItem(4, 10);
  w.me->SetGold(4000);
  w.me->AddSkill(1u << 3);
  PersonalScript script;
  bool expensive = true, cheap = false;
  int shown = -1, goldAfter = -1;
  script.answer = [&](CCommandReportDlg& d) {
    auto& dlg = dynamic_cast<CBuyItemDlg&>(d);
    dlg.InitChoice();
    // Four treasures are on sale, one more than the picker has slots for.
    shown = dlg.GetPicker().GetItems().GetCount();
    dlg.SetChosen(b);
    expensive = dlg.CanExecute();
    // The last choice counts, so the dialog closes with a as the treasure to buy. Choosing b
    // before must leave no trace.
    dlg.SetChosen(a);
    cheap = dlg.CanExecute();
    goldAfter = dlg.GetGoldAfter();
    return 1;
  };
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33702, &w.root, w.me, w.city)));
  EXPECT_EQ(shown, 3) << "at most three";
  EXPECT_FALSE(expensive) << "6300 is more than his 4000";
  EXPECT_TRUE(cheap);
  EXPECT_EQ(goldAfter, 4000 - 2100);
  EXPECT_EQ(a->GetHolder(), w.me);
  EXPECT_EQ(w.me->GetGold(), 1900);
  (void)c, (void)d4;
}

TEST(ItemPicker, SelectionOfAbsentAndEmptySlots) {
  Personal w;
  CItemList list(10);
  list.AddTail(w.MakeItem(1, 1));
  list.AddTail(w.MakeItem(2, 1));
  CItemPickerVOCtrl picker;
  // A new picker starts with slot 1 selected, before it has any treasures. Reading the selection
  // must then give an invalid item and not fail.
  EXPECT_FALSE(IsValidItem(picker.GetSelected())) << "slot 1 of an empty list";
  picker.SetItems(list);
  // Filling the list keeps the selected slot, so the second treasure becomes the selection.
  EXPECT_EQ(picker.GetSelected(), list.GetAt(1));
  // This treasure is not in the picker's list, so the selection is dropped to -1 instead of
  // staying on the old slot.
  picker.SelectItem(w.MakeItem(3, 1), TRUE);
  EXPECT_EQ(picker.GetSelectedSlot(), -1);
  EXPECT_FALSE(IsValidItem(picker.GetSelected()));
  picker.Select(2);
  EXPECT_FALSE(IsValidItem(picker.GetSelected())) << "an empty slot";
  picker.Select(0);
  EXPECT_EQ(picker.GetSelected(), list.GetAt(0));
  EXPECT_EQ(picker.SlotAt(CPoint(150, 20)), 1);
  // The point lies over the third slot, but the list holds two treasures, so it counts as a miss.
  EXPECT_EQ(picker.SlotAt(CPoint(290, 20)), -1) << "no third treasure";
}

TEST(ItemTrade, TheDialogsShowAbilitiesWithAndWithoutTheSeal) {
  Personal w;
  CItem* seal = w.MakeItem(7, 100, 9);
  // The book adds 5 to intelligence and the seal acts on charisma, so selling one must leave the
  // other's effect in the text.
  CItem* book = w.MakeItem(8, 20, 5);
  book->SetEffect(5);
  w.me->SetBaseCharisma(60);
  w.me->SetBaseIntelligence(70);
  w.me->ReceiveItem(seal);
  w.me->ReceiveItem(book);
  CItemList mine(10);
  w.me->CollectItems(mine);
  CSellItemDlg sell(w.me, mine, nullptr);
  sell.InitChoice();
  EXPECT_FALSE(sell.CanExecute()) << "two treasures: the player chooses";
  EXPECT_EQ(sell.GetAbilityText(3), "100(100)");
  // Choosing a treasure shows the abilities as they would be after its sale: charisma falls from
  // 100 to its base of 60, while the book still holds intelligence at 75.
  sell.SetChosen(seal);
  EXPECT_EQ(sell.GetAbilityText(3), " 60(   )") << "without the seal";
  EXPECT_EQ(sell.GetAbilityText(1), " 75(+ 5)");
  // Half the price of the seal: 100 * 100 / 2 = 5000.
  EXPECT_EQ(sell.GetGoldAfter(), 5000);
  sell.SetChosen(book);
  // Now the book counts as sold and the seal is his again, so the 5 points are gone and the
  // bracket is blank. It keeps its width of three characters.
  EXPECT_EQ(sell.GetAbilityText(1), " 70(   )");
  EXPECT_EQ(sell.GetEffectText(), "智力 +5");
}
