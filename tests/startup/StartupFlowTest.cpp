// The title and the start-up in the running program on the sample data,
// driven by clicks: the title ends after a key, the title menu leads to a
// new game (the set-up pages answered through the document) or to the load
// of a save, and the first month begins.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "app/UserReport.h"
#include "editor/EditedBushouFile.h"
#include "editor/ExchangeFiles.h"
#include "engine/MessageManager.h"
#include "missions/ChronologyDlg.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "platform/win/WindowSystemImpl.h"
#include "startup/CityPage.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/startup/ScriptedPages.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tools/CampaignKit.h"
#include "tools/ExchangeKit.h"
#include "tools/KitMiddleMapArt.h"
#include "tools/ScenarioKit.h"
#include "turn/CommandPhase.h"
#include "turn/DocTurnDisplay.h"
#include "ui/GameMessageBox.h"
#include "war/SenjutsuScript.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Player.h"

namespace {

// Presses a button of the game's message box once its modal loop runs.
struct BoxAnswer {
  tavo::backend::null::NullBackend* backend = nullptr;
  int id = 0;
  bool seen = false;
  UINT_PTR timer = 0;
};
BoxAnswer g_box;
constexpr int kCancelButton = 1020;  // the game box's second button
void PressOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  auto* box = dynamic_cast<CGameMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (g_box.seen || !box) return;
  g_box.seen = true;
  ::KillTimer(nullptr, g_box.timer);
  RECT r;
  ::GetWindowRect(::GetDlgItem(box->m_hWnd, g_box.id), &r);
  g_box.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void ExpectTitlePicture(CWnd* menu, int x, int y, int width, int height);

// A picture static paints its picture alone, from its top left: the picture
// must be as large as the static's place, or what lay there before shows
// beside it or the picture is cut off.
void ExpectPictureFillsItsPlace(CWnd* page, int id, int x, int y, int width, int height) {
  RECT at, place;
  ::GetWindowRect(page->m_hWnd, &at);
  ::GetWindowRect(::GetDlgItem(page->m_hWnd, id), &place);
  EXPECT_EQ(place.left - at.left, x);
  EXPECT_EQ(place.top - at.top, y);
  EXPECT_EQ(place.right - place.left, width);
  EXPECT_EQ(place.bottom - place.top, height);
  auto* picture = dynamic_cast<CDIBStatic*>(CWnd::FromHandlePermanent(::GetDlgItem(page->m_hWnd, id)));
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->GetSprite(), nullptr) << "picture " << id << " shows nothing";
  EXPECT_EQ(picture->GetSprite()->GetWidth(), width) << "picture " << id;
  EXPECT_EQ(picture->GetSprite()->GetHeight(), height) << "picture " << id;
}

// A root task that saves the running world into a slot.
class SaveDriver : public CTask {
 public:
  explicit SaveDriver(int slot) : CTask(static_cast<CGameDoc*>(nullptr)), slot_(slot) {}
  void Run() override {
    if (!pushed_) {
      pushed_ = true;
      SetNext(new CSaveSlotTask(this, SLOT_SAVE, slot_), 1);
    } else if (!GetChild()) {
      done = true;
    }
  }
  bool done = false;

 private:
  int slot_;
  bool pushed_ = false;
};

