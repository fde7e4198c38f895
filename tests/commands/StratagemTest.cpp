// The four stratagems: who may be a target, the chances, what success and
// failure do, the strategist's foretelling and the commands from the menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "commands/actions/StratagemActions.h"
#include "commands/player/StratagemCommands.h"
#include "tests/commands/CommandsTestSupport.h"

using namespace cmdtest;

namespace {

void SetAbility(CBushou* b, int index, int v) {
  b->SetAbilityRaw(index, v);
  b->SetBaseAbilityRaw(index, v);
}
constexpr int kIntelligence = 1;

// The home world and, in the foreign city X, the rival ruler Q with two
// vassals V and W that the player's officers know of.
struct Rivals : World {
  Rivals() {
    rival = foreign->GetKunshu();
    rivalRuler = rival->GetRuler();
    v = doc.MakeBushou(11, "V", STATUS_IPPAN, rival, foreign);
    w = doc.MakeBushou(12, "W", STATUS_TAISHU, rival, foreign);
    for (CBushou* b : {v, w, rivalRuler}) {
      b->SetLoyaltyRaw(50);
      SetAbility(b, kIntelligence, 50);
    }
    foreign->SetPublicOrder(60);
    foreign->SetDefence(300);
  }
  bool HasPart(const std::string& part) const {
    for (const std::string& s : scope.display.Lines())
      if (s.find(part) != std::string::npos) return true;
    return false;
  }
  CKunshu* rival;
  CBushou *rivalRuler, *v, *w;
};

}  // namespace

TEST(Stratagem, ChanceTables) {
  Rivals r;
  CBushou* p = r.gen[0];
  r.MakePlayer(p, 1);
  struct Sabotage {
    int intelligence, reputation, order, chance;
  };
  // c = max(intelligence, 10) + reputation / 10 - order; a negative c counts a quarter.
  for (const Sabotage& c : {Sabotage{100, 0, 100, 10}, Sabotage{80, 50, 100, 7}, Sabotage{10, 0, 100, 0},
                            Sabotage{100, 0, 0, 100}, Sabotage{5, 0, 10, 10}}) {
    SetAbility(p, kIntelligence, c.intelligence);
    p->SetToshiReputation(r.foreign, c.reputation);
    r.foreign->SetPublicOrder(c.order);
    EXPECT_EQ(SabotageChance(p, r.foreign), c.chance) << c.intelligence << "/" << c.reputation << "/" << c.order;
  }
  p->SetToshiReputation(r.foreign, 0);
  // 流言: public order 100 allows at most 10; a = 50 at order 5 is sure.
  SetAbility(p, kIntelligence, 100);
  for (CBushou* b : {r.v, r.w}) SetAbility(b, kIntelligence, 30);
  r.foreign->SetPublicOrder(100);
  EXPECT_EQ(RumorChance(p, r.foreign, false), 10);
  r.foreign->SetPublicOrder(5);
  EXPECT_EQ(RumorChance(p, r.foreign, false), 100);
  // The strategist counts the ruler among the defenders; the deed does not.
  SetAbility(r.rivalRuler, kIntelligence, 100);
  SetAbility(p, kIntelligence, 80);
  EXPECT_EQ(RumorChance(p, r.foreign, false), 100);
  EXPECT_EQ(RumorChance(p, r.foreign, true), 100 * 15 * 4 / 100);
  // Degree bands.
  EXPECT_EQ(RumorDegree(36, 20), 1);
  EXPECT_EQ(RumorDegree(36, 21), 2);
  EXPECT_EQ(RumorDegree(36, 71), 3);
  EXPECT_EQ(RumorDegree(35, 40), 1);
  EXPECT_EQ(RumorDegree(35, 91), 3);
  EXPECT_EQ(RumorDegree(20, 80), 1);
  EXPECT_EQ(RumorDegree(20, 100), 2);
  // 埋伏 against intelligence 100 needs more than 65.
  SetAbility(r.v, kIntelligence, 100);
  SetAbility(p, kIntelligence, 65);
  EXPECT_EQ(AmbushChance(p, r.v), 0);
  SetAbility(p, kIntelligence, 66);
  EXPECT_EQ(AmbushChance(p, r.v), 1);
  // 攏絡 fails by draw against one who dislikes the participant or his own
  // ruler; a weakly loyal officer may be sure.
  r.v->SetLoyaltyRaw(0);
  SetAbility(p, kIntelligence, 100);
  EXPECT_GT(WinOverChance(p, r.v), 100);
  r.v->Dislike(p, 6);
  EXPECT_EQ(WinOverChance(p, r.v), 0);
  r.v->Dislike(r.rivalRuler, 6);
  EXPECT_EQ(WinOverChance(p, r.v), 0);
}

