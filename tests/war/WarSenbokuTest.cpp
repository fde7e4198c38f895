// The summon and divination stratagems' availability and effects, on
// fixture wars of the sample world.
#include "tests/war/WarRulesFixture.h"
#include "war/WarSenbokuCommand.h"
#include "world/Item.h"

namespace warrules {
namespace {

using SenbokuTest = WarRulesTest;

// One unit and its officer serve all the rows, so each row sets skill, treasure and points again
// before it builds the two commands.
TEST_F(SenbokuTest, AvailabilityOfDivinationAndSummon) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 5);
  CBushou* b = u->GetBushou();
  // The all-ones mask strips the skills the sample world gave the officer, so divination is
  // present only where a row adds it.
  b->RemoveSkill(0xFFFFFFFFu);
  CItem* beast = Data().GetItem(CWarShoukanCommand::kFirstBeastTreasure + 2);
  ASSERT_TRUE(IsValidItem(beast));
  // The sample world may have given the beast to somebody else. It is taken from him first, so the
  // rows alone decide who holds it.
  if (IsValidBushou(beast->GetHolder())) beast->GetHolder()->RemoveItem(beast);
  struct Row {
    const char* name;
    bool skill;
    bool treasure;
    int points;
    bool divine, summon;
  } rows[] = {
      {"占卜 with 20 points", true, false, 20, true, false},
      {"占卜 with 19 points", true, false, 19, false, false},
      {"no 占卜", false, false, 200, false, false},
      {"a beast treasure and 100 points", false, true, 100, false, true},
      {"a beast treasure and 99 points", true, true, 99, true, false},
  };
  // The rows sit on both sides of the two prices: 20 points with the skill for divination, 100
  // points with a treasure for the summon. The last row grants skill and treasure together at 99
  // points, so only the price can refuse the summon.
  for (const Row& r : rows) {
    r.skill ? b->AddSkill(kSkillDivination) : b->RemoveSkill(kSkillDivination);
    // A treasure row can follow another one, as the last two do, so the beast is handed over only
    // if he does not hold it yet.
    if (r.treasure && beast->GetHolder() != b) b->AddItem(beast);
    if (!r.treasure && beast->GetHolder() == b) b->RemoveItem(beast);
    u->SetStratagemPoints(r.points);
    CWarSenbokuCommand divine(&Host(), u);
    // With -1 and no item the command has no beast chosen. Check still answers from what the
    // officer holds, while ConfirmSummon below must refuse.
    CWarShoukanCommand summon(&Host(), u, -1, nullptr);
    EXPECT_EQ(divine.Check(-1), r.divine) << r.name;
    EXPECT_EQ(summon.Check(-1), r.summon) << r.name;
    // No treasure chosen: refused even for a computer-run unit.
    EXPECT_FALSE(summon.ConfirmSummon()) << r.name;
  }

  // A summon that spends the treasure: it is gone, and the unit pays.
  b->AddItem(beast);
  // The summon costs 100 points, so 150 leaves 50. Starting merit at 0 makes the 100 expected
  // below the summon's own reward.
  u->SetStratagemPoints(150);
  u->SetMerit(0);
  CWarShoukanCommand summon(&Host(), u, 2, beast);
  EXPECT_TRUE(summon.ConfirmSummon());
  // This has to be set before FinishSummon, which is the step that takes the treasure away.
  summon.SetLoseTreasure(true);
  summon.FinishSummon();
  EXPECT_NE(beast->GetHolder(), b);
  EXPECT_EQ(u->GetStratagemPoints(), 50);
  EXPECT_EQ(u->GetMerit(), 100);
  EXPECT_TRUE(u->HasActed());
}

