/*
 * Drives the list controls through simulated mouse and keyboard input and checks what they then
 * report or paint: rows, row states, sort order, columns, beeps and screen pixels. The usual path
 * is to create a list under the fixture's parent window, fill it from an object list, inject
 * input, let the message queue drain and only then read the result. Row states are compared as
 * plain numbers: 0 for a row without a box, 1 unchecked, 2 checked and 3 unavailable. Two further
 * groups of checks work on static data, one on the column and tab tables and one on the state
 * bitmap. Hand-made rows stand in for game objects where a test needs exact values or bytes.
 */
#include <climits>
#include <functional>
#include <vector>

#include "tests/ui/ListTestSupport.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"

namespace {

// A row object whose column 0 is a chosen value and text.
class FakeRow : public CGameObject {
 public:
  // The text pointer is kept, not copied, so the string passed in must outlive the row. The tests
  // pass literals, or the buffer of a local string declared before the row.
  FakeRow(int id, LONG value, const char* text) : m_id(id), m_value(value), m_text(text) {}
  int GetTypeCode() const override { return TYPE_BUSHOU; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  // The column index is ignored, so a row gives the same value in whichever column is sorted or
  // read. A change in row order then comes from the sort itself and not from the column picked.
  LONG GetColumnValue(int) const override { return m_value; }
  int GetColumnText(int, CString& text) const override {
    text = m_text;
    return 1;
  }

 private:
  int m_id;
  LONG m_value;
  const char* m_text;
};

// The last entry, with an empty caption and zero width, ends the table and is included in the
// count of 3 passed to the constructor. Real column ids here are therefore 0 and 1.
const ListColumnDef kFakeColumns[] = {{"A", 4, 0}, {"B", 4, 1}, {"", 0, 0}};
const BYTE kFakeTab0[] = {1};
const BYTE kFakeTab1[] = {0, 1};
// The two tabs differ in their first id: tab 0 starts with column 1 and tab 1 with column 0. The
// sort test relies on this to put a different column id first after a tab change.
const ListTabDef kFakeTabs[] = {{1, kFakeTab0, "x"}, {2, kFakeTab1, "y"}};
const ListTabSet kFakeTabSet = {2, kFakeTabs, 0};

class GameListCtrlTest : public ListTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so its support is in place before the parent window is created.
    // A failed assertion here still leads to TearDown, which is why that method checks the handle
    // before destroying the window.
    ListTest::SetUp();
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, nullptr, nullptr));
  }
  void TearDown() override {
    // The parent goes while the base fixture is still up. Lists are locals of the test bodies, so
    // their destructors have already run by this time.
    if (parent_.m_hWnd) parent_.DestroyWindow();
    ListTest::TearDown();
  }
  void Make(CGameListCtrl& list) {
    // A failed ASSERT leaves only this helper, not the calling test, which would carry on with a
    // list that has no window. The control is 600 pixels wide inside a 640-pixel parent, and the
    // drawing test depends on that width.
    ASSERT_TRUE(list.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 600, 360), &parent_, 6800));
    list.PrepareWindow();
    Drain();  // on the screen (a frame presented) before it is clicked
  }
  static std::vector<int> States(CGameListCtrl& list) {
    std::vector<int> s;
    // Reads the states from the top row down, so a whole list can be compared with one literal
    // such as {2, 1, 1}.
    for (int i = 0; i < list.GetItemCount(); ++i) s.push_back(list.GetRowState(i));
    return s;
  }
  CWnd parent_;
};

