// The diplomacy dialogs: what they preselect, how far their sliders go,
// when the strategist speaks, and the alliance dialog on screen.
#include <gtest/gtest.h>

#include <vector>

#include "commands/actions/DiplomacyActions.h"
#include "commands/player/DiplomacyCommandDlg.h"
#include "resources/DiplomacyDialogTemplates.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/ui/ListTestSupport.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Force 0 gives the orders from H; forces 1 and 2 (cities X and P) are the
// others, P next to H and X.
struct Desk : cmdtest::World {
  // City 4 is linked to cities 0 and 3, which makes it a common neighbour for a joint attack. The
  // gold of 5000 covers the 1000 a gift starts with, so CanExecute depends on the choices and not
  // on money.
  Desk() {
    target = doc.Data().GetKunshu(1);
    p = doc.MakeToshi(4, "P");
    CBushou* pr = doc.MakeBushou(20, "PR", STATUS_KUNSHU, nullptr, p);
    third = doc.MakeKunshu(2, pr, p);
    ::LinkToshi(doc.Data(), 4, 0);
    ::LinkToshi(doc.Data(), 4, 3);
    home->SetGold(5000);
  }
  CKunshuList Forces(std::initializer_list<CKunshu*> list) {
    CKunshuList l(50);
    for (CKunshu* k : list) l.AddTail(k);
    return l;
  }
  CKunshu *target, *third;
  CToshi* p;
};

// The dialogs are built but not shown: InitChoice alone makes the first choices, so they can be
// read without a window. A single envoy or force is taken at once and its button has nothing to
// offer; with several forces the player must choose before the command can go.
TEST(DiplomacyDialog, WhatIsPreselected) {
  Desk w;
  const CBushouList one = w.List({w.homeGen});
  CShishaDlg single(w.ruler, w.home, one, w.Forces({w.target}), nullptr);
  single.InitChoice();
  EXPECT_EQ(single.GetEnvoy(), w.homeGen);
  EXPECT_EQ(single.GetTarget(), w.target);
  EXPECT_FALSE(single.CanChooseEnvoy());
  EXPECT_FALSE(single.CanChooseForce());
  EXPECT_TRUE(single.CanExecute());

  const CBushouList three = w.List({w.ruler, w.gunshi, w.homeGen});
  CKankokuDlg several(w.ruler, w.home, three, w.Forces({w.target, w.third}), nullptr);
  several.InitChoice();
  EXPECT_EQ(several.GetTarget(), NoneKunshu()) << "several forces: none chosen";
  EXPECT_FALSE(several.CanExecute());
  several.ChooseForce(w.third);
  EXPECT_TRUE(several.CanExecute());
  // The ruler's own force was not in the list, so the call changes nothing and the earlier choice
  // stays.
  several.ChooseForce(w.force);
  EXPECT_EQ(several.GetTarget(), w.third) << "only the offered forces";
}

// The count goes up when a new choice leaves both an envoy and a force set: 0 after InitChoice
// without a force, 1 with the force, 2 with another envoy.
TEST(DiplomacyDialog, TheStrategistSpeaksOnNewChoicesOnly) {
  Desk w;
  const CBushouList three = w.List({w.ruler, w.gunshi, w.homeGen});
  CDoumeiDlg alliance(w.ruler, w.home, three, w.Forces({w.target, w.third}), nullptr);
  alliance.InitChoice();
  EXPECT_EQ(alliance.GetForecastCount(), 0) << "no force yet";
  alliance.ChooseForce(w.target);
  EXPECT_EQ(alliance.GetForecastCount(), 1);
  // Taken from the dialog's own list, whose order may differ from the one passed in. Index 2 needs
  // all three officers to be offered.
  alliance.ChooseEnvoy(alliance.GetParticipants().GetAt(2));
  EXPECT_EQ(alliance.GetForecastCount(), 2);
  const auto& log = w.scope.display.Lines();
  // Which of the two messages is spoken depends on the forecast, so either one counts.
  EXPECT_TRUE(log.back().find("|M15000") != std::string::npos || log.back().find("|M15010") != std::string::npos);

  CShishaDlg gift(w.ruler, w.home, three, w.Forces({w.target, w.third}), nullptr);
  gift.InitChoice();
  gift.ChooseForce(w.target);
  EXPECT_EQ(gift.GetForecastCount(), 0) << "a gift needs no forecast";
}

