// The war's aftermath on the sample world: who moves, who escapes, who is
// taken, how prisoners and captured rulers are decided, and the end of a
// force that lost its last city.
#include <algorithm>

#include "engine/Random.h"
#include "missions/MissionProcess.h"
#include "tests/war/ChildHost.h"
#include "tests/war/WarRulesFixture.h"
#include "tools/WorldInvariants.h"
#include "war/road/WarAftermathProcess.h"
#include "war/road/WarDecisionProcess.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Item.h"
#include "world/Player.h"

using namespace warrules;

namespace {

using CAftermathHost = wartest::CChildHost<CGameProcess>;

class WarAftermathTest : public WarRulesTest {
 protected:
  void SetUp() override {
    WarRulesTest::SetUp();
    if (HasFatalFailure()) return;
    attacker_ = attackCity_->GetKunshu();
    defender_ = defenceCity_->GetKunshu();
    PresenterRecord().answers.clear();
    PresenterRecord().ClearRecord();
  }
  // A block for the result: the attackers came back, the city's officers
  // stayed out of the battle.
  void Block(int result) {
    for (int k = 0; k < kWarArmyKinds; ++k) {
      block_.armies[k].city = War().GetArmyToshi(k);
      for (CBushouList& l : block_.armies[k].lists) l.RemoveAll();
    }
    block_.summary.attackCity = attackCity_;
    block_.summary.defenceCity = defenceCity_;
    block_.summary.result = result;
    block_.summary.winner = CWarManager::IsAttackerVictory(result) ? attacker_ : defender_;
    block_.armies[0].lists[0].AddTail(Attacker(0));
    defenceCity_->GetServingBushou(block_.armies[3].lists[4]);
  }
  // A force with cities that is neither side of the war.
  CKunshu* ThirdForce() {
    for (int k = 0; k < kKunshuCount; ++k) {
      CKunshu* f = Data().GetKunshu(k);
      if (IsValidKunshu(f) && f != attacker_ && f != defender_ && f->GetToshiCount() > 0) return f;
    }
    return nullptr;
  }
  void RunAftermath() {
    CAftermathHost host(doc_.get());
    host.child = MakeWarAftermath(&host, block_);
    for (int i = 0; i < 100 && !host.done; ++i) host.Step();
    ASSERT_TRUE(host.done);
  }
  void CutOffDefendedCity() {
    for (int n = 0; n < defenceCity_->CountNeighbours(); ++n) {
      CToshi* t = defenceCity_->GetNeighbour(n);
      if (IsValidToshi(t) && t->GetKunshu() == defender_) t->SetKunshu(attacker_);
    }
  }
  bool HasOwnNeighbour() {
    for (int n = 0; n < defenceCity_->CountNeighbours(); ++n) {
      CToshi* t = defenceCity_->GetNeighbour(n);
      if (IsValidToshi(t) && t->GetKunshu() == defender_ && !defenceCity_->IsRouteClosed(t)) return true;
    }
    return false;
  }
  // Nobody of the beaten force still serves it in the taken city.
  int DefendersLeftInCity() {
    CBushouList serving(50);
    defenceCity_->GetServingBushou(serving);
    int n = 0;
    for (CGameObject* o : serving) n += static_cast<CBushou*>(o)->GetKunshu() == defender_;
    return n;
  }

  // A message named the prisoner as employed, released or executed.
  bool ToldFate(CBushou* prisoner) {
    const std::string name = Utf8(prisoner->GetName());
    for (const std::string& line : PresenterRecord().Lines()) {
      const std::string text = Utf8(line);
      if (text.rfind("message|", 0) != 0 || text.find(name) == std::string::npos) continue;
      if (text.find("投效") != std::string::npos || text.find("釋放") != std::string::npos ||
          text.find("處斬") != std::string::npos)
        return true;
    }
    return false;
  }

