// The officer's abilities, experience and condition; his relations,
// treasures, skills and equipment; and the player-record forwarders with
// their answers for officers the computer plays.
#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

namespace {

struct OfficerRules : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* city = doc.MakeToshi(0, "c");
  CKunshu* force = doc.MakeKunshu(0, doc.MakeBushou(0, "r", STATUS_KUNSHU), city);
  CBushou* b = doc.MakeBushou(1, "b", STATUS_IPPAN, force, city);
  CItem* Treasure(int id, int kind, int effect, std::uint32_t skills = 0) {
    CItem* it = d.GetItem(id);
    it->SetName("t");
    it->SetKind(kind);
    it->SetEffect(effect);
    it->AddSkills(skills);
    return it;
  }
};

TEST_F(OfficerRules, ExperienceRaisesTheBaseUpToTheCap) {
  struct Case {
    int base, exp, points, rise, newBase, newExp;
  } cases[] = {
      {98, 50, 250, 3, 100, 0},    // capped, experience dropped at 100
      {100, 40, 500, 0, 100, 0},   // nothing more to learn
      {50, 10, 80, 0, 50, 90},     // below a point
      {50, 20, 185, 2, 52, 5},     // two points and the rest
      {0, 0, 20000, 110, 100, 0},  // at most 11000 points at once
  };
  for (const Case& c : cases) {
    b->SetBaseWar(c.base);
    b->SetExperienceRaw(0, c.exp);
    EXPECT_EQ(b->AddWarExp(c.points, 2), c.rise) << c.base << "+" << c.points;
    EXPECT_EQ(b->GetBaseWar(), c.newBase);
    EXPECT_EQ(b->GetWarExp(), c.newExp);
  }
  EXPECT_EQ(b->GetBaseIntelligence(), 0);  // each ability has its own fields
}

TEST_F(OfficerRules, RisesAreReportedToPlayersByMode) {
  b->SetBaseIntelligence(70);
  b->AddIntelligenceExp(100, 0);  // a computer officer: mode 0 is silent
  EXPECT_TRUE(doc.shownMessages.empty());
  b->AddIntelligenceExp(100, 1);
  ASSERT_EQ(doc.shownMessages.size(), 1u);
  // Message 4081 with "<name>的智力" and the new value, wait code 17.
  EXPECT_EQ(doc.shownMessages[0], "M4081 'b的智力' #72|17|-1|0");
  b->AddIntelligenceExp(100, 2);
  EXPECT_EQ(doc.shownMessages.size(), 1u);
  // A sick officer's war rises: the report tells the new war in use, not
  // the war his illness leaves him today.
  b->SetBaseWar(80);
  b->SetHealth(5);
  b->AddWarExp(100, 1);
  ASSERT_EQ(doc.shownMessages.size(), 2u);
  EXPECT_EQ(doc.shownMessages[1], "M4081 'b的武力' #81|17|-1|0");
}

TEST_F(OfficerRules, TreasuresRaiseAbilitiesByTheBestOfAKind) {
  b->SetBaseWar(100);
  b->SetBaseCharisma(60);
  b->ReceiveItem(Treasure(3, 1, 5));
  b->ReceiveItem(Treasure(4, 1, 8, 1u << 26));
  EXPECT_EQ(b->GetWar(), 108);
  b->ReceiveItem(Treasure(5, 9, 0));  // the imperial seal
  EXPECT_EQ(b->GetCharisma(), 100);
  EXPECT_TRUE(b->HasItemSkill(1u << 26));
  EXPECT_TRUE(b->HasGyokuji());
  EXPECT_EQ(b->CountItems(), 3);
  // Illness cuts war in use, not intelligence.
  b->SetBaseIntelligence(90);
  b->SetHealth(7);
  EXPECT_EQ(b->GetWar(), 108 * 3 / 10);
  EXPECT_EQ(b->GetIntelligence(), 90);
  EXPECT_EQ(b->GetWarFor(0), 30);
  // Passing everything to nobody leaves the treasures unheld and no skills.
  b->DropAllItems();
  EXPECT_EQ(d.GetItem(4)->GetHolder(), NoneBushou());
  EXPECT_EQ(b->GetItemSkills(), 0u);
  EXPECT_EQ(b->GetCharisma(), 60);
  // Another officer takes a treasure from its holder.
  CBushou* other = doc.MakeBushou(2, "o", STATUS_IPPAN, force, city);
  b->ReceiveItem(d.GetItem(4));
  other->ReceiveItem(d.GetItem(4));
  EXPECT_FALSE(b->HoldsItem(d.GetItem(4)));
  EXPECT_TRUE(other->HoldsItem(d.GetItem(4)));
  EXPECT_EQ(b->GetItemSkills(), 0u);
}

