// The war process base, the battle command base and the defeat, capture and
// result operations, on fixture wars of the sample world with the game's own
// message texts, shown through the document's recording display.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "engine/Random.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/DocDisplayTranscript.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tests/war/WarRulesFixture.h"
#include "tools/Big5.h"
#include "tools/MessageCompiler.h"
#include "tools/ScenarioKit.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

using warrules::Big5;
using warrules::Utf8;

// Run does nothing, so a case can build the process on a document and call the inherited
// operations directly, without stepping any task.
class CIdleWar : public CWarProcess {
 public:
  using CWarProcess::CWarProcess;
  void Run() override {}
};

// Front-ends stand in for the battles' own: each run is noted, and the
// availability answer is the test's.
struct MakerLog {
  // Filled in order of running: CTestCommand adds "kind/slot/flag" and CHost adds "host", so one
  // comparison checks both who ran and in which order.
  std::vector<std::string> runs;
  bool available = true;
};
// Global because makers are plain functions that can carry no state of their own; SetUp replaces
// it so that no case sees the runs of another.
MakerLog g_log;

// Stands in for a battle command. Check gives the availability set by the case whatever argument
// it receives, and Run only leaves a note and returns control.
class CTestCommand : public CWarCommand {
 public:
  CTestCommand(CTask* parent, int kind, CWarButai* unit, int flag) : CWarCommand(parent, kind, unit), m_flag(flag) {}
  bool Check(int) override { return g_log.available; }
  void Run() override {
    // A command without a unit is noted with slot -1. For example, "61/2/1" is kind 61 for the
    // unit in slot 2, made with flag 1.
    g_log.runs.push_back(std::to_string(m_kind) + "/" + std::to_string(m_unit ? m_unit->GetSlot() : -1) + "/" +
                         std::to_string(m_flag));
    // Hands control back to the parent; without this switch the task that pushed the command would
    // not get its turn again.
    SetNext(GetParent(), 0);
  }

 private:
  int m_flag;
};
// The maker table calls a function that receives no kind, so the kind is fixed at compile time:
// each number used gives a separate function whose address can be registered.
template <int kKind>
CWarCommand* MakeTestCommand(CTask* parent, CWarButai* unit, int flag) {
  return new CTestCommand(parent, kKind, unit, flag);
}