TEST(Stratagem, Targets) {
  Rivals r;
  CBushou* me = r.ruler;
  r.MakePlayer(me);
  // Cities: another force's, and known.
  EXPECT_FALSE(IsStratagemTarget(CMD_SABOTAGE, me, r.foreign)) << "a city he knows nothing of";
  EXPECT_FALSE(IsStratagemTarget(CMD_AMBUSH, me, r.v)) << "nor its officers";
  me->SetToshiKnowledge(r.foreign, 1);
  EXPECT_TRUE(IsStratagemTarget(CMD_SABOTAGE, me, r.foreign));
  EXPECT_FALSE(IsStratagemTarget(CMD_SABOTAGE, me, r.city)) << "his own force's";
  r.foreign->SetKunshu(NoneKunshu());
  EXPECT_FALSE(IsStratagemTarget(CMD_RUMOR, me, r.foreign)) << "a city of no force";
  r.foreign->SetKunshu(r.rival);
  // Officers: a ruler may be planted, never won over.
  EXPECT_TRUE(IsStratagemTarget(CMD_AMBUSH, me, r.rivalRuler));
  EXPECT_FALSE(IsStratagemTarget(CMD_WIN_OVER, me, r.rivalRuler));
  EXPECT_TRUE(IsStratagemTarget(CMD_WIN_OVER, me, r.v));
  EXPECT_FALSE(IsStratagemTarget(CMD_AMBUSH, me, r.gen[0])) << "one of his own";
  // A sleeper planted with six months is no target; one with five is.
  r.v->PlantAsSleeper(r.force);
  EXPECT_FALSE(IsStratagemTarget(CMD_AMBUSH, me, r.v));
  r.v->SetSleeperMonths(5);
  EXPECT_TRUE(IsStratagemTarget(CMD_AMBUSH, me, r.v));
}

TEST(Stratagem, SabotageLowersTheDefenceNeverBelowZero) {
  for (int defence : {300, 10}) {
    Rivals r;
    CBushou* p = r.gen[0];
    SetAbility(p, kIntelligence, 100);
    r.foreign->SetPublicOrder(0);
    r.foreign->SetDefence(defence);
    ASSERT_TRUE(r.Run(new CHakaiAction(&r.root, r.gov, p, r.foreign)));
    // amount = 60 + 0..19 + 100 / 5; half of it comes off.
    EXPECT_GE(defence - r.foreign->GetDefence(), defence == 10 ? 10 : 40);
    EXPECT_LE(defence - r.foreign->GetDefence(), 49);
    EXPECT_GE(r.foreign->GetDefence(), 0);
    EXPECT_TRUE(r.scope.display.Lines().empty()) << "computer officers against a computer force: no news";
  }
}

TEST(Stratagem, AFailureCostsFriendshipOnlyWithAnAlly) {
  for (bool allied : {false, true}) {
    Rivals r;
    CBushou* p = r.gen[0];
    r.MakePlayer(r.ruler);
    r.ruler->SetToshiKnowledge(r.foreign, 3);
    SetAbility(p, kIntelligence, 10);
    r.foreign->SetPublicOrder(100);  // chance 0
    r.force->SetFriendship(r.rival, 60);
    if (allied) {
      r.force->SetAlliancePeriod(r.rival, 12);
      r.rival->SetAlliancePeriod(r.force, 12);
    }
    ASSERT_TRUE(r.Run(new CHakaiAction(&r.root, r.ruler, p, r.foreign)));
    EXPECT_EQ(r.force->GetFriendship(r.rival), allied ? 59 : 60);
    EXPECT_EQ(r.rival->GetFriendship(r.force), allied ? 59 : 60);
    EXPECT_EQ(r.foreign->GetDefence(), 300);
    EXPECT_TRUE(r.HasPart("speech|2|M8055")) << "the player's leader hears of the failure";
    EXPECT_TRUE(r.HasPart("message|M8059"));
  }
}

