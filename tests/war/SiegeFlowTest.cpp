// The siege flow: the set-up of a siege, the day's phases in their order,
// the order phases that a side skips or that never give an order, and the
// end as soon as the war holds a result.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestServices.h"
#include "tests/war/SiegeHarness.h"
#include "war/WarCommand.h"
#include "war/field/YasenTurnProcess.h"
#include "war/road/WarDecisionProcess.h"

namespace siegetest {
namespace {

// Who got a unit turn, in order: "a<slot>" or "d<slot>".
std::vector<std::string> g_turns;
CTask* RecordingTurn(CTask* parent, CWarButai* unit, bool player, int show, CString* log) {
  g_turns.push_back((unit->IsAttacker() ? "a" : "d") + std::to_string(unit->GetId()));
  return SiegeCommandMakers().MakeUnitTurn(parent, unit, player, show, log);
}

// A strategy that comes to nothing: it ends at once and marks nothing.
class CFutileStrategy : public CWarCommand {
 public:
  CFutileStrategy(CTask* parent, CWarButai* unit) : CWarCommand(parent, 47, unit) {}
  bool Start() override { return true; }
  void Run() override { SetNext(GetParent(), 0); }
};

struct PanelCount : CSiegeScreenTwin {
  int off = 0, def = 0;
  // At each refresh: the units the panels then count on either side, and
  // how many texts had been shown by then.
  struct Seen {
    int attackers, defenders;
    std::size_t shown;
  };
  std::vector<Seen> refreshes;
  void OpenOffOrderPanel(const char*) override { ++off; }
  void OpenDefOrderPanel(const char*) override { ++def; }
  void EnablePanels(int) override {}
  void ClosePanels() override {}
  void Refresh() override {
    if (CWarManager* war = GetWarManager())
      refreshes.push_back({war->CountActiveAttackers(), war->CountActiveDefenders(), PresenterRecord().Lines().size()});
  }
};

class SiegeFlowTest : public SiegeTest {
 protected:
  void SetUp() override {
    SiegeTest::SetUp();
    if (HasFatalFailure()) return;
    PickCastle(0);
    CWarManager& w = War();
    w.SetDaysLeft(kWarDays);
    w.SetAttackerMorale(70);
    w.SetDefenderMorale(70);
    attackCity_->SetFood(100000);
    defenceCity_->SetFood(100000);
    defenceCity_->SetDefence(1000);
    g_turns.clear();
    makers_.unitTurn = &RecordingTurn;
  }
  void TearDown() override {
    host_.reset();
    SiegeTest::TearDown();
  }
  CWarButai* Off(int n, int troop, int soldiers, int role = kRoleButaichou) {
    return SiegeUnit(Attacker(n), 0, troop, soldiers, role);
  }
  CWarButai* Def(int n, int troop, int soldiers, int role = kRoleButaichou) {
    return SiegeUnit(Defender(n), 3, troop, soldiers, role);
  }
  // Starts a flow under the host.
  CWarKoujousenFlowProcess* Begin(int automatic) {
    War().UpdatePlayerArmies();
    host_ = std::make_unique<CSiegeHost>(doc_.get());
    flow_ = new CWarKoujousenFlowProcess(host_.get(), automatic);
    host_->child = flow_;
    host_->done = false;
    return flow_;
  }
  // Steps until the flow is in `state` (true) or has ended.
  bool StepTo(int state, int limit = 20000) {
    for (int i = 0; i < limit && !host_->done; ++i) {
      if (flow_->GetState() == state) return true;
      host_->Step();
    }
    return !host_->done && flow_->GetState() == state;
  }
  bool Finish(int limit = 200000) {
    for (int i = 0; i < limit && !host_->done; ++i) host_->Step();
    return host_->done;
  }
  std::unique_ptr<CSiegeHost> host_;
  CSiegeMakersTwin makers_;
  CUseTwin<CSiegeMakers> useMakers_{WarServices().siegeMakers, makers_};
  CWarKoujousenFlowProcess* flow_ = nullptr;
  PanelCount panels_;
  CUseTwin<CSiegeScreen> usePanels_{WarServices().siegeScreen, panels_};
};

// A defender whose commander is confused when his order phase comes gets
// none that day, and his units still take their turns.
TEST_F(SiegeFlowTest, AConfusedDefendingCommanderSkipsHisOrdersButHisUnitsAct) {
  Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* chief = Def(0, 0, 3000, kRoleSoudaishou);
  CWarButai* other = Def(1, 1, 3000);
  War().SetDefenderSiegeOrder(0);
  Begin(1);
  ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kDefenderOrders));
  chief->SetMark(kMarkConfused);
  host_->Step();
  ASSERT_EQ(flow_->GetState(), CWarKoujousenFlowProcess::kDefenderOrdered);
  host_->Step();
  EXPECT_EQ(flow_->GetState(), CWarKoujousenFlowProcess::kDefenderUnits) << "no order phase ran in between";
  EXPECT_EQ(War().GetDefenderSiegeOrder(), kSiegeIndividual);
  EXPECT_TRUE(War().TestFlag(kWarDefenderOrderGiven));
  ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kAttackerOrders));
  const std::string otherTurn = "d" + std::to_string(other->GetId());
  EXPECT_NE(std::find(g_turns.begin(), g_turns.end(), otherTurn), g_turns.end())
      << "the confused commander's unit is skipped, the others act";
  EXPECT_EQ(std::find(g_turns.begin(), g_turns.end(), "d" + std::to_string(chief->GetId())), g_turns.end());
}