// A root that runs one child and notes when control came back.
class CHost : public CGameProcess {
 public:
  explicit CHost(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override {
    // The child is forgotten before the switch, so the first Run starts it and the second, after
    // control has come back, falls through to note "host" and set done. Left in place, the child
    // would be started again on each return.
    if (m_child) {
      CTask* c = m_child;
      m_child = nullptr;
      SetNext(c, 1);
      return;
    }
    g_log.runs.push_back("host");
    done = true;
  }
  CTask* m_child = nullptr;
  bool done = false;
};

class WarProcessTest : public warrules::WarSampleTest {
 protected:
  void SetUp() override {
    // Reset before the base set-up, since the log is global and would otherwise carry runs and the
    // availability answer over from the previous case.
    g_log = MakerLog();
    WarSampleTest::SetUp();
  }
  void TearDown() override { WarSampleTest::TearDown(); }
  // Gives the officer's chronicle as UTF-8 in the order CollectHistory lists it. The static cast
  // relies on that list holding nothing but CHistory objects.
  std::vector<std::string> History(const CBushou* b) {
    CHistoryList list;
    b->CollectHistory(list);
    std::vector<std::string> out;
    for (CGameObject* o : list) out.push_back(Utf8(static_cast<CHistory*>(o)->GetTextPtr()));
    return out;
  }
  // No command has a maker until a case sets it.
  CCommandMakersTwin makers_;
};

// ---- the gate ----

TEST_F(WarProcessTest, TheGateShowsAndLogsByItsTwoSwitches) {
  const std::string oneLine = Big5("敵軍來襲！");
  // This text already contains one break. The rows expect two breaks logged after the one-line
  // text but one after this text, so either entry comes to two breaks in total.
  const std::string twoLines = Big5("第一行\n第二行");
  struct Row {
    const char* name;
    bool show, logOn;
    bool logged;  // through ShowLoggedMessage
    const std::string* text;
    size_t shown;
    std::string log;
  } rows[] = {
      {"shown, not logged", true, false, false, &oneLine, 1, ""},
      {"logged without showing", false, true, false, &oneLine, 0, oneLine + "\n\n"},
      {"no trace with both off", false, false, false, &oneLine, 0, ""},
      {"two lines keep one break", true, true, false, &twoLines, 1, twoLines + "\n"},
      {"a logged report while hidden", false, false, true, &oneLine, 0, oneLine + "\n\n"},
      {"a logged report while shown", true, false, true, &oneLine, 1, oneLine + "\n\n"},
  };
  for (const Row& r : rows) {
    // A new process for each row, so the log compared below holds this row's text alone.
    CIdleWar war(doc_.get());
    PresenterRecord().ClearRecord();
    // The setters answer 1 and 0 for either argument, so the answer is not the value just passed
    // in.
    EXPECT_EQ(war.SetShowMessages(r.show), 1) << r.name;
    EXPECT_EQ(war.SetLogging(r.logOn), 0) << r.name;
    if (r.logged)
      war.ShowLoggedMessage(r.text->c_str(), -1);
    else
      war.ShowMessage(r.text->c_str(), -1);
    EXPECT_EQ(PresenterRecord().Entries().size(), r.shown) << r.name;
    EXPECT_EQ(std::string(war.GetMessageLog().GetString()), r.log) << r.name;
    // The logged report leaves the log switch as it found it.
    EXPECT_EQ(war.IsLogging(), r.logOn) << r.name;
  }
  // Speeches, pictures and status windows are gated alike; scenes are not.
  CIdleWar war(doc_.get());
  CBushou* b = Attacker(0);
  // The same process is closed first and then opened, which also shows that a closed gate can be
  // opened again. Four calls follow, hence four entries or none.
  for (bool show : {false, true}) {
    PresenterRecord().ClearRecord();
    war.SetShowMessages(show);
    war.ShowBushouSpeech(b, oneLine.c_str());
    war.ShowNamedSpeech("x", 4248, oneLine.c_str());
    war.ShowPictureMessage(4248, oneLine.c_str(), -1);
    war.ShowPicture(3);
    EXPECT_EQ(PresenterRecord().Entries().size(), show ? 4u : 0u);
  }
}

TEST_F(WarProcessTest, RiseReportsFollowTheirModeAndTheGate) {
  CIdleWar war(doc_.get());
  struct Row {
    bool player;
    int mode;
    // Mode 0 reports a rise for a player's officer only, mode 1 reports it for anyone, and mode 2
    // stays silent even for a player.
    bool shown;
  } rows[] = {{false, 0, false}, {true, 0, true}, {false, 1, true}, {true, 1, true}, {true, 2, false}};
  for (const Row& r : rows) {
    CBushou* b = Attacker(0);
    b->SetPlayerIndex(r.player ? 0 : -1);
    // 99 plus the gain of 1 makes 100, enough for one step of the ability. All five rows use
    // Attacker(0) and expect 61, so the rise of one row must not carry into the next.
    b->SetExperienceRaw(0, 99);
    PresenterRecord().ClearRecord();
    EXPECT_EQ(war.RaiseBuryoku(b, 1, r.mode), 1);
    EXPECT_EQ(b->GetBaseAbility(0), 61);
    // Stops the case when the count is wrong, because Lines()[0] is read next and needs an entry
    // to exist.
    ASSERT_EQ(PresenterRecord().Entries().size(), r.shown ? 1u : 0u) << r.player << " mode " << r.mode;
    if (r.shown) {
      EXPECT_EQ(Utf8(PresenterRecord().Lines()[0]), "message|" + Utf8(b->GetName()) + "的武力現在是61。");
    }
  }
  // The intelligence report reads its own word; with the switch off nothing shows.
  CBushou* b = Attacker(1);
  b->SetExperienceRaw(1, 95);
  PresenterRecord().ClearRecord();
  war.RaiseChiryoku(b, 10, 1);
  ASSERT_EQ(PresenterRecord().Entries().size(), 1u);
  EXPECT_NE(Utf8(PresenterRecord().Lines()[0]).find("的智力現在是61"), std::string::npos);
  war.SetShowMessages(false);
  // The experience is set up for another rise, and mode 1 would report it for anyone. The empty
  // display therefore comes from the switch and not from a missing rise.
  b->SetExperienceRaw(1, 95);
  PresenterRecord().ClearRecord();
  war.RaiseChiryoku(b, 10, 1);
  EXPECT_TRUE(PresenterRecord().Entries().empty());
  // The placeholder officer gains nothing, even with 50 points, and the answer is 0 where a real
  // rise answers 1.
  EXPECT_EQ(war.RaiseBuryoku(NoneBushou(), 50, 1), 0);
}

TEST_F(WarProcessTest, ListWindowCommandsAndOtherIds) {
  CIdleWar war(doc_.get());
  // The answer is whether the window stands open: this headless document
  // opens no windows.
  EXPECT_EQ(war.OpenWarListWindow(34000), 0);
  EXPECT_EQ(war.OpenWarListWindow(34001), 0);
  // These two ids are not answered with the 0 of a window that failed to open: each has its own
  // number, 4 and -1001.
  EXPECT_EQ(war.OpenWarListWindow(34005), 4);
  EXPECT_EQ(war.OpenWarListWindow(33000), -1001);
  // A window message of the view that happens to carry the number is no
  // request for a list.
  EXPECT_EQ(war.OnCommand(34000, 0, 0), 0);
  // The confirmation asks through the document with message 4087.
  PresenterRecord().answers.assign({0, 1});
  PresenterRecord().ClearRecord();
  EXPECT_FALSE(war.AskConfirm());
  EXPECT_TRUE(war.AskConfirm());
  ASSERT_EQ(PresenterRecord().Lines().size(), 2u);
  EXPECT_EQ(Utf8(PresenterRecord().Lines()[0]), "okcancel|確定要回到標題畫面嗎？");
}

// ---- repeatable draws ----

TEST_F(WarProcessTest, KeyedDrawsRepeatForEqualKeysAndAreFreshOtherwise) {
  CWarManager& w = War();
  // The last argument, 1, asks for a keyed draw. The wide range of 30000 makes it unlikely that
  // two different keys meet on the same number, which the inequality checks below depend on.
  auto draw = [](int k1, int k2) { return CWarCommand::WarValueKeyedRandom(30000, k1, k2, 1); };
  const int first = draw(17, 23);
  EXPECT_EQ(draw(17, 23), first);
  // Each part of the key counts: the days, the weather and the wind.
  w.SetDaysLeft(29);
  const int otherDay = draw(17, 23);
  // With the days back at 30 the first number must return, so a keyed draw depends on its key and
  // not on how many draws came before it.
  w.SetDaysLeft(30);
  EXPECT_EQ(draw(17, 23), first);
  w.GetWeather()->SetWeather(kWeatherRain);
  const int otherWeather = draw(17, 23);
  // The weather goes back before the wind is changed, so each of the three later comparisons
  // differs from the first draw in one part of the key only.
  w.GetWeather()->SetWeather(kWeatherFair);
  w.GetWeather()->SetWind(5);
  const int otherWind = draw(17, 23);
  w.GetWeather()->SetWind(2);
  EXPECT_NE(otherDay, first);
  EXPECT_NE(otherWeather, first);
  EXPECT_NE(otherWind, first);
  // Key 0 counts as 1; keys near the top of the range add without fault.
  EXPECT_EQ(draw(0, 23), draw(1, 23));
  (void)draw(INT_MAX, INT_MAX);
  (void)draw(INT_MIN, -1);
  // Without units the keys are 1 and 2.
  EXPECT_EQ(CWarCommand::WarButaiKeyedRandom(30000, nullptr, nullptr, 1), draw(1, 2));
  // With the setting off every draw comes from the main stream.
  SetRandomSeed(99);
  const int a = RandomInt(30000), b = RandomInt(30000);
  // The same seed replays the stream. The unkeyed calls must then give a and b in turn: the keys
  // are ignored, and equal keys do not repeat a number.
  SetRandomSeed(99);
  EXPECT_EQ(CWarCommand::WarValueKeyedRandom(30000, 17, 23, 0), a);
  EXPECT_EQ(CWarCommand::WarValueKeyedRandom(30000, 17, 23, 0), b);
  // The game record's setting gives the keyed argument. The setting lives
  // in the program's profile, past this case: it goes back as it was, or
  // every battle fought later in this program draws keyed.
  CGameRecord* record = Data().GetGameRecord();
  const bool wasOff = record->IsBattleAnimationOff() != FALSE;
  // Both states are set explicitly, so the two checks hold whatever the profile contained. Keying
  // is on exactly when the animation is recorded as off.
  record->ClearBattleAnimationOff();
  EXPECT_EQ(CWarCommand::IsBattleRandomKeyed(), 0);
  record->SetBattleAnimationOff();
  EXPECT_EQ(CWarCommand::IsBattleRandomKeyed(), 1);
  // The record was left set by the last step, so only a profile that had it cleared needs
  // restoring.
  if (!wasOff) record->ClearBattleAnimationOff();
}

// ---- the edge cases ----

TEST_F(WarProcessTest, EdgeCases) {
  CWarManager& w = War();
  CIdleWar war(doc_.get());
  CBushou* a0 = Attacker(0);
  CBushou* d0 = Defender(0);
  CBushou* d1 = Defender(1);
  CBushou* d2 = Defender(2);

  {
    SCOPED_TRACE("a unit in a corner has two neighbours, on an edge three");
    CWarButai* corner = Unit(a0, 0, 0, 0);
    Unit(d0, 3, 1, 0);
    CWarButai* below = Unit(d1, 3, 0, 1);
    CWarCommand cmd(nullptr, 3, corner);
    CWarButaiList list;
    EXPECT_EQ(cmd.CollectAdjacentEnemies(list, false), 2);
    below->SetMark(kMarkConfused);
    // The flag leaves out confused enemies: of the two neighbours at (1,0) and (0,1), the second
    // has just been marked, so one remains.
    EXPECT_EQ(cmd.CollectAdjacentEnemies(list, true), 1);
    corner->SetPos(1, 1);  // now d0 is up, d1 left
    Unit(d2, 3, 2, 1);
    EXPECT_EQ(cmd.CollectAdjacentEnemies(list, false), 3);
    // Seen from the unit at (0,1), the only enemy beside it is the one now at (1,1); its other
    // neighbours are empty squares.
    EXPECT_EQ(CWarCommand::CollectEnemiesAround(list, below, false), 1);
    EXPECT_EQ(list.GetHead(), corner);
    // Only the confused one is next to the unit now: no enemy with the flag.
    w.FindButaiOfBushou(d0)->SetState(kButaiWithdrawn);
    w.FindButaiOfBushou(d2)->SetMark(kMarkConfused);
    EXPECT_FALSE(cmd.HasAdjacentEnemy(true));
    EXPECT_TRUE(cmd.HasAdjacentEnemy(false));
  }
  // This ends the first manager, so w and the unit pointers taken from it must not be used below;
  // the remaining blocks go through War().
  DestroyWarManager();
  // Defeated units are sent to the city of their army, so both armies need theirs before any
  // defeat. Army 0 attacks and army 3 defends.
  CreateWarManager()->SetArmyToshi(0, attackCity_);
  War().SetArmyToshi(3, defenceCity_);
  War().SetAttackerMorale(60);
  War().SetDefenderMorale(60);

  {
    SCOPED_TRACE("defeat without a victor: withdrawal, no merit, no morale lost");
    CWarButai* u = Unit(d0, 3, 5, 5, kRoleSoudaishou);
    u->SetMerit(800);
    // NoneToshi names no destination, and the unit goes to its own army's city, here defenceCity_.
    // With a null victor there is nobody to credit, so merit and both morales stay as they were.
    war.DefeatButai(nullptr, u, NoneToshi(), 0, 0, 0, 0);
    EXPECT_EQ(u->GetState(), kButaiWithdrawn);
    EXPECT_EQ(u->GetWithdrawalToshi(), defenceCity_);
    EXPECT_EQ(u->GetMerit(), 800);
    EXPECT_EQ(War().GetDefenderMorale(), 60);
    EXPECT_EQ(War().GetAttackerMorale(), 60);
  }
  {
    SCOPED_TRACE("a famous horse carries its rider away when horseEscape is set");
    CItem* horse = nullptr;
    for (int i = 0; i < kItemCount && !horse; ++i)
      if (Data().GetItem(i)->GetKind() == 0) horse = Data().GetItem(i);
    // A sample world without an item of kind 0 stops the case here, before a null item is handed
    // to the officer.
    ASSERT_NE(horse, nullptr);
    d1->ReceiveItem(horse);
    CWarButai* victor = Unit(a0, 0, 4, 4);
    CWarButai* rider = Unit(d1, 3, 4, 5, kRoleSangun);
    war.DefeatButai(victor, rider, NoneToshi(), 0, 0, 1, 0);
    EXPECT_EQ(rider->GetState(), kButaiWithdrawn);
    // The rider escapes, yet the victory counts: 1500 merit, the defender's morale 60 - 10 = 50
    // and the attacker's 60 + 5 = 65.
    EXPECT_EQ(victor->GetMerit(), 1500);
    EXPECT_EQ(War().GetDefenderMorale(), 50);
    EXPECT_EQ(War().GetAttackerMorale(), 65);
    // Without the flag the same rider is taken.
    rider->SetState(kButaiOnField);
    war.DefeatButai(victor, rider, NoneToshi(), 0, 0, 0, 1);
    EXPECT_EQ(rider->GetState(), kButaiCaptured);
    EXPECT_EQ(rider->GetCaptor(), a0);
    // The second defeat brings another 1500 and the capture 500 on top, 3500 in all.
    EXPECT_EQ(victor->GetMerit(), 1500 + 1500 + 500);
    EXPECT_EQ(War().GetDefenderMorale(), 50);  // noMoraleLoss
  }
  {
    SCOPED_TRACE("a beaten captor frees his captives to their own army's city");
    // This block continues from the one before: the rider must still be captured with a0 as his
    // captor, otherwise there is nobody to free.
    CWarButai* captor = War().FindButaiOfBushou(a0);
    CWarButai* rider = War().FindButaiOfBushou(d1);
    CWarButai* victor = Unit(d2, 3, 6, 6);
    // attackCity_ is the destination of the beaten captor alone. The freed rider is sent to
    // defenceCity_, the city of his own army, and no longer has a captor.
    war.DefeatButai(victor, captor, attackCity_, 0, 0, 0, 0);
    EXPECT_EQ(captor->GetState(), kButaiWithdrawn);
    EXPECT_EQ(rider->GetState(), kButaiWithdrawn);
    EXPECT_EQ(rider->GetCaptor(), NoneBushou());
    EXPECT_EQ(rider->GetWithdrawalToshi(), defenceCity_);
  }
  {
    SCOPED_TRACE("the ruler's unit withdrawn: result 0 announces nothing");
    CBushou* ruler = defenceCity_->GetKunshu()->GetRuler();
    CWarButai* r = Unit(ruler, 3, 9, 9, kRoleSoudaishou);
    // The same result is announced twice and only the ruler's state differs: withdrawn gives no
    // message, captured gives one.
    r->SetState(kButaiWithdrawn);
    War().SetResult(0);
    PresenterRecord().ClearRecord();
    war.AnnounceResult();
    EXPECT_TRUE(PresenterRecord().Entries().empty());
    r->SetState(kButaiCaptured);
    war.AnnounceResult();
    ASSERT_EQ(PresenterRecord().Entries().size(), 1u);
    EXPECT_NE(Utf8(PresenterRecord().Lines()[0]).find("敵方的君主已被我軍擒獲"), std::string::npos);
  }
}

TEST_F(WarProcessTest, KindsWithoutAMakerAreUnavailable) {
  CIdleWar war(doc_.get());
  CWarButai* u = Unit(Attacker(0), 0, 3, 3);
  // No maker is registered yet, so no stratagem is usable and MakeWarCommand gives null. Callers
  // have to be ready for that.
  EXPECT_EQ(war.HasUsableStratagem(u), 0);
  EXPECT_EQ(MakeWarCommand(kWarBattleField, 15, nullptr, u), nullptr);
  makers_.Set(kWarBattleField, 15, &MakeTestCommand<15>);
  EXPECT_EQ(war.HasUsableStratagem(u), 1);
  // Makers are kept per battle: the one registered for the field battle does not serve the siege.
  EXPECT_FALSE(IsWarCommandAvailable(kWarBattleSiege, 15, u));
  g_log.available = false;
  EXPECT_EQ(war.HasUsableStratagem(u), 0);
  g_log.available = true;
  // Either mark alone rules out stratagems, although the maker exists and Check would agree. Each
  // is cleared before the next is tried.
  for (std::uint32_t mark : {kMarkForcedMarch, kMarkEvading}) {
    u->SetMark(mark);
    EXPECT_EQ(war.HasUsableStratagem(u), 0);
    u->ClearMark(mark);
  }
  // Makers outside the table are refused.
  makers_.Set(kWarBattleField, 0, &MakeTestCommand<0>);
  // 15 was accepted for the field battle above, so it is the battle number 2 that is refused here,
  // as kind 0 was on the line before. Set drops both without failing.
  makers_.Set(2, 15, &MakeTestCommand<15>);
  EXPECT_FALSE(HasWarCommandMaker(kWarBattleField, 0));
  EXPECT_FALSE(HasWarCommandMaker(2, 15));
  // Names: the two attacks share theirs; a unit's turn has none.
  EXPECT_EQ(CWarCommand::GetKindName(3), CWarCommand::GetKindName(4));
  EXPECT_EQ(Utf8(CWarCommand::GetKindName(3).GetString()), "攻擊");
  EXPECT_EQ(Utf8(CWarCommand::GetKindName(61).GetString()), "委任");
  EXPECT_TRUE(CWarCommand::GetKindName(1).IsEmpty());
  EXPECT_TRUE(CWarCommand::GetKindName(68).IsEmpty());
}

// Two commanders beaten in one step, then the step's own switch: both
// delegations run, in order, before the switch is made.
class CDoubleDefeat : public CWarProcess {
 public:
  CDoubleDefeat(CTask* parent, CWarButai* victor, CWarButai* a, CWarButai* b, bool switchFirst)
      : CWarProcess(parent), m_victor(victor), m_a(a), m_b(b), m_switchFirst(switchFirst) {}
  // One step asks for control three times: each defeat of a commander may push a delegation, and
  // SetNext asks for the parent. The flag moves that last request before or after the defeats, and
  // the outcome must be the same.
  void Run() override {
    if (m_switchFirst) SetNext(GetParent(), 0);
    DefeatButai(m_victor, m_a, NoneToshi(), 0, 0, 0, 0);
    DefeatButai(m_victor, m_b, NoneToshi(), 0, 0, 0, 0);
    if (!m_switchFirst) SetNext(GetParent(), 0);
  }
  CWarButai *m_victor, *m_a, *m_b;
  bool m_switchFirst;
};

TEST_F(WarProcessTest, DelegationsQueueAndAreNeverLostToALaterSwitch) {
  CWarManager& w = War();
  CWarButai* chief1 = Unit(Attacker(0), 0, 2, 2, kRoleSoudaishou);
  CWarButai* chief2 = Unit(Attacker(1), 0, 2, 4, kRoleSoudaishou);
  // The third unit made, in slot 2. The expected "61/2/1" refers to this unit and not to the
  // beaten commanders.
  CWarButai* trusted = Unit(Attacker(2), 0, 2, 6);
  trusted->SetMark(kMarkDelegated);
  CWarButai* victor = Unit(Defender(0), 3, 3, 2);
  Attacker(2)->SetPlayerIndex(0);
  // The player armies have to be worked out again after an officer's player index changes; the
  // check below confirms that the attackers now count as a player's army.
  w.UpdatePlayerArmies();
  ASSERT_TRUE(w.IsAttackerPlayerArmy());

  struct Row {
    const char* name;
    std::uint32_t flags;
    bool maker;
    std::vector<std::string> runs;
    bool switchFirst = false;
  } rows[] = {
      // The review runs for the entrusted unit, which is still in the battle.
      {"a shown field battle", kWarFieldShown, true, {"61/2/1", "61/2/1", "host"}},
      {"the switch set before the defeats", kWarFieldShown, true, {"61/2/1", "61/2/1", "host"}, true},
      {"no maker for kind 61", kWarFieldShown, false, {"host"}},
      {"resolved without display", kWarFieldShown | kWarAutoBattle, true, {"host"}},
      {"not a field battle", kWarSiegeShown, true, {"host"}},
  };
  for (const Row& r : rows) {
    makers_.Reset();
    if (r.maker) makers_.Set(kWarBattleField, kWarCommandDelegate, &MakeTestCommand<61>);
    // The flags of the previous row are taken away first, because SetFlag adds to those already
    // set.
    w.ClearFlag(kWarFieldShown | kWarSiegeShown | kWarAutoBattle);
    w.SetFlag(r.flags);
    // The previous row's defeats took both commanders off the field, so they return before the
    // player armies are worked out again.
    for (CWarButai* u : {chief1, chief2}) u->SetState(kButaiOnField);
    w.UpdatePlayerArmies();
    g_log.runs.clear();
    PresenterRecord().ClearRecord();
    CHost host(doc_.get());
    host.m_child = new CDoubleDefeat(&host, victor, chief1, chief2, r.switchFirst);
    // The limit of 50 steps turns a lost switch into a failed check instead of an endless loop.
    for (int i = 0; i < 50 && !host.done; ++i) host.Step();
    EXPECT_TRUE(host.done) << r.name;
    EXPECT_EQ(g_log.runs, r.runs) << r.name;
    // The delegation's two texts per commander, only when one was pushed.
    EXPECT_EQ(PresenterRecord().Entries().size(), r.runs.size() == 3 ? 4u : 0u) << r.name;
  }
}

TEST_F(WarProcessTest, BattleHistoryKeepsAtMostEightOfficers) {
  CWarManager& w = War();
  CIdleWar war(doc_.get());
  std::vector<CBushou*> players;
  for (int i = 0; i < 10; ++i) {
    CBushou* b = i < 5 ? Attacker(i) : Defender(i - 5);
    // All ten officers belong to players, so only the limit can leave one out. The remainder keeps
    // the index within 0 to 7, which gives the last two officers 0 and 1 again.
    b->SetPlayerIndex(i % 8);
    Unit(b, i < 5 ? 0 : 3, i, 0, i == 0 ? kRoleSoudaishou : kRoleButaichou);
    players.push_back(b);
  }
  war.RecordFieldBattleHistory();
  int written = 0;
  for (int i = 0; i < 10; ++i) {
    const std::vector<std::string> h = History(players[i]);
    written += static_cast<int>(h.size());
    if (i < 8) {
      EXPECT_EQ(w.GetFieldBushou(i), players[i]);
    }
  }
  // The sum runs over all ten officers, so an entry written for the ninth or tenth would show up
  // here as well.
  EXPECT_EQ(written, 8);
  const std::vector<std::string> chief = History(players[0]);
  ASSERT_EQ(chief.size(), 1u);
  EXPECT_NE(chief[0].find("軍主帥之身，在"), std::string::npos) << chief[0];
  war.RecordSiegeHistory();
  EXPECT_EQ(w.GetSiegeBushou(7), players[7]);
  // The last entry is read because this officer already has one from the field battle; the siege's
  // entry follows it and names the defending city.
  EXPECT_NE(History(players[5]).back().find(Utf8(defenceCity_->GetName())), std::string::npos);
}

TEST_F(WarProcessTest, TheResultTestsRunInTheirOrder) {
  CWarManager& w = War();
  CIdleWar war(doc_.get());
  CWarButai* a = Unit(Attacker(0), 0, 1, 1);
  CWarButai* d = Unit(Defender(0), 3, 2, 2);
  CWarButai* attackingRuler = Unit(attackCity_->GetKunshu()->GetRuler(), 0, 3, 3, kRoleSoudaishou);
  CWarButai* defendingRuler = Unit(defenceCity_->GetKunshu()->GetRuler(), 3, 4, 4, kRoleSoudaishou);
  const int wall = w.GetDefenceCityWall();
  // The wall must stand at the start, since a wall of 0 decides the war by itself and would spoil
  // every other row.
  ASSERT_GT(wall, 0);
  struct Row {
    const char* name;
    // A plain function pointer, so the row's lambda can capture nothing and receives the manager
    // and the four units as arguments.
    void (*set)(CWarManager&, CWarButai* a, CWarButai* d, CWarButai* ar, CWarButai* dr);
    int result;
  } rows[] = {
      {"nothing decided", [](CWarManager&, CWarButai*, CWarButai*, CWarButai*, CWarButai*) {}, -1},
      {"defending ruler taken",
       [](CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai* dr) {
         dr->SetState(kButaiCaptured);
         // The attacker's morale is gone too, which alone would give 7. The expected 0 shows that
         // the captured ruler is tested first.
         m.SetAttackerMorale(0);
       },
       0},
      {"attacking ruler out",
       [](CWarManager&, CWarButai*, CWarButai*, CWarButai* ar, CWarButai*) { ar->SetState(kButaiOut); }, 5},
      {"both morales gone: the attacker's counts first",
       [](CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai*) {
         m.SetAttackerMorale(0);
         m.SetDefenderMorale(0);
       },
       7},
      {"defender morale gone",
       [](CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai*) { m.SetDefenderMorale(0); }, 2},
      {"the attacker's army gone, a defector does not count",
       [](CWarManager& m, CWarButai* a, CWarButai*, CWarButai* ar, CWarButai*) {
         // The defector is still on the field but is not counted, so the ruler's withdrawal
         // empties the army. With no days left 9 would also fit; 8 shows that the army is tested
         // before the days.
         a->SetDefected(true);
         ar->SetState(kButaiWithdrawn);
         m.SetDaysLeft(0);
       },
       8},
      {"the defender's army gone",
       [](CWarManager&, CWarButai*, CWarButai* d, CWarButai*, CWarButai* dr) {
         d->SetState(kButaiWithdrawn);
         dr->SetState(kButaiWithdrawn);
       },
       3},
      {"no days left", [](CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai*) { m.SetDaysLeft(0); }, 9},
      {"the wall broken",
       [](CWarManager& m, CWarButai*, CWarButai*, CWarButai*, CWarButai*) { m.SetDefenceCityWall(0); }, 4},
  };
  for (const Row& r : rows) {
    // The result has to be reset too: once decided, it is returned unchanged and the later rows
    // would not be tested at all.
    w.SetResult(kWarUndecided);
    w.SetAttackerMorale(50);
    w.SetDefenderMorale(50);
    w.SetDaysLeft(10);
    w.SetDefenceCityWall(wall);
    for (CWarButai* u : {a, d, attackingRuler, defendingRuler}) {
      u->SetState(kButaiOnField);
      u->SetDefected(false);
    }
    r.set(w, a, d, attackingRuler, defendingRuler);
    EXPECT_EQ(war.DecideSiegeResult(), r.result) << r.name;
    EXPECT_EQ(w.GetResult(), r.result) << r.name;
  }
  // A decided result stays.
  w.SetResult(6);
  // A defender's morale of 0 would give 2 in an undecided war; the stored 6 must win.
  w.SetDefenderMorale(0);
  EXPECT_EQ(war.DecideSiegeResult(), 6);

  // A used strategy marks the side and takes the side's first record.
  w.SetResult(kWarUndecided);
  w.AddSakuryaku(12, 0, -1, -1);
  ASSERT_TRUE(w.HasSakuryaku(12, 0));
  // The unit only tells which side used the strategy. The side's one record of it goes, and the
  // used mark is set for that side and not for the other.
  war.ConsumeStrategyRecord(12, a);
  EXPECT_FALSE(w.HasSakuryaku(12, 0));
  EXPECT_TRUE(w.IsSideStrategyUsed(a));
  EXPECT_FALSE(w.IsSideStrategyUsed(d));

  // Nobody of a player left: the battle goes on without display.
  w.SetFlag(kWarSiegeShown);
  EXPECT_TRUE(war.IsNoPlayerLeft());
  // The switch answers 1 and does four things together: messages off, automatic battle on, the
  // hand-over flag set and the shown flag cleared.
  EXPECT_EQ(war.SwitchToAutoIfNoPlayer(), 1);
  EXPECT_FALSE(war.IsShowingMessages());
  EXPECT_TRUE(w.IsAutoBattle());
  EXPECT_TRUE(w.TestFlag(kWarSiegeHandOver));
  EXPECT_FALSE(w.TestFlag(kWarSiegeShown));
  // A player's unit waiting to arrive keeps the battle shown.
  CIdleWar shown(doc_.get());
  w.ClearFlag(kWarSiegeHandOver | kWarAutoBattle);
  d->GetBushou()->SetPlayerIndex(2);
  d->SetState(kButaiWaiting);
  EXPECT_FALSE(shown.IsNoPlayerLeft());
  EXPECT_EQ(shown.SwitchToAutoIfNoPlayer(), 0);
  EXPECT_TRUE(shown.IsShowingMessages());
  // A siege already hidden switches whoever plays.
  w.SetFlag(kWarSiegeHidden);
  // The player's unit is still waiting, but the hidden siege switches all the same. Unlike the
  // first switch, this one leaves the hand-over flag unset.
  EXPECT_EQ(shown.SwitchToAutoIfNoPlayer(), 1);
  EXPECT_FALSE(w.TestFlag(kWarSiegeHandOver));
  // A decided war answers its result.
  w.SetResult(2);
  EXPECT_EQ(shown.SwitchToAutoIfNoPlayer(), 2);
}

// ---- a scripted skirmish ----

TEST_F(WarProcessTest, ScriptedSkirmishLogsItsReports) {
  CWarManager& w = War();
  CIdleWar war(doc_.get());
  // Switched on before the first report, since the log's text is part of the trace compared at the
  // end.
  war.SetLogging(true);
  CBushou* hero = Attacker(0);
  // The captures counter at the end is read through the player of this officer, so he needs a slot
  // before the fighting starts.
  hero->TakePlayerSlot(0);
  CWarButai* chief = Unit(hero, 0, 5, 5, kRoleSoudaishou);
  CWarButai* scout = Unit(Attacker(1), 0, 6, 5);
  CWarButai* spent = Unit(Attacker(2), 0, 7, 5);
  spent->GetBushou()->SetSoldiersRaw(0);
  CWarButai* guard = Unit(Defender(0), 3, 5, 6, kRoleSangun);
  CWarButai* turncoat = Unit(Defender(1), 3, 8, 8);
  turncoat->GetBushou()->SetPlayerIndex(1);
  // The officer is lobbied by the attacking city's lord. This has to precede DefectLobbiedUnits,
  // which then finds exactly one unit to move over.
  turncoat->GetBushou()->StartLobby(attackCity_->GetKunshu());
  w.UpdatePlayerArmies();
  // Recorded before the fighting, while the later defector still belongs to the defenders.
  war.RecordFieldBattleHistory();

  // The defender's staff officer takes the scout; the commander beats him
  // in turn, takes him and frees the scout; a spent unit falls back; a
  // lobbied officer goes over; with no defender left the attacker wins.
  war.DefeatButai(guard, scout, NoneToshi(), 1, 0, 0, 0);
  war.DefeatButai(chief, guard, NoneToshi(), 1, 0, 0, 0);
  war.DefeatButai(nullptr, spent, NoneToshi(), 1, 1, 0, 0);
  EXPECT_EQ(war.DefectLobbiedUnits(1), 1);
  EXPECT_EQ(turncoat->GetArmyKind(), 0);
  EXPECT_TRUE(turncoat->TestMark(kMarkDefectedField));
  EXPECT_EQ(turncoat->GetBushou()->GetKunshu(), attackCity_->GetKunshu());
  // The guard is captured and the other defender now stands in army 0, so nobody is left to defend
  // and the result is 3.
  EXPECT_EQ(war.SettleResult(), 3);

  // The trace gathers log, display, chronicles, unit states and morale in a fixed order. Changing
  // a text, the order of two reports or a merit value therefore changes the comparison.
  std::string trace = "# log\n" + Utf8(war.GetMessageLog().GetString());
  trace += "# display\n";
  for (const std::string& c : DocDisplayLines(PresenterRecord())) trace += Utf8(c) + "\n";
  trace += "# chronicles\n";
  // Chronicles are traced for these two because they are the officers made players above.
  for (CBushou* b : {hero, turncoat->GetBushou()})
    for (const std::string& h : History(b)) trace += Utf8(b->GetName()) + ": " + h + "\n";
  trace += "# state\n";
  for (CWarButai* u : {chief, scout, spent, guard, turncoat})
    trace += Utf8(u->GetBushou()->GetName()) + " state " + std::to_string(u->GetState()) + " merit " +
             std::to_string(u->GetMerit()) + "\n";
  trace += "morale " + std::to_string(w.GetAttackerMorale()) + "/" + std::to_string(w.GetDefenderMorale()) + "\n";
  const CPlayer* p = hero->GetPlayer();
  // Without a player the line is left out instead of reading through null, and the trace then
  // lacks its captures line.
  if (p) trace += "captures " + std::to_string(p->GetCounter(PC_CAPTURED_ENEMIES)) + "\n";

  // An empty answer means that the trace matches the stored text; any other answer appears in the
  // failure message.
  EXPECT_EQ(tavo::test::CompareGoldenText("war-skirmish.txt", trace), "");
}

}  // namespace