  CKunshu* attacker_ = nullptr;
  CKunshu* defender_ = nullptr;
  WarResultBlock block_;
};

// The city window shown on the attack city is told the city changed once
// the army that came back has moved into the taken city, so that it never
// shows the officers and soldiers that left it as still there.
TEST_F(WarAftermathTest, TheCityWindowIsToldOnceTheWinnersMoveIntoTheTakenCity) {
  doc_->ShowToshiInfo(attackCity_, nullptr);
  Block(1);
  CAftermathHost host(doc_.get());
  host.child = MakeWarAftermath(&host, block_);
  const std::string told = "info|8|" + std::to_string(attackCity_->GetId()) + "|";
  bool moved = false;
  for (int i = 0; i < 100 && !host.done; ++i) {
    doc_->infoRequests.clear();
    host.Step();
    if (!moved && Attacker(0)->GetToshi() == defenceCity_) {
      moved = true;
      EXPECT_NE(std::find(doc_->infoRequests.begin(), doc_->infoRequests.end(), told), doc_->infoRequests.end())
          << "in the step that moved them";
    }
  }
  EXPECT_TRUE(moved);
}

TEST_F(WarAftermathTest, DefendersWinMovesNobodyAndKeepsTheCity) {
  Block(6);
  CBushouList before(50);
  before.Assign(block_.armies[3].lists[4]);
  CToshi* home = Attacker(0)->GetToshi();
  RunAftermath();
  EXPECT_EQ(defenceCity_->GetKunshu(), defender_);
  for (CGameObject* o : before) EXPECT_EQ(static_cast<CBushou*>(o)->GetToshi(), defenceCity_);
  EXPECT_EQ(Attacker(0)->GetToshi(), home);
}

TEST_F(WarAftermathTest, FamousHorseAlwaysEscapesToAnOwnNeighbour) {
  if (!HasOwnNeighbour()) GTEST_SKIP() << "the defended city has no neighbour of its own force";
  CItem* horse = nullptr;
  for (int i = 0; i < kItemCount && !horse; ++i)
    if (IsValidItem(Data().GetItem(i)) && Data().GetItem(i)->GetKind() == 0) horse = Data().GetItem(i);
  ASSERT_NE(horse, nullptr);
  CBushou* rider = Officer(defenceCity_->GetKunshu(), 0, 1, 1);
  rider->MoveServingTo(defenceCity_);
  horse->SetHolder(nullptr);
  rider->AddItem(horse);
  for (int seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    rider->MoveServingTo(defenceCity_);
    SetRandomSeed(seed);
    Block(1);
    block_.armies[3].lists[4].RemoveAll();
    block_.armies[3].lists[4].AddTail(rider);
    defenceCity_->SetKunshu(defender_);
    RunAftermath();
    EXPECT_EQ(rider->GetKunshu(), defender_);
    EXPECT_NE(rider->GetToshi(), defenceCity_);
    EXPECT_EQ(rider->GetToshi()->GetKunshu(), defender_);
  }
}

TEST_F(WarAftermathTest, WithoutAnOwnNeighbourEveryOfficerIsTakenAndTheCityChangesHands) {
  CutOffDefendedCity();
  Block(1);
  ASSERT_FALSE(block_.armies[3].lists[4].IsEmpty());
  RunAftermath();
  EXPECT_EQ(defenceCity_->GetKunshu(), attacker_);
  EXPECT_EQ(DefendersLeftInCity(), 0);
  EXPECT_EQ(Attacker(0)->GetToshi(), defenceCity_);
}

// A governor sent to take the city beside his own takes it in the war: the
// month's judgement counts the city as won by him and rewards him, while a
// player officer who stayed at home loses the credit he had for it.
TEST_F(WarAftermathTest, AGovernorWhoTakesHisMissionCityInWarIsRewarded) {
  CutOffDefendedCity();
  Block(1);
  CBushou* governor = Attacker(0);
  CBushou* stayed = Attacker(1);
  governor->BecomeTaishuIn(attackCity_);
  Data().GetGameRecord()->SetStateFlag8();
  for (auto [b, slot] : {std::pair{governor, 0}, std::pair{stayed, 1}}) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
    b->ResetMission(0);
    b->SetMissionCode(1);
    b->SetMissionToshi(defenceCity_);
    b->SetMissionDueYear(Data().GetGameRecord()->GetYear() + 1);
    b->SetMissionDueMonth(1);
  }
  stayed->AddToMissionToshiSet0(defenceCity_);
  // He alone of the players went: the block's army is his.
  ASSERT_TRUE(block_.armies[0].lists[0].Contains(governor));
  RunAftermath();
  ASSERT_EQ(defenceCity_->GetKunshu(), attacker_);
  EXPECT_TRUE(governor->IsInMissionToshiSet0(defenceCity_));
  EXPECT_FALSE(stayed->IsInMissionToshiSet0(defenceCity_)) << "he had no part in the taking";

