// The player command road: from a menu id to the command, its checks and
// reasons, its dialog and its action; the menu groups; the list cells.
#include <gtest/gtest.h>

#include <map>

#include "commands/actions/DomesticActions.h"
#include "commands/player/CommandMenuGroups.h"
#include "commands/player/DomesticCommands.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/TestServices.h"

using namespace cmdtest;

namespace {

// Follows a numeric menu id through MakeRegisteredPlayerCommand to a command task, its check and
// reason, and on to its dialog and its effect on city and officers. Query makes a task, checks it
// and throws it away, keeping the outcome in an Answer that the table-driven tests compare with
// their rows. Tests that carry a command out hand the task to World::Run instead, while a
// DialogScript gives the player's choices. Every test that makes commands by id declares Installed
// first, because that registers them.
struct Answer {
  bool made = false;
  bool enabled = false;
  // Starts at -1, which is also what an enabled command reports, so read it together with made and
  // enabled.
  int reasonId = -1;
  std::string text;
};

// What the menu asks of an id: make, check, reason, delete.
Answer Query(int id, CTask* parent, CBushou* officer, CToshi* city) {
  Answer a;
  CTask* t = MakeRegisteredPlayerCommand(id, parent, officer, city);
  // An id without a command for these arguments gives null, and the untouched defaults go back
  // with made false.
  if (!t) return a;
  a.made = true;
  a.enabled = t->RunCheck(-1);
  a.reasonId = t->GetReasonId();
  CString text;
  t->GetReason(text);
  // Copied into a string of the answer's own, since the CString and the task are both gone by the
  // time the caller looks.
  a.text = text.GetString();
  // The task was only checked and never run, so it is still ours to delete; tasks handed to
  // World::Run are not deleted by the tests.
  delete t;
  return a;
}

// Keep one as a local for as long as commands are made or run. The approvers member is built
// before the constructor's body calls UsePlayerCommands, although it is declared below it, and it
// goes when the local leaves scope.
struct Installed {
  Installed() { UsePlayerCommands(); }
  GameApprovers approvers;
};

}  // namespace

// Being in the number range is not enough to be a command: the group heading 33500 has an index of
// its own, while 33523 and 33660 lie between valid ids and still answer -1.
TEST(PlayerCommand, IdsMapToCommandIndexes) {
  EXPECT_EQ(PlayerCommandIndex(33503), CMD_PUBLIC_ORDER);
  EXPECT_EQ(PlayerCommandIndex(33500), CMD_MENU_DOMESTIC);
  EXPECT_EQ(PlayerCommandIndex(33523), -1) << "重組 has no player command";
  EXPECT_EQ(PlayerCommandIndex(33588), CMD_CONFISCATE);
  EXPECT_EQ(PlayerCommandIndex(33750), CMD_DEFECT);
  EXPECT_EQ(PlayerCommandIndex(33620), CMD_ESPIONAGE);
  EXPECT_EQ(PlayerCommandIndex(33660), -1);
}

// Each row changes one value of the city and probes a limit. Ten gold passes and nine is refused
// with 4022; public order 99 passes and 100 is refused with 4037.
TEST(PlayerCommand, DomesticBounds) {
  Installed installed;
  struct Case {
    int id;
    std::function<void(CToshi*)> set;
    bool enabled;
    int reason;
  } cases[] = {
      {33503, [](CToshi* t) { t->SetGold(10); }, true, -1},
      {33503, [](CToshi* t) { t->SetGold(9); }, false, 4022},
      {33503, [](CToshi* t) { t->SetPublicOrder(99); }, true, -1},
      {33503, [](CToshi* t) { t->SetPublicOrder(100); }, false, 4037},
      {33505, [](CToshi* t) { t->SetDefence(999); }, true, -1},
      {33505, [](CToshi* t) { t->SetDefence(1000); }, false, 4040},
      {33506, [](CToshi* t) { t->SetTechnology(999); }, true, -1},
      {33506, [](CToshi* t) { t->SetTechnology(1000); }, false, 4039},
      {33501, [](CToshi* t) { t->SetDevelopment(900); }, false, 4035},
      {33502, [](CToshi* t) { t->SetCommerce(900); }, false, 4036},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps one row's value, such as nine gold, from causing the refusal
    // expected of the next.
    World w;
    w.MakePlayer(w.ruler);
    c.set(w.home);
    SCOPED_TRACE(c.id);
    SCOPED_TRACE(c.reason);
    const Answer a = Query(c.id, &w.root, w.ruler, w.home);
    // Without a command the other fields are mere defaults, so the test stops here instead of
    // comparing them.
    ASSERT_TRUE(a.made);
    EXPECT_EQ(a.enabled, c.enabled);
    EXPECT_EQ(a.reasonId, c.reason);
    if (!c.enabled) {
      EXPECT_FALSE(a.text.empty());
    }
  }
}

