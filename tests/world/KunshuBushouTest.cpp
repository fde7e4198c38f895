// Force, officer and treasure records.
#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

namespace {

// Checks force, officer and treasure records: the limits of their setters, and what survives being
// written to bytes and read back. The Forces fixture gives its tests three forces, each with its
// own ruler and city; its members are built in declared order, so the document must stay first.
// Round trips write one record and read the bytes into another, so that a field the reader misses
// cannot pass by still holding its old value. Scenario and save readers take the same bytes but
// keep different fields, which several tests show by feeding one buffer to both.
struct Forces : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CKunshu* f = doc.MakeKunshu(0, doc.MakeBushou(0, "F", STATUS_KUNSHU), doc.MakeToshi(0, "A"));
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "G", STATUS_KUNSHU), doc.MakeToshi(1, "B"));
  CKunshu* h = doc.MakeKunshu(2, doc.MakeBushou(2, "H", STATUS_KUNSHU), doc.MakeToshi(2, "C"));
};

TEST_F(Forces, FriendshipIsSymmetricAndClamped) {
  // An out-of-range value reads back as 0, not as the nearest limit. AddFriendship and
  // SubFriendship do stop at the limits: 80 + 30 gives 100, and 3 - 10 gives 0.
  f->SetFriendship(g, 150);
  EXPECT_EQ(f->GetFriendship(g), 0);
  EXPECT_EQ(g->GetFriendship(f), 0);
  f->SetFriendship(g, 80);
  EXPECT_EQ(f->AddFriendship(g, 30), 100);
  EXPECT_EQ(g->GetFriendship(f), 100);
  f->SetFriendship(g, 3);
  EXPECT_EQ(g->SubFriendship(f, 10), 0);
  EXPECT_EQ(f->GetFriendship(g), 0);
  // A force has no friendship with itself, so the 70 is not seen.
  f->SetFriendship(f, 70);
  EXPECT_EQ(f->GetFriendship(f), 0);
  EXPECT_EQ(f->GetFriendshipAt(54), 0);
}

TEST_F(Forces, AlliancesCountDownOneSideAndEndBoth) {
  f->SetAlliancePeriod(g, 1);
  EXPECT_TRUE(g->IsAllied(f));
  // Setting the period wrote both sides, but counting down touches only the side it is called on:
  // f drops to 0 while g still has 1. Each side needs its own call.
  EXPECT_EQ(f->DecAlliancePeriod(g), 0);
  EXPECT_EQ(g->GetAlliancePeriod(f), 1);
  f->SetJointKunshu(g);
  f->SetAttackTarget(d.GetToshi(2));
  h->SetJointKunshu(f);
  g->SetJointKunshu(f);
  // Ends the period on both sides and also clears the joint plans the two had with each other,
  // along with f's attack target.
  f->EndAlliance(g);
  EXPECT_EQ(g->GetAlliancePeriod(f), 0);
  EXPECT_EQ(f->GetJointKunshu(), NoneKunshu());
  EXPECT_EQ(f->GetAttackTarget(), NoneToshi());
  EXPECT_EQ(g->GetJointKunshu(), NoneKunshu());
  EXPECT_EQ(h->GetJointKunshu(), f);  // a plan with a third force stays
  EXPECT_EQ(f->AddAlliancePeriod(g, 100), 60);
}

TEST_F(Forces, RangedFieldsRefuseOutOfRange) {
  f->SetJointPeriod(4);
  // Set and Sub treat bad values differently: setting 7 is refused and the 4 stays, while 1 - 2
  // stops at 0. Both return the value held afterwards.
  EXPECT_EQ(f->SetJointPeriod(7), 4);
  f->SetJointPeriod(1);
  EXPECT_EQ(f->SubJointPeriod(2), 0);
  EXPECT_EQ(f->AddCourtContribution(300), 250);
  EXPECT_EQ(f->SetCourtContribution(251), 250);
  EXPECT_EQ(f->AddBreachCount(300), 255);
  EXPECT_EQ(f->SubJointKeptCount(5), 0);
  EXPECT_EQ(f->SetStrategyPolicy(9), 0);
  f->SetRank(NoneRank());
  // A force without a rank answers the real record 20 instead of the none object.
  EXPECT_EQ(f->GetRank(), d.GetRank(20));
  EXPECT_FALSE(f->HasTopRank());
  f->SetRank(d.GetRank(0));
  EXPECT_TRUE(f->HasTopRank());
}

