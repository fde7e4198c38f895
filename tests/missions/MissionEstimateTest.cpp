// What the missions estimate from a force's roads (the months to make an
// equipment kind), the skill-holder test, and the shared counts and names.
#include <gtest/gtest.h>

#include "missions/MissionProcess.h"
#include "tests/missions/MissionFixture.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

using namespace mission_test;

namespace {

// Checks the mission estimates and counts on the sample world, with the sources of goods placed by
// hand so that the expected months can be worked out. SetUp loads the world through the base
// fixture, strips the cities, picks a force and builds the route table for its ruler. The tests
// then put specialties and harbours on home_ or on cities that CityAt finds at a known distance.
// The table must be built before CityAt or a distance query runs, and the test about a free
// officer builds it again for him.
class MissionEstimateTest : public MissionTest {
 protected:
  // A ruler with his force's cities; every city made plain (specialty 7, no
  // harbour) so a test places the sources it wants.
  void SetUp() override {
    MissionTest::SetUp();
    for (int i = 0; i < kToshiCount; ++i) {
      D().GetToshi(i)->SetTokusan(7);
      D().GetToshi(i)->SetFeature(0);
    }
    // Takes the first force by id that owns a city and has a valid ruler, since home_ and the
    // route table need both.
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* k = D().GetKunshu(i);
      if (IsValidKunshu(k) && k->GetToshiCount() > 0 && IsValidBushou(k->GetRulerBushou())) {
        force_ = k;
        break;
      }
    }
    // A fatal failure here leaves SetUp before force_ is used, and gtest then skips the test body.
    ASSERT_NE(force_, nullptr);
    ruler_ = force_->GetRulerBushou();
    CToshiList own;
    force_->GetToshiList(own);
    home_ = own.GetAt(0);
    BuildMissionRouteTable(ruler_);
  }
  // The nearest city outside the force that the roads reach, at `steps`.
  CToshi* CityAt(int steps) {
    for (int i = 0; i < kToshiCount; ++i) {
      CToshi* c = D().GetToshi(i);
      if (c->GetKunshu() == force_) continue;
      // A city no road joins to the force keeps kRouteNowhere, so it cannot match an ordinary step
      // count; negative distances are skipped for the same reason.
      int best = kRouteNowhere;
      for (int o = 0; o < kToshiCount; ++o)
        if (D().GetToshi(o)->GetKunshu() == force_ && GetRouteDistance(o, i) >= 0)
          best = std::min(best, GetRouteDistance(o, i));
      // The match is exact and the lowest id wins. With no city at that distance the result is
      // null, so callers assert on it.
      if (best == steps) return c;
    }
    return nullptr;
  }
  CKunshu* force_ = nullptr;
  CBushou* ruler_ = nullptr;
  CToshi* home_ = nullptr;
};

TEST_F(MissionEstimateTest, MonthsCountFiveAStepToEachSourceAndEightForASkill) {
  CSoubi* boat = D().GetSoubi(12);      // specialty 1, made only in harbours
  CSoubi* elephant = D().GetSoubi(10);  // specialties 0 and 4, a tamer, city 34 only
  // Both sources at home: nothing to wait for.
  home_->SetTokusan(1);
  home_->SetFeature(4);
  EXPECT_EQ(GetNearestSpecialtyDistance(ruler_, 1), 0);
  EXPECT_EQ(GetNearestPlaceDistance(ruler_, 1), 0);
  EXPECT_EQ(GetNearestPlaceDistance(ruler_, 0), 0);
  EXPECT_EQ(EstimateSoubiMonths(ruler_, boat), 0);

  // The specialty two steps away, the harbour one step away.
  CToshi* two = CityAt(2);
  CToshi* one = CityAt(1);
  ASSERT_TRUE(two && one);
  home_->SetTokusan(7);
  home_->SetFeature(0);
  two->SetTokusan(1);
  one->SetFeature(4);
  EXPECT_EQ(GetNearestSpecialtyDistance(ruler_, 1), 2);
  // The waits add up: 10 months for the specialty and 5 for the harbour make 15, where taking only
  // the longer wait would give 10.
  EXPECT_EQ(EstimateSoubiMonths(ruler_, boat), 5 * 2 + 5 * 1);

  // No specialty 0 anywhere: beyond reach, the kind is out of the question.
  EXPECT_EQ(GetNearestSpecialtyDistance(ruler_, 0), kRouteNowhere);
  // One missing source is enough to rule the kind out, however near the others are.
  EXPECT_EQ(EstimateSoubiMonths(ruler_, elephant), kSoubiMonthsImpossible);

  // Sources at home and city 34 in the force; only the tamer is missing.
  home_->SetTokusan(0);
  // Specialty 0 at home costs nothing and specialty 4 one step away costs 5 months, which is the 5
  // * 1 in both sums below.
  one->SetTokusan(4);
  CToshi* city34 = D().GetToshi(34);
  CBushouList members;
  force_->GetBushouList(members);
  // Clears the tamer skill from the whole force, as a single holder left over from the scenario
  // would remove the 8 months.
  for (int i = 0; i < members.GetCount(); ++i) members.GetAt(i)->RemoveSkill(1u << 2);
  const int toCity34 = GetNearestPlaceDistance(ruler_, 2);
  if (city34->GetKunshu() == force_) {
    EXPECT_EQ(toCity34, 0);
  }
  // Where city 34 lies depends on the sample world, so the sums are checked only if the roads
  // reach it. At distance 0 they are 13 and then 5; at distance 3, 28 and then 20.
  if (toCity34 != kRouteNowhere) {
    EXPECT_EQ(EstimateSoubiMonths(ruler_, elephant), 5 * 1 + 8 + 5 * toCity34);
    ruler_->AddSkill(1u << 2);
    EXPECT_EQ(EstimateSoubiMonths(ruler_, elephant), 5 * 1 + 5 * toCity34);
  }
}

