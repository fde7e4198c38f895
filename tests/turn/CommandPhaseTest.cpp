// The command phase on the generated sample world: who acts, in which order,
// the lead marks, and a save in the middle of the phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/support/TestServices.h"
#include "tests/turn/TurnTestSupport.h"
#include "turn/CommandNode.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

using namespace turntest;

namespace {

std::vector<PlanRequest> g_requests;
void RecordRequest(const PlanRequest& r) { g_requests.push_back(r); }

struct RequestScope {
  RequestScope() {
    g_requests.clear();
    watch.unbuilt = RecordRequest;
  }
  CPlanWatchTwin watch;
  CUseTwin<CPlanWatch> watching{TurnServices().planWatch, watch};
};

std::vector<int> Ids(const std::vector<CBushou*>& officers) {
  std::vector<int> ids;
  for (CBushou* b : officers) ids.push_back(b->GetId());
  return ids;
}

}  // namespace

TEST(CommandPhase, OneMonthGivesEveryActiveOfficerOneTurnInTurnOrder) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  RequestScope requests;
  CGameData& d = doc.Data();

  std::set<int> active;
  std::map<int, int> forceOf;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d.GetBushou(i);
    if (IsValidBushou(b) && b->IsActive()) active.insert(i);
    if (IsValidBushou(b) && b->IsServing()) forceOf[i] = b->GetKunshu()->GetId();
  }
  ASSERT_GT(active.size(), 100u);

  PhaseRun run;
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_EQ(run.Result(), 2);

  const std::vector<int> turns = Ids(scope.display.actingLog);
  EXPECT_EQ(std::set<int>(turns.begin(), turns.end()), active);
  EXPECT_EQ(turns.size(), active.size()) << "an officer acted twice";
  for (int id : active) EXPECT_TRUE(d.GetBushou(id)->IsCommandMarked()) << id;
  EXPECT_TRUE(d.GetGameRecord()->IsKunshuOrderEmpty());
  EXPECT_TRUE(d.GetGameRecord()->IsBushouOrderEmpty());

  // Serving officers come force by force, in the force turn order, and before
  // every free officer.
  std::vector<CKunshu*> forces;
  for (int i = 0; i < 54; ++i)
    if (IsValidKunshu(d.GetKunshu(i))) forces.push_back(d.GetKunshu(i));
  std::stable_sort(forces.begin(), forces.end(),
                   [](CKunshu* a, CKunshu* b) { return KunshuTurnKey(a) > KunshuTurnKey(b); });
  std::vector<int> forceSequence;
  bool freeSeen = false;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    CBushou* b = d.GetBushou(turns[i]);
    if (!b->IsServing()) {
      freeSeen = true;
      continue;
    }
    EXPECT_FALSE(freeSeen) << "serving officer " << turns[i] << " after a free officer";
    const int f = forceOf[turns[i]];
    if (forceSequence.empty() || forceSequence.back() != f) forceSequence.push_back(f);
    // Within a city the officer key never rises; the cities go by their key.
    if (i > 0 && d.GetBushou(turns[i - 1])->IsServing() && forceOf[turns[i - 1]] == f) {
      CBushou* prev = d.GetBushou(turns[i - 1]);
      if (prev->GetToshi() == b->GetToshi())
        EXPECT_GE(BushouTurnKey(prev), BushouTurnKey(b));
      else
        EXPECT_GT(ToshiTurnKey(prev->GetToshi()), ToshiTurnKey(b->GetToshi()));
    }
  }
  std::vector<int> expectedForces;
  for (CKunshu* k : forces) {
    bool hasOfficer = std::any_of(forceOf.begin(), forceOf.end(), [&](auto& p) { return p.second == k->GetId(); });
    if (hasOfficer) expectedForces.push_back(k->GetId());
  }
  EXPECT_EQ(forceSequence, expectedForces);

  // Every computer officer walked his role's lists in order: a free officer
  // asks for his six plans, the -1 ending the list never reaches a factory.
  std::map<int, std::vector<int>> asked;
  for (const PlanRequest& r : g_requests) {
    EXPECT_NE(r.index, -1);
    asked[r.officerId].push_back(r.index);
  }
  for (int id : active) {
    if (d.GetBushou(id)->IsZaiya()) {
      EXPECT_EQ(asked[id], (std::vector<int>{60, 51, 50, 49, 27, 44})) << id;
    }
  }
}

TEST(CommandPhase, LeadMarksAreRedrawnEverySecondMonth) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  CGameData& d = doc.Data();
  std::vector<CKunshu*> forces;
  for (int i = 0; i < 54; ++i)
    if (IsValidKunshu(d.GetKunshu(i))) forces.push_back(d.GetKunshu(i));
  const int n = static_cast<int>(forces.size());
  ASSERT_GE(n, 4);
  auto marked = [&] {
    int m = 0;
    for (CKunshu* k : forces) m += ForcePlanWord::IsLeadMarked(k->GetPlanWord());
    return m;
  };

  for (int months : {1, 3}) {
    for (CKunshu* k : forces) k->SetPlanWord(k->GetPlanWord() | (1u << 28));
    d.GetGameRecord()->SetElapsedMonths(months);
    ClearCommandMarks(d);
    PhaseRun run;
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ(marked(), n) << "month " << months << " kept the marks";
  }
  d.GetGameRecord()->SetElapsedMonths(2);
  ClearCommandMarks(d);
  PhaseRun run;
  ASSERT_TRUE(run.RunToEnd());
  const int ranked = n / 3;
  EXPECT_EQ(marked(), ranked + (n - 2 * ranked) / 2);
}

