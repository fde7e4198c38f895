// Player slots and the game record.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/support/WorldFixture.h"

namespace {

// Exercises the player slots and the game record: value limits, the calendar, history lines, keyed
// random numbers and the byte layouts of the records. The Players tests share a world with a ruler
// and x in city a and y in city b, and bind an officer to px or py before using anything that
// depends on him. The GameRecord tests build their own world instead. Layout tests write one
// object to a buffer, sometimes alter bytes in it, and read it into another object that may still
// hold older values.
struct Players : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* b = doc.MakeToshi(1, "B");
  // Members are initialised in declaration order, so the cities and the force must stand above the
  // officers created with them.
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "R", STATUS_KUNSHU), a);
  CBushou* x = doc.MakeBushou(10, "X", STATUS_IPPAN, k, a);
  CBushou* y = doc.MakeBushou(11, "Y", STATUS_ZAIYA, nullptr, b);
  CPlayer* px = d.GetPlayer(0);
  CPlayer* py = d.GetPlayer(1);
};

TEST_F(Players, GoldAndCounters) {
  // Setting gold beyond 3000000 is refused with 0, whereas adding stops at the limit: 2999999 + 5
  // gives 3000000.
  EXPECT_EQ(px->SetGold(3000001), 0);
  px->SetGold(2999999);
  EXPECT_EQ(px->AddGold(5), 3000000);
  EXPECT_EQ(px->GetGold(), 3000000);
  EXPECT_EQ(px->SubGold(-5), 3000005);  // computed result; the field refuses it
  EXPECT_EQ(px->GetGold(), 3000000);
  // The counter stops at 255 instead of wrapping, which would leave 44.
  EXPECT_EQ(px->AddCounter(PC_DUELS_WON, 300), 255);
  EXPECT_EQ(px->SetGunshiValue(60001), 0);
  EXPECT_EQ(px->GetTaishuValue(), 1000);
}

TEST_F(Players, IntimacyMirrorsBetweenPlayers) {
  px->SetBushou(x);
  py->SetBushou(y);
  // Both officers are players here, so one store must show up in both slots.
  px->SetIntimacy(y, 40);
  EXPECT_EQ(px->GetIntimacy(y), 40);
  EXPECT_EQ(py->GetIntimacy(x), 40);
  EXPECT_EQ(px->GetIntimacy(x), kIntimacySelf);
  px->SetIntimacy(y, 1);
  EXPECT_EQ(px->SubIntimacy(y, 10), 1);  // never 0
  EXPECT_EQ(py->GetIntimacy(x), 1);
  // Adding stops at kIntimacySelf, the same value an officer has with himself.
  EXPECT_EQ(px->AddIntimacy(y, 60000), kIntimacySelf);
  CBushou* spare = d.GetExtraBushou(0);
  spare->InitSpare("S", "", 3619);
  x->SetCompatibilityRaw(10);
  // The circle has 150 steps: 145 - 10 = 135, and the short way round is 150 - 135 = 15. The
  // expected 40 agrees with (75 - 15) x 2 / 3.
  spare->SetCompatibilityRaw(145);  // distance 15 on the circle
  EXPECT_EQ(px->GetIntimacy(spare), 40);
}

TEST_F(Players, OpeningGoldAndStanding) {
  struct Case {
    int status;
    int grade;
    bool rich;
    // Skill bit 31 marks the rich cases: with the same status and grade 5 it lifts the opening
    // gold from 0 to 1000.
    int gold;
  } cases[] = {
      {STATUS_KUNSHU, 0, true, 3000}, {STATUS_IPPAN, 5, false, 0},   {STATUS_IPPAN, 5, true, 1000},
      {STATUS_IPPAN, 2, false, 700},  {STATUS_ZAIYA, 0, false, 300}, {STATUS_GUNSHI, 0, false, 1500},
  };
  for (const auto& c : cases) {
    // ResetForOfficer works from the officer's present status, grade and skills, so they are set
    // before it runs.
    x->SetStatusRaw(c.status);
    x->SetGradeRaw(c.grade);
    x->SetOwnSkills(c.rich ? (1u << 31) : 0);
    px->SetBushou(x);
    px->ResetForOfficer();
    EXPECT_EQ(px->GetGold(), c.gold) << c.status << "/" << c.grade;
  }
  x->SetStatusRaw(STATUS_GUNSHI);
  x->SetFameRaw(200);
  // The result is not the opening gold, which is 1500 for this status.
  EXPECT_EQ(px->ResetForOfficer(), 500);
  // City a is where x stays and also his force's city; b is neither, so he starts there with
  // nothing.
  EXPECT_EQ(px->GetToshiReputation(a), 30);
  EXPECT_EQ(px->GetToshiReputation(b), 0);
  EXPECT_EQ(px->GetIntimacy(d.GetBushou(0)), 21);  // same force
}

