// The new-treasure editor and the event replay list in the running program
// on the sample world and the sample exchange files: reached through the
// editor menu's own buttons, the name and description rules, kinds,
// pictures, skills, holders, deletion, the picture chooser's pages, the
// files written, and the replay list's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "editor/EditStepTasks.h"
#include "editor/EditSubDlgs.h"
#include "editor/EditedBushouFile.h"
#include "editor/ExchangeFiles.h"
#include "editor/NewItemDlgs.h"
#include "editor/OfficerEditors.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "events/Event.h"
#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "startup/StartupInstall.h"
#include "startup/StartupView.h"
#include "startup/TitleMenuDlg.h"
#include "startup/TitleView.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/SliderInput.h"
#include "tests/support/TestServices.h"
#include "tools/ExchangeKit.h"
#include "tools/ScenarioKit.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/PresentationRecorder.h"
#include "world/SaveFile.h"

namespace {

std::string B5(const char* utf8) {
  std::string out;
  text::Utf8ToBig5(utf8, out);
  return out;
}
// n characters of one kind: 中.
std::string Chars(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "\xA4\xA4";
  return s;
}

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

class NewItemEditorTest : public ShellTest {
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
    ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + "D_Sn001.gd", tavo::tool::BuildScenarioFile(0, 7)));
    for (const auto& [name, bytes] : tavo::tool::BuildExchangeSample())
      ASSERT_TRUE(tavo::sys::WriteFileAtomic(tavo::sys::UserFolder() + name, bytes));
  }
  void TearDown() override {
    ShellTest::TearDown();
    RemoveGameDialogs();
  }
  CTavoDoc* Doc() { return app_->GetTavoDoc(); }
  CGameData* Data() { return Doc()->GetGameData(); }
  CItem* Item(int id) { return Data()->GetItem(id); }
  CStartupView* View() { return dynamic_cast<CStartupView*>(Doc()->GetMainView()); }
  CTitleView* Title() { return dynamic_cast<CTitleView*>(Doc()->GetMainView()); }
  template <class D>
  D* Page() {
    CStartupView* view = View();
    auto* page = view ? dynamic_cast<D*>(view->GetCurrentPage()) : nullptr;
    return page && page->IsWindowEnabled() ? page : nullptr;
  }
  CNewItemListDlg* List() { return Page<CNewItemListDlg>(); }
  CNewItemEditDlg* Edit() { return Page<CNewItemEditDlg>(); }
  CNewItemPictureDlg* Chooser() { return Page<CNewItemPictureDlg>(); }
  CEventReplayDlg* Replay() { return Page<CEventReplayDlg>(); }
  void Settle() { RunUntil([] { return false; }, 50); }
  bool Click(CWnd* page, int id) {
    if (!page) return false;
    RECT r;
    ::GetWindowRect(::GetDlgItem(page->m_hWnd, id), &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Settle();
    return true;
  }
  // Clicks a button until the page answers (a shaped button may not take
  // the click at its middle).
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
    return ClickUntilDisabled(Page<CStartupEditMenuDlg>(), 7392) && RunUntil([&] { return List() != nullptr; }, 10000);
  }
  bool Choose(int item) {
    CNewItemListDlg* list = List();
    if (!list) return false;
    if (list->GetChosen() == Item(item)) return true;
    CItemListCtrl& ctrl = list->GetList();
    const int row = ctrl.FindObject(Item(item));
    if (row < 0) return false;
    ctrl.EnsureVisible(row, FALSE);
    CRect r;
    ctrl.GetItemRect(row, &r, LVIR_LABEL);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(ctrl.m_hWnd, &p);
    backend_->Click(p.x, p.y);
    RunUntil([] { return false; }, 800);  // no double click with the next one
    list = List();
    return list && list->GetChosen() == Item(item);
  }
  bool EditNew() {
    return ClickUntilDisabled(List(), CNewItemListDlg::kNew) && RunUntil([&] { return Edit() != nullptr; }, 5000);
  }
  bool EditItem(int item) {
    return Choose(item) && ClickUntilDisabled(List(), CNewItemListDlg::kEdit) &&
           RunUntil([&] { return Edit() != nullptr; }, 5000);
  }
  bool Ok() {
    return ClickUntilDisabled(Edit(), CNewItemEditDlg::kOk) && RunUntil([&] { return List() != nullptr; }, 5000);
  }
  // OK that is refused: the reason is told, the page stays open and the
  // box gets the focus with its text selected.
  bool Refused(CImeEdit& box, const std::string& reason) {
    CNewItemEditDlg* edit = Edit();
    if (!edit) return false;
    CRecordingPresenter told;
    {
      const CUseTwin<CPresenter> inPlace(Services().presenter, told);
      edit->SendMessage(WM_COMMAND, MAKEWPARAM(CNewItemEditDlg::kOk, BN_CLICKED), 0);
    }
    Settle();
    int start = -1, end = -1;
    box.GetSel(start, end);
    CString text;
    box.GetWindowText(text);
    EXPECT_EQ(told.Lines(), std::vector<std::string>{"message|" + reason});
    return Edit() == edit && ::GetFocus() == box.m_hWnd && start == 0 && end == text.GetLength();
  }
  bool OpenChooser() {
    return ClickUntilDisabled(Edit(), CNewItemEditDlg::kPictureButton) &&
           RunUntil([&] { return Chooser() != nullptr; }, 5000);
  }
  bool LeaveChooser(int id) {
    return ClickUntilDisabled(Chooser(), id) && RunUntil([&] { return Edit() != nullptr; }, 5000);
  }
  // A picture of the chooser's page clicked where it shows.
  void ClickPicture(int k) {
    CNewItemPictureDlg* chooser = Chooser();
    RECT r;
    ::GetWindowRect(::GetDlgItem(chooser->m_hWnd, CNewItemPictureDlg::kArea), &r);
    const POINT at = CNewItemPictureDlg::PlaceOf(k);
    backend_->Click(r.left + at.x + 60, r.top + at.y + 60);
    RunUntil([] { return false; }, 800);
  }
  int HeldBy(int officer, int item) {
    CItemList held(10);
    Data()->GetBushou(officer)->CollectItems(held);
    for (CGameObject* e : held)
      if (e == Item(item)) return 1;
    return 0;
  }
  int ExitGame() {
    g_closeBackend = backend_;
    g_closeTimer = ::SetTimer(nullptr, 0, 50, &PressCloseOnTimer);
    return Exit();
  }
};

