// The player's turn on the main map: commands through the panels, the
// rest, save and load, and the governor's praise.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/DocSeams.h"
#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "app/VOMenu.h"
#include "engine/MessageManager.h"
#include "mainmap/MainMapPanels.h"
#include "mainmap/MainMapServices.h"
#include "mainmap/MainMapView.h"
#include "mainmap/PlayerStrategy.h"
#include "platform/sys/Files.h"
#include "platform/win/Window.h"
#include "resources/DialogTemplates.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/TestServices.h"
#include "tools/KitMiddleMapArt.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "ui/InfoDlg.h"
#include "ui/InfoWindowManager.h"
#include "ui/ListDlgBase.h"
#include "ui/MiddleMapInfoDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

class CParkedTitle : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
};
CTask* MakeParkedTitle(CTask* parent) { return new CParkedTitle(parent); }

// A task that ends at once with a fixed result (a slot task that worked or failed).
class CResultTask : public CTask {
 public:
  CResultTask(CTask* parent, int result) : CTask(parent), m_result(result) {}
  void Run() override { SetNext(GetParent(), 0); }
  int OnEnd() override { return m_result; }
  int m_result;
};

int g_slotResult = 1;
int g_slotsChosen = 0;
class CTestPlayerStrategy : public CPlayerStrategy {
 public:
  using CPlayerStrategy::CPlayerStrategy;
  int ChooseSlot(bool) override {
    ++g_slotsChosen;
    return 2;
  }
  CTask* MakeSlotTask(int, int) override { return new CResultTask(this, g_slotResult); }
};

using CRoot = mainmaptest::CStrategyRoot;


// A command that moves its officer to another city and acts.
CToshi* g_moveTo = nullptr;
class CMoveCommand : public CTask {
 public:
  CMoveCommand(CTask* parent, CBushou* officer) : CTask(parent), m_officer(officer) {}
  void Run() override {
    m_officer->MoveTo(g_moveTo);
    SetNext(GetParent(), 0);
  }
  int OnEnd() override { return 1; }
  CBushou* m_officer;
};
CTask* MakeMoveCommand(CTask* parent, CBushou* officer, CToshi*) { return new CMoveCommand(parent, officer); }

int g_made = 0;
CTask* MakeNothingCommand(CTask*, CBushou*, CToshi*) {
  ++g_made;
  return nullptr;
}

}  // namespace

class PlayerStrategyTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeParkedTitle);
    old_ = InstallHeadlessTurn(&display_);
    g_slotResult = 1;
    g_slotsChosen = 0;
    RegisterInfoDialogs();  // as the program does before it makes the document
    RegisterDialogTemplates(resources::kDialogTemplates, resources::kDialogTemplateCount);  // the list windows'
    ASSERT_TRUE(Start({"/MW", "/M1024"}));
    doc_ = app_->GetTavoDoc();
    RunUntil([] { return false; }, 100);
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
    // A governor of a force as the player's officer.
    for (int i = 0; i < 620 && !officer_; ++i) {
      CBushou* b = data_->GetBushou(i);
      if (IsValidBushou(b) && b->IsTaishu() && IsValidBushou(b->GetKunshu()->GetRuler())) officer_ = b;
    }
    ASSERT_NE(officer_, nullptr);
    officer_->TakePlayerSlot(0);
    officer_->SetPlayerIndex(0);
    doc_->SetCurrentBushou(officer_);
    root_ = std::make_unique<CRoot>(doc_);
    root_->strategy = strategy_ = new CTestPlayerStrategy(root_.get(), officer_);
    root_->Step();
    root_->Step();
  }
  void TearDown() override {
    root_.reset();
    InstallHeadlessTurn(old_);
    ShellTest::TearDown();
  }
  int AskCount() const {
    int n = 0;
    for (const auto& line : display_.Lines()) n += line.rfind("okcancel|", 0) == 0 ? 1 : 0;
    return n;
  }

  // The information-window manager keeps the document's windows.
  CUseTwin<CInfoWindows> useInfoWindows_{AppServices().infoWindows, GameInfoWindows()};
  CHeadlessTurnDisplay display_;
  CHeadlessTurnDisplay* old_ = nullptr;
  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CBushou* officer_ = nullptr;
  std::unique_ptr<CRoot> root_;
  CTestPlayerStrategy* strategy_ = nullptr;
};

