// The information-window manager and the information windows over the
// generated sample world.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/support/TextFit.h"
#include "tests/support/UseTwin.h"
#include "world/WorldServices.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/BushouInfoDlg.h"
#include "ui/EntityListDlg.h"
#include "ui/InfoWindowManager.h"
#include "ui/MiddleMapInfoDlg.h"
#include "ui/PlaceInfoDlg.h"
#include "ui/ThingInfoDlg.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

// Windows that note what they were given: one of the officer's type and one
// that shows the whole world.
class CProbeOfficerDlg : public CInfoDlg {
  // The officer probe counts its fills and keeps the last target, which lets a test tell "not
  // refreshed" from "refreshed with null". The two probes derived from it change only the target
  // type, so differences in their refreshes come from the type alone.
  DECLARE_DYNCREATE(CProbeOfficerDlg)
 public:
  CProbeOfficerDlg() : CInfoDlg(70, 113, 279) {}
  void SetTargetObject(CGameObject* target) override {
    ++fills;
    last = target;
  }
  int GetTargetType() override { return 1; }
  // The table has a single row, whose first value is -1, so the probe brings no controls of its
  // own. It is static because the caller receives a pointer to it.
  const Control* GetControls() const override {
    static const Control kNone[] = {{-1, 0, 0, 0, 0, 0, -1}};
    return kNone;
  }
  int fills = 0;
  CGameObject* last = nullptr;
};
IMPLEMENT_DYNCREATE(CProbeOfficerDlg, CInfoDlg)

class CProbeWorldDlg : public CProbeOfficerDlg {
  DECLARE_DYNCREATE(CProbeWorldDlg)
 public:
  // Type 26 belongs to windows that show the whole world; the manager refreshes them with a null
  // target instead of a focused object.
  int GetTargetType() override { return 26; }
};
IMPLEMENT_DYNCREATE(CProbeWorldDlg, CProbeOfficerDlg)

class CProbeRankDlg : public CProbeOfficerDlg {
  DECLARE_DYNCREATE(CProbeRankDlg)
 public:
  int GetTargetType() override { return 7; }  // no slot: never refreshed
};
IMPLEMENT_DYNCREATE(CProbeRankDlg, CProbeOfficerDlg)

class CTestManager : public CInfoWindowManager {
 public:
  CWnd* main = nullptr;
  CWnd* GetMainWindow() const override { return main; }
};

// Lets the capture-free request lambda in SetUp reach the current test's manager. It is set before
// the lambda is installed and cleared after the lambda is removed, so no request meets a stale
// pointer.
CTestManager* g_manager = nullptr;

// Each test gets a fresh sample world, a main window of 800 by 600 and its own manager. Tests set
// a focus, open a window through the manager, let the messages drain and then read the window's
// controls by id.
class InfoWindowTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterInfoDialogs();
    // A failed assertion here ends SetUp early and the test body does not run, but TearDown still
    // does; that is why TearDown checks the handle before destroying the window.
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
    manager_ = std::make_unique<CTestManager>();
    manager_->main = &main_;
    g_manager = manager_.get();
    // The list windows' clicks go to this manager, as the document sends them.
    infoRequests_.emplace([](int type, CGameObject* object, const char* windowClass) {
      g_manager->ShowInfo(type, object, CRuntimeClass::FromName(windowClass));
    });
  }
  // The order matters: the request handler goes first because it uses the manager, the manager
  // goes while its main window still exists, and the base fixture is closed last.
  void TearDown() override {
    infoRequests_.reset();
    manager_.reset();
    g_manager = nullptr;
    if (main_.m_hWnd) main_.DestroyWindow();
    ListTest::TearDown();
  }
  template <class T>
  T* Window(CRuntimeClass* cls) {
    // Gives null both when no window of the class is open and when the open one is not a T, so
    // callers assert before using it.
    return dynamic_cast<T*>(manager_->FindWindow(cls));
  }
  template <class T>
  T* Open(CRuntimeClass* cls, CGameObject* target, int type) {
    // The focus has to be set before the opening, since the window is filled from the focus of its
    // type. FALSE fills it at the opening instead of leaving that to the next Update.
    manager_->SetFocus(type, target);
    manager_->OpenWindow(cls, nullptr, FALSE);
    Drain();
    return Window<T>(cls);
  }
  // The force window's 都市 button (the command it sends), and the list of
  // the force's cities it opens.
  CKunshuToshiListInfoDlg* OpenForceCities(CWnd* forceWindow, CKunshu* force) {
    // The button acts on the manager's focus, so the force is put there first. Update then runs
    // the step's refresh, and only after the drain is the list window looked up.
    manager_->SetFocus(TYPE_KUNSHU, force);
    forceWindow->SendMessage(WM_COMMAND, MAKEWPARAM(4873, BN_CLICKED), 0);
    manager_->Update(FALSE);
    Drain();
    return Window<CKunshuToshiListInfoDlg>(RUNTIME_CLASS(CKunshuToshiListInfoDlg));
  }
  // The picture of a window, moved to a fixed place first.
  tavo::test::RgbImage Picture(CWnd* window) {
    // Golden pictures are compared with pixels read from the screen, so position and stacking must
    // not vary: the window goes to the top left corner with its size kept, then is activated so
    // that no other window covers it.
    window->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    window->SetActiveWindow();
    Drain();
    return ScreenPicture(WindowRectOf(window->m_hWnd));
  }
  // Returns the first valid officer, in index order, whose status matches and who does or does not
  // hold treasures as asked. Status 0 is used for rulers and 3 for vassals. Null means the sample
  // world has no such officer, so callers assert.
  CBushou* Officer(int status, bool withItems) {
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      if (IsValidBushou(b) && b->GetStatus() == status && (b->CountItems() > 0) == withItems) return b;
    }
    return nullptr;
  }

  // Members are destroyed in reverse order of declaration, so even without TearDown the request
  // handler would go before the manager and the manager before the main window.
  CWnd main_;
  std::unique_ptr<CTestManager> manager_;
  std::optional<CInfoRequestsTwin> infoRequests_;
};

