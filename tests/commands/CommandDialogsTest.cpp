// The command dialogs on screen, over the sample world: the 治安 dialog with
// three participants, the trade dialog's slider and executor, and the name
// plate and cost of the appointment and report bases.
#include <gtest/gtest.h>

#include <deque>

#include "commands/actions/TanrenAction.h"
#include "commands/player/AppointCommandDlg.h"
#include "commands/player/CommandReportDlg.h"
#include "commands/player/CourtCommand.h"
#include "commands/player/DiplomacyCommandDlg.h"
#include "commands/player/DomesticCommandDlg.h"
#include "commands/player/MarketCommandDlg.h"
#include "commands/player/PersonalDialogs.h"
#include "commands/player/PersonnelDialogs.h"
#include "commands/player/ProductionCommand.h"
#include "resources/AppointDialogTemplates.h"
#include "resources/CommandDialogTemplates.h"
#include "resources/DiplomacyDialogTemplates.h"
#include "resources/PersonalDialogTemplates.h"
#include "resources/PersonnelDialogTemplates.h"
#include "resources/StratagemDialogTemplates.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/support/Golden.h"
#include "tests/turn/TurnTestSupport.h"
#include "tests/ui/ListTestSupport.h"
#include "turn/CommandTable.h"
#include "ui/ButaiCommandDlg.h"
#include "ui/CommandBushouListDlg.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"
#include "world/WorldServices.h"