TEST(DiplomacyDialog, AJointAttackWaitsForACityOfTheChosenAlly) {
  Desk w;
  w.force->SetAlliancePeriod(w.target, 12);
  CToshiList cities(10);
  cities.AddTail(w.p);
  cities.AddTail(w.far);  // a city offered for another ally
  const CBushouList one = w.List({w.homeGen});
  // The treaty set above makes force 1 an ally, but the dialog gets its forces and cities as ready
  // lists and offers both cities, whichever ally they suit.
  CKyoudouDlg joint(w.ruler, w.home, one, w.Forces({w.target}), cities, nullptr);
  joint.InitChoice();
  EXPECT_FALSE(IsValidToshi(joint.GetTargetCity())) << "two candidate cities: the player chooses";
  EXPECT_EQ(joint.GetForceCities().GetCount(), 2);
  EXPECT_FALSE(joint.CanExecute());
  CString help;
  ASSERT_TRUE(joint.GetControlHelpText(6780, help));
  // The number after # is the count of candidate cities, here p and far.
  EXPECT_EQ(std::string(help.GetString()), "M29122 #2") << "the city button counts every candidate city";
  CToshiList lone(10);
  lone.AddTail(w.p);
  CKyoudouDlg single(w.ruler, w.home, one, w.Forces({w.target}), lone, nullptr);
  single.InitChoice();
  EXPECT_EQ(single.GetTargetCity(), w.p) << "a lone candidate city is chosen at once";
  EXPECT_TRUE(single.CanExecute());
  joint.ChooseCity(w.far);
  EXPECT_EQ(joint.GetTargetCity(), w.far);
  EXPECT_TRUE(joint.CanExecute()) << "any chosen city may be sent";
  // The action has no parent task and is not run; Check alone is asked. As the dialog accepts far,
  // this check is what keeps an unsuitable city out and must not be dropped in reliance on the
  // dialog.
  CKyoudouAction action(nullptr, w.ruler, w.homeGen, w.target, w.far, 1000);
  EXPECT_FALSE(action.Check(-1)) << "the action turns another ally's city away";
}

// The treaty breaker's envoys: the highest force and city numbers first,
// then by post and officer number.
TEST(DiplomacyDialog, TreatyEnvoysComeByForceCityAndPost) {
  Desk w;
  // Passed in nearly the reverse of the expected order, so a dialog that merely kept the given
  // order would fail. In the result the governor comes before gen[0] and the ruler before the
  // strategist.
  const CBushouList envoys = w.List({w.ruler, w.gunshi, w.gov, w.gen[0], w.farGen});
  CKiyakuDlg breaker(w.ruler, w.home, envoys, w.Forces({w.target}), nullptr);
  breaker.InitChoice();
  std::vector<CBushou*> order;
  for (int i = 0; i < breaker.GetParticipants().GetCount(); ++i) order.push_back(breaker.GetParticipants().GetAt(i));
  EXPECT_EQ(order, (std::vector<CBushou*>{w.farGen, w.gov, w.gen[0], w.ruler, w.gunshi}));
}

class DoumeiDialogTest : public ListTest {
 protected:
  // Finds its city and partner in the loaded world instead of fixing their numbers. The treaty
  // months, friendship and gold are then set to known values, because the slider ranges and the
  // stored picture are compared with fixed results. A failed ASSERT here keeps the test body from
  // running with null pointers.
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kDiplomacyDialogTemplates, resources::kDiplomacyDialogTemplateCount);
    SetGameDoc(world_.get());
    CGameData& d = world_->Data();
    // Stops at the first city that fits, so the choice is the same on each run of the same world.
    for (int i = 0; i < kToshiCount && !city_; ++i) {
      CToshi* t = d.GetToshi(i);
      if (!IsValidToshi(t) || !IsValidKunshu(t->GetKunshu())) continue;
      CBushouList here(50);
      t->GetServingBushou(here);
      // Two officers at least, so that the dialog has a real choice of envoy.
      if (here.GetCount() < 2) continue;
      city_ = t;
      // The local list ends with this pass of the loop, while the dialogs need the officers for
      // the whole test.
      officers_.Assign(here);
    }
    ASSERT_NE(city_, nullptr);
    own_ = city_->GetKunshu();
    for (int i = 0; i < kKunshuCount && !partner_; ++i)
      if (IsValidKunshu(d.GetKunshu(i)) && d.GetKunshu(i) != own_) partner_ = d.GetKunshu(i);
    ASSERT_NE(partner_, nullptr);
    own_->SetAlliancePeriod(partner_, 50);
    own_->SetFriendship(partner_, 64);
    city_->SetGold(4200);
  }
  CToshi* city_ = nullptr;
  CKunshu* own_ = nullptr;
  CKunshu* partner_ = nullptr;
  CBushouList officers_{50};
};