TEST_F(Forces, CustomNameRefusesLongNames) {
  EXPECT_STREQ(f->GetDisplayName(), "F");
  EXPECT_TRUE(f->SetCustomName("Wei"));
  // At 13 bytes the name is refused whole, not cut short, and the earlier name stays.
  EXPECT_FALSE(f->SetCustomName("ThirteenBytes"));
  EXPECT_STREQ(f->GetDisplayName(), "Wei");
  // An empty name is accepted and removes the custom name, after which the ruler's name is shown
  // again, as at the start.
  EXPECT_TRUE(f->SetCustomName(""));
  EXPECT_FALSE(f->HasCustomName());
}

TEST_F(Forces, RecordRoundTripAndScenarioIgnoresPlanWord) {
  f->SetFriendship(g, 77);
  f->SetAlliancePeriod(h, 12);
  f->SetCustomName("Wei");
  f->SetPlanWord(0x10000005);
  f->SetFlagBits(0x4100);
  f->SetProductionFlags(0xBEEF);
  f->SetRank(d.GetRank(4));
  CBushou* s = doc.MakeBushou(5, "S", STATUS_GUNSHI, f, d.GetToshi(0));
  f->SetGunshi(s);
  BYTE rec[kKunshuRecordSize];
  ASSERT_TRUE(f->WriteSaveExRecord(rec));
  // Friendship takes one byte per force from offset 24 and alliance periods one per force from 79,
  // so force 1 is at 25 and force 2 at 81. The rank id is at 138.
  EXPECT_EQ(rec[24 + 1], 77);
  EXPECT_EQ(rec[79 + 2], 12);
  EXPECT_EQ(rec[138], 4);
  CKunshu* c = d.GetKunshu(10);
  ASSERT_TRUE(c->ReadSaveRecord(rec));
  EXPECT_EQ(c->GetRuler(), d.GetBushou(0));
  EXPECT_EQ(c->GetGunshi(), s);
  EXPECT_EQ(c->GetFriendship(g), 77);
  EXPECT_STREQ(c->GetCustomName(), "Wei");
  EXPECT_EQ(c->GetPlanWord(), 0x10000005u);
  // The hostile force is taken from the low part of the plan word: 0x10000005 gives force 5.
  EXPECT_EQ(c->GetHostileKunshu(), d.GetKunshu(5));
  EXPECT_TRUE(c->IsTurnSkipped());
  EXPECT_EQ(c->GetProductionFlags(), 0xBEEFu);
  EXPECT_EQ(c->GetToshiChain().GetHead(), d.GetToshi(0));
  // The same bytes read as a scenario leave the plan word at 0.
  ASSERT_TRUE(c->ReadScenarioRecord(rec));
  EXPECT_EQ(c->GetPlanWord(), 0u);
  // Damages three bytes to show the fallbacks: rank 255 becomes record 20, friendship 200 reads as
  // 0, and joint force 99 becomes the none force.
  rec[138] = 255;
  rec[24 + 1] = 200;
  rec[134] = 99;  // no such force
  c->ReadSaveRecord(rec);
  EXPECT_EQ(c->GetRank(), d.GetRank(20));
  EXPECT_EQ(c->GetFriendship(g), 0);
  EXPECT_EQ(c->GetJointKunshu(), NoneKunshu());
  BYTE again[kKunshuRecordSize];
  c->WriteSaveRecord(again);
  // The getter hides the bad friendship, but the record keeps the byte, so writing does not change
  // it.
  EXPECT_EQ(again[24 + 1], 200);  // carried as stored
  f->SetRank(NoneRank());
  d.GetRank(20)->SetId(20);
}

