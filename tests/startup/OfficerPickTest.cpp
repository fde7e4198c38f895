// The quick start's officer list: one chosen officer is named in the
// question; No keeps the list open, Yes takes him.
#include <gtest/gtest.h>

#include "startup/OfficerPickDlg.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"

namespace {

class OfficerPickTest : public ListTest {
 protected:
  void PushClickRow(CListCtrl& list, int row) {
    const POINT p = RowPoint(list, row);
    backend_->Click(p.x, p.y);
  }
};

// These live at namespace scope because Record is passed as a plain function and cannot capture;
// the test resets both before use.
std::vector<std::string> g_asked;
bool g_yes = false;
bool Record(const char* text) {
  g_asked.push_back(text);
  return g_yes;
}

TEST_F(OfficerPickTest, TheQuestionNamesTheOfficerAndNoKeepsTheListOpen) {
  CBushouList officers = Officers(5);
  CQuickStartDialogsTwin dialogs;
  dialogs.confirm = &Record;
  CUseTwin<CQuickStartDialogs> use{StartupServices().quickStart, dialogs};
  g_asked.clear();
  g_yes = false;
  CStartupOfficerPickDlg dlg(&officers, 1, nullptr);
  bool openAfterNo = false;
  // Queued before DoModal, which blocks until the dialog closes, so the clicks have to come from
  // inside its modal loop.
  WhenIdle({[&] { PushClickRow(*dlg.GetListCtrl(), 2); },
            [&] {
              openAfterNo = dlg.m_hWnd != nullptr;
              // The answer flips before the second click, so the same row that was refused now
              // ends the dialog with IDOK.
              g_yes = true;
              backend_->Advance(1000);
              PushClickRow(*dlg.GetListCtrl(), 2);
            },
            [&] {}});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(openAfterNo);
  // One question per click, No then Yes; asserted so that g_asked[0] is not read from an empty
  // vector.
  ASSERT_EQ(g_asked.size(), 2u);
  const std::string name = static_cast<CBushou*>(officers.GetAt(2))->GetName();
  EXPECT_EQ(g_asked[0], name + Big5("可以嗎？"));
  ASSERT_EQ(dlg.GetChosen().GetCount(), 1);
  EXPECT_EQ(dlg.GetChosen().GetHead(), officers.GetAt(2));
}

}  // namespace
