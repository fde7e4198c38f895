// New-officer registration in the running program on the sample world and
// the sample exchange files: the list reached through the title menu's own
// button, the edit dialog with its name rules, deleting, and the files the
// next start reads.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "app/VOCtrl.h"
#include "editor/EditStepTasks.h"
#include "editor/EditSubDlgs.h"
#include "editor/EditedBushouFile.h"
#include "editor/ExchangeFiles.h"
#include "editor/HistoricalBushouDlgs.h"
#include "editor/NewBushouDlgs.h"
#include "editor/NewBushouKaoDlg.h"
#include "editor/NewBushouRelationDlg.h"
#include "editor/NewBushouRules.h"
#include "editor/OfficerEditors.h"
#include "editor/RegisteredBushouEditDlg.h"
#include "engine/MessageManager.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "platform/text/Big5.h"
#include "startup/NewGameOptions.h"
#include "startup/StartupController.h"
#include "startup/StartupInstall.h"
#include "startup/StartupSteps.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/SliderInput.h"
#include "tests/support/TestServices.h"
#include "tools/ExchangeKit.h"
#include "tools/KitPortraits.h"
#include "tools/ScenarioKit.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Presenter.h"

namespace registtest {

std::string B5(const char* utf8) {
  std::string out;
  text::Utf8ToBig5(utf8, out);
  return out;
}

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

class RegistEditorTest : public ShellTest {
 protected:
  // The editors' edits as the game makes them.
  CUseTwin<CStartupEditSteps> useEdits_{StartupServices().editSteps, GameStartupEditSteps()};
  CUseTwin<CEditedBushouFiles> useEditedBushou_{StartupServices().editedBushou, GameEditedBushouFiles()};
  // The start-up pages' dialogs for the test's length.
  CStartupPages pages_;
  CUseTwin<const CStartupPages> usePages_{StartupServices().pages, pages_};
  // The exchange files as the game reads and writes them.
  CUseTwin<CExchangeFiles> useFiles_{StartupServices().exchangeFiles, GameExchangeFiles()};
  // The player's answers: Yes to every question unless a test says No.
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
    for (const auto& [name, bytes] : tavo::tool::BuildExchangeSample())
      ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + name, bytes));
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
  CNewBushouRegistDlg* List() { return Page<CNewBushouRegistDlg>(); }
  CNewBushouEditDlg* Edit() { return Page<CNewBushouEditDlg>(); }
  CNewBushouKaoDlg* Kao() { return Page<CNewBushouKaoDlg>(); }
  CNewBushouRelationDlg* Relation() { return Page<CNewBushouRelationDlg>(); }
  CBushou* Named(const char* utf8) {
    for (int id = 0; id < 620; ++id)
      if (CBushou* b = Data()->GetBushou(id); IsValidBushou(b) && std::string(b->GetName()) == B5(utf8)) return b;
    return nullptr;
  }
  CRegisteredBushouEditDlg* RegEdit() { return Page<CRegisteredBushouEditDlg>(); }
  CHistoricalBushouListDlg* HistList() { return Page<CHistoricalBushouListDlg>(); }
  // The registered officer's editor, through the editor menu's historical list.
  bool OpenHistList() {
    if (!Page<CStartupEditMenuDlg>() && !ClickUntilDisabled(Page<CStartupTitleMenuDlg>(), 7389)) return false;
    if (!RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 5000)) return false;
    if (!ClickUntilDisabled(Page<CStartupEditMenuDlg>(), 7393)) return false;
    return RunUntil([&] { return HistList() != nullptr; }, 10000);
  }
  bool OpenRegisteredEdit(int officer) {
    if (!HistList()) return false;
    CBushouListCtrl& ctrl = HistList()->GetList();
    const int row = ctrl.FindObject(Data()->GetBushou(officer));
    if (row < 0) return false;
    ctrl.EnsureVisible(row, FALSE);
    CRect r;
    ctrl.GetItemRect(row, &r, LVIR_LABEL);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(ctrl.m_hWnd, &p);
    backend_->Click(p.x, p.y);
    RunUntil([] { return false; }, 800);
    return ClickUntilDisabled(HistList(), CHistoricalBushouListDlg::kEdit) &&
           RunUntil([&] { return RegEdit() != nullptr; }, 5000);
  }
  bool OpenRelation() {
    return ClickUntilDisabled(List(), CNewBushouRegistDlg::kRelation) &&
           RunUntil([&] { return Relation() != nullptr; }, 5000);
  }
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
  bool ToTitleMenu(const char* mode = "/M800") {
    if (!Start({"/MW", mode, "/NM"})) return false;
    if (!RunUntil([&] { return Title() && !Title()->IsDone(); }, 5000)) return false;
    backend_->PressKey(VK_SPACE);
    return RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 5000);
  }
  bool OpenList() {
    return ClickUntilDisabled(Page<CStartupTitleMenuDlg>(), 4002) &&
           RunUntil([&] { return List() != nullptr; }, 10000);
  }
  bool Choose(int officer) {
    CNewBushouRegistDlg* list = List();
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
    RunUntil([] { return false; }, 800);
    list = List();
    return list && list->GetChosen() == Data()->GetBushou(officer);
  }
  bool NewOfficer() {
    return ClickUntilDisabled(List(), CNewBushouRegistDlg::kNew) && RunUntil([&] { return Edit() != nullptr; }, 5000);
  }
  bool EditOfficer(int officer) {
    return Choose(officer) && ClickUntilDisabled(List(), CNewBushouRegistDlg::kEdit) &&
           RunUntil([&] { return Edit() != nullptr; }, 5000);
  }
  static void SetNames(CNewBushouEditDlg* edit, const char* sei, const char* mei, const char* azana = "") {
    edit->GetDlgItem(CNewBushouEditDlg::kSei)->SetWindowText(B5(sei).c_str());
    edit->GetDlgItem(CNewBushouEditDlg::kMei)->SetWindowText(B5(mei).c_str());
    edit->GetDlgItem(CNewBushouEditDlg::kAzana)->SetWindowText(B5(azana).c_str());
  }
  bool PressOk() {
    CNewBushouEditDlg* edit = Edit();
    return edit && ClickUntilDisabled(edit, CNewBushouEditDlg::kOk) && RunUntil([&] { return List() != nullptr; }, 5000);
  }
  // In the portrait chooser shown: pages on to the portrait, clicks it
  // on the grid and presses OK.
  bool ChooseInKao(int image) {
    for (int pages = 0; Kao() && pages < 8; ++pages) {
      CNewBushouKaoDlg* kao = Kao();
      for (int slot = 0; slot < CNewBushouKaoDlg::kPerPage; ++slot) {
        if (kao->SlotImage(slot) != image) continue;
        RECT grid;
        ::GetWindowRect(::GetDlgItem(kao->m_hWnd, CNewBushouKaoDlg::kGrid), &grid);
        backend_->Click(grid.left + 8 + (slot % 7) * 112 + 20, grid.top + 8 + (slot / 7) * 148 + 20);
        if (!RunUntil([&] { return kao->GetChosen() == image && kao->IsOkEnabled(); }, 2000)) return false;
        return ClickUntilDisabled(kao, CNewBushouKaoDlg::kOk);
      }
      if (!Click(kao, CNewBushouKaoDlg::kNext)) return false;
    }
    return false;
  }
  int InUse() { return CountNewBushouInUse(Data()); }
  std::vector<int> Children(int parent) {
    std::vector<int> out;
    for (int id = 520; id < 620; ++id)
      if (IsNewBushouInUse(Data()->GetBushou(id)) && Data()->GetBushou(id)->GetParentId() == parent) out.push_back(id);
    return out;
  }
  // In the open list: deletes the first officer without children and
  // confirms the list, which writes the files; the officer, or -1 when the
  // title menu did not come back.
  int DeleteALoneOfficerAndConfirm() {
    int lone = -1;
    for (int id = 520; id < 620 && lone < 0; ++id)
      if (IsNewBushouInUse(Data()->GetBushou(id)) && Children(id).empty()) lone = id;
    const bool done = lone >= 0 && Choose(lone) && Click(List(), CNewBushouRegistDlg::kDelete) &&
                      ClickUntilDisabled(List(), CNewBushouRegistDlg::kOk) &&
                      RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 10000);
    return done ? lone : -1;
  }
  int ExitGame() {
    g_closeBackend = backend_;
    g_closeTimer = ::SetTimer(nullptr, 0, 50, &PressCloseOnTimer);
    return Exit();
  }
};