class StartupFlowTest : public ShellTest {
 protected:
  // The start-up pages' dialogs for the test's length.
  CStartupPages pages_;
  CUseTwin<const CStartupPages> usePages_{StartupServices().pages, pages_};
  // The command phase's display through the game's document.
  CDocTurnDisplay docDisplay_;
  CUseTwin<CTurnDisplay> useDocDisplay_{TurnServices().display, docDisplay_};
  void SetUp() override {
    ShellTest::SetUp();
    UseGameDialogs();
    InstallStartup();
    AddStartupPhases(*phases_);
    phases_->Add(SequencePhase::CommandPhase, [](CTask* parent) -> CTask* { return new CCommandPhase(parent); });
    pages_ = ScriptedStartupPages();
    const auto file = tavo::tool::BuildScenarioFile(0, 7);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", file));
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  CTavoDoc* Doc() { return app_->GetTavoDoc(); }
  CStartupView* View() { return dynamic_cast<CStartupView*>(Doc()->GetMainView()); }
  CTitleView* Title() { return dynamic_cast<CTitleView*>(Doc()->GetMainView()); }
  template <class D>
  D* Page() {
    CStartupView* view = View();
    return view ? dynamic_cast<D*>(view->GetCurrentPage()) : nullptr;
  }
  CScriptedPage* StandIn(StartupPage kind) {
    auto* page = Page<CScriptedPage>();
    return page && page->GetPageKind() == kind && page->IsWindowEnabled() ? page : nullptr;
  }
  CStartupTitleMenuDlg* Menu() {
    auto* menu = Page<CStartupTitleMenuDlg>();
    return menu && menu->IsWindowEnabled() ? menu : nullptr;
  }
  void Click(CWnd* dialog, int id, int button = 1) {
    RECT r;
    ::GetWindowRect(id ? ::GetDlgItem(dialog->m_hWnd, id) : dialog->m_hWnd, &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, button);
  }
  // Clicks a picture button where its picture is solid: a shaped button
  // takes clicks only inside its mask. True once the page has answered.
  bool ClickButton(CStartupDlg* page, int id) {
    RECT r;
    ::GetWindowRect(::GetDlgItem(page->m_hWnd, id), &r);
    for (int fy = 4; fy >= 1; --fy)
      for (int fx = 4; fx >= 1; --fx) {
        backend_->Click(r.left + (r.right - r.left) * fx / 5, r.top + (r.bottom - r.top) * fy / 5);
        RunUntil([&] { return !page->IsWindowEnabled(); }, 20);
        if (!page->IsWindowEnabled()) return true;
      }
    return false;
  }
  void AnswerBox(int id) {
    g_box = BoxAnswer{backend_, id, false, 0};
    g_box.timer = ::SetTimer(nullptr, 0, 50, &PressOnTimer);
  }
  // From the start of the program to the title menu.
  CStartupTitleMenuDlg* ToTitleMenu() {
    EXPECT_TRUE(Start({"/MW", "/M800", "/NM"}));
    EXPECT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
    RunUntil([] { return false; }, 300);
    EXPECT_NE(Title(), nullptr);  // the title stays until a key
    backend_->PressKey(VK_SPACE);
    EXPECT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
    return Menu();
  }
  CGameData* Data() { return Doc()->GetGameData(); }
  int FirstRuler() {
    for (int id = 0; id < 620; ++id)
      if (IsValidBushou(Data()->GetBushou(id)) && Data()->GetBushou(id)->GetStatus() == STATUS_KUNSHU) return id;
    return -1;
  }
  bool InCommandPhase() {
    for (CTask* t = Doc()->GetRootTask()->GetDeepest(); t; t = t->GetParent())
      if (dynamic_cast<CCommandPhase*>(t)) return true;
    return false;
  }
  bool PhaseSeen(const char* name) {
    const auto& log = GetPhaseLog();
    return std::find(log.begin(), log.end(), name) != log.end();
  }
};

TEST_F(StartupFlowTest, NewGameFromTheTitleReachesTheFirstMonth) {
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->GetButton(4001)->IsWindowEnabled());  // no saves yet
  ClickButton(menu, 4000);
  // The bird flies off before the scenario page comes.
  ASSERT_TRUE(RunUntil([&] { return View()->IsMenuExitRunning(); }, 1000));
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Scenario) != nullptr; }, 3000));
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Ruler) != nullptr; }, 5000));
  const int ruler = FirstRuler();
  ASSERT_GE(ruler, 0);
  Doc()->NotifyTask(1, ruler, 0);
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Settings) != nullptr; }, 3000));
  Doc()->NotifyTask(0, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return PhaseSeen("monthly"); }, 5000));
  EXPECT_EQ(Data()->GetPlayer(0)->GetBushou(), Data()->GetBushou(ruler));
  EXPECT_FALSE(PhaseSeen("startup"));  // the controller, not its stand-in
  // The month's command phase comes to the player's officer.
  EXPECT_TRUE(RunUntil([&] { return Doc()->GetTurnBushou() == Data()->GetBushou(ruler); }, 60000));
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

