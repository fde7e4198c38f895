// A headless game's summoning names its beasts through the document's
// choice.
#include "tests/war/WarRulesFixture.h"
#include "war/WarSenbokuCommand.h"
#include "world/Item.h"

namespace warrules {
namespace {

using SummonChoiceTest = WarRulesTest;

TEST_F(SummonChoiceTest, HeadlessSummoningAsksTheDocument) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 5);
  u->GetBushou()->SetPlayerIndex(0);
  CItem* beast = Data().GetItem(CWarShoukanCommand::kFirstBeastTreasure + 2);
  ASSERT_TRUE(IsValidItem(beast));
  if (IsValidBushou(beast->GetHolder())) beast->GetHolder()->RemoveItem(beast);
  u->GetBushou()->AddItem(beast);
  PresenterRecord().ClearRecord();
  PresenterRecord().answers = {2};
  CWarShoukanCommand summon(&Host(), u, -1, nullptr);
  summon.ChooseBeast(1);
  ASSERT_EQ(PresenterRecord().Lines().size(), 1u);
  // The four beasts are named; the answer picks the third.
  EXPECT_EQ(PresenterRecord().Lines().back().rfind("choice|", 0), 0u);
  EXPECT_EQ(PresenterRecord().Lines().back().substr(PresenterRecord().Lines().back().size() - 2), "|4");
  EXPECT_EQ(summon.GetBeast(), 2);
  EXPECT_EQ(summon.GetTreasure(), Data().GetItem(CWarShoukanCommand::kFirstBeastTreasure + 2));
}

}  // namespace
}  // namespace warrules