TEST_F(OfficerRules, ConditionRecoveryAndAge) {
  EXPECT_STREQ(b->GetHealthName(), "良好");
  EXPECT_EQ(b->WorsenHealth(9), 7);
  EXPECT_EQ(b->ImproveHealth(), 6);
  EXPECT_EQ(b->CureHealth(), 0);
  b->SetStatusRaw(STATUS_DEAD);
  EXPECT_STREQ(b->GetHealthName(), "");
  // Free officer, politics 100, healthy: 50 + 30.
  b->SetStatusRaw(STATUS_ZAIYA);
  b->SetBasePolitics(100);
  EXPECT_EQ(b->GetActionRecovery(), 80);
  b->SetBasePolitics(0);
  b->SetHealth(7);
  EXPECT_EQ(b->GetActionRecovery(), 30);
  b->SetStatusRaw(STATUS_KUNSHU);
  b->AddSkill(1u << 26);
  EXPECT_EQ(b->GetActionRecovery(), 120);
  EXPECT_EQ(b->SetActionPoints(201), 0);
  EXPECT_EQ(b->AddActionPoints(500), 200);
  // Age 100 always dies; lifespan 5 at 70 dies with 15 percent.
  b->SetBirthYear(101);
  EXPECT_EQ(b->GetAge(), 100);
  EXPECT_TRUE(b->DiesOfAgeCheck());
  CBushou* younger = doc.MakeBushou(2, "y", STATUS_IPPAN);
  younger->SetBirthYear(150);
  EXPECT_TRUE(b->IsNotYoungerThan(younger));
  EXPECT_FALSE(younger->IsNotYoungerThan(b));
  EXPECT_FALSE(b->IsNotYoungerThan(b));
  // Knowledge reads 100 unless the hidden-ability rule is on.
  b->SetWarKnown(30);
  EXPECT_EQ(b->GetWarKnown(), 100);
  d.GetGameRecord()->SetAbilityHidden();
  EXPECT_EQ(b->GetWarKnown(), 30);
}

TEST_F(OfficerRules, AbilityBlockRoundTripsAndRejectsTampering) {
  b->SetBaseWar(81);
  b->SetBaseCharisma(12);
  b->AddSkill(0x80000005u);
  BYTE block[12];
  b->PackAbilities(block);
  CBushou* c = doc.MakeBushou(2, "c", STATUS_IPPAN);
  EXPECT_FALSE(c->UnpackAbilities(block));  // the check covers the id
  EXPECT_TRUE(b->UnpackAbilities(block));
  EXPECT_EQ(b->GetWar(), 81);
  block[0] ^= 1;
  EXPECT_FALSE(b->UnpackAbilities(block));
}

TEST_F(OfficerRules, CompatibilityIntimacyAndFamily) {
  CBushou* x = doc.MakeBushou(2, "x", STATUS_IPPAN);
  struct Case {
    int a, b, distance, raw;
  } cases[] = {{10, 140, 20, 36}, {0, 75, 75, 0}, {40, 40, 0, 50}, {0, 151, 0, 50}};
  for (const Case& c : cases) {
    b->SetCompatibilityRaw(c.a);
    x->SetCompatibilityRaw(c.b);
    EXPECT_EQ(b->AishouDistance(x), c.distance) << c.a << "," << c.b;
    EXPECT_EQ(b->GetIntimacyRaw(x), c.raw);
  }
  EXPECT_EQ(b->AishouDistance(NoneBushou()), 75);
  EXPECT_EQ(b->AddIntimacy(x, 10), 1);  // two computer officers keep nothing

  b->SetParentId(1);  // his own id
  EXPECT_EQ(b->GetParent(), NoneBushou());
  CBushou* y = doc.MakeBushou(3, "y", STATUS_IPPAN);
  EXPECT_FALSE(x->IsSiblingOf(y));   // both without parents
  EXPECT_FALSE(x->IsRelativeOf(y));  // both without bloodline
  x->SetParentId(1);
  y->SetParentId(1);
  EXPECT_TRUE(x->IsSiblingOf(y));
  EXPECT_TRUE(x->IsChildOf(b));
  EXPECT_TRUE(b->IsParentOrChildOf(x));
  EXPECT_TRUE(b->IsRelativeOf(y));
  CBushou* z = doc.MakeBushou(4, "z", STATUS_IPPAN);
  EXPECT_FALSE(b->IsRelativeOf(z));
  b->SetBloodline(7);
  z->SetBloodline(7);
  EXPECT_TRUE(b->IsRelativeOf(z));
  EXPECT_TRUE(b->IsRelativeOf(b));

  b->Dislike(x, 200);
  b->Dislike(x, 100);
  EXPECT_EQ(b->GetDislikeMonths(), 255);
  b->Dislike(y, 3);
  EXPECT_EQ(b->GetDislikedBushou(), y);
  EXPECT_EQ(b->GetDislikeMonths(), 3);
}

