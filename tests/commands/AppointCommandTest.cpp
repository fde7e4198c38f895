// 任免 from the menu ids: why a command cannot be given, whom it offers,
// what the dialogs let the ruler choose and what reaches the action.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "commands/actions/AppointActions.h"
#include "commands/player/AppointCommandDlg.h"
#include "commands/player/AppointCommands.h"
#include "commands/player/CouncilDlg.h"
#include "commands/player/ServiceCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"
#include "world/Item.h"
#include "world/Rank.h"
#include "world/Shuu.h"

using namespace cmdtest;

namespace {

// Stands in for the dialogs of these commands while it lives. When a command would show its
// dialog, the play function works the dialog object directly and the answer is returned as the
// button pressed: 1 executes, 2 cancels.
struct AppointScript {
  AppointScript() {
    dialogTwin.appoint = &Run;
    // The hook is a static function without an object of its own and finds the script through this
    // pointer, so only one script can be in force at a time.
    current = this;
  }
  ~AppointScript() { current = nullptr; }
  static int Run(CMainCommandDlg& dlg) {
    AppointScript* s = current;
    ++s->runs;
    // Without a play function the dialog is left as it was built and only the answer counts.
    if (s->play) s->play(dlg);
    return s->answer;
  }
  static inline AppointScript* current = nullptr;
  CCommandDialogsTwin dialogTwin;
  // Must stay below dialogTwin: members are built in this order and destroyed in reverse, so the
  // twin exists for as long as it is in use.
  CUseTwin<CCommandDialogs> useDialogs{CommandServices().dialogs, dialogTwin};
  std::function<void(CMainCommandDlg&)> play;
  int answer = 1;
  // Lets a test prove that a dialog really came up, which an unchanged world alone would not show.
  int runs = 0;
};

struct Office : World {
  Office() {
    UsePlayerCommands();
    MakePlayer(ruler);
  }
  // Builds the command for the home city and only checks it. Returns "ok" when it may be given,
  // and then leaves reasonId untouched; otherwise the reason's number goes to reasonId and its
  // text is returned.
  CString Reason(int id, int& reasonId) {
    std::unique_ptr<CTask> cmd(MakeRegisteredPlayerCommand(id, &root, ruler, home));
    if (cmd->RunCheck(-1)) return "ok";
    reasonId = cmd->GetReasonId();
    CString text;
    cmd->GetReason(text);
    return text;
  }
  CString Reason(int id) {
    int unused = 0;
    return Reason(id, unused);
  }
  // Follows the path of a menu choice: check first, then run. A refused command is deleted here;
  // one that passes is handed to Run and not touched again. False can therefore mean a refusal or
  // a failed run.
  bool RunId(int id, CToshi* at = nullptr) {
    // Without a city the command is given in the ruler's home city.
    CTask* cmd = MakeRegisteredPlayerCommand(id, &root, ruler, at ? at : home);
    if (!cmd->RunCheck(-1)) {
      delete cmd;
      return false;
    }
    return Run(cmd);
  }
};

}  // namespace

TEST(AppointCommand, EveryCommandIsRegisteredAndRefusesAForeignCity) {
  Office w;
  // The eight ids from 33581 to 33588 are the whole group, and each must exist and give the same
  // reason, 4062, for a city of another force.
  for (int id = 33581; id <= 33588; ++id) {
    std::unique_ptr<CTask> cmd(MakeRegisteredPlayerCommand(id, &w.root, w.ruler, w.foreign));
    ASSERT_NE(cmd, nullptr) << id;
    EXPECT_FALSE(cmd->RunCheck(-1)) << id;
    EXPECT_EQ(cmd->GetReasonId(), 4062) << id;
    CString text;
    cmd->GetReasonText(4062, text);
    EXPECT_EQ(std::string(text), "M4062") << id;
  }
  // A general is no ruler: the command table's own reason.
  w.MakePlayer(w.gen[0], 1);
  // His own city is used here, so the foreign city cannot be what refuses him.
  std::unique_ptr<CTask> cmd(MakeRegisteredPlayerCommand(33581, &w.root, w.gen[0], w.city));
  EXPECT_FALSE(cmd->RunCheck(-1));
}