TEST_F(PlayerStrategyTest, StartsWaitingOnTheMainMap) {
  EXPECT_EQ(strategy_->GetState(), 1001);
  auto* view = dynamic_cast<CMainMapView*>(doc_->GetMainView());
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->GetCommandPanel(), nullptr);
  EXPECT_EQ(doc_->GetFocusToshi(), officer_->GetToshi());
}

TEST_F(PlayerStrategyTest, RestAsksAndEndsTheTurnOnlyOnOk) {
  display_.answers = {0};
  root_->SendParam(33001);
  EXPECT_EQ(strategy_->GetState(), 1001);
  display_.answers = {1};
  doc_->SetModifiedFlag(FALSE);
  root_->SendParam(33001);
  EXPECT_EQ(strategy_->GetState(), 0);
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_EQ(AskCount(), 2);
}

// Leaving for the title asks OK/Cancel, with the warning of unsaved
// changes when there are any.
TEST_F(PlayerStrategyTest, QuittingAsksOkCancelAndCancelStays) {
  for (bool modified : {false, true}) {
    SCOPED_TRACE(modified);
    display_.ClearRecord();
    doc_->SetModifiedFlag(modified);
    display_.answers = {0};
    root_->SendParam(33204);
    EXPECT_EQ(strategy_->GetState(), 1001);
    ASSERT_EQ(AskCount(), 1);
    EXPECT_EQ(display_.Lines()[0], std::string("okcancel|") + GetMessageText(modified ? 4085 : 4087, 0));
  }
}

TEST_F(PlayerStrategyTest, IdsWithoutACommandDoNothing) {
  // 重組 has no player command: a table leaves it out.
  EXPECT_FALSE(IsPlayerCommandId(33523));
  static constexpr PlayerCommandEntry kCommands[] = {{33523, &MakeNothingCommand}, {33501, &MakeNothingCommand}};
  const CPlayerCommandTable commands{kCommands};
  const CUseTwin<const CPlayerCommandMakers> using_(MainMapServices().playerCommands, commands);
  g_made = 0;
  root_->SendParam(33523);
  root_->SendParam(33501);
  EXPECT_EQ(g_made, 1);
  EXPECT_EQ(strategy_->GetState(), 1001);
  EXPECT_EQ(root_->GetDeepest(), strategy_);
}

TEST_F(PlayerStrategyTest, LoadWhileModifiedAsksThenRestartsAtTheCommandPhase) {
  doc_->SetModifiedFlag(TRUE);
  display_.answers = {0};
  root_->SendParam(33202);
  EXPECT_EQ(AskCount(), 1);
  EXPECT_EQ(g_slotsChosen, 0);
  EXPECT_EQ(strategy_->GetState(), 1001);

  display_.answers = {1};
  root_->SendParam(33202);
  EXPECT_EQ(g_slotsChosen, 1);
  EXPECT_EQ(strategy_->GetState(), 1003);
  for (int i = 0; i < 3; ++i) root_->Step();
  EXPECT_NE(dynamic_cast<CMainSequenceRequest*>(root_->GetDeepest()), nullptr);
  EXPECT_FALSE(doc_->IsModified());
  root_->Step();  // the request asks the main sequence and ends
}

TEST_F(PlayerStrategyTest, AFailedSaveKeepsTheGameModified) {
  for (int result : {0, 1}) {
    SCOPED_TRACE(result);
    g_slotResult = result;
    doc_->SetModifiedFlag(TRUE);
    root_->SendParam(33201);
    for (int i = 0; i < 3; ++i) root_->Step();
    EXPECT_EQ(strategy_->GetState(), 1001);
    EXPECT_EQ(doc_->IsModified(), result == 0);
  }
}

// After a command that acted, the whole world counts as changed: the
// information windows are refreshed with the main map, not the map alone.
TEST_F(PlayerStrategyTest, AnActedCommandRefreshesTheInformationWindows) {
  for (bool acted : {false, true}) {
    SCOPED_TRACE(acted);
    doc_->GetInfoWindows().ResetChanges();
    strategy_->AfterCommand(acted);
    EXPECT_EQ(doc_->GetInfoWindows().IsChanged(26), acted);
  }
}