TEST_F(StartupFlowTest, ANewGameReadsTheExchangeFilesOfTheUserFolder) {
  CExchangeFilesTwin files;
  CUseTwin<CExchangeFiles> useFiles(StartupServices().exchangeFiles, files);
  for (const auto& [name, bytes] : tavo::tool::BuildExchangeSample())
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + name, bytes));
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  ClickButton(menu, 4000);
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Scenario) != nullptr; }, 3000));
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Ruler) != nullptr; }, 5000));
  for (int id = 520; id < 532; ++id) EXPECT_EQ(Data()->GetBushou(id)->GetStatus(), STATUS_WAITING) << id;
  EXPECT_STREQ(Data()->GetBushou(526)->GetName(), "趙廣");
  EXPECT_EQ(Data()->GetItem(75)->GetHolder(), Data()->GetBushou(526));
  EXPECT_TRUE(Data()->GetNewBushou(0)->IsUsed());
  files.read = [](const char*) { return 12; };  // nothing there any more
  Doc()->NotifyTask(0, 0, 0);  // back to the scenarios
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Scenario) != nullptr; }, 5000));
  Doc()->NotifyTask(0, 0, 0);  // and to the title menu
  ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

TEST_F(StartupFlowTest, ASaveLoadedFromTheTitleReachesItsCommandPhase) {
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->GetButton(4001)->IsWindowEnabled());
  // A right click asks to close the program; Cancel keeps the menu.
  AnswerBox(kCancelButton);
  RECT r;
  ::GetWindowRect(menu->m_hWnd, &r);
  backend_->Click(r.left + 670, r.top + 440, 2);  // between the buttons and the pictures
  ASSERT_TRUE(RunUntil([&] { return g_box.seen; }, 3000));
  RunUntil([] { return false; }, 200);
  ASSERT_EQ(Menu(), menu);


  // The world behind the menu saved into slot 9 alone, with a mark.
  CBushou* marked = nullptr;
  for (int id = 0; id < 620 && !marked; ++id)
    if (IsValidBushou(Data()->GetBushou(id))) marked = Data()->GetBushou(id);
  ASSERT_NE(marked, nullptr);
  marked->SetSoldiersRaw(4321);
  {
    CSaveTaskShellTwin quiet;
    SaveDriver save(8);
    while (!save.done) save.Step();
  }
  marked->SetSoldiersRaw(1);


  // Exit from the menu, cancelled: the menu comes back, now with load. The
  // new menu is told from the old by its window handle, which is never used
  // twice: its object may well take the old one's freed memory.
  AnswerBox(kCancelButton);
  const HWND oldMenu = menu->m_hWnd;
  ASSERT_TRUE(ClickButton(menu, 4004));
  ASSERT_TRUE(RunUntil([&] { return g_box.seen && Menu() != nullptr && Menu()->m_hWnd != oldMenu; }, 3000));
  menu = Menu();

  ASSERT_TRUE(menu->GetButton(4001)->IsWindowEnabled());
  ASSERT_TRUE(ClickButton(menu, 4001));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupLoadDlg>() != nullptr; }, 3000));
  CStartupLoadDlg* load = Page<CStartupLoadDlg>();
  ExpectPictureFillsItsPlace(load, CLoadDlg::kPictureId, 376, 124, 276, 24);
  EXPECT_FALSE(load->GetSlotButton(0).IsWindowEnabled());
  ASSERT_TRUE(load->GetSlotButton(8).IsWindowEnabled());
  Click(load, CSlotDlg::kFirstSlotId + 8);
  // The load reads a table a step without waiting on the heartbeat between
  // them (the clock is the headless one: virtual milliseconds).
  const std::uint32_t clicked = backend_->Ticks();
  ASSERT_TRUE(RunUntil([&] { return InCommandPhase(); }, 5000));
  EXPECT_LT(backend_->Ticks() - clicked, 14 * CTavoApp::kHeartbeatMs);
  EXPECT_FALSE(PhaseSeen("monthly"));  // a loaded game goes on in its month
  EXPECT_EQ(marked->GetSoldiers(), 4321);
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// A save of the same slot in the data set (an old one left beside the data)
// never hides the player's own: the load page offers and loads the save he
// made last, which the game wrote to his folder.
TEST_F(StartupFlowTest, AnOldSaveInTheDataSetNeverHidesThePlayersOwn) {
  const std::filesystem::path data = shelltest::SampleDataWithout(std::filesystem::path(root_) / "shipped", {});
  UseData(data);
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  CBushou* marked = nullptr;
  for (int id = 0; id < 620 && !marked; ++id)
    if (IsValidBushou(Data()->GetBushou(id))) marked = Data()->GetBushou(id);
  ASSERT_NE(marked, nullptr);
  const std::string own = tavo::sys::UserFolder() + "D_Save09.gd";
  for (int soldiers : {1111, 4321}) {
    marked->SetSoldiersRaw(soldiers);
    CSaveTaskShellTwin quiet;
    SaveDriver save(8);
    while (!save.done) save.Step();
    ASSERT_TRUE(std::filesystem::exists(own));
    // The first becomes the data set's old save; the second is the player's.
    if (soldiers == 1111) std::filesystem::rename(own, data / "d_save09.GD");
  }
  marked->SetSoldiersRaw(1);

  AnswerBox(kCancelButton);
  const HWND oldMenu = menu->m_hWnd;
  ASSERT_TRUE(ClickButton(menu, 4004));
  ASSERT_TRUE(RunUntil([&] { return g_box.seen && Menu() != nullptr && Menu()->m_hWnd != oldMenu; }, 3000));
  ASSERT_TRUE(ClickButton(Menu(), 4001));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupLoadDlg>() != nullptr; }, 3000));
  CStartupLoadDlg* load = Page<CStartupLoadDlg>();
  ASSERT_TRUE(load->GetSlotButton(8).IsWindowEnabled());
  Click(load, CSlotDlg::kFirstSlotId + 8);
  ASSERT_TRUE(RunUntil([&] { return InCommandPhase(); }, 5000));
  EXPECT_EQ(marked->GetSoldiers(), 4321);
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// A save the player may not read (another user's, or one he locked) is
// never replaced: saving into its slot fails and says why, and the file
// stays as it was. Rights do not bind the superuser: the game runs as
// another user for the save, in folders that user may use.
TEST_F(StartupFlowTest, ASaveThatCannotBeReadIsNeverSavedOver) {
  ASSERT_NE(ToTitleMenu(), nullptr);
  const std::string path = tavo::sys::UserFolder() + "D_Save02.gd";
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(path, std::string("a save the player locked")));
  ::chmod(path.c_str(), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ::chmod(root_.c_str(), 0755);
    ::chmod(tavo::sys::UserFolder().c_str(), 0777);
    ::setfsuid(65534);
  }
  bool saved = true;
  {
    CSaveTaskShellTwin quiet;
    SaveDriver save(1);
    while (!save.done) save.Step();
    saved = IsFileOpOk();
  }
  if (root) ::setfsuid(0);
  EXPECT_FALSE(saved);
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(tavo::sys::ReadWholeFile(path, bytes));
  EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == "a save the player locked");
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// A link in the user folder in place of any file the game writes is never
// written through, whatever it names (here the data set's own copy): the
// writer fails, the link and the file it names stay as they were.
TEST_F(StartupFlowTest, NoWriterOfTheGameWritesThroughALink) {
  const std::filesystem::path data = shelltest::SampleDataWithout(std::filesystem::path(root_) / "shipped", {});
  UseData(data);
  ASSERT_NE(ToTitleMenu(), nullptr);
  const std::string home = tavo::sys::UserFolder();
  ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + "D_Camp00.txt", tavo::tool::BuildCampaignScript(0, 7)));
  const auto saveSlot = [&] {
    CSaveTaskShellTwin quiet;
    SaveDriver save(0);
    while (!save.done) save.Step();
    return IsFileOpOk();
  };
  CBushou* officer = Data()->GetBushou(FirstRuler());
  const struct {
    const char* file;
    std::function<bool()> write;
  } writers[] = {
      {"D_Save01.gd", saveSlot},
      {"registry.ini", [] { return AfxGetApp()->WriteProfileInt("Test", "Value", 7) && tavo::sys::FlushRegistry(); }},
      {exchange::kNBData, [] { return exchange::WriteFile(exchange::kNBData) == exchange::kDone; }},
      {kEditedBushouFileName, [] { return CEditedBushouTable().Save() == TRUE; }},
      {kUserReportFileName, [] { return WriteUserReport() && FlushUserReport(); }},
      {"chronicle.txt", [officer] { return SaveChronology(officer, "chronicle.txt"); }},
      {"D_Camp00.gd",
       [&] { return CSenjutsuScript().Compile((home + "D_Camp00.gd").c_str(), (home + "D_Camp00.txt").c_str()); }},
  };
  const std::string shipped = "[Shipped]\n\"Value\"=dword:00000001\n";
  for (const auto& w : writers) {
    SCOPED_TRACE(w.file);
    const std::filesystem::path target = data / (std::string(w.file) + ".shipped");
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(target.string(), shipped));
    std::filesystem::remove(home + w.file);
    std::filesystem::create_symlink(target, home + w.file);
    tavo::sys::ReloadRegistry();
    EXPECT_FALSE(w.write());
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(tavo::sys::ReadWholeFile(target.string(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), shipped);
    EXPECT_TRUE(std::filesystem::is_symlink(home + w.file));
    std::filesystem::remove(home + w.file);
  }
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