TEST_F(RegistEditorTest, NameRulesReadOnlyTheJoinedNames) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  const CBushou* hist = nullptr;
  for (int id = 0; id < 520 && !hist; ++id)
    if (IsValidBushou(Data()->GetBushou(id)) && *Data()->GetBushou(id)->GetAzana()) hist = Data()->GetBushou(id);
  ASSERT_NE(hist, nullptr);
  const std::string extra = "\x81\x5B";
  const struct {
    std::string sei, mei, azana;
    const char* message;  // UTF-8; null: the name passes
    NameField field;
  } kCases[] = {
      {"A", B5("備"), "", "不能使用有半形文字的姓名。", NameField::kSei},
      {B5("劉"), B5("備"), B5("，"), "姓名請使用中文字。", NameField::kAzana},
      {B5("劉"), "\xA4", "", "不能使用有不正確文字的姓名。", NameField::kMei},  // a lead byte, then the end
      {B5("劉"), B5("備") + "\xA4\x0A", "", "不能使用有不正確文字的姓名。", NameField::kMei},
      {hist->GetSei(), hist->GetMei(), hist->GetAzana(), "已經存在著與史實武將姓名相同的武將。", NameField::kSei},
      {hist->GetSei(), hist->GetMei(), B5("玄玄"), nullptr, NameField::kNone},
      {B5("劉"), extra + B5("備"), "", nullptr, NameField::kNone},
      {"ABCDE", B5("備"), "", "武將名無效：姓ABCDE ( 5 bytes).\n", NameField::kSei},
      {B5("劉"), "%s%s%n", "", "武將名無效：名%s%s%n ( 6 bytes).\n", NameField::kMei},
  };
  for (const auto& c : kCases) {
    CString message;
    NameField field = NameField::kNone;
    const BOOL ok = CheckNewBushouName(kNewBushouNameTexts, c.sei.c_str(), c.mei.c_str(), c.azana.c_str(), -1,
                                       message, field);
    SCOPED_TRACE(text::Big5ToUtf8(std::string(c.sei) + "|" + c.mei + "|" + c.azana));
    EXPECT_EQ(ok != FALSE, c.message == nullptr);
    if (c.message) {
      EXPECT_EQ(std::string(message), B5(c.message));
    }
    EXPECT_EQ(field, c.field);
  }
  // The registered-officer editor words the same faults its own way.
  CString message;
  NameField field;
  EXPECT_FALSE(CheckNewBushouName(kRegisteredNameTexts, "A", B5("備").c_str(), "", -1, message, field));
  EXPECT_EQ(std::string(message), B5("姓名不能使用半形文字。"));
  EXPECT_FALSE(CheckNewBushouName(kRegisteredNameTexts, hist->GetSei(), hist->GetMei(), hist->GetAzana(), -1,
                                  message, field));
  EXPECT_EQ(std::string(message), B5("在史實武將中，有同名武將。"));
  // A registered officer does not clash with himself.
  const CBushou* own = nullptr;
  for (int id = 520; id < 620 && !own; ++id)
    if (IsNewBushouInUse(Data()->GetBushou(id))) own = Data()->GetBushou(id);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(CheckNewBushouName(kNewBushouNameTexts, own->GetSei(), own->GetMei(), own->GetAzana(), own->GetId(),
                                 message, field));
  EXPECT_FALSE(CheckNewBushouName(kNewBushouNameTexts, own->GetSei(), own->GetMei(), own->GetAzana(), -1, message,
                                  field));
  EXPECT_EQ(std::string(message), B5("已經存在著與登錄武將姓名相同的武將。"));
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(RegistEditorTest, TheListRegistersEditsAndDeletes) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  const int before = InUse();
  ASSERT_GT(before, 0);
  EXPECT_EQ(List()->GetList().GetItemCount(), before);
  EXPECT_FALSE(List()->GetButton(CNewBushouRegistDlg::kEdit).IsWindowEnabled());
  EXPECT_TRUE(List()->GetButton(CNewBushouRegistDlg::kRelation).IsWindowEnabled());
  const tavo::test::RgbImage listPicture = ScreenPicture(CRect(0, 0, 800, 600));

  // A new officer: type 6's ranges, a pull-back, a name fault, then stored.
  ASSERT_TRUE(NewOfficer());
  CNewBushouEditDlg* edit = Edit();
  EXPECT_FALSE(edit->GetDlgItem(CNewBushouEditDlg::kOk)->IsWindowEnabled());  // no names yet
  ASSERT_TRUE(Click(edit, CNewBushouEditDlg::kFirstGrowth + 6));
  EXPECT_EQ(edit->GetGrowthType(), 6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(edit->GetAbilities().lowest[i], 60);
    EXPECT_LE(edit->GetAbilities().highest[i], 85);
  }
  EXPECT_LE(edit->GetAbilities().pool, 80);
  const int pool = edit->GetAbilities().pool;
  CCustomSlider& war = edit->GetSlider(CNewBushouEditDlg::kFirstAbility);
  CCustomSlider& wit = edit->GetSlider(CNewBushouEditDlg::kFirstAbility + 1);
  SlideTo(war, 99);
  const int spent = war.GetPos() - 60;
  SlideTo(wit, 99);
  EXPECT_EQ(edit->GetAbilities().freePoints, std::max(0, pool - spent - (wit.GetPos() - 60)));
  if (pool <= 25) {
    EXPECT_EQ(wit.GetPos(), 60);  // nothing left: stays where it started
  }
  SetNames(edit, "A", "備");
  EXPECT_TRUE(edit->GetDlgItem(CNewBushouEditDlg::kOk)->IsWindowEnabled());
  ASSERT_TRUE(Click(edit, CNewBushouEditDlg::kOk));
  EXPECT_TRUE(Edit() != nullptr);  // the fault keeps it open
  EXPECT_EQ(InUse(), before);
  SetNames(edit, "甲", "乙", "丙");
  const int face = edit->GetFace();
  const int slot = FindFreeNewBushouId();
  RunUntil([] { return false; }, 100);
  const tavo::test::RgbImage editPicture = ScreenPicture(CRect(0, 0, 800, 600));
  ASSERT_TRUE(PressOk());
  EXPECT_TRUE(questions_.asked.empty());
  EXPECT_EQ(InUse(), before + 1);
  CBushou* made = Data()->GetBushou(slot);
  EXPECT_EQ(made->GetStatus(), STATUS_WAITING);
  EXPECT_EQ(std::string(made->GetName()), B5("甲乙"));
  EXPECT_EQ(made->GetFaceImageId(), face);
  EXPECT_EQ(made->GetBloodline(), slot);
  EXPECT_EQ(made->GetGrowthType(), 6);
  EXPECT_GE(made->GetLifespan(), 4);

  // Again without a change: nothing asked, nothing stored.
  ASSERT_TRUE(EditOfficer(slot));
  ASSERT_TRUE(PressOk());
  EXPECT_TRUE(questions_.asked.empty());

  // War 100 shows as 99, with the note over the page already in its place,
  // and the sliders wait for a draw.
  made->SetBaseWar(100);
  CNoteWatch watch(*Services().presenter);
  bool noteOverPage = false;
  watch.onMessage = [&](const char* text) {
    if (std::string(text).find(B5("能力值不足40")) == std::string::npos) return;
    CStartupDlg* page = View() ? View()->GetPage() : nullptr;
    noteOverPage = dynamic_cast<CNewBushouEditDlg*>(page) && page->IsWindowVisible();
  };
  {
    CUseTwin<CPresenter> useWatch(Services().presenter, watch);
    ASSERT_TRUE(EditOfficer(slot));
  }
  EXPECT_TRUE(noteOverPage);
  edit = Edit();
  EXPECT_TRUE(edit->IsAbilitiesAdjusted());
  EXPECT_EQ(edit->GetSlider(CNewBushouEditDlg::kFirstAbility).GetPos(), 99);
  EXPECT_EQ(edit->GetAbilities().pool, 0);
  EXPECT_FALSE(edit->GetSlider(CNewBushouEditDlg::kFirstAbility).IsWindowEnabled());
  ASSERT_TRUE(PressOk());
  ASSERT_EQ(questions_.asked.size(), 1u);
  EXPECT_EQ(questions_.asked[0], B5("改變登錄武將的數據，可以嗎？"));
  EXPECT_EQ(made->GetBaseWar(), 99);
  questions_.asked.clear();

  // Deleting: without children nothing is asked; with two the question
  // names him and two, and the children stand alone after.
  CBushou* parent = nullptr;
  for (int id = 520; id < 620 && !parent; ++id)
    if (IsNewBushouInUse(Data()->GetBushou(id)) && Children(id).size() >= 2) parent = Data()->GetBushou(id);
  ASSERT_NE(parent, nullptr) << "the sample files hold a family";
  const std::vector<int> children = Children(parent->GetId());
  ASSERT_TRUE(Choose(slot));
  ASSERT_TRUE(Click(List(), CNewBushouRegistDlg::kDelete));
  EXPECT_TRUE(questions_.asked.empty());
  EXPECT_TRUE(made->IsDead());
  ASSERT_TRUE(Choose(parent->GetId()));
  const std::string name = parent->GetName();
  ASSERT_TRUE(Click(List(), CNewBushouRegistDlg::kDelete));
  ASSERT_EQ(questions_.asked.size(), 1u);
  CString expected;
  expected.Format(B5("要刪除的武將%s有%d個孩子，\n先解除他們的親子關係，\n然後再刪除武將，可以嗎？").c_str(), name.c_str(),
                  static_cast<int>(children.size()));
  EXPECT_EQ(questions_.asked[0], std::string(expected));
  EXPECT_TRUE(parent->IsDead());
  for (int c : children) {
    EXPECT_EQ(Data()->GetBushou(c)->GetParentId(), kNoParent);
    EXPECT_EQ(Data()->GetBushou(c)->GetBloodline(), c);
  }
  EXPECT_EQ(InUse(), before - 1);

  // Leaving after a change asks.
  questions_.asked.clear();
  questions_.answer = false;
  ASSERT_TRUE(Click(List(), CNewBushouRegistDlg::kCancel));
  ASSERT_EQ(questions_.asked.size(), 1u);
  EXPECT_EQ(questions_.asked[0], B5("取消新武將的登錄，可以嗎？"));
  EXPECT_NE(List(), nullptr);
  questions_.answer = true;
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewBushouRegistDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 10000));
  EXPECT_EQ(tavo::test::CompareGolden("regist_list", listPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("regist_edit", editPicture), "");
  EXPECT_EQ(ExitGame(), 0);
}

