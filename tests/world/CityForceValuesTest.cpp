// City incomes, balances, flags and tests; force totals, relations and
// list columns.
#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

namespace {

// Checks the figures that cities and forces derive from their stored fields: incomes, costs,
// seasonal events, friendship, hostility and the list columns built on them. Each test starts from
// two cities and a force k, whose ruler, officer 0, sits in city a; b starts without an owner. The
// members are built in declaration order, so doc has to stay first and k has to follow a. A test
// sets raw fields or adds people through Officer(), then reads the derived value back.
struct Values : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "a");
  CToshi* b = doc.MakeToshi(1, "b");
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "r", STATUS_KUNSHU), a);
  // Anyone whose status is at most STATUS_IPPAN joins k, whoever owns t; the others get no force.
  CBushou* Officer(int id, int status, CToshi* t, int soldiers, int salary, int kind = 0) {
    CBushou* o = doc.MakeBushou(id, "o", status, status <= STATUS_IPPAN ? k : nullptr, t);
    o->SetSoldiersRaw(soldiers);
    o->SetSalaryRaw(salary);
    o->SetTroopKindRaw(kind);
    return o;
  }
};

TEST_F(Values, IncomesAndBalances) {
  struct Case {
    int population, commerce, development, gold, food;
  } cases[] = {{250000, 400, 300, 2000, 75000}, {100, 1000, 0, 100, 0}, {50000, 0, 1000, 0, 111500}};
  // The same city serves all three cases, so each case sets all three inputs and nothing carries
  // over from the one before.
  for (const Case& c : cases) {
    a->SetPopulation(c.population);
    a->SetCommerce(c.commerce);
    a->SetDevelopment(c.development);
    EXPECT_EQ(a->GetGoldIncome(), c.gold) << c.population;
    EXPECT_EQ(a->GetFoodIncome(), c.food) << c.population;
  }
  // Without serving officers: no salaries; food for the reserve only.
  b->SetReserveTroops(700);
  Officer(5, STATUS_ZAIYA, b, 900, 90);
  EXPECT_EQ(b->GetSalaries(), 0);
  EXPECT_EQ(b->GetFoodConsumption(), 700);
  Officer(6, STATUS_IPPAN, b, 1000, 30, 2);
  Officer(7, STATUS_TAISHU, b, 2000, 60, 1);
  // 30 + 60 from the two serving officers; the free officer's 90 would make it 180. Soldiers
  // follow the same rule: 1000 + 2000, without his 900.
  EXPECT_EQ(b->GetSalaries(), 90);
  EXPECT_EQ(b->GetSoldiers(), 3000);
  EXPECT_EQ(b->GetSoldiersOfKind(1), 2000);
  EXPECT_EQ(b->GetSoldiersOfKind(5), 0);
  // 3000 serving soldiers plus the 700 of the reserve.
  EXPECT_EQ(b->GetFoodConsumption(), 3700);
  // Commerce 0 brings the gold income to 0, which leaves only the salaries in the balance: 0 - 90.
  b->SetCommerce(0);
  EXPECT_EQ(b->GetGoldBalance(), -90);
  EXPECT_EQ(b->GetFoodBalance(), b->GetFoodIncome() - 3700);
  EXPECT_EQ(b->CountServingBushou(), 2);
  EXPECT_EQ(b->CountZaiyaBushou(), 1);
  EXPECT_EQ(b->CountActiveBushou(), 3);
  EXPECT_TRUE(b->IsHeadServing());
}