// The same command is asked for by different officers in different cities, so only rank and place
// decide. The governor passes in his own city and gets 4063 at home, where the ruler and the
// adviser pass.
TEST(PlayerCommand, CityRulesAndReasons) {
  Installed installed;
  World w;
  int slot = 0;
  // Each officer gets a player slot of his own, 0 to 4; the general of the far city takes 5
  // further down.
  for (CBushou* b : {w.ruler, w.gov, w.gen[0], w.gunshi, w.free}) w.MakePlayer(b, slot++);
  w.gunshi->SetGunshiValue(100);
  // Not a human officer.
  World plain;
  // Nobody in this second world was made a player. The refusal has a text but no id, so a reason
  // of -1 does not by itself mean that the command is enabled.
  Answer a = Query(33503, &plain.root, plain.ruler, plain.home);
  EXPECT_FALSE(a.enabled);
  EXPECT_EQ(a.reasonId, -1);
  EXPECT_FALSE(a.text.empty());

  struct Case {
    CBushou* officer;
    CToshi* city;
    bool enabled;
    int reason;
  } cases[] = {
      {w.ruler, w.home, true, -1},    {w.ruler, w.city, true, -1},    {w.ruler, w.far, false, 4045},
      {w.ruler, w.foreign, false, 4064}, {w.gov, w.city, true, -1},   {w.gov, w.home, false, 4063},
      {w.gunshi, w.home, true, -1},   {w.gunshi, w.foreign, false, 4064}, {w.gen[0], w.city, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.officer->GetName()) + "@" + c.city->GetName());
    a = Query(33503, &w.root, c.officer, c.city);
    EXPECT_EQ(a.enabled, c.enabled);
    EXPECT_EQ(a.reasonId, c.reason);
  }
  // The governor's reason names his own city.
  a = Query(33503, &w.root, w.gov, w.home);
  // The space after the number keeps the search from matching a longer one.
  EXPECT_NE(a.text.find("M4063 "), std::string::npos);

  // A proposing general acts alone: with him locked, nobody can take part.
  w.gen[0]->SetActionLocked();
  a = Query(33503, &w.root, w.gen[0], w.city);
  EXPECT_EQ(a.reasonId, 4019);
  // The lock is lifted before the points are lowered, so that the next refusal comes from the 40
  // action points alone.
  w.gen[0]->ClearActionLocked();
  w.gen[0]->SetActionPoints(40);
  a = Query(33503, &w.root, w.gen[0], w.city);
  EXPECT_FALSE(a.enabled);

  // A proposer without a commander: no governor here, the ruler elsewhere.
  CToshi* far = w.far;
  CBushou* farGen = w.farGen;
  w.MakePlayer(farGen, 5);
  a = Query(33503, &w.root, farGen, far);
  EXPECT_EQ(a.reasonId, 4080);
}