TEST(NewItemRulesTest, DescriptionsFlowIntoFourLinesOfNineCharacters) {
  struct Case {
    const char* what;
    std::string typed;
    newitem::Reflow result;
    std::string stored;
  };
  const Case cases[] = {
      {"twenty characters", Chars(20), newitem::Reflow::Ok, Chars(9) + "\n" + Chars(9) + "\n" + Chars(2)},
      {"both line ends", Chars(2) + "\r\n" + Chars(1) + "\n" + Chars(3), newitem::Reflow::Ok,
       Chars(2) + "\n" + Chars(1) + "\n" + Chars(3)},
      {"a full line and its own line end", Chars(9) + "\r\n" + Chars(1), newitem::Reflow::Ok,
       Chars(9) + "\n" + Chars(1)},
      {"four full lines", Chars(36), newitem::Reflow::Ok,
       Chars(9) + "\n" + Chars(9) + "\n" + Chars(9) + "\n" + Chars(9)},
      {"a line break typed at the very end", Chars(2) + "\r\n", newitem::Reflow::Ok, Chars(2) + "\n"},
      {"two at the end", Chars(1) + "\n\n", newitem::Reflow::Ok, Chars(1) + "\n\n"},
      {"four full lines, the last ended", Chars(36) + "\r\n", newitem::Reflow::Ok,
       Chars(9) + "\n" + Chars(9) + "\n" + Chars(9) + "\n" + Chars(9) + "\n"},
      {"five line breaks", "\n\n\n\n\n", newitem::Reflow::TooManyLines, ""},
      {"a fifth line", Chars(37), newitem::Reflow::TooManyLines, ""},
      {"five short lines", Chars(1) + "\n" + Chars(1) + "\n" + Chars(1) + "\n" + Chars(1) + "\n" + Chars(1),
       newitem::Reflow::TooManyLines, ""},
      {"a letter", Chars(3) + "a", newitem::Reflow::Invalid, ""},
      {"a lead byte cut off", Chars(3) + "\xA4", newitem::Reflow::Invalid, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CString out;
    EXPECT_EQ(newitem::ReflowDescription(c.typed.c_str(), out), c.result);
    if (c.result == newitem::Reflow::Ok) {
      EXPECT_EQ(std::string(out.GetString()), c.stored);
    }
  }
  EXPECT_EQ(std::string(newitem::CheckDescription(Chars(37).c_str()).GetString()), B5("說明最多四行。"));
  EXPECT_EQ(std::string(newitem::CheckDescription("\xA4\xA4" "a").GetString()), B5("說明只能使用中文字。"));
  // A character outside the text range, though double-byte.
  EXPECT_EQ(std::string(newitem::CheckDescription("\xFA\x40").GetString()), B5("說明只能使用中文字。"));
  // A lead byte whose next byte completes no character.
  EXPECT_EQ(std::string(newitem::CheckDescription("\xA4\x20\xA4\x40").GetString()), B5("說明只能使用中文字。"));
  EXPECT_EQ(std::string(newitem::CheckName("\xA4\x20\xA4\x40", -1).GetString()), B5("名稱只能使用中文字。"));
  EXPECT_STREQ(newitem::CheckDescription("").GetString(), "");
  // The typed name is a value of the message, never its format.
  EXPECT_EQ(std::string(newitem::CheckName("%s%d%n%s%s%s%s", -1).GetString()),
            B5("寶物名無效：") + "%s%d%n%s%s%s%s ( 14 bytes).\n");
  EXPECT_EQ(std::string(newitem::CheckName((Chars(2) + "1").c_str(), -1).GetString()), B5("名稱只能使用中文字。"));
}

TEST_F(NewItemEditorTest, TreasuresAreMadeCheckedMovedBetweenHoldersAndDeleted) {
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(OpenList());
  CGameData* data = Data();
  const int inUse = newitem::CountInUse();
  ASSERT_GT(inUse, 0);
  EXPECT_EQ(List()->GetList().GetItemCount(), inUse);
  EXPECT_TRUE(List()->GetButton(CNewItemListDlg::kNew).IsWindowEnabled());
  EXPECT_FALSE(List()->GetButton(CNewItemListDlg::kEdit).IsWindowEnabled());
  EXPECT_FALSE(List()->GetButton(CNewItemListDlg::kDelete).IsWindowEnabled());
  EXPECT_EQ(List()->GetPanelTexts(CNewItemListDlg::kCounter),
            std::vector<CString>{CString(FormatMessageText("%3d/%3d", {inUse, 50}))});
  EXPECT_EQ(tavo::test::CompareGolden("editor_newitem_list", ScreenPicture(CRect(0, 0, 800, 600))), "");

  // Fifty in use: no new treasure, and a double click on nothing does nothing.
  std::vector<int> filled;
  for (int id = 72; id < 122; ++id)
    if (!IsValidItem(Item(id))) {
      Item(id)->SetName(B5("滿").c_str());
      filled.push_back(id);
    }
  List()->Refill();
  EXPECT_FALSE(List()->GetButton(CNewItemListDlg::kNew).IsWindowEnabled());
  NMHDR dbl{List()->GetList().m_hWnd, CNewItemListDlg::kList, static_cast<UINT>(NM_DBLCLK)};
  List()->SendMessage(WM_NOTIFY, CNewItemListDlg::kList, reinterpret_cast<LPARAM>(&dbl));
  Settle();
  ASSERT_NE(List(), nullptr);
  for (int id : filled) Item(id)->SetName("");
  List()->Refill();
  // With a slot free, a double click on nothing opens a new treasure.
  List()->SendMessage(WM_NOTIFY, CNewItemListDlg::kList, reinterpret_cast<LPARAM>(&dbl));
  ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
  EXPECT_FALSE(Edit()->GetButton(CNewItemEditDlg::kOk).IsWindowEnabled());  // a blank name
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewItemEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));

  // A new treasure: kind 0 opens with its first picture.
  ASSERT_TRUE(EditNew());
  CNewItemEditDlg* edit = Edit();
  EXPECT_EQ(edit->GetKind(), 0);
  EXPECT_EQ(edit->GetPictureNumber(), 0);
  EXPECT_FALSE(edit->GetButton(CNewItemEditDlg::kOk).IsWindowEnabled());
  EXPECT_EQ(tavo::test::CompareGolden("editor_newitem_edit_kind0", ScreenPicture(CRect(0, 0, 800, 600))), "");

  // Names: a digit, a historical treasure's, another new treasure's.
  const int sampleItem = [&] {
    for (int id = 72; id < 122; ++id)
      if (IsValidItem(Item(id)) && IsValidBushou(Item(id)->GetHolder())) return id;
    return -1;
  }();
  ASSERT_GE(sampleItem, 0);
  struct NameCase {
    std::string name, reason;
  };
  const NameCase names[] = {{Chars(2) + "1", B5("名稱只能使用中文字。")},
                            {Item(3)->GetName(), B5("在史實寶物中，有同名寶物。")},
                            {Item(sampleItem)->GetName(), B5("在登錄寶物中，有同名寶物。")}};
  for (const NameCase& c : names) {
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(std::string(newitem::CheckName(c.name.c_str(), -1).GetString()), c.reason);
    edit->GetNameEdit().SetWindowText(c.name.c_str());
    EXPECT_TRUE(edit->GetButton(CNewItemEditDlg::kOk).IsWindowEnabled());
    EXPECT_TRUE(Refused(edit->GetNameEdit(), c.reason));
  }
  // A treasure keeps its own name.
  EXPECT_STREQ(newitem::CheckName(Item(sampleItem)->GetName(), sampleItem).GetString(), "");

  // Kinds: picture 2 of 名馬 becomes 5 for 武器; kind 3 stops the effect,
  // kind 1 brings its slider back at 0.
  edit->GetNameEdit().SetWindowText(B5("龍鱗寶刀").c_str());
  ASSERT_TRUE(OpenChooser());
  ClickPicture(2);
  ASSERT_TRUE(LeaveChooser(CNewItemPictureDlg::kOk));
  edit = Edit();
  EXPECT_EQ(edit->GetPictureNumber(), 2);
  CString typedName;
  edit->GetNameEdit().GetWindowText(typedName);
  EXPECT_EQ(std::string(typedName.GetString()), B5("龍鱗寶刀"));
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstKind + 1));
  EXPECT_EQ(edit->GetKind(), 1);
  EXPECT_EQ(edit->GetPictureNumber(), 5);
  SlideTo(edit->GetSlider(CNewItemEditDlg::kEffect), 6);
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstKind + 3));
  EXPECT_EQ(edit->GetPictureNumber(), 26);
  EXPECT_EQ(edit->GetSlider(CNewItemEditDlg::kEffect).GetPos(), 0);
  EXPECT_FALSE(edit->GetSlider(CNewItemEditDlg::kEffect).IsWindowEnabled());
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstKind + 4));  // another book keeps the picture
  EXPECT_EQ(edit->GetPictureNumber(), 26);
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstKind + 3));
  // Skills: 突擊 then 火箭 leaves 火箭; 火箭 again leaves none.
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstSkill + 9));
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstSkill + 14));
  EXPECT_EQ(edit->GetSkillBits(), 1u << 14);
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstSkill + 14));
  EXPECT_EQ(edit->GetSkillBits(), 0u);
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstSkill + 9));
  EXPECT_EQ(tavo::test::CompareGolden("editor_newitem_edit_kind3", ScreenPicture(CRect(0, 0, 800, 600))), "");
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kFirstKind + 1));
  EXPECT_TRUE(edit->GetSlider(CNewItemEditDlg::kEffect).IsWindowEnabled());
  EXPECT_EQ(edit->GetSlider(CNewItemEditDlg::kEffect).GetPos(), 0);
  SlideTo(edit->GetSlider(CNewItemEditDlg::kEffect), 7);

  // A fifth line is refused; twenty characters are stored as 9, 9 and 2.
  edit->GetDescriptionEdit().SetWindowText(Chars(37).c_str());
  EXPECT_TRUE(Refused(edit->GetDescriptionEdit(), B5("說明最多四行。")));
  edit->GetDescriptionEdit().SetWindowText(Chars(20).c_str());
  // The holder: a registered officer.
  int registered = -1;
  for (int id = 520; id < 620 && registered < 0; ++id)
    if (IsValidBushou(data->GetBushou(id)) && !data->GetBushou(id)->IsDead()) registered = id;
  ASSERT_GE(registered, 0);
  questions_.holder = registered;
  ASSERT_TRUE(Click(edit, CNewItemEditDlg::kHolderButton));
  EXPECT_EQ(edit->GetHolder(), registered);
  EXPECT_TRUE(edit->GetButton(CNewItemEditDlg::kNoHolderButton).IsWindowEnabled());
  const int slot = newitem::FirstFreeSlot();
  ASSERT_TRUE(Ok());
  EXPECT_TRUE(questions_.asked.empty());  // a new treasure is stored without a question
  CItem* made = Item(slot);
  ASSERT_TRUE(IsValidItem(made));
  EXPECT_EQ(std::string(made->GetName()), B5("龍鱗寶刀"));
  EXPECT_EQ(made->GetKind(), 1);
  EXPECT_EQ(made->GetPicture(), 5);
  EXPECT_EQ(made->GetEffect(), 7);
  EXPECT_EQ(made->GetSkills(), 1u << 9);
  EXPECT_TRUE(made->IsTradable());
  EXPECT_EQ(made->GetHolder(), data->GetBushou(registered));
  EXPECT_EQ(HeldBy(registered, slot), 1);
  CString description;
  made->GetDescription(description);
  EXPECT_EQ(std::string(description.GetString()), Chars(9) + "\n" + Chars(9) + "\n" + Chars(2));
  EXPECT_EQ(newitem::CountInUse(), inUse + 1);

  // OK without a change stores nothing and asks nothing.
  ASSERT_TRUE(EditItem(slot));
  ASSERT_TRUE(Ok());
  EXPECT_TRUE(questions_.asked.empty());
  // A chosen picture and a description of four full lines.
  ASSERT_TRUE(EditItem(slot));
  ASSERT_TRUE(OpenChooser());
  ClickPicture(3);
  ASSERT_TRUE(LeaveChooser(CNewItemPictureDlg::kOk));
  Edit()->GetDescriptionEdit().SetWindowText(Chars(36).c_str());
  ASSERT_TRUE(Ok());
  ASSERT_EQ(questions_.asked.size(), 1u);
  questions_.asked.clear();
  EXPECT_EQ(made->GetPicture(), 8);

  // Another holder: asked, and the chains follow at once.
  CBushou* oldHolder = Item(sampleItem)->GetHolder();
  const int other = registered == oldHolder->GetId() ? 0 : registered;
  ASSERT_TRUE(EditItem(sampleItem));
  questions_.holder = other;
  ASSERT_TRUE(Click(Edit(), CNewItemEditDlg::kHolderButton));
  ASSERT_TRUE(Ok());
  ASSERT_EQ(questions_.asked.size(), 1u);
  EXPECT_EQ(questions_.asked[0], B5("更新登錄寶物數據，\n可以嗎？"));
  EXPECT_EQ(HeldBy(oldHolder->GetId(), sampleItem), 0);
  EXPECT_EQ(HeldBy(other, sampleItem), 1);
  // Deleting it takes it from the chain that holds it now.
  ASSERT_TRUE(Choose(sampleItem));
  ASSERT_TRUE(Click(List(), CNewItemListDlg::kDelete));
  EXPECT_FALSE(IsValidItem(Item(sampleItem)));
  EXPECT_EQ(HeldBy(other, sampleItem), 0);
  EXPECT_EQ(newitem::CountInUse(), inUse);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->GetList().GetItemCount(), inUse);

  // Closing asks and writes the treasure files; the holder's link is in them.
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewItemListDlg::kOk));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
  EXPECT_EQ(questions_.asked.back(), B5("更新數據，可以嗎？"));
  const std::vector<BYTE> written = exchange::PackFile(exchange::kNIData);
  std::vector<BYTE> onDisk;
  ASSERT_TRUE(tavo::sys::ReadWholeFile(tavo::sys::UserFolder() + exchange::kNIData, onDisk));
  EXPECT_EQ(onDisk, written);
  // A new game's world reads them back: the holder has the treasure, its
  // picture and its four lines.
  ReadWholeBody(*data, BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 7).data());
  ASSERT_EQ(exchange::ReadFile(exchange::kNBData), exchange::kDone);
  ASSERT_EQ(exchange::ReadFile(exchange::kNIData), exchange::kDone);
  ASSERT_EQ(exchange::ReadFile(exchange::kNIText), exchange::kDone);
  EXPECT_EQ(HeldBy(registered, slot), 1);
  EXPECT_EQ(Item(slot)->GetPicture(), 8);
  EXPECT_FALSE(IsValidItem(Item(sampleItem)));
  Item(slot)->GetDescription(description);
  EXPECT_EQ(std::string(description.GetString()),
            Chars(9) + "\n" + Chars(9) + "\n" + Chars(9) + "\n" + Chars(9));
  EXPECT_EQ(ExitGame(), 0);
}