  const int merit = governor->GetMerit();
  PresenterRecord().ClearRecord();
  CAftermathHost host(doc_.get());
  host.child = new CMissionResultDispatcher(&host);
  for (int i = 0; i < 200 && !host.done; ++i) host.Step();
  ASSERT_TRUE(host.done);
  EXPECT_EQ(governor->GetMissionCode(), kMissionNone) << "the mission is over";
  EXPECT_TRUE(governor->IsPlayerSwitchOn()) << "judged a success";
  EXPECT_GT(governor->GetMerit(), merit) << "rewarded, not blamed for a city taken without him";
}

// A player's captor decides through the prisoner's choice: the document's
// script answers 0 employ, 1 release, 2 execute. Of the rulers taken only
// the last one is decided; the one passed over is free again.
TEST_F(WarAftermathTest, PlayerCaptorDecidesByScriptedAnswersAndOnlyTheLastCapturedRuler) {
  CBushou* captorRuler = attacker_->GetRuler();
  captorRuler->SetPlayerIndex(0);
  // A third force's ruler taken in the same war, by the second army.
  CKunshu* third = ThirdForce();
  ASSERT_NE(third, nullptr);
  CBushou* firstRuler = defender_->GetRuler();
  CBushou* secondRuler = third->GetRuler();
  CBushou* plain = Defender(0);
  Block(6);
  block_.armies[1].city = attackCity_;
  block_.armies[0].lists[1].AddTail(firstRuler);
  block_.armies[0].lists[1].AddTail(plain);
  block_.armies[1].lists[1].AddTail(secondRuler);
  // The plain officer (released), then the second ruler alone (executed).
  PresenterRecord().answers = {1, 2, 1};
  RunAftermath();
  int asked = 0;
  for (const std::string& s : PresenterRecord().Lines()) asked += s.rfind("choice|", 0) == 0;
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(firstRuler->IsDead());
  EXPECT_EQ(firstRuler->GetKunshu(), defender_);
  EXPECT_TRUE(secondRuler->IsDead());
  EXPECT_FALSE(plain->IsDead());
  EXPECT_NE(plain->GetKunshu(), attacker_);
  captorRuler->SetPlayerIndex(-1);
}

// The script may answer 0 where the window offers no 登用 (a ruler whose
// force still holds cities): the answer is asked again, never obeyed, and
// a script that runs dry lets him go to his own force.
TEST_F(WarAftermathTest, AScriptedEmployTheWindowWouldNotOfferRecruitsNobody) {
  CBushou* captorRuler = attacker_->GetRuler();
  captorRuler->SetPlayerIndex(0);
  CKunshu* third = ThirdForce();
  ASSERT_NE(third, nullptr);
  CBushou* ruler = third->GetRuler();
  Block(6);
  block_.armies[1].city = attackCity_;
  block_.armies[1].lists[1].AddTail(ruler);
  PresenterRecord().answers = {0, 0, 0};
  RunAftermath();
  int asked = 0;
  for (const std::string& s : PresenterRecord().Lines()) asked += s.rfind("choice|", 0) == 0;
  EXPECT_GE(asked, 4) << "three refused answers and the one that stands";
  EXPECT_FALSE(ruler->IsDead());
  EXPECT_EQ(ruler->GetKunshu(), third);
  captorRuler->SetPlayerIndex(-1);
}

