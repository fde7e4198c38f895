// The player's own operations phase on the sample world: the attacker's
// and the defender's orders as notices from the panels and the map, the
// placement by hand, traps and their budget, the end of the phase and the
// way back to the title screen.
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "turn/TurnDisplay.h"
#include "war/operations/SakusenLoop.h"
#include "war/operations/SakusenPlayerPhases.h"

using namespace warrules;

namespace {

// The operations view as a phase drives it: what it was asked to refresh
// and which panels it was asked to open, close or change.
class CPanelsFake : public CWarSakusenViewSeam, public CWarSakusenPanelSeam {
 public:
  int Refresh(std::uint32_t flags) override {
    refreshes.push_back(flags);
    return 1;
  }
  bool AddCellAnimation(const int*, int, int, int, int, bool) override { return false; }
  bool IsCellAnimationDone() override { return true; }
  void ShowAttackPlanPanel() override { Note("show attack"); }
  void EnableAttackPlanPanel(bool on) override { Note(on ? "enable attack" : "disable attack"); }
  void CloseAttackPlanPanel() override { Note("close attack"); }
  void ShowDefencePlanPanel(CWarButai*) override { Note("show defence"); }
  void EnableDefencePlanPanel(bool on) override { Note(on ? "enable defence" : "disable defence"); }
  void CloseDefencePlanPanel() override { Note("close defence"); }
  void EnableCommandPanel(bool on) override { Note(on ? "enable command" : "disable command"); }
  void UpdateCommandPanel() override { Note("update command"); }
  void CloseCommandPanel() override { Note("close command"); }
  void CreateTrapPanel() override { Note("create trap"); }
  void ShowTrapPanel() override { Note("show trap"); }
  void HideTrapPanel() override { Note("hide trap"); }
  void UpdateTrapPanel() override { Note("update trap"); }
  void CloseTrapPanel() override { Note("close trap"); }
  void CreateCellInfoPanel() override { Note("create cell"); }
  void CloseCellInfoPanel() override { Note("close cell"); }
  void CreateUnitInfoPanel() override { Note("create unit"); }
  void CloseUnitInfoPanel() override { Note("close unit"); }
  void CreatePagePanel() override { Note("create page"); }
  void ClosePagePanel() override { Note("close page"); }

  bool Has(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }
  void Note(const char* call) { calls.emplace_back(call); }
  std::vector<std::string> calls;
  std::vector<std::uint32_t> refreshes;
};

CPanelsFake* g_fake = nullptr;

using CHost = wartest::CChildHost<CGameProcess>;

}  // namespace

