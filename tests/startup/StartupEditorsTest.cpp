// The start-up's editors in the running program on the sample data: each
// editor entry of the title and editor menus opens its list and comes back
// to its menu; an edit runs through its dialog and chooser, answered through
// the document, and a change is written to the exchange files on closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "editor/EditStepTasks.h"
#include "editor/ExchangeFiles.h"
#include "mainmap/MainMapView.h"
#include "platform/sys/Files.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/startup/ScriptedPages.h"
#include "tests/support/TestServices.h"
#include "tools/ExchangeKit.h"
#include "tools/ScenarioKit.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"

namespace {

// Presses OK in the game's message box (the closing question) once it runs.
struct BoxAnswer {
  tavo::backend::null::NullBackend* backend = nullptr;
  bool seen = false;
  UINT_PTR timer = 0;
};
BoxAnswer g_box;
void PressOnTimer(HWND, UINT, UINT_PTR, DWORD) {
  auto* box = dynamic_cast<CGameMessageBox*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (g_box.seen || !box) return;
  g_box.seen = true;
  ::KillTimer(nullptr, g_box.timer);
  RECT r;
  ::GetWindowRect(::GetDlgItem(box->m_hWnd, IDOK), &r);
  g_box.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// What an editor page was shown with, as a dialog would copy it.
struct Shown {
  explicit Shown(StartupPage p) : page(p) {}
  StartupPage page;
  int editId = -1;
  int* modified = nullptr;
  int chooserKind = 0;
  int chooserCurrent = -1;
  CString chooserName;
  int eventNumber = -1;
  std::optional<NewItemEditRecord> item;
  std::optional<NewBushouEditRecord> bushou;
};
std::vector<Shown> g_shown;

template <StartupPage P>
CStartupDlg* RecordingPage(const StartupPageArgs& args) {
  Shown s(P);
  s.editId = args.editId;
  s.modified = args.modified;
  s.chooserKind = args.chooserKind;
  s.chooserCurrent = args.chooserCurrent;
  s.chooserName = args.chooserName;
  s.eventNumber = args.eventNumber;
  if (args.newItemRecord) s.item = *args.newItemRecord;
  if (args.newBushouRecord) s.bushou = *args.newBushouRecord;
  g_shown.push_back(s);
  return new CScriptedPage(P, args);
}
CStartupDlg* NoPage(const StartupPageArgs&) { return nullptr; }

constexpr StartupPage kRecorded[] = {StartupPage::NewBushouRegist, StartupPage::NewBushouEdit,
                                     StartupPage::NewBushouKao,    StartupPage::NewItemList,
                                     StartupPage::NewItemEdit,     StartupPage::NewItemPicture,
                                     StartupPage::EventReplay};

class EditorStepsTest : public ShellTest {
 protected:
  // The editors' edits as the game makes them.
  CUseTwin<CStartupEditSteps> useEdits_{StartupServices().editSteps, GameStartupEditSteps()};
  // The start-up pages' dialogs for the test's length.
  CStartupPages pages_;
  CUseTwin<const CStartupPages> usePages_{StartupServices().pages, pages_};
  // The exchange files as the game reads and writes them.
  CExchangeFilesTwin files_;
  CUseTwin<CExchangeFiles> useFiles_{StartupServices().exchangeFiles, files_};
  void SetUp() override {
    ShellTest::SetUp();
    UseGameDialogs();
    InstallStartup();
    AddStartupPhases(*phases_);
    pages_ = ScriptedStartupPages();
    g_shown.clear();
    const auto file = tavo::tool::BuildScenarioFile(0, 7);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", file));
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  void RecordPages() {
    pages_.Set(StartupPage::NewBushouRegist, &RecordingPage<StartupPage::NewBushouRegist>);
    pages_.Set(StartupPage::NewBushouEdit, &RecordingPage<StartupPage::NewBushouEdit>);
    pages_.Set(StartupPage::NewBushouKao, &RecordingPage<StartupPage::NewBushouKao>);
    pages_.Set(StartupPage::NewItemList, &RecordingPage<StartupPage::NewItemList>);
    pages_.Set(StartupPage::NewItemEdit, &RecordingPage<StartupPage::NewItemEdit>);
    pages_.Set(StartupPage::NewItemPicture, &RecordingPage<StartupPage::NewItemPicture>);
    pages_.Set(StartupPage::EventReplay, &RecordingPage<StartupPage::EventReplay>);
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
  CScriptedPage* StandIn(StartupPage kind) {
    auto* page = Page<CScriptedPage>();
    return page && page->GetPageKind() == kind ? page : nullptr;
  }
  // Waits for the page and answers it as its dialog would.
  void Answer(StartupPage page, int code, LPARAM value = 0) {
    ASSERT_TRUE(RunUntil([&] { return StandIn(page) != nullptr; }, 5000)) << static_cast<int>(page);
    Doc()->NotifyTask(code, value, 0);
  }
  const Shown& Last(StartupPage page) {
    EXPECT_TRUE(RunUntil([&] { return StandIn(page) != nullptr; }, 5000)) << static_cast<int>(page);
    static const Shown kNone(StartupPage::Count);
    for (auto i = g_shown.rbegin(); i != g_shown.rend(); ++i)
      if (i->page == page) return *i;
    return kNone;
  }
  bool ClickButton(CStartupDlg* page, int id) {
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
  bool ToTitleMenu() {
    if (!Start({"/MW", "/M800", "/NM"})) return false;
    if (!RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000)) return false;
    backend_->PressKey(VK_SPACE);
    return RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000);
  }
  bool ToEditorMenu() {
    if (!ToTitleMenu() || !ClickButton(Page<CStartupTitleMenuDlg>(), 7389)) return false;
    return RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000);
  }
  int ExitGame() {
    g_box = BoxAnswer{backend_, false, 0};
    g_box.timer = ::SetTimer(nullptr, 0, 50, &PressOnTimer);
    return Exit();
  }
  static bool UserFileExists(const char* name) {
    return std::filesystem::exists(tavo::sys::UserFolder() + name);
  }
};

// Each editor entry opens its list through the menu's own button, and the
// list's back button brings the menu again.
TEST_F(EditorStepsTest, EachEditorEntryOpensItsListAndReturnsToItsMenu) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(ClickButton(Page<CStartupTitleMenuDlg>(), 4002));  // new-officer registration
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::NewBushouRegist) != nullptr; }, 5000));
  ASSERT_TRUE(ClickButton(StandIn(StartupPage::NewBushouRegist), CScriptedPage::kBackButton));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000));
  ASSERT_TRUE(ClickButton(Page<CStartupTitleMenuDlg>(), 7389));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000));
  const struct {
    int button;
    StartupPage list;
  } kEntries[] = {{7392, StartupPage::NewItemList},
                  {7393, StartupPage::HistoricalBushouList},
                  {7390, StartupPage::EventReplay}};
  for (const auto& e : kEntries) {
    SCOPED_TRACE(e.button);
    ASSERT_TRUE(ClickButton(Page<CStartupEditMenuDlg>(), e.button));
    ASSERT_TRUE(RunUntil([&] { return StandIn(e.list) != nullptr; }, 5000));
    ASSERT_TRUE(ClickButton(StandIn(e.list), CScriptedPage::kBackButton));
    ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000));
  }
  // Nothing changed, so nothing was written.
  for (const char* name : {exchange::kNBData, exchange::kNBText, exchange::kNIData, exchange::kNIText})
    EXPECT_FALSE(UserFileExists(name)) << name;
  EXPECT_EQ(ExitGame(), 0);
}

