// The operations phase on the sample world: the view's map position, the
// councils of the operations base, the computer's plan choices and the
// operations loop inside the war sequence.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/Random.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "tools/KitFieldMap.h"
#include "war/operations/SakusenLoop.h"
#include "war/operations/SakusenPlans.h"
#include "war/operations/SakusenPlayerPhases.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Spot.h"

using namespace warrules;

// The speeches with their speakers, "id:text".
class COperationsSpeakers : public CRecordingPresenter {
 public:
  // A speech without a speaker is filed as -1 and a null text as an empty string, so both lists
  // grow together and entry i of one belongs to entry i of the other.
  void ShowBushouSpeech(CBushou* bushou, const char* text, int, int) override {
    speakers.push_back(bushou ? bushou->GetId() : -1);
    said.push_back(Utf8(text ? text : ""));
  }
  std::vector<int> speakers;
  std::vector<std::string> said;
};

// The operations view as the loop sees it: notes what it was asked.
class COperationsFakeView : public CWarSakusenViewSeam {
 public:
  int Refresh(std::uint32_t flags) override {
    refreshes.push_back(flags);
    return 1;
  }
  // The request is noted even when makes is false, so animations counts what was asked for, not
  // what was granted. An empty picture list leaves firstPicture at -1.
  bool AddCellAnimation(const int* pictures, int count, int x, int y, int, bool) override {
    animations.push_back({x, y});
    firstPicture = count > 0 ? pictures[0] : -1;
    return makes;
  }
  // Answers from a flag and not from a clock, so a test can pretend that the animation does not
  // end and watch the loop's own time limit.
  bool IsCellAnimationDone() override { return done; }

  std::vector<std::uint32_t> refreshes;
  std::vector<CWarMapPos> animations;
  int firstPicture = -1;
  bool makes = true;
  bool done = true;
  int shows = 0;
};
namespace {

// The screen's callbacks in SetUp capture nothing, so they reach the view and its shown state
// through these two globals. SetUp must set both again for each test.
COperationsFakeView* g_view = nullptr;
bool g_shown = false;

// A root standing where the war sequence would: it runs its child to the
// end and keeps the requests posted to it.
class CSequenceRoot : public CGameProcess {
 public:
  explicit CSequenceRoot(CGameDoc* doc) : CGameProcess(doc) {}
  // Answers with the war sequence's type code, so code that looks for the sequence by that code
  // takes this root for it.
  int GetTypeCode() const override { return CWarSequenceProcess::kTypeCode; }
  void Run() override {
    // The pointer is cleared before the child is handed over. The next Run therefore falls through
    // to the request and the done flag instead of starting the same child twice.
    if (child) {
      CTask* c = child;
      child = nullptr;
      SetNext(c, 1);
      return;
    }
    // The comma keeps both calls under the one condition: the request is stored and then set back
    // to 0, which here means that none is pending.
    if (GetRequest()) requests.push_back(GetRequest()), SetRequest(0);
    done = true;
  }
  CTask* child = nullptr;
  bool done = false;
  std::vector<int> requests;
};

}  // namespace