TEST_F(StartupFlowTest, TheEditorMenuFollowsAtOnceAndBacksOutToTheTitleMenu) {
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ClickButton(menu, 7389));
  bool flew = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        flew = flew || View()->IsMenuExitRunning();
        return Page<CStartupEditMenuDlg>() != nullptr;
      },
      3000));
  EXPECT_FALSE(flew);  // no flight before the editor menu
  // A new game from the editor goes back to the editor menu when the
  // scenario page is left.
  ASSERT_TRUE(ClickButton(Page<CStartupEditMenuDlg>(), 7410));
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Scenario) != nullptr; }, 3000));
  Doc()->NotifyTask(0, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 3000));
  ASSERT_TRUE(ClickButton(Page<CStartupEditMenuDlg>(), 7394));  // back
  ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 3000));
  // From the title menu the scenario page leads back to the title menu.
  ASSERT_TRUE(ClickButton(Menu(), 4000));
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::Scenario) != nullptr; }, 3000));
  Doc()->NotifyTask(0, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 3000));
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// Two clicks on a page before the start-up takes a step between them (two
// quick clicks, or a busy machine): the page answers the first and takes no
// other, so the page that follows is the first click's.
TEST_F(StartupFlowTest, APageAnswersTheFirstOfTwoQuickClicks) {
  // A click queued where the picture button is solid, without running the
  // program.
  const auto queue = [&](CWnd* page, int id) {
    HWND button = ::GetDlgItem(page->m_hWnd, id);
    RECT r;
    ::GetWindowRect(button, &r);
    for (int fy = 4; fy >= 1; --fy)
      for (int fx = 4; fx >= 1; --fx) {
        const POINT p{r.left + (r.right - r.left) * fx / 5, r.top + (r.bottom - r.top) * fy / 5};
        if (::WindowFromPoint(p) != button) continue;
        backend_->Click(p.x, p.y);
        return;
      }
    ADD_FAILURE() << "no solid point on " << id;
  };
  CStartupTitleMenuDlg* menu = ToTitleMenu();
  ASSERT_NE(menu, nullptr);
  queue(menu, 7389);  // the editors
  queue(menu, 4000);  // a new game
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() || StandIn(StartupPage::Scenario); }, 3000));
  CStartupEditMenuDlg* editors = Page<CStartupEditMenuDlg>();
  ASSERT_NE(editors, nullptr) << "the second click was taken";
  queue(editors, 7394);  // back
  queue(editors, 7410);  // a new game
  ASSERT_TRUE(RunUntil([&] { return Menu() || StandIn(StartupPage::Scenario); }, 3000));
  EXPECT_NE(Menu(), nullptr) << "the second click was taken";
  RunUntil([] { return false; }, 300);
  EXPECT_NE(Menu(), nullptr);
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// Every way back through the new-game pages, and a registered officer
// still waiting, who is given a city on the city page.
TEST_F(StartupFlowTest, TheSetUpPagesLeadBackAndAWaitingOfficerChoosesACity) {
  pages_.Set(StartupPage::City, &MakeCityPage);
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(ClickButton(Menu(), 4000));
  auto answer = [&](StartupPage page, int code, int value = 0) {
    EXPECT_TRUE(RunUntil([&] { return StandIn(page) != nullptr; }, 5000)) << static_cast<int>(page);
    Doc()->NotifyTask(code, value, 0);
  };
  // A registered officer of the loaded scenario, waiting for his debut.
  auto waitingOfficer = [&] {
    CBushou* b = Data()->GetBushou(520);
    b->SetSei("吳");
    b->SetMei("一");
    b->SetStatusRaw(STATUS_WAITING);
    b->SetBirthYear(Data()->GetGameRecord()->GetStartYear() - 20);
    return 520;
  };
  auto cityPage = [&] {
    CStartupToshiSelectDlg* page = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (page = Page<CStartupToshiSelectDlg>()) && page->IsWindowEnabled(); }, 5000));
    return page;
  };
  // City 5 chosen on the map, then OK.
  auto chooseCity = [&] {
    CStartupToshiSelectDlg* page = cityPage();
    ASSERT_NE(page, nullptr);
    const auto at = tavo::tool::GetMiddleMapCityPoint(5);
    CPoint p(at.x, at.y);
    page->GetCityMap().ClientToScreen(&p);
    backend_->Click(p.x, p.y);
    ASSERT_TRUE(RunUntil([&] { return page->GetOk().IsWindowEnabled() != FALSE; }, 100));
    ASSERT_TRUE(ClickButton(page, CStartupToshiSelectDlg::kOk));
  };
  answer(StartupPage::Scenario, 1);
  answer(StartupPage::Ruler, 0);  // back to the scenarios
  answer(StartupPage::Scenario, 1);
  EXPECT_TRUE(RunUntil([&] { return StandIn(StartupPage::Ruler) != nullptr; }, 5000));
  answer(StartupPage::Ruler, 1, waitingOfficer());
  CStartupToshiSelectDlg* first = cityPage();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(ClickButton(first, CStartupToshiSelectDlg::kBack));  // back to the ruler choice
  EXPECT_TRUE(RunUntil([&] { return StandIn(StartupPage::Ruler) != nullptr; }, 5000));
  answer(StartupPage::Ruler, 1, waitingOfficer());
  chooseCity();
  answer(StartupPage::Settings, 1);  // back to the ruler choice
  EXPECT_TRUE(RunUntil([&] { return StandIn(StartupPage::Ruler) != nullptr; }, 5000));
  answer(StartupPage::Ruler, 1, waitingOfficer());
  chooseCity();
  answer(StartupPage::Settings, 0);
  ASSERT_TRUE(RunUntil([&] { return PhaseSeen("monthly"); }, 5000));
  CBushou* me = Data()->GetBushou(520);
  EXPECT_EQ(Data()->GetPlayer(0)->GetBushou(), me);
  EXPECT_EQ(me->GetStatus(), STATUS_ZAIYA);
  EXPECT_EQ(me->GetToshi(), Data()->GetToshi(5));
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