TEST_F(Forces, FoundingTakesPreferredFlagAndFriendship50) {
  CBushou* founder = doc.MakeBushou(13, "N", STATUS_IPPAN, f, d.GetToshi(0));
  CKunshu* n = d.FindFreeKunshu();
  ASSERT_EQ(n, d.GetKunshu(3));
  // Besides making the officer ruler, this sets his status, flag and rank, and a friendship of 50
  // in both directions with the other forces.
  n->Found(founder);
  EXPECT_EQ(n->GetFlagNumber(), 29);
  EXPECT_EQ(n->GetRuler(), founder);
  EXPECT_EQ(founder->GetStatusRaw(), STATUS_KUNSHU);
  EXPECT_EQ(n->GetRank(), d.GetRank(20));
  EXPECT_EQ(n->GetFriendship(f), 50);
  EXPECT_EQ(g->GetFriendship(n), 50);
  CBushou* other = doc.MakeBushou(16, "M", STATUS_IPPAN, f, d.GetToshi(0));
  d.GetKunshu(4)->Found(other);  // 29 is taken now: the lowest free number
  EXPECT_EQ(d.GetKunshu(4)->GetFlagNumber(), 3);
}

TEST(Officer, RecordReadingRules) {
  CWorldFixtureDoc doc;
  // The zero fill also ends the name pieces, which are copied without a terminator. GetName joins
  // the pieces at 46 and 52, GetNameWithAzana those at 46 and 58.
  BYTE rec[kBushouRecordSize] = {};
  std::memcpy(rec + 46, "Cao", 3);
  std::memcpy(rec + 52, "Cao", 3);
  std::memcpy(rec + 58, "Meng", 4);
  rec[76] = STATUS_ZAIYA;
  rec[77] = 0xFF;
  rec[78] = 60;  // no such city
  PutU16(rec, 4, 0xFFFF);
  // Training needs soldiers: with none, the 70 stored at 91 reads as 0 and is written back as 0.
  PutU16(rec, 16, 0);  // no soldiers
  rec[91] = 70;
  PutU16(rec, 42, 250);
  PutU16(rec, 44, 0xFFFF);
  rec[99] = 9;
  rec[79] = 90;
  rec[98] = 0xFF;
  PutU32(rec, 102, 0xABCD);
  rec[106] = 55;
  CBushou* b = doc.Data().GetBushou(1);
  ASSERT_TRUE(b->ReadScenarioRecord(rec));
  EXPECT_STREQ(b->GetName(), "CaoCao");
  EXPECT_STREQ(b->GetNameWithAzana(), "CaoMeng");
  EXPECT_EQ(b->GetKunshu(), NoneKunshu());
  EXPECT_EQ(b->GetToshi(), NoneToshi());
  EXPECT_EQ(b->GetFace(), -1);
  EXPECT_EQ(b->GetTrainingRaw(), 0);
  EXPECT_EQ(b->GetDislikeMonths(), 0);
  EXPECT_EQ(b->GetActionPointsRaw(), 250);
  EXPECT_EQ(b->GetAbility(0), 90);
  // The scenario reader skips the order word at 102 and the knowledge at 106; the save reader
  // below keeps both.
  EXPECT_EQ(b->GetOrderWord(), 0u);
  EXPECT_EQ(b->GetKnowledge(0), 0);
  ASSERT_TRUE(b->ReadSaveExRecord(rec));
  // The save reader caps action points at 200, while the scenario reader let 250 through.
  EXPECT_EQ(b->GetActionPointsRaw(), 200);
  EXPECT_EQ(b->GetOrderWord(), 0xABCDu);
  EXPECT_EQ(b->GetKnowledge(0), 55);
  // Reading as a scenario again brings back the 250, so the 200 found in the output below comes
  // from the cap applied on writing.
  ASSERT_TRUE(b->ReadScenarioRecord(rec));
  BYTE out[kBushouRecordSize];
  ASSERT_TRUE(b->WriteSaveRecord(out));
  EXPECT_EQ(GetU16(out, 42), 200u);
  EXPECT_EQ(out[77], 0xFF);
  EXPECT_EQ(out[91], 0);
  EXPECT_EQ(out[106], 0);
  EXPECT_EQ(GetU16(out, 4), 0xFFFFu);
  EXPECT_FALSE(b->ReadSaveRecord(nullptr));
}