// The ruler passed over in a city that changed hands leaves it for a city of
// his own force, and the world stays whole.
TEST_F(WarAftermathTest, ARulerPassedOverInTheTakenCityGoesToHisOwnForce) {
  CKunshu* third = ThirdForce();
  ASSERT_NE(third, nullptr);
  ASSERT_GT(defender_->GetToshiCount(), 1);
  CBushou* beaten = defender_->GetRuler();
  beaten->MoveServingTo(defenceCity_);
  const auto before = tavo::tool::CheckWorldInvariants(Data(), 10);
  Block(1);
  block_.armies[3].lists[4].Remove(beaten);
  block_.armies[1].city = attackCity_;
  block_.armies[0].lists[1].AddTail(beaten);
  block_.armies[1].lists[1].AddTail(third->GetRuler());
  RunAftermath();
  EXPECT_EQ(defenceCity_->GetKunshu(), attacker_);
  EXPECT_EQ(beaten->GetKunshu(), defender_);
  EXPECT_TRUE(beaten->IsKunshu());
  EXPECT_EQ(beaten->GetToshi()->GetKunshu(), defender_);
  EXPECT_EQ(tavo::tool::CheckWorldInvariants(Data(), 10), before);
}

// A ruler who fell in the field is told once, over the fall's picture.
TEST_F(WarAftermathTest, AFallenRulersDeathIsToldOnce) {
  CPlayer* slot = Data().GetPlayer(0);
  ASSERT_NE(slot, nullptr);
  slot->SetBushou(attacker_->GetRuler());
  CBushou* fallen = defender_->GetRuler();
  Block(6);
  block_.armies[3].lists[2].AddTail(fallen);
  RunAftermath();
  EXPECT_TRUE(fallen->IsDead());
  const std::string told = "勢力的君主去世了";
  int times = 0;
  for (const std::string& line : PresenterRecord().Lines()) times += Utf8(line).find(told) != std::string::npos;
  EXPECT_EQ(times, 1);
  slot->ReleaseSlot();
}

// A player's ruler taken by a computer defender and executed reads of it
// once in his chronology, opened at his death; another player reads of it
// once, naming the city the ruler held, not as the place he fell.
TEST_F(WarAftermathTest, AnExecutedPlayerRulerReadsOfHisDeathOnce) {
  CKunshu* third = ThirdForce();
  ASSERT_NE(third, nullptr);
  CBushou* prisoner = attacker_->GetRuler();
  CBushou* watcher = third->GetRuler();
  CBushou* captorRuler = defender_->GetRuler();
  Data().GetPlayer(0)->SetBushou(prisoner);
  Data().GetPlayer(1)->SetBushou(watcher);
  captorRuler->Dislike(prisoner, 255);  // he is executed once he refuses to serve
  const std::string held = Utf8(prisoner->GetToshi()->GetName());
  const auto executions = [](CBushou* b) {
    std::vector<std::string> lines;
    CHistoryList list(50);
    b->CollectHistory(list);
    for (CGameObject* o : list) {
      const std::string text = Utf8(static_cast<CHistory*>(o)->GetTextPtr());
      if (text.find("處斬") != std::string::npos) lines.push_back(text);
    }
    return lines;
  };
  Block(8);
  block_.armies[3].lists[1].AddTail(prisoner);
  PresenterRecord().answers = {0};  // asked to serve, he refuses
  RunAftermath();
  ASSERT_TRUE(prisoner->IsDead());
  bool opened = false;
  for (const PresentedEntry& e : PresenterRecord().Entries())
    opened |= e.kind == "chronology" && e.numbers == std::vector<long>{prisoner->GetId()};
  EXPECT_TRUE(opened);
  EXPECT_EQ(executions(prisoner), std::vector<std::string>{"被" + Utf8(captorRuler->GetName()) + "處斬。"});
  const std::vector<std::string> told = executions(watcher);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find(Utf8(prisoner->GetName())), std::string::npos) << told[0];
  EXPECT_NE(told[0].find("坐鎮" + held), std::string::npos) << told[0];
  Data().GetPlayer(0)->ReleaseSlot();
  Data().GetPlayer(1)->ReleaseSlot();
}