TEST_F(DoumeiDialogTest, APartnerOfFiftyMonthsLeavesTenMore) {
  CKunshuList forces(50);
  forces.AddTail(partner_);
  CDoumeiDlg dlg(own_->GetRulerBushou(), city_, officers_, forces, nullptr);
  int low = 0, high = 0, period = 0;
  BOOL executeEnabled = FALSE;
  tavo::test::RgbImage picture;
  // DoModal blocks, so the work is queued beforehand and done while the dialog is open: read the
  // controls, take the picture, close. The last step must end the dialog or DoModal would not
  // return. A failed ASSERT in the first step leaves that lambda alone, so the dialog is still
  // closed.
  WhenIdle({[&] {
              auto* slider = dynamic_cast<CCustomSlider*>(dlg.GetDlgItem(5566));
              ASSERT_NE(slider, nullptr);
              slider->GetSelRange(&low, &high);
              period = slider->GetPos();
              executeEnabled = dlg.GetExecuteButton().IsWindowEnabled();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(low, 1);
  // A treaty may reach 60 months and 50 are in use, so the slider runs from 1 to 60 - 50 = 10 and
  // starts at its low end.
  EXPECT_EQ(high, 10);
  EXPECT_EQ(period, 1);
  EXPECT_TRUE(executeEnabled);
  // An empty string means that the picture matches the stored one.
  EXPECT_EQ(tavo::test::CompareGolden("commands_alliance_dialog", picture), "");
}

// The player drags the sliders by their arrows as far as they go: the gift
// stops at the city's gold (and never below its least), the alliance at the
// months the treaty has left, and neither slider asks the strategist again.
TEST_F(DoumeiDialogTest, TheSliderArrowsStopAtTheCitysGoldAndTheTreatysMonths) {
  // Replaces the 4200 from SetUp with a smaller sum that the arrows can reach and are stopped by.
  city_->SetGold(1500);
  CKunshuList forces(50);
  forces.AddTail(partner_);
  CBushou* ruler = own_->GetRulerBushou();
  // The cast to a reference throws when the control is of another kind, so a wrong id can't pass
  // unnoticed as a slider that did nothing.
  auto slider = [](CDialog& dlg, int id) -> CCustomSlider& {
    return dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(id));
  };
  CShishaDlg gift(ruler, city_, officers_, forces, nullptr);
  int most = 0, least = 0;
  WhenIdle({[&] {
    // Far more steps than the range has, in both directions, so the ends are set by the dialog's
    // limits: 1500 at the top, kMinGold at the bottom.
    slider(gift, 5545).StepUp(20000);
    most = gift.GetGold();
    slider(gift, 5545).StepDown(20000);
    least = gift.GetGold();
    gift.EndDialog(IDCANCEL);
  }});
  gift.DoModal();
  EXPECT_EQ(most, 1500);
  EXPECT_EQ(least, CDiplomacyDlg::kMinGold);

  CDoumeiDlg alliance(ruler, city_, officers_, forces, nullptr);
  // The two counts start equal, but a run in which no step was executed would still fail on months
  // and gold, which start at 0.
  int months = 0, gold = 0, forecasts = -1, forecastsAfter = -1;
  WhenIdle({[&] {
    // The single force is preselected, so a forecast may already have been given on opening. The
    // test therefore compares the count before and after the sliders and does not expect zero.
    forecasts = alliance.GetForecastCount();
    slider(alliance, 5566).StepUp(100);
    slider(alliance, 5565).StepUp(1000);
  },
            [&] {
              // Read in a separate step after the sliders moved, so a forecast that came with a
              // later message would be counted too.
              months = alliance.GetPeriod();
              gold = alliance.GetGold();
              forecastsAfter = alliance.GetForecastCount();
              alliance.EndDialog(IDCANCEL);
            }});
  alliance.DoModal();
  EXPECT_EQ(months, 10);
  EXPECT_EQ(gold, 1500);
  EXPECT_EQ(forecastsAfter, forecasts) << "the sliders do not ask again";
}

}  // namespace