class OperationsTest : public WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    // A fatal failure in the base's SetUp returns only from that function, so it must be asked for
    // here. TearDown still runs afterwards and copes, because resetting an empty optional does
    // nothing.
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    // Windows stand installed; the speeches are noted.
    displayInPlace_.emplace(AppServices().display, windows_);
    presenterInPlace_.emplace(Services().presenter, speech_);
    view_ = std::make_unique<COperationsFakeView>();
    g_view = view_.get();
    g_shown = false;
    // Until show has been called this gives null, which is how tests get the case of a war without
    // a visible view. Calling show flips g_shown and reports success in the same expression.
    screen_.current = []() -> CWarSakusenViewSeam* { return g_shown ? g_view : nullptr; };
    screen_.show = [] { return g_shown = true; };
    // Both plans start as none, so a plan found later in a test was set by that test or by the
    // code it ran.
    War().SetAttackPlan(kPlanNone);
    War().SetDefencePlan(kPlanNone);
  }
  void TearDown() override {
    // The twins come down in the reverse order of SetUp, and before the base fixture is torn down.
    presenterInPlace_.reset();
    displayInPlace_.reset();
    g_view = nullptr;
    WarRulesTest::TearDown();
  }
  // An operations task to call the base's operations on.
  CWarSakusenProcess& Base() {
    // Made at the first call and kept, so all calls within one test go to the same task.
    if (!base_) base_ = std::make_unique<CWarSakusenProcess>(-1, root_.get());
    return *base_;
  }
  // Attacker: commander (+ staff); defender: commander (+ staff) and units.
  void Armies(bool attackStaff, bool defenceStaff, int attackers = 3, int defenders = 3) {
    // Army kind 0 is the attacker's main army and 3 the defender's. The attacker stands at rows 16
    // and 17, the defender at rows 3 and 2, so the two start far apart.
    attackChief_ = Unit(Attacker(0), 0, 10, 16, kRoleSoudaishou);
    if (attackStaff) attackStaff_ = Unit(Attacker(1), 0, 11, 16, kRoleSangun);
    // The counts include commander and staff. With the default 3 and a staff the loop adds one
    // unit at (7,17); without a staff it starts at 1 and adds two, at (6,17) and (7,17).
    for (int i = attackStaff ? 2 : 1; i < attackers; ++i) Unit(Attacker(i), 0, 5 + i, 17);
    defenceChief_ = Unit(Defender(0), 3, 10, 3, kRoleSoudaishou);
    if (defenceStaff) defenceStaff_ = Unit(Defender(1), 3, 11, 3, kRoleSangun);
    for (int i = defenceStaff ? 2 : 1; i < defenders; ++i) Unit(Defender(i), 3, 5 + i, 2);
  }
  void Skills(CBushou* b, std::uint32_t skills, int intelligence) {
    // The whole skill set is replaced, so passing 0 takes away what the sample officer had.
    // Ability 1 is written to both its raw and its base value, so that neither keeps the old
    // number.
    b->SetOwnSkills(skills);
    b->SetAbilityRaw(1, intelligence);
    b->SetBaseAbilityRaw(1, intelligence);
  }
  // Runs a loop under the stand-in root; the requests it posted.
  std::vector<int> RunLoop(CWarSakusenLoopProcess** seen = nullptr, int limit = 2000) {
    CSequenceRoot root(doc_.get());
    auto* loop = new CWarSakusenLoopProcess(&root);
    root.child = loop;
    if (seen) *seen = loop;
    // The step limit turns a phase that hangs into a failed expectation instead of an endless
    // test.
    for (int i = 0; i < limit && !root.done; ++i) root.Step();
    EXPECT_TRUE(root.done) << "the operations phase did not end";
    return root.requests;
  }
  int Traps() {
    int n = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* r = War().GetSakuryaku(i);
      // Counts records that are valid and already set on the map. Records() takes the unset ones,
      // so no record is counted by both.
      n += r->IsValid() && r->IsSet();
    }
    return n;
  }
  std::vector<int> Records(int owner) {
    std::vector<int> kinds;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* r = War().GetSakuryaku(i);
      // A kind bought twice appears twice, which lets a caller add up the costs.
      if (r->IsValid() && r->GetOwner() == owner && !r->IsSet()) kinds.push_back(r->GetKind());
    }
    return kinds;
  }

  CShownDocDisplay windows_;
  std::optional<CUseTwin<CDocDisplay>> displayInPlace_;
  COperationsSpeakers speech_;
  std::optional<CUseTwin<CPresenter>> presenterInPlace_;
  std::unique_ptr<COperationsFakeView> view_;
  // The operations screen: the fake view; no player's phase of its own.
  COperationsScreenTwin screen_;
  // Declared after screen_, so it is destroyed before the screen it refers to.
  CUseTwin<COperationsScreen> useScreen_{WarServices().operationsScreen, screen_};
  std::unique_ptr<CWarSakusenProcess> base_;
  CWarButai* attackChief_ = nullptr;
  CWarButai* attackStaff_ = nullptr;
  CWarButai* defenceChief_ = nullptr;
  CWarButai* defenceStaff_ = nullptr;
};

// ---- the map position ----

TEST(SakusenMapPosTest, ProjectsTheDiamondBothWays) {
  EXPECT_FALSE(CWarSakusenMapPos().IsValid());
  EXPECT_TRUE(CWarSakusenMapPos(0, 0).IsValid());
  EXPECT_TRUE(CWarSakusenMapPos(19, 19).IsValid());
  EXPECT_FALSE(CWarSakusenMapPos(20, 0).IsValid());
  EXPECT_FALSE(CWarSakusenMapPos(0, -1).IsValid());
  struct Case {
    int cx, cy, sx, sy;
  };
  // The four corners fit sx = 509 + 12 * (cx - cy) and sy = 23 + 12 * (cx + cy). Cell (19,0) gives
  // 509 + 228 = 737 and 23 + 228 = 251.
  for (const Case& c : {Case{0, 0, 509, 23}, Case{19, 0, 737, 251}, Case{0, 19, 281, 251}, Case{19, 19, 509, 479}}) {
    const CWarSakusenMapPos p = CWarSakusenMapPos(c.cx, c.cy).ToScreenCopy();
    EXPECT_EQ(p, CWarSakusenMapPos(c.sx, c.sy)) << c.cx << "," << c.cy;
  }
  // Screen to cell, rounding towards minus infinity off the diamond.
  for (const Case& c : {Case{0, 0, 509, 23}, Case{0, 0, 509, 46}, Case{1, 1, 509, 47}, Case{-23, 20, 0, 0}}) {
    // With dx = sx - 509 and dy = sy - 23, the cases fit cx = floor((dx + dy) / 24) and cy =
    // floor((dy - dx) / 24). Screen (0,0) gives -532 / 24, which must go down to -23 and not to
    // -22, and 486 / 24, which gives 20. At x 509 the step to cell (1,1) comes between y 46 and
    // 47.
    EXPECT_EQ(CWarSakusenMapPos::FromScreenCopy(POINT{c.sx, c.sy}), CWarSakusenMapPos(c.cx, c.cy))
        << c.sx << "," << c.sy;
  }
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      // The round trip uses the forms that change the object in place; the cases above use the
      // copying ones.
      CWarSakusenMapPos p(x, y);
      p.ToScreen();
      p.FromScreen();
      ASSERT_EQ(p, CWarSakusenMapPos(x, y));
    }
}

// ---- the operations base ----

