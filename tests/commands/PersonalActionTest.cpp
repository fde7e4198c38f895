// The officers' own actions: what they pay and when, training's gains,
// skills and teachers, donation and withdrawal, the treasure trade, seeking
// and recommending.
#include <gtest/gtest.h>

#include <set>

#include "commands/actions/PropertyActions.h"
#include "commands/actions/SeekActions.h"
#include "commands/actions/TanrenAction.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Skills.h"

using namespace cmdtest;

namespace {

// Fixture with a player's officer as the learner. It levels four officers at 50 in all four
// abilities, so a test needs to change just the one value it is about. Several expected numbers
// below count on that 50, such as a lead of 40 for a teacher set to 90.
struct Personal : World {
  Personal() {
    // A fixed seed makes the sampled ranges and chance outcomes below repeat from run to run.
    // Tests that need one particular draw seed again themselves.
    SetRandomSeed(1234);
    MakePlayer(gen[0]);
    learner = gen[0];
    for (CBushou* b : {learner, gen[1], gen[2], gov}) {
      b->SetBaseWar(50);
      b->SetBaseIntelligence(50);
      b->SetBasePolitics(50);
      b->SetBaseCharisma(50);
    }
  }
  CGameRecord* Record() { return doc.Data().GetGameRecord(); }
  // Runs the action as a command node would: check, then the task steps.
  bool RunChecked(CTask* action) {
    // A refused action never reaches Run, so it has to be deleted here. The caller gets just false
    // and must not use the pointer again.
    if (!action->RunCheck(-1)) {
      delete action;
      return false;
    }
    return Run(action);
  }
  // Collects the distinct gains of n fresh lessons, with NoneBushou() as teacher for training
  // alone. The actions are only asked for their gain and never run, so a null parent will do. With
  // eleven about equally likely values, 400 draws practically cannot miss either end, which lets
  // the tests compare exact limits.
  std::set<int> Gains(CBushou* teacher, int n = 400) {
    std::set<int> seen;
    for (int i = 0; i < n; ++i) seen.insert(CTanrenAction(nullptr, learner, teacher, kTanrenWar).GetLessonGain());
    return seen;
  }
  // Looks for a part of a line anywhere in the log since the fixture was built. A line from an
  // earlier step of the same test matches too, so check for text that only the step in question
  // writes.
  bool Logged(const std::string& part) const {
    for (const std::string& line : scope.display.Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  CBushou* learner;
};

// A std::set is sorted, so its first and last elements are the smallest and largest gain. The set
// must not be empty, as both iterators are dereferenced.
std::pair<int, int> Range(const std::set<int>& s) { return {*s.begin(), *s.rbegin()}; }

}  // namespace

TEST(PersonalAction, PaysAfterTheEffectFromTheSameOfficerAndRecordsTheCommand) {
  Personal w;
  w.learner->SetActionPoints(100);
  ASSERT_TRUE(w.RunChecked(new CTanrenAction(&w.root, w.learner, NoneBushou(), kTanrenWar)));
  // Training costs 30 points: 100 - 30 = 70.
  EXPECT_EQ(w.learner->GetActionPoints(), 70);
  EXPECT_EQ(w.learner->GetPrevCommand(), CMD_DRILL);

  // A free lesson costs nothing; a refused check costs nothing either.
  w.gov->SetBaseWar(80);
  // The last argument, 1, marks the free lesson. The teacher's 80 against the learner's 50 lets
  // the check pass, so the unchanged 70 shows that the steps ran without charging.
  ASSERT_TRUE(w.RunChecked(new CTanrenAction(&w.root, w.learner, w.gov, kTanrenWar, 1)));
  EXPECT_EQ(w.learner->GetActionPoints(), 70);
  // 13 is not an ability that can be trained, so RunCheck refuses and no step runs that could take
  // points.
  EXPECT_FALSE(w.RunChecked(new CTanrenAction(&w.root, w.learner, NoneBushou(), 13)));
  EXPECT_EQ(w.learner->GetActionPoints(), 70);

  // The withdrawing ruler pays too, also when the people took offence.
  w.MakePlayer(w.ruler, 1);
  // 15 points cover the price of 10 and leave 5, so the test would notice if the training price of
  // 30 were used here.
  w.ruler->SetActionPoints(15);
  w.home->SetGold(10000);
  ASSERT_TRUE(w.RunChecked(new CRyoushutsuAction(&w.root, w.ruler, 100)));
  EXPECT_EQ(w.ruler->GetActionPoints(), 5);
  EXPECT_EQ(w.ruler->GetPrevCommand(), CMD_WITHDRAW);
}

TEST(Tanren, GainsWithoutTheLimitOption) {
  Personal w;
  w.gov->SetBaseWar(90);
  EXPECT_EQ(Range(w.Gains(NoneBushou())), std::make_pair(15, 25));
  // A lead of 10 gives 40 to 50 and the counted 20 gives 60 to 70, so between the two each further
  // point of lead is worth two points of gain. A lead of 40 would go well past 70 without the cap.
  EXPECT_EQ(Range(w.Gains(w.gov)), std::make_pair(60, 70)) << "better by 40 counts as 20";
  w.gov->SetBaseWar(60);
  EXPECT_EQ(Range(w.Gains(w.gov)), std::make_pair(40, 50));
  // The skill stays with the learner for the rest of this test, so the ranges without it have to
  // be checked first. Alone it lifts 15 to 25 up to 25 to 35.
  w.learner->AddSkill(kSkillTraining);
  EXPECT_EQ(Range(w.Gains(NoneBushou())), std::make_pair(25, 35));
  w.gov->SetBaseWar(70);
  EXPECT_EQ(Range(w.Gains(w.gov)), std::make_pair(90, 100));
  for (int i = 0; i < 50; ++i) {
    // The learner still has the training skill and the teacher leads by 20, yet a refusal brings
    // just 4 or 5. The same two values are expected further down for a learner without the skill.
    const int g = CTanrenAction(nullptr, w.learner, w.gov, kTanrenWar).GetRefusalGain();
    EXPECT_TRUE(g == 4 || g == 5) << g;
  }
}

// The new game's hidden-ability choice alone binds training to the limits
// the rest of the game keeps.
TEST(Tanren, AtHisLimitALessonMostlyTeachesOne) {
  Personal w;
  // Without this flag the known value set below would not hold training back, and the gain would
  // be the usual 15 to 25.
  w.Record()->SetAbilityHidden();
  // The known value equals the base of 50, which puts him exactly at his limit.
  w.learner->SetWarKnown(50);
  int ones = 0, n = 0;
  for (std::uint32_t key = 1; key <= 1000; ++key, ++n) {
    // Every sample gets a random key of its own, so the share of ones is measured over 1000 keys
    // instead of resting on a single one.
    w.Record()->SetRandomKey(key);
    ones += CTanrenAction(nullptr, w.learner, NoneBushou(), kTanrenWar).GetLessonGain() == 1;
  }
  // Nine in ten of 1000 is 900, with 1000 / 30 = 33 allowed either way. For independent draws the
  // standard deviation is about 9.5, so the margin is over three of them.
  EXPECT_NEAR(ones, n * 9 / 10, n / 30);
  // Far from it, training goes as usual but for the gentler slope.
  w.learner->SetWarKnown(100);
  // With the limit 50 points away the low end stays at 15, but the high end drops from 25 to 20.
  EXPECT_EQ(Range(w.Gains(NoneBushou())), std::make_pair(15, 20));
}

TEST(Tanren, SkillChancesAndPicks) {
  Personal w;
  // The city's feature decides which skills can be picked up when training alone. Feature 1 offers
  // 15 of them, which the count of picks below relies on.
  w.city->SetFeature(1);
  w.learner->SetToshiReputation(w.city, 100);
  // The chance is in percent and follows the learner's reputation in this city: 5 at 100, but just
  // 1 at 39.
  EXPECT_EQ(CTanrenAction(nullptr, w.learner, NoneBushou(), kTanrenWar).GetSkillChance(), 5);
  w.learner->SetToshiReputation(w.city, 39);
  EXPECT_EQ(CTanrenAction(nullptr, w.learner, NoneBushou(), kTanrenWar).GetSkillChance(), 1);
  EXPECT_EQ(CTanrenAction(nullptr, w.learner, w.gov, kTanrenWar).GetSkillChance(), 0) << "never outside a free lesson";
  // The same pair gets 0 in an ordinary lesson and 100 in a free one, so only the last argument
  // makes the difference.
  EXPECT_EQ(CTanrenAction(nullptr, w.learner, w.gov, kTanrenWar, 1).GetSkillChance(), 100);

  // Alone: the city's skills, nine times in ten only the trained ability's.
  int outside = 0;
  for (int i = 0; i < 1000; ++i) {
    const int s = CTanrenAction(nullptr, w.learner, NoneBushou(), kTanrenWar).PickSkill();
    // This has to be an ASSERT: the lines below shift 1u by s, and shifting a 32-bit value by 32
    // or more is undefined.
    ASSERT_LT(s, 32);
    EXPECT_TRUE(TanrenFeatureSkills(1) & (1u << s));
    outside += (TanrenAbilitySkills(kTanrenWar) & (1u << s)) == 0;
  }
  // One pick in ten, 100 of 1000, comes from the whole city set, and 7 of its 15 skills lie
  // outside the ability. That is 100 * 7 / 15 = 46 in whole numbers, give or take 25.
  EXPECT_NEAR(outside, 1000 * 10 / 100 * 7 / 15, 25) << "7 of the 15 city skills lie outside 武力";
  // Values outside the feature table, such as -1 and 255, must give an empty mask as well instead
  // of reading past it.
  for (int feature : {5, 6, -1, 255}) EXPECT_EQ(TanrenFeatureSkills(feature), 0u) << "no skills there";

  // A teacher passes on his own skills 0-29 that the learner lacks.
  w.gov->SetOwnSkills((1u << 30) | (1u << 31) | (1u << 9) | (1u << 4));
  w.learner->SetOwnSkills(1u << 4);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(CTanrenAction(nullptr, w.learner, w.gov, kTanrenWar).PickSkill(), 9);
  w.gov->SetOwnSkills((1u << 30) | (1u << 31));
  // With nothing left to pass on, the pick must be kNoSkill and not one of the two barred skills.
  EXPECT_EQ(CTanrenAction(nullptr, w.learner, w.gov, kTanrenWar).PickSkill(), kNoSkill);
}

TEST(Tanren, WillingnessTableAndTeachers) {
  Personal w;
  // Here expected is the part that depends on the standing of the two officers. The liking is
  // added in the loop, so the table does not depend on the friendships the world starts with.
  struct Case {
    CBushou* learner;
    CBushou* teacher;
    int expected;
  } cases[] = {
      {w.ruler, w.gov, 100}, {w.ruler, w.free, 20}, {w.gov, w.ruler, -10}, {w.gov, w.gen[1], 100},
      {w.gunshi, w.ruler, 0}, {w.gen[1], w.gen[2], 0}, {w.free, w.ruler, -20}, {w.gen[1], w.gen[1], 0},
  };
  for (const Case& c : cases) {
    // Willingness counts the learner's intimacy with the teacher twice. An officer paired with
    // himself is left out of this, as the function must return a plain 0 for him.
    const int liking = c.learner == c.teacher ? 0 : 2 * c.learner->GetIntimacy(c.teacher);
    EXPECT_EQ(GetTanrenWillingness(c.learner, c.teacher), c.expected + liking);
  }
  w.learner->SetIntimacy(w.gov, 30);
  w.learner->SetHealth(2);
  // An ordinary officer asking this teacher starts at -5, the intimacy of 30 adds 60 and the
  // health of 2 takes 20 away, which makes 35.
  EXPECT_EQ(GetTanrenWillingness(w.learner, w.gov), -5 + 60 - 20);
  CBushou* hidden = w.doc.MakeBushou(30, "U", STATUS_UNDISCOVERED, nullptr, w.city);
  EXPECT_EQ(GetTanrenWillingness(w.learner, hidden), 0) << "the table has five statuses";

  // Teachers: active, better, of his city, not yet asked this month.
  hidden->SetBaseWar(99);
  // Each officer passed over fails in one way: hidden is undiscovered in spite of his 99, gen[2]
  // is equal and not better, and homeGen is in another city. gen[1] with 51 shows that a lead of
  // one point is enough.
  w.gov->SetBaseWar(70);
  w.gen[1]->SetBaseWar(51);
  w.gen[2]->SetBaseWar(50);
  w.free->SetBaseWar(80);
  w.homeGen->SetBaseWar(99);
  CBushouList list(50);
  // The same list is passed again and again below, and the count must still be 3 and not 6. The
  // result is therefore the number found by this call, not a running total.
  EXPECT_EQ(FindTanrenTeachers(list, w.learner, kTanrenWar), 3);
  EXPECT_TRUE(list.Contains(w.gov) && list.Contains(w.gen[1]) && list.Contains(w.free));
  // An unknown ability or a missing learner yields no teachers instead of an error.
  EXPECT_EQ(FindTanrenTeachers(list, w.learner, 13), 0);
  EXPECT_EQ(FindTanrenTeachers(list, NoneBushou(), kTanrenWar), 0);
  // The mark is kept with the teacher and names the learner. It has no effect on the search until
  // state flag 4 is set, after which gov drops out and 3 becomes 2.
  w.gov->MarkLearnedFromBy(w.learner);
  EXPECT_EQ(FindTanrenTeachers(list, w.learner, kTanrenWar), 3) << "the monthly rule is off";
  w.Record()->SetStateFlag4();
  EXPECT_EQ(FindTanrenTeachers(list, w.learner, kTanrenWar), 2);
}

TEST(Tanren, ChecksAndTheLessonOfTheMonth) {
  Personal w;
  w.gov->SetBaseWar(60);
  w.gen[1]->SetBaseWar(40);
  CString text;
  // An action can live on the stack with a null parent as long as it is only asked and never run.
  CTanrenAction low(nullptr, w.learner, w.gen[1], kTanrenWar);
  EXPECT_FALSE(low.RunCheck(-1));
  low.GetReason(text);
  // The literal is split before the letter C because a hex escape takes in every hex digit that
  // follows. Unsplit, \xA7C would be read as a single character value.
  EXPECT_STREQ(text, "\xBE\xC7\xB2\xDF\xAAZ\xB1N\xAA\xBA\xAF\xE0\xA4O\xA4\xD3\xA7" "C\xA1" "C");  // 學習武將的能力太低。
  CTanrenAction bad(nullptr, w.learner, NoneBushou(), 14);
  EXPECT_FALSE(bad.RunCheck(-1));
  EXPECT_EQ(bad.GetReasonId(), 4008);

  // A refused lesson still pays and still counts as this month's.
  w.Record()->SetStateFlag4();
  w.learner->SetActionPoints(100);
  // Liking counts twice, so it must be 0 for the willingness to come out at 0. Together with the
  // ordinary status set below, this brings about the refusal that the test needs.
  w.learner->SetIntimacy(w.gov, 0);
  w.gov->SetStatusIppan();  // ordinary to ordinary: willingness 0
  ASSERT_TRUE(w.RunChecked(new CTanrenAction(&w.root, w.learner, w.gov, kTanrenWar)));
  EXPECT_EQ(w.learner->GetActionPoints(), 70);
  EXPECT_GE(w.learner->GetWarExp(), 4) << "refusal: 4 or 5";
  EXPECT_LE(w.learner->GetWarExp(), 5);
  // The teacher is marked although he refused, so the learner cannot keep asking him until he
  // agrees.
  EXPECT_TRUE(w.gov->WasLearnedFromBy(w.learner));
  EXPECT_TRUE(w.Logged("M1099 1 2")) << "the teacher refuses";
  EXPECT_TRUE(w.Logged("M1102 2 1"));
  // He has 70 points left, enough for another 30, so a lack of points cannot be what stops him.
  CTanrenAction again(nullptr, w.learner, w.gov, kTanrenWar);
  EXPECT_FALSE(again.RunCheck(-1));
  again.GetReason(text);
  EXPECT_STREQ(text, "\xB3o\xAD\xD3\xA4\xEB\xA4w\xB8g\xBE\xC7\xB2\xDF\xA7\xB9\xA4" "F\xA1" "C");  // 這個月已經學習完了。
}

TEST(Tanren, AFreeLessonTeachesTheTeachersSkill) {
  Personal w;
  w.gov->SetBaseWar(80);
  // With a single skill to pass on and a chance of 100 in a free lesson, the learner is sure to
  // get this one.
  w.gov->SetOwnSkills(1u << 10);
  ASSERT_TRUE(w.RunChecked(new CTanrenAction(&w.root, w.learner, w.gov, kTanrenWar, 1)));
  EXPECT_TRUE(w.learner->HasOwnSkill(1u << 10));
  // A lead of 30 counts as 20, which gives 60 to 70 experience. That is too little to raise the
  // ability itself, so the base stays at 50.
  EXPECT_EQ(w.learner->GetBaseWar(), 50) << "60-70 experience";
  EXPECT_GE(w.learner->GetWarExp(), 60);
}

// ---- donation and withdrawal ----

TEST(Property, DonationBonusAndTheTreasurysCap) {
  Personal w;
  CBushou* g = w.gen[0];
  g->SetGold(11);
  // The smallest gift is 10, so 9 is refused although he has 11.
  EXPECT_FALSE(CEnzouAction(nullptr, g, 9).RunCheck(-1));
  EXPECT_FALSE(CEnzouAction(nullptr, g, 12).RunCheck(-1)) << "more than his purse";
  ASSERT_TRUE(w.RunChecked(new CEnzouAction(&w.root, g, 10)));
  EXPECT_EQ(g->GetGold(), 1);
  EXPECT_EQ(g->GetMerit(), 1);
  EXPECT_EQ(g->GetFame(), 1);
  EXPECT_TRUE(w.Logged("report|"));

  w.MakePlayer(w.ruler, 1);
  w.ruler->SetGold(5000);
  // The treasury is 5 short of its limit of 3000000, so 95 of the 100 given are lost.
  w.home->SetGold(2999995);
  const int fame = w.ruler->GetFame();
  ASSERT_TRUE(w.RunChecked(new CEnzouAction(&w.root, w.ruler, 100)));
  EXPECT_EQ(w.home->GetGold(), 3000000) << "the excess is lost";
  EXPECT_EQ(w.ruler->GetGold(), 4900) << "the purse pays in full";
  EXPECT_EQ(w.ruler->GetFame(), fame) << "a ruler earns nothing by it";
  // This relies on the donation just made, which filled the treasury to the limit. The purse still
  // holds 4900, so it is not the obstacle.
  EXPECT_FALSE(CEnzouAction(nullptr, w.ruler, 100).RunCheck(-1)) << "a full treasury takes no more";
  EXPECT_FALSE(CEnzouAction(nullptr, w.ruler, 10001).RunCheck(-1));
}

TEST(Property, AWithdrawalCostsStandingOnlyWhenLargeForTheCity) {
  struct Case {
    int cityGold, amount;
    // -1 stands for a loss that depends on chance, which is compared with a tolerance instead of
    // an exact count.
    int seedsWithLoss;  // of 200 seeds
  };
  // The share of the treasury matters and not the sum: 6000 of 20000 is 30 percent and 5000 of
  // 10000 is exactly half, both without loss. 6000 of 10000 is over half and can cost reputation.
  for (const Case c : {Case{20000, 6000, 0}, Case{10000, 5000, 0}, Case{10000, 6000, -1}}) {
    SCOPED_TRACE(std::to_string(c.cityGold) + " " + std::to_string(c.amount));
    Personal w;
    w.MakePlayer(w.ruler, 1);
    int losses = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      SetRandomSeed(seed);
      // Everything a withdrawal changes is set back for each seed. Otherwise the second 6000 would
      // be asked of the 4000 left from 10000, and the check would refuse it.
      w.home->SetGold(c.cityGold);
      w.ruler->SetGold(0);
      w.ruler->SetToshiReputation(w.home, 80);
      w.ruler->SetActionPoints(100);
      ASSERT_TRUE(w.RunChecked(new CRyoushutsuAction(&w.root, w.ruler, c.amount)));
      EXPECT_EQ(w.ruler->GetGold(), c.amount);
      EXPECT_EQ(w.home->GetGold(), c.cityGold - c.amount);
      const int lost = 80 - w.ruler->GetToshiReputation(w.home);
      if (lost) {
        EXPECT_GE(lost, 10);
        EXPECT_LE(lost, 16);
        ++losses;
      }
    }
    // A chance of one in eleven over 200 seeds gives 200 / 11 = 18 in whole numbers, so 6 to 30
    // losses pass.
    if (c.seedsWithLoss >= 0)
      EXPECT_EQ(losses, c.seedsWithLoss);
    else
      EXPECT_NEAR(losses, 200 / 11, 12) << "only when r = 0";
  }
  Personal w;
  w.MakePlayer(w.ruler, 1);
  w.home->SetGold(100);
  EXPECT_FALSE(CRyoushutsuAction(nullptr, w.ruler, 101).RunCheck(-1));
  EXPECT_FALSE(CRyoushutsuAction(nullptr, w.ruler, 0).RunCheck(-1));
  // The city could pay the 10, but a purse already at its limit of 3000000 may take nothing more.
  w.ruler->SetGold(3000000);
  EXPECT_FALSE(CRyoushutsuAction(nullptr, w.ruler, 10).RunCheck(-1));
}

// ---- treasure trade ----

namespace {

// Sets up an entry of the document's own item table as a treasure on sale. The document keeps it,
// so callers must not delete it, and using an id twice in one test rewrites the same treasure.
CItem* MakeItem(Personal& w, int id, int value, int kind = 1) {
  CItem* it = w.doc.Data().GetItem(id);
  it->SetId(id);
  it->SetName("T");
  it->SetKind(kind);
  it->SetLoyaltyValue(value);
  it->SetTradable();
  it->SetOnSale();
  return it;
}

}  // namespace

TEST(ItemTrade, PricesForTheTraderAndBuying) {
  Personal w;
  CBushou* b = w.learner;
  w.city->SetTravellingMerchant();
  CItem* sword = MakeItem(w, 3, 50);
  CItem* cheap = MakeItem(w, 4, 0);
  // The price is 100 gold for each point of value, so 50 makes 5000. A sale brings half of that.
  EXPECT_EQ(GetItemBuyPrice(sword, b), 5000);
  EXPECT_EQ(GetItemSellPrice(sword), 2500);
  // Skill bit 3 takes 30 percent off the buying price: 5000 becomes 3500. It is removed again
  // below so that the purchase is tested at the full price.
  b->AddSkill(1u << 3);
  EXPECT_EQ(GetItemBuyPrice(sword, b), 3500);
  EXPECT_EQ(GetItemBuyPrice(cheap, b), 1) << "never below 1";
  b->RemoveSkill(1u << 3);

  b->SetGold(4999);
  EXPECT_FALSE(CBuyItemAction(nullptr, b, sword).RunCheck(-1));
  b->SetGold(6000);
  ASSERT_TRUE(w.RunChecked(new CBuyItemAction(&w.root, b, sword)));
  EXPECT_EQ(sword->GetHolder(), b);
  EXPECT_FALSE(sword->IsOnSale());
  EXPECT_EQ(b->GetGold(), 1000);
  EXPECT_TRUE(w.Logged("message|M13099 3"));
  EXPECT_FALSE(CBuyItemAction(nullptr, b, sword).RunCheck(-1)) << "held now";

  // A treasure that brings 商才 is paid at the trader's price.
  CItem* abacus = MakeItem(w, 5, 10);
  // The full price of 1000 is exactly what he has left, so the check passes without the skill. He
  // then pays 700 and keeps 300, so the treasure must reach him before the price is taken.
  abacus->AddSkills(1u << 3);
  ASSERT_TRUE(w.RunChecked(new CBuyItemAction(&w.root, b, abacus)));
  EXPECT_EQ(b->GetGold(), 300);
}

TEST(ItemTrade, SellingHalvesThePriceCapsThePurseAndTheSealGivesATitle) {
  Personal w;
  CBushou* b = w.learner;
  w.city->SetTravellingMerchant();
  CItem* seal = MakeItem(w, 6, 100, 9);
  b->ReceiveItem(seal);
  // The seal of value 100 sells for 5000, which would make 3004000. The purse stops at 3000000 and
  // the rest is lost.
  b->SetGold(2999000);
  ASSERT_TRUE(w.RunChecked(new CSellItemAction(&w.root, b, seal)));
  EXPECT_EQ(b->GetGold(), 3000000);
  EXPECT_FALSE(IsValidBushou(seal->GetHolder()));
  EXPECT_TRUE(seal->IsTradable()) << "its flags stay";
  EXPECT_EQ(b->GetShougouIndex(), 4);
  EXPECT_FALSE(CSellItemAction(nullptr, b, seal).RunCheck(-1));
  w.city->ClearTravellingMerchant();
  // The purse is emptied and the seal handed back so that neither can be the reason for the
  // refusal. Just the missing merchant is left.
  b->SetGold(0);
  b->ReceiveItem(seal);
  EXPECT_FALSE(CSellItemAction(nullptr, b, seal).RunCheck(-1)) << "no merchant";
}

// ---- seeking and recommending ----

TEST(Seek, CharismaHundredFindsTheFirstShuffledAndNobodyGives9056) {
  Personal w;
  CBushou* s = w.learner;
  CItem* seal = w.doc.Data().GetItem(6);
  seal->SetId(6);
  seal->SetName("S");
  seal->SetKind(9);
  s->ReceiveItem(seal);
  // The seal raises his base of 50 to 100, and the test depends on it: he must be certain to find
  // someone. An ASSERT ends the test here if that does not hold.
  ASSERT_EQ(s->GetCharisma(), 100);
  CBushou* u1 = w.doc.MakeBushou(40, "U", STATUS_UNDISCOVERED, nullptr, w.far);
  CBushou* u2 = w.doc.MakeBushou(41, "V", STATUS_UNDISCOVERED, nullptr, w.far);
  (void)u2;
  // The same seed shuffles the same way: the first of the order is found.
  SetRandomSeed(77);
  // Repeats the shuffle the action will do: same seed, same officers, same three passes. The
  // prediction breaks if the action, its check included, draws a random number before it shuffles,
  // or if the number of passes changes.
  CBushouList order(50);
  w.far->GetAllBushou(order);
  order.Shuffle(3);
  SetRandomSeed(77);
  auto* seek = new CTanbouAction(&w.root, s, w.far);
  ASSERT_TRUE(seek->RunCheck(-1));
  ASSERT_TRUE(w.Run(seek));
  CBushou* found = order.GetAt(0);
  EXPECT_TRUE(found->IsZaiya());
  EXPECT_EQ(found->GetToshi(), w.far);
  EXPECT_TRUE(w.Logged("M13101 " + std::to_string(found->GetId()) + " 2"));
  EXPECT_EQ(s->GetCharismaExp(), 5);
  (void)u1;

  ASSERT_TRUE(w.RunChecked(new CTanbouAction(&w.root, s, w.home)));
  EXPECT_TRUE(w.Logged("message|M9056"));
  // Finding someone brought 5 experience and a search without result brings 1, which makes 6.
  EXPECT_EQ(s->GetCharismaExp(), 6);
  EXPECT_FALSE(CTanbouAction(nullptr, w.gen[1], w.home).RunCheck(-1)) << "only for a player's officer";
}

TEST(Recommend, CandidatesAndTheRulersFirstTest) {
  Personal w;
  CBushou* r = w.learner;  // an ordinary officer of the player
  CBushou* other = w.doc.MakeBushou(20, "O", STATUS_IPPAN, w.doc.Data().GetKunshu(1), w.foreign);
  r->SetIntimacy(w.free, 10);
  r->SetIntimacy(other, 10);
  // All three get the same intimacy of 10, so gen[1] can be refused only for belonging to the
  // recommender's own force.
  r->SetIntimacy(w.gen[1], 10);
  EXPECT_TRUE(IsRecommendable(r, w.free));
  EXPECT_TRUE(IsRecommendable(r, other));
  EXPECT_FALSE(IsRecommendable(r, w.gen[1])) << "his own force";
  EXPECT_FALSE(IsRecommendable(r, w.doc.Data().GetKunshu(1)->GetRuler())) << "a ruler";
  r->SetIntimacy(other, 0);
  EXPECT_FALSE(IsRecommendable(r, other)) << "no friendship";

  r->SetIntimacy(w.ruler, 0);
  // With no liking for the ruler the standing alone decides: 20 for an ordinary officer and 60 for
  // the gunshi below.
  EXPECT_EQ(GetRecommendAcceptance(r), 20);
  w.MakePlayer(w.gunshi, 1);
  w.gunshi->SetIntimacy(w.ruler, 0);
  EXPECT_EQ(GetRecommendAcceptance(w.gunshi), 60);
  w.gunshi->SetIntimacy(w.ruler, 80);
  EXPECT_GE(GetRecommendAcceptance(w.gunshi), 100);
}

TEST(Recommend, OutcomesPayAndTheJoinerComesToHisCity) {
  Personal w;
  CBushou* r = w.learner;
  r->SetIntimacy(w.free, 50);
  r->SetIntimacy(w.ruler, 100);
  w.ruler->SetPersonnelTendency(0);
  r->SetActionPoints(100);
  int joined = 0, declined = 0;
  // Tries seeds until both outcomes have been seen, 40 at most. Once he joins he is no longer free
  // and the loop breaks, so joined cannot go above 1.
  for (int seed = 1; seed <= 40 && (!joined || !declined); ++seed) {
    SetRandomSeed(seed);
    if (!w.free->IsZaiya()) break;
    auto* a = new CSuisenAction(&w.root, r, w.free);
    ASSERT_TRUE(a->RunCheck(-1));
    const int before = r->GetActionPoints();
    ASSERT_TRUE(w.Run(a));
    // The price is 40 whether he joins or declines.
    EXPECT_EQ(r->GetActionPoints(), before - 40);
    EXPECT_EQ(r->GetPrevCommand(), CMD_RECOMMEND);
    if (w.free->GetKunshu() == w.force) {
      ++joined;
      EXPECT_EQ(w.free->GetToshi(), r->GetToshi());
      EXPECT_GE(r->GetMerit(), 100);
    } else {
      ++declined;
    }
    // Filled up again because two attempts at 40 leave just 20, too little for a third.
    r->SetActionPoints(100);
  }
  EXPECT_EQ(joined, 1);

  // Remembered by number, across whatever happens to the dialog.
  RememberRecommendation(w.free);
  EXPECT_EQ(GetRememberedRecommendation(), w.free->GetId());
  RememberRecommendation(NoneBushou());
  EXPECT_EQ(GetRememberedRecommendation(), -1);
}

TEST(Tanren, TheComputersOwnLessonIsSilentAndPays) {
  Personal w;
  CBushou* a = w.gen[1];  // a computer officer
  a->SetActionPoints(100);
  w.gov->SetBaseWar(80);
  w.gen[2]->SetBaseWar(60);
  w.gov->SetStatusIppan();
  CBushouList teachers(50);
  ASSERT_EQ(FindTanrenTeachers(teachers, a, kTanrenWar), 2);
  // The plan asks the most willing teacher first.
  CBushou* best = nullptr;
  for (CGameObject* o : teachers) {
    auto* t = static_cast<CBushou*>(o);
    // The strict comparison keeps the earlier teacher when two are equally willing.
    if (!best || GetTanrenWillingness(a, t) > GetTanrenWillingness(a, best)) best = t;
  }
  // The key function takes the pair as two raw pointers, the teacher first and the learner second.
  // Swapping them would compile just as well but ask for the willingness of the wrong one.
  ListArg block[2] = {reinterpret_cast<ListArg>(best), reinterpret_cast<ListArg>(a)};
  EXPECT_EQ(TanrenWillingnessKey(block), GetTanrenWillingness(a, best));
  // Comparing the number of lines before and after catches any output at all, which a search for
  // particular texts would not.
  const std::size_t logged = w.scope.display.Lines().size();
  ASSERT_TRUE(w.RunChecked(new CTanrenAction(&w.root, a, best, kTanrenWar)));
  EXPECT_EQ(w.scope.display.Lines().size(), logged) << "nobody of a player's is involved";
  EXPECT_EQ(a->GetActionPoints(), 70);
  EXPECT_GT(a->GetWarExp(), 0);
}