TEST_F(InfoWindowTest, ManagerKeepsOneWindowPerClassAndRefreshesChangedTypes) {
  CBushou* officer = Officers(2).GetAt(1);
  // Opened twice in one step: one window, filled at each opening, and the
  // step's refresh skips it.
  manager_->SetFocus(1, officer);
  // The second opening finds the window already there: it still returns 1 and fills it again,
  // which is why one window ends with two fills.
  EXPECT_EQ(manager_->OpenWindow(RUNTIME_CLASS(CProbeOfficerDlg), nullptr, FALSE), 1);
  EXPECT_EQ(manager_->OpenWindow(RUNTIME_CLASS(CProbeOfficerDlg), nullptr, FALSE), 1);
  ASSERT_EQ(manager_->GetWindows().size(), 1u);
  auto* probe = Window<CProbeOfficerDlg>(RUNTIME_CLASS(CProbeOfficerDlg));
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->fills, 2);
  EXPECT_EQ(probe->last, officer);
  // Zero windows refreshed: both fills happened in this same step, so the refresh that closes the
  // step has nothing left to do and the count stays at 2.
  EXPECT_EQ(manager_->Update(FALSE), 0);
  EXPECT_EQ(probe->fills, 2);
  // No change: nothing refreshed.
  EXPECT_EQ(manager_->Update(FALSE), 0);
  // A null focus marks its type; the window then gets the null target.
  manager_->SetFocus(1, nullptr);
  // FALSE only marks the type and leaves the work to the next Update, which is why the mark can
  // still be read on the next line. With TRUE, as later tests use it, the windows change at once.
  manager_->MarkTypeChanged(1, FALSE);
  EXPECT_TRUE(manager_->IsTypeChanged(1));
  EXPECT_EQ(manager_->Update(FALSE), 1);
  EXPECT_EQ(probe->last, nullptr);
  // Opened with filling left to the refresh: the creation marks the type.
  EXPECT_EQ(manager_->OpenWindow(RUNTIME_CLASS(CProbeWorldDlg), nullptr, TRUE), 1);
  auto* world = Window<CProbeWorldDlg>(RUNTIME_CLASS(CProbeWorldDlg));
  ASSERT_NE(world, nullptr);
  // Nothing has been filled yet. The mark on type 26 carries the request to the next Update, which
  // makes the first fill and reports one window.
  EXPECT_EQ(world->fills, 0);
  EXPECT_TRUE(manager_->IsTypeChanged(26));
  EXPECT_EQ(manager_->Update(FALSE), 1);
  EXPECT_EQ(world->fills, 1);
  // A type without a slot is never refreshed, even by a full refresh; a
  // full refresh reaches the world's windows with a null target.
  manager_->OpenWindow(RUNTIME_CLASS(CProbeRankDlg), nullptr, FALSE);
  auto* rank = Window<CProbeRankDlg>(RUNTIME_CLASS(CProbeRankDlg));
  ASSERT_NE(rank, nullptr);
  // Plants a target that is not null, so that the null found after the full refresh must have come
  // from that refresh and not from an earlier fill.
  world->last = officer;
  // Three windows are open but only two are refreshed, the officer probe and the world probe. The
  // rank probe stays at zero fills, although it was opened with FALSE, because its type 7 has no
  // slot.
  EXPECT_EQ(manager_->Update(TRUE), 2);
  EXPECT_EQ(rank->fills, 0);
  EXPECT_EQ(world->last, nullptr);
  EXPECT_EQ(manager_->RefreshWindow(RUNTIME_CLASS(CProbeRankDlg)), 0);
  // A window closed by its own button leaves the list.
  rank->SendMessage(WM_COMMAND, IDOK, 0);
  Drain();
  // The officer and world probes remain. The rank probe has left the manager's list by itself, so
  // closing it by class finds nothing and returns 0.
  EXPECT_EQ(manager_->GetWindows().size(), 2u);
  EXPECT_EQ(manager_->CloseWindow(RUNTIME_CLASS(CProbeRankDlg)), 0);
}

TEST_F(InfoWindowTest, ManagerQueuesWhileMinimisedAndReopensTheVisibleWindows) {
  // With no window open there is nobody to receive the message, so the result is 0. Further down a
  // null class reaches the open windows and gives 1, not their number, while the class of a window
  // that is not open gives 0 again.
  EXPECT_EQ(manager_->SendToWindows(WM_NULL, 0, 0, nullptr), 0);
  main_.ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(main_.IsIconic());
  // While the main window is an icon, OpenWindow still reports 1 but only queues the class: the
  // window list stays empty and the queue grows to two.
  EXPECT_EQ(manager_->OpenWindow(RUNTIME_CLASS(CProbeWorldDlg), nullptr, FALSE), 1);
  EXPECT_EQ(manager_->OpenWindow(RUNTIME_CLASS(CProbeOfficerDlg), nullptr, FALSE), 1);
  EXPECT_TRUE(manager_->GetWindows().empty());
  EXPECT_EQ(manager_->GetPending().size(), 2u);
  main_.ShowWindow(SW_RESTORE);
  // A null class opens nothing new; it works off the queue left from the minimised time. The queue
  // keeps its order, so the world probe, asked for first, comes first in the list.
  EXPECT_EQ(manager_->OpenWindow(nullptr, nullptr, FALSE), 1);
  ASSERT_EQ(manager_->GetWindows().size(), 2u);
  EXPECT_EQ(manager_->GetWindows()[0]->GetRuntimeClass(), RUNTIME_CLASS(CProbeWorldDlg));
  EXPECT_EQ(manager_->SendToWindows(WM_NULL, 0, 0, nullptr), 1);
  EXPECT_EQ(manager_->SendToWindows(WM_NULL, 0, 0, RUNTIME_CLASS(CProbeRankDlg)), 0);

  // Remember and restore: only the visible windows, in their order.
  manager_->OpenWindow(RUNTIME_CLASS(CProbeRankDlg), nullptr, FALSE);
  // Hidden on purpose: CloseAll(true) remembers only visible windows. Of world, officer and rank,
  // in that order, just officer and rank are remembered.
  Window<CProbeWorldDlg>(RUNTIME_CLASS(CProbeWorldDlg))->ShowWindow(SW_HIDE);
  manager_->CloseAll(true);
  EXPECT_TRUE(manager_->GetWindows().empty());
  const std::vector<CRuntimeClass*> remembered = {RUNTIME_CLASS(CProbeOfficerDlg), RUNTIME_CLASS(CProbeRankDlg)};
  EXPECT_EQ(manager_->GetRemembered(), remembered);
  // Reopens the remembered classes in their old order. These are new windows, so pointers taken
  // before CloseAll must not be used again.
  manager_->Restore();
  ASSERT_EQ(manager_->GetWindows().size(), 2u);
  EXPECT_EQ(manager_->GetWindows()[0]->GetRuntimeClass(), RUNTIME_CLASS(CProbeOfficerDlg));
  EXPECT_EQ(manager_->GetWindows()[1]->GetRuntimeClass(), RUNTIME_CLASS(CProbeRankDlg));
  // By name: an unknown class opens nothing.
  EXPECT_EQ(manager_->Open("CNoSuchInfoDlg", false), nullptr);
  // The world probe was hidden and therefore not restored, so this opens it anew, found by the
  // class name that IMPLEMENT_DYNCREATE registers.
  EXPECT_NE(manager_->Open("CProbeWorldDlg", false), nullptr);
}