TEST_F(Players, SetsRefuseOutOfRange) {
  px->AddToOwnToshiSet(a);
  EXPECT_TRUE(px->IsInOwnToshiSet(a));
  EXPECT_FALSE(px->IsOutsideMissionToshi(a));
  // The none city is ignored when added, so asking for it afterwards still answers false.
  px->AddToOwnToshiSet(NoneToshi());
  EXPECT_FALSE(px->IsInOwnToshiSet(NoneToshi()));
  px->AddMissionTargetBushou(y);
  px->AddMissionTargetBushou(d.GetExtraBushou(2));  // id 622: refused
  CBushouList list;
  // Only y is counted, because the spare officer's id lies beyond the regular table.
  EXPECT_EQ(px->CollectMissionTargetBushou(list), 1);
  EXPECT_EQ(list.GetHead(), y);
  list.AddTail(x);
  px->SetPlayerBushouSet(list);
  EXPECT_TRUE(px->IsInPlayerBushouSet(x));
  EXPECT_TRUE(px->IsInPlayerBushouSet(y));
  px->MarkToshi(b);
  EXPECT_TRUE(px->IsToshiMarked(b));
  EXPECT_EQ(px->SetToshiReputation(NoneToshi(), 5), 0);
  // Knowledge of a city stops at 6.
  EXPECT_EQ(px->AddToshiKnowledge(b, 9), 6);
  px->MarkVisitedMeishou(d.GetMeishou(29));
  EXPECT_TRUE(px->HasVisitedMeishou(d.GetMeishou(29)));
  px->MarkVisitedMeishou(NoneMeishou());
  EXPECT_FALSE(px->HasVisitedMeishou(NoneMeishou()));
}

// A title fills at most 17 bytes and never ends in half a character,
// whether it is set or read from a record.
TEST_F(Players, TitleKeepsWholeCharactersWithinSeventeenBytes) {
  px->SetBushou(x);
  // Each of these characters takes two bytes. Eight and an X make exactly 17; nine would need 18,
  // and a cut at 17 would split the last one, so 16 bytes remain.
  struct Case {
    const char* given;
    const char* kept;
  } cases[] = {{"天下無雙大將軍名X", "天下無雙大將軍名X"}, {"天下無雙大將軍名號", "天下無雙大將軍名"}};
  for (const Case& c : cases) {
    px->SetTitle(c.given);
    EXPECT_STREQ(px->GetTitle(), c.kept);
    BYTE rec[kPlayerRecordSize];
    ASSERT_TRUE(px->WriteSaveRecord(rec));
    // The 17 title bytes end at 1406, so byte 1407 has to stay zero to close the text.
    EXPECT_EQ(rec[1407], 0);
    ASSERT_TRUE(py->ReadSaveRecord(rec));
    EXPECT_STREQ(py->GetTitle(), c.kept);
  }
  // A record whose field ends in a lead byte reads without it.
  BYTE rec[kPlayerRecordSize];
  ASSERT_TRUE(px->WriteSaveRecord(rec));
  // px still holds the 16-byte title of the second case, so byte 1406 is free, and a lead byte
  // there has no second half.
  rec[1406] = 0xA4;
  ASSERT_TRUE(py->ReadSaveRecord(rec));
  EXPECT_STREQ(py->GetTitle(), "天下無雙大將軍名");
}