// A siege whose wall outlasts the days ends for the defender when the last
// day ends: every day end counts one day down.
TEST_F(SiegeFlowTest, ASiegeThatRunsOutOfDaysGoesToTheDefender) {
  defenceCity_->SetDefence(5000);
  War().SetCastleDefence(defenceCity_->GetDefence());
  Off(0, 0, 3000, kRoleSoudaishou);
  Off(1, 0, 3000);
  Def(0, 0, 2000, kRoleSoudaishou);
  War().SetDaysLeft(3);
  Begin(1);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(War().GetDaysLeft(), 0);
  EXPECT_EQ(War().GetResult(), 9);
  EXPECT_EQ(War().GetSiegeResult(), 9);
}

// Mounted defenders fight on foot from the start; a waiting unit arrives at
// the start of the day only in a siege without display, and fights on foot
// too; the shown siege leaves that to its day end.
TEST_F(SiegeFlowTest, DefendersFightOnFootAndArriveDailyOnlyWithoutDisplay) {
  for (int automatic : {1, 0}) {
    SCOPED_TRACE(automatic ? "automatic" : "shown");
    TearDown();
    SetUp();
    panels_.show = [] { return true; };
    CWarButai* chief = Off(0, 3, 3000, kRoleSoudaishou);
    std::vector<CWarButai*> defenders;
    for (int troop = 0; troop < 8; ++troop)
      defenders.push_back(Def(troop, troop, 3000, troop == 0 ? kRoleSoudaishou : kRoleButaichou));
    CWarButai* late = Def(8, 7, 3000);
    late->SetState(kButaiWaiting);
    late->SetArrivalDay(kWarDays);
    Begin(automatic);
    ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kDayStart));
    EXPECT_EQ(War().TestFlag(kWarSiegeShown), automatic == 0);
    for (int troop = 0; troop < 8; ++troop) {
      const bool mounted = troop == 2 || troop == 3 || troop == 5 || troop == 7;
      EXPECT_EQ(defenders[static_cast<std::size_t>(troop)]->GetHeika(), mounted ? 0 : troop) << "troop " << troop;
    }
    EXPECT_EQ(chief->GetHeika(), 3) << "the attacker keeps his horses";
    EXPECT_EQ(late->GetState(), kButaiWaiting);
    ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kDefections));
    EXPECT_EQ(late->GetState(), automatic ? kButaiOnField : kButaiWaiting);
    EXPECT_EQ(late->GetHeika(), automatic ? 0 : 7);
  }
}

// A result set while the defender gives his orders ends the siege: no unit
// turn follows, and the automatic-decision mark is not set for a shown one.
TEST_F(SiegeFlowTest, AResultSetInAnOrderPhaseEndsTheSiegeBeforeAnyUnitTurn) {
  panels_.show = [] { return true; };
  Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* chief = Def(0, 0, 3000, kRoleSoudaishou);
  chief->GetBushou()->SetPlayerIndex(0);
  Def(1, 1, 3000);
  Begin(0);
  for (int i = 0; i < 5000 && panels_.def == 0 && !host_->done; ++i) host_->Step();
  ASSERT_EQ(panels_.def, 1);
  War().SetResult(3);
  PresenterRecord().answers = {1};
  host_->SendNotify(3, 0, 0);  // stand by, confirmed
  ASSERT_TRUE(Finish());
  EXPECT_TRUE(g_turns.empty());
  EXPECT_EQ(War().GetResult(), 3);
  EXPECT_EQ(War().GetDaysLeft(), kWarDays);
  EXPECT_FALSE(War().TestFlag(kWarAutoDecided));
  EXPECT_FALSE(War().TestFlag(kWarSiegeShown));
}

// A player's order phase that ends without an order (its strategy came to
// nothing) runs again, three times a day at most; then his side acts unit by
// unit.
TEST_F(SiegeFlowTest, AnOrderPhaseRunsAtMostThreeTimesADay) {
  panels_.show = [] { return true; };
  CCommandMakersTwin makers(WarCommandMakers());
  makers.Set(kWarBattleSiege, 47,
             [](CTask* p, CWarButai* u, int) -> CWarCommand* { return new CFutileStrategy(p, u); });
  panels_.menuAnswer = [](int idd, CWarButai*) { return idd == 203 ? 100 + (47 - 33) : 2; };
  Off(0, 0, 3000, kRoleSoudaishou);
  CWarButai* chief = Def(0, 0, 3000, kRoleSoudaishou);
  chief->GetBushou()->SetPlayerIndex(0);
  Def(1, 1, 3000, kRoleSangun);
  Begin(0);
  for (int run = 1; run <= 3; ++run) {
    for (int i = 0; i < 5000 && panels_.def < run && !host_->done; ++i) host_->Step();
    ASSERT_EQ(panels_.def, run);
    host_->SendNotify(2, 0, 0);  // strategy
  }
  // On to the defender's units (his own, whose turns wait for him).
  ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kDefenderUnitsDone));
  EXPECT_EQ(panels_.def, 3);
  EXPECT_FALSE(War().TestFlag(kWarDefenderStrategyUsed)) << "no strategy ran";
  EXPECT_EQ(War().GetDefenderSiegeOrder(), kSiegeIndividual);
  EXPECT_TRUE(War().TestFlag(kWarDefenderOrderGiven));
}

