// Validity tests, none objects, the record-load flag, preselect hooks and
// the container's accessors.
#include <gtest/gtest.h>

#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"

namespace {

// Exercises the validity checks, the shared none objects, the preselect hook, the lookups of
// CGameData and the cached game document. Tests that need records build a CWorldFixtureDoc on the
// stack and reach its CGameData through Data(), while one test runs with no document and expects
// none objects back. LoadGuard ties BeginRecordLoad and EndRecordLoad to a scope, so the loading
// state ends with the block that opened it. The document test swaps in a finder function and
// counts its calls through globals. The last tests pin the byte totals of the body layouts and the
// bits behind the named flags.
struct LoadGuard {
  LoadGuard() { BeginRecordLoad(); }
  ~LoadGuard() { EndRecordLoad(); }
};

TEST(EntityBase, NoneObjectsNeverPassEvenWhileLoading) {
  CWorldFixtureDoc doc;
  EXPECT_FALSE(IsValidBushou(nullptr));
  EXPECT_FALSE(IsValidBushou(NoneBushou()));
  // From here to the end of the test the loading state is on. It relaxes the name rule for
  // officers, so the checks below show that a none object is turned away whatever that state is.
  LoadGuard load;
  EXPECT_FALSE(IsValidBushou(NoneBushou()));
  EXPECT_FALSE(IsValidToshi(NoneToshi()));
  EXPECT_FALSE(IsValidKunshu(NoneKunshu()));
  EXPECT_FALSE(IsValidShuu(NoneShuu()));
  EXPECT_FALSE(IsValidSoubi(NoneSoubi()));
}

TEST(EntityBase, EmptyNamedOfficerIsValidOnlyWhileLoading) {
  CWorldFixtureDoc doc;
  CBushou* b = doc.Data().GetBushou(5);
  EXPECT_FALSE(IsValidBushou(b));
  {
    // The braces matter: the guard must be gone before the last check, which expects the nameless
    // officer to be refused again.
    LoadGuard load;
    EXPECT_TRUE(IsValidBushou(b));
  }
  EXPECT_FALSE(IsValidBushou(b));
}

TEST(EntityBase, KindsWithoutOwnRuleAreValidWithEmptyNames) {
  CWorldFixtureDoc doc;
  // None of these records is given a name and no load is in progress, yet they pass, unlike the
  // nameless officer above.
  EXPECT_TRUE(IsValidShuu(doc.Data().GetShuu(0)));
  EXPECT_TRUE(IsValidShougun(doc.Data().GetShougun(0)));
  EXPECT_TRUE(IsValidGameRecord(doc.Data().GetGameRecord()));
  EXPECT_TRUE(IsValidSoubi(doc.Data().GetSoubi(3)));
  EXPECT_TRUE(IsValidNenpyou(doc.Data().GetNenpyou(244)));
}

TEST(EntityBase, NoneTableHoldsTheSixteenKindsInOrder) {
  CGameObject* const* t = GetNoneObjectTable();
  // The table order is not the numeric order of the codes: index 3 holds code 4, index 4 holds 3,
  // indexes 5 to 7 run 7, 6, 5, and after 10 the codes jump to 18.
  const int codes[kNoneObjectCount] = {0, 1, 2, 4, 3, 7, 6, 5, 8, 9, 10, 18, 19, 20, 21, 22};
  for (int i = 0; i < kNoneObjectCount; ++i) EXPECT_EQ(t[i]->GetTypeCode(), codes[i]) << i;
  EXPECT_EQ(t[1], NoneBushou());
  EXPECT_EQ(NoneToshi()->GetId(), -1);
}

TEST(EntityBase, ColumnNameDefaultAndSharedTextBuffer) {
  CWorldFixtureDoc doc;
  // Starts non-empty so that the check below proves the call cleared the text rather than left it
  // untouched.
  CString text("x");
  EXPECT_EQ(doc.Data().GetItem(0)->GetColumnName(3, text), 0);
  EXPECT_TRUE(text.IsEmpty());
  const char* a = doc.Data().GetItem(1)->GetColumnTextPtr(0);
  const char* b = doc.Data().GetItem(2)->GetColumnTextPtr(0);
  // Both calls answer the same buffer, so the second overwrites the first: a was fetched for item
  // 1 but now reads "2". A caller must copy the text before asking again.
  EXPECT_EQ(a, b);
  EXPECT_STREQ(a, "2");
}

int PickEven(const CGameObject* e) { return e->GetId() % 2 == 0; }
// In C++ -1 % 2 is -1, so an id of -1 satisfies neither this predicate nor PickEven.
int PickOdd(const CGameObject* e) { return e->GetId() % 2 == 1; }

TEST(EntityBase, PreselectPredicatesNestAndRestore) {
  CWorldFixtureDoc doc;
  CItem* two = doc.Data().GetItem(2);
  EXPECT_FALSE(two->IsPreselected());
  // The setter returns the predicate it replaces, and the caller keeps that to put it back later.
  // Null means that nothing is preselected.
  PreselectPredicate before = SetPreselectPredicate(PickEven);
  EXPECT_EQ(before, nullptr);
  EXPECT_TRUE(two->IsPreselected());
  PreselectPredicate outer = SetPreselectPredicate(PickOdd);
  EXPECT_FALSE(two->IsPreselected());
  // Putting the outer predicate back hands out PickOdd, the one being replaced, and item 2 counts
  // as even again.
  EXPECT_EQ(SetPreselectPredicate(outer), PickOdd);
  EXPECT_TRUE(two->IsPreselected());
  SetPreselectPredicate(before);
  EXPECT_FALSE(two->IsPreselected());
}

TEST(EntityBase, UserDataHoldsAPointer) {
  CWorldFixtureDoc doc;
  CBushou* b = doc.Data().GetBushou(1);
  CShougun* s = doc.Data().GetShougun(0);
  EXPECT_EQ(s->SetUserData(b), b);
  EXPECT_EQ(s->GetUserData(), b);
}

TEST(GameData, AccessorsAnswerNoneForBadIndexes) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  // Index 620 is refused here although a record with id 620 exists: the spare officers are reached
  // only through GetExtraBushou, whose index 0 gives id 620 and index 15 gives 635.
  EXPECT_EQ(d.GetBushou(620), NoneBushou());
  EXPECT_EQ(d.GetBushou(-1), NoneBushou());
  EXPECT_EQ(d.GetExtraBushou(0)->GetId(), 620);
  EXPECT_EQ(d.GetExtraBushou(15)->GetId(), 635);
  EXPECT_EQ(d.GetExtraBushou(16), NoneBushou());
  EXPECT_EQ(d.GetKoutei(1), NoneKoutei());
  EXPECT_EQ(d.GetGameRecord(-1), NoneGameRecord());
  // Each row pairs the last valid index of a table with the first one past it. The lookups run
  // while the array is built; the loop only compares the results.
  struct Case {
    CGameObject* last;
    CGameObject* past;
    CGameObject* none;
    int lastId;
  } cases[] = {
      {d.GetShuu(17), d.GetShuu(18), NoneShuu(), 17},
      {d.GetItem(121), d.GetItem(122), NoneItem(), 121},
      {d.GetKunshu(53), d.GetKunshu(54), NoneKunshu(), 53},
      {d.GetRank(20), d.GetRank(21), NoneRank(), 20},
      {d.GetSpot(191), d.GetSpot(192), NoneSpot(), 191},
      {d.GetShougun(49), d.GetShougun(50), NoneShougun(), 49},
      {d.GetToshi(53), d.GetToshi(54), NoneToshi(), 53},
      {d.GetPlayer(7), d.GetPlayer(8), NonePlayer(), 7},
      {d.GetSoubi(13), d.GetSoubi(14), NoneSoubi(), 13},
      {d.GetMeishou(29), d.GetMeishou(30), NoneMeishou(), 29},
      {d.GetShougou(29), d.GetShougou(30), NoneShougou(), 29},
      {d.GetNewBushou(99), d.GetNewBushou(100), NoneNewBushou(), 99},
      {d.GetNewItem(49), d.GetNewItem(50), NoneNewItem(), 49},
      {d.GetNenpyou(244), d.GetNenpyou(245), NoneNenpyou(), 244},
      {d.GetSenjutsuBattle(19), d.GetSenjutsuBattle(20), NoneSenjutsuBattle(), 19},
      {d.GetHistory(815), d.GetHistory(816), NoneHistory(), 815},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.last->GetId(), c.lastId);
    EXPECT_EQ(c.past, c.none) << c.lastId;
  }
}