TEST(Stratagem, RumourWithoutDefendersStillShakesTheCity) {
  Rivals r;
  CBushou* p = r.gen[0];
  SetAbility(p, kIntelligence, 100);
  for (CBushou* b : {r.v, r.w}) b->SetStatusRaw(STATUS_ZAIYA);
  r.foreign->SetPublicOrder(5);
  ASSERT_TRUE(r.Run(new CRyuugenAction(&r.root, r.gov, p, r.foreign)));
  EXPECT_LE(r.foreign->GetPublicOrder(), 5 - 5);
  // With defenders one of them loses loyalty.
  Rivals s;
  SetAbility(s.gen[0], kIntelligence, 100);
  s.foreign->SetPublicOrder(5);
  ASSERT_TRUE(s.Run(new CRyuugenAction(&s.root, s.gov, s.gen[0], s.foreign)));
  EXPECT_LT(s.v->GetLoyalty() + s.w->GetLoyalty(), 100);
}

TEST(Stratagem, AmbushPlantsASleeperForSixMonths) {
  // The outcome is the leader's keyed draw at chance 80: try leaders until
  // one succeeds and one fails, each as its own draw foretold.
  int successes = 0, failures = 0;
  for (int i = 0; i < 3; ++i) {
    Rivals r;
    r.farGen->SetStatusRaw(STATUS_TAISHU);
    CBushou* leaders[3] = {r.gov, r.ruler, r.farGen};
    SetAbility(r.gen[0], kIntelligence, 100);
    SetAbility(r.v, kIntelligence, 10);
    auto* action = new CMaifukuAction(&r.root, leaders[i], r.gen[0], r.v);
    EXPECT_EQ(action->GetSuccessChance(), 80);
    const bool expected = action->Chance(80, 1) != 0;
    ASSERT_TRUE(r.Run(action));
    EXPECT_EQ(r.v->GetSleeperKunshu() == r.force, expected);
    if (expected) {
      EXPECT_EQ(r.v->GetSleeperMonths(), 6);
    }
    (expected ? successes : failures)++;
  }
  EXPECT_GT(successes, 0);
  // A target gone meanwhile fails the check before anything is paid.
  Rivals s;
  s.v->SetKunshu(s.force);
  const int points = s.gen[0]->GetActionPoints();
  ASSERT_TRUE(s.Run(new CMaifukuAction(&s.root, s.gov, s.gen[0], s.v)));
  EXPECT_EQ(s.gen[0]->GetActionPoints(), points);
  EXPECT_NE(s.v->GetSleeperKunshu(), s.force);
}

TEST(Stratagem, APlayersOfficerAnswersTheWinningOverHimself) {
  for (int yes : {0, 1}) {
    Rivals r;
    r.MakePlayer(r.v, 1);
    r.v->SetIntimacy(r.gen[0], 10);
    r.scope.display.answers = {yes};
    ASSERT_TRUE(r.Run(new CRourakuAction(&r.root, r.gov, r.gen[0], r.v)));
    EXPECT_TRUE(r.HasPart("M7030")) << "the target's player is asked";
    EXPECT_EQ(r.v->GetLobbyKunshu() == r.force, yes == 1);
    EXPECT_EQ(r.v->GetIntimacy(r.gen[0]), yes ? 11 : 9);
    EXPECT_EQ(r.HasPart("M7031"), yes == 1);
    EXPECT_EQ(r.HasPart("M7035"), yes == 0);
  }
}