TEST_F(SenbokuTest, FortunesKeepTheirFloors) {
  CWarButai* u = Unit(Attacker(0), 0, 5, 5);
  CWarButai* enemy = Unit(Defender(0), 3, 5, 4);
  CWarSenbokuCommand divine(&Host(), u);
  CWarManager& w = War();

  // Famine: never below 0; none without food.
  struct Food {
    int before;
    // The loss has a random part, so a range is checked. Of 100000 a tenth goes, then 1000 to 1999
    // more, which leaves 88001 to 89000; 500 would fall below 0 and stops there.
    int low, high;
    bool can;
  } foods[] = {{500, 0, 0, true}, {100000, 90000 - 1999, 90000 - 1000, true}, {0, 0, 0, false}};
  for (const Food& f : foods) {
    defenceCity_->SetFood(f.before);
    // If the city did not keep the full amount, the ranges below would be measured from the wrong
    // start.
    ASSERT_EQ(defenceCity_->GetFood(), f.before);
    EXPECT_EQ(divine.CanFamine(), f.can) << f.before;
    if (!f.can) continue;
    divine.Famine();
    EXPECT_GE(defenceCity_->GetFood(), f.low) << f.before;
    EXPECT_LE(defenceCity_->GetFood(), f.high) << f.before;
  }

  // Spirits: falling stops at 5 and rising at 100.
  struct Spirit {
    int before;
    bool rise;
    int after;
    bool can;
  } spirits[] = {{12, false, 5, true},
                 {5, false, 5, false},
                 {30, false, 20, true},
                 {95, true, 100, true},
                 {100, true, 100, false}};
  // A step is 10 points, cut at the limits: 12 would fall to 2 but stops at 5, and 95 rises only
  // to 100. At a limit the fortune is not available at all, so those rows end after the check.
  for (const Spirit& s : spirits) {
    w.SetAttackerMorale(s.before);
    w.SetSelectedButai(u);
    EXPECT_EQ(s.rise ? divine.CanRaiseSpirits() : divine.CanLowerSpirits(), s.can) << s.before;
    if (!s.can) continue;
    s.rise ? divine.RaiseSpirits() : divine.LowerSpirits();
    EXPECT_EQ(w.GetAttackerMorale(), s.after) << s.before;
  }

  // Growth names the ability that rose.
  CBushou* t = enemy->GetBushou();
  // Only ability 2 is below 100, so Grow has a single ability it can raise and the result does not
  // depend on chance.
  for (int i = 0; i < 4; ++i) t->SetBaseAbilityRaw(i, i == 2 ? 70 : 100);
  // The abilities in use are brought in line with the new base values before politics is read for
  // the comparison.
  t->RefreshAbilities();
  const int politics = t->GetPolitics();
  PresenterRecord().ClearRecord();
  ASSERT_TRUE(divine.CanGrow(enemy));
  divine.Grow(enemy);
  EXPECT_EQ(t->GetBaseAbility(2), 71);
  EXPECT_EQ(t->GetPolitics(), politics + 1) << "the politics in use rises with the base";
  const std::vector<std::string> shown = Shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().find("政治"), std::string::npos) << shown.back();
  t->SetBaseAbilityRaw(2, 100);
  EXPECT_FALSE(divine.CanGrow(enemy));

  // Flood: a tenth of the men is left, a tenth of the loss is merit.
  enemy->SetHeishi(3000);
  enemy->SetWounded(500);
  u->SetMerit(0);
  divine.Flood(enemy);
  // Merit counts the 2700 men lost, a tenth of which is 270. The 450 wounded who go as well add
  // nothing to it.
  EXPECT_EQ(enemy->GetHeishi(), 300);
  EXPECT_EQ(enemy->GetWounded(), 50);
  EXPECT_EQ(u->GetMerit(), 270);

  // The crumbling wall belongs to the attacker.
  w.SetDefenceCityWall(100);
  EXPECT_TRUE(divine.CanCrumbleWall());
  // The same question is put for a unit of the defending side, and the standing wall does not help
  // it.
  CWarSenbokuCommand defending(&Host(), enemy);
  EXPECT_FALSE(defending.CanCrumbleWall());
  divine.CrumbleWall();
  EXPECT_EQ(w.GetDefenceCityWall(), 90);
}

}  // namespace
}  // namespace warrules