TEST_F(Players, RecordsKeepMissionsOnlyInTheExtendedLayout) {
  px->SetBushou(x);
  px->SetGold(1234);
  px->SetTitleFrom("General", 3);
  px->SetIntimacy(y, 77);
  px->SetMissionCode(7);
  px->SetMissionToshi(b);
  px->SetSuperior(d.GetBushou(0));
  px->SetMissionDueYear(200);
  px->SetMissionDueMonth(3);
  px->SetPlayerMark(4);
  px->AddToOtherToshiSet(b);
  BYTE ex[kPlayerRecordExSize];
  ASSERT_TRUE(px->WriteSaveRecordEx(ex));
  EXPECT_EQ(GetU16(ex, 1416), 2402u);
  // Slot 5 has not been used yet, so what it shows below comes from the record.
  CPlayer* q = d.GetPlayer(5);
  ASSERT_TRUE(q->ReadSaveRecordEx(ex));
  EXPECT_EQ(q->GetBushou(), x);
  // Reading a record also binds the officer to the slot that read it: x now points to slot 5, no
  // longer to slot 0.
  EXPECT_EQ(x->GetPlayerIndex(), 5);
  EXPECT_EQ(q->GetGold(), 1234);
  EXPECT_STREQ(q->GetTitle(), "General");
  EXPECT_EQ(q->GetTitleIndex(), 3);
  // 11 is the id of y, for whom px stored 77.
  EXPECT_EQ(q->GetStoredIntimacy(11), 77);
  EXPECT_EQ(q->GetMissionCode(), 7);
  EXPECT_EQ(q->GetMissionToshi(), b);
  EXPECT_EQ(q->GetSuperior(), d.GetBushou(0));
  EXPECT_EQ(q->GetMissionDueYear(), 200);
  EXPECT_EQ(q->GetMissionDueMonth(), 3);
  EXPECT_TRUE(q->IsInOtherToshiSet(b));
  BYTE base[kPlayerRecordSize];
  ASSERT_TRUE(px->WriteSaveRecord(base));
  // q still carries the mission from the extended record, so these checks prove that the base
  // layout resets those fields instead of leaving them alone.
  ASSERT_TRUE(q->ReadSaveRecord(base));
  EXPECT_EQ(q->GetMissionCode(), 255);
  EXPECT_EQ(q->GetPlayerMark(), 255);
  EXPECT_EQ(q->GetMissionToshi(), NoneToshi());
  // The same bytes read as a scenario record give the title index -1, although px held 3 when they
  // were written.
  ASSERT_TRUE(q->ReadScenarioRecord(base));
  EXPECT_EQ(q->GetTaishuValue(), 1000);
  EXPECT_EQ(q->GetTitleIndex(), -1);
  // A due date of 0 must survive the round trip as 0.
  px->SetMissionDueYear(0);
  px->SetMissionDueMonth(0);
  px->WriteSaveRecordEx(ex);
  q->ReadSaveRecordEx(ex);
  EXPECT_EQ(q->GetMissionDueYear(), 0);
  EXPECT_EQ(q->GetMissionDueMonth(), 0);
  EXPECT_FALSE(q->ReadSaveRecordEx(nullptr));
}

TEST(GameRecordCalendar, MonthsYearsAndElapsed) {
  CWorldFixtureDoc doc;
  CGameRecord* r = doc.Data().GetGameRecord();
  r->SetYear(200);
  r->SetMonth(12);
  // The result 1 reports that the year changed.
  EXPECT_EQ(r->AdvanceMonth(), 1);
  EXPECT_EQ(r->GetYear(), 201);
  // The year stays at its upper limit of 1000 when December passes.
  r->SetYear(1000);
  r->SetMonth(12);
  r->AdvanceMonth();
  EXPECT_EQ(r->GetYear(), 1000);
  // The season is (month - 1) / 3 in whole numbers: month 3 gives 0, month 4 gives 1 and month 12
  // gives 3.
  struct Season {
    int month, season;
  } seasons[] = {{1, 0}, {3, 0}, {4, 1}, {9, 2}, {12, 3}};
  for (auto s : seasons) {
    r->SetMonth(s.month);
    EXPECT_EQ(r->GetSeason(), s.season);
  }
  r->SetElapsedMonths(30000);
  // Elapsed months stay between 0 and 30000, whichever way the sum would leave that range.
  EXPECT_EQ(r->AddElapsedMonths(1), 30000);
  EXPECT_EQ(r->SubElapsedMonths(40000), 0);
  r->SetStartYear(0);
  EXPECT_EQ(r->GetStartYear(), 1000);
}