TEST(GameData, NoDocumentGivesNoneObjects) {
  EXPECT_EQ(GetGameDoc(), nullptr);
  EXPECT_EQ(DocBushou(3), NoneBushou());
  EXPECT_EQ(GetBushouById(3), NoneBushou());
  CBushouList list(10);
  EXPECT_EQ(list.SetAll(), 0);
}

TEST(GameData, FindFreeKunshu) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  for (int i = 0; i < kKunshuCount; ++i) {
    CBushou* r = doc.MakeBushou(i, "R", STATUS_KUNSHU);
    d.GetKunshu(i)->SetRuler(r);
  }
  EXPECT_EQ(d.FindFreeKunshu(), NoneKunshu());
  // Only the ruler is changed, not force 7 itself, so a force counts as free because of the state
  // of its ruler.
  d.GetBushou(7)->SetStatusRaw(STATUS_DEAD);
  d.GetBushou(7)->Clear();
  EXPECT_EQ(d.FindFreeKunshu(), d.GetKunshu(7));
}

TEST(GameData, CurrentPlayerOfficerMustHoldASlot) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* city = doc.MakeToshi(0, "A");
  CBushou* a = doc.MakeBushou(1, "A", STATUS_ZAIYA, nullptr, city);
  doc.current = a;
  // The document already names this officer as current, but no player slot holds him yet, so the
  // answer is the none officer.
  EXPECT_EQ(d.GetCurrentPlayerBushou(), NoneBushou());
  d.GetPlayer(2)->SetBushou(a);
  EXPECT_EQ(d.GetCurrentPlayerBushou(), a);
  EXPECT_EQ(d.GetCurrentPlayerToshi(), city);
  EXPECT_EQ(d.GetCurrentPlayerKunshu(), NoneKunshu());
  EXPECT_EQ(d.GetPlayerBushou(2), a);
  EXPECT_EQ(d.GetPlayerBushou(3), NoneBushou());
}