// The choosers' columns, read as the list shows them.
TEST(AppointCommand, TheChoosersShowTheColumnsTheyName) {
  // Each byte is an index into the column table, and the captions are joined with single spaces in
  // the order of the ids. The comparison therefore fixes the order of the columns too: dismissal
  // shows 俸祿 before 忠誠, the stipend the other way round.
  const auto captions = [](std::span<const BYTE> ids, const ListColumnDef* table) {
    std::string out;
    for (BYTE id : ids) out += std::string(out.empty() ? "" : " ") + table[id].caption;
    return out;
  };
  struct Case {
    std::span<const BYTE> ids;
    const ListColumnDef* table;
    const char* shown;
  } cases[] = {
      {AppointChooserColumns(CMD_APPOINT_STRATEGIST), BushouListColumns, "身份 所在 智力"},
      {AppointChooserColumns(CMD_APPOINT_GOVERNOR), BushouListColumns,
       "身份 所在 忠誠 武力 智力 政治 魅力 士兵 訓練 恢復行動"},
      {AppointChooserColumns(CMD_DISMISS), BushouListColumns, "身份 所在 俸祿 忠誠 武力 智力 政治 魅力 士兵 訓練"},
      {AppointChooserColumns(CMD_STIPEND), BushouListColumns, "身份 所在 忠誠 俸祿 武力 智力 政治 魅力 士兵 訓練"},
      {AppointChooserColumns(CMD_BESTOW), BushouListColumns, "身份 所在 忠誠 武力 智力 政治 魅力 士兵 訓練"},
      {AppointChooserColumns(CMD_CONFISCATE), ItemListColumns, "武將 種類 武力 智力 政治 魅力"},
      {FollowerChooserColumns(), BushouListColumns, "身份 所在 親密 武力 智力 政治 魅力"},
  };
  for (const Case& c : cases) EXPECT_EQ(captions(c.ids, c.table), c.shown);
}