TEST(Officer, SaveRoundTripKeepsEveryStoredField) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* t = doc.MakeToshi(4, "T");
  CKunshu* k = doc.MakeKunshu(2, doc.MakeBushou(0, "R", STATUS_KUNSHU), t);
  CBushou* b = doc.MakeBushou(7, "Zhao", STATUS_IPPAN, k, t);
  b->SetAzana("Zi");
  b->SetReading("zhaoyun");
  b->SetFace(81);
  // Without soldiers the training set next would read back as 0.
  b->SetSoldiersRaw(3000);
  b->SetTrainingRaw(66);
  b->SetShougun(d.GetShougun(12));
  b->SetDislikedBushou(d.GetBushou(0));
  b->SetDislikeMonths(4);
  // Sets the highest and the lowest bit, so a lost top bit or a narrowed field would show.
  b->SetOwnSkills(0x80000001u);
  b->SetDuty(9);
  b->SetHealth(3);
  b->SetTigerMark();
  b->SetKnowledgeRaw(3, 44);
  b->SetVisitedMarks(0x81);
  b->SetPersonId(311);
  d.GetItem(6)->SetName("Spear");
  b->GetItemChain().Insert(d.GetItem(6));
  BYTE rec[kBushouRecordSize];
  ASSERT_TRUE(b->WriteSaveExRecord(rec));
  CBushou* c = d.GetBushou(8);
  ASSERT_TRUE(c->ReadSaveExRecord(rec));
  EXPECT_STREQ(c->GetName(), "Zhao");
  EXPECT_STREQ(c->GetReading(), "zhaoyun");
  EXPECT_EQ(c->GetFace(), 81);
  // Face numbers and image ids are not a fixed distance apart: face 81 is image 3700, while face 0
  // is image 3000.
  EXPECT_EQ(c->GetFaceImageId(), 3700);
  EXPECT_EQ(c->GetKunshu(), k);
  EXPECT_EQ(c->GetToshi(), t);
  EXPECT_EQ(c->GetTrainingRaw(), 66);
  EXPECT_EQ(c->GetShougun(), d.GetShougun(12));
  EXPECT_EQ(c->GetDislikeMonths(), 4);
  EXPECT_EQ(c->GetOwnSkills(), 0x80000001u);
  EXPECT_EQ(c->GetDuty(), 9);
  EXPECT_EQ(c->GetHealth(), 3);
  EXPECT_TRUE(c->HasTigerMark());
  EXPECT_EQ(c->GetKnowledge(3), 44);
  EXPECT_EQ(c->GetVisitedMarks(), 0x81u);
  EXPECT_EQ(c->GetPersonId(), 311);
  EXPECT_EQ(c->GetItemChain().GetHead(), d.GetItem(6));
  EXPECT_EQ(c->GetNextBushou(), b->GetNextBushou());
}

TEST(Officer, NamesAndBitFields) {
  CWorldFixtureDoc doc;
  CBushou* b = doc.Data().GetBushou(3);
  EXPECT_FALSE(b->SetSei("Toolong"));
  EXPECT_FALSE(b->SetSei(nullptr));
  EXPECT_TRUE(b->SetSei("張"));
  EXPECT_TRUE(b->SetMei("飛"));
  EXPECT_STREQ(b->GetName(), "張飛");
  EXPECT_FALSE(b->SetReading("elevenbytes"));
  b->SetCalm(8);  // out of the field's count: refused
  EXPECT_EQ(b->GetCalm(), 0);
  b->SetCalm(7);
  b->SetBravery(5);
  // Calm is read again after bravery is set, to show that writing one field leaves the other
  // alone.
  EXPECT_EQ(b->GetCalm(), 7);
  EXPECT_EQ(b->GetBravery(), 5);
  b->SetPersonalityBits(0x000F);
  b->SetStrategyTendency(6);
  EXPECT_EQ(b->GetStrategyTendency(), 6);
  b->SetStateBits(0x0007);  // a stored 7 reads as 0
  EXPECT_EQ(b->GetStrategyTendency(), 0);
  b->SetSubordinateValue(8);
  EXPECT_EQ(b->GetSubordinateValue(), 8);
  b->SetSubordinateValue(9);
  EXPECT_EQ(b->GetSubordinateValue(), 8);
}