TEST_F(OperationsTest, WithoutStaffTheCommanderSpeaksEveryLineAndGuessesNothing) {
  Armies(false, false);
  // Both main armies are marked as a player's, because a computer's side gets no announcements and
  // would leave nothing to check.
  War().SetPlayerArmy(0);
  War().SetPlayerArmy(3);
  // An arbitrary number that is set beforehand, so that a guess stored by mistake would show as a
  // change.
  War().SetCouncilChoice(77);
  for (CWarButai* chief : {attackChief_, defenceChief_}) {
    speech_.speakers.clear();
    Base().CouncilOpening(chief);
    for (int level : {0, 1, 2}) Base().CouncilEnemyReport(chief, level, 0);
    Base().AnnounceOperation(chief);
    Base().AnnounceChosenPlan(chief, 1);
    // Without this lower bound the loop over the speakers would also pass if nobody had spoken.
    ASSERT_GE(speech_.speakers.size(), 10u);
    for (int id : speech_.speakers) EXPECT_EQ(id, chief->GetBushou()->GetId());
  }
  EXPECT_EQ(War().GetCouncilChoice(), 77) << "no staff, no guess";
  // The texts of both commanders are still collected here, since the loop clears just the
  // speakers. A remaining percent sign would mean a placeholder that was not filled in.
  for (const std::string& t : speech_.said) EXPECT_EQ(t.find('%'), std::string::npos) << t;
}

TEST_F(OperationsTest, WithoutStaffTheEstimateNeverPassesFifty) {
  Armies(false, false);
  // The bonus of 30 (no player in the war) plus 1 and at most 19.
  for (int i = 0; i < 300; ++i) {
    // The estimate is drawn at random, so it is repeated 300 times to give a rare high roll the
    // chance to appear.
    ASSERT_EQ(Base().EstimateIntelligence(0), 0);
    ASSERT_EQ(Base().EstimateIntelligence(3), 0);
  }
  EXPECT_EQ(Base().MaxIntelligenceValue(0), 50);
  EXPECT_FALSE(Base().RollRevealPlan(0, 2)) << "no staff reveals nothing";
}

TEST_F(OperationsTest, TheDefendersGuessIsStoredEvenWhenItIsNone) {
  Armies(true, true);
  Skills(defenceStaff_->GetBushou(), 0, 90);
  // Known plan: the real one, even none.
  War().SetFlag(kWarDefenderKnowsPlan);
  // A guess of 2 is planted first. SetUp left the attack plan at none, so the report has to
  // overwrite the 2 with none; merely skipping the store would fail.
  War().SetCouncilChoice(2);
  Base().CouncilEnemyReport(defenceChief_, 2, 0);
  EXPECT_EQ(War().GetCouncilChoice(), kPlanNone);
  // Drawn: the stored guess is the spoken one, and both kinds come up.
  War().ClearFlag(kWarDefenderKnowsPlan);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    speech_.said.clear();
    Base().CouncilEnemyReport(defenceChief_, 2, 0);
    const int guess = War().GetCouncilChoice();
    seen.insert(guess);
    // A report without a guess takes two speeches, one with a guess takes three. This ties the
    // stored value to what was said.
    ASSERT_EQ(speech_.said.size(), guess == kPlanNone ? 2u : 3u);
  }
  EXPECT_TRUE(seen.count(kPlanNone));
  // Three distinct values mean none and at least two different plans, so the guess is not one
  // fixed plan.
  EXPECT_GE(seen.size(), 3u);
  EXPECT_TRUE(g_view->refreshes.empty()) << "no view shown, nothing refreshed";
}

TEST_F(OperationsTest, TheComputersSideHearsNoAnnouncement) {
  Armies(true, true);
  // Gives the attacker one prepared record, so that ReportPreparations has something to tell.
  War().AddSakuryaku(9, 0, -1, -1);
  auto announce = [&](CWarButai* chief, CWarButai* staff) {
    Base().AnnounceOperation(chief);
    Base().AnnounceOperationPair(chief, staff);
    Base().ReportPreparations(chief, staff);
    Base().AnnounceChosenPlan(chief, 0);
  };
  // The first round runs with no player in the war and must stay silent on both sides. The second
  // repeats it with army 0 as the player's, so the seven speeches can be laid to the attacker.
  announce(attackChief_, attackStaff_);
  announce(defenceChief_, defenceStaff_);
  EXPECT_TRUE(speech_.said.empty());
  War().SetPlayerArmy(0);
  announce(attackChief_, attackStaff_);
  announce(defenceChief_, defenceStaff_);
  // 1 + 2 + (plan, prepared, closing) + 1 for the attacker only.
  EXPECT_EQ(speech_.said.size(), 7u);
}

// ---- the computer's plan choice ----

TEST(SakusenPlanWeightsTest, NormalisedWeightsAndTheDraw) {
  int zero[4] = {0, 0, 0, 0};
  sakusen::NormaliseAttackWeights(zero);
  for (int w : zero) EXPECT_EQ(w, 25);
  SetRandomSeed(99);
  std::map<int, int> drawn;
  for (int i = 0; i < 10000; ++i) ++drawn[sakusen::PickPlan(zero, 4, 0, RandomInt(100), -1)];
  // A draw that matched no weight would return -1 and add a fifth key, so the size also shows that
  // all draws chose a plan.
  ASSERT_EQ(drawn.size(), 4u);
  // A quarter of 10000 draws is 2500, with a standard deviation of about 43. The margin of 250 is
  // wide, and the fixed seed makes the result repeatable.
  for (auto [plan, n] : drawn) EXPECT_NEAR(n, 2500, 250) << "plan " << plan;

  // A sum of 98 gains nothing: the draws 98 and 99 keep the plan.
  int w98[4] = {40, 20, 20, 18};
  sakusen::NormaliseAttackWeights(w98);
  EXPECT_EQ(w98[0] + w98[1] + w98[2] + w98[3], 98);
  // The running sums are 40, 60, 80 and 98. Draw 97 is below 98 and picks plan 3; draws 98 and 99
  // lie past the end and return the last argument, the plan held so far.
  EXPECT_EQ(sakusen::PickPlan(w98, 4, 0, 97, 2), 3);
  EXPECT_EQ(sakusen::PickPlan(w98, 4, 0, 98, 2), 2);
  EXPECT_EQ(sakusen::PickPlan(w98, 4, 0, 99, -1), -1);

  // Negative weights are cleared first; a surplus is shared out.
  int over[4] = {-40, 100, 60, 0};
  sakusen::NormaliseAttackWeights(over);
  // After -40 is cleared to 0 the sum is 160, and the surplus of 60 takes 15 from each of the
  // four. The first therefore ends at 0 - 15 = -15 and the second at 100 - 15 = 85: a normalised
  // weight may be negative.
  EXPECT_EQ(over[0], -15);
  EXPECT_EQ(over[1], 85);

  // The defence's 100 gains one each: 103, every draw chooses.
  int d[3] = {100, 0, 0};
  sakusen::NormaliseDefenceWeights(d);
  EXPECT_EQ(d[0] + d[1] + d[2], 103);
  // The highest draw is 99, below the sum of 103, so no draw can fall through to -1.
  for (int r = 0; r < 100; ++r) EXPECT_NE(sakusen::PickPlan(d, 3, 4, r, -1), -1);
}