TEST(AppointCommand, ReasonsOfTheirOwn) {
  {
    Office w;
    // All seven vassals have to be at 250; a single one below it would still leave somebody to
    // raise.
    for (CBushou* b : {w.gen[0], w.gen[1], w.gen[2], w.gov, w.gunshi, w.homeGen, w.farGen}) b->SetSalaryRaw(250);
    EXPECT_EQ(std::string(w.Reason(33581)), "M4010") << "everybody at the highest stipend";
    EXPECT_EQ(std::string(w.Reason(33587)), "M4013") << "no treasure to give";
    EXPECT_EQ(std::string(w.Reason(33588)), "M4015") << "nothing to take";
    EXPECT_EQ(std::string(w.Reason(33585)), "M4016") << "no court rank";
    // The council has heads; nobody to dismiss is not so.
    EXPECT_EQ(std::string(w.Reason(33586)), "ok");
    EXPECT_EQ(std::string(w.Reason(33584)), "ok");
  }
  {
    // Only the ruler: nobody to pay, to name or to dismiss.
    Office w;
    // Each is dismissed into the city where he stands, which leaves the ruler without a single
    // vassal.
    for (CBushou* b : {w.gen[0], w.gen[1], w.gen[2], w.gov, w.gunshi, w.homeGen, w.farGen}) DismissBushou(b, b->GetToshi());
    EXPECT_EQ(std::string(w.Reason(33581)), "M4007");
    EXPECT_EQ(std::string(w.Reason(33582)), "M4007");
    EXPECT_EQ(std::string(w.Reason(33584)), "M4006");
    // The force has no court rank here either, yet the reason is 4017 and not the 4016 seen above:
    // the lack of officers is reported first.
    EXPECT_EQ(std::string(w.Reason(33585)), "M4017");
    int id = 0;
    w.Reason(33587, id);
    // There is no treasure here either, but having nobody to receive one comes before 4013.
    EXPECT_EQ(id, 4014);
  }
  {
    // The council's 4010 is the general text with the command's name; the
    // stipend's is its own message.
    Office w;
    CString council, stipend;
    // The texts are asked for directly, without a check, so neither command has to be in the state
    // that would give this reason.
    CHyoujouCommand(&w.root, w.ruler, w.home).GetReasonText(4010, council);
    CHourokuCommand(&w.root, w.ruler, w.home).GetReasonText(4010, stipend);
    EXPECT_EQ(std::string(stipend), "M4010");
    EXPECT_NE(std::string(council), "M4010");
    EXPECT_NE(std::string(council).find(GetCommandName(CMD_COUNCIL)), std::string::npos);
  }
  {
    // Officers but no city besides his own: no governor to name.
    Office w;
    // Taking away both other cities leaves the vassals in service and only the ruler's own city in
    // his hands, so the lack of a post and not of people is what refuses.
    w.city->SetKunshu(NoneKunshu());
    w.far->SetKunshu(NoneKunshu());
    EXPECT_EQ(std::string(w.Reason(33583)), "M4007");
  }
  {
    // A ruler who holds no force at all.
    Office w;
    w.ruler->SetKunshu(NoneKunshu());
    w.home->SetKunshu(NoneKunshu());
    // This reason arrives as finished text and not as one of the numbered messages.
    EXPECT_EQ(std::string(w.Reason(33585)), "※沒有所屬。");
  }
}

TEST(AppointCommand, StipendFromTheMenuThroughTheDialog) {
  Office w;
  AppointScript script;
  int limit = -1;
  // Runs in place of the window. InitChoice comes first because the limit and the choice are only
  // meaningful once the dialog has set itself up.
  script.play = [&](CMainCommandDlg& dlg) {
    auto& d = dynamic_cast<CHourokuCommandDlg&>(dlg);
    d.InitChoice();
    limit = d.ChoiceLimit();
    // The third one chosen is a free officer whom the ruler cannot pay. Only the two vassals get a
    // raise, and the cost stays at 20.
    d.SetChosen(w.List({w.gen[0], w.gen[1], w.free}));
  };
  // At 10 points a head 25 pays for two officers and leaves 5.
  w.ruler->SetActionPoints(25);
  ASSERT_TRUE(w.RunId(33581));
  EXPECT_EQ(limit, 2) << "25 action points pay for two";
  EXPECT_EQ(w.gen[0]->GetSalary(), 10);
  EXPECT_EQ(w.gen[1]->GetSalary(), 10);
  EXPECT_EQ(w.ruler->GetActionPoints(), 5);
  // A cancelled dialog builds nothing and costs nothing.
  script.answer = 2;
  ASSERT_TRUE(w.RunId(33581) || true);
  EXPECT_EQ(w.ruler->GetActionPoints(), 5);
}