namespace {

// A command dialog whose officer chooser answers from a script.
template <class Base>
class CScripted : public Base {
 public:
  using Base::Base;
  // Hands out the scripted answers one per call, oldest first. With no answer left it returns
  // FALSE and leaves the result untouched, as if the player had cancelled the chooser.
  BOOL ChooseOfficers(CBushouList& result, const CBushouList&, int maximum, const char*, const BYTE*, int,
                      int) override {
    // Recorded before the script is looked at, so a call that ends in a cancel shows up too.
    maxima.push_back(maximum);
    if (answers.empty()) return FALSE;
    result.RemoveAll();
    for (CBushou* b : answers.front()) result.AddTail(b);
    answers.pop_front();
    return TRUE;
  }
  std::deque<std::vector<CBushou*>> answers;
  std::vector<int> maxima;
};

class CTestSeisanDlg : public CScripted<CSeisanDlg> {
 public:
  using CScripted<CSeisanDlg>::CScripted;
  // Notes how many kinds the dialog offers, then answers with the kind the test set, or with the
  // none object if it set none. An offered count of -1 means that the dialog never asked.
  CSoubi* ChooseSoubi(const CSoubiList& shown, const char*) override {
    offered = shown.GetCount();
    return soubi ? soubi : NoneSoubi();
  }
  CSoubi* soubi = nullptr;
  int offered = -1;
};

class CTestAppointDlg : public CAppointCommandDlg {
 public:
  using CAppointCommandDlg::CAppointCommandDlg;
};
class CTestReportDlg : public CCommandReportDlg {
 public:
  using CCommandReportDlg::CCommandReportDlg;
};

class CommandDialogsTest : public ListTest {
 protected:
  // Finds a governor in the sample world who has at least three serving officers of his force in
  // his city, then gives him and the city known figures. The tests count on exactly three in
  // others_, and on 200 action points, 1000 gold, 20000 food and an order of 55.
  void SetUp() override {
    ListTest::SetUp();
    // Has to come before any dialog is created, since the dialogs are built from these templates.
    // Tests that use other dialogs register further sets themselves.
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    SetGameDoc(world_.get());
    // The dialogs read the compiled message texts, as in the game.
    oldServices_ = WorldServices().texts;
    WorldServices().texts = services_;
    // A governor's city with three more serving officers of his force.
    for (int i = 0; i < kBushouCount && !gov_; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      if (!IsValidBushou(b) || !b->IsTaishu()) continue;
      // Emptied for each governor tried, so that the officers of one who had too few do not stay
      // in the list.
      others_.RemoveAll();
      for (int j = 0; j < kBushouCount && others_.GetCount() < 3; ++j) {
        CBushou* o = world_->Data().GetBushou(j);
        if (o != b && IsValidBushou(o) && o->IsServing() && o->GetToshi() == b->GetToshi() &&
            o->GetKunshu() == b->GetKunshu())
          others_.AddTail(o);
      }
      // Setting gov_ ends the outer loop, so others_ still holds this governor's three when the
      // search is over.
      if (others_.GetCount() == 3) gov_ = b;
    }
    ASSERT_NE(gov_, nullptr);
    city_ = gov_->GetToshi();
    gov_->SetActionPoints(200);
    city_->SetGold(1000);
    city_->SetFood(20000);
    city_->SetPublicOrder(55);
  }
  void TearDown() override {
    // Put back before the base class takes its own part of the set-up down.
    WorldServices().texts = oldServices_;
    ListTest::TearDown();
  }
  std::function<void()> Capture(tavo::test::RgbImage& picture, CTavoDlg& dlg) {
    // The step runs later, inside DoModal, and holds references, so the picture and the dialog
    // both have to live until the dialog has closed.
    return [&picture, &dlg] { picture = DialogPicture(dlg); };
  }
  static std::string TextOf(CWnd* w) {
    CString t;
    // A missing control gives an empty text instead of a crash, and the comparison in the test
    // then fails.
    if (w) w->GetWindowText(t);
    return std::string(static_cast<const char*>(t));
  }
  CWorldTexts services_;
  // Holds a headless service only until SetUp stores the real previous one here.
  Service<CWorldTexts> oldServices_ = HeadlessWorldTexts();
  CBushou* gov_ = nullptr;
  CToshi* city_ = nullptr;
  CBushouList others_{10};
};

TEST_F(CommandDialogsTest, ChianDialogWithThreeParticipants) {
  CScripted<CDomesticCommandDlg> dlg(CMD_PUBLIC_ORDER, gov_, city_, others_, nullptr);
  // One answer for one press of the choose button; a second press would find the script empty and
  // count as a cancel.
  dlg.answers.push_back({others_.GetAt(0), others_.GetAt(1), others_.GetAt(2)});
  tavo::test::RgbImage picture;
  std::string grid, gold;
  BOOL executable = FALSE;
  // The steps are queued before DoModal, which does not return until the dialog closes. Each runs
  // at a later idle moment, so the second one reads the figures after the dialog has taken in the
  // click of the first. The last step has to close the dialog.
  WhenIdle({[&] { dlg.OnCmdMsg(CDomesticCommandDlg::kChooseId, BN_CLICKED); },
            [&] {
              grid = TextOf(dlg.GetDlgItem(CDomesticCommandDlg::kGridId));
              gold = TextOf(dlg.GetDlgItem(CDomesticCommandDlg::kGoldId));
              executable = dlg.GetExecuteButton().IsWindowEnabled();
            },
            Capture(picture, dlg), [&] { dlg.OnOK(); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetChosen().GetCount(), 3);
  // Comparing the whole list also shows that the chooser was opened exactly once.
  EXPECT_EQ(dlg.maxima, std::vector<int>{10});
  EXPECT_TRUE(executable);
  // Three names at two to a row give rows of two and one, hence a single line break.
  EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 1) << "two to a row";
  EXPECT_NE(gold.find("30"), std::string::npos);
  // An empty result means that the picture matches the stored one.
  EXPECT_EQ(tavo::test::CompareGolden("commands_chian_dialog", picture), "");
}

// The value and gold figures stand clear of 執行 and 取消 in every domestic
// dialog, with a few pixels between: a figure touching a button reads as
// part of it.
TEST_F(CommandDialogsTest, DomesticFiguresStayClearOfTheButtons) {
  for (int index : {CMD_CULTIVATE, CMD_COMMERCE, CMD_PUBLIC_ORDER, CMD_REPAIR, CMD_TECHNOLOGY}) {
    SCOPED_TRACE(index);
    CScripted<CDomesticCommandDlg> dlg(index, gov_, city_, others_, nullptr);
    std::vector<std::pair<int, int>> overlaps;
    // The controls exist only while the dialog runs, so they are measured from inside it and the
    // findings kept for afterwards.
    WhenIdle({[&] {
      for (int button : {IDOK, IDCANCEL}) {
        CRect b;
        dlg.GetDlgItem(button)->GetWindowRect(&b);
        for (int id : {CDomesticCommandDlg::kValueId, CDomesticCommandDlg::kGoldId, CDomesticCommandDlg::kSpareId,
                       CDomesticCommandDlg::kGridId, CDomesticCommandDlg::kChooseId}) {
          CRect r, both;
          dlg.GetDlgItem(id)->GetWindowRect(&r);
          // Widens the figure by 4 pixels to the left and right but not up or down. With a button
          // starting at x = 100, a figure ending at 97 now reaches 101 and counts as an overlap,
          // while one ending at 96 reaches 100 and does not, because rectangles that merely share
          // an edge have no common area.
          r.InflateRect(4, 0);
          if (both.IntersectRect(b, r)) overlaps.push_back({button, id});
        }
      }
      dlg.OnCancel();
    }});
    dlg.DoModal();
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlaps, the first of button " << overlaps.front().first
                                  << " with " << overlaps.front().second;
  }
}

TEST_F(CommandDialogsTest, TradeDialogSliderFollowsTheExecutor) {
  // The level is the rate: 3 food for each gold, so the 100 gold set below buy 300 at most.
  world_->Data().GetGameRecord()->SetDriftLevel(3);
  city_->SetGold(100);
  city_->SetFood(0);
  // The skill lowers the price to seven tenths, so the same 100 gold reach 300 * 10 / 7 = 428 food
  // once he is the executor.
  others_.GetAt(2)->AddSkill(8);
  CScripted<CMarketBuyDlg> dlg(gov_, city_, others_, nullptr);
  int maxBefore = -1, maxAfter = -1, rangeMax = -1;
  std::string rate, goldLine;
  BOOL executableAtZero = TRUE, slider = FALSE, executableAfterStep = FALSE;
  WhenIdle({[&] {
              slider = dlg.GetSlider().m_hWnd != nullptr;
              int lo = 0;
              // Read before anyone is chosen, so this is the range at the plain rate.
              dlg.GetSlider().GetRange(&lo, &maxBefore);
              rate = TextOf(dlg.GetDlgItem(CMarketCommandDlg::kInfoId));
              executableAtZero = dlg.GetExecuteButton().IsWindowEnabled();
              dlg.answers.push_back({others_.GetAt(2)});
              dlg.OnCmdMsg(CMarketCommandDlg::kChooseId, BN_CLICKED);
            },
            [&] {
              int lo = 0;
              // Read at the next idle moment, when the slider has taken over the new executor's
              // limit.
              dlg.GetSlider().GetRange(&lo, &rangeMax);
              maxAfter = dlg.GetMaxAmount();
              // The player's arrow on the template's slider, not a setter.
              dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(CMarketCommandDlg::kSliderId)).StepUp(200);
            },
            [&] {
              goldLine = TextOf(dlg.GetDlgItem(CMarketCommandDlg::kGoldId));
              executableAfterStep = dlg.GetExecuteButton().IsWindowEnabled();
            },
            [&] { dlg.OnOK(); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(slider);
  EXPECT_EQ(rate, "3");
  EXPECT_FALSE(executableAtZero) << "nothing to buy at 0";
  EXPECT_TRUE(executableAfterStep) << "the slider's arrow enables 執行";
  EXPECT_EQ(maxBefore, 300);
  EXPECT_EQ(maxAfter, 428) << "the skilled buyer gets more for the gold";
  EXPECT_EQ(rangeMax, 428);
  EXPECT_EQ(dlg.GetExecutor(), others_.GetAt(2));
  EXPECT_EQ(dlg.GetAmount(), 200);
  // 200 food at 3 for each gold make 66.7, rounded up to 67; seven tenths of that is 46 in whole
  // numbers, which leaves 54 of the 100.
  EXPECT_NE(goldLine.find("54"), std::string::npos) << goldLine;  // 100 - 67 * 7 / 10

  CScripted<CMarketSellDlg> approver(gov_, city_, others_, 50, nullptr);
  // In this mode the slider is there but disabled, so the amount cannot be changed with it.
  approver.SetMode(2);
  BOOL sliderEnabled = TRUE;
  WhenIdle({[&] { sliderEnabled = approver.GetSlider().IsWindowEnabled(); }, [&] { approver.OnCancel(); }});
  // Still in time although it follows WhenIdle, because the queued steps run only once DoModal has
  // begun.
  city_->SetFood(1000);
  EXPECT_EQ(approver.DoModal(), IDCANCEL);
  EXPECT_FALSE(sliderEnabled);
  EXPECT_EQ(approver.GetAmount(), 0);
  // Having no executor is tested with IsValidBushou and not by comparing with null.
  EXPECT_FALSE(IsValidBushou(approver.GetExecutor()));
}

// Each slider a dialog takes from its template tells the dialog when the
// player presses its arrow: the figures beside it follow at once.
TEST_F(CommandDialogsTest, TemplateSlidersTellTheirDialogs) {
  RegisterDialogTemplates(resources::kStratagemDialogTemplates, resources::kStratagemDialogTemplateCount);
  RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
  RegisterDialogTemplates(resources::kPersonnelDialogTemplates, resources::kPersonnelDialogTemplateCount);
  RegisterDialogTemplates(resources::kDiplomacyDialogTemplates, resources::kDiplomacyDialogTemplateCount);
  // The city and the governor need enough gold for a slider to move a full 100; a slider that
  // stopped short would fail the check on the distance.
  city_->SetGold(20000);
  gov_->SetGold(500);
  CToshiList destinations;
  for (int i = 0; i < kToshiCount; ++i) {
    // The transport dialog gets the other cities of the same force as its destinations.
    CToshi* t = world_->Data().GetToshi(i);
    if (t != city_ && IsValidToshi(t) && t->GetKunshu() == city_->GetKunshu()) destinations.AddTail(t);
  }
  CKunshuList forces(50);
  // Stops at the first foreign force, since the envoy dialog needs only one to address. The
  // assertion below ensures that there is one.
  for (int i = 0; i < kKunshuCount && forces.IsEmpty(); ++i) {
    CKunshu* k = world_->Data().GetKunshu(i);
    if (IsValidKunshu(k) && k != city_->GetKunshu()) forces.AddTail(k);
  }
  ASSERT_FALSE(forces.IsEmpty());
  struct Case {
    const char* name;
    // A function and not a finished dialog: each dialog is built in its own turn of the loop and
    // gone before the next one is made.
    std::function<std::unique_ptr<CMainCommandDlg>()> make;
    int slider, figure;
  };
  // Each row pairs a slider with the figure that has to follow it. For the transport dialog that
  // figure's id is the gold slider's plus 2.
  const Case cases[] = {
      {"賣買", [&] { return std::make_unique<CMarketBuyDlg>(gov_, city_, others_, nullptr); },
       CMarketCommandDlg::kSliderId, CMarketCommandDlg::kGoldId},
      {"朝廷", [&] { return std::make_unique<CChouteiDlg>(gov_, city_, others_, nullptr); }, CChouteiDlg::kSliderId,
       CChouteiDlg::kGoldId},
      {"捐贈", [&] { return std::make_unique<CEnzouDlg>(gov_, nullptr); }, CEnzouDlg::kSliderId,
       CEnzouDlg::kCityGoldId},
      {"輸送", [&] { return std::make_unique<CYusouDlg>(gov_, city_, others_, destinations, nullptr); },
       CCargoParts::kGoldSliderId, CCargoParts::kGoldSliderId + 2},
      {"使者", [&] { return std::make_unique<CShishaDlg>(gov_, city_, others_, forces, nullptr); }, 5545, 5544},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CMainCommandDlg> dlg = c.make();
    std::string before, after;
    // Stays at -1 if the slider is not found, so the check on the distance fails as well.
    int moved = -1;
    // The dialog redraws its figures when it next goes idle.
    WhenIdle({[&] {
                auto* slider = dynamic_cast<CCustomSlider*>(dlg->GetDlgItem(c.slider));
                if (!slider) {
                  // Records the failure and leaves only this step. The next one still runs and
                  // cancels the dialog; otherwise DoModal would never return.
                  ADD_FAILURE() << "no slider " << c.slider;
                  return;
                }
                before = TextOf(dlg->GetDlgItem(c.figure));
                // Measured from where the slider stands, as it need not begin at 0.
                const int from = slider->GetPos();
                slider->StepUp(100);
                moved = slider->GetPos() - from;
              },
              [&] {
                after = TextOf(dlg->GetDlgItem(c.figure));
                dlg->OnCancel();
              }});
    dlg->DoModal();
    EXPECT_EQ(moved, 100);
    EXPECT_NE(before, after) << "the figure stays at " << before;
  }
}

TEST_F(CommandDialogsTest, ProductionDialogNarrowsKindsAndMakers) {
  CGameData& data = world_->Data();
  CBushouList makers(10);
  makers.AddTail(others_.GetAt(0));
  makers.AddTail(others_.GetAt(1));
  // Of the two makers only this one has the skill that kind 6 asks for, so choosing that kind has
  // to narrow the list to him.
  others_.GetAt(1)->AddSkill(2);  // invention
  CBushouList receivers(10);
  receivers.AddTail(gov_);
  receivers.AddTail(others_.GetAt(2));
  // Bit 0 stands for kind 0, so of the kinds 0, 5 and 6 only two may be offered once he is the
  // receiver.
  others_.GetAt(2)->AddSoubi(1u << 0);  // already has bows
  CSoubiList kinds(10);
  for (int k : {0, 5, 6}) kinds.AddTail(data.GetSoubi(k));
  CTestSeisanDlg dlg(gov_, city_, makers, receivers, kinds, nullptr);
  // The scripted kind chooser returns this when the kind button is pressed.
  dlg.soubi = data.GetSoubi(6);
  std::string receiver, kind, maker, price;
  BOOL executable = FALSE;
  int producers = -1;
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              // The receiver is chosen first and the kind in a later step, because the kinds
              // offered depend on what the receiver already has.
              dlg.answers.push_back({others_.GetAt(2)});
              dlg.OnCmdMsg(CSeisanDlg::kReceiverButtonId, BN_CLICKED);
            },
            [&] { dlg.OnCmdMsg(CSeisanDlg::kSoubiButtonId, BN_CLICKED); },
            [&] {
              receiver = TextOf(dlg.GetDlgItem(CSeisanDlg::kReceiverNameId));
              kind = TextOf(dlg.GetDlgItem(CSeisanDlg::kSoubiNameId));
              maker = TextOf(dlg.GetDlgItem(CSeisanDlg::kProducerNameId));
              price = TextOf(dlg.GetDlgItem(CSeisanDlg::kPriceId));
              producers = dlg.GetShownProducers().GetCount();
              executable = dlg.GetExecuteButton().IsWindowEnabled();
            },
            Capture(picture, dlg), [&] { dlg.OnOK(); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.offered, 2) << "the receiver has bows already";
  EXPECT_EQ(receiver, others_.GetAt(2)->GetName());
  EXPECT_EQ(kind, data.GetSoubi(6)->GetName());
  EXPECT_EQ(producers, 1);
  // No answer was scripted for a maker: with one candidate left, the dialog shows him by itself.
  EXPECT_EQ(maker, others_.GetAt(1)->GetName()) << "only the inventor";
  EXPECT_NE(price.find("1200"), std::string::npos);
  EXPECT_TRUE(executable);
  EXPECT_EQ(dlg.GetSoubi(), data.GetSoubi(6));
}

TEST_F(CommandDialogsTest, AppointAndReportBasesShowNameAndCost) {
  CTestAppointDlg appoint(CMD_STIPEND, gov_, 0, -1, 300, nullptr);
  std::string name, cost;
  WhenIdle({[&] {
              name = TextOf(appoint.GetDlgItem(CAppointCommandDlg::kNameId));
              // The cost line is read directly after this call within the same step, so the text
              // has to change at once and not at the next idle moment.
              appoint.ShowCostForList(others_);
              cost = TextOf(appoint.GetDlgItem(CAppointCommandDlg::kCostId));
            },
            [&] { appoint.OnCancel(); }});
  appoint.DoModal();
  EXPECT_EQ(name, gov_->GetName());
  // Both numbers are only looked for somewhere in the text: 30 for the list of three, and 200, the
  // points SetUp gave the governor.
  EXPECT_NE(cost.find("30"), std::string::npos);
  EXPECT_NE(cost.find("200"), std::string::npos);

  CTestReportDlg report(CMD_PUBLIC_ORDER, gov_, 0, -1, FALSE, 300, nullptr);
  CBushou* picked = nullptr;
  CBushou* byDefault = nullptr;
  WhenIdle({[&] {
              // Replaces the text of the first dialog, so the check for 50 below looks at the
              // report dialog alone.
              cost = TextOf(report.GetDlgItem(CCommandReportDlg::kCostId));
              picked = report.PickOfficer(nullptr, nullptr, others_, NoneBushou());
              // The same three officers, but with a valid default: that officer is returned,
              // whereas the none object leads to no choice.
              byDefault = report.PickOfficer(nullptr, nullptr, others_, others_.GetAt(1));
            },
            [&] { report.OnCancel(); }});
  report.DoModal();
  EXPECT_NE(cost.find("50"), std::string::npos);
  EXPECT_FALSE(IsValidBushou(picked)) << "three to choose from: nobody preselected";
  EXPECT_EQ(byDefault, others_.GetAt(1));
}

// The general titles on the game's lists: each title with its pending
// holder, each officer with his pending title, after the ruler has chosen a
// title and an officer and pressed 授與.
TEST_F(CommandDialogsTest, TheGeneralTitlesShowTheirPendingPairs) {
  RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
  CKunshu* force = gov_->GetKunshu();
  CBushouList members(50), officers(50);
  force->GetBushouList(members);
  for (CGameObject* o : members)
    if (auto* b = static_cast<CBushou*>(o); b->IsVassal()) {
      // Takes away the titles that the sample world hands out, so the pair chosen below is the
      // only one the picture can show.
      b->SetShougun(NoneShougun());
      officers.AddTail(b);
    }
  CShougunList titles(10);
  // Keeps the list to six valid titles at most.
  for (int i = 0; i < kShougunCount && titles.GetCount() < 6; ++i)
    if (IsValidShougun(world_->Data().GetShougun(i))) titles.AddTail(world_->Data().GetShougun(i));
  CShougunCommandDlg dlg(force->GetRulerBushou(), officers, titles, nullptr);
  // Looks the control up at each call, because it exists only while the dialog is running.
  auto list = [&dlg](int id) { return static_cast<CListCtrl*>(dlg.GetDlgItem(id)); };
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              // A title and an officer both have to be selected before the give button is pressed.
              // The rows count from 0, so these are the third title and the second officer.
              ClickRow(*list(CShougunCommandDlg::kTitleListId), 2);
              ClickRow(*list(CShougunCommandDlg::kOfficerListId), 1);
              ClickOn(dlg.GetDlgItem(CShougunCommandDlg::kGiveId)->m_hWnd);
            },
            // The buttons follow the pair at the dialog's next update.
            [] {}, Capture(picture, dlg), [&] { dlg.OnCancel(); }});
  dlg.DoModal();
  EXPECT_EQ(tavo::test::CompareGolden("commands_titles_dialog", picture), "");
}