class OperationsPlayerTest : public WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    fake_ = std::make_unique<CPanelsFake>();
    g_fake = fake_.get();
    screen_.current = []() -> CWarSakusenViewSeam* { return g_fake; };
    screen_.show = [] { return true; };
    War().SetAttackPlan(kPlanFront);
    War().SetDefencePlan(kPlanIntercept);
    War().SetOperationsCommand(-1);
    host_ = std::make_unique<CHost>(doc_.get());
  }
  void TearDown() override {
    host_.reset();
    g_fake = nullptr;
    WarRulesTest::TearDown();
  }
  // Both armies: the attacker's commander and staff at the bottom, the
  // defender's commander, staff and two units (the second the larger).
  void Armies() {
    attackChief_ = Unit(Attacker(0), 0, 10, 17, kRoleSoudaishou);
    attackStaff_ = Unit(Attacker(1), 0, 11, 17, kRoleSangun);
    defenceChief_ = Unit(Officer(defenceCity_->GetKunshu(), 0, 60, 60, 1000), 3, 8, 2, kRoleSoudaishou);
    defenceStaff_ = Unit(Officer(defenceCity_->GetKunshu(), 1, 60, 60, 1500), 3, 9, 2, kRoleSangun);
    small_ = Unit(Officer(defenceCity_->GetKunshu(), 2, 60, 60, 2000), 3, 10, 2);
    large_ = Unit(Officer(defenceCity_->GetKunshu(), 3, 60, 60, 5000), 3, 11, 2);
    // The city's army is there from the first day.
    for (CWarButai* u : {defenceChief_, defenceStaff_, small_, large_}) u->SetArrivalDay(War().GetDaysLeft());
    War().AssignActionOrder();
  }
  // Starts a phase under the host and runs it to its first wait.
  template <class Phase>
  Phase* Begin(int confirm) {
    auto* phase = new Phase(host_.get(), confirm);
    host_->child = phase;
    Steps(3);
    return phase;
  }
  void Steps(int n) {
    for (int i = 0; i < n && !host_->done; ++i) host_->Step();
  }
  // A notice as the panels and the map send it, then the phase's steps.
  void Notice(int code, int a = 0, int b = 0) {
    host_->SendNotify(code, a, b);
    Steps(4);
  }
  int TrapsOnMap() const {
    int n = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* r = GetWarManager()->GetSakuryaku(i);
      n += r->IsValid() && r->IsSet() && r->GetKind() <= 4;
    }
    return n;
  }
  std::size_t Asked(int message) const {
    const std::string asked = "yesno|" + std::string(FormatWorldMessage(message).GetString());
    std::size_t n = 0;
    for (const std::string& line : PresenterRecord().Lines()) n += line == asked;
    return n;
  }

  std::unique_ptr<CPanelsFake> fake_;
  COperationsScreenTwin screen_;
  CUseTwin<COperationsScreen> useScreen_{WarServices().operationsScreen, screen_};
  std::unique_ptr<CHost> host_;
  CWarButai* attackChief_ = nullptr;
  CWarButai* attackStaff_ = nullptr;
  CWarButai* defenceChief_ = nullptr;
  CWarButai* defenceStaff_ = nullptr;
  CWarButai* small_ = nullptr;
  CWarButai* large_ = nullptr;
};

TEST_F(OperationsPlayerTest, TheAttackerSelectsHisOwnUnitsAndChoosesThePlanFromTheRadios) {
  Armies();
  War().SetSelectedButai(attackChief_);
  auto* phase = Begin<CWarSakusenAttackerPhase>(1);
  EXPECT_EQ(phase->GetState(), 1002);
  EXPECT_TRUE(fake_->Has("show attack") && fake_->Has("create cell") && fake_->Has("create unit"));
  EXPECT_FALSE(fake_->Has("create page")) << "the page panel is the small screen's";

  // A defender, an empty cell and a cell off the map select nothing.
  for (CWarMapPos at : {defenceChief_->GetPos(), CWarMapPos(3, 3), CWarMapPos(20, 4)}) {
    Notice(sakusen::kNoticeCell, at.x, at.y);
    EXPECT_EQ(War().GetSelectedButai(), attackChief_) << at.x << "," << at.y;
  }
  Notice(sakusen::kNoticeCell, attackStaff_->GetPos().x, attackStaff_->GetPos().y);
  EXPECT_EQ(War().GetSelectedButai(), attackStaff_);

  // Each radio sets its plan and redraws the arrows, objectives and name.
  for (int plan : {3, 1, 2, 0}) {
    fake_->refreshes.clear();
    fake_->calls.clear();
    Notice(sakusen::kNoticeAttackPlan0 + plan);
    EXPECT_EQ(War().GetAttackPlan(), plan);
    EXPECT_EQ(fake_->refreshes, std::vector<std::uint32_t>{0x1600000u}) << plan;
    EXPECT_TRUE(fake_->Has("update command"));
  }
  // Codes outside the attacker's table, and the defender's, change nothing.
  for (int code : {-1, 2, 12, 16, 19, 99}) {
    Notice(code);
    EXPECT_EQ(phase->GetState(), 1002) << code;
    EXPECT_EQ(War().GetAttackPlan(), kPlanFront) << code;
  }
}