TEST_F(GameListCtrlTest, FillShowsTheDefaultColumnAndTheTabWithRowsInListOrder) {
  CBushouListCtrl list;
  Make(list);
  CBushouList officers = Officers(6);
  // The arguments after the objects are the maximum number of checks, an optional test for
  // unavailable rows and the tab to show. Here -1 names no tab, and a first fill without a custom
  // tab then falls back to tab 0.
  EXPECT_EQ(list.SetObjectList(officers, 0, nullptr, -1), 1);
  EXPECT_EQ(list.GetCurrentTab(), 0);
  ASSERT_EQ(list.GetItemCount(), 6);
  // The default column (name) and the nine columns of the first tab.
  EXPECT_EQ(list.GetColumnWidth(0), 8 * 10 + 2);  // 9 + 1 cells, plus the 2-pixel slice
  for (int c = 0; c < 10; ++c) EXPECT_TRUE(list.GetColumnWidth(c) > 0) << c;
  // Tab 0 has nine column ids and the default column comes before them, so positions 0 to 9 exist
  // and position 10 reports width 0.
  EXPECT_EQ(list.GetColumnWidth(10), 0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(list.GetRowObject(i), officers.GetAt(i));
    // Column 2 is the default column of the officer tables and 42 is the first id of tab 0, so
    // they land at positions 0 and 1.
    EXPECT_EQ(std::string(list.GetItemText(i, 0)), std::string(officers.GetAt(i)->GetColumnTextPtr(2)));
    EXPECT_EQ(std::string(list.GetItemText(i, 1)), std::string(officers.GetAt(i)->GetColumnTextPtr(42)));
  }
  // Refilling keeps the tab shown; an empty list leaves the columns.
  list.SelectTab(2);
  CBushouList none(10);
  list.SetObjectList(none, 3, nullptr, -1);
  EXPECT_EQ(list.GetCurrentTab(), 2);
  EXPECT_EQ(list.GetItemCount(), 0);
  // With a maximum of 3 the first column makes room for a 16-pixel check box instead of the
  // 2-pixel slice, giving 96 pixels rather than 82. This holds even though the list is empty.
  EXPECT_EQ(list.GetColumnWidth(0), 8 * 10 + 16);  // the check box column
  // Tab 2 has ten ids against the nine of tab 0, so with the default column in front position 10
  // now exists. A width here shows that the refill kept the columns of tab 2.
  EXPECT_TRUE(list.GetColumnWidth(10) > 0);
  CBushouList out(10);
  EXPECT_EQ(list.GetCheckedObjects(out), 0);
  // The first fill without a tab shows the custom tab when there is one.
  CBushouListCtrl custom;
  const BYTE ids[] = {12, 15};
  EXPECT_FALSE(custom.SetCustomTab(nullptr, 2, "x"));
  EXPECT_FALSE(custom.SetCustomTab(ids, 0, "x"));
  // A null id array or a count of 0 is refused. The accepted tab is set before the window exists
  // and must still be there when the first fill chooses a tab.
  EXPECT_TRUE(custom.SetCustomTab(ids, 2, "x"));
  custom.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &parent_, 6801);
  custom.SetObjectList(officers, 0, nullptr, -1);
  EXPECT_EQ(custom.GetCurrentTab(), CGameListCtrl::kCustomTab);
  // The officer tab set has seven tabs of its own; the custom one makes eight.
  EXPECT_EQ(custom.GetTabCount(TRUE), 8);
  // Position 0 is the default column, so ids {12, 15} sit at positions 1 and 2. Past the last
  // position the lookup gives -1, as for position 10 of tab 0 below.
  EXPECT_EQ(custom.GetColumnIdAt(CGameListCtrl::kCustomTab, 2), 15);
  EXPECT_EQ(custom.GetColumnIdAt(0, 0), 2);
  EXPECT_EQ(custom.GetColumnIdAt(0, 10), -1);
}

TEST_F(GameListCtrlTest, UnavailableRowsAndTheTestPutBack) {
  // Static because the predicates are passed as plain function pointers: a lambda converts to one
  // only if it captures nothing, and it can still name a static variable.
  static CGameObject* blocked = nullptr;
  auto previous = [](const CGameObject*) { return 7; };
  // Installs a recognisable predicate beforehand, so that the test can tell whether a fill with
  // its own predicate puts the earlier one back.
  SetPreselectPredicate(previous);
  CBushouListCtrl list;
  Make(list);
  CBushouList officers = Officers(4);
  blocked = officers.GetAt(1);
  list.SetObjectList(
      officers, 3, [](const CGameObject* o) { return o == blocked ? 1 : 0; }, -1);
  // Only row 1 is unavailable, so the predicate given to the fill was the one asked.
  EXPECT_EQ(States(list), (std::vector<int>{1, 3, 1, 1}));
  // The setter returns the predicate it replaces. Passing null thus reads the current one and also
  // clears it, so the lambda of this test does not stay installed for later tests.
  EXPECT_EQ(SetPreselectPredicate(nullptr), static_cast<PreselectPredicate>(previous));
  const int beeps = backend_->Beeps();
  ClickRow(list, 1);
  EXPECT_EQ(list.GetRowState(1), kRowUnavailable);
  EXPECT_EQ(backend_->Beeps(), beeps + 1);
  // Single choice: a highlighted unavailable row is no choice.
  list.SetObjectList(
      officers, 1, [](const CGameObject* o) { return o == blocked ? 1 : 0; }, -1);
  ClickRow(list, 1);
  CBushouList out(10);
  // With a maximum of 1 there are no boxes and the highlighted row counts as the choice. Row 1 may
  // take the highlight but is still left out of the result, while row 2 is returned below.
  EXPECT_EQ(list.GetCheckedObjects(out), 0);
  ClickRow(list, 2);
  ASSERT_EQ(list.GetCheckedObjects(out), 1);
  EXPECT_EQ(out.GetHead(), officers.GetAt(2));
}