TEST_F(InfoWindowTest, OfficerWindowShowsHimAndItsButtonsOpenHisWindows) {
  // A ruler without treasures is needed: the treasure button 4640 is expected to be off for him,
  // and comes on later for the vassal who has received one.
  CBushou* ruler = Officer(0, false);
  ASSERT_NE(ruler, nullptr);
  auto* dlg = Open<CBushouInfoDlg>(RUNTIME_CLASS(CBushouInfoDlg), ruler, 1);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetShown(), ruler);
  // The name line: his name, then his style name (not the name twice).
  ASSERT_STRNE(ruler->GetAzana(), "");
  // These two conditions guard the next check: with an empty style name, or one equal to the name,
  // the line could not show that both names are printed.
  ASSERT_STRNE(ruler->GetAzana(), ruler->GetName());
  EXPECT_EQ(CString(dlg->GetItemText(4600)), CString(ruler->GetName()) + " " + ruler->GetAzana());
  // The background of panel 4647 follows the officer's status: 64 for the ruler with status 0, and
  // further down 67 for the vassal with status 3.
  EXPECT_EQ(dlg->GetPanel(4647)->GetBackground(), 64);
  EXPECT_STREQ(dlg->GetPanel(4647)->GetText(), ruler->GetKunshu()->GetColumnTextPtr(6));
  EXPECT_FALSE(dlg->IsItemEnabled(4640));
  // Pictures are taken at once because the same window is refilled with other officers below; the
  // comparisons wait until the end of the test.
  const tavo::test::RgbImage rulerPicture = Picture(dlg);

  // A vassal whose treasure raises his charisma by 100.
  CBushou* vassal = Officer(3, false);
  ASSERT_NE(vassal, nullptr);
  CItem* seal = nullptr;
  for (int i = 0; i < kItemCount && !seal; ++i)
    if (CItem* item = world_->Data().GetItem(i); IsValidItem(item) && item->GetCharismaBonus() == 100) seal = item;
  ASSERT_NE(seal, nullptr);
  // The treasure must be his before the window is filled again, since the fill is what reads his
  // charisma, its bonus and the state of the treasure button.
  vassal->ReceiveItem(seal);
  dlg->SetTargetObject(vassal);
  EXPECT_EQ(dlg->GetPanel(4647)->GetBackground(), 67);
  char charisma[32];
  // Charisma in three columns, then the treasure's share in brackets: a charisma of 85 with the
  // seal would read " 85(100)".
  std::snprintf(charisma, sizeof charisma, "%3d(%3d)", vassal->GetCharisma(), 100);
  EXPECT_STREQ(dlg->GetItemText(4612), charisma);
  EXPECT_TRUE(dlg->IsItemEnabled(4640));
  const tavo::test::RgbImage vassalPicture = Picture(dlg);

  // One treasure opens the treasure window; his equipment, skill and
  // biography windows open from their buttons and close with him.
  manager_->SetFocus(1, vassal);
  // The commands are sent straight to the window, as a click on each button would send them: 4640
  // for the treasure, the other three for equipment, skill and biography.
  for (int id : {4640, 4641, 4642, 4643}) dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
  Drain();
  manager_->Update(FALSE);
  EXPECT_NE(manager_->Find("CBushouHeikaItemInfoDlg"), nullptr);
  EXPECT_NE(manager_->Find("CBushouSkillInfoDlg"), nullptr);
  EXPECT_NE(manager_->Find("CBushouRetsudenInfoDlg"), nullptr);
  // With a single treasure there is nothing to choose from, so the button puts that treasure
  // itself into the item focus.
  EXPECT_EQ(manager_->GetFocus(TYPE_ITEM), seal);
  // Closing the officer's window takes the windows opened from it along, which is why the
  // manager's list is empty afterwards. The old dlg pointer is not used again; the next opening
  // replaces it.
  dlg->SendMessage(WM_COMMAND, IDOK, 0);
  Drain();
  EXPECT_TRUE(manager_->GetWindows().empty());

  // The none officer: "---", greyed troops, panels hidden, buttons off.
  dlg = Open<CBushouInfoDlg>(RUNTIME_CLASS(CBushouInfoDlg), NoneBushou(), 1);
  ASSERT_NE(dlg, nullptr);
  EXPECT_STREQ(dlg->GetItemText(4600), "---");
  EXPECT_STREQ(dlg->GetItemText(4628), "");
  EXPECT_TRUE(dlg->GetPicture(4620)->IsGrey());
  EXPECT_FALSE(dlg->IsItemVisible(4647));
  EXPECT_FALSE(dlg->IsItemEnabled(4641));
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_officer_ruler", rulerPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_officer_vassal", vassalPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_officer_none", Picture(dlg)), "");
}

// A player names his officer's title with Ctrl and a right double-click on
// the face; the same gesture elsewhere, or without Ctrl, edits nothing.
TEST_F(InfoWindowTest, CtrlRightDoubleClickOnTheFaceEditsThePlayersTitle) {
  CBushou* officer = Officer(3, false);
  ASSERT_NE(officer, nullptr);
  // Both calls are needed for the setup: the officer gets player index 0 and also takes player
  // slot 0, so the title edited below is a player's.
  officer->SetPlayerIndex(0);
  officer->TakePlayerSlot(0);
  auto* dlg = Open<CBushouInfoDlg>(RUNTIME_CLASS(CBushouInfoDlg), officer, 1);
  ASSERT_NE(dlg, nullptr);
  // Gives the middle of a control in screen coordinates, the same ones the simulated clicks use.
  auto middleOf = [&](int id) {
    CRect r;
    dlg->GetDlgItem(id)->GetWindowRect(&r);
    return r.CenterPoint();
  };
  const std::string title = Big5("天下無雙");
  // The first two rows each miss one condition, Ctrl or the face, and must leave the title alone;
  // only the last one, Ctrl on the face 4602, may edit.
  const struct {
    int on;
    bool ctrl;
    bool edits;
  } gestures[] = {{4602, false, false}, {4620, true, false}, {4602, true, true}};
  for (const auto& g : gestures) {
    world_->presented.Restart();
    // The answer and the text are prepared for every gesture, also for those that must do nothing.
    // If one of them did open the title prompt, it would get a title and the check below would
    // fail.
    world_->presented.answers = {1};
    world_->presented.texts = {title};
    // Cleared before each gesture, so a title found afterwards can only come from this gesture.
    officer->SetPlayerTitle("");
    const CPoint at = middleOf(g.on);
    if (g.ctrl) backend_->Key(VK_CONTROL, true);
    // Two clicks of button 2 at one point, with no time advanced between them, make the right
    // double-click. Ctrl is held around both and released afterwards, so it does not reach into
    // the next row.
    backend_->Click(at.x, at.y, 2);
    backend_->Click(at.x, at.y, 2);
    if (g.ctrl) backend_->Key(VK_CONTROL, false);
    Drain();
    EXPECT_EQ(officer->HasPlayerTitle() != 0, g.edits) << g.on << (g.ctrl ? " with Ctrl" : "");
    if (g.edits) {
      EXPECT_EQ(std::string(officer->GetTitleOrName()), title);
    }
    backend_->Advance(1000);  // the next gesture's first click is a click of its own
  }
}