TEST_F(Values, SeasonalEventsAndNames) {
  CGameRecord* rec = d.GetGameRecord();
  // These bits stay stored through all four months; what changes is whether the month lets an
  // event count. Month 4 shows all three, month 10 only the plague.
  a->SetEventFlags(0x1 | 0x10 | 0x40);
  struct Case {
    int month;
    bool flood, locusts, plague;
  } cases[] = {{1, false, true, true}, {4, true, true, true}, {7, false, true, true}, {10, false, false, true}};
  for (const Case& c : cases) {
    rec->SetMonth(c.month);
    EXPECT_EQ(a->HasFlood() != 0, c.flood) << c.month;
    EXPECT_EQ(a->HasLocusts() != 0, c.locusts) << c.month;
    EXPECT_EQ(a->HasPlague() != 0, c.plague) << c.month;
  }
  EXPECT_TRUE(a->HasAnyWeatherEvent());
  a->ClearWeatherEvents();
  // Only 0x1 goes, so 0x51 becomes 0x50: the other two events survive the clearing.
  EXPECT_EQ(a->GetEventFlags(), 0x50u);
  EXPECT_FALSE(a->HasMerchant());
  a->SetTravellingMerchant();
  EXPECT_TRUE(a->HasMerchant());
  a->SetDelegation(5);
  EXPECT_STREQ(a->GetDelegationName(), "待命");
  a->SetDelegation(255);                                  // refused: the name stays
  EXPECT_STREQ(a->GetDelegationName(), "待命");
  a->SetTokusan(7);
  EXPECT_EQ(a->GetTokusanPicture(), -1);
  struct Skill {
    int feature, skill;
    bool taught;
  } skills[] = {{3, 1, true}, {0, 1, false}, {4, 31, false}, {0, 3, true}, {4, 3, true}};
  // Feature and skill are judged as a pair: feature 0 refuses skill 1 but teaches skill 3, which
  // feature 4 teaches as well.
  for (const Skill& s : skills) {
    a->SetFeature(s.feature);
    EXPECT_EQ(a->CanLearnSkill(s.skill) != 0, s.taught) << s.feature << "/" << s.skill;
  }
}

TEST_F(Values, OwnersPlayersAndFriends) {
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "g", STATUS_KUNSHU), b);
  EXPECT_TRUE(a->IsRulerToshi());
  EXPECT_FALSE(a->IsSameOwner(b));
  EXPECT_FALSE(a->IsFriendlyTo(b));
  k->SetAlliancePeriod(g, 6);
  EXPECT_TRUE(a->IsFriendlyTo(b));
  EXPECT_TRUE(a->IsFriendlyToKunshu(k));
  EXPECT_FALSE(a->IsSameOwner(NoneToshi()));
  EXPECT_EQ(a->GetFlagNo(), 740);
  EXPECT_EQ(doc.MakeToshi(2, "u")->GetFlagNo(), -1);
  EXPECT_FALSE(a->IsPlayerToshi());
  // p serves g but stays in a, a city of k. That splits the two questions: a holds a player's
  // officer, while b belongs to the force the player serves.
  CBushou* p = doc.MakeBushou(5, "p", STATUS_IPPAN, g, a);
  p->TakePlayerSlot(1);
  EXPECT_TRUE(a->IsPlayerToshi());
  EXPECT_TRUE(a->HasPlayerBushou(p));
  EXPECT_FALSE(a->IsPlayerKunshuToshi());
  EXPECT_TRUE(b->IsPlayerKunshuToshi());
  // The slot with a running mission marks the city for its officer only.
  d.GetPlayer(1)->SetMissionCode(3);
  a->MarkMissionToshiFor(p);
  EXPECT_TRUE(p->IsInMissionToshiSet0(a));
  // Officer 0 holds no player slot, and the call for him takes the mark on a away from p again.
  a->MarkMissionToshiFor(d.GetBushou(0));
  EXPECT_FALSE(p->IsInMissionToshiSet0(a));
}