TEST(GameRecordCalendar, DriftGuardsAndEventMarks) {
  CWorldFixtureDoc doc;
  CGameRecord* r = doc.Data().GetGameRecord();
  // Cleared to 0, the values recover; stores outside their ranges are ignored.
  EXPECT_EQ(r->SetDriftLevel(5), 5);
  // Levels run from 1 to 9. A refused store answers with the level still held, here 5.
  EXPECT_EQ(r->SetDriftLevel(10), 5);
  EXPECT_EQ(r->SetDriftLevel(0), 5);
  // The range runs from 4 to 16. The refused 3 answers 0 because nothing valid has been stored
  // yet.
  EXPECT_EQ(r->SetDriftRange(3), 0);
  EXPECT_EQ(r->SetDriftRange(16), 16);
  BYTE rec[kGameRecordSize] = {};
  rec[1572] = 3;
  rec[1573] = 5;
  r->ReadScenarioRecord(rec);
  // Unlike the setters, adding and subtracting stop at the limits: a large step down ends at level
  // 1, and 1 + 20 ends at 9.
  EXPECT_EQ(r->SubDriftLevel(10), 1);
  EXPECT_EQ(r->AddDriftLevel(20), 9);
  EXPECT_EQ(r->SubDriftRange(10), 4);
  EXPECT_EQ(r->AddDriftRange(20), 16);
  SetRandomSeed(99);
  r->RedrawDrift();
  EXPECT_GE(r->GetDriftLevel(), 1);
  EXPECT_LE(r->GetDriftRange(), 16);
  // 159 is the last event mark; 160 is ignored both when set and when asked for.
  r->SetEventDone(159);
  EXPECT_TRUE(r->IsEventDone(159));
  r->SetEventDone(160);
  EXPECT_FALSE(r->IsEventDone(160));
  r->ClearEventDone(159);
  EXPECT_FALSE(r->IsEventDone(159));
}

TEST(GameRecordSettings, MessageSpeedAndConfigFlags) {
  CWorldFixtureDoc doc;
  CGameRecord* r = doc.Data().GetGameRecord();
  // Speed 7 is the default while the profile holds no value.
  EXPECT_EQ(r->GetMessageSpeed(), 7);
  struct Case {
    int speed, wait;
  } cases[] = {{0, 1500}, {14, 4000}, {15, 0x7FFFFFFF}};
  for (auto c : cases) {
    r->SetMessageSpeed(c.speed);
    EXPECT_EQ(r->GetMessageWaitMs(), c.wait);
  }
  EXPECT_EQ(r->SetMessageSpeed(16), 0);
  EXPECT_EQ(r->GetMessageSpeed(), 15);
  // Writing the profile directly goes round the setter's check, so the getter itself must reject
  // 99 and fall back to 7.
  doc.services.WriteProfileInt("MessageSpeed", 99);
  EXPECT_EQ(r->GetMessageSpeed(), 7);
  EXPECT_TRUE(r->IsBGMEnabled());
  EXPECT_TRUE(r->IsSEEnabled());
  // Music and sound effects have separate switches, so turning one off must leave the other on.
  r->DisableBGM();
  r->SetBattleAnimationOff();
  EXPECT_FALSE(r->IsBGMEnabled());
  EXPECT_TRUE(r->IsSEEnabled());
  EXPECT_TRUE(r->IsBattleAnimationOff());
  EXPECT_TRUE(r->IsToshiChoiceFlagClear());
}

