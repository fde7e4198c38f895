// The 俸祿 dialog as the ruler opens it from the command menu, at both
// screen sizes: the 武將 button and 執行 stand clear of the frame's sheet,
// and the name, the cost and the grid of names stand inside its rim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationServices.h"
#include "commands/player/AppointCommandDlg.h"
#include "mainmap/PlayerStrategy.h"
#include "resources/AppointDialogTemplates.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/DialogLayoutAudit.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"

namespace {

class StipendPlate : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kAppointDialogTemplates, resources::kAppointDialogTemplateCount);
  }
};

TEST_F(StipendPlate, TheButtonsStandClearOfTheSheetAtBothSizes) {
  constexpr int kStipendMenuId = 33581;
  CShownDocDisplay shown;
  CUseTwin<CDocDisplay> useDisplay(AppServices().display, shown);
  for (int width : {800, 1024}) {
    SCOPED_TRACE(width);
    tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
    cmdtest::World w;
    UsePlayerCommands();
    w.MakePlayer(w.ruler);
    std::vector<std::string> faults = {"the dialog never stood"};
    tavo::test::RgbImage picture;
    WhenReady({[&] {
      auto* dlg = dynamic_cast<CHourokuCommandDlg*>(CWnd::FromHandle(::GetActiveWindow()));
      if (!dlg || dlg->GetPendingFlags() != 0) return false;
      faults = tavo::test::DialogLayoutFaults(*dlg);
      picture = DialogPicture(*dlg);
      ClickOn(dlg->GetDlgItem(IDCANCEL)->m_hWnd);
      return true;
    }});
    ASSERT_TRUE(w.Run(MakeRegisteredPlayerCommand(kStipendMenuId, &w.root, w.ruler, w.home)));
    EXPECT_EQ(faults, std::vector<std::string>{});
    // The dialog is laid out alike at both sizes: one picture.
    EXPECT_EQ(tavo::test::CompareGolden("commands_stipend_dialog", picture), "");
  }
}

}  // namespace