TEST(CommandPhase, SavedInTheMiddleResumesWithTheSameOrderAndWorld) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  CGameData& d = doc.Data();
  const std::vector<BYTE> scenario = SaveBody(d);
  constexpr std::size_t kSaveAt = 40;

  std::vector<BYTE> saved;
  std::uint32_t seed = 0;
  std::vector<int> tail;
  std::vector<BYTE> endA;
  {
    DisplayScope scope;
    SetRandomSeed(77);
    PhaseRun run;
    while (scope.display.actingLog.size() < kSaveAt) {
      ASSERT_TRUE(run.Running());
      run.Step();
    }
    saved = SaveBody(d);
    seed = GetRandomSeed();
    ASSERT_TRUE(run.RunToEnd());
    tail = Ids(scope.display.actingLog);
    tail.erase(tail.begin(), tail.begin() + kSaveAt - 1);
    endA = SaveBody(d);
  }
  ASSERT_GT(tail.size(), 10u);

  LoadSave(d, scenario);
  LoadSave(d, saved);
  DisplayScope scope;
  SetRandomSeed(seed);
  PhaseRun run;
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_EQ(Ids(scope.display.actingLog), tail);
  EXPECT_TRUE(SaveBody(d) == endA) << "the world differs from running on";
}

TEST(CommandPhase, NoForceAndNoPlayerEndsInPeace) {
  CWorldFixtureDoc doc;
  DisplayScope scope;
  PhaseRun run;
  ASSERT_TRUE(run.RunToEnd());
  EXPECT_EQ(run.Result(), 5);
  EXPECT_TRUE(scope.display.actingLog.empty());
}

TEST(CommandPhase, ReturnToTitleRefusesThePhase) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  scope.display.returnToTitle = true;
  PhaseRun run;
  run.Step();
  EXPECT_EQ(run.root.GetChild(), nullptr);
  EXPECT_TRUE(scope.display.actingLog.empty());
}

TEST(CommandPhase, BefriendOrdersGoToTheClosestComputerOfficers) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* t = doc.MakeToshi(0, "T");
  CBushou* p = doc.MakeBushou(0, "P", STATUS_ZAIYA, nullptr, t);
  p->SetPlayerIndex(2);
  p->TakePlayerSlot(2);
  std::vector<CBushou*> others;
  for (int i = 1; i <= 6; ++i) {
    others.push_back(doc.MakeBushou(i, "O", STATUS_ZAIYA, nullptr, t));
    p->SetIntimacy(others.back(), i <= 3 ? 30 + i : 60 + i);  // 31-33 too low, 64-66 candidates
  }
  others[0]->SetOrderWord(1u << 29);
  auto orders = [&] {
    std::vector<int> ids;
    for (CBushou* o : others)
      if (BushouOrderWord::HasBefriendOrder(o->GetOrderWord())) ids.push_back(o->GetId());
    return ids;
  };
  d.GetGameRecord()->SetElapsedMonths(2);
  CGameControlStrategy::AssignBefriendOrders();
  EXPECT_TRUE(orders().empty()) << "cleared, and none given before the fifth month";
  d.GetGameRecord()->SetElapsedMonths(4);
  CGameControlStrategy::AssignBefriendOrders();
  const std::vector<int> given = orders();
  ASSERT_EQ(given.size(), 2u);
  for (int id : given) {
    EXPECT_GE(id, 4);
    EXPECT_EQ(BushouOrderWord::GetBefriendSlot(d.GetBushou(id)->GetOrderWord()), 2);
  }
}

namespace {

// Plans that are not built yet come and go once per weighed command: the
// next one takes the memory the last one gave back.
TEST(CommandPhase, PendingPlansReuseTheMemoryOfTheLastOne) {
  CRootTask root;
  auto* first = new CPendingPlan(&root, CMD_DRILL, nullptr);
  void* where = first;
  delete first;
  auto* second = new CPendingPlan(&root, CMD_DRILL, nullptr);
  EXPECT_EQ(static_cast<void*>(second), where);
  EXPECT_EQ(second->GetCommandIndex(), CMD_DRILL);
  delete second;
}

}  // namespace

// The main loop steps the task tree again at once only while it moves; a
// computer officer whose lists give no plan (no plan makers here) must hand
// back in the step that finds it out, not after one idle beat per empty
// phase of his lists.
TEST(CommandPhase, AnOfficerWithNoPlanHandsBackWithoutIdleSteps) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  PhaseRun run;
  run.Step();
  // A quiet step leaves the same deepest task running with nothing to switch
  // to: the main loop would wait for its next beat after it.
  std::map<int, int> quietByType;
  for (int i = 0; i < 1000000 && run.Running(); ++i) {
    CTask* before = run.root.GetDeepest();
    const bool switching = before->HasPendingSwitch();
    run.Step();
    if (!run.Running()) break;
    CTask* after = run.root.GetDeepest();
    if (after == before && !switching && !after->HasPendingSwitch()) ++quietByType[after->GetTypeCode()];
  }
  ASSERT_FALSE(run.Running());
  for (auto [type, n] : quietByType) ADD_FAILURE() << n << " quiet steps in tasks of type " << type;
}