// The treasure's description fits its box; the treasure choice shows the
// word its face carries.
TEST_F(CommandDialogsTest, TheConfiscationShowsTheTreasureWhole) {
  // One treasure, held by another officer: it is chosen at once and its
  // description, longer than a line of the box, runs over the next ones.
  CItemList items(10);
  // Stops at the first treasure that has a valid holder and a description longer than 30. The
  // length is in bytes and a Big5 character takes two, so that is some fifteen characters.
  for (int id = 0; id < kItemCount && items.IsEmpty(); ++id)
    if (CItem* item = world_->Data().GetItem(id); IsValidItem(item) && IsValidBushou(item->GetHolder())) {
      CString description;
      item->GetDescription(description);
      if (description.GetLength() > 30) items.AddTail(item);
    }
  // Fails here if the sample world has no such treasure, since the picture would then show an
  // empty dialog.
  ASSERT_EQ(items.GetCount(), 1);
  RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
  CBosshuuCommandDlg dlg(gov_, items, nullptr);
  tavo::test::RgbImage picture;
  // Nothing is clicked first: the picture is of the dialog as it opens, with its single treasure
  // already chosen.
  WhenIdle({Capture(picture, dlg), [&] { dlg.OnCancel(); }});
  dlg.DoModal();
  EXPECT_EQ(tavo::test::CompareGolden("commands_confiscate_dialog", picture), "");
}

}  // namespace

