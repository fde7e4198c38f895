// The historical-officer editor in the running program on the sample data:
// its list and edit pages reached through the editor menu's own button,
// restores, the questions, and the edited-officer file that the next new
// game applies.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "editor/EditStepTasks.h"
#include "editor/EditSubDlgs.h"
#include "editor/EditedBushouFile.h"
#include "editor/ExchangeFiles.h"
#include "editor/HistoricalBushouDlgs.h"
#include "editor/OfficerEditors.h"
#include "engine/MessageManager.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "platform/text/Big5.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/SliderInput.h"
#include "tests/support/TestServices.h"
#include "tools/ScenarioKit.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/SaveFile.h"

namespace {

// Presses OK in the game's closing question once it shows.
tavo::backend::null::NullBackend* g_closeBackend = nullptr;
UINT_PTR g_closeTimer = 0;
void PressCloseOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  auto* box = dynamic_cast<CGameMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (!box) return;
  ::KillTimer(nullptr, g_closeTimer);
  RECT r;
  ::GetWindowRect(::GetDlgItem(box->m_hWnd, IDOK), &r);
  g_closeBackend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class HistoricalEditorTest : public ShellTest {
 protected:
  // The editors' edits as the game makes them.
  CUseTwin<CStartupEditSteps> useEdits_{StartupServices().editSteps, GameStartupEditSteps()};
  CUseTwin<CEditedBushouFiles> useEditedBushou_{StartupServices().editedBushou, GameEditedBushouFiles()};
  // The start-up pages' dialogs for the test's length.
  CStartupPages pages_;
  CUseTwin<const CStartupPages> usePages_{StartupServices().pages, pages_};
  // The exchange files as the game reads and writes them.
  CUseTwin<CExchangeFiles> useFiles_{StartupServices().exchangeFiles, GameExchangeFiles()};
  // The player's answers: Yes to every question.
  CEditorQuestionsTwin questions_;
  void SetUp() override {
    ShellTest::SetUp();
    UseGameDialogs();
    InstallStartup();
    AddStartupPhases(*phases_);
    RegisterEditorTemplates();
    AddEditorPages(pages_);
    const auto file = tavo::tool::BuildScenarioFile(0, 7);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", file));
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  CTavoDoc* Doc() { return app_->GetTavoDoc(); }
  CGameData* Data() { return Doc()->GetGameData(); }
  CStartupView* View() { return dynamic_cast<CStartupView*>(Doc()->GetMainView()); }
  CTitleView* Title() { return dynamic_cast<CTitleView*>(Doc()->GetMainView()); }
  template <class D>
  D* Page() {
    CStartupView* view = View();
    auto* page = view ? dynamic_cast<D*>(view->GetCurrentPage()) : nullptr;
    return page && page->IsWindowEnabled() ? page : nullptr;
  }
  CHistoricalBushouListDlg* List() { return Page<CHistoricalBushouListDlg>(); }
  CHistoricalBushouEditDlg* Edit() { return Page<CHistoricalBushouEditDlg>(); }
  bool Click(CWnd* page, int id) {
    if (!page) return false;
    RECT r;
    ::GetWindowRect(::GetDlgItem(page->m_hWnd, id), &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    RunUntil([] { return false; }, 50);
    return true;
  }
  bool ClickUntilDisabled(CStartupDlg* page, int id) {
    if (!page) return false;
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
  bool ToEditorMenu(const char* mode = "/M800") {
    if (!Start({"/MW", mode, "/NM"})) return false;
    if (!RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000)) return false;
    backend_->PressKey(VK_SPACE);
    if (!RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000)) return false;
    if (!ClickUntilDisabled(Page<CStartupTitleMenuDlg>(), 7389)) return false;
    return RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000);
  }
  bool OpenList() {
    return ClickUntilDisabled(Page<CStartupEditMenuDlg>(), 7393) &&
           RunUntil([&] { return List() != nullptr; }, 10000);
  }
  // Chooses the officer's row in the list as a click would.
  bool Choose(int officer) {
    CHistoricalBushouListDlg* list = List();
    if (!list) return false;
    if (list->GetChosen() == Data()->GetBushou(officer)) return true;
    CBushouListCtrl& ctrl = list->GetList();
    const int row = ctrl.FindObject(Data()->GetBushou(officer));
    if (row < 0) return false;
    ctrl.EnsureVisible(row, FALSE);
    CRect r;
    ctrl.GetItemRect(row, &r, LVIR_LABEL);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(ctrl.m_hWnd, &p);
    backend_->Click(p.x, p.y);
    // Long enough that the next click is no double click.
    RunUntil([] { return false; }, 800);
    list = List();
    return list && list->GetChosen() == Data()->GetBushou(officer);
  }
  bool EditOfficer(int officer) {
    return Choose(officer) && ClickUntilDisabled(List(), CHistoricalBushouListDlg::kEdit) &&
           RunUntil([&] { return Edit() != nullptr; }, 5000);
  }
  int ExitGame() {
    g_closeBackend = backend_;
    g_closeTimer = ::SetTimer(nullptr, 0, 50, &PressCloseOnTimer);
    return Exit();
  }
  // The scenario's officers again, with the edited-officer file applied as
  // a new game applies it.
  void NewGameWithEdits() {
    ReadWholeBody(*Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 7).data());
    CStartupController controller(nullptr);
    controller.ApplyEditedBushouFile();
  }
};