// The check model: each case starts from a fresh fill of five rows.
TEST_F(GameListCtrlTest, CheckModel) {
  struct Case {
    const char* what;
    int max;
    std::function<void(GameListCtrlTest&, CGameListCtrl&)> act;
    std::vector<int> states;
    int beeps;
  };
  auto click = [](int row) { return [row](GameListCtrlTest& t, CGameListCtrl& l) { t.ClickRow(l, row); }; };
  // Chains steps into one action. The steps are captured by value, because the vector passed in is
  // gone by the time the case runs.
  auto seq = [](std::vector<std::function<void(GameListCtrlTest&, CGameListCtrl&)>> steps) {
    return [steps](GameListCtrlTest& t, CGameListCtrl& l) {
      for (auto& s : steps) s(t, l);
    };
  };
  auto ctrlA = [](GameListCtrlTest& t, CGameListCtrl&) {
    t.Input().Key(VK_CONTROL, true);
    t.Input().PressKey('A');
    t.Input().Key(VK_CONTROL, false);
    t.Drain();
  };
  auto shiftClick = [](int row) {
    return [row](GameListCtrlTest& t, CGameListCtrl& l) {
      t.Input().Key(VK_SHIFT, true);
      // Lets the Shift press be handled before the click, so that the click is seen with Shift
      // held.
      t.Drain();
      t.ClickRow(l, row);
      t.Input().Key(VK_SHIFT, false);
      t.Drain();
    };
  };
  auto drag = [](int from, int to) {
    return [from, to](GameListCtrlTest& t, CGameListCtrl& l) {
      const POINT a = RowPoint(l, from), b = RowPoint(l, to);
      t.Input().MouseMove(a.x, a.y);
      t.Input().MouseButton(1, true, a.x, a.y);
      // The pointer stops halfway before reaching the target, so the list sees movement during the
      // drag instead of one jump. For a drag from row 1 to row 3 the halfway point is at row 2.
      t.Input().MouseMove(b.x, (a.y + b.y) / 2);
      t.Input().MouseMove(b.x, b.y);
      t.Input().MouseButton(1, false, b.x, b.y);
      t.Drain();
    };
  };
  auto key = [](int vk) {
    return [vk](GameListCtrlTest& t, CGameListCtrl&) {
      t.Input().PressKey(vk);
      t.Drain();
    };
  };
  // Each entry gives the maximum, the action, the final states and the number of beeps. In the
  // Ctrl+A case row 0 is already checked, so rows 1 and 2 fill the maximum of 3 and one beep
  // follows; the second Ctrl+A clears all three and beeps again. In the unchecked anchor case the
  // last plain click unchecks row 1, so Shift+click on row 3 unchecks rows 1 to 3 and leaves only
  // row 0. In the Space cases the first Down lands on row 0, so two of them reach row 1.
  const std::vector<Case> cases = {
      {"maximum 0: no boxes, the click highlights", 0, click(2), {0, 0, 0, 0, 0}, 0},
      {"maximum 1: the same", 1, click(3), {0, 0, 0, 0, 0}, 0},
      {"maximum 3: three clicks check", 3, seq({click(0), click(1), click(2)}), {2, 2, 2, 1, 1}, 0},
      {"a fourth check beeps", 3, seq({click(0), click(1), click(2), click(3)}), {2, 2, 2, 1, 1}, 1},
      {"a checked row unchecks", 3, seq({click(0), click(1), click(2), click(1)}), {2, 1, 2, 1, 1}, 0},
      {"Ctrl+A checks from the top, one beep", 3, seq({click(0), ctrlA}), {2, 2, 2, 1, 1}, 1},
      {"Ctrl+A again unchecks all, one beep", 3, seq({click(0), ctrlA, ctrlA}), {1, 1, 1, 1, 1}, 2},
      {"Shift+click gives the range the anchor's state", 4, seq({click(0), shiftClick(3)}), {2, 2, 2, 2, 1}, 0},
      {"Shift+click from an unchecked anchor unchecks",
       5,
       seq({click(0), click(1), click(2), click(1), shiftClick(3)}),
       {2, 1, 1, 1, 1},
       1},
      {"a drag checks the range, the release beeps once", 4, drag(1, 3), {1, 2, 2, 2, 1}, 1},
      {"Space toggles the focused row", 3, seq({key(VK_DOWN), key(VK_DOWN), key(VK_SPACE)}), {1, 2, 1, 1, 1}, 0},
      {"Space twice toggles it back",
       3,
       seq({key(VK_DOWN), key(VK_SPACE), key(VK_DOWN), key(VK_UP), key(VK_SPACE)}),
       {1, 1, 1, 1, 1},
       0},
  };
  CBushouList officers = Officers(5);
  for (const Case& c : cases) {
    CBushouListCtrl list;
    Make(list);
    list.SetObjectList(officers, c.max, nullptr, -1);
    // The key cases inject keys without clicking first, so the list needs the focus. The beep
    // count is taken after the queue has drained, which leaves out beeps from the setup.
    list.SetFocus();
    Drain();
    const int before = backend_->Beeps();
    c.act(*this, list);
    EXPECT_EQ(States(list), c.states) << c.what;
    EXPECT_EQ(backend_->Beeps() - before, c.beeps) << c.what;
    CBushouList out(10);
    // With a maximum of 2 or more the checked rows are the result, counted here as states equal to
    // 2. Below that the states are all 0, so the expected number comes from the highlighted rows.
    const int expected = c.max >= 2 ? static_cast<int>(std::count(c.states.begin(), c.states.end(), 2))
                                    : static_cast<int>(list.GetSelectedCount());
    EXPECT_EQ(list.GetCheckedObjects(out), expected) << c.what;
    if (c.max < 2) {
      EXPECT_EQ(list.GetStateImageWidth(), 2) << c.what;
    }
    // Each case builds its list with the same control id and rectangle, so the old window is
    // removed before the next one is created.
    list.DestroyWindow();
  }
}