// FormatBalance always gives eight characters here, with the sign in front and the amount at the
// right: 120 against 20 is "+    100", and a zero balance has no sign. In the byte strings "ab"
// stands as a literal of its own, because a hex escape takes every hex digit that follows and
// \x40ab would be read as one value.
TEST(InfoTextTest, BalancesAndCutsKeepTheirForms) {
  EXPECT_STREQ(FormatBalance(120, 20), "+    100");
  EXPECT_STREQ(FormatBalance(20, 120), "-    100");
  EXPECT_STREQ(FormatBalance(75, 75), "       0");
  // Cut on a character boundary: a double-byte character never halves.
  EXPECT_STREQ(infotext::CutToBytes("\xA5\x40\xA5\x40" "ab", 3), "\xA5\x40");
  EXPECT_STREQ(infotext::CutToBytes("abcdef", 4), "abcd");
  // Five bytes hold two double-byte characters, four bytes in all; the fifth byte would split the
  // third character, so the line breaks before it.
  EXPECT_STREQ(infotext::WrapToBytes("\xA5\x40\xA5\x40\xA5\x40", 5), "\xA5\x40\xA5\x40\n\xA5\x40");
}

TEST_F(InfoWindowTest, CityWindowShowsItsValuesConditionsAndOfficers) {
  CToshi* city = nullptr;
  // The city must belong to a valid force, since its ruler becomes the current officer below.
  for (int i = 0; i < kToshiCount && !city; ++i)
    if (CToshi* t = world_->Data().GetToshi(i); IsValidToshi(t) && IsValidKunshu(t->GetKunshu())) city = t;
  ASSERT_NE(city, nullptr);
  city->SetMoreFlags(0x8000);      // a resident merchant ...
  city->SetTravellingMerchant();   // ... and a passing one too
  city->SetPlague();
  city->SetTokusan(7);
  // The city's own ruler is made the officer whose turn it is before the window opens, so the
  // values and the officers' button are those he sees of his own city.
  world_->current = city->GetKunshu()->GetRuler();
  auto* dlg = Open<CToshiInfoDlg>(RUNTIME_CLASS(CToshiInfoDlg), city, TYPE_TOSHI);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetPicture(4664)->GetImage(), 3183);
  EXPECT_TRUE(dlg->IsItemVisible(4664));
  EXPECT_TRUE(dlg->IsItemVisible(4665));
  EXPECT_FALSE(dlg->IsItemVisible(4670));
  // Specialty 7: the name without a picture.
  EXPECT_STREQ(dlg->GetItemText(4675), Big5("無").c_str());
  EXPECT_FALSE(dlg->IsItemVisible(4677));
  // Income minus salaries in the form tested above: an income of 120 with salaries of 20 would
  // show "+    100".
  EXPECT_STREQ(dlg->GetItemText(4696), FormatBalance(city->GetGoldIncome(), city->GetSalaries()));
  char development[32];
  // Both numbers take four columns, so a development of 50 out of 900 reads "  50/ 900".
  std::snprintf(development, sizeof development, "%4d/%4d", city->GetDevelopment(), city->GetDevelopmentMax());
  EXPECT_STREQ(dlg->GetItemText(4679), development);
  const tavo::test::RgbImage cityPicture = Picture(dlg);
  // Its officers' list opens from the button.
  ASSERT_TRUE(dlg->IsItemEnabled(4698));
  dlg->SendMessage(WM_COMMAND, MAKEWPARAM(4698, BN_CLICKED), 0);
  manager_->Update(FALSE);
  EXPECT_NE(manager_->Find("CToshiBushouListInfoDlg"), nullptr);

  // The same window is refilled with no city. Everything the city left behind has to go: the name
  // and the balance of officers turn to "---" or empty, the condition pictures hide and the button
  // is switched off.
  dlg->SetTargetObject(nullptr);
  EXPECT_STREQ(dlg->GetItemText(4660), "---");
  EXPECT_STREQ(dlg->GetItemText(4661), "");
  EXPECT_STREQ(dlg->GetItemText(4697), "---");
  EXPECT_FALSE(dlg->IsItemVisible(4664));
  EXPECT_FALSE(dlg->IsItemVisible(4676));
  EXPECT_FALSE(dlg->IsItemEnabled(4698));
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_city", cityPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_city_none", Picture(dlg)), "");
}