TEST(GameRecordHistory, FullRingDropsTheOldest) {
  CWorldFixtureDoc doc;
  CGameRecord* r = doc.Data().GetGameRecord();
  CBushou* b = doc.MakeBushou(3, "B", STATUS_ZAIYA);
  // The mask has one bit per status. This officer's bit is not in it, so no line is written and
  // the mask itself comes back.
  EXPECT_EQ(r->AddHistory(b, "x", 1 << STATUS_KUNSHU, 200, 1), 1 << STATUS_KUNSHU);  // not in the mask
  EXPECT_EQ(r->AddHistory(NoneBushou(), "x", 31, 200, 1), 0);
  int wrapped = 0;
  // The ring holds 799 lines at most, and none of these calls may report a wrap.
  for (int i = 0; i < 799; ++i) wrapped += r->AddHistory(b, "line", 31, 200, 1 + i % 12);
  EXPECT_EQ(wrapped, 0);
  CHistoryList list;
  EXPECT_EQ(r->CollectHistory(b, list), 799);
  // The 800th line moves the tail round to 0 and pushes out the oldest one, so the count below
  // stays at 799.
  EXPECT_EQ(r->AddHistory(b, "newest", 31, -1, -1), 1);  // tail wrapped to 0
  EXPECT_EQ(r->CollectHistory(b, list), 799);
  CString text;
  list.GetTail()->GetText(text);
  EXPECT_EQ(text, "newest");
  // The year passed as -1 is not stored as such; the line reads 200.
  EXPECT_EQ(list.GetTail()->GetYear(), 200);
}

TEST(GameRecordHistory, RemoveCompactsAndPlayerLinesReuseSlots) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CGameRecord* r = d.GetGameRecord();
  CToshi* t = doc.MakeToshi(2, "T");
  CBushou* a = doc.MakeBushou(1, "A", STATUS_ZAIYA, nullptr, t);
  CBushou* b = doc.MakeBushou(2, "B", STATUS_ZAIYA, nullptr, t);
  CBushou* c = doc.MakeBushou(3, "C", STATUS_ZAIYA, nullptr, t);
  for (CBushou* o : {a, b, c}) o->SetBirthYear(180);
  // Each player officer takes two entries in order of writing: a has 0 and 1, b has 2 and 3, c has
  // 4 and 5.
  r->WritePlayerHistory(a);
  r->WritePlayerHistory(b);
  r->WritePlayerHistory(c);
  EXPECT_EQ(d.GetHistory(2)->GetBushou(), b);
  EXPECT_EQ(d.GetHistory(3)->GetBushou(), b);
  EXPECT_STREQ(d.GetHistory(3)->GetTextPtr(), "M46184 2 2");
  r->SetYear(205);
  r->WritePlayerHistory(c);  // rewrites entries 4 and 5 only
  EXPECT_EQ(d.GetHistory(5)->GetYear(), 205);
  // Entry 6 is still empty, so writing c again reused his pair instead of taking a new one.
  EXPECT_EQ(d.GetHistory(6)->GetBushou(), NoneBushou());
  r->AddHistory(a, "a1", 31, 200, 1);
  r->AddHistory(b, "b1", 31, 200, 2);
  r->AddHistory(a, "a2", 31, 200, 3);
  // Removing a closes both gaps: the pairs of b and c move down to 0 and 2, and of the three ring
  // lines only b1 is left, so the tail drops to 1.
  r->RemoveHistoryOf(a);
  EXPECT_EQ(d.GetHistory(0)->GetBushou(), b);
  EXPECT_EQ(d.GetHistory(2)->GetBushou(), c);
  EXPECT_EQ(d.GetHistory(4)->GetBushou(), NoneBushou());
  EXPECT_EQ(r->GetHistoryTail(), 1);
  // The ring starts at entry 16, behind the player entries, so b1 now sits in its first slot.
  EXPECT_STREQ(d.GetHistory(16)->GetTextPtr(), "b1");
}