TEST_F(GameListCtrlTest, DragFromNoRowChangesNothingAndCheckObjectsStopsAtTheMaximum) {
  CBushouListCtrl list;
  Make(list);
  CBushouList officers = Officers(5);
  list.SetObjectList(officers, 3, nullptr, -1);
  const POINT b = RowPoint(list, 2);
  // A point 200 pixels below row 2 lies under the last of the five rows, so the press hits no row
  // and the drag has no starting row. Moving onto row 2 afterwards must not check anything.
  POINT below{b.x, b.y + 200};
  backend_->MouseButton(1, true, below.x, below.y);
  backend_->MouseMove(b.x, b.y + 20);
  backend_->MouseMove(b.x, b.y);
  backend_->MouseButton(1, false, b.x, b.y);
  Drain();
  EXPECT_EQ(States(list), (std::vector<int>{1, 1, 1, 1, 1}));
  list.CheckObjects(officers);
  // Five objects are offered against a maximum of 3: the first three are checked and the others
  // are left as they were.
  EXPECT_EQ(States(list), (std::vector<int>{2, 2, 2, 1, 1}));
  EXPECT_EQ(list.GetCheckedCount(), 3);
}

TEST_F(GameListCtrlTest, RowsAreAddedRemovedAndFoundOnce) {
  CBushouListCtrl list;
  Make(list);
  CBushouList officers = Officers(4);
  CBushouList first(10);
  first.AppendFirst(officers, 2);
  list.SetObjectList(first, 0, nullptr, -1);
  // Officer 0 is already shown, so adding it again is refused. Position 5 is refused next because
  // the list has only two rows.
  EXPECT_FALSE(list.AddObject(-1, officers.GetAt(0)));
  EXPECT_FALSE(list.AddObject(5, officers.GetAt(2)));
  EXPECT_TRUE(list.AddObject(0, officers.GetAt(2)));
  // Position -1 appends. The rows started as 0, 1, became 2, 0, 1 with the insertion at the top,
  // and are now 2, 0, 1, 3. Removing officer 0 leaves 2, 1, 3, the order checked at the end.
  EXPECT_TRUE(list.AddObject(-1, officers.GetAt(3)));
  EXPECT_EQ(list.FindObject(officers.GetAt(2)), 0);
  EXPECT_EQ(std::string(list.GetItemText(3, 1)), std::string(officers.GetAt(3)->GetColumnTextPtr(42)));
  EXPECT_TRUE(list.RemoveObject(officers.GetAt(0)));
  EXPECT_FALSE(list.RemoveObject(officers.GetAt(0)));
  CBushouList shown(10);
  ASSERT_EQ(list.GetDisplayedObjects(shown), 3);
  EXPECT_EQ(shown.GetAt(0), officers.GetAt(2));
  EXPECT_EQ(shown.GetAt(1), officers.GetAt(1));
  EXPECT_EQ(shown.GetAt(2), officers.GetAt(3));
}