TEST_F(OperationsPlayerTest, EndingWithoutAStrategyAsksOnlyThePlanningOfficer) {
  Armies();
  War().SetSelectedButai(attackChief_);
  struct Case {
    int confirm;
    bool prepared;
    int answer;
    bool ends;
    std::size_t asked;
  } cases[] = {
      {1, false, 0, false, 1},  // No keeps the phase
      {1, false, 1, true, 1},
      {1, true, 0, true, 0},  // a prepared strategy: nothing to ask
      {0, false, 0, true, 0},  // the commander is not asked
  };
  for (const Case& c : cases) {
    War().ClearAllSakuryaku();
    if (c.prepared) War().AddSakuryaku(9, 0, -1, -1);
    host_ = std::make_unique<CHost>(doc_.get());
    PresenterRecord().ClearRecord();
    PresenterRecord().answers = {c.answer};
    fake_->calls.clear();
    auto* phase = Begin<CWarSakusenAttackerPhase>(c.confirm);
    (void)phase;
    Notice(sakusen::kNoticeAttackEnd);
    EXPECT_EQ(host_->done, c.ends) << c.confirm << c.prepared << c.answer;
    EXPECT_EQ(Asked(32073), c.asked) << c.confirm << c.prepared << c.answer;
    EXPECT_EQ(fake_->Has("close attack"), c.ends);
    if (!c.ends) {
      PresenterRecord().answers = {1};
      Notice(sakusen::kNoticeAttackEnd);
      EXPECT_TRUE(host_->done);
    }
  }
  // A notice after the phase ended reaches nobody.
  Notice(sakusen::kNoticeAttackPlan0 + 3);
  EXPECT_EQ(War().GetAttackPlan(), kPlanFront);
}

TEST_F(OperationsPlayerTest, InterceptionPlacedByHandAsksUntilAFreeDefenderCellIsClicked) {
  Armies();
  War().SetSelectedButai(defenceChief_);
  auto* phase = Begin<CWarSakusenDefenderPhase>(1);
  ASSERT_EQ(phase->GetState(), 1002);
  PresenterRecord().answers = {0};  // No: the player places his units himself
  Notice(sakusen::kNoticeIntercept);
  EXPECT_EQ(Asked(32070), 1u);
  EXPECT_EQ(War().GetDefencePlan(), kPlanIntercept);
  EXPECT_TRUE(War().TestFlag(kWarShadeForbidden));
  EXPECT_TRUE(fake_->Has("disable defence") && fake_->Has("disable command"));
  for (CWarButai* u : {defenceChief_, defenceStaff_, small_, large_}) EXPECT_EQ(u->GetState(), kButaiWaiting);

  // Commander, staff, then by soldiers, most first.
  const std::vector<CWarButai*> order = {defenceChief_, defenceStaff_, large_, small_};
  GetWarYasenMap()->GetCell(12, 12)->SetEntryNumber(14);
  for (std::size_t i = 0; i < order.size(); ++i) {
    ASSERT_EQ(phase->GetState(), 1008);
    ASSERT_EQ(phase->GetPlacingButai(), order[i]) << i;
    EXPECT_EQ(War().GetSelectedButai(), order[i]);
    const int x = 6 + static_cast<int>(i);
    if (i == 1) {
      // A refused cell and a free one before a step between them: the free
      // one is the unit's next try.
      host_->SendNotify(sakusen::kNoticeCell, 12, 12);
      host_->SendNotify(sakusen::kNoticeCell, x, 0);
      Steps(4);
    } else if (i == 2) {
      // Two free cells before a step: the second was clicked before the
      // next unit was named, and places nobody.
      host_->SendNotify(sakusen::kNoticeCell, x, 0);
      host_->SendNotify(sakusen::kNoticeCell, x + 1, 0);
      Steps(4);
      EXPECT_EQ(phase->GetPlacingButai(), order[i + 1]);
      EXPECT_EQ(order[i + 1]->GetState(), kButaiWaiting);
    } else {
      // The attacker's ground, a cell taken, a cell off the map: asked again.
      Notice(sakusen::kNoticeCell, 12, 12);
      EXPECT_EQ(phase->GetState(), 1008);
      Notice(sakusen::kNoticeCell, attackChief_->GetPos().x, attackChief_->GetPos().y);
      EXPECT_EQ(phase->GetState(), 1008);
      EXPECT_EQ(order[i]->GetState(), kButaiWaiting);
      // The defenders' row (entries 1-10) takes him.
      Notice(sakusen::kNoticeCell, x, 0);
    }
    EXPECT_EQ(order[i]->GetState(), kButaiOnField) << i;
    EXPECT_EQ(order[i]->GetPos(), CWarMapPos(x, 0));
    EXPECT_FALSE(order[i]->GetTargetPos().IsValid());
  }
  EXPECT_EQ(phase->GetState(), 1002);
  EXPECT_FALSE(War().TestFlag(kWarShadeForbidden));
  EXPECT_TRUE(fake_->Has("enable defence") && fake_->Has("enable command"));
  EXPECT_EQ(phase->GetPlacingButai(), nullptr);
}