TEST_F(OfficerRules, SkillsNeedEveryBitEquipmentAnyAndTroopKindsFollow) {
  b->AddSkill(1u);
  EXPECT_FALSE(b->HasSkill(3u));
  EXPECT_TRUE(b->HasSkill(1u));
  b->AddSoubi(0x0001);
  EXPECT_TRUE(b->HasSoubi(0x0003));
  b->AddSoubi(0x0004 | 0x0008);  // horse and barding, no iron armour
  EXPECT_TRUE(b->CanUseHeika(1u << 2));
  EXPECT_FALSE(b->CanUseHeika(1u << 3));
  b->AddSoubi(0x0010);
  EXPECT_TRUE(b->CanUseHeika(1u << 3));
  b->RemoveSoubi(0x0004);
  EXPECT_FALSE(b->CanUseHeika((1u << 2) | (1u << 3)));
  EXPECT_TRUE(b->CanUseHeika(1u));  // foot soldiers always
  EXPECT_EQ(b->CountSoubi(), 3);
}

TEST_F(OfficerRules, ComputerOfficersGetEstimatesPlayersTheirRecord) {
  CGameRecord* rec = d.GetGameRecord();
  rec->SetElapsedMonths(30);
  CBushou* ruler = d.GetBushou(0);
  EXPECT_EQ(ruler->GetGold(), 3000);
  ruler->AddSkill(1u << 31);
  EXPECT_EQ(ruler->GetGold(), 6000);
  EXPECT_FALSE(ruler->AddGold(500));
  EXPECT_EQ(ruler->GetGold(), 6000);
  rec->SetElapsedMonths(120);
  EXPECT_EQ(b->GetToshiReputation(city), 30);
  rec->SetElapsedMonths(1000);
  EXPECT_EQ(b->GetToshiReputation(city), 100);
  EXPECT_EQ(b->GetMissionCode(), 255);
  EXPECT_EQ(b->GetMissionHeika(), 8);
  EXPECT_EQ(b->GetToshiKnowledge(city), 6);
  EXPECT_TRUE(b->KnowsToshi(d.GetToshi(9)));
  EXPECT_FALSE(b->KnowsToshi(NoneToshi()));
  b->SetStatusRaw(STATUS_GUNSHI);
  EXPECT_EQ(b->GetGunshiValue(), 60000);
  b->SetStatusRaw(STATUS_IPPAN);
  EXPECT_EQ(b->GetGunshiValue(), 0);
  EXPECT_EQ(b->GetTaishuValue(), 1000);
  EXPECT_STREQ(b->GetTitleOrName(), "b");

  // As a player's officer he answers from his record.
  b->TakePlayerSlot(2);
  ASSERT_TRUE(b->IsPlayer());
  EXPECT_TRUE(b->SetGold(1234));
  EXPECT_EQ(b->GetGold(), 1234);
  EXPECT_EQ(b->GetToshiKnowledge(d.GetToshi(9)), 0);
  EXPECT_FALSE(b->KnowsToshi(d.GetToshi(9)));
  EXPECT_TRUE(b->KnowsToshi(city));  // he stays there
  EXPECT_TRUE(b->AddBattleWins(3));
  EXPECT_EQ(b->GetBattleWins(), 3);
  EXPECT_EQ(ruler->GetBattleWins(), 0);
  EXPECT_TRUE(b->SetPlayerFlag800());
  EXPECT_TRUE(b->TestPlayerFlag800());
  b->SetPlayerTitle("t");
  EXPECT_STREQ(b->GetTitleOrName(), "t");
  // Intimacy with a player's officer is stored in his record, either way round.
  ruler->SetIntimacy(b, 40);
  EXPECT_EQ(b->GetIntimacy(ruler), 40);
  EXPECT_EQ(ruler->GetIntimacy(b), 40);
  EXPECT_EQ(ruler->AddIntimacy(b, 100), 100);
  // Visited marks are kept per player slot.
  ruler->MarkVisitedBy(b);
  EXPECT_TRUE(ruler->WasVisitedBy(b));
  EXPECT_EQ(ruler->GetVisitedMarks(), 1u << 2);
  ruler->MarkVisitedBy(ruler);  // not a player: nothing
  EXPECT_EQ(ruler->GetVisitedMarks(), 1u << 2);
}

TEST_F(OfficerRules, PlayersRememberTheGreatTreasures) {
  b->TakePlayerSlot(0);
  CHistoryList history;
  const int before = b->CollectHistory(history);
  CItem* seal = Treasure(55, 9, 0);
  b->AddItem(seal);
  EXPECT_EQ(doc.services.messages.back(), 47044);
  EXPECT_EQ(doc.services.ReadProfileInt("Item1", 0), 1 << (55 % 32));
  b->RemoveItem(seal);
  EXPECT_EQ(doc.services.messages.back(), 47045);
  EXPECT_EQ(b->CollectHistory(history), before + 2);
}

}  // namespace