// Back from a treasure's editor, by OK or by 取消, the list stands where the
// player left it: scrolled as far as he scrolled it, his treasure chosen.
TEST_F(NewItemEditorTest, TheListComesBackWhereThePlayerLeftIt) {
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(OpenList());
  // Enough treasures to scroll: every free slot named a name of its own, the
  // list brought back by a new treasure given up.
  const std::string stems = B5("甲乙丙丁戊己庚辛壬癸");
  for (int id = 72; id < 122; ++id)
    if (!IsValidItem(Item(id)))
      Item(id)->SetName((stems.substr(static_cast<std::size_t>(id / 10 % 10) * 2, 2) +
                         stems.substr(static_cast<std::size_t>(id % 10) * 2, 2))
                            .c_str());
  ASSERT_TRUE(EditNew());
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewItemEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  for (int close : {CNewItemEditDlg::kCancel, CNewItemEditDlg::kOk}) {
    SCOPED_TRACE(close);
    CItemListCtrl& ctrl = List()->GetList();
    const int top = PageListDown(ctrl, 1);
    ASSERT_GT(top, 0);
    ClickListRow(ctrl, top + 2);
    CItem* picked = static_cast<CItem*>(ctrl.GetRowObject(top + 2));
    ASSERT_EQ(List()->GetChosen(), picked);
    ASSERT_TRUE(ClickUntilDisabled(List(), CNewItemListDlg::kEdit));
    ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
    ASSERT_TRUE(ClickUntilDisabled(Edit(), close));
    ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
    EXPECT_EQ(List()->GetList().GetTopIndex(), top);
    EXPECT_EQ(List()->GetChosen(), picked);
    EXPECT_EQ(::GetFocus(), List()->GetList().m_hWnd);
    EXPECT_TRUE(List()->GetButton(CNewItemListDlg::kEdit).IsWindowEnabled());
  }
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(NewItemEditorTest, TheChooserPagesThroughTheKindsPictures) {
  ASSERT_TRUE(ToEditorMenu());
  ASSERT_TRUE(OpenList());
  ASSERT_TRUE(EditNew());
  ASSERT_TRUE(Click(Edit(), CNewItemEditDlg::kFirstKind + 1));
  // Kind 1: page 2 of 2 holds picture 20.
  ASSERT_TRUE(OpenChooser());
  EXPECT_EQ(Chooser()->GetCounterText(), CString("1/2"));
  EXPECT_TRUE(Chooser()->GetButton(CNewItemPictureDlg::kOk).IsWindowEnabled());  // 5 is shown
  ASSERT_TRUE(Click(Chooser(), CNewItemPictureDlg::kNext));
  EXPECT_EQ(Chooser()->GetChosen(), -1);
  EXPECT_FALSE(Chooser()->GetButton(CNewItemPictureDlg::kOk).IsWindowEnabled());
  ClickPicture(0);
  EXPECT_EQ(Chooser()->GetChosen(), 20);
  ASSERT_TRUE(LeaveChooser(CNewItemPictureDlg::kOk));
  EXPECT_EQ(Edit()->GetPictureNumber(), 20);
  ASSERT_TRUE(OpenChooser());
  EXPECT_EQ(Chooser()->GetCounterText(), CString("2/2"));
  EXPECT_EQ(Chooser()->GetChosen(), 20);
  EXPECT_TRUE(Chooser()->GetButton(CNewItemPictureDlg::kOk).IsWindowEnabled());
  EXPECT_EQ(tavo::test::CompareGolden("editor_newitem_chooser", ScreenPicture(CRect(0, 0, 800, 600))), "");
  // Turning the page clears the choice; cancel answers none, whatever was chosen.
  ASSERT_TRUE(Click(Chooser(), CNewItemPictureDlg::kPrev));
  EXPECT_EQ(Chooser()->GetCounterText(), CString("1/2"));
  EXPECT_FALSE(Chooser()->GetButton(CNewItemPictureDlg::kOk).IsWindowEnabled());
  ClickPicture(3);
  EXPECT_EQ(Chooser()->GetChosen(), 8);
  ASSERT_TRUE(LeaveChooser(CNewItemPictureDlg::kCancel));
  EXPECT_EQ(Edit()->GetPictureNumber(), 20);
  // OK is the chooser's default button: Enter takes the chosen picture.
  ASSERT_TRUE(OpenChooser());
  ClickPicture(2);
  EXPECT_EQ(Chooser()->GetChosen(), 22);
  Chooser()->SetFocus();
  backend_->PressKey(VK_RETURN);
  ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
  EXPECT_EQ(Edit()->GetPictureNumber(), 22);

  // Kind 3: previous on page 1 wraps to page 2, next comes back.
  ASSERT_TRUE(Click(Edit(), CNewItemEditDlg::kFirstKind + 3));
  ASSERT_TRUE(OpenChooser());
  EXPECT_EQ(Chooser()->GetCount(), 28);
  ASSERT_TRUE(Click(Chooser(), CNewItemPictureDlg::kPrev));
  EXPECT_EQ(Chooser()->GetFirst(), 15);
  EXPECT_EQ(Chooser()->GetCounterText(), CString("2/2"));
  ASSERT_TRUE(Click(Chooser(), CNewItemPictureDlg::kNext));
  EXPECT_EQ(Chooser()->GetFirst(), 0);
  ASSERT_TRUE(LeaveChooser(CNewItemPictureDlg::kCancel));

  // Kind 2: two pictures on one page; a double click confirms at once.
  ASSERT_TRUE(Click(Edit(), CNewItemEditDlg::kFirstKind + 2));
  ASSERT_TRUE(OpenChooser());
  EXPECT_EQ(Chooser()->GetCount(), 2);
  EXPECT_EQ(Chooser()->GetCounterText(), CString("1/1"));
  EXPECT_EQ(Chooser()->GetEntry(2), -1);
  CNewItemPictureDlg* chooser = Chooser();
  chooser->PressAt(CNewItemPictureDlg::PlaceOf(1).x + 10, CNewItemPictureDlg::PlaceOf(1).y + 10, true);
  ASSERT_TRUE(RunUntil([&] { return Edit() != nullptr; }, 5000));
  EXPECT_EQ(Edit()->GetPictureNumber(), 25);

  // Every slot taken while the edit was open: nothing is stored, and the
  // player is told.
  Edit()->GetNameEdit().SetWindowText(B5("山河圖").c_str());
  std::vector<int> filled;
  for (int id = 72; id < 122; ++id)
    if (!IsValidItem(Item(id))) {
      Item(id)->SetName(B5("滿").c_str());
      filled.push_back(id);
    }
  CRecordingPresenter told;
  {
    const CUseTwin<CPresenter> inPlace(Services().presenter, told);
    Edit()->SendMessage(WM_COMMAND, MAKEWPARAM(CNewItemEditDlg::kOk, BN_CLICKED), 0);
  }
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  EXPECT_STRNE(GetMessageText(42944, 0), "");
  EXPECT_EQ(told.Lines(), std::vector<std::string>{std::string("message|") + GetMessageText(42944, 0)});
  for (int id = 72; id < 122; ++id) EXPECT_NE(std::string(Item(id)->GetName()), B5("山河圖")) << id;
  for (int id : filled) Item(id)->SetName("");
  EXPECT_EQ(ExitGame(), 0);
}

// The pages of the treasure editor and the replay list at the large layout
// too (the tests here walk them at 800 x 600), each looked over by the
// layout audit as it shows and as it goes.
TEST_F(NewItemEditorTest, ThePagesStandLaidOutAtTheLargeLayout) {
  ASSERT_TRUE(ToEditorMenu("/M1024"));
  ASSERT_TRUE(OpenList());
  ASSERT_TRUE(EditNew());
  ASSERT_TRUE(OpenChooser());
  ASSERT_TRUE(LeaveChooser(CNewItemPictureDlg::kCancel));
  ASSERT_TRUE(ClickUntilDisabled(Edit(), CNewItemEditDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return List() != nullptr; }, 5000));
  ASSERT_TRUE(ClickUntilDisabled(List(), CNewItemListDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
  ASSERT_TRUE(ClickUntilDisabled(Page<CStartupEditMenuDlg>(), 7390));
  ASSERT_TRUE(RunUntil([&] { return Replay() != nullptr; }, 10000));
  ASSERT_TRUE(ClickUntilDisabled(Replay(), CEventReplayDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
  EXPECT_EQ(ExitGame(), 0);
}

TEST_F(NewItemEditorTest, TheReplayListShowsTheSeenEventsInTableOrder) {
  ASSERT_TRUE(ToEditorMenu());
  // Nothing seen: an empty list and no replay.
  ASSERT_TRUE(ClickUntilDisabled(Page<CStartupEditMenuDlg>(), 7390));
  ASSERT_TRUE(RunUntil([&] { return Replay() != nullptr; }, 10000));
  EXPECT_EQ(Replay()->GetList().GetCount(), 0);
  EXPECT_FALSE(Replay()->GetButton(CEventReplayDlg::kReplay).IsWindowEnabled());
  ASSERT_TRUE(ClickUntilDisabled(Replay(), CEventReplayDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));

  // Seen in another order, with events the list never offers.
  for (int n : {60, 8, 12, 5, 51, 30, 1, 74}) app_->SetEventFlag(n);
  ASSERT_TRUE(ClickUntilDisabled(Page<CStartupEditMenuDlg>(), 7390));
  ASSERT_TRUE(RunUntil([&] { return Replay() != nullptr; }, 10000));
  CListBox& list = Replay()->GetList();
  std::vector<int> rows;
  for (int i = 0; i < list.GetCount(); ++i) rows.push_back(static_cast<int>(list.GetItemData(i)));
  EXPECT_EQ(rows, (std::vector<int>{1, 5, 60, 74}));
  CString title;
  list.GetText(1, title);
  EXPECT_STREQ(title.GetString(), kEventTitles[5].title);
  EXPECT_FALSE(Replay()->GetButton(CEventReplayDlg::kReplay).IsWindowEnabled());
  EXPECT_EQ(tavo::test::CompareGolden("editor_event_replay", ScreenPicture(CRect(0, 0, 800, 600))), "");

  // Choosing a row enables the replay; after it the list comes back on it.
  RECT r;
  list.GetItemRect(1, &r);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ::ClientToScreen(list.m_hWnd, &p);
  backend_->Click(p.x, p.y);
  Settle();
  ASSERT_TRUE(Replay()->GetButton(CEventReplayDlg::kReplay).IsWindowEnabled());
  CGameRecord* record = DocGameRecord();
  const BOOL doneBefore = IsValidGameRecord(record) && record->IsEventDone(5);
  ASSERT_TRUE(ClickUntilDisabled(Replay(), CEventReplayDlg::kReplay));
  // The event plays its scene: a click takes each of its lines on.
  for (int i = 0; i < 200 && !Replay(); ++i) {
    backend_->Click(400, 300);
    RunUntil([&] { return Replay() != nullptr; }, 200);
  }
  ASSERT_NE(Replay(), nullptr);
  EXPECT_EQ(Replay()->GetList().GetCurSel(), 1);
  EXPECT_TRUE(Replay()->GetButton(CEventReplayDlg::kReplay).IsWindowEnabled());
  record = DocGameRecord();
  if (IsValidGameRecord(record)) {
    EXPECT_EQ(record->IsEventDone(5), doneBefore);
  }
  EXPECT_FALSE(IsEventTestMode());
  ASSERT_TRUE(ClickUntilDisabled(Replay(), CEventReplayDlg::kCancel));
  ASSERT_TRUE(RunUntil([&] { return Page<CStartupEditMenuDlg>() != nullptr; }, 10000));
  EXPECT_EQ(ExitGame(), 0);
}

}  // namespace
