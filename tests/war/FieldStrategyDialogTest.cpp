// The player's strategy list, weather list and wind compass as the 策略
// command opens them, pressed on the null backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/WarDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarTestSupport.h"
#include "tests/war/RepeatableBattles.h"
#include "war/WarCommand.h"
#include "war/WarWeather.h"
#include "war/field/FieldStrategyFrame.h"
#include "world/Bushou.h"
#include "world/WorldServices.h"

namespace {

using CHost = wartest::CChildHost<CWarProcess>;

class FieldStrategyDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    tavo::win::SetScreenMode(1024, 768, false);
    RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
    war_ = std::make_unique<wartest::WarWorld>();
    war_->Map("");
    // The game's own texts: the questions name the value pressed.
    fixtureTexts_ = WorldServices().texts;
    WorldServices().texts = gameTexts_;
  }
  void TearDown() override {
    WorldServices().texts = fixtureTexts_;
    war_.reset();
    ListTest::TearDown();
  }
  // The player's staff officer on the defender's side, facing one enemy.
  CWarButai* Staff(std::initializer_list<int> kinds) {
    CWarButai* s = war_->Unit(war_->Officer(0, 60, 80), 3, 5, 5);
    s->SetRole(kRoleSangun);
    s->SetMark(kMarkPlayer);
    war_->Unit(war_->Officer(1), 0, 5, 15);
    for (int k : kinds) war_->War().AddSakuryaku(k - 28, 3, -1, -1);
    return s;
  }
  // The buttons the active dialog shows.
  static std::vector<int> Visible(int first, int last) {
    std::vector<int> ids;
    HWND dlg = ::GetActiveWindow();
    for (int id = first; id <= last; ++id)
      if (HWND b = ::GetDlgItem(dlg, id); b && ::IsWindowVisible(b)) ids.push_back(id);
    return ids;
  }
  void Press(int id) { ClickOn(::GetDlgItem(::GetActiveWindow(), id)); }
  // Runs 策略 as a unit turn pushes it; the script presses the buttons.
  bool RunList(CWarButai* s, std::vector<std::function<void()>> script) {
    WhenIdle(std::move(script));
    CHost host(doc_);
    host.child = MakeWarCommand(kWarBattleField, 32, &host, s, 0);
    for (int i = 0; i < 200 && !host.done; ++i) host.Step();
    return host.done;
  }
  int Records(int kind) {
    int n = 0;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* r = war_->War().GetSakuryaku(i);
      if (r->IsValid() && r->GetKind() == kind - 28) ++n;
    }
    return n;
  }
  std::unique_ptr<wartest::WarWorld> war_;
  CWorldTexts gameTexts_;
  Service<CWorldTexts> fixtureTexts_ = HeadlessWorldTexts();
};

TEST_F(FieldStrategyDialogTest, TheListOffersWhatCanBeUsedAndCancelSpendsNothing) {
  CWarButai* s = Staff({34, 41, 47});
  war_->War().GetWeather()->SetWeather(kWeatherFair);  // no lightning without a storm
  std::vector<int> shown;
  ASSERT_TRUE(RunList(s, {[&] {
                            shown = Visible(2, 3057);
                            Press(2);
                          }}));
  EXPECT_EQ(shown, (std::vector<int>{2, 3032, 3045}));
  EXPECT_EQ(Records(34), 1);
  EXPECT_FALSE(s->TestMark(kMarkStrategyUsed));
  // The field's cancel asks nothing (the siege's menu asks its question).
  for (const std::string& line : war_->doc.presented.Lines()) EXPECT_NE(line.rfind("yesno|", 0), 0u) << line;

  ASSERT_TRUE(RunList(s, {[&] { Press(3032); }}));
  EXPECT_EQ(Records(34), 0);
  EXPECT_TRUE(s->TestMark(kMarkStrategyUsed));
  // Used today: the list does not open again.
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleField, 32, s));
}

TEST_F(FieldStrategyDialogTest, TheWindCompassAndTheWeatherListAskForWhatThePlayerPressed) {
  CRepeatableBattles repeatable;  // the case foretells draws and then sees them
  CWarButai* s = Staff({});
  CWarManager& w = war_->War();
  struct Row {
    int strategy, button, value;
    const char* name;
  } rows[] = {
      {3038, 3063, 7, "西北"},  // top left
      {3038, 3067, 8, "無風"},  // centre
      {3038, 3071, 3, "東南"},  // bottom right
      {3037, 3061, 3, "豪雨"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const bool wind = r.strategy == 3038;
    w.AddSakuryaku(wind ? 12 : 11, 3, -1, -1);
    s->ClearMark(kMarkStrategyUsed);
    w.GetWeather()->SetWeather(kWeatherFair);
    w.GetWeather()->SetWind(0);
    // A day on which the officer's test passes, so the change is seen.
    const int chance = s->GetBushou()->GetIntelligence() / 2 + 45;
    for (int d = 30; d > 1 && !fieldstrategy::KeyedTest(chance, s, s); --d) w.SetDaysLeft(d);
    ASSERT_TRUE(fieldstrategy::KeyedTest(chance, s, s));
    war_->doc.presented.ClearRecord();
    war_->doc.presented.answers = {1};  // yes to the question
    ASSERT_TRUE(RunList(s, {[&] { Press(r.strategy); }, [&] { Press(r.button); }}));
    bool asked = false;
    for (const std::string& line : war_->doc.presented.Lines())
      asked = asked || (line.rfind("yesno|", 0) == 0 && line.find(Big5(r.name)) != std::string::npos);
    EXPECT_TRUE(asked) << (war_->doc.presented.Lines().empty() ? "" : war_->doc.presented.Lines().front());
    EXPECT_EQ(wind ? w.GetWeather()->GetWind() : w.GetWeather()->GetWeather(), r.value);
    EXPECT_TRUE(s->TestMark(kMarkStrategyUsed));
  }
  // Cancelled in the compass: nothing spent, no mark.
  w.AddSakuryaku(12, 3, -1, -1);
  s->ClearMark(kMarkStrategyUsed);
  ASSERT_TRUE(RunList(s, {[&] { Press(3038); }, [&] { Press(2); }}));
  EXPECT_EQ(Records(40), 1);
  EXPECT_FALSE(s->TestMark(kMarkStrategyUsed));
}

}  // namespace