// A command that took the officer to another city makes it the focus, and
// the command panel names it at once: the next command chosen from the
// panel acts on the focus city, while the town follows a moment later.
TEST_F(PlayerStrategyTest, TheCommandPanelNamesTheCityTheNextCommandActsOn) {
  const CUseTwin use(MainMapServices().parts, GameMainMapParts());  // the panels the game shows
  static constexpr PlayerCommandEntry kCommands[] = {{33501, &MakeMoveCommand}};
  const CPlayerCommandTable commands{kCommands};
  const CUseTwin<const CPlayerCommandMakers> using_(MainMapServices().playerCommands, commands);
  auto* view = dynamic_cast<CMainMapView*>(doc_->GetMainView());
  ASSERT_NE(view, nullptr);
  view->StartPlayerTurn(officer_);
  CToshi* home = officer_->GetToshi();
  g_moveTo = nullptr;
  for (int i = 1; i < 54 && !g_moveTo; ++i)
    if (CToshi* c = data_->GetToshi((home->GetId() + i) % 54); IsValidToshi(c)) g_moveTo = c;
  ASSERT_NE(g_moveTo, nullptr);
  auto* panel = dynamic_cast<CCommandBaseVOMenu*>(view->GetCommandPanel());
  ASSERT_NE(panel, nullptr);
  ASSERT_STREQ(panel->GetItemText(1201), home->GetName());
  root_->SendParam(33501);  // the panel's button
  for (int i = 0; i < 10 && (root_->GetDeepest() != strategy_ || strategy_->GetState() != 1001); ++i) root_->Step();
  ASSERT_EQ(strategy_->GetState(), 1001);
  ASSERT_EQ(doc_->GetFocusToshi(), g_moveTo);
  panel = dynamic_cast<CCommandBaseVOMenu*>(view->GetCommandPanel());
  ASSERT_NE(panel, nullptr);
  EXPECT_STREQ(panel->GetItemText(1201), g_moveTo->GetName());
}

TEST_F(PlayerStrategyTest, GovernorPraisedFromEleventHundred) {
  CBushou* ruler = officer_->GetKunshu()->GetRuler();
  for (int value : {1099, 1100}) {
    SCOPED_TRACE(value);
    officer_->SetTaishuValue(value);
    officer_->SetIntimacy(ruler, 40);
    const int merit = officer_->GetMerit();
    const int intimacy = officer_->GetIntimacyRaw(ruler);
    display_.ClearRecord();
    strategy_->PraiseGovernor();
    const bool praised = value >= 1100;
    EXPECT_EQ(officer_->GetMerit(), praised ? std::min(merit + 200, 60000) : merit);
    EXPECT_EQ(officer_->GetIntimacyRaw(ruler) > intimacy, praised && intimacy < 50000);
    EXPECT_EQ(officer_->GetTaishuValue(), praised ? 1000 : 1099);
    // The ruler's words, then the merit and the intimacy each reported.
    EXPECT_EQ(display_.Lines().size(), praised ? 3u : 0u);
  }
}

// A ruler at his turn hears of each city of his without a governor from one
// of its vassals, in the order of his force's cities, not of city numbers.
TEST_F(PlayerStrategyTest, ARulerHearsOfUngovernedCitiesInHisForcesOrder) {
  CKunshu* force = officer_->GetKunshu();
  CBushou* ruler = force->GetRuler();
  CToshiList cities(10);
  force->GetToshiList(cities);
  std::vector<CToshi*> vacant;
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    if (vacant.size() < 2 && t != ruler->GetToshi() && IsValidBushou(t->GetTaishu())) vacant.push_back(t);
  }
  ASSERT_EQ(vacant.size(), 2u);
  std::sort(vacant.begin(), vacant.end(), [](CToshi* a, CToshi* b) { return a->GetId() < b->GetId(); });
  for (CToshi* t : vacant) t->GetTaishu()->SetStatusIppan();
  // The lower-numbered city goes to the end of the force's order.
  force->RemoveToshi(vacant[0]);
  force->AddToshi(vacant[0]);
  CTestPlayerStrategy turn(root_.get(), ruler);
  display_.ClearRecord();
  turn.RemindOfVacantGovernors();
  std::vector<CToshi*> heard;
  for (const PresentedEntry& e : display_.Entries())
    if (e.kind == "speech") heard.push_back(data_->GetBushou(std::stoi(e.who))->GetToshi());
  EXPECT_EQ(heard, (std::vector<CToshi*>{vacant[1], vacant[0]}));
}