TEST_F(OperationsPlayerTest, InterceptionWithoutTheCitysArmyWaitsForAnotherOrder) {
  // Only a rescue army defends.
  attackChief_ = Unit(Attacker(0), 0, 10, 17, kRoleSoudaishou);
  CWarButai* rescue = Unit(Defender(0), 4, 8, 2, kRoleSoudaishou);
  War().SetSelectedButai(rescue);
  War().SetDefencePlan(kPlanAmbush);
  auto* phase = Begin<CWarSakusenDefenderPhase>(1);
  Notice(sakusen::kNoticeIntercept);
  EXPECT_EQ(phase->GetState(), 1002);
  EXPECT_EQ(War().GetDefencePlan(), kPlanAmbush);
  EXPECT_EQ(Asked(32070), 0u);
  EXPECT_EQ(rescue->GetState(), kButaiOnField);
  // And it still takes the next order.
  Notice(sakusen::kNoticeHoldCity);
  EXPECT_EQ(War().GetDefencePlan(), kPlanHoldCity);
}

TEST_F(OperationsPlayerTest, TrapsCostTheirPriceAndRemovalRefundsExactlyIt) {
  Armies();
  War().SetSelectedButai(defenceStaff_);
  const int cost = CWarSakuryaku::GetSakuryakuCost(3);  // a pit, on the plain
  War().SetDefenderBudget(cost + cost / 2);
  auto* phase = Begin<CWarSakusenDefenderPhase>(1);
  Notice(sakusen::kNoticeTrapMode);
  EXPECT_EQ(phase->GetState(), 1011);
  EXPECT_TRUE(fake_->Has("show trap") && fake_->Has("disable defence"));
  Notice(sakusen::kNoticeTrapKind0 + 3);
  EXPECT_EQ(War().GetOperationsCommand(), 3);
  Notice(sakusen::kNoticeCell, 5, 9);
  EXPECT_EQ(TrapsOnMap(), 1);
  EXPECT_EQ(War().GetDefenderBudget(), cost / 2);
  // Not enough left for a second pit: the click lays nothing.
  Notice(sakusen::kNoticeCell, 6, 9);
  EXPECT_EQ(TrapsOnMap(), 1);
  EXPECT_EQ(War().GetDefenderBudget(), cost / 2);
  // A kind the cell cannot take lays nothing either.
  War().SetDefenderBudget(200);
  Notice(sakusen::kNoticeTrapKind0 + 2);
  Notice(sakusen::kNoticeCell, 6, 9);
  EXPECT_EQ(TrapsOnMap(), 1);
  // Removal: a cell without a trap changes nothing, the trap's cell gives
  // back exactly its cost.
  War().SetDefenderBudget(cost / 2);
  Notice(sakusen::kNoticeTrapRemoval);
  EXPECT_EQ(War().GetOperationsCommand(), sakusen::kTrapRemovalCommand);
  Notice(sakusen::kNoticeCell, 6, 9);
  EXPECT_EQ(TrapsOnMap(), 1);
  Notice(sakusen::kNoticeCell, 5, 9);
  EXPECT_EQ(TrapsOnMap(), 0);
  EXPECT_EQ(War().GetDefenderBudget(), cost + cost / 2);
  EXPECT_EQ(GetWarYasenMap()->GetCell(5, 9)->GetTrapFlags(), 0u);
  // The kind in use became unavailable: the choice goes, trap mode stays.
  Notice(sakusen::kNoticeTrapLost);
  EXPECT_EQ(War().GetOperationsCommand(), -1);
  EXPECT_EQ(phase->GetState(), 1012);
  EXPECT_EQ(fake_->refreshes.back(), sakusen::kRefreshTrapShadeOff);
  Notice(sakusen::kNoticeTrapLeave);
  EXPECT_EQ(phase->GetState(), 1002);
  EXPECT_TRUE(fake_->Has("hide trap") && fake_->Has("enable command"));
}