TEST(SakusenPlanWeightsTest, TheTrapSplitNeverDividesByZero) {
  struct Case {
    int n;
    int w[5];
    int out[5];
  };
  // Kind 0 takes what the split leaves over, so the counts add up to n. Weights 3 and 2 total less
  // than 10 and stand as they are, leaving 5. Weights totalling 200 are scaled down to 4: 4 * 80 /
  // 200 is cut to 1 and 4 * 40 / 200 to 0, leaving 3.
  for (const Case& c : {Case{10, {0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}}, Case{10, {0, 3, 0, 2, 0}, {5, 3, 0, 2, 0}},
                        Case{4, {40, 40, 0, 80, 40}, {3, 0, 0, 1, 0}}}) {
    int out[5];
    CWarDefencePlanProcess::SplitTraps(c.n, c.w, out);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(out[k], c.out[k]) << "n " << c.n << " kind " << k;
  }
}

TEST_F(OperationsTest, TheStaffsCategoryAndWhatItBuys) {
  Armies(true, true);
  CWarDefencePlanProcess defence(root_.get(), 2);
  // Holding the city: rows 10-12 by the staff's intelligence.
  War().SetDefencePlan(kPlanHoldCity);
  // A cleverer staff gets a lower row: 50 gives row 12, 60 gives row 11 and 75 gives row 10.
  for (auto [intelligence, row] : {std::pair{50, 12}, std::pair{60, 11}, std::pair{75, 10}}) {
    Skills(defenceStaff_->GetBushou(), 0, intelligence);
    EXPECT_EQ(defence.ChooseCategory(), row) << intelligence;
  }
  War().SetDefencePlan(kPlanIntercept);
  Skills(defenceStaff_->GetBushou(), 0, 60);
  EXPECT_EQ(defence.ChooseCategory(), 9);

  // What is bought comes from the row, within the budget.
  War().SetDefenderBudget(300);
  defence.BuyRecords(11);
  const std::vector<int> bought = Records(3);
  EXPECT_FALSE(bought.empty());
  std::set<int> row;
  // Collects the 15 entries of the defender's row 11 as the kinds that may be bought; repeated
  // entries merge in the set.
  for (int e = 0; e < 15; ++e) row.insert(sakusen::PurchaseEntry(3, 11, e));
  int spent = 0;
  for (int k : bought) {
    EXPECT_TRUE(row.count(k)) << k;
    spent += CWarSakuryaku::GetSakuryakuCost(k);
  }
  // What was spent and what is left must make up the 300 again, so a purchase is charged exactly
  // its cost.
  EXPECT_EQ(spent + War().GetDefenderBudget(), 300);

  // 25 left: the 30-point kinds of the row are passed over, never bought,
  // and the purchase ends.
  War().ClearAllSakuryaku();
  CWarAttackPlanProcess attack(root_.get(), 2);
  War().SetAttackerBudget(25);
  attack.BuyRecords(7);
  for (int k : Records(0)) EXPECT_LE(CWarSakuryaku::GetSakuryakuCost(k), 25) << k;
  // Passing over the dear kinds must not end the purchase early: of the 25 points at least 16 have
  // to be spent.
  EXPECT_LT(War().GetAttackerBudget(), 10);
  // With every record slot taken nothing more can be bought: it ends too.
  War().ClearAllSakuryaku();
  for (int i = 0; i < kWarSakuryakuSlots; ++i) War().AddSakuryaku(24, 0, -1, -1);
  War().SetAttackerBudget(500);
  attack.BuyRecords(7);
  // The budget is untouched, so a record that finds no slot is not charged either.
  EXPECT_EQ(War().GetAttackerBudget(), 500);
}