// The function panel's 君主, 都市 and 地圖 buttons open their windows, as
// 武將 does: each command id the panel sends reaches the running task.
TEST_F(PlayerStrategyTest, TheFunctionPanelsInformationButtonsOpenTheirWindows) {
  const struct {
    int command;
    const char* window;
  } kCases[] = {{33420, "CKunshuInfoDlg"}, {33430, "CToshiInfoDlg"}, {33400, "CMiddleMapInformationDlg"},
                {33440, "CBushouInfoDlg"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    int enabled = 0;
    CString text;
    strategy_->GetCommandState(c.command, enabled, text);
    EXPECT_EQ(enabled, 1);
    root_->SendParam(c.command);
    RunUntil([] { return false; }, 50);
    CWnd* window = doc_->FindInfoWindow(c.window);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsWindowVisible());
  }
  EXPECT_EQ(strategy_->GetState(), 1001);
}

// After 下野 the officer is free and it is still his turn: 一覽's 武將一覽
// lists the officers he knows, and the force and city windows' 武將 are
// enabled exactly when their lists hold someone, and then open them.
TEST_F(PlayerStrategyTest, AFreeOfficerStillSeesTheOfficersHeKnows) {
  doc_->SetTurnBushou(officer_);
  CToshi* home = officer_->GetToshi();
  ASSERT_TRUE(officer_->DisbandAndBecomeZaiya(home));
  ASSERT_TRUE(officer_->IsZaiya());
  EXPECT_EQ(doc_->GetTurnBushou(), officer_) << "his turn goes on";
  const auto rows = [&](const char* name) {
    auto* list = dynamic_cast<CListDlgBase*>(doc_->FindInfoWindow(name));
    return list && list->IsWindowVisible() ? list->GetListCtrl()->GetItemCount() : -1;
  };
  root_->SendParam(33101);
  RunUntil([] { return false; }, 50);
  EXPECT_GT(rows("CAllBushouListInfoDlg"), 0);

  const struct {
    int command, button;
    const char* window;
    const char* list;
  } kCases[] = {{33420, 4874, "CKunshuInfoDlg", "CKunshuBushouListInfoDlg"},
                {33430, 4698, "CToshiInfoDlg", "CToshiBushouListInfoDlg"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.window);
    doc_->ShowToshiInfo(home, nullptr);  // the focus city is the one he stays in
    root_->SendParam(c.command);
    RunUntil([] { return false; }, 50);
    CWnd* window = doc_->FindInfoWindow(c.window);
    ASSERT_NE(window, nullptr);
    CWnd* button = window->GetDlgItem(c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsWindowEnabled()) << "his own city's officers are known to him";
    CRect r;
    button->GetWindowRect(&r);
    backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
    RunUntil([] { return false; }, 50);
    EXPECT_GT(rows(c.list), 0);
  }
}

// The list windows of 一覽, opened by their commands on an 800 x 600
// screen, stand whole on it: with no place remembered, with the place and
// size a 1024 x 768 game left (down in its far corner), and with a size
// the player gave one there that the smaller screen cannot hold.
TEST_F(PlayerStrategyTest, TheListWindowsOpenWithinAnEightHundredScreen) {
  doc_->SetTurnBushou(officer_);
  tavo::win::SetScreenMode(800, 600, false);
  struct Back {
    ~Back() { tavo::win::SetScreenMode(1024, 768, false); }
  } back;
  const CRect screen(0, 0, 800, 600);
  const struct {
    int command;
    const char* window;
  } kLists[] = {{33101, "CAllBushouListInfoDlg"},
                {33102, "CAllKunshuListInfoDlg"},
                {33103, "CAllToshiListInfoDlg"},
                {33105, "CRankListInfoDlg"}};
  const struct {
    const char* what;
    int x, y, cx, cy;  // remembered; 0 x 0: nothing
  } kPlaces[] = {{"nothing remembered", 0, 0, 0, 0},
                 {"the far corner of 1024 x 768", 424, 328, 600, 440},
                 {"made larger at 1024 x 768", 100, 60, 900, 700}};
  CWinApp* app = AfxGetApp();
  ASSERT_NE(app, nullptr);
  for (const auto& list : kLists)
    for (const auto& place : kPlaces) {
      SCOPED_TRACE(std::string(list.window) + ", " + place.what);
      const std::string name = list.window;
      app->WriteProfileInt("Window", (name + " Pos").c_str(), (place.y << 16) | (place.x & 0xFFFF));
      app->WriteProfileInt("Window", (name + " Size").c_str(), (place.cy << 16) | (place.cx & 0xFFFF));
      root_->SendParam(list.command);
      RunUntil([] { return false; }, 50);
      CWnd* window = doc_->FindInfoWindow(list.window);
      ASSERT_NE(window, nullptr);
      ASSERT_TRUE(window->IsWindowVisible());
      CRect r;
      window->GetWindowRect(&r);
      CRect both;
      both.IntersectRect(r, screen);
      EXPECT_EQ(both, r) << "at " << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
      window->DestroyWindow();
      RunUntil([] { return false; }, 5);
    }
  // Nothing remembered for the cases after this one.
  for (const auto& list : kLists)
    for (const char* value : {" Pos", " Size"})
      app->WriteProfileInt("Window", (std::string(list.window) + value).c_str(), 0);
}