// A group id makes a real task whose check fails for every officer and city in the table. What
// varies is the reason, which depends on who asks and where: the ruler gets 4067 for 33500 at
// home, but 4045 in the far city and 4064 in the foreign one.
TEST(PlayerCommand, MenuGroupsNeverRunAndTellWhy) {
  Installed installed;
  World w;
  int slot = 0;
  for (CBushou* b : {w.ruler, w.gov, w.gen[0], w.gunshi, w.free}) w.MakePlayer(b, slot++);
  w.gunshi->SetGunshiValue(100);
  const int groups[] = {33500, 33520, 33540, 33560, 33580, 33600, 33700, 33720, 33740};
  struct Case {
    CBushou* officer;
    CToshi* city;
    std::map<int, int> reasons;  // id → reason (-1: no reason)
  } cases[] = {
      {w.ruler, w.home,
       {{33500, 4067}, {33520, 4069}, {33540, 4075}, {33560, 4071}, {33580, 4004}, {33600, 4073}, {33700, 4077},
        {33720, 4078}, {33740, 4079}}},
      {w.ruler, w.city,
       {{33500, 4067}, {33520, 4069}, {33540, 4075}, {33560, 4071}, {33580, 4004}, {33600, 4073}, {33700, 4061},
        {33720, 4061}, {33740, 4061}}},
      {w.ruler, w.far,
       {{33500, 4045}, {33520, 4045}, {33540, 4045}, {33560, 4045}, {33580, 4004}, {33600, 4045}, {33700, 4061},
        {33720, 4061}, {33740, 4061}}},
      {w.ruler, w.foreign,
       {{33500, 4064}, {33520, 4064}, {33540, 4064}, {33560, 4064}, {33580, 4062}, {33600, 4064}, {33700, 4061},
        {33720, 4061}, {33740, 4061}}},
      {w.gov, w.city,
       {{33500, 4067}, {33520, 4069}, {33540, 4075}, {33560, 4072}, {33580, -1}, {33600, 4074}, {33700, 4077},
        {33720, 4078}, {33740, 4079}}},
      {w.gov, w.home,
       {{33500, 4063}, {33520, 4063}, {33540, 4063}, {33560, 4063}, {33580, -1}, {33600, 4063}, {33700, 4061},
        {33720, 4061}, {33740, 4061}}},
      {w.gen[0], w.city,
       {{33500, 4068}, {33520, -1}, {33540, 4076}, {33560, 4072}, {33580, -1}, {33600, -1}, {33700, 4077},
        {33720, 4078}, {33740, 4079}}},
      {w.gunshi, w.home,
       {{33500, 4068}, {33520, 4070}, {33540, 4076}, {33560, 4072}, {33580, -1}, {33600, 4074}, {33700, 4077},
        {33720, 4078}, {33740, 4079}}},
      {w.free, w.city,
       {{33500, -1}, {33520, -1}, {33540, -1}, {33560, -1}, {33700, 4034}, {33720, 4078}, {33740, 4079}}},
  };
  for (const Case& c : cases) {
    for (int id : groups) {
      auto it = c.reasons.find(id);
      // A group missing from a row is skipped, not expected to lack a reason; that is written as
      // -1. The free officer's row leaves out 33580 and 33600 in this way.
      if (it == c.reasons.end()) continue;
      SCOPED_TRACE(std::string(c.officer->GetName()) + "@" + c.city->GetName() + " " + std::to_string(id));
      const Answer a = Query(id, &w.root, c.officer, c.city);
      ASSERT_TRUE(a.made);
      EXPECT_FALSE(a.enabled);
      EXPECT_EQ(a.reasonId, it->second);
    }
  }
  // A resident merchant counts as much as a travelling one for a free officer's property group.
  for (bool travelling : {false, true}) {
    SCOPED_TRACE(travelling ? "travelling merchant" : "resident merchant");
    if (travelling)
      w.city->SetTravellingMerchant();
    else
      w.city->SetMoreFlags(0x8000);
    // Without a merchant the table expects 4034 for this officer and city; either mark alone turns
    // it into 4077.
    EXPECT_EQ(Query(33700, &w.root, w.free, w.city).reasonId, 4077);
    // Both marks are cleared whichever was set, so the second round sees the travelling merchant
    // alone.
    w.city->ClearTravellingMerchant();
    w.city->ClearMoreFlags(0x8000);
  }
  // A general's group reason of action points reads as his own.
  w.gen[0]->SetActionPoints(0);
  // The id and the text part ways here: the id stays 4000 while the text is message 4001, so
  // neither can be worked out from the other.
  const Answer a = Query(33500, &w.root, w.gen[0], w.city);
  EXPECT_EQ(a.reasonId, 4000);
  EXPECT_NE(a.text.find("M4001"), std::string::npos);
  // A group pushed as a task refuses to start and ends without a step.
  CTask* group = MakeRegisteredPlayerCommand(33500, &w.root, w.ruler, w.home);
  ASSERT_TRUE(w.Run(group, 3));
}