TEST_F(StartupFlowTest, AFailedLoadOpensTheLoadPageAgain) {
  ASSERT_TRUE(ToTitleMenu());
  std::optional<CSaveTaskShellTwin> reasons(std::in_place);
  // The menu's load is disabled without saves; the controller is asked
  // directly, as the page would, for a slot that holds nothing.
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupLoadDlg>() != nullptr; }, 3000));
  // Pages are told apart by their window handles: a new page's object may
  // take the freed memory of the old.
  const HWND first = Page<CStartupLoadDlg>()->m_hWnd;
  auto loadPage = [&] { return Page<CStartupLoadDlg>() ? Page<CStartupLoadDlg>()->m_hWnd : nullptr; };
  Doc()->NotifyTask(0, 9, 0);  // no such slot: the page stays
  RunUntil([] { return false; }, 100);
  EXPECT_EQ(loadPage(), first);
  Doc()->NotifyTask(0, 4, 0);
  ASSERT_TRUE(RunUntil([&] { return loadPage() != nullptr && loadPage() != first; }, 5000));
  EXPECT_EQ(reasons->shown.size(), 1u);
  EXPECT_FALSE(InCommandPhase());
  // Cancel goes back to the title menu.
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 3000));
  reasons.reset();
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// Quick start with several officers: the scenario and message speed from
// the menus, the players in the order of the choice, the rest none.
TEST_F(StartupFlowTest, QuickStartWithSeveralOfficersFillsThePlayersInOrder) {
  ASSERT_TRUE(ToTitleMenu());
  std::vector<std::string> captions;
  int first = -1;
  CQuickStartDialogsTwin dialogs;
  dialogs.select = [&](const char* caption, const char* const*, int) {
    captions.push_back(caption);
    return captions.size() == 1 ? 0 : 2;  // the first scenario, unlimited messages
  };
  dialogs.pickOfficers = [&](const char*, const int* ids, int count, int max, int* picked, int* n) {
    if (count < 3 || max != 8) return false;
    picked[0] = ids[2];
    picked[1] = ids[0];
    first = ids[2];
    *n = 2;
    return true;
  };
  {
    CUseTwin<CQuickStartDialogs> useDialogs(StartupServices().quickStart, dialogs);
    Doc()->NotifyTask(7, 0, 0);  // the hidden multi-start button
    ASSERT_TRUE(RunUntil([&] { return PhaseSeen("monthly"); }, 10000));
  }
  EXPECT_EQ(captions.size(), 2u);
  EXPECT_EQ(Data()->GetPlayer(0)->GetBushou(), Data()->GetBushou(first));
  EXPECT_TRUE(IsValidBushou(Data()->GetPlayer(1)->GetBushou()));
  EXPECT_FALSE(IsValidBushou(Data()->GetPlayer(2)->GetBushou()));
  EXPECT_EQ(Data()->GetGameRecord()->GetMessageSpeed(), 15);
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// OK on the several-officer list with nobody chosen starts the game all the
// same, every player slot empty; only cancel goes back to the title menu.
TEST_F(StartupFlowTest, QuickStartWithNobodyChosenStartsWithoutPlayers) {
  ASSERT_TRUE(ToTitleMenu());
  CQuickStartDialogsTwin dialogs;
  dialogs.select = [](const char*, const char* const*, int) { return 0; };
  dialogs.pickOfficers = [](const char*, const int*, int, int, int*, int* n) {
    *n = 0;
    return true;
  };
  {
    CUseTwin<CQuickStartDialogs> useDialogs(StartupServices().quickStart, dialogs);
    Doc()->NotifyTask(7, 0, 0);  // the hidden multi-start button
    ASSERT_TRUE(RunUntil([&] { return PhaseSeen("monthly"); }, 10000));
  }
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(IsValidBushou(Data()->GetPlayer(i)->GetBushou())) << i;
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// The title at 800 x 600 shows the middle of its 1024 x 768 scene; the
// title menu over its clouds and bird, the same crop.
TEST_F(StartupFlowTest, TitleAndTitleMenuAt800) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  ASSERT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
  EXPECT_EQ(CTitleView::SceneOrigin(800, 600).x, 112);
  EXPECT_EQ(CTitleView::SceneOrigin(800, 600).y, 84);
  RunUntil([] { return false; }, 600);
  Title()->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden("title_800", ScreenPicture(RECT{0, 0, 800, 600})), "");
  backend_->Click(400, 300);
  ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
  RunUntil([] { return false; }, 600);
  Menu()->UpdateWindow();
  EXPECT_EQ(tavo::test::CompareGolden("title_menu_800", ScreenPicture(RECT{0, 0, 800, 600})), "");
  ExpectTitlePicture(Menu(), 112, 84, 800, 240);
  // Enter and Escape do not close a start-up page.
  CStartupTitleMenuDlg* menu = Menu();
  backend_->PressKey(VK_ESCAPE);
  backend_->PressKey(VK_RETURN);
  RunUntil([] { return false; }, 300);
  EXPECT_EQ(Menu(), menu);
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// At 1024 x 768 the title picture is the whole top of the page; at
// 800 x 600 the part from (112, 84).
void ExpectTitlePicture(CWnd* menu, int x, int y, int width, int height) {
  RECT page, picture;
  ::GetWindowRect(menu->m_hWnd, &page);
  ::GetWindowRect(::GetDlgItem(menu->m_hWnd, 7412), &picture);
  EXPECT_EQ(picture.left - page.left, x);
  EXPECT_EQ(picture.top - page.top, y);
  EXPECT_EQ(picture.right - picture.left, width);
  EXPECT_EQ(picture.bottom - picture.top, height);
}

TEST_F(StartupFlowTest, TheTitlePictureFollowsTheScreenMode) {
  ASSERT_TRUE(Start({"/MW", "/M1024", "/NM"}));
  ASSERT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
  backend_->PressKey(VK_SPACE);
  ASSERT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
  ExpectTitlePicture(Menu(), 0, 0, 1024, 312);
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// The title's own background covers it: erasing paints nothing under it,
// where the other screens fill black.
TEST_F(StartupFlowTest, TheTitleLeavesItsBackgroundUnerased) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  ASSERT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
  ASSERT_NE(Title()->GetBackground(), nullptr);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(dc, 8, 8);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  RECT all{0, 0, 8, 8};
  ::FillSolidRect(dc, &all, RGB(255, 255, 255));
  EXPECT_EQ(Title()->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
  EXPECT_EQ(::GetPixel(dc, 4, 4), RGB(255, 255, 255));
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  backend_->PressKey(VK_SPACE);
  EXPECT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// The title's show timer comes back when the scene's animation (a frame every
// 250 ms) moves on, not at the 10 ms StartShow asked for; a key still ends
// the title at once.
TEST_F(StartupFlowTest, TheTitleWakesOnlyForTheScenesNextFrame) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  ASSERT_TRUE(RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000));
  RunUntil([] { return false; }, 1000);
  const HWND title = Title()->m_hWnd;
  const auto& timers = tavo::win::impl::S().timers;
  const auto show = std::find_if(timers.begin(), timers.end(),
                                 [&](const auto& t) { return t.hwnd == title && t.id == CTitleView::kTimerId; });
  ASSERT_NE(show, timers.end()) << "the scene still moves, so the timer runs";
  EXPECT_GE(show->period, 100u);
  EXPECT_LE(show->period, 250u);
  backend_->PressKey(VK_SPACE);
  EXPECT_TRUE(RunUntil([&] { return Menu() != nullptr; }, 5000));
  AnswerBox(IDOK);
  EXPECT_EQ(Exit(), 0);
}

// Without the base scenario the start-up cannot go on: both messages show
// and the program closes without asking.
class StartupFatalTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallStartup();
    AddStartupPhases(*phases_);
  }
};

TEST_F(StartupFatalTest, AMissingScenarioClosesTheProgram) {
  ASSERT_TRUE(Start({"/MW", "/M800", "/NM"}));
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<CTitleView*>(app_->GetTavoDoc()->GetMainView()) != nullptr; }, 5000));
  backend_->PressKey(VK_RETURN);
  ASSERT_TRUE(RunUntil([&] { return !app_->m_pMainWnd || !app_->m_pMainWnd->m_hWnd; }, 10000));
  ASSERT_NE(std::string(GetMessageText(4089, 0)), "");
  std::vector<std::string> shown;
  for (const std::string& call : PresenterRecord().Lines())
    for (int id : {4089, 4092})
      if (call.find(GetMessageText(id, 0)) != std::string::npos) shown.push_back(std::to_string(id));
  EXPECT_EQ(shown, (std::vector<std::string>{"4089", "4092"}));
  app_->ExitInstance();
}

}  // namespace