TEST(Stratagem, TheStrategistForetellsTheDrawTheDeedMakes) {
  // A strategist of intelligence 100 always tells the truth: his words
  // name the outcome for every participant.
  for (int intelligence = 40; intelligence <= 100; intelligence += 4) {
    Rivals r;
    SetAbility(r.gunshi, kIntelligence, 100);
    SetAbility(r.gen[0], kIntelligence, intelligence);
    r.foreign->SetPublicOrder(60);
    auto* probe = new CHakaiAction(nullptr, r.ruler, r.gen[0], r.foreign);
    ASSERT_TRUE(probe->ConsultStrategist());
    delete probe;
    const bool foretold = r.HasPart("M8036");
    EXPECT_NE(foretold, r.HasPart("M8040"));
    ASSERT_TRUE(r.Run(new CHakaiAction(&r.root, r.ruler, r.gen[0], r.foreign)));
    EXPECT_EQ(r.foreign->GetDefence() < 300, foretold) << intelligence;
  }
}

TEST(Stratagem, CommandsFromTheMenu) {
  // Without a known foreign officer or city the command gives its reason.
  {
    Rivals r;
    r.MakePlayer(r.ruler);
    r.foreign->SetKunshu(r.force);
    for (CBushou* b : {r.v, r.w, r.rivalRuler}) b->SetStatusRaw(STATUS_ZAIYA);
    CHakaiCommand sabotage(&r.root, r.ruler, r.home);
    EXPECT_FALSE(sabotage.Check(-1));
    EXPECT_EQ(sabotage.GetReasonId(), 4049);
    CRourakuCommand winOver(&r.root, r.ruler, r.home);
    EXPECT_FALSE(winOver.Check(-1));
    EXPECT_EQ(winOver.GetReasonId(), 4006);
  }
  // One participant and one target are preselected and the deed is done.
  Rivals r;
  r.MakePlayer(r.ruler);
  r.ruler->SetToshiKnowledge(r.foreign, 2);
  SetAbility(r.homeGen, kIntelligence, 100);
  r.foreign->SetPublicOrder(0);
  DialogScript script;
  auto* command = new CHakaiCommand(&r.root, r.ruler, r.home);
  ASSERT_TRUE(command->Check(-1));
  EXPECT_EQ(command->GetTargets().GetCount(), 1);
  EXPECT_EQ(command->GetTargets().GetHead(), r.foreign);
  ASSERT_TRUE(r.Run(command));
  EXPECT_EQ(script.runs, 1);
  EXPECT_LT(r.foreign->GetDefence(), 300);
}

TEST(Stratagem, EspionageRevealsTheCityAndWithTheSkillItsNeighbours) {
  // Intelligence 70 always succeeds; the leader learns the city fully.
  Rivals r;
  r.MakePlayer(r.ruler);
  r.ruler->SetToshiKnowledge(r.foreign, 2);
  SetAbility(r.homeGen, kIntelligence, 70);
  EXPECT_EQ(EspionageChance(r.homeGen), 100);
  ASSERT_TRUE(r.Run(new CChouhouAction(&r.root, r.ruler, r.homeGen, r.foreign)));
  EXPECT_EQ(r.ruler->GetToshiKnowledge(r.foreign), 6);
  EXPECT_TRUE(r.HasPart("message|M10041"));
  // Known fully now: no target any more, and an action built before fails
  // its check unpaid.
  EXPECT_FALSE(IsStratagemTarget(CMD_ESPIONAGE, r.ruler, r.foreign));
  const int points = r.homeGen->GetActionPoints();
  ASSERT_TRUE(r.Run(new CChouhouAction(&r.root, r.ruler, r.homeGen, r.foreign)));
  EXPECT_EQ(r.homeGen->GetActionPoints(), points);

  // With the skill: the target first, then up to three unknown foreign
  // neighbours; never one of his own force or one he knows fully.
  Rivals s;
  s.MakePlayer(s.ruler);
  CGameData& d = s.doc.Data();
  CToshi* extra[4];
  for (int i = 0; i < 4; ++i) {
    extra[i] = s.doc.MakeToshi(4 + i, "Y");
    extra[i]->SetKunshu(s.rival);
    d.SetToshiGroup(4 + i, 3);
  }
  for (CToshi* n : {extra[0], extra[1], extra[2], extra[3], s.city}) LinkToshi(d, s.foreign->GetId(), n->GetId());
  s.ruler->SetToshiKnowledge(extra[3], 6);
  SetAbility(s.homeGen, kIntelligence, 80);
  // The skill is 諜報 by its name: bit 0 of the skill table, the column the
  // espionage dialog shows.
  s.homeGen->AddSkill(1u << 0);
  ASSERT_TRUE(s.Run(new CChouhouAction(&s.root, s.ruler, s.homeGen, s.foreign)));
  EXPECT_EQ(s.ruler->GetToshiKnowledge(s.foreign), 6);
  int revealed = 0;
  for (int i = 0; i < 3; ++i) revealed += s.ruler->GetToshiKnowledge(extra[i]) == 6;
  EXPECT_GE(revealed, 1);
  EXPECT_LE(revealed, 3);
  EXPECT_TRUE(s.HasPart("message|M10042"));

  // 發明 (bit 1) is another skill: its holder spies as one without the skill.
  Rivals t;
  t.MakePlayer(t.ruler);
  t.ruler->SetToshiKnowledge(t.foreign, 2);
  SetAbility(t.homeGen, kIntelligence, 80);
  t.homeGen->AddSkill(1u << 1);
  ASSERT_TRUE(t.Run(new CChouhouAction(&t.root, t.ruler, t.homeGen, t.foreign)));
  EXPECT_TRUE(t.HasPart("message|M10041"));
  EXPECT_FALSE(t.HasPart("message|M10042"));
}