// The saved bytes of the whole sample world are compared before and after some thousand queries,
// so a write to saved data while a command is made, checked or deleted shows up as a difference.
TEST(PlayerCommand, TheMenuQueryLeavesTheSampleWorldUnchanged) {
  Installed installed;
  CWorldFixtureDoc doc;
  DisplayScope scope;
  LoadSampleWorld(doc);
  CGameData& d = doc.Data();
  CBushou* officer = nullptr;
  for (int i = 0; i < kBushouCount && !officer; ++i)
    if (d.GetBushou(i)->IsKunshu()) officer = d.GetBushou(i);
  ASSERT_NE(officer, nullptr);
  officer->SetPlayerIndex(0);
  officer->TakePlayerSlot(0);
  // Saved only after the officer has become a player, or that change would be counted against the
  // queries.
  const std::vector<BYTE> before = SaveBody(d);
  CRootTask root;
  int registered = 0;
  // A first pass counts the ids in the range that make a command in the ruler's own city; the
  // rounds below are measured against it.
  for (int id = 33500; id <= 33750; ++id)
    if (CTask* t = MakeRegisteredPlayerCommand(id, &root, officer, officer->GetToshi())) {
      ++registered;
      delete t;
    }
  int made = 0;
  for (int c = 0; c < 4; ++c)
    for (int id = 33500; id <= 33750; ++id) {
      // Round 0 asks about the ruler's own city, rounds 1 to 3 about cities 11, 22 and 33, whoever
      // holds them.
      CToshi* city = d.GetToshi(c == 0 ? officer->GetToshi()->GetId() : c * 11);
      const Answer a = Query(id, &root, officer, city);
      made += a.made;
      if (a.made) {
        EXPECT_TRUE(IsPlayerCommandId(id)) << id;
      }
      // This holds in one direction only: an id without an index must make nothing, but an id with
      // an index may also make nothing.
      if (PlayerCommandIndex(id) == -1) {
        EXPECT_FALSE(a.made) << id;
      }
    }
  // Whether a command is made must not depend on the city. With 20 registered ids, for instance,
  // the four rounds would have to make 80.
  EXPECT_EQ(made, 4 * registered);
  // Keeps an empty registry from passing, since zero made would equal four times zero.
  EXPECT_GE(registered, 16);
  EXPECT_EQ(SaveBody(d), before);
}

// The whole road for a governor who sends three generals: the id gives the command, the dialog
// gives the officers and the action changes the city.
TEST(PlayerCommand, ChianFromItsIdThroughTheDialog) {
  Installed installed;
  World w;
  w.MakePlayer(w.gov);
  DialogScript script;
  const CBushouList three = w.List({w.gen[0], w.gen[1], w.gen[2]});
  // The script holds a pointer to the list, so the list has to outlive the run.
  script.pick = &three;
  CTask* cmd = MakeRegisteredPlayerCommand(33503, &w.root, w.gov, w.city);
  ASSERT_NE(dynamic_cast<CChianCommand*>(cmd), nullptr);
  ASSERT_TRUE(cmd->RunCheck(-1));
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(script.modes, std::vector<int>{0}) << "a governor commands directly";
  EXPECT_TRUE(script.couldChoose);
  // Ten gold for each of the three officers: 1000 - 30 = 970. The governor's action points fall by
  // the same 30, from 200 to 170.
  EXPECT_EQ(w.city->GetGold(), 970);
  EXPECT_GT(w.city->GetPublicOrder(), 50);
  for (CBushou* b : w.gen) EXPECT_TRUE(b->IsActionLocked());
  EXPECT_EQ(w.gov->GetActionPoints(), 170);
}

TEST(PlayerCommand, OneCandidateIsPreselectedAndACancelEndsSilently) {
  Installed installed;
  World w;
  w.MakePlayer(w.free);
  DialogScript script;
  // 2 is the value of IDCANCEL, so the dialog run further down is cancelled.
  script.answer = 2;
  // A free officer's command of his own: he alone takes part (his own
  // status may not give it, so build the dialog as the command would).
  CDomesticCommandDlg dlg(CMD_PUBLIC_ORDER, w.gov, w.city, w.List({w.gen[0]}), nullptr);
  // With a single candidate InitChoice fills the choice itself: there is nothing left to choose,
  // yet the dialog can be executed at once.
  dlg.InitChoice();
  EXPECT_EQ(dlg.GetChosen().GetCount(), 1);
  EXPECT_FALSE(dlg.CanChoose());
  EXPECT_TRUE(dlg.CanExecute());

  w.MakePlayer(w.gov, 1);
  CTask* cmd = MakeRegisteredPlayerCommand(33503, &w.root, w.gov, w.city);
  ASSERT_TRUE(w.Run(cmd));
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(w.city->GetGold(), 1000);
  EXPECT_TRUE(w.scope.display.Lines().empty());
}

// The command's own check passes while there is still gold, so the action has to find the shortage
// itself after the dialog closes. One dialog run shows that the player is not asked again, and 200
// points that the governor paid nothing.
TEST(PlayerCommand, AnActionFailingItsCheckIsDiscardedOnce) {
  Installed installed;
  World w;
  w.MakePlayer(w.gov);
  DialogScript script;
  // The city's gold goes while the dialog is open.
  script.before = [&](CDomesticCommandDlg&) { w.city->SetGold(0); };
  auto* cmd = static_cast<CCommandNode*>(MakeRegisteredPlayerCommand(33503, &w.root, w.gov, w.city));
  ASSERT_TRUE(w.Run(cmd, 10));
  EXPECT_EQ(script.runs, 1);
  EXPECT_EQ(w.gov->GetActionPoints(), 200);
}