TEST(GameRecordFile, ChainsDatesRingAndBaseLayout) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CGameRecord* r = d.GetGameRecord();
  CBushou* a = doc.MakeBushou(4, "A", STATUS_ZAIYA);
  r->SetYear(210);
  r->SetMonth(12);
  r->SetChainAOfficer(a);
  r->MarkChainADate1();
  r->SetMissionRandomKey(0xDEAD);
  r->AddHistory(a, "x", 31, 1, 1);
  r->SetComment("　");  // one full-width space
  EXPECT_TRUE(r->HasComment());
  CBushouList order;
  order.AddTail(a);
  r->SetBushouOrder(order);
  BYTE ex[kGameRecordSize];
  ASSERT_TRUE(r->WriteSaveRecordEx(ex));
  EXPECT_EQ(GetU16(ex, 1578), 2531u);
  // The id 4 of officer a is followed by 0xFFFF, which stands for no officer.
  EXPECT_EQ(GetU16(ex, 8), 4u);
  EXPECT_EQ(GetU16(ex, 10), 0xFFFFu);
  CGameRecord copy;
  ASSERT_TRUE(copy.ReadSaveRecordEx(ex));
  EXPECT_EQ(copy.GetChainAOfficer(), a);
  EXPECT_EQ(copy.GetChainADate1Year(), 210);
  EXPECT_EQ(copy.GetChainADate1Month(), 12);
  EXPECT_EQ(copy.GetHistoryTail(), 1);
  EXPECT_EQ(copy.GetCurrentBushou(), a);
  BYTE base[kGameRecordSize];
  ASSERT_TRUE(r->WriteSaveRecord(base));
  // The extended reader accepts a base record too. copy still holds the chain, the history tail
  // and the key from the first read, so these checks show that they are cleared.
  ASSERT_TRUE(copy.ReadSaveRecordEx(base));
  EXPECT_EQ(copy.GetChainAOfficer(), NoneBushou());
  EXPECT_EQ(copy.GetHistoryTail(), 0);
  EXPECT_EQ(copy.GetMissionRandomKey(), 0u);
  PutU16(ex, 1590, 5000);  // a damaged ring position stays inside the ring
  PutU16(ex, 1592, 0xFFFF);
  copy.ReadSaveRecordEx(ex);
  EXPECT_LT(copy.GetHistoryHead(), kHistoryRingSize);
  EXPECT_LT(copy.GetHistoryTail(), kHistoryRingSize);
  CGameRecord empty;
  EXPECT_FALSE(empty.HasComment());
}

TEST(GameRecordKeys, KeyedRandomRepeatsUntilTheKeyChanges) {
  CWorldFixtureDoc doc;
  CGameRecord* r = doc.Data().GetGameRecord();
  r->SetRandomKey(17);
  int first = KeyedRandom(100, 3, 4);
  // The 7 is 3 + 4, the last two arguments. Unsigned arithmetic wraps below zero and the mask
  // keeps 15 bits: 12345 - 1510229 leaves 9444, and 9444 % 100 is 44.
  EXPECT_EQ(first, static_cast<int>(((12345u - 12691u * 7u * 17u) & 0x7FFF) % 100u));
  EXPECT_EQ(KeyedRandom(100, 3, 4), first);
  r->SetRandomKey(0);  // a key of 0 counts as 1
  // With key 1 the same steps leave 21812, so the expected number is 812.
  EXPECT_EQ(KeyedRandom(1000, 3, 4), static_cast<int>(((12345u - 12691u * 7u) & 0x7FFF) % 1000u));
  r->SetRandomKey(17);
  // With a limit of 1 the only possible remainder is 0, whatever the key.
  EXPECT_EQ(KeyedRandom(1, 3, 4), 0);
  r->SetYear(200);
  r->SetMonth(2);
  SetRandomSeed(5);
  r->RenewRandomKey();
  // Year 200 x month 2 x 17 plus the seed 5 makes 6805; the 17 equals the key set above, so that
  // key must be in place before the renewal.
  EXPECT_EQ(r->GetRandomKey(), 200u * 2u * 17u + 5u);
}

}  // namespace
