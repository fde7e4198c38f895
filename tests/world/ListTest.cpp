// Entity lists: fills, filters, stable sorts, shuffles, set operations and
// id arrays.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "tests/support/WorldFixture.h"

namespace {

// Builds entity lists from ten treasures and checks what each list operation returns and which ids
// are left, in which order. SetUp gives treasure i the effect i and a name by parity, Of turns ids
// into a list and Ids turns a list back into ids for comparison. The free functions below serve as
// sort keys, filters and sum terms. Each test gets a fresh fixture, but g_keyCalls is global and
// must be reset before it is read.
struct Lists : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  void SetUp() override {
    for (int i = 0; i < 10; ++i) {
      CItem* it = d.GetItem(i);
      it->SetName(i % 2 ? "Odd" : "Even");
      it->SetEffect(i);
    }
  }
  std::vector<int> Ids(const CGameObjectList& l) {
    std::vector<int> ids;
    for (CGameObject* e : l) ids.push_back(e->GetId());
    return ids;
  }
  CItemList Of(std::initializer_list<int> ids) {
    CItemList l;
    for (int i : ids) l.AddTail(d.GetItem(i));
    return l;
  }
};

// Sort key: the treasure's loyalty value.
int Loyalty(ListArg* block) { return ListElement<CItem>(block)->GetLoyaltyValue(); }
// The value after the function in the filter calls arrives in block[1]. A miss gives -1 rather
// than 0, so a filter that took every nonzero answer as a match would fail the counts below.
int EffectAtLeast(ListArg* block) { return ListElement<CItem>(block)->GetEffect() >= block[1] ? 1 : -1; }
int Huge(ListArg*) { return 0x7FFFFFFF; }
int g_keyCalls = 0;
int CountingKey(ListArg* block) {
  ++g_keyCalls;
  return Loyalty(block);
}