TEST_F(MissionEstimateTest, ForceWithoutCitiesEstimatesNothing) {
  CBushou* free = nullptr;
  for (int i = 0; i < kBushouCount && !free; ++i)
    if (B(i)->IsZaiya()) free = B(i);
  ASSERT_NE(free, nullptr);
  BuildMissionRouteTable(free);
  // The specialty does exist in the world here, so the result below comes from the free officer
  // having no city to measure from.
  home_->SetTokusan(1);
  EXPECT_EQ(GetNearestSpecialtyDistance(free, 1), kRouteNowhere);
  EXPECT_EQ(EstimateSoubiMonths(free, D().GetSoubi(0)), kSoubiMonthsImpossible);
  EXPECT_EQ(EstimateSoubiMonths(ruler_, NoneSoubi()), kSoubiMonthsImpossible);
}

TEST_F(MissionEstimateTest, SkillHolderMustBeActive) {
  CSoubi* elephant = D().GetSoubi(10);
  // Starts with no holder at all, so each later answer depends only on the skill just added.
  for (int i = 0; i < kBushouCount; ++i) B(i)->RemoveSkill(1u << 2);
  EXPECT_TRUE(SoubiSkillHolderExists(D().GetSoubi(0))) << "no skill needed";
  EXPECT_FALSE(SoubiSkillHolderExists(elephant));
  CBushou* hidden = nullptr;
  CBushou* free = nullptr;
  for (int i = 0; i < kBushouCount; ++i) {
    if (!hidden && B(i)->GetStatus() == STATUS_UNDISCOVERED) hidden = B(i);
    if (!free && B(i)->IsZaiya()) free = B(i);
  }
  ASSERT_TRUE(hidden && free);
  hidden->AddSkill(1u << 2);
  EXPECT_FALSE(SoubiSkillHolderExists(elephant)) << "an undiscovered officer helps nobody";
  // The undiscovered officer keeps his skill, so the change from false to true is due to the free
  // officer alone.
  free->AddSkill(1u << 2);
  EXPECT_TRUE(SoubiSkillHolderExists(elephant)) << "a free officer anywhere will do";
}

TEST_F(MissionEstimateTest, DevelopedCitiesHeldItemsAndAbilityNames) {
  CToshiList own;
  force_->GetToshiList(own);
  for (int i = 0; i < own.GetCount(); ++i) {
    CToshi* c = own.GetAt(i);
    // Both values stand at exactly half of different maxima, 500 of 1000 and 400 of 800, so the
    // test passes at 50 percent and fails at 55 only if each is measured against its own maximum.
    c->SetDevelopmentMax(1000);
    c->SetCommerceMax(800);
    c->SetDevelopment(500);
    c->SetCommerce(400);
    c->SetPublicOrder(90);
  }
  EXPECT_TRUE(IsToshiDeveloped(home_, 50));
  EXPECT_FALSE(IsToshiDeveloped(home_, 55));
  EXPECT_EQ(CountDevelopedToshi(ruler_, 50), own.GetCount());
  // Lowering the order by one from 90 takes just this city out of the count; its development and
  // commerce stay at 50 percent.
  home_->SetPublicOrder(89);
  EXPECT_FALSE(IsToshiDeveloped(home_, 50)) << "order must be above 89";
  EXPECT_EQ(CountDevelopedToshi(ruler_, 50), own.GetCount() - 1);
  EXPECT_FALSE(IsToshiDeveloped(NoneToshi(), 0));

  CItemList items;
  ruler_->CollectItems(items);
  int kind3 = 0;
  for (int i = 0; i < items.GetCount(); ++i)
    if (items.GetAt(i)->GetKind() == 3) ++kind3;
  EXPECT_EQ(CountHeldItemsOfKind(ruler_, 3), kind3);
  EXPECT_EQ(CountHeldItemsOfKind(NoneBushou(), 3), 0);

  EXPECT_STREQ(GetMissionAbilityName(0), "武力");
  EXPECT_STREQ(GetMissionAbilityName(3), "魅力");
  // Indexes 0 to 3 are basic abilities and skills follow at an offset of 4, so 35 is skill 31, the
  // last one.
  EXPECT_STREQ(GetMissionAbilityName(4), SkillName(0));
  EXPECT_STREQ(GetMissionAbilityName(35), SkillName(31));
  EXPECT_STREQ(GetMissionAbilityName(36), "");
  EXPECT_STREQ(GetMissionAbilityName(-1), "");
  EXPECT_TRUE(IsBasicAbility(3));
  EXPECT_FALSE(IsBasicAbility(4));
}

TEST_F(MissionEstimateTest, AssignmentRemembersTheForceOfficersNotAsRecruits) {
  Player(ruler_->GetId());
  CMissionOrderProcess order(7, ruler_, nullptr);
  order.SetMonths(12);
  order.Assign();
  CBushouList members;
  force_->GetBushouList(members);
  CBushouList recorded, recruits;
  EXPECT_EQ(ruler_->CollectMissionTargetBushou(recorded), members.GetCount());
  EXPECT_EQ(ruler_->CollectPlayerBushouSet(recruits), 0);
  // Twelve months from the fixture's date of month 3 in 200 end in the same month of 201.
  EXPECT_EQ(ruler_->GetMissionDueYear(), 201);
  EXPECT_EQ(ruler_->GetMissionDueMonth(), 3);
}

}  // namespace