// A player with a new home: the exchange files lie only in the data set.
// The title's list shows the shipped officers, and confirming a change
// writes the home's own copies, which the next list reads.
TEST_F(RegistEditorTest, AFreshHomeShowsTheShippedOfficersAndKeepsItsChangesAtHome) {
  const std::filesystem::path data = shelltest::SampleDataWithout(root_ + "/shipped", {});
  const auto sample = tavo::tool::BuildExchangeSample();
  for (const auto& [name, bytes] : sample) {
    std::filesystem::remove(tavo::sys::UserFolder() + name);
    ASSERT_TRUE(tavo::sys::WriteFileAtomic((data / name).string(), bytes));
  }
  UseData(data);
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  const int shipped = InUse();
  EXPECT_GT(shipped, 0);
  EXPECT_EQ(List()->GetList().GetItemCount(), shipped);
  EXPECT_TRUE(IsValidItem(Data()->GetItem(72)));
  const int lone = DeleteALoneOfficerAndConfirm();
  ASSERT_GE(lone, 0);
  for (const auto& [name, bytes] : sample) {
    EXPECT_TRUE(std::filesystem::exists(tavo::sys::UserFolder() + name)) << name;
    std::vector<BYTE> kept;
    ASSERT_TRUE(tavo::sys::ReadWholeFile((data / name).string(), kept));
    EXPECT_TRUE(kept == bytes) << name << " stays as shipped";
  }
  ResetRegisteredBushou();
  ASSERT_TRUE(OpenList());
  EXPECT_EQ(InUse(), shipped - 1);
  EXPECT_LT(List()->GetList().FindObject(Data()->GetBushou(lone)), 0);
  EXPECT_EQ(ExitGame(), 0);
}