TEST(Officer, SpareRecordsValidityAndLookup) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  EXPECT_EQ(GetBushouById(620), NoneBushou());
  EXPECT_EQ(GetBushouById(-1), NoneBushou());
  CBushou* tiger = d.GetExtraBushou(0);
  tiger->InitSpare("虎", "", 3000);
  EXPECT_EQ(tiger->GetFace(), 0);
  EXPECT_TRUE(IsValidBushou(tiger));
  EXPECT_FALSE(IsRecordLoading());
  tiger->InitSpare("X", "Y", 3700);
  EXPECT_EQ(tiger->GetFace(), 81);
  // The call has no effect on a regular record, so officer 5 stays nameless and invalid.
  d.GetBushou(5)->InitSpare("X", "Y", 3700);  // only spare records
  EXPECT_FALSE(IsValidBushou(d.GetBushou(5)));
  CBushou* n = doc.MakeBushou(530, "N", STATUS_ZAIYA);
  CBushou* h = doc.MakeBushou(100, "H", STATUS_ZAIYA);
  n->MarkRemovedNewBushou();
  h->MarkRemovedNewBushou();
  // The removal mark makes officer 530 invalid but not officer 100, so it counts only for part of
  // the id range. While records load it is ignored.
  EXPECT_FALSE(IsValidBushou(n));
  EXPECT_TRUE(IsValidBushou(h));
  BeginRecordLoad();
  EXPECT_TRUE(IsValidBushou(n));
  EndRecordLoad();
  d.GetBushou(9)->Clear();
  // A cleared officer is not all zeros: his grade is 4 and his status is dead.
  EXPECT_EQ(d.GetBushou(9)->GetGradeRaw(), 4);
  EXPECT_EQ(d.GetBushou(9)->GetStatusRaw(), STATUS_DEAD);
}

TEST(Treasure, RecordPriceAndColumns) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CItem* it = d.GetItem(5);
  it->SetPicture(71);
  EXPECT_EQ(it->GetImageId(), 3159);
  it->SetPicture(72);
  EXPECT_EQ(it->GetImageId(), -1);
  EXPECT_EQ(d.GetItem(6)->GetImageId(), -1);
  CBushou* trader = doc.MakeBushou(1, "T", STATUS_ZAIYA);
  trader->SetOwnSkills(1u << 3);
  it->SetLoyaltyValue(1);
  EXPECT_EQ(it->GetPriceFor(trader), 70);
  it->SetLoyaltyValue(0);
  // The price never reaches 0 here: a loyalty value of 1 gives 70, and 0 still gives 1.
  EXPECT_EQ(it->GetPriceFor(trader), 1);
  BYTE rec[kItemRecordSize] = {};
  std::memcpy(rec + 8, "Seal", 4);
  rec[24] = 255;
  PutU16(rec, 4, 0xFFFF);
  rec[28] = 200;
  ASSERT_TRUE(it->ReadScenarioRecord(rec));
  EXPECT_EQ(it->GetKind(), 10);
  EXPECT_EQ(it->GetNextItem(), NoneItem());
  rec[24] = 12;
  it->ReadSaveRecord(rec);
  // The save reader keeps kind 12, which has no name, whereas the scenario reader turned 255 into
  // 10.
  EXPECT_EQ(it->GetKind(), 12);
  EXPECT_STREQ(it->GetKindName(), "");
  CString text;
  CItem* seal = d.GetItem(20);
  seal->SetName("Seal");
  seal->SetKind(9);
  seal->GetColumnText(11, text);
  EXPECT_EQ(text, "+100");
  CItem* t54 = d.GetItem(54);
  t54->SetName("Seal");
  t54->SetKind(9);
  t54->GetColumnText(11, text);
  // Same name and kind as item 20, but no plus sign: the text also depends on which record it is.
  EXPECT_EQ(text, "100");
  seal->GetColumnText(8, text);
  EXPECT_EQ(text, "---");
  EXPECT_EQ(seal->GetColumnValue(6), -1);
  seal->SetHolder(trader);
  // A treasure without a holder gives -1; held by officer 1 it gives 619, which is 620 - 1.
  EXPECT_EQ(seal->GetColumnValue(6), 619);
  EXPECT_FALSE(d.GetItem(10)->SetDescription("x"));
  EXPECT_TRUE(d.GetItem(80)->SetDescription("Made by a smith"));
  EXPECT_TRUE(d.GetItem(80)->GetDescription(text));
  EXPECT_EQ(text, "Made by a smith");
}

}  // namespace