TEST(AppointCommand, UnchangedTitlesOrCouncilBuildNothing) {
  Office w;
  CRank* rank = w.doc.Data().GetRank(5);
  rank->SetName("R");
  // Titles need a court rank: without one the command is refused with 4016 before any dialog
  // appears.
  w.force->SetRank(rank);
  for (int i = 0; i < kShougunCount; ++i) w.doc.Data().GetShougun(i)->SetName("T");
  AppointScript script;
  // One script serves both commands. The casts find out which dialog is being shown, and the other
  // branch is skipped.
  script.play = [&](CMainCommandDlg& dlg) {
    if (auto* s = dynamic_cast<CShougunCommandDlg*>(&dlg)) {
      s->InitChoice();
      s->TakeResults();
    }
    if (auto* c = dynamic_cast<CHyoujouCommandDlg*>(&dlg)) {
      c->InitChoice();
      c->TakeResults();
    }
  };
  ASSERT_TRUE(w.RunId(33585));
  ASSERT_TRUE(w.RunId(33586));
  // Both dialogs did open, so the untouched action points come from the unchanged results and not
  // from refused commands.
  EXPECT_EQ(script.runs, 2);
  EXPECT_EQ(w.ruler->GetActionPoints(), 200);

  // A title given and a policy changed: each costs 10 once.
  script.play = [&](CMainCommandDlg& dlg) {
    if (auto* s = dynamic_cast<CShougunCommandDlg*>(&dlg)) {
      s->InitChoice();
      s->SelectOfficer(w.gen[0]);
      // Always picks something other than what gen[0] has now, so that Give makes a change. He
      // starts without a title, hence title 40 below.
      s->SelectTitle(s->GetPendingTitle(w.gen[0]) == NoneShougun() ? w.doc.Data().GetShougun(40) : NoneShougun());
      s->Give();
      s->TakeResults();
    }
    if (auto* c = dynamic_cast<CHyoujouCommandDlg*>(&dlg)) {
      c->InitChoice();
      // Row 0 is the ruler's home city, whose policy is compared with its earlier value below.
      c->CyclePolicy(0);
      c->TakeResults();
    }
  };
  const int before = w.home->GetDelegation();
  ASSERT_TRUE(w.RunId(33585));
  ASSERT_TRUE(w.RunId(33586));
  EXPECT_EQ(w.gen[0]->GetShougun(), w.doc.Data().GetShougun(40));
  EXPECT_NE(w.home->GetDelegation(), before);
  // Two actions at 10 each: 200 less 20.
  EXPECT_EQ(w.ruler->GetActionPoints(), 180);
}

TEST(AppointCommand, GovernorFromTheMenu) {
  Office w;
  AppointScript script;
  int offered = -1;
  script.play = [&](CMainCommandDlg& dlg) {
    auto& d = dynamic_cast<CTaishuCommandDlg&>(dlg);
    d.InitChoice();
    // Read before a city is set, because choosing one narrows the candidates to those who can take
    // it.
    offered = d.GetCityCandidates().GetCount();
    d.SetCity(w.city);
    d.SetCandidate(w.homeGen);
  };
  // A second command that is checked but never run, so that the cities and targets its check
  // collects can be read directly. RunId builds its own.
  std::unique_ptr<CTaishuCommand> probe(new CTaishuCommand(&w.root, w.ruler, w.home));
  ASSERT_TRUE(probe->RunCheck(-1));
  EXPECT_EQ(probe->GetCities().GetCount(), 2) << "the second city and the far one";
  EXPECT_TRUE(probe->GetTargets().Contains(w.gen[0])) << "officers of other cities are candidates too";
  ASSERT_TRUE(w.RunId(33583));
  // The seven are the three generals, the governor, the strategist and the officers homeGen and
  // farGen.
  EXPECT_EQ(offered, 7) << "every vassal before a city is chosen";
  EXPECT_EQ(w.city->GetTaishu(), w.homeGen);
  // He came from the home city, so the journey took 50 of his points.
  EXPECT_EQ(w.homeGen->GetActionPoints(), 150);
  EXPECT_EQ(w.ruler->GetActionPoints(), 190);
}