TEST_F(InfoWindowTest, ForceWindowShowsFriendshipOnlyTowardAnotherForce) {
  CBushou* ruler = Officer(0, false);
  ASSERT_NE(ruler, nullptr);
  CKunshu* own = ruler->GetKunshu();
  CKunshu* other = nullptr;
  // Any other valid force will do; it is needed because friendship is shown only when the force in
  // the window differs from that of the current officer.
  for (int i = 0; i < kKunshuCount && !other; ++i)
    if (CKunshu* k = world_->Data().GetKunshu(i); IsValidKunshu(k) && k != own) other = k;
  ASSERT_NE(other, nullptr);
  // Friendship is shown as seen from this officer's force, so he must be set before the window is
  // filled.
  world_->current = ruler;
  auto* dlg = Open<CKunshuInfoDlg>(RUNTIME_CLASS(CKunshuInfoDlg), own, TYPE_KUNSHU);
  ASSERT_NE(dlg, nullptr);
  // His own force: no friendship; a computer force: no equipment button.
  EXPECT_STREQ(dlg->GetItemText(4854), "");
  EXPECT_STREQ(dlg->GetItemText(4855), "");
  // The expectation follows the sample world: the equipment button is visible exactly when the
  // ruler's force is a player's.
  EXPECT_EQ(dlg->IsItemVisible(4871), own->IsPlayer() != 0);
  EXPECT_TRUE(dlg->IsItemEnabled(4873));
  const tavo::test::RgbImage ownPicture = Picture(dlg);
  dlg->SetTargetObject(other);
  char friendship[16];
  // The figure is the shown force's friendship toward the current officer's force, not the other
  // way round, padded to three columns.
  std::snprintf(friendship, sizeof friendship, "%3d", other->GetFriendship(own));
  EXPECT_STREQ(dlg->GetItemText(4855), friendship);
  // The label names the force the friendship is meant for. Find gives -1 when the name is missing,
  // so any other result passes.
  EXPECT_NE(dlg->GetItemText(4854).Find(own->GetName()), -1);
  const tavo::test::RgbImage otherPicture = Picture(dlg);

  // The cities button opens the force's cities; a click there opens a city.
  auto* cities = OpenForceCities(dlg, other);
  ASSERT_NE(cities, nullptr);
  ASSERT_GT(cities->GetListCtrl()->GetItemCount(), 0);
  // The click leaves the list through the request handler installed in SetUp, which calls ShowInfo
  // on this test's manager. Update then completes the step before the city window is looked up.
  ClickRow(*cities->GetListCtrl(), 0);
  manager_->Update(FALSE);
  auto* city = Window<CToshiInfoDlg>(RUNTIME_CLASS(CToshiInfoDlg));
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->GetShown()->GetKunshu(), other);
  const tavo::test::RgbImage listPicture = Picture(cities);

  // The none force empties the name, hides its picture and switches the cities button off; this
  // state is the last of the pictures compared.
  dlg->SetTargetObject(NoneKunshu());
  EXPECT_STREQ(dlg->GetItemText(4850), "");
  EXPECT_FALSE(dlg->IsItemVisible(4869));
  EXPECT_FALSE(dlg->IsItemEnabled(4873));
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_force_own", ownPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_force_other", otherPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_force_cities", listPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_force_none", Picture(dlg)), "");
}

// A force's window counts the force's own cities, while its cities button
// lists the cities of the force and of its allies that the player whose turn
// it is knows of: he learns no stranger's other cities from the list.
TEST_F(InfoWindowTest, ForceCitiesAreItsOwnAndItsAlliesThatThePlayerKnows) {
  CBushou* player = Officer(0, false);
  ASSERT_NE(player, nullptr);
  CKunshu* own = player->GetKunshu();
  CKunshu* other = nullptr;
  CKunshu* ally = nullptr;
  // Takes the first two suitable forces, the first as other and the second as ally; the
  // conditional in the loop picks the variable to assign. The loop ends once ally is set.
  for (int i = 0; i < kKunshuCount && !ally; ++i) {
    CKunshu* k = world_->Data().GetKunshu(i);
    // Two cities at least are needed of each force, so that one can be known and another stay
    // unknown; the ally's city at index 1 is taken below.
    if (!IsValidKunshu(k) || k == own || k->GetToshiCount() < 2) continue;
    (other ? ally : other) = k;
  }
  ASSERT_NE(ally, nullptr);
  // Makes ally the one partner of other: 12 in both directions for that pair and 0 for all the
  // rest, the player's own force included. Otherwise alliances from the sample world could add
  // cities to the list.
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* k = world_->Data().GetKunshu(i);
    if (!IsValidKunshu(k) || k == other) continue;
    k->SetAlliancePeriod(other, k == ally ? 12 : 0);
    other->SetAlliancePeriod(k, k == ally ? 12 : 0);
  }
  player->SetPlayerIndex(0);
  player->TakePlayerSlot(0);
  // Wipes what the player knows of every city, his own included, so that only the two cities
  // marked below can appear.
  for (int i = 0; i < kToshiCount; ++i) player->SetToshiKnowledge(world_->Data().GetToshi(i), 0);
  CToshiList otherCities(10), allyCities(10);
  other->GetToshiList(otherCities);
  ally->GetToshiList(allyCities);
  // One city of each he has heard of; the rest of both he has not.
  CToshi* knownOther = otherCities.GetAt(0);
  // The second city here, against the first one of the other force, so a list that simply took the
  // first city of each would fail.
  CToshi* knownAlly = allyCities.GetAt(1);
  player->SetToshiKnowledge(knownOther, 1);
  player->SetToshiKnowledge(knownAlly, 1);
  world_->current = player;

  auto* dlg = Open<CKunshuInfoDlg>(RUNTIME_CLASS(CKunshuInfoDlg), other, TYPE_KUNSHU);
  ASSERT_NE(dlg, nullptr);
  CString itsCount;
  // The count does not depend on what the player knows. If the force had three cities it would
  // read "  3", while the list shows just one of them and one of its ally's.
  itsCount.Format("%3d", other->GetToshiCount());
  ASSERT_GE(other->GetToshiCount(), 2);
  EXPECT_STREQ(dlg->GetItemText(4856), itsCount);
  ASSERT_TRUE(dlg->IsItemEnabled(4873));
  auto* cities = OpenForceCities(dlg, other);
  ASSERT_NE(cities, nullptr);
  CToshiList shown(10);
  cities->GetListCtrl()->GetDisplayedObjects(shown);
  std::vector<CGameObject*> rows(shown.begin(), shown.end());
  // The order of the rows is not under test, so both sides are sorted by id before the pointers
  // are compared.
  std::sort(rows.begin(), rows.end(), [](CGameObject* a, CGameObject* b) { return a->GetId() < b->GetId(); });
  std::vector<CGameObject*> want{knownOther, knownAlly};
  std::sort(want.begin(), want.end(), [](CGameObject* a, CGameObject* b) { return a->GetId() < b->GetId(); });
  EXPECT_EQ(rows, want);

  // A force none of whose cities he knows: its count all the same, but no
  // list to open.
  player->SetToshiKnowledge(knownOther, 0);
  player->SetToshiKnowledge(knownAlly, 0);
  dlg->SetTargetObject(other);
  EXPECT_STREQ(dlg->GetItemText(4856), itsCount);
  EXPECT_FALSE(dlg->IsItemEnabled(4873));
  // Takes the player index away from the officer again, now that the checks are done.
  player->SetPlayerIndex(-1);
}

