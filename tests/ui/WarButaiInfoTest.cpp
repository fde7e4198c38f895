// The battle unit's information window and the war's unit list that opens
// it, over the generated sample world with a war under way.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/BushouInfoDlg.h"
#include "ui/InfoWindowManager.h"
#include "ui/WarButaiInfoDlg.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/fieldview/FieldInfoLists.h"
#include "world/Bushou.h"

namespace {

// Drives the battle unit's information window and the unit list through a real window manager,
// with a plain test window standing in as the main window. The fixture starts a war, puts officers
// into it as units, opens a window focused on one of them and reads its items back by control id.
// A click in the list travels as an information request to the handler installed in SetUp, which
// hands it to this manager. The manager has to exist before a request arrives and outlive the
// handler.
class CUnitTestManager : public CInfoWindowManager {
 public:
  CWnd* main = nullptr;
  CWnd* GetMainWindow() const override { return main; }
};
// The request handler captures nothing and finds the fixture's manager through this pointer, which
// TearDown clears again.
CUnitTestManager* g_unitManager = nullptr;

class WarButaiInfoTest : public ListTest {
 protected:
  // A failed window creation returns early and leaves the manager and the war unset; TearDown
  // still runs then, hence its check of the window handle.
  void SetUp() override {
    ListTest::SetUp();
    RegisterInfoDialogs();
    RegisterFieldInfoLists();
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
    manager_ = std::make_unique<CUnitTestManager>();
    manager_->main = &main_;
    g_unitManager = manager_.get();
    infoRequests_.emplace([](int type, CGameObject* object, const char* windowClass) {
      g_unitManager->ShowInfo(type, object, CRuntimeClass::FromName(windowClass));
    });
    war_ = CreateWarManager();
  }
  // The handler goes first, so that no request can reach a destroyed manager; the manager goes
  // while the main window it points to still exists.
  void TearDown() override {
    infoRequests_.reset();
    manager_.reset();
    g_unitManager = nullptr;
    if (main_.m_hWnd) main_.DestroyWindow();
    DestroyWarManager();
    ListTest::TearDown();
  }
  // Null when no window of the class is open, or when the open one is not a T.
  template <class T>
  T* Window(CRuntimeClass* cls) {
    return dynamic_cast<T*>(manager_->FindWindow(cls));
  }
  // The focus is set before opening, so the new window has its target from the start. Pending
  // messages are handled before the lookup, and null means that it did not open.
  template <class T>
  T* Open(CRuntimeClass* cls, CGameObject* target) {
    manager_->SetFocus(TYPE_WARBUTAI, target);
    manager_->OpenWindow(cls, nullptr, FALSE);
    Drain();
    return Window<T>(cls);
  }
  // Moving the window to the screen's corner keeps the picture independent of where the manager
  // placed it. It stays there, active, afterwards.
  tavo::test::RgbImage Picture(CWnd* window) {
    window->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    window->SetActiveWindow();
    Drain();
    return ScreenPicture(WindowRectOf(window->m_hWnd));
  }
  // Serving officers in order, n-th of those holding treasures or not.
  CBushou* Officer(int n, bool withItems) {
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      // The countdown comes last in the condition, so only matching officers use it up: with n = 1
      // the first match lowers it to 0 and the second is returned. Different n therefore give
      // different officers.
      if (IsValidBushou(b) && b->GetStatus() == 3 && (b->CountItems() > 0) == withItems && n-- == 0) return b;
    }
    return nullptr;
  }
  CWarButai* Unit(CBushou* b, int kind, int role) {
    EXPECT_EQ(war_->AddButai(b, kind), 1);
    CWarButai* u = war_->FindButaiOfBushou(b);
    u->SetRole(role);
    u->SetState(kButaiOnField);
    // Units that differ in kind or role get different cells.
    u->SetPos(3 + kind, 4 + role);
    return u;
  }

  CWnd main_;
  std::unique_ptr<CUnitTestManager> manager_;
  std::optional<CInfoRequestsTwin> infoRequests_;
  // Not owned through this pointer: DestroyWarManager ends it.
  CWarManager* war_ = nullptr;
};

TEST_F(WarButaiInfoTest, AUnitShowsItsOfficerValuesAndConditions) {
  CBushou* officer = Officer(0, true);
  ASSERT_NE(officer, nullptr);
  CWarButai* u = Unit(officer, 0, kRoleSoudaishou);
  u->SetStamina(80);
  u->SetWounded(120);
  // The acted mark is set too, to show that it lights none of the six pictures checked below.
  u->SetMark(kMarkConfused | kMarkAmbush | kMarkActed);
  auto* dlg = Open<CWarButaiInfoDlg>(RUNTIME_CLASS(CWarButaiInfoDlg), u);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetShown(), u);
  EXPECT_STREQ(dlg->GetItemText(4902), officer->GetName());
  // The current value is padded to three places, the wounded count below to six.
  EXPECT_STREQ(dlg->GetItemText(4907), " 80/100");
  EXPECT_STREQ(dlg->GetItemText(4919), "   120");
  // Confused and in ambush shown, the rest hidden.
  const struct {
    int id;
    bool shown;
  } pictures[] = {{4925, true}, {4926, false}, {4927, false}, {4928, true}, {4929, false}, {4930, false}};
  for (const auto& p : pictures) EXPECT_EQ(dlg->IsItemVisible(p.id), p.shown) << p.id;
  EXPECT_TRUE(dlg->IsItemEnabled(4935));
  EXPECT_TRUE(dlg->IsItemVisible(4903));
  // Taken before the other three windows open, so they cannot cover it.
  const tavo::test::RgbImage unitPicture = Picture(dlg);

  // The equipment, skill and biography windows open on the same unit and
  // close with it.
  for (int id : {4932, 4933, 4934}) dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  Drain();
  manager_->Update(FALSE);
  EXPECT_NE(manager_->Find("CWarButaiSoubiInfoDlg"), nullptr);
  EXPECT_NE(manager_->Find("CWarButaiSkillInfoDlg"), nullptr);
  EXPECT_NE(manager_->Find("CWarButaiRetsudenInfoDlg"), nullptr);
  dlg->SendMessage(WM_COMMAND, IDOK, 0);
  Drain();
  EXPECT_TRUE(manager_->GetWindows().empty());
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_war_unit", unitPicture), "");
}