// A treasure's edit across its picture chooser: a cancelled choice keeps
// the record as typed, two choices keep the last, a record-less request and
// a cancelled edit store nothing, and a chooser that cannot be shown brings
// the edit back unchanged.
TEST_F(EditorStepsTest, ATreasureEditKeepsItsRecordAcrossThePictureChooser) {
  RecordPages();
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(ClickButton(Page<CStartupEditMenuDlg>(), 7392));
  int* modified = Last(StartupPage::NewItemList).modified;
  ASSERT_NE(modified, nullptr);
  Doc()->NotifyTask(2, 0, 0);  // new treasure
  EXPECT_EQ(Last(StartupPage::NewItemEdit).editId, -1);
  EXPECT_FALSE(Last(StartupPage::NewItemEdit).item);  // nothing kept the first time

  NewItemEditRecord typed;
  typed.filled = 1;
  typed.isNew = 1;
  typed.name = "神劍";
  typed.kind = 1;
  typed.picture = 6;
  typed.loyalty = 12;
  typed.description = "一把劍";
  {
    NewItemEditRecord passed = typed;  // lives only for the call
    Doc()->NotifyTask(2, reinterpret_cast<LPARAM>(&passed), 0);
    passed.picture = 99;
  }
  EXPECT_EQ(Last(StartupPage::NewItemPicture).chooserKind, 1);
  EXPECT_EQ(Last(StartupPage::NewItemPicture).chooserCurrent, 6);
  Doc()->NotifyTask(1, 11, 0);  // cancel the chooser
  const Shown& back = Last(StartupPage::NewItemEdit);
  ASSERT_TRUE(back.item);
  EXPECT_EQ(back.item->picture, 6);
  EXPECT_STREQ(back.item->name, typed.name);
  EXPECT_STREQ(back.item->description, typed.description);
  EXPECT_EQ(back.item->loyalty, 12);

  // Two choices: the last one stays.
  for (int picture : {10, 14}) {
    NewItemEditRecord passed = *Last(StartupPage::NewItemEdit).item;
    Doc()->NotifyTask(2, reinterpret_cast<LPARAM>(&passed), 0);
    Answer(StartupPage::NewItemPicture, 0, picture);
  }
  ASSERT_TRUE(Last(StartupPage::NewItemEdit).item);
  EXPECT_EQ(Last(StartupPage::NewItemEdit).item->picture, 14);

  // A chooser that cannot be made: the edit comes back as it was.
  pages_.Set(StartupPage::NewItemPicture, &NoPage);
  const std::size_t pictures = g_shown.size();
  NewItemEditRecord passed = *Last(StartupPage::NewItemEdit).item;
  Doc()->NotifyTask(2, reinterpret_cast<LPARAM>(&passed), 0);
  ASSERT_TRUE(RunUntil([&] { return g_shown.size() > pictures && StandIn(StartupPage::NewItemEdit); }, 5000));
  EXPECT_EQ(g_shown.back().page, StartupPage::NewItemEdit);
  ASSERT_TRUE(g_shown.back().item);
  EXPECT_EQ(g_shown.back().item->picture, 14);

  // A chooser asked for without a record ends the edit as a cancel.
  Doc()->NotifyTask(2, 0, 0);
  Last(StartupPage::NewItemList);
  EXPECT_EQ(*Last(StartupPage::NewItemList).modified, 0);
  // A cancelled edit: nothing stored, the flag as it was.
  Doc()->NotifyTask(3, 72, 0);
  EXPECT_EQ(Last(StartupPage::NewItemEdit).editId, 72);
  Doc()->NotifyTask(1, 0, 0);
  EXPECT_EQ(*Last(StartupPage::NewItemList).modified, 0);
  // A treasure outside the new slots is not edited: the list comes back.
  const std::size_t before = g_shown.size();
  Doc()->NotifyTask(3, 5, 0);
  ASSERT_TRUE(RunUntil([&] { return g_shown.size() > before && StandIn(StartupPage::NewItemList); }, 5000));
  EXPECT_EQ(g_shown.back().page, StartupPage::NewItemList);
  // Closed without a change: no file is written.
  Doc()->NotifyTask(0, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000));
  EXPECT_FALSE(UserFileExists(exchange::kNIData));
  EXPECT_FALSE(UserFileExists(exchange::kNIText));
  EXPECT_EQ(ExitGame(), 0);
}