std::vector<LONG> ValuesOf(CGameListCtrl& list) {
  std::vector<LONG> v;
  for (int i = 0; i < list.GetItemCount(); ++i) v.push_back(list.GetRowObject(i)->GetColumnValue(1));
  return v;
}

TEST_F(GameListCtrlTest, HeaderClicksSortNumbersLargestFirstThenReversedAndTextsByBytes) {
  // Rows a and e share the value 5, which shows whether equal rows keep their order. b and c lie
  // so far apart that comparing by 32-bit subtraction would overflow and give the wrong sign.
  FakeRow a(0, 5, "\xA5\xD2"), b(1, INT_MIN, "b"), c(2, INT_MAX - 1, "B"), d(3, 0, "a"), e(4, 5, "ab");
  CGameObjectList rows(TYPE_BUSHOU, 10);
  for (FakeRow* r : {&a, &b, &c, &d, &e}) rows.AddTail(r);
  CGameListCtrl list(kFakeColumns, 3, kFakeTabs, 2, &kFakeTabSet);
  Make(list);
  list.SetObjectList(rows, 0, nullptr, 0);
  backend_->Click(HeaderPoint(list, 1).x, HeaderPoint(list, 1).y);
  Drain();
  // Largest first; equal values keep their order; INT_MIN against INT_MAX-1 does not overflow.
  EXPECT_EQ(ValuesOf(list), (std::vector<LONG>{INT_MAX - 1, 5, 5, 0, INT_MIN}));
  // Row a was added before e, so it must come first of the two fives.
  EXPECT_EQ(list.GetRowObject(1), &a);
  backend_->Advance(1000);  // not a double click
  backend_->Click(HeaderPoint(list, 1).x, HeaderPoint(list, 1).y);
  Drain();
  EXPECT_EQ(ValuesOf(list), (std::vector<LONG>{INT_MIN, 0, 5, 5, INT_MAX - 1}));
  // The flag tells that the first order of the column is reversed. For numbers the first order is
  // largest first, so the flag is set when the smallest value is on top.
  EXPECT_TRUE(list.IsSortDescending());
  // After a tab change the same header position counts as the same column.
  list.SelectTab(1);
  // The sort column is remembered as a header position, not as a column id. Tab 1 begins with
  // another id than tab 0, yet the next click on position 1 counts as a repeat and turns the order
  // back instead of starting a new sort.
  EXPECT_EQ(list.GetSortColumn(), 1);
  backend_->Advance(1000);
  backend_->Click(HeaderPoint(list, 1).x, HeaderPoint(list, 1).y);
  Drain();
  EXPECT_FALSE(list.IsSortDescending());
  // A text column (the marker value) sorts by bytes, ascending first.
  FakeRow t1(0, CGameListCtrl::kTextValue, "b"), t2(1, CGameListCtrl::kTextValue, "\xA5\xD2"),
      t3(2, CGameListCtrl::kTextValue, "B"), t4(3, CGameListCtrl::kTextValue, "ba");
  CGameObjectList texts(TYPE_BUSHOU, 10);
  for (FakeRow* r : {&t1, &t2, &t3, &t4}) texts.AddTail(r);
  list.SetObjectList(texts, 0, nullptr, 0);
  list.SortByColumn(1, FALSE);
  // The bytes are compared as unsigned: "B" is 0x42, "b" is 0x62 and the two-byte character starts
  // with 0xA5, so it comes last. As signed values 0xA5 would be negative and sort first. "b"
  // precedes "ba" because it is a prefix of it.
  EXPECT_EQ(list.GetRowObject(0), &t3);
  EXPECT_EQ(list.GetRowObject(1), &t1);
  EXPECT_EQ(list.GetRowObject(2), &t4);
  EXPECT_EQ(list.GetRowObject(3), &t2);
  // Position 7 does not exist in this list, and the sort reports that with -1.
  EXPECT_EQ(list.SortByColumn(7, FALSE), -1);
}

