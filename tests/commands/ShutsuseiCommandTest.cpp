// 出征: from its menu id through the army dialog to the expedition and the
// war's stand-in, the reasons it refuses, and the choice of the city that
// sends a supporting army.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "commands/actions/DomesticActions.h"
#include "commands/player/ShutsuseiCommand.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "turn/ExpeditionAction.h"
#include "ui/ButaiCommandDlg.h"
#include "world/ToshiMap.h"

using namespace cmdtest;

namespace {

// The army dialog answered by a script: the units, the commander among
// them and the target.
struct ArmyScript {
  ArmyScript() {
    dialogTwin.city = &Run;
    current = this;
  }
  ~ArmyScript() { current = nullptr; }
  static int Run(CCityCommandDlg& dlg) {
    ArmyScript* s = current;
    s->modes.push_back(dlg.GetMode());
    auto* army = dynamic_cast<CExpeditionDlg*>(&dlg);
    if (!army) return 0;
    s->offered = army->GetCandidates().GetCount();
    CBushouList chosen(50);
    for (CBushou* b : s->units) chosen.AddTail(b);
    army->SetChosen(chosen);
    army->SetDestination(s->target);
    for (CBushou* b : s->units) {
      ExpeditionRoleWord w;
      w.SetRole(b == s->units.front() ? ExpeditionRoleWord::kCommander : ExpeditionRoleWord::kNoRole);
      w.StoreIn(b);
    }
    return s->answer;
  }
  static inline ArmyScript* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  int answer = 1;
  std::vector<CBushou*> units;
  CToshi* target = nullptr;
  std::vector<int> modes;
  int offered = -1;
};

std::deque<CToshi*> g_picks;
int g_chooserCalls = 0;
CToshi* ScriptedCities(const CToshiList&, const char*, CBushou*) {
  ++g_chooserCalls;
  if (g_picks.empty()) return NoneToshi();
  CToshi* c = g_picks.front();
  g_picks.pop_front();
  return c;
}

// The world of the player commands with a foreign city X bordering the
// home H and the governor's city C; officers with soldiers and food.
struct Front : World {
  GameApprovers approvers;
  Front() {
    CGameData& d = doc.Data();
    LinkToshi(d, 1, 3);
    LinkToshi(d, 0, 3);
    // H and C stay one territory group, as the world before the links had it.
    d.SetToshiGroup(0, 0);
    d.SetToshiGroup(1, 0);
    for (CBushou* b : {ruler, gov, gen[0], gen[1], gen[2], gunshi, homeGen, farGen}) b->SetSoldiersRaw(6000);
    for (CToshi* t : {home, city, far}) t->SetFood(20000);
    WarRequestLog().clear();
    g_picks.clear();
    g_chooserCalls = 0;
    cities.reinforcementCity = &ScriptedCities;
    UsePlayerCommands();
  }
  ~Front() { WarRequestLog().clear(); }
  int Asked(int id) const {
    const std::string key = "M" + std::to_string(id);
    int n = 0;
    for (const std::string& s : scope.display.Lines()) n += s.rfind("yesno|", 0) == 0 && s.find(key) != std::string::npos;
    return n;
  }
  CCommandDialogsTwin cities;
  CUseTwin<CCommandDialogs> useCities{CommandServices().dialogs, cities};
  CUseTwin<CExpeditionWar> war{TurnServices().war, StandInWar()};
};

}  // namespace

TEST(ShutsuseiCommand, FromItsIdTheArmyMarchesWithSupport) {
  Front w;
  w.MakePlayer(w.gov);
  ArmyScript script;
  script.units = {w.gen[0], w.gen[1]};
  script.target = w.foreign;
  CKunshu* enemy = w.foreign->GetKunshu();
  w.force->SetFriendship(enemy, 70);
  CTask* cmd = MakeRegisteredPlayerCommand(33521, &w.root, w.gov, w.city);
  ASSERT_NE(dynamic_cast<CShutsuseiCommand*>(cmd), nullptr);
  ASSERT_TRUE(cmd->RunCheck(-1));
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.modes, std::vector<int>{0}) << "a governor commands directly";
  EXPECT_EQ(script.offered, 4) << "everyone of the city with soldiers";
  EXPECT_EQ(w.Asked(3029), 1) << "H borders X and stands by";
  EXPECT_EQ(g_chooserCalls, 0) << "one candidate needs no choice";
  ASSERT_EQ(WarRequestLog().size(), 1u);
  const WarRequest& r = WarRequestLog()[0];
  EXPECT_EQ(r.targetCity, w.foreign->GetId());
  ASSERT_EQ(r.attack.size(), 2u);
  EXPECT_EQ(r.attack[0].officer, w.gen[0]->GetId());
  EXPECT_EQ(r.attack[0].role, 2);
  EXPECT_EQ(w.gov->GetActionPoints(), 200 - 2 * 10);
  EXPECT_EQ(w.force->GetFriendship(enemy), 45);
}