// A relief army that reaches a shown siege at the day's end is on the
// panels before its arrival is announced.
TEST_F(SiegeFlowTest, ArrivingReliefIsCountedOnThePanelsBeforeItsArrivalIsTold) {
  Off(0, 0, 3000, kRoleSoudaishou);
  Def(0, 0, 3000, kRoleSoudaishou);
  CWarButai* relief = SiegeUnit(Officer(defenceCity_->GetKunshu(), 5), 4, 0, 2000);
  relief->SetState(kButaiWaiting);
  relief->SetArrivalDay(kWarDays);
  War().SetArmyToshi(4, defenceCity_);
  CSiegeHost host(doc_.get());
  // The shown siege's day end.
  ASSERT_GE(RunTask(new CWarYasenTurnProcess(&host, 0, 0), host, 2000), 0);
  ASSERT_TRUE(relief->IsActive());
  std::size_t told = 0;
  const std::vector<std::string> lines = PresenterRecord().Lines();
  for (std::size_t i = 0; i < lines.size() && !told; ++i)
    if (warrules::Utf8(lines[i]).find("增援部隊抵達") != std::string::npos) told = i + 1;
  ASSERT_GT(told, 0u) << "the arrival was told";
  bool counted = false;
  for (const PanelCount::Seen& seen : panels_.refreshes)
    counted = counted || (seen.defenders == 2 && seen.shown < told);
  EXPECT_TRUE(counted) << "the panels counted the relief before its arrival was told";
}

// A shown siege whose last attacking unit falls ends in this order: his
// withdrawal, the winning leader's words on the outcome, and after the
// siege the outcome told to the player; the picture loses his troops.
TEST_F(SiegeFlowTest, AShownSiegeLostByItsLastAttackerEndsWithTheWinnersWordsAndTheOutcome) {
  panels_.show = [] { return true; };
  CWarButai* last = Off(0, 0, 3000, kRoleSoudaishou);
  last->GetBushou()->SetPlayerIndex(0);
  Def(0, 0, 3000, kRoleSoudaishou);
  Begin(0);
  ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kDayStart));
  last->GetBushou()->SetSoldiersRaw(0);
  ASSERT_TRUE(Finish());
  EXPECT_EQ(War().GetResult(), 8);
  ASSERT_FALSE(panels_.refreshes.empty());
  EXPECT_EQ(panels_.refreshes.back().attackers, 0) << "the fallen unit's troops left the picture";
  CSiegeHost after(doc_.get());
  ASSERT_GE(RunTask(MakeSiegeDecision(&after), after, 1000), 0);
  std::vector<std::string> lines;
  for (const std::string& c : PresenterRecord().Lines()) lines.push_back(warrules::Utf8(c));
  auto at = [&](const std::string& part) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
  };
  const int withdrew = at("撤退到"), words = at("已無一兵一卒留在戰場"), outcome = at("守住了");
  EXPECT_GE(withdrew, 0);
  EXPECT_GT(words, withdrew) << "the winner speaks after the withdrawal";
  EXPECT_GT(outcome, words) << "the outcome is told last";
  last->GetBushou()->SetPlayerIndex(-1);
}

// A shown siege with no siege view to show it on goes to the computer at its
// start, silently, and its end marks the result as decided without display.
TEST_F(SiegeFlowTest, AShownSiegeWithoutItsViewIsHandedOverAtItsStart) {
  Off(0, 0, 3000, kRoleSoudaishou);
  Def(0, 0, 3000, kRoleSoudaishou);
  Begin(0);
  ASSERT_TRUE(StepTo(CWarKoujousenFlowProcess::kDayStart));
  EXPECT_TRUE(War().TestFlag(kWarSiegeHandOver));
  EXPECT_TRUE(War().IsAutoBattle());
  EXPECT_FALSE(War().TestFlag(kWarSiegeShown));
  EXPECT_FALSE(flow_->IsShowingMessages());
  ASSERT_TRUE(Finish());
  EXPECT_NE(War().GetResult(), kWarUndecided);
  EXPECT_EQ(War().GetSiegeResult(), War().GetResult());
  EXPECT_TRUE(War().TestFlag(kWarAutoDecided));
  EXPECT_FALSE(War().IsAutoBattle());
}

}  // namespace
}  // namespace siegetest
