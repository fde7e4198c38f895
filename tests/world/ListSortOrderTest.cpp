// The list sorts against a plain insertion sort (stable, the order the game
// has always had) over the sample world: every column of every list kind,
// both directions, by number and by text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "tools/ScenarioKit.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/RecordingDocLink.h"
#include "world/SaveFile.h"

namespace {

class SampleWorldDoc : public CRecordingDocLink {
 public:
  SampleWorldDoc() : m_data(std::make_unique<CGameData>()) {
    m_data->InitRecordIds();
    SetGameDoc(this);
    ReadWholeBody(*m_data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  ~SampleWorldDoc() override { SetGameDoc(nullptr); }
  CGameData* GetGameData() override { return m_data.get(); }

 private:
  std::unique_ptr<CGameData> m_data;
};

std::vector<CGameObject*> Items(const CGameObjectList& list) {
  std::vector<CGameObject*> out;
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetAt(i));
  return out;
}

// The old insertion sort: each row in turn goes behind the last row it need
// not precede (found by halving, the same place the old step-by-step walk
// found); `after` compares rows by their index in `rows`.
template <class After>
std::vector<CGameObject*> InsertionSorted(const std::vector<CGameObject*>& rows, After after) {
  std::vector<std::size_t> v;
  for (std::size_t i = 0; i < rows.size(); ++i)
    v.insert(std::upper_bound(v.begin(), v.end(), i, [&](std::size_t x, std::size_t y) { return after(y, x); }), i);
  std::vector<CGameObject*> out;
  for (std::size_t i : v) out.push_back(rows[i]);
  return out;
}

int CompareText(const CString& a, const CString& b) {
  const int n = std::min(a.GetLength(), b.GetLength());
  const int c = std::memcmp(a.GetString(), b.GetString(), static_cast<std::size_t>(n));
  return c != 0 ? c : a.GetLength() - b.GetLength();
}

template <class List>
void ExpectEveryColumnInTheOldOrder(const char* kind) {
  SCOPED_TRACE(kind);
  List list(10);
  list.SetAll();
  ASSERT_GT(list.GetCount(), 1);
  // Reversed first, so that ties keep an order the sort did not make.
  std::vector<CGameObject*> start = Items(list);
  std::reverse(start.begin(), start.end());
  for (int column = 0; column < 200; ++column) {
    // Each row's number and text read once: the reference sort compares often.
    std::vector<int> value;
    std::vector<CString> text(start.size());
    for (std::size_t i = 0; i < start.size(); ++i) {
      value.push_back(start[i]->GetColumnValue(column));
      start[i]->GetColumnText(column, text[i]);
    }
    // A column that reads the same on every row (or does not exist) has
    // nothing to order.
    const bool sameValue = std::all_of(value.begin(), value.end(), [&](int v) { return v == value[0]; });
    const bool sameText = std::all_of(text.begin(), text.end(), [&](const CString& t) { return t == text[0]; });
    if (sameValue && sameText) continue;
    for (int mode = 0; mode < 2; ++mode) {
      SCOPED_TRACE(testing::Message() << "column " << column << " mode " << mode);
      list.RemoveAll();
      for (CGameObject* e : start) list.AddTail(e);
      ASSERT_EQ(list.SortByColumn(column, mode), 1);
      EXPECT_EQ(Items(list), InsertionSorted(start, [&](std::size_t a, std::size_t b) {
                  return mode == 0 ? value[a] < value[b] : value[a] > value[b];
                }));
      list.RemoveAll();
      for (CGameObject* e : start) list.AddTail(e);
      ASSERT_EQ(list.SortByColumnText(column, mode), 1);
      EXPECT_EQ(Items(list), InsertionSorted(start, [&](std::size_t a, std::size_t b) {
                  const int c = CompareText(text[a], text[b]);
                  return mode == 0 ? c > 0 : c < 0;
                }));
    }
  }
}

TEST(ListSortOrder, EveryColumnOfTheSampleWorldSortsAsBefore) {
  SampleWorldDoc doc;
  ExpectEveryColumnInTheOldOrder<CBushouList>("officers");
  ExpectEveryColumnInTheOldOrder<CToshiList>("cities");
  ExpectEveryColumnInTheOldOrder<CKunshuList>("forces");
  ExpectEveryColumnInTheOldOrder<CItemList>("treasures");
  ExpectEveryColumnInTheOldOrder<CShuuList>("provinces");
}

TEST(ListSortOrder, AnUnknownDirectionOrNoKeyLeavesTheListAlone) {
  SampleWorldDoc doc;
  CToshiList list(10);
  list.SetAll();
  const auto before = Items(list);
  EXPECT_EQ(list.SortByColumn(3, 2), 0);
  EXPECT_EQ(list.SortByColumnText(3, -1), 0);
  EXPECT_EQ(list.Sort0(nullptr, 0), 0);
  EXPECT_EQ(Items(list), before);
}

}  // namespace
