// A headless game's summoning names its beasts through the document's
// choice: the beasts the summon dialog would offer, those whose treasure the
// officer holds.
#include "tests/war/WarRulesFixture.h"
#include "war/WarSenbokuCommand.h"
#include "world/Item.h"

namespace warrules {
namespace {

using SummonChoiceTest = WarRulesTest;

TEST_F(SummonChoiceTest, HeadlessSummoningAsksTheDocument) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 5);
  u->GetBushou()->SetPlayerIndex(0);
  for (int b = 0; b < CWarShoukanCommand::kBeasts; ++b) {
    CItem* item = Data().GetItem(CWarShoukanCommand::kFirstBeastTreasure + b);
    if (IsValidItem(item) && IsValidBushou(item->GetHolder())) item->GetHolder()->RemoveItem(item);
  }
  CItem* beast = Data().GetItem(CWarShoukanCommand::kFirstBeastTreasure + 2);
  ASSERT_TRUE(IsValidItem(beast));
  CWarShoukanCommand summon(&Host(), u, -1, nullptr);
  // Holding no beast's treasure, nothing is offered and nothing chosen.
  PresenterRecord().ClearRecord();
  PresenterRecord().answers = {0};
  summon.ChooseBeast(1);
  EXPECT_EQ(summon.GetBeast(), -1);
  // Holding the third beast's treasure, that beast alone is offered.
  u->GetBushou()->AddItem(beast);
  PresenterRecord().ClearRecord();
  PresenterRecord().answers = {0};
  summon.ChooseBeast(1);
  ASSERT_EQ(PresenterRecord().Lines().size(), 1u);
  EXPECT_EQ(PresenterRecord().Lines().back().rfind("choice|", 0), 0u);
  EXPECT_EQ(PresenterRecord().Lines().back().substr(PresenterRecord().Lines().back().size() - 2), "|1");
  EXPECT_EQ(summon.GetBeast(), 2);
  EXPECT_EQ(summon.GetTreasure(), beast);
}

}  // namespace
}  // namespace warrules