// The player's own exchange file that the game cannot use, or a link in its
// place: the list tells it as the player opens it, and confirming a change
// never loses what the file held nor writes where a link points. A refused
// file is kept aside (even where nothing can be written), one that cannot
// be read stays as it is, and a link and the shipped copy it names are left.
TEST_F(RegistEditorTest, AnExchangeFileTheGameCannotUseIsToldKeptAndNeverReplaced) {
  // A home named in Chinese, as a player's may be: the notes name it in the
  // game's Big5.
  const std::string chineseHome = root_ + "/玩家的家";
  std::filesystem::rename(tavo::sys::UserFolder(), chineseHome);
  ::setenv("TAVO_HOME", chineseHome.c_str(), 1);
  tavo::sys::ReloadRegistry();
  const std::filesystem::path data = shelltest::SampleDataWithout(root_ + "/shipped", {});
  const auto sample = tavo::tool::BuildExchangeSample();
  for (const auto& [name, bytes] : sample) ASSERT_TRUE(tavo::sys::WriteFileAtomic((data / name).string(), bytes));
  UseData(data);
  const std::string home = tavo::sys::UserFolder();
  using Bytes = std::vector<BYTE>;
  const auto kept = [&](const std::string& name, const Bytes& bytes) {
    Bytes got;
    return tavo::sys::ReadWholeFile(home + name + ".bad", got, nullptr, 4u << 20) && got == bytes;
  };
  Bytes huge = sample.at(exchange::kNIData);
  huge.resize((1u << 20) + 1, 0x55);
  Bytes shortText = sample.at(exchange::kNBText);
  shortText.pop_back();
  const auto oldXfsz = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  struct Case {
    const char* what;
    const char* file;
    std::function<void(const std::string& path)> make;
    int toldAtRead, toldAtWrite;  // the message shown when the list opens / is confirmed, or 0
    std::function<bool()> holds;
    // Then what became of the player's copy, and the path the message names.
    int keptNote = 0;
    std::string keptPath = {};
  };
  const Case cases[] = {
      {"a file over a megabyte", exchange::kNIData, [&](const std::string& p) { tavo::sys::WriteFileAtomic(p, huge); },
       4095, 0, [&] { return kept(exchange::kNIData, huge); }, exchange::kKeptAsideMessage,
       home + exchange::kNIData + ".bad"},
      {"a file a byte short, with no room to write", exchange::kNBText,
       [&](const std::string& p) {
         tavo::sys::WriteFileAtomic(p, shortText);
         // Room for what the game says, none for a copy of the file.
         const rlimit small{4096, limit.rlim_max};
         ::setrlimit(RLIMIT_FSIZE, &small);
       },
       4093, 4094, [&] { return kept(exchange::kNBText, shortText); }, exchange::kKeptAsideMessage,
       home + exchange::kNBText + ".bad"},
      {"a file without the right to read it", exchange::kNIData,
       [&](const std::string& p) {
         tavo::sys::WriteFileAtomic(p, sample.at(exchange::kNIData));
         ::chmod(p.c_str(), 0);
         // Rights do not bind the superuser: the game runs as another user
         // for the case, in folders that user may use.
         if (::geteuid() == 0) {
           ::chmod(root_.c_str(), 0755);
           ::chmod(home.c_str(), 0777);
           ::setfsuid(65534);
         }
       },
       4095, 4096,
       [&] {
         Bytes got;
         return tavo::sys::ReadWholeFile(home + exchange::kNIData, got) && got == sample.at(exchange::kNIData);
       },
       exchange::kLeftAsItIsMessage, home + exchange::kNIData},
      {"a folder", exchange::kNIText, [](const std::string& p) { std::filesystem::create_directory(p); }, 4097, 4098,
       [&] { return std::filesystem::is_directory(home + exchange::kNIText); }, exchange::kLeftAsItIsMessage,
       home + exchange::kNIText},
      {"a pipe", exchange::kNBText, [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, 4093, 4094,
       [&] { return std::filesystem::is_fifo(home + exchange::kNBText); }, exchange::kLeftAsItIsMessage,
       home + exchange::kNBText},
      {"a link to the shipped copy", exchange::kNBData,
       [&](const std::string& p) { std::filesystem::create_symlink(data / exchange::kNBData, p); }, 0, 4091,
       [&] {
         Bytes shipped;
         return std::filesystem::is_symlink(home + exchange::kNBData) &&
                tavo::sys::ReadWholeFile((data / exchange::kNBData).string(), shipped) &&
                shipped == sample.at(exchange::kNBData);
       }},
      // A link that leads nowhere holds nothing of the player's: it is told
      // and left, and the shipped officers are read (one of them is then
      // deleted and the change confirmed).
      {"a link to a file that does not exist", exchange::kNBData,
       [&](const std::string& p) { std::filesystem::create_symlink(root_ + "/never-made.gd", p); }, 0, 4091,
       [&] { return std::filesystem::is_symlink(home + exchange::kNBData) && !std::filesystem::exists(root_ + "/never-made.gd"); },
       exchange::kDanglingLinkMessage, home + exchange::kNBData},
      // One that leads round to itself is told as what it is.
      {"a link to itself", exchange::kNBData,
       [&](const std::string& p) { std::filesystem::create_symlink(p, p); }, 0, 4091,
       [&] { return std::filesystem::read_symlink(home + exchange::kNBData) == home + exchange::kNBData; },
       exchange::kLinkLoopMessage, home + exchange::kNBData},
  };
  ASSERT_TRUE(ToTitleMenu());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [name, bytes] : sample) {
      for (const char* end : {"", ".bad"}) std::filesystem::remove_all(home + name + end);
      ASSERT_TRUE(tavo::sys::WriteFileAtomic(home + name, bytes));
    }
    std::filesystem::remove(home + c.file);
    std::vector<std::string> shown;
    CNoteWatch watch(*Services().presenter);
    watch.onMessage = [&](const char* text) { shown.emplace_back(text); };
    CUseTwin<CPresenter> useWatch(Services().presenter, watch);
    c.make(home + c.file);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(OpenList());
    const std::vector<std::string> toldAtRead = shown;
    ASSERT_GE(DeleteALoneOfficerAndConfirm(), 0);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    if (::geteuid() == 0) ::setfsuid(0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(c.holds());
    const auto has = [](const std::vector<std::string>& texts, int id) {
      return std::find(texts.begin(), texts.end(), std::string(GetMessageText(id, 0))) != texts.end();
    };
    if (c.toldAtRead) {
      EXPECT_TRUE(has(toldAtRead, c.toldAtRead)) << said;
    }
    if (c.toldAtWrite) {
      EXPECT_TRUE(has(shown, c.toldAtWrite)) << said;
    }
    if (c.keptNote) {
      const std::string note = GetMessageTextS(text::PathForMessage(c.keptPath).c_str(), c.keptNote, 0);
      EXPECT_NE(std::find(toldAtRead.begin(), toldAtRead.end(), note), toldAtRead.end()) << note << "\n" << said;
    }
    EXPECT_NE(said.find(home + c.file), std::string::npos) << said;
  }
  std::signal(SIGXFSZ, oldXfsz);
  EXPECT_EQ(ExitGame(), 0);
}