TEST_F(Values, ForceTotalsRelationsAndHostility) {
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "g", STATUS_KUNSHU), b);
  a->SetGold(3000000);
  b->SetKunshu(k);  // g keeps its ruler but no city
  b->SetGold(3000000);
  a->SetFood(10);
  Officer(5, STATUS_IPPAN, a, 1500, 10);
  // Both cities count now that b has changed hands: 3000000 + 3000000.
  EXPECT_EQ(k->GetTotalGold(), 6000000);
  EXPECT_EQ(k->GetTotalFood(), 10);
  EXPECT_EQ(k->GetTotalSoldiers(), 1500);
  EXPECT_EQ(g->GetTotalGold(), 0);
  EXPECT_TRUE(g->IsKnownBy(d.GetBushou(0)));
  struct Case {
    const CKunshu* other;
    bool friendly, hostile;
  } cases[] = {{k, true, false}, {g, false, true}, {NoneKunshu(), false, true}};
  // NoneKunshu() counts as hostile in this test of relations, although its hostility figure
  // further down is 0.
  for (const Case& c : cases) {
    EXPECT_EQ(k->IsFriendly(c.other) != 0, c.friendly);
    EXPECT_EQ(k->IsHostileTo(c.other) != 0, c.hostile);
  }
  k->SetAlliancePeriod(g, 2);
  EXPECT_FALSE(k->IsHostileTo(g));
  // Hostility: 100 or 200 (the target force) less the friendship.
  k->SetFriendship(g, 30);
  // 100 - 30 = 70. The alliance set just before is still running and takes nothing off.
  EXPECT_EQ(GetHostility(k, g), 70);
  k->SetHostileKunshu(g);
  // Naming g the target raises the base to 200, so 200 - 30 = 170.
  EXPECT_EQ(GetHostility(k, g), 170);
  EXPECT_EQ(GetHostility(k, k), 0);
  EXPECT_EQ(GetHostility(NoneKunshu(), g), 0);
}

TEST_F(Values, ForceColumnsFollowTheCurrentPlayer) {
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "g", STATUS_KUNSHU), b);
  k->SetFriendship(g, 40);
  CString text;
  // No current player: the known columns show their values, hostility 0.
  b->SetGold(77);
  EXPECT_EQ(g->GetColumnValue(35), 77);
  EXPECT_EQ(g->GetColumnValue(43), 0);
  // Friendship is seen from the current player's force. Without a player there is no such side, so
  // the number is -1 and the text turns into dashes.
  EXPECT_EQ(g->GetColumnValue(16), -1);
  g->GetColumnText(16, text);
  EXPECT_STREQ(text, "---");
  // The player rules k.
  CBushou* ruler = d.GetBushou(0);
  // The slot makes the ruler a player, and doc.current makes him the one whose view the columns
  // take.
  ruler->TakePlayerSlot(0);
  doc.current = ruler;
  EXPECT_EQ(g->GetColumnValue(16), 40);
  k->GetColumnText(16, text);
  EXPECT_STREQ(text, "---");
  // 100 less the friendship of 40, as g is not k's target force.
  EXPECT_EQ(g->GetColumnValue(43), 60);
  EXPECT_EQ(k->GetColumnValue(43), 0);
  // The player knows nothing of g's city: its values are hidden.
  EXPECT_EQ(g->GetColumnValue(35), -1);
  g->GetColumnText(35, text);
  EXPECT_STREQ(text, "---------");
  // 620 less the ruler's id, 1, gives 619, so lower ids get higher numbers.
  EXPECT_EQ(g->GetColumnValue(7), 620 - 1);
  EXPECT_EQ(g->GetColumnValue(8), -1);
  g->GetColumnText(8, text);
  EXPECT_STREQ(text, "－－－－");
  EXPECT_EQ(g->GetColumnValue(2), 0x7FFFFFFF);
  EXPECT_EQ(g->GetColumnValue(50), -1);
  EXPECT_EQ(g->GetColumnText(50, text), 0);
  EXPECT_EQ(g->GetColumnValue(14), 0);
  EXPECT_EQ(k->GetColumnValue(14), 1);
  g->GetColumnName(11, text);
  EXPECT_STREQ(text, "算法");
  g->GetColumnName(62, text);
  EXPECT_STREQ(text, "未設定");
  EXPECT_STREQ(KunshuListColumns[11].caption, "進攻地勢力");
  // The table holds one entry past its last column, with width 0; without that entry this index
  // would be out of range.
  EXPECT_EQ(KunshuListColumns[kKunshuColumnCount].width, 0);
  // The width function and the list control's table are separate sources: for column 0 they give 5
  // and 3.
  EXPECT_EQ(GetKunshuColumnWidth(0), 5);
  EXPECT_EQ(KunshuListColumns[0].width, 3);
}

}  // namespace
