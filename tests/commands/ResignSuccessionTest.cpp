// A ruler who resigns hands his force on once: one council, one notice, one
// set of history entries, and one officer of ruler status afterwards — by
// the player's 下野 through its own dialog and by a computer ruler alike.
#include <gtest/gtest.h>

#include <string>

#include "commands/actions/ServiceActions.h"
#include "resources/ServiceDialogTemplates.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "world/GameRecord.h"

namespace {

int CountLogged(const cmdtest::World& w, const std::string& what) {
  int n = 0;
  for (const std::string& l : w.scope.display.Lines()) n += l.find(what) != std::string::npos;
  return n;
}

int CountHistory(cmdtest::World& w, CBushou* b, const std::string& prefix) {
  CHistoryList hist;
  w.doc.Data().GetGameRecord()->CollectHistory(b, hist);
  int n = 0;
  for (CGameObject* o : hist) {
    CString t;
    static_cast<CHistory*>(o)->GetText(t);
    n += std::string(t.GetString()).rfind(prefix, 0) == 0;
  }
  return n;
}

// Every officer of ruler status in the force, and whether the one is its ruler.
int RulersOf(CKunshu* force) {
  CBushouList officers(50);
  force->GetBushouList(officers);
  int n = 0;
  for (CGameObject* o : officers) n += static_cast<CBushou*>(o)->IsKunshu();
  return n;
}

void ExpectOneSuccession(cmdtest::World& w, int councilNotice) {
  EXPECT_TRUE(w.ruler->IsZaiya());
  ASSERT_TRUE(IsValidKunshu(w.force));
  EXPECT_NE(w.force->GetRuler(), w.ruler);
  EXPECT_TRUE(w.force->GetRuler()->IsKunshu());
  EXPECT_EQ(RulersOf(w.force), 1) << "two officers of ruler status";
  EXPECT_EQ(CountLogged(w, "|M" + std::to_string(councilNotice)), 1);
  EXPECT_EQ(CountLogged(w, "|M13023"), 1);
}

class ResignSuccession : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kServiceDialogTemplates, resources::kServiceDialogTemplateCount);
  }
};

// The player's ruler resigns through the menu's command and the 下野 dialog's
// execute button; nobody is close enough to hold him back.
TEST_F(ResignSuccession, APlayersRulerIsSucceededOnce) {
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE(seed);
    SetRandomSeed(seed);
    cmdtest::World w;
    UsePlayerCommands();
    w.MakePlayer(w.ruler);
    bool shown = false;
    WhenIdle({[&] {
      auto* dlg = dynamic_cast<CMainCommandDlg*>(CWnd::GetActiveWindow());
      ASSERT_NE(dlg, nullptr);
      shown = dlg->GetIDD() == 362;
      ClickOn(dlg->GetExecuteButton().m_hWnd);
    }});
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(33745, &w.root, w.ruler, w.home)));
    EXPECT_TRUE(shown);
    ExpectOneSuccession(w, 25038);
    EXPECT_EQ(CountHistory(w, w.ruler, "M47038"), 1);
    EXPECT_EQ(CountHistory(w, w.ruler, "M47017"), 1);
  }
}

// A computer ruler resigns by the same action; a player's officer serving
// him sits through the council and is told once.
TEST(ResignSuccessionByComputer, AComputerRulerIsSucceededOnce) {
  for (int seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    SCOPED_TRACE(seed);
    SetRandomSeed(seed);
    cmdtest::World w;
    w.MakePlayer(w.farGen);
    ASSERT_TRUE(w.Run(new CGeyaAction(&w.root, w.ruler)));
    ExpectOneSuccession(w, 25037);
    EXPECT_EQ(CountHistory(w, w.farGen, "M47007") + CountHistory(w, w.farGen, "M47031"), 1);
  }
}

}  // namespace