// Back from an officer's editor, by OK or by 取消, a list stands where the
// player left it: scrolled as far as he scrolled it, his officer chosen.
TEST_F(RegistEditorTest, AnEditorsListComesBackWhereThePlayerLeftIt) {
  // A few pages down the list, then a click on the row three below the
  // top, or on the last row wholly shown.
  const auto scrollAndPick = [&](CBushouListCtrl& ctrl, int pages, bool last) -> CBushou* {
    const int top = PageListDown(ctrl, pages);
    const int row = top + (last ? ctrl.GetCountPerPage() - 1 : 3);
    if (top == 0 || row >= ctrl.GetItemCount()) return nullptr;
    ClickListRow(ctrl, row);
    return static_cast<CBushou*>(ctrl.GetRowObject(row));
  };
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  // Enough registered officers to scroll the title's list: every free slot
  // filled under a name of its own, the list brought back by a new officer
  // given up.
  const std::string stems = B5("甲乙丙丁戊己庚辛壬癸");
  for (int id = 520; id < 620; ++id)
    if (CBushou* b = Data()->GetBushou(id); !IsNewBushouInUse(b)) {
      b->SetStatusWaiting();
      b->SetSei(stems.substr(static_cast<std::size_t>(id / 10 % 10) * 2, 2).c_str());
      b->SetMei(stems.substr(static_cast<std::size_t>(id % 10) * 2, 2).c_str());
    }
  ASSERT_TRUE(NewOfficer());
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewBushouEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  // Sorted by the player: a click on the 武力 header.
  {
    CBushouListCtrl& ctrl = List()->GetList();
    int x = 0;
    for (int c = 0; c < 4; ++c) x += ctrl.GetColumnWidth(c);
    POINT p{x + ctrl.GetColumnWidth(4) / 2, 4};
    ::ClientToScreen(ctrl.m_hWnd, &p);
    backend_->Click(p.x, p.y);
    RunUntil([] { return false; }, 800);
  }
  const auto rows = [&] {
    std::vector<CGameObject*> objects;
    for (int row = 0; row < List()->GetList().GetItemCount(); ++row)
      objects.push_back(List()->GetList().GetRowObject(row));
    return objects;
  };
  const std::vector<CGameObject*> sorted = rows();
  ASSERT_NE(sorted.front(), Data()->GetBushou(520)) << "the header sorted the list";
  for (int close : {CNewBushouEditDlg::kCancel, CNewBushouEditDlg::kOk}) {
    SCOPED_TRACE(close);
    CBushou* picked = scrollAndPick(List()->GetList(), 2, false);
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(List()->GetChosen(), picked);
    const int top = List()->GetList().GetTopIndex();
    ASSERT_TRUE(ClickUntilDisabled(List(), CNewBushouRegistDlg::kEdit));
    ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
    ASSERT_TRUE(ClickUntilDisabled(Edit(), close));
    ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
    EXPECT_EQ(List()->GetList().GetTopIndex(), top);
    EXPECT_EQ(List()->GetChosen(), picked);
    // Still in the player's order: sorted by his column, and after 取消
    // row for row as before (OK stores the officer anew, which may move
    // his row).
    EXPECT_EQ(List()->GetList().GetSortColumn(), 4);
    if (close == CNewBushouEditDlg::kCancel) {
      EXPECT_TRUE(rows() == sorted);
    }
    // The choice shows: the list has the focus it had when he chose.
    EXPECT_EQ(::GetFocus(), List()->GetList().m_hWnd);
    EXPECT_TRUE(List()->GetButton(CNewBushouRegistDlg::kEdit).IsWindowEnabled());
  }
  questions_.answer = true;
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewBushouRegistDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 10000));

  // The editor menu's officer list, through a historical officer's editor
  // a few pages down and a registered officer's at the list's end.
  ASSERT_TRUE(OpenHistList());
  for (bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    CBushou* picked = scrollAndPick(HistList()->GetList(), registered ? 100 : 2, registered);
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(picked->IsHistorical(), !registered);
    ASSERT_EQ(HistList()->GetChosen(), picked);
    const int top = HistList()->GetList().GetTopIndex();
    ASSERT_TRUE(ClickUntilDisabled(HistList(), CHistoricalBushouListDlg::kEdit));
    if (registered) {
      ASSERT_TRUE(RunUntil([&] { return RegEdit() != nullptr; }, 5000));
      ASSERT_TRUE(ClickUntilDisabled(RegEdit(), CRegisteredBushouEditDlg::kCancel));
    } else {
      ASSERT_TRUE(RunUntil([&] { return Page<CHistoricalBushouEditDlg>() != nullptr; }, 5000));
      ASSERT_TRUE(ClickUntilDisabled(Page<CHistoricalBushouEditDlg>(), CHistoricalBushouEditDlg::kCancel));
    }
    ASSERT_TRUE(RunUntil([&] { return HistList() != nullptr; }, 5000));
    EXPECT_EQ(HistList()->GetList().GetTopIndex(), top);
    EXPECT_EQ(HistList()->GetChosen(), picked);
    EXPECT_EQ(::GetFocus(), HistList()->GetList().m_hWnd);
    EXPECT_TRUE(HistList()->GetButton(CHistoricalBushouListDlg::kEdit).IsWindowEnabled());
  }
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(RegistEditorTest, AHundredOfficersCloseNewAndAFullListStoresNothing) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  // Fill every free slot with a copy of the first officer, each with a face.
  CBushou* first = nullptr;
  for (int id = 520; id < 620 && !first; ++id)
    if (IsNewBushouInUse(Data()->GetBushou(id))) first = Data()->GetBushou(id);
  ASSERT_NE(first, nullptr);
  // An edit dialog opened before the list filled up: OK then finds no slot.
  ASSERT_TRUE(NewOfficer());
  CNewBushouEditDlg* edit = Edit();
  SetNames(edit, "甲", "乙");
  for (int id = 520; id < 620; ++id) {
    CBushou* b = Data()->GetBushou(id);
    if (IsNewBushouInUse(b)) continue;
    b->SetStatusWaiting();
    b->SetSei(first->GetSei());
  }
  const std::string noneName = NoneBushou()->GetName();
  const int noneFace = NoneBushou()->GetFace();
  ASSERT_TRUE(Click(edit, CNewBushouEditDlg::kOk));
  EXPECT_NE(Edit(), nullptr);  // stays, says so, stores nothing
  EXPECT_EQ(std::string(NoneBushou()->GetName()), noneName);
  EXPECT_EQ(NoneBushou()->GetFace(), noneFace);
  ASSERT_TRUE(ClickUntilDisabled(edit, CNewBushouEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_EQ(InUse(), 100);
  EXPECT_FALSE(List()->GetButton(CNewBushouRegistDlg::kNew).IsWindowEnabled());
  // A double click with none chosen does nothing.
  NMHDR dbl{List()->GetList().m_hWnd, CNewBushouRegistDlg::kList, NM_DBLCLK};
  List()->SendMessage(WM_NOTIFY, CNewBushouRegistDlg::kList, reinterpret_cast<LPARAM>(&dbl));
  RunUntil([] { return false; }, 100);
  EXPECT_NE(List(), nullptr);
  ASSERT_TRUE(Choose(619));
  ASSERT_TRUE(Click(List(), CNewBushouRegistDlg::kDelete));
  EXPECT_TRUE(List()->GetButton(CNewBushouRegistDlg::kNew).IsWindowEnabled());
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(RegistEditorTest, TheChooserVeilsHeldPortraitsAndOpensOnTheOfficersPage) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  CBushou* her = Named("趙霞");
  CBushou* other = Named("趙鴻");
  ASSERT_NE(her, nullptr);
  ASSERT_NE(other, nullptr);
  her->SetFemale();
  her->SetFace(4230 - kFaceImageBase);
  other->SetFemale();
  other->SetFace(4231 - kFaceImageBase);
  List()->Refill();
  ASSERT_TRUE(EditOfficer(her->GetId()));
  EXPECT_EQ(Edit()->GetGender(), 1);
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewBushouEditDlg::kChoosePortrait));
  ASSERT_TRUE(RunUntil([&] { return Kao() != nullptr; }, 5000));
  CNewBushouKaoDlg* kao = Kao();
  EXPECT_EQ(kao->GetEntries().size(), 39u);
  EXPECT_EQ(kao->GetFirst(), 21);  // her page
  EXPECT_EQ(kao->GetEntries()[21].image, 4230);
  EXPECT_EQ(std::string(kao->GetEntries()[21].holder), std::string(her->GetName()));
  EXPECT_TRUE(kao->IsOkEnabled());
  EXPECT_TRUE(kao->IsTaken(4231));
  RunUntil([] { return false; }, 100);
  const tavo::test::RgbImage picture = ScreenPicture(CRect(0, 0, 800, 600));
  // A veiled portrait cannot be chosen: a click keeps her own.
  kao->PressAt(8 + 112 + 10, 8 + 10, 1);
  EXPECT_EQ(kao->GetChosen(), 4230);
  // Pages wrap both ways; away from the chosen one OK waits.
  ASSERT_TRUE(Click(kao, CNewBushouKaoDlg::kNext));
  EXPECT_EQ(kao->GetFirst(), 0);
  EXPECT_FALSE(kao->IsOkEnabled());
  ASSERT_TRUE(Click(kao, CNewBushouKaoDlg::kPrev));
  EXPECT_EQ(kao->GetFirst(), 21);
  EXPECT_TRUE(kao->IsOkEnabled());
  // A free one, chosen by a double click on it, comes back to the edit.
  kao->PressAt(8 + 2 * 112 + 10, 8 + 10, CVOCtrl::kLButtonDblClk);
  ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
  EXPECT_EQ(Edit()->GetFace(), 4232);
  // Made a man, across a chooser left by Cancel: back to a man after a
  // woman gives his man's face again, not her old one.
  ASSERT_TRUE(Click(Edit(), CNewBushouEditDlg::kMale));
  const int male = Edit()->GetFace();
  ASSERT_TRUE(male >= 4139 && male <= 4208) << male;
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewBushouEditDlg::kChoosePortrait));
  ASSERT_TRUE(RunUntil([&] { return Kao() != nullptr; }, 5000));
  ASSERT_TRUE(ClickUntilDisabled(Kao(), CNewBushouKaoDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
  EXPECT_EQ(Edit()->GetFace(), male);
  ASSERT_TRUE(Click(Edit(), CNewBushouEditDlg::kFemale));
  EXPECT_EQ(Edit()->GetGender(), 1);
  ASSERT_TRUE(Click(Edit(), CNewBushouEditDlg::kMale));
  EXPECT_EQ(Edit()->GetFace(), male);
  EXPECT_EQ(tavo::test::CompareGolden("regist_kao", picture), "");
  EXPECT_EQ(ExitGame(), 0);
}

// The chooser's spare portraits after the pool's, for either sex, are
// stored with the officer made, and his sex changed and changed back in
// the registered editor gives his spare portrait back.
TEST_F(RegistEditorTest, ASpareChosenPortraitIsStoredAndKeptAcrossASexChange) {
  const struct {
    int female, face;
  } kCases[] = {{0, 4267}, {0, 4287}, {1, 4288}, {1, 4296}};
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  const char* kGiven[] = {"壹", "貳", "參", "肆"};
  std::vector<int> made;
  for (int i = 0; i < 4; ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.face);
    ASSERT_TRUE(NewOfficer());
    if (c.female) {
      ASSERT_TRUE(Click(Edit(), CNewBushouEditDlg::kFemale));
    }
    ASSERT_EQ(Edit()->GetGender(), c.female);
    ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewBushouEditDlg::kChoosePortrait));
    ASSERT_TRUE(RunUntil([&] { return Kao() != nullptr; }, 5000));
    ASSERT_TRUE(ChooseInKao(c.face));
    ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
    ASSERT_EQ(Edit()->GetFace(), c.face);
    SetNames(Edit(), "甲", kGiven[i]);
    const int slot = FindFreeNewBushouId();
    ASSERT_TRUE(PressOk());
    CBushou* b = Data()->GetBushou(slot);
    ASSERT_TRUE(IsNewBushouInUse(b));
    EXPECT_EQ(b->GetFaceImageId(), c.face);
    EXPECT_EQ(b->IsFemale() != FALSE, c.female != 0);
    made.push_back(slot);
  }
  // Confirmed, then each one's sex changed and changed back in the
  // registered editor.
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewBushouRegistDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 10000));
  ASSERT_TRUE(OpenHistList());
  for (int i = 0; i < 4; ++i) {
    const auto& c = kCases[i];
    SCOPED_TRACE(c.face);
    ASSERT_TRUE(OpenRegisteredEdit(made[i]));
    ASSERT_EQ(RegEdit()->GetFace(), c.face);
    const int there = c.female ? CRegisteredBushouEditDlg::kMale : CRegisteredBushouEditDlg::kFemale;
    const int back = c.female ? CRegisteredBushouEditDlg::kFemale : CRegisteredBushouEditDlg::kMale;
    ASSERT_TRUE(Click(RegEdit(), there));
    EXPECT_EQ(RegEdit()->GetFemale(), 1 - c.female);
    EXPECT_EQ(NewBushouFacePool::GenderOf(RegEdit()->GetFace()), 1 - c.female) << RegEdit()->GetFace();
    ASSERT_TRUE(Click(RegEdit(), back));
    EXPECT_EQ(RegEdit()->GetFemale(), c.female);
    EXPECT_EQ(RegEdit()->GetFace(), c.face);
    ASSERT_TRUE(ClickUntilDisabled(RegEdit(), CRegisteredBushouEditDlg::kCancel));
    ASSERT_TRUE(RunUntil([&] { return HistList() != nullptr; }, 5000));
  }
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(RegistEditorTest, RelationsFollowTheRulesAndNoLoopForms) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  CBushou* top = Named("趙廣");
  CBushou* last = Named("趙鴻");
  ASSERT_NE(top, nullptr);
  ASSERT_NE(last, nullptr);
  // An old file's loop: the top of the family named his own great-grandchild.
  top->SetParentId(last->GetId());
  ASSERT_TRUE(OpenRelation());
  CNewBushouRelationDlg* rel = Relation();
  CBushouRelationTreeCtrl& tree = rel->GetTree();
  for (const char* name : {"趙廣", "趙統", "趙融", "趙鴻"}) EXPECT_NE(tree.ItemOf(Named(name)->GetId()), nullptr) << name;
  const RECT whole{0, 0, 800, 600};
  RunUntil([] { return false; }, 100);
  const tavo::test::RgbImage picture = ScreenPicture(whole);
  ASSERT_TRUE(ClickUntilDisabled(rel, CNewBushouRelationDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  top->SetParentId(kNoParent);

  // A registered officer with no relation, to move about.
  CBushou* lone = Named("張雄");
  const int loneId = lone->GetId();
  ASSERT_TRUE(OpenRelation());
  rel = Relation();
  CBushouRelationTreeCtrl& t = rel->GetTree();
  rel->Detach(t.ItemOf(loneId));
  ASSERT_EQ(t.ItemOf(loneId), nullptr);
  // The birth years: 16 apart may, 15 may not.
  CBushou* hist = nullptr;
  for (int id = 0; id < 520 && !hist; ++id)
    if (t.ItemOf(id) && t.CountChildren(t.ItemOf(id)) == 0) hist = Data()->GetBushou(id);
  ASSERT_NE(hist, nullptr);
  const struct {
    int gap;
    const char* refusal;
  } kGaps[] = {{15, "出生年份必須相差16年以上。"}, {16, nullptr}};
  for (const auto& g : kGaps) {
    lone->SetBirthYear(hist->GetBirthYear() + g.gap);
    const char* why = nullptr;
    EXPECT_EQ(rel->CanAttach(t.ItemOf(hist->GetId()), lone, &why), g.refusal == nullptr) << g.gap;
    if (g.refusal) {
      EXPECT_EQ(std::string(why), B5(g.refusal));
    }
  }
  questions_.told.clear();
  rel->Attach(t.GetHistoricalRoot(), lone);
  ASSERT_EQ(questions_.told.size(), 1u);
  EXPECT_EQ(questions_.told[0], B5("選擇對象外的項目。"));
  // A sixth child is refused.
  HTREEITEM parentItem = t.ItemOf(hist->GetId());
  std::vector<CBushou*> moved;
  for (int id = 520; id < 620 && moved.size() < 5; ++id) {
    CBushou* b = Data()->GetBushou(id);
    if (!IsNewBushouInUse(b) || id == loneId) continue;
    if (t.ItemOf(id)) rel->Detach(t.ItemOf(id));
  }
  for (int id = 520; id < 620 && moved.size() < 5; ++id) {
    CBushou* b = Data()->GetBushou(id);
    if (!IsNewBushouInUse(b) || id == loneId || t.ItemOf(id)) continue;
    b->SetBirthYear(hist->GetBirthYear() + 20);
    rel->Attach(parentItem, b);
    moved.push_back(b);
  }
  ASSERT_EQ(t.CountChildren(parentItem), 5);
  questions_.told.clear();
  rel->Attach(parentItem, lone);
  ASSERT_EQ(questions_.told.size(), 1u);
  EXPECT_EQ(questions_.told[0], B5("已經設定了5個孩子。"));
  // A three-generation family from the historical officer down: child,
  // grandchild (lone) under the first moved.
  lone->SetBirthYear(hist->GetBirthYear() + 40);
  rel->Attach(t.ItemOf(moved[0]->GetId()), lone);
  ASSERT_NE(t.ItemOf(loneId), nullptr);
  // Detaching the child takes the grandchild along.
  rel->Detach(t.ItemOf(moved[1]->GetId()));
  EXPECT_EQ(t.ItemOf(moved[1]->GetId()), nullptr);
  questions_.asked.clear();
  questions_.confirmed.clear();
  ASSERT_TRUE(ClickUntilDisabled(rel, CNewBushouRelationDlg::kOk));
  // Both questions of the relations are put with OK and Cancel.
  EXPECT_TRUE(questions_.asked.empty());
  ASSERT_EQ(questions_.confirmed.size(), 1u);
  EXPECT_EQ(questions_.confirmed[0], B5("改變血緣設定嗎？"));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_EQ(moved[0]->GetParentId(), hist->GetId());
  EXPECT_EQ(lone->GetParentId(), moved[0]->GetId());
  EXPECT_EQ(lone->GetBloodline(), hist->GetBloodline());
  EXPECT_EQ(moved[0]->GetBloodline(), hist->GetBloodline());
  EXPECT_EQ(moved[1]->GetParentId(), kNoParent);
  EXPECT_EQ(moved[1]->GetBloodline(), moved[1]->GetId());

  // A parent kept under the registered root could close a loop later:
  // OK there clears it. moved[0] (with lone under him) goes to the top.
  ASSERT_TRUE(OpenRelation());
  rel = Relation();
  CBushouRelationTreeCtrl& u = rel->GetTree();
  rel->Detach(u.ItemOf(moved[0]->GetId()));
  rel->Attach(u.GetRegisteredRoot(), moved[0]);
  rel->Attach(u.ItemOf(moved[0]->GetId()), lone);
  ASSERT_TRUE(ClickUntilDisabled(rel, CNewBushouRelationDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_EQ(moved[0]->GetParentId(), kNoParent);
  EXPECT_EQ(lone->GetParentId(), moved[0]->GetId());
  EXPECT_EQ(lone->GetBloodline(), moved[0]->GetId());
  // OK without a change asks nothing; Cancel after one asks.
  ASSERT_TRUE(OpenRelation());
  questions_.confirmed.clear();
  ASSERT_TRUE(ClickUntilDisabled(Relation(), CNewBushouRelationDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_TRUE(questions_.confirmed.empty());
  ASSERT_TRUE(OpenRelation());
  rel = Relation();
  rel->Detach(rel->GetTree().ItemOf(loneId));
  ASSERT_TRUE(ClickUntilDisabled(rel, CNewBushouRelationDlg::kCancel));
  ASSERT_EQ(questions_.confirmed.size(), 1u);
  EXPECT_EQ(questions_.confirmed[0], B5("取消血緣設定，可以嗎？"));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_EQ(lone->GetParentId(), moved[0]->GetId());
  EXPECT_EQ(tavo::test::CompareGolden("regist_relation", picture), "");
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(RegistEditorTest, TheRegisteredEditorLocksBirthYearsAndStoresAWaitingOfficer) {
  {
    ASSERT_TRUE(ToTitleMenu());
    ASSERT_TRUE(OpenHistList());
    CBushou* child = Named("張翼");
    CBushou* parent = Named("張遠");
    CBushou* lone = Named("張雄");
    ASSERT_TRUE(child && parent && lone);
    ClearNewBushouParent(lone);
    // Names of their own: the sample family shares some with history.
    const char* kNames[3] = {"壹", "貳", "參"};
    int n = 0;
    for (CBushou* b : {child, parent, lone}) {
      b->SetSei(B5("甲").c_str());
      b->SetMei(B5(kNames[n++]).c_str());
      b->SetAzana("");
      b->SetReading("");
    }
    HistList()->Refill();
    const struct {
      CBushou* officer;
      std::string note;
    } kLocks[] = {{child, B5("※這個武將已經設定了雙親，所以不能改變出生年。 雙親武將 : ") + parent->GetName()},
                  {parent, B5("※這個武將已經被設定為別人的雙親，所以不能改變出生年。")},
                  {lone, ""}};
    for (const auto& k : kLocks) {
      ASSERT_TRUE(OpenRegisteredEdit(k.officer->GetId()));
      CRegisteredBushouEditDlg* edit = RegEdit();
      EXPECT_EQ(edit->GetDlgItem(CRegisteredBushouEditDlg::kBirthButton)->IsWindowEnabled() != FALSE, k.note.empty());
      EXPECT_EQ(std::string(edit->GetBirthYearNote()), k.note);
      if (k.officer == lone) {
        RunUntil([] { return false; }, 100);
        EXPECT_EQ(tavo::test::CompareGolden("regist_registered_800", ScreenPicture(CRect(0, 0, 800, 600))), "");
      }
      // Without a change OK stores nothing and asks nothing.
      questions_.asked.clear();
      ASSERT_TRUE(ClickUntilDisabled(edit, CRegisteredBushouEditDlg::kOk));
      ASSERT_TRUE(RunUntil([&] { return HistList() != nullptr; }, 5000));
      EXPECT_TRUE(questions_.asked.empty());
    }
    // An edit sets him waiting and empties his reading, whatever he had.
    lone->SetStatusRaw(STATUS_ZAIYA);
    lone->SetReading("abc");
    ASSERT_TRUE(OpenRegisteredEdit(lone->GetId()));
    CRegisteredBushouEditDlg* edit = RegEdit();
    SlideTo(edit->GetSlider(7182), lone->GetBaseWar() == 77 ? 78 : 77);
    const int war = edit->GetSlider(7182).GetPos();
    ASSERT_TRUE(ClickUntilDisabled(edit, CRegisteredBushouEditDlg::kOk));
    ASSERT_TRUE(RunUntil([&] { return HistList() != nullptr; }, 5000));
    ASSERT_EQ(questions_.asked.size(), 1u);
    EXPECT_EQ(questions_.asked[0], B5("更新登錄武將數據，\n可以嗎？"));
    EXPECT_EQ(lone->GetStatus(), STATUS_WAITING);
    EXPECT_STREQ(lone->GetReading(), "");
    EXPECT_EQ(lone->GetBaseWar(), war);
    EXPECT_EQ(ExitGame(), 0);
  }
}

// A change of sex and back gives the portrait the chooser gave him, not the
// one he had before it.
TEST_F(RegistEditorTest, TheRegisteredEditorsSexButtonsGiveBackThePortraitChosen) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenHistList());
  CBushou* b = Named("張雄");
  ASSERT_NE(b, nullptr);
  b->ClearFemale();
  b->SetFace(4150 - kFaceImageBase);
  ASSERT_TRUE(OpenRegisteredEdit(b->GetId()));
  ASSERT_EQ(RegEdit()->GetFace(), 4150);
  ASSERT_TRUE(ClickUntilDisabled(RegEdit(), CRegisteredBushouEditDlg::kChooseFace));
  ASSERT_TRUE(RunUntil([&] { return Kao() != nullptr; }, 5000));
  CNewBushouKaoDlg* kao = Kao();
  int slot = 0;
  while (slot < CNewBushouKaoDlg::kPerPage &&
         (kao->SlotImage(slot) < 0 || kao->SlotImage(slot) == 4150 || kao->IsTaken(kao->SlotImage(slot))))
    ++slot;
  ASSERT_LT(slot, CNewBushouKaoDlg::kPerPage);
  const int chosen = kao->SlotImage(slot);
  kao->PressAt(8 + (slot % 7) * 112 + 10, 8 + (slot / 7) * 148 + 10, CVOCtrl::kLButtonDblClk);
  ASSERT_TRUE(RunUntil([&] { return RegEdit() != nullptr; }, 5000));
  EXPECT_EQ(RegEdit()->GetFace(), chosen);
  ASSERT_TRUE(Click(RegEdit(), CRegisteredBushouEditDlg::kFemale));
  EXPECT_EQ(RegEdit()->GetFemale(), 1);
  EXPECT_TRUE(NewBushouFacePool::GenderOf(RegEdit()->GetFace()) == 1) << RegEdit()->GetFace();
  ASSERT_TRUE(Click(RegEdit(), CRegisteredBushouEditDlg::kMale));
  EXPECT_EQ(RegEdit()->GetFemale(), 0);
  EXPECT_EQ(RegEdit()->GetFace(), chosen);
  // Stored, he keeps it.
  ASSERT_TRUE(ClickUntilDisabled(RegEdit(), CRegisteredBushouEditDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return HistList() != nullptr; }, 5000));
  EXPECT_EQ(b->GetFaceImageId(), chosen);
  EXPECT_EQ(ExitGame(), 0);
}

// The sample's registered officers open with a portrait of their sex that
// the kit draws, and with a character: no value of theirs reads 0.
TEST_F(RegistEditorTest, TheSampleOfficersOpenWithAFaceAndACharacter) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenHistList());
  std::vector<int> faces;
  for (int id = 520; id < 532; ++id) {
    const CBushou* b = Data()->GetBushou(id);
    SCOPED_TRACE(b->GetName());
    const int face = b->GetFaceImageId();
    EXPECT_TRUE(b->IsFemale() ? face >= 4209 && face <= 4238 : face >= 4139 && face <= 4208) << face;
    EXPECT_EQ(tavo::tool::art::GetPortraitFeatures(face).female, b->IsFemale() != FALSE);
    faces.push_back(face);
  }
  std::sort(faces.begin(), faces.end());
  EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end()), faces.end()) << "two share a portrait";
  struct Value {
    int slider, low, high;
  };
  // Compatibility, duty, ambition, calm, bravery, lifespan.
  const Value kValues[] = {{7234, 1, 150}, {7235, 1, 15}, {7236, 1, 15}, {7244, 1, 7}, {7237, 1, 7}, {7238, 1, 7}};
  for (const char* name : {"趙霞", "張遠"}) {
    SCOPED_TRACE(name);
    CBushou* b = Named(name);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(OpenRegisteredEdit(b->GetId()));
    CRegisteredBushouEditDlg* edit = RegEdit();
    EXPECT_EQ(edit->GetFace(), b->GetFaceImageId());
    EXPECT_EQ(edit->GetFemale(), std::string(name) == "趙霞" ? 1 : 0);
    for (const Value& v : kValues) {
      const int pos = edit->GetSlider(v.slider).GetPos();
      EXPECT_TRUE(pos >= v.low && pos <= v.high) << v.slider << ": " << pos;
    }
    ASSERT_TRUE(ClickUntilDisabled(edit, CRegisteredBushouEditDlg::kCancel));
    ASSERT_TRUE(RunUntil([&] { return HistList() != nullptr; }, 5000));
  }
  EXPECT_EQ(ExitGame(), 0);
}