// The computer defender buys an imperial edict only as the preparation
// dialog would offer it: the emperor's city is his, the emperor reigns,
// and he does not hold the top court rank.
TEST_F(OperationsTest, AnEdictIsOfferedOnlyUnderAReigningEmperorsProtection) {
  Armies(true, true);
  War().SetDefenderBudget(500);
  CKoutei* emperor = Data().GetKoutei(0);
  ASSERT_TRUE(IsValidKoutei(emperor));
  CKunshu* force = defenceCity_->GetKunshu();
  // City and rank are changed on the shared sample data and put back at the end. The cases use
  // EXPECT, which does not leave the function, so a failed case still reaches the restoring lines.
  CToshi* keptCity = emperor->GetToshi();
  CRank* keptRank = force->GetRank();
  struct Case {
    const char* name;
    bool holds, abdicated, topRank, offered;
  } cases[] = {{"protector", true, false, false, true},
               {"abdicated emperor", true, true, false, false},
               {"top rank", true, false, true, false},
               {"not his city", false, false, false, false}};
  CWarDefencePlanProcess defence(root_.get(), 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emperor->SetToshi(c.holds ? defenceCity_ : attackCity_);
    // The flag is set or cleared in each case, since the abdicated case would otherwise carry over
    // into the ones after it.
    if (c.abdicated)
      emperor->SetAbdicated();
    else
      emperor->ClearFlagBits(0x4000);
    force->SetRank(c.topRank ? Data().GetRank(0) : NoneRank());
    EXPECT_EQ(War().CanDefenderCallEdict(), c.offered);
    // The war's own rule and the purchase's offer of kind 19 are checked against the same
    // expectation, so the two cannot drift apart unnoticed.
    EXPECT_EQ(defence.IsOffered(19), c.offered);
  }
  emperor->SetToshi(keptCity);
  emperor->ClearFlagBits(0x4000);
  force->SetRank(keptRank);
}

TEST_F(OperationsTest, NoStaffBuysNothing) {
  Armies(false, false);
  // Both sides have money, so an empty purse cannot be the reason that nothing is bought.
  War().SetAttackerBudget(500);
  War().SetDefenderBudget(500);
  for (int mode : {0, 1, 2}) CWarAttackPlanProcess(root_.get(), mode).Work();
  for (int mode : {0, 1, 2}) CWarDefencePlanProcess(root_.get(), mode).Work();
  EXPECT_TRUE(Records(0).empty());
  EXPECT_TRUE(Records(3).empty());
  EXPECT_EQ(War().GetDefenderBudget(), 500);
  EXPECT_EQ(Traps(), 0);
}

TEST_F(OperationsTest, HoldingTheCityLaysNoTrap) {
  // Two attackers against a stronger defence behind high walls, and a
  // commander inclined to hold it: about a third of the draws hold.
  Armies(false, true, 2, 4);
  Skills(defenceStaff_->GetBushou(), 0, 40);
  defenceChief_->GetBushou()->SetStrategyTendency(1);
  defenceCity_->SetDefence(900);
  for (int y = 5; y < 15; ++y)
    for (int x = 0; x < 20; ++x) GetWarYasenMap()->GetCell(x, y)->SetTerrain(kTerrainForest);
  std::map<int, int> plans;
  for (int seed = 1; seed <= 40; ++seed) {
    SetRandomSeed(seed);
    // Records, cell traps and budget are reset for each seed; traps left from the round before
    // would be counted as laid under the new plan.
    War().ClearAllSakuryaku();
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) GetWarYasenMap()->GetCell(x, y)->ClearTraps();
    War().SetDefenderBudget(300);
    CWarDefencePlanProcess(root_.get(), 0).Work();
    const int plan = War().GetDefencePlan();
    ++plans[plan];
    // This checks both directions: holding the city lays no trap, and a round with another plan
    // must lay at least one.
    EXPECT_EQ(Traps() == 0, plan == kPlanHoldCity) << "seed " << seed << " plan " << plan;
  }
  // The check in the loop says little unless both kinds of plan were drawn. A plan that did not
  // come up reads as 0 from the map and fails here.
  EXPECT_GT(plans[kPlanHoldCity], 0);
  EXPECT_GT(plans[kPlanIntercept], 0);
}

TEST_F(OperationsTest, ATrapKindWithoutCellsStopsAtOnce) {
  Armies(false, true);
  Skills(defenceStaff_->GetBushou(), 0, 0);
  War().SetDefenderBudget(1000);
  // A plain takes pits only; every other kind finds no cell.
  CWarDefencePlanProcess p(root_.get(), 0);
  War().SetDefencePlan(kPlanIntercept);
  for (int kind : {0, 1, 2, 4}) EXPECT_FALSE(p.LayTrap(kind)) << kind;
  p.LayTraps();
  // Makes sure that there are records for the following loop to look at; with none it would pass
  // without checking anything.
  EXPECT_GT(Traps(), 0);
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = War().GetSakuryaku(i);
    if (r->IsValid()) {
      EXPECT_EQ(r->GetKind(), 3);
    }
  }
}

// ---- the operations loop ----

TEST_F(OperationsTest, AWarWithoutPlayersShowsNothing) {
  Armies(true, true);
  RunLoop();
  EXPECT_FALSE(g_shown);
  EXPECT_TRUE(g_view->refreshes.empty());
  EXPECT_TRUE(speech_.said.empty());
  // Silence must not mean that the work was skipped: both sides still have to end up with a plan,
  // and the operations flag must be cleared when the phase is over.
  EXPECT_GE(War().GetAttackPlan(), kPlanFront);
  EXPECT_LE(War().GetAttackPlan(), kPlanSurround);
  EXPECT_GE(War().GetDefencePlan(), kPlanIntercept);
  EXPECT_FALSE(War().TestFlag(kWarOperations));
}