TEST(Stratagem, EspionageCommandForAnyOfficerButNeverProposed) {
  Rivals r;
  r.MakePlayer(r.free);
  r.free->SetToshiKnowledge(r.home, 6);
  // A free officer may spy on any city but the one he stands in.
  CChouhouCommand spy(&r.root, r.free, r.city);
  ASSERT_TRUE(spy.Check(-1));
  EXPECT_FALSE(spy.GetTargets().Contains(r.city));
  EXPECT_FALSE(spy.GetTargets().Contains(r.home)) << "known fully";
  EXPECT_TRUE(spy.GetTargets().Contains(r.foreign));
  EXPECT_TRUE(spy.GetTargets().Contains(r.far));
  EXPECT_EQ(spy.GetParticipantList().GetCount(), 1);
  CBushouList none;
  EXPECT_EQ(spy.MakeProposal(none), nullptr);
  // Without action points he has nobody to send.
  r.free->SetActionPoints(49);
  CChouhouCommand tired(&r.root, r.free, r.city);
  EXPECT_FALSE(tired.Check(-1));
  EXPECT_EQ(tired.GetReasonId(), 4001);
}

namespace {
// A stratagem under a command that has none.
class CStrayStratagem : public CStratagemAction {
 public:
  CStrayStratagem(CTask* parent, CBushou* leader) : CStratagemAction(parent, CMD_TRAIN, leader, leader, leader) {}

 protected:
  int ChanceFor(CBushou*) override { return 0; }
  void Carry(CBushou*) override {}
  CString AdviceText(int, CBushou*, CBushou*) override { return CString(); }
};
}  // namespace

TEST(Stratagem, EachSpeaksWithItsOwnTextsAndACommandWithoutTextsIsRefused) {
  Rivals r;
  CRourakuAction winOver(&r.root, r.gov, r.gen[0], r.v);
  CRyuugenAction rumor(&r.root, r.gov, r.gen[0], r.foreign);
  CMaifukuAction ambush(&r.root, r.gov, r.gen[0], r.v);
  CHakaiAction sabotage(&r.root, r.gov, r.gen[0], r.foreign);
  CChouhouAction espionage(&r.root, r.gov, r.gen[0], r.foreign);
  EXPECT_EQ(winOver.GetTexts().adviceSuccess, 7000);
  EXPECT_EQ(rumor.GetTexts().adviceSuccess, 7043);
  EXPECT_EQ(ambush.GetTexts().adviceSuccess, 8000);
  EXPECT_EQ(sabotage.GetTexts().adviceSuccess, 8036);
  EXPECT_EQ(espionage.GetTexts().adviceSuccess, 10000);
  CStrayStratagem stray(&r.root, r.gov);
  EXPECT_THROW(stray.GetTexts(), std::out_of_range);
}