TEST(GameData, RebuildFindsStrategistAndTreasureSkills) {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* city = doc.MakeToshi(0, "A");
  CKunshu* k = doc.MakeKunshu(0, doc.MakeBushou(0, "R", STATUS_KUNSHU), city);
  CBushou* g = doc.MakeBushou(1, "G", STATUS_GUNSHI, k, city);
  CItem* it = d.GetItem(3);
  it->SetName("Jade");
  it->AddSkills(0x10);
  g->GetItemChain().Insert(it);
  g->SetBaseAbilityRaw(0, 70);
  d.GetShuu(2)->SetToshi(3, city);
  // Derives the links that were not set directly: the city's province from the province's city
  // list, the force's strategist from the officer's status, and the treasure skills from the
  // officer's item chain.
  d.RebuildAfterLoad();
  EXPECT_EQ(city->GetShuu(), d.GetShuu(2));
  EXPECT_EQ(k->GetGunshi(), g);
  EXPECT_EQ(g->GetItemSkills(), 0x10u);
  EXPECT_EQ(g->GetAbility(0), 70);
}

}  // namespace

namespace {

// The finder takes no arguments, so the test steers and watches it through these two globals.
CWorldFixtureDoc* g_found = nullptr;
int g_finderCalls = 0;
CGameDocLink* FindFixtureDoc() {
  ++g_finderCalls;
  return g_found;
}

TEST(GameDoc, FinderResultIsCachedOnceFound) {
  CWorldFixtureDoc doc;
  // Drops the registered document, so that GetGameDoc has to ask the finder.
  SetGameDoc(nullptr);
  CWorldShellTwin shell;
  shell.find = FindFixtureDoc;
  CUseTwin<CWorldShell> finder(WorldServices().shell, shell);
  g_finderCalls = 0;
  EXPECT_EQ(GetGameDoc(), nullptr);  // nothing found yet: asked again next time
  g_found = &doc;
  EXPECT_EQ(GetGameDoc(), &doc);
  g_found = nullptr;
  EXPECT_EQ(GetGameDoc(), &doc);
  // One call found nothing and one found the document; the third lookup was answered from the
  // cache.
  EXPECT_EQ(g_finderCalls, 2);
}

// The record sizes and counts of each body layout add up to the bodies the
// save and scenario files hold.
TEST(GameData, RecordLayoutsFillTheFileBodies) {
  const int reserved = 42;
  int baseSave = reserved + 18 * kShuuSaveRecordSize + 620 * kBushouRecordSize + kKouteiRecordSize +
                 80 * kItemRecordSize + 54 * kKunshuRecordSize + 21 * kRankSaveRecordSize +
                 50 * kShougunSaveRecordSize + 54 * kToshiSaveRecordSize + 8 * kPlayerRecordSize + kGameRecordSize;
  // Against the base save, this layout has 122 treasures instead of 80 and larger player records,
  // and adds new officers, new items and history.
  int extSave = reserved + 18 * kShuuSaveRecordSize + 620 * kBushouRecordSize + kKouteiRecordSize +
                122 * kItemRecordSize + 54 * kKunshuRecordSize + 21 * kRankSaveRecordSize +
                50 * kShougunSaveRecordSize + 54 * kToshiSaveRecordSize + 8 * kPlayerRecordExSize + kGameRecordSize +
                100 * kNewBushouRecordSize + 50 * kNewItemRecordSize + 816 * kHistoryRecordSize;
  int scenario = reserved + 258 + 18 * kShuuScenarioRecordSize + 620 * kBushouRecordSize + kKouteiRecordSize +
                 80 * kItemRecordSize + 54 * kKunshuRecordSize + 21 * kRankScenarioRecordSize + 192 * kSpotRecordSize +
                 50 * kShougunScenarioRecordSize + 54 * kToshiScenarioRecordSize + 8 * kPlayerRecordSize +
                 kGameRecordSize;
  // The totals catch any size change: one more byte in the officer record would move each of them
  // by 620.
  EXPECT_EQ(baseSave, 104164);
  EXPECT_EQ(extSave, 189896);
  EXPECT_EQ(scenario, 108982);
  EXPECT_EQ(CNewBushou::kRecordSize, kNewBushouRecordSize);
  EXPECT_EQ(CNewItem::kRecordSize, kNewItemRecordSize);
}

TEST(GameData, NamedRuleAndOptionFlags) {
  CWorldFixtureDoc doc;
  CGameRecord* r = doc.Data().GetGameRecord();
  struct Case {
    void (CGameRecord::*set)();
    BOOL (CGameRecord::*test)() const;
    unsigned (CGameRecord::*word)() const;
    unsigned bit;
  } cases[] = {
      {&CGameRecord::SetValuesHidden, &CGameRecord::IsValuesHidden, &CGameRecord::GetOptionFlags, 4},
      {&CGameRecord::SetEventsOff, &CGameRecord::IsEventsOff, &CGameRecord::GetOptionFlags, 16},
      {&CGameRecord::SetAbilityHidden, &CGameRecord::IsAbilityHidden, &CGameRecord::GetRuleFlags, 1},
      {&CGameRecord::SetStateFlag4, &CGameRecord::IsStateFlag4, &CGameRecord::GetRuleFlags, 4},
      {&CGameRecord::SetStateFlag8, &CGameRecord::IsStateFlag8, &CGameRecord::GetRuleFlags, 8},
  };
  for (const auto& c : cases) {
    // Clearing per case lets the word be compared with a single bit; without it the second case
    // would read 4 + 16 = 20.
    r->Clear();
    EXPECT_FALSE((r->*c.test)());
    (r->*c.set)();
    EXPECT_TRUE((r->*c.test)());
    EXPECT_EQ((r->*c.word)(), c.bit);
  }
  EXPECT_TRUE(r->IsValuesShown());
  r->SetValuesHidden();
  EXPECT_FALSE(r->IsValuesShown());
}

}  // namespace
