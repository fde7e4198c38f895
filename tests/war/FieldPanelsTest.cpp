// The field view's panels and the war's information lists: what they show
// of a unit or a cell, and which units and records the lists hold.
#include <gtest/gtest.h>

#include "tests/war/WarRulesFixture.h"
#include "war/WarSakuryaku.h"
#include "war/fieldview/FieldInfoLists.h"
#include "war/fieldview/FieldPanels.h"

namespace fieldpanels {
namespace {

using warrules::Big5;

// Gives each test a plain field and the registered panel templates, which the window test needs
// before it calls Create with no parent.
class FieldPanelsTest : public warrules::WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // field would be laid out on an unfinished world.
    if (HasFatalFailure()) return;
    Field(kTerrainPlain);
    RegisterFieldPanelTemplates();
  }
};

TEST_F(FieldPanelsTest, TheUnitPanelHidesTheComputersWoundedAndPoints) {
  CWarButai* mine = Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  CWarButai* theirs = Unit(Defender(0), 3, 5, 4, kRoleSangun);
  mine->GetBushou()->SetPlayerIndex(0);
  War().MarkPlayerUnit(mine);
  for (CWarButai* u : {mine, theirs}) {
    u->SetWounded(250);
    u->SetStratagemPoints(42);
  }
  // These two answers are passed to ButaiPanelTexts below, so a wrong one would make the row
  // checks meaningless.
  ASSERT_TRUE(IsButaiOfPlayerArmy(mine));
  ASSERT_FALSE(IsButaiOfPlayerArmy(theirs));
  const struct {
    CWarButai* unit;
    const char* army;
    const char* wounded;
    const char* points;
  } rows[] = {{mine, "正規軍主帥", "  250", " 42"}, {theirs, "正規軍參軍", "-----", "---"}};
  // Both units carry 250 wounded and 42 points, so only the army flag can account for the
  // different texts. The dashes fill the same widths as the padded numbers, five and three
  // characters.
  for (const auto& r : rows) {
    const auto t = ButaiPanelTexts(r.unit, IsButaiOfPlayerArmy(r.unit));
    EXPECT_STREQ(t[0], r.unit->GetBushou()->GetName());
    EXPECT_EQ(std::string(t[1].GetString()), Big5(r.army));
    EXPECT_STREQ(t[2], " 3000");
    EXPECT_STREQ(t[3], r.wounded);
    EXPECT_STREQ(t[4], " 60");
    EXPECT_STREQ(t[6], r.points);
  }

  // The window: the dashes until filled; an inactive unit leaves the last
  // texts.
  CWarYasenButaiPanelDlg panel(nullptr);
  ASSERT_TRUE(panel.Create(CWarYasenButaiPanelDlg::kIDD, nullptr));
  EXPECT_EQ(std::string(panel.GetText(3400).GetString()), Big5("－－－－"));
  panel.SetButai(theirs);
  panel.Fill();
  EXPECT_STREQ(panel.GetText(3403), "-----");
  // The fill made while the unit was active has to come first: it puts the name in 3400, where the
  // check after the second fill still finds it.
  theirs->SetState(kButaiWithdrawn);
  panel.SetButai(theirs);
  panel.Fill();
  EXPECT_STREQ(panel.GetText(3400), theirs->GetBushou()->GetName());
  panel.DestroyWindow();
}

TEST_F(FieldPanelsTest, ACellShowsItsObjectivesDurabilityOnlyWhenSideOneHoldsIt) {
  CWarYasenMap& map = *GetWarYasenMap();
  // Objective 0 stands on the top row, held by the defender (side 1).
  const CWarMapPos p = map.GetObjective(0)->GetPos();
  CWarMapCell* cell = map.GetCell(p.x, p.y);
  map.GetObjective(0)->SetDurability(35);
  const CString name = cell->GetName();
  EXPECT_EQ(CellPanelName(cell), name + "(35)");
  // Only the owner changes here and the durability stays 35, so the missing "(35)" comes from side
  // 0 holding the cell.
  map.GetObjective(0)->SetOwner(0);
  EXPECT_EQ(CellPanelName(cell), name);
  EXPECT_EQ(CellPanelName(map.GetCell(10, 10)), CString(map.GetCell(10, 10)->GetName()));
}

TEST_F(FieldPanelsTest, TheUnitListKeepsASideWithoutPlayersOutOfAFieldBattleButNotASiege) {
  CWarButai* chief = Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  // Created before the staff unit but listed after it: the expected order follows Unit's second
  // argument (0, 0, 1, then 3), not creation.
  CWarButai* later = Unit(Attacker(1), 1, 6, 5, kRoleSoudaishou);
  CWarButai* staff = Unit(Attacker(2), 0, 7, 5, kRoleSangun);
  CWarButai* enemy = Unit(Defender(0), 3, 5, 1, kRoleSoudaishou);
  chief->GetBushou()->SetPlayerIndex(0);
  War().MarkPlayerUnit(chief);
  struct Row {
    const char* name;
    std::uint32_t flag;
    std::vector<CWarButai*> listed;
  } rows[] = {
      {"a field battle leaves the computer's side out", kWarFieldShown, {chief, staff, later}},
      {"a siege lists both sides", kWarSiegeShown, {chief, staff, later, enemy}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Clears both flags so the siege row does not inherit the field flag from the row before.
    War().ClearFlag(kWarFieldShown | kWarSiegeShown);
    War().SetFlag(r.flag);
    CWarButaiList list(50);
    CWarButaiListInfoDlg::Refill(list);
    std::vector<CWarButai*> got;
    for (CGameObject* o : list) got.push_back(static_cast<CWarButai*>(o));
    // Compares pointers in sequence, so a wrong order fails as well as a wrong member.
    EXPECT_EQ(got, r.listed);
  }
}

TEST_F(FieldPanelsTest, TheStratagemListShowsTheAttackersFirstRecordOfEachKind) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5, kRoleSoudaishou);
  CWarButai* d = Unit(Defender(0), 3, 5, 1, kRoleSoudaishou);
  a->GetBushou()->SetPlayerIndex(0);
  // The defender has a player too, so the lack of one cannot be why kind 7 is left out.
  d->GetBushou()->SetPlayerIndex(1);
  War().MarkPlayerUnit(a);
  War().MarkPlayerUnit(d);
  War().SetFlag(kWarFieldShown);
  // Two unset strategies of one kind, one of another, a trap (always on
  // the map) and one of the defender's.
  War().AddSakuryaku(9, 0, -1, -1);
  War().AddSakuryaku(9, 0, -1, -1);
  War().AddSakuryaku(6, 0, -1, -1);
  War().AddSakuryaku(2, 0, 4, 4);
  War().AddSakuryaku(7, 3, -1, -1);
  CWarSakuryakuList list(60);
  CWarSakuryakuListInfoDlg::Refill(list);
  std::vector<int> kinds;
  for (CGameObject* o : list) kinds.push_back(static_cast<CWarSakuryaku*>(o)->GetKind());
  // From 9, 9, 6, 2, 7 the repeated 9 is listed once, the placed 2 and the defender's 7 drop out,
  // and 6 comes before 9 although it was added later.
  EXPECT_EQ(kinds, (std::vector<int>{6, 9}));
}

}  // namespace
}  // namespace fieldpanels