TEST_F(OperationsPlayerTest, HoldingTheCityWithTrapsLaidRemovesThemOnYes) {
  Armies();
  War().SetSelectedButai(defenceStaff_);
  const int cost = CWarSakuryaku::GetSakuryakuCost(3);
  for (int answer : {0, 1}) {
    War().ClearAllSakuryaku();
    for (int x : {4, 5}) GetWarYasenMap()->GetCell(x, 9)->ClearTraps();
    War().AddSakuryaku(3, 3, 4, 9);
    War().AddSakuryaku(3, 3, 5, 9);
    War().SetDefenderBudget(10);
    War().SetDefencePlan(kPlanIntercept);
    host_ = std::make_unique<CHost>(doc_.get());
    Begin<CWarSakusenDefenderPhase>(1);
    PresenterRecord().ClearRecord();
    PresenterRecord().answers = {answer};
    Notice(sakusen::kNoticeHoldCity);
    EXPECT_EQ(Asked(32075), 1u);
    EXPECT_EQ(War().GetDefencePlan(), kPlanHoldCity);
    EXPECT_EQ(TrapsOnMap(), answer ? 0 : 2) << answer;
    EXPECT_EQ(War().GetDefenderBudget(), answer ? 10 + 2 * cost : 10) << answer;
    EXPECT_EQ(defenceChief_->GetState(), kButaiOnField) << "the city's army comes back on";
    PresenterRecord().answers = {1};
    Notice(sakusen::kNoticeDefenceEnd);
    EXPECT_TRUE(host_->done);
  }
}

TEST_F(OperationsPlayerTest, TheTitleScreenIsLeftForAtTheNextStepOnlyOnOk) {
  Armies();
  War().SetSelectedButai(attackChief_);
  auto* phase = Begin<CWarSakusenAttackerPhase>(1);
  CHeadlessTurnDisplay display;
  display.answers = {0, 1};
  InstallHeadlessTurn(&display);
  host_->SendParam(CWarSakusenPlayerPhase::kCommandToTitle);
  EXPECT_EQ(phase->GetState(), 1002);
  host_->SendParam(CWarSakusenPlayerPhase::kCommandToTitle);
  InstallHeadlessTurn(nullptr);
  // The war's one question, with OK and Cancel, as the field and the siege
  // ask it.
  EXPECT_EQ(display.Lines(), std::vector<std::string>(2, "okcancel|" + std::string(FormatWorldMessage(4087))));
  // The handler only marks the way; the chain is replaced at the next step.
  EXPECT_EQ(phase->GetState(), 1010);
  EXPECT_EQ(host_->GetDeepest(), phase);
  EXPECT_FALSE(fake_->Has("close attack"));
  host_->Step();
  EXPECT_TRUE(fake_->Has("close attack") && fake_->Has("close command")) << "the panels go with the phase";
  host_->Step();
  EXPECT_NE(dynamic_cast<CMainSequenceRequest*>(host_->GetDeepest()), nullptr);
}