TEST(ShutsuseiCommand, AStrategistProposesAndTheRulerApproves) {
  Front w;
  w.MakePlayer(w.gunshi);
  w.gunshi->AddGunshiValue(200);
  ArmyScript script;
  script.units = {w.homeGen, w.gunshi};
  script.target = w.foreign;
  w.scope.display.answers = {0};  // no support
  CTask* cmd = MakeRegisteredPlayerCommand(33521, &w.root, w.gunshi, w.home);
  ASSERT_TRUE(cmd->RunCheck(-1));
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.modes, std::vector<int>{1});
  ASSERT_EQ(WarRequestLog().size(), 1u);
  EXPECT_EQ(WarRequestLog()[0].attackLeader, w.gunshi->GetId());
  EXPECT_EQ(WarRequestLog()[0].supportLeader, -1);
}

TEST(ShutsuseiCommand, ACancelledDialogBuildsNothing) {
  Front w;
  w.MakePlayer(w.gov);
  ArmyScript script;
  script.answer = 2;
  script.units = {w.gen[0], w.gen[1]};
  script.target = w.foreign;
  ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33521, &w.root, w.gov, w.city)));
  EXPECT_TRUE(WarRequestLog().empty());
  EXPECT_EQ(w.gov->GetActionPoints(), 200);
  EXPECT_EQ(w.Asked(3029), 0);
}

TEST(ShutsuseiCommand, Reasons) {
  struct Case {
    const char* what;
    void (*setup)(Front&);
    int reason;
  };
  const Case cases[] = {
      {"no food", [](Front& w) { w.city->SetFood(0); }, 4027},
      {"no neighbour to attack", [](Front& w) { w.city->CloseRoute(w.foreign); }, 4041},
      {"allied with the neighbour",
       [](Front& w) { w.force->SetAlliancePeriod(w.foreign->GetKunshu(), 6); }, 4041},
      {"no soldiers",
       [](Front& w) {
         for (CBushou* b : {w.gov, w.gen[0], w.gen[1], w.gen[2]}) b->SetSoldiersRaw(0);
       },
       4011},
  };
  for (const Case& c : cases) {
    Front w;
    w.MakePlayer(w.gov);
    c.setup(w);
    CTask* cmd = MakeRegisteredPlayerCommand(33521, &w.root, w.gov, w.city);
    EXPECT_FALSE(cmd->RunCheck(-1)) << c.what;
    EXPECT_EQ(cmd->GetReasonId(), c.reason) << c.what;
    CString text;
    cmd->GetReason(text);
    EXPECT_EQ(std::string(text.GetString()), "M" + std::to_string(c.reason)) << c.what;
    delete cmd;
  }
}

TEST(ShutsuseiCommand, TheReinforcementCity) {
  Front w;
  w.MakePlayer(w.gov);
  // A second own city Y next to X in the same group.
  CToshi* y = w.doc.MakeToshi(4, "Y");
  y->SetKunshu(w.force);
  LinkToshi(w.doc.Data(), 4, 3);
  for (int id : {0, 1, 4}) w.doc.Data().SetToshiGroup(id, 0);
  CBushou* yGen = w.doc.MakeBushou(9, "V", STATUS_IPPAN, w.force, y);
  yGen->SetSoldiersRaw(3000);
  CShutsuseiCommand cmd(&w.root, w.gov, w.city);
  CToshiList cities;
  EXPECT_EQ(cmd.CollectReinforcementCities(cities, w.foreign), 2);

  // Cancel, then Cancel on 3030: choose again and take Y.
  g_picks = {NoneToshi(), y};
  w.scope.display.answers = {1, 0};
  EXPECT_EQ(cmd.ChooseReinforcementCity(w.foreign), y);
  EXPECT_EQ(g_chooserCalls, 2);
  // Cancel, then OK on 3030: no support.
  g_picks = {NoneToshi()};
  w.scope.display.answers = {1, 1};
  EXPECT_EQ(cmd.ChooseReinforcementCity(w.foreign), NoneToshi());
  // No to 3029 asks nothing more.
  g_chooserCalls = 0;
  w.scope.display.answers = {0};
  EXPECT_EQ(cmd.ChooseReinforcementCity(w.foreign), NoneToshi());
  EXPECT_EQ(g_chooserCalls, 0);
  // 3030 is an OK/Cancel question, and Cancel chooses again however often
  // the player cancels.
  g_chooserCalls = 0;
  g_picks.assign(30, NoneToshi());
  g_picks.push_back(y);
  w.scope.display.answers = {1};
  w.scope.display.ClearRecord();
  for (int i = 0; i < 30; ++i) w.scope.display.answers.push_back(0);
  EXPECT_EQ(cmd.ChooseReinforcementCity(w.foreign), y);
  EXPECT_EQ(g_chooserCalls, 31);
  const std::vector<std::string> lines = w.scope.display.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.rfind("okcancel|", 0) == 0; }),
            30);
  // Without officers who could march, or outside the group, a city never
  // stands by.
  yGen->SetSoldiersRaw(0);
  w.homeGen->SetStatusRaw(STATUS_TAISHU);
  w.gunshi->SetSoldiersRaw(0);
  EXPECT_EQ(cmd.CollectReinforcementCities(cities, w.foreign), 0);
  w.scope.display.ClearRecord();
  EXPECT_EQ(cmd.ChooseReinforcementCity(w.foreign), NoneToshi());
  EXPECT_TRUE(w.scope.display.Lines().empty()) << "nothing asked";
}