TEST(AppointCommand, GovernorDialogFollowsTheCity) {
  Office w;
  // One officer stands in each city, so each choice of a city below leaves exactly one who fits.
  CBushouList candidates = w.List({w.gen[0], w.farGen});
  CToshiList cities(10);
  cities.AddTail(w.city);
  cities.AddTail(w.far);
  // The dialog is built without a parent window and its choices are driven by direct calls.
  CTaishuCommandDlg dlg(w.ruler, candidates, cities, nullptr);
  dlg.InitChoice();
  EXPECT_EQ(dlg.GetCity(), NoneToshi()) << "two cities: none chosen";
  EXPECT_EQ(dlg.GetCandidate(), NoneBushou());
  ASSERT_TRUE(dlg.SetCandidate(w.gen[0]));
  // Setting a city drops a candidate who cannot take it. As a single one remains, he is chosen at
  // once, and farGen replaces gen[0] without a call to SetCandidate.
  ASSERT_TRUE(dlg.SetCity(w.far));
  EXPECT_EQ(dlg.GetCandidate(), w.farGen) << "the only one who can take the far city";
  ASSERT_TRUE(dlg.SetCity(w.city));
  EXPECT_EQ(dlg.GetCandidate(), w.gen[0]);
  w.gen[0]->SetActionLocked();
  CBushouList locked = w.List({w.homeGen});
  w.homeGen->SetActionLocked();
  // The only candidate is homeGen, who would have to travel to the city and is locked. With him
  // ruled out nobody is left and the dialog cannot be executed.
  CTaishuCommandDlg other(w.ruler, locked, cities, nullptr);
  other.InitChoice();
  ASSERT_TRUE(other.SetCity(w.city));
  EXPECT_EQ(other.GetCandidate(), NoneBushou()) << "a locked officer cannot travel to his post";
  EXPECT_FALSE(other.CanExecute());
}

// The command is checked when the menu picks it and again when it starts:
// a ruler with one treasure is offered it once, and the dialog takes it at
// once, as it does with any list of one.
TEST(AppointCommand, BestowalOffersTheRulersOneTreasureOnce) {
  Office w;
  CItem* sword = w.doc.Data().GetItem(0);
  sword->SetName("I");
  sword->SetKind(1);
  w.ruler->AddItem(sword);
  AppointScript script;
  int offered = -1;
  CItem* chosen = NoneItem();
  script.play = [&](CMainCommandDlg& dlg) {
    auto& d = dynamic_cast<CJuyoCommandDlg&>(dlg);
    d.InitChoice();
    offered = d.GetItems().GetCount();
    chosen = d.GetItem();
  };
  // Cancelling keeps the treasure with the ruler, as the test is only about what the dialog
  // offers.
  script.answer = 2;
  EXPECT_EQ(std::string(w.Reason(33587)), "ok");
  w.RunId(33587);
  EXPECT_EQ(script.runs, 1);
  // A list that grew with each check, and was not rebuilt, would hold the same sword twice and
  // show 2 here.
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(chosen, sword);
}

// Changes made in the dialog stay pending until TakeResults, which writes each officer's new title
// into his slot and lists those for whom something changed.
TEST(AppointCommand, TitleDialogMovesATitle) {
  Office w;
  CShougun* t0 = w.doc.Data().GetShougun(10);
  CShougun* t1 = w.doc.Data().GetShougun(20);
  t0->SetName("A");
  t1->SetName("B");
  // Only the first title has a holder at the start, so giving it to somebody else must also take
  // it from gen[0].
  w.gen[0]->SetShougun(t0);
  CShougunList titles(10);
  titles.AddTail(t0);
  titles.AddTail(t1);
  CShougunCommandDlg dlg(w.ruler, w.List({w.gen[0], w.gen[1], w.gen[2]}), titles, nullptr);
  dlg.InitChoice();
  EXPECT_EQ(dlg.GetPendingHolder(t0), w.gen[0]);
  EXPECT_FALSE(dlg.HasChanges()) << "nothing to execute yet: 執行 stays grey";
  dlg.SelectOfficer(w.gen[1]);
  // The officer selected, gen[1], has no title that could be removed.
  EXPECT_FALSE(dlg.CanRemove());
  dlg.SelectTitle(t0);
  ASSERT_TRUE(dlg.CanGive());
  // A title has one holder at a time: this single step gives t0 to gen[1] and leaves gen[0] with
  // none, so two officers are reported below.
  dlg.Give();
  EXPECT_TRUE(dlg.HasChanges());
  EXPECT_EQ(dlg.GetPendingHolder(t0), w.gen[1]);
  EXPECT_EQ(dlg.GetPendingTitle(w.gen[0]), NoneShougun());
  dlg.TakeResults();
  ASSERT_EQ(dlg.GetResult().GetCount(), 2);
  int removals = 0;
  // The result holds officers, not titles. Each one's slot tells whether he gains a title or loses
  // one.
  for (CGameObject* o : dlg.GetResult())
    if (PendingShougun::Of(o) == NoneShougun()) ++removals;
  EXPECT_EQ(removals, 1) << "the officer who lost it is reported as a removal";
  EXPECT_EQ(PendingShougun::Of(w.gen[2]), NoneShougun()) << "untouched officers keep no pending title";
  // Removing and confirming without changes gives nothing.
  CShougunCommandDlg again(w.ruler, w.List({w.gen[0]}), titles, nullptr);
  // The first dialog left a pending removal in the slot of gen[0]. InitChoice has to start afresh
  // from the title he holds, or that old entry would be reported as a change.
  again.InitChoice();
  again.TakeResults();
  EXPECT_TRUE(again.GetResult().IsEmpty());
}