TEST_F(WarButaiInfoTest, DelegationShowsOnlyForAnEntrustedUnitWithoutOrdersDone) {
  CWarButai* u = Unit(Officer(1, false), 0, kRoleButaichou);
  auto* dlg = Open<CWarButaiInfoDlg>(RUNTIME_CLASS(CWarButaiInfoDlg), u);
  ASSERT_NE(dlg, nullptr);
  u->SetMark(kMarkDelegated);  // column value 2
  // The mark changed after the window opened, so the same unit is handed over again before the
  // picture is checked.
  dlg->SetTargetObject(u);
  EXPECT_TRUE(dlg->IsItemVisible(4930));
  u->SetMark(kMarkInstructed);  // column value 1
  dlg->SetTargetObject(u);
  EXPECT_FALSE(dlg->IsItemVisible(4930));
}

TEST_F(WarButaiInfoTest, NoUnitOrADeadOfficerShowsTheEmptyWindow) {
  CBushou* officer = Officer(2, false);
  CWarButai* u = Unit(officer, 0, kRoleButaichou);
  auto* dlg = Open<CWarButaiInfoDlg>(RUNTIME_CLASS(CWarButaiInfoDlg), u);
  ASSERT_NE(dlg, nullptr);
  // A name must show first, or the empty texts below would prove nothing.
  ASSERT_STRNE(dlg->GetItemText(4902), "");
  CUnitOfficersTwin dead([](CGameObject*) -> CBushou* { return NoneBushou(); });  // he died
  // The first pass has a unit whose officer lookup yields nobody, the second no unit at all; both
  // must clear every item alike.
  for (CGameObject* target : {static_cast<CGameObject*>(u), static_cast<CGameObject*>(nullptr)}) {
    dlg->SetTargetObject(target);
    EXPECT_EQ(dlg->GetShown(), nullptr);
    EXPECT_FALSE(dlg->IsItemVisible(4936));
    EXPECT_FALSE(dlg->IsItemVisible(4903));
    for (int id : {4900, 4902, 4907, 4917, 4918}) EXPECT_STREQ(dlg->GetItemText(id), "") << id;
    for (int id = 4925; id <= 4930; ++id) EXPECT_FALSE(dlg->IsItemVisible(id)) << id;
    for (int id = 4932; id <= 4935; ++id) EXPECT_FALSE(dlg->IsItemEnabled(id)) << id;
  }
  EXPECT_EQ(dlg->GetHelpMessage(4903), -1);
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_war_unit_none", Picture(dlg)), "");
}

TEST_F(WarButaiInfoTest, TheUnitListOpensTheWindowOnTheClickedUnit) {
  // A field battle with the player on the attacking side only.
  CWarButai* chief = Unit(Officer(0, false), 0, kRoleSoudaishou);
  CWarButai* staff = Unit(Officer(1, false), 0, kRoleSangun);
  CWarButai* later = Unit(Officer(2, false), 1, kRoleButaichou);
  // The fourth unit is not marked as the player's, so the list holds three of the four.
  Unit(Officer(3, false), 3, kRoleSoudaishou);
  chief->GetBushou()->SetPlayerIndex(0);
  for (CWarButai* u : {chief, staff, later}) war_->MarkPlayerUnit(u);
  war_->SetFlag(kWarFieldShown);
  auto* list = Open<CWarButaiListInfoDlg>(RUNTIME_CLASS(CWarButaiListInfoDlg), chief);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetListCtrl()->GetItemCount(), 3) << "the computer's side is left out";
  // Rows count from 0. The list was opened on the chief, so the staff unit can only show because
  // its row was clicked.
  ClickRow(*list->GetListCtrl(), 1);
  manager_->Update(FALSE);
  auto* dlg = Window<CWarButaiInfoDlg>(RUNTIME_CLASS(CWarButaiInfoDlg));
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetShown(), staff) << "main army's staff is second: 主帥, 參軍, then the next army";
}

// In a siege the unit list shows no mobility (its column is blank there),
// but the unit's own window shows what it has.
TEST_F(WarButaiInfoTest, ASiegeUnitsWindowShowsItsMobility) {
  CWarButai* chief = Unit(Officer(0, false), 0, kRoleSoudaishou);
  Unit(Officer(1, false), 3, kRoleSoudaishou);
  chief->SetMobility(7);
  war_->SetFlag(kWarSiegeShown);
  // Checks that the siege blanks the column although mobility is 7, so the window's text below
  // cannot come from the column.
  ASSERT_EQ(chief->GetColumnValue(10), -1);
  auto* dlg = Open<CWarButaiInfoDlg>(RUNTIME_CLASS(CWarButaiInfoDlg), chief);
  ASSERT_NE(dlg, nullptr);
  EXPECT_STREQ(dlg->GetItemText(4922), "  7");
}

}  // namespace