// The limit is one officer for every ten action points, rounded down, and ten at most. 200 points
// would allow 20 but give 10, 35 give 3 and 9 give none. Twelve candidates are offered, so the cap
// of ten is really reached.
TEST(PlayerCommand, ChoiceLimitedByTenAndActionPoints) {
  World w;
  CBushouList many(50);
  for (int i = 0; i < 12; ++i) many.AddTail(w.doc.MakeBushou(20 + i, "A", STATUS_IPPAN, w.force, w.city));
  struct Case {
    int points, limit;
  } cases[] = {{200, 10}, {35, 3}, {9, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    w.gov->SetActionPoints(c.points);
    CDomesticCommandDlg dlg(CMD_PUBLIC_ORDER, w.gov, w.city, many, nullptr);
    dlg.InitChoice();
    EXPECT_EQ(dlg.ChoiceLimit(), c.limit);
    // All twelve are passed in, and SetChosen itself cuts them to the limit.
    dlg.SetChosen(many);
    EXPECT_EQ(dlg.GetChosen().GetCount(), c.limit);
  }
  // The approver's mode chooses everybody.
  CDomesticCommandDlg approver(CMD_PUBLIC_ORDER, w.gen[0], w.city, many, nullptr);
  // The mode is set before InitChoice so that the choice is made under it. All twelve are then
  // chosen, past the usual ten, and the approver cannot change them.
  approver.SetMode(2);
  approver.InitChoice();
  EXPECT_EQ(approver.GetChosen().GetCount(), 12);
  EXPECT_FALSE(approver.CanChoose());
}

// Widths count bytes, and a Chinese character in Big5 takes two. A cut must not leave half a
// character, so the freed byte becomes a space and the result keeps its exact width; a null name
// gives spaces only.
TEST(CommandRowStatic, GridCellsPadAndCutBig5Names) {
  // 諸葛亮孔明 is ten bytes: cut to eight keeps four whole characters.
  EXPECT_EQ(std::string(PadBig5("\xBD\xD1\xB8\xAF\xAB\x47\xA4\xD5\xA9\xFA", 8)), "\xBD\xD1\xB8\xAF\xAB\x47\xA4\xD5");
  // Nine bytes wide: the fifth character would be split, so it goes.
  EXPECT_EQ(std::string(PadBig5("\xBD\xD1\xB8\xAF\xAB\x47\xA4\xD5\xA9\xFA", 9)), "\xBD\xD1\xB8\xAF\xAB\x47\xA4\xD5 ");
  EXPECT_EQ(std::string(PadBig5("AB", 4)), "AB  ");
  EXPECT_EQ(std::string(PadBig5(nullptr, 2)), "  ");

  World w;
  CBushouList list(50);
  for (int i = 0; i < 12; ++i) list.AddTail(w.doc.MakeBushou(20 + i, "A", STATUS_IPPAN, w.force, w.city));
  CBushouCellStatic grid;
  // Five rows of two columns hold ten officers, so the last two of the twelve are left out.
  grid.SetGrid(5, 2);
  const std::string text = grid.MakeGridText(list).GetString();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5) << "ten shown of twelve";
  // The first name is padded to eight bytes and followed by a gap of two, the second is padded to
  // eight, and a newline ends the row: 8 + 2 + 8 + 1 = 19.
  EXPECT_EQ(text.substr(0, 19), "A         A       \n");
  CBushouValueCellStatic values;
  values.SetColumn(18);
  // The none officer gives an empty cell, not a padded one, while a real officer's cell is 12
  // characters wide in this column.
  EXPECT_EQ(values.GetCellText(NoneBushou()).GetLength(), 0);
  EXPECT_EQ(values.GetCellText(list.GetAt(0)).GetLength(), 12);
}

TEST(PlayerCommand, SelectToshiAsksThePlayerForACity) {
  World w;
  w.MakePlayer(w.ruler);
  CChianCommand cmd(&w.root, w.ruler, w.home);
  CToshiList cities(10);
  cities.AddTail(w.city);
  cities.AddTail(w.far);
  // The scripted answer is a position in the list, counted from zero, so 1 is the second city
  // added.
  w.doc.presented.answers = {1};
  EXPECT_EQ(cmd.SelectToshi(cities, "?", 3), w.far);
  w.doc.presented.answers = {-1};
  EXPECT_EQ(cmd.SelectToshi(cities, "?", 3), NoneToshi()) << "a cancel answers the none city";
}