TEST_F(WarAftermathTest, AskedPlayerPrisonerWhoRefusesIsAskedAgainUntilTheAnswerStands) {
  CBushou* captorRuler = attacker_->GetRuler();
  captorRuler->SetPlayerIndex(0);
  CBushou* prisoner = Defender(0);
  prisoner->SetPlayerIndex(1);
  Block(6);
  block_.armies[0].lists[1].AddTail(prisoner);
  // Employ: he refuses (Cancel); employ again: he agrees (OK).
  PresenterRecord().answers = {0, 0, 0, 1};
  RunAftermath();
  EXPECT_EQ(prisoner->GetKunshu(), attacker_);
  EXPECT_EQ(prisoner->GetToshi(), attackCity_);
  prisoner->SetPlayerIndex(-1);
  captorRuler->SetPlayerIndex(-1);
}

// A player's officer taken by a computer defender who won is always told
// what became of him: employed, released or executed, by name.
TEST_F(WarAftermathTest, PlayersCapturedOfficerHearsHisFate) {
  CPlayer* slot = Data().GetPlayer(0);
  ASSERT_NE(slot, nullptr);
  slot->SetBushou(attacker_->GetRuler());
  ASSERT_TRUE(attacker_->IsPlayerKunshu());
  int told = 0;
  for (int seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    CBushou* prisoner = Attacker(1);
    if (prisoner->IsDead()) continue;
    prisoner->MoveServingTo(attackCity_);
    SetRandomSeed(seed);
    PresenterRecord().ClearRecord();
    Block(8);
    block_.armies[3].lists[1].AddTail(prisoner);
    RunAftermath();
    const bool heard = ToldFate(prisoner);
    EXPECT_TRUE(heard) << "nothing told " << Utf8(prisoner->GetName()) << "'s fate";
    told += heard;
    if (prisoner->GetKunshu() == defender_) break;  // he serves the captor now
  }
  EXPECT_GT(told, 0);
  slot->ReleaseSlot();
}