TEST_F(OperationsTest, TheEntryFlashesOnlyWhenALevelTwoStaffRevealsIt) {
  Armies(true, true);
  War().SetPlayerArmy(0);
  const CWarSakusenMapPos entry = CWarSakusenProcess::GetEntryObjectivePos();
  ASSERT_TRUE(entry.IsValid()) << "the sample place names an objective";
  // A wise spy and scout always reaches level 2 and reveals 4 times in 5.
  Skills(attackStaff_->GetBushou(), 0x81, 100);
  int revealed = 0;
  for (int seed = 1; seed <= 12; ++seed) {
    SetRandomSeed(seed);
    g_view->animations.clear();
    // The loop of the seed before left its plans behind, so they are cleared before the next one
    // starts.
    War().SetAttackPlan(kPlanNone), War().SetDefencePlan(kPlanNone);
    CWarSakusenLoopProcess* loop = nullptr;
    CSequenceRoot root(doc_.get());
    root.child = loop = new CWarSakusenLoopProcess(&root);
    while (loop->GetState() < 1008) root.Step();
    // Read while the phase is still under way: the stepping stops once the state reaches 1008, and
    // the run is finished further down.
    EXPECT_EQ(loop->GetIntelligenceLevel(0), 2);
    ASSERT_EQ(g_view->animations.size(), loop->IsEntryRevealed() ? 1u : 0u) << "seed " << seed;
    if (loop->IsEntryRevealed()) {
      EXPECT_EQ(g_view->animations[0], CWarMapPos(entry.x, entry.y));
      EXPECT_EQ(g_view->firstPicture, 1899);
    }
    revealed += loop->IsEntryRevealed();
    for (int i = 0; i < 2000 && !root.done; ++i) root.Step();
  }
  // At 4 in 5, all twelve seeds revealing has a chance of about 7 percent and none revealing is
  // practically impossible. The seeds are fixed, so the outcome stays the same from run to run.
  EXPECT_GT(revealed, 0);
  EXPECT_LT(revealed, 12);
  // A dull staff without the skills never reaches level 2.
  Skills(attackStaff_->GetBushou(), 0, 40);
  g_view->animations.clear();
  for (int seed = 1; seed <= 12; ++seed) SetRandomSeed(seed), RunLoop();
  EXPECT_TRUE(g_view->animations.empty());
  // The view was up during these runs, so the empty animation list comes from the staff and not
  // from a missing view.
  EXPECT_TRUE(g_shown);
}

TEST_F(OperationsTest, TheEntryAnimationHoldsTheLoopAtMostItsLength) {
  Armies(true, true);
  War().SetPlayerArmy(0);
  Skills(attackStaff_->GetBushou(), 0x81, 100);
  g_view->done = false;
  // The loop has no end condition of its own, because it looks for a seed whose draw reveals the
  // entry. The assertion below stops the search at 50.
  for (int seed = 1;; ++seed) {
    ASSERT_LT(seed, 50);
    SetRandomSeed(seed);
    CSequenceRoot root(doc_.get());
    auto* loop = new CWarSakusenLoopProcess(&root);
    root.child = loop;
    while (loop->GetState() < CWarSakusenLoopProcess::kAttackerEntryAnimation) root.Step();
    // The state has moved past the animation, so nothing was revealed with this seed. The run is
    // finished and the next seed tried.
    if (loop->GetState() != CWarSakusenLoopProcess::kAttackerEntryAnimation) {
      for (int i = 0; i < 2000 && !root.done; ++i) root.Step();
      continue;
    }
    // The test does not advance the clock here, so twenty steps must leave the state as it is:
    // time ends the wait, not the number of steps.
    for (int i = 0; i < 20; ++i) root.Step();
    EXPECT_EQ(loop->GetState(), CWarSakusenLoopProcess::kAttackerEntryAnimation);
    // The limit is 7 * 250 = 1750. At 1749 the loop still waits, and one more unit lets it go on
    // to the enemy report.
    backend_->Advance(7 * 250 - 1);
    root.Step();
    EXPECT_EQ(loop->GetState(), CWarSakusenLoopProcess::kAttackerEntryAnimation);
    backend_->Advance(1);
    root.Step();
    EXPECT_EQ(loop->GetState(), CWarSakusenLoopProcess::kAttackerEnemyReport);
    for (int i = 0; i < 2000 && !root.done; ++i) root.Step();
    break;
  }
  // An animation that cannot be made does not hold the loop at all.
  g_view->makes = false;
  for (int seed = 1; seed <= 8; ++seed) {
    SetRandomSeed(seed);
    CSequenceRoot root(doc_.get());
    auto* loop = new CWarSakusenLoopProcess(&root);
    root.child = loop;
    for (int i = 0; i < 2000 && !root.done; ++i) {
      root.Step();
      // Once the root is done the loop task has ended, so its state is read just while the phase
      // is running.
      if (!root.done) {
        ASSERT_NE(loop->GetState(), CWarSakusenLoopProcess::kAttackerEntryAnimation);
      }
    }
  }
}

TEST_F(OperationsTest, PlacementByTheDefencePlan) {
  Armies(true, true);
  CWarButai* reinforcement = Unit(Attacker(5), 1, 2, 18);
  CWarButai* rescue = Unit(Defender(5), 4, 2, 1);
  CSequenceRoot root(doc_.get());
  // PlaceArmies is called directly on a loop that the root does not run. Stepping the root then
  // serves to collect a request that may have been posted to it.
  CWarSakusenLoopProcess loop(&root);
  // Interception: the main armies stay where they are.
  War().SetDefencePlan(kPlanIntercept);
  loop.PlaceArmies();
  EXPECT_EQ(attackChief_->GetPos(), CWarMapPos(10, 16));
  EXPECT_EQ(defenceChief_->GetPos(), CWarMapPos(10, 3));
  // Armies 1 and 4 do not start on the field: although they were created with a position,
  // placement sets them waiting and takes it away.
  for (CWarButai* u : {reinforcement, rescue}) {
    EXPECT_EQ(u->GetState(), kButaiWaiting);
    EXPECT_FALSE(u->GetPos().IsValid());
  }
  root.Step();
  EXPECT_TRUE(root.requests.empty());
  // Ambush: both main armies round one centre near the middle.
  War().SetDefencePlan(kPlanAmbush);
  loop.PlaceArmies();
  for (CWarButai* u : {attackChief_, attackStaff_, defenceChief_, defenceStaff_}) {
    ASSERT_EQ(u->GetState(), kButaiOnField);
    EXPECT_LE(u->GetPos().Distance(10, 10), 10);
  }
  // Holding the city: the war goes to the siege.
  War().SetDefencePlan(kPlanHoldCity);
  // A fresh root, so that its list can hold nothing but the request for the siege.
  CSequenceRoot root2(doc_.get());
  CWarSakusenLoopProcess holding(&root2);
  holding.PlaceArmies();
  root2.Step();
  EXPECT_EQ(root2.requests, std::vector<int>{CWarSequenceProcess::kRequestShownSiege});
}