TEST_F(GameListCtrlTest, SortsTheSampleOfficersByAColumnAndCutsLongTexts) {
  CBushouListCtrl list;
  Make(list);
  CBushouList officers = Officers(30);
  list.SetObjectList(officers, 0, nullptr, 2);  // 個人: 親密 武力 …
  // Tab 2 starts with the ids 127 and 12, and the default column takes position 0. Header position
  // 2 is therefore column 12, the one compared in the loop.
  backend_->Click(HeaderPoint(list, 2).x, HeaderPoint(list, 2).y);
  Drain();
  for (int i = 1; i < list.GetItemCount(); ++i)
    EXPECT_GE(list.GetRowObject(i - 1)->GetColumnValue(12), list.GetRowObject(i)->GetColumnValue(12)) << i;
  // A text longer than a row's buffer is cut before a whole character.
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += "\xA5\xD2";
  FakeRow big(0, 1, longText.c_str());
  CGameObjectList one(TYPE_BUSHOU, 1);
  one.AddTail(&big);
  CGameListCtrl fake(kFakeColumns, 3, kFakeTabs, 2, &kFakeTabSet);
  fake.Create(WS_VISIBLE, CRect(0, 0, 300, 100), &parent_, 6802);
  fake.SetObjectList(one, 0, nullptr, 0);
  const std::string cell(fake.GetItemText(0, 0));
  // The text is 200 two-byte characters, 400 bytes in all. The 258 bytes kept are exactly 129
  // characters, so no lead byte is left at the end without its second byte.
  EXPECT_EQ(cell.size(), 258u);
  EXPECT_EQ(cell, longText.substr(0, 258));
}