// Registration: the portrait chooser is asked with the record's gender,
// officer, face and name; a stored edit sets the flag, and closing writes
// the four files; writers that fail do not keep the menu from coming back.
TEST_F(EditorStepsTest, ARegistrationWithAChangeWritesTheFourFiles) {
  RecordPages();
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(ClickButton(Page<CStartupTitleMenuDlg>(), 4002));
  int* modified = Last(StartupPage::NewBushouRegist).modified;
  ASSERT_NE(modified, nullptr);
  Doc()->NotifyTask(2, 0, 0);
  NewBushouEditRecord r;
  r.sei = "吳";
  r.mei = "一";
  r.gender = 1;
  r.officer = -1;
  r.isNew = 1;
  r.faceImage = 4210;
  r.ability[0] = 77;
  Answer(StartupPage::NewBushouEdit, 2, reinterpret_cast<LPARAM>(&r));
  const Shown& kao = Last(StartupPage::NewBushouKao);
  EXPECT_EQ(kao.chooserKind, 2);
  EXPECT_EQ(kao.chooserCurrent, 4210);
  EXPECT_STREQ(kao.chooserName, "吳一");
  Doc()->NotifyTask(0, 4215, 0);
  const Shown& again = Last(StartupPage::NewBushouEdit);
  ASSERT_TRUE(again.bushou);
  EXPECT_EQ(again.bushou->faceImage, 4215);
  EXPECT_EQ(again.bushou->ability[0], 77);
  EXPECT_EQ(*modified, 0);
  Doc()->NotifyTask(0, 0, 0);  // stored
  EXPECT_EQ(*Last(StartupPage::NewBushouRegist).modified, 1);
  Doc()->NotifyTask(0, 0, 0);  // close: the four files
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 30000));
  for (const char* name : {exchange::kNBData, exchange::kNBText, exchange::kNIData, exchange::kNIText}) {
    ASSERT_TRUE(UserFileExists(name)) << name;
    EXPECT_EQ(std::filesystem::file_size(tavo::sys::UserFolder() + name), exchange::FileSize(name)) << name;
  }

  // Writers that fail: each file's message, and the menu still comes back.
  files_.write = [](const char*) { return 13; };
  ASSERT_TRUE(ClickButton(Page<CStartupTitleMenuDlg>(), 4002));
  Answer(StartupPage::NewBushouRegist, 4);  // relations: a stand-in, left
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::NewBushouRelation) != nullptr; }, 5000));
  Doc()->NotifyTask(0, 0, 0);  // OK
  Answer(StartupPage::NewBushouRegist, 0);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 60000));
  EXPECT_EQ(ExitGame(), 0);
}