TEST_F(OperationsTest, AFullyBlockedPlacementEnds) {
  Armies(true, true);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) GetWarYasenMap()->GetCell(x, y)->SetTerrain(kTerrainPeak);
  // The return value is the number of units placed. On peaks alone it is 0, and the search for a
  // cell must still come to an end.
  EXPECT_EQ(CWarSakusenLoopProcess::PlaceArmyAround(0, CWarMapPos(10, 10)), 0);
  EXPECT_EQ(attackChief_->GetState(), kButaiWaiting);
  // One open cell: the commander takes it, the others wait.
  GetWarYasenMap()->GetCell(9, 9)->SetTerrain(kTerrainPlain);
  EXPECT_EQ(CWarSakusenLoopProcess::PlaceArmyAround(0, CWarMapPos(10, 10)), 1);
  // The open cell is not the centre itself but the one diagonally next to it, so the search has to
  // go outwards from (10,10).
  EXPECT_EQ(attackChief_->GetPos(), CWarMapPos(9, 9));
}

namespace {
// The phase makers here capture nothing, so they leave their notes in these globals, which the
// test clears before its run.
int g_shownField = 0;
std::vector<int> g_sieges;
CTask* HoldingLoop(CTask* parent) {
  auto* loop = new CWarSakusenLoopProcess(parent);
  // Starts the loop at the placement, past the councils and the plan choice, so the plan set by
  // the test is not drawn again.
  loop->SetState(CWarSakusenLoopProcess::kPlaceArmies);
  return loop;
}
using CHost = wartest::CChildHost<CGameProcess>;
}  // namespace

TEST_F(OperationsTest, HoldingTheCityTakesTheWarToTheSiegeInsteadOfTheField) {
  Armies(true, true);
  War().SetDefencePlan(kPlanHoldCity);
  CWarPhaseMakersTwin makers;
  makers.base = nullptr;
  makers.operations = &HoldingLoop;
  // Counts the call and returns null, so no field battle is played; the siege maker likewise just
  // notes its argument.
  makers.shownField = [](CTask*) -> CTask* { return ++g_shownField, nullptr; };
  makers.siege = [](CTask*, int automatic) -> CTask* { return g_sieges.push_back(automatic), nullptr; };
  std::optional<CUseTwin<CWarPhaseMakers>> useMakers(std::in_place, WarServices().phaseMakers, makers);
  g_shownField = 0;
  g_sieges.clear();
  WarArmy army;
  CHost host(doc_.get());
  auto* sequence = new CWarSequenceProcess(&host, &army, nullptr, defenceCity_);
  // The sequence starts directly at the operations, so what it does next follows from the request
  // that the loop posts.
  sequence->SetState(CWarSequenceProcess::kOperations);
  host.child = sequence;
  for (int i = 0; i < 200 && !host.done; ++i) host.Step();
  useMakers.reset();
  EXPECT_TRUE(host.done);
  EXPECT_EQ(g_shownField, 0);
  // Exactly one siege must have been asked for, with 0 as its automatic argument.
  EXPECT_EQ(g_sieges, std::vector<int>{0});
}

// ---- a player's attack, end to end ----

namespace {
std::string& AttackTrace() {
  // A static inside the function is created at its first use, so the trace exists whenever the
  // noting function writes to it.
  static std::string t;
  return t;
}
// The shown field battle, here: note the war as the operations left it.
CTask* NoteOperationsOutcome(CTask*) {
  CWarManager* war = GetWarManager();
  std::ostringstream out;
  out << "field battle: plans " << war->GetAttackPlan() << "/" << war->GetDefencePlan() << " guess "
      << war->GetCouncilChoice() << " budgets " << war->GetAttackerBudget() << "/" << war->GetDefenderBudget()
      << " flags 0x" << std::hex << war->GetFlags() << std::dec << "\n";
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r->IsValid())
      out << "record " << r->GetKind() << " owner " << r->GetOwner() << " at " << r->GetPos().x << ","
          << r->GetPos().y << "\n";
  }
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // Empty slots are passed over, because the line below reads the officer's id.
    if (!u->HasBushou()) continue;
    out << "unit " << i << " officer " << u->GetBushou()->GetId() << " kind " << u->GetArmyKind() << " role "
        << u->GetRole() << " state " << u->GetState() << " at " << u->GetPos().x << "," << u->GetPos().y
        << " facing " << u->GetDirection() << " mode " << u->GetComputerMode() << "\n";
  }
  AttackTrace() += out.str();
  // With null returned no battle follows, so the trace ends with the state that the operations
  // handed over.
  return nullptr;
}
class CTraceHost : public CGameProcess {
 public:
  explicit CTraceHost(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override {
    // The same handover as in CSequenceRoot, but without a type code or requests, since here the
    // real sequence runs below it.
    if (child) {
      CTask* c = child;
      child = nullptr;
      SetNext(c, 1);
      return;
    }
    done = true;
  }
  CTask* child = nullptr;
  bool done = false;
};
}  // namespace