TEST_F(GameListCtrlTest, TheColumnTablesMatchTheirLayout) {
  struct Table {
    const ListColumnDef* rows;
    int count;
    const ListTabSet* tabs;
    int tabCount;
    int defaultColumn;
  };
  const Table tables[] = {
      {kBushouColumns, 179, &kBushouTabSet, 7, 2}, {kNewBushouColumns, 176, &kNewBushouTabSet, 1, 2},
      {kItemColumns, 51, &kItemTabSet, 3, 1},      {kKunshuColumns, 63, &kKunshuTabSet, 2, 1},
      {kToshiColumns, 100, &kToshiTabSet, 3, 1},   {kRankColumns, 5, &kRankTabSet, 1, 1},
      {kShougunColumns, 6, &kShougunTabSet, 1, 1}, {kSoubiColumns, 10, &kSoubiTabSet, 2, 1}};
  for (const Table& t : tables) {
    // The count includes the closing entry, so the usable ids run from 0 to count - 2. For the 179
    // officer columns that means 0 to 177, with the empty entry at 178.
    const ListColumnDef& end = t.rows[t.count - 1];
    EXPECT_STREQ(end.caption, "");
    EXPECT_EQ(end.width, 0);
    EXPECT_EQ(end.align, 0);
    EXPECT_EQ(t.tabs->count, t.tabCount);
    EXPECT_EQ(t.tabs->defaultColumn, t.defaultColumn);
    // No tab may name the closing entry or anything past it, since it has neither caption nor
    // width.
    for (int k = 0; k < t.tabs->count; ++k)
      for (int c = 0; c < t.tabs->tabs[k].count; ++c) EXPECT_LT(t.tabs->tabs[k].ids[c], t.count - 1);
    for (int r = 0; r + 1 < t.count; ++r) {
      EXPECT_GT(t.rows[r].width, 0) << r;
      EXPECT_GT(std::strlen(t.rows[r].caption), 0u) << r;
    }
  }
  // Rows: id, caption, width, alignment.
  struct Row {
    const ListColumnDef* table;
    int id;
    const char* caption;
    int width;
    int align;
  };
  const Row rows[] = {
      {kBushouColumns, 0, "序號", 5, 1},          {kBushouColumns, 2, "姓名", 9, 2},
      {kBushouColumns, 14, "武力經驗", 3, 1},     {kBushouColumns, 123, "戰略傾向", 15, 2},
      {kBushouColumns, 139, "姓名", 19, 2},       {kBushouColumns, 177, "史實", 3, 2},
      {kNewBushouColumns, 4, "字", 5, 2},         {kNewBushouColumns, 5, "相貌圖形", 5, 1},
      {kNewBushouColumns, 13, "武力經驗", 11, 1}, {kNewBushouColumns, 33, "兵種標幟", 10, 2},
      {kNewBushouColumns, 51, "性別", 5, 1},      {kNewBushouColumns, 52, "健康", 5, 2},
      {kNewBushouColumns, 146, "敵捕獲數", 4, 1}, {kNewBushouColumns, 174, "算法20", 3, 1},
      {kItemColumns, 1, "名稱", 15, 2},           {kItemColumns, 49, "買價", 5, 2},
      {kKunshuColumns, 22, "勢力名", 13, 2},      {kKunshuColumns, 61, "算法20", 3, 1},
      {kToshiColumns, 7, "中Ｍ座標", 9, 2},       {kToshiColumns, 82, "截斷", 2, 1},
      {kRankColumns, 2, "勢力", 50, 0},           {kShougunColumns, 4, "姓名", 8, 2},
      {kSoubiColumns, 7, "說明", 60, 0},          {kSoubiColumns, 4, "特產", 22, 0},
  };
  for (const Row& r : rows) {
    // The expected captions are passed through Big5() so that they are compared in the byte
    // encoding the tables hold.
    EXPECT_EQ(std::string(r.table[r.id].caption), Big5(r.caption)) << r.caption;
    EXPECT_EQ(r.table[r.id].width, r.width) << r.caption;
    EXPECT_EQ(r.table[r.id].align, r.align) << r.caption;
  }
  // Tabs: name and column ids.
  struct Tab {
    const ListTabSet* set;
    int tab;
    const char* name;
    std::vector<int> ids;
  };
  // The ids leave out the default column, which the list puts in front by itself. Their order is
  // the order of the headers, so it is compared as well.
  const Tab tabs[] = {
      {&kBushouTabSet, 0, "狀態", {42, 41, 7, 24, 28, 27, 29, 58, 10}},
      {&kBushouTabSet, 1, "軍事", {42, 41, 7, 27, 26, 31, 32}},
      {&kBushouTabSet, 2, "個人", {127, 12, 15, 18, 21, 30, 53, 11, 52, 67}},
      {&kBushouTabSet, 3, "特技１", {69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84}},
      {&kBushouTabSet, 4, "特技２", {85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100}},
      {&kBushouTabSet, 5, "可能兵種", {115, 116, 117, 118, 119, 120, 121, 122}},
      {&kBushouTabSet, 6, "裝備", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114}},
      {&kNewBushouTabSet, 0, "新武將", {12, 15, 18, 21, 52, 11}},
      {&kItemTabSet, 0, "狀態", {2, 8, 9, 10, 11}},
      {&kItemTabSet, 2, "特技２", {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}},
      {&kKunshuTabSet, 0, "狀態", {6, 22, 8, 18, 34, 35, 36, 37}},
      {&kKunshuTabSet, 1, "外交", {16, 17, 26, 38, 39, 40, 41}},
      {&kToshiTabSet, 0, "狀態", {3, 35, 70, 62, 63, 75, 64, 72, 71, 28, 59}},
      {&kToshiTabSet, 1, "內政", {65, 73, 66, 74, 67, 69, 68, 58, 51, 27, 76, 77}},
      {&kToshiTabSet, 2, "災害", {47, 50, 49, 46, 45, 48}},
      {&kRankTabSet, 0, "狀態", {2}},
      {&kShougunTabSet, 0, "狀態", {2}},
      {&kSoubiTabSet, 0, "狀態", {2, 3, 4, 5, 6}},
      {&kSoubiTabSet, 1, "說明", {7}},
  };
  for (const Tab& t : tabs) {
    const ListTabDef& d = t.set->tabs[t.tab];
    EXPECT_EQ(std::string(d.name), Big5(t.name)) << t.name;
    EXPECT_EQ(std::vector<int>(d.ids, d.ids + d.count), t.ids) << t.name;
  }
  // The officer, force, treasure and rank lists show the entities' own column
  // tables, so a header or width mended in one place shows everywhere.
  EXPECT_EQ(CBushouListCtrl().GetColumnTable(), BushouListColumns);
  EXPECT_EQ(CKunshuListCtrl().GetColumnTable(), KunshuListColumns);
  EXPECT_EQ(CItemListCtrl().GetColumnTable(), ItemListColumns);
  EXPECT_EQ(CRankListCtrl().GetColumnTable(), RankListColumns);
  // The new-officer list shows the officer table's headers over officer cells.
  CNewBushouListCtrl fresh;
  EXPECT_EQ(fresh.GetColumnTable(), kBushouColumns);
  // The two officer tables differ at id 52: the new-officer table has 健康 there, while this one has
  // 性別. As the new-officer tab shows column 52, the choice of table decides which header the
  // player reads.
  EXPECT_EQ(std::string(kBushouColumns[52].caption), Big5("性別"));
  EXPECT_EQ(std::string(kBushouColumns[11].caption), Big5("年齡"));
}