TEST_F(Lists, StableSortBothModes) {
  // Treasures 0 and 2 share key 5 and must keep their order both ways: mode 0 sorts downwards to
  // 9, 7, 5, 5 and mode 1 upwards to 5, 5, 7, 9.
  int keys[] = {5, 7, 5, 9};
  for (int i = 0; i < 4; ++i) d.GetItem(i)->SetLoyaltyValue(keys[i]);
  CItemList l = Of({0, 1, 2, 3});
  EXPECT_EQ(l.Sort0(Loyalty, 0), 1);
  EXPECT_EQ(Ids(l), (std::vector<int>{3, 1, 0, 2}));
  l = Of({0, 1, 2, 3});
  EXPECT_EQ(l.Sort0(Loyalty, 1), 1);
  EXPECT_EQ(Ids(l), (std::vector<int>{0, 2, 1, 3}));
  // An unknown mode is refused with 0 and leaves the order as it was.
  EXPECT_EQ(l.Sort0(Loyalty, 2), 0);
  EXPECT_EQ(Ids(l), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(l.Sort0(nullptr, 0), 0);
  CItemList one = Of({4});
  g_keyCalls = 0;
  // A single entry counts as sorted, so the key function is not called.
  EXPECT_EQ(one.Sort0(CountingKey, 0), 1);
  EXPECT_EQ(g_keyCalls, 0);
  l.SortByColumn(0, 1);
  EXPECT_EQ(Ids(l), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Lists, TextSortComparesUnsignedBytesAndPrefixesFirst) {
  d.GetItem(0)->SetName("一");  // a Big5 text sorts after ASCII
  d.GetItem(1)->SetName("ab");
  d.GetItem(2)->SetName("a");
  d.GetItem(3)->SetName("ab");
  CItemList l = Of({0, 1, 2, 3});
  // Text mode 0 sorts upwards, unlike mode 0 of Sort0. The equal names of 1 and 3 keep their order
  // in mode 1 too, so that result is not a plain reversal.
  EXPECT_EQ(l.SortByColumnText(1, 0), 1);
  EXPECT_EQ(Ids(l), (std::vector<int>{2, 1, 3, 0}));
  EXPECT_EQ(l.SortByColumnText(1, 1), 1);
  EXPECT_EQ(Ids(l), (std::vector<int>{0, 1, 3, 2}));
  EXPECT_EQ(l.SortByColumnText(1, 5), 0);
}

TEST_F(Lists, ShuffleAndRandomDrawOnlyWhenTheyMust) {
  CItemList l = Of({0, 1, 2});
  SetRandomSeed(42);
  l.Shuffle(0);
  CItemList one = Of({5});
  one.Shuffle(3);
  // An unchanged seed proves that neither zero steps nor a list of one drew a number.
  EXPECT_EQ(GetRandomSeed(), 42u);
  EXPECT_EQ(Ids(l), (std::vector<int>{0, 1, 2}));
  CItemList empty;
  EXPECT_EQ(empty.GetRandom(), nullptr);
  EXPECT_EQ(one.GetRandom(), d.GetItem(5));
  EXPECT_EQ(GetRandomSeed(), 42u);
  l.Shuffle(1);  // one swap step: two draws
  // This local seed is advanced once for each expected draw and must stay level with the global
  // one.
  std::uint32_t seed = 42;
  RandomNext(seed);
  RandomNext(seed);
  EXPECT_EQ(GetRandomSeed(), seed);
  l.GetRandom();
  RandomNext(seed);
  EXPECT_EQ(GetRandomSeed(), seed);
  std::vector<int> ids = Ids(l);
  // The order after a shuffle is left open; sorting shows only that no entry was lost or doubled.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
}

TEST_F(Lists, FillsAndFilters) {
  CItemList all;
  EXPECT_EQ(all.SetAll(), 10);
  CItemList some;
  // Effects 7, 8 and 9 match. The next call appends treasure 9 a second time, and its result 4 is
  // the whole list's count.
  EXPECT_EQ(some.SetAllIf1(EffectAtLeast, 7, 0), 3);
  EXPECT_EQ(some.SetAllIf1(EffectAtLeast, 9, 1), 4);  // appended
  EXPECT_EQ(all.CountIf1(EffectAtLeast, 5), 5);
  CItemList empty, target = Of({1, 2});
  // An empty source gives 0 although the target keeps its two entries.
  EXPECT_EQ(target.CopyIf1(empty, EffectAtLeast, 0, 1), 0);
  EXPECT_EQ(target.GetCount(), 2);
  target.CopyIf1(all, EffectAtLeast, 8, 0);
  EXPECT_EQ(Ids(target), (std::vector<int>{8, 9}));
  // Ids 4 to 9 get the keys 1, 2, 0, 1, 2, 0. Downwards that makes 5, 8, then 4, 7, then 6, 9,
  // with ties in source order.
  for (int i = 0; i < 10; ++i) d.GetItem(i)->SetLoyaltyValue(i % 3);
  target.CopyIfOrdered1(all, EffectAtLeast, Loyalty, 4, 0, 0);
  EXPECT_EQ(Ids(target), (std::vector<int>{5, 8, 4, 7, 6, 9}));
  target.CopyIfAndSort1(all, EffectAtLeast, Loyalty, 4, 1, 0);
  EXPECT_EQ(Ids(target), (std::vector<int>{6, 9, 4, 7, 5, 8}));
  // Sums over the whole world never overflow.
  EXPECT_EQ(all.SumOf0(Huge), 10LL * 0x7FFFFFFF);
  // Source and target are the same list, so clearing the target before reading the source would
  // give 0 instead of 2.
  CItemList self = Of({1, 2, 3});
  EXPECT_EQ(self.CopyIfAndSort1(self, EffectAtLeast, Loyalty, 2, 0, 0), 2);
}

TEST_F(Lists, OfficerTableWalkStopsAtTheSpareRecords) {
  // Ids 615 to 619 end the regular table and the spare record comes right after; a walk running
  // into it would count 6.
  for (int i = 615; i < 620; ++i) doc.MakeBushou(i, "B", STATUS_ZAIYA);
  d.GetExtraBushou(0)->InitSpare("S", "", 3619);
  CBushouList l;
  EXPECT_EQ(l.SetAll(), 5);
  EXPECT_EQ(l.GetTail()->GetId(), 619);
}

TEST_F(Lists, SetOperations) {
  CItemList a = Of({1, 2, 3, 4}), b = Of({4, 3, 7}), out;
  EXPECT_EQ(out.SetIntersectionOf(a, b), 2);
  EXPECT_EQ(Ids(out), (std::vector<int>{3, 4}));
  CItemList c = Of({1, 2, 3, 4});
  // The in-place form takes the order of its argument, 4 then 3, while SetIntersectionOf keeps the
  // order of its first list.
  c.SetIntersection(b);
  EXPECT_EQ(Ids(c), (std::vector<int>{4, 3}));
  out.SetUnionTo(&a, b);
  EXPECT_EQ(Ids(out), (std::vector<int>{1, 2, 3, 4, 7}));
  out.SetUnionTo(nullptr, b);
  EXPECT_EQ(Ids(out), (std::vector<int>{4, 3, 7}));
  CItemList u = Of({1, 2, 3});
  // The in-place union puts the argument's entries first and then its own missing ones; SetUnionTo
  // starts with its first list.
  u.SetUnion(b);
  EXPECT_EQ(Ids(u), (std::vector<int>{4, 3, 7, 1, 2}));
  u.SetUnion(u);
  EXPECT_EQ(u.GetCount(), 5);
  u.RemoveAll(b);
  EXPECT_EQ(Ids(u), (std::vector<int>{1, 2}));
}

TEST_F(Lists, BasicEditing) {
  CItemList l = Of({1, 2, 3, 4, 5});
  EXPECT_EQ(l.GetAt(-1), nullptr);
  EXPECT_EQ(l.GetAt(5), nullptr);
  EXPECT_EQ(l.GetAt(4), d.GetItem(5));
  EXPECT_EQ(l.Truncate(4), 4);
  EXPECT_EQ(l.KeepLast(3), 3);
  EXPECT_EQ(Ids(l), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(l.DropHead(10), 0);
  CItemList m = Of({1, 2, 3});
  EXPECT_EQ(m.DropTail(1), 2);
  // Appending a list to itself must stop at the two entries it had at the start, or the loop would
  // chase its own tail.
  m.AppendFirst(m, 0x7fffffff);
  EXPECT_EQ(Ids(m), (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(m.Remove(d.GetItem(1)), 1);
  EXPECT_EQ(Ids(m), (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(m.Remove(d.GetItem(9)), 0);
  m.CopyFrom(nullptr);
  EXPECT_TRUE(m.IsEmpty());
  // EffectAtLeast answers only 1 or -1, so 0 shows that it was not called without a block.
  EXPECT_EQ(CallListPredicate0(EffectAtLeast, nullptr), 0);
}

TEST_F(Lists, IdArraysRoundTripAndStayInBounds) {
  CBushouList l;
  for (int id : {5, 600, 17}) l.AddTail(doc.MakeBushou(id, "B", STATUS_ZAIYA));
  // The zero fill makes it visible that every word after the three ids is overwritten with 0xFFFF.
  std::vector<std::uint16_t> words(620, 0);
  EXPECT_EQ(l.ToWordIds(words.data(), 620), 3);
  EXPECT_EQ(words[2], 17);
  EXPECT_EQ(words[3], 0xFFFF);
  EXPECT_EQ(words[619], 0xFFFF);
  CBushouList back;
  EXPECT_EQ(back.SetFromWordIds(words.data(), 620), 3);
  EXPECT_EQ(back.GetAt(1)->GetId(), 600);
  BYTE bytes[3] = {9, 9, 9};
  BYTE guard = 0x5A;
  EXPECT_EQ(l.ToByteIds(bytes, 2), 2);  // never past the array
  EXPECT_EQ(bytes[2], 9);
  EXPECT_EQ(guard, 0x5A);
  std::int32_t ints[2];
  EXPECT_EQ(l.ToIntIds(ints, 2), 2);
  // The id 9999 is out of range and becomes the none officer, while -1 ends the reading, so the 4
  // is not reached.
  std::int32_t bad[] = {3, 9999, -1, 4};
  EXPECT_EQ(back.SetFromIntIds(bad, 4), 2);
  EXPECT_EQ(back.GetAt(1), NoneBushou());
  // A missing array gives 0 and leaves the two entries in place.
  EXPECT_EQ(back.SetFromByteIds(nullptr, 3), 0);
  EXPECT_EQ(back.GetCount(), 2);
}

}  // namespace