TEST_F(InfoWindowTest, OfficerSubWindowsShowWhatHeOwnsAndKnows) {
  CBushou* officer = Officer(3, false);
  ASSERT_NE(officer, nullptr);
  // Every skill through two treasures of his.
  CItem* first = nullptr;
  CItem* second = nullptr;
  // Finds the first two treasures that nobody holds, so giving them to this officer takes nothing
  // from another. The conditional fills first, then second.
  for (int i = 0; i < kItemCount && !second; ++i)
    if (CItem* item = world_->Data().GetItem(i); IsValidItem(item) && !IsValidBushou(item->GetHolder()))
      (first ? second : first) = item;
  ASSERT_NE(second, nullptr);
  // The two masks together set all 32 bits, sixteen from each treasure, so the window has to
  // combine the skills of both.
  first->AddSkills(0x0000FFFFu);
  second->AddSkills(0xFFFF0000u);
  officer->ReceiveItem(first);
  officer->ReceiveItem(second);
  // Clears all his equipment before adding two kinds. 0x1 is bit 0 and 0x2000 is bit 13, the two
  // that must show in colour below.
  officer->RemoveSoubi(~0u);
  officer->AddSoubi(0x1 | 0x2000);

  auto* skills = Open<CBushouSkillInfoDlg>(RUNTIME_CLASS(CBushouSkillInfoDlg), officer, TYPE_BUSHOU);
  ASSERT_NE(skills, nullptr);
  // One picture for each skill bit, from 4761 for bit 0 to 4792 for bit 31; none may be grey.
  for (int s = 0; s < 32; ++s) EXPECT_FALSE(skills->GetPicture(4761 + s)->IsGrey()) << s;
  auto* equipment = Open<CBushouHeikaItemInfoDlg>(RUNTIME_CLASS(CBushouHeikaItemInfoDlg), officer, TYPE_BUSHOU);
  ASSERT_NE(equipment, nullptr);
  EXPECT_FALSE(equipment->GetPicture(4749)->IsGrey());  // item 0
  EXPECT_FALSE(equipment->GetPicture(4754)->IsGrey());  // item 13
  EXPECT_TRUE(equipment->GetPicture(4741)->IsGrey());
  auto* biography = Open<CBushouRetsudenInfoDlg>(RUNTIME_CLASS(CBushouRetsudenInfoDlg), officer, TYPE_BUSHOU);
  ASSERT_NE(biography, nullptr);
  EXPECT_STREQ(biography->GetItemText(4730), officer->GetName());
  const tavo::test::RgbImage skillPicture = Picture(skills);
  const tavo::test::RgbImage equipmentPicture = Picture(equipment);
  const tavo::test::RgbImage biographyPicture = Picture(biography);

  // The next step, without an officer: "---" in the equipment window, empty
  // texts in the others.
  manager_->Update(FALSE);
  manager_->SetFocus(TYPE_BUSHOU, nullptr);
  // TRUE refreshes at once, so the texts are read without another Update. The Update before it had
  // to end the step in which the windows were opened, because a window filled at its opening is
  // skipped for the rest of that step.
  manager_->MarkTypeChanged(TYPE_BUSHOU, TRUE);
  EXPECT_STREQ(equipment->GetItemText(4740), "---");
  EXPECT_TRUE(equipment->GetPicture(4749)->IsGrey());
  EXPECT_STREQ(skills->GetItemText(4760), "");
  EXPECT_TRUE(skills->GetPicture(4761)->IsGrey());
  EXPECT_STREQ(biography->GetItemText(4731), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_skills", skillPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_equipment", equipmentPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_biography", biographyPicture), "");
  // Taken only now, when the equipment window shows no officer; the other three pictures were
  // saved while he was still in it.
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_equipment_none", Picture(equipment)), "");
}

// The seal's bonus is the largest figure a treasure shows, and the kind
// notes the longest texts of 4804: the window shows them whole.
TEST_F(InfoWindowTest, TheTreasureWindowHoldsTheSealsBonusAndEveryKindNote) {
  CItem* seal = nullptr;
  for (int i = 0; i < kItemCount && !seal; ++i)
    if (CItem* it = world_->Data().GetItem(i); IsValidItem(it) && it->GetCharismaBonus() > 0) seal = it;
  ASSERT_NE(seal, nullptr);
  CWorldTexts gameTexts;
  // Puts the game's own texts in place for the rest of the test. gameTexts is declared first so
  // that it outlives the object that refers to it.
  CUseTwin<CWorldTexts> useTexts(WorldServices().texts, gameTexts);
  auto* treasure = Open<CItemInfoDlg>(RUNTIME_CLASS(CItemInfoDlg), seal, TYPE_ITEM);
  ASSERT_NE(treasure, nullptr);
  EXPECT_STREQ(treasure->GetItemText(4803), Big5("魅力 +100").c_str());
  std::vector<tavo::test::BoxText> texts = {{4803, Big5("魅力 +100")}};
  // Collects the note of each of the twelve kinds. A negative id means the kind has no note, so it
  // is passed over.
  for (int kind = 0; kind < 12; ++kind)
    if (const int note = GetItemKindNoteId(kind); note >= 0)
      texts.push_back({4804, std::string(GetMessageText(static_cast<DWORD>(note), 0))});
  // The bonus is already in the list, so more than one entry proves that at least one kind note
  // was found and the size check covers more than the bonus.
  EXPECT_GT(texts.size(), 1u);
  // The using-declaration makes GetControls public in this local type, which lets the test read
  // the control table without opening another window.
  struct CItemInfoRows : CItemInfoDlg {
    using CItemInfoDlg::GetControls;
  } rows;
  // Measures each text against the box of its control and returns those that do not fit; an empty
  // list means that all are shown whole.
  EXPECT_EQ(tavo::test::TextsCut(tavo::test::BoxesOf(rows.GetControls()), texts), std::vector<std::string>{});
}

// The windows of an officer's equipment and skills, a treasure and an
// equipment kind, opened with the game's texts at both screen sizes: the
// layout audit every test carries looks each over as it opens and closes.
TEST_F(InfoWindowTest, TheBelongingsWindowsStandLaidOutAtBothSizes) {
  CWorldTexts gameTexts;
  CUseTwin<CWorldTexts> useTexts(WorldServices().texts, gameTexts);
  CBushou* officer = Officers(1).GetAt(0);
  CItem* item = nullptr;
  for (int i = 0; i < kItemCount && !item; ++i)
    if (CItem* it = world_->Data().GetItem(i); IsValidItem(it)) item = it;
  CSoubi* soubi = nullptr;
  for (int i = 0; i < kSoubiCount && !soubi; ++i)
    if (CSoubi* e = world_->Data().GetSoubi(i); IsValidSoubi(e)) soubi = e;
  ASSERT_NE(item, nullptr);
  ASSERT_NE(soubi, nullptr);
  // He receives a treasure so that his windows are laid out for an officer who owns one.
  officer->ReceiveItem(item);
  // Each row gives the class, the object to show and the focus type under which the window looks
  // for that object; the type has to fit the class or the window would be filled from another
  // focus.
  const struct {
    CRuntimeClass* cls;
    CGameObject* target;
    int type;
  } windows[] = {{RUNTIME_CLASS(CBushouHeikaItemInfoDlg), officer, TYPE_BUSHOU},
                 {RUNTIME_CLASS(CBushouSkillInfoDlg), officer, TYPE_BUSHOU},
                 {RUNTIME_CLASS(CItemInfoDlg), item, TYPE_ITEM},
                 {RUNTIME_CLASS(CSoubiInfoDlg), soubi, TYPE_SOUBI}};
  for (int width : {800, 1024}) {
    SCOPED_TRACE(width);
    // The height goes with the width: 800 by 600, then 1024 by 768. The trace names the width in a
    // failure.
    tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
    for (const auto& w : windows) {
      // The four windows are of different classes, so they are looked up by their common base;
      // here it only matters that each one opened.
      EXPECT_NE(Open<CTavoDlg>(w.cls, w.target, w.type), nullptr) << w.cls->m_lpszClassName;
      // Each window is closed and its messages drained before the next opens, so every one is
      // looked over alone and none is left when the screen size changes.
      manager_->DestroyAll();
      Drain();
    }
  }
}

TEST_F(InfoWindowTest, TreasureAndEquipmentKindWindows) {
  // A treasure with a war and an intelligence bonus shows the war bonus only.
  CItem* item = nullptr;
  for (int i = 0; i < kItemCount && !item; ++i)
    if (CItem* it = world_->Data().GetItem(i); IsValidItem(it) && it->GetAbilityIndex() == 0 && it->GetEffect() > 0)
      item = it;
  ASSERT_NE(item, nullptr);
  // 0x3 sets two skill bits, which are expected in the first two places, 4806 and 4807; the third,
  // 4808, must stay hidden and disabled.
  item->AddSkills(0x3);
  auto* treasure = Open<CItemInfoDlg>(RUNTIME_CLASS(CItemInfoDlg), item, TYPE_ITEM);
  ASSERT_NE(treasure, nullptr);
  char bonus[32];
  // The Big5 text is itself the format string. The second byte of a Big5 character is at least
  // 0x40, so none can be taken for a percent sign and only %d is replaced.
  std::snprintf(bonus, sizeof bonus, Big5("武力 +%d").c_str(), item->GetWarBonus());
  // An exact comparison, so a second bonus added to the line would fail it.
  EXPECT_STREQ(treasure->GetItemText(4803), bonus);
  EXPECT_STREQ(treasure->GetItemText(4800), item->GetName());
  EXPECT_TRUE(treasure->IsItemVisible(4806));
  EXPECT_TRUE(treasure->IsItemVisible(4807));
  EXPECT_FALSE(treasure->IsItemVisible(4808));
  // A place shows its skill enabled; the empty ones are disabled too.
  EXPECT_TRUE(treasure->IsItemEnabled(4806));
  EXPECT_TRUE(treasure->IsItemEnabled(4807));
  EXPECT_FALSE(treasure->IsItemEnabled(4808));
  CString tip;
  // A filled skill place must also explain itself: the call reports that it has help, and the text
  // may not be empty.
  EXPECT_TRUE(treasure->GetControlHelpText(4806, tip));
  EXPECT_FALSE(tip.IsEmpty());
  const tavo::test::RgbImage treasurePicture = Picture(treasure);
  // The skill places must not keep the last treasure's state; they are hidden and disabled again
  // for the none treasure.
  treasure->SetTargetObject(NoneItem());
  EXPECT_STREQ(treasure->GetItemText(4800), "");
  EXPECT_FALSE(treasure->IsItemVisible(4802));
  EXPECT_FALSE(treasure->IsItemVisible(4806));
  EXPECT_FALSE(treasure->IsItemEnabled(4806));

  // Equipment kinds: the first four specialties of five; a two-skill mask
  // names no skill; the harbour place.
  CSoubi* soubi = nullptr;
  // Looks for a kind with production scope 1, the value for which the window names the harbour
  // cities.
  for (int i = 0; i < kSoubiCount && !soubi; ++i)
    if (CSoubi* e = world_->Data().GetSoubi(i); IsValidSoubi(e) && e->GetProductionScope() == 1) soubi = e;
  ASSERT_NE(soubi, nullptr);
  auto* kind = Open<CSoubiInfoDlg>(RUNTIME_CLASS(CSoubiInfoDlg), soubi, TYPE_SOUBI);
  ASSERT_NE(kind, nullptr);
  EXPECT_STREQ(kind->GetItemText(4840), Big5("港灣都市").c_str());
  EXPECT_STREQ(kind->GetItemText(4831), soubi->GetName());
  CSoubi* five = nullptr;
  // Only the low seven bits count as specialties, so a mask of 0x1F has five. The window must then
  // fill its four lines and leave the fifth specialty out.
  for (int i = 0; i < kSoubiCount && !five; ++i)
    if (CSoubi* e = world_->Data().GetSoubi(i); IsValidSoubi(e) && std::popcount(e->GetSpecialties() & 0x7F) >= 5)
      five = e;
  // The sample world may have no such kind; the check is then passed over instead of failing.
  if (five) {
    kind->SetTargetObject(five);
    int shown = 0;
    for (int id = 4836; id <= 4839; ++id) shown += kind->GetItemText(id).IsEmpty() ? 0 : 1;
    EXPECT_EQ(shown, 4);
  }
  // Goes through every kind whose mask has exactly two bits, for example 0x3, and expects the
  // skill line to stay empty for each.
  for (int i = 0; i < kSoubiCount; ++i)
    if (CSoubi* e = world_->Data().GetSoubi(i); IsValidSoubi(e) && std::popcount(e->GetRequiredSkills()) == 2) {
      kind->SetTargetObject(e);
      EXPECT_STREQ(kind->GetItemText(4835), "");
    }
  // The loops above left another kind in the window, so the harbour kind is put back before its
  // picture is taken.
  kind->SetTargetObject(soubi);
  const tavo::test::RgbImage kindPicture = Picture(kind);
  kind->SetTargetObject(nullptr);
  EXPECT_STREQ(kind->GetItemText(4833), "");
  EXPECT_FALSE(kind->IsItemVisible(4830));
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_treasure", treasurePicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_equipment_kind", kindPicture), "");
}