TEST_F(GameListCtrlTest, RowsAreDrawnInTheirStateColoursAcrossTheWholeWidth) {
  CBushouListCtrl list;
  Make(list);
  CBushouList officers = Officers(3);
  static CGameObject* blocked = nullptr;
  blocked = officers.GetAt(2);
  list.SetObjectList(
      officers, 3, [](const CGameObject* o) { return o == blocked ? 1 : 0; }, 5);
  ClickRow(list, 0);
  // Painting must be finished and the frame on the screen before single pixels are read from it.
  list.UpdateWindow();
  Drain();
  CRect r0, r2;
  list.GetItemRect(0, &r0, LVIR_BOUNDS);
  list.GetItemRect(2, &r2, LVIR_BOUNDS);
  EXPECT_LT(r0.right, 600);  // rows narrower than the control
  auto anyPixel = [&](const CRect& row, COLORREF want) {
    // Searches an area instead of one fixed point, because where a glyph leaves pixels depends on
    // the font. The first 120 pixels of the row are enough to find some text.
    for (int x = row.left; x < row.left + 120; ++x)
      for (int y = row.top; y < row.bottom; ++y) {
        POINT p{x, y};
        ::ClientToScreen(list.m_hWnd, &p);
        if (ScreenAt(p.x, p.y) == want) return true;
      }
    return false;
  };
  EXPECT_TRUE(anyPixel(r0, RGB(255, 255, 0)));    // checked text
  EXPECT_TRUE(anyPixel(r2, RGB(132, 132, 132)));  // unavailable text (RGB555)
  // A point near the right edge of the 600-pixel control, at the height of row 0. It must be black
  // even though that row is the one clicked.
  POINT far{590, (r0.top + r0.bottom) / 2};
  ::ClientToScreen(list.m_hWnd, &far);
  EXPECT_EQ(ScreenAt(far.x, far.y), RGB(0, 0, 0));
}

}  // namespace

namespace {

TEST_F(GameListCtrlTest, TheStateBitmapHoldsThreeBoxes) {
  HBITMAP bm = LoadBitmap(nullptr, MAKEINTRESOURCE(CGameListCtrl::kStateBitmap));
  ASSERT_NE(bm, nullptr);
  BITMAP info;
  ASSERT_EQ(GetObject(bm, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 48);
  EXPECT_EQ(info.bmHeight, 20);
  DeleteObject(bm);
  CImageList boxes, slices;
  ASSERT_TRUE(boxes.Create(CGameListCtrl::kStateBitmap, 16, 1, RGB(255, 0, 255)));
  // The same 48-pixel bitmap is cut in two ways: 16-pixel images give the three boxes, and 2-pixel
  // images give 24 slices. The narrow cut matches the state image width of 2 that lists without
  // check boxes report.
  ASSERT_TRUE(slices.Create(CGameListCtrl::kStateBitmap, 2, 1, RGB(255, 0, 255)));
  EXPECT_EQ(boxes.GetImageCount(), 3);
  EXPECT_EQ(slices.GetImageCount(), 24);
  // Only the ticked box has the tick's colour; the corners are clear.
  CClientDC dc(&parent_);
  // The black background makes the transparent parts visible: where the mask colour is left out,
  // black must still be there, as the corner pixel shows at the end.
  dc.FillSolidRect(0, 0, 48, 20, RGB(0, 0, 0));
  for (int i = 0; i < 3; ++i) boxes.Draw(&dc, i, CPoint(16 * i, 0), ILD_TRANSPARENT);
  // The window's pixels are 5 bits a channel.
  auto has = [&](int image, COLORREF c) {
    // Allows a difference of 8 per channel, about one step of a 5-bit channel. For example 224
    // becomes level 28, which expands to 231 when read back and is still accepted.
    auto near = [](int a, int b) { return a - b <= 8 && b - a <= 8; };
    for (int y = 0; y < 20; ++y)
      for (int x = 16 * image; x < 16 * image + 16; ++x) {
        const COLORREF p = dc.GetPixel(x, y);
        if (near(GetRValue(p), GetRValue(c)) && near(GetGValue(p), GetGValue(c)) && near(GetBValue(p), GetBValue(c)))
          return true;
      }
    return false;
  };
  EXPECT_FALSE(has(0, RGB(255, 224, 0)));
  EXPECT_TRUE(has(1, RGB(255, 224, 0)));
  EXPECT_FALSE(has(2, RGB(255, 224, 0)));
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
}

}  // namespace