// On the 地圖 window's city page a click on a city opens that city's
// window, and on the force page a click opens the force's: the player's
// click goes through the map, not past it to the dialog.
TEST_F(PlayerStrategyTest, AClickOnTheMapWindowsCityOpensItsWindow) {
  doc_->SetTurnBushou(officer_);  // his turn, as the month gives it to him
  root_->SendParam(33400);
  RunUntil([] { return false; }, 50);
  auto* map = dynamic_cast<CMiddleMapInformationDlg*>(doc_->FindInfoWindow("CMiddleMapInformationDlg"));
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->GetPage(), 12);
  const auto click = [&](CWnd& control, int city) {
    RunUntil([] { return false; }, 20);  // the page turned is on the screen before the player clicks it
    const auto at = tavo::tool::GetMiddleMapCityPoint(city);
    CPoint p(at.x, at.y);
    control.ClientToScreen(&p);
    backend_->Click(p.x, p.y);
    RunUntil([] { return false; }, 20);
  };
  CToshi* city = officer_->GetToshi();
  click(map->GetCityMap(), city->GetId());
  CWnd* cityWindow = doc_->FindInfoWindow("CToshiInfoDlg");
  ASSERT_NE(cityWindow, nullptr);
  EXPECT_TRUE(cityWindow->IsWindowVisible());
  EXPECT_EQ(doc_->GetFocusToshi(), city);
  cityWindow->SendMessage(WM_COMMAND, IDOK, 0);  // out of the way of the next click
  RunUntil([] { return false; }, 20);

  map->SendMessage(WM_COMMAND, MAKEWPARAM(1262, BN_CLICKED), 0);
  ASSERT_EQ(map->GetPage(), 13);
  click(map->GetForceMap(), city->GetId());
  CWnd* forceWindow = doc_->FindInfoWindow("CKunshuInfoDlg");
  ASSERT_NE(forceWindow, nullptr);
  EXPECT_TRUE(forceWindow->IsWindowVisible());
}

// The officer window's 列傳 button opens his biography, and the sample
// world's officers have one to show.
TEST_F(PlayerStrategyTest, TheOfficersBiographyWindowShowsHisLife) {
  root_->SendParam(33440);
  RunUntil([] { return false; }, 50);
  CWnd* officerWindow = doc_->FindInfoWindow("CBushouInfoDlg");
  ASSERT_NE(officerWindow, nullptr);
  CWnd* button = officerWindow->GetDlgItem(4643);
  ASSERT_NE(button, nullptr);
  RECT r;
  button->GetWindowRect(&r);
  backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  RunUntil([] { return false; }, 20);
  CWnd* biography = doc_->FindInfoWindow("CBushouRetsudenInfoDlg");
  ASSERT_NE(biography, nullptr);
  EXPECT_TRUE(biography->IsWindowVisible());
  CString text;
  ASSERT_NE(biography->GetDlgItem(4731), nullptr);
  biography->GetDlgItem(4731)->GetWindowText(text);
  EXPECT_GT(text.GetLength(), 40);
  // Shown as written, in lines that fit the box.
  CString expected;
  officer_->GetRetsuden(expected);
  const auto flat = [](const CString& s) {
    std::string out = s.GetString();
    out.erase(std::remove(out.begin(), out.end(), '\n'), out.end());
    return out;
  };
  EXPECT_EQ(flat(text), flat(expected));
}
