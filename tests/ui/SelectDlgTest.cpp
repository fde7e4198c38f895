// The choice menu: results by item, the decision callback's veto and
// change, sizing to the texts and the background tiles, and no items.
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.h"
#include "ui/SelectDlg.h"

namespace {

class SelectDlgTest : public DialogTest {
 protected:
  static CSelectDlg* Active() { return dynamic_cast<CSelectDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow())); }
  std::function<void()> ClickItem(int i) {
    return [this, i] { ClickOn(::GetDlgItem(Active()->m_hWnd, CSelectDlg::kFirstButtonId + i)); };
  }
  // Lists are not copyable: each test keeps its own, filled here.
  const CStringList& Texts(std::initializer_list<const char*> texts) {
    lists_.push_back(std::make_unique<CStringList>());
    for (const char* t : texts) lists_.back()->AddTail(t);
    return *lists_.back();
  }
  std::vector<std::unique_ptr<CStringList>> lists_;
};

TEST_F(SelectDlgTest, ResultsOfTheClickedItem) {
  const CStringList& three = Texts({"One", "Two", "Three"});
  CSelectDlg byIndex(three, "", -1, 3386, nullptr, nullptr);
  WhenIdle({ClickItem(1)});
  EXPECT_EQ(byIndex.DoModal(), 1);

  const int values[] = {3, 7};
  CSelectDlg byValue(Texts({"A", "B"}), values, 2, "", -1, 3386, nullptr, nullptr);
  WhenIdle({ClickItem(0)});
  EXPECT_EQ(byValue.DoModal(), 3);

  const SelectItemRecord records[] = {{"X", 40, 3386}, {"Y", 41, 3386}};
  CSelectDlg byRecord(records, 2, "", -1, nullptr, nullptr);
  WhenIdle({ClickItem(1)});
  EXPECT_EQ(byRecord.DoModal(), 41);
}

int g_calls = 0;
int Decide(int buttonId, int* result) {
  ++g_calls;
  if (buttonId == CSelectDlg::kFirstButtonId) return 0;  // the first choice is refused
  *result += 100;
  return 1;
}

TEST_F(SelectDlgTest, CallbackVetoesOrChangesTheResult) {
  g_calls = 0;
  const char* texts[] = {"Refused", "Changed"};
  CSelectDlg dlg(texts, 2, "", -1, 3386, &Decide, nullptr);
  bool stillOpen = false;
  WhenIdle({ClickItem(0), [&] { stillOpen = Active() == &dlg; }, ClickItem(1)});
  EXPECT_EQ(dlg.DoModal(), 101);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(g_calls, 2);
}

TEST_F(SelectDlgTest, NoItemsIsCancelWithoutAWindow) {
  const int before = tavo::win::CountWindows();
  CSelectDlg dlg(CStringList(), "caption", -1, 3386, nullptr, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(tavo::win::CountWindows(), before);
  // Keys do nothing: Escape and Enter leave the choice open.
  CSelectDlg one(Texts({"Only"}), "", -1, 3386, nullptr, nullptr);
  WhenIdle({[this] { backend_->PressKey(VK_ESCAPE); }, [this] { backend_->PressKey(VK_RETURN); }, ClickItem(0)});
  EXPECT_EQ(one.DoModal(), 0);
}

TEST_F(SelectDlgTest, SizesToTextsCaptionAndTiles) {
  CRect window, button0, button1;
  auto measure = [&] {
    CSelectDlg* d = Active();
    d->GetClientRect(&window);
    button0 = WindowRectOf(::GetDlgItem(d->m_hWnd, CSelectDlg::kFirstButtonId));
    button1 = WindowRectOf(::GetDlgItem(d->m_hWnd, CSelectDlg::kFirstButtonId + 1));
  };
  // Texts of 4 and 2 bytes at 8 pixels a byte, no caption.
  CSelectDlg plain(Texts({"ABCD", "AB"}), "", -1, 3386, nullptr, nullptr);
  WhenIdle({measure, ClickItem(0)});
  plain.DoModal();
  EXPECT_EQ(button0.Width(), 32 + 16);
  EXPECT_EQ(window.Width(), 48 + 32);
  EXPECT_EQ(window.Height(), 2 * 24 + 8 + 0 + 40);
  EXPECT_EQ(button1.top - button0.top, 24 + 8);  // item 0 on top
  // A wider caption widens every button.
  CSelectDlg captioned(Texts({"AB", "CD"}), "ABCDEFGHIJKL", -1, 3386, nullptr, nullptr);
  WhenIdle({measure, ClickItem(0)});
  captioned.DoModal();
  EXPECT_EQ(button0.Width(), 96);
  EXPECT_EQ(button1.Width(), 96);
  // A 72 x 72 background: whole 24-pixel tiles.
  CSelectDlg tiled(Texts({"ABC"}), "", 4311, 3386, nullptr, nullptr);
  WhenIdle({measure, ClickItem(0)});
  tiled.DoModal();
  EXPECT_EQ(window.Width() % 24, 0);
  EXPECT_EQ(window.Height() % 24, 0);
}

TEST_F(SelectDlgTest, Golden) {
  tavo::test::RgbImage picture;
  CSelectDlg dlg(Texts({"出陣", "取消"}),
                 "請選擇", 4311, 3386, nullptr, nullptr);
  WhenIdle({[&] { picture = ScreenPicture(WindowRectOf(::GetActiveWindow())); }, ClickItem(1)});
  EXPECT_EQ(dlg.DoModal(), 1);
  EXPECT_EQ(tavo::test::CompareGolden("ui_select_dialog", picture), "");
}

// The choice menu stands laid out at both screen sizes.
TEST_F(SelectDlgTest, StandsLaidOutAtBothSizes) {
  const CStringList& three = Texts({"One", "Two", "Three"});
  OpenAtBothSizes([&] { return std::make_unique<CSelectDlg>(three, "", -1, 3386, nullptr, nullptr); });
}

}  // namespace