// A file that cannot be read clears what it feeds; the others are read and
// the editor goes on.
TEST_F(EditorStepsTest, AnUnreadableFileClearsWhatItFeedsAndTheEditorGoesOn) {
  for (const auto& [name, bytes] : tavo::tool::BuildExchangeSample()) {
    std::vector<BYTE> file = bytes;
    if (name == exchange::kNBData) file.pop_back();
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + name, file));
  }
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(ClickButton(Page<CStartupEditMenuDlg>(), 7393));
  ASSERT_TRUE(RunUntil([&] { return StandIn(StartupPage::HistoricalBushouList) != nullptr; }, 5000));
  for (int id = 520; id < 620; ++id) EXPECT_FALSE(IsValidBushou(Data()->GetBushou(id)) && !Data()->GetBushou(id)->IsDead()) << id;
  EXPECT_TRUE(Data()->GetNewBushou(0)->IsUsed());  // the biographies were read
  EXPECT_EQ(ExitGame(), 0);
}

// The event replay: a number without an event plays nothing and the list
// comes back with it selected.
TEST_F(EditorStepsTest, AReplayWithoutAnEventReturnsToTheList) {
  RecordPages();
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(ClickButton(Page<CStartupEditMenuDlg>(), 7390));
  EXPECT_EQ(Last(StartupPage::EventReplay).eventNumber, -1);
  Doc()->NotifyTask(0, 8, 0);
  ASSERT_TRUE(RunUntil([&] { return g_shown.size() >= 2 && StandIn(StartupPage::EventReplay); }, 5000));
  EXPECT_EQ(Last(StartupPage::EventReplay).eventNumber, 8);
  // The map shown for the replay took no input and showed no panels.
  auto* map = dynamic_cast<CMainMapView*>(app_->GetMainFrame()->FindView(RUNTIME_CLASS(CMainMapView)));
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->IsInputEnabled(), 0);
  Doc()->NotifyTask(1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000));
  EXPECT_EQ(ExitGame(), 0);
}

}  // namespace