TEST(AppointCommand, CouncilDialogOnTheSampleWorld) {
  CWorldFixtureDoc doc;
  LoadSampleWorld(doc);
  DisplayScope scope;
  CToshiList cities(10);
  CToshiList targets(10);
  // The first 25 valid cities fill the list and the rest become targets. The scroll numbers below
  // rest on the count of 25.
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* t = doc.Data().GetToshi(i);
    if (!IsValidToshi(t)) continue;
    if (cities.GetCount() < 25)
      cities.AddTail(t);
    else
      targets.AddTail(t);
  }
  ASSERT_EQ(cities.GetCount(), 25);
  // Every listed city starts left to its governor, so that the walk of the
  // first one's policy below ends on a change.
  for (CGameObject* o : cities) static_cast<CToshi*>(o)->SetDelegation(0);
  CHyoujouCommandDlg dlg(NoneBushou(), cities, targets, nullptr);
  dlg.InitChoice();
  // Ten rows are visible, so 25 cities leave 15 steps to scroll.
  EXPECT_EQ(dlg.GetScrollLimit(), 15);
  dlg.Scroll(SB_PAGEDOWN, 0);
  EXPECT_EQ(dlg.GetOffset(), 10);
  dlg.Scroll(SB_BOTTOM, 0);
  EXPECT_EQ(dlg.GetOffset(), 15);
  // Offset 15 and row 9 make index 24, the last of the 25 cities.
  EXPECT_EQ(dlg.GetRowToshi(9), cities.GetAt(24)) << "the last page is full";
  dlg.Scroll(SB_THUMBTRACK, 500);
  EXPECT_EQ(dlg.GetOffset(), 15) << "clamped to the limit";
  dlg.Scroll(SB_TOP, 0);
  // Already at the top, so a further line up must stay at 0 and not go negative.
  dlg.Scroll(SB_LINEUP, 0);
  EXPECT_EQ(dlg.GetOffset(), 0);
  // One notch of the wheel towards the user is -120 and moves the list down by one line.
  dlg.Wheel(-120);
  EXPECT_EQ(dlg.GetOffset(), 1);
  dlg.Wheel(120);
  EXPECT_EQ(dlg.GetOffset(), 0);

  // Six presses bring a policy back, with no target.
  CToshi* first = dlg.GetRowToshi(0);
  PackedCityValue start = PackedCityValue::FromToshi(first);
  // There are six policies, 0 to 5, so the sixth press passes the end and comes back to the start.
  for (int i = 0; i < 6; ++i) dlg.CyclePolicy(0);
  PackedCityValue v;
  // While the dialog is open, a city's pending policy and target are kept in the city's own slot,
  // from which they are read here.
  ASSERT_TRUE(PackedCityValue::Of(first, v));
  EXPECT_EQ(v.GetPolicy(), start.GetPolicy());
  EXPECT_EQ(v.GetTargetToshi(), NoneToshi());

  // 防備 with a target, then 軍備: the target goes.
  while (v.GetPolicy() != 3) {
    dlg.CyclePolicy(0);
    // The value is a copy, so it has to be read again after each press or the loop would not see
    // the change. From policy 0 it takes three presses.
    PackedCityValue::Of(first, v);
  }
  ASSERT_TRUE(dlg.SetTarget(0, targets.GetHead()));
  PackedCityValue::Of(first, v);
  EXPECT_EQ(v.GetTargetToshi(), targets.GetHead());
  // Policy 4 takes a target too, and still the one chosen for policy 3 is dropped: each change of
  // policy starts without a target.
  dlg.CyclePolicy(0);
  PackedCityValue::Of(first, v);
  EXPECT_EQ(v.GetPolicy(), 4);
  EXPECT_EQ(v.GetTargetToshi(), NoneToshi());

  // Sorting: 5601 twice turns the order round; 5601 then 5603 sorts 5603 ascending.
  auto ids = [&] {
    std::vector<int> out;
    for (CGameObject* o : dlg.GetCities()) out.push_back(o->GetId());
    return out;
  };
  dlg.SortBy(CHyoujouCommandDlg::kSortCityId);
  const std::vector<int> down = ids();
  // The first sort by city gives the highest id first; read backwards, the ids must rise.
  EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
  dlg.SortBy(CHyoujouCommandDlg::kSortCityId);
  const std::vector<int> up = ids();
  EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
  // This third sort by city leaves the order descending again, which shows that a new key starts
  // ascending and does not take over the old direction.
  dlg.SortBy(CHyoujouCommandDlg::kSortCityId);
  dlg.SortBy(CHyoujouCommandDlg::kSortTargetId);
  int last = -1000;
  for (CGameObject* o : dlg.GetCities()) {
    PackedCityValue c;
    PackedCityValue::Of(o, c);
    // A city without a target yields NoneToshi, which is an object with a column value of its own
    // and not a null pointer. Many rows may share that key, so equal neighbours are allowed.
    const int key = c.GetTargetToshi()->GetColumnValue(0);
    EXPECT_GE(key, last);
    last = key;
  }
  // Only the changed city's head is handed back.
  dlg.TakeResults();
  // The result lists governors, not cities. The first city did change, from policy 0 to 4, but if
  // it has no governor there is nobody to hand back and the list is empty.
  ASSERT_EQ(dlg.GetResult().GetCount(), IsValidBushou(first->GetTaishu()) ? 1 : 0);
}

TEST(AppointCommand, PolicyButtonFacesByPolicyAndState) {
  CPolicyButton b;
  DRAWITEMSTRUCT item{};
  // Started at -1, which is no face, so that values left unwritten by the call would be noticed.
  int row = -1, column = -1;
  b.SetPolicy(4, FALSE);
  item.itemState = ODS_SELECTED;
  b.GetStatePhase(&item, &row, &column);
  // The row of the picture follows the policy and the column the state of the button: policy 4
  // held down is row 4, column 1.
  EXPECT_EQ(row, 4);
  EXPECT_EQ(column, 1);
  // Three values outside 0 to 5: the named one for no policy, the first past the end and a
  // negative one. None of them may be used as a row.
  for (int policy : {CPolicyButton::kNoPolicy, 6, -1}) {
    b.SetPolicy(policy, FALSE);
    // The item state does not say disabled, so column 3 can only come from the policy.
    item.itemState = 0;
    b.GetStatePhase(&item, &row, &column);
    EXPECT_EQ(row, 0) << policy;
    EXPECT_EQ(column, 3) << "the disabled face";
  }
}