TEST_F(InfoWindowTest, RealmMapPagesAndACityClickOpenItsWindow) {
  CBushou* ruler = Officer(0, false);
  ASSERT_NE(ruler, nullptr);
  world_->current = ruler;
  // No focus is set, since the realm map is not about one object; it takes its view from the
  // current officer set above. That is why the Open helper is not used.
  manager_->OpenWindow(RUNTIME_CLASS(CMiddleMapInformationDlg), nullptr, FALSE);
  Drain();
  auto* map = Window<CMiddleMapInformationDlg>(RUNTIME_CLASS(CMiddleMapInformationDlg));
  ASSERT_NE(map, nullptr);
  // Page 12: his own city is among those he knows.
  EXPECT_EQ(map->GetPage(), 12);
  EXPECT_TRUE(map->GetCityMap().IsWindowVisible());
  EXPECT_FALSE(map->GetForceMap().IsWindowVisible());
  EXPECT_TRUE(map->GetCityMap().IsToshiEnabled(ruler->GetToshi()->GetId()));
  // Every map animates, so the route marks between linked cities show.
  for (CMiddleMapCtrl* m :
       std::initializer_list<CMiddleMapCtrl*>{&map->GetCityMap(), &map->GetForceMap(), &map->GetInfoMap()})
    EXPECT_NE(m->GetAnimationState(), 0);
  const tavo::test::RgbImage cityPage = Picture(map);
  // Sends the command of a page button. Each page shows its own map control: 12 the cities, 13 the
  // forces and 9 the information map, while the city map is hidden again.
  map->SendMessage(WM_COMMAND, MAKEWPARAM(1262, BN_CLICKED), 0);
  EXPECT_EQ(map->GetPage(), 13);
  EXPECT_TRUE(map->GetForceMap().IsWindowVisible());
  const tavo::test::RgbImage forcePage = Picture(map);
  map->SendMessage(WM_COMMAND, MAKEWPARAM(1252, BN_CLICKED), 0);
  EXPECT_EQ(map->GetPage(), 9);
  EXPECT_EQ(map->GetInfoMap().GetMode(), 9);
  EXPECT_TRUE(map->GetInfoMap().IsWindowVisible());
  EXPECT_FALSE(map->GetCityMap().IsWindowVisible());
  // Read before the command because only the change matters: the switch must flip in the
  // information map and equally in the city map, which is hidden at this moment.
  const int overlay = map->GetInfoMap().GetOverlaySwitch();
  map->SendMessage(WM_COMMAND, MAKEWPARAM(1254, BN_CLICKED), 0);
  EXPECT_EQ(map->GetInfoMap().GetOverlaySwitch(), !overlay);
  EXPECT_EQ(map->GetCityMap().GetOverlaySwitch(), !overlay);
  const tavo::test::RgbImage themePage = Picture(map);

  // A city reported by the city map opens that city's window.
  MiddleMapNotify n{};
  // Builds by hand the notice the city map sends for a chosen city: the control as sender, code 1
  // and the city's id as the value.
  n.hdr.hwndFrom = map->GetCityMap().m_hWnd;
  n.hdr.idFrom = CMiddleMapInformationDlg::kCityMap;
  n.hdr.code = 1;
  n.value = ruler->GetToshi()->GetId();
  // The message carries a pointer to the local n, so it has to be sent, not posted: the handler is
  // done before n goes out of scope.
  map->SendMessage(WM_NOTIFY, CMiddleMapInformationDlg::kCityMap, reinterpret_cast<LPARAM>(&n));
  manager_->Update(FALSE);
  auto* city = Window<CToshiInfoDlg>(RUNTIME_CLASS(CToshiInfoDlg));
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->GetShown(), ruler->GetToshi());
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_map_cities", cityPage), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_map_forces", forcePage), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_info_map_flood", themePage), "");
}

