// The birth-year editor: the ages at the scenarios found, their scrolling
// and the year OK hands back.
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/Files.h"
#include "resources/StartupDialogTemplates.h"
#include "startup/BushouAgeDlg.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "world/SaveFile.h"

namespace {

// The age counts the birth year as 1, so it is scenario year minus birth year plus one: 186 - 170
// + 1 = 17. A scenario set before the birth shows dashes, and ages are padded to three columns.
// Numbers count from 0, so 10 shows as 011, while 101 takes the EX form as 2.
TEST(ScenarioAgeTextTest, ShowsTheScenarioAndTheAgeAtItsStart) {
  struct Case {
    int number, year, birth;
    const char* text;
  };
  const Case cases[] = {
      {0, 190, 200, "劇本001(190年)---歲"},
      {0, 200, 200, "劇本001(200年)  1歲"},
      {101, 186, 170, "EX劇本2(186年) 17歲"},
      {10, 250, 150, "劇本011(250年)101歲"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_STREQ(ScenarioAgeText(c.number, c.year, c.birth), c.text);
  }
}

class BushouAgeTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kStartupModalTemplates, resources::kStartupModalTemplateCount);
  }
  // Files are numbered from 0, so a count of 14 writes numbers 0 to 13, shown as 001 to 014.
  void WriteScenarios(int count) {
    for (int n = 0; n < count; ++n)
      ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + FormatScenarioFileName(n).GetString(),
                                             tavo::tool::BuildScenarioFile(n, 7)));
  }
  // Returns a copy, so the text can still be checked once the dialog has closed.
  std::string Text(CWnd& w) {
    CString t;
    w.GetWindowText(t);
    return t.GetString();
  }
};

TEST_F(BushouAgeTest, FourteenScenariosFitWithoutTheBarAndAFifteenthScrolls) {
  // The count goes up because files from the first pass stay in the folder: the second pass
  // rewrites fourteen and adds one.
  for (int count : {14, 15}) {
    SCOPED_TRACE(count);
    WriteScenarios(count);
    CStartupBushouAgeDlg dlg("張三", 300, nullptr);  // a year past the slider's end
    bool barShown = false;
    std::string first, afterStep, last;
    int clamped = -1, page = 0, limit = -1;
    // Sent, not posted, so the dialog has handled the scroll before the next line reads the ages.
    const auto scroll = [&dlg](int code) {
      dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(dlg.GetScrollBar().m_hWnd));
    };
    // Queued before DoModal, which doesn't return until the dialog ends; the step therefore reads
    // all it needs and presses OK itself.
    WhenIdle({[&] {
                barShown = (dlg.GetScrollBar().GetStyle() & WS_VISIBLE) != 0;
                first = Text(dlg.GetAge(0));
                scroll(SB_LINEDOWN);
                afterStep = Text(dlg.GetAge(0));
                last = Text(dlg.GetAge(12)) + "|" + Text(dlg.GetAge(13));
                scroll(SB_BOTTOM);
                // A page further from the bottom must not move past the last row.
                scroll(SB_PAGEDOWN);
                clamped = dlg.GetScrollRow();
                SCROLLINFO info{};
                info.cbSize = sizeof info;
                dlg.GetScrollBar().GetScrollInfo(&info, SIF_PAGE);
                page = static_cast<int>(info.nPage);
                limit = dlg.GetScrollBar().GetScrollLimit();
                dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
              }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetScenarioCount(), count);
    EXPECT_EQ(barShown, count > 14);
    EXPECT_EQ(page, 7) << "the bar's page is the seven rows shown";
    // Seven rows of two hold fourteen entries. Fifteen need eight rows, so the furthest scroll is
    // 8 - 7 = 1; fourteen leave 0.
    EXPECT_EQ(limit, clamped);
    EXPECT_EQ(dlg.GetBirthYear(), 250);
    // rfind from position 0 tests for a prefix: it gives 0 only when the text begins so.
    EXPECT_EQ(first.rfind("劇本001(", 0), 0u);
    if (count == 15) {
      EXPECT_EQ(afterStep.rfind("劇本003(", 0), 0u);  // entries 2-15
      EXPECT_EQ(last.rfind("劇本015(", 0), 0u);  // the last entry, then nothing
      EXPECT_EQ(last.back(), '|');
      EXPECT_EQ(clamped, 1);
    } else {
      EXPECT_EQ(afterStep, first);
      EXPECT_EQ(clamped, 0);
    }
  }
}

TEST_F(BushouAgeTest, TheAgesFollowTheSliderArrow) {
  WriteScenarios(1);
  CStartupBushouAgeDlg dlg("張三", 170, nullptr);
  std::string before, after;
  WhenIdle({[&] {
    before = Text(dlg.GetAge(0));
    // The age is read straight after the step with no messages pumped between, so the dialog must
    // refresh it within StepUp.
    dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(CStartupBushouAgeDlg::kSlider)).StepUp(5);
    after = Text(dlg.GetAge(0));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetBirthYear(), 175);
  EXPECT_NE(before, after) << "the ages follow the year";
}

// The player moves the year with the slider's arrow, which the dialog hears
// at once, and then cancels: the year given stands.
TEST_F(BushouAgeTest, CancelKeepsTheYearGiven) {
  WriteScenarios(1);
  CStartupBushouAgeDlg dlg("張三", 170, nullptr);
  std::string before, moved;
  WhenIdle({[&] {
    before = Text(dlg.GetAge(0));
    dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(CStartupBushouAgeDlg::kSlider)).StepUp(10);
    moved = Text(dlg.GetAge(0));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Without this check, an arrow that did nothing would also leave 170 and pass.
  EXPECT_NE(before, moved) << "the arrow moved the year";
  EXPECT_EQ(dlg.GetBirthYear(), 170);
}

// The age dialog stands laid out at both screen sizes, with a name of the
// most bytes an officer's record holds.
TEST_F(BushouAgeTest, StandsLaidOutAtBothSizes) {
  OpenAtBothSizes([] { return std::make_unique<CStartupBushouAgeDlg>("諸葛孔明", 170, nullptr); });
}

}  // namespace