// A unit of the defender's rescue army takes the player's officer and the
// defenders win, in the field or at the wall: when the winners go home the
// prisoner stays theirs, the result names him under the rescue army, and
// the aftermath decides him and tells the player how.
TEST_F(WarAftermathTest, ARescueArmysPrisonerIsDecidedAndTold) {
  CToshi* rescueCity = nullptr;
  for (int i = 0; i < kToshiCount && !rescueCity; ++i) {
    CToshi* t = Data().GetToshi(i);
    if (IsValidToshi(t) && t != defenceCity_ && t->GetKunshu() == defender_) rescueCity = t;
  }
  if (!rescueCity) GTEST_SKIP() << "the defending force holds one city only";
  CPlayer* slot = Data().GetPlayer(0);
  ASSERT_NE(slot, nullptr);
  slot->SetBushou(attacker_->GetRuler());
  // The captor serves in the rescue army (4) or holds the city (3).
  struct Case {
    bool siege;
    int captorKind, prisoner;
  };
  for (const Case c : {Case{false, 4, 1}, Case{true, 4, 2}, Case{true, 3, 3}}) {
    const bool siege = c.siege;
    const int captorKind = c.captorKind;
    SCOPED_TRACE(siege ? "after the siege" : "after the field battle");
    SCOPED_TRACE(captorKind);
    DestroyWarManager();
    CreateWarManager();
    War().SetArmyToshi(0, attackCity_);
    War().SetArmyToshi(3, defenceCity_);
    War().SetArmyToshi(4, rescueCity);
    CBushou* prisoner = Attacker(c.prisoner);
    prisoner->MoveServingTo(attackCity_);
    CBushou* captor = Defender(1);
    Unit(Defender(0), 3, 6, 5, kRoleSoudaishou);
    CWarButai* rescue = Unit(captor, captorKind, 7, 5);
    CWarButai* taken = Unit(prisoner, 0, 5, 5);
    taken->SetState(kButaiCaptured);
    taken->SetCaptor(captor);
    taken->SetPos(-1, -1);
    War().SetResult(8);
    {
      CAftermathHost host(doc_.get());
      host.child = siege ? MakeSiegeDecision(&host) : MakeFieldDecision(&host);
      for (int i = 0; i < 100 && !host.done; ++i) host.Step();
      ASSERT_TRUE(host.done);
    }
    if (captorKind == 4) {
      EXPECT_EQ(rescue->GetState(), kButaiWithdrawn);
      EXPECT_EQ(rescue->GetWithdrawalToshi(), rescueCity);
    }
    EXPECT_EQ(taken->GetState(), kButaiCaptured);
    War().CollectWarResult(block_);
    EXPECT_TRUE(block_.armies[captorKind].lists[1].Contains(prisoner));
    EXPECT_FALSE(block_.armies[0].lists[3].Contains(prisoner));
    PresenterRecord().ClearRecord();
    RunAftermath();
    EXPECT_TRUE(ToldFate(prisoner)) << "nothing told " << Utf8(prisoner->GetName()) << "'s fate";
  }
  slot->ReleaseSlot();
}

TEST_F(WarAftermathTest, ForceLosingItsLastCityEnds) {
  CToshiList cities(10);
  defender_->GetToshiList(cities);
  for (CGameObject* o : cities)
    if (o != defenceCity_) static_cast<CToshi*>(o)->SetKunshu(attacker_);
  ASSERT_EQ(defender_->GetToshiCount(), 1);
  Block(1);
  RunAftermath();
  EXPECT_EQ(defenceCity_->GetKunshu(), attacker_);
  EXPECT_FALSE(IsValidKunshu(defender_));
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = Data().GetBushou(i);
    if (IsValidBushou(b) && b->IsServing()) {
      EXPECT_NE(b->GetKunshu(), defender_) << b->GetId();
    }
  }
}

// Whole wars between computer forces through the sequence with the real
// decisions and aftermath: each ends with a result, the city changes hands
// exactly when the attacker won, nobody of the beaten force stays serving in
// a taken city, and the world stays whole.
TEST_F(WarAftermathTest, ComputerWarsEndWholeAndTheCityChangesHandsOnlyOnAWin) {
  int taken = 0;
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Data().InitRecordIds();
    ReadWholeBody(Data(), BodyLayout::Scenario, ScenarioBody().data());
    SetRandomSeed(seed);
    DestroyWarYasenMap();
    DestroyWarManager();
    CKunshu* defender = defenceCity_->GetKunshu();
    WarArmy attack;
    for (int i = 0; i < 4; ++i) {
      // The first two seeds send a weak army, the last two a strong one.
      const bool strong = seed > 2;
      CBushou* b = Officer(attacker_, i, strong ? 80 : 10, strong ? 60 : 10, strong ? 9000 : 300);
      b->MoveServingTo(attackCity_);
      attack.officers.AddTail(b);
    }
    attack.leader = static_cast<CBushou*>(attack.officers.GetHead());
    int result = -2;
    struct Probe {
      static CTask* Make(CTask* parent, const WarResultBlock& block) {
        Last() = block.summary.result;
        return MakeWarAftermath(parent, block);
      }
      static int& Last() {
        static int r;
        return r;
      }
    };
    // The war's own phases with the aftermath watched; the battle goes to
    // the computer.
    CWarPhaseMakersTwin makers;
    makers.operations = [](CTask*) -> CTask* { return nullptr; };
    makers.aftermath = &Probe::Make;
    CUseTwin<CWarPhaseMakers> useMakers(WarServices().phaseMakers, makers);
    Probe::Last() = -2;
    CAftermathHost host(doc_.get());
    host.child = MakeWarSequence(&host, &attack, nullptr, defenceCity_);
    for (int i = 0; i < 200000 && !host.done; ++i) host.Step();
    ASSERT_TRUE(host.done);
    result = Probe::Last();
    EXPECT_FALSE(WarManagerExists());
    ASSERT_GE(result, 0);
    ASSERT_LE(result, 9);
    if (CWarManager::IsAttackerVictory(result)) {
      ++taken;
      EXPECT_EQ(defenceCity_->GetKunshu(), attacker_);
      CBushouList serving(50);
      defenceCity_->GetServingBushou(serving);
      for (CGameObject* o : serving) EXPECT_NE(static_cast<CBushou*>(o)->GetKunshu(), defender);
    } else {
      EXPECT_EQ(defenceCity_->GetKunshu(), defender);
    }
    const auto faults = tavo::tool::CheckWorldInvariants(Data(), 10);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults.front());
  }
  EXPECT_GT(taken, 0) << "no war was won by the attacker";
  EXPECT_LT(taken, 4) << "no war was won by the defender";
}

