// The document's entity accessors, its information windows through the
// keeper, the windows of later subsystems behind their hooks, and handing
// the players' officers over to the computer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/DocSeams.h"
#include "app/GameProcess.h"
#include "app/RecordingDocDisplay.h"
#include "app/TavoDoc.h"
#include "app/VOWindow.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/TestServices.h"
#include "tools/ScenarioKit.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"
#include "world/SaveFile.h"

namespace {

// A phase that keeps the game busy (as a computer plan does) until told.
class CBusyPhase : public CGameProcess {
 public:
  explicit CBusyPhase(CTask* parent) : CGameProcess(parent) {}
  void Run() override {}
  // The answer never changes, so once this phase runs the root task stays busy for the rest of the
  // test.
  bool IsBusy() override { return true; }
};
// A plain function, so its address can be given to CSequencePhasesTwin::Add as the maker of the
// phase.
CTask* MakeBusy(CTask* parent) { return new CBusyPhase(parent); }

class CReplaceWatcher : public CVOWindow {
 public:
  int ReplaceVOs(int a, int b, int c) override {
    // Keeps the first two arguments in call order. The focus test reads them as a type and a
    // record id, with -1 for a type that has no focus.
    replaced.push_back({a, b});
    (void)c;
    return 1;
  }
  std::vector<std::pair<int, int>> replaced;
};

// Global because the keepers are made inside a factory lambda and the test holds no pointer to
// them. The fixture does not empty it, so a test clears it before the calls it checks.
std::vector<std::string> g_keeperCalls;
class CRecordingKeeper : public CInfoWindowKeeper {
 public:
  CWnd* Open(const char* windowClass, bool standalone) override {
    // The suffix " alone" carries the standalone flag, so comparing strings also checks how the
    // window was opened.
    g_keeperCalls.push_back(std::string("open ") + windowClass + (standalone ? " alone" : ""));
    return nullptr;
  }
  void Close(const char* windowClass) override { g_keeperCalls.push_back(std::string("close ") + windowClass); }
  void CloseAll(bool remember) override { g_keeperCalls.push_back(remember ? "close-all remember" : "close-all"); }
  void Restore() override { g_keeperCalls.push_back("restore"); }
  void Refresh() override { g_keeperCalls.push_back("refresh"); }
};

class TavoDocTest : public PlatformTest {
 protected:
  // The document is registered before its tables are filled, and the presenter's record is cleared
  // last, so each test starts from a loaded scenario and an empty record.
  void SetUp() override {
    PlatformTest::SetUp();
    doc_ = std::make_unique<CTavoDoc>();
    SetGameDoc(doc_.get());
    doc_->GetGameData()->InitRecordIds();
    ReadWholeBody(*doc_->GetGameData(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    PresenterRecord().ClearRecord();
  }
  void TearDown() override {
    // Members are destroyed in reverse order of declaration, which would take doc_ before phases_.
    // The explicit resets drop the phases first, then the document, both ahead of the platform's
    // own teardown.
    phases_.reset();
    doc_.reset();
    PlatformTest::TearDown();
  }
  CGameData& Data() { return *doc_->GetGameData(); }
  // Goes by slot, not by officer id, and skips slots without a valid officer. So back() is the
  // officer in the highest filled slot, and size() is the number of players.
  std::vector<CBushou*> Players() {
    std::vector<CBushou*> out;
    for (int s = 0; s < kPlayerCount; ++s)
      if (IsValidBushou(Data().GetPlayer(s)->GetBushou())) out.push_back(Data().GetPlayer(s)->GetBushou());
    return out;
  }
  // The reassignment runs only while the game is busy and the view allows it.
  void MakeReassignable() {
    // Puts the busy phase in place of the Movie phase. Tests that don't call this helper leave
    // phases_ empty.
    phases_.emplace();
    phases_->Add(SequencePhase::Movie, &MakeBusy);
    // Idle steps bring the root task to the busy phase. The limit of five makes a sequence that
    // never gets there fail at the next line instead of looping forever.
    for (int i = 0; i < 5 && !doc_->GetRootTask()->QueryBusy(); ++i) doc_->OnIdleStep();
    // A failing ASSERT returns from this helper only: the permission below is then not given,
    // while the calling test carries on.
    ASSERT_TRUE(doc_->GetRootTask()->QueryBusy());
    doc_->SetReassignAllowed(1);
  }
  std::optional<CSequencePhasesTwin> phases_;
  std::unique_ptr<CTavoDoc> doc_;
};

TEST_F(TavoDocTest, AccessorsReachTheTablesAndAnswerNoneOutsideThem) {
  CTavoDoc& d = *doc_;
  // Pointers are compared, so the document must hand out the very records of the game data, not
  // copies. Where both ends are tried, the last valid index is paired with the first one past it,
  // as 619 and 620 here.
  EXPECT_EQ(d.GetBushou(619), Data().GetBushou(619));
  EXPECT_EQ(d.GetBushou(620), NoneBushou());
  EXPECT_EQ(d.GetBushou(-1), NoneBushou());
  EXPECT_EQ(d.GetExtraBushou(15), Data().GetExtraBushou(15));
  EXPECT_EQ(d.GetToshi(53), Data().GetToshi(53));
  EXPECT_EQ(d.GetToshi(54), NoneToshi());
  EXPECT_EQ(d.GetKunshu(54), NoneKunshu());
  EXPECT_EQ(d.GetItem(121), Data().GetItem(121));
  EXPECT_EQ(d.GetShuu(17), Data().GetShuu(17));
  EXPECT_EQ(d.GetRank(20), Data().GetRank(20));
  EXPECT_EQ(d.GetSpot(191), Data().GetSpot(191));
  EXPECT_EQ(d.GetGameRecord(), Data().GetGameRecord());
  // Index 1 is already outside, although the call without an index finds a record.
  EXPECT_EQ(d.GetGameRecord(1), NoneGameRecord());
  EXPECT_EQ(d.GetPlayer(8), NonePlayer());
  EXPECT_EQ(d.GetHistory(815), Data().GetHistory(815));
  EXPECT_EQ(d.FindFreeKunshu(), Data().FindFreeKunshu());
  EXPECT_EQ(d.GetSoubi(0), Data().GetSoubi(0));
  EXPECT_EQ(d.GetShougou(29), Data().GetShougou(29));
  EXPECT_EQ(d.GetMeishou(0), Data().GetMeishou(0));
  EXPECT_EQ(d.GetNenpyou(0), Data().GetNenpyou(0));
  EXPECT_EQ(d.GetSenjutsuBattle(0), Data().GetSenjutsuBattle(0));
  EXPECT_EQ(d.GetNewBushou(99), Data().GetNewBushou(99));
  EXPECT_EQ(d.GetNewItem(49), Data().GetNewItem(49));
  EXPECT_EQ(d.GetKoutei(0), Data().GetKoutei(0));
  EXPECT_EQ(d.GetShougun(49), Data().GetShougun(49));
  CBushou* player = d.GetPlayerBushou(0);
  EXPECT_EQ(player, Data().GetPlayerBushou(0));
  EXPECT_EQ(d.GetPlayerToshi(0), Data().GetPlayerToshi(0));
  EXPECT_EQ(d.GetPlayerKunshu(0), Data().GetPlayerKunshu(0));
  EXPECT_EQ(d.GetCurrentPlayerBushou(), Data().GetCurrentPlayerBushou());
  EXPECT_EQ(d.GetCurrentPlayerToshi(), Data().GetCurrentPlayerToshi());
  EXPECT_EQ(d.GetCurrentPlayerKunshu(), Data().GetCurrentPlayerKunshu());
}

TEST_F(TavoDocTest, ChangedFocusesRebuildTheMainViewOncePerPassOfficersFirst) {
  CReplaceWatcher view;
  doc_->RegisterWindow(&view, CGameDoc::kMainViewKey);
  CToshi* city = Data().GetToshi(5);
  CBushou* officer = Data().GetBushou(7);
  // Marks the game record as changed by itself; no SetInfoChanged call for that type follows.
  doc_->ShowGameRecordInfo(Data().GetGameRecord(), nullptr);
  // No focus is ever set for type 26, so it reaches the view with the id -1.
  doc_->SetInfoChanged(26, 0);
  doc_->GetInfoWindows().SetFocus(TYPE_TOSHI, city);
  doc_->SetInfoChanged(TYPE_TOSHI, 0);
  doc_->GetInfoWindows().SetFocus(TYPE_BUSHOU, officer);
  doc_->SetInfoChanged(TYPE_BUSHOU, 0);
  doc_->OnIdleStep();
  // The marks were made in the order game record, 26, city, officer. The view hears them as
  // officer, city, game record, 26, so the order of marking does not matter.
  const std::vector<std::pair<int, int>> expected = {{TYPE_BUSHOU, 7}, {TYPE_TOSHI, 5}, {TYPE_GAMERECORD, 0}, {26, -1}};
  EXPECT_EQ(view.replaced, expected);
  view.replaced.clear();
  doc_->OnIdleStep();  // the marks were cleared
  EXPECT_TRUE(view.replaced.empty());
  // The view is a local and dies with this test body, while the document lives until TearDown, so
  // it must not stay registered.
  doc_->UnregisterWindow(CGameDoc::kMainViewKey);
}

TEST_F(TavoDocTest, InformationWindowsGoThroughTheKeeper) {
  CInfoWindowsTwin keepers;
  keepers.make = [] { return std::unique_ptr<CInfoWindowKeeper>(new CRecordingKeeper); };
  const CUseTwin<CInfoWindows> useKeepers(AppServices().infoWindows, keepers);
  // The document from SetUp was made before the keeper twin was installed, so a new one is made
  // under it. The assignment destroys the old one, which is why the new one must be registered
  // next.
  doc_ = std::make_unique<CTavoDoc>();
  SetGameDoc(doc_.get());
  g_keeperCalls.clear();
  doc_->ShowInfoWindow("CBushouInfoWnd", true);
  doc_->ShowInfoWindow("CBushouInfoWnd", false);
  doc_->ShowIkkiBushouInfo(nullptr, "CDuelInfoWnd");  // no dialog current: on its own
  // With a dialog current the window opens without " alone"; the same kind of call just above,
  // with none current, has it.
  CWnd dialog;
  doc_->SetCurrentDialog(&dialog);
  doc_->ShowWarSakuryakuInfo(nullptr, "CStratagemInfoWnd");
  // Taken back before the local dialog goes out of scope, so the document keeps no pointer to it.
  doc_->SetCurrentDialog(nullptr);
  // The second argument 1 makes the keeper refresh at once, which gives the "refresh" entry.
  doc_->SetInfoChanged(TYPE_KUNSHU, 1);
  doc_->CloseInfoWindows(true);
  doc_->RestoreInfoWindows();
  const std::vector<std::string> expected = {"open CBushouInfoWnd",
                                             "close CBushouInfoWnd",
                                             "open CDuelInfoWnd alone",
                                             "open CStratagemInfoWnd",
                                             "refresh",
                                             "close-all remember",
                                             "restore"};
  EXPECT_EQ(g_keeperCalls, expected);
  EXPECT_TRUE(doc_->GetInfoWindows().IsChanged(14));
  EXPECT_TRUE(doc_->GetInfoWindows().IsChanged(13));
}

CTavoDoc* g_hookDoc = nullptr;
std::vector<std::string> g_hooks;

TEST_F(TavoDocTest, LaterWindowsOpenThroughTheirHooks) {
  CBushou* officer = Data().GetBushou(3);
  doc_->SetTurnBushou(officer);
  // Without windows: the chronology is noted, the missions open nothing.
  doc_->ShowChronology(officer);
  EXPECT_EQ(PresenterRecord().Lines().back(), "chronology|3");
  doc_->OnCmdMsg(33107, 0);
  EXPECT_EQ(PresenterRecord().Lines().back(), "chronology|3");

  g_hooks.clear();
  COfficerDialogsTwin dialogs;
  dialogs.chronology = [](CTavoDoc& doc, CBushou* b, CWnd* parent) {
    g_hookDoc = &doc;
    // " framed" would show that a parent window was passed. The expected entries lack it, so both
    // chronology calls must come with a null parent.
    g_hooks.push_back("chronology " + std::to_string(b->GetId()) + (parent ? " framed" : ""));
  };
  dialogs.missions = [](CTavoDoc&, CBushou* b, CWnd*) { g_hooks.push_back("missions " + std::to_string(b->GetId())); };
  CCouncilSceneTwin scene;
  scene.play = [](CTavoDoc&, CKunshuSuccession&) { g_hooks.push_back("council"); };
  // The twins are declared before the objects that install them, so they are destroyed after them
  // and stay valid for as long as they are installed.
  const CUseTwin<COfficerDialogs> useDialogs(AppServices().officerDialogs, dialogs);
  const CUseTwin<CCouncilScene> useScene(AppServices().councilScene, scene);
  doc_->ShowChronology(officer);
  // The commands name no officer: 33107 opens the missions and 33108 the chronology of the turn
  // officer set at the start, hence the id 3 in both entries.
  EXPECT_TRUE(doc_->OnCmdMsg(33107, 0));
  EXPECT_TRUE(doc_->OnCmdMsg(33108, 0));
  CKunshuSuccession council(officer, 0);
  doc_->PlayCouncilScene(council);
  const std::vector<std::string> expected = {"chronology 3", "missions 3", "chronology 3", "council"};
  EXPECT_EQ(g_hooks, expected);
  EXPECT_EQ(g_hookDoc, doc_.get());
}

TEST_F(TavoDocTest, ReassignmentOffersWhatTheSlotsAllow) {
  // Not busy, or not allowed: nothing is asked.
  doc_->OnCmdMsg(34503, 0);
  EXPECT_TRUE(PresenterRecord().Lines().empty());
  MakeReassignable();
  CBushou* first = nullptr;
  // Ends only when an active officer is found, so the scenario must hold at least one.
  for (int id = 0; !first; ++id)
    if (IsValidBushou(Data().GetBushou(id)) && Data().GetBushou(id)->IsActive()) first = Data().GetBushou(id);
  // Guarantees at least one player whose id is known, which the list position worked out further
  // down depends on.
  Data().GetPlayer(0)->SetBushou(first);
  const std::vector<CBushou*> before = Players();

  // With free slots and players: all four entries; "add" with the first
  // candidate.
  PresenterRecord().answers = {0, 0};
  doc_->OnCmdMsg(34503, 0);
  ASSERT_EQ(PresenterRecord().Lines().size(), 2u);
  // A choice is recorded with its number of items at the end, so "|4" stands for four entries.
  EXPECT_NE(PresenterRecord().Lines()[0].find("|4"), std::string::npos);
  EXPECT_EQ(Players().size(), before.size() + 1);
  CBushou* added = Players().back();
  EXPECT_TRUE(added->IsActive());

  // Hand one officer back: the turn officer, which the running task hears of.
  doc_->SetTurnBushou(added);
  PresenterRecord().ClearRecord();
  // The list holds the player officers in officer order.
  PresenterRecord().answers = {1, added->GetId() > first->GetId() ? 1 : 0};
  doc_->OnCmdMsg(34503, 0);
  ASSERT_EQ(PresenterRecord().Lines().size(), 2u);
  // The list lets the player hand over any number of them (both, here).
  EXPECT_EQ(PresenterRecord().Lines()[1].substr(PresenterRecord().Lines()[1].size() - 4), "|2|2")
      << PresenterRecord().Lines()[1];
  EXPECT_FALSE(added->IsPlayer());
  EXPECT_EQ(Players().size(), before.size());

  // All to the computer, after the OK of the question.
  PresenterRecord().ClearRecord();
  // Entry 2 hands over all players, and the 1 after it is the OK.
  PresenterRecord().answers = {2, 1};
  doc_->OnCmdMsg(34503, 0);
  // rfind with position 0 looks only at the start of the line, so this tests for a prefix.
  EXPECT_EQ(PresenterRecord().Lines().back().rfind("okcancel|", 0), 0u);
  EXPECT_TRUE(Players().empty());

  // No players left: "add" and "stop" only; stop changes nothing.
  PresenterRecord().ClearRecord();
  // The same answer 1 meant "hand over one" in the menu of four. Answers are positions among the
  // entries offered, so here it means "stop".
  PresenterRecord().answers = {1};
  doc_->OnCmdMsg(34503, 0);
  EXPECT_NE(PresenterRecord().Lines()[0].find("|2"), std::string::npos);
  EXPECT_TRUE(Players().empty());
}

TEST_F(TavoDocTest, EightPlayersLeaveNothingToAdd) {
  MakeReassignable();
  for (int slot = 0, id = 0; slot < kPlayerCount; ++id) {
    CBushou* b = Data().GetBushou(id);
    // The id moves on every time, the slot only when an officer is taken. Skipping those who are
    // already players keeps one officer from filling two slots.
    if (!IsValidBushou(b) || !b->IsActive() || b->IsPlayer()) continue;
    Data().GetPlayer(slot++)->SetBushou(b);
  }
  PresenterRecord().answers = {0};  // the first entry is now "hand over one"
  doc_->OnCmdMsg(34503, 0);
  // Three entries remain because "add" is gone, which moves the others up by one.
  EXPECT_NE(PresenterRecord().Lines()[0].find("|3"), std::string::npos);
  EXPECT_EQ(PresenterRecord().Lines()[1].rfind("officers|", 0), 0u);
}

TEST_F(TavoDocTest, AChoiceWithoutAnItemChosenReadsAsNothingChosen) {
  const std::vector<std::string> items = {"A", "B", "C"};
  struct Case {
    std::vector<std::string> items;
    int answer;
    int chosen;
  } cases[] = {
      {items, 2, 2},
      {items, -1, kNothingChosen},  // the menu closed
      {items, 3, kNothingChosen},   // past the last item
      {{}, 0, kNothingChosen},      // nothing to choose
  };
  for (const Case& c : cases) {
    // Assigned rather than appended, so an answer that one case leaves unread cannot reach the
    // next.
    PresenterRecord().answers = {c.answer};
    EXPECT_EQ(Services().presenter->AskChoice("pick", c.items), c.chosen) << c.answer << " of " << c.items.size();
  }
}

TEST_F(TavoDocTest, TheDisplayStandInRecordsEachCallAsOneEntry) {
  // The presenter's twin and the document's other windows keep one record.
  CRecordingPresenter& twin = PresenterRecord();
  CPresenter& told = *Services().presenter;
  // Both names must mean one object, or calls made through the interface would not show up in the
  // record read below.
  ASSERT_EQ(&told, &twin);
  twin.ClearRecord();
  CRecordingDocDisplay shown;
  CBushou* officer = Data().GetBushou(7);
  told.ShowMessage("M", 0, -1, 0);
  told.ShowBushouSpeech(officer, "S", 0, 0);
  told.ShowBushouSpeech(nullptr, nullptr, 0, 0);  // nothing to say: nothing shown
  told.ShowNamedSpeech("Guard", 3619, "N", 0, 1);
  shown.ShowPictureMessage(nullptr, 12, "P", 0);
  shown.ShowPicture(5);
  shown.ShowWarStatus(nullptr, 8);
  shown.ShowWarStatusEx("W", 1, 2, 3, 4, 5, 6, 1);
  // Eight calls give seven entries, as the speech without a text leaves none. Fields need not
  // follow the argument order: the named speech puts its text before 3619 and leaves out the 0.
  const std::vector<std::string> want = {
      "message|M", "speech|7|S",   "named|Guard|N|3619|1",         "picture-message|P|12",
      "picture|5", "war-status|8", "war-status-ex|W|1|2|3|4|5|6|1"};
  EXPECT_EQ(twin.Lines(), want);

  // Unscripted, a choice takes the first item (nothing without an item) and
  // an input cancels; scripted, both answer from the script.
  EXPECT_EQ(told.AskChoice("none", {}), kNothingChosen);
  struct Case {
    std::deque<int> answers;
    std::deque<std::string> texts;
    int chosen, input;
    const char* typed;
  } cases[] = {
      {{}, {}, 0, 0, "old"},
      {{2, 1}, {"", "new"}, 2, 1, "new"},       // an empty text names no item: the number answers
      {{}, {"C", "new"}, 2, 0, "old"},          // a text names the item; the input then cancels
      {{5, 1}, {}, kNothingChosen, 1, "old"},   // past the last item; OK without a text keeps it
  };
  // In the second row the choice uses up the empty text and the 2, then the input takes the 1 as
  // OK and "new" as the typed text. In the third, "C" selects index 2 and no number is left, so
  // the input cancels and "old" stays although "new" is waiting.
  for (const Case& c : cases) {
    twin.ClearRecord();
    twin.answers = c.answers;
    twin.texts = c.texts;
    CString text = "old";
    EXPECT_EQ(told.AskChoice("pick", {"A", "B", "C"}), c.chosen);
    EXPECT_EQ(told.InputText("name?", text, 13, 12), c.input);
    EXPECT_STREQ(text, c.typed);
    // The entries hold the questions, not the answers, so they are the same for every row.
    EXPECT_EQ(twin.Lines(), (std::vector<std::string>{"choice|pick|3", "input|name?|13|12"}));
  }
}

TEST_F(TavoDocTest, RecordersKeepOnlyTheLatestCalls) {
  // Three times the limit makes sure that old entries have to be dropped more than once.
  for (int i = 0; i < 3 * static_cast<int>(kRecordLimit); ++i) CTavoDoc::ShowPicture(i);
  EXPECT_LE(PresenterRecord().Entries().size(), kRecordLimit);
  // The last picture shown is number 3 * kRecordLimit - 1, so its presence at the end proves that
  // the oldest entries go, not the newest.
  EXPECT_EQ(PresenterRecord().Lines().back(), "picture|" + std::to_string(3 * kRecordLimit - 1));
  // Questions are held to the same limit as pictures.
  for (int i = 0; i < 3 * static_cast<int>(kRecordLimit); ++i) Services().presenter->AskYesNo("?");
  EXPECT_LE(PresenterRecord().Lines().size(), kRecordLimit);
}

}  // namespace