TEST_F(OperationsTest, APlayersAttackThroughCouncilsPlansAndPlacementToTheFieldBattle) {
  std::string first;
  // The whole war is played twice from the same data and seed. A difference between the traces
  // would show state that leaks from one run into the next.
  for (int run = 0; run < 2; ++run) {
    Data().InitRecordIds();
    // The scenario is read in again, since the first run changed officers and cities. The seed is
    // set after that, so both runs draw the same numbers.
    ReadWholeBody(Data(), BodyLayout::Scenario, ScenarioBody().data());
    SetRandomSeed(20261214);
    speech_.speakers.clear();
    speech_.said.clear();
    AttackTrace().clear();
    CWarPhaseMakersTwin makers;
    makers.base = nullptr;
    makers.operations = &MakeOperationsPhase;
    makers.shownField = &NoteOperationsOutcome;
    std::optional<CUseTwin<CWarPhaseMakers>> useMakers(std::in_place, WarServices().phaseMakers, makers);
    // The player leads four officers; his staff is the computer's.
    WarArmy attack;
    for (int i = 0; i < 4; ++i) {
      CBushou* b = Attacker(i);
      b->SetSoldiersRaw(6000);
      // Both roles are taken from all four officers first, so that the lines below leave one
      // commander and one advisor in the army.
      b->ClearWarCommander();
      b->ClearWarAdvisor();
      b->MoveServingTo(attackCity_);
      attack.officers.AddTail(b);
    }
    CBushou* leader = static_cast<CBushou*>(attack.officers.GetHead());
    leader->SetWarCommander();
    // Makes the leader the player's. This is undone with index -1 after the run, so that he is not
    // left as a player's officer.
    leader->TakePlayerSlot(0);
    static_cast<CBushou*>(attack.officers.GetAt(attack.officers.FindIndex(1)))->SetWarAdvisor();
    attack.leader = leader;
    // Removes the map and the manager of the fixture, or of the run before, so the war starts on a
    // newly created field.
    DestroyWarYasenMap();
    DestroyWarManager();
    // The battlefield between the two cities as the sample data draws it.
    const tavo::tool::Bytes entry = tavo::tool::EncodeFieldMapEntry(
        tavo::tool::BuildFieldMapEntry(1, defenceCity_->GetSpotTo(attackCity_)->GetId()));
    ASSERT_TRUE(CreateWarYasenMap()->TakeEntry(entry.data(), entry.size(), nullptr));
    // The player's own phase, driven as its panels would: he picks the
    // encircling, then ends the phase.
    screen_.playerPhase = &MakeSakusenPlayerPhase;
    CTraceHost host(doc_.get());
    host.child = MakeWarSequence(&host, &attack, nullptr, defenceCity_);
    int phases = 0;
    for (int i = 0; i < 100000 && !host.done; ++i) {
      host.Step();
      auto* phase = dynamic_cast<CWarSakusenAttackerPhase*>(host.GetDeepest());
      // The phase takes the player's choice in state 1002; steps in other states send nothing.
      if (!phase || phase->GetState() != 1002) continue;
      ++phases;
      host.SendNotify(sakusen::kNoticeAttackPlan0 + kPlanSurround, 0, 0);
      // One step between the two notices lets the plan be taken in before the phase is told to
      // end.
      host.Step();
      host.SendNotify(sakusen::kNoticeAttackEnd, 0, 0);
    }
    screen_.playerPhase = nullptr;
    useMakers.reset();
    EXPECT_EQ(phases, 1) << "the player's own phase, once";
    leader->SetPlayerIndex(-1);
    EXPECT_TRUE(host.done);
    std::ostringstream speeches;
    for (std::size_t i = 0; i < speech_.said.size(); ++i)
      speeches << "speech " << speech_.speakers[i] << ": " << speech_.said[i] << "\n";
    const std::string trace = speeches.str() + AttackTrace();
    // Without this check two runs that both stopped early would give equal traces and pass the
    // comparison.
    ASSERT_NE(AttackTrace().find("field battle"), std::string::npos) << "the war never reached its field battle";
    if (run == 0)
      first = trace;
    else
      EXPECT_EQ(trace, first);
  }
  // The player heard his councils and his own plan went to the battle.
  EXPECT_NE(first.find("speech "), std::string::npos);
  // The 3 before the slash is the attack plan, the encircling that the player chose in his phase.
  EXPECT_NE(first.find("field battle: plans 3/"), std::string::npos);
  // The comparison returns an empty text when the trace matches the stored one, otherwise a
  // message that the failure then shows.
  EXPECT_EQ(tavo::test::CompareGoldenText("operations/player-attack.txt", first), "");
}

TEST_F(OperationsTest, ASideWithoutCommanderHearsNoCouncil) {
  // A staff and a unit leader, no commander-in-chief, on a player's side.
  attackStaff_ = Unit(Attacker(1), 0, 11, 16, kRoleSangun);
  Unit(Attacker(2), 0, 12, 16);
  defenceChief_ = Unit(Defender(0), 3, 10, 3, kRoleSoudaishou);
  War().SetPlayerArmy(0);
  // The staff is as able as in the test that reveals the entry, so the silence can only come from
  // the missing commander.
  Skills(attackStaff_->GetBushou(), 0x81, 100);
  RunLoop();
  EXPECT_TRUE(speech_.said.empty());
  // The attacker's plan is still chosen, so a side without a commander does not stop the phase.
  EXPECT_GE(War().GetAttackPlan(), kPlanFront);
}