TEST_F(WarAftermathTest, RecruitChanceTable) {
  CBushou* prisoner = Defender(0);
  EXPECT_EQ(CWarAftermathProcess::RecruitChance(prisoner, NoneKunshu()), 0);
  // A ruler whose force still holds cities never serves; the key puts him last.
  CBushou* ruler = defender_->GetRuler();
  EXPECT_EQ(CWarAftermathProcess::RecruitChance(ruler, attacker_), 0);
  EXPECT_FALSE(CWarAftermathProcess::IsRecruitable(ruler));
  EXPECT_GT(CWarAftermathProcess::PrisonerKey(ruler), CWarAftermathProcess::PrisonerKey(prisoner));
  const int c = CWarAftermathProcess::RecruitChance(prisoner, attacker_);
  EXPECT_GE(c, 0);
  EXPECT_LE(c, 100);
}

// The outcome lines of those who fought name the army they fought in; for
// the ruler whose army it was they say he led it.
TEST_F(WarAftermathTest, TheOutcomeLinesSayTheRulerLedHisOwnArmy) {
  CBushou* ar = attacker_->GetRuler();
  CBushou* dr = defender_->GetRuler();
  CBushou* officer = Attacker(0);
  const std::string a = Utf8(ar->GetName()), d = Utf8(dr->GetName()), city = Utf8(defenceCity_->GetName());
  struct Case {
    int id;
    CBushou* speaker;
    CBushou* own;
    CBushou* enemy;
    std::string want;
  };
  const Case cases[] = {
      {47069, officer, ar, dr, "參與" + a + "軍攻打" + d + "，未能取勝。"},
      {47069, ar, ar, dr, "率軍攻打" + d + "，未能取勝。"},
      {47070, officer, ar, dr, "參與" + a + "軍攻打" + d + "，攻下了" + city + "。"},
      {47070, ar, ar, dr, "率軍攻打" + d + "，攻下了" + city + "。"},
      {47064, dr, dr, ar, "率軍守" + city + "，敗給了" + a + "，城池失守。"},
      {47064, officer, dr, ar, "參與" + d + "軍守" + city + "，敗給了" + a + "，城池失守。"},
      {47065, dr, dr, ar, "率軍出戰，擊退了" + a + "的進攻。"},
      {47065, officer, dr, ar, "參與" + d + "軍出戰，擊退了" + a + "的進攻。"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8(FormatWorldMessage(c.id, {c.speaker, c.own, c.enemy, defenceCity_}).str()), c.want) << c.id;
}

}  // namespace