namespace {

// The player clicks each ability's button of the training dialog: the dialog
// takes that ability and the execute button wakes; a war teacher stands in
// the city, so war's teacher button wakes too.
TEST_F(CommandDialogsTest, TrainingTakesTheAbilityOfTheButtonClicked) {
  RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
  // Puts all four officers at the same 40 in every ability, so that none of them stands out until
  // one is raised below.
  for (CBushou* b : {gov_, others_.GetAt(0), others_.GetAt(1), others_.GetAt(2)}) {
    b->SetBaseWar(40);
    b->SetBaseIntelligence(40);
    b->SetBasePolitics(40);
    b->SetBaseCharisma(40);
  }
  // His 90 in war against the governor's 40 makes him a teacher for war and for nothing else.
  others_.GetAt(0)->SetBaseWar(90);
  struct Case {
    int button, ability;
    bool teacher;
  } cases[] = {{CTanrenDlg::kWarId, kTanrenWar, true},
               {CTanrenDlg::kIntelligenceId, kTanrenIntelligence, false},
               {CTanrenDlg::kPoliticsId, kTanrenPolitics, false},
               {CTanrenDlg::kCharismaId, kTanrenCharisma, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A new dialog for each button; otherwise the ability from the previous case would still be
    // set and the check for -1 would fail.
    CTanrenDlg dlg(gov_, nullptr);
    int before = 0, after = -1;
    BOOL execute = FALSE, teacher = FALSE;
    WhenIdle({[&] {
                before = dlg.GetAbility();
                ClickOn(dlg.GetDlgItem(c.button)->m_hWnd);
              },
              [&] {
                after = dlg.GetAbility();
                execute = dlg.GetExecuteButton().IsWindowEnabled();
                teacher = dlg.GetDlgItem(CTanrenDlg::kTeacherId)->IsWindowEnabled();
                // Ends the dialog directly, without going through its OK handler.
                dlg.EndDialog(IDCANCEL);
              }});
    dlg.DoModal();
    EXPECT_EQ(before, -1) << "no ability before the click";
    EXPECT_EQ(after, c.ability);
    EXPECT_TRUE(execute);
    // For the other three abilities nothing is checked: the city may hold more officers than the
    // four adjusted here, and one of them could be a teacher.
    if (c.teacher) {
      EXPECT_TRUE(teacher);
    }
  }
}

// The choice buttons of 探訪 and 推薦 show their pictures' own words (目標,
// 武將) and nothing written over them: a caption naming the command would
// lie across those words and leave neither readable.
TEST_F(CommandDialogsTest, ChoiceButtonsOfSeekingAndRecommendingKeepTheirPicturesWords) {
  RegisterDialogTemplates(resources::kPersonalDialogTemplates, resources::kPersonalDialogTemplateCount);
  CToshiList cities(50);
  CBushouList candidates(50);
  candidates.AddTail(others_.GetAt(0));
  CTanbouDlg seek(gov_, cities, nullptr);
  CSuisenDlg recommend(gov_, candidates, nullptr);
  // Both dialogs are built beforehand, but their windows appear one after the other, each in its
  // own DoModal.
  struct Case {
    CDialog* dlg;
    int button;
  } cases[] = {{&seek, CTanbouDlg::kCityId}, {&recommend, CSuisenDlg::kOfficerId}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Starts as a text that cannot pass, so a button that is missing and never read is not
    // mistaken for one with an empty caption.
    CString caption = "?";
    bool shown = false;
    WhenIdle({[&] {
      CWnd* button = c.dlg->GetDlgItem(c.button);
      shown = button && button->IsWindowVisible();
      if (button) button->GetWindowText(caption);
      c.dlg->EndDialog(IDCANCEL);
    }});
    c.dlg->DoModal();
    EXPECT_TRUE(shown);
    EXPECT_STREQ(caption, "");
  }
}

// 出征 from the menu: its 武將 button opens the chooser that counts what
// the units cost, with no prompt of its own. Every officer ticked at once
// costs more than the governor has (himself 50, each other 10): OK greys
// and the window says so on its caption line, not in a hidden control.
TEST_F(CommandDialogsTest, TheExpeditionsChooserSaysWhyOkIsGrey) {
  UsePlayerCommands();
  gov_->SetPlayerIndex(0);
  gov_->TakePlayerSlot(0);
  // Exactly enough for the governor and one more officer (50 + 10). With all three others the cost
  // is at least 80.
  gov_->SetActionPoints(60);
  CBushouList army(10);
  army.AddTail(gov_);
  for (CGameObject* o : others_) army.AddTail(static_cast<CBushou*>(o));
  // Gives each of the four 1000 men to march with; the list itself is not handed to the command.
  for (CGameObject* o : army) static_cast<CBushou*>(o)->SetSoldiersRaw(1000);
  // The expedition needs a city to march against, so a change in the sample world is reported here
  // and not as a dialog that never opens.
  ASSERT_TRUE(city_->CanAttackAny());
  bool shown = false, okLit = true;
  std::string line;
  int ticks = 0, cost = 0;
  CCommandBushouListDlg* chooser = nullptr;
  // A step that returns false is tried again later, and true moves on to the next. The command
  // opens these windows itself, so the test has no pointer to them and waits until the active
  // window is of the expected class.
  WhenReady({[&] {
               auto* dlg = dynamic_cast<CButaiCommandDlg*>(CWnd::GetActiveWindow());
               if (!dlg) return false;
               ClickOn(dlg->GetChooseUnitsButton().m_hWnd);
               return true;
             },
             [&] {
               chooser = dynamic_cast<CCommandBushouListDlg*>(CWnd::GetActiveWindow());
               if (!chooser) return false;
               ClickOn(chooser->GetDlgItem(CListDlgBase::kCheckAllId)->m_hWnd);
               return true;
             },
             [&] {
               // The cost is counted on the chooser's own tick.
               CWnd* caption = chooser->GetDlgItem(CListDlgBase::kCaptionId);
               shown = caption->IsWindowVisible();
               line = TextOf(caption);
               okLit = chooser->GetDlgItem(IDOK)->IsWindowEnabled();
               cost = chooser->GetLastCost();
               // Tries again until the cost has passed the 60 points, but no more than 20 times.
               // After that the chooser is closed anyway, and the checks below fail instead of the
               // test hanging.
               if (cost <= 60 && ++ticks < 20) return false;
               chooser->EndDialog(IDCANCEL);
               return true;
             },
             [&] {
               // With the chooser gone, the active window is the expedition dialog again, and it
               // has to be cancelled for the command to finish.
               CWnd::GetActiveWindow()->SendMessage(WM_COMMAND, IDCANCEL, 0);
               return true;
             }});
  turntest::CRootTask root;
  ASSERT_TRUE(turntest::RunBelow(root, MakeRegisteredPlayerCommand(33521, &root, gov_, city_), 40));
  // The window is closed by now, so the pointer only tells whether the chooser ever opened and
  // must not be followed.
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(shown) << "the caption line stands in the window";
  EXPECT_GT(cost, 60);
  char figures[16];
  // The cost is padded to three places, so 80 gives " 80/ 60]". Comparing the whole line also
  // fails if any prompt were added to it.
  std::snprintf(figures, sizeof figures, "%3d/ 60]", cost);
  // The figures alone say why: the cost stands over the points.
  EXPECT_EQ(line, Big5("[行動力 ") + figures);
  EXPECT_FALSE(okLit);
}

}  // namespace