// The pages of the register at the large layout too (the tests above walk
// them at 800 x 600): the list, the editor with a name of the most bytes a
// record holds, the portraits and the relations, each looked over by the
// layout audit as it shows and as it goes.
TEST_F(RegistEditorTest, ThePagesStandLaidOutAtTheLargeLayout) {
  ASSERT_TRUE(ToTitleMenu("/M1024"));
  ASSERT_TRUE(OpenList());
  ASSERT_TRUE(NewOfficer());
  CNewBushouEditDlg* edit = Edit();
  SetNames(edit, "諸葛", "孔明", "子瑜");
  ASSERT_TRUE(ClickUntilDisabled(edit, CNewBushouEditDlg::kChoosePortrait));
  ASSERT_TRUE(RunUntil([&] { return Kao() != nullptr; }, 5000));
  ASSERT_TRUE(ClickUntilDisabled(Kao(), CNewBushouKaoDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewBushouEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  ASSERT_TRUE(OpenRelation());
  ASSERT_TRUE(ClickUntilDisabled(Relation(), CNewBushouRelationDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_EQ(ExitGame(), 0);
}

// The large layout shows the whole of each page.
TEST_F(RegistEditorTest, TheRegisteredEditorAtTheLargeLayout) {
  ASSERT_TRUE(ToTitleMenu("/M1024"));
  ASSERT_TRUE(OpenHistList());
  CBushou* b = Named("張雄");
  ASSERT_NE(b, nullptr);
  b->SetFace(4150 - kFaceImageBase);
  ASSERT_TRUE(OpenRegisteredEdit(b->GetId()));
  RunUntil([] { return false; }, 100);
  EXPECT_EQ(tavo::test::CompareGolden("regist_registered_1024", ScreenPicture(CRect(0, 0, 1024, 768))), "");
  EXPECT_EQ(ExitGame(), 0);
}

// From the title: three officers registered (one with a chosen portrait,
// one the child of a historical officer, one his grandchild), confirmed,
// read back from the files at the next start and placed by a new game.
TEST_F(RegistEditorTest, ThreeRegisteredOfficersReachTheFilesAndANewGame) {
  ASSERT_TRUE(ToTitleMenu());
  ASSERT_TRUE(OpenList());
  CBushou* hist = nullptr;
  for (int id = 0; id < 520 && !hist; ++id)
    if (CBushou* b = Data()->GetBushou(id); IsValidBushou(b) && b->GetBirthYear() >= 150 && b->GetBirthYear() <= 165)
      hist = b;
  ASSERT_NE(hist, nullptr);
  const struct {
    const char* mei;
    int birth;
  } kNew[] = {{"一", 150}, {"二", hist->GetBirthYear() + 16}, {"三", hist->GetBirthYear() + 32}};
  std::vector<int> ids;
  int chosenFace = -1;
  for (const auto& n : kNew) {
    ASSERT_TRUE(NewOfficer());
    CNewBushouEditDlg* edit = Edit();
    SetNames(edit, "甲", n.mei);
    SlideTo(edit->GetSlider(CNewBushouEditDlg::kBirthYear), n.birth);
    if (ids.empty()) {
      const int given = edit->GetFace();
      ASSERT_TRUE(ClickUntilDisabled(edit, CNewBushouEditDlg::kChoosePortrait));
      ASSERT_TRUE(RunUntil([&] { return Kao() != nullptr; }, 5000));
      // A free portrait other than the one he was given: the sample's
      // officers hold some on this page.
      CNewBushouKaoDlg* kao = Kao();
      int slot = 0;
      while (slot < CNewBushouKaoDlg::kPerPage &&
             (kao->SlotImage(slot) < 0 || kao->IsTaken(kao->SlotImage(slot)) || kao->SlotImage(slot) == given))
        ++slot;
      ASSERT_LT(slot, CNewBushouKaoDlg::kPerPage);
      chosenFace = kao->SlotImage(slot);
      kao->PressAt(8 + (slot % 7) * 112 + 10, 8 + (slot / 7) * 148 + 10, CVOCtrl::kLButtonDblClk);
      ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
      edit = Edit();
      EXPECT_EQ(edit->GetFace(), chosenFace);
    }
    ids.push_back(FindFreeNewBushouId());
    ASSERT_TRUE(PressOk());
  }
  // The second under the historical officer, the third under the second.
  ASSERT_TRUE(OpenRelation());
  CNewBushouRelationDlg* rel = Relation();
  rel->Attach(rel->GetTree().ItemOf(hist->GetId()), Data()->GetBushou(ids[1]));
  rel->Attach(rel->GetTree().ItemOf(ids[1]), Data()->GetBushou(ids[2]));
  ASSERT_TRUE(ClickUntilDisabled(rel, CNewBushouRelationDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  questions_.asked.clear();
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewBushouRegistDlg::kOk));
  // The files are written and the title comes back with no key pressed.
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 10000));
  ASSERT_EQ(questions_.asked.size(), 1u);
  EXPECT_EQ(questions_.asked[0], B5("更新數據，可以嗎？"));

  // What the program holds is forgotten; the next start reads the files.
  ResetRegisteredBushou();
  for (int id : ids) EXPECT_TRUE(Data()->GetBushou(id)->IsDead());
  ASSERT_TRUE(OpenList());
  for (int i = 0; i < 3; ++i) {
    CBushou* b = Data()->GetBushou(ids[i]);
    EXPECT_EQ(std::string(b->GetName()), B5("甲") + B5(kNew[i].mei)) << i;
    EXPECT_GE(List()->GetList().FindObject(b), 0) << i;
    EXPECT_EQ(b->GetBirthYear(), kNew[i].birth);
  }
  CBushou* a = Data()->GetBushou(ids[0]);
  CBushou* child = Data()->GetBushou(ids[1]);
  CBushou* grandchild = Data()->GetBushou(ids[2]);
  EXPECT_EQ(a->GetFaceImageId(), chosenFace);
  EXPECT_EQ(child->GetParentId(), hist->GetId());
  EXPECT_EQ(grandchild->GetParentId(), child->GetId());
  EXPECT_EQ(grandchild->GetBloodline(), hist->GetBloodline());
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewBushouRegistDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupTitleMenuDlg>() != nullptr; }, 10000));

  // A new game with registered officers places all three.
  CStartupController ctl{static_cast<CTask*>(nullptr)};
  ctl.Options().Put(CNewGameOptions::kNewBushou, true);
  ctl.PlaceNewBushou(kNew[2].birth + 14);
  for (int id : ids) {
    const int status = Data()->GetBushou(id)->GetStatus();
    EXPECT_NE(status, STATUS_WAITING) << id;
    EXPECT_NE(status, STATUS_DEAD) << id;
  }
  EXPECT_EQ(ExitGame(), 0);
}

}  // namespace registtest