TEST_F(HistoricalEditorTest, EditsRestoresAndTheFileReachTheNextNewGame) {
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(OpenList());
  CGameData* data = Data();
  CBushou* dead = data->GetBushou(12);
  dead->SetStatusRaw(STATUS_DEAD);
  CBushou* deadNew = data->GetBushou(525);
  const bool deadNewValid = IsValidBushou(deadNew);
  if (deadNewValid) deadNew->SetStatusRaw(STATUS_DEAD);
  List()->Refill();
  // A dead historical officer is listed; a dead registered one is not.
  EXPECT_GE(List()->GetList().FindObject(dead), 0);
  if (deadNewValid) {
    EXPECT_LT(List()->GetList().FindObject(deadNew), 0);
  }
  EXPECT_STREQ(List()->GetList().GetTabName(CGameListCtrl::kCustomTab), "");

  // Nobody chosen: neither edit nor restore.
  EXPECT_FALSE(List()->GetButton(CHistoricalBushouListDlg::kRestore).IsWindowEnabled());
  ASSERT_TRUE(Choose(5));
  EXPECT_TRUE(List()->GetButton(CHistoricalBushouListDlg::kEdit).IsWindowEnabled());
  EXPECT_FALSE(List()->GetButton(CHistoricalBushouListDlg::kRestore).IsWindowEnabled());
  for (int id = 520; id < 620; ++id)
    if (IsValidBushou(data->GetBushou(id)) && !data->GetBushou(id)->IsDead()) {
      ASSERT_TRUE(Choose(id));
      data->GetBushou(id)->SetUserData(reinterpret_cast<void*>(1));
      List()->UpdateButtons();
      EXPECT_FALSE(List()->GetButton(CHistoricalBushouListDlg::kRestore).IsWindowEnabled()) << id;
      data->GetBushou(id)->SetUserData(nullptr);
      break;
    }

  // OK without a change: nothing asked, nothing stored.
  CBushou* b = data->GetBushou(5);
  const int war = b->GetBaseWar();
  ASSERT_TRUE(EditOfficer(5));
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CHistoricalBushouEditDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_TRUE(questions_.asked.empty());
  EXPECT_EQ(b->GetUserData(), nullptr);

  // An edit: the tendency buttons step round, a value changes, OK asks.
  ASSERT_TRUE(EditOfficer(5));
  CHistoricalBushouEditDlg* edit = Edit();
  // Clicked round to the last values but one before the wrap.
  for (int k = 0; k < 7 && edit->GetValueButton(CHistoricalBushouEditDlg::kStrategy).GetValue() != 5; ++k)
    Click(edit, CHistoricalBushouEditDlg::kStrategy);
  for (int k = 0; k < 4 && edit->GetValueButton(CHistoricalBushouEditDlg::kPersonnel).GetValue() != 3; ++k)
    Click(edit, CHistoricalBushouEditDlg::kPersonnel);
  ASSERT_EQ(edit->GetValueButton(CHistoricalBushouEditDlg::kStrategy).GetValue(), 5);
  ASSERT_EQ(edit->GetValueButton(CHistoricalBushouEditDlg::kPersonnel).GetValue(), 3);
  std::vector<int> strategy, personnel;
  for (int k = 0; k < 2; ++k) {
    Click(edit, CHistoricalBushouEditDlg::kStrategy);
    strategy.push_back(edit->GetValueButton(CHistoricalBushouEditDlg::kStrategy).GetValue());
  }
  Click(edit, CHistoricalBushouEditDlg::kPersonnel);
  personnel.push_back(edit->GetValueButton(CHistoricalBushouEditDlg::kPersonnel).GetValue());
  EXPECT_EQ(strategy, (std::vector<int>{6, 0}));
  EXPECT_EQ(personnel, (std::vector<int>{0}));
  SlideTo(edit->GetSlider(7256), war == 99 ? 98 : 99);
  const tavo::test::RgbImage picture = ScreenPicture(CRect(0, 0, 800, 600));
  ASSERT_TRUE(ClickUntilDisabled(edit, CHistoricalBushouEditDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  ASSERT_EQ(questions_.asked.size(), 1u);
  const int edited = war == 99 ? 98 : 99;
  EXPECT_EQ(b->GetBaseWar(), edited);
  EXPECT_EQ(b->GetUserData(), reinterpret_cast<void*>(1));
  ASSERT_TRUE(Choose(5));
  EXPECT_TRUE(List()->GetButton(CHistoricalBushouListDlg::kRestore).IsWindowEnabled());
  EXPECT_EQ(tavo::test::CompareGolden("editor_historical_edit", picture), "");

  // Closing with the change asks and writes the file; a new game plays
  // with the edit.
  ASSERT_TRUE(ClickUntilDisabled(List(), CHistoricalBushouListDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
  EXPECT_EQ(questions_.asked.size(), 2u);
  CEditedBushouTable table;
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(table.GetFlags(5), 1);
  EXPECT_EQ(table.GetBaseWar(5), edited);
  NewGameWithEdits();
  EXPECT_EQ(data->GetBushou(5)->GetBaseWar(), edited);

  // Back in the editor the officer carries his mark; a restore gives him
  // back his history and the next new game plays him as history has him.
  ASSERT_TRUE(OpenList());
  b = data->GetBushou(5);
  EXPECT_EQ(b->GetUserData(), reinterpret_cast<void*>(1));
  EXPECT_EQ(b->GetBaseWar(), edited);
  ASSERT_TRUE(Choose(5));
  ASSERT_TRUE(Click(List(), CHistoricalBushouListDlg::kRestore));
  EXPECT_EQ(b->GetBaseWar(), war);
  EXPECT_EQ(b->GetUserData(), nullptr);
  std::string undone;
  text::Utf8ToBig5("－", undone);
  EXPECT_STRNE(b->GetColumnTextPtr(176), "");
  EXPECT_FALSE(List()->GetButton(CHistoricalBushouListDlg::kRestore).IsWindowEnabled());
  ASSERT_TRUE(ClickUntilDisabled(List(), CHistoricalBushouListDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
  ASSERT_TRUE(table.Load());
  EXPECT_EQ(table.GetFlags(5), 0);
  NewGameWithEdits();
  EXPECT_EQ(data->GetBushou(5)->GetBaseWar(), war);
  EXPECT_EQ(ExitGame(), 0);
}

// The player's edited-officer file that the game cannot use (cut short, or
// not a file at all): the editor and a new game both tell it and play the
// officers as history has them, and no save writes over it. A damaged file
// is kept aside whole; what cannot be read stays where it is; and the
// player is told where, in his home's own letters.
TEST_F(HistoricalEditorTest, AnEditedOfficerFileTheGameCannotReadIsToldKeptAndNeverSavedOver) {
  // A home named in Chinese, as a player's may be.
  const std::string chineseHome = root_ + "/玩家的家";
  std::filesystem::rename(tavo::sys::UserFolder(), chineseHome);
  ::setenv("TAVO_HOME", chineseHome.c_str(), 1);
  tavo::sys::ReloadRegistry();
  const std::string path = tavo::sys::UserFolder() + kEditedBushouFileName;
  const std::string scratch = tavo::sys::UserFolder() + "edits.gd";
  CEditedBushouTable mine;
  mine.SetValue(5, CEditedBushouTable::kBaseWar, 77);
  mine.MarkEdited(5);
  ASSERT_TRUE(SaveEditedBushouFile(mine, scratch.c_str()));
  std::vector<std::uint8_t> whole;
  ASSERT_TRUE(tavo::sys::ReadWholeFile(scratch, whole));
  std::filesystem::remove(scratch);
  const auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(whole.begin(), whole.begin() + size); };
  struct Case {
    std::string what;
    std::function<void()> make;
    std::function<bool()> holds;
    // What became of it, and the path that message names.
    int note;
    std::string named;
  };
  const auto keptAs = [&](const std::string& name, std::size_t size) {
    return [&, name, size] {
      std::vector<std::uint8_t> got;
      return tavo::sys::ReadWholeFile(name, got) && got == cut(size);
    };
  };
  std::vector<Case> cases;
  for (std::size_t size : {0u, 17u, 5200u, 10399u})
    cases.push_back({std::to_string(size) + " bytes", [&, size] { tavo::sys::WriteFileAtomic(path, cut(size)); },
                     keptAs(path + ".bad", size), exchange::kKeptAsideMessage, path + ".bad"});
  cases.push_back({"a folder", [&] { std::filesystem::create_directory(path); },
                   [&] { return std::filesystem::is_directory(path); }, exchange::kLeftAsItIsMessage, path});
  cases.push_back({"a link to a file that does not exist",
                   [&] { std::filesystem::create_symlink(root_ + "/never-made.gd", path); },
                   [&] { return std::filesystem::is_symlink(path) && !std::filesystem::exists(root_ + "/never-made.gd"); },
                   exchange::kDanglingLinkMessage, path});
  cases.push_back({"a link to itself", [&] { std::filesystem::create_symlink(path, path); },
                   [&] { return std::filesystem::read_symlink(path) == path; }, exchange::kLinkLoopMessage, path});
  // Rights do not bind the superuser: the game runs as another user for the
  // case, in folders that user may use.
  cases.push_back({"no right to read it",
                   [&] {
                     tavo::sys::WriteFileAtomic(path, whole);
                     ::chmod(path.c_str(), 0);
                     if (::geteuid() != 0) return;
                     ::chmod(root_.c_str(), 0755);
                     ::chmod(tavo::sys::UserFolder().c_str(), 0777);
                     ::setfsuid(65534);
                   },
                   [&] {
                     if (::geteuid() == 0) ::setfsuid(0);
                     std::vector<std::uint8_t> got;
                     return tavo::sys::ReadWholeFile(path, got) && got == whole;
                   },
                   exchange::kLeftAsItIsMessage, path});
  ASSERT_TRUE(ToEditorMenu());
  const std::string unreadable = GetMessageText(4120, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> shown;
    CNoteWatch watch(*Services().presenter);
    watch.onMessage = [&](const char* text) { shown.emplace_back(text); };
    CUseTwin<CPresenter> useWatch(Services().presenter, watch);
    const auto told = [&] { return std::count(shown.begin(), shown.end(), unreadable); };
    // The note after it names the place in the game's Big5.
    const std::string note = GetMessageTextS(text::PathForMessage(c.named).c_str(), c.note, 0);
    const auto noted = [&] { return std::count(shown.begin(), shown.end(), note); };
    // A new game: told, the officer as history has him.
    for (const char* end : {"", ".bad"}) std::filesystem::remove_all(path + end);
    c.make();
    const int war = Data()->GetBushou(5)->GetBaseWar();
    NewGameWithEdits();
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(noted(), 1) << note;
    EXPECT_EQ(Data()->GetBushou(5)->GetBaseWar(), war);
    EXPECT_TRUE(c.holds());
    // The editor: told on entry; an edit confirmed saves nothing over it.
    for (const char* end : {"", ".bad"}) std::filesystem::remove_all(path + end);
    c.make();
    ASSERT_TRUE(OpenList());
    EXPECT_EQ(told(), 2);
    EXPECT_EQ(noted(), 2) << note;
    ASSERT_TRUE(EditOfficer(6));
    SlideTo(Edit()->GetSlider(7256), Data()->GetBushou(6)->GetBaseWar() == 99 ? 98 : 99);
    ASSERT_TRUE(ClickUntilDisabled(Edit(), CHistoricalBushouEditDlg::kOk));
    ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
    ASSERT_TRUE(ClickUntilDisabled(List(), CHistoricalBushouListDlg::kOk));
    ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
    EXPECT_TRUE(c.holds());
  }
  EXPECT_EQ(ExitGame(), 0);
}

// The list and the editor at the large layout too (the tests above walk
// them at 800 x 600), each looked over by the layout audit as it shows and
// as it goes.
TEST_F(HistoricalEditorTest, ThePagesStandLaidOutAtTheLargeLayout) {
  ASSERT_TRUE(ToEditorMenu("/M1024"));
  ASSERT_TRUE(OpenList());
  ASSERT_TRUE(EditOfficer(6));
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CHistoricalBushouEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_EQ(ExitGame(), 0);
}

}  // namespace