// The reader lambda in the next test captures nothing, so the unit and its officer reach it
// through these two globals. They must be set before the reader is called.
CGameObject* g_unit = nullptr;
CBushou* g_unitOfficer = nullptr;

TEST_F(InfoWindowTest, BattleUnitWindowsShowTheUnitsOfficerOrNone) {
  CBushou* officer = Officer(3, false);
  ASSERT_NE(officer, nullptr);
  g_unit = world_->Data().GetToshi(0);  // any entity stands for the unit here
  g_unitOfficer = officer;
  // Holds the reader that knows no officers in an optional so that it can be taken out in the
  // middle of the test. It must be in place before the windows open, as they are filled at the
  // opening.
  std::optional<CUseTwin<CUnitOfficers>> none(std::in_place, UiServices().unitOfficers, NoUnitOfficers());
  auto* equipment = Open<CWarButaiSoubiInfoDlg>(RUNTIME_CLASS(CWarButaiSoubiInfoDlg), g_unit, 12);
  auto* skills = Open<CWarButaiSkillInfoDlg>(RUNTIME_CLASS(CWarButaiSkillInfoDlg), g_unit, 12);
  ASSERT_NE(equipment, nullptr);
  ASSERT_NE(skills, nullptr);
  // Without the war model's reader: the none officer.
  EXPECT_STREQ(equipment->GetItemText(4740), "---");
  EXPECT_STREQ(skills->GetItemText(4760), "");
  none.reset();
  // Installed only after the first reader has been taken out, so the two do not overlap. It
  // answers for g_unit alone and gives null for any other unit.
  CUnitOfficersTwin reader([](CGameObject* unit) { return unit == g_unit ? g_unitOfficer : nullptr; });
  // Ends the step in which the windows were opened; without it they would still count as filled
  // and the refresh on the next line could pass them over.
  manager_->Update(FALSE);
  manager_->MarkTypeChanged(12, TRUE);
  EXPECT_STREQ(equipment->GetItemText(4740), officer->GetName());
  EXPECT_STREQ(skills->GetItemText(4760), officer->GetName());
  // A unit without an officer.
  manager_->SetFocus(12, world_->Data().GetToshi(1));
  // City 1 is not g_unit, so the reader returns null and the window must fall back to "---"
  // instead of keeping the former officer's name.
  manager_->MarkTypeChanged(12, TRUE);
  EXPECT_STREQ(equipment->GetItemText(4740), "---");
}

TEST_F(InfoWindowTest, WithTheWarModelTheBattleUnitWindowsShowItsOfficer) {
  CBushou* officer = Officer(3, false);
  ASSERT_NE(officer, nullptr);
  CWarManager* war = CreateWarManager();
  // The unit is looked up by its officer below, so adding it has to succeed first; 1 reports that
  // it did.
  ASSERT_EQ(war->AddButai(officer, 0), 1);
  CWarButai* unit = war->FindButaiOfBushou(officer);
  // No reader is installed here, unlike in the test before: the name can only come from the war
  // model through the game's own reader.
  auto* equipment = Open<CWarButaiSoubiInfoDlg>(RUNTIME_CLASS(CWarButaiSoubiInfoDlg), unit, 12);
  auto* skills = Open<CWarButaiSkillInfoDlg>(RUNTIME_CLASS(CWarButaiSkillInfoDlg), unit, 12);
  ASSERT_NE(equipment, nullptr);
  ASSERT_NE(skills, nullptr);
  EXPECT_STREQ(equipment->GetItemText(4740), officer->GetName());
  EXPECT_STREQ(skills->GetItemText(4760), officer->GetName());
  DestroyWarManager();
}

}  // namespace
